// The configuration mode of the foreign-tax add-ons, read from the settings
// on every call.
#include <gtest/gtest.h>

#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

TEST(CustomMode, TheLastAddOnThatReadsOneWins)
{
    struct Case {
        const char* what;
        const char* machine;  // nullptr: no settings file
        RvxCustomMode mode;
    };
    const Case cases[] = {
        {"no settings at all", nullptr, RvxCustomModeNone},
        {"no Environment values", "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt\"\n", RvxCustomModeNone},
        {"first add-on", "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n", RvxCustomModeForeignTax},
        {"first add-on, another number", "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 2\n",
         RvxCustomModeNone},
        {"second add-on alone", "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n",
         RvxCustomModeForeignTax02},
        {"first and third",
         "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n"
         "dword \"ForeignTax03AddOn\" = 1\n",
         RvxCustomModeForeignTax03},
        {"all three",
         "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n"
         "dword \"ForeignTax02AddOn\" = 1\ndword \"ForeignTax03AddOn\" = 1\n",
         RvxCustomModeForeignTax03},
        {"first and second, third off",
         "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n"
         "dword \"ForeignTax02AddOn\" = 1\ndword \"ForeignTax03AddOn\" = 0\n",
         RvxCustomModeForeignTax02},
        {"second add-on as a text", "[SYOTOKU\\Rv52\\Environment]\nstring \"ForeignTax02AddOn\" = \"1\"\n",
         RvxCustomModeNone},
        {"in another product", "[SYOTOKU\\Rv53\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n", RvxCustomModeNone},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        if (c.machine)
            folder.Machine(c.machine);
        EXPECT_EQ(RvxGetCustomMode(), c.mode) << c.what;
    }
}

// Nothing is kept between calls: a changed setting is seen by the next call.
TEST(CustomMode, ReadsTheSettingsOnEveryCall)
{
    SettingsFolder folder;
    folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
    EXPECT_EQ(RvxGetCustomMode(), RvxCustomModeForeignTax02);
    folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 0\n");
    EXPECT_EQ(RvxGetCustomMode(), RvxCustomModeNone);
}

// A hold answers the mode it read when the outermost one was made, however
// the settings change meanwhile; once the last hold goes the next call reads
// the settings again.
TEST(CustomMode, AHoldKeepsTheModeItReadUntilTheOutermostGoes)
{
    SettingsFolder folder;
    folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
    {
        const RvxCustomModeHold outer;
        folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n");
        EXPECT_EQ(RvxGetCustomMode(), RvxCustomModeForeignTax02);
        {
            const RvxCustomModeHold inner;  // nested: reads nothing
            EXPECT_EQ(RvxGetCustomMode(), RvxCustomModeForeignTax02);
        }
        EXPECT_EQ(RvxGetCustomMode(), RvxCustomModeForeignTax02);
    }
    EXPECT_EQ(RvxGetCustomMode(), RvxCustomModeForeignTax03);
}

}  // namespace
