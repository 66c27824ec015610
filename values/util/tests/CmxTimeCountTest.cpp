#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "values/util/CmxTimeCount.h"

namespace fs = std::filesystem;

namespace {

DWORD g_now = 0;
DWORD FakeTicks() { return g_now; }

class TimeCount : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = 0;
        CCmxTimeCount::SetTickSource(FakeTicks);
    }
    void TearDown() override
    {
        CCmxTimeCount::SetTickSource(nullptr);
        CCmxTimeCount::m_pActiveTimeCount = nullptr;
    }
    static DWORD Total(const CCmxTimeCount& t, const char* name)
    {
        DWORD ms = 0;
        return t.GetTotal(name, ms) ? ms : 0xFFFFFFFF;
    }
};

TEST_F(TimeCount, NestedSectionsByMode)
{
    // outer 0..100 holds inner 20..50; the same again from 1000 with a tick
    // count that wraps inside the outer section.
    struct Case {
        int mode;
        DWORD base;
        DWORD outer, inner;
    } cases[] = {
        {CCmxTimeCount::COUNT_ELAPSED, 0, 100, 30},
        {CCmxTimeCount::COUNT_WITHOUT_NESTED, 0, 70, 30},
        {CCmxTimeCount::COUNT_WITHOUT_NESTED, 0xFFFFFFF0u, 70, 30},
    };
    for (const Case& c : cases) {
        CCmxTimeCount t;
        t.SetCountMode(c.mode);
        t.CountInit();
        g_now = c.base;
        CCmxTimeCount::CountStart("outer");
        g_now = c.base + 20;
        CCmxTimeCount::CountStart("inner");
        g_now = c.base + 50;
        CCmxTimeCount::CountEnd("inner");
        g_now = c.base + 100;
        CCmxTimeCount::CountEnd("outer");
        EXPECT_EQ(Total(t, "outer"), c.outer) << c.mode;
        EXPECT_EQ(Total(t, "inner"), c.inner) << c.mode;
        EXPECT_EQ(CCmxTimeCount::MODE2CountTime, c.inner + c.outer);
    }
}

TEST_F(TimeCount, SectionsAddUpAndUnknownEndsChangeNothing)
{
    CCmxTimeCount t;
    CCmxTimeCount::CountStart("before init");  // no active instance: nothing
    t.CountInit();
    EXPECT_EQ(Total(t, "before init"), 0xFFFFFFFFu);
    for (DWORD start : {10u, 100u}) {
        g_now = start;
        CCmxTimeCount::CountStart("a");
        g_now = start + 5;
        CCmxTimeCount::CountEnd("a");
    }
    EXPECT_EQ(Total(t, "a"), 10u);
    CCmxTimeCount::CountEnd("never started");
    EXPECT_EQ(Total(t, "never started"), 0xFFFFFFFFu);
    EXPECT_EQ(CCmxTimeCount::MODE2CountTime, 10u);

    // Overlapping sections in mode 1 never count below zero.
    CCmxTimeCount::SetActiveTimeCountMode(CCmxTimeCount::COUNT_WITHOUT_NESTED);
    EXPECT_EQ(t.GetCountMode(), 1);
    g_now = 200;
    CCmxTimeCount::CountStart("x");
    g_now = 210;
    CCmxTimeCount::CountStart("y");
    g_now = 240;
    CCmxTimeCount::CountEnd("x");  // 40, nothing nested
    CCmxTimeCount::CountEnd("y");  // 30 elapsed, 40 ended in between
    EXPECT_EQ(Total(t, "x"), 40u);
    EXPECT_EQ(Total(t, "y"), 0u);
}

TEST_F(TimeCount, ActiveInstanceAndFile)
{
    fs::path file = fs::temp_directory_path() / ("vanta-timecount-" + std::to_string(::getpid()) + ".csv");
    {
        CCmxTimeCount first(file.c_str());
        first.SetWriteFileName(nullptr);  // keeps the name
        first.CountInit();
        g_now = 1000;
        CCmxTimeCount::CountStart("読込");
        g_now = 2234;
        CCmxTimeCount::CountEnd("読込");
        CCmxTimeCount::CountStart("calc");
        CCmxTimeCount::CountEnd("calc");

        {
            CCmxTimeCount second;
            second.CountInit();  // takes over and restarts the shared counter
            EXPECT_EQ(CCmxTimeCount::m_pActiveTimeCount, &second);
            EXPECT_EQ(CCmxTimeCount::MODE2CountTime, 0u);
            first.CountTerm();  // not the active one: nothing
            EXPECT_EQ(CCmxTimeCount::m_pActiveTimeCount, &second);
        }
        // The destroyed active instance is no longer active.
        EXPECT_EQ(CCmxTimeCount::m_pActiveTimeCount, nullptr);
        CCmxTimeCount::CountStart("after");
    }  // writes the file
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "読込,1.234\ncalc,0.000\n");
    fs::remove(file);
}

}  // namespace
