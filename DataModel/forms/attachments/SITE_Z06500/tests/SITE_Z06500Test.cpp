// The replacement (substitute) asset statement: its head copies, the marks
// and generic flags of a row, and its own row dates; scenarios worked out by
// hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z065ReplacementAssetTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z065ReplacementAssetTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

TEST_F(Z065ReplacementAssetTest, HeadCopiesTheBasicInformation)
{
    // clang-format off
    Run({"SITE_Z06500"}, {
        {__LINE__, "each part copied",
         {{194, 0, "神奈川県"}, {195, 0, "横浜市"}, {200, 0, "045"}, {201, 0, "111"}, {202, 0, "2222"}},
         {{23816, 0, "神奈川県"}, {23817, 0, "横浜市"}, {23818, 0, "045"}, {23819, 0, "111"}, {23820, 0, "2222"}}},
        {__LINE__, "a telephone part typed over no longer follows the basic information",
         {{200, 0, "045"}}, {{23818, 0, "045"}},
         {{{{23818, 0, "03", IDC_IC_INPUT}, {200, 0, "06"}}, {{23818, 0, "03"}}},
          {{{23818, 0, N, IDC_IC_CALC}}, {{23818, 0, "06"}}}}},
    });
    // clang-format on
}

// The own marks are TRUE or null and read the choice as a whole number; the
// generic flags give 1 or 0.
TEST_F(Z065ReplacementAssetTest, MarksAndFlagsOfARow)
{
    // clang-format off
    Run({"SITE_Z06500"}, {
        {__LINE__, "choices at their initial 0",
         {{23825, 0, "asset"}},
         {{23821, 0, "0"}, {23822, 0, N}, {23823, 0, N}, {23840, 0, "0"}, {23843, 0, "0"}, {23845, 0, "0"}}},
        {__LINE__, "first choice empty", {{23821, 0, N}}, {{23822, 0, N}, {23823, 0, N}}},
        {__LINE__, "first choice 1", {{23821, 0, "1"}}, {{23822, 0, T}, {23823, 0, N}}},
        {__LINE__, "first choice 2", {{23821, 0, "2"}}, {{23822, 0, N}, {23823, 0, T}}},
        {__LINE__, "first choice 3: both null", {{23821, 0, "3"}}, {{23822, 0, N}, {23823, 0, N}}},
        {__LINE__, "first choice 1.5 read as the whole number 1", {{23821, 0, "1.5"}}, {{23822, 0, T}, {23823, 0, N}}},
        {__LINE__, "second choice 4, third choice 3",
         {{23839, 0, "4"}, {23844, 0, "3"}},
         {{23840, 0, "0"}, {23841, 0, "0"}, {23842, 0, "0"}, {23843, 0, "1"},
          {23845, 0, "0"}, {23846, 0, "0"}, {23847, 0, "1"}}},
        {__LINE__, "three rows follow their own choices",
         {{23821, 0, "2"}, {23821, 1, "1"}, {23821, 2, "0"}, {23839, 1, "2"}},
         {{23822, 0, N}, {23823, 0, T}, {23822, 1, T}, {23823, 1, N}, {23822, 2, N}, {23823, 2, N},
          {23841, 1, "1"}, {23841, 0, "0"}, {23841, 2, "0"}}},
        {__LINE__, "amounts stay as entered", {{23824, 0, "1500000"}, {23850, 1, "20"}},
         {{23824, 0, "1500000"}, {23850, 1, "20"}, {23850, 0, N}}},
    });
    // clang-format on
}

// The transfer and acquisition dates of a row are row items with their
// parts: a new row brings a new object of each.
TEST_F(Z065ReplacementAssetTest, OwnRowDatesOfANewRow)
{
    MakeFamilies({"SITE_Z06500"});
    const int before = CIDObject::zGetArraySize(23859);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(23859), nullptr);
    CIDObject::zCalcAll();
    for (int date : {23831, 23851})
        for (int id = date; id <= date + 4; ++id) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
            EXPECT_NE(CIDObject::zGetIDObject(id, before), nullptr) << id;
        }
}

TEST_F(Z065ReplacementAssetTest, DatesKeepToTheirRowAndParts)
{
    // clang-format off
    Run({"SITE_Z06500"}, {
        {__LINE__, "the dates of two rows apart",
         {{23831, 0, "20230105"}, {23851, 1, "20240229"}},
         {{23832, 0, "5"}, {23833, 0, "5"}, {23834, 0, "1"}, {23835, 0, "5"},
          {23852, 1, "5"}, {23853, 1, "6"}, {23854, 1, "2"}, {23855, 1, "29"}, {23831, 1, N}, {23851, 0, N}}},
    });
    // clang-format on
}

}  // namespace
