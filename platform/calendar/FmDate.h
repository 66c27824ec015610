#pragma once
// The calendar date of the code base: CDateData (the bare Western year, month
// and day) and CFmDate (a checked date with its Japanese era).
//
// Era table (index, start date, name forms 0 / 1 / 2):
//   0 Meiji   1868-01-01  "明治" "明" "M"
//   1 Taisho  1912-07-30  "大正" "大" "T"
//   2 Showa   1926-12-25  "昭和" "昭" "S"
//   3 Heisei  1989-01-08  "平成" "平" "H"
//   4 Reiwa   2019-05-01  "令和" "令" "R"
// An era runs from its start date to the day before the next era starts; the
// latest era is open. Meiji is counted from 1 January 1868, as the tax forms
// count it. Form 0 is the two-kanji name (4 bytes in CP932), form 1 the
// one-kanji short name (2 bytes), form 2 the Latin letter (1 byte).
//
// A CFmDate is either empty (year 0) or a valid date between 1868-01-01 and
// 9999-12-31. Every operation that would make anything else refuses: it
// returns 0 and leaves the date empty. A date is never moved to a "nearest"
// valid date.
//
// A date has a precision: a whole date, a year and month, or a year alone.
// Year-month and year-only dates keep the first day of their month or year in
// the date part, so they compare and convert as that day. They can carry an
// explicit era when their month or year overlaps that era without starting in
// it: the year 2019 as Reiwa 1 (1 January 2019 is Heisei 31), December 1926 as
// Showa 1. Whole dates always carry the era of their day.

#include "platform/mfc/CString.h"

#include <cstdint>

// Options of the era-date setters. No option is defined yet; every setter
// refuses other values, so a caller cannot pass an option that silently does
// nothing.
enum FmDateFlags : int {
    FMDATE_FLAG_NONE = 0,
};

// How much of a date is meaningful.
enum FmDatePrecision : int {
    FMDATE_PRECISION_DAY = 0,    // year, month and day
    FMDATE_PRECISION_MONTH = 1,  // year and month; the day part is 1
    FMDATE_PRECISION_YEAR = 2,   // the year alone; the month and day parts are 1
};

// Western year, month and day. Holds any values; the arithmetic works on real
// calendar dates (years 1 to 9999) only and answers 0 for anything else.
class CDateData {
public:
    constexpr CDateData() = default;
    constexpr CDateData(int year, int month, int day) { Set(year, month, day); }

    // Stores the parts as given; parts that do not fit the field widths (a
    // year outside -32768 to 32767, a month or day outside 0 to 255) store
    // the empty date part instead.
    constexpr void Set(int year, int month, int day)
    {
        if (year < -32768 || year > 32767 || month < 0 || month > 255 || day < 0 || day > 255)
            year = month = day = 0;
        m_year = static_cast<std::int16_t>(year);
        m_month = static_cast<std::uint8_t>(month);
        m_day = static_cast<std::uint8_t>(day);
    }
    // Year, month and day 0: the empty date part.
    constexpr void Clear() { Set(0, 0, 0); }
    constexpr bool IsEmpty() const { return m_year == 0; }

    constexpr int GetYear() const { return m_year; }
    constexpr int GetMonth() const { return m_month; }
    constexpr int GetDay() const { return m_day; }
    // year × 10000 + month × 100 + day.
    constexpr long GetNumber() const { return m_year * 10000L + m_month * 100L + m_day; }

    // True for a real date of the years 1 to 9999.
    bool IsCalendarDate() const;

    // Day of the week, 0 Sunday to 6 Saturday; -1 for no real date.
    int GetDayOfWeek() const;

    // Moves the date; 1 on success. Months and years keep the day where the
    // target month has it and take the month's last day otherwise (31 January
    // plus one month is 28 or 29 February). A result outside the years 1 to
    // 9999, or a date part that is no real date, gives 0 and no change.
    int AddDay(int n) { return AddDays(n); }
    int DecDay(int n) { return AddDays(-static_cast<long long>(n)); }
    int AddMonth(int n) { return AddMonths(n); }
    int DecMonth(int n) { return AddMonths(-static_cast<long long>(n)); }
    int AddYear(int n) { return AddMonths(12LL * n); }
    int DecYear(int n) { return AddMonths(-12LL * n); }
    int AddDays(long long n);
    int AddMonths(long long n);

    friend bool operator==(const CDateData& a, const CDateData& b) { return a.GetNumber() == b.GetNumber(); }
    friend bool operator!=(const CDateData& a, const CDateData& b) { return !(a == b); }
    friend bool operator<(const CDateData& a, const CDateData& b) { return a.GetNumber() < b.GetNumber(); }
    friend bool operator>(const CDateData& a, const CDateData& b) { return b < a; }
    friend bool operator<=(const CDateData& a, const CDateData& b) { return !(b < a); }
    friend bool operator>=(const CDateData& a, const CDateData& b) { return !(a < b); }

private:
    std::int16_t m_year = 0;
    std::uint8_t m_month = 0;
    std::uint8_t m_day = 0;
};

// One record of the era table.
struct FmEraInfo {
    CDateData start;       // first day of the era
    const char* names[3];  // name forms 0, 1, 2 (CP932)
};

class CFmDate {
public:
    CFmDate() = default;
    // The Western date, or an empty date when the parts are no valid date.
    CFmDate(int year, int month, int day) { Set(year, month, day); }

    // Era table. Indexes run from 0 (the oldest era) to GetLatestEra().
    static int GetEraCount();
    static int GetLatestEra();
    static int IsEraAvailable(int eraIndex);
    // The era's record, or nullptr for an index outside the table.
    static const FmEraInfo* GetEraInfo(int eraIndex);
    // The era of a day: the last era that starts on or before it; -1 before
    // the first era or for no real date.
    static int FindEra(const CDateData& day);

    // Western date from its parts; 1 when valid, else 0 and an empty date.
    int Set(int year, int month, int day);
    // Western date from the text "YYYYMMDD" (exactly eight digits). With an
    // era index of 0 or more the date must also lie in that era; -1 takes the
    // era of the day. 1 when accepted, else 0 and an empty date.
    int SetCheck(const char* text, int eraIndex, FmDateFlags flags);
    // Whole era date: the day must lie in the era (Heisei 31 April 30 is the
    // last Heisei day; Heisei 31 May 1 is refused). 1 or 0 as above.
    int SetCheck(int eraYear, int month, int day, int eraIndex, FmDateFlags flags);

    // Year-only era date: the year whose part in the era is the given era
    // year, kept as 1 January with the era attached. Reiwa 1 is 2019 (with
    // Reiwa as its era), Heisei 31 is 2019 too, Heisei 32 is refused. An empty
    // date when the era, year or flags are refused.
    static CFmDate Create(int eraIndex, int eraYear, FmDateFlags flags);
    // Year-month era date, kept as the 1st of the month with the era attached.
    // The month must overlap the era: Showa 1 December and Heisei 31 April are
    // accepted, Reiwa 1 April and Heisei 31 May are refused.
    static CFmDate Create(int eraIndex, int eraYear, int month, FmDateFlags flags);

    void Clear();
    int IsEmpty() const { return m_date.IsEmpty() ? 1 : 0; }

    // The year, month and day are read through the date part
    // (GetDateData().GetDay() is the day of the month).
    const CDateData& GetDateData() const { return m_date; }
    FmDatePrecision GetPrecision() const { return m_precision; }

    // Era index of the date (its explicit era, else the era of its day); -1
    // when empty.
    int GetReki() const;
    // Year within that era (1 for the era's first year); 0 when empty.
    int GetEraYear() const;
    // The day of the week, 0 Sunday to 6 Saturday; -1 when empty.
    int GetDay() const;

    // Cuts the date to a precision: MONTH sets the day to 1, YEAR sets month
    // and day to 1. The date then carries the era of that first day. A finer
    // precision than the date has, an unknown precision or an empty date
    // changes nothing.
    void Truncate(FmDatePrecision precision);
    void Truncate(int precision) { Truncate(static_cast<FmDatePrecision>(precision)); }

    // The date as text by a pattern. Tokens, matched at character starts
    // (longest first); every other character is copied as it is:
    //   YYYY   the Western year
    //   YY     calendar 1: the era year in two places;
    //          calendar 0: the last two digits of the Western year
    //   Ｙ     the era year (calendar 1) or the Western year (calendar 0),
    //          never padded
    //   MM DD  the month and the day in two places
    //   ＷＷ Ｗ the era name in form 0 ("令和", 4 bytes), so "ＷYY年MM月DD日"
    //          is always 16 bytes with digits 1 (the CSV era-date layout)
    //   W      the era letter, form 2 ("R")
    // calendar: 0 Western, 1 Japanese era; it decides YY and Ｙ.
    // digits: how a number fills its places: 0 not padded ("6", "4"),
    //   1 zero-padded ("06", "04"), 2 blank-padded (" 6", " 4").
    // firstYear: 1 writes the first year of an era as "元" (calendar 1 only);
    //   0 writes it as a number.
    // A year-month or year-only date writes its stored month and day (1), so
    // such dates are formatted with year (and month) tokens only.
    // Empty text for an empty date, a null pattern or options out of range.
    CString GetFormat(const char* format, int calendar, int digits, int firstYear) const;

    // Arithmetic; 1 on success. A result outside 1868-01-01 to 9999-12-31
    // empties the date and gives 0; an empty date stays empty (0). Day steps
    // make a whole date; month steps keep a year-month date and turn a
    // year-only date into a year-month one; year steps keep the precision.
    // The result carries the era of its day.
    int AddDay(int n) { return Move(0, n); }
    int DecDay(int n) { return Move(0, -static_cast<long long>(n)); }
    int AddMonth(int n) { return Move(1, n); }
    int DecMonth(int n) { return Move(1, -static_cast<long long>(n)); }
    int AddYear(int n) { return Move(2, n); }
    int DecYear(int n) { return Move(2, -static_cast<long long>(n)); }

    CFmDate& operator+=(int days)
    {
        AddDay(days);
        return *this;
    }
    CFmDate& operator-=(int days)
    {
        DecDay(days);
        return *this;
    }
    CFmDate& operator++()
    {
        AddDay(1);
        return *this;
    }
    CFmDate& operator--()
    {
        DecDay(1);
        return *this;
    }
    CFmDate operator++(int)
    {
        CFmDate old = *this;
        AddDay(1);
        return old;
    }
    CFmDate operator--(int)
    {
        CFmDate old = *this;
        DecDay(1);
        return old;
    }
    friend CFmDate operator+(CFmDate d, int days)
    {
        d += days;
        return d;
    }
    friend CFmDate operator-(CFmDate d, int days)
    {
        d -= days;
        return d;
    }

    // Dates compare by their date part (an empty date is year 0, so it sorts
    // first); precision and era take no part.
    friend bool operator==(const CFmDate& a, const CFmDate& b) { return a.m_date == b.m_date; }
    friend bool operator!=(const CFmDate& a, const CFmDate& b) { return a.m_date != b.m_date; }
    friend bool operator<(const CFmDate& a, const CFmDate& b) { return a.m_date < b.m_date; }
    friend bool operator>(const CFmDate& a, const CFmDate& b) { return a.m_date > b.m_date; }
    friend bool operator<=(const CFmDate& a, const CFmDate& b) { return a.m_date <= b.m_date; }
    friend bool operator>=(const CFmDate& a, const CFmDate& b) { return a.m_date >= b.m_date; }

    // Copies the precision and explicit era of another date onto this one,
    // when this one holds the same date part and the era still fits it;
    // otherwise nothing changes. Used by the value type, which checks the
    // date part on its own path and then keeps what the source carried.
    void TakeEraAndPrecision(const CFmDate& from);

private:
    int Move(int unit, long long n);
    // True when the era may be attached to a date part of that precision.
    static bool EraFits(const CDateData& first, FmDatePrecision precision, int eraIndex);
    static CFmDate MakeEraDate(int eraIndex, int eraYear, int month, FmDatePrecision precision, FmDateFlags flags);

    CDateData m_date;
    FmDatePrecision m_precision = FMDATE_PRECISION_DAY;
    int m_era = -1;  // explicit era index of a year or year-month date; -1: the era of the day
};
