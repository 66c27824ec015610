// Return form B, page 2: the heading and the income breakdown's visible
// columns and totals. Scenarios worked out by hand from the page's rules;
// the heading lines of page 1 are given by hand.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbPage2Header : public CSisbPage2Test {};

TEST_F(SisbPage2Header, TheHeadingRepeatsPageOneAndMarksADeceasedPersonsReturn)
{
    for (int id : {8903, 8913, 8915, 8928})
        m_StandInFirst.push_back(id);
    const std::vector<RvCell> page1 = {
        {8903, 0, "確定"}, {8913, 0, "東京都千代田区"}, {8915, 0, "一丁目1番"}, {8928, 0, "税理士　山田"}};
    // clang-format off
    Page2({
        {__LINE__, "the page-1 lines and the names as they stand",
         Join(page1, {{3, 0, "ﾔﾏﾀﾞ ﾀﾛｳ"}, {4, 0, "山田太郎"}}),
         {{9283, 0, "確定"}, {9285, 0, "東京都千代田区"}, {9287, 0, "一丁目1番"}, {9294, 0, "税理士　山田"},
          {9290, 0, "ﾔﾏﾀﾞ ﾀﾛｳ"}, {9292, 0, "山田太郎"}}},
        {__LINE__, "a deceased person's return: the reading behind nine blanks, the name behind the title",
         Join(Selected({"410"}), {{3, 0, "ﾔﾏﾀﾞ"}, {4, 0, "山田"}}),
         {{9290, 0, "         ﾔﾏﾀﾞ"}, {9292, 0, "被相続人 山田"}}},
        {__LINE__, "a deceased person's return without a reading or a name",
         Selected({"410"}), {{9290, 0, RV_NULL}, {9292, 0, "被相続人 "}},
         {{{{4, 0, ""}}, {{9292, 0, "被相続人 "}}}}},
        {__LINE__, "the return kind listed but not selected: no mark",
         {{375, 0, "410"}, {371, 0, "FALSE"}, {3, 0, "ﾔﾏﾀﾞ"}, {4, 0, "山田"}},
         {{9290, 0, "ﾔﾏﾀﾞ"}, {9292, 0, "山田"}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Header, TheSharedLinesAndTheNumberLineUntilTyped)
{
    // clang-format off
    Page2({
        {__LINE__, "each copies its source", {{9660, 0, "利子"}, {9661, 0, "配当"}, {20, 0, "12345"}},
         {{9319, 0, "利子"}, {9320, 0, "配当"}, {9321, 0, "12345"}},
         {{{{9319, 0, "手書き", IDC_IC_INPUT}, {9660, 0, "雑"}}, {{9319, 0, "手書き"}, {9320, 0, "配当"}}},
          {{{9319, 0, RV_NULL, IDC_IC_CALC}, {20, 0, RV_NULL}}, {{9319, 0, "雑"}, {9321, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Header, TheColumnsShowTheBuildersLinesRowByRow)
{
    // The builder's lines are given by hand.
    m_StandInFirst.push_back(9300);
    // clang-format off
    Page2({
        {__LINE__, "three lines, the second partly empty",
         {{9552, 2, RV_ROWS}, {9554, 2, RV_ROWS}, {9556, 2, RV_ROWS}, {9558, 2, RV_ROWS}, {9560, 2, RV_ROWS},
          {9562, 2, RV_ROWS}, {9551, 2, RV_ROWS}, {9553, 2, RV_ROWS}, {9555, 2, RV_ROWS}, {9557, 2, RV_ROWS},
          {9559, 2, RV_ROWS}, {9561, 2, RV_ROWS},
          {9552, 0, "給与"}, {9554, 0, "給料"}, {9556, 0, "株式会社A"}, {9558, 0, "東京都"}, {9560, 0, "5000000"},
          {9562, 0, "120000"}, {9552, 1, "雑"}, {9562, 1, "3000"}, {9552, 2, "配当"}, {9560, 2, "100000"},
          {9302, 0, "0"}},
         {{9551, 0, "給与"}, {9553, 0, "給料"}, {9555, 0, "株式会社A"}, {9557, 0, "東京都"}, {9559, 0, "5000000"},
          {9561, 0, "120000"}, {9551, 1, "雑"}, {9553, 1, RV_NULL}, {9559, 1, RV_NULL}, {9561, 1, "3000"},
          {9551, 2, "配当"}, {9559, 2, "100000"}, {9561, 2, RV_NULL},
          // A total of 0 is a figure: the bracket shows.
          {9301, 0, "0"}, {9303, 0, "(               )"}},
         {{{{9302, 0, RV_NULL}}, {{9301, 0, RV_NULL}, {9303, 0, RV_NULL}}},
          {{{9302, 0, "45000"}}, {{9301, 0, "45000"}, {9303, 0, "(               )"}}}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Header, TheTaxWithheldTotalFollowsTheEntryMethod)
{
    // The builder's total is given by hand.
    m_StandInFirst.push_back(9300);
    const std::vector<RvCell> typed = {{9561, 2, RV_ROWS},
                                       {9561, 0, "1000", IDC_IC_INPUT},
                                       {9561, 1, RV_NULL, IDC_IC_INPUT},
                                       {9561, 2, "500", IDC_IC_INPUT},
                                       {9305, 0, "99999"}};
    // clang-format off
    Page2({
        {__LINE__, "initial method 0: the builder's total", {{9305, 0, "80000"}},
         {{9528, 0, "0"}, {9304, 0, "80000"}},
         {{{{9528, 0, "1"}}, {{9304, 0, "80000"}}},
          {{{9528, 0, "2"}, {9305, 0, RV_NULL}}, {{9304, 0, RV_NULL}}}}},
        {__LINE__, "method 3, typed by the user: the column's rows whatever 9305 holds",
         Join({{9528, 0, "3"}}, typed), {{9304, 0, "1500"}},
         {{{{9561, 1, "250", IDC_IC_INPUT}}, {{9304, 0, "1750"}}}}},
        {__LINE__, "no choice: null", Join({{9528, 0, RV_NULL}}, typed), {{9304, 0, RV_NULL}}},
        {__LINE__, "a position outside the list: null", Join({{9528, 0, "7"}}, typed), {{9304, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
