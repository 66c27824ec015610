// Opening a record through the entry point with the installed catalogue in
// each custom mode: only in mode 2 the module's common group and the groups
// of its selected sheets open, and the module's link makes every item of
// them; in the other modes no item of the module's first range exists after
// the opening.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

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

}  // namespace
