// The income of a land and building category after its special deduction.
#include <gtest/gtest.h>

#include <string>

#include "DataModel/helpers/tax/RvIncomeAfterDeduction.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

namespace {

CCmxIsValueBCD A(const char* text) { return text ? CCmxIsValueBCD(text) : CCmxIsValueBCD(); }
std::string S(const CCmxIsValueBCD& v) { return fieldtest::Str(v); }

TEST(SpecialDeduction, TheDeductionComesOffAGainUpToTheGain)
{
    const struct {
        int line;
        const char* balance;
        const char* deduction;
        const char* income;
    } cases[] = {
        {__LINE__, "2000000", "1000000", "1000000"},
        {__LINE__, "1000000", "1000000", "0"},
        {__LINE__, "1000000", "3000000", "0"},  // not below 0: the deduction stops at the gain
        {__LINE__, "1000000", nullptr, "1000000"},
        {__LINE__, "0", "500000", "0"},
        {__LINE__, "-400000", "500000", "-400000"},  // a loss takes no deduction
        {__LINE__, "-400000", nullptr, "-400000"},
        {__LINE__, nullptr, "500000", nullptr},  // no balance: no income
        {__LINE__, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(S(RvxGetIncomeAfterSpecialDeduction(A(c.balance), A(c.deduction))), S(A(c.income)));
    }
}

}  // namespace
