// Section C of the income-by-kind sheet, worked out by hand: the category
// rows (labels, copies, the carried-forward loss as the dialog holds it, the
// income) and the specified losses of the long-term categories through the
// offsetting steps, with the category balance after each step. The dialogs
// D3130 to D3170 and the carry-forward items stand in as plain inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class IncomeByKindSectionC : public CRvKitTest {
protected:
    IncomeByKindSectionC()
    {
        m_StandInFirst.assign(std::begin(kReadElsewhere), std::end(kReadElsewhere));
        // The loss-offset statement's amounts are given by hand, as plain inputs.
        m_StandInFirst.insert(m_StandInFirst.end(),
                              {16582, 16587, 16592, 16583, 16588, 16593, 16584, 16589, 16594});
    }
    void Scenarios(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                // The return calculation's offset steps and relays: the
                // scenarios write the stage amounts by hand, as the steps will.
                for (int id = 7597; id <= 7618; ++id)
                    m_Factory->MadeByTest(id);
                m_Factory->MakeModels({"RvSIST_C"});
            },
            scenarios);
    }

    // The dialogs' items that section C reads, and the carry-forward items.
    static constexpr int kReadElsewhere[] = {3086, 3087, 3088, 3089, 3091, 3093, 3101, 3102, 3103, 3104, 3106, 3108,
                                             3116, 3117, 3118, 3119, 3120, 3121, 3123, 3131, 3132, 3134, 3144, 3145,
                                             3146, 3147, 3148, 3149, 3151, 3159, 3160, 3162, 3173, 3174, 3175, 3176,
                                             3177, 3178, 3180, 3187, 3188, 3190, 8401, 8402, 8403, 8404, 8405};
};

TEST_F(IncomeByKindSectionC, TheCategoryRows)
{
    // clang-format off
    Scenarios({
        {__LINE__, "nothing entered: the labels, everything else null",
         {},
         {{7983, 0, "短期・一般"}, {7997, 0, "短期・軽減"}, {8020, 0, "長期・一般"}, {8056, 0, "長期・特定"},
          {8092, 0, "長期・軽課"}, {7984, 0, N}, {7985, 0, N}, {7989, 0, N}, {7990, 0, N}, {7994, 0, N},
          {7995, 0, N}, {7996, 0, N}, {7991, 0, N}, {7992, 0, N}, {7993, 0, N}, {8032, 0, N}, {8041, 0, N},
          {8038, 0, N}}},
        {__LINE__, "row 01 copies its dialog",
         {{3086, 0, "東京都"}, {3087, 0, "30000000"}, {3088, 0, "25000000"}, {3089, 0, "5000000"}},
         {{7984, 0, "東京都"}, {7985, 0, "30000000"}, {7986, 0, "25000000"}, {7989, 0, "5000000"}}},
        {__LINE__, "row 01 before the offsetting: 080 null whatever 080M holds, 082 the deduction negated",
         {{3089, 0, "1000000"}, {3093, 0, "200000"}},
         {{7989, 0, "1000000"}, {7990, 0, N}, {7995, 0, "200000"}, {7996, 0, "-200000"},
          {7992, 0, "-200000"}, {7993, 0, "-200000"}}},
        {__LINE__, "row 01: 1,500,000 less 300,000 carried forward less 500,000 special deduction",
         {{7987, 0, "1500000"}, {3093, 0, "300000"}, {3091, 0, "500000"}},
         {{7990, 0, "1500000"}, {7996, 0, "1200000"}, {7991, 0, "500000"}, {7992, 0, "700000"},
          {7993, 0, "700000"}}},
        {__LINE__, "row 01: 082 uses the dialog's carry-forward, not the carry-forward item's",
         {{7987, 0, "1000000"}, {8401, 0, "400000"}, {3093, 0, "250000"}},
         {{7994, 0, "400000"}, {7995, 0, "250000"}, {7996, 0, "750000"}, {7993, 0, "750000"}}},
        {__LINE__, "row 02 from its plain amount",
         {{8001, 0, "600000"}, {8002, 0, "9"}, {3104, 0, "7"}, {3106, 0, "100000"}, {8402, 0, "1"},
          {3101, 0, "大阪府"}, {3102, 0, "800000"}, {3103, 0, "200000"}},
         {{8004, 0, "600000"}, {8003, 0, "7"}, {8009, 0, N}, {8010, 0, "600000"}, {8005, 0, "100000"},
          {8006, 0, "500000"}, {8007, 0, "500000"}, {8008, 0, "1"}, {7998, 0, "大阪府"}, {7999, 0, "800000"},
          {8000, 0, "200000"}}},
        {__LINE__, "row 03 without a specified loss: 080 the balance the dialog shows",
         {{3120, 0, "2000000"}, {3123, 0, "500000"}, {3121, 0, "1000000"}, {8403, 0, "700000"},
          {3116, 0, "横浜市"}, {3117, 0, "9000000"}, {3118, 0, "7000000"}, {3119, 0, "2000000"}},
         {{8032, 0, "2000000"}, {8040, 0, "700000"}, {8039, 0, "500000"}, {8041, 0, "1500000"},
          {8037, 0, "1000000"}, {8038, 0, "500000"}, {8021, 0, "横浜市"}, {8022, 0, "9000000"},
          {8023, 0, "7000000"}, {8031, 0, "2000000"}}},
        {__LINE__, "row 04",
         {{3148, 0, "800000"}, {3151, 0, "100000"}, {3149, 0, "300000"}, {8404, 0, "5"}, {3147, 0, "6"},
          {3144, 0, "a"}, {3145, 0, "1"}, {3146, 0, "2"}},
         {{8068, 0, "800000"}, {8075, 0, "100000"}, {8076, 0, "5"}, {8077, 0, "700000"}, {8073, 0, "300000"},
          {8074, 0, "400000"}, {8067, 0, "6"}, {8057, 0, "a"}, {8058, 0, "1"}, {8059, 0, "2"}}},
        {__LINE__, "row 05, its income below 0",
         {{3177, 0, "100000"}, {3180, 0, "50000"}, {3178, 0, "200000"}, {8405, 0, "5"}, {3176, 0, "6"},
          {3173, 0, "b"}, {3174, 0, "3"}, {3175, 0, "4"}},
         {{8104, 0, "100000"}, {8111, 0, "50000"}, {8112, 0, "5"}, {8113, 0, "50000"}, {8109, 0, "200000"},
          {8110, 0, "-150000"}, {8103, 0, "6"}, {8093, 0, "b"}, {8094, 0, "3"}, {8095, 0, "4"}}},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionC, ASpecifiedLossThroughTheSteps)
{
    // Row 03 with balance -5,000,000 holding a specified loss of -3,000,000
    // (dialog D3150): step 1 uses none of it, step 2 500,000, step 3 leaves
    // -1,000,000, step 4 absorbs it all. The second run leaves -800,000,
    // then -300,000, then writes nothing.
    const std::vector<RvCell> row03 = {{3120, 0, "-5000000"}, {3131, 0, "-3000000"}, {3132, 0, "-3000000"},
                                       {3134, 0, "-2500000"}, {8047, 0, "-1000000"}, {8045, 0, "0"},
                                       {8043, 0, "0"},        {8053, 0, "-800000"},  {8054, 0, "-300000"}};
    // clang-format off
    Scenarios({
        {__LINE__, "each step: the balance less the specified loss used up so far",
         row03,
         {{8029, 0, "-5000000"}, {8052, 0, "-3000000"}, {8050, 0, "-3000000"}, {8048, 0, "-2500000"},
          {8046, 0, "-1000000"}, {8044, 0, "0"}, {8042, 0, "0"},
          {8028, 0, "-5000000"}, {8027, 0, "-4500000"}, {8026, 0, "-3000000"}, {8025, 0, "-2000000"},
          {8024, 0, "-2000000"}, {8032, 0, "-2000000"},
          {8033, 0, "-2800000"}, {8034, 0, "-2300000"}, {8035, 0, "-2000000"}, {8036, 0, "-2000000"}}},
        {__LINE__, "row 12 with only row 08 equals row 08",
         row03,
         {{8016, 0, "-3000000"}, {8015, 0, "-3000000"}, {8014, 0, "-2500000"}, {8013, 0, "-1000000"},
          {8012, 0, "0"}, {8011, 0, "0"}, {8017, 0, "-800000"}, {8018, 0, "-300000"}, {8019, 0, N}}},
        {__LINE__, "the second run moves only with its own plain amounts",
         row03, {{8033, 0, "-2800000"}, {8026, 0, "-3000000"}},
         {{{{8047, 0, "-2000000"}}, {{8026, 0, "-4000000"}, {8033, 0, "-2800000"}, {8035, 0, "-2000000"}}},
          {{{8053, 0, "-100000"}}, {{8033, 0, "-2100000"}, {8017, 0, "-100000"}, {8026, 0, "-4000000"}}}}},
        {__LINE__, "no specified loss: every step item of row 04 equals its balance",
         {{3148, 0, "1200000"}},
         {{8065, 0, "1200000"}, {8064, 0, "1200000"}, {8063, 0, "1200000"}, {8062, 0, "1200000"},
          {8061, 0, "1200000"}, {8060, 0, "1200000"}, {8069, 0, "1200000"}, {8070, 0, "1200000"},
          {8071, 0, "1200000"}, {8072, 0, "1200000"}, {8068, 0, "1200000"}}},
        {__LINE__, "nothing at all: the step items of row 05 null",
         {},
         {{8101, 0, N}, {8100, 0, N}, {8099, 0, N}, {8098, 0, N}, {8097, 0, N}, {8096, 0, N}, {8105, 0, N},
          {8106, 0, N}, {8107, 0, N}, {8108, 0, N}, {8104, 0, N}, {8016, 0, N}, {8011, 0, N}}},
        {__LINE__, "row 05: -1,000,000 all specified, -400,000 left after step 5",
         {{3177, 0, "-1000000"}, {3187, 0, "-1000000"}, {8115, 0, "-400000"}},
         {{8100, 0, "0"}, {8099, 0, "0"}, {8096, 0, "-400000"}, {8104, 0, "-400000"}, {8114, 0, "-400000"},
          {8107, 0, "0"}}},
        {__LINE__, "a specified loss with no balance given: the step item is what is left of it",
         {{3159, 0, "-600000"}, {3160, 0, "-200000"}}, {{8064, 0, "400000"}, {8063, 0, "600000"}}},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionC, TheTotalRow)
{
    // clang-format off
    Scenarios({
        {__LINE__, "only row 10: every total equals row 10",
         {{3159, 0, "-700000"}, {3160, 0, "-600000"}, {3162, 0, "-500000"}, {8083, 0, "-400000"},
          {8081, 0, "-300000"}, {8079, 0, "-200000"}, {8089, 0, "-150000"}, {8090, 0, "-100000"},
          {8091, 0, "-50000"}},
         {{8016, 0, "-700000"}, {8015, 0, "-600000"}, {8014, 0, "-500000"}, {8013, 0, "-400000"},
          {8012, 0, "-300000"}, {8011, 0, "-200000"}, {8017, 0, "-150000"}, {8018, 0, "-100000"},
          {8019, 0, "-50000"}}},
        {__LINE__, "all three rows added",
         {{3131, 0, "-100"}, {3159, 0, "-200"}, {3187, 0, "-400"}, {3132, 0, "-10"}, {3160, 0, "-20"},
          {3188, 0, "-40"}, {3134, 0, "-1"}, {3190, 0, "-4"}, {8047, 0, "-3"}, {8083, 0, "-5"},
          {8119, 0, "-7"}, {8055, 0, "-11"}, {8127, 0, "-13"}},
         {{8016, 0, "-700"}, {8015, 0, "-70"}, {8014, 0, "-5"}, {8013, 0, "-15"}, {8019, 0, "-24"},
          {8012, 0, N}}},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionC, StepsThreeToFiveFollowTheStatementWhileItIsSelected)
{
    const std::vector<RvCell> plain = {{8047, 0, "-11"}, {8045, 0, "-12"}, {8043, 0, "-13"},
                                       {8083, 0, "-21"}, {8081, 0, "-22"}, {8079, 0, "-23"},
                                       {8119, 0, "-31"}, {8117, 0, "-32"}, {8115, 0, "-33"}};
    const std::vector<RvCell> statement = {{16582, 0, "-111"}, {16587, 0, "-112"}, {16592, 0, "-113"},
                                           {16583, 0, "-121"}, {16588, 0, "-122"}, {16593, 0, "-123"},
                                           {16584, 0, "-131"}, {16589, 0, "-132"}, {16594, 0, "-133"}};
    auto steps = [](std::initializer_list<const char*> values) {
        std::vector<RvCell> cells;
        auto v = values.begin();
        for (int id : {8046, 8044, 8042, 8082, 8080, 8078, 8118, 8116, 8114})
            cells.push_back({id, 0, *v++});
        return cells;
    };
    const auto fromPlain = steps({"-11", "-12", "-13", "-21", "-22", "-23", "-31", "-32", "-33"});
    const auto fromStatement = steps({"-111", "-112", "-113", "-121", "-122", "-123", "-131", "-132", "-133"});
    // clang-format off
    Scenarios({
        {__LINE__, "plain amounts, then the statement selected, then deselected",
         Join({plain, statement}), Join({fromPlain, {{8013, 0, "-63"}}}),
         {{Selected({"280"}), Join({fromStatement, {{8013, 0, "-363"}, {8011, 0, "-369"}}})},
          {{{371, 0, "FALSE"}}, fromPlain}}},
        {__LINE__, "the statement selected with its items empty: null, the plain amounts ignored",
         Join({plain, Selected({"50", "280"})}), steps({N, N, N, N, N, N, N, N, N})},
    });
    // clang-format on
}

}  // namespace
