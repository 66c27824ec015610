// The retirement row of section E of the income-by-kind sheet, as scenarios
// worked out by hand from its rules: the deduction of the whole by years of
// service, those of the specified-officer and short-term parts, the general
// part as what the two parts leave, the return calculation's incomes cut to
// whole yen, step 5 of the loss offsetting and the carry-forward. The dialog
// D3220 and the carry-forward item stand in as plain inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

const std::vector<int> kStandIns = {3232, 3233, 3247, 3237, 3242, 3248, 3251, 3238, 3243, 3249,
                                    3239, 3244, 3250, 3240, 3245, 3253, 3252, 3257, 8400};

class SectionERetirement : public CRvKitTest {
protected:
    SectionERetirement()
    {
        m_StandInFirst.assign(kStandIns.begin(), kStandIns.end());
        // The return calculation's retirement incomes are built; the
        // scenarios give them, as plain inputs.
        m_StandInFirst.insert(m_StandInFirst.end(), {7770, 7771, 7772});
        // The loss-offset statement's box is given by hand, as a plain input.
        m_StandInFirst.push_back(16569);
    }
    void RunR(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                // The return calculation's loss-offsetting controls are
                // built; the scenarios write the plain amounts they write, so
                // the factory makes none of them.
                for (int id = 7597; id <= 7618; ++id)
                    m_Factory->MadeByTest(id);
                m_Factory->MakeFamilies({"SIST"});
            },
            scenarios);
    }
};

TEST_F(SectionERetirement, DeductionOfTheWholeByYearsOfService)
{
    struct Case {
        int line;
        const char* years;
        const char* flag;
        const char* deduction;
    };
    const Case cases[] = {
        {__LINE__, "1", N, "800000"},       {__LINE__, "1", "1", "1800000"},   {__LINE__, "2", N, "800000"},
        {__LINE__, "3", N, "1200000"},      {__LINE__, "10", N, "4000000"},    {__LINE__, "10", "0", "4000000"},
        {__LINE__, "20", N, "8000000"},     {__LINE__, "20", "1", "9000000"},  {__LINE__, "21", N, "8700000"},
        {__LINE__, "21", "1", "9700000"},   {__LINE__, "30", N, "15000000"},   {__LINE__, "30", "1", "16000000"},
        {__LINE__, "0", N, N},              {__LINE__, "0", "1", N},           {__LINE__, "-3", N, N},
        {__LINE__, N, "1", N},
    };
    std::vector<RvScenario> scenarios;
    for (const Case& c : cases)
        scenarios.push_back({c.line, "years and flag", {{3248, 0, c.years}, {3251, 0, c.flag}}, {{8305, 0, c.deduction}}});
    RunR(scenarios);
}

TEST_F(SectionERetirement, DeductionOfTheSpecifiedOfficerPart)
{
    // Payments of 10,000,000 of which 4,000,000 the officer's and 2,000,000
    // short-term, 10 years of service in all.
    const std::vector<RvCell> split = {{3247, 0, "10000000"}, {3242, 0, "4000000"}, {3237, 0, "2000000"},
                                       {3248, 0, "10"}, {3250, 0, "4000000"}};
    RunR({
        {__LINE__, "5 years with 2 overlap years", Join({split, {{3243, 0, "5"}, {3244, 0, "2"}}}),
         {{8303, 0, "1600000"}}},
        {__LINE__, "and a common period of 1 year", Join({split, {{3243, 0, "5"}, {3244, 0, "2"}, {3249, 0, "1"}}}),
         {{8303, 0, "1340000"}}},
        {__LINE__, "5 years without overlap", Join({split, {{3243, 0, "5"}, {3244, 0, "0"}}}), {{8303, 0, "2000000"}}},
        {__LINE__, "overlap and common years beyond the officer's years",
         Join({split, {{3243, 0, "2"}, {3244, 0, "3"}, {3249, 0, "1"}}}),
         {{8303, 0, "740000"}}},
        {__LINE__, "a common period without overlap years", Join({split, {{3243, 0, "5"}, {3249, 0, "2"}}}),
         {{8303, 0, "1480000"}}},
        {__LINE__, "overlap years beyond the officer's years, no common period",
         Join({split, {{3243, 0, "2"}, {3244, 0, "3"}}}), {{8303, 0, "600000"}}},
        {__LINE__, "no officer years", split, {{8303, 0, N}}},
        {__LINE__, "officer years but no years of service",
         {{3247, 0, "10000000"}, {3242, 0, "4000000"}, {3243, 0, "5"}}, {{8303, 0, N}}},
        {__LINE__, "every payment the officer's: the whole deduction as the dialog holds it",
         {{3247, 0, "4000000"}, {3242, 0, "4000000"}, {3248, 0, "5"}, {3243, 0, "5"}, {3244, 0, "2"},
          {3250, 0, "2500000"}},
         {{8303, 0, "2500000"}}},
        {__LINE__, "no payments at all: two nulls are equal, the whole deduction as the dialog holds it",
         {{3248, 0, "5"}, {3243, 0, "5"}, {3244, 0, "2"}, {3250, 0, "2500000"}}, {{8303, 0, "2500000"}}},
        {__LINE__, "every payment the officer's but a short-term payment as well: the years' rule",
         {{3247, 0, "4000000"}, {3242, 0, "4000000"}, {3237, 0, "500000"}, {3248, 0, "5"}, {3243, 0, "5"},
          {3244, 0, "2"}, {3250, 0, "2500000"}},
         {{8303, 0, "1600000"}}},
    });
}

TEST_F(SectionERetirement, DeductionOfTheShortTermPart)
{
    const std::vector<RvCell> split = {{3247, 0, "10000000"}, {3242, 0, "4000000"}, {3237, 0, "2000000"},
                                       {3248, 0, "10"}};
    RunR({
        {__LINE__, "4 years with 1 overlap year", Join({split, {{3238, 0, "4"}, {3239, 0, "1"}}}),
         {{8301, 0, "1400000"}}},
        {__LINE__, "and a common year", Join({split, {{3238, 0, "4"}, {3239, 0, "1"}, {3249, 0, "1"}}}),
         {{8301, 0, "1130000"}}},
        {__LINE__, "2 overlap years and a common year", Join({split, {{3238, 0, "5"}, {3239, 0, "2"}, {3249, 0, "1"}}}),
         {{8301, 0, "1330000"}}},
        {__LINE__, "overlap years beyond the short-term years", Join({split, {{3238, 0, "2"}, {3239, 0, "3"}}}),
         {{8301, 0, "600000"}}},
        {__LINE__, "officer overlap years: 400,000 a year whatever the short-term overlap",
         Join({split, {{3238, 0, "4"}, {3239, 0, "1"}, {3244, 0, "2"}}}),
         {{8301, 0, "1600000"}}},
        {__LINE__, "no overlap", Join({split, {{3238, 0, "4"}}}), {{8301, 0, "1600000"}}},
        {__LINE__, "payments of the two parts alone: what the whole deduction leaves",
         {{3247, 0, "6000000"}, {3237, 0, "2000000"}, {3242, 0, "4000000"}, {3248, 0, "10"}, {3238, 0, "4"},
          {3250, 0, "3000000"}, {3245, 0, "1200000"}},
         {{8306, 0, "3000000"}, {8304, 0, "1200000"}, {8301, 0, "1800000"}}},
        {__LINE__, "the officer's deduction above the whole: 0",
         {{3247, 0, "6000000"}, {3237, 0, "2000000"}, {3242, 0, "4000000"}, {3248, 0, "10"}, {3238, 0, "4"},
          {3250, 0, "3000000"}, {3245, 0, "3500000"}},
         {{8301, 0, "0"}}},
        {__LINE__, "the two parts alone with a common year: the years' rule",
         {{3247, 0, "6000000"}, {3237, 0, "2000000"}, {3242, 0, "4000000"}, {3248, 0, "10"}, {3238, 0, "4"},
          {3249, 0, "1"}, {3250, 0, "3000000"}, {3245, 0, "1200000"}},
         {{8301, 0, "1330000"}}},
        {__LINE__, "every payment short-term: the whole deduction as the dialog holds it",
         {{3247, 0, "2000000"}, {3237, 0, "2000000"}, {3248, 0, "4"}, {3238, 0, "4"}, {3239, 0, "1"},
          {3250, 0, "1000000"}},
         {{8301, 0, "1000000"}}},
        {__LINE__, "every payment short-term with an officer payment of 0: neither the copy nor the rest of the whole",
         {{3247, 0, "2000000"}, {3237, 0, "2000000"}, {3242, 0, "0"}, {3248, 0, "10"}, {3238, 0, "4"},
          {3250, 0, "1000000"}, {3245, 0, "300000"}},
         {{8301, 0, "1600000"}}},
        {__LINE__, "no short-term years", split, {{8301, 0, N}}},
        {__LINE__, "short-term years of 0", Join({split, {{3238, 0, "0"}}}), {{8301, 0, N}}},
        {__LINE__, "short-term years but no years of service",
         {{3247, 0, "10000000"}, {3242, 0, "4000000"}, {3237, 0, "2000000"}, {3238, 0, "4"}}, {{8301, 0, N}}},
    });
}

TEST_F(SectionERetirement, PartsAndTheGeneralPart)
{
    RunR({
        {__LINE__, "payments of the two parts alone: the general part is empty",
         {{3247, 0, "5000000"}, {3237, 0, "2000000"}, {3242, 0, "3000000"}, {3250, 0, "2000000"},
          {3240, 0, "800000"}, {3245, 0, "1200000"}, {7772, 0, "1500000"}, {7770, 0, "600000"},
          {7771, 0, "900000"}},
         {{8299, 0, "5000000"}, {8297, 0, "2000000"}, {8298, 0, "3000000"}, {8296, 0, N}, {8306, 0, "2000000"},
          {8302, 0, "800000"}, {8304, 0, "1200000"}, {8300, 0, N}, {8312, 0, "3000000"}, {8310, 0, "1200000"},
          {8311, 0, "1800000"}, {8309, 0, N}, {8318, 0, "1500000"}, {8316, 0, "600000"}, {8317, 0, "900000"},
          {8315, 0, N}}},
        {__LINE__, "a general part of the payments: a difference of 0 stays 0",
         {{3247, 0, "6000000"}, {3237, 0, "2000000"}, {3242, 0, "3000000"}, {3250, 0, "2000000"},
          {3240, 0, "800000"}, {3245, 0, "1200000"}},
         {{8296, 0, "1000000"}, {8300, 0, "0"}, {8312, 0, "4000000"}, {8309, 0, "1000000"}}},
        {__LINE__, "no general payments but a difference of the deductions: it stays",
         {{3247, 0, "5000000"}, {3237, 0, "2000000"}, {3242, 0, "3000000"}, {3250, 0, "2500000"},
          {3240, 0, "800000"}, {3245, 0, "1200000"}},
         {{8296, 0, N}, {8300, 0, "500000"}, {8309, 0, "-500000"}}},
        {__LINE__, "the return calculation's incomes cut to whole yen",
         {{7772, 0, "1234567.89"}, {7770, 0, "99.99"}, {7771, 0, "500000.5"}},
         {{8318, 0, "1234567"}, {8316, 0, "99"}, {8317, 0, "500000"}, {8315, 0, "734468"}}},
    });
}

TEST_F(SectionERetirement, StagesAndCarryForward)
{
    const std::vector<RvCell> row = {{3232, 0, "退職手当"}, {3233, 0, "丁株式会社"}, {3253, 0, "1000"},
                                     {3252, 0, "200000"}, {8313, 0, "700000"}, {8320, 0, "650000"},
                                     {3257, 0, "100000"}, {8400, 0, "90000"}, {16569, 0, "123"}};
    RunR({
        {__LINE__, "the plain amounts of the controls", row,
         {{8294, 0, "退職手当"}, {8295, 0, "丁株式会社"}, {8308, 0, "1000"}, {8307, 0, "200000"},
          {8314, 0, "700000"}, {8319, 0, "700000"}, {8321, 0, "650000"}, {8322, 0, "90000"}, {8323, 0, "100000"},
          {8324, 0, "600000"}}},
        {__LINE__, "the loss-offsetting statement selected", Join({row, Selected({"280"})}),
         {{8314, 0, "123"}, {8319, 0, "123"}, {8324, 0, "-99877"}, {8321, 0, "650000"}}},
        {__LINE__, "nothing given", {}, {{8314, 0, N}, {8319, 0, N}, {8324, 0, N}, {8305, 0, N}}},
    });
}

}  // namespace
