#pragma once
// The arrays of 32-bit values, as CArray instantiations like CWordArray
// (Collections.h).

#include "platform/mfc/Collections.h"

class CDWordArray : public CArray<DWORD, DWORD> {};

class CUIntArray : public CArray<UINT, UINT> {};
