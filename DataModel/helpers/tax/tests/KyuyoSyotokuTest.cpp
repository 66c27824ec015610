// Salary income and the income-amount adjustment deductions at the edges of
// their brackets.
#include <gtest/gtest.h>

#include <string>

#include "DataModel/helpers/tax/RvKyuyoSyotoku.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

#include <memory>
#include <optional>

using namespace helpertest;

namespace {

CCmxIsValueBCD A(const char* text) { return text ? CCmxIsValueBCD(text) : CCmxIsValueBCD(); }
std::string S(const CCmxIsValueBCD& v) { return fieldtest::Str(v); }

struct Case {
    const char* in;
    const char* out;
};

TEST(KyuyoSyotoku, SalaryIncomeAtTheBracketEdges)
{
    const Case cases[] = {
        {nullptr, nullptr},      {"0", nullptr},
        {"-1", nullptr},         {"1", "0"},
        {"550999", "0"},         {"551000", "1000"},
        {"1618999", "1068999"},  {"1619000", "1069000"},
        {"1619999", "1069000"},  {"1620000", "1070000"},
        {"1621999", "1070000"},  {"1622000", "1072000"},
        {"1623999", "1072000"},  {"1624000", "1074000"},
        {"1627999", "1074000"},  {"1628000", "1076800"},  // 407,000 x 2.4 + 100,000
        {"1799999", "1177600"},                           // A = 449,000
        {"1800000", "1180000"},                           // 450,000 x 2.8 - 80,000
        {"3599999", "2437200"},                           // 899,000 x 2.8 - 80,000
        {"3600000", "2440000"},                           // 900,000 x 3.2 - 440,000
        {"6599999", "4836800"},                           // 1,649,000 x 3.2 - 440,000
        {"6600000", "4840000"},                           // x 0.9 - 1,100,000
        {"8499999", "6549999"},                           // 6,549,999.1 cut
        {"8500000", "6550000"},                           // the last row
        {"10000000", "8050000"}, {"1628000.9", "1076800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in ? c.in : "null");
        EXPECT_EQ(S(RvxGetKyuyoSyotokuKingaku(A(c.in))), S(A(c.out)));
    }
}

class FlagItem : public CIDInputBOOL {
public:
    explicit FlagItem(int id) : CIDInputBOOL(-1) { IDEntry(id, nullptr); }
};

class KyuyoItems : public Items {
protected:
    void Flag(int id, std::optional<bool> on)
    {
        Make(std::make_unique<FlagItem>(id));
        if (on)
            CIDObject::zSetBOOLValue(id, 0, CCmxIsValueBOOL(*on ? 1 : 0));
    }
};

TEST_F(KyuyoItems, SalaryIncomeOfAnItem)
{
    Number(7541, "551000");
    EXPECT_EQ(S(RvxGetKyuyoSyotokuKingaku(7541)), "1000");
    EXPECT_EQ(S(RvxGetKyuyoSyotokuKingaku(7542)), "<null>");
}

TEST_F(KyuyoItems, AdjustmentDeductionOne)
{
    struct Row {
        const char* revenue;
        std::optional<bool> a, b;
        const char* out;
    };
    const Row rows[] = {
        {"8500000", true, true, nullptr},
        {"8500001", true, false, "1"},      // 0.1 raised
        {"9000000", true, false, "50000"},  // a tenth exactly: nothing to raise
        {"10000000", false, true, "150000"},
        {"9000001", true, std::nullopt, "50001"},
        {"9000001", false, true, "50001"},  // B counts when A is off
        {"9000001", std::nullopt, true, "50001"},
        {"9000001", false, false, nullptr},
        {"9000001", std::nullopt, std::nullopt, nullptr},
        {"10000000", true, false, "150000"},
        {"10000001", true, false, "150000"},
        {"12000000", false, true, "150000"},
        {nullptr, true, true, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.revenue ? r.revenue : "null"));
        objects.clear();
        Reset();
        Flag(2930, r.a);
        Flag(2932, r.b);
        EXPECT_EQ(S(RvxGetSyotokuKingakuChoseiKojo1(A(r.revenue), 2930, 2932)), S(A(r.out)));
    }
    // Missing flag items read as off.
    objects.clear();
    Reset();
    EXPECT_EQ(S(RvxGetSyotokuKingakuChoseiKojo1(A("9000001"), 2930, 2932)), "<null>");
}

TEST_F(KyuyoItems, AdjustmentDeductionTwo)
{
    struct Row {
        const char* salary;
        const char* pension;
        const char* out;
    };
    const Row rows[] = {
        {"60000", "50000", "10000"},    {"150000", "0", "0"},         {"150000", "250000", "100000"},
        {"50000", "50000", nullptr},  // not above 100,000
        {"50000", "50001", "1"},        {"150000", nullptr, nullptr}, {nullptr, "150000", nullptr},
        {"-20000", "150000", "-20000"},  // 130,000 together: -20,000 + 100,000 - 100,000
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.salary ? r.salary : "null") + " + " + (r.pension ? r.pension : "null"));
        objects.clear();
        Reset();
        Number(7892, r.pension);
        EXPECT_EQ(S(RvxGetSyotokuKingakuChoseiKojo2(A(r.salary), 7892)), S(A(r.out)));
    }
}

}  // namespace
