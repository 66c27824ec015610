// The eras of the report-date display ("令和 6年分"): an era, the key of its
// localised name and its default name. The default names are the eras'
// two-kanji names, taken from the era table when the library is loaded.
// Eras not in the table are shown without a name.
#pragma once

#include "platform/mfc/CString.h"
#include "values/CmxIsValueFmDate.h"

#include <span>

struct RvSinkokuDateEraRow {
    CmxGENGO nEra;       // era of the date
    const char* pszKey;  // key of the localised era name
    CString strDefault;  // the name shown when no localised text is installed
};

inline constexpr int RV_SINKOKU_DATE_ERA_COUNT = 2;

// The whole table, first row to last.
std::span<const RvSinkokuDateEraRow> RvGetSinkokuDateEraTable();

// The first row of the era; nullptr for an era not in the table.
const RvSinkokuDateEraRow* RvFindSinkokuDateEra(int nEra);
