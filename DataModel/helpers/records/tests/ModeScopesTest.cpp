// The server-mode scope, the text utilities and the log writer without a model.
#include <gtest/gtest.h>

#include "DataModel/helpers/records/RvModeScopes.h"

namespace {

std::string Str(const CString& s) { return std::string(static_cast<const char*>(s), s.GetLength()); }

TEST(VyxSvMode, NestedScopesPutBackTheOuterState)
{
    auto* outerModel = reinterpret_cast<CBrelBaseModel*>(0x1000);
    auto* innerModel = reinterpret_cast<CBrelBaseModel*>(0x2000);
    EXPECT_EQ(CRvxVyxSvMode::IsVyxSvMode(), 0);
    EXPECT_EQ(CRvxVyxSvMode::GetDataModel(), nullptr);
    {
        CRvxVyxSvMode outer(outerModel);
        EXPECT_EQ(CRvxVyxSvMode::IsVyxSvMode(), 1);
        EXPECT_EQ(CRvxVyxSvMode::GetDataModel(), outerModel);
        {
            CRvxVyxSvMode inner(innerModel);
            EXPECT_EQ(CRvxVyxSvMode::GetDataModel(), innerModel);
        }
        // The outer scope still lives: its mode and model are back.
        EXPECT_EQ(CRvxVyxSvMode::IsVyxSvMode(), 1);
        EXPECT_EQ(CRvxVyxSvMode::GetDataModel(), outerModel);
    }
    EXPECT_EQ(CRvxVyxSvMode::IsVyxSvMode(), 0);
    EXPECT_EQ(CRvxVyxSvMode::GetDataModel(), nullptr);
}

TEST(RvxUtil, FormatAndDoubleByteTest)
{
    EXPECT_EQ(Str(CRvxUtil::Format("%s-%03d", "A", 7)), "A-007");
    EXPECT_EQ(Str(CRvxUtil::Format("%s年", "令和")), "令和年");
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"ABC", 0},     {"", 0},   {nullptr, 0},
        {"AB申C", 1},   {"申", 1}, {"ｱｲｳ", 0},  // half-width katakana are single bytes
        {"abc\x82", 1},                         // a lone lead byte at the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRvxUtil::IsIncludeZenkakuString(c.text), c.expected) << (c.text ? c.text : "null");
}

TEST(WriteLog, WithoutADataModel) { EXPECT_EQ(RvAxWriteLog("save", "detail", PRAV_LOG_SAVE, nullptr, nullptr), 0); }

}  // namespace
