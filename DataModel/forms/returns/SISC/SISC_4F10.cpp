// Annex (1) of page 4 of the loss return (the disaster losses, sheet kind
// 65): the taxpayer's heading, three rows of damaged business assets, two
// ratio tests (a sum of entered amounts against an entered amount, compared
// with a tenth) and the split of the return calculation's losses 7762, 7763
// and 7764 into a first part, a second part and the rest.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// --- heading -------------------------------------------------------------------------------------------

RV_ITEM(CRvSISC_4F10_00540_Prn, CRvCopy<CIDCalcNumber>, 10295, (12));
RV_ITEM(CRvSISC_4F10_00540_PrnStr, CRvFormat<CIDCalcString>, 10296, (10295), "%02d");
RV_ITEM(CRvSISC_4F10_00010, CRvCopy<CIDCalcString>, 10297, (8903));
RV_ITEM(CRvSISC_4F10_00010_Prn, CRvGatedCopy<CIDCalcString>, 10298, (794, 10297));
RV_ITEM(CRvSISC_4F10_00020_Prn, CRvGatedCopy<CIDCalcString>, 10299, (798, 20));

// Reads (jurisdiction, domicile line, other place's line): the domicile's
// line for code 0, the other place's for any other code, no choice included.
class CRvSISC4F10ByPlace : public CRvCalc<CIDCalcString> {
public:
    CRvSISC4F10ByPlace(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const int code = RvxGetKankatuKubunSentaku(ReadAt(0), RowOf(ReadAt(0)));
        m_Value = GetStringValue(code == 0 ? ReadAt(1) : ReadAt(2));
        return 1;
    }
};

RV_ITEM(CRvSISC_4F10_00030, CRvSISC4F10ByPlace, 10300, (19, 29, 51));
RV_ITEM(CRvSISC_4F10_00030_Prn, CRvGatedCopy<CIDCalcString>, 10301, (795, 10300));
RV_ITEM(CRvSISC_4F10_00040, CRvSISC4F10ByPlace, 10302, (19, 30, 52));
RV_ITEM(CRvSISC_4F10_00040_Prn, CRvGatedCopy<CIDCalcString>, 10303, (795, 10302));
// The jurisdiction boxes: TRUE for the residence (code 1) or the business
// place (code 2), else null; so are their print copies with the option off.
RV_ITEM(CRvSISC_4F10_00580, CRvMark<CIDCalcBOOL>, 10304, (19), RvxGetKankatuKubunSentaku, 1);
RV_ITEM(CRvSISC_4F10_00580_Prn, CRvGatedCopy<CIDCalcBOOL>, 10305, (795, 10304));
RV_ITEM(CRvSISC_4F10_00590, CRvMark<CIDCalcBOOL>, 10306, (19), RvxGetKankatuKubunSentaku, 2);
RV_ITEM(CRvSISC_4F10_00590_Prn, CRvGatedCopy<CIDCalcBOOL>, 10307, (795, 10306));
RV_ITEM(CRvSISC_4F10_00080_Prn, CRvGatedCopy<CIDCalcString>, 10308, (796, 3));
RV_ITEM(CRvSISC_4F10_00090, CRvCopy<CIDCalcString>, 10309, (8928));
RV_ITEM(CRvSISC_4F10_00100_Prn, CRvGatedCopy<CIDCalcString>, 10310, (797, 4));

// --- the damage rows and the ratio tests ---------------------------------------------------------------

// Each damage row's net amount: its first amount less its second, no bound.
RV_ITEM(CRvSISC_4F10_00320, CRvChain<CIDCalcNumber>, 10334, (10332, 10333), "+-");
RV_ITEM(CRvSISC_4F10_00400, CRvChain<CIDCalcNumber>, 10348, (10346, 10347), "+-");
RV_ITEM(CRvSISC_4F10_00470, CRvChain<CIDCalcNumber>, 10360, (10358, 10359), "+-");

RV_ITEM(CRvSISC_4F10_00600, CRvChain<CIDInputCalcNumber>, 10311, (10335, 10336), "++");
RV_ITEM(CRvSISC_4F10_00640, CRvChain<CIDInputCalcNumber>, 10315, (10349, 10361), "++");

// A ratio test. Reads (numerator N, denominator D [, losses...]). With both
// set and D not 0, N / D is compared with a tenth: Reaches is TRUE at a tenth
// or more, Below under it. Without a ratio Reaches is FALSE and Below is TRUE
// while one of the losses holds a value (the return calculation's loss read
// at row 0). Never null.
enum class RvRatio { Reaches, Below };
class CRvSISC4F10Ratio : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISC4F10Ratio(const CRvIdMap& map, int id, const int* reads, RvRatio test) : CRvCalc(map), m_Test(test)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD n = GetBCDValue(ReadAt(0)), d = GetBCDValue(ReadAt(1));
        bool result = false;
        if (!n.IsNull() && !d.IsNull() && d != CCmxIsValueBCD(0)) {
            const bool reaches = n / d >= CCmxIsValueBCD("0.1");
            result = m_Test == RvRatio::Reaches ? reaches : !reaches;
        } else if (m_Test == RvRatio::Below) {
            for (int i = 2; i < ReadCount() && !result; ++i)
                result = !CIDObject::zGetBCDValue(ReadAt(i), 0).IsNull();
        }
        m_Value = CCmxIsValueBOOL(result ? 1 : 0);
        return 1;
    }

    RvRatio m_Test;
};

RV_ITEM(CRvSISC_4F10_00620, CRvSISC4F10Ratio, 10313, (10311, 10312), RvRatio::Reaches);
RV_ITEM(CRvSISC_4F10_00630, CRvSISC4F10Ratio, 10314, (10311, 10312, 7762, 10334, 10348, 10360), RvRatio::Below);
RV_ITEM(CRvSISC_4F10_00660, CRvSISC4F10Ratio, 10317, (10315, 10316), RvRatio::Reaches);
RV_ITEM(CRvSISC_4F10_00670, CRvSISC4F10Ratio, 10318, (10315, 10316, 7762, 10334, 10348, 10360), RvRatio::Below);

// --- the split of the losses -------------------------------------------------------------------------------

// One loss V of the return calculation and how it splits: the sums S1 and
// S2 of entered amounts behind the first and second parts, the items of
// those parts, and the net amounts of which one must hold a value for the
// rest to be computed (none: always).
struct RvLossSplit {
    int loss;
    int s1[5];  // -1-ended
    int s2[5];
    int first;
    int second;
    int restNeeds[3];  // -1-ended
};

constexpr RvLossSplit kLoss7762 = {
    7762, {10335, 10336, 10349, 10361, -1}, {10337, 10338, 10350, 10362, -1}, 10320, 10321, {-1}};
constexpr RvLossSplit kLoss7763 = {7763, {10361, -1}, {10362, -1}, 10364, 10365, {10360, -1}};
constexpr RvLossSplit kLoss7764 = {7764,  {10335, 10336, 10349, -1}, {10337, 10338, 10350, -1}, 10368,
                                   10369, {10334, 10348, -1}};

enum class RvSplitPart { Whole, First, Second, Rest };

// A part of a loss split. The whole loss is V while a ratio test reaches a
// tenth. The other parts only under the split gate (no test reaches, and a
// test is below a tenth or has no ratio while a loss exists), with V set:
//   First   while an amount of S1 is set: -S1 (0 if that is above 0) when -V
//           is S1 or more, else V.
//   Second  while an amount of S2 is set: -S2 when -V + First is S2 or more,
//           else V - First; never above 0.
//   Rest    when the split's net amounts allow: -(-V + First + Second),
//           what is left of the loss, 0 when nothing is left.
class CRvSISC4F10Split : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISC4F10Split(const CRvIdMap& map, int id, const int* reads, const RvLossSplit& split, RvSplitPart part)
        : CRvCalc(map), m_Split(&split), m_Part(part)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const bool reached = IsTrue(10313) || IsTrue(10317);
        const CCmxIsValueBCD loss = NumAt(m_Split->loss, 0);
        if (m_Part == RvSplitPart::Whole) {
            if (reached)
                m_Value = loss;
            return 1;
        }
        if (reached || !(IsTrue(10314) || IsTrue(10318)) || loss.IsNull())
            return 1;
        const CCmxIsValueBCD left = CCmxIsValueBCD(0) - loss;
        switch (m_Part) {
        case RvSplitPart::First:
            if (AnySet(m_Split->s1))
                m_Value = left >= Sum(m_Split->s1) ? NotAbove0(CCmxIsValueBCD(0) - Sum(m_Split->s1)) : loss;
            break;
        case RvSplitPart::Second: {
            const CCmxIsValueBCD first = Num(m_Split->first);
            if (AnySet(m_Split->s2))
                m_Value =
                    NotAbove0(left + first >= Sum(m_Split->s2) ? CCmxIsValueBCD(0) - Sum(m_Split->s2) : loss - first);
            break;
        }
        default:
            if (m_Split->restNeeds[0] == -1 || AnySet(m_Split->restNeeds)) {
                const CCmxIsValueBCD rest = (left + Num(m_Split->first) + Num(m_Split->second)).MinusToZero();
                m_Value = rest > CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) - rest : rest;
            }
            break;
        }
        return 1;
    }

private:
    bool AnySet(const int* ids)
    {
        for (const int* id = ids; *id != -1; ++id)
            if (!Num(*id).IsNull())
                return true;
        return false;
    }
    CCmxIsValueBCD Sum(const int* ids)
    {
        CCmxIsValueBCD sum;
        for (const int* id = ids; *id != -1; ++id)
            sum = sum + Num(*id);
        return sum;
    }
    static CCmxIsValueBCD NotAbove0(const CCmxIsValueBCD& v) { return v > CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : v; }

    const RvLossSplit* m_Split;
    RvSplitPart m_Part;
};

RV_ITEM(CRvSISC_4F10_00220, CRvSISC4F10Split, 10319, (10313, 10317, 10314, 10318, 7762, 10320, 10321), kLoss7762,
        RvSplitPart::Rest);
RV_ITEM(CRvSISC_4F10_00680, CRvSISC4F10Split, 10320, (10313, 10314, 10317, 10318, 10335, 10336, 10349, 10361, 7762),
        kLoss7762, RvSplitPart::First);
RV_ITEM(CRvSISC_4F10_00230, CRvSISC4F10Split, 10321,
        (10337, 10338, 10350, 10362, 10313, 10314, 10317, 10318, 10320, 7762), kLoss7762, RvSplitPart::Second);
RV_ITEM(CRvSISC_4F10_00690, CRvSISC4F10Split, 10322, (10313, 10317, 7762), kLoss7762, RvSplitPart::Whole);

RV_ITEM(CRvSISC_4F10_00490, CRvSISC4F10Split, 10363, (10313, 10317, 10314, 10318, 10360, 7763, 10364, 10365), kLoss7763,
        RvSplitPart::Rest);
RV_ITEM(CRvSISC_4F10_00740, CRvSISC4F10Split, 10364, (10313, 10314, 10317, 10318, 10361, 7763), kLoss7763,
        RvSplitPart::First);
RV_ITEM(CRvSISC_4F10_00500, CRvSISC4F10Split, 10365, (10362, 10313, 10314, 10317, 10318, 10364, 7763), kLoss7763,
        RvSplitPart::Second);
RV_ITEM(CRvSISC_4F10_00750, CRvSISC4F10Split, 10366, (10313, 10317, 7763), kLoss7763, RvSplitPart::Whole);

RV_ITEM(CRvSISC_4F10_00520, CRvSISC4F10Split, 10367, (10313, 10317, 10314, 10318, 10334, 10348, 7764, 10368, 10369),
        kLoss7764, RvSplitPart::Rest);
RV_ITEM(CRvSISC_4F10_00760, CRvSISC4F10Split, 10368, (10313, 10314, 10317, 10318, 10335, 10336, 10349, 7764), kLoss7764,
        RvSplitPart::First);
RV_ITEM(CRvSISC_4F10_00530, CRvSISC4F10Split, 10369, (10337, 10338, 10350, 10313, 10314, 10317, 10318, 10368, 7764),
        kLoss7764, RvSplitPart::Second);
RV_ITEM(CRvSISC_4F10_00770, CRvSISC4F10Split, 10370, (10313, 10317, 7764), kLoss7764, RvSplitPart::Whole);

}  // namespace

// The damage rows' dates and their era parts.
RV_MAKE(10327, CCmxIDGroupDate, RV_ID(10328), RV_ID(10329), RV_ID(10330), RV_ID(10331))
RV_MAKE(10328, CCmxIDInputGengo, 0)
RV_MAKE(10341, CCmxIDGroupDate, RV_ID(10342), RV_ID(10343), RV_ID(10344), RV_ID(10345))
RV_MAKE(10342, CCmxIDInputGengo, 0)
RV_MAKE(10353, CCmxIDGroupDate, RV_ID(10354), RV_ID(10355), RV_ID(10356), RV_ID(10357))
RV_MAKE(10354, CCmxIDInputGengo, 0)

#include "DataModel/forms/returns/SISC/SISC_4F10.items.inc"
