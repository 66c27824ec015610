#include "storage/BrelDataModelException.h"

CBrelDataModelException::CBrelDataModelException(const char* file, int line) : m_file(file), m_line(line) {}

CBrelDataModelException::CBrelDataModelException(const char* file, int line, const char* code, const char* message)
    : m_file(file), m_line(line)
{
    SetError(code, message);
}

void CBrelDataModelException::SetError(const char* code, const char* message, const char* cause)
{
    m_code = code;
    m_text = message;
    m_cause = cause;
    m_message = std::string(m_code.GetString()) + ": " + m_text.GetString();
}

BOOL CBrelDataModelException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    return CException::GetErrorMessage(lpszError, nMaxError, pnHelpContext);
}
