// Every printed depreciation table (the depreciation page of each statement
// and its separate sheet, and their copies) follows the rounding of the
// residual values (basic-information item 168) with automatic calculation
// on: whether a row is in the equal spreading of its last 5 % depends on it,
// and the line of such a row loses its method text and life.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class GenkaTables : public CRvKitTest {};

// Row 0 of the detail rows whose first item is s: an asset under the old
// straight-line method (定額法, position 1, acquired in April of Heisei 10,
// before April 2007), life 10, cost 1,000,010 and 50,001 left at the start
// of a 2024 return. 5 % of the cost is 50,000.5: rounded down (168 code 0)
// 50,000, below the balance, so the row is not in the equal spreading; rounded
// up (code 1) or half up (code 2) 50,001, which the balance does not exceed,
// so it is. The row's base amount and ordinary depreciation, which follow
// the rounding too, are typed over, so that nothing of the row changes with
// the setting and the lines follow the setting itself.
std::vector<RvCell> OldAsset(int s)
{
    return {{s, 0, "旧資産"},   {s + 11, 0, "1"},      {s + 3, 0, "4"},     {s + 4, 0, "10"},
            {s + 5, 0, "4"},    {s + 7, 0, "1000010"}, {s + 9, 0, "50001"}, {s + 14, 0, "10"},
            {s + 10, 0, "50000", IDC_IC_INPUT}, {s + 23, 0, "10000", IDC_IC_INPUT}};
}

// The method text and the life of line (or sheet row) 0, whose items are
// text and text + 1: shown, or cleared by the equal spreading.
std::vector<RvCell> Shown(int text) { return {{text, 0, "旧定額"}, {text + 1, 0, "10"}}; }
std::vector<RvCell> Cleared(int text) { return {{text, 0, RV_NULL}, {text + 1, 0, RV_NULL}}; }

struct DeprTable {
    int line;
    const char* table;
    std::vector<std::string> families;  // the statement's (and the separate sheet's)
    std::vector<std::string> models;    // the table's printed lines
    int choice;        // the page's entry-method choice
    const char* code;  // 0: the page prints detail row 0; 2: the separate sheet shows it
    int rows;          // the first item of the detail rows
    int text;          // the method text of the line that shows detail row 0
};

TEST_F(GenkaTables, EveryTableFollowsTheResidualRounding)
{
    // clang-format off
    const DeprTable tables[] = {
        {__LINE__, "blue business, page 3",         {"KUAI"},  {"RvKUAI_030_Genka"},    4091, "0", 3590, 4118},
        {__LINE__, "blue other income, page 3",     {"KUAI"},  {"RvKUAI_S_030_Genka"},  6439, "0", 3626, 6466},
        {__LINE__, "blue real estate, page 3",      {"KUAF"},  {"RvKUAF_030_Genka"},    4419, "0", 3662, 4430},
        {__LINE__, "blue agriculture, page 3",      {"KUAN"},  {"RvKUAN_030_Genka"},    4813, "0", 3698, 4824},
        {__LINE__, "white business, page 2",        {"KUSI"},  {"RvKUSI_020_Genka"},    5123, "0", 3590, 5134},
        {__LINE__, "white other income, page 2",    {"KUSI"},  {"RvKUSI_S_020_Genka"},  6750, "0", 3626, 6761},
        {__LINE__, "white real estate, page 2",     {"KUSF"},  {"RvKUSF_020_Genka"},    5330, "0", 3662, 5341},
        {__LINE__, "white agriculture, page 2",     {"KUSN"},  {"RvKUSN_020_Genka"},    5556, "0", 3698, 5581},
        {__LINE__, "white miscellaneous, page 2",   {"KUSIZ"}, {"RvKUSIZ_020_Genka"},   5749, "0", 3734, 5760},
        {__LINE__, "sheet of blue business",        {"KUAI", "KUTE_GEN"},  {"RvKUTE_GEN_Genka"},     4091, "2", 3590, 5828},
        {__LINE__, "sheet of blue other income",    {"KUAI", "KUTE_GEN"},  {"RvKUTE_AIS_GEN_Genka"}, 6439, "2", 3626, 6829},
        {__LINE__, "sheet of blue real estate",     {"KUAF", "KUTE_GEN"},  {"RvKUTE_AF_GEN_Genka"},  4419, "2", 3662, 6876},
        {__LINE__, "sheet of blue agriculture",     {"KUAN", "KUTE_GEN"},  {"RvKUTE_AN_GEN_Genka"},  4813, "2", 3698, 6923},
        {__LINE__, "sheet of white business",       {"KUSI", "KUTE_GEN"},  {"RvKUTE_SIE_GEN_Genka"}, 5123, "2", 3590, 6970},
        {__LINE__, "sheet of white other income",   {"KUSI", "KUTE_GEN"},  {"RvKUTE_SIS_GEN_Genka"}, 6750, "2", 3626, 7013},
        {__LINE__, "sheet of white real estate",    {"KUSF", "KUTE_GEN"},  {"RvKUTE_SF_GEN_Genka"},  5330, "2", 3662, 7056},
        {__LINE__, "sheet of white agriculture",    {"KUSN", "KUTE_GEN"},  {"RvKUTE_SN_GEN_Genka"},  5556, "2", 3698, 7103},
        {__LINE__, "sheet of white miscellaneous",  {"KUSIZ", "KUTE_GEN"}, {"RvKUTE_SIZ_GEN_Genka"}, 5749, "2", 3734, 7146},
    };
    // clang-format on
    for (const DeprTable& t : tables) {
        SCOPED_TRACE(t.table);
        // The detail rows' own family makes them whole, with their row group.
        std::vector<std::string> families = t.families;
        families.push_back("Genka");
        Run(families, t.models,
            {{t.line, t.table,
              Join({{{t.choice, 0, t.code}, {10, 0, "20241231"}, {168, 0, "0"}}, OldAsset(t.rows)}),
              Shown(t.text),
              {{{{168, 0, "1"}}, Cleared(t.text)},
               {{{168, 0, "0"}}, Shown(t.text)},
               {{{168, 0, "2"}}, Cleared(t.text)}}}});
    }
}

}  // namespace
