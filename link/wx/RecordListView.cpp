#include "link/wx/RecordListView.h"

namespace {

// Until the window is built the user can pick nothing: the run ends as
// cancelled.
class CNoWindowRecordList : public CRvRecordListDialog {
public:
    int DoModal() override { return 2; }
    int GetConnect(CString&, CString&) override { return 0; }
    int GetSelectedDataKey(long&) override { return 0; }
    int GetLock(std::shared_ptr<void>& lock) override
    {
        lock.reset();
        return 1;
    }
    CString GetOutputPath() const override { return CString(); }
};

} // namespace

std::unique_ptr<CRvRecordListDialog> RvWxCreateRecordList(int, std::uint64_t)
{
    return std::make_unique<CNoWindowRecordList>();
}
