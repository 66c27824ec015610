// The nine depreciation separate sheets, made through the factory head with
// the depreciation rows they continue. The scenarios are worked out by hand
// from the sheet's rules: a page keeps c rows (by its entry-method code, 0 for
// code 2 and for an empty choice), the sheet shows the statement rows from c
// on, and its ordinary-depreciation total sums the statement rows from c on.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <memory>
#include <string>

using namespace kittest;

namespace {

class KuteGen : public CRvKitTest {};

// The value a scenario expects of a text item at a row that does not exist.
constexpr const char* kNoRow = "<no item>";

const char* Name(int row) { return Stored("資産" + std::to_string(row)); }
const char* Amount(long value) { return Stored(std::to_string(value)); }

// n statement rows of the family whose first item is s: the name "資産r",
// the method 定額法 (position 1; with no acquisition date the old method,
// named "旧定額"), the ordinary depreciation 10 x (r + 1) entered, and the
// special depreciation r + 1.
std::vector<RvCell> StatementRows(int s, int n)
{
    std::vector<RvCell> rows;
    for (int r = 0; r < n; ++r) {
        rows.push_back({s, r, Name(r)});
        rows.push_back({s + 11, r, "1"});
        rows.push_back({s + 23, r, Amount(10L * (r + 1)), IDC_IC_INPUT});
        rows.push_back({s + 27, r, Amount(r + 1)});
    }
    return rows;
}

// Sheet row j of the copy with first item t (and e-filing items or not)
// shows statement row d: its name, its method text and its index.
std::vector<RvCell> SheetRow(int t, int j, int d)
{
    return {{t, j, Name(d)},
            {t + 10, j, "旧定額"},
            {t + 27, j, Amount(d)},
            {t + 19, j, Amount(d + 1)},
            {t + 20, j, Amount(10L * (d + 1) + d + 1)}};
}

// The sum of 10 x (r + 1) over statement rows first to last.
const char* OrdinaryFrom(int first, int last)
{
    long sum = 0;
    for (int r = first; r <= last; ++r)
        sum += 10L * (r + 1);
    return Amount(sum);
}

TEST_F(KuteGen, TheSheetShowsTheRowsThePageDoesNotKeep)
{
    // clang-format off
    Run({"KUTE_GEN"}, {
        {__LINE__, "business, code 0, 7 rows: no sheet rows, totals over no rows",
         Join({{{4091, 0, "0"}}, StatementRows(3590, 7)}),
         {{5818, 0, kNoRow}, {5853, 0, RV_NULL}, {5854, 0, RV_NULL}, {5855, 0, RV_NULL}, {5856, 0, RV_NULL},
          {5857, 0, RV_NULL}}},
        {__LINE__, "business, code 0, 9 rows: statement rows 7 and 8",
         Join({{{4091, 0, "0"}}, StatementRows(3590, 9)}),
         Join({SheetRow(5818, 0, 7), SheetRow(5818, 1, 8),
               {{5818, 2, kNoRow}, {5853, 0, OrdinaryFrom(7, 8)}, {5854, 0, "17"}, {5855, 0, "187"},
                {5856, 0, "187"}, {5857, 0, "-187"}}})},
        {__LINE__, "business, code 1, 9 rows: rows 6 to 8; the ordinary total from the statement's rows 6 on",
         Join({{{4091, 0, "1"}}, StatementRows(3590, 9)}),
         Join({SheetRow(5818, 0, 6), SheetRow(5818, 2, 8), {{5818, 3, kNoRow}, {5853, 0, OrdinaryFrom(6, 8)}}}),
         {{{{3613, 6, "1000", IDC_IC_INPUT}},  // the total follows the statement row, not the sheet's lines
           {{5853, 0, "1170"}, {5836, 0, "1000"}}},
          {{{4091, 0, "0"}},  // back to code 0: one row fewer, every row rebuilt
           Join({SheetRow(5818, 0, 7), {{5818, 2, kNoRow}, {5853, 0, OrdinaryFrom(7, 8)}}})}}},
        {__LINE__, "business, code 2, 3 rows: every row",
         Join({{{4091, 0, "2"}}, StatementRows(3590, 3)}),
         Join({SheetRow(5818, 0, 0), SheetRow(5818, 2, 2), {{5853, 0, OrdinaryFrom(0, 2)}}}),
         {{{{4091, 0, RV_NULL}}, Join({SheetRow(5818, 0, 0), SheetRow(5818, 2, 2)})},  // an empty choice: all
          {{{4091, 0, "9"}}, Join({SheetRow(5818, 1, 1), {{5853, 0, "60"}}})},          // an unlisted one too
          {{{4091, 0, "0"}}, {{5818, 0, kNoRow}, {5853, 0, RV_NULL}}}}},
        {__LINE__, "blue real estate, 13 rows: code 0 row 12, code 1 rows 11 and 12",
         Join({{{4419, 0, "0"}}, StatementRows(3662, 13)}),
         Join({SheetRow(6866, 0, 12), {{6866, 1, kNoRow}, {6901, 0, "130"}}}),
         {{{{4419, 0, "1"}}, Join({SheetRow(6866, 0, 11), SheetRow(6866, 1, 12), {{6901, 0, "250"}}})}}},
        {__LINE__, "white agriculture, code 1, 5 rows: row 4",
         Join({{{5556, 0, "1"}}, StatementRows(3698, 5)}),
         Join({SheetRow(7093, 0, 4), {{7093, 1, kNoRow}, {7124, 0, "50"}, {7125, 0, "5"}}})},
        {__LINE__, "blue agriculture, code 0: a twelfth row goes to the sheet at once",
         Join({{{4813, 0, "0"}}, StatementRows(3698, 11)}), {{6913, 0, kNoRow}},
         {{{{3698, 11, "追加"}}, {{6913, 0, "追加"}, {6940, 0, "11"}}}}},
        {__LINE__, "white and blue business, code 0, 8 rows: the white sheet rows 6 and 7, the blue row 7",
         Join({{{5123, 0, "0"}, {4091, 0, "0"}}, StatementRows(3590, 8)}),
         Join({SheetRow(6960, 0, 6), SheetRow(6960, 1, 7), SheetRow(5818, 0, 7),
               {{6960, 2, kNoRow}, {5818, 1, kNoRow}, {6991, 0, "150"}, {5853, 0, "80"}}})},
        {__LINE__, "white other income and miscellaneous business read their own rows",
         Join({{{6750, 0, "1"}, {5749, 0, "2"}}, StatementRows(3626, 6), StatementRows(3734, 1)}),
         Join({SheetRow(7003, 0, 5), SheetRow(7136, 0, 0), {{7003, 1, kNoRow}, {7136, 1, kNoRow}}})},
    });
    // clang-format on
}

TEST_F(KuteGen, MethodTextsEqualSpreadingAndTheLumpSumMonth)
{
    // Code 2: the sheet shows statement row d in sheet row d. Row 0 lump sum
    // bought in Reiwa 6, April; row 1 with an empty method choice; row 2 an
    // old straight-line asset of 1,000,000 bought in April 1998 with 50,000
    // left at the start of a 2024 return, in the equal spreading of its last
    // 5 % (its rate 0.100 and life 10); row 3 one-time, row 4 equal.
    // clang-format off
    Run({"KUTE_GEN"}, {
        {__LINE__, "method texts and their clears",
         {{4091, 0, "2"}, {10, 0, "20241231"},
          {3590, 0, "一括"}, {3601, 0, "3"}, {3593, 0, "5"}, {3594, 0, "6"}, {3595, 0, "4"}, {3597, 0, "300000"},
          {3590, 1, "未選択"}, {3601, 1, RV_NULL}, {3604, 1, "8"}, {3597, 1, "1000"},
          {3590, 2, "旧資産"}, {3601, 2, "1"}, {3593, 2, "4"}, {3594, 2, "10"}, {3595, 2, "4"}, {3597, 2, "1000000"},
          {3599, 2, "50000"}, {3604, 2, "10"},
          {3590, 3, "一時"}, {3601, 3, "5"}, {3590, 4, "均等"}, {3601, 4, "4"}},
         {{5828, 0, "一括"}, {5824, 0, RV_NULL}, {5823, 0, "6"}, {5822, 0, "5"}, {5832, 0, "1／3"},
          {5836, 0, "100000"},
          {5828, 1, ""}, {5829, 1, "8"}, {5825, 1, "1000"},
          {5828, 2, RV_NULL}, {5829, 2, RV_NULL}, {5832, 2, RV_NULL}, {5831, 2, RV_NULL}, {5824, 2, "4"},
          {5827, 2, "50000"}, {5825, 2, "1000000"},
          {5828, 3, "一時"}, {5828, 4, "均等"}},
         {{{{3595, 0, "5"}}, {{5824, 0, RV_NULL}}},  // the month stays out of a lump-sum row
          {{{3599, 2, "50001"}},                     // above the last 5 %: no longer in equal spreading
           {{5828, 2, "旧定額"}, {5829, 2, "10"}, {5832, 2, "0.100"}}}}},
    });
    // clang-format on
}

// Every member of statement row r of the detail rows whose first item is s,
// each its own value (the members stand in as plain inputs, so that each
// takes any value, the calculated ones too): amounts times r + 1, texts
// ending in r, the method by its position and the method name "償却名r".
// No balance at the start of the year is given: no row is in the equal
// spreading of its last 5 %.
std::vector<RvCell> EveryMember(int s, int r, const char* method)
{
    const long k = r + 1;
    const std::string n = std::to_string(r);
    return {{s, r, Stored("車両" + n)},          {s + 1, r, Amount(3 * k)},
            {s + 2, r, Stored("台数" + n)},      {s + 3, r, "5"},
            {s + 4, r, Amount(r + 10)},          {s + 5, r, Amount(r + 1)},
            {s + 7, r, Amount(1000000 * k)},     {s + 8, r, Amount(50000 * k)},
            {s + 10, r, Amount(900000 * k)},     {s + 11, r, method},
            {s + 12, r, Stored("償却名" + n)},   {s + 14, r, Amount(8 + r)},
            {s + 15, r, Stored("0.313-" + n)},   {s + 16, r, Stored("0.250-" + n)},
            {s + 17, r, Stored("(0.200)-" + n)}, {s + 21, r, Amount(12 - r)},
            {s + 23, r, Amount(64000 * k)},      {s + 24, r, Amount(70000 * k)},
            {s + 25, r, Stored("(60000)-" + n)}, {s + 26, r, Amount(60000 * k)},
            {s + 27, r, Amount(2000 * k)},       {s + 28, r, Amount(62000 * k)},
            {s + 29, r, Amount(90 - r)},         {s + 30, r, Amount(55800 * k)},
            {s + 31, r, Amount(940000 * k)},     {s + 32, r, Stored("備考" + n)},
            {s + 33, r, Stored("摘要" + n)}};
}

void StandInMembers(std::vector<RvStandIn>& standIns, int s)
{
    for (int id = s; id <= s + 33; ++id)
        standIns.push_back(id);
}

TEST_F(KuteGen, EveryColumnOfTheSheetRows)
{
    StandInMembers(m_StandInFirst, 3590);
    // Code 1: the page keeps rows 0 to 5, the sheet shows rows 6 (定率法,
    // position 2), 7 (その他, 6) and 8 (blank, 0); row 5 stays on the page.
    // The totals sum rows 6 to 8, 7 + 8 + 9 = 24 times the amounts of row 0.
    // clang-format off
    Run({"KUTE_GEN"}, {
        {__LINE__, "each column from its member of the statement row; the totals each from its own column",
         Join({{{4091, 0, "1"}}, EveryMember(3590, 5, "1"), EveryMember(3590, 6, "2"), EveryMember(3590, 7, "6"),
               EveryMember(3590, 8, "0")}),
         {{5818, 0, "車両6"},   {5819, 0, "21"},      {5820, 0, "21"},       {5821, 0, "台数6"},
          {5822, 0, "5"},       {5823, 0, "16"},      {5824, 0, "7"},        {5825, 0, "7000000"},
          {5826, 0, "350000"},  {5827, 0, "6300000"}, {5828, 0, "償却名6"},  {5829, 0, "14"},
          {5830, 0, "0.250-6"}, {5831, 0, "(0.200)-6"}, {5832, 0, "0.313-6"}, {5833, 0, "6"},
          {5834, 0, "490000"},  {5835, 0, "(60000)-6"}, {5836, 0, "420000"}, {5837, 0, "14000"},
          {5838, 0, "434000"},  {5839, 0, "84"},      {5840, 0, "84"},       {5841, 0, "390600"},
          {5842, 0, "6580000"}, {5843, 0, "備考6"},   {5844, 0, "摘要6"},    {5845, 0, "6"},
          {5846, 0, "車両6"},   {5848, 0, "備考6摘要6"},
          {5818, 1, "車両7"},   {5819, 1, "24"},      {5820, 1, "24"},       {5828, 1, "償却名7"},
          {5830, 1, "0.250-7"}, {5831, 1, "(0.200)-7"}, {5832, 1, "0.313-7"}, {5834, 1, "560000"},
          {5836, 1, "480000"},  {5839, 1, "83"},      {5840, 1, "83"},       {5845, 1, "7"},
          {5818, 2, "車両8"},   {5828, 2, RV_NULL},   {5829, 2, "16"},       {5845, 2, "8"},
          {5818, 3, kNoRow},
          {5853, 0, "1536000"}, {5854, 0, "48000"},   {5855, 0, "1488000"},  {5856, 0, "1339200"},
          {5857, 0, "22560000"}},
         // Each column of statement row 6 changed on its own: its sheet cell
         // follows at once, and each total loses the row's old amount and
         // gains the new one.
         {{{{3590, 6, "車両X"}}, {{5818, 0, "車両X"}, {5846, 0, "車両X"}}},
          {{{3591, 6, "99"}}, {{5819, 0, "99"}, {5820, 0, "99"}}},
          {{{3592, 6, "台数X"}}, {{5821, 0, "台数X"}}},
          {{{3593, 6, "4"}}, {{5822, 0, "4"}}},
          {{{3594, 6, "30"}}, {{5823, 0, "30"}}},
          {{{3595, 6, "11"}}, {{5824, 0, "11"}}},
          {{{3597, 6, "123"}}, {{5825, 0, "123"}}},
          {{{3598, 6, "124"}}, {{5826, 0, "124"}}},
          {{{3600, 6, "125"}}, {{5827, 0, "125"}}},
          {{{3602, 6, "名X"}}, {{5828, 0, "名X"}}},
          {{{3604, 6, "3"}}, {{5829, 0, "3"}}},
          {{{3606, 6, "上X"}}, {{5830, 0, "上X"}}},
          {{{3607, 6, "下X"}}, {{5831, 0, "下X"}}},
          {{{3605, 6, "率X"}}, {{5832, 0, "率X"}}},
          {{{3611, 6, "2"}}, {{5833, 0, "2"}}},
          {{{3614, 6, "126"}}, {{5834, 0, "126"}}},
          {{{3615, 6, "括X"}}, {{5835, 0, "括X"}}},
          {{{3616, 6, "127"}}, {{5836, 0, "127"}}},
          {{{3617, 6, "128"}}, {{5837, 0, "128"}, {5854, 0, "34128"}}},
          {{{3618, 6, "129"}}, {{5838, 0, "129"}, {5855, 0, "1054129"}}},
          {{{3619, 6, "50"}}, {{5839, 0, "50"}, {5840, 0, "50"}}},
          {{{3620, 6, "130"}}, {{5841, 0, "130"}, {5856, 0, "948730"}}},
          {{{3621, 6, "131"}}, {{5842, 0, "131"}, {5857, 0, "15980131"}}},
          {{{3622, 6, "備X"}}, {{5843, 0, "備X"}, {5848, 0, "備X摘要6"}}},
          {{{3623, 6, "摘X"}}, {{5844, 0, "摘X"}, {5848, 0, "備X摘X"}}},
          {{{3613, 6, "132"}}, {{5853, 0, "1088132"}}},
          {{{3601, 6, "3"}}, {{5828, 0, "一括"}, {5824, 0, RV_NULL}, {5823, 0, "30"}}}}},  // now a lump sum
    });
    // clang-format on
}

// Row 0 of the detail rows s in the equal spreading of its last 5 %: the old
// straight-line method (acquired before 1 April 2007), a return after 2008
// and a balance at the start of the year of 40,000, not above 5 % (50,000) of
// the cost of 1,000,000.
std::vector<RvCell> InEqualSpreading(int s)
{
    return Join({EveryMember(s, 0, "1"), {{s + 6, 0, "20000401"}, {s + 9, 0, "40000"}}});
}

// The sheet row t shows that row with its method text, life and the rate's
// text and lower line cleared (the rate's upper line stays), or, when shown,
// all of them.
std::vector<RvCell> SpreadRow(int t, bool cleared)
{
    if (cleared)
        return {{t + 10, 0, RV_NULL},   {t + 11, 0, RV_NULL},  {t + 13, 0, RV_NULL}, {t + 14, 0, RV_NULL},
                {t + 12, 0, "0.250-0"}, {t + 7, 0, "1000000"}, {t + 6, 0, "1"}};
    return {{t + 10, 0, "償却名0"},
            {t + 11, 0, "8"},
            {t + 13, 0, "(0.200)-0"},
            {t + 14, 0, "0.313-0"},
            {t + 12, 0, "0.250-0"}};
}

TEST_F(KuteGen, EqualSpreadingByTheRowKindOfEachCopy)
{
    // Business (kind 1), real estate (kind 3) and miscellaneous business
    // (kind 5), each sheet under code 2 showing statement row 0; the
    // business row in the equal spreading while the others are not, and
    // the other way round, so that each sheet follows its own rows.
    for (int s : {3590, 3662, 3734})
        StandInMembers(m_StandInFirst, s);
    const std::vector<RvCell> start = Join({{{4091, 0, "2"}, {4419, 0, "2"}, {5749, 0, "2"}, {10, 0, "20241231"}},
                                            InEqualSpreading(3590),
                                            InEqualSpreading(3662),
                                            InEqualSpreading(3734),
                                            {{3671, 0, "60000"}, {3743, 0, "60000"}}});
    auto rows = [](bool business, bool realEstate, bool miscellaneous) {
        return Join({SpreadRow(5818, business), SpreadRow(6866, realEstate), SpreadRow(7136, miscellaneous)});
    };
    // clang-format off
    Run({"KUTE_GEN"}, {
        {__LINE__, "in equal spreading: the method, life, rate and rate lower line cleared; above 5 %: shown",
         start, rows(true, false, false),
         {{{{3599, 0, "60000"}, {3671, 0, "40000"}, {3743, 0, "40000"}}, rows(false, true, true)},
          {{{10, 0, "20051231"}}, rows(false, false, false)},  // a return before 2008: no equal spreading
          {{{10, 0, "20241231"}}, rows(false, true, true)},
          {{{3668, 0, "20100401"}}, rows(false, false, true)},   // acquired since April 2007: a new method
          {{{3740, 0, "20100401"}}, rows(false, false, false)}}},
    });
    // clang-format on
}

// Each copy keeps its own count of rows on its page: with one row more than
// the page prints under code 0, the sheet shows the last row; under code 1
// the last two. Its ordinary-depreciation total sums 10 x (r + 1) over those
// rows.
struct KeptCase {
    int line;
    const char* copy;
    int choice;
    int s;      // the first detail item
    int t;      // the sheet's first item
    int total;  // the sheet's ordinary-depreciation total
    int rows;   // statement rows
    const char* code0Name;
    const char* code0Row;
    const char* code0Total;
    const char* code1Name;
    const char* code1Row;
    const char* code1Total;
};

TEST_F(KuteGen, EachCopyKeepsItsOwnRowsOnItsPage)
{
    // clang-format off
    const KeptCase cases[] = {
        {__LINE__, "KUTE_GEN",     4091, 3590, 5818, 5853, 8,  "資産7",  "7",  "80",  "資産6",  "6",  "150"},
        {__LINE__, "KUTE_AIS_GEN", 6439, 3626, 6819, 6854, 8,  "資産7",  "7",  "80",  "資産6",  "6",  "150"},
        {__LINE__, "KUTE_AF_GEN",  4419, 3662, 6866, 6901, 13, "資産12", "12", "130", "資産11", "11", "250"},
        {__LINE__, "KUTE_AN_GEN",  4813, 3698, 6913, 6948, 12, "資産11", "11", "120", "資産10", "10", "230"},
        {__LINE__, "KUTE_SIE_GEN", 5123, 3590, 6960, 6991, 7,  "資産6",  "6",  "70",  "資産5",  "5",  "130"},
        {__LINE__, "KUTE_SIS_GEN", 6750, 3626, 7003, 7034, 7,  "資産6",  "6",  "70",  "資産5",  "5",  "130"},
        {__LINE__, "KUTE_SF_GEN",  5330, 3662, 7046, 7081, 8,  "資産7",  "7",  "80",  "資産6",  "6",  "150"},
        {__LINE__, "KUTE_SN_GEN",  5556, 3698, 7093, 7124, 6,  "資産5",  "5",  "60",  "資産4",  "4",  "110"},
        {__LINE__, "KUTE_SIZ_GEN", 5749, 3734, 7136, 7167, 7,  "資産6",  "6",  "70",  "資産5",  "5",  "130"},
    };
    // clang-format on
    std::vector<RvScenario> scenarios;
    for (const KeptCase& c : cases) {
        scenarios.push_back(
            {c.line,
             c.copy,
             Join({{{c.choice, 0, "0"}}, StatementRows(c.s, c.rows)}),
             {{c.t, 0, c.code0Name}, {c.t + 27, 0, c.code0Row}, {c.t, 1, kNoRow}, {c.total, 0, c.code0Total}},
             {{{{c.choice, 0, "1"}},
               {{c.t, 0, c.code1Name},
                {c.t + 27, 0, c.code1Row},
                {c.t, 1, c.code0Name},
                {c.t + 27, 1, c.code0Row},
                {c.t, 2, kNoRow},
                {c.total, 0, c.code1Total}}}}});
    }
    Run({"KUTE_GEN"}, scenarios);
}

TEST_F(KuteGen, ETaxFlagsPageNumbersAndHeadings)
{
    std::string wide16;
    for (int i = 0; i < 16; ++i)
        wide16 += "あ";
    const char* name16 = Stored(" " + wide16 + "　");
    const char* name17 = Stored(wide16 + "い");
    // Ten characters in the upper line, a blank and five or four in the lower.
    const char* upper = Stored("ああああああああああ");
    const char* lower16 = Stored(" いいいいい");
    const char* lower15 = Stored(" いいいい");
    const char* remarks16 = Stored(std::string(upper) + lower16);
    const char* remarks15 = Stored(std::string(upper) + lower15);
    // Row 0 of the detail rows s: a name of 17 characters and remarks of 16;
    // row 1: 16 and 15.
    auto Remarks = [&](int s) {
        return std::vector<RvCell>{{s, 0, name17}, {s + 32, 0, upper}, {s + 33, 0, lower16},
                                   {s, 1, name16}, {s + 32, 1, upper}, {s + 33, 1, lower15}};
    };
    // clang-format off
    Run({"KUTE_GEN"}, {
        {__LINE__, "an asset name of 17 characters after trimming is too long, 16 are not",
         {{4091, 0, "2"}, {3590, 0, name16}, {3590, 1, name17}, {3622, 1, "摘要の上段"}, {3623, 1, "下段"}},
         {{5846, 0, Stored(wide16)}, {5847, 0, "FALSE"}, {5847, 1, "TRUE"}, {5848, 1, "摘要の上段下段"},
          {5849, 1, "FALSE"}}},
        {__LINE__, "an empty name gives an empty e-filing text; the remarks join only what there is",
         {{4091, 0, "2"}, {3590, 0, RV_NULL}, {3623, 0, "下段"}},
         {{5846, 0, ""}, {5847, 0, "FALSE"}, {5848, 0, "下段"}}},
        {__LINE__, "the copies with e-filing items check their own rows",
         {{5330, 0, "2"}, {3662, 0, name17}, {4419, 0, "2"}, {3662, 1, name16}},
         {{7075, 0, "TRUE"}, {7075, 1, "FALSE"}, {6895, 0, "TRUE"}, {6895, 1, "FALSE"}}},
        {__LINE__, "remarks of 16 characters joined are too long, 15 are not, a blank counted as it stands",
         Join({{{4091, 0, "2"}, {6439, 0, "2"}, {4419, 0, "2"}, {5330, 0, "2"}, {4813, 0, "2"}},
               Remarks(3590), Remarks(3626), Remarks(3662), Remarks(3698)}),
         {{5848, 0, remarks16}, {5849, 0, "TRUE"}, {5848, 1, remarks15}, {5849, 1, "FALSE"},
          {6850, 0, "TRUE"}, {6850, 1, "FALSE"}, {6897, 0, "TRUE"}, {6897, 1, "FALSE"},
          {7077, 0, "TRUE"}, {7077, 1, "FALSE"}, {6944, 0, "TRUE"}, {6944, 1, "FALSE"},
          {6848, 0, "TRUE"}, {6848, 1, "FALSE"}, {6942, 0, "TRUE"}, {6942, 1, "FALSE"},
          {6847, 1, Stored(wide16)}, {6941, 1, Stored(wide16)}}},
        {__LINE__, "page numbers: one row per page from two pages on",
         {{5860, 0, "3"}}, {{5862, 0, "1/3"}, {5862, 1, "2/3"}, {5862, 2, "3/3"}, {5862, 3, kNoRow}},
         {{{{5860, 0, "1"}}, {{5862, 0, kNoRow}}},
          {{{5860, 0, RV_NULL}}, {{5862, 0, kNoRow}}},
          {{{5860, 0, "2"}}, {{5862, 0, "1/2"}, {5862, 1, "2/2"}, {5862, 2, kNoRow}}},
          {{{5860, 0, "0"}}, {{5862, 0, kNoRow}}},
          {{{5860, 0, "4"}}, {{5862, 3, "4/4"}}},
          {{Refused(5860, 0, "-3")}, {{5860, 0, "4"}, {5862, 3, "4/4"}}},  // a negative count is refused
          {{{6998, 0, "2"}}, {{7000, 0, "1/2"}, {7000, 1, "2/2"}, {5862, 3, "4/4"}}}}},
        {__LINE__, "the ratio heading: 貸付割合 on the real-estate sheets, 事業専用割合 on the others",
         {},
         {{5851, 0, "事業専"}, {5852, 0, "用割合"}, {6899, 0, "貸付"}, {6900, 0, "割合"}, {7079, 0, "貸付"},
          {7080, 0, "割合"}, {6852, 0, "事業専"}, {6946, 0, "事業専"}, {6989, 0, "事業専"}, {7032, 0, "事業専"},
          {7122, 0, "事業専"}, {7165, 0, "事業専"}, {7166, 0, "用割合"}, {6853, 0, "用割合"}, {6947, 0, "用割合"},
          {6990, 0, "用割合"}, {7033, 0, "用割合"}, {7123, 0, "用割合"}}},
    });
    // clang-format on
}

// The item table of the copies, each row an item code with its ID in the nine
// copies (-1: the copy has no such item), as the sheet's description lists
// them.
struct CopyItem {
    const char* code;
    int ids[9];
};
constexpr const char* kCopies[] = {"KUTE_GEN",     "KUTE_AIS_GEN", "KUTE_AF_GEN", "KUTE_AN_GEN", "KUTE_SIE_GEN",
                                   "KUTE_SIS_GEN", "KUTE_SF_GEN",  "KUTE_SN_GEN", "KUTE_SIZ_GEN"};
constexpr int kFirst[] = {5818, 6819, 6866, 6913, 6960, 7003, 7046, 7093, 7136};
constexpr bool kETax[] = {true, true, true, true, false, false, true, false, false};
// clang-format off
constexpr CopyItem kCopyItems[] = {
    {"00020_Prn",              {5820, 6821, 6868, 6915, 6962, 7005, 7048, 7095, 7138}},
    {"00140_Prn",              {5840, 6841, 6888, 6935, 6982, 7025, 7068, 7115, 7158}},
    {"Genka_M01_I001_eTaxVal", {5846, 6847, 6894, 6941, -1, -1, 7074, -1, -1}},
    {"Genka_M01_I001_IsError", {5847, 6848, 6895, 6942, -1, -1, 7075, -1, -1}},
    {"Genka_M01_I002_eTaxVal", {5848, 6849, 6896, 6943, -1, -1, 7076, -1, -1}},
    {"Genka_M01_I002_IsError", {5849, 6850, 6897, 6944, -1, -1, 7077, -1, -1}},
    {"Genka_Struct",           {5850, 6851, 6898, 6945, 6988, 7031, 7078, 7121, 7164}},
    {"00132",                  {5851, 6852, 6899, 6946, 6989, 7032, 7079, 7122, 7165}},
    {"00134",                  {5852, 6853, 6900, 6947, 6990, 7033, 7080, 7123, 7166}},
    {"00190",                  {5853, 6854, 6901, 6948, 6991, 7034, 7081, 7124, 7167}},
    {"00200",                  {5854, 6855, 6902, 6949, 6992, 7035, 7082, 7125, 7168}},
    {"00210",                  {5855, 6856, 6903, 6950, 6993, 7036, 7083, 7126, 7169}},
    {"00220",                  {5856, 6857, 6904, 6951, 6994, 7037, 7084, 7127, 7170}},
    {"00230",                  {5857, 6858, 6905, 6952, 6995, 7038, 7085, 7128, 7171}},
    {"ViewCtrl",               {5859, 6860, 6907, 6954, 6997, 7040, 7087, 7130, 7173}},
    {"PageCtrl",               {5861, 6862, 6909, 6956, 6999, 7042, 7089, 7132, 7175}},
    {"00240",                  {5862, 6863, 6910, 6957, 7000, 7043, 7090, 7133, 7176}},
};
// clang-format on

// The item 5818 + k of the business sheet in copy c: T + k, or T + k - 4 from
// k = 32 on in a copy without e-filing items (which lacks k = 28 to 31).
int CopyId(int c, int k)
{
    if (!kETax[c] && k >= 28 && k <= 31)
        return -1;
    return kETax[c] || k < 28 ? kFirst[c] + k : kFirst[c] + k - 4;
}

TEST_F(KuteGen, EveryCopyHasItsItemsUnderTheIdRule)
{
    for (int c = 0; c < 9; ++c) {
        SCOPED_TRACE(kCopies[c]);
        for (const CopyItem& item : kCopyItems) {
            const int id = item.ids[c];
            // The listed ID follows the rule from the business sheet's ID.
            EXPECT_EQ(id, CopyId(c, item.ids[0] - 5818)) << item.code;
            if (id == -1) {
                const std::string name = std::string("Rv") + kCopies[c] + "_" + item.code;
                for (const CItemCatalogueEntry& e : InstalledCatalogue().Items())
                    EXPECT_NE(e.name, name) << e.id;
                continue;
            }
            const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
            ASSERT_NE(e, nullptr) << id;
            EXPECT_EQ(e->name, std::string("Rv") + kCopies[c] + "_" + item.code) << id;
            EXPECT_EQ(RvHasItemMaker(id), 1) << id;
            EXPECT_STREQ(RvItemFamily(id), "KUTE_GEN") << id;
        }
        // The plain inputs: the flag, the page count and the two closing
        // texts, made by the kind map and by no family.
        for (int k : {40, 42, 45, 46}) {
            const int id = CopyId(c, k);
            const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
            ASSERT_NE(e, nullptr) << id;
            EXPECT_NE(e->kind, 0) << id;
            EXPECT_EQ(RvHasItemMaker(id), 0) << id;
            EXPECT_EQ(e->model, std::string("Rv") + kCopies[c]) << id;
        }
        // The last item of a copy is its second closing text; the next ID
        // is no item of this copy.
        const int last = CopyId(c, 46);
        const CItemCatalogueEntry* next = InstalledCatalogue().FindId(last + 1);
        if (next) {
            EXPECT_NE(next->model.rfind(std::string("Rv") + kCopies[c], 0), 0u) << last + 1;
        }
    }
    // The white business sheet in particular.
    EXPECT_EQ(CopyId(4, 32), 6988);
    EXPECT_EQ(CopyId(4, 35), 6991);
    EXPECT_EQ(CopyId(4, 40), 6996);
    EXPECT_EQ(CopyId(4, 42), 6998);
    EXPECT_EQ(CopyId(4, 45), 7001);
    EXPECT_EQ(CopyId(4, 46), 7002);
    // The closing texts that the rental sheets' numbers meet: one item each,
    // the depreciation sheets' plain texts.
    for (int id : {5863, 5864, 7177, 7178}) {
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->kind, 6) << id;
        EXPECT_EQ(e->model, id < 7000 ? "RvKUTE_GEN" : "RvKUTE_SIZ_GEN") << id;
    }
}

// The row groups: the business and other-income sheets register their
// members with the rate text before the two rate lines, the others in ID
// order; the sheets without e-filing items have 28 row items.
TEST_F(KuteGen, RowGroupsRegisterTheirMembersInTheirOrder)
{
    MakeFamilies({"KUTE_GEN"});
    for (int c = 0; c < 9; ++c) {
        SCOPED_TRACE(kCopies[c]);
        const int t = kFirst[c];
        std::vector<int> expected;
        for (int k = 0; k < (kETax[c] ? 32 : 28); ++k)
            expected.push_back(t + k);
        if (c < 2) {
            expected[12] = t + 14;
            expected[13] = t + 12;
            expected[14] = t + 13;
        }
        CIDObject* group = CIDObject::zGetGrowIDObject(CopyId(c, 32));
        ASSERT_NE(group, nullptr);
        const CWordArray* members = group->GetStructMember();
        ASSERT_NE(members, nullptr);
        std::vector<int> actual;
        for (INT_PTR i = 0; i < members->GetSize(); ++i)
            actual.push_back((*members)[i]);
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
