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
    // Adds the pair; false when it was already there. Inline: the view queue
    // inserts once for every field a calculation changed.
    bool Insert(int id, int row)
    {
        if (static_cast<std::size_t>(m_count + 1) * 2 > m_slots.size())
            MakeRoom();
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(id, row);; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.stamp != m_stamp) {
                slot = Slot{id, row, m_stamp};
                ++m_count;
                return true;
            }
            if (slot.id == id && slot.row == row)
                return false;
        }
    }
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

    std::size_t Home(int id, int row) const
    {
        return static_cast<std::size_t>((Key(id, row) * 2654435761u) >> m_shift);
    }
    // Before an insertion that would make the table more than half full:
    // the first table, or one twice the size.
    void MakeRoom();
    void Grow();

    std::vector<Slot> m_slots;
    std::uint32_t m_stamp = 1;
    int m_count = 0;
    int m_shift = 32;
};
