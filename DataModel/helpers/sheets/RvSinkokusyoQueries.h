// Return kind and form-selection queries: blue or white return, whether a
// form (sheet kind) is part of the return, the kind of return that the
// selected pages make, and the names of sheets and their pages.
//
// The answers come from item 9 (blue or white, a position of the AoSiroKubun
// list) and from the form-selection rows: item 375 holds each row's sheet
// kind and item 371 its "selected" flag. A missing item reads as null, so a
// return without form-selection rows has no form selected and a return
// without item 9 is neither blue nor white (-1).
//
// RvAxChkSinkokusyoKubun, RvAxGetAosiroKubun and RvAxGetSinkokuSyubetu are
// asked by hundreds of item calculations and by the link program: they read
// the items in place and allocate nothing.
#pragma once

#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"

// A sheet kind: the number that names one form of the return (10 return A
// page 1, 30 return page 1, 50 page 3, 60 page 4, 70 to 145 the statements,
// and the rest of the sheet-name table).
typedef int RvSinkokusyoKubun;

// Sheet-type bits: a printed page or copy of a form. A caller passes one bit.
typedef unsigned int RvSinkokusyoType;
inline constexpr RvSinkokusyoType RvSinkokusyoTypePage1 = 0x1;  // pages of the copy that is filed
inline constexpr RvSinkokusyoType RvSinkokusyoTypePage2 = 0x2;
inline constexpr RvSinkokusyoType RvSinkokusyoTypePage3 = 0x4;
inline constexpr RvSinkokusyoType RvSinkokusyoTypePage4 = 0x8;
inline constexpr RvSinkokusyoType RvSinkokusyoTypePage5 = 0x10;
inline constexpr RvSinkokusyoType RvSinkokusyoTypePage6 = 0x20;
inline constexpr RvSinkokusyoType RvSinkokusyoTypeHikae1 = 0x40;  // pages of the taxpayer's copy (控用)
inline constexpr RvSinkokusyoType RvSinkokusyoTypeHikae2 = 0x80;
inline constexpr RvSinkokusyoType RvSinkokusyoTypeHikae3 = 0x100;
inline constexpr RvSinkokusyoType RvSinkokusyoTypeHikae4 = 0x200;
inline constexpr RvSinkokusyoType RvSinkokusyoTypeWhole = 0x1000;  // the form as a whole

// Blue or white return: 0 blue, 1 white, -1 unknown.
typedef int RvAosiroKubun;
inline constexpr RvAosiroKubun RvAosiroKubunNone = -1;
inline constexpr RvAosiroKubun RvAosiroKubunAoiro = 0;
inline constexpr RvAosiroKubun RvAosiroKubunSiroiro = 1;

// Kind of return, the codes of the SinkokuJouhou list: 1 general,
// 2 separate taxation, 3 loss.
typedef int RvSinkokuSyubetu;
inline constexpr RvSinkokuSyubetu RvSinkokuSyubetuIppan = 1;
inline constexpr RvSinkokuSyubetu RvSinkokuSyubetuBunri = 2;
inline constexpr RvSinkokuSyubetu RvSinkokuSyubetuSonsitu = 3;

// The items of the form-selection rows and of the blue or white choice.
inline constexpr int RVX_ID_AOSIRO_KUBUN = 9;
inline constexpr int RVX_ID_SHEETSEL_SELECTED = 371;
inline constexpr int RVX_ID_SHEETSEL_KIND = 375;

// The code of the AoSiroKubun entry whose position item 9 (row 0) holds;
// -1 when the item is missing or null or holds no listed position.
RvAosiroKubun RvAxGetAosiroKubun();

// 1 when the form of the kind is selected: the first row of item 375 that
// holds the kind has item 371 TRUE. 0 when no row holds the kind or the flag
// is FALSE or null.
int RvAxChkSinkokusyoKubun(RvSinkokusyoKubun kind);
// The same over other rows: the first row of kindID that holds the kind
// decides, by flagID's boolean at that row.
int RvAxChkSinkokusyoKubun(RvSinkokusyoKubun kind, int kindID, int flagID);

// 2 when return page 3 (kind 50) is selected, else 3 when page 4 (kind 60)
// is, else 1.
RvSinkokuSyubetu RvAxGetSinkokuSyubetu();

// The sections of the income by kind (the record's groups "SyotokuDataA" to
// "SyotokuDataE"), as bits.
typedef unsigned int RvSyotokuSections;
inline constexpr RvSyotokuSections RvSyotokuSectionA = 0x1;   // the ordinary incomes
inline constexpr RvSyotokuSections RvSyotokuSectionB = 0x2;   // comprehensive transfers, occasional income
inline constexpr RvSyotokuSections RvSyotokuSectionC = 0x4;   // separately taxed land and buildings
inline constexpr RvSyotokuSections RvSyotokuSectionD = 0x8;   // the loss return's transfers and occasional income
inline constexpr RvSyotokuSections RvSyotokuSectionE = 0x10;  // shares, futures, forest, retirement, dividends

// The sections of a return of the type (none for another type): 1 A and B;
// 2 A, B, C and E, and D too when the loss return is filed with page 3
// (withLossPage); 3 A, D and E.
RvSyotokuSections RvxGetSyotokuSections(RvSinkokuSyubetu type, int withLossPage);
// The sections of the selected pages: those of RvAxGetSinkokuSyubetu, with
// section D whenever page 4 (kind 60) is selected, page 3 or not. Everything
// that reads the loss return's figures reads section D while page 4 is
// filed (the income details, pages 1, 2 and 4, the return calculation), so
// the record has it then, beside the sections of page 3.
RvSyotokuSections RvAxGetSyotokuSections();

// The name of the first row of the sheet-name table with this kind whose
// bits share a bit with the type: 1 and the name in out; 0 and an empty out
// when no row fits.
int RvxGetSinkokusyoName(RvSinkokusyoKubun kind, RvSinkokusyoType type, CString& out);

// "From Sheet%d" with the amount's integer (cut toward zero); empty for null.
CString RvxGetKeisanSheetName(const CCmxIsValueBCD& sheetNo);
