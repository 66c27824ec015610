// The depreciation calculators over an asset row of the dialog and of the
// business statement, checked against amounts computed by hand.
#include "DataModel/helpers/engines/RvGenkaCalc.h"

#include "DataModel/tests/fixtures/HelperTestKit.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace {

using helpertest::Items;

template <class Base>
class Single : public Base {
public:
    explicit Single(int id) : Base(-1) { this->IDEntry(id, nullptr); }

private:
    CIDObject* CreateIDObject() override { return new Single(this->GetID()); }
};

// A repeating item of the statements' detail rows.
template <class Base>
class Rows : public Base {
public:
    explicit Rows(int id) : Base(-1) { this->IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new Rows(this->GetID()); }
};

constexpr RvxCalcGenkaIDKind kDialog = RVX_GENKA_ID_DIALOG;
constexpr RvxCalcGenkaIDKind kJigyou = RVX_GENKA_ID_JIGYOU;

std::string S(const CCmxIsValueBCD& v) { return fieldtest::Str(v); }
std::string S(const CCmxIsValueString& v) { return fieldtest::Str(v); }

class GenkaCalc : public Items {
protected:
    // Makes every slot of the family's row and the return and setting items;
    // the rounding settings start at their initial codes (0 and 1) and the
    // return is that of 2024.
    void MakeRow(RvxCalcGenkaIDKind family)
    {
        m_family = family;
        for (int slot = 0; slot < RVX_GENKA_SLOT_COUNT; ++slot) {
            const int id = RvxCalcGenkaSlotID(family, slot);
            if (id < 0)
                continue;
            switch (slot) {
            case RVX_GENKA_SLOT_NAME:
            case RVX_GENKA_SLOT_HOUMEI:
            case RVX_GENKA_SLOT_RITU:
            case RVX_GENKA_SLOT_RITU_UP:
            case RVX_GENKA_SLOT_KAITEI_RITU:
            case RVX_GENKA_SLOT_HOSYOU_RITU: Make(std::make_unique<Single<CIDInputString>>(id)); break;
            case RVX_GENKA_SLOT_250: Make(std::make_unique<Single<CIDInputBOOL>>(id)); break;
            case RVX_GENKA_SLOT_DATE: Make(std::make_unique<Single<CIDInputDate>>(id)); break;
            default: Input(id);
            }
        }
        Make(std::make_unique<Single<CIDInputDate>>(RVX_GENKA_ID_NENBUN_DATE));
        Input(RVX_GENKA_ID_NENBUN);
        Input(RVX_GENKA_ID_ROUND);
        Input(RVX_GENKA_ID_ROUND_ZANZON);
        Rounding(0, 1);
        ReturnYear(2024);
    }
    int ID(int slot) const { return RvxCalcGenkaSlotID(m_family, slot); }
    void Set(int slot, const char* amount)
    {
        CIDObject::zSetBCDValue(ID(slot), 0, amount ? CCmxIsValueBCD(amount) : CCmxIsValueBCD());
    }
    void Set(int slot, long amount) { CIDObject::zSetBCDValue(ID(slot), 0, CCmxIsValueBCD(amount)); }
    void SetText(int slot, const char* text)
    {
        CIDObject::zSetStringValue(ID(slot), 0, text ? fieldtest::Text(text) : CCmxIsValueString());
    }
    void SetDate(long yyyymmdd)
    {
        CIDObject::zSetDateValue(ID(RVX_GENKA_SLOT_DATE), 0,
                                 yyyymmdd ? CCmxIsValueFmDate(yyyymmdd) : CCmxIsValueFmDate());
    }
    void Set250(int flag) { CIDObject::zSetBOOLValue(ID(RVX_GENKA_SLOT_250), 0, CCmxIsValueBOOL(flag)); }
    static void ReturnYear(int year)
    {
        CIDObject::zSetDateValue(RVX_GENKA_ID_NENBUN_DATE, 0, CCmxIsValueFmDate(year, 1, 1));
        CIDObject::zSetBCDValue(RVX_GENKA_ID_NENBUN, 0, CCmxIsValueBCD(year));
    }
    static void Rounding(int depreciation, int residual)
    {
        CIDObject::zSetBCDValue(RVX_GENKA_ID_ROUND, 0, CCmxIsValueBCD(depreciation));
        CIDObject::zSetBCDValue(RVX_GENKA_ID_ROUND_ZANZON, 0, CCmxIsValueBCD(residual));
    }
    // The method choice and an acquisition date that decides old or new.
    void Method(int choice, long acquired)
    {
        Set(RVX_GENKA_SLOT_HOUHOU, static_cast<long>(choice));
        SetDate(acquired);
    }
    // Writes a column's calculated value into its slot, as its item would.
    template <class F>
    void Put(int slot, F calculator)
    {
        CIDObject::zSetBCDValue(ID(slot), 0, calculator(m_family, 0));
    }
    template <class F>
    void PutText(int slot, F calculator)
    {
        CIDObject::zSetStringValue(ID(slot), 0, calculator(m_family, 0));
    }

    std::string At(int slot) const { return S(CIDObject::zGetBCDValue(ID(slot), 0)); }
    std::string TextAt(int slot) const { return S(CIDObject::zGetStringValue(ID(slot), 0)); }

    RvxCalcGenkaIDKind m_family = kDialog;
};

TEST(GenkaCalcIDs, SlotsOfEachFamily)
{
    struct Case {
        int family, slot, id;
    } cases[] = {
        {0, 0, 3770},  {0, 10, 3780}, {0, 11, 3782}, {0, 15, 3786}, {0, 16, -1},   {0, 17, 3787}, {0, 22, 3792},
        {0, 23, -1},   {0, 24, -1},   {0, 25, 3793}, {0, 31, 3799}, {0, 32, -1},   {0, 33, -1},   {1, 0, 3590},
        {1, 15, 3605}, {1, 16, 3606}, {1, 17, 3608}, {1, 23, 3614}, {1, 24, 3616}, {1, 25, 3617}, {1, 33, 3625},
        {2, 0, 3626},  {3, 0, 3662},  {4, 0, 3698},  {5, 0, 3734},  {5, 17, 3752}, {5, 33, 3769}, {6, 0, -1},
        {-1, 0, -1},   {1, 34, -1},   {1, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RvxCalcGenkaSlotID(static_cast<RvxCalcGenkaIDKind>(c.family), c.slot), c.id)
            << c.family << "/" << c.slot;
    EXPECT_EQ(RvxCalcGenkaRituKakkoID(kJigyou), 3607);
    EXPECT_EQ(RvxCalcGenkaHutuuKakkoID(kJigyou), 3615);
    EXPECT_EQ(RvxCalcGenkaRituKakkoID(RVX_GENKA_ID_SONOTA), 3643);
    EXPECT_EQ(RvxCalcGenkaHutuuKakkoID(RVX_GENKA_ID_ZATU), 3759);
    EXPECT_EQ(RvxCalcGenkaRituKakkoID(kDialog), -1);
}

TEST_F(GenkaCalc, MethodKindByChoiceAndAcquisitionDate)
{
    MakeRow(kDialog);
    struct Case {
        const char* choice;
        long acquired;
        RvxCalcGenkaHouhouKind kind;
    } cases[] = {
        {"0", 20100101, RVX_GENKA_HOUHOU_UNSELECTED},
        {"1", 20070401, RVX_GENKA_HOUHOU_TEIGAKU},
        {"1", 20070331, RVX_GENKA_HOUHOU_TEIGAKU_OLD},
        {"2", 20150101, RVX_GENKA_HOUHOU_TEIRITU},
        {"2", 0, RVX_GENKA_HOUHOU_TEIRITU_OLD},
        {"3", 0, RVX_GENKA_HOUHOU_IKKATU},
        {"4", 0, RVX_GENKA_HOUHOU_KINTOU},
        {"5", 0, RVX_GENKA_HOUHOU_ITIJI},
        {"6", 0, RVX_GENKA_HOUHOU_SONOTA},
        {"7", 20150101, RVX_GENKA_HOUHOU_NONE},
        {nullptr, 20150101, RVX_GENKA_HOUHOU_NONE},
    };
    for (const Case& c : cases) {
        Set(RVX_GENKA_SLOT_HOUHOU, c.choice);
        SetDate(c.acquired);
        EXPECT_EQ(RvxCalcGenkaGetGenkaHouhouKind(kDialog, 0), c.kind) << (c.choice ? c.choice : "null");
    }
    // A family without an item table knows no method and computes nothing.
    Method(1, 20150101);
    EXPECT_EQ(RvxCalcGenkaGetGenkaHouhouKind(static_cast<RvxCalcGenkaIDKind>(6), 0), RVX_GENKA_HOUHOU_NONE);
    EXPECT_EQ(S(RvxCalcGenkaGetKiso(static_cast<RvxCalcGenkaIDKind>(6), 0)), "<null>");
    EXPECT_EQ(int(RvxCalcGenkaGetKintouHantei(static_cast<RvxCalcGenkaIDKind>(6), 0)), 0);
}

TEST_F(GenkaCalc, AcquisitionDateFromEraParts)
{
    MakeRow(kDialog);
    Set(RVX_GENKA_SLOT_GENGO, 4L);
    Set(RVX_GENKA_SLOT_YEAR, 20L);
    Set(RVX_GENKA_SLOT_MONTH, 5L);
    long date = 0;
    EXPECT_EQ(RvxCalcGenkaGetDate(kDialog, 0).GetSeireki(date), 1);
    EXPECT_EQ(date, 20080501L);
    Set(RVX_GENKA_SLOT_GENGO, 5L);
    Set(RVX_GENKA_SLOT_YEAR, 1L);
    EXPECT_EQ(RvxCalcGenkaGetDate(kDialog, 0).GetSeireki(date), 1);
    EXPECT_EQ(date, 20190501L);
    Set(RVX_GENKA_SLOT_MONTH, 13L);
    EXPECT_TRUE(RvxCalcGenkaGetDate(kDialog, 0).IsNull());
    Set(RVX_GENKA_SLOT_MONTH, 5L);
    Set(RVX_GENKA_SLOT_YEAR, nullptr);
    EXPECT_TRUE(RvxCalcGenkaGetDate(kDialog, 0).IsNull());
}

TEST_F(GenkaCalc, MonthsOfDepreciationInTheReturnYear)
{
    MakeRow(kDialog);
    Method(1, 20240101);
    struct Case {
        const char* era;
        const char* year;
        const char* month;
        int returnYear;
        const char* months;
    } cases[] = {
        {"5", "6", "10", 2024, "3"},       // acquired in October of the return's year
        {"5", "6", "1", 2024, "12"},       // January: the whole year
        {"5", "5", "10", 2024, "12"},      // an earlier year
        {"5", "7", "10", 2024, "<null>"},  // acquired after the return's year
        {"0", "7", "10", 2024, "12"},      // no era
        {"5", nullptr, "10", 2024, "12"}, {"5", "6", nullptr, 2024, "12"}, {"4", "30", "4", 2018, "9"},
    };
    for (const Case& c : cases) {
        Set(RVX_GENKA_SLOT_GENGO, c.era);
        Set(RVX_GENKA_SLOT_YEAR, c.year);
        Set(RVX_GENKA_SLOT_MONTH, c.month);
        ReturnYear(c.returnYear);
        EXPECT_EQ(S(RvxCalcGenkaGetKikan(kDialog, 0)), c.months) << c.era << "/" << (c.year ? c.year : "-");
    }
    // Lump-sum and one-time rows have no months.
    Set(RVX_GENKA_SLOT_HOUHOU, 3L);
    EXPECT_EQ(S(RvxCalcGenkaGetKikan(kDialog, 0)), "<null>");
}

TEST_F(GenkaCalc, StraightLineKeepsOneYen)
{
    MakeRow(kDialog);
    Method(1, 20150101);
    Set(RVX_GENKA_SLOT_KISO, 100000L);
    SetText(RVX_GENKA_SLOT_RITU, "0.200");
    Set(RVX_GENKA_SLOT_KIKAN, 12L);
    struct Case {
        const char* start;
        const char* months;
        const char* depreciation;
    } cases[] = {
        {"30000", "12", "20000"}, {"15000", "12", "14999"}, {"20000", "12", "19999"}, {"20001", "12", "20000"},
        {"1", "12", "<null>"},    {"100000", "3", "5000"},  {"100000", "5", "8333"},  // 8333.33 cut
    };
    for (const Case& c : cases) {
        Set(RVX_GENKA_SLOT_KISYU, c.start);
        Set(RVX_GENKA_SLOT_KIKAN, c.months);
        EXPECT_EQ(S(RvxCalcGenkaGetHutuu(kDialog, 0)), c.depreciation) << c.start << " " << c.months;
    }
}

TEST_F(GenkaCalc, RoundingFollowsTheSetting)
{
    MakeRow(kDialog);
    Method(1, 20150101);
    Set(RVX_GENKA_SLOT_KISYU, 1000000L);
    Set(RVX_GENKA_SLOT_KISO, 100000L);
    SetText(RVX_GENKA_SLOT_RITU, "0.200");
    Set(RVX_GENKA_SLOT_KIKAN, 5L);  // 8333.333...
    const struct {
        int code;
        const char* depreciation;
    } cases[] = {{0, "8333"}, {1, "8334"}, {2, "8333"}, {5, "8333.333333333333"}};
    for (const auto& c : cases) {
        Rounding(c.code, 1);
        EXPECT_EQ(S(RvxCalcGenkaGetHutuu(kDialog, 0)), c.depreciation) << c.code;
    }
    Set(RVX_GENKA_SLOT_KIKAN, 9L);      // 15000 exactly
    Set(RVX_GENKA_SLOT_KISO, 100002L);  // 15000.3
    Rounding(2, 1);
    EXPECT_EQ(S(RvxCalcGenkaGetHutuu(kDialog, 0)), "15000");
    Set(RVX_GENKA_SLOT_KISO, 100004L);  // 15000.6
    EXPECT_EQ(S(RvxCalcGenkaGetHutuu(kDialog, 0)), "15001");
}

TEST_F(GenkaCalc, RateTextsByTableAndMethod)
{
    MakeRow(kDialog);
    struct Case {
        int choice;
        long acquired;
        int keep250;
        const char* life;
        const char* rate;
        const char* guarantee;
    } cases[] = {
        {1, 20150101, 0, "5", "0.200", "<null>"},      {1, 20070331, 0, "5", "0.200", "<null>"},  // old straight-line
        {2, 20070331, 0, "5", "0.369", "<null>"},   // old declining balance
        {2, 20120401, 0, "5", "0.400", "0.10800"},  // 200 % from 1 April 2012
        {2, 20120401, 1, "5", "0.500", "0.06249"},  // kept on the 250 % table
        {2, 20120331, 0, "5", "0.500", "0.06249"},  // 250 % before
        {2, 20150101, 0, "10", "0.200", "0.06552"},    {2, 20150101, 0, "10.9", "0.200", "0.06552"},
        {2, 20150101, 0, "0", "<null>", "<null>"},     {2, 20150101, 0, "101", "<null>", "<null>"},
        {2, 20150101, 0, nullptr, "<null>", "<null>"}, {3, 20150101, 0, "5", "1／3", "<null>"},
        {5, 20150101, 0, "5", "<null>", "<null>"},
    };
    for (const Case& c : cases) {
        Method(c.choice, c.acquired);
        Set250(c.keep250);
        Set(RVX_GENKA_SLOT_TAIYOU, c.life);
        const std::string label = std::to_string(c.choice) + "/" + std::to_string(c.acquired) + "/" +
                                  std::to_string(c.keep250) + "/" + (c.life ? c.life : "-");
        EXPECT_EQ(S(RvxCalcGenkaGetRitu(kDialog, 0)), c.rate) << label;
        EXPECT_EQ(S(RvxCalcGenkaGetHosyouRitu(kDialog, 0)), c.guarantee) << label;
    }
}

TEST_F(GenkaCalc, MethodNames)
{
    MakeRow(kDialog);
    const struct {
        int choice;
        long acquired;
        const char* name;
    } cases[] = {{1, 20150101, "定額"},   {1, 20000101, "旧定額"}, {2, 20150101, "定率"},
                 {2, 20000101, "旧定率"}, {3, 20150101, "<null>"}, {0, 20150101, "<null>"}};
    for (const auto& c : cases) {
        Method(c.choice, c.acquired);
        EXPECT_EQ(S(RvxCalcGenkaGetHouMei(kDialog, 0)), c.name) << c.choice << "/" << c.acquired;
    }
}

// A declining-balance asset of 1,000,000 yen, 5 years, acquired in January
// 2015 (200 %: rate 0.400, revised 0.500, guarantee 0.10800). Guaranteed
// amount 108,000. Revised cost: 1,000,000 - 400,000 = 600,000; 600,000 x 0.4 =
// 240,000 -> 360,000; 360,000 x 0.4 = 144,000 -> 216,000; 216,000 x 0.4 =
// 86,400 < 108,000, so the revised cost is 216,000.
class DecliningBalance : public GenkaCalc {
protected:
    void SetUp() override
    {
        GenkaCalc::SetUp();
        MakeRow(kJigyou);
        Method(2, 20150101);
        Set(RVX_GENKA_SLOT_GENGO, 4L);
        Set(RVX_GENKA_SLOT_YEAR, 27L);
        Set(RVX_GENKA_SLOT_MONTH, 1L);
        Set(RVX_GENKA_SLOT_SYUTOKU, 1000000L);
        Set(RVX_GENKA_SLOT_TAIYOU, 5L);
    }
    // Calculates the columns in the order their items depend on each other.
    void CalcRow(const char* start)
    {
        Set(RVX_GENKA_SLOT_KISYU, start);
        PutText(RVX_GENKA_SLOT_RITU, RvxCalcGenkaGetRitu);
        PutText(RVX_GENKA_SLOT_HOSYOU_RITU, RvxCalcGenkaGetHosyouRitu);
        Put(RVX_GENKA_SLOT_HOSYOUGAKU, RvxCalcGenkaGetHosyougaku);
        Put(RVX_GENKA_SLOT_CHOUSEI_MAE, RvxCalcGenkaGetChouseiMae);
        PutText(RVX_GENKA_SLOT_KAITEI_RITU, RvxCalcGenkaGetKaiteiRitu);
        PutText(RVX_GENKA_SLOT_RITU_UP, RvxCalcGenkaGetRituUp);
        Put(RVX_GENKA_SLOT_KAITEI_SYUTOKU, RvxCalcGenkaGetKaiteiSyutoku);
        Put(RVX_GENKA_SLOT_KISO, RvxCalcGenkaGetKiso);
        Put(RVX_GENKA_SLOT_KIKAN, RvxCalcGenkaGetKikan);
        Put(RVX_GENKA_SLOT_HUTUU, RvxCalcGenkaGetHutuu);
        Put(RVX_GENKA_SLOT_HUTUU_UP, RvxCalcGenkaGetHutuuUp);
        Put(RVX_GENKA_SLOT_HUTUU_DOWN, RvxCalcGenkaGetHutuuDown);
        Put(RVX_GENKA_SLOT_KEI, RvxCalcGenkaGetKei);
        Put(RVX_GENKA_SLOT_HITUYOU, RvxCalcGenkaGetHituyou);
        Put(RVX_GENKA_SLOT_ZANDAKA, RvxCalcGenkaGetZandaka);
    }
};

TEST_F(DecliningBalance, YearAboveTheGuaranteedAmount)
{
    ReturnYear(2016);
    CalcRow("600000");
    EXPECT_EQ(TextAt(RVX_GENKA_SLOT_RITU), "0.400");
    EXPECT_EQ(TextAt(RVX_GENKA_SLOT_HOSYOU_RITU), "0.10800");
    EXPECT_EQ(At(RVX_GENKA_SLOT_HOSYOUGAKU), "108000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_CHOUSEI_MAE), "240000");
    EXPECT_EQ(TextAt(RVX_GENKA_SLOT_KAITEI_RITU), "<null>");
    EXPECT_EQ(TextAt(RVX_GENKA_SLOT_RITU_UP), "<null>");
    EXPECT_EQ(At(RVX_GENKA_SLOT_KAITEI_SYUTOKU), "216000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_KISO), "600000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_HUTUU), "240000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_HUTUU_UP), "<null>");
    EXPECT_EQ(At(RVX_GENKA_SLOT_HUTUU_DOWN), "240000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_ZANDAKA), "360000");
    EXPECT_EQ(S(RvxCalcGenkaGetRituDownKakko(kJigyou, 0)), "<null>");
    EXPECT_EQ(S(RvxCalcGenkaGetHutuuDownKakko(kJigyou, 0)), "<null>");
}

TEST_F(DecliningBalance, YearBelowTheGuaranteedAmountUsesTheRevisedCost)
{
    ReturnYear(2018);
    CalcRow("216000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_CHOUSEI_MAE), "86400");
    EXPECT_EQ(TextAt(RVX_GENKA_SLOT_KAITEI_RITU), "0.500");
    EXPECT_EQ(TextAt(RVX_GENKA_SLOT_RITU_UP), "0.500");
    EXPECT_EQ(At(RVX_GENKA_SLOT_KISO), "216000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_HUTUU), "108000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_HUTUU_UP), "108000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_HUTUU_DOWN), "86400");
    EXPECT_EQ(S(RvxCalcGenkaGetRituDownKakko(kJigyou, 0)), "(     )");
    EXPECT_EQ(S(RvxCalcGenkaGetHutuuDownKakko(kJigyou, 0)), "(             )");
    EXPECT_EQ(At(RVX_GENKA_SLOT_ZANDAKA), "108000");
    // The last year: the revised amount would use it all up, one yen stays.
    CalcRow("108000");
    EXPECT_EQ(At(RVX_GENKA_SLOT_HUTUU), "107999");
    EXPECT_EQ(At(RVX_GENKA_SLOT_ZANDAKA), "1");
    // Half the asset used for the business.
    Set(RVX_GENKA_SLOT_WARIAI, 50L);
    EXPECT_EQ(S(RvxCalcGenkaGetHituyou(kJigyou, 0)), "53999");
}

TEST_F(DecliningBalance, RevisedCostLoop)
{
    // Acquired in October: the first year takes three months.
    ReturnYear(2016);
    Set(RVX_GENKA_SLOT_MONTH, 10L);
    CalcRow("900000");
    // 1,000,000 x 0.4 x 3/12 = 100,000 -> 900,000; 360,000 -> 540,000;
    // 216,000 -> 324,000; 129,600 -> 194,400; 77,760 < 108,000: 194,400.
    EXPECT_EQ(At(RVX_GENKA_SLOT_KAITEI_SYUTOKU), "194400");
    // A life of 2 years has no revised cost.
    Set(RVX_GENKA_SLOT_TAIYOU, 2L);
    EXPECT_EQ(S(RvxCalcGenkaGetKaiteiSyutoku(kJigyou, 0)), "<null>");
    Set(RVX_GENKA_SLOT_TAIYOU, 3L);
    EXPECT_NE(S(RvxCalcGenkaGetKaiteiSyutoku(kJigyou, 0)), "<null>");
    // No rate: nothing is depreciated, so there is no revised cost.
    SetText(RVX_GENKA_SLOT_RITU, nullptr);
    EXPECT_EQ(S(RvxCalcGenkaGetKaiteiSyutoku(kJigyou, 0)), "<null>");
}

// The old methods once the start value has reached five percent of the cost
// (returns of 2008 on): a fifth of (five percent less one yen) a year.
TEST_F(GenkaCalc, OldMethodsSpreadTheLastFivePercent)
{
    MakeRow(kDialog);
    Method(1, 20000101);
    Set(RVX_GENKA_SLOT_SYUTOKU, 1000000L);
    SetText(RVX_GENKA_SLOT_RITU, "0.100");
    Set(RVX_GENKA_SLOT_KIKAN, 12L);
    struct Case {
        int returnYear;
        const char* start;
        int roundCode;
        const char* kintou;
        const char* base;
        const char* hutuu;
    } cases[] = {
        // base 50,000: (50,000 - 1) x 12 / 5 / 12 = 9,999.8
        {2024, "50000", 0, "1", "50000", "9999"},
        {2024, "50000", 2, "1", "50000", "10000"},
        {2024, "9999", 0, "1", "50000", "9998"},     // the last year leaves one yen
        {2024, "60000", 0, "0", "900000", "10000"},  // 60,000 - 90,000 <= 50,000: down to five percent
        {2024, "200000", 0, "0", "900000", "90000"},
        {2007, "50000", 0, "0", "900000", "<null>"},  // before 2008: stops at five percent
        {2007, "200000", 0, "0", "900000", "90000"},
    };
    for (const Case& c : cases) {
        ReturnYear(c.returnYear);
        Rounding(c.roundCode, 1);
        Set(RVX_GENKA_SLOT_KISYU, c.start);
        Put(RVX_GENKA_SLOT_KISO, RvxCalcGenkaGetKiso);
        const std::string label = std::to_string(c.returnYear) + "/" + c.start;
        EXPECT_EQ(std::to_string(int(RvxCalcGenkaGetKintouHantei(kDialog, 0))), c.kintou) << label;
        EXPECT_EQ(At(RVX_GENKA_SLOT_KISO), c.base) << label;
        // The pro rata amount uses the base: 900,000 x 0.1 or 50,000 x 0.1.
        EXPECT_EQ(S(RvxCalcGenkaGetHutuu(kDialog, 0)), c.hutuu) << label;
    }
    // An empty row has reached nothing.
    Set(RVX_GENKA_SLOT_SYUTOKU, nullptr);
    Set(RVX_GENKA_SLOT_KISYU, nullptr);
    ReturnYear(2024);
    EXPECT_EQ(int(RvxCalcGenkaGetKintouHantei(kDialog, 0)), 0);
    EXPECT_FALSE(RvxCalcGenkaGetKintouHantei(kDialog, 0).IsNull());
}

TEST_F(GenkaCalc, LumpSumEqualAndOneTime)
{
    MakeRow(kDialog);
    struct Case {
        int choice;
        const char* cost;
        const char* start;
        const char* months;
        const char* life;
        const char* hutuu;
    } cases[] = {
        {3, "300000", nullptr, nullptr, nullptr, "100000"}, {3, "300000", "200000", nullptr, nullptr, "100000"},
        {3, "300000", "50000", nullptr, nullptr, "50000"},  // what is left
        {3, "300000", "0", nullptr, nullptr, "<null>"},     // nothing left
        {3, "100000", nullptr, nullptr, nullptr, "33333"},  {4, "120000", nullptr, "12", "4", "30000"},
        {4, "120000", nullptr, "6", "4", "15000"},          {4, "120000", "10000", "12", "4", "10000"},
        {4, "120000", nullptr, "12", "0", "<null>"},        {5, "5000", nullptr, nullptr, nullptr, "5000"},
        {5, "0", nullptr, nullptr, nullptr, "<null>"},      {6, "5000", nullptr, nullptr, nullptr, "<null>"},
    };
    for (const Case& c : cases) {
        Method(c.choice, 20150101);
        Set(RVX_GENKA_SLOT_SYUTOKU, c.cost);
        Set(RVX_GENKA_SLOT_KISYU, c.start);
        Set(RVX_GENKA_SLOT_KIKAN, c.months);
        Set(RVX_GENKA_SLOT_TAIYOU, c.life);
        Put(RVX_GENKA_SLOT_KISO, RvxCalcGenkaGetKiso);
        EXPECT_EQ(S(RvxCalcGenkaGetHutuu(kDialog, 0)), c.hutuu)
            << c.choice << "/" << c.cost << "/" << (c.start ? c.start : "-");
    }
}

TEST_F(GenkaCalc, TotalExpenseAndBalance)
{
    MakeRow(kDialog);
    Method(1, 20150101);
    Set(RVX_GENKA_SLOT_SYUTOKU, 100000L);
    struct Case {
        const char* hutuu;
        const char* special;
        const char* ratio;
        int roundCode;
        const char* total;
        const char* expense;
        const char* balance;
    } cases[] = {
        {"20000", nullptr, nullptr, 0, "20000", "20000", "80000"},
        {"20000", "5000", "60", 0, "25000", "15000", "75000"},
        {"10001", nullptr, "33", 0, "10001", "3300", "89999"},
        {"10001", nullptr, "33", 1, "10001", "3301", "89999"},
        {nullptr, nullptr, "50", 0, "<null>", "<null>", "100000"},
    };
    for (const Case& c : cases) {
        Rounding(c.roundCode, 1);
        Set(RVX_GENKA_SLOT_HUTUU, c.hutuu);
        Set(RVX_GENKA_SLOT_TOKUBETU, c.special);
        Set(RVX_GENKA_SLOT_WARIAI, c.ratio);
        Put(RVX_GENKA_SLOT_KEI, RvxCalcGenkaGetKei);
        EXPECT_EQ(S(CIDObject::zGetBCDValue(ID(RVX_GENKA_SLOT_KEI), 0)), c.total);
        EXPECT_EQ(S(RvxCalcGenkaGetHituyou(kDialog, 0)), c.expense);
        EXPECT_EQ(S(RvxCalcGenkaGetZandaka(kDialog, 0)), c.balance);
    }
    // No method chosen: no total.
    Set(RVX_GENKA_SLOT_HOUHOU, 0L);
    EXPECT_EQ(S(RvxCalcGenkaGetKei(kDialog, 0)), "<null>");
    EXPECT_EQ(S(RvxCalcGenkaGetHutuuDown(kDialog, 0)), S(CIDObject::zGetBCDValue(ID(RVX_GENKA_SLOT_HUTUU), 0)));
}

// The statement families read the detail row they are asked for.
TEST_F(GenkaCalc, StatementRowsAreReadAtTheirRow)
{
    const RvxCalcGenkaIDKind family = RVX_GENKA_ID_FUDOUSAN;
    auto id = [&](int slot) { return RvxCalcGenkaSlotID(family, slot); };
    Make(std::make_unique<Rows<CIDInputDate>>(id(RVX_GENKA_SLOT_DATE)));
    Make(std::make_unique<Rows<CIDInputString>>(id(RVX_GENKA_SLOT_RITU)));
    for (int slot : {RVX_GENKA_SLOT_HOUHOU, RVX_GENKA_SLOT_SYUTOKU, RVX_GENKA_SLOT_KISYU, RVX_GENKA_SLOT_KISO,
                     RVX_GENKA_SLOT_KIKAN})
        Input(id(slot), true);
    Input(RVX_GENKA_ID_ROUND);
    const struct {
        const char* start;
        const char* base;
        const char* rate;
        const char* hutuu;
    } rows[] = {{"30000", "100000", "0.200", "20000"},
                {"5000", "100000", "0.100", "4999"},
                {"800000", "900000", "0.125", "112500"}};
    for (int row = 0; row < 3; ++row) {
        ASSERT_NE(CIDObject::zAddIDObject(id(RVX_GENKA_SLOT_HOUHOU)), nullptr);
        for (int slot : {RVX_GENKA_SLOT_DATE, RVX_GENKA_SLOT_RITU, RVX_GENKA_SLOT_SYUTOKU, RVX_GENKA_SLOT_KISYU,
                         RVX_GENKA_SLOT_KISO, RVX_GENKA_SLOT_KIKAN})
            ASSERT_NE(CIDObject::zAddIDObject(id(slot)), nullptr);
        CIDObject::zSetBCDValue(id(RVX_GENKA_SLOT_HOUHOU), row, CCmxIsValueBCD(1));
        CIDObject::zSetDateValue(id(RVX_GENKA_SLOT_DATE), row, CCmxIsValueFmDate(20150101L));
        CIDObject::zSetStringValue(id(RVX_GENKA_SLOT_RITU), row, fieldtest::Text(rows[row].rate));
        CIDObject::zSetBCDValue(id(RVX_GENKA_SLOT_KISYU), row, CCmxIsValueBCD(rows[row].start));
        CIDObject::zSetBCDValue(id(RVX_GENKA_SLOT_KISO), row, CCmxIsValueBCD(rows[row].base));
        CIDObject::zSetBCDValue(id(RVX_GENKA_SLOT_KIKAN), row, CCmxIsValueBCD(12));
    }
    CIDObject::zSetBCDValue(RVX_GENKA_ID_ROUND, 0, CCmxIsValueBCD(0));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(S(RvxCalcGenkaGetHutuu(family, row)), rows[row].hutuu) << row;
}

}  // namespace
