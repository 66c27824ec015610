#include "DataModel/helpers/records/RvCustomMode.h"

#include "fields/IDCalcRunHook.h"
#include "platform/mfc/Types.h"
#include "platform/settings/Settings.h"

namespace {

// True when the number under "Environment" of the open key reads 1.
bool NumberIsOne(const CSettingsKey& key, const char* name)
{
    DWORD number = 0;
    return key.GetDWORD("Environment", name, number) && number == 1;
}

int g_holds = 0;  // the holds alive
RvxCustomMode g_held = RvxCustomModeNone;

// The recalculation runs alive (the registry's outermost zCalcAll), and the
// mode read at the first question of the outermost one. A run that asks
// nothing reads nothing.
int g_runs = 0;
unsigned g_runSerial = 0;  // of the outermost run alive, or of the last one
bool g_runRead = false;
RvxCustomMode g_runMode = RvxCustomModeNone;

// The three numbers are read from one opening of the product key: each
// opening reads both settings files. That is what RvDxGetForeignTaxValue and
// a look at each add-on number answer one by one: a key that does not open
// gives none of them.
RvxCustomMode ReadCustomMode()
{
    CSettingsKey key;
    if (!key.Open("SYOTOKU", "Rv52"))
        return RvxCustomModeNone;
    RvxCustomMode mode = RvxCustomModeNone;
    if (NumberIsOne(key, "ForeignTaxAddOn"))
        mode = RvxCustomModeForeignTax;
    if (NumberIsOne(key, "ForeignTax02AddOn"))
        mode = RvxCustomModeForeignTax02;
    if (NumberIsOne(key, "ForeignTax03AddOn"))
        mode = RvxCustomModeForeignTax03;
    return mode;
}

void HoldThroughRun(int starting)
{
    if (starting) {
        if (g_runs++ == 0) {
            g_runRead = false;
            g_runSerial = g_runSerial + 1 == 0 ? 1 : g_runSerial + 1;
        }
    } else if (g_runs > 0) {
        --g_runs;
    }
}

// Every recalculation of the process holds the mode: its calculations ask
// for it some thirty times in a full recalculation.
const bool g_runHook = (CIDSetCalcRunHook(&HoldThroughRun), true);

}  // namespace

unsigned RvxCalcRunSerial() { return g_runs > 0 ? g_runSerial : 0; }

RvxCustomMode RvxGetCustomMode()
{
    if (g_holds)
        return g_held;
    if (g_runs == 0)
        return ReadCustomMode();
    if (!g_runRead) {
        g_runMode = ReadCustomMode();
        g_runRead = true;
    }
    return g_runMode;
}

RvxCustomModeHold::RvxCustomModeHold()
{
    if (g_holds == 0)
        g_held = ReadCustomMode();
    ++g_holds;
}

RvxCustomModeHold::~RvxCustomModeHold() { --g_holds; }
