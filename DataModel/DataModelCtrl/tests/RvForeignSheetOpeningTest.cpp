// A record with the foreign-national sheets in custom mode 1, over a real
// business-operator database and the installed catalogue: opened, its eleven
// sheets opened and a non-resident allocation sheet entered, stored, and
// opened again in a fresh registry, it has an object for every catalogue item
// of the eleven groups, recalculates over them and chains its figures from
// the allocation sheet through the summary and the non-resident return to
// both payment schedules. A record without these sheets makes none of their
// items.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "fields/IDModeScope.h"
#include "values/CmxIsValueFmDate.h"

#include <string>
#include <vector>

using namespace ctrltest;

namespace {

const char* const kModeOne = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n";

// The sheet kinds of the foreign-national sheets and the groups they open.
struct Sheet {
    int kind;
    const char* group;
};
const Sheet kSheets[] = {
    {1010, "Kyojyukeitai"},         {1020, "Travelschedule"},   {1030, "Kyuyonadogoukei"},
    {1040, "Kyuyonadokeisan"},      {1050, "Gaikokuzeikeisan"}, {1060, "Gaikokuzeimeisai"},
    {1070, "Syotokuzeijunkakutei"}, {1080, "Syotokuzeikeisan"}, {1090, "Jyuminzeikeisan"},
    {1100, "Nouzeiyoteihyou"},      {1200, "FS_2400Group"},
};

// A controller that notes every item ID it is asked to make.
class AskedCtrl : public CRvDataModelCtrl {
public:
    using CRvDataModelCtrl::CRvDataModelCtrl;
    int SetUpObject(int id) override
    {
        asked.push_back(id);
        return CRvDataModelCtrl::SetUpObject(id);
    }
    std::vector<int> asked;
};

class ForeignSheetOpening : public InstalledCatalogueFixture {
protected:
    // A stored record whose sheet list holds the eleven kinds, none of them
    // chosen yet.
    long StoreUnchosen()
    {
        std::vector<SheetRow> rows;
        for (const Sheet& s : kSheets)
            rows.push_back({s.kind, 0});
        return StoreSheets(rows, 0);
    }
    static std::string Text(int id, int row)
    {
        const CCmxIsValueString v = CIDObject::zGetStringValue(id, row);
        return v.IsNull() ? "<null>" : std::string(v.GetString());
    }
};

TEST_F(ForeignSheetOpening, AStoredNonResidentRecordReopensAndChainsItsFigures)
{
    // A record of the year 2024 stored without the add-on, whose sheet list
    // holds the eleven kinds.
    long key = 0;
    {
        helpertest::SettingsFolder settings;
        settings.Machine("");
        key = StoreUnchosen();
        ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
        CRvDataModelCtrl* ctrl = GetDataModelCtrl();
        ASSERT_NE(ctrl, nullptr);
        ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
        for (const Sheet& s : kSheets)
            EXPECT_EQ(ctrl->IsGroupModelCreated(s.group), 0) << s.group;
        CCmxIsValueFmDate returnDate;
        returnDate.SetSeireki(2024, 12, 31);
        CIDObject::zSetDateValue(10, 0, returnDate);
        ASSERT_EQ(1, ctrl->WriteAll_Silent(0)) << LastMessage();
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
        CIDObject::zInitializeIDObject();
    }
    helpertest::SettingsFolder settings;
    settings.Machine(kModeOne);

    // Opened with the add-on, the eleven sheets open with it, and the
    // allocation sheet the opening gave them is made a non-resident's with
    // one converted row and the day ratio of its foreign-tax-credit box.
    ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
    for (const Sheet& s : kSheets)
        ASSERT_NE(ctrl->IsGroupModelCreated(s.group), 0) << s.group;
    ASSERT_EQ(CIDObject::zGetArraySize(24540), 1);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(24468, 0)), "2024");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(24473, 0)), "2024");
    ASSERT_EQ(CIDObject::zGetArraySize(24553), 17);
    CIDObject::zSetBCDValue(24490, 0, CCmxIsValueBCD(2));
    CIDObject::zSetBCDValue(24547, 0, CCmxIsValueBCD("20000.00"));
    CIDObject::zSetBCDValue(24548, 0, CCmxIsValueBCD("150.00000"));
    CIDObject::zSetBCDValue(24534, 0, CCmxIsValueBCD(122));
    CIDObject::zSetBCDValue(24535, 0, CCmxIsValueBCD(366));
    CIDObject::zCalcAll();
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(24549, 0)), "3000000");
    ASSERT_EQ(1, ctrl->WriteAll_Silent(0)) << LastMessage();
    EXPECT_EQ(1, DestroyDataModel());
    DataModelComponentUninitialize();

    // Opened again in a fresh registry.
    CIDObject::zInitializeIDObject();
    ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
    ctrl = GetDataModelCtrl();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(s.group);
        ASSERT_NE(ctrl->IsGroupModelCreated(s.group), 0);
        const std::vector<int> ids = ItemsOf(s.group);
        EXPECT_GT(ids.size(), 0u);
        for (int id : ids)
            EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), 1) << "item " << id;
    }
    {
        CIDModeScope exceptions(CIDModeScope::IDException, 1);
        EXPECT_NO_THROW(CIDObject::zCalcAll());
    }

    // The stored inputs as stored, the choices of the English schedule at
    // their initial values.
    struct Case {
        int line;
        int id;
        int row;
        const char* value;
    };
    const Case stored[] = {
        {__LINE__, 24490, 0, "2"},     {__LINE__, 24547, 0, "20000"}, {__LINE__, 24548, 0, "150"},
        {__LINE__, 24534, 0, "122"},   {__LINE__, 24535, 0, "366"},   {__LINE__, 24547, 1, "<null>"},
        {__LINE__, 25191, 0, "1"},     {__LINE__, 25192, 0, "1"},     {__LINE__, 25193, 0, "0"},
        {__LINE__, 25194, 0, "1"},     {__LINE__, 15, 0, "2024"},
    };
    for (const Case& c : stored)
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(c.id, c.row)), c.value) << "line " << c.line << ": item " << c.id;
    EXPECT_EQ(CIDObject::zGetArraySize(24540), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(24553), 17);

    // The chain: 20,000.00 at 150.00000 is 3,000,000 yen; 122 of 366 days of
    // it, 1,000,000, is the non-resident's amount of the summary; its tax at
    // 20% with 2.1% of that tax added, 200,000 + 4,200, goes to the
    // non-resident return and to both payment schedules.
    const Case chain[] = {
        {__LINE__, 24549, 0, "3000000"}, {__LINE__, 24498, 0, "3000000"}, {__LINE__, 24537, 0, "1000000"},
        {__LINE__, 24433, 0, "1000000"}, {__LINE__, 24401, 0, "1000000"}, {__LINE__, 24410, 0, "200000"},
        {__LINE__, 24411, 0, "4200"},    {__LINE__, 24412, 0, "204200"},  {__LINE__, 25038, 0, "1000000"},
        {__LINE__, 25047, 0, "204200"},  {__LINE__, 25144, 0, "204200"},  {__LINE__, 25208, 0, "204200"},
    };
    for (const Case& c : chain)
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(c.id, c.row)), c.value) << "line " << c.line << ": item " << c.id;
    EXPECT_EQ(CIDObject::zGetArraySize(24434), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(24428), 0);
    EXPECT_EQ(Text(25138, 0), "・2024 National (Non-Resident) income tax and special income tax for reconstruction");
    EXPECT_EQ(1, DestroyDataModel());
}

// A record opened without the add-on, whose sheet list holds the eleven
// kinds: the sheets are not offered, and the opening asks for no item of
// their range and makes none; the dialog items of the common data (3323 to
// 3357) are made by the foreign-sheet link all the same. (With the add-on the
// sheets are always chosen.)
TEST_F(ForeignSheetOpening, ARecordWithoutTheSheetsMakesNoneOfTheirItems)
{
    helpertest::SettingsFolder settings;
    settings.Machine("");
    const long key = StoreUnchosen();
    AskedCtrl ctrl(0, catalogue.c_str());
    ctrl.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, ctrl.CreateOpenData(key)) << LastMessage();
    int asked = 0, dialog = 0;
    for (int id : ctrl.asked) {
        asked += id >= 24120 && id <= 25261 ? 1 : 0;
        dialog += id >= 3323 && id <= 3357 ? 1 : 0;
    }
    EXPECT_EQ(asked, 0);
    EXPECT_GE(dialog, 3357 - 3323 + 1);
    int made = 0;
    for (int id = 24120; id <= 25261; ++id)
        made += CRvDataModelCtrl::IDInstanceCheck(id);
    EXPECT_EQ(made, 0);
    for (const Sheet& s : kSheets)
        EXPECT_EQ(ctrl.IsGroupModelCreated(s.group), 0) << s.group;
    for (int id : {3323, 3327, 3357})
        EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), 1) << id;
    ctrl.DestroyAll();
}

}  // namespace
