// Repeating rows, row groups and row-count links.
#include "fields/tests/FieldTestKit.h"

using namespace fieldtest;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

std::vector<int> Counts(std::initializer_list<int> ids)
{
    std::vector<int> counts;
    for (int id : ids)
        counts.push_back(CIDObject::zGetArraySize(id));
    return counts;
}

// Row indexes as the objects know them, in list order.
std::vector<int> Indexes(int id)
{
    std::vector<int> rows;
    for (int r = 0; r < CIDObject::zGetArraySize(id); ++r)
        rows.push_back(CIDObject::zGetIDObject(id, r)->GetIdx());
    return rows;
}

TEST_F(Registry, AGroupTakesTheLargestMemberCount)
{
    struct Case {
        const char* name;
        bool repeatingGroup;
        std::vector<int> counts;  // group, then members 11, 12, 13
    } cases[] = {
        {"repeating group", true, {3, 3, 3, 3}},
        {"single group", false, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        Reset();
        CIDObject::zSetStructAutoGrow(0);  // load the rows as a record does
        Input(11, true);
        Input(12, true);
        Input(13, true);
        CIDObject::zSetArraySize(11, 2);
        CIDObject::zSetArraySize(12, 3);
        Group(10, {11, 12, 13}, c.repeatingGroup);
        EXPECT_EQ(CIDObject::zGetMemberArraySize(10, IDARRAY_SIZE_MAX), 3);
        EXPECT_EQ(CIDObject::zGetMemberArraySize(10, IDARRAY_SIZE_MIN), 0);
        CIDObject::zSetStructAutoGrow(1);
        CIDObject::zSetStructArraySizeAll();
        EXPECT_EQ(Counts({10, 11, 12, 13}), c.counts);
    }
    EXPECT_EQ(CIDObject::zGetMemberArraySize(11, IDARRAY_SIZE_MAX), -1);  // no members
}

TEST_F(Registry, GroupsAndMembersGrowTogether)
{
    Input(11, true);
    Input(12, true);
    GroupItem* group = Group(10, {11, 12});
    ASSERT_EQ(group->IsStruct(), 1);

    // A row added to the group is added to every member.
    CIDObject* row = CIDObject::zAddIDObject(10);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetIdx(), 0);
    // The member rows entered under the new group row reported to it.
    EXPECT_EQ(static_cast<GroupItem*>(row)->reported, (std::vector<int>{11, 12}));
    CIDObject::zAddIDObject(10);
    EXPECT_EQ(Counts({10, 11, 12}), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(CIDObject::zGetIDObject(11, 1)->GetStructParent(), 10);

    // A row added to one member: the members disagree, the group keeps its
    // count.
    CIDObject::zAddIDObject(11);
    EXPECT_EQ(Counts({10, 11, 12}), (std::vector<int>{2, 3, 2}));
    // Once they agree again, the group follows.
    CIDObject::zAddIDObject(12);
    EXPECT_EQ(Counts({10, 11, 12}), (std::vector<int>{3, 3, 3}));

    EXPECT_EQ(CIDObject::zSetArraySize(10, 5), 1);
    EXPECT_EQ(Counts({10, 11, 12}), (std::vector<int>{5, 5, 5}));

    // Removing every row of the group empties the members too.
    EXPECT_EQ(CIDObject::zRemoveIDObjectAll(10), 1);
    EXPECT_EQ(Counts({10, 11, 12}), (std::vector<int>{0, 0, 0}));
}

TEST_F(Registry, RemovingEveryRowOfAGroupEmptiesItsMembersWhateverTheRowGrowth)
{
    struct Case {
        int line;
        int growth;
        int member12Rows;         // 12 set apart from its group, with growth off
        std::vector<int> counts;  // 20 (a group of 10), 10 (a group of 11 and 12), 11, 12
    } cases[] = {
        {__LINE__, 1, 3, {0, 0, 0, 0}},
        {__LINE__, 0, 3, {0, 0, 0, 0}},
        // A member with another count takes the group's new count, which a
        // member does not do while row growth is off.
        {__LINE__, 1, 5, {0, 0, 0, 0}},
        {__LINE__, 0, 5, {0, 0, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        objects.clear();
        Reset();
        Input(11, true);
        Input(12, true);
        Group(10, {11, 12});
        Group(20, {10});
        CIDObject::zSetArraySize(20, 3);
        ASSERT_EQ(Counts({20, 10, 11, 12}), (std::vector<int>{3, 3, 3, 3}));
        CIDObject::zSetStructAutoGrow(0);
        CIDObject::zSetArraySize(12, c.member12Rows);
        CIDObject::zSetStructAutoGrow(c.growth);

        EXPECT_EQ(CIDObject::zRemoveIDObjectAll(20), 1);
        EXPECT_EQ(Counts({20, 10, 11, 12}), c.counts);
    }
}

// A row removed through a group while row growth is off (as while a record
// opens) goes from every member that had the group's rows, and nested groups'
// members in turn: when the groups then take their members' rows, the row
// stays removed. A member with another count keeps it while growth is off.
TEST_F(Registry, ARowRemovedThroughAGroupWhileRowGrowthIsOffStaysRemoved)
{
    struct Case {
        int line;
        int member12Rows;         // 12 set apart from its group, with growth off
        std::vector<int> counts;  // 20 (a group of 10), 10 (a group of 11 and 12), 11, 12
        std::vector<int> sized;   // the same after the groups take their members' rows
    } cases[] = {
        {__LINE__, 3, {2, 2, 2, 2}, {2, 2, 2, 2}},
        {__LINE__, 5, {2, 2, 2, 5}, {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        objects.clear();
        Reset();
        Input(11, true);
        Input(12, true);
        Group(10, {11, 12});
        Group(20, {10});
        CIDObject::zSetArraySize(20, 3);
        for (int r = 0; r < 3; ++r)
            CIDObject::zSetBCDValue(11, r, Amount(r));
        CIDObject::zSetStructAutoGrow(0);
        CIDObject::zSetArraySize(12, c.member12Rows);

        EXPECT_EQ(CIDObject::zRemoveIDObject(20, 1), 1);
        EXPECT_EQ(Counts({20, 10, 11, 12}), c.counts);
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(11, 1)), "2");  // row 1 went, not the last
        CIDObject::zSetStructAutoGrow(1);
        CIDObject::zSetStructArraySizeAll();
        EXPECT_EQ(Counts({20, 10, 11, 12}), c.sized);
    }
}

TEST_F(Registry, RemovingARowOfAnIDWithFollowers)
{
    struct Case {
        const char* name;
        int followerRows;
        std::vector<int> counts;  // group 10 (a group of 11 and 12), 11, 12
    } cases[] = {
        {"follower with the same count", 3, {2, 2, 2}},
        {"follower with another count", 4, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        Reset();
        Input(11, true);
        Input(12, true);
        Group(10, {11, 12});
        CIDObject::zSetArraySize(10, 3);
        for (int r = 0; r < 3; ++r) {
            CIDObject::zSetBCDValue(10, r, Amount(100 + r));
            CIDObject::zSetBCDValue(11, r, Amount(r));
        }
        CIDObject::zSetStructAutoGrow(0);
        CIDObject::zSetArraySize(11, c.followerRows);
        CIDObject::zSetStructAutoGrow(1);

        EXPECT_EQ(CIDObject::zRemoveIDObject(10, 1), 1);
        EXPECT_EQ(Counts({10, 11, 12}), c.counts);
        EXPECT_EQ(Indexes(10), (std::vector<int>{0, 1}));
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(10, 1)), "102");  // the former row 2
        if (c.followerRows == 3)
            EXPECT_EQ(Str(CIDObject::zGetBCDValue(11, 1)), "2");  // the same row went
        else
            EXPECT_EQ(Str(CIDObject::zGetBCDValue(11, 1)), "1");  // cut at the end instead
    }
}

TEST_F(Registry, RowOperationsOnTheirLimits)
{
    Input(5, true);
    Input(6);
    CIDObject::zSetArraySize(5, 2);
    struct Case {
        const char* name;
        int result;
        std::function<int()> op;
    } cases[] = {
        {"size already right", 1, [] { return CIDObject::zSetArraySize(5, 2); }},
        {"unregistered ID", 0, [] { return CIDObject::zSetArraySize(7, 2); }},
        {"negative size", 0, [] { return CIDObject::zSetArraySize(5, -1); }},
        {"single item cannot grow", 0, [] { return CIDObject::zSetArraySize(6, 3); }},
        {"remove past the end", 0, [] { return CIDObject::zRemoveIDObject(5, 2); }},
        {"remove from a single item", 0, [] { return CIDObject::zRemoveIDObject(6, 0); }},
        {"remove all of a single item", 0, [] { return CIDObject::zRemoveIDObjectAll(6); }},
        {"move outside the rows", 0, [] { return CIDObject::zMoveIDObject(5, 0, 2); }},
        {"add to a single item", 0, [] { return CIDObject::zAddIDObject(6) != nullptr ? 1 : 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.op(), c.result);
        EXPECT_EQ(Counts({5, 6}), (std::vector<int>{2, 1}));
    }

    // Every row of an ID without rows: nothing to do, and no failure.
    EXPECT_EQ(CIDObject::zRemoveIDObject(5, -1), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(5), 0);
    EXPECT_EQ(CIDObject::zRemoveIDObject(5, -1), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(5), 0);
}

TEST_F(Registry, ACopierFollowsTheCopiedIDAndTakesNoRowsOfItsOwn)
{
    Input(5, true);
    CIDObject::zSetArraySize(5, 2);
    auto* copier = Make(std::make_unique<CopierItem>(6, 5));
    EXPECT_EQ(copier->IsArraySizeCopy(), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(6), 2);
    EXPECT_EQ(CIDObject::zAddIDObject(6), nullptr);
    CIDObject::zAddIDObject(5);
    EXPECT_EQ(Counts({5, 6}), (std::vector<int>{3, 3}));
    CIDObject::zRemoveIDObject(5, 0);
    EXPECT_EQ(Counts({5, 6}), (std::vector<int>{2, 2}));
}

TEST_F(Registry, MovingARowRenumbersAndReportsTheRows)
{
    Input(11, true);
    Group(10, {11});
    CIDObject::zSetArraySize(10, 3);
    for (int r = 0; r < 3; ++r)
        CIDObject::zSetBCDValue(11, r, Amount(r));
    CIDObject::zSetUpdateViewMode(0);
    CIDObject::zClearUpdateViewData();

    EXPECT_EQ(CIDObject::zMoveIDObject(10, 0, 2), 1);
    EXPECT_EQ(Indexes(10), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Indexes(11), (std::vector<int>{0, 1, 2}));
    // The member moved with its group.
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(11, 0)), "1");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(11, 1)), "2");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(11, 2)), "0");
    EXPECT_EQ(ViewQueue(), (Pairs{{10, 0}, {10, 1}, {10, 2}, {11, 0}, {11, 1}, {11, 2}}));
}

TEST_F(Registry, NewRowsAreCalculatedAndAddingWithAValueStoresIt)
{
    Input(1);
    CIDObject::zSetBCDValue(1, Amount(10));
    Input(5, true);
    // Row i of 6 reads row i of 5 and the single input.
    Calc(6, std::vector<int>{1, 5}, nullptr, true);
    CIDObject* row = CIDObject::zAddIDObject(5, Amount(3));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Str(row->GetBCDValue()), "3");
    CIDObject::zSetArraySize(6, 1);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(6, 0)), "13");

    CIDObject::zAddIDObject(5, Text("4"));
    CIDObject::zAddIDObject(6);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(6, 1)), "14");
    // A row added without a value runs the change handling too.
    CIDObject::zAddIDObject(6);
    CIDObject::zAddIDObject(5, CCmxIsValueBCD());
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(6, 2)), "10");
}

// A repeating input whose rows start at 0.
class ZeroRow : public CIDInputNumber {
public:
    explicit ZeroRow(int id) : CIDInputNumber(-1)
    {
        IDEntry(id, nullptr);
        SetInitialValue(Amount(0));
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new ZeroRow(GetID()); }
};

TEST_F(Registry, ARowAddedWithTheValueItStartsWithIsStillCalculated)
{
    Make(std::make_unique<ZeroRow>(5));
    CalcItem* total = Calc(6, std::vector<int>{5}, [](CalcItem&) {
        CCmxIsValueBCD sum;
        for (int r = 0; r < CIDObject::zGetArraySize(5); ++r)
            sum = sum + CIDObject::zGetBCDValue(5, r) + Amount(1);
        return sum;
    });
    CIDObject::zCalcAll();
    CIDObject::zAddIDObject(5, Amount(0));
    CIDObject::zAddIDObject(5, Amount(0));
    EXPECT_EQ(Str(total->GetBCDValue()), "2");  // one per row
    EXPECT_TRUE(Probe::ChangeQueue().empty());
}

TEST_F(Registry, DestroyingARowTemplateRemovesItsRows)
{
    Input(2);
    auto rows = std::make_unique<CalcItem>(5, std::vector<int>{2}, nullptr, true);
    CIDObject::zSetArraySize(5, 3);
    EXPECT_EQ(Probe::EntryCount(), 1 + 1 + 3);
    rows.reset();
    EXPECT_EQ(CIDObject::zGetArraySize(5), -1);
    EXPECT_EQ(CIDObject::zGetGrowIDObject(5), nullptr);
    EXPECT_EQ(Probe::EntryCount(), 1);
    EXPECT_TRUE(Probe::Readers(2).empty());
}

TEST_F(Registry, ARowObjectDestroyedFromOutsideLeavesItsList)
{
    Input(5, true);
    CIDObject::zSetArraySize(5, 3);
    delete CIDObject::zGetIDObject(5, 1);
    EXPECT_EQ(CIDObject::zGetArraySize(5), 2);
    EXPECT_EQ(Indexes(5), (std::vector<int>{0, 1}));
}

// A repeating amount that counts how often the registry asks whether it
// calculates: the registry asks that of every row it looks at, so the count
// shows how many rows an operation walks.
long g_calcAsked = 0;

class CountedRow : public CIDNumber {
public:
    CountedRow(int id, bool calculating) : CIDNumber(-1), m_calculating(calculating) { IDEntry(id, nullptr); }

protected:
    int IsCalc() override
    {
        ++g_calcAsked;
        return m_calculating ? 1 : 0;
    }
    int SetIsGrowType() override { return 1; }
    int Calc() override { return 1; }
    int SetBCD(CCmxIsValueBCD value) override
    {
        const int changed = value != m_Value ? 1 : 0;
        m_Value = value;
        return changed;
    }

private:
    CIDObject* CreateIDObject() override { return new CountedRow(GetID(), m_calculating); }
    bool m_calculating;
};

// Rows added or removed one at a time, or all at once, with automatic
// calculation on: each row is looked at a few times, not once for every row
// added or removed after it (which made 20,000 rows take seconds).
TEST_F(Registry, RowsAddedAndRemovedCostTheSameForEachRow)
{
    constexpr int kRows = 2000;
    struct Case {
        int line;
        bool calculating;
        int startRows;
        std::function<void()> op;
        int rowsAfter;
    } cases[] = {
        {__LINE__, false, 0,
         [] {
             for (int r = 0; r < kRows; ++r)
                 CIDObject::zAddIDObject(5)->SetBCDValue(Amount(r + 1));
         },
         kRows},
        {__LINE__, false, 0,
         [] {
             for (int r = 0; r < kRows; ++r)
                 CIDObject::zAddIDObject(5, CCmxIsValueBCD());
         },
         kRows},
        {__LINE__, false, kRows,
         [] {
             while (CIDObject::zGetArraySize(5) > 0)
                 CIDObject::zRemoveIDObject(5, CIDObject::zGetArraySize(5) - 1);
         },
         0},
        {__LINE__, false, kRows, [] { CIDObject::zSetArraySize(5, 0); }, 0},
        {__LINE__, true, kRows, [] { CIDObject::zSetArraySize(5, 0); }, 0},
        {__LINE__, true, kRows, [] { CIDObject::zSetArraySize(5, kRows / 2); }, kRows / 2},
        {__LINE__, false, kRows, [] { CIDObject::zRemoveIDObject(5, -1); }, 0},
        {__LINE__, true, kRows, [] { CIDObject::zRemoveIDObject(5, -1); }, 0},
        {__LINE__, true, kRows, [] { CIDObject::zRemoveIDObjectAll(5); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        objects.clear();
        Reset();
        Make(std::make_unique<CountedRow>(5, c.calculating));
        CIDObject::zSetArraySize(5, c.startRows);
        g_calcAsked = 0;
        c.op();
        EXPECT_EQ(CIDObject::zGetArraySize(5), c.rowsAfter);
        EXPECT_LE(g_calcAsked, 6L * kRows);
    }

    // Destroying the row template removes its rows the same way.
    auto rows = std::make_unique<CountedRow>(6, true);
    CIDObject::zSetArraySize(6, kRows);
    g_calcAsked = 0;
    rows.reset();
    EXPECT_EQ(CIDObject::zGetArraySize(6), -1);
    EXPECT_LE(g_calcAsked, 6L * kRows);
}

// A switchable amount whose item can switch it to calculating without
// telling the registry.
class QuietSwitchRow : public CIDInputCalcNumber {
public:
    explicit QuietSwitchRow(int id) : CIDInputCalcNumber(-1, IDC_IC_INPUT) { IDEntry(id, nullptr); }
    void SwitchQuietly() { m_ICMode = IDC_IC_CALC; }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new QuietSwitchRow(GetID()); }
};

// Marking every row of an ID finds each row that calculates, also one that
// started calculating after it was entered and one registered before its
// class was complete, for which the registry could not ask at the entry.
TEST_F(Registry, MarkingEveryRowFindsRowsThatCalculateLate)
{
    CIDObject::zSetAutoCalc(0);
    Make(std::make_unique<QuietSwitchRow>(5));
    CIDObject::zSetArraySize(5, 3);
    static_cast<QuietSwitchRow*>(CIDObject::zGetIDObject(5, 1))->SwitchQuietly();
    EXPECT_EQ(CIDObject::zGetIDObject(5, 1)->GetValueMode(), IDVALUE_FIX);
    CIDObject::zAddIDObject(5);  // the change of every row of 5
    EXPECT_EQ(CIDObject::zGetIDObject(5, 1)->GetValueMode(), IDVALUE_NONFIX_INPUT);
    EXPECT_EQ(CIDObject::zGetIDObject(5, 0)->GetValueMode(), IDVALUE_FIX);  // an entry row

    auto* early = Make(std::make_unique<CIDInputCalcNumber>(7, IDC_IC_CALC));
    EXPECT_EQ(early->GetValueMode(), IDVALUE_FIX);  // it answered as an entry field at the entry
    CIDObject::zSetRelationAllCalc(1);
    CIDObject::zSetNonFixedRelation(7, 0);
    EXPECT_EQ(early->GetValueMode(), IDVALUE_NONFIX);
    EXPECT_EQ(Probe::Pending(), (std::vector<int>{5, 7}));
}

}  // namespace
