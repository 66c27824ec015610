// The e-filing length-check table: the free-text items whose length electronic
// filing limits (payee names, rented properties, depreciable-asset names,
// remarks), with the captions of the sheet and item, the maximum length, the
// rows of the repeating item that the sheet covers, and the three-level key
// (source, second key, third key) by which a checking screen lists the sheets
// and parts of one source. Constant data, read in table order.
#pragma once

#include <optional>
#include <span>

struct RvEtaxLengthRow {
    const char* pszCode;       // "S0001" to "S0027"
    int nMaxLength;            // largest length allowed, in characters
    int nFlagA;                // 1 on input, continuation and separate sheets; 0 on statement pages
    int nFlagB;                // 1 in every row
    const char* pszSheetKey;   // "D0350_00020_" + code + "_SHEET"
    const char* pszSheetText;  // default text of the sheet key
    const char* pszItemKey;    // "D0350_00020_" + code + "_ITEM"
    const char* pszItemText;   // default text of the item key
    int nSource;               // 1 to 9 (RvxELCSvSrc)
    int nSecondKey;            // 1 to 13
    int nThirdKey;             // 1 to 15
    int nFirstRow;             // first row of the repeating item that the sheet covers
    int nRowCount;             // number of rows that the sheet covers
    int nUpperItem;            // item ID of the upper line of the text
    int nLowerItem;            // item ID of the lower line
};

inline constexpr int RV_ETAX_LENGTH_COUNT = 27;

// The whole table, first row to last.
std::span<const RvEtaxLengthRow> RvGetEtaxLengthTable();

// The maximum length of item nItemID: that of the first row whose upper item
// is nItemID. An item the table does not list has no limit (no value).
std::optional<int> RvGetEtaxMaxLength(int nItemID);

// 1 when item nItemID is listed and a text of nWordLen characters is longer
// than its maximum; 0 when it fits or the item has no limit. A negative
// length (a text that is not valid CP932) is never too long.
int RvIsOverEtaxMaxLength(int nItemID, int nWordLen);

// Distinct keys, each once, in the order of the first row that carries each.
struct RvEtaxKeyList {
    int nCount = 0;
    int aKeys[RV_ETAX_LENGTH_COUNT] = {};

    int size() const { return nCount; }
    const int* begin() const { return aKeys; }
    const int* end() const { return aKeys + nCount; }
};

// The second keys of the rows of source nSource.
RvEtaxKeyList RvGetEtaxSecondKeys(int nSource);

// The third keys of the rows of second key nSecondKey.
RvEtaxKeyList RvGetEtaxThirdKeys(int nSecondKey);
