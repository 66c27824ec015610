// The record list's columns, sort texts, export items, converters,
// comparers, log key and debug switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/records/RvRecordListSupport.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

namespace {

using helpertest::SettingsFolder;

std::string S(const CString& s) { return s.GetString(); }

TEST(RecordColumns, EightColumnsReplaceWhatWasThere)
{
    CArray<stColumnInfo, const stColumnInfo&> columns;
    columns.Add(stColumnInfo());
    RvxSetDialogColumnInfo(columns);
    struct Want {
        const char* title;
        const char* field;
        short format, width;
        unsigned short type;
        bool converts;
        int flag;
    } want[] = {
        {"個人コード", "KomonsakiCode", 0, 100, 129, false, 1}, {"氏名", "CmEN16_KomonsakiName", 0, 208, 129, false, 0},
        {"申告年度", "SinkokuDate", 2, 76, 135, true, 1},       {"申告区分", "SinkokushoKubun", 2, 74, 3, true, 1},
        {"申告情報", "SinkokuJouhou", 2, 68, 3, true, 0},       {"青白区分", "AosiroKubun", 2, 68, 3, true, 0},
        {"ステータス", "CompletionFlag", 2, 135, 17, true, 0},  {"保存年月日", "DataUpdateDate", 2, 124, 135, true, 0},
    };
    ASSERT_EQ(columns.GetSize(), 8);
    for (int i = 0; i < 8; ++i) {
        const stColumnInfo& c = columns[i];
        EXPECT_EQ(S(c.title), want[i].title) << i;
        EXPECT_EQ(S(c.fieldName), want[i].field) << i;
        EXPECT_EQ(c.format, want[i].format) << i;
        EXPECT_EQ(c.width, want[i].width) << i;
        EXPECT_EQ(c.dataType, want[i].type) << i;
        EXPECT_EQ(c.convertFunc != nullptr, want[i].converts) << i;
        EXPECT_EQ(c.compareFunc != nullptr, want[i].converts) << i;
        EXPECT_EQ(c.flag, want[i].flag) << i;
    }
    EXPECT_EQ(columns[3].compareFunc, &RvxSinkokushoKubunCompare);

    RvxSetDialogColumnInfoOld(columns);
    ASSERT_EQ(columns.GetSize(), 8);
    EXPECT_EQ(columns[3].width, 68);
    EXPECT_EQ(columns[3].compareFunc, &RvxSinkokushoKubunOldCompare);
    EXPECT_EQ(columns[7].width, 130);

    QmxSetDialogColumnInfoOld(columns);
    ASSERT_EQ(columns.GetSize(), 8);
    EXPECT_EQ(S(columns[2].fieldName), "SinkokuNendo");
    EXPECT_EQ(columns[2].dataType, 3);
    QmxSetDialogColumnInfo(columns);
    EXPECT_EQ(S(columns[3].fieldName), "DataMeisyo");
}

TEST(RecordColumns, SortTexts)
{
    RvxGetSortInfo(nullptr);
    QmxGetSortInfo(nullptr);
    CString text;
    RvxGetSortInfo(&text);
    EXPECT_EQ(S(text), "KomonsakiCode,CmEN16_KomonsakiName,SinkokuDate desc,SinkokushoKubun,SinkokuJouhou,AosiroKubun");
    QmxGetSortInfo(&text);
    EXPECT_EQ(S(text), "KomonsakiCode asc,CmEN16_KomonsakiName asc,SinkokuDate desc,DataMeisyo desc");
    QmxGetSortInfoOld(&text);
    EXPECT_EQ(S(text), "KomonsakiCode asc,CmEN16_KomonsakiName asc,SinkokuNendo desc,DataMeisyo desc");
}

TEST(RecordColumns, ExportItemsWithAndWithoutTheAddOn)
{
    CArray<stExpItemInfo, const stExpItemInfo&> items;
    {
        SettingsFolder folder;
        RvxSetDialogExportInfo(items);
        EXPECT_EQ(items.GetSize(), 26);
        EXPECT_EQ(S(items[3].title), "申告区分");
        EXPECT_EQ(S(items[25].fieldName), "CmENEA_EtaxID");
    }
    {
        SettingsFolder folder;
        folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
        RvxSetDialogExportInfo(items);
        ASSERT_EQ(items.GetSize(), 51);
        EXPECT_EQ(S(items[26].title), "2024 National Tax (Resident) Due date on March 17, 2025");
        EXPECT_EQ(items[26].dataType, 6);
        EXPECT_EQ(S(items[35].title), "2024 Local Inhabitants Tax Due date on February 2, 2026 4th Installments");
        EXPECT_EQ(S(items[37].fieldName), "CmENEA_P_00012");
        EXPECT_EQ(S(items[50].fieldName), "P_00024");
    }
    QmxSetDialogExportInfo(items);
    EXPECT_EQ(items.GetSize(), 21);
    EXPECT_EQ(S(items[20].fieldName), "CmENEA_LtaxID");
}

TEST(RecordConverters, ChoiceCodesAndTexts)
{
    EXPECT_EQ(S(RvxSinkokushoKubunConvert(1)), "修正/更正");
    EXPECT_EQ(S(RvxSinkokushoKubunOldConvert(1)), "修正");
    EXPECT_EQ(S(RvxSinkokushoKubunConvert(7)), "");
    EXPECT_EQ(RvxSinkokushoKubunConvert(CString("確定")), 0);
    EXPECT_EQ(RvxSinkokushoKubunConvert(CString("x")), -1);
    EXPECT_EQ(RvxJouhouConvert(CString("")), 0);
    EXPECT_EQ(RvxJouhouConvert(CString("損失")), 3);
    EXPECT_EQ(RvxAosiroConvert(CString("")), -1);
    EXPECT_EQ(RvxAosiroConvert(CString("白色")), 1);
    EXPECT_EQ(S(QmxTeisyutuKubunConvert(4)), "無効(取消)");
    EXPECT_EQ(QmxHKKubunConvert(CString("個人")), 2);
    EXPECT_EQ(QmxHKKubunConvert(CString("x")), -1);
    int code = 2;
    CString text;
    EXPECT_EQ(RvxJouhouConvert(&code, text), 1);
    EXPECT_EQ(S(text), "分離");
    double money = 1234567.6;
    RvxNormalMoneyConvert(&money, text);
    EXPECT_EQ(S(text), "1234568");
}

TEST(RecordConverters, ReturnYearText)
{
    EXPECT_EQ(std::string(RvxSinkokuDateConvert(CCmxIsValueFmDate())), " 0年分");
    EXPECT_EQ(std::string(RvxSinkokuDateConvert(CCmxIsValueFmDate(CMX_GENGO_HEISEI, 31, FmDateFlags(0)))),
              "平成31年分");
    EXPECT_EQ(std::string(RvxSinkokuDateConvert(CCmxIsValueFmDate(CMX_GENGO_REIWA, 6, FmDateFlags(0)))), "令和 6年分");
    EXPECT_EQ(std::string(RvxSinkokuDateConvert(CCmxIsValueFmDate(1980, 1, 1))), "55年分");  // Showa: no era text

    struct Case {
        const char* text;
        CmxGENGO era;  // CMX_GENGO_NONE: a null date
        int year;
    } cases[] = {
        {"令和 6年分", CMX_GENGO_REIWA, 6},
        {"令和12年分", CMX_GENGO_REIWA, 12},
        {"平成31年分", CMX_GENGO_HEISEI, 31},
        {"令和6年分", CMX_GENGO_NONE, 0},
        {"令和06年分", CMX_GENGO_NONE, 0},
        {"昭和50年分", CMX_GENGO_NONE, 0},
        {"", CMX_GENGO_NONE, 0},
    };
    for (const Case& c : cases) {
        const CCmxIsValueFmDate date = RvxSinkokuDateConvert(CString(c.text));
        if (c.era == CMX_GENGO_NONE) {
            EXPECT_TRUE(date.IsNull()) << c.text;
            continue;
        }
        CmxGENGO era;
        int year, month, day;
        ASSERT_TRUE(date.GetWareki(era, year, month, day)) << c.text;
        EXPECT_EQ(era, c.era) << c.text;
        EXPECT_EQ(year, c.year) << c.text;
    }
}

TEST(RecordConverters, OldYearTexts)
{
    EXPECT_EQ(QmxNendoConvertOld(CString("平成 5年分")), 5);
    EXPECT_EQ(QmxNendoConvertOld(CString("令和 5年分")), -1);
    EXPECT_EQ(QmxNendoConvertOld(CString("平成 5年")), -1);
    EXPECT_EQ(std::string(QmxNendoConvertOld(7)), "平成 7年分");
    const CCmxIsValueFmDate date = QmxNendoDateConvert(CString("令和 6年分"));
    CmxGENGO era;
    int year, month, day;
    ASSERT_TRUE(date.GetWareki(era, year, month, day));
    EXPECT_EQ(era, CMX_GENGO_REIWA);
    EXPECT_EQ(year, 6);
}

class Rows {
public:
    explicit Rows(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts) {
            CStringArray* row = new CStringArray;
            row->Add("code");
            row->Add(t);
            m_rows.emplace_back(row);
        }
    }
    std::intptr_t operator[](std::size_t i) const { return reinterpret_cast<std::intptr_t>(m_rows[i].get()); }

private:
    std::vector<std::unique_ptr<CStringArray>> m_rows;
};

std::intptr_t Param(const RvxSortParam& p) { return reinterpret_cast<std::intptr_t>(&p); }

TEST(RecordComparers, ByKeyAscendingAndDescending)
{
    const Rows years{"令和 6年分", "平成31年分", "読めない"};
    const RvxSortParam up{1, 1}, down{1, 0}, outside{5, 1};
    EXPECT_EQ(RvxSinkokuDateCompare(years[0], years[1], Param(up)), 1);
    EXPECT_EQ(RvxSinkokuDateCompare(years[0], years[1], Param(down)), -1);  // the later year first
    EXPECT_EQ(RvxSinkokuDateCompare(years[2], years[1], Param(up)), -1);    // a null date's year
    EXPECT_EQ(RvxSinkokuDateCompare(years[1], years[1], Param(down)), 0);
    EXPECT_EQ(RvxSinkokuDateCompare(years[0], years[1], Param(outside)), 0);
    EXPECT_EQ(RvxSinkokuDateCompare(years[0], years[1], 0), 0);

    const Rows kinds{"修正/更正", "確定", "?"};
    EXPECT_EQ(RvxSinkokushoKubunCompare(kinds[0], kinds[1], Param(up)), 1);
    EXPECT_EQ(RvxSinkokushoKubunCompare(kinds[2], kinds[1], Param(up)), -1);
    const Rows old{"平成 9年分", "平成10年分"};
    EXPECT_EQ(QmxNendoCompareOld(old[0], old[1], Param(down)), 1);
    const Rows dates{"令和 2年分", "平成30年分"};
    EXPECT_EQ(QmxNendoDateCompare(dates[0], dates[1], Param(up)), 1);
}

// The status column shows the record's completion flag as its number (no
// flag read: 0) and sorts by that number, not by its text; the saving date
// shows as "YYYY/MM/DD HH:MM:SS", empty when not valid, and sorts by that
// text, which is the order of time.
TEST(RecordConverters, StatusAndSavingDate)
{
    struct StatusCase {
        int line;
        const unsigned char* value;
        const char* text;
    };
    const unsigned char zero = 0, one = 1, twelve = 12;
    const StatusCase statuses[] = {
        {__LINE__, &zero, "0"}, {__LINE__, &one, "1"}, {__LINE__, &twelve, "12"}, {__LINE__, nullptr, "0"}};
    for (const StatusCase& c : statuses) {
        CString text = "before";
        EXPECT_EQ(DataStatusConvert(const_cast<unsigned char*>(c.value), text), 1) << "line " << c.line;
        EXPECT_EQ(S(text), c.text) << "line " << c.line;
    }

    struct DateCase {
        int line;
        COleDateTime value;
        const char* text;
    };
    const DateCase dates[] = {
        {__LINE__, COleDateTime(2024, 3, 15, 9, 5, 7), "2024/03/15 09:05:07"},
        {__LINE__, COleDateTime(1999, 12, 31, 23, 59, 59), "1999/12/31 23:59:59"},
        {__LINE__, COleDateTime(2024, 2, 30, 0, 0, 0), ""},  // no such day: invalid
    };
    for (const DateCase& c : dates) {
        CString text = "before";
        EXPECT_EQ(JDateTimeConvert(const_cast<COleDateTime*>(&c.value), text), 1) << "line " << c.line;
        EXPECT_EQ(S(text), c.text) << "line " << c.line;
    }

    const RvxSortParam up{1, 1}, down{1, 0};
    const Rows flags{"2", "12", "0"};
    EXPECT_EQ(DataStatusCompare(flags[0], flags[1], Param(up)), -1);  // 2 before 12, as numbers
    EXPECT_EQ(DataStatusCompare(flags[0], flags[1], Param(down)), 1);
    EXPECT_EQ(DataStatusCompare(flags[2], flags[0], Param(up)), -1);
    EXPECT_EQ(DataStatusCompare(flags[1], flags[1], Param(up)), 0);
    const Rows saved{"2024/03/15 09:05:07", "2024/03/15 10:00:00", "2023/12/31 23:59:59", ""};
    EXPECT_EQ(JDateTimeCompare(saved[0], saved[1], Param(up)), -1);
    EXPECT_EQ(JDateTimeCompare(saved[2], saved[0], Param(up)), -1);  // the year before
    EXPECT_EQ(JDateTimeCompare(saved[0], saved[1], Param(down)), 1);
    EXPECT_EQ(JDateTimeCompare(saved[3], saved[2], Param(up)), -1);  // no date before any date
}

class LogKey : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_file = (std::filesystem::temp_directory_path() / ("vanta-rv52-logkey-" + std::to_string(::getpid()) + ".db"))
                     .string();
        std::filesystem::remove(m_file);
        ASSERT_TRUE(m_session.Open(m_file, true, false));
    }
    void TearDown() override
    {
        m_session.Close();
        std::filesystem::remove(m_file);
        std::filesystem::remove(m_file + "-wal");
        std::filesystem::remove(m_file + "-shm");
    }
    bool Read(const std::string& columns, CArnwRowset1& rowset)
    {
        if (!m_session.Execute("CREATE TABLE t (" + columns + ")"))
            return false;
        CArnwStatement* insert = nullptr;
        if (columns.find("AosiroKubun") != std::string::npos)
            insert = m_session.Prepare("INSERT INTO t VALUES ('2024-03-15 00:00:00', 1, 2, 0)");
        else
            insert = m_session.Prepare("INSERT INTO t VALUES ('2024-03-15 00:00:00', 1, 2)");
        if (!insert || !insert->Run({}))
            return false;
        CArnwStatement* select = m_session.Prepare("SELECT * FROM t");
        return select && rowset.Fill(m_session, *select);
    }
    std::string m_file;
    CArnwSession1 m_session;
};

TEST_F(LogKey, FourColumnsMakeTheKey)
{
    CArnwRowset1 rowset;
    ASSERT_TRUE(Read("SinkokuDate TEXT, SinkokushoKubun INTEGER, SinkokuJouhou INTEGER, AosiroKubun INTEGER", rowset));
    rowset.MoveFirst();
    CString key;
    EXPECT_EQ(RvxMakeLogKeyData(&rowset, key, 0), 1);
    const std::string want = std::string("令和 6年分 ") + S(RvxGetSinkokuKubunString(1)) + " " +
                             S(RvxGetSinkokuJouhouString(2)) + " " + S(RvxGetAoSiroKubunSentakuString(0));
    EXPECT_EQ(S(key), want);
    EXPECT_EQ(RvxCreateLogKeyDataOld(&rowset, key), 1);
    EXPECT_NE(S(key).find(S(RvxGetSinkokuKubunOldString(1))), std::string::npos);
}

TEST_F(LogKey, MissingColumnGivesZeroAndEmptyKey)
{
    CArnwRowset1 rowset;
    ASSERT_TRUE(Read("SinkokuDate TEXT, SinkokushoKubun INTEGER, SinkokuJouhou INTEGER", rowset));
    rowset.MoveFirst();
    CString key("old");
    EXPECT_EQ(RvxMakeLogKeyData(&rowset, key, 0), 0);
    EXPECT_EQ(S(key), "");
    EXPECT_EQ(RvxMakeLogKeyData(nullptr, key, 0), 0);
}

TEST(RecordDebug, DataConvertMode)
{
    struct Case {
        const char* machine;
        int want;
    } cases[] = {
        {"[SYOTOKU\\Rv52\\Debug]\ndword \"DataConvertMode\" = 1\n", 1},
        {"[SYOTOKU\\Rv52\\Debug]\ndword \"DataConvertMode\" = 2\n", 0},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"DataConvertMode\" = 1\n", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        if (c.machine)
            folder.Machine(c.machine);
        EXPECT_EQ(RvxIsOEMDataConvert(), c.want) << (c.machine ? c.machine : "none");
    }
}

TEST(SentakuTable, CodesPositionsAndRows)
{
    const CSentakuTable::Source rows[] = {{"K1", "一", 0, 5}, {"K2", "二", 1, 6}, {nullptr, nullptr, 0, 0}};
    CSentakuTable table;
    EXPECT_EQ(table.GetCount(), -1);
    EXPECT_EQ(S(table.GetText(5)), "");
    table.Fill(rows);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(S(table.GetText(6)), "二");
    EXPECT_EQ(table.GetCode(CString("一")), 5);
    EXPECT_EQ(table.GetCodeOfPosition(1), 6);
    EXPECT_EQ(table.GetCodeOfPosition(2), -1);
}

}  // namespace

namespace {

class SentakuRows : public helpertest::Items {};

TEST_F(SentakuRows, FillsTheTextsIntoItemRows)
{
    const CSentakuTable::Source rows[] = {{"K1", "一", 0, 5}, {"K2", "二", 1, 6}, {nullptr, nullptr, 0, 0}};
    CSentakuTable table;
    table.Fill(rows);
    Texts(700);
    Number(701, nullptr);
    EXPECT_EQ(table.FillItemRows(700, 1, -1), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(700), 3);
    EXPECT_EQ(TextAt(700, 0), "<null>");
    EXPECT_EQ(TextAt(700, 2), "二");
    EXPECT_EQ(table.GetCodeOfItem(701, 0), -1);
    CIDObject::zSetBCDValue(701, 0, CCmxIsValueBCD(1));
    EXPECT_EQ(table.GetCodeOfItem(701, 0), 6);
}

TEST(RecordConverters, SiblingYearTextRoundTrip)
{
    const CCmxIsValueFmDate date(CMX_GENGO_REIWA, 6, FmDateFlags(0));
    const CString text = QmxNendoDateConvert(date);
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_EQ(QmxNendoDateConvert(text), date) << text.GetString();
    COleDateTime stored(2024, 5, 1, 0, 0, 0);
    CString shown;
    QmxNendoDateConvert(&stored, shown);
    EXPECT_EQ(S(shown), S(QmxNendoDateConvert(CCmxIsValueFmDate(2024, 5, 1))));
}

}  // namespace
