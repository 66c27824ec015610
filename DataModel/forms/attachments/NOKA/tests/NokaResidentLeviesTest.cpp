// The resident tax of the tax calculation sheet, third and fourth sections,
// as scenarios worked out by hand from the sheet's rules: the taxable total,
// the special-collection base by the collection choice, the municipal
// per-capita levy by the add-on mode, the rates and the levies by income
// kind of both columns with the designated-city rates and the exemption
// flag, and the two sums.
//
// The sheet's own taxable amounts and deductions stand in as plain inputs,
// and so do the return calculation's levies and exemption flag (7725, 7728,
// 7731, 7735, 7739), so that each rule is seen alone. Item 36 is the
// designated-city flag.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstring>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;  // the mode of an input-or-calculated item switched to input

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};
const std::vector<RvCell> kCity = {{36, 0, "TRUE"}};
const std::vector<RvCell> kNoCity = {{36, 0, "FALSE"}};
const std::vector<RvCell> kExempt = {{7739, 0, "TRUE"}};

class NokaResidentLevies : public CRvKitTest {
protected:
    NokaResidentLevies()
    {
        // With the items of return form A's page 1 that the sheet reads (its
        // family makes them calculated).
        m_StandInFirst = {14697, 14698, 14699, 14704, 14711, 14716, 14718, 14720, 14722, 7725, 7728,
                          7731,  7735,  7739,  8458,  8464,  8465,  8466,  8467};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9011})
            m_StandInFirst.push_back(id);
    }
};

TEST_F(NokaResidentLevies, TaxableTotal)
{
    Run({"NOKA"},
        {
            {__LINE__, "the eight taxable amounts",
             {{14698, 0, "1"}, {14699, 0, "2"}, {14704, 0, "4"}, {14711, 0, "8"}, {14716, 0, "16"},
              {14718, 0, "32"}, {14720, 0, "64"}, {14722, 0, "128"}},
             {{14724, 0, "255"}}},
            {__LINE__, "none: null", {}, {{14724, 0, N}}},
        });
}

TEST_F(NokaResidentLevies, SpecialCollectionBase)
{
    const std::vector<RvCell> amounts = {
        {8458, 0, "4000000"}, {9011, 0, "5000000"}, {3310, 0, "2000000"}, {14697, 0, "1234567"}};
    Run({"NOKA"},
        {
            {__LINE__, "special collection on form B: page 1's 9011",
             Join({kFormB, amounts, {{3309, 0, "0"}}}), {{14725, 0, "3765000"}},
             {{kFormA, {{14725, 0, "2765000"}}},
              {{{3309, 0, "1"}}, {{14725, 0, N}}},
              {{{3309, 0, "2"}}, {{14725, 0, "765000"}}},
              {{{3310, 0, N}}, {{14725, 0, N}}}}},
            {__LINE__, "no choice: the dialog's amount", Join({kFormB, amounts, {{3309, 0, N}}}),
             {{14725, 0, "765000"}}},
            {__LINE__, "deductions above the income: 0",
             Join({kFormB, {{3309, 0, "2"}, {3310, 0, "1000000"}, {14697, 0, "1234567"}}}), {{14725, 0, "0"}}},
        });
}

TEST_F(NokaResidentLevies, RatesAndDesignatedCity)
{
    Run({"NOKA"},
        {
            {__LINE__, "not a designated city", kNoCity,
             {{14799, 0, "6"}, {14800, 0, "4"}, {14667, 0, "非該当"}},
             {{kCity, {{14799, 0, "8"}, {14800, 0, "2"}, {14667, 0, "該当"}}}}},
        });
    EXPECT_STREQ(CIDObject::zGetStringValue(14667, 0).GetString(), "\x8a\x59\x93\x96");
}

TEST_F(NokaResidentLevies, LeviesOnTheTaxableTotalIncome)
{
    Run({"NOKA"},
        {
            {__LINE__, "2,456,000 at 6 % and 4 %", Join({kNoCity, {{14698, 0, "2456000"}}}),
             {{14727, 0, "147360"}, {14749, 0, "98240"}},
             {{kCity, {{14727, 0, "196480"}, {14749, 0, "49120"}}}}},
            {__LINE__, "a typed rate, cut to whole yen",
             Join({kNoCity, {{14698, 0, "1001"}, {14799, 0, "6.5", kInput}}}), {{14727, 0, "65"}}},
            {__LINE__, "an empty prefectural rate gives 0",
             Join({kNoCity, {{14698, 0, "3000000"}}}), {{14749, 0, "120000"}},
             {{{{14800, 0, N, kInput}}, {{14749, 0, "0"}}}}},
            {__LINE__, "no base: null", kNoCity, {{14727, 0, N}, {14749, 0, N}},
             {{kExempt, {{14727, 0, N}, {14749, 0, N}}}}},
            {__LINE__, "exempt: 0 while the base holds a value",
             Join({kNoCity, kExempt, {{14698, 0, "2456000"}}}), {{14727, 0, "0"}, {14749, 0, "0"}}},
        });
}

TEST_F(NokaResidentLevies, LeviesByRate)
{
    Run({"NOKA"},
        {
            {__LINE__, "shares outside a designated city", Join({kNoCity, {{14711, 0, "1000000"}}}),
             {{14730, 0, "30000"}, {14752, 0, "20000"}},
             {{kCity, {{14730, 0, "40000"}, {14752, 0, "10000"}}}}},
            {__LINE__, "forestry outside a designated city, cut to whole yen",
             Join({kNoCity, {{14720, 0, "2345678"}}}), {{14733, 0, "140740"}, {14755, 0, "93827"}},
             {{kCity, {{14733, 0, "187654"}, {14755, 0, "46913"}}}}},
            {__LINE__, "futures in a designated city", Join({kCity, {{14718, 0, "333333"}}}),
             {{14732, 0, "13333"}, {14754, 0, "3333"}},
             {{kNoCity, {{14732, 0, "9999"}, {14754, 0, "6666"}}}}},
            {__LINE__, "dividends and retirement",
             Join({kNoCity, {{14716, 0, "1034000"}, {14722, 0, "500000"}}}),
             {{14731, 0, "31020"}, {14753, 0, "20680"}, {14734, 0, "30000"}, {14756, 0, "20000"}},
             {{kCity, {{14731, 0, "41360"}, {14753, 0, "10340"}, {14734, 0, "40000"}, {14756, 0, "10000"}}}}},
            {__LINE__, "exempt: 0 with a base, null without",
             Join({kNoCity, kExempt, {{14711, 0, "1000000"}, {14720, 0, "0"}}}),
             {{14730, 0, "0"}, {14752, 0, "0"}, {14733, 0, "0"}, {14755, 0, "0"}, {14731, 0, N}, {14753, 0, N},
              {14732, 0, N}, {14754, 0, N}, {14734, 0, N}, {14756, 0, N}},
             {{{{14711, 0, N}}, {{14730, 0, N}, {14752, 0, N}}}}},
        });
}

TEST_F(NokaResidentLevies, LeviesOfTheReturnCalculation)
{
    const std::vector<RvCell> levies = {{7728, 0, "1000"}, {7735, 0, "2000"}, {7725, 0, "3000"}, {7731, 0, "4000"}};
    Run({"NOKA"},
        {
            {__LINE__, "copies of the return calculation", levies,
             {{14728, 0, "1000"}, {14729, 0, "2000"}, {14750, 0, "3000"}, {14751, 0, "4000"}},
             {{kExempt, {{14728, 0, "1000"}, {14729, 0, "2000"}, {14750, 0, "3000"}, {14751, 0, "4000"}}},
              {{{14699, 0, "500000"}}, {{14728, 0, "0"}, {14729, 0, "2000"}, {14750, 0, "0"}, {14751, 0, "4000"}}},
              {{{14704, 0, "0"}}, {{14729, 0, "0"}, {14751, 0, "0"}}}}},
        });
}

TEST_F(NokaResidentLevies, Sums)
{
    Run({"NOKA"},
        {
            {__LINE__, "all eight null: null", kNoCity, {{14735, 0, N}, {14757, 0, N}},
             {{kExempt, {{14735, 0, N}, {14757, 0, N}}},
              {{{14722, 0, "5"}}, {{14734, 0, "0"}, {14756, 0, "0"}, {14735, 0, "0"}, {14757, 0, "0"}}}}},
            {__LINE__, "the eight levies of each column",
             Join({kNoCity, {{14698, 0, "1000000"}, {7728, 0, "1"}, {7735, 0, "2"}, {14711, 0, "100000"},
                             {14716, 0, "10000"}, {14718, 0, "1000"}, {14720, 0, "100"}, {14722, 0, "10"},
                             {7725, 0, "3"}, {7731, 0, "4"}}}),
             // 60,000 + 1 + 2 + 3,000 + 300 + 30 + 6 + 0 (0.6 cut); 40,000 + 3 + 4 + 2,000 + 200 + 20 + 4 + 0.
             {{14735, 0, "63339"}, {14757, 0, "42231"}}},
        });
}

// The per-capita levy starts at 3,000 in every add-on mode and without one.
// The user may type another amount.
TEST_F(NokaResidentLevies, PerCapitaLevyByAddOnMode)
{
    struct Case {
        int line;
        const char* settings;
        const char* levy;
    };
    const Case cases[] = {
        {__LINE__, nullptr, "3000"},
        {__LINE__, "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n", "3000"},
        {__LINE__, "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n", "3000"},
        {__LINE__, "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n", "3000"},
    };
    for (const Case& c : cases) {
        helpertest::SettingsFolder folder;
        if (c.settings)
            folder.Machine(c.settings);
        Run({"NOKA"}, {{c.line, "the initial levy", {}, {{14726, 0, c.levy}},
                        {{{{14726, 0, "5000"}}, {{14726, 0, "5000"}}}}}});
    }
}

}  // namespace
