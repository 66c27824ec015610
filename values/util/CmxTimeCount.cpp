#include "values/util/CmxTimeCount.h"

#include "values/util/CmxFileWrite.h"

#include "platform/text/Convert.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace {

DWORD MonotonicTicks()
{
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    unsigned long long ms =
        static_cast<unsigned long long>(ts.tv_sec) * 1000ull + static_cast<unsigned long long>(ts.tv_nsec) / 1000000ull;
    return static_cast<DWORD>(ms);  // 32 bits, wrapping as a tick count does
}

DWORD (*g_ticks)() = MonotonicTicks;

}  // namespace

CCmxTimeCount* CCmxTimeCount::m_pActiveTimeCount = nullptr;
DWORD CCmxTimeCount::MODE2CountTime = 0;

CCmxTimeCount::CCmxTimeCount(const char* fileName) : m_fileName(fileName) {}

CCmxTimeCount::~CCmxTimeCount()
{
    FileWrite();
    // A destroyed instance must not stay active: the next CountStart would
    // use freed records.
    if (m_pActiveTimeCount == this)
        m_pActiveTimeCount = nullptr;
}

void CCmxTimeCount::SetWriteFileName(const char* fileName)
{
    if (fileName)
        m_fileName = fileName;
}

void CCmxTimeCount::SetCountMode(int mode) { m_mode = mode; }

void CCmxTimeCount::CountInit()
{
    m_pActiveTimeCount = this;
    MODE2CountTime = 0;
}

void CCmxTimeCount::CountTerm()
{
    if (m_pActiveTimeCount == this)
        m_pActiveTimeCount = nullptr;
}

void CCmxTimeCount::SetActiveTimeCountMode(int mode)
{
    if (m_pActiveTimeCount)
        m_pActiveTimeCount->SetCountMode(mode);
}

void CCmxTimeCount::CountStart(const char* name)
{
    if (!m_pActiveTimeCount)
        return;
    CCmxTimeCountRecord& record = m_pActiveTimeCount->m_sections[CString(name)];
    record.start = g_ticks();
    record.mode2Start = MODE2CountTime;
}

void CCmxTimeCount::CountEnd(const char* name)
{
    if (!m_pActiveTimeCount)
        return;
    CCmxTimeCountRecord record;
    CString key(name);
    if (!m_pActiveTimeCount->m_sections.Lookup(key, record))
        return;
    DWORD elapsed = g_ticks() - record.start;
    if (m_pActiveTimeCount->m_mode == COUNT_WITHOUT_NESTED) {
        DWORD nested = MODE2CountTime - record.mode2Start;
        // Sections that overlap without nesting can count more than the
        // elapsed time; the section then counts nothing rather than wrap.
        elapsed = nested < elapsed ? elapsed - nested : 0;
    }
    record.total += elapsed;
    MODE2CountTime += elapsed;
    m_pActiveTimeCount->m_sections.SetAt(key, record);
}

int CCmxTimeCount::FileWrite()
{
    if (m_fileName.IsEmpty())
        return 1;
    std::string text;
    POSITION pos = m_sections.GetStartPosition();
    while (pos) {
        CString name;
        CCmxTimeCountRecord record;
        m_sections.GetNextAssoc(pos, name, record);
        CString line;
        line.Format("%s,%.3lf\n", name.GetString(), record.total / 1000.0);
        text.append(line.GetString(), static_cast<std::size_t>(line.GetLength()));
    }
    std::string path;
    if (!Cp932ToUtf8(std::string_view(m_fileName.GetString(), static_cast<std::size_t>(m_fileName.GetLength())), path))
        return 0;
    return CmxWriteFileReplacing(path, text) ? 1 : 0;
}

bool CCmxTimeCount::GetTotal(const char* name, DWORD& milliseconds) const
{
    CCmxTimeCountRecord record;
    if (!m_sections.Lookup(CString(name), record))
        return false;
    milliseconds = record.total;
    return true;
}

void CCmxTimeCount::SetTickSource(DWORD (*source)()) { g_ticks = source ? source : MonotonicTicks; }
