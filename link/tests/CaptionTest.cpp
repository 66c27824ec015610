// The captions of the link program's windows go through the localised-text
// lookup: without a catalogue they are the program's own texts, with one the
// catalogue's, and a key the catalogue lacks keeps its default text.
#include <gtest/gtest.h>

#include "link/CD4430.h"
#include "link/CRvDataList.h"
#include "link/RvxCaption.h"
#include "link/tests/LinkTestKit.h"

#include <string>
#include <vector>

namespace {

std::string S(const CString& s) { return s.GetString(); }

const char8_t kCatalogue[] =
    u8"key VK_RETURN = \"Return\"\n"
    u8"key VK_F3 = \"F-3\"\n"
    u8"key FKEY_CONFIRM = \"OK\"\n"
    u8"key FKEY_CANCEL = \"Cancel\"\n"
    u8"key D4430_TITLE = \"Databases\"\n"
    u8"key D4430_COLUMN_SAVED = \"Last saved\"\n"
    u8"key PASSWORD_TITLE = \"Password\"\n";

TEST(Captions, FunctionKeyButtonsAreTheKeysNameAndTheCaption)
{
    struct Case {
        int line;
        int key;
        const char* caption;
        const char* label;  // without a catalogue
        const char* name;   // the window name's part, never localised
    };
    const Case cases[] = {
        {__LINE__, 13, "確定", "Enter 確定", "Enter"},
        {__LINE__, 27, "ｷｬﾝｾﾙ", "Esc ｷｬﾝｾﾙ", "Esc"},
        {__LINE__, 114, "参照", "F3 参照", "F3"},
        {__LINE__, 123, "漢字", "F12 漢字", "F12"},
        {__LINE__, 112, "", "F1 ", "F1"},
        {__LINE__, 99, "x", " x", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S(RvxFunctionKeyLabel(c.key, c.caption)), c.label) << "line " << c.line;
        EXPECT_STREQ(RvxFunctionKeyDefaultName(c.key), c.name) << "line " << c.line;
    }

    LinkInstalledTexts texts(kCatalogue);
    ASSERT_TRUE(texts.Installed());
    EXPECT_EQ(S(RvxFunctionKeyLabel(13, RvxCaption("FKEY_CONFIRM", "確定"))), "Return OK");
    EXPECT_EQ(S(RvxFunctionKeyLabel(114, "参照")), "F-3 参照");
    EXPECT_EQ(S(RvxFunctionKeyName(27)), "Esc") << "a key the catalogue lacks";
    EXPECT_STREQ(RvxFunctionKeyDefaultName(13), "Enter");
}

TEST(Captions, TheDatabaseListAndThePasswordDialogFollowTheCatalogue)
{
    auto columns = [] {
        std::vector<std::string> titles;
        for (const CD4430Column& c : CD4430::GetColumns())
            titles.push_back(S(c.title));
        return titles;
    };
    auto keys = [] {
        std::vector<std::string> captions;
        for (const CD4430FunctionKey& k : CD4430::GetFunctionKeys())
            captions.push_back(S(k.caption));
        return captions;
    };
    EXPECT_EQ(S(CD4430::GetCaption()), "事業者データベース一覧");
    EXPECT_EQ(columns(), (std::vector<std::string>{"データベース名称", "最終保存年月日"}));
    EXPECT_EQ(keys(), (std::vector<std::string>{"確定", "ｷｬﾝｾﾙ"}));
    EXPECT_EQ(S(CRvPasswordConfirm::Title()), "パスワード確認");
    EXPECT_EQ(S(CRvPasswordConfirm::Prompt()), "パスワードを入力してください。");

    {
        LinkInstalledTexts texts(kCatalogue);
        ASSERT_TRUE(texts.Installed());
        EXPECT_EQ(S(CD4430::GetCaption()), "Databases");
        EXPECT_EQ(columns(), (std::vector<std::string>{"データベース名称", "Last saved"}));
        EXPECT_EQ(keys(), (std::vector<std::string>{"OK", "Cancel"}));
        EXPECT_EQ(S(CRvPasswordConfirm::Title()), "Password");
        EXPECT_EQ(S(CRvPasswordConfirm::Prompt()), "パスワードを入力してください。");
    }
    // Removing the catalogue brings the program's own texts back.
    EXPECT_EQ(S(CD4430::GetCaption()), "事業者データベース一覧");
}

}  // namespace
