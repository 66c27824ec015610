// The business-operator database list: the cloud-service check, the rows and
// preselection of the list, its confirm, and the choice as the filter dialog
// runs it.
#include "link/CD4430.h"
#include "link/RvxMessage.h"
#include "link/tests/DatabaseListKit.h"
#include "link/tests/LinkTestKit.h"
#include "storage/ArnwSession.h"
#include "storage/DbPath.h"
#include "platform/ui/UiHost.h"
#include "storage/tests/DbTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

CVorrBopDBInfo Info(const char* id, const char* display, int isDefault = 0)
{
    CVorrBopDBInfo info;
    info.m_strDBName = id;
    info.m_strDispName = display;
    info.m_nDefault = isDefault;
    return info;
}

CArray<CVorrBopDBInfo> List(std::initializer_list<CVorrBopDBInfo> rows)
{
    CArray<CVorrBopDBInfo> list;
    for (const CVorrBopDBInfo& r : rows)
        list.Add(r);
    return list;
}

// The settings of the cloud client: installed or not, and the login state
// (0 out, 1 in, 2 the previous login), plus the server of the common database.
std::string TarnSettings(bool installed, int login, const std::string& server = "")
{
    std::string text;
    if (installed)
        text += "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"P1\"\n[VESK\\Vesk\\Login]\ndword \"State\" = " +
                std::to_string(login) + "\n";
    if (!server.empty())
        text += "[Common\\Vorrine]\nstring \"Server\" = \"" + server + "\"\n";
    return text;
}

// Runs the dialog as a user would: initialise, act, close.
class ScriptedRunner : public CD4430Runner {
public:
    explicit ScriptedRunner(std::function<int(CD4430&)> act) : m_act(std::move(act)) {}
    int RunModal(CD4430& dialog) override
    {
        ++runs;
        dialog.OnInitDialog();
        preselected = dialog.GetSelection();
        const int result = m_act(dialog);
        dialog.OnDestroy();
        return result;
    }
    int runs = 0;
    int preselected = -2;

private:
    std::function<int(CD4430&)> m_act;
};

}  // namespace

class DatabaseList : public ::testing::Test {
protected:
    void SetUp() override { UiSetHost(&host); }
    void TearDown() override { UiSetHost(nullptr); }

    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (const UiMessageBoxRequest& r : host.Shown())
            texts.push_back(r.text.GetString());
        return texts;
    }
    static std::vector<std::string> Messages(std::initializer_list<int> ids)
    {
        std::vector<std::string> texts;
        for (int id : ids)
            texts.push_back(GetMessageText(id).GetString());
        return texts;
    }

    LinkSettingsFolder settings;
    CUiScriptedHost host;
};

TEST_F(DatabaseList, ServiceStateByClientAndLoginWithAndWithoutMessages)
{
    struct Case {
        bool installed;
        int login;
        int state;
        int message;  // 0: none
    };
    const Case cases[] = {
        {false, 1, 0, 33},
        {true, 0, 1, 18},
        {true, 2, 2, 56},
        {true, 1, 7, 0},
    };
    for (const Case& c : cases) {
        settings.WriteUser(TarnSettings(c.installed, c.login));
        for (int show : {0, 1}) {
            host = CUiScriptedHost();
            EXPECT_EQ(c.state, GetTarnServiceState(show)) << c.installed << "/" << c.login;
            const std::vector<std::string> expected =
                show && c.message ? Messages({c.message}) : std::vector<std::string>{};
            EXPECT_EQ(expected, ShownTexts()) << c.installed << "/" << c.login << " show " << show;
        }
    }
}

TEST_F(DatabaseList, RowsShowTheDisplayNameAndTheLastSavedTimeOrNothing)
{
    CVorrBopDBInfo saved = Info("a", "Alpha");
    saved.m_dtUpdate = COleDateTime(2024, 3, 5, 9, 7, 30);
    CVorrBopDBInfo invalid = Info("c", "Gamma");
    invalid.m_dtUpdate.SetStatus(COleDateTime::invalid);
    CD4430 dialog(Info("", ""), List({saved, Info("b", "ベータ"), invalid}));
    ASSERT_EQ(1, dialog.OnInitDialog());
    ASSERT_EQ(3, dialog.GetRowCount());
    EXPECT_EQ(CString("Alpha"), dialog.GetRowText(0, 0));
    EXPECT_EQ(CString("2024/03/05 09:07:30"), dialog.GetRowText(0, 1));
    EXPECT_EQ(CString("ベータ"), dialog.GetRowText(1, 0));
    EXPECT_EQ(CString(""), dialog.GetRowText(1, 1));  // never saved
    EXPECT_EQ(CString(""), dialog.GetRowText(2, 1));  // not a valid date-time
}

TEST_F(DatabaseList, PreselectsTheLastRowOfTheCurrentDisplayName)
{
    struct Case {
        const char* current;
        std::vector<const char*> names;
        int expected;
    };
    const Case cases[] = {
        {"Beta", {"Alpha", "Beta", "Gamma"}, 1},
        {"Same", {"Same", "Other", "Same", "Last"}, 2},
        {"None", {"Alpha", "Beta"}, 0},
        {"", {"Alpha"}, 0},
        {"Alpha", {}, -1},
    };
    for (const Case& c : cases) {
        CArray<CVorrBopDBInfo> list;
        for (std::size_t i = 0; i < c.names.size(); ++i)
            list.Add(Info(("db" + std::to_string(i)).c_str(), c.names[i]));
        CD4430 dialog(Info("x", c.current), list);
        dialog.OnInitDialog();
        EXPECT_EQ(c.expected, dialog.GetSelection()) << c.current;
    }
}

TEST_F(DatabaseList, ConfirmNeedsASelectionAndTakesTheWholeRecord)
{
    CVorrBopDBInfo chosen = Info("b2", "Beta", 1);
    chosen.m_dtCreate = COleDateTime(2023, 1, 2, 3, 4, 5);
    chosen.m_dtUpdate = COleDateTime(2024, 6, 7, 8, 9, 10);
    const CVorrBopDBInfo current = Info("a1", "Alpha");
    CD4430 dialog(current, List({current, chosen}));
    dialog.OnInitDialog();

    dialog.SetSelection(-1);
    EXPECT_EQ(0, dialog.OnConfirm());
    EXPECT_EQ(Messages({209}), ShownTexts());
    EXPECT_EQ(CString("a1"), dialog.GetCurrent().m_strDBName);

    dialog.SetSelection(5);  // out of range: nothing selected
    EXPECT_EQ(-1, dialog.GetSelection());

    EXPECT_EQ(1, dialog.OnDoubleClick(1));
    const CVorrBopDBInfo& got = dialog.GetCurrent();
    EXPECT_EQ(CString("b2"), got.m_strDBName);
    EXPECT_EQ(CString("Beta"), got.m_strDispName);
    EXPECT_EQ(1, got.m_nDefault);
    EXPECT_EQ(chosen.m_dtCreate, got.m_dtCreate);
    EXPECT_EQ(chosen.m_dtUpdate, got.m_dtUpdate);
    EXPECT_EQ(1u, host.Shown().size());
}

// The choice over a real server with its common database: a data folder or
// the program's PostgreSQL test cluster.
class ChooseDatabaseTest : public DatabaseList, public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    void SetUp() override
    {
        DatabaseList::SetUp();
        VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
        server = dbtest::TestServer(GetParam(), (settings.Dir() / "server").string());
        ASSERT_TRUE(LinkMakeDatabaseListServer(server));
        settings.WriteUser(TarnSettings(true, 1, server));
    }
    std::string server;
};

TEST_P(ChooseDatabaseTest, ConfirmReplacesTheInfoWithTheLaterOfTwoEqualNames)
{
    CVorrBopDBInfo info = Info("first", "同じ名前");
    std::vector<std::string> rows;
    ScriptedRunner runner([&](CD4430& d) {
        for (int r = 0; r < d.GetRowCount(); ++r)
            rows.push_back(std::string(d.GetRowText(r, 0).GetString()) + "|" + d.GetRowText(r, 1).GetString());
        return d.OnConfirm() ? static_cast<int>(IDOK) : static_cast<int>(IDCANCEL);
    });
    EXPECT_EQ(1, ChooseDatabase(info, runner));
    // Default first, then by display name; the two equal names in the order made.
    EXPECT_EQ((std::vector<std::string>{"本社|", "同じ名前|", "同じ名前|2024/11/30 18:00:05"}), rows);
    EXPECT_EQ(2, runner.preselected);
    EXPECT_EQ(CString("second"), info.m_strDBName);
    EXPECT_TRUE(host.Shown().empty());
}

TEST_P(ChooseDatabaseTest, CancelLeavesTheInfoButCountsAsShown)
{
    CVorrBopDBInfo info = Info("first", "同じ名前");
    ScriptedRunner runner([](CD4430& d) {
        d.SetSelection(0);
        return d.OnCancelEvent() ? static_cast<int>(IDCANCEL) : static_cast<int>(IDOK);
    });
    EXPECT_EQ(1, ChooseDatabase(info, runner));
    EXPECT_EQ(1, runner.runs);
    EXPECT_EQ(CString("first"), info.m_strDBName);
}

// An office's desktop has no cloud client: the server's own list is shown
// all the same, with no word of the client.
TEST_P(ChooseDatabaseTest, ShownWithoutACloudClientInstalled)
{
    settings.WriteUser(TarnSettings(false, 0, server));
    CVorrBopDBInfo info = Info("first", "同じ名前");
    ScriptedRunner runner([](CD4430& d) {
        d.SetSelection(0);
        return d.OnConfirm() ? static_cast<int>(IDOK) : static_cast<int>(IDCANCEL);
    });
    EXPECT_EQ(1, ChooseDatabase(info, runner));
    EXPECT_EQ(1, runner.runs);
    EXPECT_EQ(CString("本社"), info.m_strDispName);
    EXPECT_TRUE(host.Shown().empty());
}

TEST_P(ChooseDatabaseTest, NotShownWhenTheServiceOrTheListIsNotThere)
{
    struct Case {
        const char* what;
        std::string settingsText;
        int message;
    };
    const Case cases[] = {
        {"not logged in", TarnSettings(true, 0, server), 18},
        {"previous login only", TarnSettings(true, 2, server), 56},
        {"no server set", TarnSettings(true, 1), 19},
        {"no server set, no client", TarnSettings(false, 0), 19},
        {"server folder gone", TarnSettings(true, 1, server + "/missing"), 19},
    };
    for (const Case& c : cases) {
        settings.WriteUser(c.settingsText);
        host = CUiScriptedHost();
        CVorrBopDBInfo info = Info("first", "同じ名前");
        ScriptedRunner runner([](CD4430&) { return static_cast<int>(IDOK); });
        EXPECT_EQ(0, ChooseDatabase(info, runner)) << c.what;
        EXPECT_EQ(0, runner.runs) << c.what;
        EXPECT_EQ(Messages({c.message}), ShownTexts()) << c.what;
        EXPECT_EQ(CString("first"), info.m_strDBName) << c.what;
    }
}

VANTA_ON_BOTH_ENGINES(ChooseDatabaseTest);
