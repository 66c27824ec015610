// The allocation engine item: loading the basic data, the masters, the travel
// rows and the sheet's rows, and the seven results it writes; the rows it
// leaves out. Scenarios worked out by hand from the allocation's rules. The
// travel schedule stands in as a row group of plain members.
#include "DataModel/forms/module/FZS/RvFZSAllocationLoader.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

class FzsEngine : public CRvKitTest {
protected:
    FzsEngine()
    {
        m_StandInFirst = {
            {25930, {25911, 25912, 25913, 25917, 25921, 25923, 25924, 25925, 25926, 25927, 25928, 25929}}};
    }
};

// The NPR period 2024-01-01 to 06-30 with its flag, the PR period 07-01 to
// 12-31; company row 0 takes them (code 1, an employee: 182 NP days).
const std::vector<RvCell> kPeriods = {
    {25336, 0, "TRUE"}, {25340, 0, "2024"}, {25338, 0, "1"},    {25339, 0, "1"}, {25344, 0, "2024"},
    {25342, 0, "6"},    {25343, 0, "30"},   {25350, 0, "2024"}, {25348, 0, "7"}, {25349, 0, "1"},
    {25354, 0, "2024"}, {25352, 0, "12"},   {25353, 0, "31"},   {25939, 0, "1"},
};

// A trip in use of the category with its worked days and days 25927.
std::vector<RvCell> Trip(int row, const char* from, const char* to, const char* category, const char* worked,
                         const char* days27)
{
    return {{25911, row, "TRUE"},   {25913, row, from},   {25917, row, to},
            {25923, row, category}, {25925, row, worked}, {25927, row, days27}};
}

// A yen row of company 1 in use, taxable in NPR with ratio 1/1 (the
// paid-abroad code starts at 0, the method at 3).
std::vector<RvCell> Row(int row, const char* amount, const char* paidAbroad, const char* method)
{
    std::vector<RvCell> cells = {{25979, row, "1"},    {25981, row, "Salary"}, {25982, row, amount}, {25987, row, "0"},
                                 {25995, row, "TRUE"}, {25997, row, "1"},      {25998, row, "1"}};
    if (std::string(paidAbroad) != "0")
        cells.push_back({25984, row, paidAbroad});
    if (std::string(method) != "3")
        cells.push_back({26000, row, method});
    return cells;
}

const std::vector<RvCell> kOnlyTheNprResults = {
    {25813, 0, RV_NULL}, {25814, 0, RV_NULL}, {25815, 0, RV_NULL}, {25816, 0, RV_NULL}, {25817, 0, RV_NULL}};

TEST_F(FzsEngine, EmployeeMethod3WithARemittance)
{
    // Row (a): 1,800,000 × 8 ÷ (182 − 2) = 80,000 foreign-source, 1,720,000 Japan-source;
    // row (b): 200,000 paid in Japan, method 1. R0..R6 = 200,000, 1,750,000,
    // 1,950,000, 1,920,000, 30,000, 80,000, 30,000.
    // clang-format off
    Run({"FZS"}, {"RvFZS_ShunyuKeisan"}, {
        {__LINE__, "remitted 1,750,000",
         Join({kPeriods, Trip(0, "20240201", "20240211", "3", "8", "2"), Row(0, "1800000", "1", "3"),
               Row(1, "200000", "0", "1"), {{25326, 0, "1750000"}}}),
         Join({{{25954, 0, "182"}, {25812, 0, "1920000"}, {25818, 0, "30000"}}, kOnlyTheNprResults}),
         {{{{25984, 0, "0"}, {25326, 0, RV_NULL}}, {{25812, 0, "1920000"}, {25818, 0, "80000"}}},
          {{{25911, 0, "FALSE"}}, {{25812, 0, "2000000"}, {25818, 0, "0"}}}}},
        {__LINE__, "a trip that returns after the period counts no day",
         Join({kPeriods, Trip(0, "20240620", "20240701", "3", "8", "2"), Row(0, "1800000", "1", "3")}),
         {{25812, 0, "1800000"}, {25818, 0, "0"}}},
    });
    // clang-format on
}

// The same through the travel schedule's own journey rows: 1 to 11 February
// are 10 days, less 2 days of home leave, so 8 worked days abroad.
class FzsEngineWithJourneys : public CRvKitTest {};

TEST_F(FzsEngineWithJourneys, EmployeeMethod3)
{
    // clang-format off
    Run({"FZS"}, {"RvFZS_ShunyuKeisan"}, {
        {__LINE__, "a journey of the travel schedule",
         Join({kPeriods,
               {{25914, 0, "2024"}, {25915, 0, "2"}, {25916, 0, "1"}, {25918, 0, "2024"}, {25919, 0, "2"},
                {25920, 0, "11"}, {25923, 0, "3"}, {25927, 0, "2"}},
               Row(0, "1800000", "1", "3"), Row(1, "200000", "0", "1"), {{25326, 0, "1750000"}}}),
         {{25911, 0, "TRUE"}, {25925, 0, "8"}, {25812, 0, "1920000"}, {25818, 0, "30000"}}},
    });
    // clang-format on
}

TEST_F(FzsEngine, DirectorMethod3AndThePrPart)
{
    // Treaty share 1,800,000 × 18 ÷ 180 = 180,000 (column A), FTC share
    // 1,800,000 × 9 ÷ 180 = 90,000 (column C); column B 1,620,000. In PR the
    // row's method 0 puts its half, 900,000, into column A.
    // clang-format off
    Run({"FZS"}, {"RvFZS_ShunyuKeisan"}, {
        {__LINE__, "a director",
         Join({kPeriods, {{25943, 0, "1"}}, Trip(0, "20240301", "20240310", "1", "9", RV_NULL),
               Trip(1, "20240401", "20240420", "2", "18", "2"), Row(0, "1800000", "1", "3"),
               {{26006, 0, "TRUE"}, {26008, 0, "1"}, {26009, 0, "2"}, {26011, 0, "0"}}}),
         {{25812, 0, "1620000"}, {25813, 0, "90000"}, {25814, 0, "900000"}, {25815, 0, "900000"},
          {25816, 0, RV_NULL}, {25817, 0, RV_NULL}, {25818, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(FzsEngine, Method4ByTheApportionmentMaster)
{
    // Master row code 7, number 3: 60 days out of 250, 10 excluded: an
    // employee's 1,200,000 gives A 300,000 and B 900,000.
    // clang-format off
    Run({"FZS"}, {"RvFZS_ShunyuKeisan"}, {
        {__LINE__, "an employee",
         Join({kPeriods, {{25422, 0, "7"}, {25423, 0, "3"}, {25424, 0, "60"}, {25425, 0, "250"}, {25426, 0, "10"}},
               Row(0, "1200000", "1", "4"), {{25991, 0, "7"}}}),
         {{25992, 0, "3"}, {25999, 0, "DIDO (3)"}, {25812, 0, "900000"}, {25818, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(FzsEngine, ConvertedRowsAndThePrPart)
{
    // 1,000 at the master rate 110.5 with ratio 6/12 in NPR (method 1): 55,250
    // Japan-source; the P part 6/12 by method 0: 55,250 foreign-source in PR.
    // The rate is the row's copy 25990, which the consistency control takes
    // from the first master row of code 2.
    // clang-format off
    Run({"FZS"}, {"RvFZS_ShunyuKeisan"}, {
        {__LINE__, "a dollar row",
         Join({kPeriods, {{25394, 0, "2"}, {25395, 0, "9"}, {25419, 0, "110.5"},
                          {25394, 1, "2"}, {25395, 1, "4"}, {25419, 1, "100"}},
               Row(0, "1000", "1", "1"),
               {{25987, 0, "1"}, {25988, 0, "2"}, {25997, 0, "6"}, {25998, 0, "12"},
                {26006, 0, "TRUE"}, {26008, 0, "6"}, {26009, 0, "12"}, {26011, 0, "0"}}}),
         // No NPR column A: R5 and R6 are null.
         {{25812, 0, "55250"}, {25814, 0, "55250"}, {25815, 0, "55250"}, {25816, 0, RV_NULL},
          {25818, 0, RV_NULL}}},
    });
    // clang-format on
    EXPECT_TRUE(RvFZSGetLeftOutRows().empty());
}

TEST_F(FzsEngine, RowsLeftOutAreListed)
{
    // Row 0 names exchange-rate code 99 with currency kind 1, which no master
    // row holds; row 1 names company 5, row 2 an NPR apportionment code 99.
    // clang-format off
    Run({"FZS"}, {"RvFZS_ShunyuKeisan"}, {
        {__LINE__, "three rows left out, one counted",
         Join({kPeriods, Row(0, "1000000", "1", "0"), {{25987, 0, "1"}, {25988, 0, "99"}},
               Row(1, "2000000", "1", "0"), {{25979, 1, "5"}},
               Row(2, "3000000", "1", "4"), {{25991, 2, "99"}},
               Row(3, "400000", "1", "1")}),
         // R4 is 0 and R5, column A, null: R6 is R5.
         {{25812, 0, "400000"}, {25818, 0, RV_NULL}}},
    });
    // clang-format on
    using R = fzs::RvFZSLeftOutReason;
    const std::vector<fzs::LeftOutRow> left = RvFZSGetLeftOutRows();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].row, 0);
    EXPECT_EQ(left[0].reason, R::NoExchangeRate);
    EXPECT_EQ(left[1].row, 1);
    EXPECT_EQ(left[1].reason, R::NoCompany);
    EXPECT_EQ(left[2].row, 2);
    EXPECT_EQ(left[2].reason, R::NoNprApportionment);
}

}  // namespace
