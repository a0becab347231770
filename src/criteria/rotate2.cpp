#include "criteria/rotate2.h"
