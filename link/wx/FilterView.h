#pragma once
// The search filter window ("検索（フィルタ）") that the record list opens
// with F5, over the logic of CD0030.

#include "storage/PravDataListFilter.h"
#include "storage/VorrCommonDatabase.h"

class wxWindow;

// Runs the filter dialog modally with a copy of info. On IDOK (1) the result
// filter is in filter and the dialog's database info in info; on any other
// result (IDCANCEL 2) both are left as they were.
int RvWxRunFilterDialog(CVorrBopDBInfo& info, wxWindow* owner, CPravDataListFilter& filter);
