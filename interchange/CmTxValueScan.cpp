#include "interchange/CmTxValueScan.h"

#include "values/CmxIsValueFmDate.h"

#include <cstdlib>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int CmTxScanNumber(CString& value)
{
    bool digit = false, plus = false, minus = false, point = false;
    int i = 0;
    while (i < value.GetLength()) {
        const char c = value[i];
        if (IsBlank(c)) {
            if (!digit) {
                value.Delete(i, 1);
                continue;
            }
            value = value.Left(i);
            return 1;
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
        ++i;
    }
    if (digit)
        return 1;
    value.Empty();
    return 0;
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
