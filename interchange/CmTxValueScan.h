#pragma once
// The value scanner that the import checks share: the number, the
// letters-and-digits and the date checks of an imported text. The import of
// the intermediate file (CCmTxImport) and the definition-driven XML import
// (CCmTxImportEx) both check by these rules; how a text is shaped and stored
// afterwards stays with each of them.

#include "platform/mfc/CString.h"

// A number: blanks (space, tab) before the first digit are removed, a blank
// after a digit cuts the text there and ends the check with success; one sign
// of each kind before the digits and the point, one point after a digit. 1
// when a digit was seen; otherwise the text is emptied and 0 returned.
int CmTxScanNumber(CString& text);
// Leading blanks, then only digits, Latin letters and half-width katakana
// (single bytes 0xA1 to 0xDF). An empty or all-blank text passes.
int CmTxScanNumAlpha(const CString& text);
// A copy passes CmTxScanNumber, is 8 characters long and reads as a valid
// Gregorian date YYYYMMDD. The text itself is not changed.
int CmTxScanDate(const CString& text);
