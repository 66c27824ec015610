#include "link/CRvToKqApp.h"

#include "link/CCD0010.h"
#include "link/CRvToKqExport.h"
#include "link/RvServerWait.h"
#include "link/RvxMessage.h"
#include "platform/process/DataFolder.h"
#include "platform/process/LinkedWindow.h"
#include "platform/text/Locale.h"
#include "storage/BrelDataModelException.h"
#include "storage/DbError.h"
#include "platform/ui/UiHost.h"
#include "values/util/CmxMessageBox.h"
#include "values/version/GrauderClass.h"

#include <climits>
#include <cstdio>
#include <exception>
#include <string>
#include <unistd.h>

const char* const kRvToKqExportFailedText = "XMLファイルの作成を完了できませんでした。";

namespace {

constexpr char kMapFileName[] = "Rv52Data.map";

// A line of the program on its error stream, in the user's character set.
void RvWriteErrorLine(const CString& text)
{
    std::fprintf(stderr, "Tavrix: %s\n", TextForUser(text.GetString()).c_str());
}

// The folder of a file's path, without the last separator; "" for a bare name.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

CString RvGetDataFolder() { return CString(ProcessDataFolder().c_str()); }

CRvToKqApp::CRvToKqApp(CRvToKqParts& parts) : m_parts(parts) {}

int CRvToKqApp::CreateDataModelForRecord()
{
    CRvToKqDataModel& model = m_parts.DataModel();
    if (m_modelCreated) {
        model.DestroyDataModel();
        m_modelCreated = 0;
    }
    // A record that cannot be read ends the run with its reason, whether the
    // data model says so by its result or by an exception (a corrupt record
    // must not end the program by a signal, posting nothing to the caller).
    DbClearError();
    try {
        if (model.CreateDataModel(m_server, m_database, m_dataKey)) {
            m_modelCreated = 1;
            return 1;
        }
        m_failure = CommCreateErrorInfo().message;
    } catch (CBrelDataModelException* e) {
        m_failure = e->GetMessage();
        e->Delete();
    } catch (const std::exception& e) {
        m_failure = e.what();
    }
    model.DestroyDataModel();
    return 0;
}

void CRvToKqApp::DestroyDataModelIfCreated()
{
    if (m_modelCreated == 1)
        m_parts.DataModel().DestroyDataModel();
    m_modelCreated = 0;
}

int CRvToKqApp::Run(const char* commandLine)
{
    m_mode = RvxLinkStandAlone;
    m_lock.reset();
    m_server.Empty();
    m_database.Empty();
    m_dataKey = 0;
    m_modelCreated = 0;
    m_failure.Empty();

    CRvToKqDataModel& model = m_parts.DataModel();
    CLinkedWindowPort& windows = LinkedWindowGetPort();

    // An invalid command line, or a calling window that does not exist, ends
    // the program at once: nothing shown, nothing posted.
    CRvKqCmdParams params;
    m_refusal.clear();
    bool mayRun = ParseCommandLine(commandLine, params, m_mode, &m_refusal) == 1;
    if (mayRun && m_mode == RvxLinkLinked && !windows.Exists(params.parentWnd)) {
        mayRun = false;
        m_refusal = "the calling window " + std::to_string(params.parentWnd) + " does not exist";
    }
    if (!mayRun) {
        model.ComponentUninitialize();
        return -1;
    }

    const bool linked = m_mode == RvxLinkLinked;
    if (linked)
        windows.Enable(params.parentWnd, false);

    // A data model without its whole item catalogue would load records
    // without their items and export them as if complete: the run fails at
    // once, nothing is written, and linked mode posts code 2.
    CString startupError;
    if (!model.ComponentInitialize(0, m_parts.GetDataFolder() + kMapFileName)) {
        startupError = CommCreateErrorInfo().message;
        if (startupError.IsEmpty())
            startupError = "the data model could not be started";
        RvWriteErrorLine(startupError);
    }

    // The program has no window of its own: in linked mode the caller's window
    // owns the record list and the progress window.
    const std::uint64_t owner = linked ? params.parentWnd : 0;

    CString outputPath = params.outputPath;
    int result = startupError.IsEmpty() ? 1 : 2;
    // Stand-alone: the failure is said once, so that the user does not take
    // the end for a success.
    bool told = false;
    auto tell = [&](const CString& why) {
        CString text = kRvToKqExportFailedText;
        if (!why.IsEmpty())
            text += CString("\n") + why;
        CmxMessageBox(text, GetMessageCaption(), MB_ICONSTOP | MB_OK);
        told = true;
    };
    // The record list, and the export of the record chosen there. Esc in the
    // save dialog offered again after a failed write goes back to the record
    // list, as Esc in the first one does.
    for (bool again = startupError.IsEmpty(); again;) {
        again = false;
        model.CreateSearchModel();
        std::unique_ptr<CRvRecordListDialog> dialog = m_parts.CreateRecordList(m_mode, owner);
        const int answer = dialog->DoModal();
        model.DestroySearchModel();

        result = 1;
        if (answer == static_cast<int>(IDOK)) {
            dialog->GetConnect(m_server, m_database);
            dialog->GetSelectedDataKey(m_dataKey);
            dialog->GetLock(m_lock);
            if (!linked)
                outputPath = dialog->GetOutputPath();
            // The record is read from the server, a wait the user may give
            // up (RvServerWait.h): then the program goes back to the record
            // list without a word, the record let go (its release given up
            // with the rest), as Esc in the save dialog offered again does.
            CRvServerWait wait;
            result = CreateDataModelForRecord() ? 0 : 2;
            if (result == 2 && wait.GaveUp()) {
                m_lock.reset();
                dialog.reset();
                m_failure.Empty();
                result = 1;
                again = true;
                continue;
            }
        }
        // Destroying the dialog releases its own reference to the lock; ours
        // keeps the record locked.
        dialog.reset();

        while (result == 0) {
            m_parts.StartProgress(owner);
            DbClearError();
            const int exported = m_parts.Export(outputPath, m_mode);
            m_parts.EndProgress();
            if (exported) {
                // Only a folder the file was written to is offered next time.
                if (!linked)
                    SetExportFolder(FolderOf(outputPath.GetString()).c_str());
                m_failure.Empty();
                break;
            }
            const CCommErrorInfo error = CommCreateErrorInfo();
            result = 2;
            m_failure = error.message;
            if (linked || error.code != kRvToKqWriteFailed)
                break;
            // The file could not be written where the user chose (a folder
            // that does not take it): they are told where and why, and choose
            // again; Esc there goes back to the record list, the record let go.
            RvWriteErrorLine(m_failure);
            tell(m_failure);
            CString chosen;
            if (m_parts.ChooseOutputFileAgain(outputPath, chosen) != static_cast<int>(IDOK)) {
                DestroyDataModelIfCreated();
                m_lock.reset();
                m_failure.Empty();
                told = false;
                again = true;
                break;
            }
            outputPath = chosen;
            m_failure.Empty();
            result = 0;
        }
    }
    if (!m_failure.IsEmpty() && !told)
        RvWriteErrorLine(m_failure);

    if (linked) {
        windows.Activate(params.parentWnd);
        windows.Enable(params.parentWnd, true);
        windows.Post(params.parentWnd, params.message, params.wParam, result);
    } else if (result == 2 && !told) {
        tell(!startupError.IsEmpty() ? startupError : m_failure);
    }

    DestroyDataModelIfCreated();
    m_lock.reset();
    model.ComponentUninitialize();
    return result;
}
