// Page 2 of the attachment on specified investment share losses, made
// through the kit's fixture: scenarios worked out by hand from the page's
// rules. The statement's incomes are typed in and the report is a stand-in;
// page 1's results come from page 1 or are typed in where a case needs them.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// The statement's general and listed incomes are typed in.
class SpecifiedShareCarryForward : public CRvKitTest {
protected:
    SpecifiedShareCarryForward() { m_StandInFirst = {12103, 12175}; }
};

// Pools A 1,000 (general result), g 500 (listed income), a 300 (dividend
// income left), and the losses carried of the third, second and first year
// before in both kinds: 800/400, 600/200, 100/100.
std::vector<RvCell> ThreeYears()
{
    return Join({Selected({"300", "320"}),
                 {{12103, 0, "1000"},
                  {12175, 0, "500"},
                  {12455, 0, "300"},
                  {12382, 0, "800"},
                  {12388, 0, "400"},
                  {12394, 0, "600"},
                  {12401, 0, "200"},
                  {12408, 0, "100"},
                  {12415, 0, "100"}}});
}

TEST_F(SpecifiedShareCarryForward, ThreePoolsThroughThreeYears)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "every loss by the rules", ThreeYears(),
         {{12384, 0, "1000"}, {12386, 0, "500"}, {12392, 0, "300"},
          // the third year before
          {12383, 0, "800"}, {12387, 0, "0"}, {12385, 0, "0"}, {12390, 0, "500"}, {12389, 0, "400"},
          {12393, 0, "0"}, {12391, 0, "0"}, {12396, 0, "200"}, {12398, 0, "100"}, {12405, 0, "300"},
          // the second year before
          {12395, 0, "200"}, {12399, 0, "400"}, {12397, 0, "100"}, {12400, 0, "300"}, {12403, 0, "0"},
          {12402, 0, "0"}, {12406, 0, "200"}, {12404, 0, "200"}, {12407, 0, "0"}, {12410, 0, "0"},
          {12412, 0, "0"}, {12419, 0, "100"},
          // the year before
          {12409, 0, "0"}, {12413, 0, "100"}, {12411, 0, "0"}, {12414, 0, "100"}, {12417, 0, "0"},
          {12416, 0, "0"}, {12420, 0, "100"}, {12418, 0, "100"}, {12421, 0, "0"},
          // totals; page 1 has no general-part loss and no listed loss
          {12422, 0, "1000"}, {12423, 0, "100"}, {12424, 0, "400"}, {12425, 0, "300"}, {12426, 0, "400"},
          {12427, 0, "0"}}},
        {__LINE__, "the first deduction entered as 300: every later pool and remainder follows",
         Join({ThreeYears(), {{12383, 0, "300", IDC_IC_INPUT}}}),
         {{12387, 0, "500"}, {12385, 0, "500"}, {12390, 0, "0"}, {12389, 0, "0"}, {12393, 0, "400"},
          {12391, 0, "300"}, {12396, 0, "700"}, {12398, 0, "0"}, {12405, 0, "0"},
          {12395, 0, "600"}, {12397, 0, "0"}, {12400, 0, "0"}, {12402, 0, "0"}, {12404, 0, "0"}, {12407, 0, "200"},
          {12410, 0, "100"}, {12409, 0, "100"}, {12411, 0, "0"}, {12414, 0, "0"}, {12416, 0, "0"},
          {12418, 0, "0"}, {12421, 0, "100"},
          {12422, 0, "1000"}, {12423, 0, "500"}, {12424, 0, "0"}, {12425, 0, "300"}, {12426, 0, "300"},
          {12427, 0, "0"}}},
        {__LINE__, "a loss left empty: no deductions, the pools pass on unchanged",
         Join({Selected({"300", "320"}), {{12103, 0, "1000"}, {12175, 0, "500"}, {12394, 0, "600"}}}),
         {{12383, 0, RV_NULL}, {12385, 0, RV_NULL}, {12389, 0, RV_NULL}, {12391, 0, RV_NULL},
          {12396, 0, "1000"}, {12398, 0, "500"}, {12395, 0, "600"}, {12397, 0, "0"}, {12400, 0, "0"},
          {12402, 0, RV_NULL}, {12407, 0, RV_NULL}, {12409, 0, RV_NULL}, {12414, 0, RV_NULL},
          {12422, 0, "600"}, {12426, 0, "0"}}},
        {__LINE__, "no statement and no report: a loss of the second year before is carried on whole",
         {{12394, 0, "500"}},
         {{12384, 0, RV_NULL}, {12386, 0, RV_NULL}, {12395, 0, RV_NULL}, {12399, 0, "500"}, {12397, 0, RV_NULL},
          {12400, 0, "500"}, {12426, 0, "500"}}},
    });
    // clang-format on
}

TEST_F(SpecifiedShareCarryForward, ThePoolStarts)
{
    m_StandInFirst.push_back(12359);
    m_StandInFirst.push_back({18258, {18178, 18189, 18190, 18191}});
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "losses of the statement start the pools at 0",
         Join({Selected({"300", "320"}), {{12103, 0, "-500"}, {12175, 0, "-200"}}}),
         {{12384, 0, "0"}, {12386, 0, "0"}}},
        {__LINE__, "the report: its income less page 1's offset",
         Join({Selected({"3091", "320"}), {{18191, 0, "2000"}, {12359, 0, "500"}, {12103, 0, "700"}}}),
         {{12384, 0, RV_NULL}, {12386, 0, "1500"}}},
        {__LINE__, "the report: an offset above the income gives 0",
         Join({Selected({"3091", "320"}), {{18191, 0, "2000"}, {12359, 0, "2500"}}}),
         {{12386, 0, "0"}}},
        {__LINE__, "the statement goes before the report",
         Join({Selected({"300", "3091", "320"}), {{18191, 0, "2000"}, {12175, 0, "40"}}}),
         {{12386, 0, "40"}}},
    });
    // clang-format on
}

TEST_F(SpecifiedShareCarryForward, TheDividendOffset)
{
    m_StandInFirst.push_back(12352);
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "the loss above the dividend income", {{12352, 0, "1000"}, {12455, 0, "400"}},
         {{12365, 0, "600"}, {12366, 0, "0"}, {12392, 0, "0"}}},
        {__LINE__, "the dividend income above the loss", {{12352, 0, "400"}, {12455, 0, "1000"}},
         {{12365, 0, "0"}, {12366, 0, "600"}, {12392, 0, "600"}, {12427, 0, "600"}}},
        {__LINE__, "no loss: the dividend income stays whole", {{12352, 0, "0"}, {12455, 0, "500"}},
         {{12365, 0, RV_NULL}, {12366, 0, "500"}}},
        {__LINE__, "no dividends", {{12352, 0, "300"}},
         {{12365, 0, "300"}, {12366, 0, RV_NULL}, {12427, 0, RV_NULL}, {12426, 0, "300"}}},
    });
    // clang-format on
}

TEST_F(SpecifiedShareCarryForward, TheYearLabels)
{
    // The page's model is made whole: the year parts are read by no item.
    // clang-format off
    Run({"SITE_KT"}, {"RvSITE_KTF2"}, {
        {__LINE__, "return year 2022", {{10, 0, "20221231"}},
         {{12367, 0, "20190101"}, {12368, 0, "5"}, {12369, 0, "1"},
          {12372, 0, "20200101"}, {12373, 0, "5"}, {12374, 0, "2"},
          {12377, 0, "20210101"}, {12378, 0, "5"}, {12379, 0, "3"}}},
        {__LINE__, "return year 2025", {{10, 0, "20250101"}},
         {{12367, 0, "20220101"}, {12369, 0, "4"}, {12377, 0, "20240101"}, {12379, 0, "6"}}},
        {__LINE__, "no return year", {{10, 0, RV_NULL}},
         {{12367, 0, RV_NULL}, {12372, 0, RV_NULL}, {12377, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
