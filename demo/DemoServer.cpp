#include "demo/DemoServer.h"

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "fields/IDObject.h"
#include "storage/ArnwSession.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/PravDataManage.h"
#include "storage/VorrBusinessOperator.h"
#include "storage/VorrCommonDatabase.h"
#include "platform/process/DataFolder.h"
#include "platform/text/Convert.h"

#include <algorithm>
#include <climits>
#include <cstring>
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
constexpr int kFixedSheets = 360;  // rows: the sheet kinds of the record
constexpr int kSelected = 371;
constexpr int kStoredSelection = 373;
constexpr int kSheetKind = 375;

// Varied so that sorting and filtering show something; the last one selects
// no statement the export carries.
std::vector<VantaDemoRecord> MakeRecords()
{
    // A blue agricultural statement: taxes and dues, fertiliser.
    const std::vector<VantaDemoInput> agriculture = {{4591, 0, "80000"}, {4594, 0, "150000"}};
    // A white miscellaneous-business statement: other sales, taxes and dues,
    // sundry expenses.
    const std::vector<VantaDemoInput> miscellaneous = {{5664, 0, "2400000"}, {5679, 0, "30000"}, {5700, 0, "12000"}};
    return {
        {"1001", "山田 太郎", 2024, 3, 15, 0, 1, 0, 0, "", nullptr, {70, 90}, VantaDemoBlueInputs()},
        {"1002", "佐藤 花子", 2024, 3, 12, 0, 1, 1, 1, "確認待ち", nullptr, {110, 130}, VantaDemoWhiteInputs()},
        {"1003", "鈴木 一郎", 2023, 3, 14, 1, 1, 0, 2, "前年分の修正", kVantaDemoPassword, {70, 90},
         VantaDemoBlueInputs()},
        {"1004", "高橋 農園", 2024, 3, 8, 0, 1, 0, 0, "農業所得", nullptr, {100}, agriculture},
        {"2001", "伊藤 商店", 2022, 3, 15, 0, 2, 1, 2, "", nullptr, {145}, miscellaneous},
        {"2002", "渡辺 洋子", 2024, 2, 28, 0, 3, 1, 0, "決算書なし", nullptr, {}, {}},
    };
}

const int kAllKinds[] = {70, 80, 90, 100, 110, 120, 130, 140, 145};

// Every record has a row for each statement kind the export carries (blue:
// 70 business, 80 other business, 90 real estate, 100 agriculture; white: 110
// to 145 likewise and 145 miscellaneous), selected or not.
// The database layer's reason in UTF-8, as the paths of the demo's own
// messages are.
std::string LastError()
{
    const std::string cp932 = CommCreateErrorInfo().message.GetString();
    std::string utf8;
    return Cp932ToUtf8(cp932, utf8) ? utf8 : cp932;
}

CCmxIsValueString Text(const char* text)
{
    CCmxIsValueString value;
    value = text;
    return value;
}


// The group of each statement kind, and the detail groups that hang on it.
struct KindGroups {
    int kind;
    std::vector<const char*> groups;
};
const KindGroups kKindGroups[] = {
    {70, {"AoAoIppanEi", "GenkaEiMeiData"}},   {80, {"AoIppanSo", "GenkaTaMeiData"}},
    {90, {"AoFudousan", "GenkaFuMeiData", "FudousanMeiData"}},
    {100, {"AoNougyou", "GenkaNoMeiData"}},    {110, {"SiIppanEi", "GenkaEiMeiData"}},
    {120, {"SiIppanSo", "GenkaTaMeiData"}},    {130, {"SiFudousan", "GenkaFuMeiData", "FudousanMeiData"}},
    {140, {"SiNougyou", "GenkaNoMeiData"}},    {145, {"SiIppanZa", "GenkaZaMeiData"}},
};

// Sets one input as typed: the rows of a repeating item come from its row
// group; an input-or-calculated item is switched to its mode first.
bool SetInput(const VantaDemoInput& in, std::string& error)
{
    CIDObject* any = CIDObject::zGetGrowIDObject(in.id);
    if (!any)
        any = CIDObject::zGetIDObject(in.id, 0);
    if (!any) {
        error = "the record has no item " + std::to_string(in.id);
        return false;
    }
    if (CIDObject::zIsGrowType(in.id) && CIDObject::zGetArraySize(in.id) <= in.row) {
        const int group = any->GetStructParent();
        CIDObject::zSetArraySize(group != -1 ? group : in.id, in.row + 1);
    }
    CIDObject* obj = CIDObject::zGetIDObject(in.id, in.row);
    if (!obj) {
        error = "item " + std::to_string(in.id) + " has no row " + std::to_string(in.row);
        return false;
    }
    CIDInputCalc* ic = nullptr;
    IDC_IC_MODE before = 0;
    if (in.mode) {
        ic = dynamic_cast<CIDInputCalc*>(obj);
        if (!ic) {
            error = "item " + std::to_string(in.id) + " is not input or calculated";
            return false;
        }
        before = ic->GetICMode();
        ic->SetICMode(static_cast<IDC_IC_MODE>(in.mode));
    }
    if (!in.value)
        return true;  // the mode alone
    int taken = 0;
    switch (obj->GetDataType()) {
    case CMX_VALUE_BCD: taken = CIDObject::zSetBCDValue(in.id, in.row, CCmxIsValueBCD(in.value)); break;
    case CMX_VALUE_STRING: taken = CIDObject::zSetStringValue(in.id, in.row, Text(in.value)); break;
    default: error = "item " + std::to_string(in.id) + " takes no figure or text"; return false;
    }
    // A value the item cannot hold is refused: the item keeps its value and
    // its mode, and the registry's message says what it takes.
    CIDIdx where;
    CString refusal;
    if (!taken && CIDObject::zGetRefusal(where, refusal)) {
        if (ic)
            ic->SetICMode(before);
        if (!Cp932ToUtf8(refusal.GetString(), error))
            error = refusal.GetString();
        return false;
    }
    return true;
}

}  // namespace

bool VantaSetDemoInput(const VantaDemoInput& input, std::string& error) { return SetInput(input, error); }

const std::vector<VantaDemoInput>& VantaDemoBlueInputs()
{
    static const std::vector<VantaDemoInput> inputs = [] {
        std::vector<VantaDemoInput> in;
        // Business statement, page 2: the monthly sales and purchases.
        for (int id = 3973; id <= 3983; ++id)
            in.push_back({id, 0, "1000000"});
        in.push_back({3984, 0, "1234567"});
        for (int id = 3989; id <= 4000; ++id)
            in.push_back({id, 0, "400000"});
        const std::vector<VantaDemoInput> rest = {
            // Page 1: inventories, expenses, the interest switched to input,
            // two free expense lines and sundries.
            {3898, 0, "500000"},
            {3901, 0, "600000"},
            {3904, 0, "120000"},
            {3907, 0, "85000"},
            {3908, 0, "96000"},
            {3918, 0, "18000", 2},
            {3921, 0, "会費"},
            {3922, 0, "36000"},
            {3923, 0, "図書費"},
            {3924, 0, "12000"},
            {3933, 0, "45000"},
            // Page 2: two wage rows and two rent rows.
            {4038, 0, "2400000"},
            {4039, 0, "200000"},
            {4038, 1, "1800000"},
            {4061, 0, "600000"},
            {4061, 1, "240000"},
            // Rental rows: two lettings for the whole year, then their subtotal.
            {3800, 0, "0"},
            {3818, 0, "200000"},
            {3822, 0, "200000"},
            {3800, 1, "0"},
            {3818, 1, "100000"},
            {3800, 2, "1"},
            {3837, 2, "0"},
            // Real-estate statement, page 1.
            {4293, 0, "180000"},
            {4294, 0, "42000"},
            {4295, 0, "150000"},
            {4300, 0, "管理費"},
            {4301, 0, "240000"},
            {4302, 0, "清掃費"},
            {4303, 0, "60000"},
            {4310, 0, "15000"},
            {4290, 0, "駐車場"},
        };
        in.insert(in.end(), rest.begin(), rest.end());
        return in;
    }();
    return inputs;
}

const std::vector<VantaDemoInput>& VantaDemoWhiteInputs()
{
    static const std::vector<VantaDemoInput> inputs = {
        // White business statement: sales rows and other sales, inventories,
        // one purchase row, expenses (the rent switched to input), a free line.
        {5161, 0, "3000000"},
        {5161, 1, "1500000"},
        {5112, 0, "500000"},
        {5016, 0, "30000"},
        {5019, 0, "200000"},
        {5169, 0, "1200000"},
        {5022, 0, "250000"},
        {5026, 0, "100000"},
        {5029, 0, "360000", 2},
        {5031, 0, "60000"},
        {5033, 0, "72000"},
        {5035, 0, "48000"},
        {5042, 0, "組合費"},
        {5043, 0, "24000"},
        {5052, 0, "15000"},
        // One letting for the whole year.
        {3800, 0, "0"},
        {3818, 0, "150000"},
        // White real-estate statement.
        {5217, 0, "20000"},
        {5220, 0, "90000"},
        {5221, 0, "30000"},
        {5223, 0, "管理料"},
        {5224, 0, "120000"},
        {5225, 0, "8000"},
    };
    return inputs;
}

const std::vector<VantaDemoRecord>& VantaDemoRecords()
{
    static const std::vector<VantaDemoRecord> records = MakeRecords();
    return records;
}

bool VantaStoreDemoRecord(const std::string& server, const char* database, const std::string& mapPath,
                          const VantaDemoRecord& r, long& key, std::string& error)
{
    CIDObject::zInitializeIDObject();
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetStructAutoGrow(1);
    CIDObject::zSetIDExceptionMode(0);
    CRvDataModelCtrl writer(0, mapPath.c_str());
    writer.DBInitialize(server.c_str(), database);
    if (!writer.DBOpen()) {
        error = "cannot open the database: " + LastError();
        return false;
    }
    key = 0;
    bool ok = writer.DataCreate(&key) != 0;
    if (!ok)
        error = "cannot make a record: " + LastError();
    std::vector<const char*> groups = {"CommonData", "CommonData2", "FixData", "SheetSelData", "MainData",
                                       "SinkokusyoX2"};
    for (const KindGroups& k : kKindGroups)
        for (int kind : r.kinds)
            if (kind == k.kind)
                for (const char* g : k.groups)
                    if (std::find_if(groups.begin(), groups.end(), [&](const char* x) {
                            return std::strcmp(x, g) == 0;
                        }) == groups.end())
                        groups.push_back(g);
    if (ok) {
        writer.SetDataKey(key);
        for (const char* group : groups)
            writer.GroupModelCreate(group, 0);
        CIDObject::zSetStringValue(kClientCode, 0, Text(r.code));
        CIDObject::zSetStringValue(kClientName, 0, Text(r.name));
        CIDObject::zSetBCDValue(kReturnKind, 0, CCmxIsValueBCD(r.returnKind));
        CIDObject::zSetBCDValue(kReturnInfo, 0, CCmxIsValueBCD(r.returnInfo));
        CIDObject::zSetBCDValue(kBlueWhite, 0, CCmxIsValueBCD(r.blueWhite));
        CIDObject::zSetDateValue(kReturnDate, 0, CCmxIsValueFmDate(r.year, r.month, r.day));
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
        for (const VantaDemoInput& in : r.inputs)
            ok = ok && SetInput(in, error);
        CIDObject::zCalcAll();
        if (ok)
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
    }
    writer.DBClose();
    CIDObject::zInitializeIDObject();
    if (ok && r.password) {
        CGrauderPtr<CPravDataManage> manage;
        CGrauderPtr<CPravDatabase> db;
        ok = PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) && manage->OpenBusiness("SYOTOKU", "Rv52") &&
             manage->Connect(server.c_str(), 1) && manage->OpenDatabase(database, db.Out(), 0) &&
             db->SetPassword(key, r.password);
        if (!ok)
            error = "cannot set the password of a record: " + LastError();
    }
    return ok;
}

namespace {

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
    // The file is UTF-8, like every settings file.
    const char* const loginName = reinterpret_cast<const char*>(u8"デモ 太郎");
    out << "# The demo's settings: the suite's server, the product's folders, and the\n"
        << "# cloud client installed and logged in (the business-operator database list\n"
        << "# of the record list, F3, asks for both).\n"
        << "[VESK\\Vesk]\n"
        << "string \"TarnProductCode\" = \"VANTA-DEMO\"\n"
        << "[VESK\\Vesk\\Login]\n"
        << "dword \"State\" = 1\n"
        << "string \"LoginName\" = " << Quoted(loginName) << "\n"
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

// Makes and lists the demo's business-operator database on the open common
// database, with its records and business operators.
bool MakeDemoDatabase(CVorrCommonDatabase& common, const std::string& map, int isDefault, std::string& error)
{
    const std::string server = common.GetServer().GetString();
    if (!common.CreateDatabase(kVantaDemoDatabaseId, kVantaDemoDatabaseName, isDefault)) {
        error = "cannot make the demo database: " + LastError();
        return false;
    }
    for (const VantaDemoRecord& record : VantaDemoRecords()) {
        long key = 0;
        if (!VantaStoreDemoRecord(server, kVantaDemoDatabaseId, map, record, key, error))
            return false;
    }
    StoreBusinessOperators(server);
    return true;
}

// The item map the data model reads: the one given, else the installed one.
bool ItemMap(const std::string& mapPath, std::string& map, std::string& error)
{
    std::error_code ec;
    map = mapPath.empty() ? ProcessDataFolder() + "Rv52Data.map" : mapPath;
    if (fs::is_regular_file(map, ec))
        return true;
    error = "the item map " + map + " is missing (build the project first)";
    return false;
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
    std::string map;
    if (!ItemMap(mapPath, map, error))
        return false;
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
        if (!common.Open(server.c_str(), 1)) {
            error = "cannot make the demo database: " + LastError();
            ok = false;
        }
        ok = ok && MakeDemoDatabase(common, map, 1, error);
    }
    ok = ok && WriteSettings(made, final, error);
    // The connections this process keeps are closed before the folder
    // moves: the last one writes the -wal into the database file and removes
    // it under the folder's present name, so that the demo database is its
    // file alone (as a copy of it is a backup).
    CArnwSession1::CloseKeptConnections();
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

namespace {

// 1 when the server has its common database, 0 when it has none yet, -1 when
// that cannot be told (the reason recorded).
int CommonDatabaseExists(const std::string& server)
{
    CArnwSession1 common;
    if (common.OpenCommon(server, false))
        return 1;
    if (std::string(CommCreateErrorInfo().code.GetString()) != DbCode::kNoDatabase)
        return -1;
    DbClearError();
    return 0;
}

// The key file of the demo database, from the key ID the database records.
std::string DemoKeyFile(const std::string& server)
{
    CArnwSession1 db;
    if (!db.OpenDatabase(server, kVantaDemoDatabaseId, false))
        return std::string();
    CArnwStatement* read = db.Prepare("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = 'KeyID'");
    std::string id;
    if (read) {
        read->Reset();
        if (read->Step() == CArnwStatement::Row)
            id = read->ColumnText(0);
        read->Reset();
    }
    return id.empty() ? std::string() : DbKeyFileOfId(id);
}

}  // namespace

bool VantaMakeDemoDatabases(const std::string& serverName, VantaDemoDatabases& result, std::string& error,
                            const std::string& mapPath)
{
    error.clear();
    result = VantaDemoDatabases();
    if (serverName.empty()) {
        error = "no server given";
        return false;
    }
    // A name of libpq's forms (a URI, parameters) may carry a password and
    // is no folder: refused before it is made absolute, while the layer's
    // masking still knows it, and quoted only as far as its mark.
    if (!DbIsClusterServer(serverName) && DbServerForMessage(serverName) != serverName) {
        error = "the server " + DbServerForMessage(serverName) +
                " is not a data folder (a name holding \"://\" or \"=\" is not taken for one); name a data "
                "folder by its path, a PostgreSQL server as pg:SERVICE or pg://HOST[:PORT]";
        return false;
    }
    // A data folder is named in the settings by its absolute path.
    const std::string server = DbIsClusterServer(serverName) ? serverName : Absolute(serverName).string();
    result.server = server;
    // Messages quote the server only through the layer's masking: a
    // password typed into a cluster's name never shows.
    const std::string shown = DbServerForMessage(server);
    std::string map;
    if (!ItemMap(mapPath, map, error))
        return false;
    bool ok = true;
    {
        CVorrCommonDatabase common;
        const int hadCommon = CommonDatabaseExists(server);
        if (hadCommon < 0 || !common.Open(server.c_str(), 1)) {
            error = "cannot open or make the common database of " + shown + ": " + LastError();
            ok = false;
        }
        result.madeCommon = ok && hadCommon == 0;
        CArray<CVorrBopDBInfo> listed;
        if (ok && !common.GetBopDBInfoArray(listed)) {
            error = "cannot read the list of databases of " + shown + ": " + LastError();
            ok = false;
        }
        bool there = false;
        for (INT_PTR i = 0; ok && i < listed.GetSize(); ++i)
            there = there || listed[i].m_strDBName == kVantaDemoDatabaseId;
        result.madeDatabase = ok && !there;
        // The demo database is the default one of a server that lists no
        // other; an office's own default stays its default.
        if (ok && !there)
            ok = MakeDemoDatabase(common, map, listed.GetSize() == 0 ? 1 : 0, error);
    }
    if (ok) {
        result.keyFile = DemoKeyFile(server);
        if (result.keyFile.empty()) {
            error = "cannot read the key of the demo database of " + shown + ": " + LastError();
            ok = false;
        }
    }
    CArnwSession1::CloseKeptConnections();
    if (!ok && result.madeDatabase)
        error += " (the demo database " + std::string(kVantaDemoDatabaseId) + " of " + shown +
                 " is made in part: remove it before the next try)";
    return ok;
}
