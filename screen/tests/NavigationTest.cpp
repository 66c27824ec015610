// The navigation book: moving along the sheet list, the return history, the
// list kept in an item (numbers or define-file names) and the position item.

#include "screen/HvPageSheets.h"
#include "screen/HvSheetCtrlBook.h"
#include "screen/tests/ScreenKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A list of sheet IDs or names in the rows of an item.
class CRowNumber : public CIDInputNumber {
public:
    explicit CRowNumber(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRowNumber(GetID()); }
};

class CRowText : public CIDInputString {
public:
    explicit CRowText(int id) : CIDInputString(-1) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRowText(GetID()); }
};

class CTestNavBook : public CHvSheetCtrlBook {
public:
    CTestNavBook(CWendalFrame* frame, UINT id) : CHvSheetCtrlBook(frame, id, "book", "") {}
    using CHvSheetCtrlBook::GetSheetID;
    using CHvSheetCtrlBook::GetSheetIDArraySize;
};

std::vector<int> History(const CHvSheetCtrlBook& book)
{
    std::vector<int> out;
    for (int i = 0; i < book.GetHistory().GetCount(); ++i)
        out.push_back(book.GetHistory()[i]);
    return out;
}

// A frame with one navigation book of the moving sheets 10, 20 and 30,
// which register themselves in that order. With otherFirst the book shows
// sheet 99 (outside the list) before anything is selected; without it, the
// book shows sheet 10 from the start.
struct CNavFixture : CFreshRegistry {
    explicit CNavFixture(bool otherFirst = true)
    {
        if (otherFirst)
            other = std::make_unique<CHvWysiwygSheet>(&book, 99, 0);
        s10 = std::make_unique<CHvWysiwygMoveCtrlSheet>(&book, 10, 0);
        s20 = std::make_unique<CHvWysiwygMoveCtrlSheet>(&book, 20, 0);
        s30 = std::make_unique<CHvWysiwygMoveCtrlSheet>(&book, 30, 0);
        app.m_pMainWnd = &frame;
        frame.Create();
        book.Create();
        for (CWnd* s : {static_cast<CWnd*>(other.get()), static_cast<CWnd*>(s10.get()),
                        static_cast<CWnd*>(s20.get()), static_cast<CWnd*>(s30.get())})
            if (s)
                s->Create();
    }
    ~CNavFixture() { app.m_pMainWnd = nullptr; }

    // A change of the shown sheet as the moving sheets report it.
    void Reported(UINT left, UINT entered)
    {
        book.SheetChange(left);
        book.SheetChangeIn(entered);
    }

    CTestApp app;
    CHvFrame frame{"Group", "Program"};
    CTestNavBook book{&frame, 1};
    std::unique_ptr<CHvWysiwygSheet> other, s10, s20, s30;
};

std::string WriteDefines(const std::string& text)
{
    char name[] = "/tmp/navdefinesXXXXXX";
    const int fd = ::mkstemp(name);
    ::close(fd);
    std::ofstream(name, std::ios::binary) << text;
    return name;
}

}  // namespace

TEST(WordStack, PushesAndPopsSixteenBitValues)
{
    CWordStack stack;
    EXPECT_EQ(1, stack.IsNull());
    EXPECT_EQ(0, stack.Pop());
    stack.Push(7);
    stack.Push(0xFFFF);
    EXPECT_EQ(0, stack.IsNull());
    EXPECT_EQ(0xFFFF, stack.Pop());
    EXPECT_EQ(7, stack.Pop());
    EXPECT_EQ(0, stack.Pop());
    EXPECT_EQ(1, stack.IsNull());
    // The array keeps its places; a push writes over the old value.
    EXPECT_EQ(2, stack.GetSize());
    stack.Push(3);
    EXPECT_EQ(3, stack.Pop());
}

TEST(NavigationBook, MovesForwardAndReturns)
{
    CNavFixture f;
    EXPECT_EQ(3, f.book.GetSheetIDArraySize());
    f.book.SetFirstSheet(10);
    EXPECT_EQ(0, f.book.GetCurrentPosition());
    EXPECT_EQ(std::vector<int>{}, History(f.book));
    EXPECT_EQ(0, f.book.PrevSheetCheck());
    EXPECT_EQ(1, f.book.NextSheetCheck());
    EXPECT_EQ(10u, f.book.GetLastSheetID());
    EXPECT_EQ(0, f.book.ReturnSheetCheck());

    f.book.NextSheetMove();
    EXPECT_EQ(f.s20.get(), f.book.GetCurrentSheet());
    f.Reported(10, 20);
    EXPECT_EQ(1, f.book.GetCurrentPosition());
    EXPECT_EQ(std::vector<int>{0}, History(f.book));
    EXPECT_EQ(1, f.book.PrevSheetCheck());
    EXPECT_EQ(1, f.book.ReturnSheetCheck());

    f.book.ReturnSheet();
    EXPECT_EQ(f.s10.get(), f.book.GetCurrentSheet());
    f.Reported(20, 10);
    EXPECT_EQ(0, f.book.GetCurrentPosition());
    EXPECT_EQ(std::vector<int>{}, History(f.book));
    EXPECT_EQ(10u, f.book.GetLastSheetID());
}

TEST(NavigationBook, MovesToTheEndAndBack)
{
    CNavFixture f;
    f.book.SetFirstSheet(10);
    f.book.NextSheetMove();
    f.Reported(10, 20);
    f.book.NextSheetMove();
    f.Reported(20, 30);
    EXPECT_EQ(2, f.book.GetCurrentPosition());
    EXPECT_EQ(0, f.book.NextSheetCheck());
    EXPECT_EQ((std::vector<int>{0, 1}), History(f.book));
    f.book.NextSheetMove();  // past the end: nothing
    EXPECT_EQ(f.s30.get(), f.book.GetCurrentSheet());
    f.book.PrevSheetMove();
    EXPECT_EQ(f.s20.get(), f.book.GetCurrentSheet());
    f.Reported(30, 20);
    EXPECT_EQ(1, f.book.GetCurrentPosition());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), History(f.book));
    f.book.ReturnSheet();
    f.Reported(20, 30);
    EXPECT_EQ(f.s30.get(), f.book.GetCurrentSheet());
    EXPECT_EQ(2, f.book.GetCurrentPosition());
    EXPECT_EQ((std::vector<int>{0, 1}), History(f.book));
}

TEST(NavigationBook, SelectingTheShownSheetPushesItsPosition)
{
    CNavFixture f;
    f.book.SetFirstSheet(10);
    f.book.SelectSheet(10);
    EXPECT_EQ(std::vector<int>{0}, History(f.book));
    EXPECT_EQ(0, f.book.GetCurrentPosition());
    f.book.ReturnSheet();
    EXPECT_EQ(f.s10.get(), f.book.GetCurrentSheet());
    EXPECT_EQ(0, f.book.GetCurrentPosition());
    EXPECT_EQ(0, f.book.ReturnSheetCheck());
}

TEST(NavigationBook, ASheetOutsideTheListClearsThePosition)
{
    CNavFixture f;
    CIDInputNumber position(700);
    f.book.Initialize(-1, 700, "");
    f.book.SetFirstSheet(10);
    f.book.SheetChangeIn(99);
    EXPECT_EQ(-1, f.book.GetCurrentPosition());
    EXPECT_EQ(1, CIDObject::zGetBCDValue(700, 0).IsNull());
    EXPECT_EQ(1, f.book.NextSheetCheck());
    EXPECT_EQ(0, f.book.PrevSheetCheck());
    f.book.NextSheetMove();
    EXPECT_EQ(f.s10.get(), f.book.GetCurrentSheet());
    EXPECT_EQ(0, f.book.GetCurrentPosition());
    EXPECT_EQ(0, CIDObject::zGetBCDValue(700, 0).GetInt());
    // Leaving the sheet outside the list left nothing to return to.
    f.Reported(99, 10);
    EXPECT_EQ(std::vector<int>{}, History(f.book));
    EXPECT_EQ(0, f.book.ReturnSheetCheck());
}

TEST(NavigationBook, ThePositionItemSteersTheSelection)
{
    CNavFixture f;
    CIDInputNumber position(700);
    f.book.Initialize(-1, 700, "");
    f.book.SetFirstSheet(10);
    EXPECT_EQ(1, CIDObject::zGetBCDValue(700, 0).IsNull());  // the first sheet writes nothing
    CIDObject::zSetBCDValue(700, 0, CCmxIsValueBCD(2));
    f.book.SelectSheet(30);
    EXPECT_EQ(2, f.book.GetCurrentPosition());
    EXPECT_EQ(f.s30.get(), f.book.GetCurrentSheet());
    f.Reported(10, 30);
    EXPECT_EQ(std::vector<int>{0}, History(f.book));
    f.book.NextSheetMove();  // at the end
    EXPECT_EQ(f.s30.get(), f.book.GetCurrentSheet());
    f.book.PrevSheetMove();
    EXPECT_EQ(1, CIDObject::zGetBCDValue(700, 0).GetInt());
    EXPECT_EQ(1, f.book.GetCurrentPosition());
    f.Reported(30, 20);
    f.book.ReturnSheet();
    EXPECT_EQ(2, CIDObject::zGetBCDValue(700, 0).GetInt());
}

TEST(NavigationBook, TheOwnListOutsideItsPositionsThrows)
{
    CNavFixture f;
    EXPECT_EQ(10u, f.book.GetSheetID(0));
    EXPECT_EQ(30u, f.book.GetSheetID(2));
    EXPECT_THROW(f.book.GetSheetID(3), std::out_of_range);
    EXPECT_THROW(f.book.GetSheetID(-1), std::out_of_range);
}

TEST(NavigationBook, AListItemOfNamesGoesThroughTheDefineFile)
{
    const std::string defines = WriteDefines("#define SHEET_A 10\n#define SHEET_B 20\n");
    const struct {
        int line;
        bool withDefines;
        std::vector<UINT> ids;
    } cases[] = {
        {__LINE__, true, {10, 20, 0}},
        {__LINE__, false, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        CNavFixture f;
        CRowText list(800);
        CIDObject::zSetArraySize(800, 3);
        CIDObject::zSetStringValue(800, 0, CCmxIsValueString("SHEET_A"));
        CIDObject::zSetStringValue(800, 1, CCmxIsValueString("SHEET_B"));
        CIDObject::zSetStringValue(800, 2, CCmxIsValueString("UNKNOWN"));
        f.book.Initialize(800, -1, c.withDefines ? defines.c_str() : "");
        EXPECT_EQ(3, f.book.GetSheetIDArraySize()) << c.line;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.ids[static_cast<std::size_t>(i)], f.book.GetSheetID(i)) << c.line << " position " << i;
        f.book.SetFirstSheet("SHEET_B");
        // Without the define file every position has the ID 0 that the name gives.
        EXPECT_EQ(c.withDefines ? 1 : 0, f.book.GetCurrentPosition()) << c.line;
    }
    std::remove(defines.c_str());
}

TEST(NavigationBook, AListItemOfNumbers)
{
    CNavFixture f;
    CRowNumber list(800);
    CIDObject::zSetArraySize(800, 2);
    CIDObject::zSetBCDValue(800, 0, CCmxIsValueBCD(30));
    CIDObject::zSetBCDValue(800, 1, CCmxIsValueBCD(10));
    f.book.Initialize(800, -1, "");
    EXPECT_EQ(2, f.book.GetSheetIDArraySize());
    EXPECT_EQ(30u, f.book.GetSheetID(0));
    EXPECT_EQ(10u, f.book.GetSheetID(1));
    f.book.SetFirstSheet(30);
    f.book.NextSheetMove();
    EXPECT_EQ(f.s10.get(), f.book.GetCurrentSheet());
    f.Reported(30, 10);
    EXPECT_EQ(1, f.book.GetCurrentPosition());
}

// The first sheet already shown: the position -1 before it was never a
// place to return to.
TEST(NavigationBook, TheFirstSheetShownAlreadyLeavesNoHistory)
{
    CNavFixture f(false);
    ASSERT_EQ(f.s10.get(), f.book.GetCurrentSheet());
    f.book.SetFirstSheet(10);
    EXPECT_EQ(0, f.book.GetCurrentPosition());
    EXPECT_EQ(0, f.book.ReturnSheetCheck());
    f.book.ReturnSheet();  // nothing to return to
    EXPECT_EQ(f.s10.get(), f.book.GetCurrentSheet());
    EXPECT_EQ(0, f.book.GetCurrentPosition());
}

// Positions that left the list (a list item that shrank) are dropped; with
// none left a return does nothing.
TEST(NavigationBook, AReturnSkipsPositionsOutsideTheList)
{
    CNavFixture f;
    CRowNumber list(800);
    CIDObject::zSetArraySize(800, 3);
    for (int i = 0; i < 3; ++i)
        CIDObject::zSetBCDValue(800, i, CCmxIsValueBCD(10 * (i + 1)));
    f.book.Initialize(800, -1, "");
    f.book.SetFirstSheet(10);
    f.book.NextSheetMove();
    f.Reported(10, 20);
    f.book.NextSheetMove();
    f.Reported(20, 30);
    ASSERT_EQ((std::vector<int>{0, 1}), History(f.book));
    CIDObject::zSetArraySize(800, 1);
    f.book.ReturnSheet();
    EXPECT_EQ(f.s10.get(), f.book.GetCurrentSheet());
    EXPECT_EQ(0, f.book.GetCurrentPosition());
    EXPECT_EQ(0, f.book.ReturnSheetCheck());

    f.book.NextSheetMove();  // a single sheet: nowhere to go
    CIDObject::zSetArraySize(800, 3);
    for (int i = 0; i < 3; ++i)
        CIDObject::zSetBCDValue(800, i, CCmxIsValueBCD(10 * (i + 1)));
    f.book.NextSheetMove();
    f.Reported(10, 20);
    ASSERT_EQ(std::vector<int>{0}, History(f.book));
    CIDObject::zSetArraySize(800, 0);
    f.book.ReturnSheet();
    EXPECT_EQ(f.s20.get(), f.book.GetCurrentSheet());
    EXPECT_EQ(1, f.book.GetCurrentPosition());
    EXPECT_EQ(0, f.book.ReturnSheetCheck());
}
