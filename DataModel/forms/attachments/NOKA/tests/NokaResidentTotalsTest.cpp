// The resident tax of the tax calculation sheet, the total column, the fixed
// levy and the dates, as scenarios worked out by hand from the sheet's
// rules; and a whole municipal and prefectural column from the return
// calculation's figures to the resident tax with the fixed levy.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;  // the mode of an input-or-calculated item switched to input

class NokaResidentTotals : public CRvKitTest {};

// Each line of the total column adds its municipal and prefectural items:
// every item of both columns given by hand, the municipal item of line n
// holding n and its prefectural twin n x 1,000.
TEST_F(NokaResidentTotals, TotalColumn)
{
    m_StandInFirst = {14727, 14728, 14729, 14730, 14731, 14732, 14733, 14734, 14735, 14736, 14737,
                      14738, 14739, 14740, 14741, 14744, 14745, 14746, 14747, 14749, 14750, 14751,
                      14752, 14753, 14754, 14755, 14756, 14757, 14758, 14759, 14760, 14761, 14762,
                      14763, 14766, 14767, 14768, 14769, 7742};
    Run({"NOKA"},
        {
            {__LINE__, "every line",
             {{14726, 0, "1"},     {14748, 0, "1000"},  {14727, 0, "2"},     {14749, 0, "2000"},
              {14728, 0, "3"},     {14750, 0, "3000"},  {14729, 0, "4"},     {14751, 0, "4000"},
              {14730, 0, "5"},     {14752, 0, "5000"},  {14731, 0, "6"},     {14753, 0, "6000"},
              {14732, 0, "7"},     {14754, 0, "7000"},  {14733, 0, "8"},     {14755, 0, "8000"},
              {14734, 0, "9"},     {14756, 0, "9000"},  {14735, 0, "10"},    {14757, 0, "10000"},
              {14736, 0, "11"},    {14758, 0, "11000"}, {14737, 0, "12"},    {14759, 0, "12000"},
              {14738, 0, "13"},    {14760, 0, "13000"}, {14739, 0, "14"},    {14761, 0, "14000"},
              {14740, 0, "15"},    {14762, 0, "15000"}, {14741, 0, "16"},    {14763, 0, "16000"},
              {14742, 0, "17"},    {14764, 0, "17000"}, {14743, 0, "18"},    {14765, 0, "18000"},
              {14744, 0, "19"},    {14766, 0, "19000"}, {14745, 0, "20"},    {14767, 0, "20000"},
              {14746, 0, "21"},    {14768, 0, "21000"}, {14747, 0, "22"},    {14769, 0, "22000"}},
             {{14770, 0, "1001"},  {14771, 0, "2002"},  {14772, 0, "3003"},  {14773, 0, "4004"},
              {14774, 0, "5005"},  {14775, 0, "6006"},  {14776, 0, "7007"},  {14777, 0, "8008"},
              {14778, 0, "9009"},  {14779, 0, "10010"}, {14780, 0, "11011"}, {14781, 0, "12012"},
              {14782, 0, "13013"}, {14783, 0, "14014"}, {14784, 0, "15015"}, {14785, 0, "16016"},
              {14786, 0, "17017"}, {14787, 0, "18018"}, {14788, 0, "19019"}, {14789, 0, "20020"},
              {14790, 0, "21021"}, {14791, 0, "22022"}, {14792, 0, "1000"},  {14793, 0, "23022"}}},
            {__LINE__, "both null: null; one 0 and one null: 0", {{14726, 0, N}, {14748, 0, N}, {14727, 0, "0"}},
             {{14770, 0, N}, {14771, 0, "0"}, {14791, 0, N}, {14793, 0, "1000"}}},
            // No per-capita levy due (7742): the per-capita line and the
            // forest environment levy are 0, though the levies hold amounts.
            {__LINE__, "no per-capita levy due: nothing on the line, no fixed levy",
             {{14726, 0, "3000"}, {14748, 0, "1000"}, {7742, 0, "TRUE"}},
             {{14770, 0, "0"}, {14792, 0, "0"}},
             {{{{7742, 0, "FALSE"}}, {{14770, 0, "4000"}, {14792, 0, "1000"}}}}},
            {__LINE__, "negative columns enter as they are", {{14747, 0, "-3000"}, {14769, 0, "-2000"}},
             {{14791, 0, "-5000"}, {14793, 0, "-4000"}},
             {{{{7742, 0, "TRUE"}}, {{14792, 0, "0"}, {14793, 0, "-5000"}}},
              {{{14792, 0, "500", kInput}}, {{14793, 0, "-4500"}}},
              {{{14791, 0, "100", kInput}}, {{14793, 0, "600"}}}}},
        });
}

// The 2025 resident tax falls on those domiciled on 1 January 2025 (Local
// Tax Act art. 24(1), 39, 294(1), 318): on the deceased person's return
// (sheet kind 410) with a date of death up to that day every line of the
// total column, the fixed levy and the resident tax with it are empty; a
// figure typed over 14791 or 14792 stays, but 14793 is empty all the same.
// The columns are given; the date of death 11811 stands in.
TEST_F(NokaResidentTotals, NoResidentTaxAfterTheDeath)
{
    m_StandInFirst = {14727, 14749, 14737, 14759, 14747, 14769, 7742, 11811};
    const std::vector<RvCell> columns = {{14726, 0, "3000"},  {14748, 0, "1000"},  {14727, 0, "183000"},
                                         {14749, 0, "122000"}, {14737, 0, "1500"},  {14759, 0, "1000"},
                                         {14747, 0, "184500"}, {14769, 0, "122000"}};
    const std::vector<RvCell> owed = {{14770, 0, "4000"},   {14771, 0, "305000"}, {14781, 0, "2500"},
                                      {14791, 0, "306500"}, {14792, 0, "1000"},   {14793, 0, "307500"}};
    const std::vector<RvCell> none = {{14770, 0, N}, {14771, 0, N}, {14781, 0, N},
                                      {14791, 0, N}, {14792, 0, N}, {14793, 0, N}};
    const std::vector<RvCell> deceased = Join({columns, Selected({"410"})});
    Run({"NOKA"},
        {
            {__LINE__, "died in 2024: none", Join({deceased, {{11811, 0, "20240820"}}}), none,
             {{{{14791, 0, "300000", kInput}, {14792, 0, "500", kInput}},
               {{14791, 0, "300000"}, {14792, 0, "500"}, {14793, 0, N}, {14771, 0, N}}}}},
            {__LINE__, "died on 1 January 2025: none", Join({deceased, {{11811, 0, "20250101"}}}), none,
             {{{{11811, 0, "20250102"}}, owed}}},
            {__LINE__, "the deceased person's return without a date", deceased, owed,
             {{{{11811, 0, "20241231"}}, none}}},
            {__LINE__, "a date of death on a return that is not a deceased person's",
             Join({deceased, {{11811, 0, "20240820"}, {371, 0, "FALSE"}}}), owed},
        });
}

// The sheet's model makes the dates' year, month and day parts (plain
// inputs of the kind map).
TEST_F(NokaResidentTotals, SheetDates)
{
    RunLoaded({"NOKA"}, {"RvNOKA_020"}, {},
        {
            {__LINE__, "the return date one year on, kept to its year", {{10, 0, "20240315"}},
             {{14627, 0, "20250101"}, {14628, 0, "5"}, {14629, 0, "7"}, {14630, 0, "1"}, {14631, 0, "1"},
              {14794, 0, "20250101"}, {14795, 0, "5"}, {14796, 0, "7"}, {14797, 0, "1"}, {14798, 0, "1"}},
             {{{{10, 0, "20231231"}}, {{14627, 0, "20240101"}, {14628, 0, "5"}, {14629, 0, "6"}, {14794, 0, "20250101"}}}}},
            {__LINE__, "no return date: empty", {},
             {{14627, 0, N}, {14629, 0, N}, {14630, 0, N}, {14631, 0, N}, {14794, 0, "20250101"}, {14796, 0, "7"}}},
        });
}

// A whole column: form B, not a designated city, no exemption, add-on mode 1
// (per-capita levies 3,000 and 1,000), the return calculation's income
// 2,000,000 and deduction 1,166,000, a creditable dividend levy of 10,001.
TEST_F(NokaResidentTotals, WholeColumns)
{
    m_StandInFirst = {7757, 7796, 7797, 7798, 7799, 7800, 7801, 7802, 7803, 7804, 7807, 7808, 7821, 7739,
                      7742, 7743, 7744, 7810, 7811, 7814, 7815, 7817, 7818, 7819, 7820, 7725, 7728, 7731, 7735,
                      7751, 7752, 7754, 7756, 7761, 7813};
    helpertest::SettingsFolder folder;
    folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    // 14727: 834,000 x 6 % = 50,040; 14747: 3,000 + 50,040 - 6,000 = 47,040,
    // cut to 47,000. 14749: 834,000 x 4 % = 33,360; 14769: 1,000 + 33,360 -
    // 4,001 = 30,359, cut to 30,300.
    const std::vector<RvCell> column = {
        {14668, 0, "2000000"}, {14671, 0, "2000000"}, {14695, 0, "1166000"}, {14697, 0, "1166000"},
        {14698, 0, "834000"},  {14726, 0, "3000"},    {14748, 0, "1000"},    {14799, 0, "6"},
        {14800, 0, "4"},       {14727, 0, "50040"},   {14735, 0, "50040"},   {14744, 0, "50040"},
        {14745, 0, "6000"},    {14747, 0, "47000"},   {14749, 0, "33360"},   {14757, 0, "33360"},
        {14766, 0, "33360"},   {14767, 0, "4001"},    {14769, 0, "30300"},   {14770, 0, "4000"},
        {14771, 0, "83400"},   {14779, 0, "83400"},   {14789, 0, "10001"},   {14791, 0, "77300"},
        {14792, 0, "1000"},    {14793, 0, "78300"},   {14724, 0, "834000"}};
    Run({"NOKA"}, {{__LINE__, "form B, add-on mode 1",
                    {{5, 0, "1"}, {36, 0, "FALSE"}, {7739, 0, "FALSE"}, {7757, 0, "2000000"}, {7796, 0, "1166000"},
                     {9468, 0, "10001"}},
                    column}});
}

// Without an add-on the per-capita levies start at 3,000 and 1,000 all the
// same: 14747 is 3,000 + 50,040 - 6,000 = 47,040, cut to 47,000, and 14769
// 1,000 + 33,360 - 4,001 = 30,359, cut to 30,300.
TEST_F(NokaResidentTotals, WholeColumnsWithoutAddOn)
{
    m_StandInFirst = {7757, 7796, 7797, 7798, 7799, 7800, 7801, 7802, 7803, 7804, 7807, 7808, 7821, 7739,
                      7742, 7743, 7744, 7810, 7811, 7814, 7815, 7817, 7818, 7819, 7820, 7725, 7728, 7731, 7735,
                      7751, 7752, 7754, 7756, 7761, 7813};
    Run({"NOKA"}, {{__LINE__, "form B, no add-on",
                    {{5, 0, "1"}, {7757, 0, "2000000"}, {7796, 0, "1166000"}, {9468, 0, "10001"}},
                    {{14726, 0, "3000"}, {14748, 0, "1000"}, {14747, 0, "47000"}, {14769, 0, "30300"},
                     {14791, 0, "77300"}, {14793, 0, "78300"}}}});
}

}  // namespace

namespace {

// The sheet and the return calculation read each other's items: with the
// real return-calculation family a record with income on form A and a
// creditable dividend levy gives the same figures after a second full
// recalculation as after the first.
TEST_F(NokaResidentTotals, SettlesWithTheReturnCalculation)
{
    // Form A's total income stands in by hand (its page makes it calculated).
    m_StandInFirst = {8467};
    MakeFamilies({"NOKA", "SICM"});
    const std::vector<RvCell> inputs = {{5, 0, "0"}, {8467, 0, "3000000"}, {8808, 0, "10001"}};
    for (const RvCell& c : inputs) {
        std::string why;
        ASSERT_TRUE(SetValue(c, why)) << why;
    }
    const int watched[] = {7743, 7744, 7810, 7811, 7757, 14671, 14698, 14735, 14747, 14769, 14791, 14793};
    CIDObject::zCalcAll();
    std::vector<std::string> first;
    for (int id : watched)
        first.push_back(ValueText(id, 0));
    CIDObject::zCalcAll();
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(ValueText(watched[i], 0), first[i]) << "item " << watched[i];
    // The record has a resident tax: the figures are not all empty.
    EXPECT_NE(ValueText(14671, 0), "<null>");
    EXPECT_NE(ValueText(14747, 0), "<null>");
    EXPECT_NE(ValueText(14793, 0), "<null>");
}

}  // namespace
