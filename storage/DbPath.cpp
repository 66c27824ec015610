#include "storage/DbPath.h"
#include "storage/DbKeyPlace.h"

#include "storage/ArnwEngine.h"
#include "storage/DbError.h"

#include "platform/settings/Settings.h"
#include "platform/text/Convert.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

std::string DbNativePath(std::string_view cp932Path)
{
    bool ascii = true;
    for (char c : cp932Path)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return std::string(cp932Path);
    std::string utf8;
    if (Cp932ToUtf8(cp932Path, utf8))
        return utf8;
    return std::string(cp932Path);
}

namespace {

bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool DbIsDatabaseName(std::string_view name)
{
    if (name.empty() || name.size() > 64 || name[0] == '-')
        return false;
    for (char c : name)
        if (!IsAlpha(c) && !IsDigit(c) && c != '_' && c != '-')
            return false;
    return true;
}

bool DbIsIdentifier(std::string_view name)
{
    if (name.empty() || name.size() > 63 || !(IsAlpha(name[0]) || name[0] == '_'))
        return false;
    for (char c : name)
        if (!IsAlpha(c) && !IsDigit(c) && c != '_')
            return false;
    return true;
}

std::string DbJoin(const std::string& server, const std::string& file)
{
    if (server.empty())
        return file;
    if (server.back() == '/')
        return server + file;
    return server + "/" + file;
}

std::string DbDatabaseFile(const std::string& server, const std::string& database)
{
    return DbJoin(server, database + ".db");
}

DbKeyPlace DbKeyPlacement()
{
    if (const char* dir = std::getenv("VANTA_KEY_DIR"); dir && dir[0])
        return {dir, false};
    CSettingsKey key;
    CString shared;
    if (key.Open("Common", "Arnwick") && key.GetMachineString("", "KeyFolder", shared) && shared.GetString()[0] == '/') {
        std::string folder = shared.GetString();
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return {folder, true};
    }
    if (const char* dir = std::getenv("VANTA_SETTINGS_DIR"); dir && dir[0])
        return {std::string(dir) + "/keys", false};
    const std::string data = SettingsUserDataFolder();
    return {(data.empty() ? std::string(".") : data) + "/keys", false};
}

std::string DbKeyFolder() { return DbKeyPlacement().folder; }

bool DbIsSharedKeyFile(const std::string& keyFile)
{
    const DbKeyPlace place = DbKeyPlacement();
    const std::size_t slash = keyFile.rfind('/');
    return place.shared && slash != std::string::npos && keyFile.substr(0, slash) == place.folder;
}

bool DbIsKeyId(std::string_view keyId)
{
    if (keyId.size() != 32)
        return false;
    for (char c : keyId)
        if (!IsDigit(c) && !(c >= 'a' && c <= 'f'))
            return false;
    return true;
}

std::string DbKeyFileOfId(const std::string& keyId) { return DbKeyFolder() + "/" + keyId + ".key"; }

std::string DbLegacyKeyFile(const std::string& databaseFile) { return databaseFile + ".key"; }

std::string DbCommonFile(const std::string& server) { return DbJoin(server, "common.db"); }

namespace {

int PathState(const std::string& path, bool folder)
{
    struct stat st;
    if (::stat(DbNativePath(path).c_str(), &st) != 0)
        return errno == EACCES || errno == EPERM ? -1 : 0;
    if (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
        return 0;
    return ::access(DbNativePath(path).c_str(), folder ? (R_OK | X_OK) : R_OK) == 0 ? 1 : -1;
}

}  // namespace

int DbFolderState(const std::string& folder) { return PathState(folder, true); }
int DbFileState(const std::string& file) { return PathState(file, false); }

bool DbIsClusterServer(std::string_view server) { return server.substr(0, 3) == "pg:"; }

const char* DbClusterCommonDatabase() { return "vanta_common"; }

bool DbClusterAllowsName(std::string_view name)
{
    return DbIsDatabaseName(name) && name.size() <= 63 && name != "postgres" && name != "template0" &&
           name != "template1";
}

std::string DbClusterNameAdvice()
{
    return "「pg:」に続けてサービス名（例「pg:office」）か、「pg://」に続けてホストとポート（例「pg://db.example:5432」）";
}

bool DbCheckServerFolder(const std::string& folder, const char* module)
{
    // A URI or libpq's parameters may carry a password: the name is quoted
    // only up to the mark that shows it is no folder.
    const std::string shown = DbServerForMessage(folder);
    if (shown != folder)
        return DB_FAIL(module,
                       "サーバー「" + shown +
                           "」はデータフォルダーの名前になりません（「://」か「=」を含む名前、「PG:」のように大文字で"
                           "書いた「pg:」で始まる名前はフォルダーとみなしません）。設定のサーバーには、データフォルダー"
                           "ならそのパスを、データベースサーバーなら" +
                           DbClusterNameAdvice() + "を書いてください。",
                       DbCode::kBadName);
    const int state = folder.empty() ? 0 : DbFolderState(folder);
    if (state < 0)
        return DB_FAIL(module,
                       "サーバーのフォルダー「" + folder +
                           "」に入る権限がありません。管理者にフォルダーの持ち主とモードを確かめてもらってください。",
                       DbCode::kNoAccess);
    if (state == 0)
        return DB_FAIL(module,
                       "サーバーのフォルダー「" + folder +
                           "」がありません。設定のサーバー（キー「Common\\Vorrine」の値「Server」）を確かめてください。",
                       DbCode::kNoServer);
    return DbCheckLocalFolder(folder, module);
}

namespace {

long StatfsType(const std::string& nativeFolder)
{
    struct statfs fs;
    if (::statfs(nativeFolder.c_str(), &fs) != 0)
        return -1;
    return static_cast<long>(fs.f_type);
}

DbFileSystemProbe g_fileSystemProbe = StatfsType;

}  // namespace

void DbSetFileSystemProbe(DbFileSystemProbe probe) { g_fileSystemProbe = probe ? probe : StatfsType; }

bool DbIsNetworkFileSystem(long type)
{
    // The magic numbers of linux/magic.h and of the file systems' own sources.
    switch (static_cast<unsigned long>(type) & 0xFFFFFFFFul) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2 and later (the smb3 driver)
    case 0x564C:      // NCP (NetWare)
    case 0x73757245:  // Coda
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x01021997:  // 9P (v9fs)
    case 0x00C36400:  // Ceph
    case 0x0BD00BD0:  // Lustre
        return true;
    default: return false;
    }
}

bool DbCheckLocalFolder(const std::string& folder, const char* module)
{
    if (!DbIsNetworkFileSystem(g_fileSystemProbe(DbNativePath(folder.empty() ? "." : folder))))
        return true;
    return DB_FAIL(module,
                   "データフォルダー「" + folder +
                       "」はネットワーク上のファイルシステム（NFS、SMB など）にあります。"
                       "このような場所のデータベースは複数のパソコンから使うと壊れるため、開けません。"
                       "データフォルダーはこのパソコンのディスクに置いてください。"
                       "複数のパソコンで記録を共有するには、PostgreSQL のサーバーを共有してください。",
                   DbCode::kBadName);
}

std::string DbNoAccessToDatabaseText(const std::string& databaseFile)
{
    return "データベース「" + databaseFile +
           "」を読み書きする権限がありません。管理者にファイルの持ち主とモードを確かめてもらってください。";
}

namespace {

// Whether a failure is told as a save's: the write of one record, or
// anything that fails inside a save under way.
bool Saving(bool saving) { return saving || DbSaveScope::Saving(); }

// A failure of a save (not made, "save again") or of another operation
// ("do it again"): text, then what to do before it is done again (a clause
// ending in "てから", or empty).
DbFailure Refused(const char* code, std::string text, bool saving, const std::string& before)
{
    DbFailure f;
    f.code = code;
    f.text = std::move(text);
    saving = Saving(saving);
    f.outcome = saving ? DbSaveOutcome::NotMade : DbSaveOutcome::None;
    f.advice = before + (before.empty() ? "もう一度" : "、もう一度") + (saving ? "保存してください。" : "やり直してください。");
    return f;
}

}  // namespace

DbFailure DbBusyFailure(const std::string& database, bool cluster, int seconds, bool saving)
{
    const std::string who = cluster ? "ほかのパソコンかプログラム" : "このデータフォルダーのほかのプログラム";
    const std::string waited = std::to_string(seconds) + " 秒待っても";
    if (saving)
        return Refused(DbCode::kBusy,
                       who + "がデータベース「" + database + "」に保存しているため、" + waited + "書き込めませんでした。",
                       true, "しばらくしてから");
    // A write for a save under way that is not the record's own (the schema
    // brought up first) waited for whatever held the database.
    if (Saving(false))
        return Refused(DbCode::kBusy,
                       who + "がデータベース「" + database + "」を使っているため、" + waited + "書き込めませんでした。",
                       true, "しばらくしてから");
    return Refused(DbCode::kBusy,
                   who + "がデータベース「" + database + "」を使っているため、" + waited + "続けられませんでした。",
                   false, "しばらくしてから");
}

DbFailure DbConnectionLostFailure(const std::string& database, bool saving, const std::string& reason)
{
    const std::string lost = "データベースサーバーとの接続が切れたため、データベース「" + database + "」";
    DbFailure f = Refused(DbCode::kNoServer,
                          lost + (Saving(saving) ? "に保存できませんでした。" : "での処理を続けられませんでした。"),
                          saving, "サーバーが動いているか確かめてから");
    f.reason = reason;
    return f;
}

DbFailure DbNoAnswerFailure(const std::string& database, bool saving, int seconds)
{
    return Refused(DbCode::kNoAnswer,
                   "データベースサーバーが " + std::to_string(seconds) + " 秒待っても答えないため、データベース「" +
                       database + "」との接続を切りました。",
                   saving, "サーバーが動いているか、ネットワークがつながっているかを確かめてから");
}

DbFailure DbGivenUpFailure(const std::string& database, bool saving, bool connecting)
{
    return Refused(DbCode::kGivenUp,
                   "データベースサーバーの答えを待つのをやめたため、データベース「" + database +
                       (connecting ? "」への接続をやめました。" : "」との接続を切りました。"),
                   saving, "サーバーが動いているか、ネットワークがつながっているかを確かめてから");
}

DbFailure DbOutcomeUnknownFailure(const std::string& database, bool saving)
{
    saving = Saving(saving);
    DbFailure f;
    f.code = DbCode::kOutcomeUnknown;
    f.outcome = DbSaveOutcome::Unknown;
    f.text = "データベース「" + database + "」への" + (saving ? "保存" : "書き込み") +
             "の確定をサーバーに送ったあと、サーバーとの接続が切れたか答えがなくなったため、" +
             (saving ? "この保存がされたかどうか分かりません。" : "この書き込みがされたかどうか分かりません。");
    f.advice = saving ? "サーバーが動いているか確かめてから、レコードを開き直して、保存された内容を確かめてください。"
                      : "サーバーが動いているか確かめてから、もう一度やり直してください。";
    return f;
}

DbFailure DbStatementTimeoutFailure(const std::string& database, bool saving, long long milliseconds)
{
    const long long seconds = (milliseconds + 999) / 1000;
    return Refused(DbCode::kStatementTimeout,
                   "データベース「" + database + "」での処理が、サーバーの決めた時間（statement_timeout、" +
                       std::to_string(seconds) + " 秒）を超えたため、サーバーに取り消されました。",
                   saving, "混み合っていないときにやり直すか、管理者にこの時間を延ばしてもらってから");
}

DbFailure DbCanceledFailure(const std::string& database, bool saving)
{
    return Refused(DbCode::kCanceled,
                   "データベース「" + database + "」での処理が、ほかの接続（管理者など）からの取り消しで止められました。",
                   saving, "管理者に取り消した理由を確かめてから");
}

DbFailure DbDiskFullFailure(const std::string& database, bool cluster, bool saving)
{
    if (cluster)
        return Refused(DbCode::kDiskFull,
                       "データベースサーバーのディスクがいっぱいのため、データベース「" + database + "」に書き込めませんでした。",
                       saving, "管理者にサーバーのディスクの空きを作ってもらってから");
    return Refused(DbCode::kDiskFull, "ディスクがいっぱいのため、データベース「" + database + "」に書き込めませんでした。",
                   saving, "データフォルダーのあるディスクの要らないファイルを消して空きを作ってから");
}

DbFailure DbServerResourcesFailure(const std::string& database, bool saving)
{
    return Refused(DbCode::kServerResources,
                   "データベースサーバーのメモリーなどの資源が足りないため、データベース「" + database +
                       "」での処理を続けられませんでした。",
                   saving, "管理者にサーバーの状態を確かめてもらってから");
}

DbFailure DbServerRuleFailure(const std::string& database, bool saving)
{
    return Refused(DbCode::kServerRule,
                   "データベース「" + database + "」のサーバー側の制約かトリガーが、この処理を断りました。", saving,
                   "管理者に、データベースに足された制約とトリガーを確かめてもらってから");
}

DbFailure DbIoFailure(const std::string& database, bool cluster, bool saving)
{
    if (cluster)
        return Refused(DbCode::kIoError,
                       "データベースサーバーのディスクの読み書きに失敗したため、データベース「" + database +
                           "」での処理を続けられませんでした。",
                       saving, "管理者にサーバーのディスクとデータベースのファイルを確かめてもらってから");
    return Refused(DbCode::kIoError,
                   "ディスクの読み書きに失敗したため、データベース「" + database + "」での処理を続けられませんでした。",
                   saving, "データフォルダーのあるディスクに空きがあるか、ディスクが壊れていないかを確かめてから");
}

DbFailure DbNoPrivilegeFailure(const std::string& database, const std::string& role, bool saving)
{
    return Refused(DbCode::kNoAccess,
                   "データベースサーバーが、ロール「" + role + "」にはデータベース「" + database +
                       "」でのこの処理の権限がないとして断りました。",
                   saving, "管理者に、事務所のロールの表への権限（GRANT）と、サーバーのファイルの持ち主を確かめてもらってから");
}

std::string DbReadOnlyFolderText(const std::string& folder)
{
    return "データフォルダー「" + folder +
           "」に書き込む権限がありません。データベースを開くとそのフォルダーに作業用のファイル（-wal、-shm）を作るため、"
           "読み取りだけのデータフォルダーは開けません。管理者に、このユーザーがフォルダーに書き込めるようにしてもらって"
           "ください。";
}

std::string DbNoCommonDatabaseText(const std::string& server)
{
    const bool cluster = DbIsClusterServer(server);
    std::string argument = server;
    if (argument.empty() || argument.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                       "0123456789/._-:+,=@") != std::string::npos) {
        argument = "'";
        for (char c : server)
            argument += c == '\'' ? std::string("'\\''") : std::string(1, c);
        argument += "'";
    }
    return std::string(cluster ? "データベースサーバー「" : "データフォルダー「") + server +
           "」には共通データベース（" + (cluster ? DbClusterCommonDatabase() : "common.db") +
           "）がまだありません。共通データベースは、この" + (cluster ? "サーバー" : "フォルダー") +
           "に事業者データベースを作るときにできます（所得税の申告アプリケーションが作ります。デモのデータで試すには "
           "vanta-demo-server --server " +
           argument + " を実行してください）。";
}

bool DbCheckServer(const std::string& server, const char* module)
{
    if (!DbIsClusterServer(server))
        return DbCheckServerFolder(server, module);
    // A cluster is asked once per program whether it answers: the question
    // is a whole signed-in connection of its own, and a server that stops
    // answering later is told by the opening that cannot reach it. A server
    // that did not answer is asked again.
    static std::mutex lock;
    static std::set<std::string> answered;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (answered.count(server) != 0)
            return true;
    }
    if (ArnwCheckCluster(server) == 0)
        return false;
    std::lock_guard<std::mutex> guard(lock);
    answered.insert(server);
    return true;
}

std::string DbLoginName(unsigned long uid)
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(static_cast<uid_t>(uid), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    return std::to_string(uid);
}
