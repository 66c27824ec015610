#include "storage/ArnwSchema.h"

#include <cctype>

namespace {

std::string Q(const std::string& name) { return "\"" + name + "\""; }

std::string Upper(std::string word)
{
    for (char& c : word)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

std::string SqliteNumberedKey(const std::string& quotedName) { return quotedName + " INTEGER PRIMARY KEY"; }

}  // namespace

const char* ArnwTypeWord(ArnwType type)
{
    switch (type) {
    case ArnwType::Integer: return "INTEGER";
    case ArnwType::Blob: return "BLOB";
    case ArnwType::Text: break;
    }
    return "TEXT";
}

bool ArnwTypeOfWord(const std::string& word, ArnwType& type)
{
    const std::string w = Upper(word);
    if (w == "INTEGER")
        type = ArnwType::Integer;
    else if (w == "TEXT")
        type = ArnwType::Text;
    else if (w == "BLOB")
        type = ArnwType::Blob;
    else
        return false;
    return true;
}

std::string CArnwTableDef::Render(bool ifNotExists, const char* (*typeName)(ArnwType),
                                  std::string (*numberedKey)(const std::string& quotedName)) const
{
    std::string sql = std::string("CREATE TABLE ") + (ifNotExists ? "IF NOT EXISTS " : "") + Q(m_name) + " (";
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const CArnwColumnDef& c = m_columns[i];
        if (i)
            sql += ", ";
        if (c.name == m_numbered) {
            sql += numberedKey(Q(c.name));
            continue;
        }
        sql += Q(c.name) + " " + typeName(c.type);
        if (c.notNull)
            sql += " NOT NULL";
        if (!c.references.empty())
            sql += " REFERENCES " + Q(c.references) + " (" + Q(c.name) + ") ON DELETE CASCADE";
    }
    if (!m_primaryKey.empty() && m_numbered.empty()) {
        sql += ", PRIMARY KEY (";
        for (std::size_t i = 0; i < m_primaryKey.size(); ++i)
            sql += (i ? ", " : "") + Q(m_primaryKey[i]);
        sql += ")";
    }
    return sql + ")";
}

std::string CArnwTableDef::Describe() const { return Render(false, ArnwTypeWord, SqliteNumberedKey); }
