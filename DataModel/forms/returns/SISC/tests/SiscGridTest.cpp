// Page 4 (1) of the loss return: the offsetting grid, its three offsetting
// steps and the second grid. Scenarios worked out by hand from the page's
// rules; the amounts of column A come in through the income-by-kind sheet and
// page 1, given by hand.
#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

using namespace sisctest;

namespace {

class SiscGrid : public CSiscTest {};

constexpr const char* N = RV_NULL;

// The sources of column A, through section 1.
RvCell Ordinary(const char* v) { return {9003, 0, v}; }    // page 1: business income
RvCell ShortTerm(const char* v) { return {8151, 0, v}; }   // comprehensive short-term transfer, income
RvCell LongTerm(const char* v) { return {8181, 0, v}; }    // comprehensive long-term transfer, income
RvCell Loss(const char* v) { return {8153, 0, v}; }        // offsettable separate long-term loss
RvCell Occasional(const char* v) { return {8194, 0, v}; }  // occasional income
RvCell Forestry(const char* v) { return {8286, 0, v}; }
RvCell Retirement(const char* v) { return {8318, 0, v}; }

// The same place of the second grid: its IDs run 54 above the page's up to
// the loss row's column A, 53 above from the loss row's column B on (the
// second grid has no counterpart of 9966).
int Twin(int id) { return id <= 9965 ? id + 54 : id + 53; }

// Expected cells of the page's grid, and the same values in the second grid,
// for scenarios whose sources are the same for both.
std::vector<RvCell> Both(const std::vector<RvCell>& cells)
{
    std::vector<RvCell> all = cells;
    for (const RvCell& c : cells)
        all.push_back({Twin(c.id), c.row, c.value});
    return all;
}

TEST_F(SiscGrid, FirstOffsettingSetsOrdinaryIncomesAgainstTheOthers)
{
    // clang-format off
    Page({
        {__LINE__, "an ordinary loss used up by the short-term, long-term and part of the occasional income",
         {Ordinary("-1000000"), ShortTerm("300000"), LongTerm("500000"), Loss("-100000"), Occasional("400000")},
         Join({Both({
             {9949, 0, "-1000000"}, {9957, 0, "300000"}, {9974, 0, "500000"}, {9965, 0, "-100000"}, {9982, 0, "400000"},
             // the slots: the loss row has the same sign and is skipped
             {9951, 0, "0"}, {9959, 0, "0"}, {9976, 0, "0"}, {9968, 0, N}, {9984, 0, "200000"},
             // column B
             {9950, 0, "0"}, {9958, 0, "0"}, {9975, 0, "0"}, {9967, 0, "-100000"}, {9983, 0, "200000"},
             // column C: a 0 is not carried on
             {9952, 0, N}, {9960, 0, N}, {9977, 0, N}, {9969, 0, "-100000"}, {9985, 0, "200000"},
             {9954, 0, N}, {9971, 0, "-100000"}, {9987, 0, "200000"},
             // column E: the occasional income halved, the total 0
             {9956, 0, N}, {9964, 0, N}, {9973, 0, "-100000"}, {9981, 0, "100000"}, {9999, 0, "0"}}),
             {{9966, 0, "100000"}}})},
        {__LINE__, "an ordinary income absorbs both transfer losses",
         {Ordinary("2000000"), ShortTerm("-500000"), LongTerm("-300000")},
         Both({{9951, 0, "1200000"}, {9959, 0, "0"}, {9976, 0, "0"}, {9984, 0, N}, {9968, 0, N},
               {9950, 0, "1200000"}, {9958, 0, "0"}, {9952, 0, "1200000"}, {9954, 0, "1200000"},
               {9956, 0, "1200000"}, {9964, 0, N}, {9981, 0, N}, {9999, 0, "1200000"}})},
        {__LINE__, "ordinary incomes of 0: nothing is offset, column B carries column A",
         {Ordinary("0"), ShortTerm("300000"), Loss("-100000"), Occasional("50000")},
         Both({{9949, 0, N}, {9951, 0, N}, {9959, 0, N}, {9968, 0, N}, {9984, 0, N},
               {9958, 0, "300000"}, {9967, 0, "-100000"}, {9983, 0, "50000"},
               {9962, 0, "300000"}, {9971, 0, "-100000"}, {9987, 0, "50000"},
               {9964, 0, "300000"}, {9973, 0, "-100000"}, {9981, 0, "25000"}, {9999, 0, "225000"}})},
        {__LINE__, "no ordinary incomes at all",
         {ShortTerm("300000"), LongTerm("-200000")},
         Both({{9951, 0, N}, {9959, 0, N}, {9976, 0, N}, {9958, 0, "300000"}, {9975, 0, "-200000"}})},
    });
    // clang-format on
}

TEST_F(SiscGrid, SecondOffsettingSetsForestryIncomeAgainstColumnB)
{
    // clang-format off
    Page({
        {__LINE__, "a forestry loss against the ordinary, long-term and part of the occasional income",
         {Ordinary("500000"), LongTerm("100000"), Occasional("400000"), Forestry("-800000")},
         Both({{9989, 0, "-800000"},
               // the first offsetting touches nothing: incomes only
               {9951, 0, N}, {9976, 0, N}, {9984, 0, N},
               {9950, 0, "500000"}, {9975, 0, "100000"}, {9983, 0, "400000"},
               {9953, 0, "0"}, {9978, 0, "0"}, {9986, 0, "200000"}, {9991, 0, "0"}, {9961, 0, N}, {9970, 0, N},
               {9952, 0, "0"}, {9977, 0, "0"}, {9985, 0, "200000"}, {9990, 0, "0"},
               {9954, 0, N}, {9979, 0, N}, {9987, 0, "200000"}, {9992, 0, N},
               {9981, 0, "100000"}, {9994, 0, N}, {9999, 0, "100000"}})},
        {__LINE__, "the loss used up by the first offsetting (column B 0): its row stays out, its slot cleared",
         {{9970, 0, "12345"}, Ordinary("500000"), Loss("-100000"), Forestry("-300000")},
         {{9951, 0, "400000"}, {9968, 0, "0"}, {9967, 0, "0"}, {9950, 0, "400000"},
          {9970, 0, N}, {9953, 0, "100000"}, {9991, 0, "0"}, {9952, 0, "100000"}, {9969, 0, N}, {9990, 0, "0"},
          {9954, 0, "100000"}, {9971, 0, N}, {9956, 0, "100000"}, {9973, 0, N}, {9994, 0, N}, {9999, 0, "100000"}}},
        {__LINE__, "a loss row typed above 0 stays out: the forestry loss finds no income",
         {{9967, 0, "50000", IDC_IC_INPUT}, Forestry("-300000")},
         {{9970, 0, N}, {9991, 0, N}, {9969, 0, N}, {9990, 0, "-300000"}, {9992, 0, "-300000"},
          {9994, 0, "-300000"}, {9999, 0, "-300000"}}},
        {__LINE__, "a loss of column B takes part with key 5 against a forestry income",
         {Loss("-50000"), Forestry("300000")},
         Both({{9967, 0, "-50000"}, {9970, 0, "0"}, {9991, 0, "250000"}, {9969, 0, "0"}, {9990, 0, "250000"},
               {9972, 0, N}, {9971, 0, N}, {9992, 0, "250000"}, {9973, 0, N}, {9994, 0, "250000"},
               {9999, 0, "250000"}})},
        {__LINE__, "no forestry income: the second step offsets nothing",
         {Ordinary("-300000"), Occasional("100000")},
         Both({{9951, 0, "-200000"}, {9984, 0, "0"}, {9953, 0, N}, {9986, 0, N}, {9991, 0, N},
               {9952, 0, "-200000"}, {9985, 0, N}, {9990, 0, N}})},
    });
    // clang-format on
}

TEST_F(SiscGrid, ThirdOffsettingTakesOnlyARetirementIncome)
{
    // Typed slots of the third step, which the step clears before it writes.
    const std::vector<RvCell> typed = {{9972, 0, "555"}, {9997, 0, "555"}, {9955, 0, "555"}};
    // clang-format off
    Page({
        {__LINE__, "a retirement income against an ordinary loss of column C",
         Join(typed, {Ordinary("-300000"), Retirement("1000000")}),
         Both({{9995, 0, "1000000"}, {9952, 0, "-300000"}, {9955, 0, "0"}, {9997, 0, "700000"}, {9972, 0, N},
               {9954, 0, "0"}, {9996, 0, "700000"}, {9956, 0, N}, {9998, 0, "700000"}, {9999, 0, "700000"}})},
        {__LINE__, "no retirement income: no slot written",
         Join(typed, {Ordinary("-300000")}),
         Both({{9995, 0, N}, {9955, 0, N}, {9997, 0, N}, {9972, 0, N}, {9954, 0, "-300000"}, {9999, 0, "-300000"}})},
        {__LINE__, "a retirement income of 0 does not enter the grid",
         Join(typed, {Ordinary("-300000"), Retirement("0")}),
         Both({{9995, 0, N}, {9955, 0, N}, {9997, 0, N}, {9972, 0, N}, {9996, 0, N}, {9998, 0, N}})},
        {__LINE__, "a retirement loss is no main entry of the third step",
         Join(typed, {Ordinary("-300000"), Retirement("-1000000")}),
         Both({{9995, 0, "-1000000"}, {9955, 0, N}, {9997, 0, N}, {9972, 0, N}, {9954, 0, "-300000"},
               {9996, 0, "-1000000"}, {9998, 0, "-1000000"}, {9999, 0, "-1300000"}})},
        {__LINE__, "a loss row left in column C takes part with key 5 before the occasional income",
         {Loss("-200000"), Occasional("100000"), Retirement("500000")},
         Both({{9969, 0, "-200000"}, {9985, 0, "100000"}, {9972, 0, "0"}, {9988, 0, N}, {9997, 0, "300000"},
               {9971, 0, "0"}, {9973, 0, N}, {9987, 0, "100000"}, {9981, 0, "50000"}, {9998, 0, "300000"},
               {9999, 0, "350000"}})},
    });
    // clang-format on
}

TEST_F(SiscGrid, ARecalculationWritesTheSlotsAnew)
{
    // clang-format off
    Page({
        {__LINE__, "a typed slot is replaced when its step runs again, also by nothing",
         {Ordinary("-1000000"), ShortTerm("300000")},
         Both({{9951, 0, "-700000"}, {9959, 0, "0"}, {9950, 0, "-700000"}}),
         {{{{9951, 0, "777"}, Ordinary("-200000")},
           Both({{9951, 0, "0"}, {9959, 0, "100000"}, {9950, 0, "0"}, {9958, 0, "100000"}})},
          {{{9959, 0, "777"}, ShortTerm(N)},
           Both({{9951, 0, N}, {9959, 0, N}, {9950, 0, "-200000"}, {9958, 0, N}})}}},
    });
    // clang-format on
}

TEST_F(SiscGrid, ColumnAOfTheLossRowAndOfForestry)
{
    // clang-format off
    Page({
        {__LINE__, "a loss: shown, and without its sign beside it", {Loss("-300000")},
         {{9965, 0, "-300000"}, {9966, 0, "300000"}, {10019, 0, "-300000"}}},
        {__LINE__, "0 is no loss", {Loss("0")}, {{9965, 0, N}, {9966, 0, N}, {10019, 0, N}}},
        {__LINE__, "an income is no loss", {Loss("100")}, {{9965, 0, N}, {9966, 0, N}, {10019, 0, N}}},
        {__LINE__, "forestry and retirement income of 0 stay out", {Forestry("0"), Retirement("0")},
         {{9989, 0, N}, {9995, 0, N}, {10042, 0, N}, {10048, 0, N}}},
        {__LINE__, "the amount unless equal to the income before the income",
         {{8148, 0, "300000"}, ShortTerm("200000"), {8178, 0, "500000"}, LongTerm("400000"), {8192, 0, "700000"},
          Occasional("600000")},
         Both({{9957, 0, "300000"}, {9974, 0, "500000"}, {9982, 0, "700000"}})},
        {__LINE__, "nothing: every total empty", {},
         {{9881, 0, N}, {9949, 0, N}, {9981, 0, N}, {9999, 0, N}, {10003, 0, N}, {10034, 0, N}, {10052, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscGrid, LongTermTransferAndOccasionalIncomeTogether)
{
    // Columns D of the two rows typed over (an empty one left calculating,
    // which gives nothing here).
    const auto typed = [](const char* x, const char* y) {
        std::vector<RvCell> cells;
        if (x)
            cells.push_back({9979, 0, x, IDC_IC_INPUT});
        if (y)
            cells.push_back({9987, 0, y, IDC_IC_INPUT});
        return cells;
    };
    // clang-format off
    Page({
        {__LINE__, "halved together", typed("300000", "100000"), {{9981, 0, "200000"}}},
        {__LINE__, "a long-term loss added in full", typed("-200000", "500000"), {{9981, 0, "300000"}}},
        {__LINE__, "a long-term loss alone", typed("-200000", N), {{9981, 0, "-200000"}}},
        {__LINE__, "no long-term amount: the occasional income halved", typed(N, "500000"), {{9981, 0, "250000"}}},
        {__LINE__, "an odd sum: the half yen dropped", typed("300000", "1"), {{9981, 0, "150000"}}},
        {__LINE__, "a sum of 0 shows nothing", typed("100000", "-100000"), {{9981, 0, N}, {9999, 0, N}}},
        {__LINE__, "the second grid from its sources", {LongTerm("300000"), Occasional("100001")},
         {{10032, 0, "300000"}, {10040, 0, "100001"}, {10034, 0, "200000"}, {10052, 0, "200000"},
          {9981, 0, "200000"}}},
    });
    // clang-format on
}

TEST_F(SiscGrid, TheSecondGridLeavesOutThePublicPensions)
{
    // clang-format off
    Page({
        {__LINE__, "the page-1 incomes but salary and miscellaneous, the two other miscellaneous incomes at least 0, 7540",
         {Ordinary("1000000"), {9005, 0, "100000"}, {9007, 0, "10000"}, {9008, 0, "1000"}, {9009, 0, "100"},
          {9011, 0, "500000"}, {9017, 0, "300000"}, {7907, 0, "-50000"}, {7900, 0, "200000"}, {7540, 0, "3000000"}},
         {{9881, 0, "1911100"}, {9949, 0, "1911100"}, {10003, 0, "4311100"}, {9956, 0, "1911100"},
          {10010, 0, "4311100"}, {9999, 0, "1911100"}, {10052, 0, "4311100"}}},
        {__LINE__, "a miscellaneous loss alone counts 0: nothing shown",
         {{7907, 0, "-50000"}}, {{10003, 0, N}, {10004, 0, N}, {10052, 0, N}}},
        {__LINE__, "its own offsetting: the ordinary loss of 7540 against a short-term transfer",
         {{7540, 0, "-400000"}, ShortTerm("100000"), {9011, 0, "600000"}},
         {{10003, 0, "-400000"}, {10005, 0, "-300000"}, {10013, 0, "0"}, {10004, 0, "-300000"}, {10012, 0, "0"},
          {10010, 0, "-300000"}, {10018, 0, N}, {10052, 0, "-300000"},
          {9949, 0, "600000"}, {9951, 0, N}, {9959, 0, N}, {9999, 0, "700000"}}},
    });
    // clang-format on
}

}  // namespace
