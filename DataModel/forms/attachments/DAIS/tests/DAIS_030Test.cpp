// The public-pension withholding slips, made through the kit's fixture: the
// row codes of the slips.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "fields/IDObject.h"

using namespace kittest;

namespace {

class Dais030 : public CRvKitTest {};

TEST_F(Dais030, EachSlipGetsItsRowCodeWhenItFirstHoldsInput)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "two slips: counters 1 and 2 after sheet kind 3031 and table number 01",
         {{17764, 0, "1200000"}, {17777, 1, "老齢年金"}},
         {{17784, 0, "00000303101000000001"}, {17784, 1, "00000303101000000002"}, {17762, 0, "2"}},
         {{{{17764, 0, RV_NULL}}, {{17784, 0, RV_NULL}, {17784, 1, "00000303101000000002"}}},
          {{{17783, 0, "所在地"}}, {{17784, 0, "00000303101000000003"}, {17762, 0, "3"}}}}},
        {__LINE__, "only the social insurance premiums: a code", {{17776, 0, "15000"}},
         {{17784, 0, "00000303101000000001"}}},
        {__LINE__, "only the row number: no code", {{17786, 0, RV_ROWS}},
         {{17785, 0, "1"}, {17784, 0, RV_NULL}, {17762, 0, "0"}}},
    });
    // clang-format on
    // With every item of the sheet's models made, as an opened record has
    // them: the sheet's texts are no slip input.
    Run({"DAIS"}, {"RvDAIS_030_Single", "RvDAIS_030"},
        {{__LINE__, "the sheet's texts", {{17787, 0, "備考"}, {17786, 0, RV_ROWS}}, {{17784, 0, RV_NULL}}}});
}

TEST_F(Dais030, ADeletedSlipTakesItsCodeAlongAndTheOthersKeepTheirs)
{
    Run({"DAIS"}, {{__LINE__, "three slips",
                    {{17764, 0, "100"}, {17764, 1, "200"}, {17764, 2, "300"}},
                    {{17784, 2, "00000303101000000003"}, {17762, 0, "3"}}}});
    ASSERT_EQ(CIDObject::zRemoveIDObject(17786, 0), 1);
    EXPECT_EQ(ValueText(17784, 0), "00000303101000000002");
    EXPECT_EQ(ValueText(17784, 1), "00000303101000000003");
    // A new slip gets the next counter, not the deleted slip's.
    CIDObject::zSetArraySize(17786, 3);
    EXPECT_EQ(ValueText(17784, 2), "<null>");
    CIDObject::zSetBCDValue(17776, 2, CCmxIsValueBCD("5000"));
    EXPECT_EQ(ValueText(17784, 2), "00000303101000000004");
    EXPECT_EQ(ValueText(17762, 0), "4");
}

}  // namespace
