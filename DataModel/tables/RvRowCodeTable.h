// The repeating items whose rows carry a generated row code, each with the
// form code and sub-number that begin its codes. A row code is 20 digits: the
// form code in nine, the sub-number in two and a counter value in nine
// ("%09ld%02ld%09ld"), so 00000304102000000005 is the fifth code given on
// form 3041 under sub-number 2. Constant data, searched in table order.
#pragma once

#include "platform/mfc/CString.h"

#include <span>

struct RvRowCodeRow {
    int nItemID;     // the repeating text item that holds the codes
    int nSheetKind;  // the form code that begins its codes
    int nSubNo;      // the sub-number after it
};

inline constexpr int RV_ROW_CODE_COUNT = 41;

// The whole table, first row to last.
std::span<const RvRowCodeRow> RvGetRowCodeTable();

// The first row of the item; nullptr when the item carries no row codes.
const RvRowCodeRow* RvFindRowCodeRow(int nItemID);

// The row code of a row and a counter value: "%09ld%02ld%09ld" of the form
// code, the sub-number and the counter.
CString RvMakeRowCode(const RvRowCodeRow& row, long nCounter);
