// Imported value conversion of the definition-driven import: checks by type
// word, shaping by length, the input-or-calculated mode, and the three type
// checks of the interchange library side by side.
#include <gtest/gtest.h>

#include "interchange/tests/CmTxImportExTestKit.h"
#include "values/CmxTextCheck.h"

namespace {

using namespace pelluxtest;

// An input-or-calculated text that calculates "CALC".
class CalcText : public CIDInputCalcString {
public:
    CalcText(int id, IDC_IC_MODE mode) : CIDInputCalcString(id, mode) {}

protected:
    int Calc() override
    {
        m_Value = Text("CALC");
        return 1;
    }
};

class ImportExValue : public ImportExEnv {
protected:
    void SetUp() override
    {
        ImportExEnv::SetUp();
        calc = Make<CalcText>(403, IDC_IC_CALC);
        ASSERT_EQ(importer->Initialize(nullptr, "unused.xml", 1, nullptr), 1);
    }
    std::string Stored(const char* text, const char* type, const char* length)
    {
        CIDObject::zSetStringValue(401, 0, Text("old"));
        importer->SetKoumokuData(401, 0, text, type, length);
        return TextAt(401);
    }
    CalcText* calc = nullptr;
};

TEST_F(ImportExValue, CheckedAndShapedByTypeWordAndLength)
{
    struct Case {
        const char* type;
        const char* text;
        const char* length;
        const char* stored;
    };
    const Case cases[] = {
        {"金額", " 1,000", "11", "<null>"},
        {"金額", "  -1200 yen", "11", "-1200"},
        {"金額", "-1234", "3", "234"},  // the sign counts as a character
        {"数値", "1234.567", "3.2", "234.56"},
        {"数値", "7", "3.2", "7.00"},
        {"数値", "12.9", "5", "12"},
        {"数値", "123", "", "123"},
        {"数値", "+-7", "3", "+-7"},
        {"数字", "", "5", "<null>"},
        {"数字", "1.2.3", "5", "<null>"},
        {"フラグ", "1", "1", "1"},
        {"日付", "20240230", "8", "<null>"},
        {"日付", "20240229", "8", "20240229"},
        {"日付", " 20240229", "", " 20240229"},  // checked on a copy, stored as it came
        {"日付", "2024022", "8", "<null>"},
        {"英数字", "ab-1", "10", "<null>"},
        {"英数字", "Ab9ｱｲ", "10", "Ab9ｱｲ"},
        {"英数字", "", "10", "<null>"},
        {"文字", "漢字かな", "4", "漢字"},
        {"文字", "a漢字", "4", "a漢"},
        {"文字", "a漢字", "2", "a"},  // a cut inside a double-byte character moves back
        {"文字", "abc", "", "abc"},
        {"文字", "", "4", "<null>"},
        {"", "free text", "4", "free"},
        {"Other", "x-1", "", "x-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.text + "' " + c.length);
        EXPECT_EQ(Stored(c.text, c.type, c.length), c.stored);
    }
}

TEST_F(ImportExValue, ByNameAndWithoutTarget)
{
    importer->SetKoumokuData(CString("IName"), 0, "x", "文字", "");
    EXPECT_EQ(TextAt(401), "x");
    importer->SetKoumokuData(CString("Nope"), 0, "y", "文字", "");
    importer->SetKoumokuData(-1, 0, "y", "文字", "");
    EXPECT_EQ(TextAt(401), "x");
}

TEST_F(ImportExValue, InputOrCalculatedItemsBecomeEntriesOnlyForADifferentValue)
{
    struct Case {
        const char* name;
        IDC_IC_MODE before;
        int autoCalc;
        const char* text;
        IDC_IC_MODE after;
        const char* stored;
    };
    const Case cases[] = {
        {"the calculated value stays calculated", IDC_IC_CALC, 1, "CALC", IDC_IC_CALC, "CALC"},
        {"an entry equal to the calculation turns calculated", IDC_IC_INPUT, 1, "CALC", IDC_IC_CALC, "CALC"},
        {"another value becomes an entry", IDC_IC_CALC, 1, "mine", IDC_IC_INPUT, "mine"},
        {"calculated at once without automatic calculation", IDC_IC_INPUT, 0, "CALC", IDC_IC_CALC, "CALC"},
        {"a failed check is an entry of null", IDC_IC_CALC, 1, "x", IDC_IC_INPUT, "<null>"},
        {"fixed entry keeps its mode", IDC_IC_INPUT_FIXED, 1, "mine", IDC_IC_INPUT_FIXED, "mine"},
        // The store reaches the item, which still shows what it calculates.
        {"fixed calculation keeps its mode", IDC_IC_CALC_FIXED, 1, "mine", IDC_IC_CALC_FIXED, "CALC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIDObject::zSetAutoCalc(1);
        calc->SetICMode(IDC_IC_INPUT);
        CIDObject::zSetStringValue(403, 0, Text("typed"));
        calc->SetICMode(c.before);
        CIDObject::zSetAutoCalc(c.autoCalc);
        importer->SetKoumokuData(403, 0, c.text, std::string(c.text) == "x" ? "数値" : "文字", "");
        EXPECT_EQ(calc->GetICMode(), c.after);
        EXPECT_EQ(TextAt(403), c.stored);
    }
}

// The same texts through the three type checks of the library: the CSV
// import's column check, the intermediate-file import's value setting and
// the definition-driven import's conversion. Each keeps its own rules.
TEST_F(ImportExValue, TheThreeTypeChecksSideBySide)
{
    TestImport fileImport(nullptr, map.c_str());
    const auto csvCheck = [](const CString& type, const char* text) {
        if (type == "数値")
            return IsNumber(text);
        if (type == "金額")
            return IsMoney(text);
        if (type == "英数字")
            return IsNumAlpha(text);
        if (type == "数字")
            return IsNumeric(text);
        if (type == "日付")
            return IsDate(text);
        if (type == "フラグ")
            return IsCheck(text);
        return IsString(text);
    };
    struct Case {
        const char* type;
        const char* text;
        const char* length;
        int csv;                 // the CSV column check passes
        const char* file;        // stored by the intermediate-file import
        const char* definition;  // stored by the definition-driven import
    };
    const Case cases[] = {
        {"金額", " 1,000", "10", 0, "<null>", "<null>"},
        {"金額", "  -1200 yen", "10", 0, "-1200", "-1200"},
        {"金額", "12.5", "10", 0, "12", "12"},
        {"数値", "123", "", 1, "", "123"},  // no length: the file import keeps no digit
        {"数値", "", "5", 1, "<null>", "<null>"},
        {"数値", "+-7", "5", 0, "+-7", "+-7"},
        {"フラグ", "1", "1", 0, "1", "1"},
        {"フラグ", "*", "1", 1, "<null>", "<null>"},
        {"日付", "20240230", "8", 1, "<null>", "<null>"},
        {"日付", "20240229", "8", 1, "20240229", "20240229"},
        {"英数字", "ab-1", "10", 0, "<null>", "<null>"},
        {"文字", "abcdef", "", 1, "<null>", "abcdef"},  // no length: the file import cuts to nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.text + "' " + c.length);
        EXPECT_EQ(csvCheck(c.type, c.text) != 0, c.csv != 0);
        CIDObject::zSetStringValue(401, 0, Text("old"));
        fileImport.SetKoumokuID(401, 0, c.text, c.type, c.length, 0, nullptr, 0);
        EXPECT_EQ(TextAt(401), c.file);
        EXPECT_EQ(Stored(c.text, c.type, c.length), c.definition);
    }
}

}  // namespace
