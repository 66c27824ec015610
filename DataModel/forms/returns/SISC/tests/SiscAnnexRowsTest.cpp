// The disaster-loss annexes (2) and (3) of page 4: the closing flag, the year
// headings and their era-year texts, the rows of carried losses, the futures
// loss, the income after carried losses, the print copies and the common
// dialog's amounts. Scenarios worked out by hand from the annexes' rules; page
// 4 (1)'s incomes, the loss-deduction remainders and the figures of the share
// and futures annexes are given by hand.
#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

using namespace sisctest;

namespace {

class SiscAnnexRows : public CSiscAnnexTest {};

constexpr const char* N = RV_NULL;

TEST_F(SiscAnnexRows, AnnexThreeRowsAndClosing)
{
    // clang-format off
    Annexes({
        {__LINE__, "2024: open; 300,000 of 1,000,000 remain, so 700,000 deducted",
         {{15, 0, "2024"}, {10463, 0, "1000000"}, {3548, 0, "300000"}},
         {{10450, 0, "FALSE"}, {10464, 0, "700000"}, {10465, 0, "300000"}}},
        {__LINE__, "no loss entered: nothing deducted or carried", {{15, 0, "2024"}, {3549, 0, "300"}},
         {{10467, 0, N}, {10468, 0, N}}},
        {__LINE__, "a negative loss: nothing deducted, nothing below 0 carried", {{10469, 0, "-50000"}},
         {{10470, 0, N}, {10471, 0, "0"}}},
        {__LINE__, "remainder 0 or none: the whole loss, nothing carried",
         {{10472, 0, "100"}, {3551, 0, "0"}, {10475, 0, "250"}},
         {{10473, 0, "100"}, {10474, 0, "0"}, {10476, 0, "250"}, {10477, 0, "0"}}},
        {__LINE__, "a remainder above the loss: a negative deducted part",
         {{10478, 0, "100"}, {3555, 0, "300"}}, {{10479, 0, "-200"}, {10480, 0, "300"}}},
        {__LINE__, "each row reads its own remainder",
         {{10481, 0, "500"}, {3556, 0, "200"}, {3557, 0, "1"}, {10499, 0, "90"}, {3577, 0, "40"},
          {10535, 0, "1000"}, {3589, 0, "400"}, {3588, 0, "7"}},
         {{10482, 0, "300"}, {10483, 0, "200"}, {10500, 0, "50"}, {10501, 0, "40"},
          {10536, 0, "600"}, {10537, 0, "400"}}},
        {__LINE__, "no return year counts as year 0: open",
         {{10463, 0, "1000"}, {3548, 0, "300"}}, {{10450, 0, "FALSE"}, {10464, 0, "700"}, {10465, 0, "300"}}},
        {__LINE__, "2025: closed, the rows empty",
         {{15, 0, "2025"}, {10463, 0, "1000"}, {3548, 0, "300"}, {10535, 0, "50"}},
         {{10450, 0, "TRUE"}, {10464, 0, N}, {10465, 0, N}, {10536, 0, N}, {10537, 0, N}}},
        {__LINE__, "typed 600 of 1,000: 400 carried",
         {{15, 0, "2024"}, {10463, 0, "1000"}, {10464, 0, "600", IDC_IC_INPUT}},
         {{10464, 0, "600"}, {10465, 0, "400"}}},
        {__LINE__, "closing puts a typed part back: empty again",
         {{15, 0, "2024"}, {10463, 0, "1000"}, {10464, 0, "600", IDC_IC_INPUT}, {10502, 0, "80"},
          {10503, 0, "30", IDC_IC_INPUT}, {15, 0, "2026"}},
         {{10450, 0, "TRUE"}, {10464, 0, N}, {10465, 0, N}, {10503, 0, N}, {10504, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscAnnexRows, AnnexTwoRowsAndClosing)
{
    // clang-format off
    Annexes({
        {__LINE__, "2024: rows of the fifth, fourth and third year before",
         {{15, 0, "2024"}, {10395, 0, "800"}, {3499, 0, "300"}, {10407, 0, "600"}, {3507, 0, "100"},
          {10432, 0, "400"}, {3531, 0, "400"}, {10422, 0, "70"}, {3524, 0, "0"}, {10442, 0, "90"}, {3533, 0, "20"}},
         {{10382, 0, "FALSE"}, {10396, 0, "500"}, {10408, 0, "500"}, {10409, 0, "100"}, {10433, 0, "0"},
          {10434, 0, "400"}, {10423, 0, "70"}, {10443, 0, "70"}, {10444, 0, "20"}}},
        {__LINE__, "a negative loss, no loss, a remainder above the loss",
         {{10410, 0, "-5"}, {3508, 0, "1"}, {3509, 0, "9"}, {10435, 0, "10"}, {3532, 0, "30"}},
         {{10411, 0, N}, {10412, 0, "0"}, {10414, 0, N}, {10415, 0, N}, {10436, 0, "-20"}, {10437, 0, "30"}}},
        {__LINE__, "2025: closed, every deducted and carried part empty",
         {{15, 0, "2025"}, {10395, 0, "800"}, {10407, 0, "600"}, {10442, 0, "90"}, {10440, 0, "5"}},
         {{10382, 0, "TRUE"}, {10396, 0, N}, {10408, 0, N}, {10409, 0, N}, {10443, 0, N}, {10444, 0, N},
          {10441, 0, N}}},
        {__LINE__, "closing puts typed parts back",
         {{15, 0, "2024"}, {10407, 0, "600"}, {10408, 0, "200", IDC_IC_INPUT}, {10399, 0, "50"},
          {10400, 0, "20", IDC_IC_INPUT}, {15, 0, "2025"}},
         {{10408, 0, N}, {10409, 0, N}, {10400, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscAnnexRows, YearHeadingsAndTheirTexts)
{
    // clang-format off
    Annexes({
        {__LINE__, "annex (3), 2024: full-width digits below 10", {{10, 0, "20241231"}},
         {{10458, 0, "20220101"}, {10459, 0, "5"}, {10460, 0, "4"}, {10457, 0, "令和４"},
          {10494, 0, "20230101"}, {10496, 0, "5"}, {10493, 0, "令和５"}}},
        {__LINE__, "annex (3), 2020: the old era's 30 and the first year", {{10, 0, "20201231"}},
         {{10458, 0, "20180101"}, {10457, 0, "平成30"}, {10494, 0, "20190101"}, {10495, 0, "5"},
          {10496, 0, "1"}, {10493, 0, "令和元"}}},
        {__LINE__, "annex (3), 2032: two digits plain", {{10, 0, "20321231"}}, {{10457, 0, "令和12"}}},
        {__LINE__, "annex (2), 2023: the years 2018 to 2020", {{10, 0, "20231231"}},
         {{10389, 0, "20180101"}, {10391, 0, "30"}, {10394, 0, "平成30"}, {10401, 0, "20190101"},
          {10403, 0, "1"}, {10406, 0, "令和元"}, {10416, 0, "20200101"}, {10418, 0, "2"}, {10421, 0, "令和2"}}},
        {__LINE__, "annex (2), 2034: two digits", {{10, 0, "20341231"}}, {{10421, 0, "令和13"}}},
        {__LINE__, "no return year: no headings, empty texts", {{10, 0, N}},
         {{10458, 0, N}, {10494, 0, N}, {10389, 0, N}, {10401, 0, N}, {10416, 0, N},
          {10457, 0, ""}, {10493, 0, ""}, {10394, 0, ""}, {10406, 0, ""}, {10421, 0, ""}}},
        {__LINE__, "the headings are kept while the annexes are closed", {{15, 0, "2025"}, {10, 0, "20251231"}},
         {{10450, 0, "TRUE"}, {10458, 0, "20230101"}, {10457, 0, "令和５"}, {10416, 0, "20220101"},
          {10421, 0, "令和4"}}},
    });
    // clang-format on
}

TEST_F(SiscAnnexRows, IncomeAfterCarriedLosses)
{
    // clang-format off
    Annexes({
        {__LINE__, "3,500,000 less a deducted 500,000 and 200,000: a negative income counts as 0",
         {{9889, 0, "2000000"}, {9905, 0, "-300000"}, {9999, 0, "1500000"}, {10463, 0, "500000"},
          {3223, 0, "200000"}}, {{10541, 0, "2800000"}}},
        {__LINE__, "exactly 0: empty",
         {{9999, 0, "700000"}, {10463, 0, "500000"}, {3223, 0, "200000"}}, {{10541, 0, N}}},
        {__LINE__, "no bound: negative", {{9999, 0, "100000"}, {3223, 0, "300000"}}, {{10541, 0, "-200000"}}},
        {__LINE__, "nothing: empty", {}, {{10541, 0, N}}},
        {__LINE__, "9904 of 0 is taken, not 9905", {{9904, 0, "0"}, {9905, 0, "500000"}, {9999, 0, "100000"}},
         {{10541, 0, "100000"}}},
        {__LINE__, "every income of page 4 (1) and annex (2)'s deducted parts",
         {{9889, 0, "1"}, {9904, 0, "10"}, {9935, 0, "100"}, {9937, 0, "1000"}, {9943, 0, "10000"},
          {9945, 0, "100000"}, {9999, 0, "1000000"}, {10395, 0, "20000"}, {10442, 0, "300"}, {3533, 0, "100"}},
         {{10541, 0, "1090911"}}},
        {__LINE__, "share annex 320 not selected: its alternatives",
         {{9999, 0, "1000000"}, {12078, 0, "100000"}, {12079, 0, "50000"}, {12422, 0, "999"}, {12425, 0, "888"}},
         {{10541, 0, "850000"}}},
        {__LINE__, "share annex 320 selected: its three figures and 12425", Join(Selected({"320"}),
         {{9999, 0, "1000000"}, {12422, 0, "100000"}, {12423, 0, "50000"}, {12424, 0, "25000"},
          {12425, 0, "10000"}, {12078, 0, "999"}, {12079, 0, "888"}}), {{10541, 0, "815000"}}},
        {__LINE__, "closed annexes deduct nothing",
         {{15, 0, "2025"}, {9999, 0, "1000000"}, {10463, 0, "500000"}}, {{10541, 0, "1000000"}}},
        {__LINE__, "a typed deducted part is taken as entered",
         {{9999, 0, "1000000"}, {10463, 0, "500000"}, {10464, 0, "100000", IDC_IC_INPUT}},
         {{10541, 0, "900000"}, {10465, 0, "400000"}}},
    });
    // clang-format on
}

TEST_F(SiscAnnexRows, FuturesLossCarried)
{
    // clang-format off
    Annexes({
        {__LINE__, "futures annex not selected: empty", {{12605, 0, "100"}, {12634, 0, "5000"}}, {{10540, 0, N}}},
        {__LINE__, "an income of 0: the carried figure", Join(Selected({"430"}), {{12605, 0, "0"}, {12634, 0, "5000"}}),
         {{10540, 0, "5000"}}},
        {__LINE__, "a loss: 0", Join(Selected({"430"}), {{12605, 0, "-1"}, {12634, 0, "5000"}}),
         {{10540, 0, "0"}}},
        {__LINE__, "no income: empty", Join(Selected({"430"}), {{12634, 0, "5000"}}), {{10540, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscAnnexRows, PrintCopiesAndCopySheets)
{
    // clang-format off
    Annexes({
        {__LINE__, "options off: the year copies print, the texts do not",
         {{12, 0, "3"}, {8903, 0, "確定"}, {20, 0, "123"}},
         {{10452, 0, "3"}, {10453, 0, "03"}, {10569, 0, "3"}, {10570, 0, "03"}, {10384, 0, "3"},
          {10385, 0, "03"}, {10446, 0, "3"}, {10447, 0, "03"}, {10454, 0, "確定"}, {10386, 0, "確定"},
          {10455, 0, N}, {10456, 0, N}, {10571, 0, N}, {10572, 0, N}, {10387, 0, N}, {10388, 0, N},
          {10448, 0, N}, {10449, 0, N}}},
        {__LINE__, "the copy sheet's option alone", {{8903, 0, "確定"}, {20, 0, "123"}, {820, 0, "TRUE"},
          {813, 0, "TRUE"}},
         {{10455, 0, N}, {10571, 0, "確定"}, {10572, 0, N}, {10449, 0, "123"}, {10388, 0, N}}},
        {__LINE__, "each option its own copy",
         {{8903, 0, "確定"}, {20, 0, "123"}, {816, 0, "TRUE"}, {817, 0, "TRUE"}, {821, 0, "TRUE"},
          {808, 0, "TRUE"}, {809, 0, "TRUE"}, {812, 0, "TRUE"}},
         {{10455, 0, "確定"}, {10456, 0, "123"}, {10571, 0, N}, {10572, 0, "123"}, {10387, 0, "確定"},
          {10388, 0, "123"}, {10448, 0, "確定"}, {10449, 0, N}}},
        {__LINE__, "no year: the year copies are empty", {{12, 0, N}},
         {{10452, 0, N}, {10453, 0, N}, {10570, 0, N}, {10385, 0, N}, {10447, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscAnnexRows, CommonDialogAmounts)
{
    std::vector<RvCell> amounts;
    std::vector<RvCell> kept;
    std::vector<RvCell> reset;
    for (int id = 10573; id <= 10579; ++id) {
        amounts.push_back({id, 0, Stored(std::to_string(id))});
        kept.push_back({id, 0, Stored(std::to_string(id))});
        reset.push_back({id, 0, N});
    }
    // clang-format off
    Annexes({
        {__LINE__, "2025: kept as entered", Join({{15, 0, "2025"}}, amounts), kept},
        {__LINE__, "2024: put back", Join(amounts, {{15, 0, "2024"}}), reset},
        {__LINE__, "from 2025 to 2024: put back", Join(Join({{15, 0, "2025"}}, amounts), {{15, 0, "2024"}}), reset},
        {__LINE__, "no year counts as year 0: put back", Join(Join({{15, 0, "2025"}}, amounts), {{15, 0, N}}), reset},
    });
    // clang-format on
}

}  // namespace
