// The agricultural management reserve statement: page totals over five
// detail rows a page, worked out by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z033ReserveTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

// Page 0 sums detail rows 0 to 4, page 1 rows 5 to 9.
TEST_F(Z033ReserveTest, PageTotalsTakeTheirFiveDetailRows)
{
    std::vector<RvCell> seven;
    for (int r = 0; r < 7; ++r)
        seven.push_back({21550, r, Stored(std::to_string(r + 1))});
    // clang-format off
    Run({"SITE_Z033"}, {
        {__LINE__, "seven detail rows and two pages",
         Join(seven, {{21514, 1, RV_ROWS}}),
         {{21531, 0, "15"}, {21531, 1, "13"}}},
        {__LINE__, "own entries are added to the page's sums",
         Join(seven, {{21524, 0, "100"}, {21524, 1, "1000"}}),
         {{21531, 0, "115"}, {21531, 1, "1013"}}},
        {__LINE__, "a page without detail rows in its range: its own entry",
         {{21550, 0, "10"}, {21524, 1, "7"}},
         {{21531, 0, "10"}, {21531, 1, "7"}}},
        {__LINE__, "no own entry and no detail values: null",
         {{21514, 0, "1"}}, {{21531, 0, N}, {21533, 0, N}, {21534, 0, N}, {21535, 0, N}}},
        {__LINE__, "the other columns' totals",
         {{21551, 0, "30"}, {21551, 4, "5"}, {21551, 5, "1"}, {21526, 0, "2"}, {21552, 2, "9"}, {21527, 0, "1"},
          {21514, 1, RV_ROWS}},
         {{21533, 0, "37"}, {21533, 1, "1"}, {21534, 0, "10"}, {21534, 1, N}}},
        {__LINE__, "the net column's total adds the copy of 21528",
         {{21550, 0, "100"}, {21551, 0, "30"}, {21550, 3, "50"}, {21528, 0, "4"}},
         {{21553, 0, "70"}, {21553, 3, "50"}, {21529, 0, "4"}, {21530, 0, "4"}, {21535, 0, "124"}}},
    });
    // clang-format on
}

// The detail row's net amount, the copies and the page's sum of three.
TEST_F(Z033ReserveTest, RowFiguresAndCopies)
{
    // clang-format off
    Run({"SITE_Z033"}, {
        {__LINE__, "net amount with one subtraction empty",
         {{21550, 0, "100"}, {21551, 0, "30"}}, {{21553, 0, "70"}}},
        {__LINE__, "net amount below 0 is kept",
         {{21551, 0, "30"}, {21552, 0, "20"}}, {{21553, 0, "-50"}}},
        {__LINE__, "copies of the page's own entries",
         {{21525, 0, "11"}, {21528, 0, "22"}}, {{21532, 0, "11"}, {21529, 0, "22"}, {21530, 0, "22"}}},
        {__LINE__, "sum of three",
         {{21537, 0, "1"}, {21539, 0, "3"}, {21538, 1, "5"}}, {{21540, 0, "4"}, {21540, 1, "5"}}},
        {__LINE__, "a typed copy is what the net total adds",
         {{21528, 0, "22"}, {21529, 0, "5", 2}, {21550, 0, "1"}}, {{21529, 0, "5"}, {21535, 0, "6"}}},
    });
    // clang-format on
}

}  // namespace
