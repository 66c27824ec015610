// Loss offsetting between income kinds: the step tables run over kinds whose
// amounts, adjusted items and result items are plain input items.
#include "DataModel/helpers/engines/RvSonekiTuusan.h"

#include "DataModel/tests/fixtures/SheetSelKit.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using helpertest::SheetRow;

std::string S(const CCmxIsValueBCD& v) { return fieldtest::Str(v); }

// Kind k (1 to 5) reads income item 9000 + k, adjusted item 9100 + k and
// writes result item 9200 + k.
int IncomeID(int key) { return 9000 + key; }
int AdjustedID(int key) { return 9100 + key; }
int ResultID(int key) { return 9200 + key; }

class SonekiTuusan : public helpertest::SheetSelItems {
protected:
    // Makes the items of the kinds and the form-selection rows, and sets the
    // income amounts (nullopt leaves one null).
    void Kinds(const std::vector<std::optional<long>>& incomes, const std::vector<SheetRow>& sheets = {})
    {
        MakeSheetRows(sheets);
        for (int key = 1; key <= static_cast<int>(incomes.size()); ++key) {
            Input(IncomeID(key));
            Input(AdjustedID(key));
            Input(ResultID(key));
            if (incomes[key - 1])
                CIDObject::zSetBCDValue(IncomeID(key), 0, CCmxIsValueBCD(*incomes[key - 1]));
            m_items.push_back({key, IncomeID(key), 0, AdjustedID(key), 0, ResultID(key), 0, 0});
        }
        m_items.push_back({-1, 0, 0, 0, 0, 0, 0, 0});
    }
    int Run(std::vector<TRvxSonekiSyoriTbl> steps, std::vector<TRvxSyoriKoumokuTbl> stepItems)
    {
        steps.push_back({-1, 0, 0});
        stepItems.push_back({-1, 0});
        return RvAxSonekiTuusanKoumoku(steps.data(), stepItems.data(), m_items.data());
    }
    // The result items of kinds 1 to n.
    std::vector<std::string> Results() const
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i + 1 < m_items.size(); ++i)
            out.push_back(S(CIDObject::zGetBCDValue(m_items[i].nKekkaID, 0)));
        return out;
    }
    void SetGo() { RvAxSetSonekiGo(m_items.data()); }

    std::vector<TRvxSonekiKoumokuTbl> m_items;
};

using Strings = std::vector<std::string>;

TEST_F(SonekiTuusan, FirstKindAgainstTheOthersByDirection)
{
    // Business income 500 (kind 1) and a real-estate loss of 800 (kind 2).
    struct Case {
        int firstKey;
        int direction;
        Strings results;     // straight after the run
        Strings afterSetGo;  // after the untouched results are filled
    } cases[] = {
        {2, RVX_SONEKI_HOUKOU_LOSS, {"0", "-300"}, {"0", "-300"}},
        {2, RVX_SONEKI_HOUKOU_BOTH, {"0", "-300"}, {"0", "-300"}},
        {2, RVX_SONEKI_HOUKOU_GAIN, {"<null>", "<null>"}, {"500", "-800"}},  // the first is a loss
        {2, 7, {"<null>", "<null>"}, {"500", "-800"}},                       // any other value: gains only
        {1, RVX_SONEKI_HOUKOU_GAIN, {"0", "-300"}, {"0", "-300"}},
        {1, RVX_SONEKI_HOUKOU_BOTH, {"0", "-300"}, {"0", "-300"}},
        {1, RVX_SONEKI_HOUKOU_LOSS, {"<null>", "<null>"}, {"500", "-800"}},  // the first is a gain
    };
    for (const Case& c : cases) {
        SetUp();
        m_items.clear();
        Kinds({500, -800});
        const int other = c.firstKey == 1 ? 2 : 1;
        EXPECT_EQ(Run({{1, RVX_SONEKI_MODE_FIRST, c.direction}}, {{1, c.firstKey}, {1, other}}), 1);
        EXPECT_EQ(Results(), c.results) << c.firstKey << "/" << c.direction;
        SetGo();
        EXPECT_EQ(Results(), c.afterSetGo) << c.firstKey << "/" << c.direction;
        TearDown();
    }
}

TEST_F(SonekiTuusan, FirstKindWalksTheElementsInOrder)
{
    // A loss of 1,000 against gains of 300, a loss, 400 and 800: the gains in
    // order until the loss is used up; the other loss is left alone.
    Kinds({-1000, 300, -50, 400, 800});
    EXPECT_EQ(Run({{1, RVX_SONEKI_MODE_FIRST, RVX_SONEKI_HOUKOU_LOSS}}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}), 1);
    EXPECT_EQ(Results(), (Strings{"0", "0", "<null>", "0", "500"}));
}

TEST_F(SonekiTuusan, StepsWithTooFewKindsDoNothing)
{
    // The first key has no amount: nothing, although the others have.
    Kinds({std::nullopt, 500, -800});
    EXPECT_EQ(Run({{1, RVX_SONEKI_MODE_FIRST, RVX_SONEKI_HOUKOU_BOTH}}, {{1, 1}, {1, 2}, {1, 3}}), 1);
    EXPECT_EQ(Results(), (Strings{"<null>", "<null>", "<null>"}));
    // Among themselves with one kind having an amount: nothing.
    EXPECT_EQ(Run({{1, 0, 0}}, {{1, 1}, {1, 2}}), 1);
    EXPECT_EQ(Results(), (Strings{"<null>", "<null>", "<null>"}));
}

TEST_F(SonekiTuusan, AmongThemselvesTheFirstLossTakesTheGainsFirst)
{
    struct Case {
        std::vector<std::optional<long>> incomes;
        Strings results;
    } cases[] = {
        // The gain does not cover the first loss: the second stays untouched.
        {{-800, -400, 500}, {"-300", "<null>", "0"}},
        // It does: the rest of the gain goes to the second loss.
        {{-300, -400, 500}, {"0", "-200", "0"}},
        // Two gains for one loss, the second gain keeps the rest.
        {{200, -500, 600}, {"0", "0", "300"}},
        // Only losses: nothing.
        {{-100, -200, std::nullopt}, {"<null>", "<null>", "<null>"}},
    };
    for (const Case& c : cases) {
        SetUp();
        m_items.clear();
        Kinds(c.incomes);
        EXPECT_EQ(Run({{1, 0, 0}}, {{1, 1}, {1, 2}, {1, 3}}), 1);
        EXPECT_EQ(Results(), c.results);
        TearDown();
    }
}

TEST_F(SonekiTuusan, LaterStepsStartFromTheAmountsAfterEarlierOnes)
{
    // Step 1 offsets kinds 1 and 2 among themselves (-300 + 1,000 = 700 left
    // in kind 2); step 2 offsets kind 3's loss of 900 against kind 2.
    Kinds({-300, 1000, -900});
    EXPECT_EQ(Run({{1, 0, 0}, {2, RVX_SONEKI_MODE_FIRST, RVX_SONEKI_HOUKOU_LOSS}}, {{1, 1}, {1, 2}, {2, 3}, {2, 2}}),
              1);
    EXPECT_EQ(Results(), (Strings{"0", "0", "-200"}));
    // The steps run in the order of the processing table, not by number:
    // step 2 first leaves kind 2 with 100, which then covers part of kind 1.
    TearDown();
    SetUp();
    m_items.clear();
    Kinds({-300, 1000, -900});
    EXPECT_EQ(Run({{2, RVX_SONEKI_MODE_FIRST, RVX_SONEKI_HOUKOU_LOSS}, {1, 0, 0}}, {{1, 1}, {1, 2}, {2, 3}, {2, 2}}),
              1);
    EXPECT_EQ(Results(), (Strings{"-200", "0", "0"}));
}

TEST_F(SonekiTuusan, AdjustedItemsComeFirst)
{
    Kinds({900, -800});
    CIDObject::zSetBCDValue(AdjustedID(1), 0, CCmxIsValueBCD(100));
    CIDObject::zSetBCDValue(AdjustedID(2), 0, CCmxIsValueBCD(0));
    // Kind 2's adjusted 0 is its amount: nothing to offset; the result items
    // start from the adjusted amounts.
    EXPECT_EQ(Run({{1, 0, 0}}, {{1, 1}, {1, 2}}), 1);
    EXPECT_EQ(Results(), (Strings{"100", "0"}));
    CIDObject::zClearValue(AdjustedID(2), 0);
    EXPECT_EQ(Run({{1, 0, 0}}, {{1, 1}, {1, 2}}), 1);
    EXPECT_EQ(Results(), (Strings{"0", "-700"}));
}

TEST_F(SonekiTuusan, StepNamedByNoRowFails)
{
    Kinds({500, -800});
    CIDObject::zSetBCDValue(AdjustedID(1), 0, CCmxIsValueBCD(400));
    CIDObject::zSetBCDValue(ResultID(2), 0, CCmxIsValueBCD(1));
    EXPECT_EQ(Run({{1, 0, 0}, {2, 0, 0}}, {{1, 1}, {1, 2}}), 0);
    // The result items keep what the first stage gave them.
    EXPECT_EQ(Results(), (Strings{"400", "<null>"}));
    // No kind with an amount: success before any step is looked at.
    TearDown();
    SetUp();
    m_items.clear();
    Kinds({std::nullopt, std::nullopt});
    EXPECT_EQ(Run({{2, 0, 0}}, {}), 1);
}

TEST_F(SonekiTuusan, ApplicabilityByReturnType)
{
    const int expected[7][3] = {
        {1, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {0, 0, 0},
    };
    for (int key = 0; key <= 6; ++key)
        for (int type = 1; type <= 3; ++type)
            EXPECT_EQ(RvxSonekiTuusanIsTarget(key, type), expected[key][type - 1]) << key << "/" << type;
    EXPECT_EQ(RvxSonekiTuusanIsTarget(0, 4), 0);
    EXPECT_EQ(RvxSonekiTuusanIsTarget(-1, 1), 0);

    // A row of key 4 (the loss return's section) takes part while page 4 is
    // filed, with page 3 or without it, and not without page 4.
    const struct {
        std::vector<SheetRow> sheets;
        Strings results;
    } cases[] = {
        {{}, {"<null>", "<null>"}},
        {{{50, true}, {60, false}}, {"<null>", "<null>"}},
        {{{50, true}, {60, true}}, {"0", "-300"}},
        {{{50, false}, {60, true}}, {"0", "-300"}},
    };
    for (const auto& c : cases) {
        SetUp();
        m_items.clear();
        Kinds({500, -800}, c.sheets);
        m_items[0].nTaisyou = 4;
        EXPECT_EQ(Run({{1, 0, 0}}, {{1, 1}, {1, 2}}), 1);
        EXPECT_EQ(Results(), c.results);
        TearDown();
    }
}

TEST_F(SonekiTuusan, InitialiseClearsTheResults)
{
    Kinds({500, -800});
    CIDObject::zSetBCDValue(ResultID(1), 0, CCmxIsValueBCD(5));
    CIDObject::zSetBCDValue(ResultID(2), 0, CCmxIsValueBCD(6));
    RvAxInitSonekiKoumoku(m_items.data());
    EXPECT_EQ(Results(), (Strings{"<null>", "<null>"}));
    EXPECT_EQ(RvxGetSonekiTuusanInitValue(), 0);
}

TEST_F(SonekiTuusan, ValueOfTheFirstItemThatHasOne)
{
    Input(9301);
    Input(9302);
    Input(9303);
    CIDObject::zSetBCDValue(9302, 0, CCmxIsValueBCD(7));
    EXPECT_EQ(S(RvxGetSonekiTuusanValue(9301, 9302, 0, 0)), "7");
    CIDObject::zSetBCDValue(9301, 0, CCmxIsValueBCD(0));
    EXPECT_EQ(S(RvxGetSonekiTuusanValue(9301, 9302, 0, 0)), "0");
    EXPECT_EQ(S(RvxGetSonekiTuusanValue(-1, 9302, 0, 0)), "7");
    EXPECT_EQ(S(RvxGetSonekiTuusanValue(9303, -1, 0, 0)), "<null>");
    EXPECT_EQ(S(RvxGetSonekiTuusanValue(-1, -1, 0, 0)), "<null>");
    const int list[] = {9303, 9302, 9301, -1};
    EXPECT_EQ(S(RvxGetSonekiTuusanValue(list, 0)), "7");
    const int none[] = {9303, -1};
    EXPECT_EQ(S(RvxGetSonekiTuusanValue(none, 0)), "<null>");
}

TEST_F(SonekiTuusan, WhetherTheReturnNeedsOffsetting)
{
    MakeSheetRows({{280, false}});
    for (int id : {7915, 7941, 7977, 7619, 7620, 8286, 8318, 8016})
        Input(id);
    auto set = [](int id, const char* v) { CIDObject::zSetBCDValue(id, 0, v ? CCmxIsValueBCD(v) : CCmxIsValueBCD()); };
    set(7619, "100");
    set(7620, "-50");
    set(8016, "-1");
    EXPECT_EQ(RvAxSonekiSyoriUmuHantei(), 1);
    const struct {
        int id;
        const char* value;
    } breakers[] = {
        {7941, "0"}, {7619, "0"}, {7619, nullptr}, {7620, "0"},     {7620, nullptr},
        {8286, "0"}, {8318, "5"}, {8016, "0"},     {8016, nullptr},
    };
    for (const auto& b : breakers) {
        const CCmxIsValueBCD saved = CIDObject::zGetBCDValue(b.id, 0);
        set(b.id, b.value);
        EXPECT_EQ(RvAxSonekiSyoriUmuHantei(), 0) << b.id;
        CIDObject::zSetBCDValue(b.id, 0, saved);
    }
    EXPECT_EQ(RvAxSonekiSyoriUmuHantei(), 1);
    SetSheetRows({{280, true}});
    EXPECT_EQ(RvAxSonekiSyoriUmuHantei(), 0);
}

}  // namespace
