// The statement of a transfer of assets to perform a guarantee: scenarios
// worked out by hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z05900GuaranteeTest : public CRvKitTest {
protected:
    // The printed address block of the basic information, given by hand.
    Z05900GuaranteeTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

// The single tables, so that the plain items no rule reads exist as in an opened record.
const std::vector<std::string> kModels = {"RvSITE_Z05900"};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

// The amounts of a guarantee row: each floor acts on its own item's value
// after it is worked out; a sum that adds a floored item is floored only
// where its rule says so.
TEST_F(Z05900GuaranteeTest, AmountsAndTheirFloors)
{
    // clang-format off
    Run({"SITE_Z05900"}, kModels, {
        {__LINE__, "-500 + 200 floored to 0; 23330 takes 200",
         {{23316, 0, "-500"}, {23317, 0, "200"}},
         {{23319, 0, "0"}, {23330, 0, "200"}, {23324, 0, "0"}}},
        {__LINE__, "23317 -200 alone: both floors give 0",
         {{23317, 0, "-200"}}, {{23330, 0, "0"}, {23319, 0, "0"}}},
        {__LINE__, "23324 adds the floored 0 and stays negative; 23326 floors -1,000",
         {{23316, 0, "0"}, {23320, 0, "-1000"}},
         {{23319, 0, "0"}, {23324, 0, "-1000"}, {23326, 0, "0"}, {23329, 0, "0"}}},
        {__LINE__, "every input empty: every amount null",
         {{23290, 0, "x"}},
         {{23315, 0, N}, {23319, 0, N}, {23324, 0, N}, {23326, 0, N}, {23329, 0, N}, {23330, 0, N}}},
        {__LINE__, "positive sums",
         {{23313, 0, "500"}, {23316, 0, "100"}, {23317, 0, "200"}, {23318, 0, "300"}, {23320, 0, "40"},
          {23321, 0, "50"}, {23325, 0, "1"}, {23327, 0, "2"}, {23328, 0, "3"}},
         {{23315, 0, "500"}, {23319, 0, "600"}, {23324, 0, "690"}, {23326, 0, "40"}, {23329, 0, "46"},
          {23330, 0, "200"}}},
        {__LINE__, "23329 floors its own negative sum; 23324 without 23319 takes -10",
         {{23320, 0, "-10"}, {23325, 0, "100"}, {23327, 0, "50"}, {23328, 0, "-400"}},
         {{23326, 0, "0"}, {23329, 0, "0"}, {23324, 0, "-10"}, {23319, 0, N}}},
        {__LINE__, "rows apart; a typed 23319 feeds 23324",
         {{23316, 1, "-5"}, {23319, 0, "70", IDC_IC_INPUT}, {23321, 0, "1"}},
         {{23319, 1, "0"}, {23324, 1, "0"}, {23319, 0, "70"}, {23324, 0, "71"}}},
    });
    // clang-format on
}

// The head copies and the marks of the asset rows' choice.
TEST_F(Z05900GuaranteeTest, HeadAndMarks)
{
    // clang-format off
    Run({"SITE_Z05900"}, kModels, {
        {__LINE__, "address and telephone of the basic information",
         {{194, 0, "札幌市中央区"}, {195, 0, "北1条"}, {200, 0, "011"}, {201, 0, "222"}, {202, 0, "3333"}},
         {{23285, 0, "札幌市中央区"}, {23286, 0, "北1条"}, {23287, 0, "011"}, {23288, 0, "222"}, {23289, 0, "3333"}}},
        {__LINE__, "a new row: choice 0, no mark", {{23341, 0, "x"}},
         {{23338, 0, "0"}, {23339, 0, N}, {23340, 0, N}, {23285, 0, N}}},
        {__LINE__, "choice 1 marks the first only", {{23338, 0, "1"}}, {{23339, 0, T}, {23340, 0, N}}},
        {__LINE__, "choice 2 marks the second only", {{23338, 0, "2"}}, {{23339, 0, N}, {23340, 0, T}}},
        {__LINE__, "choice 3 marks nothing", {{23338, 0, "3"}}, {{23339, 0, N}, {23340, 0, N}}},
        {__LINE__, "rows mark apart", {{23338, 1, "1"}, {23338, 2, "2"}},
         {{23339, 1, T}, {23340, 1, N}, {23339, 2, N}, {23340, 2, T}, {23339, 0, N}}},
    });
    // clang-format on
}

// The five own dates keep to their rows and parts.
TEST_F(Z05900GuaranteeTest, OwnRowDates)
{
    // clang-format off
    Run({"SITE_Z05900"}, kModels, {
        {__LINE__, "dates of the guarantee rows",
         {{23294, 0, "20190501"}, {23301, 1, "20200102"}, {23308, 1, "20210203"}},
         {{23296, 0, "1"}, {23297, 0, "5"}, {23298, 0, "1"}, {23303, 1, "2"}, {23305, 1, "2"}, {23310, 1, "3"},
          {23311, 1, "2"}, {23301, 0, N}, {23308, 0, N}}},
        {__LINE__, "dates of the asset rows", {{23348, 1, "20220315"}, {23353, 0, "20230401"}},
         {{23349, 1, "5"}, {23350, 1, "4"}, {23351, 1, "3"}, {23352, 1, "15"}, {23355, 0, "5"}, {23356, 0, "4"},
          {23357, 0, "1"}, {23348, 0, N}, {23353, 1, N}}},
        {__LINE__, "the parts give the date of their row",
         {{23353, 1, RV_ROWS}, {23354, 1, "5"}, {23355, 1, "6"}, {23356, 1, "7"}, {23357, 1, "8"}},
         {{23353, 1, "20240708"}}},
    });
    // clang-format on
}

// A new asset row brings the two dates and their parts of its own.
TEST_F(Z05900GuaranteeTest, NewAssetRowBringsItsDates)
{
    MakeFamilies({"SITE_Z05900"});
    const int before = CIDObject::zGetArraySize(23348);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(23360), nullptr);
    CIDObject::zCalcAll();
    for (int id = 23348; id <= 23357; ++id)
        EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
    ASSERT_TRUE(CIDObject::zSetDateValue(23353, before, CCmxIsValueFmDate(2022, 3, 15)));
    CIDObject::zCalcAll();
    EXPECT_STREQ(CIDObject::zGetStringValue(23354, before).GetString(), "令和");
}

}  // namespace
