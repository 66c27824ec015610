#pragma once
// CSV import: a CSV file read into the rows of one repeating structure of the
// data model, one structure row per data line and one definition item per
// column. The whole file is checked before anything is stored: the file's
// form, the definition against the functions its columns name, every data
// line (required values, value kinds, ranges, named checks) and the row count
// the structure would reach. The first failure refuses the file with an error
// kind, a line and a column name; then nothing has been stored.
//
// Lines are the rows of the CSV layer, counted from 0 (row i is line i + 1 of
// the file). Blank lines and lines beginning with ";" or ":" are comments;
// the header line of the CSV export begins with ";".
//
// Deriving classes may replace the per-line and per-value steps and register
// check and customize functions of their own by name; the standard ones are
// registered by Initialize.

#include "interchange/CmTxCsvImpExpData.h"
#include "interchange/CmTxFunctionRegistry.h"

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

class CMavrelFile1;

// Why a file was refused. Error line and column as noted; "as 3": the 0-based
// line index and the column's header name.
enum CmTxCsvImportError {
    CSVIMPORT_ERROR_NONE = 0,
    CSVIMPORT_ERROR_NOT_CSV = 1,   // not text, empty, no column, no comma anywhere
    CSVIMPORT_ERROR_NO_COMMA = 2,  // a data line without a comma: its 1-based line number
    CSVIMPORT_ERROR_REQUIRED = 3,  // a required value is empty
    CSVIMPORT_ERROR_TYPE = 4,      // a value not of its column's kind (as 3)
    CSVIMPORT_ERROR_RANGE = 5,     // a value outside its column's bounds (as 3)
    CSVIMPORT_ERROR_CHECK = 6,     // a named check failed (as 3)
    CSVIMPORT_ERROR_LOAD = 7,      // the file can not be opened or is malformed CSV
    CSVIMPORT_ERROR_TOO_MANY_ROWS =
        8,                           // the structure would pass 65535 rows: index of the first line that does not fit
    CSVIMPORT_ERROR_DEFINITION = 9,  // a column has fewer item IDs than its storing needs: its header name
};

class CCmTxCsvImport {
public:
    using CItem = CCmTxCsvImpExpData::CItem;
    using CheckFunc = int (CCmTxCsvImport::*)(const CString& value);
    using CustomizeFunc = void (CCmTxCsvImport::*)(const CString& value, int row, CItem* item);

    // Rows a repeating structure can hold (row counts are 16-bit).
    static constexpr int kMaxRows = 65535;

    CCmTxCsvImport(const CString& text1, const CString& text2);
    virtual ~CCmTxCsvImport();
    CCmTxCsvImport(const CCmTxCsvImport&) = delete;
    CCmTxCsvImport& operator=(const CCmTxCsvImport&) = delete;

    // Reads the definition; on success registers the checks "CmxWarekiCheck",
    // "CmxTelCheck", "CmxIsNumericMark" and the customize functions
    // "CmxCustomizeWarekiToSeireki", "CmxCustomizeTelNumber",
    // "CmxCustomizeHyphen". The definition's result.
    int Initialize(const char* definitionPath, const char* mapPath);

    // 1 when the file was imported; 0 when it was refused, with nothing stored.
    virtual int Execute(const char* csvPath);

    CmTxCsvImportError GetErrorInfo() const { return m_Error; }
    int GetErrorLine() const { return m_ErrorLine; }
    const CString& GetErrorColumn() const { return m_ErrorColumn; }
    // An English account of the last refusal (file and line where known).
    const std::string& GetErrorDetail() const { return m_ErrorDetail; }

    CCmTxCsvImpExpData& GetImpExpData() { return m_data; }

    // An era date "ＷYY年MM月DD日" (16 bytes) to year * 10000 + month * 100 +
    // day; 1 when it names a valid date.
    static int WarekiToSeireki(const CString& value, long& date);

protected:
    // Registration for this class or a deriving one; neededIds is the number
    // of item IDs the function needs of its column (checked before storing).
    void CheckFunctionEntry(const CString& name, CheckFunc function);
    void CustomizeFunctionEntry(const CString& name, CustomizeFunc function, int neededIds = 0);
    template <class Derived>
    void CheckFunctionEntry(const CString& name, int (Derived::*function)(const CString&))
    {
        static_assert(std::is_base_of_v<CCmTxCsvImport, Derived>);
        CheckFunctionEntry(name, static_cast<CheckFunc>(function));
    }
    template <class Derived>
    void CustomizeFunctionEntry(const CString& name, void (Derived::*function)(const CString&, int, CItem*),
                                int neededIds = 0)
    {
        static_assert(std::is_base_of_v<CCmTxCsvImport, Derived>);
        CustomizeFunctionEntry(name, static_cast<CustomizeFunc>(function), neededIds);
    }

    // The check pass over every data line; 0 at the first failure.
    virtual int PreDataImport();
    // The checks of one line in order: required, kind, range, named check.
    virtual int PreDataImport(int line);
    // The standard storing of one value at the row.
    virtual void DataImport(const CString& value, int row, CItem* item);
    // Storing of one line into the row, column by column.
    virtual void DataImport(int line, int row);

    int FileRead(const char* path);
    int CommaCheck(const char* path, int& line);
    int IsCommentLine(int line);
    void GetRowData(int line, std::vector<CString>& cells);
    int RequiredCheck(int line, CString& column);
    int TypeCheck(int line, CString& column);
    int RangeCheck(int line, CString& column);
    int OtherCheck(int line, CString& column);
    // 0 only under Override for an empty value: the row keeps its value.
    int IsSetValue(const CString& value) const;
    // The value shaped to a length "I" or "I.F"; emptied when it does not fit.
    static void GetNumLenValue(CString& value, const CString& length);
    // The value cut to the length in bytes (double-byte characters whole).
    static void GetStringLenValue(CString& value, const CString& length);
    void Uninitialize() {}

    // Standard checks.
    int CmxWarekiCheck(const CString& value);
    int CmxTelCheck(const CString& value);
    int CmxIsNumericMark(const CString& value);
    // Standard customize functions.
    void CmxCustomizeWarekiToSeireki(const CString& value, int row, CItem* item);
    void CmxCustomizeTelNumber(const CString& value, int row, CItem* item);
    void CmxCustomizeHyphen(const CString& value, int row, CItem* item);

    const CString m_Text1;  // kept for deriving classes
    const CString m_Text2;

private:
    // Every column has the item IDs its storing needs.
    int DefinitionCheck();
    // The data lines, stored from firstRow on, do not take the structure
    // past kMaxRows.
    int RowCountCheck(int firstRow);
    void Fail(CmTxCsvImportError error, std::string detail);

    CmTxCsvImportError m_Error = CSVIMPORT_ERROR_NONE;
    int m_ErrorLine = -1;
    CString m_ErrorColumn;
    std::string m_ErrorDetail;
    CString m_Path;
    std::unique_ptr<CMavrelFile1> m_csv;
    int m_columnCount = 0;  // of the widest row
    std::unordered_set<int> m_blankLines;
    CCmTxCsvImpExpData m_data;
    CCmTxFunctionRegistry<CheckFunc> m_checks;
    CCmTxFunctionRegistry<CustomizeFunc> m_customize;
};
