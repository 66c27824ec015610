// The comprehensive transfer dialogs D3100 (short-term) and D3110
// (long-term) and the occasional-income dialog D3120: the statement's
// columns of their kind, the breakdown rows of their kind, the user's
// figures, and the figures shown from sections B and D. The statement, the
// breakdown and the sheet's sections are stand-in inputs.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";
const std::vector<RvCell> kPage4 = {{375, 0, "60"}, {371, 0, "TRUE"}};

// A normal breakdown row of a kind position (10586) with revenue, expenses
// and its texts.
std::vector<RvCell> BreakdownRow(int row, const char* position, const char* revenue, const char* expenses = RV_NULL,
                                 const char* text2 = RV_NULL, const char* text1 = RV_NULL)
{
    return {{10584, row, "0"},      {10586, row, position}, {10609, row, revenue},
            {10625, row, expenses}, {10592, row, text2},    {10594, row, text1}};
}

// The statement's column figures that the scenarios give by hand in place of
// the statement's own rules.
const std::vector<RvStandIn> kStatementFigures = {14063, 14067, 14069, 14084, 14088, 14090,
                                                  14185, 14189, 14191, 14204, 14208, 14210};

class ComprehensiveTransfer : public CRvKitTest {
protected:
    ComprehensiveTransfer() { m_StandInFirst = kStatementFigures; }

    // The scenarios over the family's items with the items of the
    // income-by-kind sheet given standing in as plain inputs (the cells set
    // them), as they did before the sheet was built.
    void RunWithSheet(const std::vector<RvCell>& sheet, const std::vector<RvScenario>& scenarios)
    {
        m_StandInFirst = kStatementFigures;
        for (const RvCell& c : sheet)
            m_StandInFirst.push_back(c.id);
        Run({"SIDataDlg"}, scenarios);
    }
};

TEST_F(ComprehensiveTransfer, FromTheStatement)
{
    const std::string place50 = std::string(47, 'P') + "あ" + "Q";  // 50 bytes, byte 48 a trail byte
    const std::string place47 = std::string(47, 'P');
    const std::string kind60(60, 'K');
    // Row 0: column 3 long-term (position 2 of its list), column 4
    // short-term (position 1); row 1: column 1 short-term.
    const std::vector<RvCell> rows = {{14177, 0, "2"},
                                      {14185, 0, "7000"},
                                      {14187, 0, "100"},
                                      {14191, 0, "6900"},
                                      {14196, 0, "1"},
                                      {14204, 0, "300"},
                                      {14206, 0, "10"},
                                      {14208, 0, "5"},
                                      {14210, 0, "285"},
                                      {14053, 1, "1"},
                                      {14063, 1, "50"},
                                      {14065, 1, "1"},
                                      {14069, 1, "49"},
                                      {13911, 0, kind60.c_str()},
                                      {13915, 0, place50.c_str()},
                                      {13911, 1, "二"},
                                      {13915, 1, "二"}};
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{13885, 2}}, {
        {__LINE__, "short-term: column 4 of row 0 and column 1 of row 1; long-term: column 3 of row 0", rows,
         {{3047, 0, "350"}, {3048, 0, "16"}, {3049, 0, "334"}, {3045, 0, kind60.c_str()},
          {3046, 0, place47.c_str()},
          {3059, 0, "7000"}, {3060, 0, "100"}, {3061, 0, "6900"}, {3057, 0, kind60.c_str()}}},
        {__LINE__, "long-term column 2 counts for the long-term dialog only",
         Join({rows, {{14074, 1, "1"}, {14084, 1, "20"}, {14090, 1, "19"}}}),
         {{3047, 0, "350"}, {3059, 0, "7020"}, {3061, 0, "6919"}}},
        {__LINE__, "the long-term dialog takes its texts from its own first row",
         {{14177, 1, "2"}, {14185, 1, "9"}, {13911, 0, "一"}, {13911, 1, "二"}, {13915, 1, "場所"}},
         {{3059, 0, "9"}, {3057, 0, "二"}, {3058, 0, "場所"}, {3047, 0, RV_NULL}, {3045, 0, RV_NULL},
          {3046, 0, RV_NULL}, {3049, 0, RV_NULL}}},
        {__LINE__, "a column of no kind chosen counts for neither", {{14196, 0, "0"}, {14204, 0, "300"}},
         {{3047, 0, RV_NULL}, {3059, 0, RV_NULL}}},
        {__LINE__, "manual choice: nothing taken, the balance from the user's figures",
         Join({rows, {{3044, 0, "1"}, {3047, 0, "500", IDC_IC_INPUT}, {3048, 0, "100", IDC_IC_INPUT}}}),
         {{3047, 0, "500"}, {3049, 0, "400"}, {3045, 0, RV_NULL}, {3046, 0, RV_NULL}}},
        {__LINE__, "manual choice untouched: revenue minus expenses is null", Join({rows, {{3056, 0, "1"}}}),
         {{3059, 0, RV_NULL}, {3061, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ComprehensiveTransfer, FromTheBreakdown)
{
    m_StandInFirst.push_back(sidlgtest::BreakdownStandIn());
    // Short-term transfer is position 11 of the breakdown's kind list,
    // long-term 12; row 1 is a subtotal row.
    const std::vector<RvCell> rows = Join({BreakdownRow(0, "11", "1000", "300", "A", "B"),
                                           {{10584, 1, "1"}, {10586, 1, "11"}, {10609, 1, "5000"}},
                                           BreakdownRow(2, "11", "200"),
                                           BreakdownRow(3, "12", "70", "7", "L"),
                                           {{10590, 0, "土地"}, {10590, 3, "株"}}});
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{10634, 4}}, {
        {__LINE__, "the breakdown chosen: the normal rows of each kind",
         Join({rows, {{3044, 0, "0"}, {3056, 0, "0"}}}),
         {{3054, 0, "0"}, {3054, 1, "2"}, {3054, 2, kNoRow}, {3047, 0, "1200"}, {3048, 0, "300"},
          {3049, 0, "900"}, {3045, 0, "土地"}, {3046, 0, "AB 他1件"},
          {3066, 0, "3"}, {3059, 0, "70"}, {3060, 0, "7"}, {3061, 0, "63"}, {3057, 0, "株"}, {3058, 0, "L"}}},
        {__LINE__, "the statement chosen: the breakdown is not read", rows,
         {{3054, 0, "0"}, {3047, 0, RV_NULL}, {3045, 0, RV_NULL}, {3046, 0, RV_NULL}}},
        {__LINE__, "no breakdown row of the kind: one empty row, null figures",
         Join({BreakdownRow(0, "13", "10"), {{3044, 0, "0"}}}),
         {{3054, 0, RV_NULL}, {3054, 1, kNoRow}, {3047, 0, RV_NULL}, {3046, 0, RV_NULL}, {3049, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ComprehensiveTransfer, OccasionalIncome)
{
    m_StandInFirst.push_back(sidlgtest::BreakdownStandIn());
    // Occasional income: position 6 of the return A's kind list, 13 of the
    // longer list.
    const std::string t20(20, 'A');
    const std::string t22(22, 'B');
    const std::string t23(23, 'B');
    const std::string with = t20 + t22 + " 他2件";  // 48 bytes
    const std::string without = t20 + t23;          // 43 bytes: the suffix would pass 48
    auto row = [](int r, const char* position) { return std::vector<RvCell>{{10584, r, "0"}, {10586, r, position}}; };
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{10634, 3}}, {
        {__LINE__, "return A: the shorter list",
         Join({{{5, 0, "0"}}, row(0, "6"), {{10609, 0, "100"}, {10617, 0, "10"}, {10613, 0, "3"},
               {10625, 0, "40"}, {10590, 0, "賞金"}}}),
         {{3078, 0, "0"}, {3071, 0, "100"}, {3074, 0, "10"}, {3075, 0, "3"}, {3072, 0, "40"}, {3069, 0, "賞金"}}},
        {__LINE__, "return B: position 6 is interest", Join({{{5, 0, "1"}}, row(0, "6"), {{10609, 0, "100"}}}),
         {{3078, 0, RV_NULL}, {3071, 0, RV_NULL}}},
        {__LINE__, "return B: the longer list", Join({{{5, 0, "1"}}, row(1, "13"), {{10609, 1, "100"}}}),
         {{3078, 0, "1"}, {3071, 0, "100"}}},
        {__LINE__, "three rows: the suffix when it stays within 48 bytes",
         Join({{{5, 0, "0"}}, row(0, "6"), row(1, "6"), row(2, "6"),
               {{10592, 0, t20.c_str()}, {10594, 0, t22.c_str()}}}),
         {{3070, 0, with.c_str()}}},
        {__LINE__, "three rows: the first row's text alone when the suffix passes 48 bytes",
         Join({{{5, 0, "0"}}, row(0, "6"), row(1, "6"), row(2, "6"),
               {{10592, 0, t20.c_str()}, {10594, 0, t23.c_str()}}}),
         {{3070, 0, without.c_str()}}},
        {__LINE__, "two rows without texts: the suffix alone",
         Join({{{5, 0, "0"}}, row(0, "6"), row(2, "6")}), {{3070, 0, " 他1件"}}},
        {__LINE__, "manual choice: nothing from the breakdown",
         Join({{{5, 0, "0"}, {3068, 0, "1"}}, row(0, "6"), {{10609, 0, "100"}, {10592, 0, "X"}}}),
         {{3078, 0, "0"}, {3071, 0, RV_NULL}, {3070, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ComprehensiveTransfer, FiguresShownFromSectionsBAndD)
{
    const std::vector<RvCell> sectionB = {{7916, 0, "1"},  {7917, 0, "2"},  {7927, 0, "3"},  {7920, 0, "4"},
                                          {7942, 0, "11"}, {7943, 0, "12"}, {7953, 0, "13"}, {7946, 0, "14"},
                                          {7967, 0, "22"}, {7977, 0, "23"}, {7970, 0, "24"}};
    const std::vector<RvCell> sectionD = {{8145, 0, "-1"},  {8146, 0, "-2"},  {8150, 0, "-3"},  {8148, 0, "-4"},
                                          {8175, 0, "-11"}, {8176, 0, "-12"}, {8180, 0, "-13"}, {8178, 0, "-14"},
                                          {8190, 0, "-22"}, {8194, 0, "-23"}, {8192, 0, "-24"}};
    // clang-format off
    RunWithSheet(Join({sectionB, sectionD}), {
        {__LINE__, "section B", Join({sectionB, sectionD}),
         {{3050, 0, "1"}, {3051, 0, "2"}, {3052, 0, "3"}, {3053, 0, "4"}, {3062, 0, "11"}, {3063, 0, "12"},
          {3064, 0, "13"}, {3065, 0, "14"}, {3073, 0, "22"}, {3076, 0, "23"}, {3077, 0, "24"}}},
        {__LINE__, "the loss return: section D", Join({sectionB, sectionD, kPage4}),
         {{3050, 0, "-1"}, {3051, 0, "-2"}, {3052, 0, "-3"}, {3053, 0, "-4"}, {3062, 0, "-11"}, {3063, 0, "-12"},
          {3064, 0, "-13"}, {3065, 0, "-14"}, {3073, 0, "-22"}, {3076, 0, "-23"}, {3077, 0, "-24"}}},
        {__LINE__, "a deduction typed over stands", Join({sectionB, {{3051, 0, "9", IDC_IC_INPUT}}}),
         {{3051, 0, "9"}, {3050, 0, "1"}}},
    });
    // clang-format on
}

TEST_F(ComprehensiveTransfer, EveryColumnOfTheStatementAddsItsOwnFigures)
{
    // Row 0: column 1 and column 3 short-term (position 1 of their lists);
    // row 1: column 2 and column 4 long-term (position 1 and 2). Every
    // figure a power of two of its own.
    const std::vector<RvCell> rows = {
        {14053, 0, "1"},    {14063, 0, "1"},     {14065, 0, "2"},     {14067, 0, "4"},     {14069, 0, "8"},
        {14177, 0, "1"},    {14185, 0, "16"},    {14187, 0, "32"},    {14189, 0, "64"},    {14191, 0, "128"},
        {14074, 1, "1"},    {14084, 1, "256"},   {14086, 1, "512"},   {14088, 1, "1024"},  {14090, 1, "2048"},
        {14196, 1, "2"},    {14204, 1, "4096"},  {14206, 1, "8192"},  {14208, 1, "16384"}, {14210, 1, "32768"},
        {13911, 0, "短"},   {13915, 0, "一丁目"}, {13911, 1, "長"},    {13915, 1, "二丁目"},
    };
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{13885, 2}}, {
        {__LINE__, "columns 1 and 3 short-term, 2 and 4 long-term", rows,
         {{3047, 0, "17"}, {3048, 0, "102"}, {3049, 0, "136"}, {3045, 0, "短"}, {3046, 0, "一丁目"},
          {3059, 0, "4352"}, {3060, 0, "26112"}, {3061, 0, "34816"}, {3057, 0, "長"}, {3058, 0, "二丁目"}}},
    });
    // clang-format on
}

}  // namespace
