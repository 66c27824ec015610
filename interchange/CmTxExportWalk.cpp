// The definition walk of the XML export: blocks, sub-blocks, tables and items
// of the export definition file turned into elements of the interchange file.
#include "interchange/CmTxExportEx.h"

#include "fields/IDObject.h"

#include <algorithm>
#include <cstdlib>

namespace {

using TagRef = CLPComm<CWexleyTag1>;

bool Named(const TagRef& tag, const char* name) { return tag && tag->GetName() == name; }

CString ChildText(const TagRef& tag, const char* name) { return tag ? tag->GetTagValue(name, 0) : CString(); }

}  // namespace

void CCmTxExportEx::ProcessExport(const char* block)
{
    if (!m_definition || !block)
        return;
    TagRef blockTag;
    for (int i = 0; m_definition->GetTag(block, i, blockTag); ++i) {
        TagRef sub;
        for (int j = 0; blockTag->GetTag(j, sub); ++j)
            BlockExport(block, sub->GetName());
    }
}

void CCmTxExportEx::CallBlock(const CCmTxFunctionRegistry<BlockFunc>& registry, const CString& key, TagRef& element,
                              const CStringArray& path)
{
    const auto* entry = registry.Find(key);
    if (entry && entry->function)
        (this->*(entry->function))(element, path);
}

void CCmTxExportEx::BlockExport(const char* block, const char* sub)
{
    if (!m_definition || !block || !sub)
        return;
    TagRef blockTag, subTag;
    if (!m_definition->GetTag(block, blockTag) || !blockTag->GetTag(sub, subTag))
        return;
    CStringArray path;
    if (!GetBlockPath(subTag, path))
        return;

    CallBlock(m_commonBefore, block, subTag, path);
    CallBlock(m_before, GetKey(block, sub), subTag, path);
    TagRef child;
    for (int k = 0; subTag->GetTag(k, child); ++k) {
        if (Named(child, "Table"))
            TableExport(child, path);
        else if (Named(child, "Item"))
            ItemExport(child, path);
    }
    CallBlock(m_after, GetKey(block, sub), subTag, path);
    CallBlock(m_commonAfter, block, subTag, path);
}

int CCmTxExportEx::GetBlockPath(TagRef& subBlock, CStringArray& path)
{
    path.RemoveAll();
    if (!subBlock || !subBlock->IsTagExist("Path", 0))
        return 0;
    Split(subBlock->GetTagValue("Path", 0), "/", path);
    return 1;
}

CCmTxKoumokuInfo CCmTxExportEx::GetKoumokuInfo(TagRef& koumoku)
{
    if (!Named(koumoku, "Koumoku"))
        return {};
    const int id = GetKoumokuId(ChildText(koumoku, "Id"));
    const bool hasIndex = koumoku->IsTagExist("Index", 0) != 0;
    const int index = hasIndex ? std::atoi(ChildText(koumoku, "Index")) : (id != -1 ? 0 : -1);
    return CCmTxKoumokuInfo(id, index);
}

void CCmTxExportEx::GetItemInfo(TagRef& item, CString& tagName, CArray<CCmTxKoumokuInfo>& targets, int& isList,
                                CString& customizeKey)
{
    if (!Named(item, "Item"))
        return;
    tagName = ChildText(item, "TagName");
    customizeKey = ChildText(item, "CustomizeKey");
    GetItemInfo(item, targets, isList);
}

void CCmTxExportEx::GetItemInfo(TagRef& item, CArray<CCmTxKoumokuInfo>& targets, int& isList)
{
    if (!Named(item, "Item"))
        return;
    targets.RemoveAll();
    TagRef list, koumoku;
    if (item->GetTag("KoumokuList", list)) {
        isList = 1;
        for (int i = 0; list->GetTag("Koumoku", i, koumoku); ++i)
            targets.Add(GetKoumokuInfo(koumoku));
        return;
    }
    isList = 0;
    if (item->GetTag("Koumoku", koumoku))
        targets.Add(GetKoumokuInfo(koumoku));
    else
        targets.Add(CCmTxKoumokuInfo());
}

void CCmTxExportEx::GetTableInfo(TagRef& table, CString& tagName, CString& lineTagName, CString& customizeKey)
{
    if (!Named(table, "Table"))
        return;
    tagName = ChildText(table, "TagName");
    lineTagName = ChildText(table, "LineTagName");
    customizeKey = ChildText(table, "CustomizeKey");
}

void CCmTxExportEx::CallItemCustomizeFunction(const char* key, TagRef& item, const CStringArray& path, CString tagName,
                                              int row, int id, int index)
{
    const auto* entry = m_item.Find(key ? key : "");
    if (entry && entry->function)
        (this->*(entry->function))(item, path, tagName, row, id, index);
}

void CCmTxExportEx::ItemExport(TagRef& item, const CStringArray& path)
{
    CString tagName, key;
    CArray<CCmTxKoumokuInfo> targets;
    int isList = 0;
    GetItemInfo(item, tagName, targets, isList, key);
    CCmTxKoumokuInfo target;
    if (targets.GetSize() == 1)
        target = targets[0];
    if (!key.IsEmpty()) {
        CallItemCustomizeFunction(key, item, path, tagName, 0, target.m_id, target.m_index);
        return;
    }
    if (isList)
        return;
    if (target.m_id == -1)
        CreateExportTag(tagName, path, 0);
    else
        SetTagData(target.m_id, target.m_index, tagName, path, 0);
}

void CCmTxExportEx::TableExport(TagRef& table, const CStringArray& path)
{
    CString tagName, lineTagName, key;
    GetTableInfo(table, tagName, lineTagName, key);
    if (!key.IsEmpty()) {
        CallBlock(m_table, key, table, path);
        return;
    }
    if (tagName.IsEmpty() || lineTagName.IsEmpty())
        return;
    if (!IsExistTableData(table)) {
        CreateExportTag(tagName, path, 0);
        return;
    }
    const int lines = GetMaxLineCnt(table);
    CStringArray linePath;
    linePath.Copy(path);
    linePath.Add(tagName);
    linePath.Add(lineTagName);
    TagRef item;
    for (int i = 0; table->GetTag("Item", i, item); ++i)
        TableItemExport(item, linePath, lines);
}

void CCmTxExportEx::TableItemExport(TagRef& item, const CStringArray& linePath, int lines)
{
    CString tagName, key;
    CArray<CCmTxKoumokuInfo> targets;
    int isList = 0;
    GetItemInfo(item, tagName, targets, isList, key);
    const CCmTxKoumokuInfo plain = targets.GetSize() > 0 ? targets[0] : CCmTxKoumokuInfo();
    int available = 0;
    if (isList)
        available = static_cast<int>(targets.GetSize());
    else if (plain.m_id != -1)
        available = CIDObject::zGetArraySize(plain.m_id);
    for (int r = 0; r < lines; ++r) {
        CCmTxKoumokuInfo target;
        if (isList) {
            if (r < targets.GetSize())
                target = targets[r];
        } else {
            target = CCmTxKoumokuInfo(plain.m_id, plain.m_id == -1 ? plain.m_index : r);
        }
        if (!key.IsEmpty())
            CallItemCustomizeFunction(key, item, linePath, tagName, r, target.m_id, target.m_index);
        else if (r < available)
            SetTagData(target.m_id, target.m_index, tagName, linePath, r);
        else
            CreateExportTag(tagName, linePath, r);
    }
}

int CCmTxExportEx::GetMaxLineCnt(TagRef& table)
{
    if (!Named(table, "Table"))
        return 0;
    int most = 0;
    TagRef item;
    for (int i = 0; table->GetTag("Item", i, item); ++i) {
        CArray<CCmTxKoumokuInfo> targets;
        int isList = 0;
        GetItemInfo(item, targets, isList);
        if (isList)
            most = std::max(most, static_cast<int>(targets.GetSize()));
        else if (targets.GetSize() > 0 && targets[0].m_id != -1)
            most = std::max(most, CIDObject::zGetArraySize(targets[0].m_id));
    }
    return most;
}

int CCmTxExportEx::IsExistTableData(TagRef& table)
{
    if (!Named(table, "Table"))
        return 0;
    auto hasText = [](int id, int row) {
        if (id == -1)
            return false;
        CCmxIsValueString text = CIDObject::zGetStringValue(id, row);
        return !text.IsNull() && !text.Text().IsEmpty();
    };
    TagRef item;
    for (int i = 0; table->GetTag("Item", i, item); ++i) {
        CArray<CCmTxKoumokuInfo> targets;
        int isList = 0;
        GetItemInfo(item, targets, isList);
        if (isList) {
            for (INT_PTR t = 0; t < targets.GetSize(); ++t)
                if (hasText(targets[t].m_id, targets[t].m_index))
                    return 1;
        } else if (targets.GetSize() > 0 && targets[0].m_id != -1) {
            const int rows = CIDObject::zGetArraySize(targets[0].m_id);
            for (int r = 0; r < rows; ++r)
                if (hasText(targets[0].m_id, r))
                    return 1;
        }
    }
    return 0;
}

void CCmTxExportEx::CmxCustomizeSetMinusOnly(TagRef& /*item*/, const CStringArray& path, CString tagName, int row,
                                             int id, int index)
{
    if (tagName.IsEmpty())
        return;
    CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, index);
    CCmxIsValueBCD zero;
    zero = 0;
    if (!value.IsNull() && value < zero)
        SetTagData(value.GetString(0x108, -1, -1, -1, 0), tagName, path, row);
    else
        CreateExportTag(tagName, path, row);
}
