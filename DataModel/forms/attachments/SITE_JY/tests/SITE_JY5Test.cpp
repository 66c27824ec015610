// Page 5 of the land and building transfer breakdown, front and back, made
// through the kit's fixture. Expected values are worked out by hand from the
// page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class LandBuildingPage5 : public CRvKitTest {};

TEST_F(LandBuildingPage5, TheHeaderByTheJurisdictionBasis)
{
    const std::vector<RvCell> basic = {{29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"}, {38, 0, "03"}, {39, 0, "1111"},
                                       {40, 0, "2222"},           {51, 0, "大阪市北区"}, {52, 0, "二丁目2番"},
                                       {54, 0, "06"},             {55, 0, "3333"},       {56, 0, "4444"}};
    const std::vector<RvCell> elsewhere = {{13751, 0, "大阪市北区"}, {13752, 0, "二丁目2番"}, {13753, 0, "06"},
                                           {13754, 0, "3333"},       {13755, 0, "4444"}};
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "住所", Join({basic, {{19, 0, "0"}}}),
         {{13751, 0, "東京都千代田区"}, {13752, 0, "一丁目1番"}, {13753, 0, "03"}, {13754, 0, "1111"}, {13755, 0, "2222"}}},
        {__LINE__, "居所", Join({basic, {{19, 0, "1"}}}), elsewhere},
        {__LINE__, "事業所等", Join({basic, {{19, 0, "2"}}}), elsewhere},
        {__LINE__, "no basis", Join({basic, {{19, 0, RV_NULL}}}), elsewhere},
    });
    // clang-format on
}

// The proportional area of a sheet row: A 13776, B 13793, C 13794, D 13799.
struct AreaCase {
    int line;
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
    const char* area;
};

const AreaCase kAreas[] = {
    {__LINE__, "h 0.5, s 500, m 0.4, o 400, r 200", "200", "1000", "500", "300", "200"},
    {__LINE__, "no D: the whole of C", "200", "1000", "500", RV_NULL, "500"},
    {__LINE__, "no A", RV_NULL, "1000", "500", "300", RV_NULL},
    {__LINE__, "no B", "200", RV_NULL, "500", "300", RV_NULL},
    {__LINE__, "no C", "200", "1000", RV_NULL, "300", RV_NULL},
    {__LINE__, "B 0: no quotient", "200", "0", "500", "300", RV_NULL},
    {__LINE__, "A + D 0: no quotient", "100", "1000", "500", "-100", RV_NULL},
    {__LINE__, "A and D 0", "0", "1000", "500", "0", RV_NULL},
    // C × A ÷ (A + D), the product first and cut once: the steps at twelve
    // places (h = 0.666666666666, m = 1, o = 3, r = 1.999999999998) gave 1.99.
    {__LINE__, "a whole area stays whole: 2 × 1 ÷ 1", "1", "3", "2", RV_NULL, "2"},
    // h = 100, m = 0.333333333333, o = 0.999999999999, r = 99.9999999999 gave 99.99.
    {__LINE__, "a third of 300 m2: 100.00", "100", "3", "300", "200", "100"},
    // 500 × 100 ÷ 300 = 166.666...: cut to hundredths.
    {__LINE__, "a third", "100", "1000", "500", "200", "166.66"},
    {__LINE__, "two decimals entered", "12.34", "100", "50", RV_NULL, "50"},
    {__LINE__, "a negative area raised to 0", "200", "1000", "-500", "300", "0"},
    {__LINE__, "A 0: an area of 0", "0", "1000", "500", "300", "0"},
};

TEST_F(LandBuildingPage5, TheProportionalAreaPerSheetRow)
{
    std::vector<RvScenario> scenarios;
    for (const AreaCase& c : kAreas)
        scenarios.push_back({c.line,
                             c.name,
                             {{13805, 1, RV_ROWS}, {13776, 1, c.a}, {13793, 1, c.b}, {13794, 1, c.c}, {13799, 1, c.d}},
                             {{13803, 1, c.area}, {13803, 0, RV_NULL}}});
    scenarios.push_back({__LINE__,
                         "an area typed in keeps its value",
                         {{13805, 0, RV_ROWS}, {13803, 0, "123.45", IDC_IC_INPUT}, {13776, 0, "200"}, {13793, 0, "1000"},
                          {13794, 0, "500"}},
                         {{13803, 0, "123.45"}}});
    Run({"SITE_JY"}, scenarios);
}

TEST_F(LandBuildingPage5, TheBackSidesTotalsAndDifferences)
{
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "line 1 100, 200, 300, line 2 50 each, line 3 empty (sheet row 1)",
         {{13847, 1, RV_ROWS}, {13826, 1, "100"}, {13827, 1, "200"}, {13828, 1, "300"}, {13830, 1, "50"},
          {13831, 1, "50"}, {13832, 1, "50"}},
         {{13825, 1, "600"}, {13829, 1, "150"}, {13833, 1, RV_NULL}, {13837, 1, "450"}, {13838, 1, "50"},
          {13839, 1, "150"}, {13840, 1, "250"}, {13825, 0, RV_NULL}, {13837, 0, RV_NULL}}},
        {__LINE__, "line 1 empty: negative differences stay negative",
         {{13847, 0, RV_ROWS}, {13830, 0, "10"}, {13831, 0, "20"}, {13832, 0, "30"}, {13834, 0, "1"}, {13835, 0, "2"},
          {13836, 0, "3"}},
         {{13825, 0, RV_NULL}, {13829, 0, "60"}, {13833, 0, "6"}, {13837, 0, "-66"}, {13838, 0, "-11"},
          {13839, 0, "-22"}, {13840, 0, "-33"}}},
        {__LINE__, "the sum of 13844 and 13845",
         {{13847, 0, RV_ROWS}, {13844, 0, "5"}}, {{13843, 0, "5"}},
         {{{{13845, 0, "-7"}}, {{13843, 0, "-2"}}}, {{{13844, 0, RV_NULL}, {13845, 0, RV_NULL}}, {{13843, 0, RV_NULL}}}}},
        {__LINE__, "a total typed in keeps its value and feeds the difference",
         {{13847, 0, RV_ROWS}, {13825, 0, "1000", IDC_IC_INPUT}, {13826, 0, "100"}, {13830, 0, "40"}},
         {{13825, 0, "1000"}, {13829, 0, "40"}, {13837, 0, "960"}}},
    });
    // clang-format on
}

}  // namespace
