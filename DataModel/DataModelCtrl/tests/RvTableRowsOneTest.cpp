// The rows of a table are one, in a record opened through the entry point
// with the installed catalogue, on both engines: a row removed through any
// item of a table (the relatives, a statement's wage rows, a withholding
// slip, the asset rows) is gone from every item of it, and stays gone once
// the record is saved and opened again; a row added by sizing one item alone
// is a row of every item, its calculated columns calculated at once.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

#include <string>
#include <vector>

using namespace ctrltest;

namespace {

// One table: the sheet kinds that open it, the text column that tells its
// rows apart, the item a row is removed through, the item that alone is
// sized to a new row with the values typed into it, and a calculated column
// with what it holds in the new row.
struct TableCase {
    int line;
    const char* name;
    std::vector<int> sheets;
    const char* table;
    int text;
    int removedThrough;
    int sizedThrough;
    std::vector<std::pair<int, const char*>> typedInNewRow;
    int calculated;
    const char* calculatedInNewRow;
};

const TableCase kTables[] = {
    // The relatives (row group 333, its spare text 290 a member): the
    // second-page view 288 is 0 while its rule's flag 287 is not set.
    {__LINE__, "the relatives", {30, 40}, "RvFuyouItiran", 261, 286, 290, {{290, "spare"}}, 288, "0"},
    // The blue statement's wage rows (no row group): each row's total 4040 is
    // its pay 4038 and bonus 4039.
    {__LINE__, "a statement's wage rows", {30, 40, 70}, "RvKUAI_020_kyuryo", 4035, 4041, 4039,
     {{4039, "50"}, {4038, "100"}}, 4040, "150"},
    // The salary withholding slips (row group 17622): 17592 is the sum of
    // 17590 and 17591 of its row.
    {__LINE__, "a withholding slip", {30, 40, 3011}, "RvDAIS_010", 17616, 17581, 17591,
     {{17591, "50"}, {17590, "100"}}, 17592, "150"},
    // The rows of the assets and liabilities (row group 19748): the row number
    // 19747 of the third row.
    {__LINE__, "the asset rows", {30, 40, 6010}, "RvZAI_Meisai", 19737, 19745, 19745, {{19745, "1000"}}, 19747, "3"},
};

class TableRowsOne : public InstalledCatalogueFixture, public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    dbtest::Engine TestEngine() const override { return GetParam(); }

    long StoreWith(const std::vector<int>& kinds)
    {
        std::vector<SheetRow> rows;
        for (const RvSheetKindGroup* k = g_RvSheetKindGroups; k->nKind != -1; ++k) {
            bool selected = false;
            for (int kind : kinds)
                selected = selected || kind == k->nKind;
            rows.push_back({k->nKind, selected ? 1 : 0});
        }
        return StoreSheets(rows, 0);
    }
    void OpenAsTheScreen(long key)
    {
        Open(key);
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetStructAutoGrow(1);
    }
    // A cell typed as a user types it: the item alone given the row.
    static void Type(int id, int row, const char* value)
    {
        RvxGiveRows(id, row + 1);
        std::string why;
        EXPECT_TRUE(kittest::SetValue({id, row, value}, why)) << "item " << id << " row " << row << ": " << why;
    }
    // The repeating items of the table whose row count is not n, and the
    // text column's rows.
    std::string Rows(const TableCase& c, int n) const
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        std::string faults;
        for (int id : *installed.ItemsOfModel(c.table)) {
            if (!installed.FindId(id)->repeating || !CIDObject::zGetGrowIDObject(id))
                continue;
            if (const int rows = CIDObject::zGetArraySize(id); rows != n)
                faults += " item " + std::to_string(id) + " has " + std::to_string(rows) + " rows;";
        }
        std::string text;
        for (int r = 0; r < CIDObject::zGetArraySize(c.text); ++r)
            text += (r ? " " : "") + kittest::ValueText(c.text, r);
        return faults + " text: " + text;
    }
};

TEST_P(TableRowsOne, ARowRemovedOrAddedThroughOneItemIsARowOfTheWholeTable)
{
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.name);
        const long key = StoreWith(c.sheets);
        ASSERT_NO_FATAL_FAILURE(OpenAsTheScreen(key));
        Type(c.text, 0, "A");
        Type(c.text, 1, "B");
        Type(c.text, 2, "C");
        EXPECT_EQ(Rows(c, 3), " text: A B C") << "typed";
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());

        ASSERT_NO_FATAL_FAILURE(OpenAsTheScreen(key));
        ASSERT_EQ(CIDObject::zRemoveIDObject(c.removedThrough, 1), 1);
        EXPECT_EQ(Rows(c, 2), " text: A C") << "row 1 removed";
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());

        ASSERT_NO_FATAL_FAILURE(OpenAsTheScreen(key));
        EXPECT_EQ(Rows(c, 2), " text: A C") << "reopened after the removal";
        ASSERT_EQ(CIDObject::zSetArraySize(c.sizedThrough, 3), 1);
        for (const auto& [id, value] : c.typedInNewRow)
            Type(id, 2, value);
        EXPECT_EQ(Rows(c, 3), " text: A C <null>") << "a row added through one item";
        EXPECT_EQ(kittest::ValueText(c.calculated, 2), c.calculatedInNewRow) << "the new row, as typed";
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());

        ASSERT_NO_FATAL_FAILURE(OpenAsTheScreen(key));
        EXPECT_EQ(Rows(c, 3), " text: A C <null>") << "reopened after the addition";
        EXPECT_EQ(kittest::ValueText(c.calculated, 2), c.calculatedInNewRow) << "the new row, reopened";
        EXPECT_EQ(1, DestroyDataModel());
    }
}

// The sheet pass removes the last row of the futures statement's dividend
// rows (row group 12462, its name column 12453) when the share statement
// (sheet kind 310, created) gives way to the other (320) and its filling
// method 12038 puts the sheet total in the last row (1). Run while row growth
// is off, as while a record opens, the row goes from every member of the
// group too: when the groups then take their members' rows it does not come
// back, and it stays removed once the record is saved and opened again.
TEST_P(TableRowsOne, ARowTheSheetPassRemovesWhileRowGrowthIsOffStaysRemoved)
{
    const TableCase rows{__LINE__, "the futures statement's dividend rows", {310}, "RvSITE_KF1_Meisai", 12453, 12462,
                         12453, {}, 12453, nullptr};
    const long key = StoreWith(rows.sheets);
    ASSERT_NO_FATAL_FAILURE(OpenAsTheScreen(key));
    std::string why;
    ASSERT_TRUE(kittest::SetValue({12038, 0, "1"}, why)) << why;
    for (int r = 0; r < 6; ++r)
        Type(rows.text, r, std::string(1, static_cast<char>('A' + r)).c_str());
    EXPECT_EQ(Rows(rows, 6), " text: A B C D E F") << "typed";
    {
        CIDModeScope opening(CIDModeScope::StructAutoGrow, 0);
        CIDObject::zSetBOOLValue(371, CRvDataModelCtrl::KindRow(310), CCmxIsValueBOOL(0));
        CIDObject::zSetBOOLValue(371, CRvDataModelCtrl::KindRow(320), CCmxIsValueBOOL(1));
        ASSERT_EQ(1, GetDataModelCtrl()->ReCreateSheetData());
        opening.Restore();
        CIDObject::zSetStructArraySizeAll();
    }
    EXPECT_EQ(Rows(rows, 5), " text: A B C D F") << "row 4 removed";
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    ASSERT_NO_FATAL_FAILURE(OpenAsTheScreen(key));
    EXPECT_EQ(Rows(rows, 5), " text: A B C D F") << "reopened after the removal";
    EXPECT_EQ(1, DestroyDataModel());
}

VANTA_ON_BOTH_ENGINES(TableRowsOne);

}  // namespace
