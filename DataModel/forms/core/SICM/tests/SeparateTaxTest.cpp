// The second half of the loss return's separately taxed categories, as
// scenarios worked out by hand: the deduction excess spread over the nine
// categories in its fixed order, the taxable amounts cut to whole thousands,
// the taxes by rate and bracket and their total. The category incomes come
// in through the stand-ins of the income by kind (8205 to 8255) and page 4
// (一) (9935 to 9945), the deduction base through the page-4 total income
// 10184.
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
    for (int id : {9935, 9937, 9943, 9945})
        standIns.push_back(id);
}

class LossReturnTaxes : public CRvKitTest {
protected:
    LossReturnTaxes()
    {
        StandInSectionsDAndE(m_StandInFirst);
        StandInLossPage(m_StandInFirst);
        // The total income after the carried losses of page 4 (2) is
        // calculated there; the scenarios give it by hand.
        m_StandInFirst.push_back(10184);
        // The deductions total of the return's first page (form B) is
        // calculated there; the scenarios give it by hand.
        m_StandInFirst.push_back(9063);
        // The short-term amounts of page 3, calculated there.
        m_StandInFirst.insert(m_StandInFirst.end(), {9764, 9766});
    }
};

constexpr const char* N = RV_NULL;

// The nine category incomes in the order of their codes: short-term "一般分"
// and "軽減分", long-term "一般分", "特定分" and "軽課分", general-stock and
// listed-stock transfers, listed-stock dividends, futures.
std::vector<RvCell> Incomes(std::initializer_list<const char*> values)
{
    static constexpr int kIds[] = {8205, 8215, 8225, 8240, 8255, 9935, 9937, 9943, 9945};
    std::vector<RvCell> cells;
    int i = 0;
    for (const char* v : values)
        cells.push_back({kIds[i++], 0, v});
    return cells;
}

// The shares in the order of the spreading: V2I, V2K, V3I, V3T, V3K, V4,
// V5, V6, V7.
std::vector<RvCell> Shares(std::initializer_list<const char*> values)
{
    static constexpr int kIds[] = {7685, 7686, 7688, 7689, 7690, 7691, 7692, 7693, 7694};
    std::vector<RvCell> cells;
    int i = 0;
    for (const char* v : values)
        cells.push_back({kIds[i++], 0, v});
    return cells;
}

// The taxable amounts W1I, W1K, W2I, W2T, W2K, W3, W4, W4X, W5, W6 (7695 to
// 7704).
std::vector<RvCell> Taxable(std::initializer_list<const char*> values)
{
    std::vector<RvCell> cells;
    int id = 7695;
    for (const char* v : values)
        cells.push_back({id++, 0, v});
    return cells;
}

// The taxes X1I, X1K, X1, X2I, X2T, X2K, X2, X4X, X5, X6 (7705 to 7714).
std::vector<RvCell> Taxes(std::initializer_list<const char*> values)
{
    std::vector<RvCell> cells;
    int id = 7705;
    for (const char* v : values)
        cells.push_back({id++, 0, v});
    return cells;
}

const char* const kNine[] = {"100000", "200000", "300000", "400000", "500000",
                             "600000", "700000", "800000", "900000"};

TEST_F(LossReturnTaxes, TheExcessSpreadInItsOrder)
{
    const std::vector<RvCell> nine = Incomes({kNine[0], kNine[1], kNine[2], kNine[3], kNine[4], kNine[5], kNine[6],
                                              kNine[7], kNine[8]});
    Run({"SICM"},
        {
            {__LINE__, "nothing at all: every share, taxable amount and tax null",
             {},
             Join({{{7684, 0, N}, {7687, 0, N}}, Shares({N, N, N, N, N, N, N, N, N}),
                   Taxable({N, N, N, N, N, N, N, N, N, N}), Taxes({N, N, N, N, N, N, N, N, N, N}),
                   {{7630, 0, N}, {7715, 0, "FALSE"}}})},
            {__LINE__, "no deduction base: the excess is all nine incomes, each taken whole",
             nine,
             Join({{{7684, 0, "4500000"}, {7687, 0, "300000"}},
                   Shares({"100000", "200000", "300000", "400000", "500000", "600000", "700000", "800000", "900000"}),
                   Taxable({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
                   Taxes({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}), {{7630, 0, "0"}, {7715, 0, "TRUE"}}})},
            // The statute's order (Income Tax Act art. 87(2), Special Taxation
            // Measures Act art. 31(3)): the five land-and-building categories
            // take 1,500,000, the two stock transfers 1,300,000, the
            // dividends the 700,000 left of their 800,000; 100,000 of the
            // dividends and the 900,000 of the futures are taxed at 15 %:
            // 15,000 + 135,000 = 150,000.
            {__LINE__, "an excess of 3,500,000: long-term \"特定分\" and \"軽課分\" come before the shares and futures",
             Join({nine, {{10184, 0, "1000000"}}}),
             Join({{{7667, 0, "1000000"}, {7684, 0, "3500000"}},
                   Shares({"100000", "200000", "300000", "400000", "500000", "600000", "700000", "700000", "0"}),
                   Taxable({"0", "0", "0", "0", "0", "0", "0", "0", "100000", "900000"}),
                   Taxes({"0", "0", "0", "0", "0", "0", "0", "0", "15000", "135000"}), {{7630, 0, "150000"}}})},
            {__LINE__, "income below the deduction base: every share 0, each amount cut to thousands",
             Join({Incomes({"1234567", N, N, N, N, "999", N, N, N}), {{10184, 0, "5000000"}}}),
             Join({{{7684, 0, "0"}},
                   Shares({"0", "0", "0", "0", "0", "0", "0", "0", "0"}),
                   Taxable({"1234000", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
                   Taxes({"370200", "0", "370200", "0", "0", "0", "0", "0", "0", "0"}), {{7630, 0, "370200"}}})},
            {__LINE__, "a share of 100,000 off 1,234,567 leaves 1,134,000",
             Join({Incomes({"1234567", N, N, N, N, N, N, N, N}), {{10184, 0, "1134567"}}}),
             Join({{{7684, 0, "100000"}}, Shares({"100000", "0", "0", "0", "0", "0", "0", "0", "0"}),
                   {{7695, 0, "1134000"}, {7705, 0, "340200"}}})},
            {__LINE__, "a category equal to what is left takes it; a null category passes it on",
             Join({Incomes({"300000", N, "200000", N, N, "400000", N, N, N}), {{10184, 0, "400000"}}}),
             Join({{{7684, 0, "500000"}}, Shares({"300000", N, "200000", "0", "0", "0", "0", "0", "0"}),
                   {{7697, 0, "0"}, {7700, 0, "400000"}, {7702, 0, "400000"}, {7712, 0, "60000"}}})},
        });
}

TEST_F(LossReturnTaxes, RatesAndBrackets)
{
    // A page-4 total income of 100,000,000 keeps every excess at 0, so each
    // taxable amount is its category's income cut to thousands.
    const std::vector<RvCell> base = {{10184, 0, "100000000"}};
    Run({"SICM"},
        {
            {__LINE__, "short-term 30 % and 15 %",
             Join({base, Incomes({"1234000", "1000500", N, N, N, N, N, N, N})}),
             Join({Taxable({"1234000", "1000000", "0", "0", "0", "0", "0", "0", "0", "0"}),
                   Taxes({"370200", "150000", "520200", "0", "0", "0", "0", "0", "0", "0"}),
                   {{7630, 0, "520200"}}})},
            {__LINE__, "long-term \"特定分\" at its threshold: the lower bracket",
             Join({base, Incomes({N, N, N, "20000000", N, N, N, N, N})}), {{7698, 0, "20000000"}, {7709, 0, "2000000"}},
             {{Incomes({N, N, N, "20001000", N, N, N, N, N}), {{7698, 0, "20001000"}, {7709, 0, "2000150"}}}}},
            {__LINE__, "long-term \"軽課分\" at its threshold: the lower bracket",
             Join({base, Incomes({N, N, N, N, "60000000", N, N, N, N})}), {{7699, 0, "60000000"}, {7710, 0, "6000000"}},
             {{Incomes({N, N, N, N, "60001000", N, N, N, N}), {{7699, 0, "60001000"}, {7710, 0, "6000150"}}}}},
            {__LINE__, "long-term \"一般分\" 15 %, cut to whole yen",
             Join({base, Incomes({N, N, "1001000", "3000000", N, N, N, N, N})}),
             {{7697, 0, "1001000"}, {7708, 0, "150150"}, {7709, 0, "300000"}, {7711, 0, "450150"}}},
            {__LINE__, "stock transfers cut to thousands each before their sum, dividends and futures 15 %",
             Join({base, Incomes({N, N, N, N, N, "1234567", "500999", "2000999", "10999"})}),
             Join({Taxable({"0", "0", "0", "0", "0", "1234000", "500000", "1734000", "2000000", "10000"}),
                   {{7712, 0, "260100"}, {7713, 0, "300000"}, {7714, 0, "1500"}, {7630, 0, "561600"}}})},
        });
}

TEST_F(LossReturnTaxes, TheShortTermTaxesOfPage3)
{
    Run({"SICM"},
        {
            {__LINE__, "nothing: null", {}, {{7721, 0, N}, {7722, 0, N}, {7723, 0, N}}},
            {__LINE__, "30 % and 15 % of the working amounts",
             {{9764, 0, "1234000"}, {9766, 0, "1000500"}}, {{7722, 0, "370200"}, {7723, 0, "150075"}, {7721, 0, "520275"}}},
            {__LINE__, "a negative working amount gives 0", {{9764, 0, "-100000"}},
             {{7722, 0, "0"}, {7723, 0, N}, {7721, 0, "0"}}},
        });
}

// The taxable amounts of the long-term categories and of the stock
// transfers given as inputs, for taxes on negative amounts that the chain
// itself does not reach.
class LossReturnTaxOnNegatives : public CRvKitTest {
protected:
    LossReturnTaxOnNegatives()
    {
        m_StandInFirst = {7695, 7697, 7698, 7699, 7702};
        StandInSectionsDAndE(m_StandInFirst);
        StandInLossPage(m_StandInFirst);
    }
    void Runs(const std::vector<RvScenario>& scenarios) { Run({"SICM"}, scenarios); }
};

TEST_F(LossReturnTaxOnNegatives, ATaxIsNeverNegative)
{
    Runs({
        {__LINE__, "long-term \"一般分\" of -100,000: 0, not -15,000; the total adds nothing negative",
         {{7697, 0, "-100000"}}, {{7708, 0, "0"}, {7711, 0, "0"}, {7630, 0, "0"}},
         {{{{7699, 0, "1000000"}}, {{7710, 0, "100000"}, {7711, 0, "100000"}, {7630, 0, "100000"}}}}},
        {__LINE__, "long-term \"特定分\" and \"軽課分\" below 0, in either bracket formula",
         {{7698, 0, "-20000000"}, {7699, 0, "-1"}}, {{7709, 0, "0"}, {7710, 0, "0"}, {7711, 0, "0"}}},
        {__LINE__, "short-term and stock-transfer taxes below 0 are 0 too",
         {{7695, 0, "-100000"}, {7702, 0, "-20000"}}, {{7705, 0, "0"}, {7707, 0, "0"}, {7712, 0, "0"}}},
        {__LINE__, "a null taxable amount still gives a null tax", {{7697, 0, N}}, {{7708, 0, N}, {7711, 0, N}}},
    });
}

}  // namespace
