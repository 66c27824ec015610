#pragma once
// The one walk over the sheets of an open record, and the one list of its
// main groups. The sheet pass that makes the sheets' groups (and reads them
// when a record opens), the pass that destroys them and the save all go
// through the sheets in the order given here, so that a save reaches every
// group the opening read, in the order it read them, and touches no other.
//
// The walk goes down the fixed sheet list (item 360) and stops at each
// listed kind that has a row of the selection (group 376: 375 kind, 371
// working selection, 372 created mark, 373 stored selection) and that the
// record's custom mode offers:
//   - a kind of a document group that two kinds share (g_RvSharedDocGroups)
//     is not a stop: the pair decides together, after the walk;
//   - a group that several kinds hold (found from the kind table; today the
//     firm module's notices, "FZS_5XX0Group", twelve kinds) is the group of
//     its first kind on the list; its later kinds are stops marked as
//     repeats, which the sheet pass marks as its first kind was and the
//     others pass over;
//   - a kind that no group holds is a stop with an empty group (the opening
//     tells the user of it).
// The custom mode is the one the record was opened in
// (CRvDataModelCtrl::RecordMode): a setting changed while the record is open
// changes neither the groups its passes make nor those its save writes.

#include "DataModel/helpers/records/RvCustomMode.h"

#include <cstddef>
#include <vector>

// One stop of the walk.
struct RvSheetStop {
    int nRow;               // the kind's row of the selection
    int nKind;              // the sheet kind
    const char* lpszGroup;  // its group model, "" for a kind that no group holds
    bool bRepeat;           // a later kind of a group met at an earlier stop
    std::size_t nFirst;     // the index in Sheets() of the group's first stop (its own when not a repeat)
};

// A shared document group whose two kinds both have a row of the selection,
// with those rows.
struct RvSharedDocStop {
    const char* lpszGroup;
    int nRowA;
    int nRowB;
};

class CRvSheetWalk {
public:
    // Walks the open record's sheet list and selection rows under the mode.
    explicit CRvSheetWalk(RvxCustomMode mode);

    // The stops, in the order of the sheet list.
    const std::vector<RvSheetStop>& Sheets() const { return m_sheets; }
    // The shared document groups, in the order of their table; the passes and
    // the save take them after the derived groups, as the opening does.
    const std::vector<RvSharedDocStop>& SharedDocs() const { return m_docs; }
    // The rows of the sheet list, over which a pass spreads its progress.
    int ListRows() const { return m_listRows; }

private:
    std::vector<RvSheetStop> m_sheets;
    std::vector<RvSharedDocStop> m_docs;
    int m_listRows = 0;
};

// The main groups of a record in the order an opening makes and reads them
// (after its common data and its selection, before its sheets): the main
// data, the second return form, and the foreign module's common group in
// the module's mode. Its destruction and its save go in the same order.
class CRvMainGroups {
public:
    explicit CRvMainGroups(RvxCustomMode mode);
    const char* const* begin() const { return m_groups; }
    const char* const* end() const { return m_groups + m_count; }

private:
    const char* m_groups[3] = {};
    std::size_t m_count = 0;
};
