// Holidays and business days: whether a date is a weekend or a national
// holiday of Japan, and the next business day.
//
// The holidays come from the holiday list "syukujitsu.csv" in the product's
// program folder (the settings "CurrentFolder" and "ProgramFolder" of the
// product's key, joined). The list is a CSV file of the CSV layer
// (platform/csv/MavrelFile.h, CP932): its first row is a header and is
// skipped; of every later row only the first cell is read, a date written
// year/month/day ("2024/1/8"; leading zeros not needed, each part read as the
// C library's atoi reads it). A row whose first cell does not split into
// exactly three parts, or whose parts make no valid date, is passed over.
//
// The holidays are read once per process into one set that all instances
// share, at the first construction that finds the set empty. A list that is
// missing, unreadable or malformed leaves the set empty (a malformed list is
// reported once per process on the error stream, with its line), and the next
// construction tries again; until then every date that is not a weekend is a
// business day. No message box is shown.
#pragma once

#include "platform/mfc/CString.h"
#include "values/CmxIsValueFmDate.h"

#include <cstddef>
#include <mutex>
#include <unordered_set>

class CBrelHolidayInfo {
public:
    // Keeps the product's settings group code and program code ("SYOTOKU",
    // "Rv52") and reads the holiday list unless the set is filled already.
    CBrelHolidayInfo(const char* groupCode, const char* programCode);
    CBrelHolidayInfo(const CBrelHolidayInfo&) = default;
    CBrelHolidayInfo& operator=(const CBrelHolidayInfo&) = default;
    virtual ~CBrelHolidayInfo() = default;

    // 1 when the date is in the holiday list; 0 for a null date.
    int IsHoliday(const CCmxIsValueFmDate& date) const;
    // 1 when the date falls on a Saturday or a Sunday; 0 for a null date.
    int IsWeekend(const CCmxIsValueFmDate& date) const;
    // The date itself when it is a business day, else the first later day
    // that is neither a weekend nor a holiday. A null date gives null (and so
    // does a search that runs past the last date the date class holds).
    CCmxIsValueFmDate GetWeekday(const CCmxIsValueFmDate& date) const;

    // The holiday list's file name.
    static const char* const kFileName;  // "syukujitsu.csv"

protected:
    // CurrentFolder joined with ProgramFolder of the product's key; the empty
    // text when the key or either value can not be read.
    CString GetProgramFolder() const;
    // Reads the holiday list into the set when the set is empty.
    void Load();

    // Dates hash by the FNV-1a hash of their era, era year, month and day
    // (a null date hashes to 0) and compare with the date equality.
    struct DateHash {
        std::size_t operator()(const CCmxIsValueFmDate& date) const noexcept;
    };
    struct DateEqual {
        bool operator()(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b) const noexcept { return (a == b) != 0; }
    };
    using HolidaySet = std::unordered_set<CCmxIsValueFmDate, DateHash, DateEqual>;

    // The holidays of the process, shared by all instances; guarded by
    // s_holidayLock.
    static HolidaySet m_HolidySet;
    static std::mutex s_holidayLock;

private:
    CString m_groupCode;
    CString m_programCode;
};
