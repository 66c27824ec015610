// Dependency marking and recalculation.
#include "fields/IDObject.h"

#include "fields/IDCalcRunHook.h"
#include "fields/IDChangeHold.h"
#include "fields/IDRegistry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>

namespace {

// One level of the marking walk: an ID that was marked, the row passed on to
// its dependents (-1 for all rows), and the next entry of its reverse list.
struct MarkFrame {
    int id;
    int row;
    CIDRegistry::WordSpan readers;  // its reverse list, which marking leaves as it is
    int next;
};

// The walk's stack, shared by all marking calls (a nested call works on top of
// the frames of the outer one).
std::vector<MarkFrame> s_markStack;

// How many IDs ahead the walks over every ID ask memory for the objects
// they are about to touch.
constexpr int kAhead = 8;

// What one zCalcAll run keeps for itself. The runs reuse these between calls,
// so a run allocates nothing once the vectors have their size; a nested run
// takes the next one.
//
// The passes over the work list are not walked entry by entry: a pass visits
// the list in order and handles the entries that are ready when it reaches
// them (no pending inputs left, or marked again meanwhile); every other visit
// does nothing. So each pass only takes its ready entries, lowest list
// position first, from a bit set of positions: an entry that becomes ready
// ahead of the pass's position is handled later in the same pass, one that
// becomes ready behind it in the next pass. The order of calculation is that
// of the walk.
struct CalcScratch {
    struct CollectedRow {
        int row;
        IDVALUE_MODE mode;  // the mode before collection, restored on failure
    };

    std::vector<int> work;         // IDs of the sweep, in list order
    std::vector<int> inputCount;   // per ID: pending inputs not yet processed
    std::vector<BYTE> inMap;       // per ID: still in the work list
    std::vector<BYTE> forced;      // per ID: a row was forced (mode 0)
    std::vector<BYTE> snapshot;    // per ID: value changed, as seen by this sweep
    std::vector<int> snapshotIDs;  // the IDs whose snapshot byte is set
    std::vector<int> forcedIDs;    // the IDs whose forced byte was set in this run
    std::vector<BYTE> scheduled;   // per ID: waiting in thisPass or nextPass
    std::vector<int> position;     // per ID: its place in work
    std::vector<int> rowStart;     // per ID: first collected row in rows
    std::vector<int> rowCount;     // per ID: number of collected rows
    std::vector<CollectedRow> rows;
    // The positions ready in this pass and in the next one, one bit each;
    // thisPass has no bit below thisFrom.
    std::vector<std::uint64_t> thisPass;
    std::vector<std::uint64_t> nextPass;
    std::size_t thisCount = 0;
    std::size_t nextCount = 0;
    int thisFrom = 0;
    int passPosition = -1;  // position the current pass has reached

    // Progress, for the clean-up after a Calc body threw.
    enum Phase { Idle, Collecting, Passes } phase = Idle;
    int current = -1;  // position of the ID being handled
    int rowPos = -1;   // collected row being calculated, -1 before any
    bool brokeCycle = false;  // a pass of this sweep let an entry go before its inputs
    // ID slots of the tables when the current sweep began; IDs the sweep's
    // calculations register beyond them take no part in it.
    std::size_t slots = 0;

    void Size(std::size_t n)
    {
        if (inputCount.size() < n) {
            inputCount.resize(n, 0);
            inMap.resize(n, 0);
            forced.resize(n, 0);
            snapshot.resize(n, 0);
            scheduled.resize(n, 0);
            position.resize(n, 0);
            rowStart.resize(n, 0);
            rowCount.resize(n, 0);
        }
    }

    // The entry at id is ready: handled in this pass when the pass has not
    // reached it yet, else in the next one.
    void Schedule(int id)
    {
        if (scheduled[id])
            return;
        scheduled[id] = 1;
        const int p = position[id];
        const std::uint64_t bit = std::uint64_t{1} << (p & 63);
        if (p > passPosition) {
            thisPass[static_cast<std::size_t>(p) >> 6] |= bit;
            ++thisCount;
            thisFrom = std::min(thisFrom, p);
        } else {
            nextPass[static_cast<std::size_t>(p) >> 6] |= bit;
            ++nextCount;
        }
    }

    // Sizes both bit sets, empty, for a work list of n entries.
    void StartSchedule(std::size_t n)
    {
        thisPass.assign((n + 63) / 64, 0);
        nextPass.assign((n + 63) / 64, 0);
        thisCount = nextCount = 0;
        thisFrom = 0;
    }

    // The positions ready for the next pass join those of this one.
    void StartPass()
    {
        if (thisCount == 0) {
            thisPass.swap(nextPass);  // this pass's set is all zero
        } else {
            for (std::size_t w = 0; w < thisPass.size(); ++w) {
                thisPass[w] |= nextPass[w];
                nextPass[w] = 0;
            }
        }
        thisCount += nextCount;
        nextCount = 0;
        thisFrom = 0;
    }

    // The lowest position ready in this pass, left in the set; -1 when none.
    int PeekReady() const
    {
        if (thisCount == 0)
            return -1;
        std::size_t w = static_cast<std::size_t>(thisFrom) >> 6;
        while (thisPass[w] == 0)
            ++w;
        return static_cast<int>(w * 64) + __builtin_ctzll(thisPass[w]);
    }

    // Takes the lowest position ready in this pass; -1 when none is left.
    int TakeReady()
    {
        const int p = PeekReady();
        if (p == -1)
            return -1;
        thisPass[static_cast<std::size_t>(p) >> 6] &= ~(std::uint64_t{1} << (p & 63));
        --thisCount;
        thisFrom = p;
        return p;
    }

    // True when the rows of id that a marking of row (-1: every row)
    // reaches wait in this sweep's passes: collected, neither handled nor
    // being handled, and not marked again. Such an entry is calculated in
    // its turn when an input changed as the sweep sees it (its snapshot
    // byte), and so are the entries after it that read it: the sweep
    // collected every pending reader of a pending row with it, and each
    // waits for the entries it reads. Once a cycle was broken an entry may
    // have gone before one it reads, and nothing counts as waiting.
    bool Waits(int id, int row) const
    {
        if (phase != Passes || brokeCycle || static_cast<std::size_t>(id) >= slots || !inMap[id] ||
            CIDRegistry::m_xNonFixTbl[id] != 0 || current < 0 || work[static_cast<std::size_t>(current)] == id)
            return false;
        const int n = rowCount[id];
        if (n == CIDRegistry::RowCount(id))
            return true;  // every row collected
        if (row < 0)
            return false;
        const CollectedRow* first = rows.data() + rowStart[id];
        const CollectedRow* last = first + n;
        const CollectedRow* at =
            std::lower_bound(first, last, row, [](const CollectedRow& c, int r) { return c.row < r; });
        return at != last && at->row == row;
    }

    void SetSnapshot(int id)
    {
        if (snapshot[id])
            return;
        snapshot[id] = 1;
        snapshotIDs.push_back(id);
    }
    void ClearSnapshot()
    {
        for (int id : snapshotIDs)
            snapshot[id] = 0;
        snapshotIDs.clear();
    }
    void ClearForced()
    {
        for (int id : forcedIDs)
            forced[id] = 0;
        forcedIDs.clear();
    }

    void ClearSchedule()
    {
        ClearBits(thisPass);
        ClearBits(nextPass);
        thisCount = nextCount = 0;
        thisFrom = 0;
    }
    void ClearBits(std::vector<std::uint64_t>& bits)
    {
        for (std::size_t w = 0; w < bits.size(); ++w) {
            for (std::uint64_t b = bits[w]; b != 0; b &= b - 1)
                scheduled[work[w * 64 + static_cast<std::size_t>(__builtin_ctzll(b))]] = 0;
            bits[w] = 0;
        }
    }
};

std::vector<std::unique_ptr<CalcScratch>> s_scratchPool;
std::size_t s_calcDepth = 0;

// Takes the scratch of the current nesting level and restores the run flag
// of the level above on the way out, also when a Calc body threw. Rows that
// the run's calculations remove are kept until the outermost run (or the
// write that started it) returns: a Calc body, the sweep and the caller may
// still hold their objects.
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
    CIDRegistry::CKeepRows m_keep;  // destroyed last: the kept rows go after the flag is back
    int& m_runFlag;
    int m_saved;
    CalcScratch* m_scratch = nullptr;
};

CIDCalcRunHook s_runHook = nullptr;

// Calls the run hook around the outermost run; the hook that saw the start
// sees the end.
class RunHookCall {
public:
    RunHookCall() : m_hook(s_calcDepth == 0 ? s_runHook : nullptr)
    {
        if (m_hook)
            m_hook(1);
    }
    ~RunHookCall()
    {
        if (m_hook)
            m_hook(0);
    }
    RunHookCall(const RunHookCall&) = delete;
    RunHookCall& operator=(const RunHookCall&) = delete;

private:
    CIDCalcRunHook m_hook;
};

}  // namespace

CIDCalcRunHook CIDSetCalcRunHook(CIDCalcRunHook hook)
{
    const CIDCalcRunHook before = s_runHook;
    s_runHook = hook;
    return before;
}

void CIDRegistry::NoteQueued(int id)
{
    for (std::size_t depth = 0; depth < s_calcDepth; ++depth) {
        CalcScratch& s = *s_scratchPool[depth];
        if (s.phase == CalcScratch::Passes && static_cast<std::size_t>(id) < s.inMap.size() && s.inMap[id])
            s.Schedule(id);
    }
}

// --- marking ------------------------------------------------------------------------

namespace {

// Marks (id, row) with the new mode; row -1 (or all-rows marking) marks every
// row and becomes -1 for the dependents. True when an object was newly marked.
bool MarkID(int id, int& row, int forced, bool allRows)
{
    const IDVALUE_MODE mode = forced ? IDVALUE_NONFIX : IDVALUE_NONFIX_INPUT;
    bool marked = false;
    if (allRows || row == -1) {
        CIDObjectArray* rows = CIDRegistry::MayCalculate(id) ? CIDRegistry::Rows(id) : nullptr;
        if (rows) {
            for (INT_PTR i = 0; i < rows->GetSize(); ++i) {
                CIDObject* obj = (*rows)[i];
                if (CIDRegistry::GetMode(obj) == IDVALUE_FIX && obj->IsCalc()) {
                    CIDRegistry::SetMode(obj, mode);
                    marked = true;
                }
            }
        }
        row = -1;
    } else {
        CIDObject* obj = CIDRegistry::ObjectAt(id, row);
        if (obj && CIDRegistry::GetMode(obj) == IDVALUE_FIX && obj->IsCalc()) {
            CIDRegistry::NoteCalculating(id);
            CIDRegistry::SetMode(obj, mode);
            marked = true;
        }
    }
    if (marked)
        CIDRegistry::QueueNonFix(id);
    return marked;
}

// Marks the readers of (id, row) and theirs, depth-first over the reverse
// lists, in list order, as a recursion over the dependents would go; a
// dependent that was already pending (or does not calculate) ends its
// branch, since its own dependents were marked when it became pending. True
// when some dependent was newly marked.
bool MarkReaders(int id, int row, bool allRows)
{
    bool result = false;
    const std::size_t base = s_markStack.size();
    s_markStack.push_back(MarkFrame{id, row, CIDRegistry::Readers(id), 0});
    while (s_markStack.size() > base) {
        const MarkFrame top = s_markStack.back();
        if (top.next >= top.readers.size) {
            s_markStack.pop_back();
            continue;
        }
        s_markStack.back().next = top.next + 1;
        const int d = top.readers.data[top.next];
        if (!CIDRegistry::ValidID(d))
            continue;
        int r = CIDRegistry::RowCount(d) == CIDRegistry::RowCount(top.id) ? top.row : -1;
        if (!MarkID(d, r, 0, allRows))
            continue;
        result = true;
        s_markStack.push_back(MarkFrame{d, r, CIDRegistry::Readers(d), 0});
    }
    return result;
}

}  // namespace

int CIDObject::SetNonFix(int id, int row, int always, int forced)
{
    if (!CIDRegistry::ValidID(id))
        return 0;
    const bool allRows = CIDRegistry::m_RelationAllCalc != 0;
    int result = MarkID(id, row, forced, allRows) ? 1 : 0;
    if (!result && !always)
        return 0;

    return MarkReaders(id, row, allRows) ? 1 : result;
}

void CIDObject::SetNonFix()
{
    if (!CIDRegistry::ValidID(m_ID))
        return;
    CIDRegistry::NoteCalculating(m_ID);  // an item announcing that it calculates
    SetNonFix(m_ID, m_Idx, 1, 1);
    CIDRegistry::MarkValueChanged(m_ID);
    if (CIDRegistry::m_IsAutoCalc && !CIDRegistry::m_IsCalcExecNow)
        zCalcAll();
}

// A change of mode reaches the items that read the mode, whether or not the
// value changed: the object's readers are marked as for a change of its
// value (a total that takes another calculation's figure until one of its
// boxes is typed in follows a box switched to entry, though the figure the
// box holds stays as it was). Switched to calculation the object is
// recalculated first, forced, as SetNonFix() does. A reader of the
// switchable kind may answer the mode it reads as its own (a box answers its
// target's mode, Tosvik's CCmxIDICDisable), so the change passes on through
// such readers to theirs. A row not placed at its ID (a row being made, a
// row template) has no readers to tell of a switch to entry.
void CIDRegistry::ModeChanged(CIDObject* obj, bool toCalculation)
{
    const int id = obj->m_ID;
    if (!ValidID(id))
        return;
    DropSearchIndex(id);  // which of its rows calculate has changed
    if (toCalculation)
        NoteCalculating(id);  // an item announcing that it calculates
    else if (!IsPlaced(obj))
        return;
    CIDObject::SetNonFix(id, obj->m_Idx, 1, toCalculation ? 1 : 0);
    MarkValueChanged(id);
    MarkModeReaders(id);
    if (m_IsAutoCalc && !m_IsCalcExecNow)
        CIDObject::zCalcAll();
}

namespace {

// The marks of the IDs a walk of MarkModeReaders has met (cleared after it).
std::vector<BYTE> s_modeMet;

}  // namespace

void CIDRegistry::MarkModeReaders(int id)
{
    if (s_modeMet.size() < IDSlots())
        s_modeMet.resize(IDSlots(), 0);
    std::vector<int> met{id};
    std::vector<int> next{id};
    s_modeMet[static_cast<std::size_t>(id)] = 1;
    while (!next.empty()) {
        const int at = next.back();
        next.pop_back();
        const WordSpan readers = Readers(at);
        for (int i = 0; i < readers.size; ++i) {
            const int d = readers.data[i];
            if (!ValidID(d) || s_modeMet[static_cast<std::size_t>(d)])
                continue;
            s_modeMet[static_cast<std::size_t>(d)] = 1;
            met.push_back(d);
            CIDObject* reader = AbstractObject(d);
            if (!reader || reader->GetKind() != IDC_KIND_INPUTCALC)
                continue;
            // Such a box calculates (it follows what it shows), so it is
            // pending with the switched object's readers; marked changed,
            // its own readers recalculate too.
            MarkValueChanged(d);
            next.push_back(d);
        }
    }
    for (int m : met)
        s_modeMet[static_cast<std::size_t>(m)] = 0;
}

namespace {

// The sweep whose passes run in the outermost run, or null.
CalcScratch* RunningSweep()
{
    if (s_calcDepth != 1)
        return nullptr;
    CalcScratch& s = *s_scratchPool[0];
    return s.phase == CalcScratch::Passes ? &s : nullptr;
}

// A change made while a sweep's passes run.
//
// A change of an item's value marks its readers and theirs pending, and the
// sweep leaves every one of them it holds for a sweep after it. When the
// change is final for the sweep (its item is no calculating object that is
// itself marked again, so nothing will change it but another write, which
// does its own marking), its readers need no later sweep:
// - a reader still waiting in the sweep (CalcScratch::Waits) is calculated
//   in its turn, since the sweep takes the item as changed (its snapshot
//   byte), and the readers after it that read it follow it there;
// - a reader the sweep does not hold, not pending, whose inputs are all up
//   to date and none waiting in the sweep, is calculated on the spot, with
//   what a later sweep would read; its change is handled in turn the same
//   way;
// - any other reader is marked with its readers, as before.
// A loss control of the chain changes an income that the whole rest of the
// return reads, through copies that no calculation of the sweep reaches:
// each control's change cost one more sweep over that rest.
//
// An item is calculated on the spot once for one change (a cycle of such
// readers is left to a later sweep), and at most kSpotDepth readers deep.
constexpr int kSpotDepth = 32;
std::vector<unsigned> s_spotStamp;  // per ID: the change that calculated it on the spot
unsigned s_spotChange = 0;
std::vector<WORD> s_spotReaders;  // the reverse lists walked, one above the other
int s_spotDepth = 0;

bool InWork(const CalcScratch& s, int id)
{
    const std::size_t p = static_cast<std::size_t>(s.position[static_cast<std::size_t>(id)]);
    return p < s.work.size() && s.work[p] == id;
}

// Whether every input of id is up to date and final for the sweep.
bool InputsSettled(const CalcScratch& s, int id)
{
    const CIDRegistry::WordSpan reads = CIDRegistry::Relation(id);
    for (int i = 0; i < reads.size; ++i) {
        const int r = reads.data[i];
        if (!CIDRegistry::ValidID(r))
            continue;
        if (CIDRegistry::m_xNonFixTbl[r] != 0)
            return false;
        if (static_cast<std::size_t>(r) < s.slots && s.inMap[r] && InWork(s, r))
            return false;
    }
    return true;
}

bool ReachReaders(CalcScratch& s, int id, int row, bool allRows);

// Calculates the rows of d that a change reaching (d, row) marks (-1: every
// row) on the spot, when d may be: false, nothing calculated, when it may
// not. A row whose value changed reaches its own readers.
bool CalcOnTheSpot(CalcScratch& s, int d, int row, bool allRows)
{
    if (static_cast<std::size_t>(d) >= s.slots || CIDRegistry::m_xNonFixTbl[d] != 0 || InWork(s, d) ||
        s_spotDepth >= kSpotDepth)
        return false;
    if (s_spotStamp.size() < s.slots)
        s_spotStamp.resize(s.slots, 0);
    if (s_spotStamp[static_cast<std::size_t>(d)] == s_spotChange || !InputsSettled(s, d))
        return false;
    const int count = CIDRegistry::RowCount(d);
    const int first = row < 0 ? 0 : row;
    const int last = row < 0 ? count : std::min(row + 1, count);
    if (!CIDRegistry::MayCalculate(d))
        return true;  // no row calculates: nothing to mark
    for (int i = first; i < last; ++i)
        if (CIDRegistry::GetMode(CIDRegistry::ObjectAt(d, i)) != IDVALUE_FIX)
            return false;
    s_spotStamp[static_cast<std::size_t>(d)] = s_spotChange;
    ++s_spotDepth;
    struct Depth {
        ~Depth() { --s_spotDepth; }
    } depth;
    for (int i = first; i < last && i < CIDRegistry::RowCount(d); ++i) {
        CIDObject* obj = CIDRegistry::ObjectAt(d, i);
        if (!obj->IsCalc())
            continue;
        const CIDRegistry::CKeepObject keep(obj);
        int changed = 0;
        obj->CalcExec(1, &changed);
        if (changed && !keep.Gone())
            ReachReaders(s, d, i, allRows);
    }
    return true;
}

// The readers of a final change of (id, row) within the sweep s, as above;
// true when some reader was marked for a later sweep. Should a calculation
// on the spot throw, every reader not yet reached is marked, so that no
// change is lost for the run's next start.
bool ReachReaders(CalcScratch& s, int id, int row, bool allRows)
{
    s.SetSnapshot(id);
    // The list is copied: a calculation on the spot may change the lists.
    const std::size_t base = s_spotReaders.size();
    const CIDRegistry::WordSpan readers = CIDRegistry::Readers(id);
    s_spotReaders.insert(s_spotReaders.end(), readers.data, readers.data + readers.size);
    const std::size_t end = s_spotReaders.size();
    bool marked = false;
    try {
        for (std::size_t k = base; k < end; ++k) {
            const int d = s_spotReaders[k];
            if (!CIDRegistry::ValidID(d))
                continue;
            int r = allRows || CIDRegistry::RowCount(d) != CIDRegistry::RowCount(id) ? -1 : row;
            if (s.Waits(d, r) || CalcOnTheSpot(s, d, r, allRows))
                continue;
            if (MarkID(d, r, 0, allRows)) {
                marked = true;
                MarkReaders(d, r, allRows);
            }
        }
    } catch (...) {
        s_spotReaders.resize(base);
        MarkReaders(id, row, allRows);
        CIDRegistry::MarkValueChanged(id);
        throw;
    }
    s_spotReaders.resize(base);
    // A later sweep takes up what was marked, and sees the change too.
    if (marked)
        CIDRegistry::MarkValueChanged(id);
    return marked;
}

// The marking of a held change of (id, row), an ID of the tables: as a
// write's (SetNonFix (id, row, 1, 0) with its value-changed byte set), or,
// while a sweep's passes run and the change is final, as ReachReaders; the
// calculation that made the change has done its writes (so that a reader
// calculated on the spot reads none of its figures half made). Without
// calculate (the hold's scope left by an exception, or after a calculation
// on the spot threw), only as a write's.
void MarkHeldChange(int id, int row, bool calculate)
{
    const bool allRows = CIDRegistry::m_RelationAllCalc != 0;
    const bool self = MarkID(id, row, 0, allRows);
    // An object marked here or pending already (a calculating one) is
    // calculated again in a later sweep, and all its readers with it. With
    // the loop-break mode a sweep keeps no change for the next one.
    const bool final = !self && CIDRegistry::m_xNonFixTbl[id] == 0;
    CalcScratch* sweep = final && calculate && !CIDRegistry::m_xCalcLoopBreakMode ? RunningSweep() : nullptr;
    if (!sweep || static_cast<std::size_t>(id) >= sweep->slots) {
        MarkReaders(id, row, allRows);
        CIDRegistry::MarkValueChanged(id);
        return;
    }
    if (s_spotDepth == 0)
        ++s_spotChange;  // a hold ending inside a calculation on the spot continues its change
    ReachReaders(*sweep, id, row, allRows);
}

}  // namespace

void CIDObject::ChangeValue(int id, int row)
{
    if (!CIDRegistry::ValidID(id))
        return;
    UpdateView(id, row);
    SetNonFix(id, row, 1, 0);
    CIDRegistry::MarkValueChanged(id);
    if (CIDRegistry::m_IsAutoCalc && !CIDRegistry::m_IsCalcExecNow)
        zCalcAll();
}

void CIDObject::WriteChanged()
{
    if (CIDChangeHold::Holds(this)) [[unlikely]] {
        UpdateView(m_ID, m_Idx);
        return;
    }
    ChangeValue(m_ID, m_Idx);
}

// --- change holds -----------------------------------------------------------------------

CIDChangeHold* CIDChangeHold::s_innermost = nullptr;

// A hold keeps the rows removed while it lives, so that the objects it
// guards are never freed under it (and no new object takes the address of
// one that went).
CIDChangeHold::CIDChangeHold() : m_outer(s_innermost), m_unwinding(std::uncaught_exceptions())
{
    s_innermost = this;
    CIDRegistry::EnterKeep();
}

void CIDChangeHold::Guard(int id, int row)
{
    CIDObject* obj = CIDRegistry::ObjectAt(id, row);
    if (!obj)
        return;
    for (const Guarded& g : m_guarded)
        if (g.obj == obj)
            return;
    Guarded g{id, row, obj, {}};
    obj->TakeChangeMark(g.before);
    m_guarded.push_back(std::move(g));
}

bool CIDChangeHold::HoldsHere(const CIDObject* obj) const
{
    for (const CIDChangeHold* h = this; h; h = h->m_outer)
        for (const Guarded& g : h->m_guarded)
            if (g.obj == obj)
                return true;
    return false;
}

CIDChangeHold::~CIDChangeHold() noexcept(false)
{
    s_innermost = m_outer;  // what follows is no longer held by this hold
    // The kept rows go last, whatever throws.
    struct Leave {
        ~Leave() { CIDRegistry::LeaveKeep(); }
    } leave;
    const bool unwinding = std::uncaught_exceptions() != m_unwinding;
    std::exception_ptr failed;  // a calculation on the spot that threw
    bool handled = false;
    for (Guarded& g : m_guarded) {
        if (m_outer && m_outer->HoldsHere(g.obj))
            continue;  // the outer hold compares it with the value it took
        if (!CIDRegistry::ValidID(g.id))
            continue;
        // An object that is gone from its place (its rows were changed) is
        // taken as changed: the row change did its own handling.
        CIDObject* now = CIDRegistry::ObjectAt(g.id, g.row);
        if (now == g.obj) {
            CIDChangeMark after;
            now->TakeChangeMark(after);
            if (SameChangeMark(g.before, after))
                continue;
        }
        handled = true;
        // Nothing is calculated while an exception leaves the hold's scope;
        // after a failure the other targets are only marked.
        try {
            MarkHeldChange(g.id, g.row, !unwinding && !failed);
        } catch (...) {
            failed = std::current_exception();
        }
    }
    // A failure while an exception leaves the scope (no calculation then,
    // only marking) is not thrown: a second exception would end the program.
    if (failed && !unwinding)
        std::rethrow_exception(failed);
    // No recalculation while an exception leaves the hold's scope.
    if (handled && !unwinding && CIDRegistry::m_IsAutoCalc && !CIDRegistry::m_IsCalcExecNow)
        CIDObject::zCalcAll();
}

void CIDObject::SetCalcObject()
{
    if (m_RegID == -1 || !CIDRegistry::ValidID(m_ID))
        return;
    CIDRegistry::NoteCalculating(m_ID);
    m_ValueMode = IDVALUE_NONFIX;
    CIDRegistry::QueueNonFix(m_ID);
}

void CIDObject::CalcRelationEntry(const int* reads)
{
    const int id = m_ID;
    if (!CIDRegistry::ValidID(id))
        return;
    if (CIDRegistry::m_xRelationTbl[id]) {
        if (CIDRegistry::HasRows(id))
            CIDRegistry::RemoveReferences(id);
        CIDRegistry::SetRelation(id, nullptr);
    }
    if (reads) {
        std::unique_ptr<CWordArray> list = CIDRegistry::MakeList(reads);  // may grow the tables
        CIDRegistry::SetRelation(id, std::move(list));
        if (CIDRegistry::HasRows(id)) {
            const CIDRegistry::WordSpan& added = CIDRegistry::Relation(id);
            for (int i = 0; i < added.size; ++i)
                CIDRegistry::AddReader(added.data[i], id);
        }
    }
    SetCalcObject();
    SetNonFix(id, -1, 1, 0);
}

void CIDObject::zSetNonFixed(int id, int row)
{
    CIDObject* obj = CIDRegistry::ObjectAt(id, row);
    if (obj && obj->IsCalc()) {
        CIDRegistry::NoteCalculating(id);
        obj->m_ValueMode = IDVALUE_NONFIX;
        CIDRegistry::QueueNonFix(id);
    }
}

void CIDObject::zSetNonFixedAll()
{
    for (int id = 0; id <= CIDRegistry::m_xIDMax; ++id) {
        if (id + kAhead <= CIDRegistry::m_xIDMax)
            __builtin_prefetch(CIDRegistry::s_RowSlots[id + kAhead].row0, 1);
        // The rows through the ID's read slot: a single row without a look
        // at the row list's storage, a block of its own on the heap.
        const CIDRegistry::RowSlot& slot = CIDRegistry::s_RowSlots[id];
        if (slot.count == 0 || !slot.row0->IsCalc())
            continue;
        CIDRegistry::NoteCalculating(id);
        for (int i = 0; i < slot.count; ++i)
            slot.At(i)->m_ValueMode = IDVALUE_NONFIX;
        CIDRegistry::QueueNonFix(id);
    }
}

void CIDObject::zSetNonFixedRelation(int id, int row)
{
    if (!CIDRegistry::ValidID(id))
        return;
    SetNonFix(id, row, 1, 1);
    CIDRegistry::MarkValueChanged(id);
    if (CIDRegistry::m_IsAutoCalc && !CIDRegistry::m_IsCalcExecNow)
        zCalcAll();
}

// --- calculation ------------------------------------------------------------------------

namespace {

// The objects whose Calc is running: a chain of entries on the stack, one
// per running Calc, innermost first. One of them read again from inside
// (directly or round a cycle of on-demand calculations) gives its value as it
// stands, also when an input it read meanwhile marked it pending again:
// calculating it anew there would start the same reads again, without end
// when the cycle never settles.
class CalculatingNow;
CalculatingNow* s_calculating = nullptr;

class CalculatingNow {
public:
    explicit CalculatingNow(const CIDObject* obj) : m_obj(obj), m_outer(s_calculating) { s_calculating = this; }
    ~CalculatingNow() { s_calculating = m_outer; }
    CalculatingNow(const CalculatingNow&) = delete;
    CalculatingNow& operator=(const CalculatingNow&) = delete;

    const CIDObject* Object() const { return m_obj; }

    static bool Has(const CIDObject* obj)
    {
        for (const CalculatingNow* c = s_calculating; c; c = c->m_outer) {
            if (c->m_obj == obj)
                return true;
        }
        return false;
    }

private:
    const CIDObject* m_obj;
    CalculatingNow* m_outer;
};

bool IsCalculatingNow(const CIDObject* obj) { return CalculatingNow::Has(obj); }

}  // namespace

const CIDObject* CIDRegistry::RunningCalc() { return s_calculating ? s_calculating->Object() : nullptr; }

void CIDObject::TakeChangeMark(CIDChangeMark& mark)
{
    mark.kind = CIDChangeMark::kText;
    GetString(mark.text.emplace());
}

int SameChangeMark(const CIDChangeMark& before, const CIDChangeMark& after)
{
    if (before.kind != after.kind)
        return 0;  // one object keeps one kind of mark; never met
    if (before.kind == CIDChangeMark::kText) {
        if (before.text && after.text)
            return *before.text == *after.text ? 1 : 0;
        // A mark without its text holds the empty text.
        const CCmxIsValueString none;
        return (before.text ? *before.text : none) == (after.text ? *after.text : none) ? 1 : 0;
    }
    return before.state == after.state && before.value == after.value ? 1 : 0;
}

int CIDObject::CalcExec(int refresh, int* changed)
{
    // A Calc body that removes this very row (outside a run, where no run
    // keeps it) leaves the object to the end of the call, and its changed
    // text is reported for no row.
    const CIDRegistry::CKeepObject self(this);
    // Up to date from here on, so that a read of this object from inside its
    // own calculation takes the value as it stands.
    auto run = [this]() __attribute__((always_inline)) {
        const IDVALUE_MODE old = m_ValueMode;
        m_ValueMode = IDVALUE_FIX;
        int result;
        try {
            CalculatingNow running(this);
            result = CallCalcFunc();
        } catch (...) {
            m_ValueMode = old;  // not calculated: still pending
            throw;
        }
        m_ValueMode = IDVALUE_FIX;
        return result;
    };
    int result;
    int isChanged;
    if (const CCmxIsValueBCD* amount = CIDRegistry::MarkedAmount(this)) {
        // The amount's mark taken in place: its null state and, when set,
        // its stored integer.
        const bool wasNull = amount->IsNull();
        const __int128 was = wasNull ? 0 : amount->GetScaled();
        result = run();
        const bool isNull = amount->IsNull();
        isChanged = isNull != wasNull || (!isNull && amount->GetScaled() != was) ? 1 : 0;
    } else {
        CIDChangeMark before;
        TakeChangeMark(before);
        result = run();
        CIDChangeMark after;
        TakeChangeMark(after);
        isChanged = SameChangeMark(before, after) ? 0 : 1;
    }
    if (isChanged && !self.Gone()) {
        CIDRegistry::DropSearchIndex(m_ID);
        if (refresh)
            CIDRegistry::ReportView(m_ID, m_Idx);
    }
    if (changed)
        *changed = isChanged;
    return result;
}

void CIDObject::CalcPendingNow()
{
    if (!IsCalc() || IsCalculatingNow(this))
        return;
    const CIDRegistry::CKeepObject self(this);
    int changed = 0;
    CalcExec(1, &changed);
    if (changed && !self.Gone())
        ChangeValue(m_ID, m_Idx);
}

namespace {

// After a Calc body threw: every row collected by the sweep and not yet
// calculated gets its mode back and its ID is queued again, and the changed
// inputs seen by the sweep stay marked, so that the next zCalcAll takes up
// the work where this one stopped.
void RestoreAfterFailure(CalcScratch& s)
{
    const CalcScratch::Phase phase = s.phase;
    s.phase = CalcScratch::Idle;  // the queueing below is no re-marking
    s.ClearSchedule();
    for (std::size_t p = 0; p < s.work.size(); ++p) {
        const int id = s.work[p];
        if (!s.inMap[id])
            continue;  // done
        const int fromRow = static_cast<int>(p) == s.current ? std::max(s.rowPos, 0) : 0;
        for (int k = fromRow; k < s.rowCount[id]; ++k) {
            const CalcScratch::CollectedRow& cr = s.rows[static_cast<std::size_t>(s.rowStart[id] + k)];
            CIDObject* obj = CIDRegistry::ObjectAt(id, cr.row);
            if (obj && CIDRegistry::GetMode(obj) == IDVALUE_FIX)
                CIDRegistry::SetMode(obj, cr.mode);
        }
        s.inMap[id] = 0;
        s.inputCount[id] = 0;
        CIDRegistry::QueueNonFix(id);
    }
    if (phase == CalcScratch::Passes) {
        for (int id : s.snapshotIDs)
            CIDRegistry::MarkValueChanged(id);
    }
    s.ClearSnapshot();
    s.ClearForced();
    s.work.clear();
}

}  // namespace

// --- the steps of a run ----------------------------------------------------------------

namespace {

// Number of the entries of an ID's read list that name a pending ID with rows.
int PendingInputs(int id)
{
    int inputs = 0;
    const CIDRegistry::WordSpan reads = CIDRegistry::Relation(id);
    for (int i = 0; i < reads.size; ++i) {
        const int r = reads.data[i];
        if (CIDRegistry::ValidID(r) && CIDRegistry::m_xNonFixTbl[r] == 1 && CIDRegistry::HasRows(r))
            ++inputs;
    }
    return inputs;
}

// Takes a pending ID into the work list: its count of pending inputs and its
// pending rows, which count as up to date from here on (their old modes are
// kept for the clean-up after a failure). A forced row makes the ID forced.
void CollectID(CalcScratch& s, int id)
{
    s.work.push_back(id);
    s.inMap[id] = 1;
    s.inputCount[id] = PendingInputs(id);
    s.rowStart[id] = static_cast<int>(s.rows.size());
    const CIDRegistry::RowSlot& slot = CIDRegistry::s_RowSlots[id];
    // The rows of an ID none of whose rows calculates are all up to date.
    const int rowCount = CIDRegistry::MayCalculate(id) ? slot.count : 0;
    for (int i = 0; i < rowCount; ++i) {
        CIDObject* obj = slot.At(i);
        const IDVALUE_MODE mode = CIDRegistry::GetMode(obj);
        if (mode == IDVALUE_FIX)
            continue;
        s.rows.push_back(CalcScratch::CollectedRow{i, mode});
        if (mode == IDVALUE_NONFIX && !s.forced[id]) {
            s.forced[id] = 1;
            s.forcedIDs.push_back(id);
        }
        CIDRegistry::SetMode(obj, IDVALUE_FIX);
    }
    s.rowCount[id] = static_cast<int>(s.rows.size()) - s.rowStart[id];
}

// Starts a sweep: collects the pending IDs that have rows, in queue order, and
// empties the pending queue. False when nothing is left to calculate.
bool CollectPending(CalcScratch& s)
{
    CWordArray& pending = CIDRegistry::m_xNonFixIDArray;
    if (pending.GetSize() == 0)
        return false;
    s.slots = CIDRegistry::IDSlots();
    s.Size(s.slots);
    s.work.clear();
    s.rows.clear();
    s.phase = CalcScratch::Collecting;
    // Collecting queues nothing: the list stays as it is until emptied below.
    const INT_PTR pendingCount = pending.GetSize();
    const WORD* pendingIDs = &pending[0];
    for (INT_PTR k = 0; k < pendingCount; ++k) {
        if (k + kAhead < pendingCount)
            __builtin_prefetch(CIDRegistry::s_RowSlots[pendingIDs[k + kAhead]].row0, 1);
        const int id = pendingIDs[k];
        if (CIDRegistry::HasRows(id) && CIDRegistry::m_xNonFixTbl[id] == 1 && !s.inMap[id])
            CollectID(s, id);
    }
    // From here on a pending byte of 1 means "marked again during this sweep".
    for (INT_PTR k = 0; k < pendingCount; ++k)
        CIDRegistry::m_xNonFixTbl[pendingIDs[k]] = 0;
    pending.RemoveAll();
    if (s.work.empty()) {
        s.phase = CalcScratch::Idle;
        return false;
    }
    return true;
}

// The sweep's snapshot of the value-changed bytes; the bytes start afresh.
void TakeChangeSnapshot(CalcScratch& s)
{
    for (int id : CIDRegistry::s_ValueChanged) {
        CIDRegistry::m_xValueChangeTbl[id] = 0;
        if (static_cast<std::size_t>(id) < s.slots)
            s.SetSnapshot(id);
    }
    CIDRegistry::s_ValueChanged.clear();
}

// True when an ID of the read list changed, as this sweep has seen it.
bool AnInputChanged(const CalcScratch& s, const CIDRegistry::WordSpan& reads)
{
    for (int i = 0; i < reads.size; ++i) {
        const std::size_t r = reads.data[i];
        if (r < s.slots && s.snapshot[r])
            return true;
    }
    return false;
}

// An entry marked again during its sweep: its collected rows are pending
// again, to be calculated in a later sweep. With the loop-break mode the
// changed inputs it saw stay marked for that sweep.
void LeaveForLaterSweep(CalcScratch& s, int id, const CIDRegistry::WordSpan& reads)
{
    for (int k = 0; k < s.rowCount[id]; ++k) {
        CIDObject* obj = CIDRegistry::ObjectAt(id, s.rows[s.rowStart[id] + k].row);
        if (obj && CIDRegistry::GetMode(obj) == IDVALUE_FIX)
            CIDRegistry::SetMode(obj, IDVALUE_NONFIX_INPUT);
    }
    if (CIDRegistry::m_xCalcLoopBreakMode) {
        for (int i = 0; i < reads.size; ++i) {
            const std::size_t r = reads.data[i];
            if (r < s.slots && s.snapshot[r])
                CIDRegistry::MarkValueChanged(static_cast<int>(r));
        }
    }
}

// Whether an entry calculates: when forced (which is then used up), without a
// read list, or when one of its inputs changed.
bool MustCalculate(CalcScratch& s, int id, const CIDRegistry::WordSpan& reads)
{
    if (s.forced[id]) {
        s.forced[id] = 0;
        return true;
    }
    if (reads.size < 0)
        return true;  // no read list
    return AnInputChanged(s, reads);
}

// Calculates the collected rows of an entry in row order; a row whose text
// changed makes the entry a changed input for the IDs after it.
void CalculateRows(CalcScratch& s, int id)
{
    for (s.rowPos = 0; s.rowPos < s.rowCount[id]; ++s.rowPos) {
        CIDObject* obj = CIDRegistry::ObjectAt(id, s.rows[s.rowStart[id] + s.rowPos].row);
        if (!obj || !obj->IsCalc())
            continue;
        int changed = 0;
        obj->CalcExec(1, &changed);
        if (changed)
            s.SetSnapshot(id);
    }
}

// Done with an entry: its readers have one pending input less, and a reader
// left with none is ready.
void ReleaseReaders(CalcScratch& s, int id)
{
    const CIDRegistry::WordSpan readers = CIDRegistry::Readers(id);
    for (int i = 0; i < readers.size; ++i) {
        const std::size_t d = readers.data[i];
        if (d < s.slots && s.inMap[d] && s.inputCount[d] > 0 && --s.inputCount[d] == 0)
            s.Schedule(static_cast<int>(d));
    }
    s.inMap[id] = 0;
}

// Handles the entry at position p of the work list, when it is still ready;
// true when it was handled (and left the list).
bool HandleEntry(CalcScratch& s, int p)
{
    const int id = s.work[p];
    s.scheduled[id] = 0;
    // Not ready any more (a nested run took its mark) or done.
    if (!s.inMap[id] || (s.inputCount[id] > 0 && CIDRegistry::m_xNonFixTbl[id] == 0))
        return false;
    s.passPosition = p;
    s.current = p;
    s.rowPos = -1;
    const CIDRegistry::WordSpan reads = CIDRegistry::Relation(id);
    if (CIDRegistry::m_xNonFixTbl[id] == 1)
        LeaveForLaterSweep(s, id, reads);
    else if (MustCalculate(s, id, reads))
        CalculateRows(s, id);
    ReleaseReaders(s, id);
    return true;
}

// A pass that handled nothing met a cycle: the first entry still listed is
// let go as if its inputs were done.
void BreakCycle(CalcScratch& s, std::size_t& first)
{
    s.brokeCycle = true;
    while (!s.inMap[s.work[first]])
        ++first;
    s.inputCount[s.work[first]] = 0;
    s.passPosition = -1;
    s.Schedule(s.work[first]);
}

// One pass over the work list: the entries ready for it, in list order. The
// number of entries it handled.
std::size_t RunPass(CalcScratch& s)
{
    s.passPosition = -1;
    s.StartPass();
    std::size_t handled = 0;
    for (int p = s.TakeReady(); p != -1; p = s.TakeReady()) {
        // The object the next entry calculates first is asked from memory
        // while this one is handled: the objects of a sweep are too many to
        // stay in the cache between collecting and calculating them.
        const int next = s.PeekReady();
        if (next != -1)
            __builtin_prefetch(CIDRegistry::s_RowSlots[s.work[next]].row0);
        if (HandleEntry(s, p))
            ++handled;
    }
    return handled;
}

// Passes over the work list until it is empty; the entries without pending
// inputs are ready for the first one.
void RunPasses(CalcScratch& s)
{
    s.phase = CalcScratch::Passes;
    s.brokeCycle = false;
    s.StartSchedule(s.work.size());
    for (std::size_t p = 0; p < s.work.size(); ++p) {
        const int id = s.work[p];
        s.position[id] = static_cast<int>(p);
        s.scheduled[id] = 0;
    }
    s.passPosition = -1;
    for (int id : s.work) {
        if (s.inputCount[id] == 0)
            s.Schedule(id);
    }
    std::size_t remaining = s.work.size();
    std::size_t first = 0;  // no entry before it is left
    bool firstPass = true;
    std::size_t handledInPass = 0;
    while (remaining != 0) {
        if (!firstPass && handledInPass == 0)
            BreakCycle(s, first);
        firstPass = false;
        handledInPass = RunPass(s);
        remaining -= handledInPass;
    }
}

// Ends a sweep. Without the loop-break mode, when the sweep left IDs pending,
// the next sweep still sees what changed in this one.
void EndSweep(CalcScratch& s)
{
    s.ClearSchedule();
    s.work.clear();
    s.current = -1;
    s.phase = CalcScratch::Idle;
    if (!CIDRegistry::m_xCalcLoopBreakMode && CIDRegistry::m_xNonFixIDArray.GetSize() != 0) {
        for (int id : s.snapshotIDs)
            CIDRegistry::MarkValueChanged(id);
    }
    s.ClearSnapshot();
}

}  // namespace

void CIDObject::zCalcAll()
{
    const RunHookCall hook;
    if (s_calcDepth == 0)
        CIDRegistry::PackListsWhenDue();
    CalcRun run(CIDRegistry::m_IsCalcExecNow);
    CalcScratch& s = run.Scratch();
    s.Size(CIDRegistry::IDSlots());
    try {
        while (CollectPending(s)) {
            TakeChangeSnapshot(s);
            RunPasses(s);
            EndSweep(s);
        }
    } catch (...) {
        RestoreAfterFailure(s);
        throw;
    }
    s.ClearForced();

    if (CIDRegistry::m_xUpdateViewIDIdx.GetSize() != 0 && CIDRegistry::m_xUpdateViewMode)
        zUpdateView();
}
