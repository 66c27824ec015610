// Return form B, page 1: the heading. Scenarios worked out by hand from the
// page's rules; the basic information is real.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbHeader : public CSisbTest {};

// A domicile and another tax place that differ in every box.
const std::vector<RvCell> kPlaces = {
    {25, 0, "100"},  {26, 0, "0001"}, {29, 0, "東京都千代田区"}, {30, 0, "一番町1"}, {38, 0, "03"},
    {39, 0, "1111"}, {40, 0, "2222"}, {47, 0, "530"},            {48, 0, "0002"},    {51, 0, "大阪市北区"},
    {52, 0, "梅田2"}, {54, 0, "06"},  {55, 0, "3333"},           {56, 0, "4444"},    {42, 0, "3"},
    {58, 0, "2"}};

TEST_F(SisbHeader, TheJurisdictionChoosesTheAddress)
{
    // clang-format off
    Page({
        {__LINE__, "domicile: the domicile's boxes, no second block, the home telephone kind", Join(kPlaces, {{19, 0, "0"}}),
         {{8905, 0, "100"}, {8907, 0, "0001"}, {8913, 0, "東京都千代田区"}, {8915, 0, "一番町1"},
          {8954, 0, "03"}, {8956, 0, "1111"}, {8958, 0, "2222"}, {8917, 0, RV_NULL}, {8919, 0, RV_NULL},
          {8909, 0, "FALSE"}, {8911, 0, "FALSE"}, {8948, 0, "FALSE"}, {8950, 0, "FALSE"}, {8952, 0, "TRUE"},
          {8906, 0, "100"}, {8916, 0, "一番町1"}, {8953, 0, "TRUE"}}},
        {__LINE__, "residence: the other place's boxes, the domicile in the second block", Join(kPlaces, {{19, 0, "1"}}),
         {{8905, 0, "530"}, {8907, 0, "0002"}, {8913, 0, "大阪市北区"}, {8915, 0, "梅田2"},
          {8954, 0, "06"}, {8956, 0, "3333"}, {8958, 0, "4444"}, {8917, 0, "東京都千代田区"}, {8919, 0, "一番町1"},
          {8909, 0, "TRUE"}, {8911, 0, "FALSE"}, {8948, 0, "FALSE"}, {8950, 0, "TRUE"}, {8952, 0, "FALSE"}}},
        {__LINE__, "business place", Join(kPlaces, {{19, 0, "2"}}),
         {{8905, 0, "530"}, {8909, 0, "FALSE"}, {8911, 0, "TRUE"}, {8918, 0, "東京都千代田区"}}},
        {__LINE__, "no choice (-1): as another place, both jurisdiction boxes FALSE", Join(kPlaces, {{19, 0, RV_NULL}}),
         {{8905, 0, "530"}, {8913, 0, "大阪市北区"}, {8917, 0, "東京都千代田区"}, {8919, 0, "一番町1"},
          {8909, 0, "FALSE"}, {8911, 0, "FALSE"}, {8950, 0, "TRUE"}, {8952, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(SisbHeader, AChangeOfTheJurisdictionRecalculatesTheFourteenItems)
{
    // clang-format off
    Page({
        {__LINE__, "domicile, then residence", Join(kPlaces, {{19, 0, "0"}}),
         {{8905, 0, "100"}, {8909, 0, "FALSE"}},
         {{{{19, 0, "1"}},
           {{8905, 0, "530"}, {8907, 0, "0002"}, {8913, 0, "大阪市北区"}, {8915, 0, "梅田2"},
            {8917, 0, "東京都千代田区"}, {8919, 0, "一番町1"}, {8954, 0, "06"}, {8956, 0, "3333"},
            {8958, 0, "4444"}, {8948, 0, "FALSE"}, {8950, 0, "TRUE"}, {8952, 0, "FALSE"},
            {8909, 0, "TRUE"}, {8911, 0, "FALSE"}}},
          {{{19, 0, "2"}}, {{8909, 0, "FALSE"}, {8911, 0, "TRUE"}}}}},
    });
    // clang-format on
}

TEST_F(SisbHeader, TheForeignModuleFillsTheSecondBlock)
{
    ForeignModule();
    // clang-format off
    Page({
        {__LINE__, "module texts: prefix on the upper line and on the agent line", Join(kPlaces, {{19, 0, "2"},
            {25328, 0, "Smith"}, {25330, 0, "NY 1"}, {25331, 0, "Suite 2"}}),
         {{8917, 0, "Tax Agent:NY 1"}, {8919, 0, "Suite 2"}, {8928, 0, "Tax Agent:Smith"}, {8905, 0, "530"}}},
        {__LINE__, "upper text empty: the upper line empty even for a business place", Join(kPlaces, {{19, 0, "2"},
            {25331, 0, "Suite 2"}}),
         {{8917, 0, RV_NULL}, {8919, 0, "Suite 2"}, {8928, 0, RV_NULL}}},
        {__LINE__, "lower text empty: the lower line empty", Join(kPlaces, {{19, 0, "1"}}),
         {{8919, 0, RV_NULL}}},
        {__LINE__, "deceased person's return in mode 2: the name lines stay, no deceased line",
         Join({Selected({"410"}), {{4, 0, "山田太郎"}}}),
         {{8929, 0, "山田太郎"}, {8931, 0, RV_NULL}, {8933, 0, RV_NULL}, {8903, 0, "準確定"}}},
    });
    // clang-format on
}

TEST_F(SisbHeader, NoAgentLineWithoutTheModule)
{
    Page({{__LINE__, "agent name typed, no module", {{25328, 0, "Smith"}, {25330, 0, "NY 1"}},
           {{8928, 0, RV_NULL}, {8917, 0, RV_NULL}}}});
}

TEST_F(SisbHeader, ReturnKindNameLinesAndMarks)
{
    // clang-format off
    Page({
        {__LINE__, "nothing set: 確定, short name line empty, marks FALSE", {},
         {{8903, 0, "確定"}, {8944, 0, "FALSE"}, {8929, 0, RV_NULL}, {8931, 0, RV_NULL}, {8933, 0, RV_NULL},
          {8938, 0, "FALSE"}, {8942, 0, "FALSE"}, {8946, 0, "FALSE"}, {8940, 0, "FALSE"}}},
        {__LINE__, "amended", {{6, 0, "1"}}, {{8903, 0, "修正"}, {8944, 0, "TRUE"}, {8945, 0, "TRUE"}}},
        {__LINE__, "item 6 empty is no amendment", {{6, 0, RV_NULL}}, {{8903, 0, "確定"}, {8944, 0, "FALSE"}}},
        {__LINE__, "amended deceased person's return", Join({Selected({"410"}), {{6, 0, "1"}, {4, 0, "山田太郎"}}}),
         {{8903, 0, "準確修正"}, {8929, 0, RV_NULL}, {8931, 0, RV_NULL}, {8933, 0, "被相続人 山田太郎"},
          {8934, 0, "被相続人 山田太郎"}}},
        {__LINE__, "seven double-byte characters, 14 bytes: the short line", {{4, 0, "山田花子太郎次"}},
         {{8929, 0, "山田花子太郎次"}, {8931, 0, RV_NULL}, {8930, 0, "山田花子太郎次"}}},
        {__LINE__, "15 bytes: the long line", {{4, 0, "山田花子太郎次1"}},
         {{8929, 0, RV_NULL}, {8931, 0, "山田花子太郎次1"}, {8932, 0, "山田花子太郎次1"}}},
        {__LINE__, "one Latin letter: the long line", {{4, 0, "山田a"}}, {{8929, 0, RV_NULL}, {8931, 0, "山田a"}}},
        {__LINE__, "page 3 and page 4 filed, blue return, flags 21 and 22",
         Join({Selected({"50", "60"}), {{9, 0, "0"}, {21, 0, "TRUE"}, {22, 0, "TRUE"}}}),
         {{8938, 0, "TRUE"}, {8942, 0, "TRUE"}, {8936, 0, "TRUE"}, {8946, 0, "TRUE"}, {8940, 0, "TRUE"},
          {8939, 0, "TRUE"}, {8943, 0, "TRUE"}, {8937, 0, "TRUE"}, {8941, 0, "TRUE"}}},
        {__LINE__, "white return", {{9, 0, "1"}}, {{8936, 0, "FALSE"}}},
        {__LINE__, "birth-date era and the 1 January line", {{10, 0, "20241231"}, {62, 0, "5"}},
         {{8926, 0, "5"}, {8921, 0, "20250101"}, {8922, 0, "5"}, {8923, 0, "7"}, {8924, 0, "1"}, {8925, 0, "1"},
          {8901, 0, "6"}, {8902, 0, "06"}}},
    });
    // clang-format on
}

TEST_F(SisbHeader, PrintCopiesFollowTheirOptions)
{
    // clang-format off
    Page({
        {__LINE__, "options off: texts null, flags FALSE", Join(kPlaces, {{19, 0, "1"}, {3, 0, "ヤマダ"},
            {20, 0, "N1"}, {4, 0, "山田"}, {666, 0, "FALSE"}, {667, 0, "FALSE"}, {668, 0, "FALSE"},
            {669, 0, "FALSE"}, {671, 0, "FALSE"}, {664, 0, "FALSE"}, {665, 0, "FALSE"}}),
         {{8906, 0, RV_NULL}, {8908, 0, RV_NULL}, {8910, 0, "FALSE"}, {8914, 0, RV_NULL}, {8916, 0, RV_NULL},
          {8918, 0, RV_NULL}, {8920, 0, RV_NULL}, {8927, 0, RV_NULL}, {8930, 0, RV_NULL}, {8949, 0, "FALSE"},
          {8951, 0, "FALSE"}, {8955, 0, RV_NULL}, {8947, 0, RV_NULL}, {8901, 0, RV_NULL}, {8902, 0, RV_NULL},
          {8904, 0, RV_NULL}, {8909, 0, "TRUE"}, {8929, 0, "山田"}},
         {{{{666, 0, "TRUE"}, {667, 0, "TRUE"}, {671, 0, "TRUE"}},
           {{8906, 0, "530"}, {8910, 0, "TRUE"}, {8916, 0, "梅田2"}, {8918, 0, "東京都千代田区"},
            {8927, 0, "ヤマダ"}, {8947, 0, "N1"}}}}},
    });
    // clang-format on
}

}  // namespace
