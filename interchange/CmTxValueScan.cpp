#include "interchange/CmTxValueScan.h"

#include "values/CmxIsValueFmDate.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int CmTxScanNumber(CString& value)
{
    // The kept characters are gathered on the side and the value replaced
    // once: removing each blank from the value itself moved the rest of the
    // text every time, which took minutes for a value of a million blanks.
    const std::string_view text(value.GetString(), static_cast<std::size_t>(value.GetLength()));
    std::string kept;
    kept.reserve(text.size());
    bool digit = false, plus = false, minus = false, point = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            if (!digit)
                continue;  // removed
            break;         // the text ends before the blank
        }
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '+' && !digit && !plus && !point) {
            plus = true;
        } else if (c == '-' && !digit && !minus && !point) {
            minus = true;
        } else if (c == '.' && digit && !point) {
            point = true;
        } else {
            value.Empty();
            return 0;
        }
        kept.push_back(c);
    }
    if (!digit) {
        value.Empty();
        return 0;
    }
    value = CString(kept.data(), static_cast<int>(kept.size()));
    return 1;
}

int CmTxScanNumAlpha(const CString& value)
{
    int i = 0;
    while (i < value.GetLength() && IsBlank(value[i]))
        ++i;
    for (; i < value.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        const bool ok = IsDigit(static_cast<char>(c)) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= 0xA1 && c <= 0xDF);
        if (!ok)
            return 0;
    }
    return 1;
}

int CmTxScanDate(const CString& value)
{
    CString copy = value;
    if (!CmTxScanNumber(copy) || copy.GetLength() != 8)
        return 0;
    CCmxIsValueFmDate date;
    return date.SetSeireki(std::atol(copy)) ? 1 : 0;
}
