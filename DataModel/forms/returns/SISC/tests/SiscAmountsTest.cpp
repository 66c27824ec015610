// Page 4 (1) of the loss return, section 1: the loss or income amount of each
// kind. Scenarios worked out by hand from the page's rules; the sources (page
// 1 of form B, the income-by-kind sheet, the income details) are given by hand.
#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

#include <string>

using namespace sisctest;

namespace {

class SiscAmounts : public CSiscTest {};

constexpr const char* N = RV_NULL;
const char* const kBrackets = "(            )";

TEST_F(SiscAmounts, OrdinaryIncomeTotalOfPage1)
{
    // clang-format off
    Page({
        {__LINE__, "the seven incomes of page 1",
         {{9003, 0, "1"}, {9005, 0, "20"}, {9007, 0, "300"}, {9008, 0, "4000"}, {9009, 0, "50000"},
          {9011, 0, "600000"}, {9017, 0, "7000000"}},
         {{9881, 0, "7654321"}}},
        {__LINE__, "one of them, the others empty", {{9017, 0, "-250000"}}, {{9881, 0, "-250000"}}},
        {__LINE__, "a sum of 0 shows nothing", {{9003, 0, "100"}, {9011, 0, "-100"}}, {{9881, 0, N}}},
    });
    // clang-format on
}

// The copies of section 1: item, source.
struct Copy {
    int item;
    int source;
};
constexpr Copy kAmountCopies[] = {
    {9884, 8132}, {9885, 8133}, {9887, 8135}, {9889, 8137}, {9891, 8144}, {9893, 8147}, {9895, 8151}, {9899, 8160},
    {9900, 8161}, {9902, 8163}, {9905, 8166}, {9908, 8174}, {9910, 8177}, {9912, 8181}, {9914, 8189}, {9915, 8191},
    {9917, 8194}, {9919, 8278}, {9920, 8286}, {9924, 8296}, {9925, 8297}, {9926, 8298}, {9927, 8300}, {9928, 8302},
    {9929, 8304}, {9930, 8309}, {9931, 8310}, {9932, 8311}, {9933, 8318}, {9934, 8263}, {9935, 8266}, {9936, 8327},
    {9937, 8330}, {9944, 8271}, {9945, 8273}, {9947, 3206}, {9940, 8339}, {9941, 8340}, {9942, 8343}, {9943, 8345}};
constexpr Copy kTextCopies[] = {{9882, 8128}, {9883, 8130}, {9897, 8156}, {9898, 8158}, {9939, 8338}};

TEST_F(SiscAmounts, CopiesOfTheIncomeByKindSheet)
{
    // Each source holds its own ID (as an amount, or as a text "T<id>"), so
    // that a copy of the wrong source shows which one it took.
    std::vector<RvCell> inputs, expects, empty;
    for (const Copy& c : kAmountCopies) {
        const char* v = Stored(std::to_string(c.source));
        inputs.push_back({c.source, 0, v});
        expects.push_back({c.item, 0, v});
        empty.push_back({c.item, 0, N});
    }
    for (const Copy& c : kTextCopies) {
        const char* v = Stored("T" + std::to_string(c.source));
        inputs.push_back({c.source, 0, v});
        expects.push_back({c.item, 0, v});
        empty.push_back({c.item, 0, N});
    }
    Page({
        {__LINE__, "every copy takes its source", inputs, expects},
        {__LINE__, "empty sources give empty copies", {}, empty},
    });
}

TEST_F(SiscAmounts, ZeroSpecialDeductionOfTheOccasionalIncomeShowsNothing)
{
    // The other copies show a 0 as it is.
    Page({{__LINE__, "0", {{8191, 0, "0"}, {8189, 0, "0"}}, {{9915, 0, N}, {9914, 0, "0"}}}});
}

// The amounts shown unless equal to their pair's second amount, with their
// brackets: item, X, Y, the copy of Y, the bracket text.
struct Pair {
    int line;
    int item, x, y, second, brackets;
};
constexpr Pair kPairs[] = {{__LINE__, 9886, 8134, 8135, 9887, 9888}, {__LINE__, 9890, 8142, 8144, 9891, 9892},
                           {__LINE__, 9894, 8148, 8151, 9895, 9896}, {__LINE__, 9901, 8162, 8163, 9902, 9903},
                           {__LINE__, 9904, 8165, 8166, 9905, 9906}, {__LINE__, 9907, 8172, 8174, 9908, 9909},
                           {__LINE__, 9911, 8178, 8181, 9912, 9913}, {__LINE__, 9916, 8192, 8194, 9917, 9918}};

TEST_F(SiscAmounts, AmountsUnlessEqualAndTheirBrackets)
{
    std::vector<RvScenario> scenarios;
    for (const Pair& p : kPairs) {
        scenarios.push_back({p.line,
                             "they differ: the amount, bracketed",
                             {{p.x, 0, "100"}, {p.y, 0, "200"}},
                             {{p.item, 0, "100"}, {p.second, 0, "200"}, {p.brackets, 0, kBrackets}}});
        scenarios.push_back({p.line,
                             "equal: cleared, no brackets",
                             {{p.x, 0, "100"}, {p.y, 0, "100"}},
                             {{p.item, 0, N}, {p.second, 0, "100"}, {p.brackets, 0, N}}});
        scenarios.push_back({p.line, "both empty", {}, {{p.item, 0, N}, {p.second, 0, N}, {p.brackets, 0, N}}});
        scenarios.push_back({p.line,
                             "only the second amount",
                             {{p.y, 0, "200"}},
                             {{p.item, 0, N}, {p.second, 0, "200"}, {p.brackets, 0, N}}});
        scenarios.push_back({p.line,
                             "only the first amount: shown without brackets",
                             {{p.x, 0, "0"}},
                             {{p.item, 0, "0"}, {p.second, 0, N}, {p.brackets, 0, N}}});
    }
    Page(scenarios);
}

TEST_F(SiscAmounts, RetirementPayerWhileItsPartHasAnAmount)
{
    // clang-format off
    Page({
        {__LINE__, "general part set, short-term part empty, officer part 0",
         {{8295, 0, "株式会社山田"}, {8296, 0, "5000000"}, {8298, 0, "0"}},
         {{9921, 0, "株式会社山田"}, {9922, 0, N}, {9923, 0, "株式会社山田"}, {9924, 0, "5000000"}, {9925, 0, N}}},
        {__LINE__, "an amount without a payer", {{8297, 0, "100"}}, {{9922, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscAmounts, SpecialDeductionsOfTheSeparateTransfers)
{
    // clang-format off
    Page({
        {__LINE__, "the five categories",
         {{8202, 0, "1"}, {8213, 0, "20"}, {8224, 0, "300"}, {8239, 0, "4000"}, {8254, 0, "50000"}},
         {{9946, 0, "54321"}}},
        {__LINE__, "one of them", {{8239, 0, "4000"}}, {{9946, 0, "4000"}}},
        {__LINE__, "none", {}, {{9946, 0, N}}},
    });
    // clang-format on
}

}  // namespace
