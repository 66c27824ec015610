// Calendar date with a null state, the era enumeration and the era functions.
//
// CCmxIsValueFmDate wraps the checked calendar date CFmDate
// (platform/calendar/FmDate.h), which holds the era table, validates dates and
// does the calendar arithmetic. Null rules, as for the amounts:
//  - a null date always holds the empty date part (year 0);
//  - a setter that is given no valid date returns 0 and makes the date null
//    (30 February, month 13, Heisei 31 May 1 are refused, never moved to a
//    nearby valid date);
//  - arithmetic leaves a null date null;
//  - null compares below every set date, and two nulls are equal.
#pragma once

#include "platform/calendar/FmDate.h"
#include "platform/calendar/OleDateTime.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValue.h"

// Era of a date: 1 to 5 are the eras at index 0 to 4 of the date class's era
// table, oldest first.
enum CmxGENGO : int {
    CMX_GENGO_LATEST = -1,  // asks for the latest era of the table
    CMX_GENGO_NONE = 0,
    CMX_GENGO_MEIJI = 1,
    CMX_GENGO_TAISHO = 2,
    CMX_GENGO_SHOWA = 3,
    CMX_GENGO_HEISEI = 4,
    CMX_GENGO_REIWA = 5,
};

// Name form of an era.
enum CmxGENGO_HENKAN : int {
    CMX_GENGO_HENKAN_KANJI = 0,   // the two-kanji name, "令和"
    CMX_GENGO_HENKAN_SHORT = 1,   // the one-kanji name, "令"
    CMX_GENGO_HENKAN_LETTER = 2,  // the Latin letter, "R"
};

class CCmxIsValueFmDate : public CCmxIsValue {
public:
    // Every constructor starts from a null date and then calls the setter of
    // its arguments.
    CCmxIsValueFmDate() = default;
    CCmxIsValueFmDate(const CFmDate& date);
    CCmxIsValueFmDate(const COleDateTime& dateTime);
    CCmxIsValueFmDate(int year, int month, int day);
    CCmxIsValueFmDate(long yyyymmdd);
    CCmxIsValueFmDate(CmxGENGO era, int eraYear, int month, int day, FmDateFlags flags);
    CCmxIsValueFmDate(CmxGENGO era, int eraYear, int month, FmDateFlags flags);
    CCmxIsValueFmDate(CmxGENGO era, int eraYear, FmDateFlags flags);
    CCmxIsValueFmDate(const CCmxIsValueFmDate&) = default;
    CCmxIsValueFmDate(CCmxIsValueFmDate&&) = default;
    CCmxIsValueFmDate& operator=(const CCmxIsValueFmDate&) = default;
    CCmxIsValueFmDate& operator=(CCmxIsValueFmDate&&) = default;

    CmxIsValueType GetIsValueType() const { return CMX_VALUE_DATE; }

    // Empties the date part, then clears the flag.
    void Clear() override;

    // Setters: 1 on success; 0 on failure, which makes the date null.
    // The date year × 10000 + month × 100 + day.
    int SetSeireki(long yyyymmdd);
    int SetSeireki(int year, int month, int day);
    // The date's year, month and day, checked as SetSeireki does; a year-only
    // or year-month date keeps its precision and era.
    int SetFmDate(const CFmDate& date);
    // A whole era date: the day must lie in the era.
    int SetWareki(CmxGENGO era, int eraYear, int month, int day, FmDateFlags flags);
    // A year-month era date (the 1st of the month; the month must overlap
    // the era, so Showa 1 December is accepted).
    int SetWareki(CmxGENGO era, int eraYear, int month, FmDateFlags flags);
    // A year-only era date (1 January; the year must overlap the era, so
    // Reiwa 1 is 2019 and Heisei 32 is refused).
    int SetWareki(CmxGENGO era, int eraYear, FmDateFlags flags);
    // By the status: valid sets the date of the value (the time of day is
    // dropped); null makes the date null and returns 1; invalid and any other
    // status make it null and return 0.
    int SetOleDateTime(const COleDateTime& dateTime);

    // Getters.
    // year × 10000 + month × 100 + day and 1; 0 and 0 when null.
    int GetSeireki(long& yyyymmdd) const;
    // Year, month and day and 1; 0 with all three 0 when null.
    int GetSeireki(int& year, int& month, int& day) const;
    // Era (CMX_GENGO_MEIJI to CMX_GENGO_REIWA), year within the era, month
    // and day, and 1; 0 with all four 0 when null.
    int GetWareki(CmxGENGO& era, int& eraYear, int& month, int& day) const;
    // The year within the era; 0 when null.
    int GetEraYear() const;
    // The calendar date and 1; a default (empty) date and 0 when null.
    int GetFmDate(CFmDate& date) const;
    CFmDate GetFmDate() const;
    // CFmDate::GetFormat with the three options; empty text when null.
    CString GetFormat(const char* format, int calendar, int digits, int firstYear) const;
    // Set: the date at 00:00:00, status valid, and 1. Null: value 0 with
    // status valid, and 0.
    int GetOleDateTime(COleDateTime& dateTime) const;
    // Set: the date at 00:00:00. Null: value 0 with status null.
    COleDateTime GetOleDateTime() const;

    // CFmDate::Truncate; nothing when null. Precision 2 keeps the year: the
    // date then stands for 1 January and carries that day's era.
    void Truncate(FmDatePrecision precision);
    void Truncate(int precision) { Truncate(static_cast<FmDatePrecision>(precision)); }

    // Arithmetic. A null date stays null. A result outside 1868-01-01 to
    // 9999-12-31 makes the date null. Months and years keep the day where the
    // target month has it, else take the month's last day (31 January plus
    // one month is 29 February 2024; 29 February 2024 plus one year is
    // 28 February 2025).
    void AddDay(int n);
    void AddMonth(int n);
    void AddYear(int n);
    CCmxIsValueFmDate& operator+=(int days);
    CCmxIsValueFmDate& operator-=(int days);
    CCmxIsValueFmDate& operator++();
    CCmxIsValueFmDate& operator--();
    CCmxIsValueFmDate operator++(int);
    CCmxIsValueFmDate operator--(int);

    const CFmDate& Date() const { return m_date; }

private:
    // Takes a checked date and sets the flag, or clears; the setters' result.
    int Accept(int ok);

    CFmDate m_date;
};

// n days later or earlier; null stays null.
CCmxIsValueFmDate operator+(const CCmxIsValueFmDate& date, int days);
CCmxIsValueFmDate operator-(const CCmxIsValueFmDate& date, int days);

// Null compares below every set date; two nulls are equal.
int operator==(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b);
int operator!=(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b);
int operator<(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b);
int operator>(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b);
int operator<=(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b);
int operator>=(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b);

// Today's local date (through the clock of platform/calendar/Clock.h) as a
// set date.
CCmxIsValueFmDate CmxGetMachineDate();

// Age in whole years on the reference date: reference year - birth year, less
// 1 before the birthday of that year. Someone born on 29 February is a year
// older on 1 March of a common year. 0 when either date is null.
int CmxCalcAge(CCmxIsValueFmDate birth, CCmxIsValueFmDate reference);
// Age today (CmxGetMachineDate).
int CmxCalcAge(CCmxIsValueFmDate birth);

// Era functions.
// Era index of the date class (0 to 4) to era (1 to 5); any other index 0.
CmxGENGO CmxConvertGengo(int eraIndex);
// Era to the date class's era index; CMX_GENGO_LATEST gives the latest
// index; any other value -1.
int CmxConvertGengo(CmxGENGO era);
// 1 when the date class has the era.
int CmxIsEraAvailable(CmxGENGO era);
// First day of the era as year × 10000 + month × 100 + day; 0 for no era.
long CmxGetGengoStartDate(CmxGENGO era);
// The era's name in the form; empty for no era or a form other than 0 to 2.
CString CmxGetGengoString(CmxGENGO_HENKAN form, CmxGENGO era);
CString CmxGetGengoString(int form, int era);
// The first era (oldest first) with a name form equal to the text (exact,
// case-sensitive); 0 when none.
CmxGENGO CmxGetGengo(const CString& name);
// The same, comparing the one form; 0 for a form other than 0 to 2.
CmxGENGO CmxGetGengo(CmxGENGO_HENKAN form, const CString& name);
CmxGENGO CmxGetGengo(int form, const CString& name);
// The date year × 10000 + month × 100 + day as era parts; 0 (outputs
// untouched) when it is no valid date.
int CmxSeirekiToWareki(long yyyymmdd, CmxGENGO& era, int& eraYear, int& month, int& day);
// A whole era date as year × 10000 + month × 100 + day; 0 (output untouched)
// when it is no valid date of that era.
int CmxWarekiToSeireki(CmxGENGO era, int eraYear, int month, int day, long& yyyymmdd);
