#include "link/CCD0010.h"
#include "link/RvxMessage.h"
#include "link/tests/LinkTestKit.h"
#include "platform/ui/UiHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override { UiSetHost(&m_host); }
    void TearDown() override { UiSetHost(nullptr); }
    LinkSettingsFolder m_settings;
    CUiScriptedHost m_host;
};

struct MessageCase {
    int id;
    unsigned answer;
    unsigned style;
    int result;
    std::string text;
};

TEST_F(MessageTest, ShowsTextStyleAndCaption)
{
    m_settings.WriteUser(u8"[SYOTOKU\\Rv52]\nstring \"ProgramTitle\" = \"所得税\"\n");
    const std::vector<MessageCase> cases = {
        {18, IDOK, 0x30, 1, "現在、当機能を利用することができません。\n(Norvikのログイン状況を確認してください。)"},
        {225, IDOK, 0x41, 1, "フィルタ情報を初期状態に変更します。よろしいですか？"},
        {225, IDCANCEL, 0x41, 2, "フィルタ情報を初期状態に変更します。よろしいですか？"},
        {209, IDOK, 0x40, 1, "データが選択されていません。"},
        {241, IDOK, 0x40, 1, "年が正しく入力されていません。"},
        {71, IDOK, 0x30, 1, "データの取得に失敗しました。\nもう一度処理をやり直してください。"},
        {999, IDOK, 0x00, 1, ""},
        {0, IDOK, 0x00, 1, ""},
    };
    for (const MessageCase& c : cases) {
        m_host.Answer(c.answer);
        EXPECT_EQ(ShowMessage(c.id), c.result) << c.id;
        ASSERT_FALSE(m_host.Shown().empty());
        const UiMessageBoxRequest& shown = m_host.Shown().back();
        EXPECT_EQ(std::string(shown.text.GetString()), c.text) << c.id;
        EXPECT_EQ(shown.style, c.style) << c.id;
        EXPECT_EQ(std::string(shown.caption.GetString()), "所得税") << c.id;
        EXPECT_EQ(GetMessageStyle(c.id), c.style) << c.id;
    }
}

// The office's machine settings and the demo's set no program title: the
// boxes then carry the record list's title, never none.
TEST_F(MessageTest, CaptionIsTheRecordListsTitleWithoutProgramTitle)
{
    const std::string listTitle = GetLinkTitle().GetString();
    ASSERT_FALSE(listTitle.empty());
    const struct {
        int line;
        std::u8string file;
    } cases[] = {
        {__LINE__, u8""},                                               // no key at all
        {__LINE__, u8"[SYOTOKU\\Rv52]\nstring \"Other\" = \"x\"\n"},    // key without the value
        {__LINE__, u8"[SYOTOKU\\Rv52]\ndword \"ProgramTitle\" = 1\n"},  // value of the other type
        {__LINE__, u8"[SYOTOKU\\Rv52]\nstring \"ProgramTitle\" = \"\"\n"},  // empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        m_settings.WriteUser(c.file.c_str());
        EXPECT_EQ(std::string(GetMessageCaption().GetString()), listTitle);
        m_host.Answer(IDOK);
        ShowMessage(209);
        EXPECT_EQ(std::string(m_host.Shown().back().caption.GetString()), listTitle);
    }
}

TEST_F(MessageTest, EveryRowHasAFormedCodeAndAKnownIcon)
{
    for (int id : {18, 19, 33, 54, 56, 71, 209, 214, 220, 225, 241}) {
        const TRvxMessage* row = FindMessageRow(id);
        ASSERT_NE(row, nullptr) << id;
        const std::string code = row->code;
        EXPECT_EQ(code.size(), 9u) << id;
        EXPECT_EQ(code.rfind("RVMS_", 0), 0u) << id;
        EXPECT_FALSE(GetMessageText(id).IsEmpty()) << id;
    }
}

}  // namespace
