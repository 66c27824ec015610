// The specified residential-property transfer loss statement: its head
// copies, the two amount blocks and the marks of a page, and its own row
// dates; scenarios worked out by hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z066SpecifiedResidentialLossTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z066SpecifiedResidentialLossTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

TEST_F(Z066SpecifiedResidentialLossTest, HeadCopiesTheBasicInformation)
{
    // clang-format off
    Run({"SITE_Z06600"}, {
        {__LINE__, "each part copied",
         {{194, 0, "東京都"}, {195, 0, "千代田区一番町"}, {200, 0, "03"}, {201, 0, "1234"}, {202, 0, "5678"}},
         {{23862, 0, "東京都"}, {23863, 0, "千代田区一番町"}, {23864, 0, "03"}, {23865, 0, "1234"}, {23866, 0, "5678"}}},
        {__LINE__, "an address typed over no longer follows the basic information",
         {{194, 0, "東京都"}}, {{23862, 0, "東京都"}},
         {{{{23862, 0, "大阪府", IDC_IC_INPUT}, {194, 0, "京都府"}}, {{23862, 0, "大阪府"}}}}},
    });
    // clang-format on
}

// The first block: 23912 = 23910 - 23911, 23914 = 23909 - 23912 - 23913; the
// second: 23940 copies 23939, 23942 = 23938 - 23940 - 23941.
TEST_F(Z066SpecifiedResidentialLossTest, AmountBlocksOfAPage)
{
    // clang-format off
    Run({"SITE_Z06600"}, {
        {__LINE__, "all empty: null, not 0",
         {{23870, 0, "page"}}, {{23912, 0, N}, {23914, 0, N}, {23940, 0, N}, {23942, 0, N}}},
        {__LINE__, "only 23911 = 300", {{23911, 0, "300"}}, {{23912, 0, "-300"}, {23914, 0, "300"}}},
        {__LINE__, "a loss stays negative",
         {{23909, 0, "1000000"}, {23910, 0, "3000000"}, {23911, 0, "500000"}, {23913, 0, "100000"}},
         {{23912, 0, "2500000"}, {23914, 0, "-1600000"}}},
        {__LINE__, "second block without the copied amount",
         {{23938, 0, "500000"}, {23941, 0, "20000"}}, {{23940, 0, N}, {23942, 0, "480000"}}},
        {__LINE__, "second block with it",
         {{23938, 0, "500000"}, {23939, 0, "600000"}}, {{23940, 0, "600000"}, {23942, 0, "-100000"}}},
        {__LINE__, "23912 typed over: 23914 uses it and a later 23910 changes neither",
         {{23909, 0, "10000"}, {23910, 0, "3000"}}, {{23914, 0, "7000"}},
         {{{{23912, 0, "5000", IDC_IC_INPUT}}, {{23914, 0, "5000"}}},
          {{{23910, 0, "9000"}}, {{23912, 0, "5000"}, {23914, 0, "5000"}}}}},
        {__LINE__, "two pages compute apart",
         {{23910, 0, "800"}, {23911, 1, "100"}, {23939, 1, "40"}},
         {{23912, 0, "800"}, {23914, 0, "-800"}, {23912, 1, "-100"}, {23914, 1, "100"},
          {23940, 0, N}, {23940, 1, "40"}, {23942, 1, "-40"}}},
    });
    // clang-format on
}

TEST_F(Z066SpecifiedResidentialLossTest, MarksAndFlagsOfTheChoices)
{
    // clang-format off
    Run({"SITE_Z06600"}, {
        {__LINE__, "choices at their initial 0",
         {{23870, 0, "page"}},
         {{23915, 0, "0"}, {23916, 0, N}, {23917, 0, N}, {23868, 0, "0"}, {23869, 0, "0"}}},
        {__LINE__, "second choice 1, first choice 2",
         {{23915, 0, "1"}, {23867, 0, "2"}}, {{23916, 0, T}, {23917, 0, N}, {23868, 0, "0"}, {23869, 0, "1"}}},
        {__LINE__, "second choice 2", {{23915, 0, "2"}}, {{23916, 0, N}, {23917, 0, T}}},
        {__LINE__, "pages mark apart", {{23915, 0, "2"}, {23915, 1, "1"}},
         {{23917, 0, T}, {23916, 0, N}, {23916, 1, T}, {23917, 1, N}}},
    });
    // clang-format on
}

// The page's six own dates (each with its four parts) are row items: a new
// page brings a new object of each.
TEST_F(Z066SpecifiedResidentialLossTest, OwnRowDatesOfANewPage)
{
    const int dates[] = {23892, 23899, 23904, 23923, 23928, 23933};
    MakeFamilies({"SITE_Z06600"});
    const int before = CIDObject::zGetArraySize(23944);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(23944), nullptr);
    CIDObject::zCalcAll();
    for (int date : dates)
        for (int id = date; id <= date + 4; ++id) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
            EXPECT_NE(CIDObject::zGetIDObject(id, before), nullptr) << id;
        }
    ASSERT_TRUE(CIDObject::zSetDateValue(23933, before, CCmxIsValueFmDate(2018, 6, 1)));
    CIDObject::zCalcAll();
    EXPECT_STREQ(CIDObject::zGetStringValue(23934, before).GetString(), "平成");
}

TEST_F(Z066SpecifiedResidentialLossTest, DatesKeepToTheirPageAndParts)
{
    // clang-format off
    Run({"SITE_Z06600"}, {
        {__LINE__, "an own date of page 1",
         {{23899, 1, "20220315"}},
         {{23900, 1, "5"}, {23901, 1, "4"}, {23902, 1, "3"}, {23903, 1, "15"}, {23899, 0, N}, {23904, 1, N}}},
        {__LINE__, "the parts give the date",
         {{23923, 0, RV_ROWS}, {23924, 0, "4"}, {23925, 0, "30"}, {23926, 0, "12"}, {23927, 0, "1"}}, {{23923, 0, "20181201"}}},
    });
    // clang-format on
}

}  // namespace
