// The rules of a record's list of tables with rows (storage/BrelRowTables.h),
// without a database: what a stored list says, what an opening may skip, and
// what a save writes after it.
#include "DbTestKit.h"

#include "storage/BrelRowTables.h"

#include <algorithm>
#include <optional>

namespace {

constexpr long kKey = 7;
constexpr long long kRevision = 3;
constexpr unsigned long long kSnapshot = 11;

std::vector<std::string> Sorted(const CBrelRowTables::NameSet& names)
{
    std::vector<std::string> out(names.begin(), names.end());
    std::sort(out.begin(), out.end());
    return out;
}

// The record 7 as an opening read it at revision 3 in the snapshot 11: the
// stored list (listed false: none of that revision) and the tables the
// opening's reads found holding rows or none.
CBrelRowTables ReadState(bool listed, const char* list, const CBrelRowTables::Written& seen = {})
{
    CBrelRowTables known;
    known.Know(kKey, kRevision, listed, listed ? CBrelRowTables::Parse(list) : CBrelRowTables::NameSet());
    known.ReadIn(kSnapshot);
    for (const auto& [table, rows] : seen)
        known.Saw(kKey, kSnapshot, table, rows);
    return known;
}

}  // namespace

TEST(RowTablesRules, AStoredListParsesToItsNames)
{
    const struct {
        int line;
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {__LINE__, "", {}},
        {__LINE__, " ", {}},
        {__LINE__, "RvCommon", {"RvCommon"}},
        {__LINE__, "RvCommon RvRows", {"RvCommon", "RvRows"}},
        {__LINE__, "  RvCommon   RvRows ", {"RvCommon", "RvRows"}},
        // A refused save appends " name" to the list, an empty one too.
        {__LINE__, " RvRows", {"RvRows"}},
        {__LINE__, "RvRows RvRows", {"RvRows"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.names, Sorted(CBrelRowTables::Parse(c.text))) << "line " << c.line;
}

TEST(RowTablesRules, AListHoldsOnlyForTheRevisionItWasWrittenWith)
{
    const struct {
        int line;
        long long revision;
        bool hasListRevision;
        long long listRevision;
        bool hasText;
        bool holds;
    } cases[] = {
        {__LINE__, 3, true, 3, true, true},
        // An older program's save moved the revision past the list.
        {__LINE__, 4, true, 3, true, false},
        {__LINE__, 3, true, 4, true, false},
        // A database of schema version 1, a record never saved with a list.
        {__LINE__, 3, false, 0, true, false},
        {__LINE__, 0, false, 0, false, false},
        {__LINE__, 3, true, 3, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.holds, CBrelRowTables::ListHolds(c.revision, c.hasListRevision, c.listRevision, c.hasText))
            << "line " << c.line;
}

TEST(RowTablesRules, AnOpeningSkipsOnlyWhatTheListOrItsOwnReadsSayIsEmpty)
{
    const struct {
        int line;
        bool listed;
        const char* list;
        CBrelRowTables::Written seen;
        std::optional<CBrelRowTables::Written> written;  // the open write's; none outside one
        long key;
        unsigned long long snapshot;
        const char* table;
        bool mayHold;
    } cases[] = {
        {__LINE__, true, "A", {}, std::nullopt, kKey, kSnapshot, "A", true},
        {__LINE__, true, "A", {}, std::nullopt, kKey, kSnapshot, "B", false},
        {__LINE__, true, "", {}, std::nullopt, kKey, kSnapshot, "A", false},
        // No list of the revision read: nothing is skipped.
        {__LINE__, false, "", {}, std::nullopt, kKey, kSnapshot, "B", true},
        // Outside the snapshot the list was read in, or of another record.
        {__LINE__, true, "A", {}, std::nullopt, kKey, kSnapshot + 1, "B", true},
        {__LINE__, true, "A", {}, std::nullopt, kKey, 0, "B", true},
        {__LINE__, true, "A", {}, std::nullopt, kKey + 1, kSnapshot, "B", true},
        // What the opening's own reads found goes before the list.
        {__LINE__, true, "A", {{"B", true}}, std::nullopt, kKey, kSnapshot, "B", true},
        {__LINE__, true, "A", {{"A", false}}, std::nullopt, kKey, kSnapshot, "A", false},
        {__LINE__, false, "", {{"A", false}}, std::nullopt, kKey, kSnapshot, "A", false},
        // What the open write left goes before both.
        {__LINE__, true, "A", {{"A", false}}, CBrelRowTables::Written{{"A", true}}, kKey, kSnapshot, "A", true},
        {__LINE__, true, "A", {}, CBrelRowTables::Written{{"A", false}}, kKey, kSnapshot, "A", false},
        {__LINE__, true, "A", {}, CBrelRowTables::Written{}, kKey, kSnapshot, "B", false},
    };
    for (const auto& c : cases) {
        const CBrelRowTables known = ReadState(c.listed, c.list, c.seen);
        EXPECT_EQ(c.mayHold, known.MayHold(c.key, c.snapshot, c.table, c.written ? &*c.written : nullptr)) << "line " << c.line;
    }
}

TEST(RowTablesRules, WhatAReadOutsideTheSnapshotFoundIsNotKept)
{
    CBrelRowTables known = ReadState(true, "A");
    known.Saw(kKey, kSnapshot + 1, "A", false);
    known.Saw(kKey + 1, kSnapshot, "A", false);
    EXPECT_TRUE(known.MayHold(kKey, kSnapshot, "A", nullptr));
    // Known again at the same revision in another snapshot, it keeps what
    // was seen; at another revision it drops it.
    known.Saw(kKey, kSnapshot, "A", false);
    known.Know(kKey, kRevision, true, CBrelRowTables::Parse("A"));
    known.ReadIn(kSnapshot + 1);
    EXPECT_FALSE(known.MayHold(kKey, kSnapshot + 1, "A", nullptr));
    known.Know(kKey, kRevision + 1, true, CBrelRowTables::Parse("A"));
    known.ReadIn(kSnapshot + 2);
    EXPECT_TRUE(known.MayHold(kKey, kSnapshot + 2, "A", nullptr));
}

TEST(RowTablesRules, ASaveChangesTheListOnlyByWhatItDid)
{
    const std::vector<std::string> mine = {"RvCommon", "RvRows", "RvSheet"};
    const struct {
        int line;
        bool listed;
        const char* found;
        long long foundRevision;
        CBrelRowTables::Written written;
        bool writes;
        const char* list;
    } cases[] = {
        // A table written with rows is on the list after.
        {__LINE__, true, "", kRevision, {{"RvRows", true}}, true, "RvRows"},
        {__LINE__, true, "RvSheet", kRevision, {{"RvCommon", true}}, true, "RvCommon RvSheet"},
        // A table emptied leaves it; one read empty and written empty too.
        {__LINE__, true, "RvCommon RvRows", kRevision, {{"RvRows", false}}, true, "RvCommon"},
        {__LINE__, true, "RvCommon", kRevision, {{"RvRows", false}}, true, "RvCommon"},
        // A table untouched stays, in the program's order.
        {__LINE__, true, "RvSheet RvCommon", kRevision, {}, true, "RvCommon RvSheet"},
        // A table the program does not register stays, after its own, by name.
        {__LINE__, true, "Zeta RvRows Alpha", kRevision, {{"RvRows", false}}, true, "Alpha Zeta"},
        {__LINE__, true, "  RvCommon   Other ", kRevision, {}, true, "RvCommon Other"},
        {__LINE__, true, "", kRevision, {}, true, ""},
        // No list of the revision the save found: none is written.
        {__LINE__, false, "", kRevision, {{"RvRows", true}}, false, ""},
        {__LINE__, true, "RvCommon", kRevision + 1, {{"RvRows", true}}, false, ""},
        {__LINE__, true, "RvCommon", -1, {{"RvRows", true}}, false, ""},
    };
    for (const auto& c : cases) {
        const CBrelRowTables known = ReadState(c.listed, c.found);
        std::string list = "left over";
        EXPECT_EQ(c.writes, known.AfterWrite(kKey, c.foundRevision, mine, c.written, list)) << "line " << c.line;
        EXPECT_EQ(c.list, list) << "line " << c.line;
    }
    // Of another record nothing is known.
    std::string list;
    EXPECT_FALSE(ReadState(true, "RvCommon").AfterWrite(kKey + 1, kRevision, mine, {}, list));
}

TEST(RowTablesRules, AfterTheCommitTheListWrittenIsOfTheNewRevision)
{
    const struct {
        int line;
        long long foundRevision;
        bool listWritten;
        const char* list;
        const char* table;
        bool mayHold;
    } cases[] = {
        {__LINE__, kRevision, true, "A B", "B", true},
        {__LINE__, kRevision, true, "A B", "D", false},
        // What the opening saw of a table the save did not touch still holds.
        {__LINE__, kRevision, true, "A B", "C", false},
        {__LINE__, kRevision, false, "", "C", false},
        {__LINE__, kRevision, false, "", "D", true},
        // A save that found another revision keeps nothing seen before it.
        {__LINE__, kRevision - 1, false, "", "C", true},
        // What the save left in a table goes before the list.
        {__LINE__, kRevision, false, "", "E", false},
        {__LINE__, kRevision - 1, false, "", "E", false},
    };
    for (const auto& c : cases) {
        CBrelRowTables known = ReadState(true, "A", {{"C", false}});
        known.AfterCommit(kKey, c.foundRevision, kRevision + 1, c.listWritten, c.list, {{"B", true}, {"E", false}});
        EXPECT_TRUE(known.Of(kKey, kRevision + 1)) << "line " << c.line;
        // The next opening reads the state of the new revision again.
        known.Know(kKey, kRevision + 1, c.listWritten, CBrelRowTables::Parse(c.list));
        known.ReadIn(kSnapshot + 1);
        EXPECT_EQ(c.mayHold, known.MayHold(kKey, kSnapshot + 1, c.table, nullptr)) << "line " << c.line;
    }
}

TEST(RowTablesRules, ASaveAsksBeforeItDeletesRowsItDidNotRead)
{
    // Listed A; the opening read B empty; C neither listed nor read; the
    // write emptied D and wrote rows into E.
    const CBrelRowTables::Written written = {{"D", false}, {"E", true}};
    const struct {
        int line;
        bool listed;
        long long foundRevision;
        const char* table;
        bool holdsNone;
        bool unread;
    } cases[] = {
        {__LINE__, true, kRevision, "A", false, false},
        {__LINE__, true, kRevision, "B", true, false},
        {__LINE__, true, kRevision, "C", true, true},
        {__LINE__, true, kRevision, "D", true, false},
        {__LINE__, true, kRevision, "E", false, false},
        // Without a list of the revision the write found, every table may
        // hold rows, and was read.
        {__LINE__, false, kRevision, "C", false, false},
        {__LINE__, true, kRevision + 1, "C", false, false},
        {__LINE__, true, kRevision + 1, "D", true, false},
    };
    for (const auto& c : cases) {
        const CBrelRowTables known = ReadState(c.listed, "A", {{"B", false}});
        EXPECT_EQ(c.holdsNone, known.HoldsNoRowsInWrite(kKey, c.foundRevision, written, c.table)) << "line " << c.line;
        EXPECT_EQ(c.unread, known.UnreadBehindList(kKey, c.foundRevision, written, c.table)) << "line " << c.line;
    }
}

TEST(RowTablesRules, ARefusedTableJoinsTheListAndAPropertyChangeMovesIt)
{
    CBrelRowTables known = ReadState(true, "A");
    EXPECT_TRUE(known.Lists(kKey));
    EXPECT_FALSE(known.Lists(kKey + 1));
    EXPECT_FALSE(ReadState(false, "").Lists(kKey));
    EXPECT_FALSE(known.MayHold(kKey, kSnapshot, "B", nullptr));
    known.Add("B");
    EXPECT_TRUE(known.OnList("B"));
    EXPECT_TRUE(known.MayHold(kKey, kSnapshot, "B", nullptr));

    // A change of the properties of revision 3 moves the list to 4; one of
    // another revision, or of another record, moves nothing.
    known.RevisionMoved(kKey + 1, kRevision, kRevision + 5);
    known.RevisionMoved(kKey, kRevision - 1, kRevision + 5);
    EXPECT_TRUE(known.Of(kKey, kRevision));
    known.RevisionMoved(kKey, kRevision, kRevision + 1);
    EXPECT_TRUE(known.Of(kKey, kRevision + 1));
    std::string list;
    EXPECT_TRUE(known.AfterWrite(kKey, kRevision + 1, {"A", "B"}, {}, list));
    EXPECT_EQ("A B", list);
}
