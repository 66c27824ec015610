// Income tax, forest-income tax and public-pension income at the edges of
// their brackets.
#include <gtest/gtest.h>

#include <string>

#include "DataModel/helpers/tax/RvSokusanhyo.h"
#include "fields/tests/FieldTestKit.h"

namespace {

CCmxIsValueBCD A(const char* text) { return text ? CCmxIsValueBCD(text) : CCmxIsValueBCD(); }
std::string S(const CCmxIsValueBCD& v) { return fieldtest::Str(v); }

struct Case {
    const char* in;
    const char* out;
};

TEST(Sokusanhyo, IncomeTaxAtTheBracketEdges)
{
    const Case cases[] = {
        {nullptr, nullptr},
        {"-1", "0"},
        {"0", "0"},
        {"999", "0"},
        {"1000", "50"},
        {"1949999", "97499"},  // 5 % row, 97,499.95 cut
        {"1950000", "97500"},  // the same from either neighbouring row
        {"3299999", "232499"},
        {"3300000", "232500"},
        {"6949999", "962499"},
        {"6950000", "962500"},
        {"8999999", "1433999"},
        {"9000000", "1434000"},
        {"17999999", "4403999"},
        {"18000000", "4404000"},
        {"39999999", "13203999"},
        {"40000000", "13204000"},
        {"50000000", "17704000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in ? c.in : "null");
        EXPECT_EQ(S(RvxGetSyotokuZeigakuAfterH27(A(c.in))), S(A(c.out)));
    }
}

TEST(Sokusanhyo, ForestIncomeTaxIsFiveTimesTheTaxOnAFifth)
{
    const char* fifths[] = {"1000", "1950000", "3300000", "6950000", "9000000", "18000000", "40000000", "7777000"};
    for (const char* fifth : fifths) {
        SCOPED_TRACE(fifth);
        const CCmxIsValueBCD forest = CCmxIsValueBCD(fifth) * CCmxIsValueBCD(5);
        EXPECT_EQ(S(RvxGetSyotokuZeigakuSanrinAfterH27(forest)),
                  S(RvxGetSyotokuZeigakuAfterH27(CCmxIsValueBCD(fifth)) * CCmxIsValueBCD(5)));
    }
    EXPECT_EQ(S(RvxGetSyotokuZeigakuSanrinAfterH27(A("9750000"))), "487500");
    EXPECT_EQ(S(RvxGetSyotokuZeigakuSanrinAfterH27(A("999"))), "0");
    EXPECT_EQ(S(RvxGetSyotokuZeigakuSanrinAfterH27(A("-5"))), "0");
    EXPECT_EQ(S(RvxGetSyotokuZeigakuSanrinAfterH27(A(nullptr))), "<null>");
}

TEST(Sokusanhyo, CalcSokusanhyoGivesNullWhenNoRowApplies)
{
    const TRvxSokusanhyoData table[] = {
        TRvxSokusanhyoData(CCmxIsValueBCD(100), CCmxIsValueBCD("0.5"), CCmxIsValueBCD(80)),
        TRvxSokusanhyoData(),
    };
    EXPECT_EQ(S(RvxCalcSokusanhyo(table, A("99"))), "<null>");
    EXPECT_EQ(S(RvxCalcSokusanhyo(table, A("100"))), "0");   // -30 raised to 0
    EXPECT_EQ(S(RvxCalcSokusanhyo(table, A("201"))), "20");  // 20.5 cut
}

struct PensionCase {
    const char* revenue;
    const char* other;
    int age;
    const char* out;
};

TEST(Sokusanhyo, PublicPensionIncome)
{
    const PensionCase cases[] = {
        {nullptr, "0", 64, nullptr},
        {"-1", "0", 64, nullptr},
        {"0", "0", 64, "0"},
        {"600000", "0", 64, "0"},  // the 0 / 0.00 row, not the 600,001 row
        {"600001", "0", 64, "1"},
        {"1299999", "0", 64, "699999"},
        {"1300000", "0", 64, "700000"},  // 1,300,000 x 0.75 - 275,000
        {"1200000", "0", 65, "100000"},  // the 1,100,001 row
        {"1200000", "0", 64, "600000"},  // the 600,001 row
        {"1100000", "0", 65, "0"},
        {"3299999", "0", 65, "2199999"},
        {"3300000", "0", 65, "2200000"},   // x 0.75 - 275,000
        {"4100000", "0", 65, "2800000"},   // x 0.85 - 685,000
        {"7700000", "0", 65, "5860000"},   // x 0.95 - 1,455,000
        {"10000000", "0", 65, "8045000"},  // - 1,955,000
        {"1200000", nullptr, 64, "600000"},
        {"1200000", "10000000", 64, "600000"},   // exactly 10,000,000: first pair
        {"1200000", "10000001", 64, "700000"},   // 500,001 row
        {"1200000", "20000000", 65, "200000"},   // 1,000,001 row
        {"1200000", "20000001", 65, "300000"},   // 900,001 row
        {"1200000", "20000001", 64, "800000"},   // 400,001 row
        {"2000000", "10000001", 64, "1325000"},  // x 0.75 - 175,000
        {"2000000", "20000001", 64, "1425000"},  // x 0.75 - 75,000
        {"10000000", "10000001", 64, "8145000"},
        {"10000000", "20000001", 64, "8245000"},
        {"5000000", "20000001", 64, "3765000"},  // x 0.85 - 485,000
        {"8000000", "10000001", 64, "6245000"},  // x 0.95 - 1,355,000
    };
    for (const PensionCase& c : cases) {
        SCOPED_TRACE(std::string(c.revenue ? c.revenue : "null") + " other " + (c.other ? c.other : "null") + " age " +
                     std::to_string(c.age));
        EXPECT_EQ(S(RvxGetKotekiNenkinZatsuShotoku(A(c.revenue), A(c.other), c.age)), S(A(c.out)));
    }
}

}  // namespace
