#pragma once
// The path of the item map file: the product's program folder followed by the
// product code "Rv52" and "Data.map".

#include "platform/mfc/CString.h"

// The program folder is "CurrentFolder" joined with "ProgramFolder" under the
// product key (SYOTOKU\Rv52); when either is missing the bare file name
// "Rv52Data.map" comes back.
CString RvxGetIDConvDataPath();
