// Carry-forward and loss deduction.
#include "DataModel/helpers/engines/RvSonsituKoujyo.h"

#include "DataModel/helpers/engines/RvLossStepKit.h"
#include "fields/IDObject.h"

namespace {

const CCmxIsValueBCD kZero(0);

// The shared run of both engines: entries are built by the caller; each step
// gathers the income and its elements, deducts, and hands the records back
// through takeBack; afterStep runs after every step with the income record.
template <class Step, class StepItem, class Entry, class Record, class Deduct, class TakeBack, class AfterStep>
int RunSteps(const Step* steps, const StepItem* stepItems, CArray<Entry, const Entry&>& entries, Deduct deduct,
             TakeBack takeBack, AfterStep afterStep)
{
    for (const Step* step = steps; step && step->nSyori != -1; ++step) {
        Record income;
        INT_PTR incomeEntry = -1;
        CArray<Record, const Record&> elements;
        CArray<INT_PTR, INT_PTR> elementEntries;
        auto recordOf = [&](INT_PTR entry) {
            Record record;
            record.nKey = entries[entry].nKey;
            record.before = entries[entry].value;
            return record;
        };
        const bool named = rvlossstep::CollectStep(
            stepItems, step->nSyori, true, entries,
            [&](INT_PTR entry) {
                incomeEntry = entry;
                income = recordOf(entry);
            },
            [&](INT_PTR entry) {
                elements.Add(recordOf(entry));
                elementEntries.Add(entry);
            });
        if (!named)
            return 0;
        if (elements.GetSize() > 0) {
            deduct(income, elements);
            takeBack(entries[incomeEntry], income);
            for (INT_PTR i = 0; i < elements.GetSize(); ++i)
                takeBack(entries[elementEntries[i]], elements[i]);
        }
        afterStep(step->nSyori, income);
    }
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (!entries[i].value.IsNull())
            CIDObject::zSetBCDValue(entries[i].nKekkaID, entries[i].nKekkaIdx, entries[i].value);
    return 1;
}

template <class Entry, class Item>
Entry EntryOf(const Item& item, const CCmxIsValueBCD& amount)
{
    Entry entry;
    entry.nKey = item.nKey;
    entry.nKekkaID = item.nKekkaID;
    entry.nKekkaIdx = item.nKekkaIdx;
    entry.value = amount;
    return entry;
}

}  // namespace

int RvxKurikosiSonsituDeduct(TRvxKurikosiSonsituData& income, CRvxKurikosiSonsituArray& losses)
{
    CCmxIsValueBCD v = income.Current();
    if (v.IsNull() || v <= kZero)
        return 0;
    int used = 0;
    for (INT_PTR i = 0; i < losses.GetSize(); ++i) {
        TRvxKurikosiSonsituData& loss = losses[i];
        const CCmxIsValueBCD w = loss.Current();
        if (w.IsNull() || !(w > kZero))
            continue;
        used = 1;
        loss.changed = 1;
        const CCmxIsValueBCD t = v - w;
        if (t > kZero) {
            v = t;
            loss.after = kZero;
        } else {
            loss.after = w - v;  // the part of the loss not used
            v = kZero;
            break;
        }
    }
    if (used) {
        income.after = v;
        income.changed = 1;
    }
    return used;
}

// The walk goes on past the element that uses the amount up: every later
// element keeps its current amount (what is left to deduct is 0 by then), so
// that an element the deduction did not reach is written with its amount
// instead of being left empty.
void RvxSasihikiSonsituDeduct(TRvxSasihikiSonsituData& income, CRvxSasihikiSonsituArray& losses)
{
    CCmxIsValueBCD v = income.Current();
    for (INT_PTR i = 0; i < losses.GetSize(); ++i) {
        TRvxSasihikiSonsituData& loss = losses[i];
        const CCmxIsValueBCD w = loss.Current();
        if (v.IsNull() || v < kZero) {
            loss.after = w;
        } else if (!w.IsNull() && !(w < kZero)) {
            const CCmxIsValueBCD t = v - w;
            if (t > kZero) {
                v = t;
                loss.after = kZero;
            } else {
                loss.after = w - v;
                v = kZero;
            }
        } else {
            loss.after = w;
        }
    }
    income.after = v;
}

int RvxKurikosiSonsituKoumoku(const TRvxKurikosiSyoriTbl* steps, const TRvxKurikosiSyoriKoumokuTbl* stepItems,
                              const TRvxKurikosiKoumokuTbl* items)
{
    CArray<TRvxActiveKurikosiKoumokuTbl, const TRvxActiveKurikosiKoumokuTbl&> entries;
    for (const TRvxKurikosiKoumokuTbl* item = items; item && item->nKey != -1; ++item) {
        const CCmxIsValueBCD amount = CIDObject::zGetBCDValue(item->nID, item->nIdx);
        if (!amount.IsNull())
            entries.Add(EntryOf<TRvxActiveKurikosiKoumokuTbl>(*item, amount));
    }
    if (entries.GetSize() == 0)
        return 1;
    return RunSteps<TRvxKurikosiSyoriTbl, TRvxKurikosiSyoriKoumokuTbl, TRvxActiveKurikosiKoumokuTbl,
                    TRvxKurikosiSonsituData>(
        steps, stepItems, entries, RvxKurikosiSonsituDeduct,
        // Only the records the deduction changed are taken back.
        [](TRvxActiveKurikosiKoumokuTbl& entry, const TRvxKurikosiSonsituData& record) {
            if (record.changed)
                entry.value = record.after;
        },
        [](int, const TRvxKurikosiSonsituData&) {});
}

int RvxSasihikiSonsituKoumoku(const TRvxSasihikiSyoriTbl* steps, const TRvxSasihikiSyoriKoumokuTbl* stepItems,
                              const TRvxSasihikiKoumokuTbl* items, const TRvxSasihikiKurikosiSonsituDataTbl* remainders)
{
    for (const TRvxSasihikiKurikosiSonsituDataTbl* r = remainders; r && r->nSyori != -1; ++r)
        CIDObject::zInitializeValue(r->nID, r->nIdx);

    CArray<TRvxActiveSasihikiKoumokuTbl, const TRvxActiveSasihikiKoumokuTbl&> entries;
    for (const TRvxSasihikiKoumokuTbl* item = items; item && item->nKey != -1; ++item)
        entries.Add(EntryOf<TRvxActiveSasihikiKoumokuTbl>(*item, CIDObject::zGetBCDValue(item->nID, item->nIdx)));
    if (entries.GetSize() == 0)
        return 1;
    return RunSteps<TRvxSasihikiSyoriTbl, TRvxSasihikiSyoriKoumokuTbl, TRvxActiveSasihikiKoumokuTbl,
                    TRvxSasihikiSonsituData>(
        steps, stepItems, entries, RvxSasihikiSonsituDeduct,
        // Every record is taken back; the deduction gives every element an
        // amount after, its current one where nothing was deducted.
        [](TRvxActiveSasihikiKoumokuTbl& entry, const TRvxSasihikiSonsituData& record) { entry.value = record.after; },
        [remainders](int step, const TRvxSasihikiSonsituData& income) {
            for (const TRvxSasihikiKurikosiSonsituDataTbl* r = remainders; r && r->nSyori != -1; ++r)
                if (r->nSyori == step) {
                    CIDObject::zSetBCDValue(r->nID, r->nIdx, income.after);
                    break;
                }
        });
}

CCmxIsValueBCD RvxSasihikiSonsituSasihikuKingaku(int itemA, int rowA, int itemB, int rowB)
{
    const CCmxIsValueBCD a = CIDObject::zGetBCDValue(itemA, rowA);
    if (a.IsNull() || a < kZero)
        return CCmxIsValueBCD();
    const CCmxIsValueBCD b = CIDObject::zGetBCDValue(itemB, rowB);
    if (!b.IsNull() && b == kZero)
        return a;
    return a - b.NullToZero();
}
