// The kinds of assets and debts of the statement of assets and debts: 29 rows
// of a code, a name and three list flags. Lists 1 and 2 offer the asset kinds
// (list 2 without the crypto-asset kind, code 24), list 3 the debt kinds; the
// empty row of code 0 stands in all three. Constant data, read in table order
// (the first row of a code wins).
#pragma once

#include "values/CmxIsValueBCD.h"

#include <span>

struct RvZaisanKindRow {
    int nCode;            // kind code, 0 to 28
    const char* pszName;  // "" for code 0
    int nList1;           // 1 when the kind is offered in list 1, else 0
    int nList2;           // the same for list 2
    int nList3;           // the same for list 3
};

inline constexpr int RV_ZAISAN_KIND_COUNT = 29;

// The whole table, first row to last.
std::span<const RvZaisanKindRow> RvGetZaisanKindTable();

// The row at nIndex (0 to RV_ZAISAN_KIND_COUNT - 1); nullptr for any other
// index.
const RvZaisanKindRow* RvGetZaisanKindRow(int nIndex);

// The index of the first row with the code; -1 when none. A null code, or one
// with a fraction, is no code of the table.
int RvFindZaisanKindIndex(int nCode);
int RvFindZaisanKindIndex(const CCmxIsValueBCD& code);

// 1 when the row is offered in list nList (1, 2 or 3); 0 for any other list.
int RvIsZaisanKindInList(const RvZaisanKindRow& row, int nList);
