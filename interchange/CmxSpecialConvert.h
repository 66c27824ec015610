#pragma once
// Value lists for a special conversion: named lists of entries (references to
// data-model items by ID and row, literal values with their input-or-calculated
// mode, initialise markers) that a deriving class fills and an outside consumer
// reads through CCmxSpecialBase; beside them static helpers for deciding what
// to put in the lists (date shifts, sign and range tests, sums over items).

#include "idlib/CmxSpecialBase.h"
#include "platform/mfc/Collections.h"

#include <cstdarg>
#include <map>
#include <memory>
#include <vector>

class CCmxSpecialConvert : public CCmxSpecialBase {
public:
    using ValueList = std::vector<CmxValueData>;
    // Tests that decide between an entry and an initialise marker.
    using ItemTest = int (*)(int id, int row);
    using AmountTest = int (*)(const CCmxIsValueBCD& value);
    using TextTest = int (*)(const CCmxIsValueString& value);

    CCmxSpecialConvert();
    ~CCmxSpecialConvert() override;
    CCmxSpecialConvert(const CCmxSpecialConvert&) = delete;
    CCmxSpecialConvert& operator=(const CCmxSpecialConvert&) = delete;

    // Drops every list.
    void Initialize();
    // A copy of the entry; a default entry when the name has no list; an index
    // outside the list throws std::out_of_range (the array's invalid argument).
    CmxValueData GetData(const CString& name, int index) override;
    // The list's length; 0 when the name has no list.
    int GetDataCount(const CString& name) override;

    // Date shifts by days, months (day clamped to the month's end) or years; a
    // null date stays null, a count of 0 copies the date. The (id, row) forms
    // read the date at (id, row).
    static CCmxIsValueFmDate CalcDay(int count, const CCmxIsValueFmDate& date);
    static CCmxIsValueFmDate CalcDay(int count, int id, int row);
    static CCmxIsValueFmDate CalcMonth(int count, const CCmxIsValueFmDate& date);
    static CCmxIsValueFmDate CalcMonth(int count, int id, int row);
    static CCmxIsValueFmDate CalcYear(int count, const CCmxIsValueFmDate& date);
    static CCmxIsValueFmDate CalcYear(int count, int id, int row);

    // Sign tests against 0, 0 for a null value except IsNullOrZeroBCDValue
    // (1 for null); IsPlusBCDValue counts 0 as positive. The (id, row) forms
    // test the amount at (id, row).
    static int IsMinusBCDValue(const CCmxIsValueBCD& value);
    static int IsMinusBCDValue(int id, int row);
    static int IsPlusBCDValue(const CCmxIsValueBCD& value);
    static int IsPlusBCDValue(int id, int row);
    static int IsZeroBCDValue(const CCmxIsValueBCD& value);
    static int IsZeroBCDValue(int id, int row);
    static int IsNotZeroBCDValue(const CCmxIsValueBCD& value);
    static int IsNotZeroBCDValue(int id, int row);
    static int IsNullOrZeroBCDValue(const CCmxIsValueBCD& value);
    static int IsNullOrZeroBCDValue(int id, int row);

    // Inclusive range test; 0 when a date is null or a field object missing.
    static int IsRangeDate(const CCmxIsValueFmDate& date, const CCmxIsValueFmDate& start, const CCmxIsValueFmDate& end);
    static int IsRangeDate(int id, int row, const CCmxIsValueFmDate& start, const CCmxIsValueFmDate& end);
    static int IsRangeDate(int id, int row, int startId, int startRow, int endId, int endRow);

    // Sums of the amounts of the items at the row: null addends add nothing,
    // all null gives null. The variable forms take IDs up to the first -1; each
    // ID is held as a 16-bit value, as in an ID list.
    static CCmxIsValueBCD SumIDObjects(const CWordArray& ids, int row);
    static CCmxIsValueBCD SumIDObjects(int row, ...);
    static CCmxIsValueBCD SumIDObjectsV(int row, int firstId, va_list furtherIds);
    // Over every row of each item.
    static CCmxIsValueBCD SumIDObjectsArrayAll(const CWordArray& ids);
    static CCmxIsValueBCD SumIDObjectsArrayAll(int firstId, ...);
    static CCmxIsValueBCD SumIDObjectsZeroToNull(int row, ...);
    // Null in place of 0.
    static CCmxIsValueBCD ZeroToNull(const CCmxIsValueBCD& value);

protected:
    void AddItemData(const CString& name, int id, int row);
    // Rows from firstRow on: count rows (all when -1), never beyond the row count.
    void AddItemDataArray(const CString& name, int id, int firstRow, int count);
    void AddInitializeData(const CString& name, int count);
    void AddItemOrInitData(const CString& name, ItemTest test, int expected, int id, int row);
    void AddItemOrInitDataArray(const CString& name, ItemTest test, int expected, int id, int firstRow, int count);
    void AddItemOrInit_NotNullAndNotZero(const CString& name, int id, int row);

    void AddValueData(const CString& name, const CCmxIsValueBCD& value, IDC_IC_MODE mode);
    void AddValueData(const CString& name, const CCmxIsValueString& value, IDC_IC_MODE mode);
    void AddValueData(const CString& name, const CCmxIsValueBOOL& value, IDC_IC_MODE mode);
    void AddValueData(const CString& name, const CCmxIsValueFmDate& value, IDC_IC_MODE mode);
    void AddValueOrInitData(const CString& name, AmountTest test, int expected, const CCmxIsValueBCD& value,
                            IDC_IC_MODE mode);
    void AddValueOrInitData(const CString& name, TextTest test, int expected, const CCmxIsValueString& value,
                            IDC_IC_MODE mode);
    void AddValueOrInit_NotNullAndNotZero(const CString& name, const CCmxIsValueBCD& value, IDC_IC_MODE mode);

    // A null value with the mode.
    void AddCIModeAndValueClear(const CString& name, IDC_IC_MODE mode);
    // A null value with the mode of the field at (id, row); nothing when there
    // is no field there. The _ItoC forms give mode 2 (entry) as 3 (calculation).
    void AddCIModeAndValueClear(const CString& name, int id, int row);
    void AddCIModeAndValueClear_ItoC(const CString& name, int id, int row);
    void AddCIModeAndValueClearArray(const CString& name, int id, int firstRow, int count);
    void AddCIModeAndValueClearArray_ItoC(const CString& name, int id, int firstRow, int count);

    // One value entry (mode 0) per row of firstId: the sum of the IDs (firstId
    // and the further ones up to -1) at the row.
    void AddSumItemDataArray(const CString& name, int firstId, ...);

    ValueList* QueryData(const CString& name);
    ValueList& QueryOrAddData(const CString& name);

    static CCmxIsValueString GetStringFromIsValueBOOL(const CCmxIsValueBOOL& value);
    static CCmxIsValueString GetStringFromIsValueFmDate(const CCmxIsValueFmDate& value);

private:
    void AddClear(const CString& name, int id, int row, bool inputToCalc);
    // The rows [firstRow, min(firstRow + count, rows)), all rows for count -1.
    static int RangeEnd(int id, int firstRow, int count);

    std::map<CString, std::unique_ptr<ValueList>> m_lists;
};
