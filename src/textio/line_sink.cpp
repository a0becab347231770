#include "textio/line_sink.h"
