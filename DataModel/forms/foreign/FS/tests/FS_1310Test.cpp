// The compensation summary, PR and NR page: the PR and NR rows rebuilt from
// the allocation sheets, their totals and the whole-year figures with the
// NPR page, the non-resident tax with and without its gross-up, and the
// resident-tax output. Scenarios worked out by hand from the page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class Fs1310 : public CRvKitTest {};

// Three allocation sheets, numbered 1 to 3 from the last row up (the sheets
// keep the order of their numbers): an NPR sheet of group 1 (o = 500,
// p = 200, yen 300, q = 0), a PR sheet (o = 800, p = 100, q = 50) and an NR
// sheet whose foreign-tax-credit box is 1,000,000.
const std::vector<RvCell> kThreeSheets = {{24466, 2, "3"},
                                          {24466, 1, "2"},
                                          {24466, 0, "1"},
                                          {24490, 0, "0"},
                                          {24492, 0, "1"},
                                          {24528, 0, "500", IDC_IC_INPUT},
                                          {24530, 0, "200", IDC_IC_INPUT},
                                          {24532, 0, "0"},
                                          {24539, 0, "1"},
                                          {24562, 0, "1"},
                                          {24560, 0, "300"},
                                          {24490, 1, "1"},
                                          {24528, 1, "800", IDC_IC_INPUT},
                                          {24530, 1, "100", IDC_IC_INPUT},
                                          {24532, 1, "50"},
                                          {24490, 2, "2"},
                                          {24537, 2, "1000000", IDC_IC_INPUT},
                                          {24308, 0, "1000"}};

TEST_F(Fs1310, RowsTotalsAndTheWholeYear)
{
    // clang-format off
    RunLoaded({"FS"}, {{24540, 3}}, {
        {__LINE__, "one sheet of each type", kThreeSheets,
         {{24422, 0, "2"}, {24423, 0, "From Sheet2"}, {24424, 0, "900"}, {24425, 0, "800"}, {24426, 0, "100"},
          {24427, 0, "50"}, {24422, 1, kNoRow},
          {24389, 0, "900"}, {24390, 0, "800"}, {24391, 0, "100"}, {24392, 0, "50"},
          {24393, 0, "900"}, {24394, 0, "100"}, {24395, 0, "150"},
          {24322, 0, "700"}, {24323, 0, "200"}, {24325, 0, "200"},
          {24396, 0, "1600"}, {24397, 0, "300"}, {24398, 0, "350"},
          {24430, 0, "3"}, {24431, 0, "From Sheet3"}, {24432, 0, "1000000"}, {24433, 0, "1000000"},
          {24430, 1, kNoRow}, {24399, 0, "1000000"}, {24400, 0, "1000000"}, {24401, 0, "1000000"}},
         {{{{24532, 1, RV_NULL, IDC_IC_CALC}, {24537, 2, RV_NULL, IDC_IC_CALC}},
           {{24427, 0, "0"}, {24392, 0, "0"}, {24433, 0, RV_NULL}, {24432, 0, RV_NULL}, {24401, 0, RV_NULL}}},
          // the PR sheet turned NR: both NR rows in the order of the sheets
          {{{24490, 1, "2"}, {24537, 1, "5", IDC_IC_INPUT}},
           {{24422, 0, kNoRow}, {24389, 0, RV_NULL}, {24396, 0, "700"},
            {24430, 0, "2"}, {24433, 0, "5"}, {24430, 1, "3"}, {24399, 0, "5"}}}}},
    });
    // clang-format on
}

TEST_F(Fs1310, NoSheetNumberNoText)
{
    // clang-format off
    RunLoaded({"FS"}, {{24540, 1}}, {
        {__LINE__, "a PR sheet without a number", {{24490, 0, "1"}, {24528, 0, "1", IDC_IC_INPUT}},
         {{24422, 0, RV_NULL}, {24423, 0, RV_NULL}, {24425, 0, "1"}}},
        {__LINE__, "a sheet without a residence type is in neither table", {{24490, 0, RV_NULL}},
         {{24422, 0, kNoRow}, {24430, 0, kNoRow}}},
    });
    // clang-format on
}

TEST_F(Fs1310, TheNonResidentTax)
{
    struct Case {
        int line;
        const char* grossUp;    // 24402
        const char* deduction;  // 24406
        const char *e, *d, *c, *b, *a, *x, *y;
    };
    const Case cases[] = {
        {__LINE__, "0", RV_NULL, "0", "1000000", "1000000", "1000000", "200000", "4200", "204200"},
        {__LINE__, "0", "100000", "0", "1000000", "900000", "900000", "180000", "3780", "183700"},
        // passes: Y = 408,400, 287,500, 262,800, 257,700, 256,600, 256,400, 256,400
        {__LINE__, "1", RV_NULL, "256400", "1256400", "1256400", "1256000", "251200", "5275", "256400"},
        {__LINE__, "1", "100000", "230700", "1230700", "1130700", "1130000", "226000", "4746", "230700"},
    };
    for (const Case& c : cases) {
        // clang-format off
        Run({"FS"}, {"RvFS_1310"}, {
            {c.line, "NR amount 1,000,000",
             {{24401, 0, "1000000", IDC_IC_INPUT}, {24402, 0, c.grossUp}, {24406, 0, c.deduction}},
             {{24404, 0, c.e}, {24405, 0, c.d}, {24408, 0, c.c}, {24409, 0, c.b}, {24410, 0, c.a},
              {24411, 0, c.x}, {24412, 0, c.y}}},
        });
        // clang-format on
    }
    // clang-format off
    Run({"FS"}, {"RvFS_1310"}, {
        {__LINE__, "the gates follow the gross-up code",
         {{24401, 0, "1000000", IDC_IC_INPUT}, {24406, 0, "100000"}},
         {{24402, 0, "0"}, {24403, 0, RV_NULL}, {24407, 0, RV_NULL}},
         {{{{24402, 0, "1"}}, {{24403, 0, "1000000"}, {24407, 0, "100000"}}},
          {{{24402, 0, RV_NULL}}, {{24403, 0, RV_NULL}, {24407, 0, RV_NULL}, {24404, 0, "0"}}}}},
        {__LINE__, "gross-up without an amount or a deduction: no pass, every figure 0", {{24402, 0, "1"}},
         {{24404, 0, "0"}, {24405, 0, "0"}, {24408, 0, "0"}, {24409, 0, "0"}, {24410, 0, "0"}, {24411, 0, "0"},
          {24412, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(Fs1310, TheResidentTaxOutput)
{
    const std::vector<RvCell> amounts = {{24401, 0, "1000000", IDC_IC_INPUT}, {24406, 0, "100000"}, {24415, 0, "30"}};
    // clang-format off
    Run({"FS"}, {"RvFS_1310"}, {
        {__LINE__, "starts at None", amounts,
         {{24418, 0, "0"}, {24417, 0, "None"}, {24413, 0, "None"}, {24414, 0, RV_NULL}, {24416, 0, "30"}},
         {{{{24418, 0, "1"}}, {{24413, 0, "Include (AI)"}, {24414, 0, "900000"}, {24416, 0, "900030"},
                               {24417, 0, "None"}}},
          {{{24418, 0, RV_NULL}}, {{24413, 0, "Include (AI)"}, {24414, 0, "900000"}}},
          {{{24418, 0, "0"}}, {{24413, 0, "None"}, {24414, 0, RV_NULL}, {24416, 0, "30"}}}}},
    });
    // clang-format on
}

}  // namespace
