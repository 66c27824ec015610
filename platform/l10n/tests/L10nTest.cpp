#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/l10n/L10n.h"
#include "platform/l10n/Lavessa.h"
#include "platform/fs/tests/FsTestKit.h"

namespace fs = std::filesystem;

namespace {

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        L10nRemoveCatalogue();
        file = fs::temp_directory_path() / ("vanta-l10n-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    }
    void TearDown() override
    {
        L10nRemoveCatalogue();
        fs::remove(file);
    }
    bool Install(const std::string& text, L10nError* error = nullptr)
    {
        std::ofstream(file, std::ios::binary) << text;
        return L10nInstallCatalogue(file.string(), error);
    }
    fs::path file;
};

TEST_F(Catalogue, WithoutCatalogueTheDefaultTextIsShown)
{
    EXPECT_FALSE(L10nHasCatalogue());
    EXPECT_EQ(std::string(L10nGetText("EC_61", "上書きしますか？")), "上書きしますか？");
    EXPECT_EQ(std::string(L10nGetTextByKey("CD_X", "")), "");
    EXPECT_EQ(std::string(L10nGetFormat("EC_1", "%s年分")), "%s年分");
    L10nError error;
    EXPECT_FALSE(L10nInstallCatalogue((file.string() + ".missing"), &error));
    EXPECT_EQ(error.file, file.string() + ".missing");
    EXPECT_FALSE(L10nHasCatalogue());
}

TEST_F(Catalogue, CodesAndKeysAreLookedUpApart)
{
    ASSERT_TRUE(
        Install(U8(u8"# test catalogue\r\n"
                   u8"code EC_61 = \"Overwrite?\"\r\n"
                   u8"key  EC_61 = \"the key, not the code\"\n"
                   u8"\n"
                   u8"key CD_Gg05=\"令和\\n\\\"R\\\"\"\n"
                   u8"code EMPTY = \"\"\n")));
    EXPECT_TRUE(L10nHasCatalogue());
    struct Case {
        bool byCode;
        const char* name;
        const char* defaultText;
        std::string expected;
    } cases[] = {
        {true, "EC_61", "上書きしますか？", "Overwrite?"},
        {false, "EC_61", "x", "the key, not the code"},
        {false, "CD_Gg05", "x", "\x97\xDF\x98\x61\n\"R\""},  // 令和 in CP932 bytes
        {true, "EMPTY", "default", ""},                      // an empty text is a text
        {true, "ec_61", "default", "default"},               // codes are exact
        {true, "CD_Gg05", "default", "default"},
        {true, nullptr, "default", "default"},
    };
    for (const Case& c : cases) {
        CString got = c.byCode ? L10nGetText(c.name, c.defaultText) : L10nGetTextByKey(c.name, c.defaultText);
        EXPECT_EQ(std::string(got), c.expected) << (c.name ? c.name : "(null)");
    }
}

// The component answers named and menu texts by key and message texts by
// code, from the catalogue or the default text; its texts outlive it. Only
// interface 1 is made.
TEST_F(Catalogue, TheComponentAnswersByKeyAndCodeAndItsTextsOutliveIt)
{
    ASSERT_TRUE(Install("code EC_61 = \"Overwrite?\"\nkey CD_A = \"named\"\n"));
    ILavessaLocalize* l = nullptr;
    ASSERT_EQ(LavessaCreateInstance(kLavessaLocalize, &l), 1);
    ASSERT_NE(l, nullptr);
    const CString& named = l->GetNamedText("CD_A", "既定");
    const CString& menu = l->GetMenuText("CD_A", "既定");
    const CString& message = l->GetMessageText("EC_61", "上書きしますか？");
    const CString& byCodeAsKey = l->GetNamedText("EC_61", "既定");
    const CString& empty = l->GetNamedText("", "既定");
    const CString& nulls = l->GetMessageText(nullptr, nullptr);
    l->Release();
    EXPECT_EQ(std::string(named), "named");
    EXPECT_EQ(std::string(menu), "named");
    EXPECT_EQ(std::string(message), "Overwrite?");
    EXPECT_EQ(std::string(byCodeAsKey), "既定");
    EXPECT_EQ(std::string(empty), "既定");
    EXPECT_EQ(std::string(nulls), "");

    ILavessaLocalize* other = reinterpret_cast<ILavessaLocalize*>(0x1);
    EXPECT_EQ(LavessaCreateInstance(2, &other), 0);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(LavessaCreateInstance(kLavessaLocalize, nullptr), 0);
}

TEST_F(Catalogue, FormatsAreTakenOnlyWithTheSameArguments)
{
    struct Case {
        int line;
        const char* localised;
        const char* reference;
        bool match;
    } cases[] = {
        {__LINE__, "%s items in %d files", "%s件（%dファイル）", true},
        {__LINE__, "%-8s|%05.2f", "%s %f", true},  // flags, widths and precisions may differ
        {__LINE__, "%hd %c", "%d %d", true},       // promoted to int
        {__LINE__, "%lf", "%f", true},
        {__LINE__, "no arguments, 100%%", "100%%", true},
        {__LINE__, "", "", true},
        {__LINE__, "%d", "%s", false},
        {__LINE__, "%s %s", "%s", false},  // one argument too many
        {__LINE__, "%s", "%s %d", false},  // one too few
        {__LINE__, "%*d", "%d", false},    // the width takes an argument
        {__LINE__, "%.*s", "%.*s", true},
        {__LINE__, "%ld", "%d", false},
        {__LINE__, "%lld", "%ld", false},
        {__LINE__, "%Lf", "%f", false},
        {__LINE__, "%%d", "%d", false},
        {__LINE__, "%n", "", false},
        {__LINE__, "%n", "%n", false},  // never, not even against itself: it writes through its argument
        {__LINE__, "%1$s", "%s", false},  // positional
        {__LINE__, "%s", "%1$s", false},
        {__LINE__, "50%", "50", false},  // a format cut short
        {__LINE__, "%y", "", false},
        {__LINE__, "ソ%d表", "%d", true},  // double-byte characters around
        // The C library reads a wide string or character under z, j, t, ll,
        // q and L, and a long double under ll and q: a length that the
        // language does not give the conversion is not taken.
        {__LINE__, "%zs", "%s", false},
        {__LINE__, "%js", "%s", false},
        {__LINE__, "%ts", "%s", false},
        {__LINE__, "%lls", "%s", false},
        {__LINE__, "%qs", "%s", false},
        {__LINE__, "%Ls", "%s", false},
        {__LINE__, "%zc", "%c", false},
        {__LINE__, "%Lc", "%c", false},
        {__LINE__, "%llf", "%f", false},
        {__LINE__, "%qf", "%f", false},
        {__LINE__, "%jf", "%f", false},
        {__LINE__, "%llc", "%c", false},
        {__LINE__, "%zc", "%d", false},
        {__LINE__, "%qe", "%e", false},
        {__LINE__, "%ls %lc %Lf", "%ls %lc %Lf", true},  // the wide forms the standard defines
        {__LINE__, "%lf %Lg", "%f %Lg", true},
        // printf looks for '%' byte by byte, so a '%' after a byte in the lead
        // range starts a conversion even where that byte would take it as its
        // trail byte. Such texts are no valid CP932, but the check must still
        // see the conversion.
        {__LINE__, "\x81%s", "", false},
        {__LINE__, "", "\x81%d", false},
        {__LINE__, "\xFC%n", "", false},
        {__LINE__, "\x95%d", "%d", true},
        {__LINE__, "\xE0%%d", "", true},  // "%%" still takes nothing
        {__LINE__, "\x81%", "", false},   // cut short
    };
    for (const Case& c : cases)
        EXPECT_EQ(L10nFormatsMatch(c.localised, c.reference), c.match)
            << "line " << c.line << ": " << c.localised << " / " << c.reference;

    ASSERT_TRUE(Install("code FMT_OK = \"%d of %s\"\ncode FMT_BAD = \"%s of %d\"\nkey K = \"%n\"\n"));
    EXPECT_EQ(std::string(L10nGetFormat("FMT_OK", "%d件中%s")), "%d of %s");
    EXPECT_EQ(std::string(L10nGetFormat("FMT_BAD", "%d件中%s")), "%d件中%s");
    EXPECT_EQ(std::string(L10nGetFormatByKey("K", "safe")), "safe");
    EXPECT_EQ(std::string(L10nGetTextByKey("K", "safe")), "%n");  // a plain text is not checked
}

TEST_F(Catalogue, BrokenCatalogueKeepsThePreviousOne)
{
    ASSERT_TRUE(Install("code A = \"first\"\n"));
    struct Case {
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {"text A = \"x\"\n", 1, "code or key"},
        {"# c\ncode A \"x\"\n", 2, "= is missing"},
        {"code A = x\n", 1, "quoted text"},
        {"code A = \"x\n", 1, "closing quote"},
        {"code A = \"x\" y\n", 1, "nothing may follow"},
        {"code A = \"\\q\"\n", 1, "unknown escape"},
        {"code A = \"1\"\ncode A = \"2\"\n", 2, "appears twice"},
        {"code = \"1\"\n", 1, "name is missing"},
        {"code A = \"\xC3\"\n", 1, "not UTF-8"},
    };
    for (const Case& c : cases) {
        L10nError error;
        EXPECT_FALSE(Install(c.text, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
        EXPECT_EQ(error.Describe().rfind(file.string() + ":" + std::to_string(c.line) + ": ", 0), 0u);
    }
    EXPECT_EQ(std::string(L10nGetText("A", "default")), "first");
}

// A path that names no readable file is a failure, never an empty catalogue
// in place of the one installed.
TEST_F(Catalogue, AFolderInPlaceOfTheFileKeepsThePreviousOne)
{
    ASSERT_TRUE(Install("code A = \"first\"\n"));
    const fs::path folder = file.string() + ".d";
    fs::create_directories(folder);
    L10nError error;
    EXPECT_FALSE(L10nInstallCatalogue(folder.string(), &error));
    EXPECT_EQ(error.file, folder.string());
    EXPECT_NE(error.message.find("not a regular file"), std::string::npos) << error.message;
    EXPECT_EQ(std::string(L10nGetText("A", "default")), "first");
    fs::remove(folder);
}

// A named pipe in place of the catalogue is refused at once: opening it to
// read would wait for a writer that never comes. The install runs in a child
// process, so that a wait fails the test instead of hanging it.
TEST_F(Catalogue, APipeInPlaceOfTheFileIsRefusedAtOnce)
{
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    const std::optional<bool> refused = FsAnswerInAChild([&] {
        L10nError error;
        return !L10nInstallCatalogue(file.string(), &error) &&
               error.message.find("not a regular file") != std::string::npos;
    });
    ASSERT_TRUE(refused.has_value()) << "the install waited on the pipe";
    EXPECT_TRUE(*refused);
}

}  // namespace
