#pragma once
// The program icon of the windows a person starts (the screen frame's main
// window, the link program's record list): the same picture the desktop entry
// names (VantaIcon.xpm, installed as the icon "vanta").

class wxTopLevelWindow;

void UiWxSetProgramIcon(wxTopLevelWindow& window);
