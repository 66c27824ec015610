// The tax-office list: reading the tab-separated file and the lookups by
// code and by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "DataModel/helpers/records/RvxToaList.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

std::string Str(const CString& s) { return std::string(static_cast<const char*>(s), s.GetLength()); }

// Eleven fields: code, name and nine details d2..d10 (with a prefix).
std::string Line(const std::string& code, const std::string& name, const std::string& prefix = "", int fields = 11)
{
    std::string line = code + "\t" + name;
    for (int i = 2; i < fields; ++i)
        line += "\t" + prefix + "d" + std::to_string(i);
    return line;
}

class ToaFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("rv52-toa-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // The lines are CP932 (the test's narrow literals are).
    std::string Write(const std::vector<std::string>& lines, const char* end = "\r\n")
    {
        std::filesystem::path path = m_dir / "TaxOfficeAddressList.toa";
        std::ofstream out(path, std::ios::binary);
        for (const auto& line : lines)
            out << line << end;
        return path.string();
    }
    std::filesystem::path m_dir;
};

TEST_F(ToaFile, LookupsByCodeAndName)
{
    CRvxToaList list(
        Write({
                  Line("01234", "麹町", "a"),
                  Line("ab12", "神田", "b"),
                  Line("00010", "十日", "short", 10),
                  Line("00012", "十二", "long", 12),
                  Line("  ", "空白", "c"),
                  Line("00020", "　", "c"),
                  Line("00030", "日本橋", "c"),
                  Line("00030", "日本橋二", "c2"),  // a known code: replaces the fields of 00030
                  Line("00040", "神田", "b2"),      // a known name: replaces the fields of ab12, code 00040 not added
                  "",
              })
            .c_str());
    ASSERT_TRUE(list.IsLoaded());

    CCmxIsValueString text("stale");
    EXPECT_EQ(list.IsTaxOfficeInfo(" 01234　"), 1);
    EXPECT_EQ(list.GetTaxOfficeInfoKeyJPN("麹町", 0, text), 1);
    EXPECT_EQ(Str(text), "01234");
    EXPECT_EQ(list.GetTaxOfficeInfo("01234", 10, text), 1);
    EXPECT_EQ(Str(text), "ad10");

    // Lower-case codes of the file are found in either case.
    EXPECT_EQ(list.IsTaxOfficeInfo("AB12"), 1);
    EXPECT_EQ(list.IsTaxOfficeInfo("ab12"), 1);
    EXPECT_EQ(list.GetTaxOfficeInfo("ab12", 2, text), 1);
    EXPECT_EQ(Str(text), "b2d2");
    EXPECT_EQ(list.GetTaxOfficeInfo("ab12", 0, text), 1);
    EXPECT_EQ(Str(text), "00040");
    EXPECT_EQ(list.IsTaxOfficeInfo("00040"), 0);

    for (const char* code : {"00010", "00012", "", "00020", "99999"})
        EXPECT_EQ(list.IsTaxOfficeInfo(code), 0) << code;
    EXPECT_EQ(list.IsTaxOfficeInfoKeyJPN("空白"), 0);
    EXPECT_EQ(list.IsTaxOfficeInfoKeyJPN("十二"), 0);

    EXPECT_EQ(list.GetTaxOfficeInfo("00030", 2, text), 1);
    EXPECT_EQ(Str(text), "c2d2");
    EXPECT_EQ(list.GetTaxOfficeInfo("00030", 1, text), 1);
    EXPECT_EQ(Str(text), "日本橋二");
    EXPECT_EQ(list.IsTaxOfficeInfoKeyJPN("日本橋"), 1);  // the first name stays a key of the office
    EXPECT_EQ(list.IsTaxOfficeInfoKeyJPN("日本橋二"), 0);

    text = "stale";
    EXPECT_EQ(list.GetTaxOfficeInfo("99999", 0, text), 0);
    EXPECT_TRUE(text.IsNull());
    EXPECT_THROW(list.GetTaxOfficeInfo("01234", 11, text), std::out_of_range);
}

TEST_F(ToaFile, AmountsOfFields)
{
    std::string line = "01234\t麹町\t\t150\tx\tx\tx\tx\tx\tx\tx";
    CRvxToaList list(Write({line}, "\n").c_str());
    CCmxIsValueBCD amount(7);
    EXPECT_EQ(list.GetTaxOfficeInfo("01234", 2, amount), 1);  // an empty field: null
    EXPECT_TRUE(amount.IsNull());
    EXPECT_EQ(list.GetTaxOfficeInfoKeyJPN("麹町", 3, amount), 1);
    EXPECT_EQ(fieldtest::Str(amount), "150");
    amount = 7;
    EXPECT_EQ(list.GetTaxOfficeInfo("00000", 3, amount), 0);
    EXPECT_TRUE(amount.IsNull());
}

TEST(ToaSplit, FieldsAtTheSeparator)
{
    struct Case {
        const char* line;
        char separator;
        int result;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a\tb\tc", '\t', 1, {"a", "b", "c"}},
        {"a\t\tc\t", '\t', 1, {"a", "", "c", ""}},
        {"表\\x", '\\', 1, {"表", "x"}},  // the trail byte 0x5C of 表 is no separator
        {"", '\t', 0, {}},
        {"a\tb", '\x82', 0, {}},          // a lead byte is no separator
        {"ab\x82", '\t', 1, {"ab\x82"}},  // a lead byte at the end ends the scan
    };
    for (const Case& c : cases) {
        CStringArray fields;
        fields.Add("stale");
        EXPECT_EQ(CRvxToaList::StrSplit(CString(c.line), c.separator, fields), c.result) << Hex(c.line);
        std::vector<std::string> got;
        for (INT_PTR i = 0; i < fields.GetSize(); ++i)
            got.push_back(Str(fields[i]));
        EXPECT_EQ(got, c.fields) << Hex(c.line);
    }
}

TEST_F(ToaFile, TheListOfTheProgramFolder)
{
    CRvxToaList::CFreshInstance fresh;
    SettingsFolder folder;
    folder.Machine("[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"" + m_dir.string() +
                   "\"\nstring \"ProgramFolder\" = \"\"\n");
    EXPECT_EQ(CRvxToaList::GetInstance(), nullptr);  // no file yet: not an error, tried again later
    Write({Line("01234", "麹町")});
    CRvxToaList* list = CRvxToaList::GetInstance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->IsTaxOfficeInfo("01234"), 1);
    EXPECT_EQ(CRvxToaList::GetInstance(), list);
    CRvxToaList missing((m_dir / "none.toa").c_str());
    EXPECT_EQ(missing.IsLoaded(), 0);
    EXPECT_EQ(missing.IsTaxOfficeInfo("01234"), 0);
}

}  // namespace
