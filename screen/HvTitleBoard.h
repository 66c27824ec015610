#pragma once
// The title board of a WYSIWYG sheet, as far as the sheet needs it: its icon
// buttons and their enabled states, called on the view library only when a
// state changes. The title texts come with the board's redisplay.

#include "platform/mfc/WideArrays.h"
#include "platform/view/ViewBases.h"

class CHvTitleBoard : public CTitleBoard {
public:
    struct IconButtonStatus {
        UINT nCtrlID;
        int bEnable;
    };

    CHvTitleBoard(UINT id, CWendalSheet* sheet);

    void NotifyInitBoard() override;
    // Shows the title texts of (id, row), every one for id -1.
    virtual void RedispBoard(int id, int row, int redraw);
    // The control IDs of the icon buttons (kind 17), in list order.
    void GetIconButtonInfo(CDWordArray* ids);
    // The first call takes every icon button as enabled and changes nothing;
    // later calls pass a changed state on.
    void SetEnableIconBtn(UINT ctrl, int enable) override;

private:
    CArray<IconButtonStatus, const IconButtonStatus&> m_IconButtonStatusArray;
};
