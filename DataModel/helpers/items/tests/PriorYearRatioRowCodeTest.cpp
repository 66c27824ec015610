// Prior-year account matching, the line split, the exact sum of ratios and
// the row codes of detail rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataModel/helpers/items/RvPriorYearMatch.h"
#include "DataModel/helpers/tax/RvProportional.h"
#include "DataModel/helpers/items/RvRowCodes.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"

using helpertest::ItemOps;

namespace {

KamokuData Account(const char* name, const char* amount)
{
    KamokuData k;
    if (name)
        k.name = name;
    if (amount)
        k.amount = CCmxIsValueBCD(amount);
    return k;
}

std::string Line(const MatchData& m)
{
    return fieldtest::Str(m.name) + " " + fieldtest::Str(m.amount1) + " " + fieldtest::Str(m.amount2) + " " +
           std::to_string(m.matched);
}

std::vector<std::string> Lines(std::vector<KamokuData> first, std::vector<KamokuData> second)
{
    std::vector<std::string> out;
    for (const MatchData& m : RvxZEHIMatch(first, second))
        out.push_back(Line(m));
    return out;
}

}  // namespace

TEST(PriorYearMatch, PairsByNameInOrderOfOccurrence)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Lines({Account("A", "100"), Account("B", "200")}, {Account("B", "150"), Account("C", "50")}),
              (V{"A 100 <null> 0", "B 200 150 1", "C <null> 50 1"}));
    EXPECT_EQ(Lines({Account("A", "1"), Account("A", "2")}, {Account("A", "3")}), (V{"A 1 3 1", "A 2 <null> 0"}));
    // Second-list lines never pair with each other.
    EXPECT_EQ(Lines({}, {Account("C", "1"), Account("C", "2")}), (V{"C <null> 1 1", "C <null> 2 1"}));
    // Blank accounts are left out; a nameless amount pairs only with a nameless line.
    EXPECT_EQ(Lines({Account(nullptr, nullptr), Account(nullptr, "5"), Account("A", "1")},
                    {Account(nullptr, nullptr), Account("A", "9"), Account(nullptr, "6")}),
              (V{"<null> 5 6 1", "A 1 9 1"}));
}

TEST(PriorYearMatch, SplitIndex)
{
    const int cases[][3] = {{6, 6, 6}, {4, 6, 6}, {7, 6, 5}, {8, 6, 4}, {12, 6, 0}, {13, 6, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RvxGetSplitIdx(c[0], c[1]), c[2]) << c[0] << " on " << c[1];
}

class Ratios : public ItemOps {
protected:
    // Numerators in 500, denominators in 501, one row per fraction; an empty
    // text leaves the part null.
    CRvxProportional Sum(const std::vector<std::pair<const char*, const char*>>& fractions)
    {
        Input(500, true);
        Input(501, true);
        CIDObject::zSetArraySize(500, static_cast<int>(fractions.size()));
        CIDObject::zSetArraySize(501, static_cast<int>(fractions.size()));
        for (std::size_t i = 0; i < fractions.size(); ++i) {
            if (*fractions[i].first)
                CIDObject::zSetBCDValue(500, static_cast<int>(i), CCmxIsValueBCD(fractions[i].first));
            if (*fractions[i].second)
                CIDObject::zSetBCDValue(501, static_cast<int>(i), CCmxIsValueBCD(fractions[i].second));
        }
        CRvxProportional p;
        p.AddWariai(500, 501);
        return p;
    }
};

TEST_F(Ratios, ExactSums)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> fractions;
        int ok;
        const char* n;
        const char* d;
        int just;
    } cases[] = {
        {{{"1", "3"}, {"1", "6"}, {"1", "2"}}, 1, "1", "1", 1},
        {{{"1", "3"}, {"1", "3"}}, 1, "2", "3", 0},
        {{{"-1", "-4"}, {"3", "4"}}, 1, "1", "1", 1},
        {{{"1", "4"}, {"", "8"}, {"", ""}, {"1", "12"}}, 1, "1", "3", 0},
        {{{"2", "4"}}, 1, "1", "2", 0},
        {{{"3", "-3"}}, 1, "-1", "1", 0},
        {{{"1", "0"}}, 0, "<null>", "<null>", 0},
        {{{"1", "2"}, {"1", ""}}, 0, "<null>", "<null>", 0},
        {{}, 1, "<null>", "<null>", 1},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CRvxProportional p = Sum(c.fractions);
        CCmxIsValueBCD n(7), d(7);
        EXPECT_EQ(p.GetTotalValue(n, d), c.ok) << c.fractions.size();
        EXPECT_EQ(fieldtest::Str(n), c.n);
        EXPECT_EQ(fieldtest::Str(d), c.d);
        EXPECT_EQ(p.IsJustDivide(), c.just);
    }
}

TEST_F(Ratios, RowCountsThatDifferAddNothing)
{
    Input(500, true);
    Input(501, true);
    CIDObject::zSetArraySize(500, 2);
    CIDObject::zSetArraySize(501, 1);
    CIDObject::zSetBCDValue(500, 0, CCmxIsValueBCD(1));
    CIDObject::zSetBCDValue(501, 0, CCmxIsValueBCD(0));
    CRvxProportional p;
    p.AddWariai(500, 501);
    CCmxIsValueBCD n, d;
    EXPECT_EQ(p.GetTotalValue(n, d), 1);  // no fraction, so not the bad 1/0
    p.AddWariai(500, 0, 999, 0);          // a missing denominator item
    EXPECT_EQ(p.GetTotalValue(n, d), 0);
}

class RowCodes : public ItemOps {
protected:
    static constexpr int kCounter = 900;
    void SetUp() override
    {
        ItemOps::SetUp();
        Input(kCounter);
    }
    static std::string Code(int id, int row) { return TextAt(id, row); }
};

TEST_F(RowCodes, CounterRisesBeforeTheCode)
{
    Texts(17620);
    Texts(17689);
    CIDObject::zSetArraySize(17620, 1);
    CIDObject::zSetArraySize(17689, 2);
    RvxUpdateRowCode(17620, 0, kCounter, 0);
    EXPECT_EQ(Code(17620, 0), "00000301101000000001");
    EXPECT_EQ(Amount(kCounter, 0), "1");
    RvxUpdateRowCode(17689, 0, kCounter, 0);
    RvxUpdateRowCode(17689, 1, kCounter, 0);
    EXPECT_EQ(Code(17689, 0), "00000302101000000002");
    EXPECT_EQ(Code(17689, 1), "00000302101000000003");
    EXPECT_EQ(Amount(kCounter, 0), "3");
    // The second item of a form takes its own sub-number.
    Texts(17715);
    CIDObject::zSetArraySize(17715, 1);
    RvxUpdateRowCode(17715, 0, kCounter, 0);
    EXPECT_EQ(Code(17715, 0), "00000302102000000004");
}

TEST_F(RowCodes, ItemWithoutCodesChangesNothing)
{
    Texts(555);
    CIDObject::zSetArraySize(555, 1);
    RvxUpdateRowCode(555, 0, kCounter, 0);
    EXPECT_EQ(Code(555, 0), "<null>");
    EXPECT_EQ(Amount(kCounter, 0), "<null>");
}

TEST_F(RowCodes, EmptyCodesAreFilledUpToTheRowCount)
{
    Texts(17620);
    Input(800, true);
    CIDObject::zSetArraySize(800, 3);
    CIDObject::zSetArraySize(17620, 3);
    CIDObject::zSetStringValue(17620, 1, fieldtest::Text("keep"));
    RvxUpdateRowCodeTorihiki(800, 17620, kCounter, 0);
    EXPECT_EQ(Code(17620, 0), "00000301101000000001");
    EXPECT_EQ(Code(17620, 1), "keep");
    EXPECT_EQ(Code(17620, 2), "00000301101000000002");
}

TEST_F(RowCodes, AllRowsByTheirMembers)
{
    // Members: an input amount 700, a calculated one 701 and an
    // input-or-calculated one 702; 800 is the row-count item, also listed.
    Input(700, true);
    Seven(701, true);
    IC(702, IDC_IC_INPUT, true);
    Input(800, true);
    Texts(17620);
    for (int id : {700, 701, 702, 800, 17620})
        CIDObject::zSetArraySize(id, 4);
    CIDObject::zSetBCDValue(700, 0, CCmxIsValueBCD(5));            // row 0: an input value
    CIDObject::zSetBCDValue(800, 1, CCmxIsValueBCD(5));            // row 1: only the row-count item
    CIDObject::zSetStringValue(17620, 1, fieldtest::Text("old"));  // so its old code goes
    CIDObject::zSetBCDValue(702, 2, CCmxIsValueBCD(5));            // row 2: an input-or-calculated value
    CWordArray members;
    for (int id : {800, 700, 702})
        members.Add(static_cast<WORD>(id));
    RvxUpdateRowCodeAll(members, 800, 17620, kCounter, 0, 0);
    EXPECT_EQ(Code(17620, 0), "00000301101000000001");
    EXPECT_EQ(Code(17620, 1), "<null>");
    EXPECT_EQ(Code(17620, 2), "00000301101000000002");
    EXPECT_EQ(Code(17620, 3), "<null>");

    // A calculated member that holds a value counts as data under the kind
    // test: rows 1 and 3 get the next codes.
    members.Add(701);
    CIDObject::zCalcAll();
    RvxUpdateRowCodeAll(members, 800, 17620, kCounter, 0, 0);
    EXPECT_EQ(Code(17620, 1), "00000301101000000003");
    EXPECT_EQ(Code(17620, 3), "00000301101000000004");

    // Under the initial-value test, rows whose input members are back at
    // their initial values lose their codes.
    CWordArray inputs;
    for (int id : {800, 700, 702})
        inputs.Add(static_cast<WORD>(id));
    CIDObject::zSetBCDValue(700, 0, CCmxIsValueBCD());
    RvxUpdateRowCodeAll(inputs, 800, 17620, kCounter, 0, 1);
    EXPECT_EQ(Code(17620, 0), "<null>");
    EXPECT_EQ(Code(17620, 1), "<null>");
    EXPECT_EQ(Code(17620, 2), "00000301101000000002");
    EXPECT_EQ(Code(17620, 3), "<null>");
    EXPECT_EQ(Amount(kCounter, 0), "4");
}

TEST_F(RowCodes, WithoutRowCountItemOnlyRowZero)
{
    Input(700, true);
    Texts(17620);
    CIDObject::zSetArraySize(700, 2);
    CIDObject::zSetArraySize(17620, 2);
    CIDObject::zSetBCDValue(700, 0, CCmxIsValueBCD(1));
    CIDObject::zSetBCDValue(700, 1, CCmxIsValueBCD(1));
    CWordArray members;
    members.Add(700);
    RvxUpdateRowCodeAll(members, -1, 17620, kCounter, 0, 0);
    EXPECT_EQ(Code(17620, 0), "00000301101000000001");
    EXPECT_EQ(Code(17620, 1), "<null>");
}
