// The return header and the taxpayer, run as scenarios over the basic
// information's items made through the factory head. The form selection is
// set through its rows (375 the sheet kind, 371 selected); item 7881 (the
// salary revenue) and 11811 (the date of a deceased person's return) stand in
// for items of forms not built yet.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class KihonHonnin : public CRvKitTest {
protected:
    // The salary revenue of the income-by-kind sheet (7881) stands in as a
    // plain input, so that the scenarios give it.
    KihonHonnin() { m_StandInFirst = {7881}; }
};

// The sheet kind selected in row `row` of the form selection.
std::vector<RvCell> Selected(int row, const char* kind, const char* selected = "TRUE")
{
    return {{375, row, kind}, {371, row, selected}};
}

TEST_F(KihonHonnin, ANewReturnStartsAtTheInitialValues)
{
    helpertest::SettingsFolder settings;  // no foreign-tax add-on: a blue return
    Run({"Kihon"},
        {
            {__LINE__, "a new return", {}, {{5, 0, "1"},       {9, 0, "0"},      {11, 0, "5"},      {19, 0, "0"},
                                            {34, 0, "同上"},   {35, 0, RV_NULL}, {42, 0, "0"},      {58, 0, "0"},
                                            {68, 0, "0"},      {70, 0, "FALSE"}, {72, 0, "0"},      {74, 0, "FALSE"},
                                            {167, 0, "0"},     {168, 0, "1"},    {89, 0, "0"},      {90, 0, "FALSE"},
                                            {98, 0, "0"},      {99, 0, "FALSE"}, {103, 0, "FALSE"}, {138, 0, "FALSE"},
                                            {146, 0, "0"},     {148, 0, "0"},    {150, 0, "0"},     {151, 0, "0"},
                                            {166, 0, "FALSE"}, {10, 0, RV_NULL}, {15, 0, RV_NULL},  {66, 0, RV_NULL}}},
            {__LINE__,
             "a relative's row starts at the initial values",
             {{261, 0, "一郎"}},
             {{273, 0, "0"},
              {275, 0, "0"},
              {277, 0, "FALSE"},
              {279, 0, "0"},
              {286, 0, "0"},
              {287, 0, "FALSE"},
              {289, 0, "0"},
              {293, 0, "FALSE"},
              {328, 0, "FALSE"},
              {334, 0, "1"}}},
        });
}

TEST_F(KihonHonnin, TheHeaderFollowsTheFormSelectionAndTheYearDate)
{
    Run({"Kihon"},
        {
            {__LINE__, "nothing selected", {}, {{7, 0, "1"}, {8, 0, "FALSE"}, {173, 0, "FALSE"}, {174, 0, "FALSE"}}},
            {__LINE__,
             "separate taxation and loss: separate",
             Join(Selected(0, "60"), Selected(1, "50")),
             {{7, 0, "2"}}},
            {__LINE__,
             "loss alone",
             Join(Selected(0, "60"), Selected(1, "50", "FALSE")),
             {{7, 0, "3"}},
             {{Selected(0, "60", "FALSE"), {{7, 0, "1"}}}}},
            {__LINE__, "the fourth page's attachment", Selected(0, "65"), {{8, 0, "TRUE"}, {7, 0, "1"}}},
            {__LINE__, "the salary statement", Selected(0, "3011"), {{173, 0, "TRUE"}, {174, 0, "FALSE"}}},
            {__LINE__, "the social-insurance statement", Selected(0, "3041"), {{173, 0, "TRUE"}}},
            {__LINE__, "the account statement", Selected(0, "3091"), {{174, 0, "TRUE"}, {173, 0, "FALSE"}}},
            {__LINE__, "the dividend statement", Selected(0, "3101"), {{174, 0, "TRUE"}}},
            {__LINE__, "a kind not selected", Selected(0, "3101", "FALSE"), {{174, 0, "FALSE"}}},
            {__LINE__, "the year of the date", {{10, 0, "20241231"}}, {{15, 0, "2024"}, {12, 0, "6"}, {14, 0, "31"}}},
            {__LINE__,
             "the date from its parts, Heisei 31",
             {{11, 0, "4"}, {12, 0, "31"}, {13, 0, "4"}, {14, 0, "30"}},
             {{10, 0, "20190430"}, {15, 0, "2019"}}},
            {__LINE__, "a day the parts do not make is refused", {{12, 0, "6"}, {13, 0, "2"}, Refused(14, 0, "30")},
             {{14, 0, RV_NULL}, {15, 0, RV_NULL}}},
        });
}

TEST_F(KihonHonnin, TheAddressBlockFollowsTheJurisdiction)
{
    const std::vector<RvCell> both = {
        {29, 0, "東京都千代田区"}, {30, 0, "一丁目"}, {51, 0, "大阪市北区"}, {52, 0, "二丁目"}, {25, 0, "100"},
        {26, 0, "0001"},           {47, 0, "530"},    {48, 0, "0002"},       {38, 0, "03"},     {39, 0, "1234"},
        {40, 0, "5678"},           {54, 0, "06"},     {55, 0, "9876"},       {56, 0, "5432"}};
    const std::vector<RvCell> domicile = {{194, 0, "東京都千代田区"},
                                          {195, 0, "一丁目"},
                                          {197, 0, "100"},
                                          {198, 0, "0001"},
                                          {196, 0, "100-0001"},
                                          {199, 0, "03-1234-5678"},
                                          {200, 0, "03"},
                                          {201, 0, "1234"},
                                          {202, 0, "5678"},
                                          {203, 0, "1"},
                                          {204, 0, "0"},
                                          {205, 0, "0"}};
    const std::vector<RvCell> business = {{194, 0, "大阪市北区"}, {195, 0, "二丁目"},   {197, 0, "530"},
                                          {198, 0, "0002"},       {196, 0, "530-0002"}, {199, 0, "06-9876-5432"},
                                          {200, 0, "06"},         {201, 0, "9876"},     {202, 0, "5432"}};
    Run({"Kihon"},
        {
            {__LINE__, "the domicile (the initial basis)", both, domicile},
            {__LINE__, "the place of business", Join(both, {{19, 0, "2"}}),
             Join(business, {{203, 0, "0"}, {205, 0, "1"}})},
            {__LINE__, "the residence takes the other fields too", Join(both, {{19, 0, "1"}}),
             Join(business, {{204, 0, "1"}})},
            {__LINE__, "no basis chosen takes the other fields", Join(both, {{19, 0, RV_NULL}}), business},
            {__LINE__, "a field left empty stays empty", {{19, 0, "2"}, {29, 0, "東京都"}}, {{194, 0, RV_NULL}}},
            {__LINE__, "the postal code's first part alone", {{25, 0, "100"}}, {{196, 0, "100"}}},
            {__LINE__, "its second part alone", {{26, 0, "0001"}}, {{196, 0, "-0001"}}},
            {__LINE__, "no postal code: the empty text, not null", {}, {{196, 0, ""}}},
            {__LINE__,
             "a telephone without its middle part",
             {{38, 0, "03"}, {40, 0, "5678"}},
             {{37, 0, "03-    -5678"}}},
            {__LINE__, "no telephone", {}, {{37, 0, RV_NULL}, {53, 0, RV_NULL}}},
        });
}

// The ages of the taxpayer (66 over 61), the spouse (86 over 81) and a
// relative (268 over 263, whose row's date is entered by its parts), from
// one table of cases. Date 10 is 2024-12-31 unless said otherwise.
struct AgeCase {
    int line;
    const char* name;
    const char* birth;      // YYYYMMDD, or null
    const char* parts[4];   // the same date by era (3 Showa, 5 Reiwa), year, month, day
    bool deceasedReturn;    // sheet kind 410 selected
    const char* deathDate;  // item 11811, or null
    const char* age;        // expected, or null
};

const AgeCase kAges[] = {
    {__LINE__, "born mid-year", "19800615", {"3", "55", "6", "15"}, false, RV_NULL, "44"},
    {__LINE__, "born on 1 January: a year more", "19800101", {"3", "55", "1", "1"}, false, RV_NULL, "45"},
    {__LINE__, "born after the year: negative, null", "20260105", {"5", "8", "1", "5"}, false, RV_NULL, RV_NULL},
    {__LINE__, "no date of birth", RV_NULL, {}, false, RV_NULL, RV_NULL},
    {__LINE__, "deceased the day before the birthday", "19500616", {"3", "25", "6", "16"}, true, "20240615", "74"},
    {__LINE__, "deceased two days before it", "19500616", {"3", "25", "6", "16"}, true, "20240614", "73"},
    {__LINE__, "a first birthday the day after the death", "20230616", {"5", "5", "6", "16"}, true, "20240615", "1"},
    {__LINE__,
     "deceased return without its date: the year date",
     "19500616",
     {"3", "25", "6", "16"},
     true,
     RV_NULL,
     "74"},
    {__LINE__,
     "a date of death without the deceased return",
     "19500616",
     {"3", "25", "6", "16"},
     false,
     "20240614",
     "74"},
};

std::vector<RvScenario> AgeScenarios(int age, int birth, bool byParts)
{
    std::vector<RvScenario> scenarios;
    const int row = byParts ? 2 : 0;
    for (const AgeCase& c : kAges) {
        std::vector<RvCell> inputs = {{10, 0, "20241231"}};
        if (byParts) {
            inputs.push_back({261, row, "三郎"});  // the row exists
            for (int k = 0; c.birth && k < 4; ++k)
                inputs.push_back({264 + k, row, c.parts[k]});
        } else if (c.birth) {
            inputs.push_back({birth, 0, c.birth});
        }
        if (c.deceasedReturn)
            inputs = Join(inputs, Selected(0, "410"));
        if (c.deathDate)
            inputs.push_back({11811, 0, c.deathDate});
        scenarios.push_back({c.line, c.name, inputs, {{age, row, c.age}}});
    }
    return scenarios;
}

TEST_F(KihonHonnin, TheAgesOfTheTaxpayerTheSpouseAndARelative)
{
    Run({"Kihon"}, AgeScenarios(66, 61, false));
    Run({"Kihon"}, AgeScenarios(86, 81, false));
    Run({"Kihon"}, AgeScenarios(268, 263, true));
}

// Each age follows the form selection, the date of death and the year date
// once it is calculated: born 1950-06-16, counted to a death on 2024-06-14
// (73), then to the end of 2024 (74), of 2023 (73), and to a death on
// 2024-06-15 (74).
TEST_F(KihonHonnin, TheAgesFollowTheSelectionAndTheDates)
{
    struct Case {
        int line;
        int age;
        std::vector<RvCell> birth;
    };
    const Case cases[] = {
        {__LINE__, 66, {{61, 0, "19500616"}}},
        {__LINE__, 86, {{81, 0, "19500616"}}},
        {__LINE__, 268, {{261, 0, "三郎"}, {264, 0, "3"}, {265, 0, "25"}, {266, 0, "6"}, {267, 0, "16"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ", item " << c.age);
        Run({"Kihon"},
            {
                {c.line,
                 "a deceased person's return",
                 Join({c.birth, {{10, 0, "20241231"}, {11811, 0, "20240614"}}, Selected(0, "410")}),
                 {{c.age, 0, "73"}},
                 {{{{371, 0, "FALSE"}}, {{c.age, 0, "74"}}},
                  {{{10, 0, "20231231"}}, {{c.age, 0, "73"}}},
                  {{{371, 0, "TRUE"}, {11811, 0, "20240615"}}, {{c.age, 0, "74"}}}}},
            });
    }
}

TEST_F(KihonHonnin, TheIncomeAmountAdjustmentOfTheTaxpayer)
{
    Run({"Kihon"},
        {
            {__LINE__, "special disability above 8,500,000", {{7881, 0, "8500001"}, {68, 0, "2"}}, {{69, 0, "TRUE"}}},
            {__LINE__, "ordinary disability", {{7881, 0, "8500001"}, {68, 0, "1"}}, {{69, 0, "FALSE"}}},
            {__LINE__, "exactly 8,500,000", {{7881, 0, "8500000"}, {68, 0, "2"}}, {{69, 0, "FALSE"}}},
            {__LINE__, "no salary", {{68, 0, "2"}}, {{69, 0, "FALSE"}}},
        });
}

// The input-or-calculated items start calculating, the spouse's income (87)
// as an input; the plain calculated items have no mode. A relative's items
// in a second row start as the first row's.
TEST_F(KihonHonnin, StartingModes)
{
    MakeFamilies({"Kihon"});
    ASSERT_NE(CIDObject::zAddIDObject(333), nullptr);
    ASSERT_NE(CIDObject::zAddIDObject(333), nullptr);
    // clang-format off
    ExpectModes({
        {__LINE__, 34, 0, IDC_IC_CALC},  {__LINE__, 35, 0, IDC_IC_CALC},
        {__LINE__, 66, 0, IDC_IC_CALC},  {__LINE__, 86, 0, IDC_IC_CALC},
        {__LINE__, 87, 0, IDC_IC_INPUT_FIXED},
        {__LINE__, 96, 0, IDC_IC_CALC},  {__LINE__, 127, 0, IDC_IC_CALC},
        {__LINE__, 128, 0, IDC_IC_CALC}, {__LINE__, 131, 0, IDC_IC_CALC},
        {__LINE__, 134, 0, IDC_IC_CALC}, {__LINE__, 137, 0, IDC_IC_CALC},
        {__LINE__, 140, 0, IDC_IC_CALC}, {__LINE__, 141, 0, IDC_IC_CALC},
        {__LINE__, 142, 0, IDC_IC_CALC},
        {__LINE__, 268, 1, IDC_IC_CALC}, {__LINE__, 284, 1, IDC_IC_CALC},
        {__LINE__, 317, 1, IDC_IC_CALC}, {__LINE__, 318, 1, IDC_IC_CALC},
        {__LINE__, 321, 1, IDC_IC_CALC}, {__LINE__, 324, 1, IDC_IC_CALC},
        {__LINE__, 327, 1, IDC_IC_CALC}, {__LINE__, 330, 1, IDC_IC_CALC},
        {__LINE__, 331, 1, IDC_IC_CALC}, {__LINE__, 332, 1, IDC_IC_CALC},
        {__LINE__, 7, 0, -1},   {__LINE__, 37, 0, -1},  {__LINE__, 69, 0, -1},
        {__LINE__, 80, 0, -1},  {__LINE__, 94, 0, -1},  {__LINE__, 100, 0, -1},
        {__LINE__, 107, 0, -1}, {__LINE__, 183, 0, -1}, {__LINE__, 192, 0, -1},
        {__LINE__, 274, 1, -1}, {__LINE__, 282, 1, -1}, {__LINE__, 288, 1, -1},
        {__LINE__, 297, 1, -1}, {__LINE__, 217, 0, -1},
    });
    // clang-format on
}

// Each list item holds, in row i, the text of position i of its own list.
TEST_F(KihonHonnin, EachListHoldsItsOwnTexts)
{
    struct Case {
        int line;
        int id;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {__LINE__, 41, 1, "自宅"},    {__LINE__, 57, 3, "携帯"},
        {__LINE__, 59, 1, "女性"},    {__LINE__, 67, 2, "特別"},
        {__LINE__, 71, 3, "離婚"},    {__LINE__, 88, 3, "同居特別"},
        {__LINE__, 95, 1, "該当"},    {__LINE__, 97, 1, "専従者"},
        {__LINE__, 269, 0, "特定"},   {__LINE__, 270, 1, "同居老親等"},
        {__LINE__, 271, 0, "一般"},   {__LINE__, 272, 0, "年少"},
        {__LINE__, 283, 0, "非該当"}, {__LINE__, 285, 4, "住宅特例対象個人"},
        {__LINE__, 291, 1, "対象"},
    };
    MakeFamilies({"Kihon"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ", item " << c.id);
        ASSERT_EQ(CIDObject::zSetArraySize(c.id, c.row + 1), 1);
        CIDObject::zCalcAll();
        EXPECT_EQ(ValueText(c.id, c.row), c.text);
    }
}

}  // namespace
