// The number of allocations through operator new so far in this test
// program: AllocationCounter.cpp replaces the global operator new (and its
// delete) with a counting one on malloc.
#pragma once

long AllocationCount();
