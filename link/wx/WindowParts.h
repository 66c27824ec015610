#pragma once
// The link program's parts with its windows: the record list, the progress
// window while the export runs, and the save dialog offered again when the
// chosen folder did not take the file.

#include "link/RvToKqParts.h"

#include <memory>

class CUiWxProcessingMsg;

class CRvWxProgramParts : public CRvToKqProgramParts {
public:
    CRvWxProgramParts();
    ~CRvWxProgramParts() override;

    std::unique_ptr<CRvRecordListDialog> CreateRecordList(int mode, std::uint64_t owner) override;
    // The progress window as the program shows it: StartProcessingMsg with
    // 1, 1 and 0.
    void StartProgress(std::uint64_t owner) override;
    void EndProgress() override;
    int ChooseOutputFileAgain(const char* failedPath, CString& chosen) override;

private:
    std::unique_ptr<CUiWxProcessingMsg> m_progress;
};
