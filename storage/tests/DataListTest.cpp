// The record list read with a filter: values of the asked columns, conditions
// bound or applied to the opened values, the code list, refused names.
#include "storage/PravDataList.h"
#include "storage/DbValueCodec.h"
#include "storage/tests/DbTestKit.h"

#include <set>

namespace {

using dbtest::LastCode;
using dbtest::LastMessage;
using dbtest::U8;

// Six records; the stored forms are written as the layer keeps them, so
// that the dates come in every precision a date item is stored with.
struct Record {
    const char* code;  // UTF-8
    const char* name;  // UTF-8, enciphered; null for none
    int kubun;
    const char* date;     // SinkokuDate as stored; null for none
    const char* updated;  // VqUpdated as stored
};

class DataListTest : public dbtest::EngineFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        model = NewModel();
        ASSERT_EQ(1, model->DBOpen()) << LastMessage();
        db = model->GetDatabase();
        const Record records[] = {
            {"10%", u8s(u8"山田太郎"), 0, "2024", "2024-01-01 09:30:00"},
            {"10_", u8s(u8"山本"), 1, "2019@R", "2023-06-01"},
            {"10x", nullptr, 0, "2024-03-15", "2023-06-01"},
            {"O'Neil", u8s(u8"田中"), 1, "2023-12-31", "2023-06-01"},
            {"C:\\x", "50%off", 0, "2024-12", "2023-06-01"},
            {"ABC", "ab_c", 0, nullptr, "2023-06-01"},
        };
        CArnwSession1& s = *db->GetSession();
        for (const Record& r : records) {
            long key = 0;
            ASSERT_EQ(1, db->CreateData(&key)) << LastMessage();
            keys.push_back(key);
            CArnwValue name;
            if (r.name) {
                ASSERT_TRUE(s.StoreText("CmEN16_KomonsakiName", r.name, name)) << LastMessage();
            }
            ASSERT_TRUE(s.Execute(
                "UPDATE \"Rv52_DataManage\" SET \"KomonsakiCode\" = ?, \"CmEN16_KomonsakiName\" = ?, "
                "\"SinkokushoKubun\" = ?, \"SinkokuDate\" = ?, \"VqUpdated\" = ? WHERE \"VqDataKey\" = ?",
                {CArnwValue::Str(r.code), name, CArnwValue::Int(r.kubun),
                 r.date ? CArnwValue::Str(r.date) : CArnwValue(), CArnwValue::Str(r.updated), CArnwValue::Int(key)}))
                << LastMessage();
        }
        ASSERT_EQ(1, db->SetPassword(keys[1], "secret")) << LastMessage();
    }
    void TearDown() override
    {
        model.reset();
        ServerFixture::TearDown();
    }
    static const char* u8s(const char8_t* s) { return reinterpret_cast<const char*>(s); }

    // Record numbers (1 to 6) that the filter lets through.
    std::set<int> Through(const CPravDataListFilter& filter)
    {
        std::vector<CPravDataListRow> rows;
        EXPECT_EQ(1, PravReadDataList(*db, {{"KomonsakiCode", PRAV_LIST_TEXT}}, filter, rows)) << LastMessage();
        std::set<int> numbers;
        for (const CPravDataListRow& row : rows)
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (keys[i] == row.dataKey)
                    numbers.insert(static_cast<int>(i) + 1);
        return numbers;
    }

    std::unique_ptr<dbtest::TestModel> model;
    CPravDatabase* db = nullptr;
    std::vector<long> keys;
};

CString Cp932(const char8_t* utf8)
{
    CString out;
    DbTextFromUtf8(reinterpret_cast<const char*>(utf8), out, "test");
    return out;
}

TEST_P(DataListTest, RowsCarryKeyPasswordAndTypedValues)
{
    std::vector<CPravDataListRow> rows;
    ASSERT_EQ(1, PravReadDataList(*db,
                                  {{"KomonsakiCode", PRAV_LIST_TEXT},
                                   {"CmEN16_KomonsakiName", PRAV_LIST_TEXT},
                                   {"SinkokushoKubun", PRAV_LIST_INT},
                                   {"SinkokuDate", PRAV_LIST_DATETIME},
                                   {"CompletionFlag", PRAV_LIST_FLAG},
                                   {"DataUpdateDate", PRAV_LIST_DATETIME}},
                                  CPravDataListFilter(), rows))
        << LastMessage();
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].dataKey, keys[i]);
        EXPECT_EQ(rows[i].hasPassword, i == 1) << i;
        ASSERT_EQ(rows[i].values.size(), 6u);
    }
    const std::vector<CPravDataListValue>& first = rows[0].values;
    EXPECT_EQ(std::string(first[0].text.GetString()), "10%");
    EXPECT_EQ(std::string(first[1].text.GetString()), std::string(Cp932(u8"山田太郎").GetString()));
    EXPECT_EQ(first[2].number, 0);
    EXPECT_FALSE(first[2].isNull);
    // A year kept alone reads as its first day.
    EXPECT_EQ(first[3].date, COleDateTime(2024, 1, 1, 0, 0, 0));
    EXPECT_EQ(first[4].number, 0);
    EXPECT_EQ(first[5].date, COleDateTime(2024, 1, 1, 9, 30, 0));
    EXPECT_EQ(rows[1].values[2].number, 1);
    EXPECT_TRUE(rows[2].values[1].isNull);
    EXPECT_TRUE(rows[5].values[3].isNull);
    EXPECT_EQ(rows[5].values[3].date.GetStatus(), COleDateTime::null);
}

TEST_P(DataListTest, ConditionsMatchLiterallyOnPlainAndEncipheredColumns)
{
    using F = CPravFilterCondition;
    using Op = PravFilterOp;
    const COleDateTime y2019(2019, 1, 1, 0, 0, 0), y2020(2020, 1, 1, 0, 0, 0), y2024(2024, 1, 1, 0, 0, 0),
        y2025(2025, 1, 1, 0, 0, 0);
    struct Case {
        const char* what;
        std::vector<F> conditions;
        std::set<int> through;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {1, 2, 3, 4, 5, 6}},
        {"begins with 10%", {F::String("KomonsakiCode", Op::BeginsWith, "10%")}, {1}},
        {"begins with 10_", {F::String("KomonsakiCode", Op::BeginsWith, "10_")}, {2}},
        {"contains %", {F::String("KomonsakiCode", Op::Contains, "%")}, {1}},
        {"contains _", {F::String("KomonsakiCode", Op::Contains, "_")}, {2}},
        {"contains '", {F::String("KomonsakiCode", Op::Contains, "'")}, {4}},
        {"contains \\", {F::String("KomonsakiCode", Op::Contains, "\\")}, {5}},
        {"contains empty", {F::String("KomonsakiCode", Op::Contains, "")}, {1, 2, 3, 4, 5, 6}},
        {"equal counts case", {F::String("KomonsakiCode", Op::Equal, "abc")}, {}},
        {"equal", {F::String("KomonsakiCode", Op::Equal, "ABC")}, {6}},
        {"does not contain", {F::String("KomonsakiCode", Op::NotContainsOrNull, "10")}, {4, 5, 6}},
        {"number", {F::Number("SinkokushoKubun", Op::Equal, 1)}, {2, 4}},
        {"return year 2024",
         {F::Date("SinkokuDate", Op::GreaterEqual, y2024), F::Date("SinkokuDate", Op::Less, y2025)},
         {1, 3, 5}},
        {"return year with its era",
         {F::Date("SinkokuDate", Op::GreaterEqual, y2019), F::Date("SinkokuDate", Op::Less, y2020)},
         {2}},
        {"before 2024", {F::Date("SinkokuDate", Op::Less, y2024)}, {2, 4}},
        {"no return date", {F::Null("SinkokuDate")}, {6}},
        {"saved at or after a moment",
         {F::Date("DataUpdateDate", Op::GreaterEqual, COleDateTime(2024, 1, 1, 9, 30, 0))},
         {1}},
        {"saved before that moment",
         {F::Date("DataUpdateDate", Op::Less, COleDateTime(2024, 1, 1, 9, 30, 0))},
         {2, 3, 4, 5, 6}},
        {"name contains", {F::String("CmEN16_KomonsakiName", Op::Contains, Cp932(u8"山"))}, {1, 2}},
        {"name begins with", {F::String("CmEN16_KomonsakiName", Op::BeginsWith, Cp932(u8"田"))}, {4}},
        {"name does not contain",
         {F::String("CmEN16_KomonsakiName", Op::NotContainsOrNull, Cp932(u8"田"))},
         {2, 3, 5, 6}},
        {"name contains %", {F::String("CmEN16_KomonsakiName", Op::Contains, "%")}, {5}},
        {"name equal with _", {F::String("CmEN16_KomonsakiName", Op::Equal, "ab_c")}, {6}},
        {"no name", {F::Null("CmEN16_KomonsakiName")}, {3}},
        {"all must hold",
         {F::Number("SinkokushoKubun", Op::Equal, 0), F::String("CmEN16_KomonsakiName", Op::Contains, Cp932(u8"山"))},
         {1}},
    };
    for (const Case& c : cases) {
        CPravDataListFilter filter;
        for (const F& f : c.conditions)
            filter.AddCondition(f);
        EXPECT_EQ(Through(filter), c.through) << c.what;
    }
}

// Texts that would end a quoted SQL literal and start a statement of their
// own, or that are patterns of LIKE, find only what they literally say, on
// plain and enciphered columns alike, and change nothing.
TEST_P(DataListTest, QuotePercentUnderscoreAndSemicolonAreOnlyThemselves)
{
    const char* const injected = "x'; DELETE FROM \"Rv52_DataManage\"; --";
    const char* const pattern = "10%;_";
    CArnwSession1& s = *db->GetSession();
    for (const char* text : {injected, pattern}) {
        long key = 0;
        ASSERT_EQ(1, db->CreateData(&key)) << LastMessage();
        keys.push_back(key);  // records 7 and 8
        CArnwValue name;
        ASSERT_TRUE(s.StoreText("CmEN16_KomonsakiName", text, name)) << LastMessage();
        ASSERT_TRUE(
            s.Execute("UPDATE \"Rv52_DataManage\" SET \"KomonsakiCode\" = ?, \"CmEN16_KomonsakiName\" = ? "
                      "WHERE \"VqDataKey\" = ?",
                      {CArnwValue::Str(text), name, CArnwValue::Int(key)}))
            << LastMessage();
    }
    using F = CPravFilterCondition;
    using Op = PravFilterOp;
    struct Case {
        int line;
        const char* column;
        Op op;
        const char* text;
        std::set<int> through;
    };
    const Case cases[] = {
        {__LINE__, "KomonsakiCode", Op::Equal, injected, {7}},
        {__LINE__, "KomonsakiCode", Op::Contains, ";", {7, 8}},
        {__LINE__, "KomonsakiCode", Op::Contains, "'; DELETE", {7}},
        {__LINE__, "KomonsakiCode", Op::Contains, "' OR '1'='1", {}},
        {__LINE__, "KomonsakiCode", Op::BeginsWith, "10%;", {8}},
        {__LINE__, "KomonsakiCode", Op::BeginsWith, "10%", {1, 8}},
        {__LINE__, "KomonsakiCode", Op::Contains, "%;_", {8}},
        {__LINE__, "KomonsakiCode", Op::Contains, "%_", {}},
        {__LINE__, "KomonsakiCode", Op::NotContainsOrNull, ";", {1, 2, 3, 4, 5, 6}},
        {__LINE__, "CmEN16_KomonsakiName", Op::Equal, injected, {7}},
        {__LINE__, "CmEN16_KomonsakiName", Op::Contains, ";", {7, 8}},
        {__LINE__, "CmEN16_KomonsakiName", Op::Contains, "%;_", {8}},
    };
    for (const Case& c : cases) {
        CPravDataListFilter filter;
        filter.AddCondition(F::String(c.column, c.op, c.text));
        EXPECT_EQ(Through(filter), c.through) << "line " << c.line;
    }
    // Nothing ran but the reads: every record is still listed.
    EXPECT_EQ(Through(CPravDataListFilter()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_P(DataListTest, CodeListKeepsOnlyItsCodes)
{
    struct Case {
        std::vector<const char*> codes;
        std::set<int> through;
    };
    const std::vector<Case> cases = {
        {{"10_", "ABC", "nobody"}, {2, 6}},
        {{"10"}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CStringArray codes;
        for (const char* code : c.codes)
            codes.Add(code);
        CPravDataListFilter filter;
        filter.SetCodeFilterList(codes);
        EXPECT_EQ(Through(filter), c.through) << c.codes.size();
    }
    // Together with a condition.
    CStringArray codes;
    codes.Add("10%");
    codes.Add("10_");
    CPravDataListFilter filter;
    filter.SetCodeFilterList(codes);
    filter.AddCondition(CPravFilterCondition::Number("SinkokushoKubun", PravFilterOp::Equal, 1));
    EXPECT_EQ(Through(filter), (std::set<int>{2}));
}

// Values that another program or a damaged file left in the first record's
// row: a whole number the list's int cannot hold and an amount out of its
// stored form are refused, never shown as another figure.
TEST_P(DataListTest, StoredValuesOutOfTheirFormAreRefusedNotShownAsOtherFigures)
{
    const struct {
        int line;
        const char* column;
        unsigned short type;
        CArnwValue stored;
        bool read;
        double figure;  // number or money as read
    } cases[] = {
        {__LINE__, "SinkokushoKubun", PRAV_LIST_INT, CArnwValue::Int(2147483647), true, 2147483647.0},
        {__LINE__, "SinkokushoKubun", PRAV_LIST_INT, CArnwValue::Int(-2147483648LL), true, -2147483648.0},
        {__LINE__, "SinkokushoKubun", PRAV_LIST_INT, CArnwValue::Int(2147483648LL), false, 0},
        {__LINE__, "SinkokushoKubun", PRAV_LIST_INT, CArnwValue::Int(4294967297LL), false, 0},
        {__LINE__, "CompletionFlag", PRAV_LIST_FLAG, CArnwValue::Int(-4294967296LL), false, 0},
        {__LINE__, "KomonsakiCode", PRAV_LIST_INT, CArnwValue::Str("42"), true, 42},
        {__LINE__, "KomonsakiCode", PRAV_LIST_INT, CArnwValue::Str("99999999999999999999"), false, 0},
        {__LINE__, "KomonsakiCode", PRAV_LIST_MONEY, CArnwValue::Str("-1234.25"), true, -1234.25},
        {__LINE__, "KomonsakiCode", PRAV_LIST_MONEY, CArnwValue::Str("0x10"), false, 0},
        {__LINE__, "KomonsakiCode", PRAV_LIST_MONEY, CArnwValue::Str("1e5"), false, 0},
        {__LINE__, "KomonsakiCode", PRAV_LIST_MONEY, CArnwValue::Str("nan"), false, 0},
        {__LINE__, "KomonsakiCode", PRAV_LIST_MONEY, CArnwValue::Str("inf"), false, 0},
        {__LINE__, "KomonsakiCode", PRAV_LIST_MONEY, CArnwValue::Str(" 5"), false, 0},
    };
    CArnwSession1& s = *db->GetSession();
    CPravDataListFilter first;
    first.AddCondition(CPravFilterCondition::Number("VqDataKey", PravFilterOp::Equal, keys[0]));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(
            s.Execute("UPDATE \"Rv52_DataManage\" SET \"" + std::string(c.column) + "\" = ? WHERE \"VqDataKey\" = ?",
                      {c.stored, CArnwValue::Int(keys[0])}))
            << LastMessage();
        std::vector<CPravDataListRow> rows;
        const int read = PravReadDataList(*db, {{c.column, c.type}}, first, rows);
        if (!c.read) {
            EXPECT_EQ(0, read);
            EXPECT_EQ("ESD900", LastCode());
            EXPECT_NE(std::string::npos, LastMessage().find(c.column)) << LastMessage();
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(1, read) << LastMessage();
        ASSERT_EQ(1u, rows.size());
        const CPravDataListValue& v = rows[0].values.at(0);
        EXPECT_FALSE(v.isNull);
        EXPECT_EQ(c.figure, c.type == PRAV_LIST_MONEY ? v.money : static_cast<double>(v.number));
    }
}

TEST_P(DataListTest, NamesOutsideTheSchemaAndMisfitConditionsAreRefused)
{
    using F = CPravFilterCondition;
    struct Case {
        const char* what;
        std::vector<CPravDataListColumn> columns;
        std::vector<F> conditions;
    };
    const std::vector<Case> cases = {
        {"unknown column", {{"NoSuchColumn", PRAV_LIST_TEXT}}, {}},
        {"column named by an injection", {{"KomonsakiCode\" FROM x --", PRAV_LIST_TEXT}}, {}},
        {"the password hash", {{"VqPassword", PRAV_LIST_TEXT}}, {}},
        {"unknown type", {{"KomonsakiCode", 7}}, {}},
        {"unknown condition column", {}, {F::String("NoSuchColumn", PravFilterOp::Equal, "1")}},
        {"text on a number column", {}, {F::String("SinkokushoKubun", PravFilterOp::Equal, "1")}},
        {"number on an enciphered column", {}, {F::Number("CmEN16_KomonsakiName", PravFilterOp::Equal, 1)}},
        {"invalid date", {}, {F::Date("SinkokuDate", PravFilterOp::Less, COleDateTime(2024, 2, 30, 0, 0, 0))}},
    };
    for (const Case& c : cases) {
        CPravDataListFilter filter;
        for (const F& f : c.conditions)
            filter.AddCondition(f);
        std::vector<CPravDataListRow> rows(1);
        EXPECT_EQ(0, PravReadDataList(*db, c.columns, filter, rows)) << c.what;
        EXPECT_EQ(LastCode(), "ESD070") << c.what;
        EXPECT_TRUE(rows.empty()) << c.what;
    }
    // With a code list the code column must be in the table as well.
    CStringArray codes;
    codes.Add("1");
    CPravDataListFilter filter;
    filter.SetCodeFilterList(codes);
    ASSERT_TRUE(
        db->GetSession()->Execute("ALTER TABLE \"Rv52_DataManage\" RENAME COLUMN \"KomonsakiCode\" TO \"Other\""));
    std::vector<CPravDataListRow> rows;
    EXPECT_EQ(0, PravReadDataList(*db, {}, filter, rows));
    EXPECT_EQ(LastCode(), "ESD070");
}

}  // namespace

VANTA_ON_BOTH_ENGINES(DataListTest);
