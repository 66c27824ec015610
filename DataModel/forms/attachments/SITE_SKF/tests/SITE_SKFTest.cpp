// The futures loss carry-forward table, made through the kit's fixture:
// scenarios worked out by hand from the table's rules. The income totals of
// the futures statement (12511) and the loss-offsetting table's rows are
// given by hand; the page-4 amounts stand in for the return's page 4.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FuturesCarryForward : public CRvKitTest {
protected:
    FuturesCarryForward()
    {
        m_StandInFirst = {12511, 3516, 3517, 3518, 3530, 3540, 3541, 3542, 3554, 3564, 3565, 3566, 3583};
    }

    void RunWithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Run({"SITE_SKF"}, {s.run});
            ExpectModesOf(s);
        }
    }
};

const std::vector<RvCell> kTable = Selected({"430"});
const std::vector<RvCell> kPage4 = Selected({"430", "60"});
const std::vector<RvCell> kPage4Annex = Selected({"430", "60", "65"});

TEST_F(FuturesCarryForward, SectionOneOldestFirst)
{
    // clang-format off
    Run({"SITE_SKF"}, {
        {__LINE__, "income 300 against losses 100, 150, 200",
         Join({kTable, {{12511, 0, "300"}, {12611, 0, "100"}, {12619, 0, "150"}, {12628, 0, "200"}}}),
         {{12605, 0, "300"}, {12612, 0, "100"}, {12613, 0, "200"}, {12620, 0, "150"}, {12621, 0, "0"},
          {12622, 0, "50"}, {12629, 0, "50"}, {12630, 0, "150"}, {12631, 0, "0"}}},
        {__LINE__, "this year's income is the sum over the income-kind rows; no loss three years before",
         Join({kTable, {{12511, 0, "100"}, {12511, 1, "250"}, {12511, 2, "-50"}, {12619, 0, "50"}}}),
         {{12605, 0, "300"}, {12612, 0, RV_NULL}, {12613, 0, "300"}, {12620, 0, "50"}, {12622, 0, "250"},
          {12629, 0, RV_NULL}, {12630, 0, RV_NULL}, {12631, 0, "250"}}},
        {__LINE__, "no income: the deduction is the empty first operand",
         Join({kTable, {{12611, 0, "100"}}}),
         {{12605, 0, RV_NULL}, {12612, 0, RV_NULL}, {12613, 0, RV_NULL}, {12631, 0, RV_NULL}}},
        {__LINE__, "a loss this year: a negative deduction is stored as 0",
         Join({kTable, {{12511, 0, "-100"}, {12611, 0, "100"}, {12619, 0, "70"}}}),
         {{12612, 0, "0"}, {12613, 0, "-100"}, {12620, 0, "0"}, {12621, 0, "70"}, {12622, 0, "-100"},
          {12631, 0, "-100"}}},
    });
    // clang-format on
}

TEST_F(FuturesCarryForward, SectionTwoFromPageFour)
{
    // clang-format off
    Run({"SITE_SKF"}, {
        {__LINE__, "income 500, the three page-4 amounts less what the loss-offsetting table takes off",
         Join({kPage4, {{12511, 0, "500"}, {10125, 0, "300"}, {3516, 0, "100"},
                        {10151, 0, "150"}, {3540, 0, "0"}, {10178, 0, "400"}, {3564, 0, "50"}}}),
         {{12631, 0, "500"}, {12643, 0, "300"}, {12644, 0, "100"}, {12645, 0, "200"}, {12654, 0, "300"},
          {12651, 0, "150"}, {12652, 0, "0"}, {12653, 0, "150"},
          {12660, 0, "400"}, {12661, 0, "50"}, {12662, 0, "150"},
          {12632, 0, "0"}, {12633, 0, "500"}, {12634, 0, "500"}, {12635, 0, RV_NULL}, {12636, 0, RV_NULL}}},
        {__LINE__, "the taken-off amounts by their signs; more taken off than the amount deducts 0",
         Join({kPage4, {{12511, 0, "500"}, {10125, 0, "100"}, {3516, 0, "200"}, {3517, 0, "30"}, {3518, 0, "5"},
                        {3530, 0, "25"}, {10178, 0, "1000"}, {3565, 0, "10"}, {3566, 0, "40"}, {3583, 0, "20"}}}),
         {{12644, 0, "150"}, {12645, 0, "0"}, {12654, 0, "500"},
          {12651, 0, RV_NULL}, {12652, 0, RV_NULL}, {12653, 0, RV_NULL},
          {12661, 0, "10"}, {12662, 0, "500"}, {12632, 0, "0"}}},
        {__LINE__, "a page-4 amount without section 1's income: nothing deducted",
         Join({kPage4, {{12511, 0, "-20"}, {10125, 0, "100"}}}),
         {{12631, 0, "-20"}, {12645, 0, "0"}, {12654, 0, "0"}, {12653, 0, RV_NULL}, {12632, 0, "20"},
          {12636, 0, "20"}}},
    });
    // clang-format on
}

TEST_F(FuturesCarryForward, ResultsBySign)
{
    // Without page 4 the section-2 results may be typed in: the result
    // then sees deductions larger than the income.
    // clang-format off
    Run({"SITE_SKF"}, {
        {__LINE__, "minus 40 after the deductions: 40",
         Join({kTable, {{12511, 0, "100"}, {12645, 0, "140", IDC_IC_INPUT}}}),
         {{12632, 0, "40"}, {12633, 0, "100"}, {12634, 0, "60"}, {12635, 0, RV_NULL}, {12636, 0, RV_NULL}}},
        {__LINE__, "plus 40: 40",
         Join({kTable, {{12511, 0, "100"}, {12645, 0, "60", IDC_IC_INPUT}}}),
         {{12632, 0, "40"}, {12634, 0, "60"}}},
        {__LINE__, "this year's income 0",
         Join({kTable, {{12511, 0, "0"}, {12619, 0, "70"}, {12628, 0, "20"}, {12645, 0, "30", IDC_IC_INPUT}}}),
         {{12621, 0, "70"}, {12630, 0, "20"}, {12631, 0, "0"}, {12632, 0, "30"},
          {12633, 0, "0"}, {12634, 0, "-30"}, {12635, 0, "90"}, {12636, 0, RV_NULL}}},
        {__LINE__, "a loss this year",
         Join({kTable, {{12511, 0, "-100"}, {12619, 0, "70"}}}),
         {{12632, 0, "100"}, {12633, 0, RV_NULL}, {12634, 0, RV_NULL}, {12635, 0, RV_NULL}, {12636, 0, "170"}}},
        {__LINE__, "no income at all", kTable,
         {{12632, 0, RV_NULL}, {12633, 0, RV_NULL}, {12634, 0, RV_NULL}, {12635, 0, RV_NULL}, {12636, 0, RV_NULL}}},
        {__LINE__, "the variant's deductions count too",
         Join({kTable, {{12599, 0, "1"}, {12511, 0, "100"}, {12671, 0, "130", IDC_IC_INPUT}}}),
         {{12632, 0, "30"}}},
    });
    // clang-format on
}

TEST_F(FuturesCarryForward, HeaderByTheJurisdictionBasis)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {8903});
    const std::vector<RvCell> texts = {
        {8903, 0, "確定"}, {29, 0, "東京都"}, {30, 0, "千代田区"}, {51, 0, "大阪市"}, {52, 0, "北区"}};
    // clang-format off
    Run({"SITE_SKF"}, {
        {__LINE__, "the domicile", Join({texts, {{19, 0, "0"}}}),
         {{12600, 0, "確定"}, {12601, 0, "東京都"}, {12602, 0, "千代田区"}, {12603, 0, RV_NULL}, {12604, 0, RV_NULL}}},
        {__LINE__, "the business place", Join({texts, {{19, 0, "2"}}}),
         {{12601, 0, "大阪市"}, {12602, 0, "北区"}, {12603, 0, "東京都"}, {12604, 0, "千代田区"}}},
        {__LINE__, "no basis counts as another place", Join({texts, {{19, 0, RV_NULL}}}),
         {{12601, 0, "大阪市"}, {12602, 0, "北区"}, {12603, 0, "東京都"}, {12604, 0, "千代田区"}}},
    });
    // clang-format on
}

TEST_F(FuturesCarryForward, YearLabels)
{
    // clang-format off
    Run({"SITE_SKF"}, {"RvSITE_SKF"}, {
        {__LINE__, "return year 2024", {{10, 0, "20241231"}},
         {{12606, 0, "20210101"}, {12607, 0, "5"}, {12608, 0, "3"},
          {12614, 0, "20220101"}, {12623, 0, "20230101"}, {12625, 0, "5"},
          {12638, 0, "20210101"}, {12646, 0, "20220101"}, {12655, 0, "20230101"},
          {12664, 0, "20190101"}, {12665, 0, "5"}, {12666, 0, "1"},
          {12672, 0, "20200101"}, {12680, 0, "20210101"}, {12688, 0, "20220101"}, {12696, 0, "20230101"}}},
        {__LINE__, "no return year", {{10, 0, RV_NULL}}, {{12606, 0, RV_NULL}, {12664, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FuturesCarryForward, SectionSwitch)
{
    // clang-format off
    RunWithModes({
        {{__LINE__, "without page 4: section 2 by hand, then the variant chosen",
          Join({kTable, {{12643, 0, "100"}, {12644, 0, "20"}, {12511, 0, "500"}}}),
          {{12599, 0, "0"}, {12643, 0, "100"}, {12645, 0, "80"}},
          {{{{12599, 0, "1"}}, {{12643, 0, RV_NULL}, {12644, 0, RV_NULL}, {12645, 0, RV_NULL}}}}},
         {{12599, 0, 1}, {12643, 0, 1}, {12644, 0, 1}, {12660, 0, 1}, {12669, 0, 1}, {12702, 0, 1},
          {12645, 0, 3}, {12671, 0, 3}}},
        {{__LINE__, "without page 4 the variant's inputs are emptied while section 2 is chosen",
          Join({kTable, {{12599, 0, "1"}, {12669, 0, "80"}, {12511, 0, "100"}}}),
          {{12671, 0, "80"}},
          {{{{12599, 0, "0"}}, {{12669, 0, RV_NULL}, {12671, 0, RV_NULL}, {12704, 0, "100"}}}}},
         {{12669, 0, 1}, {12643, 0, 1}}},
        {{__LINE__, "page 4 and its annex: the variant, calculated",
          Join({kPage4Annex, {{10125, 0, "300"}}}),
          {{12599, 0, "1"}, {12643, 0, "300"}}},
         {{12599, 0, 4}, {12643, 0, 3}, {12661, 0, 3}, {12669, 0, 3}, {12702, 0, 3}}},
        {{__LINE__, "page 4 without the annex: section 2 calculated, the variant's inputs empty",
          Join({kPage4, {{10125, 0, "300"}, {10399, 0, "80"}}}),
          {{12599, 0, "0"}, {12643, 0, "300"}, {12669, 0, RV_NULL}, {12671, 0, RV_NULL}}},
         {{12599, 0, 4}, {12643, 0, 3}, {12661, 0, 3}, {12669, 0, 1}, {12702, 0, 1}}},
    });
    // clang-format on
}

TEST_F(FuturesCarryForward, SheetAndStatementTogether)
{
    m_StandInFirst.clear();
    // clang-format off
    Run({"SITE_SZK", "SITE_SKF"}, {
        {__LINE__, "a business row of income 300 and a transfer row of income -50",
         Join({kTable, {{12514, 0, "1"}, {12523, 0, "300"}, {12514, 1, "2"}, {12527, 1, "50"}, {12611, 0, "100"}}}),
         {{12605, 0, "250"}, {12612, 0, "100"}, {12631, 0, "150"}}},
    });
    // clang-format on
}

}  // namespace
