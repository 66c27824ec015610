// Return form B, page 2: the premium lines of the social-insurance and
// small-enterprise mutual-aid deductions, their totals by deduction kind and
// the seven insurance-premium lines of the shared page-2 items.
//
// The premium lines (four rows, written by the page's list builder) carry a
// deduction kind per row: 1 social insurance, 2 small-enterprise mutual aid.
// Each total adds one column over the rows of its kind; a row of another kind
// or without one adds to none, and with no row of the kind the total is null.
// The insurance-premium lines copy the shared items: the text and amount row 0,
// the second amount at the box's own row.
//
// Every box is shown by a generic disable item (the ID before it) that the
// deductions switch 9532 controls.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// --- totals by deduction kind ------------------------------------------------------------------

// Reads (the kind column, the amount column): the sum of the amount column
// over the rows whose kind, as a whole number, is the box's kind.
class CRvSISBPremiumTotal : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISBPremiumTotal(const CRvIdMap& map, int id, const int* reads, int kind) : CRvCalc(map), m_Kind(kind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int rows = CIDObject::zGetArraySize(ReadAt(0));
        for (int row = 0; row < rows; ++row)
            if (CIDObject::zGetBCDValue(ReadAt(0), row).GetInt() == m_Kind)
                m_Value += CIDObject::zGetBCDValue(ReadAt(1), row);
        return 1;
    }

    int m_Kind;
};

RV_ITEM(CRvSISB_200_00420_Disable, CRvSISBPremiumTotal, 9342, (9324, 9326), 1);
RV_ITEM(CRvSISB_200_SyahoNenchoIgai_Disable, CRvSISBPremiumTotal, 9344, (9324, 9327), 1);
RV_ITEM(CRvSISB_200_00450_Disable, CRvSISBPremiumTotal, 9346, (9324, 9326), 2);
RV_ITEM(CRvSISB_200_SyokiboNenchoIgai_Disable, CRvSISBPremiumTotal, 9348, (9324, 9327), 2);

// --- the insurance-premium lines ---------------------------------------------------------------
// Lines 1 to 7: text, amount, second amount.

RV_ITEM(CRvSISB_200_01170_Disable, CRvCopy<CIDInputCalcString>, 9350, (9683));
RV_ITEM(CRvSISB_200_01180_Disable, CRvCopy<CIDInputCalcNumber>, 9352, (9684));
RV_ITEM(CRvSISB_200_02120_Disable, CRvCopy<CIDInputCalcNumber>, 9354, (9685));
RV_ITEM(CRvSISB_200_00455_Disable, CRvCopy<CIDInputCalcString>, 9356, (9686));
RV_ITEM(CRvSISB_200_00460_Disable, CRvCopy<CIDInputCalcNumber>, 9358, (9687));
RV_ITEM(CRvSISB_200_02130_Disable, CRvCopy<CIDInputCalcNumber>, 9360, (9688));
RV_ITEM(CRvSISB_200_01190_Disable, CRvCopy<CIDInputCalcString>, 9362, (9689));
RV_ITEM(CRvSISB_200_01200_Disable, CRvCopy<CIDInputCalcNumber>, 9364, (9690));
RV_ITEM(CRvSISB_200_02140_Disable, CRvCopy<CIDInputCalcNumber>, 9366, (9691));
RV_ITEM(CRvSISB_200_00465_Disable, CRvCopy<CIDInputCalcString>, 9368, (9692));
RV_ITEM(CRvSISB_200_00470_Disable, CRvCopy<CIDInputCalcNumber>, 9370, (9693));
RV_ITEM(CRvSISB_200_02150_Disable, CRvCopy<CIDInputCalcNumber>, 9372, (9694));
RV_ITEM(CRvSISB_200_01210_Disable, CRvCopy<CIDInputCalcString>, 9374, (9695));
RV_ITEM(CRvSISB_200_01220_Disable, CRvCopy<CIDInputCalcNumber>, 9376, (9696));
RV_ITEM(CRvSISB_200_02160_Disable, CRvCopy<CIDInputCalcNumber>, 9378, (9697));
RV_ITEM(CRvSISB_200_00475_Disable, CRvCopy<CIDInputCalcString>, 9380, (9698));
RV_ITEM(CRvSISB_200_00480_Disable, CRvCopy<CIDInputCalcNumber>, 9382, (9699));
RV_ITEM(CRvSISB_200_02170_Disable, CRvCopy<CIDInputCalcNumber>, 9384, (9700));
RV_ITEM(CRvSISB_200_00485_Disable, CRvCopy<CIDInputCalcString>, 9386, (9701));
RV_ITEM(CRvSISB_200_00490_Disable, CRvCopy<CIDInputCalcNumber>, 9388, (9702));
RV_ITEM(CRvSISB_200_02180_Disable, CRvCopy<CIDInputCalcNumber>, 9390, (9703));

}  // namespace

// The deduction kinds of the premium lines and of the typed rows start at 0;
// the third and fourth lines' kinds likewise.
RV_MAKE(9324, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(9572, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(9329, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(9333, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(9337, CIDInputNumber, CCmxIsValueBCD("0"))
// The row number of the typed rows.
RV_MAKE(9576, CCmxIDGrowAutoNumber, 0)

// The boxes as shown: each shows the next ID while the deductions switch 9532
// does not disable it.
RV_MAKE(9341, CCmxIDICDisable, RV_ID(9532), RV_ID(9342), 1)
RV_MAKE(9343, CCmxIDICDisable, RV_ID(9532), RV_ID(9344), 1)
RV_MAKE(9345, CCmxIDICDisable, RV_ID(9532), RV_ID(9346), 1)
RV_MAKE(9347, CCmxIDICDisable, RV_ID(9532), RV_ID(9348), 1)
RV_MAKE(9349, CCmxIDICDisable, RV_ID(9532), RV_ID(9350), 1)
RV_MAKE(9351, CCmxIDICDisable, RV_ID(9532), RV_ID(9352), 1)
RV_MAKE(9353, CCmxIDICDisable, RV_ID(9532), RV_ID(9354), 1)
RV_MAKE(9355, CCmxIDICDisable, RV_ID(9532), RV_ID(9356), 1)
RV_MAKE(9357, CCmxIDICDisable, RV_ID(9532), RV_ID(9358), 1)
RV_MAKE(9359, CCmxIDICDisable, RV_ID(9532), RV_ID(9360), 1)
RV_MAKE(9361, CCmxIDICDisable, RV_ID(9532), RV_ID(9362), 1)
RV_MAKE(9363, CCmxIDICDisable, RV_ID(9532), RV_ID(9364), 1)
RV_MAKE(9365, CCmxIDICDisable, RV_ID(9532), RV_ID(9366), 1)
RV_MAKE(9367, CCmxIDICDisable, RV_ID(9532), RV_ID(9368), 1)
RV_MAKE(9369, CCmxIDICDisable, RV_ID(9532), RV_ID(9370), 1)
RV_MAKE(9371, CCmxIDICDisable, RV_ID(9532), RV_ID(9372), 1)
RV_MAKE(9373, CCmxIDICDisable, RV_ID(9532), RV_ID(9374), 1)
RV_MAKE(9375, CCmxIDICDisable, RV_ID(9532), RV_ID(9376), 1)
RV_MAKE(9377, CCmxIDICDisable, RV_ID(9532), RV_ID(9378), 1)
RV_MAKE(9379, CCmxIDICDisable, RV_ID(9532), RV_ID(9380), 1)
RV_MAKE(9381, CCmxIDICDisable, RV_ID(9532), RV_ID(9382), 1)
RV_MAKE(9383, CCmxIDICDisable, RV_ID(9532), RV_ID(9384), 1)
RV_MAKE(9385, CCmxIDICDisable, RV_ID(9532), RV_ID(9386), 1)
RV_MAKE(9387, CCmxIDICDisable, RV_ID(9532), RV_ID(9388), 1)
RV_MAKE(9389, CCmxIDICDisable, RV_ID(9532), RV_ID(9390), 1)

#include "DataModel/forms/returns/SISB/SISB_200_Premiums.items.inc"
