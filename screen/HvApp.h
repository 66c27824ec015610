#pragma once
// The application classes of the screen frame: the suite's common start-up
// and shut-down (CBrelApp), the item-ID converter and the idle refreshes of
// the enable states (CHvApp), the business-menu list whose entries the frame
// refreshes, and the lookups of the current objects through which every
// other class finds the main frame, the active book, its shown sheet, that
// sheet's boards and the converter.

#include "platform/idconv/CmxGidConv.h"
#include "platform/mfc/Collections.h"
#include "platform/ui/UiHost.h"
#include "platform/view/ViewBases.h"

class CHvFrame;

class CHvBusinessMenuList : public CBusinessMenuList {
public:
    CHvBusinessMenuList();
    ~CHvBusinessMenuList() override;

    // Pass everything on; an entry of kind 2, 4 or 8 also appends its ID.
    void AddMenuData(const char* text, UINT id, int kind, const char* text2);
    void AddMenuDataEx(const char* text, UINT id, int kind, const char* text2, const char* text3);

    // The IDs of the entries of kind 2, 4 or 8 of every list of the process,
    // in the order added; never cleared.
    static CWordArray m_MenuList;
};

class CBrelApp : public CWinApp {
public:
    CBrelApp();
    ~CBrelApp() override;

    // Start-up; 1.
    BOOL InitInstance() override;
    // Shut-down; the result of CWinApp::ExitInstance.
    int ExitInstance() override;

    int IsTarnInstallState() const { return m_nTarnInstallState; }

protected:
    // Sets the settings store's two roots, the machine root first.
    virtual void RegisterKeyRedirection();
    void InitTarnInstallState() { m_nTarnInstallState = 0; }
    void SetTarnInstallState(int state) { m_nTarnInstallState = state; }

    // Steps of start-up and shut-down that have nothing to do on this
    // platform, kept in their order so that a derived application can hook
    // in: the control container, OLE, the database manager and the ghosting
    // switch.
    virtual void EnableControlContainer() {}
    virtual void InitializeOle() {}
    virtual void InitializeDatabaseManager() {}
    virtual void DisableWindowsGhosting() {}
    virtual void UninitializeDatabaseManager() {}
    virtual void UninitializeOle() {}

private:
    int m_nTarnInstallState = 0;
};

// The Tarn install state of the current application object when that is a
// CBrelApp, else 0.
int GetTarnInstallState();

class CHvApp : public CBrelApp {
public:
    CHvApp();
    ~CHvApp() override;

    CmxGidConv* GetIDConv() { return &m_IDConv; }
    BOOL OnIdle(LONG count) override;

    // The four refreshes; each needs a main window of class CHvFrame and does
    // nothing without one.
    void UpdateFunctionUI();
    void UpdateToolButtonUI();
    void UpdateMainMenuUI();
    void UpdateMenuUI();

private:
    CmxGidConv m_IDConv;
    CHvBusinessMenuList m_BusinessMenuList;
    CHvBusinessMenuList m_BusinessMenuListEx;
};

// The current objects; null (0 for the sheet ID) when a link is missing.
CWendalFrame* GetMainFrame();
CWendalBook* GetActiveBook();
CWendalSheet* GetActiveSheet();
CWendalBoard* GetActiveWysiwygBoard();
UINT GetActiveSheetID();
CTitleBoard* GetActiveTitleBoard();
CmxGidConv* GetCurrentIDConv();

// The window host of the screen frame: its main frame is the current
// application's main window when that is a CWendalFrame, so that the common
// library's status-bar texts (CmxSetStatusBar) reach it. A program installs it
// at start (UiSetHost); the rest is the host without windows.
class CHvUiHost : public CUiHost {
public:
    CUiMainFrame* GetMainFrame() override;
};
