// Prefecture at the start of an address text. The table holds the 47
// prefectures of Japan in the order of their JIS X 0401 codes, from 北海道 (1)
// to 沖縄県 (47), in CP932.
#pragma once

#include "platform/mfc/CString.h"

class CCmxPrefInfo {
public:
    CCmxPrefInfo() = default;
    CCmxPrefInfo(const CCmxPrefInfo&) = default;
    // The class holds nothing, so assigning changes nothing.
    CCmxPrefInfo& operator=(const CCmxPrefInfo&) { return *this; }
    CCmxPrefInfo& operator=(CCmxPrefInfo&&) { return *this; }

    // The first prefecture, in table order, with which the text begins (its
    // bytes compared over the name's length); the empty text when none does.
    // A null pointer reads as the empty text.
    CString GetPrefName(const char* text) const;
};
