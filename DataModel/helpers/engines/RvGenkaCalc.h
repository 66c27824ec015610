// Depreciation calculators of the asset rows.
//
// Each depreciable asset is one row of a depreciation table: the asset dialog
// (family 0, always row 0) and the detail rows of the business, other,
// real-estate, agricultural and miscellaneous statements (families 1 to 5).
// Every family lays its row out the same way, 34 slots, and the item class of
// each column calls the calculator of its column with the family and the row.
// The calculators read the row's items, decide the method, look the statutory
// rate up and return the column's value; they never write an item.
//
// Amounts are exact decimals; every rounding is to whole yen in the mode of
// the depreciation rounding setting (item 167) or, for residual values, of the
// residual rounding setting (item 168). A setting holding any code but 0, 1 or
// 2 leaves the amount as it is.
#pragma once

#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

// The family of an asset row.
enum RvxCalcGenkaIDKind : int {
    RVX_GENKA_ID_DIALOG = 0,    // the asset dialog
    RVX_GENKA_ID_JIGYOU = 1,    // business income
    RVX_GENKA_ID_SONOTA = 2,    // other income
    RVX_GENKA_ID_FUDOUSAN = 3,  // real-estate income
    RVX_GENKA_ID_NOUGYOU = 4,   // agricultural income
    RVX_GENKA_ID_ZATU = 5,      // miscellaneous income
};

// The depreciation method of a row.
enum RvxCalcGenkaHouhouKind : int {
    RVX_GENKA_HOUHOU_NONE = 0,         // no item table, or an unknown choice
    RVX_GENKA_HOUHOU_UNSELECTED = 1,   // no method chosen (choice code 0)
    RVX_GENKA_HOUHOU_TEIGAKU = 2,      // straight-line, acquired on or after 1 April 2007
    RVX_GENKA_HOUHOU_TEIGAKU_OLD = 3,  // old straight-line, acquired before
    RVX_GENKA_HOUHOU_TEIRITU = 4,      // declining balance, on or after 1 April 2007
    RVX_GENKA_HOUHOU_TEIRITU_OLD = 5,  // old declining balance, before
    RVX_GENKA_HOUHOU_IKKATU = 6,       // lump-sum over three years
    RVX_GENKA_HOUHOU_KINTOU = 7,       // equal spreading
    RVX_GENKA_HOUHOU_ITIJI = 8,        // one-time
    RVX_GENKA_HOUHOU_SONOTA = 9,       // other
};

// The slots of an asset row, in the order of the item table of a family.
enum RvxCalcGenkaSlot : int {
    RVX_GENKA_SLOT_NAME = 0,
    RVX_GENKA_SLOT_SUURYOU = 1,
    RVX_GENKA_SLOT_2 = 2,
    RVX_GENKA_SLOT_GENGO = 3,            // era of acquisition
    RVX_GENKA_SLOT_YEAR = 4,             // era year of acquisition
    RVX_GENKA_SLOT_MONTH = 5,            // month of acquisition
    RVX_GENKA_SLOT_DATE = 6,             // acquisition date
    RVX_GENKA_SLOT_SYUTOKU = 7,          // acquisition cost
    RVX_GENKA_SLOT_HOSYOUGAKU = 8,       // guaranteed amount
    RVX_GENKA_SLOT_KISYU = 9,            // balance at the start of the year, when entered
    RVX_GENKA_SLOT_KISO = 10,            // base amount
    RVX_GENKA_SLOT_HOUHOU = 11,          // method choice
    RVX_GENKA_SLOT_HOUMEI = 12,          // method name
    RVX_GENKA_SLOT_250 = 13,             // keep the 250 % table after 1 April 2012
    RVX_GENKA_SLOT_TAIYOU = 14,          // useful life in years
    RVX_GENKA_SLOT_RITU = 15,            // rate text
    RVX_GENKA_SLOT_RITU_UP = 16,         // upper rate line
    RVX_GENKA_SLOT_KAITEI_RITU = 17,     // revised rate text
    RVX_GENKA_SLOT_HOSYOU_RITU = 18,     // guarantee rate text
    RVX_GENKA_SLOT_KAITEI_SYUTOKU = 19,  // revised acquisition cost
    RVX_GENKA_SLOT_KIKAN = 20,           // months of depreciation in the year
    RVX_GENKA_SLOT_CHOUSEI_MAE = 21,     // depreciation before adjustment
    RVX_GENKA_SLOT_HUTUU = 22,           // ordinary depreciation
    RVX_GENKA_SLOT_HUTUU_UP = 23,        // upper line of the ordinary depreciation
    RVX_GENKA_SLOT_HUTUU_DOWN = 24,      // lower line of the ordinary depreciation
    RVX_GENKA_SLOT_TOKUBETU = 25,        // additional or special depreciation
    RVX_GENKA_SLOT_KEI = 26,             // depreciation total
    RVX_GENKA_SLOT_WARIAI = 27,          // business-use ratio in percent
    RVX_GENKA_SLOT_HITUYOU = 28,         // amount counted as necessary expense
    RVX_GENKA_SLOT_ZANDAKA = 29,         // unamortised balance at the end of the year
    RVX_GENKA_SLOT_30 = 30,
    RVX_GENKA_SLOT_31 = 31,
    RVX_GENKA_SLOT_STRUCT = 32,  // row group
    RVX_GENKA_SLOT_ROW_NO = 33,  // row number
    RVX_GENKA_SLOT_COUNT = 34,
};

// The settings and return items the calculators read (row 0).
inline constexpr int RVX_GENKA_ID_ROUND = 167;         // depreciation rounding
inline constexpr int RVX_GENKA_ID_ROUND_ZANZON = 168;  // residual-value rounding
inline constexpr int RVX_GENKA_ID_NENBUN_DATE = 10;    // the return's year date
inline constexpr int RVX_GENKA_ID_NENBUN = 15;         // the return's year

// The item ID of a slot of a family; -1 for a slot the family does not have,
// a slot outside 0 to 33 or a family outside 0 to 5.
int RvxCalcGenkaSlotID(RvxCalcGenkaIDKind family, int slot);
// The items of the bracket texts of a family (not slots): the rate bracket
// and the depreciation bracket; -1 for the dialog and unknown families.
int RvxCalcGenkaRituKakkoID(RvxCalcGenkaIDKind family);
int RvxCalcGenkaHutuuKakkoID(RvxCalcGenkaIDKind family);

RvxCalcGenkaHouhouKind RvxCalcGenkaGetGenkaHouhouKind(RvxCalcGenkaIDKind family, int row);

CCmxIsValueFmDate RvxCalcGenkaGetDate(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetKikan(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetKiso(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetChouseiMae(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetHosyougaku(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetKaiteiSyutoku(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetHutuu(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetHutuuUp(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetHutuuDown(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetKei(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetHituyou(RvxCalcGenkaIDKind family, int row);
CCmxIsValueBCD RvxCalcGenkaGetZandaka(RvxCalcGenkaIDKind family, int row);

CCmxIsValueString RvxCalcGenkaGetHouMei(RvxCalcGenkaIDKind family, int row);
CCmxIsValueString RvxCalcGenkaGetRitu(RvxCalcGenkaIDKind family, int row);
CCmxIsValueString RvxCalcGenkaGetRituUp(RvxCalcGenkaIDKind family, int row);
CCmxIsValueString RvxCalcGenkaGetRituDownKakko(RvxCalcGenkaIDKind family, int row);
CCmxIsValueString RvxCalcGenkaGetKaiteiRitu(RvxCalcGenkaIDKind family, int row);
CCmxIsValueString RvxCalcGenkaGetHosyouRitu(RvxCalcGenkaIDKind family, int row);
CCmxIsValueString RvxCalcGenkaGetHutuuDownKakko(RvxCalcGenkaIDKind family, int row);

CCmxIsValueBOOL RvxCalcGenkaGetKintouHantei(RvxCalcGenkaIDKind family, int row);
