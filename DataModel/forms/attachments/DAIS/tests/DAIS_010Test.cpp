// The salary withholding slips, made through the kit's fixture: scenarios
// worked out by hand from the slips' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

using namespace kittest;

namespace {

class Dais010 : public CRvKitTest {};

// The row codes of the slips: sheet kind 3011, table number 01, the counter.
constexpr const char* kCode1 = "00000301101000000001";
constexpr const char* kCode2 = "00000301101000000002";
constexpr const char* kCode3 = "00000301101000000003";

TEST_F(Dais010, ASlipGetsItsRowCodeWhenItFirstHoldsInputAndKeepsItUntilItHoldsNone)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "two slips in turn: counters 1 and 2, the counter reads 2",
         {{17581, 0, "5000000"}, {17615, 1, "株式会社A"}},
         {{17620, 0, kCode1}, {17620, 1, kCode2}, {17578, 0, "2"}},
         {{{{17581, 0, RV_NULL}}, {{17620, 0, RV_NULL}, {17620, 1, kCode2}, {17578, 0, "2"}}},
          {{{17580, 0, "給料"}}, {{17620, 0, kCode3}, {17620, 1, kCode2}, {17578, 0, "3"}}}}},
        {__LINE__, "the order in which the rows first hold input",
         {{17584, 1, "1000"}, {17584, 0, "2000"}},
         {{17620, 1, kCode1}, {17620, 0, kCode2}}},
        {__LINE__, "a row with only its row number gets no code, nor do its codes and sums at their start",
         {{17622, 1, RV_ROWS}},
         {{17620, 0, RV_NULL}, {17620, 1, RV_NULL}, {17621, 1, "2"}, {17604, 1, "0"}, {17578, 0, "0"}}},
        {__LINE__, "a category code counts as input", {{17612, 0, "4"}}, {{17620, 0, kCode1}}},
        {__LINE__, "a housing-loan date counts as input", {{17599, 0, "20200701"}}, {{17620, 0, kCode1}}},
        {__LINE__, "an edit of a row with a code keeps it",
         {{17594, 0, "80000"}},
         {{17620, 0, kCode1}},
         {{{{17594, 0, "90000"}, {17595, 0, "1000"}}, {{17620, 0, kCode1}, {17578, 0, "1"}}}}},
    });
    // clang-format on
}

TEST_F(Dais010, TheSumAndItsUnitsOf30000CutToThreeDecimals)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "60,000 and 30,000", {{17590, 0, "60000"}, {17591, 0, "30000"}},
         {{17592, 0, "90000"}, {17593, 0, "3"}}},
        {__LINE__, "one amount: a third", {{17590, 0, "10000"}}, {{17592, 0, "10000"}, {17593, 0, "0.333"}}},
        {__LINE__, "cut, not rounded", {{17591, 0, "29999"}}, {{17592, 0, "29999"}, {17593, 0, "0.999"}}},
        {__LINE__, "a half", {{17590, 0, "40000"}, {17591, 0, "5000"}}, {{17593, 0, "1.5"}}},
        {__LINE__, "0 is a value", {{17590, 0, "0"}}, {{17592, 0, "0"}, {17593, 0, "0"}}},
        {__LINE__, "both empty: null twice", {{17622, 0, RV_ROWS}}, {{17592, 0, RV_NULL}, {17593, 0, RV_NULL}}},
        {__LINE__, "each row its own", {{17590, 0, "30000"}, {17590, 1, "90000"}, {17591, 1, "30000"}},
         {{17593, 0, "1"}, {17593, 1, "4"}}},
    });
    // clang-format on
}

TEST_F(Dais010, TheHousingLoanCategoryCodesPrintTheirTexts)
{
    struct Case {
        int line;
        const char* code;
        const char* text;
    };
    const Case cases[] = {
        {__LINE__, "1", "住"},          {__LINE__, "2", "認"},          {__LINE__, "3", "増"},
        {__LINE__, "4", "震"},          {__LINE__, "5", "住（特）"},    {__LINE__, "6", "認（特）"},
        {__LINE__, "7", "増（特）"},    {__LINE__, "8", RV_NULL},       {__LINE__, "9", "増"},
        {__LINE__, "10", "増"},         {__LINE__, "11", "増（特）"},   {__LINE__, "12", "住（特特）"},
        {__LINE__, "13", "認（特特）"}, {__LINE__, "14", "震（特特）"}, {__LINE__, "15", "住（特特特）"},
        {__LINE__, "16", "認（特特特）"}, {__LINE__, "17", "震（特特特）"}, {__LINE__, "18", "住（特家）"},
        {__LINE__, "19", "認（特家）"}, {__LINE__, "20", "震（特家）"}, {__LINE__, "21", RV_NULL},
        {__LINE__, "-1", RV_NULL},
    };
    std::vector<RvScenario> scenarios;
    for (const Case& c : cases) {
        // The first code of the first slip, and the second code of the
        // second slip.
        scenarios.push_back({c.line, "first code", {{17604, 0, c.code}}, {{17605, 0, c.text}}});
        scenarios.push_back({c.line, "second code", {{17612, 1, c.code}}, {{17613, 1, c.text}, {17613, 0, RV_NULL}}});
    }
    scenarios.push_back({__LINE__, "code 0, as a new row holds it", {{17580, 0, "給料"}},
                         {{17604, 0, "0"}, {17605, 0, RV_NULL}, {17613, 0, RV_NULL}}});
    Run({"DAIS"}, scenarios);
}

TEST_F(Dais010, TheTextsAreTheSlipsBytes)
{
    Run({"DAIS"}, {{__LINE__, "code 11", {{17604, 0, "11"}}, {{17605, 0, "増（特）"}}}});
    // "増（特）" in CP932: the kanji, then the full-width brackets.
    const std::string text = ValueText(17605, 0);
    EXPECT_EQ(text, std::string("\x91\x9D\x81\x69\x93\xC1\x81\x6A"));
}

}  // namespace
