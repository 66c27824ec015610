// The designated cities: twenty rows of a prefecture and a city, in the order
// in which an address is tested against them. Constant data.
#pragma once

#include <span>

struct RvSeireishiRow {
    const char* pszPref;  // prefecture, "大阪府"
    const char* pszCity;  // city, "大阪市"
};

inline constexpr int RV_SEIREISHI_COUNT = 20;

// The whole table, first row to last.
std::span<const RvSeireishiRow> RvGetSeireishiTable();

// The first row, in table order, whose prefecture followed by its city begins
// the address, or, when bCityAlone is not 0, whose city alone begins it;
// nullptr when none does (also for a null address). The address is compared
// byte for byte as given: the caller removes its blanks and full-width spaces
// first.
const RvSeireishiRow* RvFindSeireishi(const char* pszAddress, int bCityAlone);
