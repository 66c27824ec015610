// The resident-tax figures that the tax calculation sheet takes over, as
// scenarios worked out by hand: the prefectural and municipal shares on
// land-and-building gains by designated city (item 36), the exemption tests
// by status and by income threshold, the municipal and prefectural amounts
// with the evening of the pair, and the stock-transfer categories. The tax
// calculation sheet and the return's total income (7625) stand in as inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// Sections D and E of the income-by-kind sheet are built; these scenarios
// give their figures, which stand in as plain inputs.
void StandInSectionsDAndE(std::vector<RvStandIn>& standIns)
{
    for (int id = 8128; id <= 8349; ++id)
        standIns.push_back(id);
}

// The loss return's page 4 (1) is built; the scenarios give its amounts,
// which stand in as plain inputs.
void StandInLossPage(std::vector<RvStandIn>& standIns)
{
    for (int id : {9935})
        standIns.push_back(id);
}

class ResidentShares : public CRvKitTest {
protected:
    // The scenarios give the total income and the flag of the return calculation's other part by hand (7625, 7805), and the tax calculation
    // sheet's amounts, levies and rates: they stand in as plain inputs, as they did before those items were calculated.
    ResidentShares()
    {
        m_StandInFirst = {7625,  7805,  14671, 14674, 14676, 14687, 14688, 14701, 14703, 14705, 14706, 14708,
                          14709, 14710, 14711, 14725, 14726, 14747, 14748, 14769, 14792, 14793, 14799, 14800};
        StandInSectionsDAndE(m_StandInFirst);
        StandInLossPage(m_StandInFirst);
    }
};

constexpr const char* N = RV_NULL;

TEST_F(ResidentShares, LandAndBuildingShares)
{
    const std::vector<RvCell> designated = {{36, 0, "TRUE"}};
    Run({"SICM"},
        {
            {__LINE__, "short-term \"一般分\" 1,000,000: 3.6 % and 5.4 %, in a designated city 1.8 % and 7.2 %",
             {{14701, 0, "1000000"}},
             {{7726, 0, "36000"}, {7729, 0, "54000"}, {7725, 0, "36000"}, {7728, 0, "54000"}},
             {{designated, {{7726, 0, "18000"}, {7729, 0, "72000"}, {7725, 0, "18000"}, {7728, 0, "72000"}}},
              {{{36, 0, N}}, {{7726, 0, "36000"}, {7729, 0, "54000"}}}}},
            {__LINE__, "short-term \"軽減分\": each share cut to whole yen",
             {{14703, 0, "1000575"}}, {{7727, 0, "20011"}, {7730, 0, "30017"}},
             {{designated, {{7727, 0, "10005"}, {7730, 0, "40023"}}}}},
            {__LINE__, "a negative short-term amount gives 0", {{14701, 0, "-100000"}},
             {{7726, 0, "0"}, {7729, 0, "0"}, {7725, 0, "0"}}},
            {__LINE__, "long-term \"一般分\": 2 % and 3 %, cut to whole yen by the base",
             {{14706, 0, "1234567"}}, {{7732, 0, "24691"}, {7736, 0, "37037"}},
             {{designated, {{7732, 0, "12345"}, {7736, 0, "49382"}}}}},
            {__LINE__, "long-term \"特定分\" 30,000,000 above its threshold",
             {{14708, 0, "30000000"}},
             {{7733, 0, "520000"}, {7737, 0, "780000"}, {7731, 0, "520000"}, {7735, 0, "780000"}},
             {{designated, {{7733, 0, "260000"}, {7737, 0, "1040000"}}}}},
            {__LINE__, "long-term \"軽課分\" 60,000,000 in a designated city: the lower bracket",
             Join({designated, {{14710, 0, "60000000"}}}), {{7734, 0, "480000"}, {7738, 0, "1920000"}},
             {{{{14710, 0, "60000100"}}, {{7734, 0, "480001"}, {7738, 0, "1920004"}}}}},
            {__LINE__, "no taxable amount: null shares and totals, whatever the flag",
             designated,
             {{7725, 0, N}, {7726, 0, N}, {7727, 0, N}, {7728, 0, N}, {7731, 0, N}, {7732, 0, N}, {7733, 0, N},
              {7734, 0, N}, {7735, 0, N}, {7736, 0, N}, {7737, 0, N}, {7738, 0, N}}},
        });
}

TEST_F(ResidentShares, ExemptionByStatus)
{
    // The resident-tax total income 7758 is the total income 7625 here (no
    // dialog amounts, no pages 3 and 4).
    Run({"SICM"},
        {
            {__LINE__, "a disabled taxpayer within 1,350,000",
             {{68, 0, "1"}, {7625, 0, "1350000"}},
             {{7758, 0, "1350000"}, {7740, 0, "TRUE"}, {7742, 0, "TRUE"}, {7739, 0, "TRUE"}},
             {{{{7625, 0, "1350001"}}, {{7740, 0, "FALSE"}, {7742, 0, "FALSE"}, {7739, 0, "FALSE"}}},
              {{{68, 0, "2"}, {7625, 0, "-1"}}, {{7740, 0, "TRUE"}}}}},
            // An income of 0 owes no per-capita levy, below its threshold.
            {__LINE__, "no status: not exempt even with an income of 0",
             {{68, 0, "0"}, {7625, 0, "0"}}, {{7740, 0, "FALSE"}, {7742, 0, "TRUE"}}},
            {__LINE__, "a status but no resident-tax total income: not exempt",
             {{68, 0, "1"}}, {{7758, 0, N}, {7740, 0, "FALSE"}}},
            {__LINE__, "a widow deduction present, 0 included",
             {{14687, 0, "0"}, {7625, 0, "500000"}}, {{7740, 0, "TRUE"}},
             {{{{14687, 0, N}}, {{7740, 0, "FALSE"}}}, {{{14688, 0, "350000"}}, {{7740, 0, "TRUE"}}}}},
            {__LINE__, "under 18 in resident-tax years; a birth on 1 or 2 January counts one year more",
             {{10, 0, "20241231"}, {61, 0, "20070103"}, {7625, 0, "1000000"}}, {{7740, 0, "TRUE"}},
             {{{{61, 0, "20070102"}}, {{7740, 0, "FALSE"}}},
              {{{61, 0, "20060103"}}, {{7740, 0, "FALSE"}}},
              {{{61, 0, N}}, {{7740, 0, "FALSE"}}}}},
        });
}

TEST_F(ResidentShares, ExemptionByIncomeThreshold)
{
    // The resident-tax total income amount 7761 is the sheet's first income
    // group 14671 here.
    Run({"SICM"},
        {
            {__LINE__, "a single person: 450,000",
             {{14671, 0, "450000"}}, {{7761, 0, "450000"}, {7741, 0, "TRUE"}, {7739, 0, "TRUE"}, {7740, 0, "FALSE"}},
             {{{{14671, 0, "450001"}}, {{7741, 0, "FALSE"}, {7739, 0, "FALSE"}}},
              {{{14671, 0, "-1"}}, {{7741, 0, "TRUE"}}},
              {{{14671, 0, N}}, {{7761, 0, N}, {7741, 0, "FALSE"}}}}},
            {__LINE__, "a counted spouse and two dependants: 4 x 350,000 + 320,000 + 100,000",
             {{7805, 0, "TRUE"}, {98, 0, "0"}, {261, 0, "長男"}, {286, 0, "0"}, {261, 1, "次男"}, {286, 1, "0"},
              {14671, 0, "1820000"}},
             {{7741, 0, "TRUE"}},
             {{{{14671, 0, "1820001"}}, {{7741, 0, "FALSE"}}}}},
            {__LINE__, "a spouse whose relation is \"専従者\" is not counted",
             {{7805, 0, "TRUE"}, {98, 0, "1"}, {14671, 0, "1000000"}}, {{7741, 0, "FALSE"}},
             {{{{98, 0, "0"}}, {{7741, 0, "TRUE"}}},
              {{{7805, 0, "FALSE"}}, {{7741, 0, "FALSE"}}}}},
            {__LINE__, "a dependant without a name, or excluded, is not counted",
             {{286, 0, "0"}, {261, 1, "長女"}, {286, 1, "2"}, {14671, 0, "450001"}}, {{7741, 0, "FALSE"}},
             {{{{286, 1, "0"}}, {{7741, 0, "TRUE"}}},
              {{{14671, 0, "1120001"}}, {{7741, 0, "FALSE"}}}}},
        });
}

// No per-capita levy, and so no forest environment levy, below the
// per-capita threshold (Local Tax Act art. 295(3), its order art. 47-3, a
// first-class municipality): 350,000 for each member of the household, the
// taxpayer included, and 100,000, with 210,000 more for a spouse or
// dependant; the resident-tax total income 7758 is the total income 7625
// here.
TEST_F(ResidentShares, NoPerCapitaLevyBelowTheThreshold)
{
    Run({"SICM"},
        {
            {__LINE__, "a single person at 450,000: 350,000 + 100,000",
             {{7625, 0, "450000"}}, {{7758, 0, "450000"}, {7740, 0, "FALSE"}, {7742, 0, "TRUE"}},
             {{{{7625, 0, "450001"}}, {{7742, 0, "FALSE"}}}}},
            {__LINE__, "a couple at 1,010,000: 2 x 350,000 + 100,000 + 210,000",
             {{7805, 0, "TRUE"}, {98, 0, "0"}, {7625, 0, "1010000"}}, {{7742, 0, "TRUE"}},
             {{{{7625, 0, "1010001"}}, {{7742, 0, "FALSE"}}},
              {{{7625, 0, "1010000"}, {7805, 0, "FALSE"}}, {{7742, 0, "FALSE"}}}}},
            {__LINE__, "one dependant at 1,000,000",
             {{261, 0, "長男"}, {286, 0, "0"}, {7625, 0, "1000000"}}, {{7742, 0, "TRUE"}},
             {{{{7625, 0, "1010001"}}, {{7742, 0, "FALSE"}}},
              {{{7625, 0, "1000000"}, {286, 0, "2"}}, {{7742, 0, "FALSE"}}}}},
            {__LINE__, "no income and no status: the per-capita levy is not found waived", {},
             {{7758, 0, N}, {7742, 0, "FALSE"}}},
        });
}

TEST_F(ResidentShares, MunicipalAndPrefecturalAmounts)
{
    const std::vector<RvCell> sheet = {{14725, 0, "1000000"}, {14799, 0, "6"},     {14800, 0, "4"},
                                       {14726, 0, "3456"},    {14748, 0, "1550"},  {14792, 0, "1000"},
                                       {14793, 0, "1000"},    {14747, 0, "100000"}, {14769, 0, "100000"}};
    Run({"SICM"},
        {
            {__LINE__, "the rates on the taxable total income, the fixed amounts and the levy, cut to hundreds",
             sheet,
             {{7747, 0, "60000"}, {7748, 0, "40000"}, {7745, 0, "64400"}, {7746, 0, "41500"}, {7743, 0, "64400"},
              {7744, 0, "41500"}},
             {{{{14747, 0, "50000"}, {14769, 0, "30000"}}, {{7745, 0, "51000"}, {7746, 0, "30000"}}},
              {{{14747, 0, "63400"}, {14769, 0, "41500"}}, {{7745, 0, "64400"}, {7746, 0, "41500"}}},
              {{{14793, 0, "0"}}, {{7745, 0, "0"}, {7746, 0, "0"}, {7743, 0, "0"}, {7744, 0, "0"}}},
              {{{14793, 0, N}}, {{7745, 0, "0"}, {7746, 0, "0"}}}}},
            {__LINE__, "no taxable total income: the amounts are null, the rate items 0",
             Join({sheet, {{14725, 0, N}}}),
             {{7747, 0, "0"}, {7748, 0, "0"}, {7745, 0, N}, {7746, 0, N}, {7743, 0, N}, {7744, 0, N}},
             {{{{14799, 0, N}, {14800, 0, N}}, {{7747, 0, N}, {7748, 0, N}}}}},
            {__LINE__, "a sum not above 0 is not rounded",
             {{14725, 0, "10000"}, {14799, 0, "-1.015"}, {14726, 0, "-50"}, {14793, 0, "1"}},
             {{7747, 0, "-101"}, {7745, 0, "-151"}}},
        });
}

// The pair evened out, with the municipal and prefectural amounts as inputs.
class ResidentPair : public CRvKitTest {
protected:
    ResidentPair()
    {
        m_StandInFirst = {7745, 7746};
        StandInSectionsDAndE(m_StandInFirst);
        StandInLossPage(m_StandInFirst);
    }
    void Runs(const std::vector<RvScenario>& scenarios) { Run({"SICM"}, scenarios); }
};

std::vector<RvCell> Pair(const char* c, const char* d)
{
    return {{7745, 0, c}, {7746, 0, d}};
}

std::vector<RvCell> Evened(const char* municipal, const char* prefectural)
{
    return {{7743, 0, municipal}, {7744, 0, prefectural}};
}

TEST_F(ResidentPair, ANegativeSumIsEvenedOut)
{
    Runs({
        {__LINE__, "the prefectural side below: it becomes minus the municipal side", Pair("5000", "-8000"),
         Evened("5000", "-5000")},
        {__LINE__, "the municipal side below: it becomes minus the prefectural side", Pair("-8000", "5000"),
         Evened("-5000", "5000")},
        {__LINE__, "both negative: both 0", Pair("-8000", "-1"), Evened("0", "0")},
        {__LINE__, "a sum not below 0: as they are", Pair("5000", "-2000"), Evened("5000", "-2000")},
        {__LINE__, "a sum of 0: as they are", Pair("-3000", "3000"), Evened("-3000", "3000")},
        {__LINE__, "one side null: both as they are", Pair(N, "-8000"), Evened(N, "-8000"),
         {{Pair("-8000", N), Evened("-8000", N)}}},
    });
}

TEST_F(ResidentShares, StockTransferCategories)
{
    const std::vector<RvCell> formB = {{5, 0, "1"}};
    // The sheet's carry after the long-term "特定分" and its long-term
    // "軽課分", the last land-and-building category before the shares.
    const std::vector<RvCell> left = {{14709, 0, "300000"}, {14676, 0, "100000"}};
    Run({"SICM"},
        {
            {__LINE__, "form B: the incomes by kind less the deductions left, cut to thousands",
             Join({formB, left, {{8270, 0, "250500"}, {8337, 0, "1234567"}}}),
             {{7755, 0, "250500"}, {7753, 0, "200000"}, {7751, 0, "50000"}, {7754, 0, N}, {7756, 0, "1234567"},
              {7752, 0, "1234000"}}},
            {__LINE__, "an income below the deductions left: 0, the rest goes on",
             Join({formB, left, {{8270, 0, "150000"}, {8337, 0, "80000"}}}),
             {{7751, 0, "0"}, {7754, 0, "50000"}, {7752, 0, "30000"}},
             {{{{8270, 0, "-50000"}}, {{7751, 0, "0"}, {7754, 0, "200000"}, {7752, 0, "0"}}}}},
            {__LINE__, "the category before not positive takes nothing; at or above what is left, nothing is left",
             Join({formB, {{14709, 0, "300000"}, {14676, 0, "0"}}}), {{7753, 0, "300000"}},
             {{{{14676, 0, "-5"}}, {{7753, 0, "300000"}}},
              {{{14676, 0, "300000"}}, {{7753, 0, N}}},
              {{{14676, 0, N}, {14709, 0, N}}, {{7753, 0, N}}}}},
            {__LINE__, "form A: no stock categories, the deductions pass on unchanged",
             Join({{{5, 0, "0"}}, left, {{8270, 0, "250500"}, {8337, 0, "1234567"}}}),
             {{7755, 0, N}, {7756, 0, N}, {7751, 0, N}, {7752, 0, N}, {7753, 0, "200000"}, {7754, 0, "200000"}}},
            {__LINE__, "form B with page 4: the income left after the carried-forward loss",
             Join({formB, Selected({"60"}), {{9935, 0, "700000"}, {10181, 0, "300000"}, {8270, 0, "9"}}}),
             {{7680, 0, "400000"}, {7755, 0, "400000"}},
             {{{{9935, 0, N}}, {{7755, 0, N}}}}},
            {__LINE__, "3 % and 2 % of the sheet's stock-transfer total, cut to whole yen",
             {{14711, 0, "1234567"}}, {{7749, 0, "37037"}, {7750, 0, "24691"}},
             {{{{14711, 0, N}}, {{7749, 0, N}, {7750, 0, N}}}}},
        });
}

}  // namespace
