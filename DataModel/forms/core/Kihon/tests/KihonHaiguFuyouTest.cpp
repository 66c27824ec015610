// The spouse's and the relatives' rules: the title, the income, the
// income-amount adjustment, the 2024 fixed-amount reduction and the second
// page's view of the spouse, and the rules of a relative's row. Items of
// forms not built yet stand in as inputs: 7881 the salary revenue, 7588 the
// spouse of the same livelihood (which item 92 copies), 7625 the total
// income, 9523 and 9524 the spouse deductions and 9531 a flag of the return's
// second page. The spouse's income (258) is the total of the spouse's
// incomes by kind, given here as a business revenue (236).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// The basic information's items over the stand-ins: the return calculation's
// 7588 and 7625 and the salary revenue of the income-by-kind sheet (7881) are
// given as inputs here, as they were before those families made them.
class KihonRules : public CRvKitTest {
protected:
    KihonRules() { m_StandInFirst = {7588, 7625, 7881}; }
    void RunKihon(const std::vector<RvScenario>& scenarios) { Run({"Kihon"}, scenarios); }
};
// The spouse deductions of return form B's dialog D3360 (9523, 9524) are
// calculated there; the scenarios give them by hand.
class KihonHaigu : public KihonRules {
protected:
    KihonHaigu()
    {
        m_StandInFirst.push_back(9523);
        m_StandInFirst.push_back(9524);
    }
};
class KihonFuyou : public KihonRules {};

TEST_F(KihonHaigu, TheTitleTheIncomeAndTheSameLivelihood)
{
    RunKihon(
        {
            {__LINE__, "a male taxpayer's spouse", {{79, 0, "花子"}, {60, 0, "0"}}, {{80, 0, "妻"}}},
            {__LINE__, "a female taxpayer's spouse", {{79, 0, "太郎"}, {60, 0, "1"}}, {{80, 0, "夫"}}},
            {__LINE__, "no spouse", {{60, 0, "0"}}, {{80, 0, RV_NULL}}},
            {__LINE__, "an empty name is no spouse", {{79, 0, ""}, {60, 0, "0"}}, {{80, 0, RV_NULL}}},
            {__LINE__, "no sex chosen", {{79, 0, "花子"}}, {{80, 0, RV_NULL}}},
            {__LINE__,
             "the income starts as an input, and calculates once switched",
             {{236, 0, "500000"}},
             {{87, 0, RV_NULL}},
             {{{{87, 0, RV_NULL, IDC_IC_CALC}}, {{87, 0, "500000"}}}, {{{236, 0, "480001"}}, {{87, 0, "480001"}}}}},
            {__LINE__,
             "the same livelihood as the return calculation says",
             {{7588, 0, "TRUE"}},
             {{92, 0, "TRUE"}},
             {{{{7588, 0, "FALSE"}}, {{92, 0, "FALSE"}}}}},
        });
}

// A spouse who qualifies for the adjustment unless a case says otherwise.
const std::vector<RvCell> kAdjusted = {{7881, 0, "8500001"}, {79, 0, "花子"}, {98, 0, "0"}};

TEST_F(KihonHaigu, TheIncomeAmountAdjustmentGrade)
{
    RunKihon(
        {
            {__LINE__,
             "special disability, same livelihood",
             Join(kAdjusted, {{89, 0, "2"}, {7588, 0, "TRUE"}}),
             {{94, 0, "1"}}},
            {__LINE__,
             "living-together special disability",
             Join(kAdjusted, {{89, 0, "3"}, {7588, 0, "TRUE"}}),
             {{94, 0, "1"}}},
            {__LINE__,
             "relation kind 3",
             Join(kAdjusted, {{98, 0, "3"}, {89, 0, "2"}, {7588, 0, "TRUE"}}),
             {{94, 0, "1"}}},
            {__LINE__,
             "not of the same livelihood, 99 set, 480,000",
             Join(kAdjusted, {{89, 0, "2"}, {7588, 0, "FALSE"}, {99, 0, "TRUE"}, {101, 0, "480000"}}),
             {{94, 0, "2"}}},
            {__LINE__,
             "the same with 480,001",
             Join(kAdjusted, {{89, 0, "2"}, {7588, 0, "FALSE"}, {99, 0, "TRUE"}, {101, 0, "480001"}}),
             {{94, 0, "0"}}},
            {__LINE__, "99 not set", Join(kAdjusted, {{89, 0, "2"}, {101, 0, "480000"}}), {{94, 0, "0"}}},
            {__LINE__, "ordinary disability", Join(kAdjusted, {{89, 0, "1"}, {7588, 0, "TRUE"}}), {{94, 0, "0"}}},
            {__LINE__,
             "exactly 8,500,000",
             Join(kAdjusted, {{7881, 0, "8500000"}, {89, 0, "2"}, {7588, 0, "TRUE"}}),
             {{94, 0, "0"}}},
            {__LINE__,
             "a family employee",
             Join(kAdjusted, {{98, 0, "1"}, {89, 0, "2"}, {7588, 0, "TRUE"}}),
             {{94, 0, "0"}}},
            {__LINE__,
             "no spouse",
             Join(kAdjusted, {{79, 0, RV_NULL}, {89, 0, "2"}, {7588, 0, "TRUE"}}),
             {{94, 0, "0"}}},
            {__LINE__,
             "excluded",
             Join(kAdjusted, {{98, 0, "2"}, {89, 0, "2"}, {7588, 0, "TRUE"}}),
             {{94, 0, "0"}}},
            {__LINE__,
             "a person of the housing special case",
             Join(kAdjusted, {{98, 0, "4"}, {89, 0, "2"}, {7588, 0, "TRUE"}}),
             {{94, 0, "0"}}},
        });
}

// A spouse who gets the 2024 reduction unless a case says otherwise.
const std::vector<RvCell> kReduced = {{10, 0, "20241231"}, {7625, 0, "18050000"}, {7588, 0, "TRUE"}};

TEST_F(KihonHaigu, TheFixedAmountReduction)
{
    RunKihon({
                       {__LINE__, "2024, at the income limit", kReduced, {{96, 0, "1"}}},
                       {__LINE__, "above the income limit", Join(kReduced, {{7625, 0, "18050001"}}), {{96, 0, "0"}}},
                       {__LINE__, "2023", Join(kReduced, {{10, 0, "20231231"}}), {{96, 0, "0"}}},
                       {__LINE__, "2025", Join(kReduced, {{10, 0, "20251231"}}), {{96, 0, "0"}}},
                       {__LINE__, "excluded by flag 90", Join(kReduced, {{90, 0, "TRUE"}}), {{96, 0, "0"}}},
                       {__LINE__, "not of the same livelihood", Join(kReduced, {{7588, 0, "FALSE"}}), {{96, 0, "0"}}},
                       {__LINE__, "a family employee", Join(kReduced, {{98, 0, "1"}}), {{96, 0, "0"}}},
                       {__LINE__, "relation kind 3", Join(kReduced, {{98, 0, "3"}}), {{96, 0, "0"}}},
                       {__LINE__, "relation kind 4", Join(kReduced, {{98, 0, "4"}}), {{96, 0, "0"}}},
                       {__LINE__, "no year", {{7588, 0, "TRUE"}}, {{96, 0, "0"}}},
                   });
}

TEST_F(KihonHaigu, WhetherTheSpouseShowsOnTheSecondPage)
{
    const std::vector<RvCell> named = {{79, 0, "花子"}, {99, 0, "TRUE"}};
    RunKihon(
        {
            {__LINE__, "99 not set", {{79, 0, "花子"}, {9523, 0, "380000"}}, {{100, 0, "0"}}},
            {__LINE__, "no spouse", {{99, 0, "TRUE"}, {9523, 0, "380000"}}, {{100, 0, "1"}}},
            {__LINE__, "a family employee", Join(named, {{98, 0, "1"}, {9523, 0, "380000"}}), {{100, 0, "1"}}},
            {__LINE__, "excluded", Join(named, {{98, 0, "2"}, {9523, 0, "380000"}}), {{100, 0, "1"}}},
            {__LINE__,
             "second-page flag: same livelihood without deduction",
             Join(named, {{9531, 0, "TRUE"}, {7588, 0, "TRUE"}, {9523, 0, "0"}}),
             {{100, 0, "2"}}},
            {__LINE__,
             "second-page flag: a deduction does not count",
             Join(named, {{9531, 0, "TRUE"}, {9523, 0, "380000"}}),
             {{100, 0, "1"}}},
            {__LINE__,
             "second-page flag: a special deduction does not count",
             Join(named, {{9531, 0, "TRUE"}, {9524, 0, "10"}}),
             {{100, 0, "1"}}},
            {__LINE__,
             "second-page flag: a disabled spouse of the same livelihood does not count",
             Join(named, {{9531, 0, "TRUE"}, {7588, 0, "TRUE"}, {89, 0, "1"}, {9523, 0, "0.5"}}),
             {{100, 0, "1"}}},
            {__LINE__,
             "second-page flag: relation kind 4",
             Join(named, {{9531, 0, "TRUE"}, {98, 0, "4"}}),
             {{100, 0, "2"}}},
            {__LINE__,
             "second-page flag: the adjustment grade 1",
             Join(named, {{9531, 0, "TRUE"},
                          {98, 0, "3"},
                          {7881, 0, "8500001"},
                          {89, 0, "2"},
                          {7588, 0, "TRUE"},
                          {9523, 0, "0.5"}}),
             {{94, 0, "1"}, {100, 0, "2"}}},
            {__LINE__,
             "second-page flag: the reduction",
             Join(named, {{9531, 0, "TRUE"}, {10, 0, "20241231"}, {7588, 0, "TRUE"}, {9523, 0, "0.5"}}),
             {{96, 0, "1"}, {100, 0, "2"}}},
            {__LINE__,
             "second-page flag: neither reduction nor anything else",
             Join(named, {{9531, 0, "TRUE"}, {10, 0, "20231231"}, {7588, 0, "TRUE"}, {9523, 0, "0.5"}}),
             {{96, 0, "0"}, {100, 0, "1"}}},
            {__LINE__, "a spouse deduction", Join(named, {{9523, 0, "380000"}}), {{100, 0, "2"}}},
            {__LINE__, "a special spouse deduction", Join(named, {{9524, 0, "10"}}), {{100, 0, "2"}}},
            {__LINE__,
             "a disabled spouse of the same livelihood",
             Join(named, {{7588, 0, "TRUE"}, {89, 0, "1"}, {9523, 0, "0.5"}}),
             {{100, 0, "2"}},
             {{{{89, 0, "0"}}, {{100, 0, "1"}}}}},
            {__LINE__, "the same livelihood without deductions", Join(named, {{7588, 0, "TRUE"}}), {{100, 0, "2"}}},
            {__LINE__, "relation kind 4", Join(named, {{98, 0, "4"}}), {{100, 0, "2"}}},
            {__LINE__,
             "the reduction",
             Join(named, {{10, 0, "20241231"}, {7588, 0, "TRUE"}, {9523, 0, "0.5"}}),
             {{96, 0, "1"}, {100, 0, "2"}},
             {{{{10, 0, "20231231"}}, {{96, 0, "0"}, {100, 0, "1"}}}}},
            {__LINE__, "nothing that shows it", Join(named, {{98, 0, "0"}}), {{96, 0, "0"}, {100, 0, "1"}}},
        });
}

// A relative in row 1 (row 0 holds another person), who qualifies for the
// adjustment by age unless a case says otherwise. The age is typed over.
const std::vector<RvCell> kRelative = {{7881, 0, "8500001"}, {261, 0, "一郎"}, {261, 1, "次郎"}, {286, 1, "0"}};

TEST_F(KihonFuyou, TheIncomeAmountAdjustmentOfARelative)
{
    RunKihon({
                       {__LINE__,
                        "aged 22",
                        Join(kRelative, {{268, 1, "22", IDC_IC_INPUT}}),
                        {{282, 1, "TRUE"}, {282, 0, "FALSE"}}},
                       {__LINE__, "aged 23", Join(kRelative, {{268, 1, "23", IDC_IC_INPUT}}), {{282, 1, "FALSE"}}},
                       {__LINE__,
                        "aged 23, special disability living together",
                        Join(kRelative, {{268, 1, "23", IDC_IC_INPUT}, {275, 1, "3"}}),
                        {{282, 1, "TRUE"}}},
                       {__LINE__,
                        "ordinary disability",
                        Join(kRelative, {{268, 1, "40", IDC_IC_INPUT}, {275, 1, "1"}}),
                        {{282, 1, "FALSE"}}},
                       {__LINE__, "no age, special disability", Join(kRelative, {{275, 1, "2"}}), {{282, 1, "TRUE"}}},
                       {__LINE__, "no age", kRelative, {{268, 1, RV_NULL}, {282, 1, "FALSE"}}},
                       {__LINE__,
                        "relation kind 3",
                        Join(kRelative, {{286, 1, "3"}, {268, 1, "10", IDC_IC_INPUT}}),
                        {{282, 1, "TRUE"}}},
                       {__LINE__,
                        "a family employee",
                        Join(kRelative, {{286, 1, "1"}, {268, 1, "10", IDC_IC_INPUT}}),
                        {{282, 1, "FALSE"}}},
                       {__LINE__,
                        "excluded, specially disabled",
                        Join(kRelative, {{286, 1, "2"}, {268, 1, "10", IDC_IC_INPUT}, {275, 1, "2"}}),
                        {{282, 1, "FALSE"}}},
                       {__LINE__,
                        "relation kind 4, specially disabled",
                        Join(kRelative, {{286, 1, "4"}, {268, 1, "10", IDC_IC_INPUT}, {275, 1, "2"}}),
                        {{282, 1, "FALSE"}}},
                       {__LINE__,
                        "no name, whatever else holds",
                        Join(kRelative, {{261, 1, RV_NULL}, {275, 1, "2"}}),
                        {{282, 1, "FALSE"}}},
                       {__LINE__,
                        "exactly 8,500,000",
                        Join(kRelative, {{7881, 0, "8500000"}, {268, 1, "10", IDC_IC_INPUT}, {275, 1, "2"}}),
                        {{282, 1, "FALSE"}}},
                   });
}

const std::vector<RvCell> kReducedRelative = {{10, 0, "20241231"}, {7625, 0, "18050000"}, {261, 0, "一郎"}};

TEST_F(KihonFuyou, TheFixedAmountReductionOfARelative)
{
    RunKihon(
        {
            {__LINE__, "2024, at the income limit", kReducedRelative, {{284, 0, "1"}}},
            {__LINE__, "above the limit", Join(kReducedRelative, {{7625, 0, "18050001"}}), {{284, 0, "0"}}},
            {__LINE__, "2025", Join(kReducedRelative, {{10, 0, "20251231"}}), {{284, 0, "0"}}},
            {__LINE__, "excluded by flag 277", Join(kReducedRelative, {{277, 0, "TRUE"}}), {{284, 0, "0"}}},
            {__LINE__, "a family employee", Join(kReducedRelative, {{286, 0, "1"}}), {{284, 0, "0"}}},
            {__LINE__, "relation kind 3", Join(kReducedRelative, {{286, 0, "3"}}), {{284, 0, "0"}}},
            {__LINE__, "a row without a name", Join(kReducedRelative, {{262, 1, "x"}}), {{284, 0, "1"}, {284, 1, "0"}}},
            {__LINE__, "typed over", Join(kReducedRelative, {{284, 0, "0", IDC_IC_INPUT}}), {{284, 0, "0"}}},
        });
}

TEST_F(KihonFuyou, TheClassUnderSixteenAndTheSecondPage)
{
    RunKihon({
                       {__LINE__,
                        "aged 15: young",
                        {{261, 0, "一郎"}, {268, 0, "15", IDC_IC_INPUT}},
                        {{274, 0, "4"}, {280, 0, "TRUE"}}},
                       {__LINE__,
                        "aged 20: specified",
                        {{261, 0, "一郎"}, {268, 0, "20", IDC_IC_INPUT}},
                        {{274, 0, "1"}, {280, 0, "FALSE"}}},
                       {__LINE__,
                        "aged 75, position 1: elderly parent living together",
                        {{261, 0, "一郎"}, {268, 0, "75", IDC_IC_INPUT}, {273, 0, "1"}},
                        {{274, 0, "3"}, {280, 0, "FALSE"}}},
                       {__LINE__,
                        "aged 40: general",
                        {{261, 0, "一郎"}, {268, 0, "40", IDC_IC_INPUT}},
                        {{274, 0, "0"}, {280, 0, "FALSE"}}},
                       {__LINE__,
                        "aged 70, position 0: elderly, other",
                        {{261, 0, "一郎"}, {268, 0, "70", IDC_IC_INPUT}},
                        {{274, 0, "2"}, {280, 0, "FALSE"}}},
                       {__LINE__, "flag 287 not set", {{261, 0, "一郎"}, {289, 0, "1"}}, {{288, 0, "0"}}},
                       {__LINE__,
                        "flag 287 set: the choice's code",
                        {{261, 0, "一郎"}, {287, 0, "TRUE"}},
                        {{288, 0, "1"}},
                        {{{{289, 0, "1"}}, {{288, 0, "2"}}}}},
                   });
}

}  // namespace
