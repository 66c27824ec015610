// Obtaining the intermediate file: the converter program of the chosen
// import component, or a file the user picks.
#include "interchange/CmTxImport.h"

#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/text/Convert.h"
#include "values/util/CmxFileUtil.h"

#include <filesystem>
#include <unistd.h>

namespace {

// The converter runs in its own folder; the folder of this process is set
// back afterwards, whatever happens.
class WorkingFolder {
public:
    explicit WorkingFolder(const CString& program)
    {
        std::error_code ec;
        m_previous = std::filesystem::current_path(ec);
        std::string os;
        if (ec ||
            !Cp932ToUtf8(std::string_view(program.GetString(), static_cast<std::size_t>(program.GetLength())), os))
            return;
        std::filesystem::current_path(std::filesystem::path(os).parent_path(), ec);
        m_changed = !ec;
    }
    ~WorkingFolder()
    {
        std::error_code ec;
        if (m_changed)
            std::filesystem::current_path(m_previous, ec);
    }

private:
    std::filesystem::path m_previous;
    bool m_changed = false;
};

}  // namespace

std::vector<std::string> CCmTxImport::ConverterArguments(const CString& server, const CString& database,
                                                         long dataKey) const
{
    CString fields;
    fields.Format("%llu,%d,%d,%s", static_cast<unsigned long long>(m_ParentWnd), m_MessageID, m_FunctionID,
                  m_XMLFileName.GetString());
    if (!server.IsEmpty() && !database.IsEmpty() && dataKey != 0)
        fields.AppendFormat(",%s,%s,%ld", server.GetString(), database.GetString(), dataKey);
    // The key itself never goes on the command line, which every local user
    // can read in the process list: the field names the descriptor the
    // converter reads it from (kConverterKeyDescriptor).
    if (m_EncryptionKey.IsSet())
        fields.AppendFormat(",fd:%d", kConverterKeyDescriptor);
    std::vector<std::string> argv;
    argv.emplace_back(m_ProgramPath.GetString(), static_cast<std::size_t>(m_ProgramPath.GetLength()));
    argv.emplace_back(fields.GetString(), static_cast<std::size_t>(fields.GetLength()));
    CmTxWipe(fields);
    return argv;
}

int CCmTxImport::CreateXMLFile()
{
    CUiImportWindows& windows = UiGetImportWindows();
    m_XMLFileName.Format("%s%sTEMP%d.%s", CmxGetSecurityTempPath(m_Prefix).GetString(),
                         GetPrefix(m_FunctionID).GetString(), m_FunctionID, m_Encryption ? "XML.TZE" : "XML");

    // The program from the settings must be absolute and executable; any
    // other path is refused before anything starts.
    if (!ProcessCheckProgram(
            std::string_view(m_ProgramPath.GetString(), static_cast<std::size_t>(m_ProgramPath.GetLength())))) {
        windows.EnableWindow(m_ParentWnd, true);
        CreateXMLFileErrMsg();
        return 0;
    }

    CString server, database;
    long dataKey = 0;
    if (m_Keycode && !GetCurrentDataModel(server, database, dataKey)) {
        server.Empty();
        database.Empty();
        dataKey = 0;
    }
    if (m_Encryption) {
        CCmTxEncryptionKey key;
        if (!key.Generate())
            return 0;
        m_EncryptionKey = key;
    }

    int result = 0;
    {
        std::vector<std::string> argv = ConverterArguments(server, database, dataKey);
        WorkingFolder folder(m_ProgramPath);
        std::unique_ptr<CChildProcess> child;
        if (m_EncryptionKey.IsSet()) {
            // The key's Base64 text and a line end, on the converter's
            // descriptor 3.
            CString key = m_EncryptionKey.ToBase64String();
            key += "\n";
            child = CChildProcess::StartWithInput(
                argv, kConverterKeyDescriptor,
                std::string_view(key.GetString(), static_cast<std::size_t>(key.GetLength())));
            CmTxWipe(key);
        } else {
            child = CChildProcess::Start(argv);
        }
        for (std::string& a : argv)
            CmTxWipe(a);
        if (!child) {
            windows.EnableWindow(m_ParentWnd, true);
        } else {
            // The wait keeps the progress window alive: it is refreshed about
            // once a second until the converter ends.
            for (int tick = 1; !child->HasEnded(); ++tick) {
                ::usleep(20 * 1000);
                if (tick % 50 == 0)
                    RefreshProcMsgDlg();
            }
            windows.BringToFront(m_ParentWnd);
            if (child->ExitCode() == 0)
                result = 1;
            else
                windows.EnableWindow(m_ParentWnd, true);
        }
    }
    if (result)
        m_tempFile = 1;
    else
        CmxRemoveAllTempFiles();
    return result;
}

int CCmTxImport::SelectXMLFile()
{
    UiFileOpenRequest request;
    request.owner = m_ParentWnd;
    request.defaultExtension = "XML";
    request.flags = 0x1004;
    request.filter = "中間ファイル(*.XML)|*.XML|すべてのファイル(*.*)|*.*||";
    request.title = "データインポート";
    CSettingsKey key;
    const bool opened = key.Open(m_Initial, m_Prefix);
    if (opened)
        key.GetString("Data", "DefImportExportFolder", request.initialFolder);

    CString path;
    if (!UiGetImportWindows().OpenFileDialog(request, path))
        return 0;
    m_XMLFileName = path;
    int slash = path.ReverseFind('/');
    const int backslash = path.ReverseFind('\\');
    if (backslash > slash)
        slash = backslash;
    if (opened && slash >= 0)
        key.SetString("Data", "DefImportExportFolder", path.Left(slash + 1));
    return 1;
}
