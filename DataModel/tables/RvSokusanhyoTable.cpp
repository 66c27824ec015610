#include "DataModel/tables/RvSokusanhyoTable.h"

namespace {

// Built on first use, which the initialisers below make the loading of the
// library.
const TRvxSokusanhyoData* SyotokuZei()
{
    static const TRvxSokusanhyoData rows[RV_SOKUSANHYO_ROW_COUNT] = {
        {"40000000", "0.45", "4796000"},
        {"18000000", "0.40", "2796000"},
        {"9000000", "0.33", "1536000"},
        {"6950000", "0.23", "636000"},
        {"3300000", "0.20", "427500"},
        {"1950000", "0.10", "97500"},
        {"1000", "0.05", "0"},
        {"0", "0.00", "0"},
        {},
    };
    return rows;
}

const TRvxSokusanhyoData* Sanrin()
{
    static const TRvxSokusanhyoData rows[RV_SOKUSANHYO_ROW_COUNT] = {
        {"200000000", "0.45", "23980000"},
        {"90000000", "0.40", "13980000"},
        {"45000000", "0.33", "7680000"},
        {"34750000", "0.23", "3180000"},
        {"16500000", "0.20", "2137500"},
        {"9750000", "0.10", "487500"},
        {"1000", "0.05", "0"},
        {"0", "0.00", "0"},
        {},
    };
    return rows;
}

[[maybe_unused]] const TRvxSokusanhyoData* s_syotokuZeiOnLoad = SyotokuZei();
[[maybe_unused]] const TRvxSokusanhyoData* s_sanrinOnLoad = Sanrin();

}  // namespace

TRvxSokusanhyoData::TRvxSokusanhyoData(CCmxIsValueBCD threshold, CCmxIsValueBCD rate, CCmxIsValueBCD deduction)
    : m_Threshold(threshold), m_Rate(rate), m_Deduction(deduction)
{
}

std::span<const TRvxSokusanhyoData> RvGetSyotokuZeiSokusanhyo() { return {SyotokuZei(), RV_SOKUSANHYO_ROW_COUNT}; }

std::span<const TRvxSokusanhyoData> RvGetSanrinSokusanhyo() { return {Sanrin(), RV_SOKUSANHYO_ROW_COUNT}; }

CCmxIsValueBCD RvApplySokusanhyo(const TRvxSokusanhyoData* table, const CCmxIsValueBCD& amount)
{
    if (amount.IsNull() || table == nullptr)
        return CCmxIsValueBCD();
    if (amount < CCmxIsValueBCD(0))
        return CCmxIsValueBCD(0);
    for (const TRvxSokusanhyoData* row = table; !row->m_Threshold.IsNull(); ++row) {
        if (amount >= row->m_Threshold) {
            const CCmxIsValueBCD tax = CmxRoundBCD(amount * row->m_Rate - row->m_Deduction, 0, CMX_ROUND_DOWN);
            return tax < CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : tax;
        }
    }
    return CCmxIsValueBCD();
}
