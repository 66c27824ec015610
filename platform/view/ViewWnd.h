#pragma once
// The few MFC window classes the screen frame uses, without windows: whether
// a window exists, its parent and dialog control ID, showing and repainting;
// the one current application object; command UIs, menus and modal dialogs;
// the queue of posted messages and the resource chain. Nothing here draws:
// the windows of platform/viewwx draw the state these objects hold.
//
// Every call that would change the screen is recorded on the object, with its
// arguments (CViewCall), together with a repaint count, so that tests can see
// what reached the view library and what did not.
//
// One thread: everything runs on the user-interface thread.

#include "platform/mfc/Collections.h"
#include "platform/mfc/Object.h"
#include "platform/view/ViewFrameWnd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;

// Messages the screen frame names.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_USER = 0x0400;

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

// The virtual-key codes the view library reports.
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F2 = 0x71;
constexpr UINT VK_F3 = 0x72;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_F5 = 0x74;
constexpr UINT VK_F6 = 0x75;
constexpr UINT VK_F7 = 0x76;
constexpr UINT VK_F8 = 0x77;
constexpr UINT VK_F9 = 0x78;
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_F11 = 0x7A;
constexpr UINT VK_F12 = 0x7B;
constexpr UINT VK_F13 = 0x7C;

// One recorded call: its name, its numbers and its texts, in call order.
struct CViewCall {
    std::string name;
    std::vector<long> args;
    std::vector<CString> texts;
};

class CMenu;
class CWnd;

// What changed on a window, for the toolkit's window that shows it.
enum ViewChange {
    VIEW_CHANGE_CONTROL = 1,     // the state of one control (id)
    VIEW_CHANGE_INVALIDATE = 2,  // the whole window is to be repainted
    VIEW_CHANGE_FOCUS = 3,       // the focused control (id, 0 for none)
    VIEW_CHANGE_SIZE = 4,        // the zoom of a sheet's boards
    VIEW_CHANGE_SELECTION = 5,   // a selection window opened (id) or closed (0)
    VIEW_CHANGE_LAYOUT = 6,      // controls were added
    VIEW_CHANGE_GONE = 7,        // the object is being destroyed: its window lets go of it
};

// The toolkit's window of an object, told of every change it has to show.
// The model changes only when a value differs, so an unchanged redisplay
// tells nothing.
class CViewListener {
public:
    virtual ~CViewListener() = default;
    virtual void OnViewChange(CWnd* wnd, int change, UINT id) = 0;
};

class CWnd : public CObject {
public:
    CWnd() = default;
    // The object leaves its parent and the post queue.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Makes the window exist. The parent and the dialog control ID are the
    // object's own (SetParentWnd, SetDlgCtrlID). FALSE when it already exists.
    virtual BOOL Create();
    // WM_DESTROY first (OnDestroy, while the window still exists), then the
    // same for each child window, then the window is gone (PostNcDestroy).
    // FALSE when there is no window.
    BOOL DestroyWindow();
    BOOL HasWindow() const { return m_exists ? TRUE : FALSE; }

    CWnd* GetParent() const { return m_parent; }
    void SetParentWnd(CWnd* parent);
    int GetDlgCtrlID() const { return static_cast<int>(m_ctrlId); }
    void SetDlgCtrlID(UINT id) { m_ctrlId = id; }

    void Invalidate(BOOL erase = TRUE);
    // Repaints at once: counted.
    void UpdateWindow();
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const { return m_exists && m_visible ? TRUE : FALSE; }
    // The window's rectangle in its parent; the window layer keeps it up to
    // date for the windows it shows.
    void MoveWindow(const ViewRect& rect) { m_rect = rect; }
    const ViewRect& GetWindowRect() const { return m_rect; }
    // Whether the window takes input.
    void EnableWindow(BOOL enable) { m_enabled = enable ? true : false; }
    BOOL IsWindowEnabled() const { return m_enabled ? TRUE : FALSE; }
    // The window's menu (not owned); none by default.
    CMenu* GetMenu() const { return m_menu; }
    void SetMenu(CMenu* menu) { m_menu = menu; }
    // The child windows in the order they got their parent.
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    CWnd* GetChild(int i) const { return m_children.at(static_cast<std::size_t>(i)); }

    // A tick of the window's timer (the window layer runs it).
    virtual void OnTimer(UINT) {}
    // A sent WM_CLOSE: by default the window is destroyed.
    virtual void OnClose();
    // A posted message when the queue is drained; 0 by default.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    const std::vector<CViewCall>& GetViewCalls() const { return m_calls; }
    void ClearViewCalls() { m_calls.clear(); }
    int GetRepaintCount() const { return m_repaints; }
    // The toolkit's window that shows this object (not owned); null for none.
    void SetViewListener(CViewListener* listener) { m_listener = listener; }
    CViewListener* GetViewListener() const { return m_listener; }
    // Tells the toolkit's window of a change (nothing without one).
    void NotifyView(int change, UINT id = 0)
    {
        if (m_listener)
            m_listener->OnViewChange(this, change, id);
    }
    // The calls of that name, in order.
    std::vector<CViewCall> GetViewCalls(const char* name) const;

protected:
    // WM_DESTROY, before the window goes.
    virtual void OnDestroy() {}
    // After the window has gone.
    virtual void PostNcDestroy() {}
    void RecordCall(const char* name, std::vector<long> args, std::vector<CString> texts = {});

private:
    bool m_exists = false;
    bool m_visible = true;
    CWnd* m_parent = nullptr;
    UINT m_ctrlId = 0;
    CMenu* m_menu = nullptr;
    ViewRect m_rect;
    bool m_enabled = true;
    std::vector<CWnd*> m_children;
    std::vector<CViewCall> m_calls;
    int m_repaints = 0;
    CViewListener* m_listener = nullptr;
};

// The one current application object: the last constructed that still lives.
class CWinApp : public CObject {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // Idle processing with the idle count: more wanted (TRUE) for count 0
    // only.
    virtual BOOL OnIdle(LONG count) { return count < 1 ? TRUE : FALSE; }

    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
};

CWinApp* AfxGetApp();

// Where a command UI comes from.
enum CmdUISource { CMDUI_FROM_MENU = 0, CMDUI_FROM_TOOLBAR = 1 };

class CCmdUI {
public:
    CCmdUI(UINT id, CmdUISource source) : m_nID(id), m_nSource(source) {}
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE)
    {
        m_bEnabled = on ? TRUE : FALSE;
        ++m_nEnableCalls;
    }

    UINT m_nID;
    CmdUISource m_nSource;
    BOOL m_bEnabled = TRUE;
    int m_nEnableCalls = 0;
};

// Menu flags.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu : public CObject {
public:
    // Appends an item: a command with its ID and text, or a separator.
    BOOL AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);
    // Appends a popup (not owned).
    BOOL AppendPopup(CMenu* popup, const char* text);
    UINT GetMenuItemCount() const { return static_cast<UINT>(m_items.size()); }
    // The command ID at a position: 0 for a separator, -1 for a popup or a
    // position past the end.
    UINT GetMenuItemID(int position) const;
    CMenu* GetSubMenu(int position) const;
    // MF_GRAYED (and MF_POPUP, MF_SEPARATOR) of an item; -1 when none.
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // Enables or grays an item; the previous state, or -1 when none. Recorded.
    UINT EnableMenuItem(UINT item, UINT flags);

    // Marks an item owner-drawn and sets its item data; FALSE when there is
    // no such item. By command, ID 0 names the first separator.
    BOOL SetOwnerDraw(UINT item, UINT flags, std::uintptr_t data);
    // 1 when the item is marked owner-drawn.
    int IsOwnerDraw(UINT item, UINT flags) const;
    std::uintptr_t GetItemData(UINT item, UINT flags) const;
    // Removes every item (the popups are not owned).
    void RemoveAllItems() { m_items.clear(); }

    const std::vector<CViewCall>& GetViewCalls() const { return m_calls; }
    void ClearViewCalls() { m_calls.clear(); }

private:
    struct Item {
        UINT id = 0;
        CString text;
        bool grayed = false;
        bool separator = false;
        bool ownerDraw = false;
        std::uintptr_t data = 0;
        CMenu* popup = nullptr;
    };
    const Item* Find(UINT item, UINT flags) const;
    std::vector<Item> m_items;
    std::vector<CViewCall> m_calls;
};

class CDialog : public CObject {
public:
    ~CDialog() override = default;
    // Runs the dialog; IDCANCEL (2) unless a derived dialog says otherwise.
    virtual INT_PTR DoModal() { return 2; }
};

// Posted messages: kept in order and run by draining the queue (a headless
// test drains it with one call; the toolkit drains it after each event).
void ViewPostMessage(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam);
// Called after each message is posted: the window layer arranges for the
// queue to be drained after the current event.
void ViewSetPostHook(std::function<void()> hook);
// Runs every queued message, also those posted meanwhile; the number run.
int ViewDrainPostQueue();
int ViewGetPostQueueSize();

// The resource chain: the program's resource folders, searched in order.
void ViewSetResourceFolders(const std::vector<std::string>& folders);
const std::vector<std::string>& ViewGetResourceFolders();
// The file "<kind>-<ID>.<extension>" of the first folder that has it; empty
// when none has.
std::string ViewFindResource(const char* kind, UINT id, const char* extension);
