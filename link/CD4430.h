#pragma once
// The business-operator database list ("事業者データベース一覧") of the filter
// dialog's advanced search: first the cloud service must be usable, then the
// user picks one of the business-operator databases, each shown with the date
// it was last saved, and the chosen one is handed back.
//
// The logic is here; the window that shows it (link/wx/DatabaseListView.h)
// fills its list from the rows and columns below and forwards the keys and
// clicks. Tests drive it without a window.

#include "link/CRvxDialog.h"
#include "platform/mfc/CString.h"
#include "storage/VorrCommonDatabase.h"

#include <vector>

// Whether the cloud service can be used: 0 its client is not installed
// (message 33), 1 the user is not logged in (message 18), 2 logged in only
// with the previous login (message 56), 7 usable. The messages are shown only
// when showMessages is nonzero.
int GetTarnServiceState(int showMessages);

// One column of the list.
struct CD4430Column {
    CString title;  // localised
    int align;      // 0 left, 2 centred
    int width;      // pixels
};

// One function key of the dialog's row of buttons.
struct CD4430FunctionKey {
    int key;          // 13 Enter, 27 Esc
    CString caption;  // localised
};

class CD4430 : public CRvxDialog {
public:
    enum { kResource = 223 };

    // current: the database chosen so far; databases: the list, in the order
    // it is shown.
    CD4430(const CVorrBopDBInfo& current, const CArray<CVorrBopDBInfo>& databases);

    // The texts are looked up on each call, so that they follow the installed
    // catalogue.
    static CString GetCaption();
    static std::vector<CD4430Column> GetColumns();
    static std::vector<CD4430FunctionKey> GetFunctionKeys();

    // After OnInitDialog: one row per database, the texts of each column.
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    const CString& GetRowText(int row, int column) const;

    // The selected row; -1 when none is.
    int GetSelection() const { return m_selection; }
    // Selects a row (-1, or a row out of range, selects none).
    void SetSelection(int row);

    // A double click on a row: the row is selected and confirmed; 1 when the
    // dialog may end with IDOK.
    int OnDoubleClick(int row);

    // The database chosen so far; after a successful confirm the chosen one.
    const CVorrBopDBInfo& GetCurrent() const { return m_current; }

protected:
    // Fills the rows and selects the one of the current database.
    int InitDialog() override;
    // No row selected: message 209 and 0; else the selected row's database
    // becomes the current one.
    int OnEnter() override;

private:
    struct Row {
        CString name;
        CString saved;
    };
    CArray<CVorrBopDBInfo> m_databases;
    CVorrBopDBInfo m_current;
    std::vector<Row> m_rows;
    int m_selection = -1;
};

// "%Y/%m/%d %H:%M:%S" of a valid date-time; empty otherwise.
CString CD4430FormatSaved(const COleDateTime& saved);

// What runs the list modally: the window, or a script in tests.
class CD4430Runner {
public:
    virtual ~CD4430Runner() = default;
    // Shows the dialog until it ends; IDOK (1) when the user confirmed,
    // IDCANCEL (2) otherwise. The runner calls OnInitDialog when the dialog
    // opens, OnConfirm / OnDoubleClick / OnCancelEvent as the user acts and
    // OnDestroy when it closes.
    virtual int RunModal(CD4430& dialog) = 0;
};

// The filter dialog's database choice: where the cloud client is installed,
// the service is checked (with messages); the list of databases is read
// from the server (message 19 when it cannot be);
// then the list runs with a copy of info. On IDOK info becomes the chosen
// database. 1 when the list was shown, whatever the user did; 0 when it was
// not shown (info unchanged).
int ChooseDatabase(CVorrBopDBInfo& info, CD4430Runner& runner);
