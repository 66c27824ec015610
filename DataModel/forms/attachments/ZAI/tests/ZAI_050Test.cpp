// The statement of foreign assets and its print copy, made through the kit's
// fixture: the lines of the foreign rows, the total, the pages the lines
// need, the page mechanism with its page numbers 1 to n, the disable flag
// and the header print items.
#include "DataModel/forms/attachments/ZAI/tests/ZaiTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

using namespace kittest;
using namespace zaitest;

namespace {

class Zai050 : public CRvKitTest {};

// The plain items that the page control writes and no item reads exist as
// in an opened record.
const std::vector<std::string> kModels = {"RvZAI_050", "RvZAI_050_Page"};

// n foreign rows whose kinds alternate, one line each.
std::vector<RvCell> Lines(int n)
{
    std::vector<RvCell> cells;
    for (int r = 0; r < n; ++r) {
        cells.push_back({19735, r, "2"});
        cells.push_back({19736, r, r % 2 == 0 ? "1" : "2"});
    }
    return cells;
}

TEST_F(Zai050, LinesOfTheForeignRowsAndTheTotal)
{
    Run({"ZAI"}, kModels, {
        {__LINE__, "one foreign deposit among assets and debts",
         Join({Row(0, "1", "1", "1000000"), Row(1, "1", "1", "2000000"), Row(2, "2", "5", "500000"),
               Row(3, "3", "26", "300000"), Row(4, "1", "2", RV_NULL), {{19739, 2, "米国"}, {19737, 2, "普通預金"}}}),
         {{20177, 0, "預貯金"}, {20178, 0, "普通預金"}, {20180, 0, "米国"}, {20186, 0, "500000"},
          {20177, 1, "<no item>"}, {20170, 0, "500000"}, {20175, 0, "1"}, {20172, 0, "1"}, {20173, 0, "1"},
          {20173, 1, "<no item>"}}},
        {__LINE__, "a run continues across rows of other categories",
         Join({Row(0, "2", "13", "10"), Row(1, "1", "5", "7"), Row(2, "2", "13", RV_NULL), Row(3, "2", "0", "5")}),
         {{20177, 0, "貸付金"}, {20177, 1, "貸付金"}, {20188, 2, "(貸付金計)"}, {20189, 2, "(               )"},
          {20190, 2, "10"}, {20177, 2, RV_NULL}, {20177, 3, ""}, {20186, 3, "5"}, {20177, 4, "<no item>"},
          {20170, 0, "15"}}},
        {__LINE__, "no foreign rows", Row(0, "1", "1", "1"),
         {{20177, 0, "<no item>"}, {20170, 0, RV_NULL}, {20175, 0, "1"}, {20172, 0, "1"}, {20173, 0, "1"}}},
    });
}

TEST_F(Zai050, Pages)
{
    Run({"ZAI"}, kModels, {
        {__LINE__, "15 lines: one page", Lines(15), {{20175, 0, "1"}, {20172, 0, "1"}, {20173, 1, "<no item>"}}},
        {__LINE__, "16 lines: two pages", Lines(16),
         {{20175, 0, "2"}, {20172, 0, "2"}, {20173, 0, "1"}, {20173, 1, "2"}, {20173, 2, "<no item>"}}},
        {__LINE__, "30 lines: two pages", Lines(30), {{20175, 0, "2"}}},
        {__LINE__, "31 lines: three pages", Lines(31), {{20175, 0, "3"}, {20172, 0, "3"}}},
        {__LINE__, "31 lines and text in page row 4", Join({Lines(31), {{20193, 4, "x"}}}),
         {{20175, 0, "3"}, {20172, 0, "5"}, {20173, 0, "1"}, {20173, 2, "3"}, {20173, 4, "5"},
          {20173, 5, "<no item>"}}},
        {__LINE__, "page rows holding only their row number do not count", {{20192, 3, RV_ROWS}},
         {{20172, 0, "1"}, {20173, 1, "<no item>"}}},
    });
}

TEST_F(Zai050, DisableFlagAndPrintItems)
{
    const std::vector<RvCell> home = {{3294, 0, "0", 2}, {29, 0, "東京都"}, {42, 0, "1"}, {24, 0, "123456789012"}};
    Run({"ZAI"}, kModels, {
        {__LINE__, "no switch", {}, {{20137, 0, "TRUE"}}},
        {__LINE__, "switch 1", {{20136, 0, "1"}}, {{20137, 0, "FALSE"}}},
        {__LINE__, "switch 2", {{20136, 0, "2"}}, {{20137, 0, "TRUE"}}},
        {__LINE__, "header copies and print items", Join({home, {{12, 0, "6"}}}),
         {{20146, 0, "東京都"}, {20147, 0, "東京都"}, {20205, 0, "東京都"}, {20158, 0, "TRUE"},
          {20159, 0, "TRUE"}, {20212, 0, "TRUE"}, {20140, 0, "FALSE"}, {20141, 0, "FALSE"},
          {20211, 0, "123456789012"}, {20139, 0, "06"}, {20200, 0, "6"}, {20201, 0, "06"}}},
        {__LINE__, "options off", Join({home, {{12, 0, "6"}, {936, 0, "FALSE"}, {942, 0, "FALSE"}, {945, 0, "FALSE"}}}),
         {{20146, 0, "東京都"}, {20147, 0, RV_NULL}, {20141, 0, RV_NULL}, {20200, 0, RV_NULL},
          {20201, 0, RV_NULL}, {20211, 0, RV_NULL}, {20205, 0, "東京都"}}},
        {__LINE__, "options on, no year", {}, {{20139, 0, RV_NULL}, {20200, 0, RV_NULL}, {20201, 0, RV_NULL}}},
    });
}

}  // namespace
