#pragma once
// The record-list window of the link program: the data list of the chosen
// business-operator database with its function keys, the password and save
// dialogs, over the logic of CCD0010 and the data list.

#include "link/CRvToKqApp.h"

#include <cstdint>
#include <memory>

// The record-list dialog for the run mode; owner is the program's main window
// (the calling window in linked mode, 0 in stand-alone mode).
std::unique_ptr<CRvRecordListDialog> RvWxCreateRecordList(int mode, std::uint64_t owner);
