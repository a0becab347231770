#include "criteria/criteria.h"
