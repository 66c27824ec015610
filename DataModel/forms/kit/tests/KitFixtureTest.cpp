// The kit's fixture itself: a scenario whose input the registry refuses, or
// whose input does not read back as given, fails with the scenario's line, the
// item, the row and why (the figures it checks never depended on that cell);
// the cells that only switch a mode, only give rows, or expect a refusal pass
// where they do what they say.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/tests/fixtures/RvItemCaptions.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <gtest/gtest-spi.h>

using namespace kittest;

namespace {

constexpr int kAmount = 4, kAmountRows = 42;

RV_ITEM(CTestDifference, CRvChain<CIDCalcNumber>, 61502, (61500, 61501), "+-");
RV_ITEM(CTestTyped, CRvCopy<CIDInputCalcNumber>, 61503, (61500));
// A repeating calculated copy of a repeating input, which no row group sizes.
RV_ITEM(CTestRowCopy, CRvCopy<CRvRows<CIDCalcNumber>>, 61506, (61505));

// An input that keeps whole units only: it takes 0.5 and stores 0.
class CTestWholeUnits : public CIDInputNumber {
public:
    CTestWholeUnits() : CIDInputNumber(61504) {}

protected:
    int SetBCD(CCmxIsValueBCD value) override
    {
        return CIDInputNumber::SetBCD(value.IsNull() ? value : CmxRoundBCD(value, 0, CMX_ROUND_DOWN));
    }
};

// The fixture's items, made afresh for each scenario.
class KitFixture : public CRvKitTest {
protected:
    void Make()
    {
        Input(61500, kAmount);
        Input(61501, kAmount);
        Keep(new CTestDifference);
        Keep(new CTestTyped);
        Keep(new CTestWholeUnits);
        Input(61505, kAmountRows);
        Keep(new CTestRowCopy);
    }
};

struct RefusalCase {
    RvScenario scenario;
    const char* why;  // the failure's text: the item, the row and why
};

TEST_F(KitFixture, ARefusedOrAlteredInputFailsTheScenarioWithItsLineItemRowAndWhy)
{
    // Each scenario's own results hold: only the cell fails it.
    // clang-format off
    const RefusalCase cases[] = {
        {{__LINE__, "a calculated item set", {{61500, 0, "100"}, {61502, 0, "100"}}, {{61502, 0, "100"}}},
         "item 61502 row 0: refused, the item is calculated"},
        {{__LINE__, "a calculated item set to the value it holds", {{61502, 0, RV_NULL}}, {{61502, 0, RV_NULL}}},
         "item 61502 row 0: refused, the item is calculated"},
        {{__LINE__, "an input-or-calculated item in mode 3, as made", {{61500, 0, "70"}, {61503, 0, "70"}},
          {{61503, 0, "70"}}},
         "item 61503 row 0: refused, the item is in mode 3 (calculated)"},
        {{__LINE__, "an input-or-calculated item switched to mode 4, then set",
          {{61503, 0, RV_NULL, IDC_IC_CALC_FIXED}, {61503, 0, "70"}}, {{61503, 0, RV_NULL}}},
         "item 61503 row 0: refused, the item is in mode 4 (calculated)"},
        {{__LINE__, "a value given with a calculating mode", {{61500, 0, "70"}, {61503, 0, "70", IDC_IC_CALC}},
          {{61503, 0, "70"}}},
         "item 61503 row 0: a value for mode 3, in which the item calculates"},
        {{__LINE__, "a row that a single item has not", {{61500, 1, "100"}}, {{61500, 0, RV_NULL}}},
         "item 61500 row 1: the set cannot reach the row (the item has 1 row)"},
        {{__LINE__, "an item that is not made", {{61599, 0, "100"}}, {}},
         "item 61599 row 0: no such item"},
        {{__LINE__, "a mode switch of an item that has none", {{61500, 0, "100", IDC_IC_INPUT}}, {{61500, 0, RV_NULL}}},
         "item 61500 row 0: no mode to switch, the item is not input or calculated"},
        {{__LINE__, "a value stored otherwise", {{61504, 0, "0.5"}}, {{61504, 0, "0"}}},
         "item 61504 row 0: set to 0.5 but reads back 0"},
        {{__LINE__, "a refusal expected of an input", {Refused(61500, 0, "5")}, {{61502, 0, "5"}}},
         "item 61500 row 0: took the value that the scenario expects it to refuse"},
        {{__LINE__, "rows given to a single item", {{61500, 2, RV_ROWS}}, {}},
         "item 61500 row 2: rows given to an item that does not repeat"},
    };
    // clang-format on
    for (const RefusalCase& c : cases) {
        testing::TestPartResultArray failures;
        {
            testing::ScopedFakeTestPartResultReporter catching(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            RunOn([this] { Make(); }, {c.scenario});
        }
        const std::string line = "scenario at line " + std::to_string(c.scenario.line) + " (" + c.scenario.name + ")";
        ASSERT_EQ(failures.size(), 1) << line;
        const testing::TestPartResult& f = failures.GetTestPartResult(0);
        EXPECT_TRUE(f.nonfatally_failed()) << line;
        EXPECT_NE(std::string(f.message()).find(c.why), std::string::npos) << f.message();
        EXPECT_NE(std::string(f.message()).find(line), std::string::npos) << f.message();
    }
}

TEST_F(KitFixture, InputsThatTakeTheirValuesPass)
{
    // clang-format off
    RunOn([this] { Make(); }, {
        {__LINE__, "inputs, then the same value again", {{61500, 0, "100"}, {61501, 0, "30"}, {61501, 0, "30"}},
         {{61502, 0, "70"}}},
        {__LINE__, "an input-or-calculated item switched to entry first, then back to calculation",
         {{61500, 0, "100"}, {61503, 0, "80", IDC_IC_INPUT}}, {{61503, 0, "80"}},
         {{{{61503, 0, RV_NULL, IDC_IC_CALC}}, {{61503, 0, "100"}}}}},
        {__LINE__, "an input that keeps its value", {{61504, 0, "3"}}, {{61504, 0, "3"}}},
        {__LINE__, "null where null is", {{61500, 0, RV_NULL}}, {{61502, 0, RV_NULL}}},
        {__LINE__, "a refusal expected of a calculated item", {{61500, 0, "4"}, Refused(61502, 0, "9")},
         {{61502, 0, "4"}}},
        {__LINE__, "rows given to a calculated item set nothing",
         {{61505, 0, "3"}, {61506, 2, RV_ROWS}, {61505, 2, "5"}},
         {{61506, 0, "3"}, {61506, 1, RV_NULL}, {61506, 2, "5"}, {61506, 3, "<no item>"}}},
    });
    // clang-format on
}

// A failing scenario over a family's items names each item with the caption
// of its catalogue line, for the expected figures and the inputs alike.
TEST_F(KitFixture, AFailingScenarioNamesTheItemWithItsCaption)
{
    const std::string& limit = Caption(4007);
    ASSERT_FALSE(limit.empty()) << "item 4007 has no caption";
    const struct {
        int line;
        RvScenario scenario;
        std::string text;
    } cases[] = {
        {__LINE__, {__LINE__, "a wrong figure", {{4004, 0, "2000000"}}, {{4007, 0, "1"}}},
         "item 4007 (" + limit + ") row 0"},
        {__LINE__, {__LINE__, "a refused input", {{4007, 0, "1"}}, {}},
         "item 4007 (" + limit + ") row 0: refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        testing::TestPartResultArray failures;
        {
            testing::ScopedFakeTestPartResultReporter catching(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            Run({"KUAI"}, {c.scenario});
        }
        ASSERT_GE(failures.size(), 1);
        EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(c.text), std::string::npos)
            << failures.GetTestPartResult(0).message();
    }
}

}  // namespace
