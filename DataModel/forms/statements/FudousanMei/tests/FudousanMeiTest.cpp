// The rental rows, made through the kit's fixture: scenarios worked out by
// hand from the rows' rules (the annual rent over the tax year, subtotal rows
// over their range, the money items that write through to their value items
// and follow every row through their relays). The tax year comes from the
// return's date (item 10).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FudousanMei : public CRvKitTest {};

// A detail row with a monthly rent and no lease dates.
std::vector<RvCell> Detail(int row, const char* monthlyRent) { return {{3800, row, "0"}, {3818, row, monthlyRent}}; }

// A subtotal row that adds up (method 0), its money items calculated.
std::vector<RvCell> Subtotal(int row)
{
    return {{3800, row, "1"}, {3837, row, "0"}, {3822, row, RV_NULL, IDC_IC_CALC}, {3825, row, RV_NULL, IDC_IC_CALC}};
}

TEST_F(FudousanMei, TheAnnualRentCountsTheMonthsOfTheTaxYear)
{
    // Tax year 2023, monthly rent 100,000.
    // clang-format off
    Run({"FudousanMei"}, {
        {__LINE__, "October 2022 to March 2023: three months",
         {{10, 0, "20231231"}, {3818, 0, "100000"}, {3807, 0, "20221015"}, {3812, 0, "20230331"}},
         {{3820, 0, "300000"}, {3819, 0, "300000"}}},
        {__LINE__, "no lease dates: the whole year", {{10, 0, "20231231"}, {3818, 0, "100000"}},
         {{3820, 0, "1200000"}, {3819, 0, "1200000"}}},
        {__LINE__, "from 15 April, no end: nine months, April counted whole",
         {{10, 0, "20231231"}, {3818, 0, "100000"}, {3807, 0, "20230415"}}, {{3820, 0, "900000"}},
         // The next tax year: the lease runs through all of it.
         {{{{10, 0, "20241231"}}, {{3820, 0, "1200000"}, {3819, 0, "1200000"}}}}},
        {__LINE__, "no start, to 31 March: January to March",
         {{10, 0, "20231231"}, {3818, 0, "100000"}, {3812, 0, "20230331"}}, {{3820, 0, "300000"}}},
        {__LINE__, "a lease that ended before the year: empty, not 0",
         {{10, 0, "20231231"}, {3818, 0, "100000"}, {3807, 0, "20210101"}, {3812, 0, "20221231"}},
         {{3820, 0, RV_NULL}, {3819, 0, RV_NULL}}},
        {__LINE__, "a lease that starts after the year: empty",
         {{10, 0, "20231231"}, {3818, 0, "100000"}, {3807, 0, "20240101"}}, {{3820, 0, RV_NULL}}},
        {__LINE__, "a lease that ends before it starts: empty",
         {{10, 0, "20231231"}, {3818, 0, "100000"}, {3807, 0, "20230601"}, {3812, 0, "20230301"}}, {{3820, 0, RV_NULL}}},
        {__LINE__, "no monthly rent: empty", {{10, 0, "20231231"}, {3807, 0, "20230101"}}, {{3820, 0, RV_NULL}}},
        {__LINE__, "a fraction of a unit is kept, not rounded", {{10, 0, "20231231"}, {3818, 0, "0.5"}},
         {{3820, 0, "6"}},
         {{{{3818, 0, "1000.25"}, {3812, 0, "20230228"}}, {{3820, 0, "2000.5"}}}}},
        {__LINE__, "the lease dates calculated: the year's first and last day",
         {{10, 0, "20231231"}, {3818, 0, "100000"}, {3807, 0, RV_NULL, IDC_IC_CALC}, {3812, 0, RV_NULL, IDC_IC_CALC}},
         {{3807, 0, "20230101"}, {3812, 0, "20231231"}, {3820, 0, "1200000"}},
         {{{{10, 0, "20241231"}}, {{3807, 0, "20240101"}, {3812, 0, "20241231"}}}}},
        {__LINE__, "calculated lease dates show in their era, year, month and day parts (Reiwa 5 is 2023)",
         {{10, 0, "20231231"}, {3807, 0, RV_NULL, IDC_IC_CALC}, {3812, 0, RV_NULL, IDC_IC_CALC}},
         {{3808, 0, "5"}, {3809, 0, "5"}, {3810, 0, "1"}, {3811, 0, "1"}, {3813, 0, "5"}, {3814, 0, "5"},
          {3815, 0, "12"}, {3816, 0, "31"}},
         {{{{10, 0, "20241231"}}, {{3809, 0, "6"}, {3814, 0, "6"}}}}},
        {__LINE__, "a row's own annual rent follows the shown rent's mode and what is typed into it",
         {{10, 0, "20231231"}, {3818, 0, "100000"}, {3819, 0, "50000", IDC_IC_INPUT}},
         {{3819, 0, "50000"}, {3820, 0, "50000"}},
         {{{{3818, 0, "200000"}}, {{3819, 0, "50000"}, {3820, 0, "50000"}}},
          {{{3819, 0, RV_NULL, IDC_IC_CALC}}, {{3819, 0, "2400000"}, {3820, 0, "2400000"}}}}},
    });
    // clang-format on
}

TEST_F(FudousanMei, SubtotalRowsSumTheirRange)
{
    // Rows 0-2 and 4-5 detail rows (monthly rents 10 to 50, no dates), rows
    // 3 and 6 subtotal rows.
    const std::vector<RvCell> rows = Join({{{10, 0, "20231231"}},
                                           Detail(0, "10"),
                                           Detail(1, "20"),
                                           Detail(2, "30"),
                                           Subtotal(3),
                                           Detail(4, "40"),
                                           Detail(5, "50"),
                                           Subtotal(6)});
    // clang-format off
    Run({"FudousanMei"}, {
        {__LINE__, "each subtotal from the row after the previous one to itself", rows,
         {{3820, 0, "120"}, {3820, 1, "240"}, {3820, 2, "360"}, {3820, 3, RV_NULL}, {3819, 3, "720"},
          {3819, 5, "600"}, {3819, 6, "1080"}, {3819, 0, "120"}},
         {{{{3818, 0, "11"}}, {{3819, 0, "132"}, {3819, 3, "732"}, {3819, 6, "1080"}}},
          // Row 4 becomes a subtotal row right under row 3: nothing above it.
          {{{3800, 4, "1"}}, {{3819, 4, RV_NULL}, {3819, 6, "600"}, {3819, 3, "732"}}}}},
        {__LINE__, "a subtotal row in row 0 is cleared",
         Join({{{10, 0, "20231231"}}, Subtotal(0), {{3818, 0, "10"}}, Detail(1, "20")}),
         {{3819, 0, RV_NULL}, {3822, 0, RV_NULL}, {3819, 1, "240"}}},
        {__LINE__, "a subtotal row's range includes the row's own annual rent",
         Join({{{10, 0, "20231231"}}, Detail(0, "10"), Subtotal(1), {{3818, 1, "1"}}}),
         {{3820, 1, "12"}, {3819, 1, "132"}}},
        {__LINE__, "method 1: the subtotal keeps what it held",
         Join({{{10, 0, "20231231"}}, Detail(0, "10"), Detail(1, "20"), Subtotal(2)}), {{3819, 2, "360"}},
         {{{{3837, 2, "1"}, {3818, 0, "100"}}, {{3819, 0, "1200"}, {3819, 2, "360"}}},
          // Typed over, the amount stays and goes into the row's own value.
          {{{3819, 2, "999", IDC_IC_INPUT}, {3818, 1, "1000"}}, {{3819, 2, "999"}, {3820, 2, "999"}}}}},
        {__LINE__, "a subtotal made by hand, then set to add up",
         Join({{{10, 0, "20231231"}}, Detail(0, "10"), Detail(1, "20"), {{3837, 2, "1"}, {3800, 2, "1"}}}),
         {{3819, 2, RV_NULL}},
         {{{{3837, 2, "0"}}, {{3819, 2, "360"}}}}},
        {__LINE__, "an unlisted attribute keeps the value",
         Join({{{10, 0, "20231231"}}, Detail(0, "10")}), {{3819, 0, "120"}},
         {{{{3800, 0, "7"}, {3818, 0, "20"}}, {{3820, 0, "240"}, {3819, 0, "120"}}}}},
    });
    // clang-format on
}

TEST_F(FudousanMei, MoneyItemsWriteTheirValueItemsAndSubtotalRowsFollowEveryRow)
{
    // clang-format off
    Run({"FudousanMei"}, {
        {__LINE__, "key money entered in row 1 is kept in the row's value item too",
         {{3822, 1, "50000"}},
         {{3822, 1, "50000"}, {3823, 1, "50000"}, {3822, 0, RV_NULL}, {3823, 0, RV_NULL}}},
        {__LINE__, "a subtotal row sums the entered amounts of its range",
         Join({{{3822, 0, "100"}, {3822, 1, "200"}, {3825, 2, "7"}}, Subtotal(3), {{3822, 4, "1000"}}, Subtotal(5)}),
         {{3822, 3, "300"}, {3825, 3, "7"}, {3822, 5, "1000"}, {3825, 5, RV_NULL}},
         {{{{3822, 0, "150"}}, {{3822, 3, "350"}, {3822, 5, "1000"}}},
          // Row 1 turned into a subtotal row: row 3 now sums rows 2 and 3.
          // Row 1 keeps its own amount: its money item is still an input.
          {{{3800, 1, "1"}}, {{3822, 3, RV_NULL}, {3825, 3, "7"}, {3822, 1, "200"}}},
          {{{3822, 2, "5"}}, {{3822, 3, "5"}, {3823, 2, "5"}}}}},
        {__LINE__, "an amount written into a calculated money item goes into its value item only",
         Join({{{3822, 0, "100"}}, Subtotal(1)}), {{3822, 1, "100"}},
         {{{Refused(3822, 1, "20")}, {{3823, 1, "20"}, {3822, 1, "120"}}}}},
        {__LINE__, "a calculated money item sums its range whatever the row's attribute and method",
         // Row 1 a detail row, row 2 a subtotal made by hand.
         {{3822, 0, "1"}, {3825, 0, "4"}, {3822, 1, "2"}, {3825, 1, RV_NULL, IDC_IC_CALC}, {3800, 2, "1"},
          {3837, 2, "1"}, {3822, 2, RV_NULL, IDC_IC_CALC}},
         {{3825, 1, "4"}, {3822, 2, "3"}}},
        {__LINE__, "the other one-off amounts",
         Join({{{3828, 0, "1"}, {3831, 0, "2"}, {3834, 0, "3"}, {3828, 1, "10"}}, Subtotal(2),
               {{3828, 2, RV_NULL, IDC_IC_CALC}, {3831, 2, RV_NULL, IDC_IC_CALC}, {3834, 2, RV_NULL, IDC_IC_CALC}}}),
         {{3829, 0, "1"}, {3832, 0, "2"}, {3835, 0, "3"}, {3828, 2, "11"}, {3831, 2, "2"}, {3834, 2, "3"}}},
    });
    // clang-format on
}

TEST_F(FudousanMei, EverySubtotalFollowsAChangeInTheRowsAboveIt)
{
    // Row 0 a detail row (annual rent 12; key money 1, rights fee 2, renewal
    // fee 4, name-change fee 8, deposit 16), row 1 a detail row still empty,
    // row 2 a subtotal row that adds up, every amount calculated.
    const std::vector<RvCell> rows = Join({{{10, 0, "20231231"}, {3818, 0, "1"}, {3822, 0, "1"}, {3825, 0, "2"},
                                            {3828, 0, "4"}, {3831, 0, "8"}, {3834, 0, "16"}},
                                           Subtotal(2),
                                           {{3828, 2, RV_NULL, IDC_IC_CALC}, {3831, 2, RV_NULL, IDC_IC_CALC},
                                            {3834, 2, RV_NULL, IDC_IC_CALC}}});
    // clang-format off
    Run({"FudousanMei"}, {
        {__LINE__, "amounts entered in row 1, then row 0 made a subtotal row", rows,
         {{3819, 2, "12"}, {3822, 2, "1"}, {3825, 2, "2"}, {3828, 2, "4"}, {3831, 2, "8"}, {3834, 2, "16"}},
         {{{{3818, 1, "2"}, {3822, 1, "32"}, {3825, 1, "64"}, {3828, 1, "128"}, {3831, 1, "256"}, {3834, 1, "512"}},
           {{3819, 2, "36"}, {3822, 2, "33"}, {3825, 2, "66"}, {3828, 2, "132"}, {3831, 2, "264"},
            {3834, 2, "528"}}},
          // Row 2 now sums rows 1 and 2 only; row 0 keeps the amounts entered in it.
          {{{3800, 0, "1"}},
           {{3819, 2, "24"}, {3822, 2, "32"}, {3825, 2, "64"}, {3828, 2, "128"}, {3831, 2, "256"},
            {3834, 2, "512"}, {3819, 0, RV_NULL}, {3834, 0, "16"}}}}},
    });
    // clang-format on
}

TEST_F(FudousanMei, EachRowsLeaseDatesHaveTheirOwnParts)
{
    // Three rows with monthly rent 100,000 in 2023, made through the row
    // group; the lease dates entered into their era, year, month and day
    // parts as the screen enters them (era 5 is Reiwa, Reiwa 5 is 2023), or
    // written into the date itself.
    const std::vector<RvCell> rows = {
        {10, 0, "20231231"}, {3818, 0, "100000"}, {3818, 1, "100000"}, {3818, 2, "100000"}};
    // clang-format off
    Run({"FudousanMei"}, {
        {__LINE__, "the start of row 1 and the end of row 2 typed into their parts",
         Join({rows, {{3808, 1, "5"}, {3809, 1, "5"}, {3810, 1, "4"}, {3811, 1, "15"},
                      {3813, 2, "5"}, {3814, 2, "5"}, {3815, 2, "3"}, {3816, 2, "31"}}}),
         {{3807, 1, "20230415"}, {3807, 0, RV_NULL}, {3807, 2, RV_NULL}, {3812, 2, "20230331"},
          {3812, 1, RV_NULL}, {3820, 0, "1200000"}, {3820, 1, "900000"}, {3820, 2, "300000"}},
         {{{{3810, 1, "7"}}, {{3807, 1, "20230715"}, {3820, 1, "600000"}, {3820, 0, "1200000"}}}}},
        {__LINE__, "a date written into row 1 shows in the parts of row 1 only",
         Join({rows, {{3807, 1, "20230415"}, {3812, 2, "20230331"}}}),
         {{3808, 1, "5"}, {3809, 1, "5"}, {3810, 1, "4"}, {3811, 1, "15"}, {3808, 0, RV_NULL},
          {3810, 0, RV_NULL}, {3810, 2, RV_NULL}, {3815, 2, "3"}, {3816, 2, "31"}, {3815, 0, RV_NULL},
          {3807, 0, RV_NULL}, {3820, 0, "1200000"}, {3820, 1, "900000"}, {3820, 2, "300000"}}},
        {__LINE__, "rows made through the group bring rows of every part", {{3802, 2, "貸家"}},
         {{3808, 2, RV_NULL}, {3811, 2, RV_NULL}, {3813, 2, RV_NULL}, {3816, 2, RV_NULL}, {3807, 2, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FudousanMei, ARowRemovedThroughTheRowGroupTakesItsDatePartsWithIt)
{
    MakeFamilies({"FudousanMei"});
    std::string why;
    for (const RvCell& c : std::vector<RvCell>{{10, 0, "20231231"},
                                               {3818, 0, "100000"},
                                               {3818, 1, "100000"},
                                               {3818, 2, "100000"},
                                               {3807, 1, "20230415"},
                                               {3812, 2, "20230331"}})
        ASSERT_TRUE(SetValue(c, why)) << why;
    ASSERT_EQ(CIDObject::zRemoveIDObject(3838, 0), 1);
    CIDObject::zCalcAll();

    EXPECT_EQ(CIDObject::zGetArraySize(3838), 2);
    for (int part : {3808, 3809, 3810, 3811, 3813, 3814, 3815, 3816})
        EXPECT_EQ(CIDObject::zGetArraySize(part), 2) << "part " << part;
    EXPECT_EQ(ValueText(3807, 0), "20230415");
    EXPECT_EQ(ValueText(3810, 0), "4");
    EXPECT_EQ(ValueText(3812, 1), "20230331");
    EXPECT_EQ(ValueText(3815, 1), "3");
    EXPECT_EQ(ValueText(3820, 0), "900000");
    EXPECT_EQ(ValueText(3820, 1), "300000");
}

TEST_F(FudousanMei, RowsComeThroughTheRowGroup)
{
    // clang-format off
    Run({"FudousanMei"}, {
        {__LINE__, "a value in row 2 gives every member three rows, numbered from 1",
         {{3802, 2, "貸家"}},
         {{3839, 0, "1"}, {3839, 2, "3"}, {3800, 2, "0"}, {3837, 1, "0"}, {3823, 2, RV_NULL},
          {3820, 2, RV_NULL}, {3802, 3, "<no item>"}}},
        {__LINE__, "the first text column calculated holds the subtotal caption",
         {{3801, 0, "貸家A"}, {3801, 1, RV_NULL, IDC_IC_CALC}},
         {{3801, 0, "貸家A"}, {3801, 1, "小計"}}},
    });
    // clang-format on
}

}  // namespace
