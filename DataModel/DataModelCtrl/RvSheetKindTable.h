#pragma once
// Sheet kinds and the group model that holds each sheet's tables and models:
// 187 kinds onto 171 group names. The 7000 range is listed, not computed.

struct RvSheetKindGroup {
    int nKind;
    const char* lpszGroup;
};

// Ended by the record whose kind is -1.
extern const RvSheetKindGroup g_RvSheetKindGroups[];

#include "platform/mfc/CString.h"

// Empties group; for a listed kind stores its group name and returns 1, for any
// other value (0, negative, between listed kinds) leaves group empty and
// returns 0. The controller's SheetKubunToGroupModelName answers with this.
int RvSheetKindToGroupName(int kind, CString& group);
// The group name of a listed kind, or null.
const char* RvSheetKindGroupName(int kind);
