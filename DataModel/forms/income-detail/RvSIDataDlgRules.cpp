// The rules that the income-detail dialogs share (RvSIDataDlgRules.h).
#include "DataModel/forms/income-detail/RvSIDataDlgRules.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "idlib/CmxIDFunctions.h"
#include "values/CmxStringEdit.h"

#include <cstdlib>

namespace {

// More rows than this get no " 他%d件".
constexpr int kMostRowsCounted = 1000;

// The breakdown row that row i of the row list names; -1 for an empty row.
int ListedRow(int rowList, int i)
{
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(rowList, i);
    return v.IsNull() ? -1 : v.GetInt();
}

}  // namespace

int RvSIChoiceInteger(int id, int row) { return CIDObject::zGetBCDValue(id, row).GetInt(); }

int RvSIRowCount(int id)
{
    const int n = CIDObject::zGetArraySize(id);
    return n < 0 ? 0 : n;
}

CCmxIsValueBCD RvSISumOfRows(const int* ids)
{
    CCmxIsValueBCD sum;
    for (const int* t = ids; t && *t != 0; ++t)
        sum = sum + CmxSum(*t, 0, -1);
    return sum;
}

CCmxIsValueBCD RvSITerms(const int* terms)
{
    CCmxIsValueBCD result;
    for (const int* t = terms; t && *t != 0; ++t)
        result = *t > 0 ? result + CIDObject::zGetBCDValue(*t, 0) : result - CIDObject::zGetBCDValue(-*t, 0);
    return result;
}

CCmxIsValueString RvSIJoined(const int* ids)
{
    CCmxIsValueString result;
    for (const int* t = ids; t && *t != 0; ++t)
        result = result + CIDObject::zGetStringValue(*t, 0);
    return result;
}

// --- the income breakdown through a row list ---------------------------------------------------

bool RvSIHasBreakdownRows(int rowList) { return ListedRow(rowList, 0) >= 0; }

CCmxIsValueBCD RvSIBreakdownSum(int rowList, int column)
{
    CCmxIsValueBCD sum;
    if (!RvSIHasBreakdownRows(rowList))
        return sum;
    const int n = RvSIRowCount(rowList);
    for (int i = 0; i < n; ++i)
        if (const int r = ListedRow(rowList, i); r >= 0)
            sum += CIDObject::zGetBCDValue(column, r);
    return sum;
}

CCmxIsValueString RvSIBreakdownKindText(int rowList)
{
    const int r = ListedRow(rowList, 0);
    return r < 0 ? CCmxIsValueString() : CIDObject::zGetStringValue(kRvSIBreakdownKindText, r);
}

CCmxIsValueString RvSIBreakdownPayerText(int rowList, int bytes)
{
    const int r = ListedRow(rowList, 0);
    if (r < 0)
        return CCmxIsValueString();
    const CCmxIsValueString text =
        CIDObject::zGetStringValue(kRvSIBreakdownPayer2, r) + CIDObject::zGetStringValue(kRvSIBreakdownPayer1, r);
    const int n = RvSIRowCount(rowList);
    return n >= 2 && n <= kMostRowsCounted ? RvSIWithOthers(text, n - 1, bytes) : text;
}

CCmxIsValueString RvSICutPayerText(const CCmxIsValueString& text, int bytes)
{
    return text.IsNull() ? CCmxIsValueString() : zCmxCutString(text, bytes, 1);
}

CCmxIsValueString RvSIWithOthers(const CCmxIsValueString& text, int others, int bytes)
{
    CString suffix;
    suffix.Format(" 他%d件", others);
    const CCmxIsValueString longer = text + suffix;
    return longer.GetLength() <= bytes ? longer : text;
}

void CRvSIPayerRows::Count(const CCmxIsValueString& name, const CCmxIsValueString& second)
{
    ++m_Count;
    if (!m_Named && !name.IsNull()) {
        m_Named = true;
        m_Name = name;
        m_Second = second;
    }
}

CCmxIsValueString CRvSIPayerRows::Text() const
{
    if (!m_Named)
        return CCmxIsValueString();
    CCmxIsValueString text = m_Name;
    if (m_Count == 1 && !m_Second.IsNull())
        text = m_Name + " " + m_Second;
    else if (m_Count >= 2 && m_Count <= kMostRowsCounted)
        text = RvSIWithOthers(m_Name, m_Count - 1, m_Bytes);
    return RvSICutPayerText(text, m_Bytes);
}

// --- amounts ---------------------------------------------------------------------------------------

CRvSIDlgAmount::CRvSIDlgAmount(const CRvIdMap& map, int id, const int* reads, const RvSIDialog& dialog, int column,
                               RvSIStatement statement, RvSIForms forms, RvIC ic)
    : CRvCalc(map, ic), m_Dialog(dialog), m_Column(column), m_Statement(statement), m_Forms(forms)
{
    Register(id, reads);
}

int CRvSIDlgAmount::Calc()
{
    const CIDModeScope quiet(CIDModeScope::IDException, 0);
    m_Value = CCmxIsValueBCD();
    m_Value = Value(m_Dialog.code(Id(m_Dialog.choice), RowOf(m_Dialog.choice)));
    return 1;
}

CCmxIsValueBCD CRvSIDlgAmount::Value(int code)
{
    if (code == m_Dialog.breakdownCode)
        return m_Column < 0 ? CCmxIsValueBCD() : RvSIBreakdownSum(Id(m_Dialog.rowList), Id(m_Column));
    if ((m_Statement.blue || m_Statement.white) && code == m_Statement.code)
        return RvSITerms(RvAxGetAosiroKubun() == RvAosiroKubunAoiro ? m_Statement.blue : m_Statement.white);
    if (m_Forms.sums && code == m_Forms.code)
        return RvAxChkSinkokusyoKubun(m_Forms.sheet) ? RvSISumOfRows(m_Forms.sums) : CCmxIsValueBCD();
    return CCmxIsValueBCD();
}

// --- texts -----------------------------------------------------------------------------------------

CRvSIDlgText::CRvSIDlgText(const CRvIdMap& map, int id, const int* reads, const RvSIDialog& dialog, RvSIText role,
                           RvSIStatement statement, RvIC ic)
    : CRvCalc(map, ic), m_Dialog(dialog), m_Role(role), m_Statement(statement)
{
    Register(id, reads);
}

int CRvSIDlgText::Calc()
{
    const CIDModeScope quiet(CIDModeScope::IDException, 0);
    m_Value = CCmxIsValueString();
    const CCmxIsValueString text = Value(m_Dialog.code(Id(m_Dialog.choice), RowOf(m_Dialog.choice)));
    m_Value = m_Role == RvSIText::Payer ? RvSICutPayerText(text, m_PayerBytes) : text;
    return 1;
}

CCmxIsValueString CRvSIDlgText::Value(int code)
{
    if (code == m_Dialog.breakdownCode)
        return m_Role == RvSIText::Kind ? RvSIBreakdownKindText(Id(m_Dialog.rowList))
                                        : RvSIBreakdownPayerText(Id(m_Dialog.rowList), m_PayerBytes);
    if ((m_Statement.blue || m_Statement.white) && code == m_Statement.code)
        return RvSIJoined(RvAxGetAosiroKubun() == RvAosiroKubunAoiro ? m_Statement.blue : m_Statement.white);
    return CCmxIsValueString();
}

// --- the row list ------------------------------------------------------------------------------------

CRvSIDlgRowList::CRvSIDlgRowList(const CRvIdMap& map, int id, const int* reads, int rowList, const int* kinds,
                                 RvSIPattern pattern)
    : CRvCalc(map), m_RowList(rowList), m_Kinds(kinds), m_Pattern(pattern)
{
    Register(id, reads);
}

int CRvSIDlgRowList::Calc()
{
    const CIDModeScope quiet(CIDModeScope::IDException, 0);
    const int list = Id(m_RowList);
    const RvSyotokuSyuruiPtn pattern =
        m_Pattern == RvSIPattern::FourOnReturnA && RvxGetSinkokuKubunSentaku(5, 0) == 0 ? 4 : 3;
    CIDObject::zRemoveIDObject(list, -1);
    const int n = RvSIRowCount(kRvSIBreakdownRows);
    int listed = 0;
    for (int r = 0; r < n; ++r) {
        if (RvxGetGyouZokuseiSentaku(kRvSIBreakdownAttribute, r) != 0)
            continue;
        const int kind = RvxGetSyotokuSyuruiSentaku(pattern, kRvSIBreakdownKind, r);
        bool ours = false;
        for (const int* k = m_Kinds; *k != -1; ++k)
            ours = ours || *k == kind;
        if (!ours)
            continue;
        if (CIDObject* row = CIDObject::zAddIDObject(list)) {
            CIDObject::zSetBCDValue(list, row->GetIdx(), CCmxIsValueBCD(r));
            ++listed;
        }
    }
    if (listed == 0 && CIDObject::zAddIDObject(list))
        CIDObject::zClearValue(list, 0);
    return 1;
}
