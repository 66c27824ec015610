// The averaging of fluctuating and occasional income, made through the kit's
// fixture: scenarios worked out by hand from the statement's rules. The two
// lists are loaded with their rows, every item of a list with the same rows,
// as the database layer loads a list's table. The return's taxable incomes
// 9064 (form B) and 9761 (page 3) and page 1's total income 9020 stand in as
// inputs.
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Averaging : public CRvKitTest {
protected:
    // The fluctuating list with f rows and the occasional list with o rows.
    static std::vector<std::pair<int, int>> Lists(int f, int o)
    {
        std::vector<std::pair<int, int>> rows;
        for (int id : {10815, 10816, 10817, 10818, 10819, 10821})
            rows.push_back({id, f});
        for (int id : {10822, 10823, 10824, 10825, 10826, 10828})
            rows.push_back({id, o});
        return rows;
    }
    void Runs(const std::vector<RvScenario>& scenarios) { RunLoaded({"SITE_HEN"}, Lists(1, 1), scenarios); }
};

TEST_F(Averaging, RowsAndTheirTotals)
{
    // clang-format off
    RunLoaded({"SITE_HEN"}, Lists(2, 1), {
        {__LINE__, "two fluctuating rows and an occasional row",
         {{10816, 0, "2000000"}, {10817, 0, "300000"}, {10818, 0, "0"},
          {10816, 1, "1500000"}, {10817, 1, "200000"}, {10818, 1, "0"},
          {10823, 0, "800000"}, {10824, 0, "100000"}, {10825, 0, "50000"},
          {10831, 0, "1000000"}, {10832, 0, "2000000"}},
         {{10819, 0, "1700000"}, {10819, 1, "1300000"}, {10820, 0, "3000000"}, {10821, 1, "2"},
          {10826, 0, "650000"}, {10827, 0, "650000"}, {10828, 0, "1"},
          {10833, 0, "1500000"}, {10834, 0, RV_NULL}, {10835, 0, "2150000"}}},
        {__LINE__, "a row of subtractions only is a loss; empty rows add nothing",
         {{10817, 1, "40000"}, {10818, 1, "10000"}},
         {{10819, 0, RV_NULL}, {10819, 1, "-50000"}, {10820, 0, "-50000"}, {10826, 0, RV_NULL}, {10827, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Averaging, AmountSubjectToAveraging)
{
    // F: this year's fluctuating income (one row), R: the occasional income
    // (one row), P1 and P2: the earlier years.
    auto f = [](const char* amount) { return RvCell{10816, 0, amount}; };
    auto r = [](const char* amount) { return RvCell{10823, 0, amount}; };
    // clang-format off
    Runs({
        {__LINE__, "F 3,000,000 above the average 1,500,000",
         {f("3000000"), {10831, 0, "1000000"}, {10832, 0, "2000000"}},
         {{10833, 0, "1500000"}, {10834, 0, RV_NULL}, {10835, 0, "1500000"}}},
        {__LINE__, "the average 3,000,000 above F 2,000,000: the occasional income",
         {f("2000000"), r("500000"), {10831, 0, "4000000"}, {10832, 0, "2000000"}},
         {{10833, 0, RV_NULL}, {10835, 0, "500000"}}},
        {__LINE__, "the average above F and no occasional income: 0",
         {f("2000000"), r("0"), {10831, 0, "4000000"}, {10832, 0, "2000000"}},
         {{10833, 0, RV_NULL}, {10835, 0, "0"}}},
        {__LINE__, "no earlier years: the whole F with the occasional income",
         {f("1000000"), r("300000")},
         {{10833, 0, RV_NULL}, {10834, 0, "1000000"}, {10835, 0, "1300000"}}},
        {__LINE__, "no occasional income: the part above the average",
         {f("2500000"), r("0"), {10831, 0, "2000000"}, {10832, 0, "2000000"}},
         {{10833, 0, "500000"}, {10835, 0, "500000"}}},
        {__LINE__, "an average below 0: the whole F",
         {f("800000"), {10831, 0, "-1000000"}}, {{10833, 0, "800000"}, {10834, 0, RV_NULL}, {10835, 0, "800000"}}},
        {__LINE__, "the part above the average is cut to whole yen",
         {f("1000000"), {10831, 0, "1000001"}, {10832, 0, "0"}}, {{10833, 0, "499999"}}},
        {__LINE__, "a loss in F without earlier years: the occasional income alone",
         {{10817, 0, "100000"}, r("400000")}, {{10834, 0, "-100000"}, {10835, 0, "400000"}}},
        // Nothing is subject to averaging (Income Tax Act art. 90): 0, so
        // that the tax below is the tax table's.
        {__LINE__, "nothing entered: 0", {}, {{10833, 0, RV_NULL}, {10834, 0, RV_NULL}, {10835, 0, "0"}}},
        {__LINE__, "the average above F without occasional income: 0",
         {f("2000000"), {10831, 0, "4000000"}, {10832, 0, "2000000"}}, {{10833, 0, RV_NULL}, {10835, 0, "0"}}},
    });
    // clang-format on
}

// The averaging applies only where the fluctuating and the occasional income
// of the year (the occasional income alone while the fluctuating income is
// at most half the two earlier years' together) are at least 20 % of the
// total income, page 1's 9020 (Income Tax Act art. 90(1)); below it the
// amount subject to averaging is 0 and the tax the table's.
TEST_F(Averaging, AFifthOfTheTotalIncome)
{
    m_StandInFirst.push_back(9020);
    auto f = [](const char* amount) { return RvCell{10816, 0, amount}; };
    auto r = [](const char* amount) { return RvCell{10823, 0, amount}; };
    const RvCell p1{10831, 0, "1500000"}, p2{10832, 0, "1000000"};
    // clang-format off
    Runs({
        {__LINE__, "F 2,000,000 just below 20 % of 10,000,001 (2,000,000.2): 0",
         {f("2000000"), p1, p2, {9020, 0, "10000001"}}, {{10833, 0, "750000"}, {10835, 0, "0"}}},
        {__LINE__, "F 2,000,000, exactly 20 % of 10,000,000: the part above the average",
         {f("2000000"), p1, p2, {9020, 0, "10000000"}}, {{10833, 0, "750000"}, {10835, 0, "750000"}}},
        {__LINE__, "F not above half the earlier years: R 500,000 alone, below 20 % of 2,600,000",
         {f("2000000"), r("500000"), {10831, 0, "3000000"}, {10832, 0, "2000000"}, {9020, 0, "2600000"}},
         {{10835, 0, "0"}}},
        {__LINE__, "F equal to half the earlier years: R 400,000 alone, 20 % of 2,000,000",
         {f("2000000"), r("400000"), {10831, 0, "2000000"}, {10832, 0, "2000000"}, {9020, 0, "2000000"}},
         {{10833, 0, "0"}, {10835, 0, "400000"}}},
        {__LINE__, "no earlier years: F and R together, 1,300,000 of 6,500,000",
         {f("1000000"), r("300000"), {9020, 0, "6500000"}}, {{10835, 0, "1300000"}}},
    });
    // clang-format on
}

TEST_F(Averaging, TheAveragedTax)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9064, 9761});
    // A (10835) is the occasional income alone; T (10836) is 9064 unless
    // page 3 (sheet kind 50) is selected.
    // clang-format off
    Runs({
        {__LINE__, "T above A: 8,400,000 adjusted at 15 %, 1,600,000 special",
         {{10823, 0, "2000000"}, {9064, 0, "10000000"}},
         {{10835, 0, "2000000"}, {10836, 0, "10000000"}, {10837, 0, "8400000"}, {10838, 0, "1600000"},
          {10839, 0, RV_NULL}, {10840, 0, RV_NULL}, {10841, 0, "1296000"}, {10842, 0, "15"}, {10843, 0, "240000"},
          {10844, 0, "1536000"}}},
        {__LINE__, "T not above A: a fifth cut to thousands at 5 %",
         {{10823, 0, "5000000"}, {9064, 0, "1234567"}},
         {{10837, 0, RV_NULL}, {10838, 0, RV_NULL}, {10839, 0, "246000"}, {10840, 0, "988567"},
          {10841, 0, "12300"}, {10842, 0, "5"}, {10843, 0, "49428"}, {10844, 0, "61728"}}},
        // Nothing subject to averaging: A is 0, the whole T is the adjusted
        // income and the tax is the table's, 10,000,000 x 33 % - 1,536,000 =
        // 1,764,000 (Income Tax Act art. 89, 90); the rate 17.64 cut to 17
        // applies to a special income of 0.
        {__LINE__, "no amount subject to averaging: the tax table's tax",
         {{9064, 0, "10000000"}},
         {{10835, 0, "0"}, {10836, 0, "10000000"}, {10837, 0, "10000000"}, {10838, 0, "0"}, {10839, 0, RV_NULL},
          {10840, 0, RV_NULL}, {10841, 0, "1764000"}, {10842, 0, "17"}, {10843, 0, "0"}, {10844, 0, "1764000"}}},
        {__LINE__, "no taxable income: nothing",
         {{10823, 0, "2000000"}}, {{10837, 0, RV_NULL}, {10839, 0, RV_NULL}, {10844, 0, RV_NULL}}},
        {__LINE__, "an adjusted income of 0: no rate, and no tax on the special income",
         {{10823, 0, "10000"}, {9064, 0, "4000"}},
         {{10839, 0, "0"}, {10840, 0, "4000"}, {10842, 0, RV_NULL}, {10843, 0, "0"}}},
        {__LINE__, "page 3 selected: its taxable income",
         Join({Selected({"50"}), {{9761, 0, "8000000"}, {9064, 0, "10000000"}}}), {{10836, 0, "8000000"}},
         {{{{371, 0, "FALSE"}}, {{10836, 0, "10000000"}}}}},
    });
    // clang-format on
}

TEST_F(Averaging, DisplayAmounts)
{
    // clang-format off
    Runs({
        {__LINE__, "10830 set: it alone", {{10830, 0, "500000"}, {10823, 0, "300000"}, {10829, 0, "70000"}},
         {{10845, 0, "500000"}, {10846, 0, RV_NULL}, {10847, 0, RV_NULL}}},
        {__LINE__, "10830 empty: the occasional income", {{10823, 0, "300000"}, {10829, 0, "70000"}},
         {{10845, 0, RV_NULL}, {10846, 0, "300000"}, {10847, 0, RV_NULL}}},
        {__LINE__, "both empty: 10829", {{10829, 0, "70000"}},
         {{10845, 0, RV_NULL}, {10846, 0, RV_NULL}, {10847, 0, "70000"}}},
    });
    // clang-format on
}

// The statement's item classes, counted by their class-name prefix.
TEST_F(Averaging, ItemClassesOfTheFamily)
{
    MakeFamilies({"SITE_HEN"});
    EXPECT_EQ(CountItemClasses(10815, 10848, "CRvSITE_HEN_").classes, 19);
}

}  // namespace
