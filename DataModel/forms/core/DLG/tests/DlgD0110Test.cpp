// The import dialogs: the statement list of D0120 follows the statements the
// return uses, with its own captions, and each rebuild puts the choice back to
// the first position; the ticks of D0110's rows start TRUE.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class DlgD0110 : public CRvKitTest {};

constexpr const char* kNoRow = "<no item>";

TEST_F(DlgD0110, TheStatementListFollowsTheSelection)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "no statement selected: an empty list, the choice at 0",
         {{375, 0, "10"}, {371, 0, "TRUE"}},
         {{1954, 0, kNoRow}, {1955, 0, "0"}}},
        {__LINE__, "only the white real-estate statement",
         {{375, 0, "130"}, {371, 0, "TRUE"}, {375, 1, "70"}, {371, 1, "FALSE"}},
         {{1953, 0, "130"}, {1954, 0, "収支内訳書 不動産所得用"}, {1954, 1, kNoRow}, {1955, 0, "0"}}},
        {__LINE__, "the list's order, not the selection rows' order",
         {{375, 0, "140"}, {371, 0, "TRUE"}, {375, 1, "110"}, {371, 1, "TRUE"},
          {375, 2, "80"}, {371, 2, "TRUE"}, {375, 3, "60"}, {371, 3, "TRUE"}},
         {{1953, 0, "80"}, {1954, 0, "青色申告決算書 その他所得用(一般用)"},
          {1953, 1, "110"}, {1954, 1, "収支内訳書 営業所得用(一般用)"},
          {1953, 2, "140"}, {1954, 2, "収支内訳書 農業所得用"}, {1954, 3, kNoRow}}},
        {__LINE__, "every statement",
         {{375, 0, "70"}, {371, 0, "TRUE"}, {375, 1, "80"}, {371, 1, "TRUE"}, {375, 2, "90"}, {371, 2, "TRUE"},
          {375, 3, "100"}, {371, 3, "TRUE"}, {375, 4, "110"}, {371, 4, "TRUE"}, {375, 5, "120"}, {371, 5, "TRUE"},
          {375, 6, "130"}, {371, 6, "TRUE"}, {375, 7, "140"}, {371, 7, "TRUE"}},
         {{1954, 0, "青色申告決算書 営業所得用(一般用)"}, {1954, 2, "青色申告決算書 不動産所得用"},
          {1954, 3, "青色申告決算書 農業所得用"}, {1954, 5, "収支内訳書 その他所得用(一般用)"},
          {1953, 7, "140"}, {1954, 8, kNoRow}}},
        {__LINE__, "a changed selection rebuilds the list and resets the choice",
         {{375, 0, "90"}, {371, 0, "TRUE"}, {375, 1, "130"}, {371, 1, "TRUE"}},
         {{1953, 1, "130"}},
         {{{{1955, 0, "1"}, {371, 0, "FALSE"}}, {{1955, 0, "0"}, {1953, 0, "130"}, {1954, 1, kNoRow}}},
          {{{1955, 0, "2"}, {375, 1, "60"}}, {{1955, 0, "0"}, {1954, 0, kNoRow}}},
          {{{1955, 0, "1"}, {371, 0, "TRUE"}}, {{1955, 0, "0"}, {1953, 0, "90"}, {1954, 1, kNoRow}}}}},
    });
    // clang-format on
}

TEST_F(DlgD0110, NewRowsStartTicked)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "rows made by the dialog",
         {{1937, 1, "列"}, {1947, 2, "項目"}, {1943, 0, "w"}},
         {{1936, 0, "TRUE"}, {1936, 1, "TRUE"}, {1946, 0, "TRUE"}, {1946, 2, "TRUE"},
          {1942, 0, RV_NULL}, {1938, 1, RV_NULL}}},
        {__LINE__, "a tick taken off stays off; the other rows keep theirs",
         {{1936, 0, "FALSE"}, {1939, 1, "x"}},
         {{1936, 0, "FALSE"}, {1936, 1, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
