#include "DataModel/tables/RvSinkokuDateEraTable.h"

namespace {

// Built on first use, which the initialiser below makes the loading of the
// library (after the value library it reads the era names from).
std::span<const RvSinkokuDateEraRow> Eras()
{
    static const RvSinkokuDateEraRow rows[RV_SINKOKU_DATE_ERA_COUNT] = {
        {CMX_GENGO_HEISEI, "CD_DlgSinkokuDate_Gg04", CmxGetGengoString(CMX_GENGO_HENKAN_KANJI, CMX_GENGO_HEISEI)},
        {CMX_GENGO_REIWA, "CD_DlgSinkokuDate_Gg05", CmxGetGengoString(CMX_GENGO_HENKAN_KANJI, CMX_GENGO_REIWA)},
    };
    return rows;
}

[[maybe_unused]] const std::span<const RvSinkokuDateEraRow> s_builtOnLoad = Eras();

}  // namespace

std::span<const RvSinkokuDateEraRow> RvGetSinkokuDateEraTable() { return Eras(); }

const RvSinkokuDateEraRow* RvFindSinkokuDateEra(int nEra)
{
    for (const RvSinkokuDateEraRow& row : Eras())
        if (row.nEra == nEra)
            return &row;
    return nullptr;
}
