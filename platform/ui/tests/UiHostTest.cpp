#include <gtest/gtest.h>

#include "platform/ui/UiHost.h"

namespace {

TEST(UiHost, DefaultButtonOfEachButtonSet)
{
    struct Case {
        unsigned style;
        unsigned expected;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONEXCLAMATION, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},  // past the last button: the first
        {MB_OK | MB_DEFBUTTON4, IDOK},
        {0x7, 0},  // no such button set
        {0xF | MB_ICONSTOP, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UiMessageBoxDefaultButton(c.style), c.expected) << std::hex << c.style;
}

TEST(UiHost, WithoutWindowsAndScripted)
{
    UiSetHost(nullptr);
    CUiHost& windowless = UiGetHost();
    EXPECT_EQ(windowless.GetActiveWindow(), 0u);
    EXPECT_EQ(windowless.GetMainFrame(), nullptr);
    EXPECT_EQ(windowless.ShowMessageBox({0, "t", "c", MB_YESNO | MB_DEFBUTTON2}), IDNO);

    CUiScriptedHost scripted;
    UiSetHost(&scripted);
    EXPECT_EQ(&UiGetHost(), &scripted);
    scripted.Answer(IDNO);
    scripted.Answer(IDCANCEL);
    EXPECT_EQ(UiGetHost().ShowMessageBox({7, "a", "c", MB_YESNO}), IDNO);
    EXPECT_EQ(UiGetHost().ShowMessageBox({0, "b", "c", 0x9}), 0u);  // a style with no buttons takes no answer
    EXPECT_EQ(UiGetHost().ShowMessageBox({0, "c", "c", MB_OKCANCEL}), IDCANCEL);
    EXPECT_EQ(UiGetHost().ShowMessageBox({0, "d", "c", MB_OKCANCEL}), IDOK);  // script used up
    ASSERT_EQ(scripted.Shown().size(), 4u);
    EXPECT_EQ(scripted.Shown()[0].owner, 7u);
    EXPECT_EQ(std::string(scripted.Shown()[3].text), "d");
    EXPECT_EQ(scripted.AnswersLeft(), 0u);
    UiSetHost(nullptr);
    EXPECT_EQ(&UiGetHost(), &windowless);
}

// The scope ends its wait cursor on every way out, with the host that began
// it even when another host is installed meanwhile.
TEST(UiHost, WaitCursorScopesNestAndEndOnAnException)
{
    CUiScriptedHost scripted, other;
    UiSetHost(&scripted);
    {
        CUiWaitCursor outer;
        EXPECT_EQ(scripted.WaitCursorDepth(), 1);
        try {
            CUiWaitCursor inner;
            EXPECT_EQ(scripted.WaitCursorDepth(), 2);
            throw 1;
        } catch (int) {
        }
        EXPECT_EQ(scripted.WaitCursorDepth(), 1);
        UiSetHost(&other);
    }
    EXPECT_EQ(scripted.WaitCursorDepth(), 0);
    EXPECT_EQ(scripted.WaitCursorsBegun(), 2);
    EXPECT_EQ(other.WaitCursorsBegun(), 0);
    UiSetHost(nullptr);
    CUiWaitCursor windowless;  // the host without windows shows none
}

}  // namespace
