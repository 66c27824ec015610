// The printed sheets that the allocation engine fills from its records: the
// workpaper summary FZS_0400, the six workpaper pages FZS_0500 to FZS_0620
// and the four final sheets FZS_0700 to FZS_0810 with the grand total.
//
// The sheets compute nothing themselves: each writer empties the row groups
// of its sheets and writes every line anew from the allocation store, and
// overwrites the single items at row 0. Values and rows that the user typed
// into these items are gone after the next write. A write to an item or row
// that does not exist does nothing; the engine calls a writer only while its
// sheet kind is created, so a sheet that is not created keeps its values.
//
//     fzs::RvFZSAllocate(store, periods, remitted);
//     RvFZSWriteSummary(store);
//     RvFZSWriteWorkpapers(store, periods);
//     RvFZSWriteFinalSheets(store);
#pragma once

#include "DataModel/forms/module/FZS/RvFZSAllocation.h"

// The summary FZS_0400 (26058 to 26108), in the order of the item IDs, each
// derived item from the items already written.
void RvFZSWriteSummary(const fzs::CRvFZSAllocationStore& store);
// The workpaper pages 1 to 3 of the NPR part (FZS_0500, 0510, 0520) and of
// the PR part (FZS_0600, 0610, 0620).
void RvFZSWriteWorkpapers(const fzs::CRvFZSAllocationStore& store, const fzs::ResidencyPeriods& periods);
// The final sheets FZS_0700, 0710, 0800 and 0810, paged company by company,
// then the grand total on one of them.
void RvFZSWriteFinalSheets(const fzs::CRvFZSAllocationStore& store);

// The texts of the sheets.
// "[" + the amount with grouping + "]"; null for a null amount.
fzs::Text RvFZSBracketText(const fzs::Amount& amount);
// Two dates in the format ("MM/DD/YYYY", "YYYY/MM/DD") joined by " ～ ": null
// when both are null, a null date leaves its side empty.
fzs::Text RvFZSPeriodText(const fzs::Date& start, const fzs::Date& end, const char* format);
// The days-in/days-out formula: " × " + days in + " / ( " + total days +
// " － " + excluded days + " ) ＝", each count in its plain text form padded on
// the left to 3 characters.
fzs::Text RvFZSDidoFormula(const fzs::Amount& daysIn, const fzs::Amount& totalDays, const fzs::Amount& excludedDays);
