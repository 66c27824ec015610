// The print selection of the foreign module: the sheet list and the notice
// list from the created form-selection rows, the pages of the compensation
// breakdown and workpaper by the compensation input sheet's rows, and the
// user's print choices kept when a list is written afresh. Scenarios worked
// out by hand from the dialog's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FzdPrint : public CRvKitTest {
protected:
    // The compensation input sheet's company rows (code, kind) and detail
    // rows (company code, NP flag, P flag), given member by member.
    FzdPrint() { m_StandInFirst = {{25977, {25939, 25943}}, {26013, {25979, 25995, 26006}}}; }
};

constexpr const char* kNoRow = "<no item>";

// A form-selection row of the kind, selected, and created or not.
std::vector<RvCell> Form(int row, const char* kind, bool created = true)
{
    return {{375, row, kind}, {371, row, "TRUE"}, {372, row, created ? "TRUE" : "FALSE"}};
}

// An entry of the sheet list at a row: name, kind, the two numbers, flag, number.
std::vector<RvCell> Sheet(int row, const char* name, const char* kind, const char* first, const char* flag = "TRUE",
                          const char* number = "0")
{
    return {{25595, row, name}, {25596, row, kind}, {25597, row, first},
            {25598, row, "10"}, {25593, row, flag}, {25594, row, number}};
}

// An entry of the notice list at a row.
std::vector<RvCell> Notice(int row, const char* name, const char* kind, const char* flag = "TRUE")
{
    return {{25608, row, name}, {25609, row, kind}, {25610, row, "10"},
            {25611, row, "10"}, {25606, row, flag}, {25607, row, "0"}};
}

// A company row (code 1, the kind given) and a detail row of company 1 with
// its NP and P flags.
std::vector<RvCell> Company(const char* kind, const char* np, const char* p)
{
    return {{25939, 0, "1"}, {25943, 0, kind}, {25979, 0, "1"}, {25995, 0, np}, {26006, 0, p}};
}

TEST_F(FzdPrint, TheListsOfTheCreatedSheetsAndNotices)
{
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "a created travel schedule and a selected input sheet not created",
         Join(Form(0, "4020"), Form(1, "4030", false)),
         Join(Sheet(0, "Travel Schedule", "4020", "10"), {{25595, 1, kNoRow}, {25608, 0, kNoRow}})},
        {__LINE__, "the resident-type sheet under its title, a notice",
         Join(Form(0, "4010"), Form(1, "4150")),
         Join({Sheet(0, "Confirmation of the Type of Resident", "4010", "200"), {{25595, 1, kNoRow}},
               Notice(0, "Appointment   Tax    General Law Art.117", "4150"), {{25608, 1, kNoRow}}})},
        {__LINE__, "the lists follow the form-selection rows",
         Join({Form(0, "4260"), Form(1, "4140"), Form(2, "4050"), Form(3, "4160")}),
         Join({Sheet(0, "Payment Schedule", "4140", "10"), Sheet(1, "Computation Sheet", "4050", "200"),
               Notice(0, "Cancellation  Metro  No tax rep. needed", "4260"),
               Notice(1, "Appointment   Ward   General Law Art.300", "4160")})},
        {__LINE__, "a foreign-national sheet is in neither list", Form(0, "1040"),
         {{25595, 0, kNoRow}, {25608, 0, kNoRow}}},
        {__LINE__, "no form-selection rows: both lists empty", {}, {{25595, 0, kNoRow}, {25608, 0, kNoRow}}},
        {__LINE__, "a created form is listed once it is created",
         Form(0, "4080", false), {{25595, 0, kNoRow}},
         {{{{372, 0, "TRUE"}}, Sheet(0, "Compensation Workpaper - Summary", "4080", "10")},
          {{{372, 0, "FALSE"}}, {{25595, 0, kNoRow}}}}},
    });
    // clang-format on
}

TEST_F(FzdPrint, TheBreakdownAndTheWorkpaperByTheirPages)
{
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "a breakdown with only page 7 (a director's P rows)",
         Join(Form(0, "4040"), Company("1", "FALSE", "TRUE")),
         Join(Sheet(0, "Compensation Breakdown", "4040", "200"), {{25595, 1, kNoRow}})},
        {__LINE__, "a breakdown whose four pages are all empty",
         Join(Form(0, "4040"), Company("2", "TRUE", "TRUE")), {{25595, 0, kNoRow}},
         {{{{25943, 0, "0"}}, Sheet(0, "Compensation Breakdown", "4040", "200")}}},
        {__LINE__, "a workpaper with an NP detail row",
         Join(Form(0, "4090"), Company("0", "TRUE", "FALSE")),
         Sheet(0, "Compensation Workpaper", "4090", "200"),
         {{{{25995, 0, "FALSE"}}, {{25595, 0, kNoRow}}}}},
        {__LINE__, "a created breakdown that is not selected has no valid page",
         Join({Form(0, "4040"), Company("1", "TRUE", "TRUE"), {{371, 0, "FALSE"}}}), {{25595, 0, kNoRow}}},
    });
    // clang-format on
}

TEST_F(FzdPrint, ThePrintChoicesSurviveARebuild)
{
    // Each change below writes the list afresh; the choices the user made on
    // the entries that stay are kept, a new entry starts set and at 0.
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "an edit of the input sheet keeps the choices",
         Join({Form(0, "4020"), Form(1, "4030"), Form(2, "4040"), Company("2", "FALSE", "TRUE"),
               {{25593, 0, "FALSE"}, {25594, 1, "3"}}}),
         Join({Sheet(0, "Travel Schedule", "4020", "10", "FALSE"),
               Sheet(1, "Compensation Details (Sheet for Input)", "4030", "10", "TRUE", "3"), {{25595, 2, kNoRow}}}),
         {{{{25943, 0, "1"}},
           Join({Sheet(0, "Travel Schedule", "4020", "10", "FALSE"),
                 Sheet(1, "Compensation Details (Sheet for Input)", "4030", "10", "TRUE", "3"),
                 Sheet(2, "Compensation Breakdown", "4040", "200")})},
          {Form(3, "4080"), Sheet(3, "Compensation Workpaper - Summary", "4080", "10")},
          {{{372, 0, "FALSE"}},
           Join({Sheet(0, "Compensation Details (Sheet for Input)", "4030", "10", "TRUE", "3"),
                 Sheet(1, "Compensation Breakdown", "4040", "200"),
                 Sheet(2, "Compensation Workpaper - Summary", "4080", "10"), {{25595, 3, kNoRow}}})},
          {{{372, 0, "TRUE"}}, Sheet(0, "Travel Schedule", "4020", "10")}}},
        {__LINE__, "a kind listed twice keeps its choices by order",
         Join({Form(0, "4020"), Form(1, "4020"), {{25593, 1, "FALSE"}, {25594, 0, "2"}}}),
         Join(Sheet(0, "Travel Schedule", "4020", "10", "TRUE", "2"), Sheet(1, "Travel Schedule", "4020", "10", "FALSE")),
         {{Form(2, "4030"),
           Join({Sheet(0, "Travel Schedule", "4020", "10", "TRUE", "2"),
                 Sheet(1, "Travel Schedule", "4020", "10", "FALSE"),
                 Sheet(2, "Compensation Details (Sheet for Input)", "4030", "10")})}}},
        {__LINE__, "the notice list keeps its choices too",
         Join(Form(0, "4150"), {{25606, 0, "FALSE"}, {25607, 0, "4"}}),
         {{25606, 0, "FALSE"}, {25607, 0, "4"}},
         {{Form(1, "4160"),
           Join({{{25606, 0, "FALSE"}, {25607, 0, "4"}},
                 Notice(1, "Appointment   Ward   General Law Art.300", "4160")})}}},
    });
    // clang-format on
}

}  // namespace
