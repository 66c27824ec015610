// The casualty-loss receipts, made through the kit's fixture: scenarios
// worked out by hand from the receipts' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "fields/IDObject.h"

using namespace kittest;

namespace {

class Dais060 : public CRvKitTest {};

TEST_F(Dais060, TheDisasterRelatedPartIsTheSmallerOfTheNetLossAndItsExpenditures)
{
    // A loss of 500,000 with 100,000 made good: a net loss of 400,000.
    const std::vector<RvCell> loss = {{17963, 0, "1"}, {17973, 0, "500000"}, {17974, 0, "100000"}};
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "two expenditures of 150,000 and 50,000 naming the loss",
         Join(loss, {{17979, 0, "1"}, {17987, 0, "150000"}, {17979, 1, "1"}, {17987, 1, "50000"}}),
         {{17962, 0, "1"}, {17975, 0, "200000"}, {17959, 0, "200000"}, {17960, 0, "200000"},
          {17956, 0, "200000"}, {17961, 0, "200000"}, {17957, 0, "500000"}, {17958, 0, "100000"}}},
        {__LINE__, "expenditures above the net loss: the net loss",
         Join(loss, {{17979, 0, "1"}, {17987, 0, "600000"}}),
         {{17975, 0, "400000"}, {17960, 0, "400000"}}},
        {__LINE__, "an expenditure equal to the net loss",
         Join(loss, {{17979, 0, "1"}, {17987, 0, "400000"}}), {{17975, 0, "400000"}}},
        {__LINE__, "more made good than lost: 0, with an expenditure",
         {{17963, 0, "1"}, {17973, 0, "100000"}, {17974, 0, "300000"}, {17979, 0, "1"}, {17987, 0, "50000"}},
         {{17975, 0, "0"}, {17960, 0, "0"}}},
        {__LINE__, "more made good than lost: 0, without one",
         {{17973, 0, "100000"}, {17974, 0, "300000"}}, {{17975, 0, "0"}}},
        {__LINE__, "no expenditure names the loss: null, and nothing in the totals",
         Join(loss, {{17979, 0, "2"}, {17987, 0, "70000"}}),
         {{17975, 0, RV_NULL}, {17959, 0, RV_NULL}, {17960, 0, RV_NULL}, {17956, 0, "70000"}, {17961, 0, "70000"}}},
        {__LINE__, "a net loss of 0 with an expenditure: 0",
         {{17973, 0, "100000"}, {17974, 0, "100000"}, {17979, 0, "1"}, {17987, 0, "5000"}}, {{17975, 0, "0"}}},
        {__LINE__, "an expenditure without an amount names the loss: null",
         Join(loss, {{17979, 0, "1"}, {17985, 0, "修繕"}}), {{17975, 0, RV_NULL}}},
        {__LINE__, "no loss amounts: null", {{17979, 0, "1"}, {17987, 0, "5000"}, {17963, 0, "1"}},
         {{17975, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais060, OnlyLossesOfCause1CountInTheCause1Total)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "cause 1 and cause 2, each with its expenditure",
         {{17963, 0, "1"}, {17973, 0, "300000"}, {17963, 1, "2"}, {17973, 1, "200000"},
          {17979, 0, "1"}, {17987, 0, "10000"}, {17979, 1, "2"}, {17987, 1, "20000"}},
         {{17962, 1, "2"}, {17975, 0, "10000"}, {17975, 1, "20000"}, {17959, 0, "30000"}, {17960, 0, "10000"},
          {17964, 0, "TRUE"}, {17965, 0, RV_NULL}, {17964, 1, RV_NULL}, {17965, 1, "TRUE"}}},
        {__LINE__, "cause 0, as a new row holds it: no mark and not in the total",
         {{17973, 0, "300000"}, {17979, 0, "1"}, {17987, 0, "10000"}},
         {{17963, 0, "0"}, {17964, 0, RV_NULL}, {17965, 0, RV_NULL}, {17975, 0, "10000"}, {17960, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais060, AnExpenditureFollowsTheLossNumberNotThePosition)
{
    // clang-format off
    Run({"DAIS"}, {{__LINE__, "two losses, an expenditure for each",
                    {{17963, 0, "1"}, {17973, 0, "100000"}, {17963, 1, "1"}, {17973, 1, "200000"},
                     {17979, 0, "1"}, {17987, 0, "5000"}, {17979, 1, "2"}, {17987, 1, "7000"}},
                    {{17962, 0, "1"}, {17962, 1, "2"}, {17975, 0, "5000"}, {17975, 1, "7000"}, {17960, 0, "12000"}}}});
    // clang-format on
    // The first loss deleted: the second is number 1 now and takes the
    // expenditure that named 1; the one that named 2 counts for no loss.
    ASSERT_EQ(CIDObject::zRemoveIDObject(17978, 0), 1);
    EXPECT_EQ(ValueText(17962, 0), "1");
    EXPECT_EQ(ValueText(17973, 0), "200000");
    EXPECT_EQ(ValueText(17975, 0), "5000");
    EXPECT_EQ(ValueText(17960, 0), "5000");
    EXPECT_EQ(ValueText(17959, 0), "5000");
    EXPECT_EQ(ValueText(17956, 0), "12000");
    EXPECT_EQ(ValueText(17961, 0), "12000");
}

TEST_F(Dais060, TheRowCodesOfTheThreeTables)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "a loss, an expenditure and a damage particular: tables 1, 2 and 3",
         {{17966, 0, "台風"}, {17987, 0, "1000"}, {17996, 0, "床上浸水"}},
         {{17976, 0, "00000306101000000001"}, {17988, 0, "00000306102000000001"}, {17998, 0, "00000306103000000001"},
          {17947, 0, "1"}, {17949, 0, "1"}, {17951, 0, "1"}}},
        {__LINE__, "a cause code, a loss date and an expenditure's loss number count as input",
         {{17963, 0, "2"}, {17967, 1, "20240101"}, {17979, 0, "1"}, {17991, 0, "20240102"}},
         {{17976, 0, "00000306101000000001"}, {17976, 1, "00000306101000000002"},
          {17988, 0, "00000306102000000001"}, {17998, 0, "00000306103000000001"}}},
        {__LINE__, "a loss row whose only content is calculated: no code",
         {{17978, 0, RV_ROWS}, {17990, 0, RV_ROWS}, {18000, 0, RV_ROWS}},
         {{17962, 0, "1"}, {17976, 0, RV_NULL}, {17988, 0, RV_NULL}, {17998, 0, RV_NULL}, {17947, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(Dais060, TheSheetLockAndTheDisableFlags)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "only 3060", Join(Selected({"3060"}), {{17953, 0, "1"}, {18003, 0, "0"}}),
         {{17955, 0, "FALSE"}, {17954, 0, "FALSE"}, {18004, 0, "TRUE"}}},
        {__LINE__, "only 3061", Join(Selected({"3061"}), {{17953, 0, "2"}, {18003, 0, "1"}}),
         {{17955, 0, "FALSE"}, {17954, 0, "TRUE"}, {18004, 0, "FALSE"}}},
        {__LINE__, "both", Selected({"3060", "3061"}), {{17955, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
