// The statutory depreciation rates by useful life: three tables of 100 rows,
// one per useful life of 1 to 100 years, read by the depreciation
// calculations of the business statements.
//
//   old methods    old straight-line rate, old declining-balance rate, null, null
//   250 % table    straight-line rate, 250 % declining-balance rate, revised rate,
//                  guarantee rate
//   200 % table    straight-line rate, 200 % declining-balance rate, revised rate,
//                  guarantee rate
//
// The rates are those of the ordinance on the useful lives of depreciable
// assets (appended tables 7 to 10). A missing rate is a null amount, never 0:
// the row of a 1-year life is null in every column, and the 2-year rows of the
// declining-balance tables have no revised and no guarantee rate. The tables
// are built once when the library is loaded and never change.
#pragma once

#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueFmDate.h"

#include <span>

// One row: four rates in column order.
struct TRvxGenkaRituData {
    TRvxGenkaRituData(CCmxIsValueBCD straightLine = CCmxIsValueBCD(), CCmxIsValueBCD declining = CCmxIsValueBCD(),
                      CCmxIsValueBCD revised = CCmxIsValueBCD(), CCmxIsValueBCD guarantee = CCmxIsValueBCD());

    // Column 0 to 3; any other column gives a null amount.
    const CCmxIsValueBCD& operator[](int column) const;

    CCmxIsValueBCD m_StraightLine;  // column 0: straight-line rate (old or new)
    CCmxIsValueBCD m_Declining;     // column 1: declining-balance rate (old, 250 % or 200 %)
    CCmxIsValueBCD m_Revised;       // column 2: revised rate
    CCmxIsValueBCD m_Guarantee;     // column 3: guarantee rate
};

enum RvGenkaRituTableKind : int {
    RV_GENKA_RITU_OLD = 0,  // old straight-line and old declining-balance rates
    RV_GENKA_RITU_250 = 1,  // straight-line and 250 % declining-balance rates
    RV_GENKA_RITU_200 = 2,  // straight-line and 200 % declining-balance rates
};

inline constexpr int RV_GENKA_RITU_LIFE_MAX = 100;  // rows per table, lives 1 to 100

// The first day from which the 200 % declining balance applies (1 April 2012).
inline constexpr long RV_GENKA_RITU_200_FROM = 20120401;

// The 100 rows of a table, life 1 first; an empty span for any other kind.
std::span<const TRvxGenkaRituData> RvGetGenkaRituTable(int kind);

// The row of a useful life (1 to 100) in a table; nullptr for any other life
// or kind.
const TRvxGenkaRituData* RvGetGenkaRituRow(int kind, int life);

// The table an asset reads: the old methods when newMethods is 0; otherwise
// the 200 % table when the acquisition date is set and on or after 1 April
// 2012 and the 250 % flag is not set (a null flag counts as not set), else the
// 250 % table. A null acquisition date counts as before that day.
RvGenkaRituTableKind RvSelectGenkaRituTable(const CCmxIsValueFmDate& acquired, const CCmxIsValueBOOL& use250,
                                            int newMethods);

// The rate row of an asset: the useful life is taken as an integer (its
// fraction dropped; null counts as 0) and must be 1 to 100, else nullptr; the
// table is chosen by RvSelectGenkaRituTable.
const TRvxGenkaRituData* RvGetGenkaRituData(const CCmxIsValueFmDate& acquired, const CCmxIsValueBOOL& use250,
                                            const CCmxIsValueBCD& life, int newMethods);
