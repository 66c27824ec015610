// The foreign tax credit sheet, page 2: the limits of the year and their
// comparison with the foreign tax, the local-tax switch and its lock control,
// the unused limits carried from three years, the excess foreign tax carried
// from three years, the credits and the city-kind rows. Scenarios worked out
// by hand from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

// The return's tax (9085, 9086, 9093), the distribution-time statement
// (11731, 11736 to 11739) and page 1 and the income sheet (26538, 26539,
// 26557) are given by hand.
class FzsCreditLimits : public CRvKitTest {
protected:
    FzsCreditLimits() { m_StandInFirst = {9085, 9086, 9093, 11731, 11736, 11737, 11738, 11739, 26538, 26539, 26557}; }
    void RunSheet(const std::vector<RvScenario>& scenarios) { Run({}, {"RvFZS_1110"}, scenarios); }
};

// National income tax 1,000,000 with nothing taken off, reconstruction tax
// 21,000, total income 10,000,000 and foreign-source income 2,500,000; an
// ordinary city and the local inhabitants tax computed (both flags FALSE at
// first).
const std::vector<RvCell> kBase = {
    {9085, 0, "1000000"}, {9093, 0, "21000"}, {26538, 0, "10000000"}, {26539, 0, "2500000"}};

TEST_F(FzsCreditLimits, TheLimitsOfTheYear)
{
    // clang-format off
    RunSheet({
        {__LINE__, "ordinary city: 12 % and 18 % of T", kBase,
         {{26677, 0, "1000000"}, {26678, 0, "21000"}, {26679, 0, "10000000"}, {26680, 0, "2500000"},
          {26681, 0, "250000"}, {26682, 0, "5250"}, {26683, 0, "250000"}, {26684, 0, "5250"},
          {26685, 0, "30000"}, {26688, 0, "45000"}, {26686, 0, N}, {26687, 0, "TRUE"}, {26689, 0, N},
          {26690, 0, "TRUE"}, {26691, 0, "330250"}, {26806, 0, "TRUE"}}},
        {__LINE__, "designated city: 6 % and 24 %", Join(kBase, {{36, 0, "TRUE"}}),
         {{26685, 0, "15000"}, {26688, 0, "60000"}, {26691, 0, "330250"}, {26686, 0, "TRUE"},
          {26687, 0, N}, {26689, 0, "TRUE"}, {26690, 0, N}}},
        {__LINE__, "local inhabitants tax not computed: P and M 0, no mark",
         Join(kBase, {{25321, 0, "TRUE"}, {36, 0, "TRUE"}}),
         {{26685, 0, "0"}, {26688, 0, "0"}, {26691, 0, "255250"}, {26686, 0, N}, {26687, 0, N},
          {26689, 0, N}, {26690, 0, N}, {26806, 0, "FALSE"}},
         {{{{25321, 0, "FALSE"}}, {{26685, 0, "15000"}, {26688, 0, "60000"}, {26806, 0, "TRUE"}}}}},
        {__LINE__, "foreign-source income above the total: capped, T is the whole tax",
         Join(kBase, {{26539, 0, "12000000"}}),
         {{26680, 0, "10000000"}, {26681, 0, "1000000"}, {26682, 0, "21000"}, {26685, 0, "120000"},
          {26688, 0, "180000"}, {26691, 0, "1321000"}}},
        {__LINE__, "no total income: no limit, no mark",
         Join(kBase, {{26538, 0, N}}),
         {{26679, 0, N}, {26680, 0, N}, {26681, 0, N}, {26682, 0, N}, {26683, 0, N}, {26684, 0, N},
          {26685, 0, N}, {26688, 0, N}, {26691, 0, N}, {26687, 0, N}, {26690, 0, N}},
         {{{{26538, 0, "0"}}, {{26679, 0, "0"}, {26680, 0, "0"}, {26681, 0, N}, {26682, 0, N}, {26685, 0, N}}}}},
        {__LINE__, "the product first: 12,345 x 1,000,000 / 3,000,000 is 4,115",
         Join(kBase, {{9085, 0, "12345"}, {26538, 0, "3000000"}, {26539, 0, "1000000"}}), {{26681, 0, "4115"}}},
        // Limits of 0 leave the foreign tax of 100,000 uncredited, where
        // -300,000 and -6,300 would credit -306,300.
        {__LINE__, "a foreign-source loss: limits and credits of 0",
         Join(kBase, {{26539, 0, "-3000000"}, {26557, 0, "100000"}}),
         {{26680, 0, "-3000000"}, {26681, 0, "0"}, {26682, 0, "0"}, {26685, 0, "0"}, {26688, 0, "0"},
          {26691, 0, "0"}, {26799, 0, "0"}, {26800, 0, "0"}, {26803, 0, "0"}, {26697, 0, "100000"}}},
        {__LINE__, "limits cut to whole yen: 1,000,001 x 1 / 3 and 21,001 / 3",
         Join(kBase, {{9085, 0, "1000001"}, {9093, 0, "21001"}, {26538, 0, "3"}, {26539, 0, "1"}}),
         {{26681, 0, "333333"}, {26682, 0, "7000"}, {26685, 0, "39999"}, {26688, 0, "59999"},
          {26691, 0, "440331"}}},
    });
    // clang-format on
}

TEST_F(FzsCreditLimits, TheTaxesTakenForTheCredit)
{
    // clang-format off
    RunSheet({
        {__LINE__, "no distribution-time credit: 9085 less 9086, and 9093",
         {{9085, 0, "1000000"}, {9086, 0, "100000"}, {9093, 0, "21000"}, {11736, 0, "5"}, {11738, 0, "6"}},
         {{26677, 0, "900000"}, {26678, 0, "21000"}}},
        {__LINE__, "a disaster reduction above the tax: a tax of 0, not -50,000, and a limit of 0",
         Join(kBase, {{9085, 0, "100000"}, {9086, 0, "150000"}}), {{26677, 0, "0"}, {26681, 0, "0"}}},
        {__LINE__, "a credit of 1 or more: the taxes after it",
         {{9085, 0, "1000000"}, {9093, 0, "21000"}, {11731, 0, "1"}, {11736, 0, "900000"},
          {11737, 0, "1"}, {11738, 0, "18900"}},
         {{26677, 0, "900000"}, {26678, 0, "18900"}}},
        {__LINE__, "a credit below 1: the return's taxes",
         {{9085, 0, "1000000"}, {9093, 0, "21000"}, {11731, 0, "0.5"}, {11736, 0, "900000"},
          {11737, 0, "0"}, {11738, 0, "18900"}},
         {{26677, 0, "1000000"}, {26678, 0, "21000"}}},
    });
    // clang-format on
}

TEST_F(FzsCreditLimits, TheForeignTaxAgainstTheTotalLimit)
{
    // The limits of kBase: T 250,000, R 5,250, P 30,000, M 45,000, L 330,250.
    // clang-format off
    RunSheet({
        {__LINE__, "F 200,000 below L: unused limits, the prefectural one capped by P",
         Join(kBase, {{26557, 0, "200000"}}),
         {{26692, 0, "200000"}, {26693, 0, "50000"}, {26694, 0, "30000"}, {26695, 0, "45000"},
          {26696, 0, "125000"}, {26697, 0, N}}},
        {__LINE__, "F 270,000: national unused limit raised to 0, prefectural by b, municipal by d",
         Join(kBase, {{26557, 0, "270000"}}),
         {{26693, 0, "0"}, {26694, 0, "15250"}, {26695, 0, "45000"}, {26696, 0, "60250"}, {26697, 0, N}}},
        {__LINE__, "F 300,000: prefectural raised to 0, municipal d = 30,250",
         Join(kBase, {{26557, 0, "300000"}}),
         {{26693, 0, "0"}, {26694, 0, "0"}, {26695, 0, "30250"}, {26696, 0, "30250"}}},
        {__LINE__, "F 400,000 above L: the excess only",
         Join(kBase, {{26557, 0, "400000"}}),
         {{26693, 0, N}, {26694, 0, N}, {26695, 0, N}, {26696, 0, N}, {26697, 0, "69750"}}},
        {__LINE__, "F equal to L: neither",
         Join(kBase, {{26557, 0, "330250"}}),
         {{26693, 0, N}, {26694, 0, N}, {26695, 0, N}, {26696, 0, N}, {26697, 0, N}}},
        {__LINE__, "no foreign tax: F counts as 0",
         kBase,
         {{26692, 0, N}, {26693, 0, "250000"}, {26694, 0, "30000"}, {26695, 0, "45000"},
          {26696, 0, "325000"}, {26697, 0, N}}},
        {__LINE__, "no total income: the whole foreign tax is the excess",
         Join(kBase, {{26538, 0, N}, {26557, 0, "200000"}}),
         {{26691, 0, N}, {26693, 0, N}, {26694, 0, N}, {26695, 0, N}, {26696, 0, N}, {26697, 0, "200000"}}},
    });
    // clang-format on
}

// The six local used items, in the lock control's order.
constexpr int kLockable[] = {26716, 26718, 26725, 26728, 26737, 26740};

// This year's excess (26697) is given by hand for the lock control.
class FzsLocalLock : public CRvKitTest {
protected:
    FzsLocalLock() { m_StandInFirst = {26697}; }
};

TEST_F(FzsLocalLock, TheControlMakesTheLocalUsedItemsEntriesAndBack)
{
    MakeFamilies({}, {"RvFZS_1110"});
    for (int id : kLockable)
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;
    std::string why;
    ASSERT_TRUE(SetValue({26697, 0, "3700"}, why)) << why;
    ASSERT_TRUE(SetValue({26715, 0, "2000"}, why)) << why;
    ASSERT_TRUE(SetValue({26739, 0, "500"}, why)) << why;
    EXPECT_EQ(ValueText(26716, 0), "2000");
    EXPECT_EQ(ValueText(26810, 0), "1700");

    ASSERT_TRUE(SetValue({25321, 0, "TRUE"}, why)) << why;
    for (int id : kLockable) {
        EXPECT_EQ(Mode(id), IDC_IC_INPUT_FIXED) << id;
        EXPECT_EQ(ValueText(id, 0), "<null>") << id;
    }
    EXPECT_EQ(ValueText(26806, 0), "FALSE");
    EXPECT_EQ(ValueText(26810, 0), "3700");
    // An entered local used amount is subtracted by the chain.
    ASSERT_TRUE(SetValue({26716, 0, "5000"}, why)) << why;
    EXPECT_EQ(ValueText(26810, 0), "-1300");
    EXPECT_EQ(ValueText(26749, 0), "5000");

    // Back: mode 4 again, recalculated in the same recalculation.
    ASSERT_TRUE(SetValue({25321, 0, "FALSE"}, why)) << why;
    for (int id : kLockable)
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;
    EXPECT_EQ(ValueText(26716, 0), "2000");
    EXPECT_EQ(ValueText(26810, 0), "1700");
    EXPECT_EQ(ValueText(26740, 0), "500");
    EXPECT_EQ(ValueText(26806, 0), "TRUE");
}

TEST_F(FzsLocalLock, TheControlLeavesOtherModesAlone)
{
    MakeFamilies({}, {"RvFZS_1110"});
    std::string why;
    ASSERT_TRUE(SetValue({26718, 0, RV_NULL, IDC_IC_CALC}, why)) << why;
    ASSERT_TRUE(SetValue({26725, 0, "100", IDC_IC_INPUT}, why)) << why;
    ASSERT_TRUE(SetValue({25321, 0, "TRUE"}, why)) << why;
    ExpectModes({{__LINE__, 26716, 0, IDC_IC_INPUT_FIXED},
                 {__LINE__, 26718, 0, IDC_IC_CALC},
                 {__LINE__, 26725, 0, IDC_IC_INPUT},
                 {__LINE__, 26740, 0, IDC_IC_INPUT_FIXED}});
    ASSERT_TRUE(SetValue({25321, 0, "FALSE"}, why)) << why;
    ExpectModes({{__LINE__, 26716, 0, IDC_IC_CALC_FIXED},
                 {__LINE__, 26718, 0, IDC_IC_CALC},
                 {__LINE__, 26725, 0, IDC_IC_INPUT},
                 {__LINE__, 26740, 0, IDC_IC_CALC_FIXED}});
    EXPECT_EQ(ValueText(26725, 0), "100");
}

// The carried unused limits: national 20,000 / 30,000 / 50,000, prefectural
// 5,000 / empty / 4,000, municipal 10,000 / 8,000 / 6,000 (three, two and one
// years before).
const std::vector<RvCell> kCarried = {{26713, 0, "20000"}, {26721, 0, "30000"}, {26733, 0, "50000"},
                                      {26715, 0, "5000"},  {26736, 0, "4000"},  {26717, 0, "10000"},
                                      {26727, 0, "8000"},  {26739, 0, "6000"}};

TEST_F(FzsLocalLock, TheExcessUsesTheCarriedUnusedLimitsOldestFirst)
{
    // clang-format off
    Run({}, {"RvFZS_1110"}, {
        {__LINE__, "excess 69,750 used down to the latest year's municipal line",
         Join(kCarried, {{26697, 0, "69750"}}),
         {{26808, 0, "69750"}, {26809, 0, "49750"}, {26810, 0, "44750"}, {26811, 0, "34750"},
          {26812, 0, "4750"}, {26813, 0, "4750"}, {26814, 0, "0"}, {26815, 0, "0"},
          {26714, 0, "20000"}, {26716, 0, "5000"}, {26718, 0, "10000"}, {26722, 0, "30000"},
          {26725, 0, N}, {26728, 0, "4750"}, {26734, 0, "0"}, {26737, 0, "0"}, {26740, 0, "0"},
          {26723, 0, "0"}, {26726, 0, N}, {26729, 0, "3250"}, {26735, 0, "50000"}, {26738, 0, "4000"},
          {26741, 0, "6000"},
          {26719, 0, "15000"}, {26720, 0, "15000"}, {26730, 0, "8000"}, {26731, 0, "4750"},
          {26732, 0, "3250"}, {26742, 0, "10000"}, {26743, 0, "0"}, {26744, 0, "10000"},
          {26745, 0, "100000"}, {26746, 0, "50000"}, {26747, 0, "50000"}, {26748, 0, "9000"},
          {26749, 0, "5000"}, {26750, 0, "4000"}, {26751, 0, "24000"}, {26752, 0, "14750"},
          {26753, 0, "9250"}, {26754, 0, "133000"}, {26755, 0, "69750"}, {26756, 0, "63250"}}},
        {__LINE__, "excess above every carried amount: all used, the rest stays open",
         Join(kCarried, {{26697, 0, "200000"}}),
         {{26714, 0, "20000"}, {26722, 0, "30000"}, {26734, 0, "50000"}, {26737, 0, "4000"},
          {26740, 0, "6000"}, {26815, 0, "77000"}, {26735, 0, "0"}, {26741, 0, "0"},
          {26755, 0, "133000"}, {26756, 0, "0"}}},
        {__LINE__, "no excess: nothing used, each remainder is its carried amount",
         kCarried,
         {{26808, 0, N}, {26714, 0, N}, {26716, 0, N}, {26718, 0, N}, {26722, 0, N}, {26725, 0, N},
          {26728, 0, N}, {26734, 0, N}, {26737, 0, N}, {26740, 0, N},
          {26723, 0, "30000"}, {26726, 0, N}, {26729, 0, "8000"}, {26735, 0, "50000"},
          {26738, 0, "4000"}, {26741, 0, "6000"},
          {26746, 0, N}, {26749, 0, N}, {26752, 0, N}, {26755, 0, N}, {26754, 0, "133000"}}},
    });
    // clang-format on
}

TEST_F(FzsLocalLock, TheYearLabels)
{
    // clang-format off
    Run({}, {"RvFZS_1110"}, {
        {__LINE__, "return year 2022: 2019 (Reiwa 1), 2020 and 2021",
         {{10, 0, "20221231"}},
         {{26698, 0, "20190101"}, {26699, 0, "5"}, {26700, 0, "1"}, {26701, 0, "1"}, {26702, 0, "1"},
          {26703, 0, "20200101"}, {26704, 0, "5"}, {26705, 0, "2"},
          {26708, 0, "20210101"}, {26709, 0, "5"}, {26710, 0, "3"}},
         {{{{10, 0, RV_NULL}}, {{26698, 0, RV_NULL}, {26703, 0, RV_NULL}, {26708, 0, RV_NULL}}}}},
    });
    // clang-format on
}

// This year's unused limits (26693 to 26695), this year's excess (26697), the
// carried unused limits used (26755) and page 1's excess of the three years
// before (26578, 26581, 26584) are given by hand.
class FzsCarriedExcess : public CRvKitTest {
protected:
    FzsCarriedExcess() { m_StandInFirst = {26693, 26694, 26695, 26697, 26755, 26578, 26581, 26584}; }
};

TEST_F(FzsCarriedExcess, TheUnusedLimitsAbsorbTheOldestExcessFirst)
{
    const std::vector<RvCell> limits = {{26693, 0, "50000"}, {26694, 0, "30000"}, {26695, 0, "45000"}};
    // clang-format off
    Run({}, {"RvFZS_1110"}, {
        {__LINE__, "excess 70,000 / empty / 40,000 against 50,000 / 30,000 / 45,000",
         Join(limits, {{26578, 0, "70000"}, {26584, 0, "40000"}}),
         {{26757, 0, "50000"}, {26760, 0, "30000"}, {26763, 0, "45000"},
          {26769, 0, "70000"}, {26771, 0, N}, {26774, 0, "40000"},
          {26816, 0, "50000"}, {26817, 0, "20000"}, {26818, 0, "20000"}, {26819, 0, "0"}, {26820, 0, "0"},
          {26770, 0, "70000"},
          {26831, 0, "0"}, {26832, 0, "10000"}, {26833, 0, "45000"},
          {26821, 0, N}, {26823, 0, N}, {26825, 0, N}, {26772, 0, N}, {26773, 0, N},
          {26834, 0, "0"}, {26835, 0, "10000"}, {26836, 0, "45000"},
          {26826, 0, "0"}, {26827, 0, "40000"}, {26828, 0, "10000"}, {26829, 0, "30000"}, {26830, 0, "30000"},
          {26775, 0, "40000"}, {26776, 0, "0"},
          {26758, 0, "50000"}, {26761, 0, "30000"}, {26764, 0, "30000"},
          {26759, 0, "0"}, {26762, 0, "0"}, {26765, 0, "15000"},
          {26766, 0, "125000"}, {26767, 0, "110000"}, {26768, 0, "15000"},
          {26777, 0, "110000"}, {26778, 0, "110000"}, {26779, 0, "0"}}},
        {__LINE__, "every year's excess within the national limit: W1 keeps the rest",
         {{26693, 0, "100000"}, {26694, 0, "30000"}, {26578, 0, "10000"}, {26581, 0, "20000"},
          {26584, 0, "30000"}},
         {{26816, 0, "10000"}, {26818, 0, "0"}, {26820, 0, N}, {26831, 0, "90000"}, {26832, 0, "30000"},
          {26821, 0, "20000"}, {26834, 0, "70000"}, {26826, 0, "30000"}, {26827, 0, "0"},
          {26772, 0, "20000"}, {26773, 0, "0"}, {26775, 0, "30000"}, {26776, 0, "0"},
          {26758, 0, "60000"}, {26759, 0, "40000"}, {26761, 0, "0"}, {26762, 0, "30000"},
          {26764, 0, N}, {26765, 0, N}}},
        {__LINE__, "no unused limit this year: nothing absorbed, each rest is its excess",
         {{26578, 0, "70000"}, {26581, 0, "20000"}, {26584, 0, "40000"}},
         {{26816, 0, N}, {26817, 0, "70000"}, {26818, 0, N}, {26819, 0, "70000"}, {26820, 0, N},
          {26770, 0, N}, {26772, 0, N}, {26773, 0, "20000"}, {26775, 0, N}, {26776, 0, "40000"},
          {26778, 0, N}, {26779, 0, "60000"}, {26758, 0, N}, {26767, 0, N}}},
    });
    // clang-format on
}

TEST_F(FzsCarriedExcess, ThisYearsExcessCarriedOn)
{
    // clang-format off
    Run({}, {"RvFZS_1110"}, {
        {__LINE__, "excess 69,750, 50,000 absorbed by the carried unused limits",
         {{26697, 0, "69750"}, {26755, 0, "50000"}},
         {{26780, 0, "69750"}, {26781, 0, "50000"}, {26782, 0, "19750"}}},
        {__LINE__, "no carried unused limit used: the whole excess", {{26697, 0, "69750"}},
         {{26781, 0, N}, {26782, 0, "69750"}}},
        {__LINE__, "neither: null", {}, {{26780, 0, N}, {26781, 0, N}, {26782, 0, N}}},
    });
    // clang-format on
}

// The limits (26681, 26682), page 1's foreign tax (26557), the national used
// amounts of the carry-forwards (26746, 26758) and the distribution-time
// statement (11736, 11738, 11739) are given by hand.
class FzsCredits : public CRvKitTest {
protected:
    FzsCredits() { m_StandInFirst = {26681, 26682, 26557, 26746, 26758, 11736, 11738, 11739}; }
};

TEST_F(FzsCredits, TheCreditsOfTheYear)
{
    const std::vector<RvCell> base = {
        {26681, 0, "250000"}, {26682, 0, "5250"}, {11736, 0, "1000000"}, {11738, 0, "21000"}};
    // clang-format off
    Run({}, {"RvFZS_1110"}, {
        {__LINE__, "F 200,000 within the national cap: no reconstruction credit",
         Join(base, {{26557, 0, "200000"}}),
         {{26792, 0, "250000"}, {26793, 0, "5250"}, {26794, 0, "1000000"}, {26795, 0, "21000"},
          {26796, 0, "250000"}, {26797, 0, "5250"}, {26798, 0, "200000"}, {26799, 0, "200000"},
          {26800, 0, N}, {26803, 0, "200000"}}},
        {__LINE__, "F 252,000: the rest 2,000 against the reconstruction tax",
         Join(base, {{26557, 0, "252000"}, {26746, 0, "3000"}, {26758, 0, "4000"}, {11739, 0, "500"}}),
         {{26799, 0, "250000"}, {26800, 0, "2000"}, {26801, 0, "3000"}, {26802, 0, "4000"},
          {26803, 0, "259000"}, {26804, 0, "500"}, {26805, 0, "259500"}}},
        {__LINE__, "F 260,000: the reconstruction credit capped at 5,250",
         Join(base, {{26557, 0, "260000"}}),
         {{26799, 0, "250000"}, {26800, 0, "5250"}, {26803, 0, "255250"}}},
        {__LINE__, "the taxes after the distribution-time credit below the limits cap them",
         Join(base, {{11736, 0, "100000"}, {11738, 0, "2000"}, {26557, 0, "110000"}}),
         {{26796, 0, "100000"}, {26797, 0, "2000"}, {26799, 0, "100000"}, {26800, 0, "2000"}}},
        {__LINE__, "no tax after the distribution-time credit: the limits themselves",
         Join(base, {{11736, 0, N}, {11738, 0, N}, {26557, 0, "300000"}}),
         {{26796, 0, "250000"}, {26797, 0, "5250"}, {26799, 0, "250000"}, {26800, 0, "5250"}}},
        {__LINE__, "a cap of 0 and no foreign tax: credit 0, no reconstruction credit",
         {{26681, 0, "0"}, {26682, 0, "0"}},
         {{26796, 0, "0"}, {26799, 0, "0"}, {26800, 0, N}, {26803, 0, "0"}, {26805, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(FzsCredits, TheCityKindRows)
{
    // clang-format off
    Run({}, {"RvFZS_1110"}, {
        {__LINE__, "designated, ordinary, blank",
         {{26841, 0, "100"}, {26842, 0, "1"}, {26837, 0, "200"}, {26838, 0, "2"}, {26839, 0, "300"},
          {26840, 0, "0"}},
         {{26789, 0, "100"}, {26790, 0, "TRUE"}, {26791, 0, N}, {26783, 0, "200"}, {26784, 0, N},
          {26785, 0, "TRUE"}, {26786, 0, "300"}, {26787, 0, N}, {26788, 0, N}}},
        {__LINE__, "an empty city kind sets no mark",
         {{26842, 0, N}, {26838, 0, "1"}},
         {{26790, 0, N}, {26791, 0, N}, {26784, 0, "TRUE"}, {26789, 0, N}}},
    });
    // clang-format on
}

}  // namespace
