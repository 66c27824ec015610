// The insurance-premium breakdown from the withholding statements and the
// deduction certificates. Scenarios worked out by hand from the breakdown's
// rules; the certificates' calculated amounts are given by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SisxPremiums : public CRvKitTest {
protected:
    SisxPremiums()
    {
        for (int id = 17826; id <= 17842; ++id)
            m_StandInFirst.push_back(id);
        // The other builders of the sheet stand in as nothing.
        for (int id : {9651, 9676})
            m_StandInFirst.push_back(id);
    }

    // The sheet's items as an opened record has them (the outputs are read
    // by no item here).
    void Premiums(const std::vector<RvScenario>& scenarios)
    {
        Run({"SISX"}, {"RvSISX_200", "RvSISX_200_HKN"}, scenarios);
    }
};

constexpr const char* kW = "源泉徴収分";
constexpr const char* kOthers = "その他合計";

TEST_F(SisxPremiums, FromTheStatements)
{
    // clang-format off
    Premiums({
        {__LINE__, "no document selected: the social lines initial, a life kind still summed",
         {{17586, 0, "50000"}, {17594, 0, "1000"}},
         {{9677, 0, RV_NULL}, {9678, 0, RV_NULL}, {9677, 2, RV_NULL}, {9680, 1, RV_NULL}, {9683, 0, "源泉徴収分"}}},
        {__LINE__, "salary statements, social equal to the small-business part: W and 0",
         Join({Selected({"3011"}), {{17586, 0, "30000"}, {17586, 1, "20000"}, {17585, 0, "50000"}}}),
         {{9677, 0, kW}, {9678, 0, "0"}, {9679, 0, RV_NULL}, {9680, 0, kW}, {9681, 0, "50000"}}},
        {__LINE__, "salary and pension statements: the social premiums added",
         Join({Selected({"3011", "3031"}), {{17586, 0, "100000"}, {17585, 0, "20000"}, {17776, 0, "30000"}}}),
         {{9678, 0, "110000"}}},
        {__LINE__, "pension statements only", Join({Selected({"3031"}), {{17776, 0, "30000"}}}),
         {{9677, 0, kW}, {9678, 0, "30000"}}},
        {__LINE__, "the life kinds summed over the statements",
         {{17594, 0, "1000"}, {17594, 1, "2000"}, {17595, 0, "3000"}, {17597, 0, "4000"}, {17598, 0, "5000"},
          {17596, 0, "6000"}},
         {{9683, 0, kW}, {9684, 0, "3000"}, {9685, 0, RV_NULL}, {9687, 0, "3000"}, {9690, 0, "4000"},
          {9693, 0, "5000"}, {9696, 0, "6000"}, {9701, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisxPremiums, EarthquakeFromTheStatements)
{
    // clang-format off
    Premiums({
        {__LINE__, "old long-term damage 14,000: 12,000 off", {{17587, 0, "40000"}, {17614, 0, "14000"}},
         {{9698, 0, kW}, {9699, 0, "28000"}, {9701, 0, kW}, {9702, 0, "14000"}}},
        {__LINE__, "30,000: capped at 15,000", {{17587, 0, "40000"}, {17614, 0, "30000"}}, {{9699, 0, "25000"}}},
        {__LINE__, "14,001: half a yen raised", {{17587, 0, "40000"}, {17614, 0, "14001"}}, {{9699, 0, "27999"}}},
        {__LINE__, "10,000 or less subtracts itself", {{17587, 0, "40000"}, {17614, 0, "10000"}},
         {{9699, 0, "30000"}}},
        {__LINE__, "two statements summed",
         {{17587, 0, "40000"}, {17587, 1, "20000"}, {17614, 0, "14000"}}, {{9699, 0, "48000"}}},
        {__LINE__, "50,000 on a statement: the text only",
         {{17587, 0, "10000"}, {17587, 1, "50000"}}, {{9698, 0, kW}, {9699, 0, RV_NULL}}},
        {__LINE__, "premiums paid given: they are the total",
         {{17587, 0, "50000"}, {17589, 0, "70000"}}, {{9698, 0, kW}, {9699, 0, "70000"}}},
        {__LINE__, "no deduction: nothing", {{17589, 0, "70000"}}, {{9698, 0, RV_NULL}, {9699, 0, RV_NULL}}},
        {__LINE__, "premiums paid on one statement, the deduction of the other added",
         {{17587, 0, "20000"}, {17589, 0, "20000"}, {17587, 1, "42000"}, {17614, 1, "14000"}},
         {{9698, 0, kW}, {9699, 0, "50000"}}},
        {__LINE__, "premiums paid on one statement, a full deduction on the other",
         {{17587, 0, "50000"}, {17587, 1, "30000"}, {17589, 1, "40000"}}, {{9698, 0, kW}, {9699, 0, "90000"}}},
    });
    // clang-format on
}

TEST_F(SisxPremiums, FromTheCertificates)
{
    // clang-format off
    Premiums({
        {__LINE__, "social single amount and five detail rows: W, the first row, the rest",
         Join({Selected({"3041"}), {{17826, 0, "100000"},
               {17843, 0, "国民年金"}, {17844, 0, "10"}, {17843, 1, "国保"}, {17844, 1, "20"},
               {17844, 2, "30"}, {17844, 3, "40"}, {17844, 4, "50"}}}),
         {{9677, 0, kW}, {9678, 0, "100000"}, {9679, 0, RV_NULL},
          {9677, 1, "国民年金"}, {9678, 1, "10"}, {9679, 1, "10"},
          {9677, 2, kOthers}, {9678, 2, "140"}, {9679, 2, "140"}}},
        {__LINE__, "no single amount: three lines; the second group's rows follow the first's",
         Join({Selected({"3041"}), {{17843, 0, "A"}, {17844, 0, "10"}, {17848, 0, "B"}, {17849, 0, "20"},
               {17849, 1, "30"}, {17849, 2, "40"}}}),
         {{9677, 0, "A"}, {9678, 0, "10"}, {9677, 1, "B"}, {9679, 1, "20"}, {9677, 2, kOthers},
          {9678, 2, "70"}}},
        {__LINE__, "exactly three rows: no others line",
         Join({Selected({"3041"}), {{17844, 0, "10"}, {17844, 1, "20"}, {17849, 0, "30"}}}),
         {{9678, 0, "10"}, {9678, 1, "20"}, {9678, 2, "30"}, {9677, 2, RV_NULL}}},
        {__LINE__, "small business, no single amount, three amounts: the first and the others",
         Join({Selected({"3041"}), {{17812, 0, "1000"}, {17813, 0, "2000"}, {17814, 0, "3000"}}}),
         {{9680, 0, "小規模企業共済"}, {9681, 0, "1000"}, {9682, 0, "1000"},
          {9680, 1, kOthers}, {9681, 1, "5000"}, {9682, 1, "5000"}}},
        {__LINE__, "small business with its single amount: W and one line of the others",
         Join({Selected({"3041"}), {{17828, 0, "9000"}, {17813, 0, "2000"}, {17814, 0, "3000"}}}),
         {{9680, 0, kW}, {9681, 0, "9000"}, {9680, 1, kOthers}, {9681, 1, "5000"}}},
        {__LINE__, "small business, one amount: its own line",
         Join({Selected({"3041"}), {{17828, 0, "9000"}, {17814, 0, "3000"}}}),
         {{9680, 1, "心身障害者扶養共済"}, {9681, 1, "3000"}, {9682, 1, "3000"}}},
        {__LINE__, "a life kind with detail rows: B and B - A, no text",
         Join({Selected({"3041"}), {{17829, 0, "40000"}, {17830, 0, "100000"}, {17853, 0, "X生命"}}}),
         {{9683, 0, RV_NULL}, {9684, 0, "100000"}, {9685, 0, "60000"}}},
        {__LINE__, "without detail rows: W and B",
         Join({Selected({"3041"}), {{17829, 0, "40000"}, {17830, 0, "100000"}}}),
         {{9683, 0, kW}, {9684, 0, "100000"}, {9685, 0, RV_NULL}}},
        {__LINE__, "earthquake: 50,000 on a salary statement and no certificate amount: W, total null",
         Join({Selected({"3041", "3011"}), {{17587, 0, "50000"}, {17840, 0, "30000"}}}),
         {{9698, 0, kW}, {9699, 0, RV_NULL}}},
        {__LINE__, "earthquake with the certificate amount: rule of the certificates",
         Join({Selected({"3041", "3011"}), {{17587, 0, "50000"}, {17839, 0, "20000"}, {17840, 0, "30000"}}}),
         {{9698, 0, kW}, {9699, 0, "30000"}, {9700, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
