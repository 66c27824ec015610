// The residence status confirmation: scenarios worked out by hand from the
// document's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z024ResidenceTest : public CRvKitTest {
protected:
    // The basic information's calculated items that the form copies.
    Z024ResidenceTest() { m_StandInFirst = {194, 195, 197, 198, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

// Each choice marks 1 or 2, never both; any other value marks neither.
TEST_F(Z024ResidenceTest, ChoicesMarkOneOrTwo)
{
    // clang-format off
    Run({"SITE_Z024"}, {
        {__LINE__, "the initial choices 0 mark nothing", {},
         {{21316, 0, "0"}, {21332, 0, "0"}, {21317, 0, N}, {21318, 0, N}, {21333, 0, N}, {21334, 0, N}}},
        {__LINE__, "first choice 1", {{21316, 0, "1"}}, {{21317, 0, T}, {21318, 0, N}, {21333, 0, N}}},
        {__LINE__, "first choice 2", {{21316, 0, "2"}}, {{21317, 0, N}, {21318, 0, T}}},
        {__LINE__, "first choice 3 marks neither", {{21316, 0, "3"}}, {{21317, 0, N}, {21318, 0, N}}},
        {__LINE__, "an empty choice marks neither", {{21316, 0, N}}, {{21317, 0, N}, {21318, 0, N}}},
        {__LINE__, "second choice 2 beside first choice 1",
         {{21316, 0, "1"}, {21332, 0, "2"}}, {{21317, 0, T}, {21333, 0, N}, {21334, 0, T}},
         {{{{21332, 0, "1"}}, {{21333, 0, T}, {21334, 0, N}}}}},
    });
    // clang-format on
}

// The filer's details follow the basic information while calculating and
// keep a typed text in input mode.
TEST_F(Z024ResidenceTest, FilerDetailsFollowTheBasicInformation)
{
    // clang-format off
    Run({"SITE_Z024"}, {
        {__LINE__, "each copy from its own item",
         {{197, 0, "100"}, {198, 0, "0001"}, {194, 0, "Tokyo"}, {195, 0, "Chiyoda 1"}, {200, 0, "03"}, {201, 0, "1234"},
          {202, 0, "5678"}},
         {{21302, 0, "100"}, {21303, 0, "0001"}, {21304, 0, "Tokyo"}, {21305, 0, "Chiyoda 1"}, {21306, 0, "03"},
          {21307, 0, "1234"}, {21308, 0, "5678"}},
         {{{{194, 0, "Osaka"}}, {{21304, 0, "Osaka"}}}}},
        {__LINE__, "an empty source leaves the copy empty", {}, {{21304, 0, N}, {21308, 0, N}}},
        {__LINE__, "typed over, the address stays",
         {{194, 0, "Tokyo"}, {21304, 0, "Kyoto", 2}},
         {{21304, 0, "Kyoto"}},
         {{{{194, 0, "Osaka"}}, {{21304, 0, "Kyoto"}}}}},
    });
    // clang-format on
    MakeFamilies({"SITE_Z024"});
    ExpectModes({{__LINE__, 21302, 0, 3}, {__LINE__, 21304, 0, 3}, {__LINE__, 21308, 0, 3}});
}

}  // namespace
