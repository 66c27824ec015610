#pragma once
#include "low/Other.h"
#include "high/High.h"
