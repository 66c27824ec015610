// Business (fiscal) year: a start date (From) and an end date (To), with the
// closing day of a period of some months from the start, and whether the pair
// is a six-month or a twelve-month period.
#pragma once

#include "values/CmxDateRange.h"

class CCmTxJigyouNendo : public CCmxDateRange {
public:
    // Both dates null.
    CCmTxJigyouNendo();
    // Dates as year × 10000 + month × 100 + day.
    CCmTxJigyouNendo(long from, long to);
    CCmTxJigyouNendo(CCmxIsValueFmDate from, CCmxIsValueFmDate to);
    CCmTxJigyouNendo(CmxGENGO fromEra, int fromEraYear, int fromMonth, int fromDay, CmxGENGO toEra, int toEraYear,
                     int toMonth, int toDay);
    CCmTxJigyouNendo(const CCmTxJigyouNendo&) = default;
    CCmTxJigyouNendo(CCmTxJigyouNendo&&) = default;
    CCmTxJigyouNendo& operator=(const CCmTxJigyouNendo&) = default;
    CCmTxJigyouNendo& operator=(CCmTxJigyouNendo&&) = default;

    // Closing day of a period of 1 to 12 months that begins at From: from the
    // 1st of a month, the last day of the period's last month (1 April + 12
    // months closes on 31 March); from another day, the day before that day
    // of the month `months` later, or that month's last day when the day
    // before does not exist in it (31 August + 6 months closes on
    // 28 February). A null date for another count or a null From.
    CCmxIsValueFmDate GetSimebi(int months) const;
    // 6 or 12 when To is the six- or twelve-month closing day of From, else
    // -1. A start day that the month 6 or 12 months later does not have is
    // refused (a year from 29 February 2024 is -1).
    int GetKikan() const;
    // 1 when GetKikan gives 12, else 0.
    int IsKikan1Nen() const;
};
