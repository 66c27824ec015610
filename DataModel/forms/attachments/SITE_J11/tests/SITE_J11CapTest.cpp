// The limited total of the four column balances on sheet 1 of the
// housing-loan credit statement, as scenarios worked out by hand from the
// limit tables: the period of the move-in date (the dwelling's, else the
// extension's), the credit kind, the acquisition, special and tax-rate
// codes; and the printed codes and rate marks. The column balances
// 10959, 10969, 10979 and 10989 are given by hand (plain inputs in place of
// the calculated columns); the chain from the certificates is tested with
// the balances.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class HousingLoanCap : public CRvKitTest {
protected:
    HousingLoanCap() { m_StandInFirst = {10959, 10969, 10979, 10989}; }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SITE_J11"}, scenarios); }
};

// A move-in date by its parts: era 5 is 令和, 4 is 平成.
std::vector<RvCell> Dwelling(const char* era, const char* year, const char* month = "6", const char* day = "1")
{
    return {{10868, 0, era}, {10869, 0, year}, {10870, 0, month}, {10871, 0, day}};
}
std::vector<RvCell> Extension(const char* era, const char* year, const char* month = "6", const char* day = "1")
{
    return {{10901, 0, era}, {10902, 0, year}, {10903, 0, month}, {10904, 0, day}};
}
std::vector<RvCell> Codes(const char* kind, const char* acq, const char* special)
{
    return {{11038, 0, kind}, {10881, 0, acq}, {10946, 0, special}};
}
// The total spread over the four columns.
std::vector<RvCell> Balances(const char* e, const char* f, const char* g, const char* h)
{
    return {{10959, 0, e}, {10969, 0, f}, {10979, 0, g}, {10989, 0, h}};
}

TEST_F(HousingLoanCap, LimitByPeriodKindAndCodes)
{
    const std::vector<RvCell> b52 = Balances("20000000", "12000000", "15000000", "5000000");
    const std::vector<RvCell> b40 = Balances("40000000", N, N, N);
    // clang-format off
    Run({
        {__LINE__, "2024, kind 1 new, special 8", Join({Codes("1", "1", "8"), Dwelling("5", "6"), b52}), {{10990, 0, "50000000"}}},
        {__LINE__, "2024, kind 1 new, special 0", Join({Codes("1", "1", "0"), Dwelling("5", "6"), b52}), {{10990, 0, "45000000"}}},
        {__LINE__, "2024, kind 3 acq 4, below the limit", Join({Codes("3", "4", "0"), Dwelling("5", "6"), Balances("18000000", N, N, N)}),
         {{10990, 0, "18000000"}}},
        {__LINE__, "2024, kind 4 acq 2 on the extension's date", Join({Codes("4", "2", "0"), Extension("5", "6"), b40}),
         {{10990, 0, "30000000"}}},
        {__LINE__, "2024, kind 4 acq 2 on the dwelling's date: none", Join({Codes("4", "2", "0"), Dwelling("5", "6"), b40}),
         {{10990, 0, N}}},
        {__LINE__, "2024, kind 10 new, special 0: none", Join({Codes("10", "1", "0"), Dwelling("5", "6"), b40}), {{10990, 0, N}}},
        {__LINE__, "2024, kind 13 acq 3, special 0", Join({Codes("13", "3", "0"), Dwelling("5", "6"), Balances("50000000", N, N, N)}),
         {{10990, 0, "45000000"}}},
        {__LINE__, "2024, kind 13 acq 3, special 7: none", Join({Codes("13", "3", "7"), Dwelling("5", "6"), b40}), {{10990, 0, N}}},
        {__LINE__, "2024, kind 13 acq 3, special 1: none", Join({Codes("13", "3", "1"), Dwelling("5", "6"), b40}), {{10990, 0, N}}},
        {__LINE__, "2024, last day", Join({Codes("3", "1", "0"), Dwelling("5", "6", "12", "31"), b40}), {{10990, 0, "35000000"}}},
        {__LINE__, "2023, kind 3 acq 4", Join({Codes("3", "4", "0"), Dwelling("5", "5"), Balances("18000000", N, N, N)}),
         {{10990, 0, "18000000"}}},
        {__LINE__, "2023, kind 1 new, special 8 makes no difference", Join({Codes("1", "3", "8"), Dwelling("5", "5"), b52}),
         {{10990, 0, "50000000"}}},
        {__LINE__, "2023, kind 5 acq 2, dwelling date: none", Join({Codes("5", "2", "0"), Dwelling("5", "5"), b40}), {{10990, 0, N}}},
        {__LINE__, "2023, kind 5 acq 2, extension date", Join({Codes("5", "2", "0"), Extension("5", "5"), b40}), {{10990, 0, "20000000"}}},
        {__LINE__, "2022, kind 5 acq 2 counts as new", Join({Codes("5", "2", "0"), Dwelling("5", "4"), b40}), {{10990, 0, "30000000"}}},
        {__LINE__, "2022, kind 6 acq 0 on the dwelling's date", Join({Codes("6", "0", "0"), Dwelling("5", "4"), Balances("45000000", N, N, N)}),
         {{10990, 0, "40000000"}}},
        {__LINE__, "2022 first day, kind 1 acq 4", Join({Codes("1", "4", "0"), Dwelling("5", "4", "1", "1"), b40}), {{10990, 0, "30000000"}}},
        {__LINE__, "2025: no period", Join({Codes("1", "1", "0"), Dwelling("5", "7", "1", "1"), b40}), {{10990, 0, N}}},
        {__LINE__, "2014: no period", Join({Codes("1", "1", "0"), Dwelling("4", "26", "12", "31"), b40}), {{10990, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanCap, EarlierYearsByRateAndExtension)
{
    const std::vector<RvCell> b60 = Balances("60000000", N, N, N);
    const std::vector<RvCell> b12 = Balances(N, N, N, "12000000");
    // clang-format off
    Run({
        {__LINE__, "2018, kind 1, rate 2", Join({Codes("1", "0", "0"), Dwelling("4", "30"), b60, {{10941, 0, "2"}}}), {{10990, 0, "50000000"}}},
        {__LINE__, "2018, kind 1, rate 3", Join({Codes("1", "0", "0"), Dwelling("4", "30"), b60, {{10941, 0, "3"}}}), {{10990, 0, "50000000"}}},
        {__LINE__, "2018, kind 1, rate 1", Join({Codes("1", "0", "0"), Dwelling("4", "30"), b60, {{10941, 0, "1"}}}), {{10990, 0, "30000000"}}},
        {__LINE__, "2018, kind 1, no rate", Join({Codes("1", "0", "0"), Dwelling("4", "30"), b60, {{10941, 0, N}}}), {{10990, 0, "30000000"}}},
        {__LINE__, "2015 first day, kind 5, rate 4", Join({Codes("5", "1", "0"), Dwelling("4", "27", "1", "1"), b60, {{10941, 0, "4"}}}),
         {{10990, 0, "20000000"}}},
        {__LINE__, "2021, kind 5, rate 2", Join({Codes("5", "1", "0"), Dwelling("5", "3", "12", "31"), b60, {{10941, 0, "2"}}}),
         {{10990, 0, "40000000"}}},
        {__LINE__, "2021, kind 10", Join({Codes("10", "4", "0"), Dwelling("5", "3"), b60}), {{10990, 0, "50000000"}}},
        {__LINE__, "kind 8, extension 2019-06-01: none", Join({Codes("8", "0", "0"), Extension("5", "1"), b12}), {{10990, 0, N}}},
        {__LINE__, "kind 8, extension 2020-06-01", Join({Codes("8", "0", "0"), Extension("5", "2"), b12}), {{10990, 0, "10000000"}}},
        {__LINE__, "kind 7, extension 2021-12-31", Join({Codes("7", "0", "0"), Extension("5", "3", "12", "31"), b12}), {{10990, 0, "10000000"}}},
        {__LINE__, "kind 9 on the dwelling's 2020 date: none", Join({Codes("9", "0", "0"), Dwelling("5", "2"), b12}), {{10990, 0, N}}},
        {__LINE__, "2018, kind 3: none", Join({Codes("3", "1", "0"), Dwelling("4", "30"), b60}), {{10990, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanCap, DatesTotalsAndFloor)
{
    const std::vector<RvCell> codes = Codes("1", "1", "0");
    // clang-format off
    Run({
        {__LINE__, "both dates: null", Join({codes, Dwelling("5", "6"), Extension("5", "6"), Balances("10000000", N, N, N)}), {{10990, 0, N}}},
        {__LINE__, "no date: null", Join({codes, Balances("10000000", N, N, N)}), {{10990, 0, N}}},
        {__LINE__, "all four balances null: null", Join({codes, Dwelling("5", "6")}), {{10990, 0, N}}},
        {__LINE__, "a negative total: 0", Join({codes, Dwelling("5", "6"), Balances("-1000", N, N, N)}), {{10990, 0, "0"}}},
        {__LINE__, "the four columns add", Join({codes, Dwelling("5", "6"), Balances("1", "20", "300", "4000")}), {{10990, 0, "4321"}},
         {{{Extension("5", "6"), {{10990, 0, N}}}}}},
    });
    // clang-format on
}

// Switched to input, the typed total stands.
TEST_F(HousingLoanCap, TypedTotalStands)
{
    constexpr int kInput = 2;
    Run({{__LINE__,
          "typed over",
          Join({Codes("1", "1", "0"), Dwelling("5", "6"), Balances("60000000", N, N, N), {{10990, 0, "123", kInput}}}),
          {{10990, 0, "123"}}}});
}

// The rate marks are the library's flag items: 1 while the choice holds
// their value, 0 otherwise.
TEST_F(HousingLoanCap, PrintedCodesAndRateMarks)
{
    // clang-format off
    Run({
        {__LINE__, "kind 13 prints 10", {{11038, 0, "13"}}, {{11007, 0, "10"}}},
        {__LINE__, "kind 5", {{11038, 0, "5"}}, {{11007, 0, "5"}}},
        {__LINE__, "kind 0 or empty: null", {{11038, 0, "0"}}, {{11007, 0, N}}, {{{{11038, 0, N}}, {{11007, 0, N}}}}},
        {__LINE__, "acquisition codes", {{10881, 0, "4"}}, {{10882, 0, "4"}},
         {{{{10881, 0, "1"}}, {{10882, 0, "1"}}}, {{{10881, 0, "5"}}, {{10882, 0, N}}}, {{{10881, 0, "0"}}, {{10882, 0, N}}}}},
        {__LINE__, "special and further codes", {{10946, 0, "7"}, {10948, 0, "2"}}, {{10947, 0, "7"}, {10949, 0, "2"}},
         {{{{10946, 0, "0"}, {10948, 0, "0"}}, {{10947, 0, N}, {10949, 0, N}}}}},
        {__LINE__, "nothing entered: the codes start at 0", {}, {{10881, 0, "0"}, {10946, 0, "0"}, {10948, 0, "0"}, {11038, 0, "0"},
         {10882, 0, N}, {10947, 0, N}, {10949, 0, N}, {11007, 0, N}}},
        {__LINE__, "rate 1", {{10941, 0, "1"}}, {{10943, 0, "1"}, {10944, 0, "0"}, {10945, 0, "0"}, {11011, 0, "0"}}},
        {__LINE__, "rate 2", {{10941, 0, "2"}}, {{10943, 0, "0"}, {10944, 0, "1"}, {10945, 0, "0"}, {11011, 0, "0"}}},
        {__LINE__, "rate 3", {{10941, 0, "3"}}, {{10943, 0, "0"}, {10944, 0, "0"}, {10945, 0, "1"}, {11011, 0, "0"}}},
        {__LINE__, "rate 4 marks 2, 3 and 4", {{10941, 0, "4"}}, {{10943, 0, "0"}, {10944, 0, "1"}, {10945, 0, "1"}, {11011, 0, "1"}}},
        {__LINE__, "rate 0: no mark", {{10941, 0, "0"}}, {{10943, 0, "0"}, {10944, 0, "0"}, {10945, 0, "0"}, {11011, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
