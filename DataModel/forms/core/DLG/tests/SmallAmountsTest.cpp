// The small dialogs: the split of D8070, the sum and ratio of D8220 with
// their texts, and the copies of D5040 and D4880, as scenarios worked out by
// hand. Item 22744 of the special-measure statement is a stand-in input.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SmallAmounts : public CRvKitTest {};

TEST_F(SmallAmounts, SplitOfATotal)
{
    Run({"DLG"}, {
                         {__LINE__,
                          "the total covers the first two, the third takes the rest",
                          {{2561, 0, "1000"}, {2568, 0, "300"}, {2567, 0, "500"}, {2566, 0, "400"}, {2569, 0, "1"}},
                          {{2564, 0, "300"}, {2563, 0, "500"}, {2562, 0, "200"}, {2565, 0, "0"}}},
                         {__LINE__,
                          "the first amount above the total: the rest is below 0",
                          {{2561, 0, "1000"}, {2568, 0, "1200"}, {2567, 0, "500"}, {2566, 0, "400"}, {2569, 0, "1"}},
                          {{2564, 0, "1000"}, {2563, 0, "0"}, {2562, 0, "0"}, {2565, 0, "0"}}},
                         {__LINE__,
                          "the second amount above what the first leaves: the second takes that rest",
                          {{2561, 0, "1000"}, {2568, 0, "300"}, {2567, 0, "800"}, {2566, 0, "100"}, {2569, 0, "1"}},
                          {{2564, 0, "300"}, {2563, 0, "700"}, {2562, 0, "0"}, {2565, 0, "0"}}},
                         {__LINE__,
                          "everything covered: the rest remains",
                          {{2561, 0, "1000"}, {2568, 0, "100"}, {2567, 0, "200"}, {2566, 0, "300"}, {2569, 0, "0"}},
                          {{2564, 0, "100"}, {2563, 0, "200"}, {2562, 0, "300"}, {2565, 0, "400"}}},
                         {__LINE__,
                          "an empty amount: its share null, counted as 0 in the later shares",
                          {{2561, 0, "1000"}, {2567, 0, "500"}, {2566, 0, "700"}, {2569, 0, "1"}},
                          {{2564, 0, RV_NULL}, {2563, 0, "500"}, {2562, 0, "500"}, {2565, 0, "0"}}},
                         {__LINE__,
                          "no condition: no rest",
                          {{2561, 0, "1000"}, {2568, 0, "300"}},
                          {{2564, 0, "300"}, {2565, 0, RV_NULL}}},
                         {__LINE__,
                          "no total: no shares",
                          {{2568, 0, "300"}, {2567, 0, "500"}, {2566, 0, "400"}, {2569, 0, "1"}},
                          {{2564, 0, RV_NULL}, {2563, 0, RV_NULL}, {2562, 0, RV_NULL}, {2565, 0, RV_NULL}}},
                         {__LINE__,
                          "a share typed over stays",
                          {{2563, 0, "7", IDC_IC_INPUT}, {2561, 0, "1000"}, {2567, 0, "500"}},
                          {{2563, 0, "7"}}},
                     });
}

TEST_F(SmallAmounts, CopiesOfD5040AndD4880)
{
    // The wage-increase credit statement calculates its final credit; the
    // scenario gives it, as a plain input.
    m_StandInFirst = {22744};
    Run({"DLG"}, {
                         {__LINE__,
                          "the statement's amount taken over and added",
                          {{22744, 0, "120000"}, {2507, 0, "30000"}, {2428, 0, "55"}},
                          {{2506, 0, "120000"}, {2508, 0, "150000"}, {2429, 0, "55"}}},
                         {__LINE__, "nothing", {}, {{2506, 0, RV_NULL}, {2508, 0, RV_NULL}, {2429, 0, RV_NULL}}},
                         {__LINE__,
                          "the amount typed over is what is added",
                          {{22744, 0, "120000"}, {2506, 0, "100", IDC_IC_INPUT}, {2507, 0, "1"}},
                          {{2506, 0, "100"}, {2508, 0, "101"}}},
                     });
}

TEST_F(SmallAmounts, TheSharesAndCopiesCalculateUntilTypedOver)
{
    MakeFamilies({"DLG"});
    ExpectModes({
        {__LINE__, 2562, 0, IDC_IC_CALC},
        {__LINE__, 2563, 0, IDC_IC_CALC},
        {__LINE__, 2564, 0, IDC_IC_CALC},
        {__LINE__, 2565, 0, IDC_IC_CALC},
        {__LINE__, 2506, 0, IDC_IC_CALC},
        {__LINE__, 2429, 0, IDC_IC_CALC},
        {__LINE__, 2508, 0, -1},
        {__LINE__, 2695, 0, -1},
        {__LINE__, 2696, 0, -1},
    });
}

TEST_F(SmallAmounts, SumAndRatioWithTheirTexts)
{
    const struct {
        int line;
        const char *first, *second;
        const char *sum, *sumText, *ratio, *ratioText;
    } cases[] = {
        {__LINE__, "20000", "25000", "45000", "45,000", "1.5", "1.50"},
        {__LINE__, "10000", RV_NULL, "10000", "10,000", "0.333", "0.33"},
        {__LINE__, RV_NULL, "1", "1", "1", "0", "0.00"},
        {__LINE__, "3000000", "29999", "3029999", "3,029,999", "100.999", "100.99"},
        {__LINE__, RV_NULL, RV_NULL, RV_NULL, "", RV_NULL, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line);
        MakeFamilies({"DLG"});
        std::string why;
        EXPECT_TRUE(SetValue({2693, 0, c.first}, why)) << why;
        EXPECT_TRUE(SetValue({2694, 0, c.second}, why)) << why;
        EXPECT_EQ(ValueText(2695, 0), c.sum ? c.sum : "<null>");
        EXPECT_EQ(ValueText(2696, 0), c.ratio ? c.ratio : "<null>");
        EXPECT_EQ(std::string(CIDObject::zGetStringValue(2695, 0).GetString()), c.sumText);
        EXPECT_EQ(std::string(CIDObject::zGetStringValue(2696, 0).GetString()), c.ratioText);
        EXPECT_EQ(CIDObject::zGetStringValue(2696, 0).IsNull() != 0, c.ratio == RV_NULL);
    }
}

}  // namespace
