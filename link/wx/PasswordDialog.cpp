#include "link/wx/PasswordDialog.h"

#include "link/CRvDataList.h"
#include "link/RvxCaption.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxText.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

class CPasswordWindow : public wxDialog {
public:
    CPasswordWindow(wxWindow* owner, CRvPasswordConfirm& confirm)
        : wxDialog(owner, wxID_ANY, UiWxText(CRvPasswordConfirm::Title()), wxDefaultPosition, wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE, "passwordDialog"),
          m_confirm(confirm)
    {
        m_text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(240, -1), wxTE_PASSWORD,
                                wxDefaultValidator, "passwordText");
        auto* keys = new wxBoxSizer(wxHORIZONTAL);
        auto* ok = new wxButton(this, wxID_ANY, UiWxText(RvxFunctionKeyLabel(13, RvxCaption("FKEY_CONFIRM", "確定"))),
                                wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "keyEnter");
        auto* cancel =
            new wxButton(this, wxID_ANY, UiWxText(RvxFunctionKeyLabel(27, RvxCaption("FKEY_CANCEL", "ｷｬﾝｾﾙ"))),
                         wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "keyEsc");
        ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Confirm(); });
        cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
        keys->Add(ok, 0, wxLEFT, 4);
        keys->Add(cancel, 0, wxLEFT, 4);
        auto* all = new wxBoxSizer(wxVERTICAL);
        all->Add(new wxStaticText(this, wxID_ANY, UiWxText(CRvPasswordConfirm::Prompt())), 0, wxALL, 8);
        all->Add(m_text, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
        all->Add(keys, 0, wxALIGN_RIGHT | wxALL, 8);
        SetSizerAndFit(all);
        CentreOnParent();
        m_text->SetFocus();
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CHAR_HOOK, &CPasswordWindow::OnCharHook, this);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_CANCEL); });
    }

private:
    void Confirm()
    {
        CString password = UiWxToCp932(m_text->GetValue());
        m_text->Clear();
        const int matched = m_confirm.Check(password);
        // The copy goes as soon as it was compared.
        const int length = password.GetLength();
        char* bytes = password.GetBuffer();
        std::fill(bytes, bytes + length, '\0');
        password.ReleaseBuffer(0);
        if (matched)
            EndModal(wxID_OK);
        else if (m_confirm.GaveUp())
            EndModal(wxID_CANCEL);  // the user stopped waiting for the server: the record is not taken
        else
            m_text->SetFocus();
    }
    void OnCharHook(wxKeyEvent& event)
    {
        switch (event.GetKeyCode()) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER: Confirm(); return;
        case WXK_ESCAPE: EndModal(wxID_CANCEL); return;
        default: event.Skip();
        }
    }

    CRvPasswordConfirm& m_confirm;
    wxTextCtrl* m_text = nullptr;
};

}  // namespace

int RvWxConfirmPassword(const char* server, const char* database, long dataKey, wxWindow* owner)
{
    CRvPasswordConfirm confirm("SYOTOKU", "Rv52", server, database, dataKey);
    CPasswordWindow window(owner, confirm);
    UiWxAttachToOwner(&window);
    return window.ShowModal() == wxID_OK ? static_cast<int>(IDOK) : static_cast<int>(IDCANCEL);
}
