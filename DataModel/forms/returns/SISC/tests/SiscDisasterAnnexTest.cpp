// Annex (1) of page 4 of the loss return (the disaster losses) and its copy
// sheet: the heading, the ratio tests and the split of the return
// calculation's losses 7762, 7763 and 7764. Scenarios worked out by hand
// from the annex's rules; the three losses are given by hand.
#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

using namespace sisctest;

namespace {

class SiscDisasterAnnex : public CSisc420Test {};

constexpr const char* N = RV_NULL;

TEST_F(SiscDisasterAnnex, RatioTests)
{
    // clang-format off
    Pages({
        {__LINE__, "100 of 1,000 reaches a tenth", {{10335, 0, "60"}, {10336, 0, "40"}, {10312, 0, "1000"}},
         {{10311, 0, "100"}, {10313, 0, "TRUE"}, {10314, 0, "FALSE"}}},
        {__LINE__, "99 of 1,000 stays below", {{10335, 0, "99"}, {10312, 0, "1000"}},
         {{10313, 0, "FALSE"}, {10314, 0, "TRUE"}}},
        {__LINE__, "the second test", {{10349, 0, "50"}, {10361, 0, "50"}, {10316, 0, "1000"}},
         {{10315, 0, "100"}, {10317, 0, "TRUE"}, {10318, 0, "FALSE"}, {10313, 0, "FALSE"}, {10314, 0, "FALSE"}}},
        {__LINE__, "a denominator of 0 and no loss: both FALSE", {{10335, 0, "100"}, {10312, 0, "0"}},
         {{10313, 0, "FALSE"}, {10314, 0, "FALSE"}}},
        {__LINE__, "a denominator of 0 with a damage row's loss", {{10312, 0, "0"}, {10332, 0, "500"}},
         {{10334, 0, "500"}, {10313, 0, "FALSE"}, {10314, 0, "TRUE"}, {10318, 0, "TRUE"}}},
        {__LINE__, "no denominator, the return calculation's loss", {{10335, 0, "100"}, {7762, 0, "-1"}},
         {{10313, 0, "FALSE"}, {10314, 0, "TRUE"}, {10317, 0, "FALSE"}, {10318, 0, "TRUE"}}},
        {__LINE__, "no denominator, the third row's net amount", {{10359, 0, "5"}},
         {{10360, 0, "-5"}, {10314, 0, "TRUE"}}},
        {__LINE__, "nothing: every flag FALSE, never null", {},
         {{10313, 0, "FALSE"}, {10314, 0, "FALSE"}, {10317, 0, "FALSE"}, {10318, 0, "FALSE"}}},
    });
    // clang-format on
}

const std::vector<RvCell> kLosses = {{7762, 0, "-1000"}, {7763, 0, "-200"}, {7764, 0, "-300"}};

TEST_F(SiscDisasterAnnex, AReachedTestTakesTheWholeLosses)
{
    // clang-format off
    Pages({
        {__LINE__, "test 1 reached", Join(kLosses, {{10335, 0, "100"}, {10312, 0, "1000"}, {10337, 0, "50"}}),
         {{10322, 0, "-1000"}, {10366, 0, "-200"}, {10370, 0, "-300"},
          {10319, 0, N}, {10320, 0, N}, {10321, 0, N}, {10363, 0, N}, {10364, 0, N}, {10365, 0, N},
          {10367, 0, N}, {10368, 0, N}, {10369, 0, N}}},
        {__LINE__, "test 2 reached, test 1 below", Join(kLosses, {{10335, 0, "1"}, {10312, 0, "1000"},
                                                                   {10361, 0, "100"}, {10316, 0, "1000"}}),
         {{10314, 0, "TRUE"}, {10322, 0, "-1000"}, {10320, 0, N}, {10364, 0, N}}},
        {__LINE__, "no test reached", Join(kLosses, {{10335, 0, "1"}, {10312, 0, "1000"}}),
         {{10322, 0, N}, {10366, 0, N}, {10370, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscDisasterAnnex, SplitOfTheFirstLoss)
{
    // No denominators: no test is reached, and the loss makes the below flags
    // TRUE.
    // clang-format off
    Pages({
        {__LINE__, "1,000 over 300 and 500: the rest 200", {{7762, 0, "-1000"}, {10335, 0, "300"}, {10337, 0, "500"}},
         {{10314, 0, "TRUE"}, {10320, 0, "-300"}, {10321, 0, "-500"}, {10319, 0, "-200"}, {10322, 0, N}}},
        {__LINE__, "the sums take every row", {{7762, 0, "-1000"}, {10335, 0, "100"}, {10336, 0, "100"},
                                               {10349, 0, "50"}, {10361, 0, "50"}, {10337, 0, "100"},
                                               {10338, 0, "100"}, {10350, 0, "100"}, {10362, 0, "200"}},
         {{10320, 0, "-300"}, {10321, 0, "-500"}, {10319, 0, "-200"}}},
        {__LINE__, "a first sum above the loss: the whole loss, nothing left", {{7762, 0, "-1000"}, {10335, 0, "1200"},
                                                                               {10337, 0, "500"}},
         {{10320, 0, "-1000"}, {10321, 0, "0"}, {10319, 0, "0"}}},
        {__LINE__, "no first amounts: no first part, the second takes 500", {{7762, 0, "-1000"}, {10337, 0, "500"}},
         {{10320, 0, N}, {10321, 0, "-500"}, {10319, 0, "-500"}}},
        {__LINE__, "no amounts: only the rest", {{7762, 0, "-1000"}},
         {{10320, 0, N}, {10321, 0, N}, {10319, 0, "-1000"}}},
        {__LINE__, "a gain: the first part is the gain, the others 0", {{7762, 0, "400"}, {10335, 0, "300"},
                                                                        {10337, 0, "500"}},
         {{10320, 0, "400"}, {10321, 0, "0"}, {10319, 0, "0"}}},
        {__LINE__, "no loss: nothing", {{10332, 0, "5"}, {10335, 0, "300"}, {10337, 0, "500"}},
         {{10314, 0, "TRUE"}, {10320, 0, N}, {10321, 0, N}, {10319, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscDisasterAnnex, SplitOfTheOtherLosses)
{
    // A denominator of 10,000 keeps each test below a tenth.
    // clang-format off
    Pages({
        {__LINE__, "7763 without the third row's net amount: no rest",
         {{7763, 0, "-1000"}, {10361, 0, "300"}, {10362, 0, "500"}, {10316, 0, "10000"}},
         {{10318, 0, "TRUE"}, {10364, 0, "-300"}, {10365, 0, "-500"}, {10363, 0, N}}},
        {__LINE__, "7763 with it", {{7763, 0, "-1000"}, {10361, 0, "300"}, {10362, 0, "500"}, {10316, 0, "10000"},
                                    {10358, 0, "50"}},
         {{10364, 0, "-300"}, {10365, 0, "-500"}, {10363, 0, "-200"}}},
        {__LINE__, "7764 without the first two rows' net amounts: no rest",
         {{7764, 0, "-1000"}, {10335, 0, "200"}, {10349, 0, "100"}, {10337, 0, "500"}, {10312, 0, "10000"}},
         {{10314, 0, "TRUE"}, {10368, 0, "-300"}, {10369, 0, "-500"}, {10367, 0, N}, {10320, 0, N}}},
        {__LINE__, "7764 with the second row's", {{7764, 0, "-1000"}, {10335, 0, "200"}, {10349, 0, "100"},
                                                  {10337, 0, "500"}, {10312, 0, "10000"}, {10346, 0, "10"}},
         {{10348, 0, "10"}, {10368, 0, "-300"}, {10369, 0, "-500"}, {10367, 0, "-200"}}},
        {__LINE__, "7764's sums leave the third row out", {{7764, 0, "-1000"}, {10361, 0, "300"}, {10362, 0, "500"},
                                                           {10316, 0, "10000"}, {10332, 0, "1"}},
         {{10368, 0, N}, {10369, 0, N}, {10367, 0, "-1000"}}},
    });
    // clang-format on
}

const std::vector<RvCell> kPlaces = {
    {29, 0, "東京都千代田区"}, {30, 0, "一番町1"}, {51, 0, "大阪市北区"}, {52, 0, "梅田2"}};

TEST_F(SiscDisasterAnnex, HeadingFollowsTheJurisdiction)
{
    // clang-format off
    Pages({
        {__LINE__, "no choice: the other place's lines, both boxes null", Join(kPlaces, {{19, 0, N}}),
         {{10300, 0, "大阪市北区"}, {10302, 0, "梅田2"}, {10304, 0, N}, {10306, 0, N}}},
        {__LINE__, "domicile", Join(kPlaces, {{19, 0, "0"}}),
         {{10300, 0, "東京都千代田区"}, {10302, 0, "一番町1"}, {10304, 0, N}, {10306, 0, N}}},
        {__LINE__, "residence", Join(kPlaces, {{19, 0, "1"}}),
         {{10300, 0, "大阪市北区"}, {10304, 0, "TRUE"}, {10306, 0, N}}},
        {__LINE__, "business place", Join(kPlaces, {{19, 0, "2"}}), {{10304, 0, N}, {10306, 0, "TRUE"}}},
        {__LINE__, "page 1's texts", {{8903, 0, "修正"}, {8928, 0, "Tax Agent:Smith"}},
         {{10297, 0, "修正"}, {10309, 0, "Tax Agent:Smith"}}},
    });
    // clang-format on
}

// Every particular of the heading set, the residence chosen.
const std::vector<RvCell> kParticulars = {{12, 0, "6"},          {8903, 0, "確定"}, {19, 0, "1"},
                                          {51, 0, "大阪市北区"}, {52, 0, "梅田2"},  {3, 0, "ヤマダ"},
                                          {4, 0, "山田太郎"},    {20, 0, "1234"}};

TEST_F(SiscDisasterAnnex, PrintCopies)
{
    // clang-format off
    Pages({
        {__LINE__, "every option off: the year prints, the boxes are null", kParticulars,
         {{10295, 0, "6"}, {10296, 0, "06"}, {10372, 0, "6"}, {10373, 0, "06"}, {10298, 0, N}, {10299, 0, N},
          {10301, 0, N}, {10303, 0, N}, {10305, 0, N}, {10307, 0, N}, {10308, 0, N}, {10310, 0, N},
          {10374, 0, N}, {10376, 0, N}, {10378, 0, N}, {10379, 0, N}, {10380, 0, N}, {10381, 0, N}}},
        {__LINE__, "the annex's options on", Join(kParticulars, {{794, 0, "TRUE"}, {795, 0, "TRUE"}, {796, 0, "TRUE"},
                                                                 {797, 0, "TRUE"}, {798, 0, "TRUE"}}),
         {{10298, 0, "確定"}, {10299, 0, "1234"}, {10301, 0, "大阪市北区"}, {10303, 0, "梅田2"},
          {10305, 0, "TRUE"}, {10307, 0, N}, {10308, 0, "ヤマダ"}, {10310, 0, "山田太郎"},
          {10374, 0, N}, {10378, 0, N}}},
        {__LINE__, "the copy sheet's options on, the annex's address option off",
         Join(kParticulars, {{801, 0, "TRUE"}, {802, 0, "TRUE"}, {803, 0, "TRUE"}, {804, 0, "TRUE"},
                             {805, 0, "TRUE"}}),
         {{10305, 0, N}, {10374, 0, "確定"}, {10375, 0, "1234"}, {10376, 0, "大阪市北区"}, {10377, 0, "梅田2"},
          {10378, 0, "TRUE"}, {10379, 0, N}, {10380, 0, "ヤマダ"}, {10381, 0, "山田太郎"}}},
        {__LINE__, "no year: the year copies and texts are null", {{12, 0, N}},
         {{10295, 0, N}, {10296, 0, N}, {10372, 0, N}, {10373, 0, N}}},
    });
    // clang-format on
}

}  // namespace
