// Page 3 of the blue real-estate statement: the printed depreciation table of
// 12 lines by the entry method, the page totals and locks, the rent rows'
// marks and e-filing text, and the number text of the page head. Made through
// the factory head with the real-estate depreciation rows and their separate
// sheet; the scenarios are worked out by hand from the page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <memory>
#include <string>

using namespace kittest;

namespace {

class Kuaf030 : public CRvKitTest {};

const std::vector<std::string> kPage = {"RvKUAF_030_Genka"};

const char* Name(int row) { return Stored("物件" + std::to_string(row)); }
const char* Amount(long value) { return Stored(std::to_string(value)); }

// n real-estate depreciation rows: the name "物件r", the method 定額法 (with
// no acquisition date the old method, "旧定額") and the ordinary depreciation
// 100 x (r + 1) entered.
std::vector<RvCell> DeprRows(int n)
{
    std::vector<RvCell> rows;
    for (int r = 0; r < n; ++r) {
        rows.push_back({3662, r, Name(r)});
        rows.push_back({3673, r, "1"});
        rows.push_back({3685, r, Amount(100L * (r + 1)), IDC_IC_INPUT});
    }
    return rows;
}

// Printed line r shows detail row r.
std::vector<RvCell> Line(int r)
{
    return {{4420, r, Name(r)}, {4430, r, "旧定額"}, {4438, r, Amount(100L * (r + 1))}, {4447, r, Amount(r)}};
}

TEST_F(Kuaf030, TwelveLinesByTheEntryMethod)
{
    // clang-format off
    Run({"KUAF", "KUTE_GEN"}, kPage, {
        {__LINE__, "code 0 with three rows: lines 0 to 2, lines 3 to 11 empty",
         Join({{{4419, 0, "0"}}, DeprRows(3)}),
         Join({Line(0), Line(2),
               {{4420, 3, RV_NULL}, {4430, 3, ""}, {4447, 3, "3"}, {4420, 11, RV_NULL}, {4447, 11, "11"},
                {4420, 12, "<no item>"}, {4414, 0, "600"}, {4453, 0, "FALSE"}, {4454, 0, "FALSE"}}})},
        {__LINE__, "code 1 with thirteen rows: lines 0 to 10, the sheet's totals on line 11",
         Join({{{4419, 0, "1"}}, DeprRows(13)}),
         Join({Line(0), Line(10),
               {{4420, 11, "別紙合計"}, {4438, 11, "2500"}, {6901, 0, "2500"}, {4440, 11, "2500"},
                {4443, 11, "2500"}, {4430, 11, RV_NULL}, {4447, 11, "-1"}, {4431, 11, RV_NULL},
                {4414, 0, "9100"}, {4417, 0, "9100"}, {4453, 0, "FALSE"}, {4454, 0, "TRUE"}}})},
        {__LINE__, "code 2: 別紙参照 on line 0, every line cleared, both locks",
         Join({{{4419, 0, "2"}}, DeprRows(2)}),
         {{4420, 0, "別紙参照"}, {4438, 0, RV_NULL}, {4447, 0, "-1"}, {4447, 11, "-1"}, {4453, 0, "TRUE"},
          {4454, 0, "TRUE"}, {4414, 0, "300"}}},
        {__LINE__, "a lump-sum row loses its month",
         {{4419, 0, "0"}, {3662, 0, "一括"}, {3673, 0, "3"}, {3667, 0, "4"}, {3666, 0, "6"}},
         {{4430, 0, "一括"}, {4426, 0, RV_NULL}, {4425, 0, "6"}}},
    });
    // clang-format on
}

TEST_F(Kuaf030, RentRowsETaxAndTheNumberText)
{
    std::string wide15;
    for (int i = 0; i < 15; ++i)
        wide15 += "あ";
    std::string wide16;
    for (int i = 0; i < 16; ++i)
        wide16 += "い";
    // clang-format off
    Run({"KUAF", "KUTE_GEN"}, kPage, {
        {__LINE__, "the marks of the rent rows follow their amounts",
         {{4465, 0, RV_NULL}, {4465, 1, "500"}, {4466, 0, "0"}, {4466, 1, RV_NULL}},
         {{4463, 0, "FALSE"}, {4463, 1, "TRUE"}, {4464, 0, "TRUE"}, {4464, 1, "FALSE"}},
         {{{{4465, 1, RV_NULL}}, {{4463, 1, "FALSE"}}}}},
        {__LINE__, "the four property lines joined; more than 14 characters is too long",
         {{4459, 0, "東京都"}, {4460, 0, RV_NULL}, {4461, 0, "港区"}, {4462, 0, RV_NULL},
          {4459, 1, RV_NULL}, {4460, 1, RV_NULL}, {4461, 1, RV_NULL}, {4462, 1, RV_NULL}},
         {{4469, 0, "東京都港区"}, {4470, 0, "FALSE"}, {4469, 1, RV_NULL}, {4470, 1, "FALSE"}},
         {{{{4460, 1, Stored(wide15)}}, {{4470, 1, "TRUE"}, {4469, 1, Stored(wide15)}}}}},
        {__LINE__, "the printed name: 16 characters pass, 17 do not",
         {{4419, 0, "0"}, {3662, 0, Stored(wide16)}, {3662, 1, Stored(wide16 + "う")}},
         {{4449, 0, "FALSE"}, {4449, 1, "TRUE"}, {4449, 11, "FALSE"}}},
        {__LINE__, "the number text under each copy's option",
         {{20, 0, "98765"}, {477, 0, "TRUE"}, {480, 0, "FALSE"}},
         {{4413, 0, "98765"}, {4485, 0, RV_NULL}},
         {{{{480, 0, "TRUE"}, {477, 0, "FALSE"}}, {{4413, 0, RV_NULL}, {4485, 0, "98765"}}}}},
    });
    // clang-format on
}

}  // namespace
