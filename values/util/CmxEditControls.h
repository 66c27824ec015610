// The logic of the input controls of the product family's screens, without a
// window: each class holds what its control shows (the text, the selection,
// the read-only state and the byte limit) and answers the control's events.
// A window toolkit's view forwards the events, lets the control's default
// handling run when an event handler answers true, and mirrors the text with
// SetWindowText.
//
// Create makes the control's window through the window host (the toolkit's
// text control in a dialog of ours); the window reports the user's input to
// the control's event handlers and shows the control's text. Without windows
// (headless runs) Create gives 0 and the control works all the same.
//
// Input-method control (the conversion mode kept while the control has the
// focus) has no counterpart on this platform: the mode is kept in the object
// and nothing is switched.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/UiHost.h"

#include <memory>

// Key codes of the keys the controls act on.
constexpr unsigned CMX_KEY_BACK = 0x08;
constexpr unsigned CMX_KEY_INSERT = 0x2D;
constexpr unsigned CMX_KEY_DELETE = 0x2E;

// What a one-line edit control holds.
class CCmxEditState : public CUiEditEvents {
public:
    CCmxEditState();
    ~CCmxEditState() override;
    CCmxEditState(const CCmxEditState&) = delete;
    CCmxEditState& operator=(const CCmxEditState&) = delete;

    // The edit control's create: its window in parent (a dialog window, see
    // CBrelNormalControlDialog) with the style bits (WS_VISIBLE, WS_DISABLED,
    // ES_READONLY, ...), the rectangle and the control id. 1 when the window
    // was made; 0 without windows or without such a parent. A second Create
    // replaces the first window.
    int Create(DWORD style, const UiRect& rect, UiWindowId parent, UINT id);
    // 1 while the control has a window.
    int HasWindow() const { return m_window ? 1 : 0; }
    UINT GetDlgCtrlID() const { return m_id; }

    // Sets the text; the caret goes to its end.
    virtual void SetWindowText(const char* text);
    const CString& GetText() const { return m_text; }

    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }
    // The most bytes the text may hold; 0 for no limit.
    void SetLimitText(int bytes) { m_limit = bytes < 0 ? 0 : bytes; }
    int GetLimitText() const { return m_limit; }

    // Selects bytes [start, end); positions are kept inside the text and on
    // character boundaries.
    void SetSel(int start, int end);
    int GetSelStart() const { return m_selStart; }
    int GetSelEnd() const { return m_selEnd; }
    // Puts the text in place of the selection, cut (without splitting a
    // double-byte character) so that the whole stays within the limit; the
    // caret goes after it.
    void ReplaceSel(const char* text);

    // The window's reports (CUiEditEvents): by default every event gets the
    // control's own handling, and a text the window changed is taken over.
    bool OnEditChar(unsigned) override { return true; }
    bool OnEditKeyDown(unsigned) override { return true; }
    bool OnEditLButtonDown() override { return true; }
    void OnEditTextChanged(const char* text) override;
    CString GetEditText() const override { return m_text; }

protected:
    // Shows the text in the window, when there is one.
    void ShowText();

    CString m_text;
    int m_selStart = 0;
    int m_selEnd = 0;
    bool m_readOnly = false;
    int m_limit = 0;

private:
    std::unique_ptr<CUiEditWindow> m_window;
    UINT m_id = 0;
};

// An edit control that works as a check mark: "-" is checked, the empty text
// unchecked.
class CCmxHyphenEdit : public CCmxEditState {
public:
    // 1 when the text is "-", else 0.
    int GetCheck() const;
    // 0 sets the empty text, 1 sets "-"; other values change nothing.
    void SetCheck(int check);

    // A typed "-" sets "-"; every other typed character is ignored. Never
    // passed on.
    bool OnChar(unsigned ch);
    // Backspace and Delete set the empty text; the default handling then
    // runs (true).
    bool OnKeyDown(unsigned key);
    // Toggles: empty becomes "-", "-" becomes empty, other texts stay; then
    // the default handling runs (true).
    bool OnLButtonDown();

    bool OnEditChar(unsigned ch) override { return OnChar(ch); }
    bool OnEditKeyDown(unsigned key) override { return OnKeyDown(key); }
    bool OnEditLButtonDown() override { return OnLButtonDown(); }
};

// A text edit that refuses quote characters.
class CBrelNCDEdit : public CCmxEditState {
public:
    // 0 for the single and the double quote, 1 for every other character.
    virtual int IsPermitChar(unsigned ch) const;
    // 1 when every single-byte character of the text passes IsPermitChar
    // (double-byte characters are skipped whole).
    int IsPermitString(const char* text) const;
    // Edits a text about to be pasted; does nothing here.
    virtual void PasteReplace(CString& text);

    // A refused character is dropped (false); others go on (true).
    bool OnChar(unsigned ch);
    // Insert on an editable control sets the empty text (false); other keys,
    // and Insert on a read-only control, get the default handling (true).
    bool OnKeyDown(unsigned key);
    bool OnEditChar(unsigned ch) override { return OnChar(ch); }
    bool OnEditKeyDown(unsigned key) override { return OnKeyDown(key); }
    // Focus gained: the caret goes to the end of the trimmed text.
    void OnSetFocus();
    // Focus lost: the trimmed text is set back.
    void OnKillFocus();
    // Pastes a clipboard text: nothing on a read-only control or when
    // IsPermitString refuses it; otherwise PasteReplace edits it, it is cut
    // to its first line and to the byte limit, and put in place of the
    // selection.
    void Paste(const char* clipboardText);

    // The text without trailing blanks, controls and full-width spaces. The
    // buffer form copies it (at most size - 1 bytes, never half a character)
    // and returns its length; a text that does not fit is copied as far as
    // it fits, untrimmed, and 0 is returned for an empty text.
    int GetWindowTextA(char* buffer, int size) const;
    void GetWindowTextA(CString& text) const;

    void SetIMEConversion(DWORD mode) { m_imeConversion = mode; }
    DWORD GetIMEConversion() const { return m_imeConversion; }

private:
    DWORD m_imeConversion = 9;  // native characters in full width
};

// The comment edit: pasted and set texts lose their line breaks (every CR LF
// pair, then every remaining LF), so two lines become one.
class CBrelNCDPropertyCommentEdit : public CBrelNCDEdit {
public:
    void PasteReplace(CString& text) override;
    void SetWindowText(const char* text) override;
};

// The text without its CR LF pairs and then without its remaining LFs.
CString RemoveCRLF(const char* text);
