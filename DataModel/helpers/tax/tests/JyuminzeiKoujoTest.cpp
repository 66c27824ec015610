// Resident-tax dividend credit and donation credit of the municipal and the
// prefectural share, inside and outside a designated city.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DataModel/helpers/tax/RvJyuminzeiKoujo.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

std::string S(const CCmxIsValueBCD& v) { return fieldtest::Str(v); }

class FlagItem : public CIDInputBOOL {
public:
    explicit FlagItem(int id) : CIDInputBOOL(-1) { IDEntry(id, nullptr); }
};

using Values = std::vector<std::pair<int, const char*>>;

class Jyuminzei : public Items {
protected:
    // Fresh items: the designated-city flag and the given amounts.
    void Setup(bool shitei, const Values& values)
    {
        objects.clear();
        Reset();
        Make(std::make_unique<FlagItem>(36));
        CIDObject::zSetBOOLValue(36, 0, CCmxIsValueBOOL(shitei ? 1 : 0));
        for (const auto& [id, value] : values)
            Number(id, value);
    }
};

struct HaitouCase {
    const char* name;
    Values values;
    const char *municipalShitei, *municipal, *prefecturalShitei, *prefectural;
};

TEST_F(Jyuminzei, DividendCredit)
{
    const HaitouCase cases[] = {
        // E = 2,000,000 above the band: P = 1,000,000 at the high rate, 2,000,000 at the low rate.
        {"kind 1 across the band",
         {{14669, "0"}, {14698, "12000000"}, {7878, "3000000"}},
         "44800",
         "32000",
         "11200",
         "24000"},
        // Taxable income below the band: the whole of each kind at the high rate.
        {"below the band",
         {{14669, "0"}, {14698, "8000000"}, {7878, "1000000"}, {7874, "1000000"}, {7875, "1000000"}},
         "39200",
         "28000",
         "9800",
         "21000"},
        // Kind 3 is stacked on top: 400,000 of it above the band; kinds 1 and 2 below.
        {"stacking",
         {{14670, "500000"}, {14698, "10000000"}, {14699, "400000"}, {7874, "1500000"}, {7875, "1000000"}},
         "32480",
         "23200",
         "8120",
         "17400"},
        {"raised to whole yen", {{14669, "0"}, {14716, "10"}, {7878, "1"}}, "1", "1", "1", "1"},
        {"items 14669 and 14670 null", {{14698, "12000000"}, {7878, "3000000"}}, nullptr, nullptr, nullptr, nullptr},
    };
    for (const HaitouCase& c : cases) {
        SCOPED_TRACE(c.name);
        const char* expected[4] = {c.municipalShitei, c.municipal, c.prefecturalShitei, c.prefectural};
        for (int i = 0; i < 4; ++i) {
            Setup(i % 2 == 0, c.values);
            EXPECT_EQ(S(RvxGetHaitouKoujoJyu(i < 2 ? 1 : 0)), expected[i] ? expected[i] : "<null>") << "share " << i;
        }
    }
}

TEST(JyuminzeiRatio, SpecialCreditRatioAtTheThresholds)
{
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, nullptr},      {"-1", nullptr},        {"0", "0.84895"},       {"1950000", "0.84895"},
        {"1950001", "0.7979"},   {"3300000", "0.7979"},  {"3300001", "0.6958"},  {"6950001", "0.66517"},
        {"9000000", "0.66517"},  {"9000001", "0.56307"}, {"18000001", "0.4916"}, {"40000000", "0.4916"},
        {"40000001", "0.44055"},
    };
    for (const auto& [amount, ratio] : cases) {
        SCOPED_TRACE(amount ? amount : "null");
        EXPECT_EQ(S(RvxGetKihukinTokureiWariai(amount ? CCmxIsValueBCD(amount) : CCmxIsValueBCD())),
                  ratio ? ratio : "<null>");
    }
}

struct KihukinCase {
    const char* name;
    Values values;
    const char *municipalShitei, *municipal, *prefecturalShitei, *prefectural;
};

// Form B (item 5 missing): donations L 9472, K 9473, J 9475, I 9474.
const Values kIncome = {{7761, "10000000"}, {14698, "5000000"}, {7813, "0"}, {14779, "1000000"}, {14781, "0"}};

Values With(Values base, const Values& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

TEST_F(Jyuminzei, DonationCredit)
{
    const KihukinCase cases[] = {
        // Basic base 100,001; special d = 100,001 x 0.6958 raised = 69,581, split
        // 4/5 truncated and 1/5 raised (designated city) or 3/5 and 2/5.
        {"hometown donation", With(kIncome, {{9472, "102001"}}), "63665", "47749", "15918", "31834"},
        // The special credit capped at 20 % of 14779 - 14781: b = 20,000.
        {"special cap", With(kIncome, {{9472, "102001"}, {14779, "100000"}}), "24001", "18001", "6001", "12001"},
        // Without L only the basic credit; J counts for the municipal share, I for the prefectural.
        {"basic only", With(kIncome, {{9473, "52000"}, {9475, "10000"}, {9474, "20000"}}), "4800", "3600", "1400",
         "2800"},
        // Basic credit capped at 30 % of the total income.
        {"basic cap", With(kIncome, {{7761, "100000"}, {9473, "52000"}}), "2240", "1680", "560", "1120"},
        // o negative, no forest or retirement amounts: ratio 0.90; d = 9,000.
        {"ratio 0.90", With(kIncome, {{9472, "12000"}, {14698, "100"}, {7813, "200"}, {7761, "0"}}), "7200", "5400",
         "1800", "3600"},
        // o null: the smaller ratio of the forest fifth (2,000,000: 0.7979) and the retirement amount (0.84895).
        {"forest and retirement",
         {{9472, "12000"}, {14720, "10000000"}, {14722, "1000000"}, {14779, "1000000"}},
         "6383",
         "4787",
         "1596",
         "3192"},
        {"no donation", kIncome, nullptr, nullptr, nullptr, nullptr},
    };
    for (const KihukinCase& c : cases) {
        SCOPED_TRACE(c.name);
        const char* expected[4] = {c.municipalShitei, c.municipal, c.prefecturalShitei, c.prefectural};
        for (int i = 0; i < 4; ++i) {
            Setup(i % 2 == 0, c.values);
            EXPECT_EQ(S(RvxGetKihukinZeigakuKoujoJyu(i < 2 ? 0 : 1)), expected[i] ? expected[i] : "<null>")
                << "share " << i;
        }
    }
}

// The special credit's ratio with a taxable separately taxed income is the
// lowest of those that apply: the taxable total income's (or the forestry
// and retirement incomes'), and 90 % less the income tax's rate of each
// category times 1.021 (Local Tax Act suppl. art. 34, 35, 35-2, 35-2-2,
// 35-4 and 33-2): 59.37 % for a general short-term transfer, 74.685 % for
// the others. Hometown donations of 302,000 (300,000 above the 2,000), a
// total income amount of 50,000,000 and an income levy of 2,500,000 (the
// special part's cap 500,000): the basic part is 24,000, 18,000, 6,000 and
// 12,000; at 74.685 % the special part is 224,055, at 59.37 % 178,110.
TEST_F(Jyuminzei, DonationCreditWithSeparatelyTaxedIncome)
{
    const Values base = {{7761, "50000000"}, {14779, "2500000"}, {14781, "0"}, {9472, "302000"}};
    struct Case {
        int line;
        const char* name;
        Values values;
        const char *municipalShitei, *municipal, *prefecturalShitei, *prefectural;
    };
    const Case cases[] = {
        // No taxable total income, no forestry or retirement amount: the
        // long-term transfer's ratio alone (without it no special part).
        {__LINE__, "no taxable total income, a long-term transfer", With(base, {{14704, "50000000"}}), "203244",
         "152433", "50811", "101622"},
        // The taxable total income less the differences below 0 (90 %): the
        // transfer's 74.685 % is lower.
        {__LINE__, "below 0 after the differences", With(base, {{14698, "0"}, {7813, "50000"}, {14704, "50000000"}}),
         "203244", "152433", "50811", "101622"},
        {__LINE__, "listed dividends", With(base, {{14698, "100"}, {7813, "200"}, {14716, "1000"}}), "203244", "152433",
         "50811", "101622"},
        {__LINE__, "futures", With(base, {{14718, "1000"}}), "203244", "152433", "50811", "101622"},
        // A general short-term transfer (59.37 %) below the taxable total's
        // 69.58 % (5,000,000) and below the other categories' 74.685 %.
        {__LINE__, "a general short-term transfer",
         With(base, {{14698, "5000000"}, {7813, "0"}, {14701, "10000000"}, {14704, "1000"}}), "166488", "124866",
         "41622", "83244"},
        // The forestry fifth's 79.79 % against the short-term 59.37 %.
        {__LINE__, "forestry and a short-term transfer", With(base, {{14720, "10000000"}, {14701, "1000"}}), "166488",
         "124866", "41622", "83244"},
        // The taxable total's 69.58 % stays: it is lower than the reduced
        // short-term transfer's and the shares' 74.685 %.
        {__LINE__, "the taxable total's ratio is the lower",
         With(base, {{14698, "5000000"}, {7813, "0"}, {14703, "1000000"}, {14711, "1000000"}}), "190992", "143244",
         "47748", "95496"},
        // Taxable amounts of 0 bring no ratio: no special part without another.
        {__LINE__, "separately taxed amounts of 0",
         With(base, {{14701, "0"}, {14704, "0"}, {14711, "0"}, {14718, "0"}}), "24000", "18000", "6000", "12000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.name);
        const char* expected[4] = {c.municipalShitei, c.municipal, c.prefecturalShitei, c.prefectural};
        for (int i = 0; i < 4; ++i) {
            Setup(i % 2 == 0, c.values);
            EXPECT_EQ(S(RvxGetKihukinZeigakuKoujoJyu(i < 2 ? 0 : 1)), expected[i]) << "share " << i;
        }
    }
}

TEST_F(Jyuminzei, DonationCreditReadsTheItemsOfFormA)
{
    // Item 5 at position 0 (form A): L 8814, K 8815, J 8817, I 8816.
    Setup(true, With(kIncome, {{5, "0"}, {8815, "52000"}, {9473, "1000000"}}));
    EXPECT_EQ(S(RvxGetKihukinZeigakuKoujoJyu(0)), "4000");
    Setup(true, With(kIncome, {{5, "0"}, {9473, "52000"}}));
    EXPECT_EQ(S(RvxGetKihukinZeigakuKoujoJyu(0)), "<null>");
    // Form B (position 1).
    Setup(true, With(kIncome, {{5, "1"}, {9473, "52000"}, {8815, "1000000"}}));
    EXPECT_EQ(S(RvxGetKihukinZeigakuKoujoJyu(0)), "4000");
}

}  // namespace
