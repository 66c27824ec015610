// The blue and the white rental separate sheets, made through the kit's
// fixture with the rental rows they copy: scenarios worked out by hand from
// the sheets' rules. The blue sheet follows page 2's entry-method choice 4386,
// the white one the white statement's choice 5260 (a stand-in input).
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <deque>
#include <string>

using namespace kittest;

namespace {

class KuteSyu : public CRvKitTest {};

constexpr const char* kNoRow = "<no item>";

// A text kept alive for the cells that point at it.
const char* Text(const std::string& s)
{
    static std::deque<std::string> texts;
    texts.push_back(s);
    return texts.back().c_str();
}

// n rental rows in 2023 without lease dates, monthly rent 100 × (row + 1)
// (annual rents 1,200 × (row + 1)), the first text column "行<row>".
std::vector<RvCell> RentalRows(int n)
{
    std::vector<RvCell> cells = {{10, 0, "20231231"}};
    for (int r = 0; r < n; ++r) {
        cells.push_back({3801, r, Text("行" + std::to_string(r))});
        cells.push_back({3818, r, Text(std::to_string(100 * (r + 1)))});
    }
    return cells;
}

TEST_F(KuteSyu, TheSheetTakesTheRowsThePageDoesNotShow)
{
    // Annual rents of rows 14 to 19: 1,200 × 15 ... 1,200 × 20.
    // clang-format off
    Run({"KUTE_SYU"}, {
        {__LINE__, "blue, code 0, 20 rows: rows 15 to 19", Join({RentalRows(20), {{4386, 0, "0"}}}),
         {{5865, 0, "行15"}, {5865, 4, "行19"}, {5865, 5, kNoRow}, {5895, 0, "15"}, {5895, 4, "19"},
          {5882, 0, "1600"}, {5883, 0, "19200"}, {5897, 0, "108000"}, {5905, 0, kNoRow}}},
        {__LINE__, "blue, code 1, 20 rows: rows 14 to 19", Join({RentalRows(20), {{4386, 0, "1"}}}),
         {{5865, 0, "行14"}, {5865, 5, "行19"}, {5865, 6, kNoRow}, {5895, 0, "14"}, {5897, 0, "126000"}}},
        {__LINE__, "blue, code 2: every row in its order", Join({RentalRows(3), {{4386, 0, "2"}}}),
         {{5865, 0, "行0"}, {5865, 2, "行2"}, {5895, 0, "0"}, {5895, 2, "2"}, {5897, 0, "7200"}}},
        {__LINE__, "blue, code 0, 12 rows: no sheet rows, the totals null", Join({RentalRows(12), {{4386, 0, "0"}}}),
         {{5865, 0, kNoRow}, {5897, 0, RV_NULL}, {5898, 0, RV_NULL}, {5899, 0, RV_NULL}, {5900, 0, RV_NULL}}},
        {__LINE__, "white, code 1, 20 rows: rows 9 to 19", Join({RentalRows(20), {{5260, 0, "1"}}}),
         {{7179, 0, "行9"}, {7179, 10, "行19"}, {7179, 11, kNoRow}, {7209, 0, "9"}, {7209, 10, "19"},
          {7211, 0, "198000"}}},
        {__LINE__, "white, code 0: rows 10 on", Join({RentalRows(11), {{5260, 0, "0"}}}),
         {{7179, 0, "行10"}, {7179, 1, kNoRow}, {7197, 0, "13200"}}},
        {__LINE__, "white, no listed choice: the sheet keeps the rows it had",
         Join({RentalRows(11), {{5260, 0, "0"}}}), {{7179, 0, "行10"}},
         {{{{5260, 0, "7"}, {3801, 11, "行11"}}, {{7179, 0, "行10"}, {7179, 1, kNoRow}}},
          {{{5260, 0, "1"}}, {{7179, 0, "行9"}, {7179, 2, "行11"}, {7209, 2, "11"}}}}},
        {__LINE__, "no listed choice: the sheet keeps the rows it had",
         Join({RentalRows(20), {{4386, 0, "0"}}}), {{5865, 4, "行19"}},
         {{{{4386, 0, "7"}, {3801, 20, "行20"}, {3801, 15, "改名"}},
           {{5865, 0, "行15"}, {5865, 4, "行19"}, {5865, 5, kNoRow}}},
          {{{4386, 0, "0"}}, {{5865, 0, "改名"}, {5865, 5, "行20"}, {5895, 5, "20"}}}}},
    });
    // clang-format on
}

TEST_F(KuteSyu, ColumnsTotalsOverOrdinaryRowsAndMarks)
{
    // Code 2, so the sheet shows every row. Row 0 let from March (ten
    // months), row 3 until June (six); row 1 a subtotal row over rows 0 and 1
    // (its own rent included); key money 0 on row 0, none on row 2.
    const std::vector<RvCell> rows = Join({RentalRows(4),
                                           {{4386, 0, "2"},
                                            {3800, 1, "1"},
                                            {3802, 0, "二"},
                                            {3806, 3, "六"},
                                            {3807, 0, "20230301"},
                                            {3812, 3, "20230630"},
                                            {3817, 0, "12.5"},
                                            {3822, 0, "0"},
                                            {3822, 3, "1000"},
                                            {3825, 2, "200"},
                                            {3828, 0, "30"},
                                            {3831, 3, "40"},
                                            {3834, 2, "50"},
                                            {3834, 1, "9"}}});
    // clang-format off
    Run({"KUTE_SYU"}, {
        {__LINE__, "every column copied; the subtotal row shown but not counted", rows,
         {{5866, 0, "二"}, {5870, 3, "六"}, {5871, 0, "20230301"}, {5871, 1, RV_NULL}, {5876, 3, "20230630"},
          {5881, 0, "12.5"}, {5882, 2, "300"}, {5883, 0, "1000"}, {5883, 1, "3400"}, {5883, 3, "2400"},
          {5886, 0, "0"}, {5886, 3, "1000"}, {5889, 2, "200"}, {5892, 0, "30"}, {5893, 3, "40"}, {5894, 2, "50"},
          {5894, 1, "9"}, {5897, 0, "7000"}, {5898, 0, "1230"}, {5899, 0, "40"}, {5900, 0, "50"},
          {5884, 0, "TRUE"}, {5885, 0, "TRUE"}, {5884, 2, "FALSE"}, {5885, 2, RV_NULL}, {5887, 2, "TRUE"},
          {5888, 2, "TRUE"}, {5887, 0, "FALSE"}, {5888, 0, RV_NULL}, {5890, 0, "TRUE"}, {5891, 3, RV_NULL},
          // Row 3 carries key money but no renewal fee, row 0 a renewal fee
          // but no premium: each mark follows its own amount.
          {5884, 3, "TRUE"}, {5885, 3, "TRUE"}, {5890, 3, "FALSE"}, {5891, 0, "TRUE"}, {5887, 3, "FALSE"},
          {5888, 3, RV_NULL}},
         {{{{3800, 1, "0"}}, {{5883, 1, "2400"}, {5897, 0, "9400"}, {5900, 0, "59"}}},
          {{{3822, 0, RV_NULL}}, {{5884, 0, "FALSE"}, {5885, 0, RV_NULL}, {5898, 0, "1230"}}}}},
    });
    // clang-format on
}

TEST_F(KuteSyu, OnlyOrdinaryRowsCountInTheTotals)
{
    // Code 2 on both sheets. Row 0 is an ordinary row, row 1 a subtotal row,
    // row 2 has no attribute; each one-off amount of each row is its own
    // power of two. The annual rents are 1,200, 2,400 and 3,600.
    const std::vector<RvCell> rows = Join({RentalRows(3),
                                           {{4386, 0, "2"},
                                            {5260, 0, "2"},
                                            {3803, 0, "三"},
                                            {3804, 0, "四"},
                                            {3805, 0, "五"},
                                            {3822, 0, "1"},
                                            {3825, 0, "2"},
                                            {3828, 0, "4"},
                                            {3831, 0, "8"},
                                            {3834, 0, "16"},
                                            {3822, 1, "32"},
                                            {3825, 1, "64"},
                                            {3828, 1, "128"},
                                            {3831, 1, "256"},
                                            {3834, 1, "512"},
                                            {3822, 2, "1024"},
                                            {3825, 2, "2048"},
                                            {3828, 2, "4096"},
                                            {3831, 2, "8192"},
                                            {3834, 2, "16384"},
                                            {3800, 1, "1"},
                                            {3800, 2, RV_NULL}}});
    // clang-format off
    Run({"KUTE_SYU"}, {
        {__LINE__, "the subtotal row and the row without attribute shown, counted in no total", rows,
         {{5867, 0, "三"}, {5868, 0, "四"}, {5869, 0, "五"}, {7181, 0, "三"}, {7182, 0, "四"}, {7183, 0, "五"},
          {5886, 1, "32"}, {5889, 1, "64"}, {5892, 2, "4096"}, {5893, 2, "8192"}, {5895, 2, "2"},
          {5897, 0, "1200"}, {5898, 0, "7"}, {5899, 0, "8"}, {5900, 0, "16"},
          {7211, 0, "1200"}, {7212, 0, "7"}, {7213, 0, "8"}, {7214, 0, "16"}},
         // Both made ordinary rows: every row counts, each with its own rent.
         {{{{3800, 1, "0"}, {3800, 2, "0"}},
           {{5897, 0, "7200"}, {5898, 0, "7399"}, {5899, 0, "8456"}, {5900, 0, "16912"},
            {7211, 0, "7200"}, {7212, 0, "7399"}, {7213, 0, "8456"}, {7214, 0, "16912"}}}}},
    });
    // clang-format on
}

TEST_F(KuteSyu, TheWhiteSheetCopiesEveryColumnIntoItsOwnItems)
{
    const std::vector<RvCell> rows = Join({RentalRows(2),
                                           {{5260, 0, "2"},
                                            {3802, 1, "二"},
                                            {3806, 1, "六"},
                                            {3807, 1, "20230301"},
                                            {3812, 1, "20231130"},
                                            {3817, 1, "3.25"},
                                            {3822, 1, "1"},
                                            {3825, 1, "2"},
                                            {3828, 0, "3"},
                                            {3831, 1, "4"},
                                            {3834, 1, "5"}}});
    // clang-format off
    Run({"KUTE_SYU"}, {
        {__LINE__, "code 2: both rows, each column in its white item", rows,
         {{7179, 1, "行1"}, {7180, 1, "二"}, {7184, 1, "六"}, {7185, 1, "20230301"}, {7190, 1, "20231130"},
          {7195, 1, "3.25"}, {7196, 1, "200"}, {7197, 1, "1800"}, {7200, 1, "1"}, {7203, 1, "2"}, {7206, 0, "3"},
          {7207, 1, "4"}, {7208, 1, "5"}, {7209, 1, "1"}, {7211, 0, "3000"}, {7212, 0, "6"}, {7213, 0, "4"},
          {7214, 0, "5"}, {7198, 1, "TRUE"}, {7199, 1, "TRUE"}, {7198, 0, "FALSE"}, {7199, 0, RV_NULL},
          {7204, 0, "TRUE"}, {5865, 0, kNoRow}}},
    });
    // clang-format on
}

TEST_F(KuteSyu, EachSheetRowsLeaseDatesInThePartsOfThatRow)
{
    // Code 2 on both sheets: every rental row on them. The parts are what the
    // sheet prints (era 5 is Reiwa, Reiwa 5 is 2023).
    const std::vector<RvCell> rows =
        Join({RentalRows(3), {{4386, 0, "2"}, {5260, 0, "2"}, {3807, 1, "20230401"}, {3812, 2, "20230930"}}});
    // clang-format off
    Run({"KUTE_SYU"}, {
        {__LINE__, "blue and white", rows,
         {{5872, 1, "5"}, {5873, 1, "5"}, {5874, 1, "4"}, {5875, 1, "1"}, {5874, 0, RV_NULL}, {5874, 2, RV_NULL},
          {5877, 2, "5"}, {5878, 2, "5"}, {5879, 2, "9"}, {5880, 2, "30"}, {5879, 0, RV_NULL}, {5879, 1, RV_NULL},
          {5871, 0, RV_NULL}, {5871, 1, "20230401"}, {5876, 2, "20230930"},
          {7186, 1, "5"}, {7187, 1, "5"}, {7188, 1, "4"}, {7189, 1, "1"}, {7188, 0, RV_NULL}, {7193, 2, "9"},
          {7194, 2, "30"}, {7193, 1, RV_NULL}, {7185, 1, "20230401"}, {7190, 2, "20230930"}},
         {{{{3807, 0, "20230201"}, {3807, 1, RV_NULL}},
           {{5874, 0, "2"}, {5874, 1, RV_NULL}, {5871, 1, RV_NULL}, {7188, 0, "2"}, {7188, 1, RV_NULL}}},
          // Under code 0 the blue sheet has no rows left.
          {{{4386, 0, "0"}}, {{5865, 0, kNoRow}}}}},
    });
    // clang-format on
}

TEST_F(KuteSyu, PageNumbers)
{
    // clang-format off
    Run({"KUTE_SYU"}, {
        {__LINE__, "two pages", {{5903, 0, "2"}}, {{5905, 0, "1/2"}, {5905, 1, "2/2"}, {5905, 2, kNoRow}},
         {{{{5903, 0, "1"}}, {{5905, 0, kNoRow}}},
          {{{5903, 0, "3"}}, {{5905, 2, "3/3"}}},
          {{{5903, 0, RV_NULL}}, {{5905, 0, kNoRow}}}}},
        {__LINE__, "the white sheet's own count", {{7217, 0, "2"}}, {{7219, 1, "2/2"}, {5905, 0, kNoRow}}},
    });
    // clang-format on
}

}  // namespace
