// What the income-detail dialogs of the transfer, retirement and share
// incomes share: the row list of the income-breakdown rows of a kind, the
// amounts, kind text and payer text taken over through such a list, the
// payer text of a walk over the rows of an input form, and the mode switch
// of the dialogs that put some of their items to input or calculation by the
// source chosen.
//
// The income breakdown: 10634 its row group (the number of rows), 10584 the
// row attribute (0 a normal detail row), 10586 the row's income kind (a
// position in a kind list), 10590 the kind text, 10592 and 10594 the two
// payer/place texts. A row list is a repeating amount whose rows hold, in
// ascending order, the breakdown rows of the dialog's kinds, or exactly one
// empty row when there are none.
//
// Every function reads quietly: an item or a row that does not exist reads as
// null, whatever the registry's exception mode.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "fields/IDObject.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueString.h"

// The breakdown's items read here.
enum : int {
    kRvSIBreakdownRows = 10634,
    kRvSIBreakdownAttribute = 10584,
    kRvSIBreakdownKind = 10586,
    kRvSIBreakdownKindText = 10590,
    kRvSIBreakdownText2 = 10592,
    kRvSIBreakdownText1 = 10594,
};

// The number of rows of an item; 0 for an ID without an item.
int RvSIRowCount(int id);

// Rebuilds the row list: every row removed, then one row per normal detail
// row of the breakdown whose kind (read through the pattern's kind list) is
// one of kinds (-1-ended), or one empty row when none is.
void RvSIBuildBreakdownList(int listId, const int* kinds, int pattern);

// The pattern through which a dialog that follows the return kind reads the
// breakdown rows' kinds: 4 on the final return A (item 5 code 0), else 3.
int RvSIPatternByReturnKind();

// The breakdown row that row 0 of the list holds; -1 when row 0 is empty.
int RvSIFirstListedRow(int listId);

// The breakdown column summed over the rows of the list (null when row 0 of
// the list is empty or every value is null).
CCmxIsValueBCD RvSIBreakdownSum(int listId, int columnId);

// The kind text of the first listed row; null when row 0 of the list is empty.
CCmxIsValueString RvSIBreakdownKindText(int listId);

// The payer/place text of the list: the first listed row's 10592 then 10594,
// with " 他%d件" (rows minus 1) for 2 to 1000 rows when that stays within 48
// bytes, cut to 48 bytes; null when row 0 of the list is empty.
CCmxIsValueString RvSIBreakdownPayerText(int listId);

// The text with " 他%d件" (count minus 1) appended when 2 <= count <= 1000
// and the result is at most limit bytes long; else the text as it is. A null
// text counts as empty when the suffix is added.
CCmxIsValueString RvSIWithOthers(const CCmxIsValueString& text, int count, int limit);

// The text cut to its first limit bytes without splitting a double-byte
// character; null stays null.
CCmxIsValueString RvSICut(const CCmxIsValueString& text, int limit);

// The payer text of a walk over input-form rows: count rows that passed the
// dialog's test, name and second text of the first counting row with a name.
// No name: null. One row: the name, a blank and the second text (the name
// alone without a second text). More rows: the name with the suffix within
// limit bytes. The result is cut to limit bytes when cut is set.
CCmxIsValueString RvSIPayerOfRows(const CCmxIsValueString& name, const CCmxIsValueString& second, int count, int limit,
                                  bool cut);

// --- figures shown from the income-by-kind sheet ----------------------------------------------

// 1 while return page 4 (the loss return, sheet kind 60) is selected, else 0;
// the code function of the items that show section D then and sections B, C
// or E otherwise (CRvByCode; the ID and row are not read).
int RvSIPage4(int id, int row);

// Picks of those items by the order of their reads (375, 371 first):
// (375, 371, page-4 ID, other ID, ...)
inline constexpr RvPick kRvSIPage4Second[] = {{1, 2}, {0, 3}, {-1, 0}};
// (375, 371, other ID, page-4 ID, ...)
inline constexpr RvPick kRvSIPage4Third[] = {{1, 3}, {0, 2}, {-1, 0}};
// (375, 371, ID): the item's value without page 4, null with it.
inline constexpr RvPick kRvSIWithoutPage4[] = {{0, 2}, {-1, 0}};
