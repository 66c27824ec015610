#include <gtest/gtest.h>

#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<RvTableRegistration> Tables()
{
    std::vector<RvTableRegistration> rows;
    for (const RvTableRegistration* t = g_RvTableRegistrations; t->lpszTable; ++t)
        rows.push_back(*t);
    return rows;
}

std::vector<std::vector<std::string>> Groups()
{
    std::vector<std::vector<std::string>> rows;
    for (int g = 0; g_RvGroupModelTable[g][0]; ++g) {
        std::vector<std::string> row;
        for (int m = 0; m < RV_GROUP_RECORD_SIZE && g_RvGroupModelTable[g][m]; ++m)
            row.push_back(g_RvGroupModelTable[g][m]);
        rows.push_back(row);
    }
    return rows;
}

TEST(DataModelTables, TableCountsAndKinds)
{
    const auto tables = Tables();
    ASSERT_EQ(tables.size(), 593u);
    int master = 0, withAuto = 0;
    std::set<std::string> names;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        ASSERT_NE(tables[i].lpszAutoNumber, nullptr) << tables[i].lpszTable;
        EXPECT_EQ(tables[i].nKind, i < 6 ? 1 : 2) << i;
        master += tables[i].nKind == 1;
        withAuto += tables[i].lpszAutoNumber[0] != '\0';
        names.insert(tables[i].lpszTable);
    }
    EXPECT_EQ(master, 6);
    EXPECT_EQ(withAuto, 318);
    EXPECT_EQ(names.size(), 593u);
}

// Entry number (1-based), table, auto-number column.
TEST(DataModelTables, SampleTableRows)
{
    struct Case {
        int entry;
        const char* table;
        const char* autoNumber;
    };
    const Case cases[] = {
        {1, "RvMaster_ChouhyoNo_Itiran", "RvMaster_No_AutoNumber"},
        {3, "RvMaster_Res_Itiran", ""},
        {6, "RvMaster_Cyouhyou", "RvMaster_Cyouhyou_AutoNum"},  // [C]
        {7, "RvFuyouItiran", "RvKihon_Fuyou_AutoNumber"},
        {13, "RvHometownTaxService", "RvHometownTaxService_ServiceID"},
        {14, "RvLTInfo_KUAI_030", "RvLTInfo_KUAI_030_AutoNumber"},  // [A]
        {31, "RvKUAI_010", ""},
        {49, "RvKUAF_020_Kyuyo", "RvKUAF_020_KyuyoAutoNumber"},  // [B]
        {168, "RvSISC_300_Bunri", "RvSISC_300_D3680_AutoNum"},
        {385, "RvSITE_Z01310_Page", "RvSITE_Z01310_Page_AutoNumber"},
        {516, "RvSITE_Z06900_Meisai", "RvSITE_Z06900_Meisai_AutoNumber"},
        {517, "RvFZS_0300", ""},     // the compensation input sheet's heading, registered after the list
        {518, "RvPrintOption", ""},  // then the tables of what a user types that the list leaves without one
        {519, "RvFudousanDlg", "RvFudousanDlg_AutoNumber"},
        {592, "RvFZS_0910", ""},
        {593, "RvFZD0140_Notice", "RvFZD0140_Notice_AutoNumber"},  // the foreign module's notice list
    };
    const auto tables = Tables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_STREQ(tables[c.entry - 1].lpszTable, c.table);
        EXPECT_STREQ(tables[c.entry - 1].lpszAutoNumber, c.autoNumber);
    }
}

TEST(DataModelTables, GroupCountsAndShapes)
{
    const auto groups = Groups();
    ASSERT_EQ(groups.size(), 198u);
    EXPECT_EQ(groups.front()[0], "CommonData");
    EXPECT_EQ(groups.back()[0], "Z06900Group");
    int single = 0;
    std::map<std::string, int> memberships;
    std::set<std::string> groupNames;
    for (const auto& g : groups) {
        groupNames.insert(g[0]);
        single += g.size() == 2;
        for (std::size_t m = 1; m < g.size(); ++m)
            ++memberships[g[m]];
    }
    EXPECT_EQ(groupNames.size(), 198u);
    EXPECT_EQ(single, 15);
    // Three models stand in CommonData, CopyData and CarryOver; no other in two groups.
    for (const auto& [name, count] : memberships) {
        const bool shared = name == "RvKihonJouhou" || name == "RVCDlg" || name == "RvSICM";
        EXPECT_EQ(count, shared ? 3 : 1) << name;
    }
    // Every table but RvSITE_Z01310_Page is a member: 592 table members (RvFZS_0300, a member of
    // FZS_0300Group, and the 76 tables of typed items after it among them), 522 others.
    std::set<std::string> tableNames;
    for (const auto& t : Tables())
        tableNames.insert(t.lpszTable);
    int tableMembers = 0;
    for (const auto& [name, count] : memberships)
        tableMembers += tableNames.count(name) ? 1 : 0;
    EXPECT_EQ(tableMembers, 592);
    EXPECT_EQ(memberships.size() - tableMembers, 522u);
    EXPECT_EQ(memberships.count("RvSITE_Z01310_Page"), 0u);
}

TEST(DataModelTables, SampleGroups)
{
    std::map<std::string, std::vector<std::string>> byName;
    for (const auto& g : Groups())
        byName[g[0]] = std::vector<std::string>(g.begin() + 1, g.end());
    EXPECT_EQ(byName["CommonData"],
              (std::vector<std::string>{"RvKihonJouhou", "RVCDlg", "RvSICM", "RvSITE_Z0XXXX", "RvBopMNC"}));
    EXPECT_EQ(byName["CommonData2"], (std::vector<std::string>{"RvFuyouItiran", "RvHaiguusya"}));
    EXPECT_EQ(byName["FixData"], (std::vector<std::string>{"RvMaster_Cyouhyou", "RvMaster_Chouhyo_Info",
                                                           "RvMaster_ChouhyoNo_Itiran", "RvMaster_KeisikiID_Itiran",
                                                           "RvMaster_PaperType_Info", "RvMaster_Res_Itiran"}));
    EXPECT_EQ(byName["SearchData"], (std::vector<std::string>{"RvKensakuDlg"}));
    ASSERT_EQ(byName["MainData"].size(), 67u);
    EXPECT_EQ(byName["MainData"].front(), "RvCommonData");
    EXPECT_EQ(byName["BatProcData"].size(), 16u);
    EXPECT_EQ(byName["BatProcData"].back(), "RvBD0200");
    for (const char* g : {"SyotokuDataA", "SyotokuDataE", "DAIS_09X_10X_Group", "CopyData", "CarryOver",
                          "FZS_CommonGroup", "SinkokusyoX2"})
        EXPECT_TRUE(byName.count(g)) << g;
    EXPECT_EQ(byName["SyotokuDataC"], (std::vector<std::string>{"RvSIST_C"}));
}

// Every group a sheet kind names is registered.
TEST(SheetKinds, CountsAndGroupsRegistered)
{
    std::set<std::string> groupNames;
    for (const auto& g : Groups())
        groupNames.insert(g[0]);
    int kinds = 0;
    std::set<std::string> names;
    std::set<int> seen;
    for (const RvSheetKindGroup* r = g_RvSheetKindGroups; r->lpszGroup; ++r) {
        ++kinds;
        EXPECT_TRUE(seen.insert(r->nKind).second) << r->nKind;
        names.insert(r->lpszGroup);
        EXPECT_TRUE(groupNames.count(r->lpszGroup)) << r->lpszGroup;
    }
    EXPECT_EQ(kinds, 187);
    EXPECT_EQ(names.size(), 171u);
}

TEST(SheetKinds, Translation)
{
    struct Case {
        int kind;
        const char* group;  // "" for no group
    };
    const Case cases[] = {
        {10, "SinkokusyoA1"},
        {8010, "KOUS_010Group"},
        {9000, ""},
        {4150, "FZS_5XX0Group"},
        {4200, "FZS_5XX0Group"},
        {4260, "FZS_5XX0Group"},
        {4155, ""},
        {3040, "DAIS_04XGroup"},
        {3041, "DAIS_04XGroup"},
        {3010, ""},
        {3011, "DAIS_01XGroup"},
        {7013, "Z013X0Group"},
        {7100, "Z100X0Group"},
        {7002, ""},
        {7016, ""},
        {7109, ""},
        {0, ""},
        {-1, ""},
        {190, ""},
        {240, ""},
        {510, "KUTE_KCTGroup"},
        {1200, "FS_2400Group"},
        {5020, "FES_0200Group"},
        {7114, "Z11400Group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CString group("left over");
        EXPECT_EQ(RvSheetKindToGroupName(c.kind, group), c.group[0] ? 1 : 0);
        EXPECT_STREQ(group.GetString(), c.group);
    }
}

}  // namespace
