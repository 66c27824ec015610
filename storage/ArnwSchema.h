#pragma once
// One description of a table, that each engine turns into its own CREATE
// TABLE: the layer writes its tables once, in the three value kinds both
// engines store alike, and never as a second hand-written copy per engine.
//
//   kind      SQLite     PostgreSQL
//   Integer   INTEGER    BIGINT   (64-bit whole numbers on both)
//   Text      TEXT       TEXT     (UTF-8)
//   Blob      BLOB       BYTEA    (sealed values of enciphered columns)
//
// A numbered key is a whole-number primary key that the engine gives the next
// number when an insert leaves it out (SQLite's row ID, an identity column of
// PostgreSQL). A column that refers to another table is deleted with the row
// it refers to (ON DELETE CASCADE).
//
// The layer names the kinds by their SQLite words ("INTEGER", "TEXT",
// "BLOB", ArnwSqlInteger() and the others): CArnwSession1::TableColumnTypes
// answers them for either engine.
//
// Names are checked identifiers (DbIsIdentifier), written in double quotes.

#include <string>
#include <vector>

enum class ArnwType { Integer, Text, Blob };

// "INTEGER", "TEXT", "BLOB".
const char* ArnwTypeWord(ArnwType type);
// The kind of one of those words (any case); false for another word.
bool ArnwTypeOfWord(const std::string& word, ArnwType& type);

struct CArnwColumnDef {
    std::string name;
    ArnwType type = ArnwType::Text;
    bool notNull = false;
    // The table whose column of the same name this one refers to; empty when
    // none. Deleting the row referred to deletes the rows that refer to it.
    std::string references;
};

class CArnwTableDef {
public:
    explicit CArnwTableDef(std::string name) : m_name(std::move(name)) {}

    CArnwTableDef& Column(std::string name, ArnwType type, bool notNull = false)
    {
        m_columns.push_back({std::move(name), type, notNull, std::string()});
        return *this;
    }
    // The last column refers to the column of its name in table.
    CArnwTableDef& References(std::string table)
    {
        if (!m_columns.empty())
            m_columns.back().references = std::move(table);
        return *this;
    }
    CArnwTableDef& PrimaryKey(std::vector<std::string> columns)
    {
        m_primaryKey = std::move(columns);
        return *this;
    }
    // The last column, a whole number, is the primary key and numbered by
    // the engine.
    CArnwTableDef& Numbered()
    {
        if (!m_columns.empty()) {
            m_numbered = m_columns.back().name;
            m_primaryKey = {m_numbered};
        }
        return *this;
    }

    const std::string& Name() const { return m_name; }
    const std::vector<CArnwColumnDef>& Columns() const { return m_columns; }
    const std::vector<std::string>& GetPrimaryKey() const { return m_primaryKey; }
    const std::string& GetNumbered() const { return m_numbered; }

    // The CREATE TABLE of an engine whose type names typeName gives; the
    // numbered key in the words numberedKey gives for its column.
    std::string Render(bool ifNotExists, const char* (*typeName)(ArnwType),
                       std::string (*numberedKey)(const std::string& quotedName)) const;
    // The description in the layer's own words (those of SQLite): what a
    // schema's fingerprint is made of, the same whatever engine stores it.
    std::string Describe() const;

private:
    std::string m_name;
    std::vector<CArnwColumnDef> m_columns;
    std::vector<std::string> m_primaryKey;
    std::string m_numbered;
};
