#pragma once
// The data statuses a record of the record list can carry (its
// "CompletionFlag"), for the status choice of the search dialog.
//
// The record list shows a status as its number, and nothing in the data
// management gives names to the numbers, so the list is the numbers it shows:
// 0 (no status set; it has no text, the dialog names it) and 1 to 3, each
// with its number as its text.

#include "platform/mfc/CString.h"

#include <vector>

struct CPravDataStatusInfo {
    int code = 0;
    CString text;
};

// Fills out (emptied first) with the statuses in code order; 1.
int PravGetDataStatusInfo(std::vector<CPravDataStatusInfo>& out);
