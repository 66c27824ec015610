// The income tax of the tax calculation sheet (item 14635) in its two parts:
// the progressive tax on the ordinary income, the income that the sheet
// taxes (14632) less the separately taxed listed dividends (8349), after the
// deductions from income (14633); and the tax on the dividends after what
// the ordinary income left of the deductions. The sheet's tax adds both; the
// base of the next year's prepayments on the management table (14587) takes
// the first alone, the tax on the taxable total income (Income Tax Act art.
// 104(1)), of which the separately taxed dividends are no part.
#pragma once

#include "DataModel/helpers/tax/RvSokusanhyo.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "values/CmxIsValueBCD.h"

// The rate of the income tax on the separately taxed listed dividends
// (Special Taxation Measures Act art. 8-4(1)).
inline constexpr const char* kRvListedDividendRate2024 = "0.15";

struct RvNokaIncomeTaxParts {
    CCmxIsValueBCD ordinary;   // the table's tax on the taxable ordinary income; null without the income
    CCmxIsValueBCD dividends;  // the 15 % on the taxable dividends; null without the dividends
};

// The two parts from the income 14632, the dividends 8349 and the deductions
// 14633:
// 1. the ordinary income is the income less the dividends, not below 0
//    (null without the income); its taxable amount is it less the
//    deductions, not below 0, cut to whole thousands; the tax is the table's
//    on it;
// 2. the deductions that the ordinary income did not absorb (null when it
//    absorbed them all) come off the dividends, not below 0, cut to whole
//    thousands; the tax is 15 % of what is left.
inline RvNokaIncomeTaxParts RvNokaIncomeTax(const CCmxIsValueBCD& income, const CCmxIsValueBCD& dividends,
                                            const CCmxIsValueBCD& deductions)
{
    RvNokaIncomeTaxParts parts;
    CCmxIsValueBCD ordinary;
    if (!income.IsNull())
        ordinary = RvxNotNullMinusValueToZero(income - dividends);
    CCmxIsValueBCD taxableOrdinary;
    if (!ordinary.IsNull())
        taxableOrdinary = CmxRoundBCD(RvxNotNullMinusValueToZero(ordinary - deductions), 3, CMX_ROUND_DOWN);
    parts.ordinary = RvxGetSyotokuZeigakuAfterH27(taxableOrdinary);

    const CCmxIsValueBCD leftOver =
        RvxNotNullZeroOrMinusValueToNull(deductions - RvxNotNullZeroOrMinusValueToNull(ordinary));
    if (!dividends.IsNull()) {
        const CCmxIsValueBCD taxable = CmxRoundBCD(RvxNotNullMinusValueToZero(dividends - leftOver), 3, CMX_ROUND_DOWN);
        parts.dividends = taxable * CCmxIsValueBCD(kRvListedDividendRate2024);
    }
    return parts;
}
