#pragma once
#include "low/Low.h"
#include "low/tests/Kit.h"
