// The relatives copier set up with return form B's layout: four lines, every
// column of the shared list. The page's items and the shared list are made
// by hand here (form B's page 2 is not built yet); the scenarios are worked
// out by hand from form B's rules.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr int kFlag = 10, kAmountRows = 42, kTextRows = 43, kDateRows = 44, kFlagRows = 54;

RV_GROUP(CTestFormB_Shinzoku_Struct, 9609,
         (9589, 9590, 9591, 9592, 9593, 9594, 9595, 9596, 9597, 9598, 9599, 9600, 9601, 9602, 9603, 9604, 9605,
          9606, 9607, 9608));
RV_GROUP(CTestShared_Shinzoku_Struct, 9675,
         (9663, 9664, 9665, 9666, 9667, 9668, 9669, 9670, 9671, 9672, 9673, 9674));
RV_ITEM(CTestFormB_Sinzoku_Ctrl, CRvSISXRelativesCtrl, 9450,
        (9533, 9675, 9663, 9664, 9665, 9666, 9667, 9668, 9669, 9670, 9671, 9672, 9673, 9674), kRvFormBRelatives);

class SisxFormBRelatives : public CRvKitTest {
protected:
    void MakePage()
    {
        Input(9533, kFlag);
        for (int id : {9663, 9664, 9665})
            Input(id, kTextRows);
        Input(9666, kDateRows);
        for (int id : {9667, 9668, 9670, 9671, 9672, 9673})
            Input(id, kFlagRows);
        Input(9669, kAmountRows);
        Input(9674, kAmountRows);
        Keep(new CTestShared_Shinzoku_Struct);
        for (int id : {9589, 9590, 9591, 9597, 9598, 9599})
            Input(id, kTextRows);
        for (int id : {9592, 9593, 9594, 9595, 9596, 9601, 9602, 9604, 9605, 9606, 9607})
            Input(id, kFlagRows);
        Input(9600, kDateRows);
        Input(9603, kAmountRows);
        Input(9608, kAmountRows);
        Input(9642, kTextRows);
        Keep(new CTestFormB_Shinzoku_Struct);
        Keep(new CTestFormB_Sinzoku_Ctrl);
    }
};

TEST_F(SisxFormBRelatives, FourLinesAndTheRestNamed)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "five relatives: three copied, the rest in line 4",
         {{9675, 4, RV_ROWS}, {9663, 0, "一郎"}, {9663, 2, "三郎"}, {9663, 3, "四郎"}, {9663, 4, "五郎"},
          {9669, 2, "2"}, {9671, 2, "TRUE"}, {9666, 2, "19930403"}},
         {{9589, 0, "一郎"}, {9589, 2, "三郎"}, {9589, 3, "【別紙参照】他2人"}, {9603, 2, "2"}, {9605, 2, "TRUE"},
          {9595, 2, "TRUE"}, {9592, 2, "FALSE"}, {9597, 2, "05・04・03"}, {9599, 2, " 5   4   3"}}},
        {__LINE__, "four relatives: all four on the page",
         {{9675, 3, RV_ROWS}, {9663, 3, "四郎"}, {9664, 3, "N3"}},
         {{9589, 3, "四郎"}, {9590, 3, "N3"}}},
        {__LINE__, "the separate sheet chosen", {{9675, 1, RV_ROWS}, {9663, 0, "一郎"}, {9533, 0, "TRUE"}},
         {{9589, 0, "【別紙参照】"}, {9589, 1, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
