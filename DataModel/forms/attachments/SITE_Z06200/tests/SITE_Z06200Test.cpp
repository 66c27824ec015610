// The share movement statement: its head copies, its entered pages and
// movement lines and the date of a line; scenarios worked out by hand from
// the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z062ShareMovementTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z062ShareMovementTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;

TEST_F(Z062ShareMovementTest, HeadCopiesTheBasicInformation)
{
    // clang-format off
    Run({"SITE_Z06200"}, {
        {__LINE__, "each part copied",
         {{194, 0, "宮城県"}, {195, 0, "仙台市"}, {200, 0, "022"}, {201, 0, "777"}, {202, 0, "8888"}},
         {{23668, 0, "宮城県"}, {23669, 0, "仙台市"}, {23670, 0, "022"}, {23671, 0, "777"}, {23672, 0, "8888"}}},
        {__LINE__, "an empty source leaves the copy empty", {{195, 0, "仙台市"}}, {{23668, 0, N}, {23669, 0, "仙台市"}}},
        {__LINE__, "a head item typed over keeps its text",
         {{194, 0, "宮城県"}}, {{23668, 0, "宮城県"}},
         {{{{23668, 0, "山形県", IDC_IC_INPUT}, {194, 0, "岩手県"}}, {{23668, 0, "山形県"}}}}},
    });
    // clang-format on
}

TEST_F(Z062ShareMovementTest, PagesAndLinesAsEntered)
{
    // clang-format off
    Run({"SITE_Z06200"}, {
        {__LINE__, "page texts, line numbers and dates stay as entered, each in its row",
         {{23673, 1, "会社名"}, {23692, 0, "1000"}, {23697, 2, "-50"}, {23683, 1, "20220401"}},
         {{23673, 1, "会社名"}, {23673, 0, N}, {23692, 0, "1000"}, {23697, 2, "-50"}, {23697, 1, N},
          {23684, 1, "5"}, {23685, 1, "4"}, {23686, 1, "4"}, {23687, 1, "1"}, {23683, 0, N}}},
        {__LINE__, "the parts give the date of their line",
         {{23683, 0, RV_ROWS}, {23684, 0, "3"}, {23685, 0, "64"}, {23686, 0, "1"}, {23687, 0, "7"}}, {{23683, 0, "19890107"}}},
    });
    // clang-format on
}

TEST_F(Z062ShareMovementTest, NewLineBringsItsDate)
{
    MakeFamilies({"SITE_Z06200"});
    const int before = CIDObject::zGetArraySize(23699);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(23699), nullptr);
    CIDObject::zCalcAll();
    for (int id = 23683; id <= 23687; ++id) {
        EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
        EXPECT_NE(CIDObject::zGetIDObject(id, before), nullptr) << id;
    }
}

}  // namespace
