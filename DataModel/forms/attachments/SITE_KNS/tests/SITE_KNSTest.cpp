// The statement of total income other than public pensions, made through the
// kit's fixture: each line's rule under the three selection states (neither
// page, page 3, page 4; page 4 wins over page 3), the special lines 00130,
// 00430 and 00690, the bases that floor at 0 or blank a zero, and the sums.
// The return's and the worksheet's amounts are given by hand; page 4 (1) is
// a stand-in.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class TotalIncomeOtherThanPensions : public CRvKitTest {
protected:
    TotalIncomeOtherThanPensions()
    {
        m_StandInFirst = {7783, 7913, 7915, 7918, 7926, 7939, 7941, 7944, 7952, 7966, 7968, 7976, 7989, 7990,
                          8003, 8004, 8014, 8017, 8018, 8019, 8027, 8028, 8031, 8063, 8064, 8067, 8099, 8100,
                          8103, 8134, 8135, 8137, 8144, 8147, 8148, 8162, 8163, 8165, 8166, 8174, 8177, 8178,
                          8189, 8191, 8192, 8266, 8273, 8286, 8312, 8318, 8330, 8343, 8345};
        // The second grid of the loss return's page 4 (1), calculated there;
        // the scenarios give its lines by hand.
        for (int id : {10003, 10004, 10006, 10008, 10012, 10014, 10016, 10019, 10020, 10022, 10024, 10028, 10030,
                       10032, 10036, 10038, 10040, 10043, 10045, 10049})
            m_StandInFirst.push_back(id);
    }
};

// Amounts on the three kinds of source of the same lines, so that each
// selection state shows which one a line takes.
const std::vector<RvCell> kSources = {
    // 00030 and 00590: page 4, the return calculation
    {10003, 0, "111"}, {7783, 0, "222"}, {10008, 0, "1000"}, {7786, 0, "2000"},
    // 00040: page 4, two worksheet items of which one is empty
    {8135, 0, "10"}, {7989, 0, "20"},
    // 00250 and 00310: worksheet items taken on either page
    {8286, 0, "70"}, {8266, 0, "80"},
    // 00480: page 4, the worksheet
    {10020, 0, "5"}, {8017, 0, "6"},
};

TEST_F(TotalIncomeOtherThanPensions, SourcesBySelection)
{
    // clang-format off
    Run({"SITE_KNS"}, {
        {__LINE__, "neither page: the worksheet's and the return calculation's amounts, the rest blank",
         kSources,
         {{10640, 0, "222"}, {10678, 0, "222"}, {10696, 0, "2000"}, {10703, 0, "2000"},
          {10641, 0, RV_NULL}, {10662, 0, RV_NULL}, {10688, 0, RV_NULL}, {10668, 0, RV_NULL},
          {10685, 0, RV_NULL}, {10698, 0, RV_NULL}, {10655, 0, RV_NULL}}},
        {__LINE__, "page 3: rule-2 lines add the worksheet items, rule-1 lines stay on the worksheet",
         Join({Selected({"50"}), kSources}),
         {{10640, 0, "222"}, {10696, 0, "2000"}, {10641, 0, "20"}, {10662, 0, "70"}, {10688, 0, "70"},
          {10668, 0, "80"}, {10712, 0, "80"}, {10685, 0, "6"}, {10655, 0, RV_NULL}}},
        {__LINE__, "page 4: page 4's amounts",
         Join({Selected({"60"}), kSources}),
         {{10640, 0, "111"}, {10678, 0, "111"}, {10696, 0, "1000"}, {10641, 0, "10"}, {10662, 0, "70"},
          {10668, 0, "80"}, {10685, 0, "5"}, {10655, 0, RV_NULL}}},
        {__LINE__, "page 3 and page 4 together behave as page 4",
         Join({Selected({"50", "60"}), kSources}),
         {{10640, 0, "111"}, {10696, 0, "1000"}, {10641, 0, "10"}, {10685, 0, "5"}}},
        {__LINE__, "page 3: a sum of empty worksheet items stays empty",
         Join({Selected({"50"}), {{8134, 0, "9"}}}),
         {{10642, 0, RV_NULL}, {10643, 0, RV_NULL}, {10648, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(TotalIncomeOtherThanPensions, EchoesBlankAZeroOnPage4Only)
{
    // clang-format off
    Run({"SITE_KNS"}, {
        {__LINE__, "page 4: 0 shows in the line, its echo is blank",
         Join({Selected({"60"}), {{8148, 0, "0"}, {8178, 0, "0"}, {8192, 0, "4"}, {7926, 0, "9"}}}),
         {{10647, 0, "0"}, {10679, 0, RV_NULL}, {10654, 0, "0"}, {10681, 0, RV_NULL},
          {10658, 0, "4"}, {10682, 0, "4"}}},
        {__LINE__, "without page 4 the echo shows 0",
         {{7926, 0, "0"}, {8148, 0, "5"}},
         {{10647, 0, "0"}, {10679, 0, "0"}}},
        {__LINE__, "page 3 is not page 4: the echo shows 0",
         Join({Selected({"50"}), {{7952, 0, "0"}}}),
         {{10654, 0, "0"}, {10681, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(TotalIncomeOtherThanPensions, LossOfTheThirdGroupShownPositive)
{
    // clang-format off
    Run({"SITE_KNS"}, {
        {__LINE__, "page 3, a loss", Join({Selected({"50"}), {{8014, 0, "-250000"}}}), {{10680, 0, "250000"}}},
        {__LINE__, "page 3, no loss", Join({Selected({"50"}), {{8014, 0, "0"}}}), {{10680, 0, RV_NULL}}},
        {__LINE__, "page 3, a gain", Join({Selected({"50"}), {{8014, 0, "10"}}}), {{10680, 0, RV_NULL}}},
        {__LINE__, "page 4 takes 10019", Join({Selected({"60"}), {{10019, 0, "-1"}, {8014, 0, "-7"}}}),
         {{10680, 0, "1"}}},
        {__LINE__, "neither page", {{8014, 0, "-250000"}, {10019, 0, "-1"}}, {{10680, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(TotalIncomeOtherThanPensions, LongTermGainsLine00130)
{
    // clang-format off
    Run({"SITE_KNS"}, {
        {__LINE__, "page 3, line 00120 a loss: 8014 whatever the long-term classes hold",
         Join({Selected({"50"}), {{8028, 0, "-5"}, {8014, 0, "-300"}, {8027, 0, "1"}, {8063, 0, "2"},
                                  {8099, 0, "3"}}}),
         {{10649, 0, "-5"}, {10650, 0, "-300"}, {10711, 0, "0"}}},
        {__LINE__, "page 3, line 00120 a loss and 8014 empty: 0",
         Join({Selected({"50"}), {{8028, 0, "-5"}, {8027, 0, "1"}}}),
         {{10649, 0, "-5"}, {10650, 0, "0"}}},
        {__LINE__, "page 3, the three classes empty: line 00120",
         Join({Selected({"50"}), {{8028, 0, "5"}}}),
         {{10649, 0, "5"}, {10650, 0, "5"}, {10711, 0, "5"}}},
        {__LINE__, "page 3, the sum of the three classes",
         Join({Selected({"50"}), {{8028, 0, "5"}, {8027, 0, "7"}, {8099, 0, "1"}}}),
         {{10650, 0, "8"}}},
        {__LINE__, "page 4: 8165, or 8166 while 8165 is empty",
         Join({Selected({"60"}), {{8166, 0, "44"}, {8027, 0, "7"}}}),
         {{10650, 0, "44"}, {10711, 0, "44"}}},
        {__LINE__, "page 4: 8165 first",
         Join({Selected({"60"}), {{8165, 0, "0"}, {8166, 0, "44"}}}),
         {{10650, 0, "0"}}},
        {__LINE__, "neither page", {{8028, 0, "5"}, {8027, 0, "7"}, {8165, 0, "1"}}, {{10650, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(TotalIncomeOtherThanPensions, HalfRule)
{
    // clang-format off
    Run({"SITE_KNS"}, {
        {__LINE__, "cut below 1 yen", {{7958, 0, "300001"}, {7981, 0, "0"}}, {{10706, 0, "150000"}}},
        {__LINE__, "a loss in c: no halving", {{7958, 0, "-100000"}, {7981, 0, "400000"}}, {{10706, 0, "300000"}}},
        {__LINE__, "c empty", {{7981, 0, "1001"}}, {{10706, 0, "500"}}},
        {__LINE__, "both empty", {}, {{10706, 0, RV_NULL}}},
        {__LINE__, "page 4's c and d", Join({Selected({"60"}), {{10032, 0, "3"}, {10040, 0, "4"}, {7958, 0, "100"}}}),
         {{10706, 0, "3"}}},
    });
    // clang-format on
}

TEST_F(TotalIncomeOtherThanPensions, FloorsBlanksAndTotals)
{
    // clang-format off
    Run({"SITE_KNS"}, {
        {__LINE__, "neither page: the total of the third stage with the half rule",
         {{7786, 0, "2600000"}, {7932, 0, "400000"}, {7958, 0, "300001"}, {7981, 0, "0"}},
         {{10703, 0, "2600000"}, {10704, 0, "400000"}, {10705, 0, RV_NULL}, {10706, 0, "150000"},
          {10707, 0, RV_NULL}, {10708, 0, RV_NULL}, {10709, 0, "3150000"}, {10716, 0, "3150000"},
          {10717, 0, "3150000"}, {10701, 0, RV_NULL}, {10702, 0, RV_NULL}, {10685, 0, RV_NULL}}},
        {__LINE__, "page 3: the floored parts and the plain copies of the total",
         Join({Selected({"50"}), {{7990, 0, "-40"}, {8004, 0, "10"}, {8266, 0, "100"}, {8330, 0, "-20"},
                                  {8345, 0, "-7"}, {8273, 0, "-3"}, {8343, 0, "-9"}}}),
         {{10643, 0, "-30"}, {10710, 0, "0"}, {10712, 0, "100"}, {10671, 0, "-20"}, {10713, 0, "0"},
          {10674, 0, "-7"}, {10714, 0, "-7"}, {10677, 0, "0"}, {10715, 0, "0"}, {10672, 0, "0"},
          {10717, 0, "93"}}},
        {__LINE__, "page 3: a zero of 00250 and of the floored 00280 is blank in stages 1 and 2",
         Join({Selected({"50"}), {{8286, 0, "0"}, {8318, 0, "-30"}}}),
         {{10662, 0, "0"}, {10688, 0, RV_NULL}, {10665, 0, "0"}, {10695, 0, RV_NULL}}},
        {__LINE__, "a loss in the third stage floors the part of the total",
         {{7786, 0, "-500"}, {7932, 0, "100"}},
         {{10709, 0, "-400"}, {10716, 0, "0"}, {10717, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
