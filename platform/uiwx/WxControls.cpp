#include "platform/uiwx/WxControls.h"

#include "platform/l10n/L10n.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxText.h"

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace {

class CEditWindow : public CUiEditWindow {
public:
    CEditWindow(CUiEditEvents& events, wxTextCtrl* control) : m_events(events), m_control(control)
    {
        control->Bind(wxEVT_CHAR, &CEditWindow::OnChar, this);
        control->Bind(wxEVT_KEY_DOWN, &CEditWindow::OnKeyDown, this);
        control->Bind(wxEVT_LEFT_DOWN, &CEditWindow::OnLeftDown, this);
        control->Bind(wxEVT_TEXT, &CEditWindow::OnText, this);
        Show();
    }
    ~CEditWindow() override
    {
        if (m_control) {
            m_control->Unbind(wxEVT_CHAR, &CEditWindow::OnChar, this);
            m_control->Unbind(wxEVT_KEY_DOWN, &CEditWindow::OnKeyDown, this);
            m_control->Unbind(wxEVT_LEFT_DOWN, &CEditWindow::OnLeftDown, this);
            m_control->Unbind(wxEVT_TEXT, &CEditWindow::OnText, this);
            m_control->Destroy();
        }
    }
    void ShowText(const char* text) override
    {
        if (!m_control)
            return;
        const wxString shown = UiWxText(text ? text : "");
        if (m_control->GetValue() != shown) {
            m_control->ChangeValue(shown);
            m_control->SetInsertionPointEnd();
        }
    }

private:
    void Show() { ShowText(m_events.GetEditText().GetString()); }
    // The character's code as the logic takes it: its single byte, or the
    // lead byte of its CP932 form.
    static unsigned CharCode(wxChar ch)
    {
        if (ch < 0x80)
            return static_cast<unsigned>(ch);
        const CString bytes = UiWxToCp932(wxString(ch));
        return bytes.IsEmpty() ? 0 : static_cast<unsigned char>(bytes.GetString()[0]);
    }
    void OnChar(wxKeyEvent& event)
    {
        const wxChar ch = event.GetUnicodeKey();
        if (ch == WXK_NONE || ch < 0x20) {  // keys without a character
            event.Skip();
            return;
        }
        const bool onward = m_events.OnEditChar(CharCode(ch));
        Show();
        event.Skip(onward);
    }
    void OnKeyDown(wxKeyEvent& event)
    {
        const unsigned key = UiWxVirtualKey(event.GetKeyCode());
        const bool onward = key == 0 || m_events.OnEditKeyDown(key);
        Show();
        event.Skip(onward);
    }
    void OnText(wxCommandEvent& event)
    {
        event.Skip();
        m_events.OnEditTextChanged(UiWxToCp932(m_control->GetValue()).GetString());
    }
    void OnLeftDown(wxMouseEvent& event)
    {
        const bool onward = m_events.OnEditLButtonDown();
        Show();
        event.Skip(onward);
    }

    CUiEditEvents& m_events;
    wxWeakRef<wxTextCtrl> m_control;
};

class CDialogWindow : public CUiDialogWindow {
public:
    explicit CDialogWindow(wxDialog* dialog) : m_dialog(dialog) {}
    ~CDialogWindow() override
    {
        if (m_dialog)
            m_dialog->Destroy();
    }
    std::uint64_t GetWindowId() const override { return m_dialog ? UiWxWindowIdOf(m_dialog.get()) : 0; }

private:
    wxWeakRef<wxDialog> m_dialog;
};

long TextStyle(DWORD style)
{
    long flags = 0;
    if (style & ES_READONLY)
        flags |= wxTE_READONLY;
    if (style & ES_CENTER)
        flags |= wxTE_CENTRE;
    else if (style & ES_RIGHT)
        flags |= wxTE_RIGHT;
    return flags;
}

}  // namespace

unsigned UiWxVirtualKey(int wxKeyCode)
{
    switch (wxKeyCode) {
    case WXK_BACK: return 0x08;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return 0x2E;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT: return 0x2D;
    default: break;
    }
    if ((wxKeyCode >= '0' && wxKeyCode <= '9') || (wxKeyCode >= 'A' && wxKeyCode <= 'Z'))
        return static_cast<unsigned>(wxKeyCode);
    return 0;
}

std::unique_ptr<CUiEditWindow> UiWxCreateEdit(CUiEditEvents& events, DWORD style, const UiRect& rect,
                                              wxTopLevelWindow* parent, UINT id)
{
    if (!parent)
        return nullptr;
    auto* control = new wxTextCtrl(parent, static_cast<int>(id), wxString(),
                                   wxPoint(rect.left, rect.top),
                                   wxSize(rect.right - rect.left, rect.bottom - rect.top), TextStyle(style));
    control->Enable(!(style & WS_DISABLED));
    control->Show((style & WS_VISIBLE) != 0);
    return std::make_unique<CEditWindow>(events, control);
}

std::unique_ptr<CUiDialogWindow> UiWxCreateDialogWindow(UINT templateId, wxTopLevelWindow* owner)
{
    const UiDialogTemplate* found = UiFindDialogTemplate(templateId);
    if (!found)
        return nullptr;
    const CString caption = L10nGetTextByKey(found->captionKey, found->caption);
    auto* dialog = new wxDialog(owner, wxID_ANY, UiWxText(caption), wxDefaultPosition, wxDefaultSize,
                                wxDEFAULT_DIALOG_STYLE);
    wxString name;
    name.Printf("dialog%u", templateId);
    dialog->SetName(name);
    dialog->SetClientSize(found->width, found->height);
    UiWxAttachToOwner(dialog);
    dialog->Show();
    return std::make_unique<CDialogWindow>(dialog);
}
