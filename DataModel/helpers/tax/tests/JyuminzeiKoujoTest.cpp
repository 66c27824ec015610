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
