// The annual report of a specified securities account, made through the
// kit's fixture: the account marks and text, the transfer section, the
// dividend totals and net amounts, the category split and the allocation of
// an amount over the categories, and the firm and branch names.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Dais090 : public CRvKitTest {};

TEST_F(Dais090, TransferSectionLinesAndTotals)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "both lines with deductions",
         {{18181, 0, "1000000"}, {18183, 0, "300000"}, {18186, 0, "500000"}, {18187, 0, "100000"}},
         {{18185, 0, "700000"}, {18188, 0, "400000"}, {18189, 0, "1500000"}, {18190, 0, "400000"},
          {18191, 0, "1100000"}}},
        {__LINE__, "first line without a deduction", {{18181, 0, "1000000"}},
         {{18185, 0, "1000000"}, {18188, 0, RV_NULL}, {18189, 0, "1000000"}, {18190, 0, RV_NULL},
          {18191, 0, "1000000"}}},
        {__LINE__, "a deduction alone gives a negative line", {{18187, 0, "100000"}},
         {{18188, 0, "-100000"}, {18190, 0, "100000"}, {18191, 0, "-100000"}, {18185, 0, RV_NULL}}},
        {__LINE__, "a second row keeps its own figures", {{18181, 0, "10"}, {18181, 1, "20"}, {18183, 1, "5"}},
         {{18185, 0, "10"}, {18185, 1, "15"}}},
    });
    // clang-format on
}

TEST_F(Dais090, DividendTotalsAndNetAmounts)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "the five pairs of each block",
         {{18196, 0, "1"}, {18198, 0, "2"}, {18200, 0, "3"}, {18202, 0, "4"}, {18204, 0, "5"},
          {18197, 0, "10"}, {18205, 0, "20"}, {18210, 0, "100"}, {18218, 0, "200"}, {18211, 0, "7"},
          {18219, 0, "8"}},
         {{18206, 0, "15"}, {18207, 0, "30"}, {18220, 0, "300"}, {18221, 0, "15"}, {18225, 0, "315"},
          {18228, 0, "45"}}},
        {__LINE__, "net dividends below 0 become 0, net taxes below 0 stay empty",
         {{18196, 0, "10"}, {18210, 0, "5"}, {18224, 0, "20"}, {18197, 0, "3"}, {18211, 0, "2"},
          {18226, 0, "10"}},
         {{18225, 0, "0"}, {18228, 0, RV_NULL}},
         {{{{18226, 0, "5"}}, {{18228, 0, "0"}}}}},
        {__LINE__, "nothing entered: no totals", {{18178, 0, "1"}},
         {{18206, 0, RV_NULL}, {18207, 0, RV_NULL}, {18225, 0, RV_NULL}, {18228, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais090, CategoriesAndTheAllocationOfAnAmount)
{
    const std::vector<RvCell> categories = {{18231, 0, "30"}, {18230, 0, "50"}, {18229, 0, "40"}};
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "the categories are served in the order 18231, 18230, 18229",
         Join(categories, {{18233, 0, "100"}}),
         {{18236, 0, "30"}, {18235, 0, "50"}, {18234, 0, "20"}, {18237, 0, "0"}, {18232, 0, "-120"},
          {18238, 0, "100"}}},
        {__LINE__, "without the amount no share", categories,
         {{18236, 0, RV_NULL}, {18235, 0, RV_NULL}, {18234, 0, RV_NULL}, {18237, 0, RV_NULL}, {18238, 0, RV_NULL}}},
        {__LINE__, "an amount below the first category: that share takes it all, the others 0",
         Join(categories, {{18233, 0, "20"}}),
         {{18236, 0, "20"}, {18235, 0, "0"}, {18234, 0, "0"}, {18237, 0, "0"}}},
        {__LINE__, "the remainder goes to 18232 beyond its own amount",
         Join(categories, {{18196, 0, "300"}, {18233, 0, "500"}}),
         {{18232, 0, "180"}, {18237, 0, "380"}, {18234, 0, "40"}}},
        {__LINE__, "a category without amount has no share; the next ones are served from the whole",
         {{18230, 0, "50"}, {18233, 0, "100"}},
         {{18236, 0, RV_NULL}, {18235, 0, "50"}, {18234, 0, RV_NULL}, {18232, 0, "-50"}, {18237, 0, "50"}}},
        {__LINE__, "a negative amount: the first share is the amount itself, not floored",
         Join(categories, {{18233, 0, "-10"}}),
         {{18236, 0, "-10"}, {18235, 0, "0"}, {18234, 0, "0"}, {18237, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(Dais090, AccountMarksKindTextAndNames)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "a new row: account kind 0", {{18258, 0, RV_ROWS}},
         {{18193, 0, "特定"}, {18176, 0, RV_NULL}, {18177, 0, RV_NULL}}},
        {__LINE__, "account kind 1", {{18192, 0, "1"}}, {{18193, 0, "未成年"}}},
        {__LINE__, "account kind 2: no text", {{18192, 0, "2"}}, {{18193, 0, RV_NULL}}},
        {__LINE__, "account choice 1", {{18175, 0, "1"}}, {{18176, 0, "TRUE"}, {18177, 0, RV_NULL}}},
        {__LINE__, "account choice 2", {{18175, 0, "2"}}, {{18176, 0, RV_NULL}, {18177, 0, "TRUE"}}},
        {__LINE__, "firm of kind その他 with its text", {{18240, 0, "X"}, {18241, 0, "3"}, {18242, 0, "Y"}},
         {{18243, 0, "XY"}}},
        {__LINE__, "a bank", {{18240, 0, "X"}, {18241, 0, "2"}, {18242, 0, "Y"}}, {{18243, 0, "X銀行"}}},
        {__LINE__, "a securities firm", {{18240, 0, "X"}, {18241, 0, "1"}}, {{18243, 0, "X証券会社"}}},
        {__LINE__, "no kind", {{18240, 0, "X"}, {18242, 0, "Y"}}, {{18243, 0, "X"}}},
        {__LINE__, "a branch", {{18244, 0, "B"}, {18245, 0, "2"}}, {{18247, 0, "B支店"}}},
        {__LINE__, "a branch of kind その他", {{18244, 0, "B"}, {18245, 0, "4"}, {18246, 0, "Z"}},
         {{18247, 0, "BZ"}}},
        {__LINE__, "an office alone", {{18245, 0, "3"}}, {{18247, 0, "出張所"}}},
    });
    // clang-format on
}

}  // namespace
