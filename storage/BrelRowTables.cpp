#include "storage/BrelRowTables.h"

#include <algorithm>

CBrelRowTables::NameSet CBrelRowTables::Parse(std::string_view text)
{
    NameSet tables;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            tables.emplace(text.substr(at, end - at));
        at = end + 1;
    }
    return tables;
}

bool CBrelRowTables::ListHolds(long long revision, bool hasListRevision, long long listRevision, bool hasText)
{
    // A write of a program that keeps no list (an older one) moves the
    // revision and leaves the list behind.
    return hasListRevision && hasText && listRevision == revision;
}

void CBrelRowTables::Know(long key, long long revision, bool listed, NameSet tables)
{
    if (Of(key, revision))
        return;  // what was seen at that revision still holds
    *this = CBrelRowTables();
    m_key = key;
    m_revision = revision;
    m_listed = listed;
    m_tables = std::move(tables);
}

bool CBrelRowTables::MayHold(long key, unsigned long long snapshot, const std::string& table,
                             const Written* written) const
{
    // Only inside the snapshot in which the record's state was read.
    if (m_key != key || m_revision < 0 || m_snapshot == 0 || m_snapshot != snapshot)
        return true;
    if (written) {
        const auto w = written->find(table);
        if (w != written->end())
            return w->second;
    }
    const auto s = m_seen.find(table);
    if (s != m_seen.end())
        return s->second;
    return !m_listed || m_tables.count(table) != 0;
}

void CBrelRowTables::Saw(long key, unsigned long long snapshot, const std::string& table, bool rows)
{
    if (KnownIn(key, snapshot))
        m_seen[table] = rows;
}

bool CBrelRowTables::AfterWrite(long key, long long foundRevision, const std::vector<std::string>& mine,
                                const Written& written, std::string& list) const
{
    list.clear();
    if (!FoundHere(key, foundRevision) || !m_listed)
        return false;
    // The list changes only by what the write did: a table it did not touch
    // stays as the list found it.
    const NameSet own(mine.begin(), mine.end());
    for (const std::string& table : mine) {
        const auto w = written.find(table);
        const bool holds = w != written.end() ? w->second : m_tables.count(table) != 0;
        if (holds)
            list += (list.empty() ? "" : " ") + table;
    }
    std::vector<std::string> others;
    for (const std::string& name : m_tables)
        if (!own.count(name))
            others.push_back(name);
    std::sort(others.begin(), others.end());
    for (const std::string& name : others)
        list += (list.empty() ? "" : " ") + name;
    return true;
}

void CBrelRowTables::AfterCommit(long key, long long foundRevision, long long newRevision, bool listWritten,
                                 const std::string& list, const Written& written)
{
    std::unordered_map<std::string, bool> seen;
    if (FoundHere(key, foundRevision))
        seen = m_seen;
    for (const auto& [table, holds] : written)
        seen[table] = holds;
    Know(key, newRevision, listWritten, Parse(list));
    m_seen = std::move(seen);
}

bool CBrelRowTables::HoldsNoRowsInWrite(long key, long long foundRevision, const Written& written,
                                        const std::string& table) const
{
    const auto w = written.find(table);
    if (w != written.end())
        return !w->second;
    if (!FoundHere(key, foundRevision) || !m_listed || m_tables.count(table))
        return false;
    const auto s = m_seen.find(table);
    return s == m_seen.end() || !s->second;
}

bool CBrelRowTables::UnreadBehindList(long key, long long foundRevision, const Written& written,
                                      const std::string& table) const
{
    return !written.count(table) && FoundHere(key, foundRevision) && m_listed && !m_tables.count(table) &&
           !m_seen.count(table);
}

void CBrelRowTables::RevisionMoved(long key, long long before, long long after)
{
    if (Of(key, before))
        m_revision = after;
}
