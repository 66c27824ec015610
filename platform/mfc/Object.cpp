#include "platform/mfc/Object.h"

#include "platform/text/Cp932.h"

#include <algorithm>
#include <cstring>

CException::CException(const char* pszMessage, BOOL bAutoDelete)
    : m_message(pszMessage ? pszMessage : ""), m_bAutoDelete(bAutoDelete)
{
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    std::size_t n = Cp932CharStart(m_message, std::min<std::size_t>(m_message.size(), nMaxError - 1));
    std::memcpy(lpszError, m_message.data(), n);
    lpszError[n] = '\0';
    return m_message.empty() ? FALSE : TRUE;
}

void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}
