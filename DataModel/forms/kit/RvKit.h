// The forms kit: what every item class of the forms, statements and dialogs
// stands on.
//
// An item of a form is a class under its given name that knows its item ID,
// the IDs its value depends on and its rule. Nine in ten items follow one of a
// dozen rules; for them the class is one line over a rule base of this kit:
//
//     RV_ITEM(CRvKUAI_010_00720, CRvChain<CIDCalcNumber>, 3935, (3903, 3934), "+-");
//
// declares the class CRvKUAI_010_00720 with `kId` 3935 and `kReads`
// {3903, 3934, -1}, whose value is 3903 - 3934 by the amount rules. An item
// whose rule is its own is written out beside the one-liners, on CRvCalc:
//
//     class CRvKUAI_010_00880A : public CRvCalc<CIDCalcNumber> {
//     public:
//         static constexpr int kId = 3956;
//         static constexpr int kReads[] = {6057, 6020, 6063, -1};
//         explicit CRvKUAI_010_00880A(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }
//     protected:
//         int Calc() override;   // reads with Num(6057), Text(...), ...
//     };
//
// Generic items that the factory makes with constant arguments are one line
// of the family's maker table, RV_MAKE(4028, CIDInputNumber, CCmxIsValueBCD("0")).
//
// Each family source ends by including its generated items file
// ("<source>.items.inc"), which the build writes from the source: the makers
// of its classes, the classes of its offset copies, and nothing written by
// hand. The build tool (tools/catalogue) reads the family sources and their
// catalogue fragments (the .map files beside them) and fails with file and
// line when they disagree; docs/decisions.md "Forms kit" describes the scheme.
//
// IDs written in a class are the IDs of the family's first copy. An offset
// copy (RV_OFFSET_COPY) makes the same classes a second time under other names
// with every ID moved by its map: the rule bases register the moved IDs, and
// hand-written Calc bodies read through Num(), Text(), Flag(), Date() and Id(),
// which move the ID they are given.
//
// Reads follow the registry's row rule: another item is read at this object's
// own row when both items have the same row count, else at row 0. Every Calc
// of the kit returns 1.
#pragma once

#include "DataModel/forms/kit/RvItemIndex.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDBases.h"

#include <type_traits>

// --- ID maps of offset copies -------------------------------------------------------------------

// The IDs first to last (both included) move by offset.
struct RvIdShift {
    int first;
    int last;
    int offset;
};
// One ID moves to another, whatever the shifts say (an ID that a copy reads
// from elsewhere, or one that is ordered differently in the copy).
struct RvIdMove {
    int from;
    int to;
};

// How an offset copy moves IDs: a moved ID first, then the first shift whose
// range holds the ID; any other ID stays as it is (items that both copies
// read, such as the basic information). -1 stays -1. The map of a copy whose
// items repeat (RV_OFFSET_COPY_ROWS) also makes the copied items row types.
class CRvIdMap {
public:
    constexpr CRvIdMap() = default;
    constexpr CRvIdMap(const RvIdShift* shifts, const RvIdMove* moves, bool rows = false)
        : m_Shifts(shifts), m_Moves(moves), m_Rows(rows)
    {
    }

    int operator()(int id) const
    {
        if (id < 0)
            return id;
        for (const RvIdMove* m = m_Moves; m && m->from != -1; ++m)
            if (m->from == id)
                return m->to;
        for (const RvIdShift* s = m_Shifts; s && s->last != -1; ++s)
            if (id >= s->first && id <= s->last)
                return id + s->offset;
        return id;
    }

    // 1 when the items made with this map repeat, whatever their base.
    bool Rows() const { return m_Rows; }

private:
    const RvIdShift* m_Shifts = nullptr;  // ended by last -1
    const RvIdMove* m_Moves = nullptr;    // ended by from -1
    bool m_Rows = false;
};

// The map of a family's first copy: every ID stays.
inline constexpr CRvIdMap kRvSameIds{};

// --- page sets --------------------------------------------------------------------------------

// The most pages a page set of a statement numbers ("k/n", one row per
// page). A page control registers its count with it
// (CIDObject::PageCountIDEntry), so that a count typed above it is refused
// with a message and the set keeps its rows, and never makes more rows.
inline constexpr int kRvMaxPages = 999;

// --- the item base ----------------------------------------------------------------------------

// The modes of an input-or-calculated item: the mode it is made with and the
// initial mode it is given after registering (3, 3 unless its rule says otherwise).
struct RvIC {
    IDC_IC_MODE made = IDC_IC_CALC;
    IDC_IC_MODE initial = IDC_IC_CALC;
};

template <class B>
inline constexpr bool kRvIsInputCalc = std::is_base_of_v<CIDInputCalc, B>;

// A repeating item: B's objects are the rows of a repeating ID. A new row is
// an object of the same item class as the ID's first object: RV_ITEM and
// RV_GROUP classes and the classes of offset copies make it themselves; for a
// hand-written class the item index makes it.
template <class B>
class CRvRows : public B {
public:
    template <class... A>
    explicit CRvRows(A... a) : B(a...)
    {
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return RvMakeItem(this->GetID()); }
};

// What every kit item is: the typed field object B made with ID -1, the map of
// its copy, and the reads by unmoved ID that Calc bodies use.
template <class B>
class CRvItemBase : public B {
protected:
    explicit CRvItemBase(const CRvIdMap& map, RvIC ic = {})
        requires kRvIsInputCalc<B>
        : B(-1, ic.made), m_Map(&map), m_Initial(ic.initial)
    {
    }
    explicit CRvItemBase(const CRvIdMap& map, RvIC = {})
        requires(!kRvIsInputCalc<B>)
        : B(-1), m_Map(&map)
    {
    }

    // Registers the object under the moved id with the moved read list
    // (-1-ended, or null), then gives an input-or-calculated item its initial
    // mode.
    void Register(int id, const int* reads);

    // The ID as this copy has it.
    int Id(int id) const { return (*m_Map)(id); }
    // The row at which this object reads item id (its own row when both have
    // the same row count, else row 0).
    int RowOf(int id) const;
    // Values of another item (given by its unmoved ID) read by the row rule.
    CCmxIsValueBCD Num(int id) { return this->GetBCDValue(Id(id)); }
    CCmxIsValueString Text(int id) { return this->GetStringValue(Id(id)); }
    CCmxIsValueBOOL Flag(int id) { return this->GetBOOLValue(Id(id)); }
    CCmxIsValueFmDate Date(int id) { return this->GetDateValue(Id(id)); }
    // 1 when the flag of item id equals TRUE; a null flag is not TRUE.
    int IsTrue(int id);
    // Values at a given row (row 0 for the single items of other sheets).
    CCmxIsValueBCD NumAt(int id, int row) { return CIDObject::zGetBCDValue(Id(id), row); }
    CCmxIsValueString TextAt(int id, int row) { return CIDObject::zGetStringValue(Id(id), row); }
    CCmxIsValueBOOL FlagAt(int id, int row) { return CIDObject::zGetBOOLValue(Id(id), row); }

    // The IDs this item registered (moved), in the order of its read list.
    int ReadCount() const;
    int ReadAt(int index) const;

    // A row type when its base is one, or when its copy's map makes the items
    // repeat (the registry asks while the item registers, so the map decides
    // here, not a class of the copy).
    int SetIsGrowType() override { return m_Map->Rows() ? 1 : B::SetIsGrowType(); }

    const CRvIdMap* m_Map;
    IDC_IC_MODE m_Initial = IDC_IC_CALC;
};

// The base of a hand-written item: the class registers itself in its
// constructor (Register(kId, kReads)) and overrides Calc.
template <class B>
class CRvCalc : public CRvItemBase<B> {
protected:
    explicit CRvCalc(const CRvIdMap& map, RvIC ic = {}) : CRvItemBase<B>(map, ic) {}
};

// --- rule bases ---------------------------------------------------------------------------------
// Each takes the map, the item ID and the read list first (RV_ITEM passes
// them), then the arguments of its rule. Operands are the reads by position.
// The value type is B's: a copy of a text item copies texts, and so on.

// An input item with an initial value: a constant (an amount or text in
// text form, or a flag 0 or 1), the value of a helper function (a position or
// a flag), or the text a settings function gives (null included).
struct RvInitial {
    constexpr RvInitial(const char* text) : text(text) {}
    constexpr RvInitial(int (*function)()) : function(function) {}
    constexpr RvInitial(CCmxIsValueString (*textFunction)()) : textFunction(textFunction) {}
    constexpr explicit RvInitial(bool flag) : text(flag ? "1" : "0"), isFlag(true) {}
    const char* text = nullptr;
    int (*function)() = nullptr;
    CCmxIsValueString (*textFunction)() = nullptr;
    bool isFlag = false;
};

template <class B>
class CRvInput : public CRvItemBase<B> {
public:
    CRvInput(const CRvIdMap& map, int id, const int* reads, RvInitial initial);
};

// A constant value (an amount or a text, in text form); input-or-calculated
// items hold it while they calculate.
template <class B>
class CRvConst : public CRvItemBase<B> {
public:
    CRvConst(const CRvIdMap& map, int id, const int* reads, const char* value, RvIC ic = {});

protected:
    int Calc() override;
    const char* m_Text;
};

// An input-or-calculated item whose calculation keeps the value it holds,
// whatever its mode: figures that come in with exchanged or imported data and
// that nothing here computes. It takes its initial mode (RvIC) and reads
// nothing as a rule.
template <class B>
class CRvKeep : public CRvItemBase<B> {
public:
    CRvKeep(const CRvIdMap& map, int id, const int* reads, RvIC ic = {});

protected:
    int Calc() override;
};

// The value of the first read item (null included).
template <class B>
class CRvCopy : public CRvItemBase<B> {
public:
    CRvCopy(const CRvIdMap& map, int id, const int* reads, RvIC ic = {});

protected:
    int Calc() override;
};

// Reads (option, source): null, then the source's value when the option flag
// is TRUE (a null option is not TRUE). An inverted gate copies while the
// option is not TRUE.
enum class RvGate { WhenTrue, WhenNotTrue };
template <class B>
class CRvGatedCopy : public CRvItemBase<B> {
public:
    CRvGatedCopy(const CRvIdMap& map, int id, const int* reads, RvGate gate = RvGate::WhenTrue, RvIC ic = {});

protected:
    int Calc() override;
    RvGate m_Gate;
};

// The print copy of a flag. Reads (option, source): FALSE, then the source's
// flag, null included, while the option flag is TRUE (a null option is not
// TRUE). With its option off it prints an empty box; with the option on and
// a null source it is null.
template <class B>
class CRvGatedFlag : public CRvItemBase<B> {
public:
    CRvGatedFlag(const CRvIdMap& map, int id, const int* reads);

protected:
    int Calc() override;
};

// The gated copy of a page whose read list names the source first. Reads
// (source, option): null, then the source's value while the option flag is
// TRUE (a null option is not TRUE).
template <class B>
class CRvSourceGatedCopy : public CRvItemBase<B> {
public:
    CRvSourceGatedCopy(const CRvIdMap& map, int id, const int* reads, RvIC ic = {});

protected:
    int Calc() override;
};

// The text of the first read item at row 0 in a printf format ("%02d": the
// era year 6 prints "06"); null when that item is null.
template <class B>
class CRvFormat : public CRvItemBase<B> {
public:
    CRvFormat(const CRvIdMap& map, int id, const int* reads, const char* format, RvIC ic = {});

protected:
    int Calc() override;
    const char* m_Format;
};

// Options of a chain.
enum RvChainOption : unsigned {
    RvChainPlain = 0,
    RvFloorAtZero = 1,  // a result below 0 becomes 0 (null stays null)
};

// A linear chain over the reads, left to right, one letter per read:
//   '+' adds the item, '-' subtracts it, 'S' adds the sum of all its rows,
//   'M' subtracts the sum of all its rows, 'G' is a guard (while it holds
//   TRUE the value is null and nothing is computed), '.' is read only.
// By the amount rules a result is null only when every operand is null.
template <class B>
class CRvChain : public CRvItemBase<B> {
public:
    CRvChain(const CRvIdMap& map, int id, const int* reads, const char* ops, unsigned options = RvChainPlain,
             RvIC ic = {});

protected:
    int Calc() override;
    const char* m_Ops;
    unsigned m_Options;
};

// The sum of every row of the one read item (CCmxIDAutoSum over rows 0 to the
// last); null when every row is null.
class CRvRowSum : public CRvItemBase<CCmxIDAutoSum> {
public:
    CRvRowSum(const CRvIdMap& map, int id, const int* reads);
};

// Reads (value, label): the value while the label is null (WhenEmpty), or
// while it holds a text (WhenSet); null otherwise.
enum class RvLabel { WhenEmpty, WhenSet };
template <class B>
class CRvByLabel : public CRvItemBase<B> {
public:
    CRvByLabel(const CRvIdMap& map, int id, const int* reads, RvLabel when, RvIC ic = {});

protected:
    int Calc() override;
    RvLabel m_When;
};

// The text of a choice list at the position equal to the own row (a single
// item holds position 0).
template <class B>
class CRvListText : public CRvItemBase<B> {
public:
    CRvListText(const CRvIdMap& map, int id, const int* reads, CString (*text)(int position));

protected:
    int Calc() override;
    CString (*m_TextOf)(int position);
};

// A flag from the first read item, TRUE or FALSE (never null):
//   IsTrue    the flag equals TRUE
//   NotEmpty  the item holds a value (a text that is not empty, any amount)
//   IsZero    its whole-number value is 0 (a null amount counts as 0)
//   CodeIn    the code that code(id, row) gives is one of codes (-1-ended)
// Negated flags give the opposite.
enum class RvTest { IsTrue, NotEmpty, IsZero, CodeIn };
template <class B>
class CRvFlagOf : public CRvItemBase<B> {
public:
    CRvFlagOf(const CRvIdMap& map, int id, const int* reads, RvTest test, bool negated = false);
    CRvFlagOf(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row), const int* codes,
              bool negated = false);

protected:
    int Calc() override;
    RvTest m_Test;
    bool m_Negated;
    int (*m_Code)(int id, int row) = nullptr;
    const int* m_Codes = nullptr;
};

// How a mark compares its choice with its number.
enum class RvChoice {
    Integer,  // the choice read as a whole number (cut toward zero; a null choice reads 0)
    Amount,   // the choice equals the number as an amount (a null choice equals none)
};

// A printed mark of a choice, TRUE or null, never FALSE. Reads (choice): null,
// then TRUE while the choice at the own row matches n. With a code function,
// the code that code(choice, row) gives for the stored position is compared
// (a position outside the list gives -1, which matches no mark).
template <class B>
class CRvMark : public CRvItemBase<B> {
public:
    CRvMark(const CRvIdMap& map, int id, const int* reads, int n, RvChoice read = RvChoice::Integer);
    CRvMark(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row), int n);

protected:
    int Calc() override;
    int m_N;
    RvChoice m_Read = RvChoice::Integer;
    int (*m_Code)(int id, int row) = nullptr;
};

// The disable flag of a sheet, never null. Reads (switch): FALSE while the
// switch at the own row equals the amount 1, else TRUE (a null switch
// included).
template <class B>
class CRvDisableFlag : public CRvItemBase<B> {
public:
    CRvDisableFlag(const CRvIdMap& map, int id, const int* reads);

protected:
    int Calc() override;
};

// The row-code control of a row table (the payer documents, the statements'
// lists): its reads are the table's input columns and then its row group. Each
// run gives a code to every row that holds input in one of the columns (the
// row group itself not counted) and has none yet, raising the counter (row 0)
// for each code, and clears the code of a row that holds no input
// (RvxUpdateRowCodeAll). A column holds no input while it holds its initial
// value (Initial), or, by its kind (ByKind), an input item while it holds its
// initial value, a calculated one while it holds no value, an
// input-or-calculated one while it calculates. A code, once given, stays with
// its row; a cleared code is not given back, so no code is given twice. The
// control's own value is read by nobody.
//
// With RvRowTest::Missing the reads are the row group alone and no code is
// ever cleared: each run gives a code to every row, from row 0 on, whose code
// is null (RvxUpdateRowCodeTorihiki), whatever the row holds.
enum class RvRowTest { Initial, ByKind, Missing };
template <class B>
class CRvRowCodeCtrl : public CRvItemBase<B> {
public:
    CRvRowCodeCtrl(const CRvIdMap& map, int id, const int* reads, int group, int code, int counter,
                   RvRowTest test = RvRowTest::Initial);

    // The row codes and the counter that the control alone writes and reads
    // back (they are no reads: a change of them does not run it).
    int CodeID() const { return m_Code; }
    int CounterID() const { return m_Counter; }

protected:
    int Calc() override;
    int m_Group;
    int m_Code;
    int m_Counter;
    RvRowTest m_Test;
};

// The text that e-filing measures: Trim takes the first read item's text with
// every blank, control character and full-width blank removed; Join puts the
// texts of the first two read items together (null only when both are null).
enum class RvETax { Trim, Join };
template <class B>
class CRvETaxText : public CRvItemBase<B> {
public:
    CRvETaxText(const CRvIdMap& map, int id, const int* reads, RvETax how);

protected:
    int Calc() override;
    RvETax m_How;
};

// TRUE when the text of the first read item at the own row has more
// characters than the e-filing limit of that item (its row of the e-filing
// length table), else FALSE.
template <class B>
class CRvETaxTooLong : public CRvItemBase<B> {
public:
    CRvETaxTooLong(const CRvIdMap& map, int id, const int* reads);

protected:
    int Calc() override;
};

// The value of the read item that the code picks: code(first read, row) gives
// a code; picks (ended by code -1) names, per code, the position in the read
// list of the item whose value is taken. Any other code gives null.
struct RvPick {
    int code;
    int read;
};
template <class B>
class CRvByCode : public CRvItemBase<B> {
public:
    CRvByCode(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row), const RvPick* picks,
              RvIC ic = {});

protected:
    int Calc() override;
    int (*m_Code)(int id, int row);
    const RvPick* m_Picks;
};

// The smaller of the first two read amounts (RvxGetSmalKingaku, which keeps
// the program's treatment of null), below 0 raised to 0 when floored.
template <class B>
class CRvCap : public CRvItemBase<B> {
public:
    CRvCap(const CRvIdMap& map, int id, const int* reads, unsigned options = RvFloorAtZero, RvIC ic = {});

protected:
    int Calc() override;
    unsigned m_Options;
};

// The value of one of two read items by whether a form is selected: the read
// at position whenSelected while the form of the sheet kind is selected
// (RvAxChkSinkokusyoKubun over the form-selection rows 375 and 371), else the
// read at position otherwise, null included. Every other read (the selection
// rows, a control that writes the plain amount) is registered only, so that
// the item is recalculated after it.
template <class B>
class CRvBySheet : public CRvItemBase<B> {
public:
    CRvBySheet(const CRvIdMap& map, int id, const int* reads, int sheetKind, int whenSelected, int otherwise,
               RvIC ic = {});

protected:
    int Calc() override;
    int m_SheetKind;
    int m_WhenSelected;
    int m_Otherwise;
};

// The value of a line by the return layout. The return-kind item 5 decides:
// RvxGetSinkokuKubunSentaku(5, 0) gives 0 for return form A; every other
// result (-1 for an empty choice included) means form B. Each form has a
// chain of the reads, one letter per read as CRvChain has them ('+' adds,
// '-' subtracts, '.' is read only; a null result only when every operand is
// null); a null chain gives null on that form. Item 5 itself is one of the
// reads, marked '.'.
inline constexpr int kRvReturnKindId = 5;
template <class B>
class CRvByForm : public CRvItemBase<B> {
public:
    CRvByForm(const CRvIdMap& map, int id, const int* reads, const char* formA, const char* formB, RvIC ic = {});

protected:
    int Calc() override;
    const char* m_FormA;
    const char* m_FormB;
};

// A line by the return layout (CRvByForm) of the credits and reductions
// that also takes the 2024 fixed-amount reduction on form A, where no item
// holds it (form A's 8529 takes it off within): RvReductionAmount of form
// A's deduction switch 8601, added with the sign given ('+' or '-') to the
// form-A chain, as the form-B chain takes form B's reduction item 9089. The
// reads of the reduction (15, 7625, 8601 and the persons' reads that
// DataModel/helpers/tax/RvFixedReduction.h names) end the read list, '.' in
// both chains.
class CRvByFormReduced : public CRvByForm<CIDCalcNumber> {
public:
    CRvByFormReduced(const CRvIdMap& map, int id, const int* reads, const char* formA, const char* formB, char sign);

protected:
    int Calc() override;
    char m_Sign;
};

// The value a helper function gives for an argument and the own row (the
// depreciation functions take the row kind and the row).
// The argument of a helper: a number as it stands, or an item ID
// (RvItemArg(id)), which an offset copy moves.
struct RvHelperArg {
    constexpr RvHelperArg(int value) : value(value) {}
    int value;
    bool isId = false;
};
constexpr RvHelperArg RvItemArg(int id)
{
    RvHelperArg a(id);
    a.isId = true;
    return a;
}

template <class B>
class CRvHelper : public CRvItemBase<B> {
public:
    CRvHelper(const CRvIdMap& map, int id, const int* reads, CCmxIsValueBCD (*amount)(int argument, int row),
              RvHelperArg argument, RvIC ic = {});
    CRvHelper(const CRvIdMap& map, int id, const int* reads, CCmxIsValueString (*text)(int argument, int row),
              RvHelperArg argument, RvIC ic = {});
    CRvHelper(const CRvIdMap& map, int id, const int* reads, CCmxIsValueBOOL (*flag)(int argument, int row),
              RvHelperArg argument, RvIC ic = {});

protected:
    int Calc() override;
    CCmxIsValueBCD (*m_Amount)(int, int) = nullptr;
    CCmxIsValueString (*m_Text)(int, int) = nullptr;
    CCmxIsValueBOOL (*m_Flag)(int, int) = nullptr;
    int m_Argument;
};

// A row group over its members (-1-ended): they gain and lose rows with it.
class CRvGroup : public CRvItemBase<CRvRows<CCmxIDStruct>> {
public:
    CRvGroup(const CRvIdMap& map, int id, const int* members);
};

// A part of a row date (its era, year within the era, month or day) that is
// no member of the date's row group: a row type whose row count follows the
// date's, so that each row's date reads and writes the parts of its own row,
// a row added through the group brings its parts and a removed row takes its
// parts with it. An era part (over CCmxIDInputGengo) gives its era's name in
// the form eraText (0 two kanji, 1 one kanji, 2 the letter); the other parts
// ignore it.
template <class B>
class CRvDatePart : public CRvItemBase<B> {
public:
    CRvDatePart(const CRvIdMap& map, int id, const int* reads, int date, int eraText = 0);
};

// The two-digit text form of an amount item over the rule base B: the text
// is the integer part written "%02d" (7 gives "07", 123 gives "123"); a null
// amount leaves the caller's text as it is. The value stays as B has it.
template <class B>
class CRvTwoDigits : public B {
public:
    using B::B;

protected:
    int GetString(CCmxIsValueString& value) override;
};

// --- input-or-calculated switches -------------------------------------------------------------

// The states a mode switch tells apart: its state function gives 0 to
// kRvModeStates - 1, or -1 for a run that changes nothing.
inline constexpr int kRvModeStates = 3;

// One item that a mode switch sets and the mode it wants in each state:
// modes[s] in state s (1 input fixed, 2 input, 3 calculated, 4 calculated
// fixed; 0 for a state in which the item is left alone).
struct RvModeTarget {
    int id;  // ended by id -1
    IDC_IC_MODE modes[kRvModeStates];
};

// Which items keep their mode.
enum class RvModeRule {
    // An item that has the wanted mode, or that is in mode 2 (the user's
    // input) while mode 3 is wanted, is left alone; any other is set.
    Common,
    // Every item in another mode than the wanted one is set, mode 2
    // included: an item the user switched to input goes back to the wanted
    // mode.
    Force,
};
// Under either rule, while the record is recalculated whole (it opens, its
// sheets are made again: RvxIsWholeRecalc), an item the user holds in input
// (mode 2, where the switch never wants 2) keeps its mode and its figure:
// nothing the user chose has changed then.

// What an item loses when it is set to mode 1 (an item the user holds in
// input, mode 2, loses nothing: it is an input already; mode 2 is the user's
// where the switch never sets it).
enum class RvOnInput {
    Keep,        // nothing: its value stays
    Clear,       // its value (zClearValue)
    Initialize,  // its value: it goes back to its initial value, and stays in mode 1
};

// Which rows of each item are set.
enum class RvModeRows {
    First,  // row 0
    Every,  // every row the item has
};

// A mode switch: the state function reads the switch's reads (their IDs as
// the copy has them, in the order of the read list, -1-ended) and gives the
// state of this run; each target then gets its mode of that state by the rule.
struct RvModeSwitch {
    int (*state)(const int* reads);
    const RvModeTarget* targets;
    RvModeRule rule = RvModeRule::Common;
    RvOnInput onInput = RvOnInput::Clear;
    RvModeRows rows = RvModeRows::First;
};

// 1 when item id holds TRUE at the row (a null flag is not TRUE): the usual
// question of a state function.
int RvIsTrue(int id, int row = 0);

// The control (_CI_Ctrl) that switches input-or-calculated items between
// input and calculation. Each run asks the state once, then walks the
// targets in their order (and their rows in order): a row without an
// input-or-calculated object, or whose wanted mode is 0, is passed over; the
// rule decides whether the row is set; a row set to mode 1 then loses what
// onInput says, unless the user held it in input (mode 2, where no state of
// the target wants 2): that row keeps its figure. A row already in the
// wanted mode is never set, so that a run changes nothing twice. The targets are no reads: a change of a target
// alone does not run the switch. After a run that set at least one row,
// Switched() runs (for the items that a family resets after a switch).
template <class B>
class CRvModeSwitch : public CRvItemBase<B> {
public:
    CRvModeSwitch(const CRvIdMap& map, int id, const int* reads, const RvModeSwitch& modes);

protected:
    int Calc() override;
    virtual void Switched() {}
    const RvModeSwitch* m_Modes;

private:
    // Sets the row as the rule says; true when its mode was set.
    bool SwitchRow(const RvModeTarget& target, int id, int row, IDC_IC_MODE wanted);
    // Puts a row set to mode 1 back to its initial value, in mode 1.
    void InitializeAsInput(int id, int row);
};

// --- one-line items ---------------------------------------------------------------------------

#define RV_READ_LIST(...) {__VA_ARGS__ __VA_OPT__(, ) - 1}

// RV_ITEM(Class, Base, id, (reads...), rule arguments...): the item class
// Class over the rule base Base, registered under id with the reads.
#define RV_ITEM(Class, Base, Id, Reads, ...)                                          \
    class Class : public Base {                                                       \
    public:                                                                           \
        static constexpr int kId = Id;                                                \
        static constexpr int kReads[] = RV_READ_LIST Reads;                           \
        explicit Class(const CRvIdMap& map = kRvSameIds)                              \
            : Base(map, kId, kReads __VA_OPT__(, ) __VA_ARGS__)                       \
        {                                                                             \
        }                                                                             \
                                                                                      \
    private:                                                                          \
        CIDObject* CreateIDObject() override { return new Class(*this->m_Map); }      \
    }

// RV_GROUP(Class, id, (members...)): a row group.
#define RV_GROUP(Class, Id, Members)                                                              \
    class Class : public CRvGroup {                                                               \
    public:                                                                                       \
        static constexpr int kId = Id;                                                            \
        static constexpr int kMembers[] = RV_READ_LIST Members;                                   \
        explicit Class(const CRvIdMap& map = kRvSameIds) : CRvGroup(map, kId, kMembers) {}        \
                                                                                                  \
    private:                                                                                      \
        CIDObject* CreateIDObject() override { return new Class(*m_Map); }                        \
    }

// RV_MAKE(id, Class, arguments...): the maker-table line of a generic item
// that the factory makes with constant arguments after its item ID.
// An argument that is an item ID is written RV_ID(id), so that an offset copy
// of the line moves it.
#define RV_ID(Id) Id
#define RV_MAKE(Id, Class, ...) \
    CIDObject* RvMake_##Id() { return new Class(Id __VA_OPT__(, ) __VA_ARGS__); }

// RV_OFFSET_COPY(Name, FromPrefix, ToPrefix, shifts, moves, leave-outs): the
// family's classes a second time, each class name's prefix FromPrefix
// replaced by ToPrefix and every ID moved by the map of the shifts
// (RV_SHIFT(first, last, offset) ...) and moves (RV_MOVE(from, to) ...).
// Classes named in RV_LEAVE_OUT(Class ...) are not copied; the copy family
// writes its own where its rule differs. RV_INTO(Family) beside the
// leave-outs makes the copied items items of another family (a form of its
// own that repeats this page with moved IDs), so that a test of that family
// makes them. The build
// writes the classes into the items file; here the line defines the map
// kRvMap_<Name>.
#define RV_SHIFT(First, Last, Offset) {First, Last, Offset},
#define RV_MOVE(From, To) {From, To},
#define RV_LEAVE_OUT(...)
#define RV_INTO(Family)
#define RV_OFFSET_COPY(Name, FromPrefix, ToPrefix, Shifts, Moves, LeaveOuts)     \
    inline constexpr RvIdShift kRvShifts_##Name[] = {Shifts{0, -1, 0}};          \
    inline constexpr RvIdMove kRvMoves_##Name[] = {Moves{-1, -1}};               \
    inline constexpr CRvIdMap kRvMap_##Name(kRvShifts_##Name, kRvMoves_##Name)

// RV_OFFSET_COPY_ROWS(...): the same, for a copy whose items repeat where the
// source's are single items (the rows of a list of persons that repeat the
// items of one person): each copied item is a row type, a new row an object
// of the copy's class. The source's maker-table lines are copied as they
// stand, so a source with such a copy declares no generic items of its own.
#define RV_OFFSET_COPY_ROWS(Name, FromPrefix, ToPrefix, Shifts, Moves, LeaveOuts) \
    inline constexpr RvIdShift kRvShifts_##Name[] = {Shifts{0, -1, 0}};           \
    inline constexpr RvIdMove kRvMoves_##Name[] = {Moves{-1, -1}};                \
    inline constexpr CRvIdMap kRvMap_##Name(kRvShifts_##Name, kRvMoves_##Name, true)

// --- instantiations compiled once in the kit -----------------------------------------------------
#include "DataModel/forms/kit/RvKitInstances.h"
