#include "DataModel/helpers/items/RvReferenceLookups.h"

#include "DataModel/tables/RvEtaxLengthTable.h"
#include "DataModel/tables/RvSeireishiTable.h"
#include "DataModel/tables/RvZaisanKindTable.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "fields/IDObject.h"
#include "platform/settings/Settings.h"
#include "platform/text/Cp932.h"
#include "values/CmxStringEdit.h"

#include <set>
#include <string_view>

RvxELCSrcTag RvxGetELCInfo(RvxELCSvSrc source)
{
    const auto table = RvGetEtaxLengthTable();
    RvxELCSrcTag result;
    result.source = source;
    std::set<int> sheetGroups;
    for (const RvEtaxLengthRow& row : table)
        if (row.nSource == source)
            sheetGroups.insert(row.nSecondKey);
    for (int g : sheetGroups) {
        RvxELCSheetGroup sheet;
        sheet.sheetGroup = g;
        std::set<int> itemGroups;
        for (const RvEtaxLengthRow& row : table)
            if (row.nSecondKey == g)
                itemGroups.insert(row.nThirdKey);
        for (int w : itemGroups) {
            RvxELCItemGroup group;
            group.itemGroup = w;
            bool first = true;
            for (const RvEtaxLengthRow& row : table) {
                if (row.nSecondKey != g || row.nThirdKey != w)
                    continue;
                if (first) {
                    group.flagA = row.nFlagA;
                    group.flagB = row.nFlagB;
                    group.firstRow = row.nFirstRow;
                    group.rowCount = row.nRowCount;
                    first = false;
                }
                RvxELCEntry entry;
                entry.code = row.pszCode;
                entry.maxLength = row.nMaxLength;
                entry.sheetText = RvDxGetNamedText(row.pszSheetKey, row.pszSheetText);
                entry.itemText = RvDxGetNamedText(row.pszItemKey, row.pszItemText);
                entry.itemId = row.nUpperItem;
                entry.secondItemId = row.nLowerItem;
                group.entries.push_back(entry);
            }
            sheet.itemGroups.push_back(std::move(group));
        }
        result.sheetGroups.push_back(std::move(sheet));
    }
    return result;
}

std::vector<std::pair<int, CString>> RvxGetZaisanInfo(int list)
{
    std::vector<std::pair<int, CString>> kinds;
    for (const RvZaisanKindRow& row : RvGetZaisanKindTable())
        if (RvIsZaisanKindInList(row, list))
            kinds.emplace_back(row.nCode, CString(row.pszName));
    return kinds;
}

std::vector<std::pair<int, CString>> RvxGetZaisanInfo(int itemId, int row)
{
    return RvxGetZaisanInfo(CIDObject::zGetBCDValue(itemId, row, nullptr).NullToZero().GetInt());
}

CString RvxGetZaisanSaimuKubunString(const CCmxIsValueBCD& code)
{
    if (code.IsNull())
        return CString();
    const RvZaisanKindRow* row = RvGetZaisanKindRow(RvFindZaisanKindIndex(code));
    return row ? CString(row->pszName) : CString();
}

CString RvxGetZaisanSaimuKubunString(int itemId, int row)
{
    return RvxGetZaisanSaimuKubunString(CIDObject::zGetBCDValue(itemId, row, nullptr));
}

std::map<int, int> RvxGetZaisanSortMap()
{
    std::map<int, int> order;
    const auto table = RvGetZaisanKindTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        order.emplace(table[i].nCode, static_cast<int>(i));  // emplace keeps the first index
    return order;
}

int RvxIsSeireishi(const CString& address, int cityAlone)
{
    CString trimmed = CmxTrimSpaceString(address);
    return RvFindSeireishi(trimmed, cityAlone) != nullptr ? 1 : 0;
}

int RvxIsSeireishi(int itemId, int row, int cityAlone)
{
    return RvxIsSeireishi(CIDObject::zGetStringValue(itemId, row, nullptr).Text(), cityAlone);
}

int GetKessanUchiwakeSheetTblSize() { return RV_KESSAN_UCHIWAKE_SHEET_COUNT; }

int GetKessanUchiwakeSheetDataByIndex(int index, CKessanUchiwakeSheet& row)
{
    const CKessanUchiwakeSheet* found = RvGetKessanUchiwakeSheetRow(index);
    if (!found)
        return 0;
    row = *found;
    return 1;
}

CCmxIsValueBCD RvxGetZASKRefNumber(int itemId, int first, int last)
{
    int rows = CIDObject::zGetArraySize(itemId);
    if (rows < 0)
        rows = 0;
    if (rows >= last)
        return CCmxIsValueBCD();
    for (int candidate = first; candidate <= last; ++candidate) {
        bool taken = false;
        CCmxIsValueBCD wanted(candidate);
        for (int r = 0; r < rows && !taken; ++r) {
            CCmxIsValueBCD held = CIDObject::zGetBCDValue(itemId, r, nullptr);
            taken = !held.IsNull() && held == wanted;
        }
        if (!taken)
            return wanted;
    }
    return CCmxIsValueBCD(first);
}

CString RvxGetNouzeichiString(int placeKind)
{
    switch (placeKind) {
    case 0: return "住所(○表示なし)";
    case 1: return "事業所";
    case 2: return "事務所";
    case 3: return "居所など";
    default: return CString();
    }
}

CString RvxGetSyotokuNoSyuruiMeiString(int incomeKind)
{
    struct Row {
        int code;
        const char* text;
    };
    static const Row rows[] = {
        {2, "営業等"},      {4, "農業"},        {5, "不動産"},      {6, "利子"},      {7, "配当"},      {8, "給与"},
        {9, "雑(年金等)"},  {29, "雑(業務)"},   {10, "雑(その他)"}, {11, "短期譲渡"}, {12, "長期譲渡"}, {13, "一時"},
        {21, "株式(一般)"}, {22, "株式(上場)"}, {26, "(配当)"},     {25, "退職"},     {28, "(配当等)"},
    };
    for (const Row& row : rows)
        if (row.code == incomeKind)
            return row.text;
    return CString();
}

CString RvxGetDidoGroupName(const CCmxIsValueBCD& group)
{
    if (group.IsNull())
        return CString();
    CString name;
    name.Format("DIDO GROUP (%d)", group.GetInt());
    return name;
}

namespace {

constexpr int kLineBytes = 30;

// The two lines of the split; both null for a null status.
std::pair<CCmxIsValueString, CCmxIsValueString> SplitStatus(const CCmxIsValueString& status)
{
    if (status.IsNull())
        return {};
    const CString& text = status.Text();
    std::string_view s(static_cast<const char*>(text), static_cast<std::size_t>(text.GetLength()));
    CCmxIsValueString firstLine, secondLine;
    if (s.size() <= static_cast<std::size_t>(kLineBytes)) {
        firstLine = text;
        secondLine = "";
        return {firstLine, secondLine};
    }
    std::size_t cut;
    if (s[kLineBytes] == ' ') {
        cut = kLineBytes;
    } else {
        std::size_t space = s.substr(0, kLineBytes).rfind(' ');
        // Without a blank, cut at 30 bytes, moved back off a trail byte so
        // that no double-byte character is split.
        cut = space != std::string_view::npos ? space : Cp932CharStart(s, kLineBytes);
    }
    std::size_t rest = cut;
    while (rest < s.size() && (s[rest] == ' ' || s[rest] == '\t' || s[rest] == '\r' || s[rest] == '\n'))
        ++rest;
    firstLine = CString(s.data(), static_cast<int>(cut));
    secondLine = zCmxCutString(CString(s.data() + rest, static_cast<int>(s.size() - rest)), kLineBytes, 1);
    return {firstLine, secondLine};
}

}  // namespace

CCmxIsValueString RvxGetZairyuSikakuBunkatu1(const CCmxIsValueString& status) { return SplitStatus(status).first; }

CCmxIsValueString RvxGetZairyuSikakuBunkatu2(const CCmxIsValueString& status) { return SplitStatus(status).second; }

namespace {

// "Environment\<subkey>"; "Environment" itself for no subkey.
CString ImportKey(const char* subkey)
{
    CString path("Environment");
    if (subkey && *subkey)
        path += CString("\\") + subkey;
    return path;
}

}  // namespace

int RvxGetZaimuImportSentaku(const char* subkey, const char* name)
{
    CSettingsKey key;
    if (!key.Open("SYOTOKU", "Rv52"))
        return 1;
    DWORD number = 1;
    if (!key.GetDWORD(ImportKey(subkey), name, number))
        return 1;
    return number == 0 ? 0 : 1;
}

void RvxSetZaimuImportSentaku(const char* subkey, const char* name, int flag)
{
    CSettingsKey key;
    if (!key.Open("SYOTOKU", "Rv52"))
        return;
    key.SetDWORD(ImportKey(subkey), name, flag != 0 ? 1 : 0);
}
