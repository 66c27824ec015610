// Nothing a user types is lost: a record with every sheet kind selected is
// opened through the controller, every item a user can type gets a value of
// its type, the record is calculated, saved and opened again in a fresh
// registry, and every value and input mode that the save held reads back.
// The items that the catalogue marks as stored nowhere ("unstored:<reason>")
// are left out; so are the few that a rule of the record sets again when it
// opens, each named with its reason in the table below.
//
// The focused cases type one value each and reopen the record: the medical
// dialog's choice, a loose input of the relief sheet, the travel schedule's
// yes/no item and a single item of the compensation allocation sheet, a
// dialog table of the foreign module and a title board, a document sheet's
// choice and the foreign module's totals-page switch.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataManageInfoTable.h"
#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "storage/ArnwPostgres.h"
#include "storage/ArnwSession.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace ctrltest;

namespace {

// The configurations of the program: without the foreign module and with
// each of its three add-ons.
const char* const kForeignTax = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n";
const char* const kForeignTax02 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n";
const char* const kForeignTax03 = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n";

// The items whose saved value a rule replaces when the record opens, or that
// the test does not type because they make the record what it is. Each row:
// the first and last item ID, or the group whose items it names, and why.
const struct RvRuleAtOpening {
    int first, last;
    const char* group;
    const char* why;
} kRulesAtOpening[] = {
    // The record's frame: typing it would make another record.
    {5, 7, nullptr, "the return kind, the form and the return information decide which groups open"},
    {9, 9, nullptr, "blue or white: the record's form, set when the record is made"},
    {232, 232, nullptr, "the record's key"},
    {0, 0, "SheetSelData", "the sheet selection decides which sheets the record holds"},
    {0, 0, "FixData", "the master tables: read when a record opens, written by the maintenance of the masters only"},
    // The modes that the sheet pass sets at every opening.
    {2960, 2982, nullptr, "the entry methods of the return's pages: their modes follow blue or white"},
    {3090, 3257, nullptr, "the carried-over losses of the income dialog: their modes follow pages 3 and 4"},
    {3004, 3004, nullptr, "the foreign dividends: the mode follows the dividends' entry method"},
    {8830, 8830, nullptr, "form A's foreign tax: the mode follows its switch 8831"},
    {9537, 9537, nullptr, "form B's foreign tax: the mode follows its switch 9538"},
    {8928, 8928, nullptr, "page 1's extra text: entered only under the second foreign add-on, cleared otherwise"},
    // What a sheet takes over from another sheet, rebuilt when the record opens.
    {8766, 8775, nullptr, "form A's page 2: the casualty text and date of the casualty-loss receipts sheet"},
    {9411, 9420, nullptr, "form B's page 2: the same"},
    {10742, 10756, nullptr, "the medical-expense rows: taken over from the receipts sheet while it is selected"},
    {11753, 11791, nullptr, "the dividend statement's rows and counts: taken over from the dividend notices"},
    {11947, 11984, nullptr, "the share statement's rows and page count: taken over from the dividend notices"},
    {12252, 12299, nullptr, "the second share statement: the same"},
    {12450, 12460, nullptr, "the futures statement's rows and page count: taken over from the dividend notices"},
    {13897, 13902, nullptr, "the transfer statement's header: copies of the basic information"},
    {17704, 17716, nullptr, "the retirement payers' rows: kept only while the first slip is of kind 2"},
    {19915, 19915, nullptr, "the statement of assets: its page count, the larger of the pages needed and typed"},
    {19984, 19985, nullptr, "its continuation pages: the same"},
    {20172, 20172, nullptr, "the statement of foreign assets: the same"},
    // What the foreign module writes at every recalculation.
    {25593, 25599, nullptr,
     "the module's print list: written afresh from the selection, each entry's flag and "
     "number kept by its sheet kind"},
    {25941, 25941, nullptr, "the compensation input's company names: copies of the module's company data"},
    {26058, 26108, nullptr, "the compensation summary: written by the allocation engine"},
    {26887, 26902, nullptr, "the non-resident computation: its tax and rows, written by its controls"},
};
bool Typeable(CIDObject* o)
{
    const IDC_KIND k = o->GetKind();
    return k == IDC_KIND_INPUT || k == IDC_KIND_INPUTCALC;
}

// A value of the item's type that differs from what it starts with: amounts
// 1 or 2, texts "T" and the ID, the flag turned over, a date in March 2024.
void TypeValue(int id, int row)
{
    CIDObject* o = CIDObject::zGetIDObject(id, row);
    if (auto* ic = dynamic_cast<CIDInputCalc*>(o))
        ic->SetICMode(IDC_IC_INPUT);
    switch (o->GetDataType()) {
    case CMX_VALUE_BCD: CIDObject::zSetBCDValue(id, row, CCmxIsValueBCD(1 + (id + row) % 2)); break;
    case CMX_VALUE_STRING: {
        CCmxIsValueString s;
        s = ("T" + std::to_string(id)).c_str();
        CIDObject::zSetStringValue(id, row, s);
        break;
    }
    case CMX_VALUE_BOOL: {
        const CCmxIsValueBOOL b = CIDObject::zGetBOOLValue(id, row);
        CIDObject::zSetBOOLValue(id, row, CCmxIsValueBOOL(!b.IsNull() && static_cast<int>(b) ? 0 : 1));
        break;
    }
    case CMX_VALUE_DATE: CIDObject::zSetDateValue(id, row, CCmxIsValueFmDate(2024, 3, 1 + (id + row) % 28)); break;
    default: break;
    }
}

using Cells = std::map<std::pair<int, int>, std::string>;

class RoundTrip : public InstalledCatalogueFixture, public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    dbtest::Engine TestEngine() const override { return GetParam(); }

    // The items of the rules above.
    std::set<int> SetAtOpening() const
    {
        std::set<int> ids;
        for (const RvRuleAtOpening& r : kRulesAtOpening) {
            for (int id = r.first; r.group == nullptr && id <= r.last; ++id)
                ids.insert(id);
            if (r.group)
                for (int id : ItemsOf(r.group))
                    ids.insert(id);
        }
        return ids;
    }

    // The items of the catalogue that the test types: each input whose line
    // keeps it and that makes no record of its own. Every one of them has a
    // stored home, which the build has proved from the sources; here it is
    // proved from the objects the record made.
    std::vector<const CItemCatalogueEntry*> Kept()
    {
        std::set<std::string> tables;
        for (const RvTableRegistration* t = g_RvTableRegistrations; t->lpszTable; ++t)
            tables.insert(t->lpszTable);
        std::set<int> columns;
        for (const DataManageInfo* c = g_RvDataManageInfo; c->lpszColumnName; ++c)
            columns.insert(c->nItemID);
        const std::set<int> setAtOpening = SetAtOpening();
        std::vector<const CItemCatalogueEntry*> kept;
        for (const CItemCatalogueEntry& e : installed.Items()) {
            if (e.type == CatValueType::None || e.unstored != CatUnstored::No || setAtOpening.count(e.id))
                continue;
            CIDObject* first = e.repeating ? CIDObject::zGetGrowIDObject(e.id) : CIDObject::zGetIDObject(e.id, 0);
            if (!first || !Typeable(first))
                continue;
            EXPECT_TRUE(tables.count(std::string(e.model)) || columns.count(e.id))
                << "item " << e.id << " (" << e.name << ") takes what a user types, but its model " << e.model
                << " has no table";
            kept.push_back(&e);
        }
        return kept;
    }

    // Gives every kept item a value: two rows of a repeating item (its row
    // group grown to two rows when it has fewer), row 0 of a single one.
    static void TypeAll(const std::vector<const CItemCatalogueEntry*>& items)
    {
        for (const CItemCatalogueEntry* e : items) {
            int rows = 1;
            if (e->repeating) {
                if (CIDObject::zGetArraySize(e->id) < 2) {
                    CIDObject* any = CIDObject::zGetIDObject(e->id, 0);
                    const int group = any ? any->GetStructParent() : -1;
                    CIDObject::zSetArraySize(group != -1 ? group : e->id, 2);
                }
                rows = CIDObject::zGetArraySize(e->id);
            }
            for (int r = 0; r < rows; ++r)
                if (CIDObject::zGetIDObject(e->id, r))
                    TypeValue(e->id, r);
        }
    }

    // The value of each row of the items with the mode of an
    // input-or-calculated one.
    static Cells Snapshot(const std::vector<const CItemCatalogueEntry*>& items)
    {
        Cells cells;
        for (const CItemCatalogueEntry* e : items) {
            const int rows = e->repeating ? CIDObject::zGetArraySize(e->id) : 1;
            for (int r = 0; r < rows; ++r) {
                std::string v = kittest::ValueText(e->id, r);
                if (auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(e->id, r)))
                    v += " (mode " + std::to_string(ic->GetICMode()) + ")";
                cells[{e->id, r}] = v;
            }
        }
        return cells;
    }

    // A blue return with every sheet and every input typed, saved and
    // closed; its key.
    void StoreEveryInput(long& key)
    {
        key = StoreEverySheet(0);
        ASSERT_NO_FATAL_FAILURE(Open(key));
        TypeAll(Kept());
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    }

    // The whole round trip of one record.
    void EveryInputComesBack(const char* settingsText, int aosiro)
    {
        helpertest::SettingsFolder settings;
        settings.Machine(settingsText);
        const long key = StoreEverySheet(aosiro);
        ASSERT_NO_FATAL_FAILURE(Open(key));
        const std::vector<const CItemCatalogueEntry*> items = Kept();
        ASSERT_GT(items.size(), 1000u);  // the record holds the forms' inputs
        TypeAll(items);
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        const Cells saved = Snapshot(items);
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());
        ASSERT_NO_FATAL_FAILURE(Open(key));
        const Cells read = Snapshot(items);
        std::ostringstream lost;
        int count = 0;
        for (const auto& [cell, value] : saved) {
            const auto back = read.find(cell);
            const std::string now = back == read.end() ? "no such row" : back->second;
            if (now != value && ++count <= 40)
                lost << "\n  item " << cell.first << " row " << cell.second << " ("
                     << installed.FindId(cell.first)->model << "): saved " << value << ", read " << now;
        }
        EXPECT_EQ(count, 0) << "of " << saved.size() << " cells" << lost.str();
        EXPECT_EQ(1, DestroyDataModel());
    }
};

TEST_P(RoundTrip, TheBlueReturnKeepsEveryInput) { EveryInputComesBack("", 0); }
TEST_P(RoundTrip, TheWhiteReturnKeepsEveryInput) { EveryInputComesBack("", 1); }
TEST_P(RoundTrip, TheForeignModuleKeepsEveryInput) { EveryInputComesBack(kForeignTax, 0); }
TEST_P(RoundTrip, TheSecondForeignAddOnKeepsEveryInput) { EveryInputComesBack(kForeignTax02, 0); }
TEST_P(RoundTrip, TheThirdForeignAddOnKeepsEveryInput) { EveryInputComesBack(kForeignTax03, 0); }

// One value typed into a record with every sheet kind selected, saved and
// read back after the record opens again: the inputs that had no stored
// home (each read its initial value, empty or 0, after a reopen).
TEST_P(RoundTrip, TheInputsThatHadNoHomeComeBack)
{
    const struct {
        int line;
        const char* settings;
        int id;
        const char* typed;  // as the item's type reads it
    } cases[] = {
        {__LINE__, "", 10638, "ABC"},            // a loose text of the relief sheet
        {__LINE__, "", 17890, "1"},              // the insurance certificates sheet's choice
        {__LINE__, "", 18104, "2"},              // the second donation receipts sheet's choice
        {__LINE__, "", 21566, "きょう"},         // a title board of an attachment
        {__LINE__, "", 5863, "閉じ"},            // the depreciation sheet's closing text
        {__LINE__, "", 12430, "3"},              // the share statement's page count
        {__LINE__, "", 400, "FALSE"},            // a print option (TRUE at first)
        {__LINE__, kForeignTax, 24265, "TRUE"},  // the travel schedule's yes/no item
        {__LINE__, kForeignTax, 24293, "2"},     // its page count
        {__LINE__, kForeignTax, 24566, "5"},     // a single item of the allocation sheet
        {__LINE__, kForeignTax, 24625, "X"},
        {__LINE__, kForeignTax02, 25434, "SMITH"},  // a name part of the module's dialog table
        {__LINE__, kForeignTax02, 25910, "1"},      // the totals page switch
        {__LINE__, kForeignTax02, 26124, "NPR"},    // a title board of a workpaper
        {__LINE__, kForeignTax02, 26057, "Head"},   // the summary's heading string
    };
    const char* const configurations[] = {"", kForeignTax, kForeignTax02};
    for (const char* configuration : configurations) {
        helpertest::SettingsFolder settings;
        settings.Machine(configuration);
        const long key = StoreEverySheet(0);
        ASSERT_NO_FATAL_FAILURE(Open(key));
        for (const auto& c : cases) {
            if (std::string(c.settings) != configuration)
                continue;
            SCOPED_TRACE(testing::Message() << "line " << c.line << ": item " << c.id);
            ASSERT_NE(CIDObject::zGetIDObject(c.id, 0), nullptr);
            std::string why;
            EXPECT_TRUE(kittest::SetValue({c.id, 0, c.typed}, why)) << why;
        }
        CIDObject::zCalcAll();
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());
        ASSERT_NO_FATAL_FAILURE(Open(key));
        for (const auto& c : cases)
            if (std::string(c.settings) == configuration)
                EXPECT_EQ(kittest::ValueText(c.id, 0), c.typed) << "line " << c.line << ": item " << c.id;
        EXPECT_EQ(1, DestroyDataModel());
    }
}

// The medical dialog's choice decides between the medical-expense deduction
// and the self-medication deduction while both statements (sheet kinds 160
// and 170) are selected: choice 2 takes self-medication (7580 = 1) and stays
// after a reopen, also when the host adjusts the taxpayer data. With the
// self-medication statement not selected the automatic choice is the
// medical-expense deduction (7580 = 0) whatever the stored choice, and the
// host's adjustment puts the choice back to its initial 0.
TEST_P(RoundTrip, TheMedicalChoiceComesBackWhileBothStatementsAreSelected)
{
    const struct {
        int line;
        std::vector<SheetRow> sheets;
        const char* automatic;  // 7580 after the reopen
        const char* adjusted;   // 3311 after the host's adjustment
    } cases[] = {
        {__LINE__, {{160, 1}, {170, 1}}, "1", "2"},
        {__LINE__, {{160, 1}, {170, 0}}, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        const long key = StoreSheets(c.sheets, 0);
        ASSERT_NO_FATAL_FAILURE(Open(key));
        std::string why;
        ASSERT_TRUE(kittest::SetValue({3311, 0, "2"}, why)) << why;
        CIDObject::zCalcAll();
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());
        ASSERT_NO_FATAL_FAILURE(Open(key));
        EXPECT_EQ(kittest::ValueText(3311, 0), "2");
        EXPECT_EQ(kittest::ValueText(7580, 0), c.automatic);
        GetDataModelCtrl()->AdjustIryoTekiyoSentaku();
        EXPECT_EQ(kittest::ValueText(3311, 0), c.adjusted);
        EXPECT_EQ(1, DestroyDataModel());
    }
}

// A record whose every table holds rows (every sheet kind selected, every
// input typed and saved) opens through the controller and saves one typed
// amount in a few round trips of the server, whatever the number of its
// groups: the opening's selects go in one run, and so do the save's
// statements, waited for at its commit. The amount reads back.
TEST_P(RoundTrip, AFullRecordOpensAndSavesInAFewRoundTripsOfTheServer)
{
    // Round trips of each step at most (on a cluster; some 170 each when
    // every group waited for its own).
    constexpr long long kOpening = 10, kSave = 10;
    long key = 0;
    ASSERT_NO_FATAL_FAILURE(StoreEveryInput(key));

    const long long beforeOpening = ArnwPgRoundTrips();
    ASSERT_NO_FATAL_FAILURE(Open(key));
    const long long opening = ArnwPgRoundTrips() - beforeOpening;
    const int sales = 3973;
    ASSERT_NE(nullptr, CIDObject::zGetIDObject(sales, 0));
    CIDObject::zSetBCDValue(sales, 0, CCmxIsValueBCD(1234567));
    CIDObject::zCalcAll();
    const long long beforeSave = ArnwPgRoundTrips();
    ASSERT_EQ(1, GetDataModelCtrl()->WriteAll(0)) << LastMessage();
    const long long save = ArnwPgRoundTrips() - beforeSave;
    EXPECT_EQ(1, DestroyDataModel());
    DataModelComponentUninitialize();
    if (GetParam() == dbtest::Engine::Postgres) {
        EXPECT_LE(opening, kOpening);
        EXPECT_LE(save, kSave);
        RecordProperty("opening_round_trips", static_cast<int>(opening));
        RecordProperty("save_round_trips", static_cast<int>(save));
    }
    ASSERT_NO_FATAL_FAILURE(Open(key));
    EXPECT_EQ("1234567", kittest::ValueText(sales, 0));
    EXPECT_EQ(1, DestroyDataModel());
}

// A save whose run of statements is refused in the middle (a trigger of the
// office's own on a table of the main data, between the sheets written
// before it and those after) stores nothing of it: it is told as the save's
// failure, in Japanese, with the server's reason for that statement, and the
// record reads back as it was.
TEST_P(RoundTrip, ASaveRefusedInTheMiddleOfItsRunStoresNothingAndSaysWhy)
{
    if (GetParam() != dbtest::Engine::Postgres)
        GTEST_SKIP() << "a trigger that refuses with a reason of its own is the cluster's";
    long key = 0;
    ASSERT_NO_FATAL_FAILURE(StoreEveryInput(key));
    ASSERT_NO_FATAL_FAILURE(Open(key));
    const std::vector<const CItemCatalogueEntry*> items = Kept();
    const Cells stored = Snapshot(items);
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(s.Execute("CREATE FUNCTION vq_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE "
                              "EXCEPTION 'refused by the office'; END$$"))
            << LastMessage();
        ASSERT_TRUE(s.Execute("CREATE TRIGGER vq_test_refuse BEFORE INSERT ON \"RvFudousanDlg\" FOR EACH ROW "
                              "EXECUTE FUNCTION vq_test_refuse()"))
            << LastMessage();
    }
    // Every input another value: every table is written, before the refused
    // one and after it.
    for (const CItemCatalogueEntry* e : items)
        if (CIDObject* o = CIDObject::zGetIDObject(e->id, 0); o && o->GetDataType() == CMX_VALUE_BCD)
            CIDObject::zSetBCDValue(e->id, 0, CCmxIsValueBCD(7));
    CIDObject::zCalcAll();
    EXPECT_EQ(0, GetDataModelCtrl()->WriteAll(0));
    const std::string told = LastMessage();
    EXPECT_NE(std::string::npos, told.find("refused by the office")) << told;
    EXPECT_NE(std::string::npos, told.find("この保存はされていません")) << told;
    EXPECT_TRUE(!told.empty() && static_cast<unsigned char>(told[0]) >= 0x80) << told;
    for (const char* statement : {"INSERT", "DELETE", "UPDATE", "SELECT"})
        EXPECT_EQ(std::string::npos, told.find(statement)) << told;
    EXPECT_EQ(1, DestroyDataModel());
    DataModelComponentUninitialize();
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(s.Execute("DROP TRIGGER vq_test_refuse ON \"RvFudousanDlg\"")) << LastMessage();
    }
    ASSERT_NO_FATAL_FAILURE(Open(key));
    const Cells read = Snapshot(items);
    int changed = 0;
    for (const auto& [cell, value] : stored)
        if (read.count(cell) && read.at(cell) != value)
            ++changed;
    EXPECT_EQ(0, changed) << "of " << stored.size() << " cells";
    EXPECT_EQ(1, DestroyDataModel());
}

VANTA_ON_BOTH_ENGINES(RoundTrip);

}  // namespace
