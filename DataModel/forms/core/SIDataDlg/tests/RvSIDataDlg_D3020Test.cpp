// The income details of business, agriculture and real estate, worked out by
// hand: the statement of the return's colour with choice 0, the breakdown
// rows of the dialog's kinds with choice 1, nothing with choice 2. The
// statements' items stand in as plain inputs.
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"

using namespace kittest;
using namespace sidlgtest;

namespace {

class SIDataDlgD3020 : public CRvSIDataDlgTest {
protected:
    void Statements(const std::vector<RvScenario>& scenarios)
    {
        Scenarios({3879, 3880, 6227, 6228, 4996, 4997, 6623, 6624, 3897, 5018, 6245, 6645, 3902, 3934,
                   3941, 3948, 3942, 3956, 6250, 6282, 6289, 6296, 6290, 6304, 5023, 5054, 5061, 6650,
                   6681, 6688, 5056, 6683, 3955, 6303, 4568, 4569, 5410, 5411, 4590, 5432, 4622, 4629,
                   4636, 4630, 5465, 5467, 4643, 4292, 5214, 4311, 5227, 4313, 5229, 4320, 4322, 5235},
                  scenarios);
    }
};

// Blue or white return and the choices of the three dialogs.
std::vector<RvCell> Choices(const char* colour, const char* choice, std::vector<RvCell> more = {})
{
    return Join({{{9, 0, colour}, {2954, 0, choice}, {2965, 0, choice}, {2976, 0, choice}}, more});
}

// The business statements' figures of both colours.
const std::vector<RvCell> kBusiness = {
    {3897, 0, "1000"},   {6245, 0, "200"},    {3902, 0, "4000000"}, {3934, 0, "2500000"},
    {3941, 0, "100000"}, {3948, 0, "300000"}, {3942, 0, "300000"},  {3955, 0, "650000"},
    {5018, 0, "500"},    {5023, 0, "10"},     {5054, 0, "20"},      {5061, 0, "30"},
    {6650, 0, "1"},      {6681, 0, "2"},      {6688, 0, "3"},       {5056, 0, "7"},
};

TEST_F(SIDataDlgD3020, BusinessFromTheStatementOfTheColour)
{
    // Blue expenses: (4,000,000 + 2,500,000 - 100,000) + (300,000 - 300,000)
    // with the other-income statement empty.
    // clang-format off
    Statements({
        {__LINE__, "blue", Choices("0", "0", kBusiness),
         {{2957, 0, "1200"}, {2958, 0, "6400000"}, {2959, 0, "300000"}, {2960, 0, "650000"},
          {2955, 0, RV_NULL}, {2961, 0, RV_NULL}, {2962, 0, RV_NULL}}},
        {__LINE__, "blue, every term of both statements",
         Choices("0", "0", {{3902, 0, "1"}, {3934, 0, "2"}, {3941, 0, "4"}, {3948, 0, "8"}, {3942, 0, "16"},
                            {3956, 0, "32"}, {6250, 0, "64"}, {6282, 0, "128"}, {6289, 0, "256"},
                            {6296, 0, "512"}, {6290, 0, "1024"}, {6304, 0, "2048"}, {6303, 0, "5"}}),
         // 1 + 2 - 4 + 8 - 16 + 32 + 64 + 128 - 256 + 512 - 1024 + 2048
         {{2958, 0, "1495"}, {2959, 0, "1040"}, {2960, 0, "5"}, {2957, 0, RV_NULL}}},
        {__LINE__, "white: no blue-return deduction", Choices("1", "0", kBusiness),
         {{2957, 0, "500"}, {2958, 0, "66"}, {2959, 0, "7"}, {2960, 0, RV_NULL}}},
        {__LINE__, "an empty colour reads the white statement", Choices(RV_NULL, "0", kBusiness),
         {{2957, 0, "500"}, {2958, 0, "66"}, {2959, 0, "7"}, {2960, 0, RV_NULL}}},
        {__LINE__, "manual: nothing", Choices("0", "2", kBusiness),
         {{2957, 0, RV_NULL}, {2958, 0, RV_NULL}, {2959, 0, RV_NULL}, {2960, 0, RV_NULL}}},
        {__LINE__, "an empty choice: nothing", Choices("0", RV_NULL, kBusiness),
         {{2957, 0, RV_NULL}, {2958, 0, RV_NULL}, {2960, 0, RV_NULL}}},
        {__LINE__, "a figure typed over the calculated one stands", Choices("0", "0", kBusiness),
         {{2957, 0, "1200"}},
         {{{{2957, 0, "5", IDC_IC_INPUT}, {3897, 0, "7000"}}, {{2957, 0, "5"}}},
          {{{2957, 0, RV_NULL, IDC_IC_CALC}}, {{2957, 0, "7200"}}}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3020, BusinessPlaceFromTheSelectedStatements)
{
    const std::vector<RvCell> texts = {{3879, 0, "東京都"}, {3880, 0, "千代田区"}, {6227, 0, "大阪"},
                                       {6228, 0, "北区"},   {4996, 0, "横浜"},     {6624, 0, "西区"}};
    auto blue = [&](std::vector<RvCell> selection) { return Join({Choices("0", "0", texts), selection}); };
    auto white = [&](std::vector<RvCell> selection) { return Join({Choices("1", "0", texts), selection}); };
    const std::vector<RvCell> both = {{375, 0, "70"}, {371, 0, "TRUE"}, {375, 1, "80"}, {371, 1, "TRUE"}};
    // "A" and 21 double-byte characters: 43 bytes, no room for " 他1件".
    const char* bytes43 = Repeat("A", "漢", 21);
    const char* bytes42 = Repeat("", "漢", 21);
    // 50 bytes, cut to 48; 49 with byte 48 a second byte, cut to 47.
    const char* bytes50 = Repeat("AA", "漢", 24);
    const char* bytes49 = Repeat("A", "漢", 24);
    // clang-format off
    Statements({
        {__LINE__, "blue, only the business statement", blue({{375, 0, "70"}, {371, 0, "TRUE"}}),
         {{2956, 0, "東京都千代田区"}}},
        {__LINE__, "blue, only the other-income statement", blue({{375, 0, "80"}, {371, 0, "TRUE"}}),
         {{2956, 0, "大阪北区"}}},
        {__LINE__, "blue, both", blue(both), {{2956, 0, "東京都千代田区 他1件"}}},
        {__LINE__, "blue, neither selected", blue({{375, 0, "70"}, {371, 0, "FALSE"}, {375, 1, "80"}}),
         {{2956, 0, RV_NULL}}},
        {__LINE__, "blue, the white statements selected count for nothing",
         blue({{375, 0, "110"}, {371, 0, "TRUE"}, {375, 1, "120"}, {371, 1, "TRUE"}}), {{2956, 0, RV_NULL}}},
        {__LINE__, "white, both: one part of each text empty",
         white({{375, 0, "110"}, {371, 0, "TRUE"}, {375, 1, "120"}, {371, 1, "TRUE"}}), {{2956, 0, "横浜 他1件"}}},
        {__LINE__, "white, only the other-income statement", white({{375, 0, "120"}, {371, 0, "TRUE"}}),
         {{2956, 0, "西区"}}},
        {__LINE__, "both selected, the first text empty: the suffix alone",
         blue(Join({both, {{3879, 0, RV_NULL}, {3880, 0, RV_NULL}}})), {{2956, 0, " 他1件"}}},
        {__LINE__, "both selected, 42 bytes: the suffix fits",
         blue(Join({both, {{3879, 0, bytes42}, {3880, 0, RV_NULL}}})), {{2956, 0, Repeat(bytes42, " 他1件", 1)}}},
        {__LINE__, "both selected, 43 bytes: no suffix",
         blue(Join({both, {{3879, 0, bytes43}, {3880, 0, RV_NULL}}})), {{2956, 0, bytes43}}},
        {__LINE__, "50 bytes are cut to 48", blue({{375, 0, "70"}, {371, 0, "TRUE"}, {3879, 0, bytes50}}),
         {{2956, 0, Repeat("AA", "漢", 23)}}},
        {__LINE__, "49 bytes are cut to 47, not splitting a character",
         blue({{375, 0, "70"}, {371, 0, "TRUE"}, {3879, 0, bytes49}, {3880, 0, RV_NULL}}),
         {{2956, 0, Repeat("A", "漢", 23)}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3020, AgricultureAndRealEstateFromTheStatement)
{
    const std::vector<RvCell> figures = {
        {4568, 0, "北海道"}, {4569, 0, "札幌"}, {5410, 0, "青森"},   {5411, 0, RV_NULL}, {4590, 0, "900"},
        {5432, 0, "800"},    {4622, 0, "1000"}, {4629, 0, "100"},    {4636, 0, "50"},    {4630, 0, "30"},
        {5465, 0, "700"},    {5467, 0, "60"},   {4643, 0, "650000"}, {4292, 0, "2000"},  {5214, 0, "1900"},
        {4311, 0, "300"},    {5227, 0, "290"},  {4313, 0, "40"},     {5229, 0, "41"},    {4320, 0, "100000"},
        {4322, 0, "12"},     {5235, 0, "13"},
    };
    // clang-format off
    Statements({
        {__LINE__, "blue", Choices("0", "0", figures),
         {{2967, 0, "北海道札幌"}, {2968, 0, "900"}, {2969, 0, "920"}, {2970, 0, "30"}, {2971, 0, "650000"},
          {2979, 0, "2000"}, {2980, 0, "300"}, {2981, 0, "40"}, {2982, 0, "100000"}, {2983, 0, "12"},
          {2978, 0, RV_NULL}, {2966, 0, RV_NULL}, {2972, 0, RV_NULL}}},
        {__LINE__, "white", Choices("1", "0", figures),
         {{2967, 0, "青森"}, {2968, 0, "800"}, {2969, 0, "700"}, {2970, 0, "60"}, {2971, 0, RV_NULL},
          {2979, 0, "1900"}, {2980, 0, "290"}, {2981, 0, "41"}, {2982, 0, RV_NULL}, {2983, 0, "13"},
          {2978, 0, RV_NULL}}},
        {__LINE__, "blue, only the expenses' first terms",
         Choices("0", "0", {{4622, 0, "1000"}, {4629, 0, "100"}}), {{2969, 0, "900"}, {2967, 0, RV_NULL}}},
        {__LINE__, "manual", Choices("0", "2", figures),
         {{2967, 0, RV_NULL}, {2968, 0, RV_NULL}, {2969, 0, RV_NULL}, {2983, 0, RV_NULL}}},
    });
    // clang-format on
}

// Breakdown rows, kind list pattern 3: position 1 is business, 2 other
// business, 3 agriculture, 4 real estate. Rows 0 and 2 are business, row 1
// a subtotal, row 3 agriculture, row 4 business without an attribute.
std::vector<RvCell> BusinessRows()
{
    return Join({
        Breakdown(0, "0", "1",
                  {{10590, "小売"},
                   {10592, "東京"},
                   {10594, "1-1"},
                   {10609, "100"},
                   {10625, "40"},
                   {10627, "5"},
                   {10629, "10"},
                   {10617, "3"},
                   {10613, "1"}}),
        Breakdown(1, "1", "1", {{10609, "999"}}),
        Breakdown(2, "0", "2", {{10590, "卸売"}, {10609, "50"}, {10617, "2"}}),
        Breakdown(3, "0", "3", {{10609, "7"}, {10592, "畑"}}),
        Breakdown(4, RV_NULL, "1", {{10609, "5000"}}),
    });
}

TEST_F(SIDataDlgD3020, FromTheBreakdownRowsOfTheKinds)
{
    const std::vector<RvCell> rows = BusinessRows();
    // clang-format off
    Statements({
        {__LINE__, "business: rows 0 and 2; agriculture row 3; no real-estate row",
         Choices("0", "1", rows),
         {{2963, 0, "0"}, {2963, 1, "2"},
          {2955, 0, "小売"}, {2956, 0, "東京1-1 他1件"}, {2957, 0, "150"}, {2958, 0, "40"}, {2959, 0, "5"},
          {2960, 0, "10"}, {2961, 0, "5"}, {2962, 0, "1"},
          {2974, 0, "3"}, {2966, 0, RV_NULL}, {2967, 0, "畑"}, {2968, 0, "7"},
          {2969, 0, RV_NULL},
          {2984, 0, RV_NULL}, {2977, 0, RV_NULL}, {2978, 0, RV_NULL}, {2979, 0, RV_NULL}}},
        {__LINE__, "the breakdown's rows are kept whatever the choice; the figures are not",
         Choices("0", "0", rows),
         {{2963, 0, "0"}, {2963, 1, "2"}, {2955, 0, RV_NULL}, {2961, 0, RV_NULL}, {2957, 0, RV_NULL}}},
        {__LINE__, "a real-estate row with its debt interest",
         Choices("1", "1", Breakdown(2, "0", "4", {{10609, "80"}, {10631, "6"}, {10594, "駅前"}})),
         {{2984, 0, "2"}, {2979, 0, "80"}, {2983, 0, "6"}, {2978, 0, "駅前"}, {2963, 0, RV_NULL},
          {2957, 0, RV_NULL}, {2956, 0, RV_NULL}}},
        {__LINE__, "a row changing kind moves between the lists",
         Choices("0", "1", Breakdown(0, "0", "1", {{10609, "100"}})),
         {{2963, 0, "0"}, {2957, 0, "100"}, {2974, 0, RV_NULL}},
         {{{{10586, 0, "3"}}, {{2963, 0, RV_NULL}, {2957, 0, RV_NULL}, {2974, 0, "0"}, {2968, 0, "100"}}}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3020, TheRowListsHoldTheirRowsOnly)
{
    Statements(
        {{__LINE__, "business rows 0 and 2, agriculture row 3", Choices("0", "1", BusinessRows()), {{2963, 1, "2"}}}});
    EXPECT_EQ(CIDObject::zGetArraySize(2963), 2);
    EXPECT_EQ(CIDObject::zGetArraySize(2974), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(2984), 1);
    EXPECT_TRUE(CIDObject::zIsEmpty(2984, 0));
}

TEST_F(SIDataDlgD3020, EveryWhiteSourceHasItsOwnFigure)
{
    // The white statements' figures that the blue-return cases above leave
    // empty, each a power of two or a text of its own.
    const std::vector<RvCell> white = {{5018, 0, "1"},    {6645, 0, "2"},    {5056, 0, "4"},    {6683, 0, "8"},
                                       {4996, 0, "横浜"}, {4997, 0, "中区"}, {6623, 0, "川崎"}, {6624, 0, "幸区"},
                                       {5410, 0, "青森"}, {5411, 0, "弘前"}};
    // clang-format off
    Statements({
        {__LINE__, "white, both business statements",
         Choices("1", "0", Join({white, {{375, 0, "110"}, {371, 0, "TRUE"}, {375, 1, "120"}, {371, 1, "TRUE"}}})),
         {{2957, 0, "3"}, {2959, 0, "12"}, {2956, 0, "横浜中区 他1件"}, {2967, 0, "青森弘前"}}},
        {__LINE__, "white, only the statement for other income",
         Choices("1", "0", Join({white, {{375, 0, "120"}, {371, 0, "TRUE"}}})), {{2956, 0, "川崎幸区"}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3020, AgricultureAndRealEstateTakeEachColumnOfTheirRow)
{
    // Row 0 agriculture (position 3), row 1 real estate (position 4); every
    // column a power of two of its own.
    const std::vector<RvCell> rows = Join({
        Breakdown(0, "0", "3",
                  {{10590, "米"},
                   {10592, "北海道"},
                   {10594, "旭川"},
                   {10609, "1"},
                   {10625, "2"},
                   {10627, "4"},
                   {10629, "8"},
                   {10617, "16"},
                   {10613, "32"},
                   {10631, "64"}}),
        Breakdown(1, "0", "4",
                  {{10590, "貸家"},
                   {10592, "大阪"},
                   {10594, "北区"},
                   {10609, "128"},
                   {10625, "256"},
                   {10627, "512"},
                   {10629, "1024"},
                   {10631, "2048"},
                   {10617, "4096"},
                   {10613, "8192"}}),
    });
    // clang-format off
    Statements({
        {__LINE__, "the breakdown chosen", Choices("0", "1", rows),
         {{2974, 0, "0"}, {2966, 0, "米"}, {2967, 0, "北海道旭川"}, {2968, 0, "1"}, {2969, 0, "2"},
          {2970, 0, "4"}, {2971, 0, "8"}, {2972, 0, "16"}, {2973, 0, "32"},
          {2984, 0, "1"}, {2977, 0, "貸家"}, {2978, 0, "大阪北区"}, {2979, 0, "128"}, {2980, 0, "256"},
          {2981, 0, "512"}, {2982, 0, "1024"}, {2983, 0, "2048"}}},
    });
    // clang-format on
}

}  // namespace
