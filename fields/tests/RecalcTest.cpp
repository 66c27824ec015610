// Dependency marking and zCalcAll.
#include "fields/IDCalcRunHook.h"
#include "fields/tests/FieldTestKit.h"

#include <algorithm>
#include <functional>
#include <string>
#include <stdexcept>
#include <vector>

using namespace fieldtest;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

TEST_F(Registry, ChainStopsWhereAValueDidNotChange)
{
    struct Case {
        const char* name;
        bool bFollowsA;  // B = A, else B = 0 whatever A is
        Pairs order;
    } cases[] = {
        {"B changes", true, {{2, 0}, {3, 0}}},
        {"B unchanged", false, {{2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        Reset();
        Input(1);
        const bool follows = c.bFollowsA;
        Calc(2, std::vector<int>{1}, [follows](CalcItem& self) { return follows ? self.GetBCDValue(1) : Amount(0); });
        Calc(3, std::vector<int>{2});
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        CalcLog().clear();

        EXPECT_EQ(CIDObject::zSetBCDValue(1, Amount(7)), 1);
        EXPECT_EQ(Log(), c.order);
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(3)), follows ? "7" : "0");
    }
}

TEST_F(Registry, ATwoItemCycleEndsAndCalculatesTheFirstListedFirst)
{
    Input(1);
    // X = input + Y, Y = X; X is marked first (it reads the input).
    CalcItem* x = Calc(10, std::vector<int>{1, 20});
    CalcItem* y = Calc(20, std::vector<int>{10});
    CIDObject::zCalcAll();  // both were pending from registration
    ASSERT_EQ(Str(y->GetBCDValue()), "<null>");
    CalcLog().clear();

    CIDObject::zSetBCDValue(1, Amount(5));
    EXPECT_EQ(Log(), (Pairs{{10, 0}, {20, 0}}));
    EXPECT_EQ(Str(x->GetBCDValue()), "5");  // with Y's old (null) value
    EXPECT_EQ(Str(y->GetBCDValue()), "5");
    EXPECT_TRUE(Probe::Pending().empty());

    CalcLog().clear();
    CIDObject::zSetBCDValue(1, Amount(6));
    EXPECT_EQ(Log(), (Pairs{{10, 0}, {20, 0}}));
    EXPECT_EQ(Str(x->GetBCDValue()), "11");
    EXPECT_EQ(Str(y->GetBCDValue()), "11");
}

// A calculated amount that also takes stored values, so that storing one marks
// it pending without forcing it.
class WritableCalc : public CalcItem {
public:
    WritableCalc(int id, Reads reads) : CalcItem(id, std::move(reads), [](CalcItem&) { return Amount(100); }) {}

protected:
    int SetBCD(CCmxIsValueBCD value) override
    {
        if (m_Value == value)
            return 0;
        m_Value = value;
        return 1;
    }
};

TEST_F(Registry, NullAndEmptyReadListsDecideWhetherAPendingFieldCalculates)
{
    struct Case {
        const char* name;
        Reads reads;
        bool forced;
        bool calculated;
    } cases[] = {
        {"null list, pending", std::nullopt, false, true},
        {"null list, forced", std::nullopt, true, true},
        {"empty list, pending", std::vector<int>{}, false, false},
        {"empty list, forced", std::vector<int>{}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        Reset();
        auto* item = Make(std::make_unique<WritableCalc>(4, c.reads));
        CIDObject::zCalcAll();
        item->calcCount = 0;
        if (c.forced)
            CIDObject::zSetNonFixedRelation(4, 0);
        else
            item->SetBCDValue(Amount(1));  // marks itself pending (not forced)
        EXPECT_EQ(item->calcCount, c.calculated ? 1 : 0);
        EXPECT_EQ(item->GetValueMode(), IDVALUE_FIX);
    }
}

TEST_F(Registry, MarkingRowsOfDependents)
{
    struct Case {
        const char* name;
        int relationAll;
        int dependentRows;
        Pairs calculated;
    } cases[] = {
        {"same row count: the matching row", 0, 3, {{20, 2}}},
        {"all-rows marking on", 1, 3, {{20, 0}, {20, 1}, {20, 2}}},
        {"other row count: every row", 0, 2, {{20, 0}, {20, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        Reset();
        Input(10, true);
        Calc(20, std::vector<int>{10}, nullptr, true);
        CIDObject::zSetArraySize(10, 3);
        CIDObject::zSetArraySize(20, c.dependentRows);
        CIDObject::zSetRelationAllCalc(c.relationAll);
        CalcLog().clear();
        CIDObject::zSetBCDValue(10, 2, Amount(4));
        EXPECT_EQ(Log(), c.calculated);
    }
}

TEST_F(Registry, EverythingPendingCalculatesInInputOrder)
{
    // IDs in the reverse of their dependency order.
    Input(9);
    Calc(3, std::vector<int>{9});
    Calc(2, std::vector<int>{3});
    Calc(1, std::vector<int>{2, 3});
    CIDObject::zSetBCDValue(9, Amount(2));
    CalcLog().clear();

    CIDObject::zSetAutoCalc(0);
    CIDObject::zSetNonFixedAll();
    EXPECT_EQ(Probe::Pending(), (std::vector<int>{1, 2, 3}));
    CIDObject::zCalcAll();
    EXPECT_EQ(Log(), (Pairs{{3, 0}, {2, 0}, {1, 0}}));
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(1)), "4");
}

// The runs read the read and reverse lists from a packed copy once it has
// been built; each change of the graph must reach the next run, while the
// copy is stale and after it is built anew.
TEST_F(Registry, EveryChangeOfTheListsReachesTheRunsBeforeAndAfterTheyArePacked)
{
    Input(1);
    Calc(2, std::vector<int>{1});
    Calc(3, std::vector<int>{2});
    CIDObject::zSetBCDValue(Input(5)->GetID(), Amount(100));
    Calc(6, std::vector<int>{1}, nullptr, true);  // repeating, no rows yet: a reader of 1 once it has some
    CalcItem* reader = nullptr;  // item 4, replaced by the steps
    auto replaceReader = [&](std::vector<int> reads) {
        if (reader) {
            objects.erase(std::find_if(objects.begin(), objects.end(),
                                       [&](const std::unique_ptr<CIDObject>& o) { return o.get() == reader; }));
        }
        reader = Calc(4, std::move(reads));
    };
    // Full recalculations until the lists are packed (they are once the
    // runs have read through the lists about as much as the copy holds,
    // with two steps for each ID of the tables).
    auto pack = [] {
        for (int i = 0; i < 5000 && !Probe::ListsPacked(); ++i) {
            CIDObject::zSetNonFixedAll();
            CIDObject::zCalcAll();
        }
        CalcLog().clear();
        return Probe::ListsPacked();
    };
    ASSERT_TRUE(pack());

    struct Step {
        int line;
        const char* change;
        std::function<void()> apply;
        Pairs order;     // after item 1 is set to v
        int watched;     // an item and its value then, as a multiple of v
        long timesV;     // (0: the constant below)
        long constant;
    } steps[] = {
        {__LINE__, "a new reader of 1 and 3", [&] { replaceReader({1, 3}); }, {{2, 0}, {3, 0}, {4, 0}}, 4, 2, 0},
        {__LINE__, "that reader replaced by one of 5 alone", [&] { replaceReader({5}); }, {{2, 0}, {3, 0}}, 4, 0, 100},
        {__LINE__, "and again by one of 3 alone", [&] { replaceReader({3}); }, {{2, 0}, {3, 0}, {4, 0}}, 4, 1, 0},
        {__LINE__, "a reader of 4 beyond the tables", [&] { Calc(3000, std::vector<int>{4}); },
         {{2, 0}, {3, 0}, {4, 0}, {3000, 0}}, 3000, 1, 0},
        {__LINE__, "rows for the repeating reader of 1", [] { CIDObject::zSetArraySize(6, 2); },
         {{2, 0}, {3, 0}, {4, 0}, {3000, 0}, {6, 0}, {6, 1}}, 6, 1, 0},
    };
    long v = 10;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "line " << step.line << ": " << step.change);
        step.apply();
        CIDObject::zCalcAll();  // the new item's own first calculation
        ASSERT_FALSE(Probe::ListsPacked());
        for (const char* state : {"lists stale", "lists packed again"}) {
            SCOPED_TRACE(state);
            CalcLog().clear();
            ++v;
            EXPECT_EQ(CIDObject::zSetBCDValue(1, Amount(v)), 1);
            EXPECT_EQ(Log(), step.order);
            EXPECT_EQ(Str(CIDObject::zGetBCDValue(step.watched)),
                      std::to_string(step.timesV ? step.timesV * v : step.constant));
            ASSERT_TRUE(pack());
        }
    }
}

TEST_F(Registry, WithoutAutomaticCalculationAChangeOnlyMarks)
{
    Input(1);
    CalcItem* b = Calc(2, std::vector<int>{1});
    CIDObject::zCalcAll();
    CIDObject::zSetAutoCalc(0);
    b->calcCount = 0;

    CIDObject::zSetBCDValue(1, Amount(3));
    EXPECT_EQ(b->calcCount, 0);
    EXPECT_EQ(b->GetValueMode(), IDVALUE_NONFIX_INPUT);
    EXPECT_EQ(Probe::Pending(), (std::vector<int>{2}));
    CIDObject::zCalcAll();
    EXPECT_EQ(b->calcCount, 1);
    EXPECT_EQ(Str(b->GetBCDValue()), "3");
}

TEST_F(Registry, AGetterRecalculatesAFieldMarkedDuringTheRun)
{
    Input(1);
    Input(2);
    // X copies input 1 into input 2, which marks Y. Z, later in the same
    // sweep, reads Y without having declared it: Y is calculated on the spot.
    Calc(10, std::vector<int>{1}, [](CalcItem& self) {
        CIDObject::zSetBCDValue(2, self.GetBCDValue(1));
        return Amount(0);
    });
    Calc(20, std::vector<int>{2});
    CalcItem* z =
        Calc(30, std::vector<int>{1}, [](CalcItem& self) { return self.GetBCDValue(1) + self.GetBCDValue(20); });
    CIDObject::zCalcAll();
    CalcLog().clear();

    CIDObject::zSetBCDValue(1, Amount(8));
    EXPECT_EQ(Str(z->GetBCDValue()), "16");  // input 1 + the fresh Y
    const Pairs log = Log();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], std::make_pair(10, 0));
    EXPECT_EQ(log[1], std::make_pair(30, 0));
    EXPECT_EQ(log[2], std::make_pair(20, 0));  // inside Z's calculation
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(20)), "8");
    EXPECT_TRUE(Probe::Pending().empty());
}

TEST_F(Registry, OnDemandCalculationsRoundACycleEnd)
{
    Input(1);
    Input(2);
    // X sets input 2, which marks the cycle P <-> Q; Z then reads P, whose
    // calculation reads Q, whose calculation reads P again.
    Calc(10, std::vector<int>{1}, [](CalcItem& self) {
        CIDObject::zSetBCDValue(2, self.GetBCDValue(1));
        return Amount(0);
    });
    Calc(20, std::vector<int>{2, 21});
    CalcItem* q = Calc(21, std::vector<int>{20});
    Calc(30, std::vector<int>{1}, [](CalcItem& self) { return self.GetBCDValue(20); });
    CIDObject::zCalcAll();
    q->calcCount = 0;

    CIDObject::zSetBCDValue(1, Amount(3));
    EXPECT_TRUE(Probe::Pending().empty());
    EXPECT_GE(q->calcCount, 1);
}

TEST_F(Registry, AnItemMarkedAgainDuringItsCalculationIsNotCalculatedInsideItself)
{
    // As above, but P and Q read themselves as well and never settle: P reads
    // Q, whose on-demand calculation changes Q and marks P again, then P reads
    // itself. Calculating P there again would repeat this without end.
    Input(1);
    Input(2);
    int depth = 0;
    int deepest = 0;
    auto nested = [&depth, &deepest](std::vector<int> reads) {
        return [&depth, &deepest, reads](CalcItem& self) {
            ++depth;
            deepest = std::max(deepest, depth);
            if (depth > 20) {
                --depth;
                throw std::runtime_error("runaway recursion");
            }
            CCmxIsValueBCD sum = Amount(1);
            for (int id : reads)
                sum = sum + self.GetBCDValue(id);  // in list order
            --depth;
            return sum;
        };
    };
    Calc(10, std::vector<int>{1}, [](CalcItem& self) {
        CIDObject::zSetBCDValue(2, self.GetBCDValue(1));
        return Amount(0);
    });
    CalcItem* p = Calc(20, std::vector<int>{2, 21, 20}, nested({2, 21, 20}));
    CalcItem* q = Calc(21, std::vector<int>{20, 21}, nested({20, 21}));
    Calc(30, std::vector<int>{1}, [](CalcItem& self) { return self.GetBCDValue(20); });
    CIDObject::zCalcAll();
    deepest = 0;
    p->calcCount = 0;
    q->calcCount = 0;

    EXPECT_NO_THROW(CIDObject::zSetBCDValue(1, Amount(3)));
    // Z's read of P calculates P, whose read of Q calculates Q: never deeper.
    EXPECT_EQ(deepest, 2);
    EXPECT_GE(p->calcCount, 1);
    EXPECT_GE(q->calcCount, 1);
    EXPECT_TRUE(Probe::Pending().empty());
}

TEST_F(Registry, AFailingCalcLeavesTheRestPendingAndAutomaticCalculationAlive)
{
    struct Case {
        const char* name;
        bool registryException;
    } cases[] = {{"runtime error", false}, {"registry exception", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        Reset();
        bool fail = false;
        const bool registryException = c.registryException;
        Input(1);
        CalcItem* b = Calc(2, std::vector<int>{1}, [&fail, registryException](CalcItem& self) {
            if (fail) {
                if (!registryException)
                    throw std::runtime_error("calculation failed");
                CIDObject::zSetIDExceptionMode(1);
                CIDObject::zGetBCDValue(999, 0);  // throws
            }
            return self.GetBCDValue(1);
        });
        CalcItem* c2 = Calc(3, std::vector<int>{1});
        CIDObject::zCalcAll();

        fail = true;
        bool thrown = false;
        try {
            CIDObject::zSetBCDValue(1, Amount(4));
        } catch (CIDObjectException* e) {
            thrown = registryException;
            e->Delete();
        } catch (const std::runtime_error&) {
            thrown = !registryException;
        }
        CIDObject::zSetIDExceptionMode(0);
        EXPECT_TRUE(thrown);
        EXPECT_EQ(Str(c2->GetBCDValue()), "<null>");
        EXPECT_NE(b->GetValueMode(), IDVALUE_FIX);
        EXPECT_NE(c2->GetValueMode(), IDVALUE_FIX);

        // The next run takes up the work.
        fail = false;
        CIDObject::zCalcAll();
        EXPECT_EQ(Str(b->GetBCDValue()), "4");
        EXPECT_EQ(Str(c2->GetBCDValue()), "4");
        // And a change calculates at once again.
        CIDObject::zSetBCDValue(1, Amount(6));
        EXPECT_EQ(Str(b->GetBCDValue()), "6");
        EXPECT_EQ(Str(c2->GetBCDValue()), "6");
    }
}

TEST_F(Registry, ANestedRunLeavesTheOuterRunRunning)
{
    Input(1);
    Input(2);
    CalcItem* y = nullptr;
    int yCountInsideX = -1;
    Calc(10, std::vector<int>{1}, [&](CalcItem& self) {
        CIDObject::zCalcAll();
        CIDObject::zSetBCDValue(2, self.GetBCDValue(1));  // only marks: a run is active
        yCountInsideX = y->calcCount;
        return Amount(0);
    });
    y = Calc(20, std::vector<int>{2});
    CIDObject::zCalcAll();
    y->calcCount = 0;

    CIDObject::zSetBCDValue(1, Amount(5));
    EXPECT_EQ(yCountInsideX, 0);
    EXPECT_EQ(y->calcCount, 1);
    EXPECT_EQ(Str(y->GetBCDValue()), "5");
}

// What the run hook was told, and the calculations between: 1 a start, 0 an
// end, 2 a calculation.
std::vector<int>& RunEvents()
{
    static std::vector<int> events;
    return events;
}

TEST_F(Registry, TheRunHookSeesTheStartAndTheEndOfEachOutermostRun)
{
    const CIDCalcRunHook before = CIDSetCalcRunHook([](int starting) { RunEvents().push_back(starting); });
    RunEvents().clear();
    bool fail = false;
    Input(1);
    // A calculation that runs a nested recalculation and, on demand, fails.
    Calc(2, std::vector<int>{1}, [&fail](CalcItem& self) {
        RunEvents().push_back(2);
        CIDObject::zCalcAll();
        if (fail)
            throw std::runtime_error("calculation failed");
        return self.GetBCDValue(1);
    });
    Calc(3, std::vector<int>{2}, [](CalcItem& self) {
        RunEvents().push_back(2);
        return self.GetBCDValue(2);
    });
    CIDObject::zCalcAll();
    EXPECT_EQ(RunEvents(), (std::vector<int>{1, 2, 2, 0})) << "one run, the nested one unseen";

    RunEvents().clear();
    CIDObject::zSetBCDValue(1, Amount(4));  // automatic calculation: a run of its own
    EXPECT_EQ(RunEvents(), (std::vector<int>{1, 2, 2, 0}));

    RunEvents().clear();
    CIDObject::zCalcAll();  // nothing pending: a run all the same
    EXPECT_EQ(RunEvents(), (std::vector<int>{1, 0}));

    RunEvents().clear();
    fail = true;
    EXPECT_THROW(CIDObject::zSetBCDValue(1, Amount(5)), std::runtime_error);
    EXPECT_EQ(RunEvents(), (std::vector<int>{1, 2, 0})) << "the end is told when a calculation throws";

    CIDSetCalcRunHook(nullptr);
    RunEvents().clear();
    fail = false;
    CIDObject::zCalcAll();
    EXPECT_EQ(RunEvents(), (std::vector<int>{2, 2})) << "no hook, nothing told";
    CIDSetCalcRunHook(before);
}

TEST_F(Registry, AFieldMarkedAgainDuringItsSweepIsCalculatedInTheNext)
{
    for (int loopBreak : {0, 1}) {
        SCOPED_TRACE(loopBreak);
        objects.clear();
        Reset();
        CIDObject::zSetCalcLoopBreakMode(loopBreak);
        Input(1);
        Input(2);
        // X (first) sets input 2; Y reads inputs 1 and 2 and is marked again
        // before its turn.
        Calc(10, std::vector<int>{1}, [](CalcItem& self) {
            CIDObject::zSetBCDValue(2, self.GetBCDValue(1) * Amount(10));
            return Amount(0);
        });
        CalcItem* y = Calc(20, std::vector<int>{1, 2});
        CIDObject::zCalcAll();
        y->calcCount = 0;

        CIDObject::zSetBCDValue(1, Amount(2));
        EXPECT_EQ(y->calcCount, 1);
        EXPECT_EQ(Str(y->GetBCDValue()), "22");
        EXPECT_TRUE(Probe::Pending().empty());
    }
}

TEST_F(Registry, AVeryLongChainIsMarkedAndCalculated)
{
    // Each link reads the one before it; marking walks the whole chain.
    constexpr int kLinks = 60000;
    Input(1);
    std::vector<std::unique_ptr<CalcItem>> chain;
    chain.reserve(kLinks);
    for (int id = 2; id < 2 + kLinks; ++id)
        chain.push_back(std::make_unique<CalcItem>(id, std::vector<int>{id - 1}));
    CIDObject::zCalcAll();
    CalcLog().clear();

    CIDObject::zSetBCDValue(1, Amount(9));
    EXPECT_EQ(Log().size(), static_cast<std::size_t>(kLinks));
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(1 + kLinks)), "9");
    CIDObject::zSetAutoCalc(0);  // destroying the chain marks, calculates nothing
    chain.clear();
}

TEST_F(Registry, ADestructorDoesNotLetAFailingCalculationOut)
{
    bool fail = false;
    Input(1, true);
    CIDObject::zSetArraySize(1, 2);
    // Reads every row of 1 (another row count) and fails on demand.
    Calc(2, std::vector<int>{1}, [&fail](CalcItem& self) {
        if (fail)
            throw std::runtime_error("calculation failed");
        return self.GetBCDValue(1);
    });
    CIDObject::zCalcAll();

    // Removing the rows of 1 recalculates 2, which throws inside the
    // template's destructor; the destruction still completes.
    fail = true;
    std::unique_ptr<CIDObject> template1 = std::move(objects[0]);
    objects.erase(objects.begin());
    EXPECT_NO_THROW(template1.reset());
    EXPECT_EQ(CIDObject::zGetArraySize(1), -1);
    fail = false;
    CIDObject::zCalcAll();
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(2)), "<null>");
}

// Rows of a repeating reader that go and come again take it out of its
// inputs' reverse lists and put it back: the packed copy follows both steps
// and stays current, and the runs that read it mark and calculate what the
// lists say (the other readers of the input included). The readers of an
// input are marked in the order of its reverse list: 2 and 8 from their
// registration, 6 and 7 from their first rows; a reader whose rows come
// again is put back last.
TEST_F(Registry, PackedListsStayCurrentWhenAReadersRowsGoAndComeAgain)
{
    Input(1);
    Calc(2, std::vector<int>{1});
    Calc(6, std::vector<int>{1}, nullptr, true);
    Calc(7, std::vector<int>{1}, nullptr, true);
    Calc(8, std::vector<int>{1});
    CIDObject::zSetArraySize(6, 1);
    CIDObject::zSetArraySize(7, 1);
    for (int i = 0; i < 5000 && !Probe::ListsPacked(); ++i) {
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    }
    ASSERT_TRUE(Probe::ListsPacked());

    struct Step {
        int line;
        const char* change;
        int id, rows;  // zSetArraySize(id, rows)
        bool packed;   // the copy current afterwards
        Pairs order;   // after item 1 is set anew
    } steps[] = {
        {__LINE__, "the first repeating reader's rows go", 6, 0, true, {{2, 0}, {8, 0}, {7, 0}}},
        {__LINE__, "and come again, two of them", 6, 2, true, {{2, 0}, {8, 0}, {7, 0}, {6, 0}, {6, 1}}},
        {__LINE__, "the second repeating reader's rows go", 7, 0, true, {{2, 0}, {8, 0}, {6, 0}, {6, 1}}},
        {__LINE__, "and come again, three of them", 7, 3, true,
         {{2, 0}, {8, 0}, {6, 0}, {6, 1}, {7, 0}, {7, 1}, {7, 2}}},
    };
    long v = 10;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "line " << step.line << ": " << step.change);
        CIDObject::zSetArraySize(step.id, step.rows);
        CIDObject::zCalcAll();
        EXPECT_EQ(Probe::ListsPacked(), step.packed);
        CalcLog().clear();
        ++v;
        EXPECT_EQ(CIDObject::zSetBCDValue(1, Amount(v)), 1);
        EXPECT_EQ(Log(), step.order);
        for (int id : {2, 8})
            EXPECT_EQ(Str(CIDObject::zGetBCDValue(id)), std::to_string(v)) << id;
        for (int row = 0; row < CIDObject::zGetArraySize(6); ++row)
            EXPECT_EQ(Str(CIDObject::zGetBCDValue(6, row)), std::to_string(v)) << row;
    }
}

}  // namespace
