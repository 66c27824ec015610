// The two masters: the exchange-rate row's texts and dates, and the business
// days of an apportionment row with the controller's switch of their mode by
// the employee/director choice. Scenarios worked out by hand from the
// masters' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FzsMasters : public CRvKitTest {};

TEST_F(FzsMasters, RateKindAndBasisTexts)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "rate kinds 0 to 3 in rows 0 to 3",
         {{25397, 0, "0"}, {25397, 1, "1"}, {25397, 2, "2"}, {25397, 3, "3"}},
         {{25398, 0, "TTB"}, {25398, 1, "TTM"}, {25398, 2, "TTS"}, {25398, 3, RV_NULL}}},
        {__LINE__, "a new row is TTM at a spot rate", {{25394, 0, "1"}},
         {{25397, 0, "1"}, {25398, 0, "TTM"}, {25399, 0, "0"}, {25400, 0, "Spot rate"}, {25408, 0, "1"}}},
        {__LINE__, "rate bases 0, 1, 2, 3 and 5",
         {{25399, 0, "0"}, {25399, 1, "1"}, {25399, 2, "2"}, {25399, 3, "3"}, {25399, 4, "5"}},
         {{25400, 0, "Spot rate"}, {25400, 1, "Annual average"}, {25400, 2, "Monthly average"},
          {25400, 3, "Periodic average"}, {25400, 4, "Other"}, {25417, 4, RV_NULL}, {25418, 4, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsMasters, RateDatesAndTheirTexts)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "monthly, the day at its initial 1", {{25399, 0, "2"}, {25406, 0, "2019"}, {25407, 0, "4"}},
         {{25405, 0, "20190401"}, {25417, 0, "04/01/2019"}, {25418, 0, RV_NULL}}},
        {__LINE__, "periodic from 1/1/2024 to 6/30/2024",
         {{25399, 0, "3"}, {25410, 0, "2024"}, {25411, 0, "1"}, {25412, 0, "1"}, {25414, 0, "2024"},
          {25415, 0, "6"}, {25416, 0, "30"}},
         {{25409, 0, "20240101"}, {25413, 0, "20240630"}, {25417, 0, "01/01/2024"}, {25418, 0, "06/30/2024"}}},
        {__LINE__, "annual: no texts though dates are entered",
         {{25399, 0, "1"}, {25402, 0, "2024"}, {25403, 0, "5"}, {25404, 0, "7"}},
         {{25401, 0, "20240507"}, {25417, 0, RV_NULL}, {25418, 0, RV_NULL}}},
        {__LINE__, "spot with an empty day", {{25399, 0, "0"}, {25402, 0, "2024"}, {25403, 0, "5"}},
         {{25401, 0, RV_NULL}, {25417, 0, RV_NULL}},
         {{{{25404, 0, "7"}}, {{25401, 0, "20240507"}, {25417, 0, "05/07/2024"}}}}},
        {__LINE__, "each row its own parts",
         {{25399, 1, "0"}, {25402, 1, "2023"}, {25403, 1, "12"}, {25404, 1, "31"}},
         {{25401, 0, RV_NULL}, {25401, 1, "20231231"}, {25417, 1, "12/31/2023"}}},
    });
    // clang-format on
}

TEST_F(FzsMasters, BusinessDaysWhileCalculated)
{
    // A new row enters its business days; in calculation they follow the choice.
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "a director: the sum of the counts",
         {{25281, 0, "1"}, {25427, 0, "100"}, {25429, 0, "20"}, {25424, 0, RV_NULL, 4}},
         {{25424, 0, "120"}},
         {{{{25427, 0, RV_NULL}, {25429, 0, RV_NULL}}, {{25424, 0, RV_NULL}}},
          {{{25428, 0, "5"}}, {{25424, 0, "5"}}},
          {{{25281, 0, "0"}}, {{25424, 0, RV_NULL}}}}},
        {__LINE__, "entered while in input", {{25281, 0, "1"}, {25427, 0, "100"}, {25424, 0, "30"}},
         {{25424, 0, "30"}}},
    });
    // clang-format on
    EXPECT_EQ(Mode(25424, 0), 1);
}

TEST_F(FzsMasters, TheControllerSwitchesBusinessDaysByTheChoice)
{
    MakeFamilies({"FZS"});
    std::string why;
    for (const RvCell& c : std::vector<RvCell>{{25427, 1, "100"}, {25429, 1, "20"}, {25428, 0, "3"}})
        ASSERT_TRUE(SetValue(c, why)) << why;
    m_Factory->ZASK_BeforeChangeEmpDirSentaku();
    ASSERT_TRUE(SetValue({25281, 0, "1"}, why)) << why;
    m_Factory->ZASK_AfterChangeEmpDirSentaku();
    CIDObject::zCalcAll();
    EXPECT_EQ(Mode(25424, 0), 4);
    EXPECT_EQ(Mode(25424, 1), 4);
    EXPECT_EQ(ValueText(25424, 0), "3");
    EXPECT_EQ(ValueText(25424, 1), "120");

    m_Factory->ZASK_BeforeChangeEmpDirSentaku();
    ASSERT_TRUE(SetValue({25281, 0, "0"}, why)) << why;
    m_Factory->ZASK_AfterChangeEmpDirSentaku();
    for (int row : {0, 1}) {
        EXPECT_EQ(Mode(25424, row), 1) << row;
        EXPECT_EQ(ValueText(25424, row), "<null>") << row;
        for (int id : {25427, 25428, 25429})
            EXPECT_EQ(ValueText(id, row), "<null>") << id << "/" << row;
    }
}

}  // namespace
