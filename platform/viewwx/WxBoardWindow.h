#pragma once
// The WYSIWYG board on screen: a custom-drawn, scrolled canvas that draws
// every control of its board (platform/view) by kind, at the sheet's zoom,
// with one floating editor over the focused edit control and a selection
// window for selection controls. It keeps no state of its own beyond what it
// needs to draw: keys, characters and clicks go to the board's input
// operations, and the board tells it what changed.

#include "platform/view/ViewBases.h"

#include <wx/scrolwin.h>

#include <vector>

class wxTextCtrl;
class WxSelectionWindow;

class WxBoardWindow : public wxScrolled<wxWindow>, public CViewListener {
public:
    // sheet gives the zoom; both outlive the window.
    WxBoardWindow(wxWindow* parent, CWendalBoard* board, CWysiwygSheet* sheet);
    ~WxBoardWindow() override;

    CWendalBoard* GetBoard() const { return m_board; }
    int GetZoom() const;
    // A control's rectangle at the zoom, in the board's (unscrolled) form
    // coordinates; empty when the board has no such control.
    wxRect ControlRect(UINT id) const;
    // The same in the window's client coordinates (scrolled).
    wxRect ControlClientRect(UINT id) const;
    // The floating editor, shown over the focused edit control.
    wxTextCtrl* GetEditor() const { return m_editor; }
    // The open selection window; null when none is open.
    wxWindow* GetSelectionWindow() const;

    void OnViewChange(CWnd* wnd, int change, UINT id) override;
    // The board's sheet has just been shown: the keyboard goes to its focused
    // control (the editor over it when there is one), unless another window
    // of the program holds it.
    void TakeKeyboard();
    // Opens the function menu of the board's sheet under its focused control
    // (its top left corner without one); false when nothing opened.
    bool OpenFunctionMenu();
    // The board window that had the keyboard last; null when none lives.
    static WxBoardWindow* GetKeyboardBoard();

private:
    friend class WxSelectionWindow;
    void Relayout();
    void PlaceEditor();
    void RefreshControl(UINT id);
    void DrawControl(wxDC& dc, UINT id, int kind);
    UINT HitTest(const wxPoint& client) const;
    bool OwnsWindow(wxWindow* window) const;
    void KeyDown(wxKeyEvent& event);
    void Char(wxKeyEvent& event);
    void GainedKeyboard();
    void LostKeyboard(wxFocusEvent& event);
    void OpenSelection(UINT id);
    void CloseSelection();
    // The board object is being destroyed: the window forgets it and hides.
    void LetGo();

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    CWendalBoard* m_board;
    CWysiwygSheet* m_sheet;
    wxTextCtrl* m_editor = nullptr;
    bool m_editorRight = false;
    UINT m_editorFor = 0;
    UINT m_focusDrawn = 0;
    WxSelectionWindow* m_selection = nullptr;
};
