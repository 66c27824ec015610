// Opening a record through the entry point with the installed catalogue in
// each custom mode: only in mode 2 the module's common group and the groups
// of its selected sheets open, and the module's link makes every item of
// them; in the other modes no item of the module's first range exists after
// the opening. Whole records over a real business-operator database: one of
// mode 2 entered, stored and opened again chains its figures from the basic
// data through the allocation engine to the final sheets and the return; one
// of mode 3 does so on its two foreign-source sheets; opened in mode 0 a
// record with the sheets of both makes no item of them.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "fields/IDModeScope.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace ctrltest;

namespace {

const char* const kModeSettings[] = {
    "",
    "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n",
    "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n",
    "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n",
};

class ForeignModuleOpening : public InstalledCatalogueFixture {};

// Stored in mode 2 with the resident-type (4010) and travel (4020) sheets
// selected, the record opens in mode 2 with an object for every catalogue
// item of the three groups, and recalculates.
TEST_F(ForeignModuleOpening, ModeTwoOpensTheCommonGroupAndTheSelectedSheets)
{
    helpertest::SettingsFolder settings;
    settings.Machine(kModeSettings[2]);
    const long key = StoreSheets({{4010, 1}, {4020, 1}}, 0);
    ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
    for (const char* g : {"FZS_CommonGroup", "FZS_01X0Group", "FZS_0200Group"}) {
        SCOPED_TRACE(g);
        EXPECT_NE(ctrl->IsGroupModelCreated(g), 0);
        const std::vector<int> ids = ItemsOf(g);
        EXPECT_GT(ids.size(), 0u);
        for (int id : ids)
            EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), 1) << "item " << id;
    }
    EXPECT_NO_THROW(CIDObject::zCalcAll());
    EXPECT_EQ(1, DestroyDataModel());
}

// The same record opened in mode 0, 1 or 3: none of the module's groups, and
// no object of the module's first range.
TEST_F(ForeignModuleOpening, OtherModesMakeNoItemOfTheModule)
{
    long key = 0;
    {
        helpertest::SettingsFolder settings;
        settings.Machine(kModeSettings[2]);
        key = StoreSheets({{4010, 1}, {4020, 1}}, 0);
    }
    for (int mode : {0, 1, 3}) {
        SCOPED_TRACE(mode);
        helpertest::SettingsFolder settings;
        settings.Machine(kModeSettings[mode]);
        ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
        CRvDataModelCtrl* ctrl = GetDataModelCtrl();
        ASSERT_NE(ctrl, nullptr);
        ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
        for (const char* g : {"FZS_CommonGroup", "FZS_01X0Group", "FZS_0200Group"})
            EXPECT_EQ(ctrl->IsGroupModelCreated(g), 0) << g;
        int made = 0;
        for (int id = 25262; id <= 26001; ++id)
            made += CRvDataModelCtrl::IDInstanceCheck(id);
        EXPECT_EQ(made, 0);
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
    }
}

// One stored input or expected value: an item at a row, as the plain text of
// an amount (a flag as 0 or 1) or as a text.
struct Cell {
    int line;
    int id;
    int row;
    const char* value;
};

class ForeignModuleRecord : public InstalledCatalogueFixture {
protected:
    static std::string TextOf(int id, int row)
    {
        const CCmxIsValueString v = CIDObject::zGetStringValue(id, row);
        return v.IsNull() ? "<null>" : std::string(v.GetString());
    }
    static std::string FlagOf(int id, int row)
    {
        const CCmxIsValueBOOL v = CIDObject::zGetBOOLValue(id, row);
        return v.IsNull() ? "<null>" : std::to_string(static_cast<int>(v));
    }
    // Enters each amount as a user would; an input that holds the amount
    // already (its initial value) answers 0 and keeps it, so the test reads
    // the amount back.
    static void SetAmounts(const std::vector<Cell>& cells)
    {
        for (const Cell& c : cells) {
            CIDObject::zSetBCDValue(c.id, c.row, CCmxIsValueBCD(c.value));
            ASSERT_EQ(Str(CIDObject::zGetBCDValue(c.id, c.row)), c.value) << "line " << c.line << ": item " << c.id;
        }
    }
    static void ExpectAmounts(const std::vector<Cell>& cells)
    {
        for (const Cell& c : cells)
            EXPECT_EQ(Str(CIDObject::zGetBCDValue(c.id, c.row)), c.value) << "line " << c.line << ": item " << c.id;
    }
    static void ExpectTexts(const std::vector<Cell>& cells)
    {
        for (const Cell& c : cells)
            EXPECT_EQ(TextOf(c.id, c.row), c.value) << "line " << c.line << ": item " << c.id;
    }
    // Every catalogue item of each group has its object.
    void ExpectEveryItemMade(const std::vector<const char*>& groups)
    {
        CRvDataModelCtrl* ctrl = GetDataModelCtrl();
        ASSERT_NE(ctrl, nullptr);
        for (const char* g : groups) {
            SCOPED_TRACE(g);
            ASSERT_NE(ctrl->IsGroupModelCreated(g), 0);
            const std::vector<int> ids = ItemsOf(g);
            EXPECT_GT(ids.size(), 0u);
            for (int id : ids)
                EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), 1) << "item " << id;
        }
    }
    // Gives a row group one row where it has none.
    static void OneRow(int group)
    {
        if (CIDObject::zGetArraySize(group) < 1)
            CIDObject::zSetArraySize(group, 1);
        ASSERT_EQ(CIDObject::zGetArraySize(group), 1) << "row group " << group;
    }
};

// The groups of the sheet kinds 4020 (travel), 4030 (compensation input),
// 4040 (final sheets), 4060 (foreign source), 4080 (summary) and 4090
// (workpapers), with the module's common group.
const std::vector<const char*> kModeTwoGroups = {"FZS_CommonGroup",   "FZS_0200Group",  "FZS_0300Group",
                                                 "FZS_07X0_08X0Group", "FZS_1000Group", "FZS_0400Group",
                                                 "FZS_05X0_06X0Group"};

// A record of mode 2: the basic data name the company "Alpha KK" with an NPR
// period of 1/1/2024 to 6/30/2024 and a PR period of 7/1/2024 to 12/31/2024
// (both flags on, nothing remitted); one employee company (code 1, status 0)
// takes those periods (25940 FALSE); one trip from 2/1/2024 to 2/11/2024 to
// an "other" country with two home-leave days; one yen compensation row of
// that company, "Base salary" of 1,800,000 paid in Japan, taxable in the NP
// part at the ratio 1/1 by the travel schedule (method 3).
//
// Worked out by hand: the NP period has 31 + 29 + 31 + 30 + 31 + 30 = 182
// days; the trip 10 days (the day of departure not counted) less 2, 8 days
// worked abroad. The method-3 share of the employee is 1,800,000 x 8 /
// (182 - 2) = 80,000 (column A, foreign source), column B 1,720,000 (25812);
// paid in Japan 1,800,000 and nothing remitted: R4 = 1,800,000 - 1,720,000 =
// 80,000, R5 = 80,000, R6 = 80,000 (25818). The return's salary revenue 3011
// is 25812 + 25814 (no PR row: null) + 25818 = 1,800,000.
TEST_F(ForeignModuleRecord, ModeTwoChainsTheBasicDataThroughTheEngineToTheFinalSheetsAndTheReturn)
{
    helpertest::SettingsFolder settings;
    settings.Machine(kModeSettings[2]);
    const long key = StoreSheets({{4020, 1}, {4030, 1}, {4040, 1}, {4060, 1}, {4080, 1}, {4090, 1}}, 0);
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const char* g : kModeTwoGroups)
        ASSERT_NE(GetDataModelCtrl()->IsGroupModelCreated(g), 0) << g;

    // The basic data.
    CIDObject::zSetStringValue(25283, 0, CCmxIsValueString(CString("Alpha KK")));
    CIDObject::zSetBOOLValue(25336, 0, CCmxIsValueBOOL(1));
    CIDObject::zSetBOOLValue(25346, 0, CCmxIsValueBOOL(1));
    const std::vector<Cell> dates = {
        // NPR start and end, PR start and end: month, day, year each.
        {__LINE__, 25338, 0, "1"},  {__LINE__, 25339, 0, "1"},  {__LINE__, 25340, 0, "2024"},
        {__LINE__, 25342, 0, "6"},  {__LINE__, 25343, 0, "30"}, {__LINE__, 25344, 0, "2024"},
        {__LINE__, 25348, 0, "7"},  {__LINE__, 25349, 0, "1"},  {__LINE__, 25350, 0, "2024"},
        {__LINE__, 25352, 0, "12"}, {__LINE__, 25353, 0, "31"}, {__LINE__, 25354, 0, "2024"},
    };
    // The company row.
    ASSERT_NO_FATAL_FAILURE(OneRow(25977));
    const std::vector<Cell> company = {{__LINE__, 25939, 0, "1"}, {__LINE__, 25943, 0, "0"}};
    CIDObject::zSetBOOLValue(25940, 0, CCmxIsValueBOOL(0));
    // The trip: departure 2024/2/1, return 2024/2/11, category 3, two
    // home-leave days.
    ASSERT_NO_FATAL_FAILURE(OneRow(25930));
    const std::vector<Cell> trip = {
        {__LINE__, 25914, 0, "2024"}, {__LINE__, 25915, 0, "2"}, {__LINE__, 25916, 0, "1"},
        {__LINE__, 25918, 0, "2024"}, {__LINE__, 25919, 0, "2"}, {__LINE__, 25920, 0, "11"},
        {__LINE__, 25923, 0, "3"},    {__LINE__, 25927, 0, "2"},
    };
    // The compensation row: company 1, 1,800,000 yen paid in Japan (25984
    // 0), ratio 1/1, method 3 (its initial value).
    ASSERT_NO_FATAL_FAILURE(OneRow(26013));
    CIDObject::zSetStringValue(25981, 0, CCmxIsValueString(CString("Base salary")));
    CIDObject::zSetBOOLValue(25995, 0, CCmxIsValueBOOL(1));
    const std::vector<Cell> pay = {
        {__LINE__, 25979, 0, "1"}, {__LINE__, 25982, 0, "1800000"}, {__LINE__, 25984, 0, "0"},
        {__LINE__, 25987, 0, "0"}, {__LINE__, 25997, 0, "1"},       {__LINE__, 25998, 0, "1"},
    };
    for (const std::vector<Cell>* cells : {&dates, &company, &trip, &pay})
        ASSERT_NO_FATAL_FAILURE(SetAmounts(*cells));
    CIDObject::zCalcAll();
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(25812, 0)), "1720000");
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());

    // Opened again in a fresh registry: an object for every catalogue item of
    // the seven groups, and a full recalculation with exceptions on.
    ASSERT_NO_FATAL_FAILURE(Open(key));
    ExpectEveryItemMade(kModeTwoGroups);
    {
        CIDModeScope exceptions(CIDModeScope::IDException, 1);
        EXPECT_NO_THROW(CIDObject::zCalcAll());
    }

    // The stored inputs as stored.
    for (const std::vector<Cell>* cells : {&dates, &company, &trip, &pay})
        ExpectAmounts(*cells);
    EXPECT_EQ(TextOf(25283, 0), "Alpha KK");
    EXPECT_EQ(TextOf(25981, 0), "Base salary");
    EXPECT_EQ(FlagOf(25336, 0), "1");
    EXPECT_EQ(FlagOf(25346, 0), "1");
    EXPECT_EQ(FlagOf(25940, 0), "0");
    EXPECT_EQ(FlagOf(25995, 0), "1");
    EXPECT_EQ(FlagOf(26006, 0), "0");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(26000, 0)), "3");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(25326, 0)), "<null>");
    for (int group : {25977, 25930, 26013})
        EXPECT_EQ(CIDObject::zGetArraySize(group), 1) << "row group " << group;

    // The chain: the company's NP days and the trip's worked days, the
    // engine's results, the income detail, the summary, the final sheet's
    // page, detail and DIDO rows with the grand total, and the foreign-source
    // sheet.
    ExpectAmounts({
        {__LINE__, 25954, 0, "182"},     {__LINE__, 25925, 0, "8"},       {__LINE__, 25812, 0, "1720000"},
        {__LINE__, 25814, 0, "<null>"},  {__LINE__, 25818, 0, "80000"},   {__LINE__, 3011, 0, "1800000"},
        {__LINE__, 26071, 0, "1720000"}, {__LINE__, 26079, 0, "80000"},   {__LINE__, 26080, 0, "1800000"},
        {__LINE__, 26255, 0, "182"},     {__LINE__, 26256, 0, "1800000"}, {__LINE__, 26257, 0, "<null>"},
        {__LINE__, 26258, 0, "1800000"}, {__LINE__, 26259, 0, "<null>"},  {__LINE__, 26260, 0, "1800000"},
        {__LINE__, 26261, 0, "1800000"}, {__LINE__, 26263, 0, "1720000"}, {__LINE__, 26270, 0, "1800000"},
        {__LINE__, 26272, 0, "<null>"},  {__LINE__, 26273, 0, "1800000"}, {__LINE__, 26290, 0, "172"},
        {__LINE__, 26291, 0, "8"},       {__LINE__, 26292, 0, "2"},       {__LINE__, 26293, 0, "1800000"},
        {__LINE__, 26295, 0, "1720000"}, {__LINE__, 26264, 0, "1720000"}, {__LINE__, 26265, 0, "80000"},
        {__LINE__, 26266, 0, "1800000"}, {__LINE__, 26540, 0, "80000"},
    });
    ExpectTexts({
        {__LINE__, 25941, 0, "Alpha KK"},
        {__LINE__, 26253, 0, "Alpha KK"},
        {__LINE__, 26254, 0, "2024/01/01 ～ 2024/06/30"},
        {__LINE__, 26268, 0, "Base salary"},
        {__LINE__, 26269, 0, "JPY"},
        {__LINE__, 26271, 0, "  1 /   1"},
        {__LINE__, 26289, 0, "DIDO (CY)"},
        {__LINE__, 26294, 0, " × 172 / ( 182 －   2 ) ＝"},
    });
    EXPECT_EQ(CIDObject::zGetArraySize(26267), 1);
    EXPECT_EQ(1, DestroyDataModel());
}

// A record of mode 3 with the foreign-source income sheet (5010) and the
// non-residents' payment form (5020): the occasional income 800,000 less
// 300,000 of expenses is 500,000 on line 00410 (27030), and with no other
// line it is the sheet's total 27066.
TEST_F(ForeignModuleRecord, ModeThreeOpensItsTwoSheetsAndTotalsThem)
{
    helpertest::SettingsFolder settings;
    settings.Machine(kModeSettings[3]);
    const long key = StoreSheets({{5010, 1}, {5020, 1}}, 0);
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const char* g : {"FES_0100Group", "FES_0200Group"})
        ASSERT_NE(GetDataModelCtrl()->IsGroupModelCreated(g), 0) << g;
    const std::vector<Cell> inputs = {{__LINE__, 27028, 0, "800000"}, {__LINE__, 27029, 0, "300000"}};
    ASSERT_NO_FATAL_FAILURE(SetAmounts(inputs));
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());

    ASSERT_NO_FATAL_FAILURE(Open(key));
    ExpectEveryItemMade({"FES_0100Group", "FES_0200Group"});
    {
        CIDModeScope exceptions(CIDModeScope::IDException, 1);
        EXPECT_NO_THROW(CIDObject::zCalcAll());
    }
    ExpectAmounts(inputs);
    ExpectAmounts({{__LINE__, 27030, 0, "500000"}, {__LINE__, 27066, 0, "500000"}});
    EXPECT_EQ(GetDataModelCtrl()->IsGroupModelCreated("FZS_CommonGroup"), 0);
    int module = 0;
    for (int id = 25262; id <= 26986; ++id)
        module += CRvDataModelCtrl::IDInstanceCheck(id);
    EXPECT_EQ(module, 0);
    EXPECT_EQ(1, DestroyDataModel());
}

// A record stored with the module's sheets and the foreign-source sheets
// selected, opened in mode 0: the controller opens none of their groups, and
// no item from 25262 to 27154 exists.
TEST_F(ForeignModuleRecord, ModeZeroMakesNoItemOfTheModuleNorOfTheForeignSourceSheets)
{
    long key = 0;
    {
        helpertest::SettingsFolder settings;
        settings.Machine(kModeSettings[2]);
        key = StoreSheets({{4010, 1}, {4020, 1}, {4030, 1}, {4040, 1}, {4060, 1}, {4080, 1}, {4090, 1},
                           {4140, 1}, {5010, 1}, {5020, 1}},
                          0);
    }
    helpertest::SettingsFolder settings;
    settings.Machine(kModeSettings[0]);
    ASSERT_NO_FATAL_FAILURE(Open(key));
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    for (int g = 0; g_RvGroupModelTable[g][0]; ++g) {
        const std::string name = g_RvGroupModelTable[g][0];
        if (name.rfind("FZS_", 0) == 0 || name.rfind("FES_", 0) == 0) {
            EXPECT_EQ(ctrl->IsGroupModelCreated(name.c_str()), 0) << name;
        }
    }
    int made = 0;
    for (int id = 25262; id <= 27154; ++id)
        made += CRvDataModelCtrl::IDInstanceCheck(id);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(1, DestroyDataModel());
}

}  // namespace
