// Rate and addition of the special case of social-insurance medical fees at
// the bracket edges.
#include <gtest/gtest.h>

#include <string>

#include "DataModel/helpers/tax/RvIryouTokurei.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

class IryouTokurei : public Items {};

TEST_F(IryouTokurei, RateAndAdditionByBracket)
{
    struct Case {
        const char* fees;
        const char* rate;
        const char* addition;
    };
    const Case cases[] = {
        {nullptr, "<null>", "<null>"}, {"-1", "<null>", "<null>"},    {"-0.5", "<null>", "<null>"},
        {"0", "72", "<null>"},         {"25000000", "72", "<null>"},  {"25000001", "70", "500000"},
        {"30000000", "70", "500000"},  {"30000001", "62", "2900000"}, {"40000000", "62", "2900000"},
        {"40000001", "57", "4900000"}, {"50000000", "57", "4900000"}, {"50000001", "<null>", "<null>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fees ? c.fees : "null");
        objects.clear();
        Reset();
        Number(200, c.fees);
        CCmxIsValueBCD rate(1), addition(2);  // cleared by the call
        RvxCalcIryouTokurei(200, 0, &rate, &addition);
        EXPECT_EQ(fieldtest::Str(rate), c.rate);
        EXPECT_EQ(fieldtest::Str(addition), c.addition);
        EXPECT_EQ(fieldtest::Str(RvxGetIryouTokureiRitu(200, 0)), c.rate);
        EXPECT_EQ(fieldtest::Str(RvxGetIryouTokureiKasangaku(200, 0)), c.addition);
    }
    // A missing item or row reads null.
    EXPECT_EQ(fieldtest::Str(RvxGetIryouTokureiRitu(201, 0)), "<null>");
    EXPECT_EQ(fieldtest::Str(RvxGetIryouTokureiRitu(200, 3)), "<null>");
}

}  // namespace
