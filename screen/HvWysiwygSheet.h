#pragma once
// The WYSIWYG sheet: a sheet of a book that carries one form board and one
// title board, with the item attribute tables that the board consults, the
// zoom table, the cached function-key attributes and labels, the title
// board's icon buttons, and the sheet level of the event dispatch.

#include "platform/mfc/WideArrays.h"
#include "platform/view/ViewBases.h"
#include "screen/HvEvent.h"

#include <vector>

class CHvWysiwygBoard;

// Records of the item attribute tables; the application passes a list ended
// by the terminator its comment names.
struct DisableCheckTag {  // ended by nDisableMode 0
    UINT nDisableMode;    // 1: the disabled control shows no value
    UINT nCtrlID;
    UINT nCheckID;  // a BOOL item (row 0) whose true value disables
};
struct ReadOnlyCheckTag {  // ended by nCtrlID -1
    UINT nCtrlID;
    UINT nCheckID;
};
struct FixArrayDataTag {  // ended by nItemID -1
    UINT nItemID;
};
struct NotChgColorTag {  // ended by nCtrlID -1
    UINT nCtrlID;
};

class CHvWysiwygSheet : public CWysiwygSheet, public CHvEventFamily {
public:
    CHvWysiwygSheet(CWendalBook* book, UINT id, int style);
    ~CHvWysiwygSheet() override;

    void AddWysiwygBoard(CWysiwygBoard* board);
    void AddTitleBoard(CTitleBoard* board);
    CWendalBoard* GetActiveBoard() const;
    CTitleBoard* GetTitleBoard() const { return m_pTitleBoard; }
    // The sheet window's dialog control ID; 0 without a window.
    UINT GetSheetID() const;
    // The sheet with which the item-ID converter is opened for its controls.
    virtual UINT GetIDConvSheetID();
    void GetCurrentFocusID(UINT* ctrl, int* id, int* row);
    int ExecDialog(CDialog* dialog);
    void UpdateFocus();
    void UpdateBoard(int id, int row, int redraw);

    // --- item attribute tables ----------------------------------------------
    void EntryDisableItems(const DisableCheckTag* items);
    void EntryReadOnlyItems(const ReadOnlyCheckTag* items);
    void EntryFixArrayItems(const FixArrayDataTag* items);
    void EntryNotChgColorItems(const NotChgColorTag* items);
    static int CompDisableCheck(const void* a, const void* b);
    static int CompReadOnlyCheck(const void* a, const void* b);
    static int CompFixArrayCheck(const void* a, const void* b);
    static int CompNotChgColor(const void* a, const void* b);
    int IsDisableItem(UINT ctrl);
    int IsReadOnlyItem(UINT ctrl);
    int IsFixArrayItem(UINT item);
    int IsNotChgColorItem(UINT ctrl);
    DisableCheckTag GetDisableInfo(UINT ctrl);
    ReadOnlyCheckTag GetReadOnlyInfo(UINT ctrl);
    FixArrayDataTag GetFixArrayInfo(UINT item);
    NotChgColorTag GetNotChgColorInfo(UINT ctrl);
    // Every entry of the key, followed by a record whose nCtrlID is -1; null
    // when none. Valid until the next query on the table or its next entry.
    DisableCheckTag* GetDisableQuery(UINT ctrl);
    ReadOnlyCheckTag* GetReadOnlyQuery(UINT ctrl);

    // --- zoom ---------------------------------------------------------------
    void SetZoomSize(CWordArray* sizes);
    const CWordArray* GetZoomArray() const { return &m_ZoomArray; }
    int GetCurrentZoomSize() const { return m_nZoomSize; }
    void Zoom(int size);
    void ZoomIn();
    void ZoomOut();

    // --- function keys ------------------------------------------------------
    void ChangeFunctionAttr(UINT number, int attr);

    // --- icon buttons -------------------------------------------------------
    void SetupIconButtonInfo();
    int GetIconButtons();
    // Throws std::out_of_range for an index outside 0 to count - 1.
    int GetIconButtonID(int index);

    // --- focus-move settings of the active board ----------------------------
    void SetEnterTabEmulate(int on);
    int GetEnterTabEmulate();
    void DisableEnterTabEmulate(UINT ctrl, int disable);
    int GetDisableEnterTabEmulate(UINT ctrl);
    void DisableFullMoveMode(int disable);
    int GetDisableFullMoveMode();
    void UpdateFocusMoveMode();
    virtual int GetEnterTabMode() { return 0; }
    virtual int GetFullMode() { return 1; }

    // --- the sheet level of the dispatch ------------------------------------
    int OutExecSheet();
    virtual int OnMainMenuEvent(UINT id);
    virtual void OnMenuBarEvent(UINT id);
    virtual int OnShortCutEvent(UINT key);
    virtual void OnMainMenuUIEvent(UINT id);
    virtual void OnMenuUIEvent(UINT id);
    virtual void OnFunctionUIEvent(UINT number);
    virtual void OnMenuBarUIEvent(CMenu* menu, UINT id);
    virtual void OnToolBarUIEvent(CCmdUI* ui);
    virtual void OnIconButtonUIEvent(UINT id);
    virtual int OnShortCutUIEvent(UINT key);
    virtual int OnDblClickSelWinEvent(UINT id);

    // Hooks of the board's output and redisplay.
    virtual int NotifyPreDispBoard() { return 0; }
    virtual void NotifyModifyBoard() {}
    // From the board's output: non-zero asks for the view refresh.
    virtual int NotifyKillFocus(UINT sheetId, UINT ctrl, int id, int row, int changed);
    // Non-zero: the sheet has set the status bar for the control itself.
    virtual int NotifyUpdateStatusBar(UINT ctrl);

    // The library's notifications.
    int NotifyFunctionEvent(UINT key) override;
    int NotifyMenuEvent(UINT id) override;
    int NotifyKeyFromBoard(UINT key, int flag) override;
    void NotifyInitSheet() override;
    int NotifyTerminateSheet() override;
    void NotifyOnCharFromBoard(UINT ch, int flag) override;
    void NotifyChangeActiveSheet() override;
    void NotifyChangeNonActiveSheet() override;
    void NotifyIconBtnClicked(UINT id) override;

protected:
    int GetNearZoomSize(int size);
    int GetNearZoomSizeIndex(int size);
    void ResetFunctionAttr(int attr);
    int GetFunctionAttr(UINT number);
    void SetFunctionAttr(UINT number, int attr);
    void ChangeFuncString(UINT number, const char* label, const char* text2);
    // WM_DESTROY: the terminate event while the window still exists.
    void OnDestroy() override;

    // The active board when it is a screen-frame board with a window.
    CHvWysiwygBoard* NextLevel() const;

    int m_nZoomSize = 100;
    CWordArray m_ZoomArray;
    CWysiwygBoard* m_pWysiwygBoard = nullptr;
    CTitleBoard* m_pTitleBoard = nullptr;
    CDWordArray m_FuncAttrArray;
    CStringArray m_FuncStringArray;
    // The tables: the entries sorted by key with a sentinel of key -1 after
    // them, and the query buffers.
    std::vector<DisableCheckTag> m_DisableItems, m_DisableQuery;
    std::vector<NotChgColorTag> m_NotChgColorItems;
    std::vector<ReadOnlyCheckTag> m_ReadOnlyItems, m_ReadOnlyQuery;
    std::vector<FixArrayDataTag> m_FixArrayItems;
    int m_nDisableItems = 0, m_nNotChgColorItems = 0, m_nReadOnlyItems = 0, m_nFixArrayItems = 0;
    int m_nIconButtons = 0;
    CDWordArray m_IconButtonArray;
};
