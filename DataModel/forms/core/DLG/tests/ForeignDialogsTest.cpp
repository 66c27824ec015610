// The foreign-national dialogs FD0130 to FD1430, as scenarios worked out by
// hand from the dialogs' rules. The items of the foreign-national sheets
// that the dialogs read are given by hand: the day after the date of entry
// 24129 and the travel schedule's business and leave days 24261 and 24262,
// calculated on their sheets, stand in as inputs; the NR amount 24401 of the
// compensation summary is entered in its input mode and its deduction 24406
// is a plain input (the chain with the real sheets is tested beside the
// sheets); the basic information is real (the return's year 15
// comes from the return's date 10).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/records/RvxToaList.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <deque>
#include <filesystem>
#include <fstream>

using namespace kittest;

namespace {

class ForeignDialogs : public CRvKitTest {
protected:
    ForeignDialogs() { m_StandInFirst = {24129, 24261, 24262}; }
};

// The year, month and day of a date into three items.
std::vector<RvCell> Parts(int year, int month, int day, const char* y, const char* m, const char* d)
{
    return {{year, 0, y}, {month, 0, m}, {day, 0, d}};
}

// FD1120's entry and departure dates, and a return of the year 2025.
std::vector<RvCell> Entry(const char* y, const char* m, const char* d) { return Parts(2726, 2727, 2728, y, m, d); }
std::vector<RvCell> Departure(const char* y, const char* m, const char* d)
{
    return Parts(2731, 2732, 2733, y, m, d);
}
const std::vector<RvCell> kYear2025 = {{10, 0, "20251231"}};

TEST_F(ForeignDialogs, ResidencePeriodOfFD1120)
{
    Run({"DLG"},
        {
            {__LINE__,
             "entry in 2023, the period ending with the year before the return's",
             Join({kYear2025, Entry("2023", "4", "10"), {{2734, 0, "TRUE"}}}),
             {{2725, 0, "20230410"},
              {2735, 0, "20230411"},
              {2736, 0, "2023"},
              {2737, 0, "4"},
              {2738, 0, "11"},
              {2739, 0, "20241231"},
              {2740, 0, "2024"},
              {2741, 0, "12"},
              {2742, 0, "31"},
              {2743, 0, "1"},
              {2744, 0, "8"},
              {2745, 0, "21"}}},
            {__LINE__,
             "from the start of the year to the departure, counted",
             Join({kYear2025, {{2729, 0, "TRUE"}}, Departure("2025", "6", "30")}),
             {{2730, 0, "20250630"},
              {2735, 0, "20250101"},
              {2739, 0, "20250630"},
              {2743, 0, "0"},
              {2744, 0, "6"},
              {2745, 0, "0"}}},
            {__LINE__,
             "both flags: the first day after the last, an empty period",
             Join({kYear2025, {{2729, 0, "TRUE"}, {2734, 0, "TRUE"}}}),
             {{2735, 0, "20250101"}, {2739, 0, "20241231"}, {2743, 0, "0"}, {2744, 0, "0"}, {2745, 0, "0"}}},
            {__LINE__,
             "an entry of 9999-12-31 is no date",
             Join({kYear2025, Entry("9999", "12", "31"), Departure("2025", "6", "30")}),
             {{2725, 0, "99991231"},
              {2735, 0, RV_NULL},
              {2736, 0, RV_NULL},
              {2737, 0, RV_NULL},
              {2738, 0, RV_NULL},
              {2739, 0, "20250630"},
              {2743, 0, RV_NULL},
              {2744, 0, RV_NULL},
              {2745, 0, RV_NULL}}},
            {__LINE__,
             "more than 99 years: the years empty, months and days kept",
             Join({Entry("1899", "12", "31"), Departure("2024", "3", "15")}),
             {{2735, 0, "19000101"}, {2743, 0, RV_NULL}, {2744, 0, "2"}, {2745, 0, "15"}}},
            {__LINE__,
             "99 years are kept",
             Join({Entry("1924", "12", "31"), Departure("2023", "12", "31")}),
             {{2735, 0, "19250101"}, {2743, 0, "99"}, {2744, 0, "0"}, {2745, 0, "0"}}},
            {__LINE__,
             "the entry at the end of a month: the next day opens the period",
             Join({Entry("2024", "2", "29"), Departure("2024", "3", "31")}),
             {{2735, 0, "20240301"}, {2743, 0, "0"}, {2744, 0, "1"}, {2745, 0, "0"}}},
            {__LINE__,
             "parts that make no date, or are empty: no dates, no period",
             Join({Entry("2024", "13", "1"), Departure("2024", "", "31")}),
             {{2725, 0, RV_NULL},
              {2730, 0, RV_NULL},
              {2735, 0, RV_NULL},
              {2739, 0, RV_NULL},
              {2740, 0, RV_NULL},
              {2743, 0, RV_NULL}}},
            {__LINE__,
             "the start of the year without a return year: no date",
             {{2729, 0, "TRUE"}},
             {{2735, 0, RV_NULL}, {2736, 0, RV_NULL}}},
            {__LINE__,
             "the years typed over stay",
             Join({{{2743, 0, "5", IDC_IC_INPUT}}, kYear2025, Entry("2023", "4", "10"), {{2734, 0, "TRUE"}}}),
             {{2743, 0, "5"}, {2744, 0, "8"}}},
        });
}

TEST_F(ForeignDialogs, DaysAbroadOfFD1210)
{
    struct Trip {
        int line;
        const char *out, *back, *days;
    };
    const Trip trips[] = {
        {__LINE__, "2023-12-20", "2024-01-05", "5"},    // into the year: the days from 1 January, counted
        {__LINE__, "2024-03-01", "2024-03-10", "9"},    // the day of departure not counted
        {__LINE__, "2024-12-30", "2025-01-03", "1"},    // to 31 December
        {__LINE__, "2023-12-01", "2025-02-01", "366"},  // the whole leap year
        {__LINE__, "2024-05-01", "2024-04-01", "0"},    // back before leaving
        {__LINE__, "2024-07-07", "2024-07-07", "0"},    // back the same day
        {__LINE__, "2024-12-31", "2025-01-10", "0"},    // leaving on the last day
        {__LINE__, "2025-01-05", "2025-02-01", "0"},    // after the year
        {__LINE__, "2023-11-01", "2023-12-01", "0"},    // before the year
        {__LINE__, "2024-03-01", "", RV_NULL},          // no return date
        {__LINE__, "", "2024-03-10", RV_NULL},          // no departure
    };
    auto parts = [](int first, const char* date) {
        const std::string d(date);
        if (d.empty())
            return std::vector<RvCell>{};
        static std::deque<std::string> keep;  // the texts stay where they are while the cells point at them
        keep.push_back(d.substr(0, 4));
        keep.push_back(d.substr(5, 2));
        keep.push_back(d.substr(8, 2));
        const std::size_t n = keep.size();
        return std::vector<RvCell>{
            {first, 0, keep[n - 3].c_str()}, {first + 1, 0, keep[n - 2].c_str()}, {first + 2, 0, keep[n - 1].c_str()}};
    };
    std::vector<RvScenario> scenarios;
    scenarios.reserve(std::size(trips) + 1);
    for (const Trip& t : trips)
        scenarios.push_back({t.line,
                             t.out,
                             Join({{{10, 0, "20241231"}}, parts(2747, t.out), parts(2751, t.back)}),
                             {{2758, 0, t.days}}});
    scenarios.push_back({__LINE__,
                         "no return year",
                         Join({parts(2747, "2024-03-01"), parts(2751, "2024-03-10")}),
                         {{2746, 0, "20240301"}, {2750, 0, "20240310"}, {2758, 0, RV_NULL}}});
    Run({"DLG"}, scenarios);
}

TEST_F(ForeignDialogs, GrossUpOfFD1320)
{
    const std::vector<RvCell> amounts = {{24401, 0, "100000", IDC_IC_INPUT}, {24406, 0, "5000"}};
    auto with = [&amounts](std::vector<RvCell> more) {
        more.insert(more.begin(), amounts.begin(), amounts.end());
        return more;
    };
    Run({"DLG"},
        {
            {__LINE__, "no gross-up at first", amounts, {{2759, 0, "0"}, {2760, 0, RV_NULL}, {2761, 0, RV_NULL}}},
            {__LINE__, "gross-up", with({{2759, 0, "1"}}), {{2760, 0, "100000"}, {2761, 0, "5000"}}},
            {__LINE__, "a position outside the list", with({{2759, 0, "2"}}), {{2760, 0, RV_NULL}}},
            {__LINE__, "gross-up of an empty amount", {{2759, 0, "1"}}, {{2760, 0, RV_NULL}, {2761, 0, RV_NULL}}},
            {__LINE__,
             "typed over without the gross-up",
             with({{2760, 0, "7", IDC_IC_INPUT}}),
             {{2760, 0, "7"}, {2761, 0, RV_NULL}}},
        });
}

TEST_F(ForeignDialogs, DidoGroupOfFD1410)
{
    const std::vector<RvCell> salary2024 = {{2769, 0, "2024"}, {2773, 0, "2024"}};
    auto with = [&salary2024](std::vector<RvCell> more) {
        more.insert(more.begin(), salary2024.begin(), salary2024.end());
        return more;
    };
    Run({"DLG"},
        {
            {__LINE__,
             "the initial choices and parts",
             {},
             {{2763, 0, "0"},
              {2764, 0, "NPR"},
              {2765, 0, "1"},
              {2766, 0, "0"},
              {2767, 0, "EE"},
              {2770, 0, "1"},
              {2771, 0, "1"},
              {2774, 0, "12"},
              {2775, 0, "31"},
              {2781, 0, "FALSE"},
              {2768, 0, RV_NULL},
              {2776, 0, "0"},
              {2786, 0, "0"}}},
            {__LINE__,
             "a salary year: 366 days, all of them working days",
             salary2024,
             {{2768, 0, "20240101"}, {2772, 0, "20241231"}, {2776, 0, "366"}, {2777, 0, RV_NULL}, {2786, 0, "366"}}},
            {__LINE__,
             "work from the sheet's date, no end",
             with({{24129, 0, "20240401"}}),
             {{2778, 0, "2024"}, {2779, 0, "4"}, {2780, 0, "1"}, {2777, 0, "20240401"}, {2786, 0, "275"}}},
            {__LINE__,
             "work from April to June",
             with({{24129, 0, "20240401"}, {2783, 0, "2024"}, {2784, 0, "6"}, {2785, 0, "30"}}),
             {{2782, 0, "20240630"}, {2786, 0, "91"}}},
            {__LINE__,
             "work ending after the salary period",
             with({{2783, 0, "2025"}, {2784, 0, "3"}, {2785, 0, "31"}}),
             {{2786, 0, "366"}}},
            {__LINE__,
             "work starting before the salary period",
             with({{24129, 0, "20230101"}}),
             {{2777, 0, "20230101"}, {2786, 0, "366"}}},
            {__LINE__, "work starting after the salary period", with({{24129, 0, "20250101"}}), {{2786, 0, "0"}}},
            {__LINE__,
             "more than 9999 days",
             {{2769, 0, "2024"}, {2773, 0, "2051"}, {2774, 0, "5"}, {2775, 0, "20"}},
             {{2776, 0, "9999"}, {2786, 0, "9999"}}},
            {__LINE__,
             "a salary period ending before it starts",
             {{2769, 0, "2025"}, {2773, 0, "2024"}},
             {{2776, 0, "0"}, {2786, 0, "0"}}},
            {__LINE__,
             "a non-resident: the work parts and days cleared, the salary days kept",
             with({{24129, 0, "20240401"}, {2763, 0, "2"}}),
             {{2764, 0, "NPR"},
              {2778, 0, RV_NULL},
              {2779, 0, RV_NULL},
              {2780, 0, RV_NULL},
              {2777, 0, RV_NULL},
              {2786, 0, RV_NULL},
              {2776, 0, "366"}},
             {{{{2763, 0, "1"}}, {{2778, 0, "2024"}, {2786, 0, "275"}}}}},
            {__LINE__,
             "the work parts typed over",
             with({{24129, 0, "20240401"}, {2779, 0, "7", IDC_IC_INPUT}}),
             {{2777, 0, "20240701"}, {2786, 0, "184"}}},
        });
}

TEST_F(ForeignDialogs, FD1120FlagsTakeThePlaceOfTheDates)
{
    // A flag replaces its date even when the date is typed: the first day is
    // 1 January of the return's year, the last 31 December of the year before.
    Run({"DLG"},
        {
            {__LINE__,
             "the start of the year over a typed entry",
             Join({kYear2025, {{2729, 0, "TRUE"}}, Entry("2023", "4", "10"), Departure("2025", "6", "30")}),
             {{2725, 0, "20230410"},
              {2735, 0, "20250101"},
              {2739, 0, "20250630"},
              {2743, 0, "0"},
              {2744, 0, "6"},
              {2745, 0, "0"}}},
            {__LINE__,
             "both flags start FALSE: the typed dates make the period",
             Join({kYear2025, Entry("2023", "4", "10"), Departure("2025", "6", "30")}),
             {{2729, 0, "FALSE"},
              {2734, 0, "FALSE"},
              {2735, 0, "20230411"},
              {2739, 0, "20250630"},
              {2743, 0, "2"},
              {2744, 0, "2"},
              {2745, 0, "20"}}},
            {__LINE__,
             "the end of the year before over a typed departure",
             Join({kYear2025, Entry("2023", "4", "10"), {{2734, 0, "TRUE"}}, Departure("2025", "6", "30")}),
             {{2730, 0, "20250630"},
              {2735, 0, "20230411"},
              {2739, 0, "20241231"},
              {2743, 0, "1"},
              {2744, 0, "8"},
              {2745, 0, "21"}}},
        });
}

TEST_F(ForeignDialogs, FD1410WorkingDaysAtTheEdges)
{
    Run({"DLG"},
        {
            {__LINE__,
             "no sheet date: the work parts empty, the salary start opens the span",
             {{2769, 0, "2024"}, {2773, 0, "2024"}, {2783, 0, "2024"}, {2784, 0, "6"}, {2785, 0, "30"}},
             {{2778, 0, RV_NULL},
              {2779, 0, RV_NULL},
              {2780, 0, RV_NULL},
              {2777, 0, RV_NULL},
              {2782, 0, "20240630"},
              {2776, 0, "366"},
              {2786, 0, "182"}}},
            {__LINE__,
             "no salary start: no working days, whatever the work dates",
             {{2773, 0, "2024"}, {24129, 0, "20240401"}, {2783, 0, "2024"}, {2784, 0, "6"}, {2785, 0, "30"}},
             {{2768, 0, RV_NULL}, {2777, 0, "20240401"}, {2776, 0, "0"}, {2786, 0, "0"}}},
            {__LINE__,
             "no salary end: no working days, whatever the work dates",
             {{2769, 0, "2024"}, {24129, 0, "20240401"}, {2783, 0, "2024"}, {2784, 0, "6"}, {2785, 0, "30"}},
             {{2772, 0, RV_NULL}, {2777, 0, "20240401"}, {2776, 0, "0"}, {2786, 0, "0"}}},
            {__LINE__,
             "work ending before it starts",
             {{2769, 0, "2024"}, {2773, 0, "2024"}, {24129, 0, "20240701"}, {2783, 0, "2024"}, {2784, 0, "6"},
              {2785, 0, "30"}},
             {{2776, 0, "366"}, {2786, 0, "0"}}},
        });
}

TEST_F(ForeignDialogs, DaysOfFD1420StartAsInputs)
{
    MakeFamilies({"DLG"});
    std::string why;
    ASSERT_TRUE(SetValue({24262, 0, "10"}, why)) << why;
    ASSERT_TRUE(SetValue({24261, 0, "20"}, why)) << why;
    ASSERT_TRUE(SetValue({2788, 0, "3"}, why)) << why;
    EXPECT_EQ(ValueText(2787, 0), "<null>");
    EXPECT_EQ(ValueText(2788, 0), "3");
    for (int id : {2787, 2788}) {
        auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, 0));
        ASSERT_NE(ic, nullptr) << id;
        EXPECT_EQ(ic->GetICMode(), IDC_IC_INPUT) << id;
        ic->SetICMode(IDC_IC_CALC);
    }
    EXPECT_EQ(ValueText(2787, 0), "10");
    EXPECT_EQ(ValueText(2788, 0), "20");
    ASSERT_TRUE(SetValue({24262, 0, RV_NULL}, why)) << why;
    EXPECT_EQ(ValueText(2787, 0), "<null>");
}

TEST_F(ForeignDialogs, SheetListOfFD1430)
{
    Run({"DLG"},
        {
            {__LINE__,
             "each line from its own row",
             {{2790, 0, "3"},
              {2792, 0, "2"},
              {2794, 0, "2"},
              {2796, 0, "1"},
              {2790, 2, "12"},
              {2792, 2, "0"},
              {2794, 2, "1"},
              {2796, 2, "0"}},
             {{2789, 0, "Sheet3"},
              {2791, 0, "NR"},
              {2793, 0, "DIDO GROUP 2"},
              {2795, 0, "Director"},
              {2789, 1, RV_NULL},
              {2791, 1, RV_NULL},
              {2793, 1, RV_NULL},
              {2795, 1, RV_NULL},
              {2789, 2, "Sheet12"},
              {2791, 2, "NPR"},
              {2793, 2, "DIDO GROUP 1"},
              {2795, 2, "Employee"}},
             {{{{2790, 0, RV_NULL}, {2792, 2, "5"}}, {{2789, 0, RV_NULL}, {2791, 2, ""}, {2789, 2, "Sheet12"}}}}},
        });
}

TEST_F(ForeignDialogs, FD1430NumbersAsPlainIntegers)
{
    // Sheet and group numbers of four digits print whole, without separators.
    Run({"DLG"},
        {
            {__LINE__,
             "four-digit numbers and the middle residency",
             {{2790, 0, "1234"}, {2792, 0, "1"}, {2794, 0, "1000"}, {2796, 0, "2"}},
             {{2789, 0, "Sheet1234"}, {2791, 0, "PR"}, {2793, 0, "DIDO GROUP 1000"}, {2795, 0, ""}}},
        });
}

// The tax-office list is read once per process from the program folder that
// the settings name (the scope makes this test's reading the first); the
// case without the list comes first.
TEST_F(ForeignDialogs, TaxOfficeOfFD0130)
{
    CRvxToaList::CFreshInstance fresh;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vanta-rv52-fd0130-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    helpertest::SettingsFolder settings;
    settings.Machine("[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"" + dir.string() +
                     "\"\nstring \"ProgramFolder\" = \"\"\n");
    const std::vector<RvCell> cleared = {{3334, 0, RV_NULL}, {3335, 0, RV_NULL}, {3336, 0, RV_NULL},
                                         {3338, 0, RV_NULL}, {3340, 0, RV_NULL}, {3341, 0, RV_NULL},
                                         {3343, 0, RV_NULL}, {3344, 0, RV_NULL}, {3345, 0, RV_NULL}};
    auto plus = [](std::vector<RvCell> a, const std::vector<RvCell>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    Run({"DLG"}, {
                         {__LINE__,
                          "no list: a Latin name is itself, the rest cleared",
                          {{16, 0, "Kojimachi"}},
                          plus({{3331, 0, "Kojimachi"}, {3332, 0, RV_NULL}}, cleared)},
                         {__LINE__,
                          "no list: a Japanese name is itself",
                          {{16, 0, "麹町"}},
                          plus({{3331, 0, RV_NULL}, {3332, 0, "麹町"}}, cleared)},
                     });

    {
        std::ofstream out(dir / "TaxOfficeAddressList.toa", std::ios::binary);
        out << "KOJIMACHI\t麹町\tf2\tf3\tf4\tf5\tf6\tf7\tf8\tf9\tf10\r\n";
    }
    const std::vector<RvCell> fields = {{3334, 0, "f2"}, {3335, 0, "f3"}, {3336, 0, "f4"},
                                        {3338, 0, "f5"}, {3340, 0, "f6"}, {3341, 0, "f7"},
                                        {3343, 0, "f8"}, {3344, 0, "f9"}, {3345, 0, "f10"}};
    Run({"DLG"}, {
                         {__LINE__,
                          "a Latin name: the Japanese name and the fields looked up by it",
                          {{16, 0, "Kojimachi"}},
                          plus({{3331, 0, "Kojimachi"}, {3332, 0, "麹町"}}, fields)},
                         {__LINE__,
                          "a Japanese name: the Latin name and the fields looked up by it",
                          {{16, 0, "麹町"}},
                          plus({{3331, 0, "KOJIMACHI"}, {3332, 0, "麹町"}}, fields)},
                         {__LINE__,
                          "a Latin name with blanks around it is found",
                          {{16, 0, " kojimachi "}},
                          plus({{3331, 0, " kojimachi "}, {3332, 0, "麹町"}}, fields)},
                         {__LINE__,
                          "blanks only count as Latin letters and find nothing",
                          {{16, 0, "   "}},
                          plus({{3331, 0, "   "}, {3332, 0, RV_NULL}}, cleared)},
                         {__LINE__,
                          "a digit makes the name Japanese, and nothing is found",
                          {{16, 0, "Kojimachi2"}},
                          plus({{3331, 0, RV_NULL}, {3332, 0, "Kojimachi2"}}, cleared)},
                         {__LINE__, "no name", {}, plus({{3331, 0, RV_NULL}, {3332, 0, RV_NULL}}, cleared)},
                         {__LINE__,
                          "a field typed over stays",
                          {{3334, 0, "mine", IDC_IC_INPUT}, {16, 0, "Kojimachi"}},
                          {{3334, 0, "mine"}, {3335, 0, "f3"}},
                          {{{{16, 0, "麹町"}}, {{3334, 0, "mine"}, {3331, 0, "KOJIMACHI"}}}}},
                     });
    std::filesystem::remove_all(dir);
}

// Whether item 16 is a Latin name decides which of 3331 and 3332 is the
// name itself; none of these names is in any list, so the other one stays
// empty with or without the list.
TEST_F(ForeignDialogs, FD0130LatinOrJapaneseName)
{
    Run({"DLG"}, {
                         {__LINE__,
                          "Latin words with a blank between them",
                          {{16, 0, "Nihonbashi Kita"}},
                          {{3331, 0, "Nihonbashi Kita"}, {3332, 0, RV_NULL}, {3334, 0, RV_NULL}}},
                         {__LINE__,
                          "a full-width blank makes the name Japanese",
                          {{16, 0, "Nihonbashi　Kita"}},
                          {{3331, 0, RV_NULL}, {3332, 0, "Nihonbashi　Kita"}, {3334, 0, RV_NULL}}},
                     });
}

TEST_F(ForeignDialogs, FilingInstructionNameAndDatesOfFD0130)
{
    Run({"DLG"}, {
                         {__LINE__,
                          "the initial values and constants",
                          {{4, 0, "Taro Yamada"}},
                          {{3323, 0, "FALSE"},
                           {3324, 0, "FALSE"},
                           {3327, 0, "FALSE"},
                           {3328, 0, "FALSE"},
                           {3329, 0, "FALSE"},
                           {3333, 0, "FALSE"},
                           {3337, 0, "FALSE"},
                           {3339, 0, "FALSE"},
                           {3342, 0, "FALSE"},
                           {3350, 0, "FALSE"},
                           {3354, 0, "FALSE"},
                           {3325, 0, "0"},
                           {3326, 0, "Pay Voucher"},
                           {3330, 0, "Taro Yamada"},
                           {3351, 0, "2025"},
                           {3352, 0, "3"},
                           {3353, 0, "17"},
                           {3355, 0, "2025"},
                           {3356, 0, "3"},
                           {3357, 0, "17"}}},
                         {__LINE__,
                          "the dates typed over stay",
                          {{3351, 0, "2024", IDC_IC_INPUT}, {3357, 0, "1", IDC_IC_INPUT}},
                          {{3351, 0, "2024"}, {3352, 0, "3"}, {3357, 0, "1"}}},
                     });
}

TEST_F(ForeignDialogs, TheInputOrCalculatedItemsStartCalculating)
{
    // Every input-or-calculated item of the dialogs starts calculating, but
    // for the days of FD1420, which start as inputs; the dates, their parts
    // and the day counts are calculated items.
    MakeFamilies({"DLG"});
    ExpectModes({
        {__LINE__, 3330, 0, IDC_IC_CALC}, {__LINE__, 3334, 0, IDC_IC_CALC}, {__LINE__, 3335, 0, IDC_IC_CALC},
        {__LINE__, 3336, 0, IDC_IC_CALC}, {__LINE__, 3338, 0, IDC_IC_CALC}, {__LINE__, 3340, 0, IDC_IC_CALC},
        {__LINE__, 3341, 0, IDC_IC_CALC}, {__LINE__, 3343, 0, IDC_IC_CALC}, {__LINE__, 3344, 0, IDC_IC_CALC},
        {__LINE__, 3345, 0, IDC_IC_CALC}, {__LINE__, 3351, 0, IDC_IC_CALC}, {__LINE__, 3352, 0, IDC_IC_CALC},
        {__LINE__, 3353, 0, IDC_IC_CALC}, {__LINE__, 3355, 0, IDC_IC_CALC}, {__LINE__, 3356, 0, IDC_IC_CALC},
        {__LINE__, 3357, 0, IDC_IC_CALC}, {__LINE__, 2743, 0, IDC_IC_CALC}, {__LINE__, 2744, 0, IDC_IC_CALC},
        {__LINE__, 2745, 0, IDC_IC_CALC}, {__LINE__, 2760, 0, IDC_IC_CALC}, {__LINE__, 2761, 0, IDC_IC_CALC},
        {__LINE__, 2778, 0, IDC_IC_CALC}, {__LINE__, 2779, 0, IDC_IC_CALC}, {__LINE__, 2780, 0, IDC_IC_CALC},
        {__LINE__, 2787, 0, IDC_IC_INPUT}, {__LINE__, 2788, 0, IDC_IC_INPUT}, {__LINE__, 3331, 0, -1},
        {__LINE__, 3332, 0, -1},          {__LINE__, 2735, 0, -1},          {__LINE__, 2736, 0, -1},
        {__LINE__, 2758, 0, -1},          {__LINE__, 2776, 0, -1},          {__LINE__, 2786, 0, -1},
    });
}

}  // namespace
