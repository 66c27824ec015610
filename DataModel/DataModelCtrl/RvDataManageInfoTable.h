#pragma once
// The 166 data-management columns of a return record, in registration order,
// ended by a record whose name is null.

#include "storage/BrelDataModel.h"

extern const DataManageInfo g_RvDataManageInfo[];
