// The readers of the foreign-national sheets with the real items: the work
// start of dialog FD1410 (the day after the date of entry), the days of
// dialog FD1420 (the travel schedule's totals), the basic information's print
// values (the entry date and the periods of page 1) and the e-filing test of
// page 1 (its NPR and PR period parts) and of page 2 of the foreign tax
// credit (its totals), and the return calculation's foreign tax credit of
// the foreign-national sheet (page 2's taxes and credits); the form-change lists of D0060, by
// the residence type of the allocation sheet at the position 24543 names;
// the income details' salary of the foreign-national sheet (the whole-year
// compensation 24396) and the gross-up of dialog FD1320 (the NR amount 24401
// and its deduction 24406); the basic information's print copy of the
// non-resident return's note text (25007) and of the English payment
// schedule's amounts by its payment method.
#include "DataModel/helpers/sheets/RvForeignSheetChecks.h"
#include "DataModel/helpers/tax/RvJuuminzeiSynchro.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

using namespace kittest;

namespace {

class FsReaders : public CRvKitTest {};

TEST_F(FsReaders, FD1410StartsWorkOnTheDayAfterEntry)
{
    // A salary year 2024; entry on 31 March gives work from 1 April.
    // clang-format off
    Run({"FS", "DLG"}, {
        {__LINE__, "entry on 31 March 2024",
         {{2769, 0, "2024"}, {2773, 0, "2024"}, {24130, 0, "2024"}, {24131, 0, "3"}, {24132, 0, "31"}},
         {{24129, 0, "20240401"}, {2778, 0, "2024"}, {2779, 0, "4"}, {2780, 0, "1"}, {2777, 0, "20240401"},
          {2786, 0, "275"}},
         {{{{24132, 0, RV_NULL}}, {{24129, 0, RV_NULL}, {2778, 0, RV_NULL}, {2786, 0, "366"}}}}},
    });
    // clang-format on
}

TEST_F(FsReaders, FD1420TakesTheTravelTotals)
{
    MakeFamilies({"FS", "DLG"});
    std::string why;
    ASSERT_TRUE(SetValue({24277, 0, "15"}, why)) << why;
    ASSERT_TRUE(SetValue({24277, 1, "5"}, why)) << why;
    ASSERT_TRUE(SetValue({24278, 0, "8"}, why)) << why;
    EXPECT_EQ(ValueText(24261, 0), "20");
    EXPECT_EQ(ValueText(24262, 0), "8");
    // The dialog's days start as inputs; switched to calculation they show
    // the leave days (2787) and the business days (2788).
    for (int id : {2787, 2788}) {
        auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, 0));
        ASSERT_NE(ic, nullptr) << id;
        ic->SetICMode(IDC_IC_CALC);
    }
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(2787, 0), "8");
    EXPECT_EQ(ValueText(2788, 0), "20");
    ASSERT_TRUE(SetValue({24278, 0, "2"}, why)) << why;
    EXPECT_EQ(ValueText(2787, 0), "2");
}

TEST_F(FsReaders, TheBasicInformationPrintsPageOne)
{
    // clang-format off
    Run({"FS", "Kihon"}, {
        {__LINE__, "the entry date in English",
         {{24130, 0, "2024"}, {24131, 0, "1"}, {24132, 0, "1"}}, {{24128, 0, "20240101"}, {222, 0, "01/01/2024"}}},
        {__LINE__, "the NR period", {{24140, 0, "4"}, {24141, 0, "1"}, {24142, 0, "3"}, {24143, 0, "31"}},
         {{228, 0, "04/01 - 03/31"}}},
        {__LINE__, "the PR period", {{24148, 0, "12"}, {24149, 0, "5"}, {24150, 0, "1"}, {24151, 0, "9"}},
         {{230, 0, "12/05 - 01/09"}}},
    });
    // clang-format on
}

TEST_F(FsReaders, ThePeriodPartsMakePageOneAnEFilingTarget)
{
    helpertest::SettingsFolder folder;
    folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    MakeFamilies({"FS"});
    EXPECT_EQ(RvxIsEtaxTargetFS_1100(), 0);
    std::string why;
    ASSERT_TRUE(SetValue({24146, 0, "0"}, why)) << why;  // an NPR end month of 0 is set
    EXPECT_EQ(RvxIsEtaxTargetFS_1100(), 1);
    ASSERT_TRUE(SetValue({24146, 0, RV_NULL}, why)) << why;
    ASSERT_TRUE(SetValue({24140, 0, "4"}, why)) << why;  // the NR period does not count
    EXPECT_EQ(RvxIsEtaxTargetFS_1100(), 0);
}

TEST_F(FsReaders, TheTotalsOfPageTwoMakeItAnEFilingTarget)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9085});
    helpertest::SettingsFolder folder;
    folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    MakeFamilies({"FS"});
    EXPECT_EQ(RvxIsEtaxTargetFS_1610(), 0);
    std::string why;
    // An excess limit carried from a prior year: the carried total 24880.
    ASSERT_TRUE(SetValue({24839, 0, "1000"}, why)) << why;
    EXPECT_EQ(ValueText(24880, 0), "1000");
    EXPECT_EQ(RvxIsEtaxTargetFS_1610(), 1);
    ASSERT_TRUE(SetValue({24839, 0, RV_NULL}, why)) << why;
    EXPECT_EQ(RvxIsEtaxTargetFS_1610(), 0);
    // A national limit without foreign tax: the year's excess limits 24892.
    ASSERT_TRUE(SetValue({9085, 0, "100000"}, why)) << why;
    ASSERT_TRUE(SetValue({24668, 0, "50000"}, why)) << why;
    EXPECT_EQ(ValueText(24892, 0), "130000");  // 100,000 + 12,000 + 18,000
    EXPECT_EQ(RvxIsEtaxTargetFS_1610(), 1);
}

TEST_F(FsReaders, TheReturnCalculationTakesTheCreditsOfPageTwo)
{
    // Income tax 1,000,000 and reconstruction tax 21,000 of form B; total
    // income 10,000,000 of which 3,000,000 foreign-source: limits 300,000 and
    // 6,300. Foreign tax 305,000: 300,000 against the income tax, 5,000
    // against the reconstruction tax. The credit of the return calculation:
    // 1,000,000 - 300,000 + (21,000 - 5,000), in whole hundreds. With the
    // 2024 fixed-amount reduction of 40,000 the credit comes off the tax
    // after it (Special Taxation Measures Act art. 41-3-3): 960,000, limit
    // 288,000, the 17,000 left against the reconstruction tax up to its
    // 6,300; (960,000 - 288,000) + (21,000 - 6,300) = 686,700.
    m_StandInFirst = {7625, 24667, 24687};
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9085, 9089, 9093});
    // clang-format off
    Run({"FS", "SICM"}, {
        {__LINE__, "the foreign-national sheet's taxes and credits",
         {{9085, 0, "1000000"}, {9093, 0, "21000"}, {7625, 0, "10000000"}, {24667, 0, "3000000"},
          {24687, 0, "305000"}},
         {{24802, 0, "1000000"}, {24803, 0, "21000"}, {24925, 0, "300000"}, {24926, 0, "5000"},
          {24927, 0, RV_NULL}, {24928, 0, RV_NULL}, {7794, 0, "716000"}},
         {{{{9089, 0, "40000"}},
           {{24802, 0, "960000"}, {24925, 0, "288000"}, {24926, 0, "6300"}, {7794, 0, "686700"}}}}},
    });
    // clang-format on
}

TEST_F(FsReaders, TheFormChangeListReadsTheSheetAtItsPosition)
{
    MakeFamilies({"FS", "DLG"});
    std::string why;
    // The allocation sheet created; the first of two sheets is an NR sheet,
    // the second a PR sheet.
    for (const RvCell& cell : std::vector<RvCell>{
             {375, 0, "1040"}, {371, 0, "FALSE"}, {372, 0, "TRUE"}, {24490, 0, "2"}, {24490, 1, "1"}, {24543, 0, "1"}})
        ASSERT_TRUE(SetValue(cell, why)) << why;
    EXPECT_EQ(ValueText(24491, 0), "NR");
    EXPECT_EQ(ValueText(1877, 0), "Comp Sheet");
    EXPECT_EQ(ValueText(1880, 0), "2");  // page 2 for NR
    // Numbered 2 and 1, the PR sheet moves to the first position: page 1.
    CIDObject::zSetBCDValue(24466, 1, CCmxIsValueBCD(1));
    CIDObject::zSetBCDValue(24466, 0, CCmxIsValueBCD(2));
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(24491, 0), "PR");
    EXPECT_EQ(ValueText(1880, 0), "1");
    // The second position: the NR sheet again.
    ASSERT_TRUE(SetValue({24543, 0, "2"}, why)) << why;
    EXPECT_EQ(ValueText(1880, 0), "2");
}

TEST_F(FsReaders, TheIncomeDetailsTakeTheWholeYearCompensation)
{
    // Return B with the salary form; salary mode 1 takes the sheet's salary:
    // one PR allocation sheet (o = 800, p = 100) and no NPR sheet, so 24396 =
    // 24322 (empty) + 900; the foreign-tax add-on is on.
    helpertest::SettingsFolder folder;
    folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    // clang-format off
    RunLoaded({"FS", "SIDataDlg"}, {{24540, 1}}, {
        {__LINE__, "a PR sheet of 900",
         {{5, 0, "1"}, {375, 0, "3011"}, {371, 0, "TRUE"}, {3008, 0, "2"}, {25812, 0, "1"}, {25283, 0, "社"},
          {24490, 0, "1"}, {24528, 0, "800", IDC_IC_INPUT}, {24530, 0, "100", IDC_IC_INPUT}},
         {{24396, 0, "900"}, {3011, 0, "900"}},
         {{{{24530, 0, "200", IDC_IC_INPUT}}, {{24396, 0, "1000"}, {3011, 0, "1000"}}}}},
    });
    // clang-format on
}

TEST_F(FsReaders, FD1320GrossesUpTheNonResidentAmount)
{
    // One NR allocation sheet whose foreign-tax-credit box is 1,000,000.
    // clang-format off
    RunLoaded({"FS", "DLG"}, {{24540, 1}}, {
        {__LINE__, "the NR amount and the deduction",
         {{24490, 0, "2"}, {24537, 0, "1000000", IDC_IC_INPUT}, {24406, 0, "5000"}, {2759, 0, "1"}},
         {{24401, 0, "1000000"}, {2760, 0, "1000000"}, {2761, 0, "5000"}},
         {{{{24537, 0, "2000000", IDC_IC_INPUT}}, {{24401, 0, "2000000"}, {2760, 0, "2000000"}}}}},
    });
    // clang-format on
}

TEST_F(FsReaders, TheBasicInformationPrintsTheNoteOfTheNonResidentReturn)
{
    // The return's two note texts stand in by hand; the sheet picks one by
    // the return kind and the print value copies it.
    m_StandInFirst = {8431, 8928};
    // clang-format off
    Run({"FS", "Kihon"}, {
        {__LINE__, "form A's note", {{5, 0, "0"}, {8431, 0, "note A"}, {8928, 0, "note B"}},
         {{25007, 0, "note A"}, {220, 0, "note A"}},
         {{{{5, 0, "1"}}, {{25007, 0, "note B"}, {220, 0, "note B"}}},
          {{{25007, 0, "typed", IDC_IC_INPUT}}, {{220, 0, "typed"}}}}},
    });
    // clang-format on
}

TEST_F(FsReaders, TheBasicInformationPrintsTheScheduleAmounts)
{
    // The national tax sheet's balance and the tax amount management table's
    // figures stand in by hand.
    m_StandInFirst = {25083, 14587, 14592, 14594, 14605};
    // clang-format off
    Run({"FS", "Kihon"}, {
        {__LINE__, "the whole amount at once, then four instalments",
         {{25083, 0, "7000"}, {14605, 0, "480000"}, {14594, 0, "120000"}, {14592, 0, "119000"}},
         {{25141, 0, "7000"}, {206, 0, "7000"}, {25172, 0, "480000"}, {211, 0, "480000"}, {214, 0, RV_NULL},
          {212, 0, RV_NULL}},
         {{{{25193, 0, "1"}}, {{25172, 0, "120000"}, {211, 0, RV_NULL}, {214, 0, "120000"}, {212, 0, "119000"}}},
          {{{25191, 0, "FALSE"}}, {{25141, 0, RV_NULL}, {206, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(FsReaders, TheResidentTaxCollectionChoicesKeepTheScheduleInStep)
{
    // With the foreign-tax add-on, the return's collection choices of dialog
    // D3370 (3308, 3309) and the schedule's payment method 25193 follow each
    // other; the English schedule's whole-amount line and the basic
    // information's print value follow the method. The tax figures stand in.
    helpertest::SettingsFolder settings;
    settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    m_StandInFirst = {25083, 14587, 14592, 14594, 14605};
    MakeFamilies({"FS", "Kihon", "DLG"});
    std::string why;
    for (const RvCell& c : std::vector<RvCell>{{14605, 0, "480000"}, {14594, 0, "120000"}, {3309, 0, "0"}})
        ASSERT_TRUE(SetValue(c, why)) << why;
    auto recalc = [] {
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    };
    recalc();
    EXPECT_EQ(ValueText(25193, 0), "0");
    EXPECT_EQ(ValueText(25172, 0), "480000");
    EXPECT_EQ(ValueText(211, 0), "480000");

    // The return leads: special collection from salary moves the schedule
    // to "withheld from salary", which pays nothing at once.
    ASSERT_EQ(RvDxJuuminzeiSynchroValue(1), 1);
    recalc();
    EXPECT_EQ(ValueText(25193, 0), "2");
    EXPECT_EQ(ValueText(25172, 0), "<null>");
    EXPECT_EQ(ValueText(211, 0), "<null>");

    // Ordinary collection turns the method back to the whole amount at once.
    ASSERT_TRUE(SetValue({3309, 0, "1"}, why)) << why;
    ASSERT_EQ(RvDxJuuminzeiSynchroValue(1), 1);
    recalc();
    EXPECT_EQ(ValueText(25193, 0), "0");
    EXPECT_EQ(ValueText(25172, 0), "480000");
    EXPECT_EQ(ValueText(211, 0), "480000");

    // The module leads: four instalments set the return to pay directly.
    ASSERT_TRUE(SetValue({25193, 0, "1"}, why)) << why;
    ASSERT_TRUE(SetValue({3308, 0, "1"}, why)) << why;
    ASSERT_EQ(RvDxJuuminzeiSynchroValue(0), 1);
    recalc();
    EXPECT_EQ(ValueText(3308, 0), "2");
    EXPECT_EQ(ValueText(3309, 0), "1");
    EXPECT_EQ(ValueText(25172, 0), "120000");
    EXPECT_EQ(ValueText(211, 0), "<null>");
}

}  // namespace
