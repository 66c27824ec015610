#include "interchange/CmxSpecialConvert.h"

#include "interchange/CmTxDateCalc.h"
#include "idlib/CmxIDFunctions.h"
#include "values/CmxDateRange.h"

#include <algorithm>

namespace {

CmxValueData ValueEntry(const CCmxIsValueString& text, IDC_IC_MODE mode)
{
    CmxValueData d;
    d.m_ID = -1;
    d.m_Idx = -1;
    d.m_Value = text;
    d.m_ICMode = mode;
    d.m_DataKind = 0;
    return d;
}

void CollectIds(int firstId, va_list further, CWordArray& ids)
{
    for (int id = firstId; id != -1; id = va_arg(further, int))
        ids.Add(static_cast<WORD>(id));
}

}  // namespace

CCmxSpecialConvert::CCmxSpecialConvert() { Initialize(); }

CCmxSpecialConvert::~CCmxSpecialConvert() { Initialize(); }

void CCmxSpecialConvert::Initialize() { m_lists.clear(); }

CmxValueData CCmxSpecialConvert::GetData(const CString& name, int index)
{
    ValueList* list = QueryData(name);
    if (list == nullptr)
        return CmxValueData();
    if (index < 0)
        throw std::out_of_range("CCmxSpecialConvert::GetData: negative index");
    return list->at(static_cast<std::size_t>(index));
}

int CCmxSpecialConvert::GetDataCount(const CString& name)
{
    ValueList* list = QueryData(name);
    return list ? static_cast<int>(list->size()) : 0;
}

// --- dates -------------------------------------------------------------------

CCmxIsValueFmDate CCmxSpecialConvert::CalcDay(int count, const CCmxIsValueFmDate& date)
{
    if (date.IsNull())
        return CCmxIsValueFmDate();
    if (count == 0)
        return date;
    CCmxIsValueFmDate out;
    CmTxDayCalc(count, date, &out);
    return out;
}

CCmxIsValueFmDate CCmxSpecialConvert::CalcDay(int count, int id, int row)
{
    return CalcDay(count, CIDObject::zGetDateValue(id, row));
}

CCmxIsValueFmDate CCmxSpecialConvert::CalcMonth(int count, const CCmxIsValueFmDate& date)
{
    if (date.IsNull())
        return CCmxIsValueFmDate();
    if (count == 0)
        return date;
    CCmxIsValueFmDate out;
    CmTxMonthCalc(count, date, &out);
    return out;
}

CCmxIsValueFmDate CCmxSpecialConvert::CalcMonth(int count, int id, int row)
{
    return CalcMonth(count, CIDObject::zGetDateValue(id, row));
}

CCmxIsValueFmDate CCmxSpecialConvert::CalcYear(int count, const CCmxIsValueFmDate& date)
{
    if (date.IsNull())
        return CCmxIsValueFmDate();
    if (count == 0)
        return date;
    CCmxIsValueFmDate out;
    CmTxYearCalc(count, date, &out);
    return out;
}

CCmxIsValueFmDate CCmxSpecialConvert::CalcYear(int count, int id, int row)
{
    return CalcYear(count, CIDObject::zGetDateValue(id, row));
}

// --- sign tests --------------------------------------------------------------

int CCmxSpecialConvert::IsMinusBCDValue(const CCmxIsValueBCD& value)
{
    return !value.IsNull() && value < CCmxIsValueBCD(0) ? 1 : 0;
}
int CCmxSpecialConvert::IsMinusBCDValue(int id, int row) { return IsMinusBCDValue(CIDObject::zGetBCDValue(id, row)); }

int CCmxSpecialConvert::IsPlusBCDValue(const CCmxIsValueBCD& value)
{
    return !value.IsNull() && value >= CCmxIsValueBCD(0) ? 1 : 0;
}
int CCmxSpecialConvert::IsPlusBCDValue(int id, int row) { return IsPlusBCDValue(CIDObject::zGetBCDValue(id, row)); }

int CCmxSpecialConvert::IsZeroBCDValue(const CCmxIsValueBCD& value)
{
    return !value.IsNull() && value == CCmxIsValueBCD(0) ? 1 : 0;
}
int CCmxSpecialConvert::IsZeroBCDValue(int id, int row) { return IsZeroBCDValue(CIDObject::zGetBCDValue(id, row)); }

int CCmxSpecialConvert::IsNotZeroBCDValue(const CCmxIsValueBCD& value)
{
    return !value.IsNull() && value != CCmxIsValueBCD(0) ? 1 : 0;
}
int CCmxSpecialConvert::IsNotZeroBCDValue(int id, int row)
{
    return IsNotZeroBCDValue(CIDObject::zGetBCDValue(id, row));
}

int CCmxSpecialConvert::IsNullOrZeroBCDValue(const CCmxIsValueBCD& value)
{
    return value.IsNull() || value == CCmxIsValueBCD(0) ? 1 : 0;
}
int CCmxSpecialConvert::IsNullOrZeroBCDValue(int id, int row)
{
    return IsNullOrZeroBCDValue(CIDObject::zGetBCDValue(id, row));
}

// --- date ranges -------------------------------------------------------------

int CCmxSpecialConvert::IsRangeDate(const CCmxIsValueFmDate& date, const CCmxIsValueFmDate& start,
                                    const CCmxIsValueFmDate& end)
{
    if (date.IsNull() || start.IsNull() || end.IsNull())
        return 0;
    return CCmxDateRange(start, end).RangeCheck(date) ? 1 : 0;
}

int CCmxSpecialConvert::IsRangeDate(int id, int row, const CCmxIsValueFmDate& start, const CCmxIsValueFmDate& end)
{
    if (CIDObject::zGetIDObject(id, row) == nullptr)
        return 0;
    return IsRangeDate(CIDObject::zGetDateValue(id, row), start, end);
}

int CCmxSpecialConvert::IsRangeDate(int id, int row, int startId, int startRow, int endId, int endRow)
{
    if (CIDObject::zGetIDObject(id, row) == nullptr || CIDObject::zGetIDObject(startId, startRow) == nullptr ||
        CIDObject::zGetIDObject(endId, endRow) == nullptr)
        return 0;
    return IsRangeDate(CIDObject::zGetDateValue(id, row), CIDObject::zGetDateValue(startId, startRow),
                       CIDObject::zGetDateValue(endId, endRow));
}

// --- sums --------------------------------------------------------------------

CCmxIsValueBCD CCmxSpecialConvert::SumIDObjects(const CWordArray& ids, int row)
{
    CCmxIsValueBCD sum;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        sum = sum + CIDObject::zGetBCDValue(ids[i], row);
    return sum;
}

CCmxIsValueBCD CCmxSpecialConvert::SumIDObjects(int row, ...)
{
    va_list args;
    va_start(args, row);
    int first = va_arg(args, int);
    CCmxIsValueBCD sum = SumIDObjectsV(row, first, args);
    va_end(args);
    return sum;
}

CCmxIsValueBCD CCmxSpecialConvert::SumIDObjectsV(int row, int firstId, va_list furtherIds)
{
    CWordArray ids;
    CollectIds(firstId, furtherIds, ids);
    return SumIDObjects(ids, row);
}

CCmxIsValueBCD CCmxSpecialConvert::SumIDObjectsArrayAll(const CWordArray& ids) { return CmxGetAddBCDValue(ids, -1); }

CCmxIsValueBCD CCmxSpecialConvert::SumIDObjectsArrayAll(int firstId, ...)
{
    va_list args;
    va_start(args, firstId);
    CWordArray ids;
    CollectIds(firstId, args, ids);
    va_end(args);
    return SumIDObjectsArrayAll(ids);
}

CCmxIsValueBCD CCmxSpecialConvert::SumIDObjectsZeroToNull(int row, ...)
{
    va_list args;
    va_start(args, row);
    int first = va_arg(args, int);
    CCmxIsValueBCD sum = SumIDObjectsV(row, first, args);
    va_end(args);
    return ZeroToNull(sum);
}

CCmxIsValueBCD CCmxSpecialConvert::ZeroToNull(const CCmxIsValueBCD& value)
{
    if (!value.IsNull() && value == CCmxIsValueBCD(0))
        return CCmxIsValueBCD();
    return value;
}

// --- lists -------------------------------------------------------------------

CCmxSpecialConvert::ValueList* CCmxSpecialConvert::QueryData(const CString& name)
{
    auto it = m_lists.find(name);
    return it == m_lists.end() ? nullptr : it->second.get();
}

CCmxSpecialConvert::ValueList& CCmxSpecialConvert::QueryOrAddData(const CString& name)
{
    std::unique_ptr<ValueList>& list = m_lists[name];
    if (!list)
        list = std::make_unique<ValueList>();
    return *list;
}

int CCmxSpecialConvert::RangeEnd(int id, int firstRow, int count)
{
    int rows = CIDObject::zGetArraySize(id);
    if (count == -1)
        return rows;
    return static_cast<int>(std::min<long>(static_cast<long>(firstRow) + count, rows));
}

void CCmxSpecialConvert::AddItemData(const CString& name, int id, int row)
{
    CmxValueData d;
    d.SetValueData(id, row);
    QueryOrAddData(name).push_back(d);
}

void CCmxSpecialConvert::AddItemDataArray(const CString& name, int id, int firstRow, int count)
{
    QueryOrAddData(name);
    for (int r = firstRow, end = RangeEnd(id, firstRow, count); r < end; ++r)
        AddItemData(name, id, r);
}

void CCmxSpecialConvert::AddInitializeData(const CString& name, int count)
{
    ValueList& list = QueryOrAddData(name);
    for (int i = 0; i < count; ++i) {
        CmxValueData d;
        d.SetInitializeData(-1, -1);
        list.push_back(d);
    }
}

void CCmxSpecialConvert::AddItemOrInitData(const CString& name, ItemTest test, int expected, int id, int row)
{
    if (test(id, row) == expected)
        AddItemData(name, id, row);
    else
        AddInitializeData(name, 1);
}

void CCmxSpecialConvert::AddItemOrInitDataArray(const CString& name, ItemTest test, int expected, int id, int firstRow,
                                                int count)
{
    QueryOrAddData(name);
    for (int r = firstRow, end = RangeEnd(id, firstRow, count); r < end; ++r)
        AddItemOrInitData(name, test, expected, id, r);
}

void CCmxSpecialConvert::AddItemOrInit_NotNullAndNotZero(const CString& name, int id, int row)
{
    AddItemOrInitData(name, &CCmxSpecialConvert::IsNullOrZeroBCDValue, 0, id, row);
}

void CCmxSpecialConvert::AddValueData(const CString& name, const CCmxIsValueBCD& value, IDC_IC_MODE mode)
{
    CmxValueData d;
    d.SetValueData(-1, -1, value, mode);
    QueryOrAddData(name).push_back(d);
}

void CCmxSpecialConvert::AddValueData(const CString& name, const CCmxIsValueString& value, IDC_IC_MODE mode)
{
    CmxValueData d;
    d.SetValueData(-1, -1, value, mode);
    QueryOrAddData(name).push_back(d);
}

void CCmxSpecialConvert::AddValueData(const CString& name, const CCmxIsValueBOOL& value, IDC_IC_MODE mode)
{
    QueryOrAddData(name).push_back(ValueEntry(GetStringFromIsValueBOOL(value), mode));
}

void CCmxSpecialConvert::AddValueData(const CString& name, const CCmxIsValueFmDate& value, IDC_IC_MODE mode)
{
    QueryOrAddData(name).push_back(ValueEntry(GetStringFromIsValueFmDate(value), mode));
}

void CCmxSpecialConvert::AddValueOrInitData(const CString& name, AmountTest test, int expected,
                                            const CCmxIsValueBCD& value, IDC_IC_MODE mode)
{
    if (test(value) == expected)
        AddValueData(name, value, mode);
    else
        AddInitializeData(name, 1);
}

void CCmxSpecialConvert::AddValueOrInitData(const CString& name, TextTest test, int expected,
                                            const CCmxIsValueString& value, IDC_IC_MODE mode)
{
    if (test(value) == expected)
        AddValueData(name, value, mode);
    else
        AddInitializeData(name, 1);
}

void CCmxSpecialConvert::AddValueOrInit_NotNullAndNotZero(const CString& name, const CCmxIsValueBCD& value,
                                                          IDC_IC_MODE mode)
{
    AddValueOrInitData(name, static_cast<AmountTest>(&CCmxSpecialConvert::IsNullOrZeroBCDValue), 0, value, mode);
}

void CCmxSpecialConvert::AddCIModeAndValueClear(const CString& name, IDC_IC_MODE mode)
{
    AddValueData(name, CCmxIsValueString(), mode);
}

void CCmxSpecialConvert::AddClear(const CString& name, int id, int row, bool inputToCalc)
{
    CIDObject* obj = CIDObject::zGetIDObject(id, row);
    if (obj == nullptr)
        return;
    // A field that can not switch between entry and calculation has no mode.
    auto* inputCalc = dynamic_cast<CIDInputCalc*>(obj);
    IDC_IC_MODE mode = inputCalc ? inputCalc->GetICMode() : 0;
    if (inputToCalc && mode == IDC_IC_INPUT)
        mode = IDC_IC_CALC;
    AddCIModeAndValueClear(name, mode);
}

void CCmxSpecialConvert::AddCIModeAndValueClear(const CString& name, int id, int row)
{
    AddClear(name, id, row, false);
}

void CCmxSpecialConvert::AddCIModeAndValueClear_ItoC(const CString& name, int id, int row)
{
    AddClear(name, id, row, true);
}

void CCmxSpecialConvert::AddCIModeAndValueClearArray(const CString& name, int id, int firstRow, int count)
{
    for (int r = firstRow, end = RangeEnd(id, firstRow, count); r < end; ++r)
        AddClear(name, id, r, false);
}

void CCmxSpecialConvert::AddCIModeAndValueClearArray_ItoC(const CString& name, int id, int firstRow, int count)
{
    for (int r = firstRow, end = RangeEnd(id, firstRow, count); r < end; ++r)
        AddClear(name, id, r, true);
}

void CCmxSpecialConvert::AddSumItemDataArray(const CString& name, int firstId, ...)
{
    va_list args;
    va_start(args, firstId);
    for (int r = 0, rows = CIDObject::zGetArraySize(firstId); r < rows; ++r) {
        va_list further;
        va_copy(further, args);
        AddValueData(name, SumIDObjectsV(r, firstId, further), 0);
        va_end(further);
    }
    va_end(args);
}

CCmxIsValueString CCmxSpecialConvert::GetStringFromIsValueBOOL(const CCmxIsValueBOOL& value)
{
    CCmxIsValueString s;
    if (!value.IsNull())
        s = static_cast<int>(value) ? "1" : "0";
    return s;
}

CCmxIsValueString CCmxSpecialConvert::GetStringFromIsValueFmDate(const CCmxIsValueFmDate& value)
{
    CCmxIsValueString s;
    long n = 0;
    if (!value.IsNull() && value.GetSeireki(n)) {
        CString text;
        text.Format("%ld", n);
        s = text;
    }
    return s;
}
