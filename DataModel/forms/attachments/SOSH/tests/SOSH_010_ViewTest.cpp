// The free list of the transmission form: the view rows rebuilt from the
// linked documents and the other-document rows, and the two exported
// operations over the form's real items, worked out by hand.
#include "DataModel/forms/attachments/SOSH/tests/SoshTestKit.h"
#include "DataModel/helpers/sheets/RvOtherPartyDocs.h"

using namespace soshtest;

namespace {

class SoshView : public CSoshTest {
protected:
    // The family's items, the inputs set one by one and all recalculated.
    void Given(const std::vector<RvCell>& inputs)
    {
        MakeFamilies({"SOSH"});
        for (const RvCell& c : inputs) {
            std::string why;
            ASSERT_TRUE(SetValue(c, why)) << "line " << c.id << ": " << why;
        }
        Recalculate();
    }
    static void Recalculate()
    {
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    }
    // Each (item, row, value) as ValueText gives it.
    static void Expect(int line, const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells)
            EXPECT_EQ(ValueText(c.id, c.row), c.value ? c.value : "<null>")
                << "line " << line << ": item " << c.id << " row " << c.row;
    }
};

const char* const T = "TRUE";
const char* const F = "FALSE";

// Documents judged 1 by their form kinds: rows 0 (480), 8 (280) and 34 (8010).
const std::vector<RvCell> kThreeLinked = Selected({"480", "280", "8010"});
// Two documents of the user's own, the second marked in column 2 only.
const std::vector<RvCell> kTwoOthers = {{18761, 0, "その他"}, {18762, 0, "書類A"}, {18762, 1, "書類B"}, {18764, 1, T}};

TEST_F(SoshView, LinkedDocumentsThenTheUsersOwn)
{
    Given(Join(kThreeLinked, kTwoOthers));
    EXPECT_EQ(CIDObject::zGetArraySize(18776), 5);
    Expect(__LINE__, {{18769, 0, "0"},
                      {18769, 1, "0"},
                      {18769, 2, "0"},
                      {18769, 3, "1"},
                      {18769, 4, "1"},
                      {18770, 0, "公的年金等関係"},
                      {18771, 0, "公的年金等以外の合計所得金額の計算書"},
                      {18770, 1, "損益通算関係"},
                      {18771, 1, "損益の通算の計算書"},
                      {18770, 2, "更正の請求関係"},
                      {18771, 2, "更正の請求書"},
                      {18772, 0, T},
                      {18773, 0, N},
                      {18774, 0, N},
                      {18775, 0, N},
                      {18770, 3, "その他"},
                      {18771, 3, "書類A"},
                      {18772, 3, N},
                      {18773, 3, N},
                      {18770, 4, N},
                      {18771, 4, "書類B"},
                      {18772, 4, N},
                      {18773, 4, T},
                      {18774, 4, N},
                      {18775, 4, N}});
}

TEST_F(SoshView, IncludeFlagZeroKeepsAJudgedDocumentOut)
{
    // Row 8's include flag (18552) off: rows 0 and 34 stay, in row order.
    Given(Join(kThreeLinked, {{18552, 0, F}}));
    EXPECT_EQ(CIDObject::zGetArraySize(18776), 2);
    Expect(__LINE__, {{18545, 0, T}, {18771, 0, "公的年金等以外の合計所得金額の計算書"}, {18771, 1, "更正の請求書"}});
}

TEST_F(SoshView, ManualChecklistShowsOnlyTheUsersDocuments)
{
    Given(Join(kThreeLinked, {{18382, 0, "1"}}));
    EXPECT_EQ(CIDObject::zGetArraySize(18776), 0);

    Given(Join({kThreeLinked, {{18382, 0, "1"}}, kTwoOthers}));
    EXPECT_EQ(CIDObject::zGetArraySize(18776), 2);
    Expect(__LINE__, {{18769, 0, "1"}, {18771, 0, "書類A"}, {18769, 1, "1"}, {18771, 1, "書類B"}, {18773, 1, T}});
}

TEST_F(SoshView, RebuiltOnEveryChange)
{
    Given(Join(kThreeLinked, kTwoOthers));
    ASSERT_EQ(CIDObject::zGetArraySize(18776), 5);
    // A text of an other-document row changed: the same rows, the new text.
    std::string why;
    ASSERT_TRUE(SetValue({18762, 0, "書類C"}, why)) << why;
    Recalculate();
    EXPECT_EQ(CIDObject::zGetArraySize(18776), 5);
    Expect(__LINE__, {{18771, 3, "書類C"}, {18769, 3, "1"}, {18771, 0, "公的年金等以外の合計所得金額の計算書"}});
    // Switched to manual: the linked documents leave the view.
    ASSERT_TRUE(SetValue({18382, 0, "1"}, why)) << why;
    Recalculate();
    EXPECT_EQ(CIDObject::zGetArraySize(18776), 2);
    Expect(__LINE__, {{18771, 0, "書類C"}, {18771, 1, "書類B"}});
}

TEST_F(SoshView, FixSetsTheCellsFromTheirFlagsInManualMode)
{
    // Typed: 00090 0 (flag 1), 00330 0 (flag 1), 00100 1 (no flag), 00340 1
    // and 01000 1 (their flags 18412 and 18436 are 1), 00990 0 (flag 1),
    // 00715 1, and the free boxes 18425, 18471, 18472 ticked.
    Given(Join(Selected({"150", "3050"}), {{18382, 0, "1"},
                                           {18388, 0, "0"},
                                           {18409, 0, "0"},
                                           {18390, 0, "1"},
                                           {18411, 0, "1"},
                                           {18435, 0, "1"},
                                           {18433, 0, "0"},
                                           {18464, 0, "1"},
                                           {18425, 0, T},
                                           {18471, 0, T},
                                           {18472, 0, T}}));
    Expect(__LINE__, {{18388, 0, "0"}, {18411, 0, "1"}, {18412, 0, T}, {18436, 0, T}});
    RvxBringSosh010_Fix();
    Recalculate();
    Expect(__LINE__, {{18388, 0, "1"},
                      {18409, 0, "1"},
                      {18390, 0, "0"},
                      {18411, 0, "0"},
                      {18435, 0, "0"},
                      {18433, 0, "1"},
                      {18464, 0, "1"},
                      {18425, 0, T},
                      {18471, 0, F},
                      {18472, 0, F}});
}

TEST_F(SoshView, OtherRowsTakeTheLinkedDocumentsFirst)
{
    Given(Join(Selected({"480", "280"}), {{18762, 0, "自分の書類"}, {18765, 0, T}}));
    RvxBringSosh010_Other(0);
    Recalculate();
    EXPECT_EQ(CIDObject::zGetArraySize(18768), 3);
    Expect(__LINE__, {{18761, 0, "公的年金等関係"},
                      {18762, 0, "公的年金等以外の合計所得金額の計算書"},
                      {18763, 0, T},
                      {18762, 1, "損益の通算の計算書"},
                      {18762, 2, "自分の書類"},
                      {18765, 2, T}});
    // The view: the two linked documents, then the three other rows.
    EXPECT_EQ(CIDObject::zGetArraySize(18776), 5);
    Expect(__LINE__, {{18771, 2, "公的年金等以外の合計所得金額の計算書"}, {18769, 2, "1"}, {18771, 4, "自分の書類"}});
}

}  // namespace
