// Return form B, page 2: the comprehensive-taxation lines from the income by
// kind or from the typed rows, in two print areas. Scenarios worked out by
// hand from the page's rules; the income-by-kind figures are given by hand.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

// The stored table of the lines: three rows, as the record keeps them.
std::vector<std::pair<int, int>> TableRows()
{
    std::vector<std::pair<int, int>> rows;
    for (int id = 9307; id <= 9318; ++id)
        rows.push_back({id, 3});
    for (int id = 9565; id <= 9569; ++id)
        rows.push_back({id, 3});
    return rows;
}

class SisbPage2SogoKazei : public CSisbPage2ListsTest {
protected:
    SisbPage2SogoKazei()
    {
        // 7915 and 7941 stand in for every test of page 2.
        for (int id : {7929, 7910, 7911, 7916, 7955, 7936, 7937, 7942, 7978, 7962, 7963, 7966, 8152,
                       8140, 8141, 8144, 8145})
            m_StandInFirst.push_back(id);
    }

    void Lines(const std::vector<RvScenario>& scenarios) { RunLoaded({"SISB"}, kListModels, TableRows(), scenarios); }
};

// A line of an area: kind text, income, expenses, bracketed difference,
// difference, bracket text.
std::vector<RvCell> Line(int area, int row, const char* kind, const char* income, const char* expenses,
                         const char* bracketed, const char* difference, const char* bracket)
{
    const int first = area == 1 ? 9307 : 9313;
    return {{first, row, kind},          {first + 1, row, income},     {first + 2, row, expenses},
            {first + 3, row, bracketed}, {first + 4, row, difference}, {first + 5, row, bracket}};
}

constexpr const char* kBracket = "(               )";
constexpr const char* N = RV_NULL;

TEST_F(SisbPage2SogoKazei, FromTheIncomeByKind)
{
    // clang-format off
    Lines({
        {__LINE__, "short-term transfer with two differences: the second bracketed",
         {{7929, 0, "1"}, {7910, 0, "800000"}, {7911, 0, "500000"}, {7915, 0, "300000"}, {7916, 0, "250000"}},
         Join(Line(1, 0, "譲渡(短期)", "800000", "500000", "250000", "300000", kBracket),
              Line(2, 0, N, N, N, N, N, N))},
        {__LINE__, "equal differences: nothing bracketed",
         {{7929, 0, "1"}, {7915, 0, "300000"}, {7916, 0, "300000"}},
         Line(1, 0, "譲渡(短期)", N, N, N, "300000", N)},
        {__LINE__, "three kinds: the first in area 1, the others in area 2",
         {{7929, 0, "1"}, {7915, 0, "100"}, {7916, 0, "100"}, {7955, 0, "1"}, {7941, 0, "200"}, {7942, 0, "150"},
          {7978, 0, "1"}, {7962, 0, "900"}, {7966, 0, "300"}},
         Join({Line(1, 0, "譲渡(短期)", N, N, N, "100", N), Line(1, 1, N, N, N, N, N, N),
               Line(2, 0, "譲渡(長期)", N, N, "150", "200", kBracket), Line(2, 1, "一時", "900", N, N, "300", N)})},
        {__LINE__, "a kind whose check item is empty is left out",
         {{7915, 0, "100"}, {7955, 0, "1"}, {7941, 0, "200"}, {7942, 0, "200"}},
         Join(Line(1, 0, "譲渡(長期)", N, N, N, "200", N), Line(1, 1, N, N, N, N, N, N))},
        {__LINE__, "with the loss return's page 4: its own figures",
         Join(Selected({"60"}), {{7929, 0, "1"}, {7915, 0, "100"}, {8152, 0, "1"}, {8140, 0, "700"},
                                 {8144, 0, "400"}, {8145, 0, "400"}}),
         Join(Line(1, 0, "短期総合譲渡", "700", N, N, "400", N), Line(1, 1, N, N, N, N, N, N))},
    });
    // clang-format on
}

TEST_F(SisbPage2SogoKazei, FromTheTypedRows)
{
    // clang-format off
    Lines({
        {__LINE__, "rows 0 and 2 typed: two lines in area 1",
         {{9529, 0, "1"}, {9565, 0, "譲渡(短期)"}, {9569, 0, "1000"}, {9565, 2, "一時"}, {9566, 2, "5000"},
          {9568, 2, "10"}, {9569, 2, "20"}, {7929, 0, "1"}, {7915, 0, "300000"}},
         Join({Line(1, 0, "譲渡(短期)", N, N, N, "1000", N), Line(1, 1, "一時", "5000", N, "10", "20", kBracket),
               Line(2, 0, N, N, N, N, N, N), {{9530, 0, "FALSE"}}}),
         {// Back to the income by kind: the typed rows are locked and go.
          {{{9529, 0, "0"}},
           {{9530, 0, "TRUE"}, {9565, 0, RV_NULL}, {9569, 0, RV_NULL}, {9566, 2, RV_NULL},
            {9307, 0, "譲渡(短期)"}, {9311, 0, "300000"}, {9307, 1, RV_NULL}}}}},
        {__LINE__, "a method outside the list: only the initial values",
         {{9529, 0, "1"}, {9565, 0, "一時"}, {9529, 0, "5"}, {7929, 0, "1"}},
         Join(Line(1, 0, N, N, N, N, N, N), {{9565, 0, RV_NULL}})},
    });
    // clang-format on
}

}  // namespace
