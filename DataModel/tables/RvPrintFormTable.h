// The print-form catalogue: every printable page of a return, in the order in
// which the batch-print selection lists them, and the document groups under
// which that list is headed.
//
// Each document is one printed set. Its first row carries the title; the rows
// after it with the same set number and an empty title are its further pages
// and are not listed on their own. Both tables are constant data, read in
// table order.
#pragma once

#include "platform/mfc/CString.h"

#include <span>

struct RvPrintFormRow {
    int nGroup;               // document group 1 to 10 (RvGetDocumentGroupName)
    int nSet;                 // printed set 1 to 186, shared by every page of a document
    const char* pszTitle;     // name in the selection list; "" on a further page
    int nSheetKind;           // RvSinkokusyoKubun of the page
    int nPage;                // 10, 20, 30, 40 first to fourth page; 25 joint-debt annex;
                              // 200 a sheet with a variable number of pages
    int nCopyKind;            // 20 submitted copy, 10 taxpayer's or only copy, 30 resident
                              // tax; on detail pages and annexes the attachment variant
    int nColorFlag;           // 1 printed with the printer's colour setting, else 0
    const char* pszTemplate;  // print template file name ("*.TPT")
    const char* pszFormCode;  // form code, five or six digits
};

inline constexpr int RV_PRINT_FORM_COUNT = 242;
inline constexpr int RV_DOCUMENT_GROUP_COUNT = 11;  // groups 0 (no name) to 10

// The whole catalogue, first row to last.
std::span<const RvPrintFormRow> RvGetPrintFormTable();

// The row at nIndex (0 to RV_PRINT_FORM_COUNT - 1); nullptr for any other index.
const RvPrintFormRow* RvGetPrintFormRow(int nIndex);

// The name of document group nGroup: group 0 has the empty name, 1 to 10 their
// headings; any other number gives the empty text.
CString RvGetDocumentGroupName(int nGroup);
