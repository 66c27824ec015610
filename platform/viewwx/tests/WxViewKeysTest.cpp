// The toolkit's key codes and modifiers as the view library's virtual keys
// and flags (no display needed).
#include "platform/view/ViewWnd.h"
#include "platform/viewwx/WxViewKeys.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace {

TEST(WxViewKeys, VirtualKeyCodes)
{
    struct Case {
        int line;
        int wxKey;
        UINT vk;
    } const cases[] = {
        {__LINE__, WXK_F1, 112},
        {__LINE__, WXK_F5, 116},
        {__LINE__, WXK_F12, 123},
        {__LINE__, WXK_RETURN, 13},
        {__LINE__, WXK_NUMPAD_ENTER, 13},
        {__LINE__, WXK_TAB, 9},
        {__LINE__, WXK_ESCAPE, 27},
        {__LINE__, WXK_SPACE, 32},
        {__LINE__, WXK_PAGEUP, 33},
        {__LINE__, WXK_PAGEDOWN, 34},
        {__LINE__, WXK_END, 35},
        {__LINE__, WXK_HOME, 36},
        {__LINE__, WXK_LEFT, 37},
        {__LINE__, WXK_UP, 38},
        {__LINE__, WXK_RIGHT, 39},
        {__LINE__, WXK_DOWN, 40},
        {__LINE__, WXK_INSERT, 45},
        {__LINE__, WXK_DELETE, 46},
        {__LINE__, 'a', 65},
        {__LINE__, 'A', 65},
        {__LINE__, '7', 55},
        {__LINE__, WXK_MENU, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewWxVirtualKey(c.wxKey), c.vk) << "line " << c.line;
}

TEST(WxViewKeys, ModifierFlags)
{
    struct Case {
        int line;
        int modifiers;
        int flags;
    } const cases[] = {
        {__LINE__, wxMOD_NONE, 0},
        {__LINE__, wxMOD_SHIFT, 1},
        {__LINE__, wxMOD_CONTROL, 2},
        {__LINE__, wxMOD_ALT, 4},
        {__LINE__, wxMOD_SHIFT | wxMOD_ALT, 5},
        {__LINE__, wxMOD_CONTROL | wxMOD_SHIFT, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewWxKeyFlags(c.modifiers), c.flags) << "line " << c.line;
}

}  // namespace
