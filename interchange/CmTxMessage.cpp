#include "interchange/CmTxMessage.h"

#include "interchange/CmTxLocalizeText.h"
#include "values/CmxMessageBox.h"

#include <array>

namespace {

constexpr unsigned int kExclamation = 0x30;
constexpr unsigned int kOk = 0;
constexpr unsigned int kYesNo = 4;

// The default texts are those of the interchange library's numbered messages
// 0 to 7 (the same codes); the table keeps its own copies so that a row's
// default never depends on a lookup.
struct ImportRow {
    const char* code;
    const char* text;
};
constexpr std::array<ImportRow, 8> kImportRows = {{
    {"CMMS_01001", "指定された中間ファイルの形式が不正です。\n適切なファイルが指定されているか確認してください。"},
    {"CMMS_01002",
     "指定された中間ファイルのシステム情報が不正です。\n適切なファイルが指定されているか確認してください。"},
    {"CMMS_01003",
     "指定された中間ファイルは、バージョンの異なるプログラムか他業務プログラムのファイルです。\n"
     "適切なファイルが指定されているか確認してください。"},
    {"CMMS_01004",
     "指定された中間ファイルのファイルバージョンが本システムでの未対応バージョンです。\n"
     "適切なファイルが指定されているか確認してください。"},
    {"CMMS_01005",
     "指定された中間ファイルの連動機能IDが選択された処理と一致していません。\n"
     "適切なファイルが指定されているか確認してください。"},
    {"CMMS_01006", "指定された中間ファイルの基本情報が不正です。\n適切なファイルが指定されているか確認してください。"},
    {"CMMS_01007",
     "指定された中間ファイルの必須項目にデータが正しく設定されていません。\n"
     "適切なファイルが指定されているか確認してください。"},
    {"CMMS_01008", "指定された中間ファイルに%sタグが設定されていません。読み込み処理を継続しますか？"},
}};

} // namespace

void CCmTxMessage::Add(const stCmMessage& row)
{
    stCmMessage copy = row;
    m_rows.Add(copy);
}

const stCmMessage* CCmTxMessage::Find(int id) const
{
    for (INT_PTR i = 0; i < m_rows.GetSize(); ++i)
        if (m_rows[i].id == id) return &m_rows[i];
    return nullptr;
}

const char* CCmTxMessage::GetMessage(int id)
{
    const stCmMessage* row = Find(id);
    if (!row) return nullptr;
    m_lastText = CmTxGetMessageText(row->code, row->defaultText);
    return m_lastText.GetString();
}

unsigned int CCmTxMessage::GetType(int id) const
{
    const stCmMessage* row = Find(id);
    return row ? (row->icon | row->buttons) : 0;
}

int CCmTxMessage::MessageBox(int id)
{
    const char* text = GetMessage(id);
    if (!text) return 0;
    return static_cast<int>(CmxMessageBox(text, m_caption, GetType(id)));
}

int CCmTxMessage::MessageBox(const char* text, unsigned int flags)
{
    return static_cast<int>(CmxMessageBox(text, m_caption, flags));
}

CCmTxImportMessage::CCmTxImportMessage()
{
    for (int i = 0; i < static_cast<int>(kImportRows.size()); ++i)
        Add(stCmMessage{i, kImportRows[i].code, kExclamation, i == 7 ? kYesNo : kOk, kImportRows[i].text});
}
