#pragma once
// Table conversion of an older program's data: the rows of the old
// database's tables are copied into the tables of a new database as a
// definition file (XML, read through Wexley) prescribes.
//
//   <CmxDataConvInfo>
//     <Table>
//       <To>new table</To><From>old table</From>
//       <Column><To>new column</To><From>old column</From></Column>
//       <Column><To>new column</To><Value>constant</Value></Column>
//       <Column><To>new column</To><Func/></Column>
//     </Table>
//   </CmxDataConvInfo>
//
// New columns that no Column tag names are paired with the old column of the
// same base name (the name without an enciphered-column prefix "CmEN64_",
// "CmEN16_", "CmENEA_"). Values travel as text; the sessions encipher and
// open enciphered columns themselves.
//
// Safety: a table name of the definition file is used only when it is an
// identifier and a table of that name exists in the database it names (the
// new table in the new database, the old one in the old); column names only
// when they are columns of those tables. Every value, and the value of the
// selection condition, is a bound parameter. The selection condition is
// therefore not pasted into SQL: it must be empty or one or more terms
// "<column> = <integer>" or "<column> = '<text>'" joined by "AND", each
// column a plain column of the old table.
//
// The converter runs no transaction: its caller's transaction on the new
// session decides whether rows written before a failure stay.

#include "storage/ArnwRowset.h"
#include "storage/ArnwSession.h"
#include "platform/mfc/CString.h"
#include "platform/xml/Wexley.h"

#include <string>
#include <utility>
#include <vector>

class CCmTxDataConv {
public:
    CCmTxDataConv();
    virtual ~CCmTxDataConv();
    CCmTxDataConv(const CCmTxDataConv&) = default;
    CCmTxDataConv& operator=(const CCmTxDataConv&) = default;

    // Loads the definition file and keeps both sessions (not owned). 1 on
    // success; 0 with the error text set.
    virtual int Initialize(const char* file, CArnwSession1* oldSession, CArnwSession1* newSession);
    // Converts every Table of the definition in document order, reading only
    // the old rows that satisfy condition (see above; empty for all rows).
    // 1 when every table was converted; 0 with the error text set.
    virtual int Convert(const char* condition);
    // The last failure's text and 1; 0 with text unchanged when there is none.
    virtual int GetErrorInfo(CString& text);

protected:
    // The value of a column marked Func, once per old row (old positioned on
    // it). Non-zero writes value, 0 writes null. This one writes null.
    virtual int Func(const char* newTable, const char* newColumn, CArnwRowset1* old, CString& value);
    // Converts one Table tag; 1, or 0 with the error text set.
    virtual int ConvertTable(CWexleyTag1* table);

    CArnwSession1* GetOldSession() const { return m_oldSession; }
    CArnwSession1* GetNewSession() const { return m_newSession; }

private:
    int Fail(const CString& text);
    int FailFromErrorInfo();
    // Parses the selection condition against the old table's columns into a
    // WHERE clause with "?" parameters and their values.
    int BuildWhere(const CString& oldTable, const std::vector<std::pair<std::string, std::string>>& oldColumns,
                   std::string& where, std::vector<CArnwValue>& values);

    CLPComm<CWexleyDocument1> m_document;
    CLPComm<CWexleyTag1> m_root;
    CArnwSession1* m_oldSession = nullptr;
    CArnwSession1* m_newSession = nullptr;
    int m_initialized = 0;
    CString m_condition;
    CString m_error;
};
