// The income details of salary and public pensions, worked out by hand: the
// withholding statements of the input forms, the breakdown rows of the kind
// (found through the shorter kind list on return A), the calculation
// statements of the foreign-tax add-ons by their mode, nothing by hand.
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace kittest;
using namespace sidlgtest;

namespace {

class SIDataDlgD3070 : public CRvSIDataDlgTest {
protected:
    // The whole-year compensation 24396 of the foreign-national summary,
    // calculated on its sheet, stands in.
    void Salary(const std::vector<RvScenario>& scenarios) { Scenarios({24396}, scenarios, {{17622, 3}}); }
    // The sheet's public-pension income stands in.
    void Pensions(const std::vector<RvScenario>& scenarios) { Scenarios({7891}, scenarios, {{17786, 3}}); }

    helpertest::SettingsFolder m_Settings;
};

// Return B, the salary form selected, salary from the input forms.
std::vector<RvCell> SalaryForms(std::vector<RvCell> more)
{
    return Join({{{5, 0, "1"}, {375, 0, "3011"}, {371, 0, "TRUE"}, {3008, 0, "3"}}, more});
}

TEST_F(SIDataDlgD3070, SalaryFromTheWithholdingStatements)
{
    // clang-format off
    Salary({
        // The slip's tax withheld is the lower figure of its box (17584), the
        // part not yet paid the upper one (17583).
        {__LINE__, "two statements",
         SalaryForms({{17581, 0, "5000000"}, {17616, 0, "甲社"}, {17615, 0, "東京"}, {17580, 0, "給料"},
                      {17584, 0, "100"}, {17581, 1, "1200000"}, {17616, 1, "乙社"}, {17580, 1, "賞与"},
                      {17584, 1, "20"}, {17583, 1, "5"}}),
         {{3011, 0, "6200000"}, {3010, 0, "甲社 他1件"}, {3009, 0, "給料"}, {3013, 0, "120"}, {3014, 0, "5"}}},
        {__LINE__, "one statement without a second text: the name alone",
         SalaryForms({{17581, 0, "100"}, {17616, 0, "甲社"}}), {{3010, 0, "甲社"}, {3009, 0, RV_NULL}}},
        {__LINE__, "one statement with a second text",
         SalaryForms({{17581, 0, "100"}, {17616, 0, "甲社"}, {17615, 0, "東京"}}), {{3010, 0, "甲社 東京"}}},
        {__LINE__, "a statement without an amount paid counts for neither text",
         SalaryForms({{17616, 0, "空社"}, {17615, 0, "x"}, {17580, 0, "x"}, {17581, 1, "300"},
                      {17616, 1, "乙社"}, {17580, 1, "賞与"}}),
         {{3010, 0, "乙社"}, {3009, 0, "賞与"}, {3011, 0, "300"}}},
        {__LINE__, "the first counting statement has no name: the next gives it, both count",
         SalaryForms({{17581, 0, "100"}, {17615, 0, "名無し"}, {17581, 1, "200"}, {17616, 1, "乙社"},
                      {17615, 1, "大阪"}}),
         {{3010, 0, "乙社 他1件"}}},
        {__LINE__, "the salary form not selected: nothing",
         SalaryForms({{371, 0, "FALSE"}, {17581, 0, "100"}, {17616, 0, "甲社"}, {17580, 0, "給料"},
                      {17584, 0, "7"}}),
         {{3011, 0, RV_NULL}, {3010, 0, RV_NULL}, {3009, 0, RV_NULL}, {3013, 0, RV_NULL}}},
        {__LINE__, "manual: nothing",
         SalaryForms({{3008, 0, "1"}, {17581, 0, "100"}, {17616, 0, "甲社"}}),
         {{3011, 0, RV_NULL}, {3010, 0, RV_NULL}}},
        {__LINE__, "the calculation statement without an add-on: nothing",
         SalaryForms({{3008, 0, "2"}, {17581, 0, "100"}, {24396, 0, "9"}, {25812, 0, "1"}, {25283, 0, "社"}}),
         {{3011, 0, RV_NULL}, {3010, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3070, SalaryFromTheBreakdown)
{
    // Salary is position 7 of the kind list on return B (pattern 3) and
    // position 2 on return A (pattern 4), where position 7 is another kind.
    const std::vector<RvCell> rowB = Breakdown(0, "0", "7", {{10609, "300"}, {10590, "給与"}, {10594, "会社"}});
    const std::vector<RvCell> rowA = Breakdown(1, "0", "2", {{10609, "40"}, {10617, "4"}});
    // clang-format off
    Salary({
        {__LINE__, "return B", Join({{{5, 0, "1"}, {3008, 0, "0"}}, rowB, rowA}),
         {{3015, 0, "0"}, {3011, 0, "300"}, {3009, 0, "給与"}, {3010, 0, "会社"}, {3013, 0, RV_NULL}}},
        {__LINE__, "return A", Join({{{5, 0, "0"}, {3008, 0, "0"}}, rowB, rowA}),
         {{3015, 0, "1"}, {3011, 0, "40"}, {3013, 0, "4"}, {3009, 0, RV_NULL}, {3010, 0, RV_NULL}},
         {{{{5, 0, "1"}}, {{3015, 0, "0"}, {3011, 0, "300"}}}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3070, SalaryFromTheForeignNationalSheet)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    // clang-format off
    Salary({
        {__LINE__, "mode 1: the sheet's salary, no texts or tax",
         SalaryForms({{3008, 0, "2"}, {24396, 0, "900"}, {25812, 0, "1"}, {25283, 0, "社"}, {17584, 0, "5"}}),
         {{3011, 0, "900"}, {3010, 0, RV_NULL}, {3009, 0, RV_NULL}, {3013, 0, RV_NULL}, {3014, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3070, SalaryFromTheFirmModule)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
    // clang-format off
    Salary({
        {__LINE__, "mode 2: the three amounts and the text cut to 48 bytes",
         SalaryForms({{3008, 0, "2"}, {24396, 0, "900"}, {25812, 0, "1"}, {25814, 0, "20"}, {25818, 0, "300"},
                      {25283, 0, Repeat("", "漢", 30)}}),
         {{3011, 0, "321"}, {3010, 0, Repeat("", "漢", 24)}, {3009, 0, RV_NULL}, {3013, 0, RV_NULL}}},
        {__LINE__, "mode 2: byte 48 a second byte, cut to 47",
         SalaryForms({{3008, 0, "2"}, {25818, 0, "300"}, {25283, 0, Repeat("A", "漢", 29)}}),
         {{3011, 0, "300"}, {3010, 0, Repeat("A", "漢", 23)}}},
    });
    // clang-format on
}

// The place text in custom mode 2 over the foreign module's real basic
// data: the employer's name typed there reaches the dialog.
TEST_F(SIDataDlgD3070, SalaryPlaceFromTheFirmModulesBasicData)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
    m_StandInFirst = {24396, BreakdownStandIn()};
    // clang-format off
    RunOn(
        [this] {
            m_Factory->MakeFamilies({"SIDataDlg", "FZS"});
            for (const auto& [group, rows] : {std::pair{10634, kBreakdownRows}, std::pair{17622, 3}}) {
                m_Factory->Make(group);
                CIDObject::zSetArraySize(group, rows);
            }
        },
        {
            {__LINE__, "the employer's name of the basic data",
             SalaryForms({{3008, 0, "2"}, {25818, 0, "300"}, {25283, 0, "Acme KK"}}),
             {{3010, 0, "Acme KK"}, {25283, 0, "Acme KK"}},
             {{{{25283, 0, RV_NULL}}, {{3010, 0, RV_NULL}}}}},
        });
    // clang-format on
}

// Return B, the pension form selected, pensions from the input forms.
std::vector<RvCell> PensionForms(std::vector<RvCell> more)
{
    return Join({{{5, 0, "1"}, {375, 0, "3031"}, {371, 0, "TRUE"}, {3017, 0, "2"}}, more});
}

TEST_F(SIDataDlgD3070, PensionsFromTheWithholdingStatements)
{
    // clang-format off
    Pensions({
        {__LINE__, "one statement: its four columns",
         PensionForms({{17764, 0, "100"}, {17770, 0, "50"}, {17766, 0, "10"}, {17775, 0, "2"}, {17765, 0, "1"},
                       {17777, 0, "国民年金"}, {17780, 0, "年金機構"}, {17779, 0, "東京"}}),
         {{3020, 0, "150"}, {3021, 0, "12"}, {3022, 0, "1"}, {3018, 0, "国民年金"}, {3019, 0, "年金機構 東京"}}},
        {__LINE__, "the first second text before the other",
         PensionForms({{17767, 0, "100"}, {17780, 0, "年金機構"}, {17778, 0, "本部"}, {17779, 0, "東京"}}),
         {{3019, 0, "年金機構 本部"}, {3020, 0, "100"}}},
        {__LINE__, "a statement without any amount counts for neither text",
         PensionForms({{17777, 0, "空"}, {17780, 0, "空機構"}, {17773, 1, "70"}, {17777, 1, "企業年金"},
                       {17780, 1, "基金"}, {17778, 1, "大阪"}}),
         {{3018, 0, "企業年金"}, {3019, 0, "基金 大阪"}, {3020, 0, "70"}}},
        {__LINE__, "two statements",
         PensionForms({{17764, 0, "100"}, {17780, 0, "年金機構"}, {17779, 0, "東京"}, {17773, 2, "1"},
                       {17780, 2, "基金"}}),
         {{3019, 0, "年金機構 他1件"}, {3020, 0, "101"}, {3018, 0, RV_NULL}}},
        {__LINE__, "the pension form not selected: nothing",
         PensionForms({{371, 0, "FALSE"}, {17764, 0, "100"}, {17780, 0, "年金機構"}, {17777, 0, "年金"}}),
         {{3020, 0, RV_NULL}, {3019, 0, RV_NULL}, {3018, 0, RV_NULL}, {3021, 0, RV_NULL}}},
        {__LINE__, "manual: nothing, but the income of the sheet is shown",
         PensionForms({{3017, 0, "1"}, {17764, 0, "100"}, {7891, 0, "800"}}),
         {{3020, 0, RV_NULL}, {3023, 0, "800"}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3070, PensionsFromTheBreakdown)
{
    // Public pensions are position 3 of the kind list on return A and
    // position 8 on return B; position 3 of the longer list is agriculture,
    // whose dialog reads that list on either return.
    const std::vector<RvCell> rows =
        Join({Breakdown(0, "0", "3", {{10609, "60"}, {10594, "機構"}}), Breakdown(2, "0", "8", {{10609, "5"}})});
    // clang-format off
    Pensions({
        {__LINE__, "return A", Join({{{5, 0, "0"}, {3017, 0, "0"}}, rows}),
         {{3024, 0, "0"}, {3020, 0, "60"}, {3019, 0, "機構"}, {2974, 0, "0"}}},
        {__LINE__, "return B", Join({{{5, 0, "1"}, {3017, 0, "0"}}, rows}),
         {{3024, 0, "2"}, {3020, 0, "5"}, {3019, 0, RV_NULL}, {2974, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3070, PensionsAddEveryColumnOfEveryStatement)
{
    // Each amount, unpaid-tax (upper) and withheld-tax (lower) column a power
    // of two of its own, spread over two statements.
    // clang-format off
    Pensions({
        {__LINE__, "the four columns of each figure",
         PensionForms({{17764, 0, "1"}, {17767, 1, "2"}, {17770, 0, "4"}, {17773, 1, "8"},
                       {17765, 1, "16"}, {17768, 0, "32"}, {17771, 1, "64"}, {17774, 0, "128"},
                       {17766, 0, "256"}, {17769, 1, "512"}, {17772, 0, "1024"}, {17775, 1, "2048"},
                       {17780, 0, "年金機構"}}),
         {{3020, 0, "15"}, {3021, 0, "3840"}, {3022, 0, "240"}, {3019, 0, "年金機構 他1件"}}},
        {__LINE__, "a statement with only its second amount counts for the texts",
         PensionForms({{17767, 0, "5"}, {17777, 0, "厚生年金"}, {17780, 0, "機構"}}),
         {{3018, 0, "厚生年金"}, {3019, 0, "機構"}, {3020, 0, "5"}}},
        {__LINE__, "and one with only its third amount",
         PensionForms({{17770, 0, "6"}, {17777, 0, "企業年金"}, {17780, 0, "基金"}}),
         {{3018, 0, "企業年金"}, {3019, 0, "基金"}, {3020, 0, "6"}}},
    });
    // clang-format on
}

}  // namespace
