#pragma once
// Definition-driven XML import: the abstract base of an importer that reads
// an intermediate file (REPORT with SYSTEM, BASIC and DATA) into the field
// objects by a definition file. The definition names, block by block, the
// element path below DATA ("Path"), the tables and their line elements
// ("Table") and the single values ("Item"), each with its target item (by
// item name), row, type word, length and replacement rules.
//
// A derived importer implements Import: it calls the file checks, registers
// customize functions for the blocks, tables and items that need code, and
// calls ProcessImport for each block group to import. Registrations hold for
// one run: every registry is emptied when the run ends.
//
// Everything read from the two files is outside input: a missing element,
// an unknown item name or a path that does not resolve skips that part of
// the import; nothing is thrown.

#include "interchange/CmTxFunctionRegistry.h"
#include "interchange/CmTxKoumokuInfo.h"
#include "storage/CmxDataModelInf.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "platform/xml/Wexley.h"

#include <map>
#include <memory>

// Structure mode passed to ProcessImport: overrides the definition's mode.
enum CmxImportStructMode {
    CMX_IMPORT_STRUCT_DEFINITION = 0,  // the definition's flags decide
    CMX_IMPORT_STRUCT_ADD = 1,
    CMX_IMPORT_STRUCT_OVERRIDE = 2,
    CMX_IMPORT_STRUCT_DELETE = 3,
    CMX_IMPORT_STRUCT_SAME_POSITION = 4,
};

// Structure mode of a table definition (from its flags).
enum CmxImportDefStructMode {
    CMX_IMPORT_DEF_ADD = 0,
    CMX_IMPORT_DEF_OVERRIDE = 1,
    CMX_IMPORT_DEF_DELETE = 2,
    CMX_IMPORT_DEF_SAME_POSITION = 3,
    CMX_IMPORT_DEF_NONE = 4,
};

class CCmTxImportEx {
public:
    using TagRef = CLPComm<CWexleyTag1>;
    // (definition element, data element)
    using BlockFunc = void (CCmTxImportEx::*)(TagRef& definition, TagRef& data);
    // (item definition, value element, tag name, line index, item ID, row)
    using ItemFunc = void (CCmTxImportEx::*)(TagRef& definition, TagRef& value, CString tagName, int line, int id,
                                             int row);

    // Rows a repeating structure may take in the field-object registry; lines
    // of a table beyond it are not imported.
    static constexpr int kMaxRows = 65535;

    CCmTxImportEx();
    virtual ~CCmTxImportEx();
    CCmTxImportEx(const CCmTxImportEx&) = delete;
    CCmTxImportEx& operator=(const CCmTxImportEx&) = delete;

    // A run over the intermediate file; the result of Import, or 0 when the
    // definition file can not be read.
    int Execute(const char* importFile);
    // The same over the XML text of an intermediate file.
    int ExecuteXmlValue(const char* xml);

protected:
    virtual int Import() = 0;

    // Loads the item map into the item-name converter: 1, or 0 and no
    // converter.
    int Initialize(const char* firstText, const char* prefix, const char* mapFile, const char* definitionFile,
                   int supportedVersion);
    void UnInitialize();

    // Imports every block of every group of that name.
    void ProcessImport(const char* group, CmxImportStructMode mode = CMX_IMPORT_STRUCT_DEFINITION);
    void BlockImport(const char* group, const char* block, CmxImportStructMode mode);

    // Customize functions; an Entry replaces an earlier one under its key,
    // an Exit removes it. Member functions of a derived importer are taken
    // through the templates.
    void BlockCommonBeforeFunctionEntry(const char* group, BlockFunc fn);
    void BlockCommonAfterFunctionEntry(const char* group, BlockFunc fn);
    void BlockCommonBeforeFunctionExit(const char* group);
    void BlockCommonAfterFunctionExit(const char* group);
    void BlockBeforeFunctionEntry(const char* group, const char* block, BlockFunc fn);
    void BlockAfterFunctionEntry(const char* group, const char* block, BlockFunc fn);
    void BlockBeforeFunctionExit(const char* group, const char* block);
    void BlockAfterFunctionExit(const char* group, const char* block);
    void TableCustomizeFunctionEntry(const char* key, BlockFunc fn);
    void TableCustomizeFunctionExit(const char* key);
    void ItemCustomizeFunctionEntry(const char* key, ItemFunc fn);
    void ItemCustomizeFunctionExit(const char* key);

    template <class D>
    static BlockFunc AsBlockFunc(void (D::*fn)(TagRef&, TagRef&))
    {
        return static_cast<BlockFunc>(fn);
    }
    template <class D>
    static ItemFunc AsItemFunc(void (D::*fn)(TagRef&, TagRef&, CString, int, int, int))
    {
        return static_cast<ItemFunc>(fn);
    }

    TagRef& GetSystemTagItem() { return m_system; }
    TagRef& GetBasicTagItem() { return m_basic; }
    TagRef& GetDataTagItem() { return m_data; }
    TagRef& GetDefinitionTagItem() { return m_definition; }

    // The Path of a block definition split at "/": 1 when it has a Path.
    int GetBlockPath(TagRef& block, CStringArray& names);
    // The data element of a block definition's Path below DATA: 1 when every
    // piece was found.
    int GetBlockPathImportTag(TagRef& block, TagRef& out);
    int GetKoumokuId(CString name);

    // Tables and items.
    void GetTableInfo(TagRef& table, CString& tagName, CString& lineTagName, int& structId,
                      CmxImportDefStructMode& mode, int& maxLine, CString& customizeKey);
    void GetItemInfo(TagRef& item, CString& value, CString& tagName,
                     CArray<CCmTxKoumokuInfo, CCmTxKoumokuInfo>& targets, int& listFlag, int& required, CString& type,
                     CString& length, CString& customizeKey);

    // Values.
    void SetKoumokuData(int id, int row, CString text, CString type, CString length);
    void SetKoumokuData(CString name, int row, CString text, CString type, CString length);
    int ValueNumCheck(CString& text);
    int NumAlphaCheck(CString& text);
    int DateCheck(CString& text);

    // File checks: 1 pass, 0 fail; none shows a message.
    int ImportFileFormatCheck();
    int IsExistSystemTagCheck();
    int PrefixCheck();
    int FileVersionCheck();
    int IsExistRequiredCheck(CString& failedPath);
    int DataConsistencyCheck();
    int TableRestrictionCheck();

    int GetSupportedVersion() const { return m_supportedVersion; }
    const CString& GetBusinessPrefix() const { return m_prefix; }
    CmxDataModelInf* GetDataModelInf() const { return m_inf.get(); }

private:
    void SetSystemTagItem(TagRef& tag) { m_system = tag; }
    void SetBasicTagItem(TagRef& tag) { m_basic = tag; }
    void SetDataTagItem(TagRef& tag) { m_data = tag; }
    void SetDefinitionTagItem(TagRef& tag) { m_definition = tag; }

    int Run();
    int ReadDefinitionFile();
    int ReadImportFile();
    void Release();
    int GetBlockPathImportTag(const CStringArray& names, TagRef& out);
    static CString GetKey(const char* a, const char* b);
    static void Split(CString text, const CString& separator, CStringArray& pieces);
    void CallBlock(const CCmTxFunctionRegistry<BlockFunc>& registry, const CString& key, TagRef& definition,
                   TagRef& data);

    void TableImport(TagRef& table, TagRef& blockData, const CString& path, CmxImportStructMode mode);
    void TableItemImport(TagRef& item, TagRef& tableTag, CString lineTagName, int rows, int startRow);
    void ItemImport(TagRef& item, TagRef& blockData);
    void GetTableInfo(TagRef& table, CString& tagName, CString& lineTagName);
    void GetItemInfo(TagRef& item, CArray<CCmTxKoumokuInfo, CCmTxKoumokuInfo>& targets, int& listFlag);
    void GetItemInfo(TagRef& item, CString& tagName, int& required);
    CCmTxKoumokuInfo GetKoumokuInfo(TagRef& koumoku);
    CString GetReplaceValue(TagRef& item, const CString& text);
    int GetImportValue(TagRef& element, const char* tagName, CString& out);
    void CallItemCustomizeFunction(const char* key, TagRef& item, TagRef& value, CString tagName, int line, int id,
                                   int row);

    void GetNumLenValue(CString& text, CString length);
    void GetStringLenValue(CString& text, CString length);

    int IsExistRequiredCheck(TagRef& block, TagRef& item, const char* tableTagName, const char* lineTagName);

    CString m_firstText;
    CString m_prefix;
    CString m_importFile;
    CString m_importXml;
    CString m_definitionFile;
    int m_supportedVersion = 0;
    int m_importDataResult = 0;
    std::unique_ptr<CmxDataModelInf> m_inf;
    TagRef m_system;
    TagRef m_basic;
    TagRef m_data;
    TagRef m_definition;
    CCmTxFunctionRegistry<BlockFunc> m_groupBefore;
    CCmTxFunctionRegistry<BlockFunc> m_groupAfter;
    CCmTxFunctionRegistry<BlockFunc> m_blockBefore;
    CCmTxFunctionRegistry<BlockFunc> m_blockAfter;
    CCmTxFunctionRegistry<BlockFunc> m_tables;
    CCmTxFunctionRegistry<ItemFunc> m_items;
    std::map<CString, int> m_startRows;
};
