#include <gtest/gtest.h>

#include <string>

#include "DataModel/tables/RvSinkokuDateEraTable.h"

namespace {

TEST(SinkokuDateEraTable, Eras)
{
    // Every row is found by its era (so no era stands twice) and has a key.
    for (const RvSinkokuDateEraRow& row : RvGetSinkokuDateEraTable()) {
        EXPECT_EQ(RvFindSinkokuDateEra(row.nEra), &row) << row.nEra;
        EXPECT_NE(std::string(row.pszKey), "") << row.nEra;
    }
    struct Case {
        int era;
        const char* key;  // nullptr: not in the table
        const char* name;
    };
    const Case cases[] = {
        {CMX_GENGO_HEISEI, "CD_DlgSinkokuDate_Gg04", "\x95\xbd\x90\xac"},  // 平成
        {CMX_GENGO_REIWA, "CD_DlgSinkokuDate_Gg05", "\x97\xdf\x98\x61"},   // 令和
        {CMX_GENGO_SHOWA, nullptr, nullptr},
        {CMX_GENGO_MEIJI, nullptr, nullptr},
        {CMX_GENGO_NONE, nullptr, nullptr},
        {6, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const RvSinkokuDateEraRow* row = RvFindSinkokuDateEra(c.era);
        if (!c.key) {
            EXPECT_EQ(row, nullptr) << c.era;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.era;
        EXPECT_EQ(row->nEra, c.era);
        EXPECT_STREQ(row->pszKey, c.key);
        EXPECT_EQ(std::string(row->strDefault.GetString()), c.name) << c.era;
    }
}

}  // namespace
