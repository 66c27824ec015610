// What the tests of return form B, page 1 share: the page's items made
// through the item index, the figures of other families that it reads given
// by hand (they stand in, so that an empty return leaves them null), and
// settings of the test's own.
#pragma once

#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <vector>

namespace sisbtest {

using namespace kittest;

class CSisbTest : public CRvKitTest {
protected:
    CSisbTest() { m_StandInFirst = OtherFamilies(); }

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

}  // namespace sisbtest
