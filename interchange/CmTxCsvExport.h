#pragma once
// CSV export: the rows of one repeating structure of the data model written
// to a CSV file, one line per row and one column per definition item. A
// deriving class says how many rows there are (GetMaxIndex) and may register
// column functions of its own by name; the rest is done here.
//
// The file: a header line of the columns' header names, the first with ";" in
// front so that the CSV import reads it as a comment, then one line per row
// 0 to GetMaxIndex(). It is CP932 with CR LF line ends; only cells that need
// it are quoted; it is written through a temporary file renamed into place.

#include "interchange/CmTxCsvImpExpData.h"
#include "interchange/CmTxFunctionRegistry.h"

#include <string>
#include <type_traits>

class CCmTxCsvExport {
public:
    using CItem = CCmTxCsvImpExpData::CItem;
    // A column function: the text of the column for the row.
    using CustomizeFunc = CString (CCmTxCsvExport::*)(int row, CItem* item);

    CCmTxCsvExport(const CString& text1, const CString& text2);
    virtual ~CCmTxCsvExport();
    CCmTxCsvExport(const CCmTxCsvExport&) = delete;
    CCmTxCsvExport& operator=(const CCmTxCsvExport&) = delete;

    // Reads the definition; on success registers the standard column
    // functions "CmxCustomizeWareki", "CmxCustomizeTelNumber" and
    // "CmxCustomizeHyphen". The definition's result.
    int Initialize(const char* definitionPath, const char* mapPath);
    // Writes the file; 1 when written, 0 when a value can not be put in a
    // cell (a line break), a column's value can not be made or the file can
    // not be written (GetLastError()). A column whose value throws (a date or
    // flag column, or one written by "CmxCustomizeWareki", without item IDs;
    // a column function of a deriving class) ends the export with 0 and an
    // error naming the definition file and the column; nothing is written
    // and the exception goes no further.
    virtual int Execute(const char* csvPath);

    CCmTxCsvImpExpData& GetImpExpData() { return m_data; }
    const std::string& GetLastError() const { return m_error; }

protected:
    // The index of the last row to export; negative for none.
    virtual int GetMaxIndex() = 0;

    // Registers a column function of this class or of a deriving class.
    void CustomizeFunctionEntry(const CString& name, CustomizeFunc function);
    template <class Derived>
    void CustomizeFunctionEntry(const CString& name, CString (Derived::*function)(int, CItem*))
    {
        static_assert(std::is_base_of_v<CCmTxCsvExport, Derived>);
        CustomizeFunctionEntry(name, static_cast<CustomizeFunc>(function));
    }

    // The standard value of a column: amounts summed over the item's IDs,
    // texts joined, dates and flags of the first ID; then the data-model to
    // CSV replacement.
    CString DataExport(int row, CItem* item);
    void Uninitialize() {}

    // The standard column functions.
    CString CmxCustomizeWareki(int row, CItem* item);
    CString CmxCustomizeTelNumber(int row, CItem* item);
    CString CmxCustomizeHyphen(int row, CItem* item);

    const CString m_Text1;  // kept for deriving classes
    const CString m_Text2;

private:
    CString CellValue(int row, CItem* item);
    // The value of a data cell; false with the error set when making it threw.
    bool TryCellValue(int row, int column, CItem* item, CString& value);

    std::string m_definitionPath;
    CCmTxCsvImpExpData m_data;
    CCmTxFunctionRegistry<CustomizeFunc> m_customize;
    std::string m_error;
};
