// The rules that the income-detail dialogs share (RvSIDataDlgRules.h).
#include "DataModel/forms/core/SIDataDlg/RvSIDataDlgRules.h"

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// The payer text of the row list: the first listed row's texts, with
// " 他%d件" when it fits into the limit; not yet cut.
CCmxIsValueString ListPayerText(int rowList, int bytes)
{
    const int r = RvSIFirstListedRow(rowList);
    if (r < 0)
        return CCmxIsValueString();
    const CCmxIsValueString text =
        CIDObject::zGetStringValue(kRvSIBreakdownText2, r) + CIDObject::zGetStringValue(kRvSIBreakdownText1, r);
    return RvSIWithOthers(text, RvSIRowCount(rowList), bytes);
}

// The terms of the statement of the return's colour (item 9, blue or white);
// a statement whose terms do not depend on the colour (D3085's own
// statement) does not read it.
const int* TermsOf(const RvSIStatement& statement)
{
    if (statement.blue == statement.white)
        return statement.blue;
    return RvAxGetAosiroKubun() == RvAosiroKubunAoiro ? statement.blue : statement.white;
}

}  // namespace

int RvSIChoiceInteger(int id, int row) { return CIDObject::zGetBCDValue(id, row).GetInt(); }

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

// --- payer texts of input-form rows ----------------------------------------------------------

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
    return m_Named ? RvSIPayerOfRows(m_Name, m_Second, m_Count, m_Bytes, true) : CCmxIsValueString();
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
        return RvSITerms(TermsOf(m_Statement));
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
    m_Value = m_Role == RvSIText::Payer ? RvSICut(text, m_PayerBytes) : text;
    return 1;
}

CCmxIsValueString CRvSIDlgText::Value(int code)
{
    if (code == m_Dialog.breakdownCode)
        return m_Role == RvSIText::Kind ? RvSIBreakdownKindText(Id(m_Dialog.rowList))
                                        : ListPayerText(Id(m_Dialog.rowList), m_PayerBytes);
    if ((m_Statement.blue || m_Statement.white) && code == m_Statement.code)
        return RvSIJoined(TermsOf(m_Statement));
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
    const int pattern = m_Pattern == RvSIPattern::FourOnReturnA ? RvSIPatternByReturnKind() : 3;
    RvSIBuildBreakdownList(Id(m_RowList), m_Kinds, pattern);
    return 1;
}
