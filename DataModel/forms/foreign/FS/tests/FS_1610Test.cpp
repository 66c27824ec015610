// Page 2 of the foreign tax credit: the credit limits of the year and their
// comparison with the foreign tax, the excess limits of the prior years, the
// local-limit switch, the prior years' excess foreign tax with the
// carry-forward, the credits, the inhabitant-tax crediting order and the
// city-kind entries. Scenarios worked out by hand from the
// page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

// The return's total income (7625), the calculation sheet's foreign-source
// total (24667) and page 1's foreign tax of the year (24687) are given by
// hand.
class Fs1610Limits : public CRvKitTest {
protected:
    Fs1610Limits() { m_StandInFirst = {7625, 24667, 24687}; }
};

// Income tax 1,000,000 (form B's 9085 with nothing subtracted), reconstruction
// tax 21,000, total income 10,000,000, foreign-source income 3,000,000, an
// ordinary city and the switch off.
const std::vector<RvCell> kBase = {{9085, 0, "1000000"}, {9093, 0, "21000"}, {7625, 0, "10000000"},
                                   {24667, 0, "3000000"}};

TEST_F(Fs1610Limits, TheLimitsOfTheYear)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9085, 9093});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "ordinary city: 12 % and 18 % of the national limit", kBase,
         {{24802, 0, "1000000"}, {24803, 0, "21000"}, {24804, 0, "10000000"}, {24805, 0, "3000000"},
          {24806, 0, "300000"}, {24807, 0, "6300"}, {24808, 0, "300000"}, {24809, 0, "6300"},
          {24813, 0, "36000"}, {24816, 0, "54000"}, {24817, 0, "396300"},
          {24811, 0, N}, {24812, 0, "TRUE"}, {24814, 0, N}, {24815, 0, "TRUE"}, {24932, 0, "TRUE"}}},
        {__LINE__, "designated city: 6 % and 24 %", Join(kBase, {{36, 0, "TRUE"}}),
         {{24813, 0, "18000"}, {24816, 0, "72000"}, {24817, 0, "396300"},
          {24811, 0, "TRUE"}, {24812, 0, N}, {24814, 0, "TRUE"}, {24815, 0, N}}},
        {__LINE__, "the switch set: both local limits 0, not null, and no marker",
         Join(kBase, {{24810, 0, "TRUE"}, {36, 0, "TRUE"}}),
         {{24806, 0, "300000"}, {24807, 0, "6300"}, {24813, 0, "0"}, {24816, 0, "0"}, {24817, 0, "306300"},
          {24811, 0, N}, {24812, 0, N}, {24814, 0, N}, {24815, 0, N}, {24932, 0, "FALSE"}},
         {{{{24810, 0, "FALSE"}}, {{24813, 0, "18000"}, {24817, 0, "396300"}, {24932, 0, "TRUE"}}},
          {{{24810, 0, "TRUE"}}, {{24932, 0, "FALSE"}}},
          {{{24810, 0, N}}, {{24813, 0, "18000"}, {24811, 0, "TRUE"}, {24932, 0, "TRUE"}}}}},
        {__LINE__, "total income below the foreign-source income: the ratio is 1",
         Join(kBase, {{7625, 0, "2000000"}}),
         {{24804, 0, "3000000"}, {24806, 0, "1000000"}, {24807, 0, "21000"}, {24813, 0, "120000"},
          {24816, 0, "180000"}, {24817, 0, "1321000"}, {24812, 0, "TRUE"}, {24815, 0, "TRUE"}},
         {{{{7625, 0, N}}, {{24804, 0, "3000000"}, {24806, 0, "1000000"}}}}},
        {__LINE__, "total income 0 and no foreign-source income: nothing",
         Join(kBase, {{7625, 0, "0"}, {24667, 0, N}}),
         {{24804, 0, "0"}, {24805, 0, N}, {24806, 0, N}, {24807, 0, N}, {24808, 0, N}, {24813, 0, N},
          {24816, 0, N}, {24817, 0, N}, {24811, 0, N}, {24812, 0, N}, {24814, 0, N}, {24815, 0, N}}},
        {__LINE__, "the product first: 12,345 x 1,000,000 / 3,000,000 is 4,115",
         {{9085, 0, "12345"}, {7625, 0, "3000000"}, {24667, 0, "1000000"}}, {{24806, 0, "4115"}}},
        {__LINE__, "every limit cut toward zero at units",
         {{9085, 0, "1000001"}, {9093, 0, "21001"}, {7625, 0, "3"}, {24667, 0, "1"}},
         {{24806, 0, "333333"}, {24807, 0, "7000"}, {24813, 0, "39999"}, {24816, 0, "59999"},
          {24817, 0, "440331"}}},
        {__LINE__, "an entered foreign-source total of 0 wins over the computed one",
         Join(kBase, {{24668, 0, "0"}}),
         {{24805, 0, "0"}, {24806, 0, "0"}, {24807, 0, "0"}, {24813, 0, "0"}, {24816, 0, "0"},
          {24817, 0, "0"}, {24812, 0, "TRUE"}},
         {{{{24668, 0, "1500000"}}, {{24805, 0, "1500000"}, {24806, 0, "150000"}, {24807, 0, "3150"}}}}},
    });
    // clang-format on
}

TEST_F(Fs1610Limits, TheTaxesOfTheYear)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9085, 9086, 9093, 11731, 11736, 11737, 11738});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "no distribution-time credit: form B's tax less its subtraction",
         {{9085, 0, "1000000"}, {9086, 0, "100000"}, {11736, 0, "700000"}, {9093, 0, "18900"},
          {11738, 0, "14000"}},
         {{24802, 0, "900000"}, {24803, 0, "18900"}},
         {{{{11731, 0, "0"}, {11737, 0, "0"}}, {{24802, 0, "900000"}, {24803, 0, "18900"}}},
          {{{11731, 0, "1"}, {11737, 0, "1"}}, {{24802, 0, "700000"}, {24803, 0, "14000"}}},
          {{{11731, 0, "0.5"}}, {{24802, 0, "900000"}, {24803, 0, "14000"}}}}},
        {__LINE__, "a disaster reduction above the tax: a tax of 0, not -50,000",
         {{9085, 0, "100000"}, {9086, 0, "150000"}, {9093, 0, "0"}}, {{24802, 0, "0"}, {24806, 0, N}}},
        {__LINE__, "a credit with nothing after it copies the empty tax",
         {{9085, 0, "1000000"}, {11731, 0, "5000"}, {9093, 0, "21000"}},
         {{24802, 0, N}, {24803, 0, "21000"}}},
    });
    // clang-format on
}

// A foreign-source loss of 3,000,000 against a total income of 10,000,000:
// the limits are 0, so the foreign tax of 100,000 gives no credit (a limit
// of -300,000 and -6,300 would credit -306,300 and raise the tax).
TEST_F(Fs1610Limits, AForeignLossGivesNoCredit)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9085, 9093});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "limits and credits of 0",
         Join(kBase, {{24667, 0, "-3000000"}, {24687, 0, "100000"}}),
         {{24805, 0, "-3000000"}, {24804, 0, "10000000"}, {24806, 0, "0"}, {24807, 0, "0"}, {24813, 0, "0"},
          {24816, 0, "0"}, {24817, 0, "0"}, {24925, 0, "0"}, {24926, 0, "0"}, {24929, 0, "0"}, {24931, 0, "0"},
          {24823, 0, "100000"}}},
        {__LINE__, "a total income below 0 as well: limits of 0",
         Join(kBase, {{7625, 0, "-1000000"}, {24667, 0, "-3000000"}, {24687, 0, "100000"}}),
         {{24804, 0, "-1000000"}, {24806, 0, "0"}, {24807, 0, "0"}, {24929, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(Fs1610Limits, TheForeignTaxAgainstTheLimits)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9085, 9093});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "foreign tax 250,000: every limit has an excess", Join(kBase, {{24687, 0, "250000"}}),
         {{24818, 0, "250000"}, {24819, 0, "50000"}, {24820, 0, "36000"}, {24821, 0, "54000"},
          {24822, 0, "140000"}, {24823, 0, N}}},
        {__LINE__, "foreign tax 320,000: the national excess held at 0, the rest from the prefectural",
         Join(kBase, {{24687, 0, "320000"}}),
         {{24819, 0, "0"}, {24820, 0, "22300"}, {24821, 0, "54000"}, {24822, 0, "76300"}, {24823, 0, N}}},
        {__LINE__, "foreign tax 350,000: the reconstruction limit is no excess",
         Join(kBase, {{24687, 0, "350000"}}),
         {{24819, 0, "0"}, {24820, 0, "0"}, {24821, 0, "46300"}, {24822, 0, "46300"}, {24823, 0, N}}},
        {__LINE__, "foreign tax equal to the total limit: nothing on either side",
         Join(kBase, {{24687, 0, "396300"}}),
         {{24819, 0, N}, {24820, 0, N}, {24821, 0, N}, {24822, 0, N}, {24823, 0, N}}},
        {__LINE__, "foreign tax 400,000: the excess foreign tax", Join(kBase, {{24687, 0, "400000"}}),
         {{24819, 0, N}, {24820, 0, N}, {24821, 0, N}, {24822, 0, N}, {24823, 0, "3700"}}},
        {__LINE__, "no foreign tax: the whole limits are excess", kBase,
         {{24818, 0, N}, {24819, 0, "300000"}, {24820, 0, "36000"}, {24821, 0, "54000"},
          {24822, 0, "390000"}, {24823, 0, N}}},
        {__LINE__, "no limits and no foreign tax: every line null", {},
         {{24817, 0, N}, {24819, 0, N}, {24820, 0, N}, {24821, 0, N}, {24822, 0, N}, {24823, 0, N}}},
    });
    // clang-format on
}

TEST_F(Fs1610Limits, TheInhabitantTaxCreditAvailable)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9085, 9093});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "foreign tax 320,000: the municipal limit has its whole excess, nothing used",
         Join(kBase, {{24687, 0, "320000"}}),
         {{24965, 0, "0"}, {24966, 0, "13700"}}},
        {__LINE__, "foreign tax 400,000: no excess limit, both limits count as used",
         Join(kBase, {{24687, 0, "400000"}}),
         {{24965, 0, "54000"}, {24966, 0, "36000"}}},
    });
    // clang-format on
}

// The year's excess foreign tax (24823) is given by hand.
class Fs1610Prior : public CRvKitTest {
protected:
    Fs1610Prior() { m_StandInFirst = {24823}; }
};

TEST_F(Fs1610Prior, TheExcessForeignTaxUsesTheOldestYearFirst)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "100,000 against 30,000, 20,000, 10,000 and 50,000",
         {{24823, 0, "100000"}, {24839, 0, "30000"}, {24841, 0, "20000"}, {24843, 0, "10000"},
          {24847, 0, "50000"}},
         {{24934, 0, "100000"}, {24840, 0, "30000"}, {24935, 0, "70000"}, {24842, 0, "20000"},
          {24936, 0, "50000"}, {24844, 0, "10000"}, {24937, 0, "40000"}, {24848, 0, "40000"},
          {24849, 0, "10000"}, {24938, 0, "0"}, {24851, 0, N}, {24852, 0, N}, {24939, 0, "0"},
          {24940, 0, "0"}, {24941, 0, "0"},
          {24845, 0, "30000"}, {24846, 0, "30000"}, {24856, 0, N}, {24857, 0, N}, {24858, 0, N},
          {24871, 0, "80000"}, {24872, 0, "70000"}, {24873, 0, "10000"}, {24874, 0, "20000"},
          {24875, 0, "20000"}, {24876, 0, N}, {24877, 0, "10000"}, {24878, 0, "10000"}, {24879, 0, N},
          {24880, 0, "110000"}, {24881, 0, "100000"}, {24882, 0, "10000"}},
         {{{{24859, 0, "1000"}, {24862, 0, "5000"}, {24865, 0, "7000"}},
           {{24860, 0, "0"}, {24861, 0, "1000"}, {24863, 0, "0"}, {24864, 0, "5000"}, {24866, 0, "0"},
            {24867, 0, "7000"}, {24868, 0, "12000"}, {24869, 0, "0"}, {24870, 0, "12000"},
            {24873, 0, "11000"}, {24881, 0, "100000"}, {24882, 0, "23000"}}}}},
        {__LINE__, "no excess foreign tax: nothing used, every carried amount left",
         {{24839, 0, "30000"}, {24847, 0, "50000"}, {24862, 0, "5000"}},
         {{24840, 0, N}, {24848, 0, N}, {24849, 0, "50000"}, {24863, 0, N}, {24864, 0, "5000"},
          {24872, 0, N}, {24875, 0, N}, {24878, 0, N}, {24881, 0, N}, {24873, 0, "50000"},
          {24882, 0, "55000"}, {24880, 0, "85000"}}},
        {__LINE__, "only the first prior year carried: the last line takes what is left after the one before",
         {{24823, 0, "8000"}, {24859, 0, "3000"}, {24862, 0, "2000"}, {24865, 0, "10000"}},
         {{24840, 0, N}, {24940, 0, "8000"}, {24860, 0, "3000"}, {24861, 0, "0"}, {24941, 0, "5000"},
          {24863, 0, "2000"}, {24864, 0, "0"}, {24866, 0, "3000"}, {24867, 0, "7000"}, {24881, 0, "8000"},
          {24882, 0, "7000"}}},
        {__LINE__, "what the third prior year does not use lapses",
         {{24823, 0, "1000"}, {24839, 0, "5000"}, {24841, 0, "4000"}},
         {{24840, 0, "1000"}, {24842, 0, "0"}, {24937, 0, "0"}, {24871, 0, "5000"}, {24873, 0, N},
          {24876, 0, N}, {24882, 0, N}, {24881, 0, "1000"}}},
    });
    // clang-format on
}

TEST_F(Fs1610Prior, TheThreeYears)
{
    // clang-format off
    Run({"FS"}, {"RvFS_1610"}, {
        {__LINE__, "a return of 2024", {{10, 0, "20240315"}},
         {{24824, 0, "20210101"}, {24825, 0, "5"}, {24826, 0, "3"}, {24827, 0, "1"}, {24828, 0, "1"},
          {24829, 0, "20220101"}, {24831, 0, "4"}, {24834, 0, "20230101"}, {24835, 0, "5"}, {24836, 0, "5"}},
         {{{{10, 0, RV_NULL}}, {{24824, 0, RV_NULL}, {24829, 0, RV_NULL}, {24834, 0, RV_NULL}}}}},
        {__LINE__, "a return of 2022: the third year is Reiwa 1", {{10, 0, "20221231"}},
         {{24824, 0, "20190101"}, {24825, 0, "5"}, {24826, 0, "1"}, {24829, 0, "20200101"}}},
    });
    // clang-format on
}

// The six inhabitant-tax used items, in the switch's order.
constexpr int kLockable[] = {24842, 24844, 24851, 24854, 24863, 24866};

TEST_F(Fs1610Prior, TheLocalLimitSwitchMakesTheUsedItemsEntries)
{
    MakeFamilies({"FS"});
    for (int id : kLockable)
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;
    std::string why;
    ASSERT_TRUE(SetValue({24823, 0, "3700"}, why)) << why;
    ASSERT_TRUE(SetValue({24841, 0, "2000"}, why)) << why;
    EXPECT_EQ(ValueText(24842, 0), "2000");
    EXPECT_EQ(ValueText(24936, 0), "1700");

    ASSERT_TRUE(SetValue({24810, 0, "TRUE"}, why)) << why;
    for (int id : kLockable) {
        EXPECT_EQ(Mode(id), IDC_IC_INPUT_FIXED) << id;
        EXPECT_EQ(ValueText(id, 0), "<null>") << id;
    }
    EXPECT_EQ(ValueText(24936, 0), "3700");
    ASSERT_TRUE(SetValue({24842, 0, "5000"}, why)) << why;
    EXPECT_EQ(ValueText(24936, 0), "-1300");
    EXPECT_EQ(ValueText(24875, 0), "5000");

    ASSERT_TRUE(SetValue({24810, 0, "FALSE"}, why)) << why;
    for (int id : kLockable)
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;
    EXPECT_EQ(ValueText(24842, 0), "2000");
    EXPECT_EQ(ValueText(24936, 0), "1700");
}

TEST_F(Fs1610Prior, TheSwitchLeavesSwitchableItemsAlone)
{
    MakeFamilies({"FS"});
    std::string why;
    ASSERT_TRUE(SetValue({24844, 0, RV_NULL, IDC_IC_CALC}, why)) << why;
    ASSERT_TRUE(SetValue({24851, 0, "100", IDC_IC_INPUT}, why)) << why;
    ASSERT_TRUE(SetValue({24810, 0, "TRUE"}, why)) << why;
    ExpectModes({{__LINE__, 24842, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 24844, 0, IDC_IC_CALC},
                 {__LINE__, 24851, 0, IDC_IC_INPUT}, {__LINE__, 24866, 0, IDC_IC_INPUT_FIXED}});
    ASSERT_TRUE(SetValue({24844, 0, "7", IDC_IC_INPUT_FIXED}, why)) << why;
    ASSERT_TRUE(SetValue({24810, 0, RV_NULL}, why)) << why;
    ExpectModes({{__LINE__, 24842, 0, IDC_IC_CALC_FIXED}, {__LINE__, 24844, 0, IDC_IC_CALC_FIXED},
                 {__LINE__, 24851, 0, IDC_IC_INPUT}, {__LINE__, 24866, 0, IDC_IC_CALC_FIXED}});
    EXPECT_EQ(ValueText(24851, 0), "100");
}

// The year's excess limits (24819 to 24821), page 1's open excess foreign
// tax of the three prior years (24708, 24711, 24714), the year's excess
// foreign tax (24823) and the prior years' excess limits used (24881) are
// given by hand.
class Fs1610Carry : public CRvKitTest {
protected:
    Fs1610Carry() { m_StandInFirst = {24819, 24820, 24821, 24708, 24711, 24714, 24823, 24881}; }
};

// Excess limits of the year 50,000, 36,000 and 54,000.
const std::vector<RvCell> kExcessLimits = {{24819, 0, "50000"}, {24820, 0, "36000"}, {24821, 0, "54000"}};

TEST_F(Fs1610Carry, ThePriorYearsAreCreditedOldestFirst)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "60,000, 30,000 and 20,000 within 50,000, 36,000 and 54,000",
         Join(kExcessLimits, {{24708, 0, "60000"}, {24711, 0, "30000"}, {24714, 0, "20000"}}),
         {{24895, 0, "60000"}, {24897, 0, "30000"}, {24900, 0, "20000"},
          {24942, 0, "50000"}, {24943, 0, "10000"}, {24944, 0, "10000"}, {24945, 0, "0"}, {24946, 0, "0"},
          {24957, 0, "0"}, {24958, 0, "26000"}, {24959, 0, "54000"},
          {24947, 0, "0"}, {24948, 0, "30000"}, {24949, 0, "26000"}, {24950, 0, "4000"}, {24951, 0, "4000"},
          {24960, 0, "0"}, {24961, 0, "0"}, {24962, 0, "50000"},
          {24952, 0, "0"}, {24953, 0, "20000"}, {24954, 0, "0"}, {24955, 0, "20000"}, {24956, 0, "20000"},
          {24896, 0, "60000"}, {24898, 0, "30000"}, {24901, 0, "20000"}, {24899, 0, "0"}, {24902, 0, "0"},
          {24883, 0, "50000"}, {24886, 0, "36000"}, {24889, 0, "54000"},
          {24884, 0, "50000"}, {24887, 0, "36000"}, {24890, 0, "24000"},
          {24885, 0, "0"}, {24888, 0, "0"}, {24891, 0, "30000"},
          {24892, 0, "140000"}, {24893, 0, "110000"}, {24894, 0, "30000"},
          {24903, 0, "110000"}, {24904, 0, "110000"}, {24905, 0, "0"}},
         {{{{24895, 0, "10000", IDC_IC_INPUT}},
           {{24942, 0, "10000"}, {24943, 0, "0"}, {24944, 0, "0"}, {24946, 0, "0"}, {24896, 0, "10000"},
            {24957, 0, "40000"}, {24947, 0, "30000"}, {24960, 0, "10000"}, {24952, 0, "10000"},
            {24954, 0, "10000"}, {24956, 0, "0"}, {24901, 0, "20000"},
            {24884, 0, "50000"}, {24887, 0, "10000"}, {24890, 0, "0"}, {24891, 0, "54000"}}}}},
        {__LINE__, "the third prior year above all three limits: the rest lapses, the later years get nothing",
         {{24819, 0, "10000"}, {24820, 0, "5000"}, {24821, 0, "3000"},
          {24708, 0, "50000"}, {24711, 0, "7000"}, {24714, 0, "4000"}},
         {{24942, 0, "10000"}, {24944, 0, "5000"}, {24946, 0, "3000"}, {24896, 0, "18000"},
          {24957, 0, "0"}, {24958, 0, "0"}, {24959, 0, "0"},
          {24947, 0, "0"}, {24949, 0, "0"}, {24951, 0, "0"}, {24898, 0, "0"}, {24899, 0, "7000"},
          {24952, 0, "0"}, {24954, 0, "0"}, {24956, 0, "0"}, {24901, 0, "0"}, {24902, 0, "4000"},
          {24885, 0, "0"}, {24888, 0, "0"}, {24891, 0, "0"}, {24905, 0, "11000"}}},
        {__LINE__, "no excess limits of the year: nothing credited, every amount left",
         {{24708, 0, "60000"}, {24711, 0, "30000"}},
         {{24942, 0, N}, {24943, 0, "60000"}, {24944, 0, N}, {24946, 0, N}, {24896, 0, N},
          {24957, 0, N}, {24947, 0, N}, {24898, 0, N}, {24899, 0, "30000"}, {24901, 0, N}, {24902, 0, N},
          {24884, 0, N}, {24885, 0, N}, {24888, 0, N}, {24891, 0, N}, {24904, 0, N}, {24905, 0, "30000"}}},
        {__LINE__, "the third prior year empty: the limits pass on whole",
         Join(kExcessLimits, {{24711, 0, "30000"}}),
         {{24942, 0, N}, {24944, 0, N}, {24946, 0, N}, {24896, 0, N},
          {24957, 0, "50000"}, {24958, 0, "36000"}, {24959, 0, "54000"},
          {24947, 0, "30000"}, {24948, 0, "0"}, {24949, 0, "0"}, {24951, 0, "0"}, {24898, 0, "30000"},
          {24899, 0, "0"}, {24960, 0, "20000"}, {24961, 0, "36000"}, {24962, 0, "54000"},
          {24885, 0, "20000"}, {24888, 0, "36000"}, {24891, 0, "54000"}}},
    });
    // clang-format on
}

TEST_F(Fs1610Carry, TheYearsOwnExcessForeignTax)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "3,700 of which 3,000 absorbed: 700 carried", {{24823, 0, "3700"}, {24881, 0, "3000"}},
         {{24906, 0, "3700"}, {24907, 0, "3000"}, {24908, 0, "700"}}},
        {__LINE__, "nothing absorbed: all carried", {{24823, 0, "3700"}}, {{24908, 0, "3700"}}},
        {__LINE__, "no excess foreign tax: nothing", {}, {{24906, 0, N}, {24907, 0, N}, {24908, 0, N}}},
    });
    // clang-format on
}

// The limits and amounts of the earlier stages that the credits read
// (24806, 24807, 24687, 24872, 24884, 24813, 24816, 24820, 24821, 24875,
// 24878, 24887, 24890) and the tax calculation sheet's levies and credits
// (14735, 14737 to 14740, 14757, 14759 to 14762) are given by hand.
class Fs1610Credits : public CRvKitTest {
protected:
    Fs1610Credits()
    {
        m_StandInFirst = {24806, 24807, 24687, 24872, 24884, 24813, 24816, 24820, 24821, 24875, 24878, 24887, 24890,
                          14735, 14737, 14738, 14739, 14740, 14757, 14759, 14760, 14761, 14762};
    }
};

TEST_F(Fs1610Credits, TheCreditAgainstTheNationalTaxes)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {11736, 11738, 11739});
    // National limit 300,000 and reconstruction limit 6,300.
    const std::vector<RvCell> limits = {{24806, 0, "300000"}, {24807, 0, "6300"}};
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "limits capped by the taxes left; the rest of the foreign tax against the reconstruction tax",
         Join(limits, {{11736, 0, "280000"}, {11738, 0, "5880"}, {24687, 0, "290000"}}),
         {{24918, 0, "300000"}, {24919, 0, "6300"}, {24920, 0, "280000"}, {24921, 0, "5880"},
          {24922, 0, "280000"}, {24923, 0, "5880"}, {24924, 0, "290000"}, {24925, 0, "280000"},
          {24926, 0, "5880"}, {24927, 0, N}, {24928, 0, N}, {24929, 0, "285880"}, {24930, 0, N},
          {24931, 0, "285880"}},
         {{{{24872, 0, "2000"}, {24884, 0, "3000"}, {11739, 0, "1000"}},
           {{24927, 0, "2000"}, {24928, 0, "3000"}, {24929, 0, "290880"}, {24930, 0, "1000"},
            {24931, 0, "291880"}}}}},
        {__LINE__, "no distribution-time statement: the limits uncapped",
         Join(limits, {{24687, 0, "305000"}}),
         {{24922, 0, "300000"}, {24923, 0, "6300"}, {24925, 0, "300000"}, {24926, 0, "5000"},
          {24929, 0, "305000"}}},
        {__LINE__, "foreign tax below the capped limit: no reconstruction credit",
         Join(limits, {{11736, 0, "280000"}, {24687, 0, "200000"}}),
         {{24925, 0, "200000"}, {24926, 0, N}, {24929, 0, "200000"}}},
        {__LINE__, "no foreign tax: no credit", limits,
         {{24925, 0, N}, {24926, 0, N}, {24929, 0, N}, {24931, 0, N}}},
        {__LINE__, "nothing left after the distribution-time credit: both limits 0",
         Join(limits, {{11736, 0, "0"}, {11738, 0, "0"}, {24687, 0, "290000"}}),
         {{24922, 0, "0"}, {24923, 0, "0"}, {24925, 0, "0"}, {24926, 0, "0"}, {24929, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(Fs1610Credits, TheInhabitantTaxCreditingOrder)
{
    // Municipal levy 100,000 less 20,000, 10,000, 15,000 and 5,000: 50,000
    // left; credits 10,000, 30,000 and 20,000; 40,000 available.
    const std::vector<RvCell> municipal = {{14735, 0, "100000"}, {14737, 0, "20000"}, {14738, 0, "10000"},
                                           {14739, 0, "15000"},  {14740, 0, "5000"},  {24969, 0, "10000"},
                                           {24971, 0, "30000"},  {24973, 0, "20000"}, {24816, 0, "40000"}};
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "municipal: the three credits first, the foreign tax credit gets nothing", municipal,
         {{24963, 0, "50000"}, {24965, 0, "40000"},
          {24981, 0, "10000"}, {24982, 0, "40000"}, {24983, 0, "30000"}, {24984, 0, "10000"},
          {24985, 0, "10000"}, {24986, 0, "0"}, {24987, 0, "0"}, {24967, 0, "50000"},
          {24975, 0, "0"}, {24977, 0, "10000"}, {24979, 0, "40000"}},
         {{{{24969, 0, N}},
           {{24981, 0, N}, {24982, 0, "50000"}, {24983, 0, "30000"}, {24984, 0, "20000"},
            {24985, 0, "20000"}, {24986, 0, "0"}, {24987, 0, "0"}, {24967, 0, "50000"},
            {24977, 0, "0"}}},
          {{{24971, 0, N}, {24973, 0, N}},
           {{24983, 0, N}, {24984, 0, "50000"}, {24985, 0, N}, {24986, 0, "50000"}, {24987, 0, "40000"},
            {24967, 0, "40000"}, {24975, 0, N}, {24977, 0, N}, {24979, 0, "0"}}}}},
        {__LINE__, "a levy below the credits before the foreign tax credit: 0 left, not negative",
         Join(municipal, {{14735, 0, "10000"}}),
         {{24963, 0, "0"}, {24981, 0, "0"}, {24983, 0, "0"}, {24987, 0, "0"}, {24967, 0, "0"},
          {24975, 0, "30000"}, {24979, 0, "40000"}}},
        {__LINE__, "prefectural: the available credit from the limit less its excess and the amounts used",
         {{14757, 0, "60000"}, {14759, 0, "10000"}, {24970, 0, "5000"}, {24972, 0, "20000"},
          {24813, 0, "36000"}, {24820, 0, "22300"}, {24875, 0, "1000"}, {24887, 0, "2000"}},
         {{24964, 0, "50000"}, {24966, 0, "16700"},
          {24988, 0, "5000"}, {24989, 0, "45000"}, {24990, 0, "20000"}, {24991, 0, "25000"},
          {24992, 0, N}, {24993, 0, "25000"}, {24994, 0, "16700"}, {24968, 0, "41700"},
          {24976, 0, "0"}, {24978, 0, N}, {24980, 0, "0"}, {24963, 0, N}, {24967, 0, N}}},
    });
    // clang-format on
}

TEST_F(Fs1610Credits, TheCityKindEntries)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "the blank position: no city kind", {{24995, 0, "1234"}},
         {{24909, 0, "1234"}, {24910, 0, N}, {24911, 0, N}, {24913, 0, N}, {24914, 0, N},
          {24916, 0, N}, {24917, 0, N}},
         {{{{24996, 0, "1"}}, {{24910, 0, "TRUE"}, {24911, 0, N}}},
          {{{24996, 0, "2"}}, {{24910, 0, N}, {24911, 0, "TRUE"}}},
          {{{24996, 0, N}}, {{24910, 0, N}, {24911, 0, N}}}}},
        {__LINE__, "the second and third entries", {{24997, 0, "10"}, {24998, 0, "1"}, {24999, 0, "20"}, {25000, 0, "2"}},
         {{24912, 0, "10"}, {24913, 0, "TRUE"}, {24914, 0, N}, {24915, 0, "20"}, {24916, 0, N},
          {24917, 0, "TRUE"}, {24910, 0, N}}},
    });
    // clang-format on
}

}  // namespace
