// The forestry income and expenditure statement for taxable enterprises: its
// head copies, disable flag, marks, derived row column and column totals;
// scenarios worked out by hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z069ForestryTaxableTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z069ForestryTaxableTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

TEST_F(Z069ForestryTaxableTest, HeadCopiesDisableFlagAndMarks)
{
    // clang-format off
    Run({"SITE_Z06900"}, {
        {__LINE__, "each part copied",
         {{194, 0, "高知県"}, {195, 0, "高知市"}, {200, 0, "088"}, {201, 0, "22"}, {202, 0, "3344"}},
         {{24038, 0, "高知県"}, {24039, 0, "高知市"}, {24040, 0, "088"}, {24041, 0, "22"}, {24042, 0, "3344"}}},
        {__LINE__, "switch empty or 2: disabled; 1: enabled",
         {{24036, 0, "2"}}, {{24037, 0, T}},
         {{{{24036, 0, "1"}}, {{24037, 0, "FALSE"}}}, {{{24036, 0, N}}, {{24037, 0, T}}}}},
        {__LINE__, "statement choice at its initial 0", {}, {{24043, 0, "0"}, {24044, 0, N}, {24045, 0, N}}},
        {__LINE__, "statement choice 1", {{24043, 0, "1"}}, {{24044, 0, T}, {24045, 0, N}}},
        {__LINE__, "statement choice 2", {{24043, 0, "2"}}, {{24044, 0, N}, {24045, 0, T}}},
        {__LINE__, "statement choice 3", {{24043, 0, "3"}}, {{24044, 0, N}, {24045, 0, N}}},
        {__LINE__, "row choices, rows apart",
         {{24074, 0, "1"}, {24074, 1, "2"}, {24074, 2, "4"}},
         {{24075, 0, T}, {24076, 0, N}, {24075, 1, N}, {24076, 1, T}, {24075, 2, N}, {24076, 2, N}}},
    });
    // clang-format on
}

// 24106 = 24103 + 24104 + 24105 per row; the totals sum their column over
// every row.
TEST_F(Z069ForestryTaxableTest, DerivedColumnAndTotals)
{
    // clang-format off
    Run({"SITE_Z06900"}, {
        {__LINE__, "the sum of three columns in two rows, and its total",
         {{24103, 0, "1"}, {24104, 0, "2"}, {24105, 0, "3"}, {24103, 1, "10"}},
         {{24106, 0, "6"}, {24106, 1, "10"}, {24054, 0, "11"}, {24055, 0, "2"}, {24056, 0, "3"}, {24057, 0, "16"}}},
        {__LINE__, "nothing entered: the sum null",
         {{24093, 0, "row"}}, {{24106, 0, N}, {24057, 0, N}}},
        {__LINE__, "the sum typed over in a row is what the total adds",
         {{24103, 0, "1"}, {24103, 1, "2"}}, {{24057, 0, "3"}},
         {{{{24106, 1, "100", IDC_IC_INPUT}}, {{24106, 1, "100"}, {24057, 0, "101"}}}}},
        {__LINE__, "the other totals",
         {{24094, 0, "1"}, {24095, 0, "2"}, {24096, 0, "3"}, {24098, 1, "4"}, {24102, 0, "5"}, {24107, 1, "6"},
          {24109, 0, "7"}, {24112, 1, "8"}, {24113, 0, "99"}, {24115, 0, "9"}, {24116, 0, "-1"}, {24116, 1, "-2"}},
         {{24046, 0, "1"}, {24047, 0, "2"}, {24048, 0, "3"}, {24049, 0, "4"}, {24053, 0, "5"}, {24058, 0, "6"},
          {24060, 0, "7"}, {24063, 0, "8"}, {24064, 0, "9"}, {24065, 0, "-3"}, {24061, 0, N}, {24050, 0, N}}},
    });
    // clang-format on
}

TEST_F(Z069ForestryTaxableTest, RowDatesOfANewRow)
{
    MakeFamilies({"SITE_Z06900"});
    const int before = CIDObject::zGetArraySize(24119);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(24119), nullptr);
    CIDObject::zCalcAll();
    for (int date : {24083, 24088})
        for (int id = date; id <= date + 4; ++id) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
            EXPECT_NE(CIDObject::zGetIDObject(id, before), nullptr) << id;
        }
}

}  // namespace
