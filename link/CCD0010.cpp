#include "link/CCD0010.h"

#include "link/CRvToKqExport.h"
#include "link/RvServerWait.h"
#include "link/RvxCaption.h"
#include "storage/ArnwRowset.h"
#include "storage/BrelBopManager.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/GrauderPtr.h"
#include "storage/PravDataManage.h"
#include "platform/settings/Settings.h"
#include "platform/ui/UiHost.h"
#include "values/util/CmxFileUtil.h"
#include "values/util/CmxMessageBox.h"
#include "values/version/GrauderClass.h"

#include <map>
#include <string>
#include <vector>

namespace {

constexpr unsigned kWarning = MB_ICONEXCLAMATION | MB_OK;  // 48
constexpr char kNoSelection[] = "データが選択されていません。";
constexpr char kNoAccess[] = "データにアクセスできません。\n(Norvikのログイン状況、アクセス権限を確認してください。)";
constexpr char kDeleted[] = "データにアクセスできません。(削除された可能性があります。）";
constexpr char kInUse[] = "選択したデータは現在使用中です。";
// What the lock tells of its holder (then what the user does about it): the
// holder lets go of the record when it closes it or ends (also when it dies).
constexpr char kHeldOnThisComputer[] =
    "\n（このコンピューターのほかのプログラム（所得税の申告アプリケーションや、ほかのユーザーの Tavrix "
    "など）がこのデータを開いています。";
constexpr char kHeldOnTheServer[] =
    "\n（データベースサーバー「%s」を使うほかのプログラム（ほかのコンピューターのものも含みます）がこのデータを"
    "開いています。";
constexpr char kHeldHere[] = "\n（このプログラムがこのデータをすでに開いています。）";
// The holder as the lock names it: a process of this computer (a data
// folder), a session of the server; then what to do, by whether the holder
// is this user's.
constexpr char kHeldByProcess[] =
    "\n（このコンピューターのユーザー「%s」のプログラム「%s」（プロセス番号 %ld）がこのデータを開いています。";
// A process of another user that the lock names but that could not be
// confirmed: told as another user's, the lock's naming as unconfirmed.
constexpr char kHeldByClaimed[] =
    "\n（このコンピューターのほかのユーザーのプログラムがこのデータを開いています（ロックにはユーザー「%s」のプロセス"
    "番号 %ld とありますが、確かめられません）。";
// A session of the server: the role and the address are the server's word;
// the computer, user and program are what the session's application name
// says, which any client may choose, told as its claim unless this computer
// confirmed them (the process runs here as this user, and the server shows
// the session from here).
constexpr char kHeldBySession[] = "\n（データベースサーバー「%s」で、%sがこのデータを開いています。";
constexpr char kHeldByOwnSession[] =
    "\n（データベースサーバー「%s」で、このコンピューターのユーザー「%s」の%sがこのデータを開いています。";
constexpr char kSessionClaims[] = "そのプログラムは%sだと名乗っていますが、確かめられません。";
constexpr char kSessionIsNamed[] = "そのプログラムは「%s」と名乗っていますが、確かめられません。";
constexpr char kCloseItYourself[] =
    "そのプログラムでデータを閉じるか、プログラムを終えてから、もう一度選んでください。）";
constexpr char kAskTheUser[] =
    "ユーザー「%s」に、そのプログラムでデータを閉じるか、プログラムを終えてもらってから、もう一度選んでください。）";
constexpr char kAskWhoeverUsesIt[] =
    "そのプログラムを使っている人に、データを閉じるか、プログラムを終えてもらってから、"
    "もう一度選んでください。）";
constexpr char kLetGoSince[] = "\n（データを開いていたプログラムは、いまデータを閉じました。もう一度選んでください。）";
constexpr char kNothingToExport[] =
    "エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。";

// The statement kinds that the export writes, in the order they are asked.
constexpr int kKinds[] = {70, 80, 90, 100, 110, 120, 130, 140, 145};

// The program of a session and its process, when it gives one.
CString ProgramText(const CPravLockHolder& holder)
{
    CString text = CString("プログラム「") + holder.program + "」";
    if (holder.pid > 0) {
        CString pid;
        pid.Format("（プロセス番号 %ld）", holder.pid);
        text += pid;
    }
    return text;
}

// A session that holds a record, as the server shows it: its role and its
// address.
CString SessionText(const CPravLockHolder& holder)
{
    if (holder.user.IsEmpty())
        return holder.address.IsEmpty() ? CString("ほかのユーザーのプログラム")
                                        : CString("アドレス ") + holder.address + " から接続しているプログラム";
    CString text = CString("ロール「") + holder.user + "」で";
    if (!holder.address.IsEmpty())
        text += CString("アドレス ") + holder.address + " から";
    return text + "接続しているプログラム";
}

// What the session says of itself: the computer, user and program (and its
// process) its application name gives, or the name as it stands; empty when
// it says nothing.
CString SessionClaim(const CPravLockHolder& holder)
{
    if (holder.program.IsEmpty())
        return CString();
    CString text;
    if (holder.login.IsEmpty() && holder.computer.IsEmpty()) {
        text.Format(kSessionIsNamed, holder.program.GetString());
        return text;
    }
    CString who;
    if (!holder.computer.IsEmpty())
        who += CString("、コンピューター「") + holder.computer + "」の";
    if (!holder.login.IsEmpty())
        who += CString(who.IsEmpty() ? "、" : "") + "ユーザー「" + holder.login + "」の";
    text.Format(kSessionClaims, (who + ProgramText(holder)).GetString());
    return text;
}

// What the user does about a holder: close the record there when the holder
// is the user's own, else ask whoever holds it.
CString WhatToDo(const CPravLockHolder& holder, const CString& user)
{
    if (holder.sameUser)
        return kCloseItYourself;
    if (user.IsEmpty())
        return kAskWhoeverUsesIt;
    CString text;
    text.Format(kAskTheUser, user.GetString());
    return text;
}

}  // namespace

CString RvxInUseText(const char* code, const char* server, const CPravLockHolder& holder)
{
    CString text = kInUse;
    CString held;
    if (CString(code) == DbCode::kInUseSelf || holder.kind == CPravLockHolder::kThisProgram) {
        text += kHeldHere;
    } else if (holder.kind == CPravLockHolder::kFree) {
        text += kLetGoSince;
    } else if (holder.kind == CPravLockHolder::kProcess) {
        held.Format(kHeldByProcess, holder.user.GetString(), holder.program.GetString(), holder.pid);
        text += held + WhatToDo(holder, holder.user);
    } else if (holder.kind == CPravLockHolder::kClaimed) {
        held.Format(kHeldByClaimed, holder.user.GetString(), holder.pid);
        text += held + kAskWhoeverUsesIt;
    } else if (holder.kind == CPravLockHolder::kSession && holder.sameUser) {
        held.Format(kHeldByOwnSession, server, holder.login.GetString(), ProgramText(holder).GetString());
        text += held + kCloseItYourself;
    } else if (holder.kind == CPravLockHolder::kSession) {
        held.Format(kHeldBySession, server, SessionText(holder).GetString());
        text += held + SessionClaim(holder) + kAskWhoeverUsesIt;
    } else if (DbIsClusterServer(server)) {
        held.Format(kHeldOnTheServer, server);
        text += held + kCloseItYourself;
    } else {
        text += CString(kHeldOnThisComputer) + kCloseItYourself;
    }
    return text;
}

CString GetLinkTitle() { return RvxCaption("D0010_LINK_TITLE", "消費税のZelvofrom") + GetProgramName(); }

CString GetExportFolder()
{
    CSettingsKey key;
    CString folder;
    if (!key.Open("SYOTOKU", "Rv52") || !key.GetString("Environment", "ExportFolder", folder))
        return CString();
    return folder;
}

void SetExportFolder(const char* folder)
{
    // The product's key is made in the user's settings when it is not there
    // yet: a desktop set up with the machine settings alone remembers the
    // folder too.
    CSettingsKey key;
    if (key.Create("SYOTOKU", "Rv52"))
        key.SetString("Environment", "ExportFolder", folder ? folder : "");
}

CCD0010::CCD0010(int mode, CRvRecordListWindow& window, CRvRecordStore& store)
    : m_mode(mode), m_window(window), m_store(store), m_caption(GetLinkTitle())
{
}

bool CCD0010::HasOwnTaskBarEntry() const { return m_mode == RvxLinkStandAlone; }

int CCD0010::OnInitDialog()
{
    m_window.InitDataList();
    m_windowText = RvxCaption("D0010_TITLE", "開く");
    m_dbInfo.m_strDBName = "";
    m_functionKeys = {
        {RVK_F3, RvxCaption("FKEY_REFERENCE", "参照")},   {RVK_F4, RvxCaption("FKEY_SWITCH_DISPLAY", "表示切替")},
        {RVK_F5, RvxCaption("FKEY_SEARCH", "検索")},      {RVK_RETURN, RvxCaption("FKEY_CONFIRM", "確定")},
        {RVK_ESCAPE, RvxCaption("FKEY_CANCEL", "ｷｬﾝｾﾙ")},
    };
    CRvColumnArray columns;
    RvxSetDialogColumnInfo(columns);
    CString sort;
    RvxGetSortInfo(&sort);
    // The list has no export of its own: no export information.
    m_window.SetListColumnInfo(static_cast<int>(columns.GetSize()), columns, sort, CPravDataListFilter(), nullptr);
    CPravDataListFilter filter;
    filter.SetFilterString("");
    m_window.SetFilter(filter);
    m_window.RedrawDataList(1);
    return 1;
}

int CCD0010::OnFilter()
{
    CString server, database;
    m_window.GetConnect(server, database);
    const CString name = m_dbInfo.m_strDBName;
    {
        // A wait for the server given up here ends the key: no filter dialog.
        CRvServerWait wait;
        CBrelBopManager::GetDefSelectBopDatabase("SYOTOKU", "Rv52", server, database, name, m_dbInfo);
        if (wait.GaveUp())
            return 0;
    }
    CVorrBopDBInfo info = m_dbInfo;
    CPravDataListFilter filter = m_window.GetFilter();
    if (m_window.RunFilterDialog(info, filter) != static_cast<int>(IDOK))
        return 0;
    m_window.SetFilter(filter);
    m_dbInfo = info;
    if (!m_dbInfo.m_strDBName.IsEmpty())
        CBrelBopManager::SetDefSelectBopDatabase("SYOTOKU", "Rv52", m_dbInfo);
    return 1;
}

int CCD0010::OnFunctionKey(int key)
{
    // A key that reaches the list while the program waits for the server
    // (the toolkit's events run meanwhile) starts nothing.
    if (CRvServerWait::Busy())
        return 0;
    switch (key) {
    case RVK_F3: m_window.Reference(); return 0;
    case RVK_F4: m_window.SwitchDisplay(); return 0;
    case RVK_F5:
        // The list is read again only when a new filter was set.
        if (OnFilter())
            m_window.RedrawDataList(1);
        return 0;
    case RVK_RETURN: return AcceptSelectedRecord() ? static_cast<int>(IDOK) : 0;
    case RVK_ESCAPE: return static_cast<int>(IDCANCEL);
    default: return 0;
    }
}

int CCD0010::OnDoubleClick()
{
    if (CRvServerWait::Busy())
        return 0;
    return AcceptSelectedRecord() ? static_cast<int>(IDOK) : 0;
}

int CCD0010::CheckSelectedRecord()
{
    CString server, database;
    m_window.GetConnect(server, database);
    if (server.IsEmpty() || database.IsEmpty())
        return 0;
    long key = 0;
    if (!m_window.GetSelectedDataKey(key)) {
        CmxMessageBox(kNoSelection, m_caption, kWarning);
        return 0;
    }
    // The checks wait for the server in its window, which the user may end
    // (RvServerWait.h): a wait given up ends the check at once without a
    // word, the lock let go (a release given up too), the list as it was.
    CRvServerWait wait;
    CRvRecordStore::Error error;
    if (!m_store.Open(server, database, error)) {
        if (error.recorded && !wait.GaveUp())
            CmxMessageBox(error.message, m_caption, kWarning);
        return 0;
    }
    if (!m_store.Exists(key, error)) {
        if (wait.GaveUp())
            return 0;
        if (error.code == DbCode::kNoAccess)
            CmxMessageBox(kNoAccess, m_caption, kWarning);
        else if (error.code == DbCode::kDeleted)
            CmxMessageBox(kDeleted, m_caption, kWarning);
        else
            CmxMessageBox(error.message, "", 0);
        m_window.RedrawDataList(1);
        return 0;
    }
    m_lock = m_store.Lock(key, error);
    if (!m_lock) {
        if (wait.GaveUp())
            return 0;
        if (error.code == DbCode::kInUseOther || error.code == DbCode::kInUseSelf)
            CmxMessageBox(RvxInUseText(error.code, server, error.holder), m_caption, kWarning);
        else if (error.code == DbCode::kDeleted)
            CmxMessageBox(kDeleted, m_caption, kWarning);
        else
            CmxMessageBox(error.message, "", 0);
        m_window.RedrawDataList(1);
        return 0;
    }
    // The password dialog's check waits in this scope too: given up there,
    // the dialog ends as cancelled and so does the check.
    if (m_window.IsLockedPassword(key) && m_window.ConfirmPassword(server, database, key) != static_cast<int>(IDOK)) {
        m_lock.reset();
        return 0;
    }
    bool found = false;
    for (int kind : kKinds) {
        const int selected = m_store.IsKindSelected(key, kind);
        if (selected < 0 || wait.GaveUp())
            break;
        if (selected == 1) {
            found = true;
            break;
        }
    }
    if (wait.GaveUp()) {
        m_lock.reset();
        return 0;
    }
    if (!found) {
        CmxMessageBox(kNothingToExport, m_caption, kWarning);
        m_lock.reset();
        return 0;
    }
    return 1;
}

int CCD0010::AcceptSelectedRecord()
{
    if (!CheckSelectedRecord())
        return 0;
    CString server, database;
    long key = 0;
    CRvRecordStore::Header header;
    CRvRecordStore::Error error;
    {
        CRvServerWait wait;
        if (!m_window.GetConnect(server, database) || !m_window.GetSelectedDataKey(key) ||
            !m_store.Open(server, database, error) || !m_store.ReadHeader(key, header)) {
            m_lock.reset();
            return 0;
        }
    }
    if (header.hasCode)
        m_clientCode = header.code;
    if (header.hasName)
        m_clientName = header.name;
    if (header.hasDate)
        m_returnDate = header.date;
    if (m_mode == RvxLinkLinked)
        return 1;
    if (ChooseOutputFile())
        return 1;
    m_lock.reset();
    return 0;
}

CString CCD0010::DefaultFileName() const
{
    CString name;
    name.Format("%s%s_%s年分.XML", m_clientCode.GetString(), m_clientName.GetString(),
                m_returnDate.GetFormat("ＷＷYY", 1, 0, 0).GetString());
    return zCustomFileName(name);
}

int CCD0010::ChooseOutputFile()
{
    CString chosen;
    if (m_window.SaveAs(DefaultFileName(), GetExportFolder(), chosen) != static_cast<int>(IDOK))
        return 0;
    // The folder is remembered once the file is written there (the
    // program's run), not when it is chosen: a folder that cannot take the
    // file is never offered again.
    m_outputPath = chosen;
    return 1;
}

int CCD0010::GetLock(std::shared_ptr<void>& lock) const
{
    lock = m_lock;
    return 1;
}

namespace {

class CPravRecordStore : public CRvRecordStore {
public:
    bool Open(const char* server, const char* database, Error& error) override
    {
        // The record just taken through this opening is read on it: its lock
        // lives on the opening's connection, so the header's reading after the
        // check needs no connection and no questions of the schema of its own.
        // Every check opens afresh (the next Enter connects anew).
        if (m_db && !m_taken.expired() && m_db->GetSession()->IsOpen() && m_server == server &&
            m_database == database)
            return true;
        m_taken.reset();
        m_kinds.clear();
        m_kindsOf = -1;
        m_db.Reset();
        m_manage.Reset();
        m_server = server;
        m_database = database;
        if (!PravCreateInstance(PRAV_IF_DATAMANAGE, m_manage.Out()))
            return Fail(error);
        m_manage->OpenBusiness("SYOTOKU", "Rv52");
        if (!m_manage->Connect(server, 1) || !m_manage->OpenDatabase(database, m_db.Out(), 0))
            return Fail(error);
        return true;
    }
    bool Exists(long dataKey, Error& error) override { return m_db && m_db->Exists(dataKey, 0) ? true : Fail(error); }
    std::shared_ptr<void> Lock(long dataKey, Error& error) override
    {
        CPravDataLock* lock = nullptr;
        if (!m_db || !m_db->Lock(dataKey, &lock, 0) || !lock) {
            Fail(error);
            // Who holds it, for the message; unknown when that cannot be asked.
            if (m_db && (error.code == DbCode::kInUseOther || error.code == DbCode::kInUseSelf))
                m_db->GetLockHolder(dataKey, error.holder);
            return nullptr;
        }
        // Letting go of a record's lock on a cluster asks the server: a wait
        // the user may give up, as every other (the lock's session dropped,
        // the server lets go of it).
        std::shared_ptr<void> held(lock, [](void* p) {
            CRvServerWait wait;
            static_cast<CPravDataLock*>(p)->Release();
        });
        // What the record's selection says is read after its lock.
        m_taken = held;
        m_kinds.clear();
        m_kindsOf = -1;
        return held;
    }
    bool ReadHeader(long dataKey, Header& header) override
    {
        CGrauderPtr<CPravDataHeader> row;
        if (!m_db || !m_db->GetDataHeader(dataKey, row.Out(), 0))
            return false;
        int isNull = 0;
        header.hasCode = row->GetStringProperty("KomonsakiCode", header.code, isNull) == 1;
        header.hasName = row->GetStringProperty("CmEN16_KomonsakiName", header.name, isNull) == 1;
        COleDateTime date;
        header.hasDate = row->GetDateProperty("SinkokuDate", date, isNull) == 1;
        if (header.hasDate && !isNull)
            header.date = CCmxIsValueFmDate(date);
        return true;
    }
    int IsKindSelected(long dataKey, int kind) override
    {
        CGrauderPtr<CPravDTAccess1> access;
        if (!m_db || !m_db->GetDataAccess(access.Out()))
            return -1;
        // The states of every kind of the record in one question, asked at
        // the first kind and answered from it for the rest of the check; a
        // kind's first row counts, as when each kind was asked on its own.
        if (m_kindsOf != dataKey) {
            m_kindsOf = dataKey;
            m_kinds.clear();
            ReadKinds(*access.Get(), dataKey);
        }
        const auto found = m_kinds.find(kind);
        return found != m_kinds.end() && found->second ? 1 : 0;
    }

private:
    // The selection state of each statement kind of the record, by its
    // kind's first row. A query that can not run leaves every kind not
    // selected. The record list's table is asked of with the selection's
    // in one question of the schema, for the header's reading after.
    void ReadKinds(CPravDTAccess1& access, long dataKey)
    {
        constexpr char kTable[] = "RvCyouhyou_SelectJyoutai";
        std::vector<CArnwSession1::TableColumnList> schema;
        if (CArnwSession1* session = access.GetSession())
            session->TablesColumnTypes({kTable, PravDataManageTable("Rv52")}, schema);
        CPravQuery query(kTable);
        query.Column("RvCyouhyouSinkokusyoKubun").Column("RvCyouhyouSelJyoutaiDB").WhereEqual("VqDataKey", dataKey);
        CGrauderPtr<CArnwRowset1> rows;
        if (!access.OpenRecordset(query, rows.Out()) || !rows)
            return;
        for (; !rows->IsEOF(); rows->MoveNext()) {
            long kind = 0, value = 0;
            int kindNull = 1, isNull = 1;
            if (!rows->GetInt("RvCyouhyouSinkokusyoKubun", kind, &kindNull) || kindNull || m_kinds.count(kind))
                continue;
            m_kinds[kind] = rows->GetInt("RvCyouhyouSelJyoutaiDB", value, &isNull) && !isNull && value == 1;
        }
    }

    static bool Fail(Error& error)
    {
        const CCommErrorInfo info = CommCreateErrorInfo();
        error.recorded = info.IsError();
        error.code = info.code;
        error.message = info.message;
        return false;
    }
    CGrauderPtr<CPravDataManage> m_manage;
    CGrauderPtr<CPravDatabase> m_db;
    std::string m_server, m_database;  // of m_db
    std::weak_ptr<void> m_taken;       // the lock taken through m_db, while it lives
    long m_kindsOf = -1;               // the record whose kinds m_kinds holds
    std::map<long, bool> m_kinds;      // its kinds: selected or not
};

}  // namespace

std::unique_ptr<CRvRecordStore> RvCreatePravRecordStore() { return std::make_unique<CPravRecordStore>(); }
