// The special-measure statements made of rows only: their row groups and
// the generic marks of their choices.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <vector>

using namespace kittest;

namespace {

class ZRowStatementsTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// The page rows of Z11000 register their members out of ID order: the texts
// and later numbers first.
TEST_F(ZRowStatementsTest, Z11000PageMembersInTheirRegisteredOrder)
{
    MakeFamilies({"SITE_ZROW"});
    std::vector<int> expected = Range(22915, 22925);
    for (int id : Range(22909, 22914))
        expected.push_back(id);
    expected.push_back(22926);
    CIDObject* group = CIDObject::zGetIDObject(22927, 0);
    if (!group) {
        ASSERT_EQ(CIDObject::zSetArraySize(22927, 1), 1);
        group = CIDObject::zGetIDObject(22927, 0);
    }
    ASSERT_NE(group, nullptr);
    const CWordArray* members = group->GetStructMember();
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(static_cast<size_t>(members->GetSize()), expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(static_cast<int>(members->GetAt(static_cast<int>(k))), expected[k]) << "position " << k;
}

// A row group brings every member its rows, dates with their parts; a
// removed row goes from all of them.
TEST_F(ZRowStatementsTest, RowGroupsKeepTheirMembersTogether)
{
    struct Group {
        int line;
        int group;
        std::vector<int> items;  // members and date parts
    };
    const std::vector<Group> groups = {
        {__LINE__, 22444, {22430, 22431, 22433, 22434, 22435, 22438, 22439, 22443}},
        {__LINE__, 22321, {22262, 22265, 22319, 22320}},
        {__LINE__, 23010, {22982, 22983, 22984, 22987, 23003, 23007, 23008, 23009}},
        {__LINE__, 23026, {23013, 23017, 23018, 23021, 23025}},
    };
    MakeFamilies({"SITE_ZROW"});
    for (const Group& g : groups) {
        SCOPED_TRACE(testing::Message() << "group at line " << g.line);
        ASSERT_EQ(CIDObject::zSetArraySize(g.group, 3), 1);
        for (int id : g.items) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), 3) << id;
            EXPECT_NE(CIDObject::zGetIDObject(id, 2), nullptr) << id;
        }
        ASSERT_EQ(CIDObject::zRemoveIDObject(g.group, 0), 1);
        for (int id : g.items)
            EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << id;
    }
}

// A new page row's choice starts at 0 and marks nothing; each row's marks
// follow its own choice (the generic flags: 1 on the value, 0 otherwise).
TEST_F(ZRowStatementsTest, ChoiceMarksPerRow)
{
    // clang-format off
    Run({"SITE_ZROW"}, {
        {__LINE__, "new Z09800 page row", {{22439, 0, "5"}},
         {{22430, 0, "0"}, {22431, 0, "0"}, {22432, 0, "0"}, {22433, 0, "0"}}},
        {__LINE__, "Z09800 choice 3 in row 1 only",
         {{22430, 1, "3"}},
         {{22433, 1, "1"}, {22431, 1, "0"}, {22433, 0, "0"}}},
        {__LINE__, "Z09900 choice 1",
         {{22464, 0, "1"}}, {{22465, 0, "1"}, {22466, 0, "0"}, {22467, 0, "0"}}},
        {__LINE__, "row dates spread over their parts at their row",
         {{22498, 1, "20220315"}}, {{22499, 1, "5"}, {22500, 1, "4"}, {22501, 1, "3"}, {22502, 1, "15"},
                                    {22498, 0, N}}},
    });
    // clang-format on
}

}  // namespace
