#include "demo/DemoServer.h"

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "fields/IDObject.h"
#include "storage/DbError.h"
#include "storage/PravDataManage.h"
#include "storage/VorrBusinessOperator.h"
#include "storage/VorrCommonDatabase.h"
#include "platform/text/Convert.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <unistd.h>
#include <vector>

const char* const kVantaDemoDatabaseId = "demo";
const char* const kVantaDemoDatabaseName = "デモ事業者データベース";
const char* const kVantaDemoPassword = "demo";

namespace fs = std::filesystem;

namespace {

// Items of a record, by ID (row 0 unless said).
constexpr int kClientCode = 2;
constexpr int kClientName = 4;
constexpr int kReturnKind = 6;  // 0 final, 1 amended
constexpr int kReturnInfo = 7;  // 1 general, 2 separate, 3 loss
constexpr int kBlueWhite = 9;   // 0 blue, 1 white
constexpr int kReturnDate = 10;
constexpr int kYear = 15;
constexpr int kFixedSheets = 360;  // rows: the sheet kinds of the record
constexpr int kSelected = 371;
constexpr int kStoredSelection = 373;
constexpr int kSheetKind = 375;

struct DemoRecord {
    const char* code;
    const char* name;
    int year, month, day;
    int returnKind;
    int returnInfo;
    int blueWhite;
    int completion;
    const char* comment;
    const char* password;    // null for none
    std::vector<int> kinds;  // the statement kinds selected
};

// Varied so that sorting and filtering show something; the last one selects
// no statement the export carries.
const std::vector<DemoRecord>& Records()
{
    static const std::vector<DemoRecord> records = {
        {"1001", "山田 太郎", 2024, 3, 15, 0, 1, 0, 0, "", nullptr, {70}},
        {"1002", "佐藤 花子", 2024, 3, 12, 0, 1, 1, 1, "確認待ち", nullptr, {110, 130}},
        {"1003", "鈴木 一郎", 2023, 3, 14, 1, 1, 0, 2, "前年分の修正", kVantaDemoPassword, {70, 90}},
        {"1004", "高橋 農園", 2024, 3, 8, 0, 1, 0, 0, "農業所得", nullptr, {100}},
        {"2001", "伊藤 商店", 2022, 3, 15, 0, 2, 1, 2, "", nullptr, {145}},
        {"2002", "渡辺 洋子", 2024, 2, 28, 0, 3, 1, 0, "決算書なし", nullptr, {}},
    };
    return records;
}

const int kAllKinds[] = {70, 80, 90, 100, 110, 120, 130, 140, 145};

// Every record has a row for each statement kind the export carries (blue:
// 70 business, 80 other business, 90 real estate, 100 agriculture; white: 110
// to 145 likewise and 145 miscellaneous), selected or not.
std::string LastError() { return CommCreateErrorInfo().message.GetString(); }

CCmxIsValueString Text(const char* text)
{
    CCmxIsValueString value;
    value = text;
    return value;
}

std::string ExeFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "./";
    const std::string path(buffer, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

// Stores one record through the data model: the groups of a record are made
// empty, filled and written in one transaction with the record's row of the
// record list.
bool StoreRecord(const std::string& server, const std::string& mapPath, const DemoRecord& r, std::string& error)
{
    CIDObject::zInitializeIDObject();
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetStructAutoGrow(1);
    CIDObject::zSetIDExceptionMode(0);
    CRvDataModelCtrl writer(0, mapPath.c_str());
    writer.DBInitialize(server.c_str(), kVantaDemoDatabaseId);
    if (!writer.DBOpen()) {
        error = "cannot open the demo database: " + LastError();
        return false;
    }
    long key = 0;
    std::vector<std::unique_ptr<CIDObject>> standIns;
    bool ok = writer.DataCreate(&key) != 0;
    if (!ok)
        error = "cannot make a record: " + LastError();
    const char* groups[] = {"CommonData", "CommonData2", "FixData", "SheetSelData", "MainData", "SinkokusyoX2"};
    if (ok) {
        writer.SetDataKey(key);
        for (const char* group : groups)
            writer.GroupModelCreate(group, 0);
        // Items of the basic information that the data model does not make
        // yet get plain input objects of ours, so that the record and its row
        // of the record list hold them all the same.
        for (int id : {kReturnInfo, kBlueWhite, kYear})
            if (!CIDObject::zGetIDObject(id, 0))
                standIns.push_back(std::make_unique<CIDInputNumber>(id));
        if (!CIDObject::zGetIDObject(kReturnDate, 0))
            standIns.push_back(std::make_unique<CIDInputDate>(kReturnDate));
        CIDObject::zSetStringValue(kClientCode, 0, Text(r.code));
        CIDObject::zSetStringValue(kClientName, 0, Text(r.name));
        CIDObject::zSetBCDValue(kReturnKind, 0, CCmxIsValueBCD(r.returnKind));
        CIDObject::zSetBCDValue(kReturnInfo, 0, CCmxIsValueBCD(r.returnInfo));
        CIDObject::zSetBCDValue(kBlueWhite, 0, CCmxIsValueBCD(r.blueWhite));
        CIDObject::zSetDateValue(kReturnDate, 0, CCmxIsValueFmDate(r.year, r.month, r.day));
        CIDObject::zSetBCDValue(kYear, 0, CCmxIsValueBCD(r.year));
        const int kinds = static_cast<int>(sizeof kAllKinds / sizeof *kAllKinds);
        CIDObject::zSetArraySize(kFixedSheets, kinds);
        CIDObject::zSetArraySize(kSheetKind, kinds);
        CIDObject::zSetArraySize(kSelected, kinds);
        CIDObject::zSetArraySize(kStoredSelection, kinds);
        for (int row = 0; row < kinds; ++row) {
            const int kind = kAllKinds[row];
            bool selected = false;
            for (int k : r.kinds)
                selected = selected || k == kind;
            CIDObject::zSetBCDValue(kFixedSheets, row, CCmxIsValueBCD(kind));
            CIDObject::zSetBCDValue(kSheetKind, row, CCmxIsValueBCD(kind));
            CIDObject::zSetBOOLValue(kSelected, row, CCmxIsValueBOOL(selected ? 1 : 0));
            CIDObject::zSetBOOLValue(kStoredSelection, row, CCmxIsValueBOOL(selected ? 1 : 0));
        }
        writer.StartTransaction();
        for (const char* group : groups)
            if (ok && !writer.GroupModelWrite(group)) {
                error = std::string("cannot write ") + group + ": " + LastError();
                ok = false;
            }
        CPravDataProperty property;
        property.m_nCompletionFlag = r.completion;
        property.m_strComment = r.comment;
        if (ok && !writer.SetDataManage(property, 0)) {
            error = "cannot write the record list row: " + LastError();
            ok = false;
        }
        if (ok && !writer.Commit()) {
            error = "cannot commit a record: " + LastError();
            ok = false;
        }
        if (!ok)
            writer.RollBack();
        writer.GroupModelAllDestroy();
        standIns.clear();
    }
    writer.DBClose();
    CIDObject::zInitializeIDObject();
    if (ok && r.password) {
        CGrauderPtr<CPravDataManage> manage;
        CGrauderPtr<CPravDatabase> db;
        ok = PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) && manage->OpenBusiness("SYOTOKU", "Rv52") &&
             manage->Connect(server.c_str(), 1) && manage->OpenDatabase(kVantaDemoDatabaseId, db.Out(), 0) &&
             db->SetPassword(key, r.password);
        if (!ok)
            error = "cannot set the password of a record: " + LastError();
    }
    return ok;
}

// The business operators of the records, with engagement dates and remarks
// for the advanced filter. The table may not be there yet: a refusal is
// passed over.
void StoreBusinessOperators(const std::string& server)
{
    const CString reserveNames[3] = {"担当者", "地区", "紹介元"};
    VorrSetReserveFieldNames(server.c_str(), kVantaDemoDatabaseId, reserveNames);
    struct Bop {
        const char* code;
        const char* name;
        int startYear;  // 0: not set
        const char* reserve1;
        const char* reserve2;
        const char* remarks;
    };
    const Bop bops[] = {
        {"1001", "山田 太郎", 2019, "田中", "東地区", "毎年3月に来所"},
        {"1002", "佐藤 花子", 2021, "田中", "西地区", ""},
        {"1003", "鈴木 一郎", 0, "木村", "東地区", "修正申告あり"},
        {"1004", "高橋 農園", 2015, "木村", "北地区", "農業"},
        {"2001", "伊藤 商店", 2010, "田中", "南地区", ""},
        {"2002", "渡辺 洋子", 2023, "", "西地区", "新規"},
    };
    for (const Bop& b : bops) {
        CVorrBusinessOperator bop;
        bop.m_strCode = b.code;
        bop.m_strName = b.name;
        if (b.startYear)
            bop.m_dtEngagementStart = COleDateTime(b.startYear, 4, 1, 0, 0, 0);
        bop.m_strReserve[0] = b.reserve1;
        bop.m_strReserve[1] = b.reserve2;
        bop.m_strRemarks = b.remarks;
        if (!VorrPutBusinessOperator(server.c_str(), kVantaDemoDatabaseId, bop))
            return;
    }
}

// A settings text value: quoted, with backslash and quote escaped (UTF-8).
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

bool WriteSettings(const fs::path& made, const fs::path& final, std::string& error)
{
    const fs::path settings = made / "settings";
    const fs::path program = made / "program";
    std::error_code ec;
    fs::create_directories(settings, ec);
    fs::create_directories(program, ec);
    std::ofstream(program / "Rv52", std::ios::binary) << "";
    std::ofstream(program / "Rv52.version", std::ios::binary) << "ProductVersion=52.1.0.1\n";
    std::ofstream out(settings / "user.settings", std::ios::binary);
    out << "# The demo's settings: the suite's server and the product's folders.\n"
        << "[Common\\Vorrine]\n"
        << "string \"Server\" = " << Quoted((final / "server").string()) << "\n"
        << "[SYOTOKU\\Rv52]\n"
        << "string \"CurrentFolder\" = " << Quoted(final.string()) << "\n"
        << "string \"ProgramFolder\" = \"program\"\n";
    out.close();
    if (!out) {
        error = "cannot write the settings in " + settings.string();
        return false;
    }
    return true;
}

}  // namespace

namespace {
fs::path Absolute(const std::string& folder)
{
    std::error_code ec;
    return fs::absolute(fs::path(folder), ec).lexically_normal();
}
}  // namespace

std::string VantaDemoServerFolder(const std::string& folder) { return (Absolute(folder) / "server").string(); }
std::string VantaDemoSettingsFolder(const std::string& folder) { return (Absolute(folder) / "settings").string(); }

bool VantaMakeDemoServer(const std::string& folder, std::string& error, const std::string& mapPath)
{
    error.clear();
    if (folder.empty()) {
        error = "no demo folder given";
        return false;
    }
    std::error_code ec;
    const fs::path final = Absolute(folder);
    if (fs::exists(final / "settings" / "user.settings", ec))
        return true;
    if (fs::exists(final, ec) && !fs::is_empty(final, ec)) {
        error = "the folder " + final.string() + " exists and is not a demo folder; it is left as it is";
        return false;
    }
    const std::string map = mapPath.empty() ? ExeFolder() + "Rv52Data.map" : mapPath;
    if (!fs::is_regular_file(map, ec)) {
        error = "the item map " + map + " is missing (build the project first)";
        return false;
    }
    fs::create_directories(final.parent_path(), ec);
    const fs::path made = final.parent_path() / (final.filename().string() + ".making-" + std::to_string(::getpid()));
    fs::remove_all(made, ec);
    const fs::path server = made / "server";
    if (!fs::create_directories(server, ec)) {
        error = "cannot make the folder " + server.string() + ": " + ec.message();
        return false;
    }
    // The server's files hold the records: the folder is its owner's alone.
    fs::permissions(server, fs::perms::owner_all, ec);
    // The database's key lies in the machine settings folder: the demo's
    // own settings folder, which moves with the demo folder (unless
    // VANTA_KEY_DIR names a key folder of its own).
    fs::create_directories(made / "settings", ec);
    const char* before = std::getenv("VANTA_SETTINGS_DIR");
    const std::string savedSettings = before ? before : "";
    ::setenv("VANTA_SETTINGS_DIR", (made / "settings").c_str(), 1);
    struct RestoreSettings {
        const std::string& saved;
        bool had;
        ~RestoreSettings()
        {
            if (had)
                ::setenv("VANTA_SETTINGS_DIR", saved.c_str(), 1);
            else
                ::unsetenv("VANTA_SETTINGS_DIR");
        }
    } restore{savedSettings, before != nullptr};
    bool ok = true;
    {
        CVorrCommonDatabase common;
        if (!common.Open(server.c_str(), 1) ||
            !common.CreateDatabase(kVantaDemoDatabaseId, kVantaDemoDatabaseName, 1)) {
            error = "cannot make the demo database: " + LastError();
            ok = false;
        }
    }
    for (const DemoRecord& record : Records())
        ok = ok && StoreRecord(server.string(), map, record, error);
    if (ok)
        StoreBusinessOperators(server.string());
    ok = ok && WriteSettings(made, final, error);
    if (ok) {
        fs::remove(final, ec);  // an empty folder of that name
        fs::rename(made, final, ec);
        if (ec) {
            error = "cannot rename " + made.string() + " to " + final.string() + ": " + ec.message();
            ok = false;
        }
    }
    if (!ok)
        fs::remove_all(made, ec);
    return ok;
}
