// The income details of interest, and with them the rules that every dialog
// shares: the row list of the breakdown rows of the dialog's kind, the sums
// of a column over it, the kind text of its first row, and the payer text
// with " 他%d件" and the cut to 48 bytes (CP932 bytes: " 他1件" is 6).
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"

using namespace kittest;
using namespace sidlgtest;

namespace {

class SIDataDlgD3050 : public CRvSIDataDlgTest {
protected:
    void Interest(const std::vector<RvScenario>& scenarios, int rows = kBreakdownRows)
    {
        Scenarios({}, scenarios, {{10634, rows}});
    }
};

// Interest is position 5 of the kind list (pattern 3); 6 is dividends.
constexpr const char* kInterest = "5";

// n normal interest rows, the first with the payer texts.
std::vector<RvCell> InterestRows(int n, const char* second, const char* first)
{
    std::vector<RvCell> cells = {{2986, 0, "0"}, {10592, 0, second}, {10594, 0, first}};
    for (int r = 0; r < n; ++r)
        for (const RvCell& c : Breakdown(r, "0", kInterest))
            cells.push_back(c);
    return cells;
}

TEST_F(SIDataDlgD3050, TheRowListTakesTheNormalRowsOfTheKindInOrder)
{
    // clang-format off
    Interest({
        {__LINE__, "normal, subtotal, no attribute, another kind, normal",
         Join({{{2986, 0, "0"}},
               Breakdown(0, "0", kInterest, {{10609, "100"}, {10617, "15"}, {10590, "普通預金"}}),
               Breakdown(1, "1", kInterest, {{10609, "1000"}}),
               Breakdown(2, RV_NULL, kInterest, {{10609, "2000"}}),
               Breakdown(3, "0", "6", {{10609, "3000"}}),
               Breakdown(4, "0", kInterest, {{10609, "7"}, {10613, "2"}, {10590, "定期"}})}),
         {{2992, 0, "0"}, {2992, 1, "4"}, {2989, 0, "107"}, {2990, 0, "15"}, {2991, 0, "2"},
          {2987, 0, "普通預金"}, {2988, 0, " 他1件"}}},
        {__LINE__, "no interest row: one empty row, and nothing although the breakdown is chosen",
         Join({{{2986, 0, "0"}}, Breakdown(3, "0", "6", {{10609, "3000"}, {10590, "配当"}})}),
         {{2992, 0, RV_NULL}, {2989, 0, RV_NULL}, {2987, 0, RV_NULL}, {2988, 0, RV_NULL}, {2990, 0, RV_NULL}}},
        {__LINE__, "a row becoming a subtotal leaves the list",
         Join({{{2986, 0, "0"}}, Breakdown(1, "0", kInterest, {{10609, "5"}}),
               Breakdown(2, "0", kInterest, {{10609, "6"}})}),
         {{2992, 0, "1"}, {2992, 1, "2"}, {2989, 0, "11"}},
         {{{{10584, 1, "1"}}, {{2992, 0, "2"}, {2989, 0, "6"}}},
          {{{10584, 2, RV_NULL}}, {{2992, 0, RV_NULL}, {2989, 0, RV_NULL}}}}},
        {__LINE__, "rows whose columns are all empty: the sums stay null",
         Join({{{2986, 0, "0"}}, Breakdown(0, "0", kInterest), Breakdown(1, "0", kInterest)}),
         {{2992, 1, "1"}, {2989, 0, RV_NULL}, {2990, 0, RV_NULL}, {2988, 0, " 他1件"}}},
        {__LINE__, "manual: every figure null",
         Join({{{2986, 0, "1"}}, Breakdown(0, "0", kInterest, {{10609, "100"}, {10590, "普通預金"},
                                                               {10594, "銀行"}})}),
         {{2992, 0, "0"}, {2989, 0, RV_NULL}, {2987, 0, RV_NULL}, {2988, 0, RV_NULL}, {2990, 0, RV_NULL},
          {2991, 0, RV_NULL}}},
        {__LINE__, "an empty choice: every figure null",
         Join({{{2986, 0, RV_NULL}}, Breakdown(0, "0", kInterest, {{10609, "100"}})}), {{2989, 0, RV_NULL}}},
        {__LINE__, "a typed kind text stands; switched back it follows the row",
         Join({{{2986, 0, "0"}}, Breakdown(0, "0", kInterest, {{10590, "普通預金"}})}), {{2987, 0, "普通預金"}},
         {{{{2987, 0, "手書き", IDC_IC_INPUT}, {10590, 0, "定期"}}, {{2987, 0, "手書き"}}},
          {{{2987, 0, RV_NULL, IDC_IC_CALC}}, {{2987, 0, "定期"}}}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3050, ThePayerTextOfTheRows)
{
    const char* bytes42 = Repeat("", "漢", 21);
    const char* bytes43 = Repeat("A", "漢", 21);
    const char* bytes41 = Repeat("A", "漢", 20);
    // clang-format off
    Interest({
        {__LINE__, "17 bytes and one more row: 23 bytes", InterestRows(2, "東京都千代田区", "1-1"),
         {{2988, 0, "東京都千代田区1-1 他1件"}}},
        {__LINE__, "one row: no suffix", InterestRows(1, "東京都千代田区", "1-1"), {{2988, 0, "東京都千代田区1-1"}}},
        {__LINE__, "only the first text", InterestRows(1, RV_NULL, "1-1"), {{2988, 0, "1-1"}}},
        {__LINE__, "three rows", InterestRows(3, "銀行", RV_NULL), {{2988, 0, "銀行 他2件"}}},
        {__LINE__, "42 bytes keep the suffix: 48", InterestRows(2, bytes42, RV_NULL),
         {{2988, 0, Repeat(bytes42, " 他1件", 1)}}},
        {__LINE__, "43 bytes drop it", InterestRows(2, RV_NULL, bytes43), {{2988, 0, bytes43}}},
        {__LINE__, "both texts empty: the suffix alone", InterestRows(2, RV_NULL, RV_NULL), {{2988, 0, " 他1件"}}},
        {__LINE__, "one row, 49 bytes: cut to 47, not splitting a character",
         InterestRows(1, Repeat("A", "漢", 24), RV_NULL), {{2988, 0, Repeat("A", "漢", 23)}}},
        {__LINE__, "one row, 50 bytes: cut to 48", InterestRows(1, "AA", Repeat("", "漢", 24)),
         {{2988, 0, Repeat("AA", "漢", 23)}}},
    });
    Interest({
        {__LINE__, "12 rows, 41 bytes: \" 他11件\" fits exactly", InterestRows(12, bytes41, RV_NULL),
         {{2988, 0, Repeat(bytes41, " 他11件", 1)}}},
        {__LINE__, "12 rows, 42 bytes: it does not", InterestRows(12, bytes42, RV_NULL), {{2988, 0, bytes42}}},
    }, 12);
    Interest({
        {__LINE__, "1000 rows: the count goes up to 999", InterestRows(1000, "銀行", RV_NULL),
         {{2992, 999, "999"}, {2988, 0, "銀行 他999件"}}},
    }, 1000);
    Interest({
        {__LINE__, "1001 rows: no suffix", InterestRows(1001, "銀行", RV_NULL),
         {{2992, 1000, "1000"}, {2988, 0, "銀行"}}},
    }, 1001);
    // clang-format on
}

}  // namespace
