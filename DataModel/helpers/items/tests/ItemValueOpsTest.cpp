// Flattened members of row groups, resetting, copying and testing rows, and
// the input-or-calculated mode switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"

using namespace helpertest;

namespace {

std::vector<int> Ids(const CUIntArray& array)
{
    std::vector<int> ids;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        ids.push_back(static_cast<int>(array[i]));
    return ids;
}

IDC_IC_MODE ModeOf(int id, int row)
{
    auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row));
    return ic ? ic->GetICMode() : -1;
}

class ValueOps : public ItemOps {
protected:
    // Group 30 over 31, nested group 32 (over 33, 34) and 35, two rows.
    void Nested()
    {
        Input(31, true);
        Text(33, true, "init");
        IC(34, IDC_IC_INPUT, true);
        Input(35, true);
        Struct(32, {33, 34});
        Struct(30, {31, 32, 35});
        CIDObject::zSetArraySize(30, 2);
    }
    void Fill(int row)
    {
        CIDObject::zSetBCDValue(31, row, CCmxIsValueBCD(1));
        CIDObject::zSetStringValue(33, row, fieldtest::Text("typed"));
        CIDObject::zSetBCDValue(34, row, CCmxIsValueBCD(2));
        CIDObject::zSetBCDValue(35, row, CCmxIsValueBCD(3));
    }
};

TEST_F(ValueOps, MembersAreFlattenedDepthFirst)
{
    Nested();
    CUIntArray members;
    members.Add(99);
    EXPECT_EQ(RvxGetStructMemberID(30, &members), 1);
    EXPECT_EQ(Ids(members), (std::vector<int>{99, 31, 33, 34, 35}));
    members.RemoveAll();
    EXPECT_EQ(RvxGetStructMemberID(32, &members), 1);
    EXPECT_EQ(Ids(members), (std::vector<int>{33, 34}));
    members.RemoveAll();
    EXPECT_EQ(RvxGetStructMemberID(31, &members), 0);  // no row group
    EXPECT_EQ(RvxGetStructMemberID(40, &members), 0);  // no item
    EXPECT_TRUE(Ids(members).empty());
}

TEST_F(ValueOps, AMissingMemberEndsTheWalk)
{
    Input(41, true);
    Input(43, true);
    Struct(40, {41, 42, 43});  // 42 has no object
    CIDObject::zSetArraySize(40, 1);
    CUIntArray members;
    EXPECT_EQ(RvxGetStructMemberID(40, &members), 0);
    EXPECT_EQ(Ids(members), (std::vector<int>{41}));
    EXPECT_EQ(RvxClear(40, 0, nullptr), 0);
    EXPECT_EQ(RvxIsInitialValue(40, 0, nullptr), 0);
}

TEST_F(ValueOps, ClearResetsTheRowButTheExceptedMembers)
{
    Nested();
    Fill(0);
    Fill(1);
    const int exceptions[] = {33, -1};
    EXPECT_EQ(RvxClear(30, 1, exceptions), 1);
    EXPECT_EQ(Amount(31, 1), "<null>");
    EXPECT_EQ(TextAt(33, 1), "typed");  // excepted
    EXPECT_EQ(Amount(34, 1), "<null>");
    EXPECT_EQ(Amount(35, 1), "<null>");
    EXPECT_EQ(Amount(31, 0), "1");  // the other row is untouched
    EXPECT_EQ(RvxClear(30, 0, nullptr), 1);
    EXPECT_EQ(TextAt(33, 0), "init");
    EXPECT_EQ(Amount(35, 0), "<null>");
}

TEST_F(ValueOps, ClearOfSingleItemsAndObjects)
{
    Text(50, false, "init");
    CIDObject::zSetStringValue(50, 0, fieldtest::Text("typed"));
    EXPECT_EQ(RvxClear(CIDObject::zGetIDObject(50, 0)), 1);
    EXPECT_EQ(TextAt(50, 0), "init");
    EXPECT_EQ(RvxClear(nullptr), 0);
    EXPECT_EQ(RvxClear(51, 0), 0);
}

TEST_F(ValueOps, InitialTestByKind)
{
    Text(60, false, "init");
    Seven(61);
    IC(62, IDC_IC_CALC);
    IC(63, IDC_IC_INPUT);
    IC(64, IDC_IC_INPUT);
    Make(std::make_unique<CIDObject>(65));  // a plain field
    CIDObject::zCalcAll();
    CIDObject::zSetBCDValue(63, 0, CCmxIsValueBCD(5));
    struct Case {
        const char* what;
        int id;
        int want;
    };
    const Case cases[] = {
        {"input at its initial value", 60, 1},
        {"calculated", 61, 1},
        {"input-or-calculated, calculating with a value", 62, 1},
        {"input-or-calculated, typed over", 63, 0},
        {"input-or-calculated, untouched", 64, 1},
        {"plain", 65, 0},
        {"no item", 66, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RvxIsInitialValue(c.id, 0, nullptr), c.want) << c.what;
    CIDObject::zSetStringValue(60, 0, fieldtest::Text("typed"));
    EXPECT_EQ(RvxIsInitialValue(60, 0, nullptr), 0);
    const int list[] = {61, 62, 64, -1};
    EXPECT_EQ(RvxIsInitialValue(list, 0, nullptr), 1);
    const int withTyped[] = {61, 63, 64, -1};
    EXPECT_EQ(RvxIsInitialValue(withTyped, 0, nullptr), 0);
}

TEST_F(ValueOps, InitialTestOfARowGroup)
{
    Nested();
    EXPECT_EQ(RvxIsInitialValue(30, 1, nullptr), 1);
    CIDObject::zSetStringValue(33, 1, fieldtest::Text("typed"));
    EXPECT_EQ(RvxIsInitialValue(30, 1, nullptr), 0);
    EXPECT_EQ(RvxIsInitialValue(30, 0, nullptr), 1);
    const int exceptions[] = {33, -1};
    EXPECT_EQ(RvxIsInitialValue(30, 1, exceptions), 1);
}

TEST_F(ValueOps, CopyOfSingleItems)
{
    Input(70, true);
    Text(71, true);
    Dates(72, true);
    Dates(73);
    IC(74, IDC_IC_CALC, true);
    IC(75, IDC_IC_INPUT, true);
    for (int id : {70, 71, 72, 74, 75})
        CIDObject::zSetArraySize(id, 2);
    CIDObject::zCalcAll();
    CIDObject::zSetBCDValue(70, 1, CCmxIsValueBCD("1234.5"));
    CIDObject::zSetDateValue(72, 1, CCmxIsValueFmDate(2024, 3, 1));

    EXPECT_EQ(RvxCopy(71, 0, 70, 1, 0), 1);  // an amount onto a text writes its text
    EXPECT_EQ(TextAt(71, 0), "1234.5");
    EXPECT_EQ(RvxCopy(73, 0, 72, 1, 0), 1);
    EXPECT_EQ(CIDObject::zGetDateValue(73, 0), CCmxIsValueFmDate(2024, 3, 1));
    EXPECT_EQ(RvxCopy(70, 1, 70, 1, 0), 1);  // onto itself
    EXPECT_EQ(Amount(70, 1), "1234.5");
    EXPECT_EQ(RvxCopy(70, 0, 76, 0, 0), 0);  // no source item
    EXPECT_EQ(RvxCopy(70, 5, 70, 1, 0), 1);  // no such row: nothing done
    EXPECT_EQ(RvxCopy(-1, 0, 70, 1, 0), 0);

    // The mode goes along only with the flag.
    EXPECT_EQ(RvxCopy(75, 0, 74, 0, 0), 1);
    EXPECT_EQ(ModeOf(75, 0), IDC_IC_INPUT);
    EXPECT_EQ(Amount(75, 0), "100");
    EXPECT_EQ(RvxCopy(75, 1, 74, 1, 1), 1);
    EXPECT_EQ(ModeOf(75, 1), IDC_IC_CALC);
}

TEST_F(ValueOps, CopyOfRowGroups)
{
    Nested();
    Fill(0);
    // A second group of the same shape, and one with a member more.
    Input(81, true);
    Text(83, true);
    IC(84, IDC_IC_CALC, true);
    Input(85, true);
    Input(86, true);
    Struct(82, {83, 84});
    Struct(80, {81, 82, 85});
    Struct(87, {81, 82, 85, 86});
    CIDObject::zSetArraySize(80, 2);
    CIDObject::zSetArraySize(87, 2);

    EXPECT_EQ(RvxCopy(80, 1, 30, 0, 1), 1);
    EXPECT_EQ(Amount(81, 1), "1");
    EXPECT_EQ(TextAt(83, 1), "typed");
    EXPECT_EQ(ModeOf(84, 1), IDC_IC_INPUT);  // took the source's mode first
    EXPECT_EQ(Amount(84, 1), "2");
    EXPECT_EQ(Amount(85, 1), "3");

    CIDObject::zSetBCDValue(31, 1, CCmxIsValueBCD(9));
    EXPECT_EQ(RvxCopy(87, 0, 30, 1, 0), 0);  // four members against five
    EXPECT_EQ(Amount(81, 0), "<null>");
    EXPECT_EQ(RvxCopy(80, 2, 30, 0, 0), 0);  // no row 2
    EXPECT_EQ(RvxCopy(80, 0, 30, -1, 0), 0);
    EXPECT_EQ(RvxCopy(81, 0, 30, 0, 0), 0);  // a group onto a single item
    EXPECT_EQ(RvxCopy(30, 0, 31, 0, 0), 0);
    EXPECT_EQ(RvxCopy(30, 1, 30, 1, 0), 1);
}

TEST_F(ValueOps, ModeSwitches)
{
    IC(90, IDC_IC_CALC_FIXED);
    IC(91, IDC_IC_INPUT);
    Input(92);
    CIDObject::zCalcAll();
    CIDObject::zSetBCDValue(91, 0, CCmxIsValueBCD(5));
    CIDObject::zSetBCDValue(92, 0, CCmxIsValueBCD(5));
    ASSERT_EQ(Amount(90, 0), "100");

    EXPECT_EQ(RvxChangeCI(90, 0, IDC_IC_INPUT_FIXED), 1);  // leaving calculation clears
    EXPECT_EQ(ModeOf(90, 0), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(Amount(90, 0), "<null>");
    EXPECT_EQ(RvxChangeCI(91, 0, IDC_IC_INPUT_FIXED), 1);  // input to input keeps the value
    EXPECT_EQ(Amount(91, 0), "5");
    EXPECT_EQ(RvxChangeCI(92, 0, IDC_IC_CALC), 1);  // no input-or-calculated item
    EXPECT_EQ(Amount(92, 0), "5");
    EXPECT_EQ(RvxChangeCI(93, 0, IDC_IC_CALC), 1);

    RvxChangeCI(91, 0, IDC_IC_INPUT, 0);
    EXPECT_EQ(ModeOf(91, 0), IDC_IC_INPUT);
    EXPECT_EQ(Amount(91, 0), "5");
    RvxChangeCI(91, 0, IDC_IC_INPUT_FIXED, 1);
    EXPECT_EQ(Amount(91, 0), "<null>");
    RvxChangeCI(92, 0, IDC_IC_INPUT, 1);
    EXPECT_EQ(Amount(92, 0), "5");

    EXPECT_EQ(RvxSetCIMode(91, 0, IDC_IC_CALC), 1);
    EXPECT_EQ(ModeOf(91, 0), IDC_IC_CALC);
    EXPECT_EQ(Amount(91, 0), "100");
    EXPECT_EQ(RvxSetCIMode(92, 0, IDC_IC_CALC), 0);
}

TEST_F(ValueOps, PageTwoSwitchesEveryRowOfTheirItems)
{
    IC(8842, IDC_IC_CALC_FIXED, true);
    IC(8686, IDC_IC_INPUT, false);
    Input(8844);  // no input-or-calculated item: left alone
    IC(9551, IDC_IC_CALC_FIXED, false);
    CIDObject::zSetArraySize(8842, 3);
    CIDObject::zCalcAll();
    CIDObject::zSetBCDValue(8844, 0, CCmxIsValueBCD(1));

    RvxChangeModeSISA_200(3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(ModeOf(8842, row), IDC_IC_INPUT_FIXED) << row;
        EXPECT_EQ(Amount(8842, row), "<null>") << row;
    }
    EXPECT_EQ(ModeOf(8686, 0), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(Amount(8844, 0), "1");
    EXPECT_EQ(ModeOf(9551, 0), IDC_IC_CALC_FIXED);  // the other form's items

    RvxChangeModeSISA_200(0);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(ModeOf(8842, row), IDC_IC_CALC_FIXED) << row;
        EXPECT_EQ(Amount(8842, row), std::to_string(100 + row)) << row;
    }
    RvxChangeModeSISB_200(3);
    EXPECT_EQ(ModeOf(9551, 0), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(ModeOf(8842, 0), IDC_IC_CALC_FIXED);
}

}  // namespace
