#pragma once
// COleDateTime: a date and time of day as an OLE automation date, with a
// status, as the date value type and the database records exchange it.
//
// The value counts days from 30 December 1899, midnight (value 0); the
// fraction is the time of day. Before that day the value is negative and its
// fraction still counts the time forward from midnight (-1.25 is
// 29 December 1899, 06:00). Dates from 1 January 100 to 31 December 9999 can
// be held; times are kept to the second.

class COleDateTimeSpan {
public:
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}

    double GetTotalDays() const { return m_span; }
    // Whole days, cut toward zero.
    long GetDays() const { return static_cast<long>(m_span); }

private:
    double m_span = 0.0;
};

class COleDateTime {
public:
    enum DateTimeStatus {
        valid = 0,
        invalid = 1,
        null = 2,
    };

    // Value 0 with status valid.
    COleDateTime() = default;
    // The value as given; valid when it lies in the range above.
    explicit COleDateTime(double value);
    // The moment; status invalid (value 0) when the parts are no real date
    // and time in the range.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // Set the moment (midnight for SetDate); 1 and status valid on success,
    // else 0 and status invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    double GetValue() const { return m_dt; }

    // Breaks the value into its parts; 1 on success. 0, with -1 in every
    // part, when the status is not valid or the value lies out of range.
    int GetParts(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    // One part each; -1 when GetParts fails.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

    // The clock's local date and time (platform/calendar/Clock.h).
    static COleDateTime GetCurrentTime();

    // Days between two values (as their real moments, which differs from the
    // raw values before 30 December 1899).
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    // By moment; the status takes no part.
    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const { return !(other < *this); }
    bool operator>=(const COleDateTime& other) const { return !(*this < other); }

private:
    // Seconds from 30 December 1899, midnight, of the value.
    double Moment() const;

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
