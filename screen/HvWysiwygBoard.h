#pragma once
// The WYSIWYG board: the form's controls, each bound to one item and row of
// the field objects through the application's item-ID converter. Entering a
// control shows the item's input mode in the status bar, leaving it writes
// the typed text into the item; leaving the board, the sheet or the book
// first writes back the control with the focus. The last level of the event
// dispatch.

#include "platform/view/ViewBases.h"
#include "screen/HvEvent.h"

class CHvWysiwygSheet;

class CHvWysiwygBoard : public CWysiwygBoard, public CHvEventFamily {
public:
    struct CHvWBoardFlagTag {
        UINT nCtrlID;
        CString strText;
    };

    CHvWysiwygBoard(UINT id, CWysiwygSheet* sheet);
    ~CHvWysiwygBoard() override;

    // Brings the controls of (id, row), every control for id -1, in line with
    // their items: text, enabled state, colour and read-only state. redraw
    // lets the board repaint and tell the sheet.
    virtual void RedispBoard(int id, int row, int redraw);
    // 1 when the text counts as showing the item's current value.
    virtual int CompareData(int id, int row, CString text, int blank);
    // 1 when the text is a number as typed on a form.
    static int IsNumeric(const char* text);
    // The flag and selection texts, remembered per control.
    int JudgeItemFlag(UINT ctrl, const char* text, int redraw);
    CString GetJudgeItemFlag(UINT ctrl) const;
    int SelectItemString(UINT ctrl, const char* text, int redraw);
    using CWysiwygBoard::JudgeItemFlag;
    using CWysiwygBoard::SelectItemString;
    CString GetSelectItemString(UINT ctrl) const;
    virtual int InExec(UINT ctrl, UINT other);
    virtual int KillFocusFromControl(UINT ctrl, UINT other);
    virtual int OutExec(UINT ctrl, UINT flag);
    int OutExecCurrentFocus();
    int OutExecBoard();
    int OutExecAll();
    int SetAllCheck(int on);
    void SetInitMode(int on);
    void SetNextFocus(int id, int row);
    UINT GetNextFocus();
    void SetNextFocusControl();
    void UpdateFocus();
    void BeforeDialog() { m_bSkipOutExec = 1; }
    int ExecDialog(CDialog* dialog);
    void GetCurrentFocusID(UINT* ctrl, int* id, int* row);
    int IsRedisplayed() const { return m_bRedisplayed; }

    // The board level of the dispatch.
    virtual int OnMainMenuEvent(UINT id);
    virtual void OnMenuBarEvent(UINT id);
    virtual int OnIconButtonEvent(UINT id);
    virtual int OnShortCutEvent(UINT key);
    void OnMainMenuUIEvent(UINT id);
    void OnMenuUIEvent(UINT id);
    void OnFunctionUIEvent(UINT number);
    void OnMenuBarUIEvent(CMenu* menu, UINT id);
    void OnToolBarUIEvent(CCmdUI* ui);
    virtual void OnIconButtonUIEvent(UINT id);
    virtual int OnShortCutUIEvent(UINT key);
    int NotifyMenuEvent(UINT id) override;

    // The library's notifications.
    void NotifyInitBoard() override;
    int NotifyTerminateBoard() override;
    UINT NotifyFocusFromControl(UINT ctrl, BOOL gaining, UINT other) override;
    int NotifyKeyFromControl(UINT key, int flag) override;
    int NotifyFunctionEvent(UINT key) override;
    void NotifyOnCharFromControl(UINT ch, int flag) override;
    void NotifyChangeActiveBoard() override;
    void NotifyChangeNonActiveBoard() override;
    void NotifyDblClickfromSelWin(UINT id) override;

protected:
    // WM_DESTROY: the terminate event while the window still exists.
    void OnDestroy() override;
    // The parent window when it is a screen-frame sheet.
    CHvWysiwygSheet* ParentSheet() const;
    // The item and row a control shows: 1 with both set when the converter
    // knows it, else 0 with item -1 and row 0.
    int ResolveControl(UINT ctrl, int* id, int* row);
    // The row shift of the current page for the item's controls: 0 unless
    // the sheet is paged, the item has rows and is not kept fixed.
    static int PageShift(CHvWysiwygSheet* sheet, int id);

    int m_bRedisplayed = 0;
    CArray<CHvWBoardFlagTag, const CHvWBoardFlagTag&> m_JudgeFlagArray;
    CArray<CHvWBoardFlagTag, const CHvWBoardFlagTag&> m_SelectStringArray;
    int m_bSkipOutExec = 0;
    int m_bAllCheck = 0;
    UINT m_nNextFocus = 0;
};
