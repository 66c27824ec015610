// A set of (item ID, row) pairs that the registry's queues use to report each
// pair once. Open addressing over a power-of-two table; emptying is a stamp
// change, so a queue that is flushed after every calculation never walks its
// table. Inserting grows the table only when it gets half full, so the
// steady state allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

class CIDIdxSet {
public:
    CIDIdxSet() = default;

    // Sizes the table for about `buckets` pairs before it first grows.
    void InitHashTable(unsigned buckets);

    bool Contains(int id, int row) const;
    // Adds the pair; false when it was already there.
    bool Insert(int id, int row);
    void RemoveAll();
    int GetCount() const { return m_count; }

    // The key the pairs are hashed by: the ID's low 16 bits in the high half,
    // the row's low 16 bits in the low half.
    static std::uint32_t Key(int id, int row)
    {
        return (static_cast<std::uint32_t>(id & 0xFFFF) << 16) | static_cast<std::uint32_t>(row & 0xFFFF);
    }

private:
    struct Slot {
        int id = 0;
        int row = 0;
        std::uint32_t stamp = 0;  // the slot holds a pair when equal to m_stamp
    };

    std::size_t Home(int id, int row) const;
    void Grow();

    std::vector<Slot> m_slots;
    std::uint32_t m_stamp = 1;
    int m_count = 0;
    int m_shift = 32;
};
