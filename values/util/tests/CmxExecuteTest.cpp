#include <gtest/gtest.h>

#include <string>

#include "values/util/CmxExecute.h"

namespace {

TEST(Execute, CommandLinesRunWithoutAShell)
{
    struct Case {
        const char* commandLine;
        int wait;
        int started;
        DWORD exitCode;
    } cases[] = {
        {"/bin/sh -c \"exit 4\"", 1, 1, 4},
        // The quoted argument arrives whole, its $ and ; untouched by any shell.
        {"/bin/sh -c \"[ \\\"$0\\\" = 'a;b $x' ]\" \"a;b $x\"", 1, 1, 0},
        {"/bin/sh -c \"sleep 0.2\"", 0, 1, CMX_STILL_ACTIVE},  // not waited for: still running
        {"sh -c \"exit 0\"", 1, 0, 99},                        // not an absolute path
        {"/no/such/program", 1, 0, 99},
        {"", 1, 0, 99},
    };
    for (const Case& c : cases) {
        DWORD code = 99;
        EXPECT_EQ(CmxExecute(c.commandLine, 5, c.wait, &code), c.started) << c.commandLine;
        EXPECT_EQ(code, c.exitCode) << c.commandLine;
        if (!c.started) {
            EXPECT_FALSE(ProcessLastError().empty());
        }
    }
    EXPECT_EQ(CmxExecute("/bin/sh -c \"exit 9\"", 0, 1, nullptr), 1);
    DWORD code = 0;
    EXPECT_EQ(CmxExecProcess("/bin/sh -c \"exit 6\"", 1, &code, 1), 1);
    EXPECT_EQ(code, 6u);
}

TEST(Execute, HandleTellsWhenTheChildEnds)
{
    std::unique_ptr<CChildProcess> child = CmxExecute("/bin/sh -c \"exit 2\"", 5);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Wait(), 2);
    EXPECT_TRUE(child->HasEnded());
    EXPECT_EQ(CmxExecute("relative/program", 5), nullptr);
    EXPECT_NE(ProcessLastError().find("not absolute"), std::string::npos) << ProcessLastError();
}

}  // namespace
