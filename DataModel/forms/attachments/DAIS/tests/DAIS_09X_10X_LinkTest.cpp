// The ties of the dividend documents' rows to the income breakdown, made
// through the kit's fixture with the breakdown statement: the row codes, the
// exclusion flags, the normalisation of the breakdown rows tied to flagged
// rows and the reset of a tied row when a dividend block of the annual report
// is emptied.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Dais09X10XLink : public CRvKitTest {};

// The codes of the first rows of the report and of the four notice tables.
constexpr const char* kReportRow = "00000309101000000001";
constexpr const char* kReportTransfer = "00000309102000000001";
constexpr const char* kReportDividends = "00000309103000000001";
constexpr const char* kSecondDividends = "00000309103000000002";
constexpr const char* kListedRow = "00000310101000000001";
constexpr const char* kUnlistedRow = "00000310104000000001";

TEST_F(Dais09X10XLink, RowCodesOfTheReportAndTheNotices)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "a report row with transfer and dividend input: its three codes",
         {{18181, 0, "100"}, {18196, 0, "10"}},
         {{18252, 0, kReportRow}, {18253, 0, kReportTransfer}, {18254, 0, kReportDividends}, {18168, 0, "1"},
          {18170, 0, "1"}, {18172, 0, "1"}},
         {{{{18196, 0, RV_NULL}}, {{18254, 0, RV_NULL}, {18253, 0, kReportTransfer}, {18252, 0, kReportRow}}},
          {{{18210, 0, "5"}}, {{18254, 0, "00000309103000000002"}, {18172, 0, "2"}}},
          {{{18181, 0, RV_NULL}, {18210, 0, RV_NULL}}, {{18252, 0, RV_NULL}, {18253, 0, RV_NULL}, {18254, 0, RV_NULL}}}}},
        {__LINE__, "a new report row: its account kind text is no input", {{18258, 0, RV_ROWS}},
         {{18193, 0, "特定"}, {18194, 0, "0"}, {18252, 0, RV_NULL}, {18254, 0, RV_NULL}}},
        {__LINE__, "the account kind is input of the whole row and the dividend section", {{18192, 0, "1"}},
         {{18252, 0, kReportRow}, {18253, 0, RV_NULL}, {18254, 0, kReportDividends}}},
        {__LINE__, "a firm name only: the whole row's code", {{18240, 0, "X"}},
         {{18252, 0, kReportRow}, {18253, 0, RV_NULL}, {18254, 0, RV_NULL}}},
        {__LINE__, "one row in each notice table",
         {{18276, 0, "1"}, {18302, 0, "1"}, {18326, 0, "1"}, {18362, 0, "1"}},
         {{18298, 0, kListedRow}, {18322, 0, "00000310102000000001"}, {18346, 0, "00000310103000000001"},
          {18372, 0, kUnlistedRow}, {18261, 0, "1"}, {18263, 0, "1"}, {18265, 0, "1"}, {18267, 0, "1"}}},
    });
    // clang-format on
}

TEST_F(Dais09X10XLink, ExclusionFlags)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "a report row without flag amounts", {{18258, 0, RV_ROWS}}, {{18194, 0, "0"}}},
        {__LINE__, "one source at 1", {{18208, 0, "1"}}, {{18194, 0, "1"}},
         {{{{18208, 0, "0.5"}}, {{18194, 0, "0"}}}, {{{18223, 0, "2"}}, {{18194, 0, "1"}}}}},
        {__LINE__, "below 1 everywhere", {{18209, 0, "0.99"}, {18222, 0, "-5"}}, {{18194, 0, "0"}}},
        {__LINE__, "the notice tables",
         {{18293, 0, "1"}, {18316, 0, "3"}, {18342, 0, "0.5"}, {18367, 0, "1"}},
         {{18294, 0, "1"}, {18318, 0, "1"}, {18344, 0, "0"}, {18368, 0, "1"}}},
    });
    // clang-format on
}

// A return of form B with page 3 selected: the breakdown's kind list 3 has
// kind 7 at position 6 and kind 26 at position 21.
std::vector<RvCell> FormBPage3() { return Join({{{5, 0, "1"}}, Selected({"50"})}); }

// A breakdown row keyed by a code, of a kind position (RV_NULL: no kind).
std::vector<RvCell> Tied(int row, const char* key, const char* kind)
{
    std::vector<RvCell> cells = {{10585, row, key}};
    if (kind)
        cells.push_back({10586, row, kind});
    return cells;
}

TEST_F(Dais09X10XLink, AFlaggedRowResetsItsTiedBreakdownRows)
{
    // Report rows 0 and 1 with dividends; breakdown rows 0 (kind 7) and 1
    // (kind 26) tied to row 0, row 2 tied to it without kind, row 3 tied to
    // report row 1.
    const std::vector<RvCell> report =
        Join({FormBPage3(), {{18196, 0, "10"}, {18196, 1, "20"}}, Tied(0, kReportDividends, "6"),
              Tied(1, kReportDividends, "21"), Tied(2, kReportDividends, RV_NULL), Tied(3, kSecondDividends, "6")});
    // Unlisted-share row 0; breakdown rows 0 (kind 7) and 1 (kind 26) tied.
    const std::vector<RvCell> unlisted =
        Join({FormBPage3(), {{18362, 0, "100"}}, Tied(0, kUnlistedRow, "6"), Tied(1, kUnlistedRow, "21")});
    // clang-format off
    Run({"DAIS", "SITE_SYO"}, {
        {__LINE__, "report: flag 1 resets the tied rows of any kind", Join(report, {{18208, 0, "1"}}),
         {{18194, 0, "1"}, {18194, 1, "0"}, {10585, 0, RV_NULL}, {10586, 0, "0"}, {10585, 1, RV_NULL},
          {10586, 1, "0"}, {10585, 2, kReportDividends}, {10585, 3, kSecondDividends}, {10586, 3, "6"}}},
        {__LINE__, "report: flag 0 changes nothing", Join(report, {{18208, 0, "0.5"}}),
         {{18194, 0, "0"}, {10585, 0, kReportDividends}, {10586, 0, "6"}, {10586, 1, "21"}}},
        {__LINE__, "unlisted shares: only the tied row of kind 7", Join(unlisted, {{18366, 0, "1"}}),
         {{18368, 0, "1"}, {10585, 0, RV_NULL}, {10586, 0, "0"}, {10585, 1, kUnlistedRow}, {10586, 1, "21"}}},
        {__LINE__, "listed shares: the tied row loses its kind",
         Join({FormBPage3(), {{18276, 0, "100"}}, Tied(0, kListedRow, "21"), {{18292, 0, "1"}}}),
         {{18294, 0, "1"}, {10585, 0, RV_NULL}, {10586, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(Dais09X10XLink, AnEmptiedDividendBlockResetsItsTiedRow)
{
    // Report row 0 with both blocks; breakdown row 0 tied to its dividend
    // code, of the kind given.
    auto tiedOfKind = [](const char* kind) {
        return Join({FormBPage3(), {{18196, 0, "10"}, {18210, 0, "5"}}, Tied(0, kReportDividends, kind)});
    };
    // clang-format off
    Run({"DAIS", "SITE_SYO"}, {
        {__LINE__, "kind 7: the first block emptied resets it", tiedOfKind("6"), {{10586, 0, "6"}},
         {{{{18196, 0, RV_NULL}}, {{10585, 0, RV_NULL}, {10586, 0, "0"}, {18254, 0, kReportDividends}}}}},
        {__LINE__, "kind 7: the second block emptied leaves it", tiedOfKind("6"), {},
         {{{{18210, 0, RV_NULL}}, {{10585, 0, kReportDividends}, {10586, 0, "6"}}}}},
        {__LINE__, "kind 26: only the second block", tiedOfKind("21"), {},
         {{{{18196, 0, RV_NULL}}, {{10586, 0, "21"}}}, {{{18210, 0, RV_NULL}}, {{10585, 0, RV_NULL}, {10586, 0, "0"}}}}},
        {__LINE__, "separate taxation: nothing is reset", Join(tiedOfKind("6"), {{18166, 0, "1"}}), {},
         {{{{18196, 0, RV_NULL}}, {{10585, 0, kReportDividends}, {10586, 0, "6"}}}}},
    });
    // clang-format on
}

}  // namespace
