#pragma once
// Code attached by name: member functions of a framework (or of the class
// deriving from it) registered under a name that a definition file gives,
// such as an export or import customize function or a check. A name that is
// not registered is skipped by the caller. Names are compared exactly.
//
// Each entry may say how many item IDs its function needs of a definition
// item, so that a definition is checked before any data is touched.

#include "platform/mfc/CString.h"

#include <unordered_map>

template <class Fn>
class CCmTxFunctionRegistry {
public:
    struct Entry {
        Fn function = nullptr;
        int neededIds = 0;  // item IDs the function needs of its item
    };

    // Registers the function under the name, replacing an earlier one.
    void Register(const CString& name, Fn function, int neededIds = 0) { m_entries[name] = Entry{function, neededIds}; }
    // The entry of the name, or null when none is registered (also for an
    // empty name).
    const Entry* Find(const CString& name) const
    {
        if (name.IsEmpty())
            return nullptr;
        auto it = m_entries.find(name);
        return it == m_entries.end() ? nullptr : &it->second;
    }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    void RemoveAll() { m_entries.clear(); }

private:
    std::unordered_map<CString, Entry> m_entries;
};
