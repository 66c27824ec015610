// The quake-proofing and specified-renovation credit statement, made through
// the kit's fixture: scenarios worked out by hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "fields/IDObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

using namespace kittest;

namespace {

class SiteJtkc : public CRvKitTest {
protected:
    void Statement(const std::vector<RvScenario>& scenarios)
    {
        Run({"SITE_JTKC"}, {"RvSITE_JTKC1", "RvSITE_JTKC2", "RvSITE_JTKC3", "RvSITE_JTKC4"}, scenarios);
    }
};

TEST_F(SiteJtkc, TheQuakeProofingCredit)
{
    // clang-format off
    Statement({
        {__LINE__, "a cost above the cap: 10 % of 2,500,000",
         {{11324, 0, "3000000"}},
         {{11326, 0, "3000000"}, {11327, 0, "2500000"}, {11328, 0, "250000"}}},
        {__LINE__, "more taken off than the cost: nothing",
         {{11324, 0, "1000000"}, {11325, 0, "1500000"}},
         {{11326, 0, "0"}, {11327, 0, "0"}, {11328, 0, "0"}}},
        {__LINE__, "only the amount taken off: nothing",
         {{11325, 0, "500000"}},
         {{11326, 0, "0"}, {11327, 0, "0"}, {11328, 0, "0"}}},
        {__LINE__, "no figures: the section stays empty",
         {},
         {{11326, 0, RV_NULL}, {11327, 0, RV_NULL}, {11328, 0, RV_NULL}}},
        {__LINE__, "below the cap: 10 % cut to whole hundreds",
         {{11324, 0, "1234567"}, {11325, 0, "200000"}},
         {{11326, 0, "1034567"}, {11327, 0, "1034567"}, {11328, 0, "103400"}}},
        {__LINE__, "exactly the cap",
         {{11324, 0, "2600000"}, {11325, 0, "100000"}},
         {{11326, 0, "2500000"}, {11327, 0, "2500000"}, {11328, 0, "250000"}}},
    });
    // clang-format on
}

TEST_F(SiteJtkc, TheTenAndFivePercentItems)
{
    struct Case {
        int line;
        int item;
        int source;
        const char* amount;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {__LINE__, 11350, 11349, "123456", "12300"},   // 12,345.6 cut to hundreds
        {__LINE__, 11362, 11361, "123456", "12300"},
        {__LINE__, 11368, 11367, "1000", "100"},
        {__LINE__, 11378, 11377, "999", "0"},          // 99.9 cut to hundreds
        {__LINE__, 11393, 11392, "2000000", "200000"},
        {__LINE__, 11401, 11400, "0", "0"},
        {__LINE__, 11413, 11412, "123456", "6100"},    // 6,172.8 at 5 %
        {__LINE__, 11413, 11412, "1999", "0"},
    };
    // clang-format on
    std::vector<RvScenario> scenarios;
    for (const Case& c : cases)
        scenarios.push_back({c.line, "the amount read", {{c.source, 0, c.amount}}, {{c.item, 0, c.expected}}});
    for (const Case& c : cases)
        scenarios.push_back({c.line, "no amount: null", {}, {{c.item, 0, RV_NULL}}});
    Statement(scenarios);
}

TEST_F(SiteJtkc, TheDifferenceOfSheet4AndTypedFigures)
{
    // clang-format off
    Statement({
        {__LINE__, "a difference below 0 stays",
         {{11406, 0, "100"}, {11407, 0, "300"}}, {{11408, 0, "-200"}}},
        {__LINE__, "one side only",
         {{11407, 0, "300"}}, {{11408, 0, "-300"}}},
        {__LINE__, "both empty", {}, {{11408, 0, RV_NULL}}},
        {__LINE__, "switched to input, a typed figure stands",
         {{11349, 0, "50000"}, {11350, 0, "4000", 2}, {11406, 0, "100"}, {11408, 0, "70", 2}},
         {{11350, 0, "4000"}, {11408, 0, "70"}}},
    });
    // clang-format on
}

TEST_F(SiteJtkc, TheNoteAndTheItemsWithConstants)
{
    const char* const note =
        "ご注意：「Ⅱ 住宅特定改修特別税額控除額の計算」で入力・計算された結果は、他の帳票へ転記されません。";
    // The note is CP932: the Roman numeral two is 87 55.
    ASSERT_EQ(std::string(note).substr(10, 2), "\x87\x55");
    // clang-format off
    Statement({
        {__LINE__, "a fresh statement",
         {},
         {{11323, 0, note}, {11394, 0, "FALSE"}, {11395, 0, "FALSE"}, {11417, 0, "0"}, {11329, 0, RV_NULL}}},
        {__LINE__, "the date of sheet 1 from its parts",
         {{11330, 0, "5"}, {11331, 0, "6"}, {11332, 0, "3"}, {11333, 0, "15"}},
         {{11329, 0, "20240315"}}},
    });
    // clang-format on
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(11330, 0)), "令和");
}

TEST_F(SiteJtkc, TheDetailTablesHoldRows)
{
    // clang-format off
    RunLoaded({"SITE_JTKC"}, {{11351, 3}, {11352, 3}, {11353, 2}, {11354, 2}}, {
        {__LINE__, "rows of both tables, each numbered",
         {{11351, 0, "一"}, {11351, 2, "三"}, {11353, 1, "二"}},
         {{11351, 0, "一"}, {11351, 1, RV_NULL}, {11351, 2, "三"}, {11352, 0, "1"}, {11352, 2, "3"},
          {11353, 1, "二"}, {11354, 1, "2"}}},
    });
    // clang-format on
}

TEST_F(SiteJtkc, EachSheetHasItsOwnClasses)
{
    MakeFamilies({"SITE_JTKC"});
    std::map<std::string, int> classes;
    for (const auto& object : m_Factory->Objects()) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
        const std::string text = name ? name : "";
        std::free(name);
        for (const char* prefix :
             {"CRvSITE_JTKC_", "CRvSITE_JTKC1_", "CRvSITE_JTKC2_", "CRvSITE_JTKC3_", "CRvSITE_JTKC4_"})
            if (text.find(prefix) != std::string::npos)
                ++classes[prefix];
    }
    EXPECT_EQ(classes["CRvSITE_JTKC_"], 1);
    EXPECT_EQ(classes["CRvSITE_JTKC1_"], 4);
    EXPECT_EQ(classes["CRvSITE_JTKC2_"], 3);
    EXPECT_EQ(classes["CRvSITE_JTKC3_"], 2);
    EXPECT_EQ(classes["CRvSITE_JTKC4_"], 2);
}

}  // namespace
