#include "platform/uiwx/WxIcon.h"

#include <wx/icon.h>
#include <wx/toplevel.h>

namespace {
#include "platform/uiwx/VantaIcon.xpm"
}  // namespace

void UiWxSetProgramIcon(wxTopLevelWindow& window) { window.SetIcon(wxIcon(vanta_icon_xpm)); }
