// Return form B, page 2: the income breakdown's visible columns and totals,
// and the row numbers of the breakdown and of the comprehensive-taxation
// table's typed rows.
//
// The page's list builder writes the breakdown into plain row items; the
// visible columns copy them row by row and start as fixed calculations (mode
// 4); the controller gives them mode 1 while the entry method is "手入力で作成"
// (typed by the user). The total of the tax withheld follows the entry method:
// the builder's sum while it builds the lines, the sum of the visible column
// while the user types them, null without a choice.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// Made calculating (3), given mode 4: the columns show the builder's lines.
constexpr RvIC kFixedCalc{IDC_IC_CALC, IDC_IC_CALC_FIXED};

// --- the visible columns -----------------------------------------------------------------------

RV_ITEM(CRvSISB_200_00100, CRvCopy<CRvRows<CIDInputCalcString>>, 9551, (9552), kFixedCalc);
RV_ITEM(CRvSISB_200_01950, CRvCopy<CRvRows<CIDInputCalcString>>, 9553, (9554), kFixedCalc);
RV_ITEM(CRvSISB_200_00110, CRvCopy<CRvRows<CIDInputCalcString>>, 9555, (9556), kFixedCalc);
RV_ITEM(CRvSISB_200_00120, CRvCopy<CRvRows<CIDInputCalcString>>, 9557, (9558), kFixedCalc);
RV_ITEM(CRvSISB_200_00130, CRvCopy<CRvRows<CIDInputCalcNumber>>, 9559, (9560), kFixedCalc);
RV_ITEM(CRvSISB_200_00140, CRvCopy<CRvRows<CIDInputCalcNumber>>, 9561, (9562), kFixedCalc);

// --- the totals ----------------------------------------------------------------------------------

RV_ITEM(CRvSISB_200_00150, CRvCopy<CIDInputCalcNumber>, 9301, (9302), kFixedCalc);

// Item 9303: the bracket printed beside line 00150, "(" fifteen blanks ")",
// while 00150 holds a figure (0 included); null otherwise.
class CRvSISB_200_00155_Prn : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 9303;
    static constexpr int kReads[] = {9301, -1};
    explicit CRvSISB_200_00155_Prn(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!Num(9301).IsNull())
            m_Value = "(               )";
        return 1;
    }
};

// Item 9304: by the entry method's code, 0, 1 or 2 (the builder makes the
// lines) the builder's total 9305, 3 (typed by the user) the sum of every row
// of the tax-withheld column; no choice leaves it null.
class CRvSISB_200_00160 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9304;
    static constexpr int kReads[] = {9528, 9305, 9561, -1};
    explicit CRvSISB_200_00160(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int method = RvxGetSyoKisaiHouhouSentaku(Id(9528), 0);
        if (method >= 0 && method <= 2)
            m_Value = Num(9305);
        else if (method == 3)
            m_Value = CmxSum(Id(9561), 0, -1);
        return 1;
    }
};

}  // namespace

// The row numbers of the breakdown lines and of the typed comprehensive-
// taxation rows.
RV_MAKE(9563, CCmxIDGrowAutoNumber, 0)
RV_MAKE(9570, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/returns/SISB/SISB_200_Income.items.inc"
