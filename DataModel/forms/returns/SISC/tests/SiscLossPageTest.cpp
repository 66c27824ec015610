// Page 4 (2) of the loss return: the years before, the rows of losses
// brought in, the total income after them, the casualty loss, the annexes'
// amounts and the flag that closes the page. Scenarios worked out by hand
// from the page's rules; page 4 (1)'s incomes and the figures of the return
// calculation and of the annexes are given by hand.
#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

using namespace sisctest;

namespace {

class SiscLossPage : public CSisc420Test {};

constexpr const char* N = RV_NULL;

TEST_F(SiscLossPage, TheYearsBefore)
{
    // clang-format off
    Pages({
        {__LINE__, "tax year 2022: 2019 is shown as the first year of the new era", {{10, 0, "20221231"}},
         {{10107, 0, "20190101"}, {10108, 0, "5"}, {10109, 0, "1"},
          {10127, 0, "20200101"}, {10128, 0, "5"}, {10129, 0, "2"},
          {10154, 0, "20210101"}, {10155, 0, "5"}, {10156, 0, "3"}}},
        {__LINE__, "tax year 2021: year A in the old era", {{10, 0, "20210601"}},
         {{10107, 0, "20180101"}, {10108, 0, "4"}, {10109, 0, "30"}, {10129, 0, "1"}, {10156, 0, "2"}}},
        {__LINE__, "no tax year: no years", {{10, 0, N}},
         {{10107, 0, N}, {10109, 0, N}, {10127, 0, N}, {10154, 0, N}}},
        {__LINE__, "page option on: the era years print through the disable items",
         {{10, 0, "20221231"}, {785, 0, "TRUE"}},
         {{10112, 0, "1"}, {10132, 0, "2"}, {10159, 0, "3"}, {10199, 0, N}, {10200, 0, N}, {10201, 0, N}}},
        {__LINE__, "page option off, copy sheet's on", {{10, 0, "20221231"}, {791, 0, "TRUE"}},
         {{10112, 0, N}, {10132, 0, N}, {10159, 0, N}, {10199, 0, "1"}, {10200, 0, "2"}, {10201, 0, "3"}}},
        {__LINE__, "printed while the annexes close the page", Join(Selected({"65"}),
         {{10, 0, "20221231"}, {785, 0, "TRUE"}}), {{10193, 0, "TRUE"}, {10112, 0, "1"}, {10159, 0, "3"}}},
    });
    // clang-format on
}

TEST_F(SiscLossPage, DeductedAndCarriedOn)
{
    // clang-format off
    Pages({
        {__LINE__, "a negative loss brought in: nothing deducted", {{10113, 0, "-1"}, {3524, 0, "0"}},
         {{10114, 0, N}}},
        {__LINE__, "no remainder: the whole loss, nothing carried",
         {{10133, 0, "100"}, {10160, 0, "100"}}, {{10134, 0, "100"}, {10135, 0, "0"}, {10161, 0, "100"},
                                                  {10162, 0, "0"}}},
        {__LINE__, "remainder 30: 70 deducted, 30 carried", {{10178, 0, "100"}, {3583, 0, "30"}},
         {{10179, 0, "70"}, {10180, 0, "30"}}},
        {__LINE__, "remainder 0: the whole loss", {{10136, 0, "100"}, {3549, 0, "0"}},
         {{10137, 0, "100"}, {10138, 0, "0"}}},
        {__LINE__, "a remainder above the loss: a negative part, more carried",
         {{10139, 0, "100"}, {3550, 0, "130"}}, {{10140, 0, "-30"}, {10141, 0, "130"}}},
        {__LINE__, "no loss brought in: nothing", {{3577, 0, "30"}}, {{10161, 0, N}, {10162, 0, N}}},
        {__LINE__, "each row reads its own remainder",
         {{10121, 0, "500"}, {3528, 0, "200"}, {3527, 0, "400"}, {10172, 0, "50"}, {3581, 0, "10"}},
         {{10122, 0, "300"}, {10173, 0, "40"}, {10174, 0, "10"}}},
    });
    // clang-format on
}

TEST_F(SiscLossPage, ATypedDeductedPartIsTakenAsEntered)
{
    // clang-format off
    Pages({
        {__LINE__, "typed 60 of 100: 40 carried, the total income uses 60",
         {{10133, 0, "100"}, {10134, 0, "60", IDC_IC_INPUT}},
         {{10135, 0, "40"}, {10184, 0, "-60"}}},
        {__LINE__, "typed above the loss: nothing carried, never below 0",
         {{10136, 0, "100"}, {10137, 0, "150", IDC_IC_INPUT}}, {{10138, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(SiscLossPage, TotalIncomeAfterTheCarriedLosses)
{
    // clang-format off
    Pages({
        {__LINE__, "incomes less a deducted loss and the futures loss",
         {{9889, 0, "2000000"}, {9905, 0, "-300000"}, {9999, 0, "1500000"}, {10113, 0, "500000"}, {3223, 0, "200000"}},
         {{10114, 0, "500000"}, {10184, 0, "2800000"}}},
        {__LINE__, "a result of exactly 0 is empty", {{9889, 0, "500000"}, {10113, 0, "500000"}}, {{10184, 0, N}}},
        {__LINE__, "nothing at all: empty", {}, {{10184, 0, N}}},
        {__LINE__, "a long-term amount of 0 is taken, its income not read",
         {{9889, 0, "1000"}, {9904, 0, "0"}, {9905, 0, "500"}}, {{10184, 0, "1000"}}},
        {__LINE__, "the long-term income while the amount is empty", {{9889, 0, "1000"}, {9905, 0, "500"}},
         {{10184, 0, "1500"}}},
        {__LINE__, "every income row counts, a negative one as 0",
         {{9935, 0, "1"}, {9937, 0, "10"}, {9943, 0, "100"}, {9945, 0, "-1000"}, {9999, 0, "10000"}},
         {{10184, 0, "10111"}}},
        {__LINE__, "the result may be negative", {{9889, 0, "100"}, {10125, 0, "300"}}, {{10184, 0, "-200"}}},
        {__LINE__, "every deducted part of the three years is subtracted",
         {{9999, 0, "100000"}, {10113, 0, "1"}, {10125, 0, "2"}, {10133, 0, "10"}, {10151, 0, "20"},
          {10160, 0, "100"}, {10178, 0, "200"}},
         {{10184, 0, "99667"}}},
    });
    // clang-format on
}

// The share annexes' amounts: kind 320's six deductions and its 12425, or
// kind 310's three and its 12079.
const std::vector<RvCell> kShares = {{9889, 0, "100000"}, {12383, 0, "1"},    {12389, 0, "2"},    {12395, 0, "4"},
                                     {12402, 0, "8"},     {12409, 0, "16"},   {12416, 0, "32"},   {12425, 0, "64"},
                                     {12059, 0, "1000"},  {12065, 0, "2000"}, {12072, 0, "4000"}, {12079, 0, "8000"},
                                     {12426, 0, "700"},   {12080, 0, "800"}};

TEST_F(SiscLossPage, TheShareAnnexes)
{
    // clang-format off
    Pages({
        {__LINE__, "kind 320 before 310", Join(Selected({"310", "320"}), kShares),
         {{10184, 0, "99873"}, {10190, 0, "700"}}},
        {__LINE__, "kind 310", Join(Selected({"310"}), kShares), {{10184, 0, "85000"}, {10190, 0, "800"}}},
        {__LINE__, "neither: the total takes kind 310's, the carried loss is empty", kShares,
         {{10184, 0, "85000"}, {10190, 0, N}}},
    });
    // clang-format on
}

const std::vector<RvCell> kFutures = {{12634, 0, "111"}, {12635, 0, "222"}, {12636, 0, "333"}};

TEST_F(SiscLossPage, TheFuturesAnnex)
{
    // clang-format off
    Pages({
        {__LINE__, "an income of 0 counts as not negative", Join({Selected({"430"}), kFutures, {{12605, 0, "0"}}}),
         {{10183, 0, "111"}, {10191, 0, "222"}}},
        {__LINE__, "a loss", Join({Selected({"430"}), kFutures, {{12605, 0, "-1"}}}),
         {{10183, 0, "0"}, {10191, 0, "333"}}},
        {__LINE__, "no income", Join(Selected({"430"}), kFutures), {{10183, 0, N}, {10191, 0, N}}},
        {__LINE__, "the annex not selected", Join(kFutures, {{12605, 0, "5"}}), {{10183, 0, N}, {10191, 0, N}}},
    });
    // clang-format on
}

// Page 2's casualty losses: 1,000,000 less 200,000 made good; 100,000 of it
// disaster-related.
const std::vector<RvCell> kCasualty = {{9418, 0, "1000000"}, {9419, 0, "200000"}, {9420, 0, "100000"}};

TEST_F(SiscLossPage, TheCasualtyLossCarriedOn)
{
    // clang-format off
    Pages({
        {__LINE__, "800,000 less a tenth of 2,800,000 against 50,000; less 300,000",
         Join(kCasualty, {{9889, 0, "2800000"}, {10187, 0, "2500000"}}),
         {{10184, 0, "2800000"}, {10186, 0, "520000"}, {10188, 0, "300000"}, {10189, 0, "220000"}}},
        {__LINE__, "no total income: the whole net loss", kCasualty,
         {{10186, 0, "800000"}, {10188, 0, N}, {10189, 0, "800000"}}},
        {__LINE__, "less made good than lost: the net loss is 0",
         {{9418, 0, "100"}, {9419, 0, "200"}}, {{10189, 0, "0"}}},
        {__LINE__, "the tenth cut to whole units, the disaster part under 50,000",
         {{9418, 0, "1000000"}, {9420, 0, "40000"}, {9889, 0, "1234567"}},
         {{10186, 0, "876544"}, {10188, 0, "1234567"}, {10189, 0, "0"}}},
        {__LINE__, "the disaster part above the net loss less the tenth",
         {{9418, 0, "100000"}, {9420, 0, "200000"}, {9889, 0, "500000"}},
         {{10186, 0, "150000"}, {10188, 0, "500000"}, {10189, 0, "0"}}},
        {__LINE__, "a total income but no net loss: nothing carried", {{9889, 0, "1000"}}, {{10189, 0, N}}},
        {__LINE__, "nothing at all", {}, {{10186, 0, N}, {10188, 0, N}, {10189, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscLossPage, CopiesAndDamageRows)
{
    // clang-format off
    Pages({
        {__LINE__, "the return calculation's losses",
         {{7762, 0, "-100"}, {7763, 0, "-200"}, {7764, 0, "-300"}},
         {{10072, 0, "-100"}, {10106, 0, "-200"}, {10105, 0, "-300"}, {10229, 0, "-200"}, {10230, 0, "-300"}}},
        {__LINE__, "net amounts, no bound",
         {{10082, 0, "500"}, {10083, 0, "800"}, {10092, 0, "100"}, {10103, 0, "50"}},
         {{10084, 0, "-300"}, {10094, 0, "100"}, {10104, 0, "-50"}}},
        {__LINE__, "a damage date and its parts", {{10087, 0, "20240315"}},
         {{10088, 0, "5"}, {10089, 0, "6"}, {10090, 0, "3"}, {10091, 0, "15"}}},
    });
    // clang-format on
}

TEST_F(SiscLossPage, HeadingAndItsCopies)
{
    const std::vector<RvCell> heading = {{12, 0, "6"}, {8903, 0, "確定"}, {20, 0, "1234"}};
    // clang-format off
    Pages({
        {__LINE__, "every option off", heading,
         {{10069, 0, "確定"}, {10192, 0, "FALSE"}, {10067, 0, N}, {10068, 0, N}, {10070, 0, N}, {10071, 0, N},
          {10195, 0, N}, {10196, 0, N}, {10197, 0, N}, {10198, 0, N}}},
        {__LINE__, "the page's options on", Join(heading, {{782, 0, "TRUE"}, {783, 0, "TRUE"}, {784, 0, "TRUE"}}),
         {{10067, 0, "6"}, {10068, 0, "06"}, {10070, 0, "確定"}, {10071, 0, "1234"}, {10195, 0, N}, {10197, 0, N}}},
        {__LINE__, "the copy sheet's options on", Join(heading, {{788, 0, "TRUE"}, {789, 0, "TRUE"}, {790, 0, "TRUE"}}),
         {{10067, 0, N}, {10195, 0, "6"}, {10196, 0, "06"}, {10197, 0, "確定"}, {10198, 0, "1234"}}},
    });
    // clang-format on
}

TEST_F(SiscLossPage, TheAnnexesCloseThePage)
{
    // clang-format off
    Pages({
        {__LINE__, "annexes selected: the flag, and a write through a disable item refused",
         Join(Selected({"65"}), {Refused(10232, 0, "500")}), {{10193, 0, "TRUE"}, {10113, 0, N}, {10114, 0, N}}},
        {__LINE__, "another form selected: open, a write goes to the box",
         Join(Selected({"60"}), {{10232, 0, "500"}}), {{10193, 0, "FALSE"}, {10113, 0, "500"}, {10114, 0, "500"}}},
        {__LINE__, "nothing selected: open", {{10290, 0, "7"}}, {{10193, 0, "FALSE"}, {10181, 0, "7"}}},
        {__LINE__, "closed boxes still read through their disable items",
         Join(Selected({"65"}), {{10113, 0, "500"}, {7763, 0, "-200"}}),
         {{10232, 0, "500"}, {10233, 0, "500"}, {10229, 0, "-200"}}},
    });
    // clang-format on
}

}  // namespace
