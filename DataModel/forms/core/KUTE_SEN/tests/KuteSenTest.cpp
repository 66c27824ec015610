// The family-employee list attached to the return, made through the kit's
// fixture over stand-ins of the return's second page (its family-employee
// rows 9617 as a row group with its columns, the choice 9534): scenarios
// worked out by hand from the list's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <deque>
#include <string>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class KuteSen : public CRvKitTest {
protected:
    // The return's separate-sheet choice 9534 starts FALSE there; given by
    // hand, a null choice asks for the whole list.
    KuteSen() { m_StandInFirst = {{9617, {9611, 9612, 9613, 9614, 9615, 9616}}, 9534}; }
    void Runs(const std::vector<RvScenario>& scenarios) { Run({"KUTE_SEN"}, scenarios); }
};

const char* Text(const std::string& s)
{
    static std::deque<std::string> texts;
    texts.push_back(s);
    return texts.back().c_str();
}

// n family employees named "専従<row>" with a salary of 1,000,000 × (row + 1).
std::vector<RvCell> Employees(int n)
{
    std::vector<RvCell> cells;
    for (int r = 0; r < n; ++r) {
        cells.push_back({9611, r, Text("専従" + std::to_string(r))});
        cells.push_back({9616, r, Text(std::to_string(1000000 * (r + 1)))});
    }
    return cells;
}

TEST_F(KuteSen, TheListTakesTheEmployeesByTheChoice)
{
    // clang-format off
    Runs({
        {__LINE__, "2 employees, whole list not asked: no rows, no total", Join({Employees(2), {{9534, 0, "FALSE"}}}),
         {{14837, 0, kNoRow}, {14833, 0, RV_NULL}}},
        {__LINE__, "3 employees: the second and the third", Join({Employees(3), {{9534, 0, "FALSE"}}}),
         {{14837, 0, "専従1"}, {14837, 1, "専従2"}, {14837, 2, kNoRow}, {14841, 0, "2000000"},
          {14833, 0, "5000000"}}},
        {__LINE__, "a null choice gives the whole list", Employees(1),
         {{14837, 0, "専従0"}, {14837, 1, kNoRow}, {14833, 0, "1000000"}}},
        {__LINE__, "whole list asked", Join({Employees(2), {{9534, 0, "TRUE"}}}),
         {{14837, 0, "専従0"}, {14837, 1, "専従1"}, {14833, 0, "3000000"}}},
        {__LINE__, "the list and its total follow the rows and the choice", Join({Employees(3), {{9534, 0, "FALSE"}}}),
         {{14833, 0, "5000000"}},
         {{{{9616, 2, "500000"}}, {{14841, 1, "500000"}, {14833, 0, "2500000"}}},
          {{{9534, 0, "TRUE"}}, {{14837, 0, "専従0"}, {14837, 2, "専従2"}, {14833, 0, "3500000"}}},
          {{{9616, 0, RV_NULL}, {9616, 1, RV_NULL}, {9616, 2, RV_NULL}}, {{14841, 0, RV_NULL}, {14833, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(KuteSen, EveryColumnIsCopiedAndTheNumberPrintsByItsOption)
{
    // clang-format off
    const std::vector<RvCell> rows = {
        {9612, 0, "123456789012"}, {9611, 0, "鈴木花子"}, {9613, 0, "19800506"}, {9614, 0, "妻"},
        {9615, 0, "経理"}, {9616, 0, "860000"},
        {9611, 1, "鈴木一郎"}, {9615, 1, "販売"},
    };
    Runs({
        {__LINE__, "every column; a null source written as null", rows,
         {{14835, 0, "123456789012"}, {14836, 0, "123456789012"}, {14837, 0, "鈴木花子"}, {14838, 0, "昭 55・ 5・ 6"},
          {14839, 0, "妻"}, {14840, 0, "経理"}, {14841, 0, "860000"}, {14835, 1, RV_NULL}, {14836, 1, RV_NULL},
          {14838, 1, RV_NULL}, {14839, 1, RV_NULL}, {14840, 1, "販売"}, {14841, 1, RV_NULL}, {14833, 0, "860000"}}},
        {__LINE__, "print option off: the printed column empty, the input column kept",
         Join({rows, {{957, 0, "FALSE"}}}), {{14836, 0, RV_NULL}, {14835, 0, "123456789012"}},
         {{{{957, 0, "TRUE"}}, {{14836, 0, "123456789012"}}},
          {{{957, 0, RV_NULL}}, {{14836, 0, RV_NULL}, {14835, 0, "123456789012"}}}}},
    });
    // clang-format on
}

}  // namespace
