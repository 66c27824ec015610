// Sheet 1 of the housing-loan credit statement: the specified-renovation
// portion, the credit amounts taken over from sheet 2, the certificate
// choice with the e-filing wish and the same-year acquisition items, as
// scenarios worked out by hand. The credit amount from sheet 2's lines is
// tested with sheet 2; the limited total 10990 and the credit 11008 are
// switched to input and typed where a scenario needs it.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class HousingLoanCredits : public CRvKitTest {
protected:
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SITE_J11"}, scenarios); }
    // With every item of the sheet's table, the plain inputs that no item
    // reads (the same-year amounts that the control empties) included.
    void Sheet(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SITE_J11"}, {"RvSITE_J11"}, scenarios); }
};

// The renovation cost lines (10) to (14) for a credit kind.
std::vector<RvCell> Lines(const char* kind, const char* l10, const char* l11, const char* l12, const char* l13,
                          const char* l14)
{
    return {{11038, 0, kind}, {10992, 0, l10}, {10994, 0, l11}, {10996, 0, l12}, {10998, 0, l13}, {11000, 0, l14}};
}
// A cost total of one line (10), the limited total typed, and the tax-rate
// code.
std::vector<RvCell> Carried(const char* kind, const char* cost, const char* total, const char* rate)
{
    return {{11038, 0, kind}, {10992, 0, cost}, {10990, 0, total, 2}, {10941, 0, rate}};
}

TEST_F(HousingLoanCredits, RenovationPortion)
{
    // clang-format off
    Run({
        {__LINE__, "kind 8: line (11) ignored, line (12) not above 500,000", Lines("8", "600000", "900000", "500000", N, "1200000"),
         {{11032, 0, "FALSE"}, {10991, 0, "600000"}, {11002, 0, "1800000"}, {11001, 0, "1800000"}, {11004, 0, "1800000"}}},
        {__LINE__, "every counted line at most 500,000", Join(Lines("7", "500000", "900000", "1", N, "500000"), {{10990, 0, "30000000", 2}}),
         {{11002, 0, N}, {11004, 0, N}, {11006, 0, N}}},
        {__LINE__, "share 1/2 of 1,800,000", Join(Lines("9", "1800000", N, N, N, N), {{10937, 0, "1"}, {10936, 0, "2"}}),
         {{11004, 0, "900000"}, {11003, 0, "900000"}}},
        {__LINE__, "share 1/3 of 1,000,000: 333,333.33... raised", Join(Lines("9", "1000000", N, N, N, N), {{10937, 0, "1"}, {10936, 0, "3"}}),
         {{11004, 0, "333334"}}},
        {__LINE__, "share denominator 0: null", Join(Lines("9", "1800000", N, N, N, N), {{10937, 0, "1"}, {10936, 0, "0"}}),
         {{11004, 0, N}}},
        {__LINE__, "kind 7, code 1: at most 2,000,000", Carried("7", "3000000", "30000000", "1"), {{11005, 0, "2000000"}, {11006, 0, "2000000"}}},
        {__LINE__, "kind 7, code 2: at most 2,500,000", Carried("7", "3000000", "30000000", "2"), {{11006, 0, "2500000"}}},
        {__LINE__, "kind 7, code 0: at most 2,000,000", Carried("7", "3000000", "30000000", "0"), {{11006, 0, "2000000"}}},
        {__LINE__, "kind 7, empty choice: at most 2,500,000", Carried("7", "3000000", "30000000", N), {{11006, 0, "2500000"}}},
        {__LINE__, "kind 9, code 1: at most 2,500,000", Carried("9", "3000000", "30000000", "1"), {{11006, 0, "2500000"}}},
        {__LINE__, "share below the caps", Carried("7", "1200000", "30000000", "1"), {{11006, 0, "1200000"}}},
        {__LINE__, "limited total below the share", Carried("7", "1200000", "900000", "1"), {{11006, 0, "900000"}}},
        {__LINE__, "limited total negative: 0", Carried("7", "1200000", "-5000", "1"), {{11006, 0, "0"}}},
        {__LINE__, "no limited total: null", Join(Lines("7", "1200000", N, N, N, N), {{10941, 0, "1"}}), {{11006, 0, N}}},
        {__LINE__, "kind 1 locks the lines", {{11038, 0, "1"}}, {{11032, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(HousingLoanCredits, CreditAmounts)
{
    // clang-format off
    Run({
        // Sheet 2's lines are whole hundreds; a typed credit shows the mask.
        {__LINE__, "typed credit, masked below 100", {{11008, 0, "125050", 2}}, {{11009, 0, "125000"}}},
        {__LINE__, "further case 1: sheet 2's amount", {{11041, 0, "1"}, {11230, 0, "80050"}},
         {{11015, 0, "1"}, {11016, 0, "80050"}, {11017, 0, "80000"}}},
        {__LINE__, "further case 0: nothing", {{11230, 0, "80000"}}, {{11041, 0, "0"}, {11015, 0, "0"}, {11016, 0, N}}},
        {__LINE__, "further case 2: nothing", {{11041, 0, "2"}, {11230, 0, "80000"}}, {{11016, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanCredits, SameYearAcquisitionOnlyUnderRateFour)
{
    // clang-format off
    Sheet({
        {__LINE__, "code 4 keeps the entries, code 3 resets them",
         {{10941, 0, "4"}, {11010, 0, "2"}, {11013, 0, "100"}, {11014, 0, "200"}},
         {{11039, 0, "FALSE"}, {11010, 0, "2"}, {11012, 0, "2"}, {11013, 0, "100"}},
         {{{{10941, 0, "3"}}, {{11039, 0, "TRUE"}, {11010, 0, "0"}, {11012, 0, N}, {11013, 0, N}, {11014, 0, N}}}}},
        {__LINE__, "position 1 is code 2: printed 1", {{10941, 0, "4"}, {11010, 0, "1"}}, {{11012, 0, "1"}}},
    });
    // clang-format on
}

TEST_F(HousingLoanCredits, CertificateChoiceAndEFilingWish)
{
    // clang-format off
    Run({
        {__LINE__, "not required", {{11037, 0, "1"}}, {{11018, 0, "TRUE"}}},
        {__LINE__, "none selected", {}, {{11037, 0, "0"}, {11018, 0, "FALSE"}, {11036, 0, "選択なし"}}},
        {__LINE__, "empty choice", {{11037, 0, N}}, {{11018, 0, "FALSE"}}},
        {__LINE__, "e-filing wished", {{2936, 0, "TRUE"}}, {{11019, 0, "□ 控除証明書について、e-Taxによる交付を希望します。"}}},
        {__LINE__, "no wish", {{2936, 0, "FALSE"}}, {{11019, 0, N}}},
    });
    // clang-format on
}

}  // namespace
