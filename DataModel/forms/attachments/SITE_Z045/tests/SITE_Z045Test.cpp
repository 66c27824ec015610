// The inherited life-insurance annuity statements: the address copies.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z045AnnuityTest : public CRvKitTest {
protected:
    // The basic information's calculated items that the form copies.
    Z045AnnuityTest() { m_StandInFirst = {194, 195}; }
};

constexpr const char* N = RV_NULL;

TEST_F(Z045AnnuityTest, AddressFollowsTheBasicInformation)
{
    // clang-format off
    Run({"SITE_Z045"}, {"RvSITE_Z04510", "RvSITE_Z04610"}, {
        {__LINE__, "both statements follow",
         {{194, 0, "Tokyo"}, {195, 0, "Chiyoda 1"}},
         {{21903, 0, "Tokyo"}, {21904, 0, "Chiyoda 1"}, {21966, 0, "Tokyo"}, {21967, 0, "Chiyoda 1"}},
         {{{{194, 0, "Osaka"}}, {{21903, 0, "Osaka"}, {21966, 0, "Osaka"}}}}},
        {__LINE__, "typed over, the first line stays",
         {{194, 0, "Tokyo"}, {21903, 0, "Kyoto", 2}},
         {{21903, 0, "Kyoto"}, {21966, 0, "Tokyo"}},
         {{{{194, 0, "Osaka"}}, {{21903, 0, "Kyoto"}, {21966, 0, "Osaka"}}}}},
        {__LINE__, "plain inputs are kept", {{21910, 0, "12"}, {22013, 0, "note"}},
         {{21910, 0, "12"}, {22013, 0, "note"}}},
    });
    // clang-format on
}

}  // namespace
