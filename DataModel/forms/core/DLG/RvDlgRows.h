// Row counts for the dialogs of this folder, asked quietly: an item that does
// not exist (a form not opened) has no rows, whatever the registry's
// exception mode.
#pragma once

#include "fields/IDModeScope.h"

// The row count of an item; 0 for an ID without an item.
inline int RvDlgRowCount(int id)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const int n = CIDObject::zGetArraySize(id);
    return n < 0 ? 0 : n;
}
