// What the loss offsetting, carry-forward and loss-deduction engines share:
// the walk over a caller's step-item table that gathers the kinds taking part
// in one step. Internal to those engines.
#pragma once

#include "platform/mfc/Collections.h"

namespace rvlossstep {

// The index of the entry of a key, or -1.
template <class Entry>
INT_PTR FindEntry(const CArray<Entry, const Entry&>& entries, int key)
{
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (entries[i].nKey == key)
            return i;
    return -1;
}

// Walks the rows of `stepItems` (rows {step, key}, ended by step -1) that
// name `step`, in order. With `withFirst` the first such row gives the first
// record: onFirst(entry index) is called when its key has an entry, and when
// it has none collecting stops for this step. Every other row (all rows
// without `withFirst`) calls onElement(entry index) when its key has an
// entry. False when no row names the step, which makes the whole run fail.
template <class StepItem, class Entry, class OnFirst, class OnElement>
bool CollectStep(const StepItem* stepItems, int step, bool withFirst, const CArray<Entry, const Entry&>& entries,
                 OnFirst onFirst, OnElement onElement)
{
    bool named = false;
    bool stopped = false;
    for (const StepItem* item = stepItems; item && item->nSyori != -1; ++item) {
        if (item->nSyori != step)
            continue;
        const bool first = withFirst && !named;
        named = true;
        if (stopped)
            continue;
        const INT_PTR entry = FindEntry(entries, item->nKey);
        if (first) {
            if (entry < 0)
                stopped = true;
            else
                onFirst(entry);
        } else if (entry >= 0) {
            onElement(entry);
        }
    }
    return named;
}

}  // namespace rvlossstep
