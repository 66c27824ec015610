// Group dates kept in step with their era, year, month and day items, the era
// item's text, and the formatted texts of parts and dates.
#include "idlib/tests/IDLibTestKit.h"

using namespace idlibtest;

namespace {

// Item 10 is the date over the era 11, the year 12, the month 13 and the day 14.
class GroupDate : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        date = Make<CCmxIDGroupDate>(10, 11, 12, 13, 14);  // made before its parts, as the factory does
        Make<CCmxIDInputGengo>(11, 0);
        Make<CCmxIDInputNen>(12);
        Make<CCmxIDInputTuki>(13);
        Make<CCmxIDInputHi>(14);
    }
    // Types a date afresh, part by part: the parts emptied, then era, year,
    // month and day in that order ("" leaves a part empty).
    static void SetParts(const char* era, const char* year, const char* month, const char* day)
    {
        for (int id = 14; id >= 11; --id)
            CIDObject::zSetBCDValue(id, CCmxIsValueBCD());
        const char* values[] = {era, year, month, day};
        for (int i = 0; i < 4; ++i)
            if (values[i][0])
                CIDObject::zSetBCDValue(11 + i, Amount(values[i]));
    }
    static std::string Refusal()
    {
        CIDIdx where;
        CString message;
        if (!CIDObject::zGetRefusal(where, message))
            return "";
        return std::to_string(where.GetID()) + ": " + message.GetString();
    }
    static std::string Parts() { return At(11) + "/" + At(12) + "/" + At(13) + "/" + At(14); }
    static std::string DateAt(int id, int row = 0) { return Str(CIDObject::zGetDateValue(id, row)); }

    CCmxIDGroupDate* date = nullptr;
};

struct PartsCase {
    const char* era;
    const char* year;
    const char* month;
    const char* day;
    const char* date;
};

TEST_F(GroupDate, PartsMakeTheDate)
{
    const std::vector<PartsCase> cases = {
        {"5", "6", "4", "1", "20240401"}, {"4", "31", "4", "30", "20190430"},  // the last Heisei day
        {"5", "1", "5", "1", "20190501"}, {"3", "64", "1", "7", "19890107"},
        {"4", "31", "5", "1", "<null>"},   // no longer Heisei
        {"5", "6", "13", "1", "<null>"},   // month 13
        {"5", "6", "2", "30", "<null>"},   // 30 February
        {"5", "6", "4", "", "<null>"},     // a part missing
        {"", "6", "4", "1", "<null>"},     // no era
        {"9", "6", "4", "1", "<null>"},    // no such era
        {"5", "6.5", "4", "1", "<null>"},  // not a whole year
        {"5", "0", "4", "1", "<null>"},
    };
    for (const PartsCase& c : cases) {
        SetParts("5", "6", "4", "1");
        SetParts(c.era, c.year, c.month, c.day);
        EXPECT_EQ(DateAt(10), c.date) << c.era << "/" << c.year << "/" << c.month << "/" << c.day;
    }
}

// A part typed that, with the parts already there, can make no date is
// refused with the message of a whole date that does not exist, and the
// part and the date keep what they held; a part typed while others are still
// empty is taken when some date can still come of it.
TEST_F(GroupDate, APartThatMakesNoDateWithTheOthersIsRefused)
{
    const std::string noSuchDate =
        "存在しない日付です。1868年以降の存在する日付を、西暦の年月日8桁（例 20240229）で入力してください。";
    const struct {
        int line;
        const char *era, *year, *month, *day;  // typed first, from empty parts
        int part;
        const char* typed;
        bool taken;
        const char* parts;  // after the typing
        const char* date;
    } cases[] = {
        {__LINE__, "5", "5", "2", "", 14, "29", false, "5/5/2/<null>", "<null>"},          // 2023-02-29
        {__LINE__, "5", "6", "2", "", 14, "29", true, "5/6/2/29", "20240229"},             // a leap year
        {__LINE__, "5", "6", "4", "", 14, "31", false, "5/6/4/<null>", "<null>"},          // 令和6年4月31日
        {__LINE__, "5", "6", "", "", 13, "13", false, "5/6/<null>/<null>", "<null>"},      // month 13
        {__LINE__, "5", "6", "4", "", 14, "0", false, "5/6/4/<null>", "<null>"},           // day 0
        {__LINE__, "5", "6", "4", "", 14, "32", false, "5/6/4/<null>", "<null>"},
        {__LINE__, "5", "6", "4", "", 14, "1.5", false, "5/6/4/<null>", "<null>"},         // no whole day
        {__LINE__, "4", "", "", "", 12, "32", false, "4/<null>/<null>/<null>", "<null>"},  // 平成32年
        {__LINE__, "4", "", "", "", 12, "31", true, "4/31/<null>/<null>", "<null>"},      // 平成31年 began
        {__LINE__, "4", "31", "", "", 13, "5", false, "4/31/<null>/<null>", "<null>"},    // 平成 ended in April
        {__LINE__, "3", "64", "1", "", 14, "8", false, "3/64/1/<null>", "<null>"},        // 昭和 ended on the 7th
        {__LINE__, "5", "1", "", "", 13, "4", false, "5/1/<null>/<null>", "<null>"},      // 令和 began in May
        {__LINE__, "", "", "", "", 11, "9", false, "<null>/<null>/<null>/<null>", "<null>"},  // no such era
        {__LINE__, "", "", "", "", 12, "0", false, "<null>/<null>/<null>/<null>", "<null>"},
        {__LINE__, "", "", "", "", 12, "-3", false, "<null>/<null>/<null>/<null>", "<null>"},
        // Parts typed while others are empty, which some date can still follow.
        {__LINE__, "", "", "", "", 14, "31", true, "<null>/<null>/<null>/31", "<null>"},
        {__LINE__, "", "", "2", "", 14, "29", true, "<null>/<null>/2/29", "<null>"},      // some year is a leap year
        {__LINE__, "", "", "2", "", 14, "30", false, "<null>/<null>/2/<null>", "<null>"},  // no February has it
        {__LINE__, "", "31", "2", "29", 11, "4", false, "<null>/31/2/29", "<null>"},      // 2019 is no leap year
        {__LINE__, "", "31", "2", "29", 11, "3", true, "3/31/2/29", "19560229"},
        {__LINE__, "5", "6", "", "31", 13, "4", false, "5/6/<null>/31", "<null>"},
        {__LINE__, "5", "6", "", "31", 13, "5", true, "5/6/5/31", "20240531"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        SetParts(c.era, c.year, c.month, c.day);
        const std::string dateBefore = DateAt(10);
        const int answer = CIDObject::zSetBCDValue(c.part, Amount(c.typed));
        EXPECT_EQ(answer, c.taken ? 1 : 0);
        EXPECT_EQ(Parts(), c.parts);
        EXPECT_EQ(DateAt(10), c.taken ? c.date : dateBefore);
        EXPECT_EQ(Refusal(), c.taken ? "" : std::to_string(c.part) + ": " + noSuchDate);
    }
}

// A whole date that was there stays when a part typed over it makes no
// date: the parts are changed in an order in which each step is a date.
TEST_F(GroupDate, ADateChangedPartByPartKeepsADateAtEachStep)
{
    SetParts("5", "6", "3", "31");
    ASSERT_EQ(DateAt(10), "20240331");
    EXPECT_EQ(CIDObject::zSetBCDValue(13, Amount("2")), 0);  // 令和6年2月31日
    EXPECT_EQ(Parts(), "5/6/3/31");
    EXPECT_EQ(DateAt(10), "20240331");
    EXPECT_EQ(CIDObject::zSetBCDValue(14, Amount("29")), 1);
    EXPECT_EQ(CIDObject::zSetBCDValue(13, Amount("2")), 1);
    EXPECT_EQ(DateAt(10), "20240229");
    // The date typed whole writes its parts, whatever they held.
    EXPECT_EQ(CIDObject::zSetStringValue(10, Text("20230131")), 1);
    EXPECT_EQ(Parts(), "5/5/1/31");
    EXPECT_EQ(CIDObject::zSetDateValue(10, CCmxIsValueFmDate(20190430L)), 1);
    EXPECT_EQ(Parts(), "4/31/4/30");
    // An era name typed into the era part is checked as its number.
    EXPECT_EQ(CIDObject::zSetStringValue(11, Text("大正")), 0);  // 大正 ended in its 15th year
    EXPECT_EQ(Parts(), "4/31/4/30");
}

TEST_F(GroupDate, StoredDateIsWrittenIntoTheParts)
{
    CIDObject::zSetDateValue(10, CCmxIsValueFmDate(20190501L));
    EXPECT_EQ(Parts(), "5/1/5/1");
    EXPECT_EQ(DateAt(10), "20190501");
    CIDObject::zSetBCDValue(10, Amount("19890107"));  // as a YYYYMMDD amount
    EXPECT_EQ(Parts(), "3/64/1/7");
    CIDObject::zSetStringValue(10, Text("20240229"));
    EXPECT_EQ(Parts(), "5/6/2/29");
    date->ClearValue();
    EXPECT_EQ(DateAt(10), "<null>");
    EXPECT_EQ(Parts(), "<null>/<null>/<null>/<null>");
}

// A text or an amount typed into the date that is no date is refused: the
// date and its parts keep what they held. Nothing typed empties them.
TEST_F(GroupDate, ATypedDateThatDoesNotExistIsRefused)
{
    CIDObject::zSetStringValue(10, Text("20240115"));
    EXPECT_EQ(CIDObject::zSetStringValue(10, Text("20240230")), 0);
    EXPECT_EQ(CIDObject::zSetBCDValue(10, Amount("20231301")), 0);
    EXPECT_EQ(DateAt(10), "20240115");
    EXPECT_EQ(Parts(), "5/6/1/15");
    CIDIdx where;
    CString message;
    EXPECT_EQ(CIDObject::zGetRefusal(where, message), 1);
    EXPECT_EQ(where, CIDIdx(10, 0));
    EXPECT_EQ(CIDObject::zSetStringValue(10, CCmxIsValueString()), 1);
    EXPECT_EQ(Parts(), "<null>/<null>/<null>/<null>");
}

// Readers of the date follow a change of a part.
TEST_F(GroupDate, ReadersFollowThePartsThroughTheDate)
{
    auto* reader =
        Make<Calculated<CIDCalcNumber>>(20, std::vector<int>{10}, [](CIDObject& self) { return self.GetBCDValue(10); });
    SetParts("5", "6", "4", "1");
    EXPECT_EQ(At(20), "20240401");
    CIDObject::zSetBCDValue(14, Amount("2"));
    EXPECT_EQ(At(20), "20240402");
    const int before = reader->calcs;
    CIDObject::zSetDateValue(10, CCmxIsValueFmDate(20240403L));
    EXPECT_EQ(At(20), "20240403");
    EXPECT_EQ(reader->calcs, before + 1);  // the four part writes made one recalculation
}

// The era item is named by its era or its number; its text is the era's name.
TEST_F(GroupDate, EraTextAndEraByName)
{
    CIDObject::zSetStringValue(11, Text("平成"));
    EXPECT_EQ(At(11), "4");
    CIDObject::zSetStringValue(11, Text("R"));
    EXPECT_EQ(At(11), "5");
    CIDObject::zSetStringValue(11, Text("3"));
    EXPECT_EQ(TextAt(11), "昭和");
    CIDObject::zSetBCDValue(11, CCmxIsValueBCD());
    EXPECT_EQ(TextAt(11), "");  // an empty text without an era
    EXPECT_EQ(CIDObject::zIsEmpty(11, 0), 1);

    const struct {
        int type;
        const char* text;
    } forms[] = {{0, "令和"}, {1, "令"}, {2, "R"}, {7, "令和"}};
    for (const auto& f : forms) {
        Make<CCmxIDInputGengo>(30 + f.type, f.type, CCmxIsValueBCD(5));
        EXPECT_EQ(TextAt(30 + f.type), f.text) << f.type;
    }
}

// Parts at gaps (era, year, then every other ID) and row dates.
TEST_F(Registry, GroupDateOverGapsAndRows)
{
    Make<CCmxIDGroupDate>(40, 41, 42, 44, 46);
    for (int id : {41, 42, 44, 46})
        Make<CIDInputNumber>(id);
    CIDObject::zSetDateValue(40, CCmxIsValueFmDate(20230815L));
    EXPECT_EQ(At(41) + At(42) + At(44) + At(46), "55815");

    Make<CCmxIDGrowGroupDate>(50, 51, 52, 53, 54);
    Make<CCmxIDGrowInputGengo>(51, 0);
    Make<CCmxIDGrowInputNen>(52);
    Make<CCmxIDGrowInputTuki>(53);
    Make<CCmxIDGrowInputHi>(54);
    for (int id : {50, 51, 52, 53, 54})
        CIDObject::zSetArraySize(id, 2);
    CIDObject::zSetDateValue(50, 1, CCmxIsValueFmDate(20200229L));
    EXPECT_EQ(At(51, 1) + At(52, 1) + At(53, 1) + At(54, 1), "52229");
    EXPECT_EQ(At(52, 0), "<null>");
    CIDObject::zSetBCDValue(51, 0, Amount("4"));
    CIDObject::zSetBCDValue(52, 0, Amount("2"));
    CIDObject::zSetBCDValue(53, 0, Amount("3"));
    CIDObject::zSetBCDValue(54, 0, Amount("4"));
    EXPECT_EQ(Str(CIDObject::zGetDateValue(50, 0)), "19900304");
    EXPECT_EQ(Str(CIDObject::zGetDateValue(50, 1)), "20200229");
    // A part of a row is checked with the parts of its own row: 平成2年 had
    // no 29 February, 令和2年 had one.
    EXPECT_EQ(CIDObject::zSetBCDValue(53, 0, Amount("2")), 1);
    EXPECT_EQ(CIDObject::zSetBCDValue(54, 0, Amount("29")), 0);
    EXPECT_EQ(At(54, 0), "4");
    EXPECT_EQ(Str(CIDObject::zGetDateValue(50, 0)), "19900204");
    EXPECT_EQ(CIDObject::zSetBCDValue(54, 1, Amount("28")), 1);
    EXPECT_EQ(CIDObject::zSetBCDValue(54, 1, Amount("29")), 1);
    EXPECT_EQ(Str(CIDObject::zGetDateValue(50, 1)), "20200229");
}

// A calculated group date writes what its Calc sets into its parts.
class DueDate : public CCmxIDCalcGroupDate {
public:
    DueDate() : CCmxIDCalcGroupDate(-1)
    {
        const int reads[] = {60, -1};
        IDEntry(61, reads);
        DateGroupEntry(62, 63, 64, 65);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD n = GetBCDValue(60);
        if (!n.IsNull())
            m_Value.SetSeireki(n.GetLong());
        return 1;
    }
};

TEST_F(Registry, CalculatedGroupDateFillsItsParts)
{
    Make<CIDInputNumber>(60);
    for (int id : {62, 63, 64, 65})
        Make<CIDInputNumber>(id);
    Make<DueDate>();
    CIDObject::zSetBCDValue(60, Amount("20250315"));
    EXPECT_EQ(At(62) + "/" + At(63) + "/" + At(64) + "/" + At(65), "5/7/3/15");
    CIDObject::zSetBCDValue(60, CCmxIsValueBCD());
    EXPECT_EQ(At(63), "<null>");
}

// Input or calculated: calculated in mode 3, in step with the parts in mode 2.
class SwitchedDate : public CCmxIDInputCalcGroupDate {
public:
    SwitchedDate() : CCmxIDInputCalcGroupDate(-1, IDC_IC_CALC)
    {
        const int reads[] = {70, -1};
        IDEntry(71, reads);
        DateGroupEntry(72, 73, 74, 75);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD n = GetBCDValue(70);
        if (!n.IsNull())
            m_Value.SetSeireki(n.GetLong());
        return 1;
    }
};

TEST_F(Registry, InputOrCalculatedGroupDate)
{
    Make<CIDInputNumber>(70);
    for (int id : {72, 73, 74, 75})
        Make<CIDInputNumber>(id);
    auto* date = Make<SwitchedDate>();
    auto parts = [] { return At(72) + "/" + At(73) + "/" + At(74) + "/" + At(75); };
    CIDObject::zSetBCDValue(70, Amount("20240101"));
    EXPECT_EQ(parts(), "5/6/1/1");
    EXPECT_EQ(CIDObject::zSetDateValue(71, CCmxIsValueFmDate(20230101L)), 0);  // calculating: refused

    date->SetICMode(IDC_IC_INPUT);
    CIDObject::zSetBCDValue(75, Amount("9"));
    EXPECT_EQ(Str(CIDObject::zGetDateValue(71)), "20240109");
    CIDObject::zSetDateValue(71, CCmxIsValueFmDate(20191231L));
    EXPECT_EQ(parts(), "5/1/12/31");
    CIDObject::zSetBCDValue(70, Amount("20000101"));  // its own input no longer counts
    EXPECT_EQ(Str(CIDObject::zGetDateValue(71)), "20191231");

    date->SetICMode(IDC_IC_CALC);
    EXPECT_EQ(Str(CIDObject::zGetDateValue(71)), "20000101");
    EXPECT_EQ(parts(), "4/12/1/1");
}

TEST_F(Registry, ATypedDateThatDoesNotExistIsRefusedInTheEntryModes)
{
    for (int id : {70, 72, 73, 74, 75})
        Make<CIDInputNumber>(id);
    auto* date = Make<SwitchedDate>();
    date->SetICMode(IDC_IC_INPUT);
    CIDObject::zSetStringValue(71, Text("20240115"));
    EXPECT_EQ(CIDObject::zSetStringValue(71, Text("20230229")), 0);
    EXPECT_EQ(CIDObject::zSetBCDValue(71, Amount("20230229")), 0);
    EXPECT_EQ(Str(CIDObject::zGetDateValue(71)), "20240115");
    EXPECT_EQ(date->GetICMode(), IDC_IC_INPUT);
}

// --- formatted texts --------------------------------------------------------------------------

struct FormatCase {
    const char* format;
    std::vector<const char*> parts;  // amounts; "" is null
    const char* text;
};

TEST_F(Registry, FormatStringTokens)
{
    Make<CCmxIDInputGengo>(80, 0);
    for (int id = 81; id <= 84; ++id)
        Make<CIDInputNumber>(id);
    Make<CIDInputString>(85);
    CIDObject::zSetStringValue(85, Text("ab"));
    class Formatted : public CCmxIDCalcFormatString {
    public:
        Formatted(int id, const char* format, const int* ids) : CCmxIDCalcFormatString(-1)
        {
            IDEntry(id, nullptr);
            SetFormat(format, ids);
        }
    };
    const std::vector<FormatCase> cases = {
        {"%G%2Y・%2M・%2D", {"5", "6", "4", "1"}, "令和 6・ 4・ 1"},
        {"%G%02Y.%02M.%02D", {"4", "31", "12", "9"}, "平成31.12.09"},
        {"%G%2Y・%2M・%2D", {"", "", "", ""}, "      ・  ・  "},  // null parts: blanks
        {"%3D/%3D", {"", "5", "", ""}, "  5/   "},                // %3D takes the next item
        {"%2D", {"", "123", "", ""}, "123"},                      // never cut
        {"%02D", {"", "-5", "", ""}, "-5"},
        {"%03D", {"", "-5", "", ""}, "-05"},
        {"%D", {"", "7.9", "", ""}, "7"},  // the integer part
        {"100%%", {"", "", "", ""}, "100%"},
        {"%Q%2Y", {"", "1", "", ""}, "%Q 1"},  // no token: copied
        // %F and %E name the era whatever the era item's string type (80 holds
        // the two-kanji form): the two-kanji name and the Latin letter.
        {"%F%02Y", {"3", "60", "", ""}, "昭和60"},
        {"%1E.%02Y", {"3", "60", "", ""}, "S.60"},
        {"%3E|%6F", {"4", "4", "", ""}, "  H|  平成"},  // padded to the width on the left
        {"%F%2Y", {"", "", "", ""}, "      "},          // no era: blanks as wide as the name
        {"%E.%2Y", {"", "", "", ""}, " .  "},
        {"%F", {"9", "", "", ""}, "    "},  // no such era
        {"[%E]", {"4", "", "", ""}, "[H]"},
        {"[%3E]", {"", "", "", ""}, "[   ]"},
    };
    int id = 90;
    for (const FormatCase& c : cases) {
        for (int i = 0; i < 4; ++i)
            CIDObject::zSetBCDValue(80 + i, c.parts[i][0] ? Amount(c.parts[i]) : CCmxIsValueBCD());
        // A token of a letter other than an era letter starts at 81 unless the
        // format names the era.
        const CString f(c.format);
        const bool era = f.Find("%G") >= 0 || f.Find('F') >= 0 || f.Find('E') >= 0;
        const int withEra[] = {80, 81, 82, 83, -1};
        const int numbers[] = {81, 82, 83, 84, -1};
        Make<Formatted>(id, c.format, era ? withEra : numbers);
        CIDObject::zCalcAll();  // a new calculated item waits for the next recalculation
        EXPECT_EQ(TextAt(id), c.text) << c.format;
        ++id;
    }
    const int text[] = {85, 85, -1};
    Make<Formatted>(id, "[%4S][%S][%S]", text);
    CIDObject::zCalcAll();
    EXPECT_EQ(TextAt(id), "[  ab][ab][]");  // the list ended: a null part
}

TEST_F(GroupDate, FormDateByTheDateParts)
{
    class Shown : public CCmxIDFormDate {
    public:
        Shown(int id, const char* format) : CCmxIDFormDate(-1)
        {
            const int reads[] = {10, -1};
            IDEntry(id, reads);
            SetFormat(format);
        }
    };
    Make<Shown>(90, "%G%2Y・%2M・%2D");
    Make<Shown>(91, "%02Y%02M%02D %S");
    SetParts("5", "7", "1", "6");
    EXPECT_EQ(TextAt(90), "令和 7・ 1・ 6");
    EXPECT_EQ(TextAt(91), "070106 20250106");
    // Month 13 is refused: the date and its texts stay.
    EXPECT_EQ(CIDObject::zSetBCDValue(13, Amount("13")), 0);
    EXPECT_EQ(TextAt(90), "令和 7・ 1・ 6");
    SetParts("5", "7", "", "6");
    EXPECT_EQ(TextAt(90), "      ・  ・  ");
}

// The era's two-kanji name (%F) and its Latin letter (%E) of a date, in each
// era from the first day the calendar knows; a null date gives blanks as wide
// as each token.
TEST_F(GroupDate, FormDateEraNameAndLetter)
{
    class Shown : public CCmxIDFormDate {
    public:
        Shown(int id, const char* format) : CCmxIDFormDate(-1)
        {
            const int reads[] = {10, -1};
            IDEntry(id, reads);
            SetFormat(format);
        }
    };
    Make<Shown>(92, "%F%02Y年%02M月%02D日");
    Make<Shown>(93, "%1E.%02Y･%02M･%02D");
    const struct {
        int line;
        const char *era, *year, *month, *day;
        const char *kanji, *letter;
    } cases[] = {
        {__LINE__, "1", "1", "1", "1", "明治01年01月01日", "M.01･01･01"},
        {__LINE__, "1", "45", "7", "29", "明治45年07月29日", "M.45･07･29"},
        {__LINE__, "2", "1", "7", "30", "大正01年07月30日", "T.01･07･30"},
        {__LINE__, "3", "60", "7", "3", "昭和60年07月03日", "S.60･07･03"},
        {__LINE__, "4", "31", "4", "30", "平成31年04月30日", "H.31･04･30"},
        {__LINE__, "5", "1", "5", "1", "令和01年05月01日", "R.01･05･01"},
        {__LINE__, "5", "6", "2", "30", "      年  月  日", " .  ･  ･  "},  // no date
    };
    for (const auto& c : cases) {
        SetParts(c.era, c.year, c.month, c.day);
        EXPECT_EQ(TextAt(92), c.kanji) << "line " << c.line;
        EXPECT_EQ(TextAt(93), c.letter) << "line " << c.line;
    }
}

}  // namespace
