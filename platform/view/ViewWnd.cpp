#include "platform/view/ViewWnd.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <sys/stat.h>

namespace {

struct CPosted {
    CWnd* target;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Never destroyed: a window of an object destroyed at exit (an application
// held in a static) takes its posted messages out of the queue, and a static
// queue first made after that object would be gone before it.
std::deque<CPosted>& Queue()
{
    static auto* const queue = new std::deque<CPosted>;
    return *queue;
}

std::vector<std::string>& Folders()
{
    static std::vector<std::string> folders;
    return folders;
}

CWinApp*& CurrentApp()
{
    static CWinApp* app = nullptr;
    return app;
}

std::vector<CWinApp*>& LivingApps()
{
    static std::vector<CWinApp*> apps;
    return apps;
}

}  // namespace

// --- windows --------------------------------------------------------------------------------

CWnd::~CWnd()
{
    // A window still standing goes without its WM_DESTROY: the derived
    // object is gone already. The screen classes destroy their windows first.
    m_exists = false;
    // The toolkit's window may outlive the object (the toolkit destroys its
    // windows in its own order); it is told first, so that it never reads
    // the object again.
    if (CViewListener* listener = m_listener) {
        m_listener = nullptr;
        listener->OnViewChange(this, VIEW_CHANGE_GONE, 0);
    }
    for (CWnd* child : m_children)
        child->m_parent = nullptr;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    auto& queue = Queue();
    queue.erase(std::remove_if(queue.begin(), queue.end(), [this](const CPosted& p) { return p.target == this; }),
                queue.end());
}

BOOL CWnd::Create()
{
    if (m_exists)
        return FALSE;
    m_exists = true;
    m_visible = true;
    RecordCall("Create", {static_cast<long>(m_ctrlId)});
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_exists)
        return FALSE;
    OnDestroy();
    const std::vector<CWnd*> children = m_children;
    for (CWnd* child : children)
        child->DestroyWindow();
    m_exists = false;
    RecordCall("DestroyWindow", {static_cast<long>(m_ctrlId)});
    PostNcDestroy();
    return TRUE;
}

void CWnd::SetParentWnd(CWnd* parent)
{
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
}

void CWnd::Invalidate(BOOL erase)
{
    RecordCall("Invalidate", {erase ? 1L : 0L});
    NotifyView(VIEW_CHANGE_INVALIDATE);
}

void CWnd::UpdateWindow()
{
    ++m_repaints;
    RecordCall("UpdateWindow", {});
    NotifyView(VIEW_CHANGE_INVALIDATE);
}

BOOL CWnd::ShowWindow(int command)
{
    const BOOL was = IsWindowVisible();
    m_visible = command != SW_HIDE;
    RecordCall("ShowWindow", {command});
    return was;
}

void CWnd::OnClose() { DestroyWindow(); }

LRESULT CWnd::WindowProc(UINT, WPARAM, LPARAM) { return 0; }

std::vector<CViewCall> CWnd::GetViewCalls(const char* name) const
{
    std::vector<CViewCall> out;
    for (const CViewCall& call : m_calls)
        if (call.name == name)
            out.push_back(call);
    return out;
}

void CWnd::RecordCall(const char* name, std::vector<long> args, std::vector<CString> texts)
{
    m_calls.push_back(CViewCall{name, std::move(args), std::move(texts)});
}

// --- the application ------------------------------------------------------------------------

CWinApp::CWinApp()
{
    LivingApps().push_back(this);
    CurrentApp() = this;
}

CWinApp::~CWinApp()
{
    auto& apps = LivingApps();
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
    CurrentApp() = apps.empty() ? nullptr : apps.back();
}

CWinApp* AfxGetApp() { return CurrentApp(); }

// --- menus ----------------------------------------------------------------------------------

BOOL CMenu::AppendMenu(UINT flags, UINT id, const char* text)
{
    Item item;
    item.separator = (flags & MF_SEPARATOR) != 0;
    item.id = item.separator ? 0 : id;
    item.text = text ? text : "";
    item.grayed = (flags & MF_GRAYED) != 0;
    m_items.push_back(item);
    return TRUE;
}

BOOL CMenu::AppendPopup(CMenu* popup, const char* text)
{
    Item item;
    item.id = static_cast<UINT>(-1);
    item.popup = popup;
    item.text = text ? text : "";
    m_items.push_back(item);
    return TRUE;
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_items.size()))
        return static_cast<UINT>(-1);
    const Item& item = m_items[static_cast<std::size_t>(position)];
    return item.popup ? static_cast<UINT>(-1) : item.id;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_items.size()))
        return nullptr;
    return m_items[static_cast<std::size_t>(position)].popup;
}

const CMenu::Item* CMenu::Find(UINT item, UINT flags) const
{
    if (flags & MF_BYPOSITION)
        return item < m_items.size() ? &m_items[item] : nullptr;
    for (const Item& i : m_items)
        if (!i.popup && i.id == item)
            return &i;
    return nullptr;
}

BOOL CMenu::SetOwnerDraw(UINT item, UINT flags, std::uintptr_t data)
{
    Item* found = const_cast<Item*>(Find(item, flags));
    if (!found)
        return FALSE;
    found->ownerDraw = true;
    found->data = data;
    return TRUE;
}

int CMenu::IsOwnerDraw(UINT item, UINT flags) const
{
    const Item* found = Find(item, flags);
    return found && found->ownerDraw ? 1 : 0;
}

std::uintptr_t CMenu::GetItemData(UINT item, UINT flags) const
{
    const Item* found = Find(item, flags);
    return found ? found->data : 0;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const Item* found = Find(item, flags);
    if (!found)
        return static_cast<UINT>(-1);
    return (found->grayed ? MF_GRAYED : 0) | (found->popup ? MF_POPUP : 0) | (found->separator ? MF_SEPARATOR : 0) |
           (found->ownerDraw ? MF_OWNERDRAW : 0);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const Item* found = Find(item, flags);
    text = found ? found->text : CString();
    return text.GetLength();
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags)
{
    m_calls.push_back(CViewCall{"EnableMenuItem", {static_cast<long>(item), static_cast<long>(flags)}, {}});
    Item* found = const_cast<Item*>(Find(item, flags));
    if (!found)
        return static_cast<UINT>(-1);
    const UINT before = found->grayed ? MF_GRAYED : MF_ENABLED;
    found->grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    return before;
}

// --- posted messages ------------------------------------------------------------------------

namespace {

std::function<void()>& PostHook()
{
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void ViewSetPostHook(std::function<void()> hook) { PostHook() = std::move(hook); }

void ViewPostMessage(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!target)
        return;
    Queue().push_back(CPosted{target, message, wParam, lParam});
    if (PostHook())
        PostHook()();
}

int ViewDrainPostQueue()
{
    int run = 0;
    auto& queue = Queue();
    while (!queue.empty()) {
        const CPosted posted = queue.front();
        queue.pop_front();
        posted.target->WindowProc(posted.message, posted.wParam, posted.lParam);
        ++run;
    }
    return run;
}

int ViewGetPostQueueSize() { return static_cast<int>(Queue().size()); }

// --- resources ------------------------------------------------------------------------------

void ViewSetResourceFolders(const std::vector<std::string>& folders) { Folders() = folders; }

const std::vector<std::string>& ViewGetResourceFolders() { return Folders(); }

std::string ViewFindResource(const char* kind, UINT id, const char* extension)
{
    const std::string name = std::string(kind) + "-" + std::to_string(id) + "." + extension;
    for (const std::string& folder : Folders()) {
        const std::string path = folder + "/" + name;
        struct stat st;
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            return path;
    }
    return {};
}
