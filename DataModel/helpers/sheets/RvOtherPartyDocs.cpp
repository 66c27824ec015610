#include "DataModel/helpers/sheets/RvOtherPartyDocs.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "DataModel/helpers/items/RvItemValueOps.h"
#include "fields/IDObject.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"
#include "platform/text/Cp932.h"

namespace {

constexpr int kSheetKind = 375;
constexpr int kSelected = 371;
constexpr int kCreated = 372;

bool Flag(int id, int row = 0) { return static_cast<int>(CIDObject::zGetBOOLValue(id, row)) == 1; }

// 1 at the first kind whose first form-selection row is selected.
int AnySelected(std::initializer_list<int> kinds)
{
    for (int kind : kinds) {
        const int row = CmxSearchValue(kSheetKind, CCmxIDSearchKey(CCmxIsValueBCD(kind)));
        if (row >= 0 && Flag(kSelected, row))
            return 1;
    }
    return 0;
}

// Whether the text holds the word, found only at character starts so that a
// trail byte never begins a match.
bool Contains(const char* text, const char* word)
{
    const std::size_t n = std::strlen(word);
    for (const char* p = text; *p;) {
        if (std::strncmp(p, word, n) == 0)
            return true;
        p += Cp932IsLeadByte(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
    }
    return false;
}

// 1 when a row of the group is not at its initial value leaving out the
// two members.
int AnyRowNotInitial(int group, int skip1, int skip2)
{
    const int rows = CIDObject::zGetArraySize(group);
    const int skip[] = {skip1, skip2, -1};
    for (int i = 0; i < rows; ++i)
        if (!CBrelIDHelper::IsInitialValue(group, i, skip))
            return 1;
    return 0;
}

bool IsInitial(int id) { return CBrelIDHelper::IsInitialValue(id, 0, nullptr) != 0; }

}  // namespace

void RvxBringDais040Data_Sv200()
{
    CIDObject::zRemoveIDObjectAll(17847);
    const int rows = CIDObject::zGetArraySize(9325);
    const CCmxIsValueBCD one(1);
    for (int i = 0; i < rows; ++i) {
        const CCmxIsValueString name = CIDObject::zGetStringValue(9325, i);
        const int kind = CIDObject::zGetBCDValue(9324, i).GetInt();
        const CCmxIsValueBCD amount = CIDObject::zGetBCDValue(9327, i);
        if (kind != 1 || name.IsNull() || !Contains(name.GetString(), "国民年金") || !(amount >= one))
            continue;
        CIDObject* added = CIDObject::zAddIDObject(17847);
        if (!added)
            continue;
        const int r = added->GetIdx();
        CIDObject::zSetStringValue(17843, r, name);
        CIDObject::zSetBCDValue(17844, r, amount);
    }
}

void RvxBringDais070Data()
{
    struct Block {
        int text1, text2, valueA, valueB;
        int group;
        int targetA, targetText, targetB;
    };
    static const Block blocks[] = {
        {11259, 11260, 11261, 11266, 18064, 18054, 18060, 18061},
        {11285, 11286, 11287, 11292, 18077, 18065, 18071, 18074},
        {11310, 11311, 11312, 11317, 18090, 18078, 18084, 18087},
    };
    for (const Block& b : blocks) {
        CIDObject::zRemoveIDObject(b.group, -1);
        const int sources[] = {b.text1, b.text2, b.valueA, b.valueB, -1};
        const int rows = CIDObject::zGetArraySize(b.text1);
        for (int i = 0; i < rows; ++i) {
            if (RvxIsInitialValue(sources, i, nullptr))
                continue;
            CIDObject* added = CIDObject::zAddIDObject(b.group);
            if (!added)
                continue;
            const int r = added->GetIdx();
            CBrelIDHelper::Copy(b.targetA, r, b.valueA, i, 0);
            CIDObject::zSetStringValue(b.targetText, r,
                                       CIDObject::zGetStringValue(b.text1, i) + CIDObject::zGetStringValue(b.text2, i));
            CBrelIDHelper::Copy(b.targetB, r, b.valueB, i, 0);
        }
    }
}

namespace {

// One fixed check box: cleared first when clear is 1; set to value when the
// condition item (row 0) is true.
struct SoshFixRow {
    int target;
    int clear;
    int condition;  // -1 for none
    int value;      // 1 true, 0 false
};

const std::vector<SoshFixRow>& SoshFixTable()
{
    static const std::vector<SoshFixRow> table = [] {
        std::vector<SoshFixRow> rows;
        for (int t : {18388, 18391, 18394, 18397, 18399, 18401, 18403, 18405, 18407, 18409, 18413,
                      18415, 18417, 18419, 18421, 18423, 18427, 18429, 18431, 18433, 18437, 18439,
                      18442, 18444, 18447, 18449, 18452, 18454, 18457, 18459, 18462, 18465})
            rows.push_back({t, 1, t + 1, 1});
        for (int t : {18411, 18435})
            rows.push_back({t, 0, t + 1, 0});
        for (int t : {18390, 18393, 18396, 18441, 18446, 18451, 18456, 18461, 18471, 18472})
            rows.push_back({t, 1, -1, 0});
        for (int t : {18425, 18426})
            rows.push_back({t, 0, -1, 0});
        std::sort(rows.begin(), rows.end(),
                  [](const SoshFixRow& a, const SoshFixRow& b) { return a.target < b.target; });
        return rows;
    }();
    return table;
}

}  // namespace

void RvxBringSosh010_Fix()
{
    for (const SoshFixRow& row : SoshFixTable()) {
        if (row.clear == 1)
            CIDObject::zSetBOOLValue(row.target, 0, CCmxIsValueBOOL(0));
        if (row.condition != -1 && Flag(row.condition))
            CIDObject::zSetBOOLValue(row.target, 0, CCmxIsValueBOOL(row.value));
    }
}

std::vector<RvxSOSHRendoTag> RvxGetSOSHRendoItems()
{
    std::vector<RvxSOSHRendoTag> documents;
    for (int k = 0; k < 35; ++k) {
        const int b = 18481 + 8 * k;
        if (!Flag(b) || !Flag(b + 7))
            continue;
        RvxSOSHRendoTag tag;
        tag.title = CIDObject::zGetStringValue(b + 1, 0).GetString();
        tag.text = CIDObject::zGetStringValue(b + 2, 0).GetString();
        for (int f = 0; f < 4; ++f)
            tag.flags[f] = Flag(b + 3 + f) ? 1 : 0;
        documents.push_back(tag);
    }
    return documents;
}

namespace {

// Document names that the form lists itself, with the sheet kind of the
// keep test (0 for none: a matching row is always dropped).
struct OtherDocName {
    const char* name;
    int kind;
};

const OtherDocName kOtherDocNames[] = {
    {"公的年金等以外の合計所得金額の計算書", 480},
    {"第四表(損失申告用)付表(特定非常災害の被災者の方用)", 65},
    {"居住形態等に関する確認書", 0},
    {"外国税額控除に関する明細書(居住者用)", 0},
    {"分配時調整外国税相当額控除に関する明細書", 490},
    {"損益の通算の計算書", 280},
    {"(特定増改築等)住宅借入金等特別控除額の計算明細書等", 0},
    {"政党等寄附金特別控除額の計算明細書", 0},
    {"認定NPO法人寄附金特別控除額の計算明細書", 0},
    {"公益社団法人等寄附金特別控除額の計算明細書", 0},
    {"特定震災指定寄附金特別控除額の計算明細書", 0},
    {"住宅耐震改修特別控除額・住宅特定改修特別税額控除額の計算明細書", 217},
    {"住宅耐震改修特別控除・住宅特定改修特別税額控除に関する書類等", 217},
    {"住宅特定改修特別税額控除額の計算明細書", 0},
    {"認定長期優良住宅新築等特別税額控除額の計算明細書", 0},
    {"変動所得・臨時所得の平均課税の計算書", 0},
    {"家内労働者等の事業所得等の特例適用の計算書", 7009},
    {"死亡した者の確定申告書付表", 0},
    {"確定申告書付表(上場株式等に係る譲渡損失の損益通算及び繰越控除用)", 310},
    {"確定申告書付表(特定投資株式に係る譲渡損失の損益計算及び繰越控除用)", 320},
    {"先物取引に係る雑所得等の金額の計算明細書", 0},
    {"確定申告書付表(先物取引に係る繰越損失用)", 430},
    {"譲渡所得の特例の適用を受ける場合の不動産に係る不動産番号等の明細書", 500},
    {"雑損控除に係る領収書等", 0},
    {"税務代理権限証書", 2110},
    {"申告書の作成に関する計算事項等記載書面", 2120},
    {"申告書に関する審査事項等記載書面", 2160},
    {"更正の請求書", 8010},
};

}  // namespace

void RvxBringSosh010_Other(int withoutLinked)
{
    CBrelIDObjectPushBackRowManage kept({18761, 18762, 18763, 18764, 18765, 18766});
    const int rows = CIDObject::zGetArraySize(18762);
    for (int i = 0; i < rows; ++i) {
        const CCmxIsValueString name = CIDObject::zGetStringValue(18762, i);
        if (name.IsNull())
            continue;
        bool keep = true;
        for (const OtherDocName& doc : kOtherDocNames) {
            if (std::strcmp(name.GetString(), doc.name) != 0)
                continue;
            keep = doc.kind != 0 && Flag(18766, i) && RvAxChkSinkokusyoKubun(doc.kind) != 1;
            break;
        }
        if (keep)
            kept.CreatePushBackRow()->Push(i);
    }
    const std::vector<RvxSOSHRendoTag> linked =
        withoutLinked == 0 ? RvxGetSOSHRendoItems() : std::vector<RvxSOSHRendoTag>();
    const int count = static_cast<int>(linked.size());
    CIDObject::zRemoveIDObjectAll(18768);
    CIDObject::zSetArraySize(18768, count + kept.GetCount());
    for (int j = 0; j < count; ++j) {
        CCmxIsValueString title, text;
        title = linked[j].title;
        text = linked[j].text;
        CIDObject::zSetStringValue(18761, j, title);
        CIDObject::zSetStringValue(18762, j, text);
        for (int f = 0; f < 4; ++f)
            CIDObject::zSetBOOLValue(18763 + f, j, CCmxIsValueBOOL(linked[j].flags[f]));
    }
    for (int m = 0; m < kept.GetCount(); ++m)
        kept.GetAt(m)->Back(count + m);
}

int RvxIsDais040DataExist()
{
    if (AnyRowNotInitial(17847, 17845, 17846))
        return 1;
    if (!IsInitial(17814))
        return 1;
    if (!IsInitial(17812) || !IsInitial(17813))
        return 1;
    static const int groups[][3] = {{17857, 17855, 17856}, {17862, 17860, 17861}, {17867, 17865, 17866},
                                    {17872, 17870, 17871}, {17877, 17875, 17876}, {17882, 17880, 17881},
                                    {17887, 17885, 17886}};
    for (const auto& g : groups)
        if (AnyRowNotInitial(g[0], g[1], g[2]))
            return 1;
    return 0;
}

int RvxIsDais050DataExist() { return AnyRowNotInitial(17915, 17913, 17914); }

int RvxIsExistDaisansya() { return AnySelected({3040, 3050, 3060, 3070, 3080, 3110}); }

int RvxIsExistSeikyusho() { return AnySelected({8010}); }

int RvxIsExistZaisanSaimu() { return AnySelected({6010, 6020, 6040, 6050}); }

int RvxIsExistZeimuDairi() { return AnySelected({2110, 2120, 2130, 2140, 2150, 2160, 2170, 2180, 2190}); }

int RvxIsKoumokuCreated(RvSinkokusyoKubun kind)
{
    const int row = CmxSearchValue(kSheetKind, CCmxIDSearchKey(CCmxIsValueBCD(kind)));
    return row >= 0 && Flag(kCreated, row) ? 1 : 0;
}
