#include "platform/calendar/FmDate.h"

#include "platform/calendar/CivilDate.h"

#include "platform/text/Cp932.h"

#include <cstring>
#include <string_view>

namespace {

// The era table, oldest first. The names are CP932 bytes (the literals are
// compiled with the CP932 execution character set).
constexpr FmEraInfo kEras[] = {
    {CDateData(1868, 1, 1), {"明治", "明", "M"}},   {CDateData(1912, 7, 30), {"大正", "大", "T"}},
    {CDateData(1926, 12, 25), {"昭和", "昭", "S"}}, {CDateData(1989, 1, 8), {"平成", "平", "H"}},
    {CDateData(2019, 5, 1), {"令和", "令", "R"}},
};
constexpr int kEraCount = static_cast<int>(sizeof(kEras) / sizeof(kEras[0]));

// Range of a CFmDate.
constexpr CDateData kFirstDay(1868, 1, 1);
constexpr CDateData kLastDay(9999, 12, 31);

// Years the calendar arithmetic works on.
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

int LastDayOfMonth(int year, int month) { return CivilLastDay(year, month); }

bool InRange(const CDateData& d) { return d.IsCalendarDate() && d >= kFirstDay && d <= kLastDay; }

// The last day that a date part of the given precision stands for.
CDateData LastDayCovered(const CDateData& first, FmDatePrecision precision)
{
    switch (precision) {
    case FMDATE_PRECISION_MONTH:
        return CDateData(first.GetYear(), first.GetMonth(), LastDayOfMonth(first.GetYear(), first.GetMonth()));
    case FMDATE_PRECISION_YEAR: return CDateData(first.GetYear(), 12, 31);
    default: return first;
    }
}

// Writes a number into a token of the given width by the digits option.
void PutNumber(CString& out, int value, int width, int digits)
{
    switch (digits) {
    case 1: out.AppendFormat("%0*d", width, value); break;
    case 2: out.AppendFormat("%*d", width, value); break;
    default: out.AppendFormat("%d", value); break;
    }
}

bool StartsWith(std::string_view s, std::size_t pos, const char* token) { return s.substr(pos).starts_with(token); }

}  // namespace

// ---------------------------------------------------------------------------
// CDateData

bool CDateData::IsCalendarDate() const
{
    return m_year >= kMinYear && m_year <= kMaxYear && CivilIsDate(m_year, m_month, m_day);
}

int CDateData::GetDayOfWeek() const
{
    if (!IsCalendarDate())
        return -1;
    return CivilWeekday(m_year, m_month, m_day);
}

int CDateData::AddDays(long long n)
{
    if (!IsCalendarDate())
        return 0;
    // More days than the calendar range holds can only leave it.
    constexpr long long kSpan = 4000000;
    if (n > kSpan || n < -kSpan)
        return 0;
    int y = 0, m = 0, d = 0;
    CivilFromDays(CivilToDays(m_year, m_month, m_day) + n, y, m, d);
    if (y < kMinYear || y > kMaxYear)
        return 0;
    Set(y, m, d);
    return 1;
}

int CDateData::AddMonths(long long n)
{
    if (!IsCalendarDate())
        return 0;
    constexpr long long kSpan = 12LL * 10000;
    if (n > kSpan || n < -kSpan)
        return 0;
    const long long total = m_year * 12LL + (m_month - 1) + n;
    const long long year = total >= 0 ? total / 12 : -((-total + 11) / 12);
    const int month = static_cast<int>(total - year * 12) + 1;
    if (year < kMinYear || year > kMaxYear)
        return 0;
    const int last = LastDayOfMonth(static_cast<int>(year), month);
    Set(static_cast<int>(year), month, m_day < last ? m_day : last);
    return 1;
}

// ---------------------------------------------------------------------------
// CFmDate: era table

int CFmDate::GetEraCount() { return kEraCount; }

int CFmDate::GetLatestEra() { return kEraCount - 1; }

int CFmDate::IsEraAvailable(int eraIndex) { return eraIndex >= 0 && eraIndex < kEraCount ? 1 : 0; }

const FmEraInfo* CFmDate::GetEraInfo(int eraIndex) { return IsEraAvailable(eraIndex) ? &kEras[eraIndex] : nullptr; }

int CFmDate::FindEra(const CDateData& day)
{
    if (!day.IsCalendarDate())
        return -1;
    for (int i = kEraCount - 1; i >= 0; --i) {
        if (day >= kEras[i].start)
            return i;
    }
    return -1;
}

bool CFmDate::EraFits(const CDateData& first, FmDatePrecision precision, int eraIndex)
{
    if (!IsEraAvailable(eraIndex) || !InRange(first))
        return false;
    const CDateData last = LastDayCovered(first, precision);
    if (last < kEras[eraIndex].start)
        return false;
    return eraIndex == GetLatestEra() || first < kEras[eraIndex + 1].start;
}

// ---------------------------------------------------------------------------
// CFmDate: setting

void CFmDate::Clear()
{
    m_date.Clear();
    m_precision = FMDATE_PRECISION_DAY;
    m_era = -1;
}

int CFmDate::Set(int year, int month, int day)
{
    Clear();
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 || day > 31)
        return 0;
    const CDateData d(year, month, day);
    if (!InRange(d))
        return 0;
    m_date = d;
    return 1;
}

int CFmDate::SetCheck(const char* text, int eraIndex, FmDateFlags flags)
{
    Clear();
    if (text == nullptr || flags != FMDATE_FLAG_NONE || (eraIndex != -1 && !IsEraAvailable(eraIndex)))
        return 0;
    if (std::strlen(text) != 8)
        return 0;
    int parts[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    const char* p = text;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < widths[i]; ++k, ++p) {
            if (*p < '0' || *p > '9')
                return 0;
            parts[i] = parts[i] * 10 + (*p - '0');
        }
    }
    if (!Set(parts[0], parts[1], parts[2]))
        return 0;
    if (eraIndex != -1 && FindEra(m_date) != eraIndex) {
        Clear();
        return 0;
    }
    return 1;
}

int CFmDate::SetCheck(int eraYear, int month, int day, int eraIndex, FmDateFlags flags)
{
    Clear();
    if (flags != FMDATE_FLAG_NONE || !IsEraAvailable(eraIndex) || eraYear < 1 || eraYear > kMaxYear)
        return 0;
    if (!Set(kEras[eraIndex].start.GetYear() + eraYear - 1, month, day))
        return 0;
    if (FindEra(m_date) != eraIndex) {
        Clear();
        return 0;
    }
    return 1;
}

CFmDate CFmDate::MakeEraDate(int eraIndex, int eraYear, int month, FmDatePrecision precision, FmDateFlags flags)
{
    CFmDate out;
    if (flags != FMDATE_FLAG_NONE || !IsEraAvailable(eraIndex) || eraYear < 1 || eraYear > kMaxYear)
        return out;
    if (month < 1 || month > 12)
        return out;
    const CDateData first(kEras[eraIndex].start.GetYear() + eraYear - 1, month, 1);
    if (!EraFits(first, precision, eraIndex))
        return out;
    out.m_date = first;
    out.m_precision = precision;
    out.m_era = FindEra(first) == eraIndex ? -1 : eraIndex;
    return out;
}

CFmDate CFmDate::Create(int eraIndex, int eraYear, FmDateFlags flags)
{
    return MakeEraDate(eraIndex, eraYear, 1, FMDATE_PRECISION_YEAR, flags);
}

CFmDate CFmDate::Create(int eraIndex, int eraYear, int month, FmDateFlags flags)
{
    return MakeEraDate(eraIndex, eraYear, month, FMDATE_PRECISION_MONTH, flags);
}

void CFmDate::TakeEraAndPrecision(const CFmDate& from)
{
    if (IsEmpty() || from.m_date != m_date)
        return;
    if (from.m_era >= 0 && !EraFits(m_date, from.m_precision, from.m_era))
        return;
    m_precision = from.m_precision;
    m_era = from.m_era;
}

// ---------------------------------------------------------------------------
// CFmDate: reading

int CFmDate::GetReki() const
{
    if (IsEmpty())
        return -1;
    return m_era >= 0 ? m_era : FindEra(m_date);
}

int CFmDate::GetEraYear() const
{
    const int era = GetReki();
    return era < 0 ? 0 : m_date.GetYear() - kEras[era].start.GetYear() + 1;
}

int CFmDate::GetDay() const { return IsEmpty() ? -1 : m_date.GetDayOfWeek(); }

void CFmDate::Truncate(FmDatePrecision precision)
{
    if (IsEmpty())
        return;
    if (precision != FMDATE_PRECISION_MONTH && precision != FMDATE_PRECISION_YEAR)
        return;
    if (precision <= m_precision)
        return;
    const int month = precision == FMDATE_PRECISION_YEAR ? 1 : m_date.GetMonth();
    m_date.Set(m_date.GetYear(), month, 1);
    m_precision = precision;
    m_era = -1;
}

CString CFmDate::GetFormat(const char* format, int calendar, int digits, int firstYear) const
{
    CString out;
    if (IsEmpty() || format == nullptr)
        return out;
    if (calendar < 0 || calendar > 1 || digits < 0 || digits > 2 || firstYear < 0 || firstYear > 1)
        return out;

    const int era = GetReki();
    const FmEraInfo& info = kEras[era];
    const int eraYear = GetEraYear();
    const bool writeGannen = calendar == 1 && firstYear == 1 && eraYear == 1;

    const std::string_view f(format);
    std::size_t pos = 0;
    while (pos < f.size()) {
        if (StartsWith(f, pos, "YYYY")) {
            PutNumber(out, m_date.GetYear(), 4, digits);
            pos += 4;
        } else if (StartsWith(f, pos, "YY")) {
            if (writeGannen)
                out += "元";
            else
                PutNumber(out, calendar == 1 ? eraYear : m_date.GetYear() % 100, 2, digits);
            pos += 2;
        } else if (StartsWith(f, pos, "Ｙ")) {
            if (writeGannen)
                out += "元";
            else
                out.AppendFormat("%d", calendar == 1 ? eraYear : m_date.GetYear());
            pos += std::strlen("Ｙ");
        } else if (StartsWith(f, pos, "MM")) {
            PutNumber(out, m_date.GetMonth(), 2, digits);
            pos += 2;
        } else if (StartsWith(f, pos, "DD")) {
            PutNumber(out, m_date.GetDay(), 2, digits);
            pos += 2;
        } else if (StartsWith(f, pos, "ＷＷ")) {
            out += info.names[0];
            pos += std::strlen("ＷＷ");
        } else if (StartsWith(f, pos, "Ｗ")) {
            out += info.names[0];
            pos += std::strlen("Ｗ");
        } else if (f[pos] == 'W') {
            out += info.names[2];
            pos += 1;
        } else {
            const std::size_t len = Cp932CharLength(f, pos);
            out += CString(f.data() + pos, static_cast<int>(len));
            pos += len;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// CFmDate: arithmetic

int CFmDate::Move(int unit, long long n)
{
    if (IsEmpty())
        return 0;
    if (n == 0)
        return 1;
    CDateData moved = m_date;
    const int ok = unit == 0 ? moved.AddDays(n) : moved.AddMonths(unit == 1 ? n : 12 * n);
    if (!ok || !InRange(moved)) {
        Clear();
        return 0;
    }
    m_date = moved;
    if (unit == 0)
        m_precision = FMDATE_PRECISION_DAY;
    else if (unit == 1 && m_precision == FMDATE_PRECISION_YEAR)
        m_precision = FMDATE_PRECISION_MONTH;
    m_era = -1;
    return 1;
}
