// Whole returns of the year 2024 opened through the entry point over a real
// business-operator database and the installed catalogue: the tax withheld of
// the payers' slips, of a salary typed in its dialog and of the income
// breakdown statement reaches page 2's withheld column and page 1's tax
// withheld, the part not yet paid page 1's bracket; the residents' foreign
// tax credit statement credits nothing for a foreign loss and nothing above
// the tax, and page 1's tax due is the tax less the credit and the tax
// withheld. Every figure is worked out by hand from the 2024 statute.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "values/CmxIsValueFmDate.h"

#include <string>
#include <utility>
#include <vector>

using namespace ctrltest;

namespace {

constexpr const char* N = "<null>";

// An input of a case: a switchable item is first put to mode (0: left).
struct Input {
    int id;
    int row;
    const char* value;
    int mode = 0;
};

struct Case {
    int line;
    const char* name;
    std::vector<SheetRow> sheets;
    std::vector<std::pair<int, int>> rows;  // row group, rows it is given
    std::vector<Input> inputs;
    std::vector<std::pair<int, const char*>> expects;  // row 0 of each
};

class WithholdingReturn : public InstalledCatalogueFixture {
protected:
    // Each case a record of its own, stored with its sheets, opened, its
    // return dated 31 December 2024, given its inputs and recalculated.
    void Run(const std::vector<Case>& cases)
    {
        helpertest::SettingsFolder settings;
        settings.Machine("");
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "case at line " << c.line << " (" << c.name << ")");
            DataModelComponentUninitialize();
            CIDObject::zInitializeIDObject();
            const long key = StoreSheets(c.sheets, 0);
            ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
            ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
            CCmxIsValueFmDate returnDate;
            returnDate.SetSeireki(2024, 12, 31);
            CIDObject::zSetDateValue(10, 0, returnDate);
            for (const auto& [group, n] : c.rows)
                CIDObject::zSetArraySize(group, n);
            for (const Input& in : c.inputs) {
                if (in.mode)
                    ASSERT_EQ(1, RvxSetCIMode(in.id, in.row, static_cast<IDC_IC_MODE>(in.mode))) << in.id;
                CIDObject::zSetBCDValue(in.id, in.row, CCmxIsValueBCD(in.value));
            }
            CIDObject::zCalcAll();
            for (const auto& [id, value] : c.expects)
                EXPECT_EQ(Str(CIDObject::zGetBCDValue(id, 0)), value) << "item " << id;
            EXPECT_EQ(1, DestroyDataModel());
        }
    }
};

// Form B's pages 1 and 2, with the salary slips.
const std::vector<SheetRow> kWithSlips = {{30, 1}, {40, 1}, {3011, 1}};
// One salary slip: 6,000,000 paid, 120,000 withheld (the box's figure).
const std::vector<Input> kSlip = {{17581, 0, "6000000"}, {17584, 0, "120000"}};

std::vector<Input> Join(std::vector<Input> a, const std::vector<Input>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The salary of 6,000,000: salary income 6,000,000 - (1,200,000 + 440,000)
// = 4,360,000; less the basic deduction 480,000, 3,880,000 taxable; tax
// 3,880,000 x 20 % - 427,500 = 348,500; less the fixed-amount reduction of
// 30,000, 318,500; reconstruction tax 2.1 % of it, 6,688 (6,688.5 cut);
// together 325,188.
TEST_F(WithholdingReturn, TheTaxWithheldReachesPagesTwoAndOne)
{
    Run({
        {__LINE__,
         "a salary slip: the tax withheld is taken off (325,188 - 120,000 = 205,188, in hundreds)",
         kWithSlips,
         {{17622, 1}},
         kSlip,
         {{3013, "120000"},
          {3014, N},
          {7883, "120000"},
          {7884, N},
          {9305, "120000"},
          {9304, "120000"},
          {9097, "120000"},
          {9302, N},
          {9121, N},
          {9098, "205100"}}},
        {__LINE__,
         "20,000 of it not yet paid: shown in the bracket, the tax due the same",
         kWithSlips,
         {{17622, 1}},
         Join(kSlip, {{17583, 0, "20000"}}),
         {{3013, "120000"},
          {3014, "20000"},
          {7884, "20000"},
          {9302, "20000"},
          {9301, "20000"},
          {9121, "20000"},
          {9097, "120000"},
          {9098, "205100"}}},
        {__LINE__,
         "the salary typed in its dialog with its tax withheld",
         {{30, 1}, {40, 1}},
         {},
         {{3008, 0, "1"}, {3011, 0, "6000000", IDC_IC_INPUT}, {3013, 0, "120000", IDC_IC_INPUT}},
         {{7881, "6000000"}, {7883, "120000"}, {9305, "120000"}, {9097, "120000"}, {9098, "205100"}}},
        // Public pension 3,300,000: its income 2,200,000 at any age
        // (3,300,000 - 1,100,000 from 65, 3,300,000 x 75 % - 275,000
        // before); 1,720,000 taxable, tax 86,000, less 30,000, 56,000, with
        // 1,176 of reconstruction tax 57,176; less 60,000 withheld, 2,824
        // back (a refund stays exact).
        {__LINE__,
         "a pension slip: its tax withheld on page 1, also as the pensions' withholding",
         {{30, 1}, {40, 1}, {3031, 1}},
         {{17786, 1}},
         {{17764, 0, "3300000"}, {17766, 0, "60000"}},
         {{3021, "60000"}, {3022, N}, {7889, "60000"}, {9119, "60000"}, {9097, "60000"}, {9098, "-2824"}}},
        // With a dividend of 100,000: total income 4,460,000, 3,980,000
        // taxable, tax 3,980,000 x 20 % - 427,500 = 368,500; the dividend
        // credit 10 % of 100,000 leaves 358,500, the reduction 328,500, with
        // 6,898 of reconstruction tax 335,398; less 120,000 + 20,420
        // withheld, 194,978.
        {__LINE__,
         "a dividend of the income breakdown statement with its tax withheld and a part not yet paid",
         {{30, 1}, {40, 1}, {3011, 1}, {150, 1}},
         {{17622, 1}, {10634, 1}},
         Join(kSlip, {{2994, 0, "0"},
                      {10584, 0, "0"},
                      {10586, 0, "6"},
                      {10609, 0, "100000"},
                      {10617, 0, "20420", IDC_IC_INPUT},
                      {10613, 0, "1000"}}),
         {{2999, "20420"},
          {3000, "1000"},
          {7870, "20420"},
          {7871, "1000"},
          {9305, "140420"},
          {9097, "140420"},
          {9121, "1000"},
          {9098, "194900"}}},
    });
}

// The salary slip above (income tax 348,500, reconstruction tax 6,688, total
// income 4,360,000, 120,000 withheld) with the residents' foreign tax credit
// statement: the adjusted foreign income typed in, one payment row of
// foreign tax.
TEST_F(WithholdingReturn, NoForeignTaxCreditBelowZeroNorAboveTheTax)
{
    const std::vector<SheetRow> sheets = {{30, 1}, {40, 1}, {3011, 1}, {7013, 1}};
    const auto statement = [](const char* foreignIncome, const char* foreignTax) {
        return Join(kSlip, {{11541, 0, foreignIncome, IDC_IC_INPUT}, {11491, 0, foreignTax, IDC_IC_INPUT}});
    };
    Run({
        {__LINE__,
         "a foreign loss of 3,000,000 with 100,000 paid: no credit, the tax due as without it",
         sheets,
         {{17622, 1}, {11497, 1}},
         statement("-3000000", "100000"),
         {{11542, "0"}, {11543, "0"}, {11661, "0"}, {11662, "0"}, {11665, "0"}, {9096, "0"}, {9098, "205100"}}},
        // 348,500 x 1,000,000 / 4,360,000 = 79,931.19 and 6,688 x 1,000,000
        // / 4,360,000 = 1,533.94, cut; the 100,000 credited 79,931 and then
        // 1,533; the tax due (348,500 - 79,931 - 30,000) + (6,688 - 1,533) -
        // 120,000 = 123,724.
        {__LINE__,
         "a foreign income of 1,000,000 with 100,000 paid: the tax less the credit and the tax withheld",
         sheets,
         {{17622, 1}, {11497, 1}},
         statement("1000000", "100000"),
         {{11542, "79931"},
          {11543, "1533"},
          {11661, "79931"},
          {11662, "1533"},
          {11665, "81464"},
          {9096, "81464"},
          {9098, "123700"}}},
        // The foreign income counts as the total income: the limits are the
        // taxes, so the credit takes both and the tax withheld comes back.
        {__LINE__,
         "a foreign income of 12,000,000 against 4,360,000 with 1,100,000 paid: no credit above the tax",
         sheets,
         {{17622, 1}, {11497, 1}},
         statement("12000000", "1100000"),
         {{11542, "348500"}, {11543, "6688"}, {11665, "355188"}, {9096, "355188"}, {9098, "-120000"}}},
    });
}

}  // namespace
