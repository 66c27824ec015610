#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "interchange/CmxSpecialConvert.h"
#include "interchange/tests/PelluxTestKit.h"

namespace {

using namespace pelluxtest;

// Opens the protected adders to the tests, as a deriving application uses them.
class Lists : public CCmxSpecialConvert {
public:
    using CCmxSpecialConvert::AddCIModeAndValueClear;
    using CCmxSpecialConvert::AddCIModeAndValueClear_ItoC;
    using CCmxSpecialConvert::AddCIModeAndValueClearArray_ItoC;
    using CCmxSpecialConvert::AddInitializeData;
    using CCmxSpecialConvert::AddItemData;
    using CCmxSpecialConvert::AddItemDataArray;
    using CCmxSpecialConvert::AddItemOrInit_NotNullAndNotZero;
    using CCmxSpecialConvert::AddItemOrInitDataArray;
    using CCmxSpecialConvert::AddSumItemDataArray;
    using CCmxSpecialConvert::AddValueData;
    using CCmxSpecialConvert::AddValueOrInit_NotNullAndNotZero;
    using CCmxSpecialConvert::QueryData;

    // Each entry as "id:row", "init", or "=value/mode".
    std::vector<std::string> Show(const char* name)
    {
        std::vector<std::string> out;
        for (int i = 0; i < GetDataCount(name); ++i) {
            CmxValueData d = GetData(name, i);
            if (d.IsInitializeData())
                out.push_back("init");
            else if (d.m_ID != -1)
                out.push_back(std::to_string(d.m_ID) + ":" + std::to_string(d.m_Idx));
            else
                out.push_back("=" + Str(d.m_Value) + "/" + std::to_string(d.m_ICMode));
        }
        return out;
    }
};

using V = std::vector<std::string>;
using Amounts = Repeating<CIDInputNumber>;

class SpecialConvert : public Registry {
protected:
    // A repeating amount with the rows given ("" leaves a row null).
    void AmountRows(int id, std::vector<const char*> values)
    {
        Make<Amounts>(id);
        CIDObject::zSetArraySize(id, static_cast<int>(values.size()));
        for (std::size_t r = 0; r < values.size(); ++r)
            if (*values[r])
                CIDObject::zSetBCDValue(id, static_cast<int>(r), CCmxIsValueBCD(values[r]));
    }
    Lists lists;
};

TEST_F(SpecialConvert, ListsAreMadeOnFirstUseAndDroppedByInitialize)
{
    EXPECT_EQ(lists.GetDataCount("never"), 0);
    EXPECT_EQ(lists.GetData("never", 0).m_ID, -1);
    lists.AddInitializeData("empty", 0);
    EXPECT_EQ(lists.GetDataCount("empty"), 0);
    EXPECT_NE(lists.QueryData("empty"), nullptr);
    EXPECT_THROW(lists.GetData("empty", 0), std::out_of_range);

    lists.AddInitializeData("a", 2);
    lists.AddItemData("a", 7, 3);
    EXPECT_EQ(lists.Show("a"), (V{"init", "init", "7:3"}));
    EXPECT_THROW(lists.GetData("a", 3), std::out_of_range);
    EXPECT_THROW(lists.GetData("a", -1), std::out_of_range);
    lists.Initialize();
    EXPECT_EQ(lists.QueryData("a"), nullptr);
    EXPECT_EQ(lists.GetDataCount("a"), 0);
}

TEST_F(SpecialConvert, RowRangesStopAtTheRowCount)
{
    AmountRows(20, {"1", "0", "", "5", "-2"});
    struct Case {
        int first, count;
        V rows;
    } cases[] = {
        {2, -1, {"20:2", "20:3", "20:4"}},
        {2, 10, {"20:2", "20:3", "20:4"}},
        {0, 2, {"20:0", "20:1"}},
        {5, -1, {}},
        {1, 0, {}},
    };
    for (const Case& c : cases) {
        lists.Initialize();
        lists.AddItemDataArray("r", 20, c.first, c.count);
        EXPECT_EQ(lists.Show("r"), c.rows) << c.first << "," << c.count;
        EXPECT_NE(lists.QueryData("r"), nullptr);
    }
    // Only amounts that are neither null nor zero are referenced.
    lists.Initialize();
    lists.AddItemOrInitDataArray("t", &CCmxSpecialConvert::IsNullOrZeroBCDValue, 0, 20, 0, -1);
    EXPECT_EQ(lists.Show("t"), (V{"20:0", "init", "init", "20:3", "20:4"}));
    lists.AddItemOrInit_NotNullAndNotZero("u", 20, 1);
    lists.AddItemOrInit_NotNullAndNotZero("u", 99, 0);  // no such item: null
    EXPECT_EQ(lists.Show("u"), (V{"init", "init"}));
}

TEST_F(SpecialConvert, ValuesCarryTheirTextAndMode)
{
    lists.AddValueData("v", CCmxIsValueBCD("1234.50"), IDC_IC_INPUT);
    lists.AddValueData("v", CCmxIsValueBCD(), IDC_IC_CALC);
    lists.AddValueData("v", Text("名前"), IDC_IC_INPUT_FIXED);
    lists.AddValueData("v", CCmxIsValueBOOL(1), 2);
    lists.AddValueData("v", CCmxIsValueBOOL(0), 2);
    lists.AddValueData("v", CCmxIsValueBOOL(), 2);
    lists.AddValueData("v", CCmxIsValueFmDate(2024, 2, 29), 3);
    lists.AddValueData("v", CCmxIsValueFmDate(), 3);
    lists.AddValueOrInit_NotNullAndNotZero("v", CCmxIsValueBCD(0), 2);
    lists.AddValueOrInit_NotNullAndNotZero("v", CCmxIsValueBCD(-3), 2);
    lists.AddCIModeAndValueClear("v", 4);
    EXPECT_EQ(lists.Show("v"), (V{"=1234.5/2", "=<null>/3", "=名前/1", "=1/2", "=0/2", "=<null>/2", "=20240229/3",
                                  "=<null>/3", "init", "=-3/2", "=<null>/4"}));
}

TEST_F(SpecialConvert, ClearsTakeTheFieldModeAndSwitchEntryToCalculation)
{
    Make<CIDInputCalcNumber>(30, IDC_IC_INPUT);
    Make<CIDInputCalcNumber>(31, IDC_IC_INPUT_FIXED);
    Make<CIDInputCalcNumber>(32, IDC_IC_CALC_FIXED);
    for (int id : {30, 31, 32, 99})
        lists.AddCIModeAndValueClear_ItoC("c", id, 0);
    EXPECT_EQ(lists.Show("c"), (V{"=<null>/3", "=<null>/1", "=<null>/4"}));
    lists.AddCIModeAndValueClear("p", 30, 0);
    EXPECT_EQ(lists.Show("p"), (V{"=<null>/2"}));

    Make<Repeating<CIDInputCalcNumber, IDC_IC_MODE>>(33, IDC_IC_INPUT);
    CIDObject::zSetArraySize(33, 3);
    lists.AddCIModeAndValueClearArray_ItoC("a", 33, 1, -1);
    EXPECT_EQ(lists.Show("a"), (V{"=<null>/3", "=<null>/3"}));
}

TEST_F(SpecialConvert, SumsPerRowWithNullsAndZeroToNull)
{
    AmountRows(40, {"100", "", "7"});
    AmountRows(41, {"-100", "", "1.5"});
    lists.AddSumItemDataArray("s", 40, 41, -1);
    EXPECT_EQ(lists.Show("s"), (V{"=0/0", "=<null>/0", "=8.5/0"}));

    EXPECT_EQ(Str(CCmxSpecialConvert::SumIDObjects(0, 40, 41, -1)), "0");
    EXPECT_EQ(Str(CCmxSpecialConvert::SumIDObjectsZeroToNull(0, 40, 41, -1)), "<null>");
    EXPECT_EQ(Str(CCmxSpecialConvert::SumIDObjectsZeroToNull(2, 40, 41, -1)), "8.5");
    EXPECT_EQ(Str(CCmxSpecialConvert::SumIDObjects(1, 40, 41, -1)), "<null>");
    // IDs are 16-bit in an ID list: 65576 is item 40.
    EXPECT_EQ(Str(CCmxSpecialConvert::SumIDObjects(2, 65576, -1)), "7");
    EXPECT_EQ(Str(CCmxSpecialConvert::SumIDObjectsArrayAll(40, 41, -1)), "8.5");
}

TEST(SpecialConvertTests, SignTests)
{
    struct Case {
        const char* value;  // nullptr: null
        int minus, plus, zero, notZero, nullOrZero;
    } cases[] = {
        {"0", 0, 1, 1, 0, 1},
        {nullptr, 0, 0, 0, 0, 1},
        {"-0.01", 1, 0, 0, 1, 0},
        {"5", 0, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        CCmxIsValueBCD v = c.value ? CCmxIsValueBCD(c.value) : CCmxIsValueBCD();
        SCOPED_TRACE(c.value ? c.value : "null");
        EXPECT_EQ(CCmxSpecialConvert::IsMinusBCDValue(v), c.minus);
        EXPECT_EQ(CCmxSpecialConvert::IsPlusBCDValue(v), c.plus);
        EXPECT_EQ(CCmxSpecialConvert::IsZeroBCDValue(v), c.zero);
        EXPECT_EQ(CCmxSpecialConvert::IsNotZeroBCDValue(v), c.notZero);
        EXPECT_EQ(CCmxSpecialConvert::IsNullOrZeroBCDValue(v), c.nullOrZero);
    }
    EXPECT_EQ(Str(CCmxSpecialConvert::ZeroToNull(CCmxIsValueBCD(0))), "<null>");
    EXPECT_EQ(Str(CCmxSpecialConvert::ZeroToNull(CCmxIsValueBCD(3))), "3");
}

TEST_F(SpecialConvert, DateShiftsAndRanges)
{
    using D = CCmxIsValueFmDate;
    EXPECT_EQ(Str(CCmxSpecialConvert::CalcMonth(1, D(2024, 1, 31))), "20240229");
    EXPECT_EQ(Str(CCmxSpecialConvert::CalcDay(0, D(2024, 3, 5))), "20240305");
    EXPECT_EQ(Str(CCmxSpecialConvert::CalcDay(-5, D(2024, 3, 1))), "20240225");
    EXPECT_EQ(Str(CCmxSpecialConvert::CalcYear(5, D())), "<null>");
    EXPECT_EQ(Str(CCmxSpecialConvert::CalcYear(1, D(2024, 2, 29))), "20250228");

    Make<CIDInputDate>(50)->SetDateValue(D(2024, 4, 1));
    Make<CIDInputDate>(51)->SetDateValue(D(2024, 4, 1));
    Make<CIDInputDate>(52)->SetDateValue(D(2025, 3, 31));
    Make<CIDInputDate>(53);
    EXPECT_EQ(Str(CCmxSpecialConvert::CalcMonth(2, 50, 0)), "20240601");
    struct Case {
        D date;
        int inRange;
    } cases[] = {{D(2024, 4, 1), 1}, {D(2025, 3, 31), 1}, {D(2025, 4, 1), 0}, {D(2024, 3, 31), 0}, {D(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CCmxSpecialConvert::IsRangeDate(c.date, D(2024, 4, 1), D(2025, 3, 31)), c.inRange) << Str(c.date);
    EXPECT_EQ(CCmxSpecialConvert::IsRangeDate(D(2024, 5, 1), D(), D(2025, 3, 31)), 0);
    EXPECT_EQ(CCmxSpecialConvert::IsRangeDate(50, 0, 51, 0, 52, 0), 1);
    EXPECT_EQ(CCmxSpecialConvert::IsRangeDate(50, 0, 51, 0, 99, 0), 0);
    EXPECT_EQ(CCmxSpecialConvert::IsRangeDate(53, 0, D(2024, 4, 1), D(2025, 3, 31)), 0);
    EXPECT_EQ(CCmxSpecialConvert::IsRangeDate(99, 0, D(2024, 4, 1), D(2025, 3, 31)), 0);
}

}  // namespace
