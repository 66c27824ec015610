// CUIntArray: the array of unsigned ints that the item-value operations fill
// with member IDs (the MFC collection of that name, on CArray).
#pragma once

#include "platform/mfc/Collections.h"
#include "platform/mfc/Types.h"

class CUIntArray : public CArray<UINT, UINT> {};
