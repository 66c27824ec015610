// Page 1 of the attachment on listed-share losses, made with the rest of the
// family through the kit's fixture: scenarios worked out by hand from the
// page's rules. The statement's listed income, difference and upper amount
// (11938, 11936, 11933) are given by hand; the report's rows and the
// dividend detail rows are stand-ins.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class ListedShareLoss : public CRvKitTest {
protected:
    ListedShareLoss() { m_StandInFirst = {11938, 11936}; }
};

// One case of the statement: listed income I, difference D, upper amount U,
// and the lines ①, ② and ③ they give.
struct StatementCase {
    int line;
    const char* income;
    const char* difference;
    const char* upper;
    const char* loss;
    const char* byUpper;
    const char* smaller;
};

TEST_F(ListedShareLoss, TheLossByTheStatement)
{
    const StatementCase cases[] = {
        {__LINE__, "-300", "-300", "-200", "300", "200", "200"},
        {__LINE__, "-300", "-300", RV_NULL, "300", "300", "300"},
        {__LINE__, "-300", "-300", "50", RV_NULL, RV_NULL, RV_NULL},
        {__LINE__, "0", "0", "-10", "0", "10", "0"},
        {__LINE__, "1", "-300", "-200", RV_NULL, RV_NULL, RV_NULL},   // an income
        {__LINE__, "-300", "0", RV_NULL, RV_NULL, RV_NULL, RV_NULL},  // no loss on either line
        {__LINE__, "-300", "-300", "0", RV_NULL, RV_NULL, RV_NULL},   // a loss, but the upper amount is 0
        {__LINE__, "-100", "100", "-40", "100", "40", "40"},          // the upper amount alone is a loss
    };
    std::vector<RvScenario> scenarios;
    for (const StatementCase& c : cases)
        scenarios.push_back(
            {c.line,
             "statement selected",
             Join({Selected({"220", "310"}), {{11938, 0, c.income}, {11936, 0, c.difference}, {11933, 0, c.upper}}}),
             {{12030, 0, c.loss}, {12031, 0, c.byUpper}, {12032, 0, c.smaller}}});
    Run({"SITE_KI"}, scenarios);
}

TEST_F(ListedShareLoss, TheLossByTheReportsFirstFilledRow)
{
    m_StandInFirst.push_back({18258, {18178, 18189, 18190, 18191}});
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "row 0 empty, row 1 the first filled one, row 2 not looked at",
         Join({Selected({"3091", "310"}), {{18191, 1, "-500"}, {18191, 2, "-900"}}}),
         {{12030, 0, "500"}, {12031, 0, "500"}, {12032, 0, "500"}}},
        {__LINE__, "a filled row without income gives no loss",
         Join({Selected({"3091", "310"}), {{18189, 0, "100"}, {18191, 1, "-900"}}}),
         {{12030, 0, RV_NULL}, {12031, 0, RV_NULL}}},
        {__LINE__, "an income of the first filled row gives no loss",
         Join({Selected({"3091", "310"}), {{18191, 0, "1"}, {18191, 1, "-900"}}}),
         {{12030, 0, RV_NULL}, {12031, 0, RV_NULL}}},
        {__LINE__, "the statement goes before the report",
         Join({Selected({"220", "3091", "310"}), {{18191, 0, "-500"}, {11938, 0, "-70"}, {11936, 0, "-70"}}}),
         {{12030, 0, "70"}, {12031, 0, "70"}}},
        {__LINE__, "neither: no loss, and the dividend income stays", {{12455, 0, "100"}},
         {{12030, 0, RV_NULL}, {12031, 0, RV_NULL}, {12032, 0, RV_NULL}, {12036, 0, RV_NULL}, {12037, 0, "100"}}},
    });
    // clang-format on
}

TEST_F(ListedShareLoss, DividendsAndTheOffset)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "expenses above the revenue: the dividend income is 0",
         {{12455, 0, "100"}, {12458, 0, "150"}},
         {{12033, 0, "100"}, {12034, 0, "150"}, {12035, 0, "0"}}},
        {__LINE__, "every dividend row counts",
         {{12455, 0, "100"}, {12455, 2, "300"}, {12458, 1, "50"}},
         {{12033, 0, "400"}, {12034, 0, "50"}, {12035, 0, "350"}}},
        {__LINE__, "a loss of 200 against dividends of 500",
         Join({Selected({"220", "310"}), {{11938, 0, "-200"}, {11936, 0, "-200"}, {12455, 0, "500"}}}),
         {{12032, 0, "200"}, {12035, 0, "500"}, {12036, 0, "0"}, {12037, 0, "300"}}},
        {__LINE__, "a loss of 500 against dividends of 200",
         Join({Selected({"220", "310"}), {{11938, 0, "-500"}, {11936, 0, "-500"}, {12455, 0, "200"}}}),
         {{12032, 0, "500"}, {12035, 0, "200"}, {12036, 0, "300"}, {12037, 0, "0"}}},
        {__LINE__, "no dividend rows: the loss stays whole",
         Join({Selected({"220", "310"}), {{11938, 0, "-500"}, {11936, 0, "-500"}}}),
         {{12035, 0, RV_NULL}, {12036, 0, "500"}, {12037, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ListedShareLoss, TheLocksOfTheFillingMethod)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "a new record: no method", {}, {{12038, 0, "0"}, {12039, 0, "FALSE"}, {12040, 0, "FALSE"}}},
        {__LINE__, "separate-sheet total in the last row", {{12038, 0, "1"}}, {{12039, 0, "FALSE"}, {12040, 0, "TRUE"}}},
        {__LINE__, "reference mark in the first row", {{12038, 0, "2"}}, {{12039, 0, "TRUE"}, {12040, 0, "FALSE"}}},
        {__LINE__, "method empty", {{12038, 0, RV_NULL}}, {{12039, 0, "FALSE"}, {12040, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(ListedShareLoss, AddressShownAndTheDomicileBelow)
{
    const std::vector<RvCell> addresses = {
        {29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"}, {51, 0, "大阪市北区"}, {52, 0, "二丁目2番"}};
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "the domicile", Join({addresses, {{19, 0, "0"}}}),
         {{12026, 0, "東京都千代田区"}, {12027, 0, "一丁目1番"}, {12028, 0, RV_NULL}, {12029, 0, RV_NULL}}},
        {__LINE__, "the business place, the domicile below", Join({addresses, {{19, 0, "2"}}}),
         {{12026, 0, "大阪市北区"}, {12027, 0, "二丁目2番"}, {12028, 0, "東京都千代田区"}, {12029, 0, "一丁目1番"}}},
        {__LINE__, "no basis", Join({addresses, {{19, 0, RV_NULL}}}),
         {{12026, 0, "大阪市北区"}, {12028, 0, "東京都千代田区"}}},
    });
    // clang-format on
}

}  // namespace
