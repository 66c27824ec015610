// The return under article 172, paragraph 1, made through the kit's fixture:
// the tax chain (cut to thousands, 20 percent, 2.1 percent, the total cut to
// hundreds) with amounts entered on the way, the print copies, the copies of
// the basic information and the year of birth.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class Article172Return : public CRvKitTest {
protected:
    // The address block that the basic information selects is given by hand.
    Article172Return() { m_StandInFirst = {194, 195, 197, 198, 200, 201, 202}; }
};

TEST_F(Article172Return, TaxChain)
{
    // clang-format off
    Run({"SITE_Z00100"}, {
        {__LINE__, "5,000,000: every step exact", {{20372, 0, "5000000"}},
         {{20373, 0, "5000000"}, {20374, 0, "1000000"}, {20375, 0, "1000000"}, {20376, 0, "21000"},
          {20377, 0, "1021000"}}},
        {__LINE__, "1,234,567: cut to thousands, each tax cut to yen, the total to hundreds", {{20372, 0, "1234567"}},
         {{20373, 0, "1234000"}, {20374, 0, "246800"}, {20375, 0, "246800"}, {20376, 0, "5182"},
          {20377, 0, "251900"}}},
        {__LINE__, "below a thousand: 0 all along", {{20372, 0, "999"}},
         {{20373, 0, "0"}, {20374, 0, "0"}, {20376, 0, "0"}, {20377, 0, "0"}}},
        {__LINE__, "empty: the whole chain empty", {},
         {{20373, 0, N}, {20374, 0, N}, {20375, 0, N}, {20376, 0, N}, {20377, 0, N}}},
        {__LINE__, "the tax entered: the later steps take it",
         {{20372, 0, "5000000"}, {20374, 0, "50000", 1}},
         {{20373, 0, "5000000"}, {20374, 0, "50000"}, {20375, 0, "50000"}, {20376, 0, "1050"},
          {20377, 0, "51000"}}},
        {__LINE__, "the amount in thousands entered",
         {{20372, 0, "1"}, {20373, 0, "999999", 1}},
         {{20374, 0, "199999"}, {20376, 0, "4199"}, {20377, 0, "204100"}}},
        {__LINE__, "the further tax entered alone: the total takes it",
         {{20376, 0, "777", 1}}, {{20374, 0, N}, {20377, 0, "700"}}},
    });
    // clang-format on
}

TEST_F(Article172Return, PrintCopies)
{
    m_PrintOptionsOff = true;
    // clang-format off
    Run({"SITE_Z00100"}, {
        {__LINE__, "options off: nothing printed", {{24, 0, "123456789012"}, {4, 0, "山田太郎"}},
         {{20341, 0, N}, {20342, 0, N}}},
        {__LINE__, "option 1043: the individual number only",
         {{24, 0, "123456789012"}, {4, 0, "山田太郎"}, {1043, 0, "TRUE"}},
         {{20341, 0, "123456789012"}, {20342, 0, N}}},
        {__LINE__, "option 1044: the name only", {{24, 0, "123456789012"}, {4, 0, "山田太郎"}, {1044, 0, "TRUE"}},
         {{20341, 0, N}, {20342, 0, "山田太郎"}}},
    });
    // clang-format on
}

TEST_F(Article172Return, CopiesOfTheBasicInformation)
{
    // clang-format off
    Run({"SITE_Z00100"}, {
        {__LINE__, "each part copied",
         {{197, 0, "100"}, {198, 0, "0001"}, {194, 0, "東京都"}, {195, 0, "千代田区"}, {200, 0, "03"},
          {201, 0, "1234"}, {202, 0, "5678"}},
         {{20343, 0, "100"}, {20344, 0, "0001"}, {20345, 0, "東京都"}, {20346, 0, "千代田区"}, {20347, 0, "03"},
          {20348, 0, "1234"}, {20349, 0, "5678"}}},
        {__LINE__, "nothing there: empty copies", {}, {{20343, 0, N}, {20345, 0, N}, {20349, 0, N}}},
        {__LINE__, "the year of birth", {{61, 0, "19800515"}}, {{20350, 0, "1980"}}},
        {__LINE__, "no date of birth: empty", {}, {{20350, 0, N}}},
    });
    // clang-format on
}

}  // namespace
