// The deduction of carried-forward losses without the loss return, as
// scenarios worked out by hand from the order of the four controls. The
// losses are the dialog amounts 3295 to 3306; the incomes the return
// calculation's general income 7623 (a stand-in) and the stand-ins of
// sections C and E. An income with an amount that loses nothing has a
// deducted amount of 0; an empty income leaves it empty.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class CarriedLossWithoutLossReturn : public CRvKitTest {
protected:
    // The scenarios over the families and the model's plain items, the
    // return calculation's general income 7623 and the incomes of sections C
    // and E of the income-by-kind sheet standing in as plain inputs that they
    // give by hand.
    CarriedLossWithoutLossReturn()
    {
        m_StandInFirst = {7623, 7625, 7990, 8004, 8032, 8068, 8104, 8267, 8274, 8287, 8319, 8334, 8346};
    }
    void RunWithIncome(const std::vector<std::string>& families, const std::vector<RvScenario>& scenarios)
    {
        Run(families, {"RvSIKS"}, scenarios);
    }
};

constexpr const char* N = RV_NULL;

// The incomes of the return: general 7623, forest 8287, retirement 8319,
// C rows 01 to 05 (7990, 8004, 8032, 8068, 8104), E rows 01, 06, 07, 03
// (8267, 8334, 8346, 8274).
struct Incomes {
    const char* general = N;
    const char* forest = N;
    const char* retirement = N;
    const char* c01 = N;
    const char* c02 = N;
    const char* c03 = N;
    const char* c04 = N;
    const char* c05 = N;
    const char* e01 = N;
    const char* e06 = N;
    const char* e07 = N;
    const char* e03 = N;
};

std::vector<RvCell> Given(const Incomes& i)
{
    return {{7623, 0, i.general}, {8287, 0, i.forest}, {8319, 0, i.retirement}, {7990, 0, i.c01},
            {8004, 0, i.c02},     {8032, 0, i.c03},    {8068, 0, i.c04},        {8104, 0, i.c05},
            {8267, 0, i.e01},     {8334, 0, i.e06},    {8346, 0, i.e07},        {8274, 0, i.e03}};
}

// The incomes after the deduction, 8386 to 8397 in the same order.
std::vector<RvCell> After(const Incomes& i)
{
    return {{8386, 0, i.general}, {8387, 0, i.forest}, {8388, 0, i.retirement}, {8389, 0, i.c01},
            {8390, 0, i.c02},     {8391, 0, i.c03},    {8392, 0, i.c04},        {8393, 0, i.c05},
            {8394, 0, i.e01},     {8395, 0, i.e06},    {8396, 0, i.e07},        {8397, 0, i.e03}};
}

// The amounts deducted, 8398 to 8409 by income in the same order.
std::vector<RvCell> Deducted(const Incomes& i)
{
    return {{8398, 0, i.general}, {8399, 0, i.forest}, {8400, 0, i.retirement}, {8401, 0, i.c01},
            {8402, 0, i.c02},     {8403, 0, i.c03},    {8404, 0, i.c04},        {8405, 0, i.c05},
            {8406, 0, i.e01},     {8407, 0, i.e06},    {8408, 0, i.e07},        {8409, 0, i.e03}};
}

// The deducted amounts of incomes that lose nothing: 0 for every income with
// an amount, null for the empty ones.
Incomes Untouched(const Incomes& given)
{
    Incomes i;
    for (auto [from, to] : {std::pair{&given.general, &i.general}, {&given.forest, &i.forest},
                            {&given.retirement, &i.retirement}, {&given.c01, &i.c01}, {&given.c02, &i.c02},
                            {&given.c03, &i.c03}, {&given.c04, &i.c04}, {&given.c05, &i.c05},
                            {&given.e01, &i.e01}, {&given.e06, &i.e06}, {&given.e07, &i.e07},
                            {&given.e03, &i.e03}})
        *to = *from ? "0" : N;
    return i;
}

// Remaining losses: 00001 8362, 00005 8363, 00006 8364, 00007 8365, 00011
// 8366, 00012 8367, 00013 8368, 00014 8369, 00008 8370, 00009 8371, 00015
// 8372, 00010 8373.
std::vector<RvCell> Remaining(std::initializer_list<const char*> left)
{
    std::vector<RvCell> cells;
    int id = 8362;
    for (const char* v : left)
        cells.push_back({id++, 0, v});
    return cells;
}

// The C rows of a return whose loss 00006 is 1,000,000.
const Incomes kCRows = [] {
    Incomes i;
    i.general = "500000";
    i.c01 = "150000";
    i.c02 = "50000";
    i.c03 = "300000";
    i.c04 = "200000";
    i.c05 = "100000";
    return i;
}();

TEST_F(CarriedLossWithoutLossReturn, Loss00006AndTheTotalIncome)
{
    // 00006 1,000,000 takes C rows 03 300,000, 04 200,000, 05 100,000, 01
    // 150,000 and 02 50,000 (800,000) and 200,000 of general income 500,000.
    Incomes after;
    after.general = "300000";
    after.c01 = after.c02 = after.c03 = after.c04 = after.c05 = "0";
    Incomes deducted;
    deducted.general = "200000";
    deducted.c01 = "150000";
    deducted.c02 = "50000";
    deducted.c03 = "300000";
    deducted.c04 = "200000";
    deducted.c05 = "100000";
    // Above the limit nothing is deducted: every income that has an amount
    // shows a deduction of 0.
    const std::vector<RvCell> deducts =
        Join({After(after), Deducted(deducted), Remaining({N, N, "0", N, N, N, N, N, N, N, N, N})});
    const std::vector<RvCell> copies =
        Join({After(kCRows), Deducted(Untouched(kCRows)), Remaining({N, N, "1000000", N, N, N, N, N, N, N, N, N})});
    const std::vector<RvCell> loss = {{3297, 0, "1000000"}};
    RunWithIncome({"SIKS", "SISS"},
                  {
                      {__LINE__, "no total income: 00006 is deducted", Join({loss, Given(kCRows)}), deducts},
                      {__LINE__, "a total income of 30,000,000 is within the limit",
                       Join({loss, Given(kCRows), {{7625, 0, "30000000"}}}), deducts},
                      {__LINE__,
                       "30,000,001: 00006 is kept whole and the C rows pass unchanged",
                       Join({loss, Given(kCRows), {{7625, 0, "30000001"}}}),
                       copies,
                       {{{{7625, 0, "29999999"}}, deducts}, {{{7625, 0, N}}, deducts}}},
                  });
}

TEST_F(CarriedLossWithoutLossReturn, TheFourControlsInTurn)
{
    // 8410: 00001 800,000 takes general 500,000, then retirement 300,000 of
    // 400,000; 00005 500,000 takes forest 200,000 and the retirement's last
    // 100,000, 200,000 left.
    Incomes first;
    first.general = "500000";
    first.forest = "200000";
    first.retirement = "400000";
    Incomes firstAfter;
    firstAfter.general = firstAfter.forest = firstAfter.retirement = "0";
    // 8412: 00007 1,000,000 takes general 100,000, C01 200,000, passes the
    // empty C02 and the negative C03, takes E01 300,000, E06 150,000 and
    // 250,000 of E07 400,000; nothing is left for E03 and forest, which show
    // a deduction of 0 as the negative C03 does.
    Incomes third;
    third.general = "100000";
    third.forest = "50000";
    third.c01 = "200000";
    third.c03 = "-50000";
    third.e01 = "300000";
    third.e06 = "150000";
    third.e07 = "400000";
    third.e03 = "100000";
    Incomes thirdAfter = third;
    thirdAfter.general = thirdAfter.c01 = thirdAfter.e01 = thirdAfter.e06 = "0";
    thirdAfter.e07 = "150000";
    Incomes thirdDeducted = Untouched(third);
    thirdDeducted.general = "100000";
    thirdDeducted.c01 = "200000";
    thirdDeducted.e01 = "300000";
    thirdDeducted.e06 = "150000";
    thirdDeducted.e07 = "250000";
    RunWithIncome(
        {"SIKS", "SISS"},
        {
            {__LINE__, "losses 00001 and 00005", Join({{{3295, 0, "800000"}, {3296, 0, "500000"}}, Given(first)}),
             Join({After(firstAfter), Deducted(first), Remaining({"0", "200000", N, N, N, N, N, N, N, N, N, N})})},
            {__LINE__, "loss 00007, past a negative C row", Join({{{3304, 0, "1000000"}}, Given(third)}),
             Join({After(thirdAfter), Deducted(thirdDeducted), Remaining({N, N, N, "0", N, N, N, N, N, N, N, N})})},
        });
}

TEST_F(CarriedLossWithoutLossReturn, TheLastControlAndTheTaxYear)
{
    Incomes given;
    given.general = "120000";
    given.forest = "30000";
    given.retirement = "40000";
    given.c04 = "80000";
    given.e03 = "20000";
    const std::vector<RvCell> losses = {{3298, 0, "100000"}, {3299, 0, "50000"}, {3300, 0, "0"},
                                        {3302, 0, "70000"},  {3305, 0, "60000"}, {3306, 0, "500000"}};
    Incomes usedUp;
    usedUp.general = usedUp.forest = usedUp.retirement = usedUp.c04 = usedUp.e03 = "0";
    // 2025: 00011 takes 100,000 of general, 00012 forest 30,000 and general's
    // last 20,000; 00013 of 0 deducts nothing; 00008 takes retirement 40,000
    // (30,000 left); 00015 takes E03 20,000 and 40,000 of C04; 00010 takes
    // C04's last 40,000 (460,000 left).
    // 2024: 00011 and 00012 are emptied by the dialog; 00008 takes 70,000 of
    // general; 00015 general's last 50,000 and 10,000 of E03; 00010 E03's
    // last 10,000, C04 80,000, forest 30,000 and retirement 40,000 (340,000
    // left).
    // The losses are typed while the year is 2025; a year before 2025
    // empties 00011 and 00012 whenever they are typed.
    const std::vector<RvCell> in2025 = {{10, 0, "20251231"}};
    RunWithIncome(
        {"SIKS", "SISS", "BKj"},
        {
            {__LINE__, "tax year 2025", Join({in2025, losses, Given(given)}),
             Join({After(usedUp), Deducted(given),
                   Remaining({N, N, N, N, "0", "0", "0", N, "30000", N, "0", "460000"})})},
            {__LINE__, "tax year 2024: no 00011 and 00012",
             Join({in2025, losses, Given(given), {{10, 0, "20241231"}}}),
             Join({After(usedUp),
                   Deducted(given),
                   {{3298, 0, N}, {3299, 0, N}},
                   Remaining({N, N, N, N, N, N, "0", N, "0", N, "0", "340000"})})},
        });
}

// Loss 00011 typed into a return of 2024 with automatic calculation on: the
// dialog's control empties it at once, so nothing of it is deducted from the
// general income of 1,000,000 (950,000 would be left if it were).
TEST_F(CarriedLossWithoutLossReturn, ALossTypedAfterAYearBefore2025IsNeverDeducted)
{
    const std::vector<RvCell> after = {{15, 0, "2024"}, {3298, 0, N}, {8354, 0, N}, {8386, 0, "1000000"},
                                       {8398, 0, "0"},  {8366, 0, N}};
    RunWithIncome({"SIKS", "SISS", "BKj"},
                  {{__LINE__, "a return of 2024 with a general income of 1,000,000",
                    {{10, 0, "20241231"}, {7623, 0, "1000000"}}, after}});
    ASSERT_EQ(CIDObject::zIsAutoCalc(), 1);
    // Typed as the dialog types it: the value is taken, then the control
    // that the change marks empties it.
    EXPECT_EQ(CIDObject::zSetBCDValue(3298, 0, CCmxIsValueBCD(50000)), 1);
    for (const RvCell& c : after)
        EXPECT_EQ(ValueText(c.id, c.row), c.value ? c.value : "<null>") << "item " << c.id;
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    for (const RvCell& c : after)
        EXPECT_EQ(ValueText(c.id, c.row), c.value ? c.value : "<null>") << "item " << c.id << " recalculated";
}

TEST_F(CarriedLossWithoutLossReturn, NoLossesAndEmptyIncomes)
{
    Incomes given;
    given.general = "300000";
    given.c01 = "100000";
    given.e07 = "-20000";
    Incomes none;
    RunWithIncome({"SIKS", "SISS"},
                  {
                      {__LINE__, "every income passes unchanged, 0 is deducted, also from a negative one",
                       Given(given),
                       Join({After(given), Deducted(Untouched(given)), Remaining({N, N, N, N, N, N, N, N, N, N, N, N})})},
                      {__LINE__,
                       "no income at all",
                       {{3297, 0, "1000000"}},
                       Join({After(none), Deducted(none), Remaining({N, N, "1000000", N, N, N, N, N, N, N, N, N})})},
                  });
}

// The orders within the controls where a loss runs out part of the way.
TEST_F(CarriedLossWithoutLossReturn, WhereALossRunsOut)
{
    // 00006 550,000 takes C row 03 300,000, C row 04 200,000 and 50,000 of C
    // row 05; C rows 01 and 02 and the general income keep theirs.
    Incomes cAfter = kCRows;
    cAfter.c03 = cAfter.c04 = "0";
    cAfter.c05 = "50000";
    Incomes cDeducted = Untouched(kCRows);
    cDeducted.c03 = "300000";
    cDeducted.c04 = "200000";
    cDeducted.c05 = "50000";
    // 00006 1,500,000 takes the five C rows (800,000), general income
    // 500,000, forest 100,000 and 100,000 of retirement 150,000.
    Incomes wide = kCRows;
    wide.forest = "100000";
    wide.retirement = "150000";
    Incomes wideAfter;
    wideAfter.general = wideAfter.forest = wideAfter.c01 = wideAfter.c02 = wideAfter.c03 = wideAfter.c04 =
        wideAfter.c05 = "0";
    wideAfter.retirement = "50000";
    Incomes wideDeducted = wide;
    wideDeducted.retirement = "100000";
    // 00007 90,000 takes E row 03 10,000, C row 04 40,000, C row 05 30,000
    // and 10,000 of forest 20,000; retirement keeps its 50,000.
    Incomes tail;
    tail.c04 = "40000";
    tail.c05 = "30000";
    tail.forest = "20000";
    tail.retirement = "50000";
    tail.e03 = "10000";
    Incomes tailAfter = tail;
    tailAfter.c04 = tailAfter.c05 = tailAfter.e03 = "0";
    tailAfter.forest = "10000";
    Incomes tailDeducted = Untouched(tail);
    tailDeducted.c04 = "40000";
    tailDeducted.c05 = "30000";
    tailDeducted.e03 = "10000";
    tailDeducted.forest = "10000";
    // 8413's pairs over general 20,000, forest 30,000, retirement 60,000:
    // 00013 50,000 takes general, 00014 40,000 forest, 00013 30,000 of
    // retirement, 00014 its last 10,000; 00008 10,000 of the 20,000 left and
    // 00009 30,000 the last 10,000 (20,000 of 00009 left).
    Incomes pairs;
    pairs.general = "20000";
    pairs.forest = "30000";
    pairs.retirement = "60000";
    Incomes pairsAfter;
    pairsAfter.general = pairsAfter.forest = pairsAfter.retirement = "0";
    // Above the limit 8411 passes C rows 01 150,000 and 03 300,000 on and
    // keeps 00006 whole; 00007 200,000 then takes C row 01 and 50,000 of C
    // row 03.
    Incomes twoRows;
    twoRows.c01 = "150000";
    twoRows.c03 = "300000";
    Incomes twoRowsAfter;
    twoRowsAfter.c01 = "0";
    twoRowsAfter.c03 = "250000";
    Incomes twoRowsDeducted;
    twoRowsDeducted.c01 = "150000";
    twoRowsDeducted.c03 = "50000";
    RunWithIncome(
        {"SIKS", "SISS"},
        {
            {__LINE__, "00006 runs out in C row 05", Join({{{3297, 0, "550000"}}, Given(kCRows)}),
             Join({After(cAfter), Deducted(cDeducted), Remaining({N, N, "0", N, N, N, N, N, N, N, N, N})})},
            {__LINE__, "00006 past the C rows: general income, forest, retirement",
             Join({{{3297, 0, "1500000"}}, Given(wide)}),
             Join({After(wideAfter), Deducted(wideDeducted), Remaining({N, N, "0", N, N, N, N, N, N, N, N, N})})},
            {__LINE__, "00007 from E row 03, C rows 04 and 05, forest, then retirement",
             Join({{{3304, 0, "90000"}}, Given(tail)}),
             Join({After(tailAfter), Deducted(tailDeducted), Remaining({N, N, N, "0", N, N, N, N, N, N, N, N})})},
            {__LINE__, "the pairs 00013, 00014 and 00008, 00009",
             Join({{{3300, 0, "50000"}, {3301, 0, "40000"}, {3302, 0, "10000"}, {3303, 0, "30000"}}, Given(pairs)}),
             Join({After(pairsAfter), Deducted(pairs), Remaining({N, N, N, N, N, N, "0", "0", "0", "20000", N, N})})},
            {__LINE__, "above the limit 00007 still takes the C rows",
             Join({{{3297, 0, "1000000"}, {3304, 0, "200000"}, {7625, 0, "40000000"}}, Given(twoRows)}),
             Join({After(twoRowsAfter), Deducted(twoRowsDeducted),
                   Remaining({N, N, "1000000", "0", N, N, N, N, N, N, N, N})})},
        });
}

// A change of one input reruns the whole chain: every later control starts
// again from what the controls before it leave now, not from its own last
// result.
TEST_F(CarriedLossWithoutLossReturn, AChangeRunsTheChainAgain)
{
    // 00006 100,000 from general 500,000: 400,000. With 00001 300,000 first:
    // 200,000, then 100,000.
    const std::vector<RvCell> start = {{3297, 0, "100000"}, {7623, 0, "500000"}};
    RunWithIncome(
        {"SIKS", "SISS"},
        {
            {__LINE__,
             "a loss that only the first control reads",
             start,
             {{8386, 0, "400000"}, {8398, 0, "100000"}, {8364, 0, "0"}},
             {{{{3295, 0, "300000"}}, {{8386, 0, "100000"}, {8398, 0, "400000"}, {8362, 0, "0"}, {8364, 0, "0"}}},
              {{{3295, 0, N}}, {{8386, 0, "400000"}, {8398, 0, "100000"}, {8362, 0, N}}}}},
            {__LINE__,
             "a loss of the last control, then the general income",
             start,
             {{8386, 0, "400000"}},
             {{{{3306, 0, "50000"}}, {{8386, 0, "350000"}, {8398, 0, "150000"}, {8373, 0, "0"}}},
              {{{7623, 0, "120000"}}, {{8386, 0, "0"}, {8398, 0, "120000"}, {8364, 0, "0"}, {8373, 0, "30000"}}}}},
            {__LINE__,
             "the total income crosses the limit and back",
             Join({start, {{8032, 0, "60000"}}}),
             {{8386, 0, "460000"}, {8391, 0, "0"}, {8403, 0, "60000"}},
             {{{{7625, 0, "40000000"}}, {{8386, 0, "500000"}, {8391, 0, "60000"}, {8403, 0, "0"}, {8364, 0, "100000"}}},
              {{{7625, 0, "1"}}, {{8386, 0, "460000"}, {8391, 0, "0"}, {8403, 0, "60000"}, {8364, 0, "0"}}}}},
        });
}

// Where the two losses of a pair outrun the three incomes they may take, each
// is left with what its own order of steps did not reach: over general
// income 100,000, forest 200,000 and retirement 100,000, the first loss of
// 300,000 takes general income (200,000 left), the second of 300,000 forest
// (100,000 left), then the first takes retirement (100,000 left) and nothing
// is left for the second.
struct LossPair {
    int line;
    const char* name;
    int first;  // dialog items
    int second;
    int firstLeft;  // remaining losses
    int secondLeft;
};

constexpr LossPair kPairs[] = {
    {__LINE__, "00001 and 00005", 3295, 3296, 8362, 8363},
    {__LINE__, "00011 and 00012", 3298, 3299, 8366, 8367},
    {__LINE__, "00013 and 00014", 3300, 3301, 8368, 8369},
    {__LINE__, "00008 and 00009", 3302, 3303, 8370, 8371},
};

TEST_F(CarriedLossWithoutLossReturn, WhereAPairOutrunsTheIncomes)
{
    Incomes given;
    given.general = "100000";
    given.forest = "200000";
    given.retirement = "100000";
    Incomes usedUp;
    usedUp.general = usedUp.forest = usedUp.retirement = "0";
    std::vector<RvScenario> scenarios;
    for (const LossPair& p : kPairs)
        scenarios.push_back({p.line, p.name, Join({{{p.first, 0, "300000"}, {p.second, 0, "300000"}}, Given(given)}),
                             Join({After(usedUp), Deducted(given),
                                   {{p.firstLeft, 0, "100000"}, {p.secondLeft, 0, "100000"}}})});
    RunWithIncome({"SIKS", "SISS"}, scenarios);
}

// The order in which a loss meets the incomes, place by place. Each income
// holds an amount of its own by its place in the loss's order (1,000,
// doubled at each further place), and the loss runs out half-way through one
// place: the incomes before it are used up, the income at the cut keeps half
// its amount and gives half, the incomes after it keep theirs and give
// 0. Moving any income one place on in the order changes the figures.
struct IncomeItems {
    int source;
    int after;
    int deducted;
};

constexpr IncomeItems kGeneralIncome{7623, 8386, 8398}, kForest{8287, 8387, 8399}, kRetirement{8319, 8388, 8400},
    kC01{7990, 8389, 8401}, kC02{8004, 8390, 8402}, kC03{8032, 8391, 8403}, kC04{8068, 8392, 8404},
    kC05{8104, 8393, 8405}, kE01{8267, 8394, 8406}, kE06{8334, 8395, 8407}, kE07{8346, 8396, 8408},
    kE03{8274, 8397, 8409};

struct Cut {
    int line;
    const char* loss;
    int place;  // the place where the loss runs out; past the last: the loss outruns them all
    const char* kept;
    const char* remaining;
};

const std::vector<const char*> kByPlace = {"1000",   "2000",   "4000",   "8000",    "16000",   "32000",
                                           "64000",  "128000", "256000", "512000",  "1024000", "2048000"};

// A loss and its order: the dialog item, the remaining loss, the incomes in
// the order the loss meets them.
struct LossOrder {
    int line;
    const char* name;
    int dialog;
    int remaining;
    std::vector<IncomeItems> order;
};

std::vector<RvScenario> CutScenarios(const LossOrder& loss, std::initializer_list<Cut> cuts)
{
    std::vector<RvScenario> scenarios;
    for (const Cut& cut : cuts) {
        std::vector<RvCell> inputs = {{loss.dialog, 0, cut.loss}};
        std::vector<RvCell> expects = {{loss.remaining, 0, cut.remaining}};
        for (int place = 0; place < static_cast<int>(loss.order.size()); ++place) {
            const IncomeItems& income = loss.order[place];
            const char* own = kByPlace[place];
            inputs.push_back({income.source, 0, own});
            expects.push_back({income.after, 0, place < cut.place ? "0" : place == cut.place ? cut.kept : own});
            expects.push_back({income.deducted, 0, place < cut.place ? own : place == cut.place ? cut.kept : "0"});
        }
        scenarios.push_back({loss.line, Stored(std::string(loss.name) + ", line " + std::to_string(cut.line) + ": " +
                                               cut.loss),
                             inputs, expects});
    }
    return scenarios;
}

TEST_F(CarriedLossWithoutLossReturn, EachLossMeetsTheIncomesInItsOrder)
{
    // 00006: C rows 03, 04, 05, 01, 02, then general income, forest and
    // retirement (255,000 in all).
    const LossOrder loss00006{__LINE__, "00006", 3297, 8364,
                              {kC03, kC04, kC05, kC01, kC02, kGeneralIncome, kForest, kRetirement}};
    // 00007, 00015 and 00010: general income, C rows 01, 02, 03, E rows 01,
    // 06, 07, 03, C rows 04, 05, forest, retirement (4,095,000 in all).
    const std::vector<IncomeItems> everyIncome = {kGeneralIncome, kC01, kC02, kC03, kE01, kE06,
                                                  kE07,           kE03, kC04, kC05, kForest, kRetirement};
    const std::initializer_list<Cut> everyIncomeCuts = {
        {__LINE__, "500", 0, "500", "0"},         {__LINE__, "2000", 1, "1000", "0"},
        {__LINE__, "5000", 2, "2000", "0"},       {__LINE__, "11000", 3, "4000", "0"},
        {__LINE__, "23000", 4, "8000", "0"},      {__LINE__, "47000", 5, "16000", "0"},
        {__LINE__, "95000", 6, "32000", "0"},     {__LINE__, "191000", 7, "64000", "0"},
        {__LINE__, "383000", 8, "128000", "0"},   {__LINE__, "767000", 9, "256000", "0"},
        {__LINE__, "1535000", 10, "512000", "0"}, {__LINE__, "3071000", 11, "1024000", "0"},
        {__LINE__, "5000000", 12, "0", "905000"},
    };
    std::vector<RvScenario> scenarios = CutScenarios(loss00006, {
                                                                    {__LINE__, "500", 0, "500", "0"},
                                                                    {__LINE__, "2000", 1, "1000", "0"},
                                                                    {__LINE__, "5000", 2, "2000", "0"},
                                                                    {__LINE__, "11000", 3, "4000", "0"},
                                                                    {__LINE__, "23000", 4, "8000", "0"},
                                                                    {__LINE__, "47000", 5, "16000", "0"},
                                                                    {__LINE__, "95000", 6, "32000", "0"},
                                                                    {__LINE__, "191000", 7, "64000", "0"},
                                                                    {__LINE__, "300000", 8, "0", "45000"},
                                                                });
    for (const LossOrder& loss : {LossOrder{__LINE__, "00007", 3304, 8365, everyIncome},
                                  LossOrder{__LINE__, "00015", 3305, 8372, everyIncome},
                                  LossOrder{__LINE__, "00010", 3306, 8373, everyIncome}}) {
        const std::vector<RvScenario> more = CutScenarios(loss, everyIncomeCuts);
        scenarios.insert(scenarios.end(), more.begin(), more.end());
    }
    RunWithIncome({"SIKS", "SISS"}, scenarios);
}

// An income that goes empty takes no part any more: its target goes back to
// empty, and so does its deducted amount (0 while it had an amount), at each of the controls that first
// write an income (8410 general income and forest, 8411 the C rows, 8412 the
// E rows).
TEST_F(CarriedLossWithoutLossReturn, AnIncomeThatGoesEmpty)
{
    // 00001 50,000 takes 50,000 of general income 100,000.
    RunWithIncome(
        {"SIKS", "SISS"},
        {
            {__LINE__,
             "forest, C row 01, E row 01, then general income go empty",
             {{3295, 0, "50000"}, {7623, 0, "100000"}, {8287, 0, "200000"}, {7990, 0, "300000"}, {8267, 0, "400000"}},
             {{8386, 0, "50000"},
              {8398, 0, "50000"},
              {8387, 0, "200000"},
              {8399, 0, "0"},
              {8389, 0, "300000"},
              {8401, 0, "0"},
              {8394, 0, "400000"},
              {8406, 0, "0"},
              {8362, 0, "0"}},
             {{{{8287, 0, N}}, {{8387, 0, N}, {8399, 0, N}, {8386, 0, "50000"}}},
              {{{7990, 0, N}}, {{8389, 0, N}, {8401, 0, N}}},
              {{{8267, 0, N}}, {{8394, 0, N}, {8406, 0, N}}},
              // no income left for 00001: it stays whole
              {{{7623, 0, N}}, {{8386, 0, N}, {8398, 0, N}, {8362, 0, "50000"}}}}},
        });
}

}  // namespace
