// The sheet-name table: the name of every sheet kind and of each of its pages
// and copies, for dialogs and print lists.
//
// A row names the pages whose sheet-type bits it carries (one row may carry
// a page of the filed copy and the same page of the taxpayer's copy). Names
// are looked up as named texts: the row's localisation key with its title as
// the default text; a row with an empty key gives its title.
#pragma once

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include <span>

// One row of the table.
struct TRvxSinkokusyoName {
    const char* key;         // "D0020_SINKOKUSYONAMETAG_" + suffix, or ""
    RvSinkokusyoKubun kind;  // the sheet kind
    RvSinkokusyoType bits;   // the sheet-type bits the row names
    const char* title;       // default text of the name (CP932)
};

inline constexpr int RVX_SINKOKUSYO_NAME_COUNT = 304;

// The whole table in its order (lookups take the first row that fits).
std::span<const TRvxSinkokusyoName> RvxGetSinkokusyoNameTable();
