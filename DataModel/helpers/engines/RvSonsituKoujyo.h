// Carry-forward and loss deduction.
//
// Two engines deduct amounts from an income in a fixed order of steps:
// RvxKurikosiSonsituKoumoku the losses carried forward from earlier years,
// RvxSasihikiSonsituKoumoku the losses of the year, recording on request what
// is left of the income after each step. The calling control items build the
// tables and set their result items to their initial values first; the
// engines write only the result items (and the remainder items they are
// given). Every table is an array of int records ended by -1 in the first
// field.
#pragma once

#include "platform/mfc/Collections.h"
#include "values/CmxIsValueBCD.h"

// Carry-forward deduction.
struct TRvxKurikosiSyoriTbl {
    int nSyori;  // a step; -1 ends
};
struct TRvxKurikosiSyoriKoumokuTbl {
    int nSyori;  // rows {step, key}: the first row of a step names the income
    int nKey;
};
struct TRvxKurikosiKoumokuTbl {
    int nKey;  // -1 ends
    int nID;   // source item and its row
    int nIdx;
    int nKekkaID;  // result item and its row
    int nKekkaIdx;
};
struct TRvxActiveKurikosiKoumokuTbl {
    int nKey = -1;
    int nKekkaID = -1;
    int nKekkaIdx = 0;
    CCmxIsValueBCD value;
};
struct TRvxKurikosiSonsituData {
    int nKey = -1;
    CCmxIsValueBCD before;
    CCmxIsValueBCD after;  // null at first
    int changed = 0;
    CCmxIsValueBCD Current() const { return after.IsNull() ? before : after; }
};

// Loss deduction.
struct TRvxSasihikiSyoriTbl {
    int nSyori;
};
struct TRvxSasihikiSyoriKoumokuTbl {
    int nSyori;
    int nKey;
};
struct TRvxSasihikiKoumokuTbl {
    int nKey;
    int nID;
    int nIdx;
    int nKekkaID;
    int nKekkaIdx;
};
// Rows {step, item, row}: the item that receives the income's remaining
// amount after that step.
struct TRvxSasihikiKurikosiSonsituDataTbl {
    int nSyori;
    int nID;
    int nIdx;
};
struct TRvxActiveSasihikiKoumokuTbl {
    int nKey = -1;
    int nKekkaID = -1;
    int nKekkaIdx = 0;
    CCmxIsValueBCD value;
};
struct TRvxSasihikiSonsituData {
    int nKey = -1;
    CCmxIsValueBCD before;
    CCmxIsValueBCD after;  // null at first
    CCmxIsValueBCD Current() const { return after.IsNull() ? before : after; }
};

typedef CArray<TRvxKurikosiSonsituData, const TRvxKurikosiSonsituData&> CRvxKurikosiSonsituArray;
typedef CArray<TRvxSasihikiSonsituData, const TRvxSasihikiSonsituData&> CRvxSasihikiSonsituArray;

// One carry-forward step: the losses in order take what they can of a
// positive income; 1 when any loss was used.
int RvxKurikosiSonsituDeduct(TRvxKurikosiSonsituData& income, CRvxKurikosiSonsituArray& losses);
// One loss-deduction step; every element and the income get an amount
// after: an element nothing was deducted from keeps its current amount (null
// stays null).
void RvxSasihikiSonsituDeduct(TRvxSasihikiSonsituData& income, CRvxSasihikiSonsituArray& losses);

// 1 on success or when no source item has a value; 0 when a step is named by
// no step-item row (the result items are then not written).
int RvxKurikosiSonsituKoumoku(const TRvxKurikosiSyoriTbl* steps, const TRvxKurikosiSyoriKoumokuTbl* stepItems,
                              const TRvxKurikosiKoumokuTbl* items);
// 1 on success or when the item table is empty; 0 when a step is named by no
// step-item row (the result items are then not written; the remainder items
// keep what the steps before wrote). remainders may be null.
int RvxSasihikiSonsituKoumoku(const TRvxSasihikiSyoriTbl* steps, const TRvxSasihikiSyoriKoumokuTbl* stepItems,
                              const TRvxSasihikiKoumokuTbl* items,
                              const TRvxSasihikiKurikosiSonsituDataTbl* remainders);
// A less B: null when A is null or below 0; A when B is 0; else A - B, a null
// B counting as 0.
CCmxIsValueBCD RvxSasihikiSonsituSasihikuKingaku(int itemA, int rowA, int itemB, int rowB);
