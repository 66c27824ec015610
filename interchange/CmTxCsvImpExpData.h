#pragma once
// The CSV definition file of the CSV export and import: which repeating
// structure of the data model the rows of a CSV file map to, how imported rows
// treat the rows already there, and column by column the header, value kind,
// length, checks, data-model items and value replacements.
//
// The file is XML (read byte for byte, so CP932 texts stay as they are):
//
//   <Root>
//     <ImpExp>
//       <StructId>item name of the row group</StructId>
//       <Delete/> | <Add/> | <Override/>      (the first present wins; none: Delete)
//       <Item>                                (one per column, in column order)
//         <HeaderName>..</HeaderName> <Type>文字|数値|金額|英数字|数字|日付|フラグ</Type>
//         <Length>n or n.m</Length> <Required/>
//         <Import>..</Import> <Export>..</Export> <CheckKey>..</CheckKey>
//         <Min>..</Min> <Max>..</Max>
//         <Koumoku><Id>item name</Id>...</Koumoku>
//         <Replace><Case><From>csv</From><To>model</To></Case>... <Default>..</Default></Replace>
//       </Item>
//     </ImpExp>
//   </Root>
//
// Item names become item IDs through the item-name converter and the item map
// file; an unknown or empty name gives -1.

#include "storage/CmxDataModelInf.h"
#include "platform/mfc/CString.h"
#include "platform/xml/Wexley.h"
#include "values/CmxIsValueBCD.h"

#include <map>
#include <string>
#include <vector>

class CCmTxCsvImpExpData {
public:
    // Value kind of a column.
    enum DataType {
        DATATYPE_STRING = 0,    // 文字
        DATATYPE_NUMBER = 1,    // 数値
        DATATYPE_MONEY = 2,     // 金額
        DATATYPE_NUMALPHA = 3,  // 英数字
        DATATYPE_NUMERIC = 4,   // 数字
        DATATYPE_DATE = 5,      // 日付
        DATATYPE_FLAG = 6,      // フラグ
    };
    // How imported rows treat the rows already there.
    enum StructOption {
        OPTION_DELETE = 0,    // replace all rows
        OPTION_ADD = 1,       // append after them
        OPTION_OVERRIDE = 2,  // overwrite from the first row, keep values of empty cells
    };

    // One column.
    struct CItem {
        CString m_HeaderName;
        std::vector<unsigned int> m_IDs;  // the items of Koumoku; an unknown name is (unsigned)-1
        DataType m_Type = DATATYPE_STRING;
        CString m_Length;
        int m_Required = 0;
        CString m_ImportFunc;
        CString m_ExportFunc;
        CString m_CheckKey;
        std::map<CString, CString> m_ReplaceToModel;  // CSV value -> data-model value
        std::map<CString, CString> m_ReplaceToCsv;    // data-model value -> CSV value
        CString m_ReplaceDefault;                     // data-model value of an unlisted CSV value
        CCmxIsValueBCD m_Min;                         // null when absent
        CCmxIsValueBCD m_Max;

        // The i-th item ID as an int (-1 for an unknown name); throws
        // std::out_of_range past the last one.
        int GetID(std::size_t i) const { return static_cast<int>(m_IDs.at(i)); }
    };

    CCmTxCsvImpExpData();
    virtual ~CCmTxCsvImpExpData();
    CCmTxCsvImpExpData(const CCmTxCsvImpExpData&) = delete;
    CCmTxCsvImpExpData& operator=(const CCmTxCsvImpExpData&) = delete;

    // Loads the item map file (its result is not needed: unknown names give
    // -1), discards the previous definition and reads the file. 1 on
    // success; 0 with an empty definition and GetLastError() telling why.
    int Initialize(const char* definitionPath, const char* mapPath);

    const std::vector<CItem*>& GetItemPtrArray() const { return m_items; }
    StructOption GetOption() const { return m_option; }
    int GetStructID() const { return m_structId; }
    // Why the last Initialize failed (file and line for a malformed file);
    // empty after a success.
    const std::string& GetLastError() const { return m_error; }

    // The kind of a Type word; 0 for any other word.
    static DataType ConvertDataType(const CString& word);

protected:
    int GetKoumokuId(const CString& name) const;
    int ReadDefinitionFile(const char* path);
    CItem* ReadItem(const CLPComm<CWexleyTag1>& item);
    void Uninitialize();

private:
    CmxDataModelInf m_inf;
    int m_structId = -1;
    StructOption m_option = OPTION_DELETE;
    std::vector<CItem*> m_items;  // owned
    std::string m_error;
};
