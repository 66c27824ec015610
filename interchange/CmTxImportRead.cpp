// Reading the input files of an import and checking the head of the
// intermediate file before any value is imported.
#include "interchange/CmTxImport.h"

#include "values/util/CmxFileUtil.h"

#include <cstdlib>

int CCmTxImport::ReadCSVFile()
{
    CString name;
    if (!GetCSVFileName(name))
        return 0;
    auto csv = std::make_unique<CMavrelFile1>();
    const int loaded = csv->Load(name, MAVREL_ENCODING_CP932) == 1 ? 1 : 0;
    m_csv = std::move(csv);
    return loaded;
}

int CCmTxImport::XMLDocumentRead(CLPComm<CWexleyDocument1>& document)
{
    if (!m_XMLValue.IsEmpty())
        return document->LoadText(m_XMLValue) == 1 ? 1 : 0;
    if (!m_EncryptionKey.IsSet())
        return document->LoadFile(m_XMLFileName) == 1 ? 1 : 0;
    // An encrypted file: its plain text lives only as long as the parse.
    std::string plain;
    if (!m_EncryptionKey.OpenFile(m_XMLFileName, plain))
        return 0;
    const int parsed = document->LoadText(plain.c_str()) == 1 ? 1 : 0;
    CmTxWipe(plain);
    return parsed;
}

int CCmTxImport::ReadXMLFile()
{
    int ok = 0;
    CLPComm<CWexleyDocument1> document;
    if (WexleyCreateDocument(document) && document->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES) &&
        XMLDocumentRead(document)) {
        TagRef root, report, tag;
        if (document->GetRootTag(root)) {
            // The document element is REPORT itself in the files of the
            // system; a wrapper element holding it is read as well.
            if (root->GetName() == "REPORT")
                report = root;
            else
                root->GetTag("REPORT", report);
        }
        if (report && report->GetTag("SYSTEM", tag)) {
            m_system = tag;
            if (report->GetTag("BASIC", tag)) {
                m_basic = tag;
                if (report->GetTag("DATA", tag)) {
                    m_data = tag;
                    ok = 1;
                }
            }
        }
    }
    if (!ok) {
        PauseProcMsgDlg(1);
        ImportErrorMessage("EC_01");
    }
    if (m_tempFile) {
        CmxRemoveAllTempFiles();
        m_tempFile = 0;
    }
    return ok;
}

int CCmTxImport::XMLFileSystemErrorCheck()
{
    auto fail = [this](const char* code) {
        PauseProcMsgDlg(1);
        ImportErrorMessage(code);
        return 0;
    };
    if (!m_system || !m_basic)
        return fail("EC_11");
    for (const char* name :
         {"GYOUMUPREFIX", "VERSION", "FUNCTIONID", "CONNECTEDPROGRAMVER", "PROGRAMNAME", "PROGRAMVER"})
        if (m_system->GetTagCount(name) != 1)
            return fail("EC_11");
    if (m_system->GetTagValue("GYOUMUPREFIX", 0).CompareNoCase(GetPrefix(m_FunctionID)) != 0)
        return fail("EC_21");
    if (std::atof(m_system->GetTagValue("VERSION", 0)) > 1.0)
        return fail("EC_22");
    if (std::atoi(m_system->GetTagValue("FUNCTIONID", 0)) != m_FunctionID)
        return fail("EC_23");
    if (m_basic->GetTagCount("KOMONSAKINAME") != 1)
        return fail("EC_31");
    return 1;
}
