// What the tests of return form B, page 1 share: the page's items made
// through the item index, the figures of other families that it reads given
// by hand (they stand in, so that an empty return leaves them null), and
// settings of the test's own.
#pragma once

#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

namespace sisbtest {

using namespace kittest;

class CSisbTest : public CRvKitTest {
protected:
    CSisbTest()
    {
        // Page 1's tests give the figures of page 2 that it reads by hand
        // too: the withholding totals, the premium boxes as shown, the person
        // deductions of dialog D3360 and the deduction switch 9531 (which
        // starts FALSE on page 2; here it may be null).
        m_StandInFirst = OtherFamilies();
        for (int id : {9301, 9304, 9341, 9345, 9519, 9520, 9521, 9522, 9523, 9524, 9525, 9531})
            m_StandInFirst.push_back(id);
        // The family-employee total and the business-tax figures of page 2
        // likewise.
        for (int id : {9465, 9496})
            m_StandInFirst.push_back(id);
    }

    // Calculated items of other families that the page reads: the scenarios
    // give them their figures.
    static std::vector<RvStandIn> OtherFamilies()
    {
        return {7518, 7548, 7549, 7780, 7781, 7782, 7788, 7824, 7831, 7832, 7836, 7842, 7845, 7851, 7854,
                7859, 7865, 7868, 7873, 7881, 7885, 7888, 7892, 7893, 7896, 7900, 7903, 7907, 7915, 7920,
                7926, 7928, 7941, 7946, 7952, 7954, 7970, 7977, 7619, 7620, 8016, 8286, 8318};
    }

    // Every item of the page and of its copy, as an opened record has them.
    void Page(const std::vector<RvScenario>& scenarios) { Run({"SISB"}, {"RvSISB_100", "RvSISB_10P"}, scenarios); }

    void PageWithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Page({s.run});
            ExpectModesOf(s);
        }
    }

    void ForeignModule() { m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n"); }

    // Settings of the test's own: no foreign-tax add-on unless a test says so.
    helpertest::SettingsFolder m_Settings;
};

// The tests of page 2: its own items calculate; page 1 and its copy are made
// too (page 2 copies their heading lines), and every item of page 2's models,
// as an opened record has them.
class CSisbPage2Test : public CSisbTest {
protected:
    CSisbPage2Test() { m_StandInFirst = OtherFamilies(); }

    void Page2(const std::vector<RvScenario>& scenarios) { Run({"SISB"}, kPage2Models, scenarios); }

    void Page2WithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Page2({s.run});
            ExpectModesOf(s);
        }
    }

    static inline const std::vector<std::string> kPage2Models = {"RvSISB_100",           "RvSISB_10P",
                                                                 "RvSISB_200",           "RvSISB_200_Syotoku",
                                                                 "RvSISB_200_SogoKazei", "RvSISB_200_SyakaiShokibo",
                                                                 "RvSISB_200_TitleBoard"};
};

// The tests of page 2's lists and copies: every model of the page's group,
// the copy sheet and the list rows included.
class CSisbPage2ListsTest : public CSisbPage2Test {
protected:
    void Lists(const std::vector<RvScenario>& scenarios) { Run({"SISB"}, kListModels, scenarios); }

    void ListsWithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Lists({s.run});
            ExpectModesOf(s);
        }
    }

    static inline const std::vector<std::string> kListModels = {
        "RvSISB_100",           "RvSISB_10P",          "RvSISB_200",         "RvSISB_20P",
        "RvSISB_200_Syotoku",   "RvSISB_200_SogoKazei", "RvSISB_200_SyakaiShokibo", "RvSISB_200_Syakai_List",
        "RvSISB_200_Shokibo_List", "RvSISB_200_Shinzoku", "RvSISB_200_Senjusha", "RvSISB_200_TitleBoard"};
};

}  // namespace sisbtest
