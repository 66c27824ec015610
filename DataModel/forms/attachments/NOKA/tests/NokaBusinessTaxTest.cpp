// The business tax of the tax calculation sheet, as scenarios worked out by
// hand from the sheet's rules: the months and the period texts, the income
// by the taxation choice and the blue/white return, the family-employee
// deduction, the page-4 amounts, the owner's deduction scaled by the months,
// the taxable base, the rate by business kind and the tax.
//
// The return's pages are stand-ins (plain inputs); 2971 of the income
// dialogs is given by hand. Item 5 holds the return form's position (0 form
// A, 1 form B, 2 none), 9 the blue (0) or white (1) return, 9527 the start
// (1) or abolition (2) of the business, 14649 the taxation choice (0 taxable,
// 1 not), 14664 the business kind; 98 and 286 hold relation kinds (1 a
// family employee).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};
const std::vector<RvCell> kNoForm = {{5, 0, "2"}};
const std::vector<RvCell> kBlue = {{9, 0, "0"}};
const std::vector<RvCell> kWhite = {{9, 0, "1"}};

class NokaBusinessTax : public CRvKitTest {
protected:
    NokaBusinessTax()
    {
        m_StandInFirst = {2971};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9003, 9007, 9117, 9123})
            m_StandInFirst.push_back(id);
        // So are the figures of the return's second page that it reads.
        for (int id : {9465, 9496, 9497})
            m_StandInFirst.push_back(id);
        // Deducted parts of the loss return's page 4 (2), calculated there;
        // the scenarios give them by hand.
        for (int id : {10114, 10124, 10126, 10149, 10173, 10176, 10179})
            m_StandInFirst.push_back(id);
        // So are those of the disaster-loss annexes (2) and (3).
        for (int id : {10396, 10441, 10485, 10530, 10536})
            m_StandInFirst.push_back(id);
    }
};

// The start or abolition (position of 9527) with its month and day.
std::vector<RvCell> StartOrEnd(const char* kind, const char* month, const char* day)
{
    return {{9527, 0, kind}, {9501, 0, month}, {9502, 0, day}};
}

TEST_F(NokaBusinessTax, MonthsAndPeriodTexts)
{
    auto period = [](const char* months, const char* first, const char* last) {
        return std::vector<RvCell>{{14644, 0, months}, {14645, 0, first}, {14646, 0, last}};
    };
    Run({"NOKA"},
        {
            {__LINE__, "start in April", Join({kFormB, StartOrEnd("1", "4", "1")}), period("9", " 4月 1日", "12月31日")},
            {__LINE__, "abolition in September", Join({kFormB, StartOrEnd("2", "9", "30")}),
             period("9", "1月1日", " 9月30日")},
            {__LINE__, "start in a month past December", Join({kFormB, StartOrEnd("1", "13", "1")}),
             period("0", "13月 1日", "12月31日")},
            {__LINE__, "start without month and day", Join({kFormB, {{9527, 0, "1"}}}), period("12", " 月 日", "12月31日")},
            {__LINE__, "neither start nor abolition", Join({kFormB, StartOrEnd("0", "5", "5")}),
             period("12", "1月1日", "12月31日")},
            {__LINE__, "start in January and in December", Join({kFormB, StartOrEnd("1", "1", "10")}),
             period("12", " 1月10日", "12月31日"), {{{{9501, 0, "12"}}, {{14644, 0, "1"}}}}},
            {__LINE__, "abolition in a month past December, or without a month",
             Join({kFormB, StartOrEnd("2", "13", "1")}), period("12", "1月1日", "13月 1日"),
             {{{{9501, 0, N}}, period("12", "1月1日", " 月 1日")}, {{{9501, 0, "0"}}, {{14644, 0, "12"}}}}},
            {__LINE__, "start in month 0", Join({kFormB, StartOrEnd("1", "0", "1")}), {{14644, 0, "0"}}},
            {__LINE__, "form A: the whole year", Join({kFormA, StartOrEnd("1", "4", "1")}),
             period("12", "1月1日", "12月31日"), {{{{9527, 0, "2"}}, period("12", "1月1日", "12月31日")}}},
            {__LINE__, "no form chosen: the whole year", Join({kNoForm, StartOrEnd("1", "4", "1")}),
             period("12", "1月1日", "12月31日"), {{{{9527, 0, "2"}}, period("12", "1月1日", "12月31日")}}},
        });
}

TEST_F(NokaBusinessTax, FormAAndNoForm)
{
    const std::vector<RvCell> sources = {{9003, 0, "1000"}, {9007, 0, "2000"}, {9496, 0, "3000"}, {9465, 0, "400"},
                                         {9117, 0, "500"},  {9495, 0, "60"},   {9498, 0, "70"},   {9510, 0, "8"},
                                         {9123, 0, "90"}};
    Run({"NOKA"},
        {
            {__LINE__, "form A: no business-tax figures", Join({kFormA, kBlue, sources}),
             {{14647, 0, N}, {14650, 0, N}, {14651, 0, N}, {14652, 0, N}, {14653, 0, N}, {14654, 0, N}, {14655, 0, N},
              {14656, 0, N}, {14657, 0, N}, {14659, 0, N}, {14660, 0, N}, {14662, 0, N}, {14666, 0, N}}},
            {__LINE__, "no form chosen: copies as form B, but the governed income asks for form B",
             Join({kNoForm, kBlue, sources}),
             {{14647, 0, "1000"}, {14650, 0, N}, {14651, 0, "1000"}, {14652, 0, "400"}, {14653, 0, "500"},
              {14654, 0, "408"}, {14655, 0, "60"}, {14656, 0, "1432"}, {14657, 0, "90"}, {14659, 0, "70"}}},
        });
}

TEST_F(NokaBusinessTax, TaxationChoiceAndGovernedIncome)
{
    Run({"NOKA"},
        {
            {__LINE__, "taxable: page 2's entry before page 1's", Join({kFormB, {{9007, 0, "600"}, {9496, 0, "700"}}}),
             {{14648, 0, "課税"}, {14650, 0, "700"}}, {{{{9496, 0, N}}, {{14650, 0, "600"}}}}},
            {__LINE__, "not taxable: only while an amount is subtracted",
             Join({kFormB, {{14649, 0, "1"}, {9007, 0, "600"}}}), {{14648, 0, "非課税"}, {14650, 0, N}},
             {{{{9495, 0, "0"}}, {{14655, 0, "0"}, {14650, 0, "600"}}}, {{{9496, 0, "700"}}, {{14650, 0, "700"}}}}},
            {__LINE__, "a position outside the list: as not taxable, no text",
             Join({kFormB, {{14649, 0, "5"}, {9007, 0, "600"}}}), {{14648, 0, N}, {14650, 0, N}},
             {{{{9495, 0, "10"}}, {{14650, 0, "600"}}}}},
        });
}

TEST_F(NokaBusinessTax, BlueDeductionAddedBack)
{
    Run({"NOKA"},
        {
            {__LINE__, "taxable: less 2971", Join({kFormB, {{9117, 0, "650000"}, {2971, 0, "100000"}, {9497, 0, "200000"}}}),
             {{14653, 0, "550000"}}, {{{{14649, 0, "1"}}, {{14653, 0, "350000"}}}}},
            {__LINE__, "not below 0", Join({kFormB, {{9117, 0, "100000"}, {2971, 0, "150000"}}}), {{14653, 0, "0"}}},
            {__LINE__, "nothing: null", kFormB, {{14653, 0, N}}},
        });
}

// The family employees are named; the spouse's name is 79, a relative's 261.
const std::vector<RvCell> kSpouse = {{79, 0, "花子"}, {98, 0, "1"}};
std::vector<RvCell> Relative(int row, const char* relation)
{
    static const char* const kNames[] = {"一郎", "次郎", "三郎"};
    return {{261, row, kNames[row]}, {286, row, relation}};
}

// Each family employee's deduction is the smaller of the person's limit
// (860,000 for the spouse, 500,000 for a relative) and the income before
// the deduction shared among them and the owner, raised to whole yen; the
// deductions are summed (Local Tax Act art. 72-49-12, Income Tax Act art.
// 57(3)). The income before the deduction is 14651 + 14652 + 14653 - 14655.
TEST_F(NokaBusinessTax, FamilyEmployeeDeduction)
{
    Run({"NOKA"},
        {
            // 3,000,001 / 4 = 750,000.25, raised to 750,001: the spouse's
            // 750,001 and the relatives' 500,000 each.
            {__LINE__, "white: a spouse and two dependants, each the smaller of the share and the limit",
             Join({kFormB, kWhite, {{9003, 0, "3000001"}}, kSpouse, Relative(0, "1"), Relative(1, "0"),
                   Relative(2, "1")}),
             {{14651, 0, "3000001"}, {14654, 0, "1750001"}}},
            // 2,000,000 / 2 = 1,000,000 above the relative's 500,000; with the
            // spouse 2,000,000 / 3 = 666,666.67, 666,667 below her 860,000.
            {__LINE__, "white: one dependant, the limit below the share",
             Join({kFormB, kWhite, {{9003, 0, "2000000"}}, Relative(0, "2"), Relative(1, "1")}),
             {{14654, 0, "500000"}}, {{kSpouse, {{14654, 0, "1166667"}}}}},
            {__LINE__, "white: no family employee",
             Join({kFormB, kWhite, {{9003, 0, "2000000"}, {9465, 0, "5"}}, Relative(0, "0")}), {{14654, 0, N}}},
            {__LINE__, "blue: page 2's amounts", Join({kFormB, kBlue, {{9465, 0, "300000"}, {9510, 0, "20000"}}, kSpouse}),
             {{14654, 0, "320000"}}},
            {__LINE__, "no blue/white choice: as white", Join({kFormB, {{9, 0, "5"}, {9003, 0, "900000"}}, kSpouse}),
             {{14654, 0, "450000"}}},
            // Page 1's income is after the income tax's deductions; page 2's
            // 9465 gives them back: 4,140,000 + 1,860,000 = 6,000,000, a
            // quarter 1,500,000 above every limit: 860,000 + 2 x 500,000.
            // 14656: 6,000,000 - 1,860,000 = 4,140,000; less the owner's
            // 2,900,000: 1,240,000 at 5 %, 62,000 (the limits' sum against the
            // share of page 1's income, 1,035,000, gave 103,200).
            {__LINE__, "white: the income before the deduction, and the tax",
             Join({kFormB, kWhite, {{9003, 0, "4140000"}, {9465, 0, "1860000"}}, kSpouse, Relative(0, "1"),
                   Relative(1, "1")}),
             {{14651, 0, "4140000"}, {14652, 0, "1860000"}, {14654, 0, "1860000"}, {14656, 0, "4140000"},
              {14662, 0, "1240000"}, {14666, 0, "62000"}}},
            // No choice: 1,000,000 + the special deduction added back 200,000
            // - the amount subtracted 300,000 = 900,000, halved: 450,000.
            {__LINE__, "the income before the deduction takes 14653 and 14655",
             Join({kFormB, {{9, 0, "5"}, {9003, 0, "1000000"}, {9117, 0, "200000"}, {9495, 0, "300000"}}, kSpouse}),
             {{14653, 0, "200000"}, {14655, 0, "300000"}, {14654, 0, "450000"}}},
            {__LINE__, "white: a loss shares nothing",
             Join({kFormB, kWhite, {{9003, 0, "-400000"}}, kSpouse, Relative(0, "1")}), {{14654, 0, "0"}}},
            {__LINE__, "white: no income, no deduction", Join({kFormB, kWhite, kSpouse}), {{14654, 0, N}}},
            // The family employees are those of the income tax: named, 15 or
            // more, more than six months (of nine from April, more than half).
            {__LINE__, "white: who counts",
             Join({kFormB, kWhite, {{9003, 0, "1200000"}}, kSpouse, Relative(0, "1"), Relative(1, "1")}),
             {{14654, 0, "900000"}},
             {{{{261, 1, N}}, {{14654, 0, "800000"}}},
              {{{261, 1, "次郎"}, {320, 1, "6"}}, {{14654, 0, "800000"}}},
              {{{323, 1, "1"}}, {{14654, 0, "900000"}}},
              {{{268, 0, "14", kInput}}, {{14654, 0, "800000"}}},
              {{{130, 0, "6"}}, {{14654, 0, "500000"}}},
              {{{9527, 0, "1"}, {9501, 0, "4"}}, {{14644, 0, "9"}, {14654, 0, "800000"}}},
              {{{79, 0, N}}, {{14654, 0, "500000"}}}}},
        });
}

TEST_F(NokaBusinessTax, BusinessTaxOfABlueReturnStartedInApril)
{
    const std::vector<RvCell> figures = {
        {14644, 0, "9"},       {14647, 0, "5000000"}, {14650, 0, "600000"},  {14651, 0, "5600000"},
        {14652, 0, "300000"},  {14653, 0, "650000"},  {14654, 0, "300000"},  {14656, 0, "6250000"},
        {14657, 0, N},         {14660, 0, "2175000"}, {14661, 0, "2175000"}, {14662, 0, "4075000"},
        {14665, 0, "4"},       {14666, 0, "163000"},
    };
    Run({"NOKA"},
        {
            {__LINE__, "taxable, business kind 2",
             Join({kFormB, kBlue, StartOrEnd("1", "4", "1"),
                   {{14664, 0, "2"}, {9003, 0, "5000000"}, {9007, 0, "600000"}, {9465, 0, "300000"},
                    {9117, 0, "650000"}}}),
             figures,
             {{{{14649, 0, "1"}},
               {{14650, 0, N}, {14651, 0, "5000000"}, {14653, 0, "650000"}, {14656, 0, "5650000"},
                {14660, 0, "2175000"}, {14662, 0, "3475000"}, {14666, 0, "139000"}}}}},
        });
}

TEST_F(NokaBusinessTax, PageFourAmounts)
{
    // Each amount its own power of ten. Rows 6 (the residence transfer loss)
    // and 7 (the casualty loss) of page 4 and of the annexes are no losses
    // of the business and stay out (Local Tax Act art. 72-49-12): 10124,
    // 10126, 10149 and 10179 of page 4, 10441 of annex (2), 10485 and 10530
    // of annex (3).
    const std::vector<RvCell> amounts = {{9123, 0, "5"},        {10114, 0, "100"},   {10179, 0, "1"},
                                         {10396, 0, "1000"},    {10536, 0, "10"},    {10126, 0, "-50"},
                                         {10124, 0, "20000"},   {10149, 0, "30000"}, {10173, 0, "400000"},
                                         {10441, 0, "5000000"}, {10485, 0, "600000"}, {10530, 0, "7000000"}};
    Run({"NOKA"},
        {
            {__LINE__, "no loss return: page 1's amount", Join({kFormB, amounts}), {{14657, 0, "5"}}},
            {__LINE__, "the loss return: page 4's net losses", Join({kFormB, Selected({"60"}), amounts}),
             {{14657, 0, "400100"}}},
            {__LINE__, "the loss return with its annex: the annex's amounts", Join({kFormB, Selected({"60", "65"}), amounts}),
             {{14657, 0, "1010"}}, {{{{371, 1, "FALSE"}}, {{14657, 0, "400100"}}}}},
            {__LINE__, "the loss return, only a casualty and a residence loss: null",
             Join({kFormB, Selected({"60"}), {{10179, 0, "1000000"}, {10176, 0, "2000000"}}}), {{14657, 0, N}}},
            {__LINE__, "the loss return, page 4 empty: null",
             Join({kFormB, Selected({"60"}), {{9123, 0, "5"}, {10396, 0, "1000"}}}), {{14657, 0, N}}},
            {__LINE__, "the annex empty: null", Join({kFormB, Selected({"60", "65"}), {{10114, 0, "100"}}}),
             {{14657, 0, N}}},
            {__LINE__, "form A: null", Join({kFormA, Selected({"60"}), amounts}), {{14657, 0, N}}},
        });
}

TEST_F(NokaBusinessTax, OwnerDeductionByMonths)
{
    // The months come from a start in the month given (13 - month); the
    // income 14651 from 9003.
    auto started = [](const char* month) { return Join({kFormB, StartOrEnd("1", month, "1"), {{9003, 0, "1"}}}); };
    Run({"NOKA"},
        {
            {__LINE__, "the whole year", Join({kFormB, {{9003, 0, "1"}}}), {{14660, 0, "2900000"}}},
            {__LINE__, "4 months: 966,666.66... raised to thousands", started("9"), {{14644, 0, "4"}, {14660, 0, "967000"}}},
            {__LINE__, "3 months", started("10"), {{14644, 0, "3"}, {14660, 0, "725000"}}},
            {__LINE__, "1 month: 241,666.66... raised", started("12"), {{14660, 0, "242000"}}},
            {__LINE__, "0 months", started("13"), {{14644, 0, "0"}, {14660, 0, "0"}}},
            {__LINE__, "no income: null whatever the months", Join({kFormB, StartOrEnd("1", "4", "1")}),
             {{14651, 0, N}, {14660, 0, N}}},
        });
}

TEST_F(NokaBusinessTax, TaxableBaseRateAndTax)
{
    // A white return without family employees: 14656 is 9003; the months
    // (12, or 0 for a start in month 13) give 14660 2,900,000 or 0.
    auto income = [](const char* amount, const char* kind) {
        return Join({kFormB, kWhite, {{9003, 0, amount}, {14664, 0, kind}}});
    };
    const std::vector<RvCell> noMonths = StartOrEnd("1", "13", "1");
    Run({"NOKA"},
        {
            {__LINE__, "first kind: 5 %", income("5000000", "1"),
             {{14661, 0, "2900000"}, {14662, 0, "2100000"}, {14663, 0, "第1種事業"}, {14665, 0, "5"}, {14666, 0, "105000"}}},
            {__LINE__, "second kind: 4 %, both cuts", Join({income("3456789", "2"), noMonths}),
             {{14661, 0, "0"}, {14662, 0, "3456000"}, {14665, 0, "4"}, {14666, 0, "138200"}}},
            {__LINE__, "third kind and its medical trades", Join({income("1000000", "3"), noMonths}),
             {{14663, 0, "第3種事業"}, {14665, 0, "5"}, {14666, 0, "50000"}},
             {{{{14664, 0, "4"}}, {{14663, 0, "第3種事業のうち医業種"}, {14665, 0, "3"}, {14666, 0, "30000"}}}}},
            {__LINE__, "deductions above the income: 0", income("1000000", "1"), {{14662, 0, "0"}, {14666, 0, "0"}}},
            {__LINE__, "not taxed: no rate, no tax", income("5000000", "0"),
             {{14663, 0, "非課税"}, {14665, 0, N}, {14666, 0, N}}},
            {__LINE__, "no business kind: no rate, no tax", income("5000000", "9"), {{14665, 0, N}, {14666, 0, N}}},
            {__LINE__, "a rate typed in", Join({income("5000000", "0"), {{14665, 0, "7", kInput}}}),
             {{14665, 0, "7"}, {14666, 0, "147000"}}, {{{{14664, 0, "2"}}, {{14665, 0, "7"}, {14666, 0, "147000"}}}}},
            {__LINE__, "further deductions", Join({income("5000000", "1"), noMonths, {{14658, 0, "1000000"}, {9498, 0, "500"}}}),
             {{14659, 0, "500"}, {14661, 0, "1000500"}, {14662, 0, "3999000"}, {14666, 0, "199900"}}},
        });
}

}  // namespace
