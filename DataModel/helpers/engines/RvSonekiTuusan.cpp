// Loss offsetting between income kinds.
#include "DataModel/helpers/engines/RvSonekiTuusan.h"

#include "DataModel/helpers/engines/RvLossStepKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"

namespace {

// The section of the income by kind whose rows an applicability key names:
// a row takes part while its section is open. Keys 0 and 1 take part in
// every return (the ordinary incomes); 2 in types 1 and 2 (section B), 3 in
// type 2 (C), 4 wherever the loss return's section D is (type 3, and type 2
// with page 4), 5 in types 2 and 3 (E).
struct TaisyouRow {
    int key;
    RvSyotokuSections section;
};
constexpr TaisyouRow kTaisyou[] = {
    {0, RvSyotokuSectionA}, {1, RvSyotokuSectionA}, {2, RvSyotokuSectionB},
    {3, RvSyotokuSectionC}, {4, RvSyotokuSectionD}, {5, RvSyotokuSectionE},
};

// 1 when a row of the key takes part with the sections open.
int TakesPart(int key, RvSyotokuSections open)
{
    for (const TaisyouRow& row : kTaisyou)
        if (row.key == key)
            return (row.section & open) != 0 ? 1 : 0;
    return 0;
}

// The sheet kind whose selection makes the form offsetting unnecessary.
constexpr RvSinkokusyoKubun kNoOffsetSheet = 280;

const CCmxIsValueBCD kZero(0);

}  // namespace

int RvxSonekiTuusanIsTarget(int key, int sinkokuSyubetu)
{
    return TakesPart(key, RvxGetSyotokuSections(sinkokuSyubetu, sinkokuSyubetu == RvSinkokuSyubetuSonsitu));
}

int RvxSonekiTuusanOffsetFirst(TRvxSonekiTuusanData& first, CRvxSonekiTuusanArray& elements, int houkou)
{
    CCmxIsValueBCD v = first.Current();
    if (v.IsNull() || v == kZero)
        return 0;
    const bool gain = v > kZero;
    if (gain && houkou == RVX_SONEKI_HOUKOU_LOSS)
        return 0;
    if (!gain && houkou != RVX_SONEKI_HOUKOU_LOSS && houkou != RVX_SONEKI_HOUKOU_BOTH)
        return 0;
    const CCmxIsValueBCD sign(gain ? 1 : -1);
    v = v * sign;
    int result = 0;
    for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
        TRvxSonekiTuusanData& element = elements[i];
        CCmxIsValueBCD w = element.Current();
        if (w.IsNull() || w == kZero)
            continue;
        w = w * sign;
        if (!(w < kZero))
            continue;  // the same sign as the first kind
        result = 1;
        const CCmxIsValueBCD t = v + w;
        element.changed = 1;
        if (t > kZero) {
            v = t;
            element.after = kZero;
        } else {
            v = kZero;
            element.after = t * sign;
            break;
        }
    }
    if (result) {
        first.after = v * sign;
        first.changed = 1;
    }
    return result;
}

int RvxSonekiTuusanOffsetMutual(CRvxSonekiTuusanArray& elements)
{
    int result = 0;
    for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
        CCmxIsValueBCD v = elements[i].Current();
        if (v.IsNull() || !(v < kZero))
            continue;
        bool foundGain = false;
        for (INT_PTR j = 0; j < elements.GetSize(); ++j) {
            if (j == i)
                continue;
            TRvxSonekiTuusanData& other = elements[j];
            const CCmxIsValueBCD w = other.Current();
            if (w.IsNull() || !(w > kZero))
                continue;
            foundGain = true;
            result = 1;
            const CCmxIsValueBCD t = v + w;
            other.changed = 1;
            if (t < kZero) {
                v = t;
                other.after = kZero;
            } else {
                v = kZero;
                other.after = t;
                break;
            }
        }
        if (!foundGain)
            return result;
        elements[i].after = v;
        elements[i].changed = 1;
        if (v < kZero)
            return result;
    }
    return result;
}

namespace {

TRvxSonekiTuusanData ElementOf(const TRvxActiveKoumokuTbl& entry)
{
    TRvxSonekiTuusanData element;
    element.nKey = entry.nKey;
    element.before = entry.Current();
    return element;
}

void TakeBack(TRvxActiveKoumokuTbl& entry, const TRvxSonekiTuusanData& record)
{
    entry.value = record.before;
    entry.valueAfter = record.after;
}

}  // namespace

int RvAxSonekiTuusanKoumoku(const TRvxSonekiSyoriTbl* steps, const TRvxSyoriKoumokuTbl* stepItems,
                            const TRvxSonekiKoumokuTbl* items)
{
    // The result items start from the adjusted amounts.
    for (const TRvxSonekiKoumokuTbl* item = items; item && item->nKey != -1; ++item) {
        const CCmxIsValueBCD adjusted =
            item->nChouseiID == -1 ? CCmxIsValueBCD() : CIDObject::zGetBCDValue(item->nChouseiID, item->nChouseiIdx);
        if (adjusted.IsNull())
            CIDObject::zClearValue(item->nKekkaID, item->nKekkaIdx);
        else
            CIDObject::zSetBCDValue(item->nKekkaID, item->nKekkaIdx, adjusted);
    }

    const RvSyotokuSections open = RvAxGetSyotokuSections();
    CRvxActiveKoumokuArray entries;
    for (const TRvxSonekiKoumokuTbl* item = items; item && item->nKey != -1; ++item) {
        if (!TakesPart(item->nTaisyou, open))
            continue;
        const CCmxIsValueBCD amount =
            RvxGetSonekiTuusanValue(item->nChouseiID, item->nID, item->nChouseiIdx, item->nIdx);
        if (amount.IsNull())
            continue;
        TRvxActiveKoumokuTbl entry;
        entry.nKey = item->nKey;
        entry.nKekkaID = item->nKekkaID;
        entry.nKekkaIdx = item->nKekkaIdx;
        entry.value = amount;
        entries.Add(entry);
    }
    if (entries.GetSize() == 0)
        return 1;

    for (const TRvxSonekiSyoriTbl* step = steps; step && step->nSyori != -1; ++step) {
        const bool firstMode = step->nMode == RVX_SONEKI_MODE_FIRST;
        TRvxSonekiTuusanData first;
        INT_PTR firstEntry = -1;
        CRvxSonekiTuusanArray elements;
        CArray<INT_PTR, INT_PTR> elementEntries;
        const bool named = rvlossstep::CollectStep(
            stepItems, step->nSyori, firstMode, entries,
            [&](INT_PTR entry) {
                firstEntry = entry;
                first = ElementOf(entries[entry]);
            },
            [&](INT_PTR entry) {
                elements.Add(ElementOf(entries[entry]));
                elementEntries.Add(entry);
            });
        if (!named)
            return 0;
        if (elements.GetSize() < (firstMode ? 1 : 2))
            continue;
        const int changed = firstMode ? RvxSonekiTuusanOffsetFirst(first, elements, step->nHoukou)
                                      : RvxSonekiTuusanOffsetMutual(elements);
        if (!changed)
            continue;
        if (firstMode && first.changed)
            TakeBack(entries[firstEntry], first);
        for (INT_PTR i = 0; i < elements.GetSize(); ++i)
            if (elements[i].changed)
                TakeBack(entries[elementEntries[i]], elements[i]);
    }

    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (!entries[i].valueAfter.IsNull())
            CIDObject::zSetBCDValue(entries[i].nKekkaID, entries[i].nKekkaIdx, entries[i].valueAfter);
    return 1;
}

void RvAxSetSonekiGo(const TRvxSonekiKoumokuTbl* items)
{
    for (const TRvxSonekiKoumokuTbl* item = items; item && item->nKey != -1; ++item)
        if (CIDObject::zGetBCDValue(item->nKekkaID, item->nKekkaIdx).IsNull())
            CIDObject::zSetBCDValue(item->nKekkaID, item->nKekkaIdx, CIDObject::zGetBCDValue(item->nID, item->nIdx));
}

void RvAxInitSonekiKoumoku(const TRvxSonekiKoumokuTbl* items)
{
    for (const TRvxSonekiKoumokuTbl* item = items; item && item->nKey != -1; ++item)
        CIDObject::zClearValue(item->nKekkaID, item->nKekkaIdx);
}

int RvAxSonekiSyoriUmuHantei()
{
    if (RvAxChkSinkokusyoKubun(kNoOffsetSheet))
        return 0;
    const CCmxIsValueBCD separate =
        CIDObject::zGetBCDValue(7915, 0) + CIDObject::zGetBCDValue(7941, 0) + CIDObject::zGetBCDValue(7977, 0);
    if (!separate.IsNull())
        return 0;
    if (!(CIDObject::zGetBCDValue(7619, 0) > kZero))
        return 0;
    const CCmxIsValueBCD loss = CIDObject::zGetBCDValue(7620, 0);
    if (loss.IsNull() || !(loss < kZero))
        return 0;
    if (!CIDObject::zGetBCDValue(8286, 0).IsNull() || !CIDObject::zGetBCDValue(8318, 0).IsNull())
        return 0;
    const CCmxIsValueBCD other = CIDObject::zGetBCDValue(8016, 0);
    return !other.IsNull() && other < kZero ? 1 : 0;
}

CCmxIsValueBCD RvxGetSonekiTuusanValue(int firstId, int secondId, int firstRow, int secondRow)
{
    if (firstId != -1) {
        const CCmxIsValueBCD value = CIDObject::zGetBCDValue(firstId, firstRow);
        if (!value.IsNull())
            return value;
    }
    if (secondId != -1)
        return CIDObject::zGetBCDValue(secondId, secondRow);
    return CCmxIsValueBCD();
}

CCmxIsValueBCD RvxGetSonekiTuusanValue(const int* itemIds, int row)
{
    for (const int* id = itemIds; id && *id != -1; ++id) {
        const CCmxIsValueBCD value = CIDObject::zGetBCDValue(*id, row);
        if (!value.IsNull())
            return value;
    }
    return CCmxIsValueBCD();
}

int RvxGetSonekiTuusanInitValue() { return 0; }
