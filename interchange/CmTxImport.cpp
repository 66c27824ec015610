// The import framework: construction, the import run, the components of the
// settings, the import dialog, the messages of the import and the progress
// window.
#include "interchange/CmTxImport.h"

#include "interchange/CmTxLocalizeText.h"
#include "storage/BrelDataModel.h"
#include "platform/settings/Settings.h"
#include "values/util/CmxMessageBox.h"
#include "values/util/CmxTarnService.h"
#include "values/util/TarnClient.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

const stMsgInfo kMessages[] = {
    {"EC_01", 0, 0x30}, {"EC_11", 1, 0x30}, {"EC_21", 2, 0x30}, {"EC_22", 3, 0x30},
    {"EC_23", 4, 0x30}, {"EC_31", 5, 0x30}, {"EC_51", 6, 0x30}, {"EC_61", 7, 0x34},
};

// The wait cursor for the life of the object.
struct WaitCursor {
    WaitCursor() { UiGetImportWindows().WaitCursor(true); }
    ~WaitCursor() { UiGetImportWindows().WaitCursor(false); }
};

}  // namespace

CCmTxImport::CCmTxImport(const int* functionIds, UiWindowId parent, int messageId, const char* initial,
                         const char* prefix, const char* caption, const char* mapFile, int bitmapId)
{
    for (const int* p = functionIds; p && *p > 0; ++p)
        m_functionIds.Add(static_cast<WORD>(*p));
    m_ParentWnd = parent;
    m_MessageID = messageId;
    m_Initial = initial ? initial : "";
    m_Prefix = prefix ? prefix : "";
    SetupPrefix();
    m_Caption = caption ? caption : "";
    m_MapFileName = mapFile ? mapFile : "";
    m_BitmapID = bitmapId;
    SetMsgInfo(kMessages, static_cast<int>(std::size(kMessages)));
    m_procMsg = UiGetImportWindows().CreateProcessingMsg();
    m_ShowProcProg = 1;
    auto inf = std::make_unique<CmxDataModelInf>();
    if (inf->Init(m_MapFileName) == 1)
        m_dataModelInf = std::move(inf);
}

CCmTxImport::~CCmTxImport()
{
    if (m_procMsg)
        EndProdMsgDlg();
    m_dataModelInf.reset();
    m_csv.reset();
    m_data.Release();
    m_basic.Release();
    m_system.Release();
}

int CCmTxImport::ImportData()
{
    SetImportInfoArray(m_importInfo);
    GetComponentImport();
    if (!SelectProc())
        return 0;
    if (!JudgeFunctionID())
        return 0;
    if (!StartProcMsgDlg())
        return 0;
    const int result = ReadCSVFile() && ReadXMLFile() && XMLFileSystemErrorCheck() && XMLFileErrorCheck() &&
                               CallInputConditionScreen() && BeforeImportProc() && ImportProc() && AfterImportProc()
                           ? 1
                           : 0;
    EndProdMsgDlg();
    return result;
}

CString CCmTxImport::GetPrefix(int functionId) const
{
    for (INT_PTR i = 0; i < m_prefixTable.GetSize(); ++i)
        if (m_prefixTable[i].functionId == functionId)
            return m_prefixTable[i].prefix;
    return m_Prefix;
}

void CCmTxImport::SetupPrefix()
{
    m_prefixTable.RemoveAll();
    CSettingsKey key;
    if (!key.Open(m_Initial, m_Prefix))
        return;
    for (INT_PTR i = 0; i < m_functionIds.GetSize(); ++i) {
        CString name, value;
        name.Format("Function%02d", static_cast<int>(m_functionIds[i]));
        if (key.GetString("ImportComponent", name, value)) {
            CmTxImportFuncInfo info;
            info.functionId = m_functionIds[i];
            info.prefix = value;
            m_prefixTable.Add(info);
        }
    }
}

int CCmTxImport::GetComponentImport()
{
    WaitCursor wait;
    for (INT_PTR i = 0; i < m_functionIds.GetSize(); ++i) {
        const int f = m_functionIds[i];
        if (!IsAvailableFunctionID(f))
            continue;
        CSettingsKey key;
        if (!key.Open(m_Initial, GetPrefix(f)))
            continue;
        for (int n = 1; n <= 999; ++n) {
            if (!IsAvailableRegKeyNo(n))
                continue;
            CString subkey;
            subkey.Format("%s\\Add_%02d", "ImportComponent", n);
            DWORD number = 0;
            if (!key.GetDWORD(subkey, "FunctionID", number) || static_cast<int>(number) != f)
                continue;
            _IMPORT_INFO info;
            key.GetString(subkey, "ImportName", info.ImportName);
            key.GetString(subkey, "Comment", info.Comment);
            key.GetString(subkey, "ProgramPath", info.ProgramPath);
            info.FunctionID = f;
            DWORD flag = 0;
            info.Keycode = key.GetDWORD(subkey, "Keycode", flag) && flag == 1 ? 1 : 0;
            flag = 0;
            info.Encryption = key.GetDWORD(subkey, "Encryption", flag) && flag == 1 ? 1 : 0;
            if (AdditionalImportCheck(info))
                m_importInfo.Add(info);
        }
    }
    return 1;
}

int CCmTxImport::SelectProc(int mode, const char* a, const char* b)
{
    std::unique_ptr<CUiImpExpDialog> dialog = UiGetImportWindows().CreateImpExpDialog();
    if (!dialog)
        return 0;
    for (INT_PTR i = 0; i < m_importInfo.GetSize(); ++i) {
        UiImpExpRow row;
        row.name = m_importInfo[i].ImportName;
        row.comment = m_importInfo[i].Comment;
        GetHelpID(m_importInfo[i].FunctionID, row.helpId);
        dialog->AddRow(row);
    }
    if (!GetKomokuhyoUrlKey().IsEmpty())
        dialog->AddFunctionButton(0x72, "項目表");
    const CString linkKey = GetSupportLinkUrlKey();
    int cached = 0;
    if (!linkKey.IsEmpty() && CmxIsTarnLogin(cached) && !cached) {
        CString address;
        if (TarnGetServiceAddress(linkKey, address) == 1)
            dialog->SetSupportLink(GetSupportLinkText(), address);
    }
    ProcBeforeDlgOpen(dialog.get());
    int chosen = -1;
    if (!dialog->Open(mode, chosen, m_BitmapID, a, b) || chosen < 0 || chosen >= m_importInfo.GetSize())
        return 0;
    const _IMPORT_INFO& info = m_importInfo[chosen];
    m_ProgramPath = info.ProgramPath;
    m_FunctionID = info.FunctionID;
    m_ImportName = info.ImportName;
    m_Keycode = info.Keycode;
    m_Encryption = info.Encryption;
    return 1;
}

int CCmTxImport::SetImportInfoArray(CArray<_IMPORT_INFO>& info)
{
    (void)info;
    return 1;
}

int CCmTxImport::GetHelpID(int functionId, long& helpId)
{
    (void)functionId;
    helpId = 0;
    return 1;
}

int CCmTxImport::AdditionalImportCheck(_IMPORT_INFO& info)
{
    (void)info;
    return 1;
}

CString CCmTxImport::GetSupportLinkText() { return "中間ファイルを出力するプログラムを入手するには"; }

CString CCmTxImport::GetKomokuhyoUrlEnd()
{
    CString end;
    end.Format("?prefix=%s", m_Prefix.GetString());
    return end;
}

int CCmTxImport::OnFunc03(int argument)
{
    (void)argument;
    return CmxOpenImpExpKomokuhyoSite(GetKomokuhyoUrlKey(), m_Caption, GetKomokuhyoUrlEnd());
}

int CCmTxImport::GetCurrentDataModel(CString& server, CString& database, long& dataKey)
{
    const CBrelDataModel* model = CmxGetDataModel();
    if (!model)
        return 0;
    const CString s = model->GetServerName();
    const CString d = model->GetDatabaseName();
    const long key = model->GetDataKey();
    if (s.IsEmpty() || d.IsEmpty() || key == 0)
        return 0;
    server = s;
    database = d;
    dataKey = key;
    return 1;
}

int CCmTxImport::ImportErrorMessage(const char* code, ...)
{
    va_list args;
    va_start(args, code);
    const int result = ImportErrorMessageV(code, args);
    va_end(args);
    return result;
}

int CCmTxImport::ImportErrorMessageV(const char* code, va_list args)
{
    const char* wanted = code ? code : "";
    for (int i = 0; i < m_msgInfoSize; ++i) {
        if (std::strcmp(m_msgInfo[i].code, wanted) != 0)
            continue;
        const CString format = CmTxGetLocalizeMessage(m_msgInfo[i].textNumber);
        char text[4096];
        std::vsnprintf(text, sizeof text, format, args);
        return static_cast<int>(CmxMessageBox(text, m_Caption, m_msgInfo[i].style));
    }
    // A code the table does not know: the code itself, so that the user can
    // still report what went wrong.
    return static_cast<int>(CmxMessageBox(wanted, m_Caption, MB_OK | MB_ICONEXCLAMATION));
}

int CCmTxImport::StartProcMsgDlg()
{
    if (!m_procMsg)
        return 0;
    UiGetImportWindows().WaitCursor(true);
    m_procMsg->SetCaption(m_Caption);
    m_procMsg->Start(m_ShowProcProg, 12, 0);
    return 1;
}

void CCmTxImport::EndProdMsgDlg()
{
    if (!m_procMsg)
        return;
    m_procMsg->End();
    UiGetImportWindows().WaitCursor(false);
    m_procMsg.reset();
}

void CCmTxImport::PauseProcMsgDlg(int pause)
{
    if (!m_procMsg)
        return;
    m_procMsg->Pause(pause);
    if (pause == 1) {
        UiGetImportWindows().WaitCursor(false);
    } else {
        m_procMsg->Refresh();
        UiGetImportWindows().WaitCursor(true);
    }
}

void CCmTxImport::RefreshProcMsgDlg()
{
    if (m_procMsg)
        m_procMsg->Refresh();
}

int CCmTxImport::SetProcMsg(CString& text)
{
    if (m_procMsg)
        m_procMsg->SetMessage(text);
    return 0;
}

int CCmTxImport::SetProcProgRange(int low, int high)
{
    if (m_ShowProcProg != 2)
        return 1;
    if (!m_procMsg || !m_procMsg->HasBar())
        return 0;
    m_procMsg->SetRange(low, high);
    return 1;
}

int CCmTxImport::SetProcProgPos(int pos)
{
    if (m_ShowProcProg != 2)
        return 1;
    if (!m_procMsg || !m_procMsg->HasBar())
        return 0;
    m_procMsg->SetPos(pos);
    return 1;
}

int CCmTxImport::AddProcProgPos(int delta)
{
    if (m_ShowProcProg != 2)
        return 1;
    if (!m_procMsg || !m_procMsg->HasBar())
        return 0;
    m_procMsg->Step(delta);
    return 1;
}

int CCmTxImport::GetProcProgPos()
{
    if (m_ShowProcProg != 2 || !m_procMsg || !m_procMsg->HasBar())
        return -1;
    return m_procMsg->GetPos();
}
