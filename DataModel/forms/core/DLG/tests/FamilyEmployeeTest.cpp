// The family-employee dialogs D4920 and D4930, as scenarios worked out by
// hand. The spouse and the dependants (with their row group 333) are the
// basic information's own items. The white statements' incomes are their own
// items, fed here through what they are calculated from: the business
// statement's (5055) through its revenue, the real-estate statement's
// difference (5228) through its rent 5210 typed over, the agricultural
// statement's (5466) through its sales 5426 typed over or, for a loss, its
// taxes and dues 5438.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FamilyEmployee : public CRvKitTest {
protected:
    void Scenarios(const std::vector<RvScenario>& scenarios)
    {
        RunOn([this] { m_Factory->MakeFamilies({"DLG"}); }, scenarios);
    }
};

TEST_F(FamilyEmployee, SumsAndMonthsOfD4920)
{
    Run({"DLG"},
        {
            {__LINE__,
             "the sums by kind and overall",
             {{2440, 0, "100"}, {2441, 0, "200"}, {2446, 0, "10"}, {2458, 0, "5"}, {2459, 0, "6"}},
             {{2442, 0, "300"}, {2448, 0, "10"}, {2454, 0, RV_NULL}, {2460, 0, "11"}, {2463, 0, "321"}}},
            {__LINE__,
             "every amount its own figure",
             {{2440, 0, "1"},
              {2441, 0, "2"},
              {2446, 0, "4"},
              {2447, 0, "8"},
              {2452, 0, "16"},
              {2453, 0, "32"},
              {2458, 0, "64"},
              {2459, 0, "128"}},
             {{2442, 0, "3"}, {2448, 0, "12"}, {2454, 0, "48"}, {2460, 0, "192"}, {2463, 0, "255"}}},
            {__LINE__, "nothing entered", {}, {{2442, 0, RV_NULL}, {2463, 0, RV_NULL}, {2462, 0, RV_NULL}}},
            {__LINE__,
             "business and agriculture: the later part with a full-width space",
             {{2439, 0, "12"}, {2457, 0, "6"}},
             {{2462, 0, "営業：12月　農業：6月"}}},
            {__LINE__, "other alone, without the space", {{2445, 0, "6"}}, {{2462, 0, "その他：6月"}}},
            {__LINE__, "0 months is written", {{2451, 0, "0"}}, {{2462, 0, "不動産：0月"}}},
            {__LINE__,
             "all four kinds",
             {{2439, 0, "1"}, {2445, 0, "2"}, {2451, 0, "3"}, {2457, 0, "4"}},
             {{2462, 0, "営業：1月　その他：2月　不動産：3月　農業：4月"}}},
            {__LINE__,
             "real estate after other",
             {{2445, 0, "11"}, {2451, 0, "1"}},
             {{2462, 0, "その他：11月　不動産：1月"}}},
            {__LINE__,
             "the total typed over stays",
             {{2463, 0, "999", IDC_IC_INPUT}, {2440, 0, "100"}},
             {{2442, 0, "100"}, {2463, 0, "999"}}},
        });
}

TEST_F(FamilyEmployee, MonthsTextOfD4930)
{
    Run({"DLG"}, {
                         {__LINE__,
                          "the same rule over the kinds of D4930",
                          {{2466, 0, "12"}, {2475, 0, "6"}},
                          {{2477, 0, "営業：12月　農業：6月"}}},
                         {__LINE__,
                          "all four kinds of D4930",
                          {{2466, 0, "1"}, {2469, 0, "2"}, {2472, 0, "3"}, {2475, 0, "4"}},
                          {{2477, 0, "営業：1月　その他：2月　不動産：3月　農業：4月"}}},
                         {__LINE__,
                          "real estate alone, without the space",
                          {{2472, 0, "9"}},
                          {{2477, 0, "不動産：9月"}}},
                         {__LINE__, "none", {}, {{2477, 0, RV_NULL}}},
                     });
}

TEST_F(FamilyEmployee, DeductionLimitsOfD4930)
{
    // A named spouse of relation kind 1 (family employee): N = 1.
    const std::vector<RvCell> spouse = {{79, 0, "花子"}, {98, 0, "1"}};
    auto with = [&spouse](std::vector<RvCell> more) {
        more.insert(more.begin(), spouse.begin(), spouse.end());
        return more;
    };
    Scenarios({
        {__LINE__,
         "I = 3,000,000, N = 1: Q = 1,500,000 above both caps",
         with({{5210, 0, "3000000", IDC_IC_INPUT}}),
         {{5228, 0, "3000000"}, {2478, 0, "860000"}, {2479, 0, "500000"}}},
        {__LINE__, "I = 0: both null", with({{5210, 0, "0", IDC_IC_INPUT}}), {{2478, 0, RV_NULL}, {2479, 0, RV_NULL}}},
        {__LINE__, "no income at all: both null", spouse, {{2478, 0, RV_NULL}, {2479, 0, RV_NULL}}},
        {__LINE__,
         "I = -600,000: Q = -300,000 is below the caps and stays negative",
         with({{5438, 0, "600000"}}),
         {{5466, 0, "-600000"}, {2478, 0, "-300000"}, {2479, 0, "-300000"}}},
        {__LINE__,
         "Q below the caps, cut to whole yen: 1,000,001 / 2",
         with({{5210, 0, "1000001", IDC_IC_INPUT}}),
         {{2478, 0, "500000"}, {2479, 0, "500000"}}},
        {__LINE__,
         "the four incomes add up: 5055 from the white business statement's revenue",
         with({{5015, 0, "3000000", IDC_IC_INPUT}, {5438, 0, "2400000"}}),
         {{5055, 0, "3000000"}, {2478, 0, "300000"}, {2479, 0, "300000"}}},
        {__LINE__,
         "spouse and two dependants all family employees: Q = I / 4",
         with({{5210, 0, "1000000", IDC_IC_INPUT}, {261, 0, "太郎"}, {286, 0, "1"}, {261, 1, "次郎"}, {286, 1, "1"}}),
         {{2478, 0, "250000"}, {2479, 0, "250000"}}},
        {__LINE__,
         "no family employee: Q = I",
         {{79, 0, "花子"}, {98, 0, "0"}, {5210, 0, "400000", IDC_IC_INPUT}},
         {{2478, 0, "400000"}, {2479, 0, "400000"}}},
        {__LINE__,
         "a spouse of kind 1 without a name does not count",
         {{98, 0, "1"}, {5210, 0, "400000", IDC_IC_INPUT}},
         {{2478, 0, "400000"}}},
        {__LINE__,
         "dependants: one without a name, one of another kind; only the third counts",
         {{5210, 0, "900000", IDC_IC_INPUT},
          {286, 0, "1"},
          {261, 1, "次郎"},
          {286, 1, "2"},
          {261, 2, "三郎"},
          {286, 2, "1"}},
         {{2478, 0, "450000"}, {2479, 0, "450000"}},
         {{{{261, 2, RV_NULL}}, {{2478, 0, "860000"}, {2479, 0, "500000"}}}}},
        {__LINE__,
         "a limit typed over stays",
         with({{2478, 0, "100", IDC_IC_INPUT}, {5210, 0, "3000000", IDC_IC_INPUT}}),
         {{2478, 0, "100"}, {2479, 0, "500000"}}},
    });
}

TEST_F(FamilyEmployee, EachIncomeOfTheWhiteStatementsCountsInTheLimits)
{
    // The four incomes stand in as plain inputs, each its own figure:
    // I = 10,000 + 20,000 + 40,000 + 80,000 = 150,000.
    const std::vector<RvCell> incomes = {{5055, 0, "10000"}, {6682, 0, "20000"}, {5228, 0, "40000"}, {5466, 0, "80000"}};
    m_StandInFirst = {5055, 6682, 5228, 5466};
    Run({"DLG"},
        {
            {__LINE__, "no family employee: Q = I", incomes, {{2478, 0, "150000"}, {2479, 0, "150000"}}},
            {__LINE__,
             "a family-employee spouse: Q = I / 2",
             Join(incomes, {{79, 0, "花子"}, {98, 0, "1"}}),
             {{2478, 0, "75000"}, {2479, 0, "75000"}}},
        });
}

TEST_F(FamilyEmployee, AllocationToTheKindsOfD4930)
{
    // I = 3,000,000 with a family-employee spouse: limits 860,000 and 500,000.
    const std::vector<RvCell> limits = {{79, 0, "花子"}, {98, 0, "1"}, {5210, 0, "3000000", IDC_IC_INPUT}};
    auto with = [&limits](std::vector<RvCell> more) {
        more.insert(more.begin(), limits.begin(), limits.end());
        return more;
    };
    Scenarios({
        {__LINE__,
         "no kind flagged: nothing allocated",
         limits,
         {{2467, 0, RV_NULL}, {2470, 0, RV_NULL}, {2473, 0, RV_NULL}, {2476, 0, RV_NULL}}},
        {__LINE__,
         "2464 = 0 (the spouse's limit) to business",
         with({{2464, 0, "0"}, {2465, 0, "TRUE"}, {2474, 0, "TRUE"}}),
         {{2467, 0, "860000"}, {2470, 0, RV_NULL}, {2473, 0, RV_NULL}, {2476, 0, RV_NULL}}},
        {__LINE__,
         "2464 = 1 (the other relative's limit), agriculture typed 200,000: business takes the rest",
         with({{2464, 0, "1"}, {2465, 0, "TRUE"}, {2474, 0, "TRUE"}, {2476, 0, "200000", IDC_IC_INPUT}}),
         {{2467, 0, "300000"}, {2470, 0, RV_NULL}, {2473, 0, RV_NULL}, {2476, 0, "200000"}}},
        {__LINE__,
         "any other value of 2464 takes the other relative's limit",
         with({{2464, 0, "3"}, {2468, 0, "TRUE"}}),
         {{2467, 0, RV_NULL}, {2470, 0, "500000"}}},
        {__LINE__,
         "other flagged first: real estate and agriculture typed over are taken off",
         with({{2468, 0, "TRUE"},
               {2471, 0, "TRUE"},
               {2473, 0, "100000", IDC_IC_INPUT},
               {2476, 0, "50000", IDC_IC_INPUT}}),
         {{2470, 0, "710000"}, {2473, 0, "100000"}, {2476, 0, "50000"}}},
        {__LINE__,
         "real estate first",
         with({{2471, 0, "TRUE"}, {2474, 0, "TRUE"}}),
         {{2467, 0, RV_NULL}, {2470, 0, RV_NULL}, {2473, 0, "860000"}, {2476, 0, RV_NULL}}},
        {__LINE__, "agriculture alone", with({{2474, 0, "TRUE"}}), {{2476, 0, "860000"}}},
        {__LINE__,
         "business first: each later amount typed over is taken off",
         with({{2465, 0, "TRUE"},
               {2470, 0, "1000", IDC_IC_INPUT},
               {2473, 0, "2000", IDC_IC_INPUT},
               {2476, 0, "4000", IDC_IC_INPUT}}),
         {{2467, 0, "853000"}}},
        {__LINE__,
         "real estate first: agriculture typed over is taken off",
         with({{2471, 0, "TRUE"}, {2476, 0, "60000", IDC_IC_INPUT}}),
         {{2473, 0, "800000"}, {2476, 0, "60000"}}},
        {__LINE__,
         "2464 emptied counts as 0: the spouse's limit",
         with({{2464, 0, RV_NULL}, {2465, 0, "TRUE"}}),
         {{2464, 0, RV_NULL}, {2467, 0, "860000"}},
         {{{{2464, 0, "1"}}, {{2467, 0, "500000"}}}}},
        {__LINE__,
         "amounts typed over the later kinds above the limit: a negative rest, not clamped",
         with({{2465, 0, "TRUE"}, {2470, 0, "900000", IDC_IC_INPUT}}),
         {{2467, 0, "-40000"}}},
        {__LINE__,
         "the business flag cleared again: other takes the limit",
         with({{2465, 0, "TRUE"}, {2468, 0, "TRUE"}}),
         {{2467, 0, "860000"}, {2470, 0, RV_NULL}},
         {{{{2465, 0, "FALSE"}}, {{2467, 0, RV_NULL}, {2470, 0, "860000"}}}}},
    });
}

TEST_F(FamilyEmployee, TheCalculatedItemsOfBothDialogs)
{
    // The sums by kind of D4920 are calculated items; its overall total and
    // months text, and every calculated item of D4930, start calculating and
    // may be typed over.
    MakeFamilies({"DLG"});
    ExpectModes({
        {__LINE__, 2442, 0, -1},          {__LINE__, 2448, 0, -1},          {__LINE__, 2454, 0, -1},
        {__LINE__, 2460, 0, -1},          {__LINE__, 2462, 0, IDC_IC_CALC}, {__LINE__, 2463, 0, IDC_IC_CALC},
        {__LINE__, 2467, 0, IDC_IC_CALC}, {__LINE__, 2470, 0, IDC_IC_CALC}, {__LINE__, 2473, 0, IDC_IC_CALC},
        {__LINE__, 2476, 0, IDC_IC_CALC}, {__LINE__, 2477, 0, IDC_IC_CALC}, {__LINE__, 2478, 0, IDC_IC_CALC},
        {__LINE__, 2479, 0, IDC_IC_CALC},
    });
    // The flags start FALSE and the relation of the employee at 0.
    for (int id : {2438, 2444, 2450, 2456, 2465, 2468, 2471, 2474})
        EXPECT_EQ(ValueText(id, 0), "FALSE") << id;
    EXPECT_EQ(ValueText(2464, 0), "0");
}

}  // namespace
