// Page 1 of the share transfer statement, made with the rest of the family
// through the kit's fixture: scenarios worked out by hand from the page's
// rules. Page 2's lists and the attachment's deductions are the family's own
// items; a scenario gives their inputs (a list-2 row's share kind at
// position 1 is general, 2 listed).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class ShareTransferPage1 : public CRvKitTest {};

// The telephones are joined from their parts (38 to 40, 54 to 56).
const std::vector<RvCell> kAddresses = {
    {29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"}, {38, 0, "03"}, {39, 0, "1111"}, {40, 0, "2222"},
    {51, 0, "大阪市北区"},     {52, 0, "二丁目2番"}, {54, 0, "06"}, {55, 0, "3333"}, {56, 0, "4444"}};

TEST_F(ShareTransferPage1, AddressAndTelephoneByTheJurisdictionBasis)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "the domicile (code 0)", Join({kAddresses, {{19, 0, "0"}}}),
         {{11884, 0, "東京都千代田区"}, {11885, 0, "一丁目1番"}, {11887, 0, "03-1111-2222"}}},
        {__LINE__, "the residence (code 1)", Join({kAddresses, {{19, 0, "1"}}}),
         {{11884, 0, "大阪市北区"}, {11885, 0, "二丁目2番"}, {11887, 0, "06-3333-4444"}}},
        {__LINE__, "no basis (code -1) counts as not the domicile", Join({kAddresses, {{19, 0, RV_NULL}}}),
         {{11884, 0, "大阪市北区"}, {11885, 0, "二丁目2番"}, {11887, 0, "06-3333-4444"}},
         {{{{11885, 0, "別の行", IDC_IC_INPUT}, {19, 0, "0"}},
           {{11884, 0, "東京都千代田区"}, {11885, 0, "別の行"}, {11887, 0, "03-1111-2222"}}}}},
    });
    // clang-format on
}

TEST_F(ShareTransferPage1, TheNoteIsTheNamedTextWithItsDefault)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "the default text", {},
         {{11883, 0, "ご注意：「上場株式等」の①から⑨までの上段は、相対取引などがある場合に、相対取引など以外の金額を入力してください。"}}},
    });
    // clang-format on
}

TEST_F(ShareTransferPage1, GeneralColumnFromTheRowsMarkedGeneral)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "a loss: the income is 0 and nothing is carried on",
         {{12019, 0, "1"}, {12004, 0, "100"}, {12005, 0, "300"}},
         {{11958, 0, "100"}, {11959, 0, "300"}, {11960, 0, RV_NULL}, {11890, 0, "100"}, {11892, 0, "100"},
          {11893, 0, "300"}, {11894, 0, RV_NULL}, {11896, 0, "300"}, {11897, 0, "-200"}, {11899, 0, "0"},
          {11900, 0, RV_NULL}}},
        {__LINE__, "an income, less the other costs and the deduction",
         {{12019, 0, "1"}, {12004, 0, "2000000"}, {12005, 0, "300000"}, {12006, 0, "50000"}, {11891, 0, "10000"},
          {11895, 0, "60000"}, {11898, 0, "100000"}},
         {{11892, 0, "2010000"}, {11894, 0, "50000"}, {11896, 0, "410000"}, {11897, 0, "1600000"},
          {11899, 0, "1500000"}, {11900, 0, "1500000"}}},
        {__LINE__, "an income of exactly 0 is not carried on",
         {{12019, 0, "1"}, {12004, 0, "300"}, {12005, 0, "300"}},
         {{11897, 0, "0"}, {11899, 0, "0"}, {11900, 0, RV_NULL}}},
        {__LINE__, "no rows: the column is empty", {},
         {{11890, 0, RV_NULL}, {11892, 0, RV_NULL}, {11897, 0, RV_NULL}, {11899, 0, RV_NULL}, {11900, 0, RV_NULL}}},
        {__LINE__, "a line switched to input keeps the typed amount, and the sums use it",
         {{12019, 0, "1"}, {12004, 0, "100"}, {11890, 0, "700", IDC_IC_INPUT}},
         {{11890, 0, "700"}, {11892, 0, "700"}, {11899, 0, "700"}, {11900, 0, "700"}}},
    });
    // clang-format on
}

TEST_F(ShareTransferPage1, ListedColumnKeepsALoss)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "a specified account at a loss",
         {{11980, 0, "1000"}, {11981, 0, "1200"}},
         {{11904, 0, "1000"}, {11916, 0, "1200"}, {11912, 0, "1000"}, {11928, 0, "1200"}, {11936, 0, "-200"},
          {11938, 0, "-200"}, {11939, 0, RV_NULL}, {11940, 0, RV_NULL}}},
        {__LINE__, "accounts and rows marked listed add up; the expenses come from the rows",
         {{11980, 0, "1000"}, {11981, 0, "400"}, {12019, 0, "2"}, {12004, 0, "500"}, {12005, 0, "100"},
          {12006, 0, "20"}, {11908, 0, "5"}, {11924, 0, "3"}, {11932, 0, "2"}, {11937, 0, "10"}},
         {{11904, 0, "1500"}, {11916, 0, "500"}, {11920, 0, "20"}, {11912, 0, "1505"}, {11928, 0, "523"},
          {11936, 0, "980"}, {11938, 0, "970"}, {11939, 0, RV_NULL}, {11940, 0, "970"}, {11890, 0, RV_NULL}}},
        {__LINE__, "listed income 0: neither the deduction nor the income after it",
         {{11908, 0, "0"}}, {{11938, 0, "0"}, {11939, 0, RV_NULL}, {11940, 0, RV_NULL}}},
    });
    // clang-format on
}

// The carry-forward deduction adds what the attachment's page 2 deducts for
// the three years, at most the listed income.
TEST_F(ShareTransferPage1, CarryForwardDeductionCappedAtTheIncome)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "deductions 300, 200 and 100 against an income of 500",
         {{11908, 0, "500"}, {12059, 0, "300", IDC_IC_INPUT}, {12065, 0, "200", IDC_IC_INPUT},
          {12072, 0, "100", IDC_IC_INPUT}},
         {{11938, 0, "500"}, {11939, 0, "500"}, {11940, 0, "0"}}},
        {__LINE__, "deductions below the income",
         {{11908, 0, "500"}, {12059, 0, "300", IDC_IC_INPUT}, {12072, 0, "50", IDC_IC_INPUT}},
         {{11939, 0, "350"}, {11940, 0, "150"}}},
        {__LINE__, "no deduction on the attachment", {{11908, 0, "500"}},
         {{11939, 0, RV_NULL}, {11940, 0, "500"}}},
        {__LINE__, "a loss takes no deduction", {{11908, 0, "-100"}, {12059, 0, "300", IDC_IC_INPUT}},
         {{11938, 0, "-100"}, {11939, 0, RV_NULL}, {11940, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ShareTransferPage1, UpperAmountsAndTheirParentheses)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "an upper amount of 0 prints both parentheses, an empty one none",
         {{11905, 0, "0"}},
         {{11906, 0, "("}, {11907, 0, ")"}, {11902, 0, RV_NULL}, {11903, 0, RV_NULL},
          // the subtotal of ① and ② holds 0, so it prints them too
          {11909, 0, "0"}, {11910, 0, "("}, {11911, 0, ")"},
          {11925, 0, RV_NULL}, {11926, 0, RV_NULL}, {11927, 0, RV_NULL}}},
        {__LINE__, "the sums of the upper amounts",
         {{11901, 0, "100"}, {11905, 0, "20"}, {11913, 0, "30"}, {11917, 0, "4"}, {11921, 0, "5"},
          {11929, 0, "6"}, {11933, 0, "-7"}},
         {{11909, 0, "120"}, {11925, 0, "39"}, {11902, 0, "("}, {11903, 0, ")"}, {11914, 0, "("},
          {11919, 0, ")"}, {11922, 0, "("}, {11927, 0, ")"}, {11930, 0, "("}, {11931, 0, ")"},
          {11934, 0, "("}, {11935, 0, ")"}}},
    });
    // clang-format on
}

}  // namespace
