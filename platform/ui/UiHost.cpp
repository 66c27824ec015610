#include "platform/ui/UiHost.h"

#include <map>

namespace {

CUiHost g_windowless;
CUiHost* g_host = nullptr;

}  // namespace

std::vector<unsigned> UiMessageBoxButtons(unsigned style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OK: return {IDOK};
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {};
    }
}

unsigned UiMessageBoxDefaultButton(unsigned style)
{
    std::vector<unsigned> buttons = UiMessageBoxButtons(style);
    if (buttons.empty())
        return 0;
    std::size_t index = (style & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

UiWindowId CUiHost::GetActiveWindow() { return 0; }

UiWindowId CUiHost::GetSafeOwner(UiWindowId window) { return window; }

unsigned CUiHost::ShowMessageBox(const UiMessageBoxRequest& request)
{
    return UiMessageBoxDefaultButton(request.style);
}

CUiMainFrame* CUiHost::GetMainFrame() { return nullptr; }

std::unique_ptr<COrlithProcessingMsg> CUiHost::CreateProcessingMsg(UiWindowId parent)
{
    return std::make_unique<COrlithProcessingMsg>(parent);
}

std::unique_ptr<CUiEditWindow> CUiHost::CreateEdit(CUiEditEvents&, DWORD, const UiRect&, UiWindowId, UINT)
{
    return nullptr;
}

std::unique_ptr<CUiDialogWindow> CUiHost::CreateDialogWindow(UINT, UiWindowId) { return nullptr; }

void CUiHost::BeginWaitCursor() {}

void CUiHost::EndWaitCursor() {}

void UiSetHost(CUiHost* host) { g_host = host; }

CUiHost& UiGetHost() { return g_host ? *g_host : g_windowless; }

UiWindowId CUiScriptedHost::GetSafeOwner(UiWindowId window) { return window == m_active ? m_owner : window; }

unsigned CUiScriptedHost::ShowMessageBox(const UiMessageBoxRequest& request)
{
    if (m_onShow)
        m_onShow();
    m_shown.push_back(request);
    if (UiMessageBoxButtons(request.style).empty())
        return 0;
    if (m_answers.empty())
        return UiMessageBoxDefaultButton(request.style);
    unsigned answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

namespace {

std::map<UINT, UiDialogTemplate>& Templates()
{
    static std::map<UINT, UiDialogTemplate> templates;
    return templates;
}

}  // namespace

void UiRegisterDialogTemplate(UINT templateId, const UiDialogTemplate& dialogTemplate)
{
    Templates()[templateId] = dialogTemplate;
}

const UiDialogTemplate* UiFindDialogTemplate(UINT templateId)
{
    const auto found = Templates().find(templateId);
    return found == Templates().end() ? nullptr : &found->second;
}
