#pragma once
// The test application of the screen-frame tests, run without a display: a
// CHvApp with a frame, a book, a WYSIWYG sheet with its board and title
// board, each of a class of its own with an event map, and a journal into
// which every handler writes its name, so that a test sees which levels ran
// and in which order. Handlers answer 1 unless the test sets an answer.
//
// The board is bound to field objects through the screen map of sheet 100:
// controls 1001, 1004, 1005 and 1008 show row 0 of items 60001 (an input
// amount), 60004 (switchable, calculated from 60001), 60005 (an input text)
// and 60008 (an input amount whose check refuses a negative amount), and the
// text display 1006 shows 60008 too; 60006 and 60007 are flags. The frame
// notes the idle refreshes of function key 3 and icon button 202.

#include "fields/IDObject.h"
#include "screen/HvApp.h"
#include "screen/HvBook.h"
#include "screen/HvFrame.h"
#include "screen/HvTitleBoard.h"
#include "screen/HvWysiwygBoard.h"
#include "screen/HvWysiwygSheet.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct CScreenJournal {
    std::vector<std::string> ran;
    std::map<std::string, int> answers;
    int Run(const char* name)
    {
        ran.push_back(name);
        auto found = answers.find(name);
        return found == answers.end() ? 1 : found->second;
    }
    std::string Joined() const
    {
        std::string out;
        for (const std::string& r : ran)
            out += (out.empty() ? "" : " ") + r;
        return out;
    }
    void Clear()
    {
        ran.clear();
        answers.clear();
    }
};

CScreenJournal& Journal();

#define JOURNAL_COMMAND(name) \
    int name() { return Journal().Run(#name); }
#define JOURNAL_STATE(name) \
    int name(int*) { return Journal().Run(#name); }

class CTestApp : public CHvApp {};

// The base frame class B.
class CTestFrameB : public CHvFrame {
    HV_DECLARE_EVENT_MAP(CTestFrameB)
public:
    CTestFrameB() : CHvFrame("Group", "Program") {}
    void NotifyBookClose(UINT id) override
    {
        closed.push_back(id);
        Journal().Run("NotifyBookClose");
        if (onBookClose)
            onBookClose();
    }
    std::vector<UINT> closed;
    std::function<void()> onBookClose;

protected:
    JOURNAL_COMMAND(B301)
    JOURNAL_COMMAND(B306)
    JOURNAL_COMMAND(B8010)
    JOURNAL_COMMAND(BTerm)
};

// The frame class D, derived from B.
class CTestFrame : public CTestFrameB {
    HV_DECLARE_EVENT_MAP(CTestFrame)

protected:
    JOURNAL_COMMAND(F301)
    JOURNAL_COMMAND(F8003)
    JOURNAL_COMMAND(FTerm)
    JOURNAL_COMMAND(FIcon)
    JOURNAL_COMMAND(FShort)
    JOURNAL_COMMAND(FMenu)
    JOURNAL_STATE(FFunc3)
    JOURNAL_STATE(FIconUI202)
};

class CTestBook : public CHvBook {
    HV_DECLARE_EVENT_MAP(CTestBook)
public:
    CTestBook(CWendalFrame* frame, UINT id) : CHvBook(frame, id, "book", "") {}

protected:
    JOURNAL_COMMAND(K301)
    JOURNAL_COMMAND(KOut)
    JOURNAL_COMMAND(KTerm)
    JOURNAL_COMMAND(KIcon)
    JOURNAL_COMMAND(KShort)
    JOURNAL_COMMAND(KDbl)
    JOURNAL_COMMAND(KInit)
    JOURNAL_COMMAND(KMenu)
    JOURNAL_COMMAND(KChar)
    JOURNAL_COMMAND(KKey)
};

class CTestSheet : public CHvWysiwygSheet {
    HV_DECLARE_EVENT_MAP(CTestSheet)
public:
    CTestSheet(CWendalBook* book, UINT id) : CHvWysiwygSheet(book, id, 0) {}
    using CHvWysiwygSheet::ChangeFuncString;
    using CHvWysiwygSheet::GetNearZoomSize;
    using CHvWysiwygSheet::GetNearZoomSizeIndex;
    using CHvWysiwygSheet::ResetFunctionAttr;

    int NotifyKillFocus(UINT sheet, UINT ctrl, int id, int row, int changed) override
    {
        kills.push_back({sheet, ctrl, id, row, changed});
        return killAnswer;
    }
    int NotifyUpdateStatusBar(UINT) override { return statusAnswer; }
    int NotifyPreDispBoard() override { return preDispAnswer; }
    void NotifyModifyBoard() override { ++modified; }
    int preDispAnswer = 0;
    int modified = 0;
    int GetFuncStringCount() const { return static_cast<int>(m_FuncStringArray.GetSize()); }

    struct Kill {
        UINT sheet, ctrl;
        int id, row, changed;
    };
    std::vector<Kill> kills;
    int killAnswer = 0;
    int statusAnswer = 0;

protected:
    JOURNAL_COMMAND(S301)
    JOURNAL_COMMAND(SOut)
    JOURNAL_COMMAND(STerm)
    JOURNAL_COMMAND(SIcon)
    JOURNAL_COMMAND(SShort)
    JOURNAL_COMMAND(SDbl)
    JOURNAL_COMMAND(SInit)
    JOURNAL_COMMAND(SMenu)
    JOURNAL_COMMAND(SChar)
    JOURNAL_COMMAND(SKey)
};

class CTestBoard : public CHvWysiwygBoard {
    HV_DECLARE_EVENT_MAP(CTestBoard)
public:
    explicit CTestBoard(CWysiwygSheet* sheet) : CHvWysiwygBoard(500, sheet) {}
    using CHvWysiwygBoard::ResolveControl;
    int nextItem = -1, nextRow = 0;
    UINT nextSeenInHandler = 99;

protected:
    JOURNAL_COMMAND(W301)
    JOURNAL_COMMAND(WOut)
    JOURNAL_COMMAND(WTerm)
    JOURNAL_STATE(WFuncUI)
    JOURNAL_COMMAND(WIcon)
    JOURNAL_COMMAND(WShort)
    JOURNAL_COMMAND(WDbl)
    JOURNAL_COMMAND(WKeyA)
    JOURNAL_COMMAND(WF)
    JOURNAL_COMMAND(WInit)
    JOURNAL_COMMAND(WMenu)
    JOURNAL_COMMAND(WChar)
    int WNext()
    {
        SetNextFocus(nextItem, nextRow);
        return Journal().Run("WNext");
    }
};

// An input amount whose check refuses a negative amount.
class CNonNegativeAmount : public CIDInputNumber {
public:
    explicit CNonNegativeAmount(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }

protected:
    int ValueCheck() override
    {
        const CCmxIsValueBCD v = GetBCDValue();
        return !v.IsNull() && v < CCmxIsValueBCD(0) ? 0 : 1;
    }
};

// A switchable amount that calculates twice item 60001.
class CDoubledAmount : public CIDInputCalcNumber {
public:
    explicit CDoubledAmount(int id) : CIDInputCalcNumber(-1, IDC_IC_CALC)
    {
        static const int reads[] = {60001, -1};
        IDEntry(id, reads);
    }
    void SetMode(IDC_IC_MODE mode) { m_ICMode = mode; }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD v = GetBCDValue(60001);
        m_Value = v.IsNull() ? v : v * CCmxIsValueBCD(2);
        return 1;
    }
};

// The registry is emptied before a fixture's items register.
struct CFreshRegistry {
    CFreshRegistry() { CIDObject::zInitializeIDObject(); }
};

// The field objects of the test screen.
struct CScreenItems : CFreshRegistry {
    CScreenItems();
    ~CScreenItems();
    CIDInputNumber amount{60001};
    CDoubledAmount doubled{60004};
    CIDInputString name{60005};
    CIDInputBOOL flag6{60006};
    CIDInputBOOL flag7{60007};
    CNonNegativeAmount checked{60008};
};

// The whole application: frame, one book, its sheet 100 with board and title
// board (icon buttons 201 and 202), all with windows; the screen map read
// into the application's converter; the screen frame's window host installed
// while it lives.
class CScreenFixture {
public:
    CScreenFixture();
    ~CScreenFixture();

    CScreenItems items;
    CTestApp app;
    CTestFrame frame;
    CTestBook book{&frame, 1};
    CTestSheet sheet{&book, 100};
    CTestBoard board{&sheet};
    CHvTitleBoard title{600, &sheet};
    CHvUiHost host;
    std::string mapPath;

    // Clears the recorded calls of every level and the journal.
    void ClearCalls();
    // Types a text into a control, as the user would, without recording it.
    void Type(UINT ctrl, const char* text);
};

std::string ValueText(int id);
