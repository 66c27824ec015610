// Return form B, page 2: the premium totals by deduction kind, the
// insurance-premium lines, the person-deduction boxes and the casualty-loss
// and donation boxes. Scenarios worked out by hand from the page's rules;
// the person deductions of the return calculation and flag 173 of the basic
// information are given by hand, the
// documents' rows are entered on their own sheets.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbPage2Deductions : public CSisbPage2Test {
protected:
    SisbPage2Deductions()
    {
        for (int id : {7584, 7585, 7586, 7587, 7590, 7591, 7592, 173})
            m_StandInFirst.push_back(id);
    }
};

// Four premium lines: (kind, paid, not adjusted) per row.
std::vector<RvCell> Lines(std::initializer_list<std::array<const char*, 3>> rows)
{
    std::vector<RvCell> cells = {{9324, static_cast<int>(rows.size()) - 1, RV_ROWS},
                                 {9326, static_cast<int>(rows.size()) - 1, RV_ROWS},
                                 {9327, static_cast<int>(rows.size()) - 1, RV_ROWS}};
    int row = 0;
    for (const auto& r : rows) {
        cells.push_back({9324, row, r[0]});
        cells.push_back({9326, row, r[1]});
        cells.push_back({9327, row, r[2]});
        ++row;
    }
    return cells;
}

TEST_F(SisbPage2Deductions, ThePremiumTotalsByDeductionKind)
{
    // The premium lines are given by hand in place of their builder.
    m_StandInFirst.push_back(9323);
    // clang-format off
    Page2({
        {__LINE__, "kinds 1, 2, 1, 3",
         Lines({{"1", "100000", "10000"}, {"2", "50000", RV_NULL}, {"1", "30000", "5000"}, {"3", "70000", "1000"}}),
         {{9342, 0, "130000"}, {9344, 0, "15000"}, {9346, 0, "50000"}, {9348, 0, RV_NULL}}},
        {__LINE__, "a row without a kind adds to none",
         Lines({{RV_NULL, "100000", "10000"}, {"2", "40000", "0"}}),
         {{9342, 0, RV_NULL}, {9344, 0, RV_NULL}, {9346, 0, "40000"}, {9348, 0, "0"}}},
        {__LINE__, "no line: every total null", {},
         {{9342, 0, RV_NULL}, {9344, 0, RV_NULL}, {9346, 0, RV_NULL}, {9348, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Deductions, TheInsuranceLinesCopyTheSharedItems)
{
    // The 21 boxes start as fixed inputs (flag 173 not TRUE): 173 makes them
    // calculations.
    std::vector<RvCell> in = {{173, 0, "TRUE"}};
    std::vector<RvCell> out;
    for (int i = 0; i < 21; ++i) {
        const int box = 9350 + 2 * i, source = 9683 + i;
        const bool text = i % 3 == 0;
        in.push_back({source, 0, text ? Stored("保険" + std::to_string(i)) : Stored(std::to_string(1000 * (i + 1)))});
        out.push_back({box, 0, text ? Stored("保険" + std::to_string(i)) : Stored(std::to_string(1000 * (i + 1)))});
    }
    // clang-format off
    Page2({
        {__LINE__, "each box its shared item", in, out},
    });
    // clang-format on
}

TEST_F(SisbPage2Deductions, ThePersonBoxes)
{
    const std::vector<int> widow = {9392, 9394, 9396, 9398, 9400};
    auto widowBoxes = [&](std::initializer_list<int> set) {
        std::vector<RvCell> cells;
        for (int id : widow) {
            bool on = false;
            for (int s : set)
                on = on || s == id;
            cells.push_back({id, 0, on ? "TRUE" : "FALSE"});
        }
        return cells;
    };
    // clang-format off
    Page2({
        {__LINE__, "nothing: every box FALSE, never null", {},
         Join(widowBoxes({}), {{9402, 0, "FALSE"}, {9404, 0, "FALSE"}, {9406, 0, "FALSE"}, {9408, 0, "FALSE"},
                               {9410, 0, "FALSE"}})},
        {__LINE__, "widow reason 2 without a widow deduction: all five FALSE", {{72, 0, "2"}}, widowBoxes({})},
        {__LINE__, "widow reason 2 with the deduction", {{72, 0, "2"}, {7584, 0, "270000"}},
         widowBoxes({9392, 9396})},
        {__LINE__, "a deduction of 0 counts; reasons 1, 3, 4", {{72, 0, "1"}, {7584, 0, "0"}},
         widowBoxes({9392, 9394}),
         {{{{72, 0, "3"}}, widowBoxes({9392, 9398})},
          {{{72, 0, "4"}}, widowBoxes({9392, 9400})},
          {{{72, 0, RV_NULL}}, widowBoxes({9392})}}},
        {__LINE__, "single parent", {{7585, 0, "350000"}}, {{9402, 0, "TRUE"}, {9392, 0, "FALSE"}}},
        {__LINE__, "working student with flag 75", {{7586, 0, "270000"}, {75, 0, "TRUE"}},
         {{9404, 0, "TRUE"}, {9406, 0, "TRUE"}},
         {{{{75, 0, "FALSE"}}, {{9404, 0, "TRUE"}, {9406, 0, "FALSE"}}},
          {{{7586, 0, RV_NULL}, {75, 0, "TRUE"}}, {{9404, 0, "FALSE"}, {9406, 0, "FALSE"}}}}},
        {__LINE__, "disabled person, kind 2", {{68, 0, "2"}}, {{9410, 0, "TRUE"}, {9408, 0, "FALSE"}},
         {{{{68, 0, "1"}}, {{9410, 0, "FALSE"}, {9408, 0, "TRUE"}}},
          {{{68, 0, "0"}}, {{9410, 0, "FALSE"}, {9408, 0, "FALSE"}}}}},
    });
    // clang-format on
}

// The receipts selected; the casualty boxes switched to calculation by hand
// (their control comes with the premium rows of the page).
std::vector<RvCell> Casualty(const std::vector<RvCell>& cells)
{
    std::vector<RvCell> calc;
    for (int id : {9411, 9412, 9417, 9418, 9419, 9420})
        calc.push_back({id, 0, RV_NULL, IDC_IC_CALC});
    return Join({Selected({"3061"}), calc, cells});
}
std::vector<RvCell> Donations(const std::vector<RvCell>& cells) { return Join(Selected({"3071"}), cells); }

TEST_F(SisbPage2Deductions, TheCasualtyBoxesFromTheReceipts)
{
    const char* thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    // clang-format off
    Page2({
        {__LINE__, "one counting row: its texts whole, the sums and its date",
         Casualty({{17966, 0, thirty}, {17972, 0, "家財"}, {17973, 0, "500000"}, {17974, 0, "100000"},
                   {17967, 0, "20260310"}}),
         {{9411, 0, thirty}, {9417, 0, "家財"}, {9418, 0, "500000"}, {9419, 0, "100000"}, {9420, 0, RV_NULL},
          {9412, 0, "20260310"}, {9413, 0, "5"}, {9414, 0, "8"}, {9415, 0, "3"}, {9416, 0, "10"}}},
        {__LINE__, "three counting rows: the first texts cut, \" ほか\" once",
         Casualty({{17966, 0, thirty}, {17972, 0, "家財道具一式とその他の家具類"}, {17966, 1, "第二"},
                   {17966, 2, "第三"}}),
         {{9411, 0, "ABCDEFGHIJKLMNOPQ ほか"}, {9417, 0, "家財道具一式とその他の家 ほか"}}},
        {__LINE__, "no counting row: texts and date empty", Casualty({{17978, 1, RV_ROWS}}),
         {{9411, 0, RV_NULL}, {9417, 0, RV_NULL}, {9412, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Deductions, TheDonationBoxesFromTheReceipts)
{
    const char* thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    // clang-format off
    Page2({
        {__LINE__, "a first donee of 30 bytes and one more: 26 bytes, then the rest and \" 他\"",
         Donations({{18047, 0, thirty}, {18050, 0, "5000"}, {18047, 1, "日赤"}, {18050, 1, "3000"}}),
         {{9421, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}, {9422, 0, "0123 他"}, {9423, 0, "8000"}}},
        {__LINE__, "a donee amount of 0 is no donee",
         Donations({{18047, 0, "零"}, {18050, 0, "0"}, {18047, 1, "甲"}, {18050, 1, "100"}}),
         {{9421, 0, "甲"}, {9422, 0, RV_NULL}, {9423, 0, "100"}}},
        {__LINE__, "choice 18025 = 1 leaves the second group out",
         Donations({{18025, 0, "1"}, {18047, 0, "A団体"}, {18050, 0, "1000"}, {18060, 0, "B党"}, {18061, 0, "2000"}}),
         {{9421, 0, "A団体"}, {9422, 0, RV_NULL}, {9423, 0, "1000"}},
         {{{{18025, 0, "0"}}, {{9421, 0, "A団体 他"}, {9423, 0, "3000"}}}}},
    });
    // clang-format on
}

}  // namespace
