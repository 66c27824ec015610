// The printed periods of the retirement slips and their payers: a pair of
// dates as one text, null unless both dates are set.
#pragma once

#include "DataModel/forms/kit/RvListBuilder.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

// "令和06年04月01日 ～ 令和07年03月31日": each date in calendar form with the
// era's two-kanji name and two-digit year, month and day.
inline CCmxIsValueString RvDaisCalendarPeriod(const CCmxIsValueFmDate& from, const CCmxIsValueFmDate& to)
{
    CCmxIsValueString text;
    if (from.IsNull() || to.IsNull())
        return text;
    const char* format = "ＷＷYY年MM月DD日";
    CString joined = from.GetFormat(format, 1, 1, 0);
    joined += " ～ ";
    joined += to.GetFormat(format, 1, 1, 0);
    text = joined;
    return text;
}

// "平成22年 4月 1日 ～ 平成27年 3月31日": each date split into its era (its
// two-kanji name), year of the era, month and day, padded to two places;
// null unless both dates split.
inline CCmxIsValueString RvDaisEraPeriod(const CCmxIsValueFmDate& from, const CCmxIsValueFmDate& to)
{
    CCmxIsValueString text;
    const CCmxIsValueString start = RvFullEraDate(from);
    const CCmxIsValueString end = RvFullEraDate(to);
    if (start.IsNull() || end.IsNull())
        return text;
    CString joined = start.GetString();
    joined += " ～ ";
    joined += end.GetString();
    text = joined;
    return text;
}
