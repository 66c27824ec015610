#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "interchange/CmTxLocalizeText.h"
#include "platform/l10n/L10n.h"

namespace {

std::string S(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

TEST(LocalizeText, DefaultTextsOfTheNumberedMessages)
{
    L10nRemoveCatalogue();
    struct Case {
        int number;
        std::string text;
    } cases[] = {
        {0, "指定された中間ファイルの形式が不正です。\n適切なファイルが指定されているか確認してください。"},
        {7, "指定された中間ファイルに%sタグが設定されていません。読み込み処理を継続しますか？"},
        {10,
         "処理先のデータベースに、コード[%s]のデータに対してのアクセス権限がありません。\n"
         "アクセス権限を確認してください。"},
        {11, "%s"},
        {12, ""},
        {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(CmTxGetLocalizeMessage(c.number)), c.text) << c.number;
    for (int n = 0; n <= 10; ++n) {
        std::string text = S(CmTxGetLocalizeMessage(n));
        EXPECT_FALSE(text.empty()) << n;
        EXPECT_EQ(text.find("\\n"), std::string::npos) << n;  // a real line break, not a backslash
    }
}

class LocalizeCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = (std::filesystem::temp_directory_path() / ("vanta-cmtx-l10n-" + std::to_string(::getpid()) + ".txt"))
                   .string();
        const char8_t* catalogue =
            u8"code CMMS_01001 = \"Invalid file.\\nCheck it.\"\n"
            u8"code CMMS_01008 = \"The tag %d is missing.\"\n"
            u8"code CMMS_02003 = \"No access to code [%s].\"\n"
            u8"code CMTX_KEY = \"localised message\"\n"
            u8"key CMTX_KEY = \"localised caption\"\n";
        std::ofstream(path, std::ios::binary) << reinterpret_cast<const char*>(catalogue);
        L10nError error;
        ASSERT_TRUE(L10nInstallCatalogue(path, &error)) << error.Describe();
    }
    void TearDown() override
    {
        L10nRemoveCatalogue();
        std::filesystem::remove(path);
    }
    std::string path;
};

TEST_F(LocalizeCatalogue, LocalisedTextsReplaceDefaultsWhenTheirPlaceholdersMatch)
{
    EXPECT_EQ(S(CmTxGetLocalizeMessage(0)), "Invalid file.\nCheck it.");
    EXPECT_EQ(S(CmTxGetLocalizeMessage(10)), "No access to code [%s].");
    // "%d" in place of "%s" would read an argument the caller did not pass.
    EXPECT_EQ(S(CmTxGetLocalizeMessage(7)),
              "指定された中間ファイルに%sタグが設定されていません。読み込み処理を継続しますか？");
    EXPECT_EQ(S(CmTxGetLocalizeMessage(11)), "%s");
    EXPECT_EQ(S(CmTxGetLocalizeMessage(1)).rfind("指定された中間ファイルのシステム情報", 0), 0u);

    // Message texts and named texts are looked up apart.
    EXPECT_EQ(S(CmTxGetMessageText("CMTX_KEY", "default")), "localised message");
    EXPECT_EQ(S(CmTxGetNamedText("CMTX_KEY", "default")), "localised caption");
    EXPECT_EQ(S(CmTxGetNamedText("CMTX_OTHER", "既定")), "既定");
    EXPECT_EQ(S(CmTxGetMessageText(nullptr, nullptr)), "");
}

}  // namespace
