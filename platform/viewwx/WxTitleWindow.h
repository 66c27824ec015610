#pragma once
// The title board on screen: a custom-drawn strip with the title texts
// (kind 101) and the icon buttons (kind 17) of its board; a click on an
// enabled icon button reaches the sheet's NotifyIconBtnClicked.

#include "platform/view/ViewBases.h"

#include <wx/window.h>

class WxTitleWindow : public wxWindow, public CViewListener {
public:
    WxTitleWindow(wxWindow* parent, CWendalBoard* title, CWysiwygSheet* sheet);
    ~WxTitleWindow() override;

    wxRect ControlRect(UINT id) const;
    void OnViewChange(CWnd* wnd, int change, UINT id) override;
    bool AcceptsFocus() const override { return false; }

private:
    void Relayout();
    int Zoom() const;
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    CWendalBoard* m_title;
    CWysiwygSheet* m_sheet;
};
