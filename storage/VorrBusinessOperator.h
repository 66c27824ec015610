#pragma once
// The business operators (clients) registered in a business-operator
// database, and their search for the record list's advanced filter.
//
// They live in the database file itself: the table "VqBusinessOperator" (one
// row per code; the name enciphered like every name) and the names of the
// three reserve fields in the database's "VqMeta" table. Both are made by the
// first write; a database that has none of them has no business operators and
// no reserve field names.
//
// Failures answer 0 with the thread's last error information.

#include "platform/calendar/OleDateTime.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"

// One business operator.
struct CVorrBusinessOperator {
    CString m_strCode;  // the client code, as the records' "KomonsakiCode"
    CString m_strName;
    COleDateTime m_dtEngagementStart;  // null when not set
    COleDateTime m_dtEngagementEnd;    // null when not set
    CString m_strReserve[3];
    CString m_strRemarks;
    CVorrBusinessOperator()
    {
        m_dtEngagementStart.SetStatus(COleDateTime::null);
        m_dtEngagementEnd.SetStatus(COleDateTime::null);
    }
};

// The search condition. Date operators: 0 any, 1 not set, 2 on the date, 3 on
// or after it, 4 on or before it (the dates compared by their day). Text
// codes: 0 any, 1 empty, 2 begins with, 3 contains, 4 does not contain (the
// text compared literally, case and width counting); codes 2 to 4 with an
// empty text are "any". A field that is not set counts as empty.
struct CVorrBopSearchCondition {
    int m_nStartOperator = 0;
    COleDateTime m_dtStart;
    int m_nEndOperator = 0;
    COleDateTime m_dtEnd;
    struct Text {
        int m_nCode = 0;
        CString m_strText;
    };
    Text m_texts[4];  // reserve 1, reserve 2, reserve 3, remarks
};

// The codes of the business operators of the database (on server) that meet
// the condition, in code order; 1 also when none does. An operator or code out
// of its range, or a date operator 2 to 4 without a valid date, is refused
// ("ESD070").
int VorrSearchBusinessOperators(const char* server, const char* database, const CVorrBopSearchCondition& condition,
                                CStringArray& codes);
// The names of the database's three reserve fields; 0 when they cannot be read
// (no names set counts as not read: "ESD040").
int VorrGetReserveFieldNames(const char* server, const char* database, CString names[3]);
// Registers (or replaces, by code) a business operator; for setting up data.
// The code must not be empty; a date must be valid or null.
int VorrPutBusinessOperator(const char* server, const char* database, const CVorrBusinessOperator& bop);
// The business operator of the code; 0 with "ESD040" when there is none.
int VorrGetBusinessOperator(const char* server, const char* database, const char* code, CVorrBusinessOperator& out);
// Sets the names of the three reserve fields.
int VorrSetReserveFieldNames(const char* server, const char* database, const CString names[3]);
