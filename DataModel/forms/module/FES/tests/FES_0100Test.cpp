// The foreign-source income computation sheet, as scenarios worked out by
// hand from its rules: the apportioned salary and retirement income, the
// capped deductions and the income lines of each kind, the halved lines, the
// real-estate deductions with the amount added back, the pension lines and
// the total with its pension group.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;  // an input-or-calculated item switched to input
constexpr int kCalc = 3;   // switched back to calculation

class Fes0100 : public CRvKitTest {
protected:
    // The return's salary and retirement figures are calculated by the income
    // by kind; the scenarios give them by hand.
    Fes0100() { m_StandInFirst = {7881, 7885, 8299, 8318}; }
};

TEST_F(Fes0100, SalaryAndRetirementApportioned)
{
    Run({"FES"},
        {
            {__LINE__, "no salary revenue on the return", {{26987, 0, "2000000"}, {7885, 0, "3560000"}},
             {{26988, 0, N}},
             {{{{7881, 0, "0"}}, {{26988, 0, N}}},
              {{{7881, 0, "5000000"}}, {{26988, 0, "1424000"}, {27066, 0, "1424000"}}},
              {{{26987, 0, N}}, {{26988, 0, "0"}, {27066, 0, "0"}}}}},
            {__LINE__, "multiplied before it is divided",
             {{26987, 0, "3000000"}, {7885, 0, "1000000"}, {7881, 0, "3000000"}}, {{26988, 0, "1000000"}}},
            {__LINE__, "the fraction dropped",
             {{26987, 0, "1000000"}, {7885, 0, "1000000"}, {7881, 0, "3000000"}}, {{26988, 0, "333333"}}},
            {__LINE__, "retirement", {{27058, 0, "3000000"}, {8318, 0, "2000000"}},
             {{27059, 0, N}},
             {{{{8299, 0, "0"}}, {{27059, 0, N}}},
              {{{8299, 0, "10000000"}}, {{27059, 0, "600000"}, {27066, 0, "600000"}}},
              {{{27059, 0, "500000", kInput}}, {{27059, 0, "500000"}, {27066, 0, "500000"}}},
              {{{8318, 0, "1000000"}}, {{27059, 0, "500000"}}},
              {{{27059, 0, N, kCalc}}, {{27059, 0, "300000"}, {27066, 0, "300000"}}}}},
        });
}

// One line of a kind: the foreign-source amount and expenses, the return's
// deduction items (the limit is their sum), the deduction line and the income
// line.
struct KindLine {
    int line;
    const char* name;
    int amount;
    int expenses;
    std::vector<int> limit;
    int deduction;
    int income;
};

const std::vector<KindLine> kKinds = {
    {__LINE__, "short-term comprehensive transfer", 27002, 27003, {3051}, 27004, 27005},
    {__LINE__, "business", 27020, 27021, {2959, 2960}, 27022, 27023},
    {__LINE__, "agriculture", 27024, 27025, {2970, 2971}, 27026, 27027},
    {__LINE__, "short-term general separate transfer", 27031, 27032, {3091}, 27033, 27034},
    {__LINE__, "short-term reduced separate transfer", 27035, 27036, {3106}, 27037, 27038},
    {__LINE__, "long-term general separate transfer", 27039, 27040, {3121}, 27041, 27042},
    {__LINE__, "long-term specified separate transfer", 27043, 27044, {3149}, 27045, 27046},
    {__LINE__, "long-term light-rate separate transfer", 27047, 27048, {3178}, 27049, 27050},
    {__LINE__, "forest", 27054, 27055, {3226}, 27056, 27057},
};

// The limit's items given so that they sum to the amount: all of it on the
// first, 0 on a second. The income-detail items are input or calculated
// (switched to input), the forest's deduction a plain input.
std::vector<RvCell> Limit(const KindLine& k, const char* amount)
{
    std::vector<RvCell> cells;
    for (std::size_t i = 0; i < k.limit.size(); ++i)
        cells.push_back({k.limit[i], 0, i == 0 ? amount : "0", k.limit[i] == 3226 ? 0 : kInput});
    return cells;
}

// Revenue 1,000,000 and a deduction of the return of 500,000: the deduction
// never exceeds what the expenses leave and is never negative; without a
// deduction on the return the deduction line is empty.
TEST_F(Fes0100, DeductionAndIncomeLinesOfEachKind)
{
    for (const KindLine& k : kKinds) {
        SCOPED_TRACE(std::string(k.name) + " (line " + std::to_string(k.line) + ")");
        Run({"FES"},
            {
                {__LINE__, "expenses 400,000", Join(Limit(k, "500000"), {{k.amount, 0, "1000000"}, {k.expenses, 0, "400000"}}),
                 {{k.deduction, 0, "500000"}, {k.income, 0, "100000"}, {27066, 0, "100000"}},
                 {{{{k.expenses, 0, "700000"}}, {{k.deduction, 0, "300000"}, {k.income, 0, "0"}, {27066, 0, "0"}}},
                  {{{k.expenses, 0, "1200000"}}, {{k.deduction, 0, "0"}, {k.income, 0, "-200000"}, {27066, 0, "0"}}},
                  {{{k.expenses, 0, "400000"}, {k.limit[0], 0, N}},
                   {{k.deduction, 0, k.limit.size() > 1 ? "0" : N}, {k.income, 0, "600000"}}},
                  {{{k.income, 0, "70000", kInput}}, {{k.income, 0, "70000"}, {27066, 0, "70000"}}}}},
                {__LINE__, "nothing typed in", Limit(k, "500000"), {{k.deduction, 0, N}, {k.income, 0, N}}},
            });
    }
}

// Both items of a two-item limit count, and the limit is empty only when both
// are.
TEST_F(Fes0100, LimitOfTwoItems)
{
    Run({"FES"},
        {
            {__LINE__, "family-employee salary and blue-return special deduction",
             {{27020, 0, "1000000"}, {2959, 0, "300000", kInput}, {2960, 0, "200000", kInput}},
             {{27022, 0, "500000"}, {27023, 0, "500000"}},
             {{{{2959, 0, N}}, {{27022, 0, "200000"}, {27023, 0, "800000"}}},
              {{{2960, 0, N}}, {{27022, 0, N}, {27023, 0, "1000000"}}}}},
            {__LINE__, "agriculture", {{27024, 0, "1000000"}, {2970, 0, "100000", kInput}, {2971, 0, "650000", kInput}},
             {{27026, 0, "750000"}, {27027, 0, "250000"}}},
        });
}

// The halved lines: v = amount - expenses - deduction, halved and cut to
// whole yen toward zero; the occasional income's line is not below zero.
TEST_F(Fes0100, HalvedLines)
{
    Run({"FES"},
        {
            {__LINE__, "long-term transfer: 1,000,001 halved",
             {{26998, 0, "1000001"}, {3063, 0, "0", kInput}}, {{27000, 0, "0"}, {27001, 0, "500000"}}},
            {__LINE__, "long-term transfer with the deduction",
             {{26998, 0, "1000000"}, {26999, 0, "400000"}, {3063, 0, "500000", kInput}},
             {{27000, 0, "500000"}, {27001, 0, "50000"}, {27066, 0, "50000"}},
             {{{{26999, 0, "1200000"}}, {{27000, 0, "0"}, {27001, 0, "-100000"}, {27066, 0, "0"}}},
              {{{26999, 0, "400000"}, {3063, 0, N}}, {{27000, 0, N}, {27001, 0, "300000"}}}}},
            {__LINE__, "long-term transfer: a negative half cut toward zero",
             {{26999, 0, "1000001"}, {3063, 0, "0", kInput}}, {{27000, 0, "0"}, {27001, 0, "-500000"}}},
            {__LINE__, "long-term transfer: nothing typed in", {{3063, 0, "500000", kInput}}, {{27001, 0, N}}},
            {__LINE__, "occasional income: a negative half gives 0",
             {{27007, 0, "1000001"}, {3073, 0, "0", kInput}}, {{27008, 0, "0"}, {27009, 0, "0"}},
             {{{{27006, 0, "2500001"}}, {{27009, 0, "750000"}, {27066, 0, "750000"}}},
              {{{27006, 0, "2000000"}, {27007, 0, "500000"}, {3073, 0, "500000"}},
               {{27008, 0, "500000"}, {27009, 0, "500000"}}}}},
            {__LINE__, "occasional income: nothing typed in", {{3073, 0, "500000", kInput}}, {{27009, 0, N}}},
            {__LINE__, "typed over", {{27001, 0, "1234", kInput}}, {{27001, 0, "1234"}, {27066, 0, "1234"}}},
        });
}

// The copy and the differences, some not below zero.
TEST_F(Fes0100, CopyAndDifferences)
{
    struct Pair {
        int line;
        int a;
        int b;
        int item;
        bool floored;
    };
    const std::vector<Pair> pairs = {
        {__LINE__, 26991, 26992, 26993, true},  {__LINE__, 27014, 27015, 27016, false},
        {__LINE__, 27017, 27018, 27019, false}, {__LINE__, 27028, 27029, 27030, true},
        {__LINE__, 27051, 27052, 27053, true},  {__LINE__, 27060, 27061, 27062, true},
        {__LINE__, 27063, 27064, 27065, true},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE("line " + std::to_string(p.line));
        Run({"FES"},
            {
                {__LINE__, "a gain", {{p.a, 0, "500000"}, {p.b, 0, "200000"}}, {{p.item, 0, "300000"}},
                 {{{{p.b, 0, "800000"}}, {{p.item, 0, p.floored ? "0" : "-300000"}}},
                  {{{p.a, 0, N}}, {{p.item, 0, p.floored ? "0" : "-800000"}}},
                  {{{p.b, 0, N}}, {{p.item, 0, N}}},
                  {{{p.item, 0, "-5", kInput}}, {{p.item, 0, "-5"}}}}},
            });
    }
    Run({"FES"}, {{__LINE__, "the copy", {{26989, 0, "123456"}}, {{26990, 0, "123456"}, {27066, 0, "123456"}},
                   {{{{26989, 0, N}}, {{26990, 0, N}, {27066, 0, N}}}}}});
}

// Real estate with x = 26994 - 26995, the family-employee salary 400,000 and
// the special deduction 650,000.
TEST_F(Fes0100, RealEstate)
{
    const std::vector<RvCell> base = {{2981, 0, "400000", kInput}, {2982, 0, "650000", kInput}};
    Run({"FES"},
        {
            {__LINE__, "x 600,000: the special deduction up to what the salary leaves",
             Join(base, {{26994, 0, "800000"}, {26995, 0, "200000"}}), {{26996, 0, "600000"}, {26997, 0, "0"}},
             {{{{27067, 0, "150000"}}, {{26997, 0, "0"}}}}},
            {__LINE__, "x 1,500,000: both in full", Join(base, {{26994, 0, "1500000"}}),
             {{26996, 0, "1050000"}, {26997, 0, "450000"}, {27066, 0, "450000"}},
             {{{{27067, 0, "150000"}}, {{26997, 0, "450000"}}}}},
            {__LINE__, "x 300,000: the salary in full, a loss", Join(base, {{26994, 0, "300000"}}),
             {{26996, 0, "400000"}, {26997, 0, "-100000"}, {27066, 0, "0"}},
             {{{{27067, 0, "150000"}}, {{26997, 0, "0"}}},
              {{{27067, 0, "60000"}}, {{26997, 0, "-40000"}}},
              {{{27067, 0, "100000"}}, {{26997, 0, "0"}}},
              {{{27067, 0, N}}, {{26997, 0, "-100000"}}}}},
            {__LINE__, "x exactly the salary", Join(base, {{26994, 0, "400000"}}),
             {{26996, 0, "400000"}, {26997, 0, "0"}}},
            {__LINE__, "x the salary and the special deduction", Join(base, {{26994, 0, "1050000"}}),
             {{26996, 0, "1050000"}, {26997, 0, "0"}}},
            {__LINE__, "typed over, and the total takes it",
             Join(base, {{26994, 0, "300000"}, {26997, 0, "50000", kInput}}),
             {{26996, 0, "400000"}, {26997, 0, "50000"}, {27066, 0, "50000"}}},
        });
}

// The pension income from the table (revenue 2,000,000), by the age and the
// other income of the sheet.
TEST_F(Fes0100, Pension)
{
    // The return's total income other than public pensions, which chooses
    // the band of the pension deduction, is given by hand.
    m_StandInFirst.insert(m_StandInFirst.end(), {7788});
    Run({"FES"},
        {
            {__LINE__, "aged 70", {{27010, 0, "2000000"}, {66, 0, "70", kInput}},
             {{27012, 0, N}, {27013, 0, "900000"}, {27011, 0, "1100000"}, {27066, 0, "900000"}},
             {{{{66, 0, "60"}}, {{27013, 0, "1225000"}, {27011, 0, "775000"}}},
              {{{66, 0, "65"}}, {{27013, 0, "900000"}}},
              {{{66, 0, "64"}}, {{27013, 0, "1225000"}}},
              {{{66, 0, N}}, {{27013, 0, "1225000"}, {27011, 0, "775000"}}}}},
            // Income Tax Act art. 35 (4): the band by the taxpayer's other
            // income (the return's), from 65 on 1,100,000 up to 10,000,000,
            // 1,000,000 up to 20,000,000, 900,000 above; the sheet's own
            // foreign-source income (500,000 here) does not choose it.
            {__LINE__, "the return's other income above 10,000,000",
             {{27010, 0, "2000000"}, {66, 0, "70", kInput}, {26989, 0, "500000"}, {7788, 0, "15000000"}},
             {{27012, 0, "500000"}, {27013, 0, "1000000"}, {27011, 0, "1000000"}, {27066, 0, "1500000"}},
             {{{{7788, 0, "10000000"}}, {{27013, 0, "900000"}, {27011, 0, "1100000"}}},
              {{{7788, 0, "20000001"}}, {{27013, 0, "1100000"}, {27011, 0, "900000"}}}}},
            {__LINE__, "the pension income typed over", {{27010, 0, "2000000"}, {27013, 0, "500000", kInput}},
             {{27013, 0, "500000"}, {27011, 0, "1500000"}, {27066, 0, "500000"}}},
            {__LINE__, "no revenue", {{66, 0, "70", kInput}}, {{27013, 0, N}, {27011, 0, N}}},
        });
}

// The total: the pension group 00270 + 00830 + 00300 floored at zero before it
// joins, the whole not below zero; the other income of the pension table the
// same without the pension line.
TEST_F(Fes0100, Total)
{
    Run({"FES"},
        {
            {__LINE__, "a loss in the pension group does not reduce it",
             {{27015, 0, "300000"}, {27023, 0, "500000", kInput}},
             {{27016, 0, "-300000"}, {27066, 0, "500000"}, {27012, 0, "500000"}},
             {{{{27017, 0, "400000"}}, {{27019, 0, "400000"}, {27066, 0, "600000"}, {27012, 0, "600000"}}},
              {{{27010, 0, "2000000"}, {66, 0, "70", kInput}},
               {{27013, 0, "900000"}, {27066, 0, "1500000"}, {27012, 0, "600000"}}}}},
            {__LINE__, "a loss elsewhere does", {{26989, 0, "500000"}, {27023, 0, "-200000", kInput}},
             {{27066, 0, "300000"}, {27012, 0, "300000"}},
             {{{{27023, 0, "-700000"}}, {{27066, 0, "0"}, {27012, 0, "0"}}}}},
            {__LINE__, "the pension group in a loss by the differences",
             {{27010, 0, "2000000"}, {66, 0, "70", kInput}, {27015, 0, "1200000"}},
             {{27012, 0, "0"}, {27013, 0, "900000"}, {27066, 0, "0"}}},
            {__LINE__, "every line empty", {}, {{27066, 0, N}, {27012, 0, N}, {27011, 0, N}, {27013, 0, N}}},
            {__LINE__, "the total typed over", {{26989, 0, "500000"}, {27066, 0, "1", kInput}}, {{27066, 0, "1"}},
             {{{{27066, 0, N, kCalc}}, {{27066, 0, "500000"}}}}},
        });
}

// Each income line joins the total, and the other income of the pension
// table but for the pension line; the deduction lines join neither.
TEST_F(Fes0100, EveryIncomeLineAdded)
{
    struct Line {
        int line;
        int id;
    };
    const std::vector<Line> lines = {
        {__LINE__, 26990}, {__LINE__, 26993}, {__LINE__, 26997}, {__LINE__, 27001}, {__LINE__, 27005},
        {__LINE__, 27009}, {__LINE__, 27016}, {__LINE__, 27019}, {__LINE__, 27023}, {__LINE__, 27027},
        {__LINE__, 27030}, {__LINE__, 27034}, {__LINE__, 27038}, {__LINE__, 27042}, {__LINE__, 27046},
        {__LINE__, 27050}, {__LINE__, 27053}, {__LINE__, 27057}, {__LINE__, 27059}, {__LINE__, 27062},
        {__LINE__, 27065},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE("item " + std::to_string(l.id) + " (line " + std::to_string(l.line) + ")");
        Run({"FES"}, {{__LINE__, "one line typed in", {{l.id, 0, "1000", kInput}},
                       {{27066, 0, "1000"}, {27012, 0, "1000"}}}});
    }
    Run({"FES"},
        {
            {__LINE__, "the pension line: the total only", {{27013, 0, "1000", kInput}},
             {{27066, 0, "1000"}, {27012, 0, N}}},
            {__LINE__, "the salary line",
             {{26987, 0, "1000"}, {7881, 0, "1"}, {7885, 0, "1"}}, {{26988, 0, "1000"}, {27066, 0, "1000"}, {27012, 0, "1000"}}},
        });
}

}  // namespace
