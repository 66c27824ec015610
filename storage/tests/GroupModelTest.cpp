// Group models: their objects through SetUpObject and the field-object
// registry, and their records written, read again, deleted and destroyed.
#include "DbTestKit.h"

#include "fields/IDModeScope.h"
#include "storage/DbValueCodec.h"
#include "storage/tests/kit/RecordSaves.h"
#include "storage/tests/kit/StandInServer.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace dbtest;

namespace {

CCmxIsValueBCD Amount(const char* text) { return CCmxIsValueBCD(text); }

// Fills the items of MainData with values of every kind, nulls among them.
void FillMain()
{
    CIDObject::zSetBCDValue(300, 0, Amount("-1234.5"));
    CIDObject::zSetStringValue(301, 0, Text("申告書"));
    CIDObject::zSetDateValue(302, 0, CCmxIsValueFmDate(2024, 3, 15));
    CIDObject::zSetBOOLValue(303, 0, CCmxIsValueBOOL(1));
    CIDObject::zSetStringValue(304, 0, Text("東京都千代田区1-1"));
    // The user's figure over a calculated one.
    auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(305, 0));
    ic->SetICMode(IDC_IC_INPUT);
    CIDObject::zSetBCDValue(305, 0, Amount("99"));
    CIDObject::zSetStringValue(410, 0, Text("title"));
    CIDObject::zSetArraySize(400, 3);
    CIDObject::zSetArraySize(401, 3);
    CIDObject::zSetArraySize(403, 3);
    CIDObject::zSetBCDValue(400, 0, Amount("70"));
    CIDObject::zSetBCDValue(400, 2, Amount("90"));  // row 1 stays null
    CIDObject::zSetStringValue(401, 0, Text("first"));
    CIDObject::zSetStringValue(401, 1, Text("second"));
    CIDObject::zSetStringValue(401, 2, Text(""));  // empty, not null
    CIDObject::zSetStringValue(403, 1, Text("note"));
    CIDObject::zCalcAll();
}

struct Snapshot {
    std::vector<std::string> values;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot TakeMain()
{
    Snapshot s;
    s.values.push_back(Str(CIDObject::zGetBCDValue(300, 0)));
    s.values.push_back(Str(CIDObject::zGetStringValue(301, 0)));
    s.values.push_back(DbDateText(CIDObject::zGetDateValue(302, 0)));
    s.values.push_back(std::to_string(static_cast<int>(CIDObject::zGetBOOLValue(303, 0))));
    s.values.push_back(Str(CIDObject::zGetStringValue(304, 0)));
    s.values.push_back(Str(CIDObject::zGetBCDValue(305, 0)));
    s.values.push_back(Str(CIDObject::zGetBCDValue(306, 0)));
    s.values.push_back(Str(CIDObject::zGetStringValue(410, 0)));
    s.values.push_back(std::to_string(CIDObject::zGetArraySize(400)));
    for (int r = 0; r < CIDObject::zGetArraySize(400); ++r) {
        s.values.push_back(Str(CIDObject::zGetBCDValue(400, r)));
        s.values.push_back(Str(CIDObject::zGetStringValue(401, r)));
        s.values.push_back(Str(CIDObject::zGetStringValue(403, r)));
    }
    return s;
}

// The row numbers of the record's rows of RvRows, in order.
std::string RowNumbers(CArnwSession1& s, long key)
{
    CArnwStatement* q = s.Prepare(
        "SELECT \"RvRows_AutoNumber\" FROM \"RvRows\" WHERE \"VqDataKey\" = ? ORDER BY \"RvRows_AutoNumber\"");
    if (!q)
        return "?";
    q->Reset();
    q->Bind(1, CArnwValue::Int(key));
    std::string numbers;
    while (q->Step() == CArnwStatement::Row)
        numbers += (numbers.empty() ? "" : " ") + std::to_string(q->ColumnInt(0));
    q->Reset();
    return numbers;
}

long long RowCount(CArnwSession1& s, long key)
{
    CArnwStatement* q = s.Prepare("SELECT COUNT(*) FROM \"RvRows\" WHERE \"VqDataKey\" = ?");
    if (!q)
        return -1;
    q->Reset();
    q->Bind(1, CArnwValue::Int(key));
    const long long n = q->Step() == CArnwStatement::Row ? q->ColumnInt(0) : -1;
    q->Reset();
    return n;
}

}  // namespace

class GroupModel : public EngineFixture {
protected:
    // A model with the database open and a new record.
    std::unique_ptr<TestModel> OpenRecord(long* key)
    {
        auto m = NewModel();
        EXPECT_EQ(1, m->DBOpen()) << LastMessage();
        EXPECT_EQ(1, m->DataCreate(key)) << LastMessage();
        m->SetDataKey(*key);
        return m;
    }

    // The model m on "bop1" with the record of *key (a new one, its key
    // given back, when *key is 0) and the group made with its stored data.
    template <class M>
    std::unique_ptr<M> OpenGroup(std::unique_ptr<M> m, long* key, const char* group)
    {
        m->DBInitialize(server.c_str(), "bop1");
        EXPECT_EQ(1, m->DBOpen()) << LastMessage();
        if (!*key) {
            EXPECT_EQ(1, m->DataCreate(key)) << LastMessage();
        }
        m->SetDataKey(*key);
        EXPECT_EQ(1, m->GroupModelCreate(group, 1)) << LastMessage();
        return m;
    }

    int Write(CBrelDataModel& m, const char* group)
    {
        m.StartTransaction();
        const int written = m.GroupModelWrite(group);
        const int committed = m.Commit();
        return written && committed;
    }

    // A record of MainData written in full; its values as written. The
    // registry is empty again afterwards and no database is open.
    Snapshot StoreFullRecord(long* key)
    {
        auto m = OpenRecord(key);
        EXPECT_EQ(1, m->GroupModelCreate("MainData", 1));
        FillMain();
        EXPECT_EQ(1, Write(*m, "MainData")) << LastMessage();
        const Snapshot stored = TakeMain();
        m->GroupModelDestroy("MainData");
        m->DBClose();
        CIDObject::zInitializeIDObject();
        return stored;
    }

    // Reading MainData of the set record is refused: the data-model error
    // ESA010, with the cause when one is given and a message naming named;
    // read says what was read when no error came.
    static void ExpectReadRefused(CBrelDataModel& m, const char* cause, const char* named,
                                  const std::function<std::string()>& read)
    {
        try {
            m.GroupModelCreate("MainData", 1);
            ADD_FAILURE() << "no exception; " << read();
        } catch (CBrelDataModelException* e) {
            EXPECT_EQ(CString("ESA010"), e->GetErrorCode());
            if (cause) {
                EXPECT_EQ(CString(cause), e->GetCauseCode());
            }
            EXPECT_NE(-1, e->GetMessage().Find(named)) << e->GetMessage().GetString();
            e->Delete();
        }
    }

    // New values for every table of MainData: other figures, texts and more rows.
    static void ChangeMain()
    {
        CIDObject::zSetBCDValue(300, 0, Amount("1"));
        CIDObject::zSetStringValue(301, 0, Text("changed"));
        CIDObject::zSetStringValue(304, 0, Text("changed"));
        CIDObject::zSetArraySize(400, 6);
        CIDObject::zSetArraySize(401, 6);
        CIDObject::zSetArraySize(403, 6);
        for (int r = 0; r < 6; ++r) {
            CIDObject::zSetBCDValue(400, r, CCmxIsValueBCD(r));
            CIDObject::zSetStringValue(401, r, Text("row"));
        }
    }

    // The record of key as another program opens it.
    Snapshot ReadBack(long key)
    {
        CIDObject::zInitializeIDObject();
        auto m = NewModel();
        EXPECT_EQ(1, m->DBOpen()) << LastMessage();
        m->SetDataKey(key);
        {
            CIDModeScope noCalc(CIDModeScope::AutoCalc, 0);
            EXPECT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
            CIDObject::zSetNonFixedAll();
            CIDObject::zCalcAll();
        }
        const Snapshot s = TakeMain();
        m->GroupModelAllDestroy();
        m->DBClose();
        return s;
    }

    // Writes the record of key with ChangeMain's values once its lock is free
    // (as soon as the server has seen a dead holder's connection go).
    int WriteOnceFree(long key)
    {
        CIDObject::zInitializeIDObject();
        auto m = NewModel();
        if (!m->DBOpen())
            return 0;
        m->SetDataKey(key);
        if (!m->GroupModelCreate("MainData", 1))
            return 0;
        ChangeMain();
        for (int i = 0; i < 100; ++i) {
            if (m->StartTransaction())
                return m->GroupModelWrite("MainData") && m->Commit();
            if (LastCode() != "ESD010")
                return 0;
            ::usleep(50 * 1000);
        }
        return 0;
    }
};

TEST_P(GroupModel, CreationMakesEveryItemOfEveryMemberOnce)
{
    auto m = NewModel();
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 0));
    // RvCommon 232, 300 to 306; RvRows 400 to 403, 410; RvView 600 (no maker).
    EXPECT_EQ(14, m->setUpCalls);
    EXPECT_NE(nullptr, CIDObject::zGetIDObject(300, 0));
    EXPECT_NE(nullptr, CIDObject::zGetGrowIDObject(400));
    EXPECT_EQ(nullptr, CIDObject::zGetIDObject(600, 0));
    EXPECT_EQ(1, m->IsGroupModelCreated("MainData"));

    // Items whose objects exist are not made again.
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 0));
    EXPECT_EQ(15, m->setUpCalls);  // only 600 is asked again
    EXPECT_EQ(0, m->GroupModelCreate("NoSuchGroup", 0));
    EXPECT_EQ("ESA050", LastCode());

    ASSERT_EQ(1, m->GroupModelDestroy("MainData"));
    EXPECT_EQ(nullptr, CIDObject::zGetIDObject(300, 0));
    EXPECT_EQ(nullptr, CIDObject::zGetGrowIDObject(400));
    EXPECT_EQ(0, m->IsGroupModelCreated("MainData"));
    EXPECT_EQ(0, m->GroupModelDestroy("MainData"));
}

TEST_P(GroupModel, TheDataKeyItemHoldsTheKey)
{
    long key = 0;
    auto m = OpenRecord(&key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    EXPECT_EQ(std::to_string(key), Str(CIDObject::zGetBCDValue(232, 0)));
}

TEST_P(GroupModel, AWrittenRecordReopensWithTheSameValues)
{
    long key = 0;
    auto m = OpenRecord(&key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    FillMain();
    const Snapshot written = TakeMain();
    EXPECT_EQ("-1233.5", written.values[6]);  // the calculated item
    ASSERT_EQ(1, Write(*m, "MainData")) << LastMessage();
    m->GroupModelDestroy("MainData");
    m->DBClose();

    // Another model, as another program would open it.
    CIDObject::zInitializeIDObject();
    auto again = NewModel();
    ASSERT_EQ(1, again->DBOpen());
    again->SetDataKey(key);
    {
        CIDModeScope noCalc(CIDModeScope::AutoCalc, 0);
        ASSERT_EQ(1, again->GroupModelCreate("MainData", 1));
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    }
    EXPECT_EQ(written, TakeMain());
    auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(305, 0));
    EXPECT_EQ(IDC_IC_INPUT, ic->GetICMode());
}

TEST_P(GroupModel, StoredFormsAreThoseOfTheDocumentation)
{
    long key = 0;
    auto m = OpenRecord(&key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    FillMain();
    ASSERT_EQ(1, Write(*m, "MainData"));
    CArnwStatement* st = m->GetSession()->Prepare(
        "SELECT \"RvCommon_Amount\", \"RvCommon_Text\", \"RvCommon_Date\", \"RvCommon_Flag\", \"CmENEA_Address\", "
        "\"VqIC_RvCommon_Calc\" FROM \"RvCommon\" WHERE \"VqDataKey\" = ?");
    st->Reset();
    st->Bind(1, CArnwValue::Int(key));
    ASSERT_EQ(CArnwStatement::Row, st->Step());
    EXPECT_EQ(CArnwValue::Str("-1234.5"), st->Column(0));
    EXPECT_EQ(CArnwValue::Str(U8(u8"申告書")), st->Column(1));
    EXPECT_EQ(CArnwValue::Str("2024-03-15"), st->Column(2));
    EXPECT_EQ(CArnwValue::Int(1), st->Column(3));
    EXPECT_EQ(CArnwValue::Blob, st->Column(4).GetKind());
    EXPECT_EQ(std::string::npos, st->Column(4).GetBytes().find(U8(u8"千代田")));
    EXPECT_EQ(CArnwValue::Int(IDC_IC_INPUT), st->Column(5));
    st->Reset();

    // Repeating rows are numbered 1, 2, 3 after the head row 0; a null stays NULL.
    CArnwStatement* rows = m->GetSession()->Prepare(
        "SELECT \"RvRows_AutoNumber\", \"RvRows_Kind\", \"RvRows_Title\" FROM \"RvRows\" WHERE \"VqDataKey\" = ? "
        "ORDER BY \"RvRows_AutoNumber\"");
    rows->Reset();
    rows->Bind(1, CArnwValue::Int(key));
    std::vector<std::string> seen;
    while (rows->Step() == CArnwStatement::Row)
        seen.push_back(std::to_string(rows->ColumnInt(0)) + ":" +
                       (rows->ColumnIsNull(1) ? "NULL" : rows->ColumnText(1)) + ":" +
                       (rows->ColumnIsNull(2) ? "NULL" : rows->ColumnText(2)));
    rows->Reset();
    EXPECT_EQ((std::vector<std::string>{"0:NULL:title", "1:70:NULL", "2:NULL:NULL", "3:90:NULL"}), seen);
}

// A text typed with a zero byte in it (pasted from another program) is
// stored and read back as typed on both engines, plain and enciphered, in a
// table, a row and the record-list row; the rest of the save is not
// refused for it (the cluster keeps no zero byte in a text, and refused the
// whole save).
TEST_P(GroupModel, ATextWithAZeroByteIsStoredAndReadBackAsTyped)
{
    const std::string typed("a\0b\0", 4);
    const struct {
        int line;
        int id;
        int row;
    } items[] = {
        {__LINE__, 2, 0},    // a record-list column
        {__LINE__, 4, 0},    // an enciphered record-list column
        {__LINE__, 301, 0},  // a table's text
        {__LINE__, 304, 0},  // an enciphered text
        {__LINE__, 401, 1},  // a row's text
        {__LINE__, 403, 1},  // an enciphered row's text
    };
    long key = 0;
    {
        auto m = OpenRecord(&key);
        ASSERT_EQ(1, m->GroupModelCreate("HeadData", 1));
        ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
        for (int id : {400, 401, 403})
            CIDObject::zSetArraySize(id, 2);
        CCmxIsValueString text;
        text = CString(typed.data(), static_cast<int>(typed.size()));
        for (const auto& i : items)
            CIDObject::zSetStringValue(i.id, i.row, text);
        CIDObject::zSetBCDValue(300, 0, Amount("7"));
        ASSERT_EQ(1, m->StartTransaction()) << LastMessage();
        ASSERT_EQ(1, m->SetDataManage(CPravDataProperty(), 0)) << LastMessage();
        ASSERT_EQ(1, m->GroupModelWrite("MainData")) << LastMessage();
        ASSERT_EQ(1, m->Commit()) << LastMessage();
        m->GroupModelAllDestroy();
        m->DBClose();
    }
    CIDObject::zInitializeIDObject();
    auto again = NewModel();
    ASSERT_EQ(1, again->DBOpen()) << LastMessage();
    again->SetDataKey(key);
    ASSERT_EQ(1, again->GroupModelCreate("HeadData", 1));
    ASSERT_EQ(1, again->GroupModelCreate("MainData", 1));
    ASSERT_EQ(1, again->GetDataManage()) << LastMessage();
    for (const auto& i : items) {
        const CCmxIsValueString read = CIDObject::zGetStringValue(i.id, i.row);
        EXPECT_EQ(typed, std::string(read.GetString(), static_cast<std::size_t>(read.GetLength())))
            << "line " << i.line;
    }
    EXPECT_EQ("7", Str(CIDObject::zGetBCDValue(300, 0)));
}

TEST_P(GroupModel, RewritingRenumbersTheRows)
{
    long key = 0;
    auto m = OpenRecord(&key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    FillMain();
    ASSERT_EQ(1, Write(*m, "MainData"));
    CIDObject::zRemoveIDObject(400, 0);  // the first row of the table goes
    ASSERT_EQ(2, CIDObject::zGetArraySize(400));
    ASSERT_EQ(1, Write(*m, "MainData"));
    m->GroupModelDestroy("MainData");
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    ASSERT_EQ(2, CIDObject::zGetArraySize(400));
    EXPECT_EQ("<null>", Str(CIDObject::zGetBCDValue(400, 0)));
    EXPECT_EQ("90", Str(CIDObject::zGetBCDValue(400, 1)));
    EXPECT_EQ("second", Str(CIDObject::zGetStringValue(401, 0)));
}

TEST_P(GroupModel, DeletingRemovesTheKeysRowsOnly)
{
    long first = 0, second = 0;
    auto m = OpenRecord(&first);
    ASSERT_EQ(1, m->DataCreate(&second));
    for (long key : {first, second}) {
        m->SetDataKey(key);
        ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
        FillMain();
        CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(key));
        ASSERT_EQ(1, Write(*m, "MainData"));
        m->GroupModelDestroy("MainData");
    }
    m->SetDataKey(first);
    ASSERT_EQ(1, m->GroupModelDelete("MainData")) << LastMessage();
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    EXPECT_EQ("<null>", Str(CIDObject::zGetBCDValue(300, 0)));
    EXPECT_EQ(0, CIDObject::zGetArraySize(400));
    m->GroupModelDestroy("MainData");
    m->SetDataKey(second);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    EXPECT_EQ(std::to_string(second), Str(CIDObject::zGetBCDValue(300, 0)));
    EXPECT_EQ(3, CIDObject::zGetArraySize(400));
}

TEST_P(GroupModel, MasterTablesAreSharedByEveryRecord)
{
    long first = 0, second = 0;
    auto m = OpenRecord(&first);
    ASSERT_EQ(1, m->DataCreate(&second));
    ASSERT_EQ(1, m->GroupModelCreate("FixData", 1));
    CIDObject::zSetArraySize(500, 2);
    CIDObject::zSetArraySize(501, 2);
    CIDObject::zSetBCDValue(500, 1, Amount("80"));
    CIDObject::zSetStringValue(501, 1, Text("rent"));
    ASSERT_EQ(1, Write(*m, "FixData"));
    m->GroupModelDestroy("FixData");
    m->SetDataKey(second);
    ASSERT_EQ(1, m->GroupModelCreate("FixData", 1));
    ASSERT_EQ(2, CIDObject::zGetArraySize(500));
    EXPECT_EQ("80", Str(CIDObject::zGetBCDValue(500, 1)));
    EXPECT_EQ("rent", Str(CIDObject::zGetStringValue(501, 1)));
    // Deleting a record's groups leaves the shared table alone.
    ASSERT_EQ(1, m->GroupModelDelete("FixData"));
    m->GroupModelDestroy("FixData");
    ASSERT_EQ(1, m->GroupModelCreate("FixData", 1));
    EXPECT_EQ(2, CIDObject::zGetArraySize(500));
}

TEST_P(GroupModel, AFailedWriteLeavesTheStoredRecordAsItWas)
{
    long key = 0;
    auto m = OpenRecord(&key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    FillMain();
    ASSERT_EQ(1, Write(*m, "MainData"));
    const Snapshot stored = TakeMain();

    // A new figure in one table, then a text that cannot be stored in the
    // other: the whole write goes.
    CIDObject::zSetBCDValue(300, 0, Amount("1"));
    CIDObject::zSetArraySize(400, 5);
    CIDObject::zSetArraySize(401, 5);
    CIDObject::zSetStringValue(401, 4, Text("\x82"));
    ASSERT_EQ(1, m->StartTransaction());
    EXPECT_EQ(0, m->GroupModelWrite("MainData"));
    EXPECT_EQ("ESD900", LastCode());
    EXPECT_NE(std::string::npos, LastMessage().find("item 401")) << LastMessage();
    EXPECT_EQ(0, m->Commit());
    m->GroupModelDestroy("MainData");
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    EXPECT_EQ(stored, TakeMain());
}

// A program killed (kill -9) while it writes a full record, its statements
// sent but not committed: the record reads back as it was before, and the
// record is free for the next writer.
TEST_P(GroupModel, AWriterKilledInsideItsWriteLeavesTheRecordAsItWas)
{
    long key = 0;
    const Snapshot stored = StoreFullRecord(&key);
    int up[2];
    ASSERT_EQ(0, ::pipe(up));
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(up[0]);
        auto m = NewModel();
        char state = 'x';
        if (m->DBOpen()) {
            m->SetDataKey(key);
            if (m->GroupModelCreate("MainData", 1)) {
                ChangeMain();
                if (m->StartTransaction() && m->GroupModelWrite("MainData"))
                    state = 'W';
            }
        }
        (void)!::write(up[1], &state, 1);
        for (;;)
            ::pause();
    }
    ::close(up[1]);
    char state = 0;
    const bool told = ::read(up[0], &state, 1) == 1;
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(up[0]);
    ASSERT_TRUE(told && state == 'W') << "the child did not reach the middle of its write";
    EXPECT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(stored, ReadBack(key));
    ASSERT_EQ(1, WriteOnceFree(key)) << LastMessage();
    EXPECT_NE(stored, ReadBack(key));
}

TEST_P(GroupModel, ItemsWithoutObjectsKeepWhatIsStored)
{
    long key = 0;
    auto m = OpenRecord(&key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    FillMain();
    ASSERT_EQ(1, Write(*m, "MainData"));
    m->GroupModelDestroy("MainData");

    // A program whose factory does not know items 301 and 401 yet.
    class Partial : public TestModel {
    public:
        using TestModel::TestModel;
        int SetUpObject(int id) override { return id == 301 || id == 401 ? 0 : TestModel::SetUpObject(id); }
    };
    m->DBClose();
    Partial p(catalogue);
    p.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, p.DBOpen());
    p.SetDataKey(key);
    ASSERT_EQ(1, p.GroupModelCreate("MainData", 1));
    CIDObject::zSetBCDValue(300, 0, Amount("5"));
    ASSERT_EQ(1, Write(p, "MainData"));
    p.GroupModelDestroy("MainData");
    p.DBClose();

    ASSERT_EQ(1, m->DBOpen());
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    EXPECT_EQ("5", Str(CIDObject::zGetBCDValue(300, 0)));
    EXPECT_EQ("申告書", Str(CIDObject::zGetStringValue(301, 0)));
    EXPECT_EQ("second", Str(CIDObject::zGetStringValue(401, 1)));
}

TEST_P(GroupModel, WritingNeedsTheRecordAndTheGroup)
{
    long key = 0;
    auto m = OpenRecord(&key);
    EXPECT_EQ(0, m->GroupModelWrite("MainData"));  // not created
    EXPECT_EQ("ESA050", LastCode());
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    m->SetDataKey(key + 100);
    EXPECT_EQ(0, m->GroupModelWrite("MainData"));
    EXPECT_EQ("ESD040", LastCode());
}

TEST_P(GroupModel, AnUnreadableRecordRaisesTheOpenException)
{
    long key = 0;
    auto m = OpenRecord(&key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    FillMain();
    ASSERT_EQ(1, Write(*m, "MainData"));
    m->GroupModelDestroy("MainData");
    const std::string keyFile = m->GetSession()->GetKeyFile();
    m->DBClose();
    ::unlink(keyFile.c_str());

    ASSERT_EQ(1, m->DBOpen());
    m->SetDataKey(key);
    try {
        m->GroupModelCreate("MainData", 1);
        FAIL() << "no exception";
    } catch (CBrelDataModelException* e) {
        EXPECT_EQ(CString("ESA010"), e->GetErrorCode());
        EXPECT_EQ(CString("ESE010"), e->GetCauseCode());
        EXPECT_NE(-1, e->GetMessage().Find(".key"));
        e->Delete();
    }
    // The objects made before the failure belong to the group and go with it.
    EXPECT_EQ(1, m->GroupModelAllDestroy());
    EXPECT_EQ(nullptr, CIDObject::zGetIDObject(300, 0));
}

// A row number that another program left as no whole number is refused: read
// as 0 it took the row for the head row of the single items, so that the
// table's title read as null and the row was gone. Writing the record, which
// reads the stored rows to keep what has no object, refuses it alike and
// leaves the record as it was.
TEST_P(GroupModel, ARowNumberThatIsNoWholeNumberIsRefused)
{
    if (OnCluster())
        GTEST_SKIP() << "the cluster's row-number column holds only whole numbers";
    const struct {
        int line;
        const char* stored;  // SQL value of row 1's number
    } cases[] = {
        {__LINE__, "'abc'"},
        {__LINE__, "''"},
        {__LINE__, "1.5"},
        {__LINE__, "x'01'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        long key = 0;
        StoreFullRecord(&key);
        auto m = NewModel();
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        CArnwSession1& s = *m->GetSession();
        ASSERT_TRUE(s.Execute(std::string("UPDATE \"RvRows\" SET \"RvRows_AutoNumber\" = ") + c.stored +
                                  " WHERE \"VqDataKey\" = ? AND \"RvRows_AutoNumber\" = 1",
                              {CArnwValue::Int(key)}))
            << LastMessage();
        m->SetDataKey(key);
        ExpectReadRefused(*m, "ESD900", "RvRows", [] {
            return "title " + Str(CIDObject::zGetStringValue(410, 0)) + ", " +
                   std::to_string(CIDObject::zGetArraySize(400)) + " rows";
        });
        m->GroupModelAllDestroy();

        // A program whose factory does not know item 401 writes the group.
        class Partial : public TestModel {
        public:
            using TestModel::TestModel;
            int SetUpObject(int id) override { return id == 401 ? 0 : TestModel::SetUpObject(id); }
        };
        Partial p(catalogue);
        p.DBInitialize(server.c_str(), "bop1");
        ASSERT_EQ(1, p.DBOpen()) << LastMessage();
        p.SetDataKey(key);
        ASSERT_EQ(1, p.GroupModelCreate("MainData", 0));
        CIDObject::zSetBCDValue(300, 0, Amount("1"));
        EXPECT_EQ(0, Write(p, "MainData"));
        p.GroupModelAllDestroy();
        p.DBClose();
        CArnwStatement* title = s.Prepare(
            "SELECT \"RvRows_Title\" FROM \"RvRows\" WHERE \"VqDataKey\" = ? AND "
            "\"RvRows_AutoNumber\" = 0");
        title->Reset();
        title->Bind(1, CArnwValue::Int(key));
        ASSERT_EQ(CArnwStatement::Row, title->Step());
        EXPECT_EQ("title", title->ColumnText(0));
        title->Reset();
        m->DBClose();
        CIDObject::zInitializeIDObject();
    }
}

// A row number below 0 was not written by this layer: taken as the first
// row, the next save renumbered the rows. Reading it is refused with the
// table named, and the stored rows stay as they are.
TEST_P(GroupModel, ARowNumberBelowZeroIsRefused)
{
    long key = 0;
    StoreFullRecord(&key);
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    CArnwSession1& s = *m->GetSession();
    ASSERT_TRUE(s.Execute("UPDATE \"RvRows\" SET \"RvRows_AutoNumber\" = -5 WHERE \"VqDataKey\" = ? AND "
                          "\"RvRows_AutoNumber\" = 2",
                          {CArnwValue::Int(key)}))
        << LastMessage();
    m->SetDataKey(key);
    ExpectReadRefused(*m, "ESD900", "RvRows", [] { return std::to_string(CIDObject::zGetArraySize(400)) + " rows"; });
    m->GroupModelAllDestroy();
    EXPECT_EQ("-5 0 1 3", RowNumbers(s, key));
    m->DBClose();
}

// A record with more rows in a table than a row group holds (65,535) is
// refused whole: read cut to the first 65,535, a save deleted the others.
TEST_P(GroupModel, MoreRowsThanARowGroupHoldsAreRefusedNotCut)
{
    long key = 0;
    StoreFullRecord(&key);
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    CArnwSession1& s = *m->GetSession();
    // Rows 4 to 65,536 after the three stored: 65,536 rows in all.
    ASSERT_TRUE(s.Execute("WITH RECURSIVE n(x) AS (SELECT 4 UNION ALL SELECT x + 1 FROM n WHERE x < 65536) "
                          "INSERT INTO \"RvRows\" (\"VqDataKey\", \"RvRows_AutoNumber\") SELECT ?, x FROM n",
                          {CArnwValue::Int(key)}))
        << LastMessage();
    m->SetDataKey(key);
    ExpectReadRefused(*m, "ESD900", "RvRows", [] { return std::to_string(CIDObject::zGetArraySize(400)) + " rows"; });
    m->GroupModelAllDestroy();
    EXPECT_EQ(65537, RowCount(s, key));  // the head row and 65,536 rows
    // One row fewer is what a row group holds: the record opens whole.
    ASSERT_TRUE(s.Execute("DELETE FROM \"RvRows\" WHERE \"VqDataKey\" = ? AND \"RvRows_AutoNumber\" = 65536",
                          {CArnwValue::Int(key)}));
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
    EXPECT_EQ(65535, CIDObject::zGetArraySize(400));
    m->GroupModelAllDestroy();
    m->DBClose();
}

// A model that reads its groups again, once every group of its first read
// is destroyed, takes the revision it reads: its next write is not refused
// as "changed by another program". A group read while groups of the first
// read are still there keeps the first read's revision.
TEST_P(GroupModel, AReadAgainTakesTheRevisionItReads)
{
    long key = 0;
    StoreFullRecord(&key);
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    m->SetDataKey(key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
    // Another program's write moves the record's revision.
    ASSERT_TRUE(m->GetSession()->Execute(
        "UPDATE \"Rv52_DataManage\" SET \"VqRevision\" = \"VqRevision\" + 1 WHERE \"VqDataKey\" = ?",
        {CArnwValue::Int(key)}))
        << LastMessage();
    ASSERT_EQ(1, m->GroupModelCreate("SheetSelData", 1)) << LastMessage();
    EXPECT_EQ(0, m->StartTransaction());
    EXPECT_EQ("ESD011", LastCode()) << LastMessage();
    m->GroupModelAllDestroy();
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
    CIDObject::zSetBCDValue(300, 0, Amount("5"));
    EXPECT_EQ(1, Write(*m, "MainData")) << LastMessage();
    m->GroupModelAllDestroy();
    m->DBClose();
    EXPECT_EQ("5", ReadBack(key).values[0]);
}

// A table that another program made without its primary key may hold a
// record's row twice: reading it is refused rather than taking one of the
// two (a head row or a repeating row) and showing its figures as the record's.
TEST_P(GroupModel, ARowStoredTwiceIsRefused)
{
    if (OnCluster())
        GTEST_SKIP() << "the tables without their keys are made in SQLite's words";
    const struct {
        int line;
        const char* table;
        const char* duplicate;  // the condition of the row stored again
    } cases[] = {
        {__LINE__, "RvCommon", "1 = 1"},
        {__LINE__, "RvRows", "\"RvRows_AutoNumber\" = 0"},
        {__LINE__, "RvRows", "\"RvRows_AutoNumber\" = 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        long key = 0;
        StoreFullRecord(&key);
        auto m = NewModel();
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        CArnwSession1& s = *m->GetSession();
        const std::string t = std::string("\"") + c.table + "\"";
        ASSERT_TRUE(s.Execute("CREATE TABLE \"Copy\" AS SELECT * FROM " + t)) << LastMessage();
        ASSERT_TRUE(s.Execute("DROP TABLE " + t)) << LastMessage();
        ASSERT_TRUE(s.Execute("ALTER TABLE \"Copy\" RENAME TO " + t)) << LastMessage();
        ASSERT_TRUE(
            s.Execute("INSERT INTO " + t + " SELECT * FROM " + t + " WHERE \"VqDataKey\" = ? AND " + c.duplicate,
                      {CArnwValue::Int(key)}))
            << LastMessage();
        m->DBClose();
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        m->SetDataKey(key);
        ExpectReadRefused(*m, "ESD900", c.table,
                          [] { return std::to_string(CIDObject::zGetArraySize(400)) + " rows"; });
        m->GroupModelAllDestroy();
        m->DBClose();
        CIDObject::zInitializeIDObject();
    }
}

// A column that another program dropped from a registered table is
// reported missing when the record is read: the engine once read the
// quoted name of a missing column as a text, so that the item read as its
// own column's name.
TEST_P(GroupModel, AColumnDroppedByAnotherProgramIsReportedNotReadAsItsName)
{
    long key = 0;
    StoreFullRecord(&key);
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    ASSERT_TRUE(m->GetSession()->Execute("ALTER TABLE \"RvCommon\" DROP COLUMN \"RvCommon_Text\"")) << LastMessage();
    m->DBClose();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    m->SetDataKey(key);
    ExpectReadRefused(*m, nullptr, "RvCommon_Text",
                      [] { return "the text reads " + Str(CIDObject::zGetStringValue(301, 0)); });
}

TEST_P(GroupModel, ATableWithNothingToStoreIsNoObstacle)
{
    // A master table without a filter column, an auto-number column or any
    // catalogue item (the record list's lookup tables are registered so).
    class WithEmptyTable : public TestModel {
    public:
        using TestModel::TestModel;
        void Register()
        {
            const CmxFormatStringTag none[] = {{-1, 0}};
            TableInfoEntry("RvEmptyMaster", 1, "", none, "");
            AddGroup("EmptyData", {"RvEmptyMaster"});
        }
    };
    WithEmptyTable m(catalogue);
    m.Register();
    m.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, m.DBOpen()) << LastMessage();
    long key = 0;
    ASSERT_EQ(1, m.DataCreate(&key)) << LastMessage();
    m.SetDataKey(key);
    ASSERT_EQ(1, m.GroupModelCreate("EmptyData", 1)) << LastMessage();
    EXPECT_EQ(1, Write(m, "EmptyData")) << LastMessage();
    EXPECT_EQ(1, m.GroupModelDelete("EmptyData")) << LastMessage();
    m.GroupModelDestroy("EmptyData");
    m.DBClose();
}

VANTA_ON_BOTH_ENGINES(GroupModel);

// What only a server does: it ends a session under a writer's feet.
class ClusterGroupModel : public GroupModel {
protected:
    // A record of MainData in full and two selection rows (375: 10 and 20),
    // written together; its MainData values as written.
    Snapshot StoreTwoGroups(long* key)
    {
        auto m = OpenRecord(key);
        EXPECT_EQ(1, m->GroupModelCreate("MainData", 1));
        EXPECT_EQ(1, m->GroupModelCreate("SheetSelData", 1));
        FillMain();
        SetSelection("10", "20");
        EXPECT_EQ(1, m->StartTransaction() && m->GroupModelWrite("MainData") && m->GroupModelWrite("SheetSelData") &&
                         m->Commit())
            << LastMessage();
        const Snapshot stored = TakeMain();
        m->GroupModelAllDestroy();
        m->DBClose();
        CIDObject::zInitializeIDObject();
        return stored;
    }
    static void SetSelection(const char* first, const char* second)
    {
        CIDObject::zSetArraySize(375, 2);
        CIDObject::zSetArraySize(373, 2);
        CIDObject::zSetBCDValue(375, 0, Amount(first));
        CIDObject::zSetBCDValue(375, 1, Amount(second));
    }
    static std::string Selection()
    {
        std::string rows;
        for (int r = 0; r < CIDObject::zGetArraySize(375); ++r)
            rows += (rows.empty() ? "" : " ") + Str(CIDObject::zGetBCDValue(375, r));
        return rows;
    }
    // Runs sql on bop1 as another program does.
    void OnDatabase(const std::string& sql)
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(s.Execute(sql)) << sql << ": " << LastMessage();
    }
};

// An opening of a record (DataOpen inside a read of one snapshot) sends the
// selects of every table on the record's list at once: the groups read
// after it take their rows from that one run, without a round trip of their
// own, and read what was stored.
TEST_P(ClusterGroupModel, AnOpeningsGroupsTakeTheirRowsFromOneRunOfStatements)
{
    long key = 0;
    const Snapshot stored = StoreTwoGroups(&key);
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    ASSERT_EQ(1, m->ReadBegin()) << LastMessage();
    m->SetDataKey(key);
    ASSERT_EQ(1, m->DataOpen()) << LastMessage();
    const long long before = ArnwPgRoundTrips();
    {
        CIDModeScope noCalc(CIDModeScope::AutoCalc, 0);
        ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
        ASSERT_EQ(1, m->GroupModelCreate("SheetSelData", 1)) << LastMessage();
        EXPECT_EQ(1, ArnwPgRoundTrips() - before) << "the groups' reads wait once, for the run sent at DataOpen";
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    }
    EXPECT_EQ(1, m->ReadEnd());
    EXPECT_EQ(stored, TakeMain());
    EXPECT_EQ("10 20", Selection());
    // A group read again in the same snapshot, and a group read outside
    // one, ask for their rows themselves.
    m->GroupModelAllDestroy();
    CIDObject::zInitializeIDObject();
    ASSERT_EQ(1, m->GroupModelCreate("SheetSelData", 1)) << LastMessage();
    EXPECT_EQ("10 20", Selection());
    m->GroupModelAllDestroy();
    m->DBClose();
}

// A select of the opening's run that the server refuses (a column that
// another program renamed after the database was opened) is told at the
// group it belongs to, as when each group asked on its own: the groups read
// before it have their rows, the group fails with "ESA010" naming it.
TEST_P(ClusterGroupModel, ASelectOfTheOpeningsRunThatFailsIsToldAtItsGroup)
{
    const struct {
        int line;
        const char* table;
        const char* column;
        const char* failing;  // the group told
        bool mainRead;        // MainData, read first, has its rows
    } cases[] = {
        {__LINE__, "RvCyouhyou_SelectJyoutai", "RvCyouhyouSinkokusyoKubun", "SheetSelData", true},
        {__LINE__, "RvRows", "RvRows_Name", "MainData", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        long key = 0;
        const Snapshot stored = StoreTwoGroups(&key);
        auto m = NewModel();
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        ASSERT_NO_FATAL_FAILURE(OnDatabase("ALTER TABLE \"" + std::string(c.table) + "\" RENAME COLUMN \"" +
                                           c.column + "\" TO \"Renamed\""));
        ASSERT_EQ(1, m->ReadBegin()) << LastMessage();
        m->SetDataKey(key);
        ASSERT_EQ(1, m->DataOpen()) << LastMessage();
        std::string told;
        for (const char* group : {"MainData", "SheetSelData"}) {
            try {
                CIDModeScope noCalc(CIDModeScope::AutoCalc, 0);
                EXPECT_EQ(1, m->GroupModelCreate(group, 1)) << LastMessage();
            } catch (CBrelDataModelException* e) {
                EXPECT_EQ(CString("ESA010"), e->GetErrorCode());
                told = group;
                EXPECT_NE(-1, e->GetMessage().Find(group)) << e->GetMessage().GetString();
                EXPECT_NE(-1, e->GetMessage().Find(c.column)) << e->GetMessage().GetString();
                e->Delete();
                break;
            }
        }
        EXPECT_EQ(c.failing, told);
        if (c.mainRead) {
            CIDObject::zSetNonFixedAll();
            CIDObject::zCalcAll();
            EXPECT_EQ(stored, TakeMain());
        }
        m->ReadEnd();
        m->GroupModelAllDestroy();
        m->DBClose();
        ASSERT_NO_FATAL_FAILURE(OnDatabase("ALTER TABLE \"" + std::string(c.table) + "\" RENAME COLUMN \"Renamed\" TO \"" +
                                           c.column + "\""));
        CIDObject::zInitializeIDObject();
    }
}

// The statements of a save's groups go in one run within its transaction
// and are waited for at its commit. One that the server refuses in the
// middle of the run (a trigger of the office's own on the second table)
// fails the save there, with that statement's reason in the user's words;
// nothing of the save is stored, neither the tables before it nor after.
TEST_P(ClusterGroupModel, AStatementRefusedInTheMiddleOfASavesRunStoresNothingOfIt)
{
    long key = 0;
    const Snapshot stored = StoreTwoGroups(&key);
    ASSERT_NO_FATAL_FAILURE(OnDatabase("CREATE FUNCTION vq_test_refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                       "$$BEGIN RAISE EXCEPTION 'refused by the office'; END$$"));
    ASSERT_NO_FATAL_FAILURE(OnDatabase("CREATE TRIGGER vq_test_refuse BEFORE INSERT ON \"RvRows\" FOR EACH ROW "
                                       "EXECUTE FUNCTION vq_test_refuse()"));
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    m->SetDataKey(key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
    ASSERT_EQ(1, m->GroupModelCreate("SheetSelData", 1)) << LastMessage();
    ChangeMain();
    SetSelection("30", "40");
    ASSERT_EQ(1, m->StartTransaction()) << LastMessage();
    const long long before = ArnwPgRoundTrips();
    EXPECT_EQ(1, m->GroupModelWrite("MainData")) << LastMessage();
    EXPECT_EQ(1, m->GroupModelWrite("SheetSelData")) << LastMessage();
    EXPECT_EQ(0, ArnwPgRoundTrips() - before) << "the groups' statements wait for the commit";
    EXPECT_EQ(0, m->Commit());
    EXPECT_EQ("ESD114", LastCode()) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("refused by the office")) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("この保存はされていません")) << LastMessage();
    for (const char* statement : {"INSERT", "DELETE", "SELECT"})
        EXPECT_EQ(std::string::npos, LastMessage().find(statement)) << LastMessage();
    EXPECT_EQ(0, m->GetSession()->TransactionDepth());
    m->GroupModelAllDestroy();
    m->DBClose();
    ASSERT_NO_FATAL_FAILURE(OnDatabase("DROP TRIGGER vq_test_refuse ON \"RvRows\""));
    EXPECT_EQ(stored, ReadBack(key));
    auto r = NewModel();
    ASSERT_EQ(1, r->DBOpen()) << LastMessage();
    r->SetDataKey(key);
    ASSERT_EQ(1, r->GroupModelCreate("SheetSelData", 1)) << LastMessage();
    EXPECT_EQ("10 20", Selection());
    r->GroupModelAllDestroy();
    r->DBClose();
}

// The server ends the connection (a restart, an administrator, a dropped
// network) between the statements of a write and its commit: the write is
// rolled back on the server, the caller is told that the server is gone and
// the save not made, and the record reads back as before. The end may come
// before the write, after it, or after the server answered the write's
// statements and before the end of their run (through a relay that cuts the
// connection there). A failure of an earlier operation still held as the
// thread's last error is never told for the save.
TEST_P(ClusterGroupModel, AConnectionLostInsideAWriteRollsBackAndSaysSo)
{
    enum class End { BeforeWrite, AfterWrite, BeforeTheRunsEnd };
    const struct {
        int line;
        const char* what;
        End end;
        bool failureBefore;  // an opening of a database not on the server, after the record's
    } cases[] = {
        {__LINE__, "the end after the write", End::AfterWrite, false},
        {__LINE__, "the end before the write", End::BeforeWrite, false},
        {__LINE__, "the end before the run's end", End::BeforeTheRunsEnd, false},
        {__LINE__, "an earlier failure, the end after the write", End::AfterWrite, true},
        {__LINE__, "an earlier failure, the end before the write", End::BeforeWrite, true},
        {__LINE__, "an earlier failure, the end before the run's end", End::BeforeTheRunsEnd, true},
    };
    CStandInServer relay(PgTestCluster::Get().Folder() + "/.s.PGSQL.5432");
    ASSERT_TRUE(relay.Ok());
    const std::string direct = server;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        CArnwSession1::CloseKeptConnections();
        long key = 0;
        const Snapshot stored = StoreFullRecord(&key);
        if (c.end == End::BeforeTheRunsEnd)
            server = relay.Name();
        auto m = NewModel();
        server = direct;
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        m->SetDataKey(key);
        ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
        if (c.failureBefore) {
            CArnwSession1 elsewhere;
            ASSERT_FALSE(elsewhere.OpenDatabase(server, "bop_not_there", false));
            ASSERT_EQ("ESD050", LastCode()) << LastMessage();
        }
        ChangeMain();
        const auto end = [] {
            std::string why;
            ASSERT_TRUE(PgTestCluster::Get().Admin("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                                                   "datname = 'bop1' AND pid <> pg_backend_pid()",
                                                   &why))
                << why;
        };
        ASSERT_EQ(1, m->StartTransaction()) << LastMessage();
        if (c.end == End::BeforeWrite)
            end();
        const int written = m->GroupModelWrite("MainData");
        if (c.end == End::AfterWrite)
            end();
        if (c.end == End::BeforeTheRunsEnd)
            relay.CutAtNextRunEnd();
        if (written == 1) {
            EXPECT_EQ(0, m->Commit());
        } else {
            EXPECT_NE(c.end, End::AfterWrite) << LastMessage();
            m->RollBack();
        }
        EXPECT_EQ("ESD060", LastCode()) << LastMessage();
        EXPECT_NE(std::string::npos, LastMessage().find("bop1")) << LastMessage();
        EXPECT_NE(std::string::npos, LastMessage().find("この保存はされていません")) << LastMessage();
        EXPECT_EQ(0, m->GetSession()->TransactionDepth());
        m->GroupModelAllDestroy();
        m.reset();

        EXPECT_EQ(stored, ReadBack(key));
        ASSERT_EQ(1, WriteOnceFree(key)) << LastMessage();
    }
}

// Another program on the database (a connection of its own) while a save's
// run is on its way: it reads the record as it was until the commit, and all
// of the save after it, never a part.
TEST_P(ClusterGroupModel, AnotherProgramSeesNothingOfASavesRunBeforeItsCommit)
{
    long key = 0;
    StoreTwoGroups(&key);
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    m->SetDataKey(key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
    ASSERT_EQ(1, m->GroupModelCreate("SheetSelData", 1)) << LastMessage();
    ChangeMain();
    SetSelection("30", "40");
    ASSERT_EQ(1, m->StartTransaction()) << LastMessage();
    ASSERT_EQ(1, m->GroupModelWrite("MainData")) << LastMessage();
    ASSERT_EQ(1, m->GroupModelWrite("SheetSelData")) << LastMessage();

    CArnwSession1 other;
    ASSERT_TRUE(other.OpenDatabase(server, "bop1", false)) << LastMessage();
    auto read = [&] {
        std::string seen;
        EXPECT_TRUE(other.BeginRead()) << LastMessage();
        for (const char* sql : {"SELECT \"RvCommon_Text\" FROM \"RvCommon\" WHERE \"VqDataKey\" = ?",
                                "SELECT COUNT(*) FROM \"RvRows\" WHERE \"VqDataKey\" = ?",
                                "SELECT \"RvCyouhyouSinkokusyoKubun\" FROM \"RvCyouhyou_SelectJyoutai\" WHERE "
                                "\"VqDataKey\" = ? ORDER BY \"RvCyouhyouAutoNumber\""}) {
            CArnwStatement* q = other.Prepare(sql);
            if (!q)
                return std::string("?");
            q->Reset();
            q->Bind(1, CArnwValue::Int(key));
            while (q->Step() == CArnwStatement::Row)
                seen += q->ColumnText(0) + " ";
            q->Reset();
        }
        EXPECT_TRUE(other.EndRead());
        return seen;
    };
    // RvRows: the head row of its single item and the repeating rows.
    EXPECT_EQ(U8(u8"申告書") + " 4 10 20 ", read());
    EXPECT_EQ(1, m->Commit()) << LastMessage();
    EXPECT_EQ("changed 7 30 40 ", read());
    m->GroupModelAllDestroy();
    m->DBClose();
}

VANTA_ON_CLUSTER(ClusterGroupModel);

// The record keeps the tables that hold its rows (VqRowTables, of the
// revision VqRowTablesRevision), written by every save; an opening reads only
// those. A list of another revision (a write of a program that keeps none),
// a record without one and a database of the schema version before read
// every table.
class RecordRowTables : public GroupModel {
protected:
    // The record list's value of a column for key ("<null>" when null).
    std::string Listed(long key, const char* column)
    {
        CArnwSession1 s;
        EXPECT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        CArnwStatement* q =
            s.Prepare("SELECT \"" + std::string(column) + "\" FROM \"Rv52_DataManage\" WHERE \"VqDataKey\" = ?");
        std::string v = "<none>";
        if (q) {
            q->Reset();
            q->Bind(1, CArnwValue::Int(key));
            if (q->Step() == CArnwStatement::Row)
                v = q->ColumnIsNull(0) ? "<null>" : q->ColumnText(0);
            q->Reset();
        }
        return v;
    }
    void Raw(const std::vector<std::string>& sql)
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        for (const std::string& q : sql)
            ASSERT_TRUE(s.Execute(q)) << q << ": " << LastMessage();
    }
};

// Each save writes the list of what the record holds after it: a table
// written with rows, a table emptied, a table the save did not touch as the
// list before said.
TEST_P(RecordRowTables, EverySaveListsTheTablesThatHoldTheRecordsRows)
{
    long key = 0;
    auto m = OpenRecord(&key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    ASSERT_EQ(1, m->GroupModelCreate("SheetSelData", 1));
    const struct {
        int line;
        const char* group;  // the group saved
        int sheetRows;      // the separate-sheet rows before the save
        const char* list;
    } steps[] = {
        // The new record's tables were read empty: the first save knows
        // the separate-sheet table holds no rows though it did not write it.
        {__LINE__, "MainData", 0, "RvCommon RvRows"},
        {__LINE__, "SheetSelData", 2, "RvCommon RvRows RvCyouhyou_SelectJyoutai"},
        {__LINE__, "MainData", 2, "RvCommon RvRows RvCyouhyou_SelectJyoutai"},
        {__LINE__, "SheetSelData", 0, "RvCommon RvRows"},
        {__LINE__, "MainData", 0, "RvCommon RvRows"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "line " << step.line);
        CIDObject::zSetArraySize(375, step.sheetRows);
        for (int r = 0; r < step.sheetRows; ++r)
            CIDObject::zSetBCDValue(375, r, CCmxIsValueBCD(r + 1));
        ASSERT_EQ(1, Write(*m, step.group)) << LastMessage();
        EXPECT_EQ(step.list, Listed(key, "VqRowTables"));
        EXPECT_EQ(Listed(key, "VqRevision"), Listed(key, "VqRowTablesRevision"));
    }
    m->GroupModelAllDestroy();
    m->DBClose();
}

// The opening follows the list only where it is of the record's revision in
// a database of this version: a table it leaves out is not read (here a
// table that does hold rows, taken out of the list behind the program's back,
// reads as empty); otherwise every table is read.
TEST_P(RecordRowTables, OnlyTheListedTablesAreReadWhereTheListHolds)
{
    const struct {
        int line;
        const char* what;
        std::vector<std::string> sql;  // after the list is made to leave the table out
        const char* rows;
        const char* version = nullptr;  // the schema version the database keeps until a save; null: this one
    } cases[] = {
        {__LINE__, "the list of the revision", {}, ""},
        {__LINE__, "a write that keeps no list moved the revision",
         {"UPDATE \"Rv52_DataManage\" SET \"VqRevision\" = \"VqRevision\" + 1"}, "7 8"},
        {__LINE__, "a record without a list", {"UPDATE \"Rv52_DataManage\" SET \"VqRowTables\" = NULL"}, "7 8"},
        {__LINE__, "a database of the schema version before",
         {"ALTER TABLE \"Rv52_DataManage\" DROP COLUMN \"VqRowTables\"",
          "ALTER TABLE \"Rv52_DataManage\" DROP COLUMN \"VqRowTablesRevision\"",
          "UPDATE \"VqMeta\" SET \"Value\" = '1' WHERE \"Name\" = 'Rv52.SchemaVersion'",
          "UPDATE \"VqMeta\" SET \"Value\" = 'before' WHERE \"Name\" = 'Rv52.Schema'"},
         "7 8", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        long key = 0;
        {
            auto m = OpenRecord(&key);
            ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
            ASSERT_EQ(1, m->GroupModelCreate("SheetSelData", 1));
            CIDObject::zSetArraySize(375, 2);
            CIDObject::zSetBCDValue(375, 0, CCmxIsValueBCD(7));
            CIDObject::zSetBCDValue(375, 1, CCmxIsValueBCD(8));
            ASSERT_EQ(1, Write(*m, "SheetSelData")) << LastMessage();
            m->GroupModelAllDestroy();
            m->DBClose();
        }
        ASSERT_EQ("7 8", OpenSheetRows(key));
        std::vector<std::string> sql = {"UPDATE \"Rv52_DataManage\" SET \"VqRowTables\" = 'RvCommon RvRows'"};
        sql.insert(sql.end(), c.sql.begin(), c.sql.end());
        Raw(sql);
        CArnwSession1::CloseKeptConnections();  // a connection that knew the columns before
        EXPECT_EQ(c.rows, OpenSheetRows(key));
        auto version = [&] {
            CArnwSession1 s;
            EXPECT_TRUE(s.OpenDatabase(server, "bop1", false));
            CArnwStatement* q = s.Prepare("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = 'Rv52.SchemaVersion'");
            q->Reset();
            const std::string v = q->Step() == CArnwStatement::Row ? q->ColumnText(0) : "<none>";
            q->Reset();
            return v;
        };
        // An opening only reads: a database of the version before stays of
        // it, for the desktops still of that version, until a save.
        EXPECT_EQ(c.version ? c.version : std::to_string(BrelSchemaVersion()), version());
        {
            auto m = NewModel();
            ASSERT_EQ(1, m->DBOpen()) << LastMessage();
            m->SetDataKey(key);
            ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
            ASSERT_EQ(1, m->GroupModelCreate("SheetSelData", 1));
            ASSERT_EQ(1, Write(*m, "MainData")) << LastMessage();
            m->GroupModelAllDestroy();
            m->DBClose();
        }
        // The save brought it to this version, its list column back.
        EXPECT_EQ(std::to_string(BrelSchemaVersion()), version());
        EXPECT_NE("<none>", Listed(key, "VqRowTables"));
        EXPECT_EQ(c.rows, OpenSheetRows(key));
    }
}

VANTA_ON_BOTH_ENGINES(RecordRowTables);

// The program's connection to the cluster is kept between its openings and
// saves and taken again; one that the server ended while it lay unused (an
// administrator's pg_terminate_backend, a restart of the server) is made
// anew: the next opening and save go through and nothing is lost.
class KeptClusterConnection : public GroupModel {
protected:
    void SetUp() override
    {
        CArnwSession1::CloseKeptConnections();
        GroupModel::SetUp();
    }
    void TearDown() override
    {
        CArnwSession1::CloseKeptConnections();
        GroupModel::TearDown();
    }
};

TEST_P(KeptClusterConnection, TakenAgainAndMadeAnewWhenTheServerEndedIt)
{
    const auto terminate = [] {
        std::string why;
        // Waits for each session's end (at most 10 s).
        ASSERT_TRUE(PgTestCluster::Get().Admin("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE "
                                               "datname = 'bop1' AND pid <> pg_backend_pid()",
                                               &why))
            << why;
    };
    const auto restart = [] {
        std::string why;
        ASSERT_TRUE(PgTestCluster::Get().Restart(&why)) << why;
    };
    const struct {
        int line;
        const char* what;
        std::function<void()> between;  // between the two saves
        bool kept;                      // the second save on the first one's connection
    } cases[] = {
        {__LINE__, "nothing", [] {}, true},
        {__LINE__, "the server ended the connection", terminate, false},
        {__LINE__, "the server restarted", restart, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        long key = 0;
        long long first = -1;
        {
            auto m = OpenRecord(&key);
            ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
            FillMain();
            ASSERT_EQ(1, Write(*m, "MainData")) << LastMessage();
            first = ServerProcessOf(*m->GetSession());
            m->GroupModelAllDestroy();
            m->DBClose();
        }
        c.between();
        Snapshot saved;
        {
            CIDObject::zInitializeIDObject();
            auto m = NewModel();
            ASSERT_EQ(1, m->DBOpen()) << LastMessage();
            m->SetDataKey(key);
            ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
            EXPECT_EQ(c.kept, ServerProcessOf(*m->GetSession()) == first);
            ChangeMain();
            ASSERT_EQ(1, Write(*m, "MainData")) << LastMessage();
            saved = TakeMain();
            m->GroupModelAllDestroy();
            m->DBClose();
        }
        EXPECT_EQ(saved, ReadBack(key));
    }
}

// A connection is kept only with nothing left on it: a transaction the
// layer did not begin (the server's status is what counts) or a record lock
// of the session leaves it out, and the next opening makes a new one.
TEST_P(KeptClusterConnection, NeverKeptWithATransactionOrARecordLockLeftOnIt)
{
    const struct {
        int line;
        const char* what;
        std::function<bool(CArnwSession1&)> leave;
        bool kept;
    } cases[] = {
        {__LINE__, "nothing", [](CArnwSession1&) { return true; }, true},
        {__LINE__, "a transaction begun outside the layer", [](CArnwSession1& s) { return s.Execute("BEGIN"); },
         false},
        {__LINE__, "a record lock of the session", [](CArnwSession1& s) { return s.TryServerLock(4242) == 1; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        CArnwSession1::CloseKeptConnections();
        long long first = -1;
        {
            CArnwSession1 s;
            ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
            first = ServerProcessOf(s);
            ASSERT_TRUE(c.leave(s)) << LastMessage();
        }
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        EXPECT_EQ(c.kept, ServerProcessOf(s) == first);
        // The lock went with its connection (once the server has seen it go).
        int taken = 0;
        for (int i = 0; i < 100 && (taken = s.TryServerLock(4242)) == 0; ++i)
            ::usleep(20 * 1000);
        EXPECT_EQ(1, taken) << LastMessage();
    }
}

// Two programs save their own records over and over, each on its own kept
// connection, while the server ends every connection of the database now
// and then: only a save under way at such an end is refused, told as a save
// not made, and every other save goes through; each record reads back as
// its last save that went through left it.
TEST_P(KeptClusterConnection, TwoProgramsSavingWhileTheServerEndsTheirConnections)
{
    constexpr int kSaves = 12;
    long keys[2] = {0, 0};
    for (long& key : keys)
        StoreFullRecord(&key);
    int pipes[2][2];
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(0, ::pipe(pipes[p]));
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            ::close(pipes[p][0]);
            // Each save: a new opening of the record (the kept connection
            // taken again), a change, the save. A refused save is reported
            // on the pipe with its code and whether it says the save was not
            // made; the child then goes on.
            // An opening under way at an end fails too ("o"): it is no save.
            std::string report;
            int last = -1;
            for (int i = 0; i < kSaves; ++i) {
                CIDObject::zInitializeIDObject();
                auto m = NewModel();
                bool opened = m->DBOpen() == 1;
                if (opened) {
                    m->SetDataKey(keys[p]);
                    try {
                        opened = m->GroupModelCreate("MainData", 1) == 1;
                    } catch (CBrelDataModelException* e) {
                        e->Delete();
                        opened = false;
                    }
                }
                if (!opened) {
                    report += "o ";
                } else {
                    CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(100 * (p + 1) + i));
                    bool saved = m->StartTransaction() == 1;
                    if (saved && !(saved = m->GroupModelWrite("MainData") == 1))
                        m->RollBack();
                    else if (saved)
                        saved = m->Commit() == 1;
                    if (saved)
                        last = i;
                    else
                        report += std::to_string(i) + ":" + LastCode() +
                                  (LastMessage().find("保存はされていません") != std::string::npos ? "+" : "-") + " ";
                }
                m->GroupModelAllDestroy();
                m->DBClose();
                ::usleep(20 * 1000);
            }
            report = std::to_string(last) + " " + report;
            const ssize_t written = ::write(pipes[p][1], report.data(), report.size());
            ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
        }
        ::close(pipes[p][1]);
    }
    for (int k = 0; k < 4; ++k) {
        ::usleep(60 * 1000);
        PgTestCluster::Get().Admin("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = 'bop1' "
                                   "AND pid <> pg_backend_pid()");
    }
    for (int p = 0; p < 2; ++p) {
        std::string report;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipes[p][0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, static_cast<std::size_t>(n));
        ::close(pipes[p][0]);
        int status = 0;
        ASSERT_EQ(children[p], ::waitpid(children[p], &status, 0));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        SCOPED_TRACE(testing::Message() << "program " << p << ": " << report);
        std::istringstream in(report);
        int last = -1;
        in >> last;
        // Only a save the server ended under, told as not made, or, when the
        // end came after its commit was sent, as of unknown outcome (its
        // answer never came; the server may have made it); at most one
        // opening or save under way at each of the server's ends. The record
        // reads as the last save that went through or as such a later one.
        int refused = 0;
        std::set<std::string> stored = {std::to_string(100 * (p + 1) + last)};
        for (std::string failure; in >> failure; ++refused) {
            if (failure == "o")
                continue;
            const std::size_t colon = failure.find(':');
            ASSERT_NE(std::string::npos, colon) << failure;
            const std::string told = failure.substr(colon + 1);
            EXPECT_TRUE(told == "ESD060+" || told == "ESD101-") << failure;
            const int i = std::stoi(failure.substr(0, colon));
            if (i > last)
                stored.insert(std::to_string(100 * (p + 1) + i));
        }
        EXPECT_LE(refused, 4);
        ASSERT_GE(last, 0);
        EXPECT_EQ(1u, stored.count(ReadBack(keys[p]).values[0])) << ReadBack(keys[p]).values[0];
    }
}

VANTA_ON_CLUSTER(KeptClusterConnection);

// A list of rows without a row group whose row number is named as its
// table's auto-number column (a repeating item, no column of the table):
// read back, the row number has the rows of the table, as the list's other
// items have.
class ListRows : public GroupModel {};

TEST_P(ListRows, TheRowNumberOfAListHasTheRowsOfItsTable)
{
    WriteFile(catalogue, CItemCatalogue::Seal(std::string(kCatalogue) +
                                              "700  RvList_Amount          amount n RvList    42\n"
                                              "701  RvList_AutoNumber      amount n RvList    -\n"));
    class WithList : public TestModel {
    public:
        using TestModel::TestModel;
        void Register()
        {
            const CmxFormatStringTag key[] = {{232, 0}, {-1, 0}};
            TableInfoEntry("RvList", 2, "VqDataKey = %d", key, "RvList_AutoNumber");
            AddGroup("ListData", {"RvCommon", "RvList"});
        }
        int SetUpObject(int id) override
        {
            if (id != 700 && id != 701)
                return TestModel::SetUpObject(id);
            new Grow<CIDInputNumber>(id);
            return 1;
        }
    };
    auto open = [&](long* key) {
        auto m = std::make_unique<WithList>(catalogue);
        m->Register();
        return OpenGroup(std::move(m), key, "ListData");
    };
    long key = 0;
    {
        auto m = open(&key);
        EXPECT_EQ(CIDObject::zGetArraySize(701), 0);  // nothing stored: no rows
        for (int id : {700, 701})
            CIDObject::zSetArraySize(id, 3);
        for (int row = 0; row < 3; ++row)
            CIDObject::zSetBCDValue(700, row, CCmxIsValueBCD((row + 1) * 100));
        EXPECT_EQ(1, Write(*m, "ListData")) << LastMessage();
        m->GroupModelAllDestroy();
        m->DBClose();
        CIDObject::zInitializeIDObject();
    }
    auto m = open(&key);
    EXPECT_EQ(CIDObject::zGetArraySize(700), 3);
    EXPECT_EQ(CIDObject::zGetArraySize(701), 3);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(700, 2)), "300");
    m->GroupModelAllDestroy();
    m->DBClose();
}

VANTA_ON_BOTH_ENGINES(ListRows);

// The rows of a table are one, in the open record and in the database: a
// table whose row group (402 over 400, 401, 403) has a repeating item beside
// it (405, a spare text), and a list without a row group (700, 701). A row
// removed or added through any of a table's items is removed or added in
// every one of them, so that the record reads back with the rows it had
// when it was saved.
class StoredTableRows : public GroupModel {
protected:
    class Model : public TestModel {
    public:
        using TestModel::TestModel;
        void Register()
        {
            const CmxFormatStringTag key[] = {{232, 0}, {-1, 0}};
            TableInfoEntry("RvList", 2, "VqDataKey = %d", key, "RvList_AutoNumber");
            AddGroup("RowsData", {"RvCommon", "RvRows", "RvList"});
        }
        int SetUpObject(int id) override
        {
            switch (id) {
            case 405: new Grow<CIDInputString>(id); return 1;
            case 700:
            case 701: new Grow<CIDInputNumber>(id); return 1;
            default: return TestModel::SetUpObject(id);
            }
        }
    };

    void SetUp() override
    {
        GroupModel::SetUp();
        WriteFile(catalogue, CItemCatalogue::Seal(std::string(kCatalogue) +
                                                  "405  RvRows_Spare           text   n RvRows    43\n"
                                                  "700  RvList_Amount          amount n RvList    42\n"
                                                  "701  RvList_Other           amount n RvList    42\n"));
    }

    std::unique_ptr<Model> Open(long* key)
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetStructAutoGrow(1);
        auto m = std::make_unique<Model>(catalogue);
        m->Register();
        return OpenGroup(std::move(m), key, "RowsData");
    }
    void SaveAndClose(std::unique_ptr<Model> m)
    {
        EXPECT_EQ(1, Write(*m, "RowsData")) << LastMessage();
        m->GroupModelAllDestroy();
        m->DBClose();
    }
    // Each item's rows, one text per row: "400: 1 2 3" ...
    static std::string Rows()
    {
        std::string text;
        for (int id : {400, 401, 403, 405, 700, 701}) {
            text += (text.empty() ? "" : "; ") + std::to_string(id) + ":";
            for (int r = 0; r < CIDObject::zGetArraySize(id); ++r)
                text += " " + (id == 401 || id == 403 || id == 405 ? Str(CIDObject::zGetStringValue(id, r))
                                                                   : Str(CIDObject::zGetBCDValue(id, r)));
        }
        return text;
    }
};

TEST_P(StoredTableRows, ARowRemovedOrAddedThroughAnyItemIsTheTablesRow)
{
    const struct {
        int line;
        const char* what;
        std::function<void()> change;
        const char* rows;  // before the save and after the reopening
    } cases[] = {
        {__LINE__, "row 1 removed through the row group", [] { CIDObject::zRemoveIDObject(402, 1); },
         "400: 1 3; 401: a c; 403: <null> <null>; 405: x z; 700: 10 20 30; 701: <null> <null> <null>"},
        {__LINE__, "row 0 removed through the spare text beside the group", [] { CIDObject::zRemoveIDObject(405, 0); },
         "400: 2 3; 401: b c; 403: <null> <null>; 405: y z; 700: 10 20 30; 701: <null> <null> <null>"},
        {__LINE__, "row 2 removed through a list's item", [] { CIDObject::zRemoveIDObject(701, 2); },
         "400: 1 2 3; 401: a b c; 403: <null> <null> <null>; 405: x y z; 700: 10 20; 701: <null> <null>"},
        {__LINE__, "a row added through one member and one list item",
         [] {
             CIDObject::zSetArraySize(403, 4);
             CIDObject::zSetStringValue(403, 3, Text("n"));
             CIDObject::zAddIDObject(701, CCmxIsValueBCD(5));
         },
         "400: 1 2 3 <null>; 401: a b c <null>; 403: <null> <null> <null> n; 405: x y z <null>; "
         "700: 10 20 30 <null>; 701: <null> <null> <null> 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        long key = 0;
        {
            auto m = Open(&key);
            CIDObject::zSetArraySize(400, 3);
            CIDObject::zSetArraySize(700, 3);
            for (int r = 0; r < 3; ++r) {
                CIDObject::zSetBCDValue(400, r, CCmxIsValueBCD(r + 1));
                CIDObject::zSetStringValue(401, r, Text(std::string(1, static_cast<char>('a' + r)).c_str()));
                CIDObject::zSetStringValue(405, r, Text(std::string(1, static_cast<char>('x' + r)).c_str()));
                CIDObject::zSetBCDValue(700, r, CCmxIsValueBCD((r + 1) * 10));
            }
            SaveAndClose(std::move(m));
        }
        auto m = Open(&key);
        c.change();
        EXPECT_EQ(Rows(), c.rows) << "as changed";
        SaveAndClose(std::move(m));
        m = Open(&key);
        EXPECT_EQ(Rows(), c.rows) << "after reopening";
        m->GroupModelAllDestroy();
        m->DBClose();
    }
}

VANTA_ON_BOTH_ENGINES(StoredTableRows);

// Items that hold what an enciphered item holds (catalogue mark "enc"): an
// input-or-calculated address copy and a repeating name copy.
namespace {

const char* const kCopyLines = "307  RvCommon_AddressCopy   text   1 RvCommon  ic\n"
                               "404  RvRows_NameCopy        text   n RvRows    43\n";

// The catalogue of the tests with the two copies, marked "enc" or not.
std::string CopyCatalogue(bool marked)
{
    std::string lines = kCopyLines;
    if (marked)
        for (std::size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 5))
            lines.insert(at, " enc");
    return CItemCatalogue::Seal(std::string(kCatalogue) + lines);
}

// The test model with the copies; without rows, it does not make item 404,
// as a program that does not load that page.
class CopyModel : public TestModel {
public:
    CopyModel(const std::string& catalogue, bool rows) : TestModel(catalogue), m_rows(rows) {}
    int SetUpObject(int id) override
    {
        if (id == 307) {
            new IcText(id);
            return 1;
        }
        if (id == 404) {
            if (!m_rows)
                return 0;
            new Grow<CIDInputString>(id);
            return 1;
        }
        return TestModel::SetUpObject(id);
    }

private:
    bool m_rows;
};

// The texts of the copies as they are stored (UTF-8), in U8 form.
const std::string kAddress = U8(u8"東京都港区秘匿1-2");
const std::string kNames[] = {U8(u8"秘匿太郎"), U8(u8"秘匿花子")};

// Every file of a folder holds none of the bytes of the copies' texts (each
// file read once, whole).
void ExpectNoFileHoldsTheTexts(const std::string& folder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes(static_cast<std::size_t>(entry.file_size()), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        for (const std::string& text : {kAddress, kNames[0], kNames[1]})
            EXPECT_EQ(std::string::npos, bytes.find(text)) << entry.path();
    }
}

// The cluster's data files hold none of the copies' texts once two
// checkpoints, each after a switch to a new segment of the log, have let go
// of every segment written before.
void ExpectNoClusterFileHoldsTheTexts()
{
    PgTestCluster& cluster = PgTestCluster::Get();
    std::string why;
    for (const char* sql :
         {"CHECKPOINT", "SELECT pg_switch_wal()", "CHECKPOINT", "SELECT pg_switch_wal()", "CHECKPOINT"})
        ASSERT_TRUE(cluster.Admin(sql, &why)) << sql << ": " << why;
    ExpectNoFileHoldsTheTexts(cluster.Folder() + "/data");
}

}  // namespace

class EncipheredCopies : public EngineFixture {
protected:
    std::unique_ptr<CopyModel> Model(bool rows = true)
    {
        auto m = std::make_unique<CopyModel>(catalogue, rows);
        m->DBInitialize(server.c_str(), "bop1");
        EXPECT_EQ(1, m->DBOpen()) << LastMessage();
        return m;
    }
    void UseCatalogue(bool marked) { WriteFile(catalogue, CopyCatalogue(marked)); }

    // The first write of the catalogue that marks them gives the tables the
    // enciphered columns (an opening only reads); the model stays open.
    std::unique_ptr<CopyModel> BroughtUp()
    {
        auto m = Model();
        EXPECT_EQ(1, m->StartTransaction()) << LastMessage();
        EXPECT_EQ(1, m->Commit()) << LastMessage();
        return m;
    }

    // Writes the copies of a new record: the address typed over its
    // calculation, two names.
    long StoreCopies()
    {
        auto m = Model();
        long key = 0;
        EXPECT_EQ(1, m->DataCreate(&key)) << LastMessage();
        m->SetDataKey(key);
        EXPECT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
        dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(307, 0))->SetICMode(IDC_IC_INPUT);
        CIDObject::zSetStringValue(307, 0, Text("東京都港区秘匿1-2"));
        CIDObject::zSetArraySize(404, 2);
        CIDObject::zSetStringValue(404, 0, Text("秘匿太郎"));
        CIDObject::zSetStringValue(404, 1, Text("秘匿花子"));
        m->StartTransaction();
        EXPECT_EQ(1, m->GroupModelWrite("MainData")) << LastMessage();
        EXPECT_EQ(1, m->Commit()) << LastMessage();
        m->GroupModelAllDestroy();
        CIDObject::zInitializeIDObject();
        return key;
    }

    // Reads the record's main data and saves it again as it was read (with
    // or without the model's row group).
    void SaveAsRead(long key, bool rows = true)
    {
        auto m = Model(rows);
        m->SetDataKey(key);
        ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
        m->StartTransaction();
        EXPECT_EQ(1, m->GroupModelWrite("MainData")) << LastMessage();
        EXPECT_EQ(1, m->Commit()) << LastMessage();
        m->GroupModelAllDestroy();
        CIDObject::zInitializeIDObject();
    }

    // The stored values of a column of the record's rows of a table, in row
    // order: "<null>", the text of a plain value, or "sealed" for a value
    // that holds none of the copies' texts.
    std::vector<std::string> Stored(long key, const char* table, const char* column)
    {
        auto m = Model();
        CArnwStatement* q =
            m->GetSession()->Prepare(std::string("SELECT \"") + column + "\" FROM \"" + table +
                                     "\" WHERE \"VqDataKey\" = ?" +
                                     (std::string(table) == "RvRows" ? " AND \"RvRows_AutoNumber\" > 0 ORDER BY "
                                                                       "\"RvRows_AutoNumber\""
                                                                     : ""));
        std::vector<std::string> values;
        if (!q) {
            ADD_FAILURE() << LastMessage();
            return values;
        }
        q->Reset();
        q->Bind(1, CArnwValue::Int(key));
        while (q->Step() == CArnwStatement::Row) {
            const CArnwValue v = q->Column(0);
            std::string shown = v.IsNull() ? "<null>" : v.GetBytes();
            if (!v.IsNull() && v.GetKind() == CArnwValue::Blob) {
                shown = "sealed";
                for (const std::string& t : {kAddress, kNames[0], kNames[1]})
                    if (v.GetBytes().find(t) != std::string::npos)
                        shown = "holds " + t;
            }
            values.push_back(shown);
        }
        q->Reset();
        return values;
    }

    // The copies as a model reads them: address, its mode, the names.
    std::vector<std::string> ReadCopies(long key)
    {
        auto m = Model();
        m->SetDataKey(key);
        std::vector<std::string> read;
        try {
            EXPECT_EQ(1, m->GroupModelCreate("MainData", 1));
        } catch (CBrelDataModelException* e) {
            ADD_FAILURE() << e->GetMessage().GetString();
            e->Delete();
        }
        read.push_back(Str(CIDObject::zGetStringValue(307, 0)));
        read.push_back(std::to_string(dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(307, 0))->GetICMode()));
        for (int r = 0; r < CIDObject::zGetArraySize(404); ++r)
            read.push_back(Str(CIDObject::zGetStringValue(404, r)));
        m->GroupModelAllDestroy();
        CIDObject::zInitializeIDObject();
        return read;
    }

    const std::vector<std::string> kRead = {"東京都港区秘匿1-2", std::to_string(IDC_IC_INPUT), "秘匿太郎", "秘匿花子"};
};

// A copy of an enciphered item is stored enciphered in its "CmENEA_" column,
// its plain column empty, and reads back whole, the typed-over mode with it.
// In a data folder no file holds the copies' texts.
TEST_P(EncipheredCopies, ACopyOfAnEncipheredItemIsStoredEnciphered)
{
    UseCatalogue(true);
    const long key = StoreCopies();
    EXPECT_EQ(std::vector<std::string>{"sealed"}, Stored(key, "RvCommon", "CmENEA_RvCommon_AddressCopy"));
    EXPECT_EQ(std::vector<std::string>{"<null>"}, Stored(key, "RvCommon", "RvCommon_AddressCopy"));
    EXPECT_EQ((std::vector<std::string>{"sealed", "sealed"}), Stored(key, "RvRows", "CmENEA_RvRows_NameCopy"));
    EXPECT_EQ((std::vector<std::string>{"<null>", "<null>"}), Stored(key, "RvRows", "RvRows_NameCopy"));
    EXPECT_EQ(kRead, ReadCopies(key));
    if (!OnCluster())
        ExpectNoFileHoldsTheTexts(folder.path);
}

// A database written before the items were marked keeps their texts in the
// plain columns: the record reads them (the typed-over address with its
// mode), and its next save seals them and empties the plain columns, also
// the rows of an item the saving program does not make, which are carried
// over sealed.
TEST_P(EncipheredCopies, APlainCopyOfADatabaseMadeBeforeIsEncipheredByTheNextSave)
{
    UseCatalogue(false);
    const long key = StoreCopies();
    ASSERT_EQ(std::vector<std::string>{kAddress}, Stored(key, "RvCommon", "RvCommon_AddressCopy"));
    ASSERT_EQ((std::vector<std::string>{kNames[0], kNames[1]}), Stored(key, "RvRows", "RvRows_NameCopy"));

    UseCatalogue(true);
    EXPECT_EQ(kRead, ReadCopies(key));
    SaveAsRead(key, false);
    EXPECT_EQ(std::vector<std::string>{"sealed"}, Stored(key, "RvCommon", "CmENEA_RvCommon_AddressCopy"));
    EXPECT_EQ(std::vector<std::string>{"<null>"}, Stored(key, "RvCommon", "RvCommon_AddressCopy"));
    EXPECT_EQ((std::vector<std::string>{"sealed", "sealed"}), Stored(key, "RvRows", "CmENEA_RvRows_NameCopy"));
    EXPECT_EQ((std::vector<std::string>{"<null>", "<null>"}), Stored(key, "RvRows", "RvRows_NameCopy"));
    EXPECT_EQ(kRead, ReadCopies(key));
}

// The save that seals the plain texts of a database made before leaves
// none of them in any file of the database: SQLite overwrites the rows it
// deletes, and a cluster's tables are rewritten without their old rows
// (the cluster's own log of changes, which held them as they were written,
// is let go by its checkpoints: here at once, as a server does in time; the
// test cluster never reuses a segment of its log, which would keep what an
// earlier test wrote there, the same texts among it).
TEST_P(EncipheredCopies, TheTextsASaveSealsLeaveTheFilesOfTheDatabase)
{
    UseCatalogue(false);
    const long key = StoreCopies();
    UseCatalogue(true);
    SaveAsRead(key);
    EXPECT_EQ(kRead, ReadCopies(key));
    if (OnCluster()) {
        ExpectNoClusterFileHoldsTheTexts();
    } else {
        // Whatever the library was built with, the connection overwrites
        // what it deletes.
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        CArnwStatement* secure = s.Prepare("PRAGMA secure_delete");
        ASSERT_NE(nullptr, secure) << LastMessage();
        secure->Reset();
        ASSERT_EQ(CArnwStatement::Row, secure->Step());
        EXPECT_EQ(1, secure->ColumnInt(0));
        secure->Reset();
        s.Close();
        CArnwSession1::CloseKeptConnections();  // the last connection checkpoints into the file
        ExpectNoFileHoldsTheTexts(folder.path);
    }
}

VANTA_ON_BOTH_ENGINES(EncipheredCopies);

// A sealing save whose rewrite of its tables cannot be done (cut with the
// program, or, here, a table held by a reader, as a backup's dump holds it,
// whose snapshot would keep the old rows in the rewrite of any table) leaves
// the rewrites owed in the database, noted by the save's own commit, and
// does not wait for the reader. The next program that opens the database
// once the reader is gone rewrites the tables and clears the notes; the old
// texts then leave the cluster's files.
class OwedRewrites : public EncipheredCopies {
protected:
    std::vector<std::string> Owed()
    {
        CArnwSession1 s;
        std::vector<std::string> names;
        if (!s.OpenDatabase(server, "bop1", false)) {
            ADD_FAILURE() << LastMessage();
            return names;
        }
        CArnwStatement* q =
            s.Prepare("SELECT \"Name\" FROM \"VqMeta\" WHERE substr(\"Name\", 1, 12) = 'RewriteOwed.' ORDER BY 1");
        q->Reset();
        while (q->Step() == CArnwStatement::Row)
            names.push_back(q->ColumnText(0));
        q->Reset();
        return names;
    }
};

TEST_P(OwedRewrites, ARewriteThatCannotBeDoneIsDoneByTheNextProgram)
{
    UseCatalogue(false);
    const long key = StoreCopies();
    UseCatalogue(true);
    BroughtUp();
    CArnwSession1 reader;
    ASSERT_TRUE(reader.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(reader.BeginRead()) << LastMessage();
    ASSERT_EQ(3, TableRowCount(reader, "RvRows"));  // the reader holds the table from here on
    const double start = MonotonicSeconds();
    SaveAsRead(key);
    EXPECT_LT(MonotonicSeconds() - start, 10.0) << "the save waited for the reader";
    const std::vector<std::string> owed = {"RewriteOwed.RvCommon", "RewriteOwed.RvRows"};
    EXPECT_EQ(owed, Owed());
    // Later saves find nothing to seal; the rewrites are still owed while the
    // reader is there.
    SaveAsRead(key);
    EXPECT_EQ(owed, Owed());
    reader.EndRead();
    reader.Close();

    Model();  // another program opens the database
    EXPECT_EQ(std::vector<std::string>{}, Owed());
    EXPECT_EQ(kRead, ReadCopies(key));
    ExpectNoClusterFileHoldsTheTexts();
}

// An office that gives a desktop a role of its own, with every right on the
// tables but not their owner (the role vanta_pw of the test cluster): the
// server skips that role's rewrite of a table, with a warning only. Its
// sealing save goes through, the rewrites stay owed, and the error
// information after the save tells the user that the old plain texts stay
// in the server's files and what to do; the owner's next save does the
// rewrites and clears the notes.
TEST_P(OwedRewrites, ARewriteThatTheRoleMayNotDoStaysOwedAndIsTold)
{
    UseCatalogue(false);
    const long key = StoreCopies();
    UseCatalogue(true);
    {
        auto owner = BroughtUp();  // the owner's first write
        for (const char* sql : {"GRANT USAGE ON SCHEMA public TO vanta_pw",
                                "GRANT ALL ON ALL TABLES IN SCHEMA public TO vanta_pw",
                                "GRANT ALL ON ALL SEQUENCES IN SCHEMA public TO vanta_pw"})
            ASSERT_TRUE(owner->GetSession()->Execute(sql)) << sql << ": " << LastMessage();
    }
    // No session of the owner stays on the database: the role could not
    // tell whether one is inside a transaction, and would put the rewrite
    // off for it.
    CArnwSession1::CloseKeptConnections();
    const std::string passwords = folder.File("pgpass");
    WriteFile(passwords, "*:*:*:vanta_pw:vanta-right\n");
    ::chmod(passwords.c_str(), 0600);
    const std::string passwordsBefore = std::getenv("PGPASSFILE") ? std::getenv("PGPASSFILE") : "";
    ::setenv("PGPASSFILE", passwords.c_str(), 1);
    const std::string ownerServer = server;
    server = "pg:vanta_pw";
    const std::vector<std::string> owed = {"RewriteOwed.RvCommon", "RewriteOwed.RvRows"};
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(testing::Message() << "the role's save " << save);
        {
            auto m = Model();
            m->SetDataKey(key);
            ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
            m->StartTransaction();
            ASSERT_EQ(1, m->GroupModelWrite("MainData")) << LastMessage();
            ASSERT_EQ(1, m->Commit()) << LastMessage();
            EXPECT_EQ("ESA071", LastCode()) << LastMessage();
            const std::string told = LastMessage();
            EXPECT_NE(std::string::npos, told.find("表「RvCommon」")) << told;
            EXPECT_NE(std::string::npos, told.find("ロール「vanta_pw」")) << told;
            EXPECT_NE(std::string::npos, told.find("古い平文がサーバーのファイルに残っています")) << told;
            EXPECT_NE(std::string::npos, told.find("VACUUM FULL")) << told;
            EXPECT_NE(std::string::npos, told.find("ほかに 1 表")) << told;
            m->GroupModelAllDestroy();
            CIDObject::zInitializeIDObject();
        }
        CArnwSession1::CloseKeptConnections();
        server = ownerServer;
        EXPECT_EQ(owed, Owed());
        CArnwSession1::CloseKeptConnections();
        server = "pg:vanta_pw";
    }
    EXPECT_EQ(kRead, ReadCopies(key));
    CArnwSession1::CloseKeptConnections();
    if (passwordsBefore.empty())
        ::unsetenv("PGPASSFILE");
    else
        ::setenv("PGPASSFILE", passwordsBefore.c_str(), 1);

    server = ownerServer;
    DbClearError();
    SaveAsRead(key);  // the owner saves the record
    EXPECT_EQ("", LastCode()) << LastMessage();
    EXPECT_EQ(std::vector<std::string>{}, Owed());
    EXPECT_EQ(kRead, ReadCopies(key));
    ExpectNoClusterFileHoldsTheTexts();
}

VANTA_ON_CLUSTER(OwedRewrites);
