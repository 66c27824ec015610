// The exception mode of the registry and the member accessors' argument
// checks.
#include "fields/tests/FieldTestKit.h"

#include <set>
#include <stdexcept>

using namespace fieldtest;

namespace {

// Runs the lookup and returns the exception it threw (null when none).
CIDObjectException* Thrown(const std::function<void()>& lookup)
{
    try {
        lookup();
    } catch (CIDObjectException* e) {
        return e;
    }
    return nullptr;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(Registry, EveryFailedLookupThrowsItsOwnReportInExceptionMode)
{
    Input(3);
    CIDObject::zSetArraySize(3, 1);
    Input(4, true);  // repeating, no rows
    CIDObject::zSetArraySize(4, 0);
    Input(5);
    InputItem* twoRows = Input(5);
    Calc(6, std::vector<int>{40});  // grows the tables to 40; nothing registered there

    struct Case {
        const char* name;
        std::function<void()> lookup;
        int id, row;
    } cases[] = {
        {"object: ID above the tables", [] { CIDObject::zGetIDObject(900, 3); }, 900, 3},
        {"object: ID without rows", [] { CIDObject::zGetIDObject(4, 0); }, 4, 0},
        {"object: row outside the rows", [] { CIDObject::zGetIDObject(5, 5); }, 5, 5},
        {"size: ID above the tables", [] { CIDObject::zGetArraySize(900); }, 900, -1},
        {"size: ID without rows or template", [] { CIDObject::zGetArraySize(40); }, 40, -1},
    };
    CIDObject::zSetIDExceptionMode(1);
    std::set<int> lines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIDObjectException* e = Thrown(c.lookup);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(std::string(e->GetMsg()), "ID Error");
        EXPECT_EQ(e->GetIDNo(), c.id);
        EXPECT_EQ(e->GetIDIdx(), c.row);
        EXPECT_TRUE(EndsWith(std::string(e->GetFileName()), "IDObject.cpp")) << e->GetFileName().GetString();
        EXPECT_GT(e->GetLineNo(), 0);
        lines.insert(e->GetLineNo());
        e->Delete();
    }
    EXPECT_EQ(lines.size(), 5u);

    // The searches' lookup answers the object lookups with null, in the mode
    // too, and finds what is there.
    for (const Case& c : cases) {
        if (c.row >= 0)
            EXPECT_EQ(Thrown([&c] { EXPECT_EQ(CIDObject::zFindIDObject(c.id, c.row), nullptr); }), nullptr) << c.name;
    }
    EXPECT_EQ(CIDObject::zFindIDObject(5, 1), twoRows);
    EXPECT_EQ(CIDObject::zFindIDObject(-1, 0), nullptr);
    EXPECT_EQ(CIDObject::zFindIDObject(5, -1), nullptr);

    // The same lookups without the mode.
    CIDObject::zSetIDExceptionMode(0);
    for (const Case& c : cases)
        EXPECT_EQ(Thrown(c.lookup), nullptr) << c.name;
    EXPECT_EQ(CIDObject::zGetIDObject(5, 5), nullptr);
    EXPECT_EQ(CIDObject::zGetArraySize(40), -1);
    EXPECT_EQ(CIDObject::zGetArraySize(4), 0);
}

TEST_F(Registry, TheReportNamesTheThrowSiteAndTheCatcher)
{
    CIDObjectException fresh;
    EXPECT_EQ(std::string(fresh.GetMsg()), "");
    EXPECT_EQ(fresh.GetLineNo(), 0);
    EXPECT_EQ(fresh.GetIDNo(), 0);
    EXPECT_EQ(fresh.GetIDIdx(), 0);

    CIDObjectException e;
    e.SetInfo("IDObject.cpp", 42, 1234, 5, "ID Error");
    EXPECT_EQ(std::string(e.GetInfo()),
              "*** Throw ***\nMsg ( ID Error )\nModule ( IDObject.cpp )\nLine ( 0042 )\nIDNo(1234)\nIDIdx(5)");
    EXPECT_EQ(std::string(e.GetInfo("Caller.cpp", 7)),
              "*** Catch ***\nModule( Caller.cpp )\nLine( 0007 )\n"
              "*** Throw ***\nMsg ( ID Error )\nModule ( IDObject.cpp )\nLine ( 0042 )\nIDNo(1234)\nIDIdx(5)");
}

TEST_F(Registry, AccessorsPassTheExceptionOn)
{
    Input(5);
    Input(5);
    Input(6, true);
    struct Case {
        const char* name;
        std::function<void()> access;
    } cases[] = {
        {"read", [] { CIDObject::zGetBCDValue(5, 7); }},
        {"write", [] { CIDObject::zSetBCDValue(5, 7, Amount(1)); }},
        {"empty check", [] { CIDObject::zIsEmpty(5, 7); }},
        {"resize", [] { CIDObject::zSetArraySize(700, 1); }},
    };
    CIDObject::zSetIDExceptionMode(1);
    for (const Case& c : cases) {
        CIDObjectException* e = Thrown(c.access);
        ASSERT_NE(e, nullptr) << c.name;
        e->Delete();
    }
    CIDObject::zSetIDExceptionMode(0);
    int ok = -1;
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(5, 7, &ok)), "<null>");
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(CIDObject::zSetBCDValue(5, 7, Amount(1)), 0);
    EXPECT_EQ(CIDObject::zIsEmpty(5, 7), 1);
    EXPECT_EQ(CIDObject::zSetArraySize(700, 1), 0);
}

TEST_F(Registry, MemberAccessorsRejectIDsOutsideTheTables)
{
    InputItem* input = Input(5);
    CIDInputNumber unregistered(-1);
    EXPECT_THROW(input->GetBCDValue(900), std::out_of_range);
    EXPECT_THROW(input->SetBCDValue(-3, Amount(1)), std::out_of_range);
    EXPECT_THROW(unregistered.GetBCDValue(5), std::out_of_range);
    EXPECT_NO_THROW(input->GetBCDValue(5));
}

}  // namespace
