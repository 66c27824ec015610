// Static text helpers of the common application classes: printf formatting,
// joining and splitting. Texts are CP932; Split finds the separator only at
// character boundaries, so the trail byte 0x5C of "表" is never a "\".
#pragma once

#include "platform/mfc/CString.h"

#include <vector>

class CBrelStringHelper {
public:
    CBrelStringHelper() = delete;

    // A new text formatted in the printf manner.
    static CString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // The texts in order with the separator between them; with skipEmpty the
    // empty texts are left out together with their separator.
    static CString Join(const std::vector<CString>& texts, const CString& separator, bool skipEmpty = false);

    // The segments between the occurrences of the separator, in order, the one
    // after the last occurrence included; the search for the next occurrence
    // starts after the whole separator. With dropEmpty the empty segments are
    // left out. An empty separator gives the whole text as the one segment.
    static std::vector<CString> Split(const CString& text, const CString& separator, bool dropEmpty = false);
};
