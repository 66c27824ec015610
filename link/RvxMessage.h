#pragma once
// The link program's table of numbered messages: each row gives the
// localisation code, the icon, the buttons and the Japanese default text; the
// caption of every box is the program title kept in the settings
// (SYOTOKU\Rv52, "ProgramTitle").

#include "platform/mfc/CString.h"

struct TRvxMessage {
    int id;
    const char* code;      // localisation key, "RVMS_" and four digits
    int iconKind;          // 0 stop, 1 exclamation mark, 2 information
    unsigned buttonFlags;  // message-box button bits (0 OK, 1 OK and Cancel)
    const char* defaultText;
};

// The row of id; null when the table has none.
const TRvxMessage* FindMessageRow(int id);
// The localised text of the row; empty when no row has the id.
CString GetMessageText(int id);
// Icon bits by icon kind OR the row's button bits; 0 when no row has the id.
unsigned GetMessageStyle(int id);
// The program title from the settings ("ProgramTitle" of the product's
// key); the record list's title (GetLinkTitle) where it is missing or empty.
CString GetMessageCaption();
// Shows the message (an empty OK box without icon for an unknown id) and gives
// the button pressed (IDOK = 1 for OK).
int ShowMessage(int id);
