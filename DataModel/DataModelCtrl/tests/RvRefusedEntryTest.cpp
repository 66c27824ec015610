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

// A page count that is no whole number of pages (below 0, or with a
// fraction) is refused as the count above the most is: each page set keeps
// its count and its rows, typed as a user types into the general statement's
// depreciation sheet and into the four page sets of the share statements.
TEST_P(RefusedEntry, APageCountThatIsNoWholeNumberOfPagesIsRefusedAndTheRowsStay)
{
    struct Count {
        int line;
        int count;
        int numbers;
    };
    std::vector<Count> counts = {{__LINE__, 5860, 5862}};  // the depreciation sheet of the general statement
    for (const PageSet& s : kPageSets)
        counts.push_back({s.line, s.count, s.numbers});
    const long key = StoreSheets({{70, 1}, {220, 1}, {300, 1}}, 0);
    ASSERT_NO_FATAL_FAILURE(Open(key));
    std::string why;
    for (const Count& c : counts)
        ASSERT_TRUE(Type(c.count, 0, "3", why)) << "line " << c.line << ": " << why;
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const Count& c : counts) {
        for (const char* typed : {"-5", "0.5", "2.5", "-1"}) {
            SCOPED_TRACE(testing::Message() << "line " << c.line << ": page count " << c.count << " typed " << typed);
            EXPECT_FALSE(Type(c.count, 0, typed, why));
            EXPECT_NE(Find(why, "ページ数は0から999までの整数で入力してください"), std::string::npos) << why;
            EXPECT_EQ(kittest::ValueText(c.count, 0), "3");
            EXPECT_EQ(CIDObject::zGetArraySize(c.numbers), 3);
            EXPECT_EQ(kittest::ValueText(c.numbers, 2), "3/3");
        }
    }
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const Count& c : counts) {
        EXPECT_EQ(kittest::ValueText(c.count, 0), "3") << "line " << c.line;
        EXPECT_EQ(CIDObject::zGetArraySize(c.numbers), 3) << "line " << c.line;
    }
    // 0 and 1 are counts: one sheet, no page numbers.
    EXPECT_TRUE(Type(5860, 0, "0", why)) << why;
    EXPECT_EQ(CIDObject::zGetArraySize(5862), 0);
    EXPECT_EQ(1, DestroyDataModel());
}

// A date typed in parts (era, year, month, day, as the screen shows the
// return date 10 over 11 to 14, and a transfer date of the share statement's
// rows, 11992 over 11993 to 11996): a part that, with the parts already
// there, can make no date is refused with the whole date's message, and the
// part and the date stay as they were, through the save and the reopening.
struct DateParts {
    int date;
    int row;
    int era;  // the year, month and day follow the era's ID
};
const DateParts kReturnDate = {10, 0, 11};
const DateParts kTransferDateParts = {kTransferDate, 0, 11993};

struct PartTyped {
    int line;
    int part;  // 0 era, 1 year, 2 month, 3 day
    const char* typed;
};

// Over a date of 令和6年3月31日 (2024-03-31), none of these makes a date.
const PartTyped kOverADate[] = {
    {__LINE__, 2, "2"},   // 令和6年2月31日
    {__LINE__, 2, "4"},   // 令和6年4月31日
    {__LINE__, 2, "13"},  // month 13
    {__LINE__, 3, "0"},   // day 0
    {__LINE__, 3, "32"},
    {__LINE__, 1, "0"},
    {__LINE__, 0, "9"},  // no such era
    {__LINE__, 3, "1.5"},
};

// Typed afresh into empty parts, in the screen's order: each sequence is
// taken up to its last part, which is refused.
const struct Afresh {
    int line;
    std::vector<const char*> parts;  // era, year, month, day as far as typed
} kAfresh[] = {
    {__LINE__, {"5", "5", "2", "29"}},  // 2023-02-29
    {__LINE__, {"5", "6", "4", "31"}},
    {__LINE__, {"5", "6", "13"}},
    {__LINE__, {"5", "6", "4", "0"}},
    {__LINE__, {"4", "32"}},         // 平成 ended in its 31st year
    {__LINE__, {"5", "1", "4"}},     // 令和 began in May
    {__LINE__, {"3", "64", "1", "8"}},  // 昭和 ended on 7 January 64
};

TEST_P(RefusedEntry, ADatePartThatMakesNoDateIsRefusedAndTheDateStays)
{
    const long key = StoreSheets({{220, 1}, {300, 1}}, 0);
    ASSERT_NO_FATAL_FAILURE(Open(key));
    std::string why;
    const char* march31[] = {"5", "6", "3", "31"};
    for (const DateParts& d : {kReturnDate, kTransferDateParts}) {
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(Type(d.era + i, d.row, march31[i], why)) << why;
        ASSERT_EQ(kittest::ValueText(d.date, d.row), "20240331");
    }
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const DateParts& d : {kReturnDate, kTransferDateParts}) {
        SCOPED_TRACE(testing::Message() << "date " << d.date);
        for (const PartTyped& t : kOverADate) {
            SCOPED_TRACE(testing::Message() << "line " << t.line);
            EXPECT_FALSE(Type(d.era + t.part, d.row, t.typed, why));
            EXPECT_NE(Find(why, "存在しない日付です"), std::string::npos) << why;
            EXPECT_EQ(kittest::ValueText(d.era + t.part, d.row), march31[t.part]);
            EXPECT_EQ(kittest::ValueText(d.date, d.row), "20240331");
        }
    }
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const DateParts& d : {kReturnDate, kTransferDateParts}) {
        EXPECT_EQ(kittest::ValueText(d.date, d.row), "20240331") << "date " << d.date;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(kittest::ValueText(d.era + i, d.row), march31[i]) << "date " << d.date << " part " << i;
    }
    // Typed afresh: the user empties the parts, then types them in order.
    for (const DateParts& d : {kReturnDate, kTransferDateParts}) {
        for (const Afresh& a : kAfresh) {
            SCOPED_TRACE(testing::Message() << "date " << d.date << ", line " << a.line);
            for (int i = 3; i >= 0; --i)
                ASSERT_TRUE(Type(d.era + i, d.row, kittest::RV_NULL, why)) << why;
            const std::size_t last = a.parts.size() - 1;
            for (std::size_t i = 0; i < last; ++i)
                ASSERT_TRUE(Type(d.era + static_cast<int>(i), d.row, a.parts[i], why)) << why;
            EXPECT_FALSE(Type(d.era + static_cast<int>(last), d.row, a.parts[last], why));
            EXPECT_NE(Find(why, "存在しない日付です"), std::string::npos) << why;
            EXPECT_EQ(kittest::ValueText(d.era + static_cast<int>(last), d.row), "<null>");
            EXPECT_EQ(kittest::ValueText(d.date, d.row), "<null>");
        }
        const char* leapDay[] = {"5", "6", "2", "29"};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(Type(d.era + i, d.row, leapDay[i], why)) << why;
        EXPECT_EQ(kittest::ValueText(d.date, d.row), "20240229");
    }
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const DateParts& d : {kReturnDate, kTransferDateParts})
        EXPECT_EQ(kittest::ValueText(d.date, d.row), "20240229") << "date " << d.date;
    EXPECT_EQ(1, DestroyDataModel());
}

VANTA_ON_BOTH_ENGINES(RefusedEntry);

}  // namespace
