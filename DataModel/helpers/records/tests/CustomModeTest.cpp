// The configuration mode of the foreign-tax add-ons, read from the settings
// on every call outside a hold and a recalculation.
#include <gtest/gtest.h>

#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"

#include <functional>
#include <memory>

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

// An input, and a calculation that reads one item and takes the mode as its
// figure, then does what it is given (between two questions of one run).
class PlainInput : public CIDInputNumber {
public:
    explicit PlainInput(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }
};

class ModeFigure : public CIDCalcNumber {
public:
    ModeFigure(int id, int read, std::function<void()> then) : CIDCalcNumber(-1), m_reads{read, -1}, m_then(std::move(then))
    {
        IDEntry(id, m_reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(static_cast<int>(RvxGetCustomMode()));
        if (m_then)
            m_then();
        return 1;
    }

private:
    int m_reads[2];
    std::function<void()> m_then;
};

// Within one recalculation every calculation gets the mode of the run's first
// question, though the settings change between two of them; the next run,
// and a question outside a run, read the settings again.
TEST(CustomMode, ARecalculationKeepsTheModeOfItsFirstQuestion)
{
    const char* second = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n";
    const char* third = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n";
    SettingsFolder folder;
    folder.Machine(second);
    CIDObject::zInitializeIDObject();
    {
        CIDModeScope modes(CIDModeScope::AutoCalc | CIDModeScope::IDException, 1);
        CIDObject::zSetIDExceptionMode(0);
        const char* next = third;
        // 61002 asks after 61001, which changes the settings once it asked.
        auto input = std::make_unique<PlainInput>(61000);
        auto first = std::make_unique<ModeFigure>(61001, 61000, [&] { folder.Machine(next); });
        auto after = std::make_unique<ModeFigure>(61002, 61001, nullptr);

        CIDObject::zSetBCDValue(61000, 0, CCmxIsValueBCD(1));
        EXPECT_EQ(CIDObject::zGetBCDValue(61001, 0).GetInt(), 2);
        EXPECT_EQ(CIDObject::zGetBCDValue(61002, 0).GetInt(), 2) << "the settings changed within the run";
        EXPECT_EQ(RvxGetCustomMode(), RvxCustomModeForeignTax03) << "outside the run";

        next = second;
        CIDObject::zSetBCDValue(61000, 0, CCmxIsValueBCD(2));
        EXPECT_EQ(CIDObject::zGetBCDValue(61001, 0).GetInt(), 3) << "the next run reads afresh";
        EXPECT_EQ(CIDObject::zGetBCDValue(61002, 0).GetInt(), 3);
        EXPECT_EQ(RvxGetCustomMode(), RvxCustomModeForeignTax02);
        CIDObject::zInitializeIDObject();
    }
}

}  // namespace
