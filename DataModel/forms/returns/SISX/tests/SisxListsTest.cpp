// The shared relatives list built from the dependants of the basic
// information, in both modes. Scenarios worked out by hand from the list's
// rules; the dependants' rows and the restricted-mode switch 9531 are given
// by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// A row that must not exist.
constexpr const char* kNoRow = "<no item>";

class SisxRelativesList : public CRvKitTest {
protected:
    SisxRelativesList()
    {
        m_StandInFirst.push_back(9531);
        m_StandInFirst.push_back({333, {260, 261, 262, 263, 274, 275, 277, 278, 279, 280, 281, 282, 284, 286, 288}});
    }
};

// One named dependant of relation kind 0 at row 0.
const std::vector<RvCell> kSon = {{261, 0, "山田一郎"}, {260, 0, "123456789012"}, {262, 0, "子"},
                                  {263, 0, "20100401"}, {286, 0, "0"}};

std::vector<RvCell> With(std::vector<RvCell> cells, std::initializer_list<RvCell> more)
{
    cells.insert(cells.end(), more);
    return cells;
}

TEST_F(SisxRelativesList, OutsideTheRestrictedMode)
{
    // clang-format off
    Run({"SISX"}, {
        {__LINE__, "a dependant with disability 1: every column, the disabled mark",
         With(kSon, {{275, 0, "1"}}),
         {{9663, 0, "山田一郎"}, {9664, 0, "123456789012"}, {9665, 0, "子"}, {9666, 0, "20100401"},
          {9667, 0, "TRUE"}, {9668, 0, "FALSE"}, {9671, 0, "FALSE"}, {9672, 0, "FALSE"}, {9674, 0, RV_NULL},
          {9663, 1, kNoRow}}},
        {__LINE__, "disability 3: the special mark",
         With(kSon, {{275, 0, "3"}}), {{9667, 0, "FALSE"}, {9668, 0, "TRUE"}}},
        {__LINE__, "sheet view 1 is never listed", With(kSon, {{288, 0, "1"}}), {{9663, 0, kNoRow}}},
        {__LINE__, "no name: not listed", {{286, 0, "0"}, {260, 0, "123"}}, {{9663, 0, kNoRow}}},
        {__LINE__, "an excluded relative with the fixed-amount reduction: other code 2",
         With(kSon, {{286, 0, "2"}, {284, 0, "1"}}),
         {{9663, 0, "山田一郎"}, {9664, 0, "123456789012"}, {9674, 0, "2"}}},
        {__LINE__, "an excluded relative without it: not listed",
         With(kSon, {{286, 0, "2"}, {284, 0, "0"}}), {{9663, 0, kNoRow}}},
        {__LINE__, "a family employee: not listed", With(kSon, {{286, 0, "1"}}), {{9663, 0, kNoRow}}},
        {__LINE__, "income adjustment: no number, no disability or non-resident marks, code 1",
         With(kSon, {{286, 0, "3"}, {282, 0, "TRUE"}, {275, 0, "1"}, {277, 0, "TRUE"}}),
         {{9663, 0, "山田一郎"}, {9664, 0, RV_NULL}, {9665, 0, "子"}, {9666, 0, "20100401"},
          {9667, 0, "FALSE"}, {9669, 0, RV_NULL}, {9674, 0, "1"}}},
        {__LINE__, "relation kind 3 without the adjustment mark: not listed",
         With(kSon, {{286, 0, "3"}}), {{9663, 0, kNoRow}}},
        {__LINE__, "housing special case: listed with its flag, no disability marks",
         With(kSon, {{286, 0, "4"}, {275, 0, "1"}}),
         {{9663, 0, "山田一郎"}, {9664, 0, "123456789012"}, {9671, 0, "TRUE"}, {9667, 0, "FALSE"}}},
        {__LINE__, "non-resident under 16 (kind 4): category 5",
         With(kSon, {{277, 0, "TRUE"}, {274, 0, "4"}, {279, 0, "2"}}), {{9669, 0, "5"}}},
        {__LINE__, "non-resident of category 2", With(kSon, {{277, 0, "TRUE"}, {279, 0, "2"}}), {{9669, 0, "2"}}},
        {__LINE__, "non-resident of category 7: 5", With(kSon, {{277, 0, "TRUE"}, {279, 0, "7"}}), {{9669, 0, "5"}}},
        {__LINE__, "resident: no category; the marks 278 and 281 copied",
         With(kSon, {{279, 0, "2"}, {278, 0, "TRUE"}, {281, 0, "TRUE"}}),
         {{9669, 0, RV_NULL}, {9670, 0, "TRUE"}, {9673, 0, "TRUE"}}},
        {__LINE__, "under 16: its flag",
         With(kSon, {{280, 0, "TRUE"}}), {{9672, 0, "TRUE"}}},
        {__LINE__, "the second dependant listed as row 0 when the first is not",
         {{261, 1, RV_ROWS}, {261, 0, "甲"}, {288, 0, "1"}, {261, 1, "乙"}, {286, 1, "0"}},
         {{9663, 0, "乙"}, {9663, 1, kNoRow}}},
    });
    // clang-format on
}

TEST_F(SisxRelativesList, RestrictedMode)
{
    // clang-format off
    Run({"SISX"}, {
        {__LINE__, "a dependant over 16: not listed", With(kSon, {{9531, 0, "TRUE"}}), {{9663, 0, kNoRow}}},
        {__LINE__, "under 16 and non-resident: every column, the under-16 flag, category 5, no disability",
         With(kSon, {{9531, 0, "TRUE"}, {280, 0, "TRUE"}, {277, 0, "TRUE"}, {279, 0, "2"}, {275, 0, "1"},
                     {278, 0, "TRUE"}}),
         {{9663, 0, "山田一郎"}, {9664, 0, "123456789012"}, {9665, 0, "子"}, {9666, 0, "20100401"},
          {9672, 0, "TRUE"}, {9669, 0, "5"}, {9670, 0, "TRUE"}, {9667, 0, "FALSE"}}},
        {__LINE__, "income adjustment: name, relationship and date, no number, code 1",
         With(kSon, {{9531, 0, "TRUE"}, {286, 0, "3"}, {282, 0, "TRUE"}, {277, 0, "TRUE"}, {278, 0, "TRUE"}}),
         {{9663, 0, "山田一郎"}, {9664, 0, RV_NULL}, {9665, 0, "子"}, {9669, 0, RV_NULL}, {9670, 0, "FALSE"},
          {9674, 0, "1"}}},
        {__LINE__, "the fixed-amount reduction: every column with the disability marks",
         With(kSon, {{9531, 0, "TRUE"}, {286, 0, "1"}, {284, 0, "1"}, {275, 0, "2"}, {281, 0, "TRUE"}}),
         {{9663, 0, "山田一郎"}, {9664, 0, "123456789012"}, {9668, 0, "TRUE"}, {9673, 0, "TRUE"},
          {9674, 0, "2"}}},
    });
    // clang-format on
}

}  // namespace
