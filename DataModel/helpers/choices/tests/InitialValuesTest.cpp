// Initial values of choice and check items: the amounts that follow the
// foreign module's configuration, the payment management code, and the
// period tables of the power of attorney.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

TEST(InitialValues, Constants)
{
    struct Case {
        const char* name;
        std::function<int()> got;
        int want;
    };
    const Case cases[] = {
        {"ChouseiRitu", RvxGetChouseiRituInitValue, 85},
        {"JigyouSenyouWariai", RvxGetJigyouSenyouWariaiInitValue, 100},
        {"SyoukyakuKikan", RvxGetSyoukyakuKikanInitValue, 12},
        {"DIDOGroupNo", RvxGetDIDOGroupNoInitValue, 1},
        {"KakuteiSinkokusyoB2", RvxGetKakuteiSinkokusyoB2InitValue, 1},
        {"SIButani", RvxGetSIButaniInitValue, 1},
        {"KakuteiSinkokusyo3", RvxGetKakuteiSinkokusyo3InitValue, 0},
        {"KUOCR", RvxGetKUOCRInitValue, 0},
        {"KeikaSoti", RvxKeikaSotiInitValue, 0},
        {"Zimusyo", RvxGetZimusyoInitValue, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got(), c.want) << c.name;
}

TEST(InitialValues, EqualSharesFollowTheConfigurationMode)
{
    struct Case {
        const char* settings;  // machine root; nullptr: no file at all
        const char* city;
        const char* prefecture;
    };
    const Case cases[] = {
        {nullptr, "<null>", "<null>"},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n", "3000", "1000"},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n", "3000", "1000"},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n", "<null>", "<null>"},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 0\n", "<null>", "<null>"},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        if (c.settings)
            folder.Machine(c.settings);
        const std::string what = c.settings ? c.settings : "no settings";
        EXPECT_EQ(fieldtest::Str(RvxGetSichousonKintouwariInitValue()), c.city) << what;
        EXPECT_EQ(fieldtest::Str(RvxGetTodoufukenKintouwariInitValue()), c.prefecture) << what;
    }
}

TEST(InitialValues, PaymentManagementCode)
{
    const int cases[][2] = {{0, 1}, {7, 8}, {14, 15}, {15, 0}, {-1, 0}, {100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RvxGetNoufuKanriKubunInitValue(c[0]), c[1]) << "key " << c[0];
}

TEST(PeriodOfAttorney, PeriodKindToShow)
{
    struct Case {
        int tax;
        int kind;
        int want;
    };
    const Case cases[] = {
        {2, 2, 2},                                      // gift tax by year
        {2, 3, 2},                                      // year and month is disabled for the gift tax
        {2, 0, 2},                                      // not chosen: the tax's initial kind
        {14, 0, 1},                                     // other entry starts with the business year
        {14, 5, 5}, {1, 1, 4},                          // inheritance tax only by date
        {1, 4, 4},  {13, 0, 0},                         // the certificate request allows kind 0
        {13, 2, 0}, {0, 0, 0},  {0, 3, 0}, {20, 0, 0},  // no such tax
        {20, 2, 0}, {2, 6, 0},                          // no such kind
        {2, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RvxGetInitValue_Nenbunto(c.tax, c.kind), c.want) << "tax " << c.tax << ", kind " << c.kind;
}

TEST(PeriodOfAttorney, DisabledKindsAndParts)
{
    EXPECT_EQ(RvxIsDisable_Nenbunto(13, 0), 0);
    EXPECT_EQ(RvxIsDisable_Nenbunto(13, 1), 1);
    EXPECT_EQ(RvxIsDisable_Nenbunto(3, 3), 0);
    EXPECT_EQ(RvxIsDisable_Nenbunto(3, 4), 1);
    EXPECT_EQ(RvxIsDisable_Nenbunto(15, 1), 0) << "no such tax";
    EXPECT_EQ(RvxIsDisable_Nenbunto(0, 6), 0) << "no such kind";

    struct Case {
        int kind;
        int part;
        int want;
    };
    const Case parts[] = {
        {5, 4, 0}, {5, 0, 1}, {1, 4, 1}, {1, 3, 0}, {3, 1, 0}, {3, 2, 1},
        {2, 0, 0}, {2, 1, 1}, {0, 0, 1}, {6, 0, 0}, {0, 5, 0}, {0, -1, 0},
    };
    for (const Case& c : parts)
        EXPECT_EQ(RvxIsDisable_Nenbunto_FromToInput(c.kind, c.part), c.want)
            << "kind " << c.kind << ", part " << c.part;
}

// Every tax of the power-of-attorney list has a row, and the kind it starts
// with is one that it allows; an allowed kind is shown as it is.
TEST(PeriodOfAttorney, EveryTaxStartsWithAKindItAllows)
{
    const int taxes = RvxSentakuCount(RvxSentaku::ZeimuDairiZeimoku);
    ASSERT_EQ(taxes, 15);
    for (int t = 0; t < taxes; ++t) {
        const int code = RvxSentakuValue(RvxSentaku::ZeimuDairiZeimoku, t);
        const int initial = RvxGetInitValue_Nenbunto(code, 0);
        EXPECT_EQ(RvxIsDisable_Nenbunto(code, initial), 0) << "tax " << code;
        for (int k = 1; k <= 5; ++k)
            if (RvxIsDisable_Nenbunto(code, k) == 0)
                EXPECT_EQ(RvxGetInitValue_Nenbunto(code, k), k) << "tax " << code << ", kind " << k;
            else
                EXPECT_EQ(RvxGetInitValue_Nenbunto(code, k), initial) << "tax " << code << ", kind " << k;
    }
}

}  // namespace
