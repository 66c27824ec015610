// Page 2 of the attachment on listed-share losses, made with the rest of the
// family through the kit's fixture: scenarios worked out by hand from the
// page's rules. The statement's listed income 11938 and page 1's results ⑦
// and ⑧ (12036, 12037) are given by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class ListedShareCarryForward : public CRvKitTest {
protected:
    ListedShareCarryForward() { m_StandInFirst = {11938, 12036, 12037}; }
};

TEST_F(ListedShareCarryForward, TheThreeYearsOldestFirst)
{
    const std::vector<RvCell> statement = Join({Selected({"220", "310"}), {{11938, 0, "1000"}, {12037, 0, "200"}}});
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "losses 600, 300 and 500 against transfer income 1,000 and dividends 200",
         Join({statement, {{12036, 0, "50"}, {12058, 0, "600"}, {12064, 0, "300"}, {12071, 0, "500"}}}),
         {{12060, 0, "1000"}, {12062, 0, "200"},
          {12059, 0, "600"}, {12063, 0, "0"}, {12061, 0, "0"}, {12066, 0, "400"}, {12068, 0, "200"},
          {12065, 0, "300"}, {12069, 0, "0"}, {12067, 0, "0"}, {12070, 0, "0"}, {12073, 0, "100"}, {12075, 0, "200"},
          {12072, 0, "100"}, {12076, 0, "400"}, {12074, 0, "200"}, {12077, 0, "200"},
          {12078, 0, "1000"}, {12079, 0, "200"}, {12080, 0, "250"}, {12081, 0, "0"},
          // page 1 deducts the total, at most the income
          {11939, 0, "1000"}, {11940, 0, "0"}}},
        {__LINE__, "loss B empty: year C sees what year A left",
         Join({statement, {{12058, 0, "600"}, {12071, 0, "500"}}}),
         {{12065, 0, RV_NULL}, {12067, 0, RV_NULL}, {12070, 0, RV_NULL}, {12069, 0, RV_NULL},
          {12073, 0, "400"}, {12075, 0, "200"}, {12072, 0, "400"}, {12076, 0, "100"}, {12074, 0, "100"},
          {12077, 0, "0"}, {12078, 0, "1000"}, {12079, 0, "100"}, {12080, 0, "0"}, {12081, 0, "100"}}},
        {__LINE__, "year A's loss left over is carried nowhere",
         Join({Selected({"220", "310"}), {{11938, 0, "100"}, {12058, 0, "600"}}}),
         {{12059, 0, "100"}, {12063, 0, "500"},
          // no dividends: the smaller of an empty amount and 500 is the empty one
          {12061, 0, RV_NULL}, {12078, 0, "100"}, {12080, 0, RV_NULL},
          {12081, 0, RV_NULL}}},
        {__LINE__, "a loss this year: nothing from the transfer income, the dividends take the losses",
         Join({Selected({"220", "310"}), {{11938, 0, "-300"}, {12037, 0, "250"}, {12058, 0, "100"},
               {12064, 0, "400"}}}),
         {{12060, 0, "0"}, {12059, 0, "0"}, {12061, 0, "100"}, {12068, 0, "150"}, {12065, 0, "0"},
          {12067, 0, "150"}, {12070, 0, "250"}, {12078, 0, "0"}, {12079, 0, "250"}, {12081, 0, "0"}}},
        {__LINE__, "a deduction typed in stays, and the next year uses it",
         Join({statement, {{12058, 0, "600"}, {12059, 0, "250", IDC_IC_INPUT}, {12064, 0, "300"}}}),
         {{12059, 0, "250"}, {12063, 0, "350"}, {12061, 0, "200"}, {12066, 0, "750"}, {12068, 0, "0"},
          {12065, 0, "300"}, {12067, 0, "0"}, {12070, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(ListedShareCarryForward, IncomeAvailableFromTheReport)
{
    m_StandInFirst.push_back({18258, {18178, 18189, 18191}});
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "the report's first filled row",
         Join({Selected({"3091", "310"}), {{18189, 1, "100"}, {18191, 1, "700"}, {18191, 2, "900"}, {12058, 0, "800"}}}),
         {{12060, 0, "700"}, {12059, 0, "700"}}},
        {__LINE__, "a loss on the report: 0 available",
         Join({Selected({"3091", "310"}), {{18191, 0, "-700"}}}), {{12060, 0, "0"}}},
        {__LINE__, "neither selected: empty", {{18191, 0, "700"}, {11938, 0, "5"}}, {{12060, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ListedShareCarryForward, TheYearLabels)
{
    // The page's model is made whole: the year parts are read by no item.
    // clang-format off
    Run({"SITE_KI"}, {"RvSITE_KIF2"}, {
        {__LINE__, "return year 2022", {{10, 0, "20221231"}},
         {{12043, 0, "20190101"}, {12044, 0, "5"}, {12045, 0, "1"},
          {12048, 0, "20200101"}, {12049, 0, "5"}, {12050, 0, "2"},
          {12053, 0, "20210101"}, {12054, 0, "5"}, {12055, 0, "3"}}},
        {__LINE__, "return year 2025", {{10, 0, "20250101"}},
         {{12043, 0, "20220101"}, {12045, 0, "4"}, {12053, 0, "20240101"}, {12055, 0, "6"}}},
        {__LINE__, "no return year", {{10, 0, RV_NULL}},
         {{12043, 0, RV_NULL}, {12048, 0, RV_NULL}, {12053, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
