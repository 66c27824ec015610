// The foreign tax credit sheet, page 1: the rows' dates with their eras, the
// payment-kind texts, the amounts converted into yen, the totals, the
// comparison of A and B, the three year headings and the absorption of a net
// reduction by the excess carried from three years. Scenarios worked out by
// hand from the sheet's rules.
//
// The sheet's items are made by their models: the rates and currencies are
// given by hand as the exchange-rate reference control would copy them (a
// scenario that runs that control over a master row is at the end). The
// return date (10) is real.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FzsForeignTaxes : public CRvKitTest {
protected:
    void RunSheet(const std::vector<RvScenario>& scenarios)
    {
        Run({}, {"RvFZS_1100", "RvFZS_1100_Meisai1", "RvFZS_1100_Meisai2"}, scenarios);
    }
};

// A yen amount A in a row of the year's foreign taxes, and B in a row of the
// reduced ones, each entered in yen (conversion flag 0).
std::vector<RvCell> TaxOfTheYear(int row, const char* yen) { return {{26630, row, "0"}, {26627, row, yen}}; }
std::vector<RvCell> Reduced(int row, const char* yen) { return {{26671, row, "0"}, {26668, row, yen}}; }

TEST_F(FzsForeignTaxes, AmountsInYen)
{
    // clang-format off
    RunSheet({
        {__LINE__, "converted: 1,000.50 at 150.123 is 150,198.06, rounded up",
         {{26621, 0, "1000.50"}, {26619, 0, "150.123"}},
         {{26630, 0, "1"}, {26623, 0, "150199"}, {26622, 0, "1000.5"}, {26552, 0, "150199"}}},
        {__LINE__, "not converted: the amount as entered, nothing beside it",
         {{26630, 0, "0"}, {26621, 0, "1000.50"}, {26619, 0, "150.123"}},
         {{26623, 0, "1000.5"}, {26622, 0, RV_NULL}}},
        {__LINE__, "converted with the rate still empty: 0", {{26621, 0, "1000.50"}},
         {{26623, 0, "0"}, {26622, 0, "1000.5"}}},
        {__LINE__, "the second amount and the reduced taxes' amount",
         {{26627, 0, "10"}, {26625, 0, "99.5"}, {26668, 0, "3"}, {26666, 0, "0.333"}},
         {{26629, 0, "995"}, {26628, 0, "10"}, {26670, 0, "1"}, {26669, 0, "3"}, {26553, 0, "995"},
          {26554, 0, "1"}}},
        {__LINE__, "converted, a rate and no amount: 0", {{26619, 0, "150"}}, {{26623, 0, "0"}, {26622, 0, RV_NULL}}},
        {__LINE__, "an exact product stays", {{26668, 0, "200"}, {26666, 0, "1.5"}}, {{26670, 0, "300"}}},
    });
    // clang-format on
}

TEST_F(FzsForeignTaxes, TotalsOverTheRows)
{
    // clang-format off
    RunSheet({
        {__LINE__, "three rows, one of them empty",
         Join({TaxOfTheYear(0, "100000"), {{26630, 1, "0"}}, TaxOfTheYear(2, "50000"),
               Reduced(0, "100000"), {{26671, 1, "0"}}, Reduced(2, "50000")}),
         {{26553, 0, "150000"}, {26554, 0, "150000"}, {26552, 0, RV_NULL}}},
        {__LINE__, "no rows: empty totals", {},
         {{26552, 0, RV_NULL}, {26553, 0, RV_NULL}, {26554, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsForeignTaxes, RowDatesAndEras)
{
    // clang-format off
    RunSheet({
        {__LINE__, "30 February: no date, no era",
         {{26595, 0, "2024"}, {26596, 0, "2"}, {26597, 0, "30"}},
         {{26592, 0, RV_NULL}, {26593, 0, RV_NULL}, {26594, 0, RV_NULL}}},
        {__LINE__, "15 March 2019: Heisei 31",
         {{26601, 0, "2019"}, {26602, 0, "3"}, {26603, 0, "15"}},
         {{26598, 0, "20190315"}, {26599, 0, "平成"}, {26600, 0, "31"}}},
        {__LINE__, "1 May 2019: Reiwa 1", {{26609, 0, "2019"}, {26610, 0, "5"}, {26611, 0, "1"}},
         {{26606, 0, "20190501"}, {26607, 0, "令和"}, {26608, 0, "1"}}},
        {__LINE__, "the other dates of the rows",
         {{26615, 0, "1988"}, {26616, 0, "12"}, {26617, 0, "31"}, {26639, 0, "2024"}, {26640, 0, "7"},
          {26641, 0, "1"}, {26647, 0, "2025"}, {26648, 0, "1"}, {26649, 0, "31"}, {26653, 0, "2000"},
          {26654, 0, "2"}, {26655, 0, "29"}, {26662, 0, "1989"}, {26663, 0, "1"}, {26664, 0, "8"}},
         {{26612, 0, "19881231"}, {26613, 0, "昭和"}, {26614, 0, "63"}, {26636, 0, "20240701"},
          {26637, 0, "令和"}, {26638, 0, "6"}, {26644, 0, "20250131"}, {26646, 0, "7"}, {26650, 0, "20000229"},
          {26651, 0, "平成"}, {26652, 0, "12"}, {26659, 0, "19890108"}, {26660, 0, "平成"}, {26661, 0, "1"}}},
        {__LINE__, "a second row has its own date",
         {{26595, 1, "2023"}, {26596, 1, "10"}, {26597, 1, "5"}},
         {{26592, 0, RV_NULL}, {26592, 1, "20231005"}, {26594, 1, "5"}}},
        {__LINE__, "a part left empty: no date", {{26595, 0, "2024"}, {26596, 0, "2"}},
         {{26592, 0, RV_NULL}, {26593, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsForeignTaxes, YearOfTheReducedTaxes)
{
    // clang-format off
    RunSheet({
        {__LINE__, "2019 is the first year of Reiwa", {{26656, 0, "2019"}},
         {{26657, 0, "令和"}, {26658, 0, "1"}}},
        {__LINE__, "2018 is Heisei 30", {{26656, 0, "2018"}}, {{26657, 0, "平成"}, {26658, 0, "30"}}},
        {__LINE__, "no year", {{26656, 0, RV_ROWS}}, {{26657, 0, RV_NULL}, {26658, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsForeignTaxes, PaymentKindTexts)
{
    // clang-format off
    RunSheet({
        {__LINE__, "withheld and with the return", {{26604, 0, "1"}, {26642, 0, "2"}},
         {{26605, 0, "W/H"}, {26643, 0, "T/R Filing"}}},
        {__LINE__, "a new row's kind 0, and an unknown kind", {{26642, 0, "3"}, {26604, 0, RV_ROWS}},
         {{26604, 0, "0"}, {26605, 0, RV_NULL}, {26643, 0, RV_NULL}}},
        {__LINE__, "the other way round", {{26604, 0, "2"}, {26642, 0, "1"}},
         {{26605, 0, "T/R Filing"}, {26643, 0, "W/H"}}},
    });
    // clang-format on
}

TEST_F(FzsForeignTaxes, YearHeadings)
{
    // clang-format off
    RunSheet({
        {__LINE__, "a return in 2022: 2019 (Reiwa 1), 2020 and 2021", {{10, 0, "20221231"}},
         {{26561, 0, "20190101"}, {26562, 0, "5"}, {26563, 0, "1"}, {26566, 0, "20200101"}, {26567, 0, "5"},
          {26568, 0, "2"}, {26571, 0, "20210101"}, {26572, 0, "5"}, {26573, 0, "3"}}},
        {__LINE__, "a return in 2021: 2018 stays Heisei 30", {{10, 0, "20210315"}},
         {{26561, 0, "20180101"}, {26562, 0, "4"}, {26563, 0, "30"}, {26566, 0, "20190101"}, {26567, 0, "5"},
          {26568, 0, "1"}}},
        {__LINE__, "no return date", {{10, 0, RV_NULL}},
         {{26561, 0, RV_NULL}, {26566, 0, RV_NULL}, {26571, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsForeignTaxes, ComparisonOfTheTotals)
{
    // clang-format off
    RunSheet({
        {__LINE__, "A above B: the creditable foreign tax",
         Join(TaxOfTheYear(0, "500000"), Reduced(0, "200000")),
         {{26555, 0, "500000"}, {26556, 0, "200000"}, {26557, 0, "300000"}, {26558, 0, RV_NULL},
          {26559, 0, RV_NULL}, {26560, 0, RV_NULL}}},
        {__LINE__, "A below B: the net reduction",
         Join(TaxOfTheYear(0, "100000"), Reduced(0, "400000")),
         {{26555, 0, RV_NULL}, {26556, 0, RV_NULL}, {26557, 0, RV_NULL}, {26558, 0, "400000"},
          {26559, 0, "100000"}, {26560, 0, "300000"}}},
        {__LINE__, "A equal to B: 0 creditable", Join(TaxOfTheYear(0, "200000"), Reduced(0, "200000")),
         {{26555, 0, "200000"}, {26556, 0, "200000"}, {26557, 0, "0"}, {26560, 0, RV_NULL}}},
        {__LINE__, "both empty: null counts as below 0, every line empty", {},
         {{26555, 0, RV_NULL}, {26556, 0, RV_NULL}, {26557, 0, RV_NULL}, {26558, 0, RV_NULL},
          {26559, 0, RV_NULL}, {26560, 0, RV_NULL}}},
        {__LINE__, "only B", Reduced(0, "100000"),
         {{26557, 0, RV_NULL}, {26558, 0, "100000"}, {26559, 0, RV_NULL}, {26560, 0, "100000"}}},
        {__LINE__, "only A", TaxOfTheYear(0, "100000"),
         {{26555, 0, "100000"}, {26556, 0, RV_NULL}, {26557, 0, "100000"}, {26560, 0, RV_NULL}}},
        {__LINE__, "converted amounts: 1,000 at 150 against 500 at 100.5",
         {{26627, 0, "1000"}, {26625, 0, "150"}, {26668, 0, "500"}, {26666, 0, "100.5"}},
         {{26553, 0, "150000"}, {26554, 0, "50250"}, {26557, 0, "99750"}}},
    });
    // clang-format on
}

TEST_F(FzsForeignTaxes, AbsorptionOldestYearFirst)
{
    // clang-format off
    RunSheet({
        {__LINE__, "no net reduction: nothing absorbed, the excess carried stays",
         Join({TaxOfTheYear(0, "500000"), Reduced(0, "200000"),
               {{26576, 0, "100000"}, {26579, 0, "200000"}, {26582, 0, "300000"}}}),
         {{26557, 0, "300000"}, {26577, 0, RV_NULL}, {26578, 0, "100000"}, {26580, 0, RV_NULL},
          {26581, 0, "200000"}, {26583, 0, RV_NULL}, {26584, 0, "300000"}, {26585, 0, RV_NULL},
          {26586, 0, RV_NULL}, {26587, 0, RV_NULL}, {26588, 0, RV_NULL}}},
        {__LINE__, "no net reduction, an excess of 0 carried: 0 absorbed",
         Join({TaxOfTheYear(0, "500000"), Reduced(0, "200000"), {{26576, 0, "0"}}}),
         {{26577, 0, "0"}, {26578, 0, "0"}, {26580, 0, RV_NULL}, {26581, 0, RV_NULL}, {26583, 0, RV_NULL},
          {26584, 0, RV_NULL}, {26585, 0, "0"}, {26587, 0, "0"}, {26588, 0, "0"}}},
        {__LINE__, "300,000 against 50,000, nothing and 500,000",
         Join({TaxOfTheYear(0, "100000"), Reduced(0, "400000"), {{26576, 0, "50000"}, {26582, 0, "500000"}}}),
         {{26560, 0, "300000"}, {26577, 0, "50000"}, {26578, 0, "0"}, {26580, 0, RV_NULL},
          {26581, 0, RV_NULL}, {26583, 0, "250000"}, {26584, 0, "250000"}, {26585, 0, "300000"},
          {26586, 0, "300000"}, {26587, 0, "300000"}, {26588, 0, "0"}}},
        {__LINE__, "a reduction beyond every year's excess: the rest not absorbed",
         Join({Reduced(0, "1000000"), {{26576, 0, "100000"}, {26579, 0, "200000"}, {26582, 0, "300000"}}}),
         {{26577, 0, "100000"}, {26578, 0, "0"}, {26580, 0, "200000"}, {26581, 0, "0"}, {26583, 0, "300000"},
          {26584, 0, "0"}, {26585, 0, "600000"}, {26588, 0, "400000"}}},
        {__LINE__, "the oldest year absorbs all: the later years keep theirs",
         Join({Reduced(0, "60000"), {{26576, 0, "100000"}, {26579, 0, "200000"}, {26582, 0, "300000"}}}),
         {{26577, 0, "60000"}, {26578, 0, "40000"}, {26580, 0, "0"}, {26581, 0, "200000"}, {26583, 0, "0"},
          {26584, 0, "300000"}, {26585, 0, "60000"}, {26588, 0, "0"}}},
        {__LINE__, "nothing carried: nothing absorbed, all of it left", Reduced(0, "60000"),
         {{26577, 0, RV_NULL}, {26580, 0, RV_NULL}, {26583, 0, RV_NULL}, {26585, 0, RV_NULL},
          {26586, 0, "60000"}, {26587, 0, RV_NULL}, {26588, 0, "60000"}}},
    });
    // clang-format on
}

TEST_F(FzsForeignTaxes, RatesFromTheExchangeRateMaster)
{
    // The module's common data made too: the reference control copies the
    // master row's rate and currency into each block whose code names it.
    const std::vector<RvCell> usd = {{25394, 0, "7"}, {25396, 0, "USD"}, {25419, 0, "150.5"}};
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "a code of the master: its rate and currency, the yen amounts",
         Join(usd, {{26618, 0, "7"}, {26621, 0, "1000"}, {26624, 0, "7"}, {26627, 0, "20"}, {26665, 0, "7"},
                    {26668, 0, "2"}}),
         {{26619, 0, "150.5"}, {26620, 0, "USD"}, {26623, 0, "150500"}, {26625, 0, "150.5"}, {26629, 0, "3010"},
          {26666, 0, "150.5"}, {26667, 0, "USD"}, {26670, 0, "301"}, {26557, 0, "2709"}},
         {{{{25419, 0, "151"}}, {{26619, 0, "151"}, {26623, 0, "151000"}, {26629, 0, "3020"}}},
          {{{26618, 0, RV_NULL}}, {{26619, 0, RV_NULL}, {26620, 0, RV_NULL}, {26623, 0, "0"}}}}},
    });
    // clang-format on
}

}  // namespace
