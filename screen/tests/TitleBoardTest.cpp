// The title board: icon-button states passed on only when they change, the
// icon buttons listed for the sheet, title texts from their items.

#include "screen/tests/ScreenKit.h"

#include <gtest/gtest.h>

TEST(HvTitleBoard, IconButtonStatesOnlyWhenTheyChange)
{
    CScreenFixture f;
    const struct {
        int line;
        UINT ctrl;
        int enable;
        int calls;  // calls of the view library by this step
        int state201, state202;  // -1: never set
    } steps[] = {
        {__LINE__, 201, 0, 0, -1, -1},  // the first call only takes the buttons
        {__LINE__, 201, 0, 1, 0, -1},
        {__LINE__, 201, 0, 0, 0, -1},
        {__LINE__, 201, 1, 1, 1, -1},
        {__LINE__, 210, 0, 0, 1, -1},   // a title text is no icon button
        {__LINE__, 202, 1, 0, 1, -1},   // taken as enabled
        {__LINE__, 202, 0, 1, 1, 0},
        {__LINE__, 999, 0, 0, 1, 0},
    };
    for (const auto& s : steps) {
        f.title.ClearViewCalls();
        f.title.SetEnableIconBtn(s.ctrl, s.enable);
        EXPECT_EQ(static_cast<std::size_t>(s.calls), f.title.GetViewCalls("SetEnableIconBtn").size()) << s.line;
        EXPECT_EQ(s.state201, f.title.GetIconBtnState(201)) << s.line;
        EXPECT_EQ(s.state202, f.title.GetIconBtnState(202)) << s.line;
    }
}

TEST(HvTitleBoard, ListsItsIconButtonsInOrder)
{
    CScreenFixture f;
    CDWordArray ids;
    ids.Add(7);
    f.title.GetIconButtonInfo(&ids);
    ASSERT_EQ(2, ids.GetSize());
    EXPECT_EQ(201u, ids[0]);
    EXPECT_EQ(202u, ids[1]);
    CHvTitleBoard bare(601, &f.sheet);
    bare.AddControl(210, VIEW_KIND_TITLE_TEXT);
    bare.GetIconButtonInfo(&ids);
    EXPECT_EQ(0, ids.GetSize());
}
