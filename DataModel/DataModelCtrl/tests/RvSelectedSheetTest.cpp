// The sheet passes and writing: groups created from the selection, derived
// and shared groups, re-creation after a change, destruction; writing
// stores the record, deletes deselected sheets, and rolls back whole.
#include "DataModel/DataModelCtrl/tests/fixtures/RvSheetTestKit.h"

#include "DataModel/helpers/records/RvCustomMode.h"
#include "platform/ui/UiHost.h"

#include <functional>
#include <memory>
#include <vector>

using namespace ctrltest;

namespace {

class SelectedSheets : public SheetFixture {
protected:
    void Select(int kind, int on)
    {
        CIDObject::zSetBOOLValue(371, CRvDataModelCtrl::KindRow(kind), CCmxIsValueBOOL(on));
    }
    std::unique_ptr<SheetCtrl> Open(long key)
    {
        auto ctrl = std::make_unique<SheetCtrl>(0, catalogue.c_str());
        ctrl->DBInitialize(folder.path.c_str(), "bop1");
        EXPECT_EQ(1, ctrl->CreateOpenData(key)) << LastMessage();
        return ctrl;
    }
    // The stored value of one item of a group, read by a fresh controller.
    std::string Stored(long key, const char* group, int id)
    {
        SheetCtrl reader(0, catalogue.c_str());
        reader.DBInitialize(folder.path.c_str(), "bop1");
        EXPECT_EQ(1, reader.DBOpen());
        reader.SetDataKey(key);
        reader.GroupModelCreate(group, 1);
        const std::string v = Str(CIDObject::zGetBCDValue(id, 0));
        reader.GroupModelAllDestroy();
        reader.DBClose();
        return v;
    }

    const std::vector<SheetRow> kRows = {{10, 1}, {30, 1}, {60, 1}, {70, 1}, {110, 0}, {3040, 0}, {3041, 1}};
};

}  // namespace

TEST_F(SelectedSheets, OpeningCreatesSelectedAndDerivedGroupsAndReCreationFollowsChanges)
{
    const long key = StoreSheets(kRows, 0);
    auto ctrl = Open(key);
    struct Expect {
        const char* group;
        int afterOpen;
        int afterChange;  // 60 and 3041 deselected, 110 selected on a white record
    };
    const Expect groups[] = {
        {"SinkokusyoA1", 1, 1},    {"SinkokusyoB1", 1, 1},    {"Sinkokusyo4", 1, 0},
        {"AoAoIppanEi", 1, 0},     {"SiIppanEi", 0, 1},       {"GenkaEiMeiData", 1, 1},
        {"SasihikiSonsitu", 1, 0}, {"KurikosiSonsitu", 0, 1}, {"DAIS_04XGroup", 1, 0},
    };
    for (const Expect& e : groups)
        EXPECT_EQ(ctrl->IsGroupModelCreated(e.group) ? 1 : 0, e.afterOpen) << "open " << e.group;
    // The shared document group marks both its kinds created.
    EXPECT_EQ(Flag(372, 3040), 1);
    EXPECT_EQ(Flag(372, 3041), 1);
    EXPECT_EQ(Flag(372, 110), 0);

    CIDObject::zSetBCDValue(9, 0, CCmxIsValueBCD(1));
    Select(60, 0);
    Select(3041, 0);
    Select(70, 0);
    Select(110, 1);
    ctrl->ReCreateSheetData();
    for (const Expect& e : groups)
        EXPECT_EQ(ctrl->IsGroupModelCreated(e.group) ? 1 : 0, e.afterChange) << "change " << e.group;
    EXPECT_EQ(Flag(372, 3040), 0);
    EXPECT_EQ(Flag(372, 3041), 0);
    EXPECT_EQ(Flag(372, 70), 0);
    EXPECT_EQ(Flag(372, 110), 1);
    // A second pass with the selection unchanged changes nothing.
    ctrl->ReCreateSheetData();
    for (const Expect& e : groups)
        EXPECT_EQ(ctrl->IsGroupModelCreated(e.group) ? 1 : 0, e.afterChange) << "again " << e.group;

    ctrl->DestroyAll();
    for (const Expect& e : groups)
        EXPECT_EQ(ctrl->IsGroupModelCreated(e.group), 0) << "destroyed " << e.group;
}

TEST_F(SelectedSheets, AStoredSheetOfAnUnknownKindIsReportedWhenTheRecordOpens)
{
    // Kind 9990 is in no group: its sheet can not be loaded, and the user is
    // told so once, naming it; the known sheets open as usual. The box waits
    // for the user with nothing of the database held: the record's reads,
    // and their snapshot, have ended when it shows.
    CUiScriptedHost host;
    UiSetHost(&host);
    const long plain = StoreSheets(kRows, 0);
    std::vector<SheetRow> rows = kRows;
    rows.push_back({9990, 1});
    rows.push_back({9991, 0});  // neither stored nor selected: nothing to say
    const long unknown = StoreSheets(rows, 0);
    {
        auto ctrl = Open(plain);
        EXPECT_TRUE(ctrl->UnknownSheetKinds().empty());
        EXPECT_TRUE(host.Shown().empty());
        ctrl->DestroyAll();
    }
    auto ctrl = std::make_unique<SheetCtrl>(0, catalogue.c_str());
    ctrl->DBInitialize(folder.path.c_str(), "bop1");
    int readsAtTheBox = -1;
    host.OnShow([&] { readsAtTheBox = ctrl->GetSession() ? ctrl->GetSession()->ReadDepth() : -1; });
    ASSERT_EQ(1, ctrl->CreateOpenData(unknown)) << LastMessage();
    EXPECT_EQ(0, readsAtTheBox);
    EXPECT_EQ(ctrl->UnknownSheetKinds(), std::vector<int>{9990});
    ASSERT_EQ(host.Shown().size(), 1u);
    const std::string text = host.Shown()[0].text.GetString();
    EXPECT_NE(text.find("9990"), std::string::npos) << text;
    EXPECT_EQ(text.find("9991"), std::string::npos) << text;
    EXPECT_TRUE(ctrl->IsGroupModelCreated("SinkokusyoA1"));
    // A later pass over the same selection does not report it again.
    ctrl->ReCreateSheetData();
    EXPECT_EQ(host.Shown().size(), 1u);
    ctrl->DestroyAll();
    UiSetHost(nullptr);
}

TEST_F(SelectedSheets, SheetNameCustom)
{
    SheetCtrl ctrl(0, catalogue.c_str());
    struct Case {
        const char* name;
        int max;
        const char* out;
        int result;
    };
    const Case cases[] = {
        {"short", 10, "short", 0},
        {"abcdefghij", 10, "abcdefghij", 0},      // cut and marked it is no shorter
        {"abcdefghijklmn", 10, "abcdefg･･･", 1},  // 10 less the mark's 3 bytes
        {"あいうえおか", 8, "あい･･･", 1},        // the cut at byte 5 moves back: no half character
    };
    for (const Case& c : cases) {
        CString out;
        EXPECT_EQ(ctrl.SheetNameCustom(out, c.name, c.max, "･･･"), c.result) << c.name;
        EXPECT_STREQ(out.GetString(), c.out) << c.name;
    }
}

TEST_F(SelectedSheets, WritingStoresDeletesDeselectedAndFillsFlags)
{
    const long key = StoreSheets(kRows, 0);
    {
        auto ctrl = Open(key);
        CIDObject::zSetBCDValue(60001, 0, CCmxIsValueBCD(77));
        CIDObject::zSetBCDValue(3625, 0, CCmxIsValueBCD(5));
        CIDObject::zSetBCDValue(2008, 0, CCmxIsValueBCD(8));
        CIDObject::zSetBCDValue(1, 0, CCmxIsValueBCD());
        ASSERT_EQ(1, ctrl->WriteAll_Silent(1)) << LastMessage();
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(1, 0)), "100");
        ctrl->DestroyAll();
    }
    EXPECT_EQ(Stored(key, "AoAoIppanEi", 60001), "77");
    EXPECT_EQ(Stored(key, "GenkaEiMeiData", 3625), "5");
    EXPECT_EQ(Stored(key, "SinkokusyoA1", 2008), "8");
    {
        // Deselect statement 70: its sheet and, with no statement of the
        // pair left, its detail group are deleted; kind 10 stays.
        auto ctrl = Open(key);
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(60001, 0)), "77");
        Select(70, 0);
        ctrl->ReCreateSheetData();
        ASSERT_NE(0, ctrl->WriteAll(0)) << LastMessage();
        for (const SheetRow& r : kRows)
            EXPECT_EQ(Flag(373, r.kind), Flag(371, r.kind)) << r.kind;
        ctrl->DestroyAll();
    }
    EXPECT_EQ(Stored(key, "AoAoIppanEi", 60001), "<null>");
    EXPECT_EQ(Stored(key, "GenkaEiMeiData", 3625), "<null>");
    EXPECT_EQ(Stored(key, "SinkokusyoA1", 2008), "8");
    auto ctrl = Open(key);
    EXPECT_EQ(Flag(373, 70), 0);
    EXPECT_EQ(ctrl->IsGroupModelCreated("AoAoIppanEi"), 0);
    // Summary flags follow the selection (410, 7001 and 8010 not listed: 0).
    for (int id : {170, 171, 172})
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(id, 0)) == "1", false) << id;
    ctrl->DestroyAll();
}

TEST_F(SelectedSheets, AFailedWriteRollsBackWholeAndKeepsTheStoredSelection)
{
    const long key = StoreSheets(kRows, 0);
    for (int silent : {0, 1}) {
        SCOPED_TRACE(silent ? "WriteAll_Silent" : "WriteAll");
        auto ctrl = Open(key);
        CIDObject::zSetBCDValue(2008, 0, CCmxIsValueBCD(99));
        Select(70, 0);
        ctrl->ReCreateSheetData();
        CIDObject::zSetBCDValue(60001, 0, CCmxIsValueBCD(1));
        // A text with a broken double-byte character can not be stored: the
        // main data, written last, fails.
        CCmxIsValueString broken;
        broken = "\x82";
        CIDObject::zSetStringValue(60004, 0, broken);
        EXPECT_EQ(0, silent ? ctrl->WriteAll_Silent(0) : ctrl->WriteAll(0));
        // In memory the stored selection is still the stored one.
        EXPECT_EQ(Flag(373, 70), 1);
        ctrl->DestroyAll();
        CIDObject::zInitializeIDObject();
        EXPECT_EQ(Stored(key, "SinkokusyoA1", 2008), "<null>");
        auto again = Open(key);
        EXPECT_EQ(Flag(373, 70), 1);
        EXPECT_EQ(again->IsGroupModelCreated("AoAoIppanEi"), 1);
        again->DestroyAll();
        CIDObject::zInitializeIDObject();
    }
}

TEST(CustomizeFlag, ByMode)
{
    const struct {
        int mode;
        const char* value;
    } cases[] = {{0, "100"}, {1, "200"}, {2, "301"}, {3, "400"}, {4, "<null>"}, {-1, "<null>"}};
    for (const auto& c : cases)
        EXPECT_EQ(Str(CRvDataModelCtrl::GetCustomizeFlagValue(c.mode)), c.value) << c.mode;
}

TEST_F(SelectedSheets, SummaryFlagsAndCustomizeFlagOnWriting)
{
    const char* m1 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n";
    const char* m2 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n";
    struct Case {
        const char* settings;
        std::vector<int> selected;
        const char* item25047;  // null: no object
        const char* item1;      // value before writing (null: empty)
        int f170, f171, f172;
        const char* item1After;
    };
    const Case cases[] = {
        {"", {}, nullptr, nullptr, 0, 0, 0, "100"},     {"", {410, 7001, 8010}, nullptr, "5", 1, 1, 1, "5"},
        {"", {4120}, nullptr, nullptr, 0, 0, 0, "100"}, {m1, {}, "100", nullptr, 0, 1, 0, "200"},
        {m1, {}, "99", nullptr, 0, 0, 0, "200"},        {m1, {7001}, "99", nullptr, 0, 1, 0, "200"},
        {m2, {7001}, nullptr, nullptr, 0, 0, 0, "301"}, {m2, {4120}, nullptr, nullptr, 0, 1, 0, "301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " case " + std::to_string(&c - cases));
        helpertest::SettingsFolder settings;
        settings.Machine(c.settings);
        const long key = StoreSheets({{410, 0}, {7001, 0}, {8010, 0}, {4120, 0}}, 0);
        auto ctrl = Open(key);
        for (int k : c.selected)
            Select(k, 1);
        std::unique_ptr<CIDInputNumber> item25047;
        if (c.item25047) {
            item25047 = std::make_unique<CIDInputNumber>(25047);
            CIDObject::zSetBCDValue(25047, 0, CCmxIsValueBCD(c.item25047));
        }
        CIDObject::zSetBCDValue(1, 0, c.item1 ? CCmxIsValueBCD(c.item1) : CCmxIsValueBCD());
        ASSERT_NE(0, ctrl->WriteAll(0)) << LastMessage();
        EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(170, 0)) ? 1 : 0, c.f170);
        EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(171, 0)) ? 1 : 0, c.f171);
        EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(172, 0)) ? 1 : 0, c.f172);
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(1, 0)), c.item1After);
        ctrl->DestroyAll();
        CIDObject::zInitializeIDObject();
    }
}

TEST_F(SelectedSheets, BusinessIncomeEntryMethodSetsModesAndWhiteClears)
{
    struct Case {
        const char* aosiro;  // item 9
        const char* method;  // the choice item's position (null: empty)
        int start, expect;
        bool cleared;
    };
    const Case cases[] = {
        {"0", "0", 1, 3, false},     {"0", "1", 1, 3, false},
        {"0", "2", 3, 1, false},     {"0", "0", 2, 2, false},  // a calculated target leaves a user's entry (2) alone
        {"1", "0", 3, 1, true},      {"1", "2", 2, 1, true},
        {"0", nullptr, 1, 3, false}, {"1", nullptr, 1, 3, false},  // calculated again: its value is the calculation's
    };
    const int pairs[3][2] = {{2960, 2954}, {2971, 2965}, {2982, 2976}};
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        SheetCtrl ctrl(0, catalogue.c_str());
        std::vector<std::unique_ptr<CIDObject>> made;  // the test's own items
        made.push_back(std::make_unique<CIDInputNumber>(9));
        CIDObject::zSetBCDValue(9, 0, CCmxIsValueBCD(c.aosiro));
        for (const auto& p : pairs) {
            made.push_back(std::make_unique<CIDInputNumber>(p[1]));
            if (c.method)
                CIDObject::zSetBCDValue(p[1], 0, CCmxIsValueBCD(c.method));
            auto* item = new CIDInputCalcNumber(p[0], 1);
            made.emplace_back(item);
            CIDObject::zSetBCDValue(p[0], 0, CCmxIsValueBCD(7));
            item->SetICMode(c.start);
        }
        ctrl._CreateSelectedSheet(0, nullptr, nullptr, 500);
        for (const auto& p : pairs) {
            auto* item = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(p[0], 0));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->GetICMode(), c.expect) << p[0];
            if (c.cleared) {
                EXPECT_EQ(Str(CIDObject::zGetBCDValue(p[0], 0)), "<null>") << p[0];
            }
        }
        CIDObject::zInitializeIDObject();
    }
}
