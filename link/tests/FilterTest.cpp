// The search dialog's logic over the real search-dialog items: the filter text
// and the bound conditions, the return year, the advanced search through the
// common database, the change handling as control state, the reset, the
// database choice and the recalculation modes; and the text edit.
#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "fields/IDObject.h"
#include "link/CD0030.h"
#include "link/CRvxStringEdit.h"
#include "link/tests/LinkTestKit.h"
#include "platform/ui/UiHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Str(const CString& s) { return s.GetString(); }

// One condition as "column op value" for comparing.
std::string Describe(const CPravFilterCondition& c)
{
    static const char* const ops[] = {"=", ">=", "<", "begins", "contains", "not-contains", "is-null"};
    std::string out = Str(c.column) + " " + ops[static_cast<int>(c.op)];
    if (c.op == PravFilterOp::IsNull)
        return out;
    switch (c.kind) {
    case CPravFilterCondition::Integer: return out + " " + std::to_string(c.number);
    case CPravFilterCondition::Text: return out + " '" + Str(c.text) + "'";
    case CPravFilterCondition::DateTime: {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.date.GetYear(), c.date.GetMonth(), c.date.GetDay());
        return out + " " + date;
    }
    }
    return out;
}

std::vector<std::string> Conditions(const CPravDataListFilter& filter)
{
    std::vector<std::string> out;
    for (const CPravFilterCondition& c : filter.GetConditions())
        out.push_back(Describe(c));
    return out;
}

void SetNumber(int id, int value) { CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(value)); }
void SetText(int id, const char* text) { CIDObject::zSetStringValue(id, 0, CCmxIsValueString(CString(text))); }
void SetFlag(int id, int on) { CIDObject::zSetBOOLValue(id, 0, CCmxIsValueBOOL(on)); }
std::string TextOf(int id)
{
    const CCmxIsValueString v = CIDObject::zGetStringValue(id, 0);
    return v.IsNull() ? "<null>" : Str(v.Text());
}
std::string NumberOf(int id)
{
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, 0);
    return v.IsNull() ? "<null>" : std::to_string(v.GetLong());
}

// The dialog with the common database replaced: the search answers from the
// test and keeps what it was asked.
class TestDialog : public CD0030 {
public:
    using CD0030::CD0030;
    int searchResult = 1;
    std::vector<const char*> found;
    int searches = 0;
    std::string searchedDatabase;
    CVorrBopSearchCondition searched;
    int namesRead = 0;
    const char* reserveNames[3] = {nullptr, nullptr, nullptr};

protected:
    int SearchBusinessOperators(const char*, const char* database, const CVorrBopSearchCondition& condition,
                                CStringArray& codes) override
    {
        ++searches;
        searchedDatabase = database;
        searched = condition;
        for (const char* code : found)
            codes.Add(code);
        return searchResult;
    }
    int ReadReserveFieldNames(const char*, const char*, CString names[3]) override
    {
        if (!reserveNames[0])
            return 0;
        ++namesRead;
        for (int i = 0; i < 3; ++i)
            names[i] = reserveNames[i];
        return 1;
    }
};

class FakeWindow : public CD0030Window {
public:
    int shown = 1;
    bool choose = true;
    CVorrBopDBInfo next;
    int calls = 0;
    int waits = 0;
    int ChooseDatabase(CVorrBopDBInfo& info) override
    {
        ++calls;
        if (shown && choose)
            info = next;
        return shown;
    }
    void BeginWaitCursor() override { ++waits; }
    void EndWaitCursor() override { --waits; }
};

CVorrBopDBInfo Database(const char* name, const char* display)
{
    CVorrBopDBInfo info;
    info.m_strDBName = name;
    info.m_strDispName = display;
    return info;
}

class FilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UiSetHost(&host);
        ASSERT_EQ(1, DataModelComponentInitialize(0, LinkCatalogueBesideProgram().c_str()));
        ASSERT_EQ(1, CreateSearchModel());
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetUpdateViewMode(1);
    }
    void TearDown() override
    {
        DestroySearchModel();
        DataModelComponentUninitialize();
        UiSetHost(nullptr);
    }
    // Messages shown so far, by their text.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        for (const UiMessageBoxRequest& r : host.Shown())
            out.push_back(Str(r.text));
        return out;
    }

    LinkSettingsFolder settings;
    CUiScriptedHost host;
    FakeWindow window;
};

const char* const kBadYear = "年が正しく入力されていません。";
const char* const kBadDate = "日付を正しく設定してください。";
const char* const kNoDatabase = "事業者データベースの接続先が選択されていません。";
const char* const kSearchFailed = "データの取得に失敗しました。\nもう一度処理をやり直してください。";
const char* const kNoneFound =
    "選択した事業者データベースに事業者情報が存在しません。\n※存在している場合は、アクセス権限を確認してください。";
const char* const kResetAsk = "フィルタ情報を初期状態に変更します。よろしいですか？";

TEST_F(FilterTest, InitialItemsListsAndLabels)
{
    TestDialog dialog(CVorrBopDBInfo(), &window);
    ASSERT_EQ(1, dialog.OnInitDialog());
    // Every condition and choice starts at position 0; texts, dates and the flag are empty.
    for (int id : {1090, 1092, 1096, 1098, 1105, 1107, 1109, 1110, 1113, 1119, 1125, 1127, 1129, 1131})
        EXPECT_EQ(NumberOf(id), "0") << id;
    for (int id : {1093, 1094, 1106, 1126, 1128, 1130, 1132})
        EXPECT_EQ(TextOf(id), "<null>") << id;
    EXPECT_TRUE(CIDObject::zGetDateValue(1099, 0).IsNull());
    EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(1111, 0)), 0);

    struct ListCase {
        int id;
        std::vector<std::string> rows;
    };
    const ListCase lists[] = {
        {1108, {"すべて", "オン", "オフ"}},          {1091, {"個人コード", "氏名"}},
        {1095, {"すべて", "確定", "修正/更正"}},     {1097, {"すべて", "青色", "白色"}},
        {1104, {"すべて", "未設定", "1", "2", "3"}},
    };
    for (const ListCase& list : lists) {
        std::vector<std::string> rows;
        for (int row = 0; row < CIDObject::zGetArraySize(list.id); ++row)
            rows.push_back(Str(CIDObject::zGetStringValue(list.id, row).Text()));
        EXPECT_EQ(rows, list.rows) << list.id;
    }
    EXPECT_EQ(dialog.GetStatusCodes(), (std::vector<int>{-1, 0, 1, 2, 3}));
    // Opening twice does not add rows.
    ASSERT_EQ(1, dialog.OnInitDialog());
    EXPECT_EQ(CIDObject::zGetArraySize(1104), 5);

    EXPECT_EQ(TextOf(1112), "未選択");
    EXPECT_EQ(Str(dialog.GetReserveLabel(0)), "予備1指定");
    EXPECT_EQ(Str(dialog.GetReserveLabel(2)), "予備3指定");
    EXPECT_EQ(dialog.GetPage(), 0);
    EXPECT_EQ(dialog.GetFocus(), kD0030ClientCondition);
    EXPECT_FALSE(dialog.IsReferenceKeyEnabled());
    dialog.SetFocus(kD0030DatabaseName);
    EXPECT_TRUE(dialog.IsReferenceKeyEnabled());
}

TEST_F(FilterTest, DatabaseNameAndReserveLabelsFollowTheChoice)
{
    TestDialog dialog(Database("bop1", "本店"), &window);
    dialog.reserveNames[0] = "担当者";
    dialog.reserveNames[1] = "地区";
    dialog.reserveNames[2] = "";
    ASSERT_EQ(1, dialog.OnInitDialog());
    EXPECT_EQ(TextOf(1112), "本店");
    EXPECT_EQ(Str(dialog.GetReserveLabel(0)), "担当者指定");
    EXPECT_EQ(Str(dialog.GetReserveLabel(1)), "地区指定");

    // The list replaces the database; cancelling it leaves it as it was.
    window.next = Database("bop2", "支店");
    EXPECT_EQ(1, dialog.ChooseDatabase());
    EXPECT_EQ(TextOf(1112), "支店");
    EXPECT_EQ(Str(dialog.GetDatabaseInfo().m_strDBName), "bop2");
    window.choose = false;
    EXPECT_EQ(1, dialog.ChooseDatabase());
    EXPECT_EQ(Str(dialog.GetDatabaseInfo().m_strDBName), "bop2");
    window.shown = 0;
    EXPECT_EQ(0, dialog.ChooseDatabase());
    EXPECT_EQ(window.calls, 3);

    // Without names the labels are the defaults.
    dialog.reserveNames[0] = nullptr;
    window.shown = 1;
    window.choose = true;
    window.next = Database("", "");
    dialog.ChooseDatabase();
    EXPECT_EQ(TextOf(1112), "未選択");
    EXPECT_EQ(Str(dialog.GetReserveLabel(1)), "予備2指定");
}

TEST_F(FilterTest, SearchPageBuildsTextAndConditions)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> numbers;
        std::vector<std::pair<int, const char*>> texts;
        std::string text;
        std::vector<std::string> conditions;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}, "", {}},
        {"code contains",
         {{1090, 2}},
         {{1093, "12"}},
         "( KomonsakiCode like '%12%' )",
         {"KomonsakiCode contains '12'"}},
        {"code begins", {{1090, 1}}, {{1093, "A1"}}, "( KomonsakiCode like 'A1%' )", {"KomonsakiCode begins 'A1'"}},
        {"code does not contain",
         {{1090, 3}},
         {{1093, "9"}},
         "(( KomonsakiCode not like '%9%' ) or ( KomonsakiCode IS NULL ))",
         {"KomonsakiCode not-contains '9'"}},
        {"name begins",
         {{1090, 1}, {1092, 1}},
         {{1094, "山田"}},
         "( CmEN16_KomonsakiName like '山田%' )",
         {"CmEN16_KomonsakiName begins '山田'"}},
        {"empty client text", {{1090, 2}}, {{1093, ""}}, "", {}},
        {"client condition all", {{1090, 0}}, {{1093, "12"}}, "", {}},
        {"code with quote, percent, underscore, backslash",
         {{1090, 2}},
         {{1093, "1'%_\\"}},
         "( KomonsakiCode like '%1''\\%\\_\\\\%' )",
         {"KomonsakiCode contains '1'%_\\'"}},
        {"name with quote",
         {{1090, 2}, {1092, 1}},
         {{1094, "O'Neil"}},
         "( CmEN16_KomonsakiName like '%O''Neil%' )",
         {"CmEN16_KomonsakiName contains 'O'Neil'"}},
        {"final and white",
         {{1096, 1}, {1098, 2}},
         {},
         "( SinkokushoKubun = '0' ) AND ( AosiroKubun = '1' )",
         {"SinkokushoKubun = 0", "AosiroKubun = 1"}},
        {"amended and blue",
         {{1096, 2}, {1098, 1}},
         {},
         "( SinkokushoKubun = '1' ) AND ( AosiroKubun = '0' )",
         {"SinkokushoKubun = 1", "AosiroKubun = 0"}},
        {"status all", {{1105, 0}}, {}, "", {}},
        {"status not set", {{1105, 1}}, {}, "( CompletionFlag = '0' )", {"CompletionFlag = 0"}},
        {"status 2", {{1105, 3}}, {}, "( CompletionFlag = '2' )", {"CompletionFlag = 2"}},
        {"comment empty", {{1107, 1}}, {}, "( Comment IS NULL )", {"Comment is-null"}},
        {"comment contains percent",
         {{1107, 3}},
         {{1106, "50%"}},
         "( Comment like '%50\\%%' )",
         {"Comment contains '50%'"}},
        {"comment does not contain",
         {{1107, 4}},
         {{1106, "済"}},
         "(( Comment not like '%済%' ) or ( Comment IS NULL ))",
         {"Comment not-contains '済'"}},
        {"comment begins without text", {{1107, 2}}, {}, "", {}},
        {"carried out on, read only off",
         {{1109, 1}, {1110, 2}},
         {},
         "( CarryingOutFlag = 1 ) AND ( ReadOnlyFlag = 0 )",
         {"CarryingOutFlag = 1", "ReadOnlyFlag = 0"}},
        {"all parts in order",
         {{1090, 1}, {1096, 1}, {1098, 1}, {1105, 2}, {1107, 1}, {1109, 2}, {1110, 1}},
         {{1093, "7"}},
         "( KomonsakiCode like '7%' ) AND ( SinkokushoKubun = '0' ) AND ( AosiroKubun = '0' ) AND "
         "( CompletionFlag = '1' ) AND ( Comment IS NULL ) AND ( CarryingOutFlag = 0 ) AND ( ReadOnlyFlag = 1 )",
         {"KomonsakiCode begins '7'", "SinkokushoKubun = 0", "AosiroKubun = 0", "CompletionFlag = 1", "Comment is-null",
          "CarryingOutFlag = 0", "ReadOnlyFlag = 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDialog dialog(CVorrBopDBInfo(), &window);
        ASSERT_EQ(1, dialog.OnInitDialog());
        for (const auto& [id, value] : c.numbers)
            SetNumber(id, value);
        for (const auto& [id, text] : c.texts)
            SetText(id, text);
        EXPECT_EQ(1, dialog.OnConfirm());
        EXPECT_EQ(Str(dialog.GetFilter().GetFilterString()), c.text);
        EXPECT_EQ(Conditions(dialog.GetFilter()), c.conditions);
        EXPECT_FALSE(dialog.GetFilter().HasCodeFilter());
        EXPECT_EQ(dialog.searches, 0);
        dialog.OnDestroy();
        for (int id : {1090, 1092, 1096, 1098, 1105, 1107, 1109, 1110})
            SetNumber(id, 0);
        for (int id : {1093, 1094, 1106})
            CIDObject::zClearValue(id, 0);
    }
    EXPECT_TRUE(host.Shown().empty());
}

TEST_F(FilterTest, ReturnYearGivesTheYearsRangeOrMessage241)
{
    struct Case {
        int era;      // 0: none
        int year;     // 0: none
        int western;  // 0: refused
    };
    const Case cases[] = {
        {5, 6, 2024}, {5, 1, 2019}, {4, 31, 2019}, {4, 1, 1989}, {3, 64, 1989},
        {4, 32, 0},   {5, 0, 0},    {0, 6, 0},     {3, 65, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.era) + "/" + std::to_string(c.year));
        host = CUiScriptedHost();
        TestDialog dialog(CVorrBopDBInfo(), &window);
        ASSERT_EQ(1, dialog.OnInitDialog());
        CIDObject::zClearValue(1100, 0);
        CIDObject::zClearValue(1101, 0);
        if (c.era)
            SetNumber(1100, c.era);
        if (c.year)
            SetNumber(1101, c.year);
        dialog.SetPage(1);
        dialog.SetFocus(kD0030DatabaseName);
        const int result = dialog.OnConfirm();
        if (c.western) {
            ASSERT_EQ(result, 1);
            char expected[128];
            std::snprintf(expected, sizeof expected, "( SinkokuDate >= '%04d/01/01' AND SinkokuDate < '%04d/01/01' )",
                          c.western, c.western + 1);
            EXPECT_EQ(Str(dialog.GetFilter().GetFilterString()), expected);
            EXPECT_EQ(Conditions(dialog.GetFilter()),
                      (std::vector<std::string>{"SinkokuDate >= " + std::to_string(c.western) + "-01-01",
                                                "SinkokuDate < " + std::to_string(c.western + 1) + "-01-01"}));
            int year = 0, month = 0, day = 0;
            ASSERT_TRUE(CIDObject::zGetDateValue(1099, 0).GetSeireki(year, month, day));
            EXPECT_EQ(year, c.western);
            EXPECT_TRUE(host.Shown().empty());
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Shown(), std::vector<std::string>{kBadYear});
            EXPECT_EQ(dialog.GetPage(), 0);
            EXPECT_EQ(dialog.GetFocus(), kD0030YearEra);
        }
        dialog.OnDestroy();
    }
    // Era and year both empty: no condition and no date.
    TestDialog dialog(CVorrBopDBInfo(), &window);
    ASSERT_EQ(1, dialog.OnInitDialog());
    CIDObject::zClearValue(1100, 0);
    CIDObject::zClearValue(1101, 0);
    EXPECT_EQ(1, dialog.OnConfirm());
    EXPECT_TRUE(dialog.GetFilter().GetConditions().empty());
    EXPECT_TRUE(CIDObject::zGetDateValue(1099, 0).IsNull());
}

TEST_F(FilterTest, AdvancedSearchWithNothingSetDoesNotSearch)
{
    // Text conditions without a text count as "すべて", whatever they say.
    for (int condition : {0, 2, 3, 4}) {
        SCOPED_TRACE(condition);
        TestDialog dialog(CVorrBopDBInfo(), &window);
        ASSERT_EQ(1, dialog.OnInitDialog());
        for (int id : {1125, 1127, 1129, 1131})
            SetNumber(id, condition);
        EXPECT_EQ(1, dialog.OnConfirm());
        EXPECT_EQ(dialog.searches, 0);
        EXPECT_FALSE(dialog.GetFilter().HasCodeFilter());
        EXPECT_TRUE(host.Shown().empty());
    }
}

TEST_F(FilterTest, AdvancedSearchConditionAndCodes)
{
    TestDialog dialog(Database("bop1", "本店"), &window);
    ASSERT_EQ(1, dialog.OnInitDialog());
    dialog.SetPage(1);
    // Start "指定日以前" Reiwa 6-04-01, end "指定日以後" Heisei 30-12-31.
    SetNumber(1113, 2);
    for (auto [id, v] : {std::pair{1115, 5}, {1116, 6}, {1117, 4}, {1118, 1}})
        SetNumber(id, v);
    SetNumber(1119, 4);
    for (auto [id, v] : {std::pair{1121, 4}, {1122, 30}, {1123, 12}, {1124, 31}})
        SetNumber(id, v);
    SetNumber(1125, 3);  // reserve 1 contains "A%"
    SetText(1126, "A%");
    SetNumber(1127, 1);  // reserve 2 empty
    SetNumber(1129, 2);  // reserve 3 begins with, no text: all
    SetNumber(1131, 4);  // remarks does not contain
    SetText(1132, "済");
    dialog.found = {"K001", "K007"};
    ASSERT_EQ(1, dialog.OnConfirm());
    EXPECT_EQ(dialog.searches, 1);
    EXPECT_EQ(dialog.searchedDatabase, "bop1");
    const CVorrBopSearchCondition& s = dialog.searched;
    EXPECT_EQ(s.m_nStartOperator, 4);  // on or before
    EXPECT_EQ(s.m_dtStart.GetYear(), 2024);
    EXPECT_EQ(s.m_dtStart.GetMonth(), 4);
    EXPECT_EQ(s.m_dtStart.GetDay(), 1);
    EXPECT_EQ(s.m_nEndOperator, 3);  // on or after
    EXPECT_EQ(s.m_dtEnd.GetYear(), 2018);
    EXPECT_EQ(s.m_dtEnd.GetDay(), 31);
    const int codes[] = {3, 1, 0, 4};
    const char* const texts[] = {"A%", "", "", "済"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.m_texts[i].m_nCode, codes[i]) << i;
        EXPECT_EQ(Str(s.m_texts[i].m_strText), texts[i]) << i;
    }
    ASSERT_TRUE(dialog.GetFilter().HasCodeFilter());
    const CStringArray& list = dialog.GetFilter().GetCodeFilterList();
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(Str(list[1]), "K007");
    // The engagement dates are kept in their items.
    EXPECT_FALSE(CIDObject::zGetDateValue(1114, 0).IsNull());

    // The operator of every choice: all, not set, on or before, on, on or after.
    const int operators[] = {0, 1, 4, 2, 3};
    for (int code = 0; code <= 4; ++code) {
        SetNumber(1113, code);
        SetNumber(1119, 0);
        ASSERT_EQ(1, dialog.OnConfirm()) << code;
        EXPECT_EQ(dialog.searched.m_nStartOperator, operators[code]) << code;
        EXPECT_EQ(dialog.searched.m_dtStart.GetStatus() == COleDateTime::valid, code >= 2) << code;
    }
    EXPECT_TRUE(host.Shown().empty());
}

TEST_F(FilterTest, AdvancedSearchFailures)
{
    struct Case {
        const char* name;
        const char* database;
        int startCondition;
        int day;  // of the start date; 0 for an invalid one
        int searchResult;
        std::vector<const char*> found;
        const char* message;
        int page;
        D0030Control focus;
        bool forgotten;
    };
    const Case cases[] = {
        {"invalid start date", "bop1", 3, 0, 1, {"K1"}, kBadDate, 1, kD0030StartDate, false},
        {"no database chosen", "", 1, 1, 1, {"K1"}, kNoDatabase, 0, kD0030ClientCondition, false},
        {"search fails", "bop1", 1, 1, 0, {}, kSearchFailed, 0, kD0030ClientCondition, true},
        {"nobody found", "bop1", 1, 1, 1, {}, kNoneFound, 0, kD0030ClientCondition, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = CUiScriptedHost();
        TestDialog dialog(Database(c.database, "本店"), &window);
        ASSERT_EQ(1, dialog.OnInitDialog());
        SetNumber(1113, c.startCondition);
        for (auto [id, v] : {std::pair{1115, 5}, {1116, 6}, {1117, 2}, {1118, c.day ? c.day : 30}})
            SetNumber(id, v);
        dialog.searchResult = c.searchResult;
        dialog.found = c.found;
        EXPECT_EQ(0, dialog.OnConfirm());
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        EXPECT_EQ(dialog.GetPage(), c.page);
        EXPECT_EQ(dialog.GetFocus(), c.focus);
        EXPECT_EQ(dialog.GetDatabaseInfo().m_strDBName.IsEmpty(), c.forgotten || !*c.database);
        EXPECT_EQ(window.waits, 0);  // the wait cursor ends with the apply
        if (c.forgotten) {
            EXPECT_EQ(TextOf(1112), "未選択");
        }
        dialog.OnDestroy();
        SetNumber(1113, 0);
    }
}

TEST_F(FilterTest, SearchPageChangeHandling)
{
    struct Case {
        int client;
        int field;
        bool fieldEnabled;
        bool codeShown, codeEnabled, nameShown, nameEnabled;
        const char* codeAfter;
        const char* nameAfter;
    };
    const Case cases[] = {
        {0, 0, false, true, false, false, false, "<null>", "<null>"},
        {0, 1, false, false, false, true, false, "<null>", "<null>"},
        {2, 0, true, true, true, false, false, "12", "<null>"},
        {1, 1, true, false, false, true, true, "<null>", "山田"},
    };
    TestDialog dialog(CVorrBopDBInfo(), &window);
    ASSERT_EQ(1, dialog.OnInitDialog());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.client) + "/" + std::to_string(c.field));
        SetNumber(1090, c.client);
        SetNumber(1092, c.field);
        SetText(1093, "12");
        SetText(1094, "山田");
        dialog.NotifyControlChange();
        EXPECT_EQ(dialog.GetControlState(kD0030ClientField).enabled, c.fieldEnabled);
        EXPECT_EQ(dialog.GetControlState(kD0030ClientCode).shown, c.codeShown);
        EXPECT_EQ(dialog.GetControlState(kD0030ClientCode).enabled, c.codeEnabled);
        EXPECT_EQ(dialog.GetControlState(kD0030ClientName).shown, c.nameShown);
        EXPECT_EQ(dialog.GetControlState(kD0030ClientName).enabled, c.nameEnabled);
        EXPECT_EQ(TextOf(1093), c.codeAfter);
        EXPECT_EQ(TextOf(1094), c.nameAfter);
    }
    for (int condition = 0; condition <= 4; ++condition) {
        SetNumber(1107, condition);
        SetText(1106, "memo");
        dialog.NotifyControlChange();
        EXPECT_EQ(dialog.GetControlState(kD0030Comment).enabled, condition >= 2) << condition;
        EXPECT_EQ(TextOf(1106), condition >= 2 ? "memo" : "<null>") << condition;
    }
}

TEST_F(FilterTest, AdvancedPageChangeHandlingAndModes)
{
    TestDialog dialog(CVorrBopDBInfo(), &window);
    ASSERT_EQ(1, dialog.OnInitDialog());
    dialog.SetPage(1);
    // Date and text controls follow their conditions.
    for (int code = 0; code <= 4; ++code) {
        SetNumber(1113, code);
        SetNumber(1131, code);
        dialog.NotifyControlChange();
        EXPECT_EQ(dialog.GetControlState(kD0030StartDate).enabled, code >= 2) << code;
        EXPECT_EQ(dialog.GetControlState(kD0030RemarksText).enabled, code >= 2) << code;
        EXPECT_TRUE(dialog.GetControlState(kD0030StartCondition).enabled);
        EXPECT_FALSE(dialog.GetControlState(kD0030EndDate).enabled);
    }
    // Turning "registered only" on resets the six conditions (not their texts)
    // and disables them; turning it off enables them again.
    for (int id : {1113, 1119, 1125, 1127, 1129, 1131})
        SetNumber(id, 3);
    SetText(1126, "x");
    SetFlag(1111, 1);
    dialog.NotifyControlChange();
    for (int id : {1113, 1119, 1125, 1127, 1129, 1131})
        EXPECT_EQ(NumberOf(id), "0") << id;
    EXPECT_EQ(TextOf(1126), "x");
    for (D0030Control c : {kD0030StartCondition, kD0030StartDate, kD0030EndCondition, kD0030Reserve1Condition,
                           kD0030Reserve1Text, kD0030RemarksCondition, kD0030RemarksText})
        EXPECT_FALSE(dialog.GetControlState(c).enabled) << c;
    EXPECT_TRUE(dialog.GetControlState(kD0030RegisteredOnly).enabled);
    // While it stays on, a condition set again is not reset by the next change.
    SetNumber(1113, 3);
    dialog.NotifyControlChange();
    EXPECT_EQ(NumberOf(1113), "3");
    EXPECT_FALSE(dialog.GetControlState(kD0030StartDate).enabled);
    SetFlag(1111, 0);
    dialog.NotifyControlChange();
    EXPECT_TRUE(dialog.GetControlState(kD0030StartDate).enabled);

    // The change handling leaves the modes as it found them; whatever they are
    // at the end, closing puts back those of the opening.
    EXPECT_EQ(CIDObject::zIsAutoCalc(), 1);
    EXPECT_EQ(CIDObject::zGetUpdateViewMode(), 1);
    CIDObject::zSetAutoCalc(0);
    CIDObject::zSetUpdateViewMode(0);
    dialog.NotifyControlChange();
    EXPECT_EQ(CIDObject::zIsAutoCalc(), 0);
    EXPECT_EQ(CIDObject::zGetUpdateViewMode(), 0);
    dialog.OnDestroy();
    EXPECT_EQ(CIDObject::zIsAutoCalc(), 1);
    EXPECT_EQ(CIDObject::zGetUpdateViewMode(), 1);
}

TEST_F(FilterTest, RegisteredOnlySearchesEveryBusinessOperator)
{
    TestDialog dialog(Database("bop1", "本店"), &window);
    ASSERT_EQ(1, dialog.OnInitDialog());
    dialog.SetPage(1);
    SetNumber(1125, 3);
    SetText(1126, "x");
    SetFlag(1111, 1);
    dialog.NotifyControlChange();
    dialog.found = {"K1"};
    ASSERT_EQ(1, dialog.OnConfirm());
    EXPECT_EQ(dialog.searches, 1);
    EXPECT_EQ(dialog.searched.m_texts[0].m_nCode, 0);
    EXPECT_EQ(dialog.searched.m_nStartOperator, 0);
    EXPECT_EQ(dialog.GetFilter().GetCodeFilterList().GetSize(), 1);
}

// The user's screen property decides whether Enter moves on like Tab: only
// "EnterMove" 1 does, and even then the remarks edit, the "registered only"
// check box while it is on and the remarks radios while their edit is
// disabled keep Enter as confirm. Full-move mode is off (Tab passes read-only
// controls by) unless "FullMove" is 1.
TEST_F(FilterTest, ScreenPropertyEnterAsTabAndFullMove)
{
    const std::string key = "[SYOTOKU\\Rv52]\n[SYOTOKU\\Rv52\\ScreenProperty]\n";
    const std::string enter = key + "dword \"EnterMove\" = 1\n";
    const std::string enter2 = key + "dword \"EnterMove\" = 2\n";
    const std::string full = key + "dword \"FullMove\" = 1\n";
    const std::string both = enter + "dword \"FullMove\" = 1\n";
    struct Case {
        int line;
        std::string settings;
        int registeredOnly;  // item 1111
        int remarks;         // remarks condition 1131 (2 to 4 enable its edit)
        D0030Control control;
        bool moves;
        int fullMoveDisabled;
    };
    const Case cases[] = {
        {__LINE__, "", 0, 0, kD0030ClientCode, false, 1},  // no record: Enter confirms
        {__LINE__, key, 0, 0, kD0030ClientCode, false, 1},
        {__LINE__, enter, 0, 0, kD0030ClientCode, true, 1},
        {__LINE__, enter, 0, 0, kD0030Status, true, 1},
        {__LINE__, enter, 0, 0, kD0030OtherControl, true, 1},
        {__LINE__, enter, 0, 3, kD0030RemarksText, false, 1},
        {__LINE__, enter, 0, 0, kD0030RemarksCondition, false, 1},  // its edit disabled
        {__LINE__, enter, 0, 3, kD0030RemarksCondition, true, 1},
        {__LINE__, enter, 0, 3, kD0030Reserve1Condition, true, 1},
        {__LINE__, enter, 1, 0, kD0030RegisteredOnly, false, 1},
        {__LINE__, enter, 0, 0, kD0030RegisteredOnly, true, 1},
        {__LINE__, enter2, 0, 0, kD0030ClientCode, false, 1},  // only 1 means Tab
        {__LINE__, full, 0, 0, kD0030ClientCode, false, 0},
        {__LINE__, both, 0, 3, kD0030Comment, true, 0},
    };
    for (const Case& c : cases) {
        settings.WriteUser(c.settings);
        TestDialog dialog(CVorrBopDBInfo(), &window);
        ASSERT_EQ(1, dialog.OnInitDialog()) << "line " << c.line;
        dialog.SetPage(1);
        SetNumber(1131, c.remarks);
        SetFlag(1111, c.registeredOnly);
        dialog.NotifyControlChange();
        EXPECT_EQ(dialog.EnterMovesLikeTab(c.control), c.moves) << "line " << c.line;
        EXPECT_EQ(dialog.IsFullMoveDisabled(), c.fullMoveDisabled) << "line " << c.line;
        dialog.OnDestroy();
        SetFlag(1111, 0);
        SetNumber(1131, 0);
    }
}

TEST_F(FilterTest, ResetAsksAndPutsBackTheInitialValues)
{
    TestDialog dialog(CVorrBopDBInfo(), &window);
    ASSERT_EQ(1, dialog.OnInitDialog());
    const auto fill = [] {
        SetNumber(1090, 2);
        SetText(1093, "12");
        SetNumber(1100, 5);
        SetNumber(1101, 6);
        SetNumber(1105, 2);
        SetFlag(1111, 1);
        SetNumber(1113, 3);
        for (auto [id, v] : {std::pair{1115, 5}, {1116, 6}, {1117, 4}, {1118, 1}})
            SetNumber(id, v);
        SetText(1132, "memo");
    };
    fill();
    host.Answer(IDCANCEL);
    EXPECT_EQ(0, dialog.Reset());
    EXPECT_EQ(Shown(), std::vector<std::string>{kResetAsk});
    EXPECT_EQ(host.Shown().back().style, MB_OKCANCEL | MB_ICONINFORMATION);
    EXPECT_EQ(NumberOf(1090), "2");
    EXPECT_EQ(TextOf(1093), "12");

    for (int page : {0, 1}) {
        SCOPED_TRACE(page);
        fill();
        dialog.SetPage(page);
        dialog.SetFocus(kD0030Comment);
        host.Answer(IDOK);
        EXPECT_EQ(1, dialog.Reset());
        for (int id : {1090, 1105, 1113})
            EXPECT_EQ(NumberOf(id), "0") << id;
        for (int id : {1093, 1132})
            EXPECT_EQ(TextOf(id), "<null>") << id;
        for (int id : {1100, 1101, 1115, 1118})
            EXPECT_EQ(NumberOf(id), "<null>") << id;
        EXPECT_TRUE(CIDObject::zGetDateValue(1099, 0).IsNull());
        EXPECT_TRUE(CIDObject::zGetDateValue(1114, 0).IsNull());
        EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(1111, 0)), 0);
        EXPECT_EQ(dialog.GetFocus(), page == 0 ? kD0030ClientCondition : kD0030DatabaseName);
        EXPECT_FALSE(dialog.GetControlState(kD0030ClientCode).enabled);
    }
    // The dialog's lists are not conditions: they stay.
    EXPECT_EQ(CIDObject::zGetArraySize(1104), 5);
}

// The advanced search over a real business-operator database: the choices of
// the dialog reach the common database's search with the meaning they show.
TEST_F(FilterTest, AdvancedSearchOverTheCommonDatabase)
{
    const std::filesystem::path server = settings.Dir() / "server";
    std::filesystem::create_directories(server);
    settings.WriteUser("[Common\\Vorrine]\nstring \"Server\" = \"" + server.string() + "\"\n");
    {
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(server.c_str(), 1));
        ASSERT_EQ(1, common.CreateDatabase("bop1", "One", 1));
    }
    const struct {
        const char* code;
        const char* reserve;
        int startYear, startMonth, startDay;
    } operators[] = {{"A001", "100%", 2020, 4, 1}, {"B002", "1000", 2021, 1, 1}};
    for (const auto& o : operators) {
        CVorrBusinessOperator b;
        b.m_strCode = o.code;
        b.m_strReserve[0] = o.reserve;
        b.m_dtEngagementStart = COleDateTime(o.startYear, o.startMonth, o.startDay, 0, 0, 0);
        ASSERT_EQ(1, VorrPutBusinessOperator(server.c_str(), "bop1", b));
    }
    const CString names[3] = {"担当", "地区", "区分"};
    ASSERT_EQ(1, VorrSetReserveFieldNames(server.c_str(), "bop1", names));

    struct Case {
        const char* name;
        int startCondition;
        int era, year, month, day;
        int reserveCondition;
        const char* reserveText;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"start on or before", 2, 5, 2, 12, 31, 0, "", {"A001"}},  // Reiwa 2 = 2020
        {"start on", 3, 5, 3, 1, 1, 0, "", {"B002"}},
        {"start on or after", 4, 5, 2, 4, 2, 0, "", {"B002"}},
        {"reserve begins with a percent sign", 0, 0, 0, 0, 0, 2, "100%", {"A001"}},
        {"reserve contains", 0, 0, 0, 0, 0, 3, "00", {"A001", "B002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CD0030 dialog(Database("bop1", "One"), &window);
        ASSERT_EQ(1, dialog.OnInitDialog());
        EXPECT_EQ(Str(dialog.GetReserveLabel(1)), "地区指定");
        SetNumber(1113, c.startCondition);
        for (auto [id, v] : {std::pair{1115, c.era}, {1116, c.year}, {1117, c.month}, {1118, c.day}})
            SetNumber(id, v);
        SetNumber(1125, c.reserveCondition);
        SetText(1126, c.reserveText);
        ASSERT_EQ(1, dialog.OnConfirm());
        std::vector<std::string> codes;
        for (INT_PTR i = 0; i < dialog.GetFilter().GetCodeFilterList().GetSize(); ++i)
            codes.push_back(Str(dialog.GetFilter().GetCodeFilterList()[i]));
        EXPECT_EQ(codes, c.codes);
        dialog.OnDestroy();
    }
    EXPECT_TRUE(host.Shown().empty());
}

TEST(FilterEscape, QuotePercentUnderscoreBackslashAndDoubleByteCharacters)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"a'b", "a''b"},
        {"50%", "50\\%"},
        {"a_b", "a\\_b"},
        {"c:\\x", "c:\\\\x"},
        {"ソ表", "ソ表"},  // second bytes 0x5C are no backslashes
        {"ソ'_", "ソ''\\_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(CommBpSQLLikeLiteralEscape(c.in)), c.out) << c.in;
    EXPECT_EQ(Str(CommBpSQLLikeLiteralEscape(nullptr)), "");
}

TEST(StringEdit, InputKindAndLength)
{
    CIDObject::zInitializeIDObject();
    const auto item = std::make_unique<CIDInputString>(60001);
    CRvxStringEdit code, name, open;
    code.Init(60001, 0, 10, CRvxStringEdit::kInputCode, 0);
    name.Init(60001, 0, 32, CRvxStringEdit::kInputAny, 1);
    open.Init(60001, 0, -1, CRvxStringEdit::kInputAny, 1);
    const struct {
        const CRvxStringEdit* edit;
        std::string in;
        std::string out;
    } cases[] = {
        {&code, "１２ＡＢ", "12AB"},  // full-width forms become half width
        {&code, "山田12ｶ", "12ｶ"},    // no half-width form: dropped
        {&code, "A\tB", "AB"},
        {&code, "12345678901234", "1234567890"},
        {&open, std::string(300, 'x'), std::string(300, 'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(c.edit->Accept(c.in.c_str())), c.out) << c.in;
    // Characters, not bytes: 40 kanji are cut to 32, and never inside one.
    std::string kanji;
    for (int i = 0; i < 40; ++i)
        kanji += "表";
    EXPECT_EQ(name.Accept(kanji.c_str()).GetLength(), 64);
    EXPECT_EQ(Str(name.Store("山田　太郎")), "山田　太郎");
    EXPECT_EQ(Str(code.Load()), "山田　太郎");
    EXPECT_EQ(Str(code.Store("Ａ１")), "A1");
    EXPECT_EQ(Str(CIDObject::zGetStringValue(60001, 0).Text()), "A1");
    CIDObject::zInitializeIDObject();
}

}  // namespace
