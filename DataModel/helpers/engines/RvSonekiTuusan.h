// Loss offsetting between income kinds.
//
// A form that offsets the losses of some income kinds against the gains of
// others builds three small tables (the items of each kind, the kinds of each
// step, what each step does) and calls RvAxSonekiTuusanKoumoku. The engine
// reads the kinds' amounts, runs the steps in order over a working copy and
// writes the amounts after offsetting into the result items; it writes
// nothing else. Every table is an array of int records ended by a record
// whose first field is -1.
#pragma once

#include "platform/mfc/Collections.h"
#include "values/CmxIsValueBCD.h"

// Item table: one row per income kind taking part.
struct TRvxSonekiKoumokuTbl {
    int nKey;  // the kind's number within this call; -1 ends the table
    int nID;   // income item and its row
    int nIdx;
    int nChouseiID;   // adjusted item (-1 for none) and its row: used in place
    int nChouseiIdx;  // of the income item when it has a value
    int nKekkaID;     // result item and its row
    int nKekkaIdx;
    int nTaisyou;  // applicability key 0 to 5: the section of the income by kind the row is of
};

// Processing table: one row per step, in the order the steps run.
struct TRvxSonekiSyoriTbl {
    int nSyori;   // step; -1 ends
    int nMode;    // 1 the first kind against the others; else among themselves
    int nHoukou;  // mode 1: 1 the first kind only as a loss, 2 as a loss or a
                  // gain, any other value only as a gain
};

// Processing-item table: rows {step, key}; the rows of a step name its kinds
// in order, the first of them the first kind in mode 1.
struct TRvxSyoriKoumokuTbl {
    int nSyori;  // -1 ends
    int nKey;
};

inline constexpr int RVX_SONEKI_MODE_FIRST = 1;
inline constexpr int RVX_SONEKI_HOUKOU_GAIN = 0;
inline constexpr int RVX_SONEKI_HOUKOU_LOSS = 1;
inline constexpr int RVX_SONEKI_HOUKOU_BOTH = 2;

// Working records of one run.
struct TRvxActiveKoumokuTbl {
    int nKey = -1;
    int nKekkaID = -1;
    int nKekkaIdx = 0;
    CCmxIsValueBCD value;       // the kind's amount when the run started
    CCmxIsValueBCD valueAfter;  // null until a step changed it
    CCmxIsValueBCD Current() const { return valueAfter.IsNull() ? value : valueAfter; }
};

struct TRvxSonekiTuusanData {
    int nKey = -1;
    CCmxIsValueBCD before;  // the entry's current amount
    CCmxIsValueBCD after;   // null at first
    int changed = 0;
    CCmxIsValueBCD Current() const { return after.IsNull() ? before : after; }
};

typedef CArray<TRvxActiveKoumokuTbl, const TRvxActiveKoumokuTbl&> CRvxActiveKoumokuArray;
typedef CArray<TRvxSonekiTuusanData, const TRvxSonekiTuusanData&> CRvxSonekiTuusanArray;

// Whether a row of applicability key `key` takes part in a return of type
// `sinkokuSyubetu` (1 general, 2 separate taxation, 3 loss): its section of
// the income by kind is one of the type's (RvxGetSyotokuSections; type 2
// without page 4). The offsetting itself takes the rows of the sections
// that the selected pages open (RvAxGetSyotokuSections), so the rows of key
// 4 take part on a return with pages 3 and 4 as well.
int RvxSonekiTuusanIsTarget(int key, int sinkokuSyubetu);

// Offsets the first kind against the elements; 1 when something changed.
int RvxSonekiTuusanOffsetFirst(TRvxSonekiTuusanData& first, CRvxSonekiTuusanArray& elements, int houkou);
// Offsets the losses among the elements against their gains; 1 when
// something changed.
int RvxSonekiTuusanOffsetMutual(CRvxSonekiTuusanArray& elements);

// Runs the whole offsetting: 1 on success or when no kind has an amount, 0
// when a step is named by no processing-item row (the result items then hold
// what the first stage gave them).
int RvAxSonekiTuusanKoumoku(const TRvxSonekiSyoriTbl* steps, const TRvxSyoriKoumokuTbl* stepItems,
                            const TRvxSonekiKoumokuTbl* items);
// Fills every result item that holds null with the income item's value.
void RvAxSetSonekiGo(const TRvxSonekiKoumokuTbl* items);
// Clears the result item of every row.
void RvAxInitSonekiKoumoku(const TRvxSonekiKoumokuTbl* items);
// 1 when the return needs the offsetting of its form items (see the source);
// else 0.
int RvAxSonekiSyoriUmuHantei();

// The value of (firstId, firstRow) when firstId is not -1 and the value is
// set; else that of (secondId, secondRow) when secondId is not -1; else null.
CCmxIsValueBCD RvxGetSonekiTuusanValue(int firstId, int secondId, int firstRow, int secondRow);
// The first set value among the items of a -1-terminated list at the row.
CCmxIsValueBCD RvxGetSonekiTuusanValue(const int* itemIds, int row);
// Always 0.
int RvxGetSonekiTuusanInitValue();
