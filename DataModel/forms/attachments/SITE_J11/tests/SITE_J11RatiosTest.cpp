// The residential ratios of the year-end balance columns of sheet 1 of the
// housing-loan credit statement, as scenarios worked out by hand: the ratio
// cut to two decimals and raised to one, 100.0 from 90.0 on, the land's
// ratio taking the dwelling's when that lies up to 10.0 above, column G's
// agreement rule, and the printed parts.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class HousingLoanRatios : public CRvKitTest {
protected:
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SITE_J11"}, scenarios); }
};

std::vector<RvCell> DwellingArea(const char* residential, const char* total)
{
    return {{10887, 0, residential}, {10886, 0, total}};
}
std::vector<RvCell> LandArea(const char* residential, const char* total)
{
    return {{10899, 0, residential}, {10898, 0, total}};
}

TEST_F(HousingLoanRatios, DwellingAndExtension)
{
    // clang-format off
    Run({
        {__LINE__, "80 / 100", DwellingArea("80", "100"), {{10956, 0, "80"}, {10957, 0, "80"}, {10958, 0, "0"}}},
        {__LINE__, "90.5 / 100: 100.0", DwellingArea("90.5", "100"), {{10956, 0, "100"}, {10957, 0, "100"}, {10958, 0, "0"}}},
        {__LINE__, "89.95 / 100: raised to 90.0, which counts as 100.0", DwellingArea("89.95", "100"), {{10956, 0, "100"}}},
        {__LINE__, "89.9 / 100", DwellingArea("89.9", "100"), {{10956, 0, "89.9"}, {10957, 0, "89"}, {10958, 0, "9"}}},
        {__LINE__, "1 / 3: 33.33 raised to 33.4", DwellingArea("1", "3"), {{10956, 0, "33.4"}, {10957, 0, "33"}, {10958, 0, "4"}}},
        {__LINE__, "whole 0: null", DwellingArea("1", "0"), {{10956, 0, N}, {10957, 0, N}, {10958, 0, N}}},
        {__LINE__, "part empty: null", DwellingArea(N, "100"), {{10956, 0, N}}},
        {__LINE__, "extension 1 / 3", {{10917, 0, "1"}, {10914, 0, "3"}}, {{10986, 0, "33.4"}, {10987, 0, "33"}, {10988, 0, "4"}}},
        {__LINE__, "extension 950,000 / 1,000,000: 100.0", {{10917, 0, "950000"}, {10914, 0, "1000000"}}, {{10986, 0, "100"}}},
        {__LINE__, "extension cost 0: null", {{10917, 0, "1"}, {10914, 0, "0"}}, {{10986, 0, N}}},
    });
    // clang-format on
}

// Land 75.0: the dwelling's 80.0 lies 5.0 above, so the land takes it; 86.0
// lies 11.0 above and 70.0 below, so the land keeps its own.
TEST_F(HousingLoanRatios, LandTakesTheDwellingsRatioWhenCloseAbove)
{
    // clang-format off
    Run({
        {__LINE__, "dwelling 80.0", Join(LandArea("75", "100"), DwellingArea("80", "100")), {{10966, 0, "80"}}},
        {__LINE__, "dwelling 86.0", Join(LandArea("75", "100"), DwellingArea("86", "100")), {{10966, 0, "75"}}},
        {__LINE__, "dwelling 70.0", Join(LandArea("75", "100"), DwellingArea("70", "100")), {{10966, 0, "75"}}},
        {__LINE__, "dwelling exactly 10.0 above", Join(LandArea("75", "100"), DwellingArea("85", "100")), {{10966, 0, "85"}}},
        {__LINE__, "dwelling equal", Join(LandArea("75", "100"), DwellingArea("75", "100")), {{10966, 0, "75"}}},
        {__LINE__, "dwelling 95 raises to 100 and lends it to land 88", Join(LandArea("88", "100"), DwellingArea("95", "100")),
         {{10956, 0, "100"}, {10966, 0, "100"}}},
        {__LINE__, "no dwelling ratio, land 92: 100.0", LandArea("92", "100"), {{10966, 0, "100"}}},
        {__LINE__, "land 1 / 3", LandArea("1", "3"), {{10966, 0, "33.4"}, {10967, 0, "33"}, {10968, 0, "4"}}},
        {__LINE__, "no land ratio: null", DwellingArea("80", "100"), {{10966, 0, N}, {10967, 0, N}, {10968, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanRatios, ColumnGWhileTheRatiosAgree)
{
    // clang-format off
    Run({
        {__LINE__, "both 80.0", Join(LandArea("80", "100"), DwellingArea("80", "100")), {{10976, 0, "80"}, {10977, 0, "80"}, {10978, 0, "0"}}},
        {__LINE__, "land takes the dwelling's: agree", Join(LandArea("75", "100"), DwellingArea("80", "100")), {{10976, 0, "80"}}},
        {__LINE__, "80.0 and 100.0: null", Join(LandArea("95", "100"), DwellingArea("80", "100")), {{10976, 0, N}}},
        {__LINE__, "both null: null (the dwelling's)", {}, {{10976, 0, N}}},
        {__LINE__, "dwelling null, land 0: the dwelling's null", LandArea("0", "100"), {{10966, 0, "0"}, {10976, 0, N}}},
        {__LINE__, "dwelling 0, land null: 0", DwellingArea("0", "100"), {{10956, 0, "0"}, {10976, 0, "0"}}},
        {__LINE__, "dwelling 80.0, land null: null", DwellingArea("80", "100"), {{10976, 0, N}}},
    });
    // clang-format on
}

}  // namespace
