// The first half of the loss return's separately taxed categories, as
// scenarios worked out by hand: the page-4 carry-forward figures (from the
// annex while kind 65 is selected), the remaining-income flag, the category
// amounts, special deductions and the deduction base, the loss pool spread
// over the five land-and-building categories and the stock loss over the two
// stock-transfer categories. The pages 4, the income by kind and the income
// detail stand in as inputs.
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
    for (int id : {9935, 9937, 9943, 9945, 9999})
        standIns.push_back(id);
}

class LossReturnCategories : public CRvKitTest {
protected:
    LossReturnCategories()
    {
        StandInSectionsDAndE(m_StandInFirst);
        StandInLossPage(m_StandInFirst);
        // Page 4 (2)'s deducted parts, futures amount and total income are
        // calculated there; the scenarios give them by hand.
        for (int id : {10114, 10116, 10118, 10120, 10122, 10124, 10126, 10134, 10137, 10140, 10143, 10146,
                       10149, 10152, 10161, 10164, 10167, 10170, 10173, 10176, 10179, 10183, 10184})
            m_StandInFirst.push_back(id);
        // So are the deducted parts, futures amount and income after carried
        // losses of the disaster-loss annexes (2) and (3) that they give.
        for (int id : {10396, 10443, 10464, 10536, 10540, 10541})
            m_StandInFirst.push_back(id);
        // The deductions total of the return's first page (form B) is
        // calculated there; the scenarios give it by hand.
        m_StandInFirst.push_back(9063);
    }
};

constexpr const char* N = RV_NULL;

TEST_F(LossReturnCategories, CarryForwardFiguresFromPage4OrTheAnnex)
{
    // 7717 to 7720 copy 10181 to 10184, or 10538 to 10541 with the annex.
    const std::vector<RvCell> both = {{10181, 0, "100"}, {10182, 0, "200"}, {10183, 0, "300"}, {10184, 0, "400"},
                                      {10538, 0, "-5"},  {10539, 0, N},     {10540, 0, "700"}, {10541, 0, "800"}};
    const std::vector<RvCell> fromPage4 = {{7717, 0, "100"}, {7718, 0, "200"}, {7719, 0, "300"}, {7720, 0, "400"}};
    const std::vector<RvCell> fromAnnex = {{7717, 0, "-5"}, {7718, 0, N}, {7719, 0, "700"}, {7720, 0, "800"}};
    Run({"SICM"},
        {
            {__LINE__, "no form selected: page 4 (二)", both, fromPage4},
            {__LINE__, "page 4 alone", Join({Selected({"60"}), both}), fromPage4},
            {__LINE__, "the annex selected: its figures, a null copied as null", Join({Selected({"60", "65"}), both}),
             fromAnnex,
             {{{{371, 1, "FALSE"}}, fromPage4}}},
            {__LINE__, "the annex in the list but not selected", Join({Selected({"60", "65"}), {{371, 1, "FALSE"}}, both}),
             fromPage4},
        });
}

TEST_F(LossReturnCategories, CarriedForwardLossRows)
{
    Run({"SICM"},
        {
            {__LINE__, "every row null: null", {}, {{7716, 0, N}, {7642, 0, N}}},
            {__LINE__, "one row 0: 0", {{10152, 0, "0"}}, {{7716, 0, "0"}}},
            {__LINE__, "first and last rows of page 4 (二), a negative row lowers the total",
             {{10114, 0, "1000000"}, {10179, 0, "-200000"}, {10396, 0, "5"}}, {{7716, 0, "800000"}, {7642, 0, "800000"}}},
            {__LINE__, "the annex: its rows of (二) and (三) only",
             Join({Selected({"65"}),
                   {{10114, 0, "1000000"}, {10396, 0, "300000"}, {10443, 0, "20000"}, {10464, 0, "4000"}, {10536, 0, "500"}}}),
             {{7716, 0, "324500"}},
             {{{{10464, 0, N}, {10536, 0, N}, {10396, 0, N}, {10443, 0, N}}, {{7716, 0, N}}}}},
        });
}

TEST_F(LossReturnCategories, RemainingIncomeFlag)
{
    Run({"SICM"},
        {
            {__LINE__, "nothing remains: FALSE, never null", {}, {{7715, 0, "FALSE"}}},
            {__LINE__, "general-stock income 0.5 is not at least 1",
             {{9935, 0, "0.5"}}, {{7680, 0, "0.5"}, {7715, 0, "FALSE"}}},
            {__LINE__, "futures income 1 remains", {{9945, 0, "1"}}, {{7683, 0, "1"}, {7715, 0, "TRUE"}},
             {{{{10183, 0, "1"}}, {{7683, 0, "0"}, {7715, 0, "FALSE"}}}}},
            {__LINE__, "a short-term income remains", {{8205, 0, "1000000"}},
             {{7673, 0, "1000000"}, {7675, 0, "1000000"}, {7715, 0, "TRUE"}}},
            {__LINE__, "a long-term income less its special deduction below 1",
             {{8240, 0, "300000"}, {8239, 0, "300000"}}, {{7677, 0, "0"}, {7679, 0, "0"}, {7715, 0, "FALSE"}}},
            // Page 4 (1)'s ordinary incomes, no carried-forward loss: the
            // deduction leaves them whole.
            {__LINE__, "aggregate income 1 left after the carried-forward losses", {{9999, 0, "1"}},
             {{3482, 0, "1"}, {7715, 0, "TRUE"}}, {{{{9999, 0, "0.5"}}, {{3482, 0, "0.5"}, {7715, 0, "FALSE"}}}}},
        });
}

TEST_F(LossReturnCategories, DeductionBaseAndCategoryAmounts)
{
    Run({"SICM"},
        {
            {__LINE__, "all null: null totals and base",
             {},
             {{7664, 0, N}, {7665, 0, N}, {7666, 0, N}, {7667, 0, N}, {7633, 0, N}, {7637, 0, N}, {7656, 0, N}}},
            {__LINE__, "total income 20,000,000 less special deductions 300,000 less deductions 2,000,000",
             {{10184, 0, "20000000"}, {9063, 0, "2000000"}, {8202, 0, "100000"}, {8239, 0, "200000"}},
             {{7664, 0, "2000000"}, {7665, 0, "20000000"}, {7657, 0, "100000"}, {7659, 0, "100000"},
              {7661, 0, "200000"}, {7663, 0, "200000"}, {7666, 0, "300000"}, {7656, 0, "300000"},
              {7667, 0, "17700000"}}},
            {__LINE__, "deductions above the total income: the base is 0",
             {{10184, 0, "1000000"}, {8224, 0, "800000"}, {9063, 0, "500000"}}, {{7667, 0, "0"}}},
            {__LINE__, "no total income and no income deductions: the base is 0",
             {{8213, 0, "500000"}, {8254, 0, "1"}}, {{7666, 0, "500001"}, {7656, 0, "500001"}, {7667, 0, "0"}}},
            {__LINE__, "one category amount 0: its group total is 0, the other null",
             {{8215, 0, "0"}}, {{7632, 0, "0"}, {7633, 0, "0"}, {7637, 0, N}}},
            {__LINE__, "a loss in one category: the group floored, the category keeps its sign",
             {{8205, 0, "-100000"}, {8215, 0, "50000"}, {8225, 0, "100"}, {8240, 0, "200"}, {8255, 0, "-400"}},
             {{7631, 0, "-100000"}, {7632, 0, "50000"}, {7633, 0, "0"}, {7634, 0, "100"}, {7635, 0, "200"},
              {7636, 0, "-400"}, {7637, 0, "0"}}},
        });
}

// The five category amounts EI, EK, FI, FT, FK (8205, 8215, 8225, 8240,
// 8255).
std::vector<RvCell> Categories(const char* ei, const char* ek, const char* fi, const char* ft, const char* fk)
{
    return {{8205, 0, ei}, {8215, 0, ek}, {8225, 0, fi}, {8240, 0, ft}, {8255, 0, fk}};
}

// The shares K2I, K2K, K2, K3I, K3T, K3K, K3 (7649 to 7655).
std::vector<RvCell> Shares(std::initializer_list<const char*> values)
{
    std::vector<RvCell> cells;
    int id = 7649;
    for (const char* v : values)
        cells.push_back({id++, 0, v});
    return cells;
}

// The remaining incomes PI, PK, P, QI, QT, QK, Q (7673 to 7679).
std::vector<RvCell> Remaining(std::initializer_list<const char*> values)
{
    std::vector<RvCell> cells;
    int id = 7673;
    for (const char* v : values)
        cells.push_back({id++, 0, v});
    return cells;
}

TEST_F(LossReturnCategories, LossPoolOverTheLandCategories)
{
    // The pool: loss rows 12,000,000 less page 4 (一) 1,000,000, less the stock
    // loss 800,000 not set against the statements (800,000 - (500,000 -
    // 300,000) - (100,000 - 100,000) = 600,000), less the futures loss
    // 700,000 not taken by the futures dialog, whose loss figure is entered
    // by hand (700,000 - 300,000 = 400,000): 10,000,000.
    const std::vector<RvCell> pool = {{10114, 0, "12000000"}, {9999, 0, "1000000"}, {10181, 0, "800000"},
                                      {8266, 0, "500000"},    {8267, 0, "300000"},  {8330, 0, "100000"},
                                      {8334, 0, "100000"},    {10183, 0, "700000"}, {3223, 0, "300000", IDC_IC_INPUT}};
    Run({"SICM"},
        {
            // Each category takes its income after its special deduction:
            // 1,000,000 - 100,000, 2,000,000, 3,000,000, 1,500,000 - 200,000
            // and 500,000, 7,700,000 of the pool; nothing remains.
            {__LINE__, "the pool larger than all five categories: each takes its income after its deduction",
             Join({pool, Categories("1000000", "2000000", "3000000", "1500000", "500000"),
                   {{8202, 0, "100000"}, {8239, 0, "200000"}}}),
             Join({{{7642, 0, "12000000"}, {7643, 0, "1000000"}, {7644, 0, "200000"}, {7645, 0, "0"},
                    {7646, 0, "600000"}, {7647, 0, "400000"}, {7648, 0, "10000000"}},
                   Shares({"900000", "2000000", "2900000", "3000000", "1300000", "500000", "4800000"}),
                   Remaining({"0", "0", "0", "0", "0", "0", "0"})})},
            // A category its deduction covers takes nothing; the pool goes on
            // to the next (1,000,000 less 1,000,000 takes 0, the long-term
            // general category the 1,000,000).
            {__LINE__, "a category its deduction covers takes none of the pool",
             Join({{{10114, 0, "1000000"}}, Categories("1000000", N, "1000000", N, N), {{8202, 0, "1000000"}}}),
             Join({Shares({"0", N, "0", "1000000", "0", "0", "1000000"}),
                   Remaining({"0", N, "0", "0", "0", "0", "0"})})},
            {__LINE__, "the pool equal to the first category: the tie takes the pool, the next gets 0",
             Join({{{10114, 0, "2000000"}}, Categories("2000000", "500000", N, N, N)}),
             Join({{{7648, 0, "2000000"}},
                   Shares({"2000000", "0", "2000000", "0", "0", "0", "0"}),
                   Remaining({"0", "500000", "500000", "0", "0", "0", "0"})})},
            {__LINE__, "no pool: the shares stay null, each category less its deduction remains",
             Join({Categories("3000000", "400000", N, N, N), {{8202, 0, "200000"}}}),
             Join({{{7648, 0, N}},
                   Shares({N, N, N, N, N, N, N}),
                   Remaining({"2800000", "400000", "3200000", N, N, N, N})})},
            {__LINE__, "a pool made negative is 0: categories not below 0 take 0",
             Join({{{10114, 0, "100000"}, {9999, 0, "300000"}}, Categories("1000000", N, "500000", N, N)}),
             Join({{{7643, 0, "300000"}, {7648, 0, "0"}},
                   Shares({"0", "0", "0", "0", "0", "0", "0"}),
                   Remaining({"1000000", "0", "1000000", "500000", "0", "0", "500000"})})},
            {__LINE__, "a negative first category: its share is its loss and the next step spreads more",
             Join({{{10114, 0, "500000"}}, Categories("-100000", "700000", N, N, N), {{8202, 0, "50000"}}}),
             Join({Shares({"-100000", "600000", "500000", "0", "0", "0", "0"}),
                   Remaining({"-50000", "100000", "50000", "0", "0", "0", "0"})})},
            {__LINE__, "the pool's last part passes the long-term categories in order",
             Join({{{10114, 0, "2500000"}}, Categories("500000", N, "1000000", "700000", "900000")}),
             Join({Shares({"500000", N, "500000", "1000000", "700000", "300000", "2000000"}),
                   Remaining({"0", N, "0", "0", "0", "600000", "600000"})})},
            {__LINE__, "a negative page-4 (一) total is 0 in the pool",
             {{10114, 0, "400000"}, {9999, 0, "-300000"}}, {{7643, 0, "0"}, {7648, 0, "400000"}}},
        });
}

// The stock and futures incomes G, H, I, J (9935, 9937, 9943, 9945).
std::vector<RvCell> Stocks(const char* g, const char* h, const char* i, const char* j)
{
    return {{9935, 0, g}, {9937, 0, h}, {9943, 0, i}, {9945, 0, j}};
}

TEST_F(LossReturnCategories, StockAndFuturesCategories)
{
    Run({"SICM"},
        {
            {__LINE__, "the stock loss takes the general-stock income, the rest from the listed-stock income",
             Join({{{10181, 0, "3000000"}}, Stocks("1000000", "5000000", N, N)}),
             {{7668, 0, "3000000"}, {7669, 0, "1000000"}, {7670, 0, "2000000"}, {7680, 0, "0"}, {7681, 0, "3000000"},
              {7682, 0, N}, {7683, 0, N}}},
            {__LINE__, "a stock loss beyond both incomes: 500,000 taken by no item, not by the dividends",
             Join({{{10181, 0, "3000000"}}, Stocks("1000000", "1500000", "400000", N)}),
             {{7669, 0, "1000000"}, {7670, 0, "1500000"}, {7680, 0, "0"}, {7681, 0, "0"}, {7682, 0, "400000"}}},
            {__LINE__, "no stock loss: the shares stay null and the income remains",
             Stocks("800000", "600000", N, N),
             {{7668, 0, N}, {7669, 0, N}, {7670, 0, N}, {7680, 0, "800000"}, {7681, 0, "600000"}}},
            {__LINE__, "no general-stock income: its share is null and the loss goes to the listed stock",
             Join({{{10181, 0, "400000"}}, Stocks(N, "300000", N, N)}),
             {{7638, 0, N}, {7669, 0, N}, {7670, 0, "300000"}, {7680, 0, N}, {7681, 0, "0"}}},
            {__LINE__, "the listed-stock loss beyond the dividends: a negative remainder the flag does not count",
             Join({{{10182, 0, "300000"}}, Stocks(N, N, "100000", N)}),
             {{7671, 0, "300000"}, {7682, 0, "-200000"}, {7715, 0, "FALSE"}}},
            {__LINE__, "a negative income of page 4 (一) is 0; the whole futures loss comes off",
             Join({{{10183, 0, "20000"}}, Stocks("-1", "-2", "-3", "-50000")}),
             {{7638, 0, "0"}, {7639, 0, "0"}, {7640, 0, "0"}, {7641, 0, "0"}, {7672, 0, "20000"}, {7683, 0, "-20000"}}},
            {__LINE__, "the losses from the annex while it is selected",
             Join({Selected({"65"}), {{10181, 0, "9"}, {10538, 0, "250000"}, {10539, 0, "50000"}, {10540, 0, "1000"}},
                   Stocks("200000", "100000", "80000", "3000")}),
             {{7669, 0, "200000"}, {7670, 0, "50000"}, {7681, 0, "50000"}, {7682, 0, "30000"}, {7683, 0, "2000"}}},
        });
}

}  // namespace
