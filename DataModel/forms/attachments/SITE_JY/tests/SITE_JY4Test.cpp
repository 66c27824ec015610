// Page 4 of the land and building transfer breakdown, made through the kit's
// fixture: the replacement total, section 6-1 by the expropriation choice,
// section 6-2 by the ratio with its markers, and the wrappers that read as
// their items. Expected values are worked out by hand from the page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class LandBuildingPage4 : public CRvKitTest {};

// One property: the page-2 proceeds P, page 3's acquisition cost A (the land
// alone), additional expense K and transfer expenses E, and the replacement
// total R as one payment amount.
std::vector<RvCell> Property(const char* p, const char* a, const char* k, const char* e, const char* r)
{
    return {{12746, 0, RV_ROWS}, {12842, 0, p}, {12903, 0, a}, {12979, 0, k}, {12996, 0, e}, {13175, 0, r}};
}

TEST_F(LandBuildingPage4, TheReplacementTotal)
{
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "all six payments",
         {{12746, 1, RV_ROWS}, {13175, 1, "1"}, {13188, 1, "20"}, {13201, 1, "300"}, {13212, 1, "4000"},
          {13225, 1, "50000"}, {13238, 1, "600000"}},
         {{13240, 1, "654321"}, {13239, 1, "654321"}, {13174, 1, "1"}, {13240, 0, RV_NULL}}},
        {__LINE__, "one payment of 0", {{12746, 0, RV_ROWS}, {13225, 0, "0"}}, {{13240, 0, "0"}}},
        {__LINE__, "no payment: null", {{12746, 0, RV_ROWS}}, {{13240, 0, RV_NULL}, {13239, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(LandBuildingPage4, Section61ByTheExpropriationChoice)
{
    const auto big = Property("50000000", "10000000", RV_NULL, "2000000", "30000000");
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "収用代替以外: F = P - R, G = (A + K + E) × F ÷ P",
         Join({big, {{13246, 0, "3"}, {13248, 0, "1"}}}),
         {{13283, 0, "20000000"}, {13282, 0, "20000000"}, {13291, 0, "4800000"}, {13290, 0, "4800000"},
          {13295, 0, "15200000"}, {13294, 0, "15200000"}, {13252, 0, "TRUE"}, {13250, 0, "FALSE"},
          {13251, 0, "TRUE"}}},
        {__LINE__, "収用代替 (the initial choice): F = P - E - R, G = (A + K) × F ÷ (P - E)",
         Join({big, {{13246, 0, "3"}}}),
         {{13283, 0, "18000000"}, {13291, 0, "3750000"}, {13295, 0, "14250000"}}},
        {__LINE__, "R not below P: F 0, G 0, H minus X",
         Join({Property("30000000", "10000000", RV_NULL, "2000000", "30000000"),
               {{13246, 0, "1"}, {13248, 0, "1"}, {13287, 0, "100000"}}}),
         {{13283, 0, "0"}, {13291, 0, "0"}, {13295, 0, "-100000"}, {13250, 0, "TRUE"}, {13252, 0, "FALSE"}}},
        {__LINE__, "R not below P and no X: H 0",
         Join({Property("30000000", "10000000", RV_NULL, RV_NULL, "40000000"), {{13246, 0, "1"}, {13248, 0, "1"}}}),
         {{13283, 0, "0"}, {13291, 0, "0"}, {13295, 0, "0"}}},
        {__LINE__, "a third: 9,000,000 × 0.333333333333 raised to the next yen",
         Join({Property("30000000", "9000000", "0", "0", "20000000"), {{13246, 0, "3"}, {13248, 0, "1"}}}),
         {{13283, 0, "10000000"}, {13291, 0, "3000000"}, {13295, 0, "7000000"}}},
        {__LINE__, "no P: F 0, no divisor so G null",
         Join({Property(RV_NULL, "10000000", RV_NULL, RV_NULL, "30000000"), {{13246, 0, "3"}, {13248, 0, "1"}}}),
         {{13283, 0, "0"}, {13291, 0, RV_NULL}, {13295, 0, "0"}}},
        {__LINE__, "収用代替 with P - E 0: G null",
         Join({Property("2000000", "10000000", RV_NULL, "2000000", RV_NULL), {{13246, 0, "3"}}}),
         {{13283, 0, "0"}, {13291, 0, RV_NULL}}},
        {__LINE__, "no income kind: F and G null, H minus X",
         Join({big, {{13287, 0, "100000"}}}),
         {{13283, 0, RV_NULL}, {13291, 0, RV_NULL}, {13295, 0, "-100000"}}},
        {__LINE__, "no income kind and no X: H null",
         big, {{13283, 0, RV_NULL}, {13291, 0, RV_NULL}, {13295, 0, RV_NULL}}},
        {__LINE__, "an expropriation choice not listed counts as 収用代替以外",
         Join({big, {{13246, 0, "3"}, {13248, 0, "5"}}}), {{13283, 0, "20000000"}}},
    });
    // clang-format on
}

TEST_F(LandBuildingPage4, Section62ByTheRatioWithItsMarkers)
{
    const std::vector<RvCell> noMarker = {{13274, 0, RV_NULL}, {13275, 0, RV_NULL}, {13276, 0, RV_NULL},
                                          {13277, 0, RV_NULL}, {13278, 0, RV_NULL}, {13279, 0, RV_NULL}};
    // S = A + K + E = 10,000,000 + 0 + 2,000,000.
    const auto aboveR = Property("50000000", "10000000", RV_NULL, "2000000", "30000000");
    const auto notAboveR = Property("30000000", "10000000", RV_NULL, "2000000", "40000000");
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "20/100, P above R: F = (P - R) + R × 20 %, G = S × F ÷ P",
         Join({aboveR, {{13269, 0, "3"}}}),
         Join({{{13325, 0, "1"}, {13299, 0, "26000000"}, {13298, 0, "26000000"}, {13307, 0, "6240000"},
                {13311, 0, "19760000"}, {13310, 0, "19760000"}, {13273, 0, "TRUE"}}, noMarker})},
        {__LINE__, "20/100, P not above R: F = P × 20 %, G = S × 20 %",
         Join({notAboveR, {{13269, 0, "3"}}}),
         Join({{{13299, 0, "6000000"}, {13307, 0, "2400000"}, {13311, 0, "3600000"}}, noMarker})},
        {__LINE__, "10/100, P not above R: the markers of P <= R",
         Join({notAboveR, {{13269, 0, "3"}, {13325, 0, "0"}}}),
         {{13299, 0, "3000000"}, {13307, 0, "1200000"}, {13274, 0, "TRUE"}, {13275, 0, "10％"},
          {13278, 0, "TRUE"}, {13279, 0, "10％"}, {13276, 0, RV_NULL}, {13277, 0, RV_NULL}}},
        {__LINE__, "40/100, P above R: the marker of P > R",
         Join({aboveR, {{13269, 0, "1"}, {13325, 0, "4"}}}),
         {{13299, 0, "32000000"}, {13307, 0, "7680000"}, {13276, 0, "TRUE"}, {13277, 0, "40％"},
          {13274, 0, RV_NULL}, {13275, 0, RV_NULL}, {13278, 0, RV_NULL}, {13279, 0, RV_NULL}, {13271, 0, "TRUE"}}},
        {__LINE__, "25/100 and 30/100",
         Join({aboveR, {{13269, 0, "3"}, {13325, 0, "2"}}}), {{13277, 0, "25％"}, {13299, 0, "27500000"}},
         {{{{13325, 0, "3"}}, {{13277, 0, "30％"}, {13299, 0, "29000000"}}}}},
        {__LINE__, "a ratio position not listed: 20 %, no marker",
         Join({aboveR, {{13269, 0, "3"}, {13325, 0, "7"}}}),
         Join({{{13299, 0, "26000000"}, {13307, 0, "6240000"}}, noMarker})},
        {__LINE__, "no income kind: F and G null, no marker, H minus X",
         Join({notAboveR, {{13325, 0, "0"}, {13303, 0, "50000"}}}),
         Join({{{13299, 0, RV_NULL}, {13307, 0, RV_NULL}, {13311, 0, "-50000"}}, noMarker})},
        {__LINE__, "10/100, P above R: F = (P - R) + R × 10 %, G = S × F ÷ P",
         Join({Property("30000000", "10000000", RV_NULL, "2000000", "20000000"), {{13269, 0, "3"}, {13325, 0, "0"}}}),
         {{13299, 0, "12000000"}, {13307, 0, "4800000"}}},
        {__LINE__, "P and R both empty: P <= R, F null, G = S × p",
         Join({Property(RV_NULL, "10000000", RV_NULL, "2000000", RV_NULL), {{13269, 0, "3"}, {13325, 0, "0"}}}),
         {{13299, 0, RV_NULL}, {13307, 0, "1200000"}, {13274, 0, "TRUE"}, {13276, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(LandBuildingPage4, ListsFlagsAndTheirStart)
{
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "a new property",
         {{12746, 0, RV_ROWS}},
         {{13246, 0, "0"}, {13248, 0, "0"}, {13269, 0, "0"}, {13325, 0, "1"}, {13243, 0, "FALSE"}, {13253, 0, "FALSE"},
          {13254, 0, "FALSE"}, {13257, 0, "FALSE"}, {13259, 0, "FALSE"}, {13320, 0, "FALSE"}, {13321, 0, "FALSE"},
          {13250, 0, "FALSE"}, {13273, 0, "FALSE"}, {13283, 0, RV_NULL}, {13299, 0, RV_NULL}}},
        {__LINE__, "the choice displays",
         {{12746, 0, RV_ROWS}, {13256, 0, "TRUE"}}, {{13258, 0, "TRUE"}, {13257, 0, "TRUE"}, {13255, 0, "FALSE"}}},
        {__LINE__, "the lists",
         {{13245, 5, RV_ROWS}, {13268, 2, RV_ROWS}},
         {{13245, 0, "選択なし"}, {13245, 4, "【分離課税】長期譲渡(特定分)"}, {13268, 2, "【分離課税】短期譲渡(軽減分)"},
          {13247, 0, "収用代替"}}},
        {__LINE__, "a wrapper reads its entry", {{12746, 0, RV_ROWS}, {13116, 0, "甲"}, {13122, 0, "12"}},
         {{13115, 0, "甲"}, {13121, 0, "12"}}},
        {__LINE__, "a result typed in keeps its value",
         Join({Property("50000000", "10000000", RV_NULL, "2000000", "30000000"),
               {{13246, 0, "3"}, {13248, 0, "1"}, {13283, 0, "1000", IDC_IC_INPUT}}}),
         {{13282, 0, "1000"}, {13291, 0, "240"}, {13295, 0, "760"}}},
    });
    // clang-format on
}

}  // namespace
