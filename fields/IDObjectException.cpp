#include "fields/IDObjectException.h"

void CIDObjectException::SetInfo(const char* file, int line, int id, int row, const char* msg)
{
    m_FileName = file;
    m_LineNo = line;
    m_IDNo = id;
    m_IDIdx = row;
    m_Msg = msg;
}

CString CIDObjectException::GetInfo() const
{
    CString report;
    report.Format("*** Throw ***\nMsg ( %s )\nModule ( %s )\nLine ( %04d )\nIDNo(%d)\nIDIdx(%d)", m_Msg.GetString(),
                  m_FileName.GetString(), m_LineNo, m_IDNo, m_IDIdx);
    return report;
}

CString CIDObjectException::GetInfo(const char* module, int line) const
{
    CString report;
    report.Format("*** Catch ***\nModule( %s )\nLine( %04d )\n", module ? module : "", line);
    report += GetInfo();
    return report;
}
