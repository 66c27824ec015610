#include <gtest/gtest.h>

#include <string>

#include "DataModel/tables/RvStatementHeadingTable.h"
#include "platform/text/Convert.h"

namespace {

std::string Sj(const char8_t* utf8)
{
    std::string out;
    EXPECT_TRUE(Utf8ToCp932(reinterpret_cast<const char*>(utf8), out));
    return out;
}

TEST(StatementHeadingTable, HeadingByNumber)
{
    const struct {
        int group;
        int found;
        const char8_t* heading;  // what the text holds after the call
    } cases[] = {
        {0, 1, u8"青色申告決算書"},
        {1, 1, u8"収支内訳書"},
        {2, 0, u8"前の値"},
        {-1, 0, u8"前の値"},
    };
    for (const auto& c : cases) {
        CString text = Sj(u8"前の値").c_str();
        EXPECT_EQ(GetMidashiStringByGroup(c.group, text), c.found) << c.group;
        EXPECT_EQ(std::string(text.GetString()), Sj(c.heading)) << c.group;
    }
}

}  // namespace
