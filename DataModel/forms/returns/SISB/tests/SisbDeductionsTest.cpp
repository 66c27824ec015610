// Return form B, page 1: the deductions, their subtotal and total, the
// deduction switch, the division codes of the deduction lines and the
// medical figures. Scenarios worked out by hand from the page's rules; the
// return calculation, page 2 and the statements stand in.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbDeductions : public CSisbTest {
protected:
    SisbDeductions()
    {
        for (int id : {7577, 7578, 7579, 7581, 7582, 7583, 7596, 7715, 92})
            m_StandInFirst.push_back(id);
    }
};

// Every source of the deduction lines.
const std::vector<RvCell> kSources = {
    {9341, 0, "100"},   {9345, 0, "200"},    {7579, 0, "300"},   {7578, 0, "400"}, {9519, 0, "270000"},
    {9521, 0, "10"},    {9522, 0, "20"},     {9523, 0, "380000"}, {9524, 0, "0"},  {9525, 0, "630000"},
    {7577, 0, "1"},     {7582, 0, "2"},      {7583, 0, "3"},     {7596, 0, "480000"}};

TEST_F(SisbDeductions, EachBoxByThePage4Rule)
{
    // clang-format off
    Page({
        {__LINE__, "no page 4: every source, 7715 not consulted", Join(kSources, {{7715, 0, "FALSE"}}),
         {{9023, 0, "100"}, {9022, 0, "100"}, {9025, 0, "200"}, {9027, 0, "300"}, {9029, 0, "400"},
          {9033, 0, "270000"}, {9032, 0, "270000"}, {9036, 0, "30"}, {9043, 0, "380000"}, {9042, 0, "380000"},
          {9048, 0, "630000"}, {9051, 0, "480000"}, {9050, 0, "480000"}, {9056, 0, "1"}, {9061, 0, "2"},
          {9062, 0, "3"}, {9053, 0, "480000"},
          {9054, 0, "1761030"}, {9063, 0, "1761036"}}},
        {__LINE__, "page 4 with 7715 FALSE: the eleven boxes null, the basic deduction stays",
         Join({kSources, Selected({"60"}), {{7715, 0, "FALSE"}}}),
         {{9023, 0, RV_NULL}, {9025, 0, RV_NULL}, {9027, 0, RV_NULL}, {9029, 0, RV_NULL}, {9033, 0, RV_NULL},
          {9036, 0, RV_NULL}, {9043, 0, RV_NULL}, {9048, 0, RV_NULL}, {9056, 0, RV_NULL}, {9061, 0, RV_NULL},
          {9062, 0, RV_NULL}, {9051, 0, "480000"}, {9054, 0, "480000"}, {9063, 0, "480000"}}},
        {__LINE__, "page 4 with 7715 null: null too", Join({kSources, Selected({"60"})}),
         {{9023, 0, RV_NULL}, {9051, 0, "480000"}}},
        {__LINE__, "page 4 with 7715 TRUE: the sources", Join({kSources, Selected({"60"}), {{7715, 0, "TRUE"}}}),
         {{9023, 0, "100"}, {9062, 0, "3"}}},
        {__LINE__, "two-item source with one null; nothing at all gives null",
         {{9519, 0, "270000"}}, {{9033, 0, "270000"}, {9036, 0, RV_NULL}, {9054, 0, "270000"}}},
        {__LINE__, "all empty: subtotal and total null", {}, {{9054, 0, RV_NULL}, {9063, 0, RV_NULL}}},
        {__LINE__, "the chain's figures: page-2 box and basic deduction", {{9341, 0, "600000"}, {7596, 0, "480000"}},
         {{9054, 0, "1080000"}, {9063, 0, "1080000"}}},
    });
    // clang-format on
}

TEST_F(SisbDeductions, TheSwitchTakesTheStatementsTotals)
{
    // clang-format off
    PageWithModes({
        {{__LINE__, "switch off (page 2's choice null, copied as null): the boxes, the subtotal calculated and fixed", {{9341, 0, "600000"}},
          {{9054, 0, "600000"}, {9201, 0, RV_NULL}, {9202, 0, RV_NULL}, {9203, 0, "TRUE"}}},
         {{9054, 0, 4}}},
        {{__LINE__, "switch on with the statements: their totals, the subtotal calculated",
          Join({Selected({"3011"}), {{9341, 0, "600000"}, {17582, 0, "100"}, {17582, 1, "250"}, {9531, 0, "TRUE"}}}),
          {{9054, 0, "350"}, {9063, 0, "350"}, {9201, 0, "TRUE"}, {9202, 0, "TRUE"}, {9203, 0, "FALSE"}}},
         {{9054, 0, 3}}},
        {{__LINE__, "switch on without statements: the subtotal an empty input",
          {{9341, 0, "600000"}, {9531, 0, "TRUE"}}, {{9054, 0, RV_NULL}},
          {{{{9054, 0, "777"}}, {{9054, 0, "777"}, {9063, 0, "777"}}}}},
         {{9054, 0, 1}}},
        {{__LINE__, "the user's input stays while 3 is wanted",
          Join({Selected({"3011"}), {{9531, 0, "TRUE"}, {9054, 0, "5", 2}}}), {{9054, 0, "5"}}},
         {{9054, 0, 2}}},
        {{__LINE__, "switch off again: back to 4; a typed twin goes to calculation while on",
          {{9341, 0, "600000"}, {9023, 0, "1", 2}, {9531, 0, "TRUE"}},
          {{9023, 0, "600000"}},
          {{{{9531, 0, "FALSE"}}, {{9054, 0, "600000"}}}}},
         {{9054, 0, 4}, {9023, 0, 3}}},
        {{__LINE__, "switch off: a typed twin keeps its mode", {{9023, 0, "1", 2}}, {{9023, 0, "1"}}},
         {{9023, 0, 2}}},
    });
    // clang-format on
}

TEST_F(SisbDeductions, DivisionCodesOfTheWidowAndSpouseLines)
{
    // clang-format off
    Page({
        {__LINE__, "widow / single parent", {{9519, 0, "270000"}, {9520, 0, "10"}}, {{9031, 0, "1"}, {9030, 0, "1"}}},
        {__LINE__, "no single-parent amount", {{9519, 0, "270000"}}, {{9031, 0, RV_NULL}}},
        {__LINE__, "spouse deduction, special amount 0", {{9523, 0, "380000"}, {9524, 0, "0"}}, {{9039, 0, RV_NULL}}},
        {__LINE__, "special amount positive", {{9523, 0, "380000"}, {9524, 0, "10"}}, {{9039, 0, "1"}, {9038, 0, "1"}}},
        {__LINE__, "spouse abroad with year-end adjustment",
         {{9523, 0, "380000"}, {90, 0, "TRUE"}, {79, 0, "花子"}, {98, 0, "0"}, {91, 0, "TRUE"}},
         {{9041, 0, "2"}, {9040, 0, "2"}}},
        {__LINE__, "spouse abroad without adjustment",
         {{9523, 0, "380000"}, {90, 0, "TRUE"}, {79, 0, "花子"}, {98, 0, "0"}, {91, 0, "FALSE"}}, {{9041, 0, "1"}}},
        {__LINE__, "no name: null", {{9523, 0, "380000"}, {90, 0, "TRUE"}, {98, 0, "0"}, {91, 0, "TRUE"}},
         {{9041, 0, RV_NULL}}},
        {__LINE__, "relation code other than 0: null",
         {{9523, 0, "380000"}, {90, 0, "TRUE"}, {79, 0, "花子"}, {98, 0, "1"}}, {{9041, 0, RV_NULL}}},
        // Kept as the form's rules state it: an empty disability choice (-1)
        // counts as "not 0", so the line applies without a spouse deduction.
        {__LINE__, "same household, empty disability choice, no deduction: applies",
         {{92, 0, "TRUE"}, {89, 0, RV_NULL}, {90, 0, "TRUE"}, {79, 0, "花子"}, {98, 0, "0"}}, {{9041, 0, "1"}}},
        {__LINE__, "same household, disability choice 0: does not apply",
         {{92, 0, "TRUE"}, {89, 0, "0"}, {90, 0, "TRUE"}, {79, 0, "花子"}, {98, 0, "0"}}, {{9041, 0, RV_NULL}}},
    });
    // clang-format on
}

// A dependant abroad at the row: age, name, abroad, relation 0, the
// year-end adjustment flag.
std::vector<RvCell> Dependant(int row, const char* age, const char* adjusted, const char* disability = "0")
{
    return {{268, row, age, 2}, {261, row, "太郎"}, {279, row, "1"}, {286, row, "0"}, {278, row, adjusted},
            {275, row, disability}};
}

TEST_F(SisbDeductions, DivisionCodeOfTheDependantsLine)
{
    // clang-format off
    Page({
        {__LINE__, "first TRUE then FALSE: 1", Join(Dependant(0, "30", "TRUE"), Dependant(1, "40", "FALSE")),
         {{9046, 0, "1"}, {9045, 0, "1"}}},
        {__LINE__, "both TRUE: 2", Join(Dependant(0, "30", "TRUE"), Dependant(1, "40", "TRUE")), {{9046, 0, "2"}}},
        {__LINE__, "a young dependant without disability does not qualify", Dependant(0, "10", "FALSE"),
         {{9046, 0, RV_NULL}}},
        {__LINE__, "a young dependant with disability qualifies", Dependant(0, "10", "FALSE", "1"),
         {{9046, 0, "1"}}},
        {__LINE__, "not abroad: none", Join(Dependant(0, "30", "TRUE"), {{279, 0, "0"}}), {{9046, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbDeductions, TheMedicalFigures)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {10728, 10729, 10785, 10786});
    // clang-format off
    Page({
        {__LINE__, "ordinary deduction: the medical-expense statement",
         {{7581, 0, "0"}, {10728, 0, "100"}, {10729, 0, "10"}, {10785, 0, "200"}, {10786, 0, "20"}, {7582, 0, "5"}},
         {{9058, 0, "100"}, {9059, 0, "10"}, {9060, 0, RV_NULL}}},
        {__LINE__, "self-medication: the other statement and the mark",
         {{7581, 0, "1"}, {10728, 0, "100"}, {10729, 0, "10"}, {10785, 0, "200"}, {10786, 0, "20"}, {7582, 0, "5"}},
         {{9058, 0, "200"}, {9059, 0, "20"}, {9060, 0, "1"}}},
        {__LINE__, "kind 2: nothing", {{7581, 0, "2"}, {10728, 0, "100"}, {7582, 0, "5"}},
         {{9058, 0, RV_NULL}, {9059, 0, RV_NULL}, {9060, 0, RV_NULL}}},
        {__LINE__, "self-medication without a deduction: no mark", {{7581, 0, "1"}}, {{9060, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
