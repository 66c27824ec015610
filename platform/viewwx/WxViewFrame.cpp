#include "platform/viewwx/WxViewFrame.h"

#include "platform/uiwx/WxApp.h"
#include "platform/uiwx/WxIcon.h"
#include "platform/uiwx/WxText.h"
#include "platform/uiwx/WxUiHost.h"
#include "platform/view/ViewBars.h"
#include "platform/viewwx/WxBoardWindow.h"
#include "platform/viewwx/WxSheetWindow.h"
#include "platform/viewwx/WxViewKeys.h"
#include "platform/viewwx/WxViewMenus.h"

#include <wx/accel.h>
#include <wx/animate.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include <cstdio>
#include <dlfcn.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

wxBitmap PictureBitmap(const ViewPicture& picture, int x, int width, int height, std::uint32_t mask)
{
    wxImage image(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            std::uint32_t p = mask;
            if (x + px < picture.width && py < picture.height)
                p = picture.At(x + px, py);
            image.SetRGB(px, py, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    image.SetMaskColour((mask >> 16) & 0xFF, (mask >> 8) & 0xFF, mask & 0xFF);
    return wxBitmap(image);
}

// The login pane: a sunken text and an animation, polled once a second.
class CLoginPaneWindow : public wxPanel {
public:
    CLoginPaneWindow(wxWindow* parent, CWnd* pane)
        : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "hvLoginPane"),
          m_pane(pane), m_timer(this)
    {
        for (int i = 0; i < pane->GetChildCount(); ++i) {
            if (auto* text = dynamic_cast<CStatic*>(pane->GetChild(i)))
                m_textModel = text;
            if (auto* anim = dynamic_cast<CAnimateCtrl*>(pane->GetChild(i)))
                m_animModel = anim;
        }
        m_text = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                  wxBORDER_SUNKEN | wxST_NO_AUTORESIZE | wxALIGN_CENTRE_VERTICAL);
        wxFont font(wxFontInfo(wxSize(0, 12)).FaceName("Noto Sans CJK JP"));
        m_text->SetFont(font);
        m_anim = new wxAnimationCtrl(this, wxID_ANY, wxNullAnimation);
        if (m_animModel && !m_animModel->GetPath().empty()) {
            wxAnimation animation;
            if (animation.LoadFile(m_animModel->GetPath(), wxANIMATION_TYPE_GIF)) {
                m_anim->SetAnimation(animation);
                // The GTK animation gives no frames back; the first frame
                // is then read from the file itself.
                wxImage first = animation.GetFrame(0);
                if (!first.IsOk())
                    first.LoadFile(m_animModel->GetPath(), wxBITMAP_TYPE_GIF, 0);
                if (first.IsOk())
                    m_anim->SetInactiveBitmap(wxBitmap(first));
            }
        }
        // No focus and no mouse: the pane only shows.
        m_text->Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});
        Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            m_pane->OnTimer(1);
            Sync();
        });
        m_timer.Start(1000);
        Sync();
    }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

    // Text, animation and places as the pane's model has them.
    void Sync()
    {
        if (m_textModel) {
            const wxString text = UiWxText(m_textModel->GetWindowText());
            if (m_text->GetLabel() != text)
                m_text->SetLabel(text);
            Place(m_text, m_textModel->GetWindowRect());
        }
        if (m_animModel) {
            if (m_animModel->IsPlaying() && !m_anim->IsPlaying())
                m_anim->Play();
            else if (!m_animModel->IsPlaying() && m_anim->IsPlaying())
                m_anim->Stop();
            Place(m_anim, m_animModel->GetWindowRect());
        }
        Place(this, m_pane->GetWindowRect());
    }

private:
    static void Place(wxWindow* w, const ViewRect& r)
    {
        const wxRect rect(r.left, r.top, r.width, r.height);
        if (w->GetRect() != rect)
            w->SetSize(rect);
    }
    CWnd* m_pane;
    CStatic* m_textModel = nullptr;
    CAnimateCtrl* m_animModel = nullptr;
    wxStaticText* m_text;
    wxAnimationCtrl* m_anim;
    wxTimer m_timer;
};

class CFrameWindow;
std::map<CWendalFrame*, CFrameWindow*>& Windows()
{
    static std::map<CWendalFrame*, CFrameWindow*> windows;
    return windows;
}

// The toolkit takes item IDs below 0x7FFF only, so the frame's commands
// 0x8000 to 0xDFFF are shifted down (ViewWxCommandId).
constexpr int kFirstCommand = 0x1800;
constexpr int kLastCommand = 0x1800 + (0xDFFF - 0x8000);
UINT FrameCommand(int wxId) { return static_cast<UINT>(wxId - kFirstCommand + 0x8000); }

class CFrameWindow : public wxFrame {
public:
    CFrameWindow(CWendalFrame* model, const wxString& title, const wxPoint& pos, const wxSize& size)
        : wxFrame(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, "hvFrame"), m_model(model)
    {
        Windows()[model] = this;
        m_businessRequests = model->GetBusinessMenuRequests();
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_band = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "hvToolBand");
        m_band->SetSizer(new wxBoxSizer(wxHORIZONTAL));
        sizer->Add(m_band, 0, wxEXPAND);
        m_books = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "hvBooks");
        sizer->Add(m_books, 1, wxEXPAND);
        m_funcBar = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "hvFunctionBar");
        auto* funcSizer = new wxBoxSizer(wxHORIZONTAL);
        for (int n = 1; n <= 13; ++n) {
            const wxString name = n == 13 ? wxString("funcEnter") : wxString::Format("funcF%d", n);
            auto* b = new wxButton(m_funcBar, wxID_ANY, n == 13 ? wxString("Enter") : wxString::Format("F%d", n),
                                   wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT, wxDefaultValidator, name);
            b->Bind(wxEVT_BUTTON, [this, n](wxCommandEvent&) { FunctionKey(n == 13 ? VK_RETURN : VK_F1 + n - 1, 0); });
            funcSizer->Add(b, 1, wxEXPAND);
            m_funcButtons.push_back(b);
        }
        m_funcBar->SetSizer(funcSizer);
        sizer->Add(m_funcBar, 0, wxEXPAND);
        SetSizer(sizer);
        CreateStatusBar(3);

        Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
            Sync();
            e.Skip();
        });
        Bind(wxEVT_CLOSE_WINDOW, &CFrameWindow::OnCloseWindow, this);
        Bind(wxEVT_CHAR_HOOK, &CFrameWindow::OnCharHook, this);
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_model->OnMenuBarCommand(FrameCommand(e.GetId())); },
             kFirstCommand, kLastCommand);
        Bind(wxEVT_MENU_OPEN, &CFrameWindow::OnMenuOpen, this);
        Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CFrameWindow::OnPageChanged, this);
        Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
            Track();
            m_model->OnFrameSize();
            e.Skip();
        });
        Bind(wxEVT_MOVE, [this](wxMoveEvent& e) {
            Track();
            e.Skip();
        });
    }
    ~CFrameWindow() override
    {
        // The business menu goes while this frame is whole: its destroy
        // handler reads the frame, and the window base would destroy it
        // among the children only after this destructor.
        if (CWxBusinessMenu* menu = std::exchange(m_business, nullptr)) {
            menu->Dismiss();
            delete menu;
        }
        Windows().erase(m_model);
    }

    void Sync()
    {
        if (m_closed)
            return;
        // The frame closed from a handler (Quit): its window goes too, and
        // with it the program's loop.
        if (!m_model->HasWindow()) {
            m_closed = true;
            Destroy();
            return;
        }
        SyncToolBar();
        SyncMenuBar();
        SyncBooks();
        SyncFunctionBar();
        if (m_model->GetBusinessMenuRequests() != m_businessRequests) {
            m_businessRequests = m_model->GetBusinessMenuRequests();
            OpenBusinessMenu();
        }
        for (int pane = 0; pane < 3; ++pane) {
            const wxString text = UiWxText(m_model->GetStatusBarText(pane));
            if (GetStatusBar()->GetStatusText(pane) != text)
                SetStatusText(text, pane);
        }
    }

    // The keys the frame takes before any window: function keys and Enter
    // go to the board's input side (or the frame without a board), Ctrl+F4
    // closes the active book, Ctrl with a letter or digit is a short-cut
    // first.
    void OnCharHook(wxKeyEvent& e)
    {
        const int code = e.GetKeyCode();
        const int mods = e.GetModifiers();
        const UINT key = ViewWxVirtualKey(code);
        const bool ctrl = (mods & wxMOD_CONTROL) != 0, alt = (mods & wxMOD_ALT) != 0;
        // An open menu of ours takes its keys first.
        CWxPopupMenu* menu = GetBusinessMenu();
        if (!menu || !menu->HasKeyboard())
            menu = ViewWxFunctionMenu();
        if (menu && menu->HasKeyboard() && mods == wxMOD_NONE && menu->TakeKey(code)) {
            Sync();
            return;
        }
        if (ctrl && key == VK_F4) {
            if (CWendalBook* book = m_model->MDIGetActive())
                book->OnClose();
            Sync();
            return;
        }
        if (!ctrl && !alt && key == VK_F10 && (mods & wxMOD_SHIFT) != 0) {
            OpenFunctionMenu();
            return;
        }
        if (!ctrl && !alt && ((key >= VK_F1 && key <= VK_F12) || key == VK_RETURN)) {
            FunctionKey(key, ViewWxKeyFlags(mods));
            return;
        }
        if (ctrl && !alt && ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))) {
            if (m_model->NotifyShortCutKeyEvent(static_cast<UINT>(code)) != 1)
                return;
            // The focused board window takes every key it is given, so the
            // menu bar's accelerators are looked up here first.
            if (RunAccelerator(code, mods))
                return;
        }
        e.Skip();
    }

    // The enabled item of the menu bar whose accelerator is Ctrl (with the
    // same Shift) and the key: its command is sent as the menu would; false
    // when none has it.
    bool RunAccelerator(int code, int mods)
    {
        wxMenuBar* bar = GetMenuBar();
        if (!bar)
            return false;
        const int flags = wxACCEL_CTRL | ((mods & wxMOD_SHIFT) ? wxACCEL_SHIFT : 0);
        for (std::size_t m = 0; m < bar->GetMenuCount(); ++m)
            if (wxMenuItem* item = FindAccelerator(bar->GetMenu(m), code, flags)) {
                wxCommandEvent command(wxEVT_MENU, item->GetId());
                command.SetEventObject(this);
                GetEventHandler()->ProcessEvent(command);
                return true;
            }
        return false;
    }
    static wxMenuItem* FindAccelerator(wxMenu* menu, int code, int flags)
    {
        for (wxMenuItem* item : menu->GetMenuItems()) {
            if (item->IsSubMenu()) {
                if (wxMenuItem* found = FindAccelerator(item->GetSubMenu(), code, flags))
                    return found;
                continue;
            }
            const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            if (accel && item->IsEnabled() && accel->GetFlags() == flags && accel->GetKeyCode() == code)
                return item;
        }
        return nullptr;
    }

    // Shift+F10: the function menu of the active book's shown sheet, under
    // its board's focused control.
    void OpenFunctionMenu()
    {
        for (std::size_t i = 0; i < m_bookModels.size() && i < m_pages.size(); ++i) {
            if (m_bookModels[i] != m_model->MDIGetActive())
                continue;
            wxSimplebook* page = m_pages[i].book;
            const int shown = page->GetSelection();
            if (auto* sheet = shown < 0 ? nullptr : dynamic_cast<WxSheetWindow*>(page->GetPage(shown)))
                if (sheet->GetBoardWindow())
                    sheet->GetBoardWindow()->OpenFunctionMenu();
        }
    }

    // A function key (or Enter): the shown board's input side, else the
    // frame.
    void FunctionKey(UINT key, int flags)
    {
        CWendalBoard* board = nullptr;
        if (CWendalBook* book = m_model->MDIGetActive())
            if (auto* sheet = dynamic_cast<CWysiwygSheet*>(book->GetCurrentSheet()))
                board = sheet->GetViewBoard();
        if (board && board->HasWindow())
            board->ViewKeyDown(key, flags);
        else
            m_model->NotifyFunctionEvent(key);
        Sync();
    }

    // The business menu while it is shown.
    CWxBusinessMenu* GetBusinessMenu() const { return m_business && m_business->IsShown() ? m_business : nullptr; }

private:
    void OpenBusinessMenu()
    {
        if (m_business) {
            m_business->Dismiss();
            m_business->Destroy();
        }
        m_business = new CWxBusinessMenu(this, m_model, m_model->GetBusinessMenuValue(),
                                         m_model->GetBusinessMenuFlag());
        m_business->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
            if (e.GetEventObject() == m_business)
                m_business = nullptr;
            e.Skip();
        });
        m_business->Open(m_books->GetScreenPosition(), m_model->GetBusinessMenuFlag() != 0);
    }

    void Track()
    {
        ViewWindowPlacement p = m_model->GetPlacement();
        p.maximised = IsMaximized() ? 1 : 0;
        p.minimised = IsIconized() ? 1 : 0;
        if (!p.maximised && !p.minimised) {
            const wxRect r = GetRect();
            p.normal = ViewRect{r.x, r.y, r.width, r.height};
        }
        m_model->SetPlacement(p);
    }

    void OnCloseWindow(wxCloseEvent& e)
    {
        Track();
        m_model->OnClose();
        if (m_model->HasWindow() && e.CanVeto()) {
            e.Veto();
            Sync();
            return;
        }
        m_closed = true;
        Destroy();
    }

    void SyncToolBar()
    {
        CToolBar* bar = m_model->GetToolBar();
        if (bar != m_barModel) {
            m_barModel = bar;
            m_band->DestroyChildren();
            m_tools = nullptr;
            m_pane = nullptr;
            if (bar) {
                m_tools = new wxAuiToolBar(m_band, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
                m_tools->SetName("hvToolBar");
                const ViewTextSize image = bar->GetImageSize();
                m_tools->SetToolBitmapSize(wxSize(image.width, image.height));
                for (int i = 0; i < bar->GetButtonCount(); ++i) {
                    const ViewToolButton& b = bar->GetButton(i);
                    if (b.separator)
                        m_tools->AddSeparator();
                    else
                        m_tools->AddTool(ViewWxCommandId(b.id), "",
                                         PictureBitmap(bar->GetImageStrip(), b.image * image.width, image.width,
                                                       image.height, bar->GetMaskColor()));
                }
                m_tools->Realize();
                m_tools->Bind(wxEVT_TOOL, [this](wxCommandEvent& e) {
                    if (e.GetId() >= kFirstCommand && e.GetId() <= kLastCommand)
                        m_model->OnMenuBarCommand(FrameCommand(e.GetId()));
                });
                m_band->GetSizer()->Add(m_tools, 1, wxEXPAND);
                m_band->Layout();
                Layout();
                for (int i = 0; i < bar->GetButtonCount(); ++i) {
                    const wxRect r = m_tools->GetToolRect(m_tools->FindToolByIndex(i)->GetId());
                    if (!r.IsEmpty())
                        bar->SetItemRect(i, ViewRect{r.x, r.y, r.width, r.height});
                }
                const wxSize client = m_tools->GetClientSize();
                bar->MoveWindow(ViewRect{0, 0, client.x, client.y});
                if (CWnd* pane = m_model->GetToolBarPane()) {
                    pane->OnTimer(1);
                    m_model->OnFrameSize();
                    m_pane = new CLoginPaneWindow(m_tools, pane);
                }
            }
            m_band->Show(bar != nullptr);
            Layout();
        }
        if (!bar || !m_tools)
            return;
        const bool shown = m_model->GetReBar() && m_model->GetReBar()->IsWindowVisible();
        if (m_band->IsShown() != shown) {
            m_band->Show(shown);
            Layout();
        }
        const wxSize client = m_tools->GetClientSize();
        if (bar->GetWindowRect().width != client.x || bar->GetWindowRect().height != client.y) {
            bar->MoveWindow(ViewRect{0, 0, client.x, client.y});
            m_model->OnFrameSize();
        }
        bool changed = false;
        for (int i = 0; i < bar->GetButtonCount(); ++i) {
            const ViewToolButton& b = bar->GetButton(i);
            if (b.separator)
                continue;
            CToolCmdUI ui(bar, b.id);
            m_model->OnCommandUI(&ui);
            const bool on = bar->IsButtonEnabled(b.id) != 0;
            if (m_tools->GetToolEnabled(ViewWxCommandId(b.id)) != on) {
                m_tools->EnableTool(ViewWxCommandId(b.id), on);
                changed = true;
            }
        }
        if (changed)
            m_tools->Refresh();
        if (m_pane)
            m_pane->Sync();
    }

    void AddItems(wxMenu* to, CMenu* from)
    {
        for (UINT pos = 0; pos < from->GetMenuItemCount(); ++pos) {
            CString text;
            from->GetMenuString(pos, text, MF_BYPOSITION);
            const UINT id = from->GetMenuItemID(static_cast<int>(pos));
            if (CMenu* sub = from->GetSubMenu(static_cast<int>(pos))) {
                auto* menu = new wxMenu;
                m_popups[menu] = sub;
                AddItems(menu, sub);
                to->AppendSubMenu(menu, UiWxText(text));
            } else if (id == 0) {
                to->AppendSeparator();
            } else {
                auto* item = new wxMenuItem(to, ViewWxCommandId(id), UiWxText(text));
                if (const ViewPicture* picture = m_model->GetMenuPicture(id))
                    item->SetBitmap(PictureBitmap(*picture, 0, VIEW_MENU_PICTURE_SIZE, VIEW_MENU_PICTURE_SIZE,
                                                  VIEW_MENU_MASK_COLOR));
                to->Append(item);
            }
        }
    }

    void SyncMenuBar()
    {
        CMenu* menu = m_model->GetMenu();
        const UINT count = menu ? menu->GetMenuItemCount() : 0;
        if (menu == m_menuModel && count == m_menuCount)
            return;
        m_menuModel = menu;
        m_menuCount = count;
        m_popups.clear();
        auto* bar = new wxMenuBar;
        for (UINT pos = 0; menu && pos < count; ++pos) {
            CString text;
            menu->GetMenuString(pos, text, MF_BYPOSITION);
            auto* popup = new wxMenu;
            if (CMenu* sub = menu->GetSubMenu(static_cast<int>(pos))) {
                m_popups[popup] = sub;
                m_popupIndex[popup] = pos;
                AddItems(popup, sub);
            }
            bar->Append(popup, UiWxText(text));
        }
        wxMenuBar* old = GetMenuBar();
        SetMenuBar(bar);
        delete old;
    }

    // A popup opens: the frame's handler, then the items' states shown.
    void OnMenuOpen(wxMenuEvent& e)
    {
        wxMenu* menu = e.GetMenu();
        auto found = m_popups.find(menu);
        if (!menu || found == m_popups.end())
            return;
        auto index = m_popupIndex.find(menu);
        m_model->OnMenuPopupOpen(found->second, index == m_popupIndex.end() ? 0 : index->second);
        for (UINT pos = 0; pos < found->second->GetMenuItemCount(); ++pos) {
            const UINT id = found->second->GetMenuItemID(static_cast<int>(pos));
            if (id == 0 || id == static_cast<UINT>(-1))
                continue;
            const bool on = (found->second->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0;
            if (wxMenuItem* item = menu->FindItem(ViewWxCommandId(id)))
                if (item->IsEnabled() != on)
                    item->Enable(on);
        }
    }

    void SyncBooks()
    {
        std::vector<CWendalBook*> books;
        for (int i = 0; i < m_model->GetBookCount(); ++i)
            books.push_back(m_model->GetBook(i));
        if (books != m_bookModels) {
            m_syncing = true;
            while (m_books->GetPageCount() > 0)
                m_books->DeletePage(0);
            m_pages.clear();
            for (CWendalBook* book : books) {
                // A book's page holds its sheets, one shown at a time.
                auto* page = new wxSimplebook(m_books, wxID_ANY);
                page->SetName("hvBookPage");
                m_pages.push_back(Page{page, {}});
                m_books->AddPage(page, UiWxText(book->GetTitle()));
            }
            m_bookModels = books;
            m_syncing = false;
        }
        for (std::size_t i = 0; i < books.size(); ++i)
            SyncSheets(books[i], m_pages[i]);
        for (std::size_t i = 0; i < books.size(); ++i)
            if (books[i] == m_model->MDIGetActive() && m_books->GetSelection() != static_cast<int>(i)) {
                m_syncing = true;
                m_books->ChangeSelection(i);
                m_syncing = false;
            }
    }

    struct Page {
        wxSimplebook* book;
        std::vector<CWendalSheet*> sheets;
    };

    // The sheet windows of a book's page: one per WYSIWYG sheet whose window
    // exists, the book's current sheet shown.
    void SyncSheets(CWendalBook* book, Page& page)
    {
        std::vector<CWendalSheet*> sheets;
        for (int i = 0; i < book->GetSheetCount(); ++i)
            if (dynamic_cast<CWysiwygSheet*>(book->GetSheet(i)) && book->GetSheet(i)->HasWindow())
                sheets.push_back(book->GetSheet(i));
        if (sheets != page.sheets) {
            page.book->DeleteAllPages();
            for (CWendalSheet* sheet : sheets)
                page.book->AddPage(new WxSheetWindow(page.book, static_cast<CWysiwygSheet*>(sheet)), "");
            page.sheets = sheets;
        }
        for (std::size_t i = 0; i < sheets.size(); ++i)
            if (sheets[i] == book->GetCurrentSheet() && page.book->GetSelection() != static_cast<int>(i)) {
                page.book->ChangeSelection(i);
                // The board took its focus while its page was hidden.
                if (auto* shown = dynamic_cast<WxSheetWindow*>(page.book->GetPage(i)))
                    if (shown->GetBoardWindow() && book == m_model->MDIGetActive())
                        shown->GetBoardWindow()->TakeKeyboard();
            }
    }

    void OnPageChanged(wxBookCtrlEvent& e)
    {
        if (m_syncing || e.GetEventObject() != m_books)
            return;
        const int page = e.GetSelection();
        if (page >= 0 && page < static_cast<int>(m_bookModels.size()))
            m_model->MDIActivate(m_bookModels[static_cast<std::size_t>(page)]);
        Sync();
    }

    void SyncFunctionBar()
    {
        CWendalSheet* sheet = m_model->MDIGetActive() ? m_model->MDIGetActive()->GetCurrentSheet() : nullptr;
        for (int n = 1; n <= 13; ++n) {
            wxButton* b = m_funcButtons[static_cast<std::size_t>(n - 1)];
            const CString label = sheet ? sheet->GetFuncString(n) : CString();
            const wxString text = !label.IsEmpty()           ? UiWxText(label)
                                  : n == 13                  ? wxString("Enter")
                                                             : wxString::Format("F%d", n);
            if (b->GetLabel() != text)
                b->SetLabel(text);
            const bool on = sheet ? sheet->GetFuncMenu(n) != 0 : true;
            if (b->IsEnabled() != on)
                b->Enable(on);
        }
    }

    CWendalFrame* m_model;
    wxPanel* m_band;
    wxNotebook* m_books;
    wxPanel* m_funcBar;
    std::vector<wxButton*> m_funcButtons;
    CToolBar* m_barModel = nullptr;
    wxAuiToolBar* m_tools = nullptr;
    CLoginPaneWindow* m_pane = nullptr;
    CMenu* m_menuModel = nullptr;
    UINT m_menuCount = 0;
    std::map<wxMenu*, CMenu*> m_popups;
    std::map<wxMenu*, UINT> m_popupIndex;
    std::vector<CWendalBook*> m_bookModels;
    std::vector<Page> m_pages;
    bool m_syncing = false;
    bool m_closed = false;
    int m_businessRequests = 0;
    CWxBusinessMenu* m_business = nullptr;
};

class CViewWxApp : public wxApp {
public:
    bool OnInit() override
    {
        UiWxUseUserLocale();
        ViewWxInstallSources();
        CWinApp* app = AfxGetApp();
        return app && app->InitInstance();
    }
    int OnExit() override
    {
        CWinApp* app = AfxGetApp();
        return app ? app->ExitInstance() : 0;
    }
    CViewWxApp()
    {
        Bind(wxEVT_IDLE, [](wxIdleEvent& e) {
            if (ViewWxIdle())
                e.RequestMore();
            e.Skip();
        });
    }
};

}  // namespace

wxFrame* ViewWxCreateFrame(CWendalFrame* frame, const char* title)
{
    ViewWxInstallSources();
    CREATESTRUCT cs;
    frame->PreCreateWindow(cs);
    const wxPoint pos = cs.placed ? wxPoint(cs.x, cs.y) : wxDefaultPosition;
    const wxSize size = cs.placed ? wxSize(cs.cx, cs.cy) : wxSize(1000, 700);
    if (!frame->HasWindow())
        frame->Create();
    auto* window = new CFrameWindow(frame, UiWxText(title ? title : ""), pos, size);
    UiWxSetProgramIcon(*window);
    if (cs.placed)
        frame->SetPlacement(ViewWindowPlacement{0, 0, ViewRect{cs.x, cs.y, cs.cx, cs.cy}});
    CWinApp* app = AfxGetApp();
    if (app && app->m_nCmdShow == SW_SHOWMAXIMIZED)
        window->Maximize();
    window->Sync();
    window->Show();
    return window;
}

wxFrame* ViewWxFrameWindow(CWendalFrame* frame)
{
    auto found = Windows().find(frame);
    return found == Windows().end() ? nullptr : found->second;
}

int ViewWxCommandId(UINT command)
{
    if (command >= 0x8000 && command <= 0xDFFF)
        return static_cast<int>(command) - 0x8000 + kFirstCommand;
    return command < 0x7FFF ? static_cast<int>(command) : wxID_ANY;
}

CWxBusinessMenu* ViewWxBusinessMenu(CWendalFrame* frame)
{
    auto found = Windows().find(frame);
    return found == Windows().end() ? nullptr : found->second->GetBusinessMenu();
}

void ViewWxSyncFrame(CWendalFrame* frame)
{
    auto found = Windows().find(frame);
    if (found != Windows().end())
        found->second->Sync();
}

namespace {

// GTK 3 leaves the pictures of menu items out unless its setting
// "gtk-menu-images" is on. The toolkit's library is in the process already
// (the window toolkit runs on it); its two functions are looked up there, so
// that the build needs no headers of it. Without them the menus stay as
// they are.
void ShowMenuPictures()
{
    using DefaultSettings = void* (*)();
    using SetProperties = void (*)(void*, const char*, ...);
    const auto settings = reinterpret_cast<DefaultSettings>(::dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    const auto set = reinterpret_cast<SetProperties>(::dlsym(RTLD_DEFAULT, "g_object_set"));
    if (!settings || !set)
        return;
    if (void* s = settings())
        set(s, "gtk-menu-images", 1, static_cast<void*>(nullptr));
}

}  // namespace

void ViewWxInstallSources()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    wxInitAllImageHandlers();
    ShowMenuPictures();
    ViewSetMonitorSource([] {
        ViewMonitors monitors;
        for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
            wxDisplay display(i);
            const wxRect r = display.GetGeometry();
            if (display.IsPrimary())
                monitors.primary = static_cast<int>(monitors.rects.size());
            monitors.rects.push_back(ViewRect{r.x, r.y, r.width, r.height});
        }
        return monitors;
    });
    ViewSetTextMeasure([](const CString& text, int pixelHeight) {
        wxScreenDC dc;
        wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        if (pixelHeight > 0)
            font = wxFont(wxFontInfo(wxSize(0, pixelHeight)).FaceName("Noto Sans CJK JP"));
        dc.SetFont(font);
        const wxSize size = dc.GetTextExtent(UiWxText(text));
        return ViewTextSize{size.x, size.y};
    });
    ViewSetPictureDecoder([](const std::string& path, ViewPicture& picture) {
        wxImage image;
        if (!image.LoadFile(path, wxBITMAP_TYPE_PNG))
            return false;
        picture.width = image.GetWidth();
        picture.height = image.GetHeight();
        picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.At(x, y) = (std::uint32_t(image.GetRed(x, y)) << 16) |
                                   (std::uint32_t(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y);
        return true;
    });
    ViewSetPostHook([] {
        if (wxTheApp)
            wxTheApp->CallAfter([] { ViewDrainPostQueue(); });
    });
}

int ViewWxIdle()
{
    static LONG count = 0;
    CWinApp* app = AfxGetApp();
    if (!app)
        return 0;
    if (app->OnIdle(count)) {
        ++count;
        return 1;
    }
    count = 0;
    return 0;
}

int ViewWxRunApp(int argc, char** argv)
{
    ::setenv("GDK_BACKEND", "x11", 1);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "no display: the screen frame needs an X display (try xvfb-run -a)\n");
        return 1;
    }
    wxApp::SetInstance(new CViewWxApp);
    return wxEntry(argc, argv);
}
