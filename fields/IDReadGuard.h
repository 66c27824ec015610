// The read guard: every read made inside a calculation is a read the item
// declared.
//
// An item's read list (IDEntry, CalcRelationEntry) is all the registry knows
// of what its Calc depends on: an input left out of it never marks the item
// pending, and the item keeps a stale value when that input changes. While
// the guard is on (CIDObject::zSetReadGuard, or a CIDModeScope over
// CIDModeScope::ReadGuard), every value read of an item made while a Calc
// body runs (through any accessor, by ID and row or through an object the
// Calc looked up) is checked: the item read must be the running item itself
// or an ID of the running item's read list. Any other read is handed to the
// allowance the test programs install (the design's named exceptions); one
// that it does not allow is a fault: the guard records its text and throws
// CIDReadGuardFault from the read, so that the calculation stops where the
// read was made. A fault that the code on the way out swallows (a
// destructor, a transaction that runs the pending work when it ends) stays
// recorded for the test program to report (TakeFaults).
//
// The guard is off unless switched on: the product and the benchmarks never
// switch it. While it is on, the reads inlined into the item classes take
// the full read, which the guard watches.
//
// The guard also notes which item's Calc wrote which item (the values set,
// cleared or initialised, the rows made or removed while a Calc body runs,
// the writes to items that do not exist included), so that an allowance can
// let an item read back what it or an item calculated before it wrote
// (WrittenInChain).
#pragma once

#include "fields/IDObject.h"

#include <stdexcept>
#include <string>
#include <vector>

// One read outside the reader's list: the running item (its object, ID and
// row) and the item read (ID and row).
struct CIDGuardedRead {
    const CIDObject* reader = nullptr;
    int readerID = -1;
    int readerRow = -1;
    int id = -1;
    int row = -1;
};

// What a read that no allowance allows throws; what() names the reader's
// class, ID and row, the item read and its row.
class CIDReadGuardFault : public std::logic_error {
public:
    CIDReadGuardFault(const std::string& text, const CIDGuardedRead& read) : std::logic_error(text), m_Read(read) {}
    const CIDGuardedRead& Read() const { return m_Read; }

private:
    CIDGuardedRead m_Read;
};

class CIDReadGuard {
public:
    CIDReadGuard() = delete;

    // Decides on a read outside the reader's list: true allows it. Null (the
    // default) allows nothing.
    using Allowance = bool (*)(const CIDGuardedRead& read);
    static void SetAllowance(Allowance allowance);

    // The texts of the faults since the last call, oldest first; the record
    // is emptied.
    static std::vector<std::string> TakeFaults();

    // The text a fault of this read gives: the reader's class (outside the
    // anonymous namespace), ID and row, the item read and its row.
    static std::string Describe(const CIDGuardedRead& read);

    // True when the item read was written (set, cleared, initialised, rows
    // made or removed) by the reader's own Calc or by the Calc of an item
    // that the reader reads, directly or through the read lists of the items
    // it reads: an item calculated before the reader in the same chain of
    // calculations, which writes its results into other items.
    static bool WrittenInChain(const CIDGuardedRead& read);

    // The IDs whose Calc wrote item id while the guard was on (empty when
    // none), ascending.
    static std::vector<int> WritersOf(int id);
};
