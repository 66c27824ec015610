// Reads the items of the foreign module into the compensation allocation's
// records: the basic data's periods and remittance, the two masters, the
// travel rows in use, every company row and the compensation rows in use.
#pragma once

#include "DataModel/forms/module/FZS/RvFZSAllocation.h"

// Empties the store and loads it, in this order: the exchange-rate and
// apportionment masters (sorted by number, the last row of a code serving
// the lookups), the travel rows in use in row order, every company row, then
// the compensation rows in use whose references are found; the others go to
// the store's list of rows left out.
void RvFZSLoadAllocationStore(fzs::CRvFZSAllocationStore& store);

// The NPR and PR periods of the basic data.
fzs::ResidencyPeriods RvFZSLoadResidencyPeriods();
// The amount remitted to Japan (basic data).
fzs::Amount RvFZSLoadRemitted();

// The compensation rows in use that the engine item (25811) left out of every
// figure at its last recalculation, in row order, each with its reason (no
// company, no exchange-rate row, no NPR or PR apportionment row), so that the
// screen can tell the user; empty without the engine item.
std::vector<fzs::LeftOutRow> RvFZSGetLeftOutRows();
