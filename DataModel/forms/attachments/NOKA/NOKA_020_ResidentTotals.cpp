// The resident tax of the tax calculation sheet (NOKA_020), last section:
// the total column (each line of the municipal column plus its prefectural
// twin, not rounded), the fixed levy of 1,000 yen collected with the
// per-capita levy, the resident tax with it, and the two dates of the sheet.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"

namespace {

// --- the total column --------------------------------------------------------------------------------

// The per-capita levies owed, municipal and prefectural: none while the
// taxpayer owes no per-capita levy (7742).
class CRvNOKA_020_01110 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14770;
    static constexpr int kReads[] = {14726, 14748, 7742, -1};
    explicit CRvNOKA_020_01110(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvNokaPerCapitaOwed(Num(14726), Id(7742)) + RvNokaPerCapitaOwed(Num(14748), Id(7742));
        return 1;
    }
};
RV_ITEM(CRvNOKA_020_01120, CRvChain<CIDCalcNumber>, 14771, (14727, 14749), "++");
RV_ITEM(CRvNOKA_020_01130, CRvChain<CIDCalcNumber>, 14772, (14728, 14750), "++");
RV_ITEM(CRvNOKA_020_01140, CRvChain<CIDCalcNumber>, 14773, (14729, 14751), "++");
RV_ITEM(CRvNOKA_020_01150, CRvChain<CIDCalcNumber>, 14774, (14730, 14752), "++");
RV_ITEM(CRvNOKA_020_01450, CRvChain<CIDCalcNumber>, 14775, (14731, 14753), "++");
RV_ITEM(CRvNOKA_020_01160, CRvChain<CIDCalcNumber>, 14776, (14732, 14754), "++");
RV_ITEM(CRvNOKA_020_01170, CRvChain<CIDCalcNumber>, 14777, (14733, 14755), "++");
RV_ITEM(CRvNOKA_020_01180, CRvChain<CIDCalcNumber>, 14778, (14734, 14756), "++");
RV_ITEM(CRvNOKA_020_01190, CRvChain<CIDCalcNumber>, 14779, (14735, 14757), "++");
RV_ITEM(CRvNOKA_020_01200, CRvChain<CIDCalcNumber>, 14780, (14736, 14758), "++");
RV_ITEM(CRvNOKA_020_01330, CRvChain<CIDCalcNumber>, 14781, (14737, 14759), "++");
RV_ITEM(CRvNOKA_020_01220, CRvChain<CIDCalcNumber>, 14782, (14738, 14760), "++");
RV_ITEM(CRvNOKA_020_01370, CRvChain<CIDCalcNumber>, 14783, (14739, 14761), "++");
RV_ITEM(CRvNOKA_020_01400, CRvChain<CIDCalcNumber>, 14784, (14740, 14762), "++");
RV_ITEM(CRvNOKA_020_01210, CRvChain<CIDCalcNumber>, 14785, (14741, 14763), "++");
RV_ITEM(CRvNOKA_020_01230, CRvChain<CIDCalcNumber>, 14786, (14742, 14764), "++");
RV_ITEM(CRvNOKA_020_01240, CRvChain<CIDCalcNumber>, 14787, (14743, 14765), "++");
RV_ITEM(CRvNOKA_020_01250, CRvChain<CIDCalcNumber>, 14788, (14744, 14766), "++");
RV_ITEM(CRvNOKA_020_01263, CRvChain<CIDCalcNumber>, 14789, (14745, 14767), "++");
RV_ITEM(CRvNOKA_020_01266, CRvChain<CIDCalcNumber>, 14790, (14746, 14768), "++");
// The resident tax of both columns; a negative column enters as it is.
RV_ITEM(CRvNOKA_020_01270, CRvChain<CIDInputCalcNumber>, 14791, (14747, 14769), "++");

// --- the fixed levy, dates -------------------------------------------------------------------------

// The fixed levy, the forest environment levy collected with the per-capita
// levy: 0 when the taxpayer owes no per-capita levy (7742: exempt by status
// or below the per-capita threshold; the levy falls only on those who owe
// the municipal per-capita levy), else 1,000; the user may type another
// amount.
class CRvNOKA_020_01560 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14792;
    static constexpr int kReads[] = {7742, -1};
    explicit CRvNOKA_020_01560(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(IsTrue(7742) ? "0" : "1000");
        return 1;
    }
};

// The resident tax with the fixed levy.
RV_ITEM(CRvNOKA_020_01570, CRvChain<CIDCalcNumber>, 14793, (14791, 14792), "++");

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
