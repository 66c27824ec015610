// Tosvik: functions over items by ID and row.
#include "idlib/CmxIDFunctions.h"

#include "fields/IDSearchIndex.h"
#include "idlib/IDLibSupport.h"

#include <cstdio>
#include <string>

using namespace tosvik_detail;

// --- sums ---------------------------------------------------------------------------------------

CCmxIsValueBCD CmxSum(int id, int first, int end) { return SumRows(id, first, end); }

CCmxIsValueBCD CmxRangeSum(int id, const CWordArray& rows)
{
    CCmxIsValueBCD sum;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (CIDObject* obj = ObjectAt(id, rows[i]))
            sum += obj->GetBCDValue();
    return sum;
}

namespace {

CCmxIsValueBCD AddValues(const std::vector<int>& ids, int row)
{
    CCmxIsValueBCD sum;
    for (int id : ids) {
        if (row == -1) {
            sum += SumRows(id, 0, -1);
        } else if (CIDObject* obj = ObjectAt(id, row)) {
            sum += obj->GetBCDValue();
        }
    }
    return sum;
}

// The set amounts of the items at the row (all rows for -1).
std::vector<CCmxIsValueBCD> SetAmounts(const int* ids, int row)
{
    std::vector<CCmxIsValueBCD> amounts;
    for (int id : ListOf(ids)) {
        const int count = ArraySize(id);
        const int first = row == -1 ? 0 : row;
        const int end = row == -1 ? count : row + 1;
        for (int r = first; r < end && r < count; ++r) {
            CIDObject* obj = ObjectAt(id, r);
            if (!obj)
                continue;
            const CCmxIsValueBCD value = obj->GetBCDValue();
            if (!value.IsNull())
                amounts.push_back(value);
        }
    }
    return amounts;
}

}  // namespace

CCmxIsValueBCD CmxGetAddBCDValue(const CWordArray& ids, int row) { return AddValues(ListOf(&ids), row); }
CCmxIsValueBCD CmxGetAddBCDValue(const CWordArray* ids, int row) { return AddValues(ListOf(ids), row); }
CCmxIsValueBCD CmxGetAddBCDValue(const int* ids, int row) { return AddValues(ListOf(ids), row); }

CCmxIsValueBCD CmxSelectMinValue(const int* ids, int row)
{
    CCmxIsValueBCD best;
    for (const CCmxIsValueBCD& v : SetAmounts(ids, row))
        if (best.IsNull() || v < best)
            best = v;
    return best;
}

CCmxIsValueBCD CmxSelectMaxValue(const int* ids, int row)
{
    CCmxIsValueBCD best;
    for (const CCmxIsValueBCD& v : SetAmounts(ids, row))
        if (best.IsNull() || v > best)
            best = v;
    return best;
}

int CmxIsExistValueInIDArray(int id, int row, int /*reserved*/, int flag)
{
    const int count = ArraySize(id);
    const int first = row == -1 ? 0 : row;
    const int end = row == -1 ? count : row + 1;
    for (int r = first; r < end && r < count; ++r) {
        CIDObject* obj = ObjectAt(id, r);
        if (!obj || obj->IsEmpty())
            continue;
        if (flag == 1) {
            const CmxIsValueType type = obj->GetDataType();
            if (type == CMX_VALUE_BCD && obj->GetBCDValue() == CCmxIsValueBCD(0))
                continue;
            if (type == CMX_VALUE_STRING && obj->GetStringValue().IsEmpty())
                continue;
        }
        return 1;
    }
    return 0;
}

// --- searches ---------------------------------------------------------------------------------------

CCmxIDSearchKey::CCmxIDSearchKey(const CCmxIsValueBCD& value) : m_Type(CMX_VALUE_BCD), m_BCD(value) {}
CCmxIDSearchKey::CCmxIDSearchKey(int value) : m_Type(CMX_VALUE_BCD), m_BCD(value) {}
CCmxIDSearchKey::CCmxIDSearchKey(long value) : m_Type(CMX_VALUE_BCD), m_BCD(value) {}
CCmxIDSearchKey::CCmxIDSearchKey(double value) : m_Type(CMX_VALUE_BCD), m_BCD(value) {}
CCmxIDSearchKey::CCmxIDSearchKey(const CCmxIsValueString& value) : m_Type(CMX_VALUE_STRING), m_Text(value) {}
CCmxIDSearchKey::CCmxIDSearchKey(const CString& value) : m_Type(CMX_VALUE_STRING), m_Text(value) {}
CCmxIDSearchKey::CCmxIDSearchKey(const char* value) : m_Type(CMX_VALUE_STRING)
{
    if (value)
        m_Text = value;
}
CCmxIDSearchKey::CCmxIDSearchKey(const CCmxIsValueBOOL& value) : m_Type(CMX_VALUE_BOOL), m_Flag(value) {}
CCmxIDSearchKey::CCmxIDSearchKey(const CCmxIsValueFmDate& value) : m_Type(CMX_VALUE_DATE), m_Date(value) {}

int CCmxIDSearchKey::Matches(CIDObject* obj) const
{
    if (!obj)
        return 0;
    switch (m_Type) {
    case CMX_VALUE_BCD: return obj->GetBCDValue() == m_BCD ? 1 : 0;
    case CMX_VALUE_BOOL: return obj->GetBOOLValue() == m_Flag ? 1 : 0;
    case CMX_VALUE_DATE: return obj->GetDateValue() == m_Date ? 1 : 0;
    default: return obj->GetStringValue() == m_Text ? 1 : 0;
    }
}

CBrelSearchValueInfo::CBrelSearchValueInfo(int target, const CCmxIDSearchKey& value)
    : m_TargetID(target), m_HasKey(true), m_Key(value)
{
}

CBrelSearchValueInfo::CBrelSearchValueInfo(int target, int type, int source, int sourceRow)
    : m_TargetID(target), m_Type(type), m_SourceID(source), m_SourceRow(sourceRow)
{
}

namespace {

CCmxIDSearchKey KeyOf(CIDObject* source, int type)
{
    if (!source)
        return CCmxIDSearchKey(CCmxIsValueString());  // matches only a null text
    switch (type) {
    case CMX_VALUE_BCD: return CCmxIDSearchKey(source->GetBCDValue());
    case CMX_VALUE_DATE: return CCmxIDSearchKey(source->GetDateValue());
    case CMX_VALUE_BOOL: return CCmxIDSearchKey(source->GetBOOLValue());
    default: return CCmxIDSearchKey(source->GetStringValue());
    }
}

}  // namespace

int CBrelSearchValueInfo::Matches(int row) const
{
    CIDObject* target = ObjectAt(m_TargetID, row);
    if (!target)
        return 0;
    if (m_HasKey)
        return m_Key.Matches(target);
    return KeyOf(ObjectAt(m_SourceID, m_SourceRow), m_Type).Matches(target);
}

namespace {

std::vector<const CBrelSearchValueInfo*> ListOfConditions(const CBrelSearchValueInfo* conditions)
{
    std::vector<const CBrelSearchValueInfo*> list;
    for (const CBrelSearchValueInfo* p = conditions; p && p->GetTargetID() != -1; ++p)
        list.push_back(p);
    return list;
}

bool AllHold(const std::vector<const CBrelSearchValueInfo*>& conditions, int row)
{
    for (const CBrelSearchValueInfo* c : conditions)
        if (!c->Matches(row))
            return false;
    return true;
}

int FirstRow(const std::vector<const CBrelSearchValueInfo*>& conditions, int first)
{
    if (conditions.empty())
        return -1;
    const int count = ArraySize(conditions.front()->GetTargetID());
    for (int row = first < 0 ? 0 : first; row < count; ++row)
        if (AllHold(conditions, row))
            return row;
    return -1;
}

}  // namespace

namespace {

// The first row through the registry's index, or kNotIndexed.
int IndexedRow(int id, const CCmxIDSearchKey& value)
{
    switch (value.GetType()) {
    case CMX_VALUE_BCD: return CIDSearchIndex::FirstRow(id, value.GetBCD());
    case CMX_VALUE_STRING: return CIDSearchIndex::FirstRow(id, value.GetText());
    default: return CIDSearchIndex::kNotIndexed;
    }
}

}  // namespace

int CmxSearchValue(int id, const CCmxIDSearchKey& value, int first)
{
    if (first <= 0) {
        const int row = IndexedRow(id, value);
        if (row != CIDSearchIndex::kNotIndexed)
            return row;
    }
    const int count = ArraySize(id);
    for (int row = first < 0 ? 0 : first; row < count; ++row)
        if (value.Matches(ObjectAt(id, row)))
            return row;
    return -1;
}

int CmxSearchValue(const CBrelSearchValueInfo& condition, int first) { return FirstRow({&condition}, first); }

int CmxSearchValue(const CBrelSearchValueInfo* conditions, int first)
{
    return FirstRow(ListOfConditions(conditions), first);
}

int CmxSearchValue(std::initializer_list<CBrelSearchValueInfo> conditions, int first)
{
    std::vector<const CBrelSearchValueInfo*> list;
    for (const CBrelSearchValueInfo& c : conditions)
        if (c.GetTargetID() != -1)
            list.push_back(&c);
    return FirstRow(list, first);
}

int CmxSearchValue(const CArray<CBrelSearchValueInfo>& conditions, int first)
{
    std::vector<const CBrelSearchValueInfo*> list;
    for (INT_PTR i = 0; i < conditions.GetSize(); ++i)
        if (conditions[i].GetTargetID() != -1)
            list.push_back(&conditions[i]);
    return FirstRow(list, first);
}

namespace {

// The object of the value item at the row where the key item holds the key.
CIDObject* LookUp(int keyId, const CCmxIDSearchKey& key, int valueId, int* row)
{
    const int found = CmxSearchValue(keyId, key, 0);
    if (row)
        *row = found;
    return found < 0 ? nullptr : ObjectAt(valueId, found);
}

}  // namespace

CCmxIsValueString CmxLookupValueString(int keyId, const CCmxIDSearchKey& key, int valueId, int* row)
{
    CIDObject* obj = LookUp(keyId, key, valueId, row);
    return obj ? obj->GetStringValue() : CCmxIsValueString();
}

CCmxIsValueBOOL CmxLookupValueBOOL(int keyId, const CCmxIDSearchKey& key, int valueId, int* row)
{
    CIDObject* obj = LookUp(keyId, key, valueId, row);
    return obj ? obj->GetBOOLValue() : CCmxIsValueBOOL();
}

CCmxIsValueBCD CmxLookupValueBCD(int keyId, const CCmxIDSearchKey& key, int valueId, int* row)
{
    CIDObject* obj = LookUp(keyId, key, valueId, row);
    return obj ? obj->GetBCDValue() : CCmxIsValueBCD();
}

int CmxGetIndexArray(int id, const CCmxIDSearchKey& value, CWordArray& rows, int flag)
{
    if (flag == 1)
        rows.RemoveAll();
    int found = 0;
    const int count = ArraySize(id);
    for (int row = 0; row < count; ++row) {
        if (value.Matches(ObjectAt(id, row))) {
            rows.Add(static_cast<WORD>(row));
            ++found;
        }
    }
    return found;
}

int CmxGetIndexArray(const CBrelSearchValueInfo* conditions, CWordArray& rows, int flag)
{
    if (flag == 1)
        rows.RemoveAll();
    const std::vector<const CBrelSearchValueInfo*> list = ListOfConditions(conditions);
    if (list.empty())
        return 0;
    int found = 0;
    const int count = ArraySize(list.front()->GetTargetID());
    for (int row = 0; row < count; ++row) {
        if (AllHold(list, row)) {
            rows.Add(static_cast<WORD>(row));
            ++found;
        }
    }
    return found;
}

// --- formatted texts ----------------------------------------------------------------------------------

namespace {

template <class T>
CString Printf(const std::string& format, T value)
{
    const int length = std::snprintf(nullptr, 0, format.c_str(), value);
    if (length <= 0)
        return CString();
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
    return CString(buffer.c_str(), length);
}

bool IsIn(char c, const char* set)
{
    for (const char* p = set; *p; ++p)
        if (*p == c)
            return true;
    return false;
}

}  // namespace

CString CmxFormatStringV(const char* format, const int* idRows, int count)
{
    CString out;
    if (!format)
        return out;
    int next = 0;
    for (const char* p = format; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        const char* q = p + 1;
        std::string flags;
        while (*q && IsIn(*q, "-+ #0"))
            flags += *q++;
        std::string width;
        while (*q >= '0' && *q <= '9')
            width += *q++;
        std::string precision;
        if (*q == '.') {
            precision += *q++;
            while (*q >= '0' && *q <= '9')
                precision += *q++;
        }
        while (*q && IsIn(*q, "hlLqjzt"))
            ++q;
        const char conversion = *q;
        if (!conversion || !IsIn(conversion, "diouxXcsfFeEgGaA")) {
            out += '%';  // no conversion (or a * width): copied as it is
            ++p;
            continue;
        }
        p = q + 1;

        CIDObject* obj = nullptr;
        if (next + 1 < count) {
            obj = ObjectAt(idRows[next], idRows[next + 1]);
            next += 2;
        } else {
            next = count;
        }
        const int blankWidth = width.empty() ? 0 : std::stoi(width);
        const std::string base = "%" + flags + width + precision;
        if (conversion == 's') {
            const CCmxIsValueString text = obj ? obj->GetStringValue() : CCmxIsValueString();
            out += text.IsNull() ? CString(' ', blankWidth) : Printf(base + "s", text.GetString());
            continue;
        }
        const CCmxIsValueBCD amount = obj ? obj->GetBCDValue() : CCmxIsValueBCD();
        if (amount.IsNull()) {
            if (blankWidth > 0)
                out += CString(' ', blankWidth);
            continue;
        }
        if (conversion == 'd' || conversion == 'i')
            out += Printf(base + "ll" + conversion, static_cast<long long>(amount.GetLong()));
        else if (conversion == 'c')
            out += Printf(base + "c", amount.GetInt());
        else if (IsIn(conversion, "ouxX"))
            out += Printf(base + "ll" + conversion, static_cast<unsigned long long>(amount.GetLong()));
        else
            out += Printf(base + conversion, amount.GetDouble());
    }
    return out;
}
