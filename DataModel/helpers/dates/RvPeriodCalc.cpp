#include "DataModel/helpers/dates/RvPeriodCalc.h"

#include "DataModel/helpers/tax/RvWholeNumber.h"
#include "fields/IDObject.h"
#include "interchange/CmTxDateCalc.h"
#include "platform/calendar/OleDateTime.h"

#include <algorithm>

namespace {

struct TMonthName {
    int month;
    const char* shortName;
    const char* fullName;
};

constexpr TMonthName kMonthNames[] = {
    {1, "Jan", "January"},   {2, "Feb", "February"}, {3, "Mar", "March"},     {4, "Apr", "April"},
    {5, "May", "May"},       {6, "Jun", "June"},     {7, "Jul", "July"},      {8, "Aug", "August"},
    {9, "Sep", "September"}, {10, "Oct", "October"}, {11, "Nov", "November"}, {12, "Dec", "December"},
};

// The row of the month, or null for anything but a whole 1 to 12.
const TMonthName* MonthOf(const CCmxIsValueBCD& month)
{
    int m = 0;
    if (!RvxReadWholeInt(month, m))
        return nullptr;
    for (const TMonthName& row : kMonthNames)
        if (row.month == m)
            return &row;
    return nullptr;
}

const char kNoDate[] = "[Date]";

// Days from `from` to `to` (both set), from the OLE date difference taken
// to the nearest whole day: half a second away from zero, then cut.
long DayDifference(const CCmxIsValueFmDate& from, const CCmxIsValueFmDate& to)
{
    COleDateTime a, b;
    from.GetOleDateTime(a);
    to.GetOleDateTime(b);
    double seconds = (b - a).GetTotalDays() * 86400.0;
    seconds += seconds >= 0 ? 0.5 : -0.5;
    return static_cast<long>(static_cast<long long>(seconds) / 86400);
}

CCmxIsValueFmDate Date(int year, int month, int day)
{
    CCmxIsValueFmDate date;
    date.SetSeireki(year, month, day);
    return date;
}

struct TPeriod {
    int years = 0;
    int months = 0;
    int days = 0;
};

// The period, or false when a date is null or a step fails.
bool Period(const CCmxIsValueFmDate& start, const CCmxIsValueFmDate& end, TPeriod& out)
{
    out = TPeriod();
    int y1, m1, d1, y2, m2, d2;
    if (!start.GetSeireki(y1, m1, d1) || !end.GetSeireki(y2, m2, d2))
        return false;
    if (start > end)
        return true;

    // Whole months between the two months; the anchor is the day the last
    // whole month ends on, and the days are counted after it.
    int months = (y2 - y1) * 12 + m2 - m1;
    CCmxIsValueFmDate anchor;
    CCmxIsValueFmDate back;
    int by = 0, bm = 0, bd = 0;
    if (d1 == 1) {
        if (d2 == CmTxGetDayCount(y2, m2)) {
            anchor = end;
            ++months;
        } else {
            if (CmTxMonthCalc(-1, end, &back) < 0 || !back.GetSeireki(by, bm, bd))
                return false;
            anchor = Date(by, bm, CmTxGetDayCount(by, bm));
        }
    } else {
        int k = d1 - 1;
        const int c = std::min(k, CmTxGetDayCount(y2, m2));
        if (d2 >= c) {
            anchor = Date(y2, m2, c);
        } else {
            if (CmTxMonthCalc(-1, end, &back) < 0 || !back.GetSeireki(by, bm, bd))
                return false;
            k = std::min(k, CmTxGetDayCount(by, bm));
            anchor = Date(by, bm, k);
            --months;
        }
    }
    if (anchor.IsNull())
        return false;
    out.years = months / 12;
    out.months = months % 12;
    out.days = static_cast<int>(DayDifference(anchor, end));
    return true;
}

enum class EPart { Years, Months, Days };

CCmxIsValueBCD PartOfItems(int startID, int startRow, int endID, int endRow, EPart part)
{
    TPeriod period;
    if (!Period(CIDObject::zGetDateValue(startID, startRow), CIDObject::zGetDateValue(endID, endRow), period))
        return CCmxIsValueBCD();
    switch (part) {
    case EPart::Years: return CCmxIsValueBCD(period.years);
    case EPart::Months: return CCmxIsValueBCD(period.months);
    default: return CCmxIsValueBCD(period.days);
    }
}

bool HasBoth(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b) { return !a.IsNull() && !b.IsNull(); }

CString EnglishDate(const TMonthName& month, const CCmxIsValueBCD& year, const CCmxIsValueBCD& day, int shortName)
{
    CString text;
    text.Format("%s %d, %d", shortName ? month.shortName : month.fullName, day.GetInt(), year.GetInt());
    return text;
}

}  // namespace

int RvxGetKikanCalc(const CCmxIsValueFmDate& start, const CCmxIsValueFmDate& end, int& years, int& months, int& days)
{
    TPeriod period;
    const bool ok = Period(start, end, period);
    years = period.years;
    months = period.months;
    days = period.days;
    return ok ? 1 : 0;
}

CCmxIsValueBCD RvxGetKikanCalcYear(int startID, int startRow, int endID, int endRow)
{
    return PartOfItems(startID, startRow, endID, endRow, EPart::Years);
}

CCmxIsValueBCD RvxGetKikanCalcMonth(int startID, int startRow, int endID, int endRow)
{
    return PartOfItems(startID, startRow, endID, endRow, EPart::Months);
}

CCmxIsValueBCD RvxGetKikanCalcDay(int startID, int startRow, int endID, int endRow)
{
    return PartOfItems(startID, startRow, endID, endRow, EPart::Days);
}

CCmxIsValueBCD RvxGetNissu(const CCmxIsValueFmDate& date1, const CCmxIsValueFmDate& date2, int inclusive)
{
    if (!HasBoth(date1, date2))
        return CCmxIsValueBCD();
    long days = date1 <= date2 ? DayDifference(date1, date2) : DayDifference(date2, date1);
    if (inclusive)
        ++days;
    return CCmxIsValueBCD(days);
}

CCmxIsValueBCD RvxGetRaiseYear_Kikan1(const CCmxIsValueFmDate& start, const CCmxIsValueFmDate& end)
{
    TPeriod period;
    if (!Period(start, end, period))
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(period.years + (period.months != 0 || period.days != 0 ? 1 : 0));
}

CCmxIsValueBCD RvxGetRaiseYear_Kikan2(const CCmxIsValueFmDate& start1, const CCmxIsValueFmDate& end1,
                                      const CCmxIsValueFmDate& start2, const CCmxIsValueFmDate& end2)
{
    if (!HasBoth(start1, end1) && !HasBoth(start2, end2))
        return CCmxIsValueBCD();
    TPeriod first, second;
    Period(start1, end1, first);
    Period(start2, end2, second);
    int years = first.years + second.years;
    int months = first.months + second.months;
    int days = first.days + second.days;
    if (days > 29) {
        months += days / 30;
        days %= 30;
    }
    if (months > 11) {
        years += months / 12;
        months %= 12;
    }
    return CCmxIsValueBCD(years + (months != 0 || days != 0 ? 1 : 0));
}

CCmxIsValueBCD RvxGetRaiseYear_Union(std::vector<RvxPeriod> periods)
{
    periods.erase(std::remove_if(periods.begin(), periods.end(),
                                 [](const RvxPeriod& p) { return !HasBoth(p.first, p.second) || p.first > p.second; }),
                  periods.end());
    if (periods.empty())
        return CCmxIsValueBCD();
    std::sort(periods.begin(), periods.end(), [](const RvxPeriod& a, const RvxPeriod& b) { return a.first < b.first; });
    // Join the periods that overlap or adjoin, so that each day counts once
    // and a period without a break is measured whole.
    std::vector<RvxPeriod> joined{periods.front()};
    for (size_t i = 1; i < periods.size(); ++i) {
        RvxPeriod& last = joined.back();
        if (periods[i].first <= last.second + 1) {
            if (periods[i].second > last.second)
                last.second = periods[i].second;
        } else {
            joined.push_back(periods[i]);
        }
    }
    int years = 0, months = 0, days = 0;
    for (const RvxPeriod& p : joined) {
        TPeriod part;
        Period(p.first, p.second, part);
        years += part.years;
        months += part.months;
        days += part.days;
    }
    months += days / 30;
    days %= 30;
    years += months / 12;
    months %= 12;
    return CCmxIsValueBCD(years + (months != 0 || days != 0 ? 1 : 0));
}

int RvxGetTravelScheduleKikanState(int yearID, int startID, int endID)
{
    const CCmxIsValueFmDate start = CIDObject::zGetDateValue(startID, 0);
    const CCmxIsValueFmDate end = CIDObject::zGetDateValue(endID, 0);
    int year = 0;
    CCmxIsValueFmDate first, last;
    if (RvxReadWholeInt(CIDObject::zGetBCDValue(yearID, 0), year)) {
        first = Date(year, 1, 1);
        last = Date(year, 12, 31);
    }
    if (start.IsNull() || end.IsNull() || first.IsNull() || last.IsNull())
        return 0;
    if (start < first) {
        if (end < first)
            return 1;
        if (end <= last)
            return 2;
        return 3;
    }
    // The start lies in the year up to and including its last day.
    if (!(start <= last))
        return 7;
    if (end <= start)
        return 4;
    if (end <= last)
        return 5;
    return 6;
}

CString RvxGetDateCoverLetterString(int yearID, int monthID, int dayID, int row, int shortName)
{
    const CCmxIsValueBCD year = CIDObject::zGetBCDValue(yearID, row);
    const CCmxIsValueBCD month = CIDObject::zGetBCDValue(monthID, row);
    const CCmxIsValueBCD day = CIDObject::zGetBCDValue(dayID, row);
    if (year.IsNull() && month.IsNull() && day.IsNull())
        return kNoDate;
    return RvxGetZASKDateCoverLetterString(year, month, day, shortName);
}

CString RvxGetZASKDateCoverLetterString(const CCmxIsValueBCD& year, const CCmxIsValueBCD& month,
                                        const CCmxIsValueBCD& day, int shortName)
{
    const TMonthName* name = MonthOf(month);
    if (year.IsNull() || day.IsNull() || !name)
        return CString();
    return EnglishDate(*name, year, day, shortName);
}

CString RvxGetDateJaCoverLetterString(int yearID, int monthID, int dayID, int row)
{
    const CCmxIsValueBCD parts[] = {
        CIDObject::zGetBCDValue(yearID, row),
        CIDObject::zGetBCDValue(monthID, row),
        CIDObject::zGetBCDValue(dayID, row),
    };
    int year, month, day;
    if (!RvxReadWholeInt(parts[0], year) || !RvxReadWholeInt(parts[1], month) || !RvxReadWholeInt(parts[2], day))
        return kNoDate;
    const CCmxIsValueFmDate date = Date(year, month, day);
    if (date.IsNull())
        return kNoDate;
    return date.GetFormat("ＷＷYY年MM月DD日", 1, 0, 0);
}

CCmxIsValueString RvxGetDateEditString(const CCmxIsValueBCD& year, const CCmxIsValueBCD& month,
                                       const CCmxIsValueBCD& day)
{
    const TMonthName* name = MonthOf(month);
    if (!name)
        return CCmxIsValueString();
    const CString yearText = year.GetString(264, -1, -1, -1, 0);
    CCmxIsValueString text;
    text = day.GetString(264, -1, -1, -1, 0) + "-" + name->shortName + "-" + yearText.Right(2);
    return text;
}
