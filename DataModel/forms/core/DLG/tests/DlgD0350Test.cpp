// The e-filing warnings of D0350: a form's summary flag is TRUE while the form
// is part of the return and any row of any of its length-error items holds
// TRUE. The error items are plain inputs here, whatever family makes them,
// so that each can be given TRUE or FALSE directly.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class DlgD0350 : public CRvKitTest {
protected:
    DlgD0350()
    {
        m_StandInFirst = {17937, 10758, 4063, 6411, 4137, 4139, 5847, 5849, 6485, 6487, 6848, 6850, 4449,
                          4451,  4470,  6895, 6897, 4843, 4845, 6942, 6944, 5360, 5362, 5383, 7075, 7077};
    }
    void Scenarios(const std::vector<RvScenario>& scenarios) { Run({"DLG"}, scenarios); }
};

// Form-selection rows: one row per kind, selected or not.
std::vector<RvCell> Forms(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    std::vector<RvCell> cells;
    int row = 0;
    for (const auto& [kind, selected] : rows) {
        cells.push_back({375, row, kind});
        cells.push_back({371, row, selected});
        ++row;
    }
    return cells;
}

// Every summary flag FALSE.
const std::vector<RvCell> kNoWarning = {{1809, 0, "FALSE"}, {1810, 0, "FALSE"}, {1811, 0, "FALSE"},
                                        {1812, 0, "FALSE"}, {1813, 0, "FALSE"}, {1814, 0, "FALSE"},
                                        {1815, 0, "FALSE"}, {1816, 0, "FALSE"}, {1817, 0, "FALSE"}};

TEST_F(DlgD0350, FlagsFollowTheSelectionAndTheErrorRows)
{
    // clang-format off
    Scenarios({
        {__LINE__, "nothing selected, no error items: FALSE, never null", {}, kNoWarning},
        {__LINE__, "every form selected, but no error row",
         Forms({{"3051", "TRUE"}, {"70", "TRUE"}, {"80", "TRUE"}, {"90", "TRUE"}, {"100", "TRUE"}, {"130", "TRUE"}}),
         kNoWarning},
        {__LINE__, "blue business statement not selected, an error row in 4063",
         Join(Forms({{"70", "FALSE"}}), {{4063, 2, "TRUE"}}), {{1811, 0, "FALSE"}},
         {{Forms({{"70", "TRUE"}}), {{1811, 0, "TRUE"}, {1813, 0, "FALSE"}}}}},
        {__LINE__, "an error of the depreciation separate sheet warns of page 3, not page 2",
         Join(Forms({{"70", "TRUE"}}), {{5847, 0, "TRUE"}}), {{1813, 0, "TRUE"}, {1811, 0, "FALSE"}}},
        {__LINE__, "rows that are FALSE or empty are no error",
         Join(Forms({{"80", "TRUE"}}), {{6485, 0, "FALSE"}, {6487, 1, RV_NULL}, {6850, 3, "FALSE"}}),
         {{1814, 0, "FALSE"}},
         {{{{6850, 2, "TRUE"}}, {{1814, 0, "TRUE"}}}, {{{6850, 2, "FALSE"}}, {{1814, 0, "FALSE"}}}}},
        {__LINE__, "real estate: an error only in the last row of the last item",
         Join(Forms({{"10", "TRUE"}, {"90", "TRUE"}}), {{4449, 4, "FALSE"}, {6897, 5, "TRUE"}}),
         {{1815, 0, "TRUE"}, {1816, 0, "FALSE"}}},
        {__LINE__, "agriculture and the white real-estate statement",
         Join(Forms({{"100", "TRUE"}, {"130", "TRUE"}}), {{6944, 0, "TRUE"}, {5383, 1, "TRUE"}}),
         {{1816, 0, "TRUE"}, {1817, 0, "TRUE"}, {1815, 0, "FALSE"}}},
        {__LINE__, "the medical statement alone reports its own rows",
         Join(Forms({{"160", "TRUE"}}), {{10758, 0, "TRUE"}, {17937, 0, "TRUE"}}),
         {{1810, 0, "TRUE"}, {1809, 0, "FALSE"}}},
        {__LINE__, "with the receipts' input sheet selected too, 1809 reports in its place",
         Join(Forms({{"160", "TRUE"}, {"3051", "TRUE"}}), {{10758, 0, "TRUE"}}),
         {{1810, 0, "FALSE"}, {1809, 0, "FALSE"}},
         {{{{17937, 1, "TRUE"}}, {{1809, 0, "TRUE"}, {1810, 0, "FALSE"}}},
          {{{371, 1, "FALSE"}}, {{1809, 0, "FALSE"}, {1810, 0, "TRUE"}}}}},
        {__LINE__, "the first row of a kind decides the selection",
         Join(Forms({{"70", "FALSE"}, {"70", "TRUE"}}), {{4063, 0, "TRUE"}}), {{1811, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(DlgD0350, EachErrorItemWarnsOfItsOwnForm)
{
    // Every form selected (the medical receipts' input sheet not, so that the
    // medical statement reports), one error item TRUE on row 1: only the flag
    // whose list holds that item turns TRUE.
    const std::vector<RvCell> all =
        Forms({{"160", "TRUE"}, {"70", "TRUE"}, {"80", "TRUE"}, {"90", "TRUE"}, {"100", "TRUE"}, {"130", "TRUE"}});
    auto only = [](int flag) {
        std::vector<RvCell> cells = kNoWarning;
        for (RvCell& c : cells)
            if (c.id == flag)
                c.value = "TRUE";
        return cells;
    };
    // clang-format off
    std::vector<RvScenario> scenarios;
    const struct { int line; int errorItem; int flag; } cases[] = {
        {__LINE__, 10758, 1810},
        {__LINE__, 4063, 1811},
        {__LINE__, 6411, 1812},
        {__LINE__, 4137, 1813}, {__LINE__, 4139, 1813}, {__LINE__, 5847, 1813}, {__LINE__, 5849, 1813},
        {__LINE__, 6485, 1814}, {__LINE__, 6487, 1814}, {__LINE__, 6848, 1814}, {__LINE__, 6850, 1814},
        {__LINE__, 4449, 1815}, {__LINE__, 4451, 1815}, {__LINE__, 4470, 1815}, {__LINE__, 6895, 1815},
        {__LINE__, 6897, 1815},
        {__LINE__, 4843, 1816}, {__LINE__, 4845, 1816}, {__LINE__, 6942, 1816}, {__LINE__, 6944, 1816},
        {__LINE__, 5360, 1817}, {__LINE__, 5362, 1817}, {__LINE__, 5383, 1817}, {__LINE__, 7075, 1817},
        {__LINE__, 7077, 1817},
    };
    // clang-format on
    for (const auto& c : cases)
        scenarios.push_back({c.line, "one error row", Join(all, {{c.errorItem, 1, "TRUE"}}), only(c.flag)});
    // The receipts' input sheet reports its own item once it is selected.
    scenarios.push_back({__LINE__, "the receipts' sheet", Join(Forms({{"3051", "TRUE"}}), {{17937, 1, "TRUE"}}),
                         only(1809)});
    Scenarios(scenarios);
}

}  // namespace
