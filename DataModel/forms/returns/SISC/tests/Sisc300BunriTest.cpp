// Return page 3: the list of the separate land and building transfers, built
// from the five transfer kinds or from the typed rows, placed in its two
// groups, with its totals and the lock of the typed rows. Scenarios worked
// out by hand from the page's rules; the first group has 2 rows and the
// second 4, as a loaded record has them.
#include "DataModel/forms/returns/SISC/tests/Sisc300TestKit.h"

using namespace sisc3test;

namespace {

class Sisc300Bunri : public CSisc300Test {};

constexpr const char* N = RV_NULL;
// "(" + 15 blanks + ")".
constexpr const char* kBracket = "(               )";

// The rows of the two groups of lines.
std::vector<RvCell> GroupRows()
{
    std::vector<RvCell> rows;
    for (int id = 9804; id <= 9810; ++id)
        rows.push_back({id, 1, RV_ROWS});
    for (int id = 9811; id <= 9817; ++id)
        rows.push_back({id, 3, RV_ROWS});
    return rows;
}

// A line of a group: the seven items at the row hold the values given.
std::vector<RvCell> Line(int first, int row, std::vector<const char*> values)
{
    std::vector<RvCell> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back({first + i, row, values[static_cast<std::size_t>(i)]});
    return cells;
}
const std::vector<const char*> kEmpty = {N, N, N, N, N, N, N};

// Three kinds with an income: the short-term general one adjusted by the
// offset, the long-term general one after a carried-forward loss of 1,300,
// the long-term light one with an income of 0 and the offset leaving it as
// it was.
const std::vector<RvCell> kThreeKinds = {
    {7983, 0, "短期"}, {7984, 0, "A町"},  {7986, 0, "100"}, {7990, 0, "900"},  {7989, 0, "1000"}, {7991, 0, "50"},
    {7993, 0, "1"},    {8020, 0, "長期"}, {8021, 0, "B町"}, {8023, 0, "200"},  {8040, 0, "1300"}, {8041, 0, "700"},
    {8031, 0, "2000"}, {8037, 0, "70"},   {8038, 0, "5"},   {8092, 0, "軽課"}, {8093, 0, "C町"},  {8095, 0, "300"},
    {8104, 0, "3000"}, {8103, 0, "3000"}, {8110, 0, "0"}};

TEST_F(Sisc300Bunri, TheLinesFromTheIncomesAndTheirPlaces)
{
    // clang-format off
    Page3({
        {__LINE__, "three lines: the first in the first group, the others on the second group's last rows",
         Join(GroupRows(), kThreeKinds),
         Join({Line(9804, 0, {"短期", "A町", "100", "900", "1000", kBracket, "50"}), Line(9804, 1, kEmpty),
               Line(9811, 0, kEmpty), Line(9811, 1, kEmpty),
               Line(9811, 2, {"長期", "B町", "200", "700", "2000", kBracket, "70"}),
               Line(9811, 3, {"軽課", "C町", "300", N, "3000", N, N}),
               {{9820, 0, "4600"}, {9821, 0, "120"}, {9819, 0, "TRUE"}}})},
        // A deduction of 0 carries nothing: the line follows the rule of no
        // deduction, the difference alone and no bracket beside it.
        {__LINE__, "a carried-forward loss of 0: no adjusted difference, no bracket",
         Join(GroupRows(), {{8038, 0, "2000"}, {8020, 0, "長期"}, {8040, 0, "0"}, {8041, 0, "2000"},
                            {8032, 0, "2000"}, {8031, 0, "2000"}}),
         Join({Line(9804, 0, {"長期", N, N, N, "2000", N, N}), Line(9804, 1, kEmpty), {{9820, 0, "2000"}}})},
        {__LINE__, "one line fills the first group's first row",
         Join(GroupRows(), {{8074, 0, "9"}, {8056, 0, "特定"}, {8067, 0, "400"}}),
         Join({Line(9804, 0, {"特定", N, N, N, "400", N, N}), Line(9804, 1, kEmpty), Line(9811, 0, kEmpty),
               Line(9811, 3, kEmpty), {{9820, 0, "400"}, {9821, 0, N}}})},
        {__LINE__, "four lines fill the second group",
         Join(GroupRows(), {{7993, 0, "1"}, {7983, 0, "一"}, {8007, 0, "1"}, {7997, 0, "二"}, {8038, 0, "1"},
                            {8020, 0, "三"}, {8074, 0, "1"}, {8056, 0, "四"}}),
         {{9804, 0, N}, {9804, 1, N}, {9811, 0, "一"}, {9811, 1, "二"}, {9811, 2, "三"}, {9811, 3, "四"}}},
        {__LINE__, "no income: no line, the totals empty", GroupRows(),
         Join({Line(9804, 0, kEmpty), Line(9811, 3, kEmpty), {{9820, 0, N}, {9821, 0, N}}})},
        {__LINE__, "the method chosen is none: no line, the typed rows locked",
         Join(GroupRows(), {{7993, 0, "1"}, {7983, 0, "一"}, {9830, 0, N}}),
         {{9804, 0, N}, {9811, 2, N}, {9819, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(Sisc300Bunri, EveryRunStartsFromEmptyGroups)
{
    // clang-format off
    Page3({
        {__LINE__, "three lines, then the middle kind loses its income: two lines in the first group",
         Join(GroupRows(), kThreeKinds), {{9811, 2, "長期"}},
         {{{{8038, 0, N}},
           Join({Line(9804, 0, {"短期", "A町", "100", "900", "1000", kBracket, "50"}),
                 Line(9804, 1, {"軽課", "C町", "300", N, "3000", N, N}),
                 Line(9811, 2, kEmpty), Line(9811, 3, kEmpty),
                 {{9820, 0, "3900"}, {9821, 0, "50"}}})},
          {{{9830, 0, "1"}}, Join({Line(9804, 0, kEmpty), Line(9804, 1, kEmpty), {{9819, 0, "FALSE"}}})}}},
    });
    // clang-format on
}

TEST_F(Sisc300Bunri, FiveLinesOrMoreEndWithTheirTotal)
{
    // clang-format off
    Page3({
        {__LINE__, "five: three lines and the total of the last two",
         Join(GroupRows(), {{7993, 0, "1"}, {7983, 0, "一"}, {7989, 0, "10"},
                            {8007, 0, "1"}, {7997, 0, "二"}, {8003, 0, "20"},
                            {8038, 0, "1"}, {8020, 0, "三"}, {8031, 0, "30"},
                            {8074, 0, "1"}, {8056, 0, "四"}, {8059, 0, "100"}, {8068, 0, "1000"}, {8067, 0, "1000"},
                            {8073, 0, "50"},
                            {8110, 0, "1"}, {8092, 0, "五"}, {8095, 0, "200"}, {8104, 0, "500"}, {8103, 0, "2000"},
                            {8109, 0, "70"}}),
         Join({Line(9804, 0, kEmpty), Line(9804, 1, kEmpty),
               Line(9811, 0, {"一", N, N, N, "10", N, N}), Line(9811, 1, {"二", N, N, N, "20", N, N}),
               Line(9811, 2, {"三", N, N, N, "30", N, N}),
               Line(9811, 3, {N, "その他所得 合計", "300", N, "1500", N, "120"}),
               {{9820, 0, "1560"}, {9821, 0, "120"}}})},
    });
    // clang-format on
}

TEST_F(Sisc300Bunri, WithTheOffsetHereNoLineHasABracket)
{
    // clang-format off
    Page3({
        {__LINE__, "the offset's difference is not shown; a carried-forward loss still is",
         Join({GroupRows(), kOffsetHere, kThreeKinds}),
         Join({Line(9804, 0, {"短期", "A町", "100", N, "1000", N, "50"}),
               Line(9811, 2, {"長期", "B町", "200", "700", "2000", N, "70"}),
               Line(9811, 3, {"軽課", "C町", "300", N, "3000", N, N})})},
    });
    // clang-format on
}

// The typed rows 0 to 2.
std::vector<RvCell> TypedRows()
{
    std::vector<RvCell> rows;
    for (int id = 9836; id <= 9842; ++id)
        rows.push_back({id, 2, RV_ROWS});
    return rows;
}

TEST_F(Sisc300Bunri, TheLinesFromTheTypedRows)
{
    const std::string blanks18(18, ' '), blanks24(24, ' ');
    // clang-format off
    Page3({
        {__LINE__, "rows 0 and 2 typed, row 1 empty: two lines, the place right-aligned in 24 bytes",
         Join({GroupRows(), TypedRows(),
               {{9830, 0, "1"}, {7993, 0, "1"}, {7983, 0, "一"},
                {9836, 0, "売買"}, {9837, 0, "東京都"}, {9838, 0, "港区"}, {9839, 0, "100"}, {9840, 0, "1000"},
                {9841, 0, "900"}, {9842, 0, "50"}, {9838, 2, "港区"}, {9840, 2, "2000"}}}),
         Join({Line(9804, 0, {"売買", Stored(blanks18 + "東京都港区"), "100", "900", "1000", kBracket, "50"}),
               Line(9804, 1, {N, Stored(blanks24 + "港区"), N, N, "2000", N, N}),
               Line(9811, 0, kEmpty), Line(9811, 2, kEmpty),
               {{9819, 0, "FALSE"}, {9820, 0, "2900"}, {9821, 0, "50"}}})},
        {__LINE__, "a typed row with a kind text alone is a line",
         Join({GroupRows(), TypedRows(), {{9830, 0, "1"}, {9836, 1, "交換"}}}),
         Join({Line(9804, 0, {"交換", N, N, N, N, N, N}), Line(9804, 1, kEmpty)})},
    });
    // clang-format on
}

}  // namespace
