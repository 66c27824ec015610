#include "interchange/CmTxDataConvValueAlter.h"

#include <cstring>

CCmTxDataConvValueAlter::CCmTxDataConvValueAlter() { InitializeKeyInfo(); }

CCmTxDataConvValueAlter::~CCmTxDataConvValueAlter() = default;

int CCmTxDataConvValueAlter::InitializeKeyInfo()
{
    m_keys.RemoveAll();
    return 1;
}

int CCmTxDataConvValueAlter::SetKeyInfo(const CCmTxTableKeyInfoArray& keys)
{
    if (&keys != &m_keys)
        m_keys.Copy(keys);
    return 1;
}

int CCmTxDataConvValueAlter::AddKeyInfo(const CCmTxTableKeyInfoArray& keys)
{
    const CCmTxTableKeyInfoArray copy(keys);  // keys may be our own rules
    m_keys.Append(copy);
    return 1;
}

int CCmTxDataConvValueAlter::Func(const char* newTable, const char* newColumn, CArnwRowset1* old, CString& value)
{
    const char* table = newTable != nullptr ? newTable : "";
    const char* column = newColumn != nullptr ? newColumn : "";
    const CCmTxTableKeyInfo* chosen = nullptr;
    for (INT_PTR i = 0; i < m_keys.GetSize(); ++i) {
        const CCmTxTableKeyInfo& key = m_keys[i];
        if (std::strcmp(key.ColumnName.GetString(), column) != 0)
            continue;
        if (key.TableName.IsEmpty()) {
            chosen = &key;  // a later rule for every table replaces it
        } else if (std::strcmp(key.TableName.GetString(), table) == 0) {
            chosen = &key;  // a rule for this very table ends the search
            break;
        }
    }
    if (chosen != nullptr) {
        value = chosen->KeyValue;
        return 1;
    }
    value.Empty();
    if (old == nullptr)
        return 0;
    int isNull = 1;
    if (!old->GetString(column, value, &isNull) || isNull) {
        value.Empty();
        return 0;
    }
    return 1;
}
