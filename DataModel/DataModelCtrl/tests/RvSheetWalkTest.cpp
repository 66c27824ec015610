// The one walk over a record's sheets and the groups a save writes: the walk
// stops in the order of the sheet list at the kinds the record's custom mode
// offers, pairs the shared document kinds and passes over the later kinds of
// the firm module's notice group; a save writes the groups its opening read,
// whatever the add-on's setting says by the time the user saves.
#include "DataModel/DataModelCtrl/tests/fixtures/RvSheetTestKit.h"

#include "DataModel/DataModelCtrl/RvSheetWalk.h"

#include <memory>
#include <string>
#include <vector>

using namespace ctrltest;

namespace {

const char* const kFirmModule = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n";
const char* const kForeignNational = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n";

// One item of the firm module's common group, one of its first sheet (kind
// 4010) and one of the first foreign-national sheet (kind 1010), made by the
// test's controller as plain amounts.
const char* const kModuleItems = R"(60010 RvFZS_Common_60010          amount 1 RvFZS_Common               4
60011 RvFZS_0100_60011            amount 1 RvFZS_0100                 4
60012 RvFS_1100_60012             amount 1 RvFS_1100                  4
)";

class ModuleCtrl : public SheetCtrl {
public:
    using SheetCtrl::SheetCtrl;
    int SetUpObject(int id) override
    {
        if (id >= 60010 && id <= 60012) {
            new CIDInputNumber(id);
            return 1;
        }
        return SheetCtrl::SetUpObject(id);
    }
};

class SheetWalk : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        std::ofstream(catalogue, std::ios::binary | std::ios::trunc)
            << CItemCatalogue::Seal(std::string(kCatalogue) + kSheetCatalogueExtra + kModuleItems);
    }

    std::unique_ptr<ModuleCtrl> Open(long key)
    {
        auto ctrl = std::make_unique<ModuleCtrl>(0, catalogue.c_str());
        ctrl->DBInitialize(server.c_str(), "bop1");
        EXPECT_EQ(1, ctrl->CreateOpenData(key)) << LastMessage();
        return ctrl;
    }
    // The stored value of one item of a group, read by a fresh controller.
    std::string Stored(long key, const char* group, int id)
    {
        ModuleCtrl reader(0, catalogue.c_str());
        reader.DBInitialize(server.c_str(), "bop1");
        EXPECT_EQ(1, reader.DBOpen());
        reader.SetDataKey(key);
        reader.GroupModelCreate(group, 1);
        const std::string v = Str(CIDObject::zGetBCDValue(id, 0));
        reader.GroupModelAllDestroy();
        reader.DBClose();
        CIDObject::zInitializeIDObject();
        return v;
    }
    static void Type(int id, int value) { CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(value)); }
};

// The saves, on a data folder and on the test cluster.
class SheetWalkSave : public SheetWalk, public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    dbtest::Engine TestEngine() const override { return GetParam(); }
};

// The stops of a walk as text: "<kind> <group>" each, "-" for no group, a
// repeat with "=<index of its group's first stop>"; then the shared
// document groups with the kinds of their rows.
std::string Describe(const CRvSheetWalk& walk)
{
    std::string text;
    for (const RvSheetStop& s : walk.Sheets()) {
        text += (text.empty() ? "" : " | ") + std::to_string(s.nKind) + " " + (s.lpszGroup[0] ? s.lpszGroup : "-");
        if (s.bRepeat)
            text += "=" + std::to_string(s.nFirst);
    }
    for (const RvSharedDocStop& d : walk.SharedDocs())
        text += std::string(" ; ") + d.lpszGroup + " " + Str(CIDObject::zGetBCDValue(375, d.nRowA)) + "/" +
                Str(CIDObject::zGetBCDValue(375, d.nRowB));
    return text;
}

}  // namespace

// The walk over a sheet list and selection rows given by hand, under a mode
// given while the settings say there is no add-on: the list's order (not the
// rows' order), the kinds without a row and those the mode does not offer
// left out, a document group only with both its kinds, the notice kinds of
// the firm module after the first as repeats of it.
TEST_F(SheetWalk, StopsInTheListsOrderAtTheKindsTheModeOffers)
{
    helpertest::SettingsFolder settings;
    settings.Machine("");
    struct Case {
        int line;
        RvxCustomMode mode;
        std::vector<int> list;  // item 360, in order
        std::vector<int> rows;  // the selection rows' kinds (375), in order
        const char* stops;
    };
    const Case cases[] = {
        {__LINE__,
         RvxCustomModeNone,
         {30, 10, 3040, 9990, 3041, 20},
         {10, 20, 30, 3040, 3041, 9990},
         "30 SinkokusyoB1 | 10 SinkokusyoA1 | 9990 - | 20 SinkokusyoA2 ; DAIS_04XGroup 3040/3041"},
        // 3041 has no row, 3051 is not listed: neither pair is whole.
        {__LINE__, RvxCustomModeNone, {3050, 10, 3041, 3040}, {10, 3040, 3050}, "10 SinkokusyoA1"},
        {__LINE__,
         RvxCustomModeNone,
         {3061, 3060, 3051, 3050},
         {3050, 3051, 3060, 3061},
         " ; DAIS_05XGroup 3050/3051 ; DAIS_06XGroup 3060/3061"},
        {__LINE__,
         RvxCustomModeForeignTax02,
         {4150, 10, 4010, 4160, 4260},
         {10, 4010, 4150, 4160, 4260},
         "4150 FZS_5XX0Group | 10 SinkokusyoA1 | 4010 FZS_01X0Group | 4160 FZS_5XX0Group=0 | 4260 FZS_5XX0Group=0"},
        {__LINE__, RvxCustomModeNone, {4150, 10, 4010, 4160}, {10, 4010, 4150, 4160}, "10 SinkokusyoA1"},
        {__LINE__,
         RvxCustomModeForeignTax,
         {1010, 4010, 5010, 10},
         {10, 1010, 4010, 5010},
         "1010 Kyojyukeitai | 10 SinkokusyoA1"},
        {__LINE__,
         RvxCustomModeForeignTax03,
         {1010, 4010, 5010, 10},
         {10, 1010, 4010, 5010},
         "5010 FES_0100Group | 10 SinkokusyoA1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("case at line " + std::to_string(c.line));
        SheetCtrl ctrl(0, catalogue.c_str());
        ctrl.GroupModelCreate("FixData", 0);
        ctrl.GroupModelCreate("SheetSelData", 0);
        CIDObject::zSetArraySize(360, static_cast<int>(c.list.size()));
        for (std::size_t i = 0; i < c.list.size(); ++i)
            CIDObject::zSetBCDValue(360, static_cast<int>(i), CCmxIsValueBCD(c.list[i]));
        CIDObject::zSetArraySize(375, static_cast<int>(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            CIDObject::zSetBCDValue(375, static_cast<int>(i), CCmxIsValueBCD(c.rows[i]));
        const CRvSheetWalk walk(c.mode);
        EXPECT_EQ(Describe(walk), c.stops);
        EXPECT_EQ(walk.ListRows(), static_cast<int>(c.list.size()));
        ctrl.GroupModelAllDestroy();
        CIDObject::zInitializeIDObject();
    }
}

// A record opened with the firm module's add-on, whose setting is gone by
// the time the user saves: the save still writes the module's common group
// and its sheet, which the opening read and the user typed in, marks the
// record as the module's, and closing the record destroys the common group.
TEST_P(SheetWalkSave, ASaveWritesTheModulesGroupsItsOpeningReadWhenTheAddOnGoesMeanwhile)
{
    helpertest::SettingsFolder settings;
    settings.Machine(kFirmModule);
    const long key = StoreSheets({{10, 1}, {4010, 1}}, 0);
    {
        auto ctrl = Open(key);
        ASSERT_NE(ctrl->IsGroupModelCreated("FZS_CommonGroup"), 0);
        ASSERT_NE(ctrl->IsGroupModelCreated("FZS_01X0Group"), 0);
        Type(60010, 5);
        Type(60011, 6);
        Type(2008, 8);
        settings.Machine("");
        ASSERT_EQ(1, ctrl->WriteAll_Silent(0)) << LastMessage();
        // The record's customisation flag, empty so far, is the module's.
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(1, 0)), "301");
        ctrl->DestroyAll();
        EXPECT_EQ(ctrl->IsGroupModelCreated("FZS_CommonGroup"), 0);
        EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(60010), 0);
    }
    CIDObject::zInitializeIDObject();
    settings.Machine(kFirmModule);
    EXPECT_EQ(Stored(key, "FZS_CommonGroup", 60010), "5");
    EXPECT_EQ(Stored(key, "FZS_01X0Group", 60011), "6");
    EXPECT_EQ(Stored(key, "SinkokusyoA1", 2008), "8");
}

// A record stored with the firm module's groups, opened without the add-on,
// whose setting appears before the user saves: the save goes through
// without the module's groups, which the opening did not read, and leaves
// what they hold as it was.
TEST_P(SheetWalkSave, ASaveLeavesTheModulesGroupsAloneWhenTheAddOnComesMeanwhile)
{
    helpertest::SettingsFolder settings;
    settings.Machine(kFirmModule);
    const long key = StoreSheets({{10, 1}, {4010, 1}}, 0);
    {
        auto ctrl = Open(key);
        Type(60010, 5);
        Type(60011, 6);
        ASSERT_EQ(1, ctrl->WriteAll_Silent(0)) << LastMessage();
        ctrl->DestroyAll();
    }
    CIDObject::zInitializeIDObject();
    settings.Machine("");
    {
        auto ctrl = Open(key);
        ASSERT_EQ(ctrl->IsGroupModelCreated("FZS_CommonGroup"), 0);
        ASSERT_EQ(ctrl->IsGroupModelCreated("FZS_01X0Group"), 0);
        Type(2008, 9);
        settings.Machine(kFirmModule);
        EXPECT_EQ(1, ctrl->WriteAll_Silent(0)) << LastMessage();
        // The next pass over the selection makes no module group either.
        ctrl->ReCreateSheetData();
        EXPECT_EQ(ctrl->IsGroupModelCreated("FZS_01X0Group"), 0);
        ctrl->DestroyAll();
    }
    CIDObject::zInitializeIDObject();
    EXPECT_EQ(Stored(key, "SinkokusyoA1", 2008), "9");
    EXPECT_EQ(Stored(key, "FZS_CommonGroup", 60010), "5");
    EXPECT_EQ(Stored(key, "FZS_01X0Group", 60011), "6");
}

// The foreign-national add-on (mode 1) the same way: its sheet, read by the
// opening and typed in, is written by the save after the setting went.
TEST_P(SheetWalkSave, ASaveWritesTheForeignNationalSheetItsOpeningReadWhenTheAddOnGoesMeanwhile)
{
    helpertest::SettingsFolder settings;
    settings.Machine(kForeignNational);
    const long key = StoreSheets({{10, 1}, {1010, 1}}, 0);
    {
        auto ctrl = Open(key);
        ASSERT_NE(ctrl->IsGroupModelCreated("Kyojyukeitai"), 0);
        Type(60012, 12);
        settings.Machine("");
        ASSERT_EQ(1, ctrl->WriteAll_Silent(0)) << LastMessage();
        ctrl->DestroyAll();
    }
    CIDObject::zInitializeIDObject();
    EXPECT_EQ(Stored(key, "Kyojyukeitai", 60012), "12");
}

VANTA_ON_BOTH_ENGINES(SheetWalkSave);
