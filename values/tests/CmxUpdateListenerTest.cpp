#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "values/CmxUpdateListener.h"

namespace {

// Records every call it receives.
class RecordingListener : public CCmxMessageL {
public:
    void OnUpdateValue(int value) override { calls.push_back(std::to_string(value)); }
    void OnUpdateValue(int a, int b, int c) override
    {
        calls.push_back(std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c));
    }
    std::vector<std::string> calls;
};

class UpdateListener : public ::testing::Test {
protected:
    void TearDown() override { CCmxMessageL::m_pMsg = nullptr; }
};

TEST_F(UpdateListener, RegisteredListenerGetsBothFormsUnchanged)
{
    RecordingListener listener;
    CCmxMessageL::m_pMsg = &listener;
    CmxUpdateValue(1);
    CmxUpdateValue(-7, 0, 65535);
    CCmxMessageL::zUpdateValue(42);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"1", "-7,0,65535", "42"}));
}

TEST_F(UpdateListener, RegistrationFollowsConstructionCopyAndDestruction)
{
    RecordingListener first;
    CCmxMessageL::m_pMsg = &first;

    // A copy or an assignment leaves the registration alone.
    RecordingListener copy(first);
    EXPECT_EQ(CCmxMessageL::m_pMsg, &first);
    copy = first;
    EXPECT_EQ(CCmxMessageL::m_pMsg, &first);

    {
        // A newly constructed listener clears the registration until the host
        // assigns again.
        RecordingListener second;
        EXPECT_EQ(CCmxMessageL::m_pMsg, nullptr);
        CmxUpdateValue(1);
        EXPECT_TRUE(first.calls.empty());
        CCmxMessageL::m_pMsg = &second;
    }
    // The destroyed registered listener took itself out: nothing dangles.
    EXPECT_EQ(CCmxMessageL::m_pMsg, nullptr);
    CmxUpdateValue(1);

    // Destroying an unregistered listener leaves another registration alone.
    CCmxMessageL::m_pMsg = &first;
    {
        RecordingListener other(first);
    }
    EXPECT_EQ(CCmxMessageL::m_pMsg, &first);
    CmxUpdateValue(5);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"5"}));
}

}  // namespace
