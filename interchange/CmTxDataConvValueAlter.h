#pragma once
// Value alteration of the table conversion: the columns that a definition
// file marks Func are filled from rules set for the current record. A rule
// names a new column, optionally a new table, and the text written there.
//
// For a Func column the first rule for its table and column wins; without
// one, the last rule for the column that names no table; without that, the
// old column of the same name is copied (null staying null), and a column
// the old table does not have is written null.

#include "interchange/CmTxDataConv.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"

// One rule: TableName empty applies to every table.
struct CCmTxTableKeyInfo {
    CString TableName;
    CString ColumnName;
    CString KeyValue;
};

using CCmTxTableKeyInfoArray = CArray<CCmTxTableKeyInfo>;

class CCmTxDataConvValueAlter : public CCmTxDataConv {
public:
    CCmTxDataConvValueAlter();
    ~CCmTxDataConvValueAlter() override;
    CCmTxDataConvValueAlter(const CCmTxDataConvValueAlter&) = default;
    CCmTxDataConvValueAlter& operator=(const CCmTxDataConvValueAlter&) = default;

    // Removes every rule; 1.
    virtual int InitializeKeyInfo();
    // Replaces the rules by copies of keys, in their order; 1.
    virtual int SetKeyInfo(const CCmTxTableKeyInfoArray& keys);
    // Appends copies of keys after the present rules; 1.
    virtual int AddKeyInfo(const CCmTxTableKeyInfoArray& keys);

    const CCmTxTableKeyInfoArray& GetKeyInfo() const { return m_keys; }

protected:
    int Func(const char* newTable, const char* newColumn, CArnwRowset1* old, CString& value) override;

private:
    CCmTxTableKeyInfoArray m_keys;
};
