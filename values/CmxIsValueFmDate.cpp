#include "values/CmxIsValueFmDate.h"

#include "platform/calendar/Clock.h"

#include <climits>
#include <cstdlib>

// ---------------------------------------------------------------------------
// Construction

CCmxIsValueFmDate::CCmxIsValueFmDate(const CFmDate& date) { SetFmDate(date); }
CCmxIsValueFmDate::CCmxIsValueFmDate(const COleDateTime& dateTime) { SetOleDateTime(dateTime); }
CCmxIsValueFmDate::CCmxIsValueFmDate(int year, int month, int day) { SetSeireki(year, month, day); }
CCmxIsValueFmDate::CCmxIsValueFmDate(long yyyymmdd) { SetSeireki(yyyymmdd); }

CCmxIsValueFmDate::CCmxIsValueFmDate(CmxGENGO era, int eraYear, int month, int day, FmDateFlags flags)
{
    SetWareki(era, eraYear, month, day, flags);
}

CCmxIsValueFmDate::CCmxIsValueFmDate(CmxGENGO era, int eraYear, int month, FmDateFlags flags)
{
    SetWareki(era, eraYear, month, flags);
}

CCmxIsValueFmDate::CCmxIsValueFmDate(CmxGENGO era, int eraYear, FmDateFlags flags) { SetWareki(era, eraYear, flags); }

void CCmxIsValueFmDate::Clear()
{
    m_date.Clear();
    ClearFlag();
}

int CCmxIsValueFmDate::Accept(int ok)
{
    if (!ok) {
        Clear();
        return 0;
    }
    SetFlag();
    return 1;
}

// ---------------------------------------------------------------------------
// Setters

int CCmxIsValueFmDate::SetSeireki(long yyyymmdd)
{
    CString text;
    text.Format("%ld", yyyymmdd);
    return Accept(m_date.SetCheck(text, -1, FMDATE_FLAG_NONE));
}

int CCmxIsValueFmDate::SetSeireki(int year, int month, int day)
{
    // Parts out of their fields would mix into each other in the number
    // (month 13 of 2023 would read as January 2024), so they are refused here.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 9999)
        return Accept(0);
    return SetSeireki(year * 10000L + month * 100L + day);
}

int CCmxIsValueFmDate::SetFmDate(const CFmDate& date)
{
    const CDateData& part = date.GetDateData();
    if (!SetSeireki(part.GetYear(), part.GetMonth(), part.GetDay()))
        return 0;
    m_date.TakeEraAndPrecision(date);
    return 1;
}

int CCmxIsValueFmDate::SetWareki(CmxGENGO era, int eraYear, int month, int day, FmDateFlags flags)
{
    if (!CmxIsEraAvailable(era))
        return Accept(0);
    return Accept(m_date.SetCheck(eraYear, month, day, CmxConvertGengo(era), flags));
}

int CCmxIsValueFmDate::SetWareki(CmxGENGO era, int eraYear, int month, FmDateFlags flags)
{
    if (!CmxIsEraAvailable(era))
        return Accept(0);
    return SetFmDate(CFmDate::Create(CmxConvertGengo(era), eraYear, month, flags));
}

int CCmxIsValueFmDate::SetWareki(CmxGENGO era, int eraYear, FmDateFlags flags)
{
    if (!CmxIsEraAvailable(era))
        return Accept(0);
    return SetFmDate(CFmDate::Create(CmxConvertGengo(era), eraYear, flags));
}

int CCmxIsValueFmDate::SetOleDateTime(const COleDateTime& dateTime)
{
    switch (dateTime.GetStatus()) {
    case COleDateTime::invalid: Clear(); return 0;
    case COleDateTime::null: Clear(); return 1;
    case COleDateTime::valid: {
        int y, mo, d, h, mi, s;
        dateTime.GetParts(y, mo, d, h, mi, s);  // -1 in every part when the value is out of range
        return SetSeireki(y, mo, d);
    }
    default: return SetSeireki(-1, -1, -1);
    }
}

// ---------------------------------------------------------------------------
// Getters

int CCmxIsValueFmDate::GetSeireki(long& yyyymmdd) const
{
    if (IsNull()) {
        yyyymmdd = 0;
        return 0;
    }
    // A date of the years 1 to 9999 with a two-digit month and day writes
    // its number digit by digit: the number is the parts' own. Anything
    // else takes the written form's number as it stands.
    const CDateData& part = m_date.GetDateData();
    if (part.GetYear() >= 1 && part.GetYear() <= 9999 && part.GetMonth() <= 99 && part.GetDay() <= 99) {
        yyyymmdd = part.GetNumber();
        return 1;
    }
    yyyymmdd = std::atol(m_date.GetFormat("YYYYMMDD", 0, 1, 1));
    return 1;
}

int CCmxIsValueFmDate::GetSeireki(int& year, int& month, int& day) const
{
    long number = 0;
    if (!GetSeireki(number)) {
        year = month = day = 0;
        return 0;
    }
    year = static_cast<int>(number / 10000);
    month = static_cast<int>(number / 100 % 100);
    day = static_cast<int>(number % 100);
    return 1;
}

int CCmxIsValueFmDate::GetWareki(CmxGENGO& era, int& eraYear, int& month, int& day) const
{
    const CDateData& part = m_date.GetDateData();
    if (part.GetYear() == 0) {
        era = CMX_GENGO_NONE;
        eraYear = month = day = 0;
        return 0;
    }
    era = CmxConvertGengo(m_date.GetReki());
    eraYear = m_date.GetEraYear();
    month = part.GetMonth();
    day = part.GetDay();
    return 1;
}

int CCmxIsValueFmDate::GetEraYear() const { return IsNull() ? 0 : m_date.GetEraYear(); }

int CCmxIsValueFmDate::GetFmDate(CFmDate& date) const
{
    if (IsNull()) {
        date = CFmDate();
        return 0;
    }
    date = m_date;
    return 1;
}

CFmDate CCmxIsValueFmDate::GetFmDate() const { return IsNull() ? CFmDate() : m_date; }

CString CCmxIsValueFmDate::GetFormat(const char* format, int calendar, int digits, int firstYear) const
{
    if (IsNull())
        return CString();
    return m_date.GetFormat(format, calendar, digits, firstYear);
}

int CCmxIsValueFmDate::GetOleDateTime(COleDateTime& dateTime) const
{
    if (IsNull()) {
        dateTime = COleDateTime();
        return 0;
    }
    const CDateData& part = m_date.GetDateData();
    const int y = part.GetYear(), mo = part.GetMonth(), d = part.GetDay();
    dateTime.SetDate(y, mo, d);
    // Valid only when the value reads back as the same moment.
    int ry, rmo, rd, rh, rmi, rs;
    const bool same = dateTime.GetParts(ry, rmo, rd, rh, rmi, rs) && ry == y && rmo == mo && rd == d && rh == 0 &&
                      rmi == 0 && rs == 0;
    dateTime.SetStatus(same ? COleDateTime::valid : COleDateTime::invalid);
    return 1;
}

COleDateTime CCmxIsValueFmDate::GetOleDateTime() const
{
    COleDateTime out;
    if (IsNull()) {
        out.SetStatus(COleDateTime::null);
        return out;
    }
    GetOleDateTime(out);
    return out;
}

void CCmxIsValueFmDate::Truncate(FmDatePrecision precision)
{
    if (!IsNull())
        m_date.Truncate(precision);
}

// ---------------------------------------------------------------------------
// Arithmetic

void CCmxIsValueFmDate::AddDay(int n)
{
    if (IsNull() || n == 0)
        return;
    Accept(m_date.AddDay(n));  // the date class moves back for n < 0
}

void CCmxIsValueFmDate::AddMonth(int n)
{
    if (IsNull() || n == 0)
        return;
    Accept(m_date.AddMonth(n));  // the date class moves back for n < 0
}

void CCmxIsValueFmDate::AddYear(int n)
{
    if (IsNull() || n == 0)
        return;
    Accept(m_date.AddYear(n));  // the date class moves back for n < 0
}

CCmxIsValueFmDate& CCmxIsValueFmDate::operator+=(int days)
{
    AddDay(days);
    return *this;
}

CCmxIsValueFmDate& CCmxIsValueFmDate::operator-=(int days)
{
    if (days == INT_MIN) {
        // -INT_MIN does not fit an int; the move is far beyond the calendar.
        if (!IsNull())
            Clear();
        return *this;
    }
    AddDay(-days);
    return *this;
}

CCmxIsValueFmDate& CCmxIsValueFmDate::operator++() { return *this += 1; }
CCmxIsValueFmDate& CCmxIsValueFmDate::operator--() { return *this -= 1; }

CCmxIsValueFmDate CCmxIsValueFmDate::operator++(int)
{
    CCmxIsValueFmDate old = *this;
    *this += 1;
    return old;
}

CCmxIsValueFmDate CCmxIsValueFmDate::operator--(int)
{
    CCmxIsValueFmDate old = *this;
    *this -= 1;
    return old;
}

CCmxIsValueFmDate operator+(const CCmxIsValueFmDate& date, int days)
{
    CCmxIsValueFmDate out = date;
    out += days;
    return out;
}

CCmxIsValueFmDate operator-(const CCmxIsValueFmDate& date, int days)
{
    CCmxIsValueFmDate out = date;
    out -= days;
    return out;
}

// ---------------------------------------------------------------------------
// Comparisons

int operator==(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull() ? 1 : 0;
    return a.Date().GetDateData() == b.Date().GetDateData() ? 1 : 0;
}

int operator!=(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b) { return a == b ? 0 : 1; }

int operator<(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && !b.IsNull() ? 1 : 0;
    return a.Date().GetDateData() < b.Date().GetDateData() ? 1 : 0;
}

int operator>(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b)
{
    if (a.IsNull() || b.IsNull())
        return !a.IsNull() && b.IsNull() ? 1 : 0;
    return a.Date().GetDateData() > b.Date().GetDateData() ? 1 : 0;
}

int operator<=(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b) { return (a == b) || (a < b) ? 1 : 0; }
int operator>=(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b) { return (a == b) || (a > b) ? 1 : 0; }

// ---------------------------------------------------------------------------
// Today and age

CCmxIsValueFmDate CmxGetMachineDate()
{
    const CDateData today = CClock::Today();
    return CCmxIsValueFmDate(today.GetYear(), today.GetMonth(), today.GetDay());
}

int CmxCalcAge(CCmxIsValueFmDate birth, CCmxIsValueFmDate reference)
{
    int by, bm, bd, ry, rm, rd;
    if (!birth.GetSeireki(by, bm, bd) || !reference.GetSeireki(ry, rm, rd))
        return 0;
    int age = ry - by;
    if (rm < bm || (rm == bm && rd < bd))
        --age;
    return age;
}

int CmxCalcAge(CCmxIsValueFmDate birth) { return CmxCalcAge(birth, CmxGetMachineDate()); }

// ---------------------------------------------------------------------------
// Era functions

CmxGENGO CmxConvertGengo(int eraIndex)
{
    if (eraIndex < 0 || eraIndex > 4)
        return CMX_GENGO_NONE;
    return static_cast<CmxGENGO>(eraIndex + 1);
}

int CmxConvertGengo(CmxGENGO era)
{
    if (era == CMX_GENGO_LATEST)
        return CFmDate::GetLatestEra();
    if (era >= CMX_GENGO_MEIJI && era <= CMX_GENGO_REIWA)
        return era - 1;
    return -1;
}

int CmxIsEraAvailable(CmxGENGO era)
{
    const int index = CmxConvertGengo(era);
    return index >= 0 && CFmDate::IsEraAvailable(index) ? 1 : 0;
}

long CmxGetGengoStartDate(CmxGENGO era)
{
    const FmEraInfo* info = CFmDate::GetEraInfo(CmxConvertGengo(era));
    return info == nullptr ? 0 : info->start.GetNumber();
}

CString CmxGetGengoString(CmxGENGO_HENKAN form, CmxGENGO era)
{
    const FmEraInfo* info = CFmDate::GetEraInfo(CmxConvertGengo(era));
    if (info == nullptr || form < 0 || form > 2)
        return CString();
    return CString(info->names[form]);
}

CString CmxGetGengoString(int form, int era)
{
    return CmxGetGengoString(static_cast<CmxGENGO_HENKAN>(form), static_cast<CmxGENGO>(era));
}

namespace {

// Walks the eras while the date class has them; form -1 compares every form.
CmxGENGO FindGengo(int form, const CString& name)
{
    if (form < -1 || form > 2)
        return CMX_GENGO_NONE;
    for (int index = 0; CFmDate::IsEraAvailable(index); ++index) {
        const FmEraInfo* info = CFmDate::GetEraInfo(index);
        for (int f = 0; f < 3; ++f) {
            if ((form == -1 || form == f) && name == info->names[f])
                return CmxConvertGengo(index);
        }
    }
    return CMX_GENGO_NONE;
}

}  // namespace

CmxGENGO CmxGetGengo(const CString& name) { return FindGengo(-1, name); }

CmxGENGO CmxGetGengo(CmxGENGO_HENKAN form, const CString& name)
{
    // A form outside 0 to 2 has no names, so it matches nothing (not even an
    // empty text).
    return form >= 0 && form <= 2 ? FindGengo(form, name) : CMX_GENGO_NONE;
}

CmxGENGO CmxGetGengo(int form, const CString& name) { return CmxGetGengo(static_cast<CmxGENGO_HENKAN>(form), name); }

int CmxSeirekiToWareki(long yyyymmdd, CmxGENGO& era, int& eraYear, int& month, int& day)
{
    const CCmxIsValueFmDate date(yyyymmdd);
    if (date.IsNull())
        return 0;
    return date.GetWareki(era, eraYear, month, day);
}

int CmxWarekiToSeireki(CmxGENGO era, int eraYear, int month, int day, long& yyyymmdd)
{
    const CCmxIsValueFmDate date(era, eraYear, month, day, FMDATE_FLAG_NONE);
    if (date.IsNull())
        return 0;
    return date.GetSeireki(yyyymmdd);
}
