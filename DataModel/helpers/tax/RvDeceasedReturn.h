// The return of a taxpayer who died in the year or before filing it (sheet
// kind 410, the attachment to a deceased person's return, with the date of
// death in its item 11811), and the days on which the next year's taxes fall
// on a taxpayer: one who died on or before such a day owes none of that tax.
//
// A reader of RvxDiedOnOrBefore lists 375 and 371 (the form selection) and
// 11811 among its reads. These days are the 2025 taxes'; another edition
// needs them looked at again.
#pragma once

// The 2025 resident tax falls on those domiciled in the municipality on its
// assessment day (Local Tax Act art. 24(1), 294(1)), 1 January 2025 (art. 39,
// 318). One who died on that day is not domiciled on it, as the
// municipalities count it: the domicile is the residents' register's (art.
// 294(2)), which the death leaves without the person from its own day.
inline constexpr long kRvResidentTaxAssessmentDay2025 = 20250101;

// The 2025 prepayments of income tax are owed once 30 June 2025 has passed
// (Act on General Rules for National Taxes art. 15(2), its order art. 5(i)),
// by those who are then residents liable to them (Income Tax Act art.
// 104(1)); a taxpayer who died by then owes none.
inline constexpr long kRvPrepaymentLiabilityDay2025 = 20250630;
// For a special farmer, who pays the whole in the second period (Income Tax
// Act art. 107(1)), once 31 October 2025 has passed (the same order art.
// 5(i)).
inline constexpr long kRvFarmerPrepaymentLiabilityDay2025 = 20251031;

// True when the deceased person's return (sheet kind 410) is selected and
// its date of death (item 11811) is on or before the day (YYYYMMDD); false
// on any other return, and while that date is empty.
bool RvxDiedOnOrBefore(long yyyymmdd);
