// The deduction of carried-forward losses on the loss return, as scenarios
// worked out by hand from the stages and the order of each kind of control.
// The incomes come from the loss return's first sheet and section E
// (stand-ins): kind 1 is 9999 less 9994 and 9998, kind 2 9994, kind 3 9998,
// kind 4 9889 (with 9904 or 9905), kind 5 8267 + 8334, kind 6 8274, kind 7
// 8346. The loss rows come from the carry-forward table or, while the annex
// (sheet kind 65) is selected, from the annex (stand-ins as well).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class CarriedLossOnLossReturn : public CRvKitTest {
protected:
    // Section E of the income-by-kind sheet and the return calculation's
    // total income 7625 are built: the incomes these scenarios give them
    // stand in as plain inputs.
    // The loss return's page 4 (1) amounts (9889, 9904, 9905, 9994, 9998,
    // 9999) are calculated there; the scenarios give them by hand.
    CarriedLossOnLossReturn()
    {
        m_StandInFirst = {7625, 8267, 8274, 8287, 8319, 8334, 8346, 9889, 9904, 9905, 9994, 9998, 9999};
    }
    void RunOverSectionE(const std::vector<std::string>& families, const std::vector<std::string>& models,
                         const std::vector<RvScenario>& scenarios)
    {
        Run(families, models, scenarios);
    }
};

constexpr const char* N = RV_NULL;

// The incomes after stage k (0 to 7, in chain order), kinds 1 to 7.
constexpr int kAfterStage[8] = {3365, 3409, 3380, 3435, 3402, 3468, 3449, 3482};

std::vector<RvCell> AfterStage(int stage, const std::vector<const char*>& kinds)
{
    std::vector<RvCell> cells;
    int id = kAfterStage[stage];
    for (const char* v : kinds)
        cells.push_back({id++, 0, v});
    return cells;
}

// The same incomes after every stage from the first given on.
std::vector<RvCell> AfterStagesFrom(int first, const std::vector<const char*>& kinds)
{
    std::vector<RvCell> cells;
    for (int stage = first; stage < 8; ++stage) {
        const std::vector<RvCell> part = AfterStage(stage, kinds);
        cells.insert(cells.end(), part.begin(), part.end());
    }
    return cells;
}

// The sources of the seven incomes: kind 1 is first less second less third.
std::vector<RvCell> FirstSheet(const char* first, const char* second, const char* third)
{
    return {{9999, 0, first}, {9994, 0, second}, {9998, 0, third}};
}

TEST_F(CarriedLossOnLossReturn, TheSevenIncomes)
{
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"},
        {
            {__LINE__, "nothing given: every kind is 0", {}, AfterStagesFrom(0, {"0", "0", "0", "0", "0", "0", "0"})},
            {__LINE__, "each kind from its sources",
             Join({FirstSheet("500000", "100000", "50000"),
                   {{9889, 0, "70000"},
                    {9904, 0, "3000"},
                    {9905, 0, "9000"},
                    {8267, 0, "20000"},
                    {8334, 0, "5000"},
                    {8274, 0, "60000"},
                    {8346, 0, "80000"}}}),
             Join({{{3358, 0, "350000"},
                    {3359, 0, "100000"},
                    {3360, 0, "50000"},
                    {3361, 0, "73000"},
                    {3362, 0, "25000"},
                    {3364, 0, "60000"},
                    {3363, 0, "80000"}},
                   AfterStagesFrom(0, {"350000", "100000", "50000", "73000", "25000", "60000", "80000"})})},
            {__LINE__, "negative sources count as 0; kind 4 takes 9905 while 9904 is empty",
             Join({FirstSheet("-500000", "-100000", "-50000"),
                   {{9889, 0, "-70000"},
                    {9905, 0, "9000"},
                    {8267, 0, "-20000"},
                    {8334, 0, "5000"},
                    {8274, 0, "-60000"},
                    {8346, 0, "-80000"}}}),
             AfterStagesFrom(0, {"0", "0", "0", "9000", "5000", "0", "0"})},
            {__LINE__,
             "a negative 9904 is taken before 9905 and counts as 0",
             {{9904, 0, "-3000"}, {9905, 0, "9000"}},
             {{3361, 0, "0"}}},
        });
}

TEST_F(CarriedLossOnLossReturn, RowSevenFromEveryKindInItsOrder)
{
    // Row 7 1,000,000 takes kind 1 200,000, kind 4 0, kind 5 300,000, kind 7
    // 400,000 (100,000 left), 500,000 of kind 6 (0 left); kinds 2 and 3
    // keep theirs.
    const std::vector<RvCell> given =
        Join({FirstSheet("300000", "100000", N),
              {{8267, 0, "300000"}, {8274, 0, "500000"}, {8346, 0, "400000"}, {10125, 0, "1000000"}}});
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"},
        {
            {__LINE__, "kinds 1, 4, 5, 7, 6, 2, 3", given,
             Join({AfterStagesFrom(1, {"0", "100000", "0", "0", "0", "400000", "0"}),
                   {{3530, 0, "0"}, {3517, 0, "100000"}, {3518, 0, "0"}},
                   // rows 1 to 6 of the block are 0, and nothing else is deducted
                   {{3524, 0, "0"}, {3525, 0, "0"}, {3526, 0, "0"}, {3527, 0, "0"}, {3528, 0, "0"}, {3529, 0, "0"}},
                   // without the annex rows 8 to 10 are 0 everywhere
                   {{3519, 0, "0"},
                    {3531, 0, "0"},
                    {3522, 0, "0"},
                    {3523, 0, "0"},
                    {3533, 0, "0"},
                    {3497, 0, "0"},
                    {3498, 0, "0"},
                    {3501, 0, "0"},
                    {3588, 0, "0"},
                    {3589, 0, "0"},
                    {3575, 0, "0"},
                    {3576, 0, "0"}}})},
            {__LINE__, "a row larger than everything: the excess is left",
             Join({FirstSheet("300000", "100000", N), {{10125, 0, "5000000"}}}),
             Join({AfterStagesFrom(1, {"0", "0", "0", "0", "0", "0", "0"}),
                   {{3530, 0, "4700000"}, {3517, 0, "4800000"}, {3518, 0, "4800000"}}})},
        });
}

TEST_F(CarriedLossOnLossReturn, RowsOneToFiveAndANegativeKindOne)
{
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"},
        {
            // Kinds 1 to 3 of 200,000, 100,000 and 150,000: row 1 50,000 takes
            // 50,000 of kind 1; row 2 200,000 takes kind 2 and 100,000 of kind
            // 1; kind 3 keeps its own.
            {__LINE__, "rows 1 and 2",
             Join({FirstSheet("450000", "100000", "150000"), {{10113, 0, "50000"}, {10115, 0, "200000"}}}),
             Join(
                 {AfterStagesFrom(1, {"50000", "0", "150000", "0", "0", "0", "0"}), {{3524, 0, "0"}, {3525, 0, "0"}}})},
            // Kinds 1 to 3 of 300,000, 80,000 and 20,000: row 3 200,000 and row
            // 4 take kind 1 (150,000 of row 4 left); row 5 50,000 takes 50,000
            // of kind 2; row 4 then takes the rest of kind 2 and kind 3.
            {__LINE__, "rows 3 to 5",
             Join({FirstSheet("400000", "80000", "20000"),
                   {{10117, 0, "200000"}, {10119, 0, "250000"}, {10121, 0, "50000"}}}),
             Join({AfterStagesFrom(1, {"0", "0", "0", "0", "0", "0", "0"}),
                   {{3526, 0, "0"}, {3527, 0, "100000"}, {3528, 0, "0"}}})},
            // Kind 1 is 10,000 - 30,000 - 5,000: row 1 passes it and takes
            // kinds 2 and 3 instead.
            {__LINE__, "a negative kind 1 passes every stage",
             Join({FirstSheet("10000", "30000", "5000"), {{10113, 0, "100000"}}}),
             Join({{{3358, 0, "-25000"}},
                   AfterStage(0, {"-25000", "30000", "5000", "0", "0", "0", "0"}),
                   AfterStagesFrom(1, {"-25000", "0", "0", "0", "0", "0", "0"}),
                   {{3524, 0, "65000"}}})},
            {__LINE__, "a negative carry-forward amount deducts nothing",
             Join({FirstSheet("40000", N, N), {{10113, 0, "-50000"}}}),
             Join({{{3510, 0, "0"}, {3524, 0, "0"}}, AfterStagesFrom(1, {"40000", "0", "0", "0", "0", "0", "0"})})},
        });
}

TEST_F(CarriedLossOnLossReturn, RowSixAndTheTotalIncome)
{
    // Row 6 100,000 takes kind 4 60,000, then kind 1 40,000.
    const std::vector<RvCell> given =
        Join({FirstSheet("50000", "10000", N), {{9889, 0, "60000"}, {10123, 0, "100000"}}});
    const std::vector<RvCell> deducts =
        Join({AfterStagesFrom(1, {"0", "10000", "0", "0", "0", "0", "0"}), {{3529, 0, "0"}}});
    const std::vector<RvCell> copies =
        Join({AfterStagesFrom(1, {"40000", "10000", "0", "60000", "0", "0", "0"}), {{3529, 0, "100000"}}});
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"},
        {
            {__LINE__, "no total income: row 6 is not deducted", given, copies},
            {__LINE__,
             "30,000,000 deducts row 6",
             Join({given, {{7625, 0, "30000000"}}}),
             deducts,
             {{{{7625, 0, "30000001"}}, copies}, {{{7625, 0, "0"}}, deducts}, {{{7625, 0, N}}, copies}}},
        });
}

TEST_F(CarriedLossOnLossReturn, TheAnnex)
{
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"},
        {
            {__LINE__, "without the annex row 1 is the carry-forward table's",
             Join({FirstSheet("200000", N, N), {{10113, 0, "999999"}, {10422, 0, "50000"}}}),
             Join({{{3510, 0, "999999"}, {3524, 0, "799999"}},
                   AfterStagesFrom(1, {"0", "0", "0", "0", "0", "0", "0"})})},
            {__LINE__, "with the annex row 1 is the annex's",
             Join({Selected({"65"}), FirstSheet("200000", N, N), {{10113, 0, "999999"}, {10422, 0, "50000"}}}),
             Join(
                 {{{3510, 0, "50000"}, {3524, 0, "0"}}, AfterStagesFrom(1, {"150000", "0", "0", "0", "0", "0", "0"})})},
            {__LINE__,
             "the annex not selected: rows 8 to 10 are 0 whatever it holds",
             Join({Selected({"30", "60"}),
                   {{10395, 0, "30000"}, {10535, 0, "40000"}, {375, 2, "65"}, {371, 2, "FALSE"}}}),
             {{3494, 0, "0"}, {3574, 0, "0"}}},
            {__LINE__,
             "the annex selected and then not: the loss rows follow the selection",
             Join({FirstSheet("200000", N, N), {{10113, 0, "999999"}, {10422, 0, "50000"}, {10399, 0, "30000"}}}),
             {{3510, 0, "999999"}, {3524, 0, "799999"}, {3496, 0, "0"}},
             {{Selected({"65"}), {{3510, 0, "50000"}, {3524, 0, "0"}, {3496, 0, "30000"}, {3501, 0, "0"}}},
              {{{371, 0, "FALSE"}}, {{3510, 0, "999999"}, {3524, 0, "799999"}, {3496, 0, "0"}, {3501, 0, "0"}}}}},
            {__LINE__, "with the annex an empty annex amount is 0 whatever the table holds",
             Join({Selected({"65"}), FirstSheet("200000", N, N), {{10113, 0, "999999"}, {10125, 0, "30000"}}}),
             Join({{{3510, 0, "0"}, {3524, 0, "0"}, {3516, 0, "0"}, {3530, 0, "0"}},
                   AfterStagesFrom(1, {"200000", "0", "0", "0", "0", "0", "0"})})},
            {__LINE__, "a negative annex amount counts as 0",
             Join({Selected({"65"}), FirstSheet("200000", N, N),
                   {{10113, 0, "50000"}, {10422, 0, "-50000"}, {10535, 0, "-40000"}, {10399, 0, "-30000"}}}),
             Join({{{3510, 0, "0"}, {3524, 0, "0"}, {3574, 0, "0"}, {3589, 0, "0"}, {3496, 0, "0"}, {3501, 0, "0"}},
                   AfterStagesFrom(0, {"200000", "0", "0", "0", "0", "0", "0"})})},
        });
}

TEST_F(CarriedLossOnLossReturn, TheThreeRowStage)
{
    // Section 14 rows 8, 9, 10 (30,000, 20,000, 500,000) of the annex over
    // kinds 1 to 7 of 100,000, 10,000, 40,000, 60,000, 20,000, 70,000,
    // 25,000: row 8 takes 30,000 of kind 1; row 9 kind 2 and 10,000 of kind
    // 1; row 10 takes kinds 1, 4, 5 and 7 (335,000 left), kind 6 (265,000
    // left), kind 2 (already 0) and kind 3, 225,000 left.
    const std::vector<RvCell> incomes =
        Join({FirstSheet("150000", "10000", "40000"),
              {{9889, 0, "60000"}, {8267, 0, "5000"}, {8334, 0, "15000"}, {8274, 0, "70000"}, {8346, 0, "25000"}}});
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"},
        {
            {__LINE__, "stage 04",
             Join({Selected({"65"}), incomes, {{10395, 0, "30000"}, {10397, 0, "20000"}, {10399, 0, "500000"}}}),
             Join({AfterStagesFrom(0, {"0", "0", "0", "0", "0", "0", "0"}),
                   {{3499, 0, "0"}, {3500, 0, "0"}, {3501, 0, "225000"}, {3497, 0, "335000"}, {3498, 0, "265000"}}})},
        });
}

TEST_F(CarriedLossOnLossReturn, TheSixRowStage)
{
    // The same incomes reach the last stage unchanged. 8SZ 30,000 and 9SZ
    // 20,000 leave kind 1 60,000; row 8 50,000 and row 9 5,000 leave it
    // 5,000; 10SZ 100,000 takes kinds 1, 4, 5 and 15,000 of kind 7 (0 left
    // after kind 7); row 10 1,000,000 takes kind 7's 10,000 (990,000 left),
    // kind 6 (920,000 left) and kind 3, 880,000 left.
    const std::vector<RvCell> incomes =
        Join({FirstSheet("150000", "10000", "40000"),
              {{9889, 0, "60000"}, {8267, 0, "5000"}, {8334, 0, "15000"}, {8274, 0, "70000"}, {8346, 0, "25000"}}});
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"},
        {
            {__LINE__, "stage 02, second part",
             Join({Selected({"65"}),
                   incomes,
                   {{10514, 0, "30000"},
                    {10517, 0, "20000"},
                    {10520, 0, "50000"},
                    {10523, 0, "5000"},
                    {10532, 0, "100000"},
                    {10535, 0, "1000000"}}}),
             Join({AfterStage(6, {"100000", "10000", "40000", "60000", "20000", "70000", "25000"}),
                   AfterStage(7, {"0", "0", "0", "0", "0", "0", "0"}),
                   {{3584, 0, "0"},
                    {3585, 0, "0"},
                    {3586, 0, "0"},
                    {3587, 0, "0"},
                    {3588, 0, "0"},
                    {3589, 0, "880000"},
                    {3572, 0, "0"},
                    {3573, 0, "0"},
                    {3575, 0, "990000"},
                    {3576, 0, "920000"}}})},
        });
}

// Every loss row of the five year blocks: where it reads its amount without
// the annex (the carry-forward table, rows 1 to 7 only) and with it, and the
// item that receives its remaining loss. Rows 8 to 10 have no table item.
struct LossRow {
    const char* name;
    int table;  // -1: none
    int annex;
    int row;
    int remaining;
};

constexpr LossRow kLossRows[] = {
    {"10/1", 10113, 10422, 3510, 3524},    {"10/2", 10115, 10424, 3511, 3525},    {"10/3", 10117, 10426, 3512, 3526},
    {"10/4", 10119, 10428, 3513, 3527},    {"10/5", 10121, 10430, 3514, 3528},    {"10/6", 10123, 10438, 3515, 3529},
    {"10/7", 10125, 10440, 3516, 3530},    {"10/8", -1, 10432, 3519, 3531},       {"10/9", -1, 10435, 3520, 3532},
    {"10/10", -1, 10442, 3521, 3533},      {"11/1", 10133, 10463, 3534, 3548},    {"11/2", 10136, 10466, 3535, 3549},
    {"11/3", 10139, 10469, 3536, 3550},    {"11/4", 10142, 10472, 3537, 3551},    {"11/5", 10145, 10475, 3538, 3552},
    {"11/6", 10148, 10484, 3539, 3553},    {"11/7", 10151, 10487, 3540, 3554},    {"11/8", -1, 10478, 3543, 3555},
    {"11/9", -1, 10481, 3544, 3556},       {"11/10", -1, 10490, 3545, 3557},      {"12/1", 10160, 10499, 3558, 3577},
    {"12/2", 10163, 10502, 3559, 3578},    {"12/3", 10166, 10505, 3560, 3579},    {"12/4", 10169, 10508, 3561, 3580},
    {"12/5", 10172, 10511, 3562, 3581},    {"12/6", 10175, 10526, 3563, 3582},    {"12/7", 10178, 10529, 3564, 3583},
    {"12/8SZ", -1, 10514, 3567, 3584},     {"12/9SZ", -1, 10517, 3568, 3585},     {"12/8", -1, 10520, 3569, 3586},
    {"12/9", -1, 10523, 3570, 3587},       {"12/10SZ", -1, 10532, 3571, 3588},    {"12/10", -1, 10535, 3574, 3589},
    {"13/8", -1, 10407, 3502, 3507},       {"13/9", -1, 10410, 3503, 3508},       {"13/10", -1, 10413, 3504, 3509},
    {"14/8", -1, 10395, 3494, 3499},       {"14/9", -1, 10397, 3495, 3500},       {"14/10", -1, 10399, 3496, 3501},
};

// The items that keep the remaining loss of a row 7 or 10 right after its
// deduction from kind 7 and from kind 6, by the row's own item.
struct Carried {
    int row;
    int afterKind7;
    int afterKind6;
};

constexpr Carried kCarried[] = {{3516, 3517, 3518}, {3540, 3541, 3542}, {3564, 3565, 3566}, {3496, 3497, 3498},
                                {3504, 3505, 3506}, {3521, 3522, 3523}, {3545, 3546, 3547}, {3571, 3572, 3573},
                                {3574, 3575, 3576}};

const char* Amount(long value) { return Stored(std::to_string(value)); }

// With no income anywhere nothing is deducted, so every loss row reaches its
// remaining-loss item whole, and so do the items after kinds 7 and 6. Every
// table item holds 1,000 times its position plus 1, every annex item 1,000
// times its position plus 7, so that no two rows share an amount.
TEST_F(CarriedLossOnLossReturn, EveryLossRowWithoutIncome)
{
    auto scenario = [](int line, const char* name, bool annex) {
        std::vector<RvCell> inputs = annex ? Selected({"65"}) : std::vector<RvCell>{};
        std::vector<RvCell> expects;
        long position = 0;
        for (const LossRow& r : kLossRows) {
            ++position;
            const long fromTable = position * 1000 + 1, fromAnnex = position * 1000 + 7;
            if (r.table != -1)
                inputs.push_back({r.table, 0, Amount(fromTable)});
            inputs.push_back({r.annex, 0, Amount(fromAnnex)});
            const char* loss = annex ? Amount(fromAnnex) : r.table != -1 ? Amount(fromTable) : "0";
            expects.push_back({r.row, 0, loss});
            expects.push_back({r.remaining, 0, loss});
            for (const Carried& c : kCarried)
                if (c.row == r.row) {
                    expects.push_back({c.afterKind7, 0, loss});
                    expects.push_back({c.afterKind6, 0, loss});
                }
        }
        return RvScenario{line, name, inputs, Join({expects, AfterStagesFrom(0, {"0", "0", "0", "0", "0", "0", "0"})})};
    };
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"},
                    {
                        scenario(__LINE__, "without the annex", false),
                        scenario(__LINE__, "with the annex", true),
                    });
}

// The controls of loss rows 1 to 7 of each year block: their stage, the
// block's carry-forward table items of rows 1 to 7, the remaining losses and
// the items after kinds 7 and 6 of row 7.
struct Block {
    int line;
    const char* name;
    int stage;
    int table[7];
    int remaining[7];
    int afterKind7;
    int afterKind6;
};

constexpr Block kBlocks[] = {
    {__LINE__, "section 10", 1, {10113, 10115, 10117, 10119, 10121, 10123, 10125},
     {3524, 3525, 3526, 3527, 3528, 3529, 3530}, 3517, 3518},
    {__LINE__, "section 11", 3, {10133, 10136, 10139, 10142, 10145, 10148, 10151},
     {3548, 3549, 3550, 3551, 3552, 3553, 3554}, 3541, 3542},
    {__LINE__, "section 12", 5, {10160, 10163, 10166, 10169, 10172, 10175, 10178},
     {3577, 3578, 3579, 3580, 3581, 3582, 3583}, 3565, 3566},
};

// The same deductions by rows 1 to 7 in each year block: the incomes reach
// the block's stage unchanged and leave it deducted. The figures are those of
// the scenarios of section 10 above.
TEST_F(CarriedLossOnLossReturn, RowsOneToSevenInEveryBlock)
{
    std::vector<RvScenario> scenarios;
    for (const Block& b : kBlocks) {
        auto name = [&b](const char* what) { return Stored(std::string(b.name) + ": " + what); };
        // Rows 1 and 2 of 50,000 and 200,000 over kinds 1 to 3 of 200,000,
        // 100,000 and 150,000: 50,000, 0 and 150,000 are left.
        scenarios.push_back(
            {b.line, name("rows 1 and 2"),
             Join({FirstSheet("450000", "100000", "150000"), {{b.table[0], 0, "50000"}, {b.table[1], 0, "200000"}}}),
             Join({AfterStage(b.stage - 1, {"200000", "100000", "150000", "0", "0", "0", "0"}),
                   AfterStagesFrom(b.stage, {"50000", "0", "150000", "0", "0", "0", "0"}),
                   {{b.remaining[0], 0, "0"}, {b.remaining[1], 0, "0"}}})});
        // Rows 3, 4, 5 of 200,000, 250,000, 50,000 over 300,000, 80,000 and
        // 20,000: every kind is used up, 100,000 of row 4 is left.
        scenarios.push_back(
            {b.line, name("rows 3 to 5"),
             Join({FirstSheet("400000", "80000", "20000"),
                   {{b.table[2], 0, "200000"}, {b.table[3], 0, "250000"}, {b.table[4], 0, "50000"}}}),
             Join({AfterStagesFrom(b.stage, {"0", "0", "0", "0", "0", "0", "0"}),
                   {{b.remaining[2], 0, "0"}, {b.remaining[3], 0, "100000"}, {b.remaining[4], 0, "0"}}})});
        // Row 6 of 100,000 takes kind 4 60,000 and 40,000 of kind 1 within
        // the limit; above it the row is kept whole and kind 4 passes.
        scenarios.push_back(
            {b.line, name("row 6 and the total income"),
             Join({FirstSheet("50000", "10000", N),
                   {{9889, 0, "60000"}, {b.table[5], 0, "100000"}, {7625, 0, "30000000"}}}),
             Join({AfterStagesFrom(b.stage, {"0", "10000", "0", "0", "0", "0", "0"}), {{b.remaining[5], 0, "0"}}}),
             {{{{7625, 0, "30000001"}},
               Join({AfterStagesFrom(b.stage, {"40000", "10000", "0", "60000", "0", "0", "0"}),
                     {{b.remaining[5], 0, "100000"}}})}}});
        // Row 7 of 1,000,000 takes kinds 1, 4, 5 and 7 (100,000 left) and
        // 500,000 of kind 6 (0 left).
        scenarios.push_back(
            {b.line, name("row 7"),
             Join({FirstSheet("300000", "100000", N),
                   {{8267, 0, "300000"}, {8274, 0, "500000"}, {8346, 0, "400000"}, {b.table[6], 0, "1000000"}}}),
             Join({AfterStage(b.stage - 1, {"200000", "100000", "0", "0", "300000", "500000", "400000"}),
                   AfterStagesFrom(b.stage, {"0", "100000", "0", "0", "0", "400000", "0"}),
                   {{b.remaining[6], 0, "0"}, {b.afterKind7, 0, "100000"}, {b.afterKind6, 0, "0"}}})});
    }
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"}, scenarios);
}

// The controls of rows 8 to 10 of a block (the annex's): their stage, the
// annex items of rows 8, 9, 10, the remaining losses and the items after
// kinds 7 and 6 of row 10.
struct ThreeRows {
    int line;
    const char* name;
    int stage;
    int annex[3];
    int remaining[3];
    int afterKind7;
    int afterKind6;
};

constexpr ThreeRows kThreeRowStages[] = {
    {__LINE__, "section 14", 0, {10395, 10397, 10399}, {3499, 3500, 3501}, 3497, 3498},
    {__LINE__, "section 13", 2, {10407, 10410, 10413}, {3507, 3508, 3509}, 3505, 3506},
    {__LINE__, "section 10", 4, {10432, 10435, 10442}, {3531, 3532, 3533}, 3522, 3523},
    {__LINE__, "section 11", 6, {10478, 10481, 10490}, {3555, 3556, 3557}, 3546, 3547},
};

// The deduction of stage 04 above, by every control of rows 8 to 10.
TEST_F(CarriedLossOnLossReturn, RowsEightToTenInEveryBlock)
{
    const std::vector<RvCell> incomes =
        Join({FirstSheet("150000", "10000", "40000"),
              {{9889, 0, "60000"}, {8267, 0, "5000"}, {8334, 0, "15000"}, {8274, 0, "70000"}, {8346, 0, "25000"}}});
    std::vector<RvScenario> scenarios;
    for (const ThreeRows& t : kThreeRowStages) {
        std::vector<RvCell> expects =
            Join({AfterStagesFrom(t.stage, {"0", "0", "0", "0", "0", "0", "0"}),
                  {{t.remaining[0], 0, "0"},
                   {t.remaining[1], 0, "0"},
                   {t.remaining[2], 0, "225000"},
                   {t.afterKind7, 0, "335000"},
                   {t.afterKind6, 0, "265000"}}});
        if (t.stage > 0)
            expects = Join(AfterStage(t.stage - 1, {"100000", "10000", "40000", "60000", "20000", "70000", "25000"}),
                           expects);
        scenarios.push_back({t.line, t.name,
                             Join({Selected({"65"}), incomes,
                                   {{t.annex[0], 0, "30000"}, {t.annex[1], 0, "20000"}, {t.annex[2], 0, "500000"}}}),
                             expects});
    }
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"}, scenarios);
}

// A change of one source reruns the stage's whole chain: every later control
// starts again from what the controls before it leave now, not from its own
// last result.
TEST_F(CarriedLossOnLossReturn, AChangeRunsTheChainAgain)
{
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"},
        {
            {__LINE__,
             "rows 3 and 7 of a block, then kind 1 changes",
             Join({{{10117, 0, "100000"}, {10125, 0, "50000"}}, FirstSheet("500000", N, N)}),
             AfterStagesFrom(1, {"350000", "0", "0", "0", "0", "0", "0"}),
             {{FirstSheet("300000", N, N), AfterStagesFrom(1, {"150000", "0", "0", "0", "0", "0", "0"})},
              {{{9889, 0, "40000"}},
               Join({AfterStagesFrom(1, {"150000", "0", "0", "40000", "0", "0", "0"}),
                     {{3530, 0, "0"}, {3518, 0, "0"}}})},
              {{{10125, 0, "250000"}},
               Join({AfterStagesFrom(1, {"0", "0", "0", "0", "0", "0", "0"}),
                     {{3530, 0, "10000"}, {3517, 0, "10000"}, {3518, 0, "10000"}}})}}},
            {__LINE__,
             "a row of the second block after a change in the first",
             Join({{{10117, 0, "100000"}, {10142, 0, "50000"}}, FirstSheet("500000", N, N)}),
             AfterStagesFrom(3, {"350000", "0", "0", "0", "0", "0", "0"}),
             {{{{10113, 0, "200000"}},
               Join({AfterStage(1, {"200000", "0", "0", "0", "0", "0", "0"}),
                     AfterStagesFrom(3, {"150000", "0", "0", "0", "0", "0", "0"})})}}},
        });
}

// Where the loss rows of a kind of control outrun the kinds they may take:
// each row is left with what its own order of steps did not reach. Kinds 1
// to 3 of 100,000, 200,000 and 100,000 and two rows of 300,000 each: the
// first row takes kind 1 (200,000 left), the second kind 2 (100,000 left),
// then the first takes kind 3 (100,000 left) and nothing is left for the
// second. Rows 3, 4, 5 of 150,000 each over three kinds of 100,000: row 3
// takes kind 1 (50,000 left), row 5 kind 2 (50,000 left), row 3 the first
// 50,000 of kind 3 and row 4 the rest (100,000 left).
TEST_F(CarriedLossOnLossReturn, WhereTheRowsOutrunTheKinds)
{
    const std::vector<RvCell> pairKinds = FirstSheet("400000", "200000", "100000");
    const std::vector<const char*> pairGiven = {"100000", "200000", "100000", "0", "0", "0", "0"};
    const std::vector<const char*> usedUp = {"0", "0", "0", "0", "0", "0", "0"};
    std::vector<RvScenario> scenarios;
    for (const Block& b : kBlocks) {
        auto name = [&b](const char* what) { return Stored(std::string(b.name) + ": " + what); };
        scenarios.push_back(
            {b.line, name("rows 1 and 2"),
             Join({pairKinds, {{b.table[0], 0, "300000"}, {b.table[1], 0, "300000"}}}),
             Join({AfterStage(b.stage - 1, pairGiven), AfterStagesFrom(b.stage, usedUp),
                   {{b.remaining[0], 0, "100000"}, {b.remaining[1], 0, "100000"}}})});
        scenarios.push_back(
            {b.line, name("rows 3 to 5"),
             Join({FirstSheet("300000", "100000", "100000"),
                   {{b.table[2], 0, "150000"}, {b.table[3], 0, "150000"}, {b.table[4], 0, "150000"}}}),
             Join({AfterStagesFrom(b.stage, usedUp),
                   {{b.remaining[2], 0, "0"}, {b.remaining[3], 0, "100000"}, {b.remaining[4], 0, "50000"}}})});
    }
    for (const ThreeRows& t : kThreeRowStages) {
        std::vector<RvCell> expects = Join({AfterStagesFrom(t.stage, usedUp),
                                            {{t.remaining[0], 0, "100000"}, {t.remaining[1], 0, "100000"},
                                             {t.remaining[2], 0, "0"}}});
        if (t.stage > 0)
            expects = Join(AfterStage(t.stage - 1, pairGiven), expects);
        scenarios.push_back(
            {t.line, Stored(std::string(t.name) + ": rows 8 and 9"),
             Join({Selected({"65"}), pairKinds, {{t.annex[0], 0, "300000"}, {t.annex[1], 0, "300000"}}}), expects});
    }
    scenarios.push_back({__LINE__, "section 12: rows 8SZ and 9SZ",
                         Join({Selected({"65"}), pairKinds, {{10514, 0, "300000"}, {10517, 0, "300000"}}}),
                         Join({AfterStage(6, pairGiven), AfterStage(7, usedUp),
                               {{3584, 0, "100000"}, {3585, 0, "100000"}, {3586, 0, "0"}, {3587, 0, "0"}}})});
    scenarios.push_back({__LINE__, "section 12: rows 8 and 9 after rows 8SZ and 9SZ of 0",
                         Join({Selected({"65"}), pairKinds, {{10520, 0, "300000"}, {10523, 0, "300000"}}}),
                         Join({AfterStage(6, pairGiven), AfterStage(7, usedUp),
                               {{3584, 0, "0"}, {3585, 0, "0"}, {3586, 0, "100000"}, {3587, 0, "100000"}}})});
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"}, scenarios);
}

// The order in which a row meets the kinds, place by place. Each kind holds
// an amount of its own by its place in the row's order (1,000, doubled at
// each further place), and the row runs out half-way through one place: the
// kinds before it are used up, the kind at the cut keeps half its amount,
// the kinds after it keep theirs. Moving any kind one place on in the order
// changes the figures.
struct Cut {
    int line;
    const char* loss;
    int place;             // the place where the row runs out; past the last: the row outruns them all
    const char* kept;      // what the kind at the cut keeps
    const char* remaining;
    const char* afterKind7;  // rows 7 and 10 only
    const char* afterKind6;
};

// The kinds 1 to 7 that a cut leaves, from the order and the amounts by place.
std::vector<const char*> KindsAfterCut(const std::vector<int>& order, const std::vector<const char*>& byPlace,
                                       const Cut& cut)
{
    std::vector<const char*> kinds(7, "0");
    for (int place = 0; place < static_cast<int>(order.size()); ++place)
        kinds[order[place] - 1] = place < cut.place ? "0" : place == cut.place ? cut.kept : byPlace[place];
    return kinds;
}

// Rows 7 and 10 take kinds 1, 4, 5, 7, 6, 2, 3, of 1,000, 2,000, 4,000,
// 8,000, 16,000, 32,000 and 64,000 (127,000 in all): kind 1 is 97,000 less
// 32,000 and 64,000.
const std::vector<int> kLastRowOrder = {1, 4, 5, 7, 6, 2, 3};
const std::vector<const char*> kLastRowByPlace = {"1000", "2000", "4000", "8000", "16000", "32000", "64000"};
const std::vector<const char*> kLastRowKinds = {"1000", "32000", "64000", "2000", "4000", "16000", "8000"};

constexpr Cut kLastRowCuts[] = {
    {__LINE__, "500", 0, "500", "0", "0", "0"},
    {__LINE__, "2000", 1, "1000", "0", "0", "0"},
    {__LINE__, "5000", 2, "2000", "0", "0", "0"},
    {__LINE__, "11000", 3, "4000", "0", "0", "0"},
    // 15,000 taken up to kind 7: 8,000 left, then 8,000 of kind 6
    {__LINE__, "23000", 4, "8000", "0", "8000", "0"},
    // 32,000 left after kind 7, 16,000 after kind 6, then half of kind 2
    {__LINE__, "47000", 5, "16000", "0", "32000", "16000"},
    // 80,000 left after kind 7, 64,000 after kind 6, 32,000 after kind 2
    {__LINE__, "95000", 6, "32000", "0", "80000", "64000"},
    // 185,000 left after kind 7, 169,000 after kind 6, 73,000 at the end
    {__LINE__, "200000", 7, "0", "73000", "185000", "169000"},
};

// Every control with a row 7 or a row 10: its stage, the annex item of the
// row, its remaining loss and the items after kinds 7 and 6.
struct LastRow {
    int line;
    const char* name;
    int stage;
    int annex;
    int remaining;
    int afterKind7;
    int afterKind6;
};

constexpr LastRow kLastRows[] = {
    {__LINE__, "section 14 row 10", 0, 10399, 3501, 3497, 3498},
    {__LINE__, "section 10 row 7", 1, 10440, 3530, 3517, 3518},
    {__LINE__, "section 13 row 10", 2, 10413, 3509, 3505, 3506},
    {__LINE__, "section 11 row 7", 3, 10487, 3554, 3541, 3542},
    {__LINE__, "section 10 row 10", 4, 10442, 3533, 3522, 3523},
    {__LINE__, "section 12 row 7", 5, 10529, 3583, 3565, 3566},
    {__LINE__, "section 11 row 10", 6, 10490, 3557, 3546, 3547},
    {__LINE__, "section 12 row 10SZ", 7, 10532, 3588, 3572, 3573},
    {__LINE__, "section 12 row 10", 7, 10535, 3589, 3575, 3576},
};

TEST_F(CarriedLossOnLossReturn, RowsSevenAndTenMeetTheKindsInTheirOrder)
{
    const std::vector<RvCell> kinds =
        Join({FirstSheet("97000", "32000", "64000"),
              {{9889, 0, "2000"}, {8267, 0, "4000"}, {8274, 0, "16000"}, {8346, 0, "8000"}}});
    std::vector<RvScenario> scenarios;
    for (const LastRow& r : kLastRows)
        for (const Cut& c : kLastRowCuts) {
            std::vector<RvCell> expects =
                Join({AfterStagesFrom(r.stage, KindsAfterCut(kLastRowOrder, kLastRowByPlace, c)),
                      {{r.remaining, 0, c.remaining},
                       {r.afterKind7, 0, c.afterKind7},
                       {r.afterKind6, 0, c.afterKind6}}});
            if (r.stage > 0)
                expects = Join(AfterStage(r.stage - 1, kLastRowKinds), expects);
            scenarios.push_back(
                {r.line, Stored(std::string(r.name) + ", line " + std::to_string(c.line) + ": " + c.loss),
                 Join({Selected({"65"}), kinds, {{r.annex, 0, c.loss}}}), expects});
        }
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"}, scenarios);
}

// Row 6 takes kinds 4, 1, 2, 3, here of 1,000, 2,000, 4,000 and 8,000
// (15,000 in all; kind 1 is 14,000 less 4,000 and 8,000), within the limit
// of the total income.
const std::vector<int> kRow6Order = {4, 1, 2, 3};
const std::vector<const char*> kRow6ByPlace = {"1000", "2000", "4000", "8000"};

constexpr Cut kRow6Cuts[] = {
    {__LINE__, "500", 0, "500", "0", nullptr, nullptr},
    {__LINE__, "2000", 1, "1000", "0", nullptr, nullptr},
    {__LINE__, "5000", 2, "2000", "0", nullptr, nullptr},
    {__LINE__, "11000", 3, "4000", "0", nullptr, nullptr},
    {__LINE__, "20000", 4, "0", "5000", nullptr, nullptr},
};

TEST_F(CarriedLossOnLossReturn, RowSixMeetsTheKindsInItsOrder)
{
    const std::vector<RvCell> kinds =
        Join({FirstSheet("14000", "4000", "8000"), {{9889, 0, "1000"}, {7625, 0, "30000000"}}});
    std::vector<RvScenario> scenarios;
    for (const Block& b : kBlocks)
        for (const Cut& c : kRow6Cuts)
            scenarios.push_back(
                {b.line, Stored(std::string(b.name) + ", line " + std::to_string(c.line) + ": " + c.loss),
                 Join({kinds, {{b.table[5], 0, c.loss}}}),
                 Join({AfterStage(b.stage - 1, {"2000", "4000", "8000", "1000", "0", "0", "0"}),
                       AfterStagesFrom(b.stage, KindsAfterCut(kRow6Order, kRow6ByPlace, c)),
                       {{b.remaining[5], 0, c.remaining}}})});
    RunOverSectionE({"SIKS", "SISS"}, {"RvSISS"}, scenarios);
}

}  // namespace
