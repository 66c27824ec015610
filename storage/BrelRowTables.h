#pragma once
// What a data model knows of the tables that hold rows of one record: the
// record's own list of them (the record-list columns VqRowTables and
// VqRowTablesRevision), and what this model read and wrote at the same
// stored revision. docs/database.md, "Tables that hold a record's rows",
// tells the promise; this class keeps its rules, and the data model
// (BrelRecordTables.cpp, BrelWrite.cpp, BrelGroupModel.cpp,
// BrelDataManage.cpp) asks it.
//
// The rules, and where each is kept:
//
//  1. The stored list is the tables' names separated by spaces. A run of
//     spaces, or one at either end, separates no name; an empty text is an
//     empty list, which says that no table holds a row.  (Parse)
//
//  2. A list holds only for the revision it was written with: a record
//     whose VqRowTablesRevision is missing or is not its VqRevision (a
//     database of schema version 1, a save of a program that keeps no
//     list) has no list, and every table may hold its rows.  (ListHolds)
//
//  3. What is known is of one record at one stored revision. Known again at
//     that revision it stays as it is, with what was seen; at another
//     revision everything seen before is dropped.  (Know)
//
//  4. An opening skips a table only inside the one snapshot (the read or
//     the write transaction) in which the record's state was read, and only
//     for that record; anywhere else every table may hold rows.  (MayHold)
//
//  5. Inside that snapshot a table holds what the open write left in it when
//     the write wrote or emptied it; else what this model's read found at
//     that revision; else what the list says.  (MayHold, Saw)
//
//  6. A save writes a list only when it found a list of the revision it
//     writes over; no program can vouch for tables it does not register.
//     (AfterWrite)
//
//  7. A save changes the list only by what it did: a table it wrote with
//     rows is named, one it emptied leaves the list, every other name stays
//     as the list it found said, the names of tables this program does not
//     register among them (a build of another day keeps its rows there).
//     The program's tables come first in their order, the others after in
//     the order of their names.  (AfterWrite)
//
//  8. After the save's commit the list written is of the new revision, and
//     what this model saw of the tables the save did not touch still holds
//     when the save found what is known here; the tables it wrote hold what
//     it left in them.  (AfterCommit)
//
//  9. A save leaves alone a table that held no row as it found it and gets
//     none: a table it emptied, or one the list does not name that this
//     model did not see holding rows.  (HoldsNoRowsInWrite)
//
// 10. A save asks before it deletes the rows of a table the list does not
//     name and this model did not read at that revision: rows written
//     behind the list are never deleted unread.  (UnreadBehindList)
//
// 11. A table a refused save found holding unread rows goes onto the list
//     of the revision it found, so that every later opening reads it.
//     (Lists, OnList, Add; the data model's ListUnreadAfterRefusal writes it)
//
// 12. A change of the record's properties moves the revision, and the list
//     with it, when it was of the revision before.  (RevisionMoved; the
//     data model's SetDataProperty writes it)
//
// A new record is made with an empty list of its first revision (the data
// model's DataCreate): it holds no row anywhere.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CBrelRowTables {
public:
    using NameSet = std::unordered_set<std::string>;
    // What an open write left in each table it wrote or emptied: rows or none.
    using Written = std::unordered_map<std::string, bool>;

    // The names of a stored list (rule 1).
    static NameSet Parse(std::string_view text);
    // Whether the stored list is of the record's revision (rule 2):
    // listRevision is null when hasListRevision is false, the text likewise.
    static bool ListHolds(long long revision, bool hasListRevision, long long listRevision, bool hasText);

    // Takes the record's state as read (rule 3).
    void Know(long key, long long revision, bool listed, NameSet tables);
    // The snapshot in which the state was read (0: none, a read outside one).
    void ReadIn(unsigned long long snapshot) { m_snapshot = snapshot; }
    // Whether what is known was read of the record in that snapshot.
    bool KnownIn(long key, unsigned long long snapshot) const
    {
        return m_key == key && m_snapshot != 0 && m_snapshot == snapshot;
    }
    // Whether it is of the record's revision.
    bool Of(long key, long long revision) const { return m_key == key && m_revision == revision; }
    long long Revision() const { return m_revision; }

    // Whether a read of the table in the snapshot may find rows of the
    // record (rules 4, 5); written: the open write's, null outside one.
    bool MayHold(long key, unsigned long long snapshot, const std::string& table, const Written* written) const;
    // A read in the snapshot found the table holding rows or none (rule 5).
    void Saw(long key, unsigned long long snapshot, const std::string& table, bool rows);
    // Whether the record's list is known, read of the record in the snapshot:
    // the tables it names are those an opening reads (rule 4).
    bool ListedIn(long key, unsigned long long snapshot) const
    {
        return m_listed && m_key == key && m_snapshot == snapshot;
    }
    // Whether the list names the table.
    bool OnList(const std::string& table) const { return m_tables.count(table) != 0; }

    // The list a save writes over the revision it found (rules 6, 7); false
    // when it writes none. mine: the tables of this program filtered by the
    // record's key, in their order.
    bool AfterWrite(long key, long long foundRevision, const std::vector<std::string>& mine, const Written& written,
                    std::string& list) const;
    // What is known after the save's commit of newRevision (rule 8).
    void AfterCommit(long key, long long foundRevision, long long newRevision, bool listWritten, const std::string& list,
                     const Written& written);
    // Rules 9 and 10, of the open write that found foundRevision.
    bool HoldsNoRowsInWrite(long key, long long foundRevision, const Written& written, const std::string& table) const;
    bool UnreadBehindList(long key, long long foundRevision, const Written& written, const std::string& table) const;

    // Whether a list of the record is known, of any revision (rule 11), and
    // a table added to it.
    bool Lists(long key) const { return m_key == key && m_revision >= 0 && m_listed; }
    void Add(const std::string& table) { m_tables.insert(table); }
    // The record's revision moved from before to after by a change of its
    // properties (rule 12).
    void RevisionMoved(long key, long long before, long long after);

private:
    bool FoundHere(long key, long long foundRevision) const { return foundRevision >= 0 && Of(key, foundRevision); }

    long m_key = 0;
    long long m_revision = -1;  // the stored revision this is of; -1 nothing known
    // The session's transaction or snapshot in which it was read (0: none
    // open then): a read uses it only inside that one.
    unsigned long long m_snapshot = 0;
    bool m_listed = false;  // the record's list was of that revision
    NameSet m_tables;       // the list: the tables that may hold rows
    std::unordered_map<std::string, bool> m_seen;  // tables read at that revision: whether they held rows
};
