// Paged and growing sheets: the page tables learnt from the boards, page
// counts, the page shift of reading, writing and focusing rows, the title on
// a page, growth and reduction of the items.

#include "screen/HvPageSheets.h"
#include "screen/tests/ScreenKit.h"
#include "screen/tests/ScreenTestItems.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using screentest::CRowAmount;

class CRowSwitch : public CIDInputCalcNumber {
public:
    explicit CRowSwitch(int id) : CIDInputCalcNumber(-1, IDC_IC_INPUT) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRowSwitch(GetID()); }
};

template <class Base>
class CTestPages : public Base {
public:
    CTestPages(CWendalBook* book, UINT id) : Base(book, id, 0) {}
    using Base::CalcMaxPage;
    using Base::GetMaxPage;
    using Base::NextPage;
    using Base::NextPageCheck;
    using Base::PrevPage;
    using Base::PrevPageCheck;
    using Base::SetCorrect;
    using Base::SetMaxPageMode;
    using Base::SetPage;
    using Base::SetPageInfoID;
    using Base::SetStartPage;
    using Base::UpdatePageInfo;
    int Rows(int item) const { return this->m_PageRowsArray[item]; }
    int BaseRow(int item) const { return this->m_PageBaseArray[item]; }
};

class CTestGrowPages : public CTestPages<CHvWysiwygPageGrowSheet> {
public:
    using CTestPages::CTestPages;
    using CHvWysiwygPageGrowSheet::CalcPage;
    using CHvWysiwygPageGrowSheet::GrowPage;
    using CHvWysiwygPageGrowSheet::ReducePage;
    using CHvWysiwygPageGrowSheet::SetFitData;
    using CHvWysiwygPageGrowSheet::SetGrowInfo;
    using CHvWysiwygPageGrowSheet::SetPage;
    using CHvWysiwygPageGrowSheet::NextPage;
};

// Sheet 100 on a page of five rows: controls 1001 to 1005 show rows 0 to 4
// of the amount rows 500 and 1006 shows row 0 again; 1011 to 1015 rows 2 to
// 6 of 501; 1021 the single amount 502; 1031 to 1035 rows 0 to 4 of the
// switchable rows 503. The title board shows row 0 of 500 in its text 2100.
template <class Sheet>
struct CPageFixture : CFreshRegistry {
    explicit CPageFixture(bool withTitle = true)
    {
        char name[] = "/tmp/pagemapXXXXXX";
        const int fd = ::mkstemp(name);
        ::close(fd);
        mapPath = name;
        std::ofstream map(mapPath);
        for (int r = 0; r < 5; ++r) {
            map << "100 " << 1001 + r << " 500 " << r << "\n";
            map << "100 " << 1011 + r << " 501 " << r + 2 << "\n";
            map << "100 " << 1031 + r << " 503 " << r << "\n";
        }
        map << "100 1006 500 0\n100 1021 502 0\n100 2100 500 0\n";
        map.close();
        app.GetIDConv()->Init(mapPath.c_str());
        app.m_pMainWnd = &frame;
        UiSetHost(&host);
        for (UINT c : {1001, 1002, 1003, 1004, 1005, 1006, 1011, 1012, 1013, 1014, 1015, 1021, 1031, 1032, 1033,
                       1034, 1035})
            board.AddControl(c, VIEW_KIND_NUMBER_EDIT, 0, 0, 80, 16);
        title.AddControl(201, VIEW_KIND_ICON_BUTTON);
        title.AddControl(2100, VIEW_KIND_TITLE_TEXT);
        sheet.AddWysiwygBoard(&board);
        if (withTitle)
            sheet.AddTitleBoard(&title);
        for (CWnd* w : {static_cast<CWnd*>(&frame), static_cast<CWnd*>(&book), static_cast<CWnd*>(&sheet),
                        static_cast<CWnd*>(&board), static_cast<CWnd*>(&title)})
            w->Create();
    }
    ~CPageFixture()
    {
        UiSetHost(nullptr);
        app.m_pMainWnd = nullptr;
        std::remove(mapPath.c_str());
    }
    void Rows(int item, int n, int first = 0)
    {
        CIDObject::zSetArraySize(item, n);
        for (int r = 0; r < n; ++r)
            CIDObject::zSetBCDValue(item, r, CCmxIsValueBCD(first + r));
    }
    int Page() const { return sheet.GetPage(); }

    CRowAmount rows500{500};
    CRowAmount rows501{501};
    CIDInputNumber single502{502};
    CRowSwitch rows503{503};
    CIDInputNumber pageItem{520};
    CIDInputNumber maxPageItem{521};
    CTestApp app;
    CHvFrame frame{"Group", "Program"};
    CHvBook book{&frame, 1, "book", ""};
    Sheet sheet{&book, 100};
    CHvWysiwygBoard board{500, &sheet};
    CHvTitleBoard title{600, &sheet};
    CHvUiHost host;
    std::string mapPath;
};

using CPaged = CPageFixture<CTestPages<CHvWysiwygPageCtrlSheet>>;
using CGrowing = CPageFixture<CTestGrowPages>;

}  // namespace

TEST(PagedSheet, LearnsThePageTablesFromTheBoards)
{
    CPaged f;
    f.sheet.SetCorrect();
    const struct {
        int line;
        int item;
        int rows;
        int base;
    } cases[] = {
        {__LINE__, 500, 5, 0},  // rows 0 to 4; row 0 shown twice counts once
        {__LINE__, 501, 5, 2},
        {__LINE__, 502, 1, 0},
        {__LINE__, 503, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rows, f.sheet.Rows(c.item)) << c.line;
        EXPECT_EQ(c.base, f.sheet.BaseRow(c.item)) << c.line;
    }
}

TEST(PagedSheet, PageCountOfOneItem)
{
    const struct {
        int line;
        int item;
        int rows;
        int pages;
    } cases[] = {
        {__LINE__, 500, 12, 3}, {__LINE__, 500, 10, 2}, {__LINE__, 500, 0, 0}, {__LINE__, 500, 1, 1},
        {__LINE__, 500, 5, 1},  {__LINE__, 500, 6, 2},  {__LINE__, 501, 12, 2}, {__LINE__, 501, 2, 0},
        {__LINE__, 501, 3, 1},  {__LINE__, 501, 8, 2},
    };
    for (const auto& c : cases) {
        CPaged f;
        f.sheet.SetCorrect();
        f.Rows(c.item, c.rows);
        EXPECT_EQ(c.pages, f.sheet.CalcMaxPage(c.item)) << c.line;
    }
}

TEST(PagedSheet, PageCountOfTheSheetByMode)
{
    const struct {
        int line;
        int rows500, rows501;
        int maxMode;
        int pages;
    } cases[] = {
        {__LINE__, 12, 3, 1, 3},
        {__LINE__, 12, 3, 0, 1},
        // The single item 502 has one page; the smallest mode leaves it out.
        {__LINE__, 12, 0, 0, 3},
        {__LINE__, 0, 0, 0, 0},
        {__LINE__, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        CPaged f;
        f.sheet.SetCorrect();
        f.Rows(500, c.rows500);
        f.Rows(501, c.rows501);
        f.sheet.SetMaxPageMode(c.maxMode);
        EXPECT_EQ(c.pages, f.sheet.GetMaxPage()) << c.line;
    }
}

TEST(PagedSheet, WithoutATitleBoardThereAreNoPages)
{
    CPaged f(false);
    f.sheet.SetCorrect();
    f.Rows(500, 12);
    EXPECT_EQ(0, f.sheet.GetMaxPage());
    f.sheet.SetPage(2, 1);
    EXPECT_EQ(1, f.Page());
    EXPECT_EQ(0, f.sheet.GetCorrect(500));
}

TEST(PagedSheet, SetPageKeepsToThePagesThereAre)
{
    const struct {
        int line;
        int page;
        int shown;
        int correct500;
    } cases[] = {
        {__LINE__, 0, 1, 0}, {__LINE__, 4, 1, 0}, {__LINE__, 3, 3, 10}, {__LINE__, 2, 2, 5}, {__LINE__, 1, 1, 0},
    };
    for (const auto& c : cases) {
        CPaged f;
        f.sheet.SetCorrect();
        f.Rows(500, 12);
        f.sheet.SetPage(c.page, 1);
        EXPECT_EQ(c.shown, f.Page()) << c.line;
        EXPECT_EQ(c.correct500, f.sheet.GetCorrect(500)) << c.line;
        EXPECT_EQ(0, f.sheet.GetCorrect(9999)) << c.line;
    }
}

TEST(PagedSheet, MovesPageByPage)
{
    CPaged f;
    f.sheet.SetCorrect();
    f.Rows(500, 12);
    EXPECT_EQ(0, f.sheet.PrevPageCheck());
    EXPECT_EQ(1, f.sheet.NextPageCheck());
    f.sheet.NextPage();
    f.sheet.NextPage();
    EXPECT_EQ(3, f.Page());
    EXPECT_EQ(0, f.sheet.NextPageCheck());
    f.sheet.NextPage();
    EXPECT_EQ(3, f.Page());
    f.sheet.PrevPage();
    EXPECT_EQ(2, f.Page());
    EXPECT_EQ(1, f.sheet.PrevPageCheck());
}

TEST(PagedSheet, AnotherStartPage)
{
    CPaged f;
    f.sheet.SetStartPage(0);
    f.sheet.SetCorrect();
    f.Rows(500, 12);
    EXPECT_EQ(0, f.Page());
    EXPECT_EQ(2, f.sheet.CalcMaxPage(500));
    f.sheet.SetPage(2, 1);
    EXPECT_EQ(10, f.sheet.GetCorrect(500));
}

TEST(PagedSheet, PageInfoItems)
{
    CPaged f;
    f.Rows(500, 12);
    f.sheet.SetPageInfoID(520, 521);
    f.sheet.SetCorrect();
    EXPECT_EQ(1, CIDObject::zGetBCDValue(520, 0).GetInt());
    EXPECT_EQ(3, CIDObject::zGetBCDValue(521, 0).GetInt());
    f.sheet.SetPage(2, 1);
    EXPECT_EQ(2, CIDObject::zGetBCDValue(520, 0).GetInt());

    CPaged g;
    g.Rows(500, 12);
    g.sheet.SetCorrect();
    g.sheet.SetPageInfoID(-1, 521);
    g.sheet.UpdatePageInfo();
    EXPECT_EQ(1, CIDObject::zGetBCDValue(520, 0).IsNull());
    EXPECT_EQ(3, CIDObject::zGetBCDValue(521, 0).GetInt());
}

// On page 3 of five rows the control of row 1 shows row 11, unless the
// item keeps its rows fixed.
TEST(PagedSheet, ThePageShiftsReadingWritingAndFocusing)
{
    const struct {
        int line;
        bool fixed;
        int shownRow;
    } cases[] = {
        {__LINE__, false, 11},
        {__LINE__, true, 1},
    };
    for (const auto& c : cases) {
        CPaged f;
        const FixArrayDataTag fixed[] = {{500}, {0xFFFFFFFFu}};
        if (c.fixed)
            f.sheet.EntryFixArrayItems(fixed);
        f.sheet.SetCorrect();
        f.Rows(500, 12, 100);  // row r holds 100 + r
        f.sheet.SetPage(3, 1);
        EXPECT_EQ(std::to_string(100 + c.shownRow), f.board.GetItemString(1002).GetString()) << c.line;
        f.board.SetItemString(1002, "77");
        EXPECT_EQ(1, f.board.KillFocusFromControl(1002, 0)) << c.line;
        EXPECT_EQ(77, CIDObject::zGetBCDValue(500, c.shownRow).GetInt()) << c.line;
        EXPECT_EQ(c.fixed ? 111 : 101, CIDObject::zGetBCDValue(500, c.fixed ? 11 : 1).GetInt()) << c.line;
        f.board.SetNextFocus(500, c.shownRow);
        EXPECT_EQ(1002u, f.board.GetNextFocus()) << c.line;
        EXPECT_EQ(0u, f.board.GetNextFocus()) << c.line;
        // The current focus reports the converter's row, without the page.
        f.board.SetControlFocus(1002, 0);
        int item = 0, row = 0;
        f.board.GetCurrentFocusID(nullptr, &item, &row);
        EXPECT_EQ(500, item) << c.line;
        EXPECT_EQ(1, row) << c.line;
    }
}

TEST(PagedSheet, ASingleItemIsNotShifted)
{
    CPaged f;
    f.sheet.SetCorrect();
    f.Rows(500, 12);
    CIDObject::zSetBCDValue(502, 0, CCmxIsValueBCD(9));
    f.sheet.SetPage(3, 1);
    EXPECT_EQ(2, f.sheet.GetCorrect(502));
    EXPECT_STREQ("9", f.board.GetItemString(1021).GetString());
}

TEST(PagedSheet, ANewPageEntersTheFocusedControlAgain)
{
    CPaged f;
    f.sheet.SetCorrect();
    CIDObject::zSetArraySize(503, 10);
    dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(503, 5))->SetICMode(IDC_IC_CALC);
    f.board.SetControlFocus(1031, 0);
    EXPECT_STREQ("上書入力", f.frame.GetStatusBarText(1).GetString());
    f.sheet.SetPage(2, 1);
    ASSERT_EQ(2, f.Page());
    EXPECT_STREQ("自動計算", f.frame.GetStatusBarText(1).GetString());
}

TEST(PagedSheet, TheTitleFollowsThePageWhateverTheFixedRows)
{
    const struct {
        int line;
        bool fixed;
        const char* board1001;
    } cases[] = {
        {__LINE__, false, "110"},
        {__LINE__, true, "100"},
    };
    for (const auto& c : cases) {
        CPaged f;
        const FixArrayDataTag fixed[] = {{500}, {0xFFFFFFFFu}};
        if (c.fixed)
            f.sheet.EntryFixArrayItems(fixed);
        f.sheet.SetCorrect();
        f.Rows(500, 12, 100);
        f.title.RedispBoard(-1, 0, 1);
        EXPECT_STREQ("100", f.title.GetItemString(2100).GetString()) << c.line;
        f.sheet.SetPage(3, 1);
        EXPECT_STREQ("110", f.title.GetItemString(2100).GetString()) << c.line;
        EXPECT_STREQ(c.board1001, f.board.GetItemString(1001).GetString()) << c.line;
    }
}

TEST(PagedSheet, ATitleTextWithoutAValueIsEmpty)
{
    CPaged f;
    f.title.SetItemString(2100, "old");
    f.title.RedispBoard(-1, 0, 1);
    EXPECT_STREQ("", f.title.GetItemString(2100).GetString());
    f.Rows(500, 1, 42);
    f.title.RedispBoard(500, 1, 1);  // another row: not this control
    EXPECT_STREQ("", f.title.GetItemString(2100).GetString());
    f.title.RedispBoard(500, 0, 1);
    EXPECT_STREQ("42", f.title.GetItemString(2100).GetString());
}

TEST(GrowingSheet, GrowsToThePageShown)
{
    const PageGrowInfo grow[] = {{500, 5, 0}, {-1, 0, 0}};
    CGrowing f;
    f.sheet.SetCorrect();
    f.sheet.SetGrowInfo(grow);
    f.Rows(500, 12);
    f.sheet.SetPage(4, 1);
    EXPECT_EQ(4, f.Page());
    EXPECT_EQ(20, CIDObject::zGetArraySize(500));
    f.sheet.SetPage(0, 1);
    EXPECT_EQ(4, f.Page());
}

TEST(GrowingSheet, GrowAndReduce)
{
    const struct {
        int line;
        int rows;
        int fit;
        bool reduce;
        int page;
        int result;
        int after;
    } cases[] = {
        {__LINE__, 7, 0, false, 2, 0, 7},
        {__LINE__, 7, 1, false, 2, 1, 10},
        {__LINE__, 7, 0, false, 3, 1, 15},
        {__LINE__, 0, 0, false, 1, 1, 5},
        {__LINE__, 12, 0, true, 1, 1, 5},
        {__LINE__, 12, 0, true, 3, 0, 12},
        {__LINE__, 12, 0, true, 2, 1, 10},
        {__LINE__, 12, 1, true, 4, 1, 20},
    };
    for (const auto& c : cases) {
        const PageGrowInfo grow[] = {{500, 5, 0}, {-1, 0, 0}};
        CGrowing f;
        f.sheet.SetGrowInfo(grow);
        f.sheet.SetFitData(c.fit);
        f.Rows(500, c.rows);
        EXPECT_EQ(c.result, c.reduce ? f.sheet.ReducePage(c.page) : f.sheet.GrowPage(c.page)) << c.line;
        EXPECT_EQ(c.after, CIDObject::zGetArraySize(500)) << c.line;
    }
}

TEST(GrowingSheet, LastPageOfAGrowingItem)
{
    const struct {
        int line;
        int rows, perPage, base;
        int last;
    } cases[] = {
        {__LINE__, 0, 5, 0, 0}, {__LINE__, 7, 5, 0, 2}, {__LINE__, 10, 5, 0, 2},
        {__LINE__, 12, 5, 2, 2}, {__LINE__, 13, 5, 2, 3}, {__LINE__, 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CGrowing f;
        f.Rows(500, c.rows);
        EXPECT_EQ(c.last, f.sheet.CalcPage(500, c.perPage, c.base)) << c.line;
    }
}

TEST(GrowingSheet, InitialisingGrowsToTheFirstPage)
{
    const PageGrowInfo grow[] = {{500, 5, 0}, {-1, 0, 0}};
    CGrowing f;
    f.sheet.SetGrowInfo(grow);
    f.sheet.NotifyInitSheet();
    EXPECT_EQ(5, CIDObject::zGetArraySize(500));
    EXPECT_EQ(1, f.Page());
}

TEST(GrowingSheet, NextPageOnlyWithinThePages)
{
    const PageGrowInfo grow[] = {{500, 5, 0}, {-1, 0, 0}};
    CGrowing f;
    f.sheet.SetCorrect();
    f.sheet.SetGrowInfo(grow);
    f.Rows(500, 12);
    f.sheet.SetPage(3, 1);
    f.sheet.NextPage();
    EXPECT_EQ(3, f.Page());
    // Page 3 already holds rows of the item: nothing grows.
    EXPECT_EQ(12, CIDObject::zGetArraySize(500));
}

// The registry holds at most 65,535 rows of an item: a page that would need
// more is refused.
TEST(GrowingSheet, RefusesAPageBeyondTheRowsOfTheRegistry)
{
    const PageGrowInfo grow[] = {{500, 5, 0}, {-1, 0, 0}};
    CGrowing f;
    f.sheet.SetCorrect();
    f.sheet.SetGrowInfo(grow);
    f.Rows(500, 12);
    f.sheet.SetPage(13108, 0);  // 65,540 rows
    EXPECT_EQ(1, f.Page());
    EXPECT_EQ(12, CIDObject::zGetArraySize(500));
    f.sheet.SetPage(13107, 0);  // 65,535 rows
    EXPECT_EQ(13107, f.Page());
    EXPECT_EQ(65535, CIDObject::zGetArraySize(500));
}

// An entry without rows per page is skipped, not divided by.
TEST(GrowingSheet, AnEntryWithoutPageRowsIsSkipped)
{
    const PageGrowInfo grow[] = {{500, 0, 0}, {501, 5, 0}, {-1, 0, 0}};
    CGrowing f;
    f.sheet.SetCorrect();
    f.sheet.SetGrowInfo(grow);
    f.Rows(500, 4);
    f.sheet.SetPage(2, 1);
    EXPECT_EQ(2, f.Page());
    EXPECT_EQ(4, CIDObject::zGetArraySize(500));
    EXPECT_EQ(10, CIDObject::zGetArraySize(501));
}
