// The special-provision article text: the article numbers, the housing-loan
// marks from the computation sheet and from the salary statements.
// Scenarios worked out by hand; the calculated figures it reads are given by
// hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SisxProvisions : public CRvKitTest {
protected:
    SisxProvisions()
    {
        for (int id : {6063, 6220, 7360, 7500, 7779, 8613, 8614, 8615, 9197, 9198, 9199, 8516, 9073, 10867, 10900,
                       10881, 10874, 10907, 10946, 10886, 10918, 11008, 10941, 11038, 9651, 9676, 9704})
            m_StandInFirst.push_back(id);
    }

    // The sheet's items as an opened record has them (the texts are read by
    // no item here).
    void Provisions(const std::vector<RvScenario>& scenarios) { Run({"SISX"}, {"RvSISX_200"}, scenarios); }
};

// The computation sheet with the credit on form B's page 1.
std::vector<RvCell> Sheet(const char* kind, const char* rate, std::vector<RvCell> more)
{
    return Join({{{9073, 0, "100000"}, {11008, 0, "200000"}, {11038, 0, kind}, {10941, 0, rate}}, more});
}

TEST_F(SisxProvisions, ArticleNumbers)
{
    // clang-format off
    Provisions({
        {__LINE__, "nothing applies: empty text", {{9073, 0, "100000"}}, {{9660, 0, ""}, {9661, 0, RV_NULL}}},
        {__LINE__, "two donations on form B: in order, joined",
         {{9197, 0, "5000"}, {9198, 0, "3000"}}, {{9660, 0, "措法41の18、措法41の18の2"}}},
        {__LINE__, "doctors' amount 0: not shown", {{6063, 0, "0"}}, {{9660, 0, ""}}},
        {__LINE__, "doctors' amount 1, 27 and 41の18の3 of form A",
         {{7500, 0, "1"}, {7779, 0, "TRUE"}, {8615, 0, "1"}}, {{9660, 0, "措法26、措法27、措法41の18の3"}}},
    });
    // clang-format on
}

TEST_F(SisxProvisions, FromTheComputationSheet)
{
    // clang-format off
    Provisions({
        {__LINE__, "kind 1, rate 2, residence from Reiwa 3.6.1",
         Sheet("1", "2", {{10867, 0, "20210601"}}), {{9660, 0, "(認)令和3年6月1日居住開始(特)"}}},
        {__LINE__, "rate 2 from Reiwa 4: no mark",
         Sheet("5", "2", {{10867, 0, "20220101"}}), {{9660, 0, "令和4年1月1日居住開始"}}},
        {__LINE__, "rate 3, kind 1 contract in the window, 60 square metres",
         Sheet("1", "3", {{10867, 0, "20210601"}, {10881, 0, "1"}, {10874, 0, "20201101"}, {10886, 0, "60"}}),
         {{9660, 0, "(認)令和3年6月1日居住開始(特特)"}}},
        {__LINE__, "the same with 45 square metres",
         Sheet("1", "3", {{10867, 0, "20210601"}, {10881, 0, "1"}, {10874, 0, "20201101"}, {10886, 0, "45"}}),
         {{9660, 0, "(認)令和3年6月1日居住開始(特特特)"}}},
        {__LINE__, "rate 3, early contract and the special mark 10946",
         Sheet("1", "3", {{10867, 0, "20210601"}, {10881, 0, "2"}, {10874, 0, "20201101"}, {10946, 0, "1"}}),
         {{9660, 0, "(認)令和3年6月1日居住開始(特特)"}}},
        {__LINE__, "rate 3 without a window, before Reiwa 4", Sheet("5", "3", {{10867, 0, "20210601"}}),
         {{9660, 0, "令和3年6月1日居住開始(特)"}}},
        {__LINE__, "quake-proofed home: no (特) step", Sheet("10", "3", {{10867, 0, "20210601"}}),
         {{9660, 0, "(震)令和3年6月1日居住開始"}}},
        {__LINE__, "renovation: the second date, (特) at rate 3", Sheet("7", "3", {{10867, 0, "20210601"},
         {10900, 0, "20210701"}}), {{9660, 0, "(増)令和3年7月1日居住開始(特)"}}},
        {__LINE__, "second portion only, before Reiwa 3", Sheet("6", "3", {{10900, 0, "20201001"}}),
         {{9660, 0, "令和2年10月1日居住開始(特特)"}}},
        {__LINE__, "rate 4: empty", Sheet("1", "4", {{10867, 0, "20210601"}}), {{9660, 0, ""}}},
        {__LINE__, "kind 0: empty", Sheet("0", "2", {{10867, 0, "20210601"}}), {{9660, 0, ""}}},
        {__LINE__, "the credit 0: empty",
         Join({Sheet("1", "2", {{10867, 0, "20210601"}}), {{11008, 0, "0"}}}), {{9660, 0, ""}}},
        {__LINE__, "no credit on either page: empty",
         Join({Sheet("1", "2", {{10867, 0, "20210601"}}), {{9073, 0, RV_NULL}}}), {{9660, 0, ""}}},
    });
    // clang-format on
}

TEST_F(SisxProvisions, FromTheSalaryStatements)
{
    const std::vector<RvCell> two = {{17588, 0, RV_NULL}, {17588, 1, "120000"}, {17599, 1, "20220310"},
                                     {17604, 1, "13"},    {17599, 0, "20210101"}, {17604, 0, "2"},
                                     {8516, 0, "50000"}};
    // clang-format off
    Provisions({
        {__LINE__, "the first statement with an amount: its date and code 13",
         Join({Selected({"3011"}), two}), {{9660, 0, "(認)令和4年3月10日居住開始(特特)"}}},
        {__LINE__, "code 8: the date without marks",
         Join({Selected({"3011"}), two, {{17604, 1, "8"}}}), {{9660, 0, "令和4年3月10日居住開始"}}},
        {__LINE__, "the second pair too",
         Join({Selected({"3011"}), two, {{17607, 1, "20220401"}, {17612, 1, "15"}}}),
         {{9660, 0, "(認)令和4年3月10日居住開始(特特)、令和4年4月1日居住開始(特特特)"}}},
        {__LINE__, "the housing-loan statement selected: nothing",
         Join({Selected({"3011", "200"}), two}), {{9660, 0, ""}}},
        {__LINE__, "statements not selected: nothing", two, {{9660, 0, ""}}},
    });
    // clang-format on
}

}  // namespace
