// What the transmission form's tests share: the family's items made with the
// figures of the return that they read given by hand (calculated items of
// the return pages, the income data dialog, the statements and the foreign
// sheets), and no foreign-tax add-on unless a test says so.
#pragma once

#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

namespace soshtest {

using namespace kittest;

inline constexpr const char* N = RV_NULL;

class CSoshTest : public CRvKitTest {
protected:
    CSoshTest()
    {
        m_StandInFirst = {2957,  2968,  2979,  3029,  3047,  3059,  3087,  3102,  3117,  3145,  3174,
                          3197,  3205,  3218,  7581,  8507,  8508,  8516,  8518,  9022,  9024,  9026,
                          9028,  9056,  9061,  9062,  9072,  9073,  9075,  9126,  9130,  9197,  9198,
                          9199,  10721, 10867, 10900, 24144, 24145, 24146, 24147, 24148, 24149, 24150,
                          24151, 24880, 24882, 24892, 24894, 24903, 24905, 24906, 24908};
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SOSH"}, scenarios); }
    // The foreign-tax add-on mode of the settings (0 none, 1 to 3).
    void AddOn(int mode)
    {
        static const char* const keys[] = {nullptr, "ForeignTaxAddOn", "ForeignTax02AddOn", "ForeignTax03AddOn"};
        if (mode == 0)
            m_Settings.Machine("");
        else
            m_Settings.Machine(std::string("[SYOTOKU\\Rv52\\Environment]\ndword \"") + keys[mode] + "\" = 1\n");
    }

    helpertest::SettingsFolder m_Settings;
};

}  // namespace soshtest
