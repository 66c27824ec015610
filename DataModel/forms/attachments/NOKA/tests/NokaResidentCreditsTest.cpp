// The resident tax of the tax calculation sheet, credits and the tax of
// each column, as scenarios worked out by hand from the sheet's rules: the
// exemption gates, the housing-loan credits behind dialog D3930, the
// foreign tax credit by the add-on mode, the levy after credits, the
// municipal share of the creditable levies (three fifths, four in a
// designated city), the per-capita levies and the column tax
// rounded down to hundreds only above 0.
//
// The return calculation's items stand in as plain inputs; each test stands
// in the sheet's own items that it gives by hand, so that each rule is seen
// alone.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;  // the mode of an input-or-calculated item switched to input

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};
const std::vector<RvCell> kExempt = {{7739, 0, "TRUE"}};

const char* const kMode1 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n";
const char* const kMode2 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n";
const char* const kMode3 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n";

class NokaResidentCredits : public CRvKitTest {
protected:
    NokaResidentCredits()
    {
        m_StandInFirst = {7739, 7743, 7744, 7810, 7811, 7814, 7815, 7817, 7818, 7819, 7820, 7761, 7813};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9066, 9073})
            m_StandInFirst.push_back(id);
    }
    void StandIn(std::initializer_list<int> ids)
    {
        for (int id : ids)
            m_StandInFirst.push_back(id);
    }
};

TEST_F(NokaResidentCredits, ExemptionGatesAndCopies)
{
    StandIn({14725});
    Run({"NOKA"},
        {
            {__LINE__, "the salary shares, 0 under the exemption while the base holds a value",
             {{7743, 0, "5000"}, {7744, 0, "3000"}, {14725, 0, "1000000"}},
             {{14736, 0, "5000"}, {14758, 0, "3000"}},
             {{kExempt, {{14736, 0, "0"}, {14758, 0, "0"}}}, {{{14725, 0, N}}, {{14736, 0, "5000"}, {14758, 0, "3000"}}}}},
            {__LINE__, "the adjustment deductions, 0 under the exemption whatever the source",
             {{7814, 0, "2500"}, {7815, 0, "1000"}}, {{14737, 0, "2500"}, {14759, 0, "1000"}},
             {{kExempt, {{14737, 0, "0"}, {14759, 0, "0"}}}, {{{7814, 0, N}}, {{14737, 0, "0"}}}}},
            {__LINE__, "no source, no exemption: null", {}, {{14736, 0, N}, {14737, 0, N}, {14759, 0, N}}},
            {__LINE__, "the dividend credits", {{7810, 0, "1234"}, {7811, 0, "567"}},
             {{14738, 0, "1234"}, {14760, 0, "567"}}},
        });
}

TEST_F(NokaResidentCredits, HousingLoanCreditsBehindTheDialog)
{
    Run({"NOKA"},
        {
            {__LINE__, "the credit does not apply by the proposal", {{7817, 0, "6000"}, {7818, 0, "4000"}},
             {{14801, 0, "0"}, {14739, 0, N}, {14761, 0, N}},
             {{{{14801, 0, "1", kInput}}, {{14739, 0, "6000"}, {14761, 0, "4000"}}},
              {{{14801, 0, "0"}}, {{14739, 0, N}, {14761, 0, N}}}}},
            {__LINE__, "the proposal applies, 0 typed over it",
             Join({kFormB, Selected({"200"}), {{9073, 0, "200000"}, {9066, 0, "150000"}, {10867, 0, "20200301"},
                                               {11038, 0, "2"}, {7817, 0, "6000"}, {7818, 0, "4000"}}}),
             {{14801, 0, "1"}, {14739, 0, "6000"}, {14761, 0, "4000"}},
             {{{{14801, 0, "0", kInput}}, {{14739, 0, N}, {14761, 0, N}, {14802, 0, "1"}}}}},
        });
}

TEST_F(NokaResidentCredits, ForeignTaxCreditByAddOnMode)
{
    StandIn({14735, 14737, 14738, 14739, 14740, 14757, 14759, 14760, 14761, 14762});
    // The foreign-national sheet's credits (24967, 24968) are given by hand,
    // as they were before that sheet calculated them.
    StandIn({24967, 24968});
    // So are the foreign module's limits and used amounts, which its credit
    // sheet calculates now.
    StandIn({26685, 26688, 26694, 26695, 26749, 26752, 26761, 26764});
    // The municipal levy 100,000 less credits of 30,000 leaves 70,000; the
    // prefectural 50,000 less 4,000 leaves 46,000.
    const std::vector<RvCell> levies = {
        {14735, 0, "100000"}, {14737, 0, "10000"}, {14738, 0, "10000"}, {14739, 0, "5000"}, {14740, 0, "5000"},
        {14757, 0, "50000"},  {14759, 0, "1000"},  {14760, 0, "1000"},  {14761, 0, "1000"}, {14762, 0, "1000"},
        {7819, 0, "111"},     {7820, 0, "222"},    {24967, 0, "333"},   {24968, 0, "444"}};
    // The module: municipal 60,000 - 20,000 + 5,000 + 5,000 = 50,000;
    // prefectural 30,000 - 0 + 0 + 0.
    const std::vector<RvCell> module = {
        {26688, 0, "60000"}, {26695, 0, "20000"}, {26752, 0, "5000"}, {26764, 0, "5000"}, {26685, 0, "30000"}};
    {
        helpertest::SettingsFolder folder;
        folder.Machine(kMode2);
        Run({"NOKA"},
            {
                {__LINE__, "mode 2: the smaller of what is left and the module's amount", Join({levies, module}),
                 {{14741, 0, "50000"}, {14763, 0, "30000"}},
                 {{{{26688, 0, "100000"}}, {{14741, 0, "70000"}}},
                  {{{14737, 0, "120000"}}, {{14741, 0, "0"}}},
                  {{{26688, 0, N}, {26695, 0, N}, {26752, 0, N}, {26764, 0, N}}, {{14741, 0, N}}}}},
                {__LINE__, "mode 2 without the module's amounts: null", levies, {{14741, 0, N}, {14763, 0, N}}},
            });
    }
    {
        helpertest::SettingsFolder folder;
        folder.Machine(kMode1);
        Run({"NOKA"}, {{__LINE__, "mode 1: the foreign-national sheets'", Join({levies, module}),
                        {{14741, 0, "333"}, {14763, 0, "444"}}}});
    }
    {
        helpertest::SettingsFolder folder;
        folder.Machine(kMode3);
        Run({"NOKA"}, {{__LINE__, "mode 3: the return calculation's", Join({levies, module}),
                        {{14741, 0, "111"}, {14763, 0, "222"}}}});
    }
    Run({"NOKA"}, {{__LINE__, "no add-on: the return calculation's", Join({levies, module}),
                    {{14741, 0, "111"}, {14763, 0, "222"}}}});
}

TEST_F(NokaResidentCredits, LevyAfterCredits)
{
    StandIn({14735, 14737, 14738, 14739, 14740, 14741, 14757, 14759, 14760, 14761, 14762, 14763});
    Run({"NOKA"},
        {
            {__LINE__, "every credit subtracted",
             {{14735, 0, "100000"}, {14737, 0, "10000"}, {14738, 0, "1000"}, {14739, 0, "100"}, {14740, 0, "10"},
              {14741, 0, "1"}, {14742, 0, "20000"}, {14743, 0, "2"}, {14757, 0, "50000"}, {14759, 0, "5000"},
              {14760, 0, "500"}, {14761, 0, "50"}, {14762, 0, "5"}, {14763, 0, "4"}, {14764, 0, "3000"},
              {14765, 0, "300"}},
             {{14744, 0, "68887"}, {14766, 0, "41141"}},
             {{{{14743, 0, "70000"}}, {{14744, 0, "0"}}}}},
            {__LINE__, "nothing: null", {}, {{14744, 0, N}, {14766, 0, N}}},
        });
}

TEST_F(NokaResidentCredits, SharesOfTheCreditableLevies)
{
    Run({"NOKA"},
        {
            {__LINE__, "form A: the dividend levy only",
             Join({kFormA, {{8808, 0, "10001"}, {9468, 0, "1"}, {9469, 0, "5000"}}}),
             {{14745, 0, "6000"}, {14767, 0, "4001"}, {14746, 0, N}, {14768, 0, N}}},
            {__LINE__, "form B: both levies",
             Join({kFormB, {{8808, 0, "1"}, {9468, 0, "10001"}, {9469, 0, "5000"}}}),
             {{14745, 0, "6000"}, {14767, 0, "4001"}, {14746, 0, "3000"}, {14768, 0, "2000"}},
             {{{{36, 0, "TRUE"}}, {{14745, 0, "8000"}, {14767, 0, "2001"}, {14746, 0, "4000"}, {14768, 0, "1000"}}},
              {{{36, 0, "FALSE"}}, {{14745, 0, "6000"}, {14767, 0, "4001"}, {14746, 0, "3000"}}}}},
            // 10,001 x 4 / 5 = 8,000.8, cut to 8,000; the prefecture the rest.
            {__LINE__, "form A in a designated city: four fifths",
             Join({kFormA, {{36, 0, "TRUE"}, {8808, 0, "10001"}}}), {{14745, 0, "8000"}, {14767, 0, "2001"}}},
            {__LINE__, "no levies: null", kFormB, {{14745, 0, N}, {14767, 0, N}, {14746, 0, N}, {14768, 0, N}}},
        });
}

TEST_F(NokaResidentCredits, ColumnTax)
{
    StandIn({14744, 14745, 14746, 14766, 14767, 14768, 7742});
    Run({"NOKA"},
        {
            {__LINE__, "above 0: cut to hundreds",
             {{14726, 0, "3000"}, {14744, 0, "50050"}, {14745, 0, "6000"}, {14748, 0, "1000"}, {14766, 0, "33360"},
              {14767, 0, "4001"}},
             {{14747, 0, "47000"}, {14769, 0, "30300"}},
             {{{{14744, 0, "0"}}, {{14747, 0, "-3000"}}}, {{{14746, 0, "50"}, {14744, 0, "3050"}}, {{14747, 0, "0"}}}}},
            {__LINE__, "a negative tax is not cut",
             {{14726, 0, N}, {14744, 0, "1000"}, {14745, 0, "2050"}}, {{14747, 0, "-1050"}}},
            {__LINE__, "nothing but the per-capita levies they start with", {},
             {{14747, 0, "3000"}, {14769, 0, "1000"}}},
            {__LINE__, "nothing, the per-capita levies emptied: null", {{14726, 0, N}, {14748, 0, N}},
             {{14747, 0, N}, {14769, 0, N}}},
            // A taxpayer who owes no per-capita levy (7742: exempt by status or
            // below the per-capita threshold, Local Tax Act art. 295) is
            // charged none; the levies keep the amounts typed.
            {__LINE__, "no per-capita levy due: the columns leave it out",
             {{14726, 0, "3000"}, {14748, 0, "1000"}, {7742, 0, "TRUE"}},
             {{14747, 0, "0"}, {14769, 0, "0"}, {14726, 0, "3000"}, {14748, 0, "1000"}},
             {{{{14744, 0, "5000"}}, {{14747, 0, "5000"}}}}},
        });
}

TEST_F(NokaResidentCredits, PerCapitaLeviesByAddOnMode)
{
    struct Case {
        int line;
        const char* settings;
        const char* municipal;
        const char* prefectural;
    };
    const Case cases[] = {
        {__LINE__, nullptr, "3000", "1000"},
        {__LINE__, kMode1, "3000", "1000"},
        {__LINE__, kMode2, "3000", "1000"},
        {__LINE__, kMode3, "3000", "1000"},
    };
    for (const Case& c : cases) {
        helpertest::SettingsFolder folder;
        if (c.settings)
            folder.Machine(c.settings);
        Run({"NOKA"}, {{c.line, "the initial levies", {}, {{14726, 0, c.municipal}, {14748, 0, c.prefectural}}}});
    }
}

}  // namespace
