// The resident-tax income figures, as scenarios worked out by hand: the income
// total that the tax calculation sheet starts from (form A or B, page 4, an
// item entered by hand), the page-1 amount it takes off, the resident-tax
// total income with the amount it takes off, the total income amount with
// its sign rule, and the losses of the year for the carry-forward statement
// on blue and other returns. The return forms, the sheet and the return
// calculation's items of forms not built yet stand in as inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// The items of the return calculation's first part that the figures read
// (the salary incomes 7563 and 7564, the second pension income 7574, the
// aggregate incomes 7832 and 7833) and of the income-by-kind sheet (section
// A's 7885, section C's balances 7991, 8005, 8037, 8073, 8109) stand in as
// plain inputs given by hand.
void StandInFirstPart(std::vector<RvStandIn>& standIns)
{
    for (int id : {7563, 7564, 7574, 7832, 7833, 7885, 7991, 8005, 8037, 8073, 8109})
        standIns.push_back(id);
}

// Sections D and E of the income-by-kind sheet are built; these scenarios
// give their figures, which stand in as plain inputs.
void StandInSectionsDAndE(std::vector<RvStandIn>& standIns)
{
    for (int id = 8128; id <= 8349; ++id)
        standIns.push_back(id);
}

// The loss return's page 4 (1) is built; the scenarios give its amounts,
// which stand in as plain inputs.
void StandInLossPage(std::vector<RvStandIn>& standIns)
{
    for (int id : {9890, 9891, 9907, 9908, 9917, 9920, 9994, 9998, 9999})
        standIns.push_back(id);
}

class ResidentIncome : public CRvKitTest {
protected:
    // The scenarios give the return calculation's total income by hand (7625): they stand in as plain inputs, as
    // they did before those items were calculated.
    ResidentIncome()
    {
        // Page 1 of form A is built, and the tax calculation sheet's total
        // income, separately taxed amounts and retirement amount: the
        // scenarios give them by hand.
        m_StandInFirst = {7625,  8458,  8459,  8465,  8467,  14670, 14671, 14672, 14673, 14674,
                          14675, 14676, 14677, 14678, 14679, 14680, 14681, 14682, 14805};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9003, 9007, 9008, 9009, 9011, 9012, 9017, 9020})
            m_StandInFirst.push_back(id);
        StandInFirstPart(m_StandInFirst);
        StandInSectionsDAndE(m_StandInFirst);
        StandInLossPage(m_StandInFirst);
        // A damage row's net amount of page 4 (2) and of the disaster-loss
        // annex, calculated there; the scenarios give them by hand.
        for (int id : {10104, 10360})
            m_StandInFirst.push_back(id);
        // The last stage of the deduction of the losses brought in from
        // earlier years: its control (3493), which writes the incomes it
        // leaves (3482 among them), stands in as no object, and the scenarios
        // give 3482 by hand.
        m_StandInFirst.push_back(3493);
    }

    void RunSicm(const std::vector<RvScenario>& scenarios) { Run({"SICM"}, scenarios); }
};

constexpr const char* N = RV_NULL;

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};

TEST_F(ResidentIncome, SheetIncomeTotalOnFormA)
{
    const std::vector<RvCell> page1 = {{8467, 0, "5000000"}, {8458, 0, "1000000"}, {8465, 0, "200000"},
                                       {7563, 0, "800000"},  {8832, 0, "50000"},   {8830, 0, "999"}};
    RunSicm({
        {__LINE__,
         "the check set: the replaced amount and 8465 off, 7563 and 8832 added",
         Join({kFormA, page1, {{8829, 0, "TRUE"}}}),
         {{7757, 0, "4650000"}},
         {{{{8829, 0, "FALSE"}}, {{7757, 0, "4850999"}}}, {{{8829, 0, N}}, {{7757, 0, "4850999"}}}}},
        {__LINE__, "nothing: null", kFormA, {{7757, 0, N}}},
    });
}

TEST_F(ResidentIncome, SheetIncomeTotalOnFormBWithPage4)
{
    const std::vector<RvCell> page4 = Join({kFormB, Selected({"60"})});
    RunSicm({
        {__LINE__,
         "every scanned item null: only the dialog amounts",
         page4,
         {{7757, 0, N}},
         {{{{9537, 0, "30000"}}, {{7757, 0, "30000"}}}}},
        {__LINE__,
         "a scanned item present, even 0: the total starts from 0",
         Join({page4, {{9017, 0, "0"}}}),
         {{7757, 0, "0"}},
         {{{{9537, 0, "30000"}, {9539, 0, "5000"}}, {{7757, 0, "35000"}}}}},
        // The total starts from the aggregate income that the deduction of the
        // losses brought in leaves (3482), which the resident tax levies
        // (Local Tax Act art. 313(8), (9)); a year whose own result is a loss
        // starts from 0.
        {__LINE__,
         "a scanned item present: the total starts from what the carried losses leave",
         Join({page4, {{9003, 0, "5000000"}, {3482, 0, "4000000"}}}),
         {{7757, 0, "4000000"}},
         {{{{9537, 0, "30000"}, {9539, 0, "5000"}}, {{7757, 0, "4035000"}}},
          {{{3482, 0, "-1680000"}}, {{7757, 0, "35000"}}},
          {{{3482, 0, N}}, {{7757, 0, "35000"}}},
          {{{3482, 0, "4000000"}, {9003, 0, N}}, {{7757, 0, "35000"}}},
          {{{9537, 0, N}, {9539, 0, N}}, {{7757, 0, N}}}}},
        {__LINE__,
         "the check set: 7564 in place of the dialog amount",
         Join({page4,
               {{9917, 0, "5"},
                {9536, 0, "TRUE"},
                {7564, 0, "700000"},
                {9537, 0, "1"},
                {9539, 0, "20000"},
                {7832, 0, "3000000"}}}),
         {{7757, 0, "720000"}}},
    });
}

TEST_F(ResidentIncome, SheetIncomeTotalOnFormBFromTheCalculatedTotal)
{
    // The page-1 items stand in as plain inputs, so none is entered by hand.
    const std::vector<RvCell> page1 = {{7832, 0, "3000000"}, {9009, 0, "100000"}, {9011, 0, "400000"},
                                       {9537, 0, "50000"},   {9539, 0, "10000"},  {7563, 0, "600000"},
                                       {9020, 0, "8000000"}, {9003, 0, "7"}};
    RunSicm({
        {__LINE__,
         "the calculated total less 9009 with the dialog amounts",
         Join({kFormB, page1}),
         {{7757, 0, "2960000"}},
         {{{{9536, 0, "TRUE"}}, {{7757, 0, "3110000"}}}}},
    });
}

// Page-1 items of form B as switchable items, to enter them by hand.
class ResidentIncomeByHand : public CRvKitTest {
protected:
    ResidentIncomeByHand()
    {
        StandInFirstPart(m_StandInFirst);
        StandInSectionsDAndE(m_StandInFirst);
        StandInLossPage(m_StandInFirst);
        // The other items of form B's first page that are calculated there.
        for (int id : {9003, 9007, 9008, 9009, 9012, 9123})
            m_StandInFirst.push_back(id);
    }
    void Runs(std::initializer_list<int> switchable, const std::vector<RvScenario>& scenarios)
    {
        const std::vector<int> ids(switchable);
        RunOn(
            [this, ids] {
                for (int id : ids) {
                    Keep(new CIDInputCalcNumber(id, IDC_IC_CALC));
                    m_Factory->MadeByTest(id);
                }
                m_Factory->MakeFamilies({"SICM"});
            },
            scenarios);
    }
};

TEST_F(ResidentIncomeByHand, ThePage1TotalOrAnIncomeItemEnteredByHand)
{
    const std::vector<RvCell> common = Join({kFormB,
                                             {{7832, 0, "3000000"},
                                              {9003, 0, "1000000"},
                                              {9008, 0, "300000"},
                                              {9009, 0, "100000"},
                                              {9123, 0, "50000"},
                                              {9537, 0, "50000"},
                                              {9539, 0, "10000"}}});
    Runs({9020, 9017}, {
                           {__LINE__,
                            "the total entered by hand is taken as it stands",
                            Join({common, {{9020, 0, "5000000", IDC_IC_INPUT}, {9017, 0, "200000", IDC_IC_INPUT}}}),
                            {{7757, 0, "4960000"}}},
                           {__LINE__,
                            "an income item entered by hand: the page-1 items less 9123",
                            Join({common, {{9017, 0, "200000", IDC_IC_INPUT}}}),
                            {{7757, 0, "1510000"}},
                            {{{{9017, 0, N, IDC_IC_CALC}}, {{7757, 0, "2960000"}}}}},
                       });
    Runs({9017}, {
                     {__LINE__,
                      "a page-1 total that cannot be switched is not entered by hand: the income items",
                      Join({common, {{9017, 0, "200000", IDC_IC_INPUT}}}),
                      {{7757, 0, "1510000"}}},
                 });
}

class ResidentIncomeWithoutTotal : public CRvKitTest {};

TEST_F(ResidentIncomeWithoutTotal, NoPage1TotalObjectGivesNull)
{
    StandInFirstPart(m_StandInFirst);
    StandInSectionsDAndE(m_StandInFirst);
    StandInLossPage(m_StandInFirst);
    RunOn(
        [this] {
            m_Factory->MadeByTest(9020);
            m_Factory->MakeFamilies({"SICM"});
        },
        {
            {__LINE__,
             "form B without page 4 and without item 9020",
             Join({kFormB, {{7832, 0, "3000000"}}}),
             {{7757, 0, N}}},
        });
}

TEST_F(ResidentIncome, Page1AmountLessIncome)
{
    RunSicm({
        {__LINE__,
         "form A",
         Join({kFormA, {{8459, 0, "500000"}, {9012, 0, "1"}, {7574, 0, "200000"}}}),
         {{7759, 0, "300000"}}},
        {__LINE__,
         "form B",
         Join({kFormB, {{8459, 0, "1"}, {9012, 0, "800000"}, {7574, 0, "200000"}}}),
         {{7759, 0, "600000"}},
         {{{{7574, 0, N}}, {{7759, 0, "800000"}}}, {{{9012, 0, N}}, {{7759, 0, N}}}}},
    });
}

TEST_F(ResidentIncome, ResidentTaxTotalIncome)
{
    const std::vector<RvCell> income = {
        {7625, 0, "5000000"}, {14670, 0, "100000"}, {7885, 0, "1000000"}, {7563, 0, "800000"}};
    RunSicm({
        {__LINE__,
         "no dialog amounts: total income plus the sheet's amount, whatever the check",
         Join({kFormB, income, {{9536, 0, "TRUE"}}}),
         {{7760, 0, N}, {7758, 0, "5100000"}}},
        {__LINE__,
         "the check set: 7885 replaced by 7563, the second amount added",
         Join({kFormB, income, {{9536, 0, "TRUE"}, {9537, 0, "999"}, {9539, 0, "20000"}}}),
         {{7758, 0, "4920000"}},
         {{{{9536, 0, "FALSE"}, {9537, 0, "30000"}}, {{7758, 0, "5150000"}}}}},
        {__LINE__,
         "form A reads its own dialog",
         Join({kFormA, income, {{8830, 0, "30000"}, {9537, 0, "77"}, {9539, 0, "77"}}}),
         {{7758, 0, "5130000"}},
         {{{{8829, 0, "TRUE"}}, {{7758, 0, "4900000"}}}}},
    });
}

TEST_F(ResidentIncome, AmountTakenOffTheResidentTaxTotalIncome)
{
    const std::vector<RvCell> page4 = Join({kFormB, Selected({"60"}), {{7625, 0, "5000000"}, {9012, 0, "500000"}}});
    RunSicm({
        {__LINE__,
         "page 4: x capped at 9999",
         Join({page4, {{9999, 0, "300000"}}}),
         {{7759, 0, "500000"}, {7760, 0, "300000"}, {7758, 0, "4700000"}},
         {{{{9012, 0, "200000"}}, {{7760, 0, "200000"}}},
          {{{9999, 0, "-1"}}, {{7760, 0, "0"}}},
          {{{9999, 0, N}}, {{7760, 0, "0"}}},
          {{{7625, 0, "-100000"}}, {{7760, 0, "200000"}}},
          {{{7625, 0, N}, {9999, 0, "1"}}, {{7760, 0, "200000"}}}}},
        {__LINE__,
         "page 4: 9998 added and 14805 taken off",
         Join({page4, {{9999, 0, "1000000"}, {9998, 0, "100000"}, {14805, 0, "50000"}}}),
         {{7760, 0, "550000"}}},
        {__LINE__,
         "page 3: x with 8319, capped at 7833",
         Join({kFormB,
               Selected({"50"}),
               {{7625, 0, "5000000"}, {9012, 0, "500000"}, {8319, 0, "100000"}, {7833, 0, "400000"}, {9999, 0, "1"}}}),
         {{7760, 0, "400000"}},
         {{{{7833, 0, "700000"}}, {{7760, 0, "600000"}}}, {{{7833, 0, "-5"}}, {{7760, 0, "0"}}}}},
        {__LINE__,
         "pages 3 and 4: the page-4 rule",
         Join({kFormB,
               Selected({"50", "60"}),
               {{7625, 0, "5000000"}, {9012, 0, "500000"}, {9999, 0, "1000"}, {7833, 0, "400000"}}}),
         {{7760, 0, "1000"}}},
        {__LINE__,
         "neither page: null",
         Join({kFormB, {{7625, 0, "5000000"}, {9012, 0, "500000"}}}),
         {{7760, 0, N}, {7758, 0, "5000000"}}},
    });
}

TEST_F(ResidentIncome, ResidentTaxTotalIncomeAmount)
{
    RunSicm({
        {__LINE__, "all groups null: null", {}, {{7761, 0, N}}, {{{{14680, 0, "0"}}, {{7761, 0, "0"}}}}},
        {__LINE__,
         "an income and a loss: the loss counts as 0",
         {{14671, 0, "3000000"}, {14677, 0, "-500000"}},
         {{7761, 0, "3000000"}}},
        {__LINE__,
         "losses only: their plain sum",
         {{14671, 0, "-500000"}, {14678, 0, "-200000"}},
         {{7761, 0, "-700000"}}},
        {__LINE__,
         "the first group sums its three items before the sign test",
         {{14671, 0, "-100000"}, {14681, 0, "300000"}, {14673, 0, "-300000"}, {8005, 0, "100000"}},
         {{7761, 0, "200000"}}},
        {__LINE__,
         "a land group with its special deduction added back, by page 4",
         {{7991, 0, "1000000"}, {8202, 0, "77"}},
         {{7761, 0, "1000000"}},
         {{Join({Selected({"60"}), {{14672, 0, "500000"}, {8202, 0, "1000000"}}}), {{7761, 0, "1500000"}}}}},
        {__LINE__,
         "the other land and stock groups",
         {{14674, 0, "1"},
          {8037, 0, "10"},
          {14675, 0, "100"},
          {8073, 0, "1000"},
          {14676, 0, "10000"},
          {8109, 0, "100000"},
          {14679, 0, "2000000"},
          {14682, 0, "30000000"}},
         {{7761, 0, "32111111"}}},
    });
}

TEST_F(ResidentIncome, LossForTheBlueCarryForwardStatement)
{
    const std::vector<RvCell> blue = {{9, 0, "0"}, {9999, 0, "-2000000"}};
    RunSicm({
        {__LINE__, "the check not set: the loss of page 4 (一)", blue, {{7762, 0, "-2000000"}}},
        {__LINE__,
         "the check set: limited to the group losses",
         Join({blue, {{10192, 0, "TRUE"}, {9003, 0, "-500000"}}}),
         {{7762, 0, "-500000"}}},
        {__LINE__,
         "group losses beyond the loss: the loss",
         Join({blue,
               {{10192, 0, "TRUE"},
                {9003, 0, "-1000000"},
                {9007, 0, "-500000"},
                {9891, 0, "-700000"},
                {9907, 0, "-300000"},
                {9908, 0, "-999"},
                {9920, 0, "-500000"}}}),
         {{7762, 0, "-2000000"}}},
        {__LINE__,
         "the third group's parts: the second item when the first is null",
         Join({blue, {{10192, 0, "TRUE"}, {9891, 0, "-700000"}, {9907, 0, "-300000"}}}),
         {{7762, 0, "-1000000"}},
         {{{{9890, 0, "0"}}, {{7762, 0, "-300000"}}}}},
        {__LINE__, "the check set and no group: null", Join({blue, {{10192, 0, "TRUE"}}}), {{7762, 0, N}}},
        {__LINE__,
         "a positive group does not offset a loss of another",
         Join({blue, {{10192, 0, "TRUE"}, {9003, 0, "800000"}, {9007, 0, "-300000"}}}),
         {{7762, 0, "-300000"}}},
        {__LINE__,
         "no loss on page 4 (一): null",
         {{9, 0, "0"}, {9999, 0, "0"}},
         {{7762, 0, N}},
         {{{{9999, 0, "100"}}, {{7762, 0, N}}}, {{{9999, 0, N}}, {{7762, 0, N}}}}},
        {__LINE__,
         "a white return or no kind: null",
         {{9, 0, "1"}, {9999, 0, "-2000000"}},
         {{7762, 0, N}},
         {{{{9, 0, N}}, {{7762, 0, N}}}}},
    });
}

TEST_F(ResidentIncome, LossForTheOtherCarryForwardStatement)
{
    const std::vector<RvCell> white = {{9, 0, "1"}, {9994, 0, "-1500000"}};
    RunSicm({
        {__LINE__,
         "the loss limited to the amount of page 4 (二): the one nearer to 0",
         Join({white, {{10104, 0, "600000"}}}),
         {{7763, 0, "-600000"}},
         {{{{10104, 0, "2000000"}}, {{7763, 0, "-1500000"}}},
          {{{10104, 0, "0"}}, {{7763, 0, N}}},
          {{{10104, 0, "-5"}}, {{7763, 0, N}}},
          {{{10104, 0, N}}, {{7763, 0, N}}}}},
        {__LINE__, "no loss: null", {{9, 0, "1"}, {9994, 0, "0"}, {10104, 0, "600000"}}, {{7763, 0, N}}},
        {__LINE__,
         "a blue return: null, no kind: the rule applies",
         {{9, 0, "0"}, {9994, 0, "-1500000"}, {10104, 0, "600000"}},
         {{7763, 0, N}},
         {{{{9, 0, N}}, {{7763, 0, "-600000"}}}}},
        {__LINE__,
         "the annex selected: its amount",
         Join({white, Selected({"65"}), {{10104, 0, "2000000"}, {10360, 0, "500000"}}}),
         {{7763, 0, "-500000"}}},
    });
}

}  // namespace
