// The attachment to the return of a deceased person, made through the kit's
// fixture: the tax payable or refundable by form and amendment, the heirs'
// shares, the refund account columns, the era and share-kind boxes, the
// print copies, the representative heir, the address copies and the sheet
// number. The return's figures stand in as plain inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class DeceasedPersonAttachment : public CRvKitTest {
protected:
    // Page 1 of form A calculates its tax and refund; the scenarios give them,
    // and the postcode parts that the basic information selects.
    DeceasedPersonAttachment() { m_StandInFirst = {8535, 8537, 197, 198}; }
};

// Form A (position 0) or B (1), not amended.
const std::vector<RvCell> kFormA = {{5, 0, "0"}, {6, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}, {6, 0, "0"}};

TEST_F(DeceasedPersonAttachment, TaxPayableOrRefundable)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9101, 9104, 9108});
    // clang-format off
    Run({"SITE_DKF"}, {
        {__LINE__, "form A, tax payable", Join({kFormA, {{8535, 0, "100000"}, {9101, 0, "7"}}}), {{11816, 0, "100000"}}},
        {__LINE__, "form A, a refund: negated, the tax payable left aside",
         Join({kFormA, {{8535, 0, "5"}, {8537, 0, "12345"}}}), {{11816, 0, "-12345"}}},
        {__LINE__, "form A, a refund of 0 is a refund", Join({kFormA, {{8535, 0, "5"}, {8537, 0, "0"}}}),
         {{11816, 0, "0"}}},
        {__LINE__, "form B, tax payable", Join({kFormB, {{9101, 0, "50000"}, {8535, 0, "9"}}}), {{11816, 0, "50000"}}},
        {__LINE__, "form B, a refund", Join({kFormB, {{9101, 0, "50000"}, {9104, 0, "7000"}}}), {{11816, 0, "-7000"}}},
        {__LINE__, "amended (item 6 = 1): 9108 whatever the form",
         {{5, 0, "0"}, {6, 0, "1"}, {8535, 0, "1"}, {9108, 0, "80000"}}, {{11816, 0, "80000"}}},
        {__LINE__, "amended on form B", {{5, 0, "1"}, {6, 0, "1"}, {9101, 0, "1"}, {9108, 0, "-300"}},
         {{11816, 0, "-300"}}},
        {__LINE__, "item 6 empty counts as amended", {{5, 0, "0"}, {6, 0, N}, {8535, 0, "1"}, {9108, 0, "2"}},
         {{11816, 0, "2"}}},
        {__LINE__, "form A with nothing: empty", kFormA, {{11816, 0, N}}},
    });
    // clang-format on
}

TEST_F(DeceasedPersonAttachment, HeirsShares)
{
    // clang-format off
    Run({"SITE_DKF"}, {
        {__LINE__, "100,000 in thirds: each cut to hundreds, the three need not add up",
         Join({kFormA, {{8535, 0, "100000"},
                        {11847, 0, "1"}, {11848, 0, "3"}, {11847, 1, "1"}, {11848, 1, "3"},
                        {11847, 2, "1"}, {11848, 2, "3"}}}),
         {{11850, 0, "33300"}, {11850, 1, "33300"}, {11850, 2, "33300"}}},
        {__LINE__, "two thirds: the product first (66,666.66... cut to 66,600)",
         Join({kFormA, {{8535, 0, "99999"}, {11847, 0, "2"}, {11848, 0, "3"}}}), {{11850, 0, "66600"}}},
        {__LINE__, "tax 0: 0 where the denominator is set, empty where it is 0 or empty",
         Join({kFormA, {{8535, 0, "0"}, {11847, 0, "1"}, {11848, 0, "2"}, {11847, 1, "1"}, {11848, 1, "0"},
                        {11847, 2, "1"}}}),
         {{11850, 0, "0"}, {11850, 1, N}, {11850, 2, N}}},
        {__LINE__, "a refund: the shares are entered by hand",
         Join({kFormA, {{8537, 0, "12345"}, {11847, 0, "1"}, {11848, 0, "3"}, {11847, 1, "2"}, {11848, 1, "3"}}}),
         {{11850, 0, N}, {11850, 1, N}}},
        {__LINE__, "no tax at all: empty", Join({kFormA, {{11847, 0, "1"}, {11848, 0, "1"}}}), {{11850, 0, N}}},
        {__LINE__, "a share entered by hand stays",
         Join({kFormA, {{8535, 0, "100000"}, {11847, 0, "1"}, {11848, 0, "3"}, {11850, 0, "40000", 1}}}),
         {{11850, 0, "40000"}}},
    });
    // clang-format on
}

// One heir's refund account: institution kind 2 (金庫), office kind 1 (本店),
// deposit kind 7 with its own text.
const std::vector<RvCell> kAccount = {
    {11869, 0, "みどり"}, {11870, 0, "2"}, {11871, 0, "駅前"}, {11872, 0, "1"}, {11873, 0, "7"},
    {11874, 0, "定期"}, {11875, 0, "1234567"}, {11876, 0, "a"}, {11877, 0, "b"}, {11878, 0, "c"},
};

TEST_F(DeceasedPersonAttachment, RefundAccount)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9104});
    // clang-format off
    Run({"SITE_DKF"}, {
        {__LINE__, "a refund: the columns copy their inputs",
         Join({kFormA, {{8537, 0, "12345"}}, kAccount}),
         {{11852, 0, "みどり"}, {11853, 0, N}, {11854, 0, "TRUE"}, {11855, 0, N}, {11856, 0, N}, {11857, 0, N},
          {11858, 0, "駅前"}, {11859, 0, "TRUE"}, {11860, 0, N}, {11863, 0, N}, {11864, 0, "定期"},
          {11865, 0, "1234567"}, {11866, 0, "a"}, {11867, 0, "b"}, {11868, 0, "c"}}},
        {__LINE__, "tax payable: every column empty",
         Join({kFormA, {{8535, 0, "100"}}, kAccount}),
         {{11852, 0, N}, {11854, 0, N}, {11858, 0, N}, {11859, 0, N}, {11864, 0, N}, {11865, 0, N}}},
        {__LINE__, "tax 0: every column empty",
         Join({kFormA, {{8535, 0, "0"}}, kAccount}), {{11852, 0, N}, {11854, 0, N}, {11864, 0, N}}},
        {__LINE__, "the deposit kinds: other with no text, ordinary, none, and the last institution and office codes",
         Join({kFormB, {{9104, 0, "1"},
                        {11873, 0, "7"}, {11873, 1, "1"}, {11873, 2, "0"}, {11870, 1, "5"}, {11872, 1, "5"}}}),
         {{11864, 0, N}, {11864, 1, "普通"}, {11864, 2, N}, {11857, 1, "TRUE"}, {11863, 1, "TRUE"},
          {11853, 2, N}, {11859, 2, N}}},
    });
    // clang-format on
}

TEST_F(DeceasedPersonAttachment, BoxesOfTheRows)
{
    // clang-format off
    Run({"SITE_DKF"}, {
        {__LINE__, "era 4 in row 0, era 5 in row 1",
         {{11819, 1, RV_ROWS}, {11832, 0, "4"}, {11832, 1, "5"}},
         {{11833, 0, N}, {11834, 0, N}, {11835, 0, N}, {11836, 0, "TRUE"}, {11837, 0, N},
          {11836, 1, N}, {11837, 1, "TRUE"}}},
        {__LINE__, "era 1", {{11819, 0, RV_ROWS}, {11832, 0, "1"}}, {{11833, 0, "TRUE"}, {11834, 0, N}, {11836, 0, N}}},
        {__LINE__, "share kind left at position 0 (code 1): neither box",
         {{11844, 0, "0"}, {11844, 1, "1"}, {11844, 2, "2"}},
         {{11845, 0, N}, {11846, 0, N}, {11845, 1, "TRUE"}, {11846, 1, N}, {11845, 2, N}, {11846, 2, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(DeceasedPersonAttachment, CopiesOfTheSheet)
{
    // clang-format off
    Run({"SITE_DKF"}, {
        {__LINE__, "no heir row: no representative", {}, {{11817, 0, N}}},
        {__LINE__, "the first heir's name",
         {{11825, 0, "山田一郎"}, {11825, 1, "山田二郎"}}, {{11817, 0, "山田一郎"}}},
        {__LINE__, "basis the domicile: the domicile's lines, the postcode copied",
         {{19, 0, "0"}, {29, 0, "住所1"}, {30, 0, "住所2"}, {51, 0, "事業1"}, {52, 0, "事業2"}, {197, 0, "100"},
          {198, 0, "0001"}},
         {{11809, 0, "住所1"}, {11810, 0, "住所2"}, {11807, 0, "100"}, {11808, 0, "0001"}}},
        {__LINE__, "basis another place: the other lines",
         {{19, 0, "2"}, {29, 0, "住所1"}, {30, 0, "住所2"}, {51, 0, "事業1"}, {52, 0, "事業2"}},
         {{11809, 0, "事業1"}, {11810, 0, "事業2"}}},
        {__LINE__, "sheet 1 of 2: enabled, numbered",
         {{11804, 0, "1"}, {11805, 0, "2"}}, {{11806, 0, "FALSE"}, {11882, 0, "  1/  2"}}},
        {__LINE__, "sheet 2: disabled", {{11804, 0, "2"}, {11805, 0, "2"}}, {{11806, 0, "TRUE"}, {11882, 0, "  2/  2"}}},
        {__LINE__, "no sheet number: disabled", {}, {{11806, 0, "TRUE"}}},
        {__LINE__, "flag 11818 starts FALSE", {}, {{11818, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(DeceasedPersonAttachment, PrintCopies)
{
    m_PrintOptionsOff = true;
    // clang-format off
    Run({"SITE_DKF"}, {
        {__LINE__, "options off: nothing printed",
         {{11823, 0, "x"}, {11825, 0, "山田"}, {11827, 0, "z"}},
         {{11824, 0, N}, {11826, 0, N}, {11828, 0, N}}},
        {__LINE__, "each option prints its own copy",
         {{11823, 0, "x"}, {11825, 0, "山田"}, {11827, 0, "z"}, {11825, 1, "佐藤"}, {950, 0, "TRUE"}, {951, 0, "TRUE"}},
         {{11824, 0, "x"}, {11826, 0, "山田"}, {11826, 1, "佐藤"}, {11828, 0, N}}},
        {__LINE__, "option 949", {{11827, 0, "z"}, {949, 0, "TRUE"}}, {{11828, 0, "z"}, {11824, 0, N}}},
    });
    // clang-format on
}

}  // namespace
