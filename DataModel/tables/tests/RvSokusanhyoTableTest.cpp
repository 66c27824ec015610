#include <gtest/gtest.h>

#include <string>

#include "DataModel/tables/RvSokusanhyoTable.h"

namespace {

using BCD = CCmxIsValueBCD;

std::string Show(const BCD& v) { return v.IsNull() ? "null" : std::string(v.GetString(0x108, -1, -1, -1, 0)); }

BCD Amount(const char* text) { return text ? BCD(text) : BCD(); }

struct Table {
    const char* name;
    std::span<const TRvxSokusanhyoData> rows;
};

Table Tables(int i)
{
    return i == 0 ? Table{"income tax", RvGetSyotokuZeiSokusanhyo()} : Table{"forest income", RvGetSanrinSokusanhyo()};
}

TEST(SokusanhyoTable, Rows)
{
    struct Expected {
        const char* threshold;
        const char* rate;
        const char* deduction;
    };
    const Expected income[] = {
        {"40000000", "0.45", "4796000"}, {"18000000", "0.4", "2796000"},
        {"9000000", "0.33", "1536000"},  {"6950000", "0.23", "636000"},
        {"3300000", "0.2", "427500"},    {"1950000", "0.1", "97500"},
        {"1000", "0.05", "0"},           {"0", "0", "0"},
    };
    const Expected forest[] = {
        {"200000000", "0.45", "23980000"},
        {"90000000", "0.4", "13980000"},
        {"45000000", "0.33", "7680000"},
        {"34750000", "0.23", "3180000"},
        {"16500000", "0.2", "2137500"},
        {"9750000", "0.1", "487500"},
        {"1000", "0.05", "0"},
        {"0", "0", "0"},
    };
    const Expected* expected[] = {income, forest};
    for (int t = 0; t < 2; ++t) {
        const Table table = Tables(t);
        ASSERT_EQ(table.rows.size(), 9u) << table.name;
        for (int i = 0; i < 8; ++i) {
            const TRvxSokusanhyoData& row = table.rows[static_cast<std::size_t>(i)];
            EXPECT_EQ(Show(row.m_Threshold), expected[t][i].threshold) << table.name << " row " << i;
            EXPECT_EQ(Show(row.m_Rate), expected[t][i].rate) << table.name << " row " << i;
            EXPECT_EQ(Show(row.m_Deduction), expected[t][i].deduction) << table.name << " row " << i;
        }
        const TRvxSokusanhyoData& end = table.rows[8];
        EXPECT_TRUE(end.m_Threshold.IsNull() && end.m_Rate.IsNull() && end.m_Deduction.IsNull()) << table.name;
    }
}

// The forest brackets are the income-tax brackets at five times the
// threshold and deduction, down to the 10 % bracket.
TEST(SokusanhyoTable, ForestIsFiveTimesIncome)
{
    const auto income = RvGetSyotokuZeiSokusanhyo();
    const auto forest = RvGetSanrinSokusanhyo();
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(forest[i].m_Threshold == income[i].m_Threshold * BCD(5)) << i;
        EXPECT_TRUE(forest[i].m_Rate == income[i].m_Rate) << i;
        EXPECT_TRUE(forest[i].m_Deduction == income[i].m_Deduction * BCD(5)) << i;
    }
}

// The deductions make the tax continuous: at each threshold from 1,950,000 up
// the bracket and the one below give the same tax.
TEST(SokusanhyoTable, DeductionsJoinTheBrackets)
{
    for (int t = 0; t < 2; ++t) {
        const Table table = Tables(t);
        for (std::size_t i = 0; i < 6; ++i) {
            const TRvxSokusanhyoData& upper = table.rows[i];
            const TRvxSokusanhyoData& lower = table.rows[i + 1];
            const BCD atUpper = upper.m_Threshold * upper.m_Rate - upper.m_Deduction;
            const BCD atLower = upper.m_Threshold * lower.m_Rate - lower.m_Deduction;
            EXPECT_EQ(Show(atUpper), Show(atLower)) << table.name << " at " << Show(upper.m_Threshold);
        }
    }
}

TEST(SokusanhyoTable, TaxOnAnAmount)
{
    struct Case {
        int table;           // 0 income tax, 1 forest income
        const char* amount;  // nullptr: null
        const char* tax;
    };
    const Case cases[] = {
        {0, nullptr, "null"},
        {0, "-1", "0"},
        {0, "0", "0"},
        {0, "999", "0"},
        {0, "1000", "50"},
        {0, "1000.99", "50"},     // 50.0495 cut to whole yen
        {0, "1949999", "97499"},  // 97,499.95 cut, not rounded
        {0, "1950000", "97500"},  // 195,000 - 97,500
        {0, "2000000", "102500"},
        {0, "6950000", "962500"},  // 1,598,500 - 636,000
        {0, "39999999", "13203999"},
        {0, "40000000", "13204000"},  // 18,000,000 - 4,796,000
        {0, "100000000", "40204000"},
        {1, nullptr, "null"},
        {1, "-5", "0"},
        {1, "999", "0"},
        {1, "1000", "50"},
        {1, "9749999", "487499"},
        {1, "10000000", "512500"},  // five times the tax on 2,000,000
        {1, "200000000", "66020000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(RvApplySokusanhyo(Tables(c.table).rows.data(), Amount(c.amount))), c.tax)
            << Tables(c.table).name << " " << (c.amount ? c.amount : "null");
}

// A table whose rows do not reach down to the amount gives null, a negative
// result is raised to 0, and the end row stops the walk.
TEST(SokusanhyoTable, TablesOfOtherShapes)
{
    const TRvxSokusanhyoData above[] = {{"100", "1", "0"}, {}};
    EXPECT_EQ(Show(RvApplySokusanhyo(above, BCD(50))), "null");
    EXPECT_EQ(Show(RvApplySokusanhyo(above, BCD(100))), "100");

    const TRvxSokusanhyoData negative[] = {{"0", "0.1", "500"}, {}};
    EXPECT_EQ(Show(RvApplySokusanhyo(negative, BCD(1000))), "0");
    EXPECT_EQ(Show(RvApplySokusanhyo(negative, BCD(6000))), "100");

    const TRvxSokusanhyoData empty[] = {{}, {"0", "1", "0"}};
    EXPECT_EQ(Show(RvApplySokusanhyo(empty, BCD(10))), "null");
    EXPECT_EQ(Show(RvApplySokusanhyo(nullptr, BCD(10))), "null");
}

}  // namespace
