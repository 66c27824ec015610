// The items of the record list's search dialog (group model "SearchData",
// model "RvKensakuDlg", items 1090 to 1132).
//
// The plain inputs (the choice lists, the texts, the registered-only flag and
// the year, month and day parts) come from the kind map; this link makes the
// rest:
// - the conditions and choices (1090, 1092, 1096, 1098, 1105, 1107, 1109,
//   1110, 1113, 1119, 1125, 1127, 1129, 1131): numbers holding a position,
//   initial value 0;
// - the era parts 1100, 1115 and 1121;
// - the dates: 1099 the return year, a year-only date of its era 1100 and
//   era year 1101 (the dialog asks for no month or day, so 1102 and 1103 are
//   kept as plain month and day inputs outside the date); 1114 and 1120 the
//   engagement start and end, whole dates of 1115 to 1118 and 1121 to 1124.
#pragma once

// Creates the object of a search-dialog item and returns 1; 0 for any other ID.
int RvSetUpKensakuObjects(int itemId);
