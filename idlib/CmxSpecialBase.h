// Tosvik: value lists for a special conversion. A producer fills named lists of
// CmxValueData entries (item references, literal values with their mode, or
// initialise markers) and an outside consumer reads them back through
// CCmxSpecialBase.
#pragma once

#include "fields/IDObject.h"
#include "platform/mfc/CString.h"

// One entry of a value list. The fields, in order: item ID, row, value as a
// text, the input-or-calculated mode, and the kind of the entry.
struct CmxValueData {
    // Kinds of an entry (m_DataKind).
    enum {
        KIND_DATA = 0,        // an item reference (m_ID, m_Idx) or a value (m_ID -1)
        KIND_INITIALIZE = 1,  // put the item back to its initial value
    };

    int m_ID = -1;
    int m_Idx = -1;
    CCmxIsValueString m_Value;
    IDC_IC_MODE m_ICMode = 0;
    int m_DataKind = KIND_DATA;

    // An item reference: the item at the row; no value, mode 0.
    void SetValueData(int id, int row);
    // A value: the amount's plain text (null for a null amount) or the text,
    // with its mode.
    void SetValueData(int id, int row, const CCmxIsValueBCD& value, IDC_IC_MODE mode);
    void SetValueData(int id, int row, const CCmxIsValueString& value, IDC_IC_MODE mode);
    // An initialise marker.
    void SetInitializeData(int id, int row);

    int IsInitializeData() const { return m_DataKind == KIND_INITIALIZE ? 1 : 0; }
    // An item reference: a data entry naming an item.
    int IsItemData() const { return m_DataKind == KIND_DATA && m_ID != -1 ? 1 : 0; }
};

// The interface an outside consumer reads the named lists through.
class CCmxSpecialBase {
public:
    virtual ~CCmxSpecialBase();
    // The entry at the index of the list of that name.
    virtual CmxValueData GetData(const CString& name, int index) = 0;
    // The length of the list of that name; 0 when there is none.
    virtual int GetDataCount(const CString& name) = 0;
};
