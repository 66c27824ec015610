// Page 1 of the share transfer statement for specified rights and the halved
// amounts of page 2, made through the kit's fixture: scenarios worked out by
// hand from the page's rules. Page 2's list totals are typed in (list 1's
// are stand-ins); the attachment's deductions are typed in where a case needs them.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class RightsShareStatement : public CRvKitTest {
protected:
    RightsShareStatement()
    {
        m_StandInFirst = {12359, 12422, 12423, 12424, 12266, 12267, 12270, 12271, 12272, 12273, 12274, 12275};
    }
};

// A main column's result D and its halving column's result F, and what the
// half offset makes of them.
struct HalfCase {
    int line;
    const char* d;
    const char* f;
    const char* above;  // D - F / 2
    const char* below;  // D / 2
    const char* after;  // the main column after the half offset
};

const HalfCase kHalfCases[] = {
    {__LINE__, "1000", "600", "700", RV_NULL, "700"},
    {__LINE__, "600", "1000", RV_NULL, "300", "300"},
    {__LINE__, "601", "1000", RV_NULL, "300", "300"},     // 300.5 rounded down
    {__LINE__, "1001", "1001", "500", RV_NULL, "500"},    // 500.5 rounded down
    {__LINE__, "-500", "800", RV_NULL, "-250", "-500"},   // a loss is never halved
    {__LINE__, "500", "-200", RV_NULL, RV_NULL, "500"},
    {__LINE__, "500", RV_NULL, RV_NULL, RV_NULL, "500"},
    {__LINE__, RV_NULL, "800", RV_NULL, "0", "0"},        // an empty D counts as 0, below F
};

// Each part's D and F come in as a revenue line of the main and the halving
// column.
TEST_F(RightsShareStatement, TheHalfOffsetOfTheGeneralPart)
{
    std::vector<RvScenario> scenarios;
    for (const HalfCase& c : kHalfCases)
        scenarios.push_back({c.line,
                             "general part",
                             {{12092, 0, c.d}, {12125, 0, c.f}},
                             {{12101, 0, c.d},
                              {12134, 0, c.f},
                              {12262, 0, c.above},
                              {12263, 0, c.below},
                              {12102, 0, c.after},
                              {12103, 0, c.after}}});
    Run({"SITE_KT"}, scenarios);
}

TEST_F(RightsShareStatement, TheHalfOffsetOfTheListedPart)
{
    std::vector<RvScenario> scenarios;
    for (const HalfCase& c : kHalfCases)
        scenarios.push_back({c.line,
                             "listed part",
                             {{12142, 0, c.d}, {12215, 0, c.f}},
                             {{12172, 0, c.d},
                              {12245, 0, c.f},
                              {12264, 0, c.above},
                              {12265, 0, c.below},
                              {12173, 0, c.after},
                              {12175, 0, c.after}}});
    Run({"SITE_KT"}, scenarios);
}

TEST_F(RightsShareStatement, TheResultsAfterTheAttachmentsDeductions)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "general income 500 less 200 carried", {{12092, 0, "500"}, {12422, 0, "200"}},
         {{12104, 0, "200"}, {12105, 0, "300"}}},
        {__LINE__, "more deducted than the income (entered by hand): a negative income",
         {{12092, 0, "500"}, {12422, 0, "700"}}, {{12104, 0, "700"}, {12105, 0, "-200"}}},
        {__LINE__, "no general income", {{12092, 0, "0"}, {12422, 0, "200"}}, {{12104, 0, RV_NULL}, {12105, 0, RV_NULL}}},
        {__LINE__, "a general loss", {{12092, 0, "-1"}, {12422, 0, "200"}}, {{12104, 0, RV_NULL}, {12105, 0, RV_NULL}}},
        {__LINE__, "listed income 1,000 less 300 and 200 carried",
         {{12142, 0, "1000"}, {12423, 0, "300"}, {12424, 0, "200"}},
         {{12174, 0, RV_NULL}, {12175, 0, "1000"}, {12176, 0, "300"}, {12177, 0, "200"}, {12178, 0, "500"}}},
        {__LINE__, "this year's offset comes off first",
         {{12142, 0, "1000"}, {12359, 0, "400"}, {12423, 0, "300"}},
         {{12174, 0, "400"}, {12175, 0, "600"}, {12176, 0, "300"}, {12178, 0, "300"}}},
        {__LINE__, "no listed income", {{12142, 0, "0"}, {12423, 0, "300"}, {12424, 0, "200"}},
         {{12176, 0, RV_NULL}, {12177, 0, RV_NULL}, {12178, 0, RV_NULL}}},
        {__LINE__, "an empty page",
         {},
         {{12093, 0, RV_NULL}, {12097, 0, RV_NULL}, {12099, 0, RV_NULL}, {12101, 0, RV_NULL}, {12102, 0, RV_NULL},
          {12105, 0, RV_NULL}, {12143, 0, RV_NULL}, {12144, 0, RV_NULL}, {12170, 0, RV_NULL}, {12173, 0, RV_NULL},
          {12175, 0, RV_NULL}, {12178, 0, RV_NULL}, {12245, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(RightsShareStatement, TheColumnsAndTheLinesFromPage2)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "general column C with its extra deduction",
         {{12115, 0, "100"}, {12116, 0, "50"}, {12118, 0, "30"}, {12119, 0, "20"}, {12120, 0, "10"}, {12122, 0, "5"}},
         {{12117, 0, "150"}, {12121, 0, "60"}, {12123, 0, "85"}, {12124, 0, "85"}}},
        {__LINE__, "general column A from page 2, the product as its extra deduction",
         {{12270, 0, "1000"}, {12271, 0, "300"}, {12272, 0, "100"}, {12256, 0, "200"}, {12257, 0, "0.25"}, {12100, 0, "20"}},
         {{12091, 0, "1000"}, {12094, 0, "300"}, {12095, 0, "100"}, {12097, 0, "400"}, {12098, 0, "50"},
          {12099, 0, "550"}, {12101, 0, "530"}}},
        {__LINE__, "listed column A from both lists of page 2",
         {{12266, 0, "500"}, {12273, 0, "200"}, {12267, 0, "300"}, {12274, 0, "100"}, {12275, 0, "40"},
          {12166, 0, "10"}, {12171, 0, "5"}},
         {{12138, 0, "700"}, {12146, 0, "700"}, {12150, 0, "400"}, {12154, 0, "40"}, {12162, 0, "440"},
          {12170, 0, "250"}, {12172, 0, "245"}}},
        {__LINE__, "a line typed in keeps its value",
         {{12091, 0, "50", IDC_IC_INPUT}, {12270, 0, "1000"}}, {{12091, 0, "50"}, {12093, 0, "50"}}},
        {__LINE__, "listed column B and its upper amounts",
         {{12182, 0, "100"}, {12186, 0, "50"}, {12194, 0, "30"}, {12179, 0, "7"}, {12183, 0, "3"}, {12199, 0, "4"}},
         {{12190, 0, "150"}, {12206, 0, "30"}, {12210, 0, "120"}, {12211, 0, "120"}, {12187, 0, "10"},
          {12203, 0, "4"}}},
    });
    // clang-format on
}

TEST_F(RightsShareStatement, TheBracketsOfTheUpperAmounts)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "an upper amount entered as 0 shows both brackets", {{12163, 0, "0"}},
         {{12164, 0, "("}, {12165, 0, ")"}, {12168, 0, RV_NULL}, {12169, 0, RV_NULL}}},
        {__LINE__, "a calculated upper total", {{12135, 0, "10"}},
         {{12136, 0, "("}, {12137, 0, ")"}, {12143, 0, "10"}, {12144, 0, "("}, {12145, 0, ")"},
          {12140, 0, RV_NULL}}},
        {__LINE__, "the halving column's difference", {{12240, 0, "-5"}}, {{12241, 0, "("}, {12242, 0, ")"}}},
    });
    // clang-format on
}

TEST_F(RightsShareStatement, TheAddressByTheJurisdictionBasis)
{
    m_StandInFirst.insert(m_StandInFirst.end(), {37, 53});  // the joined telephone numbers
    const std::vector<RvCell> addresses = {{29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"}, {37, 0, "03-1111-1111"},
                                           {51, 0, "大阪市北区"},     {52, 0, "二丁目2番"}, {53, 0, "06-2222-2222"}};
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "the domicile", Join({addresses, {{19, 0, "0"}}}),
         {{12085, 0, "東京都千代田区"}, {12086, 0, "一丁目1番"}, {12088, 0, "03-1111-1111"}}},
        {__LINE__, "the residence", Join({addresses, {{19, 0, "1"}}}),
         {{12085, 0, "大阪市北区"}, {12086, 0, "二丁目2番"}, {12088, 0, "06-2222-2222"}}},
        {__LINE__, "no basis", Join({addresses, {{19, 0, RV_NULL}}}), {{12085, 0, "大阪市北区"}}},
    });
    // clang-format on
}

// The statement and both pages of its attachment together, nothing typed in
// but the inputs: incomes of 1,000 (general) and 500 (listed), dividends of
// 300, and the losses of the three years before.
class RightsShareStatementAndAttachment : public CRvKitTest {};

TEST_F(RightsShareStatementAndAttachment, TheWholeChain)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "incomes and carried losses",
         Join({Selected({"300", "320"}),
               {{12092, 0, "1000"}, {12142, 0, "500"}, {12455, 0, "300"},
                {12382, 0, "800"}, {12388, 0, "400"}, {12394, 0, "600"}, {12401, 0, "200"},
                {12408, 0, "100"}, {12415, 0, "100"}}}),
         {{12346, 0, "FALSE"}, {12359, 0, RV_NULL}, {12175, 0, "500"},
          {12384, 0, "1000"}, {12386, 0, "500"}, {12392, 0, "300"},
          {12383, 0, "800"}, {12389, 0, "400"}, {12395, 0, "200"}, {12397, 0, "100"}, {12400, 0, "300"},
          {12404, 0, "200"}, {12407, 0, "0"}, {12409, 0, "0"}, {12414, 0, "100"}, {12418, 0, "100"},
          {12421, 0, "0"},
          {12422, 0, "1000"}, {12423, 0, "100"}, {12424, 0, "400"}, {12425, 0, "300"}, {12426, 0, "400"},
          {12427, 0, "0"},
          {12104, 0, "1000"}, {12105, 0, "0"}, {12176, 0, "100"}, {12177, 0, "400"}, {12178, 0, "0"}}},
        {__LINE__, "a general loss offset against the listed income",
         Join({Selected({"300", "320"}),
               {{12096, 0, "300"}, {12092, 0, "100"}, {12118, 0, "300"}, {12142, 0, "500"}}}),
         {{12101, 0, "-200"}, {12123, 0, "-300"}, {12346, 0, "TRUE"}, {12347, 0, "200"}, {12348, 0, "300"},
          {12351, 0, "200"}, {12356, 0, "500"}, {12357, 0, "300"}, {12358, 0, "0"}, {12359, 0, "200"},
          {12174, 0, "200"}, {12175, 0, "300"}, {12178, 0, "300"}}},
        {__LINE__, "the same general loss without a loss in column C: nothing to fill",
         Join({Selected({"300", "320"}), {{12096, 0, "300"}, {12092, 0, "100"}, {12142, 0, "500"}}}),
         {{12101, 0, "-200"}, {12346, 0, "FALSE"}, {12351, 0, RV_NULL}, {12359, 0, RV_NULL},
          {12175, 0, "500"}}},
    });
    // clang-format on
}

TEST_F(RightsShareStatement, TheComputationBlock)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "the product, page 1's extra deduction", {{12256, 0, "1000"}, {12257, 0, "0.25"}},
         {{12258, 0, "250"}, {12098, 0, "250"}, {12099, 0, "-250"}}},
        {__LINE__, "the product rounded down", {{12256, 0, "1001"}, {12257, 0, "0.5"}}, {{12258, 0, "500"}}},
        {__LINE__, "an empty factor counts as 0", {{12256, 0, RV_NULL}, {12257, 0, "3"}}, {{12258, 0, "0"}}},
        {__LINE__, "no factors", {}, {{12258, 0, RV_NULL}, {12261, 0, RV_NULL}}},
        {__LINE__, "the smaller of two", {{12259, 0, "500"}, {12260, 0, "300"}}, {{12261, 0, "300"}}},
        {__LINE__, "a tie", {{12259, 0, "300"}, {12260, 0, "300"}}, {{12261, 0, "300"}}},
        {__LINE__, "the first smaller", {{12259, 0, "200"}, {12260, 0, "300"}}, {{12261, 0, "200"}}},
        {__LINE__, "the second empty", {{12259, 0, "500"}, {12260, 0, RV_NULL}}, {{12261, 0, RV_NULL}}},
        {__LINE__, "the first empty", {{12259, 0, RV_NULL}, {12260, 0, "300"}}, {{12261, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
