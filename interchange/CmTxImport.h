#pragma once
// Import framework: the abstract base of a program that imports an
// intermediate file (the XML interchange file, optionally with a CSV file
// beside it) into the field-object registry.
//
// ImportData collects the import components the user may choose from (the
// derived class's own entries and the "ImportComponent\Add_NN" entries of the
// settings), shows the import dialog, lets the derived class obtain the
// intermediate file (JudgeFunctionID: by a converter through CreateXMLFile or
// by a file dialog through SelectXMLFile), shows the progress window, reads
// and checks the file head, and calls the derived import steps in order.
//
// The converter (CreateXMLFile) is a child process started from an argument
// vector, never through a shell; its program path from the settings must be
// absolute and name an executable file. Its one argument is the comma list
// "window,message,functionID,file[,server,database,dataKey][,key]"; it
// reports through its exit status: 0 is success (a converter that does not
// write the file is caught when the file is read), any other status a
// failure or a cancel. While it runs the progress window is refreshed about
// once a second.
//
// An encrypted intermediate file (component "Encryption" 1) is named
// "...XML.TZE" and enciphered with a key made for the run from the
// cryptographic random source (CCmTxEncryptionKey); the key goes to the
// converter as the last field in Base64. Its decrypted text is wiped from
// memory as soon as it has been parsed.

#include "interchange/CmTxEncryptionKey.h"
#include "platform/csv/MavrelFile.h"
#include "storage/CmxDataModelInf.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"
#include "platform/ui/UiImportWindows.h"
#include "platform/xml/Wexley.h"

#include <cstdarg>
#include <memory>

#include "fields/IDObject.h"

// One row of an import's message table.
struct stMsgInfo {
    const char* code;
    int textNumber;      // localised interchange text (CmTxGetLocalizeMessage)
    unsigned int style;  // message-box style
};

struct CmTxImportFuncInfo {
    int functionId = -1;
    CString prefix;
};

class CCmTxImport {
public:
    struct _IMPORT_INFO {
        CString ImportName;
        CString Comment;
        CString ProgramPath;
        int FunctionID = -1;
        int Keycode = 0;
        int Encryption = 0;
    };
    using TagRef = CLPComm<CWexleyTag1>;

    // functionIds: read up to the first value not above 0 (null: none).
    // parent: owner of the windows (an X11 window id; 0 none).
    CCmTxImport(const int* functionIds, UiWindowId parent, int messageId, const char* initial, const char* prefix,
                const char* caption, const char* mapFile, int bitmapId);
    virtual ~CCmTxImport();
    CCmTxImport(const CCmTxImport&) = delete;
    CCmTxImport& operator=(const CCmTxImport&) = delete;

    // The import run: 1 when every step succeeded.
    int ImportData();

    CString GetPrefix() const { return m_Prefix; }
    // The product key of the function ID from the settings, else Prefix.
    CString GetPrefix(int functionId) const;
    void SetupPrefix();

    int GetFunctionID() const { return m_FunctionID; }
    void SetFunctionID(int id) { m_FunctionID = id; }
    TagRef& GetSystemTagItem() { return m_system; }
    TagRef& GetBasicTagItem() { return m_basic; }
    TagRef& GetDataTagItem() { return m_data; }
    void SetSystemTagItem(const TagRef& t) { m_system = t; }
    void SetBasicTagItem(const TagRef& t) { m_basic = t; }
    void SetDataTagItem(const TagRef& t) { m_data = t; }
    CMavrelFile1* GetCSVFile() const { return m_csv.get(); }
    void SetCSVFile(std::unique_ptr<CMavrelFile1> csv) { m_csv = std::move(csv); }
    CmxDataModelInf* GetDataModelInf() const { return m_dataModelInf.get(); }
    void SetDataModelInf(std::unique_ptr<CmxDataModelInf> inf) { m_dataModelInf = std::move(inf); }
    CUiProcessingMsg* GetProcMsgDlg() const { return m_procMsg.get(); }
    void SetProcMsgDlg(std::unique_ptr<CUiProcessingMsg> dlg) { m_procMsg = std::move(dlg); }
    const CCmTxEncryptionKey& GetEncryptionKey() const { return m_EncryptionKey; }
    void SetEncryptionKey(const CCmTxEncryptionKey& key) { m_EncryptionKey = key; }
    const stMsgInfo* GetMsgInfo() const { return m_msgInfo; }
    int GetMsgInfoSize() const { return m_msgInfoSize; }
    int SetMsgInfo(const stMsgInfo* info, int count)
    {
        m_msgInfo = info;
        m_msgInfoSize = count;
        return 1;
    }
    CArray<_IMPORT_INFO>& GetImportInfoArray() { return m_importInfo; }
    void SetXMLValue(const CString& value) { m_XMLValue = value; }
    CString GetXMLValue() const { return m_XMLValue; }
    CString GetXMLFileName() const { return m_XMLFileName; }
    void SetXMLFileName(const CString& name) { m_XMLFileName = name; }
    CString GetImportName() const { return m_ImportName; }
    CString GetProgramPath() const { return m_ProgramPath; }
    void SetProgramPath(const CString& path) { m_ProgramPath = path; }
    int GetKeycode() const { return m_Keycode; }
    void SetKeycode(int k) { m_Keycode = k; }
    int GetEncryption() const { return m_Encryption; }
    void SetEncryption(int e) { m_Encryption = e; }
    CString GetCaption() const { return m_Caption; }
    void SetShowProcProg(int show) { m_ShowProcProg = show ? 2 : 1; }
    int IsTempFile() const { return m_tempFile; }

    // The message of the code from the table, formatted with the arguments;
    // the button pressed.
    virtual int ImportErrorMessage(const char* code, ...);
    int ImportErrorMessageV(const char* code, va_list args);

protected:
    // Replaces the value through a "key=value" list (option "REPLACE").
    virtual int DataExchange(CString option, CString parameter, CString& value);
    // Checks and shapes the text by its type word and length, may switch the
    // field's input/calculation mode, and stores it (see the .cpp).
    virtual int SetKoumokuID(int id, int row, CString value, CString type, CString length, int pad, IDC_IC_MODE* mode,
                             int force);
    virtual int SetKoumokuID(CString name, int row, CString value, CString type, CString length, int pad,
                             IDC_IC_MODE* mode, int force);
    virtual int SetImportInfoArray(CArray<_IMPORT_INFO>& info);
    virtual int GetHelpID(int functionId, long& helpId);
    virtual int JudgeFunctionID() = 0;
    virtual void CreateXMLFileErrMsg() {}
    virtual int GetCSVFileName(CString& name) = 0;
    virtual int XMLFileErrorCheck() { return 1; }
    virtual int CallInputConditionScreen() { return 1; }
    virtual int BeforeImportProc() { return 1; }
    virtual int ImportProc() { return 1; }
    virtual int AfterImportProc() { return 1; }
    virtual int AdditionalImportCheck(_IMPORT_INFO& info);
    virtual CString GetSupportLinkText();
    virtual CString GetSupportLinkUrlKey() { return CString(); }
    virtual CString GetKomokuhyoUrlKey() { return CString(); }
    virtual CString GetKomokuhyoUrlEnd();
    virtual int OnFunc03(int argument);
    virtual void ProcBeforeDlgOpen(CUiImpExpDialog* dialog) { (void)dialog; }
    virtual int IsAvailableFunctionID(int functionId)
    {
        (void)functionId;
        return 1;
    }
    virtual int IsAvailableRegKeyNo(int number)
    {
        (void)number;
        return 1;
    }
    // The current record for a component that takes the database and data
    // key: the current data model's server, database and data key (the
    // application's open record, CmxGetDataModel); 1 with the three set, 0
    // when there is no current model, or it names no server or database or
    // has no record.
    virtual int GetCurrentDataModel(CString& server, CString& database, long& dataKey);

    int GetComponentImport();
    int SelectProc() { return SelectProc(1, nullptr, nullptr); }
    int SelectProc(const char* a, const char* b) { return SelectProc(3, a, b); }

    // Progress window.
    int StartProcMsgDlg();
    void EndProdMsgDlg();
    void PauseProcMsgDlg(int pause);
    void RefreshProcMsgDlg();
    int SetProcMsg(CString& text);
    int SetProcProgRange(int low, int high);
    int SetProcProgPos(int pos);
    int AddProcProgPos(int delta);
    int GetProcProgPos();

    // The intermediate file.
    int CreateXMLFile();
    int SelectXMLFile();
    // The command line of the converter's run as its argument vector. With
    // a key, its last field is "fd:3": the converter reads the key's Base64
    // text (and a line end) from its descriptor 3, never from the command
    // line, which every local user can read.
    std::vector<std::string> ConverterArguments(const CString& server, const CString& database, long dataKey) const;
    int ReadCSVFile();
    int ReadXMLFile();
    int XMLFileSystemErrorCheck();

    // Values.
    int CvOptReplace(CString key, CString parameter, CString& out);
    int GetParameter(CString key, const char* parameter, CString& out);
    int ValueNumCheck(CString& value);
    int NumAlphaCheck(CString& value);
    int DateCheck(CString& value);
    void GetNumLenValue(CString& value, CString length, int pad);
    void GetStringLenValue(CString& value, int length);

    CString m_Initial;
    CString m_Prefix;

private:
    int SelectProc(int mode, const char* a, const char* b);
    int XMLDocumentRead(CLPComm<CWexleyDocument1>& document);

    std::unique_ptr<CMavrelFile1> m_csv;
    TagRef m_system;
    TagRef m_basic;
    TagRef m_data;
    int m_FunctionID = -1;
    CString m_ImportName;
    int m_Keycode = 0;
    int m_Encryption = 0;
    CString m_MapFileName;
    int m_tempFile = 0;
    CWordArray m_functionIds;
    CArray<_IMPORT_INFO> m_importInfo;
    UiWindowId m_ParentWnd = 0;
    int m_MessageID = 0;
    CString m_XMLFileName;
    CString m_XMLValue;
    CString m_ProgramPath;
    int m_BitmapID = 0;
    CString m_Caption;
    const stMsgInfo* m_msgInfo = nullptr;
    int m_msgInfoSize = 0;
    std::unique_ptr<CUiProcessingMsg> m_procMsg;
    int m_ShowProcProg = 1;
    std::unique_ptr<CmxDataModelInf> m_dataModelInf;
    CCmTxEncryptionKey m_EncryptionKey;
    CArray<CmTxImportFuncInfo> m_prefixTable;
};
