#include "DataModel/helpers/items/RvIDBean.h"

#include "DataModel/helpers/items/RvItemValueOps.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxStringEdit.h"

#include <new>

namespace {

bool IsStringType(CmxIsValueType type) { return type == CMX_VALUE_NONE || type == CMX_VALUE_STRING; }

// The value types have no virtual destructor (nothing deletes them through
// their base), so a bean makes and ends each one as the type it is.
template <class T>
T* MakeValue()
{
    return new (::operator new(sizeof(T))) T;
}
template <class T>
void EndValue(CCmxIsValue* value)
{
    T* typed = static_cast<T*>(value);
    typed->~T();
    ::operator delete(typed);
}

CIDInputCalc* AsInputCalc(CIDObject* obj)
{
    return obj && obj->GetKind() == IDC_KIND_INPUTCALC ? dynamic_cast<CIDInputCalc*>(obj) : nullptr;
}

void SetMode(CIDObject* obj, IDC_IC_MODE mode)
{
    if (CIDInputCalc* ic = AsInputCalc(obj))
        ic->SetICMode(mode);
}

}  // namespace

// --- value helpers -----------------------------------------------------------

CCmxIsValue* CRvxIDBean::zFactoryIsValue(CmxIsValueType type)
{
    switch (type) {
    case CMX_VALUE_NONE:
    case CMX_VALUE_STRING: return MakeValue<CCmxIsValueString>();
    case CMX_VALUE_BCD: return MakeValue<CCmxIsValueBCD>();
    case CMX_VALUE_DATE: return MakeValue<CCmxIsValueFmDate>();
    case CMX_VALUE_BOOL: return MakeValue<CCmxIsValueBOOL>();
    }
    return nullptr;
}

void CRvxIDBean::zDestoryIsValue(CCmxIsValue* value, CmxIsValueType type)
{
    if (!value)
        return;
    // The value types are deleted as what they are; the base has no virtual
    // destructor.
    switch (type) {
    case CMX_VALUE_NONE:
    case CMX_VALUE_STRING: EndValue<CCmxIsValueString>(value); break;
    case CMX_VALUE_BCD: EndValue<CCmxIsValueBCD>(value); break;
    case CMX_VALUE_DATE: EndValue<CCmxIsValueFmDate>(value); break;
    case CMX_VALUE_BOOL: EndValue<CCmxIsValueBOOL>(value); break;
    }
}

CString CRvxIDBean::zIsValueToString(const CCmxIsValue* value, CmxIsValueType type)
{
    if (!value || value->IsNull())
        return CString();
    switch (type) {
    case CMX_VALUE_BCD: return static_cast<const CCmxIsValueBCD*>(value)->GetString(264, -1, -1, -1, 0);
    case CMX_VALUE_DATE: return static_cast<const CCmxIsValueFmDate*>(value)->GetFormat("YYYYMMDD", 0, 1, 1);
    case CMX_VALUE_BOOL:
        return static_cast<int>(*static_cast<const CCmxIsValueBOOL*>(value)) ? CString("1") : CString("0");
    case CMX_VALUE_NONE:
    case CMX_VALUE_STRING: return CString(static_cast<const CCmxIsValueString*>(value)->GetString());
    }
    return CString();
}

int CRvxIDBean::zStringToIsValue(const char* text, CCmxIsValue* value, CmxIsValueType type)
{
    if (!value)
        return 0;
    if (!text || !*text) {
        value->Clear();
        return 0;
    }
    switch (type) {
    case CMX_VALUE_BCD: *static_cast<CCmxIsValueBCD*>(value) = text; break;
    case CMX_VALUE_DATE: {
        CFmDate date;
        date.SetCheck(text, -1, static_cast<FmDateFlags>(0));
        *static_cast<CCmxIsValueFmDate*>(value) = CCmxIsValueFmDate(date);
        break;
    }
    case CMX_VALUE_BOOL: *static_cast<CCmxIsValueBOOL*>(value) = CString(text) == "1" ? 1 : 0; break;
    case CMX_VALUE_NONE:
    case CMX_VALUE_STRING: *static_cast<CCmxIsValueString*>(value) = text; break;
    default: break;
    }
    return value->IsNull() ? 0 : 1;
}

void CRvxIDBean::zCopyIsValue(CCmxIsValue* target, CmxIsValueType targetType, const CCmxIsValue* source,
                              CmxIsValueType sourceType)
{
    if (!target || !source)
        return;
    if (source->IsNull()) {
        target->Clear();
        return;
    }
    if (targetType == sourceType || (IsStringType(targetType) && IsStringType(sourceType))) {
        switch (targetType) {
        case CMX_VALUE_NONE:
        case CMX_VALUE_STRING:
            *static_cast<CCmxIsValueString*>(target) = *static_cast<const CCmxIsValueString*>(source);
            return;
        case CMX_VALUE_BCD: *static_cast<CCmxIsValueBCD*>(target) = *static_cast<const CCmxIsValueBCD*>(source); return;
        case CMX_VALUE_DATE:
            *static_cast<CCmxIsValueFmDate*>(target) = *static_cast<const CCmxIsValueFmDate*>(source);
            return;
        case CMX_VALUE_BOOL:
            *static_cast<CCmxIsValueBOOL*>(target) = *static_cast<const CCmxIsValueBOOL*>(source);
            return;
        }
        return;
    }
    zStringToIsValue(zIsValueToString(source, sourceType).GetString(), target, targetType);
}

CCmxIsValueString CRvxIDBean::zLimitIsValueString(const CCmxIsValueString& text, int limit)
{
    return zCmxCutString(text, limit, 1);
}

void CRvxIDBean::zCopyIsValToIDObj(CIDObject* target, const CCmxIsValue* value, CmxIsValueType type, int limit)
{
    if (!target || !value)
        return;
    if (value->IsNull()) {
        target->SetStringValue(CCmxIsValueString());
        target->ClearValue();
        return;
    }
    const CmxIsValueType targetType = target->GetDataType();
    if (targetType == type) {
        switch (type) {
        case CMX_VALUE_NONE: target->SetStringValue(*static_cast<const CCmxIsValueString*>(value)); return;
        case CMX_VALUE_BCD: target->SetBCDValue(*static_cast<const CCmxIsValueBCD*>(value)); return;
        case CMX_VALUE_STRING: {
            const CCmxIsValueString& text = *static_cast<const CCmxIsValueString*>(value);
            target->SetStringValue(limit >= 0 ? zLimitIsValueString(text, limit) : text);
            return;
        }
        case CMX_VALUE_DATE: target->SetDateValue(*static_cast<const CCmxIsValueFmDate*>(value)); return;
        case CMX_VALUE_BOOL: target->SetBOOLValue(*static_cast<const CCmxIsValueBOOL*>(value)); return;
        }
        return;
    }
    CCmxIsValueString text;
    text = zIsValueToString(value, type);
    if (targetType == CMX_VALUE_STRING && limit >= 0)
        text = zLimitIsValueString(text, limit);
    target->SetStringValue(text);
}

void CRvxIDBean::zGetIDAttrib(CIDObject* obj, CCmxIsValue** value, CmxIsValueType* type, IDC_KIND* kind,
                              IDC_IC_MODE* mode)
{
    if (!obj)
        return;
    const CmxIsValueType dataType = obj->GetDataType();
    if (value) {
        zDestoryIsValue(*value, type ? *type : dataType);
        *value = zFactoryIsValue(dataType);
        // Read through the object's typed getters: each gives a copy.
        switch (dataType) {
        case CMX_VALUE_BCD: *static_cast<CCmxIsValueBCD*>(*value) = obj->GetBCDValue(); break;
        case CMX_VALUE_NONE:
        case CMX_VALUE_STRING: *static_cast<CCmxIsValueString*>(*value) = obj->GetStringValue(); break;
        case CMX_VALUE_DATE: *static_cast<CCmxIsValueFmDate*>(*value) = obj->GetDateValue(); break;
        case CMX_VALUE_BOOL: *static_cast<CCmxIsValueBOOL*>(*value) = obj->GetBOOLValue(); break;
        }
    }
    if (type)
        *type = dataType;
    if (kind)
        *kind = obj->GetKind();
    if (mode) {
        CIDInputCalc* ic = AsInputCalc(obj);
        *mode = ic ? ic->GetICMode() : 0;
    }
}

void CRvxIDBean::zChangeCIMode(CIDObject* obj, int calc)
{
    CIDInputCalc* ic = AsInputCalc(obj);
    const IDC_IC_MODE current = ic ? ic->GetICMode() : 0;
    if (current > 4)
        return;
    IDC_IC_MODE next;
    if (current == IDC_IC_INPUT || current == IDC_IC_CALC)
        next = calc ? IDC_IC_CALC : IDC_IC_INPUT;
    else
        next = calc ? IDC_IC_CALC_FIXED : IDC_IC_INPUT_FIXED;
    SetMode(obj, next);
}

// --- the bean ----------------------------------------------------------------

CRvxIDBean::CRvxIDBean(const CRvxIDBean& other)
    : m_Undefined(other.m_Undefined),
      m_ValueType(other.m_ValueType),
      m_Kind(other.m_Kind),
      m_ICMode(other.m_ICMode),
      m_ItemID(other.m_ItemID),
      m_ItemIndex(other.m_ItemIndex)
{
    if (other.m_Value) {
        m_Value = zFactoryIsValue(m_ValueType);
        zCopyIsValue(m_Value, m_ValueType, other.m_Value, other.m_ValueType);
    }
}

CRvxIDBean& CRvxIDBean::operator=(const CRvxIDBean& other)
{
    if (this == &other)
        return *this;
    CRvxIDBean copy(other);
    DestoryMyIsValue();
    m_Undefined = copy.m_Undefined;
    m_ValueType = copy.m_ValueType;
    m_Kind = copy.m_Kind;
    m_ICMode = copy.m_ICMode;
    m_ItemID = copy.m_ItemID;
    m_ItemIndex = copy.m_ItemIndex;
    m_Value = copy.m_Value;
    copy.m_Value = nullptr;
    return *this;
}

CRvxIDBean::~CRvxIDBean() { DestoryMyIsValue(); }

void CRvxIDBean::Initialize()
{
    m_Undefined = 1;
    m_ValueType = CMX_VALUE_NONE;
    m_Kind = IDC_KIND_PLAIN;
    m_ICMode = 0;
    m_Value = nullptr;
    m_ItemID = -1;
    m_ItemIndex = -1;
}

void CRvxIDBean::InitializeValues()
{
    DestoryMyIsValue();
    Initialize();
}

void CRvxIDBean::DestoryMyIsValue()
{
    zDestoryIsValue(m_Value, m_ValueType);
    m_Value = nullptr;
}

int CRvxIDBean::SaveIDValue(CIDObject* obj)
{
    InitializeValues();
    if (obj) {
        m_Undefined = 0;
        zGetIDAttrib(obj, &m_Value, &m_ValueType, &m_Kind, &m_ICMode);
        m_ItemID = obj->GetID();
        m_ItemIndex = obj->GetIdx();
    }
    return m_Undefined;
}

int CRvxIDBean::SaveIDValue(int id, int row) { return SaveIDValue(CIDObject::zGetIDObject(id, row)); }

int CRvxIDBean::LoadIDValue(CIDObject* obj, int limit)
{
    if (!obj)
        return m_Undefined;
    if (m_Undefined) {
        RvxClear(obj, nullptr);
        return 1;
    }
    switch (obj->GetKind()) {
    case IDC_KIND_PLAIN: LoadIDValueVOID(obj, limit); break;
    case IDC_KIND_INPUT: LoadIDValueINPUT(obj, limit); break;
    case IDC_KIND_CALC: LoadIDValueCALC(obj, limit); break;
    case IDC_KIND_INPUTCALC: LoadIDValueINPUTCALC(obj, limit); break;
    default: break;
    }
    return m_Undefined;
}

int CRvxIDBean::LoadIDValue(int id, int row, int limit) { return LoadIDValue(CIDObject::zGetIDObject(id, row), limit); }

CCmxIsValueString CRvxIDBean::GetIsValueString() const
{
    CCmxIsValueString text;
    if (m_Undefined)
        return text;
    const CString s = zIsValueToString(m_Value, m_ValueType);
    if (!s.IsEmpty())
        text = s;
    return text;
}

void CRvxIDBean::LoadIDValueVOID(CIDObject*, int) {}

void CRvxIDBean::LoadIDValueCALC(CIDObject*, int) {}

void CRvxIDBean::LoadIDValueINPUT(CIDObject* obj, int limit)
{
    if (m_Undefined)
        RvxClear(obj, nullptr);
    else
        zCopyIsValToIDObj(obj, m_Value, m_ValueType, limit);
}

void CRvxIDBean::LoadIDValueINPUTCALC(CIDObject* obj, int limit)
{
    switch (m_Kind) {
    case IDC_KIND_PLAIN:
        SetMode(obj, 0);
        zCopyIsValToIDObj(obj, m_Value, m_ValueType, limit);
        break;
    case IDC_KIND_INPUT:
        zChangeCIMode(obj, 0);
        zCopyIsValToIDObj(obj, m_Value, m_ValueType, limit);
        break;
    case IDC_KIND_CALC: zChangeCIMode(obj, 1); break;
    case IDC_KIND_INPUTCALC:
        if (m_ICMode == 0) {
            SetMode(obj, 0);
            zCopyIsValToIDObj(obj, m_Value, m_ValueType, limit);
        } else if (m_ICMode == IDC_IC_INPUT_FIXED || m_ICMode == IDC_IC_INPUT) {
            zChangeCIMode(obj, 0);
            zCopyIsValToIDObj(obj, m_Value, m_ValueType, limit);
        } else if (m_ICMode == IDC_IC_CALC || m_ICMode == IDC_IC_CALC_FIXED) {
            zChangeCIMode(obj, 1);
        }
        break;
    default: break;
    }
}

// --- a row of beans ----------------------------------------------------------

CRvxIDBeansRow::CRvxIDBeansRow(int columns) { SetColumnSize(columns); }

CRvxIDBeansRow::~CRvxIDBeansRow() { DestructIDBeans(); }

void CRvxIDBeansRow::DestructIDBeans()
{
    for (INT_PTR i = 0; i < m_Beans.GetSize(); ++i)
        delete m_Beans[i];
    m_Beans.RemoveAll();
    m_ColumnCount = 0;
}

void CRvxIDBeansRow::ConstructIDBeans(int columns)
{
    for (int i = 0; i < columns; ++i)
        m_Beans.Add(new CRvxIDBean);
    m_ColumnCount = columns > 0 ? columns : 0;
}

void CRvxIDBeansRow::SetColumnSize(int columns)
{
    DestructIDBeans();
    ConstructIDBeans(columns);
}

CRvxIDBean* CRvxIDBeansRow::GetBean(int index) const
{
    return index >= 0 && index < m_Beans.GetSize() ? m_Beans[index] : nullptr;
}

void CRvxIDBeansRow::SaveIDValues(const CWordArray& ids, int row)
{
    Undefine();
    for (INT_PTR i = 0; i < ids.GetSize() && i < m_Beans.GetSize(); ++i)
        m_Beans[i]->SaveIDValue(ids[i], row);
}

void CRvxIDBeansRow::LoadIDValues(const CWordArray& ids, int row)
{
    for (INT_PTR i = 0; i < ids.GetSize() && i < m_Beans.GetSize(); ++i)
        m_Beans[i]->LoadIDValue(ids[i], row, -1);
}

int CRvxIDBeansRow::IsUndefined() const
{
    for (INT_PTR i = 0; i < m_Beans.GetSize(); ++i)
        if (!m_Beans[i]->IsUndefined())
            return 0;
    return 1;
}

void CRvxIDBeansRow::Undefine()
{
    for (INT_PTR i = 0; i < m_Beans.GetSize(); ++i)
        m_Beans[i]->Undefine();
}
