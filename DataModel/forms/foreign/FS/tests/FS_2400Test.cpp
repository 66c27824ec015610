// The Japanese tax payment schedule: the national tax sections, the local
// inhabitants tax under each payment method with the Japanese distribution
// of the texts (the whole amount on line 00320, the same notice on line
// 00110 for the whole amount and the instalments, the income year first in
// the fiscal-year title), one line per provisional payment, the two year
// items in every case, all switched by the English schedule's choices, and
// the bytes of the full-width signs. Scenarios worked out by hand from the
// sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

class Fs2400 : public CRvKitTest {
protected:
    Fs2400()
    {
        m_StandInFirst = {15,    25083, 25038, 25047, 14587, 14588, 14589, 14592, 14593,
                          14594, 14595, 14596, 14597, 14605, 14606, 14622};
    }
};

const char* const kUnderline = "__________________";
const char* const kNotice = "今年度分住民税の税額決定通知書は、居住されている市区役所より6月初旬に送付されます。";

// The tax year 2024 with a tax due, a non-resident's tax, a provisional base
// above the limit, the four instalments and their total.
const std::vector<RvCell> kYear = {
    {15, 0, "2024"},      {25083, 0, "120000"}, {25038, 0, "1000000"}, {25047, 0, "204200"},
    {14587, 0, "300000"}, {14588, 0, "100000"}, {14589, 0, "100001"},  {14605, 0, "480000"},
    {14592, 0, "120001"}, {14593, 0, "120002"}, {14594, 0, "120003"},  {14595, 0, "120004"}};

TEST_F(Fs2400, TheNationalAndProvisionalTaxes)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "the choices as a new record has them", kYear,
         {{25196, 0, "2025"}, {25197, 0, "2024"},
          {25198, 0, "2024年分所得に対する税額－"},
          {25199, 0, "2024年分所得税及び復興特別所得税の申告納税額"},
          {25200, 0, "(納付書による納税期日2025年3月17日) /"},
          {25201, 0, "(口座振替による納税期日2025年4月23日)"},
          {25205, 0, "120000"}, {25206, 0, kUnderline}, {25207, 0, kUnderline},
          {25202, 0, "2024年分所得税及び復興特別所得税の申告納税額(準確定申告)"},
          {25203, 0, "(納付書による納税期日2025年3月17日) /"},
          {25204, 0, "(口座振替による納税期日2025年4月23日)"},
          {25208, 0, "204200"}, {25209, 0, kUnderline}, {25210, 0, kUnderline},
          {25242, 0, "2025年分所得税及び復興特別所得税の予定納税"},
          {25243, 0, "納税期日が2025年7月31日となる第一期分予定納税額"},
          {25244, 0, "納税期日が2025年12月1日となる第二期分予定納税額"},
          {25245, 0, "100000"}, {25246, 0, kUnderline}, {25247, 0, kUnderline},
          {25248, 0, "100001"}, {25249, 0, kUnderline}, {25250, 0, kUnderline}},
         {{{{25083, 0, "-5000"}},
           {{25199, 0, "2024年分所得税及び復興特別所得税の還付金額"}, {25200, 0, RV_NULL}, {25201, 0, RV_NULL},
            {25205, 0, "-5000"}, {25206, 0, kUnderline}}},
          {{{25083, 0, "0"}},
           {{25199, 0, "2024年分所得税及び復興特別所得税の申告納税額"},
            {25200, 0, "(納付書による納税期日2025年3月17日) /"}, {25201, 0, RV_NULL}, {25205, 0, "0"}}},
          {{{25191, 0, "FALSE"}},
           {{25199, 0, RV_NULL}, {25200, 0, RV_NULL}, {25201, 0, RV_NULL}, {25205, 0, RV_NULL},
            {25206, 0, RV_NULL}, {25207, 0, RV_NULL}, {25198, 0, "2024年分所得に対する税額－"}}},
          {{{25038, 0, "0"}}, {{25198, 0, RV_NULL}, {25202, 0, RV_NULL}, {25208, 0, RV_NULL}}},
          {{{14587, 0, "149999"}}, {{25242, 0, RV_NULL}, {25245, 0, RV_NULL}, {25250, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Fs2400, TheYearItemsAreAlwaysSet)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "every section off",
         {{15, 0, "2024"}, {25191, 0, "FALSE"}, {25192, 0, "FALSE"}, {25193, 0, "3"}, {25194, 0, "FALSE"}},
         {{25196, 0, "2025"}, {25197, 0, "2024"}, {25198, 0, RV_NULL}, {25211, 0, RV_NULL}},
         {{{{15, 0, RV_NULL}}, {{25196, 0, "1"}, {25197, 0, "0"}}}}},
    });
    // clang-format on
}

TEST_F(Fs2400, TheLocalTaxByThePaymentMethod)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "the whole amount at once: the total on line 00320", kYear,
         {{25211, 0, kNotice},
          {25212, 0, "口座振替の場合は、2025年6月30日に振替口座を設定した口座より引き落とされます。"},
          {25213, 0, RV_NULL},
          {25214, 0, "2024年分所得に対する2025年度住民税額"},
          {25215, 0, "(全期分納税 納付書による納税期日2025年6月30日)"},
          {25216, 0, RV_NULL}, {25217, 0, RV_NULL}, {25218, 0, RV_NULL}, {25219, 0, RV_NULL}, {25220, 0, RV_NULL},
          {25232, 0, "480000"}, {25233, 0, kUnderline}, {25234, 0, kUnderline}, {25235, 0, RV_NULL},
          {25236, 0, RV_NULL}, {25237, 0, RV_NULL}, {25238, 0, RV_NULL}, {25239, 0, RV_NULL},
          {25221, 0, RV_NULL}, {25223, 0, RV_NULL}, {25229, 0, RV_NULL}}},
        {__LINE__, "four instalments: the same notice", Join(kYear, {{25193, 0, "1"}}),
         {{25211, 0, kNotice},
          {25212, 0, "住民税の納税スケジュール(4期分)は以下のとおりです："},
          {25213, 0, RV_NULL},
          {25214, 0, "第一期分住民税額 (納税期日2025年6月30日)"},
          {25215, 0, "第二期分住民税額 (納税期日2025年9月1日)"},
          {25216, 0, "第三期分住民税額 (納税期日2025年10月31日)"},
          {25217, 0, "第四期分住民税額 (納税期日2026年2月2日)"},
          {25218, 0, "2024年分所得に対する2025年度住民税額"},
          {25219, 0, "上記住民税額は2025年6月30日に全期分を一括納税することも可能となります。"},
          {25220, 0, "東京を除く市区町村においては、一括納付に対し割戻される場合があります。"},
          {25232, 0, "120001"}, {25233, 0, RV_NULL}, {25234, 0, RV_NULL}, {25235, 0, "120002"},
          {25236, 0, "120003"}, {25237, 0, "120004"}, {25238, 0, kUnderline}, {25239, 0, "480000"},
          {25240, 0, kUnderline}, {25241, 0, kUnderline}, {25225, 0, RV_NULL}}},
        {__LINE__, "an empty payment method", Join(kYear, {{25193, 0, RV_NULL}}),
         {{25211, 0, RV_NULL}, {25212, 0, RV_NULL}, {25214, 0, RV_NULL}, {25232, 0, RV_NULL},
          {25233, 0, RV_NULL}, {25239, 0, RV_NULL}, {25205, 0, "120000"}}},
    });
    // clang-format on
}

TEST_F(Fs2400, TheLocalTaxWithheldFromSalary)
{
    std::vector<RvCell> months = {{15, 0, "2024"},     {25193, 0, "2"},      {14596, 0, "10000"},
                                  {14597, 0, "9000"},  {14606, 0, "109000"}, {14605, 0, "5"},
                                  {14622, 0, "1"},     {14622, 3, "10000"},  {14622, 14, "9500"}};
    for (int row = 4; row < 14; ++row)
        months.push_back({14622, row, "9000"});
    // clang-format off
    RunLoaded({"FS"}, {{14622, 15}}, {
        {__LINE__, "payment method 2", months,
         {{25211, 0, "2024年分所得に対する2025年度住民税額"},
          {25212, 0, RV_NULL},
          {25213, 0, "上記住民税額の納税スケジュール"},
          {25214, 0, "2025年6月から2026年5月の月額給与より納付"},
          {25215, 0, "2025年6月"},
          {25216, 0, "2025年7月から2026年5月"},
          {25217, 0, RV_NULL}, {25218, 0, RV_NULL},
          {25221, 0, "10000"}, {25222, 0, "9000"}, {25223, 0, "× 11"}, {25224, 0, "99500"},
          {25225, 0, kUnderline}, {25226, 0, "109000"}, {25227, 0, kUnderline}, {25228, 0, kUnderline},
          {25229, 0, "109000"}, {25230, 0, kUnderline}, {25231, 0, kUnderline},
          {25232, 0, RV_NULL}, {25233, 0, RV_NULL}, {25239, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Fs2400, TheTextsKeepTheirBytes)
{
    MakeFamilies({"FS"});
    std::string why;
    ASSERT_TRUE(SetValue({15, 0, "2024"}, why)) << why;
    ASSERT_TRUE(SetValue({25083, 0, "1"}, why)) << why;
    // The full-width hyphen closes the heading.
    const std::string heading = ValueText(25198, 0);
    EXPECT_EQ(heading.substr(heading.size() - 2), "\x81\x7c");
    // Half-width brackets, blank and slash around the double-byte date.
    const std::string due = ValueText(25200, 0);
    EXPECT_EQ(due.substr(0, 1), "(");
    EXPECT_EQ(due.substr(due.size() - 3), ") /");
    ASSERT_TRUE(SetValue({25193, 0, "1"}, why)) << why;
    // The full-width colon closes the instalments' heading.
    const std::string schedule = ValueText(25212, 0);
    EXPECT_EQ(schedule.substr(schedule.size() - 2), "\x81\x46");
    EXPECT_NE(schedule.find("(4"), std::string::npos);
}

}  // namespace
