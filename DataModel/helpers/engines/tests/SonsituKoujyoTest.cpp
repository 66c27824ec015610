// Carry-forward and loss deduction: the step engines over plain input items,
// with amounts computed by hand.
#include "DataModel/helpers/engines/RvSonsituKoujyo.h"

#include "DataModel/tests/fixtures/HelperTestKit.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Amounts = std::vector<std::optional<long>>;

std::string S(const CCmxIsValueBCD& v) { return fieldtest::Str(v); }

// Key k reads source item 9500 + k and writes result item 9600 + k, whose
// initial value is 7 (the caller's reset before the call).
int SourceID(int key) { return 9500 + key; }
int ResultID(int key) { return 9600 + key; }
constexpr long kInitial = 7;

class SonsituKoujyo : public helpertest::Items {
protected:
    void Sources(const Amounts& amounts)
    {
        for (int key = 1; key <= static_cast<int>(amounts.size()); ++key) {
            Input(SourceID(key));
            Input(ResultID(key))->SetInitialValue(CCmxIsValueBCD(kInitial));
            if (amounts[key - 1])
                CIDObject::zSetBCDValue(SourceID(key), 0, CCmxIsValueBCD(*amounts[key - 1]));
            m_keys.push_back(key);
        }
    }
    // The result items of the keys.
    Strings Results() const
    {
        Strings out;
        for (int key : m_keys)
            out.push_back(S(CIDObject::zGetBCDValue(ResultID(key), 0)));
        return out;
    }

    int Kurikosi(std::vector<int> steps, std::vector<TRvxKurikosiSyoriKoumokuTbl> stepItems)
    {
        std::vector<TRvxKurikosiSyoriTbl> s;
        for (int step : steps)
            s.push_back({step});
        s.push_back({-1});
        stepItems.push_back({-1, 0});
        std::vector<TRvxKurikosiKoumokuTbl> items;
        for (int key : m_keys)
            items.push_back({key, SourceID(key), 0, ResultID(key), 0});
        items.push_back({-1, 0, 0, 0, 0});
        return RvxKurikosiSonsituKoumoku(s.data(), stepItems.data(), items.data());
    }

    int Sasihiki(std::vector<int> steps, std::vector<TRvxSasihikiSyoriKoumokuTbl> stepItems,
                 const TRvxSasihikiKurikosiSonsituDataTbl* remainders = nullptr)
    {
        std::vector<TRvxSasihikiSyoriTbl> s;
        for (int step : steps)
            s.push_back({step});
        s.push_back({-1});
        stepItems.push_back({-1, 0});
        std::vector<TRvxSasihikiKoumokuTbl> items;
        for (int key : m_keys)
            items.push_back({key, SourceID(key), 0, ResultID(key), 0});
        items.push_back({-1, 0, 0, 0, 0});
        return RvxSasihikiSonsituKoumoku(s.data(), stepItems.data(), items.data(), remainders);
    }

    std::vector<int> m_keys;
};

TEST_F(SonsituKoujyo, CarryForwardDeductsTheLossesInOrder)
{
    struct Case {
        Amounts amounts;  // key 1 the income, then the losses
        Strings results;
    } cases[] = {
        // 1,000 less 600 leaves 400; the 700 loss keeps 300; the third its whole.
        {{1000, 600, 700, 200}, {"0", "0", "300", "200"}},
        // The losses do not use the income up.
        {{1000, 300, 200, std::nullopt}, {"500", "0", "0", "7"}},
        // Exactly used up by the first loss.
        {{600, 600, 700, std::nullopt}, {"0", "0", "700", "7"}},
        // A null, zero or negative income changes nothing: every result item
        // receives its source value, a null source leaves the initial value.
        {{std::nullopt, 600, 700, std::nullopt}, {"7", "600", "700", "7"}},
        {{0, 600, 700, -5}, {"0", "600", "700", "-5"}},
        {{-100, 600, 700, 0}, {"-100", "600", "700", "0"}},
        // Losses that are not above 0 are passed over.
        {{1000, -50, 0, 1200}, {"0", "-50", "0", "200"}},
    };
    for (const Case& c : cases) {
        SetUp();
        m_keys.clear();
        Sources(c.amounts);
        EXPECT_EQ(Kurikosi({1}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}), 1);
        EXPECT_EQ(Results(), c.results);
        TearDown();
    }
}

TEST_F(SonsituKoujyo, CarryForwardStepsShareTheAmounts)
{
    // Step 1: income 1 (800) less loss 3 (1,000) leaves 200 of the loss;
    // step 2: income 2 (150) takes 150 of what is left.
    Sources({800, 150, 1000});
    EXPECT_EQ(Kurikosi({1, 2}, {{1, 1}, {1, 3}, {2, 2}, {2, 3}}), 1);
    EXPECT_EQ(Results(), (Strings{"0", "0", "50"}));
}

TEST_F(SonsituKoujyo, CarryForwardFailures)
{
    Sources({1000, 600});
    // A step that no row names: 0 and no result written.
    EXPECT_EQ(Kurikosi({1, 2}, {{1, 1}, {1, 2}}), 0);
    EXPECT_EQ(Results(), (Strings{"7", "7"}));
    EXPECT_EQ(Kurikosi({1}, {}), 0);
    // An income key without a source value: the step does nothing.
    TearDown();
    SetUp();
    m_keys.clear();
    Sources({std::nullopt, 600, 300});
    EXPECT_EQ(Kurikosi({1}, {{1, 1}, {1, 2}}), 1);
    EXPECT_EQ(Results(), (Strings{"7", "600", "300"}));
    // No source has a value: 1 before the steps are looked at.
    TearDown();
    SetUp();
    m_keys.clear();
    Sources({std::nullopt, std::nullopt});
    EXPECT_EQ(Kurikosi({1, 2}, {}), 1);
}

TEST_F(SonsituKoujyo, LossDeduction)
{
    struct Case {
        Amounts amounts;
        Strings results;
        const char* remainder;
    } cases[] = {
        // The loss runs out at the second of three incomes: the third keeps
        // its own amount (not the caller's initial value).
        {{1000, 600, 700, 200}, {"0", "0", "300", "200"}, "0"},
        {{1000, 300, 200, 100}, {"400", "0", "0", "0"}, "400"},
        // Losses stored as null or negative pass through, the income untouched.
        {{1000, std::nullopt, -50, 400}, {"600", "7", "-50", "0"}, "600"},
        // A negative income: every loss passes through unchanged.
        {{-100, 600, 700, std::nullopt}, {"-100", "600", "700", "7"}, "-100"},
        // A null income: the losses pass through, the income stays null.
        {{std::nullopt, 600, 700, 5}, {"7", "600", "700", "5"}, "<null>"},
        // A loss of 0 deducts nothing: every income keeps its amount.
        {{0, 600, 700, 5}, {"0", "600", "700", "5"}, "0"},
        // Used up exactly at the first income; the null one after it stays
        // null (not written: the initial value), the last keeps its amount.
        {{600, 600, std::nullopt, 5}, {"0", "0", "7", "5"}, "0"},
    };
    for (const Case& c : cases) {
        SetUp();
        m_keys.clear();
        Sources(c.amounts);
        Input(9700)->SetInitialValue(CCmxIsValueBCD(kInitial));
        CIDObject::zSetBCDValue(9700, 0, CCmxIsValueBCD(99));
        const TRvxSasihikiKurikosiSonsituDataTbl remainders[] = {{1, 9700, 0}, {-1, 0, 0}};
        EXPECT_EQ(Sasihiki({1}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, remainders), 1);
        EXPECT_EQ(Results(), c.results);
        EXPECT_EQ(S(CIDObject::zGetBCDValue(9700, 0)), c.remainder);
        TearDown();
    }
}

TEST_F(SonsituKoujyo, LossDeductionRemaindersByStep)
{
    Sources({1000, 300, 500, 400});
    for (int id : {9701, 9702, 9703})
        Input(id)->SetInitialValue(CCmxIsValueBCD(kInitial));
    CIDObject::zSetBCDValue(9703, 0, CCmxIsValueBCD(99));
    // Step 1 takes 300, step 2 takes 500; step 3 has no element, so its
    // remainder is null; the second row of step 2 is not used. Key 4 is in
    // no step: its result item receives its own amount.
    const TRvxSasihikiKurikosiSonsituDataTbl remainders[] = {
        {1, 9701, 0}, {2, 9702, 0}, {2, 9703, 0}, {3, 9703, 0}, {-1, 0, 0},
    };
    EXPECT_EQ(Sasihiki({1, 2, 3}, {{1, 1}, {1, 2}, {2, 1}, {2, 3}, {3, 1}}, remainders), 1);
    EXPECT_EQ(Results(), (Strings{"200", "0", "0", "400"}));
    EXPECT_EQ(S(CIDObject::zGetBCDValue(9701, 0)), "700");
    EXPECT_EQ(S(CIDObject::zGetBCDValue(9702, 0)), "200");
    EXPECT_EQ(S(CIDObject::zGetBCDValue(9703, 0)), "<null>");

    // A failing step: the remainders written so far stay, the results are
    // not written.
    for (int key : m_keys)
        CIDObject::zInitializeValue(ResultID(key), 0);
    EXPECT_EQ(Sasihiki({1, 4}, {{1, 1}, {1, 2}}, remainders), 0);
    EXPECT_EQ(Results(), (Strings{"7", "7", "7", "7"}));
    EXPECT_EQ(S(CIDObject::zGetBCDValue(9701, 0)), "700");
    EXPECT_EQ(S(CIDObject::zGetBCDValue(9702, 0)), "7");

    // An empty item table: 1.
    const TRvxSasihikiSyoriTbl steps[] = {{1}, {-1}};
    const TRvxSasihikiSyoriKoumokuTbl none[] = {{-1, 0}};
    const TRvxSasihikiKoumokuTbl noItems[] = {{-1, 0, 0, 0, 0}};
    EXPECT_EQ(RvxSasihikiSonsituKoumoku(steps, none, noItems, nullptr), 1);
}

TEST_F(SonsituKoujyo, AmountLessAnother)
{
    Input(9801);
    Input(9802);
    const struct {
        const char* a;
        const char* b;
        const char* result;
    } cases[] = {
        {"500", nullptr, "500"}, {"500", "0", "500"},   {"500", "200", "300"},    {"500", "800", "-300"},
        {"0", "200", "-200"},    {"-1", "0", "<null>"}, {nullptr, "5", "<null>"},
    };
    for (const auto& c : cases) {
        CIDObject::zSetBCDValue(9801, 0, c.a ? CCmxIsValueBCD(c.a) : CCmxIsValueBCD());
        CIDObject::zSetBCDValue(9802, 0, c.b ? CCmxIsValueBCD(c.b) : CCmxIsValueBCD());
        EXPECT_EQ(S(RvxSasihikiSonsituSasihikuKingaku(9801, 0, 9802, 0)), c.result)
            << (c.a ? c.a : "null") << " - " << (c.b ? c.b : "null");
    }
}

}  // namespace
