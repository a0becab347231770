#include "textio/line_source.h"
