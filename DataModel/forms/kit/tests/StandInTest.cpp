// The fixture's one way to stand an item in (m_StandInFirst): an item that a
// family makes stands in as a plain input in its place, a row group over its
// members gives them its rows, and an entry that cannot stand in fails the
// test with its ID rather than leaving the family's own object in place.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <gtest/gtest-spi.h>

#include <string>

using namespace kittest;

namespace {

class StandIn : public CRvKitTest {};

TEST_F(StandIn, AnItemThatAFamilyMakesStandsInAsAPlainInput)
{
    // The return calculation's home-worker flag, which the blue statement
    // reads, is made by its own family unless it stands in.
    ASSERT_EQ(RvHasItemMaker(7780), 1);
    MakeFamilies({"KUAI"});
    EXPECT_EQ(m_Factory->StandIns().count(7780), 0u);

    m_StandInFirst = {7780};
    MakeFamilies({"KUAI"});
    EXPECT_EQ(m_Factory->StandIns().count(7780), 1u);
    std::string why;
    ASSERT_TRUE(SetValue({7780, 0, "TRUE"}, why)) << why;
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(7780, 0), "TRUE");
}

TEST_F(StandIn, ARowGroupGivesItsMembersItsRows)
{
    m_StandInFirst = {{9617, {9611, 9612, 9613, 9614, 9615, 9616}}};
    MakeFamilies({"KUTE_SEN"});
    for (int id : {9617, 9611, 9612, 9613, 9614, 9615, 9616})
        EXPECT_EQ(m_Factory->StandIns().count(id), 1u) << id;
    ASSERT_EQ(CIDObject::zSetArraySize(9617, 2), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(9611), 2);
    EXPECT_EQ(CIDObject::zGetArraySize(9616), 2);
}

TEST_F(StandIn, AnEntryThatCannotStandInFails)
{
    const struct {
        int line;
        std::vector<RvStandIn> standIns;
        const char* message;
    } cases[] = {
        {__LINE__, {7780, 7780}, "item 7780 cannot stand in"},      // listed twice
        {__LINE__, {7780, 999999}, "item 999999 cannot stand in"},  // no catalogue line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        m_StandInFirst = c.standIns;
        testing::TestPartResultArray failures;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            MakeFamilies({"KUAI"});
        }
        ASSERT_EQ(failures.size(), 1);
        EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(c.message), std::string::npos)
            << failures.GetTestPartResult(0).message();
    }
}

}  // namespace
