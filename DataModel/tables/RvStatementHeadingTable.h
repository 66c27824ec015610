// Headings of the two statement families: 0 the blue-return financial
// statements, 1 the income and expense statements.
#pragma once

#include "platform/mfc/CString.h"

// Stores the heading of nGroup in strHeading and returns 1; returns 0 and
// leaves strHeading unchanged for any other number.
int GetMidashiStringByGroup(int nGroup, CString& strHeading);
