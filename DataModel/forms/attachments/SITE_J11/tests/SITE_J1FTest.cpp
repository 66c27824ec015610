// The joint-debt supplementary table of the housing-loan credit statement,
// as scenarios worked out by hand: the costs while a co-owner is named, the
// shares (product first, raised to the yen), burdens, the two percentages,
// the split of the joint balance, the certificate sums with their mode
// switch, and the chain into sheet 1 and its limited total.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class HousingLoanJointDebt : public CRvKitTest {
protected:
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SITE_J11"}, scenarios); }
};

// The co-owner named on sheet 1, and the dwelling's price there.
std::vector<RvCell> CoOwner(const char* price = "30000000") { return {{4, 0, "甲"}, {11044, 0, "乙"}, {10883, 0, price}}; }
// The dwelling fractions of the taxpayer and of the co-owner (numerator /
// denominator).
std::vector<RvCell> Fractions(const char* mine, const char* of, const char* theirs = N, const char* theirsOf = N)
{
    std::vector<RvCell> cells = {{11074, 0, mine}, {11073, 0, of}};
    if (theirs)
        cells.insert(cells.end(), {{11097, 0, theirs}, {11096, 0, theirsOf}});
    return cells;
}
// 2/3 and 1/3 of 30,000,000 against the total 30,000,000: 66.67 and 33.33.
std::vector<RvCell> TwoThirds() { return Join({CoOwner(), Fractions("2", "3", "1", "3"), {{11087, 0, "30000000"}}}); }

TEST_F(HousingLoanJointDebt, CostsAndShares)
{
    // clang-format off
    Run({
        {__LINE__, "co-owner named: the costs from sheet 1", Join(CoOwner(), {{10914, 0, "2000000"}, {10895, 0, "10000000"}}),
         {{11072, 0, "甲"}, {11095, 0, "乙"}, {11083, 0, "32000000"}, {11084, 0, "10000000"}}},
        {__LINE__, "no extension cost", CoOwner(), {{11083, 0, "30000000"}, {11084, 0, N}}},
        {__LINE__, "no co-owner: no costs, no shares", Join({{10883, 0, "30000000"}, {4, 0, "甲"}}, Fractions("2", "3", "1", "3")),
         {{11072, 0, N}, {11095, 0, N}, {11083, 0, N}, {11084, 0, N}, {11075, 0, N}, {11098, 0, N}}},
        {__LINE__, "2/3 and 1/3", Join(CoOwner(), Fractions("2", "3", "1", "3")),
         {{11075, 0, "20000000"}, {11098, 0, "10000000"}, {11079, 0, "20000000"}, {11102, 0, "10000000"},
          {11089, 0, "20000000"}, {11107, 0, "10000000"}}},
        {__LINE__, "1/3 of 35,000,000: 11,666,666.67 raised", Join(CoOwner("35000000"), Fractions("1", "3")), {{11075, 0, "11666667"}}},
        {__LINE__, "land 1/4 of 10,000,001: product first, raised",
         Join(CoOwner(), {{10895, 0, "10000001"}, {11077, 0, "1"}, {11076, 0, "4"}}), {{11078, 0, "2500001"}, {11079, 0, "2500001"}}},
        {__LINE__, "numerator empty: no share", Join(CoOwner(), {{11073, 0, "3"}}), {{11075, 0, N}}},
        {__LINE__, "denominator 0: no share", Join(CoOwner(), Fractions("1", "0")), {{11075, 0, N}}},
        {__LINE__, "denominator 0.5, whole number 0: no share", Join(CoOwner(), Fractions("1", "0.5")), {{11075, 0, N}}},
        {__LINE__, "deductions come off the burden", Join({CoOwner(), Fractions("2", "3"), {{11080, 0, "1000000"}, {11081, 0, "500000"}}}),
         {{11089, 0, "18500000"}}},
        {__LINE__, "deductions above the share: 0", Join({CoOwner(), Fractions("2", "3"), {{11080, 0, "25000000"}}}),
         {{11089, 0, "0"}}},
        {__LINE__, "the deductions of both persons added", {{11080, 0, "1000000"}, {11103, 0, "300000"}, {11081, 0, "500000"}},
         {{11085, 0, "1300000"}, {11086, 0, "500000"}}},
    });
    // clang-format on
}

TEST_F(HousingLoanJointDebt, Percentages)
{
    // clang-format off
    Run({
        {__LINE__, "20,000,000 and 10,000,000 of 30,000,000", TwoThirds(),
         {{11090, 0, "66.67"}, {11108, 0, "33.33"}, {11109, 0, "33.33"}}},
        {__LINE__, "the taxpayer's burden 0: 0.00 and 100.00", Join({CoOwner(), Fractions("0", "3", "1", "3"), {{11087, 0, "30000000"}}}),
         {{11089, 0, "0"}, {11090, 0, "0"}, {11108, 0, "100"}, {11109, 0, "100"}}},
        {__LINE__, "no co-owner's burden: 100.00 and null, the copy emptied", Join({CoOwner(), Fractions("2", "3"), {{11087, 0, "30000000"}}}),
         {{11090, 0, "100"}, {11108, 0, N}, {11109, 0, N}}},
        {__LINE__, "no total: 100.00 and null", Join(CoOwner(), Fractions("2", "3", "1", "3")),
         {{11090, 0, "100"}, {11108, 0, N}}},
        {__LINE__, "no taxpayer's burden: null and 100.00", Join({CoOwner(), Fractions("1", "3", "1", "3"), {{11087, 0, "30000000"}, {11073, 0, N}}}),
         {{11090, 0, N}, {11108, 0, "100"}}},
    });
    // clang-format on
}

TEST_F(HousingLoanJointDebt, PercentagesPrintWithTwoDecimals)
{
    Run({{__LINE__, "66.67 and 33.33", TwoThirds(), {}}});
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(11090, 0)), "66.67");
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(11108, 0)), "33.33");
    Run({{__LINE__, "0.00 and 100.00", Join({CoOwner(), Fractions("0", "3", "1", "3"), {{11087, 0, "30000000"}}}), {}}});
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(11090, 0)), "0.00");
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(11108, 0)), "100.00");
    Run({{__LINE__, "null", {}, {}}});
    EXPECT_TRUE(CIDObject::zGetStringValue(11090, 0).IsNull() || std::string(CIDObject::zGetStringValue(11090, 0)).empty());
}

// 66.67% and 33.33% of the joint balance, each raised to the yen on its own.
TEST_F(HousingLoanJointDebt, BalanceSplit)
{
    // clang-format off
    Run({
        {__LINE__, "25,000,000", Join(TwoThirds(), {{11088, 0, "25000000"}}),
         {{11091, 0, "16667500"}, {11111, 0, "8332500"}, {11092, 0, "16667500"}, {11112, 0, "8332500"}}},
        {__LINE__, "12,345,679: the parts add up to a yen more", Join(TwoThirds(), {{11088, 0, "12345679"}}),
         {{11091, 0, "8230865"}, {11111, 0, "4114815"}}},
        {__LINE__, "other loans added", Join(TwoThirds(), {{11088, 0, "25000000"}, {11082, 0, "1000000"}, {11105, 0, "2000000"}}),
         {{11092, 0, "17667500"}, {11112, 0, "10332500"}}},
        {__LINE__, "no joint balance: only the other loans", Join(TwoThirds(), {{11082, 0, "1000000"}}),
         {{11091, 0, N}, {11092, 0, "1000000"}, {11112, 0, N}}},
    });
    // clang-format on
}

// Certificate rows: a joint loan (code 0, joint debtor 1, 18148
// 20,000,000), another loan (code 0, not joint, 18148 empty, 18125
// 3,000,000) and a row not transferred (code 1).
std::vector<RvCell> CertificateRows(bool withJoint)
{
    std::vector<RvCell> cells = Join({Selected({"3081"}),
                                      {{18145, 1, "0"}, {18125, 1, "3000000"}, {18117, 2, "1"}, {18145, 2, "1"}, {18148, 2, "9000000"}}});
    if (withJoint)
        cells.insert(cells.end(), {{18145, 0, "1"}, {18148, 0, "20000000"}});
    return cells;
}

TEST_F(HousingLoanJointDebt, CertificateSums)
{
    // clang-format off
    Run({
        {__LINE__, "joint and other loans", CertificateRows(true), {{11088, 0, "20000000"}, {11082, 0, "3000000"}, {11093, 0, "TRUE"}}},
        {__LINE__, "without a joint loan both are null", CertificateRows(false), {{11088, 0, N}, {11082, 0, N}}},
        {__LINE__, "not selected: entered by hand", {{18145, 0, "1"}, {18148, 0, "20000000"}, {11088, 0, "7000000"}},
         {{11088, 0, "7000000"}, {11082, 0, N}, {11093, 0, "FALSE"}}},
    });
    // clang-format on
    EXPECT_EQ(Mode(11088), 1);
    Run({{__LINE__, "selected", CertificateRows(true), {}}});
    ExpectModes({{__LINE__, 11088, 0, 4}, {__LINE__, 11082, 0, 4}});
    // clang-format off
    Run({{__LINE__, "deselected: empty inputs", CertificateRows(true), {{11088, 0, "20000000"}},
          {{{{371, 0, "FALSE"}}, {{11088, 0, N}, {11082, 0, N}}}}}});
    // clang-format on
    ExpectModes({{__LINE__, 11088, 0, 1}, {__LINE__, 11082, 0, 1}});
}

// The table's balance reaches sheet 1's column E through the transfer
// choice, and the limited total: 16,667,500 below the net amount
// 30,000,000 at 100.0%, below the 2024 limit 45,000,000.
TEST_F(HousingLoanJointDebt, ChainIntoSheet1)
{
    const std::vector<RvCell> sheet1 = {{10887, 0, "100"}, {10886, 0, "100"}, {11038, 0, "1"}, {10881, 0, "1"}, {10946, 0, "0"},
                                        {10868, 0, "5"},   {10869, 0, "6"},   {10870, 0, "4"}, {10871, 0, "1"}};
    // clang-format off
    Run({
        {__LINE__, "joint debt to 10990", Join({TwoThirds(), {{11088, 0, "25000000"}, {11034, 0, "1"}}, sheet1}),
         {{11092, 0, "16667500"}, {10951, 0, "66.67"}, {10954, 0, "16667500"}, {10955, 0, "16667500"},
          {10959, 0, "16667500"}, {10974, 0, N}, {10990, 0, "16667500"}, {11029, 0, "FALSE"}, {11030, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
