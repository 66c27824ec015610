#include "platform/uiwx/WxUiHost.h"

#include "platform/uiwx/WxControls.h"
#include "platform/uiwx/WxProgress.h"

#include "platform/l10n/L10n.h"
#include "platform/ui/UiTextWrap.h"
#include "platform/uiwx/WxApp.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxText.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ButtonLabel {
    unsigned result;
    const char* key;    // localisation key
    const char* label;  // default text
};

const ButtonLabel kLabels[] = {
    {IDOK, "MSGBOX_OK", "OK"},
    {IDCANCEL, "MSGBOX_CANCEL", "キャンセル"},
    {IDABORT, "MSGBOX_ABORT", "中止"},
    {IDRETRY, "MSGBOX_RETRY", "再試行"},
    {IDIGNORE, "MSGBOX_IGNORE", "無視"},
    {IDYES, "MSGBOX_YES", "はい"},
    {IDNO, "MSGBOX_NO", "いいえ"},
    {IDTRYAGAIN, "MSGBOX_TRYAGAIN", "再実行"},
    {IDCONTINUE, "MSGBOX_CONTINUE", "続行"},
};

const ButtonLabel* FindLabel(unsigned result)
{
    for (const ButtonLabel& l : kLabels)
        if (l.result == result)
            return &l;
    return nullptr;
}

wxArtID IconOf(unsigned style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONSTOP: return wxART_ERROR;
    case MB_ICONQUESTION: return wxART_QUESTION;
    case MB_ICONEXCLAMATION: return wxART_WARNING;
    case MB_ICONINFORMATION: return wxART_INFORMATION;
    default: return wxArtID();
    }
}

// The widest line of a box's text: 480 pixels, less where the display's work
// area is too narrow for that with the icon and the margins.
int LineWidth(wxWindow* parent)
{
    const int index = parent ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    return std::max(160, std::min(480, area.GetWidth() - 160));
}

// The text in lines that fit the width in the font of the control: between
// the characters of Japanese text as its line-breaking rules allow, at
// spaces between words (platform/ui/UiTextWrap.h).
wxString Wrapped(const wxString& text, const wxWindow& control, int width)
{
    const std::vector<std::wstring> lines = UiWrapText(
        text.ToStdWstring(), width, [&control](const std::wstring& line) {
            return control.GetTextExtent(wxString(line)).GetWidth();
        });
    wxString wrapped;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            wrapped += '\n';
        wrapped += wxString(lines[i]);
    }
    return wrapped;
}

// The box: icon and text above, the buttons in a row below; each button ends
// the dialog with its result.
class CUiWxMessageDialog : public wxDialog {
public:
    CUiWxMessageDialog(wxWindow* parent, const UiMessageBoxRequest& request)
        : wxDialog(parent, wxID_ANY, UiWxText(request.caption), wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | (UiWxMessageEscapeResult(request.style) ? wxSYSTEM_MENU | wxCLOSE_BOX : 0),
                   "messageBox"),
          m_escape(UiWxMessageEscapeResult(request.style))
    {
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        const wxArtID icon = IconOf(request.style);
        if (!icon.empty())
            top->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(icon, wxART_MESSAGE_BOX)), 0,
                     wxALL | wxALIGN_TOP, 10);
        auto* text = new wxStaticText(this, wxID_ANY, wxString());
        text->SetName("messageText");
        // The text as it is: no "&" is taken for a mnemonic.
        text->SetLabelText(Wrapped(UiWxText(request.text), *text, LineWidth(parent)));
        top->Add(text, 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);

        auto* row = new wxBoxSizer(wxHORIZONTAL);
        const unsigned def = UiMessageBoxDefaultButton(request.style);
        wxButton* defButton = nullptr;
        for (unsigned result : UiMessageBoxButtons(request.style)) {
            auto* button = new wxButton(this, wxID_ANY, UiWxText(UiWxMessageButtonText(result)));
            button->Bind(wxEVT_BUTTON, [this, result](wxCommandEvent&) { EndModal(static_cast<int>(result)); });
            row->Add(button, 0, wxLEFT | wxRIGHT, 4);
            if (result == def)
                defButton = button;
        }
        auto* all = new wxBoxSizer(wxVERTICAL);
        all->Add(top, 1, wxEXPAND);
        all->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 10);
        SetSizerAndFit(all);
        CentreOnParent();
        if (defButton) {
            defButton->SetDefault();
            defButton->SetFocus();
        }
        // wx's own Esc handling would look for a wxID_CANCEL button.
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CHAR_HOOK, &CUiWxMessageDialog::OnCharHook, this);
        Bind(wxEVT_CLOSE_WINDOW, &CUiWxMessageDialog::OnClose, this);
    }

private:
    void OnCharHook(wxKeyEvent& event)
    {
        if (event.GetKeyCode() != WXK_ESCAPE) {
            event.Skip();  // Enter presses the focused (at first the default) button
            return;
        }
        if (m_escape)
            EndModal(static_cast<int>(m_escape));
    }
    void OnClose(wxCloseEvent& event)
    {
        if (m_escape)
            EndModal(static_cast<int>(m_escape));
        else if (event.CanVeto())
            event.Veto();
    }

    unsigned m_escape;
};

}  // namespace

const char* UiWxMessageButtonLabel(unsigned result)
{
    const ButtonLabel* l = FindLabel(result);
    return l ? l->label : nullptr;
}

CString UiWxMessageButtonText(unsigned result)
{
    const ButtonLabel* l = FindLabel(result);
    return l ? L10nGetTextByKey(l->key, l->label) : CString();
}

unsigned UiWxMessageEscapeResult(unsigned style)
{
    const std::vector<unsigned> buttons = UiMessageBoxButtons(style);
    auto has = [&](unsigned r) { return std::find(buttons.begin(), buttons.end(), r) != buttons.end(); };
    if (has(IDCANCEL))
        return IDCANCEL;
    if (has(IDNO))
        return IDNO;
    if (buttons.size() == 1 && buttons.front() == IDOK)
        return IDOK;
    return 0;
}

unsigned CUiWxHost::ShowMessageBox(const UiMessageBoxRequest& request)
{
    if (!UiWxIsRunning() || UiMessageBoxButtons(request.style).empty())
        return 0;
    wxWindow* parent = wxGetActiveWindow();
    if (parent)
        parent = wxGetTopLevelParent(parent);
    CUiWxMessageDialog box(parent, request);
    UiWxAttachToOwner(&box);
    return static_cast<unsigned>(box.ShowModal());
}

void CUiWxHost::BeginWaitCursor()
{
    if (!UiWxIsRunning())
        return;
    wxBeginBusyCursor();
    ++m_busy;
}

void CUiWxHost::EndWaitCursor()
{
    if (m_busy == 0)
        return;
    --m_busy;
    if (UiWxIsRunning())
        wxEndBusyCursor();
}

std::unique_ptr<COrlithProcessingMsg> CUiWxHost::CreateProcessingMsg(UiWindowId parent)
{
    return std::make_unique<CUiWxProcessingMsg>(parent);
}

std::unique_ptr<CUiEditWindow> CUiWxHost::CreateEdit(CUiEditEvents& events, DWORD style, const UiRect& rect,
                                                     UiWindowId parent, UINT id)
{
    if (!UiWxIsRunning())
        return nullptr;
    return UiWxCreateEdit(events, style, rect, UiWxFindOwnWindow(parent), id);
}

std::unique_ptr<CUiDialogWindow> CUiWxHost::CreateDialogWindow(UINT templateId, UiWindowId parent)
{
    if (!UiWxIsRunning())
        return nullptr;
    return UiWxCreateDialogWindow(templateId, UiWxFindOwnWindow(parent));
}
