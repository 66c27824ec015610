// The first part of the doctors' attachment to the white statements and its
// other-income copy, made through the kit's fixture: scenarios worked out by
// hand from the attachment's rules. The basic information is real: the
// jurisdiction basis 19 starts at 0 (the domicile) and is cleared where a
// test wants no basis; the name and address lines (4, 29, 30, 51, 52) are
// its inputs.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "idlib/CmxIDItems.h"

#include <string>

using namespace kittest;

namespace {

class KuteIs1 : public CRvKitTest {};

// The other-income copy's ID of a business item.
constexpr int S(int id) { return id + 140; }

TEST_F(KuteIs1, HeaderAndColumnTotals)
{
    const std::vector<RvCell> addresses = {{29, 0, "東京都千代田区"},
                                           {30, 0, "一丁目1番"},
                                           {51, 0, "大阪市北区"},
                                           {52, 0, "二丁目2番"},
                                           {4, 0, "山田太郎"}};
    // Column 4 (revenue) and column 2 (days) in a row of each block; the
    // free-care block in its first and last row.
    const std::vector<RvCell> blocks = {
        {7226, 0, "1"},    {7244, 0, "2"},     {7229, 0, "100"},   {7247, 0, "200"},    {7255, 0, "1000"},
        {7264, 0, "2000"}, {7273, 0, "10000"}, {7278, 0, "20000"}, {7287, 0, "100000"}, {7292, 0, "200000"},
        {7231, 0, "10"},   {7257, 0, "20"},    {7276, 0, "30"},    {7290, 0, "40"},     {7302, 0, "1"},
        {7318, 0, "2"},    {7303, 0, "7"},     {7319, 0, "3"},     {7304, 0, "1000"},   {7320, 0, "500"},
        {7301, 0, "200"}};
    // clang-format off
    Run({"KUTE_IS1"}, {
        {__LINE__, "domicile (position 0)", Join({addresses, {{19, 0, "0"}}}),
         {{7223, 0, "東京都千代田区"}, {7224, 0, "一丁目1番"}, {7225, 0, "山田太郎"}, {S(7223), 0, "東京都千代田区"},
          {S(7225), 0, "山田太郎"}}},
        {__LINE__, "residence (1)", Join({addresses, {{19, 0, "1"}}}),
         {{7223, 0, "大阪市北区"}, {7224, 0, "二丁目2番"}, {S(7223), 0, "大阪市北区"}, {S(7224), 0, "二丁目2番"}}},
        {__LINE__, "place of business (2)", Join({addresses, {{19, 0, "2"}}}), {{7223, 0, "大阪市北区"}}},
        {__LINE__, "a new record's basis is the domicile", addresses,
         {{19, 0, "0"}, {7223, 0, "東京都千代田区"}, {7224, 0, "一丁目1番"}}},
        {__LINE__, "no basis", Join({addresses, {{19, 0, RV_NULL}}}), {{7223, 0, "大阪市北区"}, {7224, 0, "二丁目2番"}},
         {{{{7224, 0, "別の行", IDC_IC_INPUT}, {19, 0, "0"}}, {{7223, 0, "東京都千代田区"}, {7224, 0, "別の行"}}}}},
        {__LINE__, "every block's columns", blocks,
         {{7248, 0, "3"}, {7249, 0, "10"}, {7251, 0, "300"}, {7266, 0, "20"}, {7268, 0, "3000"}, {7280, 0, "30"},
          {7282, 0, "30000"}, {7294, 0, "40"}, {7296, 0, "300000"}, {7265, 0, RV_NULL},
          {7297, 0, "3"}, {7298, 0, "100"}, {7299, 0, RV_NULL}, {7300, 0, "333300"},
          {7321, 0, "3"}, {7322, 0, "10"}, {7323, 0, "1500"},
          {7330, 0, "10"}, {7332, 0, "110"}, {7337, 0, "1500"}, {7339, 0, "335000"}, {7341, 0, "85"},
          {7328, 0, "9.09"}, {7334, 0, "9.09"}, {7333, 0, "9.09"}, {7343, 0, RV_NULL}}},
        {__LINE__, "a new record: days method, category 2, rate 85", {},
         {{7325, 0, "0"}, {7326, 0, "2"}, {7327, 0, "85"}, {7344, 0, "TRUE"}, {7335, 0, "FALSE"},
          {7300, 0, RV_NULL}, {7339, 0, RV_NULL}, {7328, 0, RV_NULL},
          {S(7325), 0, "0"}, {S(7326), 0, "2"}, {S(7327), 0, "85"}, {S(7344), 0, "TRUE"}, {S(7335), 0, "FALSE"}}},
    });
    // clang-format on
}

// One column of every row of the four social-insurance blocks, each row its
// own power of two (block 1: 1 to 16, block 2: 32 to 128, block 3: 256 and
// 512, block 4: 1,024 and 2,048), so that a row left out of a total, or a
// row of another column or block taken in, shows in the figure; the
// free-care block's six rows of the column that the ratio rows read take
// 4,096 to 131,072.
const std::vector<RvCell> kColumn1 = {
    {7226, 0, "1"},    {7230, 0, "2"},    {7234, 0, "4"},     {7239, 0, "8"},     {7244, 0, "16"},
    {7252, 0, "32"},   {7256, 0, "64"},   {7261, 0, "128"},   {7270, 0, "256"},   {7275, 0, "512"},
    {7284, 0, "1024"}, {7289, 0, "2048"}, {7302, 0, "4096"},  {7305, 0, "8192"},  {7308, 0, "16384"},
    {7311, 0, "32768"}, {7314, 0, "65536"}, {7318, 0, "131072"}};
const std::vector<RvCell> kColumn2 = {
    {7227, 0, "1"},    {7231, 0, "2"},    {7235, 0, "4"},     {7240, 0, "8"},     {7245, 0, "16"},
    {7253, 0, "32"},   {7257, 0, "64"},   {7262, 0, "128"},   {7271, 0, "256"},   {7276, 0, "512"},
    {7285, 0, "1024"}, {7290, 0, "2048"}, {7303, 0, "4096"},  {7306, 0, "8192"},  {7309, 0, "16384"},
    {7312, 0, "32768"}, {7315, 0, "65536"}, {7319, 0, "131072"}};
const std::vector<RvCell> kColumn3 = {
    {7228, 0, "1"},  {7232, 0, "2"},  {7236, 0, "4"},   {7241, 0, "8"},   {7246, 0, "16"},   {7254, 0, "32"},
    {7258, 0, "64"}, {7263, 0, "128"}, {7272, 0, "256"}, {7277, 0, "512"}, {7286, 0, "1024"}, {7291, 0, "2048"}};
// Column 4 with the free-care revenue (column 3 of that block) and the
// further social-insurance amount 7301 as 262,144.
const std::vector<RvCell> kColumn4 = {
    {7229, 0, "1"},    {7233, 0, "2"},    {7237, 0, "4"},     {7242, 0, "8"},     {7247, 0, "16"},
    {7255, 0, "32"},   {7259, 0, "64"},   {7264, 0, "128"},   {7273, 0, "256"},   {7278, 0, "512"},
    {7287, 0, "1024"}, {7292, 0, "2048"}, {7304, 0, "4096"},  {7307, 0, "8192"},  {7310, 0, "16384"},
    {7313, 0, "32768"}, {7316, 0, "65536"}, {7320, 0, "131072"}, {7301, 0, "262144"}};

// The same cells on the other-income copy.
std::vector<RvCell> OnTheOtherIncomeCopy(std::vector<RvCell> cells)
{
    for (RvCell& c : cells)
        c.id = S(c.id);
    return cells;
}

TEST_F(KuteIs1, EachTotalTakesEveryRowOfItsColumn)
{
    // Block totals 31, 224, 768 and 3,072; social-insurance total 4,095;
    // free-care total 258,048.
    // clang-format off
    Run({"KUTE_IS1"}, {
        {__LINE__, "column 1", kColumn1,
         {{7248, 0, "31"}, {7265, 0, "224"}, {7279, 0, "768"}, {7293, 0, "3072"}, {7297, 0, "4095"},
          {7321, 0, "258048"},
          {7249, 0, RV_NULL}, {7250, 0, RV_NULL}, {7251, 0, RV_NULL}, {7266, 0, RV_NULL}, {7267, 0, RV_NULL},
          {7268, 0, RV_NULL}, {7280, 0, RV_NULL}, {7281, 0, RV_NULL}, {7282, 0, RV_NULL}, {7294, 0, RV_NULL},
          {7295, 0, RV_NULL}, {7296, 0, RV_NULL}, {7298, 0, RV_NULL}, {7299, 0, RV_NULL}, {7300, 0, RV_NULL},
          {7322, 0, RV_NULL}, {7323, 0, RV_NULL}, {7332, 0, RV_NULL}, {7339, 0, RV_NULL}}},
        // All days: 4,095 + 258,048.
        {__LINE__, "column 2, the days", kColumn2,
         {{7249, 0, "31"}, {7266, 0, "224"}, {7280, 0, "768"}, {7294, 0, "3072"}, {7298, 0, "4095"},
          {7322, 0, "258048"}, {7330, 0, "258048"}, {7332, 0, "262143"},
          {7248, 0, RV_NULL}, {7250, 0, RV_NULL}, {7251, 0, RV_NULL}, {7265, 0, RV_NULL}, {7267, 0, RV_NULL},
          {7268, 0, RV_NULL}, {7279, 0, RV_NULL}, {7281, 0, RV_NULL}, {7282, 0, RV_NULL}, {7293, 0, RV_NULL},
          {7295, 0, RV_NULL}, {7296, 0, RV_NULL}, {7297, 0, RV_NULL}, {7299, 0, RV_NULL}, {7300, 0, RV_NULL},
          {7321, 0, RV_NULL}, {7323, 0, RV_NULL}, {7337, 0, RV_NULL}, {7339, 0, RV_NULL}}},
        {__LINE__, "column 3", kColumn3,
         {{7250, 0, "31"}, {7267, 0, "224"}, {7281, 0, "768"}, {7295, 0, "3072"}, {7299, 0, "4095"},
          {7248, 0, RV_NULL}, {7249, 0, RV_NULL}, {7251, 0, RV_NULL}, {7265, 0, RV_NULL}, {7266, 0, RV_NULL},
          {7268, 0, RV_NULL}, {7279, 0, RV_NULL}, {7280, 0, RV_NULL}, {7282, 0, RV_NULL}, {7293, 0, RV_NULL},
          {7294, 0, RV_NULL}, {7296, 0, RV_NULL}, {7297, 0, RV_NULL}, {7298, 0, RV_NULL}, {7300, 0, RV_NULL},
          {7321, 0, RV_NULL}, {7322, 0, RV_NULL}, {7323, 0, RV_NULL}}},
        // All revenue: 4,095 + 262,144 + 258,048.
        {__LINE__, "column 4, the revenue", kColumn4,
         {{7251, 0, "31"}, {7268, 0, "224"}, {7282, 0, "768"}, {7296, 0, "3072"}, {7300, 0, "4095"},
          {7323, 0, "258048"}, {7337, 0, "258048"}, {7339, 0, "524287"},
          {7248, 0, RV_NULL}, {7249, 0, RV_NULL}, {7250, 0, RV_NULL}, {7265, 0, RV_NULL}, {7266, 0, RV_NULL},
          {7267, 0, RV_NULL}, {7279, 0, RV_NULL}, {7280, 0, RV_NULL}, {7281, 0, RV_NULL}, {7293, 0, RV_NULL},
          {7294, 0, RV_NULL}, {7295, 0, RV_NULL}, {7297, 0, RV_NULL}, {7298, 0, RV_NULL}, {7299, 0, RV_NULL},
          {7321, 0, RV_NULL}, {7322, 0, RV_NULL}, {7330, 0, RV_NULL}, {7332, 0, RV_NULL}}},
        {__LINE__, "column 4 of the other-income copy", OnTheOtherIncomeCopy(kColumn4),
         {{S(7251), 0, "31"}, {S(7268), 0, "224"}, {S(7282), 0, "768"}, {S(7296), 0, "3072"},
          {S(7300), 0, "4095"}, {S(7323), 0, "258048"}, {S(7337), 0, "258048"}, {S(7339), 0, "524287"},
          {7300, 0, RV_NULL}, {7323, 0, RV_NULL}, {7339, 0, RV_NULL}}},
        {__LINE__, "column 2 of the other-income copy", OnTheOtherIncomeCopy(kColumn2),
         {{S(7249), 0, "31"}, {S(7266), 0, "224"}, {S(7280), 0, "768"}, {S(7294), 0, "3072"},
          {S(7298), 0, "4095"}, {S(7322), 0, "258048"}, {S(7330), 0, "258048"}, {S(7332), 0, "262143"},
          {7298, 0, RV_NULL}, {7332, 0, RV_NULL}}},
        {__LINE__, "columns 1 and 3 of the other-income copy",
         Join({OnTheOtherIncomeCopy(kColumn1), OnTheOtherIncomeCopy(kColumn3)}),
         {{S(7248), 0, "31"}, {S(7265), 0, "224"}, {S(7279), 0, "768"}, {S(7293), 0, "3072"},
          {S(7297), 0, "4095"}, {S(7321), 0, "258048"}, {S(7250), 0, "31"}, {S(7267), 0, "224"},
          {S(7281), 0, "768"}, {S(7295), 0, "3072"}, {S(7299), 0, "4095"},
          {7297, 0, RV_NULL}, {7299, 0, RV_NULL}, {7321, 0, RV_NULL}}},
    });
    // clang-format on
}

// The address and name lines start calculated and may be switched to input;
// the method, category and rate are plain inputs, the totals and the share
// calculated only.
TEST_F(KuteIs1, StartingModes)
{
    MakeFamilies({"KUTE_IS1"});
    // clang-format off
    ExpectModes({
        {__LINE__, 7223, 0, IDC_IC_CALC},    {__LINE__, 7224, 0, IDC_IC_CALC},    {__LINE__, 7225, 0, IDC_IC_CALC},
        {__LINE__, S(7223), 0, IDC_IC_CALC}, {__LINE__, S(7224), 0, IDC_IC_CALC}, {__LINE__, S(7225), 0, IDC_IC_CALC},
        {__LINE__, 7248, 0, -1},             {__LINE__, 7300, 0, -1},             {__LINE__, 7325, 0, -1},
        {__LINE__, 7327, 0, -1},             {__LINE__, 7328, 0, -1},             {__LINE__, 7339, 0, -1},
        {__LINE__, S(7328), 0, -1},
    });
    // clang-format on
}

TEST_F(KuteIs1, ShareOfFreeMedicalCare)
{
    // Days: free-care days in 7303, social-insurance days in 7227 (7298).
    // Revenue: free-care revenue 3,000,000 (7304), the column-4 total
    // 26,000,000 (7229) and 1,000,000 further (7301): all revenue 30,000,000.
    const std::vector<RvCell> revenue = {{7304, 0, "3000000"}, {7229, 0, "26000000"}, {7301, 0, "1000000"}};
    // clang-format off
    Run({"KUTE_IS1"}, {
        {__LINE__, "1 free-care day of 3: 33.33", {{7303, 0, "1"}, {7227, 0, "2"}},
         {{7298, 0, "2"}, {7332, 0, "3"}, {7328, 0, "33.33"}, {7334, 0, "33.33"}, {7343, 0, RV_NULL}}},
        {__LINE__, "2 of 3: 66.67", {{7303, 0, "2"}, {7227, 0, "1"}}, {{7328, 0, "66.67"}}},
        {__LINE__, "no free-care days", {{7227, 0, "2"}}, {{7328, 0, RV_NULL}, {7334, 0, RV_NULL}}},
        {__LINE__, "all days 0", {{7303, 0, "0"}, {7227, 0, "0"}}, {{7332, 0, "0"}, {7328, 0, RV_NULL}}},
        {__LINE__, "revenue at 85 %: 8.50", Join({revenue, {{7325, 0, "1"}}}),
         {{7339, 0, "30000000"}, {7328, 0, "8.5"}, {7343, 0, "8.5"}, {7342, 0, "8.5"}, {7334, 0, RV_NULL},
          {7333, 0, RV_NULL}, {7335, 0, "TRUE"}, {7344, 0, "FALSE"}},
         {{{{7327, 0, RV_NULL}}, {{7341, 0, RV_NULL}, {7328, 0, "0"}}}}},  // the rate cleared
        // An unlisted method: no share, whatever the earlier method gave.
        {__LINE__, "days, then revenue, then an unlisted method",
         Join({revenue, {{7303, 0, "1"}, {7227, 0, "2"}}}), {{7328, 0, "33.33"}, {7337, 0, "3000000"}},
         {{{{7325, 0, "1"}}, {{7328, 0, "8.5"}, {7334, 0, RV_NULL}, {7343, 0, "8.5"}, {7329, 0, "1"}}},
          {{{7325, 0, "2"}}, {{7335, 0, "FALSE"}, {7344, 0, "FALSE"}, {7328, 0, RV_NULL}, {7334, 0, RV_NULL},
                              {7343, 0, RV_NULL}, {7333, 0, RV_NULL}, {7342, 0, RV_NULL}}}}},
        {__LINE__, "the other-income copy computes from its own rows",
         {{S(7303), 0, "2"}, {S(7227), 0, "1"}, {7303, 0, "5"}},
         {{S(7332), 0, "3"}, {S(7328), 0, "66.67"}, {S(7334), 0, "66.67"}, {S(7333), 0, "66.67"},
          {S(7344), 0, "TRUE"}, {7332, 0, "5"}, {7328, 0, "100"}},
         // The business copy's rate changed too, so that only the copy's
         // own rate (85 from the start) gives its share.
         {{{{S(7325), 0, "1"}, {S(7304), 0, "1"}, {S(7301), 0, "2"}, {7327, 0, "40"}},
           {{S(7339), 0, "3"}, {S(7328), 0, "28.33"}, {S(7343), 0, "28.33"}, {S(7335), 0, "TRUE"},
            {S(7344), 0, "FALSE"}, {7344, 0, "TRUE"}, {7328, 0, "100"}, {S(7341), 0, "85"}, {7341, 0, "40"}}}}},
    });
    // clang-format on
}

TEST_F(KuteIs1, TheOtherIncomeCopyMovesEveryIdBy140)
{
    const CItemCatalogue& catalogue = InstalledCatalogue();
    // The ID table of the copy: first and last business ID of each row,
    // the first other-income ID.
    struct Range {
        int line, first, last, other;
    };
    // clang-format off
    const Range ranges[] = {
        {__LINE__, 7221, 7222, 7361}, {__LINE__, 7223, 7225, 7363}, {__LINE__, 7226, 7247, 7366},
        {__LINE__, 7248, 7251, 7388}, {__LINE__, 7252, 7264, 7392}, {__LINE__, 7265, 7268, 7405},
        {__LINE__, 7269, 7278, 7409}, {__LINE__, 7279, 7282, 7419}, {__LINE__, 7283, 7292, 7423},
        {__LINE__, 7293, 7296, 7433}, {__LINE__, 7297, 7300, 7437}, {__LINE__, 7301, 7301, 7441},
        {__LINE__, 7302, 7320, 7442}, {__LINE__, 7321, 7323, 7461}, {__LINE__, 7324, 7324, 7464},
        {__LINE__, 7325, 7328, 7465}, {__LINE__, 7329, 7329, 7469}, {__LINE__, 7331, 7331, 7471},
        {__LINE__, 7333, 7333, 7473}, {__LINE__, 7336, 7336, 7476}, {__LINE__, 7338, 7338, 7478},
        {__LINE__, 7340, 7340, 7480}, {__LINE__, 7342, 7342, 7482}, {__LINE__, 7330, 7330, 7470},
        {__LINE__, 7332, 7332, 7472}, {__LINE__, 7334, 7334, 7474}, {__LINE__, 7337, 7337, 7477},
        {__LINE__, 7339, 7339, 7479}, {__LINE__, 7341, 7341, 7481}, {__LINE__, 7343, 7343, 7483},
        {__LINE__, 7335, 7335, 7475}, {__LINE__, 7344, 7344, 7484}, {__LINE__, 7345, 7345, 7485},
    };
    // clang-format on
    for (const Range& r : ranges) {
        SCOPED_TRACE("line " + std::to_string(r.line));
        for (int id = r.first; id <= r.last; ++id) {
            const int twin = r.other + (id - r.first);
            const CItemCatalogueEntry* b = catalogue.FindId(id);
            const CItemCatalogueEntry* o = catalogue.FindId(twin);
            ASSERT_NE(b, nullptr) << id;
            ASSERT_NE(o, nullptr) << twin;
            EXPECT_EQ(twin, S(id));
            // A class's name moves to the copy's family; a plain input's and
            // a generic item's name carries its own ID.
            std::string name = "RvKUTE_S_IS1_" + b->name.substr(std::string("RvKUTE_IS1_").size());
            if (name == "RvKUTE_S_IS1_" + std::to_string(id))
                name = "RvKUTE_S_IS1_" + std::to_string(twin);
            if (twin == 7484)
                name = "RvKUTE_S_IS1_sinryo_Disable";
            EXPECT_EQ(o->name, name) << id;
            EXPECT_EQ(o->type, b->type) << id;
            EXPECT_EQ(o->kind, b->kind) << id;
            EXPECT_EQ(o->inputCalc, b->inputCalc) << id;
            EXPECT_EQ(o->model, "RvKUTE_S_IS1") << id;
            EXPECT_EQ(RvHasItemMaker(twin), RvHasItemMaker(id)) << id;
            if (RvHasItemMaker(id)) {
                EXPECT_STREQ(RvItemFamily(twin), "KUTE_IS1") << id;
            }
        }
    }
    EXPECT_EQ(catalogue.FindId(7335)->name, "RvKUTE_IS1_syunyu_Disable");
    EXPECT_EQ(catalogue.FindId(7344)->name, "RvKUTE_IS1_sinryou_Disable");
    // 7220 has no twin: 7360 is the difference of part 2.
    EXPECT_EQ(catalogue.FindId(S(7220))->name, "RvKUTE_IS2_20150");
}

TEST_F(KuteIs1, TheRatioRowsAreDisableItemsOverTheirSwitchAndTarget)
{
    MakeFamilies({"KUTE_IS1"});
    struct Row {
        int id, control, target;
    };
    // The arguments (own ID, control, target, 1) of both copies.
    const Row rows[] = {{7329, 7335, 7330}, {7331, 7335, 7332}, {7333, 7335, 7334}, {7336, 7344, 7337},
                        {7338, 7344, 7339}, {7340, 7344, 7341}, {7342, 7344, 7343}, {7469, 7475, 7470},
                        {7471, 7475, 7472}, {7473, 7475, 7474}, {7476, 7484, 7477}, {7478, 7484, 7479},
                        {7480, 7484, 7481}, {7482, 7484, 7483}};
    for (const Row& r : rows) {
        auto* item = dynamic_cast<CCmxIDDisable*>(CIDObject::zGetIDObject(r.id, 0));
        ASSERT_NE(item, nullptr) << r.id;
        EXPECT_EQ(item->GetControlID(), r.control) << r.id;
        EXPECT_EQ(item->GetTargetID(), r.target) << r.id;
        EXPECT_EQ(item->GetFlag(), 1) << r.id;
    }
    // Days method from the start: the revenue rows are disabled.
    EXPECT_EQ(dynamic_cast<CCmxIDDisable*>(CIDObject::zGetIDObject(7336, 0))->IsDisable(), 1);
    EXPECT_EQ(dynamic_cast<CCmxIDDisable*>(CIDObject::zGetIDObject(7329, 0))->IsDisable(), 0);
    EXPECT_EQ(dynamic_cast<CCmxIDDisable*>(CIDObject::zGetIDObject(7476, 0))->IsDisable(), 1);
}

}  // namespace
