// The foreign tax credit sheet, page 2 (RvFZS_1110, group "FZS_11X0Group"):
// the credit limits of the year and the credits. From the return's national
// income tax and special income tax for reconstruction, the total and the
// foreign-source income (26538, 26539) and the creditable foreign tax of the
// year (26557) it works out the national and reconstruction limits in the
// ratio of the two incomes, the prefectural and municipal limits at their
// rates (designated city or not), the total limit, and against the foreign
// tax either this year's unused limits or its excess foreign tax. The
// credits take the foreign tax against the national limit and then the
// reconstruction limit, each capped by the tax left after the
// distribution-time adjustment credit. No unused limit of the reconstruction
// tax is carried: it enters only the prefectural unused limit and the total.
//
// While the local inhabitants tax is not computed (25321), both local limits
// are 0 and the six local used items of the carried unused limits become
// entries (the lock control below).
#include "DataModel/forms/foreign/FS/RvFSCreditRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// The six local used items of the carried unused limits that the lock
// control turns into entries and back, in the order it walks them.
constexpr int kRvFZS1110Lockable[] = {26716, 26718, 26725, 26728, 26737, 26740};

// Reads (25321): while the local inhabitants tax is not computed, each listed
// item that is calculated and locked (mode 4) becomes a locked entry (mode 1)
// and is emptied; otherwise each locked entry goes back to mode 4, which
// marks it for recalculation. An item in any other mode is left alone. The
// control holds no value of its own.
class CRvFZS_1110_Chihozei_Lock_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 26807;
    static constexpr int kReads[] = {25321, -1};
    explicit CRvFZS_1110_Chihozei_Lock_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int row = 0;  // the control and the six items are single items
        const bool off = IsTrue(25321) == 1;
        for (int item : kRvFZS1110Lockable) {
            const int id = Id(item);
            const IDC_IC_MODE mode = CBrelIDHelper::GetICMode(id, row);
            if (off && mode == IDC_IC_CALC_FIXED)
                RvxChangeCI(id, row, IDC_IC_INPUT_FIXED, 1);
            else if (!off && mode == IDC_IC_INPUT_FIXED)
                RvxChangeCI(id, row, IDC_IC_CALC_FIXED);
        }
        return 1;
    }
};

// --- the taxes and incomes of the year -------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00010, CRvFSCreditTax, 26677, (11731, 11736, 9085, 9086, 9089));
RV_ITEM(CRvFZS_1110_00890, CRvFSCreditTax, 26678, (11737, 11738, 9093));
RV_ITEM(CRvFZS_1110_00020, CRvCopy<CIDInputCalcNumber>, 26679, (26538));
// The foreign-source income, at most the total income (null while either is).
RV_ITEM(CRvFZS_1110_00030, CRvFSSmallerIC, 26680, (26539, 26538), RvIC{});

// --- the limits ------------------------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00040, CRvFSCreditLimit, 26681, (26679, 26677, 26680));
RV_ITEM(CRvFZS_1110_00920, CRvFSCreditLimit, 26682, (26679, 26678, 26680));
RV_ITEM(CRvFZS_1110_00050, CRvCopy<CIDCalcNumber>, 26683, (26681));
RV_ITEM(CRvFZS_1110_00930, CRvCopy<CIDCalcNumber>, 26684, (26682));
RV_ITEM(CRvFZS_1110_00060, CRvFSCreditLocalLimit, 26685, (26683, 25321, 36), "0.06", "0.12");
RV_ITEM(CRvFZS_1110_00070, CRvFSCreditLocalLimit, 26688, (26683, 25321, 36), "0.24", "0.18");
RV_ITEM(CRvFZS_1110_00960, CRvFSCreditRateMarker, 26686, (26683, 25321, 36), true);
RV_ITEM(CRvFZS_1110_00970, CRvFSCreditRateMarker, 26687, (26683, 25321, 36), false);
RV_ITEM(CRvFZS_1110_00980, CRvFSCreditRateMarker, 26689, (26683, 25321, 36), true);
RV_ITEM(CRvFZS_1110_00990, CRvFSCreditRateMarker, 26690, (26683, 25321, 36), false);
RV_ITEM(CRvFZS_1110_00080, CRvFSWhenSet, 26691, (26683, 26685, 26688, 26684), 0, "++++");

// --- the comparison with the foreign tax of the year -----------------------------------------------

RV_ITEM(CRvFZS_1110_00090, CRvCopy<CIDCalcNumber>, 26692, (26557));
RV_ITEM(CRvFZS_1110_00100, CRvFSCreditComparison, 26693, (26692, 26691, 26683), RvFSCreditExcess::National);
RV_ITEM(CRvFZS_1110_00110, CRvFSCreditComparison, 26694, (26692, 26691, 26685, 26683, 26684),
        RvFSCreditExcess::Prefectural);
RV_ITEM(CRvFZS_1110_00120, CRvFSCreditComparison, 26695, (26692, 26691, 26688), RvFSCreditExcess::Municipal);
RV_ITEM(CRvFZS_1110_00130, CRvFSCreditComparison, 26696, (26692, 26691, 26693, 26694, 26695), RvFSCreditExcess::Total);
RV_ITEM(CRvFZS_1110_00140, CRvFSCreditComparison, 26697, (26692, 26691), RvFSCreditExcess::ExcessTax);

// --- the local-tax switch --------------------------------------------------------------------------

// TRUE unless the local inhabitants tax is not computed.
RV_ITEM(CRvFZS_1110_Chihozei_Lock, CRvFlagOf<CIDCalcBOOL>, 26806, (25321), RvTest::IsTrue, true);

// --- the credits -----------------------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00800, CRvCopy<CIDCalcNumber>, 26792, (26681));
RV_ITEM(CRvFZS_1110_00940, CRvCopy<CIDCalcNumber>, 26793, (26682));
RV_ITEM(CRvFZS_1110_01230, CRvCopy<CIDCalcNumber>, 26794, (11736));
RV_ITEM(CRvFZS_1110_01240, CRvCopy<CIDCalcNumber>, 26795, (11738));
RV_ITEM(CRvFZS_1110_01250, CRvFSCreditCapped, 26796, (26792, 26794));
RV_ITEM(CRvFZS_1110_01260, CRvFSCreditCapped, 26797, (26793, 26795));
RV_ITEM(CRvFZS_1110_00810, CRvCopy<CIDCalcNumber>, 26798, (26557));
RV_ITEM(CRvFZS_1110_00820, CRvCap<CIDCalcNumber>, 26799, (26796, 26798), RvChainPlain);
RV_ITEM(CRvFZS_1110_00950, CRvFSCreditReconstruction, 26800, (26796, 26797, 26798));
RV_ITEM(CRvFZS_1110_00830, CRvCopy<CIDCalcNumber>, 26801, (26746));
RV_ITEM(CRvFZS_1110_00840, CRvCopy<CIDCalcNumber>, 26802, (26758));
RV_ITEM(CRvFZS_1110_00850, CRvChain<CIDCalcNumber>, 26803, (26799, 26800, 26801, 26802), "++++");
RV_ITEM(CRvFZS_1110_01270, CRvCopy<CIDCalcNumber>, 26804, (11739));
RV_ITEM(CRvFZS_1110_01280, CRvChain<CIDCalcNumber>, 26805, (26803, 26804), "++");

// --- the city-kind rows (read by no other item) ----------------------------------------------------

RV_ITEM(CRvFZS_1110_01090, CRvCopy<CIDCalcNumber>, 26789, (26841));
RV_ITEM(CRvFZS_1110_01110, CRvMark<CIDCalcBOOL>, 26790, (26842), RvxGetJushoKubunValue, 1);
RV_ITEM(CRvFZS_1110_01120, CRvMark<CIDCalcBOOL>, 26791, (26842), RvxGetJushoKubunValue, 2);
RV_ITEM(CRvFZS_1110_01130, CRvCopy<CIDCalcNumber>, 26783, (26837));
RV_ITEM(CRvFZS_1110_01140, CRvMark<CIDCalcBOOL>, 26784, (26838), RvxGetJushoKubunValue, 1);
RV_ITEM(CRvFZS_1110_01150, CRvMark<CIDCalcBOOL>, 26785, (26838), RvxGetJushoKubunValue, 2);
RV_ITEM(CRvFZS_1110_01160, CRvCopy<CIDCalcNumber>, 26786, (26839));
RV_ITEM(CRvFZS_1110_01170, CRvMark<CIDCalcBOOL>, 26787, (26840), RvxGetJushoKubunValue, 1);
RV_ITEM(CRvFZS_1110_01180, CRvMark<CIDCalcBOOL>, 26788, (26840), RvxGetJushoKubunValue, 2);

}  // namespace

// The city kinds, at the blank position of their list at first.
RV_MAKE(26838, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(26840, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(26842, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/module/FZS/FZS_1110.items.inc"
