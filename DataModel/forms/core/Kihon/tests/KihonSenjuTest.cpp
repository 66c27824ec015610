// The family employees of the spouse (single items) and of the relatives'
// rows (the same rules 190 IDs higher, one per row of group 333), and the
// rows themselves. The white statements' incomes are those statements' own
// items, made with what reads them: the white business statement's (5055,
// and 6682 of its other-income copy), given here through their second
// revenue lines (5016 and 6643), and the real-estate and agricultural
// statements' differences 5228 and 5466, given through the rent 5210 and the
// sales 5426 typed over (each statement's revenue when nothing else is
// entered).
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <typeinfo>

using namespace kittest;

namespace {

class KihonSenju : public CRvKitTest {};
class KihonRows : public CRvKitTest {};

TEST_F(KihonSenju, BlueTotals)
{
    Run({"Kihon"}, {
                       {__LINE__,
                        "the spouse's kinds and their total",
                        {{105, 0, "100000"},
                         {106, 0, "20000"},
                         {111, 0, "1"},
                         {118, 0, "300"},
                         {123, 0, "4000"},
                         {124, 0, "5000"}},
                        {{107, 0, "120000"}, {113, 0, "1"}, {119, 0, "300"}, {125, 0, "9000"}, {128, 0, "129301"}}},
                       {__LINE__, "nothing paid", {}, {{107, 0, RV_NULL}, {128, 0, RV_NULL}}},
                       {__LINE__,
                        "each relative's row on its own",
                        {{295, 0, "100"}, {296, 1, "20"}, {301, 1, "3"}, {313, 1, "4"}, {314, 0, "5"}},
                        {{297, 0, "100"},
                         {297, 1, "20"},
                         {303, 1, "3"},
                         {315, 0, "5"},
                         {315, 1, "4"},
                         {318, 0, "105"},
                         {318, 1, "27"},
                         {128, 0, RV_NULL}}},
                       // Each amount its own power of two, so that a missed or doubled
                       // amount shows in the totals.
                       {__LINE__,
                        "every amount of the spouse counts once",
                        {{105, 0, "1"},
                         {106, 0, "2"},
                         {111, 0, "4"},
                         {112, 0, "8"},
                         {117, 0, "16"},
                         {118, 0, "32"},
                         {123, 0, "64"},
                         {124, 0, "128"}},
                        {{107, 0, "3"}, {113, 0, "12"}, {119, 0, "48"}, {125, 0, "192"}, {128, 0, "255"}}},
                       {__LINE__,
                        "every amount of a relative's row counts once",
                        {{295, 1, "1"},
                         {296, 1, "2"},
                         {301, 1, "4"},
                         {302, 1, "8"},
                         {307, 1, "16"},
                         {308, 1, "32"},
                         {313, 1, "64"},
                         {314, 1, "128"}},
                        {{297, 1, "3"},
                         {303, 1, "12"},
                         {309, 1, "48"},
                         {315, 1, "192"},
                         {318, 1, "255"},
                         {318, 0, RV_NULL},
                         {128, 0, RV_NULL}}},
                       {__LINE__,
                        "the total typed over",
                        {{105, 0, "100"}, {128, 0, "7", IDC_IC_INPUT}},
                        {{128, 0, "7"}},
                        {{{{105, 0, "200"}}, {{107, 0, "200"}, {128, 0, "7"}}}}},
                   });
}

// The months texts of the four items from one table: the month items of
// each, in the order business, other, real estate, agriculture, at a row.
struct MonthsItem {
    int text;
    int months[4];
    int row;
};
const MonthsItem kMonthsItems[] = {
    {127, {104, 110, 116, 122}, 0},
    {141, {130, 133, 136, 139}, 0},
    {317, {294, 300, 306, 312}, 1},
    {331, {320, 323, 326, 329}, 1},
};

struct MonthsCase {
    int line;
    const char* name;
    const char* months[4];
    const char* text;
};
const MonthsCase kMonths[] = {
    {__LINE__, "business and agriculture", {"12", RV_NULL, RV_NULL, "6"}, "営業：12月　農業：6月"},
    {__LINE__, "other alone", {RV_NULL, "6", RV_NULL, RV_NULL}, "その他：6月"},
    {__LINE__, "agriculture alone", {RV_NULL, RV_NULL, RV_NULL, "3"}, "農業：3月"},
    {__LINE__, "business 0", {"0", RV_NULL, RV_NULL, RV_NULL}, "営業：0月"},
    {__LINE__, "all four", {"1", "2", "3", "4"}, "営業：1月　その他：2月　不動産：3月　農業：4月"},
    {__LINE__, "real estate after other", {RV_NULL, "2", "3", RV_NULL}, "その他：2月　不動産：3月"},
    {__LINE__, "none", {RV_NULL, RV_NULL, RV_NULL, RV_NULL}, RV_NULL},
};

TEST_F(KihonSenju, MonthsTexts)
{
    for (const MonthsItem& item : kMonthsItems) {
        SCOPED_TRACE(item.text);
        std::vector<RvScenario> scenarios;
        for (const MonthsCase& c : kMonths) {
            std::vector<RvCell> inputs = {{261, 1, "二郎"}};
            for (int k = 0; k < 4; ++k)
                if (c.months[k])
                    inputs.push_back({item.months[k], item.row, c.months[k]});
            scenarios.push_back({c.line, c.name, inputs, {{item.text, item.row, c.text}}});
        }
        Run({"Kihon"}, scenarios);
    }
}

// The spouse (relation kind 1) and two relatives' rows (relation kind 1) are
// family employees unless a case says otherwise.
const std::vector<RvCell> kEmployees = {{79, 0, "花子"}, {98, 0, "1"},     {261, 0, "一郎"},
                                        {286, 0, "1"},   {261, 1, "次郎"}, {286, 1, "1"}};

TEST_F(KihonSenju, TheWhiteDeduction)
{
    Run({"Kihon"},
        {
            {__LINE__,
             "3,000,000 shared by four, the relatives capped",
             Join(kEmployees, {{5016, 0, "1000000"},
                               {6643, 0, "500000"},
                               {5210, 0, "1000000", IDC_IC_INPUT},
                               {5426, 0, "500000", IDC_IC_INPUT}}),
             {{5055, 0, "1000000"},
              {6682, 0, "500000"},
              {5228, 0, "1000000"},
              {5466, 0, "500000"},
              {142, 0, "750000"},
              {332, 0, "500000"},
              {332, 1, "500000"}}},
            {__LINE__,
             "only the spouse; the half rounded down",
             {{79, 0, "花子"}, {98, 0, "1"}, {261, 0, "一郎"}, {5016, 0, "1000000"}, {5210, 0, "500001", IDC_IC_INPUT}},
             {{142, 0, "750000"}, {332, 0, RV_NULL}}},
            {__LINE__,
             "the spouse's limit",
             {{79, 0, "花子"}, {98, 0, "1"}, {5426, 0, "2000000", IDC_IC_INPUT}},
             {{142, 0, "860000"}}},
            {__LINE__,
             "a spouse without a name is no family employee",
             {{98, 0, "1"}, {5016, 0, "200000"}},
             {{142, 0, RV_NULL}}},
            {__LINE__,
             "a row without a name is none",
             Join(kEmployees, {{261, 1, RV_NULL}, {5016, 0, "300000"}}),
             {{142, 0, "100000"}, {332, 0, "100000"}}},
            {__LINE__,
             "incomes of 0",
             Join(kEmployees, {{5016, 0, "0"}, {6643, 0, "0"}}),
             {{5055, 0, "0"}, {6682, 0, "0"}, {142, 0, RV_NULL}, {332, 0, RV_NULL}, {332, 1, RV_NULL}}},
            {__LINE__, "no incomes", kEmployees, {{142, 0, RV_NULL}, {332, 1, RV_NULL}}},
            // The business statement's taxes and dues (5031) with no revenue.
            {__LINE__,
             "a loss leaves no deduction",
             Join(kEmployees, {{5031, 0, "300000"}}),
             {{5055, 0, "-300000"}, {142, 0, RV_NULL}, {332, 0, RV_NULL}, {332, 1, RV_NULL}}},
            {__LINE__,
             "a loss of one statement offsets the others' incomes",
             Join(kEmployees, {{5031, 0, "300000"}, {6643, 0, "700000"}, {5210, 0, "400000", IDC_IC_INPUT}}),
             {{142, 0, "200000"}, {332, 0, "200000"}, {332, 1, "200000"}}},
            // Each statement's income its own power of two: the spouse alone is
            // a family employee, so the four incomes are halved.
            {__LINE__,
             "every statement's income counts once",
             {{79, 0, "花子"},
              {98, 0, "1"},
              {261, 0, "一郎"},
              {5016, 0, "20000"},
              {6643, 0, "40000"},
              {5210, 0, "80000", IDC_IC_INPUT},
              {5426, 0, "160000", IDC_IC_INPUT}},
             {{5055, 0, "20000"},
              {6682, 0, "40000"},
              {5228, 0, "80000"},
              {5466, 0, "160000"},
              {142, 0, "150000"},
              {332, 0, RV_NULL}}},
            {__LINE__, "a share below one yen", Join(kEmployees, {{6643, 0, "3"}}), {{142, 0, RV_NULL}}},
            // Every row's deduction follows a change in any row.
            {__LINE__,
             "a relative who stops being a family employee",
             Join(kEmployees, {{5016, 0, "400000"}}),
             {{142, 0, "100000"}, {332, 0, "100000"}, {332, 1, "100000"}},
             {{{{286, 1, "0"}}, {{142, 0, "133333"}, {332, 0, "133333"}, {332, 1, RV_NULL}}},
              {{{261, 0, RV_NULL}}, {{142, 0, "200000"}, {332, 0, RV_NULL}, {332, 1, RV_NULL}}},
              {{{98, 0, "0"}}, {{142, 0, RV_NULL}, {332, 0, RV_NULL}, {332, 1, RV_NULL}}},
              {{{79, 0, RV_NULL}, {98, 0, "1"}}, {{142, 0, RV_NULL}, {332, 1, RV_NULL}}},
              {{{79, 0, "花子"}}, {{142, 0, "200000"}, {332, 1, RV_NULL}}}}},
            // The same with a relative who stays one: the rows that are family
            // employees follow a change of the others' relation, name, months
            // and age.
            {__LINE__,
             "the rows that stay family employees follow every row",
             Join(kEmployees, {{5016, 0, "1200000"}}),
             {{142, 0, "300000"}, {332, 0, "300000"}, {332, 1, "300000"}},
             {{{{98, 0, "0"}}, {{142, 0, RV_NULL}, {332, 0, "400000"}, {332, 1, "400000"}}},
              {{{98, 0, "1"}, {261, 0, RV_NULL}}, {{142, 0, "400000"}, {332, 0, RV_NULL}, {332, 1, "400000"}}},
              {{{261, 0, "一郎"}, {320, 0, "6"}}, {{142, 0, "400000"}, {332, 0, RV_NULL}, {332, 1, "400000"}}},
              {{{323, 0, "1"}}, {{142, 0, "300000"}, {332, 0, "300000"}, {332, 1, "300000"}}},
              {{{268, 1, "14", IDC_IC_INPUT}}, {{142, 0, "400000"}, {332, 0, "400000"}, {332, 1, RV_NULL}}},
              {{{139, 0, "3"}}, {{142, 0, RV_NULL}, {332, 0, "500000"}, {332, 1, RV_NULL}}}}},
        });
}

// Who is a family employee (Income Tax Act art. 57(1) and (3), Order art.
// 165(1)): 15 or more at the year's end and more than six months of work in
// the business, or more than half the months it ran when it started or
// ended in the year (page 2 of form B). The second relative's row (次郎) is
// the one in question; the income of 1,200,000 is shared by four (300,000
// each) while he counts, by three (400,000 for the spouse and 一郎, none for
// him) while he does not.
struct EmployeeCase {
    int line;
    const char* name;
    std::vector<RvCell> cells;
    bool counted;
};

TEST_F(KihonSenju, WhoIsAFamilyEmployee)
{
    const std::vector<EmployeeCase> cases = {
        {__LINE__, "no months entered: the whole year", {}, true},
        {__LINE__, "seven months", {{320, 1, "7"}}, true},
        {__LINE__, "six months are not more than six", {{320, 1, "6"}}, false},
        {__LINE__, "three months", {{320, 1, "3"}}, false},
        {__LINE__, "no month", {{320, 1, "0"}}, false},
        {__LINE__, "the kinds' months are summed: four in the shop, three on the farm",
         {{320, 1, "4"}, {329, 1, "3"}}, true},
        {__LINE__, "six of other income and none of real estate", {{323, 1, "6"}, {326, 1, "0"}}, false},
        {__LINE__, "15 at the year's end", {{268, 1, "15", IDC_IC_INPUT}}, true},
        {__LINE__, "14 at the year's end", {{268, 1, "14", IDC_IC_INPUT}}, false},
        // Form B (item 5 at its first position), started in April: 9 months.
        {__LINE__, "started in April: five of its nine months", {{9527, 0, "1"}, {9501, 0, "4"}, {320, 1, "5"}}, true},
        {__LINE__, "started in April: four of nine", {{9527, 0, "1"}, {9501, 0, "4"}, {320, 1, "4"}}, false},
        {__LINE__, "abolished in June: four of six", {{9527, 0, "2"}, {9501, 0, "6"}, {320, 1, "4"}}, true},
        {__LINE__, "abolished in June: three of six", {{9527, 0, "2"}, {9501, 0, "6"}, {320, 1, "3"}}, false},
        {__LINE__, "form A: page 2's start does not shorten the year",
         {{5, 0, "0"}, {9527, 0, "1"}, {9501, 0, "4"}, {320, 1, "5"}}, false},
    };
    std::vector<RvScenario> scenarios;
    for (const EmployeeCase& c : cases) {
        const std::vector<RvCell> counted = {{142, 0, "300000"}, {332, 0, "300000"}, {332, 1, "300000"}};
        const std::vector<RvCell> notCounted = {{142, 0, "400000"}, {332, 0, "400000"}, {332, 1, RV_NULL}};
        scenarios.push_back({c.line, c.name, Join({kEmployees, {{5016, 0, "1200000"}}, c.cells}),
                             c.counted ? counted : notCounted});
    }
    // The spouse with six months of work in the shop: no deduction, none
    // put on the shop, and the two relatives share with the taxpayer alone
    // (400,000 each).
    scenarios.push_back({__LINE__, "the spouse with six months",
                         Join({kEmployees, {{5016, 0, "1200000"}, {129, 0, "TRUE"}, {130, 0, "6"}}}),
                         {{142, 0, RV_NULL}, {131, 0, RV_NULL}, {332, 0, "400000"}, {332, 1, "400000"}}});
    Run({"Kihon"}, scenarios);
}

// The spouse's deduction is 750,000 (3,000,000 shared by four).
const std::vector<RvCell> kDeduction = Join(kEmployees, {{5016, 0, "3000000"}});

TEST_F(KihonSenju, TheDeductionOnTheKinds)
{
    Run({"Kihon"}, {
                       {__LINE__,
                        "no kind flagged",
                        kDeduction,
                        {{131, 0, RV_NULL}, {134, 0, RV_NULL}, {137, 0, RV_NULL}, {140, 0, RV_NULL}}},
                       {__LINE__,
                        "business and real estate, real estate typed",
                        Join(kDeduction, {{129, 0, "TRUE"}, {135, 0, "TRUE"}, {137, 0, "100000", IDC_IC_INPUT}}),
                        {{131, 0, "650000"}, {134, 0, RV_NULL}, {137, 0, "100000"}, {140, 0, RV_NULL}}},
                       {__LINE__,
                        "business alone",
                        Join(kDeduction, {{129, 0, "TRUE"}}),
                        {{131, 0, "750000"}, {134, 0, RV_NULL}, {137, 0, RV_NULL}, {140, 0, RV_NULL}}},
                       {__LINE__,
                        "other and agriculture, agriculture typed",
                        Join(kDeduction, {{132, 0, "TRUE"}, {138, 0, "TRUE"}, {140, 0, "50000", IDC_IC_INPUT}}),
                        {{131, 0, RV_NULL}, {134, 0, "700000"}, {140, 0, "50000"}}},
                       // The later kinds typed as powers of two; a kind before the
                       // carrying one is never taken off.
                       {__LINE__,
                        "business, every later kind typed",
                        Join(kDeduction, {{129, 0, "TRUE"},
                                          {134, 0, "1000", IDC_IC_INPUT},
                                          {137, 0, "2000", IDC_IC_INPUT},
                                          {140, 0, "4000", IDC_IC_INPUT}}),
                        {{131, 0, "743000"}}},
                       {__LINE__,
                        "other, the kinds before and after it typed",
                        Join(kDeduction, {{132, 0, "TRUE"},
                                          {131, 0, "8000", IDC_IC_INPUT},
                                          {137, 0, "2000", IDC_IC_INPUT},
                                          {140, 0, "4000", IDC_IC_INPUT}}),
                        {{134, 0, "744000"}}},
                       {__LINE__,
                        "real estate, the kinds before and after it typed",
                        Join(kDeduction, {{135, 0, "TRUE"},
                                          {131, 0, "8000", IDC_IC_INPUT},
                                          {134, 0, "1000", IDC_IC_INPUT},
                                          {140, 0, "4000", IDC_IC_INPUT}}),
                        {{137, 0, "746000"}}},
                       {__LINE__,
                        "agriculture, the kinds before it typed",
                        Join(kDeduction, {{138, 0, "TRUE"},
                                          {131, 0, "8000", IDC_IC_INPUT},
                                          {134, 0, "1000", IDC_IC_INPUT},
                                          {137, 0, "2000", IDC_IC_INPUT}}),
                        {{140, 0, "750000"}}},
                       {__LINE__,
                        "a relative's row: business, every later kind typed",
                        Join(kDeduction, {{319, 1, "TRUE"},
                                          {324, 1, "1000", IDC_IC_INPUT},
                                          {327, 1, "2000", IDC_IC_INPUT},
                                          {330, 1, "4000", IDC_IC_INPUT}}),
                        {{321, 1, "493000"}}},
                       {__LINE__, "real estate alone", Join(kDeduction, {{135, 0, "TRUE"}}), {{137, 0, "750000"}}},
                       {__LINE__,
                        "agriculture alone",
                        Join(kDeduction, {{138, 0, "TRUE"}}),
                        {{140, 0, "750000"}, {131, 0, RV_NULL}}},
                       {__LINE__,
                        "a relative's row: business",
                        Join(kDeduction, {{319, 1, "TRUE"}}),
                        {{321, 1, "500000"}, {321, 0, RV_NULL}, {131, 0, RV_NULL}}},
                       {__LINE__,
                        "a relative's row: other and agriculture, agriculture typed",
                        Join(kDeduction, {{328, 0, "TRUE"}, {322, 0, "TRUE"}, {330, 0, "200000", IDC_IC_INPUT}}),
                        {{324, 0, "300000"}, {330, 0, "200000"}, {327, 0, RV_NULL}}},
                   });
}

// Adding a row to group 333 makes a row of every member, of each member's
// own class, and of group 338; a removed row takes its values along, its
// date's parts too.
TEST_F(KihonRows, TheRelativesRowsGrowAndShrinkTogether)
{
    MakeFamilies({"Kihon"});
    ASSERT_NE(CIDObject::zAddIDObject(333), nullptr);
    ASSERT_NE(CIDObject::zAddIDObject(333), nullptr);
    const CWordArray* members = CIDObject::zGetIDObject(333, 0)->GetStructMember();
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->GetSize(), 20 + 41 + 1 + 1);  // the spare text 290 among them
    for (INT_PTR i = 0; i < members->GetSize(); ++i) {
        const int id = (*members)[i];
        EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << id;
        CIDObject* first = CIDObject::zGetIDObject(id, 0);
        CIDObject* second = CIDObject::zGetIDObject(id, 1);
        ASSERT_NE(second, nullptr) << id;
        EXPECT_EQ(typeid(*first), typeid(*second)) << id;
    }
    for (int id : {264, 265, 266, 267, 338, 335, 336, 337})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << id;

    // Two persons with their own dates of birth, entered by the parts.
    CIDObject::zSetStringValue(261, 0, CCmxIsValueString(CString("一郎")));
    CIDObject::zSetStringValue(261, 1, CCmxIsValueString(CString("次郎")));
    CIDObject::zSetDateValue(10, 0, [] {
        CCmxIsValueFmDate d;
        d.SetSeireki(20241231);
        return d;
    }());
    const int parts[2][4] = {{3, 55, 6, 15}, {4, 2, 3, 3}};  // 1980-06-15, 1990-03-03
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 4; ++k)
            CIDObject::zSetBCDValue(264 + k, row, CCmxIsValueBCD(parts[row][k]));
    EXPECT_EQ(ValueText(263, 0), "19800615");
    EXPECT_EQ(ValueText(263, 1), "19900303");
    EXPECT_EQ(ValueText(268, 0), "44");
    EXPECT_EQ(ValueText(268, 1), "34");
    EXPECT_EQ(ValueText(334, 1), "2");

    ASSERT_EQ(CIDObject::zRemoveIDObject(333, 0), 1);
    for (int id : {261, 263, 264, 267, 268, 334, 338, 337})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 1) << id;
    EXPECT_EQ(ValueText(261, 0), "次郎");
    EXPECT_EQ(ValueText(263, 0), "19900303");
    EXPECT_EQ(ValueText(265, 0), "2");
    EXPECT_EQ(ValueText(268, 0), "34");
    EXPECT_EQ(ValueText(334, 0), "1");
}

}  // namespace
