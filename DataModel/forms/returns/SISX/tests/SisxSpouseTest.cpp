// The block on the spouse of the same household: when it opens, by the
// return's form and its deduction boxes, and what it shows. Scenarios worked
// out by hand; the return calculation's switch 7588 and the deduction boxes
// of both forms are given by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SisxSpouse : public CRvKitTest {
protected:
    SisxSpouse()
    {
        for (int id : {80, 81, 7588, 8822, 8823, 9523, 9524})
            m_StandInFirst.push_back(id);
    }
};

const std::vector<RvCell> kSpouse = {{78, 0, "111122223333"}, {79, 0, "山田花子"}, {80, 0, "妻"},
                                     {81, 0, "19750305"},     {102, 0, "大阪市北区"}};
constexpr const char* kBlank = "    ・  ・  ";

TEST_F(SisxSpouse, TheBlockOpensWithoutASpouseDeduction)
{
    // clang-format off
    Run({"SISX"}, {
        {__LINE__, "form A with a spouse deduction: closed, all empty; form B's box ignored",
         Join({kSpouse, {{5, 0, "0"}, {7588, 0, "TRUE"}, {8822, 0, "380000"}, {9523, 0, "0"}}}),
         {{9651, 0, "TRUE"}, {9652, 0, RV_NULL}, {9653, 0, RV_NULL}, {9654, 0, RV_NULL}, {9655, 0, RV_NULL},
          {9656, 0, kBlank}, {9657, 0, kBlank}, {9658, 0, RV_NULL}, {9659, 0, RV_NULL}}},
        {__LINE__, "7588 FALSE: closed",
         Join({kSpouse, {{5, 0, "1"}, {7588, 0, "FALSE"}}}), {{9651, 0, "TRUE"}, {9654, 0, RV_NULL}}},
        {__LINE__, "form B, 9523 0 and 9524 null: open, the spouse's items and date texts",
         Join({kSpouse, {{5, 0, "1"}, {7588, 0, "TRUE"}, {9523, 0, "0"}, {8822, 0, "380000"}}}),
         {{9651, 0, "FALSE"}, {9652, 0, "111122223333"}, {9653, 0, "妻"}, {9654, 0, "山田花子"},
          {9655, 0, "19750305"}, {9659, 0, "大阪市北区"},
          {9656, 0, "昭50・03・05"}, {9657, 0, "昭50・ 3・ 5"}, {9658, 0, "昭50   3   5"}}},
        {__LINE__, "form B with a special spouse deduction of 1: closed",
         Join({kSpouse, {{5, 0, "1"}, {7588, 0, "TRUE"}, {9524, 0, "1"}}}), {{9651, 0, "TRUE"}}},
        {__LINE__, "form A, negative boxes count as none: open",
         Join({kSpouse, {{5, 0, "0"}, {7588, 0, "TRUE"}, {8822, 0, "-1"}, {8823, 0, "0"}}}),
         {{9651, 0, "FALSE"}, {9654, 0, "山田花子"}}},
        {__LINE__, "open without a date of birth: the starting texts, the machine-read text null",
         Join({kSpouse, {{5, 0, "1"}, {7588, 0, "TRUE"}, {81, 0, RV_NULL}}}),
         {{9651, 0, "FALSE"}, {9655, 0, RV_NULL}, {9656, 0, kBlank}, {9657, 0, kBlank}, {9658, 0, RV_NULL}}},
        {__LINE__, "a date in era 5", Join({kSpouse, {{5, 0, "1"}, {7588, 0, "TRUE"}, {81, 0, "20200115"}}}),
         {{9656, 0, "令02・01・15"}, {9657, 0, "令 2・ 1・15"}}},
    });
    // clang-format on
}

}  // namespace
