#pragma once
// The popup menus the screen frame's own windows show, drawn by the frame's
// owner-drawn menu (MeasureMenuItem, DrawMenuItem) through a painter on a
// wxDC: the business menu of the application's business-menu lists and the
// function menu of a sheet.

#include "platform/view/ViewBases.h"

#include <wx/popupwin.h>

#include <memory>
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

// A popup menu of ours: a column of entries drawn by the frame's owner-drawn
// menu. Up and Down move the mark over the entries that can be chosen
// (round), Enter or a click chooses, Esc closes, and so does a click outside
// it. A choice closes the menu before the derived menu raises its event.
//
// It is a plain popup window that takes no keyboard grab (on GTK a grabbing
// popup swallows every key): the window that has the keyboard stays as it
// is, and the frame hands the menu's keys on while the menu has the
// keyboard.
class CWxPopupMenu : public wxPopupWindow {
public:
    ~CWxPopupMenu() override;
    // Shows the menu with its top left corner at a point of the screen;
    // keyboard: whether it takes the menu keys.
    void Open(const wxPoint& screenAt, bool keyboard);
    void Dismiss();
    bool HasKeyboard() const { return m_keyboard && IsShown(); }
    // The marked entry's ID; 0 when none is marked.
    UINT GetMarked() const;
    // The marked entry's position; -1 when none is marked.
    int GetMarkedIndex() const { return m_marked; }
    int GetEntryCount() const { return static_cast<int>(m_ids.size()); }
    UINT GetEntryID(int i) const { return m_ids.at(static_cast<std::size_t>(i)); }
    int IsEntryEnabled(int i) const;
    void MoveMark(int forward);
    void Choose();
    // A key for the menu (Up, Down, Enter, Esc); false for any other. The
    // frame hands them on while the menu is shown: a popup window on GTK
    // does not get the keyboard itself.
    bool TakeKey(int keyCode);

protected:
    CWxPopupMenu(wxWindow* parent, CWendalFrame* frame, const char* name);
    // An entry: greyed ones are drawn grey; headings can not be chosen either.
    void AddEntry(UINT id, const CString& text, bool choosable, bool greyed);
    // After the last entry: the size, and the entry of ID value marked when
    // it can be chosen (none for a negative value).
    void Finish(int value);
    virtual void Chosen(UINT id) = 0;
    CWendalFrame* m_frame;

private:
    void OnPaint(wxPaintEvent&);
    void OnKey(wxKeyEvent& e);
    void OnMouse(wxMouseEvent& e);
    int HitTest(int y) const;
    CMenu m_menu;
    std::vector<UINT> m_ids;
    std::vector<int> m_choosable;
    std::vector<int> m_tops;
    std::vector<int> m_heights;
    int m_width = 0;
    int m_marked = -1;
    bool m_keyboard = false;
    class COutsideClick;
    std::unique_ptr<COutsideClick> m_outside;
};

// The business menu ("hvBusinessMenu"): the entries of every living
// business-menu list in the order added. Entries of kinds 2, 4 and 8 can be
// chosen (unless the frame greyed them with ChangeMainMenu); the others are
// headings. A choice raises the frame's NotifyMainMenuEvent (ID).
class CWxBusinessMenu : public CWxPopupMenu {
public:
    // value marks an entry (0 for none); flag gives the menu the keyboard.
    CWxBusinessMenu(wxWindow* parent, CWendalFrame* frame, int value, int flag);

private:
    void Chosen(UINT id) override;
};

// The function menu of a sheet ("hvFunctionMenu"): the entries 0 to 99 that
// the sheet gave a text, in entry order, greyed while their state
// (SetFuncAttribute) is 0. A choice goes to the frame, the book and the
// sheet (ViewChooseMenu). It opens with the keyboard and nothing marked.
class CWxFunctionMenu : public CWxPopupMenu {
public:
    CWxFunctionMenu(wxWindow* parent, CWendalSheet* sheet);

private:
    void Chosen(UINT id) override;
    CWendalSheet* m_sheet;
};

// Opens the function menu of the sheet at a point of the screen; nothing
// opens for a sheet without a book, a frame or entries. Null when nothing
// opened.
CWxFunctionMenu* ViewWxOpenFunctionMenu(wxWindow* parent, CWendalSheet* sheet, const wxPoint& screenAt);
// The function menu while it is shown; null while none is.
CWxFunctionMenu* ViewWxFunctionMenu();
