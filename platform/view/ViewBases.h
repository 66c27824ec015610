#pragma once
// The window bases of the maker's view library, without windows: the frame,
// the book, the sheets and the boards, and the business-menu list. Each base
// holds the state that the screen frame reads back, answers from it, and
// records every call that would change the screen (CWnd::GetViewCalls); the
// window layer later draws that state and keeps none of its own.
//
// The notifications the library sends are virtual; their defaults here do
// nothing and answer 1 ("not handled"), or 0 for the one that names a control.
//
// Board layouts come from the resource chain (ViewFindResource with kind
// "board" and extension "layout"), one control per line:
//   <control ID> <kind> <x> <y> <width> <height> ["caption"]
// in form pixels at zoom 100; '#' starts a comment. The line order is the list
// order of GetItemResIDList and the focus order (docs/architecture.md).

#include "platform/mfc/CString.h"
#include "platform/ui/UiHost.h"
#include "platform/view/ViewFrameWnd.h"
#include "platform/view/ViewMenuDraw.h"
#include "platform/view/ViewWnd.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CWendalBook;
class CWendalSheet;
class CWysiwygSheet;
class CWendalBoard;
class CWysiwygBoard;
class CTitleBoard;
class CToolBar;
class CReBar;

// The control kinds of a board layout (docs/architecture.md).
enum ViewControlKind {
    VIEW_KIND_CAPTION = 0,
    VIEW_KIND_LINE = 1,
    VIEW_KIND_BUTTON = 7,
    VIEW_KIND_NUMBER_DISP = 13,
    VIEW_KIND_TEXT_DISP = 14,
    VIEW_KIND_CODE_DISP = 15,
    VIEW_KIND_MULTI_TEXT_DISP = 16,
    VIEW_KIND_ICON_BUTTON = 17,
    VIEW_KIND_DROP_BUTTON = 18,
    VIEW_KIND_TOTAL_DISP = 21,
    VIEW_KIND_TITLE_TEXT = 101,
    VIEW_KIND_NUMBER_EDIT = 107,
    VIEW_KIND_TEXT_EDIT = 108,
    VIEW_KIND_FLAG = 109,
    VIEW_KIND_SELECTION = 110,
    VIEW_KIND_CODE_EDIT = 111,
};

// 1 for the kinds that take the focus.
int ViewKindTakesFocus(int kind);

// The colour codes of a control's colour parts; part 3 is the background.
constexpr int VIEW_COLOR_PART_BACK = 3;
constexpr int VIEW_COLOR_DISABLED = 11;  // disabled or calculated
constexpr int VIEW_COLOR_INPUT = 20;
constexpr int VIEW_COLOR_AUTOCALC = 21;
constexpr int VIEW_COLOR_OVERWRITE = 22;

// The business-menu mode flag of SetMenuModeEx.
constexpr int CVMENUEX_CUSTOM = 1;

// A control of a board's list: its ID and kind.
struct ItemResIDKind {
    UINT nResID;
    int nKind;
};

// --- the frame ------------------------------------------------------------------------------

class CWendalFrame : public CWnd, public CUiMainFrame {
public:
    CWendalFrame() = default;
    ~CWendalFrame() override;

    // The library's notifications.
    virtual int NotifyMainMenuEvent(UINT id);
    virtual int NotifyFunctionEvent(UINT key);
    virtual int NotifyMenuEvent(UINT id);
    virtual int NotifyShortCutKeyEvent(UINT key);

    // 0 disables the main-menu item, any other state enables it.
    void ChangeMainMenu(UINT id, int state);
    // The state last given for the item; -1 when none was given.
    int GetMainMenuState(UINT id) const;
    void SetStatusBar(int pane, const char* text) override;
    CString GetStatusBarText(int pane) const;
    void ShowFuncBar(int show);
    void SetMenuModeEx(int first, int custom, int mode, int second);
    // Shows the business menu: the entry of ID value marked (0 for none),
    // the keyboard given to it when flag is not 0. The window layer opens it
    // when the count of requests grows.
    void OpenBusinessMenu(int value, int flag);
    int GetBusinessMenuRequests() const { return m_businessRequests; }
    int GetBusinessMenuValue() const { return m_businessValue; }
    int GetBusinessMenuFlag() const { return m_businessFlag; }
    // A menu item of the window layer's own popups, measured and drawn by
    // the derived frame; nothing by default.
    virtual void MeasureMenuItem(MEASUREITEMSTRUCT*) {}
    virtual void DrawMenuItem(DRAWITEMSTRUCT*) {}
    // Closes the frame: every book window still open, then the frame's.
    void OnClose() override;

    // Before the frame's window is made: the frame may place it (the
    // structure's rectangle with placed set) and may set the application's
    // show command. TRUE to go on.
    virtual BOOL PreCreateWindow(CREATESTRUCT&) { return TRUE; }
    // The window's placement, kept up to date by the window layer.
    void SetPlacement(const ViewWindowPlacement& placement) { m_placement = placement; }
    const ViewWindowPlacement& GetPlacement() const { return m_placement; }

    // What the window layer hands the derived frame: a command of the menu
    // bar or the tool bar (0x8000 to 0xDFFF), a popup of the menu bar that
    // opens (its position in the bar), a tool-bar button's command UI, a
    // change of the frame's size; and the picture of a menu command (none by
    // default).
    virtual void OnMenuBarCommand(UINT) {}
    virtual void OnMenuPopupOpen(CMenu*, UINT) {}
    virtual void OnCommandUI(CCmdUI*) {}
    virtual void OnFrameSize() {}
    virtual const ViewPicture* GetMenuPicture(UINT) { return nullptr; }

    // The tool bar, its band and the pane at its right end, as the derived
    // frame made them; none until then. The window layer shows them.
    CReBar* GetReBar() const { return m_rebar; }
    CToolBar* GetToolBar() const { return m_toolBar; }
    CWnd* GetToolBarPane() const { return m_toolBarPane; }

protected:
    void SetControlBars(CReBar* rebar, CToolBar* toolBar, CWnd* pane)
    {
        m_rebar = rebar;
        m_toolBar = toolBar;
        m_toolBarPane = pane;
    }

public:

    // The books (MDI children) in order and the active one.
    int GetBookCount() const { return static_cast<int>(m_books.size()); }
    CWendalBook* GetBook(int i) const { return m_books.at(static_cast<std::size_t>(i)); }
    CWendalBook* MDIGetActive() const { return m_active; }
    // Makes the book active: the one left gets NotifyChangeNonActiveBook, the
    // new one NotifyChangeActiveBook.
    void MDIActivate(CWendalBook* book);

private:
    friend class CWendalBook;
    void AttachBook(CWendalBook* book);
    void DetachBook(CWendalBook* book);

    std::map<UINT, int> m_mainMenu;
    std::map<int, CString> m_status;
    std::vector<CWendalBook*> m_books;
    CWendalBook* m_active = nullptr;
    ViewWindowPlacement m_placement;
    int m_businessRequests = 0;
    int m_businessValue = 0;
    int m_businessFlag = 0;
    CReBar* m_rebar = nullptr;
    CToolBar* m_toolBar = nullptr;
    CWnd* m_toolBarPane = nullptr;
};

// --- the book -------------------------------------------------------------------------------

class CWendalBook : public CWnd {
public:
    // The book becomes a child of the frame; the first book is the active one.
    CWendalBook(CWendalFrame* frame, UINT id, const char* title, const char* text);
    ~CWendalBook() override;

    // The library's first own virtual: whether the book keeps a tab strip of
    // its sheets; 0.
    virtual int GetBookOption() { return 0; }
    virtual int NotifyFunctionEvent(UINT key);
    virtual int NotifyMenuEvent(UINT id);
    virtual int NotifyKeyFromSheet(UINT key, int flag);
    virtual void NotifyOnCharFromSheet(UINT, int) {}
    virtual void NotifyInitBook() {}
    // The book closes only on non-zero.
    virtual int NotifyTerminateBook() { return 1; }
    virtual void NotifyChangeActiveBook() {}
    virtual void NotifyChangeNonActiveBook() {}

    // WM_CLOSE: NotifyTerminateBook, and the window goes when it answers
    // non-zero.
    void OnClose() override;

    CWendalFrame* GetFrame() const { return m_frame; }
    // The shown sheet, or none.
    CWendalSheet* GetCurrentSheet() const { return m_current; }
    // Shows the sheet of that ID; 1 when the book has it, else 0. A shown
    // WYSIWYG sheet puts the focus on its board's first focusable control
    // when the board has a window and no control has the focus yet.
    int SelectSheet(UINT id);
    int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
    CWendalSheet* GetSheet(int i) const { return m_sheets.at(static_cast<std::size_t>(i)); }
    const CString& GetTitle() const { return m_title; }

protected:
    void PostNcDestroy() override;

private:
    friend class CWendalSheet;
    friend class CWendalFrame;
    void AttachSheet(CWendalSheet* sheet);
    void DetachSheet(CWendalSheet* sheet);

    CWendalFrame* m_frame;
    CString m_title;
    CString m_text;
    std::vector<CWendalSheet*> m_sheets;
    CWendalSheet* m_current = nullptr;
};

// --- the sheets -----------------------------------------------------------------------------

class CWendalSheet : public CWnd {
public:
    // The sheet becomes a child of the book; the first sheet is the shown one.
    CWendalSheet(CWendalBook* book, UINT id);
    ~CWendalSheet() override;

    virtual int NotifyFunctionEvent(UINT key);
    virtual int NotifyMenuEvent(UINT id);
    virtual int NotifyKeyFromBoard(UINT key, int flag);
    virtual void NotifyInitSheet() {}
    virtual int NotifyTerminateSheet() { return 1; }
    virtual void NotifyOnCharFromBoard(UINT, int) {}
    virtual void NotifyChangeActiveSheet() {}
    virtual void NotifyChangeNonActiveSheet() {}
    virtual void NotifyIconBtnClicked(UINT) {}

    // The state of a function-menu entry.
    void SetFuncAttribute(int entry, int state);
    // The state last set; -1 when none was set.
    int GetFuncAttribute(int entry) const;
    // The text of a function-menu entry (0 to 99); the sheet's function menu
    // lists the entries that have one, in entry order, greyed while their
    // state is 0. An empty text takes the entry off the menu; entries out of
    // range are ignored.
    void SetFuncMenuText(int entry, const char* text);
    CString GetFuncMenuText(int entry) const;
    // The entries with a text, in entry order.
    std::vector<int> GetFuncMenuEntries() const;
    // A function-menu entry chosen: the frame hears NotifyMenuEvent first,
    // then the book, then the sheet, for as long as each answers 1 ("not
    // handled").
    void ViewChooseMenu(UINT entry);
    // The attribute of a function key (1 to 13).
    void ChangeFuncMenu(int number, int attr);
    int GetFuncMenu(int number) const;
    // The label and second text of a function key.
    void ChangeFuncString(int number, const char* label, const char* text2);
    CString GetFuncString(int number) const;

    CWendalBook* GetBook() const { return m_book; }

private:
    friend class CWendalBook;
    CWendalBook* m_book;
    std::map<int, int> m_funcAttribute;
    std::map<int, CString> m_funcMenuText;
    std::map<int, int> m_funcMenu;
    std::map<int, std::pair<CString, CString>> m_funcString;
};

class CWysiwygSheet : public CWendalSheet {
public:
    CWysiwygSheet(CWendalBook* book, UINT id, int style);

    void AddWysiwygBoard(CWysiwygBoard* board);
    void AddTitleBoard(CTitleBoard* board);
    // The boards last added; null when none.
    CWysiwygBoard* GetViewBoard() const { return m_board; }
    CTitleBoard* GetViewTitleBoard() const { return m_title; }
    // The zoom percentage of the boards; the boards' windows lay out again.
    void ChangeBoardSize(int size);
    int GetBoardSize() const { return m_boardSize; }
    int GetSheetStyle() const { return m_style; }

private:
    int m_style;
    int m_boardSize = 100;
    CWysiwygBoard* m_board = nullptr;
    CTitleBoard* m_title = nullptr;
};

// --- the boards -----------------------------------------------------------------------------

class CWendalBoard : public CWnd {
public:
    // The board becomes a child of the sheet; its dialog control ID is its
    // resource ID.
    CWendalBoard(UINT id, CWendalSheet* sheet);

    // Makes the window exist; a board without controls first loads its layout
    // from the resource chain.
    BOOL Create() override;

    // --- the control list ---------------------------------------------------
    // Adds a control at the end of the list (a layout built in code).
    void AddControl(UINT id, int kind, int x = 0, int y = 0, int width = 0, int height = 0, const char* caption = "");
    // A control's rectangle in form pixels at zoom 100 and its caption; 0
    // when the board has no control of that ID.
    int GetControlRect(UINT id, int* x, int* y, int* width, int* height) const;
    CString GetControlCaption(UINT id) const;
    // Reads a layout file; 1 when read. A malformed line keeps nothing of the
    // file and gives 0.
    int LoadLayout(const char* path);
    // The controls in list order; their number.
    int GetItemResIDList(CArray<ItemResIDKind>& list) const;
    int HasControl(UINT id) const;
    // The kind of a control; -1 when the board has none of that ID.
    int GetControlKind(UINT id) const;

    // --- control state ------------------------------------------------------
    CString GetItemString(UINT id) const;
    void SetItemString(UINT id, const char* text, int redraw = 1);
    void SetEnableControl(UINT id, BOOL enable);
    BOOL IsEnableControl(UINT id) const;
    void SetReadOnlyMode(UINT id, BOOL readOnly);
    BOOL GetReadOnlyMode(UINT id) const;
    void ChangeItemColor(UINT id, int part, int code);
    // The colour code of a part; -1 when it has none.
    int GetItemColor(UINT id, int part) const;
    // The control's layout default colours back.
    void ResetItemColor(UINT id);
    // A control the layout makes read-only whatever the screen asks.
    void SetForceReadOnlyMode(UINT id, BOOL on);
    BOOL IsForceReadOnlyMode(UINT id) const;
    // Flag and selection texts.
    void JudgeItemFlag(UINT id, const char* text);
    void SelectItemString(UINT id, const char* text);
    // The enabled state of an icon button; -1 when none was set.
    virtual void SetEnableIconBtn(UINT id, int enable);
    int GetIconBtnState(UINT id) const;

    // --- focus --------------------------------------------------------------
    // Moves the focus: the control that loses it hears of it first
    // (NotifyFocusFromControl with gaining 0), then the one that gains it. A
    // control named by the losing notification gets the focus instead.
    void SetControlFocus(UINT id, int flag);
    // The control with the focus; 0 when none.
    UINT GetCurrentControlFocus() const { return m_focus; }
    void SetEnterTabEmulate(int on);
    int GetEnterTabEmulate() const { return m_enterTab; }
    void DisableEnterTabEmulate(UINT id, int disable);
    int GetDisableEnterTabEmulate(UINT id) const;
    void DisableFullMoveMode(int disable);
    int GetDisableFullMoveMode() const { return m_fullMoveDisabled; }
    // The initialisation-mode flag: set while the sheet initialises. While it
    // is set, focus moves send no notification; when it is cleared, the
    // focused control hears that it has gained the focus.
    void SetInitModeFlag(int on);
    int GetInitModeFlag() const { return m_initMode; }

    // --- input: what keys, clicks and selection windows do -------------------
    // The window translates the toolkit's events into these operations; the
    // keys the library acts on itself (Tab, Enter, the function keys, the
    // selection-window keys) are handled before anything is reported.
    //
    // 1 when the control can take the focus by Tab: a focusable kind,
    // enabled, and not read-only while the full-move mode is disabled.
    int IsTabStop(UINT id) const;
    // The next (or previous) tab stop after the control in list order,
    // wrapping round; 0 when there is none but the control itself.
    UINT GetNextTabStop(UINT from, int forward) const;
    // Tab and Shift+Tab; 1 when the focus moved.
    int ViewMoveFocus(int forward);
    // A key pressed on the board (a virtual-key code with the flags 1 Shift,
    // 2 Ctrl, 4 Alt). 1 when the library used the key up; 0 when the toolkit
    // may go on with it (typed characters, Backspace, and the editing keys
    // after they were reported).
    int ViewKeyDown(UINT key, int flags);
    // A typed character (a CP932 byte, or lead << 8 | trail): into the
    // focused edit's text, replacing it when the text was selected, then
    // reported to the board, the sheet and the book.
    void ViewChar(UINT ch, int flags = 0);
    // Every character of a CP932 text, as ViewChar.
    void ViewTypeText(const char* text);
    // Only the reports of a typed character (the toolkit's editor took it).
    void ViewReportChar(UINT ch, int flags = 0);
    // The text of the focused edit as the toolkit's editor holds it.
    void ViewSetEditText(UINT id, const char* text);
    // A click on a control; 1 when it did something.
    int ViewClick(UINT id);
    // The board window lost the keyboard to another window of the program (a
    // dialog) and got it back: the focused control hears of both.
    void ViewKeyboardLost();
    void ViewKeyboardBack();
    int IsKeyboardAway() const { return m_keyboardAway ? 1 : 0; }
    // Puts the focus on the first tab stop when no control has it.
    void FocusFirstControl();
    // 1 while the focused edit's text is selected (typing replaces it).
    int IsTextSelected() const { return m_textSelected ? 1 : 0; }
    // The texts a selection control offers in its selection window.
    void SetSelectionList(UINT id, const std::vector<CString>& texts);
    std::vector<CString> GetSelectionList(UINT id) const;
    // The selection window: opened for a selection control, the entry
    // marked in it, the choice of an entry, closing it.
    int ViewOpenSelection(UINT id);
    UINT GetOpenSelection() const { return m_selectionOpen; }
    int GetSelectionIndex() const { return m_selectionIndex; }
    void ViewMoveSelection(int index);
    void ViewChooseSelection(int index);
    void ViewCloseSelection();

    // --- the library's notifications ----------------------------------------
    virtual void NotifyInitBoard() {}
    virtual int NotifyTerminateBoard() { return 1; }
    // A control gains (gaining non-zero) or loses the focus; the control to
    // focus next, 0 for none.
    virtual UINT NotifyFocusFromControl(UINT, BOOL, UINT) { return 0; }
    virtual int NotifyKeyFromControl(UINT key, int flag);
    virtual int NotifyFunctionEvent(UINT key);
    // A push button was pressed (Space or a click).
    virtual int NotifyMenuEvent(UINT) { return 1; }
    virtual void NotifyOnCharFromControl(UINT, int) {}
    virtual void NotifyChangeActiveBoard() {}
    virtual void NotifyChangeNonActiveBoard() {}
    virtual void NotifyDblClickfromSelWin(UINT) {}

private:
    struct Control {
        UINT id = 0;
        int kind = 0;
        int x = 0, y = 0, width = 0, height = 0;
        CString caption;
        CString text;
        BOOL enabled = TRUE;
        BOOL readOnly = FALSE;
        BOOL forceReadOnly = FALSE;
        int enterTabDisabled = 0;
        std::map<int, int> colors;
        std::map<int, int> defaults;
        std::vector<CString> choices;
    };
    Control* Find(UINT id);
    const Control* Find(UINT id) const;
    // The focus move with its notifications; recorded as SetControlFocus
    // when the screen classes asked for it.
    void MoveFocus(UINT id, bool record);
    void FunctionKey(UINT key);
    void ReportKey(UINT key, int flags);
    void Toggle(UINT id);
    bool IsEditable(const Control& c) const;

    std::vector<Control> m_controls;
    std::map<UINT, int> m_iconStates;
    UINT m_focus = 0;
    int m_enterTab = 0;
    int m_fullMoveDisabled = 1;
    int m_initMode = 0;
    int m_focusDepth = 0;
    bool m_textSelected = false;
    bool m_keyboardAway = false;
    UINT m_selectionOpen = 0;
    int m_selectionIndex = -1;
};

class CWysiwygBoard : public CWendalBoard {
public:
    CWysiwygBoard(UINT id, CWysiwygSheet* sheet);
    // The library's own key handling (focus movement); recorded.
    int NotifyKeyFromControl(UINT key, int flag) override;
};

class CTitleBoard : public CWendalBoard {
public:
    CTitleBoard(UINT id, CWendalSheet* sheet);
};

// --- the business menu ----------------------------------------------------------------------

class CBusinessMenuList {
public:
    CBusinessMenuList();
    virtual ~CBusinessMenuList();

    struct Entry {
        CString text;
        UINT id;
        int kind;
        CString text2;
        CString text3;
    };
    void AddMenuData(const char* text, UINT id, int kind, const char* text2);
    void AddMenuDataEx(const char* text, UINT id, int kind, const char* text2, const char* text3);
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // The lists that live, in the order they were made: the business menu
    // shows their entries in that order.
    static const std::vector<CBusinessMenuList*>& GetLists();
    // The kinds 2, 4 and 8 can be chosen; the others are headings.
    static int IsChoosableKind(int kind);

private:
    std::vector<Entry> m_entries;
};
