// A named stopwatch: sections started and ended by name add up their
// milliseconds, and the totals are written to a file, one line per section.
// One instance is active at a time; the static CountStart and CountEnd work
// on it and do nothing without one.
//
// Ticks are 32-bit milliseconds of the monotonic clock; differences are taken
// modulo 2^32, so a wrap of the tick count does not spoil a section.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/Types.h"

struct CCmxTimeCountRecord {
    DWORD start = 0;       // tick at the last CountStart
    DWORD total = 0;       // milliseconds counted
    DWORD mode2Start = 0;  // MODE2CountTime at the last CountStart
};

class CCmxTimeCount {
public:
    // 0: elapsed time; 1: elapsed time without the sections that ended in
    // between (nested sections).
    enum CountMode { COUNT_ELAPSED = 0, COUNT_WITHOUT_NESTED = 1 };

    explicit CCmxTimeCount(const char* fileName = nullptr);
    // Writes the file (FileWrite); an active instance also stops being active.
    ~CCmxTimeCount();
    CCmxTimeCount(const CCmxTimeCount&) = delete;
    CCmxTimeCount& operator=(const CCmxTimeCount&) = delete;

    // A null name leaves the name unchanged.
    void SetWriteFileName(const char* fileName);
    void SetCountMode(int mode);
    int GetCountMode() const { return m_mode; }

    // Makes this instance active and sets MODE2CountTime to 0.
    void CountInit();
    // Ends the activity of this instance when it is the active one.
    void CountTerm();

    static void SetActiveTimeCountMode(int mode);
    static void CountStart(const char* name);
    static void CountEnd(const char* name);

    // With a file name set, writes the file anew (a temporary file renamed
    // into place): one line "%s,%.3lf\n" of the name and the total in seconds
    // for each section, in the order the sections were first started. The
    // names are written as they are (CP932). 1 on success or without a name.
    int FileWrite();

    // The total of a section in milliseconds; false for an unknown name.
    bool GetTotal(const char* name, DWORD& milliseconds) const;

    // The tick source (milliseconds); tests give their own, null restores
    // the monotonic clock.
    static void SetTickSource(DWORD (*source)());

    static CCmxTimeCount* m_pActiveTimeCount;
    static DWORD MODE2CountTime;

private:
    CString m_fileName;
    CMap<CString, const CString&, CCmxTimeCountRecord, const CCmxTimeCountRecord&> m_sections;
    int m_mode = COUNT_ELAPSED;
};
