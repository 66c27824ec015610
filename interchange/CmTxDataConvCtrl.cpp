#include "interchange/CmTxDataConvCtrl.h"

#include "interchange/CmTxLocalizeText.h"
#include "storage/DbCipher.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"
#include "platform/settings/Settings.h"
#include "platform/text/Convert.h"
#include "values/util/CmxMessageBox.h"
#include "values/version/GrauderClass.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char kTitle[] = "旧プログラムデータのコンバート";

std::string Std(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

}  // namespace

CCmTxDataConvCtrl::CCmTxDataConvCtrl(const char* initial, const char* oldProduct, const char* newProduct,
                                     const char* caption, const char* definitionFile, int progressMode,
                                     UiWindowId parent)
    : m_initial(initial ? initial : ""),
      m_caption(caption ? caption : ""),
      m_file(definitionFile ? definitionFile : ""),
      m_progressMode(progressMode)
{
    m_old.product = oldProduct ? oldProduct : "";
    m_new.product = newProduct ? newProduct : "";
    m_parent = parent != 0 ? parent : UiGetHost().GetActiveWindow();
    m_progress = std::make_unique<COrlithProcessingMsg>(m_parent);
    m_progress->SetWindowCaption(CmTxGetNamedText("CD1040_IDD_ORLITH_PROCESSING_MSG2_005", kTitle).GetString());
    m_progress->SetMessageString("");
    for (Side* side : {&m_old, &m_new}) {
        CSettingsKey key;
        if (key.Open(m_initial.GetString(), side->product.GetString()))
            key.GetString("Data", "OwnerName", side->user);
    }
    char host[16] = {};
    if (::gethostname(host, sizeof host - 1) == 0)
        m_computer = host;
}

CCmTxDataConvCtrl::~CCmTxDataConvCtrl()
{
    m_progress.reset();
    // Open transactions roll back; the data accesses go with the databases.
    CCmTxDataConvCtrl::EndTransaction(m_old, 0);
    CCmTxDataConvCtrl::EndTransaction(m_new, 0);
    CCmTxDataConvCtrl::DBClose(m_old);
    CCmTxDataConvCtrl::DBClose(m_new);
    CCmTxDataConvCtrl::DestroyDataAccess(m_old);
    CCmTxDataConvCtrl::DestroyDataAccess(m_new);
}

int CCmTxDataConvCtrl::Initialize(CCmTxDataConv* conv, const CArray<CTKihonDataConvInfo>* items)
{
    m_items.RemoveAll();
    m_listOld.RemoveAll();
    m_listNew.RemoveAll();
    m_messages.RemoveAll();
    m_conv = conv;
    if (items != nullptr)
        for (INT_PTR i = 0; i < items->GetSize(); ++i) {
            const CTKihonDataConvInfo& item = (*items)[i];
            if (item.OldName == nullptr || item.NewName == nullptr || !*item.OldName || !*item.NewName)
                continue;
            if (item.ListOld)
                m_listOld.Add(CString(item.OldName));
            if (item.ListNew)
                m_listNew.Add(CString(item.NewName));
            m_items.Add(item);
        }
    for (const CTMessageInfo& row :
         {CTMessageInfo{"EC_04", 8, 48}, CTMessageInfo{"EC_97", 9, 48}, CTMessageInfo{"EC_98", 11, 48},
          CTMessageInfo{"EC_99", 11, 48}, CTMessageInfo{"EC_06", 10, 48}})
        m_messages.Add(row);
    return 1;
}

int CCmTxDataConvCtrl::GetInitial(CString& s)
{
    s = m_initial;
    return 1;
}
int CCmTxDataConvCtrl::GetPrefixOld(CString& s)
{
    s = m_old.product;
    return 1;
}
int CCmTxDataConvCtrl::GetPrefixNew(CString& s)
{
    s = m_new.product;
    return 1;
}
int CCmTxDataConvCtrl::GetCaption(CString& s)
{
    s = m_caption;
    return 1;
}
int CCmTxDataConvCtrl::GetUserOld(CString& s)
{
    s = m_old.user;
    return 1;
}
int CCmTxDataConvCtrl::GetUserNew(CString& s)
{
    s = m_new.user;
    return 1;
}
int CCmTxDataConvCtrl::GetFile(CString& s)
{
    s = m_file;
    return 1;
}
CPravDataManage* CCmTxDataConvCtrl::GetServerOld() { return m_old.manage.Get(); }
int CCmTxDataConvCtrl::GetServerOld(CString& s)
{
    s = m_old.server;
    return 1;
}
CPravDataManage* CCmTxDataConvCtrl::GetServerNew() { return m_new.manage.Get(); }
int CCmTxDataConvCtrl::GetServerNew(CString& s)
{
    s = m_new.server;
    return 1;
}
int CCmTxDataConvCtrl::GetDBNameOld(CString& s)
{
    s = m_old.database;
    return 1;
}
int CCmTxDataConvCtrl::GetDBNameNew(CString& s)
{
    s = m_new.database;
    return 1;
}
CArnwSession1* CCmTxDataConvCtrl::GetSessionOld()
{
    return m_old.open && m_old.access ? m_old.access->GetSession() : nullptr;
}
CArnwSession1* CCmTxDataConvCtrl::GetSessionNew()
{
    return m_new.open && m_new.access ? m_new.access->GetSession() : nullptr;
}
CPravDatabase* CCmTxDataConvCtrl::GetDataAccessOld() { return m_old.access.Get(); }
CPravDatabase* CCmTxDataConvCtrl::GetDataAccessNew() { return m_new.access.Get(); }
UiWindowId CCmTxDataConvCtrl::GetParentWnd() { return m_parent; }

int CCmTxDataConvCtrl::GetDataConv(CCmTxDataConv** conv)
{
    if (m_conv == nullptr || conv == nullptr)
        return 0;
    *conv = m_conv;
    return 1;
}

// --- connections -----------------------------------------------------------------------

int CCmTxDataConvCtrl::InitConvert(const char* oldServer, const char* oldDatabase, const char* newServer,
                                   const char* newDatabase)
{
    m_old.server = oldServer ? oldServer : "";
    m_old.database = oldDatabase ? oldDatabase : "";
    m_new.server = newServer ? newServer : "";
    m_new.database = newDatabase ? newDatabase : "";
    if (m_old.server.IsEmpty() || m_old.database.IsEmpty() || m_new.server.IsEmpty() || m_new.database.IsEmpty())
        return 0;
    return CreateDataAccessOld() && CreateDataAccessNew() && DBOpenOld() && DBOpenNew() ? 1 : 0;
}

int CCmTxDataConvCtrl::TermConvert()
{
    DBCloseNew();
    DBCloseOld();
    DestroyDataAccessNew();
    DestroyDataAccessOld();
    return 1;
}

int CCmTxDataConvCtrl::CreateDataAccess(Side& side)
{
    DestroyDataAccess(side);
    if (!PravCreateInstance(PRAV_IF_DATAMANAGE, side.manage.Out()) || !side.manage)
        return 0;
    if (!side.manage->OpenBusiness(m_initial.GetString(), side.product.GetString()) ||
        !side.manage->Connect(side.server.GetString(), 1) ||
        !side.manage->OpenDatabase(side.database.GetString(), side.access.Out(), 0))
        return 0;
    return 1;
}

int CCmTxDataConvCtrl::DestroyDataAccess(Side& side)
{
    side.access.Reset();
    side.manage.Reset();
    side.open = 0;
    side.transaction = 0;
    return 1;
}

int CCmTxDataConvCtrl::CreateDataAccessOld() { return CreateDataAccess(m_old); }
int CCmTxDataConvCtrl::CreateDataAccessNew() { return CreateDataAccess(m_new); }
int CCmTxDataConvCtrl::DestroyDataAccessOld() { return DestroyDataAccess(m_old); }
int CCmTxDataConvCtrl::DestroyDataAccessNew() { return DestroyDataAccess(m_new); }

// The data layer opens a database's session with its data access; opening
// here marks the side usable once that session is there.
int CCmTxDataConvCtrl::DBOpen(Side& side)
{
    if (side.open)
        return 0;
    if (!side.access || side.access->GetSession() == nullptr || !side.access->GetSession()->IsOpen())
        return 0;
    side.open = 1;
    return 1;
}

int CCmTxDataConvCtrl::DBClose(Side& side)
{
    if (!side.open || side.transaction)
        return 0;
    side.open = 0;
    return 1;
}

int CCmTxDataConvCtrl::DBOpenOld() { return DBOpen(m_old); }
int CCmTxDataConvCtrl::DBOpenNew() { return DBOpen(m_new); }
int CCmTxDataConvCtrl::DBCloseOld() { return DBClose(m_old); }
int CCmTxDataConvCtrl::DBCloseNew() { return DBClose(m_new); }

int CCmTxDataConvCtrl::StartTransaction(Side& side)
{
    if (!side.open || side.transaction || !side.access || !side.access->GetSession())
        return 0;
    if (!side.access->GetSession()->Begin())
        return 0;
    side.transaction = 1;
    return 1;
}

int CCmTxDataConvCtrl::EndTransaction(Side& side, int commit)
{
    if (!side.transaction || !side.access || !side.access->GetSession())
        return 0;
    CArnwSession1& s = *side.access->GetSession();
    const bool done = commit ? s.Commit() : s.Rollback();
    // A commit that the layer refuses (a failed write doomed it) has rolled
    // back all the same: the transaction is over either way then.
    side.transaction = s.TransactionDepth() > 0 ? 1 : 0;
    if (!done)
        return 0;
    return commit ? commit : 0;
}

int CCmTxDataConvCtrl::StartTransactionOld() { return StartTransaction(m_old); }
int CCmTxDataConvCtrl::StartTransactionNew() { return StartTransaction(m_new); }
int CCmTxDataConvCtrl::EndTransactionOld(int commit) { return EndTransaction(m_old, commit); }
int CCmTxDataConvCtrl::EndTransactionNew(int commit) { return EndTransaction(m_new, commit); }

// --- records ---------------------------------------------------------------------------

int CCmTxDataConvCtrl::EnsureAccess(Side& side, int (CCmTxDataConvCtrl::*create)())
{
    if (!side.access)
        (this->*create)();
    return side.access ? 1 : 0;
}

int CCmTxDataConvCtrl::LockDataOld(long dataKey, CPravDataLock** lock)
{
    if (!EnsureAccess(m_old, &CCmTxDataConvCtrl::CreateDataAccessOld) || lock == nullptr)
        return 0;
    const int r = m_old.access->Lock(dataKey, lock);
    if (r)
        m_old.lockedKey = dataKey;
    return r;
}

int CCmTxDataConvCtrl::LockDataNew(long dataKey, CPravDataLock** lock)
{
    if (!EnsureAccess(m_new, &CCmTxDataConvCtrl::CreateDataAccessNew) || lock == nullptr)
        return 0;
    const int r = m_new.access->Lock(dataKey, lock);
    if (r)
        m_new.lockedKey = dataKey;
    return r;
}

int CCmTxDataConvCtrl::DeleteDataOld(long dataKey)
{
    if (!EnsureAccess(m_old, &CCmTxDataConvCtrl::CreateDataAccessOld))
        return 0;
    return m_old.access->DeleteData(dataKey);
}

int CCmTxDataConvCtrl::DeleteDataNew(long dataKey)
{
    if (!EnsureAccess(m_new, &CCmTxDataConvCtrl::CreateDataAccessNew))
        return 0;
    return m_new.access->DeleteData(dataKey);
}

int CCmTxDataConvCtrl::GetDataPropertyOld(long dataKey, CPravDataProperty& property)
{
    if (!EnsureAccess(m_old, &CCmTxDataConvCtrl::CreateDataAccessOld))
        return 0;
    return m_old.access->GetDataProperty(dataKey, property);
}

int CCmTxDataConvCtrl::GetDataPropertyNew(long dataKey, CPravDataProperty& property)
{
    if (!EnsureAccess(m_new, &CCmTxDataConvCtrl::CreateDataAccessNew))
        return 0;
    return m_new.access->GetDataProperty(dataKey, property);
}

// A record holds secret data when it is protected by a password.
int CCmTxDataConvCtrl::CheckHasSecretDataOld(int proceed, long dataKey)
{
    m_secret = 0;
    if (!proceed || !m_old.access)
        return 0;
    int has = 0;
    if (!m_old.access->Exists(dataKey) || !m_old.access->HasPassword(dataKey, &has))
        return 0;
    m_secret = has ? 1 : 0;
    return 1;
}

// --- log entries -----------------------------------------------------------------------

CString CCmTxDataConvCtrl::ServerForLog(const CString& server) const
{
    CString name = server;
    if (strcasecmp(name.GetString(), "(local)") == 0)
        name = m_computer;
    std::string upper = Std(name);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return CString(upper.c_str());
}

int CCmTxDataConvCtrl::WriteLogInternal(Side& side, const char* title, const char* text, PravLogType type,
                                        CArnwSession1* session)
{
    if (session == nullptr || !side.access)
        return 0;
    const std::string table = PravAccessLogTable(Std(side.product));
    if (!DbIsIdentifier(table) || session->TableExists(table) != ArnwAnswer::Yes)
        return 0;
    std::string titleUtf8, textUtf8, userUtf8;
    if (!Cp932ToUtf8(title ? title : "", titleUtf8) || !Cp932ToUtf8(text ? text : "", textUtf8) ||
        !Cp932ToUtf8(Std(side.user), userUtf8))
        return 0;
    return session->Execute(
               "INSERT INTO " + CArnwSession1::Quote(table) +
                   " (\"LogTime\", \"LogKind\", \"VqDataKey\", \"Operation\", \"Detail\", \"KeyText\", "
                   "\"UserName\") VALUES (?, ?, ?, ?, ?, ?, ?)",
               {CArnwValue::Str(DbNowText()), CArnwValue::Int(type),
                side.lockedKey ? CArnwValue::Int(side.lockedKey) : CArnwValue(), CArnwValue::Str(titleUtf8),
                CArnwValue::Str(textUtf8), CArnwValue::Str(""), CArnwValue::Str(userUtf8)})
               ? 1
               : 0;
}

int CCmTxDataConvCtrl::WriteLogOldInternal(const char* title, const char* text, PravLogType type,
                                           CArnwSession1* session)
{
    return WriteLogInternal(m_old, title, text, type, session);
}

int CCmTxDataConvCtrl::WriteLogNewInternal(const char* title, const char* text, PravLogType type,
                                           CArnwSession1* session)
{
    return WriteLogInternal(m_new, title, text, type, session);
}

int CCmTxDataConvCtrl::WriteConvLogNew(int ok)
{
    CString text;
    text.Format("%s/%sから旧プログラムデータのコンバート処理を完了", ServerForLog(m_old.server).GetString(),
                m_old.database.GetString());
    int written = 0;
    if (ok) {
        written = WriteLogNewInternal(kTitle, text.GetString(), 0, GetSessionNew());
        if (!written)
            DataConvMessage("EC_97");
    }
    m_new.lockedKey = 0;
    return ok && written ? ok : 0;
}

int CCmTxDataConvCtrl::WriteConvLogOld(int ok, int deleted)
{
    CString text;
    text.Format("%s/%sへ旧プログラムデータのコンバート処理を完了", ServerForLog(m_new.server).GetString(),
                m_new.database.GetString());
    if (deleted)
        text += "\r\nコンバート対象データの削除を完了";
    int written = 0;
    if (ok) {
        written = WriteLogOldInternal(kTitle, text.GetString(), m_secret ? 1 : 0, GetSessionOld());
        if (!written)
            DataConvMessage("EC_97");
    }
    m_old.lockedKey = 0;
    return ok && written ? ok : 0;
}

// --- messages and progress -------------------------------------------------------------

int CCmTxDataConvCtrl::DataConvMessage(const char* code, ...)
{
    PauseProcMsgDlg(1);
    CString caption;
    GetCaption(caption);
    const CTMessageInfo* row = nullptr;
    for (INT_PTR i = 0; i < m_messages.GetSize() && code != nullptr; ++i)
        if (std::strcmp(m_messages[i].Code, code) == 0) {
            row = &m_messages[i];
            break;
        }
    if (row == nullptr) {
        PauseProcMsgDlg(0);
        return 2;
    }
    const CString format = CmTxGetLocalizeMessage(row->MessageNo);
    CString text;
    va_list args;
    va_start(args, code);
    text.FormatV(format.GetString(), args);
    va_end(args);
    const unsigned button = CmxMessageBox(text.GetString(), caption.GetString(), row->Style);
    PauseProcMsgDlg(0);
    return static_cast<int>(button);
}

int CCmTxDataConvCtrl::StartProcMsgDlg(int recordCount, int a, unsigned b)
{
    if (!m_progress)
        return 0;
    m_progress->StartProcessingMsg(m_progressMode, a, static_cast<int>(b));
    SetProgressRange(0, recordCount * kUnitsPerRecord);
    return 1;
}

int CCmTxDataConvCtrl::EndProcMsgDlg()
{
    if (!m_progress)
        return 0;
    m_progress->EndProcessingMsg();
    return 1;
}

int CCmTxDataConvCtrl::PauseProcMsgDlg(int pause)
{
    if (!m_progress)
        return 0;
    m_progress->PauseProcessingMsg(pause);
    return 1;
}

int CCmTxDataConvCtrl::RefreshProcMsgDlg() { return m_progress ? 1 : 0; }

CProgressCtrl* CCmTxDataConvCtrl::GetProgressCtrl() const
{
    return m_progress && m_progressMode == 2 ? m_progress->GetProgressControl() : nullptr;
}

int CCmTxDataConvCtrl::GetProgressPos() const
{
    CProgressCtrl* bar = GetProgressCtrl();
    return bar ? bar->GetPos() : -1;
}

int CCmTxDataConvCtrl::SetProgressPos(int pos)
{
    CProgressCtrl* bar = GetProgressCtrl();
    if (!bar)
        return 0;
    bar->SetPos(pos);
    return 1;
}

int CCmTxDataConvCtrl::OffsetProgressPos(int delta)
{
    CProgressCtrl* bar = GetProgressCtrl();
    if (!bar)
        return 0;
    bar->OffsetPos(delta);
    return 1;
}

int CCmTxDataConvCtrl::SetProgressRange(int low, int high)
{
    CProgressCtrl* bar = GetProgressCtrl();
    if (!bar)
        return 0;
    bar->SetRange(low, high);
    return 1;
}

int CCmTxDataConvCtrl::SkipConvert()
{
    OffsetProgressPos(kUnitsPerRecord);
    return 1;
}
