#include "link/CRvToKqExport.h"
#include "link/tests/LinkTestKit.h"

#include "fields/IDObject.h"
#include "storage/DbError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The statement items that the export reads, as plain input items: the
// other-expense name items are texts, every other ID an amount.
const std::vector<std::pair<int, int>> kAmountRanges = {
    {3897, 3933}, {4288, 4310}, {4584, 4621}, {5015, 5052}, {5210, 5225},
    {5426, 5463}, {5663, 5700}, {6245, 6281}, {6642, 6679},
};

std::set<int> NameIds()
{
    std::set<int> ids = {4290, 5223};
    for (int id = 3921; id <= 3931; id += 2)
        ids.insert(id);
    for (int id = 6269; id <= 6279; id += 2)
        ids.insert(id);
    for (int id = 5690; id <= 5698; id += 2)
        ids.insert(id);
    for (int id = 5042; id <= 5050; id += 2)
        ids.insert(id);
    for (int id = 6669; id <= 6677; id += 2)
        ids.insert(id);
    for (int id = 4300; id <= 4308; id += 2)
        ids.insert(id);
    for (int id = 4609; id <= 4615; id += 2)
        ids.insert(id);
    for (int id = 5452; id <= 5458; id += 2)
        ids.insert(id);
    return ids;
}

constexpr int kBlueWhiteId = 9;
constexpr int kSelectedId = 371;
constexpr int kKindId = 375;

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        WriteProgramFolder();

        const std::set<int> names = NameIds();
        for (const auto& [low, high] : kAmountRanges)
            for (int id = low; id <= high; ++id) {
                if (names.count(id))
                    m_objects.push_back(std::make_unique<CIDInputString>(id));
                else
                    m_objects.push_back(std::make_unique<CIDInputNumber>(id));
            }
        m_objects.push_back(std::make_unique<CIDInputString>(4));
        m_objects.push_back(std::make_unique<CIDInputNumber>(15));
        m_objects.push_back(std::make_unique<CIDInputNumber>(kBlueWhiteId));
    }
    void TearDown() override
    {
        m_objects.clear();
        Reset();
    }
    static void Reset()
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetStructAutoGrow(1);
    }
    // The product's program folder with the program and its version file,
    // and the settings that name it.
    void WriteProgramFolder() { m_programDir = LinkInstallProgramFolder(m_settings); }

    // Rows of the statement-kind table, each selected.
    void Select(std::initializer_list<int> kinds)
    {
        int row = 0;
        for (int kind : kinds) {
            m_objects.push_back(std::make_unique<CIDInputNumber>(kKindId));
            m_objects.push_back(std::make_unique<CIDInputBOOL>(kSelectedId));
            CIDObject::zSetBCDValue(kKindId, row, CCmxIsValueBCD(kind));
            CIDObject::zSetBOOLValue(kSelectedId, row, CCmxIsValueBOOL(1));
            ++row;
        }
    }
    static void Amount(int id, long value) { CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(value)); }
    static void Text(int id, const char* text) { CIDObject::zSetStringValue(id, 0, CCmxIsValueString(CString(text))); }

    std::string ExportBytes(int mode, int* result = nullptr)
    {
        const fs::path out = m_settings.Dir() / "out.XML";
        CRvToKqExport exporter;
        const int r = exporter.Export(out.c_str(), mode);
        if (result)
            *result = r;
        std::ifstream in(out, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Exports in linked mode: the result expected, the file written only
    // when it is 1; a refusal (named: the words its message holds) has the
    // code of a refused record.
    void ExpectExportedOrRefused(int result, const char* named)
    {
        const fs::path out = m_settings.Dir() / "out.XML";
        fs::remove(out);
        DbClearError();
        CRvToKqExport exporter;
        EXPECT_EQ(result, exporter.Export(out.c_str(), 4));
        EXPECT_EQ(result == 1, fs::exists(out));
        if (named) {
            const CCommErrorInfo error = CommCreateErrorInfo();
            EXPECT_STREQ(kRvToKqRecordRefused, error.code.GetString());
            EXPECT_NE(-1, error.message.Find(named)) << error.message.GetString();
        }
    }

    // Compares with the golden file; VANTA_UPDATE_GOLDEN=1 rewrites it.
    static void ExpectGolden(const std::string& bytes, const char* name)
    {
        const fs::path path = fs::path(VANTA_LINK_GOLDEN_DIR) / name;
        if (std::getenv("VANTA_UPDATE_GOLDEN"))
            std::ofstream(path, std::ios::binary) << bytes;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream golden;
        golden << in.rdbuf();
        EXPECT_EQ(bytes, golden.str()) << name;
    }

    LinkSettingsFolder m_settings;
    fs::path m_programDir;
    std::vector<std::unique_ptr<CIDObject>> m_objects;
};

TEST_F(ExportTest, BlueReturnGolden)
{
    Select({70, 90, 100});
    Amount(kBlueWhiteId, 0);
    Text(4, "山田&<商店>");
    Amount(15, 2024);
    Amount(3897, 1000000);
    Amount(6245, 234);
    Amount(5663, 1);
    Amount(3904, 5000);
    Text(3921, "会費");
    Amount(3922, 1200);
    Text(3923, "図書費");
    Amount(3924, 800);
    Amount(3933, 300);
    Amount(4288, 600000);
    // Three real-estate rows: the first in its own slot, the other two summed.
    Text(4300, "管理費");
    Amount(4301, 100);
    Text(4302, "清掃費");
    Amount(4303, 20);
    Amount(4310, 3);
    Amount(4584, 70000);
    Amount(5436, 999);  // white bad debts: a blue return writes an empty leaf
    int result = 0;
    const std::string bytes = ExportBytes(4, &result);
    EXPECT_EQ(result, 1);
    ExpectGolden(bytes, "blue.xml");
}

TEST_F(ExportTest, WhiteReturnGolden)
{
    Select({110, 130});
    Amount(kBlueWhiteId, 1);
    Text(4, "佐藤花子");
    // No return year: the year leaf is empty.
    Amount(5015, 500);
    Amount(5016, 50);
    Amount(3897, 777777);  // a blue item: not read for a white return
    Text(5042, "会費");
    Amount(5043, 10);
    Amount(5210, 80000);
    Amount(5212, 40);
    Amount(5217, 7);
    Amount(5225, 9);
    const std::string bytes = ExportBytes(3);
    ExpectGolden(bytes, "white.xml");
}

TEST_F(ExportTest, SevenOtherExpenseLinesGolden)
{
    Select({110});
    Amount(kBlueWhiteId, 1);
    Text(4, "鈴木");
    Amount(15, 2023);
    const int nameIds[] = {5042, 5044, 5046, 5048, 5050, 6669, 6671};
    for (int i = 0; i < 7; ++i) {
        CString name;
        name.Format("経費%d", i + 1);
        Text(nameIds[i], name);
        Amount(nameIds[i] + 1, 100 * (i + 1));
    }
    const std::string bytes = ExportBytes(4);
    // Slots 1 to 5 carry rows 1 to 5; the sixth holds the sum of rows 6 and 7.
    EXPECT_NE(bytes.find("<KEIHI_SONOTA6_KAMOKU>その他の経費</KEIHI_SONOTA6_KAMOKU>"), std::string::npos);
    EXPECT_NE(bytes.find("<KEIHI_SONOTA6>1300</KEIHI_SONOTA6>"), std::string::npos);
    ExpectGolden(bytes, "seven-expenses.xml");
}

TEST_F(ExportTest, OtherExpenseSlotsByRowCount)
{
    struct Case {
        int rows;
        std::vector<std::string> present;
    };
    const std::vector<Case> cases = {
        {2, {"<KEIHI_SONOTA2>200</KEIHI_SONOTA2>", "<KEIHI_SONOTA3_KAMOKU />", "<KEIHI_SONOTA6 />"}},
        {6, {"<KEIHI_SONOTA6_KAMOKU>経費6</KEIHI_SONOTA6_KAMOKU>", "<KEIHI_SONOTA6>600</KEIHI_SONOTA6>"}},
    };
    const int nameIds[] = {5042, 5044, 5046, 5048, 5050, 6669, 6671};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Select({110});
        Amount(kBlueWhiteId, 1);
        for (int i = 0; i < c.rows; ++i) {
            CString name;
            name.Format("経費%d", i + 1);
            Text(nameIds[i], name);
            Amount(nameIds[i] + 1, 100 * (i + 1));
        }
        const std::string bytes = ExportBytes(4);
        for (const std::string& s : c.present)
            EXPECT_NE(bytes.find(s), std::string::npos) << c.rows << " rows: " << s;
        EXPECT_EQ(bytes.find("その他の経費"), std::string::npos) << c.rows;
    }
}

TEST_F(ExportTest, FailuresLeaveTheOldFile)
{
    Select({70});
    const fs::path out = m_settings.Dir() / "out.XML";
    struct Case {
        const char* name;
        bool removeVersion;
        std::string path;
        bool written;  // the file's write failed: its reason names the path, once
        mode_t mode = 0644;  // of the old file
    };
    const std::vector<Case> cases = {
        {"no version file", true, out.string(), false},
        {"folder missing", false, (m_settings.Dir() / "missing" / "a.XML").string(), true},
        {"empty path", false, "", false},
        // Marked read-only by its user: not written behind its mark.
        {"a read-only file", false, out.string(), true, 0444},
    };
    for (const Case& c : cases) {
        ::chmod(out.c_str(), 0644);
        std::ofstream(out, std::ios::binary) << "old";
        ::chmod(out.c_str(), c.mode);
        if (c.removeVersion)
            fs::remove(m_programDir / "Rv52.version");
        CRvToKqExport exporter;
        EXPECT_EQ(exporter.Export(c.path.c_str(), 4), 0) << c.name;
        if (c.written) {
            const CCommErrorInfo error = CommCreateErrorInfo();
            const std::string message = error.message.GetString();
            EXPECT_EQ(std::string(error.code.GetString()), kRvToKqWriteFailed) << c.name;
            std::size_t times = 0;
            for (std::size_t at = message.find(c.path); at != std::string::npos; at = message.find(c.path, at + 1))
                ++times;
            EXPECT_EQ(times, 1u) << c.name << ": " << message;
        }
        std::ifstream in(out, std::ios::binary);
        std::string old;
        in >> old;
        EXPECT_EQ(old, "old") << c.name;
        ::chmod(out.c_str(), 0644);
        if (c.removeVersion)
            std::ofstream(m_programDir / "Rv52.version") << "ProductVersion=52.1.3.40\n";
    }
}

// A product version that cannot be read fails the export with the version
// library's text, then the file that is missing or wrong (the version file,
// or the program it belongs to) and what to do; without a program folder at
// all, the settings to fill in.
TEST_F(ExportTest, AVersionThatCannotBeReadNamesTheFileAndWhatToDo)
{
    Select({70});
    const std::string program = (m_programDir / "Rv52").string();
    const std::string head = "指定されたファイルのファイルバージョン情報が取得できませんでした。\n（";
    const std::string settings =
        "製品を入れ直すか、設定（キー「SYOTOKU\\Rv52」）の「CurrentFolder」と「ProgramFolder」を確かめてください。）";
    const struct {
        int line;
        std::function<void()> spoil;
        std::string message;
    } cases[] = {
        {__LINE__, [&] { fs::remove(program + ".version"); },
         head + "製品のバージョンファイル「" + program + ".version」がありません。" + settings},
        {__LINE__, [&] { fs::remove(program); }, head + "製品のプログラム「" + program + "」がありません。" + settings},
        {__LINE__, [&] { std::ofstream(program + ".version") << "FileVersion=1.0.0.0\n"; },
         head + "製品のバージョンファイル「" + program +
             ".version」に正しい行「ProductVersion=a.b.c.d」がありません。製品を入れ直してください。）"},
        {__LINE__, [&] { m_settings.WriteUser(""); },
         "製品のプログラムフォルダーがわかりません。設定（キー「SYOTOKU\\Rv52」）に「CurrentFolder」と"
         "「ProgramFolder」を設定してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteProgramFolder();
        c.spoil();
        DbClearError();
        CRvToKqExport exporter;
        EXPECT_EQ(exporter.Export((m_settings.Dir() / "out.XML").string().c_str(), 4), 0);
        EXPECT_EQ(std::string(CommCreateErrorInfo().message.GetString()), c.message);
        EXPECT_FALSE(fs::exists(m_settings.Dir() / "out.XML"));
    }
}

// A return form or a blue/white kind that is none of its list refuses the
// export with the item named: a file without its statements was written and
// reported as written. A kind of the list, or none yet, exports.
TEST_F(ExportTest, AKindOutOfItsListRefusesTheExport)
{
    m_objects.push_back(std::make_unique<CIDInputNumber>(5));
    Select({70});
    const struct {
        int line;
        const char* returnForm;  // null: none
        const char* blueWhite;
        int result;
        const char* named;  // in the message when refused
    } cases[] = {
        {__LINE__, "0", "0", 1, nullptr},
        {__LINE__, "1", "1", 1, nullptr},
        {__LINE__, nullptr, nullptr, 1, nullptr},
        {__LINE__, "0", "7", 0, "item 9"},
        {__LINE__, "0", "-1", 0, "item 9"},
        {__LINE__, "2", "0", 0, "item 5"},
        {__LINE__, "0", "0.5", 0, "item 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CIDObject::zSetBCDValue(5, 0, c.returnForm ? CCmxIsValueBCD(c.returnForm) : CCmxIsValueBCD());
        CIDObject::zSetBCDValue(kBlueWhiteId, 0, c.blueWhite ? CCmxIsValueBCD(c.blueWhite) : CCmxIsValueBCD());
        ExpectExportedOrRefused(c.result, c.named);
    }
}

// The return kind (item 6) is a final (0) or an amended (1) return: any
// other figure refuses the export as the other kinds do, where it was
// written as a final return and reported as written.
TEST_F(ExportTest, AReturnKindOutOfItsListRefusesTheExport)
{
    m_objects.push_back(std::make_unique<CIDInputNumber>(6));
    Select({70});
    const struct {
        int line;
        const char* returnKind;  // null: none
        int result;
    } cases[] = {
        {__LINE__, "0", 1}, {__LINE__, "1", 1},  {__LINE__, nullptr, 1}, {__LINE__, "-3", 0},
        {__LINE__, "2", 0}, {__LINE__, "3", 0},  {__LINE__, "99", 0},    {__LINE__, "0.5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CIDObject::zSetBCDValue(6, 0, c.returnKind ? CCmxIsValueBCD(c.returnKind) : CCmxIsValueBCD());
        ExpectExportedOrRefused(c.result, c.result == 0 ? "item 6" : nullptr);
    }
}

}  // namespace
