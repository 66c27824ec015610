#include "storage/BrelBopManager.h"

#include "storage/GrauderPtr.h"
#include "storage/PravDataManage.h"
#include "platform/settings/Settings.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const char* const kDefault = "#default";

}  // namespace

bool CBrelBopManager::BopDBInfoLess(const CVorrBopDBInfo& a, const CVorrBopDBInfo& b)
{
    if ((a.m_nDefault != 0) != (b.m_nDefault != 0))
        return a.m_nDefault != 0;
    return std::strcmp(a.m_strDispName.GetString(), b.m_strDispName.GetString()) < 0;
}

int CBrelBopManager::GetBopDBInfoArray(CArray<CVorrBopDBInfo>& out)
{
    out.RemoveAll();
    CGrauderPtr<CVorrCommonDatabase> common;
    if (!VorrCreateInstance(VORR_IF_COMMONDATABASE, common.Out()) || !common->OpenDefault())
        return 0;
    CArray<CVorrBopDBInfo> list;
    if (!common->GetBopDBInfoArray(list))
        return 0;
    std::vector<CVorrBopDBInfo> sorted;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        sorted.push_back(list[i]);
    std::stable_sort(sorted.begin(), sorted.end(), BopDBInfoLess);
    for (const CVorrBopDBInfo& info : sorted)
        out.Add(info);
    return 1;
}

CVorrBopDBInfo CBrelBopManager::GetDefaultDBInfo(const CArray<CVorrBopDBInfo>& list)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i].m_nDefault)
            return list[i];
    return InitializeBopDBInfo();
}

CVorrBopDBInfo CBrelBopManager::GetDefSelectBopDatabase(const char* groupCode, const char* programCode,
                                                        const CArray<CVorrBopDBInfo>& list)
{
    CSettingsKey key;
    CString value;
    if (!key.Open(groupCode, programCode) || !key.GetString("Data", "DefSelectBopDatabase", value) || value.IsEmpty() ||
        value == kDefault)
        return GetDefaultDBInfo(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i].m_strDispName == value)
            return list[i];
    return GetDefaultDBInfo(list);
}

int CBrelBopManager::GetDefSelectBopDatabase(const char* groupCode, const char* programCode, const char* server,
                                             const char* database, const char* name, CVorrBopDBInfo& out)
{
    CArray<CVorrBopDBInfo> list;
    if (!GetBopDBInfoArray(list)) {
        out = InitializeBopDBInfo();
        return 0;
    }
    if (name && *name)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i].m_strDBName == name) {
                out = list[i];
                return 1;
            }
    if (!server || !*server || !database || !*database) {
        out = GetDefSelectBopDatabase(groupCode, programCode, list);
        return 1;
    }
    // The database the record lives in must open for the product.
    CGrauderPtr<CPravDataManage> manage;
    CGrauderPtr<CPravDatabase> db;
    if (!PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) || !manage->OpenBusiness(groupCode, programCode) ||
        !manage->Connect(server) || !manage->OpenDatabase(database, db.Out())) {
        out = InitializeBopDBInfo();
        return 0;
    }
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i].m_strDBName == database) {
            out = list[i];
            return 1;
        }
    out = GetDefSelectBopDatabase(groupCode, programCode, list);
    return 1;
}

void CBrelBopManager::SetDefSelectBopDatabase(const char* groupCode, const char* programCode,
                                              const CVorrBopDBInfo& info)
{
    // Made in the user's settings when the product's key is not there yet.
    CSettingsKey key;
    if (!key.Create(groupCode, programCode))
        return;
    key.SetString("Data", "DefSelectBopDatabase", info.m_nDefault ? kDefault : info.m_strDispName.GetString());
}
