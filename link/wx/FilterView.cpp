#include "link/wx/FilterView.h"

#include "link/wx/FilterWindow.h"
#include "platform/uiwx/WxOwner.h"

int RvWxRunFilterDialog(CVorrBopDBInfo& info, wxWindow* owner, CPravDataListFilter& filter)
{
    CRvWxFilterDialog dialog(info, owner);
    UiWxAttachToOwner(&dialog);
    if (dialog.ShowModal() != wxID_OK)
        return 2;
    dialog.Logic().GetFilter(filter);
    dialog.Logic().GetDatabaseInfo(info);
    return 1;
}
