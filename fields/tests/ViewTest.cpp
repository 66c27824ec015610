// View refresh through the update listener, the change queue and entry of a
// value from the screen.
#include "fields/tests/FieldTestKit.h"

using namespace fieldtest;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

TEST_F(Registry, TheListenerHearsTheEntryAtOnceAndTheCalculationOnceAtTheEnd)
{
    RecordingListener listener;
    CCmxMessageL::m_pMsg = &listener;
    Input(1);
    Input(5);
    Calc(2, std::vector<int>{1});
    Calc(3, std::vector<int>{1, 2});
    // Sets input 5, so that 6 is calculated in a second sweep.
    Calc(4, std::vector<int>{1}, [](CalcItem& self) {
        CIDObject::zSetBCDValue(5, self.GetBCDValue(1));
        return Amount(0);
    });
    Calc(6, std::vector<int>{5, 2});
    CIDObject::zCalcAll();
    listener.calls.clear();
    listener.values.clear();

    CIDObject::zSetBCDValue(1, Amount(2));
    ASSERT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(listener.calls[0], (Pairs{{1, 0}}));
    // 6 is calculated in both sweeps (it reads 2 and 5) and reported once.
    EXPECT_EQ(listener.calls[1], (Pairs{{2, 0}, {3, 0}, {6, 0}, {5, 0}}));
    EXPECT_EQ(listener.values, (std::vector<int>{1, 1}));
    EXPECT_TRUE(ViewQueue().empty());
}

TEST_F(Registry, WithTheViewModeOffTheQueueKeepsEachPairOnce)
{
    RecordingListener listener;
    CCmxMessageL::m_pMsg = &listener;
    CIDObject::zSetUpdateViewMode(0);
    Input(5, true);
    CIDObject::zSetArraySize(5, 2);
    CIDObject::zClearUpdateViewData();

    CIDObject::zSetBCDValue(5, 0, Amount(1));
    CIDObject::zSetBCDValue(5, 0, Amount(2));
    EXPECT_EQ(ViewQueue(), (Pairs{{5, 0}}));
    CIDObject::zSetBCDValue(5, 1, Amount(2));
    EXPECT_EQ(ViewQueue(), (Pairs{{5, 0}, {5, 1}}));
    EXPECT_TRUE(listener.calls.empty());

    CIDObject::zUpdateView();
    EXPECT_EQ(listener.calls, (std::vector<Pairs>{{{5, 0}, {5, 1}}}));
    EXPECT_TRUE(ViewQueue().empty());
    // Without a listener the flush only empties the queue.
    CCmxMessageL::m_pMsg = nullptr;
    CIDObject::zSetBCDValue(5, 1, Amount(3));
    CIDObject::zUpdateView();
    EXPECT_TRUE(ViewQueue().empty());
}

TEST_F(Registry, TheChangeQueueCoversRowsByTheWholeID)
{
    CIDObject::zSetAutoCalc(0);
    Input(7, true);
    CIDObject::zSetArraySize(7, 3);
    Calc(8, std::vector<int>{7}, nullptr, true);
    CIDObject::zSetArraySize(8, 3);
    CIDObject::zCalcAll();

    // A row added with a value leaves its (7, -1) queued.
    CIDObject::zAddIDObject(7, Amount(5));
    EXPECT_EQ(Probe::ChangeQueue(), (Pairs{{7, -1}}));
    // A plain entry leaves the change queue alone.
    CIDObject* row2 = CIDObject::zGetIDObject(7, 2);
    row2->SetBCDValue(Amount(1));
    CIDObject::zCalcAll();
    EXPECT_EQ(Probe::ChangeQueue(), (Pairs{{7, -1}}));
    // Clearing a row queues it (within the whole ID already queued) and turns
    // the queue into marking.
    row2->ClearValue();
    EXPECT_TRUE(Probe::ChangeQueue().empty());
    EXPECT_EQ(Probe::Pending(), (std::vector<int>{8}));
}

// An input whose entry check can be refused; it logs its checks.
class CheckedInput : public InputItem {
public:
    CheckedInput(int id, std::vector<std::string>& log) : InputItem(id), m_log(log) {}
    int accept = 1;
    int fixed = 0;

protected:
    int ValueCheck() override
    {
        m_log.push_back("member");
        return accept;
    }
    void ValueFixed() override { ++fixed; }

private:
    std::vector<std::string>& m_log;
};

TEST_F(Registry, AnEntryIsCheckedBeforeItsChangeIsHandled)
{
    std::vector<std::string> log;
    auto* input = Make(std::make_unique<CheckedInput>(1, log));
    CalcItem* reader = Calc(2, std::vector<int>{1});
    CIDObject::zCalcAll();
    reader->calcCount = 0;

    input->accept = 0;
    EXPECT_EQ(input->OutExec(Amount(5), -1, 0), 0);
    EXPECT_EQ(Str(input->GetBCDValue()), "5");  // stored, but not passed on
    EXPECT_EQ(input->fixed, 0);
    EXPECT_EQ(reader->calcCount, 0);
    EXPECT_EQ(reader->GetValueMode(), IDVALUE_FIX);

    input->accept = 1;
    EXPECT_EQ(input->OutExec(Text("6"), -1, 0), 1);
    EXPECT_EQ(input->fixed, 1);
    EXPECT_EQ(Str(reader->GetBCDValue()), "6");
}

TEST_F(Registry, AnEntryInAGroupMemberIsCheckedByTheGroupToo)
{
    struct Case {
        const char* name;
        int groupAccepts;
        int result;
    } cases[] = {{"group accepts", 1, 1}, {"group refuses", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        Reset();
        std::vector<std::string> log;
        auto* member = Make(std::make_unique<CheckedInput>(11, log));
        GroupItem* group = Group(10, {11}, false);
        group->checkResult = c.groupAccepts;
        CalcItem* reader = Calc(12, std::vector<int>{11});
        CIDObject::zCalcAll();
        reader->calcCount = 0;

        EXPECT_EQ(member->OutExec(Amount(3), -1, 0), c.result);
        EXPECT_EQ(log, (std::vector<std::string>{"member"}));
        EXPECT_EQ(group->checks, 1);
        EXPECT_EQ(reader->calcCount, c.result);

        // An entry that started at the member itself is not checked again.
        EXPECT_EQ(member->OutExec(11, 0), 1);
        EXPECT_EQ(group->OutExec(11, 0), 1);
        EXPECT_EQ(group->checks, 1);
    }
}

TEST_F(Registry, ClearingAGroupClearsItsInputMembersAndCalculatesOnce)
{
    Input(11);
    auto* constant = Calc(12, std::vector<int>{}, [](CalcItem&) { return Amount(7); });
    GroupItem* group = Group(10, {11, 12}, false);
    CalcItem* reader = Calc(13, std::vector<int>{11, 10});
    CIDObject::zSetBCDValue(11, Amount(4));
    CIDObject::zSetBCDValue(10, Amount(1));
    EXPECT_EQ(Str(reader->GetBCDValue()), "5");
    EXPECT_EQ(CIDObject::zIsEmpty(10, 0), 0);
    reader->calcCount = 0;

    group->ClearValue();
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(11)), "<null>");
    EXPECT_EQ(Str(group->GetBCDValue()), "<null>");
    EXPECT_EQ(Str(constant->GetBCDValue()), "7");
    EXPECT_EQ(reader->calcCount, 1);
    EXPECT_EQ(Str(reader->GetBCDValue()), "<null>");
    // Not empty while a member holds a value.
    EXPECT_EQ(CIDObject::zIsEmpty(10, 0), 0);
    objects.erase(objects.begin() + 1);  // the calculated member goes
    EXPECT_EQ(CIDObject::zIsEmpty(10, 0), 1);
}

}  // namespace
