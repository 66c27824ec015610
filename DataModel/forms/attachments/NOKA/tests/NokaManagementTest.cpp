// The tax amount management table's single items, as scenarios worked out
// by hand from its rules: the prepayments, the collection texts, the salary
// months and the four ordinary instalments of the resident tax, the business
// tax's two instalments, the copies and the two dates. The tax calculation
// sheet's items that the table reads stand in, so that T, S and P are given
// directly.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class NokaManagement : public CRvKitTest {
protected:
    NokaManagement() { m_StandInFirst = {14643, 14662, 14665, 14666, 14770, 14780, 14792, 14793}; }
};

// The prepayments from their base B, given directly.
TEST_F(NokaManagement, Prepayments)
{
    m_StandInFirst = {14587};
    Run({"NOKA"},
        {
            {__LINE__, "below 150,000: both empty", {{5, 0, "1"}, {14587, 0, "149999"}},
             {{14588, 0, N}, {14589, 0, N}},
             {{{{14587, 0, N}}, {{14588, 0, N}, {14589, 0, N}}}}},
            {__LINE__, "150,000: a third each", {{5, 0, "1"}, {14587, 0, "150000"}},
             {{14588, 0, "50000"}, {14589, 0, "50000"}},
             {{{{14587, 0, "150100"}}, {{14588, 0, "50000"}, {14589, 0, "50000"}}},
              {{{14587, 0, "300000"}}, {{14588, 0, "100000"}, {14589, 0, "100000"}}}}},
            {__LINE__, "form B, a farmer: only the second, half of B",
             {{5, 0, "1"}, {21, 0, "TRUE"}, {14587, 0, "300000"}}, {{14588, 0, N}, {14589, 0, "150000"}},
             {{{{14587, 0, "300300"}}, {{14588, 0, N}, {14589, 0, "150100"}}},
              {{{21, 0, "FALSE"}}, {{14588, 0, "100100"}, {14589, 0, "100100"}}}}},
            {__LINE__, "form A, a farmer: a third each", {{5, 0, "0"}, {21, 0, "TRUE"}, {14587, 0, "300000"}},
             {{14588, 0, "100000"}, {14589, 0, "100000"}}},
        });
}

// The base B (14587): the sheet's tax 14635 less the credits 14636 and the
// foreign credits 14638, each step not below 0, with 2.1 % of it cut to the
// yen, less the tax withheld 14640; not cut to hundreds; the reductions the
// sheet's 14637 takes are not read.
TEST_F(NokaManagement, PrepaymentBase)
{
    m_StandInFirst = {14635, 14636, 14638, 14640};
    auto cells = [](const char* tax, const char* credits, const char* foreign, const char* withheld) {
        return std::vector<RvCell>{{14635, 0, tax}, {14636, 0, credits}, {14638, 0, foreign}, {14640, 0, withheld}};
    };
    Run({"NOKA"},
        {
            // 3,008,100 + 63,170 (63,170.1) - 2,000,000.
            {__LINE__, "the tax with its 2.1 % less the withheld", cells("3008100", N, N, "2000000"),
             {{14587, 0, "1071270"}}},
            // 800,000 - 100,000 = 700,000; 14,700; nothing withheld.
            {__LINE__, "credits and foreign credits come off", cells("1000000", "200000", "100000", N),
             {{14587, 0, "714700"}}},
            // The credits leave 0, the foreign credit takes nothing more: -10,000.
            {__LINE__, "credits above the tax leave 0 before the withheld", cells("100000", "150000", "5000", "10000"),
             {{14587, 0, "-10000"}}},
            // 12,345 + 259 (259.245).
            {__LINE__, "the yen are kept", cells("12345", N, N, N), {{14587, 0, "12604"}}},
            {__LINE__, "no tax and no credits: null", cells(N, N, N, "10000"), {{14587, 0, N}}},
        });
}

// The base is the tax on the taxable total income (Income Tax Act art.
// 104(1)): the sheet's tax 14635 less the 15 % that it works on the
// separately taxed listed dividends 8349 after what the ordinary income
// (14632 less 8349) left of the deductions 14633, and the tax withheld
// 14640 less the dividends' 8342.
TEST_F(NokaManagement, PrepaymentBaseWithoutTheSeparateDividends)
{
    m_StandInFirst = {14635, 14636, 14638, 14640, 14632, 14633, 8349, 8342};
    auto cells = [](const char* tax, const char* income, const char* deductions, const char* dividends,
                    const char* withheld, const char* dividendsWithheld) {
        return std::vector<RvCell>{{14635, 0, tax},      {14632, 0, income},   {14633, 0, deductions},
                                   {8349, 0, dividends}, {14640, 0, withheld}, {8342, 0, dividendsWithheld}};
    };
    Run({"NOKA"},
        {
            // 601,500 - 700,000 x 15 % = 496,500; 10,426 (10,426.5); 453,150
            // - 153,150 withheld.
            {__LINE__, "the dividends' tax and tax withheld come off",
             cells("601500", "6800000", "1480000", "700000", "453150", "153150"), {{14587, 0, "206926"}}},
            // The ordinary income 1,000,000 takes 1,000,000 of the 1,200,000
            // of deductions, the dividends the other 200,000: 800,000 x 15 %
            // = 120,000 comes off the typed 200,000 (not 150,000): 80,000 and
            // 1,680.
            {__LINE__, "the dividends' part after the deductions the ordinary income left",
             cells("200000", "2000000", "1200000", "1000000", N, N), {{14587, 0, "81680"}}},
            // 130,000 - 150,000: nothing left, 0 before the tax withheld.
            {__LINE__, "a sheet's tax below the dividends' part: 0",
             cells("130000", "2000000", "0", "1000000", "5000", N), {{14587, 0, "-5000"}}},
            // The dividends' tax withheld above the sheet's: none withheld.
            {__LINE__, "the dividends' tax withheld above the sheet's: 0 withheld",
             cells("150000", "1000000", N, "1000000", "100000", "153150"), {{14587, 0, "0"}}},
            {__LINE__, "no sheet's tax: null", cells(N, "1000000", N, "1000000", "153150", "153150"),
             {{14587, 0, N}}},
        });
}

// No one owes the 2025 prepayments who died before they arose, at the end
// of 30 June 2025, or of 31 October 2025 for the farmer who pays them all in
// the second period (Act on General Rules for National Taxes art. 15(2), its
// order art. 5(i)): on the deceased person's return (sheet kind 410) with a
// date of death up to that day both are empty. The base stays, and so does
// the business tax of the year of death. The date of death 11811 stands in
// (its attachment makes it from its parts).
TEST_F(NokaManagement, NoPrepaymentsAfterTheDeath)
{
    m_StandInFirst = {14587, 11811, 14662, 14665, 14666};
    const std::vector<RvCell> deceased = Join({Selected({"410"}), {{5, 0, "1"}, {14587, 0, "300000"}}});
    auto died = [&](const char* date) { return Join({deceased, {{11811, 0, date}}}); };
    const std::vector<RvCell> none = {{14587, 0, "300000"}, {14588, 0, N}, {14589, 0, N}};
    const std::vector<RvCell> thirds = {{14588, 0, "100000"}, {14589, 0, "100000"}};
    Run({"NOKA"},
        {
            // C = 506,000 x 5 % = 25,300: 12,650 cut to thousands, 12,000, and
            // 13,300.
            {__LINE__, "died in 2024: none; the business tax stays",
             Join({died("20240820"), {{14666, 0, "25300"}, {14662, 0, "506000"}, {14665, 0, "5"}}}),
             Join({none, {{14600, 0, "13300"}, {14601, 0, "12000"}}})},
            {__LINE__, "died on 30 June 2025: none", died("20250630"), none,
             {{{{11811, 0, "20250701"}}, thirds}}},
            {__LINE__, "the farmer who died on 31 October 2025: none",
             Join({died("20251031"), {{21, 0, "TRUE"}}}), none,
             {{{{11811, 0, "20251101"}}, {{14588, 0, N}, {14589, 0, "150000"}}},
              {{{11811, 0, "20250701"}}, none},
              {{{5, 0, "0"}}, thirds}}},
            {__LINE__, "the deceased person's return without a date: a third each", deceased, thirds,
             {{{{11811, 0, "20240820"}}, none}, {{{11811, 0, N}}, thirds}}},
            {__LINE__, "a date of death on a return that is not a deceased person's",
             Join({died("20240820"), {{371, 0, "FALSE"}}}), thirds, {{{{371, 0, "TRUE"}}, none}}},
        });
}

TEST_F(NokaManagement, CollectionTexts)
{
    Run({"NOKA"},
        {
            {__LINE__, "from salary; salary income from salary", {{3308, 0, "1"}, {3309, 0, "0"}},
             {{14590, 0, "特別"}, {14591, 0, "特別"}},
             {{{{3308, 0, "2"}, {3309, 0, "1"}}, {{14590, 0, "普通"}, {14591, 0, "普通"}}},
              {{{3308, 0, "0"}, {3309, 0, "2"}}, {{14590, 0, "普通"}, {14591, 0, "一部特別"}}},
              {{{3308, 0, N}, {3309, 0, N}}, {{14590, 0, "普通"}, {14591, 0, "一部特別"}}}}},
        });
}

// T = 14793, S = 14780, P = 14770 + 14792.
TEST_F(NokaManagement, ResidentTaxByCollection)
{
    auto cells = [](const char* c1, const char* c2, const char* t, const char* s, const char* p) {
        return std::vector<RvCell>{{3308, 0, c1}, {3309, 0, c2}, {14793, 0, t}, {14780, 0, s}, {14770, 0, p}};
    };
    auto out = [](const char* m, const char* first, const char* later, const char* i1) {
        return std::vector<RvCell>{{14597, 0, m},     {14596, 0, first}, {14593, 0, later},
                                   {14594, 0, later}, {14595, 0, later}, {14592, 0, i1}};
    };
    Run({"NOKA"},
        {
            {__LINE__, "from salary: T in twelve months", cells("1", "0", "120000", N, "5000"),
             out("10000", "10000", N, N)},
            {__LINE__, "from salary: the first month takes the remainder", cells("1", "1", "125000", N, "0"),
             out("10400", "10600", N, N)},
            {__LINE__, "paid by the taxpayer, salary income from salary", cells("2", "0", "200000", "60000", "5000"),
             out("5000", "5000", "35000", "35000")},
            {__LINE__, "salary income's share 2 and none behave as from salary",
             cells("2", "2", "200000", "60000", "5000"), out("5000", "5000", "35000", "35000"),
             {{{{3309, 0, N}}, out("5000", "5000", "35000", "35000")}}},
            {__LINE__, "all paid by the taxpayer", cells("2", "1", "110000", N, "0"), out(N, N, "27000", "29000")},
            {__LINE__, "R not above P: the first instalment takes it all", cells("2", "1", "5000", N, "5000"),
             out(N, N, N, "5000"), {{{{14770, 0, "4000"}, {14792, 0, "1000"}}, out(N, N, N, "5000")}}},
            {__LINE__, "T of 0, negative or empty: the first instalment is T", cells("2", "1", "0", N, "0"),
             out(N, N, N, "0"),
             {{{{14793, 0, "-2000"}}, out(N, N, N, "-2000")},
              {{{14793, 0, N}}, out(N, N, N, N)},
              {{{3308, 0, "1"}, {14793, 0, "-2000"}}, out(N, N, N, "-2000")}}},
            {__LINE__, "salary months from S with no S: empty months, R is T",
             cells("2", "0", "100000", N, "0"), out(N, N, "25000", "25000")},
            {__LINE__, "a negative S: months cleared", cells("2", "0", "100000", "-1200", "0"),
             out(N, N, "25000", "25000")},
            {__LINE__, "S larger than T: R cleared, nothing to pay", cells("2", "0", "60000", "120000", "0"),
             out("10000", "10000", N, N)},
        });
}

TEST_F(NokaManagement, BusinessTax)
{
    auto tax = [](const char* base, const char* rate) {
        return std::vector<RvCell>{{14666, 0, "1"}, {14662, 0, base}, {14665, 0, rate}};
    };
    Run({"NOKA"},
        {
            {__LINE__, "C of 10,000: all in the first", tax("200000", "5"),
             {{14598, 0, "200000"}, {14599, 0, "5"}, {14600, 0, "10000"}, {14601, 0, "0"}}},
            {__LINE__, "C of 25,300", tax("506000", "5"), {{14600, 0, "13300"}, {14601, 0, "12000"}}},
            {__LINE__, "C of 163,000", tax("4075000", "4"), {{14600, 0, "82000"}, {14601, 0, "81000"}}},
            {__LINE__, "C rounded down to hundreds first", tax("1000050", "3"),
             {{14600, 0, "15000"}, {14601, 0, "15000"}}},
            {__LINE__, "no rate: C empty, the second 0", tax("200000", N), {{14600, 0, N}, {14601, 0, "0"}}},
            {__LINE__, "no business tax: both empty", {{14662, 0, "4075000"}, {14665, 0, "4"}},
             {{14600, 0, N}, {14601, 0, N}}},
        });
}

TEST_F(NokaManagement, Dates)
{
    RunLoaded({"NOKA"}, {"RvNOKA_010"}, {},
        {
            {__LINE__, "the return date one year on, 1 January", {{10, 0, "20240315"}},
             {{14582, 0, "20250101"}, {14583, 0, "5"}, {14584, 0, "7"}, {14585, 0, "1"}, {14586, 0, "1"},
              {14609, 0, "20250101"}, {14610, 0, "5"}, {14611, 0, "7"}, {14612, 0, "1"}, {14613, 0, "1"}}},
            {__LINE__, "no return date", {}, {{14582, 0, N}, {14584, 0, N}, {14609, 0, "20250101"}}},
        });
}

// The business tax through the real sheet: taxable base and rate of the
// sheet, its tax, and the two instalments.
TEST_F(NokaManagement, BusinessTaxFromTheSheet)
{
    m_StandInFirst = {14643, 14770, 14780, 14792, 14793, 14662, 14665};
    Run({"NOKA"},
        {
            {__LINE__, "the sheet's tax present", {{14662, 0, "4075000"}, {14665, 0, "4"}},
             {{14666, 0, "163000"}, {14600, 0, "82000"}, {14601, 0, "81000"}}},
        });
}

}  // namespace
