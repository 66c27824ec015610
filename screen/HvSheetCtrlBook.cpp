#include "screen/HvSheetCtrlBook.h"

#include "fields/IDObject.h"
#include "screen/HvApp.h"

#include <stdexcept>

CWordStack::~CWordStack()
{
    m_nCount = 0;
    RemoveAll();
}

void CWordStack::Push(WORD value)
{
    if (m_nCount >= GetSize())
        SetSize(m_nCount + 1);
    SetAt(m_nCount, value);
    ++m_nCount;
}

WORD CWordStack::Pop()
{
    if (m_nCount == 0)
        return 0;
    --m_nCount;
    return GetAt(m_nCount);
}

CHvSheetCtrlBook::CHvSheetCtrlBook(CWendalFrame* frame, UINT id, const char* title, const char* text)
    : CHvBook(frame, id, title, text)
{
}

void CHvSheetCtrlBook::Initialize(int listId, int positionId, const char* defineFile)
{
    m_nListID = listId;
    m_nPositionID = positionId;
    m_strDefineFile = defineFile ? defineFile : "";
    if (!m_strDefineFile.IsEmpty())
        m_bDefineLoaded = m_DefineInfo.Init(m_strDefineFile.GetString());
}

void CHvSheetCtrlBook::AddSheetID(UINT id) { m_SheetIDs.Add(id); }

int CHvSheetCtrlBook::GetSheetIDArraySize()
{
    if (m_nListID == -1)
        return static_cast<int>(m_SheetIDs.GetSize());
    return CIDObject::zGetArraySize(m_nListID);
}

UINT CHvSheetCtrlBook::GetSheetID(int position)
{
    if (m_nListID == -1) {
        if (position < 0 || position >= m_SheetIDs.GetSize())
            throw std::out_of_range("CHvSheetCtrlBook::GetSheetID: position outside the sheet list");
        return m_SheetIDs[position];
    }
    CIDObject* object = CIDObject::zGetIDObject(m_nListID, position);
    if (object && object->GetDataType() == CMX_VALUE_BCD)
        return static_cast<UINT>(CIDObject::zGetBCDValue(m_nListID, position).GetInt());
    return GetSheetIDValue(CIDObject::zGetStringValue(m_nListID, position).GetString());
}

UINT CHvSheetCtrlBook::GetSheetIDValue(const char* name)
{
    int value = 0;
    if (m_bDefineLoaded && m_DefineInfo.GetDefineValue(name, &value))
        return static_cast<UINT>(value);
    return 0;
}

int CHvSheetCtrlBook::FindPosition(UINT id)
{
    const int size = GetSheetIDArraySize();
    for (int i = 0; i < size; ++i)
        if (GetSheetID(i) == id)
            return i;
    return -1;
}

void CHvSheetCtrlBook::WritePosition(int position)
{
    if (m_nPositionID != -1)
        CIDObject::zSetBCDValue(m_nPositionID, 0, CCmxIsValueBCD(position));
}

int CHvSheetCtrlBook::NextSheetCheck() { return m_nCurrentPos < GetSheetIDArraySize() - 1 ? 1 : 0; }

int CHvSheetCtrlBook::PrevSheetCheck() { return m_nCurrentPos > 0 ? 1 : 0; }

int CHvSheetCtrlBook::ReturnSheetCheck() { return m_History.IsNull() ? 0 : 1; }

void CHvSheetCtrlBook::NextSheetMove()
{
    if (!NextSheetCheck())
        return;
    const UINT id = GetSheetID(m_nCurrentPos + 1);
    m_bNoHistory = 0;
    m_bNavigating = 1;
    WritePosition(m_nCurrentPos + 1);
    SelectSheet(id);
}

void CHvSheetCtrlBook::PrevSheetMove()
{
    if (!PrevSheetCheck())
        return;
    const UINT id = GetSheetID(m_nCurrentPos - 1);
    m_bNoHistory = 0;
    m_bNavigating = 1;
    WritePosition(m_nCurrentPos - 1);
    SelectSheet(id);
}

void CHvSheetCtrlBook::ReturnSheet()
{
    // A position that no longer lies in the list (a list item that shrank)
    // is dropped; with none left the return does nothing.
    int position = -1;
    while (!m_History.IsNull()) {
        const int popped = m_History.Pop();
        if (popped < GetSheetIDArraySize()) {
            position = popped;
            break;
        }
    }
    if (position < 0)
        return;
    m_bNoHistory = 1;
    m_bNavigating = 1;
    CWendalBook::SelectSheet(GetSheetID(position));
    m_nCurrentPos = position;
    m_nPrevPos = position;
    WritePosition(position);
}

int CHvSheetCtrlBook::SelectSheet(UINT id)
{
    m_nPrevPos = m_nCurrentPos;
    m_nLastSheetID = GetActiveSheetID();
    if (m_nLastSheetID != id) {
        m_bNavigating = 1;
    } else {
        m_bNoHistory = 0;
        SheetChange(id);
    }
    if (m_nPositionID != -1)
        m_nCurrentPos = CIDObject::zGetBCDValue(m_nPositionID).GetInt();
    else
        m_nCurrentPos = FindPosition(id);
    return CWendalBook::SelectSheet(id);
}

int CHvSheetCtrlBook::SelectSheet(const char* name) { return SelectSheet(GetSheetIDValue(name)); }

void CHvSheetCtrlBook::SetFirstSheet(UINT id)
{
    SelectSheet(id);
    SheetChangeIn(id);
}

void CHvSheetCtrlBook::SetFirstSheet(const char* name) { SetFirstSheet(GetSheetIDValue(name)); }

void CHvSheetCtrlBook::SheetChange(UINT)
{
    // A sheet outside the list has no position to come back to.
    if (!m_bNoHistory && m_nPrevPos >= 0)
        m_History.Push(static_cast<WORD>(m_nPrevPos));
    m_bNoHistory = 0;
}

void CHvSheetCtrlBook::SheetChangeIn(UINT id)
{
    if (!m_bNavigating) {
        m_nCurrentPos = FindPosition(id);
        if (m_nPositionID != -1) {
            if (m_nCurrentPos == -1)
                CIDObject::zClearValue(m_nPositionID, 0);
            else
                WritePosition(m_nCurrentPos);
        }
    }
    m_nPrevPos = m_nCurrentPos;
    m_nLastSheetID = id;
    m_bNavigating = 0;
}
