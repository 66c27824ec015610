// Return form B, page 2: the relatives rows from the shared list and the
// persons with retirement income (the shared list and the page's one
// person). Scenarios worked out by hand from the page's rules; the basic
// information's spouse and dependants are given by hand.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

// A row that must not exist.
constexpr const char* kNoRow = "<no item>";

class SisbPage2Relatives : public CSisbPage2ListsTest {
protected:
    SisbPage2Relatives()
    {
        for (int id : {80, 81, 94})
            m_StandInFirst.push_back(id);
        m_StandInFirst.push_back(
            {333, {260, 261, 262, 263, 274, 275, 277, 278, 279, 280, 281, 282, 284, 286, 287, 288, 292}});
    }

    void Page(const std::vector<RvScenario>& scenarios) { Run({"SISB", "SISX"}, kListModels, scenarios); }
};

// A dependant of relation kind 0 at row r.
std::vector<RvCell> Child(int r, const char* name)
{
    return {{261, r, RV_ROWS}, {261, r, name}, {286, r, "0"}, {263, r, "19750305"}};
}

std::vector<RvCell> Children(int n)
{
    static const char* const kNames[] = {"一郎", "二郎", "三郎", "四郎", "五郎"};
    std::vector<RvCell> cells;
    for (int r = 0; r < n; ++r)
        for (const RvCell& c : Child(r, kNames[r]))
            cells.push_back(c);
    return cells;
}

TEST_F(SisbPage2Relatives, TheRowsFromTheSharedList)
{
    // clang-format off
    Page({
        {__LINE__, "five listed: three lines and the rest in line 4",
         Children(5),
         {{9589, 0, "一郎"}, {9589, 2, "三郎"}, {9589, 3, "【別紙参照】他2人"}, {9600, 0, "19750305"},
          {9594, 0, "TRUE"}, {9596, 0, "FALSE"}, {9597, 0, "50・03・05"}, {9598, 0, "50・ 3・ 5"},
          {9599, 0, "50   3   5"}}},
        {__LINE__, "four listed: all four", Children(4), {{9589, 3, "四郎"}, {9594, 3, "TRUE"}}},
        {__LINE__, "the separate sheet chosen", Join({Children(2), {{9533, 0, "TRUE"}}}),
         {{9589, 0, "【別紙参照】"}, {9589, 1, RV_NULL}, {9600, 0, RV_NULL}}},
        {__LINE__, "a date of birth in era 5 sets its box only",
         Join({Children(1), {{263, 0, "20200115"}}}),
         {{9596, 0, "TRUE"}, {9592, 0, "FALSE"}, {9594, 0, "FALSE"}, {9597, 0, "02・01・15"}}},
        {__LINE__, "the copy's row item has the page's four rows", Children(1),
         {{9642, 3, RV_NULL}, {9642, 4, kNoRow}}},
    });
    // clang-format on
}

// The spouse with retirement income.
const std::vector<RvCell> kSpouse = {{79, 0, "山田花子"}, {78, 0, "111122223333"}, {99, 0, "TRUE"},
                                     {98, 0, "0"},        {81, 0, "19750305"},    {101, 0, "480000"},
                                     {89, 0, "1"}};

TEST_F(SisbPage2Relatives, ThePersonsWithRetirementIncome)
{
    // clang-format off
    Page({
        {__LINE__, "the spouse: listed with the disabled mark; alone on the page, no marks 9492 and 9493",
         Join({kSpouse, {{76, 0, "TRUE"}, {77, 0, "TRUE"}}}),
         {{9619, 0, "TRUE"}, {9620, 0, "山田花子"}, {9621, 0, "111122223333"}, {9622, 0, "配偶者"},
          {9624, 0, "480000"}, {9625, 0, "TRUE"}, {9626, 0, "FALSE"}, {9627, 0, "FALSE"}, {9620, 1, kNoRow},
          {9477, 0, "山田花子"}, {9478, 0, "111122223333"}, {9479, 0, "配偶者"}, {9487, 0, "19750305"},
          {9488, 0, "480000"}, {9489, 0, "TRUE"}, {9482, 0, "TRUE"}, {9480, 0, "FALSE"},
          {9484, 0, "50・03・05"}, {9485, 0, "50・ 3・ 5"}, {9486, 0, "50   3   5"},
          {9492, 0, "FALSE"}, {9493, 0, "FALSE"}}},
        {__LINE__, "income 480,001: no disability marks",
         Join({kSpouse, {{101, 0, "480001"}}}), {{9625, 0, "FALSE"}, {9626, 0, "FALSE"}}},
        {__LINE__, "relation kind 3 with 94 not 0: no number, no marks, the adjustment mark",
         Join({kSpouse, {{98, 0, "3"}, {94, 0, "1"}}}),
         {{9621, 0, RV_NULL}, {9625, 0, "FALSE"}, {9627, 0, "TRUE"}}},
        {__LINE__, "a family employee spouse: not listed", Join({kSpouse, {{98, 0, "1"}}}),
         {{9620, 0, kNoRow}, {9477, 0, RV_NULL}}},
        {__LINE__, "no retirement-income mark: not listed", Join({kSpouse, {{99, 0, "FALSE"}}}),
         {{9620, 0, kNoRow}}},
        {__LINE__, "one dependant: on the page, 9492 from item 76",
         Join({Child(0, "一郎"), {{287, 0, "TRUE"}, {292, 0, "300000"}, {262, 0, "子"}, {275, 0, "2"},
                                  {76, 0, "TRUE"}}}),
         {{9619, 0, "FALSE"}, {9620, 0, "一郎"}, {9626, 0, "TRUE"}, {9477, 0, "一郎"}, {9479, 0, "子"},
          {9488, 0, "300000"}, {9490, 0, "TRUE"}, {9492, 0, "TRUE"}, {9493, 0, "FALSE"}}},
        {__LINE__, "spouse and dependant: the separate sheet alone, the marks still set",
         Join({kSpouse, Child(0, "一郎"), {{287, 0, "TRUE"}, {77, 0, "TRUE"}}}),
         {{9620, 0, "山田花子"}, {9620, 1, "一郎"}, {9477, 0, "【別紙参照】"}, {9478, 0, RV_NULL},
          {9487, 0, RV_NULL}, {9493, 0, "TRUE"}, {9492, 0, "FALSE"}}},
        {__LINE__, "the separate sheet chosen: its text alone",
         Join({kSpouse, {{9535, 0, "TRUE"}}}), {{9477, 0, "【別紙参照】"}, {9478, 0, RV_NULL}}},
        {__LINE__, "the deceased person's return: nothing",
         Join({kSpouse, {{375, 0, "410"}, {371, 0, "TRUE"}, {9535, 0, "TRUE"}}}),
         {{9620, 0, kNoRow}, {9477, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
