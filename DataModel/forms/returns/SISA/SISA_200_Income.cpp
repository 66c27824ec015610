// Return form A, page 2: the income breakdown lines with the tax withheld
// (lines 00100 to 00160), the occasional income (00200, 00210), the two
// text lines of the shared page-2 items (00220, 00222), the resident-tax
// collection marks (00230, 00240), the tax withheld of dialog D3850 (00260)
// and the amount from the dividend and securities documents (00265).
//
// The breakdown lines show the hidden columns that the list builder writes,
// one row per line; the controller switches them between calculation and
// input by the entry method. Line 00160 sums the typed lines under manual
// entry and takes the builder's sum otherwise.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// --- the breakdown lines -------------------------------------------------------------------------
// Each row shows the same row of its column.

RV_ITEM(CRvSISA_200_00100, CRvCopy<CRvRows<CIDInputCalcString>>, 8842, (8843));
RV_ITEM(CRvSISA_200_00110, CRvCopy<CRvRows<CIDInputCalcString>>, 8846, (8847));
RV_ITEM(CRvSISA_200_00120, CRvCopy<CRvRows<CIDInputCalcString>>, 8848, (8849));
RV_ITEM(CRvSISA_200_00130, CRvCopy<CRvRows<CIDInputCalcNumber>>, 8850, (8851));
RV_ITEM(CRvSISA_200_00140, CRvCopy<CRvRows<CIDInputCalcNumber>>, 8852, (8853));
RV_ITEM(CRvSISA_200_00150, CRvCopy<CIDInputCalcNumber>, 8686, (8687), RvIC{IDC_IC_CALC, IDC_IC_CALC_FIXED});

// Item 8688: the parenthesis printed around the upper figures' sum while
// line 00150 holds a value (0 included).
class CRvSISA_200_00155_Prn : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 8688;
    static constexpr int kReads[] = {8686, -1};
    explicit CRvSISA_200_00155_Prn(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!NumAt(8686, 0).IsNull())
            m_Value = "(               )";
        return 1;
    }
};

// Item 8689: the lower figures' sum. Under manual entry (code 3) the sum of
// the typed line 00140 over all its rows; under the three automatic methods
// the builder's sum 8690; null without a valid method.
class CRvSISA_200_00160 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8689;
    static constexpr int kReads[] = {8825, 8690, 8852, -1};
    explicit CRvSISA_200_00160(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int method = RvxGetSyoKisaiHouhouSentaku(Id(8825), 0);
        if (method == 3)
            m_Value = CmxSum(Id(8852), 0, -1);
        else if (method >= 0 && method <= 2)
            m_Value = NumAt(8690, 0);
        return 1;
    }
};

// --- occasional income, shared texts, resident tax, D3850 ------------------------------------

RV_ITEM(CRvSISA_200_00200, CRvCopy<CIDCalcNumber>, 8691, (7962));
RV_ITEM(CRvSISA_200_00210, CRvCopy<CIDCalcNumber>, 8692, (7963));
RV_ITEM(CRvSISA_200_00220, CRvCopy<CIDInputCalcString>, 8779, (9660));
RV_ITEM(CRvSISA_200_00222, CRvCopy<CIDInputCalcString>, 8780, (9661));

// The resident-tax collection choice: from the salary (code 1) or paid by
// the taxpayer (code 2). Each mark is TRUE or FALSE, never null.
inline constexpr int kFromSalary[] = {1, -1};
inline constexpr int kPaidDirectly[] = {2, -1};
RV_ITEM(CRvSISA_200_00230, CRvFlagOf<CIDCalcBOOL>, 8810, (3308), RvxGetJuuminzeiSentaku, kFromSalary);
RV_ITEM(CRvSISA_200_00240, CRvFlagOf<CIDCalcBOOL>, 8811, (3308), RvxGetJuuminzeiSentaku, kPaidDirectly);

RV_ITEM(CRvSISA_200_00260, CRvChain<CIDCalcNumber>, 8807, (8830, 8832), "++");

// Item 8808: the dividends and securities amount of the payers' documents.
// While the dividend documents (sheet kind 3091) are selected, the sum of
// their amount rows 18227; while the securities-account reports (3101) are
// selected, the listed-securities rows of kind code 1 (dividends) or 2
// (interest) and the whole of the two other detail groups. The switch 8809
// empties the line. Null while nothing is added.
class CRvSISA_200_00265 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 8808;
    static constexpr int kReads[] = {375, 371, 18227, 18300, 18279, 18290, 18314, 18340, 8809, -1};
    explicit CRvSISA_200_00265(const CRvIdMap& map = kRvSameIds)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int dividends = RvAxChkSinkokusyoKubun(3091);
        const int securities = RvAxChkSinkokusyoKubun(3101);
        if (IsTrue(8809))
            return 1;
        if (dividends)
            m_Value += CmxSum(Id(18227), 0, -1);
        if (securities) {
            CCmxIsValueBCD listed;
            const int rows = CIDObject::zGetArraySize(Id(18300));
            for (int row = 0; row < rows; ++row) {
                const CCmxIsValueBCD code = NumAt(18279, row);
                if (code == CCmxIsValueBCD("1") || code == CCmxIsValueBCD("2"))
                    listed += NumAt(18290, row);
            }
            listed += CmxSum(Id(18314), 0, -1);
            listed += CmxSum(Id(18340), 0, -1);
            m_Value += listed;
        }
        return 1;
    }
};

}  // namespace

// The switch that empties line 00265.
RV_MAKE(8809, CIDInputBOOL, CCmxIsValueBOOL(0))
// The row number of the breakdown lines.
RV_MAKE(8854, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/returns/SISA/SISA_200_Income.items.inc"
