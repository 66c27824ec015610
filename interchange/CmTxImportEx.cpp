// Definition-driven XML import: reading the two documents, the run, the
// registries of customize functions and the walk over the blocks.
#include "interchange/CmTxImportEx.h"

CCmTxImportEx::CCmTxImportEx() = default;

CCmTxImportEx::~CCmTxImportEx()
{
    UnInitialize();
    m_system.Release();
    m_basic.Release();
    m_data.Release();
    m_definition.Release();
}

int CCmTxImportEx::Initialize(const char* firstText, const char* prefix, const char* mapFile,
                              const char* definitionFile, int supportedVersion)
{
    m_firstText = firstText ? firstText : "";
    m_prefix = prefix ? prefix : "";
    m_definitionFile = definitionFile ? definitionFile : "";
    m_supportedVersion = supportedVersion;
    auto inf = std::make_unique<CmxDataModelInf>();
    if (!inf->Init(mapFile ? mapFile : "")) {
        m_inf.reset();
        return 0;
    }
    m_inf = std::move(inf);
    return 1;
}

void CCmTxImportEx::UnInitialize() { m_inf.reset(); }

int CCmTxImportEx::Execute(const char* importFile)
{
    m_importFile = importFile ? importFile : "";
    m_importXml.Empty();
    return Run();
}

int CCmTxImportEx::ExecuteXmlValue(const char* xml)
{
    m_importFile.Empty();
    m_importXml = xml ? xml : "";
    return Run();
}

int CCmTxImportEx::Run()
{
    int result = 0;
    if (ReadDefinitionFile()) {
        m_importDataResult = ReadImportFile();
        result = Import();
    }
    Release();
    return result;
}

namespace {

// A new, empty tag document; 0 when none can be made.
int NewDocument(CLPComm<CWexleyDocument1>& document)
{
    CWexleyDocument1* raw = nullptr;
    if (!WexleyCreateInstance(WEXLEY_IID_DOCUMENT1, &raw) || !raw)
        return 0;
    document.Attach(raw);
    return document->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES);
}

// The element of that name: the document element itself (as the system
// writes its files) or its first child of that name (a wrapper element).
int ChildOrSelf(CLPComm<CWexleyTag1>& root, const char* name, CLPComm<CWexleyTag1>& out)
{
    if (root->GetName() == name) {
        out = root;
        return 1;
    }
    return root->GetTag(name, out);
}

}  // namespace

int CCmTxImportEx::ReadDefinitionFile()
{
    CLPComm<CWexleyDocument1> document;
    if (!NewDocument(document))
        return 0;
    if (m_definitionFile.IsEmpty() || !document->LoadFile(m_definitionFile))
        return 0;
    TagRef root, definition;
    if (!document->GetRootTag(root) || !ChildOrSelf(root, "Definition", definition))
        return 0;
    SetDefinitionTagItem(definition);
    return 1;
}

int CCmTxImportEx::ReadImportFile()
{
    CLPComm<CWexleyDocument1> document;
    if (!NewDocument(document))
        return 0;
    if (!m_importFile.IsEmpty()) {
        if (!document->LoadFile(m_importFile))
            return 0;
    } else if (!m_importXml.IsEmpty()) {
        if (!document->LoadText(m_importXml))
            return 0;
    } else {
        return 0;
    }
    TagRef root, report, system, basic, data;
    if (!document->GetRootTag(root) || !ChildOrSelf(root, "REPORT", report))
        return 0;
    if (!report->GetTag("SYSTEM", system))
        return 0;
    SetSystemTagItem(system);
    if (!report->GetTag("BASIC", basic))
        return 0;
    SetBasicTagItem(basic);
    if (!report->GetTag("DATA", data))
        return 0;
    SetDataTagItem(data);
    return 1;
}

void CCmTxImportEx::Release()
{
    m_groupBefore.RemoveAll();
    m_groupAfter.RemoveAll();
    m_blockBefore.RemoveAll();
    m_blockAfter.RemoveAll();
    m_tables.RemoveAll();
    m_items.RemoveAll();
    m_startRows.clear();
}

// An Exit stores a null function under the key: Find then gives an entry
// without function, which every caller treats as not registered.
void CCmTxImportEx::BlockCommonBeforeFunctionEntry(const char* g, BlockFunc fn) { m_groupBefore.Register(g, fn); }
void CCmTxImportEx::BlockCommonAfterFunctionEntry(const char* g, BlockFunc fn) { m_groupAfter.Register(g, fn); }
void CCmTxImportEx::BlockCommonBeforeFunctionExit(const char* g) { m_groupBefore.Register(g, nullptr); }
void CCmTxImportEx::BlockCommonAfterFunctionExit(const char* g) { m_groupAfter.Register(g, nullptr); }
void CCmTxImportEx::BlockBeforeFunctionEntry(const char* g, const char* b, BlockFunc fn)
{
    m_blockBefore.Register(GetKey(g, b), fn);
}
void CCmTxImportEx::BlockAfterFunctionEntry(const char* g, const char* b, BlockFunc fn)
{
    m_blockAfter.Register(GetKey(g, b), fn);
}
void CCmTxImportEx::BlockBeforeFunctionExit(const char* g, const char* b)
{
    m_blockBefore.Register(GetKey(g, b), nullptr);
}
void CCmTxImportEx::BlockAfterFunctionExit(const char* g, const char* b)
{
    m_blockAfter.Register(GetKey(g, b), nullptr);
}
void CCmTxImportEx::TableCustomizeFunctionEntry(const char* key, BlockFunc fn) { m_tables.Register(key, fn); }
void CCmTxImportEx::TableCustomizeFunctionExit(const char* key) { m_tables.Register(key, nullptr); }
void CCmTxImportEx::ItemCustomizeFunctionEntry(const char* key, ItemFunc fn) { m_items.Register(key, fn); }
void CCmTxImportEx::ItemCustomizeFunctionExit(const char* key) { m_items.Register(key, nullptr); }

CString CCmTxImportEx::GetKey(const char* a, const char* b)
{
    CString key = a ? a : "";
    key += "/";
    key += b ? b : "";
    return key;
}

void CCmTxImportEx::Split(CString text, const CString& separator, CStringArray& pieces)
{
    pieces.RemoveAll();
    if (separator.IsEmpty()) {
        pieces.Add(text);
        return;
    }
    for (int at = text.Find(separator); at >= 0; at = text.Find(separator)) {
        pieces.Add(text.Left(at));
        text = text.Mid(at + 1);
    }
    pieces.Add(text);
}

int CCmTxImportEx::GetBlockPath(TagRef& block, CStringArray& names)
{
    names.RemoveAll();
    if (!block || !block->IsTagExist("Path", 0))
        return 0;
    Split(block->GetTagValue("Path", 0), "/", names);
    return 1;
}

int CCmTxImportEx::GetBlockPathImportTag(TagRef& block, TagRef& out)
{
    CStringArray names;
    if (!GetBlockPath(block, names))
        return 0;
    return GetBlockPathImportTag(names, out);
}

int CCmTxImportEx::GetBlockPathImportTag(const CStringArray& names, TagRef& out)
{
    if (!m_data)
        return 0;
    TagRef at = m_data;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // An empty piece (A//B, a trailing "/") names no element.
        TagRef next;
        if (names[i].IsEmpty() || !at->GetTag(names[i], next))
            return 0;
        at = next;
    }
    out = at;
    return 1;
}

int CCmTxImportEx::GetKoumokuId(CString name)
{
    if (!m_inf || name.IsEmpty())
        return -1;
    int id = -1;
    return m_inf->GetDIDValue(name, id) ? id : -1;
}

void CCmTxImportEx::CallBlock(const CCmTxFunctionRegistry<BlockFunc>& registry, const CString& key, TagRef& definition,
                              TagRef& data)
{
    const auto* entry = registry.Find(key);
    if (entry && entry->function)
        (this->*(entry->function))(definition, data);
}

void CCmTxImportEx::ProcessImport(const char* group, CmxImportStructMode mode)
{
    if (!m_definition || !group || !*group)
        return;
    TagRef groupTag;
    for (int i = 0; m_definition->GetTag(group, i, groupTag); ++i) {
        TagRef block;
        for (int j = 0; groupTag->GetTag(j, block); ++j)
            BlockImport(group, block->GetName(), mode);
    }
}

void CCmTxImportEx::BlockImport(const char* group, const char* block, CmxImportStructMode mode)
{
    if (!m_definition || !group || !block)
        return;
    TagRef groupTag, blockDef;
    if (!m_definition->GetTag(group, groupTag) || !groupTag->GetTag(block, blockDef))
        return;
    const CString path = blockDef->GetTagValue("Path", 0);
    if (path.IsEmpty())
        return;
    TagRef data;
    if (!GetBlockPathImportTag(blockDef, data))
        return;

    const CString key = GetKey(group, block);
    CallBlock(m_groupBefore, group, blockDef, data);
    CallBlock(m_blockBefore, key, blockDef, data);
    TagRef child;
    for (int i = 0; blockDef->GetTag(i, child); ++i) {
        const CString name = child->GetName();
        if (name == "Table")
            TableImport(child, data, path, mode);
        else if (name == "Item")
            ItemImport(child, data);
    }
    CallBlock(m_blockAfter, key, blockDef, data);
    CallBlock(m_groupAfter, group, blockDef, data);
}
