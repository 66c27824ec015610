// Definition-driven XML import: the tables and single items of a block,
// their targets, structure modes and replacement rules.
#include "interchange/CmTxImportEx.h"

#include "fields/IDObject.h"

#include <algorithm>
#include <cstdlib>

namespace {

using TagRef = CLPComm<CWexleyTag1>;

CString ValueOf(TagRef& tag, const char* name) { return tag->GetTagValue(name, 0); }
bool Has(TagRef& tag, const char* name) { return tag->IsTagExist(name, 0) != 0; }

// The fixed "Value" of an item; a target without item or row stores nothing.
void StoreFixed(int id, int row, const CString& value)
{
    if (id < 0 || row < 0)
        return;
    CCmxIsValueString fixed;
    fixed = value;
    CIDObject::zSetStringValue(id, row, fixed);
}

}  // namespace

void CCmTxImportEx::GetTableInfo(TagRef& table, CString& tagName, CString& lineTagName)
{
    if (!table || table->GetName() != "Table")
        return;
    tagName = ValueOf(table, "TagName");
    lineTagName = ValueOf(table, "LineTagName");
}

void CCmTxImportEx::GetTableInfo(TagRef& table, CString& tagName, CString& lineTagName, int& structId,
                                 CmxImportDefStructMode& mode, int& maxLine, CString& customizeKey)
{
    if (!table || table->GetName() != "Table")
        return;
    GetTableInfo(table, tagName, lineTagName);
    customizeKey = ValueOf(table, "CustomizeKey");
    const CString structName = ValueOf(table, "StructId");
    structId = structName.IsEmpty() ? -1 : GetKoumokuId(structName);
    const CString max = ValueOf(table, "MaxLine");
    maxLine = max.IsEmpty() ? -1 : std::atoi(max);
    if (Has(table, "Override"))
        mode = CMX_IMPORT_DEF_OVERRIDE;
    else if (Has(table, "Add"))
        mode = CMX_IMPORT_DEF_ADD;
    else if (Has(table, "SamePositionAsBefore"))
        mode = CMX_IMPORT_DEF_SAME_POSITION;
    else if (Has(table, "Delete"))
        mode = CMX_IMPORT_DEF_DELETE;
    else
        mode = CMX_IMPORT_DEF_NONE;
}

CCmTxKoumokuInfo CCmTxImportEx::GetKoumokuInfo(TagRef& koumoku)
{
    if (!koumoku || koumoku->GetName() != "Koumoku")
        return CCmTxKoumokuInfo(-1, -1);
    const int id = GetKoumokuId(ValueOf(koumoku, "Id"));
    const CString index = ValueOf(koumoku, "Index");
    const int row = index.IsEmpty() ? (id == -1 ? -1 : 0) : std::atoi(index);
    return CCmTxKoumokuInfo(id, row);
}

void CCmTxImportEx::GetItemInfo(TagRef& item, CArray<CCmTxKoumokuInfo, CCmTxKoumokuInfo>& targets, int& listFlag)
{
    if (!item || item->GetName() != "Item")
        return;
    listFlag = 0;
    targets.RemoveAll();
    TagRef list, koumoku;
    if (item->GetTag("KoumokuList", list)) {
        listFlag = 1;
        for (int i = 0; list->GetTag("Koumoku", i, koumoku); ++i)
            targets.Add(GetKoumokuInfo(koumoku));
    } else if (item->GetTag("Koumoku", koumoku)) {
        targets.Add(GetKoumokuInfo(koumoku));
    }
}

void CCmTxImportEx::GetItemInfo(TagRef& item, CString& tagName, int& required)
{
    if (!item || item->GetName() != "Item")
        return;
    tagName = ValueOf(item, "TagName");
    required = Has(item, "Required") ? 1 : 0;
}

void CCmTxImportEx::GetItemInfo(TagRef& item, CString& value, CString& tagName,
                                CArray<CCmTxKoumokuInfo, CCmTxKoumokuInfo>& targets, int& listFlag, int& required,
                                CString& type, CString& length, CString& customizeKey)
{
    if (!item || item->GetName() != "Item")
        return;
    GetItemInfo(item, tagName, required);
    GetItemInfo(item, targets, listFlag);
    value = ValueOf(item, "Value");
    type = ValueOf(item, "Type");
    length = ValueOf(item, "Length");
    customizeKey = ValueOf(item, "CustomizeKey");
}

CString CCmTxImportEx::GetReplaceValue(TagRef& item, const CString& text)
{
    TagRef replace;
    if (!item->GetTag("Replace", replace))
        return text;
    CString result;
    TagRef rule;
    for (int i = 0; replace->GetTag("Case", i, rule); ++i) {
        if (ValueOf(rule, "From") == text) {
            result = ValueOf(rule, "To");
            break;
        }
    }
    if (result.IsEmpty())
        result = ValueOf(replace, "Default");
    return result;
}

int CCmTxImportEx::GetImportValue(TagRef& element, const char* tagName, CString& out)
{
    TagRef child;
    if (!element || !tagName || !element->GetTag(tagName, child))
        return 0;
    out = child->GetValue();
    return 1;
}

void CCmTxImportEx::CallItemCustomizeFunction(const char* key, TagRef& item, TagRef& value, CString tagName, int line,
                                              int id, int row)
{
    const auto* entry = m_items.Find(key ? key : "");
    if (entry && entry->function)
        (this->*(entry->function))(item, value, tagName, line, id, row);
}

void CCmTxImportEx::TableImport(TagRef& table, TagRef& blockData, const CString& path, CmxImportStructMode mode)
{
    CString tagName, lineTagName, customizeKey;
    int structId = -1, maxLine = -1;
    CmxImportDefStructMode defMode = CMX_IMPORT_DEF_NONE;
    GetTableInfo(table, tagName, lineTagName, structId, defMode, maxLine, customizeKey);

    TagRef tableTag;
    if (!tagName.IsEmpty())
        blockData->GetTag(tagName, tableTag);
    if (!customizeKey.IsEmpty()) {
        const auto* entry = m_tables.Find(customizeKey);
        if (entry && entry->function)
            (this->*(entry->function))(table, tableTag);
        return;
    }
    if (!tableTag)
        return;

    switch (mode) {
    case CMX_IMPORT_STRUCT_ADD: defMode = CMX_IMPORT_DEF_ADD; break;
    case CMX_IMPORT_STRUCT_OVERRIDE: defMode = CMX_IMPORT_DEF_OVERRIDE; break;
    case CMX_IMPORT_STRUCT_DELETE: defMode = CMX_IMPORT_DEF_DELETE; break;
    case CMX_IMPORT_STRUCT_SAME_POSITION: defMode = CMX_IMPORT_DEF_SAME_POSITION; break;
    default: break;
    }
    CString key;
    key.Format("%s/%s/%d", path.GetString(), tagName.GetString(), structId);
    const auto remembered = m_startRows.find(key);

    int start = 0;
    if (structId == -1) {
        switch (defMode) {
        case CMX_IMPORT_DEF_DELETE: {
            TagRef item;
            for (int i = 0; table->GetTag("Item", i, item); ++i) {
                CArray<CCmTxKoumokuInfo, CCmTxKoumokuInfo> targets;
                int listFlag = 0;
                GetItemInfo(item, targets, listFlag);
                for (INT_PTR t = 0; t < targets.GetSize(); ++t) {
                    const CCmTxKoumokuInfo& target = targets[t];
                    if (target.m_id == -1)
                        continue;
                    if (listFlag) {
                        CIDObject::zInitializeValue(target.m_id, target.m_index);
                    } else {
                        const int rows = CIDObject::zGetArraySize(target.m_id);
                        for (int r = 0; r < rows; ++r)
                            CIDObject::zInitializeValue(target.m_id, r);
                    }
                }
            }
            break;
        }
        case CMX_IMPORT_DEF_OVERRIDE: break;
        case CMX_IMPORT_DEF_SAME_POSITION:
            if (remembered == m_startRows.end())
                return;
            start = remembered->second;
            break;
        default: return;
        }
    } else {
        switch (defMode) {
        case CMX_IMPORT_DEF_DELETE: CIDObject::zRemoveIDObject(structId, -1); break;
        case CMX_IMPORT_DEF_OVERRIDE: break;
        case CMX_IMPORT_DEF_ADD: start = std::max(0, CIDObject::zGetArraySize(structId)); break;
        case CMX_IMPORT_DEF_SAME_POSITION:
            if (remembered == m_startRows.end())
                return;
            start = remembered->second;
            break;
        default: return;
        }
    }
    m_startRows[key] = start;

    const int lines = lineTagName.IsEmpty() ? 0 : tableTag->GetTagCount(lineTagName);
    if (lines <= 0)
        return;
    int rows = lines;
    if (maxLine != -1)
        rows = maxLine > start ? std::min(maxLine - start, lines) : 0;  // no overflow for any MaxLine
    // The registry holds at most kMaxRows rows: lines beyond are not imported.
    rows = std::min(rows, std::max(0, kMaxRows - start));
    if (rows <= 0)
        return;
    if (structId != -1 && CIDObject::zGetArraySize(structId) < start + rows)
        CIDObject::zSetArraySize(structId, start + rows);

    TagRef item;
    for (int i = 0; table->GetTag("Item", i, item); ++i)
        TableItemImport(item, tableTag, lineTagName, rows, start);
}

void CCmTxImportEx::TableItemImport(TagRef& item, TagRef& tableTag, CString lineTagName, int rows, int startRow)
{
    CString value, tagName, type, length, customizeKey;
    CArray<CCmTxKoumokuInfo, CCmTxKoumokuInfo> targets;
    int listFlag = 0, required = 0;
    GetItemInfo(item, value, tagName, targets, listFlag, required, type, length, customizeKey);

    for (int l = 0; l < rows; ++l) {
        if (listFlag && l >= targets.GetSize())
            break;
        TagRef line;
        if (!tableTag->GetTag(lineTagName, l, line))
            continue;
        int id = -1, row = -1;
        if (listFlag) {
            id = targets[l].m_id;
            row = targets[l].m_index;
        } else if (targets.GetSize() > 0) {
            id = targets[0].m_id;
            row = startRow + l;
        }
        if (!customizeKey.IsEmpty()) {
            TagRef valueTag;
            if (!tagName.IsEmpty())
                line->GetTag(tagName, valueTag);
            CallItemCustomizeFunction(customizeKey, item, valueTag, tagName, l, id, row);
        } else if (!value.IsEmpty()) {
            StoreFixed(id, row, value);
        } else {
            CString text;
            if (!tagName.IsEmpty() && GetImportValue(line, tagName, text))
                SetKoumokuData(id, row, GetReplaceValue(item, text), type, length);
        }
    }
}

void CCmTxImportEx::ItemImport(TagRef& item, TagRef& blockData)
{
    CString value, tagName, type, length, customizeKey;
    CArray<CCmTxKoumokuInfo, CCmTxKoumokuInfo> targets;
    int listFlag = 0, required = 0;
    GetItemInfo(item, value, tagName, targets, listFlag, required, type, length, customizeKey);
    int id = -1, row = -1;
    if (targets.GetSize() == 1) {
        id = targets[0].m_id;
        row = targets[0].m_index;
    }
    TagRef valueTag;
    if (!tagName.IsEmpty())
        blockData->GetTag(tagName, valueTag);
    if (!customizeKey.IsEmpty()) {
        CallItemCustomizeFunction(customizeKey, item, valueTag, tagName, 0, id, row);
    } else if (!value.IsEmpty()) {
        StoreFixed(id, row, value);
    } else if (valueTag) {
        SetKoumokuData(id, row, GetReplaceValue(item, valueTag->GetValue()), type, length);
    }
}
