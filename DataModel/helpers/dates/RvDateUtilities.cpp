#include "DataModel/helpers/dates/RvDateUtilities.h"

#include "DataModel/helpers/tax/RvWholeNumber.h"
#include "fields/IDObject.h"
#include "platform/calendar/Clock.h"
#include "platform/calendar/OleDateTime.h"

#include <mutex>

namespace {

// The date of the item at the row; null when the item is missing.
CCmxIsValueFmDate DateAt(int id, int row) { return CIDObject::zGetDateValue(id, row); }

bool Exists(int id, int row) { return CIDObject::zGetIDObject(id, row) != nullptr; }

CCmxIsValueFmDate EraDate(CmxGENGO era, int eraYear, int month, int day)
{
    CCmxIsValueFmDate date;
    date.SetWareki(era, eraYear, month, day, FMDATE_FLAG_NONE);
    return date;
}

// Keeps the first date strictly later (later true) or earlier than the one
// held; null dates are skipped.
void Consider(CCmxIsValueFmDate& held, const CCmxIsValueFmDate& date, bool later)
{
    if (date.IsNull())
        return;
    if (held.IsNull() || (later ? date > held : date < held))
        held = date;
}

CCmxIsValueFmDate Extreme(const int* ids, int row, bool later)
{
    CCmxIsValueFmDate held;
    for (const int* p = ids; p && *p != -1; ++p) {
        if (row != -1) {
            Consider(held, DateAt(*p, row), later);
            continue;
        }
        const int rows = CIDObject::zGetArraySize(*p);
        for (int r = 0; r < rows; ++r)
            Consider(held, DateAt(*p, r), later);
    }
    return held;
}

CCmxIsValueFmDate Extreme(const std::vector<CCmxIsValueFmDate>& dates, bool later)
{
    CCmxIsValueFmDate held;
    for (const CCmxIsValueFmDate& date : dates)
        Consider(held, date, later);
    return held;
}

// The system date of the first call: the clock's local moment as an OLE date
// that must give back the same parts, else invalid.
COleDateTime FirstSystemMoment()
{
    const CivilDateTime now = CClock::Now();
    COleDateTime moment(now.year, now.month, now.day, now.hour, now.minute, now.second);
    int y, mo, d, h, mi, s;
    if (!moment.GetParts(y, mo, d, h, mi, s) || y != now.year || mo != now.month || d != now.day || h != now.hour ||
        mi != now.minute || s != now.second)
        moment.SetStatus(COleDateTime::invalid);
    return moment;
}

}  // namespace

int RvxAfterDateCheck(int id, int row, const CCmxIsValueFmDate& date)
{
    if (!Exists(id, row))
        return 0;
    return DateAt(id, row) >= date ? 1 : 0;
}

int RvxAfterDateCheck(int id, int row, int year, int month, int day)
{
    CCmxIsValueFmDate date;
    date.SetSeireki(year, month, day);
    return RvxAfterDateCheck(id, row, date);
}

int RvxAfterDateCheck(int id, int row, long yyyymmdd)
{
    CCmxIsValueFmDate date;
    date.SetSeireki(yyyymmdd);
    return RvxAfterDateCheck(id, row, date);
}

int RvxAfterDateCheck(int id, int row, CmxGENGO era, int eraYear, int month, int day)
{
    return RvxAfterDateCheck(id, row, EraDate(era, eraYear, month, day));
}

int RvxAfterH190401(int id, int row) { return RvxAfterDateCheck(id, row, 20070401L); }

int RvxRangeH190101_H191231(int id, int row)
{
    return RvxAfterDateCheck(id, row, 20070101L) && !RvxAfterDateCheck(id, row, 20080101L) ? 1 : 0;
}

int RvxRangeH200101_H201231(int id, int row)
{
    return RvxAfterDateCheck(id, row, 20080101L) && !RvxAfterDateCheck(id, row, 20090101L) ? 1 : 0;
}

int RvxRangeDateCheck(int dateID, int dateRow, int lowerID, int lowerRow, int upperID, int upperRow)
{
    const CCmxIsValueFmDate date = DateAt(dateID, dateRow);
    const CCmxIsValueFmDate lower = DateAt(lowerID, lowerRow);
    const CCmxIsValueFmDate upper = DateAt(upperID, upperRow);
    if (lower.IsNull() && upper.IsNull())
        return 1;
    if (lower.IsNull())
        return date <= upper ? 1 : 0;
    if (upper.IsNull())
        return lower <= date ? 1 : 0;
    return lower <= date && date <= upper ? 1 : 0;
}

int RvxRangeDateCheck(int dateID, int dateRow, CmxGENGO lowerEra, int lowerYear, int lowerMonth, int lowerDay,
                      CmxGENGO upperEra, int upperYear, int upperMonth, int upperDay)
{
    const CCmxIsValueFmDate lower = EraDate(lowerEra, lowerYear, lowerMonth, lowerDay);
    const CCmxIsValueFmDate upper = EraDate(upperEra, upperYear, upperMonth, upperDay);
    if (lower.IsNull() || upper.IsNull())
        return 0;
    const CCmxIsValueFmDate date = DateAt(dateID, dateRow);
    return lower <= date && date <= upper ? 1 : 0;
}

int RvxValidDate(int eraID, int yearID, int monthID, int dayID, int row)
{
    const CCmxIsValueBCD parts[] = {
        CIDObject::zGetBCDValue(eraID, row),
        CIDObject::zGetBCDValue(yearID, row),
        CIDObject::zGetBCDValue(monthID, row),
        CIDObject::zGetBCDValue(dayID, row),
    };
    int nulls = 0;
    for (const CCmxIsValueBCD& part : parts)
        nulls += part.IsNull();
    if (nulls == 4)
        return 1;
    int era, year, month, day;
    if (nulls != 0 || !RvxReadWholeInt(parts[0], era) || !RvxReadWholeInt(parts[1], year) ||
        !RvxReadWholeInt(parts[2], month) || !RvxReadWholeInt(parts[3], day))
        return 0;
    if (era < CMX_GENGO_MEIJI || era > CMX_GENGO_REIWA)
        return 0;
    CCmxIsValueFmDate date;
    return date.SetWareki(static_cast<CmxGENGO>(era), year, month, day, FMDATE_FLAG_NONE) ? 1 : 0;
}

int RvxIsTouNendo(int id, int row)
{
    const CCmxIsValueFmDate date = DateAt(id, row);
    if (date.IsNull())
        return 0;
    return CCmxIsValueFmDate(kRvEditionTaxYear, 1, 1) <= date && date <= CCmxIsValueFmDate(kRvEditionTaxYear, 12, 31)
               ? 1
               : 0;
}

CCmxIsValueFmDate RvxGetDate_H31toR01(const CCmxIsValueFmDate& date)
{
    if (date.IsNull() || date < CCmxIsValueFmDate(20190101L) || date > CCmxIsValueFmDate(20190430L))
        return date;
    return CCmxIsValueFmDate(CMX_GENGO_REIWA, 1, FMDATE_FLAG_NONE);
}

CCmxIsValueFmDate RvxGetDate_H31toR01(int id, int row) { return RvxGetDate_H31toR01(DateAt(id, row)); }

CCmxIsValueBCD RvxGetGengoKubun(int id, int row)
{
    const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, row);
    if (value.IsNull())
        return CCmxIsValueBCD();
    const int era = value.GetInt();
    if (era < CMX_GENGO_MEIJI || era > CMX_GENGO_REIWA)
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(era);
}

CCmxIsValueString RvxGetGengoKubunString(int id, int row)
{
    const CCmxIsValueBCD era = RvxGetGengoKubun(id, row);
    CCmxIsValueString text;
    if (!era.IsNull()) {
        CString number;
        number.Format("%d", era.GetInt());
        text = number;
    }
    return text;
}

CCmxIsValueBCD RvxGetYYYYFromDate(const CCmxIsValueFmDate& date)
{
    int year, month, day;
    if (!date.GetSeireki(year, month, day))
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(year);
}

CCmxIsValueBCD RvxGetYYYYFromDate(int id, int row) { return RvxGetYYYYFromDate(DateAt(id, row)); }

CCmxIsValueBCD RvxGetYyFromDate(const CCmxIsValueFmDate& date)
{
    if (date.IsNull())
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(date.GetEraYear());
}

CCmxIsValueBCD RvxGetYyFromDate(int id, int row) { return RvxGetYyFromDate(DateAt(id, row)); }

CCmxIsValueFmDate RvxGetMaxDate(const int* ids, int row) { return Extreme(ids, row, true); }
CCmxIsValueFmDate RvxGetMaxDate(const std::vector<CCmxIsValueFmDate>& dates) { return Extreme(dates, true); }
CCmxIsValueFmDate RvxGetMinDate(const int* ids, int row) { return Extreme(ids, row, false); }
CCmxIsValueFmDate RvxGetMinDate(const std::vector<CCmxIsValueFmDate>& dates) { return Extreme(dates, false); }

namespace {

// The system date taken (once, at the first reading), under its lock, so
// that first readings that race take one date.
struct SystemDate {
    std::mutex lock;
    bool taken = false;
    CCmxIsValueFmDate date;
};

SystemDate& TheSystemDate()
{
    static SystemDate held;
    return held;
}

}  // namespace

CCmxIsValueFmDate RvxGetSystemDate()
{
    SystemDate& held = TheSystemDate();
    std::lock_guard<std::mutex> guard(held.lock);
    if (!held.taken) {
        const COleDateTime moment = FirstSystemMoment();
        held.date = CCmxIsValueFmDate();
        if (moment.GetStatus() == COleDateTime::valid)
            held.date.SetOleDateTime(moment);
        held.taken = true;
    }
    return held.date;
}

CRvSystemDateScope::CRvSystemDateScope()
{
    SystemDate& held = TheSystemDate();
    std::lock_guard<std::mutex> guard(held.lock);
    m_taken = held.taken;
    m_date = held.date;
    held.taken = false;
}

CRvSystemDateScope::~CRvSystemDateScope()
{
    SystemDate& held = TheSystemDate();
    std::lock_guard<std::mutex> guard(held.lock);
    held.taken = m_taken;
    held.date = m_date;
}

int RvxGetSystemDate(int& year, int& month, int& day) { return RvxGetSystemDate().GetSeireki(year, month, day); }
