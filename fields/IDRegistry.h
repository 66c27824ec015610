// The field-object registry's tables and run state, and the internal helpers
// shared by the source files of fields/. Not part of the library's interface:
// item classes and every other layer use the public (and, for an item's own
// registration, protected) members of CIDObject, never this header.
#pragma once

#include "fields/IDIdxSet.h"
#include "fields/IDObject.h"
#include "fields/IDSlot.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// The row objects of one ID in row order: a pointer array. Its reads do not
// check the index; the registry checks every row against the ID's row count
// before it reads.
class CIDObjectArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    CIDObject* operator[](INT_PTR i) const { return m_items[static_cast<std::size_t>(i)]; }
    void Add(CIDObject* obj) { m_items.push_back(obj); }
    void InsertAt(INT_PTR i, CIDObject* obj) { m_items.insert(m_items.begin() + i, obj); }
    void RemoveAt(INT_PTR i, INT_PTR n = 1) { m_items.erase(m_items.begin() + i, m_items.begin() + i + n); }
    CIDObject* const* Data() const { return m_items.data(); }

private:
    std::vector<CIDObject*> m_items;
};

// The registry's tables and steps are the library's own (hidden from other
// modules), so that the library reaches its data directly rather than
// through the table of exported symbols.
#if defined(__GNUC__)
#define FENNIX_INTERNAL __attribute__((visibility("hidden")))
#else
#define FENNIX_INTERNAL
#endif

class FENNIX_INTERNAL CIDRegistry {
public:
    // --- the tables (indexed by item ID, m_xIDMax + 1 entries) -----------------
    static std::vector<std::unique_ptr<CIDObjectArray>> m_xIDObjectTbl;
    static std::vector<CIDObject*> m_xGrowIDObjectTbl;
    static std::vector<WORD> m_xArrayCount;
    static std::vector<std::unique_ptr<CWordArray>> m_xRelationTbl;
    static std::vector<std::vector<WORD>> m_xReferenceTbl;  // empty: none
    static std::vector<BYTE> m_xNonFixTbl;
    static std::vector<BYTE> m_xValueChangeTbl;
    static std::vector<std::unique_ptr<CWordArray>> m_xArraySizeRelationTbl;
    static std::vector<CID> m_xArraySizeReferenceTbl;
    static std::vector<std::unique_ptr<CWordArray>> m_xStructRelationTbl;
    static std::vector<CID> m_xStructReferenceTbl;
    static std::vector<CID> m_xArraySizeCopyTbl;

    static CWordArray m_xNonFixIDArray;  // pending IDs, in the order first marked
    static CIDIdxArray m_xChangeIDIdx;   // change queue; (id, -1) is every row
    static CIDIdxSet m_xChangeIDIdxMap;
    static CIDIdxArray m_xUpdateViewIDIdx;  // view-refresh queue
    static CIDIdxSet m_xUpdateViewIDIdxMap;

    // --- sizes, counts and the mode flags ---------------------------------------
    static int m_xIDMax;
    static int m_xInitialIDCntTblSize;
    static int m_xIDCntTblGrowSize;
    static long m_xEntryCount;
    static int m_InitialClassFlg;
    static int m_IsAutoCalc;
    static int m_IsCalcExecNow;
    static int m_RelationAllCalc;
    static int m_xCalcLoopBreakMode;
    static int m_IsStructAutoGrow;
    static int m_xUpdateViewMode;
    static int m_IDExceptionMode;
    static int m_xChangeIDIdxMax;
    static int m_xUpdateViewIDIdxMax;

    // The registry generation; zInitializeIDObject starts a new one.
    static unsigned s_Generation;

    static bool ValidID(int id) { return id >= 0 && id <= m_xIDMax; }
    // IDs fit the 16-bit lists.
    static bool StorableID(int id) { return id >= 0 && id <= 0xFFFF; }
    // Grows every per-ID table so that id is covered.
    static void Grow(int id);

    // --- plain reads, never throwing -----------------------------------------
    static CIDObjectArray* Rows(int id) { return m_xIDObjectTbl[id].get(); }
    // What a read by ID and row needs of every ID, in one entry: the row
    // list's storage (null without rows), the object at row 0 (most reads go
    // there, and this spares them the row list) and the row count (the same
    // as m_xArrayCount). Every change of a row list or a row count goes
    // through the functions below, which keep it current.
    // CIDObject::s_ReadSlots and s_ReadSlotCount follow this table and
    // m_xIDMax (PublishReadSlots).
    using RowSlot = CIDReadSlot;
    static std::vector<RowSlot> s_RowSlots;
    static void PublishReadSlots()
    {
        CIDObject::s_ReadSlots = s_RowSlots.data();
        // No slot while the read guard is on: every read takes the full read.
        CIDObject::s_ReadSlotCount = CIDObject::s_ReadGuard ? 0 : m_xIDMax + 1;
    }
    // The amount of obj, an object of id, when its class keeps it itself
    // (CIDObject::OwnAmount); its class is then noted for the inlined reads
    // of id (CIDReadSlot::amountClass).
    static const CCmxIsValueBCD* NotedOwnAmount(int id, CIDObject* obj)
    {
        const CCmxIsValueBCD* own = CIDObject::OwnAmount(obj);
#if FENNIX_SLOT_ADDRESSES
        if (own) {
            RowSlot& slot = s_RowSlots[id];
            slot.amountClass = FennixClassOf(obj);
            slot.amountOffset =
                static_cast<int>(reinterpret_cast<const char*>(own) - reinterpret_cast<const char*>(obj));
        }
#else
        (void)id;
#endif
        return own;
    }
    static void SetRowCount(int id, int n)
    {
        m_xArrayCount[id] = static_cast<WORD>(n);
        s_RowSlots[id].count = n;
        DropSearchIndex(id);
    }
    static CIDObjectArray& CreateRows(int id);
    static void AddRow(int id, CIDObject* obj);
    static void InsertRow(int id, INT_PTR at, CIDObject* obj);
    static void EraseRows(int id, INT_PTR at, INT_PTR n);
    static std::unique_ptr<CIDObjectArray> TakeRows(int id);
    static void SyncRows(int id)
    {
        const CIDObjectArray* rows = Rows(id);
        RowSlot& slot = s_RowSlots[id];
        slot.rows = rows && rows->GetSize() ? rows->Data() : nullptr;
        slot.row0 = rows && rows->GetSize() ? (*rows)[0] : nullptr;
        DropSearchIndex(id);
    }

    // The maps of the row searches (fields/IDSearchIndex.cpp): a byte per ID
    // that has one. A row of the ID written, calculated to another value,
    // added or removed drops it; emptying the registry drops them all.
    static unsigned char s_SearchIndexed[0x10000];
    static void DropSearchIndex(int id)
    {
        if (static_cast<unsigned>(id) < 0x10000u && s_SearchIndexed[id]) [[unlikely]]
            DropSearchIndexNow(id);
    }
    static void DropSearchIndexNow(int id);
    static void DropSearchIndexes();

    // The read list of every ID as a plain span (size -1: no list), kept
    // beside the lists by SetRelation.
    struct WordSpan {
        const WORD* data = nullptr;
        int size = -1;
    };
    static std::vector<WordSpan> s_Relations;
    // The read list of id, from the packed block while it is current.
    static WordSpan Relation(int id)
    {
        if (s_PackedCurrent) {
            const PackedLists& e = s_PackedIndex[id];
            return WordSpan{s_PackedWords.data() + e.at, e.reads};
        }
        s_UnpackedReads += static_cast<std::size_t>(s_Relations[id].size + 2);
        return s_Relations[id];
    }
    static void SetRelation(int id, std::unique_ptr<CWordArray> list);

    // The reverse lists: the IDs that read id, from the packed block while it
    // is current.
    static WordSpan Readers(int id)
    {
        if (s_PackedCurrent) {
            const PackedLists& e = s_PackedIndex[id];
            return WordSpan{s_PackedWords.data() + e.at + (e.reads > 0 ? e.reads : 0), e.readers};
        }
        const std::vector<WORD>& readers = m_xReferenceTbl[id];
        s_UnpackedReads += readers.size() + 1;
        return WordSpan{readers.data(), static_cast<int>(readers.size())};
    }
    // A reader added to or taken from a reverse list (an ID gaining its
    // first row or losing its last) is added to or taken from the packed
    // block too while that has room for it, so that the block stays current
    // across row changes that leave every read list as it was (a reverse
    // list emptied by rows that go and filled again by rows that come);
    // otherwise the block is stale.
    static void AddReader(int input, int reader)
    {
        m_xReferenceTbl[input].push_back(static_cast<WORD>(reader));
        ++s_ListWords;
        if (s_PackedCurrent && static_cast<std::size_t>(input) < s_PackedIndex.size()) {
            PackedLists& e = s_PackedIndex[input];
            if (e.readers < e.room) {
                s_PackedWords[e.at + static_cast<std::uint32_t>(e.reads > 0 ? e.reads : 0) +
                              static_cast<std::uint32_t>(e.readers)] = static_cast<WORD>(reader);
                ++e.readers;
                return;
            }
        }
        s_PackedCurrent = false;
    }
    static void RemoveReader(int input, int reader);

    // The read and reverse lists of every ID copied into one block, ID after
    // ID, each ID's read list and then its reverse list. A run visits the IDs
    // about in ID order, so it reads the lists as one stream instead of one
    // heap block per list, most of them a cache miss. The lists above stay
    // the lists; every change of one makes the block stale
    // (s_PackedCurrent), and the reads then go to the lists again until the
    // block is built anew. PackListsWhenDue builds it at the start of an
    // outermost run once the reads through the lists since the last build
    // have taken as many steps as a build takes, so that a graph that keeps
    // changing never pays more for the builds than for its reads.
    struct PackedLists {
        std::uint32_t at = 0;  // the read list's first word in s_PackedWords
        int reads = -1;        // its length, -1 without a read list
        int readers = 0;       // the reverse list's length; it follows the read list
        int room = 0;          // the words the block holds for the reverse list (at least readers)
    };
    static std::vector<PackedLists> s_PackedIndex;
    static std::vector<WORD> s_PackedWords;
    static bool s_PackedCurrent;
    static std::size_t s_UnpackedReads;  // steps of reads through the lists since the last build
    static std::size_t s_ListWords;      // the words of all lists
    static void PackListsWhenDue();
    static void DropPackedLists()
    {
        s_PackedCurrent = false;
        s_UnpackedReads = 0;
        s_ListWords = 0;
    }
    static bool HasRows(int id) { return m_xIDObjectTbl[id] != nullptr; }
    static int RowCount(int id) { return m_xArrayCount[id]; }
    static CIDObject* Template(int id) { return ValidID(id) ? m_xGrowIDObjectTbl[id] : nullptr; }
    // The object at (id, row), or null.
    static CIDObject* ObjectAt(int id, int row)
    {
        if (!ValidID(id) || row < 0 || row >= RowCount(id))
            return nullptr;
        const RowSlot& slot = s_RowSlots[id];
        return slot.At(row);
    }
    // The object at (id, row) for the reads by ID and row: an index and a
    // load, null where zGetIDObject fails (which then reports the failure).
    static CIDObject* Lookup(int id, int row)
    {
        if (!ValidID(id))
            return nullptr;
        const RowSlot& slot = s_RowSlots[id];
        if (static_cast<unsigned>(row) >= static_cast<unsigned>(slot.count))
            return nullptr;
        return slot.At(row);
    }
    // The row rule of CIDObject::PeerRow, for an object and an ID both in
    // the tables.
    static int PeerRowOf(const CIDObject* obj, int id)
    {
        const int count = s_RowSlots[obj->m_ID].count;
        if (s_RowSlots[id].count != count)
            return 0;
        // At no row of its ID (-1 included): row 0.
        return static_cast<unsigned>(obj->m_Idx) < static_cast<unsigned>(count) ? obj->m_Idx : 0;
    }
    // A value of kind T of item id's row: a plain or switchable field's own
    // value read directly, else what its Get slot gives (slot (object,
    // value), which answers whether it served); an object outside the
    // tables through its whole read (whole (object, ok)); nothing, ok 0,
    // without an object.
    template <class T, class Slot, class Whole>
    static T ReadValue(int id, int row, int* ok, Slot slot, Whole whole)
    {
        if (CIDObject* obj = Lookup(id, row)) {
            CalcOnDemand(obj);
            if (const T* own = PlainValue<T>(obj)) {
                if (ok)
                    *ok = 1;
                return *own;
            }
            T value;
            const int served = slot(obj, value);
            if (ok)
                *ok = served;
            return value;
        }
        if (CIDObject* obj = CIDObject::zGetIDObject(id, row))
            return whole(obj, ok);
        GuardMissingRead(id, row);
        if (ok)
            *ok = 0;
        return T();
    }

    // The value of kind T of a plain or switchable field of type T whose Get
    // slot of that kind is its class's own (which gives a copy of the
    // value), read without the virtual call; null for every other object
    // (the caller then calls the slot).
    template <class T>
    static const T* PlainValue(CIDObject* obj)
    {
        using Plain = CIDTypedField<T>;
        const void* slot;
        if constexpr (std::is_same_v<T, CCmxIsValueBCD>)
            slot = FennixSlotAddress(obj, &CIDObject::GetBCD);
        else if constexpr (std::is_same_v<T, CCmxIsValueString>)
            slot = FennixSlotAddress(obj, &CIDObject::GetString);
        else if constexpr (std::is_same_v<T, CCmxIsValueBOOL>)
            slot = FennixSlotAddress(obj, &CIDObject::GetBOOL);
        else
            slot = FennixSlotAddress(obj, &CIDObject::GetDate);
        if (!slot)
            return nullptr;
        if constexpr (!std::is_same_v<T, CCmxIsValueBOOL>) {  // there is no switchable flag
            using Switchable = CIDInputCalcField<T>;
            if (Plain::s_OwnKindSlot == Switchable::s_OwnKindSlot)
                return nullptr;  // one function for both (never cast then)
            if (slot == Switchable::s_OwnKindSlot)
                return &static_cast<Switchable*>(obj)->m_Value;
        }
        if (slot == Plain::s_OwnKindSlot)
            return &static_cast<Plain*>(obj)->m_Value;
        return nullptr;
    }

    // The amount whose mark the change check of obj takes: that of a plain
    // or switchable amount field whose mark and text slots are its class's
    // own, so that its mark is the amount's null state and stored integer
    // (CIDChangeMark, kAmount); null for every other object (the caller then
    // takes the mark through the slot).
    static const CCmxIsValueBCD* MarkedAmount(CIDObject* obj)
    {
        using Plain = CIDTypedField<CCmxIsValueBCD>;
        using Switchable = CIDInputCalcField<CCmxIsValueBCD>;
        const void* mark = FennixSlotAddress(obj, &CIDObject::TakeChangeMark);
        if (!mark || Plain::s_OwnMarkSlot == Switchable::s_OwnMarkSlot)
            return nullptr;  // unknown, or one function for both (never cast then)
        if (mark == Plain::s_OwnMarkSlot)
            return FennixSlotAddress(obj, &CIDObject::GetString) == Plain::s_OwnTextSlot
                       ? &static_cast<Plain*>(obj)->m_Value
                       : nullptr;
        if (mark == Switchable::s_OwnMarkSlot)
            return FennixSlotAddress(obj, &CIDObject::GetString) == Switchable::s_OwnTextSlot
                       ? &static_cast<Switchable*>(obj)->m_Value
                       : nullptr;
        return nullptr;
    }

    // Row count, or -1 for an ID with neither rows nor a row template.
    static int ArraySizeOf(int id)
    {
        if (!ValidID(id))
            return -1;
        if (!HasRows(id) && !m_xGrowIDObjectTbl[id])
            return -1;
        return RowCount(id);
    }
    // The row template of a repeating ID, else the object at row 0.
    static CIDObject* AbstractObject(int id)
    {
        if (!ValidID(id))
            return nullptr;
        if (CIDObject* t = m_xGrowIDObjectTbl[id])
            return t;
        return ObjectAt(id, 0);
    }
    static bool IsStructID(int id)
    {
        if (!ValidID(id))
            return false;
        const CWordArray* members = m_xStructRelationTbl[id].get();
        return members && members->GetSize() > 0;
    }

    // Row-count links: the IDs that follow id, the ID id follows, the group
    // id is a member of, the ID a copier copies (-1 when none).
    static const CWordArray* Followers(int id) { return m_xArraySizeRelationTbl[id].get(); }
    static int Parent(int id) { return m_xArraySizeReferenceTbl[id]; }
    static int GroupOf(int id) { return m_xStructReferenceTbl[id]; }
    static int CopiedOf(int id) { return m_xArraySizeCopyTbl[id]; }

    // The tables of the storage (CIDObject::zTableRowsEntry): each ID of a
    // table names the next ID of the same table, the last the first; -1 for
    // an ID in no table.
    static std::vector<CID> m_xTableRowsTbl;
    static bool InTable(int id) { return ValidID(id) && m_xTableRowsTbl[id] != -1; }
    // A row operation on id is made on its whole table: automatic row growth
    // is on, no calculation runs (a control writes the rows of the lists it
    // names) and id is in a table.
    static bool CarriesTableRows(int id) { return m_IsStructAutoGrow && !m_IsCalcExecNow && InTable(id); }
    // The top of id's row-count links: its row group above every group, the
    // ID it copies, or id itself.
    static int TopOf(int id);
    // The tops of the IDs of id's table, each once, in the table's order.
    static std::vector<int> TableTops(int id);
    // Takes id out of its table.
    static void TableRowsDelete(int id);
    // Sizes id to n rows on its own, its followers following (the body of
    // zSetArraySize).
    static int SizeRows(int id, int n);

    // Number of ID slots of the tables.
    static std::size_t IDSlots() { return static_cast<std::size_t>(m_xIDMax + 1); }

    static IDVALUE_MODE GetMode(const CIDObject* obj) { return obj->m_ValueMode; }
    // While zCalcAll runs, a pending calculating object calculates before it
    // is read.
    static void CalcOnDemand(CIDObject* obj)
    {
        if (CIDObject::s_ReadGuard) [[unlikely]]
            GuardRead(obj);
        if (m_IsCalcExecNow && obj->m_ValueMode != IDVALUE_FIX)
            obj->CalcPendingNow();
    }
    static void SetMode(CIDObject* obj, IDVALUE_MODE mode) { obj->m_ValueMode = mode; }

    // --- the read guard (fields/IDReadGuard.h) --------------------------------
    // The object whose Calc body runs innermost, or null.
    static const CIDObject* RunningCalc();
    // Checks a read of obj against the running item's read list.
    static void GuardRead(const CIDObject* obj);
    // The same for a read of (id, row) that found no object: a read of an
    // item outside the list is one whether the item exists or not.
    static void GuardMissingRead(int id, int row)
    {
        if (CIDObject::s_ReadGuard) [[unlikely]]
            GuardReadOf(nullptr, id, row);
    }
    static void GuardReadOf(const CIDObject* obj, int id, int row);
    // Notes that the running item (if any) writes obj, or item id whether
    // it exists or not, while the guard is on.
    static void NoteWrite(const CIDObject* obj)
    {
        if (CIDObject::s_ReadGuard) [[unlikely]]
            NoteWriteNow(obj, obj->m_ID);
    }
    static void NoteWriteOf(int id)
    {
        if (CIDObject::s_ReadGuard) [[unlikely]]
            NoteWriteNow(nullptr, id);
    }
    static void NoteWriteNow(const CIDObject* obj, int id);
    // Forgets the writers noted (the registry is emptied).
    static void ForgetWriters();

    // --- word lists -----------------------------------------------------------
    // A list of the entries of a -1-terminated array, each ID grown into the
    // tables. Entries that are no valid 16-bit ID are skipped.
    static std::unique_ptr<CWordArray> MakeList(const int* ids);
    static void AddWord(std::unique_ptr<CWordArray>& list, int id);
    // Removes the first occurrence; a list that becomes empty is deleted.
    static void RemoveFirstWord(std::unique_ptr<CWordArray>& list, int id);

    // --- rows -----------------------------------------------------------------
    // Queues id as pending (once).
    static void QueueNonFix(int id);

    // The view refresh of (id, row): outside a run with the view mode on it
    // is reported at once; else the pair joins the view queue, once, for the
    // report at the end of the run. Inline: every calculation that changes
    // its field queues it.
    static void ReportView(int id, int row)
    {
        DropSearchIndex(id);  // every change of a value is reported
        if (!m_IsCalcExecNow && m_xUpdateViewMode) {
            ReportViewNow(id, row);
            return;
        }
        if (m_xUpdateViewIDIdxMap.Insert(id, row))
            m_xUpdateViewIDIdx.Add(CIDIdx(id, row));
    }
    static void ReportViewNow(int id, int row);

    // Sets the value-changed byte of id; the IDs whose byte is set are also
    // listed, so that a sweep takes and clears them without walking every ID.
    static void MarkValueChanged(int id)
    {
        if (m_xValueChangeTbl[id])
            return;
        m_xValueChangeTbl[id] = 1;
        s_ValueChanged.push_back(id);
    }
    static std::vector<int> s_ValueChanged;
    // Tells the running calculations that id was queued again: when it waits
    // in one's work list, that one handles it as marked again.
    static void NoteQueued(int id);

    // Whether some row of id calculates, or once did: set when a row that
    // calculates is entered, or one of the kind that can switch to
    // calculating (IDC_KIND_INPUTCALC), or one registered before its class was
    // complete (its answers at entry were the base class's); and whenever a
    // row announces that it calculates (SetCalcObject, SetNonFix) or answers
    // so to a marking. Never cleared until the registry is emptied. A walk
    // over every row of an ID that looks for calculating rows skips an ID
    // without the mark: none of its rows would be found, and the walk is
    // what made adding or removing rows one at a time grow with the square
    // of the row count.
    static std::vector<BYTE> s_MayCalc;
    static void NoteCalculating(int id) { s_MayCalc[id] = 1; }
    static bool MayCalculate(int id) { return s_MayCalc[id] != 0; }

    // Enters obj as the next row of id; false when the ID has 65535 rows.
    static bool EnterRow(CIDObject* obj, int id);
    // Takes the rows start..start+n-1 out of the list in one step (the
    // caller checked the range): the rows after them move up and take their
    // new indexes, and the remaining calculating rows are marked pending
    // (forced), or the list and the reverse references go when no row
    // remains. The ID is queued as pending as removing the rows one at a
    // time would queue it (when the first removal leaves a row). The removed
    // objects, in row order, go to removed when it is given; they are the
    // caller's to destroy.
    static void TakeOutRows(int id, int start, int n, std::vector<CIDObject*>* removed);
    static void RemoveRow(int id, int row) { TakeOutRows(id, row, 1, nullptr); }
    static void RemoveReferences(int id);
    // Destroys a row the registry took out of its list: at once, or, while
    // a call that keeps removed rows runs (CKeepRows), when the outermost
    // such call returns.
    static void DestroyRow(CIDObject* obj)
    {
        obj->m_RegID = -1;  // nothing left to unregister
        if (s_KeepDepth > 0) {
            s_Kept.push_back(obj);
            return;
        }
        delete obj;
    }

    // --- rows kept until a call returns ----------------------------------------
    // A call that may still use a field object after it started a
    // recalculation or ran an item's code (a write, an entry, a reset to
    // the initial value or mode, a recalculation, a change hold) keeps the
    // rows removed meanwhile: they leave the tables at once, so that no
    // lookup finds them, and are destroyed when the outermost such call
    // returns. The call then asks IsPlaced whether its object still stands
    // in the tables before it goes on with it. Nests; cheap enough for every
    // write.
    static void EnterKeep() { ++s_KeepDepth; }
    static void LeaveKeep()
    {
        if (--s_KeepDepth == 0 && !s_Kept.empty())
            DestroyKept();
    }
    class CKeepRows {
    public:
        CKeepRows() { EnterKeep(); }
        ~CKeepRows() { LeaveKeep(); }
        CKeepRows(const CKeepRows&) = delete;
        CKeepRows& operator=(const CKeepRows&) = delete;
    };
    // A call on one object: it keeps removed rows, and tells whether its
    // object left the tables meanwhile.
    class CKeepObject : public CKeepRows {
    public:
        explicit CKeepObject(const CIDObject* obj) : m_obj(obj), m_placed(IsPlaced(obj)) {}
        // True when the object stood in the tables at the start and no
        // longer does: its row was removed (the row change did its own
        // change handling). An object that never stood there never goes.
        bool Gone() const { return m_placed && !IsPlaced(m_obj); }

    private:
        const CIDObject* m_obj;
        bool m_placed;
    };
    static int s_KeepDepth;
    static std::vector<CIDObject*> s_Kept;
    static void DestroyKept();
    // True while obj is the object at its own ID and row: a row that was
    // removed (and is kept) is not, nor is an object never entered.
    static bool IsPlaced(const CIDObject* obj) { return ObjectAt(obj->m_ID, obj->m_Idx) == obj; }

    // The mode of obj, a switchable object, changed (CIDInputCalc::SetICMode);
    // toCalculation when it went from an entry mode to a calculating one
    // (IDCalc.cpp).
    static void ModeChanged(CIDObject* obj, bool toCalculation);
    // Sets the value-changed byte of every reader of id of the switchable
    // kind, and of such readers of theirs in turn.
    static void MarkModeReaders(int id);

    // The rest of a write of obj whose slot changed the value (1), and of an
    // entry whose slot stored it (changed when the value changed): the
    // change handling and the row group's reaction, told apart from an
    // object that left the tables meanwhile (IDAccess.cpp, IDView.cpp).
    static int FinishWrite(CIDObject* obj);
    static int FinishEntry(CIDObject* obj, int changed, int originID, int originRow);

    static int AddIDObject(int id, int n);
    static int SetArraySize(int id, int n);
    static int CopyParentArraySize(int id, int force);
    static int CopyChildArraySize(int id);
    static int RemoveChild(int id, int start, int n);
    static int RemoveChildAll(int id);
    static int MoveRow(int id, int from, int to);
    static void StructIDDelete(int id);
    static void ArraySizeCopyIDDelete(int id);
    static int IsMemberOf(int group, int id);

    // Throws the registry's exception for a failed lookup.
    [[noreturn]] static void ThrowIDError(const char* file, int line, int id, int row);

    // --- refused entries (IDRefusal.cpp) ----------------------------------------
    // The most pages of each page count (PageCountIDEntry), by ID; 0: none.
    static std::vector<int> s_PageCountMost;
    static int PageCountMost(int id)
    {
        return static_cast<unsigned>(id) < s_PageCountMost.size() ? s_PageCountMost[static_cast<unsigned>(id)] : 0;
    }
    // The date of each date part (DatePartIDEntry), by the part's ID: the
    // date's ID + 1; 0: none.
    static std::vector<int> s_DateOfPart;
    static int DateOfPart(int id)
    {
        return static_cast<unsigned>(id) < s_DateOfPart.size() ? s_DateOfPart[static_cast<unsigned>(id)] - 1 : -1;
    }
    // The note of the last refusal (zGetRefusal).
    static int s_Refused;
    static CIDIdx s_RefusedAt;
    static CString s_Refusal;
    // An entry from outside a calculation starts: the note of the one before
    // goes.
    static void BeginEntry()
    {
        if (!m_IsCalcExecNow)
            s_Refused = 0;
    }
    // 1 when the entry that began last was refused: by its field, or by the
    // field it forwards to (a disable item, a row amount's mirror).
    static int RefusedEntry() { return s_Refused && !m_IsCalcExecNow ? 1 : 0; }
    // Refuses an entry into obj: notes it, or throws it in exception mode.
    // Returns 0, the answer of a Set slot that stored nothing.
    static int Refuse(const CIDObject* obj, const CString& message);
    // Empties the bounds and the note (zInitializeIDObject).
    static void ForgetRefusals();

    // Nesting depth of the recursive row-count walks; links that form a
    // cycle stop here instead of overflowing the stack.
    static int s_WalkDepth;
    static constexpr int kMaxWalkDepth = 64;
};

// What the registry's own tests read of its tables, exported for them.
class CIDRegistryProbe {
public:
    CIDRegistryProbe() = delete;
    static int IDMax();
    static std::size_t TableSize();
    static long EntryCount();
    // The reverse list of id as it is kept (empty for an ID above the tables).
    static std::vector<int> Readers(int id);
    static bool ListsPacked();
    static std::vector<int> Pending();
    static std::vector<std::pair<int, int>> ChangeQueue();
};

// Counts one level of a recursive row-count walk.
class CWalkDepth {
public:
    CWalkDepth() { ++CIDRegistry::s_WalkDepth; }
    ~CWalkDepth() { --CIDRegistry::s_WalkDepth; }
    CWalkDepth(const CWalkDepth&) = delete;
    CWalkDepth& operator=(const CWalkDepth&) = delete;
    bool TooDeep() const { return CIDRegistry::s_WalkDepth > CIDRegistry::kMaxWalkDepth; }
};
