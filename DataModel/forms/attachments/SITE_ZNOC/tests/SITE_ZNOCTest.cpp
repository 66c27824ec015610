// The special-measure statements without item classes: their generic
// items and the texts and numbers of their stretches.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class ZNoClassStatementsTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

const std::vector<std::string> kModels = {"RvSITE_Z10100", "RvSITE_Z10300", "RvSITE_Z03200", "RvSITE_Z03700",
                                          "RvSITE_Z10600", "RvSITE_Z04100", "RvSITE_Z10700", "RvSITE_Z08800"};

// Opened, every statement's choices are 0 and its flags not 1; a flag
// follows its choice (1 on its value, 0 on another).
TEST_F(ZNoClassStatementsTest, ChoicesStartAtZeroAndFlagsFollowThem)
{
    // clang-format off
    Run({"SITE_ZNOC"}, kModels, {
        {__LINE__, "as opened", {},
         {{21474, 0, "0"}, {21479, 0, "0"}, {21498, 0, "0"}, {21475, 0, "0"}, {21480, 0, "0"}, {21499, 0, "0"},
          {21500, 0, "0"}, {21501, 0, "0"}, {21502, 0, "0"}}},
        {__LINE__, "choice 2 of Z03200 marks 21499 and 21501",
         {{21498, 0, "2"}}, {{21499, 0, "1"}, {21501, 0, "1"}, {21500, 0, "0"}, {21502, 0, "0"}}},
        {__LINE__, "choice 1 of Z10300's two choices",
         {{21474, 0, "1"}, {21479, 0, "1"}}, {{21475, 0, "1"}, {21480, 0, "1"}}},
    });
    // clang-format on
}

// The texts and numbers of each stretch hold what is entered, the dates
// spread over their parts.
TEST_F(ZNoClassStatementsTest, ItemsHoldWhatIsEntered)
{
    // clang-format off
    Run({"SITE_ZNOC"}, kModels, {
        {__LINE__, "head texts and numbers of each statement",
         {{21220, 0, "office"}, {21234, 0, "12"}, {21461, 0, "a"}, {21463, 0, "c"}, {21464, 0, "7"},
          {21484, 0, "9"}, {21649, 0, "x"}, {21651, 0, "3"}, {21845, 0, "t"}, {21846, 0, "4"},
          {22652, 0, "u"}, {22654, 0, "5"}, {22869, 0, "t1"}, {22870, 0, "t2"}, {22886, 0, "t3"}, {22887, 0, "6"}},
         {{21220, 0, "office"}, {21234, 0, "12"}, {21461, 0, "a"}, {21463, 0, "c"}, {21464, 0, "7"},
          {21484, 0, "9"}, {21649, 0, "x"}, {21651, 0, "3"}, {21845, 0, "t"}, {21846, 0, "4"},
          {22652, 0, "u"}, {22654, 0, "5"}, {22869, 0, "t1"}, {22870, 0, "t2"}, {22886, 0, "t3"}, {22887, 0, "6"}}},
        {__LINE__, "dates and their parts",
         {{22871, 0, "20230401"}, {21654, 0, "20220315"}},
         {{22872, 0, "5"}, {22873, 0, "5"}, {22874, 0, "4"}, {22875, 0, "1"}, {21656, 0, "4"}, {21658, 0, "15"},
          {22876, 0, N}}},
    });
    // clang-format on
}

}  // namespace
