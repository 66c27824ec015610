#include "link/wx/RecordListView.h"

#include "link/CCD0010.h"
#include "link/CRvDataList.h"
#include "link/wx/RecordListWindow.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxOwner.h"

namespace {

// The record list of one run: the data list, the record store and CCD0010
// live as long as this object, so that the program can ask for the chosen
// record (connection, data key, lock, output file) after the window closed.
class CWxRecordListDialog : public CRvRecordListDialog {
public:
    CWxRecordListDialog(int mode, std::uint64_t owner)
        : m_mode(mode),
          m_owner(owner),
          m_list("SYOTOKU", "Rv52"),
          m_store(RvCreatePravRecordStore()),
          m_logic(mode, m_list, *m_store)
    {
    }

    int DoModal() override
    {
        // Linked: the window belongs to the calling window.
        if (m_mode == RvxLinkLinked && m_owner != 0 && UiWxGetLinkedParent() == 0)
            UiWxSetLinkedParent(m_owner);
        CRvWxRecordListWindow window(m_logic, m_list, m_logic.HasOwnTaskBarEntry());
        UiWxAttachToOwner(&window);
        const int result = window.ShowModal();
        return result == wxID_OK ? static_cast<int>(IDOK) : static_cast<int>(IDCANCEL);
    }
    int GetConnect(CString& server, CString& database) override { return m_list.GetConnect(server, database); }
    int GetSelectedDataKey(long& dataKey) override { return m_list.GetSelectedDataKey(dataKey); }
    int GetLock(std::shared_ptr<void>& lock) override { return m_logic.GetLock(lock); }
    CString GetOutputPath() const override { return m_logic.OutputPath(); }

private:
    int m_mode;
    std::uint64_t m_owner;
    CRvDataList m_list;
    std::unique_ptr<CRvRecordStore> m_store;
    CCD0010 m_logic;
};

}  // namespace

std::unique_ptr<CRvRecordListDialog> RvWxCreateRecordList(int mode, std::uint64_t owner)
{
    return std::make_unique<CWxRecordListDialog>(mode, owner);
}
