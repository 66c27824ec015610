// Checks on the foreign-national sheets for the screens and e-filing: whether
// sheet FS_1100 or FS_1610 goes out by electronic filing, whether the amounts
// of sheet FS_1500 are consistent, and the back-up of the FS_1500 total with
// the test whether the user is to be reminded that it changed. All read and
// write their items at row 0.
#pragma once

// The amounts of sheet FS_1100 that make it an e-filing target (items of
// codes 00230 to 00300), in the order they are tested.
inline constexpr int RVX_IDS_FS1100_ETAX[] = {24144, 24145, 24146, 24147, 24148, 24149, 24150, 24151};
// The amounts of sheet FS_1610 (codes 00510, 00530, 00630, 00650, 00740,
// 00760, 00770, 00790), in the order they are tested.
inline constexpr int RVX_IDS_FS1610_ETAX[] = {24880, 24882, 24892, 24894, 24903, 24905, 24906, 24908};

inline constexpr int RVX_ID_FS1500_00400 = 24667;          // amount, code 00400
inline constexpr int RVX_ID_FS1500_INPUT = 24668;          // plain input amount
inline constexpr int RVX_ID_FS1500_TOTAL_CURRENT = 24678;  // current total
inline constexpr int RVX_ID_FS1500_TOTAL_BACKUP = 24679;   // back-up of the total
inline constexpr int RVX_ID_FS1500_FOREIGN_EXIST = 24680;  // flag

// 1 when the foreign-tax add-on is on and one of the sheet's amounts is not
// null; 0 when the add-on is off or its setting cannot be read.
int RvxIsEtaxTargetFS_1100();
int RvxIsEtaxTargetFS_1610();

// 1 when sheet FS_1500 is valid: item 24668 holds 0 or more, or else item
// 24667 is null or 0 or more. 0 when 24668 is not 0 or more and 24667 is
// negative.
int RvxValidateSheetFS_1500();

// Keeps the current total (24678) as the back-up (24679).
void RvxFS1500DataBackup();

// 1 when a back-up exists, the flag 24680 is on and the current total
// differs from the back-up.
int RvxFS1500IsReminderMsg();
