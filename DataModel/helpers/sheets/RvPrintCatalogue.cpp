#include "DataModel/helpers/sheets/RvPrintCatalogue.h"

#include "DataModel/helpers/items/RvItemValueOps.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"
#include "platform/settings/Settings.h"

#include <array>

namespace {

CCmxIsValueString StringAt(int id, int row)
{
    if (row < 0)
        return CCmxIsValueString();
    return CIDObject::zGetStringValue(id, row, nullptr);
}

CCmxIsValueString SheetRow(int resultId, int kind, int page, int type)
{
    int row = CmxSearchValue({CBrelSearchValueInfo(339, CCmxIDSearchKey(CCmxIsValueBCD(kind))),
                              CBrelSearchValueInfo(340, CCmxIDSearchKey(CCmxIsValueBCD(page))),
                              CBrelSearchValueInfo(341, CCmxIDSearchKey(CCmxIsValueBCD(type)))},
                             0);
    return StringAt(resultId, row);
}

CCmxIsValueString FormRow(int resultId, const char* formCode, const CCmxIsValueBCD& sequence)
{
    int row = CmxSearchValue({CBrelSearchValueInfo(345, CCmxIDSearchKey(formCode ? formCode : "")),
                              CBrelSearchValueInfo(347, CCmxIDSearchKey(sequence))},
                             0);
    return StringAt(resultId, row);
}

CCmxIsValueString ResourceRow(int resultId, const char* firstKey, const char* secondKey)
{
    int row = CmxSearchValue({CBrelSearchValueInfo(355, CCmxIDSearchKey(firstKey ? firstKey : "")),
                              CBrelSearchValueInfo(357, CCmxIDSearchKey(secondKey ? secondKey : ""))},
                             0);
    return StringAt(resultId, row);
}

// Every row of `key` from row 0 on whose value equals the text.
std::vector<int> RowsHolding(int keyId, const char* text)
{
    std::vector<int> rows;
    CCmxIDSearchKey key(text ? text : "");
    for (int row = CmxSearchValue(keyId, key, 0); row >= 0; row = CmxSearchValue(keyId, key, row + 1))
        rows.push_back(row);
    return rows;
}

struct MeisaiRow {
    int id;
    int start;
    int lines;
    int flag;
};

// The detail-row layouts in table order (75 and 77 absent, 125 twice).
constexpr MeisaiRow kMeisai[] = {
    {1, 0, 1, 1},    {2, 0, -1, 0},   {3, 0, 7, 0},     {4, 0, 24, 1},   {5, 0, 7, 0},    {6, 0, 24, 1},
    {7, 0, 15, 0},   {8, 0, 24, 1},   {9, 0, 12, 0},    {10, 0, 24, 1},  {11, 0, 11, 0},  {12, 0, 24, 1},
    {13, 0, 3, 1},   {14, 0, 2, 1},   {15, 0, 6, 0},    {16, 0, 24, 1},  {17, 0, 6, 0},   {18, 0, 24, 1},
    {19, 0, 10, 0},  {20, 0, 24, 1},  {21, 0, 7, 0},    {22, 0, 24, 1},  {23, 0, 5, 0},   {24, 0, 24, 1},
    {25, 0, 6, 0},   {26, 0, 24, 1},  {27, 0, 3, 0},    {28, 0, 2, 0},   {29, 0, 3, 0},   {30, 0, 2, 0},
    {31, 0, 20, 1},  {38, 0, 3, 0},   {39, 0, 3, 0},    {40, 0, 4, 1},   {41, 0, 4, 1},   {32, 0, 16, 0},
    {33, 16, 25, 1}, {34, 0, 18, 0},  {35, 18, 25, 1},  {36, 0, 2, 0},   {37, 0, 2, 0},   {42, 0, 4, 1},
    {43, 0, 5, 0},   {44, 0, 5, 0},   {45, 5, 14, 1},   {46, 5, 14, 1},  {47, 0, 5, 0},   {48, 5, 20, 1},
    {49, 0, 2, 0},   {50, 0, 2, 0},   {51, 2, 14, 1},   {52, 2, 14, 1},  {53, 0, 2, 0},   {54, 2, 20, 1},
    {55, 0, 1, 1},   {56, 0, 1, 1},   {57, 0, 1, 1},    {58, 0, 1, 1},   {59, 0, 2, 1},   {60, 0, 6, 1},
    {61, 0, 5, 1},   {62, 0, 1, 1},   {63, 0, 1, 1},    {64, 0, 1, 1},   {65, 0, 4, 1},   {66, 0, 4, 1},
    {67, 0, 5, 1},   {68, 0, 5, 1},   {69, 0, 5, 1},    {70, 0, 5, 1},   {71, 0, 5, 1},   {72, 0, 4, 1},
    {73, 0, 4, 1},   {74, 0, 10, 1},  {76, 0, 2, 1},    {78, 0, 2, 1},   {79, 0, 1, 1},   {80, 0, 1, 1},
    {81, 0, 1, 1},   {82, 0, 6, 1},   {83, 0, 1, 1},    {84, 0, 5, 1},   {85, 0, 5, 1},   {86, 0, 4, 1},
    {87, 0, 4, 1},   {88, 0, 5, 1},   {89, 0, 5, 1},    {90, 0, 5, 1},   {91, 0, 10, 1},  {92, 0, 15, 1},
    {93, 0, 3, 1},   {94, 0, 3, 1},   {95, 0, 3, 1},    {96, 0, 3, 1},   {97, 0, 3, 1},   {98, 0, 1, 1},
    {99, 0, 1, 1},   {100, 0, 20, 1}, {101, 0, 4, 1},   {102, 0, 2, 1},  {103, 0, 5, 1},  {104, 5, 45, 1},
    {105, 0, 6, 1},  {106, 0, 6, 1},  {107, 0, 4, 1},   {108, 0, 4, 1},  {109, 0, 4, 1},  {110, 0, 4, 1},
    {111, 0, 4, 1},  {112, 0, 3, 1},  {113, 0, 3, 1},   {114, 0, 4, 1},  {115, 0, 16, 1}, {116, 0, 4, 1},
    {117, 0, 3, 1},  {118, 0, 15, 1}, {119, 0, 3, 1},   {125, 0, 15, 1}, {120, 0, 22, 1}, {121, 0, 5, 1},
    {122, 0, 5, 1},  {123, 0, 5, 1},  {124, 0, 5, 1},   {125, 0, 15, 1}, {126, 0, 6, 1},  {127, 0, 4, 1},
    {128, 0, 4, 1},  {129, 0, 18, 0}, {130, 18, 21, 1}, {131, 0, 15, 1}, {132, 0, 5, 1},  {133, 0, 2, 1},
    {134, 0, 3, 0},  {135, 0, 3, 0},  {136, 3, 15, 1},  {137, 3, 5, 1},  {138, 0, 3, 0},  {139, 0, 10, 0},
    {140, 0, 2, 0},  {141, 0, 30, 1}, {142, 0, 15, 1},  {143, 0, 50, 1}, {144, 0, 15, 1}, {145, 0, 4, 1},
    {146, 0, 4, 1},  {147, 0, 4, 1},  {148, 0, 15, 1},  {149, 0, 4, 1},  {150, 0, 50, 1}, {151, 0, 15, 1},
    {152, 0, 4, 1},  {153, 0, 4, 1},  {154, 0, 4, 1},   {155, 0, 15, 1}, {156, 0, 4, 1},  {157, 0, 2, 1},
    {158, 0, 5, 1},  {159, 0, 3, 1},  {160, 0, 4, 1},   {161, 0, 2, 1},  {162, 0, 5, 1},  {163, 0, 3, 1},
    {164, 0, 2, 1},  {165, 0, 5, 1},  {166, 0, 3, 1},   {167, 0, 2, 1},  {168, 0, 5, 1},  {169, 0, 3, 1},
    {170, 0, 3, 0},  {171, 0, 3, 0},  {172, 3, 12, 1},  {173, 3, 8, 1},  {174, 0, 20, 0}, {175, 0, 5, 1},
    {176, 0, 3, 0},  {177, 0, 39, 1}, {178, 0, 3, 1},   {179, 0, 3, 1},  {180, 0, 3, 0},  {181, 0, 3, 0},
    {182, 3, 20, 1}, {183, 3, 20, 1}, {184, 0, 3, 1},   {185, 0, 3, 1},  {186, 0, 3, 1},  {187, 0, 5, 1},
    {188, 0, 4, 1},  {189, 0, 5, 0},  {190, 0, 3, 1},   {191, 0, 10, 0}, {192, 0, 3, 0},  {193, 0, 5, 0},
    {194, 0, 5, 1},  {195, 0, 3, 1},  {196, 0, 3, 1},   {197, 0, 3, 0},  {198, 0, 3, 0},  {199, 0, 5, 1},
    {200, 0, 3, 0},  {201, 0, 5, 0},  {202, 0, 3, 1},   {203, 0, 3, 1},  {204, 0, 3, 1},  {205, 0, 3, 1},
    {206, 0, 2, 1},  {207, 0, 5, 1},  {208, 0, 4, 1},   {209, 0, 4, 1},  {210, 0, 5, 1},  {211, 0, 3, 1},
    {212, 0, 3, 1},  {213, 0, 3, 1},  {214, 0, 10, 1},  {215, 0, 5, 1},  {216, 0, 5, 1},  {217, 0, 2, 1},
    {218, 0, 2, 1},  {219, 0, 5, 0},  {220, 0, 5, 1},   {221, 0, 5, 1},  {222, 0, 4, 1},  {223, 0, 5, 1},
    {224, 0, 3, 1},  {225, 0, 3, 1},
};
static_assert(std::size(kMeisai) == 224);

constexpr int kMeisaiMaxId = 225;

// The rows indexed by detail ID; IDs without a row hold the default.
const std::array<MeisaiRow, kMeisaiMaxId + 1>& MeisaiByID()
{
    static const std::array<MeisaiRow, kMeisaiMaxId + 1> byId = [] {
        std::array<MeisaiRow, kMeisaiMaxId + 1> rows;
        rows.fill(MeisaiRow{0, -1, -1, 0});
        for (const MeisaiRow& row : kMeisai)
            rows[row.id] = row;
        return rows;
    }();
    return byId;
}

const MeisaiRow* FindMeisai(int id)
{
    if (id < 1 || id > kMeisaiMaxId)
        return nullptr;
    const MeisaiRow& row = MeisaiByID()[id];
    return row.id == id ? &row : nullptr;
}

int ItemInt(int id, int row) { return CIDObject::zGetBCDValue(id, row, nullptr).NullToZero().GetInt(); }

// The print settings under "Environment\DefaultOcrPrintInf".
void ReadOcrPair(const char* xName, const char* yName, int& x, int& y)
{
    CSettingsKey key;
    if (!key.Open("SYOTOKU", "Rv52"))
        return;
    DWORD number = 0;
    if (key.GetDWORD("Environment\\DefaultOcrPrintInf", xName, number))
        x = static_cast<int>(number);
    if (key.GetDWORD("Environment\\DefaultOcrPrintInf", yName, number))
        y = static_cast<int>(number);
}

CCmxIsValueString JoinLines(const char* const* lines, std::size_t count)
{
    CString text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i)
            text += "\r\n";
        text += lines[i];
    }
    return CCmxIsValueString(text);
}

const char* const kKakuninHkn[] = {
    "1. "
    "社会保険料(国民健康保険料)の年間支払額を確認しましたか。・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "2. "
    "国民年金保険料の年間支払額を確認しましたか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "   (国民年金保険料及び国民年金基金の掛金については、控除証明書等を添付します。)",
    "3. "
    "小規模企業共済等掛金の年間支払額を確認しましたか。(支払った掛金額の証明書を添付します。)・・・・・・・("
    "はい・いいえ)",
    "4. "
    "生命保険料の年間支払額を確認しましたか。(保険料控除証明書を添付します。)・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "5. "
    "地震保険料及び旧長期損害保険料の年間支払額を確認しましたか。(保険料控除証明書を添付します。)・・・・・("
    "はい・いいえ)",
    "6. "
    "本年中に支払った医療費、または特定一般用医薬品等購入費を集計しましたか。・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "   (支払った医療費等が一定額以上の場合は医療費控除が受けられます。)",
    "7. "
    "支払った医療費等から控除される補填金がありますか。・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
};

const char* const kKakuninSnk[] = {
    "1. "
    "年の途中で引っ越し(住所変更)をしていますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "2. "
    "還付を受ける金融機関に登録・変更がありますか。(還付がない場合でも登録することができます。)・・・・・・("
    "はい・いいえ)",
    "3. "
    "寡婦、ひとり親に該当するか検討しましたか。(適用要件については事務所にお問い合わせください。)・・・・・("
    "はい・いいえ)",
    "4. "
    "配偶者の収入に変動がありますか。(収入がある場合は、その種類及び金額を備考欄に記載してください。)・・・("
    "はい・いいえ)",
    "5. "
    "各親族の収入に変動がありますか。(収入がある場合は、その種類及び金額を備考欄に記載してください。)・・・("
    "はい・いいえ)",
    "6. "
    "本年中に生まれた子供がいますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "7. "
    "本年中に学校等を卒業し、就職した親族がいますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "   (収入がある場合は、その種類及び金額を備考欄に記載してください。)",
    "8. "
    "本年から納税者又は配偶者の両親のうち生計を一にした方はいますか。・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "9. "
    "本年から配偶者や親族のうち別居、障害者又は満70歳以上となった方はいますか。・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "10.前年の途中で死亡した配偶者や親族はいますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "11.本年の途中で死亡した配偶者や親族はいますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "12.本年から配偶者又は扶養親族のうち事業専従者とした方はいますか。・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
};

}  // namespace

CCmxIsValueString RvAxGetInsatuSheetNo(RvSinkokusyoKubun kind, RvInsatuPage page, RvInsatuType type)
{
    return SheetRow(342, kind, page, type);
}

CCmxIsValueString RvAxGetInsatuSetteiSheetNo(RvSinkokusyoKubun kind, RvInsatuPage page, RvInsatuType type)
{
    return SheetRow(343, kind, page, type);
}

CCmxIsValueString RvAxGetInsatuSheetName(const char* formCode, const CCmxIsValueBCD& sequence)
{
    return FormRow(348, formCode, sequence);
}

CCmxIsValueString RvAxGetInsatuProgramSheetType(const char* formCode, const CCmxIsValueBCD& sequence)
{
    return FormRow(346, formCode, sequence);
}

void RvAxGetInsatuJunArray(const char* formCode, CArray<CCmxIsValueBCD, const CCmxIsValueBCD&>& sequences)
{
    sequences.RemoveAll();
    for (int row : RowsHolding(345, formCode))
        sequences.Add(CIDObject::zGetBCDValue(347, row, nullptr));
}

CCmxIsValueString RvAxGetInsatuResFile(const char* resourceKey)
{
    return StringAt(351, CmxSearchValue(350, CCmxIDSearchKey(resourceKey ? resourceKey : ""), 0));
}

CCmxIsValueString RvAxGetInsatuResID(const char* resourceKey)
{
    return StringAt(357, CmxSearchValue(355, CCmxIDSearchKey(resourceKey ? resourceKey : ""), 0));
}

CCmxIsValueString RvAxGetInsatuProgramResID(const char* firstKey, const char* secondKey)
{
    return ResourceRow(356, firstKey, secondKey);
}

CCmxIsValueString RvAxGetInsatuPaperResID(const char* firstKey, const char* secondKey)
{
    return ResourceRow(358, firstKey, secondKey);
}

void RvAxGetInsatuResSheetTypeArray(const char* resourceKey, CStringArray& sheetTypes)
{
    sheetTypes.RemoveAll();
    for (int row : RowsHolding(352, resourceKey))
        sheetTypes.Add(CIDObject::zGetStringValue(353, row, nullptr).Text());
}

RvInsatuType RvAxGetInsatuYousikiSentaku() { return ItemInt(1711, ItemInt(1713, 0)); }

const std::vector<int>& RvAxInsatuDataItems()
{
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (int id = 381; id <= 1075; ++id)
            list.push_back(id);
        for (int id = 1534; id <= 1541; ++id)
            list.push_back(id);
        for (int id = 1596; id <= 1610; ++id)
            list.push_back(id);
        return list;
    }();
    return ids;
}

void RvAxInitInsatuData()
{
    for (int id : RvAxInsatuDataItems()) {
        int rows = CIDObject::zGetArraySize(id);
        for (int row = 0; row < rows; ++row)
            CIDObject::zInitializeValue(id, row);
    }
}

int RvAxGetPrinterColorMode(const char*, const char*, int) { return 0; }

int RvxGetMeisaiInfo(RVX_MEISAI_ID id, int& start, int& lines, int& flag)
{
    const MeisaiRow* row = FindMeisai(id);
    start = row ? row->start : -1;
    lines = row ? row->lines : -1;
    flag = row ? row->flag : 0;
    return row ? 1 : 0;
}

int RvxGetMeisaiStartIndex(RVX_MEISAI_ID id)
{
    const MeisaiRow* row = FindMeisai(id);
    return row ? row->start : -1;
}

int RvxGetMeisaiNumberOfLinesOnPage(RVX_MEISAI_ID id)
{
    const MeisaiRow* row = FindMeisai(id);
    return row ? row->lines : -1;
}

int RvxGetLastRecord(const int* ids, int detailItem, int rangeItem, int startRow)
{
    int first = startRow < 0 ? 0 : startRow;
    int last = CIDObject::zGetArraySize(detailItem) - 1;
    if (rangeItem != -1) {
        int rangeRows = CIDObject::zGetArraySize(rangeItem);
        int end = ItemInt(rangeItem, rangeRows - 1);
        if (end < last)
            last = end;
        int rangeFirst = ItemInt(rangeItem, 0);
        if (first < rangeFirst)
            first = rangeFirst;
    }
    if (!ids)
        return 0;
    for (int row = last; row >= first; --row)
        for (const int* id = ids; *id != -1; ++id)
            // An item without that row holds nothing there (the registry would
            // call a missing object "not initial").
            if (CIDObject::zGetIDObject(*id, row) && !CIDObject::zIsInitialValue(*id, row))
                return row - first + 1;
    return 0;
}

int RvxGetLastPage(const int* ids, int detailItem, int rangeItem, int linesPerPage, int startRow)
{
    if (linesPerPage < 1)
        return 0;
    int records = RvxGetLastRecord(ids, detailItem, rangeItem, startRow);
    return records / linesPerPage + (records % linesPerPage ? 1 : 0);
}

int RvxGetIRYMeisaiLastIdxForPrint()
{
    static const int items[] = {10742, 10743, 10744, 10746, 10748, 10750, 10752, 10753, 10755};
    for (int row = CIDObject::zGetArraySize(10762) - 1; row >= 0; --row)
        for (int id : items) {
            int ok = 0;
            CCmxIsValue* value = CIDObject::zGetIsValue(id, row, &ok);
            if (ok && value && !value->IsNull())
                return row;
        }
    return -1;
}

int RvxChangeModeUtiwakeMeisai(int oldKind, int newKind, int row)
{
    if (oldKind == newKind)
        return 0;
    struct Switch {
        int id;
        int modes[3];  // for the source kinds 0, 1 and 2
    };
    static const Switch items[] = {
        {10588, {4, 4, 4}}, {10592, {1, 4, 4}}, {10594, {1, 4, 4}}, {10596, {1, 4, 4}},
        {10603, {1, 4, 4}}, {10605, {1, 4, 4}}, {10622, {1, 4, 4}}, {10623, {1, 4, 4}},
        {10609, {1, 4, 1}}, {10613, {1, 4, 1}}, {10617, {1, 4, 1}},
    };
    if (oldKind >= 0 && oldKind <= 2 && newKind >= 0 && newKind <= 2)
        for (const Switch& item : items)
            if (item.modes[newKind] != 0)
                RvxChangeCI(item.id, row, static_cast<IDC_IC_MODE>(item.modes[newKind]));
    return 1;
}

int RvxGetDefOffsetXY(int& x, int& y)
{
    ReadOcrPair("DefOffsetX", "DefOffsetY", x, y);
    return 1;
}

int RvxGetDefScaleLengthXY(int& x, int& y)
{
    ReadOcrPair("DefScaleLengthX", "DefScaleLengthY", x, y);
    return 1;
}

CCmxIsValueString RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_HKN()
{
    return JoinLines(kKakuninHkn, std::size(kKakuninHkn));
}

CCmxIsValueString RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_SNK()
{
    return JoinLines(kKakuninSnk, std::size(kKakuninSnk));
}
