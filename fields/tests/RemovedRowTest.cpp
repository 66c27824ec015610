// A write whose own recalculation removes the row it wrote. A rule that keeps
// the rows of an item in the order of their texts makes them afresh when they
// are out of order (it appends the rows in their new order, then removes the
// old ones from the front), so a write that puts a row out of order has its
// row destroyed by the recalculation it starts. The setter still finishes on
// its object: the registry keeps the removed rows until the write returns,
// and a row group whose row is gone does not react to the write any more.
#include "fields/tests/FieldTestKit.h"

#include <algorithm>
#include <numeric>

using namespace fieldtest;

namespace {

constexpr int kRows = 30;    // the ordered rows
constexpr int kRule = 31;    // the rule that orders them
constexpr int kMember = 32;  // the member of kRows where kRows is a row group

// The rows of kRows: a repeating input of the value type of Base.
template <class Base>
class RowField : public Base {
public:
    RowField() : Base(-1) { this->IDEntry(kRows, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new RowField; }
};

// How often a row of the group below reacted to a write of its own value.
int& OwnReactions()
{
    static int reactions = 0;
    return reactions;
}

// The rows of kRows as a row group over kMember, an input amount each.
class GroupRow : public CIDInputNumber {
public:
    GroupRow() : CIDInputNumber(-1)
    {
        static const int members[] = {kMember, -1};
        IDEntry(kRows, nullptr);
        StructIDEntry(members);
    }

protected:
    int SetIsGrowType() override { return 1; }
    void SetStructValue(int memberID) override
    {
        if (memberID == -1)
            ++OwnReactions();
    }

private:
    CIDObject* CreateIDObject() override { return new GroupRow; }
};

// Reads kRows: when its rows are not in the order of their texts (a stable
// sort), appends them anew in that order and removes the old rows.
class OrderRule : public CIDCalcNumber {
public:
    OrderRule() : CIDCalcNumber(-1)
    {
        static const int reads[] = {kRows, -1};
        IDEntry(kRule, reads);
    }
    int remade = 0;

protected:
    int Calc() override
    {
        const int n = zGetArraySize(kRows);
        std::vector<std::string> texts;
        for (int r = 0; r < n; ++r)
            texts.push_back(Str(zGetStringValue(kRows, r)));
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&texts](int a, int b) { return texts[a] < texts[b]; });
        if (std::is_sorted(order.begin(), order.end()))
            return 1;
        ++remade;
        for (int j = 0; j < n; ++j) {
            zAddIDObject(kRows);
            zSetStringValue(kRows, n + j, zGetStringValue(kRows, order[static_cast<std::size_t>(j)]));
        }
        for (int j = 0; j < n; ++j)
            zRemoveIDObject(kRows, 0);
        return 1;
    }
};

class RemovedRow : public Registry {
protected:
    // The rule, the rows of kRows made by a template of class Row, and the
    // rows given their texts in order, with automatic calculation off.
    template <class Row>
    OrderRule* Rows(const std::vector<const char*>& texts)
    {
        OwnReactions() = 0;
        OrderRule* rule = Make(std::make_unique<OrderRule>());
        Make(std::make_unique<Row>());
        CIDObject::zSetAutoCalc(0);
        CIDObject::zSetArraySize(kRows, static_cast<int>(texts.size()));
        for (std::size_t r = 0; r < texts.size(); ++r)
            CIDObject::zSetStringValue(kRows, static_cast<int>(r), Text(texts[r]));
        CIDObject::zCalcAll();
        EXPECT_EQ(rule->remade, 0) << "the rows given are in order";
        CIDObject::zSetAutoCalc(1);
        return rule;
    }

    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (int r = 0; r < CIDObject::zGetArraySize(kRows); ++r)
            texts.push_back(Str(CIDObject::zGetStringValue(kRows, r)));
        return texts;
    }
};

// Each setter on its own object, of a row that its write puts out of order.
TEST_F(RemovedRow, EverySetterFinishesOnTheRowItsRecalculationRemoved)
{
    struct Case {
        int line;
        const char* what;
        std::function<OrderRule*()> make;
        int row;  // the row written
        std::function<int(CIDObject&)> write;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {__LINE__, "an amount", [this] { return Rows<RowField<CIDInputNumber>>({"1", "2", "3"}); }, 2,
         [](CIDObject& o) { return o.SetBCDValue(Amount(0)); }, {"0", "1", "2"}},
        {__LINE__, "a text", [this] { return Rows<RowField<CIDInputString>>({"b", "c", "d"}); }, 2,
         [](CIDObject& o) { return o.SetStringValue(Text("a")); }, {"a", "b", "c"}},
        // Flags read "0" and "1": row 2 goes before row 1 (a stable sort).
        {__LINE__, "a flag", [this] { return Rows<RowField<CIDInputBOOL>>({"0", "1", "1"}); }, 2,
         [](CIDObject& o) { return o.SetBOOLValue(CCmxIsValueBOOL(0)); }, {"0", "0", "1"}},
        {__LINE__, "a date",
         [this] { return Rows<RowField<CIDInputDate>>({"20240301", "20240401", "20240501"}); }, 2,
         [](CIDObject& o) {
             CCmxIsValueFmDate date;
             date.SetSeireki(20240101);
             return o.SetDateValue(date);
         },
         {"20240101", "20240301", "20240401"}},
        // The first row written: every row goes, the written one first.
        {__LINE__, "an amount, row 0", [this] { return Rows<RowField<CIDInputNumber>>({"1", "2", "3"}); },
         0, [](CIDObject& o) { return o.SetBCDValue(Amount(9)); }, {"2", "3", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << " (line " << c.line << ")");
        OrderRule* rule = c.make();
        CIDObject* written = CIDObject::zGetIDObject(kRows, c.row);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(c.write(*written), 1);
        EXPECT_EQ(rule->remade, 1);
        EXPECT_EQ(Texts(), c.after);
        objects.clear();
        Reset();
    }
}

// A row group reacts to a write of its own value after the change handling,
// unless the recalculation of the write removed its row; the fresh rows that
// the rule writes react to their own writes.
TEST_F(RemovedRow, AGroupWhoseRowWasRemovedDoesNotReactToItsWrite)
{
    const struct {
        int line;
        const char* what;
        int row;
        long value;
        int remade;
        int reactions;
        std::vector<std::string> after;
    } cases[] = {
        {__LINE__, "still in order: the row reacts", 0, 0, 0, 1, {"0", "2", "3"}},
        // The rule writes its three fresh rows (three reactions); the
        // written row is gone and reacts no more.
        {__LINE__, "out of order: the rows are made afresh", 2, 0, 1, 3, {"0", "1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << " (line " << c.line << ")");
        Input(kMember, true);
        OrderRule* rule = Rows<GroupRow>({"1", "2", "3"});
        ASSERT_EQ(CIDObject::zGetArraySize(kMember), 3);
        OwnReactions() = 0;
        EXPECT_EQ(CIDObject::zGetIDObject(kRows, c.row)->SetBCDValue(Amount(c.value)), 1);
        EXPECT_EQ(rule->remade, c.remade);
        EXPECT_EQ(OwnReactions(), c.reactions);
        EXPECT_EQ(Texts(), c.after);
        EXPECT_EQ(CIDObject::zGetArraySize(kMember), 3) << "the member follows the group";
        objects.clear();
        Reset();
    }
}

}  // namespace
