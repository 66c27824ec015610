// The server-mode scope, the small text utilities of CRvxUtil and the writer
// of data-management log entries.
#pragma once

#include "storage/BrelDataModel.h"
#include "platform/mfc/CString.h"

#include <cstdarg>

// While an object lives, the process works in server mode with the given
// data model. Scopes nest: leaving an inner scope puts back the mode and the
// data model of the scope around it (the outermost leaves mode 0 and no
// model). Objects are meant to live on the stack; copying is not allowed.
class CRvxVyxSvMode {
public:
    explicit CRvxVyxSvMode(CBrelBaseModel* model);
    ~CRvxVyxSvMode();
    CRvxVyxSvMode(const CRvxVyxSvMode&) = delete;
    CRvxVyxSvMode& operator=(const CRvxVyxSvMode&) = delete;

    static int IsVyxSvMode();
    static CBrelBaseModel* GetDataModel();

private:
    int m_outerMode;
    CBrelBaseModel* m_outerModel;
};

class CRvxUtil {
public:
    // A new string formatted printf style.
    static CString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static CString FormatV(const char* format, va_list args);
    // 1 when the text holds a double-byte (CP932) character, else 0.
    static int IsIncludeZenkakuString(const char* text);
};

// Writes one log entry (operation text, detail text, kind) through the data
// model's WriteLog, with the given session or the model's own. Returns the
// model's result. Without a model given it takes the current data model of
// the application (CmxGetDataModel); 0 when there is none either.
int RvAxWriteLog(const char* text1, const char* text2, PravLogType kind, CArnwSession1* session, CBrelDataModel* model);
