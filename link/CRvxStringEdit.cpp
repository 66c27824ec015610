#include "link/CRvxStringEdit.h"

#include "fields/IDObject.h"
#include "platform/text/Cp932.h"
#include "platform/text/WidthMap.h"

#include <string>
#include <string_view>

void CRvxStringEdit::Init(int itemId, int row, int maximumLength, int inputKind, int fullWidth)
{
    m_itemId = itemId;
    m_row = row;
    m_maximumLength = maximumLength;
    m_inputKind = inputKind;
    m_fullWidth = fullWidth ? 1 : 0;
}

CString CRvxStringEdit::Accept(const char* text) const
{
    std::string in = text ? text : "";
    if (m_inputKind == kInputCode) {
        std::string half;
        if (Cp932MapString(in, kCp932MapHalfWidth, half))
            in = half;
        // What has no half-width form (kanji, hiragana) and control
        // characters cannot be part of a code.
        std::string kept;
        for (std::size_t pos = 0; pos < in.size();) {
            const std::size_t n = Cp932CharLength(in, pos);
            const unsigned char c = static_cast<unsigned char>(in[pos]);
            if (n == 1 && c >= 0x20 && c != 0x7F)
                kept += in[pos];
            pos += n ? n : 1;
        }
        in = kept;
    }
    if (m_maximumLength >= 0) {
        std::size_t pos = 0;
        for (int count = 0; pos < in.size() && count < m_maximumLength; ++count)
            pos += Cp932CharLength(in, pos);
        in.resize(pos);
    }
    return CString(in.c_str());
}

CString CRvxStringEdit::Store(const char* text) const
{
    const CString accepted = Accept(text);
    CIDObject::zSetStringValue(m_itemId, m_row, CCmxIsValueString(accepted));
    return accepted;
}

CString CRvxStringEdit::Load() const
{
    const CCmxIsValueString value = CIDObject::zGetStringValue(m_itemId, m_row);
    return value.IsNull() ? CString() : CString(value.Text());
}
