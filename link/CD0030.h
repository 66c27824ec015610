#pragma once
// The search dialog of the record list ("検索（フィルタ）", F5 there): it
// turns the user's conditions into the record list's filter. Every input is an
// item of the search-dialog data (items 1090 to 1132 of the group model
// "SearchData", which the program creates before the record list runs); the
// window writes an item whenever its control changes, calls
// NotifyControlChange and then shows the items and the control state again.
//
// Two pages: "検索" (client, return kind, blue or white, return year, status,
// comment, carried out, read only) builds the filter's conditions and text;
// "高度な検索" (a business-operator database and conditions on its business
// operators) builds the filter's list of client codes through the common
// database's search.
//
// The filter carries each condition twice: as a condition with the raw value,
// which the data layer binds (so "%", "_", "'" and "\" in a value match only
// themselves), and written out in the filter text, for showing, with text
// values escaped by CommBpSQLLikeLiteralEscape.

#include "link/CRvxDialog.h"
#include "storage/PravDataListFilter.h"
#include "storage/VorrBusinessOperator.h"
#include "storage/VorrCommonDatabase.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"

#include <vector>

// The text escaped for a LIKE pattern inside a quoted literal: "'" doubled,
// "%", "_" and "\" each preceded by "\" (the escape character of
// "LIKE ... ESCAPE '\'"). Only whole single-byte characters are escaped: the
// second byte of a double-byte character (0x5C in "ソ") is left alone.
CString CommBpSQLLikeLiteralEscape(const char* text);

// The controls of the dialog whose state the logic decides; a radio group
// counts as one control.
enum D0030Control {
    // page 0 "検索"
    kD0030ClientCondition,  // radios すべて / 下記から始まる / 下記を含む / 下記を含まない
    kD0030ClientField,      // combo: client code or name
    kD0030ClientCode,
    kD0030ClientName,
    kD0030ReturnKind,
    kD0030AoSiro,
    kD0030YearEra,
    kD0030Year,
    kD0030Status,
    kD0030CommentCondition,
    kD0030Comment,
    kD0030CarryingOut,
    kD0030ReadOnly,
    // page 1 "高度な検索"
    kD0030DatabaseName,
    kD0030DatabaseReference,
    kD0030RegisteredOnly,
    kD0030StartCondition,
    kD0030StartDate,  // era, year, month and day
    kD0030EndCondition,
    kD0030EndDate,
    kD0030Reserve1Condition,
    kD0030Reserve1Text,
    kD0030Reserve2Condition,
    kD0030Reserve2Text,
    kD0030Reserve3Condition,
    kD0030Reserve3Text,
    kD0030RemarksCondition,
    kD0030RemarksText,
    kD0030ControlCount,
    kD0030OtherControl = kD0030ControlCount,  // a focus on none of the above
};

struct CD0030ControlState {
    bool enabled = true;
    bool shown = true;
    // Enter keeps its confirm on this control even when the user's screen
    // property makes Enter move like Tab.
    bool enterTabOff = false;
};

// Item IDs of the search-dialog data.
enum {
    RV_KENSAKU_CLIENT_CONDITION = 1090,
    RV_KENSAKU_CLIENT_FIELD_LIST = 1091,
    RV_KENSAKU_CLIENT_FIELD = 1092,
    RV_KENSAKU_CLIENT_CODE = 1093,
    RV_KENSAKU_CLIENT_NAME = 1094,
    RV_KENSAKU_RETURN_KIND_LIST = 1095,
    RV_KENSAKU_RETURN_KIND = 1096,
    RV_KENSAKU_AOSIRO_LIST = 1097,
    RV_KENSAKU_AOSIRO = 1098,
    RV_KENSAKU_YEAR_DATE = 1099,
    RV_KENSAKU_YEAR_ERA = 1100,
    RV_KENSAKU_YEAR = 1101,
    RV_KENSAKU_STATUS_LIST = 1104,
    RV_KENSAKU_STATUS = 1105,
    RV_KENSAKU_COMMENT = 1106,
    RV_KENSAKU_COMMENT_CONDITION = 1107,
    RV_KENSAKU_ONOFF_LIST = 1108,
    RV_KENSAKU_CARRYING_OUT = 1109,
    RV_KENSAKU_READ_ONLY = 1110,
    RV_KENSAKU_REGISTERED_ONLY = 1111,
    RV_KENSAKU_DATABASE_NAME = 1112,
    RV_KENSAKU_START_CONDITION = 1113,
    RV_KENSAKU_START_DATE = 1114,  // parts 1115 era, 1116 year, 1117 month, 1118 day
    RV_KENSAKU_END_CONDITION = 1119,
    RV_KENSAKU_END_DATE = 1120,            // parts 1121 to 1124
    RV_KENSAKU_RESERVE1_CONDITION = 1125,  // text 1126; reserve 2 1127/1128,
                                           // reserve 3 1129/1130, remarks 1131/1132
};

// What the dialog needs of its window.
class CD0030Window {
public:
    virtual ~CD0030Window() = default;
    // Runs the business-operator database list on a copy of info: 1 when the
    // list was shown (info then holds the chosen database, or what it held
    // when the user cancelled), 0 when it was not.
    virtual int ChooseDatabase(CVorrBopDBInfo& info) = 0;
    // The wait cursor around the apply.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
};

class CD0030 : public CRvxDialog {
public:
    // info: the database of the advanced search as the record list has it.
    // window may be null (no database choice).
    CD0030(const CVorrBopDBInfo& info, CD0030Window* window);

    // The change handler: after any control change, with the items written.
    virtual void NotifyControlChange();
    // Enter "確定": 1 when the dialog may end with IDOK (the filter is then
    // ready for GetFilter).
    int OnConfirm() override;
    // F9 "初期値": asks (message 225) and puts the conditions back to their
    // initial values; 1 when they were reset.
    int Reset();
    // F3 "参照" and the reference button: the database list; 1 when shown.
    int ChooseDatabase();

    // The current page (0 "検索", 1 "高度な検索"); the window reports a
    // change of tab with SetPage and then NotifyControlChange.
    int GetPage() const { return m_page; }
    void SetPage(int page) { m_page = page == 1 ? 1 : 0; }
    // The control that has, or is to get, the focus. The window reports focus
    // changes; the dialog moves the focus after a message or a reset.
    D0030Control GetFocus() const { return m_focus; }
    void SetFocus(D0030Control control) { m_focus = control; }
    // F3 acts only while the focus is on the database name.
    bool IsReferenceKeyEnabled() const { return m_focus == kD0030DatabaseName; }
    // Enter on the control moves the focus on like Tab (instead of
    // confirming): the user's screen property asks for it and the control
    // does not keep Enter as confirm.
    bool EnterMovesLikeTab(D0030Control control) const;
    // 1 while Tab passes read-only controls by (the screen property's
    // full-move mode is off).
    int IsFullMoveDisabled() const { return m_fullMoveDisabled; }

    const CD0030ControlState& GetControlState(D0030Control control) const { return m_state[control]; }
    // The title of reserve group 0 to 2.
    const CString& GetReserveLabel(int index) const { return m_reserveLabels[index]; }
    // The status code of each row of the status list (-1 for "すべて").
    const std::vector<int>& GetStatusCodes() const { return m_statusCodes; }

    // Copy-out after IDOK.
    const CPravDataListFilter& GetFilter() const { return m_filter; }
    void GetFilter(CPravDataListFilter& out) const { out = m_filter; }
    const CVorrBopDBInfo& GetDatabaseInfo() const { return m_info; }
    void GetDatabaseInfo(CVorrBopDBInfo& out) const { out = m_info; }

protected:
    int InitDialog() override;
    int OnEnter() override;

    // The common database's operations, replaceable for tests.
    virtual int SearchBusinessOperators(const char* server, const char* database,
                                        const CVorrBopSearchCondition& condition, CStringArray& codes);
    virtual int ReadReserveFieldNames(const char* server, const char* database, CString names[3]);

private:
    int BuildFilterString();
    int BuildAdvancedSearch();
    void FillLists();
    void RefreshDatabase();
    void HandleSearchPage();
    void HandleAdvancedPage();
    void ComputeState();
    int Message(int id);

    CVorrBopDBInfo m_info;
    CD0030Window* m_window;
    CPravDataListFilter m_filter;
    std::vector<int> m_statusCodes;
    int m_registeredOnly = 0;
    int m_enterTab = 0;
    int m_fullMoveDisabled = 1;
    bool m_waiting = false;
    int m_page = 0;
    D0030Control m_focus = kD0030ClientCondition;
    CD0030ControlState m_state[kD0030ControlCount];
    CString m_reserveLabels[3];
};
