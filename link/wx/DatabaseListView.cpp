#include "link/wx/DatabaseListView.h"

#include "link/CD4430.h"
#include "link/RvxCaption.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxText.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

// What a cell of the list takes beside its text (its margins in GTK's list).
constexpr int kCellPadding = 16;

// The list window over CD4430: the list of databases and the row of function
// keys; Enter (or a double click on a row) confirms, Esc cancels.
class CDatabaseListWindow : public wxDialog {
public:
    CDatabaseListWindow(wxWindow* owner, CD4430& logic)
        : wxDialog(owner, wxID_ANY, UiWxText(CD4430::GetCaption()), wxDefaultPosition, wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE, "databaseListDialog"),
          m_logic(logic)
    {
        m_logic.OnInitDialog();

        m_list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN, wxDefaultValidator, "databaseList");
        const std::vector<CD4430Column> columns = CD4430::GetColumns();
        for (std::size_t c = 0; c < columns.size(); ++c)
            m_list->InsertColumn(static_cast<long>(c), UiWxText(columns[c].title),
                                 columns[c].align == 2 ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT, columns[c].width);
        for (int r = 0; r < m_logic.GetRowCount(); ++r) {
            const long item = m_list->InsertItem(r, UiWxText(m_logic.GetRowText(r, 0)));
            m_list->SetItemData(item, r);
            m_list->SetItem(item, 1, UiWxText(m_logic.GetRowText(r, 1)));
        }
        // The widths are those of the system's own font; the toolkit's font
        // is wider, and a column is widened to its widest text (the saved
        // date-time was cut), never made narrower.
        int width = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            int wanted = columns[c].width;
            auto fit = [&](const CString& text) {
                wanted = std::max(wanted, m_list->GetTextExtent(UiWxText(text)).GetWidth() + kCellPadding);
            };
            fit(columns[c].title);
            for (int r = 0; r < m_logic.GetRowCount(); ++r)
                fit(m_logic.GetRowText(r, static_cast<int>(c)));
            m_list->SetColumnWidth(static_cast<long>(c), wanted);
            width += wanted;
        }
        m_list->SetMinSize(wxSize(width + 24, 220));

        auto* keys = new wxBoxSizer(wxHORIZONTAL);
        for (const CD4430FunctionKey& key : CD4430::GetFunctionKeys()) {
            auto* button = new wxButton(this, wxID_ANY, UiWxText(RvxFunctionKeyLabel(key.key, key.caption)));
            const int code = key.key;
            button->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { code == 13 ? Confirm() : Cancel(); });
            keys->Add(button, 0, wxLEFT, 4);
        }
        auto* all = new wxBoxSizer(wxVERTICAL);
        all->Add(m_list, 1, wxEXPAND | wxALL, 8);
        all->Add(keys, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(all);
        CentreOnParent();

        const int selected = m_logic.GetSelection();
        if (selected >= 0) {
            m_list->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            m_list->EnsureVisible(selected);
        }
        m_list->SetFocus();

        m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) { m_logic.SetSelection(Row(e.GetIndex())); });
        m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { m_logic.SetSelection(SelectedRow()); });
        m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) {
            if (m_logic.OnDoubleClick(Row(e.GetIndex())))
                EndModal(wxID_OK);
        });
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CHAR_HOOK, &CDatabaseListWindow::OnCharHook, this);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Cancel(); });
    }

private:
    int Row(long item) const { return item < 0 ? -1 : static_cast<int>(m_list->GetItemData(item)); }
    int SelectedRow() const { return Row(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)); }

    void Confirm()
    {
        m_logic.SetSelection(SelectedRow());
        if (m_logic.OnConfirm())
            EndModal(wxID_OK);
    }
    void Cancel()
    {
        if (m_logic.OnCancelEvent())
            EndModal(wxID_CANCEL);
    }
    void OnCharHook(wxKeyEvent& event)
    {
        switch (event.GetKeyCode()) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER: Confirm(); return;
        case WXK_ESCAPE: Cancel(); return;
        default: event.Skip();
        }
    }

    CD4430& m_logic;
    wxListCtrl* m_list = nullptr;
};

class CWxDatabaseListRunner : public CD4430Runner {
public:
    explicit CWxDatabaseListRunner(wxWindow* owner) : m_owner(owner) {}
    int RunModal(CD4430& dialog) override
    {
        CDatabaseListWindow window(m_owner, dialog);
        UiWxAttachToOwner(&window);
        const int result = window.ShowModal();
        dialog.OnDestroy();
        return result == wxID_OK ? static_cast<int>(IDOK) : static_cast<int>(IDCANCEL);
    }

private:
    wxWindow* m_owner;
};

}  // namespace

int RvWxChooseDatabase(CVorrBopDBInfo& info, wxWindow* owner)
{
    CWxDatabaseListRunner runner(owner);
    return ChooseDatabase(info, runner);
}
