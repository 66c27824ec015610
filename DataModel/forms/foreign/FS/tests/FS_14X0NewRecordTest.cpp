// The first allocation sheet of a new record: when the sheet pass creates the
// group of sheet kind 1040, the controller gives the real items one sheet for
// the whole return year with 17 converted and 8 yen compensation rows linked
// to it; a group that has sheets already gets nothing.
#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"
#include "values/CmxIsValueFmDate.h"

using namespace kittest;

namespace {

// The kit's factory, with the sheet pass of the controller within reach.
class CFs14Opener : public CRvKitFactory {
public:
    using CRvDataModelCtrl::_CreateSelectedSheet;
};

class Fs14X0NewRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
        CIDObject::zInitializeIDObject();
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetStructAutoGrow(1);
        CIDObject::zSetIDExceptionMode(0);
        m_Ctrl = std::make_unique<CFs14Opener>();
        // The return year, and the selection of the allocation sheet: selected,
        // not created yet.
        for (int id : {10, 15, 360, 371, 372, 375})
            ASSERT_EQ(m_Ctrl->Make(id), 1) << id;
        CCmxIsValueFmDate returnDate;
        returnDate.SetSeireki(2024, 12, 31);
        CIDObject::zSetDateValue(10, 0, returnDate);
        for (int id : {360, 371, 372, 375})
            CIDObject::zSetArraySize(id, 1);
        CIDObject::zSetBCDValue(360, 0, CCmxIsValueBCD(1040));
        CIDObject::zSetBCDValue(375, 0, CCmxIsValueBCD(1040));
        CIDObject::zSetBOOLValue(371, 0, CCmxIsValueBOOL(1));
        CIDObject::zSetBOOLValue(372, 0, CCmxIsValueBOOL(0));
    }
    void TearDown() override
    {
        m_Ctrl.reset();
        CIDObject::zInitializeIDObject();
    }

    helpertest::SettingsFolder m_Settings;
    std::unique_ptr<CFs14Opener> m_Ctrl;
};

TEST_F(Fs14X0NewRecord, OneSheetForTheYearWithItsCompensationRows)
{
    ASSERT_EQ(IsSheetKindAvailable(1040), 1);
    m_Ctrl->_CreateSelectedSheet(0, nullptr, nullptr, 500);
    ASSERT_TRUE(m_Ctrl->IsGroupModelCreated("Kyuyonadokeisan"));
    ASSERT_EQ(CIDObject::zGetArraySize(24540), 1);
    struct Case {
        int line;
        int id;
        const char* value;
    };
    const Case cases[] = {
        {__LINE__, 24466, "1"},        {__LINE__, 24492, "1"},        {__LINE__, 24539, "1"},
        {__LINE__, 24468, "2024"},     {__LINE__, 24469, "1"},        {__LINE__, 24470, "1"},
        {__LINE__, 24473, "2024"},     {__LINE__, 24474, "12"},       {__LINE__, 24475, "31"},
        {__LINE__, 24467, "20240101"}, {__LINE__, 24472, "20241231"}, {__LINE__, 24477, "366"},
        {__LINE__, 24491, "NPR"},      {__LINE__, 24495, "EE"},       {__LINE__, 24493, "DIDO GROUP (1)"},
        {__LINE__, 24498, "0"},        {__LINE__, 24499, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueText(c.id, 0), c.value) << "line " << c.line << ": item " << c.id;
    ASSERT_EQ(CIDObject::zGetArraySize(24553), 17);
    for (int row = 0; row < 17; ++row)
        EXPECT_EQ(ValueText(24552, row), "1") << row;
    ASSERT_EQ(CIDObject::zGetArraySize(24563), 8);
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(ValueText(24562, row), "1") << row;

    // The rows belong to the sheet: an amount on the last yen row counts.
    CIDObject::zSetBCDValue(24560, 7, CCmxIsValueBCD(5000));
    EXPECT_EQ(ValueText(24499, 0), "5000");
    EXPECT_EQ(ValueText(24502, 0), "5000");
}

TEST_F(Fs14X0NewRecord, AGroupWithSheetsGetsNothing)
{
    // The group's items exist with two sheets and no compensation rows
    // (the group's values start afresh; its rows stay).
    m_Ctrl->MakeModels({"RvFS_14X0", "RvFS_14X0_Meisai1", "RvFS_14X0_Meisai2"});
    CIDObject::zSetArraySize(24540, 2);
    m_Ctrl->_CreateSelectedSheet(0, nullptr, nullptr, 500);
    ASSERT_TRUE(m_Ctrl->IsGroupModelCreated("Kyuyonadokeisan"));
    EXPECT_EQ(CIDObject::zGetArraySize(24540), 2);
    EXPECT_EQ(ValueText(24466, 0), "<null>");
    EXPECT_EQ(ValueText(24539, 0), "<null>");
    EXPECT_EQ(ValueText(24468, 0), "<null>");
    EXPECT_EQ(CIDObject::zGetArraySize(24553), 0);
    EXPECT_EQ(CIDObject::zGetArraySize(24563), 0);
}

// A record that opens with the sheet creates it while loading, before the
// return year 15 is recalculated from the return date: the first sheet
// still runs over the year of the return date.
TEST_F(Fs14X0NewRecord, TheFirstSheetTakesTheYearOfTheReturnDateWhileLoading)
{
    CIDObject::zSetAutoCalc(0);
    CCmxIsValueFmDate returnDate;
    returnDate.SetSeireki(2023, 12, 31);
    CIDObject::zSetDateValue(10, 0, returnDate);
    CIDObject::zClearValue(15, 0);
    m_Ctrl->_CreateSelectedSheet(0, nullptr, nullptr, 500);
    ASSERT_EQ(CIDObject::zGetArraySize(24540), 1);
    EXPECT_EQ(ValueText(24468, 0), "2023");
    EXPECT_EQ(ValueText(24473, 0), "2023");
    EXPECT_EQ(ValueText(24474, 0), "12");
}

}  // namespace
