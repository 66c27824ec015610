#pragma once
// The navigation book: a book whose sheets form an ordered list, so that the
// user moves to the previous or next sheet of the list and returns step by
// step to the sheets visited before. The list is the book's own, or the rows
// of an item that hold the sheet IDs as numbers or as names of a define
// file; the current position can be mirrored into row 0 of a second item.

#include "platform/idconv/CmxDefineInfo.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/WideArrays.h"
#include "screen/HvBook.h"

// The return history: a stack of 16-bit values over an array that never
// shrinks while it is used.
class CWordStack : public CWordArray {
public:
    CWordStack() = default;
    ~CWordStack();
    void Push(WORD value);
    // 0 when the stack is empty.
    WORD Pop();
    int IsNull() const { return m_nCount == 0 ? 1 : 0; }
    int GetCount() const { return m_nCount; }

private:
    int m_nCount = 0;
};

class CHvSheetCtrlBook : public CHvBook {
public:
    CHvSheetCtrlBook(CWendalFrame* frame, UINT id, const char* title, const char* text);

    // The list item (-1: the own list), the position item (-1: none) and the
    // define file (empty: none).
    void Initialize(int listId, int positionId, const char* defineFile);
    void AddSheetID(UINT id);
    UINT GetLastSheetID() const { return m_nLastSheetID; }
    int GetCurrentPosition() const { return m_nCurrentPos; }
    int GetPreviousPosition() const { return m_nPrevPos; }
    const CWordStack& GetHistory() const { return m_History; }

    int NextSheetCheck();
    int PrevSheetCheck();
    int ReturnSheetCheck();
    void NextSheetMove();
    void PrevSheetMove();
    // Back to the sheet of the latest position of the history that still
    // lies in the list; nothing when none is left.
    void ReturnSheet();
    int SelectSheet(UINT id);
    int SelectSheet(const char* name);
    void SetFirstSheet(UINT id);
    void SetFirstSheet(const char* name);
    // The shown sheet is left: its position joins the history, unless the
    // change is a return or the position lies outside the list.
    void SheetChange(UINT id);
    // The sheet of that ID is now shown.
    void SheetChangeIn(UINT id);

protected:
    int GetSheetIDArraySize();
    // The own list's element throws std::out_of_range outside the list.
    UINT GetSheetID(int position);
    UINT GetSheetIDValue(const char* name);

private:
    int FindPosition(UINT id);
    void WritePosition(int position);

    int m_bNoHistory = 0;
    int m_bNavigating = 0;
    CWordStack m_History;
    int m_nListID = -1;
    int m_nPositionID = -1;
    CString m_strDefineFile;
    int m_nCurrentPos = -1;
    int m_nPrevPos = -1;
    CUIntArray m_SheetIDs;
    CCmxDefineInfo m_DefineInfo;
    int m_bDefineLoaded = 0;
    UINT m_nLastSheetID = 0;
};
