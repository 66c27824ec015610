// Switch parts 7 to 9 of the attachment link: the dividend documents, the
// transmission form with its checklist, the prior-year comparisons, the asset
// statements, the request for correction and the first special-measure
// statements. This test holds its own copy of what each ID of the three parts
// is, written down from the forms' factory tables: the family of every own
// class, the class and the constants of every generic item, the texts and
// flags of the 35 checklist groups. It checks the link-parts table (read at run
// time with the build's own reader) and the objects the parts make against
// that copy, so that a wrong table row, a wrong maker-table line of a family
// or a wrong class fails here.
#include <gtest/gtest.h>

#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvKindMap.h"
#include "DataModel/factory/RvLinkPartsReader.h"
#include "DataModel/helpers/sheets/RvOtherPartyDocs.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/tests/fixtures/RvLinkTestKit.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

using kittest::ClassOf;
using kittest::GenericNamed;
using kittest::GenericType;
using kittest::Ids;
using kittest::IsGeneric;
using kittest::MadeObject;
using kittest::Plain;

using Part = int (*)(int);
const Part kParts[3] = {SetUpAttachmentObjects7, SetUpAttachmentObjects8, SetUpAttachmentObjects9};
Part PartNo(int k) { return kParts[k - 7]; }

// What the link-parts table says of an ID of parts 7 to 9.
struct TableEntry {
    int part;
    bool generic;
    int line;
};

// The rows of parts 7 to 9 of the attachment link's table, by ID.
const std::map<int, TableEntry>& Table()
{
    static const std::map<int, TableEntry>* table = [] {
        auto* t = new std::map<int, TableEntry>;
        const RvPartsFile& file = kittest::LinkPartsTable("RvAttachmentLink.parts");
        EXPECT_EQ(file.link, "SetUpAttachmentObjects");
        for (const RvPartsRow& r : file.rows) {
            if (r.part < 7 || r.part > 9)
                continue;
            for (const RvPartsId& x : r.ids) {
                EXPECT_TRUE(t->emplace(x.id, TableEntry{r.part, r.generic, r.line}).second) << "item " << x.id;
            }
        }
        return t;
    }();
    return *table;
}

// The own classes of the three parts: the family prefix of each ID's class.
struct OwnRow {
    int line;
    int part;
    const char* prefix;
    const char* ids;
    int count;
};
const OwnRow kOwn[] = {
    {__LINE__, 7, "CRvDAIS_090_",
     "18185, 18188-18191, 18193-18195, 18206-18207, 18220-18221, 18225, 18228, 18232, 18234-18238, 18243, 18247, "
     "18255-18256, 18258",
     25},
    {__LINE__, 7, "CRvDAIS_100_",
     "18262, 18264, 18266, 18268-18274, 18280-18281, 18294-18295, 18297, 18300, 18305, 18318-18319, 18321, 18324, "
     "18329, 18331, 18344-18345, 18348-18349, 18368-18369, 18371, 18374",
     31},
    {__LINE__, 7, "CRvDAIS_101_", "18376-18377", 2},
    // With the 35 judgements of the checklist groups (their own table below),
    // 124 classes.
    {__LINE__, 7, "CRvSOSH_010_", "18383-18466, 18468, 18470, 18768, 18776-18777", 89},
    {__LINE__, 7, "CRvZEHI_010_", "18781-18782, 18866-18900", 37},
    {__LINE__, 8, "CRvZEHI_010_", "18901-18944, 18947-18950", 48},
    {__LINE__, 8, "CRvZEHI_050_", "18954-18955, 19006-19051", 48},
    {__LINE__, 8, "CRvZEHI_020_",
     "19053-19054, 19114-19168, 19170, 19207-19214, 19224, 19234, 19244, 19254, 19258, 19262, 19266, 19270", 74},
    {__LINE__, 8, "CRvZEHI_030_",
     "19272-19273, 19333-19387, 19389, 19426-19433, 19443, 19453, 19463, 19473, 19477, 19481, 19485, 19489", 74},
    {__LINE__, 8, "CRvZEHI_040_",
     "19491-19492, 19565-19566, 19570-19629, 19631, 19633, 19664-19673, 19683, 19693, 19703, 19713, 19717, 19721, "
     "19725, 19729, 19733",
     85},
    {__LINE__, 8, "CRvZAI_Meisai_Struct", "19748", 1},
    {__LINE__, 8, "CRvZAI_010_", "19749-19796, 19798-19836, 19840-19845", 93},
    {__LINE__, 8, "CRvZAI_01P_", "19847-19875", 29},
    {__LINE__, 8, "CRvZAI_020_", "19876-19909, 19911-19912, 19916, 19930", 38},
    {__LINE__, 8, "CRvZAI_02P_", "19932-19933", 2},
    {__LINE__, 9, "CRvZAI_02P_", "19934-19950", 17},
    {__LINE__, 9, "CRvZAI_030_", "19952-19983, 19986, 19991", 34},
    {__LINE__, 9, "CRvZAI_03P_", "19994-20011", 18},
    {__LINE__, 9, "CRvZAI_040_", "20012-20059, 20061-20091, 20100-20105", 85},
    {__LINE__, 9, "CRvZAI_04P_", "20107-20135", 29},
    {__LINE__, 9, "CRvZAI_050_", "20137-20170, 20173-20174, 20176, 20191, 20196", 39},
    {__LINE__, 9, "CRvZAI_05P_", "20199-20217", 19},
    {__LINE__, 9, "CRvKOUS_010_", "20220-20239, 20247-20318, 20325, 20329, 20332, 20337", 96},
    {__LINE__, 9, "CRvSITE_Z00100_", "20341-20350, 20373-20377", 15},
    {__LINE__, 9, "CRvSITE_Z00300_", "20393-20396, 20399, 20402, 20404, 20406-20407", 9},
    {__LINE__, 9, "CRvSITE_Z00410_", "20410-20423, 20427-20430, 20474", 19},
    {__LINE__, 9, "CRvSITE_Z00420_Struct", "20487", 1},
    {__LINE__, 9, "CRvSITE_Z00430_", "20491-20496, 20501-20505, 20508, 20510", 13},
    {__LINE__, 9, "CRvSITE_Z00600_00200", "20531", 1},
    {__LINE__, 9, "CRvSITE_Z00710_", "20536, 20544, 20547, 20552, 20557, 20562, 20567", 7},
    {__LINE__, 9, "CRvSITE_Z00720_",
     "20576, 20578, 20580, 20582, 20584, 20586-20587, 20589, 20591, 20593, 20595, 20597, 20599-20600", 14},
    {__LINE__, 9, "CRvSITE_Z00800_", "20606, 20620, 20622, 20626", 4},
    {__LINE__, 9, "CRvSITE_Z00900_", "20629-20637, 20640", 10},
    {__LINE__, 9, "CRvSITE_Z01000_", "20673, 20677", 2},
    {__LINE__, 9, "CRvSITE_Z01100_", "20682, 20686, 20688, 20690", 4},
    {__LINE__, 9, "CRvSITE_Z01200_", "20695, 20698-20699, 20701, 20719, 20722, 20724", 7},
    {__LINE__, 9, "CRvSITE_Z10010_", "20728-20731", 4},
};

// The parts of row dates that are no members of their row groups: the era,
// year, month and day of each date are classes of the date's family whose
// rows follow the date's (where the forms' tables give a generic era item and
// leave the year, month and day to the kind map). The year, month and day of
// the non-residents' payment rows are part 10's (its span holds them).
struct DateRow {
    int line;
    int part;
    const char* prefix;
    int date;   // the era is date + 1, the year, month and day follow it
    int parts;  // 4: the era, year, month and day; 1: the era alone
};
const DateRow kDates[] = {
    {__LINE__, 7, "CRvDAIS_100_", 18282, 4},    {__LINE__, 7, "CRvDAIS_100_", 18306, 4},
    {__LINE__, 7, "CRvDAIS_100_", 18332, 4},    {__LINE__, 7, "CRvDAIS_100_", 18350, 4},
    {__LINE__, 9, "CRvSITE_Z00800_", 20610, 4}, {__LINE__, 9, "CRvSITE_Z01000_", 20648, 4},
    {__LINE__, 9, "CRvSITE_Z01000_", 20659, 4}, {__LINE__, 9, "CRvSITE_Z01000_", 20665, 4},
    {__LINE__, 9, "CRvSITE_Z10010_", 20772, 1}, {__LINE__, 9, "CRvSITE_Z10010_", 20777, 1},
    {__LINE__, 9, "CRvSITE_Z10010_", 20783, 1}, {__LINE__, 9, "CRvSITE_Z10010_", 20788, 1},
};

// The generic items of the three parts with their constants: an initial
// value (an amount or a flag in its plain text), or the whole numbers after
// the ID. The row dates take ID+1 to ID+4.
struct GenericRow {
    int line;
    int part;
    const char* ids;
    const char* className;
    const char* value;        // the initial value, or null
    std::vector<int> words;  // the whole-number constants
};
const GenericRow kGeneric[] = {
    {__LINE__, 7, "18192, 18241, 18245, 18279, 18296, 18320, 18330, 18370", "CCmxIDGrowInputNumber", "0", {}},
    {__LINE__, 7, "18257, 18299, 18323, 18347, 18373, 18767", "CCmxIDGrowAutoNumber", nullptr, {0}},
    {__LINE__, 7, "18261, 18263, 18265, 18267, 18382", "CIDInputNumber", "0", {}},
    {__LINE__, 7, "18282, 18306, 18332, 18350", "CCmxIDGrowGroupDate", nullptr, {}},
    {__LINE__, 7, "18467, 18469, 18471, 18472", "CIDInputBOOL", "0", {}},
    {__LINE__, 7, "18763-18766", "CCmxIDGrowInputBOOL", "0", {}},
    {__LINE__, 7, "18783", "CCmxIDInputGengo", nullptr, {0}},
    {__LINE__, 8, "18952", "CIDInputBOOL", "0", {}},
    {__LINE__, 8, "18956, 19055, 19274, 19493", "CCmxIDInputGengo", nullptr, {0}},
    {__LINE__, 8, "19735", "CCmxIDGrowInputNumber", "1", {}},
    {__LINE__, 8, "19738", "CCmxIDGrowInputNumber", "0", {}},
    {__LINE__, 8, "19747", "CCmxIDGrowAutoNumber", nullptr, {0}},
    {__LINE__, 9, "19990, 20195, 20324, 20473, 20486, 20509, 20605, 20625, 20672, 20676", "CCmxIDGrowAutoNumber",
     nullptr, {0}},
    {__LINE__, 9, "20243, 20711", "CCmxIDInputGengo", nullptr, {0}},
    {__LINE__, 9, "20244-20246, 20353-20354, 20357-20358, 20360-20361, 20363-20364, 20366-20367", "CCmxIDInputZeroNum",
     nullptr, {2, 0, 0, 0, 1, 0, 0}},
    {__LINE__, 9, "20352, 20356, 20359, 20362, 20365", "CCmxIDInputZeroNum", nullptr, {4, 0, 0, 0, 1, 0, 0}},
    {__LINE__, 9, "20382", "CCmxIDAutoNumber", nullptr, {0}},
    {__LINE__, 9, "20610, 20648, 20659, 20665, 20772, 20777, 20783, 20788", "CCmxIDGrowGroupDate", nullptr, {}},
    {__LINE__, 9, "20638", "CIDInputBOOL", "1", {}},
    {__LINE__, 9, "20642", "CCmxIDGrowInputNumber", "0", {}},
    {__LINE__, 9, "20643", "CCmxIDGrowCalcFlag", nullptr, {20642, 1, 0}},
    {__LINE__, 9, "20644", "CCmxIDGrowCalcFlag", nullptr, {20642, 2, 0}},
    {__LINE__, 9, "20645", "CCmxIDGrowCalcFlag", nullptr, {20642, 3, 0}},
    {__LINE__, 9, "20710", "CCmxIDGroupDate", nullptr, {}},
};

// The 35 checklist groups of the transmission form: group k starts at
// N = 18473 + 8k with its judgement class; N+1 and N+2 hold the texts, N+3 to
// N+6 the check flags and N+7 the listing flag.
struct Group {
    int line;
    int k;
    int first;
    const char* judge;  // after CRvSOSH_010_
    const char* title;
    const char* document;
    int flags[5];
};
const Group kChecklist[] = {
    {__LINE__, 1, 18481, "S0033_Judge", "公的年金等関係", "公的年金等以外の合計所得金額の計算書", {1, 0, 0, 0, 1}},
    {__LINE__, 2, 18489, "S0001_Judge", "申告書(所得税及び復興特別所得税)", "第四表(損失申告用)付表(特定非常災害の被災者の方用)", {1, 0, 0, 0, 1}},
    {__LINE__, 3, 18497, "S0002_Judge", "居住形態等関係", "居住形態等に関する確認書", {1, 0, 0, 0, 1}},
    {__LINE__, 4, 18505, "S0003_Judge", "居住形態等関係", "居住形態等に関する確認書", {1, 0, 0, 0, 1}},
    {__LINE__, 5, 18513, "S0004_Judge", "外国税額控除関係", "外国税額控除に関する明細書(居住者用)", {1, 0, 0, 0, 1}},
    {__LINE__, 6, 18521, "S0005_Judge", "外国税額控除関係", "外国税額控除に関する明細書(居住者用)", {1, 0, 0, 0, 1}},
    {__LINE__, 7, 18529, "S0006_Judge", "外国税額控除関係", "外国税額控除に関する明細書(居住者用)", {1, 0, 0, 0, 1}},
    {__LINE__, 8, 18537, "S0034_Judge", "分配時調整外国税相当額控除関係", "分配時調整外国税相当額控除に関する明細書", {1, 0, 0, 0, 1}},
    {__LINE__, 9, 18545, "S0007_Judge", "損益通算関係", "損益の通算の計算書", {1, 0, 0, 0, 1}},
    {__LINE__, 10, 18553, "S0008_Judge", "住宅借入金等特別控除関係", "(特定増改築等)住宅借入金等特別控除額の計算明細書等", {1, 0, 0, 0, 1}},
    {__LINE__, 11, 18561, "S0009_Judge", "住宅借入金等特別控除関係", "(特定増改築等)住宅借入金等特別控除額の計算明細書等", {0, 0, 0, 1, 1}},
    {__LINE__, 12, 18569, "S0010_Judge", "寄附金特別控除関係", "政党等寄附金特別控除額の計算明細書", {1, 0, 0, 0, 1}},
    {__LINE__, 13, 18577, "S0011_Judge", "寄附金特別控除関係", "認定NPO法人寄附金特別控除額の計算明細書", {1, 0, 0, 0, 1}},
    {__LINE__, 14, 18585, "S0012_Judge", "寄附金特別控除関係", "公益社団法人等寄附金特別控除額の計算明細書", {1, 0, 0, 0, 1}},
    {__LINE__, 15, 18593, "S0013_Judge", "寄附金特別控除関係", "政党等寄附金特別控除額の計算明細書", {0, 0, 0, 1, 1}},
    {__LINE__, 16, 18601, "S0014_Judge", "寄附金特別控除関係", "認定NPO法人寄附金特別控除額の計算明細書", {0, 0, 0, 1, 1}},
    {__LINE__, 17, 18609, "S0015_Judge", "寄附金特別控除関係", "公益社団法人等寄附金特別控除額の計算明細書", {0, 0, 0, 1, 1}},
    {__LINE__, 18, 18617, "S0016_Judge", "住宅耐震(特定)改修関係", "住宅耐震改修特別控除額・住宅特定改修特別税額控除額の計算明細書", {1, 0, 0, 0, 1}},
    {__LINE__, 19, 18625, "S0036_Judge", "住宅耐震(特定)改修関係書類", "住宅耐震改修特別控除・住宅特定改修特別税額控除に関する書類等", {0, 1, 0, 0, 1}},
    {__LINE__, 20, 18633, "S0017_Judge", "変動所得・臨時所得関係", "変動所得・臨時所得の平均課税の計算書", {1, 0, 0, 0, 1}},
    {__LINE__, 21, 18641, "S0018_Judge", "変動所得・臨時所得関係", "変動所得・臨時所得の平均課税の計算書", {0, 0, 0, 1, 1}},
    {__LINE__, 22, 18649, "S0019_Judge", "家内労働者等の事業所得関係", "家内労働者等の事業所得等の特例適用の計算書", {1, 0, 0, 0, 1}},
    {__LINE__, 23, 18657, "S0032_Judge", "死亡した者の確定申告関係", "死亡した者の確定申告書付表", {1, 0, 0, 0, 1}},
    {__LINE__, 24, 18665, "S0020_Judge", "譲渡所得関係", "確定申告書付表(上場株式等に係る譲渡損失の損益通算及び繰越控除用)", {1, 0, 0, 0, 1}},
    {__LINE__, 25, 18673, "S0021_Judge", "譲渡所得関係", "確定申告書付表(特定投資株式に係る譲渡損失の損益計算及び繰越控除用)", {1, 0, 0, 0, 1}},
    {__LINE__, 26, 18681, "S0022_Judge", "先物取引雑所得等関係", "先物取引に係る雑所得等の金額の計算明細書", {1, 0, 0, 0, 1}},
    {__LINE__, 27, 18689, "S0023_Judge", "先物取引雑所得等関係", "先物取引に係る雑所得等の金額の計算明細書", {0, 0, 0, 1, 1}},
    {__LINE__, 28, 18697, "S0024_Judge", "先物取引雑所得等関係", "確定申告書付表(先物取引に係る繰越損失用)", {1, 0, 0, 0, 1}},
    {__LINE__, 29, 18705, "S0035_Judge", "その他添付書類", "譲渡所得の特例の適用を受ける場合の不動産に係る不動産番号等の明細書", {1, 0, 0, 0, 1}},
    {__LINE__, 30, 18713, "S0026_Judge", "雑損控除関係", "雑損控除に係る領収書等", {0, 1, 0, 0, 1}},
    {__LINE__, 31, 18721, "S0027_Judge", "雑損控除関係", "雑損控除に係る領収書等", {0, 0, 0, 1, 1}},
    {__LINE__, 32, 18729, "S0038_Judge", "税務代理関係", "税務代理権限証書", {1, 0, 0, 0, 1}},
    {__LINE__, 33, 18737, "S0039_Judge", "税務代理関係", "申告書の作成に関する計算事項等記載書面", {1, 0, 0, 0, 1}},
    {__LINE__, 34, 18745, "S0040_Judge", "税務代理関係", "申告書に関する審査事項等記載書面", {1, 0, 0, 0, 1}},
    {__LINE__, 35, 18753, "S0037_Judge", "更正の請求関係", "更正の請求書", {1, 0, 0, 0, 1}},
};

// What the copy above says of one ID.
struct Expected {
    int part = 0;
    bool generic = false;
    std::string className;  // own: a prefix or a whole class; generic: the class
    const GenericRow* row = nullptr;
    const char* text = nullptr;  // a checklist text
    int flag = -1;               // a checklist flag
    int line = 0;
};

const std::map<int, Expected>& Copy()
{
    static const std::map<int, Expected>* copy = [] {
        auto* c = new std::map<int, Expected>;
        auto add = [&](int id, Expected e) { EXPECT_TRUE(c->emplace(id, e).second) << "item " << id << " twice"; };
        for (const OwnRow& r : kOwn) {
            const std::vector<int> ids = Ids(r.ids);
            EXPECT_EQ(static_cast<int>(ids.size()), r.count) << "line " << r.line;
            for (int id : ids)
                add(id, {r.part, false, r.prefix, nullptr, nullptr, -1, r.line});
        }
        for (const DateRow& d : kDates)
            for (int id = d.date + 1; id <= d.date + d.parts; ++id)
                add(id, {d.part, false, d.prefix, nullptr, nullptr, -1, d.line});
        for (const GenericRow& r : kGeneric)
            for (int id : Ids(r.ids))
                add(id, {r.part, true, r.className, &r, nullptr, -1, r.line});
        for (const Group& g : kChecklist) {
            EXPECT_EQ(g.first, 18473 + 8 * g.k) << "line " << g.line;
            add(g.first, {7, false, std::string("CRvSOSH_010_") + g.judge, nullptr, nullptr, -1, g.line});
            add(g.first + 1, {7, true, "CIDInputString", nullptr, g.title, -1, g.line});
            add(g.first + 2, {7, true, "CIDInputString", nullptr, g.document, -1, g.line});
            for (int f = 0; f < 5; ++f)
                add(g.first + 3 + f, {7, true, "CIDInputBOOL", nullptr, nullptr, g.flags[f], g.line});
        }
        return c;
    }();
    return *copy;
}

// The initial value of a single item, or of the first row of a repeating
// one (which the row template makes).
std::string InitialValue(int id, bool flag)
{
    if (CIDObject::zIsGrowType(id))
        CIDObject::zSetArraySize(id, 1);
    return flag ? Plain(CIDObject::zGetBOOLValue(id, 0)) : Plain(CIDObject::zGetBCDValue(id, 0));
}

// The constants and the initial value of a generic item as its row gives
// them.
void ExpectGeneric(CIDObject& o, int id, const GenericRow& r)
{
    const std::vector<int>& w = r.words;
    if (auto* z = dynamic_cast<CCmxIDInputZeroNum*>(&o)) {
        ASSERT_EQ(w.size(), 7u);
        EXPECT_EQ(z->GetIntegerFigure(), w[0]);
        EXPECT_EQ(z->GetDecimalFigure(), w[1]);
        EXPECT_EQ(z->GetLastWord(), w[6]);
        // Padded to its figures, zero written, no fraction.
        EXPECT_EQ(std::string(z->FormatFigures(CCmxIsValueBCD(7)).GetString()), w[0] == 2 ? "07" : "0007");
        EXPECT_EQ(std::string(z->FormatFigures(CCmxIsValueBCD(0)).GetString()), w[0] == 2 ? "00" : "0000");
    } else if (auto* era = dynamic_cast<CCmxIDInputGengo*>(&o)) {
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(era->GetStringType(), w[0]);
    } else if (auto* a = dynamic_cast<CCmxIDAutoNumber*>(&o)) {
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(a->GetOffset(), w[0]);
    } else if (auto* date = dynamic_cast<CCmxIDGroupDate*>(&o)) {
        const CCmxIDDateParts& p = date->GetDateParts();
        EXPECT_EQ(p.GetEraID(), id + 1);
        EXPECT_EQ(p.GetYearID(), id + 2);
        EXPECT_EQ(p.GetMonthID(), id + 3);
        EXPECT_EQ(p.GetDayID(), id + 4);
    } else if (auto* f = dynamic_cast<CCmxIDCalcFlag*>(&o)) {
        ASSERT_EQ(w.size(), 3u);
        EXPECT_EQ(f->GetSourceID(), w[0]);
        EXPECT_EQ(f->GetMode(), w[2]);
    } else if (dynamic_cast<CIDInputBOOL*>(&o)) {
        ASSERT_NE(r.value, nullptr);
        EXPECT_EQ(InitialValue(id, true), r.value);
    } else if (dynamic_cast<CIDInputNumber*>(&o)) {
        ASSERT_NE(r.value, nullptr);
        EXPECT_EQ(InitialValue(id, false), r.value);
    } else {
        ADD_FAILURE() << "no check for the class " << ClassOf(o);
    }
}

class AttachmentLink79 : public kittest::LinkPartsTest {
protected:
};

// One ID of the copy (a fault stops at this ID only): the table holds it in
// its part, as an own class or a generic item; its part makes it (the two
// other parts answer 0 and make nothing), of the family or the class the copy
// names, with the constants and the initial value it names; the dispatcher
// makes it too. What the parts make is deleted here, as a group model deletes
// its objects.
void CheckId(int id, const Expected& e)
{
    SCOPED_TRACE(testing::Message() << "item " << id << " (test line " << e.line << ")");
    const std::map<int, TableEntry>& table = Table();
    auto row = table.find(id);
    ASSERT_NE(row, table.end()) << "not in the table";
    EXPECT_EQ(row->second.part, e.part) << "table line " << row->second.line;
    EXPECT_EQ(row->second.generic, e.generic) << "table line " << row->second.line;
    for (int k = 7; k <= 9; ++k) {
        if (k == e.part)
            continue;
        EXPECT_EQ(PartNo(k)(id), 0) << "part " << k;
        EXPECT_EQ(MadeObject(id), nullptr) << "part " << k;
        CIDObject::zInitializeIDObject();
    }
    ASSERT_EQ(PartNo(e.part)(id), 1);
    std::unique_ptr<CIDObject> owned(MadeObject(id));
    CIDObject* o = owned.get();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetID(), id);
    const std::string made = ClassOf(*o);
    if (!e.generic) {
        if (e.className.back() == '_')
            EXPECT_EQ(made.rfind(e.className, 0), 0u) << made;
        else
            EXPECT_EQ(made, e.className);
        EXPECT_FALSE(IsGeneric(*o)) << made;
    } else {
        ASSERT_NE(GenericNamed(e.className), nullptr) << e.className;
        EXPECT_EQ(std::type_index(typeid(*o)), GenericType(e.className)) << made;
        EXPECT_EQ(CIDObject::zIsGrowType(id), e.className.find("Grow") != std::string::npos ? 1 : 0);
        if (e.row) {
            ExpectGeneric(*o, id, *e.row);
        } else if (e.text) {
            EXPECT_EQ(Plain(CIDObject::zGetStringValue(id, 0)), e.text);
        } else {
            EXPECT_EQ(Plain(CIDObject::zGetBOOLValue(id, 0)), std::to_string(e.flag));
        }
    }
    owned.reset();
    CIDObject::zInitializeIDObject();
    ASSERT_EQ(SetUpAttachmentObjects(id), 1);
    owned.reset(MadeObject(id));
    EXPECT_NE(owned, nullptr);
}

// Every ID of the copy, as CheckId says.
TEST_F(AttachmentLink79, EveryIdIsMadeByItsPartAsTheFormsTablesSay)
{
    for (const auto& [id, e] : Copy()) {
        CheckId(id, e);
        CIDObject::zInitializeIDObject();
    }
}

// The table holds nothing for parts 7 to 9 beyond the copy; the parts'
// sizes and bounds. The forms' tables give 500 cases to each part; the row
// dates' parts add 12 classes to part 7 and 12 to part 9, and turn 4 and 8
// generic era items into classes.
TEST_F(AttachmentLink79, PartsHoldTheirCases)
{
    const std::map<int, TableEntry>& table = Table();
    for (const auto& [id, t] : table)
        EXPECT_EQ(Copy().count(id), 1u) << "item " << id << " of table line " << t.line << " is not in the copy";
    struct Size {
        int line;
        int part;
        int own, generic;
        int lowest, highest;
    };
    const Size sizes[] = {
        {__LINE__, 7, 219 + 16, 281 - 4, 18185, 18900},
        {__LINE__, 8, 492, 8, 18901, 19933},
        {__LINE__, 9, 447 + 20, 53 - 8, 19934, 20789},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.line);
        int own = 0, generic = 0, lowest = 0, highest = 0;
        for (const auto& [id, t] : table) {
            if (t.part != s.part)
                continue;
            ++(t.generic ? generic : own);
            lowest = lowest ? lowest : id;
            highest = id;
        }
        EXPECT_EQ(own, s.own);
        EXPECT_EQ(generic, s.generic);
        EXPECT_EQ(lowest, s.lowest);
        EXPECT_EQ(highest, s.highest);
    }
    // The generic items by class, as the forms' tables count them, less the
    // era items that are classes here.
    struct Count {
        int line;
        const char* className;
        int cases;
    };
    const Count counts[] = {
        {__LINE__, "CIDInputBOOL", 179 + 2},         {__LINE__, "CIDInputString", 70},
        {__LINE__, "CIDInputNumber", 5},             {__LINE__, "CCmxIDGrowInputNumber", 8 + 3},
        {__LINE__, "CCmxIDGrowAutoNumber", 6 + 11},  {__LINE__, "CCmxIDGrowGroupDate", 4 + 8},
        {__LINE__, "CCmxIDGrowInputBOOL", 4},        {__LINE__, "CCmxIDInputGengo", 1 + 4 + 2},
        {__LINE__, "CCmxIDInputZeroNum", 18},        {__LINE__, "CCmxIDAutoNumber", 1},
        {__LINE__, "CCmxIDGrowCalcFlag", 3},         {__LINE__, "CCmxIDGroupDate", 1},
    };
    std::map<std::string, int> byClass;
    for (const auto& [id, e] : Copy())
        if (e.generic)
            ++byClass[e.className];
    int all = 0;
    for (const Count& c : counts) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(byClass[c.className], c.cases) << c.className;
        all += c.cases;
    }
    EXPECT_EQ(byClass.size(), std::size(counts));
    EXPECT_EQ(all, 277 + 8 + 45);
}

// The ends of the parts, the IDs around them and the gaps inside them: what
// each of the three parts and the dispatcher answer.
TEST_F(AttachmentLink79, EndsAndGaps)
{
    struct Case {
        int line;
        int first, last;
        int part;               // 0: none of the three
        const char* className;  // the class made, or null
    };
    const Case cases[] = {
        {__LINE__, 18184, 18184, 0, nullptr},  // a plain row input of the annual report
        {__LINE__, 18185, 18185, 7, "CRvDAIS_090_00140"},
        {__LINE__, 18900, 18900, 7, "CRvZEHI_010_01720"},
        {__LINE__, 18901, 18901, 8, "CRvZEHI_010_00970"},
        {__LINE__, 19933, 19933, 8, "CRvZAI_02P_00022_Prn"},
        {__LINE__, 19934, 19934, 9, "CRvZAI_02P_00022_PrnStr"},
        {__LINE__, 20789, 20789, 9, "CRvSITE_Z10010_20789"},
        {__LINE__, 20790, 20793, 0, nullptr},  // the year, month and day of 20788 (part 10's), a plain row input
        {__LINE__, 20774, 20776, 0, nullptr},  // the year, month and day of 20772 (part 10's)
        {__LINE__, 18186, 18186, 0, nullptr},
        {__LINE__, 18473, 18480, 0, nullptr},
        {__LINE__, 18761, 18762, 0, nullptr},
        {__LINE__, 18769, 18775, 0, nullptr},
        {__LINE__, 18778, 18780, 0, nullptr},
        {__LINE__, 18784, 18865, 0, nullptr},
        {__LINE__, 18945, 18946, 0, nullptr},
        {__LINE__, 20612, 20612, 9, "CRvSITE_Z00800_20612"},
        {__LINE__, 20340, 20340, 0, nullptr},  // the core link's
        {__LINE__, 20735, 20735, 0, nullptr},  // part 10's
        {__LINE__, 20768, 20768, 0, nullptr},  // part 10's
        {__LINE__, 20712, 20714, 0, nullptr},  // the plain parts of the single date 20710
        {__LINE__, 18177, 18177, 0, nullptr},  // part 6's
        {__LINE__, 0, 0, 0, nullptr},
        {__LINE__, -1, -1, 0, nullptr},
    };
    for (const Case& c : cases)
        for (int id = c.first; id <= c.last; ++id) {
            SCOPED_TRACE(testing::Message() << "line " << c.line << ", item " << id);
            for (int k = 7; k <= 9; ++k) {
                EXPECT_EQ(PartNo(k)(id), k == c.part ? 1 : 0) << "part " << k;
                if (k != c.part)
                    continue;
                if (CIDObject* o = MadeObject(id)) {
                    EXPECT_EQ(ClassOf(*o), c.className);
                } else {
                    ADD_FAILURE() << "nothing made";
                }
                kittest::DeleteMadeObjects();
            }
            if (!c.part && id > 0) {
                EXPECT_EQ(MadeObject(id), nullptr);
            }
        }
    // 20340 is the core link's, which the controller asks first.
    EXPECT_EQ(SetUpCoreObjects(20340), 1);
}

// The checklist's two long texts are whole: 66 bytes each.
TEST_F(AttachmentLink79, LongChecklistTextsAreWhole)
{
    for (int id : {18675, 18707}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(SetUpAttachmentObjects(id), 1);
        EXPECT_EQ(std::strlen(CIDObject::zGetStringValue(id, 0).GetString()), 66u);
    }
    // The parentheses and the letters NPO are single bytes.
    ASSERT_EQ(SetUpAttachmentObjects(18579), 1);
    const std::string npo = CIDObject::zGetStringValue(18579, 0).GetString();
    EXPECT_EQ(npo.rfind("\x94\x46\x92\xe8NPO", 0), 0u);  // "認定NPO"
    ASSERT_EQ(SetUpAttachmentObjects(18555), 1);
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(18555, 0).GetString()).front(), '(');
}

// The linked-document list over the checklist items the link makes, with the
// judgements given: every group whose judgement and listing flag are TRUE,
// in ascending order, with its texts and first four flags.
class AttachmentLink79List : public AttachmentLink79 {
protected:
    // The checklist items, the judgements standing in as inputs that hold
    // judged(k).
    template <class Judged>
    void MakeChecklist(Judged judged)
    {
        for (const Group& g : kChecklist) {
            new CIDInputBOOL(g.first, CCmxIsValueBOOL(judged(g.k) ? 1 : 0));
            for (int id = g.first + 1; id <= g.first + 7; ++id)
                ASSERT_EQ(SetUpAttachmentObjects(id), 1) << id;
        }
    }
    static void ExpectList(const std::vector<const Group*>& expected)
    {
        const std::vector<RvxSOSHRendoTag> list = RvxGetSOSHRendoItems();
        ASSERT_EQ(list.size(), expected.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Group& g = *expected[i];
            SCOPED_TRACE(g.line);
            EXPECT_EQ(std::string(list[i].title.GetString()), g.title);
            EXPECT_EQ(std::string(list[i].text.GetString()), g.document);
            for (int f = 0; f < 4; ++f)
                EXPECT_EQ(list[i].flags[f], g.flags[f]) << "flag " << f + 1;
        }
    }
};

TEST_F(AttachmentLink79List, EveryJudgedGroupIsListedInOrder)
{
    MakeChecklist([](int) { return true; });
    std::vector<const Group*> all;
    for (const Group& g : kChecklist)
        all.push_back(&g);
    ExpectList(all);
}

TEST_F(AttachmentLink79List, OnlyTheJudgedGroupsAreListed)
{
    // Group 11 repeats group 10's texts with the fourth flag; 19 and 30 start
    // with the second flag.
    const std::set<int> judged = {1, 11, 19, 30, 35};
    MakeChecklist([&](int k) { return judged.count(k) > 0; });
    std::vector<const Group*> expected;
    for (const Group& g : kChecklist)
        if (judged.count(g.k))
            expected.push_back(&g);
    ExpectList(expected);
    // A group whose listing flag the user clears drops out.
    CIDObject::zSetBOOLValue(18561 + 7, 0, CCmxIsValueBOOL(0));
    expected.erase(expected.begin() + 1);
    ExpectList(expected);
}

// The view control lists the judged groups while the setting 18382 holds 0,
// and only the user's rows (none here) otherwise.
TEST_F(AttachmentLink79List, TheViewRowsShowTheListWhileTheSettingIsZero)
{
    MakeChecklist([](int k) { return k == 2 || k == 21; });
    for (int id = 18761; id <= 18777; ++id)
        ASSERT_EQ(RvGetItemKind(id) != RV_KIND_NONE ? RvCreateKindObject(RvGetItemKind(id), id)
                                                    : SetUpAttachmentObjects(id),
                  1)
            << id;
    ASSERT_EQ(SetUpAttachmentObjects(18382), 1);
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    ASSERT_EQ(CIDObject::zGetArraySize(18776), 2);
    EXPECT_EQ(Plain(CIDObject::zGetStringValue(18770, 0)), kChecklist[1].title);
    EXPECT_EQ(Plain(CIDObject::zGetStringValue(18771, 1)), kChecklist[20].document);
    CIDObject::zSetBCDValue(18382, 0, CCmxIsValueBCD(1));
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    EXPECT_EQ(CIDObject::zGetArraySize(18776), 0);
}

// Single items at work.
TEST_F(AttachmentLink79, RowDatesAndTheirParts)
{
    // 18282 joins 18283 to 18286; 20610 joins 20611 to 20614; 20648 joins
    // 20649 to 20652.
    for (int date : {18282, 20610, 20648}) {
        SCOPED_TRACE(date);
        for (int id = date; id <= date + 4; ++id)
            ASSERT_EQ(SetUpAttachmentObjects(id), 1) << id;
        auto* d = dynamic_cast<CCmxIDGrowGroupDate*>(MadeObject(date));
        ASSERT_NE(d, nullptr);
        const CCmxIDDateParts& p = d->GetDateParts();
        EXPECT_EQ(p.GetEraID(), date + 1);
        EXPECT_EQ(p.GetYearID(), date + 2);
        EXPECT_EQ(p.GetMonthID(), date + 3);
        EXPECT_EQ(p.GetDayID(), date + 4);
        // The era is a two-kanji era item; every part repeats.
        auto* era = dynamic_cast<CCmxIDInputGengo*>(MadeObject(date + 1));
        ASSERT_NE(era, nullptr);
        EXPECT_EQ(era->GetStringType(), 0);
        EXPECT_NE(dynamic_cast<CCmxIDInputNen*>(MadeObject(date + 2)), nullptr);
        EXPECT_NE(dynamic_cast<CCmxIDInputTuki*>(MadeObject(date + 3)), nullptr);
        EXPECT_NE(dynamic_cast<CCmxIDInputHi*>(MadeObject(date + 4)), nullptr);
        for (int id = date + 1; id <= date + 4; ++id)
            EXPECT_EQ(CIDObject::zIsGrowType(id), 1) << id;
    }
    // 20710 is a single date over its era 20711 and the plain 20712 to 20714.
    ASSERT_EQ(SetUpAttachmentObjects(20710), 1);
    EXPECT_EQ(CIDObject::zIsGrowType(20710), 0);
    auto* single = dynamic_cast<CCmxIDGroupDate*>(MadeObject(20710));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetDateParts().GetDayID(), 20714);
}

// The three flags of the subsidy rows over the kind 20642: 1 while it holds
// their amount.
TEST_F(AttachmentLink79, TheSubsidyKindFlags)
{
    CIDObject::zSetAutoCalc(1);
    for (int id = 20642; id <= 20645; ++id)
        ASSERT_EQ(SetUpAttachmentObjects(id), 1) << id;
    CIDObject::zSetArraySize(20642, 1);
    for (int id = 20643; id <= 20645; ++id)
        CIDObject::zSetArraySize(id, 1);
    struct Case {
        int line;
        int kind;
        const char* flags[3];
    };
    const Case cases[] = {
        {__LINE__, 0, {"0", "0", "0"}},
        {__LINE__, 1, {"1", "0", "0"}},
        {__LINE__, 2, {"0", "1", "0"}},
        {__LINE__, 3, {"0", "0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CIDObject::zSetBCDValue(20642, 0, CCmxIsValueBCD(c.kind));
        CIDObject::zCalcAll();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Plain(CIDObject::zGetBCDValue(20643 + i, 0)), c.flags[i]) << 20643 + i;
    }
}

// 20382 is the one single automatic number; 19735 starts its rows at 1.
TEST_F(AttachmentLink79, SingleAutoNumberAndRowInitialValues)
{
    ASSERT_EQ(SetUpAttachmentObjects(20382), 1);
    EXPECT_EQ(CIDObject::zIsGrowType(20382), 0);
    EXPECT_NE(dynamic_cast<CCmxIDAutoNumber*>(MadeObject(20382)), nullptr);
    EXPECT_EQ(dynamic_cast<CCmxIDGrowAutoNumber*>(MadeObject(20382)), nullptr);
    for (int id : {19735, 19738})
        ASSERT_EQ(SetUpAttachmentObjects(id), 1) << id;
    CIDObject::zSetArraySize(19735, 3);
    CIDObject::zSetArraySize(19738, 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Plain(CIDObject::zGetBCDValue(19735, row)), "1") << row;
        EXPECT_EQ(Plain(CIDObject::zGetBCDValue(19738, row)), "0") << row;
    }
}

}  // namespace
