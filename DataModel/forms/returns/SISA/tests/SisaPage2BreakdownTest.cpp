// Return form A, page 2: the builder of the income breakdown list, by entry
// method, with the fold into the last row and the payer split. Scenarios
// worked out by hand from the page's rules; the income by kind, the income
// breakdown statement and the distribution-time statement are given by hand.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

#include <string>

using namespace sisatest;

namespace {

class SisaPage2Breakdown : public CSisaPage2Test {
protected:
    SisaPage2Breakdown()
    {
        for (int id : {7879, 7880, 7884, 7883, 7886, 7887, 7890, 7889, 7901, 7902, 7906, 7905, 7894, 7895, 7899,
                       7898, 7866, 7867, 7871, 7870, 7960, 7961, 7962, 7965, 7964, 8183, 8184, 8185, 8188, 8187})
            m_StandInFirst.push_back(id);
        // The statement's row group, over its members.
        m_StandInFirst.push_back({10634, {10584, 10588, 10590, 10592, 10594, 10609, 10613, 10617}});
    }
};

constexpr const char* N = RV_NULL;

// The page's breakdown table brings five rows for the columns.
std::vector<RvCell> Rows(int count)
{
    std::vector<RvCell> cells;
    for (int id : {8843, 8845, 8847, 8849, 8851, 8853})
        cells.push_back({id, count - 1, RV_ROWS});
    return cells;
}

// The columns of one row: kind, payer line 1, revenue, lower figure.
std::vector<RvCell> Line(int row, const char* kind, const char* payer1, const char* revenue, const char* lower)
{
    return {{8843, row, kind}, {8847, row, payer1}, {8851, row, revenue}, {8853, row, lower}};
}

const std::vector<RvCell> kSalaryAndPension = {{7881, 0, "3000000"}, {7884, 0, "60000"}, {7883, 0, "50000"},
                                               {7888, 0, "1200000"}, {7890, 0, "12000"}, {7889, 0, "10000"}};

TEST_F(SisaPage2Breakdown, MethodZeroOneLinePerKindInThePagesOrder)
{
    // clang-format off
    Page2({
        {__LINE__, "pension entered before salary: salary first",
         Join({Rows(5), {{8825, 0, "0"}, {7889, 0, "10000"}, {7888, 0, "1200000"}, {7890, 0, "12000"},
                         {7879, 0, "賞与"}, {7880, 0, "株式会社A"}, {7881, 0, "3000000"}, {7884, 0, "60000"},
                         {7883, 0, "50000"}}}),
         Join({Line(0, "給与", "株式会社A", "3000000", "50000"), Line(1, "雑(年金等)", N, "1200000", "10000"),
               Line(2, N, N, N, N),
               {{8845, 0, "賞与"}, {8849, 0, N}, {8687, 0, "72000"}, {8690, 0, "60000"}, {8689, 0, "60000"}}})},
        {__LINE__, "occasional income without tax withheld still gives its line",
         Join({Rows(5), kSalaryAndPension, {{7962, 0, "500000"}}}),
         Join({Line(2, "一時", N, "500000", N), {{8690, 0, "60000"}}})},
        {__LINE__, "occasional revenue 0: no line", Join({Rows(5), kSalaryAndPension, {{7962, 0, "0"}}}),
         Line(2, N, N, N, N)},
        {__LINE__, "other kinds without a lower figure give no line",
         Join({Rows(5), {{7896, 0, "400000"}, {7899, 0, "100"}, {7903, 0, "800000"}, {7906, 0, "8000"}}}),
         Join({Line(0, "雑(業務)", N, "800000", "8000"), Line(1, N, N, N, N), {{8687, 0, RV_NULL}},
               {{8690, 0, "8000"}}})},
        {__LINE__, "page 4 selected: the occasional income of page 4",
         Join({Rows(5), Selected({"60"}), {{7962, 0, "500000"}, {7964, 0, "5000"}, {8185, 0, "700000"},
                                           {8187, 0, "7000"}, {8188, 0, "70"}}}),
         Join({Line(0, "一時", N, "700000", "7000"), {{8687, 0, "70"}, {8690, 0, "7000"}}})},
    });
    // clang-format on
}

TEST_F(SisaPage2Breakdown, MethodZeroUnderTheDistributionTimeStatement)
{
    const std::vector<RvCell> dividends = {{7868, 0, "100000"}, {7870, 0, "20000"}, {11742, 0, "90000"}};
    // clang-format off
    Page2({
        {__LINE__, "not selected: the dividends of the income by kind", Join({Rows(5), dividends, {{11745, 0, "15000"}}}),
         Line(0, "配当", N, "100000", "20000")},
        {__LINE__, "selected: the statement's revenue and lower figure",
         Join({Rows(5), Selected({"490"}), dividends, {{11745, 0, "15000"}}}),
         Join({Line(0, "配当", N, "90000", "15000"), Line(1, N, N, N, N), {{8690, 0, "15000"}}})},
        {__LINE__, "selected, the statement's lower figure 0: no dividend line",
         Join({Rows(5), Selected({"490"}), dividends, {{11745, 0, "0"}}}),
         Join({Line(0, N, N, N, N), {{8690, 0, RV_NULL}}})},
        {__LINE__, "the statement's own line after the six kinds",
         Join({Rows(5), Selected({"490"}), kSalaryAndPension, {{11726, 0, "30000"}, {11727, 0, "3000"}}}),
         Join({Line(2, "(配当等)", "分配時調整外国税額相当額控除の", "30000", "3000"),
               {{8849, 2, "明細書のとおり"}, {8845, 2, N}, {8687, 0, "72000"}, {8690, 0, "63000"}}})},
        {__LINE__, "its line also with a revenue alone; the lower sum unchanged",
         Join({Rows(5), Selected({"490"}), {{11726, 0, "30000"}}}),
         Join({Line(0, "(配当等)", "分配時調整外国税額相当額控除の", "30000", N), {{8690, 0, RV_NULL}}})},
    });
    // clang-format on
}

TEST_F(SisaPage2Breakdown, ThePayerInTwoLinesOf31Bytes)
{
    const std::string a40(40, 'a');
    const std::string a70(70, 'b');
    const std::string a30dbcs = std::string(30, 'c') + "あい";
    // clang-format off
    Page2({
        {__LINE__, "40 single-byte characters: 31 and 9",
         Join(Rows(5), {{7883, 0, "1"}, {7880, 0, a40.c_str()}}),
         {{8847, 0, std::string(31, 'a').c_str()}, {8849, 0, std::string(9, 'a').c_str()}}},
        {__LINE__, "70: 31 and 31, the rest dropped", Join(Rows(5), {{7883, 0, "1"}, {7880, 0, a70.c_str()}}),
         {{8847, 0, std::string(31, 'b').c_str()}, {8849, 0, std::string(31, 'b').c_str()}}},
        {__LINE__, "a double-byte character at bytes 31 and 32 starts line 2",
         Join(Rows(5), {{7883, 0, "1"}, {7880, 0, a30dbcs.c_str()}}),
         {{8847, 0, std::string(30, 'c').c_str()}, {8849, 0, "あい"}}},
    });
    // clang-format on
}

// Rows of the income breakdown statement: attribute, kind, payer in two
// parts, revenue, upper and lower figure.
std::vector<RvCell> StatementRow(int row, const char* attribute, const char* kind, const char* revenue,
                                 const char* upper, const char* lower)
{
    return {{10584, row, attribute}, {10588, row, kind},  {10592, row, "東京"}, {10594, row, "本社"},
            {10609, row, revenue},   {10613, row, upper}, {10617, row, lower}};
}

std::vector<RvCell> NineStatementRows()
{
    std::vector<RvCell> cells = {{10634, 8, RV_ROWS}};
    const char* revenues[] = {"100000", "200000", "300000", "400000", "500000", "600000", "700000"};
    const char* lowers[] = {"1000", "2000", "3000", "4000", "5000", "6000", "7000"};
    // Detail rows 0 to 2, a subtotal row, rows 4 to 7, a detail row without a lower figure.
    int line = 0;
    for (int row = 0; row < 9; ++row) {
        std::vector<RvCell> r;
        if (row == 3)
            r = StatementRow(row, "1", "小計", "600000", "30", "6000");
        else if (row == 8)
            r = StatementRow(row, "0", "給与", "900000", "10", N);
        else {
            r = StatementRow(row, "0", "給与", revenues[line], "10", lowers[line]);
            ++line;
        }
        cells.insert(cells.end(), r.begin(), r.end());
    }
    return cells;
}

TEST_F(SisaPage2Breakdown, MethodOneFoldsTheLinesBeyondTheRows)
{
    // clang-format off
    Page2({
        {__LINE__, "seven detail lines on five rows: four and the fold",
         Join({Rows(5), NineStatementRows(), {{8825, 0, "1"}}}),
         Join({Line(0, "給与", "東京本社", "100000", "1000"), Line(3, "給与", "東京本社", "400000", "4000"),
               Line(4, N, "その他　所得合計", "1800000", "18000"),
               {{8845, 4, N}, {8849, 4, N}, {8687, 0, "70"}, {8690, 0, "28000"}, {8689, 0, "28000"}}})},
        {__LINE__, "exactly five lines: no fold",
         Join({Rows(5), {{8825, 0, "1"}, {10634, 4, RV_ROWS}}, StatementRow(0, "0", "給与", "1", "1", "1"),
               StatementRow(1, "0", "給与", "2", "1", "2"), StatementRow(2, "0", "給与", "3", "1", "3"),
               StatementRow(3, "0", "給与", "4", "1", "4"), StatementRow(4, "0", "雑", "5", "1", "5")}),
         Join({Line(4, "雑", "東京本社", "5", "5"), {{8690, 0, "15"}, {8687, 0, "5"}}})},
    });
    // clang-format on
}

TEST_F(SisaPage2Breakdown, MethodsTwoAndThree)
{
    // clang-format off
    Page2({
        {__LINE__, "method 2: one reference line, the statement's sums",
         Join({Rows(5), NineStatementRows(), {{8825, 0, "2"}}}),
         Join({Line(0, N, "【所得の内訳書参照】", N, N), Line(1, N, N, N, N),
               {{8687, 0, "70"}, {8690, 0, "28000"}, {8849, 0, N}}})},
        {__LINE__, "method 2 without statement rows: the line, no sums", Join(Rows(5), {{8825, 0, "2"}}),
         Join({Line(0, N, "【所得の内訳書参照】", N, N), {{8687, 0, N}, {8690, 0, N}}})},
        {__LINE__, "method 0, then 3: every column and both sums emptied",
         Join({Rows(5), kSalaryAndPension, {{8825, 0, "0"}}}), Line(0, "給与", N, "3000000", "50000"),
         {{{{8825, 0, "3"}}, Join({Line(0, N, N, N, N), Line(1, N, N, N, N), {{8687, 0, N}, {8690, 0, N}}})}}},
        {__LINE__, "no valid method: nothing", Join({Rows(5), kSalaryAndPension, {{8825, 0, "8"}}}),
         Join({Line(0, N, N, N, N), {{8690, 0, N}}})},
    });
    // clang-format on
}

TEST_F(SisaPage2Breakdown, WithoutRowsOnlyTheSumsAreWritten)
{
    // clang-format off
    Page2({
        {__LINE__, "no rows: the sums of the lines gathered", Join(kSalaryAndPension, {{8825, 0, "0"}}),
         {{8687, 0, "72000"}, {8690, 0, "60000"}}},
    });
    // clang-format on
}

}  // namespace
