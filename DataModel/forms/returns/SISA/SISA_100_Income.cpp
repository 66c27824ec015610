// Return form A, page 1: the income amounts, the income of each kind with
// the page's total income, the single deductions from income, and the class
// codes and marks beside those lines.
//
// The figures come from the income by kind, the return calculation and page
// 2 of the form. The income lines and the total are input-or-calculated:
// a typed figure replaces the calculated one for every reader. Each
// deduction line is a visible item that the factory makes (a disable item
// over the control 8602) and the twin behind it, an item of the page that
// computes the amount; the deduction total and the other forms read the
// visible item, which gives its twin's amount. While the page-2 choice to
// take the deductions over from the documents is on, the control item 8616
// puts every input-or-calculated twin back into calculation.
#include "DataModel/forms/returns/SISA/RvSISARules.h"
#include "DataModel/forms/returns/SISX/RvReturnPage1.h"

namespace {

const CCmxIsValueBCD kZero(0);

// --- the income amounts ----------------------------------------------------------------------------

// Item 8447: the class code beside the salary line (the rule both forms
// share), from the two income adjustment deductions of salary income.
RV_ITEM(CRvSISA_100_01360, CRvSalaryClassCode, 8447, (7548, 7549));

RV_ITEM(CRvSISA_100_00300, CRvCopy<CIDCalcNumber>, 8448, (7881));  // salary revenue
RV_ITEM(CRvSISA_100_00310, CRvCopy<CIDCalcNumber>, 8449, (7888));  // public-pension revenue
RV_ITEM(CRvSISA_100_01380, CRvCopy<CIDCalcNumber>, 8451, (7903));

// Item 8452: the whole number of the input 8453 when it is 1, 2 or 3, else
// null.
class CRvSISA_100_01490 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8452;
    static constexpr int kReads[] = {8453, -1};
    explicit CRvSISA_100_01490(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int n = Num(8453).GetInt();
        if (n >= 1 && n <= 3)
            m_Value = CCmxIsValueBCD(n);
        return 1;
    }
};

RV_ITEM(CRvSISA_100_00320, CRvCopy<CIDCalcNumber>, 8454, (7896));  // other miscellaneous revenue
RV_ITEM(CRvSISA_100_00330, CRvCopy<CIDCalcNumber>, 8455, (7868));  // dividend revenue
RV_ITEM(CRvSISA_100_00340, CRvCopy<CIDCalcNumber>, 8456, (7977));  // occasional income

// --- the income ----------------------------------------------------------------------------------

// The "(特)" mark of an income line while the return calculation's flag (the
// one read) is on; empty otherwise.
class CRvSISASpecialMark : public CRvCalc<CIDInputCalcString> {
public:
    CRvSISASpecialMark(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBOOL flag = GetBOOLValue(ReadAt(0));
        m_Value = !flag.IsNull() && flag == 1 ? CCmxIsValueString("(特)") : CCmxIsValueString();
        return 1;
    }
};

RV_ITEM(CRvSISA_100_00350, CRvCopy<CIDInputCalcNumber>, 8458, (7885));  // salary income
RV_ITEM(CRvSISA_100_01390, CRvCopy<CIDInputCalcNumber>, 8459, (7892));
RV_ITEM(CRvSISA_100_01330, CRvSISASpecialMark, 8460, (7781));
RV_ITEM(CRvSISA_100_01400, CRvCopy<CIDInputCalcNumber>, 8461, (7907));
RV_ITEM(CRvSISA_100_01410, CRvSISASpecialMark, 8462, (7782));
RV_ITEM(CRvSISA_100_01420, CRvCopy<CIDInputCalcNumber>, 8463, (7900));
RV_ITEM(CRvSISA_100_00360, CRvCopy<CIDInputCalcNumber>, 8464, (7893));  // miscellaneous income
RV_ITEM(CRvSISA_100_00370, CRvCopy<CIDInputCalcNumber>, 8465, (7873));  // dividend income
RV_ITEM(CRvSISA_100_00380, CRvCopy<CIDInputCalcNumber>, 8466, (7822));  // half the occasional income
// The page's total income: salary, miscellaneous, dividends and half the
// occasional income, each as the page holds it.
RV_ITEM(CRvSISA_100_00390, CRvChain<CIDInputCalcNumber>, 8467, (8458, 8464, 8465, 8466), "++++");

// --- the single deductions (the twins behind the visible items) ----------------------------------

RV_ITEM(CRvSISA_100_00400_Disable, CRvCopy<CIDInputCalcNumber>, 8469, (8696));  // social insurance (page 2)
RV_ITEM(CRvSISA_100_00410_Disable, CRvCopy<CIDInputCalcNumber>, 8471, (8700));  // mutual aid (page 2)
RV_ITEM(CRvSISA_100_00420_Disable, CRvCopy<CIDInputCalcNumber>, 8473, (7579));  // life insurance
RV_ITEM(CRvSISA_100_00430_Disable, CRvCopy<CIDInputCalcNumber>, 8475, (7578));  // earthquake insurance

// Class code 1 of a deduction line while both amounts read are above 0, else
// null.
class CRvSISABothAbove0 : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISABothAbove0(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (GetBCDValue(ReadAt(0)) > kZero && GetBCDValue(ReadAt(1)) > kZero)
            m_Value = CCmxIsValueBCD("1");
        return 1;
    }
};

// Beside the widow and single-parent line: 1 while that line and the
// single-parent deduction are above 0.
RV_ITEM(CRvSISA_100_01430_Disable, CRvSISABothAbove0, 8477, (8478, 8819));
RV_ITEM(CRvSISA_100_00440_Disable, CRvChain<CIDInputCalcNumber>, 8479, (8818, 8819), "++");  // widow, single parent
RV_ITEM(CRvSISA_100_00450_Disable, CRvChain<CIDInputCalcNumber>, 8482, (8820, 8821), "++");  // student, disability
// Beside the spouse line: 1 while that line and the special spouse deduction
// are above 0.
RV_ITEM(CRvSISA_100_01250_Disable, CRvSISABothAbove0, 8485, (8488, 8823));
RV_ITEM(CRvSISA_100_01440_Disable, CRvSISAEmptyBox, 8487, ());
RV_ITEM(CRvSISA_100_00460_Disable, CRvChain<CIDInputCalcNumber>, 8489, (8822, 8823), "++");  // spouse, special spouse
RV_ITEM(CRvSISA_100_01450_Disable, CRvSISAEmptyBox, 8492, ());
RV_ITEM(CRvSISA_100_00480_Disable, CRvCopy<CIDInputCalcNumber>, 8494, (8824));  // dependants
RV_ITEM(CRvSISA_100_00490_Disable, CRvCopy<CIDCalcNumber>, 8497, (7596));       // basic deduction

// The basic deduction as printed, on the page and on the taxpayer's copy.
RV_ITEM(CRvSISA_100_00490_View, CRvSISAView, 8498, (), 8496, 4);
RV_ITEM(CRvSISA_100_00490_Prn, CRvGatedCopy<CIDCalcNumber>, 8499, (621, 8498));
RV_ITEM(CRvSISA_10P_00490_Prn, CRvGatedCopy<CIDCalcNumber>, 8636, (636, 8498));

}  // namespace

// The input number that the class code 8452 reads.
RV_MAKE(8453, CIDInputNumber, CCmxIsValueBCD("0"))

// The visible deduction items: each shows its twin (the next ID) and is
// switched by the control 8602.
RV_MAKE(8468, CCmxIDICDisable, RV_ID(8602), RV_ID(8469), 1)
RV_MAKE(8470, CCmxIDICDisable, RV_ID(8602), RV_ID(8471), 1)
RV_MAKE(8472, CCmxIDICDisable, RV_ID(8602), RV_ID(8473), 1)
RV_MAKE(8474, CCmxIDICDisable, RV_ID(8602), RV_ID(8475), 1)
RV_MAKE(8476, CCmxIDICDisable, RV_ID(8602), RV_ID(8477), 1)
RV_MAKE(8478, CCmxIDICDisable, RV_ID(8602), RV_ID(8479), 1)
RV_MAKE(8481, CCmxIDICDisable, RV_ID(8602), RV_ID(8482), 1)
RV_MAKE(8484, CCmxIDICDisable, RV_ID(8602), RV_ID(8485), 1)
RV_MAKE(8486, CCmxIDICDisable, RV_ID(8602), RV_ID(8487), 1)
RV_MAKE(8488, CCmxIDICDisable, RV_ID(8602), RV_ID(8489), 1)
RV_MAKE(8491, CCmxIDICDisable, RV_ID(8602), RV_ID(8492), 1)
RV_MAKE(8493, CCmxIDICDisable, RV_ID(8602), RV_ID(8494), 1)
RV_MAKE(8496, CCmxIDDisable, RV_ID(8602), RV_ID(8497), 1)

// The form's figures of four deduction lines.
RV_MAKE(8480, CCmxIDInputCalcAliasMaskNumber, RV_ID(8478), 4, 0, 0)
RV_MAKE(8483, CCmxIDInputCalcAliasMaskNumber, RV_ID(8481), 4, 0, 0)
RV_MAKE(8490, CCmxIDInputCalcAliasMaskNumber, RV_ID(8488), 4, 0, 0)
RV_MAKE(8495, CCmxIDInputCalcAliasMaskNumber, RV_ID(8493), 4, 0, 0)

#include "DataModel/forms/returns/SISA/SISA_100_Income.items.inc"
