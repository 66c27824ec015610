// Return form A, page 2: the insurance-premium lines 00355 to 00390 and the
// person-status marks 00410 to 00460, each through its visible item too.
// Scenarios worked out by hand from the page's rules; the widow and
// working-student deductions are entered on dialog D3360 (switched to input).
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaPage2Premiums : public CSisaPage2Test {};

TEST_F(SisaPage2Premiums, ThePremiumLinesCopyTheSharedItems)
{
    // clang-format off
    Page2({
        {__LINE__, "four pairs, each twin and its visible item",
         {{9686, 0, "生命保険"}, {9687, 0, "50000"}, {9692, 0, "個人年金"}, {9693, 0, "40000"},
          {9698, 0, "地震保険"}, {9699, 0, "30000"}, {9701, 0, "旧長期"}, {9702, 0, "0"}},
         {{8711, 0, "生命保険"}, {8710, 0, "生命保険"}, {8713, 0, "50000"}, {8712, 0, "50000"},
          {8723, 0, "個人年金"}, {8722, 0, "個人年金"}, {8725, 0, "40000"}, {8724, 0, "40000"},
          {8735, 0, "地震保険"}, {8734, 0, "地震保険"}, {8737, 0, "30000"}, {8736, 0, "30000"},
          {8741, 0, "旧長期"}, {8740, 0, "旧長期"}, {8743, 0, "0"}, {8742, 0, "0"}},
         {{{{9687, 0, RV_NULL}}, {{8713, 0, RV_NULL}, {8712, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Premiums, ThePersonStatusMarks)
{
    const std::vector<int> reasons = {8749, 8751, 8753, 8755};
    auto onlyReason = [&](int id) {
        std::vector<RvCell> cells;
        for (int r : reasons)
            cells.push_back({r, 0, r == id ? "TRUE" : "FALSE"});
        return cells;
    };
    // clang-format off
    Page2({
        {__LINE__, "no deductions: every mark FALSE", {{72, 0, "3"}},
         Join(onlyReason(0), {{8747, 0, "FALSE"}, {8746, 0, "FALSE"}, {8759, 0, "FALSE"}, {8758, 0, "FALSE"}})},
        {__LINE__, "a widow deduction of 0 counts", {{8818, 0, "0", IDC_IC_INPUT}},
         Join(onlyReason(0), {{8747, 0, "TRUE"}, {8746, 0, "TRUE"}})},
        {__LINE__, "divorced: only its reason", {{8818, 0, "270000", IDC_IC_INPUT}, {72, 0, "3"}},
         Join(onlyReason(8753), {{8747, 0, "TRUE"}, {8752, 0, "TRUE"}, {8748, 0, "FALSE"}}),
         {{{{72, 0, "1"}}, onlyReason(8749)}, {{{72, 0, "2"}}, onlyReason(8751)}, {{{72, 0, "4"}}, onlyReason(8755)},
          {{{72, 0, "0"}}, onlyReason(0)}}},
        {__LINE__, "working student", {{8820, 0, "270000", IDC_IC_INPUT}},
         {{8759, 0, "TRUE"}, {8758, 0, "TRUE"}, {8747, 0, "FALSE"}}},
    });
    // clang-format on
}

}  // namespace
