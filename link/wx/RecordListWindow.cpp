#include "link/wx/RecordListWindow.h"

#include "link/RvxCaption.h"
#include "link/wx/DatabaseListView.h"
#include "link/wx/FilterView.h"
#include "link/wx/PasswordDialog.h"
#include "link/wx/SaveAsDialog.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxIcon.h"
#include "platform/uiwx/WxText.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <dlfcn.h>

// The rows are drawn from the data list when shown (a virtual list), so a
// new reading or sort is shown by telling the control the number of rows.
class CRvWxRecordListCtrl : public wxListCtrl {
public:
    CRvWxRecordListCtrl(wxWindow* parent, const CRvDataList& list)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxBORDER_SUNKEN, wxDefaultValidator, "recordList"),
          m_list(list)
    {
    }
    bool showing = false;  // the control is being brought up to date: its events are ours

protected:
    wxString OnGetItemText(long item, long column) const override
    {
        return UiWxText(m_list.GetItemText(static_cast<int>(item), static_cast<int>(column)));
    }

private:
    const CRvDataList& m_list;
};

namespace {

// The window manager is told that the window has a task-bar entry of its
// own (the program shows no main window in stand-alone mode).
void ShowInTaskBar(wxWindow* window)
{
    using SkipTaskBar = void (*)(void*, int);
    auto skip = reinterpret_cast<SkipTaskBar>(::dlsym(RTLD_DEFAULT, "gtk_window_set_skip_taskbar_hint"));
    if (skip && window->GetHandle())
        skip(window->GetHandle(), 0);
}

}  // namespace

CRvWxRecordListWindow::CRvWxRecordListWindow(CCD0010& logic, CRvDataList& list, bool ownTaskBarEntry)
    : m_logic(logic), m_list(list)
{
    m_list.SetView(this);
    m_logic.OnInitDialog();
    Create(nullptr, wxID_ANY, UiWxText(m_logic.GetWindowText()), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxDIALOG_NO_PARENT, "recordListDialog");
    UiWxSetProgramIcon(*this);

    m_rows = new CRvWxRecordListCtrl(this, m_list);
    int width = 0;
    for (int c = 0; c < m_list.GetColumnCount(); ++c) {
        const stColumnInfo& column = m_list.GetColumn(c);
        m_rows->InsertColumn(c, UiWxText(column.title), column.format == 2 ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT,
                             column.width);
        width += column.width;
    }
    m_rows->SetMinSize(wxSize(width + 24, 320));

    auto* keys = new wxBoxSizer(wxHORIZONTAL);
    for (const CCD0010::FunctionKey& key : m_logic.GetFunctionKeys()) {
        auto* button = new wxButton(this, wxID_ANY, UiWxText(RvxFunctionKeyLabel(key.key, key.caption)),
                                    wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                    UiWxText(CString("key") + RvxFunctionKeyDefaultName(key.key)));
        const int code = key.key;
        button->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { OnFunctionKey(code); });
        keys->Add(button, 0, wxLEFT, 4);
    }
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(m_rows, 1, wxEXPAND | wxALL, 8);
    all->Add(keys, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(all);
    Centre();
    ShowRows();
    m_rows->SetFocus();
    if (ownTaskBarEntry)
        ShowInTaskBar(this);

    m_rows->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
        if (!m_rows->showing)
            m_list.SelectItem(static_cast<int>(e.GetIndex()));
    });
    m_rows->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) {
        if (!m_rows->showing)
            m_list.SelectItem(static_cast<int>(m_rows->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
    });
    m_rows->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) {
        m_list.SelectItem(static_cast<int>(e.GetIndex()));
        if (m_logic.OnDoubleClick() == static_cast<int>(IDOK))
            End(wxID_OK);
        else
            ShowRows();
    });
    m_rows->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& e) {
        m_list.SortByColumn(e.GetColumn());
        ShowRows();
    });
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, &CRvWxRecordListWindow::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnFunctionKey(RVK_ESCAPE); });
}

CRvWxRecordListWindow::~CRvWxRecordListWindow() { m_list.SetView(nullptr); }

void CRvWxRecordListWindow::ShowRows()
{
    m_rows->showing = true;
    m_rows->SetItemCount(m_list.GetItemCount());
    for (long item = -1; (item = m_rows->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;)
        m_rows->SetItemState(item, 0, wxLIST_STATE_SELECTED);
    const int selected = m_list.GetSelectedItem();
    if (selected >= 0) {
        m_rows->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_rows->EnsureVisible(selected);
    }
    if (m_list.GetSortColumn() >= 0)
        m_rows->ShowSortIndicator(m_list.GetSortColumn(), m_list.IsSortAscending());
    else
        m_rows->RemoveSortIndicator();
    m_rows->Refresh();
    m_rows->showing = false;
}

void CRvWxRecordListWindow::OnFunctionKey(int key)
{
    const int result = m_logic.OnFunctionKey(key);
    if (result == static_cast<int>(IDOK))
        End(wxID_OK);
    else if (result == static_cast<int>(IDCANCEL))
        End(wxID_CANCEL);
    else
        ShowRows();
}

void CRvWxRecordListWindow::End(int result)
{
    if (IsModal())
        EndModal(result);
}

void CRvWxRecordListWindow::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_F3: OnFunctionKey(RVK_F3); return;
    case WXK_F4: OnFunctionKey(RVK_F4); return;
    case WXK_F5: OnFunctionKey(RVK_F5); return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: OnFunctionKey(RVK_RETURN); return;
    case WXK_ESCAPE: OnFunctionKey(RVK_ESCAPE); return;
    default: event.Skip();
    }
}

int CRvWxRecordListWindow::ConfirmPassword(const char* server, const char* database, long dataKey)
{
    return RvWxConfirmPassword(server, database, dataKey, this);
}

int CRvWxRecordListWindow::SaveAs(const char* defaultName, const char* folder, CString& chosen)
{
    return RvWxSaveAs(defaultName, folder, chosen, this);
}

int CRvWxRecordListWindow::RunFilterDialog(CVorrBopDBInfo& info, CPravDataListFilter& filter)
{
    return RvWxRunFilterDialog(info, this, filter);
}

int CRvWxRecordListWindow::ChooseDatabase(CVorrBopDBInfo& info)
{
    CVorrBopDBInfo pick = info;
    RvWxChooseDatabase(pick, this);
    // The list tells whether it was shown; a new database is what counts here.
    if (pick.m_strDBName.IsEmpty() || pick.m_strDBName == info.m_strDBName)
        return 0;
    info = pick;
    return 1;
}
