// Return form B, page 2: the income breakdown builder through the page's own
// class, and the three flags of the entry method. Scenarios worked out by
// hand; the rows of the income breakdown statement are given by hand.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbPage2Breakdown : public CSisbPage2ListsTest {
protected:
    SisbPage2Breakdown()
    {
        m_StandInFirst.push_back({10634, {10584, 10588, 10590, 10592, 10594, 10609, 10613, 10617}});
    }

    // Two table lines on the page, as the record keeps them.
    void Page(const std::vector<RvScenario>& scenarios)
    {
        RunLoaded({"SISB"}, kListModels, {{9552, 2}, {9554, 2}, {9556, 2}, {9558, 2}, {9560, 2}, {9562, 2}},
                  scenarios);
    }
};

// A detail row of the statement: kind text, amount, upper and lower figure.
std::vector<RvCell> Detail(int row, const char* kind, const char* amount, const char* upper, const char* lower)
{
    return {{10584, row, "0"}, {10588, row, kind}, {10609, row, amount}, {10613, row, upper}, {10617, row, lower}};
}

TEST_F(SisbPage2Breakdown, MoreLinesThanThePageFoldIntoTheLastLine)
{
    // clang-format off
    Page({
        {__LINE__, "five lines on two: line 0, then the total of lines 1 to 4",
         Join({{{9528, 0, "1"}}, Detail(0, "給与", "10", "1", "100"), Detail(1, "雑", "20", "2", "200"),
               Detail(2, "配当", "30", "3", "300"), Detail(3, "利子", "40", "4", "400"),
               Detail(4, "一時", "50", "5", "500")}),
         {{9552, 0, "給与"}, {9560, 0, "10"}, {9562, 0, "100"},
          {9552, 1, RV_NULL}, {9556, 1, "その他　所得合計"}, {9560, 1, "140"}, {9562, 1, "1400"},
          {9302, 0, "15"}, {9305, 0, "1500"},
          {9297, 0, "TRUE"}, {9298, 0, "TRUE"}, {9299, 0, "FALSE"}}},
        {__LINE__, "two lines on two: no fold",
         Join({{{9528, 0, "1"}}, Detail(0, "給与", "10", "1", "100"), Detail(1, "雑", "20", "2", "200")}),
         {{9552, 1, "雑"}, {9556, 1, RV_NULL}, {9560, 1, "20"}, {9305, 0, "300"}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Breakdown, TheFlagsFollowTheEntryMethod)
{
    // clang-format off
    Page({
        {__LINE__, "by income kind (the initial method)", {},
         {{9528, 0, "0"}, {9297, 0, "TRUE"}, {9298, 0, "TRUE"}, {9299, 0, "FALSE"}},
         {{{{9528, 0, "2"}}, {{9297, 0, "TRUE"}, {9298, 0, "FALSE"}, {9299, 0, "TRUE"},
                              {9556, 0, "【所得の内訳書参照】"}}},
          {{{9528, 0, "3"}}, {{9297, 0, "FALSE"}, {9298, 0, "FALSE"}, {9299, 0, "FALSE"}, {9556, 0, RV_NULL}}}}},
    });
    // clang-format on
}

}  // namespace
