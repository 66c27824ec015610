#pragma once
// The main frame of a form-sheet program, at the top of the event dispatch:
// it runs its own event map first and hands the events down to the active
// book. The tool bar, the menus, the login pane and the window placement
// come with the frame's windows.

#include "platform/view/ViewBases.h"
#include "screen/HvEvent.h"
#include "screen/HvLoginInfo.h"
#include "screen/HvMenuEx.h"

#include <cstdint>
#include <memory>

class CHvFrame : public CWendalFrame, public CHvEventFamily {
public:
    // The first of the messages the frame accepts: a book has closed.
    static constexpr UINT WM_HV_BOOKCLOSE = WM_USER + 10;
    // Open the business menu.
    static constexpr UINT WM_HV_OPENBUSINESSMENU = WM_USER + 11;

    // An entry of a tool-bar description: a command ID; -1 stands for a
    // separator and -2 ends the array.
    struct HvToolBarInfo {
        std::int32_t nID;
    };

    CHvFrame(const char* groupCode, const char* programCode);
    ~CHvFrame() override;

    // The library's notifications: main menu (descends), menu, function key
    // (local), short-cut key (descends when its state allows it).
    int NotifyMainMenuEvent(UINT id) override;
    int NotifyFunctionEvent(UINT key) override;
    int NotifyMenuEvent(UINT id) override;
    int NotifyShortCutKeyEvent(UINT key) override;

    // A menu-bar command 0x8000 to 0xDFFF; descends, no result.
    virtual void OnMenuBarEvent(UINT id);
    virtual int OnIconButtonEvent(UINT id);
    virtual void OnMainMenuUIEvent(UINT id);
    virtual void OnMenuUIEvent(UINT id);
    virtual void OnFunctionUIEvent(UINT number);
    virtual void OnMenuBarUIEvent(CMenu* menu, UINT id);
    virtual void OnToolBarUIEvent(CCmdUI* ui);
    virtual void OnIconButtonUIEvent(UINT id);
    virtual int OnShortCutUIEvent(UINT key);
    // A book has closed; nothing here, an application overrides it.
    virtual void NotifyBookClose(UINT bookId);

    // A command UI of a tool-bar button; other sources are left alone.
    void OnToolBarUI(CCmdUI* ui);
    // The posted message WM_USER + 10: NotifyBookClose (book ID in wParam); 0.
    LRESULT OnBookClose(WPARAM wParam, LPARAM lParam);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The business menu. The requests are posted and run after the current
    // event: OpenBusinessMenu (value, flag) always opens it; the two
    // leaving-mode forms only while the business-menu mode is not 0.
    void OpenBusinessMenu(int value, int flag);
    void OpenBusinessMenuNoActiveWhenLeavingMode(int value);
    void OpenBusinessMenuWhenLeavingMode(int value);
    // The business-menu mode, passed on to the view library.
    void SetMenuMode(int mode, int second);
    int GetMenuMode() const { return m_nBusinessMenuMode; }
    // The posted request: the entries' states first, then the view library's
    // business menu; 0.
    LRESULT OnOpenBusinessMenu(WPARAM wParam, LPARAM lParam);

    // Makes the tool bar afresh (what there was goes first): its buttons cut
    // from the picture strip, its band with a gripper, and the login pane
    // when the cloud client is installed. 0, with no tool bar, band or pane,
    // when the tool bar can not be made (the frame has no window yet).
    int CreateToolBar(UINT bitmapId, UINT animationId, const HvToolBarInfo* info, int cx, int cy,
                      std::uint32_t maskColor, DWORD ctrlStyle, DWORD style);
    // 1 when the band exists and is visible.
    int IsToolBarVisible() const;
    // Shows or hides the band at once, then lays the login pane out again.
    void ShowToolBar(int show);
    // The function bar shown or hidden, then the login pane laid out again.
    void ShowFuncBar(int show);
    // The frame's size changed: the login pane laid out again.
    void OnSize();
    // Where the login pane reads the login state; the cloud client when
    // none is set. Takes effect at the next CreateToolBar.
    void SetLoginSource(CHvLoginSource* source) { m_pLoginSource = source; }
    CHvLoginInfo* GetLoginInfo() const { return m_pLoginInfo.get(); }

    // The menu: the resource loaded into the frame's menu (made the window's
    // menu when a window is given), the check-mark bitmap and the commands'
    // pictures. 1 when every picture was added; 0 at the first that was not
    // (the ones before it stay), and for an empty array.
    int SetMenuEx(UINT menuId, CWnd* window, const CArray<TMenuData>& data, UINT checkId);
    // The pictures go (the check-mark bitmap stays); with a window, its menu
    // and the frame's menu are destroyed.
    void RemoveMenuEx(CWnd* window);
    // Marks every item of the popup owner-drawn.
    void MakeOwnerDraw(CMenu* popup);
    // A popup opens: its items owner-drawn (not for the system menu), then
    // the states of its commands 0x8000 to 0xDFFF from the event maps.
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    // Menu items go to the frame's menu; other controls are not the frame's.
    void OnMeasureItem(int ctrlId, MEASUREITEMSTRUCT* measure);
    void OnDrawItem(int ctrlId, DRAWITEMSTRUCT* draw);
    CBrelMenuEx& GetMenuEx() { return m_menu; }

    // The window layer's hooks: commands, popups, tool-bar states, size and
    // menu pictures reach the frame's handlers.
    void OnMenuBarCommand(UINT id) override { OnMenuBarEvent(id); }
    void OnMenuPopupOpen(CMenu* popup, UINT index) override { OnInitMenuPopup(popup, index, FALSE); }
    void OnCommandUI(CCmdUI* ui) override { OnToolBarUI(ui); }
    void OnFrameSize() override { OnSize(); }
    void MeasureMenuItem(MEASUREITEMSTRUCT* measure) override { OnMeasureItem(0, measure); }
    void DrawMenuItem(DRAWITEMSTRUCT* draw) override { OnDrawItem(0, draw); }
    const ViewPicture* GetMenuPicture(UINT id) override { return CBrelMenuBitmap::Get().FindBitmap(id); }

    // Every book gets Quit, then the frame closes.
    void Quit();
    // Stores the redraw flag and gives the previous one; from 0 to non-zero
    // every book's sheet is redisplayed.
    int SetRedraw(int redraw);
    void UpdateAllBooks(int id, int row, int redraw);
    void UpdateFocus();
    int ExecDialog(CDialog* dialog);
    // The icon buttons of the active sheet when it is a WYSIWYG sheet, else
    // -1.
    int GetIconButtons();
    int GetIconButtonID(int index);

    // WM_CLOSE: the window's place and size are stored, then the terminate
    // event runs, then the base closes the frame.
    void OnClose() override;

    // Before the window is made: the stored place when it lies on a monitor,
    // else the application's show command becomes maximised.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The five window values of the product's key ("WinInf\WindowSize");
    // the defaults 1, 0, 0, 0, 0 for what can not be read. Nothing is read or
    // written when the key does not open.
    void LoadWindowSizeFromRegistry(int& nDefault, int& x, int& y, int& cx, int& cy);
    void SaveWindowSizeToRegistry(int nDefault, int x, int y, int cx, int cy);

    // State handlers of the database-management and wizard commands: the
    // state is IsSQLServerLocalConnectEnable; 0.
    int OnDBManageUI(int* state);
    int OnWizardUI(int* state);

    const CString& GetGroupCode() const { return m_strGroupCode; }
    const CString& GetProgramCode() const { return m_strProgramCode; }

protected:
    // The string "ProgramTitle" of the product's key; empty when the key does
    // not open or the value is missing.
    CString GetProgramTitle();
    // 1: there is no local database server to guard on this platform, so the
    // database-management and wizard commands are always enabled.
    virtual int IsSQLServerLocalConnectEnable();

private:
    int m_bRedraw = 1;
    std::unique_ptr<CReBar> m_pReBar;
    std::unique_ptr<CToolBar> m_pToolBar;
    std::unique_ptr<CHvLoginInfo> m_pLoginInfo;
    CHvLoginSource* m_pLoginSource = nullptr;
    CBrelMenuEx m_menu;
    CString m_strGroupCode;
    CString m_strProgramCode;
    int m_nBusinessMenuMode = 1;
};
