// The income tax of the tax calculation sheet (NOKA_020): the deductions
// from income of the return form in use, the taxable income, the tax on it
// with the 15 % on the separately taxed dividends, the credits, the disaster
// reduction and the 2024 fixed-amount reduction, the further reductions, and
// the income tax with the special reconstruction income tax
// less the tax withheld, rounded down to hundreds. The income it starts from
// (14632), the tax withheld (14640), the tax less it (14641) and the
// reconstruction tax (14642) are in NOKA_020_IncomeTaxBase.cpp.
#include "DataModel/forms/attachments/NOKA/NOKA_020_IncomeTaxParts.h"
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvFixedReduction.h"

// What the 2024 fixed-amount reduction of form A reads (RvReductionAmount of
// form A's deduction switch 8601, with the persons' reads that
// DataModel/helpers/tax/RvFixedReduction.h names).
#define RV_READS_REDUCTION_A                                                                                      \
    15, 7625, 8601, 96, 333, 284, 375, 371, 17593, 24140, 24141, 24142, 24143, 24144, 24145, 24146, 24147,   \
        24148, 24149, 24150, 24151

namespace {

// Deductions from income: form A's or form B's.
RV_ITEM(CRvNOKA_020_00080, CRvByCode<CIDCalcNumber>, 14633, (5, 8509, 9063), RvNokaFormAOrB, kRvNokaByForm);

// Taxable income: null without the income; else the income less the
// deductions, cut to whole thousands (the base stores 0 for a negative
// result).
class CRvNOKA_020_00090 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 14634;
    static constexpr int kReads[] = {14632, 14633, -1};
    explicit CRvNOKA_020_00090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(14632);
        if (!income.IsNull())
            m_Value = CmxRoundBCD(income - Num(14633), 3, CMX_ROUND_DOWN);
        return 1;
    }
};

// Income tax: the progressive tax on the ordinary income after the
// deductions, plus 15 % of the separately taxed dividends 8349 after what
// the ordinary income left of the deductions (RvNokaIncomeTax); 0 with the
// loss return.
class CRvNOKA_020_00100 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14635;
    static constexpr int kReads[] = {375, 371, 14632, 8349, 14633, -1};
    explicit CRvNOKA_020_00100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const RvNokaIncomeTaxParts parts = RvNokaIncomeTax(Num(14632), Num(8349), Num(14633));
        if (RvAxChkSinkokusyoKubun(60) == 1)
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = parts.ordinary + parts.dividends;
        return 1;
    }
};

// Tax credits: form A's four or form B's five.
RV_ITEM(CRvNOKA_020_00110, CRvNokaFormSum, 14636, (5, 8513, 8516, 8518, 8523, 9067, 9070, 9073, 9075, 9081),
        ".++++.....", ".....+++++");
// Tax after the credits and the reductions that page 1 takes before the
// reconstruction tax: the disaster reduction (form A's 8528, form B's 9086)
// and the fixed-amount reduction of 2024 (Special Taxation Measures Act art.
// 41-3-3; form B's 9089, on form A 30,000 for each person of form A's rule,
// as its 8529 takes it). Null while the tax and the credits are; the base
// stores 0 for a negative result, as page 1 floors each step (9085, 9087,
// 9092; 8527, 8529).
class CRvNOKA_020_00120 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 14637;
    static constexpr int kReads[] = {14635, 14636, 5, 8528, 9086, 9089, RV_READS_REDUCTION_A, -1};
    explicit CRvNOKA_020_00120(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Num(14635) - Num(14636);
        if (m_Value.IsNull())
            return 1;
        if (RvNokaFormAOrB(Id(5), 0) == 0)
            m_Value = m_Value - Num(8528) - RvReductionAmount(Id(8601));
        else
            m_Value = m_Value - Num(9086) - Num(9089);
        return 1;
    }
};
// Further reductions: the two pairs of the return form in use, each the
// reduction less its reconstruction-tax part.
RV_ITEM(CRvNOKA_020_00130, CRvNokaFormSum, 14638, (5, 8594, 8595, 8596, 8597, 9187, 9188, 9189, 9190),
        ".+-+-....", ".....+-+-");
// Tax after reductions (the base stores 0 for a negative result).
RV_ITEM(CRvNOKA_020_00140, CRvChain<CCmxIDCalcPlusNumber>, 14639, (14637, 14638), "+-");

// Income tax and special reconstruction income tax less the tax withheld
// (14641 + 14642), as page 1's tax due: rounded down to hundreds when 0 or
// more, exact when below 0 (a refund).
class CRvNOKA_020_00190 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14643;
    static constexpr int kReads[] = {14641, 14642, -1};
    explicit CRvNOKA_020_00190(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD due = Num(14641) + Num(14642);
        m_Value = !due.IsNull() && due >= CCmxIsValueBCD(0) ? CmxRoundBCD(due, 2, CMX_ROUND_DOWN) : due;
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_IncomeTax.items.inc"
