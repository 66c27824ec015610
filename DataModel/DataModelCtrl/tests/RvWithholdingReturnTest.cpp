// Whole returns of the year 2024 opened through the entry point over a real
// business-operator database and the installed catalogue: the tax withheld of
// the payers' slips, of a salary typed in its dialog and of the income
// breakdown statement reaches page 2's withheld column and page 1's tax
// withheld, the part not yet paid page 1's bracket; the residents' foreign
// tax credit statement credits nothing for a foreign loss and nothing above
// the tax after the 2024 fixed-amount reduction, and page 1's tax due is the
// tax less the credit and the tax withheld; the distribution-time credit
// comes off the same tax; the firm-customised foreign module's shares of an
// amount are exact, and the foreign-source pension takes the band of the
// taxpayer's other income. Every figure is worked out by hand from the 2024
// statute.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "values/CmxIsValueFmDate.h"

#include <string>
#include <utility>
#include <vector>

using namespace ctrltest;

namespace {

constexpr const char* N = "<null>";

// An input of a case, in the forms kit's text form (an amount, a text, a flag
// "TRUE"): a switchable item is first put to mode (0: left).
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
    const char* machine = "";  // the machine root's settings (the add-on modes)
};

class WithholdingReturn : public InstalledCatalogueFixture {
protected:
    // Each case a record of its own, stored with its sheets, opened, its
    // return dated 31 December 2024, given its inputs and recalculated.
    void Run(const std::vector<Case>& cases)
    {
        helpertest::SettingsFolder settings;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "case at line " << c.line << " (" << c.name << ")");
            settings.Machine(c.machine);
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
                std::string why;
                ASSERT_TRUE(kittest::SetValue({in.id, in.row, in.value, in.mode}, why)) << why;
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

// The salary slip above (income tax 348,500, 318,500 after the 2024
// fixed-amount reduction, reconstruction tax 6,688, total income 4,360,000,
// 120,000 withheld) with the residents' foreign tax credit statement: the
// adjusted foreign income typed in, one payment row of foreign tax. The
// credit comes off the tax after the reduction (Special Taxation Measures
// Act art. 41-3-3), so the limits are shares of 318,500.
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
        // 318,500 x 1,000,000 / 4,360,000 = 73,050.45 and 6,688 x 1,000,000
        // / 4,360,000 = 1,533.94, cut; the 100,000 credited 73,050 and then
        // 1,533; the tax due (318,500 - 73,050) + (6,688 - 1,533) - 120,000
        // = 130,605.
        {__LINE__,
         "a foreign income of 1,000,000 with 100,000 paid: the tax less the credit and the tax withheld",
         sheets,
         {{17622, 1}, {11497, 1}},
         statement("1000000", "100000"),
         {{11538, "318500"},
          {11542, "73050"},
          {11543, "1533"},
          {11661, "73050"},
          {11662, "1533"},
          {11665, "74583"},
          {9096, "74583"},
          {9098, "130600"}}},
        // The foreign income counts as the total income: the limits are the
        // taxes after the reduction, so the credit takes both (325,188, not
        // the 355,188 of the tax before it) and the tax withheld comes back.
        {__LINE__,
         "a foreign income of 12,000,000 against 4,360,000 with 1,100,000 paid: no credit above the tax",
         sheets,
         {{17622, 1}, {11497, 1}},
         statement("12000000", "1100000"),
         {{11542, "318500"}, {11543, "6688"}, {11665, "325188"}, {9096, "325188"}, {9098, "-120000"}}},
    });
}

// The salary of 6,000,000 typed in its dialog, with no tax withheld: tax
// 348,500, after the 2024 fixed-amount reduction 318,500, reconstruction tax
// 6,688. A distribution-time foreign tax adjustment of 340,000 on the
// statement of that credit (one row of its first list). The credit comes off
// the income tax after the reduction (Income Tax Act art. 93, Special
// Taxation Measures Act art. 41-3-3 and their orders): 318,500 of it; the
// 21,500 left goes against the reconstruction tax, which takes 6,688.
// Nothing is due (the tax before the reduction, 348,500, took the 340,000
// and left 6,600 to pay).
TEST_F(WithholdingReturn, TheDistributionTimeCreditComesOffTheTaxAfterTheReduction)
{
    Run({
        {__LINE__,
         "340,000 of adjusted foreign tax on a tax of 348,500: nothing due",
         {{30, 1}, {40, 1}, {490, 1}},
         {{11780, 1}},
         {{3008, 0, "1"}, {3011, 0, "6000000", IDC_IC_INPUT}, {11775, 0, "340000"}},
         {{9066, "348500"},
          {9087, "348500"},
          {9089, "30000"},
          {9092, "318500"},
          {9093, "6688"},
          {11728, "340000"},
          {11729, "318500"},
          {11731, "318500"},
          {11736, "0"},
          {11737, "6688"},
          {11738, "0"},
          {11739, "325188"},
          {9096, "325188"},
          {7793, "0"},
          {9098, "0"}}},
    });
}

// The firm-customised foreign module (add-on mode 2): shares of an amount
// come to the yen the proportion gives, the product formed first.
const char* const kFirmModule = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n";

TEST_F(WithholdingReturn, TheFirmModulesSharesAreExact)
{
    Run({
        // A salary of 14,600,000 typed in its dialog: salary income
        // 14,600,000 - 1,950,000 = 12,650,000, page 1's 9011 and the
        // module's employment income 26548. Of the taxable compensation of
        // 14,600,000, 3,650,000 is foreign-source: the foreign-source
        // employment income 3,650,000 x 12,650,000 / 14,600,000 = 3,162,500
        // exactly (the share 12,650,000 / 14,600,000 taken first at twelve
        // places gave 3,162,499).
        {__LINE__,
         "the foreign-source employment income",
         {{30, 1}, {40, 1}, {4060, 1}},
         {},
         {{3008, 0, "1"},
          {3011, 0, "14600000", IDC_IC_INPUT},
          {26547, 0, "3650000", IDC_IC_INPUT},
          {26549, 0, "14600000", IDC_IC_INPUT}},
         {{9011, "12650000"}, {26548, "12650000"}, {26550, "3162500"}},
         kFirmModule},
        // A non-resident's compensation of 3,650,000 yen for 100 of 365 days:
        // 3,650,000 x 100 / 365 = 1,000,000 (100 / 365 taken first gave
        // 999,999).
        {__LINE__,
         "the non-resident computation's share of a yen amount",
         {{30, 1}, {40, 1}, {4100, 1}, {4110, 1}},
         {{26882, 1}},
         {{26873, 0, "給与"}, {26874, 0, "3650000"}, {26875, 0, "0"}, {26879, 0, "100"}, {26880, 0, "365"}},
         {{26870, "1"}, {26899, "3650000"}, {26902, "1000000"}},
         kFirmModule},
    });
}

// The foreign-source income sheet (add-on mode 3) of a taxpayer born 10 May
// 1955, 69 at the end of 2024, with a salary of 14,600,000 (salary income
// 12,650,000, the total income other than public pensions) and a public
// pension of 2,000,000 from abroad, on the return and on the sheet. Income
// Tax Act art. 35 (4): from 65 on, with other income above 10,000,000 and at
// most 20,000,000, the deduction is 1,000,000: a pension income of 1,000,000
// on the return and as the sheet's foreign-source pension income (the
// sheet's own other income, none, took the lowest band's 1,100,000 and gave
// 900,000).
TEST_F(WithholdingReturn, TheForeignSourcePensionTakesTheBandOfTheOtherIncome)
{
    Run({
        {__LINE__,
         "a foreign pension of 2,000,000 beside 12,650,000 of other income",
         {{30, 1}, {40, 1}, {3031, 1}, {5010, 1}},
         {{17786, 1}},
         {{62, 0, "3"},
          {63, 0, "30"},
          {64, 0, "5"},
          {65, 0, "10"},
          {3008, 0, "1"},
          {3011, 0, "14600000", IDC_IC_INPUT},
          {17764, 0, "2000000"},
          {27010, 0, "2000000"}},
         {{66, "69"}, {7788, "12650000"}, {7554, "1000000"}, {27013, "1000000"}, {27011, "1000000"}},
         "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n"},
    });
}

}  // namespace
