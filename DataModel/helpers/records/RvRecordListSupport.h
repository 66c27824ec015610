// What the record list of the data-management dialogs shows of the return
// records: its columns, default sort text and export items, the converters
// that turn a stored column value into the shown text and the comparers
// that sort the list's rows by such a column, the text of a record's log
// key, and the data-conversion debug switch.
//
// The Old forms serve the older layout of the record table; the Qmx family
// serves the records of the sibling product that shares the list (data
// name, submission kind, corporation-or-individual kind).
//
// The sort text is a constant of field names. Filter values of the list
// never become part of an SQL text: the database layer binds them.
#pragma once

#include <cstdint>

#include "platform/calendar/OleDateTime.h"
#include "storage/ArnwRowset.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueFmDate.h"

// Turns the stored value (an int for type 3, a COleDateTime for type 135, a
// double for the money items) into the shown text; returns 1.
using RvxConvertFunc = int (*)(void* value, CString& text);
// Sorts two list rows: both are CStringArray* of the shown texts, the sort
// parameter an RvxSortParam*. -1, 0 or 1, negated for a descending sort.
using RvxCompareFunc = int (*)(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);

struct RvxSortParam {
    int column;     // index of the sorted column
    int ascending;  // non-zero ascending
};

// Database type codes of the columns.
enum : unsigned short {
    RVX_DBTYPE_I4 = 3,
    RVX_DBTYPE_CY = 6,
    RVX_DBTYPE_UI1 = 17,
    RVX_DBTYPE_STR = 129,
    RVX_DBTYPE_DBTIMESTAMP = 135,
};

struct stColumnInfo {
    CString title;
    short format = 0;  // 0 left, 2 centred
    short width = 0;   // pixels
    CString fieldName;
    unsigned short dataType = 0;
    RvxConvertFunc convertFunc = nullptr;
    RvxCompareFunc compareFunc = nullptr;
    int flag = 0;
};

struct stExpItemInfo {
    CString title;
    CString fieldName;
    unsigned short dataType = 0;
    RvxConvertFunc convertFunc = nullptr;
    int flag = 0;
};

// Column descriptions: the array is emptied, then the columns appended.
void RvxSetDialogColumnInfo(CArray<stColumnInfo, const stColumnInfo&>& columns);
void RvxSetDialogColumnInfoOld(CArray<stColumnInfo, const stColumnInfo&>& columns);
void QmxSetDialogColumnInfo(CArray<stColumnInfo, const stColumnInfo&>& columns);
void QmxSetDialogColumnInfoOld(CArray<stColumnInfo, const stColumnInfo&>& columns);

// Default sort text; nothing for a null pointer.
void RvxGetSortInfo(CString* out);
void RvxGetSortInfoOld(CString* out);
void QmxGetSortInfo(CString* out);
void QmxGetSortInfoOld(CString* out);

// Export items: 26, and 25 more while the foreign-tax add-on is on.
void RvxSetDialogExportInfo(CArray<stExpItemInfo, const stExpItemInfo&>& items);
void QmxSetDialogExportInfo(CArray<stExpItemInfo, const stExpItemInfo&>& items);

// Return kind: code to text (empty when unknown), text to code (-1), the
// list converter and the comparer.
CString RvxSinkokushoKubunConvert(int code);
int RvxSinkokushoKubunConvert(const CString& text);
int RvxSinkokushoKubunConvert(void* value, CString& text);
int RvxSinkokushoKubunCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);
CString RvxSinkokushoKubunOldConvert(int code);
int RvxSinkokushoKubunOldConvert(const CString& text);
int RvxSinkokushoKubunOldConvert(void* value, CString& text);
int RvxSinkokushoKubunOldCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);
// Return information; an unknown text gives 0.
CString RvxJouhouConvert(int code);
int RvxJouhouConvert(const CString& text);
int RvxJouhouConvert(void* value, CString& text);
int RvxJouhouCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);
// Blue or white return.
CString RvxAosiroConvert(int code);
int RvxAosiroConvert(const CString& text);
int RvxAosiroConvert(void* value, CString& text);
int RvxAosiroCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);

// Return year: the era name, the era year in two places and the rest of
// "%s年分". The text lives in one static string until the next call.
const char* RvxSinkokuDateConvert(const CCmxIsValueFmDate& date);
// The era and year read back (the year in two characters, the first a blank
// or 1 to 9); a null date when no era of the table matches.
CCmxIsValueFmDate RvxSinkokuDateConvert(const CString& text);
int RvxSinkokuDateConvert(void* value, CString& text);
// By the western year of the dates read back.
int RvxSinkokuDateCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);

// A double written without decimals or separators.
int RvxNormalMoneyConvert(void* value, CString& text);

// Sibling product: corporation or individual, submission kind.
CString QmxHKKubunConvert(int code);
int QmxHKKubunConvert(const CString& text);
int QmxHKKubunConvert(void* value, CString& text);
int QmxHKKubunCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);
CString QmxTeisyutuKubunConvert(int code);
int QmxTeisyutuKubunConvert(const CString& text);
int QmxTeisyutuKubunConvert(void* value, CString& text);
int QmxTeisyutuKubunCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);
// "平成%2d年分" (static string until the next call) and back (-1 when the
// text is not of that form).
const char* QmxNendoConvertOld(int year);
int QmxNendoConvertOld(const CString& text);
int QmxNendoConvertOld(void* value, CString& text);
int QmxNendoCompareOld(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);
CString QmxNendoDateConvert(const CCmxIsValueFmDate& date);
CCmxIsValueFmDate QmxNendoDateConvert(const CString& text);
int QmxNendoDateConvert(void* value, CString& text);
int QmxNendoDateCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);

// The status and saving-date columns of the record list: the status (the
// record's completion flag, a byte) as its number, the date-time as
// "YYYY/MM/DD HH:MM:SS" (empty when not valid); the comparers sort by the
// number and by that text, which is the order of time. The data management
// gives the statuses no names, so the number is what the list shows.
int DataStatusConvert(void* value, CString& text);
int DataStatusCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);
int JDateTimeConvert(void* value, CString& text);
int JDateTimeCompare(std::intptr_t row1, std::intptr_t row2, std::intptr_t sort);

// The log key of the record the rowset stands on: the return year text, then
// a blank and the texts of the return kind, the return information and the
// blue or white kind. 0 with an empty key as soon as one of the four columns
// cannot be read. With old non-zero the return kind takes its older wording.
int RvxMakeLogKeyData(const CArnwRowset1* rowset, CString& key, int old);
int RvxCreateLogKeyDataOld(CArnwRowset1* rowset, CString& key);

// 1 when the number "DataConvertMode" under "Debug" of the product key reads 1.
int RvxIsOEMDataConvert();

// A small choice table of named texts built per use: rows {text, position,
// code}.
class CSentakuTable {
public:
    struct Source {
        const char* key;
        const char* defaultText;
        int position;
        int code;
    };
    CSentakuTable() = default;
    // The rows of the sources (a source with a null default text ends them);
    // the texts are the named texts at this moment. 1.
    int Fill(const Source* sources);
    int GetCount() const { return m_Count; }
    // First row with the code; empty when none.
    CString GetText(int code) const;
    // First row whose text equals the text exactly; -1 when none.
    int GetCode(const CString& text) const;
    // First row with the position; -1 when none.
    int GetCodeOfPosition(int position) const;
    // The code of the position stored in the amount item; -1 for null.
    int GetCodeOfItem(int id, int row) const;
    // Writes text i into row start + i of a repeating text item (count -1:
    // every row), growing the item when it has fewer rows. 1.
    int FillItemRows(int id, int start, int count) const;

private:
    struct Row {
        CString text;
        int position;
        int code;
    };
    CArray<Row, const Row&> m_Rows;
    int m_Count = -1;
};
