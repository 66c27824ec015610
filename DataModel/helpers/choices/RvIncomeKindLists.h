// Choice lists whose rows depend on arguments: the income kinds that each
// pattern of the income-data dialogs offers, the two short lists of
// separately taxed land and building transfers, the payment kinds of the
// payment record (a sub-list per income-data dialog or income kind), the
// relation of a family member to the taxpayer (by dialog kind and the
// taxpayer's sex) and the source an income detail is transferred from (a
// sub-list per income kind, blue or white return and three flags).
//
// The income kinds and the transfers are tables of their own, each row
// carrying a bit mask of the patterns it belongs to; the payment kinds and the
// transfer sources are ordinary choice lists (RvChoiceList.h), one per
// sub-list.
#pragma once

#include "DataModel/helpers/choices/RvChoiceList.h"
#include "platform/mfc/CString.h"

#include <cstdint>

// An income kind: the code of the income-kind rows (0 none, 2 to 29 with gaps).
enum RvSyotokuSyurui : int {
    RvSyotokuSyuruiNone = 0,               // no kind chosen (the blank row)
    RvSyotokuSyuruiSentakuNasi = 1,        // "選択なし" of the transfer patterns
    RvSyotokuSyuruiEigyou = 2,             // business
    RvSyotokuSyuruiSonotaJigyou = 3,       // other business
    RvSyotokuSyuruiNougyou = 4,            // agriculture
    RvSyotokuSyuruiFudousan = 5,           // real estate
    RvSyotokuSyuruiRisi = 6,               // interest
    RvSyotokuSyuruiHaitou = 7,             // dividends
    RvSyotokuSyuruiKyuuyo = 8,             // salary
    RvSyotokuSyuruiZatuNenkin = 9,         // miscellaneous: public pensions
    RvSyotokuSyuruiZatuSonota = 10,        // miscellaneous: other
    RvSyotokuSyuruiSougouTanki = 11,       // total transfer, short-term
    RvSyotokuSyuruiSougouCyouki = 12,      // total transfer, long-term
    RvSyotokuSyuruiItiji = 13,             // occasional
    RvSyotokuSyuruiTankiIppan = 14,        // land and buildings, short-term general
    RvSyotokuSyuruiTankiKeigen = 15,       // land and buildings, short-term reduced
    RvSyotokuSyuruiCyoukiIppan = 16,       // land and buildings, long-term general
    RvSyotokuSyuruiCyoukiTokutei = 17,     // land and buildings, long-term specified
    RvSyotokuSyuruiCyoukiKeika = 18,       // land and buildings, long-term lightly taxed
    RvSyotokuSyuruiKabusiki = 19,          // shares (the older single kind)
    RvSyotokuSyuruiKabusikiIppan = 21,     // shares, general
    RvSyotokuSyuruiKabusikiJoujou = 22,    // shares, listed
    RvSyotokuSyuruiSakimono = 23,          // futures
    RvSyotokuSyuruiSanrin = 24,            // forestry
    RvSyotokuSyuruiTaisyoku = 25,          // retirement
    RvSyotokuSyuruiJoujouHaitou = 26,      // dividends of listed shares, separately taxed
    RvSyotokuSyuruiBunpaiGaikokuzei = 28,  // dividends of the distribution-time foreign tax statement
    RvSyotokuSyuruiZatuGyoumu = 29,        // miscellaneous: business
};

// The number of an income-data dialog (0 to 21).
enum RvSyotokuDataDLG : int {};

// A pattern of the income-kind lists, 0 to 10, and of the transfer lists, 0
// (short-term) or 1 (long-term).
using RvSyotokuSyuruiPtn = int;
using RvJoutoSyotokuPtn = int;

// One row of the income-kind and transfer tables.
struct TRvxSyotokuSyuruiTbl {
    const char* key;       // localisation key of the text
    RvSyotokuSyurui code;  // the income kind
    const char* text;      // default text (CP932)
    std::uint16_t bits;    // the patterns the row belongs to
};

// The tables themselves (no terminator) and the payment-kind and
// transfer-source sub-lists.
namespace RvxSentaku {
constexpr int SyotokuSyuruiRows = 29;
extern const TRvxSyotokuSyuruiTbl SyotokuSyurui[SyotokuSyuruiRows];
extern const TRvxSentakuTbl SyotokuSyuruiSyoukei[];
constexpr int JoutoSyotokuItiranRows = 5;
extern const TRvxSyotokuSyuruiTbl JoutoSyotokuItiran[JoutoSyotokuItiranRows];

extern const TRvxSentakuTbl SyumokuItiranA[];
extern const TRvxSentakuTbl SyumokuItiranB[];
extern const TRvxSentakuTbl SyumokuItiranC[];
extern const TRvxSentakuTbl SyumokuItiranD[];
extern const TRvxSentakuTbl SyumokuItiranE[];
extern const TRvxSentakuTbl SyumokuItiranF[];
extern const TRvxSentakuTbl SyumokuItiranG[];
extern const TRvxSentakuTbl SyumokuItiranH[];
extern const TRvxSentakuTbl SyumokuItiranI[];
extern const TRvxSentakuTbl SyumokuItiranJ[];
extern const TRvxSentakuTbl SyumokuItiranK[];
extern const TRvxSentakuTbl SyumokuItiranL[];
extern const TRvxSentakuTbl SyumokuItiranM[];

extern const TRvxSentakuTbl ZokugaraSinzoku[];  // the 22 relations of dialog kind 3

extern const TRvxSentakuTbl RendoSettei0[];
extern const TRvxSentakuTbl RendoSettei1[];
extern const TRvxSentakuTbl RendoSettei2[];
extern const TRvxSentakuTbl RendoSettei3[];
extern const TRvxSentakuTbl RendoSettei4[];
extern const TRvxSentakuTbl RendoSettei5[];
extern const TRvxSentakuTbl RendoSettei6[];
extern const TRvxSentakuTbl RendoSettei7[];
extern const TRvxSentakuTbl RendoSettei8[];
extern const TRvxSentakuTbl RendoSettei9[];
extern const TRvxSentakuTbl RendoSettei10[];
extern const TRvxSentakuTbl RendoSettei11[];
extern const TRvxSentakuTbl RendoSettei12[];
extern const TRvxSentakuTbl RendoSettei13[];
extern const TRvxSentakuTbl RendoSettei14[];
extern const TRvxSentakuTbl RendoSettei15[];
extern const TRvxSentakuTbl RendoSettei16[];
}  // namespace RvxSentaku

// --- income kinds ----------------------------------------------------------------
// The rows of a pattern are the table's rows whose bits hold the pattern's
// bit, in table order; index n is the n-th of them (from 0).

// Number of rows of the pattern; 0 for a pattern outside 0 to 10.
int RvxGetSyotokuSyuruiStringNumber(RvSyotokuSyuruiPtn pattern);
// Named text of the n-th row of the pattern; "" when there is none.
CString RvxGetSyotokuSyuruiString(RvSyotokuSyuruiPtn pattern, int index);
// Income kind of the n-th row of the pattern; RvSyotokuSyuruiNone when there is none.
RvSyotokuSyurui RvxGetSyotokuSyuruiSyubetu(RvSyotokuSyuruiPtn pattern, int index);
// The item holds an index (a null value counts as 0); its income kind.
RvSyotokuSyurui RvxGetSyotokuSyuruiSentaku(RvSyotokuSyuruiPtn pattern, int id, int row);
// Index of the first row of the pattern with this kind; -1 when none.
int RvxGetSyotokuSyuruiSentakuIti(RvSyotokuSyuruiPtn pattern, RvSyotokuSyurui code);
// Makes the repeating text item hold the pattern's texts, one row each, as
// the fill of the choice lists does.
void RvxInitSyotokuSyuruiList(RvSyotokuSyuruiPtn pattern, int id);
int RvxGetSyotokuSyuruiInitValue(RvSyotokuSyuruiPtn pattern);  // 0
int RvxGetSyotokuSyuruiSentakuJintekiyakumuInitValue();        // 0
int RvxGetSyotokuSyuruiSentakuKyuyoInitValue();                // 0
int RvxGetSyotokuSyuruiSentakuTaisyokuInitValue();             // 0
// Caption of a subtotal row: code 0 "小計", 1 "合計", 2 blank; "" for another code.
CString RvxGetSyotokuSyuruiSyoukeiString(int code);

// --- separately taxed transfers --------------------------------------------------

// Number of rows of the pattern: 2 short-term, 3 long-term, 0 otherwise.
int RvxGetJoutoSyotokuItiranStringNumber(RvJoutoSyotokuPtn pattern);
// Named text of the n-th row of the pattern; "" when none.
CString RvxGetJoutoSyotokuItiranString(RvJoutoSyotokuPtn pattern, int index);
// Income kind of the n-th row of the pattern; RvSyotokuSyuruiNone when none.
RvSyotokuSyurui RvxGetJoutoSyotokuItiranSyubetu(RvJoutoSyotokuPtn pattern, int index);
int RvxGetJoutoSyotokuItiranInitValue(RvJoutoSyotokuPtn pattern);  // 0

// --- payment kinds ------------------------------------------------------------------
// A sub-list per income-data dialog and per income kind; positions 0 to n-1,
// codes position + 1.

// Text of the position in the sub-list; "" when there is no sub-list or row.
CString RvxGetSyumokuItiranString(RvSyotokuDataDLG dialog, int position);
CString RvxGetSyumokuItiranString(RvSyotokuSyurui kind, int position);
// Row count of the sub-list; -1 when there is none.
int RvxGetSyumokuItiranStringNumber(RvSyotokuDataDLG dialog);
int RvxGetSyumokuItiranStringNumber(RvSyotokuSyurui kind);

// --- relations ----------------------------------------------------------------------
// Dialog kind 3 offers its own 22 relations. Any other kind offers the 15
// relations of the main table less those it excludes: kinds 0 and 1 exclude
// the taxpayer ("本人"); the taxpayer's sex, read from the sex item at row 0
// (RvxGetSeibetuSentaku), adds an exclusion of its own, which no row of the
// table carries at present.

// Named text of the n-th offered relation; "" when none.
CString RvxGetZokugaraSentakuString(int kind, int sexId, int index);
// Number of offered relations.
int RvxGetZokugaraSentakuStringNumber(int kind, int sexId);

// --- transfer sources ---------------------------------------------------------------
// The sub-list is chosen by the income kind, the blue (0) or white (1)
// return and three flags: f3 decides for listed shares (kind 22), f4 for
// listed-share dividends (26), f5 for retirement income (25). Code 0 is the blank row, code 1 manual
// entry. Where no sub-list serves the arguments the members give 0, "" or do
// nothing; within a sub-list they give what the choice-list operations give.

int RvxGetRendoSetteiCount(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5);
int RvxGetRendoSetteiSelect(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int code);
CString RvxGetRendoSetteiString(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int position);
int RvxGetRendoSetteiValue(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int position);
int RvxGetRendoSetteiValue(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int id, int row);
void RvxInitRendoSetteiList(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int id);
// The registry's result of the write; 0 and nothing written when no sub-list serves.
int RvxSetRendoSetteiValue(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int id, int row, int code);
