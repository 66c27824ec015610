#include "values/version/GrauderClass.h"

namespace {

thread_local CCommErrorInfo t_lastError;
thread_local unsigned long long t_errorSerial = 0;

}  // namespace

CGrauderClass::~CGrauderClass() = default;

long CGrauderClass::AddRef() { return ++m_references; }

long CGrauderClass::Release()
{
    long left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

void CGrauderClass::SetCommErrorInfo(const char* module, const char* file, int line, const char* message,
                                     const char* code)
{
    m_error = CCommErrorInfo{module, file, line, message, code};
    t_lastError = m_error;
    ++t_errorSerial;
}

void CGrauderClass::ClearCommErrorInfo()
{
    m_error = CCommErrorInfo();
    t_lastError = CCommErrorInfo();
}

CCommErrorInfo CommCreateErrorInfo() { return t_lastError; }

unsigned long long CommErrorSerial() { return t_errorSerial; }
