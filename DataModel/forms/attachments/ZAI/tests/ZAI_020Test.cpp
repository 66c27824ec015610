// The statement of assets and liabilities with its continuation sheet and
// print copies, made through the kit's fixture: the statement lines with
// their subtotals, the four totals, the pages the lines need, the page
// mechanism of the continuation sheet and the print items of the heading.
#include "DataModel/forms/attachments/ZAI/tests/ZaiTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

using namespace kittest;
using namespace zaitest;

namespace {

class Zai020 : public CRvKitTest {};

// The plain items that the page control writes and no item reads exist as
// in an opened record.
const std::vector<std::string> kModels = {"RvZAI_020", "RvZAI_030", "RvZAI_030_Page", "RvZAI_03P"};

// n asset rows whose kinds alternate (land, building), so that every row is
// a group of its own and gives one line.
std::vector<RvCell> Lines(int n)
{
    std::vector<RvCell> cells;
    for (int r = 0; r < n; ++r) {
        cells.push_back({19736, r, r % 2 == 0 ? "1" : "2"});
        cells.push_back({19745, r, "100"});
    }
    return cells;
}

TEST_F(Zai020, StatementLinesWithSubtotalsAndTotals)
{
    const std::vector<RvCell> five = Join({Row(0, "1", "1", "1000000"), Row(1, "1", "1", "2000000"),
                                          Row(2, "2", "5", "500000"), Row(3, "3", "26", "300000"),
                                          Row(4, "1", "2", RV_NULL), {{19737, 1, "東京都港区"}, {19738, 1, "2"},
                                          {19744, 1, "1500000"}, {19746, 1, "備考"}}});
    Run({"ZAI"}, kModels, {
        {__LINE__, "two land rows across a foreign row, a loan, a building without amount", five,
         {{19917, 0, "土地"}, {19925, 0, "1000000"}, {19917, 1, "土地"}, {19918, 1, "東京都港区"},
          {19919, 1, "事業用"}, {19924, 1, "1500000"}, {19925, 1, "2000000"}, {19926, 1, "備考"},
          {19927, 1, RV_NULL}, {19917, 2, RV_NULL}, {19925, 2, RV_NULL}, {19927, 2, "(土地計)"},
          {19928, 2, "(               )"}, {19929, 2, "3000000"}, {19917, 3, "借入金"}, {19925, 3, "300000"},
          {19927, 3, RV_NULL}, {19917, 4, "建物"}, {19925, 4, RV_NULL}, {19917, 5, "<no item>"},
          {19908, 0, "500000"}, {19909, 0, RV_NULL}, {19911, 0, "3500000"}, {19912, 0, "300000"},
          {19987, 0, "1"}, {19915, 0, "1"}, {19984, 0, RV_NULL}, {19985, 0, RV_NULL}, {19985, 1, "<no item>"}}},
        {__LINE__, "no rows: no lines, one page, every total null", {},
         {{19917, 0, "<no item>"}, {19987, 0, "1"}, {19908, 0, RV_NULL}, {19911, 0, RV_NULL},
          {19912, 0, RV_NULL}}},
        {__LINE__, "kinds 1, 2, 1 make three groups", Join({Row(0, "1", "1", "1"), Row(1, "1", "2", "2"),
                                                            Row(2, "3", "1", "4")}),
         {{19917, 0, "土地"}, {19917, 1, "建物"}, {19917, 2, "土地"}, {19917, 3, "<no item>"}}},
        {__LINE__, "a subtotal of empty amounts is null", Join({Row(0, "3", "27", RV_NULL), Row(1, "3", "27", RV_NULL)}),
         {{19927, 2, "(未払金計)"}, {19929, 2, RV_NULL}, {19912, 0, RV_NULL}}},
        {__LINE__, "foreign securities: kinds 6 to 8 and 10 to 12, not 9",
         Join({Row(0, "2", "6", "1"), Row(1, "2", "9", "20"), Row(2, "2", "12", "300"), Row(3, "2", "26", "4000")}),
         {{19908, 0, "4321"}, {19909, 0, "301"}, {19911, 0, "4321"}, {19917, 0, "<no item>"}}},
    });
}

// The summary tables take the statements' totals as the statements compute
// them from the same rows.
TEST_F(Zai020, TheSummaryTablesTakeTheStatementsTotals)
{
    Run({"ZAI"}, kModels, {
        {__LINE__, "five rows", Join({Row(0, "1", "1", "1000000"), Row(1, "1", "1", "2000000"),
                                      Row(2, "2", "5", "500000"), Row(3, "3", "26", "300000"), Row(4, "1", "2", RV_NULL)}),
         {{19829, 0, "500000"}, {19830, 0, "3500000"}, {19831, 0, RV_NULL}, {19832, 0, RV_NULL},
          {19836, 0, "300000"}, {20065, 0, "500000"}, {20091, 0, "500000"}}},
        {__LINE__, "listed shares here and abroad", Join({Row(0, "1", "6", "1000"), {{19744, 0, "500"}},
                                                          Row(1, "2", "6", "200")}),
         {{19803, 0, "1000"}, {19804, 0, "500"}, {19909, 0, "200"}, {19831, 0, "200"}, {19832, 0, "1200"},
          {20066, 0, "200"}}},
        {__LINE__, "an empty category counts only in the total of assets", Join({Row(0, RV_NULL, "1", "70")}),
         {{19911, 0, "70"}, {19830, 0, "70"}, {19798, 0, RV_NULL}, {19908, 0, RV_NULL}, {19917, 0, "<no item>"}}},
    });
}

TEST_F(Zai020, PagesAndTheContinuationSheet)
{
    Run({"ZAI"}, kModels, {
        {__LINE__, "18 lines: one page", Lines(18), {{19987, 0, "1"}, {19915, 0, "1"}, {19984, 0, RV_NULL}}},
        {__LINE__, "19 lines: two pages", Lines(19),
         {{19987, 0, "2"}, {19915, 0, "2"}, {19984, 0, "2"}, {19985, 0, "2"}, {19985, 1, "<no item>"}}},
        {__LINE__, "39 lines: two pages", Lines(39), {{19987, 0, "2"}}},
        {__LINE__, "40 lines: three pages", Lines(40),
         {{19987, 0, "3"}, {19915, 0, "3"}, {19984, 0, "3"}, {19985, 0, "2"}, {19985, 1, "3"},
          {19985, 2, "<no item>"}}},
        {__LINE__, "10 lines and text in page row 2", Join({Lines(10), {{19988, 2, "x"}}}),
         {{19987, 0, "1"}, {19915, 0, "4"}, {19984, 0, "4"}, {19985, 0, "2"}, {19985, 1, "3"}, {19985, 2, "4"}}},
        {__LINE__, "one page of lines and text in page row 0: two pages", Join({Lines(10), {{19988, 0, "x"}}}),
         {{19915, 0, "2"}, {19984, 0, "2"}, {19985, 0, "2"}, {19985, 1, "<no item>"}}},
        {__LINE__, "page rows holding only their row number do not count", Join({Lines(10), {{19988, 1, RV_ROWS}}}),
         {{19915, 0, "1"}, {19984, 0, RV_NULL}, {19985, 0, RV_NULL}, {19985, 1, "<no item>"}}},
        {__LINE__, "five pages of lines and text in page row 0", Join({Lines(82), {{19989, 0, "x"}}}),
         {{19987, 0, "5"}, {19915, 0, "5"}, {19984, 0, "5"}, {19985, 0, "2"}, {19985, 3, "5"}}},
    });
}

TEST_F(Zai020, HeadingCopiesAndPrintItems)
{
    const std::vector<RvCell> home = {{3294, 0, "0", 2}, {29, 0, "東京都"}, {38, 0, "03"}, {42, 0, "1"},
                                      {20, 0, "0123"},   {24, 0, "123456789012"}};
    Run({"ZAI"}, kModels, {
        {__LINE__, "every option on", Join({home, {{12, 0, "6"}}}),
         {{19884, 0, "東京都"}, {19885, 0, "東京都"}, {19938, 0, "東京都"}, {19960, 0, "東京都"},
          {19961, 0, "東京都"}, {20000, 0, "東京都"}, {19896, 0, "TRUE"}, {19897, 0, "TRUE"},
          {19878, 0, "FALSE"}, {19879, 0, "FALSE"}, {19876, 0, "0123"}, {19944, 0, "123456789012"},
          {19877, 0, "06"}, {19933, 0, "6"}, {19934, 0, "06"}, {19953, 0, "06"}, {19995, 0, "6"},
          {19996, 0, "06"}, {19902, 0, "03"}, {19972, 0, "TRUE"}, {20006, 0, "TRUE"}}},
        {__LINE__, "address off: the print items go, the copies stay", Join({home, {{884, 0, "FALSE"}}}),
         {{19884, 0, "東京都"}, {19885, 0, RV_NULL}, {19879, 0, RV_NULL}, {19938, 0, "東京都"}}},
        {__LINE__, "telephone off: marks and numbers null", Join({home, {{886, 0, "FALSE"}, {908, 0, "FALSE"}}}),
         {{19897, 0, RV_NULL}, {19903, 0, RV_NULL}, {19896, 0, "TRUE"}, {20006, 0, RV_NULL}}},
        {__LINE__, "year options off", Join({home, {{12, 0, "6"}, {883, 0, "FALSE"}, {890, 0, "FALSE"},
                                                    {898, 0, "FALSE"}, {905, 0, "FALSE"}}}),
         {{19877, 0, RV_NULL}, {19933, 0, RV_NULL}, {19934, 0, RV_NULL}, {19953, 0, RV_NULL},
          {19995, 0, RV_NULL}, {19996, 0, RV_NULL}}},
        {__LINE__, "options on and no year", {}, {{19877, 0, RV_NULL}, {19934, 0, RV_NULL}, {19995, 0, RV_NULL},
                                                  {19996, 0, RV_NULL}}},
        {__LINE__, "personal number off", Join({home, {{893, 0, "FALSE"}}}), {{19944, 0, RV_NULL}}},
    });
}

}  // namespace
