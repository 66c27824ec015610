// The returned-goods adjustment reserve statement ("返品調整引当金に関する明細
// 書", sheet kind 7011, group "Z01100Group"): two percentages at two decimals
// and the reserve amounts worked out with both of them.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// A percentage at two decimals, the rest dropped: reads (part, divisor and
// what is taken off the divisor...). Null while the divisor is null or 0.
class CRvZ011Percentage : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ011Percentage(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        CCmxIsValueBCD divisor = GetBCDValue(ReadAt(1));
        for (int i = 2; i < ReadCount(); ++i)
            divisor = divisor - GetBCDValue(ReadAt(i));
        if (divisor.IsNull() || divisor == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxRoundBCD(GetBCDValue(ReadAt(0)) / divisor * CCmxIsValueBCD(100), -2, CMX_ROUND_DOWN);
        return 1;
    }
};

// Reads (amount, first percentage, second percentage): the amount times both
// percentages (each divided by 100; a null percentage counts as 0), the yen
// below dropped. Null while the amount is null.
class CRvZ011Reserve : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ011Reserve(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        if (amount.IsNull())
            return 1;
        const CCmxIsValueBCD hundred(100);
        const CCmxIsValueBCD first = GetBCDValue(ReadAt(1));
        const CCmxIsValueBCD second = GetBCDValue(ReadAt(2));
        const CCmxIsValueBCD r1 = first.IsNull() ? CCmxIsValueBCD(0) : first / hundred;
        const CCmxIsValueBCD r2 = second.IsNull() ? CCmxIsValueBCD(0) : second / hundred;
        m_Value = CmxRoundBCD(amount * r1 * r2, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

RV_ITEM(CRvSITE_Z01100_00050, CRvZ011Percentage, 20682, (20681, 20680));
RV_ITEM(CRvSITE_Z01100_00090, CRvZ011Percentage, 20686, (20685, 20683, 20684));
RV_ITEM(CRvSITE_Z01100_00110, CRvZ011Reserve, 20688, (20687, 20682, 20686));
RV_ITEM(CRvSITE_Z01100_00130, CRvZ011Reserve, 20690, (20689, 20682, 20686));

}  // namespace

#include "DataModel/forms/attachments/SITE_Z008/SITE_Z01100.items.inc"
