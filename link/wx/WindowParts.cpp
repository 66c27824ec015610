#include "link/wx/WindowParts.h"

#include "link/wx/RecordListView.h"
#include "link/wx/SaveAsDialog.h"
#include "platform/uiwx/WxProgress.h"

#include <string>

CRvWxProgramParts::CRvWxProgramParts() = default;
CRvWxProgramParts::~CRvWxProgramParts() = default;

std::unique_ptr<CRvRecordListDialog> CRvWxProgramParts::CreateRecordList(int mode, std::uint64_t owner)
{
    return RvWxCreateRecordList(mode, owner);
}

void CRvWxProgramParts::StartProgress(std::uint64_t owner)
{
    m_progress = std::make_unique<CUiWxProcessingMsg>(owner);
    m_progress->StartProcessingMsg(1, 1, 0);
}

void CRvWxProgramParts::EndProgress()
{
    if (m_progress)
        m_progress->EndProcessingMsg();
    m_progress.reset();
}

int CRvWxProgramParts::ChooseOutputFileAgain(const char* failedPath, CString& chosen)
{
    // The same name in the same folder: the user sees where it failed and
    // picks another folder (or the same one, mended).
    const std::string path = failedPath ? failedPath : "";
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return RvWxSaveAs(name.c_str(), folder.c_str(), chosen, nullptr);
}
