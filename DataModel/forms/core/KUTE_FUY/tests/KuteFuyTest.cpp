// The relatives list attached to the return, made through the kit's fixture
// over stand-ins of the return's second page (its relatives rows 9675 and
// retirement rows 9628 as row groups with their columns, the choices 9533 and
// 9535): scenarios worked out by hand from the list's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <deque>
#include <string>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class KuteFuy : public CRvKitTest {
protected:
    KuteFuy()
    {
        m_StandInFirst = {{9675, {9663, 9664, 9665, 9666, 9667, 9668, 9669, 9670, 9671, 9672, 9673, 9674}},
                          {9628, {9620, 9621, 9622, 9623, 9624, 9625, 9626, 9627}},
                          // The builders of those rows stand in as nothing.
                          9676, 9618};
    }
    void Runs(const std::vector<RvScenario>& scenarios) { Run({"KUTE_FUY"}, scenarios); }
};

const char* Text(const std::string& s)
{
    static std::deque<std::string> texts;
    texts.push_back(s);
    return texts.back().c_str();
}

// n relatives on the second page, named "親族<row>".
std::vector<RvCell> Relatives(int n)
{
    std::vector<RvCell> cells;
    for (int r = 0; r < n; ++r)
        cells.push_back({9663, r, Text("親族" + std::to_string(r))});
    return cells;
}

// n rows of relatives with retirement income, named "退職<row>".
std::vector<RvCell> Retired(int n)
{
    std::vector<RvCell> cells;
    for (int r = 0; r < n; ++r)
        cells.push_back({9620, r, Text("退職" + std::to_string(r))});
    return cells;
}

TEST_F(KuteFuy, TheListsTakeTheRowsTheSecondPageHasNoLineFor)
{
    // clang-format off
    Runs({
        {__LINE__, "4 relatives, whole list not asked: no rows", Join({Relatives(4), {{9533, 0, "FALSE"}}}),
         {{14807, 0, kNoRow}, {14809, 0, kNoRow}}},
        {__LINE__, "5 relatives: the fourth and the fifth", Join({Relatives(5), {{9533, 0, "FALSE"}}}),
         {{14807, 0, "親族3"}, {14807, 1, "親族4"}, {14807, 2, kNoRow}, {14818, 1, RV_NULL}}},
        {__LINE__, "a null choice counts as FALSE", Relatives(6),
         {{14807, 0, "親族3"}, {14807, 2, "親族5"}, {14807, 3, kNoRow}}},
        {__LINE__, "whole list asked: both of 2 relatives", Join({Relatives(2), {{9533, 0, "TRUE"}}}),
         {{14807, 0, "親族0"}, {14807, 1, "親族1"}, {14807, 2, kNoRow}}},
        {__LINE__, "whole list asked, no relatives", {{9533, 0, "TRUE"}}, {{14807, 0, kNoRow}}},
        {__LINE__, "the list follows the choice and the rows, typed values do not survive",
         Join({Relatives(5), {{9533, 0, "FALSE"}}}), {{14807, 0, "親族3"}},
         {{{{9533, 0, "TRUE"}}, {{14807, 0, "親族0"}, {14807, 4, "親族4"}, {14807, 5, kNoRow}}},
          {{{14807, 0, "手入力"}, {9663, 0, "改名"}}, {{14807, 0, "改名"}}},
          {{{9533, 0, "FALSE"}}, {{14807, 0, "親族3"}, {14807, 2, kNoRow}}}}},
        {__LINE__, "1 retirement row, its choice FALSE: no rows", Join({Retired(1), {{9535, 0, "FALSE"}}}),
         {{14822, 0, kNoRow}}},
        {__LINE__, "2 retirement rows: both, the first included", Join({Retired(2), {{9535, 0, "FALSE"}}}),
         {{14822, 0, "退職0"}, {14822, 1, "退職1"}, {14822, 2, kNoRow}}},
        {__LINE__, "1 retirement row, its choice TRUE", Join({Retired(1), {{9535, 0, "TRUE"}}}),
         {{14822, 0, "退職0"}, {14822, 1, kNoRow}}},
        {__LINE__, "the two lists are independent", Join({Relatives(5), Retired(1)}),
         {{14807, 1, "親族4"}, {14822, 0, kNoRow}},
         {{{{9620, 1, "退職1"}}, {{14822, 1, "退職1"}, {14807, 1, "親族4"}, {14807, 2, kNoRow}}}}},
    });
    // clang-format on
}

TEST_F(KuteFuy, RelativesRowsCopyTheColumnsAndPrintTheirTexts)
{
    // clang-format off
    const std::vector<RvCell> rows = {
        {9533, 0, "TRUE"},
        // row 0: every column
        {9663, 0, "山田一郎"}, {9664, 0, "123456789012"}, {9665, 0, "長男"}, {9666, 0, "19750304"},
        {9667, 0, "TRUE"}, {9668, 0, "FALSE"}, {9669, 0, "7"}, {9670, 0, "TRUE"}, {9671, 0, "FALSE"},
        {9673, 0, "TRUE"}, {9674, 0, "1"},
        // row 1: no date of birth, code 0, the fixed-amount reduction
        {9663, 1, "山田二郎"}, {9669, 1, "0"}, {9674, 1, "2"}, {9668, 1, "TRUE"}, {9672, 1, "TRUE"},
        // row 2: a listed code, an unlisted reduction code, a Reiwa date
        {9663, 2, "山田三郎"}, {9669, 2, "3"}, {9674, 2, "3"}, {9666, 2, "20190501"},
        // row 3: no code at all
        {9663, 3, "山田四郎"}, {9666, 3, "19890108"},
    };
    Runs({
        {__LINE__, "the texts of each row", rows,
         {{14807, 0, "山田一郎"}, {14808, 0, "123456789012"}, {14809, 0, "123456789012"}, {14819, 0, "長男"},
          {14810, 0, "昭 50・ 3・ 4"}, {14811, 0, "該当"}, {14812, 0, RV_NULL}, {14813, 0, "5"},
          {14814, 0, "該当"}, {14815, 0, RV_NULL}, {14816, 0, RV_NULL}, {14817, 0, "該当"}, {14818, 0, "調整控除"},
          {14807, 1, "山田二郎"}, {14810, 1, RV_NULL}, {14808, 1, RV_NULL}, {14809, 1, RV_NULL},
          {14811, 1, RV_NULL}, {14812, 1, "該当"}, {14813, 1, "5"}, {14816, 1, "該当"}, {14818, 1, "定額減税"},
          {14813, 2, "3"}, {14818, 2, RV_NULL}, {14810, 2, "令  1・ 5・ 1"},
          {14813, 3, RV_NULL}, {14810, 3, "平  1・ 1・ 8"}},
         {{{{9669, 3, "4"}, {9669, 2, "1"}}, {{14813, 3, "4"}, {14813, 2, "1"}}},
          {{{9669, 3, RV_NULL}, {9666, 0, RV_NULL}}, {{14813, 3, RV_NULL}, {14810, 0, RV_NULL}, {14807, 0, "山田一郎"}}}}},
        {__LINE__, "print option off: no printed number on any row, the input column keeps it",
         Join({rows, {{954, 0, "FALSE"}, {9664, 1, "210987654321"}}}),
         {{14809, 0, RV_NULL}, {14809, 1, RV_NULL}, {14808, 0, "123456789012"}, {14808, 1, "210987654321"}},
         {{{{954, 0, "TRUE"}}, {{14809, 1, "210987654321"}}},
          {{{954, 0, RV_NULL}}, {{14809, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(KuteFuy, FromTheFourthOnEveryColumnComesFromTheSameRelative)
{
    // Five relatives, the whole list not asked: sheet rows 0 and 1 are the
    // relatives at rows 3 and 4. Rows 0 and 1 hold the opposite of each
    // column, so that a column read from the sheet's row instead of the
    // relative's shows.
    // clang-format off
    const std::vector<RvCell> rows = Join({Relatives(5), {
        {9533, 0, "FALSE"},
        {9664, 3, "444455556666"}, {9665, 3, "四男"}, {9666, 3, "19900215"}, {9667, 3, "TRUE"}, {9669, 3, "2"},
        {9671, 3, "TRUE"}, {9673, 3, "TRUE"}, {9674, 3, "2"},
        {9664, 0, "000011112222"}, {9665, 0, "祖父"}, {9666, 0, "19400101"}, {9668, 0, "TRUE"}, {9669, 0, "4"},
        {9670, 0, "TRUE"}, {9672, 0, "TRUE"}, {9674, 0, "1"},
        {9664, 4, "555566667777"}, {9665, 4, "五女"}, {9666, 4, "20200101"}, {9668, 4, "TRUE"}, {9669, 4, "9"},
        {9670, 4, "TRUE"}, {9672, 4, "TRUE"}, {9674, 4, "1"},
        {9664, 1, "111122223333"}, {9665, 1, "祖母"}, {9666, 1, "19450505"}, {9667, 1, "TRUE"}, {9669, 1, "3"},
        {9671, 1, "TRUE"}, {9673, 1, "TRUE"}, {9674, 1, "2"},
    }});
    Runs({
        {__LINE__, "relatives 4 and 5, column by column", rows,
         {{14807, 0, "親族3"}, {14808, 0, "444455556666"}, {14809, 0, "444455556666"}, {14819, 0, "四男"},
          {14810, 0, "平  2・ 2・15"}, {14811, 0, "該当"}, {14812, 0, RV_NULL}, {14813, 0, "2"}, {14814, 0, RV_NULL},
          {14815, 0, "該当"}, {14816, 0, RV_NULL}, {14817, 0, "該当"}, {14818, 0, "定額減税"},
          {14807, 1, "親族4"}, {14808, 1, "555566667777"}, {14809, 1, "555566667777"}, {14819, 1, "五女"},
          {14810, 1, "令  2・ 1・ 1"}, {14811, 1, RV_NULL}, {14812, 1, "該当"}, {14813, 1, "5"}, {14814, 1, "該当"},
          {14815, 1, RV_NULL}, {14816, 1, "該当"}, {14817, 1, RV_NULL}, {14818, 1, "調整控除"},
          {14807, 2, kNoRow}}},
    });
    // clang-format on
}

TEST_F(KuteFuy, RetirementRowsCopyTheColumnsAndPrintTheirTexts)
{
    // clang-format off
    const std::vector<RvCell> rows = {
        {9620, 0, "佐藤太郎"}, {9621, 0, "111122223333"}, {9622, 0, "父"}, {9623, 0, "19500101"},
        {9624, 0, "1500000"}, {9625, 0, "TRUE"}, {9626, 0, "FALSE"}, {9627, 0, "TRUE"},
        {9620, 1, "佐藤花子"}, {9626, 1, "TRUE"},
    };
    Runs({
        {__LINE__, "every column of both rows", rows,
         {{14822, 0, "佐藤太郎"}, {14823, 0, "111122223333"}, {14824, 0, "111122223333"}, {14825, 0, "父"},
          {14826, 0, "昭 25・ 1・ 1"}, {14827, 0, "1500000"}, {14828, 0, "該当"}, {14829, 0, RV_NULL},
          {14830, 0, "該当"}, {14822, 1, "佐藤花子"}, {14826, 1, RV_NULL}, {14827, 1, RV_NULL},
          {14828, 1, RV_NULL}, {14829, 1, "該当"}, {14824, 1, RV_NULL}}},
        {__LINE__, "print option off", Join({rows, {{954, 0, "FALSE"}}}),
         {{14824, 0, RV_NULL}, {14823, 0, "111122223333"}}},
    });
    // clang-format on
}

}  // namespace
