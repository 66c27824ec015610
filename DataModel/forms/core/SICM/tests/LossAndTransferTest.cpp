// The loss carried forward on a return that is not blue and the adjusted
// total-transfer amounts, as scenarios worked out by hand from the rules of
// the tax form. Page 4 and its annex, page 1 of form B, the income-by-kind
// sheet and the transfer-income statement (two rows of 13885) are
// stand-ins; item 9 is the blue (position 0) or white (1) choice.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class LossAndTransfer : public CRvKitTest {
protected:
    // The scenarios give the income-by-kind sheet's transfer amounts by hand
    // (7915, 7916, 7941, 7942 and sections D and E): they stand in as plain
    // inputs, as they did before those items were calculated.
    LossAndTransfer()
    {
        m_StandInFirst = {7915, 7916, 7941, 7942};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9003, 9005, 9007})
            m_StandInFirst.push_back(id);
        for (int id = 8128; id <= 8349; ++id)
            m_StandInFirst.push_back(id);
        // The comprehensive-transfer breakdown's differences, calculated
        // there; the scenarios give them by hand.
        for (int id : {14069, 14090, 14191, 14210})
            m_StandInFirst.push_back(id);
        // The loss return's page 4 (1) amounts, calculated there; the
        // scenarios give them by hand.
        for (int id : {9881, 9894, 9895, 9920})
            m_StandInFirst.push_back(id);
        // The damage rows' net amounts and the loss copy of page 4 (2), and
        // the disaster-loss annex's net amounts and loss splits, calculated
        // there; the scenarios give them by hand.
        for (int id : {10084, 10094, 10106, 10334, 10363, 10364, 10366})
            m_StandInFirst.push_back(id);
    }
};

TEST_F(LossAndTransfer, LossCarriedForwardOnAWhiteReturn)
{
    const std::vector<RvCell> white = {{9, 0, "1"}};
    Run({"SICM", "Kihon"},
        {
            {__LINE__, "a blue return: blank", {{9, 0, "0"}, {10084, 0, "100000"}, {9881, 0, "-300000"}},
             {{7764, 0, N}}, {{{{9, 0, "1"}}, {{7764, 0, "-300000"}}}}},
            {__LINE__, "no losses of page 4 (二): blank", Join({white, {{9920, 0, "-1000"}}}), {{7764, 0, N}}},
            {__LINE__, "a loss without page 1's incomes: the larger of page 4 (一)'s loss and the rest",
             Join({white, {{10084, 0, "100000"}, {9881, 0, "-300000"}, {9920, 0, "-200000"}, {10106, 0, "-100000"}}}),
             {{7764, 0, "-300000"}}, {{{{10106, 0, "-400000"}}, {{7764, 0, "-100000"}}}}},
            {__LINE__, "set against page 1's incomes",
             Join({white, {{10084, 0, "100000"}, {9003, 0, "-40000"}, {9005, 0, "-80000"}, {10094, 0, "50000"},
                           {9007, 0, "-20000"}}}),
             {{7764, 0, "-120000"}}},
            {__LINE__, "a loss of 0 carries nothing", Join({white, {{10084, 0, "0"}}}), {{7764, 0, N}}},
            {__LINE__, "the annex's losses and carried amounts",
             Join({white, Selected({"65"}),
                   {{10084, 0, "999"}, {10334, 0, "100000"}, {9881, 0, "-300000"}, {9920, 0, "-200000"},
                    {10363, 0, "-50000"}, {10364, 0, "-150000"}, {10366, 0, "-50000"}, {10106, 0, "-900000"}}}),
             {{7764, 0, "-250000"}}},
            {__LINE__, "the first of a pair that is set",
             Join({white, {{10084, 0, "100000"}, {9895, 0, "-70000"}}}), {{7764, 0, "-70000"}},
             {{{{9894, 0, "-10000"}}, {{7764, 0, "-10000"}}}}},
        });
}

TEST_F(LossAndTransfer, AdjustedTotalTransfers)
{
    // Positions: pattern 7 (14053) and 8 (14074) 1 the short-term resp. the
    // long-term total transfer; patterns 9 (14177) and 10 (14196) 1
    // short-term, 2 long-term.
    RunLoaded({"SICM"}, {{13885, 2}},
              {
                  {__LINE__, "both amounts 0 or more: the base", {{7916, 0, "0"}, {7942, 0, "0"}, {14053, 0, "1"},
                                                                  {14054, 0, "TRUE"}, {14069, 0, "-5"}},
                   {{7773, 0, "0"}, {7775, 0, "0"}}},
                  {__LINE__, "nothing entered: the base", {{7942, 0, "100"}}, {{7773, 0, N}, {7775, 0, "100"}}},
                  {__LINE__, "a flagged loss less a gain raise the short-term amount",
                   {{7916, 0, "500000"}, {7942, 0, "-100000"}, {14053, 0, "1"}, {14054, 0, "TRUE"},
                    {14069, 0, "-500000"}, {14177, 1, "1"}, {14191, 1, "200000"}, {7941, 0, "0"}},
                   {{7773, 0, "800000"}, {7775, 0, "-100000"}},
                   {{{{14054, 0, "FALSE"}}, {{7773, 0, "500000"}}},
                    {{{14054, 0, "TRUE"}, {14191, 1, "600000"}}, {{7773, 0, "500000"}}}}},
                  {__LINE__, "a negative dialog amount counts as 0",
                   {{7916, 0, "500000"}, {7942, 0, "-1"}, {7941, 0, "-50000"}}, {{7773, 0, "500000"}}},
                  {__LINE__, "the long-term amount",
                   {{7916, 0, "10"}, {7942, 0, "-100000"}, {14074, 0, "1"}, {14075, 0, "TRUE"}, {14090, 0, "-300000"},
                    {14196, 1, "2"}, {14210, 1, "100000"}, {7915, 0, "50000"}},
                   {{7775, 0, "50000"}, {7773, 0, "10"}}},
                  {__LINE__, "section D", {{8145, 0, "-1"}, {8175, 0, "0"}, {14053, 0, "1"}, {14054, 0, "TRUE"},
                                           {14069, 0, "-1000"}},
                   {{7774, 0, "999"}, {7776, 0, "0"}}},
              });
}

}  // namespace
