// Row 05 of section E of the income-by-kind sheet: the retirement income.
// The payments of the dialog D3220 split into the short-term part (TN), the
// specified-officer part (T) and the general part (I, what the other two
// leave); the retirement income deduction of the whole and of the two parts
// by years of service; the incomes that the return calculation computes from
// the deductions as the dialog holds them (040R, 040TNR, 040TR), cut to whole
// yen; step 5 of the loss offsetting, its second run and the carry-forward.
#include "DataModel/forms/core/SIST/RvSISTRulesDE.h"

namespace {

// The constants of the deduction, as decimal amounts made from their texts.
const CCmxIsValueBCD kPerYear("400000");
const CCmxIsValueBCD kFloor("800000");
const CCmxIsValueBCD kAtTwenty("8000000");
const CCmxIsValueBCD kAtTwentyDisabled("9000000");
const CCmxIsValueBCD kDisabled("1000000");
const CCmxIsValueBCD kPerYearBeyondTwenty("700000");
const CCmxIsValueBCD kPerOverlapYear("200000");
const CCmxIsValueBCD kPerCommonYearOfficer("140000");
const CCmxIsValueBCD kPerCommonYearShortTerm("130000");
const CCmxIsValueBCD kZero("0");
const CCmxIsValueBCD kOne("1");
const CCmxIsValueBCD kTwenty("20");

// Null, or at most 0: tested for null first, then compared with 0.
bool NullOrNotAbove0(const CCmxIsValueBCD& v) { return v.IsNull() || v <= kZero; }

// A retirement income of the return calculation cut to whole yen by the base
// (place 0, mode 0).
class CRvSISTRoundedCopy : public CRvCalc<CCmxIDCalcRoundNumber> {
protected:
    CRvSISTRoundedCopy(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        Init(0, 0);
    }

    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0), nullptr);
        return 1;
    }
};

// Reads (whole, short-term part, officer part[, general payments]): the
// general part, whole less the two parts. A result of 0 is made null; with a
// fourth read, only while the general payments (030I) are empty.
class CRvSISTGeneralPart : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSISTGeneralPart(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

    int Calc() override
    {
        m_Value = (GetBCDValue(ReadAt(0), nullptr) - GetBCDValue(ReadAt(1), nullptr)) - GetBCDValue(ReadAt(2), nullptr);
        const bool paymentsEmpty = ReadCount() < 4 || GetBCDValue(ReadAt(3), nullptr).IsNull();
        if (!m_Value.IsNull() && m_Value == kZero && paymentsEmpty)
            m_Value = CCmxIsValueBCD();
        return 1;
    }
};

RV_ITEM(CRvSIST_E_05010, CRvCopy<CIDCalcString>, 8294, (3232));
RV_ITEM(CRvSIST_E_05020, CRvCopy<CIDCalcString>, 8295, (3233));
RV_ITEM(CRvSIST_E_05030, CRvCopy<CIDCalcNumber>, 8299, (3247));
RV_ITEM(CRvSIST_E_05030T, CRvCopy<CIDCalcNumber>, 8298, (3242));
RV_ITEM(CRvSIST_E_05030TN, CRvCopy<CIDCalcNumber>, 8297, (3237));
RV_ITEM(CRvSIST_E_05030I, CRvSISTGeneralPart, 8296, (8299, 8297, 8298));
RV_ITEM(CRvSIST_E_05040R, CRvCopy<CIDCalcNumber>, 8306, (3250));
RV_ITEM(CRvSIST_E_05040TR, CRvCopy<CIDCalcNumber>, 8304, (3245));
RV_ITEM(CRvSIST_E_05040TNR, CRvCopy<CIDCalcNumber>, 8302, (3240));
RV_ITEM(CRvSIST_E_05040I, CRvSISTGeneralPart, 8300, (8306, 8302, 8304, 8296));
RV_ITEM(CRvSIST_E_05070, CRvCopy<CIDCalcNumber>, 8308, (3253));
RV_ITEM(CRvSIST_E_05071, CRvCopy<CIDCalcNumber>, 8307, (3252));
RV_ITEM(CRvSIST_E_05080, CRvChain<CIDCalcNumber>, 8312, (8299, 8306), "+-");
RV_ITEM(CRvSIST_E_05080T, CRvChain<CIDCalcNumber>, 8311, (8298, 8304), "+-");
RV_ITEM(CRvSIST_E_05080TN, CRvChain<CIDCalcNumber>, 8310, (8297, 8302), "+-");
RV_ITEM(CRvSIST_E_05080I, CRvSISTGeneralPart, 8309, (8312, 8310, 8311, 8296));
RV_ITEM(CRvSIST_E_05100M, CRvSISTRoundedCopy, 8318, (7772));
RV_ITEM(CRvSIST_E_05100MT, CRvSISTRoundedCopy, 8317, (7771));
RV_ITEM(CRvSIST_E_05100MTN, CRvSISTRoundedCopy, 8316, (7770));
RV_ITEM(CRvSIST_E_05100MI, CRvSISTGeneralPart, 8315, (8318, 8316, 8317, 8296));
RV_ITEM(CRvSIST_E_05100SAR, CRvSISTStage, 8314, (16569, 8313, 375, 371, 7618));
RV_ITEM(CRvSIST_E_05100, CRvCopy<CIDCalcNumber>, 8319, (8314));
RV_ITEM(CRvSIST_E_05100_KN, CRvSISTAfterTrigger, 8321, (7610, 8320));
RV_ITEM(CRvSIST_E_05101, CRvCopy<CIDCalcNumber>, 8322, (8400));
RV_ITEM(CRvSIST_E_05101R, CRvCopy<CIDCalcNumber>, 8323, (3257));
RV_ITEM(CRvSIST_E_05102, CRvChain<CIDCalcNumber>, 8324, (8319, 8323), "+-");

// Item 8305: the deduction of the whole by the years of service y: 400,000 a
// year, at least 800,000, up to 20 years; beyond 20 years 8,000,000 and
// 700,000 for each further year. With the flag 3251 set, 1,000,000 more (so
// 9,000,000 beyond 20 years). Null without years.
class CRvSIST_E_05040 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8305;
    static constexpr int kReads[] = {3248, 3251, -1};
    explicit CRvSIST_E_05040(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD years = Num(3248);
        if (NullOrNotAbove0(years))
            return 1;
        const CCmxIsValueBCD flag = Num(3251);
        const bool disabled = !flag.IsNull() && flag != kZero;
        const CCmxIsValueBCD byYears = kPerYear * years;
        if (years <= kTwenty) {
            m_Value = byYears > kFloor ? byYears : kFloor;
            if (disabled)
                m_Value = m_Value + kDisabled;
        } else {
            m_Value = (disabled ? kAtTwentyDisabled : kAtTwenty) + kPerYearBeyondTwenty * (years - kTwenty);
        }
        return 1;
    }
};

// Item 8303: the deduction of the specified-officer part by its years l:
// 400,000 a year, 200,000 for each overlap year o, 140,000 for each year c
// common to all three periods. When every payment is the officer's (and no
// short-term payment), the whole deduction as the dialog holds it.
class CRvSIST_E_05040T : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8303;
    static constexpr int kReads[] = {3248, 3243, 3247, 3242, 3237, 8306, 3249, 3244, -1};
    explicit CRvSIST_E_05040T(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD years = Num(3243);
        if (NullOrNotAbove0(Num(3248)) || NullOrNotAbove0(years))
            return 1;
        if (Num(3247) == Num(3242) && Num(3237).IsNull()) {
            m_Value = Num(8306);
            return 1;
        }
        const CCmxIsValueBCD common = Num(3249);
        const CCmxIsValueBCD overlap = Num(3244);
        if (NullOrNotAbove0(common)) {
            if (NullOrNotAbove0(overlap))
                m_Value = kPerYear * years;
            else
                m_Value = kPerYear * (years - overlap).MinusToZero() + kPerOverlapYear * overlap;
        } else {
            m_Value = kPerYear * (years - (overlap + common)).MinusToZero() + kPerOverlapYear * overlap +
                      kPerCommonYearOfficer * common;
        }
        return 1;
    }
};

// Item 8301: the deduction of the short-term part by its years l: 400,000 a
// year, 200,000 for each short-term overlap year t, 130,000 for each common
// year c. When every payment is short-term (and no officer payment), the
// whole deduction as the dialog holds it; when the payments are the two
// parts alone, what the whole deduction leaves after the officer part's.
class CRvSIST_E_05040TN : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8301;
    static constexpr int kReads[] = {3248, 3238, 3247, 3237, 3242, 8306, 3249, 3239, 3244, 8304, -1};
    explicit CRvSIST_E_05040TN(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD years = Num(3238);
        if (NullOrNotAbove0(Num(3248)) || NullOrNotAbove0(years))
            return 1;
        const CCmxIsValueBCD all = Num(3247);
        const CCmxIsValueBCD shortTerm = Num(3237);
        const CCmxIsValueBCD officer = Num(3242);
        if (all == shortTerm && officer.IsNull()) {
            m_Value = Num(8306);
            return 1;
        }
        const CCmxIsValueBCD common = Num(3249);
        const CCmxIsValueBCD overlap = Num(3239);
        if (!NullOrNotAbove0(common)) {
            m_Value = kPerYear * (years - (overlap + common)).MinusToZero() + kPerOverlapYear * overlap +
                      kPerCommonYearShortTerm * common;
        } else if (all == shortTerm + officer && !(shortTerm < kOne) && !(officer < kOne)) {
            m_Value = (Num(8306) - Num(8304)).MinusToZero();
        } else if (!NullOrNotAbove0(Num(3244)) || NullOrNotAbove0(overlap)) {
            m_Value = kPerYear * years;
        } else {
            m_Value = kPerYear * (years - overlap).MinusToZero() + kPerOverlapYear * overlap;
        }
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/SIST/RvSIST_E_Taisyoku.items.inc"
