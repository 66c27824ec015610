#include "interchange/CmTxExportEx.h"

#include "interchange/CmTxReportHead.h"
#include "fields/IDObject.h"

#include <stdexcept>

CCmTxExportEx::CCmTxExportEx() = default;

CCmTxExportEx::~CCmTxExportEx()
{
    UnInitialize();
    Release();
    m_definition.Release();
    m_data.Release();
    m_basic.Release();
    m_system.Release();
    m_document.Release();
}

int CCmTxExportEx::Initialize(const char* first, const char* prefix, const char* mapFile, const char* definitionFile,
                              int version)
{
    m_first = first ? first : "";
    m_prefix = prefix ? prefix : "";
    m_definitionPath = definitionFile ? definitionFile : "";
    m_version = version;
    UnInitialize();
    m_dataModelInf = new CmxDataModelInf;
    if (m_dataModelInf->Init(mapFile ? mapFile : "") != 1) {
        UnInitialize();
        return 0;
    }
    return InitializeExportFileTag();
}

void CCmTxExportEx::UnInitialize()
{
    delete m_dataModelInf;
    m_dataModelInf = nullptr;
}

int CCmTxExportEx::InitializeExportFileTag() { return CmTxCreateReportHead(m_document, m_system, m_basic, m_data); }

int CCmTxExportEx::SetCommonSystemTag()
{
    CString prefix = m_prefix;
    prefix.MakeUpper();
    CString version;
    version.Format("%d", m_version);
    TagRef added;
    if (m_system) {
        m_system->AddTag("GYOUMUPREFIX", prefix, added);
        m_system->AddTag("VERSION", version, added);
    }
    return 1;
}

int CCmTxExportEx::Execute(const char* outputPath)
{
    m_outputPath = outputPath ? outputPath : "";
    int result = ReadDefinitionFile();
    SetCommonCustomizeFunction();
    if (result) {
        result = Export();
        if (result)
            result = WriteExportFile();
    }
    Release();
    return result;
}

int CCmTxExportEx::ReadDefinitionFile()
{
    CLPComm<CWexleyDocument1> doc;
    if (!WexleyCreateDocument(doc) || !doc->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES))
        return 0;
    if (!doc->LoadFile(m_definitionPath))
        return 0;
    TagRef root, definition;
    if (!doc->GetRootTag(root))
        return 0;
    // The definition sits under the document's root element, or is the root
    // itself when the file has no wrapper around it.
    if (!root->GetTag("Definition", definition)) {
        if (root->GetName() != "Definition")
            return 0;
        definition = root;
    }
    m_definition = definition;
    return 1;
}

int CCmTxExportEx::WriteExportFile()
{
    if (!m_document)
        return 0;
    return m_document->SaveFile(m_outputPath);
}

void CCmTxExportEx::SetCommonCustomizeFunction()
{
    ItemCustomizeFunctionEntry("CmxCustomizeSetMinusOnly", &CCmTxExportEx::CmxCustomizeSetMinusOnly);
}

void CCmTxExportEx::Release()
{
    m_commonBefore.RemoveAll();
    m_commonAfter.RemoveAll();
    m_before.RemoveAll();
    m_after.RemoveAll();
    m_table.RemoveAll();
    m_item.RemoveAll();
}

int CCmTxExportEx::GetKoumokuId(CString name)
{
    if (!m_dataModelInf || name.IsEmpty())
        return -1;
    return m_dataModelInf->GetDIDValue(name);
}

int CCmTxExportEx::GetExportTag(const CStringArray& path, TagRef& out)
{
    out = m_data;
    for (INT_PTR i = 0; i < path.GetSize(); ++i) {
        TagRef child;
        if (!out || !out->GetTag(path[i], child))
            return 0;
        out = child;
    }
    return out ? 1 : 0;
}

void CCmTxExportEx::CreateExportTag(CString tagName, const CStringArray& path, int row)
{
    TagRef out;
    CreateExportTag(tagName, path, out, row);
}

void CCmTxExportEx::CreateExportTag(CString tagName, const CStringArray& path, TagRef& out, int row)
{
    if (path.GetSize() == 0)
        throw std::invalid_argument("CCmTxExportEx::CreateExportTag: empty path");
    if (!m_data)
        throw std::invalid_argument("CCmTxExportEx::CreateExportTag: no document");
    if (row < 0)
        row = 0;
    out = m_data;
    const INT_PTR last = path.GetSize() - 1;
    for (INT_PTR i = 0; i < last; ++i) {
        TagRef child;
        if (!out->GetTag(path[i], child))
            out->AddTag(path[i], child);
        out = child;
    }
    const CString& lineName = path[last];
    const int count = out->GetTagCount(lineName);
    TagRef line;
    if (row < count) {
        out->GetTag(lineName, row, line);
    } else {
        for (int n = count; n <= row; ++n)
            out->AddTag(lineName, line);
    }
    out = line;
    TagRef value;
    if (!out->GetTag(tagName, value))
        out->AddTag(tagName, value);
    out = value;
}

void CCmTxExportEx::SetTagData(CString value, CString tagName, const CStringArray& path, int row)
{
    TagRef out;
    CreateExportTag(tagName, path, out, row);
    if (out)
        out->SetValue(value);
}

void CCmTxExportEx::SetTagData(int id, int index, CString tagName, const CStringArray& path, int row)
{
    CString value;
    if (id != -1) {
        CCmxIsValueString text = CIDObject::zGetStringValue(id, index);
        if (!text.IsNull())
            value = text.Text();
    }
    SetTagData(value, tagName, path, row);
}

void CCmTxExportEx::Split(CString text, const CString& separator, CStringArray& out)
{
    out.RemoveAll();
    const char sep = separator.IsEmpty() ? '/' : separator[0];
    int start = 0;
    for (;;) {
        int at = text.Find(sep, start);
        if (at < 0) {
            out.Add(text.Mid(start));
            return;
        }
        out.Add(text.Mid(start, at - start));
        start = at + 1;
    }
}

CString CCmTxExportEx::Combine(const CStringArray& list, const CString& /*separator*/)
{
    CString joined;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        if (i)
            joined += "/";
        joined += list[i];
    }
    return joined;
}

CString CCmTxExportEx::GetKey(const char* a, const char* b)
{
    CString key = a ? a : "";
    key += "/";
    key += b ? b : "";
    return key;
}
