// Codes shown in groups and the language kind of tax-office names.
#include <gtest/gtest.h>

#include "DataModel/helpers/text/RvCodeFormat.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"

using namespace helpertest;

namespace {

std::string Str(const CString& s) { return std::string(static_cast<const char*>(s), s.GetLength()); }

TEST(CodeFormat, GroupsOfTheFormat)
{
    struct Case {
        const char* code;
        RvxCodeFormatType kind;
        const char* expected;
    };
    const Case cases[] = {
        {"1234567890123", RVX_CODE_FORMAT_1444, "1-2345-6789-0123"},
        {"12345", RVX_CODE_FORMAT_1444, "1-2345-"},  // a group completed at the end keeps its "-"
        {"123456", RVX_CODE_FORMAT_1444, "1-2345-6"},
        {"1", RVX_CODE_FORMAT_1444, "1-"},
        {"", RVX_CODE_FORMAT_1444, ""},
        {"1234567890123456", RVX_CODE_FORMAT_1444, "1-2345-6789-0123"},  // beyond the last group: dropped
        {"1234567890123456", RVX_CODE_FORMAT_4444, "1234-5678-9012-3456"},
        {"12345678901234567", RVX_CODE_FORMAT_4444, "1234-5678-9012-3456"},
        {"1234", RVX_CODE_FORMAT_4444, "1234-"},
        {"１２３４５", RVX_CODE_FORMAT_1444, "１-２３４５-"},  // double-byte characters stay whole
        {"1234", static_cast<RvxCodeFormatType>(5), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(Str(RvxGetFormatCodeString(CString(c.code), c.kind))), Hex(c.expected)) << c.code;
}

TEST(ZeimuLangType, KindOfTheName)
{
    struct Case {
        const char* name;  // nullptr: a null string
        RvZeimuLangType kind;
    };
    const Case cases[] = {
        {nullptr, RV_ZEIMU_LANG_NONE},
        {"", RV_ZEIMU_LANG_LATIN},
        {"Kojimachi Tax Office", RV_ZEIMU_LANG_LATIN},
        {"  ", RV_ZEIMU_LANG_LATIN},
        {"KOJIMACHI", RV_ZEIMU_LANG_LATIN},
        {"麹町", RV_ZEIMU_LANG_OTHER},
        {"Kojimachi2", RV_ZEIMU_LANG_OTHER},
        {"Ｋｏｊｉｍａｃｈｉ", RV_ZEIMU_LANG_OTHER},  // full-width letters are not Latin letters here
        {"Tax-Office", RV_ZEIMU_LANG_OTHER},
        {"Kojimachi　Office", RV_ZEIMU_LANG_OTHER},  // a full-width blank is not removed
    };
    for (const Case& c : cases) {
        CCmxIsValueString name;
        if (c.name)
            name = c.name;
        EXPECT_EQ(RvxGetZeimuLangType(name), c.kind) << (c.name ? c.name : "null");
    }
}

class CodeItems : public ItemOps {};

TEST_F(CodeItems, ReadFromItems)
{
    Text(16);
    Text(700, true);
    CIDObject::zSetArraySize(700, 2);
    CIDObject::zSetStringValue(700, 1, CCmxIsValueString(CString("1234567890123")));
    EXPECT_EQ(Str(RvxGetFormatCodeString(700, 1, RVX_CODE_FORMAT_1444)), "1-2345-6789-0123");
    EXPECT_EQ(Str(RvxGetFormatCodeString(700, 0, RVX_CODE_FORMAT_1444)), "");
    EXPECT_EQ(Str(RvxGetFormatCodeString(999, 0, RVX_CODE_FORMAT_1444)), "");

    EXPECT_EQ(RvxGetZeimuLangType(), RV_ZEIMU_LANG_NONE);
    CIDObject::zSetStringValue(16, 0, CCmxIsValueString(CString("麹町")));
    EXPECT_EQ(RvxGetZeimuLangType(), RV_ZEIMU_LANG_OTHER);
    CIDObject::zSetStringValue(16, 0, CCmxIsValueString(CString("Kojimachi")));
    EXPECT_EQ(RvxGetZeimuLangType(), RV_ZEIMU_LANG_LATIN);
    EXPECT_EQ(RvxGetZeimuLangType(700, 1), RV_ZEIMU_LANG_OTHER);
    EXPECT_EQ(RvxGetZeimuLangType(999, 0), RV_ZEIMU_LANG_NONE);
}

}  // namespace
