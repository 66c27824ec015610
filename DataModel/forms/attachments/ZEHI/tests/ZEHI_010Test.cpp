// The prior-year comparison of the return's first sheet, as scenarios worked
// out by hand from the sheet's rules: this year's column by the layout of
// item 5 (position 0 return form A, 1 return form B, anything else neither,
// which counts as form B), the lines with rules of their own, the flag
// texts, the heading and last year's date. The return's pages stand in as
// plain inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

// The items of return form A's page 1 that the sheet copies stand in by hand:
// its family makes them calculated.
const std::vector<RvStandIn> kFormAPage1 = {
    8447, 8448, 8449, 8451, 8454, 8455, 8456, 8458, 8459, 8461, 8463, 8464, 8465, 8466, 8467, 8468,
    8470, 8472, 8474, 8476, 8478, 8481, 8484, 8486, 8488, 8491, 8493, 8496, 8500, 8502, 8506, 8507,
    8508, 8509, 8510, 8512, 8513, 8515, 8516, 8518, 8523, 8527, 8528, 8529, 8530, 8531, 8533, 8534,
    8535, 8537, 8538, 8539, 8540, 8541, 8542, 8545, 8588, 8590};

class ZEHI010 : public CRvKitTest {
protected:
    ZEHI010()
    {
        m_StandInFirst = kFormAPage1;
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {8962, 8966, 8967, 8970, 8971, 8972, 8973, 8974, 8977, 8980, 8981, 8983, 8988, 8990, 8995, 8997,
                       9003, 9005, 9007, 9008, 9009, 9011, 9012, 9014, 9016, 9017, 9018, 9020, 9022, 9024, 9026, 9028,
                       9030, 9032, 9035, 9038, 9040, 9042, 9045, 9047, 9050, 9054, 9056, 9060, 9061, 9062, 9063, 9064,
                       9066, 9067, 9070, 9072, 9073, 9075, 9081, 9085, 9086, 9087, 9089, 9092, 9093, 9094, 9096, 9097,
                       9098, 9101, 9104, 9111, 9113, 9115, 9117, 9119, 9121, 9123, 9126, 9130, 9132, 9135})
            m_StandInFirst.push_back(id);
        // The taxable amounts of the return's third sheet, calculated there.
        for (int id : {9761, 9767, 9775, 9781, 9784, 9787, 9790, 9793})
            m_StandInFirst.push_back(id);
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"ZEHI"}, scenarios); }
    // The same with every item of the sheet's model made, as opening the
    // sheet makes it: the era, year, month and day items of last year's date
    // are plain inputs that only the date writes.
    void RunSheet(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"ZEHI"}, {"RvZEHI_010"}, scenarios); }
};

// The layouts as item 5 holds them.
const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};
const std::vector<RvCell> kNeither = {{5, 0, N}};

// --- the plain copies ------------------------------------------------------------------------------

// The plain copies of this year's column: the line, its form A source (0
// for a line that form A does not have) and its form B source.
struct PlainCopy {
    int line;
    int formA;
    int formB;
};
// clang-format off
const PlainCopy kPlainAmounts[] = {
    {18866, 0, 8962},    {18867, 0, 8966},    {18869, 0, 8970},    {18870, 8455, 8971}, {18872, 8448, 8973},
    {18873, 8449, 8974}, {18874, 8451, 8977}, {18875, 8454, 8980}, {18879, 0, 9003},    {18880, 0, 9005},
    {18881, 0, 9007},    {18882, 0, 9008},    {18883, 8465, 9009}, {18884, 8458, 9011}, {18885, 8459, 9012},
    {18886, 8461, 9014}, {18887, 8463, 9016}, {18888, 8464, 9017}, {18889, 8466, 9018}, {18890, 8467, 9020},
    {18891, 8468, 9022}, {18892, 8470, 9024}, {18893, 8472, 9026}, {18894, 8474, 9028}, {18896, 8478, 9032},
    {18897, 8481, 9035}, {18903, 8493, 9047}, {18904, 8496, 9050}, {18905, 8500, 9054}, {18906, 8502, 9056},
    {18908, 8507, 9061}, {18909, 8508, 9062}, {18910, 8509, 9063}, {18912, 8512, 9066}, {18913, 8513, 9067},
    {18914, 0, 9070},    {18916, 8516, 9073}, {18917, 8518, 9075}, {18918, 8523, 9081}, {18919, 8527, 9085},
    {18920, 8528, 9086}, {18921, 8529, 9087}, {18924, 8530, 9093}, {18925, 8531, 9094}, {18926, 8533, 9096},
    {18927, 8534, 9097}, {18929, 0, 9099},    {18930, 8535, 9101}, {18931, 8537, 9104}, {18934, 8538, 9111},
    {18935, 8539, 9113}, {18936, 0, 9115},    {18937, 0, 9117},    {18938, 8540, 9119}, {18939, 8541, 9121},
    {18940, 0, 9123},    {18941, 0, 9126},    {18942, 0, 9130},
};
// clang-format on

// Every source holds a figure of its own: form A source k holds 100000 + k,
// form B source k holds 200000 + k, so that a line that reads a neighbour's
// source shows the wrong figure.
std::vector<RvCell> EverySourceSet()
{
    std::vector<RvCell> cells;
    int k = 0;
    for (const PlainCopy& c : kPlainAmounts) {
        ++k;
        if (c.formA)
            cells.push_back({c.formA, 0, Stored(std::to_string(100000 + k))});
        cells.push_back({c.formB, 0, Stored(std::to_string(200000 + k))});
    }
    return cells;
}

// What each line shows when every source is set: form A's figure (null for
// a line without a form A source) or form B's.
std::vector<RvCell> PlainLines(bool formA)
{
    std::vector<RvCell> cells;
    int k = 0;
    for (const PlainCopy& c : kPlainAmounts) {
        ++k;
        if (formA)
            cells.push_back({c.line, 0, c.formA ? Stored(std::to_string(100000 + k)) : N});
        else
            cells.push_back({c.line, 0, Stored(std::to_string(200000 + k))});
    }
    return cells;
}

TEST_F(ZEHI010, PlainCopiesFollowTheLayout)
{
    const std::vector<RvCell> texts = {{8588, 0, "A表の記載"}, {8590, 0, "A表二"}, {9180, 0, "B表の記載"}, {9182, 0, "B表二"}};
    const std::vector<RvCell> textsA = {{18949, 0, "A表の記載"}, {18950, 0, "A表二"}};
    const std::vector<RvCell> textsB = {{18949, 0, "B表の記載"}, {18950, 0, "B表二"}};
    Run({
        {__LINE__, "form A: the form A sources, the form-B-only lines null", Join({kFormA, EverySourceSet(), texts}),
         Join({PlainLines(true), textsA}),
         {{kFormB, Join({PlainLines(false), textsB})}, {kFormA, Join({PlainLines(true), textsA})}}},
        {__LINE__, "form B: the form B sources", Join({kFormB, EverySourceSet(), texts}),
         Join({PlainLines(false), textsB})},
        {__LINE__, "neither layout counts as form B", Join({kNeither, EverySourceSet(), texts}),
         Join({PlainLines(false), textsB})},
        {__LINE__, "a position outside the list counts as form B", Join({{{5, 0, "7"}}, EverySourceSet(), texts}),
         Join({PlainLines(false), textsB})},
        {__LINE__, "sources not filled in: every line null", kFormA,
         {{18870, 0, N}, {18866, 0, N}, {18949, 0, N}, {18950, 0, N}},
         {{kFormB, {{18870, 0, N}, {18866, 0, N}, {18942, 0, N}, {18949, 0, N}}}}},
        {__LINE__, "a source 0 is copied as 0, not null", Join({kFormB, {{8971, 0, "0"}, {8962, 0, "0"}}}),
         {{18870, 0, "0"}, {18866, 0, "0"}}},
    });
}

// --- lines with rules of their own -------------------------------------------------------------------

TEST_F(ZEHI010, SecondEntryOfFormB)
{
    const std::vector<RvCell> firsts = {{8981, 0, "300000"}, {8988, 0, "40000"}, {8995, 0, "5000"}, {8456, 0, "777"}};
    Run({
        {__LINE__, "only the first entries: they are shown", Join({kFormB, firsts}),
         {{18876, 0, "300000"}, {18877, 0, "40000"}, {18878, 0, "5000"}}},
        {__LINE__, "a second entry 0 wins over the first", Join({kFormB, firsts, {{8983, 0, "0"}, {8990, 0, "12"}, {8997, 0, "0"}}}),
         {{18876, 0, "0"}, {18877, 0, "12"}, {18878, 0, "0"}},
         {{{{8983, 0, N}, {8997, 0, N}}, {{18876, 0, "300000"}, {18878, 0, "5000"}}}}},
        {__LINE__, "neither entry: null", kFormB, {{18876, 0, N}, {18877, 0, N}, {18878, 0, N}}},
        {__LINE__, "form A: 00750 and 00760 null, 00770 copies 8456",
         Join({kFormA, firsts, {{8983, 0, "1"}, {8990, 0, "2"}, {8997, 0, "3"}}}),
         {{18876, 0, N}, {18877, 0, N}, {18878, 0, "777"}},
         {{kNeither, {{18876, 0, "1"}, {18877, 0, "2"}, {18878, 0, "3"}}}}},
    });
}

TEST_F(ZEHI010, AmountSplitByItsKind)
{
    // 00960 (18899) shows the amount while the kind is not 1, 00970 (18901)
    // while it is 1; the texts 01710 (18898) and 01720 (18900) follow them.
    Run({
        {__LINE__, "form B, no kind: 00960 holds the amount; 01720 empty whatever 9040 holds",
         Join({kFormB, {{9042, 0, "80000"}, {9040, 0, "1"}}}),
         {{18899, 0, "80000"}, {18901, 0, N}, {18898, 0, "国外居住"}, {18900, 0, N}},
         {{{{9040, 0, "2"}}, {{18898, 0, "国外居住・年末調整"}, {18900, 0, N}}},
          {{{9040, 0, "3"}}, {{18898, 0, N}, {18900, 0, N}}}}},
        {__LINE__, "form B, kind 1: 00970 holds the amount",
         Join({kFormB, {{9038, 0, "1"}, {9042, 0, "80000"}, {9040, 0, "2"}}}),
         {{18899, 0, N}, {18901, 0, "80000"}, {18898, 0, N}, {18900, 0, "国外居住・年末調整"}},
         {{{{9038, 0, "2"}}, {{18899, 0, "80000"}, {18901, 0, N}, {18898, 0, "国外居住・年末調整"}, {18900, 0, N}}}}},
        {__LINE__, "kind 1 without an amount: both lines null, both texts empty",
         Join({kFormB, {{9038, 0, "1"}, {9040, 0, "1"}}}),
         {{18899, 0, N}, {18901, 0, N}, {18898, 0, N}, {18900, 0, N}}},
        {__LINE__, "form A reads 8484, 8488 and 8486",
         Join({kFormA, {{8484, 0, "1"}, {8488, 0, "60000"}, {8486, 0, "1"}, {9042, 0, "80000"}}}),
         {{18899, 0, N}, {18901, 0, "60000"}, {18898, 0, N}, {18900, 0, "国外居住"}},
         {{kFormB, {{18899, 0, "80000"}, {18901, 0, N}, {18898, 0, N}, {18900, 0, N}}},
          {Join({kNeither, {{9038, 0, "1"}, {9040, 0, "2"}}}),
           {{18899, 0, N}, {18901, 0, "80000"}, {18898, 0, N}, {18900, 0, "国外居住・年末調整"}}}}},
    });
}

TEST_F(ZEHI010, ThirdSheetTotal)
{
    const std::vector<RvCell> eight = {{9761, 0, "100"}, {9767, 0, "200"}, {9775, 0, "300"}, {9781, 0, "400"},
                                       {9784, 0, "500"}, {9787, 0, "600"}, {9790, 0, "700"}, {9793, 0, "800"}};
    Run({
        {__LINE__, "form B with the third sheet: the two lines added", Join({kFormB, Selected({"50"}), {{9761, 0, "100"}, {9790, 0, "50"}, {9064, 0, "7777"}}}),
         {{18911, 0, "150"}},
         {{{{371, 0, "FALSE"}}, {{18911, 0, "7777"}}}, {{{371, 0, "TRUE"}}, {{18911, 0, "150"}}}}},
        {__LINE__, "every one of the eight lines counts", Join({kFormB, Selected({"50"}), eight}), {{18911, 0, "3600"}}},
        {__LINE__, "the third sheet with all eight null: null, not 9064", Join({kFormB, Selected({"50"}), {{9064, 0, "7777"}}}),
         {{18911, 0, N}}},
        {__LINE__, "a negative line lowers the total", Join({kFormB, Selected({"10", "50"}), {{9767, 0, "-250"}, {9793, 0, "1000"}}}),
         {{18911, 0, "750"}}},
        {__LINE__, "form B without the third sheet: 9064", Join({kFormB, Selected({"60"}), eight, {{9064, 0, "7777"}}}),
         {{18911, 0, "7777"}}},
        {__LINE__, "form A: 8510, also with the third sheet", Join({kFormA, Selected({"50"}), eight, {{8510, 0, "4321"}}}),
         {{18911, 0, "4321"}},
         {{kNeither, {{18911, 0, "3600"}}}}},
    });
}

TEST_F(ZEHI010, RefundOnFormA)
{
    Run({
        {__LINE__, "a refund shows negative on 01120 and positive on 01150",
         Join({kFormA, {{8537, 0, "12345"}, {8535, 0, "50000"}}}), {{18928, 0, "-12345"}, {18931, 0, "12345"}, {18930, 0, "50000"}},
         {{{{8537, 0, N}}, {{18928, 0, "50000"}, {18931, 0, N}}}}},
        {__LINE__, "a refund of 0 is a value: 0", Join({kFormA, {{8537, 0, "0"}, {8535, 0, "50000"}}}), {{18928, 0, "0"}}},
        {__LINE__, "neither amount: null", kFormA, {{18928, 0, N}}},
        {__LINE__, "form B copies 9098", Join({kFormB, {{8537, 0, "12345"}, {9098, 0, "-3000"}}}), {{18928, 0, "-3000"}},
         {{kFormA, {{18928, 0, "-12345"}}}, {kNeither, {{18928, 0, "-3000"}}}}},
    });
}

TEST_F(ZEHI010, StrictLayoutLines)
{
    const std::vector<RvCell> sources = {{8542, 0, "100"}, {8545, 0, "200"}, {9132, 0, "300"}, {9135, 0, "400"}};
    Run({
        {__LINE__, "code 0 copies form A", Join({kFormA, sources}), {{18943, 0, "100"}, {18944, 0, "200"}}},
        // An item 5 that holds neither layout leaves the lines empty, also after
        // form B had filled them: the value is cleared before it is written.
        {__LINE__, "code 1 copies form B; neither layout empties them", Join({kFormB, sources}),
         {{18943, 0, "300"}, {18944, 0, "400"}},
         {{kNeither, {{18943, 0, N}, {18944, 0, N}}},
          {{{5, 0, "7"}}, {{18943, 0, N}, {18944, 0, N}}},
          {kFormA, {{18943, 0, "100"}, {18944, 0, "200"}}}}},
    });
}

TEST_F(ZEHI010, FormBLinesShownWhateverTheLayout)
{
    const std::vector<RvCell> sources = {{9106, 0, "1000"}, {9089, 0, "2000"}, {9092, 0, "3000"}};
    const std::vector<RvCell> lines = {{18932, 0, "1000"}, {18922, 0, "2000"}, {18923, 0, "3000"}};
    Run({
        {__LINE__, "form A", Join({kFormA, sources}), lines, {{kNeither, lines}}},
        {__LINE__, "form B", Join({kFormB, sources}), lines},
    });
}

TEST_F(ZEHI010, IncreaseOfTheTaxOnAnAmendedReturn)
{
    const std::vector<RvCell> amended = {{6, 0, "1"}};
    Run({
        {__LINE__, "123,456 - 100,000 rounded down to hundreds",
         Join({amended, {{9101, 0, "123456"}, {9106, 0, "100000"}}}), {{18933, 0, "23400"}}},
        {__LINE__, "a negative difference stays unrounded",
         Join({amended, {{9101, 0, "123456"}, {9106, 0, "200000"}}}), {{18933, 0, "-76544"}}},
        {__LINE__, "the refund 9104 is subtracted; 50 rounds down to 0",
         Join({amended, {{9101, 0, "100050"}, {9104, 0, "50000"}, {9106, 0, "50000"}}}), {{18933, 0, "0"}}},
        {__LINE__, "-1 is negative and stays", Join({amended, {{9101, 0, "99999"}, {9106, 0, "100000"}}}),
         {{18933, 0, "-1"}}},
        {__LINE__, "all three null: null", amended, {{18933, 0, N}}},
        {__LINE__, "not an amended return: null while 01800 still copies 9106",
         Join({{{6, 0, "0"}}, {{9101, 0, "123456"}, {9106, 0, "100000"}}}), {{18933, 0, N}, {18932, 0, "100000"}},
         {{amended, {{18933, 0, "23400"}}}, {{{6, 0, "2"}}, {{18933, 0, N}}}, {{{6, 0, N}}, {{18933, 0, N}}}}},
    });
}

// --- flag texts --------------------------------------------------------------------------------------

TEST_F(ZEHI010, FlagTexts)
{
    Run({
        {__LINE__, "income adjustment 3 on form A", Join({kFormA, {{8447, 0, "3"}, {8972, 0, "1"}}}),
         {{18871, 0, "所得金額調整控除適用①・②"}},
         {{kFormB, {{18871, 0, "所得金額調整控除適用①"}}},
          {{{8972, 0, "2"}}, {{18871, 0, "所得金額調整控除適用②"}}},
          {{{8972, 0, "4"}}, {{18871, 0, N}}}}},
        {__LINE__, "single parent without the amount 00940: empty", Join({kFormB, {{9030, 0, "1"}}}), {{18895, 0, N}},
         {{{{9032, 0, "350000"}}, {{18896, 0, "350000"}, {18895, 0, "ひとり親控除適用"}}},
          {{{9030, 0, "2"}}, {{18895, 0, "寡婦控除適用"}}},
          {{{9030, 0, N}}, {{18895, 0, "寡婦控除適用"}}},
          {{{9032, 0, "0"}}, {{18895, 0, "寡婦控除適用"}}}}},
        {__LINE__, "single parent on form A reads 8476 and 8478", Join({kFormA, {{8476, 0, "1"}, {8478, 0, "350000"}, {9030, 0, "2"}}}),
         {{18895, 0, "ひとり親控除適用"}}},
        {__LINE__, "residence abroad 01730", Join({kFormB, {{9045, 0, "2"}, {8491, 0, "1"}}}),
         {{18902, 0, "国外居住・年末調整"}},
         {{kFormA, {{18902, 0, "国外居住"}}}}},
        {__LINE__, "self-medication and year-end adjustment", Join({kFormB, {{9060, 0, "1"}, {9072, 0, "1"}, {8506, 0, "2"}}}),
         {{18907, 0, "セルフメディケーション適用"}, {18915, 0, "年末調整"}},
         {{kFormA, {{18907, 0, N}, {18915, 0, N}}}, {{{8515, 0, "1"}}, {{18915, 0, "年末調整"}}}}},
        {__LINE__, "a flag that holds no listed value: empty",
         Join({kFormB, {{9060, 0, "0"}, {9072, 0, "2"}, {9045, 0, "1.5"}}}),
         {{18907, 0, N}, {18915, 0, N}, {18902, 0, N}}},
        {__LINE__, "foreign used building only on form B (code 1)", Join({kFormB, {{8967, 0, "1"}}}),
         {{18868, 0, "国外中古建物特例適用"}},
         {{kFormA, {{18868, 0, N}}}, {kNeither, {{18868, 0, N}}}}},
        {__LINE__, "neither layout: the flags of form B", Join({kNeither, {{8972, 0, "2"}, {8447, 0, "1"}, {9072, 0, "1"}}}),
         {{18871, 0, "所得金額調整控除適用②"}, {18915, 0, "年末調整"}}},
    });
}

// --- heading ------------------------------------------------------------------------------------------

TEST_F(ZEHI010, BlueOrWhiteAndTypeOfReturn)
{
    // Item 9 holds the position in the blue/white list: 0 blue, 1 white.
    Run({
        {__LINE__, "form A: a full-width minus on both", Join({kFormA, {{9, 0, "0"}}, Selected({"50"})}),
         {{18947, 0, "－"}, {18948, 0, "－"}}},
        {__LINE__, "form B, blue, the third sheet selected", Join({kFormB, {{9, 0, "0"}}, Selected({"50", "60"})}),
         {{18947, 0, "青色"}, {18948, 0, "分離"}},
         {{{{9, 0, "1"}}, {{18947, 0, "白色"}}},
          {{{9, 0, N}}, {{18947, 0, "白色"}}},
          {{{371, 0, "FALSE"}}, {{18948, 0, "損失"}}},
          {{{371, 1, "FALSE"}}, {{18948, 0, "一般"}}},
          {kFormA, {{18947, 0, "－"}, {18948, 0, "－"}}}}},
        {__LINE__, "neither layout: the texts of form B", Join({kNeither, {{9, 0, "1"}}}),
         {{18947, 0, "白色"}, {18948, 0, "一般"}}},
    });
}

TEST_F(ZEHI010, TextsAreCp932)
{
    // The full-width minus is 0x81 0x7C, "青色" 0x90 0xC2 0x90 0x46.
    Run({
        {__LINE__, "bytes of the form A and the blue texts", kFormA, {{18947, 0, "\x81\x7c"}},
         {{Join({kFormB, {{9, 0, "0"}}}), {{18947, 0, "\x90\xc2\x90\x46"}}}}},
    });
}

TEST_F(ZEHI010, HeadingText)
{
    Run({
        {__LINE__, "both empty: one blank", {}, {{18781, 0, " "}}},
        {__LINE__, "no client code: a blank, then the name", {{4, 0, "山田"}}, {{18781, 0, " 山田"}},
         {{{{2, 0, "K001"}}, {{18781, 0, "K001 山田"}}}, {{{4, 0, N}}, {{18781, 0, "K001 "}}}}},
    });
}

TEST_F(ZEHI010, LastYearsDate)
{
    // Era numbers: 4 Heisei, 5 Reiwa. The date moves back a year and keeps
    // its year only (1 January); 2019 before May is Reiwa 1, not Heisei 31.
    RunSheet({
        {__LINE__, "no return date: the date and its parts are empty", {},
         {{18782, 0, N}, {18783, 0, N}, {18784, 0, N}, {18785, 0, N}, {18786, 0, N}}},
        {__LINE__, "15 March 2020: the year 2019 as Reiwa 1", {{10, 0, "20200315"}},
         {{18782, 0, "20190101"}, {18783, 0, "5"}, {18784, 0, "1"}, {18785, 0, "1"}, {18786, 0, "1"}},
         {{{{10, 0, "20210630"}}, {{18782, 0, "20200101"}, {18783, 0, "5"}, {18784, 0, "2"}, {18785, 0, "1"}, {18786, 0, "1"}}},
          {{{10, 0, N}}, {{18782, 0, N}, {18783, 0, N}, {18784, 0, N}}}}},
        {__LINE__, "a date of 2019: the year 2018, Heisei 30", {{10, 0, "20191231"}},
         {{18782, 0, "20180101"}, {18783, 0, "4"}, {18784, 0, "30"}}},
    });
}

}  // namespace
