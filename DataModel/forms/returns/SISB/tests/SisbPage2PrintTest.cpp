// Return form B, page 2: the page's print copies and the copy sheet SISB_20P,
// each under its own print option (all options start off here). Scenarios
// worked out by hand from the print-copy rules; the page-1 address lines, the
// spouse's individual number, the printed family employee's rows, the
// relatives rows and the printed retirement-income person are given by hand
// (their builders stand in as nothing).
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbPage2Print : public CSisbPage2ListsTest {
protected:
    SisbPage2Print()
    {
        m_PrintOptionsOff = true;
        for (int id : {8913, 8915, 9431, 9464, 9450, 9476, 191, 184, 186})
            m_StandInFirst.push_back(id);
    }
};

TEST_F(SisbPage2Print, TheIndividualNumbersPrintOnTheCopySheetOnly)
{
    // clang-format off
    Lists({
        {__LINE__, "option 745 on: the four numbers, the relatives' row by row",
         {{9431, 0, "111122223333"}, {9590, 3, RV_ROWS}, {9642, 3, RV_ROWS}, {9590, 1, "222"}, {9590, 3, "444"},
          {9452, 0, "333"}, {9478, 0, "555"}, {745, 0, "TRUE"}},
         {{9641, 0, "111122223333"}, {9642, 1, "222"}, {9642, 3, "444"}, {9642, 0, RV_NULL}, {9643, 0, "333"},
          {9644, 0, "555"}},
         {{{{745, 0, "FALSE"}},
           {{9641, 0, RV_NULL}, {9642, 1, RV_NULL}, {9642, 3, RV_NULL}, {9643, 0, RV_NULL}, {9644, 0, RV_NULL},
            {9431, 0, "111122223333"}, {9590, 1, "222"}, {9452, 0, "333"}, {9478, 0, "555"}}}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Print, PageAndCopySheetHaveTheirOwnOptions)
{
    // clang-format off
    Lists({
        {__LINE__, "the copy sheet's address option on, the page's off",
         {{8913, 0, "東京都千代田区"}, {8915, 0, "一丁目1番"}, {736, 0, "TRUE"}},
         {{9285, 0, "東京都千代田区"}, {9286, 0, RV_NULL}, {9288, 0, RV_NULL}, {9633, 0, "東京都千代田区"},
          {9634, 0, "一丁目1番"}},
         {{{{723, 0, "TRUE"}, {736, 0, "FALSE"}},
           {{9286, 0, "東京都千代田区"}, {9288, 0, "一丁目1番"}, {9633, 0, RV_NULL}, {9634, 0, RV_NULL}}}}},
        {__LINE__, "year 6: the year texts of both",
         {{12, 0, "6"}, {734, 0, "TRUE"}, {721, 0, "TRUE"}},
         {{9630, 0, "6"}, {9631, 0, "06"}, {9281, 0, "6"}, {9282, 0, "06"}},
         {{{{734, 0, "FALSE"}}, {{9630, 0, RV_NULL}, {9631, 0, RV_NULL}, {9282, 0, "06"}}}}},
        {__LINE__, "the tax accountant's lines and telephone",
         {{191, 0, "税理士 甲"}, {184, 0, "03"}, {186, 0, "5678"}, {46, 0, "山田商店"}, {9279, 0, "欄外"},
          {732, 0, "TRUE"}, {747, 0, "TRUE"}, {744, 0, "TRUE"}, {724, 0, "TRUE"}},
         {{9511, 0, "税理士 甲"}, {9514, 0, RV_NULL}, {9645, 0, RV_NULL}, {9648, 0, "03"}, {9650, 0, "5678"},
          {9639, 0, "欄外"}, {9280, 0, RV_NULL}, {9289, 0, "山田商店"}, {9635, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
