// Return form A, page 2: the dialog items of D3400, D3360 and D3850, the
// flags of the income breakdown and lines 01520 and 01530. Scenarios worked
// out by hand from the page's rules; the person deductions of the return
// calculation and the occasional income's balance are given by hand.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaPage2Dialog : public CSisaPage2Test {
protected:
    SisaPage2Dialog()
    {
        // 24416, the tax withheld of the foreign-national summary, is
        // calculated on its sheet.
        for (int id : {7584, 7585, 7586, 7587, 7590, 7591, 7592, 7966, 24416})
            m_StandInFirst.push_back(id);
    }
};

TEST_F(SisaPage2Dialog, ThePersonDeductionsFollowTheReturnUntilTyped)
{
    const std::vector<RvCell> deductions = {{7584, 0, "270000"}, {7585, 0, "350000"}, {7586, 0, "0"},
                                            {7587, 0, "400000"}, {7590, 0, "380000"}, {7592, 0, "760000"}};
    // clang-format off
    Page2({
        {__LINE__, "each copies its deduction, a null one null", deductions,
         {{8818, 0, "270000"}, {8819, 0, "350000"}, {8820, 0, "0"}, {8821, 0, "400000"}, {8822, 0, "380000"},
          {8823, 0, RV_NULL}, {8824, 0, "760000"}},
         {{{{8822, 0, "260000", IDC_IC_INPUT}}, {{8822, 0, "260000"}, {8818, 0, "270000"}}},
          // The typed amount stands while the return's deduction changes.
          {{{7590, 0, "330000"}, {7584, 0, "0"}}, {{8822, 0, "260000"}, {8818, 0, "0"}}},
          // Back to calculation: the return's deduction again.
          {{{8822, 0, RV_NULL, IDC_IC_CALC}}, {{8822, 0, "330000"}}}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Dialog, TheBreakdownFlagsByEntryMethod)
{
    // clang-format off
    Page2({
        {__LINE__, "initial method 0, one line per kind", {},
         {{8825, 0, "0"}, {8684, 0, "FALSE"}, {8682, 0, "TRUE"}, {8683, 0, "TRUE"}}},
        {__LINE__, "method 1, one line per statement row", {{8825, 0, "1"}},
         {{8684, 0, "FALSE"}, {8682, 0, "TRUE"}, {8683, 0, "TRUE"}}},
        {__LINE__, "method 2, the reference line", {{8825, 0, "2"}},
         {{8684, 0, "TRUE"}, {8682, 0, "TRUE"}, {8683, 0, "FALSE"}}},
        {__LINE__, "method 3, typed by the user", {{8825, 0, "3"}},
         {{8684, 0, "FALSE"}, {8682, 0, "FALSE"}, {8683, 0, "FALSE"}}},
        {__LINE__, "no valid method: every flag FALSE", {{8825, 0, "7"}},
         {{8684, 0, "FALSE"}, {8682, 0, "FALSE"}, {8683, 0, "FALSE"}},
         {{{{8825, 0, RV_NULL}}, {{8684, 0, "FALSE"}, {8682, 0, "FALSE"}, {8683, 0, "FALSE"}}}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Dialog, TheChoicesAndTheDisableControl)
{
    // clang-format off
    Page2({
        {__LINE__, "both choices start FALSE; the control copies the first", {},
         {{8826, 0, "FALSE"}, {8827, 0, "FALSE"}, {8828, 0, "FALSE"}},
         {{{{8826, 0, "TRUE"}}, {{8827, 0, "TRUE"}, {8828, 0, "FALSE"}}},
          {{{8826, 0, RV_NULL}}, {{8827, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Dialog, TheSubKindLineAndTheOccasionalBalance)
{
    // clang-format off
    Page2({
        // The page's breakdown table brings two rows for both items.
        {__LINE__, "each row of the sub-kind column shows in its own row",
         {{8844, 1, RV_ROWS}, {8845, 1, RV_ROWS}, {8845, 0, "賞与"}, {8845, 1, "年金"}, {7966, 0, "400000"}},
         {{8844, 0, "賞与"}, {8844, 1, "年金"}, {8693, 0, "400000"}},
         {{{{8844, 1, "手入力", IDC_IC_INPUT}, {8845, 1, "企業年金"}}, {{8844, 0, "賞与"}, {8844, 1, "手入力"}}}}},
        {__LINE__, "a negative balance is copied as it is", {{7966, 0, "-50000"}}, {{8693, 0, "-50000"}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Dialog, TheForeignTaxWithheldWithoutAnAddOn)
{
    // clang-format off
    Page2({
        {__LINE__, "starts as input; the checks at their plain initial values", {},
         {{8830, 0, RV_NULL}, {8831, 0, "TRUE"}, {8829, 0, "FALSE"}},
         {{{{8830, 0, "1200", IDC_IC_INPUT}}, {{8830, 0, "1200"}}},
          // Calculated without an add-on: null whatever the modules hold.
          {{{24416, 0, "5000"}, {26889, 0, "7000"}, {8830, 0, RV_NULL, IDC_IC_CALC}}, {{8830, 0, RV_NULL}}}}},
    });
    // clang-format on
    EXPECT_EQ(Mode(8830), IDC_IC_CALC);
}

TEST_F(SisaPage2Dialog, TheForeignTaxWithheldOfTheForeignNationalSheet)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    // clang-format off
    Page2({
        {__LINE__, "add-on mode 1: the sheet's figure, the checks the other way round",
         {{24416, 0, "5000"}, {26889, 0, "7000"}, {8830, 0, RV_NULL, IDC_IC_CALC}},
         {{8830, 0, "5000"}, {8831, 0, "FALSE"}, {8829, 0, "TRUE"}},
         {{{{24416, 0, RV_NULL}}, {{8830, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Dialog, TheForeignTaxWithheldOfTheFirmModule)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
    // clang-format off
    Page2({
        {__LINE__, "add-on mode 2: the module's figure while its flag is not TRUE",
         {{24416, 0, "5000"}, {26889, 0, "7000"}, {8830, 0, RV_NULL, IDC_IC_CALC}},
         {{8830, 0, "7000"}, {8831, 0, "FALSE"}, {8829, 0, "TRUE"}},
         {{{{25321, 0, "TRUE"}}, {{8830, 0, RV_NULL}}},
          {{{25321, 0, "FALSE"}}, {{8830, 0, "7000"}}}}},
    });
    // clang-format on
}

}  // namespace
