// Return form B, page 1: the other amounts, the extension of payment, the
// refund account, the amended return and the e-Tax notice. Scenarios worked
// out by hand from the page's rules.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbRefund : public CSisbTest {
protected:
    SisbRefund()
    {
        // The tax due and the figures it comes from stand in, so that a
        // scenario gives the tax to pay or the refund directly.
        for (int id : {9098, 87,   2960, 2971, 2982, 3021, 3031, 3040, 3074, 3252, 3198, 3206, 3022, 3032, 3041,
                       3075, 3253, 3199, 3207, 8398, 8399, 8400, 8401, 8402, 8403, 8404, 8405, 2933, 2934, 2935})
            m_StandInFirst.push_back(id);
    }
};

TEST_F(SisbRefund, TheExtensionOfPayment)
{
    // clang-format off
    Page({
        {__LINE__, "asked for: half in whole thousands, the rest by the deadline",
         {{9098, 0, "123456"}, {9191, 0, "TRUE"}},
         {{9101, 0, "123400"}, {9193, 0, "61000"}, {9192, 0, "62400"}, {9135, 0, "61000"}, {9136, 0, "61000"},
          {9132, 0, "62400"}, {9133, 0, "62400"}, {9134, 0, "62400"}, {9137, 0, "61000"}}},
        {__LINE__, "not asked for: both null", {{9098, 0, "123456"}, {9191, 0, "FALSE"}},
         {{9193, 0, RV_NULL}, {9192, 0, RV_NULL}, {9135, 0, RV_NULL}}},
        {__LINE__, "asked for without a tax to pay: both null", {{9191, 0, "TRUE"}},
         {{9193, 0, RV_NULL}, {9192, 0, RV_NULL}}},
        {__LINE__, "a typed deferred amount", {{9098, 0, "123456"}, {9191, 0, "TRUE"}, {9193, 0, "50000", 2}},
         {{9192, 0, "73400"}}},
    });
    // clang-format on
}

const std::vector<RvCell> kAccount = {{147, 0, "みずほ銀行"}, {148, 0, "1"}, {149, 0, "本店"}, {150, 0, "2"},
                                      {151, 0, "4"},          {152, 0, "1234567"}, {153, 0, "郵便"},
                                      {154, 0, "他"}};

TEST_F(SisbRefund, TheRefundAccount)
{
    // clang-format off
    Page({
        {__LINE__, "a refund, no public-fund account: the basic information", Join(kAccount, {{9098, 0, "-50200"}}),
         {{9104, 0, "50200"}, {9138, 0, "みずほ銀行"}, {9140, 0, "TRUE"}, {9142, 0, "FALSE"}, {9150, 0, "本店"},
          {9152, 0, "FALSE"}, {9154, 0, "TRUE"}, {9170, 0, "TRUE"}, {9164, 0, "FALSE"}, {9174, 0, "1234567"},
          {9162, 0, "郵便"}, {9176, 0, "他"}, {9139, 0, "みずほ銀行"}, {9141, 0, "TRUE"}, {9175, 0, "1234567"},
          {9178, 0, "FALSE"}, {9179, 0, "FALSE"}},
         {{{{688, 0, "FALSE"}},
           {{9139, 0, RV_NULL}, {9141, 0, "FALSE"}, {9175, 0, RV_NULL}, {9138, 0, "みずほ銀行"}}}}},
        {__LINE__, "the public-fund account used: every box empty, its box TRUE",
         Join(kAccount, {{9098, 0, "-50200"}, {166, 0, "TRUE"}, {165, 0, "TRUE"}}),
         {{9138, 0, RV_NULL}, {9140, 0, "FALSE"}, {9174, 0, RV_NULL}, {9179, 0, "TRUE"}, {9178, 0, "TRUE"}}},
        {__LINE__, "no refund: empty", Join(kAccount, {{9098, 0, "100"}, {165, 0, "TRUE"}}),
         {{9104, 0, RV_NULL}, {9138, 0, RV_NULL}, {9140, 0, "FALSE"}, {9178, 0, "FALSE"}, {9179, 0, "FALSE"}}},
        {__LINE__, "bank kind 6: no box", Join(kAccount, {{9098, 0, "-1"}, {148, 0, "6"}}),
         {{9140, 0, "FALSE"}, {9142, 0, "FALSE"}, {9144, 0, "FALSE"}, {9146, 0, "FALSE"}, {9148, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(SisbRefund, TheAmendedReturn)
{
    // clang-format off
    Page({
        {__LINE__, "amended: the increase", {{6, 0, "1"}, {9098, 0, "50000"}, {9106, 0, "20000"}},
         {{9108, 0, "30000"}, {9109, 0, "30000"}, {9110, 0, "30000"}, {9107, 0, "20000"}, {9205, 0, "FALSE"}},
         {{{{6, 0, "0"}}, {{9106, 0, RV_NULL}, {9108, 0, RV_NULL}, {9205, 0, "TRUE"}}}}},
        {__LINE__, "item 6 null: not amended", {{6, 0, RV_NULL}}, {{9205, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(SisbRefund, OtherAmounts)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {10820, 10835, 10845, 10846, 10847});
    // clang-format off
    Page({
        {__LINE__, "spouse's income with code 1 and a spouse deduction",
         {{9523, 0, "380000"}, {9524, 0, "10"}, {87, 0, "500000"}}, {{9113, 0, "500000"}, {9114, 0, "500000"}}},
        {__LINE__, "no code: null", {{9523, 0, "380000"}, {87, 0, "500000"}}, {{9113, 0, RV_NULL}}},
        {__LINE__, "blue return", {{9, 0, "0"}, {2960, 0, "650000"}, {2982, 0, "100000"}}, {{9117, 0, "750000"}}},
        {__LINE__, "white return", {{9, 0, "1"}, {2960, 0, "650000"}}, {{9117, 0, RV_NULL}}},
        {__LINE__, "withheld tax without pages 3 and 4", {{3021, 0, "1"}, {3074, 0, "2"}, {3252, 0, "4"}, {3198, 0, "8"}},
         {{9119, 0, "3"}, {9120, 0, "3"}}},
        {__LINE__, "withheld tax with page 3", Join({Selected({"50"}), {{3021, 0, "1"}, {3252, 0, "4"}, {3206, 0, "8"}}}),
         {{9119, 0, "13"}}},
        {__LINE__, "the parts not yet paid do not count",
         Join({Selected({"50"}), {{3021, 0, "1"}, {3022, 0, "100"}, {3032, 0, "100"}, {3041, 0, "100"},
                                  {3075, 0, "100"}, {3253, 0, "100"}, {3199, 0, "100"}, {3207, 0, "100"}}}),
         {{9119, 0, "1"}}},
        {__LINE__, "carried-forward losses", {{8398, 0, "1"}, {8400, 0, "2"}, {8405, 0, "4"}},
         {{9124, 0, "7"}, {9123, 0, "7"}, {9125, 0, "7"}}},
        {__LINE__, "page 4: null", Join({Selected({"60"}), {{8398, 0, "1"}}}), {{9124, 0, RV_NULL}}},
        {__LINE__, "averaging kind 3 with 10820 0", {{10845, 0, "5"}, {10846, 0, "6"}, {10820, 0, "0"}},
         {{9128, 0, "3"}, {9130, 0, "11"}}},
        {__LINE__, "averaging: 10845 with 10820 above 0 gives nothing, never 2",
         {{10845, 0, "5"}, {10846, 0, "6"}, {10820, 0, "1"}}, {{9128, 0, RV_NULL}}},
        {__LINE__, "averaging kind 2 and 1", {{10846, 0, "6"}}, {{9128, 0, "2"}}},
        {__LINE__, "averaging kind 1", {{10847, 0, "6"}, {10835, 0, "9"}}, {{9128, 0, "1"}, {9126, 0, "9"}}},
        {__LINE__, "page-2 copies", {{9465, 0, "10"}, {9301, 0, "20"}}, {{9115, 0, "10"}, {9121, 0, "20"}}},
    });
    // clang-format on
}

TEST_F(SisbRefund, TheETaxNoticeSentence)
{
    const char* sentence = "この申告書に係る通知等がある場合、e-Taxによる通知を希望します。(□ 加算税　□ 予定納税　□ 還付金振込)";
    // The sentence byte for byte in CP932: "□" 81 A0, the ideographic
    // space 81 40.
    const std::string bytes(sentence);
    EXPECT_NE(bytes.find("\x81\xA0 \x89\xC1\x8E\x5A\x90\xC5\x81\x40\x81\xA0 "), std::string::npos);
    // clang-format off
    Page({
        {__LINE__, "one flag on", {{2934, 0, "TRUE"}}, {{9195, 0, sentence}}},
        {__LINE__, "none", {}, {{9195, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
