// Page 2 of the resident-status sheet: the ten-year window, the dates and
// lengths of the stays, both tables' totals with their carries, and both
// views sorted by the from-date. Scenarios worked out by hand from the page's
// rules; the return date is the basic information's.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"
#include "values/CmxIsValueFmDate.h"

#include <string>

using namespace kittest;

namespace {

class Fs1110 : public CRvKitTest {};

constexpr const char* kNoRow = "<no item>";

// A stay of table 1 at a row: from-date and to-date parts (year, month, day).
std::vector<RvCell> Stay1(int row, const char* fy, const char* fm, const char* fd, const char* ty, const char* tm,
                          const char* td)
{
    return {{24185, row, fy}, {24186, row, fm}, {24187, row, fd}, {24189, row, ty}, {24190, row, tm}, {24191, row, td}};
}

// The same for table 2.
std::vector<RvCell> Stay2(int row, const char* fy, const char* fm, const char* fd, const char* ty, const char* tm,
                          const char* td)
{
    return {{24220, row, fy}, {24221, row, fm}, {24222, row, fd}, {24224, row, ty}, {24225, row, tm}, {24226, row, td}};
}

const char* Caption(int year, int month, int day)
{
    CCmxIsValueFmDate date;
    date.SetSeireki(year, month, day);
    return Stored(std::string("（") + static_cast<const char*>(date.GetFormat("ＷＷYY", 1, 2, 0)) + "年分）");
}

TEST_F(Fs1110, TheTenYearWindow)
{
    // Eras: 4 Heisei, 5 Reiwa. The model's items are made as a record makes
    // them: the parts that show the window dates are read by no item.
    // clang-format off
    Run({"FS"}, {"RvFS_1110"}, {
        {__LINE__, "return year 2024", {{10, 0, "20241231"}},
         {{15, 0, "2024"}, {24169, 0, "2014"}, {24170, 0, "2023"}, {24159, 0, "20140101"}, {24164, 0, "20231231"},
          {24160, 0, "4"}, {24161, 0, "26"}, {24162, 0, "1"}, {24163, 0, "1"},
          {24165, 0, "5"}, {24166, 0, "5"}, {24167, 0, "12"}, {24168, 0, "31"},
          {24181, 0, Caption(2024, 12, 31)}},
         {{{{10, 0, "20190501"}}, {{24169, 0, "2009"}, {24170, 0, "2018"}, {24159, 0, "20090101"},
                                  {24164, 0, "20181231"}}}}},
        {__LINE__, "no return date: no window dates", {},
         {{24159, 0, RV_NULL}, {24164, 0, RV_NULL}, {24181, 0, "（年分）"}}},
    });
    // clang-format on
}

TEST_F(Fs1110, TheDatesAndLengthsOfAStay)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "a stay of 1 year, 11 months and 20 days", Stay1(0, "2015", "1", "1", "2016", "12", "20"),
         {{24184, 0, "20150101"}, {24188, 0, "20161220"}, {24192, 0, "1"}, {24193, 0, "11"}, {24194, 0, "20"}}},
        {__LINE__, "a to-date before the from-date", Stay1(0, "2016", "5", "1", "2016", "4", "30"),
         {{24192, 0, "0"}, {24193, 0, "0"}, {24194, 0, "0"}}},
        {__LINE__, "30 February: no from-date, no lengths", Stay1(0, "2024", "2", "30", "2024", "12", "31"),
         {{24184, 0, RV_NULL}, {24188, 0, "20241231"}, {24192, 0, RV_NULL}, {24193, 0, RV_NULL},
          {24194, 0, RV_NULL}}},
        {__LINE__, "the entry and departure dates of a row",
         {{24196, 1, "2020"}, {24197, 1, "4"}, {24198, 1, "1"}, {24201, 1, "2021"}, {24202, 1, "3"},
          {24203, 1, "31"}, {24231, 0, "2024"}, {24232, 0, "6"}, {24233, 0, "15"}, {24236, 0, "2024"},
          {24237, 0, "7"}},
         {{24195, 1, "20200401"}, {24200, 1, "20210331"}, {24195, 0, RV_NULL}, {24199, 1, "FALSE"},
          {24204, 1, "FALSE"}, {24230, 0, "20240615"}, {24235, 0, RV_NULL}, {24234, 0, "FALSE"}}},
        {__LINE__, "a table-2 stay", Stay2(0, "2024", "3", "1", "2024", "5", "31"),
         {{24219, 0, "20240301"}, {24223, 0, "20240531"}, {24227, 0, "0"}, {24228, 0, "3"}, {24229, 0, "0"},
          {24180, 0, "0"}, {24179, 0, "0"}, {24178, 0, "3"}, {24177, 0, "0"}, {24176, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(Fs1110, TableTotalsCarryDaysIntoMonthsAndMonthsIntoYears)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "two stays: 1 y 11 m 20 d and 2 y 0 m 25 d",
         Join(Stay1(0, "2015", "1", "1", "2016", "12", "20"), Stay1(1, "2018", "1", "1", "2020", "1", "25")),
         {{24194, 1, "25"}, {24193, 1, "0"}, {24192, 1, "2"},
          {24175, 0, "15"}, {24174, 0, "1"}, {24173, 0, "0"}, {24172, 0, "1"}, {24171, 0, "4"}}},
        {__LINE__, "typed day lengths of 10 and 20: exactly one month",
         {{24206, 1, RV_ROWS}, {24194, 0, "10", IDC_IC_INPUT}, {24194, 1, "20", IDC_IC_INPUT}},
         {{24175, 0, "0"}, {24174, 0, "1"}, {24173, 0, "1"}, {24172, 0, "0"}, {24171, 0, "0"}},
         {{{{24194, 0, RV_NULL, IDC_IC_INPUT}, {24194, 1, RV_NULL, IDC_IC_INPUT}},
           {{24175, 0, RV_NULL}, {24174, 0, RV_NULL}, {24173, 0, RV_NULL}, {24172, 0, RV_NULL},
            {24171, 0, RV_NULL}}}}},
        {__LINE__, "no stays: empty totals and no carries", {},
         {{24175, 0, RV_NULL}, {24174, 0, RV_NULL}, {24173, 0, RV_NULL}, {24172, 0, RV_NULL}, {24171, 0, RV_NULL},
          {24180, 0, RV_NULL}, {24179, 0, RV_NULL}, {24178, 0, RV_NULL}, {24177, 0, RV_NULL},
          {24176, 0, RV_NULL}}},
        {__LINE__, "table 2: 59 days and 23 months",
         {{24241, 1, RV_ROWS}, {24229, 0, "29", IDC_IC_INPUT}, {24229, 1, "30", IDC_IC_INPUT},
          {24228, 0, "11", IDC_IC_INPUT}, {24228, 1, "11", IDC_IC_INPUT}, {24227, 1, "3", IDC_IC_INPUT}},
         {{24180, 0, "29"}, {24179, 0, "1"}, {24178, 0, "11"}, {24177, 0, "1"}, {24176, 0, "4"},
          {24175, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Fs1110, BothViewsSortByTheFromDate)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "table 2: March, January, February",
         Join({Stay2(0, "2024", "3", "1", "2024", "3", "31"), Stay2(1, "2024", "1", "10", "2024", "1", "20"),
               Stay2(2, "2024", "2", "5", "2024", "2", "29")}),
         {{24249, 0, "1"}, {24249, 1, "2"}, {24249, 2, "0"}, {24249, 3, kNoRow},
          {24242, 0, "1"}, {24242, 1, "2"}, {24242, 2, "3"}, {24243, 0, "10"}, {24245, 1, "29"},
          {24244, 2, "3"}, {24248, 0, "11"}, {24247, 2, "1"}, {24246, 1, "0"}}},
        {__LINE__, "table 1: an invalid from-date first, then by date",
         Join({Stay1(0, "2018", "1", "1", "2020", "1", "25"), Stay1(1, "2024", "2", "30", "2024", "3", "1"),
               Stay1(2, "2015", "1", "1", "2016", "12", "20")}),
         {{24216, 0, "1"}, {24216, 1, "2"}, {24216, 2, "0"}, {24216, 3, kNoRow},
          {24207, 0, "2024"}, {24208, 0, "2"}, {24209, 0, "30"}, {24213, 0, RV_NULL},
          {24207, 1, "2015"}, {24213, 1, "1"}, {24214, 1, "11"}, {24215, 1, "20"},
          {24210, 2, "2020"}, {24211, 2, "1"}, {24212, 2, "25"}, {24213, 2, "2"}, {24215, 2, "25"}},
         {{{{24194, 0, "3", IDC_IC_INPUT}}, {{24215, 2, "3"}, {24175, 0, "23"}}}}},
        {__LINE__, "equal from-dates keep their rows' order",
         Join({Stay2(0, "2024", "5", "1", "2024", "5", "2"), Stay2(1, "2024", "4", "1", "2024", "4", "2"),
               Stay2(2, "2024", "5", "1", "2024", "5", "3")}),
         {{24249, 0, "1"}, {24249, 1, "0"}, {24249, 2, "2"}}},
        {__LINE__, "no stays, no view rows", {}, {{24216, 0, kNoRow}, {24249, 0, kNoRow}}},
    });
    // clang-format on
}

TEST_F(Fs1110, TheViewsFollowTheRowCounts)
{
    MakeFamilies({"FS"});
    std::string why;
    for (const RvCell& cell :
         Join(Stay1(0, "2018", "1", "1", "2020", "1", "25"), Stay2(0, "2024", "1", "1", "2024", "1", "2")))
        ASSERT_TRUE(SetValue(cell, why)) << why;
    EXPECT_EQ(CIDObject::zGetArraySize(24217), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(24250), 1);

    // Rows added without a value: the views grow with their tables.
    CIDObject::zSetArraySize(24206, 3);
    CIDObject::zSetArraySize(24241, 2);
    CIDObject::zCalcAll();
    EXPECT_EQ(CIDObject::zGetArraySize(24217), 3);
    EXPECT_EQ(CIDObject::zGetArraySize(24250), 2);
    EXPECT_EQ(ValueText(24216, 2), "0");  // the empty rows sort first

    // Every row deleted: the views are empty.
    CIDObject::zRemoveIDObjectAll(24206);
    CIDObject::zRemoveIDObjectAll(24241);
    CIDObject::zCalcAll();
    EXPECT_EQ(CIDObject::zGetArraySize(24217), 0);
    EXPECT_EQ(CIDObject::zGetArraySize(24250), 0);
}

}  // namespace
