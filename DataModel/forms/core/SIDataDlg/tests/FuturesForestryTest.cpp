// The futures dialog D3200 and the forestry dialog D3210: the futures
// figures follow the selected futures forms alone, and both show section E's
// figures, the carry-forward ones only without the loss return. The futures
// forms, section E and the form selection are stand-in inputs.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FuturesForestry : public CRvKitTest {
protected:
    // The futures statement's totals and the appendix's deductions calculate:
    // they stand in by hand.
    FuturesForestry() { m_StandInFirst = {12503, 12510, 12612, 12620, 12629}; }
};

TEST_F(FuturesForestry, FuturesFiguresFollowTheSelectedForms)
{
    const std::vector<RvCell> statement = {{12503, 0, "1000"}, {12503, 1, "500"}, {12510, 0, "100"}, {12510, 2, "20"}};
    // clang-format off
    Run({"SIDataDlg"}, {
        {__LINE__, "the statement not selected: nothing, whatever the choice", Join({statement, {{3217, 0, "1"}}}),
         {{3218, 0, RV_NULL}, {3219, 0, RV_NULL}, {3223, 0, RV_NULL}}},
        {__LINE__, "the statement selected: every row summed",
         Join({statement, {{375, 0, "420"}, {371, 0, "TRUE"}, {3217, 0, "1"}}}),
         {{3218, 0, "1500"}, {3219, 0, "120"}, {3223, 0, RV_NULL}}},
        {__LINE__, "selected in a later row of the selection",
         Join({statement, {{375, 0, "60"}, {371, 0, "FALSE"}, {375, 1, "420"}, {371, 1, "TRUE"}}}),
         {{3218, 0, "1500"}}},
        {__LINE__, "in the selection but not selected", Join({statement, {{375, 0, "420"}, {371, 0, "FALSE"}}}),
         {{3218, 0, RV_NULL}}},
        {__LINE__, "the appendix selected with one loss amount", {{375, 0, "430"}, {371, 0, "TRUE"}, {12620, 0, "-70"}},
         {{3223, 0, "-70"}, {3218, 0, RV_NULL}}},
        {__LINE__, "the appendix's three loss amounts added",
         {{375, 0, "430"}, {371, 0, "TRUE"}, {12612, 0, "1"}, {12620, 0, "20"}, {12629, 0, "300"}},
         {{3223, 0, "321"}}},
    });
    // clang-format on
}

TEST_F(FuturesForestry, FiguresShownFromSectionE)
{
    const std::vector<RvCell> sectionE = {{8273, 0, "1"}, {8275, 0, "2"}, {8277, 0, "3"}, {8286, 0, "4"},
                                          {8283, 0, "5"}, {8291, 0, "6"}, {8293, 0, "7"}};
    // Section E's items exist: its figures stand in as plain inputs here.
    for (const RvCell& c : sectionE)
        m_StandInFirst.push_back(c.id);
    // clang-format off
    Run({"SIDataDlg"}, {"RvSIDataDlg"}, {
        {__LINE__, "without the loss return", sectionE,
         {{3220, 0, "1"}, {3222, 0, "2"}, {3221, 0, "3"}, {3227, 0, "4"}, {3228, 0, "5"}, {3230, 0, "6"},
          {3229, 0, "7"}}},
        {__LINE__, "the loss return: no carry-forward figures", Join({sectionE, {{375, 0, "60"}, {371, 0, "TRUE"}}}),
         {{3220, 0, "1"}, {3222, 0, RV_NULL}, {3221, 0, RV_NULL}, {3227, 0, "4"}, {3228, 0, "5"},
          {3230, 0, RV_NULL}, {3229, 0, RV_NULL}}},
        {__LINE__, "the forestry figures are plain inputs", {{3224, 0, "900"}, {3225, 0, "100"}, {3226, 0, "50"}},
         {{3224, 0, "900"}, {3225, 0, "100"}, {3226, 0, "50"}}},
    });
    // clang-format on
}

TEST_F(FuturesForestry, StartingModes)
{
    MakeFamilies({"SIDataDlg"});
    for (int id : {3218, 3219, 3223})
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;
    for (int id : {3222, 3230})
        EXPECT_EQ(Mode(id), IDC_IC_CALC) << id;
    EXPECT_EQ(ValueText(3217, 0), "0");
}

}  // namespace
