#pragma once
// The search filter window ("検索（フィルタ）"): a wx dialog with the two pages
// "検索" and "高度な検索" over the logic of CD0030. Each control writes its
// item when the user changes it; the dialog then runs the logic's change
// handler and shows the items and the control state again. Function keys: F3
// "参照" (only while the focus is on the database name), F9 "初期値", F12
// "漢字" (no action), Enter "確定", Esc "ｷｬﾝｾﾙ".
//
// Controls carry names for tests (SetName): "clientCondition0" to
// "clientCondition3", "clientField", "clientCode", "clientName", "returnKind",
// "aoSiro", "yearEra", "year", "status", "commentCondition0".."4", "comment",
// "carryingOut", "readOnly", "pages", "databaseName", "databaseReference",
// "registeredOnly", "startCondition0".."4", "startEra", "startYear",
// "startMonth", "startDay", the same with "end", "reserve1Condition0".."4",
// "reserve1Text" (reserve 2, 3 and "remarks" alike), and "key" followed by the
// key name for the function buttons ("keyF3", "keyEnter").

#include "link/CD0030.h"
#include "link/CRvxStringEdit.h"

#include <wx/dialog.h>

#include <vector>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxStaticBox;
class wxTextCtrl;
class wxWindow;

class CRvWxFilterDialog : public wxDialog, public CD0030Window {
public:
    CRvWxFilterDialog(const CVorrBopDBInfo& info, wxWindow* owner);
    ~CRvWxFilterDialog() override;

    CD0030& Logic() { return m_logic; }

    // CD0030Window
    int ChooseDatabase(CVorrBopDBInfo& info) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    // A radio group bound to a choice item.
    struct RadioGroup {
        int item = 0;
        D0030Control control = kD0030OtherControl;
        std::vector<wxRadioButton*> buttons;
    };
    // A choice bound to a choice item, its texts from a list item (0: fixed).
    struct Choice {
        wxChoice* choice = nullptr;
        int item = 0;
        int list = 0;
        D0030Control control = kD0030OtherControl;
    };
    // A text edit bound to a text item.
    struct Edit {
        wxTextCtrl* text = nullptr;
        CRvxStringEdit edit;
        D0030Control control = kD0030OtherControl;
    };
    // An edit of a number (era year, month, day).
    struct Number {
        wxTextCtrl* text = nullptr;
        int item = 0;
        D0030Control control = kD0030OtherControl;
    };

    wxPanel* BuildSearchPage(wxNotebook* pages);
    wxPanel* BuildAdvancedPage(wxNotebook* pages);
    void BuildKeys(wxBoxSizer* sizer);
    void AddRadios(wxWindow* parent, wxBoxSizer* sizer, const char* name, int item, D0030Control control,
                   const std::vector<CString>& captions);
    wxChoice* AddChoice(wxWindow* parent, const char* name, int item, int list, D0030Control control);
    wxChoice* AddEraChoice(wxWindow* parent, const char* name, int item, D0030Control control);
    wxTextCtrl* AddEdit(wxWindow* parent, const char* name, int item, int maximumLength, int inputKind, int fullWidth,
                        D0030Control control, long style = 0);
    wxTextCtrl* AddNumber(wxWindow* parent, const char* name, int item, int digits, D0030Control control);
    void AddDateRow(wxWindow* parent, wxBoxSizer* sizer, const char* prefix, const CString& caption, int conditionItem,
                    int eraItem, D0030Control condition, D0030Control date);

    // After a control wrote its item: the change handler, then everything shown again.
    void Changed();
    // Shows the items and the control state.
    void ShowState();
    // Moves to the page and control the logic asks for.
    void ShowFocus();
    wxWindow* FocusWindow(D0030Control control) const;
    void OnCharHook(wxKeyEvent& event);
    // Enter as Tab: the focus goes on to the next control; false when there
    // is no control to move from.
    bool MoveLikeTab();
    void OnChildFocus(wxChildFocusEvent& event);
    void Confirm();
    void Reset();
    void Reference();

    CD0030 m_logic;
    wxNotebook* m_pages = nullptr;
    std::vector<RadioGroup> m_radios;
    std::vector<Choice> m_choices;
    std::vector<Edit*> m_edits;
    std::vector<Number> m_numbers;
    std::vector<std::pair<wxWindow*, D0030Control>> m_controls;  // every control with its logical control
    wxStaticBox* m_reserveBoxes[3] = {nullptr, nullptr, nullptr};
    wxCheckBox* m_registeredOnly = nullptr;
    wxTextCtrl* m_databaseName = nullptr;
    wxButton* m_keyReference = nullptr;
    std::vector<wxButton*> m_keys;
    bool m_showing = false;
};
