// The change hold: while it lives, writes of the objects it guards mark no
// reader; when it ends, the guarded objects whose value differs from the one
// taken are handled once each, and those that ended where they began mark
// nothing. The figures after a hold are the figures without it.
#include "fields/IDChangeHold.h"
#include "fields/tests/FieldTestKit.h"

#include <stdexcept>

using namespace fieldtest;

namespace {

constexpr int kSource = 1;
constexpr int kMoved = 2;  // the control's first target: the source's amount
constexpr int kFixed = 3;  // its second target: a constant amount
constexpr int kReadsMoved = 4;
constexpr int kReadsFixed = 5;
constexpr int kControl = 10;

class ChangeHold : public Registry {
protected:
    // A control reading the source that, as a loss control does, puts both
    // targets back to their initial values and then writes them anew; with
    // held, under a hold over both.
    void Build(bool held)
    {
        Input(kSource);
        Input(kMoved);
        Input(kFixed);
        readsMoved = Calc(kReadsMoved, std::vector<int>{kMoved});
        readsFixed = Calc(kReadsFixed, std::vector<int>{kFixed});
        control = Calc(kControl, std::vector<int>{kSource}, [held](CalcItem& self) {
            std::optional<CIDChangeHold> hold;
            if (held) {
                hold.emplace();
                hold->Guard(kMoved, 0);
                hold->Guard(kFixed, 0);
            }
            CIDObject::zInitializeValue(kMoved, 0);
            CIDObject::zInitializeValue(kFixed, 0);
            const CCmxIsValueBCD source = self.GetBCDValue(kSource);
            if (!source.IsNull()) {
                CIDObject::zSetBCDValue(kMoved, 0, source);
                CIDObject::zSetBCDValue(kFixed, 0, Amount(7));
            }
            return CCmxIsValueBCD();
        });
        CIDObject::zCalcAll();
    }

    CalcItem* readsMoved = nullptr;
    CalcItem* readsFixed = nullptr;
    CalcItem* control = nullptr;
};

struct TypedRow {
    int line;
    long first, second;             // the source typed twice
    long moved, fixed;              // the readers' figures afterwards
    int movedCalcs, fixedCalcs;     // the readers' calculations for the second amount, held
    int movedCalcsFree, fixedCalcsFree;  // and without the hold
};

// The same amount typed again changes nothing and calculates nothing. A new
// amount reaches the reader of the moved target; the fixed target is put back
// and written with 7 again, which without the hold calculates its reader
// again (the two writes mark it once), with it not at all.
const TypedRow kTypedRows[] = {
    {__LINE__, 5, 5, 5, 7, 0, 0, 0, 0},
    {__LINE__, 5, 6, 6, 7, 1, 0, 1, 1},
    {__LINE__, 0, 8, 8, 7, 1, 0, 1, 1},
};

TEST_F(ChangeHold, OnlyTheTargetsThatChangedCalculateTheirReaders)
{
    for (const TypedRow& row : kTypedRows) {
        for (const bool held : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "row at line " << row.line << (held ? ", held" : ", without the hold"));
            objects.clear();
            Reset();
            Build(held);
            CIDObject::zSetBCDValue(kSource, 0, Amount(row.first));
            ASSERT_EQ(Str(CIDObject::zGetBCDValue(kReadsMoved, 0)), Str(Amount(row.first)));
            ASSERT_EQ(Str(CIDObject::zGetBCDValue(kReadsFixed, 0)), "7");
            const int movedBefore = readsMoved->calcCount;
            const int fixedBefore = readsFixed->calcCount;
            CIDObject::zSetBCDValue(kSource, 0, Amount(row.second));
            EXPECT_EQ(Str(CIDObject::zGetBCDValue(kReadsMoved, 0)), Str(Amount(row.moved)));
            EXPECT_EQ(Str(CIDObject::zGetBCDValue(kReadsFixed, 0)), Str(Amount(row.fixed)));
            EXPECT_EQ(readsMoved->calcCount - movedBefore, held ? row.movedCalcs : row.movedCalcsFree);
            EXPECT_EQ(readsFixed->calcCount - fixedBefore, held ? row.fixedCalcs : row.fixedCalcsFree);
        }
    }
}

TEST_F(ChangeHold, AHeldWriteIsStillReportedToTheView)
{
    Build(true);
    CIDObject::zSetBCDValue(kSource, 0, Amount(5));
    RecordingListener listener;
    CCmxMessageL::m_pMsg = &listener;
    CIDObject::zSetBCDValue(kSource, 0, Amount(6));
    ASSERT_FALSE(listener.calls.empty());
    const std::vector<std::pair<int, int>>& told = listener.calls.back();
    // Both targets were written; the fixed one ended where it began.
    for (const int id : {kMoved, kFixed, kReadsMoved})
        EXPECT_NE(std::find(told.begin(), told.end(), std::make_pair(id, 0)), told.end()) << "ID " << id;
}

// Outside a calculation, with automatic calculation on: nothing is calculated
// while the hold lives, the change is calculated when it ends, and a write
// taken back before the end calculates nothing.
TEST_F(ChangeHold, OutsideACalculationTheEndCalculates)
{
    Build(true);
    CIDObject::zSetBCDValue(kSource, 0, Amount(5));
    const int before = readsMoved->calcCount;
    {
        CIDChangeHold hold;
        hold.Guard(kMoved, 0);
        CIDObject::zSetBCDValue(kMoved, 0, Amount(9));
        EXPECT_EQ(readsMoved->calcCount, before);
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(kMoved, 0)), "9");
    }
    EXPECT_EQ(readsMoved->calcCount, before + 1);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(kReadsMoved, 0)), "9");
    {
        CIDChangeHold hold;
        hold.Guard(kMoved, 0);
        CIDObject::zSetBCDValue(kMoved, 0, Amount(4));
        CIDObject::zSetBCDValue(kMoved, 0, Amount(9));
    }
    EXPECT_EQ(readsMoved->calcCount, before + 1);
}

// A write made before a throw is not lost for its readers: they are marked
// when the hold goes, though nothing is calculated while the exception is on
// its way, and the next recalculation takes the new amount.
TEST_F(ChangeHold, AWriteBeforeAThrowReachesTheReaders)
{
    Build(true);
    CIDObject::zSetBCDValue(kSource, 0, Amount(5));
    try {
        CIDChangeHold hold;
        hold.Guard(kMoved, 0);
        CIDObject::zSetBCDValue(kMoved, 0, Amount(3));
        throw std::runtime_error("a failing step");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(kReadsMoved, 0)), "5");  // not calculated yet
    CIDObject::zCalcAll();
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(kReadsMoved, 0)), "3");
}

// An object that an outer hold guards too is handled when the outer one
// ends, against the amount the outer one took.
TEST_F(ChangeHold, AnOuterHoldComparesWithWhatItTook)
{
    Build(true);
    CIDObject::zSetBCDValue(kSource, 0, Amount(5));
    const int before = readsMoved->calcCount;
    {
        CIDChangeHold outer;
        outer.Guard(kMoved, 0);
        {
            CIDChangeHold inner;
            inner.Guard(kMoved, 0);
            inner.Guard(kFixed, 0);
            CIDObject::zSetBCDValue(kMoved, 0, Amount(8));
            CIDObject::zSetBCDValue(kFixed, 0, Amount(1));
        }
        // The inner hold handled the fixed target, not the moved one.
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(kReadsFixed, 0)), "1");
        EXPECT_EQ(readsMoved->calcCount, before);
        CIDObject::zSetBCDValue(kMoved, 0, Amount(5));
    }
    EXPECT_EQ(readsMoved->calcCount, before);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(kReadsMoved, 0)), "5");
}

// A chain of held controls, as the loss stages are: each control writes its
// target under a hold, a copy reads the target, and the next control reads
// the copy (and names the control before it, so that it comes after it);
// the total reads the typed source and the end of the chain. The copies are
// read by nothing the typed source reaches, so the sweep holds none of them.
class HeldChain : public Registry {
protected:
    static constexpr int kFirstTarget = 2;
    static constexpr int kSecondTarget = 3;
    static constexpr int kFirstControl = 10;
    static constexpr int kFirstCopy = 11;
    static constexpr int kSecondControl = 12;
    static constexpr int kSecondCopy = 13;
    static constexpr int kTotal = 14;
    static constexpr int kAfterTotal = 15;

    // A control reading reads that puts its target back and writes what
    // body gives, under a hold over the target.
    CalcItem* Control(int id, std::vector<int> reads, int target, std::function<CCmxIsValueBCD(CalcItem&)> body)
    {
        return Calc(id, std::move(reads), [target, body](CalcItem& self) {
            CIDChangeHold hold;
            hold.Guard(target, 0);
            CIDObject::zInitializeValue(target, 0);
            CIDObject::zSetBCDValue(target, 0, body(self));
            return CCmxIsValueBCD();
        });
    }

    void Build()
    {
        Input(kSource);
        Input(kFirstTarget);
        Input(kSecondTarget);
        Control(kFirstControl, {kSource}, kFirstTarget, [](CalcItem& self) { return self.GetBCDValue(kSource); });
        firstCopy = Calc(kFirstCopy, std::vector<int>{kFirstTarget}, [this](CalcItem& self) {
            if (failing)
                throw std::runtime_error("a failing copy");
            return self.GetBCDValue(kFirstTarget);
        });
        Control(kSecondControl, {kFirstControl, kFirstCopy}, kSecondTarget,
                [](CalcItem& self) { return self.GetBCDValue(kFirstCopy) + Amount(1); });
        Calc(kSecondCopy, std::vector<int>{kSecondTarget});
        total = Calc(kTotal, std::vector<int>{kSource, kSecondCopy});
        afterTotal = Calc(kAfterTotal, std::vector<int>{kTotal});
        CIDObject::zCalcAll();
    }

    // The figures of the chain after the source s was typed: each copy the
    // target before it, the second target one more than the first copy.
    void ExpectFigures(long s)
    {
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(kFirstCopy, 0)), Str(Amount(s)));
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(kSecondTarget, 0)), Str(Amount(s + 1)));
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(kSecondCopy, 0)), Str(Amount(s + 1)));
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(kTotal, 0)), Str(Amount(2 * s + 1)));
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(kAfterTotal, 0)), Str(Amount(2 * s + 1)));
    }

    CalcItem* firstCopy = nullptr;
    CalcItem* total = nullptr;
    CalcItem* afterTotal = nullptr;
    bool failing = false;
};

// The readers of each control's change are calculated within the sweep that
// calculates the control: the total, which the typed source reaches first,
// waits in that sweep and is calculated once with the end of the chain, not
// first with the chain's old end and again in a sweep after each control.
TEST_F(HeldChain, EachChangeReachesTheReadersWithinTheSweep)
{
    Build();
    for (const long typed : {5L, 8L, 0L}) {
        SCOPED_TRACE(::testing::Message() << "typed " << typed);
        const int totalBefore = total->calcCount;
        const int afterBefore = afterTotal->calcCount;
        CIDObject::zSetBCDValue(kSource, 0, Amount(typed));
        ExpectFigures(typed);
        EXPECT_EQ(total->calcCount - totalBefore, 1);
        EXPECT_EQ(afterTotal->calcCount - afterBefore, 1);
        EXPECT_TRUE(Probe::Pending().empty());
    }
}

// A calculation that throws at the end of a hold leaves the run as a
// failing calculation does: the exception reaches the caller, and what the
// change reaches is still pending, so that the next run gives the figures.
TEST_F(HeldChain, ACalculationThatThrowsAtTheEndLosesNothing)
{
    Build();
    CIDObject::zSetBCDValue(kSource, 0, Amount(5));
    failing = true;
    EXPECT_THROW(CIDObject::zSetBCDValue(kSource, 0, Amount(7)), std::runtime_error);
    failing = false;
    CIDObject::zCalcAll();
    ExpectFigures(7);
}

// A reader of a held target that the sweep calculated before the control
// (it reads the source too, and comes first) is calculated again after it,
// and so is a reader of that reader which still waits in the sweep for the
// control: its figure follows the reader's new figure. The early reader's
// first calculation finds its figure unchanged, so that the follower has no
// changed input in the first sweep and reads nothing on demand.
TEST_F(ChangeHold, AReaderCalculatedBeforeTheChangeTakesItsReadersAlong)
{
    constexpr int kEarly = 20;     // reads the source, takes the moved target
    constexpr int kFollower = 21;  // reads the early reader and the control
    Input(kSource);
    Input(kMoved);
    Calc(kEarly, std::vector<int>{kSource, kMoved}, [](CalcItem& self) { return self.GetBCDValue(kMoved); });
    Calc(kControl, std::vector<int>{kSource}, [](CalcItem& self) {
        CIDChangeHold hold;
        hold.Guard(kMoved, 0);
        CIDObject::zSetBCDValue(kMoved, 0, self.GetBCDValue(kSource) + self.GetBCDValue(kSource));
        return CCmxIsValueBCD();
    });
    Calc(kFollower, std::vector<int>{kEarly, kControl});
    CIDObject::zCalcAll();
    for (const long typed : {5L, 9L}) {
        SCOPED_TRACE(::testing::Message() << "typed " << typed);
        CIDObject::zSetBCDValue(kSource, 0, Amount(typed));
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(kEarly, 0)), Str(Amount(2 * typed)));
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(kFollower, 0)), Str(Amount(2 * typed)));
    }
}

}  // namespace
