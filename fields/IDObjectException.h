// The exception of the field-object registry. It is thrown only while the
// registry's exception mode is on (CIDObject::zSetIDExceptionMode(1)), by a
// lookup that finds no object or no row. As every exception of the code base it
// lives on the heap and is thrown by pointer; the catcher frees it with
// Delete():
//
//     try { CIDObject::zGetIDObject(id, row); }
//     catch (CIDObjectException* e) { Log(e->GetInfo(__FILE__, __LINE__)); e->Delete(); }
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Object.h"

class CIDObjectException : public CException {
public:
    // Message and file empty, line, ID and row 0.
    CIDObjectException() = default;
    ~CIDObjectException() override = default;

    void SetInfo(const char* file, int line, int id, int row, const char* msg);

    CString GetMsg() const { return m_Msg; }
    CString GetFileName() const { return m_FileName; }
    int GetLineNo() const { return m_LineNo; }
    int GetIDNo() const { return m_IDNo; }
    int GetIDIdx() const { return m_IDIdx; }

    // The report of the throw site: message, source file, line in four digits,
    // ID and row, one per line.
    CString GetInfo() const;
    // The catcher's header (its module and line) followed by the report of the
    // throw site.
    CString GetInfo(const char* module, int line) const;

private:
    CString m_Msg;
    CString m_FileName;
    int m_LineNo = 0;
    int m_IDNo = 0;
    int m_IDIdx = 0;
};
