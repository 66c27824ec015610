#include "interchange/CmTxJigyouNendo.h"

#include "interchange/CmTxDateCalc.h"

CCmTxJigyouNendo::CCmTxJigyouNendo()
{
    SetFrom(0L);
    SetTo(0L);
}

CCmTxJigyouNendo::CCmTxJigyouNendo(long from, long to) : CCmxDateRange(from, to)
{
    SetFrom(from);
    SetTo(to);
}

CCmTxJigyouNendo::CCmTxJigyouNendo(CCmxIsValueFmDate from, CCmxIsValueFmDate to) : CCmxDateRange(from, to)
{
    SetFrom(from);
    SetTo(to);
}

CCmTxJigyouNendo::CCmTxJigyouNendo(CmxGENGO fromEra, int fromEraYear, int fromMonth, int fromDay, CmxGENGO toEra,
                                   int toEraYear, int toMonth, int toDay)
    : CCmxDateRange(fromEra, fromEraYear, fromMonth, fromDay, toEra, toEraYear, toMonth, toDay)
{
    SetFrom(fromEra, fromEraYear, fromMonth, fromDay);
    SetTo(toEra, toEraYear, toMonth, toDay);
}

CCmxIsValueFmDate CCmTxJigyouNendo::GetSimebi(int months) const
{
    CCmxIsValueFmDate result;
    if (months < 1 || months > 12)
        return result;
    int y, m, d;
    if (!m_from.GetSeireki(y, m, d))
        return result;
    int ty = 0, tm = 0, day = 0;
    if (d == 1) {
        day = CmTxMonthCalc(months - 1, y, m, &ty, &tm);
    } else {
        const int length = CmTxMonthCalc(months, y, m, &ty, &tm);
        day = CmTxDateLimit(ty, tm, d - 1) ? d - 1 : length;
    }
    result.SetSeireki(ty, tm, day);
    return result;
}

int CCmTxJigyouNendo::GetKikan() const
{
    if (!CmTxDateLimit(m_from) || !CmTxDateLimit(m_to))
        return -1;
    int y, m, d;
    m_from.GetSeireki(y, m, d);
    int candidate = -1;
    if (m_to == GetSimebi(6))
        candidate = 6;
    else if (m_to == GetSimebi(12))
        candidate = 12;
    else
        return -1;
    const int r6 = CmTxMonthCalc(6, m_from, nullptr);
    const int r12 = CmTxMonthCalc(12, m_from, nullptr);
    if (candidate == 6 && (d > r6 || d > r12))
        return -1;
    if (candidate == 12 && d > r12)
        return -1;
    return candidate;
}

int CCmTxJigyouNendo::IsKikan1Nen() const { return GetKikan() == 12 ? 1 : 0; }
