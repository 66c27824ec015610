// The limited liability partnership income statement, worked out by hand:
// the income and its loss, the floored amounts, the apportionments of the
// second sheet, the copies of the common-data date with their two-digit
// texts and the print copies under their options.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

class PartnershipIncome : public CRvKitTest {};

TEST_F(PartnershipIncome, IncomeAndLoss)
{
    // clang-format off
    Run({"SITE_Z029"}, {
        {__LINE__, "all amounts empty: every result empty", {},
         {{21408, 0, RV_NULL}, {21412, 0, RV_NULL}, {21427, 0, RV_NULL}, {21428, 0, RV_NULL}, {21431, 0, RV_NULL},
          {21438, 0, RV_NULL}, {21439, 0, RV_NULL}}},
        {__LINE__, "the first three results sum to a loss",
         {{21406, 0, "100000"}, {21407, 0, "300000"}, {21409, 0, "50000"}, {21414, 0, "150000"},
          {21416, 0, "0"}, {21420, 0, "70000"}, {21425, 0, "20000"}},
         {{21408, 0, "-200000"}, {21411, 0, "50000"}, {21412, 0, "-150000"}, {21415, 0, "-150000"},
          {21418, 0, "0"}, {21422, 0, "70000"}, {21426, 0, "-20000"}, {21427, 0, "-250000"},
          {21428, 0, "300000"}}},
        {__LINE__, "a sum of 0 is no loss", {{21406, 0, "100"}, {21413, 0, "-100"}}, {{21428, 0, RV_NULL}}},
        {__LINE__, "a gain is no loss", {{21406, 0, "100"}}, {{21428, 0, RV_NULL}}},
        {__LINE__, "the loss within the amount it may offset gives 0",
         {{21406, 0, "-300000"}, {21429, 0, "500000"}},
         {{21428, 0, "300000"}, {21431, 0, "500000"}, {21438, 0, "500000"}, {21439, 0, "0"}}},
        {__LINE__, "the part of the loss above it",
         {{21406, 0, "-500000"}, {21430, 0, "300000"}},
         {{21438, 0, "300000"}, {21439, 0, "200000"}}},
        {__LINE__, "the offset amount below 0 gives 0, whatever 21433 holds; no loss then gives 0",
         {{21429, 0, "100"}, {21432, 0, "50"}, {21433, 0, "999999"}, {21435, 0, "400"}},
         {{21434, 0, "1000049"}, {21437, 0, "400"}, {21438, 0, "0"}, {21439, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(PartnershipIncome, Apportionments)
{
    // clang-format off
    Run({"SITE_Z029"}, {
        {__LINE__, "three shares and two sub-shares",
         {{21445, 0, "900000"}, {21446, 0, "3"}, {21450, 0, "2"}, {21451, 0, "4"}, {21447, 0, "1"}, {21448, 0, "2"}},
         {{21452, 0, "9"}, {21449, 0, "3"}, {21457, 0, "200000"}, {21459, 0, "400000"},
          {21453, 0, "100000"}, {21455, 0, "200000"}}},
        {__LINE__, "a third, the yen below dropped",
         {{21445, 0, "1000000"}, {21446, 0, "1"}, {21450, 0, "1"}, {21451, 0, "1"}},
         {{21457, 0, "333333"}, {21459, 0, "333333"}, {21449, 0, RV_NULL}, {21453, 0, RV_NULL}}},
        {__LINE__, "no shares: all four empty",
         {{21445, 0, "1000"}, {21447, 0, "1"}, {21448, 0, "1"}},
         {{21452, 0, RV_NULL}, {21453, 0, RV_NULL}, {21455, 0, RV_NULL}, {21457, 0, RV_NULL}, {21459, 0, RV_NULL}}},
        {__LINE__, "shares summing to 0: all four empty",
         {{21445, 0, "1000"}, {21446, 0, "1"}, {21450, 0, "-1"}, {21447, 0, "1"}},
         {{21452, 0, "0"}, {21453, 0, RV_NULL}, {21457, 0, RV_NULL}}},
        {__LINE__, "sub-shares summing to 0 leave only the first share's parts empty",
         {{21445, 0, "1000"}, {21446, 0, "1"}, {21450, 0, "1"}, {21447, 0, "2"}, {21448, 0, "-2"}},
         {{21449, 0, "0"}, {21453, 0, RV_NULL}, {21455, 0, RV_NULL}, {21457, 0, "500"}, {21459, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(PartnershipIncome, ParticularsAndPrintCopies)
{
    // The address, telephone and tax accountant's lines are calculated in the
    // basic information; typed in here.
    m_StandInFirst = {194, 200, 191, 183};
    // clang-format off
    Run({"SITE_Z029"}, {
        {__LINE__, "the common-data date and the basic information are copied",
         {{2926, 0, "5"}, {2927, 0, "6"}, {2928, 0, "7"}, {2929, 0, "31"}, {194, 0, "東京都"}, {200, 0, "03"},
          {3, 0, "ヤマダ"}, {4, 0, "山田"}},
         {{21371, 0, "5"}, {21372, 0, "6"}, {21373, 0, "7"}, {21374, 0, "31"}, {21382, 0, "東京都"},
          {21388, 0, "03"}, {21384, 0, "ヤマダ"}, {21385, 0, "山田"}}},
        {__LINE__, "an empty date gives empty parts", {}, {{21371, 0, RV_NULL}, {21372, 0, RV_NULL}, {21374, 0, RV_NULL}}},
        {__LINE__, "the name's print option off empties its copy, and on again restores it",
         {{4, 0, "山田"}, {1049, 0, "FALSE"}}, {{21385, 0, RV_NULL}},
         {{{{1049, 0, "TRUE"}}, {{21385, 0, "山田"}}}}},
        {__LINE__, "the office name starts as input; its print copy follows it",
         {{24, 0, "本店"}, {21386, 0, "支店"}}, {{21386, 0, "支店"}, {21387, 0, "支店"}},
         {{{{21386, 0, RV_NULL, IDC_IC_CALC}}, {{21386, 0, "本店"}, {21387, 0, "本店"}}}}},
        {__LINE__, "the tax accountant's lines under their options",
         {{191, 0, "甲"}, {183, 0, "0312345678"}, {1050, 0, "FALSE"}},
         {{21440, 0, RV_NULL}, {21443, 0, "0312345678"}}},
        {__LINE__, "the mark of the choice", {{21375, 0, "1"}}, {{21376, 0, "TRUE"}},
         {{{{21375, 0, "2"}}, {{21376, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(PartnershipIncome, TwoDigitDateTexts)
{
    MakeFamilies({"SITE_Z029"});
    std::string why;
    ASSERT_TRUE(SetValue({2928, 0, "7"}, why)) << why;
    ASSERT_TRUE(SetValue({2927, 0, "12"}, why)) << why;
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(21373, 0).GetString()), "07");
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(21372, 0).GetString()), "12");
    EXPECT_EQ(Mode(21386), IDC_IC_INPUT);
    EXPECT_EQ(Mode(21382), IDC_IC_CALC);
}

}  // namespace
