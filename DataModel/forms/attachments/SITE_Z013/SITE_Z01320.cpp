// The second sheet of the residents' foreign tax credit statement, its
// central computation: the year's income tax and reconstruction special
// income tax (after the distribution-time adjustment credit), the credit
// limits of the four taxes (income tax, reconstruction special income tax,
// prefectural and municipal inhabitants' tax), the year's limit margins or
// excess foreign tax, and the foreign tax credit of the year.
#include "DataModel/forms/attachments/SITE_Z013/SITE_Z013_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "idlib/BrelIDHelper.h"

namespace {

// --- the year's figures ------------------------------------------------------------------------------

// A tax of the year. Reads (distribution-time credit, tax that statement
// leaves, the return's tax): the tax that statement leaves while its credit
// is at least 1 yen (a null credit is below), else the return's tax. Both
// are taken after the 2024 fixed-amount reduction, which the foreign tax
// credit comes after (Special Taxation Measures Act art. 41-3-3 and its
// order): the income tax is page 1's 9092, so that the limits below are
// shares of the tax the credit comes off.
class CRvZ013TaxOfYear : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ013TaxOfYear(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0)) >= CCmxIsValueBCD("1") ? GetBCDValue(ReadAt(1))
                                                                : CIDObject::zGetBCDValue(ReadAt(2), 0);
        return 1;
    }
};

RV_ITEM(CRvSITE_Z01320_00010, CRvZ013TaxOfYear, 11538, (11731, 11736, 9092));
RV_ITEM(CRvSITE_Z01320_00050, CRvZ013TaxOfYear, 11539, (11737, 11738, 9093));
RV_ITEM(CRvSITE_Z01320_00020, CRvCopy<CIDInputCalcNumber>, 11540, (7625));

// The adjusted foreign income: an input (initial mode 1). Only with the
// foreign-tax add-on 3 does it calculate: the foreign-source income total of
// that add-on's sheet (27066), but no more than the total income 11540 (and
// then never below 0). With any other add-on the calculation keeps the value.
class CRvSITE_Z01320_00030 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 11541;
    static constexpr int kReads[] = {27066, 11540, 11705, -1};
    explicit CRvSITE_Z01320_00030(const CRvIdMap& map = kRvSameIds)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        if (RvxGetCustomMode() != RvxCustomModeForeignTax03)
            return 1;
        const CCmxIsValueBCD sourceIncome = Num(27066);
        const CCmxIsValueBCD total = Num(11540);
        m_Value = sourceIncome > total ? total.MinusToZero() : sourceIncome;
        return 1;
    }
};

// A national credit limit. Reads include the total income 11540 and the
// adjusted foreign income 11541; null unless the total income is set and not
// 0, else tax x 11541 / 11540, the product formed first, cut to whole yen.
// The foreign income counts between 0 and the total income, so that the
// limit is never below 0 nor above the tax: a foreign loss gives no credit.
class CRvZ013NationalLimit : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ013NationalLimit(const CRvIdMap& map, int id, const int* reads, int tax) : CRvCalc(map), m_Tax(tax)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = Num(11540);
        if (total.IsNull() || total == CCmxIsValueBCD(0))
            return 1;
        CCmxIsValueBCD foreign = Num(11541);
        if (!foreign.IsNull() && foreign > total)
            foreign = total;
        foreign = foreign.MinusToZero();
        m_Value = CmxRoundBCD(Num(m_Tax) * foreign / total, 0, CMX_ROUND_DOWN);
        return 1;
    }

private:
    int m_Tax;
};

RV_ITEM(CRvSITE_Z01320_00040, CRvZ013NationalLimit, 11542, (11538, 11540, 11541), 11538);
RV_ITEM(CRvSITE_Z01320_00080, CRvZ013NationalLimit, 11543, (11540, 11541, 11539), 11539);
RV_ITEM(CRvSITE_Z01320_00090, CRvCopy<CIDCalcNumber>, 11544, (11542));
RV_ITEM(CRvSITE_Z01320_00100, CRvCopy<CIDCalcNumber>, 11545, (11543));

// --- local limits ------------------------------------------------------------------------------------
// Reads (income-tax limit 11544, local-limit switch 11546, designated-city
// flag 36). A flag counts as set only while it holds 1.

// A local limit: null while 11544 is null; 0 while the switch is set; else
// 11544 times the rate of a designated city or the ordinary rate, cut to
// whole yen.
class CRvZ013LocalLimit : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ013LocalLimit(const CRvIdMap& map, int id, const int* reads, const char* cityRate, const char* ordinaryRate)
        : CRvCalc(map), m_CityRate(cityRate), m_OrdinaryRate(ordinaryRate)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD limit = Num(11544);
        if (limit.IsNull())
            return 1;
        if (IsTrue(11546)) {
            m_Value = CCmxIsValueBCD("0");
            return 1;
        }
        const CCmxIsValueBCD rate(IsTrue(36) ? m_CityRate : m_OrdinaryRate);
        m_Value = CmxRoundBCD(limit * rate, 0, CMX_ROUND_DOWN);
        return 1;
    }

private:
    const char* m_CityRate;
    const char* m_OrdinaryRate;
};

// A rate mark: TRUE while 11544 is set, the switch is not set and the
// designated-city flag is (or, for an ordinary-rate mark, is not) set; else
// null, never FALSE.
class CRvZ013RateMark : public CRvCalc<CIDCalcBOOL> {
public:
    CRvZ013RateMark(const CRvIdMap& map, int id, const int* reads, bool city) : CRvCalc(map), m_City(city)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL();
        if (!Num(11544).IsNull() && !IsTrue(11546) && (IsTrue(36) != 0) == m_City)
            m_Value = CCmxIsValueBOOL(1);
        return 1;
    }

private:
    bool m_City;
};

// The local rates: prefectural 0.06 in a designated city, else 0.12;
// municipal 0.24 in a designated city, else 0.18.
RV_ITEM(CRvSITE_Z01320_00950, CRvZ013RateMark, 11547, (11544, 11546, 36), true);
RV_ITEM(CRvSITE_Z01320_00960, CRvZ013RateMark, 11548, (11544, 11546, 36), false);
RV_ITEM(CRvSITE_Z01320_00120, CRvZ013LocalLimit, 11549, (11544, 11546, 36), "0.06", "0.12");
RV_ITEM(CRvSITE_Z01320_00970, CRvZ013RateMark, 11550, (11544, 11546, 36), true);
RV_ITEM(CRvSITE_Z01320_00980, CRvZ013RateMark, 11551, (11544, 11546, 36), false);
RV_ITEM(CRvSITE_Z01320_00140, CRvZ013LocalLimit, 11552, (11544, 11546, 36), "0.24", "0.18");
// The total limit, null while the income-tax limit is.
RV_ITEM(CRvSITE_Z01320_00150, CRvChainUnless<CIDCalcNumber>, 11553, (11544, 11545, 11549, 11552), 0, "++++");

// --- the year's foreign tax against the total limit --------------------------------------------------

RV_ITEM(CRvSITE_Z01320_00160, CRvCopy<CIDCalcNumber>, 11554, (11424));

// Which figure of the comparison an item holds.
enum class Z013Margin { National, Prefectural, Municipal, Total, Excess };

// With d = 11554 - 11553 (null only when both are null): while d is below 0
// the margins, the foreign tax filling the income-tax limit first, then the
// reconstruction-tax limit, the prefectural and last the municipal limit;
// while d is above 0 the excess d; nothing when d is 0 or null.
class CRvZ013YearMargin : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ013YearMargin(const CRvIdMap& map, int id, const int* reads, Z013Margin figure)
        : CRvCalc(map), m_Figure(figure)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD tax = Num(11554);
        const CCmxIsValueBCD d = tax - Num(11553);
        if (d.IsNull())
            return 1;
        const CCmxIsValueBCD zero(0);
        if (m_Figure == Z013Margin::Excess) {
            if (d > zero)
                m_Value = d;
            return 1;
        }
        if (!(d < zero))
            return 1;
        switch (m_Figure) {
        case Z013Margin::National:
            m_Value = RvxNotNullMinusValueToZero(Num(11544) - tax);
            break;
        case Z013Margin::Prefectural:
            m_Value = RvxNotNullMinusValueToZero(
                RvZ013Smaller(Num(11549), Num(11544) + Num(11545) + Num(11549) - tax));
            break;
        case Z013Margin::Municipal:
            m_Value = RvxNotNullMinusValueToZero(RvZ013Smaller(Num(11552), Num(11553) - tax));
            break;
        case Z013Margin::Total:
            m_Value = Num(11555) + Num(11556) + Num(11557);
            break;
        case Z013Margin::Excess:
            break;
        }
        return 1;
    }

private:
    Z013Margin m_Figure;
};

RV_ITEM(CRvSITE_Z01320_00170, CRvZ013YearMargin, 11555, (11554, 11553, 11544), Z013Margin::National);
RV_ITEM(CRvSITE_Z01320_00180, CRvZ013YearMargin, 11556, (11554, 11553, 11544, 11545, 11549), Z013Margin::Prefectural);
RV_ITEM(CRvSITE_Z01320_00190, CRvZ013YearMargin, 11557, (11554, 11553, 11552), Z013Margin::Municipal);
RV_ITEM(CRvSITE_Z01320_00200, CRvZ013YearMargin, 11558, (11554, 11553, 11555, 11556, 11557), Z013Margin::Total);
RV_ITEM(CRvSITE_Z01320_00210, CRvZ013YearMargin, 11559, (11554, 11553), Z013Margin::Excess);

// --- the credit of the year ----------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z01320_00870, CRvCopy<CIDCalcNumber>, 11654, (11542));
RV_ITEM(CRvSITE_Z01320_00880, CRvCopy<CIDCalcNumber>, 11655, (11543));
RV_ITEM(CRvSITE_Z01320_01190, CRvCopy<CIDCalcNumber>, 11656, (11736));
RV_ITEM(CRvSITE_Z01320_01200, CRvCopy<CIDCalcNumber>, 11657, (11738));

// A limit applied. Reads (limit, tax the distribution-time statement
// leaves): the limit while that tax is null, else the smaller of the two.
class CRvZ013Applied : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ013Applied(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD limit = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD left = GetBCDValue(ReadAt(1));
        m_Value = left.IsNull() ? limit : RvZ013Smaller(limit, left);
        return 1;
    }
};

RV_ITEM(CRvSITE_Z01320_01210, CRvZ013Applied, 11658, (11654, 11656));
RV_ITEM(CRvSITE_Z01320_01220, CRvZ013Applied, 11659, (11655, 11657));
RV_ITEM(CRvSITE_Z01320_00890, CRvCopy<CIDCalcNumber>, 11660, (11424));

// The credit against income tax: the smaller of the applied limit and the
// year's foreign tax.
class CRvSITE_Z01320_00900 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 11661;
    static constexpr int kReads[] = {11658, 11660, -1};
    explicit CRvSITE_Z01320_00900(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvZ013Smaller(Num(11658), Num(11660));
        return 1;
    }
};

// The credit against reconstruction special income tax: while the applied
// income-tax limit is below the year's foreign tax, the smaller of the rest
// and the applied reconstruction-tax limit; else null.
class CRvSITE_Z01320_00910 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 11662;
    static constexpr int kReads[] = {11658, 11660, 11659, -1};
    explicit CRvSITE_Z01320_00910(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD limit = Num(11658);
        const CCmxIsValueBCD tax = Num(11660);
        if (limit < tax)
            m_Value = RvZ013Smaller(tax - limit, Num(11659));
        return 1;
    }
};

RV_ITEM(CRvSITE_Z01320_00920, CRvCopy<CIDCalcNumber>, 11663, (11616));
RV_ITEM(CRvSITE_Z01320_00930, CRvCopy<CIDCalcNumber>, 11664, (11631));
RV_ITEM(CRvSITE_Z01320_00940, CRvChain<CIDCalcNumber>, 11665, (11661, 11662, 11663, 11664), "++++");
RV_ITEM(CRvSITE_Z01320_01230, CRvCopy<CIDCalcNumber>, 11666, (11739));
RV_ITEM(CRvSITE_Z01320_01240, CRvChain<CIDCalcNumber>, 11667, (11665, 11666), "++");

// --- the mode of the adjusted foreign income -------------------------------------------------------------

// With the foreign-tax add-on 3 the adjusted foreign income 11541 calculates:
// an item in mode 1 goes to mode 3, keeping its value. With any other add-on
// it is an input: an item not in mode 1 goes back to mode 1, emptied. Reads
// nothing, so that it runs in every full recalculation (after a load).
class CRvSITE_Z01320_TQ_CI_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 11705;
    explicit CRvSITE_Z01320_TQ_CI_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }

protected:
    int Calc() override
    {
        const int target = Id(11541);
        const int row = RowOf(11541);
        if (!CIDObject::zGetIDObject(target, row))
            return 1;
        const IDC_IC_MODE mode = CBrelIDHelper::GetICMode(target, row);
        if (RvxGetCustomMode() == RvxCustomModeForeignTax03) {
            if (mode == IDC_IC_INPUT_FIXED)
                RvxChangeCI(target, row, IDC_IC_CALC);
        } else if (mode != IDC_IC_INPUT_FIXED) {
            RvxChangeCI(target, row, IDC_IC_INPUT_FIXED, 1);
        }
        return 1;
    }
};

}  // namespace

// The local-limit switch, initially off.
RV_MAKE(11546, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/attachments/SITE_Z013/SITE_Z01320.items.inc"
