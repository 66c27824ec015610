#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "values/util/CmxEditControls.h"
#include "values/util/CmxIntMaxArray.h"

namespace {

std::string S(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

TEST(HyphenEdit, CheckMarkEvents)
{
    enum Event { Char, Key, Click, Set };
    struct Case {
        const char* before;
        Event event;
        unsigned arg;
        const char* after;
        bool passedOn;
    } cases[] = {
        {"", Char, '-', "-", false},
        {"-", Char, '-', "-", false},  // typing "-" on a checked control keeps "-"
        {"", Char, 'a', "", false},    // every other character is ignored
        {"-", Char, '1', "-", false},
        {"-", Key, CMX_KEY_BACK, "", true},
        {"-", Key, CMX_KEY_DELETE, "", true},
        {"-", Key, 'A', "-", true},
        {"", Click, 0, "-", true},
        {"-", Click, 0, "", true},
        {"x", Click, 0, "x", true},  // other texts stay
        {"-", Set, 0, "", false},
        {"", Set, 1, "-", false},
        {"-", Set, 2, "-", false},  // other values change nothing
    };
    for (const Case& c : cases) {
        CCmxHyphenEdit edit;
        edit.SetWindowText(c.before);
        bool passed = false;
        switch (c.event) {
        case Char: passed = edit.OnChar(c.arg); break;
        case Key: passed = edit.OnKeyDown(c.arg); break;
        case Click: passed = edit.OnLButtonDown(); break;
        case Set: edit.SetCheck(static_cast<int>(c.arg)); break;
        }
        EXPECT_EQ(S(edit.GetText()), c.after) << c.before << " " << c.event << " " << c.arg;
        EXPECT_EQ(passed, c.passedOn) << c.before << " " << c.event << " " << c.arg;
        EXPECT_EQ(edit.GetCheck(), std::string(c.after) == "-" ? 1 : 0);
    }
}

TEST(NCDEdit, QuotesAreRefused)
{
    CBrelNCDEdit edit;
    struct Case {
        const char* text;
        int permitted;
    } cases[] = {
        {"abc 表ソ", 1}, {"a'b", 0}, {"say \"x\"", 0}, {"", 1}, {"\x81\x27", 1},  // a trail byte 0x27 is no quote
    };
    for (const Case& c : cases)
        EXPECT_EQ(edit.IsPermitString(c.text), c.permitted) << c.text;
    EXPECT_FALSE(edit.OnChar('\''));
    EXPECT_FALSE(edit.OnChar('"'));
    EXPECT_TRUE(edit.OnChar('a'));
}

TEST(NCDEdit, PasteAndKeys)
{
    struct Case {
        bool comment;  // the comment edit
        bool readOnly;
        int limit;
        const char* before;
        int selStart, selEnd;
        const char* clipboard;
        const char* after;
    } cases[] = {
        {false, false, 0, "ab", 1, 1, "XY", "aXYb"},
        {false, false, 0, "abc", 0, 3, "Z", "Z"},                                // in place of the selection
        {false, false, 0, "ab", 2, 2, "say \"x\"", "ab"},                        // a double quote: nothing pasted
        {false, true, 0, "ab", 2, 2, "XY", "ab"},                                // read-only: nothing
        {false, false, 0, "", 0, 0, "line1\r\nline2", "line1"},                  // the first line only
        {true, false, 0, "", 0, 0, "line1\r\nline2\nline3", "line1line2line3"},  // joined without breaks
        {false, false, 5, "", 0, 0, "所得税額", "所得"},    // cut to the limit, never half a character
        {false, false, 6, "ab", 2, 2, "所得税", "ab所得"},  // the whole text stays within the limit
    };
    for (const Case& c : cases) {
        CBrelNCDPropertyCommentEdit commentEdit;
        CBrelNCDEdit plainEdit;
        CBrelNCDEdit& edit = c.comment ? commentEdit : plainEdit;
        edit.SetWindowText(c.before);
        edit.SetReadOnly(c.readOnly);
        edit.SetLimitText(c.limit);
        edit.SetSel(c.selStart, c.selEnd);
        edit.Paste(c.clipboard);
        EXPECT_EQ(S(edit.GetText()), c.after) << c.clipboard;
    }

    CBrelNCDPropertyCommentEdit comment;
    comment.SetWindowText("a\r\nb\nc\rd");
    EXPECT_EQ(S(comment.GetText()), "abc\rd");  // CR LF pairs, then LFs

    CBrelNCDEdit edit;
    edit.SetWindowText("abc");
    EXPECT_FALSE(edit.OnKeyDown(CMX_KEY_INSERT));
    EXPECT_EQ(S(edit.GetText()), "");
    edit.SetWindowText("abc");
    edit.SetReadOnly(true);
    EXPECT_TRUE(edit.OnKeyDown(CMX_KEY_INSERT));
    EXPECT_EQ(S(edit.GetText()), "abc");
    EXPECT_TRUE(edit.OnKeyDown(CMX_KEY_DELETE));
}

TEST(NCDEdit, TextIsReadTrimmed)
{
    CBrelNCDEdit edit;
    edit.SetWindowText("所得 \t\x81\x40");  // trailing blank, tab and full-width space
    CString text;
    edit.GetWindowTextA(text);
    EXPECT_EQ(S(text), "所得");

    struct Case {
        int size;
        int result;
        const char* copied;
    } cases[] = {
        {32, 4, "所得"}, {9, 4, "所得"}, {8, 6, "所得 \t"}, {7, 6, "所得 \t"}, {4, 2, "所"}, {1, 0, ""},
    };
    for (const Case& c : cases) {
        char buffer[32];
        EXPECT_EQ(edit.GetWindowTextA(buffer, c.size), c.result) << c.size;
        EXPECT_STREQ(buffer, c.copied);
    }

    edit.OnSetFocus();
    EXPECT_EQ(edit.GetSelStart(), 4);  // the caret at the end of the trimmed text
    EXPECT_EQ(edit.GetSelEnd(), 4);
    edit.OnKillFocus();
    EXPECT_EQ(S(edit.GetText()), "所得");
    EXPECT_EQ(edit.GetIMEConversion(), 9u);
    edit.SetIMEConversion(25);
    EXPECT_EQ(edit.GetIMEConversion(), 25u);
}

TEST(IntMaxArray, GrowsWithNone)
{
    CCmxIntMaxArray a;
    a.SetAtGrow(5, 7);
    ASSERT_EQ(a.GetSize(), 6);
    for (INT_PTR i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], 0xFFFF);
    EXPECT_EQ(a[5], 7);
    a.SetAtGrow(2, 3);  // inside: no growth
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a[2], 3);
    a.SetAtGrow(6, 0);
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_THROW(a.SetAtGrow(-1, 1), std::out_of_range);
}

}  // namespace
