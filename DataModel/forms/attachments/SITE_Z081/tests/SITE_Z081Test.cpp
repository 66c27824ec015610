// The certified housing and the special research credit statements:
// scenarios worked out by hand from the statements' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z081CreditsTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

TEST_F(Z081CreditsTest, HousingCreditAndRemainder)
{
    // clang-format off
    Run({"SITE_Z081"}, {
        {__LINE__, "10 % of 6,500,000", {{21729, 0, "6500000"}}, {{21730, 0, "650000"}}},
        {__LINE__, "10 % rounded down to hundreds", {{21729, 0, "123456"}}, {{21730, 0, "12300"}}},
        {__LINE__, "no base: null", {}, {{21730, 0, N}, {21739, 0, N}}},
        {__LINE__, "a remainder below 0 is 0", {{21732, 0, "100000"}, {21733, 0, "150000"}}, {{21739, 0, "0"}}},
        {__LINE__, "six amounts taken off",
         {{21732, 0, "1000"}, {21733, 0, "1"}, {21734, 0, "2"}, {21735, 0, "3"}, {21736, 0, "4"}, {21737, 0, "5"},
          {21738, 0, "6"}},
         {{21739, 0, "979"}}},
        {__LINE__, "only a subtracted amount: 0", {{21738, 0, "6"}}, {{21739, 0, "0"}}},
    });
    // clang-format on
}

// The research statement's marks of a detail row's choice, row by row.
TEST_F(Z081CreditsTest, ResearchRowsMarkTheirOwnChoice)
{
    // clang-format off
    Run({"SITE_Z081"}, {"RvSITE_Z10400_Page"}, {
        {__LINE__, "choice 2 in row 0, 3 in row 1",
         {{21702, 0, "2"}, {21702, 1, "3"}},
         {{21704, 0, "1"}, {21703, 0, "0"}, {21705, 1, "1"}, {21704, 1, "0"}}},
        {__LINE__, "page rows keep their numbers",
         {{21686, 0, "1"}, {21699, 1, "2"}, {21710, 0, "head"}},
         {{21686, 0, "1"}, {21686, 1, N}, {21699, 1, "2"}, {21710, 0, "head"}}},
    });
    // clang-format on
    MakeFamilies({"SITE_Z081"});
    const int before = CIDObject::zGetArraySize(21702);
    ASSERT_NE(CIDObject::zAddIDObject(21709), nullptr);
    for (int id = 21702; id <= 21708; ++id)
        EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
}

}  // namespace
