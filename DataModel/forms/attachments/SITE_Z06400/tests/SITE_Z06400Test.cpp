// The calculation sheet of the residential-property transfer loss: its
// address copies, its choice flags and its entered amounts; scenarios worked
// out by hand from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z064ResidentialSheetTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z064ResidentialSheetTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;

TEST_F(Z064ResidentialSheetTest, AddressCopiesAndEnteredAmounts)
{
    // clang-format off
    Run({"SITE_Z06400"}, {"RvSITE_Z06400"}, {
        {__LINE__, "the two address lines copied",
         {{194, 0, "東京都"}, {195, 0, "港区芝公園"}}, {{23799, 0, "東京都"}, {23800, 0, "港区芝公園"}}},
        {__LINE__, "nothing there: empty copies", {}, {{23799, 0, N}, {23800, 0, N}}},
        {__LINE__, "a line typed over no longer follows the basic information",
         {{195, 0, "港区"}}, {{23800, 0, "港区"}},
         {{{{23800, 0, "別の住所", IDC_IC_INPUT}, {195, 0, "中央区"}}, {{23800, 0, "別の住所"}}}}},
        {__LINE__, "amounts stay as entered and change nothing else",
         {{23802, 0, "1000000"}, {23812, 0, "-300"}, {23813, 0, "12.5"}},
         {{23802, 0, "1000000"}, {23803, 0, N}, {23812, 0, "-300"}, {23813, 0, "12.5"}, {23814, 0, N}},
         {{{{23802, 0, N}}, {{23802, 0, N}, {23812, 0, "-300"}}}}},
    });
    // clang-format on
}

// The generic flags of the choice give 1 or 0.
TEST_F(Z064ResidentialSheetTest, FlagsOfTheChoice)
{
    // clang-format off
    Run({"SITE_Z06400"}, {"RvSITE_Z06400"}, {
        {__LINE__, "initial 0", {}, {{23796, 0, "0"}, {23797, 0, "0"}, {23798, 0, "0"}}},
        {__LINE__, "choice 1", {{23796, 0, "1"}}, {{23797, 0, "1"}, {23798, 0, "0"}}},
        {__LINE__, "choice 2", {{23796, 0, "2"}}, {{23797, 0, "0"}, {23798, 0, "1"}}},
    });
    // clang-format on
}

}  // namespace
