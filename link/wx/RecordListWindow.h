#pragma once
// The record-list window ("開く"): the data list of the return records in a
// report list (the columns' titles, widths and alignment, whole rows
// selected; a column is widened where its texts would be cut), and a row of
// function-key buttons at the bottom: F3 "参照",
// F4 "表示切替", F5 "検索", Enter "確定", Esc "ｷｬﾝｾﾙ". The keys work
// anywhere in the window; a double click on a row accepts it; a click on a
// column header sorts by that column, and a header dragged onto another
// column's place moves its column there (the data list keeps the order). The window shows what CCD0010 and the
// data list say and hands every key and click to them; it also opens the
// windows the list asks for (password, save, filter, database list).
//
// Window names for tests: "recordListDialog", "recordList", and "key"
// followed by the key name for the buttons ("keyF3", "keyEnter", "keyEsc").

#include "link/CCD0010.h"
#include "link/CRvDataList.h"

#include <wx/dialog.h>

class CRvWxRecordListCtrl;

class CRvWxRecordListWindow : public wxDialog, public CRvDataListView {
public:
    // Runs the logic's set-up (OnInitDialog) and builds the window from it.
    // With ownTaskBarEntry the window has a task-bar entry of its own.
    CRvWxRecordListWindow(CCD0010& logic, CRvDataList& list, bool ownTaskBarEntry);
    ~CRvWxRecordListWindow() override;

    // A function key by its virtual-key code, as the buttons and keys give it.
    void OnFunctionKey(int key);

    int ConfirmPassword(const char* server, const char* database, long dataKey) override;
    int SaveAs(const char* defaultName, const char* folder, CString& chosen) override;
    int RunFilterDialog(CVorrBopDBInfo& info, CPravDataListFilter& filter) override;
    int ChooseDatabase(CVorrBopDBInfo& info) override;

private:
    void ShowRows();
    // Widens each column whose title or text would be cut (a column is never
    // made narrower than its width: the list's own, or the user's).
    void FitColumns();
    void OnCharHook(wxKeyEvent& event);
    void End(int result);
    // Header drag-and-drop.
    void BindHeaderDrag();
    // The header position under x; -1 past the last column. With onBorder,
    // a point within a few pixels of a column's right border gives that
    // column with *onBorder set.
    int HeaderPositionAt(int x, bool* onBorder) const;
    // Moves the column of position from to position to and shows the headers
    // in the new order.
    void MoveColumn(int from, int to);

    CCD0010& m_logic;
    CRvDataList& m_list;
    CRvWxRecordListCtrl* m_rows = nullptr;
    int m_dragFrom = -1;  // the header position pressed; -1 when no drag
};
