// The sheet selection on opening: stored selection, forced kinds by custom
// mode, statements of the other blue/white kind; copying the selection, the
// coupled kinds and the document snapshot.
#include "DataModel/DataModelCtrl/tests/fixtures/RvSheetTestKit.h"

#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"

#include <algorithm>

using namespace ctrltest;

namespace {

const char* const kMode1 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n";
const char* const kMode2 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n";

class SheetSelect : public SheetFixture {};

}  // namespace

TEST_F(SheetSelect, OpeningTakesStoredSelectionForcedKindsAndColour)
{
    // kind, stored selection
    const std::vector<SheetRow> rows = {{10, 1},   {20, 0},   {70, 1},   {110, 1},  {1010, 0},
                                        {1200, 0}, {4010, 0}, {4120, 1}, {4130, 0}, {4260, 0}};
    struct Case {
        const char* settings;
        int aosiro;
        // expected working selection of the rows above
        int sel[10];
    };
    const Case cases[] = {
        // blue: white 110 off; kinds of other modes keep their stored flag
        // (they are not available, so never created) and are not forced
        {"", 0, {1, 0, 1, 0, 0, 0, 0, 1, 0, 0}},     {"", 1, {1, 0, 0, 1, 0, 0, 0, 1, 0, 0}},  // white: blue 70 off
        {"", -1, {1, 0, 0, 0, 0, 0, 0, 1, 0, 0}},     // no colour: all statements off
        {kMode1, 0, {1, 0, 1, 0, 1, 1, 0, 1, 0, 0}},  // foreign-national kinds forced
        {kMode2, 0, {1, 0, 1, 0, 0, 0, 0, 1, 1, 1}},  // 4130 on forced, 4010..4120 stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " aosiro " + std::to_string(c.aosiro));
        helpertest::SettingsFolder settings;
        settings.Machine(c.settings);
        // A database of the case's own, made under its settings folder, which
        // keeps the key of the enciphered columns that a new record fills.
        const std::string database = "case" + std::to_string(&c - cases);
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(folder.path.c_str(), 1)) << LastMessage();
        ASSERT_EQ(1, common.CreateDatabase(database.c_str(), "Case", 1)) << LastMessage();
        const long key = StoreSheets(rows, c.aosiro, database.c_str());
        SheetCtrl ctrl(0, catalogue.c_str());
        ctrl.DBInitialize(folder.path.c_str(), database.c_str());
        ASSERT_EQ(1, ctrl.CreateOpenData(key)) << LastMessage();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Flag(371, rows[i].kind), c.sel[i]) << "kind " << rows[i].kind;
            // The stored selection is left as it was.
            EXPECT_EQ(Flag(373, rows[i].kind), rows[i].stored) << "kind " << rows[i].kind;
            // A sheet's group exists when it is selected and available; the
            // created mark says so.
            const int created = c.sel[i] && IsSheetKindAvailable(rows[i].kind);
            EXPECT_EQ(Flag(372, rows[i].kind), created) << "kind " << rows[i].kind;
            EXPECT_EQ(ctrl.IsGroupModelCreated(GroupOf(rows[i].kind).c_str()) ? 1 : 0, created)
                << GroupOf(rows[i].kind);
        }
        ctrl.DestroyAll();
        CIDObject::zInitializeIDObject();
    }
}

TEST_F(SheetSelect, AdjustCopyAndUpdate)
{
    const long key = StoreSheets({{70, 1}, {110, 1}, {10, 0}}, 0);
    SheetCtrl ctrl(0, catalogue.c_str());
    ctrl.DBInitialize(folder.path.c_str(), "bop1");
    ASSERT_EQ(1, ctrl.CreateOpenData(key)) << LastMessage();
    EXPECT_EQ(Flag(371, 110), 0);
    EXPECT_EQ(Flag(373, 110), 1);
    // Copy brings back the stored flag; adjusting with alsoStored clears both.
    ctrl.SelectFlagCopy();
    EXPECT_EQ(Flag(371, 110), 1);
    ctrl.AdjustSheetSelect(1);
    EXPECT_EQ(Flag(371, 110), 0);
    EXPECT_EQ(Flag(373, 110), 0);
    EXPECT_EQ(Flag(371, 70), 1);
    // Update stores the working selection.
    CIDObject::zSetBOOLValue(371, CRvDataModelCtrl::KindRow(10), CCmxIsValueBOOL(1));
    ctrl.SelectFlagUpdate();
    EXPECT_EQ(Flag(373, 10), 1);
    EXPECT_EQ(Flag(373, 70), 1);
    ctrl.DestroyAll();
}

TEST_F(SheetSelect, CoupledKinds)
{
    // Selection rows for the sources and targets; the working selection is
    // set directly, then the coupling is applied.
    const std::vector<SheetRow> rows = {{50, 0},  {70, 0},  {80, 0},  {90, 0},  {100, 0}, {110, 0}, {120, 0},
                                        {130, 0}, {140, 0}, {510, 0}, {371, 0}, {375, 0}, {376, 0}, {377, 0}};
    struct Case {
        std::vector<int> selected;
        std::vector<int> on;  // targets that must be 1, the others 0
    };
    const Case cases[] = {
        {{}, {}},
        {{90}, {510, 377}},
        {{130}, {510, 377}},
        {{50, 110}, {371, 375}},
        {{120, 140}, {376, 377}},
        {{70, 80, 100}, {375, 376, 377}},
    };
    const long key = StoreSheets(rows, -1);
    SheetCtrl ctrl(0, catalogue.c_str());
    ctrl.DBInitialize(folder.path.c_str(), "bop1");
    ASSERT_EQ(1, ctrl.CreateOpenData(key)) << LastMessage();
    for (const Case& c : cases) {
        for (const SheetRow& r : rows)
            CIDObject::zSetBOOLValue(371, CRvDataModelCtrl::KindRow(r.kind), CCmxIsValueBOOL(0));
        // Targets start set, so that clearing is seen too.
        for (int t : {510, 371, 375, 376, 377})
            CIDObject::zSetBOOLValue(371, CRvDataModelCtrl::KindRow(t), CCmxIsValueBOOL(1));
        for (int k : c.selected)
            CIDObject::zSetBOOLValue(371, CRvDataModelCtrl::KindRow(k), CCmxIsValueBOOL(1));
        ctrl.UpdateKUTE_KCTSelect();
        ctrl.UpdateZEHISelect();
        for (int t : {510, 371, 375, 376, 377}) {
            const bool on = std::find(c.on.begin(), c.on.end(), t) != c.on.end();
            EXPECT_EQ(Flag(371, t), on ? 1 : 0) << "target " << t << " case " << &c - cases;
        }
    }
    ctrl.DestroyAll();
}
