#include "platform/uiwx/WxProgress.h"

#include "platform/l10n/L10n.h"
#include "platform/uiwx/WxApp.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxText.h"

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <dlfcn.h>
#include <memory>

namespace {

// Lets the toolkit draw what is invalid now. On GTK 3 drawing happens only in
// the event loop's paint phase: wxWindow::Update() draws nothing there, and
// after it the window is not drawn again at all (seen on X11). So the loop is
// run for window events alone: the user's input and timers wait in the queue
// until the operation returns to its loop, nothing of ours runs in between.
// With no loop running (a program between its windows) a loop of our own
// does it. A few rounds, as the frame clock may not be due at once. With
// input, the user's input is run too (the window of a stop button takes it
// alone, all others being disabled).
void PaintNow(int rounds, bool input = false)
{
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    std::unique_ptr<wxGUIEventLoop> own;
    std::unique_ptr<wxEventLoopActivator> activate;
    if (!active) {
        own = std::make_unique<wxGUIEventLoop>();
        activate = std::make_unique<wxEventLoopActivator>(own.get());
        active = own.get();
    }
    for (int i = 0; i < rounds; ++i) {
        active->YieldFor(input ? wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT : wxEVT_CATEGORY_UI);
        wxMilliSleep(2);
    }
}

// Makes a shown window modal for the toolkit, or not: its input grab then
// takes the program's input from the window of a modal loop that runs
// beneath (wx has no call for a modal window without a loop of its own).
void SetModal(wxWindow* window, bool modal)
{
    using SetModalFunction = void (*)(void*, int);
    static const auto setModal = reinterpret_cast<SetModalFunction>(::dlsym(RTLD_DEFAULT, "gtk_window_set_modal"));
    if (setModal && window && window->GetHandle())
        setModal(window->GetHandle(), modal ? 1 : 0);
}

}  // namespace

void CUiWxProgressBar::SetRange(int low, int high)
{
    CProgressCtrl::SetRange(low, high);
    m_window.COrlithProcessingMsg::GetProgressControl()->SetRange(low, high);
    m_window.Refresh();
}

int CUiWxProgressBar::SetPos(int pos)
{
    const int old = CProgressCtrl::SetPos(pos);
    m_window.COrlithProcessingMsg::GetProgressControl()->SetPos(pos);
    m_window.Refresh();
    return old;
}

CUiWxProcessingMsg::CUiWxProcessingMsg(unsigned long long parent) : COrlithProcessingMsg(parent), m_bar(*this) {}

CUiWxProcessingMsg::~CUiWxProcessingMsg()
{
    HoldInput(false);
    if (m_frame && UiWxIsRunning())
        m_frame->Destroy();
}

void CUiWxProcessingMsg::StartProcessingMsg(int a, int b, int c)
{
    COrlithProcessingMsg::StartProcessingMsg(a, b, c);
    if (!m_frame && UiWxIsRunning()) {
        m_frame = new wxFrame(nullptr, wxID_ANY, UiWxText(GetCaption()), wxDefaultPosition, wxDefaultSize,
                              wxCAPTION | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP, "processingMsg");
        auto* panel = new wxPanel(m_frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(
            new wxStaticText(panel, wxID_ANY,
                             UiWxText(L10nGetTextByKey("PROGRESS_WAIT", "処理中です。しばらくお待ちください。"))),
            0, wxALL, 10);
        m_line = new wxStaticText(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(340, -1),
                                  wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
        sizer->Add(m_line, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
        m_gauge = new wxGauge(panel, wxID_ANY, 100, wxDefaultPosition, wxSize(340, 18), wxGA_HORIZONTAL | wxGA_SMOOTH,
                              wxDefaultValidator, "progressBar");
        sizer->Add(m_gauge, 0, wxALL | wxEXPAND, 10);
        if (!GetStopLabel().IsEmpty()) {
            m_stop = new wxButton(panel, wxID_ANY, UiWxText(GetStopLabel()), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "stopButton");
            m_stop->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RequestStop(); });
            sizer->Add(m_stop, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_RIGHT, 10);
            m_frame->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
                if (event.GetKeyCode() == WXK_ESCAPE)
                    RequestStop();
                else
                    event.Skip();
            });
        }
        panel->SetSizerAndFit(sizer);
        m_frame->SetClientSize(panel->GetSize());
        m_frame->Centre();
        UiWxAttachToOwner(m_frame);
    }
    Refresh();
}

void CUiWxProcessingMsg::EndProcessingMsg()
{
    COrlithProcessingMsg::EndProcessingMsg();
    Refresh();
}

void CUiWxProcessingMsg::PauseProcessingMsg(int pause)
{
    COrlithProcessingMsg::PauseProcessingMsg(pause);
    Refresh();
}

void CUiWxProcessingMsg::SetWindowCaption(const char* caption)
{
    COrlithProcessingMsg::SetWindowCaption(caption);
    Refresh();
}

void CUiWxProcessingMsg::SetMessageString(const char* message)
{
    COrlithProcessingMsg::SetMessageString(message);
    Refresh();
}

void CUiWxProcessingMsg::Refresh()
{
    // What was set through the base class's bar is taken over first.
    CProgressCtrl* base = COrlithProcessingMsg::GetProgressControl();
    if (base->GetLow() != m_bar.GetLow() || base->GetHigh() != m_bar.GetHigh())
        m_bar.CProgressCtrl::SetRange(base->GetLow(), base->GetHigh());
    m_bar.CProgressCtrl::SetPos(base->GetPos());
    if (!m_frame)
        return;
    const bool visible = IsShown() && !IsPaused();
    if (!visible) {
        HoldInput(false);
        if (m_frame->IsShown())
            m_frame->Hide();
        return;
    }
    const wxString caption = UiWxText(GetCaption());
    if (m_frame->GetTitle() != caption)
        m_frame->SetTitle(caption);
    const wxString line = UiWxText(GetMessage());
    if (m_line->GetLabel() != line)
        m_line->SetLabel(line);
    const int range = m_bar.GetHigh() > m_bar.GetLow() ? m_bar.GetHigh() - m_bar.GetLow() : 1;
    if (m_gauge->GetRange() != range)
        m_gauge->SetRange(range);
    if (m_stop)
        m_gauge->Pulse();
    else
        m_gauge->SetValue(m_bar.GetPos() - m_bar.GetLow());
    const bool showing = !m_frame->IsShown();
    if (showing)
        m_frame->Show();
    if (showing && m_stop) {
        HoldInput(true);
        m_frame->Raise();
        m_stop->SetFocus();
    }
    PaintNow(showing ? 30 : 3);
}

bool CUiWxProcessingMsg::PollStop()
{
    if (m_frame && m_frame->IsShown()) {
        if (m_stop)
            m_gauge->Pulse();
        PaintNow(2, m_stop != nullptr);
    }
    return COrlithProcessingMsg::PollStop();
}

void CUiWxProcessingMsg::HoldInput(bool hold)
{
    if (hold == (m_others != nullptr))
        return;
    const bool running = m_frame && UiWxIsRunning();
    if (hold && running) {
        m_focusBefore = wxWindow::FindFocus();
        m_others = std::make_unique<wxWindowDisabler>(m_frame.get());
        SetModal(m_frame, true);
    } else if (!hold) {
        if (running)
            SetModal(m_frame, false);
        m_others.reset();
        // A window the toolkit disabled lost its keyboard focus: it gets it
        // back, so that its keys work again at once.
        if (running && m_focusBefore)
            m_focusBefore->SetFocus();
        m_focusBefore = nullptr;
    }
}
