// The housing-loan credit of the resident tax on the tax calculation sheet
// (NOKA_020), dialog D3930: whether the credit for the part of the income
// tax's housing-loan credit that the income tax could not absorb applies at
// all, and whether the higher limit applies. Two proposals are worked out
// from page 1 of return form B, the housing-loan statement and the rows of
// the salary withholding slips; the two dialog items copy them until the
// user types 0 or 1 over them.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// The dialog items: copies of the proposals while they calculate.
RV_ITEM(CRvNOKA_020_D3930_Tekiyou, CRvCopy<CIDInputCalcNumber>, 14801, (14803));
RV_ITEM(CRvNOKA_020_D3930_Gaito, CRvCopy<CIDInputCalcNumber>, 14802, (14804));

// A period of housing-loan dates, both ends included, in era dates.
struct RvNokaPeriod {
    CmxGENGO fromEra;
    int fromYear, fromMonth, fromDay;
    CmxGENGO toEra;
    int toYear, toMonth, toDay;
};

// From 1 January 2015 to the end of 2021, of 2022 and of 2025.
constexpr RvNokaPeriod kUntil2021{CMX_GENGO_HEISEI, 27, 1, 1, CMX_GENGO_REIWA, 3, 12, 31};
constexpr RvNokaPeriod kUntil2022{CMX_GENGO_HEISEI, 27, 1, 1, CMX_GENGO_REIWA, 4, 12, 31};
constexpr RvNokaPeriod kUntil2025{CMX_GENGO_HEISEI, 27, 1, 1, CMX_GENGO_REIWA, 7, 12, 31};

// 1 when the date of the item at the row lies in the period (a null date
// does not).
bool InPeriod(int id, int row, const RvNokaPeriod& p)
{
    return RvxRangeDateCheck(id, row, p.fromEra, p.fromYear, p.fromMonth, p.fromDay, p.toEra, p.toYear, p.toMonth,
                             p.toDay) == 1;
}

// The codes that count, -1-ended.
bool CodeIn(int code, const int* codes)
{
    for (; *codes != -1; ++codes)
        if (*codes == code)
            return true;
    return false;
}

// The statement's categories (11038) for which the credit applies, and the
// slips' category codes.
constexpr int kStatementApplies[] = {1, 2, 3, 4, 5, 6, 10, 11, 13, -1};
constexpr int kSlipApplies[] = {1, 2, 4, 5, 6, 12, 13, 14, 15, 16, 17, 18, 19, 20, -1};
// The higher limit: the statement's consumption-tax-rate codes and
// categories, the slips' codes for the period to 2022 and for that to 2021.
constexpr int kHigherRates[] = {2, 3, 4, -1};
constexpr int kHigherStatement[] = {2, 6, 11, -1};
constexpr int kHigherSlips2022[] = {5, 6, 12, 13, 14, 15, 16, 17, -1};
constexpr int kHigherSlips2021[] = {4, -1};

// The slip items of one housing loan: its date and its category code.
struct RvNokaSlipLoan {
    int date;
    int code;
};
constexpr RvNokaSlipLoan kSlipLoans[] = {{17599, 17604}, {17607, 17612}};

// The part of the income tax's housing-loan credit that the income tax did
// not absorb: 9073 less what page 1 leaves of the tax (9066 less 9067, less
// 9070); a negative part is 0. True when there is some.
bool Unabsorbed(const CCmxIsValueBCD& credit, const CCmxIsValueBCD& tax, const CCmxIsValueBCD& before,
                const CCmxIsValueBCD& further)
{
    CCmxIsValueBCD r = credit - ((tax - before) - further);
    if (!r.IsNull() && r < CCmxIsValueBCD(0))
        r = CCmxIsValueBCD(0);
    return !r.IsNull() && r != CCmxIsValueBCD(0);
}

// Whether the credit applies: 1 when some of the credit is left unabsorbed
// and the statement's loan dates and category, or a slip row's loan date and
// code, say so; else 0.
class CRvNOKA_020_D3930_Tekiyou_Calc : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14803;
    static constexpr int kReads[] = {375, 371, 9073, 9066, 9067, 9070, 11038, 10867, 10900, 17622, 17604, 17599, 17612, 17607, -1};
    explicit CRvNOKA_020_D3930_Tekiyou_Calc(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(0);
        if (!Unabsorbed(Num(9073), Num(9066), Num(9067), Num(9070)))
            return 1;
        const int category = NumAt(11038, 0).GetInt();
        if (RvAxChkSinkokusyoKubun(200) &&
            (InPeriod(Id(10867), 0, kUntil2025) || InPeriod(Id(10900), 0, kUntil2025)) &&
            CodeIn(category, kStatementApplies)) {
            m_Value = CCmxIsValueBCD(1);
            return 1;
        }
        if (!RvAxChkSinkokusyoKubun(3011))
            return 1;
        // Every row is visited; a later row never takes a 1 back.
        const int rows = CIDObject::zGetArraySize(Id(17622));
        for (int row = 0; row < rows; ++row)
            for (const RvNokaSlipLoan& loan : kSlipLoans)
                if (InPeriod(Id(loan.date), row, kUntil2025) && CodeIn(NumAt(loan.code, row).GetInt(), kSlipApplies))
                    m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

// Whether the higher limit applies: only while the credit applies by
// 14803; from the statement by the consumption-tax rate and the loan dates
// to 2021, or by its category; else from a slip row's loan date and code.
class CRvNOKA_020_D3930_Gaito_Calc : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14804;
    static constexpr int kReads[] = {375, 371, 9073, 9066, 9067, 9070, 14803, 11038, 10941, 10867, 10900, 17622, 17604, 17599, 17612, 17607, -1};
    explicit CRvNOKA_020_D3930_Gaito_Calc(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(0);
        if (!Unabsorbed(Num(9073), Num(9066), Num(9067), Num(9070)) || Num(14803).GetInt() == 0)
            return 1;
        const int category = NumAt(11038, 0).GetInt();
        const int rate = RvxGetShohizeiRitsuSentaku(Id(10941), 0);
        if (RvAxChkSinkokusyoKubun(200)) {
            const bool until2021 = InPeriod(Id(10867), 0, kUntil2021) || InPeriod(Id(10900), 0, kUntil2021);
            if (CodeIn(rate, kHigherRates) && until2021) {
                m_Value = CCmxIsValueBCD(1);
                return 1;
            }
            if (category == 10) {
                if (until2021) {
                    m_Value = CCmxIsValueBCD(1);
                    return 1;
                }
            } else if (CodeIn(category, kHigherStatement)) {
                m_Value = CCmxIsValueBCD(1);
                return 1;
            }
        }
        if (!RvAxChkSinkokusyoKubun(3011))
            return 1;
        const int rows = CIDObject::zGetArraySize(Id(17622));
        for (int row = 0; row < rows; ++row)
            for (const RvNokaSlipLoan& loan : kSlipLoans) {
                const int code = NumAt(loan.code, row).GetInt();
                if ((InPeriod(Id(loan.date), row, kUntil2022) && CodeIn(code, kHigherSlips2022)) ||
                    (InPeriod(Id(loan.date), row, kUntil2021) && CodeIn(code, kHigherSlips2021)))
                    m_Value = CCmxIsValueBCD(1);
            }
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_HousingLoan.items.inc"
