#pragma once
// The record list of a product: one row per record of the data-management
// table "<product>_DataManage", with its data key, whether it has a password
// and the values of the columns a list shows, narrowed by a filter
// (PravDataListFilter.h).
//
// Columns are named as the record list names them: a column of the table,
// or "DataUpdateDate", the list's name for the time the record was last
// saved (the layer's own "VqUpdated"). Every name, of the shown columns and
// of the conditions, is checked against the table's own schema before any
// query runs; a name that is not there is refused with "ESD070".
//
// How the filter is applied:
//   - a condition on a plain column becomes part of the query, its value
//     always bound as a parameter;
//   - a condition on an enciphered column ("CmEN64_", "CmEN16_", "CmENEA_")
//     cannot run in a query: it is applied to the rows read, once their
//     values are opened;
//   - the code list, when one is set, keeps only the records whose
//     "KomonsakiCode" is one of its codes (applied to the rows read, so that
//     a long list meets no limit of bound parameters).
// Texts compare literally, case and all: "begins with" is a substr of the
// value's length, "contains" asks whether replace() removes anything, so a
// value holding "%", "_", "'" or "\" matches only itself, alike on SQLite and
// PostgreSQL (whose LIKE differ in case and need escaping). Date-times compare
// in their stored form ("YYYY-MM-DD HH:MM:SS", a midnight as its date); a
// stored date with a precision ("2024", "2024-03", "2019@R") compares as its
// first day, as it reads.
//
// Failures answer 0 with the thread's last error information.

#include "platform/calendar/OleDateTime.h"
#include "storage/PravDataListFilter.h"
#include "storage/PravDataManage.h"
#include "platform/mfc/CString.h"

#include <vector>

// Value types of the list's columns (the codes of the column descriptions).
enum : unsigned short {
    PRAV_LIST_INT = 3,         // int
    PRAV_LIST_MONEY = 6,       // double
    PRAV_LIST_FLAG = 17,       // int (0 to 255)
    PRAV_LIST_TEXT = 129,      // CP932 text
    PRAV_LIST_DATETIME = 135,  // COleDateTime
};

struct CPravDataListColumn {
    CString name;
    unsigned short dataType = PRAV_LIST_TEXT;
};

// One value as the list's converters take it: number for the int types,
// money for type 6, date for type 135 (status null when null), text for 129.
struct CPravDataListValue {
    bool isNull = true;
    int number = 0;
    double money = 0.0;
    COleDateTime date;
    CString text;
};

struct CPravDataListRow {
    long dataKey = 0;
    bool hasPassword = false;
    std::vector<CPravDataListValue> values;  // one per column asked for
};

// Reads the record list of the database's product in data-key order: rows
// (emptied first) get the values of columns for the records the filter lets
// through. 0 on failure (rows empty): "ESD070" for a name not in the table, a
// type the list does not know or a condition that does not fit its column;
// the engine's and the stored form's codes otherwise.
int PravReadDataList(CPravDatabase& database, const std::vector<CPravDataListColumn>& columns,
                     const CPravDataListFilter& filter, std::vector<CPravDataListRow>& rows);
