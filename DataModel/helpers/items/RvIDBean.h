// Detached snapshots of field objects. A bean remembers the item and row it
// was saved from, the kind of that field object, its input/calculation mode
// and its own copy of the value; loading it back writes the value (and, for
// an input-or-calculated target, the mode family) into a field object. A
// row of beans does the same for several items of one row.
#pragma once

#include "fields/IDObject.h"
#include "platform/mfc/Collections.h"
#include "values/CmxIsValueString.h"

class CRvxIDBean {
public:
    CRvxIDBean() = default;
    // A copy holds its own copy of the value, so either bean may go first.
    CRvxIDBean(const CRvxIDBean& other);
    CRvxIDBean& operator=(const CRvxIDBean& other);
    virtual ~CRvxIDBean();

    // Forgets the old snapshot, then takes one of the object: its value, data
    // type, kind, mode (kind 3 only), item ID and row. Returns IsUndefined:
    // 0 when saved, 1 for a null object.
    int SaveIDValue(CIDObject* obj);
    int SaveIDValue(int id, int row);
    // Writes the snapshot into the object by the object's kind (plain and
    // calculated objects are left alone); an undefined bean resets the
    // object to its initial value and gives 1. A text target is cut to limit
    // bytes when limit is 0 or more. Returns IsUndefined (nothing for a null
    // object).
    int LoadIDValue(CIDObject* obj, int limit);
    int LoadIDValue(int id, int row, int limit);

    int IsUndefined() const { return m_Undefined; }
    void Undefine() { InitializeValues(); }

    int GetItemID() const { return m_ItemID; }
    int GetItemIndex() const { return m_ItemIndex; }
    IDC_KIND GetIDC_KIND() const { return m_Kind; }
    IDC_IC_MODE GetIDC_IC_MODE() const { return m_ICMode; }
    CmxIsValueType GetIsValueType() const { return m_ValueType; }
    const CCmxIsValue* GetIsValueObject() const { return m_Value; }
    // The text of the held value; null when undefined or when the text is
    // empty.
    CCmxIsValueString GetIsValueString() const;

    // Text of a value: empty for none or null; an amount in the plain form,
    // a date as "YYYYMMDD", a boolean "1" or "0", a string itself.
    static CString zIsValueToString(const CCmxIsValue* value, CmxIsValueType type);
    // Stores a text into a value of the type (an empty text makes it null);
    // 1 when the value is set afterwards.
    static int zStringToIsValue(const char* text, CCmxIsValue* value, CmxIsValueType type);
    // Releases a value made for the type; nothing for a null pointer.
    static void zDestoryIsValue(CCmxIsValue* value, CmxIsValueType type);

protected:
    void Initialize();
    void InitializeValues();
    void DestoryMyIsValue();

    // The load hooks by the target's kind.
    virtual void LoadIDValueINPUT(CIDObject* obj, int limit);
    virtual void LoadIDValueCALC(CIDObject* obj, int limit);
    virtual void LoadIDValueVOID(CIDObject* obj, int limit);
    virtual void LoadIDValueINPUTCALC(CIDObject* obj, int limit);

    // A new null value of the type (string for 0 and 2); null for other types.
    static CCmxIsValue* zFactoryIsValue(CmxIsValueType type);
    static void zCopyIsValue(CCmxIsValue* target, CmxIsValueType targetType, const CCmxIsValue* source,
                             CmxIsValueType sourceType);
    static void zCopyIsValToIDObj(CIDObject* target, const CCmxIsValue* value, CmxIsValueType type, int limit);
    static void zGetIDAttrib(CIDObject* obj, CCmxIsValue** value, CmxIsValueType* type, IDC_KIND* kind,
                             IDC_IC_MODE* mode);
    // Switches an input-or-calculated object to the calculated family (flag
    // non-zero) or the input family, keeping whether it may be toggled.
    static void zChangeCIMode(CIDObject* obj, int calc);
    static CCmxIsValueString zLimitIsValueString(const CCmxIsValueString& text, int limit);

private:
    int m_Undefined = 1;
    CmxIsValueType m_ValueType = CMX_VALUE_NONE;
    IDC_KIND m_Kind = IDC_KIND_PLAIN;
    IDC_IC_MODE m_ICMode = 0;
    CCmxIsValue* m_Value = nullptr;
    int m_ItemID = -1;
    int m_ItemIndex = -1;
};

// The beans of one row: bean i stands for the i-th item ID of the lists
// given to SaveIDValues and LoadIDValues.
class CRvxIDBeansRow {
public:
    CRvxIDBeansRow() = default;
    explicit CRvxIDBeansRow(int columns);
    CRvxIDBeansRow(const CRvxIDBeansRow&) = delete;
    CRvxIDBeansRow& operator=(const CRvxIDBeansRow&) = delete;
    virtual ~CRvxIDBeansRow();

    // Deletes every bean and makes that many undefined ones.
    void SetColumnSize(int columns);
    int GetColumnSize() const { return m_ColumnCount; }
    CRvxIDBean* GetBean(int index) const;

    // Undefine, then bean i saves (ID i, row). IDs beyond the beans are
    // left out.
    void SaveIDValues(const CWordArray& ids, int row);
    // Bean i loads into (ID i, row) without a text limit; IDs beyond the
    // beans are left out.
    void LoadIDValues(const CWordArray& ids, int row);
    // 1 when every bean is undefined (also when there are none).
    int IsUndefined() const;
    void Undefine();

private:
    void DestructIDBeans();
    void ConstructIDBeans(int columns);

    CArray<CRvxIDBean*, CRvxIDBean*> m_Beans;
    int m_ColumnCount = 0;
};
