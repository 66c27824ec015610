// The change check of a calculation: a field changed exactly when the text of
// its value (the GetString slot) is not the text it had before the
// calculation. Each row holds a value, calculates another one and expects,
// worked out from the text rules, whether the text changed: the row checks
// both the texts themselves and what the calculation reports, so that the
// check the registry makes gives the answer of the text comparison.
#include "fields/tests/FieldTestKit.h"

#include <type_traits>

using namespace fieldtest;

namespace {

// A field of the given class at ID 1 whose Calc stores `next` (and, for the
// fields switchable between entry and calculation, the mode `nextMode` when
// it is given).
template <class Base, class T>
class Holding : public Base {
public:
    template <class... Args>
    explicit Holding(Args... args) : Base(-1, args...)
    {
        this->IDEntry(1, nullptr);
    }
    void Hold(const T& v) { this->m_Value = v; }
    T next;
    IDC_IC_MODE nextMode = 0;

protected:
    int Calc() override
    {
        this->m_Value = next;
        if constexpr (std::is_base_of_v<CIDInputCalc, Base>) {
            if (nextMode)
                this->m_ICMode = nextMode;
        }
        return 1;
    }
};

// Runs one row on a fresh field: the text before and after, and the change
// the calculation reports, each against the expected answer.
template <class Item, class T>
void Expect(int line, Item& item, const T& before, const T& after, int expected)
{
    SCOPED_TRACE(::testing::Message() << "row at line " << line);
    item.Hold(before);
    item.next = after;
    const CCmxIsValueString textBefore = item.GetStringValue();
    int changed = -1;
    item.CalcExec(0, &changed);
    const CCmxIsValueString textAfter = item.GetStringValue();
    EXPECT_EQ(textBefore == textAfter ? 0 : 1, expected) << "texts " << Str(textBefore) << " / " << Str(textAfter);
    EXPECT_EQ(changed, expected);
}

CCmxIsValueBCD AmountOf(const char* t) { return t ? CCmxIsValueBCD(t) : CCmxIsValueBCD(); }
CCmxIsValueString TextOf(const char* t) { return t ? Text(t) : CCmxIsValueString(); }
CCmxIsValueBOOL FlagOf(int v) { return v == -1 ? CCmxIsValueBOOL() : CCmxIsValueBOOL(v); }
CCmxIsValueFmDate DateOf(long v) { return v ? CCmxIsValueFmDate(v) : CCmxIsValueFmDate(); }

// 27 integer digits do not fit an amount: the value 0 with the overflow
// indicator, whose plain text is "0".
constexpr const char* kTooLarge = "100000000000000000000000000";

struct AmountRow {
    int line;
    const char *before, *after;  // null: a null amount
    int changed;
};

const AmountRow kAmountRows[] = {
    {__LINE__, nullptr, nullptr, 0},
    {__LINE__, nullptr, "0", 1},
    {__LINE__, "0", nullptr, 1},
    {__LINE__, "0", "0", 0},
    {__LINE__, "-0", "0", 0},
    {__LINE__, "1.5", "1.50", 0},
    {__LINE__, "1.50", "1.5", 0},
    {__LINE__, "100", "100.000", 0},
    {__LINE__, "100", "1000", 1},
    {__LINE__, "1.5", "1.51", 1},
    {__LINE__, "-1.5", "1.5", 1},
    {__LINE__, "0.000000000001", "0", 1},
    {__LINE__, "0.0000000000001", "0", 0},  // the 13th fractional digit is dropped
    {__LINE__, "1,234.5", "1234.50", 0},
    {__LINE__, "12345678901234567890.5", "12345678901234567890.50", 0},
    {__LINE__, "12345678901234567890.5", "12345678901234567890.500000000001", 1},
    {__LINE__, "-12345678901234567890.5", "12345678901234567890.5", 1},
    {__LINE__, kTooLarge, "0", 0},
    {__LINE__, "0", kTooLarge, 0},
    {__LINE__, kTooLarge, nullptr, 1},
    {__LINE__, kTooLarge, "1", 1},
};

TEST_F(Registry, AnAmountChangesWhenItsPlainTextDoes)
{
    for (const AmountRow& r : kAmountRows) {
        Holding<CIDCalcNumber, CCmxIsValueBCD> calc;
        Expect(r.line, calc, AmountOf(r.before), AmountOf(r.after), r.changed);
    }
    for (const AmountRow& r : kAmountRows) {
        Holding<CIDInputCalcNumber, CCmxIsValueBCD> switchable(IDC_IC_CALC);
        Expect(r.line, switchable, AmountOf(r.before), AmountOf(r.after), r.changed);
    }
}

TEST_F(Registry, AFlagChangesWhenItsTextDoes)
{
    const struct {
        int line;
        int before, after;  // -1: null
        int changed;
    } rows[] = {
        {__LINE__, -1, -1, 0},
        {__LINE__, -1, 0, 1},
        {__LINE__, 0, -1, 1},
        {__LINE__, 0, 0, 0},
        {__LINE__, 0, 1, 1},
        {__LINE__, 1, 0, 1},
        {__LINE__, 1, 1, 0},
        {__LINE__, 5, 1, 0},  // any value other than 0 is stored as 1
        {__LINE__, 1, -7, 0},
        {__LINE__, 1, -1, 1},
    };
    for (const auto& r : rows) {
        Holding<CIDCalcBOOL, CCmxIsValueBOOL> calc;
        Expect(r.line, calc, FlagOf(r.before), FlagOf(r.after), r.changed);
    }
}

TEST_F(Registry, ADateChangesWhenItsTextDoes)
{
    const struct {
        int line;
        long before, after;  // 0: null
        int changed;
    } rows[] = {
        {__LINE__, 0, 0, 0},
        {__LINE__, 0, 20240301, 1},
        {__LINE__, 20240301, 0, 1},
        {__LINE__, 20240301, 20240301, 0},
        {__LINE__, 20240301, 20240302, 1},
        {__LINE__, 20240301, 20250301, 1},
        {__LINE__, 20190430, 20190501, 1},  // the last day of Heisei, the first of Reiwa
        {__LINE__, 20240230, 0, 0},         // no such day: the date is null
        {__LINE__, 20240229, 20240230, 1},
    };
    for (const auto& r : rows) {
        Holding<CIDCalcDate, CCmxIsValueFmDate> calc;
        Expect(r.line, calc, DateOf(r.before), DateOf(r.after), r.changed);
    }
    for (const auto& r : rows) {
        Holding<CIDInputCalcDate, CCmxIsValueFmDate> switchable(IDC_IC_CALC_FIXED);
        Expect(r.line, switchable, DateOf(r.before), DateOf(r.after), r.changed);
    }
}

TEST_F(Registry, ATextChangesWhenItsBytesDo)
{
    const struct {
        int line;
        const char *before, *after;  // null: a null text
        int changed;
    } rows[] = {
        {__LINE__, nullptr, nullptr, 0},
        {__LINE__, nullptr, "", 1},
        {__LINE__, "", nullptr, 1},
        {__LINE__, "", "", 0},
        {__LINE__, "abc", "abc", 0},
        {__LINE__, "abc", "abd", 1},
        {__LINE__, "abc", "ABC", 1},
        {__LINE__, "1.5", "1.50", 1},  // texts, not amounts
        {__LINE__, "円", "円", 0},
        {__LINE__, "円", "丸", 1},
    };
    for (const auto& r : rows) {
        Holding<CIDCalcString, CCmxIsValueString> calc;
        Expect(r.line, calc, TextOf(r.before), TextOf(r.after), r.changed);
    }
    for (const auto& r : rows) {
        Holding<CIDInputCalcString, CCmxIsValueString> switchable(IDC_IC_CALC);
        Expect(r.line, switchable, TextOf(r.before), TextOf(r.after), r.changed);
    }
}

TEST_F(Registry, TheModeOfASwitchableFieldIsNoPartOfItsText)
{
    const struct {
        int line;
        IDC_IC_MODE mode, nextMode;
        const char *before, *after;
        int changed;
    } rows[] = {
        {__LINE__, IDC_IC_CALC, IDC_IC_INPUT, "7", "7", 0},
        {__LINE__, IDC_IC_CALC, IDC_IC_INPUT, "7", "7.0", 0},
        {__LINE__, IDC_IC_CALC, IDC_IC_INPUT, "7", "8", 1},
        {__LINE__, IDC_IC_CALC_FIXED, IDC_IC_CALC, nullptr, nullptr, 0},
        {__LINE__, IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, nullptr, "0", 1},
    };
    for (const auto& r : rows) {
        Holding<CIDInputCalcNumber, CCmxIsValueBCD> switchable(r.mode);
        switchable.nextMode = r.nextMode;
        Expect(r.line, switchable, AmountOf(r.before), AmountOf(r.after), r.changed);
    }
}

// Item classes with a text slot of their own: only the sign shows, so that
// two different amounts give one text.
template <class Base>
class SignText : public Holding<Base, CCmxIsValueBCD> {
public:
    using Holding<Base, CCmxIsValueBCD>::Holding;

protected:
    int GetString(CCmxIsValueString& value) override
    {
        if (this->m_Value.IsNull())
            value.Clear();
        else
            value = this->m_Value.Sign() < 0 ? "-" : "+";
        return 1;
    }
};

// A field of no typed class, whose text is its own member.
class OwnText : public CIDObject {
public:
    OwnText() : CIDObject(-1) { IDEntry(1, nullptr); }
    void Hold(const CCmxIsValueString& v) { m_text = v; }
    CCmxIsValueString next;
    int IsCalc() override { return 1; }

protected:
    int GetString(CCmxIsValueString& value) override
    {
        value = m_text;
        return 1;
    }
    int Calc() override
    {
        m_text = next;
        return 1;
    }

private:
    CCmxIsValueString m_text;
};

TEST_F(Registry, AnItemsOwnTextSlotDecidesWhetherItChanged)
{
    const struct {
        int line;
        const char *before, *after;
        int changed;
    } rows[] = {
        {__LINE__, "5", "7", 0},
        {__LINE__, "5", "5.00", 0},
        {__LINE__, "5", "-5", 1},
        {__LINE__, "0", "3", 0},
        {__LINE__, nullptr, "3", 1},
        {__LINE__, "-2", nullptr, 1},
    };
    for (const auto& r : rows) {
        SignText<CIDCalcNumber> calc;
        Expect(r.line, calc, AmountOf(r.before), AmountOf(r.after), r.changed);
    }
    for (const auto& r : rows) {
        SignText<CIDInputCalcNumber> switchable(IDC_IC_CALC);
        Expect(r.line, switchable, AmountOf(r.before), AmountOf(r.after), r.changed);
    }
    const struct {
        int line;
        const char *before, *after;
        int changed;
    } textRows[] = {
        {__LINE__, "5", "5", 0},
        {__LINE__, "5", "5.00", 1},
        {__LINE__, nullptr, "", 1},
        {__LINE__, nullptr, nullptr, 0},
    };
    for (const auto& r : textRows) {
        OwnText own;
        Expect(r.line, own, TextOf(r.before), TextOf(r.after), r.changed);
    }
}

}  // namespace
