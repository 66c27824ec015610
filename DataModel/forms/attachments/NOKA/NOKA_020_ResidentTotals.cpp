// The resident tax of the tax calculation sheet (NOKA_020), last section:
// the total column (each line of the municipal column plus its prefectural
// twin, not rounded), the fixed levy of 1,000 yen collected with the
// per-capita levy, the resident tax with it, and the two dates of the sheet.
//
// The resident tax is that of 2025, which falls on those domiciled in a
// municipality on 1 January 2025 (Local Tax Act art. 24(1), 39, 294(1), 318):
// on the return of a taxpayer who died on or before that day (the deceased
// person's return, sheet kind 410, with the date of death 11811) the total
// column, the fixed levy and the resident tax with it are empty, and so are
// the management table's resident-tax instalments that follow them. The
// municipal and prefectural columns keep their figures as workings.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/tax/RvDeceasedReturn.h"

// What the test of a taxpayer who died before the assessment day reads
// (RvxDiedOnOrBefore): the form selection and the date of death.
#define RV_READS_DEATH 375, 371, 11811

namespace {

// No 2025 resident tax: the taxpayer died on or before its assessment day.
bool NoResidentTax() { return RvxDiedOnOrBefore(kRvResidentTaxAssessmentDay2025); }

// A line of the total column: the first two reads added (the municipal item
// and its prefectural twin, or the resident tax and the fixed levy), not
// rounded, with the null rule of the chain; the death test's reads follow
// them. Empty with no 2025 resident tax.
class CRvNokaTotalLine : public CRvChain<CIDCalcNumber> {
public:
    CRvNokaTotalLine(const CRvIdMap& map, int id, const int* reads) : CRvChain(map, id, reads, "++...") {}

protected:
    int Calc() override
    {
        if (NoResidentTax()) {
            m_Value = CCmxIsValueBCD();
            return 1;
        }
        return CRvChain::Calc();
    }
};

// --- the total column --------------------------------------------------------------------------------

// The per-capita levies owed, municipal and prefectural: none while the
// taxpayer owes no per-capita levy (7742); empty with no 2025 resident tax.
class CRvNOKA_020_01110 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14770;
    static constexpr int kReads[] = {14726, 14748, 7742, RV_READS_DEATH, -1};
    explicit CRvNOKA_020_01110(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (NoResidentTax())
            return 1;
        m_Value = RvNokaPerCapitaOwed(Num(14726), Id(7742)) + RvNokaPerCapitaOwed(Num(14748), Id(7742));
        return 1;
    }
};
RV_ITEM(CRvNOKA_020_01120, CRvNokaTotalLine, 14771, (14727, 14749, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01130, CRvNokaTotalLine, 14772, (14728, 14750, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01140, CRvNokaTotalLine, 14773, (14729, 14751, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01150, CRvNokaTotalLine, 14774, (14730, 14752, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01450, CRvNokaTotalLine, 14775, (14731, 14753, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01160, CRvNokaTotalLine, 14776, (14732, 14754, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01170, CRvNokaTotalLine, 14777, (14733, 14755, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01180, CRvNokaTotalLine, 14778, (14734, 14756, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01190, CRvNokaTotalLine, 14779, (14735, 14757, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01200, CRvNokaTotalLine, 14780, (14736, 14758, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01330, CRvNokaTotalLine, 14781, (14737, 14759, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01220, CRvNokaTotalLine, 14782, (14738, 14760, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01370, CRvNokaTotalLine, 14783, (14739, 14761, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01400, CRvNokaTotalLine, 14784, (14740, 14762, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01210, CRvNokaTotalLine, 14785, (14741, 14763, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01230, CRvNokaTotalLine, 14786, (14742, 14764, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01240, CRvNokaTotalLine, 14787, (14743, 14765, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01250, CRvNokaTotalLine, 14788, (14744, 14766, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01263, CRvNokaTotalLine, 14789, (14745, 14767, RV_READS_DEATH));
RV_ITEM(CRvNOKA_020_01266, CRvNokaTotalLine, 14790, (14746, 14768, RV_READS_DEATH));
// The resident tax of both columns; a negative column enters as it is. Empty
// with no 2025 resident tax while it calculates (a figure the user typed
// stays).
class CRvNOKA_020_01270 : public CRvChain<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14791;
    static constexpr int kReads[] = {14747, 14769, RV_READS_DEATH, -1};
    explicit CRvNOKA_020_01270(const CRvIdMap& map = kRvSameIds) : CRvChain(map, kId, kReads, "++...") {}

protected:
    int Calc() override
    {
        if (NoResidentTax()) {
            m_Value = CCmxIsValueBCD();
            return 1;
        }
        return CRvChain::Calc();
    }
};

// --- the fixed levy, dates -------------------------------------------------------------------------

// The fixed levy, the forest environment levy collected with the per-capita
// levy: 0 when the taxpayer owes no per-capita levy (7742: exempt by status
// or below the per-capita threshold; the levy falls only on those who owe
// the municipal per-capita levy), else 1,000; the user may type another
// amount. Empty with no 2025 resident tax (the levy falls with it, on those
// domiciled on 1 January 2025).
class CRvNOKA_020_01560 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14792;
    static constexpr int kReads[] = {7742, RV_READS_DEATH, -1};
    explicit CRvNOKA_020_01560(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (NoResidentTax())
            return 1;
        m_Value = CCmxIsValueBCD(IsTrue(7742) ? "0" : "1000");
        return 1;
    }
};

// The resident tax with the fixed levy; empty with no 2025 resident tax,
// whatever was typed over 14791 or 14792.
RV_ITEM(CRvNOKA_020_01570, CRvNokaTotalLine, 14793, (14791, 14792, RV_READS_DEATH));

// The date of the basic information (item 10) one year on, kept to its
// year: 1 January of the next year; empty while item 10 is empty.
class CRvNOKA_020_01500 : public CRvCalc<CCmxIDCalcGroupDate> {
public:
    static constexpr int kId = 14627;
    static constexpr int kReads[] = {10, -1};
    explicit CRvNOKA_020_01500(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        DateGroupEntry(Id(14628), Id(14629), Id(14630), Id(14631));
    }

protected:
    int Calc() override
    {
        CCmxIsValueFmDate date = Date(10);
        date.AddYear(1);
        date.Truncate(2);
        m_Value = date;
        return 1;
    }
};

// The sheet's fixed date: 1 January of the year after this edition's tax
// year.
class CRvNOKA_020_01540 : public CRvCalc<CCmxIDCalcGroupDate> {
public:
    static constexpr int kId = 14794;
    static constexpr int kReads[] = {-1};
    explicit CRvNOKA_020_01540(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        DateGroupEntry(Id(14795), Id(14796), Id(14797), Id(14798));
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate(kRvEditionTaxYear + 1, 1, 1);
        return 1;
    }
};

}  // namespace

// The era parts of the two dates.
RV_MAKE(14628, CCmxIDInputGengo, 0)
RV_MAKE(14795, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/NOKA/NOKA_020_ResidentTotals.items.inc"
