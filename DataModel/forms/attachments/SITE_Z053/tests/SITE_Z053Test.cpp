// Six special-measure statements with few rules: scenarios worked out by
// hand from their rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z053FewRulesTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

// Marks: Z05300 reads its choice as a whole number (2 marks 22339, 1 marks
// 22340); Z08300 and Z08700 compare theirs as amounts.
TEST_F(Z053FewRulesTest, MarksOfTheChoices)
{
    // clang-format off
    Run({"SITE_Z053"}, {
        {__LINE__, "initial choices mark nothing", {},
         {{22339, 0, N}, {22340, 0, N}, {22621, 0, N}, {22623, 0, N}, {22633, 0, N}, {22818, 0, N}, {22819, 0, N}}},
        {__LINE__, "Z05300 choice 2", {{22338, 0, "2"}}, {{22339, 0, T}, {22340, 0, N}}},
        {__LINE__, "Z05300 choice 1", {{22338, 0, "1"}}, {{22339, 0, N}, {22340, 0, T}}},
        {__LINE__, "Z05300 choice 2.5 reads as 2", {{22338, 0, "2.5"}}, {{22339, 0, T}, {22340, 0, N}}},
        {__LINE__, "Z08300 choices 3 and 1",
         {{22620, 0, "3"}, {22632, 0, "1"}},
         {{22621, 0, N}, {22622, 0, N}, {22623, 0, T}, {22633, 0, T}, {22634, 0, N}, {22635, 0, N}}},
        {__LINE__, "Z08300 choice 2.5 is no amount of a mark", {{22620, 0, "2.5"}}, {{22622, 0, N}, {22623, 0, N}}},
        {__LINE__, "Z08700 choice 2", {{22817, 0, "2"}}, {{22818, 0, N}, {22819, 0, T}}},
    });
    // clang-format on
}

// The law and article texts of a Z05400 detail row.
TEST_F(Z053FewRulesTest, LawAndArticleOfADetailRow)
{
    // clang-format off
    Run({"SITE_Z053"}, {
        {__LINE__, "choice 3 and choice 4 in two rows",
         {{22408, 0, "3"}, {22408, 1, "4"}},
         {{22409, 0, "震災特例法"}, {22410, 0, "第10条の２の２"}, {22409, 1, "旧震災特例法"}, {22410, 1, "第10条"}}},
        {__LINE__, "choices 2 and 6",
         {{22408, 0, "2"}, {22408, 1, "6"}},
         {{22410, 0, "第10条の２"}, {22409, 1, "旧震災特例法"}, {22410, 1, "第10条の２の２"}}},
        {__LINE__, "choice 0: both null", {{22411, 0, "x"}}, {{22408, 0, "0"}, {22409, 0, N}, {22410, 0, N}}},
        {__LINE__, "choice 7: both null", {{22408, 0, "7"}}, {{22409, 0, N}, {22410, 0, N}}},
    });
    // clang-format on
    // The digits 10 are single-byte, the 2 full-width (CP932 0x82 0x51).
    Run({"SITE_Z053"}, {{__LINE__, "choice 2", {{22408, 0, "2"}}, {}}});
    const std::string article = CIDObject::zGetStringValue(22410, 0).GetString();
    ASSERT_EQ(article.size(), 10u);
    EXPECT_EQ(article.substr(2, 2), "10");
    EXPECT_EQ(article.substr(8, 2), "\x82\x51");
}

// The Z05600 chain of a row, with an entered figure in it; the Z08200 sum
// and difference; the Z08300 floored difference.
TEST_F(Z053FewRulesTest, SumsAndDifferences)
{
    // clang-format off
    Run({"SITE_Z053"}, {
        {__LINE__, "Z05600 row chain",
         {{22578, 0, "100"}, {22579, 0, "200"}, {22581, 0, "1000"}, {22585, 0, "200"}},
         {{22580, 0, "300"}, {22582, 0, "700"}, {22586, 0, "500"}, {22587, 0, "200"}}},
        {__LINE__, "Z05600 entered 22582 carries on",
         {{22578, 0, "100"}, {22579, 0, "200"}, {22581, 0, "1000"}, {22585, 0, "200"}, {22582, 0, "900", 2}},
         {{22582, 0, "900"}, {22586, 0, "700"}, {22587, 0, "200"}}},
        {__LINE__, "Z05600 rows apart",
         {{22578, 0, "1"}, {22578, 1, "5"}}, {{22580, 0, "1"}, {22580, 1, "5"}, {22582, 1, "-5"}}},
        {__LINE__, "Z08200",
         {{22609, 0, "1"}, {22610, 0, "2"}, {22611, 0, "3"}, {22612, 0, "4"}, {22615, 0, "5"},
          {22608, 0, "10"}, {22617, 0, "25"}},
         {{22616, 0, "15"}, {22618, 0, "-15"}}},
        {__LINE__, "Z08300 below 0 is 0", {{22636, 0, "100"}, {22637, 0, "250"}}, {{22638, 0, "0"}}},
        {__LINE__, "Z08300 both empty: null", {}, {{22638, 0, N}, {22616, 0, N}, {22618, 0, N}}},
        {__LINE__, "Z08300 only the subtracted: 0", {{22637, 0, "50"}}, {{22638, 0, "0"}}},
        {__LINE__, "Z08300 positive", {{22636, 0, "300"}, {22637, 0, "50"}}, {{22638, 0, "250"}}},
    });
    // clang-format on
}

}  // namespace
