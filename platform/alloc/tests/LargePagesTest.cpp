#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/process/Process.h"

namespace {

// The probe is linked as every program is; each row starts it with the
// environment's setting of the allocator's large pages.
TEST(AllocatorLargePages, EveryProgramsHeapFromItsFirstSegmentUnlessTheEnvironmentSaysOtherwise)
{
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this kernel has no transparent huge pages (/sys/kernel/mm/transparent_hugepage)";
    struct Case {
        int line;
        const char* setting;  // MIMALLOC_LARGE_OS_PAGES, or null for none
        int exitCode;         // the probe's: 0 large pages, 3 small
    } cases[] = {
        {__LINE__, nullptr, 0},
        {__LINE__, "0", 3},
        {__LINE__, "1", 0},
    };
    const char* before = std::getenv("MIMALLOC_LARGE_OS_PAGES");
    const std::string kept = before ? before : "";
    for (const Case& c : cases) {
        if (c.setting)
            ::setenv("MIMALLOC_LARGE_OS_PAGES", c.setting, 1);
        else
            ::unsetenv("MIMALLOC_LARGE_OS_PAGES");
        std::unique_ptr<CChildProcess> probe = CChildProcess::Start({VANTA_HEAP_PAGES_PROBE});
        ASSERT_NE(probe, nullptr) << ProcessLastError();
        EXPECT_EQ(probe->Wait(), c.exitCode) << "line " << c.line;
    }
    if (before)
        ::setenv("MIMALLOC_LARGE_OS_PAGES", kept.c_str(), 1);
    else
        ::unsetenv("MIMALLOC_LARGE_OS_PAGES");
}

}  // namespace
