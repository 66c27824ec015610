// Row searches through the index: the first row in row order that holds the
// value, as a walk of the rows finds it, and a map that goes whenever a row
// of its ID is written, calculated to another value, added, removed or
// cleared, so that no answer comes from rows as they were.
#include "fields/IDSearchIndex.h"
#include "fields/tests/FieldTestKit.h"

#include <functional>
#include <memory>
#include <vector>

using namespace fieldtest;

namespace {

constexpr int kList = 30;   // a repeating amount
constexpr int kNames = 31;  // a repeating text

// A repeating text input.
class TextRows : public CIDInputString {
public:
    TextRows() : CIDInputString(-1) { IDEntry(kNames, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new TextRows; }
};

class SearchIndex : public Registry {
protected:
    // The amounts, in rows 0, 1, ...; nullptr leaves a row null.
    void Amounts(std::vector<const char*> values)
    {
        Input(kList, true);
        CIDObject::zSetArraySize(kList, static_cast<int>(values.size()));
        for (std::size_t r = 0; r < values.size(); ++r)
            if (values[r])
                CIDObject::zSetBCDValue(kList, static_cast<int>(r), CCmxIsValueBCD(values[r]));
    }
    static int Find(const char* amount)
    {
        return CIDSearchIndex::FirstRow(kList, amount ? CCmxIsValueBCD(amount) : CCmxIsValueBCD());
    }
};

TEST_F(SearchIndex, TheFirstRowOfEachValueInRowOrder)
{
    Amounts({"70", "110", nullptr, "70", "0", "110.00", nullptr, "-5"});
    struct Case {
        int line;
        const char* value;
        int row;
    } cases[] = {
        {__LINE__, "70", 0},      // also in row 3
        {__LINE__, "110", 1},     // 110.00 in row 5 is the same amount
        {__LINE__, "110.0", 1},
        {__LINE__, nullptr, 2},   // null matches only null
        {__LINE__, "0", 4},       // zero is no null
        {__LINE__, "-5", 7},
        {__LINE__, "5", -1},
        {__LINE__, "70.0000001", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find(c.value), c.row) << "line " << c.line;
    EXPECT_EQ(CIDSearchIndex::IsIndexed(kList), 1);
}

TEST_F(SearchIndex, TextsMatchByteForByteAndNullOnlyNull)
{
    Make(std::make_unique<TextRows>());
    CIDObject::zSetArraySize(kNames, 5);
    CIDObject::zSetStringValue(kNames, 0, Text("ab"));
    CIDObject::zSetStringValue(kNames, 1, Text(""));
    CIDObject::zSetStringValue(kNames, 3, Text("\x8a\x5c"));  // a CP932 character whose trail byte is a backslash
    CIDObject::zSetStringValue(kNames, 4, Text("AB"));
    struct Case {
        int line;
        const char* value;
        int row;
    } cases[] = {
        {__LINE__, "ab", 0}, {__LINE__, "AB", 4}, {__LINE__, "", 1}, {__LINE__, nullptr, 2},
        {__LINE__, "\x8a\x5c", 3}, {__LINE__, "\x8a", -1}, {__LINE__, "ab ", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CIDSearchIndex::FirstRow(kNames, c.value ? Text(c.value) : CCmxIsValueString()), c.row)
            << "line " << c.line;
}

// Each change of the rows, then the answers it must give: the map made before
// the change is gone, and the search answers from the rows as they are.
TEST_F(SearchIndex, EveryChangeOfARowDropsTheMap)
{
    struct Case {
        int line;
        const char* what;
        std::function<void()> change;
        const char* value;
        int row;
    } cases[] = {
        {__LINE__, "an earlier row written with the value", [] { CIDObject::zSetBCDValue(kList, 0, Amount(9)); }, "9",
         0},
        {__LINE__, "the first row of a value written with another",
         [] { CIDObject::zSetBCDValue(kList, 1, Amount(8)); }, "7", 3},
        {__LINE__, "a row cleared", [] { CIDObject::zClearValue(kList, 1); }, nullptr, 1},
        {__LINE__, "a row back to its initial value", [] { CIDObject::zInitializeValue(kList, 1); }, nullptr, 1},
        {__LINE__, "a row added with the value", [] { CIDObject::zAddIDObject(kList, Amount(4)); }, "4", 5},
        {__LINE__, "a row before it removed", [] { CIDObject::zRemoveIDObject(kList, 0); }, "7", 0},
        {__LINE__, "the rows cut to two", [] { CIDObject::zSetArraySize(kList, 2); }, "9", -1},
        // No row left: nothing to index, and the caller's walk finds none.
        {__LINE__, "every row removed", [] { CIDObject::zRemoveIDObject(kList, -1); }, "7",
         CIDSearchIndex::kNotIndexed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objects.clear();
        Reset();
        Amounts({"1", "7", "2", "7", "9"});
        ASSERT_EQ(Find("7"), 1) << "line " << c.line;  // the map is made
        ASSERT_EQ(CIDSearchIndex::IsIndexed(kList), 1);
        c.change();
        EXPECT_EQ(CIDSearchIndex::IsIndexed(kList), 0) << "line " << c.line;
        EXPECT_EQ(Find(c.value), c.row) << "line " << c.line;
    }
}

TEST_F(SearchIndex, AWriteThatChangesNothingKeepsTheMap)
{
    Amounts({"1", "7"});
    ASSERT_EQ(Find("7"), 1);
    CIDObject::zSetBCDValue(kList, 1, Amount(7));
    EXPECT_EQ(CIDSearchIndex::IsIndexed(kList), 1);
    EXPECT_EQ(Find("1"), 0);
}

// An input or calculated amount, in input mode until switched; while it
// calculates it takes 6.
class Switchable : public CIDInputCalcNumber {
public:
    explicit Switchable(int id) : CIDInputCalcNumber(-1, IDC_IC_INPUT) { IDEntry(id, m_reads); }

protected:
    int Calc() override
    {
        m_Value = Amount(6);
        return 1;
    }

private:
    int m_reads[1] = {-1};
};

// A switch of mode changes which rows calculate: the map goes, though no
// value changed, and a row that calculates now is walked as before.
TEST_F(SearchIndex, ASwitchToCalculationDropsTheMap)
{
    auto* field = Make(std::make_unique<Switchable>(40));
    field->SetBCDValue(Amount(5));
    ASSERT_EQ(CIDSearchIndex::FirstRow(40, Amount(5)), 0);
    CIDObject::zSetAutoCalc(0);  // the switch alone, no calculation yet
    field->SetICMode(IDC_IC_CALC);
    EXPECT_EQ(CIDSearchIndex::IsIndexed(40), 0);
    EXPECT_EQ(CIDSearchIndex::FirstRow(40, Amount(5)), CIDSearchIndex::kNotIndexed);
}

// Rows that calculate are not indexed (their values may wait for their
// calculation); nor is an ID without objects, nor a search of another type.
TEST_F(SearchIndex, OnlyPlainRowsOfTheValuesTypeAreIndexed)
{
    Input(1);
    Calc(2, std::vector<int>{1});
    CIDObject::zSetBCDValue(1, Amount(3));
    EXPECT_EQ(CIDSearchIndex::FirstRow(2, Amount(3)), CIDSearchIndex::kNotIndexed);
    EXPECT_EQ(CIDSearchIndex::FirstRow(99, Amount(3)), CIDSearchIndex::kNotIndexed);
    EXPECT_EQ(CIDSearchIndex::FirstRow(1, Text("3")), CIDSearchIndex::kNotIndexed);
    EXPECT_EQ(CIDSearchIndex::FirstRow(1, Amount(3)), 0);
    // The registry emptied: no map is left for an ID made again.
    objects.clear();
    Reset();
    Input(1);
    EXPECT_EQ(CIDSearchIndex::IsIndexed(1), 0);
    EXPECT_EQ(CIDSearchIndex::FirstRow(1, Amount(3)), -1);
}

}  // namespace
