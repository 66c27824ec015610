// The white business statement, pages 1 and 2, in its business and its
// other-income copy, as scenarios worked out by hand from the statement's
// rules. The items are made through the factory head with the basic
// information (family kihon: the form-selection rows, the spouse and the
// dependants' rows with their family-employee deductions), the depreciation
// rows and their separate sheets (families Genka and KUTE_GEN); the basic
// information's calculated items are given through what they are calculated
// from, or typed over where they are input or calculated. The return
// calculation and the special-measure sheet are stand-in inputs until their
// forms land. The doctors' attachment takes its own inputs: fees of 277 (its
// further amount 7301) give deemed expenses of 199.44, rounded up to a
// special-measure difference of 200 while the statement has no expenses.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstdio>
#include <utility>

using namespace kittest;

namespace {

// The other-income copy's ID of a business item.
constexpr int S(int id) { return id + 1627; }

// Rows 0 to last of each item, as a record's table gives them (the view
// control and the row calculations write and compute the rows that exist).
std::vector<RvCell> Rows(std::initializer_list<int> ids, int last)
{
    std::vector<RvCell> cells;
    for (int id : ids)
        cells.push_back({id, last, RV_ROWS});
    return cells;
}

class KusiTest : public CRvKitTest {
protected:
    // The return calculation's home-worker flag 7780 is given by hand, and so
    // are the household workers' statement's amounts.
    KusiTest() { m_StandInFirst = {7780, 20629, 20635, 20636}; }
    void Scenarios(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                m_Factory->MakeFamilies({"KUSI", "Kihon", "KUTE_GEN"});
                // The plain inputs of the pages too, as opening the statement's
                // tables makes them (the view control writes lines no item reads).
                for (const auto& [first, last] : {std::pair{4992, 5191}, std::pair{6619, 6818}})
                    for (int id = first; id <= last; ++id)
                        m_Factory->Make(id);
                CRvKitFactory::PrintOptionsOff();
            },
            scenarios);
    }
};

// --- page 1: header and print items -------------------------------------------------------------------

TEST_F(KusiTest, HeaderAndPrintItemsOfBothCopies)
{
    // The tax accountant's telephone (182) is joined from its three parts.
    const std::vector<RvCell> basic = {{3, 0, "ヤマダ"},  {4, 0, "山田太郎"}, {12, 0, "6"},     {20, 0, "0123"},
                                       {29, 0, "東京都"}, {184, 0, "03"},     {185, 0, "1111"}, {186, 0, "2222"}};
    // clang-format off
    Scenarios({
        {__LINE__, "business options on: the year, name reading, name and number text print",
         Join({basic, {{525, 0, "TRUE"}, {526, 0, "TRUE"}, {527, 0, "TRUE"}, {528, 0, "TRUE"}}}),
         {{4992, 0, "6"}, {4993, 0, "06"}, {4994, 0, "東京都"}, {5000, 0, "ヤマダ"}, {5001, 0, "ヤマダ"},
          {5002, 0, "山田太郎"}, {5003, 0, "山田太郎"}, {5007, 0, "03-1111-2222"}, {5009, 0, "0123"},
          {5010, 0, "1"}, {5011, 0, "1"}, {5012, 0, "12"}, {5013, 0, "31"}, {5008, 0, "TRUE"},
          // the other-income copy has options of its own, not set here
          {S(4992), 0, RV_NULL}, {S(4993), 0, RV_NULL}, {S(5000), 0, "ヤマダ"}, {S(5001), 0, RV_NULL}}},
        {__LINE__, "options switched off print nothing", basic,
         {{4992, 0, RV_NULL}, {4993, 0, RV_NULL}, {5001, 0, RV_NULL}, {5003, 0, RV_NULL}, {5009, 0, RV_NULL},
          {5106, 0, RV_NULL}, {5110, 0, RV_NULL}}},
        {__LINE__, "other-income options: 6620 formats 6619 under 543; 6635 is the number text under 546",
         Join({basic, {{525, 0, "FALSE"}, {543, 0, "TRUE"}, {546, 0, "TRUE"}}}),
         {{S(4992), 0, "6"}, {S(4993), 0, "06"}, {6635, 0, "0123"}, {6636, 0, "TRUE"}, {4992, 0, RV_NULL},
          {5009, 0, RV_NULL}}},
        {__LINE__, "the submitted copies under their own options",
         Join({basic, {{531, 0, "TRUE"}, {532, 0, "TRUE"}, {533, 0, "FALSE"}, {534, 0, "TRUE"}, {549, 0, "TRUE"},
                       {551, 0, "TRUE"}}}),
         {{5106, 0, "6"}, {5107, 0, "06"}, {5108, 0, "ヤマダ"}, {5109, 0, RV_NULL}, {5110, 0, "0123"},
          {S(5106), 0, "6"}, {S(5107), 0, "06"}, {S(5108), 0, RV_NULL}, {S(5109), 0, "山田太郎"}, {4992, 0, RV_NULL}}},
        {__LINE__, "a header copy switched to input keeps its text", basic, {{4994, 0, "東京都"}},
         {{{{4994, 0, "大阪府", IDC_IC_INPUT}, {29, 0, "京都府"}}, {{4994, 0, "大阪府"}, {S(4994), 0, "京都府"}}}}},
    });
    // clang-format on
}

TEST_F(KusiTest, EachHeaderCopyFromItsOwnSource)
{
    // Every source a text of its own; the two telephones are joined from
    // their parts (38 to 40, 54 to 56).
    const std::vector<RvCell> sources = {{29, 0, "東京都"},   {30, 0, "千代田区"}, {51, 0, "大阪市"},
                                         {52, 0, "北区"},     {44, 0, "小売業"},   {46, 0, "山田商店"},
                                         {3, 0, "ヤマダ"},    {4, 0, "山田太郎"},  {38, 0, "03"},
                                         {39, 0, "1234"},     {40, 0, "5678"},     {54, 0, "06"},
                                         {55, 0, "2222"},     {56, 0, "3333"},     {184, 0, "045"},
                                         {185, 0, "111"},     {186, 0, "9999"}};
    // clang-format off
    Scenarios({
        {__LINE__, "00020 to 00150 and 00210 of both copies", sources,
         {{4994, 0, "東京都"}, {4995, 0, "千代田区"}, {4996, 0, "大阪市"}, {4997, 0, "北区"}, {4998, 0, "小売業"},
          {4999, 0, "山田商店"}, {5000, 0, "ヤマダ"}, {5002, 0, "山田太郎"}, {5004, 0, "03-1234-5678"},
          {5005, 0, "06-2222-3333"}, {5007, 0, "045-111-9999"},
          {S(4995), 0, "千代田区"}, {S(4996), 0, "大阪市"}, {S(4997), 0, "北区"}, {S(4998), 0, "小売業"},
          {S(4999), 0, "山田商店"}, {S(5004), 0, "03-1234-5678"}, {S(5005), 0, "06-2222-3333"},
          {S(5007), 0, "045-111-9999"}}},
    });
    // clang-format on
}

TEST_F(KusiTest, EachPrintOptionGatesOnlyItsOwnItem)
{
    const std::vector<RvCell> basic = {{3, 0, "ヤマダ"}, {4, 0, "山田太郎"}, {12, 0, "6"}, {20, 0, "0123"}};
    // One option switched on at a time: only the item it gates prints.
    auto only = [&basic](int line, const char* name, int option, std::vector<RvCell> expects) {
        return RvScenario{line, name, Join({basic, {{option, 0, "TRUE"}}}), std::move(expects)};
    };
    // clang-format off
    Scenarios({
        only(__LINE__, "SNen of the taxpayer copy", 525,
             {{4992, 0, "6"}, {4993, 0, "06"}, {5001, 0, RV_NULL}, {5003, 0, RV_NULL}, {5009, 0, RV_NULL},
              {5106, 0, RV_NULL}, {5107, 0, RV_NULL}}),
        only(__LINE__, "Kana of the taxpayer copy", 526,
             {{4992, 0, RV_NULL}, {4993, 0, RV_NULL}, {5001, 0, "ヤマダ"}, {5003, 0, RV_NULL}, {5009, 0, RV_NULL},
              {5108, 0, RV_NULL}}),
        only(__LINE__, "Name of the taxpayer copy", 527,
             {{4992, 0, RV_NULL}, {5001, 0, RV_NULL}, {5003, 0, "山田太郎"}, {5009, 0, RV_NULL}, {5109, 0, RV_NULL}}),
        only(__LINE__, "No of the taxpayer copy", 528,
             {{4992, 0, RV_NULL}, {5001, 0, RV_NULL}, {5003, 0, RV_NULL}, {5009, 0, "0123"}, {5110, 0, RV_NULL}}),
        only(__LINE__, "SNen of the submitted copy", 531,
             {{5106, 0, "6"}, {5107, 0, "06"}, {5108, 0, RV_NULL}, {5109, 0, RV_NULL}, {5110, 0, RV_NULL},
              {4992, 0, RV_NULL}, {4993, 0, RV_NULL}}),
        only(__LINE__, "Kana of the submitted copy", 532,
             {{5106, 0, RV_NULL}, {5107, 0, RV_NULL}, {5108, 0, "ヤマダ"}, {5109, 0, RV_NULL}, {5110, 0, RV_NULL},
              {5001, 0, RV_NULL}}),
        only(__LINE__, "Name of the submitted copy", 533,
             {{5106, 0, RV_NULL}, {5108, 0, RV_NULL}, {5109, 0, "山田太郎"}, {5110, 0, RV_NULL}, {5003, 0, RV_NULL}}),
        only(__LINE__, "No of the submitted copy", 534,
             {{5106, 0, RV_NULL}, {5108, 0, RV_NULL}, {5109, 0, RV_NULL}, {5110, 0, "0123"}, {5009, 0, RV_NULL}}),
        only(__LINE__, "Kana of the other-income taxpayer copy", 544,
             {{S(4992), 0, RV_NULL}, {S(5001), 0, "ヤマダ"}, {S(5003), 0, RV_NULL}, {6635, 0, RV_NULL},
              {5001, 0, RV_NULL}}),
        only(__LINE__, "Name of the other-income taxpayer copy", 545,
             {{S(4992), 0, RV_NULL}, {S(5001), 0, RV_NULL}, {S(5003), 0, "山田太郎"}, {6635, 0, RV_NULL},
              {5003, 0, RV_NULL}}),
        only(__LINE__, "Kana of the other-income submitted copy", 550,
             {{S(5106), 0, RV_NULL}, {S(5108), 0, "ヤマダ"}, {S(5109), 0, RV_NULL}, {S(5110), 0, RV_NULL},
              {5108, 0, RV_NULL}}),
        only(__LINE__, "No of the other-income submitted copy", 552,
             {{S(5106), 0, RV_NULL}, {S(5108), 0, RV_NULL}, {S(5109), 0, RV_NULL}, {S(5110), 0, "0123"},
              {5110, 0, RV_NULL}}),
    });
    // clang-format on
}

TEST_F(KusiTest, TheTwoCopiesRegisterSideBySide)
{
    MakeFamilies({"KUSI"});
    // Every item of both copies is catalogued; every one a factory link makes
    // is made by the family KUSI, once, under its own ID.
    for (int id = 4992; id <= 5191; ++id) {
        for (int item : {id, id == 5008 ? 6636 : id == 5009 ? 6635 : S(id)}) {
            const CItemCatalogueEntry* e = InstalledCatalogue().FindId(item);
            ASSERT_NE(e, nullptr) << item;
            if (e->kind != 0)
                continue;  // a plain input of the kind map
            const char* family = RvItemFamily(item);
            EXPECT_STREQ(family ? family : "", "KUSI") << item;
            CIDObject* o = CIDObject::zGetGrowIDObject(item);
            if (!o)
                o = CIDObject::zGetIDObject(item, 0);
            ASSERT_NE(o, nullptr) << item;
            EXPECT_EQ(o->GetID(), item);
        }
    }
    // The exchange: 6636 is the plain BOOL (input, TRUE from the start) and
    // 6635 the calculated number text.
    CIDObject* flag = CIDObject::zGetIDObject(6636, 0);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->GetKind(), IDC_KIND_INPUT);
    EXPECT_EQ(ValueText(6636, 0), "TRUE");
    CIDObject* number = CIDObject::zGetIDObject(6635, 0);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetDataType(), CMX_VALUE_STRING);
    EXPECT_NE(number->GetKind(), IDC_KIND_INPUT);
}

// --- page 1: revenue, cost of sales and expenses --------------------------------------------------------

TEST_F(KusiTest, RevenueCostOfSalesAndExpenses)
{
    // Sales rows 100,000 and 50,000 with 30,000 outside them; purchases 40,000
    // and 5,000; wage rows (col. 3, 4) 1,000/100 and 2,000/200 with the fixed
    // line 300/30; depreciation rows 7,000 and 3,000; rent rows 1,200 and 800;
    // interest 500.
    const std::vector<RvCell> page = {{5084, 1, RV_ROWS},  // the wage rows' calculated column has the rows of the table
                                      {5161, 1, "50000"},
                                      {5161, 0, "100000"},
                                      {5112, 0, "30000"},
                                      {5016, 0, "20000"},
                                      {5019, 0, "10000"},
                                      {5169, 0, "40000"},
                                      {5115, 0, "5000"},
                                      {5022, 0, "15000"},
                                      {5082, 1, "2000"},
                                      {5082, 0, "1000"},
                                      {5083, 1, "200"},
                                      {5083, 0, "100"},
                                      {5067, 0, "300"},
                                      {5068, 0, "30"},
                                      {3620, 1, "3000", IDC_IC_INPUT},
                                      {3620, 0, "7000", IDC_IC_INPUT},
                                      {5180, 1, "800"},
                                      {5180, 0, "1200"},
                                      {5186, 0, "500"},
                                      {5026, 0, "1000"},
                                      {5031, 0, "100"},
                                      {5043, 0, "50"},
                                      {5052, 0, "25"}};
    // clang-format off
    Scenarios({
        {__LINE__, "a whole page", page,
         {{5113, 0, "180000"}, {5015, 0, "180000"}, {5018, 0, "200000"}, {5116, 0, "45000"}, {5020, 0, "45000"},
          {5021, 0, "55000"}, {5023, 0, "40000"}, {5024, 0, "160000"}, {5084, 0, "1100"}, {5084, 1, "2200"},
          {5069, 0, "330"}, {5072, 0, "3300"}, {5073, 0, "330"}, {5074, 0, "3630"}, {5025, 0, "3630"},
          {5121, 0, "10000"}, {5027, 0, "10000"}, {5029, 0, "2000"}, {5030, 0, "500"}, {5053, 0, "175"},
          {5054, 0, "17305"}, {5055, 0, "142695"}, {5056, 0, RV_NULL}, {5062, 0, "142695"}, {5059, 0, "142695"},
          {5058, 0, RV_NULL}},
         {{{{5015, 0, "170000", IDC_IC_INPUT}, {5112, 0, "0"}},  // the sales typed over stay
           {{5113, 0, "150000"}, {5015, 0, "170000"}, {5018, 0, "190000"}, {5055, 0, "132695"}}}}},
        {__LINE__, "nothing entered: every total null", {},
         {{5018, 0, RV_NULL}, {5021, 0, RV_NULL}, {5023, 0, RV_NULL}, {5024, 0, RV_NULL}, {5053, 0, RV_NULL},
          {5054, 0, RV_NULL}, {5055, 0, RV_NULL}, {5056, 0, RV_NULL}, {5062, 0, RV_NULL}, {5059, 0, RV_NULL},
          {5029, 0, RV_NULL}, {5030, 0, RV_NULL}},
         {{{{7301, 0, "277"}}, {{7360, 0, "200"}, {5061, 0, "200"}, {5062, 0, "-200"}}}}},  // the difference alone
        {__LINE__, "only the closing stock", {{5022, 0, "1000"}}, {{5023, 0, "-1000"}, {5024, 0, "1000"}}},
        {__LINE__, "wage totals: each column's rows and the fixed line",
         Join({Rows({5084}, 1), {{5081, 1, "20"}, {5081, 0, "10"}, {5066, 0, "5"}, {5085, 1, "2"}, {5085, 0, "1"},
                                 {5083, 1, "7"}}}),
         {{5071, 0, "35"}, {5075, 0, "3"}, {5073, 0, "7"}, {5072, 0, RV_NULL}, {5084, 1, "7"}, {5074, 0, "7"}}},
        {__LINE__, "the other-income copy's page", {{S(5016), 0, "900"}, {S(5040), 0, "100"}, {S(5049), 0, "50"}},
         {{S(5018), 0, "900"}, {S(5053), 0, "150"}, {S(5055), 0, "750"}, {S(5062), 0, "750"}, {5018, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(KusiTest, EverySourceOfTheTotalsCountsOnce)
{
    // The seventeen other expenses 1, 2, 4, ... 65,536 (2^0 to 2^16) make
    // 131,071; the expense lines 5025 to 5030 are 2^17 to 2^22, so the
    // expense total is 2^23 - 1 = 8,388,607. Revenue 100,000,000 +
    // 20,000,000 + 3,000,000; cost of sales 400,000 + 50,000 - 6,000.
    const std::vector<RvCell> other = {
        {5031, 0, "1"},     {5032, 0, "2"},     {5033, 0, "4"},     {5034, 0, "8"},    {5035, 0, "16"},
        {5036, 0, "32"},    {5037, 0, "64"},    {5038, 0, "128"},   {5039, 0, "256"},  {5040, 0, "512"},
        {5041, 0, "1024"},  {5043, 0, "2048"},  {5045, 0, "4096"},  {5047, 0, "8192"}, {5049, 0, "16384"},
        {5051, 0, "32768"}, {5052, 0, "65536"}};
    const std::vector<RvCell> lines = {{5025, 0, "131072", IDC_IC_INPUT},  {5026, 0, "262144"},
                                       {5027, 0, "524288", IDC_IC_INPUT},  {5028, 0, "1048576"},
                                       {5029, 0, "2097152", IDC_IC_INPUT}, {5030, 0, "4194304", IDC_IC_INPUT}};
    const std::vector<RvCell> revenue = {{5015, 0, "100000000", IDC_IC_INPUT}, {5016, 0, "20000000"},
                                         {5017, 0, "3000000"},                {5019, 0, "400000"},
                                         {5020, 0, "50000", IDC_IC_INPUT},    {5022, 0, "6000"}};
    // clang-format off
    Scenarios({
        {__LINE__, "the other-expense subtotal and the expense total, each source its own bit",
         Join({other, lines}),
         {{5053, 0, "131071"}, {5054, 0, "8388607"}, {5055, 0, "-8388607"}, {S(5053), 0, RV_NULL}}},
        {__LINE__, "revenue, cost of sales, the difference and the income before the deduction",
         Join({other, lines, revenue}),
         {{5018, 0, "123000000"}, {5021, 0, "450000"}, {5023, 0, "444000"}, {5024, 0, "122556000"},
          {5055, 0, "114167393"}, {5062, 0, "114167393"}, {5059, 0, "114167393"}}},
        // The other-income copy: the same classes over its own lines.
        {__LINE__, "the other-income copy's subtotal",
         {{S(5032), 0, "2"}, {S(5041), 0, "1024"}, {S(5045), 0, "4096"}, {S(5051), 0, "32768"}, {S(5028), 0, "8"},
          {S(5017), 0, "70000"}},
         {{S(5053), 0, "37890"}, {S(5054), 0, "37898"}, {S(5018), 0, "70000"}, {S(5055), 0, "32102"},
          {5053, 0, RV_NULL}}},
        {__LINE__, "the rent and interest lines sum every row of page 2",
         {{5180, 2, "4"}, {5180, 1, "2"}, {5180, 0, "1"}, {5186, 1, "16"}, {5186, 0, "8"}},
         {{5029, 0, "7"}, {5030, 0, "24"}, {5054, 0, "31"}}},
        // Wage breakdown: the fixed line 1, 2, 4, 8 (columns 2, 3, 4, 6), rows
        // 0 and 1 of the same columns 16/32, 64/128, 256/512, 1,024/2,048.
        {__LINE__, "the wage totals line: every column's fixed line and rows",
         Join({Rows({5084}, 1),
               {{5066, 0, "1"}, {5067, 0, "2"}, {5068, 0, "4"}, {5070, 0, "8"}, {5081, 0, "16"}, {5081, 1, "32"},
                {5082, 0, "64"}, {5082, 1, "128"}, {5083, 0, "256"}, {5083, 1, "512"}, {5085, 0, "1024"},
                {5085, 1, "2048"}}}),
         {{5069, 0, "6"}, {5084, 0, "320"}, {5084, 1, "640"}, {5071, 0, "49"}, {5072, 0, "194"}, {5073, 0, "772"},
          {5074, 0, "966"}, {5075, 0, "3080"}, {5025, 0, "966"}, {5054, 0, "966"}}},
    });
    // clang-format on
}

// --- page 1: the income amount and the special measure ----------------------------------------------------

TEST_F(KusiTest, IncomeAmountWithTheSpecialMeasureAndTheSplit)
{
    // X is the business copy's income (revenue 5016, or an expense 5031), W
    // the other-income copy's (6643); Y comes from 20629 less 20635 and 20636.
    const std::vector<RvCell> on = {{7780, 0, "TRUE"}};
    const auto both = Selected({"110", "120"});
    // clang-format off
    Scenarios({
        {__LINE__, "measure off: own income less the own difference",
         {{7780, 0, "FALSE"}, {5016, 0, "3000"}, {S(5016), 0, "1000"}, {7301, 0, "277"}},
         {{5061, 0, "200"}, {S(5061), 0, RV_NULL}, {5062, 0, "2800"}, {S(5062), 0, "1000"}, {5057, 0, RV_NULL},
          {5064, 0, "措置法差額　200円"}, {S(5064), 0, RV_NULL}}},
        {__LINE__, "measure on, only kind 110 selected: Y whatever the page says",
         Join({on, Selected({"110"}), {{20629, 0, "3999"}, {5016, 0, "777"}}}),
         {{5062, 0, "3999"}, {5057, 0, "(特)"}, {S(5062), 0, "3999"}}},
        {__LINE__, "split 3,999 by 3,000 and 1,000: 2,999.25 up, 999.75 down",
         Join({on, both, {{20629, 0, "5000"}, {20635, 0, "600"}, {20636, 0, "401"}, {5016, 0, "3000"},
                          {S(5016), 0, "1000"}}}),
         {{5062, 0, "3000"}, {S(5062), 0, "999"}, {5057, 0, "(特)"}, {S(5057), 0, "(特)"}, {5059, 0, "3000"}}},
        {__LINE__, "tie, mended: 1,000.5 each, the business copy up and the other down; the shares make Y",
         Join({on, both, {{20629, 0, "2001"}, {5016, 0, "1000"}, {S(5016), 0, "1000"}}}),
         {{5062, 0, "1001"}, {S(5062), 0, "1000"}}},
        {__LINE__, "business loss: it keeps its own; the other copy takes Y less it",
         Join({on, both, {{20629, 0, "700"}, {5031, 0, "500"}, {S(5016), 0, "1000"}}}),
         {{5055, 0, "-500"}, {5062, 0, "-500"}, {S(5062), 0, "1200"}}},
        {__LINE__, "no business figures: null counts as none; the other copy takes Y",
         Join({on, both, {{20629, 0, "700"}, {S(5016), 0, "1000"}}}),
         {{5062, 0, RV_NULL}, {5057, 0, RV_NULL}, {5059, 0, RV_NULL}, {S(5062), 0, "700"}, {S(5057), 0, "(特)"}}},
        // X = 500 - 500 = 0 is no positive income; W = -100.
        {__LINE__, "an income of exactly 0 keeps itself; the other copy, below 0, too",
         Join({on, both, {{20629, 0, "700"}, {5016, 0, "500"}, {5031, 0, "500"}, {S(5031), 0, "100"}}}),
         {{5055, 0, "0"}, {5062, 0, "0"}, {S(5062), 0, "-100"}}},
        {__LINE__, "both copies without positive income keep their own, Y goes nowhere",
         Join({on, both, {{20629, 0, "700"}, {5031, 0, "10"}, {S(5031), 0, "20"}}}),
         {{5062, 0, "-10"}, {S(5062), 0, "-20"}}},
        {__LINE__, "the family-employee deduction counts in X: 3,000 less 1,000 typed against 2,000",
         Join({on, both, {{20629, 0, "1000"}, {5016, 0, "3000"}, {S(5016), 0, "2000"}, {79, 0, "花子"},
                          {98, 0, "1"}, {129, 0, "TRUE"}, {131, 0, "1000", IDC_IC_INPUT}}}),
         {{5056, 0, "1000"}, {5062, 0, "500"}, {S(5062), 0, "500"}},
         {{{{20629, 0, "999"}}, {{5062, 0, "500"}, {S(5062), 0, "499"}}}}},  // 499.5 each: up, and down on the tie
        // The basic information shares the two copies' incomes (5,000) between
        // the spouse and the taxpayer: 2,500 for the spouse on the business
        // copy, so X = 500 against W = 2,000 and Y = 1,000 splits 200 : 800.
        {__LINE__, "the family-employee deduction of the basic information counts in X",
         Join({on, both, {{20629, 0, "1000"}, {5016, 0, "3000"}, {S(5016), 0, "2000"}, {79, 0, "花子"},
                          {98, 0, "1"}, {129, 0, "TRUE"}}}),
         {{142, 0, "2500"}, {131, 0, "2500"}, {5056, 0, "2500"}, {S(5056), 0, RV_NULL}, {5062, 0, "200"},
          {S(5062), 0, "800"}}},
        // W is the other copy's income after its own family-employee
        // deduction: 3,000 less 2,000 typed for the spouse working in other
        // income; 1,001 splits 3 : 1, 750.75 up and 250.25 down.
        {__LINE__, "the other copy's family-employee deduction counts in W",
         Join({on, both, {{20629, 0, "1001"}, {5016, 0, "3000"}, {S(5016), 0, "3000"}, {79, 0, "花子"},
                          {98, 0, "1"}, {132, 0, "TRUE"}, {134, 0, "2000", IDC_IC_INPUT}}}),
         {{S(5056), 0, "2000"}, {5056, 0, RV_NULL}, {5062, 0, "751"}, {S(5062), 0, "250"}}},
        {__LINE__, "the income amount typed over stays; the boxes show it",
         {{5016, 0, "3000"}}, {{5062, 0, "3000"}},
         {{{{5062, 0, "123", IDC_IC_INPUT}, {5016, 0, "4000"}}, {{5062, 0, "123"}, {5059, 0, "123"}}}}},
    });
    // clang-format on
}

TEST_F(KusiTest, SpecialMeasureDifferenceAndItsText)
{
    // clang-format off
    Scenarios({
        // The attachment's fees are its further amount 7301, its revenue adds
        // the free-care revenue of its first row (7304); the deemed expenses
        // typed over (7357 in input) keep a difference where the limits leave
        // the special case out, so that the statement's own limits show.
        {__LINE__, "both limits themselves pass",
         {{7301, 0, "50000000"}, {7304, 0, "20000000"}, {7357, 0, "1234", IDC_IC_INPUT}},
         {{7354, 0, "50000000"}, {7339, 0, "70000000"}, {7360, 0, "1234"}, {5061, 0, "1234"},
          {5064, 0, "措置法差額　1,234円"}, {S(5061), 0, RV_NULL}},
         {{{{7301, 0, "50000001"}}, {{7360, 0, "1234"}, {5061, 0, RV_NULL}, {5064, 0, RV_NULL}}},
          {{{7301, 0, "0"}, {7304, 0, "70000001"}}, {{7360, 0, "1234"}, {5061, 0, RV_NULL}, {5064, 0, RV_NULL}}},
          // Deemed expenses 0 against actual expenses of 5 (an expense line).
          {{{7304, 0, RV_NULL}, {7357, 0, "0"}, {5031, 0, "5"}},
           {{7360, 0, "-5"}, {5061, 0, "0"}, {5064, 0, "措置法差額　0円"}}}}},
        // The other-income copy: fees 1 (7441) and free-care revenue 1 (7444),
        // deemed expenses typed over; the business copy's fees 6 give 4.32,
        // rounded up to 5.
        {__LINE__, "the other-income copy reads its own attachment",
         {{7441, 0, "1"}, {7444, 0, "1"}, {7497, 0, "1234567", IDC_IC_INPUT}, {7301, 0, "6"}},
         {{7494, 0, "1"}, {7479, 0, "2"}, {7500, 0, "1234567"}, {S(5061), 0, "1234567"},
          {S(5064), 0, "措置法差額　1,234,567円"}, {5061, 0, "5"}},
         {{{{7444, 0, "70000000"}}, {{7479, 0, "70000001"}, {S(5061), 0, RV_NULL}, {5061, 0, "5"}}},
          // Its fees above their limit: the other copy's own fees, not the
          // business copy's 6, leave it out.
          {{{7444, 0, "1"}, {7441, 0, "50000001"}},
           {{7494, 0, "50000001"}, {7479, 0, "50000002"}, {S(5061), 0, RV_NULL}, {S(5064), 0, RV_NULL},
            {5061, 0, "5"}}}}},
        {__LINE__, "the income text moves the amount to the other box", {{5016, 0, "500"}, {5063, 0, "事業所得"}},
         {{5058, 0, "500"}, {5059, 0, RV_NULL}, {5060, 0, "事業所得"}},
         {{{{5063, 0, RV_NULL}}, {{5058, 0, RV_NULL}, {5059, 0, "500"}, {5060, 0, RV_NULL}}}}},
    });
    // clang-format on
}

// --- page 1: the family employees ----------------------------------------------------------------------

// The return's date: the ages are counted to 31 December 2024.
const RvCell kReturnDate = {10, 0, "20241231"};

// The spouse working in the white business (flag 129): "妻" of a male
// taxpayer (sex 60 at position 0), born 15 June 1979 (45), 12 months, and
// the deduction on the business typed over (RV_NULL: left to the basic
// information).
std::vector<RvCell> Spouse(const char* deduction = "860000")
{
    std::vector<RvCell> cells = {{79, 0, "花子"}, {60, 0, "0"},     {81, 0, "19790615"}, kReturnDate,
                                 {98, 0, "1"},    {129, 0, "TRUE"}, {130, 0, "12"}};
    if (deduction)
        cells.push_back({131, 0, deduction, IDC_IC_INPUT});
    return cells;
}
// A dependant's row working in the white business (flag 319), born 15 June
// 2004 (20), with the deduction typed over (RV_NULL: left to the basic
// information).
std::vector<RvCell> Dependant(int row, const char* name, const char* relation, const char* months,
                              const char* deduction)
{
    std::vector<RvCell> cells = {{261, row, name}, {262, row, relation}, {263, row, "20040615"}, kReturnDate,
                                 {286, row, "1"},  {319, row, "TRUE"},   {320, row, months}};
    if (deduction)
        cells.push_back({321, row, deduction, IDC_IC_INPUT});
    return cells;
}

TEST_F(KusiTest, FamilyEmployeesTheirLinesMonthsAndDeduction)
{
    const auto lines = Rows({5093, 5094, 5095, 5096, S(5093)}, 2);
    const auto three = Join(
        {lines, Spouse(), Dependant(0, "一郎", "長男", "10", "500000"), Dependant(1, "二郎", "次男", "8", "400000")});
    // clang-format off
    Scenarios({
        {__LINE__, "four employees, switch 0: two lines, then その他2名; the months of all four",
         Join({three, Dependant(2, "三郎", "三男", "6", "300000"), {{5016, 0, "3000000"}}}),
         {{5098, 3, "三郎"}, {5093, 0, "花子"}, {5093, 1, "一郎"}, {5093, 2, "その他2名"}, {5094, 0, "45"},
          {5094, 2, RV_NULL}, {5095, 1, "長男"}, {5095, 2, RV_NULL}, {5096, 0, "12"}, {5096, 2, RV_NULL},
          {5078, 0, "TRUE"}, {5076, 0, "36"}, {5056, 0, "2060000"}, {5062, 0, "940000"},
          // the spouse's relation text and the dependant's age come through too
          {5099, 0, "妻"}, {5095, 0, "妻"}, {5100, 1, "20"}, {5094, 1, "20"}},
         {{{{5077, 0, "1"}}, {{5078, 0, "FALSE"}, {5076, 0, "22"}}},  // the printed months only
          {{{5077, 0, RV_NULL}}, {{5078, 0, "TRUE"}, {5076, 0, "36"}}}}},  // a null switch counts as 0
        // 三郎's six months are not more than six (Income Tax Act art. 57(3),
        // Order art. 165(1)): he is no family employee and takes nothing.
        // 3,000,000 shared by the other three and the taxpayer: 750,000
        // each, the spouse's within 860,000, the dependants' capped at
        // 500,000; 1,750,000.
        {__LINE__, "four on the list, three family employees, with the deductions of the basic information",
         Join({lines, Spouse(RV_NULL), Dependant(0, "一郎", "長男", "10", RV_NULL),
               Dependant(1, "二郎", "次男", "8", RV_NULL), Dependant(2, "三郎", "三男", "6", RV_NULL),
               {{5016, 0, "3000000"}}}),
         {{142, 0, "750000"}, {332, 1, "500000"}, {332, 2, RV_NULL}, {5102, 0, "750000"}, {5102, 2, "500000"},
          {5102, 3, RV_NULL}, {5056, 0, "1750000"}, {5062, 0, "1250000"}, {S(5056), 0, RV_NULL}}},
        {__LINE__, "three employees: one a line", three,
         {{5093, 2, "二郎"}, {5095, 2, "次男"}, {5096, 2, "8"}, {5076, 0, "30"}, {5056, 0, "1760000"}},
         {{{{5077, 0, "1"}}, {{5076, 0, "30"}}},
          // The first dependant's relation no longer 専従者: he leaves the
          // list, the second moves up; the printed months 12 + 8.
          {{{286, 0, "0"}},
           {{5098, 1, "二郎"}, {5098, 2, "<no item>"}, {5093, 1, "二郎"}, {5093, 2, RV_NULL}, {5076, 0, "20"},
            {5056, 0, "1260000"}}}}},
        {__LINE__, "a spouse without a name is left out; the first dependant takes row 0",
         Join({lines, Spouse(), {{79, 0, RV_NULL}}, Dependant(0, "一郎", "長男", "10", "500000")}),
         {{5098, 0, "一郎"}, {5098, 1, "<no item>"}, {5093, 0, "一郎"}, {5093, 1, RV_NULL}, {5056, 0, "500000"}}},
        // No figures on the page: the income amount is the deduction negated
        // (the doctors' difference, 0 or null without fees, takes nothing off).
        {__LINE__, "only the family-employee deduction", Join({lines, Spouse("1000")}),
         {{5056, 0, "1000"}, {5055, 0, RV_NULL}, {5062, 0, "-1000"}, {5059, 0, "-1000"}}},
        {__LINE__, "nobody: an empty list, no months and no deduction", Join({lines, Spouse(), {{98, 0, "0"}}}),
         {{5098, 0, "<no item>"}, {5093, 0, RV_NULL}, {5076, 0, RV_NULL}, {5056, 0, RV_NULL}}},
        {__LINE__, "each copy lists the persons of its own flags",
         Join({lines, Spouse(), {{129, 0, "FALSE"}, {132, 0, "TRUE"}, {133, 0, "7"}, {134, 0, "300000", IDC_IC_INPUT}},
               Dependant(0, "一郎", "長男", "10", "500000"), {{322, 0, "FALSE"}}}),
         {{5098, 0, "一郎"}, {5098, 1, "<no item>"}, {5056, 0, "500000"}, {S(5098), 0, "花子"},
          {S(5098), 1, "<no item>"}, {S(5101), 0, "7"}, {S(5102), 0, "300000"}, {S(5056), 0, "300000"},
          {S(5093), 0, "花子"}, {S(5078), 0, "TRUE"}, {S(5076), 0, "7"}},
         {{{{322, 0, "TRUE"}, {323, 0, "3"}, {324, 0, "100000", IDC_IC_INPUT}},
           {{S(5098), 1, "一郎"}, {S(5056), 0, "400000"}, {S(5076), 0, "10"}}}}},
    });
    // clang-format on
}

// --- page 2 ---------------------------------------------------------------------------------------------

TEST_F(KusiTest, RegistrationNumbersTotalsAndRentMarks)
{
    // clang-format off
    Scenarios({
        {__LINE__, "the registration-number text of the sales and purchase rows",
         Join({Rows({5157, 5159, 5160}, 4), {{5158, 4, "0"}}, Rows({5165, 5167, 5168}, 0), {{5166, 0, "0"}},
               {{5159, 0, "1234567890123"}, {5159, 1, ""}, {5158, 2, "1"}, {5160, 2, "ABC"}, {5158, 3, RV_NULL},
                {5159, 3, "999"}, {5160, 3, "XYZ"}, {5160, 4, "Q"}, {5168, 0, "仕入先"}}}),
         {{5157, 0, "T1234567890123"}, {5157, 1, RV_NULL}, {5157, 2, "ABC"}, {5157, 3, "XYZ"}, {5157, 4, RV_NULL},
          {5158, 0, "0"}, {5165, 0, RV_NULL}},
         {{{{5166, 0, "2"}}, {{5165, 0, "仕入先"}}}}},
        {__LINE__, "sales and purchase totals: the rows and the single amount",
         {{5161, 1, "50000"}, {5161, 0, "100000"}, {5112, 0, "30000"}, {5115, 0, "700"}},
         {{5113, 0, "180000"}, {5015, 0, "180000"}, {5116, 0, "700"}, {5020, 0, "700"}}},
        {__LINE__, "no sales rows and nothing else: null", {}, {{5113, 0, RV_NULL}, {5116, 0, RV_NULL}}},
        {__LINE__, "rent marks: 0 is a value, null is not",
         Join({Rows({5175, 5176, 5177, 5178}, 1), {{5177, 0, "0"}, {5178, 1, "5"}}}),
         {{5175, 0, "TRUE"}, {5175, 1, "FALSE"}, {5176, 0, "FALSE"}, {5176, 1, "TRUE"}}},
        {__LINE__, "the other-income copy's rows", {{S(5161), 0, "10"}, {S(5112), 0, "5"}, {S(5180), 0, "9"}},
         {{S(5113), 0, "15"}, {S(5015), 0, "15"}, {S(5029), 0, "9"}, {5113, 0, RV_NULL}}},
        {__LINE__, "the number text under the page's options", {{20, 0, "0123"}, {537, 0, "TRUE"}, {558, 0, "TRUE"}},
         {{5111, 0, "0123"}, {5191, 0, RV_NULL}, {S(5111), 0, RV_NULL}, {S(5191), 0, "0123"}}},
    });
    // clang-format on
}

// Depreciation row r of the business rows (base 3590; the other-income rows
// at 3626): name, cost, method 定率法 with its name, the ordinary and the
// special depreciation, the necessary expense and the balance, the figures
// entered over the calculated ones (the total is the ordinary plus the special
// depreciation: 11 x (r + 1)).
std::vector<RvCell> Asset(int base, int r)
{
    static const char* const kNames[] = {"資産0", "資産1", "資産2", "資産3", "資産4", "資産5", "資産6", "資産7"};
    static char amounts[8][5][8];
    const int factors[] = {1000, 10, 1, 100, 1000};
    for (int k = 0; k < 5; ++k)
        std::snprintf(amounts[r][k], sizeof amounts[r][k], "%d", factors[k] * (r + 1));
    return {{base, r, kNames[r]},
            {base + 7, r, amounts[r][0]},
            {base + 11, r, "2"},
            {base + 12, r, "定率法", IDC_IC_INPUT},
            {base + 23, r, amounts[r][1], IDC_IC_INPUT},
            {base + 27, r, amounts[r][2]},
            {base + 30, r, amounts[r][3], IDC_IC_INPUT},
            {base + 31, r, amounts[r][4], IDC_IC_INPUT}};
}
std::vector<RvCell> Assets(int base, int count)
{
    std::vector<RvCell> all;
    for (int r = count - 1; r >= 0; --r) {
        const auto a = Asset(base, r);
        all.insert(all.end(), a.begin(), a.end());
    }
    return all;
}

// The six rows of every printed depreciation line of a copy (first ID 5124).
std::vector<RvCell> DeprLines(int first)
{
    std::vector<RvCell> cells;
    for (int id = first; id <= first + 27; ++id)
        cells.push_back({id, 5, RV_ROWS});
    return cells;
}

TEST_F(KusiTest, DepreciationLinesByTheEntryMethod)
{
    // clang-format off
    Scenarios({
        {__LINE__, "choice 0 with eight rows: rows 0 to 5 on the lines; the totals count all eight",
         Join({DeprLines(5124), Assets(3590, 8)}),
         {{5124, 0, "資産0"}, {5124, 5, "資産5"}, {5131, 5, "6000"}, {5134, 0, "定率法"}, {5142, 5, "60"},
          {5151, 0, "0"}, {5151, 5, "5"}, {5118, 0, "360"}, {5119, 0, "36"}, {5120, 0, "396"}, {5121, 0, "3600"},
          {5122, 0, "36000"}, {5027, 0, "3600"}, {5153, 0, "FALSE"}, {5154, 0, "FALSE"}}},
        // The separate sheet shows rows 5 to 7: ordinary 60 + 70 + 80, special
        // 6 + 7 + 8, totals 66 + 77 + 88, expenses 600 + 700 + 800, balances
        // 6,000 + 7,000 + 8,000.
        // Row 5 has a quantity of its own (3), which the total line does not show.
        {__LINE__, "choice 1: 別紙合計 on line 5 with the separate sheet's totals",
         Join({DeprLines(5124), Assets(3590, 8), {{5123, 0, "1"}, {3591, 5, "3"}}}),
         {{5124, 4, "資産4"}, {5151, 4, "4"}, {5124, 5, "別紙合計"}, {5142, 5, "210"}, {5143, 5, "21"},
          {5144, 5, "231"}, {5147, 5, "2100"}, {5148, 5, "21000"}, {5131, 5, RV_NULL}, {5125, 5, RV_NULL},
          {5126, 5, RV_NULL},
          {5134, 5, RV_NULL}, {5151, 5, "-1"}, {5121, 0, "3600"}, {5153, 0, "FALSE"}, {5154, 0, "TRUE"}}},
        {__LINE__, "choice 2: 別紙参照 only", Join({DeprLines(5124), Assets(3590, 3), {{5123, 0, "2"}}}),
         {{5124, 0, "別紙参照"}, {5124, 1, RV_NULL}, {5131, 0, RV_NULL}, {5134, 0, RV_NULL}, {5151, 0, "-1"},
          {5151, 5, "-1"}, {5153, 0, "TRUE"}, {5154, 0, "TRUE"}},
         {{{{5123, 0, "0"}}, {{5124, 0, "資産0"}, {5134, 0, "定率法"}, {5151, 0, "0"}}}}},  // back to 0: refilled
        // A choice that holds no listed position (null, or position 3) writes
        // nothing: the lines keep what they show, also a text typed into them.
        {__LINE__, "no listed choice: the lines stay as they are",
         Join({DeprLines(5124), Assets(3590, 2)}), {{5124, 0, "資産0"}, {5151, 1, "1"}},
         {{{{5123, 0, RV_NULL}, {5124, 1, "手書き"}, {3590, 0, "改名"}, {3597, 1, "9"}},
           {{5124, 0, "資産0"}, {5124, 1, "手書き"}, {5131, 1, "2000"}, {5151, 1, "1"}, {5153, 0, "FALSE"},
            {5154, 0, "FALSE"}}},
          {{{5123, 0, "3"}, {3590, 1, "別名"}}, {{5124, 0, "資産0"}, {5124, 1, "手書き"}}},
          {{{5123, 0, "0"}}, {{5124, 0, "改名"}, {5124, 1, "別名"}, {5131, 1, "9"}}}}},
        // Nothing stored the printed lines: the view control gives them their
        // six rows, the print copies of the quantity and the ratio included.
        {__LINE__, "the print copies of a line in a record that never stored the lines",
         {{3590, 1, "機械1"}, {3591, 1, "2.5"}, {3619, 1, "80"}, {3590, 0, "機械0"}},
         {{5124, 1, "機械1"}, {5125, 1, "2.5"}, {5126, 1, "2.5"}, {5145, 1, "80"}, {5146, 1, "80"},
          {5126, 0, RV_NULL}, {5146, 0, RV_NULL}}},
        {__LINE__, "choice 0 with three rows: the other lines empty, their method text empty",
         Join({DeprLines(5124), Assets(3590, 3)}),
         {{5124, 2, "資産2"}, {5124, 3, RV_NULL}, {5131, 4, RV_NULL}, {5134, 3, ""}, {5151, 3, "3"},
          {5151, 5, "5"}}},
        {__LINE__, "a lump-sum row: 一括 and no month; the quantity and its printed copy",
         Join({DeprLines(5124), {{3601, 0, "3"}, {3594, 0, "5"}, {3595, 0, "4"}, {3591, 0, "12.5"}}}),
         {{5134, 0, "一括"}, {5129, 0, "5"}, {5130, 0, RV_NULL}, {5125, 0, "12.5"}, {5126, 0, "12.5"}}},
        // An old straight-line asset bought in April 2000 (Heisei 12): the
        // old methods have no upper rate line, so 5136 stays empty.
        {__LINE__, "a row in the equal spreading of its last 5 %: method, life and two rate texts empty",
         Join({DeprLines(5124), {{10, 0, "20241231"}, {3593, 0, "4"}, {3594, 0, "12"}, {3595, 0, "4"},
                                 {3597, 0, "1000000"}, {3599, 0, "40000"}, {3601, 0, "1"},
                                 {3602, 0, "旧定額法", IDC_IC_INPUT}, {3604, 0, "10"}}}),
         {{5134, 0, RV_NULL}, {5135, 0, RV_NULL}, {5137, 0, RV_NULL}, {5138, 0, RV_NULL}, {5136, 0, RV_NULL},
          {5131, 0, "1000000"}},
         {{{{3599, 0, "60000"}},  // above 5 %: shown
           {{5134, 0, "旧定額法"}, {5135, 0, "10"}, {5137, 0, RV_NULL}, {5138, 0, "0.100"}}}}},
    });
    // clang-format on
}

TEST_F(KusiTest, EveryDepreciationColumnShowsItsOwnMember)
{
    // One row of 定率法 bought in July of Heisei 25 (after March 2007: the
    // new declining-balance method), every member a figure of its own, the
    // calculated ones typed over. The depreciation before adjustment (512)
    // is below the guarantee amount (2,048), so the upper lines show the
    // ordinary depreciation 1,024 and the revised rate, the lower line the
    // 512 and both bracket frames print; the total is 1,024 + 16.
    const std::vector<RvCell> row = {{3590, 0, "機械"},
                                     {3591, 0, "1.5"},
                                     {3592, 0, "台"},
                                     {3593, 0, "4"},
                                     {3594, 0, "25"},
                                     {3595, 0, "7"},
                                     {3597, 0, "3000000"},
                                     {3598, 0, "2048", IDC_IC_INPUT},
                                     {3600, 0, "4096", IDC_IC_INPUT},
                                     {3601, 0, "2"},
                                     {3602, 0, "定率法", IDC_IC_INPUT},
                                     {3604, 0, "8"},
                                     {3605, 0, "0.250", IDC_IC_INPUT},
                                     {3608, 0, "0.334", IDC_IC_INPUT},
                                     {3611, 0, "6", IDC_IC_INPUT},
                                     {3612, 0, "512", IDC_IC_INPUT},
                                     {3613, 0, "1024", IDC_IC_INPUT},
                                     {3617, 0, "16"},
                                     {3619, 0, "80.5"},
                                     {3620, 0, "832", IDC_IC_INPUT},
                                     {3621, 0, "2998960", IDC_IC_INPUT},
                                     {3622, 0, "摘要上"},
                                     {3623, 0, "摘要下"}};
    // clang-format off
    Scenarios({
        {__LINE__, "line 0 column by column", Join({DeprLines(5124), row}),
         {{5124, 0, "機械"}, {5125, 0, "1.5"}, {5126, 0, "1.5"}, {5127, 0, "台"}, {5128, 0, "4"}, {5129, 0, "25"},
          {5130, 0, "7"}, {5131, 0, "3000000"}, {5132, 0, "2048"}, {5133, 0, "4096"}, {5134, 0, "定率法"},
          {5135, 0, "8"}, {5136, 0, "0.334"}, {5137, 0, "(     )"}, {5138, 0, "0.250"}, {5139, 0, "6"},
          {5140, 0, "1024"}, {5141, 0, "(             )"}, {5142, 0, "512"}, {5143, 0, "16"}, {5144, 0, "1040"},
          {5145, 0, "80.5"}, {5146, 0, "80.5"}, {5147, 0, "832"}, {5148, 0, "2998960"}, {5149, 0, "摘要上"},
          {5150, 0, "摘要下"}, {5151, 0, "0"},
          {5118, 0, "1024"}, {5119, 0, "16"}, {5120, 0, "1040"}, {5121, 0, "832"}, {5122, 0, "2998960"}}},
    });
    // clang-format on
}

TEST_F(KusiTest, TheOtherIncomeCopyShowsItsOwnDepreciationRows)
{
    const std::vector<RvCell> spreading = {
        {10, 0, "20241231"},  {3629, 0, "4"},     {3630, 0, "12"}, {3631, 0, "4"},
        {3633, 0, "1000000"}, {3635, 0, "40000"}, {3637, 0, "1"},  {3638, 0, "旧定額法", IDC_IC_INPUT},
        {3640, 0, "10"}};
    // clang-format off
    Scenarios({
        {__LINE__, "the other copy's print copies of a line in a record that never stored the lines",
         {{3626, 1, "機械1"}, {3627, 1, "2.5"}, {3655, 1, "80"}},
         {{S(5124), 1, "機械1"}, {S(5126), 1, "2.5"}, {S(5146), 1, "80"}, {S(5126), 0, RV_NULL}}},
        {__LINE__, "rows 3626 and on, the equal-spreading test of the other-income rows",
         Join({DeprLines(S(5124)), DeprLines(5124), Assets(3626, 2), spreading}),
         {{S(5124), 1, "資産1"}, {S(5118), 0, "30"}, {S(5121), 0, "300"}, {S(5027), 0, "300"}, {S(5134), 0, RV_NULL},
          {S(5135), 0, RV_NULL}, {S(5134), 1, "定率法"}, {5124, 0, RV_NULL}, {5121, 0, RV_NULL}}},
        // Its separate sheet shows rows 5 and 6: ordinary 60 + 70, special 6 + 7,
        // balances 6,000 + 7,000; the business sheet has nothing.
        {__LINE__, "its choice and its separate sheet's totals",
         Join({DeprLines(S(5124)), Assets(3626, 7), {{S(5123), 0, "1"}}}),
         {{S(5124), 5, "別紙合計"}, {S(5142), 5, "130"}, {S(5148), 5, "13000"}, {S(5143), 5, "13"},
          {S(5154), 0, "TRUE"}, {5154, 0, "FALSE"}}},
    });
    // clang-format on
}

}  // namespace
