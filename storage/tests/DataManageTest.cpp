// Data management: the data-management row and data property, passwords, the
// access log, and what the link program reads: the data header, the
// statement-kind query and the error codes.
#include "DbTestKit.h"

#include "storage/DbValueCodec.h"

using namespace dbtest;

namespace {

// The log-key callback of the tests: the client code and the return kind.
int LogKey(CArnwRowset1* row, CString& key)
{
    CString code;
    int kind = 0, status = 0;
    if (!row->GetColumnString("KomonsakiCode", code, status) || !row->GetColumnInt("SinkokushoKubun", kind, status))
        return 0;
    key.Format("%s %d", code.GetString(), kind);
    return 1;
}

}  // namespace

class DataManage : public EngineFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        model = NewModel();
        ASSERT_EQ(1, model->DBOpen()) << LastMessage();
        ASSERT_EQ(1, model->DataCreate(&key));
        model->SetDataKey(key);
    }

    // Writes the head items and the data property, then the sheet selection
    // with sheet kinds 70 (not selected) and 145 (selected).
    void WriteRecord()
    {
        ASSERT_EQ(1, model->GroupModelCreate("HeadData", 0));
        CIDObject::zSetStringValue(2, 0, Text("K-0012"));
        CIDObject::zSetStringValue(4, 0, Text("山田太郎"));
        CIDObject::zSetBCDValue(1, 0, CCmxIsValueBCD(100));
        CIDObject::zSetBCDValue(5, 0, CCmxIsValueBCD(1));
        CIDObject::zSetDateValue(10, 0, CCmxIsValueFmDate(2025, 3, 14));
        CIDObject::zSetBOOLValue(33, 0, CCmxIsValueBOOL(1));
        dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(34, 0))->SetICMode(IDC_IC_INPUT);
        CIDObject::zSetStringValue(34, 0, Text("大阪府"));
        ASSERT_EQ(1, model->GroupModelCreate("SheetSelData", 1));
        CIDObject::zSetArraySize(373, 2);
        CIDObject::zSetArraySize(375, 2);
        CIDObject::zSetBCDValue(375, 0, CCmxIsValueBCD(70));
        CIDObject::zSetBOOLValue(373, 0, CCmxIsValueBOOL(0));
        CIDObject::zSetBCDValue(375, 1, CCmxIsValueBCD(145));
        CIDObject::zSetBOOLValue(373, 1, CCmxIsValueBOOL(1));
        property.m_nCompletionFlag = 2;
        property.m_strComment = "確認済み";
        property.m_nReadOnlyFlag = 1;
        ASSERT_EQ(1, model->StartTransaction());
        ASSERT_EQ(1, model->SetDataManage(property, 0)) << LastMessage();
        ASSERT_EQ(1, model->GroupModelWrite("SheetSelData"));
        ASSERT_EQ(1, model->Commit()) << LastMessage();
        model->GroupModelAllDestroy();
    }

    std::unique_ptr<TestModel> model;
    long key = 0;
    CPravDataProperty property;
};

TEST_P(DataManage, TheDataManagementRowTakesTheHeadItemsAndGivesThemBack)
{
    WriteRecord();
    ASSERT_EQ(1, model->GroupModelCreate("HeadData", 0));
    EXPECT_EQ("<null>", Str(CIDObject::zGetStringValue(2, 0)));
    ASSERT_EQ(1, model->GetDataManage()) << LastMessage();
    EXPECT_EQ("K-0012", Str(CIDObject::zGetStringValue(2, 0)));
    EXPECT_EQ("山田太郎", Str(CIDObject::zGetStringValue(4, 0)));
    EXPECT_EQ("100", Str(CIDObject::zGetBCDValue(1, 0)));
    EXPECT_EQ("2025-03-14", DbDateText(CIDObject::zGetDateValue(10, 0)));
    EXPECT_EQ(1, static_cast<int>(CIDObject::zGetBOOLValue(33, 0)));
    EXPECT_EQ(IDC_IC_INPUT, dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(34, 0))->GetICMode());
    EXPECT_EQ("大阪府", Str(CIDObject::zGetStringValue(34, 0)));

    CPravDataProperty read;
    ASSERT_EQ(1, model->GetDataProperty(key, read, nullptr));
    EXPECT_TRUE(read == property);

    // The client's name is enciphered in the row.
    CArnwStatement* st = model->GetSession()->Prepare(
        "SELECT \"CmEN16_KomonsakiName\", \"CustomizeFlag\" FROM \"Rv52_DataManage\" WHERE \"VqDataKey\" = ?");
    st->Reset();
    st->Bind(1, CArnwValue::Int(key));
    ASSERT_EQ(CArnwStatement::Row, st->Step());
    EXPECT_EQ(CArnwValue::Blob, st->Column(0).GetKind());
    EXPECT_EQ(CArnwValue::Int(100), st->Column(1));
    st->Reset();
}

TEST_P(DataManage, AnIntegerColumnRefusesAFraction)
{
    ASSERT_EQ(1, model->GroupModelCreate("HeadData", 0));
    CIDObject::zSetBCDValue(1, 0, CCmxIsValueBCD("1.5"));
    EXPECT_EQ(0, model->SetDataManage(property, 0));
    EXPECT_EQ("ESA030", LastCode());
    EXPECT_NE(std::string::npos, LastMessage().find("item 1 ")) << LastMessage();
}

// A date item kept in a date-time column reads as its day only when the
// whole text is a date-time: a time out of range or other characters after
// the day are refused, not dropped.
TEST_P(DataManage, ADateTimeOutOfItsFormIsRefusedNotCutToItsDay)
{
    const struct {
        int line;
        const char* stored;
        const char* day;  // as read; null when refused
    } cases[] = {
        {__LINE__, "2024-03-15 10:20:30", "2024-03-15"}, {__LINE__, "2024-03-15", "2024-03-15"},
        {__LINE__, "2024-03-15 25:61:61", nullptr},      {__LINE__, "2024-03-15xxxxxxxxx", nullptr},
        {__LINE__, "2024-03-15 10:20:3x", nullptr},
    };
    CArnwSession1& s = *model->GetSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(s.Execute("UPDATE \"Rv52_DataManage\" SET \"SinkokuDate\" = ? WHERE \"VqDataKey\" = ?",
                              {CArnwValue::Str(c.stored), CArnwValue::Int(key)}))
            << LastMessage();
        ASSERT_EQ(1, model->GroupModelCreate("HeadData", 0));
        if (c.day) {
            ASSERT_EQ(1, model->GetDataManage()) << LastMessage();
            EXPECT_EQ(c.day, DbDateText(CIDObject::zGetDateValue(10, 0)));
        } else {
            EXPECT_EQ(0, model->GetDataManage());
            EXPECT_EQ("ESD900", LastCode());
            EXPECT_NE(std::string::npos, LastMessage().find("item 10 ")) << LastMessage();
        }
        model->GroupModelAllDestroy();
    }
}

// The record-list properties written by another program take part in the
// record's revision: an editor that read the record before is refused as
// "changed by another program" and the other program's comment stays; read
// again, the editor saves. A model's change of the properties of its own
// open record does not refuse its next save.
TEST_P(DataManage, PropertiesWrittenByAnotherProgramAreNotSavedOver)
{
    WriteRecord();
    ASSERT_EQ(1, model->GroupModelCreate("SheetSelData", 1)) << LastMessage();

    auto other = NewModel();
    ASSERT_EQ(1, other->DBOpen()) << LastMessage();
    CPravDataProperty changed = property;
    changed.m_strComment = "差戻し";
    ASSERT_EQ(1, other->SetDataProperty(key, changed, nullptr)) << LastMessage();

    EXPECT_EQ(0, model->StartTransaction());
    EXPECT_EQ("ESD011", LastCode()) << LastMessage();
    CPravDataProperty read;
    ASSERT_EQ(1, other->GetDataProperty(key, read, nullptr)) << LastMessage();
    EXPECT_TRUE(read == changed);

    model->GroupModelAllDestroy();
    ASSERT_EQ(1, model->GroupModelCreate("SheetSelData", 1)) << LastMessage();
    CPravDataProperty own = changed;
    own.m_nCompletionFlag = 3;
    ASSERT_EQ(1, model->SetDataProperty(key, own, nullptr)) << LastMessage();
    ASSERT_EQ(1, model->StartTransaction()) << LastMessage();
    EXPECT_EQ(1, model->SetDataManage(own, 0)) << LastMessage();
    EXPECT_EQ(1, model->Commit()) << LastMessage();
    ASSERT_EQ(1, other->GetDataProperty(key, read, nullptr)) << LastMessage();
    EXPECT_TRUE(read == own);
    model->GroupModelAllDestroy();
    other->DBClose();
}

// The data property's flags as another program left them: a whole number
// beyond an int, or a text that is none, is refused with the column named,
// never read cut to another figure.
TEST_P(DataManage, ADataPropertyOutOfItsRangeIsRefused)
{
    const struct {
        int line;
        const char* column;
        CArnwValue stored;
        int read;  // the flag as read; -1 when refused
    } cases[] = {
        {__LINE__, "CompletionFlag", CArnwValue::Int(2147483647), 2147483647},
        {__LINE__, "CompletionFlag", CArnwValue::Int(4294967298LL), -1},
        {__LINE__, "CarryingOutFlag", CArnwValue::Int(-4294967296LL), -1},
        {__LINE__, "ReadOnlyFlag", CArnwValue::Str("abc"), -1},
    };
    CArnwSession1& s = *model->GetSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        if (OnCluster() && c.stored.GetKind() == CArnwValue::Text)
            continue;  // the cluster's integer column takes no text
        ASSERT_TRUE(
            s.Execute("UPDATE \"Rv52_DataManage\" SET \"CompletionFlag\" = 0, \"CarryingOutFlag\" = 0, "
                      "\"ReadOnlyFlag\" = 0 WHERE \"VqDataKey\" = ?",
                      {CArnwValue::Int(key)}));
        ASSERT_TRUE(
            s.Execute("UPDATE \"Rv52_DataManage\" SET \"" + std::string(c.column) + "\" = ? WHERE \"VqDataKey\" = ?",
                      {c.stored, CArnwValue::Int(key)}))
            << LastMessage();
        CPravDataProperty read;
        if (c.read >= 0) {
            ASSERT_EQ(1, model->GetDataProperty(key, read, nullptr)) << LastMessage();
            EXPECT_EQ(c.read, read.m_nCompletionFlag);
            continue;
        }
        model->GetDatabase()->ClearCommErrorInfo();  // no earlier error answers for this one
        EXPECT_EQ(0, model->GetDataProperty(key, read, nullptr));
        EXPECT_EQ("ESD900", LastCode());
        EXPECT_NE(std::string::npos, LastMessage().find(c.column)) << LastMessage();
    }
}

// The stored mode of an input-or-calculated head item that is no mode is
// refused, as in the record's tables: passed over, the item stayed
// calculated and its calculation replaced the text the user had typed.
TEST_P(DataManage, AStoredModeThatIsNoModeIsRefused)
{
    WriteRecord();  // item 34 typed in: "大阪府"
    const struct {
        int line;
        CArnwValue mode;
        bool read;
    } cases[] = {
        {__LINE__, CArnwValue::Int(IDC_IC_INPUT), true},
        {__LINE__, CArnwValue::Int(9), false},
        {__LINE__, CArnwValue::Int(0), false},
        {__LINE__, CArnwValue::Str("abc"), false},
    };
    CArnwSession1& s = *model->GetSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        if (OnCluster() && c.mode.GetKind() == CArnwValue::Text)
            continue;  // the cluster's integer column takes no text
        ASSERT_TRUE(s.Execute("UPDATE \"Rv52_DataManage\" SET \"VqIC_NenshiJyusyo1\" = ? WHERE \"VqDataKey\" = ?",
                              {c.mode, CArnwValue::Int(key)}))
            << LastMessage();
        ASSERT_EQ(1, model->GroupModelCreate("HeadData", 0));
        if (c.read) {
            ASSERT_EQ(1, model->GetDataManage()) << LastMessage();
            EXPECT_EQ("大阪府", Str(CIDObject::zGetStringValue(34, 0)));
        } else {
            EXPECT_EQ(0, model->GetDataManage());
            EXPECT_EQ("ESD900", LastCode());
            EXPECT_NE(std::string::npos, LastMessage().find("item 34")) << LastMessage();
        }
        model->GroupModelAllDestroy();
    }
}

TEST_P(DataManage, TheLinkProgramReadsTheHeaderAndTheStatementKinds)
{
    WriteRecord();
    model->DBClose();

    CGrauderPtr<CPravDataManage> manage;
    CGrauderPtr<CPravDatabase> db;
    ASSERT_EQ(1, PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()));
    ASSERT_EQ(1, manage->OpenBusiness("SYOTOKU", "Rv52"));
    ASSERT_EQ(1, manage->Connect(server.c_str(), 1));
    ASSERT_EQ(1, manage->OpenDatabase("bop1", db.Out(), 0));
    ASSERT_EQ(1, db->Exists(key, 0));

    CGrauderPtr<CPravDataHeader> header;
    ASSERT_EQ(1, db->GetDataHeader(key, header.Out(), 0));
    CString text;
    int isNull = 1;
    ASSERT_EQ(1, header->GetStringProperty("KomonsakiCode", text, isNull));
    EXPECT_EQ(CString("K-0012"), text);
    EXPECT_EQ(0, isNull);
    ASSERT_EQ(1, header->GetStringProperty("CmEN16_KomonsakiName", text, isNull));
    EXPECT_EQ(CString("山田太郎"), text);
    COleDateTime date;
    ASSERT_EQ(1, header->GetDateProperty("SinkokuDate", date, isNull));
    EXPECT_EQ(2025, date.GetYear());
    EXPECT_EQ(14, date.GetDay());
    EXPECT_EQ(0, header->GetStringProperty("NoSuchColumn", text, isNull));

    // "Select RvCyouhyouSelJyoutaiDB From RvCyouhyou_SelectJyoutai Where
    //  VqDataKey = key and RvCyouhyouSinkokusyoKubun = kind", values bound.
    CGrauderPtr<CPravDTAccess1> access;
    ASSERT_EQ(1, db->GetDataAccess(access.Out()));
    const struct {
        long kind;
        int rows;
        long value;
    } cases[] = {{70, 1, 0}, {145, 1, 1}, {80, 0, 0}};
    for (const auto& c : cases) {
        CGrauderPtr<CArnwRowset1> rows;
        CPravQuery query("RvCyouhyou_SelectJyoutai");
        query.Column("RvCyouhyouSelJyoutaiDB")
            .WhereEqual("VqDataKey", static_cast<long long>(key))
            .WhereEqual("RvCyouhyouSinkokusyoKubun", static_cast<long long>(c.kind));
        ASSERT_EQ(1, access->OpenRecordset(query, rows.Out())) << LastMessage();
        ASSERT_EQ(c.rows, rows->GetRecordCount()) << c.kind;
        if (c.rows) {
            long value = -1;
            ASSERT_EQ(1, rows->GetInt("RvCyouhyouSelJyoutaiDB", value, &isNull));
            EXPECT_EQ(0, isNull);
            EXPECT_EQ(c.value, value) << c.kind;
        }
    }
}

// The older interface's int read (the log-key callback's) refuses a stored
// whole number beyond an int rather than giving it cut to another figure.
TEST_P(DataManage, AnIntReadRefusesAWholeNumberBeyondAnInt)
{
    const struct {
        int line;
        long long stored;
        int status;
    } cases[] = {
        {__LINE__, 2147483647LL, 1},
        {__LINE__, -2147483648LL, 1},
        {__LINE__, 2147483648LL, 0},
        {__LINE__, 4294967303LL, 0},  // 2^32 + 7
    };
    CGrauderPtr<CPravDTAccess1> access;
    ASSERT_EQ(1, model->GetDatabase()->GetDataAccess(access.Out()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(model->GetSession()->Execute(
            "UPDATE \"Rv52_DataManage\" SET \"SinkokushoKubun\" = ? WHERE \"VqDataKey\" = ?",
            {CArnwValue::Int(c.stored), CArnwValue::Int(key)}));
        CGrauderPtr<CArnwRowset1> rows;
        ASSERT_EQ(1, access->OpenRecordset(CPravQuery("Rv52_DataManage").Column("SinkokushoKubun"), rows.Out()));
        int value = 0, status = -1;
        EXPECT_EQ(c.status, rows->GetColumnInt("SinkokushoKubun", value, status));
        EXPECT_EQ(c.status, status);
        if (c.status) {
            EXPECT_EQ(c.stored, value);
        }
    }
}

TEST_P(DataManage, QueriesTakeNamesOnlyFromTheSchemaAndValuesOnlyAsParameters)
{
    WriteRecord();
    CGrauderPtr<CPravDTAccess1> access;
    ASSERT_EQ(1, model->GetDatabase()->GetDataAccess(access.Out()));
    const struct {
        const char* name;
        std::function<CPravQuery()> query;
        int result;
    } cases[] = {
        {"unknown table", [] { return CPravQuery("RvNoSuch"); }, 0},
        {"table name with SQL", [] { return CPravQuery("RvCommon; DROP TABLE RvCommon"); }, 0},
        {"unknown column", [] { return CPravQuery("RvCommon").Column("Nope"); }, 0},
        {"enciphered condition", [] { return CPravQuery("Rv52_DataManage").WhereEqual("CmEN16_KomonsakiName", "x"); },
         0},
        {"quote in a value", [] { return CPravQuery("Rv52_DataManage").WhereEqual("KomonsakiCode", "K' OR '1'='1"); },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGrauderPtr<CArnwRowset1> rows;
        EXPECT_EQ(c.result, access->OpenRecordset(c.query(), rows.Out()));
        if (c.result)
            EXPECT_EQ(0, rows->GetRecordCount());
        else
            EXPECT_EQ("ESD070", LastCode());
    }
    CGrauderPtr<CArnwRowset1> rows;
    ASSERT_EQ(1,
              access->OpenRecordset(CPravQuery("Rv52_DataManage").WhereEqual("KomonsakiCode", "K-0012"), rows.Out()));
    EXPECT_EQ(1, rows->GetRecordCount());
}

// The codes by which the link program tells failures apart.
TEST_P(DataManage, FailuresCarryTheirCodes)
{
    model->DBClose();
    CGrauderPtr<CPravDataManage> manage;
    ASSERT_EQ(1, PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()));
    CGrauderPtr<CPravDatabase> db;
    EXPECT_EQ(0, manage->OpenDatabase("bop1", db.Out()));
    EXPECT_EQ("ESD080", LastCode());
    ASSERT_EQ(1, manage->OpenBusiness("SYOTOKU", "Rv52"));
    EXPECT_EQ(0, manage->Connect(MissingServer().c_str()));
    EXPECT_EQ("ESD060", LastCode());
    ASSERT_EQ(1, manage->Connect(server.c_str()));
    EXPECT_EQ(0, manage->OpenDatabase("bop2", db.Out()));
    EXPECT_EQ("ESD050", LastCode());
    EXPECT_EQ(0, manage->OpenDatabase("../bop1", db.Out()));
    EXPECT_EQ("ESD070", LastCode());
    ASSERT_EQ(1, manage->OpenDatabase("bop1", db.Out()));

    ASSERT_EQ(1, db->DeleteData(key));
    EXPECT_EQ(0, db->Exists(key));
    EXPECT_EQ("ESD040", LastCode());
    CGrauderPtr<CPravDataHeader> header;
    EXPECT_EQ(0, db->GetDataHeader(key, header.Out()));
    EXPECT_EQ("ESD040", LastCode());
    // A deleted record's key is not given again.
    long next = 0;
    ASSERT_EQ(1, db->CreateData(&next));
    EXPECT_GT(next, key);
}

// The counter of data keys as another program or a damaged file left it: a
// key is a whole number from 1 to 2^32 - 1 (the record lock gives each
// product 2^32 lock bytes), so any other counter is refused and no record
// made, and a record listed with a key beyond that is not locked.
TEST_P(DataManage, ACounterOfDataKeysOutOfItsFormMakesNoRecord)
{
    CPravDatabase& db = *model->GetDatabase();
    CArnwSession1& s = *db.GetSession();
    const struct {
        int line;
        const char* counter;  // as stored
        long key;             // the key made; 0 for a refused counter
    } cases[] = {
        {__LINE__, "12", 12},
        {__LINE__, "4294967295", 4294967295L},
        {__LINE__, "4294967296", 0},
        {__LINE__, "9223372036854775807", 0},
        {__LINE__, "99999999999999999999", 0},
        {__LINE__, "0", 0},
        {__LINE__, "-5", 0},
        {__LINE__, "abc", 0},
        {__LINE__, "5x", 0},
        {__LINE__, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(s.SetMeta("Rv52.NextDataKey", c.counter)) << LastMessage();
        long made = 0;
        if (c.key) {
            ASSERT_EQ(1, db.CreateData(&made)) << LastMessage();
            EXPECT_EQ(c.key, made);
            ASSERT_EQ(1, db.DeleteData(made)) << LastMessage();
            continue;
        }
        EXPECT_EQ(0, db.CreateData(&made));
        EXPECT_EQ("ESD900", LastCode());
        EXPECT_NE(std::string::npos, LastMessage().find("Rv52.NextDataKey")) << LastMessage();
    }
    // Only the fixture's record is left.
    CArnwStatement* count = s.Prepare("SELECT COUNT(*) FROM \"Rv52_DataManage\"");
    count->Reset();
    ASSERT_EQ(CArnwStatement::Row, count->Step());
    EXPECT_EQ(1, count->ColumnInt(0));
    count->Reset();

    // The highest listed key is past the last one there is.
    ASSERT_TRUE(s.SetMeta("Rv52.NextDataKey", "2")) << LastMessage();
    ASSERT_TRUE(s.Execute("INSERT INTO \"Rv52_DataManage\" (\"VqDataKey\") VALUES (?)",
                          {CArnwValue::Int(9223372036854775806LL)}))
        << LastMessage();
    long made = 0;
    EXPECT_EQ(0, db.CreateData(&made));
    EXPECT_EQ("ESD900", LastCode());
    CGrauderPtr<CPravDataLock> lock;
    EXPECT_EQ(0, db.Lock(9223372036854775806L, lock.Out()));
    EXPECT_EQ("ESD070", LastCode());
}

TEST_P(DataManage, DeletingARecordDeletesItsData)
{
    WriteRecord();
    ASSERT_EQ(1, model->DataDelete(key));
    EXPECT_EQ(0, model->DataOpen());
    EXPECT_EQ("ESD040", LastCode());
    CArnwStatement* st = model->GetSession()->Prepare("SELECT COUNT(*) FROM \"RvCyouhyou_SelectJyoutai\"");
    st->Reset();
    ASSERT_EQ(CArnwStatement::Row, st->Step());
    EXPECT_EQ(0, st->ColumnInt(0));
    st->Reset();
}

TEST_P(DataManage, PasswordsAreCheckedNeverGivenBack)
{
    CString stored;
    ASSERT_EQ(1, model->GetPassword(key, stored, nullptr));
    EXPECT_TRUE(stored.IsEmpty());
    EXPECT_EQ(1, model->CheckPassword(key, ""));

    ASSERT_EQ(1, model->SetPassword(key, "pass-1", nullptr));
    ASSERT_EQ(1, model->GetPassword(key, stored, nullptr));
    EXPECT_EQ(-1, stored.Find("pass-1"));
    EXPECT_EQ(0, stored.Find("$argon2"));
    EXPECT_EQ(1, model->CheckPassword(key, "pass-1"));
    EXPECT_EQ(0, model->CheckPassword(key, "pass-2"));
    EXPECT_EQ(0, model->CheckPassword(key, ""));
    int has = 0;
    ASSERT_EQ(1, model->GetDatabase()->HasPassword(key, &has));
    EXPECT_EQ(1, has);

    ASSERT_EQ(1, model->SetPassword(key, "", nullptr));
    EXPECT_EQ(1, model->CheckPassword(key, ""));
}

TEST_P(DataManage, TheAccessLogNamesTheRecordThroughTheCallback)
{
    WriteRecord();
    const stLogKeyDataInfo info = {LogKey};
    model->SetLogKeyDataInfo(&info);
    model->SetLogDataKey(key);
    ASSERT_EQ(1, model->WriteLog("保存", "データの保存処理を完了", PRAV_LOG_SAVE, nullptr)) << LastMessage();
    model->SetLogEnabled(0);
    EXPECT_EQ(1, model->WriteLog("skipped", "", PRAV_LOG_SAVE, nullptr));
    EXPECT_EQ(1, model->ForcedWriteLog("etax", "sent", PRAV_LOG_ETAX, nullptr));

    CArnwStatement* st = model->GetSession()->Prepare(
        "SELECT \"Operation\", \"Detail\", \"LogKind\", \"VqDataKey\", \"KeyText\" FROM \"Rv52_AccessLog\" ORDER BY "
        "\"VqLogID\"");
    st->Reset();
    std::vector<std::string> rows;
    while (st->Step() == CArnwStatement::Row)
        rows.push_back(st->ColumnText(0) + "|" + st->ColumnText(1) + "|" + st->ColumnText(2) + "|" + st->ColumnText(3) +
                       "|" + st->ColumnText(4));
    st->Reset();
    const std::string k = std::to_string(key);
    EXPECT_EQ((std::vector<std::string>{U8(u8"保存|データの保存処理を完了|0|") + k + "|K-0012 1",
                                        "etax|sent|1|" + k + "|K-0012 1"}),
              rows);
}

TEST_P(DataManage, DataOpenAnswersForTheDataKey)
{
    EXPECT_EQ(1, model->DataOpen());
    model->SetDataKey(key + 1);
    EXPECT_EQ(0, model->DataOpen());
    EXPECT_EQ("ESD040", LastCode());
}

// The application's current data model is the one named, with the server
// and database it was given, until it is cleared or destroyed; destroying
// another model leaves it.
TEST_P(DataManage, TheCurrentDataModelIsTheOneNamedUntilItGoes)
{
    ASSERT_EQ(CmxGetDataModel(), nullptr);
    EXPECT_FALSE(model->GetServerName().IsEmpty());
    EXPECT_FALSE(model->GetDatabaseName().IsEmpty());
    CmxSetDataModel(model.get());
    EXPECT_EQ(CmxGetDataModel(), model.get());
    {
        auto other = NewModel();
        EXPECT_TRUE(other->GetServerName().GetLength() > 0);
    }
    EXPECT_EQ(CmxGetDataModel(), model.get());
    CmxSetDataModel(nullptr);
    EXPECT_EQ(CmxGetDataModel(), nullptr);

    auto* current = new CBrelDataModel;
    EXPECT_TRUE(current->GetServerName().IsEmpty());
    CmxSetDataModel(current);
    delete current;
    EXPECT_EQ(CmxGetDataModel(), nullptr);
}

VANTA_ON_BOTH_ENGINES(DataManage);
