// The resident tax's dividend credit by share and its adjustment deduction
// for the difference between the income-tax and the resident-tax personal
// deductions, by share; the designated-city flag (item 36) chooses the rates.
#include "DataModel/forms/core/SICM/RvSICM_DeductionRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/tax/RvJyuminzeiKoujo.h"

namespace {

// The dividend credit of one share (1 municipal, 0 prefectural), by the
// resident-tax helper over the tax calculation sheet and the dividends.
class CRvSICMDividendShare : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMDividendShare(const CRvIdMap& map, int id, const int* reads, int municipal)
        : CRvCalc(map), m_Municipal(municipal)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = RvxGetHaitouKoujoJyu(m_Municipal);
        return 1;
    }

private:
    int m_Municipal;
};

RV_ITEM(CRvSICM_07141, CRvSICMDividendShare, 7810, (14698, 14699, 14704, 14711, 14716, 14718, 14669, 14670, 7878, 7874, 7875, 36), 1);
RV_ITEM(CRvSICM_07142, CRvSICMDividendShare, 7811, (14698, 14699, 14704, 14711, 14716, 14718, 14669, 14670, 7878, 7874, 7875, 36), 0);

// The taxable-income base of the adjustment deduction: three taxable amounts
// of the sheet; null above a total income of 25,000,000.
class CRvSICM_07150 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7812;
    static constexpr int kReads[] = {7758, 14698, 14720, 14722, -1};
    explicit CRvSICM_07150(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(7758) <= CCmxIsValueBCD(25000000))
            m_Value = (NumAt(14698, 0) + NumAt(14720, 0)) + NumAt(14722, 0);
        return 1;
    }
};

// The total of the differences between the income-tax deductions of page 2
// and the resident-tax deductions of the sheet, each not below 0 and cut to
// whole ten-thousands, with the fixed parts of the special spouse, the
// single parent and the basic deduction.
class CRvSICM_07151 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7813;
    static constexpr int kReads[] = {5, 87, 7758, 8818, 8820, 8821, 8822, 8824, 9519, 9521, 9522, 9523, 9525, 14687, 14689, 14690, 14691, 14692, 14693, 14688, 60, -1};
    explicit CRvSICM_07151(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD one(1);
        const CCmxIsValueBCD widow = Difference({8818, 9519}, 14687);
        const CCmxIsValueBCD student = Difference({8820, 9521}, 14689);
        const CCmxIsValueBCD disability = Difference({8821, 9522}, 14690);
        const CCmxIsValueBCD spouse = Num(14691) >= one ? Difference({8822, 9523}, 14691) : CCmxIsValueBCD();
        const CCmxIsValueBCD special = Num(14692) >= one ? SpecialSpouse() : CCmxIsValueBCD();
        const CCmxIsValueBCD dependants = Difference({8824, 9525}, 14693);
        CCmxIsValueBCD singleParent;
        if (Num(14688) >= one)
            singleParent = CCmxIsValueBCD(RvxGetSeibetuSentaku(Id(60), 0) == 2 ? 50000 : 10000);
        CCmxIsValueBCD v;
        for (const CCmxIsValueBCD& part : {widow, student, disability, spouse, special, dependants, singleParent})
            v += part;
        v += CCmxIsValueBCD(50000);
        m_Value = v;
        return 1;
    }

private:
    // The income-tax amount of the form in use less the sheet's amount, not
    // below 0, cut to whole ten-thousands.
    CCmxIsValueBCD Difference(const RvSICMFormItem& incomeTax, int resident)
    {
        return CmxRoundBCD(RvSICMFloor(Num(RvSICMFormId(incomeTax)) - Num(resident)), 4, CMX_ROUND_DOWN);
    }

    // The fixed part of the special spouse deduction by the spouse's income
    // and the total income (bounds included).
    CCmxIsValueBCD SpecialSpouse()
    {
        const CCmxIsValueBCD spouse = Num(87);
        const CCmxIsValueBCD income = Num(7758);
        const char* const* amounts = nullptr;
        static const char* const kLow[3] = {"50000", "40000", "20000"};
        static const char* const kHigh[3] = {"30000", "20000", "10000"};
        if (CCmxIsValueBCD(480001) <= spouse && spouse <= CCmxIsValueBCD(499999))
            amounts = kLow;
        else if (CCmxIsValueBCD(500000) <= spouse && spouse <= CCmxIsValueBCD(549999))
            amounts = kHigh;
        if (!amounts)
            return CCmxIsValueBCD(0);
        static const char* const kBounds[3] = {"9000000", "9500000", "10000000"};
        for (int k = 0; k < 3; ++k)
            if (income <= CCmxIsValueBCD(kBounds[k]))
                return CCmxIsValueBCD(amounts[k]);
        return CCmxIsValueBCD(0);
    }
};

// One share of the adjustment deduction: the rate and the minimum of the
// share in a designated city and elsewhere.
struct RvSICMAdjustmentShare {
    const char* cityRate;
    int cityMinimum;
    const char* rate;
    int minimum;
};

// The share: up to a base of 2,000,000 the smaller of the base and the
// differences at the rate; above it, the differences less the base's excess
// at the rate, or the minimum while that is below 50,000. A fraction of a yen
// stays: the tax calculation sheet takes the share over.
class CRvSICMAdjustmentShareItem : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMAdjustmentShareItem(const CRvIdMap& map, int id, const int* reads, const RvSICMAdjustmentShare& share)
        : CRvCalc(map), m_Share(share)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD b = Num(7812);
        if (b.IsNull())
            return 1;
        const CCmxIsValueBCD d = Num(7813);
        const CCmxIsValueBOOL city = FlagAt(36, 0);
        const bool designated = !city.IsNull() && city == 1;
        const CCmxIsValueBCD rate(designated ? m_Share.cityRate : m_Share.rate);
        const CCmxIsValueBCD minimum(designated ? m_Share.cityMinimum : m_Share.minimum);
        const CCmxIsValueBCD line(2000000);
        if (b <= line) {
            m_Value = (d - b < CCmxIsValueBCD(0) ? d : b) * rate;
            return 1;
        }
        const CCmxIsValueBCD rest = d - (b - line);
        m_Value = rest < CCmxIsValueBCD(50000) ? minimum : rest * rate;
        return 1;
    }

private:
    const RvSICMAdjustmentShare& m_Share;
};

constexpr RvSICMAdjustmentShare kMunicipal{"0.04", 2000, "0.03", 1500};
constexpr RvSICMAdjustmentShare kPrefectural{"0.01", 500, "0.02", 1000};

RV_ITEM(CRvSICM_07152, CRvSICMAdjustmentShareItem, 7814, (7812, 7813, 36), kMunicipal);
RV_ITEM(CRvSICM_07153, CRvSICMAdjustmentShareItem, 7815, (7812, 7813, 36), kPrefectural);

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_ResidentAdjustment.items.inc"
