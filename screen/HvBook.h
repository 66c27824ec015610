#pragma once
// The book: the MDI child that holds the sheets, the second level of the
// event dispatch. Closing asks the book's leave unless the book quits.

#include "platform/view/ViewBases.h"
#include "screen/HvEvent.h"

class CHvWysiwygSheet;

class CHvBook : public CWendalBook, public CHvEventFamily {
public:
    CHvBook(CWendalFrame* frame, UINT id, const char* title, const char* text);
    ~CHvBook() override;

    UINT GetBookID() const { return m_nBookID; }
    int IsQuit() const { return m_bQuit; }
    // Sets the quit flag and closes the book at once, without leave checks.
    void Quit();
    // The book's leave: 1 while quitting, else the leave event.
    int OutExecBook();
    int ExecDialog(CDialog* dialog);
    void UpdateFocus();
    void UpdateSheet(int id, int row, int redraw);

    // The book level of the dispatch.
    virtual int OnMainMenuEvent(UINT id);
    virtual void OnMenuBarEvent(UINT id);
    virtual int OnIconButtonEvent(UINT id);
    virtual int OnShortCutEvent(UINT key);
    virtual void OnMainMenuUIEvent(UINT id);
    virtual void OnMenuUIEvent(UINT id);
    virtual void OnFunctionUIEvent(UINT number);
    virtual void OnMenuBarUIEvent(CMenu* menu, UINT id);
    virtual void OnToolBarUIEvent(CCmdUI* ui);
    virtual void OnIconButtonUIEvent(UINT id);
    virtual int OnShortCutUIEvent(UINT key);
    void NotifyOnCharFromSheet(UINT ch, int flag) override;
    virtual int OnDblClickSelWinEvent(UINT id);

    // The library's notifications.
    int GetBookOption() override { return 0; }
    int NotifyFunctionEvent(UINT key) override;
    int NotifyMenuEvent(UINT id) override;
    int NotifyKeyFromSheet(UINT key, int flag) override;
    void NotifyInitBook() override;
    int NotifyTerminateBook() override;
    void NotifyChangeActiveBook() override;
    void NotifyChangeNonActiveBook() override;

protected:
    // WM_DESTROY: the frame's status-bar panes 0 to 2 are cleared.
    void OnDestroy() override;

private:
    // The shown sheet when it is a WYSIWYG sheet with a window.
    CHvWysiwygSheet* NextLevel() const;

    UINT m_nBookID;
    int m_bQuit = 0;
};
