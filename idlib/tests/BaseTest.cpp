// The generic bases around Calc, the flags, masks, disable items and aliases,
// the display settings of the zero-padded numbers and the row numbers.
#include "idlib/tests/IDLibTestKit.h"

using namespace idlibtest;

namespace {

// Item 1 is the input every calculated item below reads.
class Bases : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        Make<CIDInputNumber>(1);
    }
    static CCmxIsValueBCD Input(CIDObject& self) { return self.GetBCDValue(1); }
};

class Plus : public CCmxIDCalcPlusNumber {
public:
    Plus(int id, int mode) : CCmxIDCalcPlusNumber(-1)
    {
        const int reads[] = {1, -1};
        IDEntry(id, reads);
        m_PlusMode = mode;
    }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(1) - CCmxIsValueBCD(100);
        return 1;
    }
};

TEST_F(Bases, PlusNumberNeverGoesBelowZero)
{
    Make<Plus>(10, 0);
    Make<Plus>(11, 1);
    const struct {
        const char* input;
        const char* plus;
        const char* other;
    } cases[] = {{"250", "150", "150"}, {"100", "0", "0"}, {"40", "0", "<null>"}, {"99.5", "0", "<null>"}};
    for (const auto& c : cases) {
        CIDObject::zSetBCDValue(1, Amount(c.input));
        EXPECT_EQ(At(10), c.plus) << c.input;
        EXPECT_EQ(At(11), c.other) << c.input;
    }
}

TEST_F(Bases, ZeroClearNumberClearsAZero)
{
    Make<Calculated<CCmxIDCalcZeroClearNumber>>(12, std::vector<int>{1}, Input);
    for (const auto& [input, value] :
         std::vector<std::pair<const char*, const char*>>{{"3", "3"}, {"0", "<null>"}, {"-2", "-2"}}) {
        CIDObject::zSetBCDValue(1, Amount(input));
        EXPECT_EQ(At(12), value) << input;
    }
}

class Rounded : public CCmxIDCalcRoundNumber {
public:
    Rounded(int id, int digits, int type) : CCmxIDCalcRoundNumber(-1)
    {
        const int reads[] = {1, -1};
        IDEntry(id, reads);
        Init(digits, type);
    }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(1);
        return 1;
    }
};

TEST_F(Bases, RoundNumberRoundsWhatCalcLeaves)
{
    Make<Rounded>(20, 0, 0);
    Make<Rounded>(21, 0, 1);
    Make<Rounded>(22, 0, 2);
    Make<Rounded>(23, 3, 0);   // thousands
    Make<Rounded>(24, -1, 2);  // tenths
    const struct {
        const char* input;
        const char* down;
        const char* up;
        const char* half;
        const char* thousands;
        const char* tenths;
    } cases[] = {
        {"1234.5", "1234", "1235", "1235", "1000", "1234.5"},
        {"1234.49", "1234", "1235", "1234", "1000", "1234.5"},
        {"-1234.5", "-1234", "-1235", "-1235", "-1000", "-1234.5"},
        {"2999", "2999", "2999", "2999", "2000", "2999"},
    };
    for (const auto& c : cases) {
        CIDObject::zSetBCDValue(1, Amount(c.input));
        EXPECT_EQ(At(20), c.down) << c.input;
        EXPECT_EQ(At(21), c.up) << c.input;
        EXPECT_EQ(At(22), c.half) << c.input;
        EXPECT_EQ(At(23), c.thousands) << c.input;
        EXPECT_EQ(At(24), c.tenths) << c.input;
    }
    CIDObject::zSetBCDValue(1, CCmxIsValueBCD());
    EXPECT_EQ(At(22), "<null>");
    EXPECT_EQ(CIDObject::zGetIDObject(22, 0)
                  ? dynamic_cast<CCmxIDCalcRoundNumber*>(CIDObject::zGetIDObject(22, 0))->GetRoundType()
                  : CMX_ROUND_DOWN,
              CMX_ROUND_HALF);
}

// A control item acts on others and keeps no value; nothing reading it moves.
TEST_F(Bases, ControlItemWritesOthersAndHoldsNothing)
{
    class Copier : public CCmxIDCtrl {
    public:
        Copier() : CCmxIDCtrl(-1)
        {
            const int reads[] = {1, -1};
            IDEntry(30, reads);
        }
        int runs = 0;

    protected:
        int Calc() override
        {
            ++runs;
            SetBCDValue(31, GetBCDValue(1) * CCmxIsValueBCD(2));
            m_Value = 99;  // left behind by a careless Calc; the base clears it
            return 1;
        }
    };
    Make<CIDInputNumber>(31);
    auto* ctrl = Make<Copier>();
    auto* reader = Make<Calculated<CIDCalcNumber>>(32, std::vector<int>{30}, [](CIDObject&) { return Amount("1"); });
    CIDObject::zSetBCDValue(1, Amount("21"));
    EXPECT_EQ(At(31), "42");
    EXPECT_EQ(At(30), "<null>");
    const int runs = ctrl->runs;
    const int reads = reader->calcs;
    CIDObject::zSetBCDValue(1, Amount("5"));
    EXPECT_EQ(At(31), "10");
    EXPECT_EQ(ctrl->runs, runs + 1);
    EXPECT_EQ(reader->calcs, reads);
}

TEST_F(Bases, CalcFlagOverItsSource)
{
    Make<CCmxIDCalcFlag>(40, 1, CCmxIsValueBCD(2), 0);
    Make<CCmxIDCalcFlag>(41, 1, 1, std::initializer_list<int>{2, 4});
    class Flag : public CCmxIDCalcFlag {
    public:
        Flag() : CCmxIDCalcFlag(-1)
        {
            IDEntry(42, nullptr);
            Init(1, {3});
        }
    };
    Make<Flag>();
    const struct {
        const char* source;
        const char* one;
        const char* list;
        const char* init;
    } cases[] = {{"2", "1", "1", "0"}, {"4", "0", "1", "0"}, {"3", "0", "0", "1"}, {"", "<null>", "<null>", "<null>"}};
    for (const auto& c : cases) {
        CIDObject::zSetBCDValue(1, c.source[0] ? Amount(c.source) : CCmxIsValueBCD());
        EXPECT_EQ(At(40), c.one) << c.source;
        EXPECT_EQ(At(41), c.list) << c.source;
        EXPECT_EQ(At(42), c.init) << c.source;
    }
}

// Row flags read the source at their own row.
TEST_F(Registry, GrowCalcFlagPerRow)
{
    Make<CCmxIDGrowInputNumber>(50, "0");
    Make<CCmxIDGrowCalcFlag>(51, 50, CCmxIsValueBCD(1), 0);
    Make<RowGroup>(52, std::vector<int>{50, 51});
    CIDObject::zSetArraySize(52, 3);
    CIDObject::zSetBCDValue(50, 1, Amount("1"));
    EXPECT_EQ(At(51, 0) + At(51, 1) + At(51, 2), "010");
}

TEST_F(Bases, MaskedNumbers)
{
    Make<CCmxIDMaskNumber>(60, 1, 2, 0);
    Make<CCmxIDAliasMaskNumber>(61, 1, 3, 0, 0);
    auto* ic = Make<CCmxIDInputCalcAliasMaskNumber>(62, 1, 4, 0, 0);
    CIDObject::zSetBCDValue(1, Amount("1234567"));
    EXPECT_EQ(At(60), "1234500");  // cut to hundreds
    EXPECT_EQ(At(61), "1234000");
    EXPECT_EQ(At(62), "1230000");
    ic->SetICMode(IDC_IC_INPUT);
    CIDObject::zSetBCDValue(62, Amount("5"));
    CIDObject::zSetBCDValue(1, Amount("99999"));
    EXPECT_EQ(At(62), "5");  // entered, no longer calculated
    EXPECT_EQ(At(60), "99900");
}

// Item 70 is the control flag, 71 the target amount.
class Disable : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        Make<CIDInputBOOL>(70);
        Make<CIDInputNumber>(71);
        CIDObject::zSetBCDValue(71, Amount("1500"));
    }
};

// Read as the target's figure whatever the control holds (the print copies
// read the box through it); stored values go to the target unless disabled.
TEST_F(Disable, DisableItemStandsForItsTarget)
{
    auto* item = Make<CCmxIDDisable>(72, 70, 71, 1);
    auto* zero = Make<CCmxIDDisable>(73, 70, 71, 0);  // the last word changes nothing
    CIDObject::zCalcAll();
    EXPECT_EQ(item->GetDataType(), CMX_VALUE_BCD);
    const struct {
        int control;  // -1 null
        int disabled;
        const char* stored;  // what a value stored through the item leaves in the target
    } cases[] = {{-1, 0, "10"}, {0, 0, "10"}, {1, 1, "1500"}};
    for (const auto& c : cases) {
        CIDObject::zSetBCDValue(71, Amount("1500"));
        CIDObject::zSetBOOLValue(70, c.control == -1 ? CCmxIsValueBOOL() : CCmxIsValueBOOL(c.control));
        EXPECT_EQ(item->IsDisable(), c.disabled) << c.control;
        EXPECT_EQ(zero->IsDisable(), c.disabled) << c.control;
        EXPECT_EQ(At(72), "1500") << c.control;
        EXPECT_EQ(CIDObject::zSetBCDValue(72, Amount("10")), c.disabled ? 0 : 1) << c.control;
        EXPECT_EQ(At(71), c.stored) << c.control;
        EXPECT_EQ(At(72), c.stored) << c.control;
        EXPECT_EQ(At(73), c.stored) << c.control;
    }
    CIDObject::zSetBCDValue(71, Amount("2000"));
    EXPECT_EQ(TextAt(72), "2000");
    // Initialising the stand-in leaves the target alone.
    CIDObject::zInitializeValue(72, 0);
    EXPECT_EQ(At(71), "2000");
    EXPECT_EQ(CIDObject::zIsInitialValue(72, 0), CIDObject::zIsInitialValue(71, 0));
}

TEST_F(Disable, ICDisableAnswersItsTargetAndBarsTheSwitch)
{
    Make<CIDInputCalcNumber>(74, IDC_IC_INPUT);
    CIDObject::zSetBCDValue(74, Amount("30"));
    auto* icd = Make<CCmxIDICDisable>(75, 70, 74, 1);
    CIDObject::zCalcAll();
    EXPECT_EQ(At(75), "30");
    EXPECT_EQ(icd->GetICMode(), IDC_IC_INPUT);
    EXPECT_EQ(CBrelIDHelper::GetICMode(75, 0), IDC_IC_INPUT);
    CIDObject::zSetBOOLValue(70, CCmxIsValueBOOL(1));
    EXPECT_EQ(At(75), "30");  // still the target's figure
    EXPECT_EQ(icd->ChangeICMode(0), 0);
    EXPECT_EQ(CIDObject::zSetBCDValue(75, Amount("31")), 0);  // closed to input
    CIDObject::zInitializeValue(75, 0);
    EXPECT_EQ(At(74), "30");
    CIDObject::zSetBOOLValue(70, CCmxIsValueBOOL(0));
    EXPECT_EQ(icd->ChangeICMode(0), 1);
    EXPECT_EQ(dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(74, 0))->GetICMode(), IDC_IC_CALC);
    EXPECT_EQ(CBrelIDHelper::SetICMode(75, 0, IDC_IC_INPUT), 1);
    EXPECT_EQ(icd->GetICMode(), IDC_IC_INPUT);
    EXPECT_EQ(CIDObject::zSetBCDValue(75, Amount("32")), 1);
    EXPECT_EQ(At(74) + "," + At(75), "32,32");
}

TEST_F(Disable, AliasShowsItsSource)
{
    Make<CIDInputString>(76);
    CIDObject::zSetStringValue(76, Text("abc"));
    auto* alias = Make<CCmxIDAlias>(77, 76, -1);
    Make<CCmxIDAlias>(78, 71);
    CIDObject::zCalcAll();
    EXPECT_EQ(TextAt(77), "abc");
    EXPECT_EQ(alias->GetDataType(), CMX_VALUE_STRING);
    EXPECT_EQ(At(78), "1500");
    CIDObject::zSetBCDValue(71, Amount("-3"));
    EXPECT_EQ(At(78), "-3");
}

TEST_F(Registry, ZeroNumFiguresShapeTheTextOnly)
{
    const struct {
        int words[6];
        const char* amount;
        const char* text;
    } cases[] = {
        {{2, 0, 0, 0, 1, 0}, "5", "05"},
        {{2, 0, 0, 0, 1, 0}, "123", "123"},  // never cut
        {{4, 0, 0, 0, 1, 0}, "2024", "2024"},
        {{6, 2, 1, 0, 1, 0}, "1234.5", "1234.5"},
        {{6, 2, 1, 0, 0, 0}, "1234.5", "1234.50"},
        {{6, 2, 1, 0, 0, 0}, "1234.567", "1234.56"},  // cut, not rounded
        {{3, 1, 1, 0, 1, 0}, "12", "12"},
        {{3, 1, 1, 0, 1, 0}, "-0.25", "-0.2"},
        {{3, 1, 1, 1, 1, 0}, "0", ""},  // zero written as an empty text
        {{3, 1, 1, 0, 1, 0}, "0", "0"},
        {{3, 0, 0, 0, 1, 0}, "-7", "-007"},
        {{6, 2, 1, 0, 1, 0}, "", ""},
    };
    int id = 100;
    for (const auto& c : cases) {
        const int* w = c.words;
        auto* item = Make<CCmxIDInputZeroNum>(id, w[0], w[1], w[2], w[3], w[4], w[5], 0);
        if (c.amount[0])
            CIDObject::zSetBCDValue(id, Amount(c.amount));
        EXPECT_EQ(std::string(item->GetFigureString().GetString()), c.text) << c.amount << " by " << w[0] << w[1];
        EXPECT_EQ(At(id), c.amount[0] ? Str(Amount(c.amount)) : "<null>");  // the amount is kept whole
        ++id;
    }
    class Shown : public CCmxIDCalcZeroNum {
    public:
        Shown() : CCmxIDCalcZeroNum(-1)
        {
            const int reads[] = {100, -1};
            IDEntry(200, reads);
            SetIntegerFigure(6);
            SetDecimalFigure(2);
            SetIntSuppressMode(1, 0);
            SetDecSuppressMode(0, 0);
        }

    protected:
        int Calc() override
        {
            m_Value = GetBCDValue(100) / CCmxIsValueBCD(3);
            return 1;
        }
    };
    auto* shown = Make<Shown>();
    CIDObject::zCalcAll();
    EXPECT_EQ(At(200), "1.666666666666");
    EXPECT_EQ(std::string(shown->GetFigureString().GetString()), "1.66");
}

TEST_F(Registry, AutoNumbersFollowTheirRows)
{
    Make<CCmxIDGrowInputNumber>(80);
    Make<CCmxIDGrowAutoNumber>(81, 0);
    Make<CCmxIDGrowAutoNumber>(82, 1);
    Make<RowGroup>(83, std::vector<int>{80, 81, 82});
    Make<CCmxIDAutoNumber>(84, 0);
    auto numbers = [](int id) {
        std::string s;
        for (int r = 0; r < CIDObject::zGetArraySize(id); ++r)
            s += At(id, r) + ",";
        return s;
    };
    CIDObject::zSetArraySize(83, 3);
    EXPECT_EQ(numbers(81), "1,2,3,");
    EXPECT_EQ(numbers(82), "2,3,4,");
    CIDObject::zSetBCDValue(80, 2, Amount("9"));
    CIDObject::zRemoveIDObject(83, 0);
    EXPECT_EQ(numbers(81), "1,2,");
    EXPECT_EQ(At(80, 1), "9");
    EXPECT_EQ(CIDObject::zSetBCDValue(81, 0, Amount("7")), 0);  // refused
    EXPECT_EQ(At(84), "1");
    EXPECT_EQ(CIDObject::zIsInitialValue(81, 0), 1);
}

}  // namespace
