// Snapshots of field objects: save and load across item kinds and modes,
// text limits, undefined beans, copies and rows of beans.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataModel/helpers/items/RvIDBean.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"

using helpertest::ItemOps;

namespace {

class Beans : public ItemOps {
protected:
    static IDC_IC_MODE Mode(int id, int row = 0)
    {
        return dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row))->GetICMode();
    }
};

TEST_F(Beans, AmountToAmountAndToText)
{
    Input(100, true);
    Input(101);
    Text(102);
    CIDObject::zSetArraySize(100, 4);
    CIDObject::zSetBCDValue(100, 3, CCmxIsValueBCD(1500));
    CRvxIDBean bean;
    EXPECT_EQ(bean.SaveIDValue(100, 3), 0);
    EXPECT_EQ(bean.GetItemID(), 100);
    EXPECT_EQ(bean.GetItemIndex(), 3);
    EXPECT_EQ(bean.GetIDC_KIND(), IDC_KIND_INPUT);
    EXPECT_EQ(bean.GetIsValueType(), CMX_VALUE_BCD);
    EXPECT_EQ(bean.LoadIDValue(101, 0, -1), 0);
    EXPECT_EQ(Amount(101, 0), "1500");
    bean.LoadIDValue(102, 0, -1);
    EXPECT_EQ(TextAt(102, 0), CCmxIsValueBCD(1500).GetString(264, -1, -1, -1, 0).GetString());
    // The snapshot is detached: a later change of the source leaves it.
    CIDObject::zSetBCDValue(100, 3, CCmxIsValueBCD(9));
    EXPECT_EQ(fieldtest::Str(bean.GetIsValueString()), "1500");
}

TEST_F(Beans, NullValueClearsTheTarget)
{
    Input(100);
    Input(101);
    CIDObject::zSetBCDValue(101, 0, CCmxIsValueBCD(5));
    CRvxIDBean bean;
    bean.SaveIDValue(100, 0);
    EXPECT_EQ(fieldtest::Str(bean.GetIsValueString()), "<null>");
    bean.LoadIDValue(101, 0, -1);
    EXPECT_EQ(Amount(101, 0), "<null>");
}

TEST_F(Beans, UndefinedBeanResetsTheTarget)
{
    Text(102, false, "init");
    CIDObject::zSetStringValue(102, 0, fieldtest::Text("typed"));
    CRvxIDBean bean;
    EXPECT_EQ(bean.SaveIDValue(nullptr), 1);
    EXPECT_EQ(bean.LoadIDValue(102, 0, -1), 1);
    EXPECT_EQ(TextAt(102, 0), "init");
    // A missing target: nothing, the result is the bean's state.
    EXPECT_EQ(bean.LoadIDValue(999, 0, -1), 1);
    EXPECT_EQ(bean.SaveIDValue(999, 0), 1);
}

TEST_F(Beans, TextLimitKeepsDoubleByteCharactersWhole)
{
    Text(102);
    Text(103);
    std::string twenty;
    for (int i = 0; i < 20; ++i)
        twenty += "あ";
    CIDObject::zSetStringValue(102, 0, fieldtest::Text(twenty.c_str()));
    CRvxIDBean bean;
    bean.SaveIDValue(102, 0);
    bean.LoadIDValue(103, 0, 9);
    EXPECT_EQ(TextAt(103, 0), twenty.substr(0, 8));
    bean.LoadIDValue(103, 0, -1);
    EXPECT_EQ(TextAt(103, 0), twenty);
}

TEST_F(Beans, ModesAcrossInputOrCalculatedItems)
{
    // Source: 1 an input amount, 2 a calculated one, 3 an input-or-calculated
    // one in the given mode. The target is input-or-calculated.
    struct Case {
        int sourceKind;
        IDC_IC_MODE sourceMode;
        IDC_IC_MODE targetMode;
        IDC_IC_MODE wantMode;
        const char* wantValue;  // the target's value afterwards
    } cases[] = {
        {1, 0, IDC_IC_CALC, IDC_IC_INPUT, "42"},
        {1, 0, IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, "42"},
        {2, 0, IDC_IC_INPUT, IDC_IC_CALC, "100"},
        {2, 0, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED, "100"},
        {3, IDC_IC_CALC_FIXED, IDC_IC_INPUT, IDC_IC_CALC, "100"},
        {3, IDC_IC_CALC, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED, "100"},
        {3, IDC_IC_INPUT, IDC_IC_CALC, IDC_IC_INPUT, "42"},
        {3, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, "42"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.sourceKind == 1) {
            Input(200);
            CIDObject::zSetBCDValue(200, 0, CCmxIsValueBCD(42));
        } else if (c.sourceKind == 2) {
            Seven(200);
        } else {
            IC(200, c.sourceMode);
            if (c.sourceMode <= IDC_IC_INPUT)
                CIDObject::zSetBCDValue(200, 0, CCmxIsValueBCD(42));
        }
        IC(201, c.targetMode);
        CIDObject::zCalcAll();
        if (c.targetMode <= IDC_IC_INPUT)
            CIDObject::zSetBCDValue(201, 0, CCmxIsValueBCD(5));
        CRvxIDBean bean;
        bean.SaveIDValue(200, 0);
        EXPECT_EQ(bean.GetIDC_IC_MODE(), c.sourceKind == 3 ? c.sourceMode : 0);
        bean.LoadIDValue(201, 0, -1);
        CIDObject::zCalcAll();
        SCOPED_TRACE(testing::Message() << "source " << c.sourceKind << "/" << c.sourceMode << " target "
                                        << c.targetMode);
        EXPECT_EQ(Mode(201), c.wantMode);
        EXPECT_EQ(Amount(201, 0), c.wantValue);
    }
}

TEST_F(Beans, CopiesOwnTheirValue)
{
    Text(102);
    CIDObject::zSetStringValue(102, 0, fieldtest::Text("abc"));
    auto original = std::make_unique<CRvxIDBean>();
    original->SaveIDValue(102, 0);
    CRvxIDBean copy(*original);
    CRvxIDBean assigned;
    assigned.SaveIDValue(102, 0);
    assigned = *original;
    EXPECT_NE(copy.GetIsValueObject(), original->GetIsValueObject());
    original.reset();
    EXPECT_EQ(fieldtest::Str(copy.GetIsValueString()), "abc");
    EXPECT_EQ(fieldtest::Str(assigned.GetIsValueString()), "abc");
    assigned = assigned;
    EXPECT_EQ(fieldtest::Str(assigned.GetIsValueString()), "abc");
    EXPECT_EQ(copy.GetItemID(), 102);
}

TEST(BeanValues, TextForms)
{
    CCmxIsValueFmDate date(2024, 3, 5);
    CCmxIsValueBOOL yes(1), no(0);
    CCmxIsValueBCD amount("-12.50");
    EXPECT_EQ(std::string(CRvxIDBean::zIsValueToString(&date, CMX_VALUE_DATE).GetString()), "20240305");
    EXPECT_EQ(std::string(CRvxIDBean::zIsValueToString(&yes, CMX_VALUE_BOOL).GetString()), "1");
    EXPECT_EQ(std::string(CRvxIDBean::zIsValueToString(&no, CMX_VALUE_BOOL).GetString()), "0");
    EXPECT_EQ(std::string(CRvxIDBean::zIsValueToString(&amount, CMX_VALUE_BCD).GetString()), "-12.5");
    EXPECT_EQ(std::string(CRvxIDBean::zIsValueToString(nullptr, CMX_VALUE_BCD).GetString()), "");

    CCmxIsValueFmDate back;
    EXPECT_EQ(CRvxIDBean::zStringToIsValue("20240305", &back, CMX_VALUE_DATE), 1);
    EXPECT_EQ(back, date);
    CCmxIsValueBOOL flag(1);
    EXPECT_EQ(CRvxIDBean::zStringToIsValue("yes", &flag, CMX_VALUE_BOOL), 1);
    EXPECT_EQ(static_cast<int>(flag), 0);
    EXPECT_EQ(CRvxIDBean::zStringToIsValue("", &amount, CMX_VALUE_BCD), 0);
    EXPECT_TRUE(amount.IsNull());
}

TEST_F(Beans, RowOfBeans)
{
    CRvxIDBeansRow empty;
    EXPECT_EQ(empty.IsUndefined(), 1);

    Input(100, true);
    Text(102, true);
    Input(110, true);
    Text(112, true);
    for (int id : {100, 102, 110, 112})
        CIDObject::zSetArraySize(id, 2);
    CIDObject::zSetBCDValue(100, 1, CCmxIsValueBCD(7));
    CIDObject::zSetStringValue(102, 1, fieldtest::Text("x"));
    CWordArray from, to;
    for (int id : {100, 102, 300})
        from.Add(static_cast<WORD>(id));
    for (int id : {110, 112, 300})
        to.Add(static_cast<WORD>(id));
    CRvxIDBeansRow row(2);
    row.SaveIDValues(from, 1);  // the third ID has no bean: left out
    EXPECT_EQ(row.IsUndefined(), 0);
    row.LoadIDValues(to, 1);
    EXPECT_EQ(Amount(110, 1), "7");
    EXPECT_EQ(TextAt(112, 1), "x");
    row.Undefine();
    EXPECT_EQ(row.IsUndefined(), 1);
    row.SetColumnSize(3);
    EXPECT_EQ(row.GetColumnSize(), 3);
    EXPECT_EQ(row.GetBean(3), nullptr);
}

}  // namespace
