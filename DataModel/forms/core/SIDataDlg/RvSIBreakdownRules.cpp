// The shared rules of the income-detail dialogs of transfer, retirement and
// share incomes; RvSIBreakdownRules.h tells what each does.
#include "DataModel/forms/core/SIDataDlg/RvSIBreakdownRules.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "values/CmxStringEdit.h"

int RvSIRowCount(int id)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const int n = CIDObject::zGetArraySize(id);
    return n < 0 ? 0 : n;
}

void RvSIBuildBreakdownList(int listId, const int* kinds, int pattern)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zRemoveIDObject(listId, -1);
    const int n = RvSIRowCount(kRvSIBreakdownRows);
    int listed = 0;
    for (int r = 0; r < n; ++r) {
        if (RvxGetGyouZokuseiSentaku(kRvSIBreakdownAttribute, r) != 0)
            continue;
        const int kind = RvxGetSyotokuSyuruiSentaku(pattern, kRvSIBreakdownKind, r);
        bool ours = false;
        for (const int* k = kinds; *k != -1; ++k)
            ours = ours || *k == kind;
        if (!ours)
            continue;
        CIDObject::zAddIDObject(listId);
        CIDObject::zSetBCDValue(listId, listed++, CCmxIsValueBCD(r));
    }
    if (listed == 0) {
        CIDObject::zAddIDObject(listId);
        CIDObject::zClearValue(listId, 0);
    }
}

int RvSIPatternByReturnKind() { return RvxGetSinkokuKubunSentaku(5, 0) == 0 ? 4 : 3; }

int RvSIFirstListedRow(int listId)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const CCmxIsValueBCD first = CIDObject::zGetBCDValue(listId, 0);
    return first.IsNull() ? -1 : first.GetInt();
}

CCmxIsValueBCD RvSIBreakdownSum(int listId, int columnId)
{
    CCmxIsValueBCD sum;
    if (RvSIFirstListedRow(listId) < 0)
        return sum;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const int n = RvSIRowCount(listId);
    for (int i = 0; i < n; ++i) {
        const CCmxIsValueBCD row = CIDObject::zGetBCDValue(listId, i);
        if (!row.IsNull())
            sum += CIDObject::zGetBCDValue(columnId, row.GetInt());
    }
    return sum;
}

CCmxIsValueString RvSIBreakdownKindText(int listId)
{
    const int r = RvSIFirstListedRow(listId);
    if (r < 0)
        return CCmxIsValueString();
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetStringValue(kRvSIBreakdownKindText, r);
}

CCmxIsValueString RvSIBreakdownPayerText(int listId)
{
    const int r = RvSIFirstListedRow(listId);
    if (r < 0)
        return CCmxIsValueString();
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const CCmxIsValueString text =
        CIDObject::zGetStringValue(kRvSIBreakdownText2, r) + CIDObject::zGetStringValue(kRvSIBreakdownText1, r);
    return RvSICut(RvSIWithOthers(text, RvSIRowCount(listId), 48), 48);
}

CCmxIsValueString RvSIWithOthers(const CCmxIsValueString& text, int count, int limit)
{
    if (count < 2 || count > 1000)
        return text;
    CString suffix;
    suffix.Format(" 他%d件", count - 1);
    const CCmxIsValueString longer = text + suffix;
    return longer.GetLength() <= limit ? longer : text;
}

CCmxIsValueString RvSICut(const CCmxIsValueString& text, int limit)
{
    if (text.IsNull())
        return text;
    return zCmxCutString(text, limit, 1);
}

CCmxIsValueString RvSIPayerOfRows(const CCmxIsValueString& name, const CCmxIsValueString& second, int count, int limit,
                                  bool cut)
{
    if (name.IsNull())
        return CCmxIsValueString();
    CCmxIsValueString text = name;
    if (count == 1) {
        if (!second.IsNull())
            text = name + " " + second;
    } else {
        text = RvSIWithOthers(name, count, limit);
    }
    return cut ? RvSICut(text, limit) : text;
}

int RvSIPage4(int, int) { return RvAxChkSinkokusyoKubun(60) != 0 ? 1 : 0; }
