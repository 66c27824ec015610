#include "DataModel/helpers/tax/RvKingakuCompare.h"

#include "fields/IDObject.h"

#include <algorithm>
#include <cstring>

CCmxIsValueBCD RvxGetLargeKingaku(CCmxIsValueBCD a, CCmxIsValueBCD b)
{
    const CCmxIsValueBCD a0 = a.NullToZero();
    const CCmxIsValueBCD b0 = b.NullToZero();
    const CCmxIsValueBCD zero(0);
    if (a0 == zero && b0 == zero)
        return a.IsNull() ? b : a;
    return a0 < b0 ? b : a;
}

CCmxIsValueBCD RvxGetLargeKingaku(int id1, int row1, int id2, int row2)
{
    return RvxGetLargeKingaku(CIDObject::zGetBCDValue(id1, row1), CIDObject::zGetBCDValue(id2, row2));
}

CCmxIsValueBCD RvxGetSmalKingaku(CCmxIsValueBCD a, CCmxIsValueBCD b)
{
    const CCmxIsValueBCD a0 = a.NullToZero();
    const CCmxIsValueBCD b0 = b.NullToZero();
    const CCmxIsValueBCD zero(0);
    if (a0 == zero && b0 == zero)
        return a.IsNull() ? b : a;
    return a0 > b0 ? b : a;
}

CCmxIsValueBCD RvxGetSmalKingaku(int id1, int row1, int id2, int row2)
{
    return RvxGetSmalKingaku(CIDObject::zGetBCDValue(id1, row1), CIDObject::zGetBCDValue(id2, row2));
}

int RvxGetLimitValueRound(CCmxIsValueBCD amount, CArray<CCmxIsValueBCD>& limits, CArray<CCmxIsValueBCD>& bands,
                          int* digits)
{
    bands.RemoveAll();
    const INT_PTR n = limits.GetSize();
    const CCmxIsValueBCD zero(0);
    CCmxIsValueBCD prev;
    for (INT_PTR i = 0; i <= n; ++i) {
        CCmxIsValueBCD cur = (i < n && limits[i] < amount) ? limits[i] : amount;
        cur -= prev;
        if (cur < zero)
            cur.Clear();
        else if (digits)
            cur = CmxRoundBCD(cur, *digits, CMX_ROUND_DOWN);
        bands.Add(cur);
        if (i < n)
            prev = limits[i];
    }
    return 1;
}

int RvxGetLimitValueRound1000(CCmxIsValueBCD amount, CArray<CCmxIsValueBCD>& limits, CArray<CCmxIsValueBCD>& bands)
{
    int digits = 3;
    return RvxGetLimitValueRound(amount, limits, bands, &digits);
}

namespace {

struct AnbunEntry {
    int position;
    CCmxIsValueBCD amount;
    CString text;  // the share's fixed-width text before the cut; empty when the share takes no unit
};

}  // namespace

std::vector<CCmxIsValueBCD> RvxGetAnbunAdjustValue(CCmxIsValueBCD total, std::vector<CCmxIsValueBCD> shares)
{
    const CCmxIsValueBCD zero(0);
    if (total.IsNull() || !(total > zero))
        return shares;

    std::vector<AnbunEntry> entries;
    entries.reserve(shares.size());
    CCmxIsValueBCD sum;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        AnbunEntry entry{static_cast<int>(i), shares[i], CString()};
        if (!shares[i].IsNullOrZero()) {
            entry.text = shares[i].GetString(12, -1, 0, 17, 0);
            entry.amount = CmxRoundBCD(shares[i], 0, CMX_ROUND_DOWN);
            sum += entry.amount;
        }
        entries.push_back(entry);
    }

    const CCmxIsValueBCD initialRest = total - sum;
    CCmxIsValueBCD rest = initialRest;
    if (rest > zero && !entries.empty()) {
        // Greatest text first; shares of equal text keep their input order.
        std::stable_sort(entries.begin(), entries.end(), [](const AnbunEntry& x, const AnbunEntry& y) {
            return std::strcmp(x.text.GetString(), y.text.GetString()) > 0;
        });
        const std::size_t limit = 3 * entries.size() + 1;
        const CCmxIsValueBCD one(1);
        std::size_t index = 0;
        for (std::size_t step = 0; step < limit && rest > zero; ++step) {
            AnbunEntry& entry = entries[index];
            if (!entry.amount.IsNull() && !entry.text.IsEmpty()) {
                entry.amount += one;
                rest -= one;
            }
            if (++index == entries.size()) {
                index = 0;
                if (rest == initialRest)
                    break;  // no share can take a unit
            }
        }
        std::sort(entries.begin(), entries.end(),
                  [](const AnbunEntry& x, const AnbunEntry& y) { return x.position < y.position; });
    }

    std::vector<CCmxIsValueBCD> result;
    result.reserve(entries.size());
    for (const AnbunEntry& entry : entries)
        result.push_back(entry.amount);
    return result;
}
