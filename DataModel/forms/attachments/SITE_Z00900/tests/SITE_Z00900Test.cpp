// The household workers' expense statement, made through the kit's fixture:
// the revenue and expenses by the selected general statements (blue before
// white), the miscellaneous revenue, the two allowances, the two cases of the
// business expenses, the miscellaneous expenses and the note. The statements',
// the income details' and the income by kind's amounts are given by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstring>

using namespace kittest;

namespace {

class HouseholdWorkers : public CRvKitTest {
protected:
    HouseholdWorkers()
    {
        m_StandInFirst = {3897, 3941, 6245, 6289, 5018, 6645, 3902, 3934, 3948, 6250, 6282, 6296, 5023,
                          5054, 5056, 6650, 6681, 6683, 3029, 3038, 3011, 7896, 7897, 7903, 7904};
    }
};

// The four lines of the blue statement and its second copy that make the
// revenue, and the six that make the expenses.
const std::vector<RvCell> kBlueFigures = {
    {3897, 0, "1000000"}, {3941, 0, "500000"}, {6245, 0, "300000"}, {6289, 0, "200000"},
    {3902, 0, "40000"}, {3934, 0, "30000"}, {3948, 0, "10000"}, {6250, 0, "10000"}, {6282, 0, "5000"},
    {6296, 0, "5000"},
};
// The white statement's: revenue 1,000,000, expenses 100,000.
const std::vector<RvCell> kWhiteFigures = {
    {5018, 0, "600000"}, {6645, 0, "400000"},
    {5023, 0, "50000"}, {5054, 0, "20000"}, {5056, 0, "10000"}, {6650, 0, "10000"}, {6681, 0, "5000"},
    {6683, 0, "5000"},
};

TEST_F(HouseholdWorkers, RevenueAndExpensesBySheetKind)
{
    // clang-format off
    Run({"SITE_Z00900"}, {
        {__LINE__, "blue (70): the blue figures added", Join({Selected({"70"}), kBlueFigures, kWhiteFigures}),
         {{20629, 0, "2000000"}, {20630, 0, "100000"}}},
        {__LINE__, "blue (80) alone counts as blue", Join({Selected({"80"}), kBlueFigures}),
         {{20629, 0, "2000000"}, {20630, 0, "100000"}}},
        {__LINE__, "white (110): the white figures", Join({Selected({"110"}), kBlueFigures, kWhiteFigures}),
         {{20629, 0, "1000000"}, {20630, 0, "100000"}}},
        {__LINE__, "white (120) alone counts as white", Join({Selected({"120"}), kWhiteFigures}),
         {{20629, 0, "1000000"}, {20630, 0, "100000"}}},
        {__LINE__, "blue and white both: the blue figures only, nothing of the white added",
         Join({Selected({"110", "70"}), {{3897, 0, "1000"}, {5018, 0, "9000"}, {3902, 0, "100"}, {5023, 0, "900"}}}),
         {{20629, 0, "1000"}, {20630, 0, "100"}}},
        {__LINE__, "a blue kind with only white figures: empty",
         Join({Selected({"70"}), kWhiteFigures}), {{20629, 0, RV_NULL}, {20630, 0, RV_NULL}}},
        {__LINE__, "nothing selected and no entries: every amount empty, the note there, the switch on",
         {},
         {{20629, 0, RV_NULL}, {20630, 0, RV_NULL}, {20631, 0, RV_NULL}, {20632, 0, RV_NULL},
          {20633, 0, RV_NULL}, {20634, 0, RV_NULL}, {20635, 0, RV_NULL}, {20636, 0, RV_NULL},
          {20637, 0, RV_NULL}, {20638, 0, "TRUE"},
          {20640, 0, "ご注意：当帳票から連動できる決算書・内訳書は、一般用のみとなります。"}}},
        {__LINE__, "nothing selected, figures of both statements: empty",
         Join({kBlueFigures, kWhiteFigures}), {{20629, 0, RV_NULL}, {20630, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(HouseholdWorkers, MiscellaneousRevenueAndSalary)
{
    // clang-format off
    Run({"SITE_Z00900"}, {
        {__LINE__, "no business revenue, first entry 0: the first entry alone, the second left out",
         {{3029, 0, "0"}, {3038, 0, "70000"}}, {{20631, 0, "0"}}},
        {__LINE__, "no business revenue, first entry empty: empty", {{3038, 0, "70000"}}, {{20631, 0, RV_NULL}}},
        {__LINE__, "first entry above 0: both entries", {{3029, 0, "10"}, {3038, 0, "70000"}}, {{20631, 0, "70010"}}},
        {__LINE__, "business revenue above 0: both entries, the first empty",
         Join({Selected({"70"}), {{3897, 0, "1"}, {3038, 0, "70000"}}}), {{20631, 0, "70000"}}},
        {__LINE__, "business revenue 0 and a negative first entry: the first alone",
         Join({Selected({"70"}), {{3897, 0, "0"}, {3029, 0, "-5"}, {3038, 0, "70000"}}}), {{20631, 0, "-5"}}},
        {__LINE__, "the salary copied", {{3011, 0, "480000"}}, {{20632, 0, "480000"}}},
    });
    // clang-format on
}

TEST_F(HouseholdWorkers, AllowancesAndTheTwoCases)
{
    // clang-format off
    Run({"SITE_Z00900"}, {
        {__LINE__, "blue, no miscellaneous entries: first case, the allowance beside the revenue",
         Join({Selected({"70"}), {{3897, 0, "2000000"}, {3902, 0, "100000"}, {3011, 0, "200000"}}}),
         {{20632, 0, "200000"}, {20633, 0, "250000"}, {20634, 0, "350000"}, {20635, 0, "350000"},
          {20636, 0, RV_NULL}}},
        {__LINE__, "white, miscellaneous revenue equal to the allowance: still the first case",
         Join({Selected({"110"}), kWhiteFigures, {{3011, 0, "200000"}, {3029, 0, "250000"}}}),
         {{20631, 0, "250000"}, {20633, 0, "250000"}, {20634, 0, "100000"}, {20635, 0, "100000"},
          {20636, 0, RV_NULL}}},
        {__LINE__, "one yen above the allowance: the second case, the actual expenses",
         Join({Selected({"110"}), kWhiteFigures, {{3011, 0, "200000"}, {3029, 0, "250001"}}}),
         {{20631, 0, "250001"}, {20634, 0, "99999"}, {20635, 0, RV_NULL}, {20636, 0, "100000"}}},
        {__LINE__, "a small revenue: the revenue is the smaller",
         Join({Selected({"70"}), {{3897, 0, "300000"}, {3902, 0, "10000"}}}),
         {{20634, 0, "550000"}, {20635, 0, "300000"}}},
        {__LINE__, "revenue equal to the expenses: the first case",
         Join({Selected({"70"}), {{3897, 0, "10000"}, {3902, 0, "10000"}}}),
         {{20633, 0, "540000"}, {20635, 0, "10000"}, {20636, 0, RV_NULL}}},
        {__LINE__, "salary above the allowance: both allowances 0, never negative",
         Join({Selected({"70"}), {{3897, 0, "1000000"}, {3902, 0, "100000"}, {3011, 0, "600000"}}}),
         {{20633, 0, "0"}, {20634, 0, "0"}, {20635, 0, "0"}, {20636, 0, RV_NULL}}},
        {__LINE__, "salary of exactly 550,000: both allowances 0",
         {{3011, 0, "550000"}}, {{20633, 0, "0"}, {20634, 0, "0"}}},
        {__LINE__, "revenue below the expenses: neither case, whatever the miscellaneous revenue",
         Join({Selected({"70"}), {{3897, 0, "100000"}, {3902, 0, "200000"}, {3029, 0, "900000"}}}),
         {{20635, 0, RV_NULL}, {20636, 0, RV_NULL}}},
        {__LINE__, "revenue below the expenses, no miscellaneous revenue: neither case",
         Join({Selected({"70"}), {{3897, 0, "100000"}, {3902, 0, "200000"}}}),
         {{20635, 0, RV_NULL}, {20636, 0, RV_NULL}}},
        {__LINE__, "no statement, only a salary: the allowances less the salary, no business expenses",
         {{3011, 0, "100000"}}, {{20633, 0, "450000"}, {20634, 0, "450000"}, {20635, 0, RV_NULL},
                                 {20636, 0, RV_NULL}}},
        {__LINE__, "amounts entered by hand carry on",
         {{20629, 0, "1000000", 1}, {20630, 0, "100000", 1}, {3011, 0, "200000"}},
         {{20633, 0, "250000"}, {20634, 0, "350000"}, {20635, 0, "350000"}}},
    });
    // clang-format on
}

TEST_F(HouseholdWorkers, MiscellaneousExpenses)
{
    // clang-format off
    Run({"SITE_Z00900"}, {
        {__LINE__, "equal amounts: the miscellaneous revenue",
         {{7903, 0, "250000"}, {7904, 0, "0"}, {3029, 0, "250000"}, {3011, 0, "300000"}},
         {{20631, 0, "250000"}, {20633, 0, "250000"}, {20637, 0, "250000"}}},
        {__LINE__, "the allowance when it is the smaller",
         {{7896, 0, "400000"}, {7897, 0, "100000"}, {3029, 0, "400000"}, {3011, 0, "300000"}},
         {{20633, 0, "250000"}, {20637, 0, "250000"}}},
        {__LINE__, "net 0 of the two kinds together: still taken",
         {{7896, 0, "100"}, {7897, 0, "200"}, {7903, 0, "300"}, {7904, 0, "200"}, {3029, 0, "10"}},
         {{20637, 0, "10"}}},
        {__LINE__, "a negative net miscellaneous income: empty",
         {{7896, 0, "100"}, {7897, 0, "200"}, {3029, 0, "10"}}, {{20637, 0, RV_NULL}}},
        {__LINE__, "no miscellaneous income in the income by kind: empty",
         {{3029, 0, "10"}}, {{20637, 0, RV_NULL}}},
    });
    // clang-format on
}

// The note as the form prints it, in the form's character set.
TEST_F(HouseholdWorkers, NoteIsInTheFormsCharacterSet)
{
    MakeFamilies({"SITE_Z00900"});
    const std::string note = ValueText(20640, 0);
    ASSERT_GE(note.size(), 4u);
    EXPECT_EQ(0, std::memcmp(note.data(), "\x82\xb2\x92\x8d", 4));  // "ご注"
}

}  // namespace
