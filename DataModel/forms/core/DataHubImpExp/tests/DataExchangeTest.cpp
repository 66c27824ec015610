// The data-exchange and import row items: the leading whole number of a
// text, the date parts of the real-estate balance sheet taken over from its
// heading, the row groups (every member gains and loses rows with its group
// and starts each row in its mode) and the input-or-calculated items, whose
// calculation keeps what they hold.
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/helpers/text/RvLeadingNumber.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <climits>
#include <cstring>

using namespace kittest;

namespace {

class DataExchangeRows : public CRvKitTest {
protected:
    void MakeFamily() { MakeFamilies({"DataHubImpExp"}); }

    static IDC_IC_MODE ModeOf(int id, int row)
    {
        auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row));
        return ic ? ic->GetICMode() : -1;
    }
    static void SetMode(int id, int row, IDC_IC_MODE mode)
    {
        auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row));
        ASSERT_NE(ic, nullptr) << "item " << id << " row " << row;
        ic->SetICMode(mode);
    }
    static void RecalculateAll(int times)
    {
        for (int i = 0; i < times; ++i) {
            CIDObject::zSetNonFixedAll();
            CIDObject::zCalcAll();
        }
    }
};

TEST(LeadingWholeNumber, ReadAsTheCLibraryReadsIt)
{
    struct Case {
        int line;
        const char* text;
        int number;
    };
    const Case cases[] = {
        {__LINE__, "05", 5},
        {__LINE__, "12a", 12},
        {__LINE__, "", 0},
        {__LINE__, "  -3x", -3},
        {__LINE__, "abc", 0},
        {__LINE__, "+7", 7},
        {__LINE__, "\t\n\v\f\r 42", 42},
        {__LINE__, "-", 0},
        {__LINE__, "+-3", 0},
        {__LINE__, "- 3", 0},
        {__LINE__, "3 4", 3},
        {__LINE__, " +0012", 12},
        {__LINE__, "0x1A", 0},
        {__LINE__, "１２", 0},  // full-width digits are no digits
        {__LINE__,
         "\x81\x40"
         "5",
         0},  // nor is the full-width blank white space
        {__LINE__, "7月", 7},
        {__LINE__, "2147483647", INT_MAX},
        {__LINE__, "2147483648", INT_MAX},
        {__LINE__, "99999999999999999999", INT_MAX},
        {__LINE__, "-2147483648", INT_MIN},
        {__LINE__, "-2147483649", INT_MIN},
        {__LINE__, "-99999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RvxLeadingWholeNumber(CString(c.text)), c.number);
    }
}

TEST_F(DataExchangeRows, TheDatePartsOfTheBalanceSheetFollowItsHeading)
{
    // The return of 2024 closes on 31 December 2024 (Reiwa 6); the period is
    // 1 January to 31 December.
    const std::vector<RvCell> closing = {{10, 0, "20241231"}};
    Run({"DataHubImpExp"}, {
                               {__LINE__,
                                "the era as text and the parts as numbers",
                                closing,
                                {{15286, 0, "令和"},
                                 {15287, 0, "6"},
                                 {15288, 0, "12"},
                                 {15289, 0, "31"},
                                 {15290, 0, "1"},
                                 {15291, 0, "1"},
                                 {15292, 0, "12"},
                                 {15293, 0, "31"},
                                 {15348, 0, "1"},
                                 {15349, 0, "1"},
                                 {15350, 0, "12"},
                                 {15351, 0, "31"}}},
                               {__LINE__,
                                "a typed period start: the number at the start of its text",
                                {{10, 0, "20241231"}, {4283, 0, "  -3x", IDC_IC_INPUT}, {4284, 0, "abc", IDC_IC_INPUT}},
                                {{15290, 0, "-3"}, {15348, 0, "-3"}, {15291, 0, "0"}, {15349, 0, "0"}},
                                {{{{4284, 0, "", IDC_IC_INPUT}}, {{15291, 0, "0"}, {15349, 0, "0"}}},
                                 {{{4284, 0, "+7", IDC_IC_INPUT}}, {{15291, 0, "7"}, {15349, 0, "7"}}}}},
                               {__LINE__,
                                "the balance sheet left out: the sources are null, and so are the parts",
                                {{10, 0, "20241231"}, {4486, 0, "TRUE"}},
                                {{15286, 0, RV_NULL}, {15287, 0, RV_NULL}, {15290, 0, RV_NULL}, {15351, 0, RV_NULL}},
                                {{{{4486, 0, "FALSE"}}, {{15286, 0, "令和"}, {15287, 0, "6"}, {15351, 0, "31"}}}}},
                           });
}

TEST_F(DataExchangeRows, ANullTextGivesNullNotZero)
{
    MakeFamily();
    // 4494 copies the period start 4283 while the balance sheet is in.
    SetMode(4283, 0, IDC_IC_INPUT);
    EXPECT_EQ(CIDObject::zSetStringValue(4283, 0, CCmxIsValueString()), 1);
    CIDObject::zCalcAll();
    EXPECT_TRUE(CIDObject::zGetStringValue(4494, 0).IsNull());
    EXPECT_TRUE(CIDObject::zGetBCDValue(15290, 0).IsNull());
    EXPECT_TRUE(RvxGetLeadingWholeNumber(4494, 0).IsNull());
}

// Every row group of the family: a new row gives every member a row, and
// every member is catalogued as a repeating item of the group's model.
TEST_F(DataExchangeRows, EveryGroupGivesEveryMemberARow)
{
    MakeFamily();
    const CItemCatalogue& catalogue = InstalledCatalogue();
    int groups = 0;
    for (int i = 0; i < RvItemIndexCount(); ++i) {
        const int id = RvItemIndexId(i);
        const char* family = RvItemFamily(id);
        if (!family || std::strcmp(family, "DataHubImpExp") != 0)
            continue;
        CIDObject* group = CIDObject::zGetGrowIDObject(id);
        if (!group || !group->IsStruct())
            continue;
        SCOPED_TRACE(testing::Message() << "group " << id);
        ++groups;
        const CItemCatalogueEntry* g = catalogue.FindId(id);
        ASSERT_NE(g, nullptr);
        const CWordArray* members = group->GetStructMember();
        ASSERT_NE(members, nullptr);
        ASSERT_GT(members->GetSize(), 0);
        const int before = CIDObject::zGetArraySize(id);
        ASSERT_NE(CIDObject::zAddIDObject(id), nullptr);
        ASSERT_NE(CIDObject::zAddIDObject(id), nullptr);
        EXPECT_EQ(CIDObject::zGetArraySize(id), before + 2);
        for (int m = 0; m < members->GetSize(); ++m) {
            const int member = (*members)[m];
            EXPECT_EQ(CIDObject::zGetArraySize(member), before + 2) << "member " << member;
            EXPECT_NE(CIDObject::zGetIDObject(member, before + 1), nullptr) << "member " << member;
            const CItemCatalogueEntry* e = catalogue.FindId(member);
            ASSERT_NE(e, nullptr) << "member " << member;
            EXPECT_TRUE(e->repeating) << "member " << member;
            EXPECT_EQ(e->model, g->model) << "member " << member;
        }
        EXPECT_EQ(CIDObject::zRemoveIDObject(id, before), 1);
        for (int m = 0; m < members->GetSize(); ++m)
            EXPECT_EQ(CIDObject::zGetArraySize((*members)[m]), before + 1) << "member " << (*members)[m];
    }
    EXPECT_EQ(groups, 43);
}

TEST_F(DataExchangeRows, ANewRowStartsEveryMemberInItsMode)
{
    MakeFamily();
    ASSERT_NE(CIDObject::zAddIDObject(15258), nullptr);
    ASSERT_NE(CIDObject::zAddIDObject(15258), nullptr);
    for (int id = 15236; id <= 15257; ++id)
        EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << "member " << id;
    struct Case {
        int line;
        int id;
        IDC_IC_MODE mode;
    };
    const Case cases[] = {
        {__LINE__, 15237, IDC_IC_INPUT_FIXED}, {__LINE__, 15244, IDC_IC_INPUT},
        {__LINE__, 15245, IDC_IC_INPUT},       {__LINE__, 15248, IDC_IC_CALC},
        {__LINE__, 15252, IDC_IC_INPUT_FIXED}, {__LINE__, 15256, IDC_IC_INPUT_FIXED},
        {__LINE__, 15567, IDC_IC_INPUT_FIXED}, {__LINE__, 15574, IDC_IC_INPUT},
        {__LINE__, 15578, IDC_IC_CALC},        {__LINE__, 15586, IDC_IC_INPUT_FIXED},
    };
    ASSERT_NE(CIDObject::zAddIDObject(15588), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (int row = 0; row < CIDObject::zGetArraySize(c.id); ++row)
            EXPECT_EQ(ModeOf(c.id, row), c.mode) << "row " << row;
    }
    // An input row takes what is entered; the text of a fixed input too.
    EXPECT_EQ(CIDObject::zSetBCDValue(15252, 1, CCmxIsValueBCD("12")), 1);
    CCmxIsValueString text;
    text = "ABC";
    EXPECT_EQ(CIDObject::zSetStringValue(15237, 1, text), 1);
    RecalculateAll(2);
    EXPECT_EQ(ValueText(15252, 1), "12");
    EXPECT_EQ(ValueText(15237, 1), "ABC");
    EXPECT_EQ(ValueText(15252, 0), "<null>");
}

TEST_F(DataExchangeRows, ACalculatedMemberKeepsWhatItHolds)
{
    MakeFamily();
    ASSERT_NE(CIDObject::zAddIDObject(15258), nullptr);
    // Mode 3 refuses a stored value.
    EXPECT_EQ(CIDObject::zSetBCDValue(15248, 0, CCmxIsValueBCD("500")), 0);
    EXPECT_EQ(ValueText(15248, 0), "<null>");
    // Entered in input mode and switched back, the value stays through every
    // recalculation.
    SetMode(15248, 0, IDC_IC_INPUT);
    EXPECT_EQ(CIDObject::zSetBCDValue(15248, 0, CCmxIsValueBCD("1000")), 1);
    SetMode(15248, 0, IDC_IC_CALC);
    EXPECT_EQ(ModeOf(15248, 0), IDC_IC_CALC);
    RecalculateAll(3);
    EXPECT_EQ(ValueText(15248, 0), "1000");
    EXPECT_EQ(CIDObject::zSetBCDValue(15248, 0, CCmxIsValueBCD("2000")), 0);
    EXPECT_EQ(ValueText(15248, 0), "1000");
    // The single items alike.
    struct Case {
        int line;
        int id;
        const char* value;
    };
    const Case singles[] = {
        {__LINE__, 14998, "名前"}, {__LINE__, 14999, "-42"}, {__LINE__, 15415, "7.5"},
        {__LINE__, 15936, "300"},  {__LINE__, 16275, "1"},   {__LINE__, 16293, "0"},
    };
    for (const Case& c : singles) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ModeOf(c.id, 0), IDC_IC_CALC);
        SetMode(c.id, 0, IDC_IC_INPUT);
        std::string why;
        ASSERT_TRUE(SetValue({c.id, 0, c.value}, why)) << why;
        SetMode(c.id, 0, IDC_IC_CALC);
    }
    RecalculateAll(3);
    for (const Case& c : singles) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ValueText(c.id, 0), c.value);
    }
}

TEST_F(DataExchangeRows, TheImportedTaxRowsRegisterTheirMembersInOrder)
{
    MakeFamily();
    CIDObject* group = CIDObject::zGetGrowIDObject(16399);
    ASSERT_NE(group, nullptr);
    const CWordArray* members = group->GetStructMember();
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->GetSize(), 68);
    const int first[] = {16331, 16332, 16335, 16336, 16333, 16334, 16337};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ((*members)[i], first[i]) << "position " << i;
    EXPECT_EQ((*members)[67], 16398);
}

TEST_F(DataExchangeRows, GenericItemsStartWithTheirValues)
{
    Run({"DataHubImpExp"}, {
                               {__LINE__,
                                "initial values",
                                {},
                                {{14986, 0, "本人"},
                                 {14988, 0, "配偶者"},
                                 {14974, 0, "2"},
                                 {14975, 0, "0"},
                                 {15692, 0, "3"},
                                 {15044, 0, "FALSE"},
                                 {16011, 0, "FALSE"}}},
                           });
}

// The running number of each statement row group (its last member) is the
// auto-number column of its model's registered table, so that the row number
// is that column rather than a column of its own.
TEST(DataExchangeCatalogue, TheRunningNumbersAreTheAutoNumberColumns)
{
    const CItemCatalogue& catalogue = InstalledCatalogue();
    const int groups[] = {16470, 16480, 16490, 16500, 16510, 16520, 16530};
    for (int group : groups) {
        SCOPED_TRACE(group);
        const CItemCatalogueEntry* number = catalogue.FindId(group - 1);
        ASSERT_NE(number, nullptr);
        const RvTableRegistration* table = nullptr;
        for (const RvTableRegistration* t = g_RvTableRegistrations; t->lpszTable; ++t)
            if (number->model == t->lpszTable)
                table = t;
        ASSERT_NE(table, nullptr) << number->model;
        EXPECT_EQ(number->name, table->lpszAutoNumber);
        EXPECT_EQ(catalogue.FindId(group)->model, number->model);
    }
}

// The starting mode of every member class (in a new row of its group) and
// of every single input-or-calculated item.
TEST_F(DataExchangeRows, EveryInputOrCalculatedItemStartsInItsMode)
{
    MakeFamily();
    for (int group : {15043, 15258, 15588, 16072})
        ASSERT_NE(CIDObject::zAddIDObject(group), nullptr) << group;
    struct Case {
        int line;
        int id;
        IDC_IC_MODE mode;
    };
    const Case cases[] = {
        // section S03 of RV00010
        {__LINE__, 15022, IDC_IC_CALC},
        {__LINE__, 15028, IDC_IC_CALC},
        {__LINE__, 15034, IDC_IC_CALC},
        {__LINE__, 15040, IDC_IC_CALC},
        {__LINE__, 15041, IDC_IC_CALC},
        {__LINE__, 15042, IDC_IC_CALC},
        // section A02 of RV00030
        {__LINE__, 15237, IDC_IC_INPUT_FIXED},
        {__LINE__, 15244, IDC_IC_INPUT},
        {__LINE__, 15245, IDC_IC_INPUT},
        {__LINE__, 15248, IDC_IC_CALC},
        {__LINE__, 15252, IDC_IC_INPUT_FIXED},
        {__LINE__, 15253, IDC_IC_INPUT_FIXED},
        {__LINE__, 15254, IDC_IC_INPUT_FIXED},
        {__LINE__, 15255, IDC_IC_INPUT_FIXED},
        {__LINE__, 15256, IDC_IC_INPUT_FIXED},
        // section A02 of RV00040
        {__LINE__, 15567, IDC_IC_INPUT_FIXED},
        {__LINE__, 15574, IDC_IC_INPUT},
        {__LINE__, 15575, IDC_IC_INPUT},
        {__LINE__, 15578, IDC_IC_CALC},
        {__LINE__, 15582, IDC_IC_INPUT_FIXED},
        {__LINE__, 15583, IDC_IC_INPUT_FIXED},
        {__LINE__, 15584, IDC_IC_INPUT_FIXED},
        {__LINE__, 15585, IDC_IC_INPUT_FIXED},
        {__LINE__, 15586, IDC_IC_INPUT_FIXED},
        // section S01 of RV00700
        {__LINE__, 16058, IDC_IC_CALC},
        // single items
        {__LINE__, 14998, IDC_IC_CALC},
        {__LINE__, 14999, IDC_IC_CALC},
        {__LINE__, 15415, IDC_IC_CALC},
        {__LINE__, 15921, IDC_IC_CALC},
        {__LINE__, 15924, IDC_IC_CALC},
        {__LINE__, 15929, IDC_IC_CALC},
        {__LINE__, 15932, IDC_IC_CALC},
        {__LINE__, 15935, IDC_IC_CALC},
        {__LINE__, 15936, IDC_IC_CALC},
        {__LINE__, 16272, IDC_IC_CALC},
        {__LINE__, 16273, IDC_IC_CALC},
        {__LINE__, 16274, IDC_IC_CALC},
        {__LINE__, 16275, IDC_IC_CALC},
        {__LINE__, 16285, IDC_IC_CALC},
        {__LINE__, 16286, IDC_IC_CALC},
        {__LINE__, 16287, IDC_IC_CALC},
        {__LINE__, 16288, IDC_IC_CALC},
        {__LINE__, 16290, IDC_IC_CALC},
        {__LINE__, 16291, IDC_IC_CALC},
        {__LINE__, 16292, IDC_IC_CALC},
        {__LINE__, 16293, IDC_IC_CALC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_GT(CIDObject::zGetArraySize(c.id), 0) << c.id;
        for (int row = 0; row < CIDObject::zGetArraySize(c.id); ++row)
            EXPECT_EQ(ModeOf(c.id, row), c.mode) << "item " << c.id << " row " << row;
    }
}

}  // namespace
