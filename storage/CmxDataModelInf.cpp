#include "storage/CmxDataModelInf.h"

#include "storage/DbError.h"
#include "storage/DbPath.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

const char* const kModule = "Yarrel";

}  // namespace

CmxDataModelInf::CmxDataModelInf() = default;
CmxDataModelInf::~CmxDataModelInf() = default;

int CmxDataModelInf::Init(const char* mapPath)
{
    m_catalogue.reset();
    const std::string path = mapPath ? mapPath : "";
    std::string error;
    m_catalogue = ItemCatalogueShared(DbNativePath(path), path, &error);
    if (!m_catalogue)
        return DB_FAIL(kModule, error, DbCode::kCatalogue);
    return 1;
}

int CmxDataModelInf::GetDIDValue(const char* name, int& id) const
{
    id = -1;
    if (!m_catalogue || !name)
        return 0;
    const CItemCatalogueEntry* e = m_catalogue->FindName(name);
    if (!e)
        return 0;
    id = e->id;
    return 1;
}

int CmxDataModelInf::GetDIDValue(const char* name) const
{
    int id = -1;
    GetDIDValue(name, id);
    return id;
}

int CmxDataModelInf::GetDIDString(int id, CString& name) const
{
    name.Empty();
    const CItemCatalogueEntry* e = m_catalogue ? m_catalogue->FindId(id) : nullptr;
    if (!e)
        return 0;
    name = CString(e->name.data(), static_cast<int>(e->name.size()));
    return 1;
}

CString CmxDataModelInf::GetDIDString(int id) const
{
    CString name;
    GetDIDString(id, name);
    return name;
}

