#include "DataModel/helpers/records/RvCustomMode.h"

#include "DataModel/helpers/choices/RvNamedText.h"
#include "platform/mfc/Types.h"
#include "platform/settings/Settings.h"

namespace {

// True when the number under "Environment" reads 1.
bool AddOnIsOne(const char* name)
{
    CSettingsKey key;
    if (!key.Open("SYOTOKU", "Rv52"))
        return false;
    DWORD number = 0;
    return key.GetDWORD("Environment", name, number) && number == 1;
}

int g_holds = 0;  // the holds alive
RvxCustomMode g_held = RvxCustomModeNone;

RvxCustomMode ReadCustomMode()
{
    RvxCustomMode mode = RvxCustomModeNone;
    int off = 1;
    if (RvDxGetForeignTaxValue(off) != 0 && off == 0)
        mode = RvxCustomModeForeignTax;
    if (AddOnIsOne("ForeignTax02AddOn"))
        mode = RvxCustomModeForeignTax02;
    if (AddOnIsOne("ForeignTax03AddOn"))
        mode = RvxCustomModeForeignTax03;
    return mode;
}

}  // namespace

RvxCustomMode RvxGetCustomMode() { return g_holds ? g_held : ReadCustomMode(); }

RvxCustomModeHold::RvxCustomModeHold()
{
    if (g_holds == 0)
        g_held = ReadCustomMode();
    ++g_holds;
}

RvxCustomModeHold::~RvxCustomModeHold() { --g_holds; }
