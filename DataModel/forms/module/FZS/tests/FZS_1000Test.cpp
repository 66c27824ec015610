// The foreign-source income sheet of the foreign tax credit: the return's
// income lines by form A or B and by page 3 or page 4, the foreign dividends,
// the subtotals and totals, the check against the total income and the
// employment block from the allocation engine's results. Scenarios worked
// out by hand from the sheet's rules.
//
// The sheet's items are made by their model, so that the allocation engine
// (which writes its results on every recalculation) is not made and the
// scenarios give the results 25812 to 25818 as the engine would leave them.
// The return kind (5) and the form selection (375, 371) are real; the return
// forms' lines, the return calculation and the income by kind are given by
// hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FzsForeignSource : public CRvKitTest {
protected:
    FzsForeignSource()
    {
        m_StandInFirst = {8458, 8464, 8465, 8466, 9003, 9005, 9007, 9008, 9009, 9011, 9017, 7625, 7824, 7877, 7989,
                          8003, 8031, 8067, 8103, 8201, 8211, 8222, 8237, 8252, 8266, 8273, 8286, 8318, 8330, 8345};
    }
    void RunSheet(const std::vector<RvScenario>& scenarios) { Run({}, {"RvFZS_1000"}, scenarios); }
};

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};

// Every line of the return, each with its own figure.
const std::vector<RvCell> kReturnLines = {
    {8458, 0, "3000000"}, {8464, 0, "100"}, {8465, 0, "200"}, {8466, 0, "300"},     {9003, 0, "5"},  {9005, 0, "6"},
    {9007, 0, "3"},       {9008, 0, "1"},   {9009, 0, "2"},   {9011, 0, "2500000"}, {9017, 0, "4"},  {7824, 0, "7"},
    {7877, 0, "50"},      {8345, 0, "11"},  {8266, 0, "12"},  {8330, 0, "13"},      {8273, 0, "14"}, {8286, 0, "15"},
    {8318, 0, "16"},      {7989, 0, "100"}, {8003, 0, "200"}, {8031, 0, "10"},      {8067, 0, "20"}, {8103, 0, "30"}};

// Page 3's and page 4's land and building transfers.
const std::vector<RvCell> kLand = {{7989, 0, "100"}, {8003, 0, "200"}, {8201, 0, "1000"}, {8211, 0, "2000"},
                                   {8031, 0, "10"},  {8067, 0, "20"},  {8103, 0, "30"},   {8222, 0, "1"},
                                   {8237, 0, "2"},   {8252, 0, "3"}};

TEST_F(FzsForeignSource, IncomeLinesByTheReturnForm)
{
    // clang-format off
    RunSheet({
        {__LINE__, "form A: its own lines, no interest, real estate, business or separately taxed line",
         Join({kFormA, Selected({"50"}), kReturnLines}),
         {{26505, 0, "3000000"}, {26548, 0, "3000000"}, {26507, 0, RV_NULL}, {26509, 0, "200"},
          {26510, 0, "50"}, {26511, 0, RV_NULL}, {26513, 0, "100"}, {26515, 0, RV_NULL}, {26517, 0, "300"},
          {26519, 0, "3000600"}, {26521, 0, RV_NULL}, {26523, 0, RV_NULL}, {26525, 0, RV_NULL},
          {26527, 0, RV_NULL}, {26529, 0, RV_NULL}, {26531, 0, RV_NULL}, {26533, 0, RV_NULL},
          {26535, 0, RV_NULL}}},
        {__LINE__, "form B: its lines, business and agriculture added, the return calculation's transfers",
         Join({kFormB, Selected({"50"}), kReturnLines}),
         {{26505, 0, "2500000"}, {26548, 0, "2500000"}, {26507, 0, "1"}, {26509, 0, "2"}, {26510, 0, "50"},
          {26511, 0, "3"}, {26513, 0, "4"}, {26515, 0, "11"}, {26517, 0, "7"}, {26519, 0, "2500028"},
          {26521, 0, "11"}, {26523, 0, "12"}, {26525, 0, "13"}, {26527, 0, "300"}, {26529, 0, "60"},
          {26531, 0, "14"}, {26533, 0, "15"}, {26535, 0, "16"}}},
        {__LINE__, "no return kind stored: form B", Join(Selected({"50"}), kReturnLines),
         {{26507, 0, "1"}, {26515, 0, "11"}, {26548, 0, "2500000"}, {26521, 0, "11"}, {26527, 0, "300"}}},
        {__LINE__, "the foreign dividends alone, on form A", Join(kFormA, {{7877, 0, "80"}}),
         {{26510, 0, "80"}, {26509, 0, RV_NULL}, {26520, 0, "80"}, {26539, 0, "80"}}},
    });
    // clang-format on
}

TEST_F(FzsForeignSource, LandAndBuildingTransfersByPage)
{
    // clang-format off
    RunSheet({
        {__LINE__, "page 3 selected", Join({kFormB, Selected({"50"}), kLand}),
         {{26527, 0, "300"}, {26529, 0, "60"}}},
        {__LINE__, "page 4 only", Join({kFormB, Selected({"60"}), kLand}), {{26527, 0, "3000"}, {26529, 0, "6"}}},
        {__LINE__, "both: page 3 first", Join({kFormB, Selected({"60", "50"}), kLand}),
         {{26527, 0, "300"}, {26529, 0, "60"}}},
        {__LINE__, "neither", Join(kFormB, kLand), {{26527, 0, RV_NULL}, {26529, 0, RV_NULL}}},
        {__LINE__, "page 3 with no figures on it", Join(kFormB, Selected({"50"})),
         {{26527, 0, RV_NULL}, {26529, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsForeignSource, CheckAgainstTheTotalIncome)
{
    // clang-format off
    RunSheet({
        {__LINE__, "the left column adds up, separately taxed lines included",
         Join(kFormB, {{9008, 0, "1000"}, {8345, 0, "500"}, {7625, 0, "1500"}}),
         {{26537, 0, RV_NULL}, {26538, 0, "1500"}},
         {{{{7625, 0, "1499"}}, {{26537, 0, "Re-check Sum"}, {26538, 0, "1499"}}}}},
        {__LINE__, "all empty: two nulls are equal", kFormB, {{26537, 0, RV_NULL}, {26538, 0, RV_NULL}}},
        {__LINE__, "a left line at 0 against no total income", Join(kFormB, {{9008, 0, "0"}}),
         {{26519, 0, "0"}, {26537, 0, "Re-check Sum"}}},
        {__LINE__, "a total income against an empty left column", Join(kFormB, {{7625, 0, "0"}}),
         {{26537, 0, "Re-check Sum"}}},
    });
    // clang-format on
}

TEST_F(FzsForeignSource, ForeignSourceTotals)
{
    // clang-format off
    RunSheet({
        {__LINE__, "empty inputs count as 0 beside the others",
         Join(kFormB, {{26508, 0, "100"}, {7877, 0, "20"}, {26522, 0, "50"}, {26536, 0, "5"}}),
         {{26520, 0, "120"}, {26539, 0, "175"}}},
        {__LINE__, "every item empty: both totals empty", kFormB, {{26520, 0, RV_NULL}, {26539, 0, RV_NULL}}},
        {__LINE__, "the employment line's foreign part in the subtotal",
         Join(kFormB, {{9011, 0, "3000000"}, {25812, 0, "10000000"}, {25815, 0, "2500000"}, {26512, 0, "1"}}),
         {{26506, 0, "750000"}, {26520, 0, "750001"}, {26539, 0, "750001"}}},
    });
    // clang-format on
}

TEST_F(FzsForeignSource, EmploymentBlockFromTheEngineResults)
{
    const std::vector<RvCell> results = {{25818, 0, "80000"}, {25815, 0, "500000"},  {25813, 0, "90000"},
                                         {25817, 0, "60000"}, {25812, 0, "1720000"}, {25814, 0, "2000000"}};
    // clang-format off
    RunSheet({
        {__LINE__, "the parts, the compensation and its share of the employment income",
         Join({kFormB, results, {{9011, 0, "2600000"}}}),
         {{26540, 0, "80000"}, {26541, 0, "500000"}, {26542, 0, "90000"}, {26543, 0, "60000"},
          {26544, 0, "170000"}, {26545, 0, "560000"}, {26546, 0, "730000"}, {26547, 0, "730000"},
          {26548, 0, "2600000"}, {26549, 0, "3800000"}, {26550, 0, "499473"}, {26505, 0, "2600000"},
          {26506, 0, "499473"}}},
        {__LINE__, "form A's employment income", Join({kFormA, results, {{8458, 0, "2600000"}, {9011, 0, "1"}}}),
         {{26548, 0, "2600000"}, {26550, 0, "499473"}}},
        {__LINE__, "3,000,000 of 10,000,000 of which 2,500,000 foreign: 750,000",
         Join(kFormB, {{9011, 0, "3000000"}, {25812, 0, "10000000"}, {25815, 0, "2500000"}}),
         {{26547, 0, "2500000"}, {26549, 0, "10000000"}, {26550, 0, "750000"}},
         {{{{9011, 0, "3000003"}}, {{26550, 0, "750000"}}}}},
        {__LINE__, "no taxable compensation (0): no share, empty",
         Join(kFormB, {{9011, 0, "3000000"}, {25812, 0, "0"}, {25815, 0, "2500000"}}),
         {{26549, 0, "0"}, {26550, 0, RV_NULL}, {26506, 0, RV_NULL}}},
        {__LINE__, "no taxable compensation (empty): empty",
         Join(kFormB, {{9011, 0, "3000000"}, {25815, 0, "2500000"}}),
         {{26549, 0, RV_NULL}, {26550, 0, RV_NULL}}},
        {__LINE__, "no employment income on the return: a share of 0",
         Join(kFormB, {{25812, 0, "10000000"}, {25815, 0, "2500000"}}), {{26550, 0, "0"}}},
        {__LINE__, "no engine results and no employment income: the block is empty", kFormB,
         {{26540, 0, RV_NULL}, {26544, 0, RV_NULL}, {26546, 0, RV_NULL}, {26547, 0, RV_NULL},
          {26548, 0, RV_NULL}, {26549, 0, RV_NULL}, {26550, 0, RV_NULL}, {26505, 0, RV_NULL},
          {26506, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsForeignSource, TypedValuesStandAndAreRead)
{
    // clang-format off
    RunSheet({
        {__LINE__, "an engine figure typed over",
         Join(kFormB, {{25818, 0, "80000"}, {25813, 0, "90000"}, {26540, 0, "100000", IDC_IC_INPUT}}),
         {{26540, 0, "100000"}, {26544, 0, "190000"}, {26546, 0, "190000"}},
         {{{{25818, 0, "1"}}, {{26540, 0, "100000"}, {26544, 0, "190000"}}}}},
        {__LINE__, "a return line typed over", Join(kFormB, {{9008, 0, "1000"}, {26507, 0, "5000", IDC_IC_INPUT}}),
         {{26507, 0, "5000"}, {26519, 0, "5000"}}},
        {__LINE__, "the foreign-source employment income typed over",
         Join(kFormB, {{26550, 0, "123", IDC_IC_INPUT}}), {{26506, 0, "123"}, {26520, 0, "123"}}},
        {__LINE__, "the taxable compensation typed over",
         Join(kFormB, {{9011, 0, "3000000"}, {25815, 0, "2500000"}, {26549, 0, "10000000", IDC_IC_INPUT}}),
         {{26550, 0, "750000"}}},
        {__LINE__, "the totals typed over",
         Join(kFormB, {{7625, 0, "9"}, {26538, 0, "7", IDC_IC_INPUT}, {26539, 0, "8", IDC_IC_INPUT}}),
         {{26538, 0, "7"}, {26539, 0, "8"}}},
    });
    // clang-format on
}

}  // namespace
