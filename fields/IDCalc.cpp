// Dependency marking and recalculation.
#include "fields/IDObject.h"

#include "fields/IDRegistry.h"

#include <algorithm>
#include <cstring>

namespace {

// One level of the marking walk: an ID that was marked, the row passed on to
// its dependents (-1 for all rows), and the next entry of its reverse list.
struct MarkFrame {
    int id;
    int row;
    INT_PTR next;
};

// The walk's stack, shared by all marking calls (a nested call works on top of
// the frames of the outer one).
std::vector<MarkFrame> s_markStack;

// What one zCalcAll run keeps for itself. The runs reuse these between calls,
// so a run allocates nothing once the vectors have their size; a nested run
// takes the next one.
struct CalcScratch {
    struct CollectedRow {
        int row;
        IDVALUE_MODE mode;  // the mode before collection, restored on failure
    };

    std::vector<int> work;          // IDs of the sweep, in list order
    std::vector<int> inputCount;    // per ID: pending inputs not yet processed
    std::vector<BYTE> inMap;        // per ID: still in the work list
    std::vector<BYTE> forced;       // per ID: a row was forced (mode 0)
    std::vector<BYTE> snapshot;     // per ID: value changed, as seen by this sweep
    std::vector<int> rowStart;      // per ID: first collected row in rows
    std::vector<int> rowCount;      // per ID: number of collected rows
    std::vector<CollectedRow> rows;

    // Progress, for the clean-up after a Calc body threw.
    enum Phase { Idle, Collecting, Passes } phase = Idle;
    std::size_t current = 0;  // index in work of the ID being visited
    std::size_t kept = 0;     // entries of work kept for a later pass
    int rowPos = -1;          // collected row being calculated, -1 before any

    void Size(std::size_t n)
    {
        if (inputCount.size() < n) {
            inputCount.resize(n, 0);
            inMap.resize(n, 0);
            forced.resize(n, 0);
            snapshot.resize(n, 0);
            rowStart.resize(n, 0);
            rowCount.resize(n, 0);
        }
    }
};

std::vector<std::unique_ptr<CalcScratch>> s_scratchPool;
std::size_t s_calcDepth = 0;

// Takes the scratch of the current nesting level and restores the run flag
// of the level above on the way out, also when a Calc body threw.
class CalcRun {
public:
    explicit CalcRun(int& runFlag) : m_runFlag(runFlag), m_saved(runFlag)
    {
        if (s_scratchPool.size() <= s_calcDepth)
            s_scratchPool.push_back(std::make_unique<CalcScratch>());
        m_scratch = s_scratchPool[s_calcDepth].get();
        ++s_calcDepth;
        m_runFlag = 1;
    }
    ~CalcRun()
    {
        --s_calcDepth;
        m_runFlag = m_saved;
    }
    CalcRun(const CalcRun&) = delete;
    CalcRun& operator=(const CalcRun&) = delete;

    CalcScratch& Scratch() { return *m_scratch; }

private:
    int& m_runFlag;
    int m_saved;
    CalcScratch* m_scratch = nullptr;
};

}  // namespace

// --- marking ------------------------------------------------------------------------

namespace {

// Marks (id, row) with the new mode; row -1 (or all-rows marking) marks every
// row and becomes -1 for the dependents. True when an object was newly marked.
bool MarkID(int id, int& row, int forced, bool allRows)
{
    const IDVALUE_MODE mode = forced ? IDVALUE_NONFIX : IDVALUE_NONFIX_INPUT;
    bool marked = false;
    if (allRows || row == -1) {
        if (CIDObjectArray* rows = CIDRegistry::Rows(id)) {
            for (INT_PTR i = 0; i < rows->GetSize(); ++i) {
                CIDObject* obj = (*rows)[i];
                if (obj->IsCalc() && obj->GetValueMode() == IDVALUE_FIX) {
                    CIDRegistry::SetMode(obj, mode);
                    marked = true;
                }
            }
        }
        row = -1;
    } else {
        CIDObject* obj = CIDRegistry::ObjectAt(id, row);
        if (obj && obj->IsCalc() && obj->GetValueMode() == IDVALUE_FIX) {
            CIDRegistry::SetMode(obj, mode);
            marked = true;
        }
    }
    if (marked)
        CIDRegistry::QueueNonFix(id);
    return marked;
}

}  // namespace

int CIDObject::SetNonFix(int id, int row, int always, int forced)
{
    if (!CIDRegistry::ValidID(id))
        return 0;
    const bool allRows = m_RelationAllCalc != 0;
    int result = MarkID(id, row, forced, allRows) ? 1 : 0;
    if (!result && !always)
        return 0;

    // Depth-first over the reverse lists, in list order, as a recursion over
    // the dependents would go; a dependent that was already pending (or does
    // not calculate) ends its branch, since its own dependents were marked
    // when it became pending.
    const std::size_t base = s_markStack.size();
    s_markStack.push_back(MarkFrame{id, row, 0});
    while (s_markStack.size() > base) {
        const MarkFrame top = s_markStack.back();
        const CWordArray* readers = m_xReferenceTbl[top.id].get();
        if (!readers || top.next >= readers->GetSize()) {
            s_markStack.pop_back();
            continue;
        }
        s_markStack.back().next = top.next + 1;
        const int d = (*readers)[top.next];
        if (!CIDRegistry::ValidID(d))
            continue;
        int r = CIDRegistry::RowCount(d) == CIDRegistry::RowCount(top.id) ? top.row : -1;
        if (!MarkID(d, r, 0, allRows))
            continue;
        result = 1;
        s_markStack.push_back(MarkFrame{d, r, 0});
    }
    return result;
}

void CIDObject::SetNonFix()
{
    if (!CIDRegistry::ValidID(m_ID))
        return;
    SetNonFix(m_ID, m_Idx, 1, 1);
    m_xValueChangeTbl[m_ID] = 1;
    if (m_IsAutoCalc && !m_IsCalcExecNow)
        zCalcAll();
}

void CIDObject::ChangeValue(int id, int row)
{
    if (!CIDRegistry::ValidID(id))
        return;
    UpdateView(id, row);
    SetNonFix(id, row, 1, 0);
    m_xValueChangeTbl[id] = 1;
    if (m_IsAutoCalc && !m_IsCalcExecNow)
        zCalcAll();
}

void CIDObject::SetCalcObject()
{
    if (m_RegID == -1 || !CIDRegistry::ValidID(m_ID))
        return;
    m_ValueMode = IDVALUE_NONFIX;
    CIDRegistry::QueueNonFix(m_ID);
}

void CIDObject::CalcRelationEntry(const int* reads)
{
    const int id = m_ID;
    if (!CIDRegistry::ValidID(id))
        return;
    if (m_xRelationTbl[id]) {
        if (CIDRegistry::HasRows(id))
            CIDRegistry::RemoveReferences(id);
        m_xRelationTbl[id].reset();
    }
    if (reads) {
        std::unique_ptr<CWordArray> list = CIDRegistry::MakeList(reads);  // may grow the tables
        m_xRelationTbl[id] = std::move(list);
        if (CIDRegistry::HasRows(id)) {
            const CWordArray& added = *m_xRelationTbl[id];
            for (INT_PTR i = 0; i < added.GetSize(); ++i)
                CIDRegistry::AddWord(m_xReferenceTbl[added[i]], id);
        }
    }
    SetCalcObject();
    SetNonFix(id, -1, 1, 0);
}

void CIDObject::zSetNonFixed(int id, int row)
{
    CIDObject* obj = CIDRegistry::ObjectAt(id, row);
    if (obj && obj->IsCalc()) {
        obj->m_ValueMode = IDVALUE_NONFIX;
        CIDRegistry::QueueNonFix(id);
    }
}

void CIDObject::zSetNonFixedAll()
{
    for (int id = 0; id <= m_xIDMax; ++id) {
        CIDObjectArray* rows = CIDRegistry::Rows(id);
        if (!rows || !(*rows)[0]->IsCalc())
            continue;
        for (INT_PTR i = 0; i < rows->GetSize(); ++i)
            (*rows)[i]->m_ValueMode = IDVALUE_NONFIX;
        CIDRegistry::QueueNonFix(id);
    }
}

void CIDObject::zSetNonFixedRelation(int id, int row)
{
    if (!CIDRegistry::ValidID(id))
        return;
    SetNonFix(id, row, 1, 1);
    m_xValueChangeTbl[id] = 1;
    if (m_IsAutoCalc && !m_IsCalcExecNow)
        zCalcAll();
}

// --- calculation ------------------------------------------------------------------------

int CIDObject::CalcExec(int refresh, int* changed)
{
    CCmxIsValueString before;
    GetString(before);
    // Up to date from here on, so that a read of this object from inside its
    // own calculation (directly or round a cycle of on-demand calculations)
    // takes the value as it stands instead of calculating it again without
    // end.
    const IDVALUE_MODE old = m_ValueMode;
    m_ValueMode = IDVALUE_FIX;
    int result;
    try {
        result = CallCalcFunc();
    } catch (...) {
        m_ValueMode = old;  // not calculated: still pending
        throw;
    }
    m_ValueMode = IDVALUE_FIX;
    CCmxIsValueString after;
    GetString(after);
    const int isChanged = (before == after) ? 0 : 1;
    if (isChanged && refresh)
        UpdateView(m_ID, m_Idx);
    if (changed)
        *changed = isChanged;
    return result;
}

void CIDObject::CalcOnDemand()
{
    if (!m_IsCalcExecNow || GetValueMode() == IDVALUE_FIX)
        return;
    int changed = 0;
    CalcExec(1, &changed);
    if (changed)
        ChangeValue(m_ID, m_Idx);
}

namespace {

// After a Calc body threw: every row collected by the sweep and not yet
// calculated gets its mode back and its ID is queued again, and the changed
// inputs seen by the sweep stay marked, so that the next zCalcAll takes up
// the work where this one stopped.
void RestoreAfterFailure(CalcScratch& s, std::vector<BYTE>& valueChanged, std::size_t idCount)
{
    auto restoreID = [&](int id, int fromRow) {
        for (int k = std::max(fromRow, 0); k < s.rowCount[id]; ++k) {
            const CalcScratch::CollectedRow& cr = s.rows[static_cast<std::size_t>(s.rowStart[id] + k)];
            CIDObject* obj = CIDRegistry::ObjectAt(id, cr.row);
            if (obj && CIDRegistry::GetMode(obj) == IDVALUE_FIX)
                CIDRegistry::SetMode(obj, cr.mode);
        }
        s.inMap[id] = 0;
        s.inputCount[id] = 0;
        CIDRegistry::QueueNonFix(id);
    };

    if (s.phase == CalcScratch::Collecting) {
        for (int id : s.work)
            restoreID(id, 0);
    } else if (s.phase == CalcScratch::Passes) {
        for (std::size_t i = 0; i < s.kept; ++i)
            restoreID(s.work[i], 0);
        if (s.current < s.work.size()) {
            restoreID(s.work[s.current], s.rowPos);
            for (std::size_t i = s.current + 1; i < s.work.size(); ++i)
                restoreID(s.work[i], 0);
        }
        const std::size_t n = std::min(idCount, valueChanged.size());
        for (std::size_t i = 0; i < n; ++i)
            valueChanged[i] |= s.snapshot[i];
    }
    s.work.clear();
    s.phase = CalcScratch::Idle;
}

}  // namespace

void CIDObject::zCalcAll()
{
    CalcRun run(m_IsCalcExecNow);
    CalcScratch& s = run.Scratch();
    std::size_t n = static_cast<std::size_t>(m_xIDMax + 1);
    s.Size(n);
    std::fill(s.forced.begin(), s.forced.end(), 0);
    std::fill(s.inMap.begin(), s.inMap.end(), 0);

    try {
        for (;;) {
            // Sweep: collect the pending IDs that have rows.
            if (m_xNonFixIDArray.GetSize() == 0)
                break;
            n = static_cast<std::size_t>(m_xIDMax + 1);
            s.Size(n);
            s.work.clear();
            s.rows.clear();
            s.phase = CalcScratch::Collecting;
            const INT_PTR pendingCount = m_xNonFixIDArray.GetSize();
            for (INT_PTR k = 0; k < pendingCount; ++k) {
                const int b = m_xNonFixIDArray[k];
                if (!CIDRegistry::HasRows(b) || m_xNonFixTbl[b] != 1 || s.inMap[b])
                    continue;
                s.work.push_back(b);
                s.inMap[b] = 1;
                int inputs = 0;
                if (const CWordArray* reads = m_xRelationTbl[b].get()) {
                    for (INT_PTR i = 0; i < reads->GetSize(); ++i) {
                        const int r = (*reads)[i];
                        if (CIDRegistry::ValidID(r) && CIDRegistry::HasRows(r) && m_xNonFixTbl[r] == 1)
                            ++inputs;
                    }
                }
                s.inputCount[b] = inputs;
                s.rowStart[b] = static_cast<int>(s.rows.size());
                CIDObjectArray& rows = *CIDRegistry::Rows(b);
                for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
                    CIDObject* obj = rows[i];
                    if (obj->m_ValueMode == IDVALUE_FIX)
                        continue;
                    s.rows.push_back(CalcScratch::CollectedRow{static_cast<int>(i), obj->m_ValueMode});
                    if (obj->m_ValueMode == IDVALUE_NONFIX)
                        s.forced[b] = 1;
                    obj->m_ValueMode = IDVALUE_FIX;
                }
                s.rowCount[b] = static_cast<int>(s.rows.size()) - s.rowStart[b];
            }
            // From here on a pending byte of 1 means "marked again during this
            // sweep".
            for (INT_PTR k = 0; k < pendingCount; ++k)
                m_xNonFixTbl[m_xNonFixIDArray[k]] = 0;
            m_xNonFixIDArray.RemoveAll();
            if (s.work.empty()) {
                s.phase = CalcScratch::Idle;
                break;
            }
            std::memcpy(s.snapshot.data(), m_xValueChangeTbl.data(), n);
            std::memset(m_xValueChangeTbl.data(), 0, n);

            // Passes over the work list until it is empty. A pass that removes
            // nothing means a cycle: the next pass lets its first ID go.
            s.phase = CalcScratch::Passes;
            std::size_t previousLength = static_cast<std::size_t>(-1);
            while (!s.work.empty()) {
                if (s.work.size() == previousLength)
                    s.inputCount[s.work[0]] = 0;
                else
                    previousLength = s.work.size();
                s.kept = 0;
                for (s.current = 0; s.current < s.work.size(); ++s.current) {
                    const int e = s.work[s.current];
                    s.rowPos = -1;
                    if (s.inputCount[e] > 0 && m_xNonFixTbl[e] == 0) {
                        s.work[s.kept++] = e;
                        continue;
                    }
                    const CWordArray* reads = m_xRelationTbl[e].get();
                    if (m_xNonFixTbl[e] == 1) {
                        // Marked again meanwhile: calculated in a later sweep.
                        for (int k = 0; k < s.rowCount[e]; ++k) {
                            CIDObject* obj = CIDRegistry::ObjectAt(e, s.rows[s.rowStart[e] + k].row);
                            if (obj && obj->m_ValueMode == IDVALUE_FIX)
                                obj->m_ValueMode = IDVALUE_NONFIX_INPUT;
                        }
                        if (m_xCalcLoopBreakMode && reads) {
                            for (INT_PTR i = 0; i < reads->GetSize(); ++i) {
                                const std::size_t r = (*reads)[i];
                                if (r < n && s.snapshot[r])
                                    m_xValueChangeTbl[r] = 1;
                            }
                        }
                    } else {
                        bool calc = false;
                        if (s.forced[e]) {
                            s.forced[e] = 0;
                            calc = true;
                        } else if (!reads) {
                            calc = true;
                        } else {
                            for (INT_PTR i = 0; i < reads->GetSize() && !calc; ++i) {
                                const std::size_t r = (*reads)[i];
                                calc = r < n && s.snapshot[r];
                            }
                        }
                        if (calc) {
                            for (s.rowPos = 0; s.rowPos < s.rowCount[e]; ++s.rowPos) {
                                CIDObject* obj = CIDRegistry::ObjectAt(e, s.rows[s.rowStart[e] + s.rowPos].row);
                                if (!obj || !obj->IsCalc())
                                    continue;
                                int changed = 0;
                                obj->CalcExec(1, &changed);
                                if (changed)
                                    s.snapshot[e] = 1;  // a changed input for the IDs after it
                            }
                        }
                    }
                    // Done with e: its readers have one pending input less.
                    if (const CWordArray* readers = m_xReferenceTbl[e].get()) {
                        for (INT_PTR i = 0; i < readers->GetSize(); ++i) {
                            const std::size_t d = (*readers)[i];
                            if (d < n && s.inMap[d] && s.inputCount[d] > 0)
                                --s.inputCount[d];
                        }
                    }
                    s.inMap[e] = 0;
                }
                s.work.resize(s.kept);
            }
            s.phase = CalcScratch::Idle;

            if (!m_xCalcLoopBreakMode && m_xNonFixIDArray.GetSize() != 0) {
                // The next sweep must still see what changed in this one.
                for (std::size_t i = 0; i < n; ++i)
                    m_xValueChangeTbl[i] |= s.snapshot[i];
            }
        }
    } catch (...) {
        RestoreAfterFailure(s, m_xValueChangeTbl, n);
        throw;
    }

    if (m_xUpdateViewIDIdx.GetSize() != 0 && m_xUpdateViewMode)
        zUpdateView();
}
