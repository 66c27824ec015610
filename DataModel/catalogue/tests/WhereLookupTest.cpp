// The lookup of items for people (scripts/where.sh) over the index the build
// wrote: an item is found by its ID, by its class name and by a word of its
// caption, and the lookup prints its caption, the source file and line that
// make it and its catalogue line.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sys/wait.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Answer {
    int status;
    std::string text;
};

Answer Where(const std::string& term)
{
    const std::string command = std::string("bash '") + VANTA_SOURCE_DIR + "/scripts/where.sh' '" + term + "' '" +
                                VANTA_ITEM_INDEX + "' 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return {-1, ""};
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        text.append(buf, n);
    const int status = ::pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// The line of a text in a source file, 0 when it is not there.
int LineOf(const std::string& rel, const std::string& text)
{
    std::ifstream in(std::string(VANTA_SOURCE_DIR) + "/" + rel);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (line.find(text) != std::string::npos)
            return n;
    return 0;
}

// The caption of an item as its catalogue line gives it.
std::string CaptionOf(const std::string& rel, const std::string& start)
{
    std::ifstream in(std::string(VANTA_SOURCE_DIR) + "/" + rel);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(start, 0) == 0 && line.find('#') != std::string::npos) {
            std::string c = line.substr(line.find('#') + 1);
            c.erase(0, c.find_first_not_of(' '));
            return c.substr(0, c.find_last_not_of(" \r") + 1);
        }
    return "";
}

TEST(WhereLookup, FindsAnItemByIdClassNameAndCaptionWord)
{
    const std::string source = "DataModel/forms/statements/KUAI/KUAI_020.cpp";
    const std::string fragment = "DataModel/forms/statements/KUAI/KUAI_020.map";
    const int classLine = LineOf(source, "class CRvKUAI_020_21190 ");
    const int mapLine = LineOf(fragment, "4007 ");
    const std::string caption = CaptionOf(fragment, "4007 ");
    ASSERT_GT(classLine, 0);
    ASSERT_GT(mapLine, 0);
    ASSERT_FALSE(caption.empty()) << "item 4007 has no caption in " << fragment;
    // A word of the caption of four letters or more.
    std::istringstream words(caption);
    std::string word, longest;
    while (words >> word)
        if (word.size() > longest.size())
            longest = word;
    while (!longest.empty() && !std::isalnum(static_cast<unsigned char>(longest.back())))
        longest.pop_back();
    ASSERT_GE(longest.size(), 4u) << caption;

    const std::string made = "made at " + source + ":" + std::to_string(classLine);
    const std::string catalogued = "catalogued at " + fragment + ":" + std::to_string(mapLine);
    for (const std::string& term : {std::string("4007"), std::string("CRvKUAI_020_21190"), longest}) {
        SCOPED_TRACE(term);
        const Answer a = Where(term);
        EXPECT_EQ(a.status, 0) << a.text;
        EXPECT_NE(a.text.find("4007 RvKUAI_020_21190  # " + caption + "\n"), std::string::npos) << a.text;
        EXPECT_NE(a.text.find(made), std::string::npos) << a.text;
        EXPECT_NE(a.text.find(catalogued), std::string::npos) << a.text;
        EXPECT_NE(a.text.find("reads 4004,4006"), std::string::npos) << a.text;
    }
    // An ID finds that item alone; nothing found is an error.
    EXPECT_EQ(Where("4007").text.find("4008 "), std::string::npos);
    const Answer none = Where("no-such-word-anywhere");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.text.find("no item matches"), std::string::npos) << none.text;
}

}  // namespace
