#include "link/CD4430.h"

#include "link/RvServerWait.h"
#include "link/RvxCaption.h"
#include "link/RvxMessage.h"
#include "storage/BrelBopManager.h"
#include "platform/ui/UiHost.h"
#include "values/util/CmxTarnService.h"

#include <cstdio>

int GetTarnServiceState(int showMessages)
{
    if (!CmxGetTarnInstallState()) {
        if (showMessages)
            ShowMessage(33);
        return 0;
    }
    int cached = 0;
    if (CmxIsTarnLogin(cached)) {
        if (!cached)
            return 7;
        if (showMessages)
            ShowMessage(56);
        return 2;
    }
    if (showMessages)
        ShowMessage(18);
    return 1;
}

CString CD4430FormatSaved(const COleDateTime& saved)
{
    int y, m, d, h, mi, s;
    if (saved.GetStatus() != COleDateTime::valid || !saved.GetParts(y, m, d, h, mi, s))
        return CString();
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", y, m, d, h, mi, s);
    return CString(text);
}

CD4430::CD4430(const CVorrBopDBInfo& current, const CArray<CVorrBopDBInfo>& databases)
    : CRvxDialog(kResource, 0, 1), m_current(current)
{
    m_databases.Append(databases);
}

CString CD4430::GetCaption() { return RvxCaption("D4430_TITLE", "事業者データベース一覧"); }

std::vector<CD4430Column> CD4430::GetColumns()
{
    return {
        {RvxCaption("D4430_COLUMN_NAME", "データベース名称"), 0, 242},
        {RvxCaption("D4430_COLUMN_SAVED", "最終保存年月日"), 2, 126},
    };
}

std::vector<CD4430FunctionKey> CD4430::GetFunctionKeys()
{
    return {
        {13, RvxCaption("FKEY_CONFIRM", "確定")},
        {27, RvxCaption("FKEY_CANCEL", "ｷｬﾝｾﾙ")},
    };
}

const CString& CD4430::GetRowText(int row, int column) const
{
    static const CString none;
    if (row < 0 || row >= GetRowCount())
        return none;
    return column == 0 ? m_rows[row].name : column == 1 ? m_rows[row].saved : none;
}

void CD4430::SetSelection(int row) { m_selection = (row >= 0 && row < GetRowCount()) ? row : -1; }

int CD4430::InitDialog()
{
    m_rows.clear();
    int preselect = 0;
    for (INT_PTR i = 0; i < m_databases.GetSize(); ++i) {
        const CVorrBopDBInfo& db = m_databases[i];
        m_rows.push_back({db.m_strDispName, CD4430FormatSaved(db.m_dtUpdate)});
        // The last row of the current display name wins.
        if (db.m_strDispName == m_current.m_strDispName)
            preselect = static_cast<int>(i);
    }
    SetSelection(preselect);
    return 1;
}

int CD4430::OnEnter()
{
    if (m_selection < 0) {
        ShowMessage(209);
        return 0;
    }
    m_current = m_databases[m_selection];
    return 1;
}

int CD4430::OnDoubleClick(int row)
{
    SetSelection(row);
    return OnConfirm();
}

int ChooseDatabase(CVorrBopDBInfo& info, CD4430Runner& runner)
{
    // The databases are listed by the office's own server, which no cloud
    // service stands before: a desktop without the cloud client is not sent
    // to install one (no package provides it); an installed client's login
    // is asked for.
    if (CmxGetTarnInstallState() && GetTarnServiceState(1) != 7)
        return 0;
    CArray<CVorrBopDBInfo> databases;
    bool listed = false, gaveUp = false;
    {
        CRvServerWait wait;
        listed = CBrelBopManager::GetBopDBInfoArray(databases) != 0;
        gaveUp = wait.GaveUp();
    }
    if (!listed) {
        // A wait the user stopped needs no word.
        if (!gaveUp)
            ShowMessage(19);
        return 0;
    }
    CD4430 dialog(info, databases);
    if (runner.RunModal(dialog) == static_cast<int>(IDOK))
        info = dialog.GetCurrent();
    return 1;
}
