#include <gtest/gtest.h>

#include "values/CmxDateRange.h"

namespace {

using Date = CCmxIsValueFmDate;

TEST(DateRange, NullEndsFollowTheDateOrdering)
{
    const Date none;
    const CCmxDateRange open;  // both ends null
    const CCmxDateRange upTo(none, Date(2024, 3, 31));
    const CCmxDateRange from(Date(2024, 4, 1), none);
    const CCmxDateRange both(20240401L, 20250331L);
    struct Case {
        const CCmxDateRange* range;
        Date date;
        int expected;
    } cases[] = {
        // Both ends null: only a null date lies between them.
        {&open, none, 1},
        {&open, Date(2024, 4, 1), 0},
        // A null start sets no lower bound.
        {&upTo, Date(1868, 1, 1), 1},
        {&upTo, Date(2024, 3, 31), 1},
        {&upTo, Date(2024, 4, 1), 0},
        {&upTo, none, 1},
        // A null end is below every set date.
        {&from, Date(2024, 4, 1), 0},
        {&from, Date(2099, 1, 1), 0},
        {&from, none, 0},
        // Both set: inclusive.
        {&both, Date(2024, 3, 31), 0},
        {&both, Date(2024, 4, 1), 1},
        {&both, Date(2025, 3, 31), 1},
        {&both, Date(2025, 4, 1), 0},
        {&both, none, 0},
    };
    for (const auto& c : cases) {
        long n = 0;
        c.date.GetSeireki(n);
        EXPECT_EQ(c.range->RangeCheck(c.date), c.expected) << n;
    }
    EXPECT_TRUE(open.GetFrom().IsNull());
    EXPECT_TRUE(open.GetTo().IsNull());
}

TEST(DateRange, ConstructorsAndCheckForms)
{
    const CCmxDateRange heisei(CMX_GENGO_HEISEI, 1, 1, 8, CMX_GENGO_HEISEI, 31, 4, 30);
    EXPECT_EQ(heisei.RangeCheck(19890108L), 1);
    EXPECT_EQ(heisei.RangeCheck(19890107L), 0);
    EXPECT_EQ(heisei.RangeCheck(2019, 4, 30), 1);
    EXPECT_EQ(heisei.RangeCheck(2019, 5, 1), 0);
    EXPECT_EQ(heisei.RangeCheck(CMX_GENGO_REIWA, 1, 5, 1), 0);
    EXPECT_EQ(heisei.RangeCheck(CMX_GENGO_SHOWA, 64, 1, 7), 0);
    EXPECT_EQ(heisei.RangeCheck(CMX_GENGO_HEISEI, 10, 6, 1), 1);
    // An invalid date to check is null, so only a null start accepts it.
    EXPECT_EQ(heisei.RangeCheck(20000230L), 0);
    EXPECT_EQ(CCmxDateRange(0L, 20240101L).RangeCheck(20000230L), 1);

    // An invalid number makes that end null.
    const CCmxDateRange half(20230230L, 20240101L);
    EXPECT_TRUE(half.GetFrom().IsNull());
    EXPECT_FALSE(half.GetTo().IsNull());

    CCmxDateRange r;
    EXPECT_EQ(r.SetFrom(20240101L), 1);
    EXPECT_EQ(r.SetTo(CMX_GENGO_HEISEI, 31, 5, 1), 0);
    EXPECT_TRUE(r.GetTo().IsNull());
    EXPECT_EQ(r.SetTo(Date(2024, 12, 31)), 1);
    EXPECT_EQ(r.RangeCheck(2024, 7, 7), 1);
    const CCmxDateRange copy = r;
    EXPECT_EQ(copy.RangeCheck(2025, 1, 1), 0);
}

TEST(DateRange, YearAndMonthCheck)
{
    const CCmxDateRange r(20230415L, 20240310L);
    struct Case {
        int year, month, expected;
    } cases[] = {
        {2023, 4, 1}, {2023, 3, 0}, {2023, 12, 1}, {2024, 1, 1},
        {2024, 3, 1}, {2024, 4, 0}, {2022, 12, 0}, {2025, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.RangeCheck(c.year, c.month), c.expected) << c.year << "/" << c.month;

    const CCmxDateRange oneYear(20240201L, 20240630L);
    EXPECT_EQ(oneYear.RangeCheck(2024, 1), 0);
    EXPECT_EQ(oneYear.RangeCheck(2024, 6), 1);
    EXPECT_EQ(oneYear.RangeCheck(2024, 7), 0);

    const CCmxDateRange upTo(Date(), Date(2024, 3, 31));
    EXPECT_EQ(upTo.RangeCheck(1990, 1), 1);
    EXPECT_EQ(upTo.RangeCheck(2024, 4), 0);
    const CCmxDateRange from(Date(2024, 4, 1), Date());
    EXPECT_EQ(from.RangeCheck(2024, 5), 0) << "a null end admits no month, as in the date check";
}

}  // namespace
