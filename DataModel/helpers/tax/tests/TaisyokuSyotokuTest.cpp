// Retirement income by kind: the single kinds, the pairs and the three kinds
// with a shortfall of one kind's deduction passed on to the other two.
#include <gtest/gtest.h>

#include <string>

#include "DataModel/helpers/tax/RvTaisyokuSyotoku.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

struct Case {
    const char* name;
    // Revenues: all (K), short-term (S), officers (Y); deductions: short-term
    // (DS), officers (DY), total (D). nullptr leaves the item null.
    const char *K, *S, *Y, *DS, *DY, *D;
    const char *general, *shortTerm, *officer;
};

class Taisyoku : public Items {
protected:
    void Run(const Case& c)
    {
        SCOPED_TRACE(c.name);
        objects.clear();
        Reset();
        Number(3247, c.K);
        Number(3237, c.S);
        Number(3242, c.Y);
        Number(8302, c.DS);
        Number(8304, c.DY);
        Number(8306, c.D);
        CCmxIsValueBCD general(1), shortTerm(2), officer(3);  // cleared by the call
        RvxGetTaisyokuSyotokuKingaku(general, shortTerm, officer);
        EXPECT_EQ(fieldtest::Str(general), c.general ? c.general : "<null>");
        EXPECT_EQ(fieldtest::Str(shortTerm), c.shortTerm ? c.shortTerm : "<null>");
        EXPECT_EQ(fieldtest::Str(officer), c.officer ? c.officer : "<null>");
    }
};

TEST_F(Taisyoku, SingleKinds)
{
    const Case cases[] = {
        {"nothing", nullptr, nullptr, nullptr, "100", "100", "100", nullptr, nullptr, nullptr},
        {"general", "5000000", nullptr, nullptr, nullptr, nullptr, "2000000", "1500000", nullptr, nullptr},
        {"general odd half cut", "5000001", nullptr, nullptr, nullptr, nullptr, "2000000", "1500000", nullptr, nullptr},
        {"general below deduction", "1000000", nullptr, nullptr, nullptr, nullptr, "2000000", "0", nullptr, nullptr},
        {"short above 3,000,000", "6000000", "6000000", nullptr, nullptr, nullptr, "1000000", nullptr, "3500000",
         nullptr},
        {"short exactly 3,000,000 halved", "6000000", "6000000", nullptr, nullptr, nullptr, "3000000", nullptr,
         "1500000", nullptr},
        {"short 3,000,001", "6000001", "6000001", nullptr, nullptr, nullptr, "3000000", nullptr, "1500001", nullptr},
        {"officer below deduction", "3000000", nullptr, "3000000", nullptr, nullptr, "4000000", nullptr, nullptr, "0"},
        {"officer", "3000000", nullptr, "3000000", nullptr, nullptr, "1000000", nullptr, nullptr, "2000000"},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(Taisyoku, TwoKinds)
{
    const Case cases[] = {
        // General and short-term: G = 1,000,000, D - DS = 1,500,000.
        {"G short, S takes", "5000000", "4000000", nullptr, "500000", nullptr, "2000000", "0", "1500000", nullptr},
        {"G short, S short", "1200000", "200000", nullptr, "500000", nullptr, "2000000", "0", "0", nullptr},
        {"S short", "5000000", "200000", nullptr, "500000", nullptr, "2000000", "1500000", "0", nullptr},
        {"neither short", "7000000", "4000000", nullptr, "500000", nullptr, "2000000", "750000", "2000000", nullptr},
        // General and officers.
        {"G short, Y takes", "5000000", nullptr, "4000000", nullptr, "500000", "2000000", "0", nullptr, "3000000"},
        {"Y short", "5000000", nullptr, "200000", nullptr, "500000", "2000000", "1500000", nullptr, "0"},
        {"neither short, officers", "7000000", nullptr, "4000000", nullptr, "500000", "2000000", "750000", nullptr,
         "3500000"},
        // Short-term and officers: K = S + Y.
        {"S short of D - DY, Y takes", "5000000", "1000000", "4000000", "800000", "500000", "2000000", nullptr, "0",
         "3000000"},
        {"Y short", "5000000", "4800000", "200000", "800000", "500000", "2000000", nullptr, "1500000", "0"},
        {"neither short, short and officers", "8000000", "4000000", "4000000", "800000", "500000", "2000000", nullptr,
         "1250000", "3500000"},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(Taisyoku, ThreeKindsShareAShortfall)
{
    // G = K - S - Y; DG = D - DY - DS.
    const Case cases[] = {
        // G = 1,000,000, DG = 1,000,101: shortfall 101 split 50 (short-term) and 51 (officers).
        {"general short 101", "4000000", "2000000", "1000000", "500000", "300000", "1800101", "0", "749975", "699949"},
        // The officers cannot take their 51: the short-term kind takes the whole rest.
        {"officers cannot take", "3300020", "2000000", "300020", "500000", "300000", "1800101", "0", "749959", "0"},
        // The short-term kind cannot take its 50: the officers take the whole rest.
        {"short cannot take", "2300020", "500020", "800000", "500000", "300000", "1800101", "0", "0", "499919"},
        // Short-term below its own deduction: general short too, so each kind on its own.
        {"general and short both short", "3000000", "400000", "1600000", "500000", "300000", "2000000", "0", "0",
         "1000000"},
        // G = 3,000,000 >= DG; S short by 101 of DS: 50 to general, 51 to officers.
        {"short short 101", "5499899", "499899", "2000000", "500000", "300000", "1800000", "999975", "0", "1699949"},
        {"short short, officers short too", "5499899", "499899", "200000", "500000", "300000", "1800000", "1849949",
         "0", "0"},
        // Officers short by 101: 50 to general, 51 to short-term.
        {"officer short 101", "5299899", "2000000", "299899", "500000", "300000", "1800000", "999975", "749974", "0"},
        {"none short", "6000000", "2000000", "1000000", "500000", "300000", "1800000", "1000000", "750000", "700000"},
    };
    for (const Case& c : cases)
        Run(c);
}

}  // namespace
