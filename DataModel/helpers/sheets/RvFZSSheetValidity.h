// Which pages of the firm-customised foreign module are enabled and shown
// for the open record.
//
// Every page belongs to one sheet kind (4010 to 4260); a page is enabled when
// its sheet kind is selected and, for some pages, when the compensation rows
// of sheet FZS_0300 hold a row of the page's kind. The first pages of the
// 05X0/06X0 and 07X0/08X0 families are still shown while their family holds
// no data at all, so that the user can reach them.
#pragma once

// A page of the module. The values and their order are fixed.
enum RvxFZSSheet : int {
    RvxFZSSheetResidentP1 = 0,
    RvxFZSSheetResidentP2 = 1,
    RvxFZSSheetTravel = 2,
    RvxFZSSheetCompInput = 3,
    RvxFZSSheetCompFinalNprP1 = 4,
    RvxFZSSheetCompFinalNprP2 = 5,
    RvxFZSSheetCompFinalPrP1 = 6,
    RvxFZSSheetCompFinalPrP2 = 7,
    RvxFZSSheetComputationP1 = 8,
    RvxFZSSheetComputationP2 = 9,
    RvxFZSSheetFtcForeignSource = 10,
    RvxFZSSheetFtcP1 = 11,
    RvxFZSSheetFtcP2 = 12,
    RvxFZSSheetFtcP3 = 13,
    RvxFZSSheetCompWpSummary = 14,
    RvxFZSSheetCompWpNprP1 = 15,
    RvxFZSSheetCompWpNprP2 = 16,
    RvxFZSSheetCompWpNprP3 = 17,
    RvxFZSSheetCompWpPrP1 = 18,
    RvxFZSSheetCompWpPrP2 = 19,
    RvxFZSSheetCompWpPrP3 = 20,
    RvxFZSSheetNrCompInput = 21,
    RvxFZSSheetNrComputation = 22,
    RvxFZSSheetNrTaxReturn = 23,
    RvxFZSSheetFilingInstruction = 24,
    RvxFZSSheetPaymentSchedule = 25,
    // The appointment and cancellation notices, sheet kinds 4150 to 4260.
    RvxFZSSheetNotice01 = 26,
    RvxFZSSheetNotice02 = 27,
    RvxFZSSheetNotice03 = 28,
    RvxFZSSheetNotice04 = 29,
    RvxFZSSheetNotice05 = 30,
    RvxFZSSheetNotice06 = 31,
    RvxFZSSheetNotice07 = 32,
    RvxFZSSheetNotice08 = 33,
    RvxFZSSheetNotice09 = 34,
    RvxFZSSheetNotice10 = 35,
    RvxFZSSheetNotice11 = 36,
    RvxFZSSheetNotice12 = 37,
};

// The items of sheet FZS_0300 that the page tests read.
inline constexpr int RVX_ID_FZS0300_KAISHA_STRUCT = 25977;  // company rows
inline constexpr int RVX_ID_FZS0300_KAISHA_CODE = 25939;    // company code
inline constexpr int RVX_ID_FZS0300_KAISHA_KIND = 25943;    // company kind, 0 or 1
inline constexpr int RVX_ID_FZS0300_MEISAI_STRUCT = 26013;  // detail rows
inline constexpr int RVX_ID_FZS0300_MEISAI_CODE = 25979;    // company code of a detail row
inline constexpr int RVX_ID_FZS0300_MEISAI_NPR = 25995;     // detail row counts for the NPR pages
inline constexpr int RVX_ID_FZS0300_MEISAI_PR = 26006;      // detail row counts for the PR pages

// 1 when the page is enabled: its sheet kind is selected and, where the page
// has data tests, one of them holds. 0 for a value outside 0 to 37.
int RvxIsValidFZSSheet(RvxFZSSheet page);
// 1 when the page is to be shown: it is enabled, or it is page 4 and the
// 07X0/08X0 family is empty, or one of pages 15 to 17 and the 05X0/06X0
// family is empty.
int RvxIsValidFZSSheetDisplay(RvxFZSSheet page);

// 1 when a company of kind 0 (0700, 0800) or kind 1 (0710, 0810) has a detail
// row flagged for the NPR pages (0700, 0710) or the PR pages (0800, 0810).
int RvxIsValidFZS_0700();
int RvxIsValidFZS_0710();
int RvxIsValidFZS_0800();
int RvxIsValidFZS_0810();
// 1 when some detail row is flagged for the NPR pages (05X0) or the PR
// pages (06X0), whatever company it refers to.
int RvxIsValidFZS_05X0();
int RvxIsValidFZS_06X0();
// 1 when return page 3 (kind 50) or page 4 (kind 60) is selected.
int RvxIsValidFZS_0910();
// 1 when neither page test of the family holds.
int RvxIsEmptyFZS_05X0_FZS_06X0();
int RvxIsEmptyFZS_07X0_FZS_08X0();
