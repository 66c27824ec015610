// The residential-property transfer loss statement: its head copies, the two
// amount blocks, the sum and the marks of a page, and its own row dates;
// scenarios worked out by hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z061ResidentialLossTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z061ResidentialLossTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

TEST_F(Z061ResidentialLossTest, HeadCopiesTheBasicInformation)
{
    // clang-format off
    Run({"SITE_Z06100"}, {
        {__LINE__, "each part copied",
         {{194, 0, "東京都"}, {195, 0, "千代田区一番町"}, {200, 0, "03"}, {201, 0, "1234"}, {202, 0, "5678"}},
         {{23552, 0, "東京都"}, {23553, 0, "千代田区一番町"}, {23554, 0, "03"}, {23555, 0, "1234"}, {23556, 0, "5678"}}},
        {__LINE__, "nothing there: empty copies", {}, {{23552, 0, N}, {23553, 0, N}, {23556, 0, N}}},
        {__LINE__, "an address typed over no longer follows the basic information",
         {{194, 0, "東京都"}}, {{23552, 0, "東京都"}},
         {{{{23552, 0, "大阪府", IDC_IC_INPUT}, {194, 0, "京都府"}}, {{23552, 0, "大阪府"}}},
          {{{23552, 0, N, IDC_IC_CALC}}, {{23552, 0, "京都府"}}}}},
    });
    // clang-format on
}

// The first block: 23600 = 23598 - 23599, 23602 = 23597 - 23600 - 23601; the
// second: 23628 copies 23627, 23630 = 23626 - 23628 - 23629; 23631 = 23645 +
// 23661. Nothing is floored: a loss stays negative.
TEST_F(Z061ResidentialLossTest, AmountBlocksOfAPage)
{
    // clang-format off
    Run({"SITE_Z06100"}, {
        {__LINE__, "all empty: null, not 0",
         {{23560, 0, "page"}},
         {{23600, 0, N}, {23602, 0, N}, {23628, 0, N}, {23630, 0, N}, {23631, 0, N}}},
        {__LINE__, "only 23599 = 300",
         {{23599, 0, "300"}}, {{23600, 0, "-300"}, {23602, 0, "300"}}},
        {__LINE__, "a loss stays negative",
         {{23597, 0, "1000000"}, {23598, 0, "3000000"}, {23599, 0, "500000"}, {23601, 0, "100000"}},
         {{23600, 0, "2500000"}, {23602, 0, "-1600000"}}},
        {__LINE__, "second block without the copied amount",
         {{23626, 0, "500000"}, {23629, 0, "20000"}}, {{23628, 0, N}, {23630, 0, "480000"}}},
        {__LINE__, "second block with it",
         {{23626, 0, "500000"}, {23627, 0, "30000"}, {23629, 0, "20000"}}, {{23628, 0, "30000"}, {23630, 0, "450000"}}},
        {__LINE__, "the sum of one addend", {{23645, 0, "100"}}, {{23631, 0, "100"}}},
        {__LINE__, "the sum of both", {{23645, 0, "100"}, {23661, 0, "250"}}, {{23631, 0, "350"}}},
        {__LINE__, "23600 typed over: 23602 uses it and a later 23598 changes neither",
         {{23597, 0, "10000"}, {23598, 0, "3000"}}, {{23600, 0, "3000"}, {23602, 0, "7000"}},
         {{{{23600, 0, "5000", IDC_IC_INPUT}}, {{23600, 0, "5000"}, {23602, 0, "5000"}}},
          {{{23598, 0, "9000"}}, {{23600, 0, "5000"}, {23602, 0, "5000"}}},
          {{{23600, 0, N, IDC_IC_CALC}}, {{23600, 0, "9000"}, {23602, 0, "1000"}}}}},
        {__LINE__, "two pages compute apart",
         {{23598, 0, "800"}, {23599, 0, "300"}, {23598, 1, "100"}, {23601, 1, "50"}, {23645, 1, "7"}},
         {{23600, 0, "500"}, {23602, 0, "-500"}, {23600, 1, "100"}, {23602, 1, "-150"},
          {23631, 0, N}, {23631, 1, "7"}}},
    });
    // clang-format on
}

// Own marks are TRUE or null, never FALSE; the generic flags of the first
// choice give 1 or 0.
TEST_F(Z061ResidentialLossTest, MarksAndFlagsOfTheChoices)
{
    // clang-format off
    Run({"SITE_Z06100"}, {
        {__LINE__, "choices at their initial 0",
         {{23560, 0, "page"}},
         {{23603, 0, "0"}, {23604, 0, N}, {23605, 0, N}, {23651, 0, N}, {23652, 0, N},
          {23558, 0, "0"}, {23559, 0, "0"}}},
        {__LINE__, "second choice 2, third choice 1, first choice 1",
         {{23603, 0, "2"}, {23650, 0, "1"}, {23557, 0, "1"}},
         {{23604, 0, N}, {23605, 0, T}, {23651, 0, T}, {23652, 0, N}, {23558, 0, "1"}, {23559, 0, "0"}}},
        {__LINE__, "a choice outside the marks, and an empty one",
         {{23603, 0, "3"}, {23650, 0, N}}, {{23604, 0, N}, {23605, 0, N}, {23651, 0, N}, {23652, 0, N}}},
        {__LINE__, "pages mark apart", {{23603, 0, "1"}, {23603, 1, "2"}},
         {{23604, 0, T}, {23605, 0, N}, {23604, 1, N}, {23605, 1, T}}},
    });
    // clang-format on
}

// The page's nine own dates (each with its four parts) are row items: a new
// page brings a new object of each, and each page's date keeps to its parts.
TEST_F(Z061ResidentialLossTest, OwnRowDatesOfANewPage)
{
    const int dates[] = {23582, 23587, 23592, 23611, 23616, 23621, 23635, 23640, 23656};
    MakeFamilies({"SITE_Z06100"});
    const int before = CIDObject::zGetArraySize(23665);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(23665), nullptr);
    CIDObject::zCalcAll();
    int made = 0;
    for (int date : dates)
        for (int id = date; id <= date + 4; ++id) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
            CIDObject* obj = CIDObject::zGetIDObject(id, before);
            EXPECT_NE(obj, nullptr) << id;
            if (obj && (before == 0 || obj != CIDObject::zGetIDObject(id, 0)))
                ++made;
        }
    EXPECT_EQ(made, 45);
    ASSERT_TRUE(CIDObject::zSetDateValue(23656, before, CCmxIsValueFmDate(2023, 4, 5)));
    CIDObject::zCalcAll();
    EXPECT_STREQ(CIDObject::zGetStringValue(23657, before).GetString(), "令和");
    if (before > 0) {
        EXPECT_TRUE(CIDObject::zGetDateValue(23656, 0).IsNull());
    }
}

TEST_F(Z061ResidentialLossTest, DatesKeepToTheirPageAndParts)
{
    // clang-format off
    Run({"SITE_Z06100"}, {
        {__LINE__, "an own date of page 0 and one of page 1",
         {{23582, 0, "20220315"}, {23656, 1, "20190501"}},
         {{23583, 0, "5"}, {23584, 0, "4"}, {23585, 0, "3"}, {23586, 0, "15"},
          {23657, 1, "5"}, {23658, 1, "1"}, {23659, 1, "5"}, {23660, 1, "1"},
          {23582, 1, N}, {23656, 0, N}, {23587, 0, N}}},
        {__LINE__, "the parts give the date of their page",
         {{23611, 1, RV_ROWS}, {23612, 1, "5"}, {23613, 1, "6"}, {23614, 1, "7"}, {23615, 1, "8"}},
         {{23611, 1, "20240708"}, {23611, 0, N}}},
        {__LINE__, "a generic date and its parts",
         {{23570, 0, "20230401"}}, {{23571, 0, "5"}, {23572, 0, "5"}, {23573, 0, "4"}, {23574, 0, "1"}}},
    });
    // clang-format on
}

}  // namespace
