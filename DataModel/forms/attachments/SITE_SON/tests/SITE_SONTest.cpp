// The loss-offset statement, made through the kit's fixture: scenarios worked
// out by hand from the statement's rules. The return's section amounts that
// the statement copies are given by hand; the offset steps themselves are not
// made (their items only order the recalculation).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

// The step controls and relays the statement's read lists name.
constexpr int kSteps[] = {7601, 7605, 7606, 7607, 7614, 7616, 7617, 7618};

class LossOffsetStatement : public CRvKitTest {
protected:
    LossOffsetStatement()
    {
        m_StandInFirst = {7831, 7915, 7912, 7918, 7925, 7941, 7938, 7944, 7951, 7966, 7968, 7975, 7825, 7827, 7829,
                          7921, 7923, 7919, 7947, 7949, 7945, 7823, 7971, 7973, 7969, 8286, 8284, 8282, 8318, 8313,
                          8016, 8015, 8014, 8013, 8047, 8083, 8119, 8012, 8045, 8081, 8117, 8011, 8043, 8079, 8115};
    }

    // The statement, and the return's result items given (they read the
    // statement back while sheet kind 280 is selected).
    void Scenarios(const std::vector<RvScenario>& scenarios, std::initializer_list<int> readers = {})
    {
        RunOn(
            [this, readers] {
                for (int id : kSteps)
                    m_Factory->MadeByTest(id);
                m_Factory->MakeFamilies({"SITE_SON"});
                for (int id : readers)
                    m_Factory->Make(id);
            },
            scenarios);
    }
};

TEST_F(LossOffsetStatement, CopiesTheSectionAmounts)
{
    // clang-format off
    Scenarios({
        {__LINE__, "all sources empty: every amount, the total and the two filtered items empty", {},
         {{16531, 0, N}, {16533, 0, N}, {16546, 0, N}, {16557, 0, N}, {16566, 0, N}, {16572, 0, N},
          {16574, 0, N}, {16579, 0, N}, {16592, 0, N}}},
        {__LINE__, "each amount from the source of its row and column",
         {{7831, 0, "1"}, {7915, 0, "2"}, {7912, 0, "3"}, {7918, 0, "4"}, {7925, 0, "5"}, {7941, 0, "6"},
          {7938, 0, "7"}, {7944, 0, "8"}, {7951, 0, "9"}, {7966, 0, "10"}, {7968, 0, "11"}, {7975, 0, "12"},
          {7825, 0, "13"}, {7827, 0, "14"}, {7829, 0, "15"}, {7921, 0, "16"}, {7923, 0, "17"},
          {7919, 0, "18"}, {7947, 0, "19"}, {7949, 0, "20"}, {7945, 0, "21"}, {7823, 0, "22"},
          {7971, 0, "23"}, {7973, 0, "24"}, {7969, 0, "25"}, {8286, 0, "26"}, {8284, 0, "27"},
          {8282, 0, "28"}, {8318, 0, "29"}, {8313, 0, "30"}, {8015, 0, "31"}, {8013, 0, "32"},
          {8047, 0, "33"}, {8083, 0, "34"}, {8119, 0, "35"}, {8012, 0, "36"}, {8045, 0, "37"},
          {8081, 0, "38"}, {8117, 0, "39"}, {8011, 0, "40"}, {8043, 0, "41"}, {8079, 0, "42"},
          {8115, 0, "43"}},
         {{16531, 0, "1"}, {16532, 0, "2"}, {16533, 0, "3"}, {16534, 0, "4"}, {16535, 0, "5"},
          {16536, 0, "6"}, {16537, 0, "7"}, {16538, 0, "8"}, {16539, 0, "9"}, {16540, 0, "10"},
          {16541, 0, "11"}, {16542, 0, "12"}, {16543, 0, "1"}, {16544, 0, "13"}, {16545, 0, "14"},
          {16546, 0, "15"}, {16547, 0, "15"}, {16548, 0, "5"}, {16549, 0, "16"}, {16550, 0, "17"},
          {16551, 0, "18"}, {16552, 0, "18"}, {16553, 0, "9"}, {16554, 0, "19"}, {16555, 0, "20"},
          {16556, 0, "21"}, {16557, 0, "22"}, {16558, 0, "12"}, {16559, 0, "23"}, {16560, 0, "24"},
          {16561, 0, "25"}, {16562, 0, "26"}, {16563, 0, "27"}, {16564, 0, "27"}, {16565, 0, "28"},
          {16566, 0, "28"}, {16567, 0, "28"}, {16568, 0, "29"}, {16569, 0, "30"}, {16570, 0, "30"},
          {16571, 0, "30"}, {16575, 0, "31"}, {16576, 0, "31"}, {16580, 0, "32"}, {16581, 0, "32"},
          {16582, 0, "33"}, {16583, 0, "34"}, {16584, 0, "35"}, {16585, 0, "36"}, {16586, 0, "36"},
          {16587, 0, "37"}, {16588, 0, "38"}, {16589, 0, "39"}, {16590, 0, "40"}, {16591, 0, "40"},
          {16592, 0, "41"}, {16593, 0, "42"}, {16594, 0, "43"}, {16595, 0, "40"},
          // 15 + 18 + 40 + 22 + 28 + 30
          {16572, 0, "153"}}},
    });
    // clang-format on
}

TEST_F(LossOffsetStatement, RepeatedAmountsFollowTheOverwrittenItem)
{
    // clang-format off
    Scenarios({
        {__LINE__, "each repeat follows the item it repeats, also once the user overwrote it",
         {{7831, 0, "100"}, {7829, 0, "200"}, {7925, 0, "300"}, {7919, 0, "400"}, {7951, 0, "500"},
          {7975, 0, "600"}},
         {{16543, 0, "100"}, {16547, 0, "200"}, {16548, 0, "300"}, {16552, 0, "400"}, {16553, 0, "500"},
          {16558, 0, "600"}},
         {{{{16546, 0, "-20", IDC_IC_INPUT}, {16535, 0, "-30", IDC_IC_INPUT}, {16551, 0, "-40", IDC_IC_INPUT},
            {16539, 0, "-50", IDC_IC_INPUT}, {16542, 0, "-60", IDC_IC_INPUT}},
           {{16543, 0, "100"}, {16547, 0, "-20"}, {16548, 0, "-30"}, {16552, 0, "-40"}, {16553, 0, "-50"},
            {16558, 0, "-60"}}},
          // an entered amount stands while its source changes
          {{{7829, 0, "999"}, {7919, 0, "888"}}, {{16546, 0, "-20"}, {16547, 0, "-20"}, {16552, 0, "-40"}}},
          // back to calculated: the source again
          {{{16546, 0, N, IDC_IC_CALC}}, {{16546, 0, "999"}, {16547, 0, "999"}}}}},
        {__LINE__, "a category item of C overwritten keeps the user's amount",
         {{8043, 0, "-70000"}, {16592, 0, "-5000", IDC_IC_INPUT}, {8043, 0, "-80000"}},
         {{16592, 0, "-5000"}, {16593, 0, N}}},
    });
    // clang-format on
}

TEST_F(LossOffsetStatement, TotalNegativePartAndBelowOne)
{
    // clang-format off
    Scenarios({
        {__LINE__, "only the half of B02 and B03 among the operands",
         {{7823, 0, "1200000"}}, {{16572, 0, "1200000"}}},
        {__LINE__, "a loss among the operands is subtracted by its sign",
         {{7829, 0, "500000"}, {8011, 0, "-200000"}, {8313, 0, "0"}}, {{16572, 0, "300000"}}},
        {__LINE__, "C before offsetting a loss: shown", {{8016, 0, "-300000"}}, {{16574, 0, "-300000"}, {16573, 0, "-300000"}}},
        {__LINE__, "C before offsetting 0: empty", {{8016, 0, "0"}}, {{16574, 0, N}}},
        {__LINE__, "C before offsetting an income: empty", {{8016, 0, "5000"}}, {{16574, 0, N}}},
        {__LINE__, "C at J1 0: shown as 0", {{8014, 0, "0"}}, {{16578, 0, "0"}, {16579, 0, "0"}}},
        {__LINE__, "C at J1 1: empty", {{8014, 0, "1"}}, {{16579, 0, N}}},
        {__LINE__, "C at J1 250,000: empty", {{8014, 0, "250000"}}, {{16579, 0, N}}},
        {__LINE__, "C at J1 a loss: shown", {{8014, 0, "-40000"}}, {{16579, 0, "-40000"}}},
        {__LINE__, "C at J1 a fraction below 1: shown", {{8014, 0, "0.5"}}, {{16579, 0, "0.5"}}},
        {__LINE__, "the same with page 3 selected (the boxes enabled)",
         Join({Selected({"50"}), {{8014, 0, "-40000"}, {8016, 0, "-1"}}}),
         {{16596, 0, "FALSE"}, {16579, 0, "-40000"}, {16574, 0, "-1"}}},
    });
    // clang-format on
}

TEST_F(LossOffsetStatement, PageThreeSwitch)
{
    // clang-format off
    Scenarios({
        {__LINE__, "page 3 not listed: TRUE", Selected({"10"}), {{16596, 0, "TRUE"}}},
        {__LINE__, "page 3 selected: FALSE", Selected({"10", "50"}), {{16596, 0, "FALSE"}},
         {{{{371, 1, "FALSE"}}, {{16596, 0, "TRUE"}}}}},
        {__LINE__, "nothing listed: TRUE", {}, {{16596, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(LossOffsetStatement, TheReturnReadsTheStatementBackWhileSelected)
{
    // clang-format off
    Scenarios({
        {__LINE__, "an amount entered on the statement replaces the step's amount while 280 is selected",
         Join({Selected({"280"}), {{7912, 0, "120000"}, {16533, 0, "800000", IDC_IC_INPUT}}}),
         {{7913, 0, "800000"}},
         {{{{7912, 0, "-50000"}}, {{7913, 0, "800000"}, {16533, 0, "800000"}}},
          {{{371, 0, "FALSE"}}, {{7913, 0, "-50000"}, {16533, 0, "800000"}}}}},
        {__LINE__, "280 not selected: the step's own amount",
         Join({Selected({"10"}), {{7912, 0, "120000"}}}), {{7913, 0, "120000"}, {16533, 0, "120000"}}},
        {__LINE__, "E04 and E05 read through the boxes, page 3 not selected (boxes disabled)",
         Join({Selected({"280"}), {{8282, 0, "70000"}, {8284, 0, "60000"}, {8313, 0, "50000"},
                                   {16570, 0, "45000", IDC_IC_INPUT}}}),
         {{16596, 0, "TRUE"}, {8283, 0, "70000"}, {8285, 0, "60000"}, {8314, 0, "45000"}}},
    }, {7913, 8283, 8285, 8314});
    // clang-format on
}

}  // namespace
