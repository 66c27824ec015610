// Page 1 of the blue statement for real-estate income: the profit and loss
// statement (the income lines from page 2, the expense lines with the
// depreciation and the rent and interest of page 3, the family employees'
// salaries), the income before the blue special deduction, the deduction
// and the income, with the header items of the taxpayer's copy and of the
// submitted copy (KUAF_01P).
//
// The income before the deduction (4317) is read by the return, by page 2 of
// both general statements (their share of the deduction) and by page 4.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

// --- header -----------------------------------------------------------------------------------------

RV_ITEM(CRvKUAF_010_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 4271, (453, 12));
RV_ITEM(CRvKUAF_010_00010_PrnStr, CRvFormat<CIDCalcString>, 4272, (4271), "%02d");
RV_ITEM(CRvKUAF_010_00020, CRvCopy<CIDInputCalcString>, 4273, (29));
RV_ITEM(CRvKUAF_010_00030, CRvCopy<CIDInputCalcString>, 4274, (30));
RV_ITEM(CRvKUAF_010_00060, CRvCopy<CIDInputCalcString>, 4275, (44));
RV_ITEM(CRvKUAF_010_00120, CRvCopy<CIDInputCalcString>, 4276, (3));
RV_ITEM(CRvKUAF_010_00120_Prn, CRvGatedCopy<CIDCalcString>, 4277, (454, 4276));
RV_ITEM(CRvKUAF_010_00130, CRvCopy<CIDInputCalcString>, 4278, (4));
RV_ITEM(CRvKUAF_010_00130_Prn, CRvGatedCopy<CIDCalcString>, 4279, (455, 4278));
RV_ITEM(CRvKUAF_010_00140, CRvCopy<CIDInputCalcString>, 4280, (37));
RV_ITEM(CRvKUAF_010_00210, CRvCopy<CIDCalcString>, 4281, (182));
RV_ITEM(CRvKUAF_010_00220_Prn, CRvGatedCopy<CIDCalcString>, 4282, (456, 20));

// The accounting period, which the user may switch to input and change; the
// balance sheet's heading reads it.
RV_ITEM(CRvKUAF_010_00322, CRvConst<CIDInputCalcString>, 4283, (), "1");
RV_ITEM(CRvKUAF_010_00324, CRvConst<CIDInputCalcString>, 4284, (), "1");
RV_ITEM(CRvKUAF_010_00332, CRvConst<CIDInputCalcString>, 4285, (), "12");
RV_ITEM(CRvKUAF_010_00334, CRvConst<CIDInputCalcString>, 4286, (), "31");

// --- income -----------------------------------------------------------------------------------------

// The rents, the key money, rights and renewal fees and the name-change fees
// of the ordinary rental rows (page 2).
RV_ITEM(CRvKUAF_010_00340, CRvCopy<CIDInputCalcNumber>, 4288, (4369));
RV_ITEM(CRvKUAF_010_00350, CRvCopy<CIDInputCalcNumber>, 4289, (4370));
RV_ITEM(CRvKUAF_010_00370, CRvCopy<CIDInputCalcNumber>, 4291, (4371));
RV_ITEM(CRvKUAF_010_00380, CRvChain<CIDCalcNumber>, 4292, (4288, 4289, 4291), "+++");

// --- expenses ---------------------------------------------------------------------------------------

// The depreciation of page 3 less that of the foreign used-building
// attachment, never below 0.
RV_ITEM(CRvKUAF_010_00420, CRvChain<CIDInputCalcNumber>, 4296, (4417, 7518), "+-", RvFloorAtZero);
// The interest and the rent of page 3's row tables; the salaries of page 2.
RV_ITEM(CRvKUAF_010_00430, CRvChain<CIDInputCalcNumber>, 4297, (4476), "S");
RV_ITEM(CRvKUAF_010_00440, CRvChain<CIDInputCalcNumber>, 4298, (4468), "S");
RV_ITEM(CRvKUAF_010_00450, CRvCopy<CIDInputCalcNumber>, 4299, (4376));
// The seven named lines, the five free lines' amounts and the other expenses.
RV_ITEM(CRvKUAF_010_00570, CRvChain<CIDCalcNumber>, 4311,
        (4293, 4294, 4295, 4296, 4297, 4298, 4299, 4301, 4303, 4305, 4307, 4309, 4310), "+++++++++++++");
RV_ITEM(CRvKUAF_010_00580, CRvChain<CIDInputCalcNumber>, 4312, (4292, 4311), "+-");
RV_ITEM(CRvKUAF_010_00590, CRvCopy<CIDInputCalcNumber>, 4313, (4384));

// --- income before the deduction, the deduction and the income ------------------------------------

RV_ITEM(CRvKUAF_010_D6110_Kingaku, CRvChain<CIDInputCalcNumber>, 4317, (4312, 4313), "+-");
// On the ordinary line while the label 4318 is empty, on the alternative
// line (with the label) while it has a text.
RV_ITEM(CRvKUAF_010_00600, CRvByLabel<CIDCalcNumber>, 4315, (4317, 4318), RvLabel::WhenEmpty);
RV_ITEM(CRvKUAF_010_00660, CRvByLabel<CIDCalcNumber>, 4314, (4317, 4318), RvLabel::WhenSet);
RV_ITEM(CRvKUAF_010_00670, CRvCopy<CIDCalcString>, 4316, (4318));

// The blue special deduction: the chosen amount (650,000, 550,000 or
// 100,000), limited by the income before the deduction (RvxGetSmalKingaku)
// and never below 0; null without a choice or without that income.
class CRvKUAF_010_00610 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 4320;
    static constexpr int kReads[] = {4319, 4317, -1};
    explicit CRvKUAF_010_00610(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const char* chosen = nullptr;
        switch (RvxGetAoiroTokubetuKoujyoValue(Id(4319), RowOf(4319))) {
        case 1: chosen = "650000"; break;
        case 2: chosen = "550000"; break;
        case 3: chosen = "100000"; break;
        default: return 1;
        }
        const CCmxIsValueBCD deduction = RvxGetSmalKingaku(Num(4317), CCmxIsValueBCD(chosen));
        if (deduction.IsNull())
            return 1;
        m_Value = deduction < CCmxIsValueBCD(0) ? CCmxIsValueBCD("0") : deduction;
        return 1;
    }
};

RV_ITEM(CRvKUAF_010_00620, CRvChain<CIDCalcNumber>, 4321, (4317, 4320), "+-");

// --- the submitted copy's header --------------------------------------------------------------------

RV_ITEM(CRvKUAF_01P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 4325, (459, 12));
RV_ITEM(CRvKUAF_01P_00010_PrnStr, CRvFormat<CIDCalcString>, 4326, (4325), "%02d");
RV_ITEM(CRvKUAF_01P_00120_Prn, CRvGatedCopy<CIDCalcString>, 4327, (460, 4276));
RV_ITEM(CRvKUAF_01P_00130_Prn, CRvGatedCopy<CIDCalcString>, 4328, (461, 4278));
RV_ITEM(CRvKUAF_01P_00220_Prn, CRvGatedCopy<CIDCalcString>, 4329, (462, 20));

}  // namespace

// The position chosen in the blue special deduction's list.
RV_MAKE(4319, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/statements/KUAF/KUAF_010.items.inc"
