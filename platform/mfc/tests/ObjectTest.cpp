#include "platform/mfc/afx.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CTestException : public CException {
public:
    explicit CTestException(const char* text) : CException(text) {}
};

TEST(CExceptionTest, MessageIsCutAtCharacterBoundary)
{
    CTestException e("ab表");
    char buf[16];
    UINT help = 99;
    EXPECT_TRUE(e.GetErrorMessage(buf, sizeof buf, &help));
    EXPECT_EQ(std::string(buf), "ab表");
    EXPECT_EQ(help, 0u);
    EXPECT_TRUE(e.GetErrorMessage(buf, 4));  // room for 3 bytes: 表 would split
    EXPECT_EQ(std::string(buf), "ab");

    CException empty(FALSE);
    EXPECT_FALSE(empty.GetErrorMessage(buf, sizeof buf));
    EXPECT_EQ(std::string(buf), "");
    empty.Delete();  // not auto-delete: nothing happens
}

TEST(CExceptionTest, ThrownByPointerAndDeleted)
{
    try {
        throw new CTestException("failed");
    } catch (CException* e) {
        char buf[32];
        e->GetErrorMessage(buf, sizeof buf);
        EXPECT_EQ(std::string(buf), "failed");
        e->Delete();
    }
    CObject* o = new CStringArray;
    delete o;  // virtual destructor
}

}  // namespace
