// Return form A, page 2: the relatives rows copied from the shared page-2
// list, the separate-sheet texts, the era boxes and date texts, and the
// copy's individual numbers. Scenarios worked out by hand from the page's
// rules; the shared list (row group 9675) is given by hand.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

#include <string>

using namespace sisatest;

namespace {

class SisaPage2Relatives : public CSisaPage2Test {
protected:
    SisaPage2Relatives()
    {
        m_StandInFirst.push_back({9675, {9663, 9664, 9665, 9666, 9667, 9668, 9669, 9670, 9671, 9672, 9673, 9674}});
    }
};

const char* const kNames[] = {"一郎", "二郎", "三郎", "四郎", "五郎", "六郎", "七郎", "八郎", "九郎", "十郎", "十一", "十二"};

// n relatives with their names and individual numbers "N0", "N1", ...
std::vector<RvCell> Relatives(int n)
{
    static const char* const numbers[] = {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11"};
    std::vector<RvCell> cells = {{9675, n - 1, RV_ROWS}};
    for (int i = 0; i < n; ++i) {
        cells.push_back({9663, i, kNames[i]});
        cells.push_back({9664, i, numbers[i]});
    }
    return cells;
}

TEST_F(SisaPage2Relatives, AtMostFiveLinesAndTheReferenceToTheSeparateSheet)
{
    // clang-format off
    Page2({
        {__LINE__, "five relatives: all copied", Relatives(5),
         {{8869, 0, "一郎"}, {8869, 4, "五郎"}, {8870, 4, "N4"}, {8900, 4, "N4"}, {8900, 0, "N0"}}},
        {__LINE__, "six: four and the rest named in the fifth line", Relatives(6),
         {{8869, 3, "四郎"}, {8870, 3, "N3"}, {8869, 4, "【別紙参照】他2人"}, {8870, 4, RV_NULL}, {8900, 4, RV_NULL}}},
        {__LINE__, "twelve: eight named in the fifth line", Relatives(12),
         {{8869, 3, "四郎"}, {8869, 4, "【別紙参照】他8人"}}},
        {__LINE__, "the separate sheet chosen: only its reference", Join(Relatives(3), {{8828, 0, "TRUE"}}),
         {{8869, 0, "【別紙参照】"}, {8870, 0, RV_NULL}, {8869, 1, RV_NULL}},
         {{{{8828, 0, "FALSE"}}, {{8869, 0, "一郎"}, {8869, 1, "二郎"}, {8870, 0, "N0"}}}}},
        {__LINE__, "no relatives: five lines, nothing written", {},
         {{8869, 0, RV_NULL}, {8869, 4, RV_NULL}, {8878, 4, "  ・  ・"}, {8900, 4, RV_NULL}}},
        {__LINE__, "the copy's individual numbers follow option 663", Relatives(2), {{8900, 1, "N1"}},
         {{{{663, 0, "FALSE"}}, {{8900, 0, RV_NULL}, {8900, 1, RV_NULL}, {8870, 1, "N1"}}}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Relatives, TheDateOfBirthAndTheColumns)
{
    // Heisei 5 (era 4), 3 April: 1993-04-03.
    // clang-format off
    Page2({
        {__LINE__, "born in era 4, year 5, month 4, day 3",
         Join(Relatives(2), {{9666, 0, "19930403"}, {9665, 0, "長男"}, {9667, 0, "TRUE"}, {9674, 0, "1"},
                             {9674, 1, "0"}}),
         {{8877, 0, "19930403"}, {8871, 0, "長男"}, {8872, 0, "FALSE"}, {8873, 0, "FALSE"}, {8874, 0, "FALSE"},
          {8875, 0, "TRUE"}, {8876, 0, "FALSE"}, {8878, 0, "05・04・03"}, {8879, 0, " 5・ 4・ 3"},
          {8880, 0, " 5   4   3"}, {8881, 0, "TRUE"}, {8887, 0, "TRUE"}, {8887, 1, "FALSE"},
          // No date of birth: the texts and boxes keep their initial values.
          {8878, 1, "  ・  ・"}, {8879, 1, "  ・  ・"}, {8880, 1, RV_NULL}, {8875, 1, RV_NULL}}},
        {__LINE__, "born in era 5, year 2: its box", Join(Relatives(1), {{9666, 0, "20200105"}}),
         {{8876, 0, "TRUE"}, {8875, 0, "FALSE"}, {8878, 0, "02・01・05"}}},
    });
    // clang-format on
}

}  // namespace
