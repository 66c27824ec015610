#include "interchange/CmTxDataConvValueAlterCtrl.h"

CCmTxDataConvValueAlterCtrl::CCmTxDataConvValueAlterCtrl(const char* initial, const char* oldProduct,
                                                         const char* newProduct, const char* caption,
                                                         const char* definitionFile, int progressMode,
                                                         UiWindowId parent)
    : CCmTxDataConvCtrl(initial, oldProduct, newProduct, caption, definitionFile, progressMode, parent)
{
    InitializeKeyInfo();
}

CCmTxDataConvValueAlterCtrl::~CCmTxDataConvValueAlterCtrl() = default;

int CCmTxDataConvValueAlterCtrl::InitializeKeyInfo()
{
    m_keys.RemoveAll();
    return 1;
}

int CCmTxDataConvValueAlterCtrl::SetKeyInfo(const CCmTxTableKeyInfoArray& keys)
{
    if (&keys != &m_keys)
        m_keys.Copy(keys);
    return 1;
}

int CCmTxDataConvValueAlterCtrl::AddKeyInfo(const CCmTxTableKeyInfoArray& keys)
{
    const CCmTxTableKeyInfoArray copy(keys);  // keys may be our own rules
    m_keys.Append(copy);
    return 1;
}

int CCmTxDataConvValueAlterCtrl::ConvertGyomuData(long oldKey, long newKey)
{
    (void)newKey;
    CCmTxDataConv* conv = nullptr;
    if (!GetDataConv(&conv))
        return 0;
    auto* alter = dynamic_cast<CCmTxDataConvValueAlter*>(conv);
    if (alter == nullptr) {
        DataConvMessage("EC_98", "[設定エラー]\n移行データの値の変換規則を設定できません。");
        return 0;
    }
    CString file;
    GetFile(file);
    alter->SetKeyInfo(m_keys);
    int ok = alter->Initialize(file.GetString(), GetSessionOld(), GetSessionNew());
    if (ok) {
        CString condition;
        condition.Format("VqDataKey = %ld", oldKey);
        ok = alter->Convert(condition.GetString());
    }
    if (ok)
        return 1;
    CString text;
    if (alter->GetErrorInfo(text))
        DataConvMessage("EC_98", text.GetString());
    return 0;
}
