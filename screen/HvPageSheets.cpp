#include "screen/HvPageSheets.h"

#include "fields/IDObject.h"
#include "platform/idconv/CmxGidConv.h"
#include "screen/HvApp.h"
#include "screen/HvSheetCtrlBook.h"
#include "screen/HvTitleBoard.h"
#include "screen/HvWysiwygBoard.h"

#include <algorithm>

// --- the moving sheet -----------------------------------------------------------------------

CHvWysiwygMoveCtrlSheet::CHvWysiwygMoveCtrlSheet(CWendalBook* book, UINT id, int style)
    : CHvWysiwygSheet(book, id, style)
{
    if (CHvSheetCtrlBook* navigation = dynamic_cast<CHvSheetCtrlBook*>(book))
        navigation->AddSheetID(id);
}

void CHvWysiwygMoveCtrlSheet::NotifyInitSheet()
{
    CHvWysiwygSheet::NotifyInitSheet();
    if (CHvSheetCtrlBook* navigation = dynamic_cast<CHvSheetCtrlBook*>(GetParent()))
        navigation->SheetChangeIn(GetSheetID());
}

int CHvWysiwygMoveCtrlSheet::NotifyTerminateSheet()
{
    const int r = CHvWysiwygSheet::NotifyTerminateSheet();
    if (r != 0)
        if (CHvSheetCtrlBook* navigation = dynamic_cast<CHvSheetCtrlBook*>(GetParent()))
            navigation->SheetChange(GetSheetID());
    return r;
}

// --- the paged sheet ------------------------------------------------------------------------

CHvWysiwygPageCtrlSheet::CHvWysiwygPageCtrlSheet(CWendalBook* book, UINT id, int style)
    : CHvWysiwygMoveCtrlSheet(book, id, style)
{
}

void CHvWysiwygPageCtrlSheet::SetPageInfoID(int page, int maxPage)
{
    m_nPageInfoID = page;
    m_nMaxPageInfoID = maxPage;
}

int CHvWysiwygPageCtrlSheet::GetCorrect(int item) const
{
    if (item < 0 || item >= m_PageRowsArray.GetSize())
        return 0;
    return (GetPage() - m_nStartPage) * m_PageRowsArray[item];
}

int CHvWysiwygPageCtrlSheet::CalcMaxPage(int item)
{
    if (item < 0 || item >= m_PageRowsArray.GetSize() || item >= m_PageBaseArray.GetSize())
        return 0;
    const int rows = m_PageRowsArray[item];
    const int n = CIDObject::zGetArraySize(item) - m_PageBaseArray[item];
    if (n <= 0 || rows <= 0)
        return 0;
    return m_nStartPage + n / rows - (n % rows == 0 ? 1 : 0);
}

int CHvWysiwygPageCtrlSheet::GetMaxPage()
{
    int result = 0;
    for (INT_PTR i = 0; i < m_PageIDArray.GetSize(); ++i) {
        const int item = m_PageIDArray[i];
        if (m_bMinPageMode) {
            if (!(CIDObject::zIsGrowType(item) != 0 || CIDObject::zGetArraySize(item) > 1))
                continue;
            const int pages = CalcMaxPage(item);
            if (pages >= 1 && (result == 0 || pages < result))
                result = pages;
        } else {
            result = std::max(result, CalcMaxPage(item));
        }
    }
    return result;
}

int CHvWysiwygPageCtrlSheet::NextPageCheck() { return GetPage() < GetMaxPage() ? 1 : 0; }

int CHvWysiwygPageCtrlSheet::PrevPageCheck() { return GetPage() > m_nStartPage ? 1 : 0; }

void CHvWysiwygPageCtrlSheet::NextPage() { SetPage(GetPage() + 1, 1); }

void CHvWysiwygPageCtrlSheet::PrevPage() { SetPage(GetPage() - 1, 1); }

void CHvWysiwygPageCtrlSheet::SetPage(int page, int redraw)
{
    if (page < m_nStartPage || page > GetMaxPage())
        return;
    m_nPageOffset = page - m_nStartPage;
    UpdatePageInfo();
    ShowPage(redraw);
}

void CHvWysiwygPageCtrlSheet::ShowPage(int redraw)
{
    if (redraw)
        UpdateBoard(-1, 0, 1);
    CWendalBoard* board = GetActiveBoard();
    if (!board)
        return;
    UINT focus = 0;
    GetCurrentFocusID(&focus, nullptr, nullptr);
    if (board->HasWindow())
        board->NotifyFocusFromControl(focus, TRUE, 0);
}

void CHvWysiwygPageCtrlSheet::UpdatePageInfo()
{
    if (m_nPageInfoID != -1)
        CIDObject::zSetBCDValue(m_nPageInfoID, 0, CCmxIsValueBCD(GetPage()));
    if (m_nMaxPageInfoID != -1)
        CIDObject::zSetBCDValue(m_nMaxPageInfoID, 0, CCmxIsValueBCD(GetMaxPage()));
}

void CHvWysiwygPageCtrlSheet::SetCorrect()
{
    if (m_bCorrected)
        return;
    m_bCorrected = 1;
    CmxGidConv* conv = GetCurrentIDConv();
    CWendalBoard* board = GetActiveBoard();
    CTitleBoard* title = GetTitleBoard();
    if (conv && board && title) {
        conv->Open(GetIDConvSheetID());
        for (CWendalBoard* from : {static_cast<CWendalBoard*>(board), static_cast<CWendalBoard*>(title)}) {
            CArray<ItemResIDKind> list;
            from->GetItemResIDList(list);
            for (INT_PTR i = 0; i < list.GetSize(); ++i) {
                int item = -1, row = 0;
                if (!conv->ConvGid2Did(list[i].nResID, &item, &row))
                    continue;
                // The tables hold item IDs and rows as 16-bit values.
                if (item < 0 || item > 0xFFFF || row < 0 || row >= 0xFFFF)
                    continue;
                if (m_counted.insert({item, row}).second) {
                    if (item >= m_PageRowsArray.GetSize())
                        m_PageRowsArray.SetSize(item + 1);
                    m_PageRowsArray[item] = static_cast<WORD>(m_PageRowsArray[item] + 1);
                }
                if (item >= m_PageBaseArray.GetSize() || row < m_PageBaseArray[item])
                    m_PageBaseArray.SetAtGrow(item, static_cast<WORD>(row));
                bool listed = false;
                for (INT_PTR k = 0; k < m_PageIDArray.GetSize() && !listed; ++k)
                    listed = m_PageIDArray[k] == item;
                if (!listed)
                    m_PageIDArray.Add(static_cast<WORD>(item));
            }
        }
    }
    if (m_nPageInfoID != -1 || m_nMaxPageInfoID != -1) {
        const int view = CIDObject::zGetUpdateViewMode();
        const int autoCalc = CIDObject::zIsAutoCalc();
        CIDObject::zSetUpdateViewMode(0);
        CIDObject::zSetAutoCalc(0);
        UpdatePageInfo();
        CIDObject::zSetUpdateViewMode(view);
        CIDObject::zSetAutoCalc(autoCalc);
        if (autoCalc)
            CIDObject::zCalcAll();
    }
}

void CHvWysiwygPageCtrlSheet::NotifyInitSheet()
{
    SetCorrect();
    CHvWysiwygMoveCtrlSheet::NotifyInitSheet();
}

// --- the growing sheet ----------------------------------------------------------------------

CHvWysiwygPageGrowSheet::CHvWysiwygPageGrowSheet(CWendalBook* book, UINT id, int style)
    : CHvWysiwygPageCtrlSheet(book, id, style)
{
}

void CHvWysiwygPageGrowSheet::SetGrowInfo(const PageGrowInfo* info)
{
    m_GrowIDArray.RemoveAll();
    m_GrowRowsArray.RemoveAll();
    m_GrowBaseArray.RemoveAll();
    for (const PageGrowInfo* entry = info; entry && entry->nItemID != -1; ++entry) {
        m_GrowIDArray.Add(static_cast<WORD>(entry->nItemID));
        m_GrowRowsArray.Add(static_cast<WORD>(entry->nPageRows));
        m_GrowBaseArray.Add(static_cast<WORD>(entry->nBaseRows));
    }
}

int CHvWysiwygPageGrowSheet::CalcPage(int item, int rows, int base)
{
    const int size = CIDObject::zGetArraySize(item);
    if (size <= 0 || rows < 1)
        return 0;
    const int n = size - base;
    return m_nStartPage + n / rows - (n - rows * (n / rows) == 0 ? 1 : 0);
}

int CHvWysiwygPageGrowSheet::Resize(int page, bool grow)
{
    const int view = CIDObject::zGetUpdateViewMode();
    CIDObject::zSetUpdateViewMode(0);
    const int autoCalc = CIDObject::zIsAutoCalc();
    CIDObject::zSetAutoCalc(0);
    int changed = 0;
    for (INT_PTR i = 0; i < m_GrowIDArray.GetSize(); ++i) {
        const int item = m_GrowIDArray[i];
        const int rows = m_GrowRowsArray[i];
        const int base = m_GrowBaseArray[i];
        // An entry without rows per page has no pages.
        if (rows < 1)
            continue;
        const int last = CalcPage(item, rows, base);
        const int need = rows * page + base;
        if (grow ? page > last : page < last) {
            CIDObject::zSetArraySize(item, need);
            changed = 1;
        } else if (m_bFitData && CIDObject::zGetArraySize(item) < need) {
            CIDObject::zSetArraySize(item, need);
            changed = 1;
        }
    }
    UpdatePageInfo();
    CIDObject::zSetAutoCalc(autoCalc);
    CIDObject::zCalcAll();
    CIDObject::zSetUpdateViewMode(view);
    return changed;
}

int CHvWysiwygPageGrowSheet::GrowPage(int page) { return Resize(page, true); }

int CHvWysiwygPageGrowSheet::ReducePage(int page) { return Resize(page, false); }

void CHvWysiwygPageGrowSheet::SetPage(int page, int redraw)
{
    if (page < m_nStartPage)
        return;
    // The registry keeps at most 65,535 rows of an item: a page whose rows
    // some growing item could not hold is refused.
    for (INT_PTR i = 0; i < m_GrowIDArray.GetSize(); ++i) {
        const long long need = static_cast<long long>(m_GrowRowsArray[i]) * page + m_GrowBaseArray[i];
        if (m_GrowRowsArray[i] >= 1 && need > kMaxRows)
            return;
    }
    m_nPageOffset = page - m_nStartPage;
    GrowPage(page);
    ShowPage(redraw);
}

void CHvWysiwygPageGrowSheet::NextPage()
{
    if (NextPageCheck())
        SetPage(GetPage() + 1, 1);
}

void CHvWysiwygPageGrowSheet::NotifyInitSheet()
{
    CHvWysiwygPageCtrlSheet::NotifyInitSheet();
    GrowPage(GetPage());
}
