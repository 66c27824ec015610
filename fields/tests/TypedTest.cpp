// The typed field objects: conversions, input-or-calculated modes, initial
// values and RelationValueChk.
#include "fields/tests/FieldTestKit.h"

#include "fields/IDConvert.h"

#include <type_traits>

using namespace fieldtest;

namespace {

std::string Str(const CCmxIsValueBOOL& b) { return b.IsNull() ? "<null>" : (static_cast<int>(b) ? "1" : "0"); }
std::string Str(const CCmxIsValueFmDate& d)
{
    long n = 0;
    if (d.IsNull() || !d.GetSeireki(n))
        return "<null>";
    return std::to_string(n);
}
using fieldtest::Str;

CCmxIsValueBOOL Flag(int v) { return CCmxIsValueBOOL(v); }
CCmxIsValueFmDate Date(long yyyymmdd) { return CCmxIsValueFmDate(yyyymmdd); }

// Each case makes the field at ID 1 and stores its value through the setter
// of its own kind.
struct GetCase {
    const char* name;
    std::function<std::unique_ptr<CIDObject>()> make;
    const char *amount, *text, *flag, *date;
    int flagServed, dateServed;
};

std::unique_ptr<CIDObject> NumberHolding(const char* v)
{
    auto obj = std::make_unique<CIDInputNumber>(1);
    if (v)
        obj->SetBCDValue(CCmxIsValueBCD(v));
    return obj;
}
std::unique_ptr<CIDObject> TextHolding(const char* v)
{
    auto obj = std::make_unique<CIDInputString>(1);
    if (v)
        obj->SetStringValue(Text(v));
    return obj;
}
std::unique_ptr<CIDObject> FlagHolding(int v)
{
    auto obj = std::make_unique<CIDInputBOOL>(1);
    obj->SetBOOLValue(Flag(v));
    return obj;
}
std::unique_ptr<CIDObject> DateHolding(long v)
{
    auto obj = std::make_unique<CIDInputDate>(1);
    if (v)
        obj->SetDateValue(Date(v));
    return obj;
}

// The class tree item classes derive from, and the constructors they call.
static_assert(std::is_base_of_v<CIDNumber, CIDCalcNumber> && std::is_base_of_v<CIDNumber, CIDInputNumber>);
static_assert(std::is_base_of_v<CIDDate, CIDCalcDate> && std::is_base_of_v<CIDDate, CIDInputDate>);
static_assert(std::is_base_of_v<CIDInputCalc, CIDInputCalcString> && !std::is_base_of_v<CIDString, CIDInputCalcString>);
static_assert(std::is_constructible_v<CIDInputBOOL, int, CCmxIsValueBOOL>);
static_assert(std::is_constructible_v<CIDInputNumber, int, CCmxIsValueBCD>);
static_assert(std::is_constructible_v<CIDInputString, int, CCmxIsValueString>);
static_assert(!std::is_constructible_v<CIDInputDate, int, CCmxIsValueFmDate>);
static_assert(!std::is_convertible_v<int, CIDInputNumber>);  // explicit

TEST_F(Registry, TheAmountInputsInitialValueSetterIsAnOverridableSlot)
{
    // An item class overriding it is reached through the base; the other
    // input classes' setters are plain members.
    struct Doubling : CIDInputNumber {
        Doubling() : CIDInputNumber(-1) { IDEntry(1, nullptr); }
        void SetInitialValue(CCmxIsValueBCD initial) override { CIDInputNumber::SetInitialValue(initial + initial); }
    } item;
    CIDInputNumber& base = item;
    base.SetInitialValue(Amount(4));
    EXPECT_EQ(Str(item.GetBCDValue()), "8");
    EXPECT_EQ(item.IsInitialValue(), 1);
}

TEST_F(Registry, ReadingAFieldAsEveryKind)
{
    const GetCase cases[] = {
        {"amount date number", [] { return NumberHolding("20240131"); }, "20240131", "20240131", "1", "20240131", 1, 1},
        {"amount 0", [] { return NumberHolding("0"); }, "0", "0", "0", "<null>", 1, 1},
        {"amount 5 is no date", [] { return NumberHolding("5"); }, "5", "5", "1", "<null>", 1, 1},
        {"amount with fraction", [] { return NumberHolding("1.50"); }, "1.5", "1.5", "1", "<null>", 1, 1},
        {"amount null", [] { return NumberHolding(nullptr); }, "<null>", "<null>", "<null>", "<null>", 1, 1},
        {"text with letters", [] { return TextHolding("12abc"); }, "12", "12abc", "1", "<null>", 1, 1},
        {"text 0", [] { return TextHolding("0"); }, "0", "0", "0", "<null>", 1, 1},
        {"text 00", [] { return TextHolding("00"); }, "0", "00", "1", "<null>", 1, 1},
        {"empty text", [] { return TextHolding(""); }, "<null>", "", "1", "<null>", 1, 1},
        {"text date", [] { return TextHolding("20230228"); }, "20230228", "20230228", "1", "20230228", 1, 1},
        {"text no date", [] { return TextHolding("20230230"); }, "20230230", "20230230", "1", "<null>", 1, 1},
        {"text null", [] { return TextHolding(nullptr); }, "<null>", "<null>", "<null>", "<null>", 1, 1},
        {"flag 1", [] { return FlagHolding(1); }, "1", "1", "1", "<null>", 1, 0},
        {"flag 0", [] { return FlagHolding(0); }, "0", "0", "0", "<null>", 1, 0},
        {"date", [] { return DateHolding(20240229); }, "20240229", "20240229", "<null>", "20240229", 0, 1},
        {"date null", [] { return DateHolding(0); }, "<null>", "<null>", "<null>", "<null>", 0, 1},
    };
    for (const GetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        std::unique_ptr<CIDObject> field = c.make();
        int ok = -1;
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(1, 0, &ok)), c.amount);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(Str(CIDObject::zGetStringValue(1, 0, &ok)), c.text);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(Str(CIDObject::zGetBOOLValue(1, 0, &ok)), c.flag);
        EXPECT_EQ(ok, c.flagServed);
        EXPECT_EQ(Str(CIDObject::zGetDateValue(1, 0, &ok)), c.date);
        EXPECT_EQ(ok, c.dateServed);
    }
}

// Each case makes a field at ID 1 holding a first value, stores a second one
// through another kind's setter and reads back the text.
struct SetCase {
    const char* name;
    std::function<std::unique_ptr<CIDObject>()> make;
    std::function<int()> store;
    int result;
    const char* text;
};

TEST_F(Registry, StoringAValueOfAnotherKind)
{
    const SetCase cases[] = {
        {"amount from grouped text", [] { return NumberHolding("5"); },
         [] { return CIDObject::zSetStringValue(1, Text("1,234円")); }, 1, "1234"},
        {"amount from full-width digits", [] { return NumberHolding("5"); },
         [] { return CIDObject::zSetStringValue(1, Text("１２3")); }, 1, "3"},
        {"amount from text without digits", [] { return NumberHolding("5"); },
         [] { return CIDObject::zSetStringValue(1, Text("abc")); }, 1, "<null>"},
        {"amount from signs and points", [] { return NumberHolding("5"); },
         [] { return CIDObject::zSetStringValue(1, Text("-1.2.3-")); }, 1, "-1.23"},
        {"amount from the same amount as text", [] { return NumberHolding("5"); },
         [] { return CIDObject::zSetStringValue(1, Text("5")); }, 0, "5"},
        {"amount from flag", [] { return NumberHolding("5"); }, [] { return CIDObject::zSetBOOLValue(1, Flag(1)); }, 1,
         "1"},
        {"amount from date", [] { return NumberHolding("5"); },
         [] { return CIDObject::zSetDateValue(1, Date(20240131)); }, 1, "20240131"},
        {"text from amount", [] { return TextHolding("x"); },
         [] { return CIDObject::zSetBCDValue(1, CCmxIsValueBCD("1.50")); }, 1, "1.5"},
        {"text from flag", [] { return TextHolding("x"); }, [] { return CIDObject::zSetBOOLValue(1, Flag(0)); }, 1,
         "0"},
        {"text from date", [] { return TextHolding("x"); }, [] { return CIDObject::zSetDateValue(1, Date(20240131)); },
         1, "20240131"},
        {"text from null amount", [] { return TextHolding("x"); },
         [] { return CIDObject::zSetBCDValue(1, CCmxIsValueBCD()); }, 1, "<null>"},
        {"flag from amount 0", [] { return FlagHolding(1); }, [] { return CIDObject::zSetBCDValue(1, Amount(0)); }, 1,
         "0"},
        {"flag from amount 7", [] { return FlagHolding(1); }, [] { return CIDObject::zSetBCDValue(1, Amount(7)); }, 0,
         "1"},
        {"flag from text 00", [] { return FlagHolding(0); }, [] { return CIDObject::zSetStringValue(1, Text("00")); },
         1, "1"},
        {"flag from date: not served", [] { return FlagHolding(0); },
         [] { return CIDObject::zSetDateValue(1, Date(20240131)); }, 0, "0"},
        {"date from amount", [] { return DateHolding(20200101); },
         [] { return CIDObject::zSetBCDValue(1, Amount(20240131)); }, 1, "20240131"},
        {"date from text", [] { return DateHolding(20200101); },
         [] { return CIDObject::zSetStringValue(1, Text("20240131")); }, 1, "20240131"},
        {"date from its own number", [] { return DateHolding(20200101); },
         [] { return CIDObject::zSetBCDValue(1, Amount(20200101)); }, 0, "20200101"},
        {"date from no date: refused", [] { return DateHolding(20200101); },
         [] { return CIDObject::zSetBCDValue(1, Amount(5)); }, 0, "20200101"},
        {"date from null text", [] { return DateHolding(20200101); },
         [] { return CIDObject::zSetStringValue(1, CCmxIsValueString()); }, 1, "<null>"},
        {"date from flag: not served", [] { return DateHolding(20200101); },
         [] { return CIDObject::zSetBOOLValue(1, Flag(1)); }, 0, "20200101"},
        {"missing field", [] { return NumberHolding("5"); }, [] { return CIDObject::zSetBCDValue(2, Amount(1)); }, 0,
         "5"},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        std::unique_ptr<CIDObject> field = c.make();
        EXPECT_EQ(c.store(), c.result);
        EXPECT_EQ(Str(CIDObject::zGetStringValue(1)), c.text);
    }
}

// Recalculation compares these texts, so they must be the amount's own plain
// text to the byte.
TEST(FieldText, AnAmountsTextIsItsPlainText)
{
    const char* values[] = {"0",
                            "1",
                            "-1",
                            "0.5",
                            "-0.000000000001",
                            "0.000000000001",
                            "10",
                            "100.25",
                            "-123456789.123456789012",
                            "18446744.073709551615",
                            "-18446744.073709551615",
                            "18446744.073709551616",
                            "99999999999999999999999999",
                            "-12345678901234567890.5",
                            "1000000",
                            "20240131"};
    for (const char* v : values) {
        const CCmxIsValueBCD amount(v);
        CCmxIsValueString text;
        fennix_convert::NumberToText(amount, text);
        EXPECT_EQ(std::string(text.GetString()), std::string(amount.GetString(0x108, -1, -1, -1, 0).GetString())) << v;
        EXPECT_FALSE(text.IsNull());
    }
    // And a spread of values over the directly written range.
    for (long long units = -5000000000000LL; units <= 5000000000000LL; units += 12345678901LL) {
        CCmxIsValueBCD amount(CZoltane::FromScaled(units));
        CCmxIsValueString text;
        fennix_convert::NumberToText(amount, text);
        EXPECT_EQ(std::string(text.GetString()), std::string(amount.GetString(0x108, -1, -1, -1, 0).GetString()));
    }
}

TEST_F(Registry, StoringTheSameValueChangesNothingAndQueuesNothing)
{
    CIDObject::zSetUpdateViewMode(0);
    InputItem* input = Input(3);
    Calc(4, std::vector<int>{3});
    EXPECT_EQ(input->SetBCDValue(Amount(2)), 1);
    CIDObject::zClearUpdateViewData();
    CalcLog().clear();
    EXPECT_EQ(input->SetBCDValue(Amount(2)), 0);
    EXPECT_TRUE(ViewQueue().empty());
    EXPECT_TRUE(Log().empty());
}

TEST_F(Registry, InputConstructorsWithAnInitialValue)
{
    CIDInputNumber number(5, Amount(7));
    CIDInputBOOL flag(6, Flag(1));
    CIDInputString text(7, Text("abc"));
    CIDInputNumber unregistered(-1, Amount(3));
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(5)), "7");
    EXPECT_EQ(Str(CIDObject::zGetBOOLValue(6)), "1");
    EXPECT_EQ(Str(CIDObject::zGetStringValue(7)), "abc");
    EXPECT_EQ(CIDObject::zIsInitialValue(5, 0), 1);
    EXPECT_EQ(unregistered.GetID(), -1);
    EXPECT_EQ(Str(unregistered.GetBCDValue()), "3");

    CIDObject::zSetBCDValue(5, Amount(8));
    EXPECT_EQ(CIDObject::zIsInitialValue(5, 0), 0);
    CIDObject::zInitializeValue(5, 0);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(5)), "7");
    EXPECT_EQ(CIDObject::zIsInitialValue(9, 0), 0);  // missing
    EXPECT_EQ(CIDObject::zIsEmpty(9, 0), 1);
    EXPECT_EQ(CIDObject::zIsEmpty(5, 0), 0);
}

// A switchable amount that calculates the sum of what it reads.
class SwitchItem : public CIDInputCalcNumber {
public:
    SwitchItem(int id, IDC_IC_MODE mode, std::vector<int> reads)
        : CIDInputCalcNumber(-1, mode), m_reads(Terminated(reads))
    {
        IDEntry(id, m_reads.data());
    }
    int calcCount = 0;

protected:
    int Calc() override
    {
        ++calcCount;
        CCmxIsValueBCD sum;
        for (std::size_t i = 0; i + 1 < m_reads.size(); ++i)
            sum = sum + GetBCDValue(m_reads[i]);
        m_Value = sum;
        return 1;
    }

private:
    std::vector<int> m_reads;
};

TEST_F(Registry, ASwitchableFieldCalculatesOnlyInModesThreeAndFour)
{
    Input(1);
    CIDObject::zSetBCDValue(1, Amount(4));
    auto* item = Make(std::make_unique<SwitchItem>(2, IDC_IC_CALC, std::vector<int>{1}));
    CalcItem* reader = Calc(3, std::vector<int>{2});
    CIDObject::zCalcAll();
    EXPECT_EQ(item->GetKind(), IDC_KIND_INPUTCALC);
    EXPECT_EQ(Str(item->GetBCDValue()), "4");

    // Calculating: stored values are refused.
    EXPECT_EQ(CIDObject::zSetBCDValue(2, Amount(9)), 0);
    EXPECT_EQ(CIDObject::zSetStringValue(2, Text("9")), 0);
    EXPECT_EQ(Str(item->GetBCDValue()), "4");

    // Switched to entry: it keeps its value, takes entries and no longer
    // calculates.
    EXPECT_EQ(item->ChangeICMode(0), 1);
    EXPECT_EQ(item->GetICMode(), IDC_IC_INPUT);
    EXPECT_EQ(Str(item->GetBCDValue()), "4");
    EXPECT_EQ(CIDObject::zSetBCDValue(2, Amount(9)), 1);
    EXPECT_EQ(Str(reader->GetBCDValue()), "9");
    item->calcCount = 0;
    CIDObject::zSetBCDValue(1, Amount(5));
    EXPECT_EQ(item->calcCount, 0);
    EXPECT_EQ(Str(item->GetBCDValue()), "9");

    // Back to calculation: forced at once, with its readers.
    item->SetICMode(IDC_IC_CALC);
    EXPECT_EQ(item->calcCount, 1);
    EXPECT_EQ(Str(item->GetBCDValue()), "5");
    EXPECT_EQ(Str(reader->GetBCDValue()), "5");
}

TEST_F(Registry, TheUsersModeSwitch)
{
    struct Case {
        IDC_IC_MODE from;
        IDC_IC_MODE asked;
        int result;
        IDC_IC_MODE after;
    } cases[] = {
        {1, 0, 0, 1}, {4, 0, 0, 4}, {2, 4, 0, 2}, {2, 1, 0, 2}, {3, 1, 0, 3}, {2, 0, 1, 3},
        {3, 0, 1, 2}, {3, 2, 1, 2}, {2, 3, 1, 3}, {2, 2, 1, 2}, {2, 7, 0, 2}, {2, -1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " asked " + std::to_string(c.asked));
        Reset();
        SwitchItem item(2, c.from, {});
        EXPECT_EQ(item.ChangeICMode(c.asked), c.result);
        EXPECT_EQ(item.GetICMode(), c.after);
    }
}

TEST_F(Registry, InitialStateOfASwitchableField)
{
    SwitchItem item(2, IDC_IC_INPUT, {});
    item.SetInitialValue(Amount(3), IDC_IC_INPUT);
    EXPECT_EQ(Str(item.GetBCDValue()), "3");
    EXPECT_EQ(item.IsInitialValue(), 1);

    item.SetICMode(IDC_IC_INPUT_FIXED);  // same value, other mode
    EXPECT_EQ(item.IsInitialValue(), 0);
    item.SetICMode(IDC_IC_INPUT);
    EXPECT_EQ(item.SetBCDValue(Amount(8)), 1);
    EXPECT_EQ(item.IsInitialValue(), 0);

    item.InitializeValue();
    EXPECT_EQ(Str(item.GetBCDValue()), "3");
    EXPECT_EQ(item.GetICMode(), IDC_IC_INPUT);
    EXPECT_EQ(item.IsInitialValue(), 1);
}

// Exposes RelationValueChk.
class CheckItem : public CIDCalcNumber {
public:
    CheckItem(int id, Reads reads, bool rows = false) : CIDCalcNumber(-1), m_reads(reads), m_rows(rows)
    {
        if (reads)
            m_list = Terminated(*reads);
        IDEntry(id, reads ? m_list.data() : nullptr);
    }
    int Check(RELATION_CHK check, int row) { return RelationValueChk(check, row); }

protected:
    int SetIsGrowType() override { return m_rows ? 1 : 0; }

private:
    CIDObject* CreateIDObject() override { return new CheckItem(GetID(), m_reads, m_rows); }
    Reads m_reads;
    std::vector<int> m_list;
    bool m_rows;
};

TEST_F(Registry, CheckingTheValuesAFieldReads)
{
    struct Case {
        const char* name;
        Reads reads;
        const char *first, *second;  // values of inputs 1 and 2 (null: none)
        int allSet, allNull, other;
    } cases[] = {
        {"no read list", std::nullopt, "1", "1", 0, 1, 0},
        {"both set", std::vector<int>{1, 2}, "1", "0", 1, 0, 1},
        {"one null", std::vector<int>{1, 2}, "1", nullptr, 0, 0, 1},
        {"both null", std::vector<int>{1, 2}, nullptr, nullptr, 0, 1, 1},
        {"an input without rows is not looked at", std::vector<int>{1, 9}, "1", "1", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        Reset();
        Input(1);
        Input(2);
        if (c.first)
            CIDObject::zSetBCDValue(1, CCmxIsValueBCD(c.first));
        if (c.second)
            CIDObject::zSetBCDValue(2, CCmxIsValueBCD(c.second));
        CheckItem item(5, c.reads);
        EXPECT_EQ(item.Check(RELATION_CHK_ALL_SET, -1), c.allSet);
        EXPECT_EQ(item.Check(RELATION_CHK_ALL_NULL, -1), c.allNull);
        EXPECT_EQ(item.Check(7, -1), c.other);
    }
    // A row that an input does not have counts as null.
    CheckItem item(5, std::vector<int>{1, 9});
    EXPECT_EQ(item.Check(RELATION_CHK_ALL_SET, 0), 0);
}

TEST_F(Registry, CheckingTheValuesOfRowsAFieldReads)
{
    Input(1);  // one row
    Input(10, true);
    CIDObject::zSetArraySize(10, 3);
    CIDObject::zSetBCDValue(1, Amount(1));
    CIDObject::zSetBCDValue(10, 0, Amount(1));
    CIDObject::zSetBCDValue(10, 2, Amount(1));
    Make(std::make_unique<CheckItem>(20, std::vector<int>{1, 10}, true));
    CIDObject::zSetArraySize(20, 3);

    // Its own row of the parallel ID, row 0 of the single one.
    auto check = [](int row, RELATION_CHK c, int arg) {
        return static_cast<CheckItem*>(CIDObject::zGetIDObject(20, row))->Check(c, arg);
    };
    EXPECT_EQ(check(0, RELATION_CHK_ALL_SET, -1), 1);
    EXPECT_EQ(check(1, RELATION_CHK_ALL_SET, -1), 0);
    EXPECT_EQ(check(2, RELATION_CHK_ALL_SET, -1), 1);
    // A given row is looked at in every input: the single ID has no row 2.
    EXPECT_EQ(check(0, RELATION_CHK_ALL_SET, 2), 0);

    // With another row count, every row of the input.
    CIDObject::zSetArraySize(20, 2);
    EXPECT_EQ(check(0, RELATION_CHK_ALL_SET, -1), 0);
    CIDObject::zSetBCDValue(10, 1, Amount(1));
    EXPECT_EQ(check(0, RELATION_CHK_ALL_SET, -1), 1);
    EXPECT_EQ(check(1, RELATION_CHK_ALL_NULL, -1), 0);
}

}  // namespace
