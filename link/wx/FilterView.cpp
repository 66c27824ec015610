#include "link/wx/FilterView.h"

int RvWxRunFilterDialog(CVorrBopDBInfo&, wxWindow*, CPravDataListFilter&) { return 2; }
