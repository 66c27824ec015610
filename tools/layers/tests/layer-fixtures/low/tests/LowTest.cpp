#include "low/tests/Kit.h"
#include "high/High.h"
