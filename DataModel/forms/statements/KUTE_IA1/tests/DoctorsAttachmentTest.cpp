// The first part of the doctors' attachment, made through the kit's fixture:
// one table of scenarios worked out by hand from the attachment's rules,
// written once in the IDs of the blue attachment's business page and run on
// the four pages that share those rules: the blue page (family KUTE_IA1), its
// other-income copy, the white page (family KUTE_IS1) and its other-income
// copy. Each cell's ID is moved to the page by that page's move map below,
// which is written from the item tables of the two attachments (where each
// white item lies), not from the source's copy declarations, so that a
// scenario on a copy checks the copy's shifts.
//
// The basic information is real: the jurisdiction basis 19 starts at 0 (the
// domicile) and is cleared where a test wants no basis; the name and address
// lines (4, 29, 30, 51, 52) are its inputs, the same items on every page.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "idlib/CmxIDItems.h"

#include <string>

using namespace kittest;

namespace {

// --- the move maps -------------------------------------------------------------------------------------

// The blue business page's IDs, and those of its other-income copy: every
// item raised by 157, but for the first head text 5906, which has no twin.
constexpr int kBlueFirst = 5906, kBlueLast = 6031, kBlueShift = 157;
// The blue other-income copy's ID of a blue business item, as the scenarios
// of a page and its copy write it.
constexpr int S(int id) { return id + kBlueShift; }

// The white business page's ID of each item of the blue business page: a run
// of blue IDs from first to last lies on the white page from white on.
struct WhiteRun {
    int line;
    int first, last, white;
};
// clang-format off
const WhiteRun kWhiteOfBlue[] = {
    {__LINE__, 5906, 5908, 7220},  // the three head texts
    {__LINE__, 5909, 5911, 7223},  // 00040, 00050, 00060: the address lines and the name
    {__LINE__, 5912, 5933, 7226},  // social-insurance block 1
    {__LINE__, 5934, 5937, 7248},  // 00370 to 00400
    {__LINE__, 5938, 5950, 7252},  // block 2
    {__LINE__, 5951, 5954, 7265},  // 00560 to 00590
    {__LINE__, 5955, 5964, 7269},  // block 3
    {__LINE__, 5965, 5968, 7279},  // 00700 to 00730
    {__LINE__, 5969, 5978, 7283},  // block 4
    {__LINE__, 5979, 5982, 7293},  // 01220 to 01250
    {__LINE__, 5983, 5986, 7297},  // 00740 to 00770
    {__LINE__, 5987, 5987, 7301},  // the further social-insurance amount
    {__LINE__, 5988, 6006, 7302},  // the free-care block
    {__LINE__, 6007, 6009, 7321},  // 00950 to 00970
    {__LINE__, 6010, 6010, 7324},  // the unread number
    // The ratio rows of the days method (01000 to 01020) and their targets.
    {__LINE__, 6011, 6011, 7329}, {__LINE__, 6013, 6013, 7331}, {__LINE__, 6015, 6015, 7333},
    {__LINE__, 6012, 6012, 7330}, {__LINE__, 6014, 6014, 7332}, {__LINE__, 6016, 6016, 7334},
    // The ratio rows of the revenue method (01030 to 01060) and their targets.
    {__LINE__, 6017, 6017, 7336}, {__LINE__, 6019, 6019, 7338}, {__LINE__, 6021, 6021, 7340},
    {__LINE__, 6023, 6023, 7342},
    {__LINE__, 6018, 6018, 7337}, {__LINE__, 6020, 6020, 7339}, {__LINE__, 6022, 6022, 7341},
    {__LINE__, 6024, 6024, 7343},
    {__LINE__, 6025, 6025, 7344},  // the switch of the days method
    {__LINE__, 6026, 6026, 7335},  // the switch of the revenue method
    {__LINE__, 6027, 6030, 7325},  // D6080 Sentaku1, Sentaku2, Ritu, Wariai
    {__LINE__, 6031, 6031, 7345},  // the closing text
};
// clang-format on
// The white other-income copy raises every white item by 140, but for the
// first head text 7220.
constexpr int kWhiteFirst = 7220, kWhiteLast = 7345, kWhiteShift = 140;

// The white business page's ID of a blue business item; -1 for an ID the
// table lacks.
int WhiteOf(int blue)
{
    for (const WhiteRun& r : kWhiteOfBlue)
        if (blue >= r.first && blue <= r.last)
            return r.white + (blue - r.first);
    return -1;
}

// A page of the attachment, and the family that makes it.
struct Page {
    const char* name;
    const char* family;
    bool white;
    bool otherIncome;
};
const Page kBlue = {"blue page", "KUTE_IA1", false, false};
const Page kBlueOther = {"blue other-income copy", "KUTE_IA1", false, true};
const Page kWhite = {"white page", "KUTE_IS1", true, false};
const Page kWhiteOther = {"white other-income copy", "KUTE_IS1", true, true};
const Page kEveryPage[] = {kBlue, kBlueOther, kWhite, kWhiteOther};
// The business pages, each with its other-income copy, for the scenarios of
// a page and its copy.
const Page kEveryPair[] = {kBlue, kWhite};

// The page's ID of an ID of a scenario: a blue business ID moves to the page,
// a blue other-income ID (S) to the other-income copy of a business page; the
// basic information stays.
int OnPage(const Page& page, int id)
{
    const bool other = id >= S(kBlueFirst + 1) && id <= S(kBlueLast);
    if (!other && (id < kBlueFirst || id > kBlueLast))
        return id;
    if (other && page.otherIncome) {
        ADD_FAILURE() << "the scenario's item " << id << " is on the copy already (" << page.name << ")";
        return -1;
    }
    const int business = other ? id - kBlueShift : id;
    const int onBusinessPage = page.white ? WhiteOf(business) : business;
    if (onBusinessPage < 0) {
        ADD_FAILURE() << "the move map has no white twin of " << business;
        return -1;
    }
    if (!other && !page.otherIncome)
        return onBusinessPage;
    if (business == kBlueFirst) {
        ADD_FAILURE() << "the first head text has no other-income twin (" << page.name << ")";
        return -1;
    }
    return onBusinessPage + (page.white ? kWhiteShift : kBlueShift);
}

std::vector<RvCell> OnPage(const Page& page, std::vector<RvCell> cells)
{
    for (RvCell& c : cells)
        c.id = OnPage(page, c.id);
    return cells;
}

// The scenarios with every cell moved to the page, named after it.
std::vector<RvScenario> OnPage(const Page& page, std::vector<RvScenario> scenarios)
{
    for (RvScenario& s : scenarios) {
        s.name = Stored(std::string(page.name) + ": " + s.name);
        s.inputs = OnPage(page, s.inputs);
        s.expects = OnPage(page, s.expects);
        for (RvStep& step : s.then) {
            step.inputs = OnPage(page, step.inputs);
            step.expects = OnPage(page, step.expects);
        }
    }
    return scenarios;
}

class DoctorsAttachment : public CRvKitTest {
protected:
    // Runs the scenarios of one page on each of the four pages.
    void RunOnEveryPage(const std::vector<RvScenario>& scenarios)
    {
        for (const Page& page : kEveryPage)
            Run({page.family}, OnPage(page, scenarios));
    }
    // Runs the scenarios of a page and its other-income copy (S) on the blue
    // and the white business page.
    void RunOnEveryPair(const std::vector<RvScenario>& scenarios)
    {
        for (const Page& page : kEveryPair)
            Run({page.family}, OnPage(page, scenarios));
    }
};

// --- the scenarios ---------------------------------------------------------------------------------------

const std::vector<RvCell> kAddresses = {
    {29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"}, {51, 0, "大阪市北区"}, {52, 0, "二丁目2番"}, {4, 0, "山田太郎"}};

TEST_F(DoctorsAttachment, AddressLinesFollowTheJurisdictionBasis)
{
    // clang-format off
    RunOnEveryPage({
        {__LINE__, "place of business (2)", Join({kAddresses, {{19, 0, "2"}}}),
         {{5909, 0, "大阪市北区"}, {5910, 0, "二丁目2番"}}},
        {__LINE__, "a new record's basis is the domicile", kAddresses,
         {{19, 0, "0"}, {5909, 0, "東京都千代田区"}, {5910, 0, "一丁目1番"}}},
        {__LINE__, "no basis counts as not the domicile", Join({kAddresses, {{19, 0, RV_NULL}}}),
         {{5909, 0, "大阪市北区"}, {5910, 0, "二丁目2番"}},
         {{{{5910, 0, "別の行", IDC_IC_INPUT}, {19, 0, "0"}}, {{5909, 0, "東京都千代田区"}, {5910, 0, "別の行"}}}}},
        {__LINE__, "an unlisted basis too", Join({kAddresses, {{19, 0, "3"}}}), {{5909, 0, "大阪市北区"}}},
        {__LINE__, "a null source gives a null line", {{19, 0, "0"}, {51, 0, "大阪市北区"}},
         {{5909, 0, RV_NULL}, {5911, 0, RV_NULL}}},
    });
    RunOnEveryPair({
        {__LINE__, "domicile (position 0): the domicile lines", Join({kAddresses, {{19, 0, "0"}}}),
         {{5909, 0, "東京都千代田区"}, {5910, 0, "一丁目1番"}, {5911, 0, "山田太郎"},
          {S(5909), 0, "東京都千代田区"}, {S(5910), 0, "一丁目1番"}, {S(5911), 0, "山田太郎"}}},
        {__LINE__, "residence (1): the lines of residence or business", Join({kAddresses, {{19, 0, "1"}}}),
         {{5909, 0, "大阪市北区"}, {5910, 0, "二丁目2番"}, {S(5909), 0, "大阪市北区"}, {S(5910), 0, "二丁目2番"}}},
        {__LINE__, "a line switched to input keeps its text", Join({kAddresses, {{19, 0, "0"}}}),
         {{5909, 0, "東京都千代田区"}},
         {{{{5909, 0, "京都市", IDC_IC_INPUT}, {29, 0, "札幌市"}, {4, 0, "山田花子"}},
           {{5909, 0, "京都市"}, {S(5909), 0, "札幌市"}, {5911, 0, "山田花子"}}}}},
    });
    // clang-format on
}

TEST_F(DoctorsAttachment, ColumnTotalsAndTheRatioRows)
{
    // Column 4 (revenue) and column 2 (days) in a row of each block, the
    // other columns in one row each; the free-care block in two rows.
    const std::vector<RvCell> blocks = {
        {5912, 0, "1"},     {5916, 0, "2"},      {5920, 0, "4"},      {5925, 0, "8"},    {5930, 0, "16"},
        {5915, 0, "100"},   {5933, 0, "200"},    {5941, 0, "1000"},   {5950, 0, "2000"}, {5959, 0, "10000"},
        {5964, 0, "20000"}, {5973, 0, "100000"}, {5978, 0, "200000"}, {5913, 0, "10"},   {5943, 0, "20"},
        {5962, 0, "30"},    {5976, 0, "40"},     {5922, 0, "5"},      {5988, 0, "1"},    {6004, 0, "2"},
        {5992, 0, "7"},     {6005, 0, "3"},      {5990, 0, "1000"},   {6006, 0, "500"},  {5987, 0, "200"}};
    // The same in other rows: column 1 in the first and last row of block 1,
    // the days of block 1 in its second row; the free-care block in its
    // first and last row.
    const std::vector<RvCell> otherRows = {
        {5912, 0, "1"},    {5930, 0, "2"},     {5915, 0, "100"},   {5933, 0, "200"},    {5941, 0, "1000"},
        {5950, 0, "2000"}, {5959, 0, "10000"}, {5964, 0, "20000"}, {5973, 0, "100000"}, {5978, 0, "200000"},
        {5917, 0, "10"},   {5943, 0, "20"},    {5962, 0, "30"},    {5976, 0, "40"},     {5988, 0, "1"},
        {6004, 0, "2"},    {5989, 0, "7"},     {6005, 0, "3"},     {5990, 0, "1000"},   {6006, 0, "500"},
        {5987, 0, "200"}};
    // clang-format off
    RunOnEveryPage({
        {__LINE__, "every column of every block", blocks,
         {{5934, 0, "31"}, {5935, 0, "10"}, {5936, 0, "5"}, {5937, 0, "300"}, {5952, 0, "20"}, {5954, 0, "3000"},
          {5951, 0, RV_NULL}, {5966, 0, "30"}, {5968, 0, "30000"}, {5980, 0, "40"}, {5982, 0, "300000"},
          {5983, 0, "31"}, {5984, 0, "100"}, {5985, 0, "5"}, {5986, 0, "333300"},
          {6007, 0, "3"}, {6008, 0, "10"}, {6009, 0, "1500"},
          // The ratio rows: free-care days, all days, free-care revenue, all
          // revenue with the further amount, the rate (85 from the start).
          {6012, 0, "10"}, {6014, 0, "110"}, {6018, 0, "1500"}, {6020, 0, "335000"}, {6022, 0, "85"},
          {6011, 0, "10"}, {6013, 0, "110"}, {6019, 0, "335000"}, {6021, 0, "85"},
          // 10 of 110 days: 9.0909... to 9.09.
          {6030, 0, "9.09"}, {6016, 0, "9.09"}, {6015, 0, "9.09"}, {6024, 0, RV_NULL}, {6023, 0, RV_NULL}}},
        {__LINE__, "every block's columns, in other rows", otherRows,
         {{5934, 0, "3"}, {5935, 0, "10"}, {5937, 0, "300"}, {5952, 0, "20"}, {5954, 0, "3000"}, {5966, 0, "30"},
          {5968, 0, "30000"}, {5980, 0, "40"}, {5982, 0, "300000"}, {5951, 0, RV_NULL},
          {5983, 0, "3"}, {5984, 0, "100"}, {5985, 0, RV_NULL}, {5986, 0, "333300"},
          {6007, 0, "3"}, {6008, 0, "10"}, {6009, 0, "1500"},
          {6012, 0, "10"}, {6014, 0, "110"}, {6018, 0, "1500"}, {6020, 0, "335000"}, {6022, 0, "85"},
          {6030, 0, "9.09"}, {6016, 0, "9.09"}, {6015, 0, "9.09"}, {6024, 0, RV_NULL}}},
        {__LINE__, "nothing entered: null totals, no share", {},
         {{5934, 0, RV_NULL}, {5986, 0, RV_NULL}, {6009, 0, RV_NULL}, {6014, 0, RV_NULL}, {6020, 0, RV_NULL},
          {6030, 0, RV_NULL}, {6016, 0, RV_NULL}}},
    });
    RunOnEveryPair({
        {__LINE__, "a new record: days method, category 2, rate 85", {},
         {{6027, 0, "0"}, {6028, 0, "2"}, {6029, 0, "85"}, {6025, 0, "TRUE"}, {6026, 0, "FALSE"},
          {5986, 0, RV_NULL}, {6020, 0, RV_NULL}, {6030, 0, RV_NULL},
          {S(6027), 0, "0"}, {S(6028), 0, "2"}, {S(6029), 0, "85"}, {S(6025), 0, "TRUE"}, {S(6026), 0, "FALSE"}}},
    });
    // clang-format on
}

// One column of every row of the four social-insurance blocks, each row its
// own power of two (block 1: 1 to 16, block 2: 32 to 128, block 3: 256 and
// 512, block 4: 1,024 and 2,048), so that a row left out of a total, or a
// row of another column or block taken in, shows in the figure; the
// free-care block's six rows of the column that the ratio rows read take
// 4,096 to 131,072.
// clang-format off
const std::vector<RvCell> kColumn1 = {
    {5912, 0, "1"},    {5916, 0, "2"},    {5920, 0, "4"},     {5925, 0, "8"},     {5930, 0, "16"},
    {5938, 0, "32"},   {5942, 0, "64"},   {5947, 0, "128"},   {5956, 0, "256"},   {5961, 0, "512"},
    {5970, 0, "1024"}, {5975, 0, "2048"}, {5988, 0, "4096"},  {5991, 0, "8192"},  {5994, 0, "16384"},
    {5997, 0, "32768"}, {6000, 0, "65536"}, {6004, 0, "131072"}};
const std::vector<RvCell> kColumn2 = {
    {5913, 0, "1"},    {5917, 0, "2"},    {5921, 0, "4"},     {5926, 0, "8"},     {5931, 0, "16"},
    {5939, 0, "32"},   {5943, 0, "64"},   {5948, 0, "128"},   {5957, 0, "256"},   {5962, 0, "512"},
    {5971, 0, "1024"}, {5976, 0, "2048"}, {5989, 0, "4096"},  {5992, 0, "8192"},  {5995, 0, "16384"},
    {5998, 0, "32768"}, {6001, 0, "65536"}, {6005, 0, "131072"}};
const std::vector<RvCell> kColumn3 = {
    {5914, 0, "1"},  {5918, 0, "2"},  {5922, 0, "4"},   {5927, 0, "8"},   {5932, 0, "16"},   {5940, 0, "32"},
    {5944, 0, "64"}, {5949, 0, "128"}, {5958, 0, "256"}, {5963, 0, "512"}, {5972, 0, "1024"}, {5977, 0, "2048"}};
// Column 4 with the free-care revenue (column 3 of that block) and the
// further social-insurance amount 5987 as 262,144.
const std::vector<RvCell> kColumn4 = {
    {5915, 0, "1"},    {5919, 0, "2"},    {5923, 0, "4"},     {5928, 0, "8"},     {5933, 0, "16"},
    {5941, 0, "32"},   {5945, 0, "64"},   {5950, 0, "128"},   {5959, 0, "256"},   {5964, 0, "512"},
    {5973, 0, "1024"}, {5978, 0, "2048"}, {5990, 0, "4096"},  {5993, 0, "8192"},  {5996, 0, "16384"},
    {5999, 0, "32768"}, {6002, 0, "65536"}, {6006, 0, "131072"}, {5987, 0, "262144"}};
// clang-format on

// The same cells on the other-income copy of the page.
std::vector<RvCell> OnTheOtherIncomeCopy(std::vector<RvCell> cells)
{
    for (RvCell& c : cells)
        c.id = S(c.id);
    return cells;
}

TEST_F(DoctorsAttachment, EachTotalTakesEveryRowOfItsColumn)
{
    // Block totals 31, 224, 768 and 3,072; social-insurance total 4,095;
    // free-care total 258,048.
    // clang-format off
    RunOnEveryPage({
        {__LINE__, "column 1", kColumn1,
         {{5934, 0, "31"}, {5951, 0, "224"}, {5965, 0, "768"}, {5979, 0, "3072"}, {5983, 0, "4095"},
          {6007, 0, "258048"},
          {5935, 0, RV_NULL}, {5936, 0, RV_NULL}, {5937, 0, RV_NULL}, {5952, 0, RV_NULL}, {5953, 0, RV_NULL},
          {5954, 0, RV_NULL}, {5966, 0, RV_NULL}, {5967, 0, RV_NULL}, {5968, 0, RV_NULL}, {5980, 0, RV_NULL},
          {5981, 0, RV_NULL}, {5982, 0, RV_NULL}, {5984, 0, RV_NULL}, {5985, 0, RV_NULL}, {5986, 0, RV_NULL},
          {6008, 0, RV_NULL}, {6009, 0, RV_NULL}, {6014, 0, RV_NULL}, {6020, 0, RV_NULL}}},
        // All days: 4,095 + 258,048.
        {__LINE__, "column 2, the days", kColumn2,
         {{5935, 0, "31"}, {5952, 0, "224"}, {5966, 0, "768"}, {5980, 0, "3072"}, {5984, 0, "4095"},
          {6008, 0, "258048"}, {6012, 0, "258048"}, {6014, 0, "262143"},
          {5934, 0, RV_NULL}, {5936, 0, RV_NULL}, {5937, 0, RV_NULL}, {5951, 0, RV_NULL}, {5953, 0, RV_NULL},
          {5954, 0, RV_NULL}, {5965, 0, RV_NULL}, {5967, 0, RV_NULL}, {5968, 0, RV_NULL}, {5979, 0, RV_NULL},
          {5981, 0, RV_NULL}, {5982, 0, RV_NULL}, {5983, 0, RV_NULL}, {5985, 0, RV_NULL}, {5986, 0, RV_NULL},
          {6007, 0, RV_NULL}, {6009, 0, RV_NULL}, {6018, 0, RV_NULL}, {6020, 0, RV_NULL}}},
        {__LINE__, "column 3", kColumn3,
         {{5936, 0, "31"}, {5953, 0, "224"}, {5967, 0, "768"}, {5981, 0, "3072"}, {5985, 0, "4095"},
          {5934, 0, RV_NULL}, {5935, 0, RV_NULL}, {5937, 0, RV_NULL}, {5951, 0, RV_NULL}, {5952, 0, RV_NULL},
          {5954, 0, RV_NULL}, {5965, 0, RV_NULL}, {5966, 0, RV_NULL}, {5968, 0, RV_NULL}, {5979, 0, RV_NULL},
          {5980, 0, RV_NULL}, {5982, 0, RV_NULL}, {5983, 0, RV_NULL}, {5984, 0, RV_NULL}, {5986, 0, RV_NULL},
          {6007, 0, RV_NULL}, {6008, 0, RV_NULL}, {6009, 0, RV_NULL}}},
        // All revenue: 4,095 + 262,144 + 258,048.
        {__LINE__, "column 4, the revenue", kColumn4,
         {{5937, 0, "31"}, {5954, 0, "224"}, {5968, 0, "768"}, {5982, 0, "3072"}, {5986, 0, "4095"},
          {6009, 0, "258048"}, {6018, 0, "258048"}, {6020, 0, "524287"},
          {5934, 0, RV_NULL}, {5935, 0, RV_NULL}, {5936, 0, RV_NULL}, {5951, 0, RV_NULL}, {5952, 0, RV_NULL},
          {5953, 0, RV_NULL}, {5965, 0, RV_NULL}, {5966, 0, RV_NULL}, {5967, 0, RV_NULL}, {5979, 0, RV_NULL},
          {5980, 0, RV_NULL}, {5981, 0, RV_NULL}, {5983, 0, RV_NULL}, {5984, 0, RV_NULL}, {5985, 0, RV_NULL},
          {6007, 0, RV_NULL}, {6008, 0, RV_NULL}, {6012, 0, RV_NULL}, {6014, 0, RV_NULL}}},
    });
    // The copy's rows reach the copy's totals only.
    RunOnEveryPair({
        {__LINE__, "column 4 of the other-income copy", OnTheOtherIncomeCopy(kColumn4),
         {{S(5937), 0, "31"}, {S(5954), 0, "224"}, {S(5968), 0, "768"}, {S(5982), 0, "3072"},
          {S(5986), 0, "4095"}, {S(6009), 0, "258048"}, {S(6018), 0, "258048"}, {S(6020), 0, "524287"},
          {5986, 0, RV_NULL}, {6009, 0, RV_NULL}, {6020, 0, RV_NULL}}},
        {__LINE__, "column 2 of the other-income copy", OnTheOtherIncomeCopy(kColumn2),
         {{S(5935), 0, "31"}, {S(5952), 0, "224"}, {S(5966), 0, "768"}, {S(5980), 0, "3072"},
          {S(5984), 0, "4095"}, {S(6008), 0, "258048"}, {S(6012), 0, "258048"}, {S(6014), 0, "262143"},
          {5984, 0, RV_NULL}, {6014, 0, RV_NULL}}},
        {__LINE__, "columns 1 and 3 of the other-income copy",
         Join({OnTheOtherIncomeCopy(kColumn1), OnTheOtherIncomeCopy(kColumn3)}),
         {{S(5934), 0, "31"}, {S(5951), 0, "224"}, {S(5965), 0, "768"}, {S(5979), 0, "3072"},
          {S(5983), 0, "4095"}, {S(6007), 0, "258048"}, {S(5936), 0, "31"}, {S(5953), 0, "224"},
          {S(5967), 0, "768"}, {S(5981), 0, "3072"}, {S(5985), 0, "4095"},
          {5983, 0, RV_NULL}, {5985, 0, RV_NULL}, {6007, 0, RV_NULL}}},
    });
    // clang-format on
}

// The address and name lines start calculated and may be switched to input;
// the method, category and rate are plain inputs, the totals and the share
// calculated only.
TEST_F(DoctorsAttachment, StartingModes)
{
    // clang-format off
    const RvModeCase cases[] = {
        {__LINE__, 5909, 0, IDC_IC_CALC}, {__LINE__, 5910, 0, IDC_IC_CALC}, {__LINE__, 5911, 0, IDC_IC_CALC},
        {__LINE__, 5934, 0, -1},          {__LINE__, 5986, 0, -1},          {__LINE__, 6020, 0, -1},
        {__LINE__, 6027, 0, -1},          {__LINE__, 6029, 0, -1},          {__LINE__, 6030, 0, -1},
    };
    // clang-format on
    for (const Page& page : kEveryPage) {
        SCOPED_TRACE(page.name);
        MakeFamilies({page.family});
        std::vector<RvModeCase> moved;
        for (RvModeCase c : cases) {
            c.id = OnPage(page, c.id);
            moved.push_back(c);
        }
        ExpectModes(moved);
    }
}

TEST_F(DoctorsAttachment, ShareOfFreeMedicalCare)
{
    // Days: free-care days in 5989, social-insurance days in 5913. Revenue:
    // free-care revenue in 5990, social-insurance revenue 26,000,000 in 5915
    // and the further amount 1,000,000 (5987): all revenue 30,000,000.
    const std::vector<RvCell> days = {{5989, 0, "40"}, {5913, 0, "360"}};
    const std::vector<RvCell> revenue = {{5990, 0, "3000000"}, {5915, 0, "26000000"}, {5987, 0, "1000000"}};
    // clang-format off
    RunOnEveryPage({
        {__LINE__, "days: 40 of 400", days,
         {{6014, 0, "400"}, {6030, 0, "10"}, {6016, 0, "10"}, {6015, 0, "10"}, {6024, 0, RV_NULL},
          {6025, 0, "TRUE"}, {6026, 0, "FALSE"}}},
        {__LINE__, "1 free-care day of 3: 33.33", {{5989, 0, "1"}, {5913, 0, "2"}},
         {{5984, 0, "2"}, {6014, 0, "3"}, {6030, 0, "33.33"}, {6016, 0, "33.33"}, {6024, 0, RV_NULL}}},
        {__LINE__, "2 of 3: 66.67", {{5989, 0, "2"}, {5913, 0, "1"}}, {{6030, 0, "66.67"}}},
        {__LINE__, "days without free-care days", {{5913, 0, "360"}},
         {{6014, 0, "360"}, {6030, 0, RV_NULL}, {6016, 0, RV_NULL}, {6025, 0, "TRUE"}}},
        {__LINE__, "no free-care days", {{5913, 0, "2"}}, {{6030, 0, RV_NULL}, {6016, 0, RV_NULL}}},
        {__LINE__, "days: both day totals 0", {{5989, 0, "0"}, {5913, 0, "0"}},
         {{6012, 0, "0"}, {6014, 0, "0"}, {6030, 0, RV_NULL}}},
        {__LINE__, "days: 1 of 800 is 0.125, half up", {{5989, 0, "1"}, {5913, 0, "799"}}, {{6030, 0, "0.13"}}},
        {__LINE__, "revenue: 3,000,000 of 30,000,000 at 85 %", Join({revenue, {{6027, 0, "1"}}}),
         {{6020, 0, "30000000"}, {6030, 0, "8.5"}, {6024, 0, "8.5"}, {6023, 0, "8.5"}, {6016, 0, RV_NULL},
          {6015, 0, RV_NULL}, {6025, 0, "FALSE"}, {6026, 0, "TRUE"}},
         {{{{6029, 0, RV_NULL}}, {{6022, 0, RV_NULL}, {6030, 0, "0"}}}}},  // the rate cleared
        {__LINE__, "revenue with the rate cleared: 0", Join({revenue, {{6027, 0, "1"}, {6029, 0, RV_NULL}}}),
         {{6022, 0, RV_NULL}, {6030, 0, "0"}, {6024, 0, "0"}}},
        {__LINE__, "revenue without free-care revenue", {{5915, 0, "26000000"}, {6027, 0, "1"}},
         {{6030, 0, RV_NULL}, {6024, 0, RV_NULL}}},
        // The ratio rows of the other method are disabled, and yield their
        // targets all the same.
        {__LINE__, "the method switched from days to revenue and to an unlisted position",
         Join({days, revenue}), {{6030, 0, "10"}, {6016, 0, "10"}, {6024, 0, RV_NULL}, {6017, 0, "3000000"}},
         {{{{6027, 0, "1"}}, {{6030, 0, "8.5"}, {6016, 0, RV_NULL}, {6024, 0, "8.5"}, {6015, 0, RV_NULL},
                              {6023, 0, "8.5"}, {6011, 0, "40"}}},
          {{{6027, 0, "5"}}, {{6025, 0, "FALSE"}, {6026, 0, "FALSE"}, {6030, 0, RV_NULL}, {6016, 0, RV_NULL},
                              {6024, 0, RV_NULL}}},
          {{{6027, 0, RV_NULL}}, {{6025, 0, "FALSE"}, {6026, 0, "FALSE"}, {6030, 0, RV_NULL}}}}},
        // An unlisted method: no share, whatever the earlier method gave.
        {__LINE__, "days, then revenue, then an unlisted method",
         Join({revenue, {{5989, 0, "1"}, {5913, 0, "2"}}}), {{6030, 0, "33.33"}, {6018, 0, "3000000"}},
         {{{{6027, 0, "1"}}, {{6030, 0, "8.5"}, {6016, 0, RV_NULL}, {6024, 0, "8.5"}, {6011, 0, "1"}}},
          {{{6027, 0, "2"}}, {{6026, 0, "FALSE"}, {6025, 0, "FALSE"}, {6030, 0, RV_NULL}, {6016, 0, RV_NULL},
                              {6024, 0, RV_NULL}, {6015, 0, RV_NULL}, {6023, 0, RV_NULL}}}}},
    });
    // The copy computes from its own rows and its own rate: the business
    // page's rate is changed too, so that only the copy's own rate (85 from
    // the start) gives its share.
    RunOnEveryPair({
        {__LINE__, "the other-income copy computes from its own rows: 1 of 3 days",
         {{S(5989), 0, "1"}, {S(5913), 0, "2"}, {5989, 0, "40"}},
         {{S(6014), 0, "3"}, {S(6030), 0, "33.33"}, {S(6016), 0, "33.33"}, {S(6015), 0, "33.33"},
          {S(6025), 0, "TRUE"}, {S(6026), 0, "FALSE"}, {6013, 0, "40"}, {6030, 0, "100"}},
         {{{{S(6027), 0, "1"}, {S(5990), 0, "1"}, {S(5987), 0, "2"}, {6029, 0, "40"}},
           {{S(6020), 0, "3"}, {S(6030), 0, "28.33"}, {S(6024), 0, "28.33"}, {S(6025), 0, "FALSE"},
            {S(6026), 0, "TRUE"}, {6025, 0, "TRUE"}, {S(6022), 0, "85"}, {6022, 0, "40"}}}}},
        {__LINE__, "the other-income copy computes from its own rows: 2 of 3 days",
         {{S(5989), 0, "2"}, {S(5913), 0, "1"}, {5989, 0, "5"}},
         {{S(6014), 0, "3"}, {S(6030), 0, "66.67"}, {S(6016), 0, "66.67"}, {S(6015), 0, "66.67"},
          {S(6025), 0, "TRUE"}, {6014, 0, "5"}, {6030, 0, "100"}},
         {{{{S(6027), 0, "1"}, {S(5990), 0, "1"}, {S(5987), 0, "2"}, {6029, 0, "40"}},
           {{S(6020), 0, "3"}, {S(6030), 0, "28.33"}, {S(6024), 0, "28.33"}, {S(6026), 0, "TRUE"},
            {S(6025), 0, "FALSE"}, {6025, 0, "TRUE"}, {6030, 0, "100"}, {S(6022), 0, "85"}, {6022, 0, "40"}}}}},
    });
    // clang-format on
}

TEST_F(DoctorsAttachment, TheRatioRowsAreDisableItemsOverTheirSwitchAndTarget)
{
    struct Row {
        int line, id, control, target;
    };
    // The arguments (own ID, control, target, 1): the days rows under the
    // switch of the revenue method, the revenue rows under that of the days
    // method.
    // clang-format off
    const Row rows[] = {{__LINE__, 6011, 6026, 6012}, {__LINE__, 6013, 6026, 6014}, {__LINE__, 6015, 6026, 6016},
                        {__LINE__, 6017, 6025, 6018}, {__LINE__, 6019, 6025, 6020}, {__LINE__, 6021, 6025, 6022},
                        {__LINE__, 6023, 6025, 6024}};
    // clang-format on
    for (const Page& page : kEveryPage) {
        SCOPED_TRACE(page.name);
        MakeFamilies({page.family});
        for (const Row& r : rows) {
            SCOPED_TRACE("line " + std::to_string(r.line));
            const int id = OnPage(page, r.id);
            auto* item = dynamic_cast<CCmxIDDisable*>(CIDObject::zGetIDObject(id, 0));
            ASSERT_NE(item, nullptr) << id;
            EXPECT_EQ(item->GetControlID(), OnPage(page, r.control)) << id;
            EXPECT_EQ(item->GetTargetID(), OnPage(page, r.target)) << id;
            EXPECT_EQ(item->GetFlag(), 1) << id;
        }
        // Days method from the start: the revenue rows are disabled.
        EXPECT_EQ(dynamic_cast<CCmxIDDisable*>(CIDObject::zGetIDObject(OnPage(page, 6017), 0))->IsDisable(), 1);
        EXPECT_EQ(dynamic_cast<CCmxIDDisable*>(CIDObject::zGetIDObject(OnPage(page, 6011), 0))->IsDisable(), 0);
    }
}

// --- the catalogue ---------------------------------------------------------------------------------------

// The white page is the blue page under the move map: each white item has
// its blue twin's type, kind and class name (the item code; a plain input's
// and a generic item's name carries its own ID), and is made by the white
// family exactly where its twin is made; the map takes the blue page onto
// the white page, each blue and each white ID once.
TEST_F(DoctorsAttachment, TheWhitePageIsTheBluePageUnderTheMoveMap)
{
    const CItemCatalogue& catalogue = InstalledCatalogue();
    std::vector<int> blueHits(kBlueLast - kBlueFirst + 1, 0);
    std::vector<int> whiteHits(kWhiteLast - kWhiteFirst + 1, 0);
    for (const WhiteRun& r : kWhiteOfBlue) {
        SCOPED_TRACE("line " + std::to_string(r.line));
        for (int id = r.first; id <= r.last; ++id) {
            const int white = r.white + (id - r.first);
            ASSERT_GE(id, kBlueFirst);
            ASSERT_LE(id, kBlueLast);
            ASSERT_GE(white, kWhiteFirst);
            ASSERT_LE(white, kWhiteLast);
            ++blueHits[id - kBlueFirst];
            ++whiteHits[white - kWhiteFirst];
            const CItemCatalogueEntry* b = catalogue.FindId(id);
            const CItemCatalogueEntry* w = catalogue.FindId(white);
            ASSERT_NE(b, nullptr) << id;
            ASSERT_NE(w, nullptr) << white;
            const std::string blueTail = std::string(b->name).substr(std::string("RvKUTE_IA1_").size());
            std::string name = "RvKUTE_IS1_" + (blueTail == std::to_string(id) ? std::to_string(white) : blueTail);
            // The switches of the methods have names of their own.
            if (id == 6025)
                name = "RvKUTE_IS1_sinryou_Disable";
            if (id == 6026)
                name = "RvKUTE_IS1_syunyu_Disable";
            EXPECT_EQ(w->name, name) << id;
            EXPECT_EQ(w->type, b->type) << id;
            EXPECT_EQ(w->kind, b->kind) << id;
            EXPECT_EQ(w->inputCalc, b->inputCalc) << id;
            EXPECT_EQ(w->model, "RvKUTE_IS1") << id;
            EXPECT_EQ(RvHasItemMaker(white), RvHasItemMaker(id)) << id;
            if (RvHasItemMaker(id)) {
                EXPECT_STREQ(RvItemFamily(white), "KUTE_IS1") << id;
            }
        }
    }
    for (int id = kBlueFirst; id <= kBlueLast; ++id)
        EXPECT_EQ(blueHits[id - kBlueFirst], 1) << id;
    for (int white = kWhiteFirst; white <= kWhiteLast; ++white)
        EXPECT_EQ(whiteHits[white - kWhiteFirst], 1) << white;
}

// The ID table of the blue copy: the business ID, the other-income ID, and the
// class name of both where the item has one (plain inputs carry their ID).
struct Twin {
    int line;
    int business;
    int other;
    const char* code;  // the class name's tail; null for a plain input
};

// clang-format off
const Twin kTwins[] = {
    {__LINE__, 5907, 6064, nullptr}, {__LINE__, 5908, 6065, nullptr},
    {__LINE__, 5909, 6066, "00040"}, {__LINE__, 5910, 6067, "00050"}, {__LINE__, 5911, 6068, "00060"},
    {__LINE__, 5934, 6091, "00370"}, {__LINE__, 5937, 6094, "00400"},
    {__LINE__, 5951, 6108, "00560"}, {__LINE__, 5954, 6111, "00590"},
    {__LINE__, 5965, 6122, "00700"}, {__LINE__, 5968, 6125, "00730"},
    {__LINE__, 5979, 6136, "01220"}, {__LINE__, 5982, 6139, "01250"},
    {__LINE__, 5983, 6140, "00740"}, {__LINE__, 5986, 6143, "00770"},
    {__LINE__, 6007, 6164, "00950"}, {__LINE__, 6009, 6166, "00970"},
    {__LINE__, 6011, 6168, nullptr}, {__LINE__, 6023, 6180, nullptr},
    {__LINE__, 6012, 6169, "01000_Disable"}, {__LINE__, 6014, 6171, "01010_Disable"},
    {__LINE__, 6016, 6173, "01020_Disable"}, {__LINE__, 6018, 6175, "01030_Disable"},
    {__LINE__, 6020, 6177, "01040_Disable"}, {__LINE__, 6022, 6179, "01050_Disable"},
    {__LINE__, 6024, 6181, "01060_Disable"},
    {__LINE__, 6027, 6184, "D6080_Sentaku1"}, {__LINE__, 6028, 6185, "D6080_Sentaku2"},
    {__LINE__, 6029, 6186, "D6080_Ritu"}, {__LINE__, 6030, 6187, "D6080_Wariai"},
    {__LINE__, 5987, 6144, nullptr}, {__LINE__, 6010, 6167, nullptr}, {__LINE__, 6031, 6188, nullptr},
};
// clang-format on

TEST_F(DoctorsAttachment, TheBlueOtherIncomeCopyMovesEveryIdBy157)
{
    const CItemCatalogue& catalogue = InstalledCatalogue();
    for (const Twin& t : kTwins) {
        SCOPED_TRACE("line " + std::to_string(t.line));
        const CItemCatalogueEntry* b = catalogue.FindId(t.business);
        const CItemCatalogueEntry* o = catalogue.FindId(t.other);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(o, nullptr);
        const std::string tail = t.code ? t.code : "";
        EXPECT_EQ(b->name, "RvKUTE_IA1_" + (t.code ? tail : std::to_string(t.business)));
        EXPECT_EQ(o->name, "RvKUTE_S_IA1_" + (t.code ? tail : std::to_string(t.other)));
        EXPECT_EQ(o->type, b->type);
        EXPECT_EQ(o->kind, b->kind);
        EXPECT_EQ(o->model, "RvKUTE_S_IA1");
        EXPECT_EQ(RvHasItemMaker(t.other), RvHasItemMaker(t.business));
    }
    // Every business ID but the first head text has its twin 157 above.
    for (int id = 5907; id <= 6031; ++id) {
        const CItemCatalogueEntry* b = catalogue.FindId(id);
        const CItemCatalogueEntry* o = catalogue.FindId(S(id));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ(o->type, b->type) << id;
        EXPECT_EQ(o->kind, b->kind) << id;
        EXPECT_EQ(o->inputCalc, b->inputCalc) << id;
        if (RvHasItemMaker(id)) {
            EXPECT_STREQ(RvItemFamily(S(id)), "KUTE_IA1") << id;
        }
    }
    // 5906 has no twin: 6063 is the adjustment of part 2.
    EXPECT_EQ(catalogue.FindId(S(5906))->name, "RvKUTE_IA2_20320");
    // The switches of the copy have names of their own.
    EXPECT_EQ(catalogue.FindId(6025)->name, "RvKUTE_IA1_Shinryou_Disable");
    EXPECT_EQ(catalogue.FindId(6026)->name, "RvKUTE_IA1_Syunyuu_Disable");
    EXPECT_EQ(catalogue.FindId(6182)->name, "RvKUTE_S_IA1_Sinryo_Disable");
    EXPECT_EQ(catalogue.FindId(6183)->name, "RvKUTE_S_IA1_Syunyu_Disable");
}

TEST_F(DoctorsAttachment, TheWhiteOtherIncomeCopyMovesEveryIdBy140)
{
    const CItemCatalogue& catalogue = InstalledCatalogue();
    // The ID table of the white copy: first and last business ID of each
    // row, the first other-income ID.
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
            EXPECT_EQ(twin, id + kWhiteShift);
            // A class's name moves to the copy's family; a plain input's and
            // a generic item's name carries its own ID.
            std::string name = "RvKUTE_S_IS1_" + std::string(b->name).substr(std::string("RvKUTE_IS1_").size());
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
    EXPECT_EQ(catalogue.FindId(7220 + kWhiteShift)->name, "RvKUTE_IS2_20150");
}

}  // namespace
