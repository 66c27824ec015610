#include <gtest/gtest.h>

#include "interchange/CmTxLocalizeText.h"
#include "interchange/tests/CmTxImportTestKit.h"

namespace {

using namespace pelluxtest;

const int kIds[] = {101, 102, 0, 103};

// Components of the settings: two for 101 under PFX (Add_01, Add_100), one
// under PFX that names 102 (skipped), one past Add_999, one for 103 (not
// imported: the list ends at 0), and 102's own key P102 from the prefix table.
const char kSettings[] =
    "[SYOTOKU\\PFX\\ImportComponent]\n"
    "string \"Function102\" = \"P102\"\n"
    "string \"Function103\" = \"P103\"\n"
    "[SYOTOKU\\PFX\\ImportComponent\\Add_01]\n"
    "dword \"FunctionID\" = 101\n"
    "string \"ImportName\" = \"one\"\n"
    "string \"Comment\" = \"first\"\n"
    "string \"ProgramPath\" = \"/opt/one\"\n"
    "dword \"Keycode\" = 2\n"
    "dword \"Encryption\" = 1\n"
    "[SYOTOKU\\PFX\\ImportComponent\\Add_03]\n"
    "dword \"FunctionID\" = 102\n"
    "string \"ImportName\" = \"wrong key\"\n"
    "[SYOTOKU\\PFX\\ImportComponent\\Add_100]\n"
    "dword \"FunctionID\" = 101\n"
    "string \"ImportName\" = \"hundred\"\n"
    "dword \"Keycode\" = 1\n"
    "[SYOTOKU\\PFX\\ImportComponent\\Add_1000]\n"
    "dword \"FunctionID\" = 101\n"
    "string \"ImportName\" = \"never\"\n"
    "[SYOTOKU\\P102\\ImportComponent\\Add_07]\n"
    "dword \"FunctionID\" = 102\n"
    "string \"ImportName\" = \"two\"\n"
    "[SYOTOKU\\P103\\ImportComponent\\Add_01]\n"
    "dword \"FunctionID\" = 103\n"
    "string \"ImportName\" = \"three\"\n";

// An import with an item-table key, so the dialog gets its button.
class TableImport : public TestImport {
public:
    using TestImport::TestImport;

protected:
    CString GetKomokuhyoUrlKey() override { return "KEY"; }
};

class Import : public ImportEnv {
protected:
    void SetUp() override
    {
        ImportEnv::SetUp();
        WriteSettings(kSettings);
    }
    static std::string Names(CArray<CCmTxImport::_IMPORT_INFO>& info)
    {
        std::string s;
        for (INT_PTR i = 0; i < info.GetSize(); ++i)
            s += Str(info[i].ImportName) + "(" + std::to_string(info[i].FunctionID) + "," +
                 std::to_string(info[i].Keycode) + "," + std::to_string(info[i].Encryption) + ");";
        return s;
    }
};

TEST_F(Import, ComponentsOfTheSettings)
{
    TestImport import(kIds, map.c_str());
    EXPECT_EQ(Str(import.GetPrefix(102)), "P102");
    EXPECT_EQ(Str(import.GetPrefix(103)), "PFX");  // 103 is not one of the program's IDs
    EXPECT_EQ(Str(import.GetPrefix(101)), "PFX");
    EXPECT_EQ(import.GetComponentImport(), 1);
    EXPECT_EQ(Names(import.GetImportInfoArray()), "one(101,0,1);hundred(101,1,0);two(102,0,0);");
}

TEST_F(Import, RunAndDialog)
{
    TestImport import(kIds, map.c_str());
    import.csvName = folder.Write("in.csv", "a\r\n").c_str();
    Head head;
    head.functionId = "101";
    import.SetXMLValue(head.Xml().c_str());
    windows.chosen = 1;
    ASSERT_EQ(import.ImportData(), 1);
    EXPECT_EQ(import.steps, "judge;import;");
    EXPECT_EQ(import.GetFunctionID(), 101);
    EXPECT_EQ(Str(import.GetImportName()), "hundred");
    EXPECT_EQ(import.GetKeycode(), 1);
    EXPECT_EQ(windows.dialog.rows.size(), 3u);
    EXPECT_TRUE(windows.dialog.buttons.empty());
    EXPECT_EQ(windows.dialog.linkText, "");
    EXPECT_EQ(import.GetProcMsgDlg(), nullptr);  // ended with the run
    // A second run has no progress window: 0 after the choice.
    import.steps.clear();
    EXPECT_EQ(import.ImportData(), 0);
    EXPECT_EQ(import.steps, "judge;");
}

TEST_F(Import, StopsAtTheFirstFailingStep)
{
    struct Case {
        const char* name;
        int chosen;
        int judge;
        const char* functionIdText;
        const char* steps;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"cancelled dialog", -1, 1, "101", "", 0},
        {"judge says no", 0, 0, "101", "judge;", 0},
        {"head of another function", 0, 1, "102", "judge;", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestImport import(kIds, map.c_str());
        import.csvName = folder.Write("in.csv", "a\r\n").c_str();
        Head head;
        head.functionId = c.functionIdText;
        import.SetXMLValue(head.Xml().c_str());
        import.judge = c.judge;
        windows.chosen = c.chosen;
        host = CUiScriptedHost();
        EXPECT_EQ(import.ImportData(), 0);
        EXPECT_EQ(import.steps, c.steps);
        EXPECT_EQ(host.Shown().size(), c.boxes);
        if (c.boxes) {
            EXPECT_TRUE(windows.lastProgress.m_paused);
        }
    }
}

TEST_F(Import, ItemTableButton)
{
    TableImport import(kIds, map.c_str());
    import.SetXMLValue(Head().Xml().c_str());
    windows.chosen = -1;
    import.ImportData();
    ASSERT_EQ(windows.dialog.buttons.size(), 1u);
    EXPECT_EQ(windows.dialog.buttons[0].first, 0x72);
    EXPECT_EQ(windows.dialog.buttons[0].second, Str(CString("項目表")));
}

TEST_F(Import, Messages)
{
    TestImport import(kIds, map.c_str());
    host.Answer(IDYES);
    EXPECT_EQ(import.ImportErrorMessage("EC_61", "TAG"), static_cast<int>(IDYES));
    ASSERT_EQ(host.Shown().size(), 1u);
    CString expected;
    expected.Format(CmTxGetLocalizeMessage(7), "TAG");
    EXPECT_EQ(Str(host.Shown()[0].text), Str(expected));
    EXPECT_EQ(host.Shown()[0].style, 0x34u);
    EXPECT_EQ(Str(host.Shown()[0].caption), "Caption");
    // A code outside the table shows the code.
    import.ImportErrorMessage("EC_99");
    EXPECT_EQ(Str(host.Shown()[1].text), "EC_99");
}

TEST_F(Import, ProgressBar)
{
    TestImport plain(kIds, map.c_str());
    ASSERT_EQ(plain.StartProcMsgDlg(), 1);
    EXPECT_EQ(plain.SetProcProgPos(5), 1);  // message only: nothing to set
    EXPECT_EQ(plain.GetProcProgPos(), -1);

    TestImport bar(kIds, map.c_str());
    bar.SetShowProcProg(1);
    ASSERT_EQ(bar.StartProcMsgDlg(), 1);
    EXPECT_EQ(bar.SetProcProgPos(5), 1);
    EXPECT_EQ(bar.AddProcProgPos(3), 1);
    EXPECT_EQ(bar.GetProcProgPos(), 8);
}

}  // namespace
