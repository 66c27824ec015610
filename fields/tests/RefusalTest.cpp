// Entries a field cannot hold: an amount beyond the amount's digits, a date
// that does not exist, a page count above its page set's pages. Each is
// refused, the field keeps what it held, and the registry says why.
#include "fields/tests/FieldTestKit.h"

#include <cstring>

using namespace fieldtest;

namespace {

std::string DateText(int id)
{
    long n = 0;
    const CCmxIsValueFmDate d = CIDObject::zGetDateValue(id, 0);
    return d.IsNull() || !d.GetSeireki(n) ? "<null>" : std::to_string(n);
}

bool Says(const CString& message, const char* part) { return std::strstr(message.GetString(), part) != nullptr; }

// The field named by the last refusal, or (-1, -1) when there is none; its
// message in message.
CIDIdx RefusedAt(CString& message)
{
    CIDIdx where;
    if (!CIDObject::zGetRefusal(where, message))
        return CIDIdx(-1, -1);
    return where;
}

// Registers item id as the page count of a page set of at most most pages,
// as a page control does.
class PageControl : public CIDCalcNumber {
public:
    PageControl(int id, int count, int most) : CIDCalcNumber(-1)
    {
        m_reads[0] = count;
        IDEntry(id, m_reads);
        PageCountIDEntry(count, most);
    }

private:
    int m_reads[2] = {-1, -1};
};

// An input amount whose check counts its runs.
class CheckedInput : public CIDInputNumber {
public:
    explicit CheckedInput(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }
    int checks = 0;

protected:
    int ValueCheck() override
    {
        ++checks;
        return 1;
    }
};

// The amount's edges, typed as a text and as the amount the text reads as,
// into an input amount holding 5.
TEST_F(Registry, AnAmountBeyondItsDigitsIsRefusedAndTheFieldKeepsItsFigure)
{
    const struct {
        int line;
        const char* typed;
        const char* reads;  // after the entry; "5" when refused
    } cases[] = {
        {__LINE__, "99999999999999999999999999", "99999999999999999999999999"},  // the largest that fits
        {__LINE__, "100000000000000000000000000", "5"},                          // one digit more
        {__LINE__, "-99999999999999999999999999", "-99999999999999999999999999"},
        {__LINE__, "-100000000000000000000000000", "5"},
        {__LINE__, "123456789012345678901234567890", "5"},                       // thirty digits
        {__LINE__, "1,234,567,890,123,456,789,012,345,678", "5"},                // grouped, 28 digits
        {__LINE__, "99999999999999999999999999.999999999999", "99999999999999999999999999.999999999999"},
        {__LINE__, "0.000000000001", "0.000000000001"},
        {__LINE__, "-1234.5", "-1234.5"},
        {__LINE__, "000000000000000000000000000007", "7"},  // leading zeros are no digits of the amount
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.typed);
        for (bool asText : {true, false}) {
            Reset();
            objects.clear();
            Input(1)->SetBCDValue(Amount(5));
            const int taken = asText ? CIDObject::zSetStringValue(1, Text(c.typed))
                                     : CIDObject::zSetBCDValue(1, CCmxIsValueBCD(c.typed));
            const bool refused = std::strcmp(c.reads, "5") == 0;
            EXPECT_EQ(taken, refused ? 0 : 1) << (asText ? "as a text" : "as an amount");
            EXPECT_EQ(Str(CIDObject::zGetBCDValue(1, 0)), c.reads);
            CString message;
            EXPECT_EQ(RefusedAt(message), refused ? CIDIdx(1, 0) : CIDIdx(-1, -1));
            if (refused) {
                EXPECT_TRUE(Says(message, "整数部26桁まで")) << message.GetString();
            }
        }
    }
}

// Dates typed as their text (YYYYMMDD) and as the amount of that number into
// an input date holding 1 January 2020.
TEST_F(Registry, ADateThatDoesNotExistIsRefusedAndTheFieldKeepsItsDate)
{
    const struct {
        int line;
        const char* typed;  // null: nothing typed
        const char* reads;  // after the entry
        bool refused;
    } cases[] = {
        {__LINE__, "20240229", "20240229", false},  // 29 February of a leap year
        {__LINE__, "20230229", "20200101", true},   // not in 2023
        {__LINE__, "20240230", "20200101", true},
        {__LINE__, "20241301", "20200101", true},   // month 13
        {__LINE__, "20240100", "20200101", true},   // day 0
        {__LINE__, "18671231", "20200101", true},   // before the first era
        {__LINE__, "2024-02-29", "20200101", true}, // not the typed form of a date
        {__LINE__, nullptr, "<null>", false},       // emptied
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << (c.typed ? c.typed : "<null>"));
        for (bool asText : {true, false}) {
            if (!asText && c.typed && std::strchr(c.typed, '-'))
                continue;  // no amount
            Reset();
            objects.clear();
            Make(std::make_unique<CIDInputDate>(1))->SetDateValue(CCmxIsValueFmDate(20200101L));
            CCmxIsValueString text;
            CCmxIsValueBCD amount;
            if (c.typed) {
                text = c.typed;
                amount = c.typed;
            }
            const int taken = asText ? CIDObject::zSetStringValue(1, text) : CIDObject::zSetBCDValue(1, amount);
            EXPECT_EQ(taken, c.refused ? 0 : 1) << (asText ? "as a text" : "as an amount");
            EXPECT_EQ(DateText(1), c.reads);
            CString message;
            EXPECT_EQ(RefusedAt(message), c.refused ? CIDIdx(1, 0) : CIDIdx(-1, -1));
            if (c.refused) {
                EXPECT_TRUE(Says(message, "存在する日付")) << message.GetString();
            }
        }
    }
}

TEST_F(Registry, ATextOfBlanksEmptiesADate)
{
    Make(std::make_unique<CIDInputDate>(1))->SetDateValue(CCmxIsValueFmDate(20200101L));
    EXPECT_EQ(CIDObject::zSetStringValue(1, Text("  ")), 1);
    EXPECT_EQ(DateText(1), "<null>");
    CString message;
    EXPECT_EQ(RefusedAt(message), CIDIdx(-1, -1));
}

// Item 10 is the page count of a set of at most 999 pages; item 20 has no
// bound. A count is a whole number of pages from 0 to the most.
TEST_F(Registry, APageCountOutsideItsPagesIsRefused)
{
    const struct {
        int line;
        const char* typed;
        const char* says;  // null: taken
    } cases[] = {
        {__LINE__, "999", nullptr},
        {__LINE__, "1000", "ページ数は999まで"},
        {__LINE__, "424242", "ページ数は999まで"},
        {__LINE__, "999.5", "ページ数は999まで"},
        {__LINE__, "0", nullptr},
        {__LINE__, "1", nullptr},
        {__LINE__, "-3", "0から999までの整数"},
        {__LINE__, "-1", "0から999までの整数"},
        {__LINE__, "0.5", "0から999までの整数"},
        {__LINE__, "2.5", "0から999までの整数"},
        {__LINE__, "-0.5", "0から999までの整数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.typed);
        Reset();
        objects.clear();
        Input(10)->SetBCDValue(Amount(3));
        Input(20)->SetBCDValue(Amount(3));
        Make(std::make_unique<PageControl>(11, 10, 999));
        const bool refused = c.says != nullptr;
        EXPECT_EQ(CIDObject::zSetStringValue(10, Text(c.typed)), refused ? 0 : 1);
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(10, 0)), refused ? "3" : Str(CCmxIsValueBCD(c.typed)));
        CString message;
        EXPECT_EQ(RefusedAt(message), refused ? CIDIdx(10, 0) : CIDIdx(-1, -1));
        if (refused) {
            EXPECT_TRUE(Says(message, c.says)) << message.GetString();
        }
        EXPECT_EQ(CIDObject::zSetStringValue(20, Text(c.typed)), 1);
    }
}

// A refused entry runs nothing: no check, no change handling, no
// recalculation of what reads the field.
TEST_F(Registry, ARefusedEntryOnTheScreenEndsAtOnce)
{
    auto* input = Make(std::make_unique<CheckedInput>(1));
    input->SetBCDValue(Amount(5));
    CalcItem* reader = Calc(2, std::vector<int>{1});
    const int calcs = reader->calcCount;
    EXPECT_EQ(input->OutExec(CCmxIsValueBCD("123456789012345678901234567890"), -1, 0), 0);
    EXPECT_EQ(input->checks, 0);
    EXPECT_EQ(reader->calcCount, calcs);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(1, 0)), "5");
    // A value it holds: accepted, checked.
    EXPECT_EQ(input->OutExec(Amount(6), -1, 0), 1);
    EXPECT_EQ(input->checks, 1);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(2, 0)), "6");
}

TEST_F(Registry, TheNoteOfARefusalLastsUntilTheNextEntry)
{
    Input(1)->SetBCDValue(Amount(5));
    Input(2);
    EXPECT_EQ(CIDObject::zSetBCDValue(1, CCmxIsValueBCD("123456789012345678901234567890")), 0);
    CString message;
    EXPECT_EQ(RefusedAt(message), CIDIdx(1, 0));
    // Reads and a recalculation leave it.
    CIDObject::zGetBCDValue(1, 0);
    CIDObject::zCalcAll();
    EXPECT_EQ(RefusedAt(message), CIDIdx(1, 0));
    // The next entry starts without it, also one into a missing field.
    EXPECT_EQ(CIDObject::zSetBCDValue(2, Amount(1)), 1);
    EXPECT_EQ(RefusedAt(message), CIDIdx(-1, -1));
    EXPECT_EQ(CIDObject::zSetBCDValue(1, CCmxIsValueBCD("123456789012345678901234567890")), 0);
    EXPECT_EQ(CIDObject::zSetBCDValue(99, Amount(1)), 0);
    EXPECT_EQ(RefusedAt(message), CIDIdx(-1, -1));
}

TEST_F(Registry, InExceptionModeARefusalThrowsItsMessage)
{
    Input(1)->SetBCDValue(Amount(5));
    CIDObject::zSetIDExceptionMode(1);
    try {
        CIDObject::zSetBCDValue(1, CCmxIsValueBCD("123456789012345678901234567890"));
        ADD_FAILURE() << "no exception";
    } catch (CIDObjectException* e) {
        EXPECT_EQ(e->GetIDNo(), 1);
        EXPECT_EQ(e->GetIDIdx(), 0);
        EXPECT_TRUE(Says(e->GetMsg(), "整数部26桁まで")) << e->GetMsg().GetString();
        e->Delete();
    }
    CIDObject::zSetIDExceptionMode(0);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(1, 0)), "5");
}

// A switchable field refuses in its entry modes, keeping value and mode.
TEST_F(Registry, ASwitchableFieldRefusesAsAnInputDoes)
{
    auto* amount = Make(std::make_unique<CIDInputCalcNumber>(1, IDC_IC_INPUT));
    auto* date = Make(std::make_unique<CIDInputCalcDate>(2, IDC_IC_INPUT));
    amount->SetBCDValue(Amount(5));
    date->SetDateValue(CCmxIsValueFmDate(20200101L));
    EXPECT_EQ(CIDObject::zSetStringValue(1, Text("123456789012345678901234567890")), 0);
    EXPECT_EQ(CIDObject::zSetStringValue(2, Text("20240230")), 0);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(1, 0)), "5");
    EXPECT_EQ(DateText(2), "20200101");
    EXPECT_EQ(amount->GetICMode(), IDC_IC_INPUT);
    EXPECT_EQ(date->GetICMode(), IDC_IC_INPUT);
}

// What a Calc body writes is the rule's own figure: never refused.
TEST_F(Registry, ARuleWritesWhatItComputes)
{
    Input(10);
    Make(std::make_unique<PageControl>(11, 10, 999));
    Input(1);
    Calc(2, std::vector<int>{1}, [](CalcItem&) {
        CIDObject::zSetBCDValue(10, Amount(424242));
        return CCmxIsValueBCD(1);
    });
    CIDObject::zSetBCDValue(1, Amount(1));
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(10, 0)), "424242");
    CString message;
    EXPECT_EQ(RefusedAt(message), CIDIdx(-1, -1));
}

}  // namespace
