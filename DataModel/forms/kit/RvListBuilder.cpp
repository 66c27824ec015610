#include "DataModel/forms/kit/RvListBuilder.h"

#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "idlib/BrelIDHelper.h"
#include "values/util/BrelStringHelper.h"

#include <string>

namespace {

// The era parts of a date and the era's name in the form; false for a date
// that cannot be split.
struct EraParts {
    CString name;
    int year = 0;
    int month = 0;
    int day = 0;
};

bool SplitDate(const CCmxIsValueFmDate& date, int nameForm, EraParts& parts)
{
    CmxGENGO era = CMX_GENGO_NONE;
    if (date.IsNull() || !date.GetWareki(era, parts.year, parts.month, parts.day))
        return false;
    parts.name = CmxGetGengoString(nameForm, era);
    return true;
}

// The first two bytes of a name (all of a shorter one).
CString FirstTwoBytes(const CString& name)
{
    const std::string bytes(name.GetString(), static_cast<std::size_t>(name.GetLength()));
    return CString(bytes.substr(0, 2).c_str());
}

}  // namespace

CRvListBuilder::CRvListBuilder(int list) : m_List(list)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zRemoveIDObjectAll(m_List);
}

void CRvListBuilder::Size(int rows)
{
    if (rows <= 0)
        return;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zSetArraySize(m_List, rows);
}

int CRvListBuilder::Append()
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zAddIDObject(m_List) ? RvRowCount(m_List) - 1 : -1;
}

int CRvListBuilder::Rows() const { return RvRowCount(m_List); }

void CRvListBuilder::Text(int member, int row, const CCmxIsValueString& text)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zSetStringValue(member, row, text);
}

void CRvListBuilder::Amount(int member, int row, const CCmxIsValueBCD& amount)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zSetBCDValue(member, row, amount);
}

void CRvListBuilder::Copy(int member, int row, int source, int sourceRow)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CBrelIDHelper::Copy(member, row, source, sourceRow, 1);
}

CRvKeptRows::CRvKeptRows(int list) : m_List(list), m_Held(RvRowCount(list))
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const CIDObject* group = m_Held > 0 ? CIDObject::zGetGrowIDObject(list) : nullptr;
    // A calculated member needs no resetting: its calculation gives a kept
    // row what it gives a new one.
    auto take = [this](int member) {
        if (CIDObject::zGetKind(member) != IDC_KIND_CALC)
            m_Members.push_back(member);
    };
    if (const CWordArray* members = group ? group->GetStructMember() : nullptr)
        for (INT_PTR i = 0; i < members->GetSize(); ++i)
            take((*members)[i]);
    else if (m_Held > 0)
        take(list);  // a single repeating item
}

int CRvKeptRows::Next()
{
    Settle();
    if (m_Next < m_Held) {
        m_Row = m_Next++;
        m_Unwritten = m_Members;
        return m_Row;
    }
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    m_Row = CIDObject::zAddIDObject(m_List) ? RvRowCount(m_List) - 1 : -1;
    if (m_Row >= 0)
        ++m_Next;
    return m_Row;
}

bool CRvKeptRows::Writes(int member)
{
    if (m_Row < 0)
        return false;
    for (auto it = m_Unwritten.begin(); it != m_Unwritten.end(); ++it)
        if (*it == member) {
            m_Unwritten.erase(it);
            break;
        }
    return true;
}

void CRvKeptRows::Text(int member, const CCmxIsValueString& text)
{
    if (!Writes(member))
        return;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zSetStringValue(member, m_Row, text);
}

void CRvKeptRows::Number(int member, const CCmxIsValueBCD& value)
{
    if (!Writes(member))
        return;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zSetBCDValue(member, m_Row, value);
}

void CRvKeptRows::Null(int member)
{
    if (!Writes(member))
        return;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zClearValue(member, m_Row);
}

void CRvKeptRows::Settle()
{
    if (m_Unwritten.empty())
        return;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    for (int member : m_Unwritten)
        CIDObject::zInitializeValue(member, m_Row);
    m_Unwritten.clear();
}

void CRvKeptRows::End()
{
    Settle();
    m_Row = -1;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    for (int row = RvRowCount(m_List) - 1; row >= m_Next; --row)
        CIDObject::zRemoveIDObject(m_List, row);
    m_Held = m_Next;
}

CRvKeptLists::CRvKeptLists(std::span<const int> lists)
{
    for (int list : lists)
        m_Lists.emplace_back(list);
}

CRvKeptRows& CRvKeptLists::operator[](int list)
{
    for (CRvKeptRows& rows : m_Lists)
        if (rows.List() == list)
            return rows;
    return m_Lists.emplace_back(list);
}

void CRvKeptLists::End()
{
    for (CRvKeptRows& rows : m_Lists)
        rows.End();
}

int RvRowCount(int id)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const int n = CIDObject::zGetArraySize(id);
    return n < 0 ? 0 : n;
}

void RvWritePageNumbers(int item, int pages)
{
    CRvListBuilder rows(item);
    for (int p = 1; p <= pages; ++p) {
        const int row = rows.Append();
        if (row < 0)
            return;
        rows.Text(item, row, CCmxIsValueString(CBrelStringHelper::Format("%d/%d", p, pages)));
    }
}

CCmxIsValueString RvFullEraDate(const CCmxIsValueFmDate& date)
{
    EraParts p;
    if (!SplitDate(date, CMX_GENGO_HENKAN_KANJI, p))
        return CCmxIsValueString();
    return CCmxIsValueString(
        CBrelStringHelper::Format("%s%2d年%2d月%2d日", p.name.GetString(), p.year, p.month, p.day));
}

CCmxIsValueString RvShortEraDate(const CCmxIsValueFmDate& date)
{
    EraParts p;
    if (!SplitDate(date, CMX_GENGO_HENKAN_SHORT, p))
        return CCmxIsValueString();
    return CCmxIsValueString(
        CBrelStringHelper::Format("%.2s%2d・%2d・%2d", p.name.GetString(), p.year, p.month, p.day));
}

CCmxIsValueString RvSpacedEraDate(const CCmxIsValueFmDate& date)
{
    EraParts p;
    if (!SplitDate(date, CMX_GENGO_HENKAN_SHORT, p))
        return CCmxIsValueString();
    return CCmxIsValueString(
        CBrelStringHelper::Format("%2s %2d・%2d・%2d", FirstTwoBytes(p.name).GetString(), p.year, p.month, p.day));
}
