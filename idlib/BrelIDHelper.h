// Tosvik: the ID helpers (copies, initial values, last rows and pages, modes,
// initialising and disabling by table), the row transaction and the saved
// rows that put a row group's columns back after its rows were rebuilt.
//
// A list of item IDs is -1-ended (null for none); a braced list may be passed
// instead. A row group is an item whose members were named with
// StructIDEntry.
#pragma once

#include "fields/IDObject.h"
#include "idlib/IDLibSupport.h"

#include <initializer_list>
#include <memory>
#include <vector>

// One entry of CBrelIDHelper::InitializeItem: the target is put back to its
// initial value where the control item holds the value. A target of -1 ends
// the table.
struct CBrelIDInitializeItem {
    int nTargetID;
    int nControlID;
    int nValue;
};

// One record of CBrelIDHelper::DisableInputUpdateItem: the item (count 0 or
// 1), or the item and the next count - 1 IDs, or, for a group date with a
// count above 1, the date and its four parts, are barred from entry (disable
// 1) or opened again (0). An ID of -1 ends the table.
struct CBrelIDDisableInputItem {
    int nID;
    int nCount;
    int nDisable;
};

class CBrelIDHelper {
public:
    // The target at its row takes the value of the source at its row through
    // the target's own setter, in the target's value kind (an amount, a text,
    // a date or a flag), null included. 1 when both exist; 0 when one is
    // missing, and then the target keeps its value. The last word is kept for
    // the callers and has no effect.
    static int Copy(int destId, int destRow, int srcId, int srcRow, int flag = 1);

    // Puts the item at the row back to its initial value and mode; for a row
    // group every member at the row (nested groups included) but the
    // excluded ones. Row -1 takes every row. 1 when the item exists.
    static int InitializeValue(int id, int row, const int* exclusions = nullptr);
    static int InitializeValue(int id, int row, std::initializer_list<int> exclusions);
    // 1 while the item at the row holds its initial value; for a row group
    // while every member but the excluded ones does (members that calculate
    // are left out). Row -1 asks it of every row. 0 for a missing item.
    static int IsInitialValue(int id, int row, const int* exclusions = nullptr);
    static int IsInitialValue(int id, int row, std::initializer_list<int> exclusions);

    // The last row with content: for a row group the last row in which a
    // member other than the excluded ones is not empty, for an item the last
    // row that holds a value; -1 when there is none.
    static int GetLastRecord(int id, const int* exclusions = nullptr);
    static int GetLastRecord(int id, std::initializer_list<int> exclusions);
    // The 1-based number of the page that holds that row, at so many rows a
    // page (row r is on page r / rowsPerPage + 1); 0 when no row has content
    // or rowsPerPage is not positive.
    static int GetLastPage(int rowsPerPage, int id, const int* exclusions = nullptr);
    static int GetLastPage(int rowsPerPage, int id, std::initializer_list<int> exclusions);

    // The mode of an input-or-calculated item (a disable item answers its
    // target's); an input answers IDC_IC_INPUT_FIXED, a calculated item
    // IDC_IC_CALC_FIXED, a plain one and a missing one 0.
    static IDC_IC_MODE GetICMode(int id, int row);
    // Sets the mode of an input-or-calculated item (through a disable item,
    // its target's); 1 when done.
    static int SetICMode(int id, int row, IDC_IC_MODE mode);

    // For each entry: every row of the target at which the control (read by
    // the row rule) holds the value as an amount is put back to its initial
    // value. Returns how many rows were put back.
    static int InitializeItem(const CBrelIDInitializeItem* entries);

    // Sets the disabled state of every row of the items the records name, for
    // the inputs that can be disabled (CCmxIDDisableInputState); the flag is
    // kept for the callers. Returns how many objects took the state.
    static int DisableInputUpdateItem(const CBrelIDDisableInputItem* records, int flag = 1);
};

// Changes made as one step: while the outermost transaction lives, automatic
// recalculation is held off; when it ends, the old setting comes back and,
// when that was on and no calculation is running, everything pending is
// recalculated once. Inside a Calc the running recalculation takes the
// changes in any case. Should the final recalculation fail, what is left
// stays pending for the next one.
class CBrelIDObjectTransaction {
public:
    CBrelIDObjectTransaction();
    ~CBrelIDObjectTransaction();
    CBrelIDObjectTransaction(const CBrelIDObjectTransaction&) = delete;
    CBrelIDObjectTransaction& operator=(const CBrelIDObjectTransaction&) = delete;

    static int GetDepth();
};

class CBrelIDObjectPushBackRowManage;

// The values of one row of the manager's columns: Push saves them (with the
// mode of the input-or-calculated ones), Back writes them into a row through
// the items' own setters.
class CBrelIDObjectPushBackRow {
public:
    // 1 when the row was saved (columns without an object at the row are
    // saved as missing and left alone by Back).
    int Push(int row);
    // 1 when a saved row was written back.
    int Back(int row);
    int IsPushed() const { return m_Pushed ? 1 : 0; }

private:
    friend class CBrelIDObjectPushBackRowManage;
    explicit CBrelIDObjectPushBackRow(const std::vector<int>& columns) : m_Columns(columns) {}

    struct CSaved {
        bool present = false;
        tosvik_detail::CValueCopy value;
        IDC_IC_MODE mode = 0;  // 0: no mode of its own
    };

    const std::vector<int>& m_Columns;
    std::vector<CSaved> m_Saved;
    bool m_Pushed = false;
};

// The columns (item IDs) whose rows are saved; it owns the saved rows it
// creates.
class CBrelIDObjectPushBackRowManage {
public:
    explicit CBrelIDObjectPushBackRowManage(const int* columns);
    CBrelIDObjectPushBackRowManage(std::initializer_list<int> columns);
    CBrelIDObjectPushBackRowManage(const CBrelIDObjectPushBackRowManage&) = delete;
    CBrelIDObjectPushBackRowManage& operator=(const CBrelIDObjectPushBackRowManage&) = delete;

    // A new, empty saved row, owned by the manager.
    CBrelIDObjectPushBackRow* CreatePushBackRow();
    int GetCount() const { return static_cast<int>(m_Rows.size()); }
    CBrelIDObjectPushBackRow* GetAt(int index) const;
    const std::vector<int>& GetColumns() const { return m_Columns; }

private:
    std::vector<int> m_Columns;
    std::vector<std::unique_ptr<CBrelIDObjectPushBackRow>> m_Rows;
};
