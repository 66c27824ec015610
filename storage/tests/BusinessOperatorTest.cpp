// The business operators of a business-operator database, their search and
// the names of the reserve fields.
#include "DbTestKit.h"

#include "storage/ArnwSession.h"
#include "storage/VorrBusinessOperator.h"

#include <string>
#include <vector>

using namespace dbtest;

namespace {

COleDateTime Day(int y, int m, int d, int h = 0, int mi = 0) { return COleDateTime(y, m, d, h, mi, 0); }
COleDateTime NullDate()
{
    COleDateTime t;
    t.SetStatus(COleDateTime::null);
    return t;
}

CVorrBusinessOperator Bop(const char* code, const char* r1, const char* r2, const char* remarks, COleDateTime start,
                          COleDateTime end)
{
    CVorrBusinessOperator b;
    b.m_strCode = code;
    b.m_strName = "顧問先";
    b.m_strReserve[0] = r1;
    b.m_strReserve[1] = r2;
    b.m_strRemarks = remarks;
    b.m_dtEngagementStart = start;
    b.m_dtEngagementEnd = end;
    return b;
}

std::vector<std::string> Codes(const CStringArray& codes)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        out.push_back(codes[i].GetString());
    return out;
}

}  // namespace

class BusinessOperators : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
        server = TestServer(GetParam(), folder.path);
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(server.c_str(), 1)) << LastMessage();
        ASSERT_EQ(1, common.CreateDatabase("bop1", "One", 1)) << LastMessage();
        ASSERT_EQ(1, common.CreateDatabase("bare", "Bare", 0)) << LastMessage();
    }
    // Four operators, put out of code order; the texts hold the characters a
    // LIKE pattern or a quoted literal would give a meaning to.
    void PutFour()
    {
        const CVorrBusinessOperator rows[] = {
            Bop("B001", "axb", "日本語テキスト", "O'Brien", Day(2020, 4, 1), Day(2022, 12, 31)),
            Bop("A002", "100x", "ABC", "back\\slash", Day(2021, 1, 1), Day(2023, 3, 31)),
            Bop("A001", "100%", "abc", "it's", Day(2020, 4, 1), NullDate()),
            Bop("A003", "a_b", "", "", NullDate(), NullDate()),
        };
        for (const CVorrBusinessOperator& b : rows)
            ASSERT_EQ(1, VorrPutBusinessOperator(server.c_str(), "bop1", b)) << LastMessage();
    }
    int Search(const CVorrBopSearchCondition& c, CStringArray& codes, const char* database = "bop1")
    {
        return VorrSearchBusinessOperators(server.c_str(), database, c, codes);
    }

    TempFolder folder;
    std::string server;
};

TEST_P(BusinessOperators, SearchAppliesEachConditionLiterallyInCodeOrder)
{
    PutFour();
    struct Case {
        const char* what;
        int startOp;
        COleDateTime start;
        int endOp;
        COleDateTime end;
        int field;  // 0-2 reserve, 3 remarks; -1 none
        int code;
        const char* text;
        std::vector<std::string> expected;
    };
    const COleDateTime none = NullDate();
    const Case cases[] = {
        {"no condition", 0, none, 0, none, -1, 0, "", {"A001", "A002", "A003", "B001"}},
        {"begins with a percent sign", 0, none, 0, none, 0, 2, "100%", {"A001"}},
        {"contains an underscore", 0, none, 0, none, 0, 3, "_", {"A003"}},
        {"case counts", 0, none, 0, none, 1, 3, "abc", {"A001"}},
        {"begins with multi-byte text", 0, none, 0, none, 1, 2, "日本", {"B001"}},
        {"empty, not set counts as empty", 0, none, 0, none, 2, 1, "", {"A001", "A002", "A003", "B001"}},
        {"empty", 0, none, 0, none, 1, 1, "", {"A003"}},
        {"contains a quote", 0, none, 0, none, 3, 3, "'", {"A001", "B001"}},
        {"contains a backslash", 0, none, 0, none, 3, 3, "\\", {"A002"}},
        {"does not contain a quote", 0, none, 0, none, 3, 4, "'", {"A002", "A003"}},
        {"begins with an empty text is any", 0, none, 0, none, 0, 2, "", {"A001", "A002", "A003", "B001"}},
        {"does not contain an empty text is any", 0, none, 0, none, 0, 4, "", {"A001", "A002", "A003", "B001"}},
        {"start not set", 1, none, 0, none, -1, 0, "", {"A003"}},
        {"start on the day, the time ignored", 2, Day(2020, 4, 1, 13, 45), 0, none, -1, 0, "", {"A001", "B001"}},
        {"start on or after", 3, Day(2020, 4, 2), 0, none, -1, 0, "", {"A002"}},
        {"start on or before", 4, Day(2020, 4, 1), 0, none, -1, 0, "", {"A001", "B001"}},
        {"end on or before, not set excluded", 0, none, 4, Day(2022, 12, 31), -1, 0, "", {"B001"}},
        {"dates and text together", 3, Day(2020, 1, 1), 1, none, 3, 3, "'", {"A001"}},
    };
    for (const Case& c : cases) {
        CVorrBopSearchCondition condition;
        condition.m_nStartOperator = c.startOp;
        condition.m_dtStart = c.start;
        condition.m_nEndOperator = c.endOp;
        condition.m_dtEnd = c.end;
        if (c.field >= 0) {
            condition.m_texts[c.field].m_nCode = c.code;
            condition.m_texts[c.field].m_strText = c.text;
        }
        CStringArray codes;
        codes.Add("stale");
        EXPECT_EQ(1, Search(condition, codes)) << c.what << ": " << LastMessage();
        EXPECT_EQ(c.expected, Codes(codes)) << c.what;
    }
}

TEST_P(BusinessOperators, SearchRefusesBadConditionsAndPlaces)
{
    PutFour();
    struct Case {
        const char* what;
        const char* server;  // null: the test's server
        const char* database;
        int startOp;
        COleDateTime start;
        int textCode;
        const char* code;
    };
    const Case cases[] = {
        {"unknown date operator", nullptr, "bop1", 5, Day(2020, 1, 1), 0, "ESD070"},
        {"a date operator without a date", nullptr, "bop1", 2, NullDate(), 0, "ESD070"},
        {"unknown text code", nullptr, "bop1", 0, NullDate(), 5, "ESD070"},
        {"database name that is no file name", nullptr, "../bop1", 0, NullDate(), 0, "ESD070"},
        {"database missing", nullptr, "nothere", 0, NullDate(), 0, "ESD050"},
        {"server missing", "/nonexistent/vanta-server", "bop1", 0, NullDate(), 0, "ESD060"},
    };
    for (const Case& c : cases) {
        CVorrBopSearchCondition condition;
        condition.m_nStartOperator = c.startOp;
        condition.m_dtStart = c.start;
        condition.m_texts[3].m_nCode = c.textCode;
        CStringArray codes;
        codes.Add("stale");
        EXPECT_EQ(0, VorrSearchBusinessOperators(c.server ? c.server : server.c_str(), c.database, condition, codes))
            << c.what;
        EXPECT_EQ(c.code, LastCode()) << c.what;
        EXPECT_EQ(0, codes.GetSize()) << c.what;
    }
}

TEST_P(BusinessOperators, ADatabaseWithoutOperatorsFindsNoneAndIsNotChanged)
{
    CStringArray codes;
    EXPECT_EQ(1, Search(CVorrBopSearchCondition(), codes, "bare")) << LastMessage();
    EXPECT_EQ(0, codes.GetSize());
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bare", false));
    EXPECT_EQ(ArnwAnswer::No, s.TableExists("VqBusinessOperator"));
}

TEST_P(BusinessOperators, PutStoresEveryFieldReplacesByCodeAndEnciphersTheName)
{
    CVorrBusinessOperator b = Bop("K-01", "予備一", "", "備考", Day(2019, 5, 1), Day(2024, 3, 31));
    b.m_strName = "株式会社テスト";
    b.m_strReserve[2] = "三";
    ASSERT_EQ(1, VorrPutBusinessOperator(server.c_str(), "bop1", b)) << LastMessage();

    CVorrBusinessOperator read;
    ASSERT_EQ(1, VorrGetBusinessOperator(server.c_str(), "bop1", "K-01", read)) << LastMessage();
    EXPECT_EQ(CString("株式会社テスト"), read.m_strName);
    EXPECT_EQ(CString("予備一"), read.m_strReserve[0]);
    EXPECT_EQ(CString(""), read.m_strReserve[1]);
    EXPECT_EQ(CString("三"), read.m_strReserve[2]);
    EXPECT_EQ(CString("備考"), read.m_strRemarks);
    EXPECT_EQ(Day(2019, 5, 1), read.m_dtEngagementStart);
    EXPECT_EQ(Day(2024, 3, 31), read.m_dtEngagementEnd);

    // Put again: the row of the code is replaced, not added.
    b.m_strRemarks = "changed";
    b.m_dtEngagementEnd = NullDate();
    ASSERT_EQ(1, VorrPutBusinessOperator(server.c_str(), "bop1", b)) << LastMessage();
    ASSERT_EQ(1, VorrGetBusinessOperator(server.c_str(), "bop1", "K-01", read));
    EXPECT_EQ(CString("changed"), read.m_strRemarks);
    EXPECT_EQ(COleDateTime::null, read.m_dtEngagementEnd.GetStatus());
    CStringArray codes;
    ASSERT_EQ(1, Search(CVorrBopSearchCondition(), codes));
    EXPECT_EQ(std::vector<std::string>{"K-01"}, Codes(codes));

    // The stored name is sealed: its UTF-8 text is nowhere in the column.
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop1", false));
    CArnwStatement* raw = s.Prepare("SELECT \"CmEN64_Name\" FROM \"VqBusinessOperator\"");
    ASSERT_NE(nullptr, raw);
    ASSERT_EQ(CArnwStatement::Row, raw->Step());
    const CArnwValue stored = raw->Column(0);
    raw->Reset();
    EXPECT_EQ(CArnwValue::Blob, stored.GetKind());
    EXPECT_EQ(std::string::npos, stored.GetBytes().find(U8(u8"テスト")));
}

TEST_P(BusinessOperators, PutAndGetRefuseWhatTheyCannotStoreOrFind)
{
    CVorrBusinessOperator noCode = Bop("", "", "", "", NullDate(), NullDate());
    EXPECT_EQ(0, VorrPutBusinessOperator(server.c_str(), "bop1", noCode));
    EXPECT_EQ("ESD070", LastCode());
    CVorrBusinessOperator badDate = Bop("X1", "", "", "", NullDate(), NullDate());
    badDate.m_dtEngagementStart.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(0, VorrPutBusinessOperator(server.c_str(), "bop1", badDate));
    EXPECT_EQ("ESD070", LastCode());

    CVorrBusinessOperator read;
    EXPECT_EQ(0, VorrGetBusinessOperator(server.c_str(), "bop1", "X1", read));
    EXPECT_EQ("ESD040", LastCode());
    PutFour();
    EXPECT_EQ(0, VorrGetBusinessOperator(server.c_str(), "bop1", "X1", read));
    EXPECT_EQ("ESD040", LastCode());
    EXPECT_EQ(0, VorrPutBusinessOperator(server.c_str(), "nothere", Bop("X1", "", "", "", NullDate(), NullDate())));
    EXPECT_EQ("ESD050", LastCode());
}

TEST_P(BusinessOperators, ReserveFieldNamesAreReadOnlyOnceSet)
{
    CString names[3] = {"stale", "stale", "stale"};
    EXPECT_EQ(0, VorrGetReserveFieldNames(server.c_str(), "bop1", names));
    EXPECT_EQ("ESD040", LastCode());
    EXPECT_EQ(CString(""), names[0]);

    const CString empty[3];
    ASSERT_EQ(1, VorrSetReserveFieldNames(server.c_str(), "bop1", empty)) << LastMessage();
    EXPECT_EQ(0, VorrGetReserveFieldNames(server.c_str(), "bop1", names));

    const CString set[3] = {"業種", "", "担当者"};
    ASSERT_EQ(1, VorrSetReserveFieldNames(server.c_str(), "bop1", set)) << LastMessage();
    ASSERT_EQ(1, VorrGetReserveFieldNames(server.c_str(), "bop1", names)) << LastMessage();
    EXPECT_EQ(CString("業種"), names[0]);
    EXPECT_EQ(CString(""), names[1]);
    EXPECT_EQ(CString("担当者"), names[2]);
    // Another database of the server keeps its own (none).
    EXPECT_EQ(0, VorrGetReserveFieldNames(server.c_str(), "bare", names));
}

VANTA_ON_BOTH_ENGINES(BusinessOperators);
