// The run of one record of the conversion controller and its default steps.

#include "interchange/CmTxDataConvCtrl.h"

#include "storage/DbCipher.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "values/version/GrauderClass.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Std(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

bool CodeIs(const char* code) { return CommCreateErrorInfo().code == code; }

// The name without the first enciphered-column prefix it begins with.
std::string StripPrefix(const std::string& name)
{
    for (const char* prefix : {"CmEN64_", "CmEN16_", "CmENEA_"})
        if (name.compare(0, 7, prefix) == 0)
            return name.substr(7);
    return name;
}

bool IsCopiedType(unsigned short type)
{
    switch (type) {
    case 2:
    case 3:
    case 6:
    case 17:
    case 129:
    case 131:
    case 135: return true;
    default: return false;
    }
}

// The stored form of a UTF-8 text for a column of the declared type.
bool StoredValue(CArnwSession1& session, const std::string& column, const std::string& type, const std::string& utf8,
                 bool isNull, CArnwValue& out)
{
    if (isNull) {
        out = CArnwValue();
        return true;
    }
    if (ArnwGetColumnKind(column) != 0)
        return session.StoreText(column, utf8, out);
    if (type == "INTEGER" || type == "integer") {
        char* end = nullptr;
        errno = 0;
        const long long n = std::strtoll(utf8.c_str(), &end, 10);
        if (utf8.empty() || errno != 0 || end != utf8.c_str() + utf8.size()) {
            DB_FAIL("Pellux", "the column " + column + " takes whole numbers only", DbCode::kEngine);
            return false;
        }
        out = CArnwValue::Int(n);
        return true;
    }
    out = CArnwValue::Str(utf8);
    return true;
}

// The data-management row of a record.
bool DataRow(CPravDatabase* db, long key, CGrauderPtr<CArnwRowset1>& row)
{
    CGrauderPtr<CPravDTAccess1> access;
    return db != nullptr && db->GetDataAccess(access.Out()) && access->GetDataRow(key, row.Out()) &&
           row->GetRecordCount() > 0;
}

}  // namespace

int CCmTxDataConvCtrl::ExecConvert(long oldKey, int deleteOld, long& newKey)
{
    newKey = -1;
    if (!BeforeConvert())
        return 0;
    const int result = ExecDataConvert(oldKey, deleteOld, newKey);
    AfterConvert();
    return result;
}

int CCmTxDataConvCtrl::ExecDataConvert(long oldKey, int deleteOld, long& newKey)
{
    newKey = -1;
    CPravDataLock* firstLock = nullptr;
    CPravDataLock* secondLock = nullptr;
    int result = 0;
    auto release = [&] {
        if (secondLock)
            secondLock->Release();
        if (firstLock)
            firstLock->Release();
        secondLock = firstLock = nullptr;
    };

    if (!PreDataConvert() || !StartTransactionNew()) {
        release();
        PostDataConvert();
        return 0;
    }

    bool created = CreateDataNew(oldKey, newKey, &firstLock) != 0;
    bool proceed = created;
    if (!created) {
        if (CodeIs(DbCode::kExists)) {
            // The record is there already: overwrite it unless it is in use.
            if (LockDataNew(newKey, &secondLock)) {
                if (DeleteDataNew(newKey)) {
                    if (firstLock) {
                        firstLock->Release();
                        firstLock = nullptr;
                    }
                    proceed = CreateDataNew(oldKey, newKey, &firstLock) != 0;
                }
            } else if (CodeIs(DbCode::kInUseOther) || CodeIs(DbCode::kInUseSelf)) {
                DataConvMessage("EC_04");
            }
        } else if (CodeIs("ESD330")) {
            CString client;
            CGrauderPtr<CArnwRowset1> row;
            if (DataRow(GetDataAccessOld(), oldKey, row)) {
                int isNull = 0;
                if (!row->GetString("KomonsakiCode", client, &isNull))
                    client.Empty();
            }
            DataConvMessage("EC_06", client.GetString());
            EndTransactionNew(0);
            release();
            return 0;
        } else {
            const CString message = CommCreateErrorInfo().message;
            DataConvMessage("EC_99", message.GetString());
            EndTransactionNew(0);
            release();
            return 0;
        }
    }

    if (proceed) {
        OffsetProgressPos(100);
        result = 1;
        const std::pair<int (CCmTxDataConvCtrl::*)(long, long), int> steps[] = {
            {&CCmTxDataConvCtrl::ConvertKihonData, 90},        {&CCmTxDataConvCtrl::ConvertPasswordData, 10},
            {&CCmTxDataConvCtrl::ConvertDataPropertyData, 10}, {&CCmTxDataConvCtrl::ConvertGyomuData, 300},
            {&CCmTxDataConvCtrl::ConvertSpecialData, 100},
        };
        for (const auto& [step, units] : steps) {
            if (!(this->*step)(oldKey, newKey)) {
                result = 0;
                break;
            }
            OffsetProgressPos(units);
        }
    }

    // New side: the log entry only for a whole record; committed only with it.
    if (!EndTransactionNew(WriteConvLogNew(result))) {
        result = 0;
    } else {
        // Old side: its log entry and, when asked, the deletion of the old record.
        const int started = StartTransactionOld();
        int r = WriteConvLogOld(CheckHasSecretDataOld(started, oldKey), deleteOld);
        if (r && deleteOld)
            r = DeleteDataOld(oldKey);
        EndTransactionOld(r);
        if (!r) {
            result = 0;  // the new record stays committed
        } else {
            OffsetProgressPos(100);
            result = 1;
        }
    }
    release();
    PostDataConvert();
    return result;
}

int CCmTxDataConvCtrl::ConvertKihonData(long oldKey, long newKey)
{
    CPravDatabase* oldDb = GetDataAccessOld();
    CPravDatabase* newDb = GetDataAccessNew();
    CArnwSession1* newSession = GetSessionNew();
    if (!oldDb || !newDb || !newSession)
        return 0;
    CGrauderPtr<CArnwRowset1> oldRow, newRow;
    if (!DataRow(oldDb, oldKey, oldRow) || !DataRow(newDb, newKey, newRow))
        return 0;

    CString product;
    GetPrefixNew(product);
    const std::string table = PravDataManageTable(Std(product));
    if (!DbIsIdentifier(table))
        return 0;
    const auto columns = newSession->TableColumnTypes(table);
    auto typeOf = [&](const std::string& name, std::string& type) {
        for (const auto& [column, declared] : columns)
            if (column == name) {
                type = declared;
                return true;
            }
        return false;
    };

    std::vector<std::pair<std::string, CArnwValue>> assignments;
    auto copy = [&](const std::string& from, const std::string& to) {
        std::string utf8, type;
        bool isNull = true;
        if (!oldRow->GetUtf8(from.c_str(), utf8, isNull)) {
            DB_FAIL("Pellux", "the old record has no column " + from, DbCode::kBadName);
            return false;
        }
        if (!typeOf(to, type)) {
            DB_FAIL("Pellux", "the new record has no column " + to, DbCode::kBadName);
            return false;
        }
        CArnwValue value;
        if (!StoredValue(*newSession, to, type, utf8, isNull, value))
            return false;
        assignments.emplace_back(to, std::move(value));
        return true;
    };
    for (INT_PTR i = 0; i < GetKihonItems().GetSize(); ++i) {
        const CTKihonDataConvInfo& item = GetKihonItems()[i];
        if (item.WithAttr && !copy(StripPrefix(item.OldName) + "_Attr", StripPrefix(item.NewName) + "_Attr"))
            return 0;
        if (IsCopiedType(item.DBType) && !copy(item.OldName, item.NewName))
            return 0;
    }
    if (!ConvertKihonSpecialData(oldRow.Get(), newRow.Get()))
        return 0;
    if (assignments.empty())
        return 1;

    std::string sql = "UPDATE " + CArnwSession1::Quote(table) + " SET ";
    std::vector<CArnwValue> values;
    for (std::size_t n = 0; n < assignments.size(); ++n) {
        sql += (n ? ", " : "") + CArnwSession1::Quote(assignments[n].first) + " = ?";
        values.push_back(assignments[n].second);
    }
    sql += " WHERE \"VqDataKey\" = ?";
    values.push_back(CArnwValue::Int(newKey));
    return newSession->Execute(sql, values) ? 1 : 0;
}

// The stored password hash goes from the old record to the new one; it is
// neither shown nor logged, and no clear password exists to pass.
int CCmTxDataConvCtrl::ConvertPasswordData(long oldKey, long newKey)
{
    CPravDatabase* oldDb = GetDataAccessOld();
    CPravDatabase* newDb = GetDataAccessNew();
    CArnwSession1* newSession = GetSessionNew();
    if (!oldDb || !newDb || !newSession)
        return 0;
    CString hash;
    if (!oldDb->GetPasswordHash(oldKey, hash))
        return 0;
    CString product;
    GetPrefixNew(product);
    const std::string table = PravDataManageTable(Std(product));
    if (!DbIsIdentifier(table))
        return 0;
    const int r =
        newSession->Execute("UPDATE " + CArnwSession1::Quote(table) + " SET \"VqPassword\" = ? WHERE \"VqDataKey\" = ?",
                            {hash.IsEmpty() ? CArnwValue() : CArnwValue::Str(Std(hash)), CArnwValue::Int(newKey)})
            ? 1
            : 0;
    hash.Empty();
    return r;
}

int CCmTxDataConvCtrl::ConvertDataPropertyData(long oldKey, long newKey)
{
    (void)oldKey;
    CPravDatabase* newDb = GetDataAccessNew();
    if (!newDb)
        return 0;
    return newDb->SetDataProperty(newKey, CPravDataProperty());
}

int CCmTxDataConvCtrl::ConvertGyomuData(long oldKey, long newKey)
{
    (void)newKey;
    CCmTxDataConv* conv = nullptr;
    if (!GetDataConv(&conv))
        return 0;
    CString file;
    GetFile(file);
    int ok = conv->Initialize(file.GetString(), GetSessionOld(), GetSessionNew());
    if (ok) {
        CString condition;
        condition.Format("VqDataKey = %ld", oldKey);
        ok = conv->Convert(condition.GetString());
    }
    if (ok)
        return 1;
    CString text;
    if (conv->GetErrorInfo(text))
        DataConvMessage("EC_98", text.GetString());
    return 0;
}
