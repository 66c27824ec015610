// The cooperation-file import: its message table, the common checks of a
// cooperation file with their messages, and the progress window.
#include <gtest/gtest.h>

#include "interchange/CmTxLocalizeText.h"
#include "interchange/tests/CmTxImportExTestKit.h"
#include "platform/l10n/L10n.h"

#include <fstream>

namespace {

using namespace pelluxtest;

// Import windows that log the wait cursor.
class CursorWindows : public CUiScriptedImportWindows {
public:
    void WaitCursor(bool on) override { cursor += on ? "on;" : "off;"; }
    std::string cursor;
};

class XmlImport : public ImportExEnv {
protected:
    void SetUp() override
    {
        ImportExEnv::SetUp();
        UiSetImportWindows(&cursorWindows);
        static const int ids[] = {7, 0};
        framework = std::make_unique<TestImport>(ids, map.c_str(), "PFX");
        framework->SetFunctionID(7);
    }
    void TearDown() override
    {
        UiSetImportWindows(nullptr);
        ImportExEnv::TearDown();
    }
    CursorWindows cursorWindows;
    std::unique_ptr<TestImport> framework;
};

TEST_F(XmlImport, MessageTableOfTheImport)
{
    CCmTxImportMessage table;
    table.Initialize("Cap");
    ASSERT_EQ(table.GetCount(), 8);
    for (int id = 0; id < 8; ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(table.GetMessage(id), nullptr);
        EXPECT_EQ(std::string(table.GetMessage(id)), Str(CmTxGetLocalizeMessage(id)));
        EXPECT_EQ(table.GetType(id), id == 7 ? 0x34u : 0x30u);
    }
    EXPECT_EQ(table.GetMessage(8), nullptr);
    EXPECT_EQ(table.GetType(-1), 0u);
    EXPECT_EQ(table.MessageBox(8), 0);
    EXPECT_TRUE(host.Shown().empty());

    host.Answer(IDYES);
    EXPECT_EQ(table.MessageBox(7), static_cast<int>(IDYES));
    ASSERT_EQ(host.Shown().size(), 1u);
    EXPECT_EQ(Str(host.Shown()[0].caption), "Cap");
    EXPECT_EQ(host.Shown()[0].style, 0x34u);
    EXPECT_NE(Str(host.Shown()[0].text).find("%s"), std::string::npos);  // the tag name is not filled in

    table.MessageBox("free text", 0x10);
    EXPECT_EQ(Str(host.Shown()[1].text), "free text");
    EXPECT_EQ(host.Shown()[1].style, 0x10u);
}

TEST_F(XmlImport, MessagesShowTheLocalisedTextOfTheirCode)
{
    const std::string path = folder.PathOf("messages.txt");
    std::ofstream(path, std::ios::binary) << reinterpret_cast<const char*>(u8"code CMMS_01002 = \"Bad head.\"\n");
    L10nError error;
    ASSERT_TRUE(L10nInstallCatalogue(path, &error)) << error.Describe();
    CCmTxImportMessage table;
    EXPECT_EQ(std::string(table.GetMessage(1)), "Bad head.");
    EXPECT_EQ(std::string(table.GetMessage(0)).rfind("指定された中間ファイルの形式", 0), 0u);
    // A table of its own: a code without localised text shows its default.
    CCmTxMessage own;
    own.Add(stCmMessage{3, "CMTX_NONE", 0x10, 1, "own text"});
    own.Add(stCmMessage{3, "CMMS_01002", 0, 0, "second row of the id"});
    EXPECT_EQ(std::string(own.GetMessage(3)), "own text");
    EXPECT_EQ(own.GetType(3), 0x11u);
    L10nRemoveCatalogue();
}

TEST_F(XmlImport, CommonChecksStopAtTheFirstFailureWithItsMessage)
{
    const auto without = [](const std::string& tag) {
        std::string s = Head().Xml();
        const std::string open = "<" + tag + ">", close = "</" + tag + ">";
        const auto from = s.find(open);
        return s.erase(from, s.find(close) - from + close.size());
    };
    const auto head = [](auto change) {
        Head h;
        change(h);
        return h.Xml();
    };
    struct Case {
        const char* name;
        std::string xml;
        int supported;
        int message;  // -1: every check passes
    };
    const Case cases[] = {
        {"a good file", Head().Xml(), 1, -1},
        {"not a report", "<R><SYSTEM/></R>", 1, 0},
        {"no BASIC", head([](Head& h) { h.withBasic = false; }), 1, 0},
        {"no CONNECTEDPROGRAMVER", without("CONNECTEDPROGRAMVER"), 1, 1},
        {"two PROGRAMNAME", head([](Head& h) { h.systemExtra = "<PROGRAMNAME>q</PROGRAMNAME>"; }), 1, 1},
        {"prefix in other case", head([](Head& h) { h.prefix = "pfx"; }), 1, -1},
        {"another business", head([](Head& h) { h.prefix = "OTHER"; }), 1, 2},
        {"an older version", head([](Head& h) { h.version = "1"; }), 2, -1},
        {"a newer version", head([](Head& h) { h.version = "3"; }), 2, 3},
        {"another function", head([](Head& h) { h.functionId = "8"; }), 1, 4},
        {"no KOMONSAKINAME", head([](Head& h) { h.basic = "<OTHER/>"; }), 1, 5},
        {"an empty KOMONSAKINAME", head([](Head& h) { h.basic = "<KOMONSAKINAME/>"; }), 1, -1},
    };
    const std::string def = DefinitionXml(folder, "<G/>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = host.Shown().size();
        TestImportEx importer(map.c_str());
        ASSERT_EQ(importer.Initialize(framework.get(), def.c_str(), c.supported, nullptr), 1);
        int result = -1;
        importer.body = [&](TestImportEx& self) {
            result = self.CommonErrorCheck();
            return result;
        };
        EXPECT_EQ(importer.ExecuteXmlValue(c.xml.c_str()), c.message == -1 ? 1 : 0);
        EXPECT_EQ(result, c.message == -1 ? 1 : 0);
        if (c.message == -1) {
            EXPECT_EQ(host.Shown().size(), before);
            continue;
        }
        ASSERT_EQ(host.Shown().size(), before + 1);
        const auto& box = host.Shown().back();
        EXPECT_EQ(Str(box.text), Str(CmTxGetLocalizeMessage(c.message)));
        EXPECT_EQ(Str(box.caption), "Caption");
        EXPECT_EQ(box.style, 0x30u);
    }
}

TEST_F(XmlImport, ProgressWindow)
{
    TestImportEx quiet(map.c_str());
    ASSERT_EQ(quiet.Initialize(framework.get(), "def.xml", 1, nullptr), 1);
    EXPECT_EQ(quiet.StartProcMsgDlg(), 0);
    quiet.SetProcMsg("x");
    quiet.PauseProcMsgDlg(1);
    quiet.EndProdMsgDlg();
    EXPECT_EQ(cursorWindows.cursor, "");

    COrlithProcessingMsg window;
    TestImportEx importer(map.c_str());
    ASSERT_EQ(importer.Initialize(framework.get(), "def.xml", 1, &window), 1);
    EXPECT_EQ(importer.StartProcMsgDlg(), 1);
    EXPECT_EQ(window.IsShown(), 1);
    EXPECT_EQ(Str(window.GetCaption()), "Caption");
    EXPECT_EQ(window.GetLayoutA(), 1);
    EXPECT_EQ(window.GetLayoutB(), 12);
    importer.SetProcMsg("reading");
    EXPECT_EQ(Str(window.GetMessage()), "reading");
    importer.PauseProcMsgDlg(1);
    EXPECT_EQ(window.IsPaused(), 1);
    importer.PauseProcMsgDlg(0);
    EXPECT_EQ(window.IsPaused(), 0);
    importer.EndProdMsgDlg();
    EXPECT_EQ(window.IsShown(), 0);
    EXPECT_EQ(cursorWindows.cursor, "on;off;on;off;");
}

TEST_F(XmlImport, MapFileThatCannotBeLoaded)
{
    TestImportEx importer(folder.PathOf("none.map").c_str());
    EXPECT_EQ(importer.Initialize(framework.get(), "def.xml", 1, nullptr), 0);
}

}  // namespace
