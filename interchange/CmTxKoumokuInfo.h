#pragma once
// The target of one interchange value: an item ID and its row, both -1 when
// unset. Shared by the XML export and the XML import.

class CCmTxKoumokuInfo {
public:
    CCmTxKoumokuInfo() = default;
    CCmTxKoumokuInfo(int id, int index) : m_id(id), m_index(index) {}

    int m_id = -1;
    int m_index = -1;
};
