// The tenant-recruitment statement: its five row dates per detail row and
// their parts, scenarios worked out by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z047RecruitmentTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

// Each date of a detail row spreads over its own parts at its own row; the
// dates of another row and the other dates of the row are left alone.
TEST_F(Z047RecruitmentTest, RowDatesKeepToTheirRowAndParts)
{
    // clang-format off
    Run({"SITE_Z047"}, {"RvSITE_Z04700_TitleBoard"}, {
        {__LINE__, "date 1 of row 0 and date 5 of row 1",
         {{22040, 0, "20220315"}, {22061, 1, "20230401"}},
         {{22041, 0, "5"}, {22042, 0, "4"}, {22043, 0, "3"}, {22044, 0, "15"},
          {22062, 1, "5"}, {22063, 1, "5"}, {22064, 1, "4"}, {22065, 1, "1"},
          {22040, 1, N}, {22061, 0, N}, {22045, 0, N}, {22056, 1, N}}},
        {__LINE__, "the five dates of one row apart",
         {{22040, 0, "20190501"}, {22045, 0, "20200102"}, {22050, 0, "20210203"}, {22056, 0, "20220304"},
          {22061, 0, "20230405"}},
         {{22042, 0, "1"}, {22047, 0, "2"}, {22053, 0, "2"}, {22059, 0, "3"}, {22065, 0, "5"}}},
        {__LINE__, "the parts give the date of their row",
         {{22045, 1, RV_ROWS}, {22046, 1, "5"}, {22047, 1, "6"}, {22048, 1, "7"}, {22049, 1, "8"}},
         {{22045, 1, "20240708"}, {22045, 0, N}}},
        {__LINE__, "texts and numbers of the rows, the second rows and the title board",
         {{22017, 1, "3"}, {22070, 2, "note"}, {22078, 0, "head"}},
         {{22017, 1, "3"}, {22017, 0, N}, {22070, 2, "note"}, {22078, 0, "head"}}},
    });
    // clang-format on
}

// A new detail row brings a new object of every date and part of the row,
// and their era names are of the two-kanji form.
TEST_F(Z047RecruitmentTest, NewRowBringsItsDatesAndTheirParts)
{
    MakeFamilies({"SITE_Z047"});
    const int before = CIDObject::zGetArraySize(22040);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(22069), nullptr);
    CIDObject::zCalcAll();
    for (int id = 22040; id <= 22065; ++id) {
        if (id == 22055)
            continue;
        EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
        EXPECT_NE(CIDObject::zGetIDObject(id, before), nullptr) << id;
    }
    // Two objects of the row, not one shared.
    if (before > 0) {
        EXPECT_NE(CIDObject::zGetIDObject(22041, before), CIDObject::zGetIDObject(22041, 0));
    }
    ASSERT_TRUE(CIDObject::zSetDateValue(22040, before, CCmxIsValueFmDate(2022, 3, 15)));
    CIDObject::zCalcAll();
    EXPECT_STREQ(CIDObject::zGetStringValue(22041, before).GetString(), "令和");
}

}  // namespace
