// The tax amount management table (NOKA_010), single items: its two dates,
// the income-tax prepayments, the collection texts, the resident tax by
// salary month and in four instalments, and the business tax in two
// instalments, all from the tax calculation sheet and the return.
#include "DataModel/forms/attachments/NOKA/NOKA_020_IncomeTaxParts.h"
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/tax/RvDeceasedReturn.h"

namespace {

// The amount of a table item: a null amount compares below every value, so
// an empty amount counts as "at most 0".
bool AtMostZero(const CCmxIsValueBCD& v) { return v <= CCmxIsValueBCD(0); }

// The resident-tax collection choice (3308): 1 collected from salary.
int ResidentChoice() { return RvxGetJuuminzeiSentaku(3308, 0); }
// The choice for the resident tax on salary income (3309): 1 paid by the
// taxpayer, 0, 2 or none collected from salary.
int SalaryChoice() { return RvxGetJuuminzeiKyuuyoSentaku(3309, 0); }

// A hand-written amount whose base rounds down to the power of ten digits.
class CRvNokaRoundDown : public CRvCalc<CCmxIDCalcRoundNumber> {
protected:
    CRvNokaRoundDown(const CRvIdMap& map, int id, const int* reads, int digits) : CRvCalc(map)
    {
        Register(id, reads);
        Init(digits, 0);
    }
};

// --- dates -----------------------------------------------------------------------------------------

// The return date (item 10) one year on, kept to its year; empty without it.
class CRvNOKA_010_00360 : public CRvCalc<CCmxIDCalcGroupDate> {
public:
    static constexpr int kId = 14582;
    static constexpr int kReads[] = {10, -1};
    explicit CRvNOKA_010_00360(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        DateGroupEntry(Id(14583), Id(14584), Id(14585), Id(14586));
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

// 1 January of the year after this edition's tax year, as on the tax
// calculation sheet.
class CRvNOKA_010_00400 : public CRvCalc<CCmxIDCalcGroupDate> {
public:
    static constexpr int kId = 14609;
    static constexpr int kReads[] = {-1};
    explicit CRvNOKA_010_00400(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        DateGroupEntry(Id(14610), Id(14611), Id(14612), Id(14613));
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate(kRvEditionTaxYear + 1, 1, 1);
        return 1;
    }
};

// --- income-tax prepayments ------------------------------------------------------------------------

// The special reconstruction income tax, 2.1 % of the income tax, which
// the prepayments carry with the income tax (Reconstruction Finance Act art.
// 13, 16).
constexpr const char* kReconstructionRate2024 = "0.021";

// The base of the next year's prepayments (Income Tax Act art. 104(1), the
// Reconstruction Finance Act art. 16): the tax on the taxable total income
// with its 2.1 %, less the tax withheld on the incomes it taxes.
// - The tax is the sheet's tax 14635 less the part the sheet works on the
//   separately taxed listed dividends (RvNokaIncomeTax over 14632, 8349 and
//   14633), not below 0. The taxable total income holds none of the
//   separately taxed incomes (the dividends are the only one the sheet's
//   tax takes), nor the incomes that 14632 already leaves out (the
//   miscellaneous income, public pensions among it, the comprehensive
//   transfers and the occasional income). Then the credits 14636 and the
//   foreign credits 14638 come off, each step not below 0.
// - The tax withheld is the sheet's 14640 less that on the dividends (8342),
//   not below 0: 14640 already leaves out that of the miscellaneous and
//   occasional incomes, and of the retirement and share incomes (page 1's
//   9119).
// Unlike the sheet's 14643, which agrees with page 1, it takes neither the
// disaster reduction nor the 2024 fixed-amount reduction off: the one-year
// reduction of 2024 is kept out of the 2025 prepayment base by its own
// amendment, and the disaster reduction reduces only the year's tax. Not cut
// to hundreds: each prepayment is. Null while the sheet's tax and the
// credits are.
class CRvNOKA_010_00040 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14587;
    static constexpr int kReads[] = {14635, 14636, 14638, 14640, 14632, 8349, 14633, 8342, -1};
    explicit CRvNOKA_010_00040(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD afterCredits = TaxOnTotalIncome() - Num(14636);
        if (afterCredits.IsNull())
            return 1;
        const CCmxIsValueBCD tax = (afterCredits.MinusToZero() - Num(14638)).MinusToZero();
        const CCmxIsValueBCD reconstruction =
            CmxRoundBCD(tax * CCmxIsValueBCD(kReconstructionRate2024), 0, CMX_ROUND_DOWN);
        m_Value = tax + reconstruction - Withheld();
        return 1;
    }

private:
    // The sheet's tax less its tax on the separately taxed dividends, not
    // below 0 (with the loss return the sheet's tax is 0 and stays so); null
    // while the sheet's tax is.
    CCmxIsValueBCD TaxOnTotalIncome()
    {
        const CCmxIsValueBCD sheetTax = Num(14635);
        if (sheetTax.IsNull())
            return sheetTax;
        const CCmxIsValueBCD dividends = RvNokaIncomeTax(Num(14632), Num(8349), Num(14633)).dividends;
        return (sheetTax - dividends).MinusToZero();
    }

    // The sheet's tax withheld less that on the dividends, not below 0; null
    // while both are.
    CCmxIsValueBCD Withheld()
    {
        const CCmxIsValueBCD withheld = Num(14640) - Num(8342);
        return withheld.IsNull() ? withheld : withheld.MinusToZero();
    }
};

// A prepayment from the base B (14587): empty below 150,000; on form B of a
// farmer (item 21) the first is empty and the second half of B; else a third
// of B each, rounded down to hundreds by the base. Empty as well on the
// return of a taxpayer who died before the prepayments arose
// (RvxDiedOnOrBefore: on or before 30 June 2025, for the farmer 31 October
// 2025): one who is no longer alive when the liability arises owes none
// (Income Tax Act art. 104(1)), a death in 2024 included. The base stays.
class CRvNokaPrepayment : public CRvNokaRoundDown {
public:
    static constexpr int kReads[] = {5, 21, 14587, 375, 371, 11811, -1};

protected:
    CRvNokaPrepayment(const CRvIdMap& map, int id, bool second)
        : CRvNokaRoundDown(map, id, kReads, 2), m_Second(second)
    {
    }

    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD base = Num(14587);
        if (base < CCmxIsValueBCD(150000))
            return 1;
        const bool farmer = RvNokaFormCode(Id(5), 0) == 1 && IsTrue(21);
        if (RvxDiedOnOrBefore(farmer ? kRvFarmerPrepaymentLiabilityDay2025 : kRvPrepaymentLiabilityDay2025))
            return 1;
        if (farmer) {
            if (m_Second)
                m_Value = base / CCmxIsValueBCD(2);
            return 1;
        }
        m_Value = base / CCmxIsValueBCD(3);
        return 1;
    }

private:
    bool m_Second;
};

class CRvNOKA_010_00050 : public CRvNokaPrepayment {
public:
    static constexpr int kId = 14588;
    explicit CRvNOKA_010_00050(const CRvIdMap& map = kRvSameIds) : CRvNokaPrepayment(map, kId, false) {}
};

class CRvNOKA_010_00060 : public CRvNokaPrepayment {
public:
    static constexpr int kId = 14589;
    explicit CRvNOKA_010_00060(const CRvIdMap& map = kRvSameIds) : CRvNokaPrepayment(map, kId, true) {}
};

// --- collection texts ------------------------------------------------------------------------------

class CRvNOKA_010_00070 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14590;
    static constexpr int kReads[] = {3308, -1};
    explicit CRvNOKA_010_00070(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (ResidentChoice() == 1)
            m_Value = RvDxGetNamedText("D3370_00020_Short", "特別");
        else
            m_Value = RvDxGetNamedText("D3370_00010_Short", "普通");
        return 1;
    }
};

class CRvNOKA_010_00080 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14591;
    static constexpr int kReads[] = {3309, -1};
    explicit CRvNOKA_010_00080(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        switch (SalaryChoice()) {
        case 0: m_Value = RvDxGetNamedText("D3370_00040_Short", "特別"); break;
        case 1: m_Value = RvDxGetNamedText("D3370_00050_Short", "普通"); break;
        default: m_Value = RvDxGetNamedText("D3370_00060_Short", "一部特別"); break;
        }
        return 1;
    }
};

// --- resident tax ----------------------------------------------------------------------------------
// T is the annual resident tax (14793), S the part of it on salary income
// (14780), P the per-capita levies with the fixed levy (14770 + 14792).

// Eleven later salary months (14597 x 11), empty while 14597 is empty.
template <class Item>
CCmxIsValueBCD ElevenMonths(Item& item)
{
    const CCmxIsValueBCD month = item.Num(14597);
    return month.IsNull() ? CCmxIsValueBCD() : month * CCmxIsValueBCD(11);
}

// Each later salary month: T / 12 under salary collection; else S / 12 while
// the salary income's tax is not paid by the taxpayer (a negative result
// cleared); empty when T is at most 0. Rounded down to hundreds.
class CRvNOKA_010_00140 : public CRvNokaRoundDown {
public:
    static constexpr int kId = 14597;
    static constexpr int kReads[] = {14793, 3308, 3309, 14780, -1};
    explicit CRvNOKA_010_00140(const CRvIdMap& map = kRvSameIds) : CRvNokaRoundDown(map, kId, kReads, 2) {}

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD t = Num(14793);
        if (AtMostZero(t))
            return 1;
        if (ResidentChoice() == 1) {
            m_Value = t / CCmxIsValueBCD(12);
            return 1;
        }
        if (SalaryChoice() == 1)
            return 1;
        const CCmxIsValueBCD s = Num(14780);
        if (s.IsNull())
            return 1;
        m_Value = s / CCmxIsValueBCD(12);
        if (m_Value < CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD();
        return 1;
    }
};

// The first salary month takes what the eleven later months leave of T
// (salary collection) or of S (cleared when negative).
class CRvNOKA_010_00130 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14596;
    static constexpr int kReads[] = {14793, 14597, 3308, 3309, 14780, -1};
    explicit CRvNOKA_010_00130(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }
    using CRvCalc::Num;

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD t = Num(14793);
        if (AtMostZero(t))
            return 1;
        const CCmxIsValueBCD m = ElevenMonths(*this);
        if (ResidentChoice() == 1) {
            m_Value = t - m;
        } else if (SalaryChoice() != 1) {
            m_Value = Num(14780) - m;
            if (m_Value < CCmxIsValueBCD(0))
                m_Value = CCmxIsValueBCD();
        }
        return 1;
    }
};

// R: what the taxpayer pays of T beside the salary months, cleared when
// negative.
template <class Item>
CCmxIsValueBCD OrdinaryPart(Item& item)
{
    CCmxIsValueBCD r = item.Num(14793) - (item.Num(14596) + ElevenMonths(item));
    if (r < CCmxIsValueBCD(0))
        r = CCmxIsValueBCD();
    return r;
}

template <class Item>
CCmxIsValueBCD LeviesP(Item& item)
{
    return item.Num(14770) + item.Num(14792);
}

// The second ordinary instalment: R / 4 rounded down to thousands, while R
// exceeds P; empty under salary collection or when T is at most 0.
class CRvNOKA_010_00100 : public CRvNokaRoundDown {
public:
    static constexpr int kId = 14593;
    static constexpr int kReads[] = {14793, 14596, 14597, 3308, 14770, 14792, -1};
    explicit CRvNOKA_010_00100(const CRvIdMap& map = kRvSameIds) : CRvNokaRoundDown(map, kId, kReads, 3) {}
    using CRvNokaRoundDown::Num;

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (AtMostZero(Num(14793)) || ResidentChoice() == 1)
            return 1;
        const CCmxIsValueBCD r = OrdinaryPart(*this);
        if (!r.IsNull() && r > LeviesP(*this))
            m_Value = r / CCmxIsValueBCD(4);
        return 1;
    }
};

// The third and fourth instalments equal the second.
class CRvNokaLaterInstalment : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kReads[] = {14593, 3308, 14793, -1};

protected:
    CRvNokaLaterInstalment(const CRvIdMap& map, int id) : CRvCalc(map) { Register(id, kReads); }

    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (AtMostZero(Num(14793)) || ResidentChoice() == 1)
            return 1;
        m_Value = Num(14593);
        return 1;
    }
};

class CRvNOKA_010_00110 : public CRvNokaLaterInstalment {
public:
    static constexpr int kId = 14594;
    explicit CRvNOKA_010_00110(const CRvIdMap& map = kRvSameIds) : CRvNokaLaterInstalment(map, kId) {}
};

class CRvNOKA_010_00120 : public CRvNokaLaterInstalment {
public:
    static constexpr int kId = 14595;
    explicit CRvNOKA_010_00120(const CRvIdMap& map = kRvSameIds) : CRvNokaLaterInstalment(map, kId) {}
};

// The first ordinary instalment: T itself when T is at most 0 (kept as it
// is, a zero or negative amount included); empty under salary collection;
// else the whole R while it does not exceed P, or what the other three
// instalments leave of it.
class CRvNOKA_010_00090 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14592;
    static constexpr int kReads[] = {14593, 14596, 14597, 14793, 3308, 14770, 14792, -1};
    explicit CRvNOKA_010_00090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }
    using CRvCalc::Num;

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD t = Num(14793);
        if (AtMostZero(t)) {
            m_Value = t;
            return 1;
        }
        if (ResidentChoice() == 1)
            return 1;
        const CCmxIsValueBCD r = OrdinaryPart(*this);
        if (r.IsNull())
            return 1;
        if (r <= LeviesP(*this))
            m_Value = r;
        else
            m_Value = r - Num(14593) * CCmxIsValueBCD(3);
        return 1;
    }
};

// --- business tax ----------------------------------------------------------------------------------

RV_ITEM(CRvNOKA_010_00150, CRvCopy<CIDCalcNumber>, 14598, (14662));
RV_ITEM(CRvNOKA_010_00160, CRvCopy<CIDCalcNumber>, 14599, (14665));

// C: the taxable base times the rate in per cent, rounded down to hundreds;
// empty unless both hold a value.
template <class Item>
CCmxIsValueBCD BusinessTaxC(Item& item)
{
    const CCmxIsValueBCD base = item.Num(14598);
    const CCmxIsValueBCD rate = item.Num(14599);
    if (base.IsNull() || rate.IsNull())
        return CCmxIsValueBCD();
    return CmxRoundBCD(base * rate / CCmxIsValueBCD(100), 2, CMX_ROUND_DOWN);
}

// The second instalment: 0 up to 10,000, else half of C rounded down to
// thousands; empty without the business tax 14666.
class CRvNOKA_010_00180 : public CRvNokaRoundDown {
public:
    static constexpr int kId = 14601;
    static constexpr int kReads[] = {14666, 14598, 14599, -1};
    explicit CRvNOKA_010_00180(const CRvIdMap& map = kRvSameIds) : CRvNokaRoundDown(map, kId, kReads, 3) {}
    using CRvNokaRoundDown::Num;

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(14666).IsNull())
            return 1;
        const CCmxIsValueBCD c = BusinessTaxC(*this);
        if (c <= CCmxIsValueBCD(10000))
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = c / CCmxIsValueBCD(2);
        return 1;
    }
};

// The first instalment: C up to 10,000, else what the second leaves of C.
class CRvNOKA_010_00170 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14600;
    static constexpr int kReads[] = {14666, 14598, 14599, 14601, -1};
    explicit CRvNOKA_010_00170(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }
    using CRvCalc::Num;

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(14666).IsNull())
            return 1;
        const CCmxIsValueBCD c = BusinessTaxC(*this);
        if (c <= CCmxIsValueBCD(10000))
            m_Value = c;
        else
            m_Value = c - Num(14601);
        return 1;
    }
};

}  // namespace

// The era parts of the two dates.
RV_MAKE(14583, CCmxIDInputGengo, 0)
RV_MAKE(14610, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/NOKA/NOKA_010_Instalments.items.inc"
