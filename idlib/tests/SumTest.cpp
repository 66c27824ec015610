// Sums over rows: CmxSum, CCmxIDAutoSum, the page sums, CmxRangeSum,
// CmxGetAddBCDValue, the smallest and largest values and the value test.
#include "idlib/tests/IDLibTestKit.h"

using namespace idlibtest;

namespace {

constexpr int kRows = 100;  // a repeating amount

class Sums : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        Make<CCmxIDGrowInputNumber>(kRows);
    }
};

struct SumCase {
    std::vector<const char*> rows;  // "" is a null row
    int first;
    int end;
    const char* sum;
};

TEST_F(Sums, CmxSumFollowsTheNullRulesOverAnEndBound)
{
    const std::vector<SumCase> cases = {
        {{"1", "2", "3"}, 0, -1, "6"},
        {{"1", "", "3"}, 0, -1, "4"},        // a null row adds nothing
        {{"", "", ""}, 0, -1, "<null>"},     // every row null
        {{}, 0, -1, "<null>"},               // no rows
        {{"5", "-5"}, 0, -1, "0"},           // a set zero is no null
        {{"1", "2", "3", "4"}, 1, 3, "5"},   // rows 1 and 2: the end is not included
        {{"1", "2", "3", "4"}, 2, -1, "7"},  // from row 2 to the last
        {{"1", "2", "3"}, 1, 10, "5"},       // an end beyond the rows
        {{"1", "2", "3"}, 3, -1, "<null>"},  // a first row beyond the rows
        {{"1", "2", "3"}, -4, 1, "1"},       // a first row below 0
        {{"1.25", "0.5"}, 0, -1, "1.75"},
    };
    for (const SumCase& c : cases) {
        FillRows(kRows, c.rows);
        EXPECT_EQ(Str(CmxSum(kRows, c.first, c.end)), c.sum) << c.rows.size() << " rows, " << c.first << ".." << c.end;
    }
}

// The page totals take rows 5p to 5p + 4 with (5p, 5p + 5).
TEST_F(Sums, PagesOfFiveRows)
{
    FillRows(kRows, {"1", "2", "3", "4", "5", "10", "20", "", "40", "50", "7"});
    EXPECT_EQ(Str(CmxSum(kRows, 0, 5)), "15");
    EXPECT_EQ(Str(CmxSum(kRows, 5, 10)), "120");
    EXPECT_EQ(Str(CmxSum(kRows, 10, 15)), "7");
    EXPECT_EQ(Str(CmxSum(kRows, 15, 20)), "<null>");
}

TEST_F(Sums, MissingItemSumsToNull) { EXPECT_EQ(Str(CmxSum(4242, 0, -1)), "<null>"); }

TEST_F(Sums, AutoSumFollowsItsSourceRows)
{
    Make<CCmxIDAutoSum>(200, 0, -1, kRows);
    EXPECT_EQ(At(200), "<null>");  // no rows
    FillRows(kRows, {"", ""});
    EXPECT_EQ(At(200), "<null>");  // all rows null
    CIDObject::zSetBCDValue(kRows, 1, Amount("30"));
    EXPECT_EQ(At(200), "30");
    CIDObject::zAddIDObject(kRows, Amount("12"));
    EXPECT_EQ(At(200), "42");
    CIDObject::zRemoveIDObject(kRows, 1);
    EXPECT_EQ(At(200), "12");
    CIDObject::zRemoveIDObject(kRows, -1);
    EXPECT_EQ(At(200), "<null>");
}

// As a base: registered with one source and SetOffset(0, -1); also a sum from
// a later row on.
TEST_F(Sums, AutoSumAsABaseAndFromALaterRow)
{
    class Total : public CCmxIDAutoSum {
    public:
        Total(int id, int source, int first) : CCmxIDAutoSum(-1)
        {
            const int reads[] = {source, -1};
            IDEntry(id, reads);
            SetOffset(first, -1);
        }
    };
    Make<Total>(201, kRows, 0);
    Make<Total>(202, kRows, 2);
    FillRows(kRows, {"1", "2", "", "8"});
    EXPECT_EQ(At(201), "11");
    EXPECT_EQ(At(202), "8");
    CIDObject::zSetBCDValue(kRows, 2, Amount("4"));
    EXPECT_EQ(At(201), "15");
    EXPECT_EQ(At(202), "12");
}

// A page sum row k adds the rows of continuation sheet k.
TEST_F(Sums, PageSumRowsAddTheirSheets)
{
    class Pages : public CCmxIDStruct {
    public:
        explicit Pages(int id) : CCmxIDStruct(-1)
        {
            IDEntry(id, nullptr);
            const int members[] = {301, -1};
            StructIDEntry(members);
        }

    protected:
        int SetIsGrowType() override { return 1; }

    private:
        CIDObject* CreateIDObject() override { return new Pages(GetID()); }
    };
    Make<CCmxIDGrowPageSum>(301, 2, 3, kRows);
    Make<Pages>(300);
    FillRows(kRows, {"100", "100", "1", "2", "3", "4", "", "6", "7"});
    CIDObject::zSetArraySize(300, 3);
    ASSERT_EQ(CIDObject::zGetArraySize(301), 3);
    EXPECT_EQ(At(301, 0), "6");   // rows 2 to 4
    EXPECT_EQ(At(301, 1), "10");  // rows 5 to 7, row 6 null
    EXPECT_EQ(At(301, 2), "7");   // row 8
    CIDObject::zSetBCDValue(kRows, 6, Amount("5"));
    EXPECT_EQ(At(301, 1), "15");
}

TEST_F(Sums, RangeSumOverListedRows)
{
    FillRows(kRows, {"1", "", "4", "8"});
    CWordArray rows;
    EXPECT_EQ(Str(CmxRangeSum(kRows, rows)), "<null>");  // an empty list
    rows.Add(1);
    EXPECT_EQ(Str(CmxRangeSum(kRows, rows)), "<null>");  // only a null row
    rows.Add(3);
    rows.Add(9);  // no such row
    EXPECT_EQ(Str(CmxRangeSum(kRows, rows)), "8");
    rows.Add(0);
    EXPECT_EQ(Str(CmxRangeSum(kRows, rows)), "9");
}

TEST_F(Sums, AddValuesOfItemsAtARowOrOverAllRows)
{
    Make<CIDInputNumber>(110);
    Make<CIDInputNumber>(111);
    CIDObject::zSetBCDValue(110, Amount("7"));
    FillRows(kRows, {"1", "2", ""});
    const int ids[] = {110, kRows, 111, -1};
    EXPECT_EQ(Str(CmxGetAddBCDValue(ids, 0)), "8");
    EXPECT_EQ(Str(CmxGetAddBCDValue(ids, 2)), "<null>");  // 110 has no row 2, the rest is null
    EXPECT_EQ(Str(CmxGetAddBCDValue(ids, -1)), "10");
    CWordArray list;
    list.Add(111);
    EXPECT_EQ(Str(CmxGetAddBCDValue(list, 0)), "<null>");
    list.Add(kRows);
    EXPECT_EQ(Str(CmxGetAddBCDValue(&list, 1)), "2");
}

TEST_F(Sums, SmallestAndLargestSetValues)
{
    Make<CCmxIDGrowInputNumber>(101);
    FillRows(kRows, {"20240105", "", "20231231"});
    FillRows(101, {"", "20250301"});
    const int both[] = {kRows, 101, -1};
    EXPECT_EQ(Str(CmxSelectMinValue(both, -1)), "20231231");
    EXPECT_EQ(Str(CmxSelectMaxValue(both, -1)), "20250301");
    EXPECT_EQ(Str(CmxSelectMaxValue(both, 0)), "20240105");
    EXPECT_EQ(Str(CmxSelectMinValue(both, 1)), "20250301");
    const int none[] = {101, 999, -1};
    CIDObject::zSetBCDValue(101, 1, CCmxIsValueBCD());
    EXPECT_EQ(Str(CmxSelectMaxValue(none, -1)), "<null>");
}

TEST_F(Sums, ExistingValueInAnyRowOrRowZero)
{
    FillRows(kRows, {"", "0"});
    EXPECT_EQ(CmxIsExistValueInIDArray(kRows, -1, -1, 0), 1);
    EXPECT_EQ(CmxIsExistValueInIDArray(kRows, 0, -1, 0), 0);
    EXPECT_EQ(CmxIsExistValueInIDArray(kRows, -1, -1, 1), 0);  // a zero is no value with flag 1
    EXPECT_EQ(CmxIsExistValueInIDArray(4242, -1, -1, 0), 0);
}

}  // namespace
