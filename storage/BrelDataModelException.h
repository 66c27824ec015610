#pragma once
// The exception of the data-model base. Like every exception of the code base
// it lives on the heap, is thrown by pointer and freed by the catcher with
// Delete(). The base raises it through ExpThrow, which fills the error code
// and message from the thread's last error information when the thrower gave
// none:
//
//     try { model.GroupModelCreate("MainData", 1); }
//     catch (CBrelDataModelException* e) { if (e->GetErrorCode() == "ESA010") ...; e->Delete(); }

#include "platform/mfc/CString.h"
#include "platform/mfc/Object.h"

class CBrelDataModelException : public CException {
public:
    // The source file and line of the throw site.
    CBrelDataModelException(const char* file, int line);
    CBrelDataModelException(const char* file, int line, const char* code, const char* message);

    const CString& GetErrorCode() const { return m_code; }
    // The code of the failure underneath ("ESE010" for a lost key file when
    // the code is "ESA010"); empty when there is none.
    const CString& GetCauseCode() const { return m_cause; }
    const CString& GetMessage() const { return m_text; }
    const CString& GetFileName() const { return m_file; }
    int GetLineNo() const { return m_line; }

    void SetError(const char* code, const char* message, const char* cause = nullptr);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const override;

private:
    CString m_file;
    int m_line = 0;
    CString m_code;
    CString m_cause;
    CString m_text;
};
