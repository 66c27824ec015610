// The prior-year comparison of the real-estate and agricultural statement, as
// scenarios worked out by hand from the sheet's rules: both sections' fixed
// lines on a blue, a white and an undecided return, the sums, the blue-only
// lines and the sheet's own lines, the heading and last year's date. The
// statement lines stand in as plain inputs.
#include "DataModel/forms/attachments/ZEHI/tests/ZEHIFixedLines.h"

using namespace kittest;
using namespace zehitest;

namespace {

constexpr const char* N = RV_NULL;

const std::vector<Fixed> kLines = {
    // real-estate income
    {19565, 2, 4288, 5210},               // 00990, 01000
    {19570, 1, 4292, 5214},               // 01040
    {19571, 3, 4293, 5220},               // 01050-01070
    {19574, 1, 4296, 5216},               // 01080
    {19575, 1, 4297, 5219},               // 01090
    {19576, 1, 4298, 5218},               // 01100
    {19577, 1, 4299, 5215},               // 01110
    {19578, 1, 4310, 5225},               // 01150
    {19579, 3, 4311, 5227},               // 01160-01180
    {19582, 1, 4314, 5230, Rule::Sum},    // 01190: 4314 + 4315, 5230 + 5231
    {19583, 1, 4316, 5232, Rule::Text},   // 01200
    {19584, 1, 4320, 0, Rule::BlueOnly},  // 01210
    {19585, 1, 4321, 19582, Rule::Own},   // 01220: white, this sheet's 01190
    {19586, 1, 4322, 5235},               // 01230
    // agricultural income
    {19587, 7, 4584, 5426},               // 01240-01300
    {19594, 9, 4591, 5438},               // 01310-01390
    {19603, 3, 4600, 5447},               // 01400-01420
    {19606, 1, 4603, 5435},               // 01430
    {19607, 1, 4604, 5450},               // 01440
    {19608, 1, 4605, 5433},               // 01450
    {19609, 1, 4606, 5437},               // 01460
    {19610, 1, 4607, 5434},               // 01470
    {19611, 1, 4608, 5451},               // 01480
    {19612, 1, 4617, 5460},               // 01520
    {19613, 1, 4618, 0, Rule::BlueOnly},  // 01530
    {19614, 3, 4619, 5461},               // 01540-01560
    {19617, 2, 4622, 5465},               // 01570, 01580
    {19619, 1, 4624, 0, Rule::BlueOnly},  // 01590
    {19620, 1, 4629, 0, Rule::BlueOnly},  // 01630
    {19621, 1, 4630, 5467},               // 01640
    {19622, 1, 4631, 0, Rule::BlueOnly},  // 01650
    {19623, 1, 4636, 19621, Rule::Own},   // 01690: white, this sheet's 01640
    {19624, 1, 4637, 5468, Rule::Text},   // 01700
    {19625, 1, 4638, 5469, Rule::Sum},    // 01710: 4638 + 4639, 5469 + 5470
    {19626, 1, 4640, 5471, Rule::Text},   // 01720
    {19627, 1, 4643, 0, Rule::BlueOnly},  // 01730
    {19628, 1, 4644, 19625, Rule::Own},   // 01740: white, this sheet's 01710
    {19629, 1, 4645, 5474},               // 01750
    {19631, 1, 4323, 5236, Rule::Text},   // 01790
    {19633, 1, 4646, 5475, Rule::Text},   // 01830
};

class ZEHI040 : public CRvKitTest {
protected:
    ZEHI040()
    {
        for (int id : Sources(kLines))
            m_StandInFirst.push_back(id);
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"ZEHI"}, {"RvZEHI_040"}, scenarios); }
};

TEST_F(ZEHI040, FixedLinesFollowTheBlueOrTheWhiteStatements)
{
    Run({
        {__LINE__,
         "blue: the blue statements",
         Join({{{9, 0, "0"}}, Filled(kLines)}),
         Shown(kLines, true),
         {{{{9, 0, "1"}}, Shown(kLines, false)}}},
        {__LINE__, "no choice made: the white statements", Join({{{9, 0, N}}, Filled(kLines)}), Shown(kLines, false)},
        {__LINE__,
         "nothing filled in: every line null",
         {{9, 0, "0"}},
         Nulls(kLines),
         {{{{9, 0, "1"}}, Nulls(kLines)}}},
    });
}

TEST_F(ZEHI040, SumsAndOwnLinesOnAWhiteReturn)
{
    Run({
        {__LINE__,
         "01190 is 5230 + 5231 and 01220 follows it",
         {{9, 0, "1"}, {5231, 0, "800"}, {4321, 0, "1"}},
         {{19582, 0, "800"}, {19585, 0, "800"}},
         {{{{5230, 0, "200"}}, {{19582, 0, "1000"}, {19585, 0, "1000"}}},
          {{{5230, 0, N}, {5231, 0, N}}, {{19582, 0, N}, {19585, 0, N}}}}},
        {__LINE__,
         "01690 follows 01640, 01740 follows 01710; the blue-only lines null",
         {{9, 0, "1"}, {5467, 0, "60"}, {5470, 0, "90"}, {4618, 0, "1"}, {4643, 0, "1"}, {4320, 0, "1"}},
         {{19621, 0, "60"},
          {19623, 0, "60"},
          {19625, 0, "90"},
          {19628, 0, "90"},
          {19613, 0, N},
          {19627, 0, N},
          {19584, 0, N}},
         {{{{9, 0, "0"}}, {{19623, 0, N}, {19628, 0, N}, {19613, 0, "1"}, {19627, 0, "1"}, {19584, 0, "1"}}}}},
    });
}

TEST_F(ZEHI040, HeadingAndLastYearsDate)
{
    Run({
        {__LINE__,
         "nothing entered: one blank and no date",
         {},
         {{19491, 0, " "}, {19492, 0, N}, {19493, 0, N}, {19494, 0, N}, {19495, 0, N}, {19496, 0, N}}},
        {__LINE__,
         "a return of 2020: 2019 as Reiwa 1",
         {{4, 0, "鈴木"}, {10, 0, "20200101"}},
         {{19491, 0, " 鈴木"},
          {19492, 0, "20190101"},
          {19493, 0, "5"},
          {19494, 0, "1"},
          {19495, 0, "1"},
          {19496, 0, "1"}}},
    });
}

}  // namespace
