// Return form B, page 2: the spouse block. Scenarios worked out by hand from
// the page's rules; the spouse deductions of the return calculation (which
// dialog D3360 copies) and the spouse items of the basic information that
// are calculated there (92, 94, 96, 100) are given by hand.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbPage2Spouse : public CSisbPage2Test {
protected:
    SisbPage2Spouse()
    {
        for (int id : {7590, 7591, 92, 94, 96, 100})
            m_StandInFirst.push_back(id);
    }
};

// A spouse of the basic information: name, era 3 year 50 month 3 day 5,
// individual number, flags 90, 91, 93 TRUE; the rest as the scenario says.
std::vector<RvCell> Spouse(const std::vector<RvCell>& more)
{
    return Join({{79, 0, "山田花子"},
                 {82, 0, "3"},
                 {83, 0, "50"},
                 {84, 0, "3"},
                 {85, 0, "5"},
                 {78, 0, "123456789012"},
                 {90, 0, "TRUE"},
                 {91, 0, "TRUE"},
                 {93, 0, "TRUE"}},
                more);
}

// What a listed spouse's filled boxes show, gate by gate.
const std::vector<RvCell> kNameAndDate = {{9430, 0, "山田花子"}, {9434, 0, "TRUE"}, {9432, 0, "FALSE"}, {9437, 0, "50"},
                                          {9438, 0, "3"},        {9439, 0, "5"},    {9448, 0, "TRUE"}};
const std::vector<RvCell> kNoNameOrDate = {{9430, 0, RV_NULL}, {9434, 0, "FALSE"}, {9437, 0, RV_NULL},
                                           {9438, 0, RV_NULL}, {9439, 0, RV_NULL}, {9448, 0, "FALSE"}};
const std::vector<RvCell> kNumber = {{9431, 0, "123456789012"}};
const std::vector<RvCell> kNoNumber = {{9431, 0, RV_NULL}};
const std::vector<RvCell> kFlags = {{9444, 0, "TRUE"}, {9445, 0, "TRUE"}};
const std::vector<RvCell> kNoFlags = {{9444, 0, "FALSE"}, {9445, 0, "FALSE"}};
std::vector<RvCell> Conditions(const char* c1, const char* c2, const char* c3, const char* c4, const char* c5)
{
    return {{9425, 0, c1}, {9426, 0, c2}, {9427, 0, c3}, {9428, 0, c4}, {9429, 0, c5}};
}

TEST_F(SisbPage2Spouse, WhetherASpouseIsListed)
{
    // clang-format off
    Page2({
        {__LINE__, "a name of blanks only (half- and full-width): not listed, every box 0 or null",
         {{79, 0, " 　 "}, {96, 0, "1"}, {92, 0, "TRUE"}},
         Join({{{9424, 0, "FALSE"}, {9449, 0, RV_NULL}, {9446, 0, "FALSE"}, {9447, 0, "FALSE"},
                {9442, 0, "FALSE"}, {9443, 0, "FALSE"}, {9436, 0, "  ・  ・  "}},
               Conditions("FALSE", "FALSE", "FALSE", "FALSE", "FALSE"), kNoNameOrDate, kNoNumber, kNoFlags})},
        {__LINE__, "the conditions still follow the deduction amounts", {{79, 0, ""}, {7590, 0, "380000"}},
         Join({{{9424, 0, "FALSE"}}, Conditions("TRUE", "TRUE", "FALSE", "FALSE", "FALSE"), kNoNameOrDate})},
        {__LINE__, "relation kind 専従者 (1) with a name: not listed", Spouse({{98, 0, "1"}, {7590, 0, "380000"}}),
         Join({{{9424, 0, "FALSE"}}, kNoNameOrDate, kNoNumber})},
        {__LINE__, "relation kind 除外 (2): not listed", Spouse({{98, 0, "2"}}), {{9424, 0, "FALSE"}}},
        {__LINE__, "sheet view 1: not listed", Spouse({{100, 0, "1"}}), {{9424, 0, "FALSE"}},
         {{{{100, 0, "0"}}, {{9424, 0, "TRUE"}}}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Spouse, TheConditionsAndTheGates)
{
    // clang-format off
    Page2({
        {__LINE__, "96 該当: class 2, everything filled whatever the conditions",
         Spouse({{96, 0, "1"}}),
         Join({{{9424, 0, "TRUE"}, {9449, 0, "2"}, {9446, 0, "FALSE"}, {9447, 0, "FALSE"}},
               Conditions("FALSE", "FALSE", "FALSE", "FALSE", "FALSE"), kNameAndDate, kNumber, kNoFlags})},
        {__LINE__, "amounts 0, 92 FALSE, kind 扶養, 96 非該当: every condition 0, nothing filled",
         Spouse({{96, 0, "0"}, {98, 0, "0"}, {92, 0, "FALSE"}, {7590, 0, "0"}, {7591, 0, "0"}}),
         Join({{{9424, 0, "TRUE"}, {9449, 0, RV_NULL}, {9447, 0, "FALSE"}},
               Conditions("FALSE", "FALSE", "FALSE", "FALSE", "FALSE"), kNoNameOrDate, kNoNumber, kNoFlags})},
        {__LINE__, "the same with 92 TRUE: same household, conditions 1 to 4, all filled",
         Spouse({{96, 0, "0"}, {98, 0, "0"}, {92, 0, "TRUE"}, {7590, 0, "0"}, {7591, 0, "0"}}),
         Join({{{9447, 0, "TRUE"}}, Conditions("TRUE", "TRUE", "TRUE", "TRUE", "FALSE"), kNameAndDate, kNumber,
               kFlags})},
        {__LINE__, "a spouse deduction with 9531 FALSE: filled through condition 1",
         Spouse({{7590, 0, "380000"}}),
         Join({{{9447, 0, "FALSE"}}, Conditions("TRUE", "TRUE", "FALSE", "FALSE", "FALSE"), kNameAndDate, kNumber,
               kFlags}),
         // With 9531 TRUE the amounts are not looked at: conditions 3 and 4
         // are 0.
         {{{{9531, 0, "TRUE"}}, Join({kNoNameOrDate, kNoNumber, kNoFlags})}}},
        {__LINE__, "kind 所得金額調整控除 (3) with 94 = 1: class 1, name and date only",
         Spouse({{98, 0, "3"}, {94, 0, "1"}}),
         Join({{{9449, 0, "1"}}, Conditions("FALSE", "TRUE", "FALSE", "TRUE", "TRUE"), kNameAndDate, kNoNumber,
               kNoFlags}),
         {{{{94, 0, "2"}}, Join({{{9449, 0, RV_NULL}}, kNoNameOrDate})}}},
        {__LINE__, "kind 住宅特例対象個人 (4): the housing box and conditions 1, 3, 4, 5",
         Spouse({{98, 0, "4"}, {92, 0, "TRUE"}}),
         Join({{{9446, 0, "TRUE"}, {9447, 0, "FALSE"}}, Conditions("TRUE", "TRUE", "TRUE", "TRUE", "TRUE"),
               kNameAndDate, kNumber, kFlags}),
         // The fixed-amount reduction takes the housing box away; the
         // household box then holds (no spouse deduction), and with it
         // conditions 1 to 4 and flags 90 and 91.
         {{{{96, 0, "1"}}, Join({{{9446, 0, "FALSE"}, {9449, 0, "2"}, {9447, 0, "TRUE"}},
                                Conditions("TRUE", "TRUE", "TRUE", "TRUE", "FALSE"), kNameAndDate, kNumber,
                                kFlags})}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Spouse, TheDateOfBirthAndTheEraBoxes)
{
    // clang-format off
    Page2({
        {__LINE__, "era 3, 50, 3, 5: the three texts", Spouse({{96, 0, "1"}}),
         {{9436, 0, "50・03・05"}, {9440, 0, "50・ 3・ 5"}, {9441, 0, "50   3   5"}, {9434, 0, "TRUE"}},
         {{{{82, 0, "5"}, {83, 0, "6"}}, {{9432, 0, "FALSE"}, {9433, 0, "FALSE"}, {9434, 0, "FALSE"},
                                          {9435, 0, "FALSE"}, {9437, 0, "6"}, {9436, 0, "06・03・05"}}},
          {{{82, 0, "1"}}, {{9432, 0, "TRUE"}}},
          {{{82, 0, "4"}}, {{9435, 0, "TRUE"}, {9432, 0, "FALSE"}}}}},
        {__LINE__, "no date parts: blanks", {{79, 0, "花子"}, {96, 0, "1"}},
         {{9437, 0, RV_NULL}, {9436, 0, "  ・  ・  "}, {9441, 0, "          "}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Spouse, TheDisabilityBoxes)
{
    // clang-format off
    Page2({
        {__LINE__, "same household, disability 一般 (1): the ordinary box",
         Spouse({{92, 0, "TRUE"}, {89, 0, "1"}}), {{9442, 0, "TRUE"}, {9443, 0, "FALSE"}},
         {{{{89, 0, "2"}}, {{9442, 0, "FALSE"}, {9443, 0, "TRUE"}}},
          {{{89, 0, "3"}}, {{9443, 0, "TRUE"}}},
          // Not in the same household: neither.
          {{{92, 0, "FALSE"}}, {{9442, 0, "FALSE"}, {9443, 0, "FALSE"}}}}},
        {__LINE__, "9531 TRUE: neither, unless in the fixed-amount reduction",
         Spouse({{92, 0, "TRUE"}, {89, 0, "1"}, {9531, 0, "TRUE"}}), {{9442, 0, "FALSE"}},
         {{{{96, 0, "1"}}, {{9442, 0, "TRUE"}}}}},
        {__LINE__, "condition 5 (class 1): neither",
         Spouse({{92, 0, "TRUE"}, {89, 0, "2"}, {98, 0, "3"}, {94, 0, "1"}}),
         {{9429, 0, "TRUE"}, {9443, 0, "FALSE"}}},
        {__LINE__, "not listed: neither", {{92, 0, "TRUE"}, {89, 0, "1"}, {96, 0, "1"}}, {{9442, 0, "FALSE"}}},
    });
    // clang-format on
}

}  // namespace
