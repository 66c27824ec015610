#include "platform/idconv/CmxGidConv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string WriteMap(const std::string& text)
{
    char name[] = "/tmp/gidconvXXXXXX";
    const int fd = ::mkstemp(name);
    ::close(fd);
    std::ofstream(name, std::ios::binary) << text;
    return name;
}

}  // namespace

// From an item and row back to the controls that show it, on the open sheet
// only and in the order of the map's lines.
TEST(GidConvBack, GivesTheControlsOfAnItemAndRow)
{
    const std::string path = WriteMap(
        "# sheet control item row\n"
        "100 1003 60001 0\n"
        "100 1002 60001 1\n"
        "100 1001 60001 0\n"
        "200 1001 60001 0\n"
        "200 1007 60005 0\n");
    CmxGidConv conv;
    ASSERT_EQ(1, conv.Init(path.c_str()));
    const struct {
        int line;
        unsigned sheet;
        int item, row;
        int result;
        std::vector<DWORD> controls;
    } cases[] = {
        {__LINE__, 100, 60001, 0, 1, {1003, 1001}},
        {__LINE__, 100, 60001, 1, 1, {1002}},
        {__LINE__, 100, 60005, 0, 0, {}},
        {__LINE__, 100, 60001, 2, 0, {}},
        {__LINE__, 200, 60001, 0, 1, {1001}},
        {__LINE__, 200, 60005, 0, 1, {1007}},
        {__LINE__, 300, 60001, 0, 0, {}},
    };
    for (const auto& c : cases) {
        conv.Open(c.sheet);
        CDWordArray list;
        list.Add(99);  // emptied first
        EXPECT_EQ(c.result, conv.ConvDid2Gid(c.item, c.row, list)) << c.line;
        ASSERT_EQ(static_cast<INT_PTR>(c.controls.size()), list.GetSize()) << c.line;
        for (std::size_t i = 0; i < c.controls.size(); ++i)
            EXPECT_EQ(c.controls[i], list[static_cast<INT_PTR>(i)]) << c.line;
    }
    std::remove(path.c_str());
}

// A control named twice keeps its last line, in both directions.
TEST(GidConvBack, AControlNamedTwiceKeepsItsLastLine)
{
    const std::string path = WriteMap("100 1001 60001 0\n100 1001 60004 0\n");
    CmxGidConv conv;
    ASSERT_EQ(1, conv.Init(path.c_str()));
    conv.Open(100);
    int item = 0, row = 7;
    EXPECT_EQ(1, conv.ConvGid2Did(1001, &item, &row));
    EXPECT_EQ(60004, item);
    EXPECT_EQ(0, row);
    CDWordArray list;
    EXPECT_EQ(0, conv.ConvDid2Gid(60001, 0, list));
    EXPECT_EQ(1, conv.ConvDid2Gid(60004, 0, list));
    ASSERT_EQ(1, list.GetSize());
    EXPECT_EQ(1001u, list[0]);
    std::remove(path.c_str());
}

// A path that names no regular file is no screen map: a folder, which reads
// as nothing, and a named pipe, refused without waiting for a writer. A map
// loaded before is not kept either.
TEST(GidConvBack, OnlyARegularFileIsAScreenMap)
{
    const std::string map = WriteMap("100 1001 60001 0\n");
    char folder[] = "/tmp/gidconvdirXXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(folder));
    const std::string pipe = std::string(folder) + "/pipe";
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    const struct Case {
        int line;
        std::string path;
    } cases[] = {
        {__LINE__, folder},
        {__LINE__, pipe},
        {__LINE__, std::string(folder) + "/absent"},
    };
    for (const Case& c : cases) {
        CmxGidConv conv;
        ASSERT_EQ(1, conv.Init(map.c_str())) << c.line;
        EXPECT_EQ(0, conv.Init(c.path.c_str())) << c.line;
        conv.Open(100);
        int item = 0, row = 0;
        EXPECT_EQ(0, conv.ConvGid2Did(1001, &item, &row)) << c.line;
    }
    std::remove(pipe.c_str());
    ::rmdir(folder);
    std::remove(map.c_str());
}
