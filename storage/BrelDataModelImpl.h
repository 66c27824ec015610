#pragma once
// Inner state of the data-model base, shared by its source files. Not part of
// the layer's interface.

#include "fields/IDModeScope.h"
#include "storage/BrelDataModel.h"
#include "storage/BrelRowTables.h"
#include "storage/BrelSchemaImage.h"
#include "storage/GrauderPtr.h"

#include <forward_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// One stored column of a table or of the data-management row.
using CBrelColumn = CBrelColumnImage;

// The number of stored values of a column in a row of its table: the value,
// its mode, its plain column.
inline std::size_t BrelColumnWidth(const CBrelColumn& c)
{
    return 1 + (c.modeColumn.empty() ? 0 : 1) + (c.plainName.empty() ? 0 : 1);
}

struct CBrelTableReg {
    std::string name;
    int kind = 0;
    std::string filter;     // as registered
    std::string keyColumn;  // column of the filter; empty: every row
    std::vector<CmxFormatStringTag> args;
    std::string autoNumber;
};

// The stored form of a registered table under the catalogue. A layout from
// the schema image points into the library's read-only data; one made here
// keeps its columns and texts itself.
struct CBrelTableLayout {
    CBrelTableLayout() = default;
    CBrelTableLayout(const CBrelTableLayout&) = delete;
    CBrelTableLayout& operator=(const CBrelTableLayout&) = delete;

    const CBrelTableReg* reg = nullptr;
    std::span<const CBrelColumn> columns;
    // A repeating item named as the auto-number column: the number of the
    // rows, no column of its own; it is given the rows the table holds.
    int rowNumberItem = -1;
    bool hasSingle = false;
    bool hasRepeating = false;
    std::string error;  // why the table cannot be stored; empty when it can
    std::string createSql;  // the description in the layer's words (the schema's signature); empty from an image
    std::string_view selectSql;
    // The same select for the embedded engine, each column read as a bare
    // value (+"name"): the engine then makes no declared type and origin
    // names of the columns when it prepares the statement, a large part of
    // the preparing of a wide table. The cluster's engine has no unary plus
    // on texts.
    std::string_view embeddedSelectSql;
    std::string_view deleteSql;
    std::string_view insertSql;
    // SQL type of each stored column (beside columns, modes after them).
    std::span<const CBrelSqlColumnImage> sqlColumns;
    // The prepared statements of the session of serial `serial` (the insert
    // once a write has asked for it).
    unsigned long serial = 0;
    CArnwStatement* select = nullptr;
    CArnwStatement* insert = nullptr;
    // The select prepared is that of a schema not yet brought up (HeldSelect).
    bool heldSelect = false;

    // What a layout made here holds: the views above point into it.
    std::vector<CBrelColumn> ownColumns;
    std::vector<CBrelSqlColumnImage> ownSqlColumns;
    std::forward_list<std::string> texts;  // never moves a text it holds
    std::string_view Keep(std::string text) { return texts.emplace_front(std::move(text)); }
};

// The names in the record-list row of the list of the tables that hold the
// record's rows and of the revision it is of.
extern const char* const kBrelRowTablesColumn;          // "VqRowTables"
extern const char* const kBrelRowTablesRevisionColumn;  // "VqRowTablesRevision"

// The state of one write of a record: from the outermost BeginWrite of the
// data-model base to the end of its transaction (and, for what a refused
// write found, to the end of its rollback). Made afresh (Reset) at the
// outermost begin and when the write has ended, nowhere else.
struct CBrelWrite {
    // The record's lock, held from before the transaction to its end.
    CGrauderPtr<CPravDataLock> lock;
    bool recordChecked = false;  // the record is known to exist in this write
    bool recordWritten = false;  // a group, the data management or a deletion wrote it: its stamp goes with the commit
    long long pendingRevision = -1;  // the revision the write commits
    long long baseRevision = -1;     // the revision the write found
    // On a cluster, the questions whether a table's stored rows hold plain
    // texts of enciphered items, sent ahead with the table's write and
    // answered when the write is waited for, at its commit (the rows are
    // asked before they are deleted).
    std::vector<std::pair<std::string, CArnwStatement*>> plainTextAsks;
    // The tables whose rows the write stored over plain texts of enciphered
    // items (a database made before they were marked): noted in the
    // database as owed a rewrite by the write's own commit, and rewritten
    // once it has committed, so that the texts leave the server's files.
    std::set<std::string> sealedTables;
    // What the write leaves in each table it wrote or emptied: rows or none.
    CBrelRowTables::Written rowTablesWritten;
    // The questions whether a table the list says holds no row holds some
    // (CBrelDataModel::Impl::AskUnreadRows), answered at the commit.
    std::vector<std::pair<std::string, CArnwStatement*>> unreadAsks;
    std::vector<std::string> unreadFound;  // tables the write found holding rows unread

    // The questions still on their way are dropped with the rest.
    void Reset();
};

struct CBrelGroupReg {
    std::string name;
    std::vector<std::string> members;
};

struct CBrelDataManageCol {
    std::string name;
    std::string modeName;  // what column.modeColumn shows
    int adoType = 0;
    int itemId = -1;
    bool key = false;
    CBrelColumn column;  // resolved against the catalogue
};

struct CBrelDataModel::Impl {
    CString business = "SYOTOKU";
    CString product = "Rv52";
    int dataKeyId = -1;
    long dataKey = 0;
    bool dataKeySet = false;
    std::shared_ptr<const CItemCatalogue> catalogue;

    std::vector<CBrelTableReg> tables;
    std::map<std::string, std::size_t> tableIndex;
    std::map<std::string, CBrelTableLayout> layouts;  // made on first use
    std::vector<CBrelGroupReg> groups;
    std::map<std::string, std::size_t> groupIndex;
    std::vector<CBrelDataManageCol> dataManage;

    // Created groups, in creation order, with the objects each made.
    std::vector<std::pair<std::string, std::vector<CIDObject*>>> created;
    // The created groups whose objects were read from the record (open 1).
    // A read while none of them is left is a new read of the record: it
    // takes the revision it reads.
    std::set<std::string> readGroups;

    std::string server;
    std::string database;
    int openCount = 0;
    CGrauderPtr<CPravDatabase> db;
    CGrauderPtr<CPravDTAccess1> access;
    CPravDataUsage1 usage;
    std::string schemaChecked;  // signature of the schema brought up to date
    // The database holds the schema of an older program, or lacks columns
    // of this one's catalogue: it is read as it stands, the columns it lacks
    // read as empty, and brought up by this program's first write. An
    // opening never changes a schema that another program made: desktops of
    // an office that only read (the link program, a look at a record) leave
    // the database as the other desktops know it.
    bool schemaOwed = false;
    // Of an owed schema, the columns each table holds in the database
    // (lower-cased), read once per opening; none for a table it lacks.
    std::map<std::string, std::optional<std::unordered_set<std::string>>> heldColumns;
    const CBrelSchemaImage* image = nullptr;
    bool imageChosen = false;  // image holds the choice for the present registrations

    // The write open (its outermost transaction), or the last one.
    CBrelWrite write;

    // The revision of the record as this model read it (-1: not read); a
    // write is refused when the stored revision is another.
    long readRevisionKey = 0;
    long long readRevision = -1;
    // Answers the questions of write.plainTextAsks.
    bool AnswerPlainTextAsks();
    // The names in VqMeta of the tables owed a rewrite: this, then the
    // table's name; the value tells one note from the next.
    static constexpr const char* kOwedRewrite = "RewriteOwed.";
    static std::string OwedRewriteToken();
    // Rewrites every table owed a rewrite that no other session holds, on a
    // cluster, and clears its note; run after every write and at the
    // opening, so that a rewrite cut or put off is done by whoever comes
    // next. Fails nothing; where this role does not own a table owed (the
    // server skips its rewrite), the note stays and the error information
    // tells it (kRewriteNotOwner) after the write or opening that went
    // through.
    void RewriteOwed();
    // Sends ahead the question of the tables owed a rewrite, on a cluster,
    // for the next RewriteOwed (at the opening, with the schema's question).
    void AskOwedRewrites();
    bool owedAsked = false;
    static const char* const kOwedQuestion;
    // Asks, sent ahead, whether the record's stored rows of the layout hold
    // such a text (plainTextAsks); false with the error recorded when that
    // cannot be asked.
    bool AskPlainTexts(const CBrelTableLayout& layout, long long key);
    // Remembers the stored revision of the data key; with onlyFirst, only
    // when none is remembered for it. Reads the record's list of tables with
    // rows with it, into rowTables, unless that was read in this snapshot
    // already.
    bool RememberRevision(bool onlyFirst);
    // The stored revision of the record and its list of tables with rows;
    // found false when there is no record of the key.
    bool ReadRecordState(long long& revision, bool& found, bool& listed, std::unordered_set<std::string>& tables);
    // The question of ReadRecordState (withList: it asks for the list too).
    CArnwStatement* RecordStateQuestion(bool& withList);
    // Inside a read or a write on a cluster: sends that question ahead, for
    // the next ReadRecordState of the same snapshot and record (DataOpen asks
    // it with the question whether the record exists, in one round trip).
    void AskRecordState();
    void DropRecordStateAsked();
    CArnwStatement* stateAsked = nullptr;
    long stateAskedKey = 0;
    unsigned long long stateAskedSerial = 0;
    // Takes the record's list of that revision into rowTables, unless
    // rowTables is of that revision already.
    void KnowRecordState(long long revision, bool listed, std::unordered_set<std::string> tables);
    // What is known of the record's tables with rows (BrelRowTables.h: the
    // list's rules, each with the function that keeps it).
    CBrelRowTables rowTables;
    // Whether a read of the table of the open snapshot may find rows of the
    // record; false only when the record's list or this model's reads at the
    // same revision say it holds none.
    bool MayHoldRows(const CBrelTableReg& reg);
    // A table whose rows are filtered by the record's data key: the tables
    // the list names.
    bool KeyedByRecord(const CBrelTableReg& reg) const;
    // The registered tables filtered by the record's data key, in their order.
    std::vector<std::string> RecordTables() const;
    // The record-list columns of the list, with their kinds.
    static std::vector<std::pair<std::string, std::string>> RowTablesColumns();
    // The list of the tables the record's rows are in after the open write,
    // written with the write's stamp of the record: the list the write found
    // (of the revision it found) with the changes the write made, the names
    // this program does not register kept as they were. False when the write
    // found no list of that revision: no program can then vouch for the
    // tables it does not know, and none is written.
    bool RowTablesAfterWrite(long long storedRevision, std::string& list) const;
    // Whether the table holds no row of the record as the open write found
    // it and after what the write did to it so far, by the record's list and
    // this model's reads: a write that leaves it empty leaves it alone.
    bool HoldsNoRowsInWrite(const std::string& table) const;
    // Whether the record's list says the table holds no row while this model
    // never read it at that revision: rows written behind the list (a table
    // restored or imported with the engine's own tools, an older program's
    // save that dropped the table's name) would be deleted unseen by a write
    // of the table, which asks first (unreadAsks).
    bool UnreadBehindList(const std::string& table) const;
    // Asks, before the table's rows are deleted, whether the record holds
    // rows of it (on a cluster sent ahead and answered with the write).
    bool AskUnreadRows(const CBrelTableLayout& layout, long long key);
    // Answers the asks; false with the user's message when a table holds
    // rows this model did not read (the write is then refused).
    bool AnswerUnreadAsks();
    // Records the refusal of the open write for the table's unread rows, in
    // the user's words; false.
    bool RefuseUnreadRows(const std::string& table);
    // Once the refused write has ended, the tables it found holding unread
    // rows are added to the record's list, so that every opening from then
    // on reads those rows.
    void ListUnreadAfterRefusal();

    const stLogKeyDataInfo* logKey = nullptr;
    stLogKeyDataInfo logKeyCopy{};
    long logDataKey = 0;
    bool logDataKeySet = false;
    bool logEnabled = true;

    std::string Product() const { return std::string(product.GetString()); }
    // What the layouts depend on changed: they are made again, and the
    // database's schema checked again, on their next use.
    void SchemaChanged();
    // The compiled image of the registered schema (BrelSchemaImage.h), or
    // null when none fits the catalogue and the registrations.
    const CBrelSchemaImage* Image();
    // The text of what was registered, that an image is made from.
    std::string RegistrationsText() const;
    const CBrelTableLayout& Layout(const std::string& table);
    // The table's description for the engines (CreateTable).
    static CArnwTableDef TableDef(const CBrelTableLayout& layout, const std::string& dataManageTable);
    // The layout's select statement on the open session and, where insert
    // is given, its insert statement too (prepared at the first write).
    bool Statements(const CBrelTableLayout& layout, CArnwStatement*& select, CArnwStatement** insert);
    // Makes the layouts of every table and the data-management columns;
    // false with the error recorded when one cannot be stored.
    bool BuildSchema(std::string& signature);
    // Checks the database's schema against the registered one: leaves it to
    // be read only when a newer program wrote it (the session refuses
    // writes); otherwise, where it is older, brings it up with bringUp (a
    // write), or notes it owed (an opening; a database that holds no schema
    // of the product yet is made at once).
    bool EnsureSchema(bool bringUp);
    // Before a write: brings an owed schema up, in a transaction of its own.
    bool BringUpOwedSchema();
    // Of an owed schema: whether the database holds the table, and the
    // column of it.
    bool HeldTable(const std::string& table);
    bool HeldColumn(const std::string& table, std::string_view column);
    // The layout's select over the columns the database holds, empty for
    // those it lacks.
    std::string HeldSelect(const CBrelTableLayout& layout);
    // The registered tables and columns the database lacks, made (inside
    // the transaction of EnsureSchema).
    bool BringSchemaUp();
    // The first column of a registered table in the database that this
    // program does not register.
    bool UnknownColumn(std::string& table, std::string& column);
    // The columns of every registered table (names), in one question of the
    // schema; false (recorded) when it failed.
    bool AskTablesColumns(std::vector<std::string>& names, std::vector<CArnwSession1::TableColumnList>& columns);
    void ResolveDataManage();
    // The value a filter argument gives; false when it has none.
    bool FilterValue(const CBrelTableReg& reg, long long& value);
    // Reads the data key's rows of the table into its objects; prefetched:
    // its select was bound and sent ahead (Prefetch).
    bool ReadTable(const CBrelTableLayout& layout, bool prefetched = false);
    // Binds and sends ahead the select of the table's rows; false when it
    // has nothing to read.
    bool PrefetchTable(const CBrelTableLayout& layout);
    // At the opening of a record in a read of one snapshot on a cluster
    // (DataOpen inside ReadBegin): sends ahead the selects of every table
    // the record's list names, in the order of the groups, so that the
    // opening's group reads take their rows from one run of statements
    // rather than a round trip each. Nothing without a list of the revision
    // read (every table may then hold rows: each group sends its own).
    void SendAheadRecordTables();
    // Whether the layout's select was sent ahead so (taken once); false
    // outside the snapshot it was sent in.
    bool TakeSentAhead(const CBrelTableLayout& layout);
    // The selects sent ahead that no group took are dropped (the end of the
    // opening's snapshot).
    void DropSentAhead();
    std::unordered_set<std::string> sentAhead;
    unsigned long long sentAheadSnapshot = 0;
    bool WriteTable(const CBrelTableLayout& layout);
    bool DeleteTable(const CBrelTableLayout& layout);
    // Opens a write: a transaction (nested when one is open) with the record
    // lock and the check that the record exists.
    bool BeginWrite(bool needRecord);
    // On a cluster, sends ahead the question of the record's revision, for
    // the write's commit to answer; false (recorded) when it cannot be sent.
    bool AskRevision(CArnwStatement*& asked);
    bool EndWrite(bool ok);
};

// Stored form of an object's value in a column, and back. what names the
// item for messages (never its value).
bool BrelEncodeValue(CArnwSession1& session, const CBrelColumn& column, CIDObject* object, CArnwValue& out);
bool BrelDecodeValue(CArnwSession1& session, const CBrelColumn& column, const CArnwValue& stored, CIDObject* object);
// The same for the values of a row from a column's first value on (at): the
// value, or the plain column's when the value is empty.
bool BrelDecodeStored(CArnwSession1& session, const CBrelColumn& column, const std::vector<CArnwValue>& row,
                      std::size_t at, CIDObject* object);
std::string BrelItemText(const CBrelColumn& column);
