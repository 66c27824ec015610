#pragma once
// The popup menus the screen frame's own windows show, drawn by the frame's
// owner-drawn menu (MeasureMenuItem, DrawMenuItem) through a painter on a
// wxDC: the business menu of the application's business-menu lists.

#include "platform/view/ViewBases.h"

#include <wx/popupwin.h>

#include <vector>

class wxDC;

// Paints a planned menu item on a device context, in the desktop's colours
// (wxSystemSettings) and the default GUI font.
class CWxMenuPainter : public CViewMenuPainter {
public:
    explicit CWxMenuPainter(wxDC& dc) : m_dc(dc) {}
    void Paint(const ViewMenuPaint& plan, const ViewPicture* picture, const CString& label,
               const CString& accel) override;
    ViewMenuColors Colors() override;

private:
    wxDC& m_dc;
};

// The business menu ("hvBusinessMenu"): the entries of every living
// business-menu list in the order added. Entries of kinds 2, 4 and 8 can be
// chosen (unless the frame greyed them with ChangeMainMenu); the others are
// headings. Up and Down move the mark over the entries that can be chosen,
// Enter or a click chooses, Esc closes. A choice closes the menu and raises
// the frame's NotifyMainMenuEvent (ID).
class CWxBusinessMenu : public wxPopupTransientWindow {
public:
    CWxBusinessMenu(wxWindow* parent, CWendalFrame* frame, int value, int flag);
    // The marked entry's ID; 0 when none is marked.
    UINT GetMarked() const;
    int GetEntryCount() const { return static_cast<int>(m_ids.size()); }
    UINT GetEntryID(int i) const { return m_ids.at(static_cast<std::size_t>(i)); }
    int IsEntryEnabled(int i) const;
    void MoveMark(int forward);
    void Choose();

private:
    void OnPaint(wxPaintEvent&);
    void OnKey(wxKeyEvent& e);
    void OnMouse(wxMouseEvent& e);
    int HitTest(int y) const;
    CWendalFrame* m_frame;
    CMenu m_menu;
    std::vector<UINT> m_ids;
    std::vector<int> m_choosable;
    std::vector<int> m_tops;
    std::vector<int> m_heights;
    int m_width = 0;
    int m_marked = -1;
};
