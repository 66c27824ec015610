// The nine business statements: the blue-return statements (family 0) and the
// income and expense statements (family 1), each with its sheet kind and
// title. Constant data, read by index.
#pragma once

struct CKessanUchiwakeSheet {
    int nSheetKind;        // RvSinkokusyoKubun of the statement
    const char* pszTitle;  // the statement's title
    int nFirst;            // 0 in every row
    int nFamily;           // 0 blue-return statement, 1 income and expense statement
                           // (the statement-group headings 0 and 1)
    int nIncomeGroup;      // 0 blue-return statements, 1 the other income and expense
                           // statements, 2 that of miscellaneous business income
};

inline constexpr int RV_KESSAN_UCHIWAKE_SHEET_COUNT = 9;

// The row at nIndex (0 to RV_KESSAN_UCHIWAKE_SHEET_COUNT - 1); nullptr for any
// other index.
const CKessanUchiwakeSheet* RvGetKessanUchiwakeSheetRow(int nIndex);
