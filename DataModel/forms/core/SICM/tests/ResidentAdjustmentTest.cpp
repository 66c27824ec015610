// The resident tax's adjustment deduction, as scenarios worked out by hand
// from the rules of the tax form: its base 7812 from the tax calculation
// sheet (14698, 14720, 14722), the total of the differences 7813 between page
// 2's income-tax deductions (form A 88xx, form B 95xx) and the sheet's
// resident-tax deductions (146xx), and the municipal and prefectural shares
// 7814 and 7815 by the designated-city flag 36. Sheet, pages and the
// resident-tax total income 7758 are stand-ins.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class ResidentAdjustment : public CRvKitTest {
protected:
    // The scenarios give by hand what other families calculate: the
    // resident-tax total income and the income-by-kind sheet's amount (7758,
    // 7878), the tax calculation sheet's deductions and taxable amounts, and
    // the person deductions of return form A's dialog D3360. They stand in as
    // plain inputs, as they did before those items were calculated.
    ResidentAdjustment()
    {
        m_StandInFirst = {7758,  7878,  8818,  8819,  8820,  8821,  8822,  8823,  8824,  14687,
                          14688, 14689, 14690, 14691, 14692, 14693, 14698, 14720, 14722};
        // The widow deduction of dialog D3360 of return form B, calculated
        // there.
        m_StandInFirst.push_back(9519);
    }
};

const std::vector<RvCell> kFormA = {{5, 0, "0"}};

// The base B in 14698 and the differences D through the dependants of page 2
// (D is that difference plus the basic part of 50,000).
std::vector<RvCell> BaseAndDifferences(const char* base, const char* dependants)
{
    return Join({kFormA, {{14698, 0, base}, {8824, 0, dependants}}});
}

TEST_F(ResidentAdjustment, TheShares)
{
    const std::vector<RvCell> city = {{36, 0, "TRUE"}};
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "B 1,500,000 and D 60,000", BaseAndDifferences("1500000", "10000"),
             {{7812, 0, "1500000"}, {7813, 0, "60000"}, {7814, 0, "1800"}, {7815, 0, "1200"}},
             {{city, {{7814, 0, "2400"}, {7815, 0, "600"}}}}},
            {__LINE__, "B 2,100,000 and D 120,000: the minimums", BaseAndDifferences("2100000", "70000"),
             {{7813, 0, "120000"}, {7814, 0, "1500"}, {7815, 0, "1000"}},
             {{city, {{7814, 0, "2000"}, {7815, 0, "500"}}}}},
            {__LINE__, "B 2,010,000 and D 120,000", BaseAndDifferences("2010000", "70000"),
             {{7814, 0, "3300"}, {7815, 0, "2200"}}},
            {__LINE__, "the fraction of a yen is kept", BaseAndDifferences("1234567", "1950000"),
             {{7813, 0, "2000000"}, {7814, 0, "37037.01"}, {7815, 0, "24691.34"}}},
            {__LINE__, "above a total income of 25,000,000: blank",
             Join({BaseAndDifferences("1500000", "10000"), {{7758, 0, "25000001"}}}),
             {{7812, 0, N}, {7814, 0, N}, {7815, 0, N}}, {{{{7758, 0, "25000000"}}, {{7814, 0, "1800"}}}}},
            {__LINE__, "the base's three amounts", {{14698, 0, "100"}, {14720, 0, "20"}, {14722, 0, "3"}},
             {{7812, 0, "123"}}},
        });
}

TEST_F(ResidentAdjustment, TheDifferences)
{
    auto income = [](const char* v) { return RvCell{87, 0, v, IDC_IC_INPUT}; };
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "no differences: the basic part", kFormA, {{7813, 0, "50000"}}},
            {__LINE__, "a widow's difference cut to ten-thousands",
             Join({kFormA, {{8818, 0, "270000"}, {14687, 0, "260000"}}}), {{7813, 0, "60000"}},
             {{{{8818, 0, "275000"}}, {{7813, 0, "60000"}}}, {{{8818, 0, "250000"}}, {{7813, 0, "50000"}}}}},
            {__LINE__, "form B", {{5, 0, "1"}, {8818, 0, "999999"}, {9519, 0, "270000"}, {14687, 0, "260000"}},
             {{7813, 0, "60000"}}},
            {__LINE__, "the spouse only with a resident-tax spouse deduction",
             Join({kFormA, {{8822, 0, "380000"}}}), {{7813, 0, "50000"}},
             {{{{14691, 0, "330000"}}, {{7813, 0, "100000"}}}}},
            {__LINE__, "the special spouse's fixed part",
             Join({kFormA, {{14692, 0, "1"}, income("490000"), {7758, 0, "9200000"}}}), {{7813, 0, "90000"}},
             {{{income("550000")}, {{7813, 0, "50000"}}},
              {{income("500000")}, {{7813, 0, "70000"}}},
              {{{7758, 0, "10000001"}}, {{7813, 0, "50000"}}},
              {{{7758, 0, "9000000"}, income("499999")}, {{7813, 0, "100000"}}}}},
            {__LINE__, "a single parent", Join({kFormA, {{14688, 0, "1"}}}), {{7813, 0, "60000"}},
             {{{{60, 0, "1"}}, {{7813, 0, "100000"}}}, {{{60, 0, "0"}}, {{7813, 0, "60000"}}}}},
            {__LINE__, "working student, disability and dependants",
             Join({kFormA, {{8820, 0, "270000"}, {14689, 0, "260000"}, {8821, 0, "750000"}, {14690, 0, "530000"},
                            {8824, 0, "630000"}, {14693, 0, "450000"}}}),
             {{7813, 0, "460000"}}},
        });
}

TEST_F(ResidentAdjustment, NoDividendItems)
{
    Run({"SICM"}, {{__LINE__, "blank", {{7878, 0, "1000"}}, {{7810, 0, N}, {7811, 0, N}}}});
}

}  // namespace
