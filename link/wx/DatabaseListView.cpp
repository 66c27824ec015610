#include "link/wx/DatabaseListView.h"

int RvWxChooseDatabase(CVorrBopDBInfo&, wxWindow*) { return 0; }
