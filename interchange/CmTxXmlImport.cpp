#include "interchange/CmTxXmlImport.h"

#include "platform/ui/UiImportWindows.h"

#include <cstdlib>

CCmTxXmlImport::CCmTxXmlImport(const char* firstText, const char* prefix, const char* caption, const char* mapFile)
    : m_firstText(firstText ? firstText : ""),
      m_prefix(prefix ? prefix : ""),
      m_caption(caption ? caption : ""),
      m_mapFile(mapFile ? mapFile : "")
{
    m_messages.Initialize(m_caption);
}

CCmTxXmlImport::~CCmTxXmlImport() = default;

int CCmTxXmlImport::Initialize(CCmTxImport* framework, const char* definitionFile, int supportedVersion,
                               COrlithProcessingMsg* progress)
{
    m_framework = framework;
    m_progress = progress;
    return CCmTxImportEx::Initialize(m_firstText, m_prefix, m_mapFile, definitionFile, supportedVersion);
}

int CCmTxXmlImport::CommonErrorCheck()
{
    using Check = int (CCmTxXmlImport::*)();
    struct Step {
        Check check;
        int message;
    };
    static const Step steps[] = {
        {&CCmTxXmlImport::ImportFileFormatCheck, 0},  {&CCmTxXmlImport::IsExistCooperationSystemTagCheck, 1},
        {&CCmTxXmlImport::CooperationPrefixCheck, 2}, {&CCmTxXmlImport::CooperationFileVersionCheck, 3},
        {&CCmTxXmlImport::FunctionIDCheck, 4},        {&CCmTxXmlImport::CommonBaseConsistencyCheck, 5},
    };
    for (const Step& step : steps) {
        if ((this->*step.check)())
            continue;
        m_messages.MessageBox(step.message);
        return 0;
    }
    return 1;
}

int CCmTxXmlImport::IsExistCooperationSystemTagCheck()
{
    TagRef& system = GetSystemTagItem();
    if (!system)
        return 0;
    for (const char* name :
         {"GYOUMUPREFIX", "VERSION", "FUNCTIONID", "CONNECTEDPROGRAMVER", "PROGRAMNAME", "PROGRAMVER"})
        if (system->GetTagCount(name) != 1)
            return 0;
    return 1;
}

int CCmTxXmlImport::CooperationPrefixCheck()
{
    TagRef& system = GetSystemTagItem();
    if (!system || !m_framework)
        return 0;
    const CString expected = m_framework->GetPrefix(m_framework->GetFunctionID());
    return system->GetTagValue("GYOUMUPREFIX", 0).CompareNoCase(expected) == 0 ? 1 : 0;
}

int CCmTxXmlImport::CooperationFileVersionCheck()
{
    TagRef& system = GetSystemTagItem();
    if (!system)
        return 0;
    return std::atoi(system->GetTagValue("VERSION", 0)) <= GetSupportedVersion() ? 1 : 0;
}

int CCmTxXmlImport::FunctionIDCheck()
{
    TagRef& system = GetSystemTagItem();
    if (!system || !m_framework)
        return 0;
    return std::atoi(system->GetTagValue("FUNCTIONID", 0)) == m_framework->GetFunctionID() ? 1 : 0;
}

int CCmTxXmlImport::CommonBaseConsistencyCheck()
{
    TagRef& basic = GetBasicTagItem();
    return basic && basic->IsTagExist("KOMONSAKINAME", 0) ? 1 : 0;
}

int CCmTxXmlImport::StartProcMsgDlg()
{
    if (!m_progress)
        return 0;
    UiGetImportWindows().WaitCursor(true);
    m_progress->SetWindowCaption(m_caption);
    m_progress->StartProcessingMsg(1, 12, 0);
    return 1;
}

void CCmTxXmlImport::SetProcMsg(const char* text)
{
    if (m_progress)
        m_progress->SetMessageString(text);
}

void CCmTxXmlImport::PauseProcMsgDlg(int pause)
{
    if (!m_progress)
        return;
    m_progress->PauseProcessingMsg(pause);
    if (pause == 1) {
        UiGetImportWindows().WaitCursor(false);
    } else {
        UiGetImportWindows().WaitCursor(true);
    }
}

void CCmTxXmlImport::EndProdMsgDlg()
{
    if (!m_progress)
        return;
    m_progress->EndProcessingMsg();
    UiGetImportWindows().WaitCursor(false);
}
