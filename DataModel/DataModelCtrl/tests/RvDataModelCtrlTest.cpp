// The controller and the entry points: opening a record in the fixed order of
// groups, reading its values, destroying it and opening another; the failure
// paths of opening; progress; data properties and queries.
#include "fixtures/RvCtrlTestKit.h"
#include "storage/tests/kit/OpenFailures.h"

#include "DataModel/DataModelCtrl/RvDataManageInfoTable.h"
#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/helpers/records/RvBatProcMode.h"
#include "DataModel/helpers/records/RvIDConvDataPath.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "platform/ui/UiHost.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

using namespace ctrltest;

namespace {

// Calculated: twice item 1923; counts its calculations.
class CountingCalc : public CIDCalcNumber {
public:
    explicit CountingCalc(int id, int* count) : CIDCalcNumber(-1), m_count(count)
    {
        static const int reads[] = {1923, -1};
        IDEntry(id, reads);
    }

protected:
    int Calc() override
    {
        ++*m_count;
        m_Value = GetBCDValue(1923) * CCmxIsValueBCD(2);
        return 1;
    }

private:
    int* m_count;
};

// Calculated, reading nothing: it is calculated whenever it is pending. Its
// Calc throws while *fail is set.
class FailingCalc : public CIDCalcNumber {
public:
    FailingCalc(int id, const bool* fail) : CIDCalcNumber(-1), m_fail(fail) { IDEntry(id, nullptr); }

protected:
    int Calc() override
    {
        if (*m_fail)
            throw std::runtime_error("calculation failed");
        m_Value = CCmxIsValueBCD(1);
        return 1;
    }

private:
    const bool* m_fail;
};

// A controller that records the order in which items are asked for, makes
// item 1926 as a calculated item, and can fail at item 1923 with a given code.
class TestCtrl : public CRvDataModelCtrl {
public:
    TestCtrl(int showProgress, const std::string& map) : CRvDataModelCtrl(showProgress, map.c_str()) {}

    int SetUpObject(int id) override
    {
        asked.push_back(id);
        if (id == 1923 && waitHost)
            waitDuringLoad = waitHost->WaitCursorDepth();
        if (id == 1923 && !failCode.empty())
            ExpThrow(new CBrelDataModelException(__FILE__, __LINE__, failCode.c_str(), "test failure"));
        if (id == 1926) {
            new CountingCalc(id, &calcCount);
            return 1;
        }
        return CRvDataModelCtrl::SetUpObject(id);
    }

    std::vector<int> asked;
    std::string failCode;
    int calcCount = 0;
    const CUiScriptedHost* waitHost = nullptr;  // its wait cursor is noted while 1923 is made
    int waitDuringLoad = -1;
};

const char* const kRecordGroups[] = {"CommonData", "CommonData2",  "FixData",     "SheetSelData",
                                     "MainData",   "SinkokusyoX2", "SinkokusyoA1"};

class Controller : public EngineFixture {
protected:
    void TearDown() override
    {
        DataModelComponentUninitialize();
        ServerFixture::TearDown();
    }
    int CreatedGroups(const CRvDataModelCtrl& ctrl) const
    {
        int n = 0;
        for (const char* g : kRecordGroups)
            n += ctrl.IsGroupModelCreated(g);
        return n;
    }
};

TEST_P(Controller, OpenReadDestroyAndOpenAnother)
{
    const long first = StoreRecord("K001", "12.5");
    const long second = StoreRecord("K002", "-3");
    ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    ASSERT_NE(ctrl, nullptr);

    EXPECT_EQ(1, CreateSearchModel());
    EXPECT_TRUE(ctrl->IsGroupModelCreated("SearchData"));
    EXPECT_EQ(1, DestroySearchModel());
    EXPECT_FALSE(ctrl->IsGroupModelCreated("SearchData"));

    struct Case {
        long key;
        const char* code;
        const char* amount;
    };
    for (const Case& c : {Case{first, "K001", "12.5"}, Case{second, "K002", "-3"}}) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", c.key)) << LastMessage();
        EXPECT_EQ(Str(GetStringValue(2, 0)), c.code);
        EXPECT_EQ(Str(GetStringValue(4, 0)), "Client");
        EXPECT_EQ(Str(GetBCDValue(232, 0)), std::to_string(c.key));
        EXPECT_EQ(Str(GetBCDValue(1923, 0)), c.amount);
        // SinkokusyoX2's page items are stored in the table RvSISX_200.
        EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(1931), 1);
        EXPECT_EQ(Str(GetBCDValue(1931, 0)), "42");
        EXPECT_EQ(GetArraySize(260), 2);
        EXPECT_EQ(Str(GetStringValue(260, 1)), "second");
        EXPECT_EQ(Str(GetStringValue(260, 2)), "<null>");  // no such row
        EXPECT_EQ(Str(GetBCDValue(1923, 3)), "<null>");
        EXPECT_EQ(static_cast<int>(GetBOOLValue(371, 0)), 1);
        EXPECT_TRUE(GetDateValue(999, 0).IsNull());
        // Only the selected sheet (kind 10) has its group.
        EXPECT_TRUE(ctrl->IsGroupModelCreated("SinkokusyoA1"));
        EXPECT_FALSE(ctrl->IsGroupModelCreated("SinkokusyoA2"));
        EXPECT_EQ(Str(GetBCDValue(2008, 0)), "7");
        // The load leaves the modes and the database as they were.
        EXPECT_EQ(CIDObject::zIsAutoCalc(), 1);
        EXPECT_EQ(CIDObject::zIsStructAutoGrow(), 1);
        EXPECT_EQ(ctrl->IsDBOpen(), 0);
        EXPECT_EQ(ctrl->GetLogDataKey(), c.key);

        EXPECT_EQ(1, DestroyDataModel());
        EXPECT_EQ(CreatedGroups(*ctrl), 0);
        EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(2), 0);
        EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(260), 0);
        EXPECT_EQ(ctrl->GetLogDataKey(), 0);
        EXPECT_EQ(CIDObject::zIsAutoCalc(), 1);
        EXPECT_EQ(CIDObject::zGetUpdateViewMode(), 1);
    }
    EXPECT_EQ(1, DataModelComponentUninitialize());
    EXPECT_EQ(GetDataModelCtrl(), nullptr);
    EXPECT_EQ(1, DataModelComponentUninitialize());  // without a controller too
}

TEST_P(Controller, GroupsOpenInOrderAndCalculateOnce)
{
    const long key = StoreRecord("K001", "12.5");
    TestCtrl ctrl(0, catalogue);
    ctrl.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, ctrl.CreateOpenData(key)) << LastMessage();
    // CommonData, CommonData2, FixData, SheetSelData, MainData, SinkokusyoX2, the sheet.
    EXPECT_EQ(ctrl.asked, (std::vector<int>{1, 2, 4, 232, 260, 360, 2005, 2007, 371, 375, 1923, 1926, 1931, 2008}));
    EXPECT_EQ(ctrl.calcCount, 1);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(1926, 0)), "25");
    EXPECT_EQ(ctrl.GetCreatedSheetGroups().size(), 1u);
    ctrl.DestroyAll();
    EXPECT_EQ(CreatedGroups(ctrl), 0);
}

// A data key whose data can not be opened: 0, the modes as before, the
// database closed, no progress window left open, "CommonData" kept.
TEST_P(Controller, MissingRecordGivesZeroAndRestoresModes)
{
    StoreRecord("K001", "1");
    struct Case {
        int autoCalc;
        int autoGrow;
    };
    for (const Case& c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.autoCalc * 10 + c.autoGrow);
        ASSERT_EQ(1, DataModelComponentInitialize(1, catalogue.c_str()));
        CRvDataModelCtrl* ctrl = GetDataModelCtrl();
        CIDObject::zSetAutoCalc(c.autoCalc);
        CIDObject::zSetStructAutoGrow(c.autoGrow);
        EXPECT_EQ(0, CreateDataModel(server.c_str(), "bop1", 999));
        EXPECT_EQ(CIDObject::zIsAutoCalc(), c.autoCalc);
        EXPECT_EQ(CIDObject::zIsStructAutoGrow(), c.autoGrow);
        EXPECT_EQ(ctrl->IsDBOpen(), 0);
        ASSERT_NE(ctrl->GetProcessingMsg(), nullptr);
        EXPECT_EQ(ctrl->GetProcessingMsg()->IsShown(), 0);
        EXPECT_EQ(ctrl->GetProgressStarted(), 0);
        EXPECT_TRUE(ctrl->IsGroupModelCreated("CommonData"));
        EXPECT_FALSE(ctrl->IsGroupModelCreated("CommonData2"));
        DestroyDataModel();
        DataModelComponentUninitialize();
    }
}

// A database of a data folder that does not open ends the load at once with
// the reason of the open, as the data-model base's open tells it (the
// layer's code and words, each case of dbtest::OpenFailures): 0, no group
// made, the database closed, the progress window closed and the modes as
// before. The load went on and the host was told only "the database is not
// open" by the first read.
class ControllerOnAFolder : public ServerFixture {
protected:
    void TearDown() override
    {
        DataModelComponentUninitialize();
        ServerFixture::TearDown();
    }
};

TEST_F(ControllerOnAFolder, ADatabaseThatDoesNotOpenEndsTheLoadWithItsReason)
{
    const long key = StoreRecord("K001", "1");
    ASSERT_EQ(1, DataModelComponentInitialize(1, catalogue.c_str()));
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    const std::string file = DbDatabaseFile(server, "bop1");
    dbtest::SoundDatabase sound(folder.path, file);
    ASSERT_TRUE(sound.Taken());
    for (const dbtest::OpenFailure& f : dbtest::OpenFailures()) {
        if (f.otherUser && ::geteuid() != 0) {
            std::printf("skipped without root: %s\n", f.what);
            continue;
        }
        sound.Make(f);
        const dbtest::OpenOutcome o = dbtest::OpenInChild(f.otherUser, [&] {
            CIDObject::zSetAutoCalc(1);
            CIDObject::zSetStructAutoGrow(0);
            const int opened = CreateDataModel(server.c_str(), "bop1", key);
            int groups = 0;
            for (const char* g : kRecordGroups)
                groups += ctrl->IsGroupModelCreated(g);
            return std::to_string(opened) + " groups " + std::to_string(groups) + " open " +
                   std::to_string(ctrl->IsDBOpen()) + " progress " + std::to_string(ctrl->GetProgressStarted()) +
                   std::to_string(ctrl->GetProcessingMsg()->IsShown()) + " modes " +
                   std::to_string(CIDObject::zIsAutoCalc()) + std::to_string(CIDObject::zIsStructAutoGrow());
        });
        sound.Restore();
        EXPECT_EQ("0 groups 0 open 0 progress 00 modes 10", o.answer) << f.what;
        dbtest::ExpectOpenFailure(f, o, server, file);
    }
    ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
    EXPECT_EQ(Str(GetStringValue(2, 0)), "K001");
    DestroyDataModel();
}

// An outside exception during the load: every group destroyed, the modes
// restored, the database closed and the progress window closed; "ESA010"
// gives 0, any other code passes to the caller.
TEST_P(Controller, ExceptionDuringLoadLeavesNothingBehind)
{
    const long key = StoreRecord("K001", "1");
    struct Case {
        const char* code;
        int passes;
    };
    for (const Case& c : {Case{"ESA010", 0}, Case{"ESD010", 1}, Case{"ESA020", 1}}) {
        SCOPED_TRACE(c.code);
        TestCtrl ctrl(1, catalogue);
        ctrl.failCode = c.code;
        ctrl.DBInitialize(server.c_str(), "bop1");
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetStructAutoGrow(1);
        int result = -1;
        CString thrown;
        try {
            result = ctrl.CreateOpenData(key);
        } catch (CBrelDataModelException* e) {
            thrown = e->GetErrorCode();
            e->Delete();
        }
        if (c.passes) {
            EXPECT_EQ(thrown, c.code);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(thrown.IsEmpty());
        }
        EXPECT_EQ(CreatedGroups(ctrl), 0);
        EXPECT_EQ(CIDObject::zIsAutoCalc(), 1);
        EXPECT_EQ(CIDObject::zIsStructAutoGrow(), 1);
        EXPECT_EQ(ctrl.IsDBOpen(), 0);
        EXPECT_EQ(ctrl.GetProcessingMsg()->IsShown(), 0);
        EXPECT_EQ(ctrl.GetProgressStarted(), 0);
        // The controller can open the record afterwards.
        ctrl.failCode.clear();
        EXPECT_EQ(1, ctrl.CreateOpenData(key)) << LastMessage();
        ctrl.DestroyAll();
        CIDObject::zInitializeIDObject();
    }
}

// One malformed value in the record's data-management row refuses the open
// with the column named, and nothing stored is lost: with the value mended,
// the record opens with every stored value (a silent open used to leave the
// items after the bad one empty, and a save stored them empty).
TEST_P(Controller, ABadDataManagementValueRefusesTheOpenAndLosesNothing)
{
    const long key = StoreRecord("K001", "12.5");
    const struct {
        int line;
        const char* column;
        CArnwValue bad;
        CArnwValue good;
        bool onCluster;  // the cluster's typed column can hold the bad value
    } cases[] = {
        {__LINE__, "CustomizeFlag", CArnwValue::Str("abc"), CArnwValue(), false},
        {__LINE__, "KomonsakiCode", CArnwValue::Str("K\xff\xfe" "1"), CArnwValue::Str("K001"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        if (GetParam() == dbtest::Engine::Postgres && !c.onCluster)
            continue;  // a whole-number column, or text that is not UTF-8
        auto update = [&](const CArnwValue& value) {
            CRvDataModelCtrl raw(0, catalogue.c_str());
            raw.DBInitialize(server.c_str(), "bop1");
            ASSERT_EQ(1, raw.DBOpen()) << LastMessage();
            ASSERT_TRUE(raw.GetSession()->Execute(
                "UPDATE \"Rv52_DataManage\" SET \"" + std::string(c.column) + "\" = ? WHERE \"VqDataKey\" = ?",
                {value, CArnwValue::Int(key)}))
                << LastMessage();
            raw.DBClose();
        };
        update(c.bad);
        {
            CRvDataModelCtrl ctrl(0, catalogue.c_str());
            ctrl.DBInitialize(server.c_str(), "bop1");
            EXPECT_EQ(0, ctrl.CreateOpenData(key));
            EXPECT_NE(std::string::npos, LastMessage().find(c.column)) << LastMessage();
            EXPECT_EQ(CreatedGroups(ctrl), 0);
            EXPECT_EQ(ctrl.IsDBOpen(), 0);
        }
        CIDObject::zInitializeIDObject();
        update(c.good);
        CRvDataModelCtrl ctrl(0, catalogue.c_str());
        ctrl.DBInitialize(server.c_str(), "bop1");
        ASSERT_EQ(1, ctrl.CreateOpenData(key)) << LastMessage();
        EXPECT_EQ("K001", Str(CIDObject::zGetStringValue(2, 0)));
        EXPECT_EQ("Client", Str(CIDObject::zGetStringValue(4, 0)));
        EXPECT_EQ("12.5", Str(CIDObject::zGetBCDValue(1923, 0)));
        ctrl.DestroyAll();
        CIDObject::zInitializeIDObject();
    }
}

// A Calc that throws while the controller opens a record, re-creates its
// sheets, destroys it or makes the search or batch model passes to the
// caller, and every mode the step switched off is back as it was before the
// step (on or off).
TEST_P(Controller, ACalcThatThrowsLeavesTheModesAsTheyWere)
{
    const long key = StoreRecord("K001", "1");
    struct Case {
        int line;
        bool opened;  // the record is open before the step
        std::function<void(TestCtrl&)> step;
    };
    const Case cases[] = {
        {__LINE__, false, [key](TestCtrl& ctrl) { ctrl.CreateOpenData(key); }},
        {__LINE__, false, [key](TestCtrl& ctrl) { ctrl.CreateOpenData_Silent(key); }},
        {__LINE__, true, [](TestCtrl& ctrl) { ctrl.ReCreateSheetData(); }},
        {__LINE__, true, [](TestCtrl& ctrl) { ctrl.DestroyAll(); }},
        {__LINE__, false, [](TestCtrl& ctrl) { ctrl.CreateSearchModel(); }},
        {__LINE__, false, [](TestCtrl& ctrl) { ctrl.CreateBatProcModel(); }},
    };
    for (const Case& c : cases) {
        for (int on : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "line " << c.line << ", modes " << on);
            {
                TestCtrl ctrl(0, catalogue);
                ctrl.DBInitialize(server.c_str(), "bop1");
                if (c.opened) {
                    ASSERT_EQ(1, ctrl.CreateOpenData(key)) << LastMessage();
                }
                bool fail = false;
                FailingCalc failing(5000, &fail);
                CIDObject::zCalcAll();
                CIDObject::zSetAutoCalc(on);
                CIDObject::zSetStructAutoGrow(on);
                CIDObject::zSetUpdateViewMode(on);
                fail = true;
                CIDObject::zSetNonFixed(5000, 0);  // the step's recalculation takes it up
                EXPECT_THROW(c.step(ctrl), std::runtime_error);
                EXPECT_EQ(CIDObject::zIsAutoCalc(), on);
                EXPECT_EQ(CIDObject::zIsStructAutoGrow(), on);
                EXPECT_EQ(CIDObject::zGetUpdateViewMode(), on);
                fail = false;
                CIDObject::zSetAutoCalc(1);
                CIDObject::zSetStructAutoGrow(1);
                CIDObject::zSetUpdateViewMode(1);
                ctrl.DBClose();
            }
            CIDObject::zInitializeIDObject();
        }
    }
}

TEST_P(Controller, Progress)
{
    const long key = StoreRecord("K001", "1");
    const int before = COrlithProcessingMsg::LiveCount();
    {
        CRvDataModelCtrl silent(0, catalogue.c_str());
        EXPECT_EQ(silent.GetProcessingMsg(), nullptr);
        EXPECT_EQ(COrlithProcessingMsg::LiveCount(), before);
        silent.DBInitialize(server.c_str(), "bop1");
        EXPECT_EQ(1, silent.CreateOpenData(key));
        silent.DestroyAll();
    }
    // The window belongs to the top-level window of the calling thread.
    CUiScriptedHost host;
    host.SetActiveWindow(0x51, 0x50);
    UiSetHost(&host);
    CRvDataModelCtrl shown(1, catalogue.c_str());
    UiSetHost(nullptr);
    EXPECT_EQ(COrlithProcessingMsg::LiveCount(), before + 1);
    EXPECT_EQ(shown.GetProcessingMsg()->GetParent(), 0x50u);
    shown.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, shown.CreateOpenData(key));
    COrlithProcessingMsg* window = shown.GetProcessingMsg();
    EXPECT_EQ(window->IsShown(), 0);
    EXPECT_EQ(window->GetLayoutA(), 2);
    EXPECT_EQ(window->GetLayoutB(), 17);
    EXPECT_STREQ(window->GetCaption().GetString(), "開く");
    EXPECT_STREQ(window->GetMessage().GetString(), "計算中");
    EXPECT_EQ(window->GetProgressControl()->GetPos(), 1000);
    EXPECT_EQ(window->GetProgressControl()->GetHigh(), 1000);
    shown.DestroyAll();
}

// Opening and writing show the wait cursor while they work and end it on
// every way out; the silent forms show none.
TEST_P(Controller, OpeningAndWritingShowTheWaitCursor)
{
    const long key = StoreRecord("K001", "1");
    struct Case {
        int line;
        const char* failCode;  // "" for none
        long key;
        int result;      // -1: the exception passes to the caller
        int duringLoad;  // the cursor's depth while the sheet's item is made; -1 when it is not made
    } cases[] = {
        {__LINE__, "", key, 1, 1},
        {__LINE__, "", 999, 0, -1},  // no such record
        {__LINE__, "ESA010", key, 0, 1},
        {__LINE__, "ESD010", key, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CUiScriptedHost host;
        UiSetHost(&host);
        {
            TestCtrl ctrl(1, catalogue);
            ctrl.failCode = c.failCode;
            ctrl.waitHost = &host;
            ctrl.DBInitialize(server.c_str(), "bop1");
            int result = -1;
            try {
                result = ctrl.CreateOpenData(c.key);
            } catch (CBrelDataModelException* e) {
                e->Delete();
            }
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(ctrl.waitDuringLoad, c.duringLoad);
            EXPECT_EQ(host.WaitCursorsBegun(), 1);
            EXPECT_EQ(host.WaitCursorDepth(), 0);
            if (result == 1) {
                EXPECT_EQ(1, ctrl.WriteAll(0)) << LastMessage();
                EXPECT_EQ(host.WaitCursorsBegun(), 2);
                EXPECT_EQ(host.WaitCursorDepth(), 0);
                EXPECT_EQ(1, ctrl.WriteAll_Silent(0)) << LastMessage();
                ctrl.DestroyAll();
                ctrl.waitDuringLoad = -1;
                EXPECT_EQ(1, ctrl.CreateOpenData_Silent(c.key));
                EXPECT_EQ(ctrl.waitDuringLoad, 0);
                EXPECT_EQ(host.WaitCursorsBegun(), 2);
                ctrl.DestroyAll();
            }
        }
        UiSetHost(nullptr);
        CIDObject::zInitializeIDObject();
    }
}

// A save whose access log cannot be written is lost whole: it is rolled
// back before the message that says so, which waits for the user, so that
// nothing of the database is held while the message shows; the record is
// as it was.
TEST_P(Controller, ASaveWhoseLogFailsIsRolledBackBeforeItsMessage)
{
    const long key = StoreRecord("K001", "1");
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        for (const std::string& sql : dbtest::FailingInsertsSql(GetParam(), PravAccessLogTable("Rv52"), ""))
            ASSERT_TRUE(s.Execute(sql)) << LastMessage();
    }
    CUiScriptedHost host;
    UiSetHost(&host);
    {
        TestCtrl ctrl(1, catalogue);
        ctrl.DBInitialize(server.c_str(), "bop1");
        ASSERT_EQ(1, ctrl.CreateOpenData(key)) << LastMessage();
        CIDObject::zSetStringValue(2, 0, Text("K002"));
        int depthAtTheBox = -1;
        host.OnShow([&] { depthAtTheBox = ctrl.GetSession() ? ctrl.GetSession()->TransactionDepth() : -1; });
        EXPECT_EQ(0, ctrl.WriteAll(0));
        ASSERT_EQ(1u, host.Shown().size());
        EXPECT_NE(std::string::npos, std::string(host.Shown()[0].text.GetString()).find("アクセスログの書き込みに失敗"));
        EXPECT_EQ(0, depthAtTheBox);
        ctrl.DestroyAll();
    }
    UiSetHost(nullptr);
    CIDObject::zInitializeIDObject();
    TestCtrl reader(0, catalogue);
    reader.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, reader.CreateOpenData(key)) << LastMessage();
    EXPECT_EQ(Str(GetStringValue(2, 0)), "K001");
    reader.DestroyAll();
}

TEST_P(Controller, BatchModeKeepsCommonData)
{
    const long key = StoreRecord("K001", "1");
    CRvDataModelCtrl ctrl(0, catalogue.c_str());
    ctrl.DBInitialize(server.c_str(), "bop1");
    {
        CRvxBatProcMode batch;
        ASSERT_EQ(1, ctrl.CreateBatProcModel());
        EXPECT_TRUE(ctrl.IsGroupModelCreated("BatProcData"));
        ASSERT_EQ(1, ctrl.CreateOpenData(key));
        EXPECT_TRUE(ctrl.IsGroupModelCreated("MainData"));
        ctrl.DestroyAll();
        EXPECT_TRUE(ctrl.IsGroupModelCreated("CommonData"));  // batch mode leaves it
        EXPECT_FALSE(ctrl.IsGroupModelCreated("MainData"));
        EXPECT_EQ(1, ctrl.DestroyBatProcModel());
        EXPECT_FALSE(ctrl.IsGroupModelCreated("CommonData"));
    }
    EXPECT_EQ(CRvxBatProcMode::IsBatProcessing(), 0);
}

TEST_P(Controller, DataPropertyAndQueries)
{
    const long key = StoreRecord("K001", "1");
    CRvDataModelCtrl ctrl(0, catalogue.c_str());
    ctrl.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, ctrl.DBOpen());
    CPravDataProperty p;
    EXPECT_NE(0, ctrl.GetDataProperty(key, p, nullptr));
    int line = 0;
    CString file;
    try {
        ctrl.GetDataProperty(999, p, nullptr);
    } catch (CBrelDataModelException* e) {
        line = e->GetLineNo();
        file = e->GetFileName();
        e->Delete();
    }
    EXPECT_EQ(line, 2565);
    EXPECT_EQ(file, "DataModel/DataModelCtrl/RvDataModelCtrl");

    CString code("old"), name;
    EXPECT_EQ(1, ctrl.GetDataInfo(key, nullptr, nullptr));
    EXPECT_STREQ(code.GetString(), "old");
    EXPECT_EQ(1, ctrl.GetDataInfo(key, &code, &name));
    EXPECT_STREQ(code.GetString(), "K001");
    EXPECT_STREQ(name.GetString(), "Client");
    EXPECT_EQ(0, ctrl.GetDataInfo(999, &code, &name));
    EXPECT_EQ(1, ctrl.GetDataAccessAuthority());
    ctrl.DBClose();
    EXPECT_EQ(0, ctrl.GetDataAccessAuthority());  // no data-usage object
    EXPECT_EQ(0, ctrl.GetSecureDatabase());

    EXPECT_EQ(ctrl.GetItemIDValue("VqDataKey"), 232);
    EXPECT_EQ(ctrl.GetItemIDValue("NoSuchItem"), -1);
    EXPECT_EQ(ctrl.GetItemIDString(232), "VqDataKey");
    EXPECT_TRUE(ctrl.GetItemIDString(77777).IsEmpty());
}

// The firm-customised foreign module's common group opens after
// SinkokusyoX2 only in custom mode 2, and goes with the record.
TEST_P(Controller, FirmModuleGroupOnlyInCustomModeTwo)
{
    const long key = StoreRecord("K001", "1");
    struct Case {
        const char* settings;
        bool created;
    };
    const Case cases[] = {
        {"", false},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n", false},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n", true},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        helpertest::SettingsFolder settings;
        settings.Machine(c.settings);
        CRvDataModelCtrl ctrl(0, catalogue.c_str());
        ctrl.DBInitialize(server.c_str(), "bop1");
        ASSERT_EQ(1, ctrl.CreateOpenData(key));
        EXPECT_EQ(ctrl.IsGroupModelCreated("FZS_CommonGroup") != 0, c.created);
        ctrl.DestroyAll();
        EXPECT_EQ(ctrl.IsGroupModelCreated("FZS_CommonGroup"), 0);
        CIDObject::zInitializeIDObject();
    }
}

TEST(IDConvDataPath, ProgramFolderAndFileName)
{
    struct Case {
        const char* settings;
        const char* path;
    };
    const Case cases[] = {
        {"", "Rv52Data.map"},
        {"[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt/vanta\"\nstring \"ProgramFolder\" = \"bin\"\n",
         "/opt/vanta/bin/Rv52Data.map"},
        {"[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt/vanta/\"\nstring \"ProgramFolder\" = \"bin/\"\n",
         "/opt/vanta/bin/Rv52Data.map"},
        // A missing program folder counts as empty, as for every program file.
        {"[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt/vanta\"\n", "/opt/vanta/Rv52Data.map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        helpertest::SettingsFolder settings;
        settings.Machine(c.settings);
        EXPECT_STREQ(RvxGetIDConvDataPath().GetString(), c.path);
    }
}

// An item map that is missing or not whole is a start-up error naming the
// file and the reason; no controller is left to open records without items.
TEST_P(Controller, AMapThatIsNotWholeIsAStartUpError)
{
    const std::string cut = folder.File("cut.map");
    std::ofstream(cut, std::ios::binary) << kCatalogue;  // without its closing line
    const struct {
        int line;
        std::string path;
        const char* reason;
    } cases[] = {{__LINE__, folder.File("none.map"), "No such file"}, {__LINE__, cut, "cut short"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
        EXPECT_EQ(0, DataModelComponentInitialize(0, c.path.c_str()));
        EXPECT_EQ(nullptr, GetDataModelCtrl());
        const CCommErrorInfo error = CommCreateErrorInfo();
        EXPECT_STREQ("ESA040", error.code.GetString());
        EXPECT_NE(std::string::npos, std::string(error.message.GetString()).find(c.path)) << error.message.GetString();
        EXPECT_NE(std::string::npos, std::string(error.message.GetString()).find(c.reason))
            << error.message.GetString();
        EXPECT_EQ(1, DataModelComponentUninitialize());
    }
}

TEST(DataManageInfo, TableAndOrder)
{
    std::vector<DataManageInfo> rows;
    for (const DataManageInfo* r = g_RvDataManageInfo; r->lpszColumnName; ++r)
        rows.push_back(*r);
    ASSERT_EQ(rows.size(), 166u);
    std::map<int, int> byType;
    int keys = 0;
    for (const auto& r : rows) {
        ++byType[r.nColumnType];
        keys += r.bKeyFlag;
        EXPECT_EQ(r.nReserved, 0);
    }
    EXPECT_EQ(byType[BREL_ADO_TEXT], 72);
    EXPECT_EQ(byType[BREL_ADO_INTEGER], 24);
    EXPECT_EQ(byType[BREL_ADO_CURRENCY], 33);
    EXPECT_EQ(byType[BREL_ADO_FLAG], 34);
    EXPECT_EQ(byType[BREL_ADO_DATETIME], 3);
    EXPECT_EQ(keys, 3);
    // Index, column, type, item, key flag.
    struct Case {
        int index;
        const char* column;
        int type;
        int item;
        int key;
    };
    const Case cases[] = {
        {0, "KomonsakiCode", BREL_ADO_TEXT, 2, 1},    {3, "CustomizeFlag", BREL_ADO_INTEGER, 1, 0},
        {4, "SinkokuKubun", BREL_ADO_INTEGER, 5, 0},  {5, "SinkokushoKubun", BREL_ADO_INTEGER, 6, 1},
        {9, "SinkokuDate", BREL_ADO_DATETIME, 10, 1}, {165, "P_00024", BREL_ADO_TEXT, 230, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(rows[c.index].lpszColumnName, c.column);
        EXPECT_EQ(rows[c.index].nColumnType, c.type);
        EXPECT_EQ(rows[c.index].nItemID, c.item);
        EXPECT_EQ(rows[c.index].bKeyFlag, c.key);
    }
    // Ascending by item, but for CustomizeFlag and item 169 (after 172).
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const int prev = rows[i - 1].nItemID, cur = rows[i].nItemID;
        if (cur == 1 || prev == 1 || cur == 169 || prev == 169)
            continue;
        EXPECT_LT(prev, cur) << i;
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].nItemID == 169) {
            EXPECT_EQ(rows[i - 1].nItemID, 172);
            EXPECT_EQ(rows[i + 1].nItemID, 175);
        }
}

}  // namespace

VANTA_ON_BOTH_ENGINES(Controller);
