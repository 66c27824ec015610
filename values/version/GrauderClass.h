#pragma once
// The reference-counted base of the objects that the libraries' factory
// functions (the ...CreateInstance functions) make, with the error
// information of their last failure.
//
// An object starts with one reference, held by whoever the factory gave it
// to; Release frees it when the last reference goes. A failure is recorded
// with SetCommErrorInfo: in the object, and as the last error information of
// the calling thread, which CommCreateErrorInfo gives back.

#include "platform/mfc/CString.h"

// One recorded failure: the module, the source file and line, a message and
// an error code such as "ESP010".
struct CCommErrorInfo {
    CString module;
    CString file;
    int line = 0;
    CString message;
    CString code;

    // True when a failure is recorded.
    bool IsError() const { return !code.IsEmpty() || !message.IsEmpty(); }
};

class CGrauderClass {
public:
    virtual ~CGrauderClass();
    CGrauderClass(const CGrauderClass&) = delete;
    CGrauderClass& operator=(const CGrauderClass&) = delete;

    // Reference counting; Release returns the references left and frees the
    // object at 0.
    virtual long AddRef();
    virtual long Release();

    // Records a failure in the object and as the thread's last error.
    virtual void SetCommErrorInfo(const char* module, const char* file, int line, const char* message,
                                  const char* code);
    const CCommErrorInfo& GetCommErrorInfo() const { return m_error; }
    // Forgets the object's error and the thread's last error.
    void ClearCommErrorInfo();

protected:
    CGrauderClass() = default;

private:
    long m_references = 1;
    CCommErrorInfo m_error;
};

// The error information of the last failure recorded on this thread; one
// without error (IsError() false) when none is recorded.
CCommErrorInfo CommCreateErrorInfo();

// How many failures this thread has recorded so far. The last error may be
// older than the operation under way: one taken as the operation begins
// tells whether the operation recorded one since.
unsigned long long CommErrorSerial();
