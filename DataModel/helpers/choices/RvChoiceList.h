// Choice lists: the fixed lists behind the choice items of the return.
//
// An item that holds a choice stores the entry's position (its place in the
// list as the screen offers it); calculations and queries use the entry's
// code. Every text that leaves a list is the named text of the row's key with
// the row's default text (RvDxGetNamedText), looked up on every call.
//
// A list is a constant array of TRvxSentakuTbl rows in offering order, ended
// by its own terminator row RVX_SENTAKU_END. Only a null text ends a list; a
// row whose key and text are both "" is an ordinary blank entry. Every lookup
// scans from the first row and takes the first match, so a duplicate position
// or code resolves to the earliest row.
//
// The exported members of a list (RvxGetGaitoString, RvxGetSeibetuSentaku ...)
// are each one call of a generic operation below with their list. They are
// declared one by one in the list headers and defined in one line per list
// with RVX_SENTAKU_MEMBERS (see the end of this file).
#pragma once

#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueString.h"

#include <cstddef>
#include <vector>

// One row of a choice list.
struct TRvxSentakuTbl {
    const char* key;   // localisation key of the text; "" shows the default text
    const char* text;  // default text (CP932); "" is a blank entry, null ends the list
    int position;      // what an item stores when this entry is chosen
    int code;          // what the entry means to calculations and queries
};

// The terminator row that ends every list.
#define RVX_SENTAKU_END \
    TRvxSentakuTbl { nullptr, nullptr, 0, 0 }

// --- generic operations ------------------------------------------------------
// "None" results: -1 for positions and codes, "" for texts. An item is read
// with zGetBCDValue; a null value, a missing item or row, and a value that is
// not a whole number in the int range read as no entry at all.

// Number of rows before the terminator.
int RvxSentakuCount(const TRvxSentakuTbl* list);
// Position of the first row with this code.
int RvxSentakuSelect(const TRvxSentakuTbl* list, int code);
// The item's value read as a code, then RvxSentakuSelect.
int RvxSentakuSelectFromItem(const TRvxSentakuTbl* list, int id, int row);
// Named text of the first row with this position.
CString RvxSentakuString(const TRvxSentakuTbl* list, int position);
// The item's value read as a position, then RvxSentakuString.
CString RvxSentakuStringFromItem(const TRvxSentakuTbl* list, int id, int row);
// Named text of the first row with this code.
CString RvxSentakuStringFromValue(const TRvxSentakuTbl* list, int code);
// The item's value read as a code, a null value counting as code 0, then
// RvxSentakuStringFromValue (the display texts of the spouse dialog's
// adjustment and sheet-view choices show row 0 for an untouched item).
CString RvxSentakuStringFromItemValue(const TRvxSentakuTbl* list, int id, int row);
// One element per row in row order: the named text, or a null string where
// the row's default text is empty.
std::vector<CCmxIsValueString> RvxSentakuStringList(const TRvxSentakuTbl* list);
// Code of the first row with this position.
int RvxSentakuValue(const TRvxSentakuTbl* list, int position);
// The item's value read as a position, then RvxSentakuValue.
int RvxSentakuValueFromItem(const TRvxSentakuTbl* list, int id, int row);
// One element per row in row order: the code, or a null amount where the
// row's default text is empty.
std::vector<CCmxIsValueBCD> RvxSentakuValueList(const TRvxSentakuTbl* list);
// Makes the repeating text item hold one row per entry, row i the text of
// position i. View updates and automatic recalculation are off meanwhile and
// restored afterwards (also when a write throws); when anything changed, the
// item's readers are recalculated once (zCalcAll) if automatic recalculation
// was on, and the views refreshed if view updates were on.
void RvxInitSentakuList(const TRvxSentakuTbl* list, int id);
// Stores the position of the first row with this code into the item, or a
// null value when no row has the code. The registry's result of the write:
// 1 when the item took a changed value, 0 when it is missing or unchanged.
int RvxSetSentakuValue(const TRvxSentakuTbl* list, int id, int row, int code);

// --- checks made when a list is compiled -------------------------------------

// True when the array ends in the terminator and no earlier row has a null
// key or text, so every scan stops at the list's own end.
template <std::size_t N>
constexpr bool RvxSentakuIsWellFormed(const TRvxSentakuTbl (&list)[N])
{
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (list[i].key == nullptr || list[i].text == nullptr)
            return false;
    const TRvxSentakuTbl& end = list[N - 1];
    return end.key == nullptr && end.text == nullptr && end.position == 0 && end.code == 0;
}

// True when the positions run 0, 1, 2 ... in row order: the lists that fill an
// item's rows (RvxInitSentakuList writes row i from position i) need this.
template <std::size_t N>
constexpr bool RvxSentakuPositionsAreRows(const TRvxSentakuTbl (&list)[N])
{
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (list[i].position != static_cast<int>(i))
            return false;
    return true;
}

// --- defining the members of a list ------------------------------------------
//
//     RVX_SENTAKU_MEMBERS(RvxSentaku::Seibetu,
//         (SELECT, RvxGetSeibetuIndex), (VALUE_ITEM, RvxGetSeibetuSentaku),
//         (STRING, RvxGetSeibetuString), (VALUE, RvxGetSeibetuValue));
//
// defines each named member as the generic operation of its kind over the
// list, and checks that the list is well formed. Each member must already be
// declared (in the list's header) with the signature of its kind, so that a
// declaration and its definition cannot drift apart. Kinds and signatures:
//
//     COUNT            int ()                         RvxSentakuCount
//     SELECT           int (int code)                 RvxSentakuSelect
//     SELECT_ITEM      int (int id, int row)          RvxSentakuSelectFromItem
//     STRING           CString (int position)         RvxSentakuString
//     STRING_ITEM      CString (int id, int row)      RvxSentakuStringFromItem
//     STRING_CODE      CString (int code)             RvxSentakuStringFromValue
//     STRING_CODE_ITEM CString (int id, int row)      RvxSentakuStringFromItemValue
//     STRING_LIST      vector of strings ()           RvxSentakuStringList
//     VALUE            int (int position)             RvxSentakuValue
//     VALUE_ITEM       int (int id, int row)          RvxSentakuValueFromItem
//     VALUE_LIST       vector of amounts ()           RvxSentakuValueList
//     INIT_LIST        void (int id)                  RvxInitSentakuList
//     SET_VALUE        int (int id, int row, int code) RvxSetSentakuValue
//
// A source file may add a kind of its own by defining
// RVX_SENTAKU_MEMBER_<KIND>(list, name) before its first use.

#define RVX_SENTAKU_MEMBERS(list, ...)          \
    RVX_SENTAKU_PP_FOR_EACH(list, __VA_ARGS__)  \
    static_assert(RvxSentakuIsWellFormed(list), \
                  #list " must end in its own terminator row and no earlier row may have a null text")

// The declared function `name` with exactly this type must exist.
#define RVX_SENTAKU_DECLARED(name, type) \
    static_assert(sizeof(static_cast<type>(&name)) != 0, #name " must be declared as " #type);

#define RVX_SENTAKU_MEMBER_COUNT(list, name) \
    RVX_SENTAKU_DECLARED(name, int (*)())    \
    int name() { return RvxSentakuCount(list); }
#define RVX_SENTAKU_MEMBER_SELECT(list, name) \
    RVX_SENTAKU_DECLARED(name, int (*)(int))  \
    int name(int code) { return RvxSentakuSelect(list, code); }
#define RVX_SENTAKU_MEMBER_SELECT_ITEM(list, name) \
    RVX_SENTAKU_DECLARED(name, int (*)(int, int))  \
    int name(int id, int row) { return RvxSentakuSelectFromItem(list, id, row); }
#define RVX_SENTAKU_MEMBER_STRING(list, name)    \
    RVX_SENTAKU_DECLARED(name, CString (*)(int)) \
    CString name(int position) { return RvxSentakuString(list, position); }
#define RVX_SENTAKU_MEMBER_STRING_ITEM(list, name)    \
    RVX_SENTAKU_DECLARED(name, CString (*)(int, int)) \
    CString name(int id, int row) { return RvxSentakuStringFromItem(list, id, row); }
#define RVX_SENTAKU_MEMBER_STRING_CODE(list, name) \
    RVX_SENTAKU_DECLARED(name, CString (*)(int))   \
    CString name(int code) { return RvxSentakuStringFromValue(list, code); }
#define RVX_SENTAKU_MEMBER_STRING_CODE_ITEM(list, name) \
    RVX_SENTAKU_DECLARED(name, CString (*)(int, int))   \
    CString name(int id, int row) { return RvxSentakuStringFromItemValue(list, id, row); }
#define RVX_SENTAKU_MEMBER_STRING_LIST(list, name)                   \
    RVX_SENTAKU_DECLARED(name, std::vector<CCmxIsValueString> (*)()) \
    std::vector<CCmxIsValueString> name() { return RvxSentakuStringList(list); }
#define RVX_SENTAKU_MEMBER_VALUE(list, name) \
    RVX_SENTAKU_DECLARED(name, int (*)(int)) \
    int name(int position) { return RvxSentakuValue(list, position); }
#define RVX_SENTAKU_MEMBER_VALUE_ITEM(list, name) \
    RVX_SENTAKU_DECLARED(name, int (*)(int, int)) \
    int name(int id, int row) { return RvxSentakuValueFromItem(list, id, row); }
#define RVX_SENTAKU_MEMBER_VALUE_LIST(list, name)                 \
    RVX_SENTAKU_DECLARED(name, std::vector<CCmxIsValueBCD> (*)()) \
    std::vector<CCmxIsValueBCD> name() { return RvxSentakuValueList(list); }
#define RVX_SENTAKU_MEMBER_INIT_LIST(list, name)                                          \
    RVX_SENTAKU_DECLARED(name, void (*)(int))                                             \
    static_assert(RvxSentakuPositionsAreRows(list),                                       \
                  #list " fills rows by position, so its positions must be 0, 1, 2 ..."); \
    void name(int id) { RvxInitSentakuList(list, id); }
#define RVX_SENTAKU_MEMBER_SET_VALUE(list, name)       \
    RVX_SENTAKU_DECLARED(name, int (*)(int, int, int)) \
    int name(int id, int row, int code) { return RvxSetSentakuValue(list, id, row, code); }

// Preprocessor loop over the (KIND, name) pairs (C++20 __VA_OPT__).
#define RVX_SENTAKU_PP_PARENS ()
#define RVX_SENTAKU_PP_EXPAND(...) RVX_SENTAKU_PP_EXPAND3(RVX_SENTAKU_PP_EXPAND3(RVX_SENTAKU_PP_EXPAND3(__VA_ARGS__)))
#define RVX_SENTAKU_PP_EXPAND3(...) RVX_SENTAKU_PP_EXPAND2(RVX_SENTAKU_PP_EXPAND2(RVX_SENTAKU_PP_EXPAND2(__VA_ARGS__)))
#define RVX_SENTAKU_PP_EXPAND2(...) RVX_SENTAKU_PP_EXPAND1(RVX_SENTAKU_PP_EXPAND1(RVX_SENTAKU_PP_EXPAND1(__VA_ARGS__)))
#define RVX_SENTAKU_PP_EXPAND1(...) __VA_ARGS__
#define RVX_SENTAKU_PP_FOR_EACH(list, ...) __VA_OPT__(RVX_SENTAKU_PP_EXPAND(RVX_SENTAKU_PP_STEP(list, __VA_ARGS__)))
#define RVX_SENTAKU_PP_STEP(list, member, ...)               \
    RVX_SENTAKU_PP_APPLY(list, RVX_SENTAKU_PP_UNPACK member) \
    __VA_OPT__(RVX_SENTAKU_PP_AGAIN RVX_SENTAKU_PP_PARENS(list, __VA_ARGS__))
#define RVX_SENTAKU_PP_AGAIN() RVX_SENTAKU_PP_STEP
#define RVX_SENTAKU_PP_UNPACK(...) __VA_ARGS__
#define RVX_SENTAKU_PP_APPLY(list, ...) RVX_SENTAKU_PP_APPLY_(list, __VA_ARGS__)
#define RVX_SENTAKU_PP_APPLY_(list, kind, name) RVX_SENTAKU_MEMBER_##kind(list, name)
