// The carry-over figures, as scenarios worked out by hand from the rules of
// the split: the losses A, B and C are items 10319, 10320 and 10321 with
// their sign reversed (0 is no loss), T is item 9994 reversed when it is
// below 0, K item 7762 reversed, P and Q items 10361 and 10362. The items of
// page 4 of the loss return and of the return calculation stand in as
// inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "values/CmxIsValueFmDate.h"

using namespace kittest;

namespace {

// The return calculation's 7762 is a calculated item of its own family; the
// split's tests give it as an input in its place.
class CarryOverItems : public CRvKitTest {
protected:
    // The loss return's forestry loss 9994 is calculated on its page 4 (1);
    // the scenarios give it by hand.
    // The disaster-loss annex's splits of 7762 (10319 to 10321) are
    // calculated there; the scenarios give them by hand.
    CarryOverItems() { m_StandInFirst = {7762, 9994, 10319, 10320, 10321}; }
    void Runs(const std::vector<RvScenario>& scenarios) { Run({"SIDataDlg"}, {"RvKurikosi"}, scenarios); }
};

// The inputs of the split: 10319, 10320, 10321, 9994, 10361, 10362, 7762.
std::vector<RvCell> Inputs(const char* a, const char* b, const char* c, const char* t, const char* p, const char* q,
                           const char* k)
{
    return {{10319, 0, a}, {10320, 0, b}, {10321, 0, c}, {9994, 0, t}, {10361, 0, p}, {10362, 0, q}, {7762, 0, k}};
}

// The six outputs 365 to 370.
std::vector<RvCell> Outputs(const char* leftA, const char* usedA, const char* leftB, const char* usedB,
                            const char* leftC, const char* usedC)
{
    return {{365, 0, leftA}, {366, 0, usedA}, {367, 0, leftB}, {368, 0, usedB}, {369, 0, leftC}, {370, 0, usedC}};
}

constexpr const char* N = RV_NULL;

TEST_F(CarryOverItems, TheSplitWithoutAFirstLoss)
{
    Runs(
        {
            {__LINE__, "every input empty: every output null", {}, Outputs(N, N, N, N, N, N)},
            {__LINE__, "a first loss of 0 is none; B less T is left over",
             Inputs("0", "-800000", N, "-300000", N, N, N), Outputs(N, N, "500000", "300000", N, N)},
            {__LINE__, "B equal to T: the last way is not allowed", Inputs(N, "-300000", N, "-300000", N, N, N),
             Outputs(N, N, N, N, N, N)},
            {__LINE__, "a negative C stays as it is", Inputs(N, "-800000", "50000", "-300000", N, N, N),
             Outputs(N, N, "500000", "300000", "-50000", N)},
            {__LINE__, "T within C and P: P from B, the rest from C",
             Inputs(N, "-500000", "-400000", "-300000", "100000", "50000", N),
             Outputs(N, N, "400000", "100000", "200000", "200000")},
            {__LINE__, "T beyond C and P: C used up, the rest from B",
             Inputs(N, "-500000", "-100000", "-300000", "100000", "50000", N),
             Outputs(N, N, "300000", "200000", N, "100000")},
            {__LINE__, "no Q: B used up, the rest from C", Inputs(N, "-200000", "-400000", "-300000", N, N, N),
             Outputs(N, N, N, "200000", "300000", "100000")},
            {__LINE__, "with C, Q and T above P the first way wins over B used up",
             Inputs(N, "-200000", "-400000", "-300000", "100000", "50000", N),
             Outputs(N, N, "100000", "100000", "200000", "200000")},
            {__LINE__, "a 9994 of 0 or above is no amount to set against: B is left over whole",
             Inputs(N, "-800000", N, "300000", N, N, N), Outputs(N, N, "800000", N, N, N)},
        });
}

TEST_F(CarryOverItems, TheSplitWithAFirstLoss)
{
    Runs(
        {
            {__LINE__, "A beyond R, R above 0: the first pair adds up to K - B - C",
             Inputs("-1000000", "-800000", N, "-300000", N, N, "-2100000"),
             Outputs("1000000", "300000", "800000", N, N, N)},
            {__LINE__, "every part given",
             Inputs("-1000000", "-500000", "-300000", "-800000", "100000", "200000", "-3000000"),
             Outputs("1700000", "500000", "400000", "100000", "100000", "200000")},
            {__LINE__, "R not above 0: A left over, T distributed the last way",
             Inputs("-500000", "-300000", "-200000", "-100000", "100000", "50000", N),
             Outputs("500000", N, "200000", "100000", "200000", N)},
            {__LINE__, "A within R: A used up, T - A distributed, a negative B remainder kept",
             Inputs("-100000", "-300000", N, "-500000", N, N, N), Outputs(N, "100000", "-100000", "400000", N, N)},
            {__LINE__, "no T: a positive A is left over", Inputs("-200000", "-300000", N, "50000", N, N, N),
             Outputs("200000", N, "300000", N, N, N)},
            {__LINE__, "no T: a negative A is used up and -A distributed", Inputs("200000", "-300000", N, "0", N, N, N),
             Outputs(N, "-200000", "100000", "200000", N, N)},
        });
}

TEST_F(CarryOverItems, EveryRunWritesAllSixOutputs)
{
    const std::vector<RvCell> split = Inputs("0", "-800000", N, "-300000", N, N, N);
    Runs(
        {
            {__LINE__,
             "an input no result depends on changes nothing",
             split,
             Outputs(N, N, "500000", "300000", N, N),
             {{{{10335, 0, "12345"}, {10349, 0, "-1"}, {10350, 0, "7"}}, Outputs(N, N, "500000", "300000", N, N)}}},
            {__LINE__,
             "a run after a change overwrites what the outputs held",
             split,
             Outputs(N, N, "500000", "300000", N, N),
             {{{{367, 0, "1"}, {369, 0, "2"}, {10362, 0, "0"}}, Outputs(N, N, "500000", "300000", N, N)},
              {{{10320, 0, "-300000"}}, Outputs(N, N, N, N, N, N)}}},
        });
}

TEST_F(CarryOverItems, ThePersonalCodeAndTheDateOneYearOn)
{
    Runs(
        {
            {__LINE__,
             "the personal code",
             {{2, 0, "K-0042"}},
             {{362, 0, "K-0042"}},
             {{{{2, 0, RV_NULL}}, {{362, 0, RV_NULL}}}}},
            {__LINE__, "the year after, kept to the year", {{10, 0, "20241231"}}, {{363, 0, "20250101"}}},
            {__LINE__, "from 29 February", {{10, 0, "20240229"}}, {{363, 0, "20250101"}}},
            {__LINE__, "no date", {}, {{363, 0, RV_NULL}}},
        });
}

// 2018 one year on is 2019, whose 1 January lies in the old era: it is taken
// as the first year of the new one.
TEST_F(CarryOverItems, TheYear2019IsTheFirstYearOfTheNewEra)
{
    struct Case {
        int line;
        const char* date;
        const char* era;  // the era's two-kanji name of item 363
    };
    const Case cases[] = {
        {__LINE__, "20180315", "令和"},
        {__LINE__, "20181231", "令和"},
        {__LINE__, "20170101", "平成"},
        {__LINE__, "20240501", "令和"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        MakeFamilies({"SIDataDlg"});
        std::string why;
        ASSERT_TRUE(SetValue({10, 0, c.date}, why)) << why;
        CIDObject::zCalcAll();
        const CCmxIsValueFmDate date = CIDObject::zGetDateValue(363, 0);
        ASSERT_FALSE(date.IsNull());
        const CString era = date.GetFormat("ＷＷ", 1, 1, 0);
        EXPECT_EQ(std::string(era.GetString()), c.era);
    }
}

}  // namespace
