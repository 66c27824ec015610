// Return form A, page 2: the spouse line under its master switch, the
// spouse conditions and the taxpayer's status boxes. Scenarios worked out by
// hand from the page's rules; the person deductions are entered on dialog
// D3360 (switched to input).
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaPage2Spouse : public CSisaPage2Test {
protected:
    // The same-household flag of the basic information is given by hand.
    SisaPage2Spouse() { m_StandInFirst.push_back(92); }
};

TEST_F(SisaPage2Spouse, TheSpouseLineStaysEmptyWhileTheSwitchIsOff)
{
    const std::vector<RvCell> spouse = {{79, 0, "山田花子"}, {78, 0, "123456789012"}, {82, 0, "4"}, {83, 0, "5"},
                                        {84, 0, "4"},        {85, 0, "3"},            {90, 0, "TRUE"},
                                        {91, 0, "TRUE"},     {93, 0, "TRUE"},
                                        {92, 0, "TRUE"},     {89, 0, "1"},        {8822, 0, "380000", IDC_IC_INPUT}};
    const std::vector<RvCell> empty = {
        {8781, 0, "FALSE"}, {8804, 0, "FALSE"}, {8786, 0, RV_NULL}, {8787, 0, RV_NULL}, {8788, 0, "FALSE"},
        {8789, 0, "FALSE"}, {8790, 0, "FALSE"}, {8791, 0, "FALSE"}, {8793, 0, RV_NULL}, {8794, 0, RV_NULL},
        {8795, 0, RV_NULL}, {8798, 0, "FALSE"}, {8799, 0, "FALSE"}, {8800, 0, "FALSE"}, {8801, 0, "FALSE"},
        {8802, 0, "FALSE"}, {8803, 0, "FALSE"}, {8899, 0, RV_NULL}};
    // clang-format off
    Page2({
        {__LINE__, "the spouse filled in: the line empty, condition 1 still follows the deduction", spouse,
         Join(empty, {{8782, 0, "TRUE"}, {8783, 0, "TRUE"}, {8784, 0, "FALSE"}, {8785, 0, "FALSE"}}),
         {{{{8826, 0, "TRUE"}}, empty}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Spouse, TheFirstConditionComparesTheDeductionsWithOne)
{
    // clang-format off
    Page2({
        {__LINE__, "no deductions", {}, {{8782, 0, "FALSE"}, {8783, 0, "FALSE"}}},
        {__LINE__, "a special spouse deduction of 1 is not above 1", {{8823, 0, "1", IDC_IC_INPUT}},
         {{8782, 0, "FALSE"}},
         {{{{8823, 0, "2"}}, {{8782, 0, "TRUE"}, {8783, 0, "TRUE"}}}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Spouse, TheTaxpayersStatusBoxes)
{
    // clang-format off
    Page2({
        {__LINE__, "nothing entered: every box FALSE", {},
         {{8757, 0, "FALSE"}, {8756, 0, "FALSE"}, {8761, 0, "FALSE"}, {8763, 0, "FALSE"}, {8765, 0, "FALSE"}}},
        {__LINE__, "a single-parent deduction of 0 counts", {{8819, 0, "0", IDC_IC_INPUT}},
         {{8757, 0, "TRUE"}, {8756, 0, "TRUE"}}},
        {__LINE__, "working student: the deduction and flag 75", {{8820, 0, "270000", IDC_IC_INPUT}},
         {{8761, 0, "FALSE"}},
         {{{{75, 0, "TRUE"}}, {{8761, 0, "TRUE"}, {8760, 0, "TRUE"}}},
          {{{8820, 0, RV_NULL}}, {{8761, 0, "FALSE"}}}}},
        {__LINE__, "specially disabled", {{68, 0, "2"}}, {{8765, 0, "TRUE"}, {8764, 0, "TRUE"}, {8763, 0, "FALSE"}},
         {{{{68, 0, "1"}}, {{8763, 0, "TRUE"}, {8762, 0, "TRUE"}, {8765, 0, "FALSE"}}},
          {{{68, 0, "0"}}, {{8763, 0, "FALSE"}, {8765, 0, "FALSE"}}}}},
    });
    // clang-format on
}

}  // namespace

TEST_F(SisaPage2Spouse, TheDateOfBirthTextsJoinTheirThreeParts)
{
    // The spouse line's switch is always off, so the three date parts are
    // given by hand here to show the three text forms.
    m_StandInFirst.insert(m_StandInFirst.end(), {8793, 8794, 8795});
    // clang-format off
    Page2({
        {__LINE__, "era year 3, month 5, day 12", {{8793, 0, "3"}, {8794, 0, "5"}, {8795, 0, "12"}},
         {{8792, 0, "03・05・12"}, {8796, 0, " 3・ 5・12"}, {8797, 0, " 3   5  12"}}},
        {__LINE__, "a missing month leaves its width blank", {{8793, 0, "3"}, {8795, 0, "12"}},
         {{8792, 0, "03・  ・12"}, {8796, 0, " 3・  ・12"}, {8797, 0, " 3      12"}}},
        {__LINE__, "no date: blanks and the separators", {},
         {{8792, 0, "  ・  ・  "}, {8796, 0, "  ・  ・  "}, {8797, 0, "          "}}},
    });
    // clang-format on
}
