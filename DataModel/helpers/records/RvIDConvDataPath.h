#pragma once
// The path of the item map file: the product's program folder followed by the
// product code "Rv52" and "Data.map".

#include "platform/mfc/CString.h"

// The program folder is RvxGetProgramFilePath's ("CurrentFolder" joined with
// "ProgramFolder" under the product key; without "ProgramFolder" the installed
// data folder of an installed program, else "CurrentFolder" alone); in the
// build tree, when the product key cannot be opened, the bare file name
// "Rv52Data.map" comes back.
CString RvxGetIDConvDataPath();
