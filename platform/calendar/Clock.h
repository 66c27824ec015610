#pragma once
// The one clock of the system. Everything that needs today's date or the time
// of day reads it here, so tests can fix it. By default it reads the system
// clock in local time.

#include "platform/calendar/CivilDate.h"
#include "platform/calendar/FmDate.h"

#include <functional>

class CClock {
public:
    using Source = std::function<CivilDateTime()>;

    // The local date and time, to the second.
    static CivilDateTime Now();
    // The local date.
    static CDateData Today();

    // Fixes the clock at a moment (midnight when only the date is given).
    static void SetFixed(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Reads the time from a function of the caller's; an empty function
    // restores the system clock.
    static void SetSource(Source source);
    // Back to the system clock.
    static void UseSystemClock();
};

// Fixes the clock for the life of the object and restores the system clock
// when it goes (for tests).
class CFixedClock {
public:
    CFixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        CClock::SetFixed(year, month, day, hour, minute, second);
    }
    ~CFixedClock() { CClock::UseSystemClock(); }
    CFixedClock(const CFixedClock&) = delete;
    CFixedClock& operator=(const CFixedClock&) = delete;
};
