// The return under article 172, paragraph 1 ("準確定申告書(所得税法第172条
// 第1項)", sheet kind 7001): the taxpayer's particulars copied from the basic
// information, and a tax computed from one entered amount: the amount cut to
// thousands, 20 percent of it, a further 2.1 percent of that tax, and their
// sum cut to hundreds. Each step reads what the step before it holds, so an
// amount entered in one of the steps carries on into the later ones.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// --- particulars ---------------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z00100_00460_Prn, CRvGatedCopy<CIDCalcString>, 20341, (1043, 24));
RV_ITEM(CRvSITE_Z00100_00060_Prn, CRvGatedCopy<CIDCalcString>, 20342, (1044, 4));
RV_ITEM(CRvSITE_Z00100_00070, CRvCopy<CIDInputCalcString>, 20343, (197));
RV_ITEM(CRvSITE_Z00100_00080, CRvCopy<CIDInputCalcString>, 20344, (198));
RV_ITEM(CRvSITE_Z00100_00090, CRvCopy<CIDInputCalcString>, 20345, (194));
RV_ITEM(CRvSITE_Z00100_00100, CRvCopy<CIDInputCalcString>, 20346, (195));
RV_ITEM(CRvSITE_Z00100_00110, CRvCopy<CIDInputCalcString>, 20347, (200));
RV_ITEM(CRvSITE_Z00100_00120, CRvCopy<CIDInputCalcString>, 20348, (201));
RV_ITEM(CRvSITE_Z00100_00130, CRvCopy<CIDInputCalcString>, 20349, (202));

// The year of birth (Western calendar) of the date of birth, item 61.
class CRvSITE_Z00100_00140 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 20350;
    static constexpr int kReads[] = {61, -1};
    explicit CRvSITE_Z00100_00140(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueFmDate birth = Date(61);
        int year = 0, month = 0, day = 0;
        if (!birth.IsNull() && birth.GetSeireki(year, month, day))
            m_Value = CCmxIsValueBCD(year);
        return 1;
    }
};

// --- the tax -------------------------------------------------------------------------------------

// The sum of the reads (null only while all are null) cut at a digit
// position: 3 gives thousands, 2 hundreds.
class CRvZ00100Cut : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ00100Cut(const CRvIdMap& map, int id, const int* reads, int digits) : CRvCalc(map), m_Digits(digits)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        CCmxIsValueBCD sum;
        for (int i = 0; i < ReadCount(); ++i)
            sum = sum + GetBCDValue(ReadAt(i));
        m_Value = CmxRoundBCD(sum, m_Digits, CMX_ROUND_DOWN);
        return 1;
    }
    int m_Digits;
};

const RvProportion kTax = {RvProportionOrder::ByRate, "0.2", 0, CMX_ROUND_DOWN};
const RvProportion kFurtherTax = {RvProportionOrder::ByRate, "0.021", 0, CMX_ROUND_DOWN};

RV_ITEM(CRvSITE_Z00100_00410, CRvZ00100Cut, 20373, (20372), 3);
RV_ITEM(CRvSITE_Z00100_00420, CRvProportion<CIDInputCalcNumber>, 20374, (20373), kTax);
RV_ITEM(CRvSITE_Z00100_00430, CRvCopy<CIDInputCalcNumber>, 20375, (20374));
RV_ITEM(CRvSITE_Z00100_00440, CRvProportion<CIDInputCalcNumber>, 20376, (20375), kFurtherTax);
RV_ITEM(CRvSITE_Z00100_00450, CRvZ00100Cut, 20377, (20374, 20376), 2);

}  // namespace

// Five dates entered as three numbers each: the year in four figures, the
// month and the day in two.
RV_MAKE(20352, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(20353, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20354, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20356, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(20357, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20358, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20359, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(20360, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20361, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20362, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(20363, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20364, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20365, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(20366, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20367, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20382, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z00100/SITE_Z00100.items.inc"
