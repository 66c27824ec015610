#include "link/CRvDataList.h"

#include "link/CCD0010.h"
#include "link/RvServerWait.h"
#include "link/RvxCaption.h"
#include "storage/BrelBopManager.h"
#include "storage/DbError.h"
#include "storage/GrauderPtr.h"
#include "storage/PravDataManage.h"
#include "platform/fs/FsFile.h"
#include "platform/l10n/L10n.h"
#include "platform/settings/Settings.h"
#include "platform/ui/UiHost.h"
#include "values/util/CmxMessageBox.h"
#include "values/version/GrauderClass.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

constexpr unsigned kWarning = MB_ICONEXCLAMATION | MB_OK;

// Shown when the suite's settings name no server of the common database: the
// user, or whoever sets the desktop up, is told which setting to fill in and
// in which file: the machine settings for every user of the desktop (as an
// office sets it up), or the user's own.
constexpr char kNoServerKey[] = "RVX_NO_COMMON_SERVER";
constexpr char kNoServerText[] =
    "共通データベースのサーバーが設定されていません。\n"
    "（設定ファイル「%s」のキー「Common\\Vorrine」の値「Server」にサーバーを設定してください。"
    "このユーザーだけなら、設定ファイル「%s」に設定します。）";

std::string Trim(const std::string& s)
{
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool EndsWithWord(const std::string& s, const char* word)
{
    const std::size_t n = std::strlen(word);
    if (s.size() <= n || s[s.size() - n - 1] != ' ')
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != word[i])
            return false;
    return true;
}

// -1, 0 or 1 by the stored values; a null value is the smallest.
int CompareValues(unsigned short type, const CPravDataListValue& a, const CPravDataListValue& b)
{
    if (a.isNull || b.isNull)
        return a.isNull == b.isNull ? 0 : (a.isNull ? -1 : 1);
    switch (type) {
    case PRAV_LIST_INT:
    case PRAV_LIST_FLAG: return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    case PRAV_LIST_MONEY: return a.money < b.money ? -1 : (b.money < a.money ? 1 : 0);
    case PRAV_LIST_DATETIME: return a.date < b.date ? -1 : (b.date < a.date ? 1 : 0);
    default: {
        const int r = std::strcmp(a.text.GetString(), b.text.GetString());
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    }
}

// The error of the last failed operation of the database layer, shown as
// its own text (which says what to do) in a box of the program's.
void ShowLastError()
{
    const CCommErrorInfo info = CommCreateErrorInfo();
    if (info.IsError())
        CmxMessageBox(info.message, GetLinkTitle(), kWarning);
}

// The message that no server is set, naming the two settings files.
CString NoServerText()
{
    CString text;
    text.Format(L10nGetFormatByKey(kNoServerKey, kNoServerText),
                FsSystemText(SettingsFilePath(SettingsRoot::Machine)).c_str(),
                FsSystemText(SettingsFilePath(SettingsRoot::User)).c_str());
    return text;
}

bool OpenDatabase(const char* business, const char* product, const char* server, const char* database,
                  CGrauderPtr<CPravDataManage>& manage, CGrauderPtr<CPravDatabase>& db)
{
    return PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) && manage->OpenBusiness(business, product) &&
           manage->Connect(server, 1) && manage->OpenDatabase(database, db.Out(), 0);
}

}  // namespace

CRvDataList::CRvDataList(const char* business, const char* product, CRvDataListView* view)
    : m_business(business), m_product(product), m_view(view)
{
}

int CRvDataList::InitDataList()
{
    DbClearError();
    m_server = CVorrCommonDatabase::GetDefaultServer();
    m_dbInfo = CVorrBopDBInfo();
    {
        // The program's first connection: a server that does not answer is
        // waited for in the server's window, which the user may end.
        CRvServerWait wait;
        CBrelBopManager::GetDefSelectBopDatabase(m_business, m_product, "", "", "", m_dbInfo);
        if (m_dbInfo.m_strDBName.IsEmpty()) {
            // Neither a remembered nor a default database: the first listed one.
            CArray<CVorrBopDBInfo> list;
            if (CBrelBopManager::GetBopDBInfoArray(list) && list.GetSize() > 0)
                m_dbInfo = list[0];
        }
    }
    m_database = m_dbInfo.m_strDBName;
    m_selected = -1;
    m_firstReading = true;
    if (!m_server.IsEmpty() && !m_database.IsEmpty())
        return 1;
    // Without a server (or its list of databases) the list stays empty: the
    // user is told why, in the program's own words when no server is set (a
    // wait given up too: the list is empty, and the box says what to do).
    if (m_server.IsEmpty())
        CmxMessageBox(NoServerText(), GetLinkTitle(), kWarning);
    else
        ShowLastError();
    return 0;
}

void CRvDataList::SetConnect(const char* server, const char* database)
{
    m_server = server ? server : "";
    m_database = database ? database : "";
    m_dbInfo = CVorrBopDBInfo();
    m_dbInfo.m_strDBName = m_database;
    m_firstReading = true;
    RedrawDataList(1);
}

void CRvDataList::SetListColumnInfo(int count, const CRvColumnArray& columns, const char* sortText,
                                    const CPravDataListFilter& filter, const CRvExportArray* exportInfo)
{
    m_export.RemoveAll();
    if (exportInfo)
        for (int i = 0; i < exportInfo->GetSize(); ++i)
            m_export.Add((*exportInfo)[i]);
    m_columns.RemoveAll();
    m_read.clear();
    for (int i = 0; i < count && i < columns.GetSize(); ++i) {
        m_columns.Add(columns[i]);
        m_read.push_back({columns[i].fieldName, columns[i].dataType});
    }
    // The sort text: fields separated by ",", each with " asc" or " desc".
    m_sortKeys.clear();
    const std::string text = sortText ? sortText : "";
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        std::string field = Trim(text.substr(from, comma - from));
        from = comma + 1;
        bool ascending = true;
        if (EndsWithWord(field, "desc")) {
            ascending = false;
            field = Trim(field.substr(0, field.size() - 4));
        } else if (EndsWithWord(field, "asc")) {
            field = Trim(field.substr(0, field.size() - 3));
        }
        if (field.empty())
            continue;
        std::size_t value = m_read.size();
        for (std::size_t i = 0; i < m_read.size(); ++i)
            if (std::string(m_read[i].name.GetString()) == field)
                value = i;
        if (value == m_read.size())
            m_read.push_back({CString(field.c_str()), PRAV_LIST_TEXT});
        m_sortKeys.push_back({value, ascending});
    }
    m_filter = filter;
    m_sortColumn = -1;
    m_ascending = true;
    m_rows.clear();
    m_selected = -1;
    m_order.clear();
    for (int c = 0; c < GetColumnCount(); ++c)
        m_order.push_back(c);
}

void CRvDataList::MoveColumn(int from, int to)
{
    const int count = static_cast<int>(m_order.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    const int column = m_order[static_cast<std::size_t>(from)];
    m_order.erase(m_order.begin() + from);
    m_order.insert(m_order.begin() + to, column);
}

int CRvDataList::GetColumnAt(int position) const
{
    return position < 0 || position >= static_cast<int>(m_order.size()) ? -1 : m_order[static_cast<std::size_t>(position)];
}

int CRvDataList::GetColumnPosition(int column) const
{
    for (std::size_t p = 0; p < m_order.size(); ++p)
        if (m_order[p] == column)
            return static_cast<int>(p);
    return -1;
}

int CRvDataList::GetConnect(CString& server, CString& database)
{
    server = m_server;
    database = m_database;
    return server.IsEmpty() || database.IsEmpty() ? 0 : 1;
}

int CRvDataList::GetSelectedDataKey(long& dataKey)
{
    if (m_selected < 0 || m_selected >= GetItemCount())
        return 0;
    dataKey = m_rows[static_cast<std::size_t>(m_selected)].dataKey;
    return 1;
}

void CRvDataList::RedrawDataList(int)
{
    long key = 0;
    const bool had = GetSelectedDataKey(key) == 1;
    const bool read = Read();
    if (m_firstReading) {
        // The first reading of a database starts on its first record.
        m_selected = m_rows.empty() ? -1 : 0;
        m_firstReading = !read;
        return;
    }
    m_selected = had ? GetItemByDataKey(key) : -1;
}

bool CRvDataList::Read()
{
    if (m_server.IsEmpty() || m_database.IsEmpty() || m_columns.GetSize() == 0) {
        m_rows.clear();
        m_selected = -1;
        return false;
    }
    std::vector<CPravDataListRow> read;
    DbClearError();
    bool gaveUp = false;
    bool ok = false;
    {
        CRvServerWait wait;
        CGrauderPtr<CPravDataManage> manage;
        CGrauderPtr<CPravDatabase> db;
        ok = OpenDatabase(m_business, m_product, m_server, m_database, manage, db) &&
             PravReadDataList(*db.Get(), m_read, m_filter, read);
        gaveUp = wait.GaveUp();
    }
    // A reading the user gave up leaves the list as it was (the rows of the
    // database read before), without a word: the user chose to stop. The
    // first reading of a database has nothing to keep: the list is empty,
    // and the box says why and what to do.
    if (!ok && gaveUp && !m_firstReading)
        return false;
    m_rows.clear();
    m_selected = -1;
    if (!ok) {
        ShowLastError();
        return false;
    }
    for (CPravDataListRow& r : read) {
        Row row;
        row.dataKey = r.dataKey;
        row.hasPassword = r.hasPassword;
        row.values = std::move(r.values);
        for (int c = 0; c < GetColumnCount(); ++c)
            row.texts.Add(ShownText(c, row.values[static_cast<std::size_t>(c)]));
        m_rows.push_back(std::move(row));
    }
    Sort();
    return true;
}

CString CRvDataList::ShownText(int column, const CPravDataListValue& value) const
{
    CString text;
    if (value.isNull)
        return text;
    const stColumnInfo& info = m_columns[column];
    // The converters take the value in the form of its type: a one-byte
    // number for the status type, an int, a double or a date-time.
    int number = value.number;
    unsigned char small = static_cast<unsigned char>(value.number);
    double money = value.money;
    COleDateTime date = value.date;
    void* pointer = nullptr;
    RvxConvertFunc convert = info.convertFunc;
    switch (info.dataType) {
    case PRAV_LIST_INT:
        pointer = &number;
        if (!convert)
            text.Format("%d", number);
        break;
    case PRAV_LIST_FLAG:
        pointer = &small;
        if (!convert)
            text.Format("%d", number);
        break;
    case PRAV_LIST_MONEY:
        pointer = &money;
        if (!convert)
            convert = RvxNormalMoneyConvert;
        break;
    case PRAV_LIST_DATETIME:
        pointer = &date;
        if (!convert)
            convert = JDateTimeConvert;
        break;
    default:
        // A text is shown as it is; a converter of a text column is given it.
        if (!convert)
            return value.text;
        text = value.text;
        pointer = &text;
        break;
    }
    if (convert) {
        CString shown;
        convert(pointer, shown);
        return shown;
    }
    return text;
}

void CRvDataList::Sort()
{
    long key = 0;
    const bool had = GetSelectedDataKey(key) == 1;
    // The sort text first, the data key between equal rows, so that a sort
    // by one column keeps that order between its equal rows.
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](const Row& a, const Row& b) {
        for (const SortKey& k : m_sortKeys) {
            const int r = CompareValues(m_read[k.value].dataType, a.values[k.value], b.values[k.value]);
            if (r != 0)
                return k.ascending ? r < 0 : r > 0;
        }
        return a.dataKey < b.dataKey;
    });
    if (m_sortColumn >= 0 && m_sortColumn < GetColumnCount()) {
        const stColumnInfo& info = m_columns[m_sortColumn];
        RvxSortParam param{m_sortColumn, m_ascending ? 1 : 0};
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
            if (info.compareFunc)
                return info.compareFunc(reinterpret_cast<std::intptr_t>(&a.texts),
                                        reinterpret_cast<std::intptr_t>(&b.texts),
                                        reinterpret_cast<std::intptr_t>(&param)) < 0;
            const int r = std::strcmp(a.texts[m_sortColumn].GetString(), b.texts[m_sortColumn].GetString());
            return m_ascending ? r < 0 : r > 0;
        });
    }
    m_selected = had ? GetItemByDataKey(key) : -1;
}

void CRvDataList::SortByColumn(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    if (column == m_sortColumn) {
        m_ascending = !m_ascending;
    } else {
        m_sortColumn = column;
        m_ascending = true;
    }
    Sort();
}

void CRvDataList::SwitchDisplay()
{
    if (GetColumnCount() == 0)
        return;
    if (m_sortColumn < 0) {
        m_sortColumn = 0;
        m_ascending = true;
        if (!m_sortKeys.empty() && m_sortKeys[0].value < static_cast<std::size_t>(m_columns.GetSize())) {
            m_sortColumn = static_cast<int>(m_sortKeys[0].value);
            m_ascending = m_sortKeys[0].ascending;
        }
    }
    m_ascending = !m_ascending;
    Sort();
}

int CRvDataList::Reference()
{
    CVorrBopDBInfo info = m_dbInfo;
    if (!m_view || m_view->ChooseDatabase(info) != 1 || info.m_strDBName.IsEmpty())
        return 0;
    CBrelBopManager::SetDefSelectBopDatabase(m_business, m_product, info);
    const CString server = m_server;
    SetConnect(server, info.m_strDBName);
    m_dbInfo = info;
    return 1;
}

CString CRvDataList::GetItemText(int item, int column) const
{
    if (item < 0 || item >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return CString();
    return m_rows[static_cast<std::size_t>(item)].texts[column];
}

long CRvDataList::GetItemDataKey(int item) const
{
    return item >= 0 && item < GetItemCount() ? m_rows[static_cast<std::size_t>(item)].dataKey : 0;
}

int CRvDataList::GetItemByDataKey(long dataKey) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].dataKey == dataKey)
            return static_cast<int>(i);
    return -1;
}

bool CRvDataList::IsLockedPasswordItem(int item) const
{
    return item >= 0 && item < GetItemCount() && m_rows[static_cast<std::size_t>(item)].hasPassword;
}

void CRvDataList::SelectItem(int item) { m_selected = item >= 0 && item < GetItemCount() ? item : -1; }

int CRvDataList::ConfirmPassword(const char* server, const char* database, long dataKey)
{
    return m_view ? m_view->ConfirmPassword(server, database, dataKey) : static_cast<int>(IDCANCEL);
}

int CRvDataList::SaveAs(const char* defaultName, const char* folder, CString& chosen)
{
    return m_view ? m_view->SaveAs(defaultName, folder, chosen) : static_cast<int>(IDCANCEL);
}

int CRvDataList::RunFilterDialog(CVorrBopDBInfo& info, CPravDataListFilter& filter)
{
    return m_view ? m_view->RunFilterDialog(info, filter) : static_cast<int>(IDCANCEL);
}

// --- password ----------------------------------------------------------------------

CString CRvPasswordConfirm::Title() { return RvxCaption("PASSWORD_TITLE", "パスワード確認"); }

CString CRvPasswordConfirm::Prompt() { return RvxCaption("PASSWORD_PROMPT", "パスワードを入力してください。"); }

CRvPasswordConfirm::CRvPasswordConfirm(const char* business, const char* product, const char* server,
                                       const char* database, long dataKey)
    : m_business(business), m_product(product), m_server(server), m_database(database), m_dataKey(dataKey)
{
}

int CRvPasswordConfirm::Check(const char* password)
{
    m_gaveUp = false;
    CGrauderPtr<CPravDataManage> manage;
    CGrauderPtr<CPravDatabase> db;
    DbClearError();
    int matched = 0;
    {
        CRvServerWait wait;
        matched = OpenDatabase(m_business, m_product, m_server, m_database, manage, db) &&
                          db->CheckPassword(m_dataKey, password ? password : "") == 1
                      ? 1
                      : 0;
        m_gaveUp = wait.GaveUp();
    }
    if (matched || m_gaveUp)
        return matched;
    // A wrong password records no error; a failure (a deleted record) does.
    if (CommCreateErrorInfo().IsError())
        ShowLastError();
    else
        CmxMessageBox(WrongText(), Title(), kWarning);
    return 0;
}

CString RvAddDefaultExtension(const char* path, const char* extension)
{
    const std::string p = path ? path : "";
    const std::size_t slash = p.rfind('/');
    const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    if (name.empty() || name.find('.') != std::string::npos || !extension || !*extension)
        return CString(p.c_str());
    return CString((p + "." + extension).c_str());
}
