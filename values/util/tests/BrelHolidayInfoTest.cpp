#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "values/util/BrelHolidayInfo.h"
#include "values/util/tests/SettingsFolder.h"

namespace fs = std::filesystem;

namespace {

// Opens the protected parts and empties the process's holiday set, so that
// each case starts as a fresh process would.
class Holidays : public CBrelHolidayInfo {
public:
    using CBrelHolidayInfo::CBrelHolidayInfo;
    using CBrelHolidayInfo::GetProgramFolder;
    static void Forget()
    {
        std::lock_guard<std::mutex> lock(s_holidayLock);
        m_HolidySet.clear();
    }
};

CCmxIsValueFmDate Day(int y, int m, int d) { return CCmxIsValueFmDate(y, m, d); }

std::string Show(const CCmxIsValueFmDate& date)
{
    long n = 0;
    return date.GetSeireki(n) ? std::to_string(n) : std::string("null");
}

// Settings naming a program folder below the test's folder; the holiday set
// starts empty in each test.
class HolidayList : public SettingsFolder {
protected:
    void SetUp() override
    {
        SettingsFolder::SetUp();
        Holidays::Forget();
        WriteSettings("[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"" + (dir / "prog").string() +
                      "\"\nstring \"ProgramFolder\" = \"Rv52\"\n");
        std::filesystem::create_directories(dir / "prog" / "Rv52");
    }
    void TearDown() override
    {
        Holidays::Forget();
        SettingsFolder::TearDown();
    }
    void WriteList(const std::string& bytes) const { Write(dir / "prog" / "Rv52" / "syukujitsu.csv", bytes); }
};

TEST_F(HolidayList, NextBusinessDayOverWeekendsAndHolidays)
{
    WriteList(
        "2024/1/2,国民の祝日・休日名称\r\n"  // a header that looks like a date is still a header
        "2024/1/1,元日\r\n"
        "2024/1/8,成人の日\r\n"
        "\r\n"                     // blank line
        "2024/13/1,bad month\r\n"  // passed over; the rows after it are read
        "2024/2/30,no such day\r\n"
        "2024/3,two parts\r\n"
        "2024/3/1/5,four parts\r\n"
        "2024/4294967297/15,month beyond int\r\n"  // 2^32 + 1, never month 1
        "2024/1/4294967312,day beyond int\r\n"     // 2^32 + 16, never the 16th
        ",empty first cell\r\n"
        "2024/02/12,振替休日\r\n"       // leading zeros
        "\"2024/2/23\",天皇誕生日\r\n"  // a quoted cell
        "2019/1/1,元日\r\n"
        "9999/12/31,the last day\r\n");
    Holidays info("SYOTOKU", "Rv52");
    struct Case {
        CCmxIsValueFmDate date;
        int holiday, weekend;
        const char* next;
    } cases[] = {
        {Day(2024, 1, 6), 0, 1, "20240109"},  // Saturday, Sunday, holiday Monday
        {Day(2024, 1, 1), 1, 0, "20240102"},  // the header's date is no holiday
        {Day(2024, 1, 2), 0, 0, "20240102"},  // a business day is its own answer
        {Day(2024, 1, 7), 0, 1, "20240109"},
        {Day(2024, 2, 10), 0, 1, "20240213"},  // Saturday, Sunday, the 12th
        {Day(2024, 2, 23), 1, 0, "20240226"},  // holiday Friday, then the weekend
        {Day(2024, 3, 1), 0, 0, "20240301"},
        {Day(2024, 12, 13), 0, 0, "20241213"},
        {Day(2024, 1, 15), 0, 0, "20240115"},
        {Day(2024, 1, 16), 0, 0, "20240116"},
        {Day(9999, 12, 31), 1, 0, "null"},  // no later day exists
        {CCmxIsValueFmDate(), 0, 0, "null"},
        // A year-only date of Reiwa 1 stands for 1 January 2019 and equals it.
        {CCmxIsValueFmDate(CMX_GENGO_REIWA, 1, FMDATE_FLAG_NONE), 1, 0, "20190102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.date));
        EXPECT_EQ(info.IsHoliday(c.date), c.holiday);
        EXPECT_EQ(info.IsWeekend(c.date), c.weekend);
        EXPECT_EQ(Show(info.GetWeekday(c.date)), c.next);
    }
}

TEST_F(HolidayList, ReadOncePerProcess)
{
    WriteList("date\n2024/1/8\n");
    Holidays first("SYOTOKU", "Rv52");
    EXPECT_EQ(first.IsHoliday(Day(2024, 1, 8)), 1);
    WriteList("date\n2024/1/9\n");
    Holidays second("SYOTOKU", "Rv52");  // the set is filled: the file is not read again
    EXPECT_EQ(second.IsHoliday(Day(2024, 1, 8)), 1);
    EXPECT_EQ(second.IsHoliday(Day(2024, 1, 9)), 0);

    Holidays copy(first);
    copy = second;
    EXPECT_EQ(std::string(copy.GetProgramFolder()), (dir / "prog" / "Rv52").string());
}

TEST_F(HolidayList, ListThatCanNotBeReadIsTriedAgain)
{
    struct Case {
        const char* name;
        bool writeList;
        std::string bytes;
    } cases[] = {
        {"missing list", false, ""},
        {"malformed list", true, "date\n2024/1/8\n\"2024/1/9,unclosed\n"},
        {"header only", true, "date\n"},
        {"not CP932", true, "date\n2024/1/8,\x82\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Holidays::Forget();
        fs::remove(dir / "prog" / "Rv52" / "syukujitsu.csv");
        if (c.writeList)
            WriteList(c.bytes);
        Holidays info("SYOTOKU", "Rv52");
        EXPECT_EQ(info.IsHoliday(Day(2024, 1, 8)), 0);
        EXPECT_EQ(Show(info.GetWeekday(Day(2024, 1, 8))), "20240108");  // only weekends count
        EXPECT_EQ(Show(info.GetWeekday(Day(2024, 1, 6))), "20240108");

        WriteList("date\n2024/1/8\n");
        Holidays later("SYOTOKU", "Rv52");
        EXPECT_EQ(later.IsHoliday(Day(2024, 1, 8)), 1);
    }
}

TEST_F(HolidayList, ProgramFolderComesFromTheSettings)
{
    WriteList("date\n2024/1/8\n");
    Holidays known("SYOTOKU", "Rv52");
    EXPECT_EQ(std::string(known.GetProgramFolder()), (dir / "prog" / "Rv52").string());
    Holidays::Forget();

    // Without the key, or without one of the two values, there is no folder,
    // and no list is read: not even one in the working folder.
    fs::path before = fs::current_path();
    fs::current_path(dir / "prog" / "Rv52");
    WriteSettings("[SYOTOKU\\Rv53]\nstring \"CurrentFolder\" = \"" + (dir / "prog").string() + "\"\n");
    for (const char* program : {"Rv52", "Rv53"}) {
        SCOPED_TRACE(program);
        Holidays unknown("SYOTOKU", program);
        EXPECT_EQ(std::string(unknown.GetProgramFolder()), "");
        EXPECT_EQ(unknown.IsHoliday(Day(2024, 1, 8)), 0);
    }
    fs::current_path(before);
}

}  // namespace
