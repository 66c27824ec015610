// The sheets that the allocation engine fills: the workpaper summary, the six
// workpaper pages and the four final sheets with the grand total. Scenarios
// worked out by hand from the allocation's rules and the sheets' layouts. The
// travel schedule stands in as a row group of plain members.
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/forms/module/FZS/RvFZSSheetWriters.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class FzsSheets : public CRvKitTest {
protected:
    FzsSheets()
    {
        m_StandInFirst = {
            {25930, {25911, 25912, 25913, 25917, 25921, 25923, 25924, 25925, 25926, 25927, 25928, 25929}}};
    }
    void RunSheets(const std::vector<RvScenario>& scenarios)
    {
        Run({"FZS"}, {"RvFZS_ShunyuKeisan", "RvFZS_0400", "RvFZS_0520", "RvFZS_0620"}, scenarios);
    }
};

// The NPR period 2024-01-01 to 06-30, the PR period 07-01 to 12-31, both
// with their flags; the company rows take them (182 NP days, 184 P days).
const std::vector<RvCell> kPeriods = {
    {25336, 0, "TRUE"}, {25340, 0, "2024"}, {25338, 0, "1"},    {25339, 0, "1"},    {25344, 0, "2024"},
    {25342, 0, "6"},    {25343, 0, "30"},   {25346, 0, "TRUE"}, {25350, 0, "2024"}, {25348, 0, "7"},
    {25349, 0, "1"},    {25354, 0, "2024"}, {25352, 0, "12"},   {25353, 0, "31"},
};

// The three sheet kinds, created.
const std::vector<RvCell> kAllCreated = {{375, 0, "4080"}, {372, 0, "TRUE"}, {375, 1, "4090"},
                                         {372, 1, "TRUE"}, {375, 2, "4040"}, {372, 2, "TRUE"}};

// A company row; the status starts at 0 (an employee). The first row takes
// its name from the basic data's company name.
std::vector<RvCell> Company(int row, const char* code, const char* name, bool director = false)
{
    std::vector<RvCell> cells = {{25939, row, code}, row == 0 ? RvCell{25283, 0, name} : RvCell{25941, row, name}};
    if (director)
        cells.push_back({25943, row, "1"});
    return cells;
}

// A yen row in use of the company; the paid-abroad code starts at 0 (paid in
// Japan).
std::vector<RvCell> Base(int row, const char* company, const char* amount, const char* paidAbroad)
{
    std::vector<RvCell> cells = {
        {25979, row, company}, {25981, row, "Salary"}, {25982, row, amount}, {25987, row, "0"}};
    if (std::string(paidAbroad) != "0")
        cells.push_back({25984, row, paidAbroad});
    return cells;
}
// The row taxable in NPR (or PR) with ratio 1/1 by the method (which starts
// at 3); for method 4 with the apportionment code.
std::vector<RvCell> Npr(int row, const char* method, const char* master = nullptr)
{
    std::vector<RvCell> cells = {{25995, row, "TRUE"}, {25997, row, "1"}, {25998, row, "1"}};
    if (std::string(method) != "3")
        cells.push_back({26000, row, method});
    if (master)
        cells.push_back({25991, row, master});
    return cells;
}
std::vector<RvCell> Pr(int row, const char* method)
{
    std::vector<RvCell> cells = {{26006, row, "TRUE"}, {26008, row, "1"}, {26009, row, "1"}};
    if (std::string(method) != "3")
        cells.push_back({26011, row, method});
    return cells;
}
std::vector<RvCell> Row(int row, const char* company, const char* amount, const char* paidAbroad, const char* method,
                        const char* master = nullptr)
{
    return Join({Base(row, company, amount, paidAbroad), Npr(row, method, master)});
}

// A trip in use of the category, with its worked days, days 25927 and days
// 25929 (each also as shown).
std::vector<RvCell> Trip(int row, const char* from, const char* to, const char* category, const char* worked,
                         const char* days27, const char* days29)
{
    std::vector<RvCell> cells = {{25911, row, "TRUE"},  {25912, row, Stored("trip " + std::to_string(row))},
                                 {25913, row, from},    {25917, row, to},
                                 {25921, row, "Paris"}, {25923, row, category},
                                 {25925, row, worked},  {25924, row, worked}};
    if (days27)
        cells.insert(cells.end(), {{25927, row, days27}, {25926, row, days27}});
    if (days29)
        cells.insert(cells.end(), {{25929, row, days29}, {25928, row, days29}});
    return cells;
}

// The engine's employee scenario: row (a) 1,800,000 paid abroad by method 3
// with 8 worked days abroad and 2 days 25927: 1,800,000 × 8 ÷ (182 − 2) =
// 80,000 foreign-source; row (b) 200,000 paid in Japan by method 1; remitted
// 1,750,000. R0..R6 = 200,000, 1,750,000, 1,950,000, 1,920,000, 30,000,
// 80,000, 30,000.
const std::vector<RvCell> kEmployee = Join({kPeriods,
                                            kAllCreated,
                                            Company(0, "1", "Alpha KK"),
                                            Trip(0, "20240201", "20240211", "3", "8", "2", nullptr),
                                            Row(0, "1", "1800000", "1", "3"),
                                            Row(1, "1", "200000", "0", "1"),
                                            {{25326, 0, "1750000"}}});

const std::vector<RvCell> kOneEmptyEmployee = Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK")});

TEST_F(FzsSheets, SummaryOfTheEmployeeScenario)
{
    // clang-format off
    RunSheets({
        {__LINE__, "employees only", kEmployee,
         {{26058, 0, "2000000"}, {26059, 0, "[200,000]"}, {26060, 0, "80000"}, {26061, 0, "1920000"},
          {26062, 0, RV_NULL},
          {26063, 0, RV_NULL}, {26064, 0, RV_NULL}, {26065, 0, RV_NULL}, {26066, 0, RV_NULL}, {26067, 0, RV_NULL},
          {26068, 0, "2000000"}, {26069, 0, "[200,000]"}, {26070, 0, "80000"}, {26071, 0, "1920000"},
          {26072, 0, RV_NULL},
          {26073, 0, "200000"}, {26074, 0, "1750000"}, {26075, 0, "1950000"}, {26076, 0, "1920000"},
          {26077, 0, "30000"}, {26078, 0, "80000"}, {26079, 0, "30000"}, {26080, 0, "1950000"},
          {26081, 0, RV_NULL}, {26091, 0, RV_NULL}, {26092, 0, RV_NULL}, {26095, 0, RV_NULL},
          {26096, 0, RV_NULL}, {26097, 0, "1950000"}, {26098, 0, "30000"}, {26099, 0, "1920000"},
          {26100, 0, RV_NULL}, {26101, 0, RV_NULL}, {26104, 0, RV_NULL},
          {26105, 0, "1950000"}, {26106, 0, "30000"}, {26107, 0, "1920000"}, {26108, 0, RV_NULL},
          // The resident-type sheet reads 26098.
          {25825, 0, "0"}}},
        // Paid in Japan 100,000 + 500,000, abroad 200,000 (method 0) and
        // remitted 100,000: R2 700,000, R3 500,000, R4 200,000, R5 300,000.
        {__LINE__, "the remittance capped by R4",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK"), Row(0, "1", "100000", "0", "0"),
               Row(1, "1", "200000", "1", "0"), Row(2, "1", "500000", "0", "1"), {{25326, 0, "100000"}}}),
         {{26073, 0, "600000"}, {26075, 0, "700000"}, {26076, 0, "500000"}, {26077, 0, "200000"},
          {26078, 0, "300000"}, {26079, 0, "200000"}, {26080, 0, "700000"}, {26097, 0, "700000"}}},
        // A director (status 1) and a company of status 2: the status-2 block
        // counts only in the section columns. Each row is NPR method 1 and PR
        // method 0 (column A), the director's row with the PR column C of a
        // method-2 row beside it.
        {__LINE__, "directors, the PR part and a status outside both",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK"), Company(1, "2", "Beta KK", true),
               Company(2, "3", "Gamma KK"), {{25943, 2, "2"}},
               Row(0, "1", "100000", "1", "1"), Pr(0, "0"),
               Row(1, "2", "300000", "1", "1"), Pr(1, "0"),
               Base(2, "2", "40000", "1"), Pr(2, "2"),
               Row(3, "3", "5000", "1", "1"), Pr(3, "0")}),
         {{26058, 0, "100000"}, {26061, 0, "100000"}, {26063, 0, "300000"}, {26066, 0, "300000"},
          {26068, 0, "405000"}, {26071, 0, "405000"},
          {26081, 0, "100000"}, {26083, 0, "100000"}, {26084, 0, RV_NULL},
          {26086, 0, "340000"}, {26088, 0, "300000"}, {26089, 0, "40000"}, {26090, 0, "[40,000]"},
          {26091, 0, "445000"}, {26093, 0, "405000"}, {26094, 0, "40000"}, {26095, 0, "[40,000]"},
          {26096, 0, "445000"}, {26101, 0, "445000"}, {26102, 0, "405000"}, {26103, 0, "40000"},
          {26104, 0, "[40,000]"},
          // R6: R4 is 0, R5 (NPR column A) null, so R6 is null; 26080 = 405,000.
          {26079, 0, RV_NULL}, {26080, 0, "405000"}, {26105, 0, "850000"}, {26106, 0, "405000"},
          {26107, 0, "445000"}, {26108, 0, "[40,000]"}}},
    });
    // clang-format on
}

TEST_F(FzsSheets, WorkpaperLinesCompanyByCompany)
{
    // clang-format off
    RunSheets({
        {__LINE__, "a company without compensation", kOneEmptyEmployee,
         {{26110, 0, "Compensation as an Employee (Including Director of Foreign Corp.)"},
          {26110, 1, "　Company Name：Alpha KK"},
          {26110, 2, "　Residency Period：01/01/2024 ～ 06/30/2024　TotalDays：182"},
          {26110, 3, RV_NULL}, {26122, 3, RV_NULL},
          {26122, 4, "Total"}, {26117, 4, RV_NULL}, {26118, 4, RV_NULL}, {26119, 4, RV_NULL},
          {26122, 5, RV_NULL}, {26122, 6, "Grand Total"}, {26110, 7, kNoRow},
          // The PR page: the company's P dates, no paid-in-Japan member.
          {26182, 2, "　Residency Period：07/01/2024 ～ 12/31/2024　TotalDays：184"},
          {26193, 4, "Total"}, {26193, 6, "Grand Total"}, {26182, 7, kNoRow}}},
        {__LINE__, "the employee scenario", kEmployee,
         {{26110, 3, RV_NULL},
          {26111, 4, "Salary"}, {26112, 4, "1800000"}, {26113, 4, "No"}, {26114, 4, "  1 /   1"},
          {26117, 4, "1800000"}, {26122, 4, RV_NULL},
          {26122, 5, "Sub-Total(Alloc.)"}, {26117, 5, "1800000"}, {26118, 5, RV_NULL}, {26119, 5, "80000"},
          {26120, 5, "1720000"}, {26121, 5, RV_NULL}, {26111, 5, RV_NULL},
          {26117, 6, RV_NULL}, {26122, 6, RV_NULL},
          {26112, 7, "200000"}, {26113, 7, "Yes"}, {26117, 7, "200000"},
          {26122, 8, "Sub-Total(No Alloc.)"}, {26117, 8, "200000"}, {26118, 8, "[200,000]"},
          {26119, 8, RV_NULL}, {26120, 8, "200000"},
          {26122, 9, RV_NULL},
          {26122, 10, "Total"}, {26117, 10, "2000000"}, {26118, 10, "[200,000]"}, {26119, 10, "80000"},
          {26120, 10, "1920000"}, {26121, 10, RV_NULL},
          {26122, 11, RV_NULL},
          {26122, 12, "Grand Total"}, {26117, 12, "2000000"}, {26118, 12, "[200,000]"}, {26120, 12, "1920000"},
          {26110, 13, kNoRow},
          // Nothing taxable in PR: the company's lines and the totals only.
          {26193, 4, "Total"}, {26189, 4, RV_NULL}, {26193, 6, "Grand Total"}, {26182, 7, kNoRow}}},
    });
    // clang-format on
}

// Two master rows of the apportionment master: code 7 (number 3: 60 days
// out of 250, 10 excluded) and code 8 (number 5: 70 days out); and two
// exchange-rate rows, numbers 9 and 4.
const std::vector<RvCell> kMasters = {
    {25422, 0, "7"},   {25423, 0, "3"},  {25424, 0, "60"},  {25425, 0, "250"}, {25426, 0, "10"}, {25422, 1, "8"},
    {25423, 1, "5"},   {25424, 1, "70"}, {25425, 1, "250"}, {25426, 1, "10"},  {25394, 0, "2"},  {25395, 0, "9"},
    {25419, 0, "110"}, {25394, 1, "3"},  {25395, 1, "4"},   {25419, 1, "150"},
};

// Company Alpha (an employee, no trips): K = three rows paid in Japan by
// method 3 (10,000, 20,000, 30,000); G = four rows paid abroad by method 3
// (100,000 each), one by master 7 (200,000) and one by master 8 (300,000).
// Company Beta (an employee): one K row of 100,000.
// Method 3 of Alpha: 460,000, nothing abroad (A 0). Master 7: 200,000 × 60 ÷
// 240 = 50,000 (A), B 150,000; master 8: 300,000 × 70 ÷ 240 = 87,500 (A),
// B 212,500. Alpha's column B: 460,000 + 150,000 + 212,500 = 822,500.
const std::vector<RvCell> kPaging =
    Join({kPeriods, kAllCreated, kMasters, Company(0, "1", "Alpha KK"), Company(1, "2", "Beta KK"),
          Row(0, "1", "10000", "0", "3"), Row(1, "1", "20000", "0", "3"), Row(2, "1", "30000", "0", "3"),
          Row(3, "1", "100000", "1", "3"), Row(4, "1", "100000", "1", "3"), Row(5, "1", "200000", "1", "4", "7"),
          Row(6, "1", "100000", "1", "3"), Row(7, "1", "300000", "1", "4", "8"), Row(8, "1", "100000", "1", "3"),
          Row(9, "2", "100000", "0", "3")});

TEST_F(FzsSheets, SharesAndExchangeRates)
{
    // clang-format off
    RunSheets({
        {__LINE__, "the shares in the order they were made", kPaging,
         {{26126, 0, "4"}, {26127, 0, "150"}, {26126, 1, "9"}, {26127, 1, "110"}, {26126, 2, kNoRow},
          {26197, 0, "4"}, {26197, 1, "9"}, {26197, 2, kNoRow},
          {26133, 0, "460000"}, {26134, 0, "0"},  {26135, 0, "182 － 0"},  {26136, 0, "0"},
          {26133, 1, "200000"}, {26134, 1, "60"}, {26135, 1, "250 － 10"}, {26136, 1, "50000"},
          {26133, 2, "300000"}, {26134, 2, "70"}, {26135, 2, "250 － 10"}, {26136, 2, "87500"},
          {26133, 3, "100000"}, {26136, 3, "0"},  {26133, 4, kNoRow},
          {26138, 0, kNoRow}, {26143, 0, kNoRow}, {26204, 0, kNoRow}}},
        // A director's method-3 row: treaty share of the 18 category-2 days,
        // FTC share of the 9 category-1 days, of 180 days (182 - 2).
        {__LINE__, "a director's treaty and FTC shares",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK", true),
               Trip(0, "20240301", "20240310", "1", "9", nullptr, nullptr),
               Trip(1, "20240401", "20240420", "2", "18", "2", nullptr), Row(0, "1", "1800000", "1", "3")}),
         {{26138, 0, "1800000"}, {26139, 0, "18"}, {26140, 0, "182 － 2"}, {26141, 0, "180000"},
          {26143, 0, "1800000"}, {26144, 0, "9"},  {26145, 0, "182 － 2"}, {26146, 0, "90000"},
          {26133, 0, kNoRow}, {26138, 1, kNoRow}}},
    });
    // clang-format on
}

TEST_F(FzsSheets, TravelPage)
{
    const std::vector<RvCell> trips = Join({Trip(0, "20240201", "20240211", "1", "8", "2", nullptr),
                                            Trip(1, "20240301", "20240306", "3", "5", nullptr, "1")});
    // clang-format off
    RunSheets({
        {__LINE__, "a director's days abroad by category",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK", true), trips}),
         {{26155, 0, "trip 0"}, {26156, 0, "Paris"}, {26157, 0, "8"}, {26158, 0, "2"}, {26159, 0, RV_NULL},
          {26157, 1, "5"}, {26159, 1, "1"}, {26155, 2, kNoRow},
          {26151, 0, "13"}, {26152, 0, "2"}, {26153, 0, "1"}, {26151, 1, kNoRow},
          {26150, 0, "01/01/2024 ～ 06/30/2024"},
          {26161, 0, "Alpha KK"}, {26162, 0, "01/01/2024 ～ 06/30/2024"},
          {26163, 0, "Certain Tax Treaty Countries(Resource for FTC)"},
          {26164, 0, "8"}, {26165, 0, "2"}, {26166, 0, "0"},
          {26167, 0, "Certain Tax Treaty Countries"}, {26168, 0, "0"}, {26169, 0, "0"}, {26170, 0, "0"},
          {26171, 0, "Other Countries"}, {26172, 0, "5"}, {26173, 0, "0"}, {26174, 0, "1"},
          {26175, 0, "Total"}, {26176, 0, "13"}, {26177, 0, "2"}, {26178, 0, "1"}, {26161, 1, kNoRow},
          // The PR page lists the same travel rows; no trip lies in the P period.
          {26226, 1, "trip 1"}, {26222, 0, "13"}, {26221, 0, "07/01/2024 ～ 12/31/2024"},
          {26233, 0, "07/01/2024 ～ 12/31/2024"}, {26246, 0, "Total"}, {26247, 0, "0"}}},
        {__LINE__, "an employee: name, period and Total only",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK"), trips}),
         {{26161, 0, "Alpha KK"}, {26163, 0, RV_NULL}, {26164, 0, RV_NULL}, {26167, 0, RV_NULL},
          {26171, 0, RV_NULL}, {26174, 0, RV_NULL}, {26175, 0, "Total"}, {26176, 0, "13"}}},
        {__LINE__, "no travel rows", kOneEmptyEmployee,
         {{26155, 0, kNoRow}, {26151, 0, RV_NULL}, {26152, 0, RV_NULL}, {26153, 0, RV_NULL},
          {26176, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(FzsSheets, FinalSheetOfAnEmptyEmployee)
{
    // clang-format off
    RunSheets({
        {__LINE__, "one page and the DIDO (CY) row", kOneEmptyEmployee,
         {{26253, 0, "Alpha KK"}, {26254, 0, "2024/01/01 ～ 2024/06/30"}, {26255, 0, "182"},
          {26256, 0, RV_NULL}, {26257, 0, RV_NULL}, {26258, 0, RV_NULL}, {26259, 0, RV_NULL},
          {26260, 0, RV_NULL}, {26261, 0, RV_NULL}, {26262, 0, RV_NULL}, {26263, 0, RV_NULL},
          {26253, 1, kNoRow},
          {26289, 0, "DIDO (CY)"}, {26290, 0, "182"}, {26291, 0, "0"}, {26292, 0, "0"}, {26293, 0, RV_NULL},
          {26294, 0, " × 182 / ( 182 －   0 ) ＝"}, {26295, 0, RV_NULL},
          {26289, 1, RV_NULL}, {26289, 3, RV_NULL}, {26289, 4, kNoRow},
          {26268, 1, RV_NULL}, {26268, 2, kNoRow}, {26275, 4, RV_NULL}, {26275, 5, kNoRow},
          {26282, 2, RV_NULL}, {26282, 3, kNoRow},
          // No compensation record: the grand total goes to FZS_0700.
          {26264, 0, RV_NULL}, {26265, 0, RV_NULL}, {26266, 0, RV_NULL},
          {26299, 0, kNoRow}, {26312, 0, kNoRow}, {26335, 0, kNoRow}, {26347, 0, kNoRow}, {26370, 0, kNoRow},
          {26382, 0, kNoRow}}},
        {__LINE__, "the employee scenario", kEmployee,
         {{26268, 0, RV_NULL},
          {26275, 0, "Salary"}, {26276, 0, "JPY"}, {26277, 0, "1800000"}, {26278, 0, "  1 /   1"},
          {26280, 0, "1800000"}, {26275, 1, RV_NULL},
          {26282, 0, "Salary"}, {26284, 0, "200000"}, {26287, 0, "200000"},
          {26256, 0, RV_NULL}, {26257, 0, "1800000"}, {26258, 0, "1800000"}, {26259, 0, "200000"},
          {26260, 0, "1800000"}, {26261, 0, "1800000"}, {26262, 0, "200000"}, {26263, 0, "1920000"},
          // 8 days out, 2 excluded: 172 days in.
          {26290, 0, "172"}, {26291, 0, "8"}, {26292, 0, "2"}, {26293, 0, "1800000"},
          {26294, 0, " × 172 / ( 182 －   2 ) ＝"}, {26295, 0, "1720000"},
          // The grand total: 1,920,000 + PR nothing, R6 30,000.
          {26264, 0, "1920000"}, {26265, 0, "30000"}, {26266, 0, "1950000"}}},
    });
    // clang-format on
}

TEST_F(FzsSheets, FinalSheetPagedCompanyByCompany)
{
    // Alpha: p = max(ceil(3/2), ceil(6/5), 0, floor(2/4) + 1) = 2 pages; K
    // takes rows 0-3, G 0-9, N 0-5, DIDO 0-7. Beta starts on page 3.
    // clang-format off
    RunSheets({
        {__LINE__, "two employee companies", kPaging,
         {{26270, 0, "10000"}, {26270, 2, "30000"}, {26270, 3, RV_NULL},
          {26277, 0, "100000"}, {26277, 2, "200000"}, {26277, 3, "100000"}, {26277, 4, "300000"},
          {26277, 5, "100000"}, {26277, 6, RV_NULL},
          {26277, 9, RV_NULL}, {26282, 5, RV_NULL},
          {26253, 0, "Alpha KK"}, {26256, 0, "60000"}, {26257, 0, "900000"}, {26258, 0, "960000"},
          {26259, 0, RV_NULL}, {26260, 0, "960000"}, {26261, 0, "960000"}, {26262, 0, RV_NULL},
          {26263, 0, "822500"},
          {26253, 1, "Alpha KK"}, {26254, 1, "2024/01/01 ～ 2024/06/30"}, {26255, 1, "182"},
          {26256, 1, RV_NULL}, {26258, 1, RV_NULL}, {26263, 1, RV_NULL}, {26264, 1, RV_NULL},
          {26289, 0, "DIDO (CY)"}, {26290, 0, "182"}, {26293, 0, "460000"}, {26295, 0, "460000"},
          {26289, 1, "DIDO (3)"}, {26290, 1, "180"}, {26291, 1, "60"}, {26292, 1, "10"},
          {26293, 1, "200000"}, {26294, 1, " × 180 / ( 250 －  10 ) ＝"}, {26295, 1, "150000"},
          {26289, 2, "DIDO (5)"}, {26290, 2, "170"}, {26291, 2, "70"}, {26293, 2, "300000"},
          {26294, 2, " × 170 / ( 250 －  10 ) ＝"}, {26295, 2, "212500"}, {26289, 3, RV_NULL},
          {26289, 7, RV_NULL},
          // Beta: its own rows only.
          {26270, 4, "100000"}, {26270, 5, RV_NULL}, {26270, 6, kNoRow}, {26277, 14, RV_NULL},
          {26277, 15, kNoRow}, {26282, 8, RV_NULL}, {26282, 9, kNoRow},
          {26253, 2, "Beta KK"}, {26256, 2, "100000"}, {26257, 2, RV_NULL}, {26258, 2, "100000"},
          {26261, 2, "100000"}, {26263, 2, "100000"}, {26253, 3, kNoRow},
          {26289, 8, "DIDO (CY)"}, {26290, 8, "182"}, {26293, 8, "100000"}, {26289, 9, RV_NULL},
          {26289, 11, RV_NULL}, {26289, 12, kNoRow},
          // Grand total: column B 922,500; R0 160,000 is below R3, so R6 is 0.
          {26264, 0, "922500"}, {26265, 0, "0"}, {26266, 0, "922500"}}},
    });
    // clang-format on
}

TEST_F(FzsSheets, GrandTotalSheet)
{
    // clang-format off
    RunSheets({
        // NPR B 300,000; R6 null (no column A).
        {__LINE__, "an NPR employee's record after a director's",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK", true), Company(1, "2", "Beta KK"),
               Row(0, "1", "100000", "1", "1"), Row(1, "2", "200000", "1", "1")}),
         {{26264, 0, "300000"}, {26265, 0, RV_NULL}, {26266, 0, "300000"},
          {26299, 0, "Alpha KK"}, {26308, 0, RV_NULL}, {26310, 0, RV_NULL}}},
        // The director's allocated row: B 100,000, A and C 0 without trips; R6 0.
        {__LINE__, "NPR directors' rows of method 3",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK", true), Row(0, "1", "100000", "1", "3")}),
         {{26319, 0, "Salary"}, {26308, 0, "100000"}, {26309, 0, "0"}, {26310, 0, "100000"},
          {26307, 0, "100000"}, {26253, 0, kNoRow}}},
        // PR total 200,000; FZS_0700 has the employee's page but no record.
        {__LINE__, "PR employees only",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK"), Base(0, "1", "200000", "1"), Pr(0, "1")}),
         {{26343, 0, "200000"}, {26344, 0, RV_NULL}, {26345, 0, "200000"}, {26342, 0, "200000"},
          {26361, 0, "Salary"}, {26253, 0, "Alpha KK"}, {26264, 0, RV_NULL}, {26266, 0, RV_NULL}}},
        // The walk chooses FZS_0710, which has no page (method 0 is on no NPR
        // sheet); the grand total goes to FZS_0810, the first with a page.
        // PR total 200,000; R6 is R4, null.
        {__LINE__, "the chosen sheet without a page",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK", true), Row(0, "1", "200000", "1", "0"),
               Pr(0, "1")}),
         {{26299, 0, kNoRow}, {26370, 0, "Alpha KK"}, {26396, 0, "Salary"}, {26377, 0, "200000"},
          {26378, 0, "200000"}, {26379, 0, RV_NULL}, {26380, 0, "200000"}}},
        {__LINE__, "no page on any sheet",
         Join({kPeriods, kAllCreated, Company(0, "1", "Alpha KK", true), Row(0, "1", "200000", "1", "2")}),
         {{26253, 0, kNoRow}, {26299, 0, kNoRow}, {26335, 0, kNoRow}, {26370, 0, kNoRow},
          {26326, 0, kNoRow}}},
    });
    // clang-format on
}

TEST_F(FzsSheets, WrittenOnlyWhileCreated)
{
    // clang-format off
    RunSheets({
        {__LINE__, "4040 not created: a typed page value stays",
         Join({{{26253, 0, "typed"}, {26256, 0, "5"}}, kPeriods, Company(0, "1", "Alpha KK"),
               {{375, 0, "4040"}, {372, 0, "FALSE"}}}),
         {{26253, 0, "typed"}, {26256, 0, "5"}, {26289, 0, kNoRow}}},
        {__LINE__, "4040 created: a row added by hand is gone",
         Join({{{26270, 5, "123"}}, kOneEmptyEmployee}),
         {{26270, 1, RV_NULL}, {26270, 2, kNoRow}}},
        {__LINE__, "4080 not created: the summary keeps its value",
         Join({{{26058, 0, "7"}}, kPeriods, Company(0, "1", "Alpha KK"), Row(0, "1", "100", "1", "1")}),
         {{26058, 0, "7"}, {26110, 0, kNoRow}, {25812, 0, "100"}}},
    });
    // clang-format on
}

TEST(FzsSheetTexts, BracketPeriodAndFormula)
{
    using fzs::Amount;
    using fzs::Date;
    const Date start(2024, 1, 5);
    const Date end(2024, 11, 30);
    struct Case {
        int line;
        fzs::Text got;
        const char* want;  // nullptr for a null text
    };
    const Case cases[] = {
        {__LINE__, RvFZSBracketText(Amount("1234567")), "[1,234,567]"},
        {__LINE__, RvFZSBracketText(Amount()), nullptr},
        {__LINE__, RvFZSBracketText(Amount("0")), "[0]"},
        {__LINE__, RvFZSPeriodText(start, end, "MM/DD/YYYY"), "01/05/2024 ～ 11/30/2024"},
        {__LINE__, RvFZSPeriodText(start, end, "YYYY/MM/DD"), "2024/01/05 ～ 2024/11/30"},
        {__LINE__, RvFZSPeriodText(start, Date(), "MM/DD/YYYY"), "01/05/2024 ～ "},
        {__LINE__, RvFZSPeriodText(Date(), end, "YYYY/MM/DD"), " ～ 2024/11/30"},
        {__LINE__, RvFZSPeriodText(Date(), Date(), "MM/DD/YYYY"), nullptr},
        // A 2-digit count is padded to 3 characters, a longer one kept whole,
        // a null one blank.
        {__LINE__, RvFZSDidoFormula(Amount("45"), Amount("1234"), Amount()), " ×  45 / ( 1234 －     ) ＝"},
    };
    for (const Case& c : cases) {
        if (!c.want)
            EXPECT_TRUE(c.got.IsNull()) << "line " << c.line;
        else
            EXPECT_EQ(std::string(c.got.GetString()), c.want) << "line " << c.line;
    }
}

}  // namespace
