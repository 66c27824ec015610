#pragma once
// CObject, the root of the MFC-style classes, and CException, the root of the
// exceptions the code base throws (by pointer, as MFC code does:
// `throw new CSomeException(...)`, then `e->Delete()` in the handler).

#include "platform/mfc/Types.h"

#include <string>

class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject() = default;
};

class CException : public CObject {
public:
    // bAutoDelete: the object lives on the heap and Delete() frees it.
    explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}
    CException(const char* pszMessage, BOOL bAutoDelete = TRUE);

    // Copies the message text (CP932, cut at a character boundary to fit
    // nMaxError bytes including the '\0') into lpszError. Returns FALSE, with
    // an empty buffer, when there is no message. *pnHelpContext is set to 0.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const;

    // Frees a heap exception (auto-delete); does nothing for other ones.
    void Delete();

protected:
    std::string m_message;

private:
    BOOL m_bAutoDelete;
};
