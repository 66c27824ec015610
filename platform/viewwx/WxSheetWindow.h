#pragma once
// The sheet on screen: a panel with its title board as a strip at the top
// and its WYSIWYG board filling the rest.

#include "platform/view/ViewBases.h"

#include <wx/panel.h>

class WxBoardWindow;
class WxTitleWindow;

class WxSheetWindow : public wxPanel {
public:
    // The sheet's boards as added (AddWysiwygBoard, AddTitleBoard); either
    // may be missing.
    WxSheetWindow(wxWindow* parent, CWysiwygSheet* sheet);

    CWysiwygSheet* GetSheet() const { return m_sheet; }
    WxBoardWindow* GetBoardWindow() const { return m_board; }
    WxTitleWindow* GetTitleWindow() const { return m_title; }

private:
    CWysiwygSheet* m_sheet;
    WxBoardWindow* m_board = nullptr;
    WxTitleWindow* m_title = nullptr;
};
