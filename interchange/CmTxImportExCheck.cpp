// Definition-driven XML import: the checks of the intermediate file that a
// derived importer runs before it imports.
#include "interchange/CmTxImportEx.h"

#include <cstdlib>

namespace {

using TagRef = CLPComm<CWexleyTag1>;

// Calls fn(block) for every block (child of a child of "Definition") in
// document order; stops and returns 0 as soon as fn does.
template <class Fn>
int EachBlock(TagRef& definition, Fn fn)
{
    if (!definition)
        return 1;
    TagRef group, block;
    for (int g = 0; definition->GetTag(g, group); ++g)
        for (int b = 0; group->GetTag(b, block); ++b)
            if (!fn(block))
                return 0;
    return 1;
}

}  // namespace

int CCmTxImportEx::ImportFileFormatCheck() { return m_importDataResult ? 1 : 0; }

int CCmTxImportEx::IsExistSystemTagCheck()
{
    if (!m_system)
        return 0;
    return m_system->GetTagCount("GYOUMUPREFIX") == 1 && m_system->GetTagCount("VERSION") == 1 ? 1 : 0;
}

int CCmTxImportEx::PrefixCheck()
{
    if (!m_system)
        return 0;
    return m_system->GetTagValue("GYOUMUPREFIX", 0).CompareNoCase(m_prefix) == 0 ? 1 : 0;
}

int CCmTxImportEx::FileVersionCheck()
{
    if (!m_system)
        return 0;
    return std::atoi(m_system->GetTagValue("VERSION", 0)) == m_supportedVersion ? 1 : 0;
}

int CCmTxImportEx::IsExistRequiredCheck(TagRef& block, TagRef& item, const char* tableTagName, const char* lineTagName)
{
    CString tagName;
    int required = 0;
    GetItemInfo(item, tagName, required);
    if (!required)
        return 1;
    TagRef data;
    if (!GetBlockPathImportTag(block, data))
        return 0;
    auto hasValue = [&](TagRef& parent) {
        TagRef value;
        return !tagName.IsEmpty() && parent->GetTag(tagName, value) && !value->GetValue().IsEmpty();
    };
    if (!tableTagName)
        return hasValue(data) ? 1 : 0;
    TagRef tableTag;
    if (!*tableTagName || !data->GetTag(tableTagName, tableTag))
        return 0;
    if (!lineTagName || !*lineTagName)
        return 0;
    const int lines = tableTag->GetTagCount(lineTagName);
    if (lines <= 0)
        return 0;
    TagRef line;
    for (int l = 0; l < lines; ++l)
        if (!tableTag->GetTag(lineTagName, l, line) || !hasValue(line))
            return 0;
    return 1;
}

int CCmTxImportEx::IsExistRequiredCheck(CString& failedPath)
{
    return EachBlock(m_definition, [&](TagRef& block) {
        const CString path = block->GetTagValue("Path", 0);
        TagRef child, item;
        for (int i = 0; block->GetTag(i, child); ++i) {
            const CString name = child->GetName();
            if (name == "Table") {
                CString tagName, lineTagName;
                GetTableInfo(child, tagName, lineTagName);
                for (int k = 0; child->GetTag("Item", k, item); ++k) {
                    if (IsExistRequiredCheck(block, item, tagName, lineTagName))
                        continue;
                    failedPath = path + "/" + tagName + "/" + item->GetTagValue("TagName", 0);
                    return 0;
                }
            } else if (name == "Item") {
                if (IsExistRequiredCheck(block, child, nullptr, nullptr))
                    continue;
                failedPath = path + "/" + child->GetTagValue("TagName", 0);
                return 0;
            }
        }
        return 1;
    });
}

int CCmTxImportEx::DataConsistencyCheck()
{
    // Without DATA no top element is found, so nothing is checked.
    if (!m_data)
        return 1;
    std::map<CString, int> found;
    EachBlock(m_definition, [&](TagRef& block) {
        CStringArray names;
        if (!GetBlockPath(block, names) || names.GetSize() == 0)
            return 1;
        const CString top = names[0];
        TagRef topTag;
        if (top.IsEmpty() || !m_data->GetTag(top, topTag))
            return 1;
        const auto at = found.find(top);
        if (at != found.end() && at->second)
            return 1;
        TagRef resolved;
        found[top] = GetBlockPathImportTag(names, resolved);
        return 1;
    });
    for (const auto& [name, flag] : found)
        if (!flag)
            return 0;
    return 1;
}

int CCmTxImportEx::TableRestrictionCheck()
{
    return EachBlock(m_definition, [&](TagRef& block) {
        TagRef data;
        if (!GetBlockPathImportTag(block, data))
            return 1;
        TagRef table, tableTag;
        for (int i = 0; block->GetTag("Table", i, table); ++i) {
            CString tagName, lineTagName;
            GetTableInfo(table, tagName, lineTagName);
            if (tagName.IsEmpty() || !data->GetTag(tagName, tableTag))
                continue;
            const int lines = lineTagName.IsEmpty() ? 0 : tableTag->GetTagCount(lineTagName);
            if (lines != tableTag->GetTagCount(nullptr))
                return 0;
        }
        return 1;
    });
}
