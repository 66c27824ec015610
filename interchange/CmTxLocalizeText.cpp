#include "interchange/CmTxLocalizeText.h"

#include "platform/l10n/L10n.h"

namespace {

struct LocalizeMessage {
    int number;
    const char* key;  // empty: the default is shown as it is
    const char* text;
};

// "\n" is a line break of the shown text; "%s" is filled by the caller.
constexpr LocalizeMessage kMessages[] = {
    {0, "CMMS_01001", "指定された中間ファイルの形式が不正です。\n適切なファイルが指定されているか確認してください。"},
    {1, "CMMS_01002",
     "指定された中間ファイルのシステム情報が不正です。\n適切なファイルが指定されているか確認してください。"},
    {2, "CMMS_01003",
     "指定された中間ファイルは、バージョンの異なるプログラムか他業務プログラムのファイルです。\n"
     "適切なファイルが指定されているか確認してください。"},
    {3, "CMMS_01004",
     "指定された中間ファイルのファイルバージョンが本システムでの未対応バージョンです。\n"
     "適切なファイルが指定されているか確認してください。"},
    {4, "CMMS_01005",
     "指定された中間ファイルの連動機能IDが選択された処理と一致していません。\n"
     "適切なファイルが指定されているか確認してください。"},
    {5, "CMMS_01006",
     "指定された中間ファイルの基本情報が不正です。\n適切なファイルが指定されているか確認してください。"},
    {6, "CMMS_01007",
     "指定された中間ファイルの必須項目にデータが正しく設定されていません。\n"
     "適切なファイルが指定されているか確認してください。"},
    {7, "CMMS_01008", "指定された中間ファイルに%sタグが設定されていません。読み込み処理を継続しますか？"},
    {8, "CMMS_02001", "上書き対象のデータは現在使用中です。コンバートできません。"},
    {9, "CMMS_02002",
     "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してください。"},
    {10, "CMMS_02003",
     "処理先のデータベースに、コード[%s]のデータに対してのアクセス権限がありません。\n"
     "アクセス権限を確認してください。"},
    {11, "", "%s"},
};

const char* OrEmpty(const char* s) { return s ? s : ""; }

}  // namespace

CString CmTxGetLocalizeMessage(int number)
{
    for (const LocalizeMessage& m : kMessages) {
        if (m.number != number)
            continue;
        if (*m.key == '\0')
            return CString(m.text);
        return CmTxGetMessageText(m.key, m.text);
    }
    return CString();
}

namespace {

const LocalizeMessage* FindMessage(int number)
{
    for (const LocalizeMessage& m : kMessages)
        if (m.number == number)
            return &m;
    return nullptr;
}

}  // namespace

const char* CmTxGetLocalizeMessageKey(int number)
{
    const LocalizeMessage* m = FindMessage(number);
    return m ? m->key : nullptr;
}

const char* CmTxGetLocalizeMessageDefault(int number)
{
    const LocalizeMessage* m = FindMessage(number);
    return m ? m->text : nullptr;
}

CString CmTxGetMessageText(const char* key, const char* defaultText)
{
    return L10nGetFormat(OrEmpty(key), OrEmpty(defaultText));
}

CString CmTxGetNamedText(const char* key, const char* defaultText)
{
    return L10nGetTextByKey(OrEmpty(key), OrEmpty(defaultText));
}
