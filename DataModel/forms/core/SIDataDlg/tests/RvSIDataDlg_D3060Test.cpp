// The income details of dividends, worked out by hand: the annual reports
// and the four tables of the payment notices of the input forms, by the
// entry mode and the selected forms; the breakdown rows with the foreign tax
// of distribution added; the foreign class from the sheet in add-on mode 1.
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace kittest;
using namespace sidlgtest;

namespace {

class SIDataDlgD3060 : public CRvSIDataDlgTest {
protected:
    void Dividends(const std::vector<RvScenario>& scenarios)
    {
        // The sheet's dividend income, foreign part and profit stand in, and so
        // do the documents' calculated columns that the scenarios give and the
        // foreign tax figures of dialog D4660 (11753, 11760).
        Scenarios({7873, 7876, 7878, 18194, 18206, 18207, 18234, 18235, 18236, 18238, 18243, 18247, 18294, 18318,
                   18344, 18368, 11753, 11760},
                  scenarios, {{18258, 3}, {18300, 3}, {18324, 3}, {18348, 3}, {18374, 3}});
    }

    helpertest::SettingsFolder m_Settings;
};

// Return B, dividends from the input forms in the entry mode, with the
// annual reports and the payment notices selected as given.
std::vector<RvCell> Forms(const char* mode, bool reports, bool notices, std::vector<RvCell> more = {})
{
    return Join({{{5, 0, "1"},
                  {2994, 0, "2"},
                  {18166, 0, mode},
                  {375, 0, "3091"},
                  {371, 0, reports ? "TRUE" : "FALSE"},
                  {375, 1, "3101"},
                  {371, 1, notices ? "TRUE" : "FALSE"}},
                 more});
}

// Two annual reports.
const std::vector<RvCell> kReports = {
    {18206, 0, "1000"}, {18207, 0, "100"}, {18226, 0, "80"},    {18238, 0, "30"},   {18229, 0, "400"},
    {18234, 0, "100"},  {18231, 0, "200"}, {18243, 0, "A証券"}, {18247, 0, "本店"}, {18239, 0, "口座1"},
    {18206, 1, "500"},  {18207, 1, "50"},  {18234, 1, "50"},
};

// A row in each table of the notices, a listed row that takes no part, and
// a second row of 18348 of a class that gives nothing.
// Each withholding box holds the tax withheld as its lower figure (18277,
// 18303, 18327, 18364) and the part not yet paid as its upper one (18289,
// 18313, 18339, 18363).
const std::vector<RvCell> kNotices = {
    {18279, 0, "1"},      {18276, 0, "1000"},   {18291, 0, "100"},  {18277, 0, "150"},    {18289, 0, "5"},
    {18296, 0, "1"},      {18275, 0, "上場社"}, {18278, 0, "東京"}, {18279, 1, "0"},      {18276, 1, "9999"},
    {18277, 1, "9999"},   {18296, 1, "1"},      {18275, 1, "外れ"}, {18302, 0, "200"},    {18315, 0, "20"},
    {18303, 0, "30"},     {18313, 0, "2"},      {18320, 0, "2"},    {18301, 0, "投信"},   {18318, 0, "0"},
    {18326, 0, "300"},    {18341, 0, "30"},     {18327, 0, "45"},   {18339, 0, "3"},      {18330, 0, "1"},
    {18325, 0, "配当社"}, {18326, 1, "50"},     {18330, 1, "2"},    {18362, 0, "400"},    {18365, 0, "40"},
    {18364, 0, "60"},     {18363, 0, "4"},      {18370, 0, "3"},    {18356, 0, "非上場"}, {18355, 0, "大阪"},
};

TEST_F(SIDataDlgD3060, FromTheAnnualReports)
{
    // The tax withheld takes per report the smaller of 18207 and 18226; a
    // report with one of them empty adds nothing. A report gives no unpaid
    // tax.
    // clang-format off
    Dividends({
        {__LINE__, "two reports", Forms("0", true, false, kReports),
         {{2997, 0, "1500"}, {2998, 0, "30"}, {2999, 0, "80"}, {3000, 0, RV_NULL}, {3002, 0, "250"},
          {3003, 0, RV_NULL}, {3004, 0, "200"}, {2996, 0, "A証券本店 他1件"}, {2995, 0, RV_NULL}}},
        {__LINE__, "the smaller is the first figure",
         Forms("0", true, false, {{18206, 0, "1"}, {18207, 0, "70"}, {18226, 0, "80"}, {18207, 1, "9"}}),
         {{2999, 0, "70"}}},
        {__LINE__, "one report with a second text", Forms("0", true, false, {{18206, 0, "1"}, {18243, 0, "B証券"},
                                                                             {18251, 0, "支店"}, {18239, 0, "口座"}}),
         {{2996, 0, "B証券 支店"}}},
        {__LINE__, "a report whose row choice is not 0 counts for no payer",
         Forms("0", true, false, Join({kReports, {{18194, 0, "1"}}})),
         {{2996, 0, RV_NULL}, {2997, 0, "1500"}}},
        {__LINE__, "entry mode 1 ignores the reports", Forms("1", true, true, kReports),
         {{2997, 0, RV_NULL}, {3000, 0, RV_NULL}, {2996, 0, RV_NULL}, {3002, 0, RV_NULL}}},
        {__LINE__, "neither form selected: nothing", Forms("0", false, false, Join({kReports, kNotices})),
         {{2997, 0, RV_NULL}, {2998, 0, RV_NULL}, {2999, 0, RV_NULL}, {3000, 0, RV_NULL}, {3002, 0, RV_NULL},
          {3003, 0, RV_NULL}, {3004, 0, RV_NULL}, {2996, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3060, FromThePaymentNotices)
{
    // clang-format off
    Dividends({
        {__LINE__, "every table; the listed row with 18279 at 0 takes no part", Forms("0", false, true, kNotices),
         {{2997, 0, "1950"}, {2998, 0, "190"}, {2999, 0, "285"}, {3000, 0, "14"}, {3002, 0, "900"},
          {3003, 0, "180"}, {3004, 0, "630"}, {2996, 0, "上場社 他4件"}}},
        {__LINE__, "reports and notices together", Forms("0", true, true, Join({kReports, kNotices})),
         {{2997, 0, "3450"}, {2998, 0, "220"}, {2999, 0, "365"}, {3000, 0, "14"}, {3002, 0, "1150"},
          {3003, 0, "180"}, {3004, 0, "830"}, {2996, 0, "A証券本店 他6件"}}},
        {__LINE__, "entry mode 1: only the unlisted shares", Forms("1", true, true, Join({kReports, kNotices})),
         {{2997, 0, "400"}, {2998, 0, "40"}, {2999, 0, "60"}, {3000, 0, "4"}, {3002, 0, RV_NULL},
          {3003, 0, RV_NULL}, {3004, 0, "360"}, {2996, 0, "非上場 大阪"}}},
        {__LINE__, "entry mode 1 without the notices: nothing", Forms("1", true, false, Join({kReports, kNotices})),
         {{2997, 0, RV_NULL}, {3004, 0, RV_NULL}, {2996, 0, RV_NULL}}},
        {__LINE__, "an unlisted row whose choice is not 0 still adds up, but names no payer",
         Forms("1", false, true, Join({kNotices, {{18368, 0, "2"}}})),
         {{2997, 0, "400"}, {2996, 0, RV_NULL}}},
        {__LINE__, "the kind text stays null", Forms("0", true, true, Join({kReports, kNotices, {{10590, 0, "配当"}}})),
         {{2995, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3060, FromTheBreakdown)
{
    // Dividends are position 6 of the kind list on return B and position 1
    // on return A, where position 1 of return B's list is business.
    const std::vector<RvCell> rowB =
        Breakdown(0, "0", "6", {{10609, "100"}, {10617, "10"}, {10613, "5"}, {10590, "株式"}, {10594, "A社"}});
    const std::vector<RvCell> rowA = Breakdown(2, "0", "1", {{10609, "7"}});
    const std::vector<RvCell> foreign = {{11753, 0, "20"}, {11760, 0, "3"}};
    // clang-format off
    Dividends({
        {__LINE__, "return B: the row of position 6, with the foreign tax of distribution",
         Join({{{5, 0, "1"}, {2994, 0, "0"}}, rowB, rowA, foreign}),
         {{3006, 0, "0"}, {2997, 0, "120"}, {2999, 0, "13"}, {3000, 0, "5"}, {2995, 0, "株式"}, {2996, 0, "A社"},
          {2998, 0, RV_NULL}, {3002, 0, RV_NULL}, {3003, 0, RV_NULL}, {3004, 0, RV_NULL}}},
        {__LINE__, "return A: the row of position 1", Join({{{5, 0, "0"}, {2994, 0, "0"}}, rowB, rowA}),
         {{3006, 0, "2"}, {2997, 0, "7"}, {2999, 0, RV_NULL}, {2995, 0, RV_NULL}}},
        {__LINE__, "no dividend row: the foreign tax of distribution alone",
         Join({{{5, 0, "1"}, {2994, 0, "0"}}, rowA, foreign}),
         {{3006, 0, RV_NULL}, {2997, 0, "20"}, {2999, 0, "3"}, {3000, 0, RV_NULL}}},
        {__LINE__, "no dividend row and no foreign tax: nothing", {{5, 0, "1"}, {2994, 0, "0"}},
         {{2997, 0, RV_NULL}, {2999, 0, RV_NULL}}},
        {__LINE__, "manual", Join({{{5, 0, "1"}, {2994, 0, "1"}}, rowB, foreign}),
         {{2997, 0, RV_NULL}, {2999, 0, RV_NULL}, {2996, 0, RV_NULL}}},
        {__LINE__, "the sheet's figures whatever the choice",
         {{2994, 0, "1"}, {7873, 0, "500"}, {7878, 0, "60"}, {7876, 0, "9"}},
         {{3001, 0, "500"}, {3005, 0, "60"}, {3004, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3060, TheForeignClassInAddOnMode1)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    // clang-format off
    Dividends({
        {__LINE__, "breakdown: the sheet's foreign part", {{2994, 0, "0"}, {7876, 0, "9"}}, {{3004, 0, "9"}}},
        {__LINE__, "manual, or an empty choice, likewise", {{2994, 0, RV_NULL}, {7876, 0, "9"}}, {{3004, 0, "9"}}},
        {__LINE__, "the input forms: their own figure",
         Forms("1", false, true, Join({kNotices, {{7876, 0, "9"}}})), {{3004, 0, "360"}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3060, EveryReportColumnAndNoticeTableNamesItsOwn)
{
    // The report columns that the cases above leave empty, and each table
    // of the notices as the only counting one: its own name, second text and
    // row choice.
    // clang-format off
    Dividends({
        {__LINE__, "the second and third classes of a report",
         Forms("0", true, false, {{18206, 0, "1"}, {18230, 0, "64"}, {18235, 0, "16"}, {18231, 0, "32"},
                                  {18236, 0, "8"}}),
         {{3002, 0, RV_NULL}, {3003, 0, "48"}, {3004, 0, "24"}}},
        {__LINE__, "a report without a second text: its fallback",
         Forms("0", true, false, {{18206, 0, "1"}, {18243, 0, "A証券"}, {18247, 0, "本店"}, {18239, 0, "口座"}}),
         {{2996, 0, "A証券本店 口座"}}},
        {__LINE__, "a listed row alone",
         Forms("0", false, true, {{18279, 0, "1"}, {18276, 0, "1"}, {18275, 0, "上場社"}, {18278, 0, "東京"}}),
         {{2996, 0, "上場社 東京"}, {2997, 0, "1"}}},
        {__LINE__, "a listed row whose choice is not 0",
         Forms("0", false, true, {{18279, 0, "1"}, {18276, 0, "1"}, {18275, 0, "上場社"}, {18294, 0, "1"}}),
         {{2996, 0, RV_NULL}, {2997, 0, "1"}}},
        {__LINE__, "a row of 18324 alone", Forms("0", false, true, {{18302, 0, "2"}, {18301, 0, "投信"},
                                                                    {18304, 0, "京都"}}),
         {{2996, 0, "投信 京都"}, {2997, 0, "2"}}},
        {__LINE__, "a row of 18324 whose choice is not 0",
         Forms("0", false, true, {{18302, 0, "2"}, {18301, 0, "投信"}, {18318, 0, "1"}}),
         {{2996, 0, RV_NULL}, {2997, 0, "2"}}},
        {__LINE__, "a row of 18348 alone", Forms("0", false, true, {{18326, 0, "4"}, {18325, 0, "配当社"},
                                                                    {18328, 0, "神戸"}}),
         {{2996, 0, "配当社 神戸"}, {2997, 0, "4"}}},
        {__LINE__, "a row of 18348 whose choice is not 0",
         Forms("0", false, true, {{18326, 0, "4"}, {18325, 0, "配当社"}, {18344, 0, "1"}}),
         {{2996, 0, RV_NULL}, {2997, 0, "4"}}},
    });
    // clang-format on
}

}  // namespace
