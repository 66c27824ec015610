#pragma once
// The MFC collections the code uses, on std containers: CArray, CStringArray,
// CWordArray and CMap. Indexes are 0-based INT_PTR as in MFC. An index out of
// range (GetAt, SetAt, ElementAt, operator[], RemoveAt) or a negative size
// throws std::out_of_range, where MFC throws its invalid-argument exception.
//
// CMap iterates in insertion order (a key set again keeps its place; a key
// removed and added again goes to the end). Keys are hashed with std::hash and
// compared with ==; std::hash<CString> comes with CString.h.

#include "platform/mfc/CString.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/Types.h"

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// An opaque place in a collection, nullptr when there is none.
struct MfcPositionTag;
typedef MfcPositionTag* POSITION;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    INT_PTR GetSize() const noexcept { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const noexcept { return GetSize(); }
    INT_PTR GetUpperBound() const noexcept { return GetSize() - 1; }
    BOOL IsEmpty() const noexcept { return m_items.empty() ? TRUE : FALSE; }

    // New elements are value-initialised (0 for numbers). nGrowBy is accepted
    // for compatibility; the vector underneath chooses its own growth.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        (void)nGrowBy;
        if (nNewSize < 0)
            throw std::out_of_range("CArray::SetSize: negative size " + std::to_string(nNewSize));
        m_items.resize(static_cast<std::size_t>(nNewSize));
    }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_items[Checked(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_items[Checked(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_items[Checked(nIndex)] = newElement; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_items[Checked(nIndex)]; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_items[Checked(nIndex)]; }
    const TYPE& operator[](INT_PTR nIndex) const { return m_items[Checked(nIndex)]; }
    TYPE& operator[](INT_PTR nIndex) { return m_items[Checked(nIndex)]; }

    // Returns the index of the new element.
    INT_PTR Add(ARG_TYPE newElement)
    {
        m_items.push_back(TYPE(newElement));
        return GetUpperBound();
    }

    // Inserts nCount copies at nIndex; an index past the end first grows the
    // array to nIndex, as MFC does.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0)
            throw std::out_of_range("CArray::InsertAt: negative index or count");
        TYPE value(newElement);  // the argument may be one of our own elements
        if (static_cast<std::size_t>(nIndex) > m_items.size())
            m_items.resize(static_cast<std::size_t>(nIndex));
        m_items.insert(m_items.begin() + nIndex, static_cast<std::size_t>(nCount), value);
    }

    // Inserts all elements of another array at nStartIndex.
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
    {
        if (nStartIndex < 0)
            throw std::out_of_range("CArray::InsertAt: negative index");
        if (!pNewArray || pNewArray->m_items.empty())
            return;
        std::vector<TYPE> items(pNewArray->m_items);  // may be this array
        if (static_cast<std::size_t>(nStartIndex) > m_items.size())
            m_items.resize(static_cast<std::size_t>(nStartIndex));
        m_items.insert(m_items.begin() + nStartIndex, items.begin(), items.end());
    }

    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize())
            throw std::out_of_range("CArray::RemoveAt: elements " + std::to_string(nIndex) + "+" +
                                    std::to_string(nCount) + " beyond size " + std::to_string(GetSize()));
        m_items.erase(m_items.begin() + nIndex, m_items.begin() + nIndex + nCount);
    }

    void RemoveAll() noexcept { m_items.clear(); }

    // Appends the elements of src; returns the index of the first of them.
    INT_PTR Append(const CArray& src)
    {
        INT_PTR first = GetSize();
        std::vector<TYPE> items(src.m_items);  // may be this array
        m_items.insert(m_items.end(), items.begin(), items.end());
        return first;
    }

    void Copy(const CArray& src)
    {
        if (&src != this)
            m_items = src.m_items;
    }

private:
    std::size_t Checked(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= GetSize()) [[unlikely]]
            OutOfRange(nIndex);
        return static_cast<std::size_t>(nIndex);
    }
    // Apart from the check, so that the check itself is inlined into every
    // index (a recalculation reads the read lists by index some hundred
    // thousand times).
    [[noreturn, gnu::cold, gnu::noinline]] void OutOfRange(INT_PTR nIndex) const
    {
        throw std::out_of_range("CArray: index " + std::to_string(nIndex) + " out of range (size " +
                                std::to_string(GetSize()) + ")");
    }

    std::vector<TYPE> m_items;
};

// An array of CString; the members take CString or const char* alike.
class CStringArray : public CArray<CString, const CString&> {};

class CWordArray : public CArray<WORD, WORD> {};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    CMap() = default;
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    INT_PTR GetCount() const noexcept { return static_cast<INT_PTR>(m_nodes.size()); }
    INT_PTR GetSize() const noexcept { return GetCount(); }
    BOOL IsEmpty() const noexcept { return m_nodes.empty() ? TRUE : FALSE; }

    // TRUE and the value in rValue when the key is present.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        auto found = m_index.find(KEY(key));
        if (found == m_index.end())
            return FALSE;
        rValue = found->second->value;
        return TRUE;
    }

    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    // The value of key, added value-initialised when missing.
    VALUE& operator[](ARG_KEY key)
    {
        KEY k(key);
        auto found = m_index.find(k);
        if (found != m_index.end())
            return found->second->value;
        m_nodes.push_back(Node{k, VALUE()});
        auto last = std::prev(m_nodes.end());
        last->self = last;
        m_index.emplace(std::move(k), last);
        return last->value;
    }

    // TRUE when the key was present.
    BOOL RemoveKey(ARG_KEY key)
    {
        auto found = m_index.find(KEY(key));
        if (found == m_index.end())
            return FALSE;
        m_nodes.erase(found->second);
        m_index.erase(found);
        return TRUE;
    }

    void RemoveAll() noexcept
    {
        m_index.clear();
        m_nodes.clear();
    }

    // The first association, nullptr when the map is empty. Removing the
    // association just returned by GetNextAssoc keeps the position valid.
    POSITION GetStartPosition() const noexcept { return m_nodes.empty() ? nullptr : ToPosition(&m_nodes.front()); }

    // Returns the association at rNextPosition and moves it on (to nullptr
    // after the last one).
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        if (!rNextPosition)
            throw std::out_of_range("CMap::GetNextAssoc: no position");
        const Node* node = reinterpret_cast<const Node*>(rNextPosition);
        rKey = node->key;
        rValue = node->value;
        auto next = std::next(node->self);
        rNextPosition = next == m_nodes.end() ? nullptr : ToPosition(&*next);
    }

private:
    struct Node {
        KEY key;
        VALUE value;
        typename std::list<Node>::iterator self{};
    };

    static POSITION ToPosition(const Node* node) noexcept
    {
        return reinterpret_cast<POSITION>(const_cast<Node*>(node));
    }

    std::list<Node> m_nodes;  // insertion order
    std::unordered_map<KEY, typename std::list<Node>::iterator> m_index;
};
