// The travel schedule: the dates and date texts of a trip, the four day
// totals, the view of the trips by departure date and the page labels.
// Scenarios worked out by hand from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

using namespace kittest;

namespace {

class Fs1200 : public CRvKitTest {};

// The value of a row that does not exist.
constexpr const char* kNoRow = "<no item>";

// A trip at a row: departure year, month and day (RV_NULL leaves a part empty).
std::vector<RvCell> Departure(int row, const char* year, const char* month, const char* day)
{
    std::vector<RvCell> cells = {{24282, row, RV_ROWS}};
    if (year)
        cells.push_back({24267, row, year});
    if (month)
        cells.push_back({24268, row, month});
    if (day)
        cells.push_back({24269, row, day});
    return cells;
}

TEST_F(Fs1200, DatesAndDateTextsOfATrip)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "a departure date", Departure(0, "2024", "1", "5"),
         {{24266, 0, "20240105"}, {24270, 0, "5-Jan-24"}}},
        {__LINE__, "the last day of a year, at the second row", Departure(1, "2023", "12", "31"),
         {{24266, 1, "20231231"}, {24270, 1, "31-Dec-23"}, {24266, 0, RV_NULL}, {24270, 0, RV_NULL}}},
        {__LINE__, "an empty day: no date, the text without its day", Departure(0, "2024", "1", RV_NULL),
         {{24266, 0, RV_NULL}, {24270, 0, "-Jan-24"}}},
        {__LINE__, "month 13: no date and no text", Departure(0, "2024", "13", "5"),
         {{24266, 0, RV_NULL}, {24270, 0, RV_NULL}}},
        {__LINE__, "29 February of a year without it: the text stays, the date is empty",
         Departure(0, "2023", "2", "29"), {{24266, 0, RV_NULL}, {24270, 0, "29-Feb-23"}}},
        {__LINE__, "the return date reads year, month and day of its own parts",
         {{24272, 0, "2024"}, {24273, 0, "2"}, {24274, 0, "29"}},
         {{24271, 0, "20240229"}, {24275, 0, "29-Feb-24"}, {24266, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Fs1200, DayTotalsAreNeverEmpty)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "business days 3, empty and 4",
         {{24277, 0, "3"}, {24282, 1, RV_ROWS}, {24277, 2, "4"}},
         {{24261, 0, "7"}, {24262, 0, "0"}, {24263, 0, "0"}, {24264, 0, "0"}}},
        {__LINE__, "no trips at all", {}, {{24261, 0, "0"}, {24262, 0, "0"}, {24263, 0, "0"}, {24264, 0, "0"}}},
        {__LINE__, "each total its own column",
         {{24277, 0, "1"}, {24278, 0, "2"}, {24279, 0, "4"}, {24280, 0, "7"},
          {24277, 1, "10"}, {24278, 1, "20"}, {24279, 1, "40"}, {24280, 1, "70"}},
         {{24261, 0, "11"}, {24262, 0, "22"}, {24263, 0, "44"}, {24264, 0, "77"}}},
    });
    // clang-format on
}

// Departures 2024-03-10 (row 0), 2024-01-05 (row 1), none (row 2) and
// 2024-01-05 (row 3), each with its own free text and days.
std::vector<RvCell> FourTrips()
{
    // clang-format off
    return Join({Departure(0, "2024", "3", "10"), Departure(1, "2024", "1", "5"), Departure(3, "2024", "1", "5"),
                 {{24276, 0, "t0"}, {24276, 1, "t1"}, {24276, 2, "t2"}, {24276, 3, "t3"},
                  {24277, 0, "10"}, {24278, 1, "11"}, {24279, 2, "12"}, {24280, 3, "13"},
                  {24272, 1, "2024"}, {24273, 1, "1"}, {24274, 1, "9"}}});
    // clang-format on
}

TEST_F(Fs1200, TheViewListsTheTripsByDepartureDate)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "an empty date first, equal dates in their rows' order", FourTrips(),
         {{24290, 0, "2"}, {24290, 1, "1"}, {24290, 2, "3"}, {24290, 3, "0"}, {24290, 4, kNoRow},
          {24285, 0, "t2"}, {24285, 1, "t1"}, {24285, 2, "t3"}, {24285, 3, "t0"},
          {24283, 0, RV_NULL}, {24283, 1, "5-Jan-24"}, {24283, 2, "5-Jan-24"}, {24283, 3, "10-Mar-24"},
          {24284, 1, "9-Jan-24"}, {24284, 0, RV_NULL},
          {24286, 3, "10"}, {24287, 1, "11"}, {24288, 0, "12"}, {24289, 2, "13"},
          {24286, 0, RV_NULL}, {24287, 0, RV_NULL}, {24289, 3, RV_NULL}},
         {{{{24268, 0, "1"}, {24269, 0, "1"}},
           {{24290, 0, "2"}, {24290, 1, "0"}, {24290, 2, "1"}, {24290, 3, "3"}, {24283, 1, "1-Jan-24"}}},
          {{{24267, 2, "1924"}, {24268, 2, "1"}, {24269, 2, "5"}},
           {{24290, 0, "2"}, {24290, 1, "0"}, {24290, 2, "1"}, {24290, 3, "3"}, {24283, 0, "5-Jan-24"}}},
          // Another century: the text stays "5-Jan-24", the trip goes last.
          {{{24267, 2, "2124"}},
           {{24283, 3, "5-Jan-24"}, {24290, 0, "0"}, {24290, 1, "1"}, {24290, 2, "3"}, {24290, 3, "2"}}}}},
        {__LINE__, "no trips, no view rows", {}, {{24290, 0, kNoRow}, {24283, 0, kNoRow}}},
    });
    // clang-format on
}

TEST_F(Fs1200, TheViewFollowsTheTripRows)
{
    MakeFamilies({"FS"});
    std::string why;
    for (const RvCell& cell : FourTrips())
        ASSERT_TRUE(SetValue(cell, why)) << why;
    EXPECT_EQ(CIDObject::zGetArraySize(24291), 4);

    // A new view row that no rebuild has written shows no trip.
    CIDObject::zSetArraySize(24291, 5);
    EXPECT_EQ(ValueText(24290, 4), "-1");

    // A trip removed: the view is rebuilt without it.
    CIDObject::zRemoveIDObject(24282, 0);
    CIDObject::zCalcAll();
    EXPECT_EQ(CIDObject::zGetArraySize(24291), 3);
    EXPECT_EQ(ValueText(24290, 0), "1");  // the trip without a date, now row 1
    EXPECT_EQ(ValueText(24285, 0), "t2");

    // Every trip removed: the view is empty.
    CIDObject::zRemoveIDObjectAll(24282);
    CIDObject::zCalcAll();
    EXPECT_EQ(CIDObject::zGetArraySize(24291), 0);
}

TEST_F(Fs1200, OneLabelPerPrintedPage)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "no page count", {}, {{24295, 0, kNoRow}}},
        {__LINE__, "a count of 0", {{24293, 0, "0"}}, {{24295, 0, kNoRow}}},
        {__LINE__, "one page", {{24293, 0, "1"}}, {{24295, 0, kNoRow}}},
        {__LINE__, "three pages", {{24293, 0, "3"}},
         {{24295, 0, " 1/ 3"}, {24295, 1, " 2/ 3"}, {24295, 2, " 3/ 3"}, {24295, 3, kNoRow}},
         {{{{24293, 0, "2"}}, {{24295, 0, " 1/ 2"}, {24295, 1, " 2/ 2"}, {24295, 2, kNoRow}}},
          {{{24293, 0, "1"}}, {{24295, 0, kNoRow}}}}},
        {__LINE__, "twelve pages", {{24293, 0, "12"}},
         {{24295, 0, " 1/12"}, {24295, 9, "10/12"}, {24295, 11, "12/12"}, {24295, 12, kNoRow}}},
        {__LINE__, "99 pages still have labels", {{24293, 0, "99"}}, {{24295, 98, "99/99"}, {24295, 99, kNoRow}}},
        {__LINE__, "100 pages: 100 empty labels", {{24293, 0, "100"}},
         {{24295, 0, RV_NULL}, {24295, 99, RV_NULL}, {24295, 100, kNoRow}}},
        {__LINE__, "999 pages, the most a count takes: 999 empty labels", {{24293, 0, "999"}},
         {{24295, 0, RV_NULL}, {24295, 998, RV_NULL}, {24295, 999, kNoRow}}},
        {__LINE__, "a mistyped count is refused: the labels stay", {{24293, 0, "3"}, Refused(24293, 0, "5000000")},
         {{24293, 0, "3"}, {24295, 2, " 3/ 3"}, {24295, 3, kNoRow}}},
        {__LINE__, "a count beyond the range of a whole number is refused",
         {{24293, 0, "3"}, Refused(24293, 0, "99999999999999")}, {{24293, 0, "3"}, {24295, 3, kNoRow}}},
    });
    // clang-format on
}

}  // namespace
