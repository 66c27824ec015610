// Page 4 of the blue general statements, business copy and its other-income
// copy (IDs 2348 above, print options 36 above): the date heading, the
// column totals with their free lines, the balance-sheet switch and its clear
// list, the home-worker row under the special rule with its mode control and
// lock, the cost section and the number texts. Scenarios worked out by hand
// from the page's rules. The basic information and page 1 are real: the
// return's date 10 gives the year 15, the era 11 and the era year 12; the
// period texts 3892 to 3895 are page 1's defaults or typed over; page 1's
// incomes come from its monthly sales (3973), a carried-back amount (3936)
// and a set-aside line (3945), and under the home workers' rule 3953 is the
// special-rule statement's income 20629. The return calculation's 7780 and
// the special-rule statement's 20629 and 20638 are stand-in inputs here.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"

using namespace kittest;

namespace {

class Kuai040 : public CRvKitTest {
protected:
    // The return calculation's home-worker flag 7780 is given by hand, and so
    // are the household workers' statement's amounts and its link switch
    // (which that statement makes on).
    Kuai040() { m_StandInFirst = {7780, 20629, 20635, 20636, 20638}; }
    // The family's items and the free lines' names, which no item reads.
    void MakePage()
    {
        m_Factory->MakeFamilies({"KUAI"});
        for (int id : {4253, 4257, 4261, 4265, 6601})
            m_Factory->Make(id);
    }
    void Set(const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells) {
            std::string why;
            EXPECT_TRUE(SetValue(c, why)) << why;
        }
    }
};

// The mode of an input-or-calculated item at row 0 (-1 when it is none).
// The return's date (which gives the year 15, the era 11 and the era year
// 12) and the end of the period typed over page 1's defaults.
std::vector<RvCell> Period(const char* returnDate, const char* lastMonth, const char* lastDay)
{
    return {{10, 0, returnDate}, {3894, 0, lastMonth, IDC_IC_INPUT}, {3895, 0, lastDay, IDC_IC_INPUT}};
}

TEST_F(Kuai040, TheDateHeadingAndTheColumnHeads)
{
    // clang-format off
    Run({"KUAI"}, {
        {__LINE__, "page 1's default period in 2024: Reiwa 6, 31 December",
         {{10, 0, "20241231"}},
         {{4163, 0, "5"}, {4164, 0, "06"}, {4165, 0, "12"}, {4166, 0, "31"}, {4167, 0, "1"}, {4168, 0, "1"},
          {4169, 0, "12"}, {4170, 0, "31"}, {4206, 0, "1"}, {4207, 0, "1"}, {4208, 0, "12"}, {4209, 0, "31"}}},
        {__LINE__, "30 February is no date: the return's era (Reiwa) and the text of its era year",
         Period("20190501", "2", "30"), {{4163, 0, "5"}, {4164, 0, "1"}, {4165, 0, "2"}, {4166, 0, "30"}}},
        {__LINE__, "30 April 2019 is in Heisei 31 though the return's date is in Reiwa 1",
         Period("20190501", "4", "30"), {{4163, 0, "4"}, {4164, 0, "31"}}},
        {__LINE__, "the texts are read as atoi reads them: leading digits count",
         Period("20241231", " 3月", "31日"), {{4163, 0, "5"}, {4164, 0, "06"}}},
        {__LINE__, "a period from 15 April to 20 March: each column head from its own period text",
         {{10, 0, "20241231"}, {3892, 0, "4", IDC_IC_INPUT}, {3893, 0, "15", IDC_IC_INPUT},
          {3894, 0, "3", IDC_IC_INPUT}, {3895, 0, "20", IDC_IC_INPUT}},
         {{4167, 0, "4"}, {4168, 0, "15"}, {4169, 0, "3"}, {4170, 0, "20"}, {4206, 0, "4"}, {4207, 0, "15"},
          {4208, 0, "3"}, {4209, 0, "20"}, {4165, 0, "3"}, {4166, 0, "20"}, {4163, 0, "5"}, {4164, 0, "06"}}},
        {__LINE__, "no last month: month 0 makes no date",
         Period("20181231", RV_NULL, "31"),
         {{4163, 0, "4"}, {4164, 0, "30"}, {4165, 0, RV_NULL}, {4169, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Kuai040, TheEraBoxPrintsTheEraName)
{
    MakeFamilies({"KUAI"});
    Set({{10, 0, "20241231"}});
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(4163, 0).GetString()), "令和");
    Set({{4159, 0, "TRUE"}});
    EXPECT_TRUE(CIDObject::zGetStringValue(4163, 0).IsNull());
}

// 2 to the power k, as an input text.
const char* Power(int k) { return Stored(std::to_string(1LL << k)); }

// Items first, first + step, ... (count of them) at row 0, the i-th holding
// 2 to the power (k + i).
std::vector<RvCell> Powers(int first, int step, int count, int k)
{
    std::vector<RvCell> cells;
    for (int i = 0; i < count; ++i)
        cells.push_back({first + step * i, 0, Power(k + i)});
    return cells;
}

TEST_F(Kuai040, TheColumnTotalsAddTheFixedAndTheFreeLines)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "an empty balance sheet has null totals", {},
         {{4204, 0, RV_NULL}, {4205, 0, RV_NULL}, {4233, 0, RV_NULL}, {4234, 0, RV_NULL}, {4232, 0, RV_NULL}}},
        {__LINE__, "free asset lines 100, 200 and null add 300",
         {{4171, 0, "1000"}, {4201, 0, "1"}, {4254, 0, "100"}, {4254, 1, "200"}, {4254, 2, RV_NULL}},
         {{4204, 0, "1301"}, {4205, 0, RV_NULL}}},
        {__LINE__, "end amounts with the end-only line and the free lines",
         {{4172, 0, "10"}, {4202, 0, "20"}, {4203, 0, "5"}, {4255, 0, "1"}, {4255, 1, "2"}, {4171, 0, "7000"}},
         {{4205, 0, "38"}, {4204, 0, "7000"}}},
        {__LINE__, "liabilities and capital, beginning: both free groups and the home-worker beginning amount",
         {{4210, 0, "1"}, {4222, 0, "2"}, {4230, 0, "4"}, {4258, 0, "8"}, {4262, 0, "16"}, {4262, 1, "16"},
          {4225, 0, "32"}, {4211, 0, "900"}},
         {{4233, 0, "79"}}},
        {__LINE__, "liabilities and capital, end: the income before the deduction and the home-worker amount",
         {{4211, 0, "1"}, {4223, 0, "2"}, {4229, 0, "4"}, {4231, 0, "8"}, {4259, 0, "16"}, {4263, 0, "32"},
          {3936, 0, "64"}, {4226, 0, "128"}, {4210, 0, "900"}},
         {{4232, 0, "64"}, {4234, 0, "255"}}},
        {__LINE__, "the income before the deduction typed over",
         {{3936, 0, "64"}, {4232, 0, "1000", IDC_IC_INPUT}}, {{4232, 0, "1000"}, {4234, 0, "1000"}},
         {{{{3936, 0, "70"}}, {{3953, 0, "70"}, {4232, 0, "1000"}}}}},
    });
    // clang-format on
}

TEST_F(Kuai040, EachLineOfATotalCountsOnce)
{
    // Every line its own power of two: a line read twice, left out or read in
    // the other column changes the total.
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "assets: the 16 beginning lines 2^0 to 2^15 and the free lines 2^16, 2^17; the 16 end "
                   "lines 2^18 to 2^33, the end-only line 2^34 and the free lines 2^35, 2^36",
         Join({Powers(4171, 2, 16, 0), {{4254, 0, Power(16)}, {4254, 1, Power(17)}},
               Powers(4172, 2, 16, 18), {{4203, 0, Power(34)}, {4255, 0, Power(35)}, {4255, 1, Power(36)}}}),
         {{4204, 0, "262143"}, {4205, 0, "137438691328"}}},
        {__LINE__, "liabilities and capital: the 7 beginning lines 2^0 to 2^6, the beginning-only line 2^7, the "
                   "free lines 2^8 to 2^11 and the home-worker row 2^12; the 7 end lines 2^13 to 2^19, the "
                   "end-only lines 2^20, 2^21, the free lines 2^22 to 2^25, the home-worker row 2^26 and the "
                   "income before the deduction 2^27",
         Join({Powers(4210, 2, 7, 0),
               {{4230, 0, Power(7)}, {4258, 0, Power(8)}, {4258, 1, Power(9)}, {4262, 0, Power(10)},
                {4262, 1, Power(11)}, {4225, 0, Power(12)}},
               Powers(4211, 2, 7, 13),
               {{4229, 0, Power(20)}, {4231, 0, Power(21)}, {4259, 0, Power(22)}, {4259, 1, Power(23)},
                {4263, 0, Power(24)}, {4263, 1, Power(25)}, {4226, 0, Power(26)},
                {4232, 0, Power(27), IDC_IC_INPUT}}}),
         {{4233, 0, "8191"}, {4234, 0, "268427264"}}},
    });
    // clang-format on
}

// The items of the balance sheet's clear list: 4171 to 4203, 4210 to 4226,
// 4229 to 4232, 4253 to 4255, 4257 to 4259 and 4261 to 4263.
std::vector<int> ClearList()
{
    std::vector<int> ids;
    for (auto [first, last] : {std::pair{4171, 4203}, std::pair{4210, 4226}, std::pair{4229, 4232},
                               std::pair{4253, 4255}, std::pair{4257, 4259}, std::pair{4261, 4263}})
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    return ids;
}

bool IsTextItem(int id) { return id == 4224 || id == 4253 || id == 4257 || id == 4261; }

bool IsFreeLine(int id) { return id >= 4253; }

TEST_F(Kuai040, EveryListedInputIsResetAndNoCostLine)
{
    // Every item of the list holds 1 (a text "名"), the free lines in rows 0
    // and 1, 4232 typed over; the cost section's lines are powers of two.
    std::vector<RvCell> filled = {{10, 0, "20241231"}};
    std::vector<RvCell> reset;
    for (int id : ClearList()) {
        const char* value = IsTextItem(id) ? "名" : "1";
        for (int row = 0; row < (IsFreeLine(id) ? 2 : 1); ++row) {
            filled.push_back({id, row, value, id == 4232 ? IDC_IC_INPUT : 0});
            reset.push_back({id, row, RV_NULL});
        }
    }
    const std::vector<RvCell> cost = {{4235, 0, "1"},   {4236, 0, "2"},   {4238, 0, "4"},    {4240, 0, "8"},
                                      {4241, 0, "16"},  {4242, 0, "32"},  {4243, 0, "64"},   {4244, 0, "128"},
                                      {4245, 0, "256"}, {4246, 0, "512"}, {4249, 0, "1024"}, {4251, 0, "2048"},
                                      {4265, 0, "外注"}, {4266, 0, "4096"}, {4266, 1, "8192"}};
    // 4237 = 1 + 2; 4239 = 3 - 4; 4247 = 16 + ... + 512 + 4096 + 8192;
    // 4248 = -1 + 8 + 13296; 4250 = 13303 + 1024; 4252 = 14327 - 2048.
    const std::vector<RvCell> costResults = {{4237, 0, "3"},     {4239, 0, "-1"},    {4247, 0, "13296"},
                                             {4248, 0, "13303"}, {4250, 0, "14327"}, {4252, 0, "12279"}};
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "the whole list filled, then the balance sheet left out",
         Join({filled, cost}),
         // 16 lines + 2 free rows; 16 + the end-only line + 2; 7 + the
         // beginning-only line + 2 + 2 + the home-worker row; 7 + the two
         // end-only lines + 2 + 2 + 4232 + the home-worker row
         Join({{{4204, 0, "18"}, {4205, 0, "19"}, {4233, 0, "13"}, {4234, 0, "15"}}, cost, costResults}),
         {{{{4159, 0, "TRUE"}}, Join({reset, cost, costResults})}}},
    });
    // clang-format on
}

TEST_F(Kuai040, TheSwitchResetsTheListedInputsAndNothingComesBack)
{
    // Page 1 adds the cost section's 510 to its purchases, so its income
    // before the deduction is 50 - 510 = -460.
    const std::vector<RvCell> filled = Join({{{10, 0, "20241231"}},
                                             {{3936, 0, "50"},
                                              {4171, 0, "100"},
                                              {4202, 0, "7"},
                                              {4203, 0, "5"},
                                              {4210, 0, "3"},
                                              {4231, 0, "4"},
                                              {4253, 0, "預金"},
                                              {4254, 0, "100"},
                                              {4254, 1, "200"},
                                              {4255, 1, "9"},
                                              {4257, 0, "借入金"},
                                              {4258, 0, "11"},
                                              {4263, 0, "13"},
                                              {4225, 0, "1"},
                                              {4232, 0, "999", IDC_IC_INPUT},
                                              {4235, 0, "500"},
                                              {4265, 0, "外注"},
                                              {4266, 0, "10"}}});
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "the balance sheet filled, then left out, then taken in again", filled,
         {{4163, 0, "5"}, {4204, 0, "400"}, {4205, 0, "21"}, {4232, 0, "999"}, {4233, 0, "15"}, {4234, 0, "1016"},
          {4228, 0, "FALSE"}, {4237, 0, "500"}, {4247, 0, "10"}, {4252, 0, "510"}},
         {{{{4159, 0, "TRUE"}},
           {{4171, 0, RV_NULL}, {4202, 0, RV_NULL}, {4203, 0, RV_NULL}, {4210, 0, RV_NULL}, {4231, 0, RV_NULL},
            {4253, 0, RV_NULL}, {4254, 0, RV_NULL}, {4254, 1, RV_NULL}, {4255, 1, RV_NULL}, {4257, 0, RV_NULL},
            {4258, 0, RV_NULL}, {4263, 0, RV_NULL}, {4225, 0, RV_NULL}, {4232, 0, RV_NULL},
            {4163, 0, RV_NULL}, {4164, 0, RV_NULL}, {4165, 0, RV_NULL}, {4166, 0, RV_NULL}, {4167, 0, RV_NULL},
            {4168, 0, RV_NULL}, {4169, 0, RV_NULL}, {4170, 0, RV_NULL}, {4204, 0, RV_NULL}, {4205, 0, RV_NULL},
            {4206, 0, RV_NULL}, {4207, 0, RV_NULL}, {4208, 0, RV_NULL}, {4209, 0, RV_NULL}, {4233, 0, RV_NULL},
            {4234, 0, RV_NULL}, {4228, 0, "FALSE"},
            // the cost section and its free lines are not on the list
            {4235, 0, "500"}, {4265, 0, "外注"}, {4266, 0, "10"}, {4252, 0, "510"}}},
          {{{4159, 0, "FALSE"}},
           {{4171, 0, RV_NULL}, {4254, 1, RV_NULL}, {4253, 0, RV_NULL}, {4204, 0, RV_NULL}, {4163, 0, "5"},
            {4165, 0, "12"}, {3953, 0, "-460"}, {4232, 0, "-460"}, {4233, 0, RV_NULL}, {4234, 0, "-460"},
            {4252, 0, "510"}}}}},
    });
    // clang-format on
}

TEST_F(Kuai040, TheHomeWorkerRowFollowsTheSpecialRule)
{
    // Page 1: 3935 = 2,500,000, 3941 = 700,000, 3948 = 200,000, so its own
    // income is 3,000,000; under the rule 3953 is the special-rule income.
    const std::vector<RvCell> incomes = {
        {3973, 0, "2500000"}, {3936, 0, "700000"}, {3945, 0, "200000"}, {20629, 0, "2250001"}};
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "the rule applies: the difference to the page's own income",
         Join({{{20638, 0, "TRUE"}, {7780, 0, "TRUE"}}, incomes}),
         {{4224, 0, "家内労働特例差額"}, {4225, 0, RV_NULL}, {4226, 0, "749999"}, {4232, 0, "2250001"},
          {4234, 0, "3000000"}, {4228, 0, "TRUE"}}},
        {__LINE__, "the rule does not apply: the row is calculated and empty, 3953 the page's own income",
         Join({{{20638, 0, "TRUE"}, {7780, 0, "FALSE"}}, incomes}),
         {{4224, 0, RV_NULL}, {4226, 0, RV_NULL}, {4232, 0, "3000000"}, {4234, 0, "3000000"}, {4228, 0, "TRUE"}}},
        {__LINE__, "no special-rule flag: the row stays an input",
         Join({{{7780, 0, "TRUE"}}, incomes, {{4226, 0, "5"}}}),
         {{4224, 0, RV_NULL}, {4226, 0, "5"}, {4234, 0, "2250006"}, {4228, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(Kuai040, TheHomeWorkerControlSwitchesTheModesByTheSpecialRuleStatement)
{
    Fresh();
    {
        CIDModeScope opening(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
        GivenByHand();
        MakePage();
    }
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    const int row[] = {4224, 4225, 4226};
    for (int id : row)
        EXPECT_EQ(Mode(id), IDC_IC_INPUT_FIXED) << id;  // made as inputs, no flag yet
    Set({{7780, 0, "TRUE"}, {3973, 0, "3000000"}, {20629, 0, "2250001"}, {20638, 0, "TRUE"}});
    for (int id : row)
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;
    EXPECT_EQ(ValueText(4226, 0), "749999");

    Set({{20638, 0, "FALSE"}});  // inputs again, cleared
    for (int id : row)
        EXPECT_EQ(Mode(id), IDC_IC_INPUT_FIXED) << id;
    EXPECT_EQ(ValueText(4224, 0), "<null>");
    EXPECT_EQ(ValueText(4226, 0), "<null>");
    EXPECT_EQ(ValueText(4228, 0), "FALSE");

    Set({{4226, 0, "12"}, {20638, 0, "TRUE"}});  // calculated again, not cleared first
    for (int id : row)
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;
    EXPECT_EQ(ValueText(4226, 0), "749999");
    EXPECT_EQ(ValueText(4224, 0), "家内労働特例差額");

    Set({{4159, 0, "TRUE"}});  // the clear list puts the row back to its initial modes
    for (int id : row)
        EXPECT_EQ(Mode(id), IDC_IC_INPUT_FIXED) << id;
    EXPECT_EQ(ValueText(4226, 0), "<null>");
    EXPECT_EQ(ValueText(4228, 0), "FALSE");
    Set({{20638, 0, "FALSE"}, {20638, 0, "TRUE"}});  // the control rests while the balance sheet is out
    for (int id : row)
        EXPECT_EQ(Mode(id), IDC_IC_INPUT_FIXED) << id;

    Set({{4159, 0, "FALSE"}});  // and resumes when it is in again
    for (int id : row)
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;
    EXPECT_EQ(ValueText(4226, 0), "749999");
    EXPECT_EQ(ValueText(4228, 0), "TRUE");
}

TEST_F(Kuai040, TheCostSection)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "the worked example",
         {{4235, 0, "500"}, {4236, 0, "300"}, {4238, 0, "100"}, {4240, 0, "1000"}, {4241, 0, "50"},
          {4266, 0, "10"}, {4266, 1, "20"}, {4249, 0, "20"}, {4251, 0, "300"}},
         {{4237, 0, "800"}, {4239, 0, "700"}, {4247, 0, "80"}, {4248, 0, "1780"}, {4250, 0, "1800"},
          {4252, 0, "1500"}},
         {{{{4159, 0, "TRUE"}}, {{4247, 0, "80"}, {4252, 0, "1500"}, {4266, 1, "20"}}}}},
        {__LINE__, "an empty cost section is null throughout", {},
         {{4237, 0, RV_NULL}, {4239, 0, RV_NULL}, {4247, 0, RV_NULL}, {4248, 0, RV_NULL}, {4250, 0, RV_NULL},
          {4252, 0, RV_NULL}}},
        {__LINE__, "only the closing amount: the result is negative",
         {{4251, 0, "300"}}, {{4250, 0, RV_NULL}, {4252, 0, "-300"}}},
        {__LINE__, "every cost line counts once",
         {{4242, 0, "1"}, {4243, 0, "2"}, {4244, 0, "4"}, {4245, 0, "8"}, {4246, 0, "16"}},
         {{4247, 0, "31"}, {4248, 0, "31"}, {4252, 0, "31"}}},
    });
    // clang-format on
}

TEST_F(Kuai040, TheNumberTextFollowsEachCopysPrintOption)
{
    // clang-format off
    Run({"KUAI"}, {
        {__LINE__, "both options TRUE", {{20, 0, "0123"}}, {{4162, 0, "0123"}, {4269, 0, "0123"}}},
        {__LINE__, "the taxpayer's copy off", {{20, 0, "0123"}, {411, 0, "FALSE"}},
         {{4162, 0, RV_NULL}, {4269, 0, "0123"}}},
        {__LINE__, "the submitted copy off", {{20, 0, "0123"}, {414, 0, "FALSE"}},
         {{4162, 0, "0123"}, {4269, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Kuai040, TheOtherIncomeCopyRunsTheSamePageOnItsOwnItems)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "the date heading reads the other-income page 1",
         {{10, 0, "20190501"}, {6242, 0, "4", IDC_IC_INPUT}, {6243, 0, "30", IDC_IC_INPUT}},
         {{6511, 0, "4"}, {6512, 0, "31"}, {6513, 0, "4"}, {6514, 0, "30"}, {4163, 0, "5"}, {4164, 0, "01"},
          {4165, 0, "12"}}},
        // Both statements: the business copy's own income 3,000 and the
        // other's 1,000 + 500 - 300 = 1,200 share S = 2,100 as 1,500 and 600.
        {__LINE__, "the home-worker row reads its own page 1 and the shared flags",
         Join({Selected({"70", "80"}),
               {{7780, 0, "TRUE"}, {20638, 0, "TRUE"}, {20629, 0, "2100"}, {3973, 0, "3000"}, {6321, 0, "1000"},
                {6284, 0, "500"}, {6293, 0, "300"}}}),
         {{6301, 0, "600"}, {6572, 0, "家内労働特例差額"}, {6574, 0, "600"}, {6580, 0, "600"}, {6582, 0, "1200"},
          {6576, 0, "TRUE"}, {3953, 0, "1500"}, {4224, 0, "家内労働特例差額"}, {4226, 0, "1500"}, {4234, 0, "3000"}}},
        {__LINE__, "the copy's switch clears the copy's list only",
         {{6519, 0, "100"}, {4171, 0, "200"}, {6601, 0, "土地"}, {6602, 0, "5"}, {6583, 0, "50"}},
         {{6552, 0, "105"}, {4204, 0, "200"}},
         {{{{6507, 0, "TRUE"}},
           {{6519, 0, RV_NULL}, {6601, 0, RV_NULL}, {6602, 0, RV_NULL}, {6552, 0, RV_NULL}, {4171, 0, "200"},
            {4204, 0, "200"}, {6583, 0, "50"}, {6600, 0, "50"}}}}},
        {__LINE__, "the copy's cost section",
         {{6583, 0, "500"}, {6584, 0, "300"}, {6586, 0, "100"}, {6614, 0, "10"}, {6599, 0, "300"}},
         {{6585, 0, "800"}, {6587, 0, "700"}, {6595, 0, "10"}, {6600, 0, "410"}, {4252, 0, RV_NULL}}},
        {__LINE__, "the copy's print options", {{20, 0, "77"}, {447, 0, "FALSE"}},
         {{6510, 0, RV_NULL}, {6617, 0, "77"}, {4162, 0, "77"}}},
    });
    // clang-format on
}

}  // namespace
