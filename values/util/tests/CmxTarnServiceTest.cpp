#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ui/UiHost.h"
#include "values/util/CmxTarnService.h"
#include "values/util/TarnClient.h"
#include "values/util/tests/SettingsFolder.h"

namespace fs = std::filesystem;

namespace {

using V = CVerlProductVersion;

// Settings of the cloud client: installed or not, a login state (a dword, or
// nothing with -1) and further lines.
std::string Client(bool installed, int state, const std::string& more = "")
{
    std::string text = "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"" + std::string(installed ? "NV-01" : "") + "\"\n";
    if (state >= 0)
        text += "[VESK\\Vesk\\Login]\ndword \"State\" = " + std::to_string(state) + "\n";
    return text + more;
}

TEST(TarnAddress, OnlyPlainWebAddressesPass)
{
    struct Case {
        const char* address;
        int safe;
    } cases[] = {
        {"https://svc.example.jp/items?prefix=Rv52&kind=2#top", 1},
        {"HTTP://Svc-1.example:8080/", 1},
        {"https://svc.example", 1},
        {"https://svc.example/a%20b/%E4%BA%8C", 1},
        {"https://svc.example/a b", 0},    // a blank
        {"https://svc.example/$(id)", 0},  // shell syntax
        {"https://svc.example/a;b", 0},
        {"https://svc.example/'x'", 0},
        {"https://svc.example/a\"b", 0},
        {"https://svc.example/a`id`", 0},
        {"https://svc.example/a|b", 0},
        {"https://svc.example/%2", 0},  // a broken escape
        {"https://svc.example/%zz", 0},
        {"https://svc.example/表", 0},  // non-ASCII
        {"https://svc.example/a\nb", 0},
        {"https://user@svc.example/", 0},  // no user names
        {"https://-svc.example/", 0},
        {"https:///path", 0},
        {"https://svc.example:/", 0},
        {"https://svc.example:123456/", 0},
        {"file:///etc/passwd", 0},
        {"javascript:alert(1)", 0},
        {"--help", 0},
        {"svc.example", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TarnIsSafeAddress(c.address), c.safe) << (c.address ? c.address : "(null)");
}

TEST(TarnAddress, QueryTextIsEncoded)
{
    struct Case {
        const char* text;
        const char* address;
    } cases[] = {
        {"?prefix=Rv52", "https://s.example/p?prefix=Rv52"},
        {"", "https://s.example/p"},
        {nullptr, "https://s.example/p"},
        {"?q=a b", "https://s.example/p?q=a%20b"},
        {"?q=$(id);`x`'\"|<>\\", "https://s.example/p?q=%24%28id%29%3B%60x%60%27%22%7C%3C%3E%5C"},
        {"?q=%41%4", "https://s.example/p?q=%41%254"},  // a finished escape stays; a broken "%" is encoded
        {"?q=表", "https://s.example/p?q=%E8%A1%A8"},   // CP932 text goes as UTF-8
        {"?q=\n", "https://s.example/p?q=%0A"},
        {"?q=\x82", ""},  // no valid CP932
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        CString address = TarnAppendQuery("https://s.example/p", c.text);
        EXPECT_EQ(std::string(address), c.address);
        if (*c.address) {
            EXPECT_EQ(TarnIsSafeAddress(address), 1);
        }
    }
}

class CloudClient : public SettingsFolder {
protected:
    void SetUp() override
    {
        SettingsFolder::SetUp();
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        UiSetHost(&host);
    }
    void TearDown() override
    {
        UiSetHost(nullptr);
        ::setenv("PATH", savedPath.c_str(), 1);
        SettingsFolder::TearDown();
    }
    // A recording "xdg-open" in a folder of PATH, after a relative entry and
    // a folder without one.
    fs::path InstallOpener()
    {
        WriteRecorder(dir / "bin" / "xdg-open");
        fs::create_directories(dir / "empty");
        std::string path = "relative/bin:" + (dir / "empty").string() + ":" + (dir / "bin").string();
        ::setenv("PATH", path.c_str(), 1);
        return dir / "bin" / "xdg-open";
    }

    CUiScriptedHost host;
    std::string savedPath;
};

TEST_F(CloudClient, LoginStateFromTheSettings)
{
    struct Case {
        const char* name;
        std::string settings;
        int installed, login, cached, cacheLogin;
    } cases[] = {
        {"no settings", "", 0, 0, 0, 0},
        {"installed, no login state", Client(true, -1), 1, 0, 0, 0},
        {"logged out", Client(true, 0), 1, 0, 0, 0},
        {"logged in", Client(true, 1), 1, 1, 0, 0},
        {"cached previous login", Client(true, 2), 1, 1, 1, 1},
        {"unknown state", Client(true, 3), 1, 0, 0, 0},
        {"empty product code", Client(false, 1), 0, 0, 0, 0},  // no client: no login
        {"state of the wrong type", Client(true, -1, "[VESK\\Vesk\\Login]\nstring \"State\" = \"1\"\n"), 1, 0, 0, 0},
        {"login state without the client", "[VESK\\Vesk\\Login]\ndword \"State\" = 1\n", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.settings);
        EXPECT_EQ(CmxGetTarnInstallState(), c.installed);
        EXPECT_EQ(CmxIsTarnLogin(), c.login);
        int cached = 7;
        EXPECT_EQ(CmxIsTarnLogin(cached), c.login);
        EXPECT_EQ(cached, c.cached);
        EXPECT_EQ(CmxIsTarnCacheLogin(), c.cacheLogin);
    }
}

TEST_F(CloudClient, ItemTablePageOpensOnlyTheSettingsAddress)
{
    const fs::path opener = InstallOpener();
    const std::string addresses =
        "[VESK\\Vesk\\ServiceAddress]\n"
        "string \"RV52KOMOKU01\" = \"https://svc.example/items\"\n"
        "string \"BADADDRESS01\" = \"https://svc.example/a b\"\n"
        "string \"FILEADDRESS1\" = \"file:///etc/passwd\"\n";
    const char* noPage =
        "現在、当機能を利用することができません。\n(インターネットの接続状況、サービス時間等を確認してください。)";
    struct Case {
        const char* name;
        std::string settings;
        const char* key;
        const char* query;
        int result;
        const char* box;        // nullptr: no box
        std::string arguments;  // what the opener got; "" not started
    } cases[] = {
        {"empty key", "", "", "?prefix=Rv52", 1, nullptr, ""},
        {"not installed", "", "RV52KOMOKU01", "", 0,
         "現在、当機能を利用することができません。\n(Norvikのインストール状況を確認してください。)", ""},
        {"logged out", Client(true, 0, addresses), "RV52KOMOKU01", "", 0,
         "現在、当機能を利用することができません。\n(Norvikのログイン状況を確認してください。)", ""},
        {"cached login", Client(true, 2, addresses), "RV52KOMOKU01", "", 0,
         "現在、Norvikに前回のログイン情報でログインしているため、当機能を利用することができません。", ""},
        {"no address for the key", Client(true, 1, addresses), "OTHERKEY0001", "", 0, noPage, ""},
        {"address with a blank", Client(true, 1, addresses), "BADADDRESS01", "", 0, noPage, ""},
        {"no web address", Client(true, 1, addresses), "FILEADDRESS1", "", 0, noPage, ""},
        {"opened", Client(true, 1, addresses), "RV52KOMOKU01", "?prefix=Rv52", 1, nullptr,
         "1\nhttps://svc.example/items?prefix=Rv52\n"},
        {"caller text encoded", Client(true, 1, addresses), "RV52KOMOKU01", "?prefix=Rv52 $(id)", 1, nullptr,
         "1\nhttps://svc.example/items?prefix=Rv52%20%24%28id%29\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.settings);
        std::size_t boxes = host.Shown().size();
        EXPECT_EQ(CmxOpenImpExpKomokuhyoSite(c.key, "項目表", c.query), c.result);
        if (c.box) {
            ASSERT_EQ(host.Shown().size(), boxes + 1);
            const UiMessageBoxRequest& box = host.Shown().back();
            EXPECT_EQ(std::string(box.text), c.box);
            EXPECT_EQ(std::string(box.caption), "項目表");
            EXPECT_EQ(box.style, MB_OK | MB_ICONWARNING);
        } else {
            EXPECT_EQ(host.Shown().size(), boxes);
        }
        EXPECT_EQ(StartedWith(opener, c.arguments.empty() ? 100 : 5000), c.arguments);
    }

    // Without an opener on PATH the page can not be opened.
    ::setenv("PATH", "/nonexistent", 1);
    WriteSettings(Client(true, 1, addresses));
    EXPECT_EQ(CmxOpenImpExpKomokuhyoSite("RV52KOMOKU01", "項目表", ""), 0);
    ASSERT_FALSE(host.Shown().empty());
    EXPECT_EQ(std::string(host.Shown().back().text), noPage);
}

TEST_F(CloudClient, CorporateNumberSiteNeedsAFreshLogin)
{
    const std::string address = "[VESK\\Vesk\\ServiceAddress]\nstring \"COMMONXXXX00\" = \"https://houjin.example/\"\n";
    struct Case {
        std::string settings;
        const char* url;
    } cases[] = {
        {Client(true, 1, address), "https://houjin.example/"},
        {Client(true, 2, address), ""},
        {Client(true, 0, address), ""},
        {Client(false, 1, address), ""},
        {Client(true, 1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        WriteSettings(c.settings);
        EXPECT_EQ(std::string(CmxGetHojinBangoKohyoSiteUrl()), c.url);
    }
}

TEST_F(CloudClient, CommunityProgram)
{
    const fs::path program = dir / "lumen" / "Lumenboard";
    WriteRecorder(program);
    auto path = [](const std::string& p) {
        return "[VESK\\Vesk\\ExtendedFunction\\Lumenboard]\nstring \"ProgramPath\" = \"" + p + "\"\n";
    };
    struct Case {
        const char* name;
        std::string settings;
        CmxLumenboardReturnCode result;
    } cases[] = {
        {"not installed", Client(false, 1, path(program.string())), CMX_LUMENBOARD_NOT_INSTALLED},
        {"no program path, before the login", Client(true, 0), CMX_LUMENBOARD_NOT_STARTED},
        {"logged out", Client(true, 0, path(program.string())), CMX_LUMENBOARD_NOT_LOGGED_IN},
        {"cached login", Client(true, 2, path(program.string())), CMX_LUMENBOARD_CACHED_LOGIN},
        {"relative path", Client(true, 1, path("lumen/Lumenboard")), CMX_LUMENBOARD_NOT_STARTED},
        {"missing program", Client(true, 1, path((dir / "none").string())), CMX_LUMENBOARD_NOT_STARTED},
        {"started", Client(true, 1, path(program.string())), CMX_LUMENBOARD_STARTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.settings);
        EXPECT_EQ(CmxLumenboardExecute(), c.result);
        EXPECT_EQ(StartedWith(program, c.result == CMX_LUMENBOARD_STARTED ? 5000 : 100),
                  c.result == CMX_LUMENBOARD_STARTED ? "1\n/e\n" : "");
    }
}

TEST_F(CloudClient, UpdateCheckNeverGuessesUpToDate)
{
    const std::string published = "[SYOTOKU\\Rv52\\Debug]\nstring \"CenterProductVersion\" = \"9.0.0.0\"\n";
    struct Case {
        const char* name;
        std::string settings;
        CmxFenwReturnCode result;
    } cases[] = {
        {"not installed", Client(false, 1, published), CMX_FENW_NOT_INSTALLED},
        {"logged out", Client(true, 0, published), CMX_FENW_NOT_LOGGED_IN},
        {"cached login", Client(true, 2, published), CMX_FENW_CACHED_LOGIN},
        // No published version is known: the check can not tell.
        {"no published version", Client(true, 1), CMX_FENW_QUERY_FAILED},
        // The test program has no version file beside it.
        {"installed version unknown", Client(true, 1, published), CMX_FENW_NO_INSTALLED_VERSION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.settings);
        EXPECT_EQ(CmxUpdateCheck("SYOTOKU", "Rv52"), c.result);
    }
}

TEST(UpdateCheck, DecisionOnceLoggedIn)
{
    struct Case {
        int publishedRead;
        const char* code;
        V published;
        int installedRead;
        V installed;
        CmxFenwReturnCode result;
    } cases[] = {
        {0, "ESC300", V(), 1, V(1, 0, 0, 0), CMX_FENW_NOT_LOGGED_IN},
        {0, "ESC312", V(), 1, V(1, 0, 0, 0), CMX_FENW_QUERY_FAILED},  // "no published version" is no "up to date"
        {0, "ESC999", V(), 1, V(1, 0, 0, 0), CMX_FENW_QUERY_FAILED},
        {0, "", V(), 1, V(1, 0, 0, 0), CMX_FENW_QUERY_FAILED},
        {0, nullptr, V(), 1, V(1, 0, 0, 0), CMX_FENW_QUERY_FAILED},
        {1, "", V(), 1, V(1, 0, 0, 0), CMX_FENW_QUERY_FAILED},  // read, but no part set
        {1, "", V(2, 0, 0, 0), 0, V(), CMX_FENW_NO_INSTALLED_VERSION},
        {1, "", V(2, 0, 0, 0), 1, V(1, 9, 9, 9), CMX_FENW_NEWER_PUBLISHED},
        {1, "", V(1, 2, 10, 0), 1, V(1, 2, 9, 0), CMX_FENW_NEWER_PUBLISHED},
        {1, "", V(2, 0, 0, 0), 1, V(2, 0, 0, 0), CMX_FENW_UP_TO_DATE},
        {1, "", V(2, 0, 0, 0), 1, V(2, 0, 0, 1), CMX_FENW_UP_TO_DATE},
        {1, "", V(3, 1, -1, -1), 1, V(3, 1, 0, 0), CMX_FENW_UP_TO_DATE},  // "3.1" published
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code ? c.code : "(null)") + " " + std::string(c.published.GetVersion()) + " " +
                     std::string(c.installed.GetVersion()));
        EXPECT_EQ(CmxUpdateCheckResult(c.publishedRead, c.code, c.published, c.installedRead, c.installed), c.result);
    }
}

}  // namespace
