// The prior-year comparison of the general statement for business income, as
// scenarios worked out by hand from the sheet's rules: the fixed lines on a
// blue, a white and an undecided return, the sums and the sheet's own lines,
// the heading and last year's date. The statement lines stand in as plain
// inputs.
#include "DataModel/forms/attachments/ZEHI/tests/ZEHIFixedLines.h"

using namespace kittest;
using namespace zehitest;

namespace {

constexpr const char* N = RV_NULL;

// The sheet's fixed lines: this year's line, the blue statement's item, the
// white one's.
const std::vector<Fixed> kLines = {
    {19114, 7, 3897, 5018},                // 00860-00920 sales to difference
    {19121, 10, 3904, 5031},               // 00930-01020 fixed expenses
    {19131, 1, 3914, 5027},                // 01030 depreciation
    {19132, 1, 3915, 5041},                // 01040
    {19133, 2, 3916, 5025},                // 01050, 01060
    {19135, 1, 3918, 5030},                // 01070
    {19136, 1, 3919, 5029},                // 01080
    {19137, 1, 3920, 5028},                // 01090
    {19138, 1, 3933, 5052},                // 01130
    {19139, 2, 3934, 5054},                // 01140, 01150
    {19141, 1, 3936, 0, Rule::BlueOnly},   // 01160
    {19142, 1, 3941, 0, Rule::BlueOnly},   // 01200
    {19143, 1, 3942, 5056},                // 01210
    {19144, 1, 3943, 0, Rule::BlueOnly},   // 01220
    {19145, 1, 3948, 19143, Rule::Own},    // 01260: white, this sheet's 01210
    {19146, 1, 3949, 5057, Rule::Text},    // 01270
    {19147, 1, 3950, 5058, Rule::Sum},     // 01280: 3950 + 3951, 5058 + 5059
    {19148, 1, 3952, 5060, Rule::Text},    // 01290
    {19149, 1, 3955, 0, Rule::BlueOnly},   // 01300
    {19150, 1, 3957, 19147, Rule::Own},    // 01310: white, this sheet's 01280
    {19151, 11, 4235, 0, Rule::BlueOnly},  // 01320-01420 manufacturing account
    {19162, 7, 4246, 0, Rule::BlueOnly},   // 01460-01520 manufacturing account
    {19170, 1, 3958, 5064, Rule::Text},    // 01560
};

class ZEHI020 : public CRvKitTest {
protected:
    ZEHI020()
    {
        for (int id : Sources(kLines))
            m_StandInFirst.push_back(id);
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"ZEHI"}, {"RvZEHI_020"}, scenarios); }
};

TEST_F(ZEHI020, FixedLinesFollowTheBlueOrTheWhiteStatement)
{
    Run({
        {__LINE__,
         "blue: the blue statement",
         Join({{{9, 0, "0"}}, Filled(kLines)}),
         Shown(kLines, true),
         {{{{9, 0, "1"}}, Shown(kLines, false)}}},
        {__LINE__, "no choice made: the white statement", Join({{{9, 0, N}}, Filled(kLines)}), Shown(kLines, false)},
        {__LINE__,
         "nothing filled in: every line null",
         {{9, 0, "0"}},
         Nulls(kLines),
         {{{{9, 0, "1"}}, Nulls(kLines)}}},
    });
}

TEST_F(ZEHI020, SumsAndOwnLines)
{
    Run({
        {__LINE__,
         "01280 white: one source null, the other; both null, null",
         {{9, 0, "1"}, {5059, 0, "500"}},
         {{19147, 0, "500"}, {19150, 0, "500"}},
         {{{{5059, 0, N}}, {{19147, 0, N}, {19150, 0, N}}},
          {{{5058, 0, "0"}}, {{19147, 0, "0"}, {19150, 0, "0"}}},
          {{{5058, 0, "-300"}, {5059, 0, "100"}}, {{19147, 0, "-200"}, {19150, 0, "-200"}}}}},
        {__LINE__,
         "01280 blue: 3950 null and 3951 500",
         {{9, 0, "0"}, {3951, 0, "500"}, {3957, 0, "400"}},
         {{19147, 0, "500"}, {19150, 0, "400"}}},
        {__LINE__,
         "white 01260 follows 01210, and with it 5056",
         {{9, 0, "1"}, {5056, 0, "120"}, {3948, 0, "9"}},
         {{19143, 0, "120"}, {19145, 0, "120"}},
         {{{{5056, 0, N}}, {{19143, 0, N}, {19145, 0, N}}}}},
        {__LINE__, "a source 0 stays 0, not null", {{9, 0, "0"}, {3897, 0, "0"}}, {{19114, 0, "0"}}},
    });
}

TEST_F(ZEHI020, HeadingAndLastYearsDate)
{
    Run({
        {__LINE__,
         "nothing entered: one blank and no date",
         {},
         {{19053, 0, " "}, {19054, 0, N}, {19055, 0, N}, {19056, 0, N}, {19057, 0, N}, {19058, 0, N}}},
        {__LINE__, "code and name", {{2, 0, "K001"}, {4, 0, "山田"}}, {{19053, 0, "K001 山田"}}},
        {__LINE__,
         "a return of 2020: 2019 as Reiwa 1",
         {{10, 0, "20200630"}},
         {{19054, 0, "20190101"}, {19055, 0, "5"}, {19056, 0, "1"}, {19057, 0, "1"}, {19058, 0, "1"}},
         {{{{10, 0, "20220101"}}, {{19054, 0, "20210101"}, {19055, 0, "5"}, {19056, 0, "3"}}},
          {{{10, 0, N}}, {{19054, 0, N}, {19055, 0, N}, {19056, 0, N}}}}},
    });
}

}  // namespace
