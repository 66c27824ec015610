// Page 1 of the attachment on specified investment share losses, made
// through the kit's fixture: scenarios worked out by hand from the page's
// rules. The statement's results are typed in; the annual trading report and
// the dividend detail rows are stand-ins.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// The statement's results and differences are typed in.
class SpecifiedShareLoss : public CRvKitTest {
protected:
    SpecifiedShareLoss() { m_StandInFirst = {12101, 12123, 12170, 12172, 12173}; }
};

// The statement's results and differences the filing test reads: general
// column A result, listed column A result, general column C difference,
// listed column A difference and its upper row.
struct FilingCase {
    int line;
    const char* generalResult;   // 12101
    const char* listedResult;    // 12172
    const char* generalDiff;     // 12123
    const char* listedDiff;      // 12170
    const char* listedUpper;     // 12167
    const char* filled;          // 12346
    const char* generalByResult; // 12347
    const char* generalByDiff;   // 12348
    const char* listedByResult;  // 12349
    const char* listedByDiff;    // 12350
    const char* generalLoss;     // 12351
    const char* listedLoss;      // 12352
};

TEST_F(SpecifiedShareLoss, TheFilingTestAndTheLossesByTheStatement)
{
    const FilingCase cases[] = {
        // a loss in general column A and in the difference of column C
        {__LINE__, "-5000", RV_NULL, "-3000", RV_NULL, RV_NULL, "TRUE", "5000", "3000", "0", "0", "3000", "0"},
        // an amount between -1 and 0 is no loss: nothing is filled
        {__LINE__, "-0.5", RV_NULL, "-3000", RV_NULL, RV_NULL, "FALSE", RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL,
         RV_NULL},
        // exactly -1 is a loss
        {__LINE__, "-1", RV_NULL, "-1", RV_NULL, RV_NULL, "TRUE", "1", "1", "0", "0", "1", "0"},
        // a loss in the results but in none of the differences
        {__LINE__, "-100", RV_NULL, "200", "5", RV_NULL, "FALSE", RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL},
        // the listed difference alone is a loss, but its upper row holds 0
        {__LINE__, "-100", RV_NULL, "200", "-300", "0", "FALSE", RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL},
        // the same with the upper row empty
        {__LINE__, "-100", RV_NULL, "200", "-300", RV_NULL, "TRUE", "100", "0", "0", "300", "0", "0"},
        // the upper row alone is a loss
        {__LINE__, RV_NULL, "-400", RV_NULL, RV_NULL, "-250", "TRUE", "0", "0", "400", "250", "0", "250"},
        // the upper row goes before the listed difference: 400 entered gives no loss, -700 gives 700
        {__LINE__, "-100", RV_NULL, "-10", "-300", "400", "TRUE", "100", "10", "0", "0", "10", "0"},
        {__LINE__, "-100", "-900", "-10", "-300", "-700", "TRUE", "100", "10", "900", "700", "10", "700"},
    };
    std::vector<RvScenario> scenarios;
    for (const FilingCase& c : cases)
        scenarios.push_back({c.line,
                             "statement selected",
                             Join({Selected({"300", "320"}),
                                   {{12101, 0, c.generalResult},
                                    {12172, 0, c.listedResult},
                                    {12123, 0, c.generalDiff},
                                    {12170, 0, c.listedDiff},
                                    {12167, 0, c.listedUpper}}}),
                             {{12346, 0, c.filled},
                              {12347, 0, c.generalByResult},
                              {12348, 0, c.generalByDiff},
                              {12349, 0, c.listedByResult},
                              {12350, 0, c.listedByDiff},
                              {12351, 0, c.generalLoss},
                              {12352, 0, c.listedLoss}}});
    Run({"SITE_KT"}, scenarios);
}

TEST_F(SpecifiedShareLoss, TheReportWhenTheStatementIsNotSelected)
{
    m_StandInFirst.push_back({18258, {18178, 18189, 18190, 18191}});
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "row 0 empty, row 1 the first filled one, row 2 not looked at",
         Join({Selected({"3091", "320"}), {{18191, 1, "-2000"}, {18191, 2, "-9000"}}}),
         {{12346, 0, "TRUE"}, {12347, 0, "0"}, {12348, 0, "0"}, {12349, 0, "2000"}, {12350, 0, "2000"},
          {12351, 0, "0"}, {12352, 0, "2000"}, {12356, 0, "0"}}},
        {__LINE__, "the upper row of the statement still goes before the report",
         Join({Selected({"3091", "320"}), {{18191, 0, "-2000"}, {12167, 0, "-500"}}}),
         {{12346, 0, "TRUE"}, {12349, 0, "2000"}, {12350, 0, "500"}, {12352, 0, "500"}}},
        {__LINE__, "a first row with an amount but no income: no loss",
         Join({Selected({"3091", "320"}), {{18178, 0, "100"}, {18191, 1, "-9000"}}}),
         {{12346, 0, "FALSE"}, {12349, 0, RV_NULL}, {12352, 0, RV_NULL}, {12356, 0, RV_NULL}}},
        {__LINE__, "an income of the report is the listed income",
         Join({Selected({"3091", "320"}), {{18191, 0, "700"}}}),
         {{12346, 0, "FALSE"}, {12356, 0, "700"}, {12357, 0, "700"}}},
        {__LINE__, "the statement goes before the report",
         Join({Selected({"300", "3091", "320"}),
               {{18191, 0, "-9000"}, {12101, 0, "-500"}, {12123, 0, "-500"}, {12173, 0, "50"}}}),
         {{12346, 0, "TRUE"}, {12347, 0, "500"}, {12349, 0, "0"}, {12350, 0, "0"}, {12356, 0, "50"}}},
        {__LINE__, "neither: nothing to fill and no listed income",
         {{12101, 0, "-500"}, {12123, 0, "-500"}, {12173, 0, "50"}, {18191, 0, "-9000"}},
         {{12346, 0, "FALSE"}, {12347, 0, RV_NULL}, {12351, 0, RV_NULL}, {12356, 0, RV_NULL},
          {12357, 0, RV_NULL}, {12358, 0, RV_NULL}, {12359, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SpecifiedShareLoss, TheOffsetAgainstTheListedIncome)
{
    // A general-part loss of 3,000 (both measures) against listed incomes.
    const std::vector<RvCell> loss = Join({Selected({"300", "320"}), {{12101, 0, "-3000"}, {12123, 0, "-3000"}}});
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "the income below the loss", Join({loss, {{12173, 0, "1000"}}}),
         {{12351, 0, "3000"}, {12356, 0, "1000"}, {12357, 0, "0"}, {12358, 0, "2000"}, {12359, 0, "1000"}}},
        {__LINE__, "the income above the loss", Join({loss, {{12173, 0, "5000"}}}),
         {{12356, 0, "5000"}, {12357, 0, "2000"}, {12358, 0, "0"}, {12359, 0, "3000"}}},
        {__LINE__, "a listed loss becomes an income of 0", Join({loss, {{12173, 0, "-200"}}}),
         {{12356, 0, "0"}, {12357, 0, "0"}, {12358, 0, "3000"}, {12359, 0, "0"}}},
        {__LINE__, "no listed income: nothing left of it, the loss stays whole", loss,
         {{12356, 0, RV_NULL}, {12357, 0, RV_NULL}, {12358, 0, "3000"}, {12359, 0, RV_NULL}}},
        {__LINE__, "no loss: the income stays whole",
         Join({Selected({"300", "320"}), {{12173, 0, "800"}}}),
         {{12346, 0, "FALSE"}, {12351, 0, RV_NULL}, {12357, 0, "800"}, {12358, 0, RV_NULL}, {12359, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SpecifiedShareLoss, AMeasureEnteredByHand)
{
    const std::vector<RvCell> loss = Join({Selected({"300", "320"}), {{12101, 0, "-3000"}, {12123, 0, "-400"}}});
    // clang-format off
    Run({"SITE_KT"}, {
        // an empty measure counts as 0, the smaller, and is taken as it is
        {__LINE__, "the first measure switched to input and left empty",
         Join({loss, {{12347, 0, RV_NULL, IDC_IC_INPUT}}}),
         {{12348, 0, "400"}, {12351, 0, RV_NULL}}},
        {__LINE__, "the first measure 0 and the second empty",
         Join({loss, {{12347, 0, "0", IDC_IC_INPUT}, {12348, 0, RV_NULL, IDC_IC_INPUT}}}),
         {{12351, 0, "0"}}},
        {__LINE__, "a measure entered above the other",
         Join({loss, {{12348, 0, "5000", IDC_IC_INPUT}}}),
         {{12347, 0, "3000"}, {12351, 0, "3000"}}},
    });
    // clang-format on
}

TEST_F(SpecifiedShareLoss, TheDividendIncome)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "every dividend row counts", {{12455, 0, "100"}, {12455, 2, "300"}, {12458, 1, "50"}},
         {{12353, 0, "400"}, {12354, 0, "50"}, {12355, 0, "350"}}},
        {__LINE__, "expenses above the revenue: the income is 0", {{12455, 0, "100"}, {12458, 0, "150"}},
         {{12353, 0, "100"}, {12354, 0, "150"}, {12355, 0, "0"}}},
        {__LINE__, "no dividend rows", {}, {{12353, 0, RV_NULL}, {12354, 0, RV_NULL}, {12355, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SpecifiedShareLoss, TheLocksOfTheEntryMethod)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "a new record: no method", {}, {{12360, 0, "0"}, {12361, 0, "FALSE"}, {12362, 0, "FALSE"}}},
        {__LINE__, "separate-sheet total in the last row", {{12360, 0, "1"}}, {{12361, 0, "FALSE"}, {12362, 0, "TRUE"}}},
        {__LINE__, "reference mark in the first row", {{12360, 0, "2"}}, {{12361, 0, "TRUE"}, {12362, 0, "FALSE"}}},
        {__LINE__, "method empty", {{12360, 0, RV_NULL}}, {{12361, 0, "FALSE"}, {12362, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(SpecifiedShareLoss, AddressShownAndTheDomicileBelow)
{
    const std::vector<RvCell> addresses = {
        {29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"}, {51, 0, "大阪市北区"}, {52, 0, "二丁目2番"}};
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "the domicile", Join({addresses, {{19, 0, "0"}}}),
         {{12342, 0, "東京都千代田区"}, {12343, 0, "一丁目1番"}, {12344, 0, RV_NULL}, {12345, 0, RV_NULL}}},
        {__LINE__, "the residence, the domicile below", Join({addresses, {{19, 0, "1"}}}),
         {{12342, 0, "大阪市北区"}, {12343, 0, "二丁目2番"}, {12344, 0, "東京都千代田区"}, {12345, 0, "一丁目1番"}}},
        {__LINE__, "no basis", Join({addresses, {{19, 0, RV_NULL}}}),
         {{12342, 0, "大阪市北区"}, {12344, 0, "東京都千代田区"}}},
    });
    // clang-format on
}

}  // namespace
