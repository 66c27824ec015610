#include "interchange/CmTxCsvImpExpData.h"

#include <memory>

CCmTxCsvImpExpData::CCmTxCsvImpExpData() = default;

CCmTxCsvImpExpData::~CCmTxCsvImpExpData() { Uninitialize(); }

int CCmTxCsvImpExpData::Initialize(const char* definitionPath, const char* mapPath)
{
    m_inf.Init(mapPath ? mapPath : "");
    Uninitialize();
    m_error.clear();
    return ReadDefinitionFile(definitionPath);
}

void CCmTxCsvImpExpData::Uninitialize()
{
    for (CItem* item : m_items)
        delete item;
    m_items.clear();
    m_structId = -1;
    m_option = OPTION_DELETE;
}

CCmTxCsvImpExpData::DataType CCmTxCsvImpExpData::ConvertDataType(const CString& word)
{
    static const struct {
        const char* word;
        DataType type;
    } kWords[] = {
        {"文字", DATATYPE_STRING},  {"数値", DATATYPE_NUMBER}, {"金額", DATATYPE_MONEY},  {"英数字", DATATYPE_NUMALPHA},
        {"数字", DATATYPE_NUMERIC}, {"日付", DATATYPE_DATE},   {"フラグ", DATATYPE_FLAG},
    };
    for (const auto& w : kWords)
        if (word == w.word)
            return w.type;
    return DATATYPE_STRING;
}

int CCmTxCsvImpExpData::GetKoumokuId(const CString& name) const
{
    if (name.IsEmpty())
        return -1;
    int id = -1;
    if (!m_inf.GetDIDValue(name, id))
        return -1;
    return id;
}

int CCmTxCsvImpExpData::ReadDefinitionFile(const char* path)
{
    std::string file = path ? path : "";
    CLPComm<CWexleyDocument1> doc;
    CLPComm<CWexleyTag1> root, impExp;
    if (!WexleyCreateDocument(doc) || !doc->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES)) {
        m_error = file + ": no tag document";
        return 0;
    }
    if (!doc->LoadFile(file.c_str())) {
        m_error = doc->GetLastError().Describe();
        Uninitialize();
        return 0;
    }
    if (!doc->GetRootTag(root) || !root->GetTag("ImpExp", impExp)) {
        m_error = file + ": no ImpExp element below the root";
        Uninitialize();
        return 0;
    }

    m_structId = GetKoumokuId(impExp->GetTagValue("StructId", 0));
    if (impExp->IsTagExist("Delete", 0))
        m_option = OPTION_DELETE;
    else if (impExp->IsTagExist("Add", 0))
        m_option = OPTION_ADD;
    else if (impExp->IsTagExist("Override", 0))
        m_option = OPTION_OVERRIDE;
    else
        m_option = OPTION_DELETE;

    const int count = impExp->GetTagCount("Item");
    for (int i = 0; i < count; ++i) {
        CLPComm<CWexleyTag1> item;
        if (!impExp->GetTag("Item", i, item))
            continue;
        m_items.push_back(ReadItem(item));
    }
    return 1;
}

CCmTxCsvImpExpData::CItem* CCmTxCsvImpExpData::ReadItem(const CLPComm<CWexleyTag1>& tag)
{
    auto item = std::make_unique<CItem>();
    item->m_HeaderName = tag->GetTagValue("HeaderName", 0);
    item->m_Type = ConvertDataType(tag->GetTagValue("Type", 0));
    item->m_Length = tag->GetTagValue("Length", 0);
    item->m_Required = tag->IsTagExist("Required", 0);
    item->m_ImportFunc = tag->GetTagValue("Import", 0);
    item->m_ExportFunc = tag->GetTagValue("Export", 0);
    item->m_CheckKey = tag->GetTagValue("CheckKey", 0);
    if (tag->IsTagExist("Min", 0))
        item->m_Min = CCmxIsValueBCD(tag->GetTagValue("Min", 0).GetString());
    if (tag->IsTagExist("Max", 0))
        item->m_Max = CCmxIsValueBCD(tag->GetTagValue("Max", 0).GetString());

    CLPComm<CWexleyTag1> koumoku;
    if (tag->GetTag("Koumoku", koumoku)) {
        const int n = koumoku->GetTagCount("Id");
        for (int i = 0; i < n; ++i)
            item->m_IDs.push_back(static_cast<unsigned int>(GetKoumokuId(koumoku->GetTagValue("Id", i))));
    }

    CLPComm<CWexleyTag1> replace;
    if (tag->GetTag("Replace", replace)) {
        const int n = replace->GetTagCount("Case");
        for (int i = 0; i < n; ++i) {
            CLPComm<CWexleyTag1> c;
            if (!replace->GetTag("Case", i, c))
                continue;
            CString from = c->GetTagValue("From", 0);
            CString to = c->GetTagValue("To", 0);
            item->m_ReplaceToModel[from] = to;  // a later case of the same value wins
            item->m_ReplaceToCsv[to] = from;
        }
        if (replace->IsTagExist("Default", 0))
            item->m_ReplaceDefault = replace->GetTagValue("Default", 0);
    }
    return item.release();
}
