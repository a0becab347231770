#include "textio/free_form_read.h"
