#pragma once
// The sheets that stack on the WYSIWYG sheet for the navigation book and for
// forms with more rows than they show:
//  - the moving sheet registers with a navigation book and tells it when it
//    is entered and left;
//  - the paged sheet learns from its boards how many rows of each item a page
//    shows and from which row, counts the pages from the items' row counts
//    and shifts the row of every control by the current page (GetCorrect);
//  - the growing sheet gives its items the rows of the page that is shown.

#include "platform/mfc/Collections.h"
#include "screen/HvWysiwygSheet.h"
#include "values/util/CmxIntMaxArray.h"

#include <set>
#include <utility>

class CHvWysiwygMoveCtrlSheet : public CHvWysiwygSheet {
public:
    CHvWysiwygMoveCtrlSheet(CWendalBook* book, UINT id, int style);

    void NotifyInitSheet() override;
    int NotifyTerminateSheet() override;
};

class CHvWysiwygPageCtrlSheet : public CHvWysiwygMoveCtrlSheet {
public:
    CHvWysiwygPageCtrlSheet(CWendalBook* book, UINT id, int style);

    int GetPage() const { return m_nStartPage + m_nPageOffset; }
    // The first row of the current page of the item: the row shift of its
    // controls; 0 for an item the page tables do not cover.
    int GetCorrect(int item) const;

    void NotifyInitSheet() override;

protected:
    void SetStartPage(int page) { m_nStartPage = page; }
    void SetPageInfoID(int page, int maxPage);
    void SetMaxPageMode(int max) { m_bMinPageMode = max == 0 ? 1 : 0; }
    // The number of the last page that holds a row of the item; 0 without rows.
    int CalcMaxPage(int item);
    virtual void SetPage(int page, int redraw);
    virtual int GetMaxPage();
    virtual void NextPage();
    virtual void PrevPage();
    virtual int NextPageCheck();
    virtual int PrevPageCheck();
    virtual void UpdatePageInfo();
    // Builds the page tables from the boards' controls, once.
    void SetCorrect();
    // The page-change steps after the new offset is set: the boards show the
    // new rows and the focused control is entered again.
    void ShowPage(int redraw);

    int m_nPageOffset = 0;
    int m_nStartPage = 1;
    CWordArray m_PageRowsArray;
    CCmxIntMaxArray m_PageBaseArray;
    CWordArray m_PageIDArray;
    int m_bCorrected = 0;
    int m_bMinPageMode = 0;
    int m_nPageInfoID = -1;
    int m_nMaxPageInfoID = -1;

private:
    std::set<std::pair<int, int>> m_counted;
};

// A growing item of a growing sheet; a list ends with nItemID -1.
struct PageGrowInfo {
    int nItemID;
    int nPageRows;  // rows of the item on one page
    int nBaseRows;  // rows of the item before the first page
};

class CHvWysiwygPageGrowSheet : public CHvWysiwygPageCtrlSheet {
public:
    CHvWysiwygPageGrowSheet(CWendalBook* book, UINT id, int style);

    void NotifyInitSheet() override;

    // The most rows the registry keeps of one item.
    static constexpr int kMaxRows = 65535;

protected:
    void SetGrowInfo(const PageGrowInfo* info);
    void SetFitData(int on) { m_bFitData = on; }
    virtual int CalcPage(int item, int rows, int base);
    virtual int GrowPage(int page);
    virtual int ReducePage(int page);
    // Any page from the start page up whose rows every growing item can hold.
    void SetPage(int page, int redraw) override;
    void NextPage() override;

    CWordArray m_GrowIDArray;
    CWordArray m_GrowRowsArray;
    CWordArray m_GrowBaseArray;
    int m_bFitData = 0;

private:
    int Resize(int page, bool grow);
};
