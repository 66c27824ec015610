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
        {__LINE__, "a period from 4 July: each start box takes its own month or day",
         {{10, 0, "20241231"}, {4283, 0, "4", IDC_IC_INPUT}, {4284, 0, "7", IDC_IC_INPUT},
          {4285, 0, "11", IDC_IC_INPUT}, {4286, 0, "30", IDC_IC_INPUT}},
         {{4494, 0, "4"}, {4495, 0, "7"}, {4537, 0, "4"}, {4538, 0, "7"}, {4496, 0, "11"}, {4497, 0, "30"},
          {4539, 0, "11"}, {4540, 0, "30"}, {4492, 0, "11"}, {4493, 0, "30"}}},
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
        // Each line of a column its own power of two: a line left out, taken
        // twice or taken from the other column shows in the total.
        {__LINE__, "every opening asset line and two free rows",
         {{4498, 0, "1"}, {4500, 0, "2"}, {4502, 0, "4"}, {4504, 0, "8"}, {4506, 0, "16"},
          {4508, 0, "32"}, {4510, 0, "64"}, {4512, 0, "128"}, {4514, 0, "256"}, {4516, 0, "512"},
          {4518, 0, "1024"}, {4520, 0, "2048"}, {4522, 0, "4096"}, {4524, 0, "8192"}, {4526, 0, "16384"},
          {4528, 0, "32768"}, {4530, 0, "65536"}, {4532, 0, "131072"},
          {4554, 0, "262144"}, {4554, 1, "524288"}},
         {{4535, 0, "1048575"}, {4536, 0, RV_NULL}, {4551, 0, RV_NULL}, {4552, 0, RV_NULL}}},
        {__LINE__, "every closing asset line, two free rows and the closing-only line",
         {{4499, 0, "1"}, {4501, 0, "2"}, {4503, 0, "4"}, {4505, 0, "8"}, {4507, 0, "16"},
          {4509, 0, "32"}, {4511, 0, "64"}, {4513, 0, "128"}, {4515, 0, "256"}, {4517, 0, "512"},
          {4519, 0, "1024"}, {4521, 0, "2048"}, {4523, 0, "4096"}, {4525, 0, "8192"}, {4527, 0, "16384"},
          {4529, 0, "32768"}, {4531, 0, "65536"}, {4533, 0, "131072"},
          {4555, 0, "262144"}, {4555, 1, "524288"}, {4534, 0, "1048576"}},
         {{4536, 0, "2097151"}, {4535, 0, RV_NULL}, {4551, 0, RV_NULL}, {4552, 0, RV_NULL}}},
        {__LINE__, "every opening liability line and two free rows",
         {{4541, 0, "1"}, {4543, 0, "2"}, {4545, 0, "4"}, {4558, 0, "8"}, {4558, 1, "16"}, {4548, 0, "32"}},
         {{4551, 0, "63"}, {4552, 0, RV_NULL}, {4535, 0, RV_NULL}, {4536, 0, RV_NULL}}},
        {__LINE__, "every closing liability line, two free rows and page 1's income",
         {{4542, 0, "1"}, {4544, 0, "2"}, {4546, 0, "4"}, {4559, 0, "8"}, {4559, 1, "16"}, {4547, 0, "32"},
          {4549, 0, "64"}, {4317, 0, "128", IDC_IC_INPUT}},
         {{4550, 0, "128"}, {4552, 0, "255"}, {4551, 0, RV_NULL}, {4535, 0, RV_NULL}, {4536, 0, RV_NULL}}},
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
    // Every item of the clear list holds a value (the row items at two rows);
    // the third row group holds one too.
    std::vector<RvCell> everyInput = {{10, 0, "20241231"}};
    for (int id = 4498; id <= 4534; ++id)
        everyInput.push_back({id, 0, "1"});
    for (int id : {4541, 4542, 4543, 4544, 4545, 4546, 4547, 4548, 4549})
        everyInput.push_back({id, 0, "1"});
    for (int id : {4554, 4555, 4558, 4559}) {
        everyInput.push_back({id, 0, "1"});
        everyInput.push_back({id, 1, "1"});
    }
    for (int id : {4553, 4557}) {
        everyInput.push_back({id, 0, "名"});
        everyInput.push_back({id, 1, "名"});
    }
    everyInput.push_back({4550, 0, "1", IDC_IC_INPUT});
    everyInput.push_back({4561, 0, "運用"});
    everyInput.push_back({4563, 0, "運用2"});
    std::vector<RvCell> allReset = {{4561, 0, "運用"}, {4563, 0, "運用2"}};
    for (int id = 4498; id <= 4534; ++id)
        allReset.push_back({id, 0, RV_NULL});
    for (int id : {4541, 4542, 4543, 4544, 4545, 4546, 4547, 4548, 4549, 4550})
        allReset.push_back({id, 0, RV_NULL});
    for (int id : {4553, 4554, 4555, 4557, 4558, 4559}) {
        allReset.push_back({id, 0, RV_NULL});
        allReset.push_back({id, 1, RV_NULL});
    }
    // The boxes that copy page 1's period are empty too.
    for (int id : {4490, 4491, 4492, 4493, 4494, 4495, 4496, 4497, 4537, 4538, 4539, 4540})
        allReset.push_back({id, 0, RV_NULL});
    // The name columns, which no total reads, come with their tables.
    // clang-format off
    RunLoaded({"KUAF"}, {{4553, 2}, {4557, 2}, {4561, 1}, {4563, 1}}, {
        {__LINE__, "every listed input reset at every row; the third row group kept", everyInput,
         // 18 opening lines and two free rows; 18 closing lines, two free
         // rows and the closing-only line.
         {{4535, 0, "20"}, {4536, 0, "21"}, {4551, 0, "6"}, {4552, 0, "8"}, {4495, 0, "1"}, {4538, 0, "1"}},
         {{{{4486, 0, "TRUE"}}, allReset}}},
    });
    // clang-format on
}

TEST_F(Kuaf040, EachCopyPrintsTheNumberTextUnderItsOwnOption)
{
    // clang-format off
    Run({"KUAF"}, {
        {__LINE__, "the taxpayer copy's option only",
         {{20, 0, "123"}, {483, 0, "TRUE"}, {486, 0, "FALSE"}}, {{4489, 0, "123"}, {4564, 0, RV_NULL}},
         {{{{483, 0, "FALSE"}, {486, 0, "TRUE"}}, {{4489, 0, RV_NULL}, {4564, 0, "123"}}},
          {{{486, 0, RV_NULL}}, {{4489, 0, RV_NULL}, {4564, 0, RV_NULL}}}}},
    });
    // clang-format on
}

}  // namespace
