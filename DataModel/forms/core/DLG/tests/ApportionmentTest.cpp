// The apportionment list of the foreign used building (dialog D6120), over
// the attachment's real list A: a row's amount 7524 is given through the
// row's own inputs (the amount 7521 and the limit 7523, both the amount, with
// nothing in 7520). The totals the dialog reads (the rows' total 7509, the
// basis 7516 and the amount to distribute 7518) are calculated by the
// attachment; most scenarios stand inputs in for them, so that each branch of
// the dialog is reached with figures of its own, and the last test takes them
// from the attachment itself.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

// A row of list A: its name and, through the amount 7521 and the limit 7523,
// its amount 7524 (RV_NULL leaves the row without an amount).
std::vector<RvCell> Row(int row, const char* name, const char* amount)
{
    return {{7519, row, name}, {7521, row, amount}, {7523, row, amount}};
}

class Apportionment : public CRvKitTest {
protected:
    void Scenarios(const std::vector<RvScenario>& scenarios)
    {
        m_StandInFirst = {7509, 7516, 7518};
        Run({"DLG"}, scenarios);
    }

    // Rows: A with 100, no name with 50, B without an amount, an empty row.
    static std::vector<RvCell> Rows(std::vector<RvCell> more = {})
    {
        std::vector<RvCell> rows;
        for (const auto& part :
             {Row(0, "A", "100"), Row(1, RV_NULL, "50"), Row(2, "B", RV_NULL), Row(3, RV_NULL, RV_NULL)})
            rows.insert(rows.end(), part.begin(), part.end());
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    }
};

TEST_F(Apportionment, LinesWithoutApportioning)
{
    // The lines of Rows() shown with their own amounts.
    const std::vector<RvCell> asEntered = {
        {2515, 0, "A"},     {2516, 0, "100"}, {2517, 0, RV_NULL}, {2515, 1, RV_NULL}, {2516, 1, "50"},
        {2517, 1, RV_NULL}, {2515, 2, "B"},   {2516, 2, RV_NULL}, {2517, 2, RV_NULL}, {2515, 3, kNoRow}};
    Scenarios({
        {__LINE__, "no basis: the rows' own amounts", Rows({{7518, 0, "300"}, {7509, 0, "150"}}), asEntered},
        {__LINE__, "a basis of 0 likewise", Rows({{7516, 0, "0"}, {7518, 0, "300"}, {7509, 0, "150"}}), asEntered},
        {__LINE__,
         "a basis without an amount to distribute: names only",
         Rows({{7516, 0, "1"}, {7509, 0, "150"}}),
         {{2515, 0, "A"}, {2516, 0, RV_NULL}, {2515, 1, "B"}, {2516, 1, RV_NULL}, {2515, 2, kNoRow}}},
        {__LINE__,
         "a basis without the rows' total: names only",
         Rows({{7516, 0, "1"}, {7518, 0, "300"}}),
         {{2515, 0, "A"}, {2515, 1, "B"}, {2516, 1, RV_NULL}, {2515, 2, kNoRow}}},
        {__LINE__,
         "nothing to distribute: rows with an amount show 0, a name alone no amount",
         Rows({{7516, 0, "1"}, {7518, 0, "0"}, {7509, 0, "150"}}),
         {{2515, 0, "A"},
          {2516, 0, "0"},
          {2515, 1, RV_NULL},
          {2516, 1, "0"},
          {2515, 2, "B"},
          {2516, 2, RV_NULL},
          {2517, 2, RV_NULL},
          {2515, 3, kNoRow}}},
        {__LINE__,
         "a total of 0 likewise",
         Rows({{7516, 0, "1"}, {7518, 0, "300"}, {7509, 0, "0"}}),
         {{2516, 0, "0"}, {2516, 1, "0"}, {2516, 2, RV_NULL}, {2515, 3, kNoRow}}},
        {__LINE__, "no rows: no lines", {{7516, 0, "1"}, {7518, 0, "300"}}, {{2515, 0, kNoRow}}},
    });
}

TEST_F(Apportionment, SharesAdjustedToTheAmount)
{
    // The basis 1 and the amount 100 to distribute, then the rows' total and
    // the rows.
    auto with = [](const char* total, std::initializer_list<std::vector<RvCell>> rows) {
        std::vector<RvCell> cells = {{7516, 0, "1"}, {7518, 0, "100"}, {7509, 0, total}};
        for (const auto& r : rows)
            cells.insert(cells.end(), r.begin(), r.end());
        return cells;
    };
    Scenarios({
        {__LINE__,
         "amounts 1, 2, 3: the product first, the remainder to the largest share",
         with("6", {Row(0, "X", "1"), Row(1, "Y", "2"), Row(2, "Z", "3")}),
         {{2515, 0, "X"},
          {2517, 0, "16.666666666666"},
          {2516, 0, "16"},
          {2515, 1, "Y"},
          {2517, 1, "33.333333333333"},
          {2516, 1, "33"},
          {2515, 2, "Z"},
          {2517, 2, "50"},
          {2516, 2, "51"},
          {2515, 3, kNoRow}}},
        {__LINE__,
         "equal shares: the remainder goes to the first",
         with("3", {Row(0, RV_NULL, "1"), Row(1, RV_NULL, "1"), Row(2, RV_NULL, "1")}),
         {{2515, 0, RV_NULL},
          {2516, 0, "34"},
          {2517, 0, "33.333333333333"},
          {2516, 1, "33"},
          {2517, 1, "33.333333333333"},
          {2516, 2, "33"},
          {2515, 3, kNoRow}}},
        {__LINE__,
         "a name without an amount keeps its line without a share; an empty row has none",
         with("3",
              {Row(0, "X", "1"), Row(1, "W", RV_NULL), Row(2, RV_NULL, RV_NULL), Row(3, "Y", "1"), Row(4, "Z", "1")}),
         {{2515, 0, "X"},
          {2516, 0, "34"},
          {2515, 1, "W"},
          {2516, 1, RV_NULL},
          {2517, 1, RV_NULL},
          {2515, 2, "Y"},
          {2516, 2, "33"},
          {2515, 3, "Z"},
          {2516, 3, "33"},
          {2515, 4, kNoRow}}},
        {__LINE__,
         "the lines follow the attachment",
         with("2", {Row(0, "X", "1"), Row(1, "Y", "1")}),
         {{2516, 0, "50"}, {2516, 1, "50"}, {2517, 0, "50"}},
         {{{{7518, 0, "101"}}, {{2516, 0, "51"}, {2516, 1, "50"}, {2517, 0, "50.5"}}},
          {{{7516, 0, RV_NULL}}, {{2516, 0, "1"}, {2516, 1, "1"}, {2517, 0, RV_NULL}}},
          {Row(1, RV_NULL, RV_NULL), {{2515, 0, "X"}, {2515, 1, kNoRow}}}}},
    });
}

TEST_F(Apportionment, TheLinesOfTheAttachmentItself)
{
    // List A: X with 7521 = 100 and the limit 100 (7524 = 100, 7525 = 0), Y
    // with 7520 = 100, 7521 = 500 and the limit 300 (7522 = 400, 7524 = 300,
    // 7525 = 100); so 7509 = 400 and the total of 7525 is 100. List B with
    // 7529 = 300 gives 7516 = 300 - 100 = 200 and 7518 = 400 - 200 = 200,
    // shared 200 x 100 / 400 = 50 and 200 x 300 / 400 = 150.
    const std::vector<RvCell> rows = {{7519, 0, "X"},   {7521, 0, "100"}, {7523, 0, "100"}, {7519, 1, "Y"},
                                      {7520, 1, "100"}, {7521, 1, "500"}, {7523, 1, "300"}, {7529, 0, "300"}};
    Run({"DLG", "KUTE_KCT"},
        {
            {__LINE__,
             "the amount shared out by the rows' parts; without list B no basis: the rows' own amounts; a list B "
             "beyond the rest: nothing to distribute",
             rows,
             {{7509, 0, "400"},
              {7516, 0, "200"},
              {7518, 0, "200"},
              {2515, 0, "X"},
              {2516, 0, "50"},
              {2517, 0, "50"},
              {2515, 1, "Y"},
              {2516, 1, "150"},
              {2517, 1, "150"},
              {2515, 2, kNoRow}},
             // 7516 = max(0, 0 - 100) = 0.
             {{{{7529, 0, RV_NULL}},
               {{7516, 0, "0"}, {2516, 0, "100"}, {2517, 0, RV_NULL}, {2516, 1, "300"}, {2517, 1, RV_NULL}}},
              // 7516 = 600 - 100 = 500, 7518 = max(0, 400 - 500) = 0.
              {{{7529, 0, "600"}},
               {{7516, 0, "500"},
                {7518, 0, "0"},
                {2516, 0, "0"},
                {2517, 0, RV_NULL},
                {2516, 1, "0"},
                {2515, 2, kNoRow}}}}},
        });
}

}  // namespace
