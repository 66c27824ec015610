#pragma once
// The frame's bars and the small controls of the login pane, without
// windows: the tool bar (its buttons, images and sizes), the band that holds
// it, a static text and an animation control. They hold what the window
// layer shows; nothing here draws.

#include "platform/view/ViewMenuDraw.h"
#include "platform/view/ViewWnd.h"

#include <vector>

constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_REBAR = 0xE804;

// One entry of a tool bar.
struct ViewToolButton {
    UINT id = 0;        // command ID; 0 for a separator
    int separator = 0;
    int image = -1;     // index in the image strip; -1 for a separator
    int width = 0;      // the separator's width; 0 for a button
    int enabled = 1;
};

class CToolBar : public CWnd {
public:
    // The window, a child of the parent; FALSE (no window) when the parent
    // has none.
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, const ViewRect& borders, UINT id);
    // The image strip, each image the given size; transparent where the mask
    // colour is.
    void SetImageList(const ViewPicture& strip, int cx, int cy, std::uint32_t maskColor);
    const ViewPicture& GetImageStrip() const { return m_strip; }
    std::uint32_t GetMaskColor() const { return m_mask; }
    // Button size, image size.
    void SetSizes(ViewTextSize button, ViewTextSize image);
    ViewTextSize GetButtonSize() const { return m_buttonSize; }
    ViewTextSize GetImageSize() const { return m_imageSize; }
    void SetButtons(std::vector<ViewToolButton> buttons) { m_buttons = std::move(buttons); }
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    const ViewToolButton& GetButton(int i) const { return m_buttons.at(static_cast<std::size_t>(i)); }
    // The rectangle of an entry, left to right from the bar's left edge: a
    // button the button size, a separator its width. The window layer
    // reports the rectangles the toolkit gives (SetItemRect).
    ViewRect GetItemRect(int i) const;
    void SetItemRect(int i, const ViewRect& rect);
    // The enabled state of a command's button.
    void EnableButton(UINT id, int enable);
    int IsButtonEnabled(UINT id) const;

private:
    ViewPicture m_strip;
    std::uint32_t m_mask = 0;
    ViewTextSize m_buttonSize;
    ViewTextSize m_imageSize;
    std::vector<ViewToolButton> m_buttons;
    std::vector<std::pair<int, ViewRect>> m_reported;
};

// A command UI of a tool-bar button: Enable sets the button's state.
class CToolCmdUI : public CCmdUI {
public:
    CToolCmdUI(CToolBar* bar, UINT id) : CCmdUI(id, CMDUI_FROM_TOOLBAR), m_pOther(bar) {}
    void Enable(BOOL on = TRUE) override;
    CToolBar* m_pOther;
};

class CReBar : public CWnd {
public:
    BOOL Create(CWnd* parent, DWORD ctrlStyle, DWORD style, UINT id);
    // Adds the bar as a band; the band style kept.
    BOOL AddBar(CWnd* bar, DWORD bandStyle);
    int GetBandCount() const { return static_cast<int>(m_bands.size()); }
    CWnd* GetBand(int i) const { return m_bands.at(static_cast<std::size_t>(i)).first; }
    DWORD GetBandStyle(int i) const { return m_bands.at(static_cast<std::size_t>(i)).second; }

private:
    std::vector<std::pair<CWnd*, DWORD>> m_bands;
};

constexpr DWORD RBBS_FIXEDBMP = 0x0020;
constexpr DWORD RBBS_GRIPPERALWAYS = 0x0080;

class CStatic : public CWnd {
public:
    void SetWindowText(const char* text)
    {
        m_text = text ? text : "";
        RecordCall("SetWindowText", {}, {m_text});
    }
    const CString& GetWindowText() const { return m_text; }
    // The pixel height of the text's font.
    void SetFontHeight(int height) { m_fontHeight = height; }
    int GetFontHeight() const { return m_fontHeight; }

private:
    CString m_text;
    int m_fontHeight = 0;
};

// An animation: the file "animation-<ID>.gif" of the resource chain.
class CAnimateCtrl : public CWnd {
public:
    // TRUE when the resource chain has the animation.
    BOOL Open(UINT id);
    const std::string& GetPath() const { return m_path; }
    // Plays the frames from to to (-1 the last), repeat times (-1 without
    // end); a single frame played once stands still on it.
    BOOL Play(int from, int to, int repeat);
    BOOL Stop();
    int IsPlaying() const { return m_playing; }
    int GetStandingFrame() const { return m_frame; }

private:
    std::string m_path;
    int m_playing = 0;
    int m_frame = 0;
};
