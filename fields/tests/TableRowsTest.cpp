// The rows of a stored table are one (zTableRowsEntry): a row operation on
// any ID of a table is made on the whole table, while row growth is on and
// no calculation runs.
#include "fields/tests/FieldTestKit.h"

#include <functional>
#include <string>

using namespace fieldtest;

namespace {

std::vector<int> CountsOf(std::initializer_list<int> ids)
{
    std::vector<int> counts;
    for (int id : ids)
        counts.push_back(CIDObject::zGetArraySize(id));
    return counts;
}

// A table: the row group 10 over 11 and 12, an ID of the table outside the
// group (13), a copier of 11 (14) and a per-row total of 11 and 12 (15).
class TableRows : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        Input(11, true);
        Input(12, true);
        Group(10, {11, 12});
        Input(13, true);
        Make(std::make_unique<CopierItem>(14, 11));
        Calc(15, Reads(std::vector<int>{11, 12}), nullptr, true);
    }
    static void Enter() { CIDObject::zTableRowsEntry(std::vector<int>{11, 12, 13, 14, 15, -1}.data()); }
    static std::vector<int> Counts() { return CountsOf({10, 11, 12, 13, 14, 15}); }
    // Rows 0, 1, 2 of the table, each typed with its number (11: 1, 2, 3;
    // 12: 10, 20, 30; 13: 100, 200, 300; 14: 1000 ...).
    static void ThreeRows()
    {
        CIDObject::zSetArraySize(10, 3);
        CIDObject::zSetArraySize(13, 3);
        for (int r = 0; r < 3; ++r)
            for (int id = 11, unit = 1; id <= 14; ++id, unit *= 10)
                CIDObject::zSetBCDValue(id, r, CCmxIsValueBCD((r + 1) * unit));
    }
    static std::string Column(int id)
    {
        std::string text;
        for (int r = 0; r < CIDObject::zGetArraySize(id); ++r)
            text += (r ? " " : "") + Str(CIDObject::zGetBCDValue(id, r));
        return text;
    }
};

TEST_F(TableRows, EachRowOperationOnAnyIdIsMadeOnTheWholeTable)
{
    const struct {
        int line;
        const char* what;
        std::function<void()> op;
        std::vector<int> counts;  // 10 to 15
        const char* column11;
        const char* column13;
        const char* column14;
        const char* totals;  // 15: 11 + 12 of each row
    } cases[] = {
        {__LINE__, "a row added to the total", [] { CIDObject::zAddIDObject(15); }, {4, 4, 4, 4, 4, 4}, "1 2 3 <null>",
         "100 200 300 <null>", "1000 2000 3000 <null>", "11 22 33 <null>"},
        {__LINE__, "a row added to a member with a value", [] { CIDObject::zAddIDObject(12, CCmxIsValueBCD(40)); },
         {4, 4, 4, 4, 4, 4}, "1 2 3 <null>", "100 200 300 <null>", "1000 2000 3000 <null>", "11 22 33 40"},
        {__LINE__, "the ID outside the group sized", [] { CIDObject::zSetArraySize(13, 5); }, {5, 5, 5, 5, 5, 5},
         "1 2 3 <null> <null>", "100 200 300 <null> <null>", "1000 2000 3000 <null> <null>", "11 22 33 <null> <null>"},
        {__LINE__, "a member sized down", [] { CIDObject::zSetArraySize(11, 1); }, {1, 1, 1, 1, 1, 1}, "1", "100", "1000",
         "11"},
        {__LINE__, "row 1 removed through the copier", [] { CIDObject::zRemoveIDObject(14, 1); }, {2, 2, 2, 2, 2, 2},
         "1 3", "100 300", "1000 3000", "11 33"},
        {__LINE__, "row 0 removed through the ID outside the group", [] { CIDObject::zRemoveIDObject(13, 0); },
         {2, 2, 2, 2, 2, 2}, "2 3", "200 300", "2000 3000", "22 33"},
        {__LINE__, "every row removed through a member", [] { CIDObject::zRemoveIDObject(12, -1); }, {0, 0, 0, 0, 0, 0},
         "", "", "", ""},
        {__LINE__, "every row removed through the total", [] { CIDObject::zRemoveIDObjectAll(15); }, {0, 0, 0, 0, 0, 0},
         "", "", "", ""},
        {__LINE__, "row 0 moved to row 2 through a member", [] { CIDObject::zMoveIDObject(11, 0, 2); },
         {3, 3, 3, 3, 3, 3}, "2 3 1", "200 300 100", "2000 3000 1000", "22 33 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        Enter();
        ThreeRows();
        CIDObject::zCalcAll();
        c.op();
        CIDObject::zCalcAll();
        EXPECT_EQ(Counts(), c.counts);
        EXPECT_EQ(Column(11), c.column11);
        EXPECT_EQ(Column(13), c.column13);
        EXPECT_EQ(Column(14), c.column14);
        EXPECT_EQ(Column(15), c.totals);
        CIDObject::zRemoveIDObjectAll(10);
        CIDObject::zRemoveIDObjectAll(13);
    }
}

// Without a table, with row growth off (a record being loaded) or inside a
// calculation (a control writing the rows it names), an operation stays on
// its ID as the row links give it.
TEST_F(TableRows, OutsideATableWhileLoadingAndInsideACalculationAnOperationStaysOnItsId)
{
    // A member sized alone: the group keeps its count, the others theirs.
    CIDObject::zAddIDObject(11);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 1, 0, 0, 1, 0}));  // the copier follows 11
    CIDObject::zRemoveIDObject(11, -1);

    Enter();
    CIDObject::zSetStructAutoGrow(0);
    CIDObject::zSetArraySize(13, 2);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 2, 0, 0}));
    // A table loaded column by column becomes one when the groups are sized:
    // every ID takes the most rows one of them has.
    CIDObject::zSetStructAutoGrow(1);
    CIDObject::zSetStructArraySizeAll();
    EXPECT_EQ(Counts(), (std::vector<int>{2, 2, 2, 2, 2, 2}));

    // A control that sizes the ID outside the group to its own count.
    int runs = 0;
    Input(20);
    Calc(21, Reads(std::vector<int>{20}), [&runs](CalcItem& self) {
        ++runs;
        CIDObject::zSetArraySize(13, self.zGetBCDValue(20, 0).GetInt());
        return CCmxIsValueBCD();
    });
    CIDObject::zSetBCDValue(20, 0, CCmxIsValueBCD(4));
    EXPECT_GT(runs, 0);
    EXPECT_EQ(Counts(), (std::vector<int>{2, 2, 2, 4, 2, 2}));
}

// Tables whose IDs interleave, each entered out of its IDs' order and loaded
// column by column: sizing the groups gives each table the most rows of its
// own IDs, whichever of them has it, and nothing of the other table's.
TEST_F(Registry, InterleavedTablesEachTakeTheMostRowsOfTheirOwnIds)
{
    for (int id = 30; id <= 36; ++id)
        Input(id, true);
    CIDObject::zTableRowsEntry(std::vector<int>{33, 30, 36, -1}.data());
    CIDObject::zTableRowsEntry(std::vector<int>{35, 31, 32, -1}.data());
    const struct {
        int line;
        std::vector<int> loaded;  // rows of 30 to 36 as read
        std::vector<int> sized;   // after the sizing of the groups
    } cases[] = {
        {__LINE__, {1, 3, 0, 4, 2, 1, 2}, {4, 3, 3, 4, 2, 3, 4}},  // the most in the middle of each table
        {__LINE__, {5, 0, 2, 0, 1, 0, 0}, {5, 2, 2, 5, 1, 2, 5}},  // at each table's lowest ID
        {__LINE__, {0, 0, 0, 0, 7, 0, 6}, {6, 0, 0, 6, 7, 0, 6}},  // at its highest; 34 in no table
    };
    for (const auto& c : cases) {
        CIDObject::zSetStructAutoGrow(0);
        for (int id = 30; id <= 36; ++id)
            CIDObject::zSetArraySize(id, c.loaded[static_cast<std::size_t>(id - 30)]);
        CIDObject::zSetStructAutoGrow(1);
        CIDObject::zSetStructArraySizeAll();
        EXPECT_EQ(CountsOf({30, 31, 32, 33, 34, 35, 36}), c.sized) << "line " << c.line;
    }
}

// An ID whose row template goes leaves its table; its rows go, not the
// table's.
TEST_F(TableRows, AnIdThatGoesLeavesItsTable)
{
    Enter();
    CIDObject::zSetArraySize(12, 2);
    objects.erase(objects.begin() + 3);  // item 13
    EXPECT_EQ(CIDObject::zGetGrowIDObject(13), nullptr);
    EXPECT_EQ(Counts(), (std::vector<int>{2, 2, 2, -1, 2, 2}));
    CIDObject::zAddIDObject(14);
    EXPECT_EQ(Counts(), (std::vector<int>{3, 3, 3, -1, 3, 3}));
}

// Nested groups across tables (a statement's root group over the groups of
// its pages, each page a table): a row typed into a page's column grows the
// root, so every page and every reader of the root's rows has it.
TEST_F(Registry, ARowOfANestedGroupsTableGrowsTheRoot)
{
    Input(32, true);
    Group(31, {32});
    Input(34, true);
    Group(33, {34});
    Group(30, {31, 33});
    Calc(35, Reads(std::vector<int>{30}), [](CalcItem& self) { return CCmxIsValueBCD(self.zGetArraySize(30)); });
    CIDObject::zTableRowsEntry(std::vector<int>{31, 32, -1}.data());
    CIDObject::zTableRowsEntry(std::vector<int>{33, 34, -1}.data());
    CIDObject::zCalcAll();
    ASSERT_EQ(CIDObject::zSetArraySize(32, 2), 1);
    CIDObject::zCalcAll();
    EXPECT_EQ(CountsOf({30, 31, 32, 33, 34}), (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(35, 0)), "2");
}

}  // namespace
