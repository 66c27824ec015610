// Fennix: the registry of field objects and the typed field objects.
//
// Every field of the data model (an amount, text, flag or date of a form) is
// an object derived from CIDObject, registered under its item ID and a row
// index. The registry is class-wide: tables indexed by item ID hold each ID's
// row objects, its row count, the IDs its calculation reads and the reverse of
// that list, the row template of a repeating ID and the row-count links. The
// tables and the run state are the registry's own (fields/IDRegistry.h, not
// for other layers); everyone else meets them through CIDObject's public
// members, and an item class registers itself through the protected ones.
// Fields never point at each other; they read and write each other by (ID,
// row) through the accessors below, and every change marks the fields that
// read the changed one for recalculation (zCalcAll).
//
// Item IDs and row counts are 16-bit: IDs 0..65535, at most 65535 rows per ID.
// An item class derives from one of the typed classes at the end of this file,
// passes -1 to its constructor and calls IDEntry(id, reads) in its own
// constructor, so that the registry sees the item class's virtual functions:
//
//     class CRvItem : public CIDCalcNumber {
//     public:
//         CRvItem() : CIDCalcNumber(-1) { static const int reads[] = {100, 101, -1}; IDEntry(1234, reads); }
//     protected:
//         int Calc() override { m_Value = GetBCDValue(100) + GetBCDValue(101); return 1; }
//     };
//
// Single thread: everything runs on the thread that owns the data model.
#pragma once

#include "fields/IDIdxSet.h"
#include "fields/IDObjectException.h"
#include "fields/IDSlot.h"
#include "platform/mfc/Collections.h"
#include "values/CmxIsValue.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

#include <cstddef>
#include <optional>

// Kind of a field (CIDObject::GetKind).
typedef int IDC_KIND;
enum {
    IDC_KIND_PLAIN = 0,      // plain field
    IDC_KIND_INPUT = 1,      // entered by the user
    IDC_KIND_CALC = 2,       // calculated
    IDC_KIND_INPUTCALC = 3,  // switchable between entry and calculation
};

// Calculation state of a field object.
typedef int IDVALUE_MODE;
enum {
    IDVALUE_NONFIX = 0,        // pending: recalculate whatever its inputs did
    IDVALUE_FIX = 1,           // up to date
    IDVALUE_NONFIX_INPUT = 2,  // pending: recalculate when an input changed
};

// Mode of a field switchable between entry and calculation. Modes 3 and 4
// calculate. An int, so that a mode and an amount never get mixed up in the
// SetInitialValue overloads.
typedef int IDC_IC_MODE;
enum {
    IDC_IC_INPUT_FIXED = 1,  // entry, cannot be switched
    IDC_IC_INPUT = 2,        // entry, switchable
    IDC_IC_CALC = 3,         // calculation, switchable
    IDC_IC_CALC_FIXED = 4,   // calculation, cannot be switched
};

// Question of RelationValueChk.
typedef int RELATION_CHK;
enum {
    RELATION_CHK_ALL_SET = 0,   // is every input set?
    RELATION_CHK_ALL_NULL = 1,  // is every input null?
};

// How zGetMemberArraySize combines the members' row counts.
typedef int IDARRAY_SIZEMODE;
enum {
    IDARRAY_SIZE_MIN = 0,  // the smallest (any value other than 1)
    IDARRAY_SIZE_MAX = 1,  // the largest
};

// One item ID; -1 when none.
class CID {
public:
    CID() = default;
    CID(int id) : m_ID(id) {}
    CID& operator=(int id)
    {
        m_ID = id;
        return *this;
    }
    operator int() const { return m_ID; }

private:
    int m_ID = -1;
};

// An (item ID, row) pair; (-1, 0) by default.
class CIDIdx {
public:
    CIDIdx() = default;
    CIDIdx(int id, int row) : m_ID(id), m_Idx(row) {}

    int GetID() const { return m_ID; }
    int GetIdx() const { return m_Idx; }
    void GetIDIdx(int& id, int& row) const
    {
        id = m_ID;
        row = m_Idx;
    }
    void SetIDIdx(int id, int row)
    {
        m_ID = id;
        m_Idx = row;
    }
    // The hash key: the ID's low 16 bits high, the row's low 16 bits low.
    operator DWORD() const { return CIDIdxSet::Key(m_ID, m_Idx); }

private:
    int m_ID = -1;
    int m_Idx = 0;
};

inline bool operator==(const CIDIdx& a, const CIDIdx& b) { return a.GetID() == b.GetID() && a.GetIdx() == b.GetIdx(); }
inline bool operator!=(const CIDIdx& a, const CIDIdx& b) { return !(a == b); }

class CIDObject;
typedef CArray<CIDIdx> CIDIdxArray;

// What a read by ID and row needs of every ID, in one entry of the
// registry's tables: the row list's storage (null without rows), the object
// at row 0 (most reads go there, and this spares them the row list) and the
// row count. The registry keeps the entries current; the reads inlined into
// item classes below only look them up.
struct CIDReadSlot {
    CIDObject* const* rows = nullptr;
    CIDObject* row0 = nullptr;
    int count = 0;
    // The inlined amount reads' note of a class: an object whose virtual
    // table is amountClass is a plain or switchable amount field whose
    // amount slot is its class's own, with its amount amountOffset bytes
    // from the object. The full read notes the class of the objects it
    // finds so; the objects of one ID are mostly of one class. The note
    // holds for any object of that table, whatever its ID or row, and a
    // base class's table under construction is a table of its own: it is
    // never stale. Null: none noted yet.
    int amountOffset = 0;
    const void* amountClass = nullptr;
    // The object at a row below count.
    CIDObject* At(int row) const { return row == 0 ? row0 : rows[row]; }
};

// What a calculation keeps of a field before it runs and compares afterwards
// to tell whether the field changed. The rule is that of the text form: the
// field changed when its text (the GetString slot) is not the text it had.
// A field keeps that text itself (kText), unless it is a typed field whose
// text slot is the typed class's own: then the text is a function of the
// value alone, and the field keeps what the text is made of instead, which
// compares equal exactly when the texts would:
//  - kAmount: state 0 null, else 1, and the stored 128-bit integer (the
//    plain text is exact and trims trailing zeros, so "1.50" and "1.5" are
//    one value and one text; an amount that overflowed holds 0, as its text
//    "0" says);
//  - kFlag: state 0 null, else 1, and 0 or 1 (any value other than 0 reads
//    as "1");
//  - kDate: state 0 where the text is null (a null date or one without a
//    day number), else 1, and the YYYYMMDD number the text is written from.
// A text field keeps its text as it is (kText): its text form is the value.
// The text is made only for the marks that keep one, so that the marks of
// the other kinds cost no string.
struct CIDChangeMark {
    enum Kind { kText, kAmount, kFlag, kDate };
    Kind kind = kText;
    int state = 0;
    __int128 value = 0;
    std::optional<CCmxIsValueString> text;
};
// 1 when the two marks give one text.
int SameChangeMark(const CIDChangeMark& before, const CIDChangeMark& after);

class CIDObject {
public:
    // Registers the object under id (with no read list) unless id is -1. Item
    // classes pass -1 and call IDEntry themselves.
    explicit CIDObject(int id);
    // Copies ID, row index, grow-type flag and value mode; the copy is not
    // registered and its destruction unregisters nothing.
    CIDObject(const CIDObject& other);
    CIDObject& operator=(const CIDObject& other);
    // Unregisters the object (IDDelete).
    virtual ~CIDObject();

    // Field objects made with new come from the registry's own blocks
    // (fields/IDArena.cpp): the objects made one after another, as a group
    // model makes a form's, lie next to each other in memory.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    // The placement forms, which the two above would hide.
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    // --- the object ---------------------------------------------------------
    int GetID() const { return m_ID; }
    int GetIdx() const { return m_Idx; }
    CIDIdx GetIDIdx() const { return CIDIdx(m_ID, m_Idx); }
    int IsGrowType() const { return m_IsGrowType; }
    // Row count of the object's own ID; -1 when it has neither rows nor a row
    // template.
    int GetArraySize() const;
    // The value mode while IsCalc() is 1; otherwise 1 (up to date).
    IDVALUE_MODE GetValueMode() { return m_ValueMode == IDVALUE_FIX || !IsCalc() ? IDVALUE_FIX : m_ValueMode; }

    virtual CmxIsValueType GetDataType();
    virtual IDC_KIND GetKind();
    virtual int IsCalc();
    // 0 when the own value is set; a row group is empty when all members are.
    virtual int IsEmpty();

protected:
    // The value member, or null (returns 0).
    virtual int GetIsValue(CCmxIsValue*& value);
    // What the change check of CalcExec compares (CIDChangeMark): here the
    // text of the GetString slot.
    virtual void TakeChangeMark(CIDChangeMark& mark);

public:
    // Makes the value null (calculating fields keep theirs; a row group clears
    // its members), then runs the change handling.
    virtual void ClearValue();
    // Back to the initial value (and mode); change handling when it changed.
    virtual void InitializeValue();
    virtual int IsInitialValue();

protected:
    // Value slots. Get slots return 1 when the class serves the kind (the
    // value converted, null when the field is null), else a null value and 0.
    // Set slots store (converted) and return 1 when the stored value changed,
    // else 0; they do no change handling.
    virtual int GetBCD(CCmxIsValueBCD& value);
    virtual int SetBCD(CCmxIsValueBCD value);
    virtual int GetString(CCmxIsValueString& value);
    virtual int SetString(CCmxIsValueString value);
    virtual int GetBOOL(CCmxIsValueBOOL& value);
    virtual int SetBOOL(CCmxIsValueBOOL value);
    virtual int GetDate(CCmxIsValueFmDate& value);
    virtual int SetDate(CCmxIsValueFmDate value);

    // Stores the initial value (and mode); 1 when the value changed.
    virtual int Initialize();
    virtual int IsInitial();
    // Row-template item classes return 1 (and implement CreateIDObject).
    virtual int SetIsGrowType();
    // Check of an entered value (OutExec); 1 accepts.
    virtual int ValueCheck();
    // Hook after an entered value was accepted.
    virtual void ValueFixed();
    // Item classes compute their value here and return 1.
    virtual int Calc();
    virtual int CallCalcFunc();
    // A row group reacting to a member (memberID) or to itself (-1).
    virtual void SetStructValue(int memberID);

private:
    // Row-template classes return a new object of their own class.
    virtual CIDObject* CreateIDObject();

public:
    // --- registration -------------------------------------------------------
    // The IDs this ID's calculation reads, or null.
    CWordArray* GetRelation() const;
    // The member IDs of this row group, or null.
    CWordArray* GetStructMember() const;
    int IsStruct() const;
    int IsStructMember() const;
    // The row group this ID is a member of, or -1.
    int GetStructParent() const;
    int IsArraySizeCopy() const;

    // Sizes of the per-ID tables, only before the first registration: the
    // first allocation and the growth step (each when positive).
    static void InitializeEnvironment(int tableSize, int growSize);
    // Empties the registry. Objects still alive stay alive; their destructors
    // later find nothing to unregister. Rows the registry created itself are
    // destroyed.
    static void zInitializeIDObject();

    // --- lookups ------------------------------------------------------------
    // The object at (id, row), or null (exception mode: CIDObjectException).
    static CIDObject* zGetIDObject(int id, int row);
    // The object at (id, row), or null, whatever the exception mode: for the
    // searches that walk rows and take a missing object as no match.
    static CIDObject* zFindIDObject(int id, int row);
    // Row count, or -1 for an ID with neither rows nor a row template
    // (exception mode: CIDObjectException). A repeating ID with no rows: 0.
    static int zGetArraySize(int id)
    {
        // An ID with rows answers its count here; every other case below.
        if (static_cast<unsigned>(id) < static_cast<unsigned>(s_ReadSlotCount) && s_ReadSlots[id].rows)
            return s_ReadSlots[id].count;
        return ArraySizeOrFailure(id);
    }
    static CIDObject* zGetGrowIDObject(int id);
    static int zIsGrowType(int id);
    static IDC_KIND zGetKind(int id);
    // Every ID that has a row template or a row 0, ascending.
    static void zGetInstanceID(CWordArray& ids);

    // --- mode flags ---------------------------------------------------------
    // Plain getters and setters without side effects.
    static int zIsAutoCalc();
    static void zSetAutoCalc(int on);
    static int zIsStructAutoGrow();
    static void zSetStructAutoGrow(int on);
    static int zGetUpdateViewMode();
    static void zSetUpdateViewMode(int on);
    static int zGetIDExceptionMode();
    static void zSetIDExceptionMode(int on);
    static int zGetCalcLoopBreakMode();
    static void zSetCalcLoopBreakMode(int on);
    static int zGetRelationAllCalc();
    static void zSetRelationAllCalc(int on);
    // 1 while zCalcAll runs (a Calc body is on the stack), else 0. Read only:
    // the run sets it.
    static int zIsCalcExecNow();
    // The read guard of the tests (fields/IDReadGuard.h): while on, a read
    // made inside a Calc body of an item outside the running item's read
    // list fails. Off unless a test program switches it on.
    static int zIsReadGuard();
    static void zSetReadGuard(int on);

    // --- recalculation ------------------------------------------------------
    // Recalculates until nothing is pending, each field after the pending
    // fields it reads.
    static void zCalcAll();
    // Calculates this object once; *changed (when given) is 1 when its text
    // changed. Returns the result of CallCalcFunc.
    int CalcExec(int refresh, int* changed);
    // Marks (id, row) pending without propagation or calculation.
    static void zSetNonFixed(int id, int row);
    // Marks every row of every calculating ID pending (decided by row 0).
    static void zSetNonFixedAll();
    // Marks (id, row) and its dependents pending, forced, then calculates when
    // automatic calculation is on.
    static void zSetNonFixedRelation(int id, int row);

    // --- repeating rows and row groups --------------------------------------
    // Appends one row; the new row object, or null.
    static CIDObject* zAddIDObject(int id);
    static CIDObject* zAddIDObject(int id, CCmxIsValueBCD value);
    static CIDObject* zAddIDObject(int id, CCmxIsValueString value);
    // Removes that row, or every row for -1.
    static int zRemoveIDObject(int id, int row);
    // Removes every row of id and the matching rows of its followers.
    static int zRemoveIDObjectAll(int id);
    static int zSetArraySize(int id, int n);
    static int zMoveIDObject(int id, int from, int to);
    static int zGetMemberArraySize(int id, IDARRAY_SIZEMODE mode);
    static void zSetMemberArraySize(int id);
    static void zSetMemberArraySizeAll();
    static void zSetStructArraySize(int id);
    // Every group that is no member sized to its members, then every table
    // to the most rows one of its IDs has.
    static void zSetStructArraySizeAll();
    // The repeating IDs of one stored table (ended by -1): the rows of a
    // table are one. While automatic row growth is on and no calculation
    // runs, a row added, removed or moved, or a row count set, on any of
    // them is made on the top of each ID's row-count links (its row group
    // above every group, the ID it copies, or the ID itself), so that every
    // ID of the table has the same rows, whichever of them the screen, an
    // import or a host sizes. A control's own row operations inside a
    // calculation stay on the IDs it names. An ID entered again leaves its
    // table for the new one; an ID whose row template goes leaves its table.
    static void zTableRowsEntry(const int* ids);

    // --- view refresh -------------------------------------------------------
    // Reports the queued fields to the update listener, then empties the queue.
    static void zUpdateView();
    static void zClearUpdateViewData();
    // The queued (ID, row) pairs in queue order.
    static void zGetUpdateViewData(CIDIdxArray& out);

    // A value entered on the screen: stored, checked (with the row group's
    // check), then the change handling. 1 when accepted; 0 when a check
    // failed or the field refused the value (refused entries, below).
    int OutExec(CCmxIsValueBCD value, int originID, int originRow);
    int OutExec(CCmxIsValueString value, int originID, int originRow);
    // The check chain of an entry.
    int OutExec(int originID, int originRow);

    // --- values of this object ----------------------------------------------
    // While zCalcAll runs, a pending calculating object first recalculates.
    CCmxIsValueBCD GetBCDValue(int* ok);
    CCmxIsValueBCD GetBCDValue()
    {
        if (const CCmxIsValueBCD* own = ReadyAmount(this))
            return *own;
        return SlowCopy(GetBCDValue(static_cast<int*>(nullptr)));
    }
    CCmxIsValueString GetStringValue(int* ok = nullptr);
    CCmxIsValueBOOL GetBOOLValue(int* ok = nullptr);
    CCmxIsValueFmDate GetDateValue(int* ok = nullptr);
    CCmxIsValue* GetIsValue(int* ok = nullptr);
    // 1 when the stored value changed (then the change handling ran).
    int SetBCDValue(CCmxIsValueBCD value);
    int SetStringValue(CCmxIsValueString value);
    int SetBOOLValue(CCmxIsValueBOOL value);
    int SetDateValue(CCmxIsValueFmDate value);

    // --- another ID, at this object's row when both IDs have the same row
    // count, else row 0. An ID (own or other) outside the tables throws
    // std::out_of_range, the stand-in of the framework's invalid-argument
    // exception.
    CCmxIsValueBCD GetBCDValue(int id, int* ok);
    CCmxIsValueString GetStringValue(int id, int* ok);
    CCmxIsValueBOOL GetBOOLValue(int id, int* ok);
    CCmxIsValueFmDate GetDateValue(int id, int* ok);
    CCmxIsValue* GetIsValue(int id, int* ok);
    // Without the flag (GetBCDValue(id) reads item id, never the own value).
    CCmxIsValueBCD GetBCDValue(int id)
    {
        if (const CCmxIsValueBCD* own = RowRuleAmount(id))
            return *own;
        return SlowCopy(GetBCDValue(id, nullptr));
    }
    CCmxIsValueString GetStringValue(int id) { return GetStringValue(id, nullptr); }
    CCmxIsValueBOOL GetBOOLValue(int id) { return GetBOOLValue(id, nullptr); }
    CCmxIsValueFmDate GetDateValue(int id) { return GetDateValue(id, nullptr); }
    CCmxIsValue* GetIsValue(int id) { return GetIsValue(id, nullptr); }
    CIDObject* GetIDObject(int id);
    // The row rule itself: the row at which this object reads item id. Its
    // own row when it stands at a row of its ID (a row template, an
    // unregistered object or one of an emptied registry stands at none) and
    // id has the same row count; else row 0, also for an ID outside the
    // tables. Never throws.
    int PeerRow(int id) const;
    int SetBCDValue(int id, CCmxIsValueBCD value);
    int SetStringValue(int id, CCmxIsValueString value);
    int SetBOOLValue(int id, CCmxIsValueBOOL value);
    int SetDateValue(int id, CCmxIsValueFmDate value);

    // --- by (ID, row); the forms without a row use row 0 ---------------------
    static CCmxIsValueBCD zGetBCDValue(int id, int row, int* ok);
    static CCmxIsValueBCD zGetBCDValue(int id, int row)
    {
        if (const CCmxIsValueBCD* own = SlotAmount(id, row))
            return *own;
        return SlowCopy(zGetBCDValue(id, row, nullptr));
    }
    static CCmxIsValueString zGetStringValue(int id, int row, int* ok = nullptr);
    static CCmxIsValueBOOL zGetBOOLValue(int id, int row, int* ok = nullptr);
    static CCmxIsValueFmDate zGetDateValue(int id, int row, int* ok = nullptr);
    static CCmxIsValue* zGetIsValue(int id, int row, int* ok = nullptr);
    static CCmxIsValueBCD zGetBCDValue(int id, int* ok = nullptr) { return zGetBCDValue(id, 0, ok); }
    static CCmxIsValueString zGetStringValue(int id, int* ok = nullptr) { return zGetStringValue(id, 0, ok); }
    static CCmxIsValueBOOL zGetBOOLValue(int id, int* ok = nullptr) { return zGetBOOLValue(id, 0, ok); }
    static CCmxIsValueFmDate zGetDateValue(int id, int* ok = nullptr) { return zGetDateValue(id, 0, ok); }
    static CCmxIsValue* zGetIsValue(int id, int* ok = nullptr) { return zGetIsValue(id, 0, ok); }
    // 1 when the object took a changed value; 0 when it is missing, refused
    // the value or already held it.
    static int zSetBCDValue(int id, int row, CCmxIsValueBCD value);
    static int zSetStringValue(int id, int row, CCmxIsValueString value);
    static int zSetBOOLValue(int id, int row, CCmxIsValueBOOL value);
    static int zSetDateValue(int id, int row, CCmxIsValueFmDate value);
    static int zSetBCDValue(int id, CCmxIsValueBCD value) { return zSetBCDValue(id, 0, value); }
    static int zSetStringValue(int id, CCmxIsValueString value) { return zSetStringValue(id, 0, value); }
    static int zSetBOOLValue(int id, CCmxIsValueBOOL value) { return zSetBOOLValue(id, 0, value); }
    static int zSetDateValue(int id, CCmxIsValueFmDate value) { return zSetDateValue(id, 0, value); }
    static void zClearValue(int id, int row);
    static void zInitializeValue(int id, int row);
    // 1 when the object is missing or empty.
    static int zIsEmpty(int id, int row);
    // 0 when the object is missing.
    static int zIsInitialValue(int id, int row);

    // --- refused entries ----------------------------------------------------
    // A value entered into an input field from outside a calculation (typed,
    // imported, loaded) that the field cannot hold is refused, and the field
    // keeps its value and its mode: an amount beyond the amount's 26 integer
    // digits (a text of more digits reads as an amount that overflowed), a
    // text or an amount that reads as no date stored into a date field, a
    // part of a date that with the other parts can make no date
    // (DatePartIDEntry), a page count that is not a whole number from 0 to
    // the most pages its page set numbers (PageCountIDEntry). The setter
    // answers 0, as for a value the field held already, and OutExec answers
    // 0; in exception mode the refusal throws
    // CIDObjectException with its message, the field's ID and row. What a
    // Calc body writes is never refused.
    // The refusal of the last entry: 1 with the field and the message (CP932)
    // that says what the field takes; 0 when the last entry was not refused
    // (every entry starts by forgetting the one before).
    static int zGetRefusal(CIDIdx& where, CString& message);

protected:
    // Registers the object under id; reads is the -1-terminated list of the IDs
    // its Calc reads (null for none). The first registration of an ID fixes
    // its list. A negative ID, or one above 65535, registers nothing.
    void IDEntry(int id, const int* reads);
    // Makes this ID a row group over the -1-terminated member IDs (once).
    void StructIDEntry(const int* members);
    // This ID's row count follows id's (once).
    void ArraySizeCopyIDEntry(int id);
    // Replaces this ID's read list at run time and marks the ID pending.
    void CalcRelationEntry(const int* reads);
    // Marks this object pending (forced) and its dependents, then calculates
    // when automatic calculation is on.
    void SetNonFix();
    // Marks this object pending (forced) without propagation.
    void SetCalcObject();
    // Checks the values of the IDs this ID reads (RelationValueChk).
    int RelationValueCheck(RELATION_CHK check, int row);
    // Item id is the page count of a page set this object makes (a row per
    // page): an entry into it that is no whole number from 0 to most is
    // refused (refused entries, above). Held until the registry is emptied.
    void PageCountIDEntry(int id, int most);
    // Item part (an amount: era, year, month or day) is a part of the date
    // this object is: an amount typed into the part is refused, as a date
    // that does not exist, when AdmitDatePart of the date at the part's row
    // answers 0. Held until the registry is emptied.
    void DatePartIDEntry(int part);
    // Whether the date, with value typed into its part, can still make a
    // date; 1 here (a date class with parts answers).
    virtual int AdmitDatePart(int part, const CCmxIsValueBCD& value);
    // The checks of an entry, for the Set slots of the input classes: 1 when
    // this field takes the amount as its own value, or the date that the
    // typed amount or text made (nothing typed, a null value or a text of
    // blanks, makes none; anything else must make one); else the refusal is
    // noted (or thrown) and 0 returned. Inside a calculation every value is
    // taken.
    int AdmitAmount(const CCmxIsValueBCD& value);
    int AdmitDate(const CCmxIsValueBCD& typed, const CCmxIsValueFmDate& date);
    int AdmitDate(const CCmxIsValueString& typed, const CCmxIsValueFmDate& date);

private:
    friend class CIDRegistry;
    friend class CIDChangeHold;  // the marks of the objects it guards, their change handling

    // The registry's read slots by ID (s_ReadSlotCount of them: every ID up
    // to the highest one registered), for the reads inlined above. Each
    // inlined read serves only the common case, an up-to-date plain or
    // switchable amount field whose amount slot is its class's own, found
    // at its row; every other case takes the full read, which gives the
    // same answer the inlined one would.
    static const CIDReadSlot* s_ReadSlots;
    static int s_ReadSlotCount;
    // The read guard is on (zSetReadGuard): the inlined reads then take the
    // full read, which the guard watches (s_ReadSlotCount is 0 meanwhile).
    static int s_ReadGuard;
    // The amount at (id, row) when the inlined read serves it
    // (NotedAmount), else null.
    static const CCmxIsValueBCD* SlotAmount(int id, int row)
    {
        if (static_cast<unsigned>(id) >= static_cast<unsigned>(s_ReadSlotCount))
            return nullptr;
        const CIDReadSlot& slot = s_ReadSlots[id];
        if (static_cast<unsigned>(row) >= static_cast<unsigned>(slot.count))
            return nullptr;
        return NotedAmount(slot, slot.At(row));
    }
    // The amount this object reads as item id by the row rule (PeerRow)
    // when the inlined read serves it (NotedAmount); null also when either
    // ID is outside the tables or the object is missing.
    const CCmxIsValueBCD* RowRuleAmount(int id) const
    {
        const unsigned slots = static_cast<unsigned>(s_ReadSlotCount);
        if (static_cast<unsigned>(m_ID) >= slots || static_cast<unsigned>(id) >= slots)
            return nullptr;
        const CIDReadSlot* const table = s_ReadSlots;
        const CIDReadSlot& slot = table[id];
        // Row 0, a single field's only row, unless the ID repeats with the
        // reader's row count and the reader stands at one of its rows: then
        // that row. An ID without rows has no row 0 (null), since the slot's
        // row count is always the length of its row list.
        const CIDObject* obj = slot.row0;
        if (slot.count > 1 && static_cast<unsigned>(m_Idx) < static_cast<unsigned>(slot.count) &&
            slot.count == table[m_ID].count)
            obj = slot.rows[m_Idx];
        return NotedAmount(slot, obj);
    }
    // The amount of obj, an object of the slot's ID, when it is up to date
    // and of the class the slot noted; null otherwise (the full read then
    // serves it, and notes its class when it keeps the amount itself).
    static const CCmxIsValueBCD* NotedAmount(const CIDReadSlot& slot, const CIDObject* obj)
    {
#if FENNIX_SLOT_ADDRESSES
        if (!obj || obj->m_ValueMode != IDVALUE_FIX || FennixClassOf(obj) != slot.amountClass)
            return nullptr;
        return reinterpret_cast<const CCmxIsValueBCD*>(reinterpret_cast<const char*>(obj) + slot.amountOffset);
#else
        (void)slot;
        (void)obj;
        return nullptr;
#endif
    }
    // A copy of what the full read returned. The inlined reads return it as
    // a copy, so that the full read writes into a temporary of its own and
    // the caller's value has no address that escapes: the compiler can then
    // keep it in registers on the common path.
    static CCmxIsValueBCD SlowCopy(const CCmxIsValueBCD& value) { return value; }
    // The amount of obj when it is up to date and a plain or switchable
    // amount field whose amount slot is its class's own; null otherwise.
    static const CCmxIsValueBCD* ReadyAmount(CIDObject* obj)
    {
        if (!obj || obj->m_ValueMode != IDVALUE_FIX || s_ReadGuard)
            return nullptr;  // missing, or pending (the full read calculates it first while a run is on)
        return OwnAmount(obj);
    }
    // The amount of obj when it is a plain or switchable amount field whose
    // amount slot is its class's own, whatever its mode; null otherwise.
    static const CCmxIsValueBCD* OwnAmount(CIDObject* obj);
    // zGetArraySize for an ID without rows, or outside the tables.
    static int ArraySizeOrFailure(int id);

    int m_ID = -1;
    int m_Idx = -1;
    int m_IsGrowType = 0;
    IDVALUE_MODE m_ValueMode = IDVALUE_FIX;
    // Registration bookkeeping, never copied: the ID the object is registered
    // under (-1 when it is not) and the registry generation it belongs to
    // (zInitializeIDObject starts a new one, so that objects of an emptied
    // registry unregister nothing).
    int m_RegID = -1;
    unsigned m_Generation = 0;

    void IDDelete();
    void ClearOwnAndMembers();
    // While zCalcAll runs, a pending calculating object calculates first
    // (CIDRegistry::CalcOnDemand decides).
    void CalcPendingNow();
    // PeerRow of the member accessors, which reject an ID outside the tables
    // (std::out_of_range).
    int MemberRow(int id) const;
    int IsOriginOf(int originID, int originRow);

    static void ChangeValue(int id, int row);
    // The change handling of a write of this object that changed it; a
    // write that a change hold guards is only reported to the view.
    void WriteChanged();
    static int SetNonFix(int id, int row, int always, int forced);
    static void UpdateView(int id, int row);
    static void ChangeIDIdxEntry(int id, int row);
    static void StartChangeIDIdx();
    static void ValueChangeFunc();
};

// --- typed field objects ------------------------------------------------------
// Each holds one nullable value in m_Value and converts it to the other kinds on
// request. An item class's Calc assigns m_Value directly.
//
// The classes are written once, as templates over the value type, and named
// for each type below (CIDNumber, CIDCalcString, CIDInputDate, ...): an item
// class names and derives from those names. Every template is instantiated
// for its types once, in the library (extern template below). How each type
// reads as the other kinds and takes them is defined beside the slots, in
// IDTyped.cpp; what differs in a class's shape is CIDValueShape.

// The shape of the typed classes of one value type.
template <class T>
struct CIDValueShape;

template <>
struct CIDValueShape<CCmxIsValueBOOL> {
    static constexpr CmxIsValueType kType = CMX_VALUE_BOOL;
    static constexpr bool kInitialConstructor = true;  // CIDInputBOOL(id, initial)
    static constexpr bool kVirtualInitialValue = false;
};

template <>
struct CIDValueShape<CCmxIsValueBCD> {
    static constexpr CmxIsValueType kType = CMX_VALUE_BCD;
    static constexpr bool kInitialConstructor = true;
    // CIDInputNumber's SetInitialValue is a virtual slot of its own.
    static constexpr bool kVirtualInitialValue = true;
};

template <>
struct CIDValueShape<CCmxIsValueString> {
    static constexpr CmxIsValueType kType = CMX_VALUE_STRING;
    static constexpr bool kInitialConstructor = true;
    static constexpr bool kVirtualInitialValue = false;
};

template <>
struct CIDValueShape<CCmxIsValueFmDate> {
    static constexpr CmxIsValueType kType = CMX_VALUE_DATE;
    static constexpr bool kInitialConstructor = false;  // no CIDInputDate(id, initial)
    static constexpr bool kVirtualInitialValue = false;
};

// A plain field of value type T (CIDBOOL, CIDNumber, CIDString, CIDDate). Its
// Get slots serve the own kind, amounts and texts, and flags and dates as the
// type allows: a flag is not served as a date, nor a date as a flag.
template <class T>
class CIDTypedField : public CIDObject {
public:
    explicit CIDTypedField(int id) : CIDObject(id) { NoteOwnTextSlot(this); }
    CmxIsValueType GetDataType() override { return CIDValueShape<T>::kType; }
    using CIDObject::GetIsValue;

protected:
    int GetIsValue(CCmxIsValue*& value) override;
    // The value's own mark while the text slot is this class's.
    void TakeChangeMark(CIDChangeMark& mark) override;
    int GetBCD(CCmxIsValueBCD& value) override;
    int GetString(CCmxIsValueString& value) override;
    int GetBOOL(CCmxIsValueBOOL& value) override;
    int GetDate(CCmxIsValueFmDate& value) override;

    T m_Value;

private:
    // The text and amount slots of this class, taken by the constructor while
    // the object is of this class; TakeChangeMark and the registry's reads
    // compare an object's slots with them.
    static const void* s_OwnTextSlot;
    static const void* s_OwnAmountSlot;
    static const void* s_OwnMarkSlot;
    // The Get slot of the class's own kind (GetBCD of an amount, GetString
    // of a text, GetBOOL of a flag, GetDate of a date).
    static const void* s_OwnKindSlot;
    static void NoteOwnTextSlot(CIDTypedField* self);
    friend class CIDRegistry;
    friend class CIDObject;  // OwnAmount
};

// A calculated field (CIDCalcBOOL, CIDCalcNumber, CIDCalcString, CIDCalcDate).
template <class T>
class CIDCalcField : public CIDTypedField<T> {
public:
    explicit CIDCalcField(int id) : CIDTypedField<T>(id) {}
    IDC_KIND GetKind() override { return IDC_KIND_CALC; }
    int IsCalc() override { return 1; }

protected:
    int RelationValueChk(RELATION_CHK check, int row) { return this->RelationValueCheck(check, row); }
};

// The initial value of an entered field and its setter, which keeps it and
// resets the value to it; a virtual slot where the shape says so.
template <class T, bool Virtual = CIDValueShape<T>::kVirtualInitialValue>
class CIDInitialValue;

template <class T>
class CIDInitialValue<T, false> : public CIDTypedField<T> {
public:
    explicit CIDInitialValue(int id) : CIDTypedField<T>(id) {}
    void SetInitialValue(T initial);

protected:
    T m_InitialValue;
};

template <class T>
class CIDInitialValue<T, true> : public CIDTypedField<T> {
public:
    explicit CIDInitialValue(int id) : CIDTypedField<T>(id) {}
    virtual void SetInitialValue(T initial);

protected:
    T m_InitialValue;
};

// A field entered by the user (CIDInputBOOL, CIDInputNumber, CIDInputString,
// CIDInputDate). A value of another kind is converted and stored through the
// slot of the own kind; a kind the type does not take is refused (0). An
// amount or a text stored into a date is read as a YYYYMMDD number; one that
// equals the current value read as that kind changes nothing (0), any other
// one is stored (an invalid date makes the field null) and gives 1.
template <class T>
class CIDInputField : public CIDInitialValue<T> {
public:
    explicit CIDInputField(int id) : CIDInitialValue<T>(id) {}
    // Registers under id (no read list) unless id is -1, then takes the
    // initial value.
    CIDInputField(int id, T initial) requires(CIDValueShape<T>::kInitialConstructor);
    IDC_KIND GetKind() override { return IDC_KIND_INPUT; }

protected:
    int SetBCD(CCmxIsValueBCD value) override;
    int SetString(CCmxIsValueString value) override;
    int SetBOOL(CCmxIsValueBOOL value) override;
    int SetDate(CCmxIsValueFmDate value) override;
    int Initialize() override;
    int IsInitial() override;

private:
    // The Set slots' common body, and the store through the own kind's slot.
    template <class K>
    int Take(const K& value);
    int StoreOwn(const T& value);
};

// Base of the fields switchable between entry and calculation. In modes 3 and 4
// the field calculates and refuses every stored value.
class CIDInputCalc : public CIDObject {
public:
    CIDInputCalc(int id, IDC_IC_MODE mode) : CIDObject(id), m_ICMode(mode) {}
    IDC_KIND GetKind() override { return IDC_KIND_INPUTCALC; }
    int IsCalc() override { return m_ICMode == IDC_IC_CALC || m_ICMode == IDC_IC_CALC_FIXED ? 1 : 0; }

    virtual IDC_IC_MODE GetICMode();
    // Stores the mode; from entry (1, 2) to calculation (3, 4) marks the field
    // pending and recalculates (automatic calculation on). The value stays.
    virtual void SetICMode(IDC_IC_MODE mode);
    // The user's switch: refused (0) when the current or the asked mode is 1
    // or 4; 0 toggles between 2 and 3. 1 when done.
    virtual int ChangeICMode(IDC_IC_MODE mode);

protected:
    int RelationValueChk(RELATION_CHK check, int row) { return RelationValueCheck(check, row); }

    IDC_IC_MODE m_ICMode;
};

// A switchable field (CIDInputCalcNumber, CIDInputCalcString,
// CIDInputCalcDate): read as the plain field of its type, stored as the
// entered one while in an entry mode.
template <class T>
class CIDInputCalcField : public CIDInputCalc {
public:
    CIDInputCalcField(int id, IDC_IC_MODE mode);
    CmxIsValueType GetDataType() override { return CIDValueShape<T>::kType; }
    using CIDObject::GetIsValue;

    void SetInitialValue(T initial);
    void SetInitialValue(T initial, IDC_IC_MODE mode);
    void SetInitialValue(IDC_IC_MODE mode);

protected:
    int GetIsValue(CCmxIsValue*& value) override;
    void TakeChangeMark(CIDChangeMark& mark) override;
    int GetBCD(CCmxIsValueBCD& value) override;
    int GetString(CCmxIsValueString& value) override;
    int GetBOOL(CCmxIsValueBOOL& value) override;
    int GetDate(CCmxIsValueFmDate& value) override;
    int SetBCD(CCmxIsValueBCD value) override;
    int SetString(CCmxIsValueString value) override;
    int SetBOOL(CCmxIsValueBOOL value) override;
    int SetDate(CCmxIsValueFmDate value) override;
    int Initialize() override;
    int IsInitial() override;

    T m_Value;
    T m_InitialValue;
    IDC_IC_MODE m_InitialICMode;

private:
    template <class K>
    int Take(const K& value);
    int StoreOwn(const T& value);

    // As in the plain field.
    static const void* s_OwnTextSlot;
    static const void* s_OwnAmountSlot;
    static const void* s_OwnMarkSlot;
    static const void* s_OwnKindSlot;
    friend class CIDRegistry;
    friend class CIDObject;  // OwnAmount
};

inline const CCmxIsValueBCD* CIDObject::OwnAmount(CIDObject* obj)
{
#if FENNIX_SLOT_ADDRESSES
    using Plain = CIDTypedField<CCmxIsValueBCD>;
    using Switchable = CIDInputCalcField<CCmxIsValueBCD>;
    // The slot is never null here; the classes' own slots are null until
    // their first object was made.
    const void* slot = FennixSlotAddress(obj, &CIDObject::GetBCD);
    const void* plain = Plain::s_OwnAmountSlot;
    const void* switchable = Switchable::s_OwnAmountSlot;
    if (slot == plain)  // unless one function serves both classes (never cast then)
        return slot != switchable ? &static_cast<Plain*>(obj)->m_Value : nullptr;
    if (slot == switchable)
        return &static_cast<Switchable*>(obj)->m_Value;
    return nullptr;
#else
    (void)obj;
    return nullptr;
#endif
}

// Each instantiation is compiled once, in IDTyped.cpp.
extern template class CIDTypedField<CCmxIsValueBOOL>;
extern template class CIDTypedField<CCmxIsValueBCD>;
extern template class CIDTypedField<CCmxIsValueString>;
extern template class CIDTypedField<CCmxIsValueFmDate>;
extern template class CIDCalcField<CCmxIsValueBOOL>;
extern template class CIDCalcField<CCmxIsValueBCD>;
extern template class CIDCalcField<CCmxIsValueString>;
extern template class CIDCalcField<CCmxIsValueFmDate>;
extern template class CIDInitialValue<CCmxIsValueBOOL>;
extern template class CIDInitialValue<CCmxIsValueBCD>;
extern template class CIDInitialValue<CCmxIsValueString>;
extern template class CIDInitialValue<CCmxIsValueFmDate>;
extern template class CIDInputField<CCmxIsValueBOOL>;
extern template class CIDInputField<CCmxIsValueBCD>;
extern template class CIDInputField<CCmxIsValueString>;
extern template class CIDInputField<CCmxIsValueFmDate>;
extern template class CIDInputCalcField<CCmxIsValueBCD>;
extern template class CIDInputCalcField<CCmxIsValueString>;
extern template class CIDInputCalcField<CCmxIsValueFmDate>;

// The names item classes derive from. There is no switchable flag.
using CIDBOOL = CIDTypedField<CCmxIsValueBOOL>;
using CIDNumber = CIDTypedField<CCmxIsValueBCD>;
using CIDString = CIDTypedField<CCmxIsValueString>;
using CIDDate = CIDTypedField<CCmxIsValueFmDate>;
using CIDCalcBOOL = CIDCalcField<CCmxIsValueBOOL>;
using CIDCalcNumber = CIDCalcField<CCmxIsValueBCD>;
using CIDCalcString = CIDCalcField<CCmxIsValueString>;
using CIDCalcDate = CIDCalcField<CCmxIsValueFmDate>;
using CIDInputBOOL = CIDInputField<CCmxIsValueBOOL>;
using CIDInputNumber = CIDInputField<CCmxIsValueBCD>;
using CIDInputString = CIDInputField<CCmxIsValueString>;
using CIDInputDate = CIDInputField<CCmxIsValueFmDate>;
using CIDInputCalcNumber = CIDInputCalcField<CCmxIsValueBCD>;
using CIDInputCalcString = CIDInputCalcField<CCmxIsValueString>;
using CIDInputCalcDate = CIDInputCalcField<CCmxIsValueFmDate>;
