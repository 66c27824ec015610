// The income details of business-like and other miscellaneous income,
// worked out by hand: the breakdown rows of the kind (through the shorter
// kind list on return A), the business-like income's own statement (its
// items stand in as plain inputs), nothing by hand; the business-like kind
// text and withheld taxes start as the user's input.
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"

using namespace kittest;
using namespace sidlgtest;

namespace {

class SIDataDlgD3085 : public CRvSIDataDlgTest {
protected:
    void Miscellaneous(const std::vector<RvScenario>& scenarios)
    {
        Scenarios({5644, 5645, 5666, 5671, 5702}, scenarios);
    }
};

// Business-like miscellaneous income is position 9 of return B's kind list
// and position 4 of return A's; other miscellaneous income 10 and 5.
std::vector<RvCell> BusinessLikeRow(int row, const char* position)
{
    return Breakdown(
        row, "0", position,
        {{10590, "原稿料"}, {10592, "出版社"}, {10609, "300"}, {10625, "40"}, {10617, "30"}, {10613, "3"}});
}

TEST_F(SIDataDlgD3085, BusinessLikeFromTheBreakdown)
{
    // clang-format off
    Miscellaneous({
        {__LINE__, "an empty choice reads as the breakdown",
         Join({{{5, 0, "1"}, {3026, 0, RV_NULL}}, BusinessLikeRow(1, "9")}),
         {{3033, 0, "1"}, {3029, 0, "300"}, {3030, 0, "40"}, {3028, 0, "出版社"},
          {3027, 0, RV_NULL}, {3031, 0, RV_NULL}, {3032, 0, RV_NULL}}},
        {__LINE__, "return A: the shorter list",
         Join({{{5, 0, "0"}, {3026, 0, "0"}}, BusinessLikeRow(0, "4"), BusinessLikeRow(2, "9")}),
         {{3033, 0, "0"}, {3029, 0, "300"}}},
        {__LINE__, "return B: the longer list",
         Join({{{5, 0, "1"}, {3026, 0, "0"}}, BusinessLikeRow(0, "4"), BusinessLikeRow(2, "9")}),
         {{3033, 0, "2"}, {3029, 0, "300"}}},
        {__LINE__, "the kind text and the taxes are the user's until switched to calculation",
         Join({{{5, 0, "1"}, {3026, 0, "0"}, {3027, 0, "手書き"}, {3031, 0, "7"}}, BusinessLikeRow(0, "9")}),
         {{3027, 0, "手書き"}, {3031, 0, "7"}, {3032, 0, RV_NULL}},
         {{{{3027, 0, RV_NULL, IDC_IC_CALC}, {3031, 0, RV_NULL, IDC_IC_CALC}, {3032, 0, RV_NULL, IDC_IC_CALC}},
           {{3027, 0, "原稿料"}, {3031, 0, "30"}, {3032, 0, "3"}}}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3085, BusinessLikeFromItsStatement)
{
    const std::vector<RvCell> row = BusinessLikeRow(0, "9");
    // clang-format off
    Miscellaneous({
        {__LINE__, "the statement's figures, no suffix",
         Join({{{3026, 0, "2"}, {5644, 0, "事務所"}, {5645, 0, "東京"}, {5666, 0, "900"}, {5671, 0, "10"},
                {5702, 0, "120000"}}, row, BusinessLikeRow(1, "9")}),
         {{3029, 0, "900"}, {3030, 0, "120010"}, {3028, 0, "事務所東京"}, {3027, 0, RV_NULL},
          {3031, 0, RV_NULL}}},
        {__LINE__, "one expense figure", {{3026, 0, "2"}, {5702, 0, "120000"}}, {{3030, 0, "120000"}}},
        {__LINE__, "no expense figure", {{3026, 0, "2"}, {5666, 0, "900"}}, {{3030, 0, RV_NULL}, {3028, 0, RV_NULL}}},
        {__LINE__, "a long place text is cut to 47 bytes",
         {{3026, 0, "2"}, {5644, 0, "A"}, {5645, 0, Repeat("", "漢", 30)}}, {{3028, 0, Repeat("A", "漢", 23)}}},
        {__LINE__, "manual", Join({{{3026, 0, "1"}, {5666, 0, "900"}}, row}),
         {{3029, 0, RV_NULL}, {3028, 0, RV_NULL}, {3030, 0, RV_NULL}}},
        {__LINE__, "another integer is manual too", Join({{{3026, 0, "5"}, {5666, 0, "900"}}, row}),
         {{3029, 0, RV_NULL}, {3030, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3085, OtherMiscellaneousFromTheBreakdown)
{
    auto rows = [](const char* position) {
        return Join({Breakdown(0, "0", position, {{10594, "講演"}, {10609, "10"}, {10625, "1"}, {10590, "謝礼"}}),
                     Breakdown(2, "0", position, {{10609, "20"}, {10617, "2"}}),
                     Breakdown(3, "0", position, {{10609, "30"}, {10613, "3"}})});
    };
    // clang-format off
    Miscellaneous({
        {__LINE__, "return B, three rows", Join({{{5, 0, "1"}, {3035, 0, "0"}}, rows("10")}),
         {{3042, 2, "3"}, {3038, 0, "60"}, {3039, 0, "1"}, {3040, 0, "2"}, {3041, 0, "3"}, {3036, 0, "謝礼"},
          {3037, 0, "講演 他2件"}}},
        {__LINE__, "return A", Join({{{5, 0, "0"}, {3035, 0, "0"}}, rows("5")}),
         {{3042, 2, "3"}, {3038, 0, "60"}}},
        {__LINE__, "return A does not read return B's position", Join({{{5, 0, "0"}, {3035, 0, "0"}}, rows("10")}),
         {{3042, 0, RV_NULL}, {3038, 0, RV_NULL}}},
        {__LINE__, "manual", Join({{{5, 0, "1"}, {3035, 0, "1"}}, rows("10")}),
         {{3038, 0, RV_NULL}, {3036, 0, RV_NULL}, {3037, 0, RV_NULL}, {3041, 0, RV_NULL}}},
        {__LINE__, "an empty choice", Join({{{5, 0, "1"}, {3035, 0, RV_NULL}}, rows("10")}),
         {{3038, 0, RV_NULL}, {3037, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
