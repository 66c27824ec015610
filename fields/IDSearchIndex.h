// Row searches by value through an index.
//
// A search for the first row of an ID that holds a given amount or text
// walks the rows in order and compares each row's value. For an ID searched
// again and again (the sheet kinds of the form selection, the reference
// tables), the registry keeps the ID's rows sorted by a hash of their values:
// made at the first search of the ID, and dropped whenever a row of the ID
// is written, calculated to another value, added or removed, so that the
// next search makes it afresh. A search compares only the rows whose value
// has the searched value's hash, in row order, by the walk's own comparison,
// and allocates nothing. The answers are the walk's: the first row in row
// order whose value equals the value by the value type's equality (a null
// value matches only null; a row's text is compared byte by byte, whole,
// with the text searched for up to its first zero byte).
//
// Only an ID whose rows all exist and are objects of the value's type that
// do not calculate is indexed; a search of any other ID answers kNotIndexed,
// and the caller walks the rows itself.
//
//     const int row = CIDSearchIndex::FirstRow(375, CCmxIsValueBCD(70));
//     if (row == CIDSearchIndex::kNotIndexed)
//         ...walk the rows...
#pragma once

#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueString.h"

class CIDSearchIndex {
public:
    static constexpr int kNotIndexed = -2;

    // The first row of id holding the value, -1 when no row does, or
    // kNotIndexed.
    static int FirstRow(int id, const CCmxIsValueBCD& value);
    static int FirstRow(int id, const CCmxIsValueString& value);

    // 1 while id has a map (made by a search and not dropped since).
    static int IsIndexed(int id);
};
