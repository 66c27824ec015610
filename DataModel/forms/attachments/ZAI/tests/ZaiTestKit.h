#pragma once
// What the tests of the asset statements share: a detail row as its cells
// (the fixture's Join puts several together).
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <vector>

namespace zaitest {

// One detail row: category, kind code and amount (RV_NULL: no amount).
inline std::vector<kittest::RvCell> Row(int row, const char* category, const char* kind, const char* amount)
{
    return {{19735, row, category}, {19736, row, kind}, {19745, row, amount}};
}

}  // namespace zaitest
