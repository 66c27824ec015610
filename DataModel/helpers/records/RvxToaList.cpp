#include "DataModel/helpers/records/RvxToaList.h"

#include "DataModel/helpers/records/RvFilePaths.h"
#include "platform/text/Convert.h"
#include "platform/text/Cp932.h"
#include "values/CmxStringEdit.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr int kFieldCount = 11;

// Read once per process; null until a load succeeds.
std::unique_ptr<CRvxToaList> g_instance;

}  // namespace

CRvxToaList* CRvxToaList::GetInstance()
{
    if (!g_instance) {
        CString path;
        RvxGetCoverLetterAddressListFilePath(&path);
        auto list = std::make_unique<CRvxToaList>(path);
        if (list->IsLoaded())
            g_instance = std::move(list);  // destroyed with the other statics at exit
    }
    return g_instance.get();
}

CRvxToaList::CFreshInstance::CFreshInstance() : m_held(std::move(g_instance)) {}

CRvxToaList::CFreshInstance::~CFreshInstance() { g_instance = std::move(m_held); }

CRvxToaList::CRvxToaList(const char* path) { m_loaded = Initialize(path) != 0; }

CString CRvxToaList::TrimStringLRCutUpper(const CString& key)
{
    CString trimmed = CmxTrimStringRight(CmxTrimStringLeft(key));
    trimmed.MakeUpper();
    return trimmed;
}

int CRvxToaList::StrSplit(const CString& line, char separator, CStringArray& fields)
{
    fields.RemoveAll();
    if (line.IsEmpty() || Cp932IsLeadByte(static_cast<unsigned char>(separator)))
        return 0;
    std::string_view s(static_cast<const char*>(line), static_cast<std::size_t>(line.GetLength()));
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
        if (Cp932IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 >= s.size())
            break;  // a lead byte at the very end ends the scan
        if (s[pos] == separator) {
            fields.Add(CString(s.data() + start, static_cast<int>(pos - start)));
            start = pos + 1;
            ++pos;
            continue;
        }
        pos += Cp932CharLength(s, pos);
    }
    fields.Add(CString(s.data() + start, static_cast<int>(s.size() - start)));
    return 1;
}

int CRvxToaList::Initialize(const char* path)
{
    std::string utf8Path;
    if (!path || !*path || !Cp932ToUtf8(path, utf8Path))
        return 0;
    std::ifstream file(utf8Path, std::ios::binary);
    if (!file)
        return 0;
    std::string raw;
    CStringArray fields;
    while (std::getline(file, raw)) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        CString line(raw.data(), static_cast<int>(raw.size()));
        if (!StrSplit(line, '\t', fields) || fields.GetSize() != kFieldCount)
            continue;
        CString code = TrimStringLRCutUpper(fields[0]);
        CString name = TrimStringLRCutUpper(fields[1]);
        if (code.IsEmpty() || name.IsEmpty())
            continue;
        CStringArray* office = nullptr;
        if (auto found = m_byCode.find(code); found != m_byCode.end())
            office = found->second;
        else if (auto byName = m_byName.find(name); byName != m_byName.end())
            office = byName->second;
        if (!office) {
            m_offices.push_back(std::make_unique<CStringArray>());
            office = m_offices.back().get();
            m_byCode.emplace(code, office);
            m_byName.emplace(name, office);
        }
        office->RemoveAll();
        for (INT_PTR i = 0; i < fields.GetSize(); ++i)
            office->Add(fields[i]);
    }
    return 1;
}

const CStringArray* CRvxToaList::Find(const Index& index, const char* key)
{
    auto found = index.find(TrimStringLRCutUpper(CString(key ? key : "")));
    return found == index.end() ? nullptr : found->second;
}

namespace {

int ToText(const CStringArray* office, TOA_CODE field, CCmxIsValueString& value)
{
    value.Clear();
    if (!office)
        return 0;
    value = office->GetAt(field);
    return 1;
}

int ToAmount(const CStringArray* office, TOA_CODE field, CCmxIsValueBCD& value)
{
    value.Clear();
    if (!office)
        return 0;
    const CString& text = office->GetAt(field);
    if (!text.IsEmpty())
        value = CCmxIsValueBCD(static_cast<const char*>(text));
    return 1;
}

}  // namespace

int CRvxToaList::GetTaxOfficeInfo(const char* code, TOA_CODE field, CCmxIsValueString& value) const
{
    return ToText(Find(m_byCode, code), field, value);
}

int CRvxToaList::GetTaxOfficeInfo(const char* code, TOA_CODE field, CCmxIsValueBCD& value) const
{
    return ToAmount(Find(m_byCode, code), field, value);
}

int CRvxToaList::GetTaxOfficeInfoKeyJPN(const char* name, TOA_CODE field, CCmxIsValueString& value) const
{
    return ToText(Find(m_byName, name), field, value);
}

int CRvxToaList::GetTaxOfficeInfoKeyJPN(const char* name, TOA_CODE field, CCmxIsValueBCD& value) const
{
    return ToAmount(Find(m_byName, name), field, value);
}

int CRvxToaList::IsTaxOfficeInfo(const char* code) const { return Find(m_byCode, code) ? 1 : 0; }

int CRvxToaList::IsTaxOfficeInfoKeyJPN(const char* name) const { return Find(m_byName, name) ? 1 : 0; }
