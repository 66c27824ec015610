// The three income tables of the request for correction, as scenarios worked
// out by hand from the tables' rules: table 1 in the fixed order of the
// first page's income lines, tables 2 and 3 from the third page or, on a loss
// return, the fourth, rebuilt on every change. The return's pages stand in
// as plain inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class KousTables : public CRvKitTest {
protected:
    KousTables()
    {
        m_StandInFirst = {7633, 7637, 7638, 7639, 7640, 7641, 7695, 7696, 7697, 7698,
                          7699, 7702, 7703, 7704, 7707, 7711, 7712, 7713, 7714};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9002, 9003, 9005, 9006, 9007, 9008, 9009, 9011, 9012, 9013, 9014, 9015, 9016, 9018})
            m_StandInFirst.push_back(id);
        // The forestry and retirement incomes of the loss return's page 4 (1),
        // calculated there; the scenarios give them by hand.
        for (int id : {9920, 9933})
            m_StandInFirst.push_back(id);
        // The incomes, taxable amounts and taxes of page 3, calculated there.
        for (int id : {9730, 9731, 9732, 9733, 9734, 9735, 9736, 9739, 9740, 9743, 9747, 9748, 9751, 9755,
                       9756, 9767, 9775, 9781, 9784, 9790, 9793, 9796, 9797, 9798, 9799, 9801, 9802})
            m_StandInFirst.push_back(id);
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"KOUS"}, scenarios); }
};

// The row count of a table as a scenario checks it: the row group's size.
int Rows(int group) { return CIDObject::zGetArraySize(group); }

// --- table 1 ---------------------------------------------------------------------------------------

TEST_F(KousTables, Table1FollowsTheFixedOrder)
{
    Run({
        {__LINE__,
         "three lines entered out of order",
         {{9016, 0, "500"}, {9015, 0, "講演"}, {9011, 0, "0"}, {9002, 0, "小売"}, {9003, 0, "3000000"}},
         {{20326, 0, "事業 営業等"},
          {20327, 0, "小売"},
          {20328, 0, "3000000"},
          {20326, 1, "給与"},
          {20327, 1, N},
          {20328, 1, "0"},
          {20326, 2, "雑 その他"},
          {20327, 2, "講演"},
          {20328, 2, "500"}}},
        {__LINE__,
         "a companion text without its amount makes no row",
         {{9004, 0, "米"}, {9018, 0, "-20"}},
         {{20326, 0, "総合譲渡・一時"}, {20327, 0, N}, {20328, 0, "-20"}}},
    });
}

// Every line of the list with its text and companion.
TEST_F(KousTables, Table1EveryLine)
{
    struct Line {
        int amount;
        const char* text;
        int companion;
    };
    const Line lines[] = {{9003, "事業 営業等", 9002}, {9005, "事業 農業", 9004}, {9007, "不動産", 9006},
                          {9008, "利子", -1},          {9009, "配当", -1},        {9011, "給与", -1},
                          {9012, "雑 公的年金等", -1}, {9014, "雑 業務", 9013},   {9016, "雑 その他", 9015},
                          {9018, "総合譲渡・一時", -1}};
    std::vector<RvCell> inputs;
    std::vector<RvCell> expects;
    int row = 0;
    for (const Line& l : lines) {
        inputs.push_back({l.amount, 0, Stored(std::to_string(100 + row))});
        if (l.companion != -1)
            inputs.push_back({l.companion, 0, Stored("c" + std::to_string(row))});
        expects.push_back({20326, row, l.text});
        expects.push_back({20327, row, l.companion != -1 ? Stored("c" + std::to_string(row)) : N});
        expects.push_back({20328, row, Stored(std::to_string(100 + row))});
        ++row;
    }
    Run({{__LINE__, "all ten lines", inputs, expects}});
    EXPECT_EQ(Rows(20329), 10);
}

// The table is rebuilt from nothing: a line that loses its amount loses its
// row, and a row added by hand is gone at the next run.
TEST_F(KousTables, Table1IsRebuilt)
{
    Run({{__LINE__,
          "two lines, then the first removed",
          {{9003, 0, "10"}, {9008, 0, "20"}},
          {{20326, 0, "事業 営業等"}, {20326, 1, "利子"}},
          {{{{9003, 0, N}}, {{20326, 0, "利子"}, {20328, 0, "20"}}}}}});
    EXPECT_EQ(Rows(20329), 1);

    Run({{__LINE__, "no amounts", {}, {}}});
    EXPECT_EQ(Rows(20329), 0);
    CIDObject::zAddIDObject(20329);
    CIDObject::zSetStringValue(20326, 0, CCmxIsValueString("手入力"));
    EXPECT_EQ(Rows(20329), 1);
    CIDObject::zSetBCDValue(9009, 0, CCmxIsValueBCD(7));
    CIDObject::zCalcAll();
    EXPECT_EQ(Rows(20329), 1);
    EXPECT_EQ(ValueText(20326, 0), "配当");
    EXPECT_EQ(ValueText(20328, 0), "7");
}

// --- tables 2 and 3 --------------------------------------------------------------------------------

// The third page's example: short-term 100, a general-share amount of 100
// (9735 empty, 9736 100), listed dividends 50, forestry 200, retirement 300.
std::vector<RvCell> ThirdPage()
{
    return {{9730, 0, "100"}, {9736, 0, "100"}, {9743, 0, "50"}, {9751, 0, "200"}, {9756, 0, "300"}, {9767, 0, "11"},
            {9796, 0, "12"},  {9781, 0, "31"},  {9798, 0, "32"}, {9784, 0, "41"},  {9799, 0, "42"},  {9790, 0, "61"},
            {9801, 0, "62"},  {9793, 0, "71"},  {9802, 0, "72"}, {9775, 0, "21"},  {9797, 0, "22"}};
}
const std::vector<RvCell> kThirdTable2 = {{20330, 0, "分離短期譲渡所得"},
                                          {20331, 0, "100"},
                                          {20330, 1, "一般株式等の譲渡所得等"},
                                          {20331, 1, "100"},
                                          {20330, 2, "上場株式等の分離配当所得等"},
                                          {20331, 2, "50"},
                                          {20330, 3, "山林所得"},
                                          {20331, 3, "200"},
                                          {20330, 4, "退職所得"},
                                          {20331, 4, "300"}};
// Five kinds: pairs 0, 2, 4 on the left of rows 0 to 2, pairs 1, 3 on the
// right of rows 0 and 1; rows 3 and 4 stay empty.
const std::vector<RvCell> kThirdTable3 = {{20333, 0, "11"}, {20335, 0, "12"}, {20334, 0, "31"}, {20336, 0, "32"},
                                          {20333, 1, "41"}, {20335, 1, "42"}, {20334, 1, "61"}, {20336, 1, "62"},
                                          {20333, 2, "71"}, {20335, 2, "72"}, {20334, 2, N},    {20336, 2, N},
                                          {20333, 3, N},    {20335, 3, N},    {20334, 3, N},    {20336, 3, N},
                                          {20333, 4, N},    {20335, 4, N},    {20334, 4, N},    {20336, 4, N}};

TEST_F(KousTables, ThirdPage)
{
    Run({{__LINE__, "kind 50", Join(ThirdPage(), Selected({"50"})), Join(kThirdTable2, kThirdTable3)}});
    EXPECT_EQ(Rows(20332), 5);
    EXPECT_EQ(Rows(20337), 5);
    Run({{__LINE__, "kinds 50 and 60: the third page wins",
          Join({ThirdPage(), {{7633, 0, "999"}, {7695, 0, "1"}}, Selected({"60", "50"})}),
          Join(kThirdTable2, kThirdTable3)}});
    EXPECT_EQ(Rows(20332), 5);
    EXPECT_EQ(Rows(20337), 5);
    Run({{__LINE__, "neither kind", Join(ThirdPage(), Selected({"10"})), {}}});
    EXPECT_EQ(Rows(20332), 0);
    EXPECT_EQ(Rows(20337), 0);
}

// The kinds of the third page one by one: the tested sums, the "A, else B"
// choices and the three texts of the share transfers.
TEST_F(KousTables, ThirdPageKinds)
{
    const std::vector<RvCell> kind50 = Selected({"50"});
    Run({
        {__LINE__,
         "short-term: 9730 + 9731",
         Join(kind50, {{9731, 0, "-40"}, {9730, 0, "10"}}),
         {{20330, 0, "分離短期譲渡所得"}, {20331, 0, "-30"}}},
        {__LINE__,
         "long-term: 9732 + 9733 + 9734",
         Join(kind50, {{9732, 0, "1"}, {9734, 0, "2"}}),
         {{20330, 0, "分離長期譲渡所得"}, {20331, 0, "3"}}},
        {__LINE__,
         "both share kinds: 9735 before 9736, 9739 before 9740",
         Join(kind50, {{9735, 0, "5"}, {9736, 0, "500"}, {9740, 0, "7"}}),
         {{20330, 0, "一般・上場株式の譲渡所得等"}, {20331, 0, "12"}}},
        {__LINE__,
         "listed shares only",
         Join(kind50, {{9739, 0, "0"}}),
         {{20330, 0, "上場株式等の譲渡所得等"}, {20331, 0, "0"}}},
        {__LINE__,
         "futures: 9747 before 9748",
         Join(kind50, {{9747, 0, "8"}, {9748, 0, "80"}}),
         {{20330, 0, "先物取引の分離雑所得等"}, {20331, 0, "8"}}},
        {__LINE__,
         "retirement: 9755 before 9756",
         Join(kind50, {{9755, 0, "0"}, {9756, 0, "80"}}),
         {{20330, 0, "退職所得"}, {20331, 0, "0"}}},
        {__LINE__, "a pair item alone makes no kind", Join(kind50, {{9767, 0, "11"}}), {}},
    });
    EXPECT_EQ(Rows(20332), 0);
    EXPECT_EQ(Rows(20337), 0);
}

// The fourth page: its own presence items and pairs; forestry and retirement
// give the pair (empty, 0).
TEST_F(KousTables, FourthPage)
{
    Run({{__LINE__,
          "kind 60",
          Join(Selected({"60"}), {{7633, 0, "10"},
                                  {7695, 0, "3"},
                                  {7696, 0, "4"},
                                  {7707, 0, "5"},
                                  {7638, 0, "20"},
                                  {7639, 0, "30"},
                                  {7702, 0, "6"},
                                  {7712, 0, "7"},
                                  {9920, 0, "40"},
                                  {9933, 0, "50"},
                                  {9751, 0, "999"}}),
          {{20330, 0, "分離短期譲渡所得"},
           {20331, 0, "10"},
           {20330, 1, "一般・上場株式の譲渡所得等"},
           {20331, 1, "50"},
           {20330, 2, "山林所得"},
           {20331, 2, "40"},
           {20330, 3, "退職所得"},
           {20331, 3, "50"},
           {20333, 0, "7"},
           {20335, 0, "5"},
           {20334, 0, "6"},
           {20336, 0, "7"},
           {20333, 1, N},
           {20335, 1, "0"},
           {20334, 1, N},
           {20336, 1, "0"},
           {20333, 2, N},
           {20335, 2, N},
           {20333, 3, N}}}});
    EXPECT_EQ(Rows(20332), 4);
    EXPECT_EQ(Rows(20337), 4);
    Run({
        {__LINE__,
         "long-term: 7697 + 7698 + 7699 and 7711",
         Join(Selected({"60"}), {{7637, 0, "1"}, {7697, 0, "1"}, {7699, 0, "2"}, {7711, 0, "9"}}),
         {{20330, 0, "分離長期譲渡所得"}, {20331, 0, "1"}, {20333, 0, "3"}, {20335, 0, "9"}}},
        {__LINE__,
         "listed dividends and futures",
         Join(Selected({"60"}),
              {{7640, 0, "1"}, {7703, 0, "2"}, {7713, 0, "3"}, {7641, 0, "4"}, {7704, 0, "5"}, {7714, 0, "6"}}),
         {{20330, 0, "上場株式等の分離配当所得等"},
          {20330, 1, "先物取引の分離雑所得等"},
          {20331, 1, "4"},
          {20333, 0, "2"},
          {20335, 0, "3"},
          {20334, 0, "5"},
          {20336, 0, "6"}}},
        {__LINE__, "a pair without its kind: nothing", Join(Selected({"60"}), {{7695, 0, "3"}}), {}},
    });
    EXPECT_EQ(Rows(20332), 0);
    EXPECT_EQ(Rows(20337), 0);
}

// Rows of an earlier run, and a row added by hand, do not survive a change.
TEST_F(KousTables, Tables2And3AreRebuilt)
{
    Run({{__LINE__,
          "a kind, then the page deselected",
          Join(Selected({"50"}), {{9730, 0, "1"}, {9767, 0, "2"}}),
          {{20330, 0, "分離短期譲渡所得"}, {20333, 0, "2"}},
          {{{{371, 0, "FALSE"}}, {}}}}});
    EXPECT_EQ(Rows(20332), 0);
    EXPECT_EQ(Rows(20337), 0);
    CIDObject::zAddIDObject(20332);
    CIDObject::zAddIDObject(20337);
    CIDObject::zAddIDObject(20337);
    CIDObject::zSetBOOLValue(371, 0, CCmxIsValueBOOL(1));
    CIDObject::zCalcAll();
    EXPECT_EQ(Rows(20332), 1);
    EXPECT_EQ(Rows(20337), 1);
    EXPECT_EQ(ValueText(20331, 0), "1");
}

}  // namespace
