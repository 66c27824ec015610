// The compensation allocation sheet: its dates and days, the choice texts,
// the totals of the compensation rows linked by internal code, the
// allocation chain with its formula texts for employees and directors, the
// foreign-tax-credit box, the yen amounts at the row's or the master rate,
// and the order of the sheets by number. Scenarios worked out by hand from
// the sheet's rules; the window start comes from the resident-status sheet.
#include "DataModel/helpers/items/RvRendoCodeETax.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>

using namespace kittest;

namespace {

class Fs14X0 : public CRvKitTest {};

// The period 2024-01-01 to 2024-12-31 (d = 366) of sheet 0.
const std::vector<RvCell> kYear2024 = {{24468, 0, "2024"}, {24469, 0, "1"},  {24470, 0, "1"},
                                       {24473, 0, "2024"}, {24474, 0, "12"}, {24475, 0, "31"}};

// Entry on the resident-status sheet on 1 July 2024: the window starts on
// 2 July, so that e = 183 of the year 2024.
const std::vector<RvCell> kEntryJuly = {{24130, 0, "2024"}, {24131, 0, "7"}, {24132, 0, "1"}};

// Sheet 0 with internal code 1; one converted row of 20,000.00 at 150.00000
// (3,000,000 yen) and one yen row of 660,000, both linked to code 1; the
// days f = 3, g = 30 and i = 61 entered.
const std::vector<RvCell> kCompensation = {{24539, 0, "1"}, {24547, 0, "20000"},  {24548, 0, "150"},
                                           {24552, 0, "1"}, {24560, 0, "660000"}, {24562, 0, "1"},
                                           {24506, 0, "3"}, {24507, 0, "30"},     {24518, 0, "61"}};

std::vector<RvCell> Sheet2024() { return Join({kYear2024, kEntryJuly, kCompensation}); }

TEST_F(Fs14X0, DatesTextsAndDays)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "the year 2024 with entry on 1 July", Join(kYear2024, kEntryJuly),
         {{24467, 0, "20240101"}, {24471, 0, "2024/1/1"}, {24472, 0, "20241231"}, {24476, 0, "2024/12/31"},
          {24477, 0, "366"}, {24503, 0, "366"}, {24533, 0, "366"},
          {24480, 0, "2024"}, {24481, 0, "7"}, {24482, 0, "2"}, {24479, 0, "20240702"}, {24483, 0, "2024/7/2"},
          {24484, 0, RV_NULL}, {24488, 0, RV_NULL}, {24489, 0, "183"}, {24504, 0, "183"}},
         {{{{24132, 0, RV_NULL}}, {{24480, 0, RV_NULL}, {24479, 0, RV_NULL}, {24483, 0, RV_NULL},
                                  {24489, 0, "366"}}}}},
        {__LINE__, "a window end before the period end; a window of one day",
         Join({kYear2024, kEntryJuly, {{24485, 0, "2024"}, {24486, 0, "9"}, {24487, 0, "30"}}}),
         {{24484, 0, "20240930"}, {24488, 0, "2024/9/30"}, {24489, 0, "91"}},
         {{{{24487, 0, "2"}, {24486, 0, "7"}}, {{24489, 0, "1"}}}}},
        {__LINE__, "a non-leap year: 365 days", {{24468, 0, "2023"}, {24469, 0, "1"}, {24470, 0, "1"},
                                                {24473, 0, "2023"}, {24474, 0, "12"}, {24475, 0, "31"}},
         {{24477, 0, "365"}, {24489, 0, "365"}}},
        {__LINE__, "residence type NR: no days inside the window", Join(kYear2024, {{24490, 0, "2"}}),
         {{24489, 0, RV_NULL}, {24504, 0, RV_NULL}, {24491, 0, "NR"}, {24477, 0, "366"}}},
        {__LINE__, "a window start after the period end", Join(kYear2024, {{24130, 0, "2025"}, {24131, 0, "3"},
                                                                           {24132, 0, "1"}}),
         {{24479, 0, "20250302"}, {24489, 0, "0"}}},
        {__LINE__, "a start after the end: no days",
         {{24468, 0, "2024"}, {24469, 0, "12"}, {24470, 0, "31"}, {24473, 0, "2024"}, {24474, 0, "1"},
          {24475, 0, "1"}},
         {{24477, 0, "0"}, {24489, 0, "0"}}},
        {__LINE__, "31 years: both counts stop at 9999",
         {{24468, 0, "2000"}, {24469, 0, "1"}, {24470, 0, "1"}, {24473, 0, "2030"}, {24474, 0, "12"},
          {24475, 0, "31"}},
         {{24477, 0, "9999"}, {24489, 0, "9999"}}},
        {__LINE__, "an end of 31 June is no date: no days", Join(kYear2024, {{24474, 0, "6"}}),
         {{24472, 0, RV_NULL}, {24476, 0, RV_NULL}, {24477, 0, "0"}, {24489, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(Fs14X0, ChoiceTextsAndGroupName)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "a new sheet row: NPR, EE, no group", {{24539, 0, "1"}},
         {{24490, 0, "0"}, {24491, 0, "NPR"}, {24494, 0, "0"}, {24495, 0, "EE"}, {24493, 0, RV_NULL},
          {24518, 0, "0"}, {24506, 0, "0"}, {24507, 0, "0"}, {24532, 0, "0"}, {24478, 0, "FALSE"},
          {24505, 0, "FALSE"}},
         {{{{24490, 0, "1"}, {24494, 0, "1"}, {24492, 0, "2"}},
           {{24491, 0, "PR"}, {24495, 0, "DIR"}, {24493, 0, "DIDO GROUP (2)"}}},
          {{{24490, 0, RV_NULL}, {24494, 0, RV_NULL}, {24492, 0, RV_NULL}},
           {{24491, 0, ""}, {24495, 0, ""}, {24493, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Fs14X0, AnEmployeeSheet)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "employee, 183 of 366 days in the window", Sheet2024(),
         {{24549, 0, "3000000"}, {24498, 0, "3000000"}, {24499, 0, "660000"}, {24500, 0, "3000000"},
          {24501, 0, "660000"}, {24502, 0, "3660000"}, {24520, 0, "1830000"}, {24522, 0, "1830000"},
          {24524, 0, "1525000"}, {24526, 0, "610000"}, {24528, 0, "2135000"}, {24530, 0, "1525000"},
          {24532, 0, "0"},
          {24519, 0, "c x e / d = 3,660,000 x 183 / 366 ="},
          {24521, 0, "c - k = 3,660,000 - 1,830,000 ="},
          {24523, 0, "{ k x (e-f-g) / (e-f) } = 1,830,000 x 150 / 180 ="},
          {24525, 0, "l x i / (d-e) = 1,830,000 x 61 / 183 ="},
          {24527, 0, "m + n = 1,525,000 + 610,000 ="},
          {24529, 0, "c - o = 3,660,000 - 2,135,000 ="},
          {24531, 0, RV_NULL},
          {24541, 0, "TRUE"}, {24508, 0, RV_NULL}, {24511, 0, RV_NULL}, {24512, 0, RV_NULL},
          {24513, 0, RV_NULL}, {24516, 0, RV_NULL}, {24517, 0, RV_NULL}}},
        {__LINE__, "line k typed over: the chain follows the entry",
         Join(Sheet2024(), {{24520, 0, "1000000", IDC_IC_INPUT}}),
         {{24522, 0, "2660000"}, {24524, 0, "833333"}, {24521, 0, "c - k = 3,660,000 - 1,000,000 ="}}},
    });
    // clang-format on
}

TEST_F(Fs14X0, ADirectorSheet)
{
    const std::vector<RvCell> director = {{24494, 0, "1"}, {24510, 0, "20"}, {24515, 0, "45"}};
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "director, q calculated",
         Join({Sheet2024(), director, {{24532, 0, RV_NULL, IDC_IC_CALC}}}),
         {{24509, 0, "20"}, {24514, 0, "45"}, {24541, 0, "FALSE"},
          // 1,830,000 x 160 / 180 = 1,626,666.67, cut toward zero
          {24524, 0, "1626666"}, {24528, 0, "2236666"}, {24530, 0, "1423334"},
          // 1,626,666 x 45 / 160 = 457,499.81, half up
          {24532, 0, "457500"},
          {24523, 0, "{ k x (e-f-h) / (e-f) } = 1,830,000 x 160 / 180 ="},
          {24531, 0, "m x h' / (e-f-h) = 1,626,666 x 45 / 160 ="},
          {24508, 0, "Business Days to Treaty Countries (Directors Only):"}, {24511, 0, "______________"},
          {24512, 0, "h"}, {24513, 0, "Business days outside Japan for FTC purposes (Directors Only):"},
          {24516, 0, "______________"}, {24517, 0, "h'"}, {24495, 0, "DIR"}}},
        {__LINE__, "director, q left as entered", Join(Sheet2024(), director),
         {{24532, 0, "0"}, {24524, 0, "1626666"}}},
        {__LINE__, "no employment type: no labels, but line m takes h",
         Join({Sheet2024(), director, {{24494, 0, RV_NULL}}}),
         {{24541, 0, "FALSE"}, {24508, 0, RV_NULL}, {24512, 0, RV_NULL}, {24513, 0, RV_NULL},
          {24517, 0, RV_NULL}, {24524, 0, "1626666"},
          {24523, 0, "{ k x (e-f-h) / (e-f) } = 1,830,000 x 160 / 180 ="},
          {24531, 0, "m x h' / (e-f-h) = 1,626,666 x 45 / 160 ="}}},
        {__LINE__, "e - f - h = 0: q empty",
         Join({Sheet2024(), director, {{24510, 0, "180"}, {24532, 0, RV_NULL, IDC_IC_CALC}}}),
         {{24524, 0, "0"}, {24532, 0, RV_NULL}, {24531, 0, "m x h' / (e-f-h) = 0 x 45 / 0 ="}}},
    });
    // clang-format on
}

TEST_F(Fs14X0, TheChainAtItsEdges)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "NR: e empty, k = 0, l = c", Join(Sheet2024(), {{24490, 0, "2"}}),
         {{24504, 0, RV_NULL}, {24520, 0, "0"}, {24522, 0, "3660000"},
          {24519, 0, "c x e / d = 3,660,000 x  / 366 ="}}},
        {__LINE__, "a window start after the period end: e = 0, k = 0, l = c",
         Join({kYear2024, kCompensation, {{24130, 0, "2025"}, {24131, 0, "1"}, {24132, 0, "10"}}}),
         {{24504, 0, "0"}, {24520, 0, "0"}, {24522, 0, "3660000"}, {24519, 0, RV_NULL}, {24523, 0, RV_NULL}}},
        {__LINE__, "the whole period in the window: d - e = 0, n empty, o = m",
         Join(kYear2024, kCompensation),
         // k = c; m = 3,660,000 x 333 / 363 = 3,357,520.66, cut toward zero
         {{24504, 0, "366"}, {24520, 0, "3660000"}, {24522, 0, "0"}, {24524, 0, "3357520"},
          {24526, 0, RV_NULL}, {24528, 0, "3357520"}, {24530, 0, "302480"}}},
        {__LINE__, "a start after the end: d = 0, k empty, no text of k",
         Join({{{24468, 0, "2024"}, {24469, 0, "12"}, {24470, 0, "31"}, {24473, 0, "2024"}, {24474, 0, "1"},
                {24475, 0, "1"}}, kCompensation}),
         {{24503, 0, "0"}, {24520, 0, RV_NULL}, {24519, 0, RV_NULL}, {24522, 0, "3660000"}}},
        {__LINE__, "no compensation rows: c = 0, no text of p", Join(kYear2024, kEntryJuly),
         {{24498, 0, "0"}, {24499, 0, "0"}, {24502, 0, "0"}, {24520, 0, "0"}, {24529, 0, RV_NULL}}},
        {__LINE__, "f and g switched to calculation take the travel totals",
         Join({Sheet2024(), {{24277, 0, "12"}, {24278, 0, "5"}, {24506, 0, RV_NULL, IDC_IC_CALC},
                             {24507, 0, RV_NULL, IDC_IC_CALC}}}),
         // m = 1,830,000 x (178 - 12) / 178 = 1,706,629.21, cut toward zero
         {{24506, 0, "5"}, {24507, 0, "12"}, {24524, 0, "1706629"}}},
    });
    // clang-format on
}

TEST_F(Fs14X0, TheForeignTaxCreditBox)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "3,000,000 x 100 / 366 = 819,672.13",
         Join(Sheet2024(), {{24534, 0, "100"}, {24535, 0, "366"}}),
         {{24537, 0, "819672"}, {24536, 0, "a x c / d = 3,000,000 x 100 / 366 ="}},
         {{{{24535, 0, RV_NULL}}, {{24537, 0, RV_NULL}, {24536, 0, "a x c / d = 3,000,000 x 100 /  ="}}},
          {{{24535, 0, "0"}}, {{24537, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Fs14X0, YenAmountsAtTheRowOrTheMasterRate)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "the row's own rate: 135,954.006432", {{24547, 0, "1234.56"}, {24548, 0, "110.12345"}},
         {{24549, 0, "135954"}, {24556, 0, "1234.56"}, {24557, 0, "110.12345"}, {24558, 0, "135954"}}},
        {__LINE__, "the master rate of the sheet of code 1",
         {{24539, 0, "1"}, {24497, 0, "140.5"}, {24547, 0, "1000"}, {24552, 0, "1"}},
         {{24549, 0, "140500"}, {24498, 0, "140500"}},
         {{{{24497, 0, "141"}}, {{24549, 0, "141000"}, {24498, 0, "141000"}}},
          {{{24548, 0, "2"}}, {{24549, 0, "2000"}}}}},
        {__LINE__, "a code no sheet has, a negative code, no foreign amount",
         {{24539, 0, "1"}, {24497, 0, "140.5"}, {24539, 1, "-3"}, {24497, 1, "99"},
          {24547, 0, "1000"}, {24552, 0, "5"}, {24547, 1, "1000"}, {24552, 1, "-3"},
          {24548, 2, "150"}, {24552, 2, "1"}},
         {{24549, 0, "0"}, {24549, 1, "0"}, {24549, 2, RV_NULL}, {24498, 0, "0"}, {24498, 1, "0"}}},
        {__LINE__, "a code of 2,000,000,000",
         {{24539, 0, "2000000000"}, {24497, 0, "2"}, {24547, 0, "10"}, {24552, 0, "2000000000"}},
         {{24549, 0, "20"}, {24498, 0, "20"}}},
        {__LINE__, "an empty code is code 0 while another sheet has a code",
         {{24497, 0, "3"}, {24539, 1, "1"}, {24547, 0, "10"}, {24552, 0, "0"}},
         {{24549, 0, "30"}},
         {{{{24539, 1, RV_NULL}}, {{24549, 0, "0"}}}}},
        {__LINE__, "a later sheet of the same code overwrites the earlier",
         {{24539, 0, "1"}, {24497, 0, "2"}, {24539, 1, "1"}, {24497, 1, "3"}, {24547, 0, "10"}, {24552, 0, "1"}},
         {{24549, 0, "30"}}},
        {__LINE__, "yen rows: the sum per sheet, an empty row adds nothing",
         {{24539, 0, "1"}, {24539, 1, "2"}, {24560, 0, "100"}, {24562, 0, "2"}, {24560, 1, "50"},
          {24562, 1, "1"}, {24560, 2, "25"}, {24562, 2, "2"}, {24562, 3, "1"}},
         {{24499, 0, "50"}, {24499, 1, "125"}, {24565, 0, "100"}}},
    });
    // clang-format on
}

TEST_F(Fs14X0, SheetsStandInTheOrderOfTheirNumbers)
{
    MakeFamilies({"FS"});
    std::string why;
    // Three sheets of codes 30, 10 and 20, each with one converted row of
    // its own amount at the rate 1.
    for (const RvCell& cell : std::vector<RvCell>{{24539, 0, "30"},
                                                  {24539, 1, "10"},
                                                  {24539, 2, "20"},
                                                  {24547, 0, "300"},
                                                  {24548, 0, "1"},
                                                  {24552, 0, "30"},
                                                  {24547, 1, "100"},
                                                  {24548, 1, "1"},
                                                  {24552, 1, "10"},
                                                  {24547, 2, "200"},
                                                  {24548, 2, "1"},
                                                  {24552, 2, "20"}})
        ASSERT_TRUE(SetValue(cell, why)) << why;
    EXPECT_EQ(ValueText(24498, 0), "300");
    // Numbered 3, 1, 2 (the last number set makes that order) they are
    // moved to 1, 2, 3 and keep their codes and totals.
    CIDObject::zSetBCDValue(24466, 2, CCmxIsValueBCD(2));
    CIDObject::zSetBCDValue(24466, 1, CCmxIsValueBCD(1));
    CIDObject::zSetBCDValue(24466, 0, CCmxIsValueBCD(3));
    CIDObject::zCalcAll();
    const char* numbers[] = {"1", "2", "3"};
    const char* codes[] = {"10", "20", "30"};
    const char* totals[] = {"100", "200", "300"};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(ValueText(24466, r), numbers[r]) << r;
        EXPECT_EQ(ValueText(24539, r), codes[r]) << r;
        EXPECT_EQ(ValueText(24498, r), totals[r]) << r;
        EXPECT_EQ(ValueText(24502, r), totals[r]) << r;
    }
    // The largest internal code, whatever the order.
    EXPECT_EQ(RvxGetKyuyotouSyunyuKeisanNaibuCode(), 30);
    // The compensation rows are not moved.
    EXPECT_EQ(ValueText(24552, 0), "30");
    EXPECT_EQ(ValueText(24549, 0), "300");

    // Equal numbers keep their order.
    CIDObject::zSetBCDValue(24466, 2, CCmxIsValueBCD(1));
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(24539, 0), "10");
    EXPECT_EQ(ValueText(24539, 1), "30");
    EXPECT_EQ(ValueText(24539, 2), "20");
}

}  // namespace
