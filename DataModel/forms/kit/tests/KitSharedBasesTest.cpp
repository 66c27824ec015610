// The rule bases that the return forms, the statements and the documents
// share: the mode switches of input-or-calculated items, the print copies
// beside CRvGatedCopy, the marks and disable flags of choices, and the page
// count that numbers a single page. Each runs over a few items of test IDs
// (62000 and up, which no family has) as scenario tables through the kit's
// fixture; the expected values and modes are worked out by hand from the
// rules in the kit's headers.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// Kinds of the kind map for the plain inputs of the tests.
constexpr int kAmount = 4, kText = 6, kFlag = 10, kAmountRows = 42;

// The value a scenario expects of an item at a row that does not exist.
constexpr const char* kNoRow = "<no item>";

class KitSharedBases : public CRvKitTest {
protected:
    void RunWithModes(const std::function<void()>& make, const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            RunOn(make, {s.run});
            ExpectModesOf(s);
        }
    }
};

// --- the common rule ---------------------------------------------------------------------------------------
// A switch 62020 over its flag 62001 and a second flag 62002 (as a deductions
// total is switched by its choice and by whether documents are selected):
// state 0 while 62001 is not TRUE, 1 while both are TRUE, 2 while only 62001
// is. The total 62010 (a copy of 62005, made in mode 4) wants 4, 3, 1; the
// text 62011 (a copy of 62006, made in mode 3) is left alone in state 0 and
// wants 3, 1 after; 62019 has no object. Both clear what becomes input. The
// copy (every ID 100 above) is the same page a second time.

int TotalState(const int* reads) { return !RvIsTrue(reads[0]) ? 0 : RvIsTrue(reads[1]) ? 1 : 2; }
inline constexpr RvModeTarget kTotalTargets[] = {{62010, {4, 3, 1}}, {62011, {0, 3, 1}}, {62019, {4, 4, 4}}, {-1, {}}};
inline constexpr RvModeSwitch kTotalSwitch = {TotalState, kTotalTargets};

RV_OFFSET_COPY(Switches, CTestSw_, CTestSwS_, RV_SHIFT(62000, 62099, 100), , );

RV_ITEM(CTestSw_Total, CRvCopy<CIDInputCalcNumber>, 62010, (62005), RvIC{IDC_IC_CALC_FIXED, IDC_IC_CALC_FIXED});
RV_ITEM(CTestSw_Text, CRvCopy<CIDInputCalcString>, 62011, (62006));
RV_ITEM(CTestSw_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 62020, (62001, 62002), kTotalSwitch);

// The copy's classes, as the build writes them into a family's items file.
#define TEST_COPY(Name)                                          \
    class CTestSwS_##Name : public CTestSw_##Name {              \
    public:                                                      \
        CTestSwS_##Name() : CTestSw_##Name(kRvMap_Switches) {}   \
    }
TEST_COPY(Total);
TEST_COPY(Text);
TEST_COPY(Ctrl);
#undef TEST_COPY

TEST_F(KitSharedBases, TheCommonRuleKeepsTheUsersInputAndEmptiesWhatBecomesInput)
{
    auto make = [this] {
        for (int id : {62001, 62002})
            Input(id, kFlag);
        Input(62005, kAmount);
        Input(62006, kText);
        Keep(new CTestSw_Total);
        Keep(new CTestSw_Text);
        Keep(new CTestSw_Ctrl);
    };
    const std::vector<RvCell> sources = {{62005, 0, "100"}, {62006, 0, "名"}};
    const std::vector<RvCell> typedOver = {{62001, 0, "TRUE"}, {62002, 0, "TRUE"}, {62010, 0, "90", IDC_IC_INPUT}};
    // clang-format off
    RunWithModes(make, {
        {{__LINE__, "switch off: both hold their wanted modes already", sources,
          {{62010, 0, "100"}, {62011, 0, "名"}}},
         {{62010, 0, 4}, {62011, 0, 3}}},
        {{__LINE__, "no flag at all is off", {}, {{62010, 0, RV_NULL}, {62011, 0, RV_NULL}}},
         {{62010, 0, 4}, {62011, 0, 3}}},
        {{__LINE__, "on with documents: the total calculated and switchable, its figure kept",
          Join(sources, {{62001, 0, "TRUE"}, {62002, 0, "TRUE"}}), {{62010, 0, "100"}, {62011, 0, "名"}}},
         {{62010, 0, 3}, {62011, 0, 3}}},
        {{__LINE__, "the user's input in mode 2 stays while 3 is wanted, a full recalculation included",
          Join(sources, typedOver), {{62010, 0, "90"}},
          {{{{62005, 0, "200"}}, {{62010, 0, "90"}}}}},
         {{62010, 0, 2}}},
        {{__LINE__, "on without documents: both input fixed; the calculated text emptied, the user's 90 kept",
          Join({sources, typedOver, {{62002, 0, "FALSE"}}}), {{62010, 0, "90"}, {62011, 0, RV_NULL}},
          {{{{62010, 0, "50"}, {62011, 0, "手"}}, {{62010, 0, "50"}, {62011, 0, "手"}}}}},  // not emptied again
         {{62010, 0, 1}, {62011, 0, 1}}},
        {{__LINE__, "on without documents from calculation: the total input fixed and emptied",
          Join(sources, {{62001, 0, "TRUE"}, {62002, 0, "TRUE"}, {62002, 0, "FALSE"}}),
          {{62010, 0, RV_NULL}, {62011, 0, RV_NULL}}},
         {{62010, 0, 1}, {62011, 0, 1}}},
        {{__LINE__, "off again: the total calculated from its source, the text left as input",
          Join({sources, {{62001, 0, "TRUE"}}, {{62010, 0, "50"}, {62011, 0, "手"}, {62001, 0, "FALSE"}}}),
          {{62010, 0, "100"}, {62011, 0, "手"}}},
         {{62010, 0, 4}, {62011, 0, 1}}},
    });
    // clang-format on
}

TEST_F(KitSharedBases, AnOffsetCopyOfASwitchSetsTheCopysItems)
{
    EXPECT_EQ(kRvMap_Switches(62010), 62110);
    auto make = [this] {
        for (int id : {62001, 62002, 62101, 62102})
            Input(id, kFlag);
        for (int id : {62005, 62105})
            Input(id, kAmount);
        for (int id : {62006, 62106})
            Input(id, kText);
        Keep(new CTestSw_Total);
        Keep(new CTestSw_Text);
        Keep(new CTestSw_Ctrl);
        Keep(new CTestSwS_Total);
        Keep(new CTestSwS_Text);
        Keep(new CTestSwS_Ctrl);
    };
    // clang-format off
    RunWithModes(make, {
        {{__LINE__, "the copy on without documents, the first page off",
          {{62005, 0, "1"}, {62105, 0, "2"}, {62101, 0, "TRUE"}},
          {{62010, 0, "1"}, {62110, 0, RV_NULL}}},
         {{62010, 0, 4}, {62011, 0, 3}, {62110, 0, 1}, {62111, 0, 1}}},
        {{__LINE__, "the first page on with documents, the copy off",
          {{62001, 0, "TRUE"}, {62002, 0, "TRUE"}, {62105, 0, "2"}}, {{62110, 0, "2"}}},
         {{62010, 0, 3}, {62110, 0, 4}, {62111, 0, 3}}},
    });
    // clang-format on
}

// --- the forcing rule ---------------------------------------------------------------------------------------
// While the flag 62201 is TRUE, the switch 62220 puts 62210 (made in mode 3)
// and 62211 (made in mode 4), both copies of 62205, into mode 3, whatever
// mode they are in, and empties nothing; while it is not, it does nothing.

int ForceState(const int* reads) { return RvIsTrue(reads[0]) ? 0 : -1; }
inline constexpr RvModeTarget kForceTargets[] = {{62210, {3}}, {62211, {3}}, {62219, {3}}, {-1, {}}};
inline constexpr RvModeSwitch kForceSwitch = {ForceState, kForceTargets, RvModeRule::Force, RvOnInput::Keep};

RV_ITEM(CTestForced, CRvCopy<CIDInputCalcNumber>, 62210, (62205));
RV_ITEM(CTestForcedFixed, CRvCopy<CIDInputCalcNumber>, 62211, (62205), RvIC{IDC_IC_CALC_FIXED, IDC_IC_CALC_FIXED});
RV_ITEM(CTestForceCtrl, CRvModeSwitch<CCmxIDCtrl>, 62220, (62201), kForceSwitch);

TEST_F(KitSharedBases, TheForcingRuleTakesEveryItemBackToCalculation)
{
    auto make = [this] {
        Input(62201, kFlag);
        Input(62205, kAmount);
        Keep(new CTestForced);
        Keep(new CTestForcedFixed);
        Keep(new CTestForceCtrl);
    };
    const std::vector<RvCell> typed = {{62205, 0, "10"}, {62210, 0, "7", IDC_IC_INPUT}};
    // clang-format off
    RunWithModes(make, {
        {{__LINE__, "off: nothing is switched, the typed amount stays", typed, {{62210, 0, "7"}, {62211, 0, "10"}}},
         {{62210, 0, 2}, {62211, 0, 4}}},
        {{__LINE__, "on: the typed item calculates again, the fixed one becomes switchable",
          Join(typed, {{62201, 0, "TRUE"}}), {{62210, 0, "10"}, {62211, 0, "10"}},
          {{{{62201, 0, "FALSE"}}, {{62210, 0, "10"}}},  // nothing goes back to input
           {{{62210, 0, "7", IDC_IC_INPUT}, {62201, 0, "TRUE"}}, {{62210, 0, "10"}}}}},
         {{62210, 0, 3}, {62211, 0, 3}}},
        {{__LINE__, "switched off after on: the modes stay", Join(typed, {{62201, 0, "TRUE"}, {62201, 0, "FALSE"}}),
          {{62210, 0, "10"}}},
         {{62210, 0, 3}, {62211, 0, 3}}},
    });
    // clang-format on
}

// --- every row, and items put back to their initial values -----------------------------------------------------
// Rows of the group 62339: an amount 62331 and two linked items 62332 and
// 62333 (input-or-calculated, made in mode 1 with the initial value 0; their
// rule empties them while they calculate). While the link flag 62341 is
// TRUE, the switch 62340 makes every row of 62332 an input (mode 2) and the
// switch 62345 row 0 of 62333; otherwise 62340 puts every row of 62332 back
// to mode 1 and its initial value, and 62345 row 0 of 62333 to mode 1,
// emptied.

template <int ItemId>
class CTestLinked : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = ItemId;
    CTestLinked() : CRvCalc(kRvSameIds, RvIC{IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED})
    {
        Register(kId, nullptr);
        SetInitialValue(CCmxIsValueBCD(0));
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CTestLinked; }
};

int LinkState(const int* reads) { return RvIsTrue(reads[0]) ? 0 : 1; }
inline constexpr RvModeTarget kEveryRowTargets[] = {{62332, {2, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kEveryRow = {LinkState, kEveryRowTargets, RvModeRule::Common, RvOnInput::Initialize,
                                           RvModeRows::Every};
inline constexpr RvModeTarget kFirstRowTargets[] = {{62333, {2, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kFirstRow = {LinkState, kFirstRowTargets};

RV_GROUP(CTestLinkedRows, 62339, (62331, 62332, 62333));
RV_ITEM(CTestEveryRowCtrl, CRvModeSwitch<CCmxIDCtrl>, 62340, (62341, 62339), kEveryRow);
RV_ITEM(CTestFirstRowCtrl, CRvModeSwitch<CCmxIDCtrl>, 62345, (62341), kFirstRow);

TEST_F(KitSharedBases, EveryRowOrRowZeroAndTheInitialValueOfWhatBecomesInput)
{
    auto make = [this] {
        Input(62341, kFlag);
        Input(62331, kAmountRows);
        Keep(new CTestLinked<62332>);
        Keep(new CTestLinked<62333>);
        Keep(new CTestLinkedRows);
        Keep(new CTestEveryRowCtrl);
        Keep(new CTestFirstRowCtrl);
    };
    const std::vector<RvCell> linked = {{62331, 2, "5"}, {62341, 0, "TRUE"}};
    const std::vector<RvCell> typed = {{62332, 1, "3"}, {62333, 0, "4"}, {62333, 1, "6"}};
    // clang-format off
    RunWithModes(make, {
        {{__LINE__, "linked: every row of 62332 an input, of 62333 row 0 only", linked,
          {{62332, 0, "0"}, {62332, 2, "0"}, {62333, 0, "0"}}, {{typed, typed}}},
         {{62332, 0, 2}, {62332, 1, 2}, {62332, 2, 2}, {62333, 0, 2}, {62333, 1, 1}, {62333, 2, 1}}},
        {{__LINE__, "unlinked: every row of 62332 back to 0, row 0 of 62333 emptied, its row 1 as typed",
          Join({linked, typed, {{62341, 0, "FALSE"}}}),
          {{62332, 0, "0"}, {62332, 1, "0"}, {62332, 2, "0"}, {62333, 0, RV_NULL}, {62333, 1, "6"}}},
         {{62332, 0, 1}, {62332, 1, 1}, {62332, 2, 1}, {62333, 0, 1}, {62333, 1, 1}}},
        {{__LINE__, "without rows nothing is switched", {{62341, 0, "TRUE"}}, {{62332, 0, kNoRow}}}, {}},
    });
    // clang-format on
}

// --- an item made calculated, put back to its initial value as an input -----------------------------------------
// While the flag 62451 is TRUE the switch 62460 wants 62450 (a copy of 62455,
// made in mode 3 with mode 3 its initial mode) calculated, else an input
// (mode 1) put back to its initial value. The initial mode calculates, so the
// switch sets the input again after the value is put back: the item stays an
// input that the user types into, and a later run keeps what is typed.

int WithheldState(const int* reads) { return RvIsTrue(reads[0]) ? 0 : 1; }
inline constexpr RvModeTarget kWithheldTargets[] = {{62450, {3, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kWithheldSwitch = {WithheldState, kWithheldTargets, RvModeRule::Common,
                                                 RvOnInput::Initialize};
RV_ITEM(CTestWithheld, CRvCopy<CIDInputCalcNumber>, 62450, (62455));
RV_ITEM(CTestWithheldCtrl, CRvModeSwitch<CCmxIDCtrl>, 62460, (62451), kWithheldSwitch);

TEST_F(KitSharedBases, AnItemMadeCalculatedStaysAnInputOnceItsValueIsPutBack)
{
    auto make = [this] {
        Input(62451, kFlag);
        Input(62455, kAmount);
        Keep(new CTestWithheld);
        Keep(new CTestWithheldCtrl);
    };
    const std::vector<RvCell> calculated = {{62455, 0, "300"}, {62451, 0, "TRUE"}};
    // clang-format off
    RunWithModes(make, {
        {{__LINE__, "calculated while the flag is TRUE", calculated, {{62450, 0, "300"}}}, {{62450, 0, 3}}},
        {{__LINE__, "the flag off: an input, emptied; what is typed then stands through later runs",
          Join(calculated, {{62451, 0, "FALSE"}}), {{62450, 0, RV_NULL}},
          {{{{62450, 0, "153150"}}, {{62450, 0, "153150"}}},
           {{{62455, 0, "400"}}, {{62450, 0, "153150"}}}}},
         {{62450, 0, 1}}},
        {{__LINE__, "the user's input (mode 2) when the flag goes off: an input with the user's figure",
          Join(calculated, {{62450, 0, "90", IDC_IC_INPUT}, {62451, 0, "FALSE"}}), {{62450, 0, "90"}}},
         {{62450, 0, 1}}},
        {{__LINE__, "no flag at all from the start: an input, empty", {{62455, 0, "300"}}, {{62450, 0, RV_NULL}}},
         {{62450, 0, 1}}},
    });
    // clang-format on
}

// --- what a family does after a switch -------------------------------------------------------------------------
// While the flag 62401 is TRUE the switch 62420 makes 62410 (a copy of 62405)
// an input, emptied, else calculated; after a run that changed its mode it
// empties the figure 62402.

int HookState(const int* reads) { return RvIsTrue(reads[0]) ? 1 : 0; }
inline constexpr RvModeTarget kHookTargets[] = {{62410, {3, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kHookSwitch = {HookState, kHookTargets};

RV_ITEM(CTestHookTarget, CRvCopy<CIDInputCalcNumber>, 62410, (62405));

class CTestHookedCtrl : public CRvModeSwitch<CCmxIDCtrl> {
public:
    static constexpr int kId = 62420;
    static constexpr int kReads[] = {62401, -1};
    CTestHookedCtrl() : CRvModeSwitch(kRvSameIds, kId, kReads, kHookSwitch) {}

protected:
    void Switched() override { CIDObject::zClearValue(62402, 0); }
};

TEST_F(KitSharedBases, WhatFollowsASwitchRunsOnlyAfterAChange)
{
    auto make = [this] {
        Input(62401, kFlag);
        Input(62402, kAmount);
        Input(62405, kAmount);
        Keep(new CTestHookTarget);
        Keep(new CTestHookedCtrl);
    };
    // clang-format off
    RunWithModes(make, {
        {{__LINE__, "no change of mode: the figure stays", {{62402, 0, "7"}, {62405, 0, "1"}, {62401, 0, "FALSE"}},
          {{62402, 0, "7"}, {62410, 0, "1"}}},
         {{62410, 0, 3}}},
        {{__LINE__, "a change empties the figure; a run that changes nothing leaves what is typed after",
          {{62402, 0, "7"}, {62405, 0, "1"}, {62401, 0, "TRUE"}}, {{62402, 0, RV_NULL}, {62410, 0, RV_NULL}},
          {{{{62402, 0, "8"}}, {{62402, 0, "8"}}}}},
         {{62410, 0, 1}}},
    });
    // clang-format on
}

// --- print copies -----------------------------------------------------------------------------------------------
// The option 62501 gates the flag copy 62510 of 62502 (option first) and the
// copies 62511 of the text 62503 and 62512 of the amount 62504, which read
// their source first.

RV_ITEM(CTestFlagPrn, CRvGatedFlag<CIDCalcBOOL>, 62510, (62501, 62502));
RV_ITEM(CTestTextPrn, CRvSourceGatedCopy<CIDCalcString>, 62511, (62503, 62501));
RV_ITEM(CTestAmountPrn, CRvSourceGatedCopy<CIDCalcNumber>, 62512, (62504, 62501));

TEST_F(KitSharedBases, PrintCopiesOfFlagsResetToFalseAndCopiesReadingTheirSourceFirst)
{
    auto make = [this] {
        for (int id : {62501, 62502})
            Input(id, kFlag);
        Input(62503, kText);
        Input(62504, kAmount);
        Keep(new CTestFlagPrn);
        Keep(new CTestTextPrn);
        Keep(new CTestAmountPrn);
    };
    const std::vector<RvCell> sources = {{62502, 0, "TRUE"}, {62503, 0, "名前"}, {62504, 0, "5"}};
    // clang-format off
    RunOn(make, {
        {__LINE__, "a null option is off: the flag copy FALSE, the others null", sources,
         {{62510, 0, "FALSE"}, {62511, 0, RV_NULL}, {62512, 0, RV_NULL}}},
        {__LINE__, "option FALSE", Join(sources, {{62501, 0, "FALSE"}}),
         {{62510, 0, "FALSE"}, {62511, 0, RV_NULL}, {62512, 0, RV_NULL}}},
        {__LINE__, "option TRUE: each source as it is", Join(sources, {{62501, 0, "TRUE"}}),
         {{62510, 0, "TRUE"}, {62511, 0, "名前"}, {62512, 0, "5"}},
         {{{{62502, 0, "FALSE"}, {62504, 0, "0"}}, {{62510, 0, "FALSE"}, {62512, 0, "0"}}},
          {{{62502, 0, RV_NULL}, {62503, 0, RV_NULL}}, {{62510, 0, RV_NULL}, {62511, 0, RV_NULL}}},  // null stays null
          {{{62501, 0, "FALSE"}}, {{62510, 0, "FALSE"}, {62512, 0, RV_NULL}}}}},
        {__LINE__, "option TRUE over null sources", {{62501, 0, "TRUE"}},
         {{62510, 0, RV_NULL}, {62511, 0, RV_NULL}, {62512, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- marks and disable flags --------------------------------------------------------------------------------------
// Marks of the choice 62601: 62610 for 1 read as a whole number, 62611 for 2
// as an amount, 62612 for 0 read as a whole number and 62613 for 0 as an
// amount. The rows of 62602 (group 62629) are positions in the share-kind
// list, whose position 2 has code 2 (listed shares): the mark 62620 of code 2.
// The disable flag 62710 of the switch 62701.

RV_ITEM(CTestMarkOne, CRvMark<CIDCalcBOOL>, 62610, (62601), 1);
RV_ITEM(CTestMarkTwo, CRvMark<CIDCalcBOOL>, 62611, (62601), 2, RvChoice::Amount);
RV_ITEM(CTestMarkZero, CRvMark<CIDCalcBOOL>, 62612, (62601), 0);
RV_ITEM(CTestMarkZeroAmount, CRvMark<CIDCalcBOOL>, 62613, (62601), 0, RvChoice::Amount);
RV_ITEM(CTestMarkListed, CRvMark<CRvRows<CIDCalcBOOL>>, 62620, (62602), RvxGetKabushikiKubunValue, 2);
RV_GROUP(CTestMarkRows, 62629, (62602, 62620));
RV_ITEM(CTestDisable, CRvDisableFlag<CIDCalcBOOL>, 62710, (62701));

TEST_F(KitSharedBases, MarksAreTrueOrNullAndDisableFlagsTrueOrFalse)
{
    auto make = [this] {
        Input(62601, kAmount);
        Input(62602, kAmountRows);
        Input(62701, kAmount);
        Keep(new CTestMarkOne);
        Keep(new CTestMarkTwo);
        Keep(new CTestMarkZero);
        Keep(new CTestMarkZeroAmount);
        Keep(new CTestMarkListed);
        Keep(new CTestMarkRows);
        Keep(new CTestDisable);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "no choice: a whole number 0, as an amount nothing; no switch disables",
         {}, {{62610, 0, RV_NULL}, {62611, 0, RV_NULL}, {62612, 0, "TRUE"}, {62613, 0, RV_NULL},
              {62710, 0, "TRUE"}}},
        {__LINE__, "choice 1", {{62601, 0, "1"}},
         {{62610, 0, "TRUE"}, {62611, 0, RV_NULL}, {62612, 0, RV_NULL}, {62613, 0, RV_NULL}}},
        {__LINE__, "choice 2", {{62601, 0, "2"}}, {{62610, 0, RV_NULL}, {62611, 0, "TRUE"}}},
        {__LINE__, "choice 0", {{62601, 0, "0"}}, {{62612, 0, "TRUE"}, {62613, 0, "TRUE"}}},
        {__LINE__, "2.5 is 2 as a whole number, not as an amount", {{62601, 0, "2.5"}},
         {{62610, 0, RV_NULL}, {62611, 0, RV_NULL}},
         {{{{62601, 0, "1.5"}}, {{62610, 0, "TRUE"}, {62611, 0, RV_NULL}}}}},
        {__LINE__, "the code of each row's position: listed, general, a position not listed, none",
         {{62602, 0, "2"}, {62602, 1, "1"}, {62602, 2, "5"}, {62602, 3, RV_NULL}},
         {{62620, 0, "TRUE"}, {62620, 1, RV_NULL}, {62620, 2, RV_NULL}, {62620, 3, RV_NULL}},
         {{{{62602, 1, "2"}}, {{62620, 1, "TRUE"}, {62620, 0, "TRUE"}}}}},
        {__LINE__, "the switch 1 clears the disable flag", {{62701, 0, "1"}}, {{62710, 0, "FALSE"}},
         {{{{62701, 0, "0"}}, {{62710, 0, "TRUE"}}},
          {{{62701, 0, "2"}}, {{62710, 0, "TRUE"}}},
          {{{62701, 0, "1.5"}}, {{62710, 0, "TRUE"}}},  // compared as an amount
          {{{62701, 0, "1.0"}}, {{62710, 0, "FALSE"}}},
          {{{62701, 0, RV_NULL}}, {{62710, 0, "TRUE"}}}}},
    });
    // clang-format on
}

// --- a page count that numbers one page --------------------------------------------------------------------------

RV_ITEM(CTestOnePageCount, CRvPageCount<CCmxIDCtrl>, 62810, (62801), 62811, RvPageRows::FromOnePage);
RV_ITEM(CTestOnePageNumber, CRvPageNumber<CRvRows<CIDCalcString>>, 62811, (), 62801);

TEST_F(KitSharedBases, APageCountFromOnePageNumbersASinglePage)
{
    auto make = [this] {
        Input(62801, kAmount);
        Keep(new CTestOnePageNumber);
        Keep(new CTestOnePageCount);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "three pages, then one, then none", {{62801, 0, "3"}},
         {{62811, 0, "1/3"}, {62811, 1, "2/3"}, {62811, 2, "3/3"}},
         {{{{62801, 0, "2"}}, {{62811, 0, "1/2"}, {62811, 1, "2/2"}, {62811, 2, kNoRow}}},
          {{{62801, 0, "1"}}, {{62811, 0, "1/1"}, {62811, 1, kNoRow}}},
          {{{62801, 0, RV_NULL}}, {{62811, 0, kNoRow}}}}},
        {__LINE__, "no page count", {}, {{62811, 0, kNoRow}}},
        {__LINE__, "a count of 0", {{62801, 0, "0"}}, {{62811, 0, kNoRow}}},
        {__LINE__, "a count that is no whole number is refused", {Refused(62801, 0, "0.5")},
         {{62801, 0, RV_NULL}, {62811, 0, kNoRow}}},
        {__LINE__, "a negative count is refused", {Refused(62801, 0, "-2")}, {{62801, 0, RV_NULL}, {62811, 0, kNoRow}}},
    });
    // clang-format on
}

}  // namespace
