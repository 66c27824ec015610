#include "values/util/BrelHolidayInfo.h"

#include "platform/csv/MavrelFile.h"
#include "platform/settings/Settings.h"
#include "platform/text/Convert.h"
#include "platform/text/Locale.h"
#include "values/util/BrelStringHelper.h"
#include "values/util/CmxFileUtil.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

const char* const CBrelHolidayInfo::kFileName = "syukujitsu.csv";

// Eight buckets to start with and at most one date per bucket on average.
CBrelHolidayInfo::HolidaySet CBrelHolidayInfo::m_HolidySet = [] {
    HolidaySet set(8);
    set.max_load_factor(1.0f);
    return set;
}();
std::mutex CBrelHolidayInfo::s_holidayLock;

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t Fnv1a(int value)
{
    std::uint64_t hash = kFnvOffset;
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        hash ^= (bits >> (8 * i)) & 0xFF;
        hash *= kFnvPrime;
    }
    return hash;
}

// A date part of the list as the C library's atoi reads it, but held at the
// ends of the int range: atoi is undefined beyond them, and glibc's cuts
// 4294967297 to 1, which would make a month of a broken row valid.
int DatePart(const CString& piece)
{
    const long long v = std::strtoll(piece, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// The malformed-list report goes to the error stream once per process.
void ReportOnce(const CMavrelError& error)
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    std::fprintf(stderr, "holiday list not read: %s\n", TextForUser(error.Describe()).c_str());
}

}  // namespace

std::size_t CBrelHolidayInfo::DateHash::operator()(const CCmxIsValueFmDate& date) const noexcept
{
    if (date.IsNull())
        return 0;
    // Equal dates must hash alike, so the era is the era of the day, not an
    // era that a year-only or year-month date may carry explicitly.
    const CDateData& day = date.Date().GetDateData();
    CFmDate whole(day.GetYear(), day.GetMonth(), day.GetDay());
    std::uint64_t hash = Fnv1a(whole.GetReki());
    for (int part : {whole.GetEraYear(), day.GetMonth(), day.GetDay()})
        hash = (hash ^ Fnv1a(part)) * kFnvPrime;
    return static_cast<std::size_t>(hash);
}

CBrelHolidayInfo::CBrelHolidayInfo(const char* groupCode, const char* programCode)
    : m_groupCode(groupCode), m_programCode(programCode)
{
    Load();
}

int CBrelHolidayInfo::IsHoliday(const CCmxIsValueFmDate& date) const
{
    if (date.IsNull())
        return 0;
    std::lock_guard<std::mutex> lock(s_holidayLock);
    return m_HolidySet.count(date) ? 1 : 0;
}

int CBrelHolidayInfo::IsWeekend(const CCmxIsValueFmDate& date) const
{
    int weekday = date.Date().GetDay();
    return weekday == 0 || weekday == 6 ? 1 : 0;
}

CCmxIsValueFmDate CBrelHolidayInfo::GetWeekday(const CCmxIsValueFmDate& date) const
{
    CCmxIsValueFmDate day = date;
    // AddDay makes the date null past the last date the class holds; a null
    // date is neither a weekend nor a holiday, so the walk always ends.
    while (IsWeekend(day) || IsHoliday(day))
        day.AddDay(1);
    return day;
}

CString CBrelHolidayInfo::GetProgramFolder() const
{
    CSettingsKey key;
    if (!key.Open(m_groupCode, m_programCode))
        return CString();
    CString current, program;
    if (!key.GetString(nullptr, "CurrentFolder", current) || !key.GetString(nullptr, "ProgramFolder", program))
        return CString();
    return CmxCombinePath(current, program);
}

void CBrelHolidayInfo::Load()
{
    std::lock_guard<std::mutex> lock(s_holidayLock);
    if (!m_HolidySet.empty())
        return;
    // Without a known program folder there is no list to read (a bare file
    // name would be looked up in whatever the working folder happens to be).
    CString folder = GetProgramFolder();
    if (folder.IsEmpty())
        return;
    CString path = CmxCombinePath(folder, kFileName);
    CMavrelFile1 list;
    if (!list.Load(path, MAVREL_ENCODING_CP932)) {
        if (list.GetLastError().line > 0)
            ReportOnce(list.GetLastError());
        return;
    }
    for (int row = 1; row < list.GetRowCount(); ++row) {
        CString first;
        if (!list.GetCell(row, 0, first))
            continue;  // a blank line
        std::vector<CString> parts = CBrelStringHelper::Split(first, "/");
        if (parts.size() != 3)
            continue;
        CCmxIsValueFmDate date(DatePart(parts[0]), DatePart(parts[1]), DatePart(parts[2]));
        if (!date.IsNull())
            m_HolidySet.insert(date);
    }
}
