// Opening real records through the entry point with the installed catalogue:
// the first two parts of the attachment link make every item of the groups
// of the income breakdown, medical, averaging, housing-loan, donation,
// renovation and foreign tax credit statements and of the deceased person's
// attachment, the record recalculates over them, and what a user typed into
// their rows is stored and read back in a fresh registry.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

using namespace ctrltest;

namespace {

// The sheet kinds of the statements and the groups they open.
struct Sheet {
    int kind;
    const char* group;
};
const Sheet kSheets[] = {
    {150, "SyoUchiwake"},    {480, "SITE_KNSGroup"}, {160, "IryouKoujyo"},    {170, "SITE_IRYSGroup"},
    {180, "HendouRinji"},    {200, "Jyuutaku"},      {440, "SeitoKifu"},      {450, "NinteiNPOKifu"},
    {390, "KouekiKifu"},     {217, "SITE_JTKCGroup"}, {7013, "Z013X0Group"},  {490, "SITE_BNGGroup"},
    {410, "ShiboshitaKakutei"},
};

class AttachmentLinkOpening : public InstalledCatalogueFixture {
protected:
    long StoreAllSheets()
    {
        std::vector<SheetRow> rows;
        for (const Sheet& s : kSheets)
            rows.push_back({s.kind, 1});
        return StoreSheets(rows, 0);
    }
    // Opens the record through the entry point, in a fresh registry.
    CRvDataModelCtrl* Open(long key)
    {
        CIDObject::zInitializeIDObject();
        EXPECT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
        EXPECT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
        return GetDataModelCtrl();
    }
    static void Close()
    {
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
        CIDObject::zInitializeIDObject();
    }
};

// The record with the statements selected opens every group of them, with an
// object for each of their catalogue items, and recalculates; a statement not
// selected (the share transfer statement) opens nothing.
TEST_F(AttachmentLinkOpening, TheSelectedStatementsOpenWithEveryItem)
{
    const long key = StoreAllSheets();
    CRvDataModelCtrl* ctrl = Open(key);
    ASSERT_NE(ctrl, nullptr);
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(s.group);
        EXPECT_NE(ctrl->IsGroupModelCreated(s.group), 0);
        const std::vector<int> ids = ItemsOf(s.group);
        EXPECT_GT(ids.size(), 0u);
        for (int id : ids) {
            EXPECT_GE(id, 10581);
            EXPECT_LE(id, 11926);
            EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), 1) << "item " << id;
        }
    }
    EXPECT_EQ(ctrl->IsGroupModelCreated("Kabusiki"), 0);
    EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(11883), 0);
    EXPECT_NO_THROW(CIDObject::zCalcAll());
    Close();
}

struct Cell {
    int line;
    int id;
    int row;
    const char* value;  // as kittest::ValueText writes it; null: "<null>"
};

void Enter(const std::vector<Cell>& cells)
{
    for (const Cell& c : cells) {
        std::string why;
        EXPECT_TRUE(kittest::SetValue({c.id, c.row, c.value}, why)) << "line " << c.line << ": " << why;
    }
}

void Expect(const std::vector<Cell>& cells)
{
    for (const Cell& c : cells)
        EXPECT_EQ(kittest::ValueText(c.id, c.row), c.value ? std::string(c.value) : "<null>")
            << "item " << c.id << " row " << c.row << " (line " << c.line << ")";
}

// What a user typed into the rows of four statements, stored with the record
// and opened again in a fresh registry: the rows come back whole, the row
// forms among them, and the totals recalculate over them.
TEST_F(AttachmentLinkOpening, TypedRowsSurviveAStoreAndAReopen)
{
    const long key = StoreAllSheets();
    // clang-format off
    const std::vector<Cell> typed = {
        // Self-medication: two rows paid.
        {__LINE__, 10798, 0, "40000"}, {__LINE__, 10798, 1, "20000"},
        // Political-party donations: three lines with their dates (era 5,
        // Reiwa; era 4, Heisei) and amounts.
        {__LINE__, 11259, 0, "政党A"}, {__LINE__, 11262, 0, "5"}, {__LINE__, 11263, 0, "6"},
        {__LINE__, 11264, 0, "1"}, {__LINE__, 11265, 0, "5"}, {__LINE__, 11266, 0, "1000"},
        {__LINE__, 11259, 1, "政党B"}, {__LINE__, 11260, 1, "支部"}, {__LINE__, 11262, 1, "5"},
        {__LINE__, 11263, 1, "6"}, {__LINE__, 11264, 1, "7"}, {__LINE__, 11265, 1, "20"},
        {__LINE__, 11266, 1, "2000"},
        {__LINE__, 11259, 2, "政党C"}, {__LINE__, 11262, 2, "4"}, {__LINE__, 11263, 2, "31"},
        {__LINE__, 11264, 2, "4"}, {__LINE__, 11265, 2, "30"}, {__LINE__, 11266, 2, "4000"},
        // Fluctuating income: two rows of income less the two deductions.
        {__LINE__, 10815, 0, "原稿料"}, {__LINE__, 10816, 0, "1000000"}, {__LINE__, 10817, 0, "200000"},
        {__LINE__, 10818, 0, "100000"},
        {__LINE__, 10815, 1, "印税"}, {__LINE__, 10816, 1, "500000"}, {__LINE__, 10817, 1, "50000"},
        // Income breakdown: a salary row (kind position 7) entered by hand
        // (linkage position 2) under its key, with the amount typed.
        {__LINE__, 10586, 0, "7"}, {__LINE__, 10587, 0, "2"}, {__LINE__, 10585, 0, "X9"},
        {__LINE__, 10609, 0, "300000"},
    };
    // clang-format on
    {
        CRvDataModelCtrl* ctrl = Open(key);
        ASSERT_NE(ctrl, nullptr);
        // The lists without a row group get their rows column by column, as
        // a screen gives them: the three donation lines, the two
        // fluctuating-income rows.
        for (int id : {11259, 11260, 11261, 11262, 11263, 11264, 11265, 11266, 11267})
            CIDObject::zSetArraySize(id, 3);
        for (int id : {10815, 10816, 10817, 10818, 10819, 10821})
            CIDObject::zSetArraySize(id, 2);
        Enter(typed);
        CIDObject::zCalcAll();
        ASSERT_EQ(1, ctrl->WriteAll_Silent(0)) << LastMessage();
        Close();
    }
    Open(key);
    Expect(typed);
    // The totals and copies, worked out by hand: 40,000 + 20,000 paid, less
    // 12,000; the mirrors of the rows; the political-party donations
    // 1,000 + 2,000 + 4,000 with their dates and line numbers; the
    // fluctuating income (1,000,000 - 200,000 - 100,000) + (500,000 -
    // 50,000); the breakdown row's caption of the salary kind and its shown
    // amount.
    // clang-format off
    Expect({
        {__LINE__, 10799, 0, "40000"}, {__LINE__, 10799, 1, "20000"}, {__LINE__, 10785, 0, "60000"},
        {__LINE__, 10790, 0, "48000"},
        {__LINE__, 11261, 0, "20240105"}, {__LINE__, 11261, 1, "20240720"}, {__LINE__, 11261, 2, "20190430"},
        {__LINE__, 11267, 0, "1"}, {__LINE__, 11267, 2, "3"}, {__LINE__, 11247, 0, "7000"},
        {__LINE__, 11260, 0, nullptr},
        {__LINE__, 10819, 0, "700000"}, {__LINE__, 10819, 1, "450000"}, {__LINE__, 10820, 0, "1150000"},
        {__LINE__, 10821, 1, "2"},
        {__LINE__, 10588, 0, "給与"}, {__LINE__, 10607, 0, "300000"},
    });
    // clang-format on
    for (int id : {10798, 10799})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << id;
    for (int id : {10815, 10816, 10819, 10821})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << id;
    EXPECT_EQ(CIDObject::zGetArraySize(10634), 1);
    Close();
}

}  // namespace
