#include "screen/HvTitleBoard.h"

#include "fields/IDObject.h"
#include "screen/HvApp.h"
#include "screen/HvPageSheets.h"
#include "screen/HvWysiwygSheet.h"

#include <cstring>

CHvTitleBoard::CHvTitleBoard(UINT id, CWendalSheet* sheet) : CTitleBoard(id, sheet) {}

void CHvTitleBoard::NotifyInitBoard() { RedispBoard(-1, 0, 1); }

void CHvTitleBoard::RedispBoard(int id, int row, int)
{
    CArray<ItemResIDKind> list;
    CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetParent());
    CmxGidConv* conv = GetCurrentIDConv();
    if (GetItemResIDList(list) == 0 || !sheet || !conv)
        return;
    conv->Open(sheet->GetIDConvSheetID());
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        int item = -1, r = 0;
        if (!conv->ConvGid2Did(list[i].nResID, &item, &r))
            continue;
        // The title follows the page of a paged sheet; it keeps no rows fixed.
        if (item != -1 && r != -1 && (CIDObject::zIsGrowType(item) != 0 || CIDObject::zGetArraySize(item) > 1))
            if (CHvWysiwygPageCtrlSheet* paged = dynamic_cast<CHvWysiwygPageCtrlSheet*>(GetParent()))
                r += paged->GetCorrect(item);
        if (id != -1 && (item != id || r != row))
            continue;
        if (list[i].nKind != VIEW_KIND_TITLE_TEXT)
            continue;
        const CCmxIsValueString text = CIDObject::zGetStringValue(item, r);
        if (std::strcmp(GetItemString(list[i].nResID).GetString(), text.GetString()) != 0)
            SetItemString(list[i].nResID, text.GetString(), 1);
    }
}

void CHvTitleBoard::GetIconButtonInfo(CDWordArray* ids)
{
    if (!ids)
        return;
    ids->RemoveAll();
    CArray<ItemResIDKind> list;
    GetItemResIDList(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i].nKind == VIEW_KIND_ICON_BUTTON)
            ids->Add(list[i].nResID);
}

void CHvTitleBoard::SetEnableIconBtn(UINT ctrl, int enable)
{
    if (m_IconButtonStatusArray.GetSize() == 0) {
        CArray<ItemResIDKind> list;
        GetItemResIDList(list);
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i].nKind == VIEW_KIND_ICON_BUTTON)
                m_IconButtonStatusArray.Add(IconButtonStatus{list[i].nResID, 1});
        return;
    }
    for (INT_PTR i = 0; i < m_IconButtonStatusArray.GetSize(); ++i) {
        IconButtonStatus& status = m_IconButtonStatusArray[i];
        if (status.nCtrlID == ctrl && status.bEnable != enable) {
            status.bEnable = enable;
            CWendalBoard::SetEnableIconBtn(ctrl, enable);
            return;
        }
    }
}
