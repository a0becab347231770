#include "textio/one_letter_read.h"
