// The registry: its tables, registration, lookups and unregistration.
#include "fields/IDObject.h"

#include "fields/IDRegistry.h"

#include <algorithm>

// --- the tables ----------------------------------------------------------------

std::vector<std::unique_ptr<CIDObjectArray>> CIDRegistry::m_xIDObjectTbl;
std::vector<CIDObject*> CIDRegistry::m_xGrowIDObjectTbl;
std::vector<WORD> CIDRegistry::m_xArrayCount;
std::vector<std::unique_ptr<CWordArray>> CIDRegistry::m_xRelationTbl;
std::vector<std::vector<WORD>> CIDRegistry::m_xReferenceTbl;
std::vector<BYTE> CIDRegistry::m_xNonFixTbl;
std::vector<BYTE> CIDRegistry::m_xValueChangeTbl;
std::vector<std::unique_ptr<CWordArray>> CIDRegistry::m_xArraySizeRelationTbl;
std::vector<CID> CIDRegistry::m_xArraySizeReferenceTbl;
std::vector<std::unique_ptr<CWordArray>> CIDRegistry::m_xStructRelationTbl;
std::vector<CID> CIDRegistry::m_xStructReferenceTbl;
std::vector<CID> CIDRegistry::m_xArraySizeCopyTbl;
std::vector<CID> CIDRegistry::m_xTableRowsTbl;

CWordArray CIDRegistry::m_xNonFixIDArray;
CIDIdxArray CIDRegistry::m_xChangeIDIdx;
CIDIdxSet CIDRegistry::m_xChangeIDIdxMap;
CIDIdxArray CIDRegistry::m_xUpdateViewIDIdx;
CIDIdxSet CIDRegistry::m_xUpdateViewIDIdxMap;

int CIDRegistry::m_xIDMax = -1;
int CIDRegistry::m_xInitialIDCntTblSize = 1024;
int CIDRegistry::m_xIDCntTblGrowSize = 1024;
long CIDRegistry::m_xEntryCount = 0;
int CIDRegistry::m_InitialClassFlg = 0;
int CIDRegistry::m_IsAutoCalc = 1;
int CIDRegistry::m_IsCalcExecNow = 0;
int CIDRegistry::m_RelationAllCalc = 0;
int CIDRegistry::m_xCalcLoopBreakMode = 0;
int CIDRegistry::m_IsStructAutoGrow = 1;
int CIDRegistry::m_xUpdateViewMode = 1;
int CIDRegistry::m_IDExceptionMode = 0;
int CIDRegistry::m_xChangeIDIdxMax = 1024;
int CIDRegistry::m_xUpdateViewIDIdxMax = 1024;

unsigned CIDRegistry::s_Generation = 1;
std::vector<int> CIDRegistry::s_ValueChanged;
std::vector<CIDRegistry::RowSlot> CIDRegistry::s_RowSlots;
const CIDReadSlot* CIDObject::s_ReadSlots = nullptr;
int CIDObject::s_ReadSlotCount = 0;
int CIDObject::s_ReadGuard = 0;
std::vector<BYTE> CIDRegistry::s_MayCalc;
std::vector<CIDRegistry::WordSpan> CIDRegistry::s_Relations;
std::vector<CIDRegistry::PackedLists> CIDRegistry::s_PackedIndex;
std::vector<WORD> CIDRegistry::s_PackedWords;
bool CIDRegistry::s_PackedCurrent = false;
std::size_t CIDRegistry::s_UnpackedReads = 0;
std::size_t CIDRegistry::s_ListWords = 0;
int CIDRegistry::s_WalkDepth = 0;
int CIDRegistry::s_KeepDepth = 0;
std::vector<CIDObject*> CIDRegistry::s_Kept;

namespace {

// Bucket count of the two queue sets.
constexpr unsigned kQueueSetBuckets = 16921;

}  // namespace

// The throw sites of the lookups name this file and the line of their check.
#define FENNIX_ID_ERROR(id, row) CIDRegistry::ThrowIDError(__FILE__, __LINE__, (id), (row))

void CIDRegistry::ThrowIDError(const char* file, int line, int id, int row)
{
    CIDObjectException* e = new CIDObjectException;
    e->SetInfo(file, line, id, row, "ID Error");
    throw e;
}

void CIDRegistry::Grow(int id)
{
    if (id <= m_xIDMax)
        return;
    std::size_t size = m_xArrayCount.size();
    if (m_xIDMax == -1)
        size = static_cast<std::size_t>(m_xInitialIDCntTblSize);
    const std::size_t step = static_cast<std::size_t>(m_xIDCntTblGrowSize);
    while (size < static_cast<std::size_t>(id) + 1)
        size += step;
    if (size != m_xArrayCount.size()) {
        // New elements take the defaults: null lists and objects, count 0,
        // bytes 0, links -1.
        m_xIDObjectTbl.resize(size);
        m_xGrowIDObjectTbl.resize(size, nullptr);
        m_xArrayCount.resize(size, 0);
        m_xRelationTbl.resize(size);
        m_xReferenceTbl.resize(size);
        m_xNonFixTbl.resize(size, 0);
        m_xValueChangeTbl.resize(size, 0);
        m_xArraySizeRelationTbl.resize(size);
        m_xArraySizeReferenceTbl.resize(size);
        m_xStructRelationTbl.resize(size);
        m_xStructReferenceTbl.resize(size);
        m_xArraySizeCopyTbl.resize(size);
        m_xTableRowsTbl.resize(size);
        s_RowSlots.resize(size);
        s_MayCalc.resize(size, 0);
        s_Relations.resize(size);
    }
    m_xIDMax = id;
    PublishReadSlots();
    s_PackedCurrent = false;  // the block covers the IDs up to the old m_xIDMax
}

std::unique_ptr<CWordArray> CIDRegistry::MakeList(const int* ids)
{
    auto list = std::make_unique<CWordArray>();
    for (const int* p = ids; *p != -1; ++p) {
        if (!StorableID(*p))
            continue;
        Grow(*p);
        list->Add(static_cast<WORD>(*p));
    }
    return list;
}

void CIDRegistry::AddWord(std::unique_ptr<CWordArray>& list, int id)
{
    if (!list)
        list = std::make_unique<CWordArray>();
    list->Add(static_cast<WORD>(id));
}

void CIDRegistry::RemoveFirstWord(std::unique_ptr<CWordArray>& list, int id)
{
    if (!list)
        return;
    for (INT_PTR i = 0; i < list->GetSize(); ++i) {
        if ((*list)[i] == id) {
            list->RemoveAt(i);
            break;
        }
    }
    if (list->GetSize() == 0)
        list.reset();
}

void CIDRegistry::RemoveReader(int input, int reader)
{
    std::vector<WORD>& readers = m_xReferenceTbl[input];
    for (std::size_t i = 0; i < readers.size(); ++i) {
        if (readers[i] == reader) {
            readers.erase(readers.begin() + static_cast<std::ptrdiff_t>(i));
            --s_ListWords;
            if (s_PackedCurrent && static_cast<std::size_t>(input) < s_PackedIndex.size()) {
                // The packed copy is the list word for word: the same word
                // goes, and its room stays for a reader that comes back.
                PackedLists& e = s_PackedIndex[input];
                WORD* words = s_PackedWords.data() + e.at + (e.reads > 0 ? e.reads : 0);
                std::copy(words + i + 1, words + e.readers, words + i);
                --e.readers;
            } else {
                s_PackedCurrent = false;
            }
            break;
        }
    }
    if (readers.empty())
        std::vector<WORD>().swap(readers);  // an emptied list is dropped
}

void CIDRegistry::SetRelation(int id, std::unique_ptr<CWordArray> list)
{
    s_PackedCurrent = false;
    if (const CWordArray* old = m_xRelationTbl[id].get())
        s_ListWords -= static_cast<std::size_t>(old->GetSize());
    m_xRelationTbl[id] = std::move(list);
    WordSpan& span = s_Relations[id];
    if (const CWordArray* reads = m_xRelationTbl[id].get()) {
        s_ListWords += static_cast<std::size_t>(reads->GetSize());
        span.size = static_cast<int>(reads->GetSize());
        span.data = span.size ? &(*reads)[0] : nullptr;  // CWordArray keeps its words contiguous
    } else {
        span = WordSpan{};
    }
}

void CIDRegistry::PackListsWhenDue()
{
    const std::size_t slots = IDSlots();
    if (s_PackedCurrent || s_UnpackedReads < s_ListWords + 2 * slots)
        return;
    s_PackedIndex.resize(slots);
    s_PackedWords.clear();
    s_PackedWords.reserve(s_ListWords);
    for (std::size_t id = 0; id < slots; ++id) {
        PackedLists& e = s_PackedIndex[id];
        e.at = static_cast<std::uint32_t>(s_PackedWords.size());
        const WordSpan& reads = s_Relations[id];
        e.reads = reads.size;
        if (reads.size > 0)
            s_PackedWords.insert(s_PackedWords.end(), reads.data, reads.data + reads.size);
        const std::vector<WORD>& readers = m_xReferenceTbl[id];
        e.readers = static_cast<int>(readers.size());
        e.room = e.readers;
        s_PackedWords.insert(s_PackedWords.end(), readers.begin(), readers.end());
    }
    s_UnpackedReads = 0;
    s_PackedCurrent = true;
}

CIDObjectArray& CIDRegistry::CreateRows(int id)
{
    m_xIDObjectTbl[id] = std::make_unique<CIDObjectArray>();
    SyncRows(id);
    return *m_xIDObjectTbl[id];
}

void CIDRegistry::AddRow(int id, CIDObject* obj)
{
    Rows(id)->Add(obj);
    SyncRows(id);
}

void CIDRegistry::InsertRow(int id, INT_PTR at, CIDObject* obj)
{
    Rows(id)->InsertAt(at, obj);
    SyncRows(id);
}

void CIDRegistry::EraseRows(int id, INT_PTR at, INT_PTR n)
{
    Rows(id)->RemoveAt(at, n);
    SyncRows(id);
}

std::unique_ptr<CIDObjectArray> CIDRegistry::TakeRows(int id)
{
    std::unique_ptr<CIDObjectArray> rows = std::move(m_xIDObjectTbl[id]);
    s_RowSlots[id].rows = nullptr;
    s_RowSlots[id].row0 = nullptr;
    return rows;
}

void CIDRegistry::DestroyKept()
{
    // A destructor that makes and removes rows of its own keeps nothing
    // here (the depth is 0 again): its rows go at once.
    while (!s_Kept.empty()) {
        std::vector<CIDObject*> kept;
        kept.swap(s_Kept);
        for (CIDObject* obj : kept)
            delete obj;
    }
}

void CIDRegistry::QueueNonFix(int id)
{
    if (!ValidID(id) || m_xNonFixTbl[id])
        return;
    m_xNonFixTbl[id] = 1;
    m_xNonFixIDArray.Add(static_cast<WORD>(id));
    if (m_IsCalcExecNow)
        NoteQueued(id);
}

bool CIDRegistry::EnterRow(CIDObject* obj, int id)
{
    if (RowCount(id) >= 0xFFFF)
        return false;
    if (!HasRows(id)) {
        CreateRows(id);
        // The ID now has rows: it becomes a reader of its inputs.
        const WordSpan& reads = Relation(id);
        for (int i = 0; i < reads.size; ++i)
            AddReader(reads.data[i], id);
    }
    const int row = RowCount(id);
    AddRow(id, obj);
    obj->m_ID = id;
    obj->m_Idx = row;
    obj->m_RegID = id;
    obj->m_Generation = s_Generation;
    SetRowCount(id, row + 1);

    const int group = m_xStructReferenceTbl[id];
    if (group != -1) {
        if (CIDObject* g = ObjectAt(group, row))
            g->SetStructValue(id);
    }
    if (obj->IsCalc())
        obj->SetCalcObject();  // notes the ID as calculating
    else if (obj->GetKind() == IDC_KIND_INPUTCALC)
        NoteCalculating(id);  // it can switch to calculating
    return true;
}

void CIDRegistry::RemoveReferences(int id)
{
    const WordSpan& reads = Relation(id);
    for (int i = 0; i < reads.size; ++i)
        RemoveReader(reads.data[i], id);
}

void CIDRegistry::TakeOutRows(int id, int start, int n, std::vector<CIDObject*>* removed)
{
    CIDObjectArray* rows = Rows(id);
    const int oldCount = RowCount(id);
    if (!rows || n <= 0 || start < 0 || start + n > oldCount)
        return;
    NoteWriteOf(id);  // the rows after them take new values
    if (removed)
        removed->assign(rows->Data() + start, rows->Data() + start + n);
    EraseRows(id, start, n);
    const int count = oldCount - n;
    SetRowCount(id, count);
    // Removed one at a time, every removal that left a row queued the ID.
    if (oldCount > 1)
        QueueNonFix(id);
    if (count == 0) {
        TakeRows(id);
        RemoveReferences(id);
        return;
    }
    for (int i = start; i < count; ++i)
        (*rows)[i]->m_Idx = i;
    if (!MayCalculate(id))
        return;
    for (int i = 0; i < count; ++i) {
        CIDObject* obj = (*rows)[i];
        if (obj->IsCalc())
            obj->m_ValueMode = IDVALUE_NONFIX;
    }
}

// --- the object -------------------------------------------------------------------

CIDObject::CIDObject(int id)
{
    if (!CIDRegistry::m_InitialClassFlg) {
        CIDRegistry::m_xChangeIDIdxMap.InitHashTable(kQueueSetBuckets);
        CIDRegistry::m_xUpdateViewIDIdxMap.InitHashTable(kQueueSetBuckets);
        CIDRegistry::m_InitialClassFlg = 1;
    }
    m_Generation = CIDRegistry::s_Generation;
    if (id != -1) {
        IDEntry(id, nullptr);
        // Entered before the item class was complete, so its answers at the
        // entry were this class's: whether its rows calculate is not known.
        if (m_RegID != -1)
            CIDRegistry::NoteCalculating(id);
    }
    ++CIDRegistry::m_xEntryCount;
}

CIDObject::CIDObject(const CIDObject& other)
    : m_ID(other.m_ID),
      m_Idx(other.m_Idx),
      m_IsGrowType(other.m_IsGrowType),
      m_ValueMode(other.m_ValueMode),
      m_Generation(CIDRegistry::s_Generation)
{
    ++CIDRegistry::m_xEntryCount;
}

CIDObject& CIDObject::operator=(const CIDObject& other)
{
    // The registration stays with the object (m_RegID): a registered object
    // assigned to keeps its place in the tables.
    m_ID = other.m_ID;
    m_Idx = other.m_Idx;
    m_IsGrowType = other.m_IsGrowType;
    m_ValueMode = other.m_ValueMode;
    return *this;
}

CIDObject::~CIDObject()
{
    if (m_Generation != CIDRegistry::s_Generation)
        return;  // the registry was emptied since: nothing to unregister
    --CIDRegistry::m_xEntryCount;
    // Unregistering may run the change handling (and so Calc bodies); a
    // destructor must not let an exception out.
    try {
        IDDelete();
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
}

void CIDObject::IDEntry(int id, const int* reads)
{
    if (!CIDRegistry::StorableID(id))
        return;
    if (m_RegID != -1 && m_Generation == CIDRegistry::s_Generation)
        return;  // registered already; a second entry would list it twice
    CIDRegistry::Grow(id);
    m_IsGrowType = SetIsGrowType() ? 1 : 0;
    if (!CIDRegistry::m_xRelationTbl[id] && reads) {
        std::unique_ptr<CWordArray> list = CIDRegistry::MakeList(reads);  // may grow the tables
        CIDRegistry::SetRelation(id, std::move(list));
    }
    m_Generation = CIDRegistry::s_Generation;

    if (m_IsGrowType) {
        m_ID = id;
        m_RegID = id;
        if (!CIDRegistry::m_xGrowIDObjectTbl[id]) {
            CIDRegistry::m_xGrowIDObjectTbl[id] = this;
            CIDRegistry::CopyParentArraySize(id, 0);
        } else {
            // A row about to be added by the registry, which enters it.
            m_Idx = CIDRegistry::RowCount(id);
        }
        return;
    }

    if (!CIDRegistry::EnterRow(this, id))
        return;  // the ID has its 65535 rows: the object stays unregistered
    for (INT_PTR i = 0;
         CIDRegistry::m_xArraySizeRelationTbl[id] && i < CIDRegistry::m_xArraySizeRelationTbl[id]->GetSize(); ++i) {
        const int c = (*CIDRegistry::m_xArraySizeRelationTbl[id])[i];
        if (CIDRegistry::Template(c))
            CIDRegistry::CopyParentArraySize(c, 0);
    }
}

void CIDObject::IDDelete()
{
    const int id = m_RegID;
    if (id == -1 || !CIDRegistry::ValidID(id))
        return;
    m_RegID = -1;

    // The last steps: the ID's own lists and links go.
    auto dropLinks = [id] {
        CIDRegistry::SetRelation(id, nullptr);
        CIDRegistry::StructIDDelete(id);
        CIDRegistry::ArraySizeCopyIDDelete(id);
    };

    if (CIDRegistry::m_xGrowIDObjectTbl[id] == this) {
        // The ID leaves its table first: its rows go, not the table's.
        CIDRegistry::TableRowsDelete(id);
        // Removing the rows runs the change handling, whose calculations may
        // throw; the template is unregistered all the same.
        try {
            zRemoveIDObject(id, -1);
        } catch (...) {
            CIDRegistry::m_xGrowIDObjectTbl[id] = nullptr;
            dropLinks();
            throw;
        }
        CIDRegistry::m_xGrowIDObjectTbl[id] = nullptr;
    } else {
        // Find the object's row; its index may be out of date after an
        // assignment.
        int row = -1;
        if (CIDRegistry::ObjectAt(id, m_Idx) == this) {
            row = m_Idx;
        } else if (CIDObjectArray* rows = CIDRegistry::Rows(id)) {
            for (INT_PTR i = 0; i < rows->GetSize(); ++i) {
                if ((*rows)[i] == this) {
                    row = static_cast<int>(i);
                    break;
                }
            }
        }
        if (m_IsGrowType) {
            // A row of a repeating ID: the registry took it out before
            // destroying it. Should it still be listed (destroyed by someone
            // else), it leaves the list so that nothing points at it.
            if (row != -1)
                CIDRegistry::RemoveRow(id, row);
            return;
        }
        if (row == -1)
            return;
        CIDRegistry::RemoveRow(id, row);
        for (INT_PTR i = 0;
             CIDRegistry::m_xArraySizeRelationTbl[id] && i < CIDRegistry::m_xArraySizeRelationTbl[id]->GetSize(); ++i) {
            const int c = (*CIDRegistry::m_xArraySizeRelationTbl[id])[i];
            if (CIDRegistry::Template(c))
                CIDRegistry::RemoveChild(c, row, 1);
        }
        if (CIDRegistry::HasRows(id))
            return;
    }
    dropLinks();
}

int CIDObject::GetArraySize() const { return CIDRegistry::ArraySizeOf(m_ID); }

// --- base behaviour of the virtual slots --------------------------------------------

CmxIsValueType CIDObject::GetDataType() { return CMX_VALUE_NONE; }
IDC_KIND CIDObject::GetKind() { return IDC_KIND_PLAIN; }
int CIDObject::IsCalc() { return 0; }

int CIDObject::GetIsValue(CCmxIsValue*& value)
{
    value = nullptr;
    return 0;
}

int CIDObject::IsInitialValue() { return IsInitial(); }

int CIDObject::GetBCD(CCmxIsValueBCD& value)
{
    value.Clear();
    return 0;
}
int CIDObject::SetBCD(CCmxIsValueBCD) { return 0; }
int CIDObject::GetString(CCmxIsValueString& value)
{
    value.Clear();
    return 0;
}
int CIDObject::SetString(CCmxIsValueString) { return 0; }
int CIDObject::GetBOOL(CCmxIsValueBOOL& value)
{
    value.Clear();
    return 0;
}
int CIDObject::SetBOOL(CCmxIsValueBOOL) { return 0; }
int CIDObject::GetDate(CCmxIsValueFmDate& value)
{
    value.Clear();
    return 0;
}
int CIDObject::SetDate(CCmxIsValueFmDate) { return 0; }
int CIDObject::Initialize() { return 0; }
int CIDObject::IsInitial() { return 0; }
int CIDObject::SetIsGrowType() { return 0; }
int CIDObject::ValueCheck() { return 1; }
void CIDObject::ValueFixed() {}
int CIDObject::Calc() { return 0; }
int CIDObject::CallCalcFunc() { return Calc(); }
void CIDObject::SetStructValue(int) {}
CIDObject* CIDObject::CreateIDObject() { return nullptr; }

// --- registration of links ------------------------------------------------------------

CWordArray* CIDObject::GetRelation() const
{
    return CIDRegistry::ValidID(m_ID) ? CIDRegistry::m_xRelationTbl[m_ID].get() : nullptr;
}

CWordArray* CIDObject::GetStructMember() const
{
    return CIDRegistry::ValidID(m_ID) ? CIDRegistry::m_xStructRelationTbl[m_ID].get() : nullptr;
}

int CIDObject::IsStruct() const { return CIDRegistry::IsStructID(m_ID) ? 1 : 0; }

int CIDObject::IsStructMember() const { return GetStructParent() != -1 ? 1 : 0; }

int CIDObject::GetStructParent() const
{
    return CIDRegistry::ValidID(m_ID) ? static_cast<int>(CIDRegistry::m_xStructReferenceTbl[m_ID]) : -1;
}

int CIDObject::IsArraySizeCopy() const
{
    return CIDRegistry::ValidID(m_ID) && CIDRegistry::m_xArraySizeCopyTbl[m_ID] != -1 ? 1 : 0;
}

void CIDObject::StructIDEntry(const int* members)
{
    const int id = m_ID;
    if (!members || !CIDRegistry::ValidID(id) || CIDRegistry::IsStructID(id))
        return;
    std::unique_ptr<CWordArray> list = CIDRegistry::MakeList(members);  // may grow the tables
    if (list->GetSize() == 0)
        return;
    CIDRegistry::m_xStructRelationTbl[id] = std::move(list);
    const CWordArray& added = *CIDRegistry::m_xStructRelationTbl[id];
    for (INT_PTR i = 0; i < added.GetSize(); ++i) {
        const int m = added[i];
        CIDRegistry::AddWord(CIDRegistry::m_xArraySizeRelationTbl[id], m);
        if (CIDRegistry::m_xArraySizeReferenceTbl[m] == -1)
            CIDRegistry::m_xArraySizeReferenceTbl[m] = id;
        CIDRegistry::m_xStructReferenceTbl[m] = id;
    }
    CIDRegistry::CopyChildArraySize(id);
}

void CIDObject::ArraySizeCopyIDEntry(int id)
{
    const int own = m_ID;
    if (!CIDRegistry::ValidID(own) || !CIDRegistry::StorableID(id) || CIDRegistry::m_xArraySizeCopyTbl[own] != -1)
        return;
    CIDRegistry::Grow(id);
    CIDRegistry::m_xArraySizeCopyTbl[own] = id;
    CIDRegistry::AddWord(CIDRegistry::m_xArraySizeRelationTbl[id], own);
    if (CIDRegistry::m_xArraySizeReferenceTbl[own] == -1)
        CIDRegistry::m_xArraySizeReferenceTbl[own] = id;
    if (CIDRegistry::Template(own))
        CIDRegistry::CopyParentArraySize(own, 0);
}

void CIDRegistry::StructIDDelete(int id)
{
    std::unique_ptr<CWordArray> members = std::move(m_xStructRelationTbl[id]);
    if (!members)
        return;
    for (INT_PTR i = 0; i < members->GetSize(); ++i) {
        const int m = (*members)[i];
        RemoveFirstWord(m_xArraySizeRelationTbl[id], m);
        if (m_xArraySizeReferenceTbl[m] == id)
            m_xArraySizeReferenceTbl[m] = -1;
        if (m_xStructReferenceTbl[m] == id)
            m_xStructReferenceTbl[m] = -1;
    }
}

void CIDRegistry::ArraySizeCopyIDDelete(int id)
{
    const int copied = m_xArraySizeCopyTbl[id];
    if (copied == -1)
        return;
    RemoveFirstWord(m_xArraySizeRelationTbl[copied], id);
    if (m_xArraySizeReferenceTbl[id] == copied)
        m_xArraySizeReferenceTbl[id] = -1;
    m_xArraySizeCopyTbl[id] = -1;
}

// --- environment ----------------------------------------------------------------------

void CIDObject::InitializeEnvironment(int tableSize, int growSize)
{
    if (CIDRegistry::m_xIDMax != -1)
        return;
    if (tableSize > 0)
        CIDRegistry::m_xInitialIDCntTblSize = tableSize;
    if (growSize > 0)
        CIDRegistry::m_xIDCntTblGrowSize = growSize;
}

void CIDObject::zInitializeIDObject()
{
    // A new generation first: objects of the old one unregister nothing when
    // they are destroyed later, including the rows destroyed below.
    if (++CIDRegistry::s_Generation == 0)
        CIDRegistry::s_Generation = 1;
    CIDRegistry::DropSearchIndexes();

    // Rows of repeating IDs belong to the registry, and after the reset
    // nothing could reach or free them.
    for (int id = 0; id <= CIDRegistry::m_xIDMax; ++id) {
        if (!CIDRegistry::m_xGrowIDObjectTbl[id] || !CIDRegistry::m_xIDObjectTbl[id])
            continue;
        std::unique_ptr<CIDObjectArray> rows = CIDRegistry::TakeRows(id);
        for (INT_PTR i = 0; i < rows->GetSize(); ++i)
            delete (*rows)[i];
    }

    CIDRegistry::m_xEntryCount = 0;
    CIDRegistry::m_xIDMax = -1;
    CIDRegistry::m_xIDObjectTbl.clear();
    CIDRegistry::m_xGrowIDObjectTbl.clear();
    CIDRegistry::m_xArrayCount.clear();
    CIDRegistry::m_xRelationTbl.clear();
    CIDRegistry::m_xReferenceTbl.clear();
    CIDRegistry::m_xNonFixTbl.clear();
    CIDRegistry::m_xValueChangeTbl.clear();
    CIDRegistry::s_ValueChanged.clear();
    CIDRegistry::m_xArraySizeRelationTbl.clear();
    CIDRegistry::m_xArraySizeReferenceTbl.clear();
    CIDRegistry::m_xStructRelationTbl.clear();
    CIDRegistry::m_xStructReferenceTbl.clear();
    CIDRegistry::m_xArraySizeCopyTbl.clear();
    CIDRegistry::m_xTableRowsTbl.clear();
    CIDRegistry::s_RowSlots.clear();
    CIDRegistry::PublishReadSlots();
    CIDRegistry::s_MayCalc.clear();
    CIDRegistry::s_Relations.clear();
    CIDRegistry::ForgetWriters();
    CIDRegistry::ForgetRefusals();
    CIDRegistry::DropPackedLists();
    CIDRegistry::m_xNonFixIDArray.RemoveAll();
    CIDRegistry::m_xChangeIDIdx.RemoveAll();
    CIDRegistry::m_xChangeIDIdxMap.RemoveAll();
    CIDRegistry::m_xUpdateViewIDIdx.RemoveAll();
    CIDRegistry::m_xUpdateViewIDIdxMap.RemoveAll();
    CIDRegistry::m_xInitialIDCntTblSize = 1024;
    CIDRegistry::m_xIDCntTblGrowSize = 1024;
    CIDRegistry::m_xChangeIDIdxMax = 1024;
    CIDRegistry::m_xUpdateViewIDIdxMax = 1024;
}

// --- mode flags ----------------------------------------------------------------------

int CIDObject::zIsAutoCalc() { return CIDRegistry::m_IsAutoCalc; }
void CIDObject::zSetAutoCalc(int on) { CIDRegistry::m_IsAutoCalc = on; }
int CIDObject::zIsStructAutoGrow() { return CIDRegistry::m_IsStructAutoGrow; }
void CIDObject::zSetStructAutoGrow(int on) { CIDRegistry::m_IsStructAutoGrow = on; }
int CIDObject::zGetUpdateViewMode() { return CIDRegistry::m_xUpdateViewMode; }
void CIDObject::zSetUpdateViewMode(int on) { CIDRegistry::m_xUpdateViewMode = on; }
int CIDObject::zGetIDExceptionMode() { return CIDRegistry::m_IDExceptionMode; }
void CIDObject::zSetIDExceptionMode(int on) { CIDRegistry::m_IDExceptionMode = on; }
int CIDObject::zGetCalcLoopBreakMode() { return CIDRegistry::m_xCalcLoopBreakMode; }
void CIDObject::zSetCalcLoopBreakMode(int on) { CIDRegistry::m_xCalcLoopBreakMode = on; }
int CIDObject::zGetRelationAllCalc() { return CIDRegistry::m_RelationAllCalc; }
void CIDObject::zSetRelationAllCalc(int on) { CIDRegistry::m_RelationAllCalc = on; }
int CIDObject::zIsCalcExecNow() { return CIDRegistry::m_IsCalcExecNow; }
int CIDObject::zIsReadGuard() { return s_ReadGuard; }
void CIDObject::zSetReadGuard(int on)
{
    s_ReadGuard = on ? 1 : 0;
    CIDRegistry::PublishReadSlots();
}

// --- lookups ------------------------------------------------------------------------------

CIDObject* CIDObject::zGetIDObject(int id, int row)
{
    if (id < 0 || id > CIDRegistry::m_xIDMax) {
        if (CIDRegistry::m_IDExceptionMode)
            FENNIX_ID_ERROR(id, row);
        return nullptr;
    }
    if (!CIDRegistry::m_xIDObjectTbl[id]) {
        if (CIDRegistry::m_IDExceptionMode)
            FENNIX_ID_ERROR(id, row);
        return nullptr;
    }
    if (row < 0 || row >= CIDRegistry::m_xArrayCount[id]) {
        if (CIDRegistry::m_IDExceptionMode)
            FENNIX_ID_ERROR(id, row);
        return nullptr;
    }
    const CIDRegistry::RowSlot& slot = CIDRegistry::s_RowSlots[id];
    return slot.At(row);
}

CIDObject* CIDObject::zFindIDObject(int id, int row)
{
    return CIDRegistry::ValidID(id) && CIDRegistry::m_xIDObjectTbl[id] ? CIDRegistry::ObjectAt(id, row) : nullptr;
}

int CIDObject::ArraySizeOrFailure(int id)
{
    if (id < 0 || id > CIDRegistry::m_xIDMax) {
        if (CIDRegistry::m_IDExceptionMode)
            FENNIX_ID_ERROR(id, -1);
        return -1;
    }
    if (!CIDRegistry::m_xIDObjectTbl[id] && !CIDRegistry::m_xGrowIDObjectTbl[id]) {
        if (CIDRegistry::m_IDExceptionMode)
            FENNIX_ID_ERROR(id, -1);
        return -1;
    }
    return CIDRegistry::m_xArrayCount[id];
}

CIDObject* CIDObject::zGetGrowIDObject(int id) { return CIDRegistry::Template(id); }

int CIDObject::zIsGrowType(int id) { return CIDRegistry::Template(id) ? 1 : 0; }

IDC_KIND CIDObject::zGetKind(int id)
{
    CIDObject* obj = CIDRegistry::AbstractObject(id);
    return obj ? obj->GetKind() : IDC_KIND_PLAIN;
}

void CIDObject::zGetInstanceID(CWordArray& ids)
{
    ids.RemoveAll();
    for (int id = 0; id <= CIDRegistry::m_xIDMax; ++id) {
        if (CIDRegistry::AbstractObject(id))
            ids.Add(static_cast<WORD>(id));
    }
}

// --- what the registry's tests read -----------------------------------------------------

int CIDRegistryProbe::IDMax() { return CIDRegistry::m_xIDMax; }
std::size_t CIDRegistryProbe::TableSize() { return CIDRegistry::m_xArrayCount.size(); }
long CIDRegistryProbe::EntryCount() { return CIDRegistry::m_xEntryCount; }

std::vector<int> CIDRegistryProbe::Readers(int id)
{
    std::vector<int> ids;
    if (id <= CIDRegistry::m_xIDMax)
        for (WORD reader : CIDRegistry::m_xReferenceTbl[id])
            ids.push_back(reader);
    return ids;
}

bool CIDRegistryProbe::ListsPacked() { return CIDRegistry::s_PackedCurrent; }

std::vector<int> CIDRegistryProbe::Pending()
{
    std::vector<int> ids;
    for (INT_PTR i = 0; i < CIDRegistry::m_xNonFixIDArray.GetSize(); ++i)
        ids.push_back(CIDRegistry::m_xNonFixIDArray[i]);
    return ids;
}

std::vector<std::pair<int, int>> CIDRegistryProbe::ChangeQueue()
{
    std::vector<std::pair<int, int>> pairs;
    for (INT_PTR i = 0; i < CIDRegistry::m_xChangeIDIdx.GetSize(); ++i)
        pairs.emplace_back(CIDRegistry::m_xChangeIDIdx[i].GetID(), CIDRegistry::m_xChangeIDIdx[i].GetIdx());
    return pairs;
}
