// What the attachment's pages take from the annual trading report of
// specified accounts: the income of its first filled row.
#pragma once

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "values/CmxIsValueBCD.h"

// The annual trading report of specified accounts (sheet kind 3091): its row
// group and the amounts of a row that tell whether the row is filled.
inline constexpr int kRvShareReportRows = 18258;
inline constexpr int kRvShareReportFirst = 18178;
inline constexpr int kRvShareReportLast = 18191;  // also the row's income
inline constexpr int kRvShareStatementKind = 220;
inline constexpr int kRvShareReportKind = 3091;

// The income (item 18191) of the report's first row, from row 0 up, in which
// one of the items 18178 to 18191 holds a value; null when no row does (or
// the report has no items).
CCmxIsValueBCD RvShareReportIncome();
