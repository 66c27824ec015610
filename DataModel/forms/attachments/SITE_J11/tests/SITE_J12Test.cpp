// Sheet 2 of the housing-loan credit statement, as scenarios worked out by
// hand: the credit lines of each kind (rate, cut to hundreds, cap), the
// renovation triples, the credit amount that sheet 1 adds up, the printed
// items, and the chain from the joint-debt table to the credit. Sheet 1's
// limited balance 10990 is switched to input and typed where a scenario is
// about sheet 2 alone.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class HousingLoanSheet2 : public CRvKitTest {
protected:
    HousingLoanSheet2() { m_PrintOptionsOff = true; }
    // Every item of the sheet and of its print copies made, the lines that
    // no item reads included.
    void Run(const std::vector<RvScenario>& scenarios)
    {
        CRvKitTest::Run({"SITE_J11"}, {"RvSITE_J12", "RvSITE_J2P", "RvSITE_J2J"}, scenarios);
    }
};

// A date by its parts (era 5 令和, 4 平成): the dwelling's move-in 10867,
// its further date 10874, the extension's move-in 10900 and its further date
// 10907.
std::vector<RvCell> Date(int era, const char* e, const char* y, const char* m = "6", const char* d = "1")
{
    return {{era, 0, e}, {era + 1, 0, y}, {era + 2, 0, m}, {era + 3, 0, d}};
}
std::vector<RvCell> MovedIn(const char* y, const char* e = "5") { return Date(10868, e, y); }
std::vector<RvCell> Extension(const char* y) { return Date(10901, "5", y); }
// Kind, acquisition code, special code and the balance (typed into 10990).
std::vector<RvCell> Case(const char* kind, const char* k, const char* s, const char* balance)
{
    return {{11038, 0, kind}, {10881, 0, k}, {10946, 0, s}, {10990, 0, balance, 2}};
}
std::vector<RvCell> Rate(const char* c) { return {{10941, 0, c}}; }

TEST_F(HousingLoanSheet2, CreditLinesOfKinds1To4)
{
    // clang-format off
    Run({
        {__LINE__, "kind 1, year 6, new: 350,000 capped at 315,000", Join(Case("1", "1", "0", "50000000"), MovedIn("6")),
         {{11118, 0, "50000000"}, {11119, 0, "315000"}, {11121, 0, N}, {11123, 0, N}, {11125, 0, N}, {11127, 0, N}, {11008, 0, "315000"}}},
        {__LINE__, "kind 1, year 6, code 2: no line", Join(Case("1", "2", "0", "50000000"), MovedIn("6")),
         {{11119, 0, N}, {11121, 0, N}, {11123, 0, N}, {11125, 0, N}, {11127, 0, N}}},
        {__LINE__, "kind 1, year 6, special code 8: the second line", Join(Case("1", "3", "8", "40000000"), MovedIn("6")),
         {{11119, 0, N}, {11121, 0, "280000"}}},
        {__LINE__, "kind 1, year 4, code 4", Join(Case("1", "4", "0", "20000000"), MovedIn("4")), {{11121, 0, N}, {11123, 0, "140000"}}},
        {__LINE__, "kind 1, 2018, raised rate: 600,000 capped at 500,000", Join({Case("1", "0", "0", "60000000"), MovedIn("30", "4"), Rate("2")}),
         {{11125, 0, "500000"}, {11127, 0, N}}},
        {__LINE__, "kind 1, 2018, rate 1: capped at 300,000", Join({Case("1", "0", "0", "60000000"), MovedIn("30", "4"), Rate("1")}),
         {{11125, 0, N}, {11127, 0, "300000"}}},
        {__LINE__, "kind 1, 2018, empty rate: no line", Join({Case("1", "0", "0", "60000000"), MovedIn("30", "4"), {{10941, 0, N}}}),
         {{11125, 0, N}, {11127, 0, N}}},
        {__LINE__, "kind 1, no balance", Join(Case("1", "1", "0", N), MovedIn("6")), {{11118, 0, N}, {11119, 0, N}}},
        {__LINE__, "kind 1, negative balance: 0", Join(Case("1", "1", "0", "-100"), MovedIn("6")), {{11118, 0, "0"}, {11119, 0, "0"}}},
        {__LINE__, "kind 3, year 5: 86,419.746 cut to 86,400", Join(Case("3", "3", "0", "12345678"), MovedIn("5")),
         {{11133, 0, N}, {11135, 0, "86400"}, {11137, 0, N}}},
        {__LINE__, "kind 3, year 5, code 2", Join(Case("3", "2", "0", "10000000"), MovedIn("5")), {{11135, 0, "70000"}}},
        {__LINE__, "kind 3, year 6: capped at 245,000", Join(Case("3", "1", "0", "40000000"), MovedIn("6")), {{11133, 0, "245000"}}},
        {__LINE__, "kind 4, year 6 new: capped at 210,000", Join(Case("4", "1", "0", "40000000"), MovedIn("6")), {{11140, 0, "210000"}}},
        {__LINE__, "kind 4, year 4: capped at 280,000", Join(Case("4", "1", "0", "50000000"), MovedIn("4")), {{11142, 0, "280000"}}},
        {__LINE__, "kind 4, code 4", Join(Case("4", "4", "0", "10000000"), MovedIn("5")), {{11142, 0, N}, {11144, 0, "70000"}}},
        {__LINE__, "kind 1's lines stay empty for kind 3", Join(Case("3", "1", "0", "40000000"), MovedIn("6")), {{11119, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanSheet2, CreditLinesOfTheFurtherKinds)
{
    const std::vector<RvCell> kind2 = Join({Case("2", "1", "0", "30000000"), MovedIn("4"), Rate("3")});
    // clang-format off
    Run({
        {__LINE__, "kind 2, further date 1 October 2021: outside", Join(kind2, Date(10875, "5", "3", "10", "1")), {{11130, 0, N}}},
        {__LINE__, "kind 2, further date 30 September 2021", Join(kind2, Date(10875, "5", "3", "9", "30")), {{11130, 0, "300000"}}},
        {__LINE__, "kind 2, code 2, further date 30 November 2021", Join({Case("2", "2", "0", "30000000"), MovedIn("4"), Rate("3"), Date(10875, "5", "3", "11", "30")}),
         {{11130, 0, "300000"}}},
        {__LINE__, "kind 2, rate 2: no line", Join({Case("2", "1", "0", "30000000"), MovedIn("4"), Rate("2"), Date(10875, "5", "3", "9", "30")}),
         {{11130, 0, N}}},
        {__LINE__, "kind 5, extension in year 5: capped at 140,000", Join(Case("5", "0", "0", "30000000"), Extension("5")),
         {{11147, 0, N}, {11149, 0, N}, {11151, 0, "140000"}}},
        {__LINE__, "kind 5, year 6 with a special code", Join(Case("5", "1", "9", "10000000"), MovedIn("6")), {{11147, 0, "70000"}}},
        {__LINE__, "kind 5, extension in 2021, rate 3: capped at 400,000", Join({Case("5", "0", "0", "50000000"), Extension("3"), Rate("3")}),
         {{11151, 0, N}, {11153, 0, "400000"}}},
        {__LINE__, "kind 6, extension in year 4, rate 3, further date 1 December 2020",
         Join({Case("6", "0", "0", "30000000"), Extension("4"), Rate("3"), Date(10908, "5", "2", "12", "1")}), {{11158, 0, "300000"}}},
        {__LINE__, "kind 6, dwelling in year 4, code 3: the December window", Join({Case("6", "3", "0", "50000000"), MovedIn("4"), Rate("3"), Date(10875, "5", "2", "12", "1")}),
         {{11158, 0, "400000"}}},
        {__LINE__, "kind 6, dwelling code 3 in the October window only", Join({Case("6", "3", "0", "50000000"), MovedIn("4"), Rate("3"), Date(10875, "5", "2", "10", "1")}),
         {{11158, 0, N}}},
        {__LINE__, "kind 11 as kind 6 at 1.2%", Join({Case("11", "3", "0", "30000000"), MovedIn("4"), Rate("3"), Date(10875, "5", "2", "12", "1")}),
         {{11193, 0, "360000"}}},
        {__LINE__, "kind 13, year 5: its one line fails, nothing else", Join(Case("13", "1", "0", "30000000"), MovedIn("5")),
         {{11184, 0, N}, {11186, 0, N}, {11188, 0, N}, {11190, 0, N}}},
        {__LINE__, "kind 13, year 6", Join(Case("13", "1", "0", "30000000"), MovedIn("6")), {{11184, 0, "270000"}}},
        {__LINE__, "kind 10, year 5", Join(Case("10", "1", "0", "60000000"), MovedIn("5")), {{11184, 0, N}, {11186, 0, "450000"}}},
        {__LINE__, "kind 10, 2018", Join(Case("10", "0", "0", "40000000"), MovedIn("30", "4")), {{11186, 0, N}, {11188, 0, N}, {11190, 0, "480000"}}},
        {__LINE__, "kind 12 has no line", Join(Case("12", "1", "0", "30000000"), MovedIn("6")), {{11008, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanSheet2, ChangingTheKindMovesTheCredit)
{
    // clang-format off
    Run({
        {__LINE__, "kind 1, then kind 3", Join(Case("1", "1", "0", "50000000"), MovedIn("6")), {{11119, 0, "315000"}},
         {{{{11038, 0, "3"}}, {{11119, 0, N}, {11133, 0, "245000"}, {11008, 0, "245000"}}}}},
    });
    // clang-format on
}

// The renovation kinds: the specified part S is typed into sheet 1's 11006.
std::vector<RvCell> Renovation(const char* kind, const char* balance, const char* special, const char* c, const char* year)
{
    return Join({{{11038, 0, kind}, {10990, 0, balance, 2}, {11006, 0, special, 2}}, Rate(c), Extension(year)});
}

TEST_F(HousingLoanSheet2, RenovationTriples)
{
    // clang-format off
    Run({
        {__LINE__, "kind 7, line (10) 500,000: nothing", Join(Renovation("7", "12000000", "2500000", "3", "2"), {{10992, 0, "500000"}}),
         {{11161, 0, N}, {11162, 0, N}, {11163, 0, N}, {11165, 0, N}}},
        {__LINE__, "kind 7, rate 3: 75,000 + 50,000", Join(Renovation("7", "12000000", "2500000", "3", "2"), {{10992, 0, "600000"}}),
         {{11161, 0, "10000000"}, {11162, 0, "2500000"}, {11163, 0, "125000"}, {11165, 0, N}, {11008, 0, "125000"}}},
        {__LINE__, "kind 7, rate 1: capped at 120,000", Join(Renovation("7", "12000000", "2500000", "1", "2"), {{10992, 0, "600000"}}),
         {{11161, 0, N}, {11165, 0, "10000000"}, {11166, 0, "2500000"}, {11167, 0, "120000"}}},
        {__LINE__, "kind 7, empty rate: nothing", Join(Renovation("7", "12000000", "2500000", N, "2"), {{10992, 0, "600000"}}),
         {{11163, 0, N}, {11167, 0, N}}},
        {__LINE__, "kind 7, extension in 2022: nothing", Join(Renovation("7", "12000000", "2500000", "3", "4"), {{10992, 0, "600000"}}),
         {{11163, 0, N}}},
        {__LINE__, "kind 8, lines (11), (12), (14) at most 500,000: nothing",
         Join(Renovation("8", "12000000", "2500000", "3", "2"), {{10992, 0, "900000"}, {10994, 0, "500000"}, {10996, 0, "1"}, {10998, 0, "900000"}, {11000, 0, "500000"}}),
         {{11170, 0, N}, {11172, 0, N}, {11176, 0, N}}},
        {__LINE__, "kind 8, line (12): 30,000 + 20,000", Join(Renovation("8", "4000000", "1000000", "2", "3"), {{10996, 0, "600000"}}),
         {{11170, 0, "4000000"}, {11171, 0, "1000000"}, {11172, 0, "50000"}}},
        {__LINE__, "kind 9, line (13): 40,000 + 20,000", Join(Renovation("9", "5000000", "1000000", N, "3"), {{10998, 0, "600000"}}),
         {{11179, 0, "5000000"}, {11180, 0, "1000000"}, {11181, 0, "60000"}, {11008, 0, "60000"}}},
        {__LINE__, "kind 9, specified part above the balance: the rest 0", Join(Renovation("9", "800000", "1000000", N, "3"), {{10998, 0, "600000"}}),
         {{11179, 0, "800000"}, {11181, 0, "20000"}}},
    });
    // clang-format on
}

TEST_F(HousingLoanSheet2, PrintedItems)
{
    // clang-format off
    Run({
        {__LINE__, "masked credit", Join(Case("1", "1", "0", "50000000"), MovedIn("6")), {{11120, 0, "315,0"}, {11122, 0, N}}},
        {__LINE__, "the year in two digits", {{12, 0, "6"}}, {{11116, 0, "06"}}},
        {__LINE__, "name lines by their own options", {{4, 0, "山田"}, {853, 0, "TRUE"}},
         {{11117, 0, N}, {11245, 0, "山田"}, {11246, 0, N}}},
        {__LINE__, "the sheet's own name line", {{4, 0, "山田"}, {850, 0, "TRUE"}, {856, 0, "TRUE"}},
         {{11117, 0, "山田"}, {11245, 0, N}, {11246, 0, "山田"}}},
        {__LINE__, "era 5 marks", {{11197, 0, "5"}, {11218, 0, "4"}}, {{11201, 0, N}, {11202, 0, "TRUE"}, {11222, 0, "TRUE"}, {11223, 0, N}}},
        {__LINE__, "no era, no marks", {}, {{11208, 0, N}, {11209, 0, N}}},
        {__LINE__, "joined texts keep their spaces", {{11238, 0, "A"}, {11240, 0, "B"}}, {{11242, 0, "A  B "}}},
        {__LINE__, "further case 1: the amount counts", {{11041, 0, "1"}, {11230, 0, "80000"}},
         {{11115, 0, "0"}, {11231, 0, "80000"}, {11233, 0, "80,0"}, {11016, 0, "80000"}}},
        {__LINE__, "further case 0: locked", {{11230, 0, "80000"}}, {{11115, 0, "1"}, {11016, 0, N}}},
        {__LINE__, "further case 2: locked", {{11041, 0, "2"}}, {{11115, 0, "1"}}},
    });
    // clang-format on
}

// From the joint-debt table to the credit: 16,667,500 of the joint balance
// go to column E and through the limited total to kind 1's line in 2024:
// 16,667,500 x 0.7% = 116,672.5, cut to 116,600.
TEST_F(HousingLoanSheet2, ChainFromTheJointDebtToTheCredit)
{
    const std::vector<RvCell> jointDebt = {{11044, 0, "乙"}, {10883, 0, "30000000"}, {11074, 0, "2"}, {11073, 0, "3"},
                                           {11097, 0, "1"},  {11096, 0, "3"},        {11087, 0, "30000000"},
                                           {11088, 0, "25000000"}, {11034, 0, "1"}};
    const std::vector<RvCell> sheet1 = {{10887, 0, "100"}, {10886, 0, "100"}, {11038, 0, "1"}, {10881, 0, "1"}, {10946, 0, "0"}};
    // clang-format off
    Run({
        {__LINE__, "joint debt to 11008", Join({jointDebt, sheet1, MovedIn("6")}),
         {{11092, 0, "16667500"}, {10954, 0, "16667500"}, {10959, 0, "16667500"}, {10990, 0, "16667500"},
          {11118, 0, "16667500"}, {11119, 0, "116600"}, {11008, 0, "116600"}, {11009, 0, "116600"}}},
    });
    // clang-format on
}

}  // namespace
