// What the tests of return form A, page 1 share: the page's items made
// through the item index, the figures of the income by kind, the return
// calculation and the income-detail dialogs given by hand (they stand in, so
// that an empty return leaves them null), settings of the test's own, and
// scenarios that check the modes of input-or-calculated items after their
// last step.
#pragma once

#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <functional>
#include <vector>

namespace sisatest {

using namespace kittest;

class CSisaTest : public CRvKitTest {
protected:
    CSisaTest()
    {
        // Calculated items of other families that the page reads: the
        // scenarios give them their figures. Page 1's tests give the figures
        // of page 2 that it reads by hand too: the tax withheld (8686, 8689),
        // the premium totals (8696, 8700) and the person deductions of dialog
        // D3360.
        m_StandInFirst = OtherFamilies();
        for (int id : {8686, 8689, 8696, 8700, 8818, 8819, 8820, 8821, 8822, 8823, 8824})
            m_StandInFirst.push_back(id);
    }

    static std::vector<RvStandIn> OtherFamilies()
    {
        return {87, 3021, 3031, 3040, 3074, 3022, 3032, 3041, 3075, 7548, 7549, 7577, 7578, 7579, 7581, 7582, 7583,
                7595, 7596, 7625, 7765, 7781, 7782, 7788, 7822, 7868, 7873, 7881, 7885, 7888, 7892, 7893, 7896, 7900,
                7903, 7907, 7977,
                // the credits of the donation and the renovation statements
                11258, 11284, 11309, 11328,
                // the residents' foreign tax credit statement: its credits
                11662, 11665,
                // the totals of the medical-expense and self-medication statements
                10728, 10729, 10785, 10786,
                // the distribution-time foreign tax credit statement
                11726, 11727, 11737, 11739, 11742, 11745};
    }

    // Every item of the page and the copy, the plain inputs that no item
    // reads (the date parts of 8425) included, as an opened record has them.
    void Page(const std::vector<RvScenario>& scenarios) { Run({"SISA"}, {"RvSISA_100", "RvSISA_10P"}, scenarios); }

    // The same for page 2 and its copy (page 1 made too: page 2 copies its
    // header lines).
    void Page2(const std::vector<RvScenario>& scenarios)
    {
        Run({"SISA"}, {"RvSISA_100", "RvSISA_10P", "RvSISA_200", "RvSISA_20P"}, scenarios);
    }

    void PageWithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Page({s.run});
            ExpectModesOf(s);
        }
    }

    // Settings of the test's own: no foreign-tax add-on unless a test says so.
    helpertest::SettingsFolder m_Settings;
};

// The tests of page 2: its own items calculate.
class CSisaPage2Test : public CSisaTest {
protected:
    CSisaPage2Test() { m_StandInFirst = OtherFamilies(); }
};

}  // namespace sisatest
