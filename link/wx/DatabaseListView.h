#pragma once
// The business-operator database list ("事業者データベース一覧") that the
// filter dialog opens with F3 or its reference button, over the logic of
// CD4430 and ChooseDatabase.

#include "storage/VorrCommonDatabase.h"

class wxWindow;

// ChooseDatabase with the wx list: 1 when the list was shown (info replaced
// by the chosen database when the user confirmed), 0 when it was not shown.
int RvWxChooseDatabase(CVorrBopDBInfo& info, wxWindow* owner);
