#include "link/wx/RecordListWindow.h"

#include "link/RvxCaption.h"
#include "link/wx/DatabaseListView.h"
#include "link/wx/FilterView.h"
#include "link/wx/PasswordDialog.h"
#include "link/wx/SaveAsDialog.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxIcon.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxText.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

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
    // The control's columns are positions: each shows the list's column of
    // that position.
    wxString OnGetItemText(long item, long position) const override
    {
        return UiWxText(m_list.GetItemText(static_cast<int>(item), m_list.GetColumnAt(static_cast<int>(position))));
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
    for (int p = 0; p < m_list.GetColumnCount(); ++p) {
        const stColumnInfo& column = m_list.GetColumn(m_list.GetColumnAt(p));
        m_rows->InsertColumn(p, UiWxText(column.title), column.format == 2 ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT,
                             column.width);
    }
    FitColumns();
    for (int p = 0; p < m_rows->GetColumnCount(); ++p)
        width += m_rows->GetColumnWidth(p);
    m_rows->SetMinSize(wxSize(width + 24, 320));
    BindHeaderDrag();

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
    // A second start of the program opens its list beside the first one's.
    UiWxStepAsideFromOtherPrograms(this);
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
        m_list.SortByColumn(m_list.GetColumnAt(e.GetColumn()));
        ShowRows();
    });
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, &CRvWxRecordListWindow::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnFunctionKey(RVK_ESCAPE); });
}

CRvWxRecordListWindow::~CRvWxRecordListWindow() { m_list.SetView(nullptr); }

namespace {

// Pixels a cell of the list keeps beside its text, and a header beside its
// title (the sort mark).
constexpr int kCellMargin = 16;
constexpr int kHeaderMargin = 24;

}  // namespace

void CRvWxRecordListWindow::FitColumns()
{
    for (int p = 0; p < m_rows->GetColumnCount(); ++p) {
        const int c = m_list.GetColumnAt(p);
        int needed = m_rows->GetTextExtent(UiWxText(m_list.GetColumn(c).title)).x + kHeaderMargin;
        for (int item = 0; item < m_list.GetItemCount(); ++item)
            needed = std::max(needed, m_rows->GetTextExtent(UiWxText(m_list.GetItemText(item, c))).x + kCellMargin);
        if (needed > m_rows->GetColumnWidth(p))
            m_rows->SetColumnWidth(p, needed);
    }
}

void CRvWxRecordListWindow::ShowRows()
{
    m_rows->showing = true;
    m_rows->SetItemCount(m_list.GetItemCount());
    FitColumns();
    for (long item = -1; (item = m_rows->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;)
        m_rows->SetItemState(item, 0, wxLIST_STATE_SELECTED);
    const int selected = m_list.GetSelectedItem();
    if (selected >= 0) {
        m_rows->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_rows->EnsureVisible(selected);
    }
    if (m_list.GetSortColumn() >= 0)
        m_rows->ShowSortIndicator(m_list.GetColumnPosition(m_list.GetSortColumn()), m_list.IsSortAscending());
    else
        m_rows->RemoveSortIndicator();
    m_rows->Refresh();
    m_rows->showing = false;
}

// --- header drag-and-drop ----------------------------------------------------------------------
//
// The toolkit's list has no reorderable header on this platform, so the
// header's presses are looked at first: a press near a column's border is the
// header's own (resizing); any other press starts a drag, and its release
// over another column moves the pressed column there, or over the same
// column is a click (sorting).

namespace {

// Pixels either side of a column's right border that belong to resizing.
constexpr int kBorderSlack = 4;

}  // namespace

int CRvWxRecordListWindow::HeaderPositionAt(int x, bool* onBorder) const
{
    int right = 0;
    for (int p = 0; p < m_rows->GetColumnCount(); ++p) {
        right += m_rows->GetColumnWidth(p);
        if (onBorder && std::abs(x - right) <= kBorderSlack) {
            *onBorder = true;
            return p;
        }
        if (x < right)
            return p;
    }
    return -1;
}

void CRvWxRecordListWindow::BindHeaderDrag()
{
    // The generic list's header window is one of its children.
    wxWindow* header = nullptr;
    for (wxWindow* child : m_rows->GetChildren())
        if (static_cast<void*>(child) == static_cast<void*>(m_rows->m_headerWin))
            header = child;
    if (!header)
        return;
    header->Bind(wxEVT_LEFT_DOWN, [this, header](wxMouseEvent& event) {
        bool onBorder = false;
        const int position = HeaderPositionAt(event.GetX(), &onBorder);
        if (onBorder || position < 0) {
            event.Skip();
            return;
        }
        m_dragFrom = position;
        if (!header->HasCapture())
            header->CaptureMouse();
    });
    header->Bind(wxEVT_LEFT_UP, [this, header](wxMouseEvent& event) {
        if (m_dragFrom < 0) {
            event.Skip();
            return;
        }
        if (header->HasCapture())
            header->ReleaseMouse();
        const int from = m_dragFrom;
        m_dragFrom = -1;
        const int to = HeaderPositionAt(event.GetX(), nullptr);
        if (to == from) {
            m_list.SortByColumn(m_list.GetColumnAt(from));
        } else if (to >= 0) {
            MoveColumn(from, to);
        } else {
            return;  // dropped outside the columns
        }
        ShowRows();
    });
    header->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragFrom = -1; });
}

void CRvWxRecordListWindow::MoveColumn(int from, int to)
{
    // A column keeps the width it has now wherever it goes.
    std::vector<int> widths(static_cast<std::size_t>(m_list.GetColumnCount()));
    for (int p = 0; p < m_list.GetColumnCount(); ++p)
        widths[static_cast<std::size_t>(m_list.GetColumnAt(p))] = m_rows->GetColumnWidth(p);
    m_list.MoveColumn(from, to);
    for (int p = 0; p < m_list.GetColumnCount(); ++p) {
        const int c = m_list.GetColumnAt(p);
        const stColumnInfo& column = m_list.GetColumn(c);
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT | wxLIST_MASK_WIDTH);
        item.SetText(UiWxText(column.title));
        item.SetAlign(column.format == 2 ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT);
        item.SetWidth(widths[static_cast<std::size_t>(c)]);
        m_rows->SetColumn(p, item);
    }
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
