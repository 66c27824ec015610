// The fixed lists of the sheet selection, and which kinds each custom mode
// makes available or forces.
#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

TEST(SheetSelectTables, CountsAndForcedFlags)
{
    EXPECT_EQ(g_RvForeignSheetKindCount, 11u);
    EXPECT_EQ(g_RvFirmModuleSheetKindCount, 26u);
    EXPECT_EQ(g_RvForeignIncomeSheetKindCount, 2u);
    EXPECT_EQ(g_RvAosiroSheetCount, 8u);
    EXPECT_EQ(g_RvSharedDocGroupCount, 5u);
    EXPECT_EQ(g_RvDerivedGroupCount, 11u);
    EXPECT_EQ(g_RvZEHICouplingCount, 4u);
    // Firm-module kinds: 4010 to 4260 step 10, forced from 4130 on.
    for (std::size_t i = 0; i < g_RvFirmModuleSheetKindCount; ++i) {
        const int kind = 4010 + 10 * static_cast<int>(i);
        EXPECT_EQ(g_RvFirmModuleSheetKinds[i].nKind, kind);
        EXPECT_EQ(g_RvFirmModuleSheetKinds[i].bForced, kind >= 4130 ? 1 : 0) << kind;
    }
    for (std::size_t i = 0; i < g_RvForeignIncomeSheetKindCount; ++i)
        EXPECT_EQ(g_RvForeignIncomeSheetKinds[i].bForced, 0);
    // Blue statements 70 to 100, white 110 to 140.
    for (std::size_t i = 0; i < g_RvAosiroSheetCount; ++i)
        EXPECT_EQ(g_RvAosiroSheets[i].nAosiro, g_RvAosiroSheets[i].nKind >= 110 ? 1 : 0);
    std::set<std::string> groups;
    for (std::size_t i = 0; i < g_RvDerivedGroupCount; ++i)
        groups.insert(g_RvDerivedGroups[i].lpszGroup);
    EXPECT_EQ(groups.size(), g_RvDerivedGroupCount);
    EXPECT_EQ(g_RvDocSelKinds[0], 3011);
    EXPECT_EQ(g_RvDocSelKinds[9], 3101);
}

// The income-data groups of each kind of return, in the order they are made:
// those of its sections, section D also on a return with pages 3 and 4.
TEST(SheetSelectTables, IncomeDataGroupsOfEachReturn)
{
    struct Case {
        int line;
        RvSinkokuSyubetu type;
        int lossPage;
        std::vector<std::string> groups;
    };
    const Case cases[] = {
        {__LINE__, 0, 0, {}},
        {__LINE__, RvSinkokuSyubetuIppan, 0, {"SyotokuDataA", "SyotokuDataB"}},
        {__LINE__, RvSinkokuSyubetuBunri, 0, {"SyotokuDataA", "SyotokuDataB", "SyotokuDataC", "SyotokuDataE"}},
        {__LINE__,
         RvSinkokuSyubetuBunri,
         1,
         {"SyotokuDataA", "SyotokuDataB", "SyotokuDataC", "SyotokuDataD", "SyotokuDataE"}},
        {__LINE__, RvSinkokuSyubetuSonsitu, 1, {"SyotokuDataA", "SyotokuDataD", "SyotokuDataE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const RvSyotokuSections open = RvxGetSyotokuSections(c.type, c.lossPage);
        std::vector<std::string> groups;
        for (std::size_t i = 0; i < g_RvSyotokuDataGroupCount; ++i)
            if (open & g_RvSyotokuDataGroups[i].nSection)
                groups.push_back(g_RvSyotokuDataGroups[i].lpszGroup);
        EXPECT_EQ(groups, c.groups);
    }
}

TEST(SheetSelectTables, AvailableAndForcedByMode)
{
    struct Case {
        const char* settings;
        int kind;
        int available;
        int forced;
    };
    const char* m1 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n";
    const char* m2 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n";
    const char* m3 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n";
    const Case cases[] = {
        {"", 10, 1, 0},   {"", 1010, 0, 0}, {"", 4130, 0, 0}, {"", 5010, 0, 0}, {m1, 1010, 1, 1},
        {m1, 1200, 1, 1}, {m1, 4130, 0, 0}, {m1, 10, 1, 0},   {m2, 1040, 0, 0}, {m2, 4010, 1, 0},
        {m2, 4120, 1, 0}, {m2, 4130, 1, 1}, {m2, 4260, 1, 1}, {m2, 5020, 0, 0}, {m3, 5010, 1, 0},
        {m3, 5020, 1, 0}, {m3, 4260, 0, 0}, {m3, 1100, 0, 0}, {m3, 150, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " kind " + std::to_string(c.kind));
        helpertest::SettingsFolder settings;
        settings.Machine(c.settings);
        EXPECT_EQ(IsSheetKindAvailable(c.kind), c.available);
        EXPECT_EQ(IsSheetKindForced(c.kind), c.forced);
    }
}
