#include <gtest/gtest.h>

#include <string>
#include <time.h>

#include "interchange/tests/CmTxImportTestKit.h"

namespace {

using namespace pelluxtest;

class ImportValue : public ImportEnv {
protected:
    void SetUp() override
    {
        ImportEnv::SetUp();
        Make<CIDInputString>(401);
        calc = Make<CIDInputCalcString>(403, IDC_IC_CALC);
        import = std::make_unique<TestImport>(nullptr, map.c_str());
    }
    CIDInputCalcString* calc = nullptr;
    std::unique_ptr<TestImport> import;
};

TEST_F(ImportValue, CheckedAndShapedByType)
{
    struct Case {
        const char* type;
        const char* value;
        const char* length;
        int pad;
        const char* stored;  // "<null>" for an emptied field
        int result;
    };
    const Case cases[] = {
        {"金額", "1,000", "10", 0, "<null>", 0},
        {"数値", "  123 x", "5", 0, "123", 1},
        {"数値", "12.5", "5.2", 1, "00012.50", 1},
        {"数値", "1234567", "5", 0, "34567", 1},
        {"数値", "7", "3.1", 0, "7.0", 1},
        {"数値", "-5", "3", 1, "0-5", 1},
        {"数値", "12.345", "3.1", 0, "12.3", 1},
        {"数字", "+-", "3", 0, "<null>", 0},
        {"数字", "1+", "3", 0, "<null>", 0},
        {"フラグ", ".5", "1", 0, "<null>", 0},
        {"フラグ", "1..", "1", 0, "<null>", 0},
        {"日付", "20240229", "8", 0, "20240229", 1},
        {"日付", "20240230", "8", 0, "<null>", 0},
        {"日付", "2024022", "8", 0, "<null>", 0},
        {"英数字", "ｱｲｳ", "10", 0, "ｱｲｳ", 1},
        {"英数字", "  Ab9", "10", 0, "  Ab9", 1},
        {"英数字", "A漢", "10", 0, "<null>", 0},
        {"英数字", "A B", "10", 0, "<null>", 0},
        {"文字", "abcdefghijkl", "10", 0, "abcdefghij", 1},
        {"文字", "abcdefghi漢k", "10", 0, "abcdefghi", 1},
        {"文字", "", "10", 0, "<null>", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        CIDObject::zSetStringValue(401, 0, Text("old"));
        EXPECT_EQ(import->SetKoumokuID(401, 0, c.value, c.type, c.length, c.pad, nullptr, 0), c.result);
        EXPECT_EQ(TextAt(401), Str(CString(c.stored)));
    }
}

// The blanks before a number are removed in one go: removed one at a time,
// a value of a million blanks took seconds, and its square grew from there.
TEST_F(ImportValue, ManyLeadingBlanksAreRemovedInLinearTime)
{
    auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    CString value((std::string(1000000, ' ') + "\t 12 x").c_str());
    const double start = now();
    EXPECT_EQ(import->ValueNumCheck(value), 1);
    const double seconds = now() - start;
    EXPECT_EQ(Str(value), "12");
    EXPECT_LT(seconds, 1.0);
}

TEST_F(ImportValue, ItemName)
{
    EXPECT_EQ(import->SetKoumokuID(CString("IName"), 0, "x", "文字", "5", 0, nullptr, 0), 1);
    EXPECT_EQ(TextAt(401), "x");
    EXPECT_EQ(import->SetKoumokuID(CString("Nope"), 0, "y", "文字", "5", 0, nullptr, 0), 0);
    EXPECT_EQ(TextAt(401), "x");
    TestImport noMap(nullptr, folder.PathOf("none.map").c_str());
    EXPECT_EQ(noMap.GetDataModelInf(), nullptr);
    EXPECT_EQ(noMap.SetKoumokuID(CString("IName"), 0, "z", "文字", "5", 0, nullptr, 0), 0);
}

TEST_F(ImportValue, InputOrCalculatedMode)
{
    struct Case {
        const char* name;
        const char* current;  // the field's text before, set in entry mode
        const char* value;
        int force;
        IDC_IC_MODE expected;
    };
    const Case cases[] = {
        {"force 0, same text keeps the mode", "abc", "abc", 0, IDC_IC_CALC},
        {"force 0, another text switches", "abc", "xyz", 0, IDC_IC_INPUT},
        {"force 1 switches in any case", "abc", "abc", 1, IDC_IC_INPUT},
        {"force 2 never switches", "abc", "xyz", 2, IDC_IC_CALC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calc->SetICMode(IDC_IC_INPUT);
        CIDObject::zSetStringValue(403, 0, Text(c.current));
        calc->SetICMode(IDC_IC_CALC);
        IDC_IC_MODE mode = IDC_IC_INPUT;
        import->SetKoumokuID(403, 0, c.value, "文字", "10", 0, &mode, c.force);
        EXPECT_EQ(calc->GetICMode(), c.expected);
    }
    // No mode given: the mode stays.
    import->SetKoumokuID(403, 0, "new", "文字", "10", 0, nullptr, 1);
    EXPECT_EQ(calc->GetICMode(), IDC_IC_CALC);
}

TEST_F(ImportValue, Replacement)
{
    struct Case {
        const char* option;
        const char* parameter;
        const char* value;
        int result;
        const char* out;
    };
    const Case cases[] = {
        {"REPLACE", "1=A,2=B", "2", 1, "B"},     {"replace", "1=A,2=B", "3", 0, ""},
        {"REPLACE", "12=X,2=B", "2", 1, "B"},  // a whole name, not the end of "12"
        {"REPLACE", "12=X", "2", 0, ""},         {"REPLACE", "A=1\r\nb=Two\r\n", "B", 1, "Two"},
        {"REPLACE", "a=lower", "a", 1, "lower"},  // keys compare without case
        {"REPLACE", "1=", "1", 1, ""},           {"OTHER", "1=A", "1", 0, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + c.value);
        CString value = c.value;
        EXPECT_EQ(import->DataExchange(c.option, c.parameter, value), c.result);
        EXPECT_EQ(Str(value), c.out);
    }
}

}  // namespace
