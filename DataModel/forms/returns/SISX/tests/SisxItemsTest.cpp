// The shared page-2 items: the relatives list's rows come with its row group,
// and the flags the list's builder sets start FALSE on every row, while the
// plain inputs start empty.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SisxItems : public CRvKitTest {
protected:
    // The list's builder stands in as nothing: the rows are given by hand.
    SisxItems() { m_StandInFirst.push_back(9676); }
};

TEST_F(SisxItems, RelativesRowsComeWithTheirGroup)
{
    // clang-format off
    Run({"SISX"}, {
        {__LINE__, "three rows through the group: flags FALSE, the rest empty",
         {{9675, 2, RV_ROWS}, {9663, 1, "花子"}},
         {{9667, 0, "FALSE"}, {9668, 1, "FALSE"}, {9670, 2, "FALSE"}, {9671, 2, "FALSE"}, {9672, 2, "FALSE"},
          {9673, 2, "FALSE"}, {9663, 1, "花子"}, {9663, 2, RV_NULL}, {9666, 2, RV_NULL}, {9669, 2, RV_NULL},
          {9674, 2, RV_NULL}}},
        {__LINE__, "a flag set on one row leaves the others FALSE",
         {{9675, 1, RV_ROWS}, {9667, 1, "TRUE"}},
         {{9667, 0, "FALSE"}, {9667, 1, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
