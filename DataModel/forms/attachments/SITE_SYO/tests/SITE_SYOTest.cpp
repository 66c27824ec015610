// The income breakdown statement, made through the kit's fixture: a detail
// row's columns from its source (a salary slip, and a calculator put in place
// of the sources so that each column shows which operation it asked), the
// kind by the return's pattern, the shown amounts and subtotals, the address
// lines, the page texts and the normaliser with rows entered by hand.
#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class BreakdownStatement : public CRvKitTest {
protected:
    // Sets the cells as a user's entries; a refused cell fails the test.
    static void Set(const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells) {
            std::string why;
            if (!SetValue(c, why))
                ADD_FAILURE() << why;
        }
    }
    static void Expect(int line, const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells)
            EXPECT_EQ(ValueText(c.id, c.row), c.value ? std::string(c.value) : "<null>")
                << "item " << c.id << " row " << c.row << " (case at line " << line << ")";
    }
};

// A detail row: kind position, linkage position and key.
std::vector<RvCell> Row(int row, const char* kind, const char* link, const char* key)
{
    return {{10586, row, kind}, {10587, row, link}, {10585, row, key}};
}

// The sixteen columns and the caption switched to calculation at the row.
std::vector<RvCell> Calculating(int row)
{
    std::vector<RvCell> cells;
    for (int id : {10588, 10590, 10592, 10594, 10597, 10599, 10601, 10603, 10605, 10609, 10613, 10617, 10619, 10625,
                   10627, 10629, 10631})
        cells.push_back({id, row, RV_NULL, 3});
    return cells;
}

// A salary row of an ordinary return B (pattern 5): kind position 7 is the
// salary (kind 8), linkage position 1 its withholding slip (linkage 9).
// After the row is switched to its layout, the columns show the slip's row
// that the key names.
TEST_F(BreakdownStatement, ASalaryRowFromTheWithholdingSlip)
{
    m_StandInFirst = {17620, 17580, 17581, 17583, 17584};
    MakeFamilies({"SITE_SYO"});
    Set(Join({{{5, 0, "1"}},
              Selected({"3011"}),
              {{17620, 0, "S0"}, {17620, 1, "S1"}, {17580, 1, "給料"}, {17581, 1, "5000000"}, {17583, 1, "300000"},
               {17584, 1, "150000"}, {17581, 0, "1"}},
              Row(0, "7", "1", "S1")}));
    CRvSITE_SYOCalc::UpdateSheetID(5, 0);
    Expect(__LINE__, {{10588, 0, "給与"},
                      {10590, 0, "給料"},
                      {10609, 0, "5000000"},
                      {10607, 0, "5000000"},
                      {10613, 0, "300000"},
                      {10611, 0, "300000"},
                      {10617, 0, "150000"},
                      {10615, 0, "150000"}});

    // The slip's amount changes: the row follows through its relation item.
    Set({{17581, 1, "5100000"}});
    Expect(__LINE__, {{10609, 0, "5100000"}, {10607, 0, "5100000"}});
}

// A futures row of return B with page 3: kind position 22 is the futures
// (kind 23), linkage position 1 the futures statement's business division.
TEST_F(BreakdownStatement, AFuturesRowFromTheFuturesStatement)
{
    m_StandInFirst = {12535, 12514, 12515, 12526};
    MakeFamilies({"SITE_SYO"});
    Set(Join({{{5, 0, "1"}},
              Selected({"50"}),
              {{12535, 0, "F1"}, {12514, 0, "1"}, {12515, 0, "先物A"}, {12526, 0, "800000"}},
              Row(0, "22", "1", "F1")}));
    CRvSITE_SYOCalc::UpdateSheetID(8, 0);
    Expect(__LINE__, {{10588, 0, "先物取引"}, {10592, 0, "先物A"}, {10609, 0, "800000"}, {10607, 0, "800000"}});
}

// A calculator in place of the sources answers each column with its own
// figure: the text columns with the column's name and the key, the amounts
// with the column's number times 100, the date column with one date.
class EveryColumn : public CRvSITE_SYOTestCalculator {
public:
    EveryColumn() : CRvSITE_SYOTestCalculator(static_cast<RvSyotokuSyurui>(8), 9) {}
    CCmxIsValueString Text(const char* column, const CString& key) override
    {
        return CCmxIsValueString(CString((std::string(column) + ":" + key.GetString()).c_str()));
    }
    CCmxIsValueBCD Amount(const char* column, const CString&) override
    {
        return CCmxIsValueBCD(std::atoi(column) * 100);
    }
    CCmxIsValueFmDate Date(const char*, const CString&) override { return CCmxIsValueFmDate(20240315L); }
};

TEST_F(BreakdownStatement, EachColumnAsksItsOwnOperation)
{
    EveryColumn calculator;
    // The key is a row code of the slips, so that the normaliser keeps the
    // row; the date's parts have their rows as the loading of the table gives
    // them.
    m_StandInFirst = {17620};
    // clang-format off
    RunLoaded({"SITE_SYO"}, {{17620, 1}, {10621, 2}, {10622, 2}, {10623, 2}, {10624, 2}}, {
        {__LINE__, "a detail row: every column of its source",
         Join({{{5, 0, "1"}, {17620, 0, "K"}}, Row(0, "7", "1", "K"), Calculating(0)}),
         {{10588, 0, "caption:K"}, {10590, 0, "0014:K"}, {10594, 0, "0001:K"}, {10592, 0, "0002:K"},
          {10597, 0, "0003_1:K"}, {10599, 0, "0003_2:K"}, {10601, 0, "0003_3:K"}, {10603, 0, "400"},
          {10605, 0, "0005:K"}, {10609, 0, "600"}, {10613, 0, "700"}, {10617, 0, "800"}, {10619, 0, "20240315"},
          {10623, 0, "3"}, {10624, 0, "15"}, {10625, 0, "1000"}, {10627, 0, "1100"}, {10629, 0, "1200"},
          {10631, 0, "1300"}, {10607, 0, "600"}, {10611, 0, "700"}, {10615, 0, "800"}}},
        {__LINE__, "a subtotal row or one whose attribute is not listed: every calculated column is null, the "
                   "telephone number is still joined",
         Join({{{5, 0, "1"}, {17620, 0, "K"}, {10584, 0, "1"}, {10584, 1, "5"}}, Row(0, "7", "1", "K"), Row(1, "7", "1", "K"),
               Calculating(0), Calculating(1),
               {{10597, 0, "03", 2}, {10599, 0, "1234", 2}, {10601, 0, "5678", 2}}}),
         {{10590, 0, RV_NULL}, {10594, 0, RV_NULL}, {10603, 0, RV_NULL}, {10609, 0, RV_NULL}, {10617, 0, RV_NULL},
          {10619, 0, RV_NULL}, {10631, 0, RV_NULL}, {10596, 0, "03-1234-5678"},
          {10590, 1, RV_NULL}, {10609, 1, RV_NULL}, {10625, 1, RV_NULL}}},
        {__LINE__, "columns in their initial input modes keep what was typed",
         Join({{{5, 0, "1"}, {17620, 0, "K"}}, Row(0, "7", "1", "K"), {{10609, 0, "123"}, {10590, 0, "手入力"}}}),
         {{10609, 0, "123"}, {10607, 0, "123"}, {10590, 0, "手入力"}, {10592, 0, "0002:K"}}},
    });
    // clang-format on
}

// The kind is a position in the kind list of the return's pattern; position 2
// of the linkage lists of these kinds is the entry by hand (linkage 1).
TEST_F(BreakdownStatement, TheKindFollowsTheReturnsPattern)
{
    // clang-format off
    Run({"SITE_SYO"}, {
        {__LINE__, "return A: position 3 is the public pensions", Join({{{5, 0, "0"}, {9, 0, "0"}}, Row(0, "3", "2", "K")}),
         {{10588, 0, "雑(年金等)"}}},
        {__LINE__, "ordinary return B: position 3 is agriculture", Join({{{5, 0, "1"}, {9, 0, "0"}}, Row(0, "3", "2", "K")}),
         {{10588, 0, "農業"}}},
        {__LINE__, "no return form chosen counts as return B", Join({{{9, 0, "0"}}, Row(0, "3", "2", "K")}),
         {{10588, 0, "農業"}}},
        {__LINE__, "return B with page 3: position 14 is the short-term general transfer",
         Join({{{5, 0, "1"}, {9, 0, "0"}}, Selected({"50"}), Row(0, "14", "2", "K")}),
         {{10588, 0, "短期・一般"}}},
        {__LINE__, "return B with page 4 uses the same list",
         Join({{{5, 0, "1"}, {9, 0, "0"}}, Selected({"60"}), Row(0, "14", "2", "K")}),
         {{10588, 0, "短期・一般"}}},
        {__LINE__, "return A has no position 14: no kind, no caption",
         Join({{{5, 0, "0"}, {9, 0, "0"}}, Row(0, "14", "2", "K")}),
         {{10588, 0, RV_NULL}}},
    });
    // clang-format on
}

// Subtotals over the amounts typed into the columns (initial mode 1 for the
// income and the upper withholding; the lower withholding switched to input).
TEST_F(BreakdownStatement, SubtotalsByTheirMethod)
{
    auto detail = [](int row, const char* income, const char* upper, const char* lower) {
        std::vector<RvCell> cells;
        if (income)
            cells.push_back({10609, row, income});
        if (upper)
            cells.push_back({10613, row, upper});
        if (lower)
            cells.push_back({10617, row, lower, 2});
        return cells;
    };
    auto subtotal = [](int row, const char* method) {
        return std::vector<RvCell>{{10584, row, "1"}, {10586, row, method}};
    };
    const std::vector<RvCell> rows =
        Join({detail(0, "100", "7", "9"), {{10584, 1, RV_ROWS}}, subtotal(2, "0"), detail(3, "50", "3", RV_NULL),
              subtotal(4, "0"), subtotal(5, "0"), subtotal(6, "1"), subtotal(7, "2"), {{10609, 7, "999"}},
              subtotal(8, "0")});
    // clang-format off
    Run({"SITE_SYO"}, {
        {__LINE__, "sums since the previous subtotal, from the first row, by hand, none",
         rows,
         {{10607, 0, "100"}, {10607, 1, RV_NULL}, {10607, 2, "100"}, {10607, 3, "50"}, {10607, 4, "50"},
          {10607, 5, RV_NULL}, {10607, 6, "150"}, {10607, 7, "999"},
          {10611, 2, "7"}, {10611, 4, "3"}, {10611, 6, "10"}, {10615, 2, "9"}, {10615, 4, RV_NULL},
          {10615, 6, "9"}, {10615, 7, RV_NULL},
          {10588, 2, "小計"}, {10588, 4, "小計"}, {10588, 5, "小計"}, {10588, 6, "合計"}, {10588, 7, ""},
          {10588, 8, "小計"}},
         {{{{10586, 8, "3"}},
           {{10607, 8, RV_NULL}, {10611, 8, RV_NULL}, {10588, 8, "小計"}}},
          {{{10586, 3, RV_NULL}, {10609, 0, "40"}},
           {{10607, 2, "40"}, {10607, 4, "50"}, {10607, 6, "90"}}}}},
        {__LINE__, "detail rows that are all null give null, one amount among nulls gives it",
         Join({{{10584, 0, RV_ROWS}}, subtotal(1, "1"), detail(2, "5", RV_NULL, RV_NULL), subtotal(3, "1")}),
         {{10607, 1, RV_NULL}, {10607, 3, "5"}}},
    });
    // clang-format on
}

TEST_F(BreakdownStatement, AddressLinesByTheBasisOfTheTaxOffice)
{
    const std::vector<RvCell> lines = {{29, 0, "東京都千代田区"}, {30, 0, "一丁目"}, {51, 0, "大阪市"}, {52, 0, "二丁目"}};
    // clang-format off
    Run({"SITE_SYO"}, {
        {__LINE__, "domicile: the taxpayer's address", Join({lines, {{19, 0, "0"}}}),
         {{10581, 0, "東京都千代田区"}, {10582, 0, "一丁目"}},
         {{{{19, 0, "1"}}, {{10581, 0, "大阪市"}, {10582, 0, "二丁目"}}},
          {{{19, 0, "2"}}, {{10581, 0, "大阪市"}, {10582, 0, "二丁目"}}},
          {{{19, 0, RV_NULL}}, {{10581, 0, "大阪市"}, {10582, 0, "二丁目"}}},
          {{{19, 0, "0"}, {29, 0, RV_NULL}}, {{10581, 0, RV_NULL}, {10582, 0, "一丁目"}}}}},
    });
    // clang-format on
}

TEST_F(BreakdownStatement, PageTextsFollowThePageCount)
{
    // clang-format off
    Run({"SITE_SYO"}, {
        {__LINE__, "three pages, then one, then none, then two",
         {{10635, 0, "3"}},
         {{10637, 0, "1/3"}, {10637, 1, "2/3"}, {10637, 2, "3/3"}, {10637, 3, kNoRow}},
         {{{{10635, 0, "1"}}, {{10637, 0, kNoRow}}},
          {{{10635, 0, RV_NULL}}, {{10637, 0, kNoRow}}},
          {{{10635, 0, "2"}}, {{10637, 0, "1/2"}, {10637, 1, "2/2"}, {10637, 2, kNoRow}}},
          {{{10635, 0, "0"}}, {{10637, 0, kNoRow}}}}},
    });
    // clang-format on
}

// The normaliser, run by a change of a row code of the salary slips. Row
// positions: kind 7 is the salary, linkage 1 its slip, linkage 2 the entry
// by hand.
TEST_F(BreakdownStatement, TheNormaliserResetsRowsWhoseKeyVanished)
{
    m_StandInFirst = {17620, 18298};
    const std::vector<RvCell> rows =
        Join({{{5, 0, "1"}, {17620, 0, "S1"}, {18298, 0, "N1"}},
              Row(0, "7", "1", "S1"),                                   // A: held by the slips
              Row(1, "7", "1", "X9"), {{10629, 1, "5"}},               // B: held by none
              {{10586, 2, "7"}, {10587, 2, "1"}},                       // C: no key
              {{10584, 3, "1"}, {10586, 3, "1"}, {10585, 3, "X9"}},     // D: a subtotal row
              Row(4, "7", "1", "N1"),                                   // E: held by another source
              Row(5, "7", "2", "X9"), {{10609, 5, "300000"}},          // F: entered by hand
              {{17620, 1, "Z1"}}});                                     // a new row code of the slips
    // clang-format off
    Run({"SITE_SYO"}, {
        {__LINE__, "after a row code of the slips changes",
         rows,
         {{10585, 0, "S1"}, {10586, 0, "7"},
          {10585, 1, RV_NULL}, {10586, 1, "0"}, {10587, 1, "0"}, {10629, 1, RV_NULL}, {10584, 1, "0"},
          {10585, 2, RV_NULL}, {10586, 2, "7"},
          {10584, 3, "1"}, {10585, 3, "X9"},
          {10585, 4, "N1"}, {10586, 4, "7"},
          {10585, 5, "X9"}, {10587, 5, "2"}, {10609, 5, "300000"}},
         {{{{17620, 1, "Z2"}},
           {{10585, 0, "S1"}, {10585, 1, RV_NULL}, {10585, 3, "X9"}, {10585, 4, "N1"}, {10585, 5, "X9"},
            {10609, 5, "300000"}}},
          {{{17620, 0, "S7"}},
           {{10585, 0, RV_NULL}, {10586, 0, "0"}, {10585, 4, "N1"}, {10609, 5, "300000"}}}}},
    });
    // clang-format on
}

// A key typed alone does not run the normaliser; the next change of a
// source's row codes does.
TEST_F(BreakdownStatement, TheNormaliserWaitsForAChangeOfTheSources)
{
    m_StandInFirst = {17620};
    MakeFamilies({"SITE_SYO"});
    Set(Join({{{5, 0, "1"}, {17620, 0, "S1"}}, Row(0, "7", "1", "S1")}));
    Set({{10585, 0, "X9"}});
    Expect(__LINE__, {{10585, 0, "X9"}, {10586, 0, "7"}});
    Set({{17620, 0, "S2"}});
    Expect(__LINE__, {{10585, 0, RV_NULL}, {10586, 0, "0"}});
}

}  // namespace
