#include "link/OrlithProperty.h"

#include "platform/settings/Settings.h"

int COrlithPropertyDlg::GetMoveMode(const char* business, const char* product, COrlithMoveMode& mode)
{
    mode = COrlithMoveMode();
    CSettingsKey key;
    if (!key.Open(business, product))
        return 0;
    DWORD value = 0;
    if (key.GetDWORD("ScreenProperty", "EnterMove", value))
        mode.enterMove = value == 1 ? 1 : 0;
    value = 0;
    if (key.GetDWORD("ScreenProperty", "FullMove", value))
        mode.fullMove = value == 1 ? 1 : 0;
    return 1;
}
