#pragma once
// A conversion controller that keeps value-alteration rules and hands them to
// its table converter (a CCmTxDataConvValueAlter) every time it converts a
// record's business tables, so that rules set earlier in the same run (in
// PreDataConvert or CreateDataNew) apply to that record.

#include "interchange/CmTxDataConvCtrl.h"
#include "interchange/CmTxDataConvValueAlter.h"

class CCmTxDataConvValueAlterCtrl : public CCmTxDataConvCtrl {
public:
    CCmTxDataConvValueAlterCtrl(const char* initial, const char* oldProduct, const char* newProduct,
                                const char* caption, const char* definitionFile, int progressMode, UiWindowId parent);
    ~CCmTxDataConvValueAlterCtrl() override;

    virtual int InitializeKeyInfo();
    virtual int SetKeyInfo(const CCmTxTableKeyInfoArray& keys);
    virtual int AddKeyInfo(const CCmTxTableKeyInfoArray& keys);
    const CCmTxTableKeyInfoArray& GetKeyInfo() const { return m_keys; }

protected:
    // The base step with the rules given to the table converter first; a
    // table converter that is no CCmTxDataConvValueAlter is refused with
    // message "EC_98".
    int ConvertGyomuData(long oldKey, long newKey) override;

private:
    CCmTxTableKeyInfoArray m_keys;
};
