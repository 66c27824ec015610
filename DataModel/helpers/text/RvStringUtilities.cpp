#include "DataModel/helpers/text/RvStringUtilities.h"

#include "DataModel/tables/RvEtaxLengthTable.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "fields/IDObject.h"
#include "platform/text/Cp932.h"
#include "values/CmxStringEdit.h"

#include <string_view>
#include <vector>

namespace {

const char kZenkakuSpace[] = "　";

std::string_view View(const CString& text)
{
    return std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

// The bytes that stand for a character of their own in CP932: ASCII and the
// half-width katakana. 0x80, 0xA0 and 0xFD to 0xFF are no character.
bool IsSingleByteChar(unsigned char c) { return c <= 0x7F || (c >= 0xA1 && c <= 0xDF); }
bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// Characters of the text, or -1 at the first byte that is no character.
int CountChars(const CString& text)
{
    const std::string_view s = View(text);
    int count = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (Cp932IsLeadByte(c)) {
            if (i + 1 >= s.size() || !IsTrailByte(static_cast<unsigned char>(s[i + 1])))
                return -1;
            i += 2;
        } else if (IsSingleByteChar(c)) {
            ++i;
        } else {
            return -1;
        }
        ++count;
    }
    return count;
}

CCmxIsValueString SetText(const CString& text)
{
    CCmxIsValueString value;
    value = text;
    return value;
}

CString PadRight(const CString& text, int bytes)
{
    CString padded(text);
    while (padded.GetLength() < bytes)
        padded += ' ';
    return padded;
}

// The telephone number of the three parts; false when all three are null.
bool JoinTelNo(const CCmxIsValueString& area, const CCmxIsValueString& exchange, const CCmxIsValueString& subscriber,
               CString& out)
{
    if (area.IsNull() && exchange.IsNull() && subscriber.IsNull())
        return false;
    if (exchange.IsNull() || subscriber.IsNull()) {
        const CString a = area.IsNull() ? CString(' ', 6) : area.Text();
        const CString b = exchange.IsNull() ? CString(' ', 4) : exchange.Text();
        const CString c = subscriber.IsNull() ? CString(' ', 4) : subscriber.Text();
        out = a + "-" + b + "-" + c;
    } else if (area.IsNull()) {
        out = exchange.Text() + "-" + subscriber.Text();
    } else {
        out = area.Text() + "-" + exchange.Text() + "-" + subscriber.Text();
    }
    return true;
}

std::vector<int> OrderOf(const CWordArray& order)
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(order.GetSize()));
    for (INT_PTR i = 0; i < order.GetSize(); ++i)
        rows.push_back(order[i]);
    return rows;
}

int SortRows(int id, const std::vector<int>& order)
{
    const int n = static_cast<int>(order.size());
    const int size = CIDObject::zGetArraySize(id);
    if (size < 0 || size != n)
        return 0;
    bool identity = true;
    for (int j = 0; j < n; ++j) {
        if (order[static_cast<std::size_t>(j)] >= n)
            return 0;
        identity = identity && order[static_cast<std::size_t>(j)] == j;
    }
    // Already in order (an item without rows, or a single item, included).
    if (identity)
        return 1;
    // The rows in the new order are appended after the old ones, which are
    // then removed from the front.
    for (int j = 0; j < n; ++j) {
        if (!CIDObject::zAddIDObject(id)) {
            for (int k = 0; k < j; ++k)
                CIDObject::zRemoveIDObject(id, n);
            return 0;
        }
        RvxCopy(id, n + j, id, order[static_cast<std::size_t>(j)], 1);
    }
    for (int j = 0; j < n; ++j)
        CIDObject::zRemoveIDObject(id, 0);
    return 1;
}

}  // namespace

int RvxContainAlpha(const CString& text)
{
    const std::string_view s = View(text);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = Cp932CharLength(s, i);
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (len == 1 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return 1;
        i += len;
    }
    return 0;
}

int RvxContainHankaku(const CString& text)
{
    const std::string_view s = View(text);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = Cp932CharLength(s, i);
        if (len == 1 && !Cp932IsLeadByte(static_cast<unsigned char>(s[i])))
            return 1;
        i += len;
    }
    return 0;
}

int RvxGetWordLen(const CCmxIsValueString& text)
{
    if (text.IsNull())
        return 0;
    return CountChars(text);
}

int RvxGetWordLen(int id, int row) { return RvxGetWordLen(CIDObject::zGetStringValue(id, row)); }

int RvxIsOverEtaxWordLen(const CCmxIsValueString& text, int limit)
{
    const int length = RvxGetWordLen(text);
    return length >= 0 && length > limit ? 1 : 0;
}

int RvxIsOverEtaxWordLen(int id, int row)
{
    const std::optional<int> limit = RvGetEtaxMaxLength(id);
    if (!limit)
        return 0;
    return RvxIsOverEtaxWordLen(CIDObject::zGetStringValue(id, row), *limit);
}

CString RvxSpaceChange(const CString& text, RvxSpaceChangeMode mode)
{
    CString changed(text);
    switch (mode) {
    case RvxSpaceChangeToHankaku: changed.Replace(kZenkakuSpace, " "); return changed;
    case RvxSpaceChangeToZenkaku: changed.Replace(" ", kZenkakuSpace); return changed;
    default: return CString();
    }
}

CString RvxSpaceDelete(const CString& text)
{
    CString deleted(text);
    deleted.Replace(kZenkakuSpace, "");
    deleted.Remove(' ');
    return deleted;
}

void RvxGetSplitString(const CString& text, const char* delimiters, CStringArray& tokens)
{
    int position = 0;
    for (CString token = text.Tokenize(delimiters, position); !token.IsEmpty();
         token = text.Tokenize(delimiters, position))
        tokens.Add(token);
}

CCmxIsValueString RvxGetTelNoEditString(const CCmxIsValueString& area, const CCmxIsValueString& exchange,
                                        const CCmxIsValueString& subscriber)
{
    CString joined;
    if (!JoinTelNo(area, exchange, subscriber, joined))
        return CCmxIsValueString();
    return SetText(joined);
}

CCmxIsValueString RvxGetTelNoEditString(int areaID, int areaRow, int exchangeID, int exchangeRow, int subscriberID,
                                        int subscriberRow)
{
    return RvxGetTelNoEditString(CIDObject::zGetStringValue(areaID, areaRow),
                                 CIDObject::zGetStringValue(exchangeID, exchangeRow),
                                 CIDObject::zGetStringValue(subscriberID, subscriberRow));
}

CString RvxGetTelCoverLetterString(const int& areaID, const int& exchangeID, const int& subscriberID, int row,
                                   const CString& defaultText)
{
    CString joined;
    if (!JoinTelNo(CIDObject::zGetStringValue(areaID, row), CIDObject::zGetStringValue(exchangeID, row),
                   CIDObject::zGetStringValue(subscriberID, row), joined))
        return defaultText;
    return joined;
}

CCmxIsValueString RvxGetZipCodeEditString(const CCmxIsValueString& first, const CCmxIsValueString& second)
{
    if (first.IsNull() && second.IsNull())
        return CCmxIsValueString();
    return SetText(PadRight(first.Text(), 3) + "-" + PadRight(second.Text(), 4));
}

CCmxIsValueString RvxGetZipCodeEditString(int firstID, int firstRow, int secondID, int secondRow)
{
    return RvxGetZipCodeEditString(CIDObject::zGetStringValue(firstID, firstRow),
                                   CIDObject::zGetStringValue(secondID, secondRow));
}

CCmxIsValueString RvxGetCommaMaskString(const CCmxIsValueBCD& amount, int digits)
{
    const CString text = amount.GetString(64, -1, -1, -1, 0);
    // The separators among the dropped digits: one per full group of three,
    // less the one before them when the digits end on a group.
    const int separators = digits % 3 != 0 ? digits / 3 : digits / 3 - 1;
    const int keep = text.GetLength() - digits - separators;
    if (keep < 1)
        return CCmxIsValueString();
    return SetText(zCmxCutString(text, keep, 1));
}

CCmxIsValueString RvxGetStringFromIsValueBOOL(const CCmxIsValueBOOL& value)
{
    if (value.IsNull())
        return CCmxIsValueString();
    return SetText(static_cast<int>(value) ? "1" : "0");
}

CCmxIsValueString RvxGetStringFromIsValueFmDate(const CCmxIsValueFmDate& value)
{
    long number = 0;
    if (!value.GetSeireki(number))
        return CCmxIsValueString();
    CString text;
    text.Format("%ld", number);
    return SetText(text);
}

CCmxIsValueBCD RvxNotNullMinusValueToZero(const CCmxIsValueBCD& value)
{
    if (!value.IsNull() && value < CCmxIsValueBCD(0))
        return CCmxIsValueBCD(0);
    return value;
}

CCmxIsValueBCD RvxNotNullZeroOrMinusValueToNull(const CCmxIsValueBCD& value)
{
    if (!value.IsNull() && value <= CCmxIsValueBCD(0))
        return CCmxIsValueBCD();
    return value;
}

CCmxIsValueBCD RvxGetMinus_NulltoZero(const CCmxIsValueBCD& value)
{
    if (value.IsNull() || value < CCmxIsValueBCD(0))
        return CCmxIsValueBCD(0);
    return value;
}

int RvxSort(int id, const CWordArray& order) { return SortRows(id, OrderOf(order)); }

int RvxSort(int id, const int* order, int count)
{
    if (count < 0 || (count > 0 && !order))
        return 0;
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        rows.push_back(order[i] & 0xFFFF);
    return SortRows(id, rows);
}
