// Section E of the income-by-kind sheet: general and listed shares, futures,
// forest and listed dividends, as scenarios worked out by hand from its
// rules. The dialog items and the carry-forward items that the section reads
// are made as plain inputs, so that a scenario gives them directly; the
// transfer-source choices (3194 for shares, 3274 for listed dividends) are
// the dialogs' own items, initially position 0.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

const std::vector<int> kStandIns = {
    3195, 3196, 3197, 3198, 3199, 3200, 3202,                    // D3180, part A
    3203, 3204, 3205, 3206, 3207, 3208, 3209, 3210,              // D3180, part B
    3218, 3219, 3222, 3223,                                      // D3200
    3230,                                                        // D3210
    3275, 3276, 3277, 3278, 3279, 3282,                          // D3230
    8406, 8409, 8399, 8407, 8408,                                // the carry-forward deductions
    11900, 11940, 12036, 12037, 12078, 12081,                    // the share transfer statements' results
    12105, 12178, 12365, 12366, 12422, 12423, 12424, 12427,      // the statement for specified rights and its attachment
};

class SectionE : public CRvKitTest {
protected:
    SectionE()
    {
        m_StandInFirst.assign(kStandIns.begin(), kStandIns.end());
        // The loss-offset statement's boxes are given by hand, as plain inputs.
        m_StandInFirst.insert(m_StandInFirst.end(), {16563, 16565});
        // The futures loss of page 3, calculated there.
        m_StandInFirst.push_back(9834);
        // The futures amount of the loss return's page 4 (2), calculated
        // there; the scenarios give it by hand.
        m_StandInFirst.push_back(10183);
        // So is the futures loss carried of the disaster-loss annex (3).
        m_StandInFirst.push_back(10540);
    }
    void RunE(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                // The return calculation's loss-offsetting controls are
                // built; the scenarios write the plain amounts they write, so
                // the factory makes none of them.
                for (int id = 7597; id <= 7618; ++id)
                    m_Factory->MadeByTest(id);
                m_Factory->MakeFamilies({"SIST"});
            },
            scenarios);
    }
};

// A selection row of a sheet kind that is not selected (row 0).
const std::vector<RvCell> kNotSelected280 = {{375, 0, "280"}, {371, 0, "FALSE"}};

TEST_F(SectionE, GeneralShares)
{
    RunE({
        {__LINE__, "the dialog's figures, no statement selected",
         {{3195, 0, "株式等"}, {3196, 0, "甲証券"}, {3197, 0, "1000000"}, {3198, 0, "150000"}, {3199, 0, "5000"},
          {3200, 0, "600000"}, {3202, 0, "100000"}, {8406, 0, "50000"}},
         {{8261, 0, "株式等"}, {8262, 0, "甲証券"}, {8263, 0, "1000000"}, {8264, 0, "150000"}, {8265, 0, "5000"},
          {8266, 0, "600000"}, {8267, 0, "600000"}, {8268, 0, "50000"}, {8269, 0, "100000"},
          {8270, 0, "500000"}}},
        {__LINE__, "the share statement selected without a figure: the dialog's income",
         Join({Selected({"220"}), {{3194, 0, "0"}, {3200, 0, "600000"}}}),
         {{8267, 0, "600000"}}},
        {__LINE__, "the share statement's figure in place of the dialog's",
         Join({Selected({"220"}), {{3194, 0, "0"}, {3200, 0, "600000"}, {11900, 0, "1500000"}, {3202, 0, "200000"}}}),
         {{8267, 0, "1500000"}, {8270, 0, "1300000"}}},
        {__LINE__, "typed in: the dialog's income whatever the statement gives",
         Join({Selected({"220"}), {{3194, 0, "2"}, {3200, 0, "600000"}, {11900, 0, "1500000"}}}),
         {{8267, 0, "600000"}}},
        {__LINE__, "the breakdown as the source: the statement of specified rights",
         Join({Selected({"300"}), {{3194, 0, "1"}, {3200, 0, "600000"}, {12105, 0, "700000"}}}),
         {{8267, 0, "700000"}}},
        {__LINE__, "both statements: the ordinary one decides, its null gives the dialog's",
         Join({Selected({"220", "300"}), {{3200, 0, "600000"}, {12105, 0, "700000"}}}),
         {{8267, 0, "600000"}}},
        {__LINE__, "an empty choice takes the statement's figure",
         Join({{{3194, 0, N}, {3200, 0, "600000"}, {11900, 0, "1500000"}}, Selected({"220"})}),
         {{8267, 0, "1500000"}}},
    });
}

TEST_F(SectionE, FuturesWithTheCarryForwardOfTheFormInUse)
{
    const std::vector<RvCell> futures = {{3218, 0, "1000000"}, {3219, 0, "200000"}, {3223, 0, "300000"},
                                         {9834, 0, "200000"},  {10540, 0, "100000"}, {10183, 0, "50000"},
                                         {3222, 0, "400000"},  {8409, 0, "250000"}};
    RunE({
        {__LINE__, "the loss return's second sheet without the disaster annex", futures,
         {{8271, 0, "1000000"}, {8272, 0, "200000"}, {8273, 0, "800000"}, {8274, 0, "500000"}, {8275, 0, "250000"},
          {8276, 0, "400000"}, {8277, 0, "750000"}}},
        {__LINE__, "the separate-taxation form", Join({futures, Selected({"50"})}), {{8277, 0, "600000"}}},
        {__LINE__, "the disaster annex", Join({futures, Selected({"65"})}), {{8277, 0, "700000"}}},
        {__LINE__, "the separate-taxation form before the annex", Join({futures, Selected({"65", "50"})}),
         {{8277, 0, "600000"}}},
        {__LINE__, "a loss and a carry-forward above the income are stored as 0",
         Join({Selected({"50"}), {{3218, 0, "100000"}, {3219, 0, "300000"}, {3223, 0, "300000"}, {9834, 0, "1"}}}),
         {{8273, 0, "0"}, {8274, 0, "0"}, {8277, 0, "0"}}},
        {__LINE__, "a carry-forward above the income", Join({Selected({"50"}), {{3218, 0, "500000"}, {9834, 0, "900000"}}}),
         {{8273, 0, "500000"}, {8277, 0, "0"}}},
        {__LINE__, "no futures figures", {}, {{8273, 0, N}, {8274, 0, N}, {8277, 0, N}}},
    });
}

TEST_F(SectionE, ForestThroughStepsFourAndFive)
{
    const std::vector<RvCell> forest = {{3224, 0, "5000000"}, {3225, 0, "2000000"}, {3226, 0, "500000"},
                                        {8284, 0, "2400000"}, {8282, 0, "2300000"}, {8289, 0, "2200000"},
                                        {3230, 0, "300000"},  {8399, 0, "123"},     {16563, 0, "111"},
                                        {16565, 0, "222"}};
    RunE({
        {__LINE__, "the plain amounts of the controls", forest,
         {{8278, 0, "5000000"}, {8279, 0, "2000000"}, {8280, 0, "3000000"}, {8281, 0, "500000"},
          {8286, 0, "2500000"}, {8285, 0, "2400000"}, {8283, 0, "2300000"}, {8287, 0, "2300000"},
          {8290, 0, "2200000"}, {8291, 0, "123"}, {8292, 0, "300000"}, {8293, 0, "2000000"}}},
        {__LINE__, "the loss-offsetting statement selected", Join({forest, Selected({"280"})}),
         {{8285, 0, "111"}, {8283, 0, "222"}, {8287, 0, "222"}, {8293, 0, "-299778"}, {8290, 0, "2200000"}},
         {{{{371, 0, "FALSE"}}, {{8285, 0, "2400000"}, {8283, 0, "2300000"}, {8287, 0, "2300000"}}}}},
        {__LINE__, "the statement in the rows but not selected", Join({forest, kNotSelected280}),
         {{8285, 0, "2400000"}, {8283, 0, "2300000"}}},
        {__LINE__, "no forest figures", {}, {{8280, 0, N}, {8286, 0, N}, {8283, 0, N}, {8287, 0, N}, {8293, 0, N}}},
    });
}

TEST_F(SectionE, ListedShareLossAgainstListedDividends)
{
    // Choice 1 (the breakdown) for both shares and dividends.
    const std::vector<RvCell> breakdown = {{3194, 0, "1"}, {3274, 0, "1"}};
    RunE({
        {__LINE__, "a loss of 800,000 against dividends of 500,000",
         Join({breakdown, {{3210, 0, "-800000"}, {3209, 0, "0"}, {3276, 0, "500000"}}}),
         {{8331, 0, "0"}, {8332, 0, "-800000"}, {8343, 0, "500000"}, {8333, 0, "-300000"}, {8330, 0, "-300000"},
          {8334, 0, "-300000"}, {8344, 0, "0"}, {8345, 0, "0"}, {8346, 0, "0"}}},
        {__LINE__, "a loss of 300,000: absorbed, 200,000 of dividends left",
         Join({breakdown, {{3210, 0, "-300000"}, {3276, 0, "500000"}}}),
         {{8333, 0, "0"}, {8344, 0, "200000"}, {8346, 0, "200000"}}},
        {__LINE__, "no transfer loss: the dialog's income and the dividends' balance",
         Join({breakdown, {{3209, 0, "400000"}, {3276, 0, "500000"}, {3277, 0, "100000"}}}),
         {{8333, 0, "400000"}, {8334, 0, "400000"}, {8343, 0, "400000"}, {8344, 0, "400000"}}},
        {__LINE__, "dividend expenses above the revenue: a balance of 0",
         Join({breakdown, {{3276, 0, "100000"}, {3277, 0, "300000"}}}),
         {{8343, 0, "0"}, {8344, 0, "0"}, {8346, 0, "0"}}},
        {__LINE__, "no dividends: no income", Join({breakdown, {{3210, 0, "-100000"}}}),
         {{8343, 0, N}, {8344, 0, N}, {8346, 0, N}, {8333, 0, "-100000"}}},
        {__LINE__, "empty choices take the same branch",
         {{3194, 0, N}, {3274, 0, N}, {3210, 0, "-800000"}, {3276, 0, "500000"}},
         {{8333, 0, "-300000"}, {8344, 0, "0"}}},
        {__LINE__, "the copies and the carry-forward",
         Join({breakdown, {{3203, 0, "上場株式"}, {3204, 0, "乙証券"}, {3205, 0, "900000"}, {3206, 0, "20000"},
                           {3207, 0, "3000"}, {3208, 0, "50000"}, {3209, 0, "300000"}, {8407, 0, "10000"},
                           {3275, 0, "丙銀行"}, {3276, 0, "80000"}, {3278, 0, "4000"}, {3279, 0, "12000"},
                           {3282, 0, "30000"}, {8408, 0, "7000"}}}),
         {{8325, 0, "上場株式"}, {8326, 0, "乙証券"}, {8327, 0, "900000"}, {8328, 0, "20000"}, {8329, 0, "3000"},
          {8335, 0, "10000"}, {8336, 0, "50000"}, {8337, 0, "250000"}, {8338, 0, "丙銀行"}, {8339, 0, "80000"},
          {8341, 0, "4000"}, {8342, 0, "12000"}, {8347, 0, "7000"}, {8348, 0, "30000"}, {8349, 0, "50000"}}},
    });
}

TEST_F(SectionE, ListedSharesAndDividendsFromTheAnnexes)
{
    RunE({
        {__LINE__, "annex 310, choice 0: its loss as a negative figure",
         Join({Selected({"310"}), {{3194, 0, "0"}, {3209, 0, "50000"}, {12036, 0, "400000"}}}),
         {{8333, 0, "-400000"}}},
        {__LINE__, "annex 310 without a loss: the dialog's income",
         Join({Selected({"310"}), {{3194, 0, "0"}, {3209, 0, "50000"}}}),
         {{8333, 0, "50000"}}},
        {__LINE__, "annex 320 before 310",
         Join({Selected({"310", "320"}), {{3194, 0, "0"}, {12036, 0, "400000"}, {12365, 0, "250000"}}}),
         {{8333, 0, "-250000"}}},
        {__LINE__, "choice 0 without an annex: the dialog's income, the transfer loss not offset",
         {{3194, 0, "0"}, {3209, 0, "70000"}, {3210, 0, "-800000"}, {3276, 0, "500000"}},
         {{8333, 0, "70000"}}},
        {__LINE__, "dividends typed in while annex 320 is selected: the balance after the loss",
         Join({Selected({"320"}), {{3274, 0, "2"}, {3276, 0, "500000"}, {3210, 0, "-200000"}, {12366, 0, "1"},
                                   {12427, 0, "999"}}}),
         {{8344, 0, "300000"}, {8346, 0, "300000"}}},
        {__LINE__, "dividends from annex 320", 
         Join({Selected({"320"}), {{3274, 0, "0"}, {3276, 0, "500000"}, {12366, 0, "450000"}, {12427, 0, "420000"}}}),
         {{8344, 0, "450000"}, {8345, 0, "450000"}, {8346, 0, "420000"}}},
        {__LINE__, "annex 320 without its income: null, not 100M",
         Join({Selected({"320"}), {{3274, 0, "0"}, {3276, 0, "500000"}, {12366, 0, "450000"}}}),
         {{8345, 0, "450000"}, {8346, 0, N}}},
        {__LINE__, "dividends from annex 310",
         Join({Selected({"310"}), {{3274, 0, "0"}, {3276, 0, "500000"}, {12037, 0, "330000"}, {12081, 0, "310000"}}}),
         {{8344, 0, "330000"}, {8346, 0, "310000"}}},
        {__LINE__, "choice 0 without an annex: the balance",
         {{3274, 0, "0"}, {3276, 0, "500000"}, {3210, 0, "-200000"}},
         {{8344, 0, "500000"}, {8346, 0, "500000"}}},
        {__LINE__, "the breakdown with annex 310 selected: offset here, the income from the annex",
         Join({Selected({"310"}), {{3274, 0, "1"}, {3276, 0, "500000"}, {3210, 0, "-200000"}, {12081, 0, "310000"}}}),
         {{8344, 0, "300000"}, {8346, 0, "310000"}}},
        {__LINE__, "listed shares' income from the share statement",
         Join({Selected({"220"}), {{3194, 0, "0"}, {3209, 0, "50000"}, {11940, 0, "700000"}}}),
         {{8330, 0, "50000"}, {8334, 0, "700000"}}},
        {__LINE__, "listed shares' income less annex 310's carry-forward",
         Join({Selected({"310"}), {{3194, 0, "1"}, {3209, 0, "800000"}, {12078, 0, "300000"}}}),
         {{8333, 0, "800000"}, {8334, 0, "500000"}}},
        {__LINE__, "listed shares' income less annex 320's three figures",
         Join({Selected({"320"}), {{3194, 0, "1"}, {3209, 0, "800000"}, {12422, 0, "100000"}, {12423, 0, "200000"},
                                   {12424, 0, "50000"}}}),
         {{8334, 0, "450000"}}},
        {__LINE__, "listed shares typed in: the income as it is",
         Join({Selected({"220"}), {{3194, 0, "2"}, {3209, 0, "800000"}, {11940, 0, "1"}}}),
         {{8334, 0, "800000"}}},
        {__LINE__, "the statement of specified rights without a figure: the income",
         Join({Selected({"300"}), {{3194, 0, "1"}, {3209, 0, "800000"}, {12178, 0, N}}}),
         {{8334, 0, "800000"}}},
        {__LINE__, "listed shares' income from the statement of specified rights",
         Join({{{3194, 0, "1"}, {3209, 0, "800000"}, {12178, 0, "650000"}}, Selected({"300"})}),
         {{8334, 0, "650000"}}},
        {__LINE__, "listed shares typed in with a transfer loss: offset against the dividends, then as it is",
         Join({Selected({"320"}), {{3194, 0, "2"}, {3274, 0, "1"}, {3209, 0, "0"}, {3210, 0, "-800000"},
                                   {3276, 0, "500000"}, {12365, 0, "250000"}, {12422, 0, "100000"}}}),
         {{8333, 0, "-300000"}, {8330, 0, "-300000"}, {8334, 0, "-300000"}}},
        {__LINE__, "dividends from annex 320 without its figure: null, not the balance",
         Join({{{3274, 0, "0"}, {3276, 0, "500000"}, {12427, 0, "420000"}}, Selected({"320"})}),
         {{8343, 0, "500000"}, {8344, 0, N}, {8345, 0, N}, {8346, 0, "420000"}}},
    });
}

// With several statements and annexes selected, each rule takes the one that
// comes first in its own order: the listed shares' income the share statement
// (220), then that of specified rights (300), then annex 310, then 320; the
// offsetting and the dividends annex 320 before 310. The sheets are selected
// after the figures are given, so that a rule that does not follow the
// selection keeps the figure it had and fails.
TEST_F(SectionE, ListedSharesAndDividendsWithSeveralSheetsSelected)
{
    const std::vector<RvCell> shares = {{3194, 0, "1"},        {3209, 0, "800000"},  {11940, 0, "700000"},
                                        {12178, 0, "650000"},  {12078, 0, "300000"}, {12422, 0, "100000"},
                                        {12423, 0, "200000"},  {12424, 0, "50000"}};
    const std::vector<RvCell> dividends = {{3274, 0, "0"},       {3276, 0, "500000"},  {12366, 0, "450000"},
                                           {12037, 0, "330000"}, {12427, 0, "420000"}, {12081, 0, "310000"}};
    RunE({
        {__LINE__, "the share statement before that of specified rights",
         Join({shares, Selected({"300", "220"})}), {{8334, 0, "700000"}}},
        {__LINE__, "the share statement without a figure: the income, not the other statement's",
         Join({shares, {{11940, 0, N}}, Selected({"300", "220"})}), {{8334, 0, "800000"}}},
        {__LINE__, "the statement of specified rights before annex 310",
         Join({shares, Selected({"310", "300"})}), {{8334, 0, "650000"}}},
        {__LINE__, "that statement without a figure: the income, not less the annex's",
         Join({shares, {{12178, 0, N}}, Selected({"310", "300"})}), {{8334, 0, "800000"}}},
        {__LINE__, "annex 310 before 320 for the income", Join({shares, Selected({"320", "310"})}),
         {{8334, 0, "500000"}}},
        {__LINE__, "the offsetting from annex 310, the annex selected last",
         Join({{{3194, 0, "0"}, {3209, 0, "50000"}, {12036, 0, "400000"}, {12365, 0, "250000"}}, Selected({"310"})}),
         {{8333, 0, "-400000"}, {8330, 0, "-400000"}}},
        {__LINE__, "annex 320 before 310 for the offsetting",
         Join({{{3194, 0, "0"}, {3209, 0, "50000"}, {12036, 0, "400000"}, {12365, 0, "250000"}},
               Selected({"310", "320"})}),
         {{8333, 0, "-250000"}}},
        {__LINE__, "annex 320 before 310 for the dividends", Join({dividends, Selected({"310", "320"})}),
         {{8344, 0, "450000"}, {8345, 0, "450000"}, {8346, 0, "420000"}}},
    });
}

}  // namespace
