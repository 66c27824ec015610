// Internal helpers of the ID-object library (platform/idlib), shared by its
// sources and headers. Callers of the library use the class and function
// headers; nothing here is meant for them.
#pragma once

#include "fields/IDObject.h"

#include <initializer_list>
#include <vector>

namespace tosvik_detail {

// --- lookups that never throw ----------------------------------------------------
// The registry throws on a failed lookup while its exception mode is on. The
// library asks about items that may well be missing (a part of a date that was
// not created, a row beyond the end), so its own lookups hold the mode off for
// the lookup alone; value reads and writes still run with the caller's mode.

// Row count of id; -1 when the ID has neither rows nor a row template.
int ArraySize(int id);
// The object at (id, row), or null.
CIDObject* ObjectAt(int id, int row);
// The row template of a repeating ID, else the object at row 0, or null.
CIDObject* AnyObject(int id);

// Recalculates what is pending when automatic recalculation is on and no
// calculation runs (inside one, the running zCalcAll takes the work).
void RunPending();

// --- lists -------------------------------------------------------------------------

// The entries of a -1-terminated list (none for null).
std::vector<int> ListOf(const int* ids);
// A -1-terminated copy of ids.
std::vector<int> Terminated(const std::vector<int>& ids);
bool Contains(const int* ids, int id);
bool Contains(const std::vector<int>& ids, int id);
// The entries of a registry word list (none for null).
std::vector<int> ListOf(const CWordArray* ids);

// --- sums --------------------------------------------------------------------------

// The sum of the amounts of id over the rows first up to, not including, end
// (end -1: to the last row). A null row adds nothing; no set row gives null.
CCmxIsValueBCD SumRows(int id, int first, int end);

// --- row groups --------------------------------------------------------------------

// The member IDs of a row group, none for an item that is no group.
std::vector<int> MembersOf(int id);
// 1 when every member of the group at the row (leaving out the excluded ones,
// calculated members and input-or-calculated ones while they calculate)
// holds its initial value; for an item that is no
// group, the item's own answer. Missing objects: 0 for the item itself, a
// missing member is left out.
int IsInitialAt(int id, int row, const int* exclusions);
// Puts the item at the row, or every member of the group at the row but the
// excluded ones, back to its initial value (and mode).
void InitializeAt(int id, int row, const int* exclusions);
// The member walks alone, for a group object answering for itself: 1 when the
// members at the row are initial; puts the members back.
int IsInitialMembersAt(int group, int row, const int* exclusions);
void InitializeMembersAt(int group, int row, const int* exclusions);

// --- value copies --------------------------------------------------------------------

// The values of one field in every kind, as it served them when read.
struct CValueCopy {
    CmxIsValueType type = CMX_VALUE_NONE;
    CCmxIsValueBCD bcd;
    CCmxIsValueString text;
    CCmxIsValueBOOL flag;
    CCmxIsValueFmDate date;

    // Reads the object (null: everything null, type none).
    void Take(CIDObject* obj);
    void Clear();
    // Stores the value of its own kind through the object's setter; 1 when
    // the object took a changed value.
    int StoreInto(CIDObject* obj) const;
};

}  // namespace tosvik_detail
