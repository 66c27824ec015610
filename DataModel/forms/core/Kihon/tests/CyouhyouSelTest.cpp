// The form-selection rows: the row group gives every member its rows, and
// each row's name follows its sheet kind through the form master.
#include <gtest/gtest.h>

#include <typeinfo>

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/tests/fixtures/SheetSelKit.h"

using namespace helpertest;

namespace {

class SheetSelRows : public SheetSelItems {};

TEST_F(SheetSelRows, AddingARowGivesEveryMemberARow)
{
    MakeSheetRows({{50, true}, {60, false}});
    for (int id : {371, 372, 373, 374, 375, 377})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << id;
    ASSERT_NE(CIDObject::zAddIDObject(376), nullptr);
    for (int id : {376, 371, 372, 373, 374, 375, 377})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 3) << id;
    // The new row's name is an object of the name's own class, and the row
    // number follows the row.
    CIDObject* first = CIDObject::zGetIDObject(374, 0);
    CIDObject* added = CIDObject::zGetIDObject(374, 2);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(typeid(*added), typeid(*first));
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(377, 2)), "3");
    CIDObject* group = CIDObject::zGetIDObject(376, 0);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsStruct());
}

TEST_F(SheetSelRows, TheNameFollowsTheKindThroughTheMaster)
{
    // The master has a row more than the selection: with equal row counts the
    // registry would mark only the same row of the name when a master row
    // changes.
    MakeMaster({{50, "申告書[第三表]"},
                {60, "申告書[第四表(一)]"},
                {60, "二つ目"},
                {410, "死亡した者の確定申告書付表"},
                {3011, "給与所得の源泉徴収票"}});
    MakeSheetRows({{60, true}, {50, false}, {999, true}, {410, std::nullopt}});
    CIDObject::zCalcAll();
    EXPECT_EQ(TextAt(374, 0), "申告書[第四表(一)]");  // the first master row of the kind
    EXPECT_EQ(TextAt(374, 1), "申告書[第三表]");
    EXPECT_EQ(TextAt(374, 2), "<null>");  // the master has no row for the kind
    EXPECT_EQ(TextAt(374, 3), "死亡した者の確定申告書付表");

    // A changed kind, and a changed master text, recalculate the name.
    CIDObject::zSetBCDValue(375, 2, CCmxIsValueBCD(50));
    EXPECT_EQ(TextAt(374, 2), "申告書[第三表]");
    CIDObject::zSetStringValue(359, 0, fieldtest::Text("第三表"));
    EXPECT_EQ(TextAt(374, 1), "第三表");
    EXPECT_EQ(TextAt(374, 2), "第三表");
}

TEST_F(SheetSelRows, TheSelectionIsReadFromTheRowsOfTheGroup)
{
    MakeSheetRows({{30, true}, {60, true}});
    EXPECT_EQ(RvAxChkSinkokusyoKubun(60), 1);
    EXPECT_EQ(RvAxGetSinkokuSyubetu(), 3);
    CIDObject::zRemoveIDObject(376, 1);
    EXPECT_EQ(CIDObject::zGetArraySize(375), 1);
    EXPECT_EQ(RvAxChkSinkokusyoKubun(60), 0);
    EXPECT_EQ(RvAxGetSinkokuSyubetu(), 1);
}

}  // namespace
