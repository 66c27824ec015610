// Return form B, page 2: the dialog items, the lock flags and the controls
// that switch boxes between input and calculation. Scenarios worked out by
// hand from the page's rules; the person deductions of the return
// calculation and the tax withheld of the foreign-national summary are given
// by hand, flag 173 and 174 of the basic information too.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbPage2Dialog : public CSisbPage2Test {
protected:
    SisbPage2Dialog()
    {
        for (int id : {7584, 7585, 7586, 7587, 7590, 7591, 7592, 24416, 173, 174})
            m_StandInFirst.push_back(id);
    }
};

TEST_F(SisbPage2Dialog, ThePersonDeductionsFollowTheReturnUntilTyped)
{
    // clang-format off
    Page2({
        {__LINE__, "each copies its deduction, a null one null",
         {{7584, 0, "270000"}, {7585, 0, "350000"}, {7586, 0, "0"}, {7587, 0, "400000"}, {7590, 0, "380000"},
          {7592, 0, "760000"}},
         {{9519, 0, "270000"}, {9520, 0, "350000"}, {9521, 0, "0"}, {9522, 0, "400000"}, {9523, 0, "380000"},
          {9524, 0, RV_NULL}, {9525, 0, "760000"}},
         {{{{9523, 0, "260000", IDC_IC_INPUT}, {7590, 0, "330000"}}, {{9523, 0, "260000"}}},
          {{{9523, 0, RV_NULL, IDC_IC_CALC}}, {{9523, 0, "330000"}}}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Dialog, TheChoicesAndTheirInitialValues)
{
    // clang-format off
    Page2({
        {__LINE__, "initial values", {{9526, 2, RV_ROWS}},
         {{9526, 0, ""}, {9526, 1, "開始"}, {9526, 2, "廃止"}, {9527, 0, "0"}, {9528, 0, "0"}, {9529, 0, "0"},
          {9530, 0, "TRUE"}, {9531, 0, "FALSE"}, {9532, 0, "FALSE"}, {9533, 0, "FALSE"}, {9534, 0, "FALSE"},
          {9535, 0, "FALSE"}, {9536, 0, "FALSE"}, {9538, 0, "TRUE"}, {9537, 0, RV_NULL}}},
        {__LINE__, "the comprehensive-taxation rows are unlocked only while typed (code 1)", {{9529, 0, "1"}},
         {{9530, 0, "FALSE"}},
         {{{{9529, 0, RV_NULL}}, {{9530, 0, "TRUE"}}},
          {{{9529, 0, "0"}}, {{9530, 0, "TRUE"}}}}},
        {__LINE__, "the deduction switch and its copy", {{9531, 0, "TRUE"}}, {{9532, 0, "TRUE"}},
         {{{{9531, 0, "FALSE"}}, {{9532, 0, "FALSE"}}}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Dialog, TheTaxWithheldOfDialogD3850)
{
    // clang-format off
    Page2({
        {__LINE__, "no add-on: starts as input; calculated it is null",
         {{24416, 0, "5000"}, {26889, 0, "7000"}}, {{9537, 0, RV_NULL}},
         {{{{9537, 0, "1200", IDC_IC_INPUT}}, {{9537, 0, "1200"}}},
          {{{9537, 0, RV_NULL, IDC_IC_CALC}}, {{9537, 0, RV_NULL}}}}},
    });
    // clang-format on
    EXPECT_EQ(Mode(9537), IDC_IC_CALC);
}

TEST_F(SisbPage2Dialog, TheTaxWithheldOfTheForeignNationalSheet)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    // clang-format off
    Page2({
        {__LINE__, "custom mode 1: the sheet's figure; the checks turned round, the breakdown typed",
         {{24416, 0, "5000"}, {26889, 0, "7000"}, {9537, 0, RV_NULL, IDC_IC_CALC}},
         {{9537, 0, "5000"}, {9536, 0, "TRUE"}, {9538, 0, "FALSE"}, {9528, 0, "3"}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Dialog, TheTaxWithheldOfTheFirmModule)
{
    ForeignModule();
    // clang-format off
    Page2({
        {__LINE__, "custom mode 2: the module's figure while 25321 is not TRUE",
         {{24416, 0, "5000"}, {26889, 0, "7000"}, {9537, 0, RV_NULL, IDC_IC_CALC}},
         {{9537, 0, "7000"}, {9536, 0, "TRUE"}, {9538, 0, "FALSE"}},
         {{{{25321, 0, "TRUE"}}, {{9537, 0, RV_NULL}}},
          {{{25321, 0, "FALSE"}}, {{9537, 0, "7000"}}}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Dialog, TheLocks)
{
    // clang-format off
    Page2({
        {__LINE__, "nothing: both FALSE", {}, {{9542, 0, "FALSE"}, {9545, 0, "FALSE"}}},
        {__LINE__, "173 TRUE locks the social-insurance boxes, unless 9531 is TRUE", {{173, 0, "TRUE"}},
         {{9542, 0, "TRUE"}},
         {{{{9531, 0, "TRUE"}}, {{9542, 0, "FALSE"}, {9532, 0, "TRUE"}}}}},
        {__LINE__, "the pension slips lock them too", Selected({"3031"}), {{9542, 0, "TRUE"}}},
        {__LINE__, "the donation receipts lock the donation boxes", Selected({"3071"}),
         {{9545, 0, "TRUE"}, {9542, 0, "FALSE"}}},
    });
    // clang-format on
}

// The modes of a list of boxes, row 0.
std::vector<RvModeAt> Modes(std::initializer_list<int> ids, int mode)
{
    std::vector<RvModeAt> m;
    for (int id : ids)
        m.push_back({id, 0, mode});
    return m;
}
std::vector<RvModeAt> Both(std::vector<RvModeAt> a, const std::vector<RvModeAt>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<RvModeAt> Insurance(int mode)
{
    std::vector<RvModeAt> m;
    for (int id = 9350; id <= 9390; id += 2)
        m.push_back({id, 0, mode});
    return m;
}

TEST_F(SisbPage2Dialog, ThePremiumSwitches)
{
    // clang-format off
    Page2WithModes({
        {{__LINE__, "173 TRUE: the insurance boxes and the totals fixed calculations", {{173, 0, "TRUE"},
          {9684, 0, "5000"}}, {{9352, 0, "5000"}}},
         Both(Insurance(4), Modes({9342, 9344, 9346, 9348}, 4))},
        {{__LINE__, "173 FALSE, no pension slips: inputs, emptied; the totals calculated",
          {{173, 0, "TRUE"}, {9684, 0, "5000"}}, {{9352, 0, "5000"}},
          {{{{173, 0, "FALSE"}}, {{9352, 0, RV_NULL}}}}},
         Both(Insurance(1), Modes({9342, 9344, 9346, 9348}, 3))},
        {{__LINE__, "173 FALSE with the pension slips: social insurance stays fixed, never an input",
          Join(Selected({"3031"}), {{173, 0, "FALSE"}}), {}},
         Both(Modes({9342, 9344}, 4), Modes({9346, 9348}, 3))},
        {{__LINE__, "a total the user switched to input stays input while calculation is wanted",
          {{9346, 0, "1000", IDC_IC_INPUT}}, {{9346, 0, "1000"}}},
         Modes({9346}, 2)},
    });
    // clang-format on
}

// The resident-tax donation lines 9472 to 9475 and the credits 9468 and 9469
// that the switches also set are items of the page not built yet: a missing
// target is passed over.
TEST_F(SisbPage2Dialog, TheDonationSwitch)
{
    // clang-format off
    Page2WithModes({
        {{__LINE__, "nothing in the return: fixed inputs", {}, {}},
         Modes({9421, 9422, 9423}, 1)},
        {{__LINE__, "the donation receipts: donee lines calculated, the amounts fixed",
          Join(Selected({"3071"}), {{18047, 0, "甲"}, {18050, 0, "10000"}}), {{9421, 0, "甲"}, {9423, 0, "10000"}}},
         Both(Modes({9421, 9422}, 3), Modes({9423}, 4))},
        {{__LINE__, "a donee box in input (2) stays input; deselected, all inputs: the typed box kept, the others empty",
          Join(Selected({"3071"}), {{18047, 0, "甲"}, {18050, 0, "10000"}, {9421, 0, "手書き", IDC_IC_INPUT}}),
          {{9421, 0, "手書き"}},
          {{{{371, 0, "FALSE"}}, {{9421, 0, "手書き"}, {9423, 0, RV_NULL}}}}},
         Modes({9421, 9422, 9423}, 1)},
    });
    // clang-format on
}

}  // namespace
