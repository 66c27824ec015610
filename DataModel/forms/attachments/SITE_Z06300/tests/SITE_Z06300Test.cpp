// The deduction statement for acquisitions of specified small-company shares:
// its head copies, the marks, the page totals over five detail lines a page,
// the remaining number and the apportioned amount; scenarios worked out by
// hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z063SmallCompanySharesTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z063SmallCompanySharesTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

TEST_F(Z063SmallCompanySharesTest, HeadCopiesTheBasicInformation)
{
    // clang-format off
    Run({"SITE_Z06300"}, {
        {__LINE__, "each part copied",
         {{194, 0, "愛知県"}, {195, 0, "名古屋市"}, {200, 0, "052"}, {201, 0, "333"}, {202, 0, "4444"}},
         {{23702, 0, "愛知県"}, {23703, 0, "名古屋市"}, {23704, 0, "052"}, {23705, 0, "333"}, {23706, 0, "4444"}}},
        {__LINE__, "an empty source leaves the copy empty", {}, {{23702, 0, N}, {23706, 0, N}}},
    });
    // clang-format on
}

// 23724 = N - subtracted, not below 0; 23726 = (A / N) x M, any remainder
// raised, not below 0, null while N is empty or 0.
TEST_F(Z063SmallCompanySharesTest, RemainingNumberAndApportionedAmount)
{
    // clang-format off
    Run({"SITE_Z06300"}, {
        {__LINE__, "N 400, 100 subtracted, amount 2,000,000",
         {{23722, 0, "400"}, {23723, 0, "100"}, {23725, 0, "2000000"}}, {{23724, 0, "300"}, {23726, 0, "1500000"}}},
        {__LINE__, "more subtracted than N: 0 and 0",
         {{23722, 0, "100"}, {23723, 0, "150"}, {23725, 0, "2000000"}}, {{23724, 0, "0"}, {23726, 0, "0"}}},
        {__LINE__, "N empty: the amount stays null",
         {{23723, 0, "10"}, {23725, 0, "2000000"}}, {{23724, 0, "0"}, {23726, 0, N}}},
        {__LINE__, "N 0: the amount stays null",
         {{23722, 0, "0"}, {23725, 0, "2000000"}}, {{23724, 0, "0"}, {23726, 0, N}}},
        {__LINE__, "N 100, nothing subtracted, no amount: 0",
         {{23722, 0, "100"}}, {{23724, 0, "100"}, {23726, 0, "0"}}},
        {__LINE__, "N and the subtracted number both empty: null",
         {{23725, 0, "2000000"}}, {{23724, 0, N}, {23726, 0, N}}},
        {__LINE__, "a whole share stays whole: 1,000,000 x 3 / 3 is 1,000,000, nothing raised",
         {{23722, 0, "3"}, {23723, 0, "0"}, {23725, 0, "1000000"}}, {{23724, 0, "3"}, {23726, 0, "1000000"}}},
        {__LINE__, "a remainder is raised to the next unit",
         {{23722, 0, "3"}, {23723, 0, "1"}, {23725, 0, "1000"}}, {{23724, 0, "2"}, {23726, 0, "667"}}},
        {__LINE__, "a negative amount gives 0",
         {{23722, 0, "10"}, {23725, 0, "-500"}}, {{23726, 0, "0"}}},
        {__LINE__, "the remaining number typed over is the one apportioned to",
         {{23722, 0, "400"}, {23723, 0, "100"}, {23725, 0, "2000000"}}, {{23726, 0, "1500000"}},
         {{{{23724, 0, "40", IDC_IC_INPUT}}, {{23726, 0, "200000"}}}}},
        {__LINE__, "pages apart",
         {{23722, 0, "400"}, {23725, 0, "1000"}, {23722, 1, "10"}, {23723, 1, "5"}, {23725, 1, "100"}},
         {{23724, 0, "400"}, {23726, 0, "1000"}, {23724, 1, "5"}, {23726, 1, "50"}}},
    });
    // clang-format on
}

// Page p totals the lines 5p to 5p + 4 of each table; a line beyond the last
// page enters no total.
TEST_F(Z063SmallCompanySharesTest, PageTotalsOverFiveLinesAPage)
{
    // clang-format off
    Run({"SITE_Z06300"}, {
        {__LINE__, "seven acquisition lines over two pages",
         {{23707, 1, RV_ROWS}, {23734, 0, "1"}, {23734, 1, "2"}, {23734, 2, "3"}, {23734, 3, "4"}, {23734, 4, "5"},
          {23734, 5, "6"}, {23734, 6, "7"}},
         {{23720, 0, "15"}, {23720, 1, "13"}, {23721, 0, N}, {23721, 1, N}}},
        {__LINE__, "a sixth movement line with a single page enters no total",
         {{23707, 0, "page"}, {23742, 0, "10"}, {23742, 4, "20"}, {23742, 5, "300"}}, {{23721, 0, "30"}}},
        {__LINE__, "no lines: null", {{23707, 0, "page"}}, {{23720, 0, N}, {23721, 0, N}}},
        {__LINE__, "a total typed over stays",
         {{23707, 0, "page"}, {23734, 0, "1"}}, {{23720, 0, "1"}},
         {{{{23720, 0, "99", IDC_IC_INPUT}, {23734, 1, "5"}}, {{23720, 0, "99"}}}}},
    });
    // clang-format on
}

TEST_F(Z063SmallCompanySharesTest, MarksOfThePage)
{
    // clang-format off
    Run({"SITE_Z06300"}, {
        {__LINE__, "choices at their initial 0",
         {{23707, 0, "page"}}, {{23709, 0, N}, {23713, 0, N}, {23715, 0, N}, {23718, 0, N}}},
        {__LINE__, "each choice 1",
         {{23708, 0, "1"}, {23712, 0, "1"}, {23714, 0, "1"}, {23717, 0, "1"}},
         {{23709, 0, T}, {23713, 0, T}, {23715, 0, T}, {23718, 0, T}}},
        {__LINE__, "a choice 2 or empty leaves its mark null",
         {{23708, 0, "2"}, {23712, 0, N}}, {{23709, 0, N}, {23713, 0, N}}},
        {__LINE__, "pages mark apart", {{23714, 1, "1"}}, {{23715, 0, N}, {23715, 1, T}}},
    });
    // clang-format on
}

TEST_F(Z063SmallCompanySharesTest, DatesOfTheDetailLines)
{
    // clang-format off
    Run({"SITE_Z06300"}, {
        {__LINE__, "the dates of two lines of each table",
         {{23729, 1, "20230705"}, {23737, 0, "20190430"}},
         {{23730, 1, "5"}, {23731, 1, "5"}, {23732, 1, "7"}, {23733, 1, "5"}, {23729, 0, N},
          {23738, 0, "4"}, {23739, 0, "31"}, {23740, 0, "4"}, {23741, 0, "30"}}},
    });
    // clang-format on
}

}  // namespace
