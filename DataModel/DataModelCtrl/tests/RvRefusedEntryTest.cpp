// Values typed beyond what their items hold, in a record opened through the
// controller with both share transfer statements selected: a page count far
// beyond any return into each of the four page sets, a thirty-digit amount,
// 30 February. Each is refused with the registry's message, the item keeps
// what it held (the page sets their rows), and the save writes no more rows
// than before; the reopened record holds the figures typed before.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "platform/text/Convert.h"
#include "storage/ArnwSession.h"

#include <string>
#include <vector>

using namespace ctrltest;

namespace {

// The four page sets: the page count, the page-number rows and their table.
const struct PageSet {
    int line;
    int count;
    int numbers;
    const char* table;
} kPageSets[] = {
    {__LINE__, 12430, 12432, "RvSITE_KZ1_Page"},
    {__LINE__, 12435, 12437, "RvSITE_T_KZ1_Page"},
    {__LINE__, 12440, 12442, "RvSITE_KZ2_Page"},
    {__LINE__, 12445, 12447, "RvSITE_T_KZ2_Page"},
};
constexpr int kOtherRevenue = 11891;  // an amount of the statement's page 1
constexpr int kTransferDate = 11992;  // a date of the transfer rows of page 2

// Where the refusal's words stand in why (UTF-8, as the kit writes it).
std::size_t Find(const std::string& why, const char* cp932)
{
    std::string utf8;
    return Cp932ToUtf8(cp932, utf8) ? why.find(utf8) : std::string::npos;
}

class RefusedEntry : public InstalledCatalogueFixture, public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    dbtest::Engine TestEngine() const override { return GetParam(); }

    // The rows of the record key in a table of its database.
    long long StoredRows(const char* table, long key)
    {
        CArnwSession1 session;
        if (!session.OpenDatabase(server, "bop1", false)) {
            ADD_FAILURE() << "the database does not open: " << LastMessage();
            return -1;
        }
        CArnwStatement* count =
            session.Prepare(std::string("SELECT COUNT(*) FROM \"") + table + "\" WHERE \"VqDataKey\" = ?");
        if (!count || !count->Bind(1, CArnwValue::Int(key)) || count->Step() != CArnwStatement::Row) {
            ADD_FAILURE() << "the rows of " << table << " are not counted: " << LastMessage();
            return -1;
        }
        return count->ColumnInt(0);
    }

    // Types as a user types; the item's refusal in why.
    static bool Type(int id, int row, const char* value, std::string& why)
    {
        return kittest::SetValue({id, row, value}, why);
    }
};

TEST_P(RefusedEntry, AValueBeyondWhatItsItemHoldsIsRefusedAndTheRecordKeepsWhatItHeld)
{
    const long key = StoreSheets({{220, 1}, {300, 1}}, 0);
    ASSERT_NO_FATAL_FAILURE(Open(key));
    std::string why;
    for (const PageSet& s : kPageSets)
        ASSERT_TRUE(Type(s.count, 0, "3", why)) << "line " << s.line << ": " << why;
    ASSERT_TRUE(Type(kOtherRevenue, 0, "1000", why)) << why;
    ASSERT_TRUE(Type(kTransferDate, 0, "20240115", why)) << why;
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    std::vector<long long> rowsBefore;
    for (const PageSet& s : kPageSets)
        rowsBefore.push_back(StoredRows(s.table, key));

    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const PageSet& s : kPageSets) {
        SCOPED_TRACE(testing::Message() << "line " << s.line << ": page count " << s.count);
        EXPECT_FALSE(Type(s.count, 0, "424242", why));
        EXPECT_NE(Find(why, "ページ数は999までで入力してください"), std::string::npos) << why;
        EXPECT_EQ(kittest::ValueText(s.count, 0), "3");
        EXPECT_EQ(CIDObject::zGetArraySize(s.numbers), 3);
        EXPECT_EQ(kittest::ValueText(s.numbers, 2), "3/3");
    }
    EXPECT_FALSE(Type(kOtherRevenue, 0, "123456789012345678901234567890", why));
    EXPECT_NE(Find(why, "金額は整数部26桁までで入力してください"), std::string::npos) << why;
    EXPECT_EQ(kittest::ValueText(kOtherRevenue, 0), "1000");
    EXPECT_FALSE(Type(kTransferDate, 0, "20240230", why));
    EXPECT_NE(Find(why, "存在する日付"), std::string::npos) << why;
    EXPECT_EQ(kittest::ValueText(kTransferDate, 0), "20240115");

    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    for (std::size_t i = 0; i < std::size(kPageSets); ++i)
        EXPECT_EQ(StoredRows(kPageSets[i].table, key), rowsBefore[i]) << kPageSets[i].table;
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const PageSet& s : kPageSets) {
        EXPECT_EQ(kittest::ValueText(s.count, 0), "3") << "line " << s.line;
        EXPECT_EQ(CIDObject::zGetArraySize(s.numbers), 3) << "line " << s.line;
    }
    EXPECT_EQ(kittest::ValueText(kOtherRevenue, 0), "1000");
    EXPECT_EQ(kittest::ValueText(kTransferDate, 0), "20240115");
    EXPECT_EQ(1, DestroyDataModel());
}

VANTA_ON_BOTH_ENGINES(RefusedEntry);

}  // namespace
