#include "link/RvxMessage.h"

#include "link/CCD0010.h"
#include "platform/l10n/L10n.h"
#include "platform/settings/Settings.h"
#include "platform/ui/UiHost.h"
#include "values/util/CmxMessageBox.h"

namespace {

const TRvxMessage kMessages[] = {
    {18, "RVMS_1250", 1, 0, "現在、当機能を利用することができません。\n(Norvikのログイン状況を確認してください。)"},
    {19, "RVMS_1260", 1, 0,
     "現在、当機能を利用することができません。\n(インターネットの接続状況、サービス時間等を確認してください。)"},
    {33, "RVMS_1440", 1, 0, "現在、当機能を利用することができません。\n(Norvikのインストール状況を確認してください。)"},
    {54, "RVMS_1680", 1, 0,
     "選択した事業者データベースに事業者情報が存在しません。\n※存在している場合は、アクセス権限を確認してください。"},
    {56, "RVMS_1700", 1, 0,
     "現在、Norvikに前回のログイン情報でログインしているため、当機能を利用することができません。"},
    {71, "RVMS_1920", 1, 0, "データの取得に失敗しました。\nもう一度処理をやり直してください。"},
    {209, "RVMS_2850", 2, 0, "データが選択されていません。"},
    {214, "RVMS_2900", 2, 0, "日付を正しく設定してください。"},
    {220, "RVMS_4020", 2, 0, "事業者データベースの接続先が選択されていません。"},
    {225, "RVMS_4070", 2, 1, "フィルタ情報を初期状態に変更します。よろしいですか？"},
    {241, "RVMS_4270", 2, 0, "年が正しく入力されていません。"},
};

}  // namespace

const TRvxMessage* FindMessageRow(int id)
{
    for (const TRvxMessage& row : kMessages)
        if (row.id == id)
            return &row;
    return nullptr;
}

CString GetMessageText(int id)
{
    const TRvxMessage* row = FindMessageRow(id);
    if (!row)
        return CString();
    return L10nGetText(row->code, row->defaultText);
}

unsigned GetMessageStyle(int id)
{
    const TRvxMessage* row = FindMessageRow(id);
    if (!row)
        return 0;
    unsigned icon = 0;
    switch (row->iconKind) {
    case 0: icon = MB_ICONSTOP; break;
    case 1: icon = MB_ICONEXCLAMATION; break;
    case 2: icon = MB_ICONINFORMATION; break;
    default: break;
    }
    return icon | row->buttonFlags;
}

CString GetMessageCaption()
{
    // The office's machine settings and the demo's set no "ProgramTitle":
    // the boxes then carry the title of the record list's own boxes, never
    // none.
    CSettingsKey key;
    CString title;
    if (key.Open("SYOTOKU", "Rv52") && key.GetString(nullptr, "ProgramTitle", title) && !title.IsEmpty())
        return title;
    return GetLinkTitle();
}

int ShowMessage(int id)
{
    const CString text = GetMessageText(id);
    const CString caption = GetMessageCaption();
    return static_cast<int>(CmxMessageBox(text, caption, GetMessageStyle(id)));
}
