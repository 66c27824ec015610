// The dialog of one rental row, made through the kit's fixture with the
// rental rows it reads: scenarios worked out by hand from the dialog's rules
// (the annual rent from its own era dates, the subtotal range of the edited
// row, the one-off amounts over that range, the caption and the choice
// lists). The tax year comes from the return's date (item 10).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FudousanDlg : public CRvKitTest {};

// A detail row edited in the dialog: tax year 2023, monthly rent 100,000.
const std::vector<RvCell> kDetailRow = {{10, 0, "20231231"}, {3840, 0, "0"}, {3859, 0, "100000"}};

TEST_F(FudousanDlg, TheAnnualRentOfADetailRowFromTheDialogsDates)
{
    // Era 4 is Heisei, 5 Reiwa (Reiwa 5 is 2023).
    // clang-format off
    Run({"FudousanDlg", "FudousanMei"}, {
        {__LINE__, "no dates: the whole year", kDetailRow, {{3860, 0, "1200000"}}},
        {__LINE__, "from Reiwa 5 April: nine months",
         Join({kDetailRow, {{3848, 0, "5"}, {3849, 0, "5"}, {3850, 0, "4"}}}), {{3860, 0, "900000"}},
         // The next tax year: the lease runs through all of it.
         {{{{10, 0, "20241231"}}, {{3860, 0, "1200000"}}}}},
        {__LINE__, "Reiwa 4 October to Reiwa 5 March: three months",
         Join({kDetailRow, {{3848, 0, "5"}, {3849, 0, "4"}, {3850, 0, "10"}, {3853, 0, "5"}, {3854, 0, "5"},
                            {3855, 0, "3"}}}),
         {{3860, 0, "300000"}}},
        {__LINE__, "no start, to Reiwa 5 March: January to March",
         Join({kDetailRow, {{3853, 0, "5"}, {3854, 0, "5"}, {3855, 0, "3"}}}), {{3860, 0, "300000"}}},
        {__LINE__, "a start that is no date (Heisei 34): the whole year",
         Join({kDetailRow, {{3848, 0, "4"}, {3849, 0, "34"}, {3850, 0, "10"}, {3853, 0, "5"}, {3854, 0, "5"},
                            {3855, 0, "3"}}}),
         {{3860, 0, "1200000"}}},
        {__LINE__, "an end given by its month alone is no date: the whole year, though the start is April",
         Join({kDetailRow, {{3848, 0, "5"}, {3849, 0, "5"}, {3850, 0, "4"}, {3855, 0, "6"}}}),
         {{3860, 0, "1200000"}}},
        {__LINE__, "a lease in other years: empty",
         Join({kDetailRow, {{3848, 0, "5"}, {3849, 0, "2"}, {3850, 0, "1"}, {3853, 0, "5"}, {3854, 0, "3"},
                            {3855, 0, "12"}}}),
         {{3860, 0, RV_NULL}}},
        {__LINE__, "no monthly rent: empty", {{10, 0, "20231231"}, {3840, 0, "0"}}, {{3860, 0, RV_NULL}}},
        {__LINE__, "a hand-made subtotal keeps its value", kDetailRow, {{3860, 0, "1200000"}},
         {{{{3840, 0, "1"}, {3866, 0, "1"}, {3859, 0, "1"}}, {{3860, 0, "1200000"}}}}},
        {__LINE__, "the dialog's dates calculated: the year's first and last day",
         {{10, 0, "20231231"}, {3847, 0, RV_NULL, IDC_IC_CALC}, {3852, 0, RV_NULL, IDC_IC_CALC}},
         {{3847, 0, "20230101"}, {3852, 0, "20231231"}}},
        {__LINE__, "calculated lease dates show in their parts and count the whole year (Reiwa 5 is 2023)",
         Join({kDetailRow, {{3847, 0, RV_NULL, IDC_IC_CALC}, {3852, 0, RV_NULL, IDC_IC_CALC}}}),
         {{3848, 0, "5"}, {3849, 0, "5"}, {3850, 0, "1"}, {3851, 0, "1"}, {3853, 0, "5"}, {3854, 0, "5"},
          {3855, 0, "12"}, {3856, 0, "31"}, {3860, 0, "1200000"}},
         {{{{10, 0, "20241231"}}, {{3847, 0, "20240101"}, {3849, 0, "6"}, {3854, 0, "6"}}}}},
    });
    // clang-format on
}

TEST_F(FudousanDlg, TheSubtotalRangeOfTheEditedRow)
{
    // Rows 0-2 detail rows with monthly rents 10, 20, 30 and key money 100,
    // 200, 300; row 3 the row being edited, a detail row still. The dialog's
    // one-off amounts start as inputs: the editing program lets them
    // calculate for a subtotal row.
    const std::vector<RvCell> rows = {{10, 0, "20231231"},
                                      {3818, 0, "10"},
                                      {3818, 1, "20"},
                                      {3818, 2, "30"},
                                      {3822, 0, "100"},
                                      {3822, 1, "200"},
                                      {3822, 2, "300"},
                                      {3800, 3, "0"},
                                      {3868, 0, "3"},
                                      {3840, 0, "1"},
                                      {3866, 0, "0"},
                                      {3861, 0, RV_NULL, IDC_IC_CALC},
                                      {3862, 0, RV_NULL, IDC_IC_CALC},
                                      {3863, 0, RV_NULL, IDC_IC_CALC},
                                      {3864, 0, RV_NULL, IDC_IC_CALC},
                                      {3865, 0, RV_NULL, IDC_IC_CALC}};
    // clang-format off
    Run({"FudousanDlg", "FudousanMei"}, {
        {__LINE__, "made a subtotal in the dialog: the rows from the first row to the edited one", rows,
         {{3867, 0, "0"}, {3860, 0, "720"}, {3861, 0, "600"}, {3862, 0, RV_NULL}},
         {{{{3822, 3, "4"}}, {{3861, 0, "604"}}},
          // Row 0 a subtotal row: the range starts at row 1.
          {{{3800, 0, "1"}}, {{3867, 0, "1"}, {3860, 0, "600"}, {3861, 0, "504"}}}}},
        {__LINE__, "right under a subtotal row: the range is the row itself",
         Join({rows, {{3800, 2, "1"}}}), {{3867, 0, "3"}, {3861, 0, RV_NULL}, {3860, 0, RV_NULL}}},
        {__LINE__, "the first row", Join({rows, {{3868, 0, "0"}}}), {{3867, 0, "0"}, {3861, 0, "100"}}},
        {__LINE__, "the other one-off amounts",
         Join({rows, {{3825, 1, "1"}, {3828, 2, "2"}, {3831, 0, "3"}, {3834, 3, "4"}}}),
         {{3862, 0, "1"}, {3863, 0, "2"}, {3864, 0, "3"}, {3865, 0, "4"}}},
    });
    // clang-format on
}

TEST_F(FudousanDlg, AnEditedRowThatIsASubtotalRowCountsItsOwnAmountsOnce)
{
    // Rows 0-2 detail rows (annual rents 120, 240, 360; key money 100, 200,
    // 300; a rights fee of 1 on row 1); row 3 already a subtotal row that adds
    // up, its key money and rights fee calculated, opened in the dialog as a
    // subtotal row with the dialog's amounts calculated. The dialog shows what
    // the row shows: the rows above once, and the row's own amounts.
    const std::vector<RvCell> rows = {{10, 0, "20231231"},
                                      {3818, 0, "10"},
                                      {3818, 1, "20"},
                                      {3818, 2, "30"},
                                      {3822, 0, "100"},
                                      {3822, 1, "200"},
                                      {3822, 2, "300"},
                                      {3825, 1, "1"},
                                      {3800, 3, "1"},
                                      {3837, 3, "0"},
                                      {3822, 3, RV_NULL, IDC_IC_CALC},
                                      {3825, 3, RV_NULL, IDC_IC_CALC},
                                      {3868, 0, "3"},
                                      {3840, 0, "1"},
                                      {3866, 0, "0"},
                                      {3861, 0, RV_NULL, IDC_IC_CALC},
                                      {3862, 0, RV_NULL, IDC_IC_CALC}};
    // clang-format off
    Run({"FudousanDlg", "FudousanMei"}, {
        {__LINE__, "the subtotal of rows 0 to 3, not twice", rows,
         {{3819, 3, "720"}, {3822, 3, "600"}, {3825, 3, "1"}, {3867, 0, "0"}, {3860, 0, "720"}, {3861, 0, "600"},
          {3862, 0, "1"}},
         // The row's own monthly rent and key money (written into the
         // calculated money item, it goes into the row's value item).
         {{{{3818, 3, "1"}, Refused(3822, 3, "4")},
           {{3819, 3, "732"}, {3822, 3, "604"}, {3823, 3, "4"}, {3860, 0, "732"}, {3861, 0, "604"}}},
          {{{3822, 1, "250"}}, {{3822, 3, "654"}, {3861, 0, "654"}}}}},
    });
    // clang-format on
}

TEST_F(FudousanDlg, CaptionAndChoiceLists)
{
    // clang-format off
    RunLoaded({"FudousanDlg"}, {{3869, 3}, {3870, 7}, {3872, 4}}, {
        {__LINE__, "the texts of each position, an empty text past the list",
         {},
         {{3869, 0, "小計(直前小計行からの合計)"}, {3869, 1, "計算なし(手書きで小計を作成)"}, {3869, 2, ""},
          {3870, 0, "貸家"}, {3870, 6, "駐車場"}, {3872, 0, "住宅用"}, {3872, 2, "店舗併用住宅"}, {3872, 3, ""},
          {3871, 0, "0"}, {3873, 0, "0"}, {3857, 0, "FALSE"}}},
        {__LINE__, "the amounts start as inputs", {{3861, 0, "5"}}, {{3861, 0, "5"}, {3862, 0, RV_NULL}}},
        {__LINE__, "the caption typed, then calculated", {{3841, 0, "貸家A"}}, {{3841, 0, "貸家A"}},
         {{{{3841, 0, RV_NULL, IDC_IC_CALC}}, {{3841, 0, "小計"}}}}},
    });
    // clang-format on
}

}  // namespace
