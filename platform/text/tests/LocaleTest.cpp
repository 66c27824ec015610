// The locale edges: CP932 texts into the character set of a terminal and
// back, a character the other set lacks as "?", and the process's locale
// taken from the environment with numbers kept in the C form.
#include "platform/text/Locale.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

TEST(LocaleText, Cp932IntoACharacterSetAndBack)
{
    // "あ" is 82 A0 in CP932, E3 81 82 in UTF-8 and A4 A2 in EUC-JP (row 4,
    // cell 2 of JIS X 0208); "①" (87 40) is one of the characters CP932 adds,
    // which EUC-JP lacks.
    struct Case {
        int line;
        std::string cp932;
        const char* codeset;
        std::string expected;
        bool roundTrip;
    } cases[] = {
        {__LINE__, "Permission denied", "EUC-JP", "Permission denied", true},
        {__LINE__, "\x82\xA0", "UTF-8", "\xE3\x81\x82", true},
        {__LINE__, "\x82\xA0", "EUC-JP", "\xA4\xA2", true},
        {__LINE__,
         "a\x87\x40"
         "b",
         "EUC-JP", "a?b", false},
        {__LINE__,
         "a\x87\x40"
         "b",
         "UTF-8", U8(u8"a①b"), true},
        {__LINE__, "\x82\xA0z\x82", "UTF-8", "\xE3\x81\x82z?", false},  // a lead byte without its trail byte
        {__LINE__, "\x82\xA0\x82\xA0", "ISO-8859-1", "??", false},
        {__LINE__, "\x82\xA0", "NO-SUCH-SET", "\x82\xA0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string converted = TextCp932ToCodeset(c.cp932, c.codeset);
        EXPECT_EQ(converted, c.expected);
        if (c.roundTrip) {
            EXPECT_EQ(TextCodesetToCp932(converted, c.codeset), c.cp932);
        }
    }
}

TEST(LocaleText, ACharacterCp932LacksBecomesAQuestionMark)
{
    EXPECT_EQ(TextCodesetToCp932(U8(u8"ディレクトリです"), "UTF-8"), "ディレクトリです");
    // An emoji of four bytes is one character: one "?".
    EXPECT_EQ(TextCodesetToCp932(U8(u8"a\U0001F600b"), "UTF-8"), "a?b");
    EXPECT_EQ(TextCodesetToCp932("a\xFF"
                                 "b",
                                 "UTF-8"),
              "a?b");
    EXPECT_EQ(TextCodesetToCp932("\xA4\xA2", "EUC-JP"), "\x82\xA0");
}

// Restores the process's locale and the variable LC_ALL when it ends.
class LocaleScope {
public:
    LocaleScope() : m_locale(std::setlocale(LC_ALL, nullptr))
    {
        if (const char* v = std::getenv("LC_ALL"))
            m_lcAll = v;
    }
    ~LocaleScope()
    {
        if (m_lcAll)
            ::setenv("LC_ALL", m_lcAll->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
        std::setlocale(LC_ALL, m_locale.c_str());
    }

private:
    std::string m_locale;
    std::optional<std::string> m_lcAll;
};

TEST(LocaleText, TheProcessTakesTheEnvironmentsLocaleButNotItsNumbers)
{
    LocaleScope scope;
    ::setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_TRUE(TextUseUserLocale());
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C.UTF-8");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(TextUserCodeset(), "UTF-8");
    EXPECT_EQ(TextForUser("\x82\xA0"), "\xE3\x81\x82");

    // A locale that is not installed leaves the C locale, whose ASCII cannot
    // hold Japanese: lines go out in UTF-8.
    ::setenv("LC_ALL", "xx_NONE.EUC-JP", 1);
    std::setlocale(LC_ALL, "C");
    EXPECT_FALSE(TextUseUserLocale());
    EXPECT_EQ(TextUserCodeset(), "UTF-8");
    EXPECT_EQ(TextForUser("\x82\xA0"), "\xE3\x81\x82");
    EXPECT_EQ(TextSystemReason(EACCES), "Permission denied");
}

}  // namespace
