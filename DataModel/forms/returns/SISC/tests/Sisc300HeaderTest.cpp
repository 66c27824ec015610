// Return page 3: the heading and its print copies, the copy sheet and the law
// choice of the special-provision rows. Scenarios worked out by hand from the
// page's rules; the texts of pages 1 and 2 of form B are given by hand, the
// basic information and the print options are real, every option off unless
// the scenario turns it on.
#include "DataModel/forms/returns/SISC/tests/Sisc300TestKit.h"

using namespace sisc3test;

namespace {

class Sisc300Header : public CSisc300Test {};

constexpr const char* N = RV_NULL;

// Every particular of the heading set.
const std::vector<RvCell> kParticulars = {{12, 0, "6"},           {8903, 0, "確定"},   {8913, 0, "東京都千代田区"},
                                          {8915, 0, "一番町1"},   {9290, 0, "ヤマダ"}, {9292, 0, "山田太郎"},
                                          {8928, 0, "Tax Agent"}, {20, 0, "1234"},     {46, 0, "山田商店"}};

std::vector<RvCell> OptionsOn(std::initializer_list<int> options)
{
    std::vector<RvCell> cells;
    for (int id : options)
        cells.push_back({id, 0, "TRUE"});
    return cells;
}

TEST_F(Sisc300Header, CopiesAndPrintCopies)
{
    // clang-format off
    Page3({
        {__LINE__, "every option off: the copies hold their texts, the print copies nothing", kParticulars,
         {{9707, 0, "確定"}, {9709, 0, "東京都千代田区"}, {9711, 0, "一番町1"}, {9713, 0, "ヤマダ"},
          {9715, 0, "山田太郎"}, {9717, 0, "Tax Agent"},
          {9705, 0, N}, {9706, 0, N}, {9708, 0, N}, {9710, 0, N}, {9712, 0, N}, {9714, 0, N}, {9716, 0, N},
          {9718, 0, N}, {9829, 0, N}, {9856, 0, N}, {9857, 0, N}, {9858, 0, N}, {9859, 0, N}, {9860, 0, N},
          {9861, 0, N}, {9862, 0, N}, {9863, 0, N}, {9864, 0, N}}},
        {__LINE__, "the page's options on: the page prints, the copy sheet does not",
         Join(kParticulars, OptionsOn({748, 749, 750, 751, 752, 753, 756})),
         {{9705, 0, "6"}, {9706, 0, "06"}, {9708, 0, "確定"}, {9710, 0, "東京都千代田区"}, {9712, 0, "一番町1"},
          {9714, 0, "ヤマダ"}, {9716, 0, "山田太郎"}, {9718, 0, "1234"}, {9829, 0, "山田商店"},
          {9856, 0, N}, {9857, 0, N}, {9858, 0, N}, {9864, 0, N}}},
        {__LINE__, "the copy sheet's options on: the copy sheet prints, the page does not",
         Join(kParticulars, OptionsOn({757, 758, 759, 760, 761, 762, 765})),
         {{9856, 0, "6"}, {9857, 0, "06"}, {9858, 0, "確定"}, {9859, 0, "東京都千代田区"}, {9860, 0, "一番町1"},
          {9861, 0, "ヤマダ"}, {9862, 0, "山田太郎"}, {9863, 0, "1234"}, {9864, 0, "山田商店"},
          {9705, 0, N}, {9708, 0, N}, {9829, 0, N}}},
        {__LINE__, "a year of one digit printed with two, one of three digits as it is",
         Join(OptionsOn({748, 757}), {{12, 0, "3"}}), {{9706, 0, "03"}, {9857, 0, "03"}},
         {{{{12, 0, "123"}}, {{9706, 0, "123"}, {9857, 0, "123"}}}}},
    });
    // clang-format on
}

// The special-provision rows 0 and 1.
std::vector<RvCell> LawRows()
{
    std::vector<RvCell> rows;
    for (int id : {9844, 9845, 9846, 9853})
        rows.push_back({id, 1, RV_ROWS});
    return rows;
}

TEST_F(Sisc300Header, TheLawChoiceGivesItsFlag)
{
    // clang-format off
    Page3({
        {__LINE__, "row 1 at position 2, row 0 at the initial position 0",
         Join(LawRows(), {{9853, 1, "2"}}),
         {{9844, 0, "FALSE"}, {9845, 0, "FALSE"}, {9846, 0, "FALSE"},
          {9844, 1, "FALSE"}, {9845, 1, "TRUE"}, {9846, 1, "FALSE"}}},
        {__LINE__, "positions 1 and 3", Join(LawRows(), {{9853, 0, "1"}, {9853, 1, "3"}}),
         {{9844, 0, "TRUE"}, {9845, 0, "FALSE"}, {9846, 0, "FALSE"},
          {9844, 1, "FALSE"}, {9845, 1, "FALSE"}, {9846, 1, "TRUE"}}},
        {__LINE__, "no choice: every flag FALSE", Join(LawRows(), {{9853, 0, N}}),
         {{9844, 0, "FALSE"}, {9845, 0, "FALSE"}, {9846, 0, "FALSE"}}},
        {__LINE__, "the list's texts by row", {{9852, 3, RV_ROWS}},
         {{9852, 0, ""}, {9852, 1, "所法"}, {9852, 2, "措法"}, {9852, 3, "震法"}}},
    });
    // clang-format on
}

}  // namespace
