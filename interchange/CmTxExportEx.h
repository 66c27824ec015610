#pragma once
// XML export: the abstract base of a program that writes an XML interchange
// file from the values of the field-object registry, driven by an export
// definition file.
//
// Initialize loads the item map and builds the head of the file (REPORT with
// SYSTEM, BASIC and DATA). Execute reads the definition, registers the common
// item handler "CmxCustomizeSetMinusOnly", calls the derived Export (which
// writes its head values and calls ProcessExport per block), saves the file
// when Export succeeded and always forgets every registered handler.
//
// The definition file: a root holding "Definition", holding blocks (any
// name), holding sub-blocks (any name) with a "Path" (element names below
// DATA separated by "/"), "Table" and "Item" children. An item has
// "TagName", an optional "CustomizeKey" and either one "Koumoku" or a
// "KoumokuList" of them; a "Koumoku" has "Id" (item name) and "Index" (row).
// A table has "TagName", "LineTagName", an optional "CustomizeKey" and
// "Item" children (its columns).
//
// Code the definition can not express is attached by name: block handlers
// run before and after a block or a sub-block, a table or item handler
// replaces the standard writing of a table or item with that "CustomizeKey".
// A name without a registered handler is skipped.

#include "interchange/CmTxFunctionRegistry.h"
#include "interchange/CmTxKoumokuInfo.h"
#include "storage/CmxDataModelInf.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"
#include "platform/xml/Wexley.h"

#include <type_traits>

class CCmTxExportEx {
public:
    using TagRef = CLPComm<CWexleyTag1>;
    // A block or table handler: (element, path).
    using BlockFunc = void (CCmTxExportEx::*)(TagRef& element, const CStringArray& path);
    // An item handler: (item element, path, tag name, row, item ID, index).
    using ItemFunc = void (CCmTxExportEx::*)(TagRef& item, const CStringArray& path, CString tagName, int row, int id,
                                             int index);

    CCmTxExportEx();
    virtual ~CCmTxExportEx();
    CCmTxExportEx(const CCmTxExportEx&) = delete;
    CCmTxExportEx& operator=(const CCmTxExportEx&) = delete;

    // The export run into outputPath: 1 when the file was written; 0 when the
    // definition can not be read, Export fails or the file is not saved.
    int Execute(const char* outputPath);

    TagRef& GetSystemTagItem() { return m_system; }
    TagRef& GetBasicTagItem() { return m_basic; }
    TagRef& GetDataTagItem() { return m_data; }
    TagRef& GetDefinitionTagItem() { return m_definition; }
    void SetSystemTagItem(const TagRef& t) { m_system = t; }
    void SetBasicTagItem(const TagRef& t) { m_basic = t; }
    void SetDataTagItem(const TagRef& t) { m_data = t; }
    void SetDefinitionTagItem(const TagRef& t) { m_definition = t; }
    CLPComm<CWexleyDocument1>& GetDocument() { return m_document; }

protected:
    // Keeps the texts and the version, loads the item map and builds the
    // head; 0 when the map or the head can not be made.
    int Initialize(const char* first, const char* prefix, const char* mapFile, const char* definitionFile, int version);
    // The derived export; non-zero for success.
    virtual int Export() = 0;

    // Adds "GYOUMUPREFIX" (the prefix upper-cased) and "VERSION" to SYSTEM.
    int SetCommonSystemTag();

    // The definition walk: every block of that name, or one sub-block.
    void ProcessExport(const char* block);
    void BlockExport(const char* block, const char* sub);

    // Handler registration; a second entry under a key replaces the first.
    void BlockCommonBeforeFunctionEntry(const char* block, BlockFunc f) { m_commonBefore.Register(block, f); }
    void BlockCommonBeforeFunctionExit(const char* block) { m_commonBefore.Register(block, nullptr); }
    void BlockCommonAfterFunctionEntry(const char* block, BlockFunc f) { m_commonAfter.Register(block, f); }
    void BlockCommonAfterFunctionExit(const char* block) { m_commonAfter.Register(block, nullptr); }
    void BlockBeforeFunctionEntry(const char* block, const char* sub, BlockFunc f)
    {
        m_before.Register(GetKey(block, sub), f);
    }
    void BlockBeforeFunctionExit(const char* block, const char* sub) { m_before.Register(GetKey(block, sub), nullptr); }
    void BlockAfterFunctionEntry(const char* block, const char* sub, BlockFunc f)
    {
        m_after.Register(GetKey(block, sub), f);
    }
    void BlockAfterFunctionExit(const char* block, const char* sub) { m_after.Register(GetKey(block, sub), nullptr); }
    void TableCustomizeFunctionEntry(const char* key, BlockFunc f) { m_table.Register(key, f); }
    void TableCustomizeFunctionExit(const char* key) { m_table.Register(key, nullptr); }
    void ItemCustomizeFunctionEntry(const char* key, ItemFunc f) { m_item.Register(key, f); }
    void ItemCustomizeFunctionExit(const char* key) { m_item.Register(key, nullptr); }
    // The same for member functions of a derived class.
    template <class D>
    static BlockFunc AsBlock(void (D::*f)(TagRef&, const CStringArray&))
    {
        static_assert(std::is_base_of_v<CCmTxExportEx, D>);
        return static_cast<BlockFunc>(f);
    }
    template <class D>
    static ItemFunc AsItem(void (D::*f)(TagRef&, const CStringArray&, CString, int, int, int))
    {
        static_assert(std::is_base_of_v<CCmTxExportEx, D>);
        return static_cast<ItemFunc>(f);
    }

    // The item ID of an item name, -1 when unknown (or without an item map).
    int GetKoumokuId(CString name);

    // The element for a value: DATA / path... / the row-th last path element
    // (earlier rows made empty) / tagName. An empty path throws
    // std::invalid_argument.
    void CreateExportTag(CString tagName, const CStringArray& path, int row);
    void CreateExportTag(CString tagName, const CStringArray& path, TagRef& out, int row);
    void SetTagData(CString value, CString tagName, const CStringArray& path, int row);
    // The text of (id, index); empty for the ID -1.
    void SetTagData(int id, int index, CString tagName, const CStringArray& path, int row);

    // Parts of the walk, open to derived classes.
    void TableExport(TagRef& table, const CStringArray& path);
    void TableItemExport(TagRef& item, const CStringArray& linePath, int lines);
    void ItemExport(TagRef& item, const CStringArray& path);
    void GetItemInfo(TagRef& item, CString& tagName, CArray<CCmTxKoumokuInfo>& targets, int& isList,
                     CString& customizeKey);
    void GetItemInfo(TagRef& item, CArray<CCmTxKoumokuInfo>& targets, int& isList);
    CCmTxKoumokuInfo GetKoumokuInfo(TagRef& koumoku);
    void GetTableInfo(TagRef& table, CString& tagName, CString& lineTagName, CString& customizeKey);
    int GetBlockPath(TagRef& subBlock, CStringArray& path);
    int GetMaxLineCnt(TagRef& table);
    int IsExistTableData(TagRef& table);
    void CallItemCustomizeFunction(const char* key, TagRef& item, const CStringArray& path, CString tagName, int row,
                                   int id, int index);
    // Writes the amount's plain text only when it is below zero; an empty
    // element otherwise.
    void CmxCustomizeSetMinusOnly(TagRef& item, const CStringArray& path, CString tagName, int row, int id, int index);

    // Splits text at the one-character separator; always gives at least one text.
    static void Split(CString text, const CString& separator, CStringArray& out);
    // Joins the list with "/" (the separator argument is not used, as in the
    // paths of the definition file).
    static CString Combine(const CStringArray& list, const CString& separator);
    static CString GetKey(const char* a, const char* b);

    // DATA and then the first child of each path name: 1 when all exist,
    // else 0 with out the deepest element found.
    int GetExportTag(const CStringArray& path, TagRef& out);
    void UnInitialize();

    CString m_first;
    CString m_prefix;
    CString m_outputPath;
    CString m_definitionPath;
    int m_version = 0;
    CmxDataModelInf* m_dataModelInf = nullptr;

private:
    int InitializeExportFileTag();
    int ReadDefinitionFile();
    int WriteExportFile();
    void SetCommonCustomizeFunction();
    void Release();
    void CallBlock(const CCmTxFunctionRegistry<BlockFunc>& registry, const CString& key, TagRef& element,
                   const CStringArray& path);

    CLPComm<CWexleyDocument1> m_document;
    TagRef m_system;
    TagRef m_basic;
    TagRef m_data;
    TagRef m_definition;
    CCmTxFunctionRegistry<BlockFunc> m_commonBefore;
    CCmTxFunctionRegistry<BlockFunc> m_commonAfter;
    CCmTxFunctionRegistry<BlockFunc> m_before;
    CCmTxFunctionRegistry<BlockFunc> m_after;
    CCmTxFunctionRegistry<BlockFunc> m_table;
    CCmTxFunctionRegistry<ItemFunc> m_item;
};
