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
    name = e->name.c_str();
    return 1;
}

CString CmxDataModelInf::GetDIDString(int id) const
{
    CString name;
    GetDIDString(id, name);
    return name;
}

// --- the screens' converter ---------------------------------------------------------------

CmxGidConv::CmxGidConv() = default;
CmxGidConv::~CmxGidConv() = default;

int CmxGidConv::Init(const char* screenMapPath)
{
    m_loaded = false;
    m_controls.clear();
    const std::string path = screenMapPath ? screenMapPath : "";
    std::ifstream in(DbNativePath(path), std::ios::binary);
    if (!in)
        return DB_FAIL(kModule, path + ": cannot read the screen map", DbCode::kCatalogue);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        std::istringstream fields(line);
        std::string word;
        std::vector<long> numbers;
        bool ok = true;
        while (fields >> word) {
            char* end = nullptr;
            const long v = std::strtol(word.c_str(), &end, 10);
            if (*end != '\0' || v < 0 || v > 0xFFFFFF)
                ok = false;
            numbers.push_back(v);
        }
        if (numbers.empty() && ok)
            continue;
        if (!ok || numbers.size() != 4) {
            m_controls.clear();
            return DB_FAIL(kModule,
                           path + ":" + std::to_string(lineNo) + ": expected 4 numbers (sheet control item row)",
                           DbCode::kCatalogue);
        }
        m_controls[{static_cast<unsigned>(numbers[0]), static_cast<unsigned>(numbers[1])}] = {
            static_cast<int>(numbers[2]), static_cast<int>(numbers[3])};
    }
    m_loaded = true;
    return 1;
}

int CmxGidConv::Open(unsigned sheetId)
{
    m_sheet = sheetId;
    auto found = m_controls.lower_bound({sheetId, 0});
    return found != m_controls.end() && found->first.first == sheetId ? 1 : 0;
}

int CmxGidConv::ConvGid2Did(unsigned controlId, int* item, int* row) const
{
    auto found = m_controls.find({m_sheet, controlId});
    const bool known = found != m_controls.end();
    if (item)
        *item = known ? found->second.first : -1;
    if (row)
        *row = known ? found->second.second : 0;
    return known ? 1 : 0;
}
