// The 2015 and 2023 statements of inheritance tax added to the acquisition
// cost: scenarios worked out by hand from the statements' rules, each run at
// the 2015 IDs and again at the 2023 IDs (60 on).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// The single tables, so that the plain items no rule reads exist as in an opened record.
const std::vector<std::string> kModels = {"RvSITE_Z09000", "RvSITE_Z11400"};

class Z09000InheritanceTest : public CRvKitTest {
protected:
    // The printed address block of the basic information, given by hand.
    Z09000InheritanceTest() { m_StandInFirst = {194, 195}; }

    // Runs the scenarios, written at the 2015 IDs, over the 2015 statement
    // and, moved 60 IDs on, over the 2023 statement. The basic information
    // stays where it is.
    void RunBoth(const std::vector<RvScenario>& scenarios)
    {
        Run({"SITE_Z09000"}, kModels, scenarios);
        std::vector<RvScenario> moved = scenarios;
        for (RvScenario& s : moved) {
            for (RvCell& c : s.inputs)
                c.id = Moved(c.id);
            for (RvCell& c : s.expects)
                c.id = Moved(c.id);
            for (RvStep& step : s.then) {
                for (RvCell& c : step.inputs)
                    c.id = Moved(c.id);
                for (RvCell& c : step.expects)
                    c.id = Moved(c.id);
            }
        }
        Run({"SITE_Z09000"}, kModels, moved);
    }
    static int Moved(int id) { return id >= 23164 && id <= 23222 ? id + 60 : id; }
};

constexpr const char* N = RV_NULL;

// The asset's addition: tax x amount / divisor of its page, the product
// first, cut once to whole yen (Special Taxation Measures Act art. 39 and
// its order: the tax times the asset's share of the taxable value); row r
// on page r / 3.
TEST_F(Z09000InheritanceTest, AssetAdditionIsTheTaxTimesTheShare)
{
    // clang-format off
    RunBoth({
        // The quotient taken first, 0.333333333333 x 3,000,000, gave 999,999.
        {__LINE__, "3,000,000 x 10,000,000 / 30,000,000 = 1,000,000",
         {{23181, 0, "30000000"}, {23182, 0, "3000000"}, {23216, 0, "10000000"}},
         {{23220, 0, "1000000"}}},
        {__LINE__, "a share that is not whole is cut: 1,000,000 x 1 / 3 = 333,333",
         {{23181, 0, "3"}, {23182, 0, "1000000"}, {23216, 0, "1"}},
         {{23220, 0, "333333"}}},
        {__LINE__, "row 2 reads page row 0, row 3 page row 1",
         {{23181, 0, "1000000"}, {23182, 0, "100000"}, {23181, 1, "6000000"}, {23182, 1, "900000"},
          {23216, 2, "500000"}, {23216, 3, "2000000"}},
         {{23220, 2, "50000"}, {23220, 3, "300000"}, {23220, 0, N}}},
        {__LINE__, "an empty amount gives null, 0 gives 0",
         {{23181, 0, "1000000"}, {23182, 0, "100000"}, {23214, 0, "7"}, {23216, 1, "0"}},
         {{23220, 0, N}, {23220, 1, "0"}}},
        {__LINE__, "divisor 0, or no page row 1: null",
         {{23181, 0, "0"}, {23182, 0, "100000"}, {23216, 0, "500000"}, {23216, 3, "500000"}},
         {{23220, 0, N}, {23220, 3, N}}},
        {__LINE__, "the addition typed over stays",
         {{23181, 0, "3"}, {23182, 0, "100"}, {23216, 0, "1"}, {23220, 0, "40", IDC_IC_INPUT}},
         {{23220, 0, "40"}}},
    });
    // clang-format on
}

// The page sums and the floored difference of the second and third.
TEST_F(Z09000InheritanceTest, PageSumsAndFlooredDifference)
{
    // clang-format off
    RunBoth({
        {__LINE__, "sums of four, two and five; 100 - 300 floored at 0",
         {{23183, 0, "1"}, {23184, 0, "2"}, {23185, 0, "3"}, {23186, 0, "4"}, {23188, 0, "100"},
          {23191, 0, "100"}, {23195, 0, "200"}},
         {{23187, 0, "10"}, {23190, 0, "100"}, {23196, 0, "300"}, {23197, 0, "0"}}},
        {__LINE__, "a positive difference", {{23188, 0, "400"}, {23189, 0, "100"}, {23193, 0, "200"}},
         {{23190, 0, "500"}, {23196, 0, "200"}, {23197, 0, "300"}}},
        {__LINE__, "nothing entered: every sum and the difference null", {{23168, 0, "x"}},
         {{23187, 0, N}, {23190, 0, N}, {23196, 0, N}, {23197, 0, N}}},
        {__LINE__, "only the third sum: 0 - 50 floored", {{23194, 0, "50"}}, {{23190, 0, N}, {23197, 0, "0"}}},
        {__LINE__, "pages apart", {{23188, 1, "70"}, {23191, 0, "5"}},
         {{23190, 1, "70"}, {23197, 1, "70"}, {23190, 0, N}, {23197, 0, "0"}}},
    });
    // clang-format on
}

// The address copies, the row dates and the versions kept apart.
TEST_F(Z09000InheritanceTest, HeadDatesAndVersionsApart)
{
    // clang-format off
    RunBoth({
        {__LINE__, "the address lines", {{194, 0, "大阪市北区"}, {195, 0, "梅田1-1"}},
         {{23166, 0, "大阪市北区"}, {23167, 0, "梅田1-1"}}},
        {__LINE__, "the address empty", {{23164, 0, "x"}}, {{23166, 0, N}, {23167, 0, N}}},
        {__LINE__, "row dates keep to their rows and parts",
         {{23175, 1, "20220315"}, {23208, 2, "20230401"}},
         {{23176, 1, "5"}, {23177, 1, "4"}, {23178, 1, "3"}, {23179, 1, "15"}, {23175, 0, N},
          {23209, 2, "5"}, {23210, 2, "5"}, {23211, 2, "4"}, {23212, 2, "1"}, {23170, 1, N}}},
    });
    Run({"SITE_Z09000"}, kModels, {
        {__LINE__, "the 2015 page does not reach the 2023 statement",
         {{23181, 0, "3"}, {23182, 0, "3"}, {23216, 0, "3"}, {23188, 0, "5"}, {23223, 0, "head"}, {23228, 0, RV_ROWS},
          {23260, 0, RV_ROWS}},
         {{23220, 0, "3"}, {23280, 0, N}, {23190, 0, "5"}, {23250, 0, N}, {23197, 0, "5"}, {23257, 0, N},
          {23223, 0, "head"}}},
    });
    // clang-format on
}

}  // namespace
