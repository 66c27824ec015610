#pragma once
// The data list behind the record-list dialog: the records of one
// business-operator database shown in columns, sorted, filtered, with one
// selected; the connection to the server and database it reads; and the
// password confirmation of a record.
//
// CRvRecordListWindow is the data-list dialog as the record list (CCD0010)
// uses it. CRvDataList is that dialog's logic over the database layer; the
// windows it opens (password, save, filter, database choice) come from a
// CRvDataListView, so that tests drive it without a display.

#include "DataModel/helpers/records/RvRecordListSupport.h"
#include "storage/PravDataList.h"
#include "storage/PravDataListFilter.h"
#include "storage/VorrCommonDatabase.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"

#include <vector>

using CRvColumnArray = CArray<stColumnInfo, const stColumnInfo&>;
using CRvExportArray = CArray<stExpItemInfo, const stExpItemInfo&>;

// The data-list dialog as the record list uses it.
class CRvRecordListWindow {
public:
    virtual ~CRvRecordListWindow() = default;

    // The list's own initialisation: the server and database it reads. 1
    // when both are known.
    virtual int InitDataList() = 0;
    // The first count columns, the sort text ("field[ asc| desc],..."), the
    // filter and the export information of the list's export (null: the list
    // has no export).
    virtual void SetListColumnInfo(int count, const CRvColumnArray& columns, const char* sortText,
                                   const CPravDataListFilter& filter, const CRvExportArray* exportInfo) = 0;
    virtual void SetFilter(const CPravDataListFilter& filter) = 0;
    virtual CPravDataListFilter GetFilter() const = 0;
    virtual int GetConnect(CString& server, CString& database) = 0;
    // 1 with the data key of the selected record; 0 when none is selected.
    virtual int GetSelectedDataKey(long& dataKey) = 0;
    // Reads the list again with its filter.
    virtual void RedrawDataList(int all) = 0;
    // The listed record of the key has a password.
    virtual bool IsLockedPassword(long dataKey) = 0;
    // F3: another business-operator database of the server; 1 when chosen.
    virtual int Reference() = 0;
    // F4: the other sort direction of the current sort column.
    virtual void SwitchDisplay() = 0;

    // Windows opened over the list. IDOK when the password was given.
    virtual int ConfirmPassword(const char* server, const char* database, long dataKey) = 0;
    // IDOK with the chosen full path.
    virtual int SaveAs(const char* defaultName, const char* folder, CString& chosen) = 0;
    // The search filter dialog with a copy of the database info: IDOK with the
    // new filter and the dialog's database info; both untouched otherwise.
    virtual int RunFilterDialog(CVorrBopDBInfo& info, CPravDataListFilter& filter) = 0;
};

// The windows the data list opens.
class CRvDataListView {
public:
    virtual ~CRvDataListView() = default;
    virtual int ConfirmPassword(const char* server, const char* database, long dataKey) = 0;
    virtual int SaveAs(const char* defaultName, const char* folder, CString& chosen) = 0;
    virtual int RunFilterDialog(CVorrBopDBInfo& info, CPravDataListFilter& filter) = 0;
    // The database list of the server: 1 when the user chose a database
    // (info replaced by it), 0 otherwise.
    virtual int ChooseDatabase(CVorrBopDBInfo& info) = 0;
};

class CRvDataList : public CRvRecordListWindow {
public:
    // business and product key the settings of the remembered database
    // ("SYOTOKU", "Rv52"); without a view every window answers cancel.
    CRvDataList(const char* business, const char* product, CRvDataListView* view = nullptr);
    void SetView(CRvDataListView* view) { m_view = view; }

    // The server of the suite's settings; the database remembered for the
    // product, else the server's default one, else the first listed.
    int InitDataList() override;
    void SetListColumnInfo(int count, const CRvColumnArray& columns, const char* sortText,
                           const CPravDataListFilter& filter, const CRvExportArray* exportInfo) override;
    // The export items the list was given (none when it has no export).
    int GetExportItemCount() const { return static_cast<int>(m_export.GetSize()); }
    void SetFilter(const CPravDataListFilter& filter) override { m_filter = filter; }
    CPravDataListFilter GetFilter() const override { return m_filter; }
    int GetConnect(CString& server, CString& database) override;
    int GetSelectedDataKey(long& dataKey) override;
    // The first reading of a connection selects the first record; after
    // that the selection stays on its data key while that record is listed.
    void RedrawDataList(int all) override;
    bool IsLockedPassword(long dataKey) override { return IsLockedPasswordItem(GetItemByDataKey(dataKey)); }
    // The pick is remembered for the next run and the list is read from it.
    int Reference() override;
    // Before any column was chosen the current sort column is the column
    // of the sort text's first field.
    void SwitchDisplay() override;
    int ConfirmPassword(const char* server, const char* database, long dataKey) override;
    int SaveAs(const char* defaultName, const char* folder, CString& chosen) override;
    int RunFilterDialog(CVorrBopDBInfo& info, CPravDataListFilter& filter) override;

    // Another connection; the list is read from it, its first record selected.
    void SetConnect(const char* server, const char* database);
    const CVorrBopDBInfo& GetDatabaseInfo() const { return m_dbInfo; }

    // What the window shows.
    int GetColumnCount() const { return static_cast<int>(m_columns.GetSize()); }
    const stColumnInfo& GetColumn(int column) const { return m_columns[column]; }
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    // The shown text of a cell (converted); empty outside the list.
    CString GetItemText(int item, int column) const;
    long GetItemDataKey(int item) const;
    // The item of the data key; -1 when it is not listed.
    int GetItemByDataKey(long dataKey) const;
    bool IsLockedPasswordItem(int item) const;
    // -1 when none.
    int GetSelectedItem() const { return m_selected; }
    void SelectItem(int item);

    // A click on a column header: sorted by it ascending, or, when it is the
    // current sort column, the other way.
    void SortByColumn(int column);
    // -1 while the rows are in the order of the sort text.
    int GetSortColumn() const { return m_sortColumn; }
    bool IsSortAscending() const { return m_ascending; }

    // The order in which the columns are shown. A header dragged from
    // position from and dropped on position to moves its column there, the
    // columns between close up; positions outside the columns change nothing.
    // The order stays over every later reading, sort, selection and change of
    // database, until SetListColumnInfo sets new columns (shown in their
    // given order). Columns keep their numbers: GetColumn, GetItemText and
    // SortByColumn take column numbers, not positions.
    void MoveColumn(int from, int to);
    // The column shown at a position; -1 outside.
    int GetColumnAt(int position) const;
    // The position of a column; -1 outside.
    int GetColumnPosition(int column) const;

private:
    struct Row {
        long dataKey = 0;
        bool hasPassword = false;
        std::vector<CPravDataListValue> values;  // columns first, then further sort fields
        CStringArray texts;                      // one per column
    };
    struct SortKey {
        std::size_t value;
        bool ascending;
    };
    // False when nothing could be read (no connection, no columns, a failure).
    bool Read();
    void Sort();
    CString ShownText(int column, const CPravDataListValue& value) const;

    CString m_business;
    CString m_product;
    CRvDataListView* m_view;
    CString m_server;
    CString m_database;
    CVorrBopDBInfo m_dbInfo;
    CRvColumnArray m_columns;
    std::vector<CPravDataListColumn> m_read;
    std::vector<SortKey> m_sortKeys;
    CPravDataListFilter m_filter;
    std::vector<Row> m_rows;
    int m_selected = -1;
    bool m_firstReading = true;  // nothing read since the connection was made
    int m_sortColumn = -1;
    bool m_ascending = true;
    std::vector<int> m_order;  // the column of each position
    CRvExportArray m_export;
};

// The password check of the password dialog: the password is compared with
// the record's (CPravDatabase::CheckPassword) and never kept.
class CRvPasswordConfirm {
public:
    CRvPasswordConfirm(const char* business, const char* product, const char* server, const char* database,
                       long dataKey);
    // 1 when the password is the record's. Otherwise the user is told (that
    // the password is wrong, or the failure's own text) and the result is 0,
    // so that the dialog lets the user try again; a wait for the server that
    // the user gave up gives 0 without a word (GaveUp), and the dialog ends
    // as cancelled.
    int Check(const char* password);
    bool GaveUp() const { return m_gaveUp; }

    // The dialog's title and prompt, localised.
    static CString Title();
    static CString Prompt();
    static const char* WrongText() { return "パスワードが正しくありません。"; }

private:
    CString m_business, m_product, m_server, m_database;
    long m_dataKey;
    bool m_gaveUp = false;
};

// The path with ".extension" added when its file name has no extension of
// its own (what a save dialog's default extension does).
CString RvAddDefaultExtension(const char* path, const char* extension);
