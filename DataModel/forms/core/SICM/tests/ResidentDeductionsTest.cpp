// The resident-tax deductions, as scenarios worked out by hand from the
// rules of the tax form: the same inputs as the income-tax deductions with
// the resident tax's bands, amounts and caps, its total income 7758 and its
// total income amount 7761 (stand-ins), and the salary withholding
// statements (form kind 3011, two rows of 17622) as a source of premiums.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class ResidentDeductions : public CRvKitTest {
protected:
    // The scenarios give the return calculation's other parts' amounts by hand (7758, 7761, 7832): they stand in as plain inputs, as
    // they did before those items were calculated.
    // The medical dialog's figures on page 1 of form A (8504, 8505), which
    // that page calculates, are given by hand too, and so are the premium
    // lines of page 2 (8706, 8712, 8718, 8724, 8730, 8736, 8742), which show
    // their twins there, and the insurance-premium box 9357 of form B's page 2.
    ResidentDeductions()
    {
        m_StandInFirst = {7758, 7761, 7832, 8504, 8505, 8706, 8712, 8718, 8724, 8730, 8736, 8742, 9357};
    }
};

const std::vector<RvCell> kFormA = {{5, 0, "0"}};

TEST_F(ResidentDeductions, CasualtyLossAndMedicalExpenses)
{
    Run({"SICM"},
        {
            {__LINE__, "casualty loss against a tenth of the resident-tax amount",
             Join({kFormA, {{8773, 0, "1000000"}, {7761, 0, "3000000"}, {8775, 0, "200000"}, {7832, 0, "1"}}}),
             {{7796, 0, "700000"}}, {{{{8773, 0, N}}, {{7796, 0, N}}}}},
            {__LINE__, "medical expenses with the medical statement",
             Join({kFormA, Selected({"160"}), {{8504, 0, "150000"}, {7761, 0, "1000000"}}}), {{7799, 0, "100000"}}},
            {__LINE__, "no statement: the ordinary deduction", Join({kFormA, {{8504, 0, "150000"}, {7761, 0, "1000000"}}}),
             {{7799, 0, "100000"}}, {{{{8505, 0, "50000"}}, {{7799, 0, "50000"}}}, {{{8505, 0, "140000"}}, {{7799, 0, "0"}}}}},
        });
}

TEST_F(ResidentDeductions, EarthquakeInsurance)
{
    const std::vector<RvCell> statements = Selected({"3011"});
    RunLoaded({"SICM"}, {{17622, 2}},
              {
                  {__LINE__, "half of 30,001 raised", Join({kFormA, {{8736, 0, "30001"}}}), {{7797, 0, "15001"}},
                   {{{{8736, 0, "70000"}}, {{7797, 0, "25000"}}}}},
                  {__LINE__, "long-term bands", Join({kFormA, {{8742, 0, "5000"}}}), {{7797, 0, "5000"}},
                   {{{{8742, 0, "15000"}}, {{7797, 0, "10000"}}}, {{{8742, 0, "15001"}}, {{7797, 0, "10000"}}},
                    {{{8742, 0, "5001"}}, {{7797, 0, "5001"}}}}},
                  {__LINE__, "40,000 and 12,000: 28,500 capped", Join({kFormA, {{8736, 0, "40000"}, {8742, 0, "12000"}}}),
                   {{7797, 0, "25000"}}},
                  {__LINE__, "a statement of 50,000 drops the long-term premiums",
                   Join({kFormA, statements, {{8736, 0, "1000"}, {8742, 0, "30000"}, {17587, 1, "50000"}}}),
                   {{7797, 0, "25000"}}, {{{{17587, 1, "49999"}}, {{7797, 0, "10500"}}}}},
                  {__LINE__, "premiums from the statements' rows",
                   Join({kFormA, statements,
                         {{8826, 0, "TRUE"}, {8736, 0, "40000"}, {17587, 0, "20000"}, {17614, 0, "8000"},
                          {17587, 1, "6000"}}}),
                   {{7797, 0, "15500"}},
                   {{{{8826, 0, "FALSE"}, {9531, 0, "TRUE"}}, {{7797, 0, "15500"}}},
                    {{{371, 0, "FALSE"}}, {{7797, 0, "20000"}}}}},
              });
}

TEST_F(ResidentDeductions, LifeInsurance)
{
    const std::vector<RvCell> statements = Selected({"3011"});
    RunLoaded({"SICM"}, {{17622, 2}},
              {
                  {__LINE__, "no premiums", kFormA, {{7798, 0, N}}},
                  {__LINE__, "old general 80,000 alone", Join({kFormA, {{8712, 0, "80000"}}}), {{7798, 0, "35000"}}},
                  {__LINE__, "new general 12,001 raised", Join({kFormA, {{8706, 0, "12001"}}}), {{7798, 0, "12001"}},
                   {{{{8706, 0, "12000"}}, {{7798, 0, "12000"}}}, {{{8706, 0, "56001"}}, {{7798, 0, "28000"}}}}},
                  {__LINE__, "new and old together within 28,000",
                   Join({kFormA, {{8718, 0, "20000"}, {8724, 0, "20000"}}}), {{7798, 0, "28000"}}},
                  {__LINE__, "every part at its cap: 98,000 within 70,000",
                   Join({kFormA, {{8712, 0, "80000"}, {8724, 0, "80000"}, {8730, 0, "60000"}}}), {{7798, 0, "70000"}}},
                  {__LINE__, "from the statements' rows while the choice says so",
                   Join({kFormA, statements, {{8826, 0, "TRUE"}, {8706, 0, "50000"}, {17594, 0, "10000"}, {17594, 1, "2000"}}}),
                   {{7798, 0, "12000"}}, {{{{8826, 0, "FALSE"}}, {{7798, 0, "26500"}}}}},
                  {__LINE__, "form B's choice on form B",
                   {{5, 0, "1"}, {375, 0, "3011"}, {371, 0, "TRUE"}, {9531, 0, "TRUE"}, {9357, 0, "80000"}, {17598, 1, "15001"}},
                   {{7798, 0, "15001"}}},
              });
}

TEST_F(ResidentDeductions, PersonalStatusAndBasicDeduction)
{
    const std::vector<RvCell> spouse = {{79, 0, "花子"}, {98, 0, "0"}, {87, 0, "0", IDC_IC_INPUT}};
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "divorced: only with a dependant", {{70, 0, "TRUE"}, {72, 0, "3"}, {7758, 0, "3000000"}},
             {{7800, 0, N}},
             {{{{261, 0, "一郎"}}, {{7800, 0, "260000"}}},
              {{{287, 0, "TRUE"}}, {{7800, 0, "260000"}}},
              {{{72, 0, "0"}, {286, 0, "1"}}, {{7800, 0, "260000"}}}}},
            {__LINE__, "widow and single parent at 5,000,000",
             {{70, 0, "TRUE"}, {73, 0, "TRUE"}, {72, 0, "1"}, {7758, 0, "5000000"}},
             {{7800, 0, N}, {7801, 0, "300000"}}, {{{{7758, 0, "5000001"}}, {{7800, 0, N}, {7801, 0, N}}}}},
            {__LINE__, "single parent without a total income", {{73, 0, "TRUE"}}, {{7801, 0, "300000"}}},
            {__LINE__, "working student", {{74, 0, "TRUE"}, {7758, 0, "750000"}}, {{7802, 0, "260000"}},
             {{{{7758, 0, "750001"}}, {{7802, 0, N}}}}},
            {__LINE__, "taxpayer special, spouse living together, two ordinary dependants",
             Join({{{4, 0, "山田"}, {68, 0, "2"}, {89, 0, "3"}},
                   spouse,
                   {{261, 0, "一郎"}, {275, 0, "1"}, {261, 1, "二郎"}, {275, 1, "1"}, {287, 1, "TRUE"}}}),
             {{7805, 0, "TRUE"}, {7803, 0, "1350000"}}, {{{{79, 0, N}}, {{7805, 0, "FALSE"}, {7803, 0, "820000"}}}}},
            {__LINE__, "nobody disabled", {{4, 0, "山田"}}, {{7803, 0, N}}},
            {__LINE__, "basic deduction", {{7758, 0, "24000000"}}, {{7821, 0, "430000"}},
             {{{{7758, 0, "24000001"}}, {{7821, 0, "290000"}}},
              {{{7758, 0, "24500001"}}, {{7821, 0, "150000"}}},
              {{{7758, 0, "25000000"}}, {{7821, 0, "150000"}}},
              {{{7758, 0, "25000001"}}, {{7821, 0, N}}},
              {{{7758, 0, N}}, {{7821, 0, "430000"}}}}},
        });
}

TEST_F(ResidentDeductions, Spouse)
{
    auto income = [](const char* v) { return RvCell{87, 0, v, IDC_IC_INPUT}; };
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "the spouse counts", {{79, 0, "花子"}, {98, 0, "3"}, income("480000")},
             {{7805, 0, "TRUE"}, {7806, 0, "FALSE"}, {7804, 0, N}},
             {{{{98, 0, "1"}}, {{7805, 0, "FALSE"}}},
              {{{98, 0, "0"}, income("480001")}, {{7805, 0, "FALSE"}}},
              {{{99, 0, "TRUE"}, {101, 0, "300000"}}, {{7805, 0, "TRUE"}, {7806, 0, "TRUE"}}},
              {{{101, 0, "480001"}}, {{7805, 0, "FALSE"}}},
              {{{79, 0, N}, {101, 0, "0"}}, {{7805, 0, "FALSE"}}}}},
            {__LINE__, "the spouse deduction",
             {{79, 0, "花子"}, {98, 0, "0"}, income("100000"), {7758, 0, "9000000"}, {86, 0, "70", IDC_IC_INPUT}},
             {{7804, 0, "380000"}},
             {{{{7758, 0, "9000001"}}, {{7804, 0, "260000"}}},
              {{{86, 0, N, IDC_IC_INPUT}}, {{7804, 0, "220000"}}},
              {{{7758, 0, "9500001"}}, {{7804, 0, "110000"}}},
              {{{7758, 0, N}}, {{7804, 0, "330000"}}},
              {{{7758, 0, "10000001"}}, {{7806, 0, "FALSE"}, {7804, 0, N}}}}},
            {__LINE__, "the special spouse deduction", {{79, 0, "花子"}, {98, 0, "0"}, income("480000"), {7758, 0, "9200000"}},
             {{7807, 0, N}},
             {{{income("480001")}, {{7807, 0, "220000"}}},
              {{income("999999")}, {{7807, 0, "220000"}}},
              {{income("1330001")}, {{7807, 0, "0"}}},
              {{{98, 0, "3"}}, {{7807, 0, N}}},
              {{{98, 0, "0"}, {99, 0, "TRUE"}, {101, 0, "1000001"}, {7758, 0, "8000000"}}, {{7807, 0, "310000"}}}}},
        });
}

TEST_F(ResidentDeductions, Dependants)
{
    auto age = [](int row, const char* v) { return RvCell{268, row, v, IDC_IC_INPUT}; };
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "by kind", {{261, 0, "一郎"}, age(0, "19")}, {{7809, 0, "450000"}, {7808, 0, "450000"}},
             {{{age(0, "10")}, {{7809, 0, N}, {7808, 0, N}}},
              {{age(0, "70"), {273, 0, "1"}}, {{7809, 0, "450000"}}},
              {{{273, 0, "0"}}, {{7809, 0, "380000"}}},
              {{age(0, "40")}, {{7809, 0, "330000"}}},
              {{{287, 0, "TRUE"}}, {{7809, 0, "330000"}}},
              {{{277, 0, "TRUE"}}, {{7809, 0, N}}},
              {{{279, 0, "2"}}, {{7809, 0, "330000"}}}}},
            {__LINE__, "moved into a band without the stored kind: the row is cleared",
             {{261, 0, "一郎"}, age(0, "72"), {273, 0, "1"}}, {{7809, 0, "450000"}},
             {{{age(0, "20")}, {{7809, 0, N}}}}},
            {__LINE__, "three rows",
             {{261, 0, "一郎"}, age(0, "40"), {261, 1, "二郎"}, age(1, "5"), {261, 2, "三郎"}, age(2, "20")},
             {{7809, 0, "330000"}, {7809, 1, N}, {7809, 2, "450000"}, {7808, 0, "780000"}}},
        });
}

}  // namespace
