// Return form B, page 2: the family-employee rows from the basic information,
// the printed rows and their total. Scenarios worked out by hand from the
// page's rules; the basic information's work and amount items of the spouse
// and the dependants' rows are given by hand.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

// A row that must not exist.
constexpr const char* kNoRow = "<no item>";

// The printed rows: three lines, as the record keeps them.
std::vector<std::pair<int, int>> PrintedRows()
{
    std::vector<std::pair<int, int>> rows;
    for (int id = 9451; id <= 9463; ++id)
        rows.push_back({id, 3});
    return rows;
}

class SisbPage2Family : public CSisbPage2ListsTest {
protected:
    SisbPage2Family()
    {
        for (int id : {80, 81, 127, 128, 141, 142})
            m_StandInFirst.push_back(id);
        m_StandInFirst.push_back({333, {261, 260, 263, 262, 286, 317, 318, 331, 332}});
    }

    void Family(const std::vector<RvScenario>& scenarios) { RunLoaded({"SISB"}, kListModels, PrintedRows(), scenarios); }
};

TEST_F(SisbPage2Family, TheRowsFromTheBasicInformation)
{
    const std::vector<RvCell> spouse = {{79, 0, "山田花子"}, {78, 0, "111122223333"}, {98, 0, "1"}, {80, 0, "妻"},
                                        {81, 0, "19800501"}, {127, 0, "6月"},         {128, 0, "1000000"},
                                        {141, 0, "12月"},    {142, 0, "860000"}};
    const std::vector<RvCell> son = {{261, 0, "山田一郎"}, {286, 0, "1"},      {262, 0, "子"},
                                     {317, 0, "3月"},      {318, 0, "400000"}, {331, 0, "10月"},
                                     {332, 0, "500000"}};
    // clang-format off
    Family({
        {__LINE__, "white return: the spouse first, then the dependant, with the white items",
         Join({{{9, 0, "1"}}, spouse, son}),
         {{9611, 0, "山田花子"}, {9612, 0, "111122223333"}, {9613, 0, "19800501"}, {9614, 0, "妻"},
          {9615, 0, "12月"}, {9616, 0, "860000"},
          {9611, 1, "山田一郎"}, {9614, 1, "子"}, {9615, 1, "10月"}, {9616, 1, "500000"},
          {9465, 0, "1360000"}},
         {{{{9, 0, "0"}},
           {{9615, 0, "6月"}, {9616, 0, "1000000"}, {9615, 1, "3月"}, {9616, 1, "400000"}, {9465, 0, "1400000"}}}}},
        {__LINE__, "a spouse without a name gives no row; the dependant is row 0",
         Join({{{9, 0, "1"}}, {{98, 0, "1"}, {142, 0, "860000"}}, son}),
         {{9611, 0, "山田一郎"}, {9616, 0, "500000"}, {9611, 1, kNoRow}, {9465, 0, "500000"}}},
        {__LINE__, "a spouse and a dependant of another relation kind give no row",
         Join({{{9, 0, "1"}}, {{79, 0, "山田花子"}, {98, 0, "0"}}, son, {{286, 0, "0"}}}),
         {{9611, 0, kNoRow}, {9465, 0, RV_NULL}}},
        {__LINE__, "a dependant without a name is passed over",
         Join({{{9, 0, "1"}}, son, {{261, 1, RV_ROWS}, {286, 1, "1"}, {332, 1, "900000"},
                                    {261, 0, RV_NULL}}}),
         {{9611, 0, kNoRow}, {9616, 0, kNoRow}}},
    });
    // clang-format on
}

// The family-employee rows given by hand (their builder stands in as no
// object): names and amounts of rows 0 to n - 1.
std::vector<RvCell> Employees(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    std::vector<RvCell> cells;
    int row = 0;
    for (const auto& r : rows) {
        cells.push_back({9611, row, r.first});
        cells.push_back({9616, row, r.second});
        ++row;
    }
    return cells;
}

class SisbPage2PrintedEmployees : public SisbPage2Family {
protected:
    SisbPage2PrintedEmployees()
    {
        m_StandInFirst.push_back(9610);
        m_StandInFirst.push_back({9617, {9611, 9612, 9613, 9614, 9615, 9616}});
    }
};

TEST_F(SisbPage2PrintedEmployees, FoldAndSeparateSheet)
{
    // clang-format off
    Family({
        {__LINE__, "four employees on three lines: the last line totals the rest",
         Employees({{"A", "100"}, {"B", "200"}, {"C", "300"}, {"D", "400"}}),
         {{9451, 0, "A"}, {9463, 0, "100"}, {9451, 1, "B"}, {9463, 1, "200"},
          {9451, 2, RV_NULL}, {9462, 2, "別紙合計"}, {9463, 2, "700"}, {9461, 2, RV_NULL},
          {9458, 2, "  ・  ・  "}, {9465, 0, "1000"}},
         {{{{9534, 0, "TRUE"}},
           {{9462, 0, "【別紙参照】"}, {9451, 0, RV_NULL}, {9463, 0, RV_NULL}, {9458, 0, "  ・  ・  "},
            {9451, 1, RV_NULL}, {9462, 2, RV_NULL}, {9463, 2, RV_NULL}, {9465, 0, "1000"}}}}},
        {__LINE__, "three employees: no fold", Employees({{"A", "100"}, {"B", "200"}, {"C", "300"}}),
         {{9451, 2, "C"}, {9462, 2, RV_NULL}, {9463, 2, "300"}, {9465, 0, "600"}}},
        {__LINE__, "none: every line reset", {},
         {{9451, 0, RV_NULL}, {9453, 0, "FALSE"}, {9456, 0, "FALSE"}, {9458, 0, "  ・  ・  "},
          {9459, 0, "  ・  ・  "}, {9460, 0, "          "}, {9463, 0, RV_NULL}, {9465, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbPage2PrintedEmployees, DatesOfBirth)
{
    // clang-format off
    Family({
        {__LINE__, "Heisei 2 (era 4): box 4 and the three texts; no date: blank texts, no box",
         Join(Employees({{"A", "100"}, {"B", "200"}}),
              {{9613, 0, "19900501"}, {9612, 0, "123456789012"}, {9614, 0, "長男"}, {9615, 0, "12月 普通"}}),
         {{9456, 0, "TRUE"}, {9453, 0, "FALSE"}, {9454, 0, "FALSE"}, {9455, 0, "FALSE"},
          {9457, 0, "19900501"}, {9458, 0, "02・05・01"}, {9459, 0, " 2・ 5・ 1"}, {9460, 0, " 2   5   1"},
          {9452, 0, "123456789012"}, {9461, 0, "長男"}, {9462, 0, "12月 普通"},
          {9456, 1, "FALSE"}, {9457, 1, RV_NULL}, {9458, 1, "  ・  ・  "}, {9459, 1, "  ・  ・  "},
          {9460, 1, "          "}}},
        {__LINE__, "Showa 55 (era 3): box 3", Join(Employees({{"A", "100"}}), {{9613, 0, "19801231"}}),
         {{9455, 0, "TRUE"}, {9456, 0, "FALSE"}, {9458, 0, "55・12・31"}, {9460, 0, "55  12  31"}}},
        {__LINE__, "Reiwa 2 (era 5): the texts and the date, no box",
         Join(Employees({{"A", "100"}}), {{9613, 0, "20200304"}}),
         {{9453, 0, "FALSE"}, {9454, 0, "FALSE"}, {9455, 0, "FALSE"}, {9456, 0, "FALSE"},
          {9457, 0, "20200304"}, {9458, 0, "02・03・04"}, {9459, 0, " 2・ 3・ 4"}}},
    });
    // clang-format on
}

}  // namespace
