#pragma once
// Import of a cooperation file: the definition-driven XML import of an
// intermediate file that another application wrote for the cooperation
// function chosen in the import framework. It adds the common checks of such
// a file, each failing one with its own message box, and drives the
// framework's progress window. Import stays with the importing application,
// which calls CommonErrorCheck, the progress operations and ProcessImport.

#include "interchange/CmTxImport.h"
#include "interchange/CmTxImportEx.h"
#include "interchange/CmTxMessage.h"
#include "platform/ui/UiProgress.h"

class CCmTxXmlImport : public CCmTxImportEx {
public:
    CCmTxXmlImport(const char* firstText, const char* prefix, const char* caption, const char* mapFile);
    ~CCmTxXmlImport() override;

    // Binds the framework and the progress window (both the caller's; the
    // window may be null) and loads the item map: 1, or 0 when the map can
    // not be loaded.
    int Initialize(CCmTxImport* framework, const char* definitionFile, int supportedVersion,
                   COrlithProcessingMsg* progress);

protected:
    // The six checks in order; the first failing one shows its message and
    // gives 0.
    int CommonErrorCheck();
    int IsExistCooperationSystemTagCheck();
    int CooperationPrefixCheck();
    int CooperationFileVersionCheck();
    int FunctionIDCheck();
    int CommonBaseConsistencyCheck();

    // Progress window; each does nothing without a window.
    int StartProcMsgDlg();
    void SetProcMsg(const char* text);
    void PauseProcMsgDlg(int pause);
    void EndProdMsgDlg();

    CCmTxImportMessage& GetMessages() { return m_messages; }

private:
    CString m_firstText;
    CString m_prefix;
    CString m_caption;
    CString m_mapFile;
    CCmTxImportMessage m_messages;
    COrlithProcessingMsg* m_progress = nullptr;
    CCmTxImport* m_framework = nullptr;
};
