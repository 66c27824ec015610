// The calculation sheet of the specified residential-property transfer loss:
// its address copies, its choice flags and its entered amounts; scenarios
// worked out by hand from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z067SpecifiedResidentialSheetTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z067SpecifiedResidentialSheetTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;

TEST_F(Z067SpecifiedResidentialSheetTest, AddressCopiesFlagsAndEnteredAmounts)
{
    // clang-format off
    Run({"SITE_Z06700"}, {"RvSITE_Z06700"}, {
        {__LINE__, "the two address lines copied",
         {{194, 0, "北海道"}, {195, 0, "札幌市"}}, {{23950, 0, "北海道"}, {23951, 0, "札幌市"}}},
        {__LINE__, "a line typed over no longer follows the basic information",
         {{194, 0, "北海道"}}, {{23950, 0, "北海道"}},
         {{{{23950, 0, "手書き", IDC_IC_INPUT}, {194, 0, "青森県"}}, {{23950, 0, "手書き"}}}}},
        {__LINE__, "choice initial 0, then 2",
         {}, {{23947, 0, "0"}, {23948, 0, "0"}, {23949, 0, "0"}},
         {{{{23947, 0, "2"}}, {{23948, 0, "0"}, {23949, 0, "1"}}}, {{{23947, 0, "1"}}, {{23948, 0, "1"}, {23949, 0, "0"}}}}},
        {__LINE__, "amounts stay as entered",
         {{23953, 0, "250000"}, {23961, 0, "-1"}}, {{23953, 0, "250000"}, {23954, 0, N}, {23961, 0, "-1"}}},
    });
    // clang-format on
}

}  // namespace
