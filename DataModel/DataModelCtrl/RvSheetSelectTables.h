#pragma once
// The fixed lists of the sheet selection and of the sheet passes: which sheet
// kinds each custom mode brings (and which of them are forced on), the
// statements coupled to the blue/white kind, the document groups shared by a
// pair of kinds, the derived groups with their marker items, and the kinds
// whose selection follows from other kinds.

#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include <cstddef>

// A sheet kind of a custom mode and whether it is always selected there.
struct RvModeSheetKind {
    int nKind;
    int bForced;
};

// Foreign-national sheet kinds (custom mode 1); all forced.
extern const int g_RvForeignSheetKinds[];
extern const std::size_t g_RvForeignSheetKindCount;
// Firm-module sheet kinds (custom mode 2) with their forced flags.
extern const RvModeSheetKind g_RvFirmModuleSheetKinds[];
extern const std::size_t g_RvFirmModuleSheetKindCount;
// Foreign-source income sheet kinds (custom mode 3) with their forced flags.
extern const RvModeSheetKind g_RvForeignIncomeSheetKinds[];
extern const std::size_t g_RvForeignIncomeSheetKindCount;

// A statement and the blue/white kind it belongs to (0 blue, 1 white).
struct RvAosiroSheet {
    int nKind;
    int nAosiro;
};
extern const RvAosiroSheet g_RvAosiroSheets[];
extern const std::size_t g_RvAosiroSheetCount;

// A document group shared by two sheet kinds.
struct RvSharedDocGroup {
    const char* lpszGroup;
    int nKindA;
    int nKindB;
};
extern const RvSharedDocGroup g_RvSharedDocGroups[];
extern const std::size_t g_RvSharedDocGroupCount;

// A derived group: needed when any of its source kinds is selected (kinds end
// with -1), with the two exceptions of kind 60 noted in the table; its marker
// item exists exactly when the group does.
struct RvDerivedGroup {
    const char* lpszGroup;
    int nMarker;
    int nKinds[5];
};
extern const RvDerivedGroup g_RvDerivedGroups[];
extern const std::size_t g_RvDerivedGroupCount;

// A target kind whose selection is 1 when any of its source kinds (ended by
// -1) is selected.
struct RvCoupledKind {
    int nTarget;
    int nSources[5];
};
extern const RvCoupledKind g_RvKUTE_KCTCoupling[];
extern const std::size_t g_RvKUTE_KCTCouplingCount;
extern const RvCoupledKind g_RvZEHICoupling[];
extern const std::size_t g_RvZEHICouplingCount;

// The income-data groups, one per section of the income by kind, in the
// order they are made and destroyed: those of the sections that the
// selected pages open (RvAxGetSyotokuSections) exist.
struct RvSyotokuGroup {
    RvSyotokuSections nSection;
    const char* lpszGroup;
};
extern const RvSyotokuGroup g_RvSyotokuDataGroups[];
extern const std::size_t g_RvSyotokuDataGroupCount;

// The document kinds of the document-selection snapshot.
extern const int g_RvDocSelKinds[10];

// 1 when the kind may exist under the current custom mode, or under the
// mode given.
int IsSheetKindAvailable(int kind);
int IsSheetKindAvailable(int kind, RvxCustomMode mode);
// 1 when the kind is available and always selected under the current mode.
int IsSheetKindForced(int kind);
