// The insurance-premium notification and refund claim: scenarios worked out
// by hand from the form's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z040NotificationTest : public CRvKitTest {
protected:
    // The basic information's calculated items that the form copies.
    Z040NotificationTest() { m_StandInFirst = {3, 4, 24, 184, 185, 186, 191, 192, 193, 194, 195, 197, 198, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

std::string TextOf(int id) { return CIDObject::zGetStringValue(id, 0).GetString(); }

// The common date's parts print in two digits; a null part gives no text.
TEST_F(Z040NotificationTest, CommonDatePrintsTwoDigits)
{
    Run({"SITE_Z040"}, {{__LINE__, "month 4, year 123, no day",
                         {{2926, 0, "5"}, {2927, 0, "123"}, {2928, 0, "4"}, {2929, 0, N}},
                         {{21748, 0, "5"}, {21750, 0, "4"}, {21751, 0, N}}}});
    EXPECT_EQ(TextOf(21750), "04");
    EXPECT_EQ(TextOf(21749), "123");
    EXPECT_EQ(TextOf(21751), "");
    EXPECT_EQ(TextOf(21748), "5");
}

// The print copies follow their options; the filer's details follow the
// basic information.
TEST_F(Z040NotificationTest, PrintCopiesFollowTheirOptions)
{
    // clang-format off
    Run({"SITE_Z040"}, {
        {__LINE__, "reading off, then on again",
         {{3, 0, "ヤマダ"}, {1055, 0, "FALSE"}}, {{21759, 0, N}},
         {{{{1055, 0, "TRUE"}}, {{21759, 0, "ヤマダ"}}}}},
        {__LINE__, "each option gates its own copies",
         {{4, 0, "山田"}, {24, 0, "X"}, {191, 0, "a"}, {193, 0, "c"}, {184, 0, "03"}, {186, 0, "9"},
          {1056, 0, "TRUE"}, {1054, 0, "FALSE"}, {1057, 0, "TRUE"}, {1058, 0, "FALSE"}},
         {{21760, 0, "山田"}, {21762, 0, N}, {21838, 0, "a"}, {21840, 0, "c"}, {21841, 0, N}, {21843, 0, N}},
         {{{{1054, 0, "TRUE"}, {1058, 0, "TRUE"}, {1056, 0, "FALSE"}},
           {{21760, 0, N}, {21762, 0, "X"}, {21841, 0, "03"}, {21843, 0, "9"}}}}},
        {__LINE__, "postcode, address and telephone copies",
         {{197, 0, "100"}, {194, 0, "Tokyo"}, {202, 0, "5678"}},
         {{21752, 0, "100"}, {21754, 0, "Tokyo"}, {21758, 0, "5678"}}},
    });
    // clang-format on
}

// Marks of the choices and the texts by code.
TEST_F(Z040NotificationTest, MarksAndTextsByCode)
{
    // clang-format off
    Run({"SITE_Z040"}, {
        {__LINE__, "initial choices mark nothing", {},
         {{21746, 0, N}, {21747, 0, N}, {21789, 0, N}, {21820, 0, N}, {21831, 0, N}, {21836, 0, N}}},
        {__LINE__, "21745 = 1 marks 21747 only", {{21745, 0, "1"}}, {{21747, 0, T}, {21746, 0, N}}},
        {__LINE__, "21745 = 2 marks 21746 only", {{21745, 0, "2"}}, {{21746, 0, T}, {21747, 0, N}}},
        {__LINE__, "choice of five: 3 and 5",
         {{21819, 0, "3"}, {21826, 0, "5"}},
         {{21822, 0, T}, {21821, 0, N}, {21823, 0, N}, {21831, 0, T}, {21827, 0, N}}},
        {__LINE__, "21788 = 2", {{21788, 0, "2"}}, {{21790, 0, T}, {21789, 0, N}}},
        {__LINE__, "account kind 3", {{21835, 0, "3"}}, {{21836, 0, "納税準備"}}},
        {__LINE__, "account kind 7", {{21835, 0, "7"}}, {{21836, 0, "その他"}}},
        {__LINE__, "account kind 1", {{21835, 0, "1"}}, {{21836, 0, "普通"}}},
        {__LINE__, "account kind 8 has no text", {{21835, 0, "8"}}, {{21836, 0, N}}},
        {__LINE__, "no account kind", {{21835, 0, N}}, {{21836, 0, N}}},
        {__LINE__, "sex: position 0 male, 1 female, none null", {{60, 0, "0"}}, {{21761, 0, "男"}},
         {{{{60, 0, "1"}}, {{21761, 0, "女"}}}, {{{60, 0, N}}, {{21761, 0, N}}}}},
    });
    // clang-format on
}

}  // namespace
