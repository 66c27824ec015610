#include "platform/viewwx/WxViewKeys.h"

#include "platform/view/ViewWnd.h"

#include <wx/defs.h>

UINT ViewWxVirtualKey(int code)
{
    if (code >= WXK_F1 && code <= WXK_F13)
        return VK_F1 + static_cast<UINT>(code - WXK_F1);
    // Letters and digits are their own upper-case codes, as on the platform.
    if (code >= 'a' && code <= 'z')
        return static_cast<UINT>(code - 'a' + 'A');
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return static_cast<UINT>(code);
    switch (code) {
    case WXK_BACK: return VK_BACK;
    case WXK_TAB: return VK_TAB;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return VK_RETURN;
    case WXK_SHIFT: return VK_SHIFT;
    case WXK_CONTROL: return VK_CONTROL;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_SPACE: return VK_SPACE;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP: return VK_PRIOR;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN: return VK_NEXT;
    case WXK_END:
    case WXK_NUMPAD_END: return VK_END;
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return VK_HOME;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return VK_LEFT;
    case WXK_UP:
    case WXK_NUMPAD_UP: return VK_UP;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return VK_RIGHT;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return VK_DOWN;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT: return VK_INSERT;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return VK_DELETE;
    default: return 0;
    }
}

int ViewWxKeyFlags(int modifiers)
{
    int flags = 0;
    if (modifiers & wxMOD_SHIFT)
        flags |= 1;
    if (modifiers & wxMOD_CONTROL)
        flags |= 2;
    if (modifiers & wxMOD_ALT)
        flags |= 4;
    return flags;
}
