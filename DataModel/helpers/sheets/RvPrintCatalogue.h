// Queries over the print-catalogue items (repeating items that the data model
// fills from its print catalogue, one row per catalogue entry), the reset of
// the print-option items, the printer colour mode, the layouts, page and
// record counts of detail tables, the mode switch of the income-breakdown
// detail items, the OCR print offsets of the settings and the fixed texts of
// the two confirmation checklists.
#pragma once

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueString.h"

typedef int RvInsatuPage;
typedef int RvInsatuType;
typedef int RVX_MEISAI_ID;

// Item 342 (sheet number) or 343 (setting sheet number) of the first row
// whose items 339, 340 and 341 hold kind, page and type; null when none.
CCmxIsValueString RvAxGetInsatuSheetNo(RvSinkokusyoKubun kind, RvInsatuPage page, RvInsatuType type);
CCmxIsValueString RvAxGetInsatuSetteiSheetNo(RvSinkokusyoKubun kind, RvInsatuPage page, RvInsatuType type);
// Item 348 (sheet name) or 346 (program sheet type) of the first row whose
// item 345 holds the form code and item 347 the sequence.
CCmxIsValueString RvAxGetInsatuSheetName(const char* formCode, const CCmxIsValueBCD& sequence);
CCmxIsValueString RvAxGetInsatuProgramSheetType(const char* formCode, const CCmxIsValueBCD& sequence);
// Empties the array, then appends item 347 of every row whose item 345 holds
// the form code, in row order.
void RvAxGetInsatuJunArray(const char* formCode, CArray<CCmxIsValueBCD, const CCmxIsValueBCD&>& sequences);
// Item 351 at the first row whose item 350 holds the key.
CCmxIsValueString RvAxGetInsatuResFile(const char* resourceKey);
// Item 357 at the first row whose item 355 holds the key.
CCmxIsValueString RvAxGetInsatuResID(const char* resourceKey);
// Item 356 (program resource) or 358 (paper resource) at the first row whose
// items 355 and 357 hold the two keys.
CCmxIsValueString RvAxGetInsatuProgramResID(const char* firstKey, const char* secondKey);
CCmxIsValueString RvAxGetInsatuPaperResID(const char* firstKey, const char* secondKey);
// Empties the array, then appends item 353 of every row whose item 352 holds
// the key.
void RvAxGetInsatuResSheetTypeArray(const char* resourceKey, CStringArray& sheetTypes);
// The integer of item 1711 at the row that item 1713 row 0 names (null: row
// 0); a null value of item 1711 gives 0.
RvInsatuType RvAxGetInsatuYousikiSentaku();
// Every row of the print-option items (381 to 1075, 1534 to 1541, 1596 to
// 1610) back to its initial value.
void RvAxInitInsatuData();
// The item IDs that RvAxInitInsatuData resets, in order.
const std::vector<int>& RvAxInsatuDataItems();

// The colour mode of the default printer of the business and product. There
// is no print library behind this system: always 0 ("unknown"), which the
// callers treat as colour mode 2.
int RvAxGetPrinterColorMode(const char* businessKey, const char* productKey, int number);

// The layout of a detail table: 1 with its start index, lines on a page and
// flag; 0 with -1, -1, 0 for an ID without a row.
int RvxGetMeisaiInfo(RVX_MEISAI_ID id, int& start, int& lines, int& flag);
int RvxGetMeisaiStartIndex(RVX_MEISAI_ID id);           // -1 when none
int RvxGetMeisaiNumberOfLinesOnPage(RVX_MEISAI_ID id);  // -1 when none

// The number of rows from the start row (a negative start counts as 0) up to
// the last row, at most that of the detail item (and of the range item's
// last value, whose row 0 raises the start), at which an item of the
// -1-terminated list does not hold its initial value; 0 when none.
int RvxGetLastRecord(const int* ids, int detailItem, int rangeItem, int startRow);
// The pages that many rows fill at linesPerPage rows a page (the quotient,
// one more for a remainder); 0 for linesPerPage below 1.
int RvxGetLastPage(const int* ids, int detailItem, int rangeItem, int linesPerPage, int startRow);
// The last row, below the row count of item 10762, at which one of the nine
// medical detail items holds a value; -1 when none.
int RvxGetIRYMeisaiLastIdxForPrint();
// 0 when the kinds are equal; otherwise, for kinds 0 to 2, switches the
// eleven income-breakdown detail items at the row to the modes of the new
// kind, and returns 1.
int RvxChangeModeUtiwakeMeisai(int oldKind, int newKind, int row);

// "DefOffsetX"/"DefOffsetY" and "DefScaleLengthX"/"DefScaleLengthY" under
// "Environment\DefaultOcrPrintInf": each out value is set only when its number
// reads. Always 1.
int RvxGetDefOffsetXY(int& x, int& y);
int RvxGetDefScaleLengthXY(int& x, int& y);

// The fixed texts of the insurance-premium and return-content confirmation
// checklists: their lines joined by CR LF.
CCmxIsValueString RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_HKN();
CCmxIsValueString RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_SNK();
