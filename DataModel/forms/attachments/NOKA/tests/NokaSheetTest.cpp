// The tax calculation sheet as a whole: what an empty return gives, the
// items that start calculated and may be switched to input, and the rows of
// the controller's tables that name the sheet.
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"
#include "DataModel/helpers/sheets/RvSinkokusyoNameTable.h"
#include "DataModel/tables/RvPrintFormTable.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstring>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

// The deductions total of the return's first page (form B) is calculated
// there (an empty return still has its basic deduction); the sheet's
// scenarios give it by hand.
class NokaSheet : public CRvKitTest {
protected:
    NokaSheet() { m_StandInFirst = {9063}; }
};

// Nothing entered (form B, the initial choice): every amount is null but the
// choices, the rate of the first business kind and the whole year.
TEST_F(NokaSheet, EmptyReturn)
{
    std::vector<RvCell> expects;
    for (int id = 14632; id <= 14666; ++id)
        if (id != 14644 && id != 14645 && id != 14646 && id != 14648 && id != 14649 && id != 14663 && id != 14664 &&
            id != 14665)
            expects.push_back({id, 0, N});
    for (const RvCell& c : std::vector<RvCell>{{14644, 0, "12"},
                                                {14645, 0, "1月1日"},
                                                {14646, 0, "12月31日"},
                                                {14648, 0, "課税"},
                                                {14649, 0, "0"},
                                                {14663, 0, "第1種事業"},
                                                {14664, 0, "1"},
                                                {14665, 0, "5"}})
        expects.push_back(c);
    Run({"NOKA"}, {{__LINE__, "nothing entered", {}, expects}});
}

// The texts of the sheet are CP932 bytes.
TEST_F(NokaSheet, TextsAreCp932)
{
    MakeFamilies({"NOKA"});
    EXPECT_STREQ(CIDObject::zGetStringValue(14645, 0).GetString(), "1\x8c\x8e" "1\x93\xfa");
    EXPECT_STREQ(CIDObject::zGetStringValue(14648, 0).GetString(), "\x89\xdb\x90\xc5");
}

TEST_F(NokaSheet, StartingModes)
{
    MakeFamilies({"NOKA"});
    ExpectModes({
        {__LINE__, 14632, 0, IDC_IC_CALC}, {__LINE__, 14635, 0, IDC_IC_CALC}, {__LINE__, 14636, 0, IDC_IC_CALC},
        {__LINE__, 14638, 0, IDC_IC_CALC}, {__LINE__, 14640, 0, IDC_IC_CALC}, {__LINE__, 14647, 0, IDC_IC_CALC},
        {__LINE__, 14653, 0, IDC_IC_CALC}, {__LINE__, 14654, 0, IDC_IC_CALC}, {__LINE__, 14655, 0, IDC_IC_CALC},
        {__LINE__, 14665, 0, IDC_IC_CALC}, {__LINE__, 14633, 0, -1},          {__LINE__, 14634, 0, -1},
        {__LINE__, 14642, 0, -1},          {__LINE__, 14644, 0, -1},          {__LINE__, 14649, 0, -1},
        {__LINE__, 14658, 0, -1},          {__LINE__, 14660, 0, -1},          {__LINE__, 14666, 0, -1},
        // The resident tax.
        {__LINE__, 14668, 0, IDC_IC_CALC}, {__LINE__, 14671, 0, IDC_IC_CALC}, {__LINE__, 14672, 0, IDC_IC_CALC},
        {__LINE__, 14682, 0, IDC_IC_CALC}, {__LINE__, 14685, 0, IDC_IC_CALC}, {__LINE__, 14696, 0, IDC_IC_CALC},
        {__LINE__, 14699, 0, IDC_IC_CALC}, {__LINE__, 14727, 0, IDC_IC_CALC}, {__LINE__, 14733, 0, IDC_IC_CALC},
        {__LINE__, 14737, 0, IDC_IC_CALC}, {__LINE__, 14741, 0, IDC_IC_CALC}, {__LINE__, 14763, 0, IDC_IC_CALC},
        {__LINE__, 14791, 0, IDC_IC_CALC}, {__LINE__, 14792, 0, IDC_IC_CALC}, {__LINE__, 14799, 0, IDC_IC_CALC},
        {__LINE__, 14801, 0, IDC_IC_CALC}, {__LINE__, 14802, 0, IDC_IC_CALC}, {__LINE__, 14683, 0, -1},
        {__LINE__, 14697, 0, -1},          {__LINE__, 14704, 0, -1},          {__LINE__, 14711, 0, -1},
        {__LINE__, 14726, 0, -1},          {__LINE__, 14730, 0, -1},          {__LINE__, 14731, 0, -1},
        {__LINE__, 14747, 0, -1},          {__LINE__, 14793, 0, -1},          {__LINE__, 14803, 0, -1},
        {__LINE__, 14805, 0, -1},
    });
}

// The controller's rows for sheet kind 340: its group model and tables, its
// print row and its name.
TEST_F(NokaSheet, ControllerRows)
{
    CString group;
    EXPECT_EQ(RvSheetKindToGroupName(340, group), 1);
    EXPECT_STREQ(group.GetString(), "NouzeiKeisan");

    bool grouped = false;
    for (int g = 0; g_RvGroupModelTable[g][0]; ++g) {
        if (std::strcmp(g_RvGroupModelTable[g][0], "NouzeiKeisan") != 0)
            continue;
        grouped = true;
        EXPECT_STREQ(g_RvGroupModelTable[g][1], "RvNOKA_020");
        EXPECT_STREQ(g_RvGroupModelTable[g][2], "RvNOKA_020_TitleBoard");
        EXPECT_EQ(g_RvGroupModelTable[g][3], nullptr);
    }
    EXPECT_TRUE(grouped);

    bool registered = false;
    for (const RvTableRegistration* t = g_RvTableRegistrations; t->lpszTable; ++t) {
        if (std::strcmp(t->lpszTable, "RvNOKA_020") != 0)
            continue;
        registered = true;
        EXPECT_EQ(t->nKind, 2);
        EXPECT_STREQ(t->lpszAutoNumber, "");
    }
    EXPECT_TRUE(registered);

    int printRows = 0;
    for (const RvPrintFormRow& r : RvGetPrintFormTable()) {
        if (r.nSheetKind != 340)
            continue;
        ++printRows;
        EXPECT_STREQ(r.pszTitle, "納税額計算シート");
        EXPECT_EQ(r.nGroup, 10);
        EXPECT_EQ(r.nSet, 179);
        EXPECT_EQ(r.nPage, 10);
        EXPECT_EQ(r.nCopyKind, 10);
        EXPECT_EQ(r.nColorFlag, 0);
        EXPECT_STREQ(r.pszTemplate, "NOKA_020.TPT");
        EXPECT_STREQ(r.pszFormCode, "22020");
    }
    EXPECT_EQ(printRows, 1);

    int nameRows = 0;
    for (const TRvxSinkokusyoName& r : RvxGetSinkokusyoNameTable()) {
        if (r.kind != 340)
            continue;
        ++nameRows;
        EXPECT_STREQ(r.key, "D0020_SINKOKUSYONAMETAG_035");
        EXPECT_EQ(r.bits, 0x41u);
        EXPECT_STREQ(r.title, "納税額計算シート");
    }
    EXPECT_EQ(nameRows, 1);
}

}  // namespace
