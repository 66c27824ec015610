#include "values/util/CmxEditControls.h"

#include "values/CmxStringEdit.h"

#include "platform/text/Cp932.h"

#include <string_view>
#include <utility>

namespace {

std::string_view View(const CString& s)
{
    return std::string_view(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

int Clamp(const CString& text, int pos)
{
    if (pos < 0)
        return 0;
    if (pos > text.GetLength())
        return text.GetLength();
    return static_cast<int>(Cp932CharStart(View(text), static_cast<std::size_t>(pos)));
}

}  // namespace

// ---------------------------------------------------------------- CCmxEditState

CCmxEditState::CCmxEditState() = default;

CCmxEditState::~CCmxEditState() = default;

int CCmxEditState::Create(DWORD style, const UiRect& rect, UiWindowId parent, UINT id)
{
    m_window.reset();
    m_id = id;
    m_readOnly = (style & ES_READONLY) != 0;
    m_window = UiGetHost().CreateEdit(*this, style, rect, parent, id);
    ShowText();
    return m_window ? 1 : 0;
}

void CCmxEditState::ShowText()
{
    if (m_window)
        m_window->ShowText(m_text.GetString());
}

void CCmxEditState::OnEditTextChanged(const char* text)
{
    m_text = text ? text : "";
    m_selStart = m_selEnd = m_text.GetLength();
}

void CCmxEditState::SetWindowText(const char* text)
{
    m_text = text;
    m_selStart = m_selEnd = m_text.GetLength();
    ShowText();
}

void CCmxEditState::SetSel(int start, int end)
{
    m_selStart = Clamp(m_text, start);
    m_selEnd = Clamp(m_text, end);
    if (m_selEnd < m_selStart)
        std::swap(m_selStart, m_selEnd);
}

void CCmxEditState::ReplaceSel(const char* text)
{
    CString insert(text);
    if (m_limit > 0) {
        int room = m_limit - (m_text.GetLength() - (m_selEnd - m_selStart));
        insert = zCmxCutString(insert, room < 0 ? 0 : room, 1);
    }
    m_text = m_text.Left(m_selStart) + insert + m_text.Mid(m_selEnd);
    m_selStart = m_selEnd = m_selStart + insert.GetLength();
    ShowText();
}

// ---------------------------------------------------------------- CCmxHyphenEdit

int CCmxHyphenEdit::GetCheck() const { return m_text == "-" ? 1 : 0; }

void CCmxHyphenEdit::SetCheck(int check)
{
    if (check == 0)
        SetWindowText("");
    else if (check == 1)
        SetWindowText("-");
}

bool CCmxHyphenEdit::OnChar(unsigned ch)
{
    if (ch == '-')
        SetWindowText("-");
    return false;
}

bool CCmxHyphenEdit::OnKeyDown(unsigned key)
{
    if (key == CMX_KEY_BACK || key == CMX_KEY_DELETE)
        SetWindowText("");
    return true;
}

bool CCmxHyphenEdit::OnLButtonDown()
{
    if (m_text.IsEmpty())
        SetWindowText("-");
    else if (m_text == "-")
        SetWindowText("");
    return true;
}

// ---------------------------------------------------------------- CBrelNCDEdit

int CBrelNCDEdit::IsPermitChar(unsigned ch) const { return ch == '\'' || ch == '"' ? 0 : 1; }

int CBrelNCDEdit::IsPermitString(const char* text) const
{
    std::string_view s(text ? text : "");
    for (std::size_t i = 0; i < s.size(); i += Cp932CharLength(s, i))
        if (Cp932CharLength(s, i) == 1 && !IsPermitChar(static_cast<unsigned char>(s[i])))
            return 0;
    return 1;
}

void CBrelNCDEdit::PasteReplace(CString&) {}

bool CBrelNCDEdit::OnChar(unsigned ch) { return IsPermitChar(ch) != 0; }

bool CBrelNCDEdit::OnKeyDown(unsigned key)
{
    if (key == CMX_KEY_INSERT && !m_readOnly) {
        SetWindowText("");
        return false;
    }
    return true;
}

void CBrelNCDEdit::OnSetFocus()
{
    int end = CmxTrimStringRight(m_text).GetLength();
    SetSel(end, end);
}

void CBrelNCDEdit::OnKillFocus() { SetWindowText(CmxTrimStringRight(m_text)); }

void CBrelNCDEdit::Paste(const char* clipboardText)
{
    if (m_readOnly || !IsPermitString(clipboardText))
        return;
    CString text(clipboardText);
    PasteReplace(text);
    int lineEnd = text.FindOneOf("\r\n");
    if (lineEnd >= 0)
        text = text.Left(lineEnd);
    if (m_limit > 0 && m_limit < text.GetLength())
        text = zCmxCutString(text, m_limit, 1);
    ReplaceSel(text);
}

int CBrelNCDEdit::GetWindowTextA(char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    std::string_view whole = View(m_text);
    bool fits = whole.size() <= static_cast<std::size_t>(size - 1);
    CString shown = fits ? CmxTrimStringRight(m_text) : m_text;
    std::string_view s = View(shown);
    std::size_t n = fits ? s.size() : Cp932CharStart(s, static_cast<std::size_t>(size - 1));
    s.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

void CBrelNCDEdit::GetWindowTextA(CString& text) const { text = CmxTrimStringRight(m_text); }

// ---------------------------------------------------------------- comment edit

CString RemoveCRLF(const char* text)
{
    CString t(text);
    t.Replace("\r\n", "");
    t.Remove('\n');
    return t;
}

void CBrelNCDPropertyCommentEdit::PasteReplace(CString& text) { text = RemoveCRLF(text); }

void CBrelNCDPropertyCommentEdit::SetWindowText(const char* text) { CBrelNCDEdit::SetWindowText(RemoveCRLF(text)); }
