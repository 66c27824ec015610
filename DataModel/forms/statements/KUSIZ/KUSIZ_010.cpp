// The white miscellaneous-business statement, page 1 ("収支内訳書(一般用)",
// miscellaneous income from business activities, statement kind 145): the
// header and print items, the revenue, cost of sales and expenses, the income
// with the box that follows the return's special case, and the salary
// breakdown. It carries the item codes of the white business statement's
// first page, without family employees and without the doctors' measure.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// --- header, print items and the accounting period ----------------------------------------------

RV_ITEM(CRvKUSIZ_010_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 5640, (597, 12));
RV_ITEM(CRvKUSIZ_010_00010_PrnStr, CRvFormat<CIDCalcString>, 5641, (5640), "%02d");
RV_ITEM(CRvKUSIZ_010_00020, CRvCopy<CIDInputCalcString>, 5642, (29));
RV_ITEM(CRvKUSIZ_010_00030, CRvCopy<CIDInputCalcString>, 5643, (30));
RV_ITEM(CRvKUSIZ_010_00040, CRvCopy<CIDInputCalcString>, 5644, (51));
RV_ITEM(CRvKUSIZ_010_00050, CRvCopy<CIDInputCalcString>, 5645, (52));
RV_ITEM(CRvKUSIZ_010_00060, CRvCopy<CIDInputCalcString>, 5646, (44));
RV_ITEM(CRvKUSIZ_010_00080, CRvCopy<CIDInputCalcString>, 5647, (46));
RV_ITEM(CRvKUSIZ_010_00120, CRvCopy<CIDInputCalcString>, 5648, (3));
RV_ITEM(CRvKUSIZ_010_00120_Prn, CRvGatedCopy<CIDCalcString>, 5649, (598, 5648));
RV_ITEM(CRvKUSIZ_010_00130, CRvCopy<CIDInputCalcString>, 5650, (4));
RV_ITEM(CRvKUSIZ_010_00130_Prn, CRvGatedCopy<CIDCalcString>, 5651, (599, 5650));
RV_ITEM(CRvKUSIZ_010_00140, CRvCopy<CIDInputCalcString>, 5652, (37));
RV_ITEM(CRvKUSIZ_010_00150, CRvCopy<CIDInputCalcString>, 5653, (53));
RV_ITEM(CRvKUSIZ_010_00210, CRvCopy<CIDCalcString>, 5655, (182));
RV_ITEM(CRvKUSIZ_010_00220_Prn, CRvGatedCopy<CIDCalcString>, 5656, (600, 20));
RV_ITEM(CRvKUSIZ_010_00322, CRvConst<CIDInputCalcString>, 5658, (), "1");
RV_ITEM(CRvKUSIZ_010_00324, CRvConst<CIDInputCalcString>, 5659, (), "1");
RV_ITEM(CRvKUSIZ_010_00332, CRvConst<CIDInputCalcString>, 5660, (), "12");
RV_ITEM(CRvKUSIZ_010_00334, CRvConst<CIDInputCalcString>, 5661, (), "31");

// --- revenue, cost of sales and the difference ----------------------------------------------------

RV_ITEM(CRvKUSIZ_010_00340, CRvCopy<CIDInputCalcNumber>, 5663, (5739));
RV_ITEM(CRvKUSIZ_010_00370, CRvChain<CIDCalcNumber>, 5666, (5663, 5664, 5665), "+++");
RV_ITEM(CRvKUSIZ_010_00390, CRvCopy<CIDInputCalcNumber>, 5668, (5742));
RV_ITEM(CRvKUSIZ_010_00400, CRvChain<CIDCalcNumber>, 5669, (5667, 5668), "++");
RV_ITEM(CRvKUSIZ_010_00420, CRvChain<CIDCalcNumber>, 5671, (5669, 5670), "+-");
RV_ITEM(CRvKUSIZ_010_00430, CRvChain<CIDCalcNumber>, 5672, (5666, 5671), "+-");

// --- expenses and the income ----------------------------------------------------------------------

RV_ITEM(CRvKUSIZ_010_00440, CRvCopy<CIDInputCalcNumber>, 5673, (5715));
RV_ITEM(CRvKUSIZ_010_00460, CRvCopy<CIDInputCalcNumber>, 5675, (5747));
RV_ITEM(CRvKUSIZ_010_00480, CRvChain<CIDInputCalcNumber>, 5677, (5806), "S");
RV_ITEM(CRvKUSIZ_010_00490, CRvChain<CIDInputCalcNumber>, 5678, (5812), "S");
// The eleven fixed lines, the five free lines' amounts and sundry expenses.
RV_ITEM(CRvKUSIZ_010_00720, CRvChain<CIDCalcNumber>, 5701,
        (5679, 5680, 5681, 5682, 5683, 5684, 5685, 5686, 5687, 5688, 5689, 5691, 5693, 5695, 5697, 5699, 5700),
        "+++++++++++++++++");
RV_ITEM(CRvKUSIZ_010_00730, CRvChain<CIDCalcNumber>, 5702, (5673, 5674, 5675, 5676, 5677, 5678, 5701), "+++++++");
RV_ITEM(CRvKUSIZ_010_00740, CRvChain<CIDCalcNumber>, 5703, (5672, 5702), "+-");

// The income box: while the return takes miscellaneous business income by
// its special case, the income that the return computes for it; otherwise
// the statement's own income.
class CRvKUSIZ_010_00760 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 5705;
    static constexpr int kReads[] = {7781, 7907, 5703, -1};
    explicit CRvKUSIZ_010_00760(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsTrue(7781) ? Num(7907) : Num(5703);
        return 1;
    }
};

// "(特)" while the special case applies and the income box has a value.
class CRvKUSIZ_010_01050 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 5704;
    static constexpr int kReads[] = {7781, 5705, -1};
    explicit CRvKUSIZ_010_01050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (IsTrue(7781) && !Num(5705).IsNull())
            m_Value = "(特)";
        return 1;
    }
};

// --- the salary breakdown -------------------------------------------------------------------------
// Each total is the sum of every named row of its column and the others line.

RV_ITEM(CRvKUSIZ_010_00820, CRvChain<CRvRows<CIDCalcNumber>>, 5722, (5720, 5721), "++");
RV_ITEM(CRvKUSIZ_010_00880, CRvChain<CIDCalcNumber>, 5710, (5708, 5709), "++");
RV_ITEM(CRvKUSIZ_010_00900, CRvChain<CIDCalcNumber>, 5712, (5719, 5707), "S+");
RV_ITEM(CRvKUSIZ_010_00910, CRvChain<CIDCalcNumber>, 5713, (5720, 5708), "S+");
RV_ITEM(CRvKUSIZ_010_00920, CRvChain<CIDCalcNumber>, 5714, (5721, 5709), "S+");
RV_ITEM(CRvKUSIZ_010_00930, CRvChain<CIDCalcNumber>, 5715, (5722, 5710), "S+");
RV_ITEM(CRvKUSIZ_010_00940, CRvChain<CIDCalcNumber>, 5716, (5723, 5711), "S+");

// --- the submitted copy page ----------------------------------------------------------------------

RV_ITEM(CRvKUSIZ_01P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 5732, (603, 12));
RV_ITEM(CRvKUSIZ_01P_00010_PrnStr, CRvFormat<CIDCalcString>, 5733, (5732), "%02d");
RV_ITEM(CRvKUSIZ_01P_00120_Prn, CRvGatedCopy<CIDCalcString>, 5734, (604, 5648));
RV_ITEM(CRvKUSIZ_01P_00130_Prn, CRvGatedCopy<CIDCalcString>, 5735, (605, 5650));
RV_ITEM(CRvKUSIZ_01P_00220_Prn, CRvGatedCopy<CIDCalcString>, 5736, (606, 20));

}  // namespace

// The plain BOOL 5657 starts TRUE; the row numbers of the named salary rows
// and of the second breakdown.
RV_MAKE(5657, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(5724, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5730, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUSIZ/KUSIZ_010.items.inc"
