// The income deductions of the income tax and the dividend credit, as
// scenarios worked out by hand from the rules of the tax form.
//
// Inputs: the return kind 5 (position 0 form A, 1 form B, any other position
// unknown), page 1 and 2 of the return (stand-ins: form A 85xx and 87xx,
// form B 90xx and 93xx/94xx), the basic information (the taxpayer 4, 68, 70,
// 72, 73, 74; the spouse 79, 86 and 87 typed over, 89, 98; the dependants'
// rows 261, 268 typed over, 273, 275, 277, 279, 286, 287), the form
// selection (375, 371), and the ordinary totals 7623 and 7832 (stand-ins),
// which are the total income 7625 and the total income amount 7724 of a
// return on form B without page 3 or 4.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class IncomeDeductions : public CRvKitTest {
protected:
    // The scenarios give the return calculation's other parts' amounts and the income-by-kind sheet's incomes by hand (7623, 7695, 7696, 7697, 7698, 7699, 7702, 7703, 7704, 7832, 7873, 7874, 7875, 7878): they stand in as plain inputs, as
    // they did before those items were calculated.
    IncomeDeductions()
    {
        m_StandInFirst = {7623, 7695, 7696, 7697, 7698, 7699, 7702, 7703, 7704, 7832, 7873, 7874, 7875, 7878};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9058, 9064})
            m_StandInFirst.push_back(id);
        // The taxable amounts of page 3, calculated there.
        for (int id : {9761, 9767, 9775, 9781, 9784, 9787})
            m_StandInFirst.push_back(id);
        // Page 1 of form A: the medical choice (an input that starts at 0
        // there), the medical dialog's figures and the taxable income, which
        // it calculates, are given by hand.
        for (int id : {8503, 8504, 8505, 8510})
            m_StandInFirst.push_back(id);
        // Page 2 of form A: the premium lines that show their twins there.
        for (int id : {8706, 8712, 8718, 8724, 8730, 8736, 8742})
            m_StandInFirst.push_back(id);
        // Page 2 of form B: the insurance-premium boxes as shown and the
        // casualty-loss and donation boxes, calculated there.
        for (int id : {9351, 9357, 9375, 9381, 9418, 9420, 9423})
            m_StandInFirst.push_back(id);
    }
};

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};

TEST_F(IncomeDeductions, LifeInsurance)
{
    // Form A premiums: 8706 new general, 8712 old general, 8718 new pension,
    // 8724 old pension, 8730 care and medical.
    Run({"SICM"},
        {
            {__LINE__, "no premiums", kFormA, {{7579, 0, N}}},
            {__LINE__, "one premium of 0", Join({kFormA, {{8706, 0, "0"}}}), {{7579, 0, "0"}}},
            {__LINE__, "new general 20,000: the first band whole", Join({kFormA, {{8706, 0, "20000"}}}),
             {{7579, 0, "20000"}}},
            {__LINE__, "new general 30,001: 25,000.5 raised", Join({kFormA, {{8706, 0, "30001"}}}),
             {{7579, 0, "25001"}}},
            {__LINE__, "new general 40,000: 30,000", Join({kFormA, {{8706, 0, "40000"}}}), {{7579, 0, "30000"}}},
            {__LINE__, "new general 80,000: 40,000", Join({kFormA, {{8706, 0, "80000"}}}), {{7579, 0, "40000"}}},
            {__LINE__, "old general 50,000: 37,500", Join({kFormA, {{8712, 0, "50000"}}}), {{7579, 0, "37500"}}},
            {__LINE__, "old general 120,000: 50,000 alone", Join({kFormA, {{8712, 0, "120000"}}}),
             {{7579, 0, "50000"}}},
            {__LINE__, "old general 100,001: 50,000", Join({kFormA, {{8712, 0, "100001"}}}), {{7579, 0, "50000"}}},
            {__LINE__, "old 60,000 and new 80,000: the old part of 40,000 alone",
             Join({kFormA, {{8712, 0, "60000"}, {8706, 0, "80000"}}}), {{7579, 0, "40000"}}},
            {__LINE__, "new pension 20,001 and old pension 25,001: 45,002 within 40,000",
             Join({kFormA, {{8718, 0, "20001"}, {8724, 0, "25001"}}}), {{7579, 0, "40000"}}},
            {__LINE__, "new general 10,000 and old general 20,000: 30,000",
             Join({kFormA, {{8706, 0, "10000"}, {8712, 0, "20000"}}}), {{7579, 0, "30000"}}},
            {__LINE__, "the three kinds at 100,000: 120,000",
             Join({kFormA, {{8706, 0, "100000"}, {8718, 0, "100000"}, {8730, 0, "100000"}}}), {{7579, 0, "120000"}}},
            {__LINE__, "old general 200,000 instead: 130,000 capped",
             Join({kFormA, {{8712, 0, "200000"}, {8718, 0, "100000"}, {8730, 0, "100000"}}}),
             {{7579, 0, "120000"}}},
            {__LINE__, "form B reads its own page 2",
             Join({kFormB, {{8706, 0, "100000"}, {9351, 0, "30001"}, {9375, 0, "10000"}}}), {{7579, 0, "35001"}}},
            {__LINE__, "an unknown return kind reads form B", {{5, 0, "7"}, {8706, 0, "100000"}, {9357, 0, "1000"}},
             {{7579, 0, "1000"}}},
        });
}

TEST_F(IncomeDeductions, EarthquakeInsurance)
{
    // Form A: 8736 earthquake, 8742 old long-term. The withholding
    // statements (form kind 3011) have two rows; 17587 is their earthquake
    // deduction.
    const std::vector<RvCell> statements = Join({Selected({"3011"})});
    RunLoaded({"SICM"}, {{17622, 2}},
              {
                  {__LINE__, "no premiums", kFormA, {{7578, 0, N}}},
                  {__LINE__, "earthquake 70,000: 50,000", Join({kFormA, {{8736, 0, "70000"}}}), {{7578, 0, "50000"}}},
                  {__LINE__, "earthquake 30,000 and long-term 18,000: 44,000",
                   Join({kFormA, {{8736, 0, "30000"}, {8742, 0, "18000"}}}), {{7578, 0, "44000"}}},
                  {__LINE__, "earthquake 45,000 and long-term 30,000: 60,000 capped",
                   Join({kFormA, {{8736, 0, "45000"}, {8742, 0, "30000"}}}), {{7578, 0, "50000"}}},
                  {__LINE__, "long-term 10,000: the first band whole", Join({kFormA, {{8742, 0, "10000"}}}),
                   {{7578, 0, "10000"}}},
                  {__LINE__, "long-term 10,001: 10,000.5 raised", Join({kFormA, {{8742, 0, "10001"}}}),
                   {{7578, 0, "10001"}}},
                  {__LINE__, "long-term 20,000: 15,000", Join({kFormA, {{8742, 0, "20000"}}}), {{7578, 0, "15000"}}},
                  {__LINE__, "long-term 20,001: 15,000", Join({kFormA, {{8742, 0, "20001"}}}), {{7578, 0, "15000"}}},
                  {__LINE__, "form B", Join({kFormB, {{8736, 0, "70000"}, {9381, 0, "12000"}}}),
                   {{7578, 0, "12000"}}},
                  {__LINE__, "a statement of 50,000 raises a blank earthquake input",
                   Join({kFormA, statements, {{17587, 0, "30000"}, {17587, 1, "50000"}}}), {{7578, 0, "50000"}},
                   {{{{17587, 1, "49999"}}, {{7578, 0, N}}}}},
                  {__LINE__, "a statement of 50,000 with long-term 8,000: 58,000 capped",
                   Join({kFormA, statements, {{8736, 0, "20000"}, {8742, 0, "8000"}, {17587, 0, "60000"}}}),
                   {{7578, 0, "50000"}},
                   {{{{17587, 0, "49999"}}, {{7578, 0, "28000"}}}}},
                  {__LINE__, "statements not in the return: nothing changes",
                   Join({kFormA, {{8736, 0, "20000"}, {17587, 0, "60000"}}}), {{7578, 0, "20000"}}},
              });
}

TEST_F(IncomeDeductions, CasualtyLoss)
{
    // Form A: 8773 loss, 8774 made good, 8775 disaster-related expenses;
    // form B 9418 to 9420.
    Run({"SICM"},
        {
            {__LINE__, "loss 1,000,000 against a tenth of 3,000,000",
             Join({kFormA, {{8773, 0, "1000000"}, {7832, 0, "3000000"}}}), {{7577, 0, "700000"}},
             {{{{8775, 0, "900000"}}, {{7577, 0, "850000"}}}, {{{8775, 0, "200000"}}, {{7577, 0, "700000"}}}}},
            {__LINE__, "no loss amount: blank whatever the expenses", Join({kFormA, {{8775, 0, "900000"}}}),
             {{7577, 0, N}}},
            {__LINE__, "a tenth's fraction of a yen is dropped",
             Join({kFormA, {{8773, 0, "1000000"}, {7832, 0, "3000009"}}}), {{7577, 0, "700000"}}},
            {__LINE__, "made good beyond the loss, small expenses: 0",
             Join({kFormA, {{8773, 0, "100000"}, {8774, 0, "150000"}, {8775, 0, "40000"}}}), {{7577, 0, "0"}}},
            {__LINE__, "no total income: the whole net loss",
             Join({kFormA, {{8773, 0, "500000"}, {8774, 0, "100000"}}}), {{7577, 0, "400000"}}},
            {__LINE__, "form B", Join({kFormB, {{8773, 0, "500000"}, {9418, 0, "300000"}, {7832, 0, "1000000"}}}),
             {{7577, 0, "200000"}}},
        });
}

TEST_F(IncomeDeductions, TheMedicalChoices)
{
    // 7580 by the statements selected (160 medical, 170 self-medication) and
    // the dialog's choice 3311; 7581 by page 2's choice (8503 with form kind
    // 20, 9057 with 40).
    const std::vector<RvCell> both = Selected({"160", "170"});
    // The statements' deductions are given as inputs.
    m_StandInFirst = {10734, 10790};
    Run({"SICM"},
        {
            {__LINE__, "no statement", {}, {{7580, 0, "2"}, {7581, 0, "2"}}},
            {__LINE__, "the medical-expense statement", Selected({"160"}), {{7580, 0, "0"}, {7581, 0, "0"}}},
            {__LINE__, "the self-medication statement", Selected({"170"}), {{7580, 0, "1"}, {7581, 0, "1"}}},
            {__LINE__, "both, choice 0: a tie takes the medical-expense deduction",
             Join({both, {{3311, 0, "0"}, {10734, 0, "50000"}, {10790, 0, "50000"}}}), {{7580, 0, "0"}},
             {{{{10734, 0, "49999"}}, {{7580, 0, "1"}, {7581, 0, "1"}}}}},
            {__LINE__, "both, choice 1 and 2", Join({both, {{3311, 0, "1"}, {10790, 0, "90000"}}}),
             {{7580, 0, "0"}}, {{{{3311, 0, "2"}, {10734, 0, "90000"}}, {{7580, 0, "1"}}}}},
            {__LINE__, "both, another choice compares as choice 0",
             Join({both, {{3311, 0, "5"}, {10734, 0, "100"}, {10790, 0, "200"}}}), {{7580, 0, "1"}},
             {{{{10734, 0, "200"}}, {{7580, 0, "0"}}}}},
            {__LINE__, "page 2 of form A decides", Join({Selected({"20", "160"}), {{8503, 0, "2"}}}),
             {{7580, 0, "0"}, {7581, 0, "1"}},
             {{{{8503, 0, "1"}}, {{7581, 0, "0"}}},
              {{{8503, 0, "0"}}, {{7581, 0, "0"}}},
              {{{8503, 0, "3"}}, {{7581, 0, N}}},
              {{{8503, 0, N}}, {{7581, 0, N}}}}},
            {__LINE__, "page 2 of form B", Join({Selected({"40"}), {{9057, 0, "1"}}}), {{7581, 0, "0"}},
             {{{{9057, 0, "0"}}, {{7581, 0, "2"}}}}},
        });
}

TEST_F(IncomeDeductions, MedicalExpenses)
{
    // Form A: 8504 expenses paid, 8505 made good; 7832 the total income
    // amount. The ordinary deduction with the medical-expense statement in
    // the return (7581 0), self-medication with its statement (7581 1).
    const std::vector<RvCell> ordinary = Join({kFormA, Selected({"160"})});
    const std::vector<RvCell> self = Join({kFormA, Selected({"170"})});
    Run({"SICM"},
        {
            {__LINE__, "300,000 with a total income of 1,500,000",
             Join({ordinary, {{8504, 0, "300000"}, {7832, 0, "1500000"}}}), {{7582, 0, "225000"}},
             {{{{7832, 0, "10000000"}}, {{7582, 0, "200000"}}}}},
            {__LINE__, "2,600,000 with 2,000,000: capped",
             Join({ordinary, {{8504, 0, "2600000"}, {7832, 0, "2000000"}}}), {{7582, 0, "2000000"}}},
            {__LINE__, "50,000 with 3,000,000: 0, not blank",
             Join({ordinary, {{8504, 0, "50000"}, {7832, 0, "3000000"}}}), {{7582, 0, "0"}}},
            {__LINE__, "5 % of 1,234,567 drops its fraction",
             Join({ordinary, {{8504, 0, "100000"}, {7832, 0, "1234567"}}}), {{7582, 0, "38272"}}},
            {__LINE__, "nothing paid: blank", Join({ordinary, {{8505, 0, "1000"}}}), {{7582, 0, N}}},
            {__LINE__, "self-medication: 100,000 less 5,000 made good",
             Join({self, {{8504, 0, "100000"}, {8505, 0, "5000"}}}), {{7582, 0, "83000"}},
             {{{{8504, 0, "200000"}}, {{7582, 0, "88000"}}}, {{{8504, 0, "10000"}}, {{7582, 0, "0"}}}}},
            {__LINE__, "no statement: the ordinary deduction for page 1's expenses",
             Join({kFormA, {{8504, 0, "300000"}, {7832, 0, "1500000"}}}), {{7581, 0, "2"}, {7582, 0, "225000"}}},
            {__LINE__, "form B", Join({kFormB, Selected({"160"}), {{8504, 0, "300000"}, {9058, 0, "150000"}, {7832, 0, "2000000"}}}),
             {{7582, 0, "50000"}}},
        });
}

TEST_F(IncomeDeductions, OnlyTheSelfMedicationChoiceTakesItsRule)
{
    // Form A, total income amount 7832 of 3,000,000: its 5 % is 150,000, so
    // the ordinary deduction takes off 100,000; self-medication takes off
    // 12,000 and stops at 88,000. The choice in force 7581 is 2 without a
    // statement, empty for page 2's code 3 (form kind 20), 1 with the
    // self-medication statement.
    const std::vector<RvCell> income = Join({kFormA, {{7832, 0, "3000000"}}});
    Run({"SICM"},
        {
            {__LINE__, "no statement, 300,000: 300,000 - 100,000",
             Join({income, {{8504, 0, "300000"}}}), {{7581, 0, "2"}, {7582, 0, "200000"}},
             {{{{8504, 0, "100000"}}, {{7582, 0, "0"}}}}},
            {__LINE__, "an empty choice takes the ordinary deduction too",
             Join({income, Selected({"20"}), {{8503, 0, "3"}, {8504, 0, "300000"}}}),
             {{7581, 0, N}, {7582, 0, "200000"}}, {{{{8504, 0, "100000"}}, {{7582, 0, "0"}}}}},
            {__LINE__, "the self-medication statement, 300,000: 288,000 stops at 88,000",
             Join({income, Selected({"170"}), {{8504, 0, "300000"}}}), {{7581, 0, "1"}, {7582, 0, "88000"}},
             {{{{8504, 0, "100000"}}, {{7582, 0, "88000"}}}, {{{8504, 0, "90000"}}, {{7582, 0, "78000"}}}}},
        });
}

TEST_F(IncomeDeductions, Donations)
{
    // Form A 8778, form B 9423; 7832 the total income amount.
    Run({"SICM"},
        {
            {__LINE__, "100,000 within 40 % of 200,000", Join({kFormA, {{8778, 0, "100000"}, {7832, 0, "200000"}}}),
             {{7583, 0, "78000"}}},
            {__LINE__, "1,500 less 2,000 is 0", Join({kFormA, {{8778, 0, "1500"}, {7832, 0, "1000000"}}}),
             {{7583, 0, "0"}}},
            {__LINE__, "the cap raised to whole yen", Join({kFormA, {{8778, 0, "10000"}, {7832, 0, "12346"}}}),
             {{7583, 0, "2939"}}},
            {__LINE__, "no total income: the cap is 0", Join({kFormA, {{8778, 0, "50000"}}}), {{7583, 0, "0"}}},
            {__LINE__, "no donations: blank", Join({kFormA, {{7832, 0, "1000000"}}}), {{7583, 0, N}}},
            {__LINE__, "form B", Join({kFormB, {{8778, 0, "9000"}, {9423, 0, "30000"}, {7832, 0, "1000000"}}}),
             {{7583, 0, "28000"}}},
            {__LINE__, "an unknown return kind reads form B",
             {{5, 0, "7"}, {8778, 0, "9000"}, {9423, 0, "30000"}, {7832, 0, "1000000"}}, {{7583, 0, "28000"}}},
        });
}

TEST_F(IncomeDeductions, WidowSingleParentStudent)
{
    const std::vector<RvCell> widow = {{70, 0, "TRUE"}, {7623, 0, "3000000"}};
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "widowed by death, no dependants", Join({widow, {{72, 0, "1"}}}),
             {{7584, 0, "270000"}, {7585, 0, N}}},
            {__LINE__, "divorced: only with a dependant", Join({widow, {{72, 0, "3"}}}), {{7584, 0, N}},
             {{{{261, 0, "一郎"}}, {{7584, 0, "270000"}}}, {{{286, 0, "1"}}, {{7584, 0, N}}}}},
            {__LINE__, "divorced, the dependant not shown on the sheet",
             Join({widow, {{72, 0, "3"}, {261, 0, "一郎"}, {287, 0, "TRUE"}}}), {{7584, 0, N}}},
            {__LINE__, "missing or not returned: no dependant needed", Join({widow, {{72, 0, "4"}}}),
             {{7584, 0, "270000"}}, {{{{72, 0, "2"}}, {{7584, 0, "270000"}}}, {{{72, 0, "0"}}, {{7584, 0, "270000"}}}}},
            {__LINE__, "above 5,000,000 whatever the reason",
             {{70, 0, "TRUE"}, {72, 0, "1"}, {7623, 0, "5000001"}}, {{7584, 0, N}},
             {{{{7623, 0, "5000000"}}, {{7584, 0, "270000"}}}}},
            {__LINE__, "widow and single parent within the limit: the single-parent deduction",
             {{70, 0, "TRUE"}, {73, 0, "TRUE"}, {72, 0, "1"}, {7623, 0, "4000000"}},
             {{7584, 0, N}, {7585, 0, "350000"}}, {{{{7623, 0, "6000000"}}, {{7584, 0, N}, {7585, 0, N}}}}},
            {__LINE__, "single parent at 5,000,000 and without a total income", {{73, 0, "TRUE"}, {7623, 0, "5000000"}},
             {{7585, 0, "350000"}, {7584, 0, N}}, {{{{7623, 0, N}}, {{7585, 0, "350000"}}}}},
            {__LINE__, "working student", {{74, 0, "TRUE"}, {7623, 0, "750000"}}, {{7586, 0, "270000"}},
             {{{{7623, 0, "750001"}}, {{7586, 0, N}}}}},
            {__LINE__, "not a student", {{7623, 0, "100000"}}, {{7586, 0, N}, {7584, 0, N}, {7585, 0, N}}},
        });
}

TEST_F(IncomeDeductions, Disability)
{
    // A spouse of the same livelihood (name, relation "扶養", income typed 0).
    const std::vector<RvCell> spouse = {{79, 0, "花子"}, {98, 0, "0"}, {87, 0, "0", IDC_IC_INPUT}};
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "nobody disabled: blank", Join({{{4, 0, "山田"}}, spouse}), {{7587, 0, N}}},
            {__LINE__, "taxpayer special, spouse living together, two ordinary dependants",
             Join({{{4, 0, "山田"}, {68, 0, "2"}, {89, 0, "3"}},
                   spouse,
                   {{261, 0, "一郎"}, {275, 0, "1"}, {261, 1, "二郎"}, {275, 1, "1"}}}),
             {{7588, 0, "TRUE"}, {7587, 0, "1690000"}}},
            {__LINE__, "a taxpayer without a name is not counted", {{68, 0, "1"}}, {{7587, 0, N}},
             {{{{4, 0, "山田"}}, {{7587, 0, "270000"}}}}},
            {__LINE__, "a family employee is not counted", {{261, 0, "一郎"}, {286, 0, "1"}, {275, 0, "2"}},
             {{7587, 0, N}}, {{{{286, 0, "0"}}, {{7587, 0, "400000"}}}}},
            {__LINE__, "a dependant without a name is not counted", {{261, 1, "二郎"}, {275, 0, "3"}},
             {{7587, 0, N}}, {{{{275, 1, "3"}}, {{7587, 0, "750000"}}}}},
            {__LINE__, "a dependant shown as not covered is not counted",
             {{261, 0, "一郎"}, {275, 0, "1"}, {287, 0, "TRUE"}}, {{7587, 0, N}}},
            {__LINE__, "a spouse for the adjustment deduction counts as same livelihood only",
             {{79, 0, "花子"}, {98, 0, "3"}, {87, 0, "300000", IDC_IC_INPUT}, {89, 0, "1"}},
             {{7588, 0, "TRUE"}, {7587, 0, N}}},
            {__LINE__, "a spouse above 480,000 is not counted",
             {{79, 0, "花子"}, {98, 0, "0"}, {87, 0, "480001", IDC_IC_INPUT}, {89, 0, "2"}}, {{7587, 0, N}},
             {{{{87, 0, "480000", IDC_IC_INPUT}}, {{7587, 0, "400000"}}}}},
        });
}

TEST_F(IncomeDeductions, Spouse)
{
    const std::vector<RvCell> spouse = {{79, 0, "花子"}, {98, 0, "0"}};
    auto income = [](const char* v) { return RvCell{87, 0, v, IDC_IC_INPUT}; };
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "480,000 and a taxpayer of 8,000,000",
             Join({spouse, {income("480000"), {86, 0, "45", IDC_IC_INPUT}, {7623, 0, "8000000"}}}),
             {{7588, 0, "TRUE"}, {7589, 0, "TRUE"}, {7590, 0, "380000"}, {7591, 0, N}},
             {{{{86, 0, "70", IDC_IC_INPUT}}, {{7590, 0, "480000"}}},
              {{{86, 0, "69", IDC_IC_INPUT}}, {{7590, 0, "380000"}}},
              {{{86, 0, N, IDC_IC_INPUT}}, {{7590, 0, "380000"}}}}},
            {__LINE__, "480,001: the special deduction", Join({spouse, {income("480001"), {7623, 0, "8000000"}}}),
             {{7588, 0, "FALSE"}, {7589, 0, "FALSE"}, {7590, 0, N}, {7591, 0, "380000"}},
             {{{income("950000")}, {{7591, 0, "380000"}}},
              {{income("950001")}, {{7591, 0, "360000"}}},
              {{income("1000001")}, {{7591, 0, "310000"}}},
              {{income("1250001")}, {{7591, 0, "60000"}}},
              {{income("1330000")}, {{7591, 0, "30000"}}},
              {{income("1330001")}, {{7591, 0, "0"}}},
              {{income("5000000")}, {{7591, 0, "0"}}}}},
            {__LINE__, "the special deduction by the taxpayer's band",
             Join({spouse, {income("1000001"), {7623, 0, "9500000"}}}), {{7591, 0, "210000"}},
             {{{{7623, 0, "9000000"}}, {{7591, 0, "310000"}}},
              {{{7623, 0, "9000001"}}, {{7591, 0, "210000"}}},
              {{{7623, 0, "9500001"}}, {{7591, 0, "110000"}}},
              {{{7623, 0, "10000000"}}, {{7591, 0, "110000"}}},
              {{{7623, 0, "10000001"}}, {{7591, 0, N}}}}},
            {__LINE__, "the spouse deduction by the taxpayer's band",
             Join({spouse, {income("300000"), {7623, 0, "9000001"}}}), {{7590, 0, "260000"}},
             {{{{86, 0, "75", IDC_IC_INPUT}}, {{7590, 0, "320000"}}},
              {{{7623, 0, "9500001"}}, {{7590, 0, "160000"}}},
              {{{86, 0, "40", IDC_IC_INPUT}}, {{7590, 0, "130000"}}},
              {{{7623, 0, "10000001"}}, {{7589, 0, "FALSE"}, {7590, 0, N}, {7591, 0, N}}}}},
            {__LINE__, "no name: nothing whatever the amounts",
             {{98, 0, "0"}, income("600000"), {7623, 0, "3000000"}}, {{7588, 0, "FALSE"}, {7591, 0, N}},
             {{{income("300000")}, {{7588, 0, "FALSE"}, {7590, 0, N}}}}},
            {__LINE__, "for the adjustment deduction: same livelihood without the deduction",
             {{79, 0, "花子"}, {98, 0, "3"}, income("300000")},
             {{7588, 0, "TRUE"}, {7589, 0, "FALSE"}, {7590, 0, N}},
             {{{{98, 0, "1"}}, {{7588, 0, "FALSE"}}}, {{{98, 0, "3"}, income("600000")}, {{7591, 0, N}}}}},
            {__LINE__, "no income typed: same livelihood, no special deduction", spouse,
             {{7588, 0, "TRUE"}, {7589, 0, "TRUE"}, {7590, 0, "380000"}, {7591, 0, N}}},
        });
}

TEST_F(IncomeDeductions, Dependants)
{
    auto age = [](int row, const char* v) { return RvCell{268, row, v, IDC_IC_INPUT}; };
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "no dependants", {}, {{7592, 0, N}}},
            {__LINE__, "aged 20, 17, 70", {{261, 0, "一郎"}, age(0, "20")}, {{7593, 0, "630000"}, {7592, 0, "630000"}},
             {{{age(0, "17")}, {{7593, 0, "380000"}}},
              {{age(0, "70")}, {{7593, 0, "480000"}}},
              {{{273, 0, "1"}}, {{7593, 0, "580000"}}},
              {{age(0, "10")}, {{7593, 0, N}, {7592, 0, N}}}}},
            {__LINE__, "moved into a band without the stored kind: the row is cleared",
             {{261, 0, "一郎"}, age(0, "72"), {273, 0, "1"}}, {{7593, 0, "580000"}},
             {{{age(0, "20")}, {{7593, 0, N}, {7592, 0, N}}}, {{age(0, "40")}, {{7593, 0, N}}}}},
            {__LINE__, "abroad without a category, then a student abroad",
             {{261, 0, "一郎"}, age(0, "40"), {277, 0, "TRUE"}}, {{7593, 0, N}},
             {{{{279, 0, "2"}}, {{7593, 0, "380000"}}}}},
            {__LINE__, "a family employee, a row without a name, one not covered",
             {{261, 0, "一郎"}, age(0, "40"), {286, 0, "1"}, age(1, "40"), {261, 2, "三郎"}, age(2, "40"),
              {287, 2, "TRUE"}},
             {{7593, 0, N}, {7593, 1, N}, {7593, 2, N}, {7592, 0, N}},
             {{{{286, 0, "0"}}, {{7593, 0, "380000"}, {7592, 0, "380000"}}}}},
            {__LINE__, "three rows: 380,000, 630,000 and a young one",
             {{261, 0, "一郎"}, age(0, "40"), {261, 1, "二郎"}, age(1, "20"), {261, 2, "三郎"}, age(2, "10")},
             {{7593, 0, "380000"}, {7593, 1, "630000"}, {7593, 2, N}, {7592, 0, "1010000"}},
             {{{{261, 3, "四郎"}, age(3, "70")}, {{7593, 3, "480000"}, {7592, 0, "1490000"}}}}},
        });
}

TEST_F(IncomeDeductions, BasicDeduction)
{
    Run({"SICM"},
        {
            {__LINE__, "no total income", {}, {{7596, 0, "480000"}}},
            {__LINE__, "the bands", {{7623, 0, "24000000"}}, {{7596, 0, "480000"}},
             {{{{7623, 0, "24000001"}}, {{7596, 0, "320000"}}},
              {{{7623, 0, "24500000"}}, {{7596, 0, "320000"}}},
              {{{7623, 0, "24500001"}}, {{7596, 0, "160000"}}},
              {{{7623, 0, "25000000"}}, {{7596, 0, "160000"}}},
              {{{7623, 0, "25000001"}}, {{7596, 0, N}}},
              {{{7623, 0, "-100000"}}, {{7596, 0, "480000"}}}}},
        });
}

TEST_F(IncomeDeductions, DividendCredit)
{
    // The taxable income 7594 from page 1 of form A (8510); 7873 the
    // dividend income, 7878 at the full rate, 7874 other than
    // foreign-currency, 7875 foreign-currency.
    Run({"SICM"},
        {
            {__LINE__, "no dividend income: blank", Join({kFormA, {{8510, 0, "5000000"}, {7878, 0, "1000000"}}}),
             {{7594, 0, "5000000"}, {7595, 0, N}}},
            {__LINE__, "5,000,000 and full-rate dividends of 1,000,000",
             Join({kFormA, {{8510, 0, "5000000"}, {7873, 0, "1000000"}, {7878, 0, "1000000"}}}),
             {{7595, 0, "100000"}}},
            {__LINE__, "10,500,000: half of the dividends above the line",
             Join({kFormA, {{8510, 0, "10500000"}, {7873, 0, "1000000"}, {7878, 0, "1000000"}}}),
             {{7595, 0, "75000"}}},
            {__LINE__, "12,000,000: both kinds above the line",
             Join({kFormA,
                   {{8510, 0, "12000000"}, {7873, 0, "2000000"}, {7878, 0, "1000000"}, {7874, 0, "1000000"}}}),
             {{7595, 0, "75000"}}},
            {__LINE__, "11,500,000: the full-rate dividends above first",
             Join({kFormA,
                   {{8510, 0, "11500000"}, {7873, 0, "2000000"}, {7878, 0, "1000000"}, {7874, 0, "1000000"}}}),
             {{7595, 0, "100000"}}},
            {__LINE__, "foreign-currency dividends of 1,001 within the line",
             Join({kFormA, {{8510, 0, "5000000"}, {7873, 0, "1001"}, {7875, 0, "1001"}}}), {{7595, 0, "26"}}},
            {__LINE__, "foreign-currency dividends above the line",
             Join({kFormA, {{8510, 0, "10000500"}, {7873, 0, "1001"}, {7875, 0, "1001"}}}), {{7595, 0, "19"}}},
        });
}

TEST_F(IncomeDeductions, TaxableIncomeOverAllCategories)
{
    const std::vector<RvCell> page3 = {{9761, 0, "1000"}, {9767, 0, "2000"}, {9775, 0, "3000"},
                                       {9781, 0, "4000"}, {9784, 0, "5000"}, {9787, 0, "6000"}};
    const std::vector<RvCell> page4 = {{7695, 0, "1"},  {7696, 0, "2"},  {7697, 0, "4"},  {7698, 0, "8"},
                                       {7699, 0, "16"}, {7702, 0, "32"}, {7703, 0, "64"}, {7704, 0, "128"}};
    const std::vector<RvCell> page1 = {{8510, 0, "700000"}, {9064, 0, "800000"}};
    Run({"SICM"},
        {
            {__LINE__, "nothing", {}, {{7594, 0, N}}},
            {__LINE__, "page 1 of form A or B", Join({kFormA, page1}), {{7594, 0, "700000"}},
             {{{{5, 0, "1"}}, {{7594, 0, "800000"}}}}},
            {__LINE__, "page 3 before page 4", Join({Selected({"60", "50"}), page1, page3, page4}),
             {{7594, 0, "21000"}}, {{{{371, 1, "FALSE"}}, {{7594, 0, "255"}}}, {{{371, 0, "FALSE"}, {5, 0, "1"}}, {{7594, 0, "800000"}}}}},
            {__LINE__, "page 3 with one amount", Join({Selected({"50"}), {{9784, 0, "-5000"}}}),
             {{7594, 0, "-5000"}}},
        });
}

}  // namespace
