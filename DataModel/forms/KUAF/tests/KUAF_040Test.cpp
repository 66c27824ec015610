// Page 4 of the blue statement for real-estate income, the balance sheet,
// made through the kit's fixture with page 1 (its period items and its income
// before the deduction): scenarios worked out by hand from the page's rules.
// The print options start off.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

class Kuaf040 : public CRvKitTest {
protected:
    Kuaf040() { m_PrintOptionsOff = true; }
};

TEST_F(Kuaf040, TheClosingDateHeading)
{
    // clang-format off
    Run({"KUAF"}, {
        {__LINE__, "page 1's period: 31 December 2024 is Reiwa 6", {{10, 0, "20241231"}},
         {{4492, 0, "12"}, {4493, 0, "31"}, {4490, 0, "5"}, {4491, 0, "06"}, {4494, 0, "1"}, {4495, 0, "1"},
          {4496, 0, "12"}, {4497, 0, "31"}, {4537, 0, "1"}, {4538, 0, "1"}, {4539, 0, "12"}, {4540, 0, "31"}}},
        {__LINE__, "a closing day that makes no date: the return's era and era-year text",
         {{10, 0, "20241231"}, {4286, 0, "32", IDC_IC_INPUT}},
         {{4493, 0, "32"}, {4497, 0, "32"}, {4540, 0, "32"}, {4490, 0, "5"}, {4491, 0, "6"}},
         // A return dated in Heisei 31: 30 April is still Heisei, the 31st no date.
         {{{{10, 0, "20190101"}, {4285, 0, "4", IDC_IC_INPUT}, {4286, 0, "30", IDC_IC_INPUT}},
           {{4490, 0, "4"}, {4491, 0, "31"}}},
          {{{4285, 0, "12", IDC_IC_INPUT}, {4286, 0, "31", IDC_IC_INPUT}}, {{4490, 0, "5"}, {4491, 0, "01"}}},
          {{{4286, 0, "32", IDC_IC_INPUT}}, {{4490, 0, "4"}, {4491, 0, "31"}}}}},
    });
    // clang-format on
    // The era box prints the era's name.
    Run({"KUAF"}, {{__LINE__, "Reiwa", {{10, 0, "20241231"}}, {}}});
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(4490, 0).GetString()), "令和");
}

TEST_F(Kuaf040, TheTotals)
{
    // clang-format off
    Run({"KUAF"}, {
        {__LINE__, "three free asset rows closing 10, 20 and 30",
         {{4555, 0, "10"}, {4555, 1, "20"}, {4555, 2, "30"}}, {{4536, 0, "60"}, {4535, 0, RV_NULL}}},
        {__LINE__, "only the line with a closing amount", {{4534, 0, "5"}}, {{4536, 0, "5"}, {4535, 0, RV_NULL}}},
        {__LINE__, "the first and the last asset line of each column",
         {{4498, 0, "1"}, {4532, 0, "2"}, {4499, 0, "10"}, {4533, 0, "20"}, {4554, 0, "100"}, {4554, 1, "200"}},
         {{4535, 0, "303"}, {4536, 0, "30"}}},
        {__LINE__, "liabilities and capital with page 1's income",
         {{4541, 0, "10"}, {4548, 0, "20"}, {4558, 0, "30"}, {4542, 0, "1"}, {4544, 0, "2"}, {4546, 0, "3"},
          {4559, 0, "5"}, {4559, 1, "6"}, {4547, 0, "4"}, {4549, 0, "7"}, {4317, 0, "1000", IDC_IC_INPUT}},
         {{4551, 0, "60"}, {4550, 0, "1000"}, {4552, 0, "1028"}},
         {{{{4550, 0, "900", IDC_IC_INPUT}}, {{4550, 0, "900"}, {4552, 0, "928"}}}}},
        {__LINE__, "nothing entered", {}, {{4535, 0, RV_NULL}, {4536, 0, RV_NULL}, {4551, 0, RV_NULL},
                                           {4552, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Kuaf040, TheSwitchLeavesTheBalanceSheetOut)
{
    const std::vector<RvCell> entered = {{10, 0, "20241231"},
                                         {4498, 0, "10"},
                                         {4533, 0, "20"},
                                         {4534, 0, "5"},
                                         {4554, 0, "1"},
                                         {4554, 1, "2"},
                                         {4555, 0, "3"},
                                         {4541, 0, "100"},
                                         {4549, 0, "7"},
                                         {4558, 0, "4"},
                                         {4559, 0, "8"},
                                         {4550, 0, "99", IDC_IC_INPUT},
                                         {4561, 0, "運用"},
                                         {483, 0, "TRUE"},
                                         {486, 0, "TRUE"},
                                         {20, 0, "123"},
                                         {4317, 0, "1000", IDC_IC_INPUT}};
    // clang-format off
    // The third row group, which no total reads, comes with its table.
    RunLoaded({"KUAF"}, {{4561, 1}}, {
        {__LINE__, "switched on, every listed input reset; switched off, nothing comes back", entered,
         {{4487, 0, "FALSE"}, {4535, 0, "13"}, {4536, 0, "28"}, {4551, 0, "104"}, {4552, 0, "114"},
          {4489, 0, "123"}, {4564, 0, "123"}},
         {{{{4486, 0, "TRUE"}},
           {{4487, 0, "TRUE"}, {4498, 0, RV_NULL}, {4533, 0, RV_NULL}, {4534, 0, RV_NULL}, {4554, 0, RV_NULL},
            {4554, 1, RV_NULL}, {4555, 0, RV_NULL}, {4541, 0, RV_NULL}, {4549, 0, RV_NULL}, {4558, 0, RV_NULL},
            {4559, 0, RV_NULL}, {4550, 0, RV_NULL}, {4561, 0, "運用"}, {4490, 0, RV_NULL}, {4491, 0, RV_NULL},
            {4492, 0, RV_NULL}, {4493, 0, RV_NULL}, {4494, 0, RV_NULL}, {4497, 0, RV_NULL}, {4535, 0, RV_NULL},
            {4536, 0, RV_NULL}, {4537, 0, RV_NULL}, {4540, 0, RV_NULL}, {4551, 0, RV_NULL}, {4552, 0, RV_NULL},
            {4489, 0, "123"}, {4564, 0, "123"}}},
          {{{4486, 0, "FALSE"}},
           {{4487, 0, "FALSE"}, {4498, 0, RV_NULL}, {4550, 0, "1000"}, {4552, 0, "1000"}, {4536, 0, RV_NULL},
            {4492, 0, "12"}, {4490, 0, "5"}, {4491, 0, "06"}}}}},
    });
    // clang-format on
}

}  // namespace
