// The resident tax's housing-loan credit, its shares and the statement
// credits, as scenarios worked out by hand from the rules of the tax form.
// Page 1 of form A (8510 taxable income, 8512 tax, 8513 earlier credits, 8516
// housing-loan credit) and of form B (9064, 9066, 9067, 9070, 9073), page 3,
// the tax calculation sheet and the foreign tax credit statement are
// stand-ins; 36 is the designated-city flag.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class ResidentCredits : public CRvKitTest {
protected:
    // Page 1 of form A calculates the taxable income, its tax, the dividend
    // and the housing-loan credits, and the tax calculation sheet its levies
    // and credits; the scenarios give them by hand. The higher housing-loan
    // limit 14802 is the sheet's own item, typed over (0 or 1).
    ResidentCredits()
    {
        m_StandInFirst = {8510,  8512,  8513,  8516,  14735, 14737, 14738,
                          14739, 14740, 14757, 14759, 14760, 14761, 14762,
                          // the residents' foreign tax credit statement: its local limits, margins and credits
                          11549, 11552, 11556, 11557, 11619, 11622, 11634, 11637};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9064, 9066, 9067, 9070, 9073})
            m_StandInFirst.push_back(id);
        // The taxable amounts of page 3, calculated there.
        for (int id : {9761, 9790, 9793})
            m_StandInFirst.push_back(id);
    }
};

TEST_F(ResidentCredits, HousingLoanCredit)
{
    const std::vector<RvCell> formA = {{5, 0, "0"}, {8510, 0, "3000000"}};
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "within 97,500", Join({formA, {{8516, 0, "50000"}}}), {{7816, 0, "50000"}}},
            {__LINE__, "the higher limit", Join({formA, {{8516, 0, "120000"}, {14802, 0, "1", IDC_IC_INPUT}}}),
             {{7816, 0, "120000"}}, {{{{14802, 0, "0"}}, {{7816, 0, "97500"}}}, {{{8510, 0, "1000000"}}, {{7816, 0, "50000"}}}}},
            {__LINE__, "the income tax takes the whole credit",
             Join({formA, {{8516, 0, "150000"}, {8512, 0, "200000"}}}), {{7816, 0, "0"}},
             {{{{8513, 0, "100000"}}, {{7816, 0, "50000"}}}}},
            {__LINE__, "no amounts: blank", {{5, 0, "0"}}, {{7816, 0, N}}},
            {__LINE__, "form B with page 3",
             {{5, 0, "1"}, {9073, 0, "200000"}, {9066, 0, "150000"}, {9067, 0, "30000"}, {9070, 0, "20000"},
              {9064, 0, "500000"}},
             {{7816, 0, "25000"}},
             {{{{375, 0, "50"}, {371, 0, "TRUE"}, {9761, 0, "1000000"}, {9790, 0, "400000"}, {9793, 0, "100000"}},
               {{7816, 0, "75000"}}}}},
        });
}

TEST_F(ResidentCredits, HousingLoanShares)
{
    const std::vector<RvCell> credit = {{5, 0, "0"}, {8510, 0, "3000000"}, {8516, 0, "10001"}};
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "not a designated city", credit, {{7817, 0, "6000"}, {7818, 0, "4001"}},
             {{{{36, 0, "TRUE"}}, {{7817, 0, "8000"}, {7818, 0, "2001"}}}}},
            {__LINE__, "no credit: 0", {}, {{7817, 0, "0"}, {7818, 0, "0"}}},
        });
}

TEST_F(ResidentCredits, StatementCredits)
{
    Run({"SICM"},
        {
            {__LINE__, "within the remaining levy",
             {{14735, 0, "100000"}, {14737, 0, "20000"}, {14738, 0, "30000"}, {14739, 0, "15000"}, {14740, 0, "5000"},
              {11552, 0, "50000"}, {11557, 0, "10000"}, {11622, 0, "3000"}, {11637, 0, "2000"}},
             {{7819, 0, "30000"}}, {{{{14735, 0, "10000"}}, {{7819, 0, "0"}}}, {{{14735, 0, "200000"}}, {{7819, 0, "45000"}}}}},
            {__LINE__, "no statement credit: blank", {{14757, 0, "100000"}}, {{7820, 0, N}, {7819, 0, N}}},
            {__LINE__, "the prefectural share",
             {{14757, 0, "40000"}, {14759, 0, "1000"}, {14760, 0, "2000"}, {14761, 0, "3000"}, {14762, 0, "4000"},
              {11549, 0, "50000"}, {11556, 0, "20000"}, {11619, 0, "1000"}, {11634, 0, "500"}},
             {{7820, 0, "30000"}}, {{{{11556, 0, "30000"}}, {{7820, 0, "21500"}}}}},
            {__LINE__, "no levy: the empty levy counts as 0 and is the smaller", {{11552, 0, "5000"}}, {{7819, 0, N}}},
        });
}

}  // namespace
