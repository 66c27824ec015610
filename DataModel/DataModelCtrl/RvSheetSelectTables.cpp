#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"

#include "DataModel/helpers/records/RvCustomMode.h"

#include <iterator>

const int g_RvForeignSheetKinds[] = {1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1200};
const std::size_t g_RvForeignSheetKindCount = std::size(g_RvForeignSheetKinds);

const RvModeSheetKind g_RvFirmModuleSheetKinds[] = {
    {4010, 0}, {4020, 0}, {4030, 0}, {4040, 0}, {4050, 0}, {4060, 0}, {4070, 0}, {4080, 0}, {4090, 0},
    {4100, 0}, {4110, 0}, {4120, 0}, {4130, 1}, {4140, 1}, {4150, 1}, {4160, 1}, {4170, 1}, {4180, 1},
    {4190, 1}, {4200, 1}, {4210, 1}, {4220, 1}, {4230, 1}, {4240, 1}, {4250, 1}, {4260, 1},
};
const std::size_t g_RvFirmModuleSheetKindCount = std::size(g_RvFirmModuleSheetKinds);

const RvModeSheetKind g_RvForeignIncomeSheetKinds[] = {{5010, 0}, {5020, 0}};
const std::size_t g_RvForeignIncomeSheetKindCount = std::size(g_RvForeignIncomeSheetKinds);

const RvAosiroSheet g_RvAosiroSheets[] = {{70, 0}, {80, 0}, {90, 0}, {100, 0}, {110, 1}, {120, 1}, {130, 1}, {140, 1}};
const std::size_t g_RvAosiroSheetCount = std::size(g_RvAosiroSheets);

const RvSharedDocGroup g_RvSharedDocGroups[] = {
    {"DAIS_04XGroup", 3040, 3041}, {"DAIS_05XGroup", 3050, 3051}, {"DAIS_06XGroup", 3060, 3061},
    {"DAIS_07XGroup", 3070, 3071}, {"DAIS_08XGroup", 3080, 3081},
};
const std::size_t g_RvSharedDocGroupCount = std::size(g_RvSharedDocGroups);

// "KurikosiSonsitu" is needed with kind 30 and without kind 60,
// "SasihikiSonsitu" with both; the passes test kind 60 themselves.
const RvDerivedGroup g_RvDerivedGroups[] = {
    {"NouzeichiKubun", 3294, {6010, 6040, -1}},  {"KurikosiSonsitu", 8350, {30, -1}},
    {"SasihikiSonsitu", 3395, {30, -1}},         {"GenkaEiMeiData", 3625, {70, 110, -1}},
    {"GenkaTaMeiData", 3661, {80, 120, -1}},     {"GenkaFuMeiData", 3697, {90, 130, -1}},
    {"FudousanMeiData", 3839, {90, 130, -1}},    {"GenkaNoMeiData", 3733, {100, 140, -1}},
    {"GenkaZaMeiData", 3769, {145, -1}},         {"DAIS_09X_10X_Group", 18166, {3091, 3101, -1}},
    {"BunriHaitouBessi", 12461, {310, 320, -1}},
};
const std::size_t g_RvDerivedGroupCount = std::size(g_RvDerivedGroups);

const RvCoupledKind g_RvKUTE_KCTCoupling[] = {{510, {90, 130, -1}}};
const std::size_t g_RvKUTE_KCTCouplingCount = std::size(g_RvKUTE_KCTCoupling);

const RvCoupledKind g_RvZEHICoupling[] = {
    {371, {50, -1}},
    {375, {70, 110, -1}},
    {376, {80, 120, -1}},
    {377, {90, 100, 130, 140, -1}},
};
const std::size_t g_RvZEHICouplingCount = std::size(g_RvZEHICoupling);

const RvSyotokuGroup g_RvSyotokuDataGroups[] = {
    {RvSyotokuSectionA, "SyotokuDataA"}, {RvSyotokuSectionB, "SyotokuDataB"}, {RvSyotokuSectionC, "SyotokuDataC"},
    {RvSyotokuSectionD, "SyotokuDataD"}, {RvSyotokuSectionE, "SyotokuDataE"},
};
const std::size_t g_RvSyotokuDataGroupCount = std::size(g_RvSyotokuDataGroups);

const int g_RvDocSelKinds[10] = {3011, 3021, 3031, 3041, 3051, 3061, 3071, 3081, 3091, 3101};

namespace {

template <class T>
const T* FindKind(const T* table, std::size_t n, int kind)
{
    for (std::size_t i = 0; i < n; ++i)
        if (table[i].nKind == kind)
            return &table[i];
    return nullptr;
}

int IsForeignKind(int kind)
{
    for (std::size_t i = 0; i < g_RvForeignSheetKindCount; ++i)
        if (g_RvForeignSheetKinds[i] == kind)
            return 1;
    return 0;
}

}  // namespace

int IsSheetKindAvailable(int kind) { return IsSheetKindAvailable(kind, RvxGetCustomMode()); }

int IsSheetKindAvailable(int kind, RvxCustomMode mode)
{
    if (IsForeignKind(kind))
        return mode == RvxCustomModeForeignTax;
    if (FindKind(g_RvFirmModuleSheetKinds, g_RvFirmModuleSheetKindCount, kind))
        return mode == RvxCustomModeForeignTax02;
    if (FindKind(g_RvForeignIncomeSheetKinds, g_RvForeignIncomeSheetKindCount, kind))
        return mode == RvxCustomModeForeignTax03;
    return 1;
}

int IsSheetKindForced(int kind)
{
    const RvxCustomMode mode = RvxGetCustomMode();
    if (IsForeignKind(kind))
        return mode == RvxCustomModeForeignTax;
    if (const RvModeSheetKind* k = FindKind(g_RvFirmModuleSheetKinds, g_RvFirmModuleSheetKindCount, kind))
        return mode == RvxCustomModeForeignTax02 && k->bForced;
    if (const RvModeSheetKind* k = FindKind(g_RvForeignIncomeSheetKinds, g_RvForeignIncomeSheetKindCount, kind))
        return mode == RvxCustomModeForeignTax03 && k->bForced;
    return 0;
}
