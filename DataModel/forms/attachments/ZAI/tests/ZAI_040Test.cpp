// The summary table of foreign assets and its print copies, made through the
// kit's fixture: the sums by kind of the foreign rows, the statement's total
// (given by hand where the statement is selected), the header block under
// this form's IDs and the print items under their options.
#include "DataModel/forms/attachments/ZAI/tests/ZaiTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <vector>

using namespace kittest;
using namespace zaitest;

namespace {

class Zai040 : public CRvKitTest {
protected:
    // The statement's total is given by hand, as the statement would give it.
    Zai040() { m_StandInFirst = {20170}; }
};

TEST_F(Zai040, SumsOfTheForeignRowsAndTheStatementsTotal)
{
    Run({"ZAI"}, {
        {__LINE__, "a foreign deposit among assets and debts",
         Join({Row(0, "1", "5", "1000000"), Row(1, "2", "5", "500000"), Row(2, "3", "26", "300000"),
               {{20170, 0, "500000"}}}),
         {{20065, 0, "500000"}, {20091, 0, "500000"}, {20061, 0, RV_NULL}}},
        {__LINE__, "statement not selected: the sums still fill", Row(0, "2", "5", "500000"),
         {{20065, 0, "500000"}, {20091, 0, RV_NULL}}},
        {__LINE__, "no rows", {}, {{20061, 0, RV_NULL}, {20090, 0, RV_NULL}, {20091, 0, RV_NULL}}},
        {__LINE__, "listed shares with a second amount, kind 9, other assets",
         Join({Row(0, "2", "6", "1000"), {{19744, 0, "400"}}, Row(1, "2", "9", "70"), Row(2, "2", "25", "9"),
               Row(3, "1", "25", "5")}),
         {{20066, 0, "1000"}, {20067, 0, "400"}, {20072, 0, "70"}, {20090, 0, "9"}}},
        {__LINE__, "kinds 24 and 0 enter no sum", Join({Row(0, "2", "24", "10"), Row(1, "2", "0", "20")}),
         {{20089, 0, RV_NULL}, {20090, 0, RV_NULL}, {20061, 0, RV_NULL}}},
    });
}

TEST_F(Zai040, HeaderAndPrintItems)
{
    const std::vector<RvCell> residence = {{29, 0, "東京都"}, {30, 0, "一丁目"}, {51, 0, "大阪市"}, {52, 0, "二丁目"},
                                           {55, 0, "3333"},   {58, 0, "2"},      {3294, 0, "3", 2}};
    Run({"ZAI"}, {
        {__LINE__, "residence: business set, mark 00800, the home lines second", residence,
         {{20029, 0, "大阪市"}, {20031, 0, "二丁目"}, {20033, 0, "東京都"}, {20035, 0, "一丁目"},
          {20056, 0, "3333"}, {20050, 0, "TRUE"}, {20048, 0, "FALSE"}, {20019, 0, "FALSE"},
          {20023, 0, "TRUE"}, {20030, 0, "大阪市"}, {20024, 0, "TRUE"}, {20051, 0, "TRUE"},
          {20116, 0, "大阪市"}, {20113, 0, "TRUE"}, {20125, 0, "TRUE"}}},
        {__LINE__, "address and telephone off",
         Join({residence, {{913, 0, "FALSE"}, {916, 0, "FALSE"}, {925, 0, "FALSE"}, {928, 0, "FALSE"}}}),
         {{20030, 0, RV_NULL}, {20024, 0, RV_NULL}, {20051, 0, "FALSE"}, {20057, 0, RV_NULL},
          {20116, 0, RV_NULL}, {20113, 0, RV_NULL}, {20125, 0, "FALSE"}, {20128, 0, RV_NULL}}},
        {__LINE__, "name of 15 bytes", {{4, 0, "山田太郎花子一1"}},
         {{20038, 0, RV_NULL}, {20040, 0, "山田太郎花子一1"}, {20041, 0, "山田太郎花子一1"},
          {20123, 0, "山田太郎花子一1"}}},
        {__LINE__, "sex", {{60, 0, "1"}}, {{20042, 0, "FALSE"}, {20043, 0, "TRUE"}}},
        {__LINE__, "birth month 3, no day", {{64, 0, "3"}}, {{20046, 0, "03"}, {20047, 0, RV_NULL}}},
        {__LINE__, "personal number only on the second copy", {{24, 0, "123456789012"}},
         {{20120, 0, "123456789012"}},
         {{{{924, 0, "FALSE"}}, {{20120, 0, RV_NULL}}}}},
    });
}

TEST_F(Zai040, YearTexts)
{
    Run({"ZAI"}, {
        {__LINE__, "year 6", {{12, 0, "6"}}, {{20017, 0, "06"}, {20108, 0, "6"}, {20109, 0, "06"}}},
        {__LINE__, "second copy off", {{12, 0, "6"}, {923, 0, "FALSE"}},
         {{20017, 0, "06"}, {20108, 0, RV_NULL}, {20109, 0, RV_NULL}}},
        {__LINE__, "first set off", {{12, 0, "6"}, {912, 0, "FALSE"}}, {{20017, 0, RV_NULL}, {20109, 0, "06"}}},
        {__LINE__, "second copy on, no year: no \"00\"", {}, {{20108, 0, RV_NULL}, {20109, 0, RV_NULL}}},
    });
}

}  // namespace
