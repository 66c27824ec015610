// Page 2 of the land and building transfer breakdown, made through the kit's
// fixture: the printed form's check boxes follow the dialog checks of their
// own property row, the bracket frames follow their texts, and the dates keep
// their parts per row. Expected values are worked out by hand from the page's
// rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class LandBuildingPage2 : public CRvKitTest {};

// The 22 form checks and the dialog check each follows, in the pairing of the
// form (the sale checks pair out of ID order).
const std::vector<std::pair<int, int>> kChecks = {
    {12753, 12817}, {12754, 12818}, {12755, 12819}, {12756, 12820}, {12757, 12821}, {12758, 12822},
    {12759, 12823}, {12764, 12824}, {12765, 12825}, {12766, 12826}, {12767, 12827}, {12768, 12828},
    {12771, 12829}, {12782, 12830}, {12783, 12831}, {12784, 12832}, {12785, 12833}, {12877, 12883},
    {12878, 12885}, {12879, 12886}, {12880, 12884}, {12881, 12887}};

TEST_F(LandBuildingPage2, ANewPropertyHasEveryCheckFalseAndNoFrame)
{
    std::vector<RvCell> expects;
    for (const auto& [form, dialog] : kChecks) {
        expects.push_back({form, 1, "FALSE"});
        expects.push_back({dialog, 1, "FALSE"});
    }
    for (int frame : {12844, 12852, 12860, 12868, 12876})
        expects.push_back({frame, 1, RV_NULL});
    Run({"SITE_JY"}, {{__LINE__, "two properties", {{12746, 1, RV_ROWS}}, expects}});
}

// Each dialog check set TRUE alone, in row 2 of three properties: only its
// form check of row 2 turns TRUE.
TEST_F(LandBuildingPage2, EachFormCheckFollowsItsDialogCheckInItsOwnRow)
{
    std::vector<RvScenario> scenarios;
    for (const auto& [form, dialog] : kChecks) {
        std::vector<RvCell> expects;
        for (const auto& [other, source] : kChecks)
            expects.push_back({other, 2, other == form ? "TRUE" : "FALSE"});
        expects.push_back({form, 0, "FALSE"});
        expects.push_back({form, 1, "FALSE"});
        scenarios.push_back({__LINE__, Stored("dialog check " + std::to_string(dialog)),
                             {{12746, 2, RV_ROWS}, {dialog, 2, "TRUE"}},
                             expects,
                             {{{{dialog, 2, "FALSE"}}, {{form, 2, "FALSE"}}}}});
    }
    Run({"SITE_JY"}, scenarios);
}

TEST_F(LandBuildingPage2, TheSaleChecksPairOutOfIdOrder)
{
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "borrowing (12884) marks 12880, not 12878",
         {{12746, 0, RV_ROWS}, {12884, 0, "TRUE"}}, {{12880, 0, "TRUE"}, {12878, 0, "FALSE"}, {12879, 0, "FALSE"}}},
        {__LINE__, "asset (12885) marks 12878",
         {{12746, 0, RV_ROWS}, {12885, 0, "TRUE"}}, {{12878, 0, "TRUE"}, {12880, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(LandBuildingPage2, TheBracketFramesFollowTheirTexts)
{
    const char* frame = "(          )";
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "any text shows the frame beside it",
         {{12746, 1, RV_ROWS}, {12843, 1, "abc"}, {12851, 1, "123"}, {12859, 1, "0"}, {12867, 1, "甲"}, {12875, 1, " "}},
         {{12844, 1, frame}, {12852, 1, frame}, {12860, 1, frame}, {12868, 1, frame}, {12876, 1, frame},
          {12844, 0, RV_NULL}, {12852, 0, RV_NULL}},
         {{{{12843, 1, RV_NULL}}, {{12844, 1, RV_NULL}, {12852, 1, frame}}}}},
    });
    // clang-format on
}

// A date of a property row and its era, year, month and day, both ways.
TEST_F(LandBuildingPage2, TheDatesKeepTheirPartsPerRow)
{
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "the sale date of property 2",
         {{12746, 1, RV_ROWS}, {12792, 1, "20240315"}},
         {{12793, 1, "5"}, {12794, 1, "6"}, {12795, 1, "3"}, {12796, 1, "15"}, {12792, 0, RV_NULL},
          {12793, 0, RV_NULL}}},
        {__LINE__, "a date from its parts",
         {{12746, 0, RV_ROWS}, {12846, 0, "4"}, {12847, 0, "30"}, {12848, 0, "4"}, {12849, 0, "1"}},
         {{12845, 0, "20180401"}}},
        {__LINE__, "a part missing: no date",
         {{12746, 0, RV_ROWS}, {12789, 0, "6"}, {12790, 0, "3"}, {12791, 0, "1"}},
         {{12787, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
