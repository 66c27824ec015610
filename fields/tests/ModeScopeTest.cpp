// The scope over the registry's modes: what it sets, what it puts back, and
// that it puts it back when a calculation throws.
#include "fields/IDModeScope.h"
#include "fields/tests/FieldTestKit.h"

#include <stdexcept>

using namespace fieldtest;

namespace {

using Modes = std::vector<int>;

// The six modes in the order of their bits.
Modes Current()
{
    return {CIDObject::zIsAutoCalc(),         CIDObject::zIsStructAutoGrow(),     CIDObject::zGetUpdateViewMode(),
            CIDObject::zGetIDExceptionMode(), CIDObject::zGetCalcLoopBreakMode(), CIDObject::zGetRelationAllCalc()};
}

void SetAll(const Modes& m)
{
    CIDObject::zSetAutoCalc(m[0]);
    CIDObject::zSetStructAutoGrow(m[1]);
    CIDObject::zSetUpdateViewMode(m[2]);
    CIDObject::zSetIDExceptionMode(m[3]);
    CIDObject::zSetCalcLoopBreakMode(m[4]);
    CIDObject::zSetRelationAllCalc(m[5]);
}

// Each mode alone and some together, from a state that is not the default
// one: the scope sets only what it is given and puts back the values it found
// (2 for the modes it holds, so that a default 0 or 1 would show).
TEST_F(Registry, ModeScopeSetsWhatItIsGivenAndPutsBackWhatItFound)
{
    struct Case {
        int line;
        unsigned modes;
        int value;
        Modes inside;
    } cases[] = {
        {__LINE__, CIDModeScope::AutoCalc, 0, {0, 2, 2, 2, 2, 2}},
        {__LINE__, CIDModeScope::StructAutoGrow, 0, {2, 0, 2, 2, 2, 2}},
        {__LINE__, CIDModeScope::UpdateView, 0, {2, 2, 0, 2, 2, 2}},
        {__LINE__, CIDModeScope::IDException, 1, {2, 2, 2, 1, 2, 2}},
        {__LINE__, CIDModeScope::CalcLoopBreak, 1, {2, 2, 2, 2, 1, 2}},
        {__LINE__, CIDModeScope::RelationAllCalc, 1, {2, 2, 2, 2, 2, 1}},
        {__LINE__, CIDModeScope::AutoCalc | CIDModeScope::UpdateView, 0, {0, 2, 0, 2, 2, 2}},
        {__LINE__, CIDModeScope::kAllModes, 1, {1, 1, 1, 1, 1, 1}},
        {__LINE__, 0, 1, {2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Modes before{2, 2, 2, 2, 2, 2};
        SetAll(before);
        {
            CIDModeScope scope(c.modes, c.value);
            EXPECT_EQ(Current(), c.inside);
            for (int i = 0; i < 6; ++i) {
                const auto mode = static_cast<CIDModeScope::Mode>(1u << i);
                EXPECT_EQ(scope.Saved(mode), c.modes & mode ? 2 : -1) << i;
            }
        }
        EXPECT_EQ(Current(), before);
    }
}

// A Calc throws inside zCalcAll while the scope holds the modes off: the
// exception passes the scope, which puts back the values of before.
TEST_F(Registry, ModeScopePutsTheModesBackWhenACalcThrows)
{
    Input(1);
    bool fail = false;
    Calc(2, std::vector<int>{1}, [&fail](CalcItem& self) {
        if (fail)
            throw std::runtime_error("calculation failed");
        return self.GetBCDValue(1);
    });
    CIDObject::zCalcAll();
    long amount = 0;
    for (const Modes& before : {Modes{1, 1, 1, 0, 0, 0}, Modes{0, 1, 0, 1, 1, 1}}) {
        SCOPED_TRACE(before[0]);
        ++amount;
        SetAll(before);
        fail = true;
        bool thrown = false;
        try {
            CIDModeScope quiet(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow | CIDModeScope::UpdateView, 0);
            CIDObject::zSetBCDValue(1, Amount(amount));  // only marks: automatic calculation is off
            CIDObject::zCalcAll();
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        EXPECT_TRUE(thrown);
        EXPECT_EQ(Current(), before);
        fail = false;
        SetAll({1, 1, 1, 0, 0, 0});
        CIDObject::zCalcAll();
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(2)), std::to_string(amount));  // the work stayed pending
    }
}

// An inner scope puts back what the outer one set, the outer one what was
// there before either; an inner scope that only keeps a mode undoes what was
// done to it inside.
TEST_F(Registry, ModeScopesNest)
{
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetUpdateViewMode(1);
    {
        CIDModeScope outer(CIDModeScope::AutoCalc | CIDModeScope::UpdateView, 0);
        {
            CIDModeScope inner(CIDModeScope::AutoCalc, 1);
            EXPECT_EQ(inner.Saved(CIDModeScope::AutoCalc), 0);
            EXPECT_EQ(Current()[0], 1);
            {
                CIDModeScope keep(CIDModeScope::UpdateView);
                EXPECT_EQ(Current()[2], 0);  // keeping changes nothing
                CIDObject::zSetUpdateViewMode(1);
            }
            EXPECT_EQ(Current()[2], 0);
        }
        EXPECT_EQ(Current()[0], 0);
        EXPECT_EQ(Current()[2], 0);
    }
    EXPECT_EQ(Current()[0], 1);
    EXPECT_EQ(Current()[2], 1);
}

// Restore puts some modes back early; the end of the scope then leaves them
// as they are and puts back only the rest, also on a throw.
TEST_F(Registry, ModeScopeRestoresEarlyOnRequest)
{
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetStructAutoGrow(1);
    bool thrown = false;
    try {
        CIDModeScope load(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
        load.Restore(CIDModeScope::StructAutoGrow);
        EXPECT_EQ(Current()[1], 1);
        EXPECT_EQ(Current()[0], 0);
        CIDObject::zSetStructAutoGrow(0);  // no longer held
        load.Restore(CIDModeScope::StructAutoGrow);
        EXPECT_EQ(Current()[1], 0);
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(Current()[0], 1);
    EXPECT_EQ(Current()[1], 0);
}

}  // namespace
