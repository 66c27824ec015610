#include <gtest/gtest.h>

#include <string>

#include "interchange/CmTxJigyouNendo.h"

namespace {

std::string Show(const CCmxIsValueFmDate& d)
{
    long n = 0;
    return d.GetSeireki(n) ? std::to_string(n) : "null";
}

TEST(FiscalYear, ClosingDay)
{
    struct Case {
        long from;
        int months;
        const char* expected;
    } cases[] = {
        {20240401, 12, "20250331"}, {20240101, 12, "20241231"}, {20240301, 6, "20240831"}, {20240415, 12, "20250414"},
        {20240831, 6, "20250228"},  {20240130, 1, "20240229"},  {20240331, 1, "20240430"}, {20240401, 1, "20240430"},
        {20241201, 3, "20250228"},  {20240401, 0, "null"},      {20240401, 13, "null"},    {20240401, -1, "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(CCmTxJigyouNendo(c.from, 0L).GetSimebi(c.months)), c.expected) << c.from << " + " << c.months;

    const CCmTxJigyouNendo none;
    for (int months : {1, 6, 12})
        EXPECT_EQ(Show(none.GetSimebi(months)), "null");
}

TEST(FiscalYear, SixAndTwelveMonthPeriods)
{
    struct Case {
        long from, to;
        int kikan, oneYear;
    } cases[] = {
        {20240401, 20250331, 12, 1}, {20240401, 20240930, 6, 0},  {20240401, 20250330, -1, 0},
        {20240229, 20250228, -1, 0}, {20240101, 20241231, 12, 1}, {20240415, 20250414, 12, 1},
        {20240115, 20240714, 6, 0},  {20240401, 0, -1, 0},        {0, 20250331, -1, 0},
        {20240331, 20240930, -1, 0},
    };
    for (const auto& c : cases) {
        const CCmTxJigyouNendo year(c.from, c.to);
        EXPECT_EQ(year.GetKikan(), c.kikan) << c.from << " to " << c.to;
        EXPECT_EQ(year.IsKikan1Nen(), c.oneYear) << c.from << " to " << c.to;
    }
    EXPECT_EQ(CCmTxJigyouNendo().GetKikan(), -1);
}

TEST(FiscalYear, ConstructorsAndRange)
{
    const CCmTxJigyouNendo era(CMX_GENGO_REIWA, 6, 4, 1, CMX_GENGO_REIWA, 7, 3, 31);
    EXPECT_EQ(Show(era.GetFrom()), "20240401");
    EXPECT_EQ(Show(era.GetTo()), "20250331");
    EXPECT_EQ(era.IsKikan1Nen(), 1);
    EXPECT_EQ(era.RangeCheck(2024, 12, 31), 1);
    EXPECT_EQ(era.RangeCheck(2025, 4, 1), 0);

    const CCmTxJigyouNendo dates(CCmxIsValueFmDate(2024, 1, 1), CCmxIsValueFmDate(2024, 6, 30));
    EXPECT_EQ(dates.GetKikan(), 6);
    CCmTxJigyouNendo copy = dates;
    EXPECT_EQ(Show(copy.GetTo()), "20240630");
    copy = CCmTxJigyouNendo(CMX_GENGO_HEISEI, 31, 5, 1, CMX_GENGO_REIWA, 2, 4, 30);
    EXPECT_TRUE(copy.GetFrom().IsNull()) << "Heisei 31 May 1 does not exist";
    EXPECT_EQ(copy.GetKikan(), -1);
}

}  // namespace
