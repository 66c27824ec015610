// The non-resident compensation input and computation: the input rows'
// flag, currency and ratio texts, the computation's rows rebuilt from the
// rows with data, their yen amounts and total, the flat-rate tax with and
// without gross-up, and the non-resident return's copies of it. Scenarios
// worked out by hand from the sheets' rules; the exchange-rate master and
// its reference control are real.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>

using namespace kittest;

namespace {

class FzsNonResident : public CRvKitTest {};

// An input row: description, amount, currency switch, counts.
std::vector<RvCell> Row(int row, const char* text, const char* amount, const char* currency, const char* numerator,
                        const char* denominator)
{
    return {{26873, row, text},
            {26874, row, amount},
            {26875, row, currency},
            {26879, row, numerator},
            {26880, row, denominator}};
}

// A yen row of the amount with the ratio 1 / 1, so that the total N is the amount.
std::vector<RvCell> Total(const char* n) { return Row(0, "Salary", n, "0", "1", "1"); }

// The master row of code 7: "USD" at 150.5.
const std::vector<RvCell> kUsd = {{25394, 0, "7"}, {25396, 0, "USD"}, {25419, 0, "150.5"}};

TEST_F(FzsNonResident, InputRowsAndTheirYenAmounts)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "a yen row of 3,000,000 for 73 of 365 days", Row(0, "Salary", "3000000", "0", "73", "365"),
         {{26870, 0, "TRUE"}, {26876, 0, "JPY"}, {26881, 0, " 73 / 365"}, {26897, 0, "Salary"}, {26898, 0, "JPY"},
          {26899, 0, "3000000"}, {26900, 0, " 73 / 365"}, {26902, 0, "600000"}, {26885, 0, "600000"}}},
        {__LINE__, "a USD row at the master's rate",
         Join({kUsd, {{26871, 0, "7"}}, Row(0, "Bonus", "1000", "1", "1", "2")}),
         {{26878, 0, "150.5"}, {26876, 0, "USD"}, {26898, 0, "USD"}, {26901, 0, "150.5"}, {26902, 0, "75250"},
          {26885, 0, "75250"}}},
        {__LINE__, "a foreign row without a rate: not converted", Row(0, "Bonus", "1000", "1", "1", "2"),
         {{26878, 0, RV_NULL}, {26902, 0, "500"}}},
        {__LINE__, "a denominator of 0: no yen amount", Row(0, "Bonus", "1000", "0", "1", "0"),
         {{26881, 0, "  1 /   0"}, {26902, 0, RV_NULL}, {26885, 0, RV_NULL}}},
        {__LINE__, "an amount without description holds no data", {{26874, 0, "5000"}, {26879, 0, "1"}},
         {{26870, 0, "FALSE"}, {26876, 0, RV_NULL}, {26881, 0, RV_NULL}, {26885, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsNonResident, RowsWithDataFollowInOrderWithoutGaps)
{
    MakeFamilies({"FZS"});
    std::string why;
    for (const RvCell& c : Join({Row(0, "A", "100", "0", "1", "1"), Row(1, RV_NULL, "200", "0", "1", "1"),
                                 Row(2, "C", "300", "0", "1", "1")}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    ASSERT_EQ(CIDObject::zGetArraySize(26903), 2);
    EXPECT_EQ(ValueText(26897, 0), "A");
    EXPECT_EQ(ValueText(26897, 1), "C");
    EXPECT_EQ(ValueText(26902, 1), "300");
    EXPECT_EQ(ValueText(26885, 0), "400");

    // The middle row gets a description: three rows, in input order.
    ASSERT_TRUE(SetValue({26873, 1, "B"}, why)) << why;
    ASSERT_EQ(CIDObject::zGetArraySize(26903), 3);
    EXPECT_EQ(ValueText(26897, 1), "B");
    EXPECT_EQ(ValueText(26902, 2), "300");
    EXPECT_EQ(ValueText(26885, 0), "600");

    // The first loses its description: two rows again.
    ASSERT_TRUE(SetValue({26873, 0, RV_NULL}, why)) << why;
    ASSERT_EQ(CIDObject::zGetArraySize(26903), 2);
    EXPECT_EQ(ValueText(26897, 0), "B");
    EXPECT_EQ(ValueText(26885, 0), "500");
}

TEST_F(FzsNonResident, FlatRateTaxWithAndWithoutGrossUp)
{
    auto results = [](const char* borne, const char* gross, const char* base, const char* tax, const char* surtax,
                      const char* total) {
        return std::vector<RvCell>{{26887, 0, borne}, {26888, 0, gross},  {26889, 0, base},
                                   {26890, 0, tax},   {26891, 0, surtax}, {26892, 0, total}};
    };
    // clang-format off
    Run({"FZS"}, {"RvFZS_1400"}, {
        // The passes give 204,200, 245,800, 254,200, 256,000, 256,400 and 256,400.
        {__LINE__, "1,000,000 grossed up", Total("1000000"),
         results("256400", "1256400", "1256000", "251200", "5275", "256400")},
        {__LINE__, "1,000,500 without gross-up", Join(Total("1000500"), {{26886, 0, "1"}}),
         results("0", "1000500", "1000000", "200000", "4200", "204200")},
        {__LINE__, "an empty switch does not gross up", Join(Total("1000000"), {{26886, 0, RV_NULL}}),
         results("0", "1000000", "1000000", "200000", "4200", "204200")},
        {__LINE__, "below 1,000: no tax", Total("999"), results("0", "999", "0", "0", "0", "0")},
        // A negative total taxes a base of 0, not a negative one.
        {__LINE__, "a negative total: no tax", Total("-500000"), results("0", "-500000", "0", "0", "0", "0")},
        {__LINE__, "a negative total without gross-up", Join(Total("-500000"), {{26886, 0, "1"}}),
         results("0", "-500000", "0", "0", "0", "0")},
        {__LINE__, "no rows: the initial values, and back to them",
         {{26874, 0, "1000000"}, {26879, 0, "1"}, {26880, 0, "1"}},
         results(RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL),
         {{{{26873, 0, "Salary"}}, results("256400", "1256400", "1256000", "251200", "5275", "256400")},
          {{{26873, 0, RV_NULL}}, results(RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL)}}},
    });
    // clang-format on
}

TEST_F(FzsNonResident, DisableFlag)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "switch 1", {{26896, 0, "1"}}, {{26895, 0, "FALSE"}}},
        {__LINE__, "switch empty", {}, {{26895, 0, "TRUE"}}},
        {__LINE__, "switch 2", {{26896, 0, "2"}}, {{26895, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
