// Row codes of detail rows: a 20-digit text that names a row apart from its
// position. A row gets the next code of its form when it first holds data
// and loses it when it is empty again; the counter item keeps the last
// counter value given, so codes of deleted rows are never given again.
#pragma once

#include "platform/mfc/Collections.h"

// Gives (code item, row) the next code of its form: the counter (counter
// item, counter row) is raised by one first (a null counter becomes 1).
// Nothing for an item without row codes.
void RvxUpdateRowCode(int codeID, int row, int counterID, int counterRow);
// Gives a new code to every row of the code item, up to the row count of the
// row-count item, whose code is null.
void RvxUpdateRowCodeTorihiki(int countID, int codeID, int counterID, int counterRow);
// Gives codes to the rows where a member holds data and takes them from the
// rows where none does. The row count is that of the row-count item, or 1
// when it is -1; the row-count item itself is not a member of the test. With
// testFlag non-zero a member is empty while it holds its initial value;
// with 0 by its kind (input: initial value, calculated: no value,
// input-or-calculated: no value while calculating, else initial value).
void RvxUpdateRowCodeAll(const CWordArray& members, int countID, int codeID, int counterID, int counterRow,
                         int testFlag);
