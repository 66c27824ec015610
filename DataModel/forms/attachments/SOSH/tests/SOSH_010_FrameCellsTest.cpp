// The transmission form's header, its checklist switch and the checklist
// cells, as scenario tables worked out by hand from the form's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class SoshFrame : public CRvKitTest {
protected:
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SOSH"}, scenarios); }
    void RunWithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Run({s.run});
            ExpectModesOf(s);
        }
    }
};

// The cells of the checklist, every one of them, in item order.
const std::vector<int> kCells = {18388, 18390, 18391, 18393, 18394, 18396, 18397, 18399, 18401, 18403, 18405,
                                 18407, 18409, 18411, 18413, 18415, 18417, 18419, 18421, 18423, 18427, 18429,
                                 18431, 18433, 18435, 18437, 18439, 18441, 18442, 18444, 18446, 18447, 18449,
                                 18451, 18452, 18454, 18456, 18457, 18459, 18461, 18462, 18464, 18465};

// Both places of the basic information filled in.
const std::vector<RvCell> kPlaces = {{25, 0, "100"}, {26, 0, "0001"}, {29, 0, "東京都"}, {30, 0, "千代田区"},
                                     {47, 0, "530"}, {48, 0, "0002"}, {51, 0, "大阪府"}, {52, 0, "北区"}};

TEST_F(SoshFrame, HeaderFollowsTheJurisdiction)
{
    const std::vector<RvCell> domicile = {{18385, 0, "100"}, {18386, 0, "0001"}, {18387, 0, "東京都千代田区"}};
    const std::vector<RvCell> other = {{18385, 0, "530"}, {18386, 0, "0002"}, {18387, 0, "大阪府北区"}};
    // clang-format off
    Run({
        {__LINE__, "no jurisdiction chosen: the other place", Join(kPlaces, {{19, 0, N}}), other},
        {__LINE__, "domicile (0)", Join(kPlaces, {{19, 0, "0"}}), domicile},
        {__LINE__, "residence (1)", Join(kPlaces, {{19, 0, "1"}}), other},
        {__LINE__, "place of business (2)", Join(kPlaces, {{19, 0, "2"}}), other},
        {__LINE__, "the two lines joined with nothing between", {{19, 0, "0"}, {29, 0, "A"}, {30, 0, "B"}},
         {{18387, 0, "AB"}, {18385, 0, N}}},
        {__LINE__, "the first line alone", {{19, 0, "1"}, {51, 0, "A"}}, {{18387, 0, "A"}}},
        {__LINE__, "domicile, then the residence", Join(kPlaces, {{19, 0, "0"}}), domicile,
         {{{{19, 0, "1"}}, other}}},
    });
    // clang-format on
}

std::vector<RvModeAt> AllCells(int mode)
{
    std::vector<RvModeAt> modes;
    for (int id : kCells)
        modes.push_back({id, 0, mode});
    return modes;
}

TEST_F(SoshFrame, SwitchLocksAndSetsTheModesOfAllCells)
{
    // clang-format off
    RunWithModes({
        {{__LINE__, "switch 0 at first: calculated", {}, {{18382, 0, "0"}, {18383, 0, "TRUE"}}}, AllCells(4)},
        {{__LINE__, "switch null: calculated", {{18382, 0, N}}, {{18383, 0, "TRUE"}}}, AllCells(4)},
        {{__LINE__, "switch 1: typed", {{18382, 0, "1"}}, {{18383, 0, "FALSE"}}}, AllCells(1)},
        {{__LINE__, "switch 2: typed", {{18382, 0, "2"}}, {{18383, 0, "FALSE"}}}, AllCells(1)},
        {{__LINE__, "switch 1, then back to 0", {{18382, 0, "1"}}, {{18383, 0, "FALSE"}},
          {{{{18382, 0, "0"}}, {{18383, 0, "TRUE"}}}}}, AllCells(4)},
    });
    // clang-format on
}

TEST_F(SoshFrame, CellsFollowTheirFlagsOnlyWhileCalculated)
{
    // Nothing selected: the cover page cell 00090 is brought (no request for
    // correction), every other cell is 0.
    std::vector<RvCell> nothing;
    for (int id : kCells)
        nothing.push_back({id, 0, id == 18388 ? "1" : "0"});
    // clang-format off
    Run({
        {__LINE__, "nothing selected: only 00090, never null", {}, nothing},
        {__LINE__, "income breakdown (150): 00330 brought, 00340 stays 0 though its flag is 1", Selected({"150"}),
         {{18410, 0, "TRUE"}, {18412, 0, "TRUE"}, {18409, 0, "1"}, {18411, 0, "0"}}},
        {__LINE__, "typed 0 over a brought cell stays 0 until the switch goes back",
         {{18382, 0, "1"}, {18388, 0, "0"}}, {{18389, 0, "TRUE"}, {18388, 0, "0"}},
         {{{{18382, 0, "0"}}, {{18388, 0, "1"}}}}},
        {__LINE__, "typed 1 over a cell without a flag, back to calculation: 0",
         {{18382, 0, "1"}, {18390, 0, "1"}}, {{18390, 0, "1"}},
         {{{{18382, 0, "0"}}, {{18390, 0, "0"}}}}},
        {__LINE__, "in typed mode a cell does not follow its flag", {{18382, 0, "1"}},
         {{18388, 0, "1"}}, {{Selected({"8010"}), {{18389, 0, "FALSE"}, {18388, 0, "1"}}}}},
    });
    // clang-format on
}

}  // namespace
