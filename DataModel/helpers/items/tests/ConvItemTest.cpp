// Carry-over of values between page 4 of the return, its annexes and the
// dialog items when the selection of kinds 60 and 65 changes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "DataModel/helpers/items/RvConvItem.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"
#include "DataModel/tests/fixtures/SheetSelKit.h"

namespace {

using helpertest::ICNumber;

// Page-4 items emptied when the annexes come, and those switched to
// calculation.
const std::vector<int> kCleared = {10073, 10074, 10075, 10076, 10079, 10080, 10081, 10082, 10083, 10085, 10086, 10089,
                                   10090, 10091, 10092, 10093, 10095, 10096, 10099, 10100, 10101, 10102, 10103, 10113,
                                   10115, 10117, 10119, 10121, 10123, 10125, 10133, 10136, 10139, 10142, 10145, 10148,
                                   10151, 10160, 10163, 10166, 10169, 10172, 10175, 10178, 10181, 10182, 10187};
const std::vector<int> kCalculated = {10072, 10105, 10106, 10114, 10116, 10118, 10120, 10122, 10124,
                                      10126, 10134, 10137, 10140, 10143, 10146, 10149, 10152, 10161,
                                      10164, 10167, 10170, 10173, 10176, 10179, 10183, 10184, 10189};
// Page-4 amounts and the annex items they move to.
const std::vector<std::pair<int, int>> kMoves = {
    {10113, 10422}, {10115, 10424}, {10117, 10426}, {10119, 10428}, {10121, 10430}, {10123, 10438}, {10125, 10440},
    {10133, 10463}, {10136, 10466}, {10139, 10469}, {10142, 10472}, {10145, 10475}, {10148, 10484}, {10151, 10487},
    {10160, 10499}, {10163, 10502}, {10166, 10505}, {10169, 10508}, {10172, 10511}, {10175, 10526}, {10178, 10529}};
// Dialog items and the items whose sum they keep: when page 4 goes alone,
// and when the annexes go with it.
const std::vector<std::pair<int, std::vector<int>>> kPageFourTotals = {
    {3295, {10169, 10142, 10119, 10166, 10139, 10117, 10160, 10133, 10113}},
    {3296, {10172, 10145, 10121, 10163, 10136, 10115}},
    {3297, {10175, 10148, 10123}},
    {3304, {10178, 10151, 10125}}};
const std::vector<std::pair<int, std::vector<int>>> kAnnexTotals = {
    {3295, {10508, 10472, 10428, 10505, 10469, 10426, 10499, 10463, 10422}},
    {3296, {10511, 10475, 10430, 10502, 10466, 10424}},
    {3297, {10526, 10484, 10438}},
    {3298, {10578, 10576}},
    {3299, {10579, 10577}},
    {3300, {10514, 10573}},
    {3301, {10517, 10574}},
    {3302, {10520, 10478, 10432, 10407, 10395}},
    {3303, {10523, 10481, 10435, 10410, 10397}},
    {3304, {10529, 10487, 10440}},
    {3305, {10532, 10575}},
    {3306, {10535, 10490, 10442, 10413, 10399}}};

class Carry : public helpertest::SheetSelItems {
protected:
    // Sheet rows of kinds 60 and 65 (selected, created), then every item the
    // table names: the calculable page-4 items input-or-calculated in input
    // mode, every other one an input amount.
    void Build(bool sel60, bool made60, bool sel65, bool made65)
    {
        MakeSheetRows({{60, sel60}, {65, sel65}});
        CIDObject::zSetBOOLValue(372, 0, CCmxIsValueBOOL(made60 ? 1 : 0));
        CIDObject::zSetBOOLValue(372, 1, CCmxIsValueBOOL(made65 ? 1 : 0));
        std::set<int> ids(kCleared.begin(), kCleared.end());
        ids.insert(10192);
        for (const auto& m : kMoves)
            ids.insert(m.second);
        for (const auto* list : {&kPageFourTotals, &kAnnexTotals})
            for (const auto& t : *list) {
                ids.insert(t.first);
                ids.insert(t.second.begin(), t.second.end());
            }
        for (int id : kCalculated)
            Make(std::make_unique<ICNumber>(id, IDC_IC_INPUT, false));
        for (int id : ids)
            Input(id);
        // Each amount holds its own ID, so every move shows where it came from.
        for (int id : ids)
            CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(id));
        for (int id : kCalculated)
            CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(id));
    }
    int Run()
    {
        CRvAxConvItem conv;
        conv.PrepareConvert();
        conv.ConvertAll();
        const int saved = static_cast<int>(conv.GetSaveData().GetSize());
        conv.RestoreAll();
        return saved;
    }
    static std::string Amount(int id, int row) { return fieldtest::Str(CIDObject::zGetBCDValue(id, row)); }
    static IDC_IC_MODE Mode(int id) { return dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, 0))->GetICMode(); }
    static std::string Sum(const std::vector<int>& ids)
    {
        long sum = 0;
        for (int id : ids)
            sum += id;
        return std::to_string(sum);
    }
};

TEST(ConvTable, HasItsEntries) { EXPECT_EQ(CRvAxConvItem::GetTableSize(), 113); }

TEST_F(Carry, AnnexesComeWhilePageFourStays)
{
    Build(true, true, true, false);
    EXPECT_EQ(Run(), 21 + 1 + 75);
    for (const auto& [page4, annex] : kMoves)
        EXPECT_EQ(Amount(annex, 0), std::to_string(page4)) << annex;
    for (int id : kCleared)
        EXPECT_EQ(Amount(id, 0), "<null>") << id;
    for (int id : kCalculated) {
        EXPECT_EQ(Mode(id), IDC_IC_CALC) << id;
        EXPECT_EQ(Amount(id, 0), "100") << id;  // its calculation ran
    }
    EXPECT_EQ(Amount(10192, 0), "0");
    EXPECT_EQ(Amount(3295, 0), "3295");  // the dialog items are not touched
}

// A Calc that throws in the recalculation at the end of the restore passes
// to the caller; automatic calculation and row growth are on again.
TEST_F(Carry, AThrowingCalcInTheRestoreLeavesTheModesOn)
{
    Build(true, true, true, false);
    // Shared with the item, which the fixture still calculates after the
    // test's body has ended (the failed run left it pending).
    const auto fail = std::make_shared<bool>(false);
    Calc(9000, std::nullopt, [fail](fieldtest::CalcItem&) -> CCmxIsValueBCD {
        if (*fail)
            throw std::runtime_error("calculation failed");
        return CCmxIsValueBCD(1);
    });
    CRvAxConvItem conv;
    conv.PrepareConvert();
    conv.ConvertAll();
    *fail = true;
    CIDObject::zSetNonFixed(9000, 0);
    EXPECT_THROW(conv.RestoreAll(), std::runtime_error);
    EXPECT_EQ(CIDObject::zIsAutoCalc(), 1);
    EXPECT_EQ(CIDObject::zIsStructAutoGrow(), 1);
    *fail = false;
}

TEST_F(Carry, AnnexesGoWhilePageFourStays)
{
    Build(true, true, false, true);
    EXPECT_EQ(Run(), 21 + 1);
    for (const auto& [page4, annex] : kMoves) {
        EXPECT_EQ(Amount(page4, 0), std::to_string(annex)) << page4;
        EXPECT_EQ(Amount(annex, 0), std::to_string(annex)) << annex;
    }
    EXPECT_EQ(Amount(10192, 0), "0");
    EXPECT_EQ(Mode(10114), IDC_IC_INPUT);
}

TEST_F(Carry, PageFourGoesAlone)
{
    Build(false, true, true, true);
    Run();
    for (const auto& [dialog, items] : kPageFourTotals)
        EXPECT_EQ(Amount(dialog, 0), Sum(items)) << dialog;
    EXPECT_EQ(Amount(3298, 0), "3298");
    EXPECT_EQ(Amount(10113, 0), "10113");
}

TEST_F(Carry, EmptyTotalStaysEmpty)
{
    Build(false, true, true, true);
    for (int id : kPageFourTotals[0].second)
        CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD());
    Run();
    EXPECT_EQ(Amount(3295, 0), "<null>");
}

TEST_F(Carry, PageFourAndAnnexesGoTogether)
{
    Build(false, true, false, true);
    EXPECT_EQ(Run(), static_cast<int>(kAnnexTotals.size()) + 0);
    for (const auto& [dialog, items] : kAnnexTotals)
        EXPECT_EQ(Amount(dialog, 0), Sum(items)) << dialog;
}

TEST_F(Carry, NoChangeKeepsEverything)
{
    Build(true, true, true, true);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Amount(10113, 0), "10113");
}

TEST_F(Carry, SheetChangeOfEachKind)
{
    MakeSheetRows({{60, true}, {65, false}, {70, true}});
    CIDObject::zSetBOOLValue(372, 1, CCmxIsValueBOOL(1));
    CIDObject::zSetBOOLValue(372, 2, CCmxIsValueBOOL(1));
    CRvAxConvItem conv;
    conv.PrepareConvert();
    EXPECT_EQ(conv.GetSheetChange(60), 1);
    EXPECT_EQ(conv.GetSheetChange(65), -1);
    EXPECT_EQ(conv.GetSheetChange(70), 0);
    EXPECT_EQ(conv.GetSheetChange(99), 0);  // no row of the kind
}

}  // namespace
