#include "fields/IDIdxSet.h"

void CIDIdxSet::InitHashTable(unsigned buckets)
{
    // The bucket count rounded up to a power of two; the table grows when it
    // gets half full.
    std::size_t size = 16;
    int shift = 28;
    while (size < static_cast<std::size_t>(buckets)) {
        size *= 2;
        --shift;
    }
    m_slots.assign(size, Slot{});
    m_shift = shift;
    m_stamp = 1;
    m_count = 0;
}

bool CIDIdxSet::Contains(int id, int row) const
{
    if (m_slots.empty())
        return false;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = Home(id, row);; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.stamp != m_stamp)
            return false;
        if (slot.id == id && slot.row == row)
            return true;
    }
}

void CIDIdxSet::MakeRoom()
{
    if (m_slots.empty())
        InitHashTable(16);
    else
        Grow();
}

void CIDIdxSet::RemoveAll()
{
    m_count = 0;
    if (++m_stamp == 0) {
        // The stamp went round: every slot is emptied for real once.
        for (Slot& slot : m_slots)
            slot.stamp = 0;
        m_stamp = 1;
    }
}

void CIDIdxSet::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    const std::uint32_t oldStamp = m_stamp;
    m_slots.assign(old.size() * 2, Slot{});
    --m_shift;
    m_stamp = 1;
    m_count = 0;
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.stamp != oldStamp)
            continue;
        for (std::size_t i = Home(slot.id, slot.row);; i = (i + 1) & mask) {
            if (m_slots[i].stamp != m_stamp) {
                m_slots[i] = Slot{slot.id, slot.row, m_stamp};
                ++m_count;
                break;
            }
        }
    }
}
