#include "DataModel/helpers/choices/RvIncomeKindLists.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "fields/IDObject.h"

#include <vector>

namespace {

// The bit of each income-kind pattern 0 to 10 (patterns 4, 5 and 6 do not
// follow the order of the bits).
constexpr std::uint16_t kPatternBits[] = {0x1, 0x2, 0x4, 0x8, 0x20, 0x40, 0x10, 0x80, 0x100, 0x200, 0x400};
constexpr int kPatterns = static_cast<int>(sizeof kPatternBits / sizeof kPatternBits[0]);

// The bit of each transfer pattern: 0 short-term, 1 long-term.
constexpr std::uint16_t kJoutoBits[] = {0x1, 0x2};
constexpr int kJoutoPatterns = static_cast<int>(sizeof kJoutoBits / sizeof kJoutoBits[0]);

// The n-th row (from 0) of a table whose bits hold the bit; null when none.
const TRvxSyotokuSyuruiTbl* NthRow(const TRvxSyotokuSyuruiTbl* rows, int count, std::uint16_t bit, int n)
{
    if (n < 0)
        return nullptr;
    for (int i = 0; i < count; ++i)
        if ((rows[i].bits & bit) != 0 && n-- == 0)
            return &rows[i];
    return nullptr;
}

int RowsWith(const TRvxSyotokuSyuruiTbl* rows, int count, std::uint16_t bit)
{
    int n = 0;
    for (int i = 0; i < count; ++i)
        if ((rows[i].bits & bit) != 0)
            ++n;
    return n;
}

// The bit of an income-kind pattern; 0 (no row has it) outside 0 to 10.
std::uint16_t PatternBit(RvSyotokuSyuruiPtn pattern)
{
    return pattern >= 0 && pattern < kPatterns ? kPatternBits[pattern] : 0;
}

std::uint16_t JoutoBit(RvJoutoSyotokuPtn pattern)
{
    return pattern >= 0 && pattern < kJoutoPatterns ? kJoutoBits[pattern] : 0;
}

CString TextOf(const TRvxSyotokuSyuruiTbl* row)
{
    return row ? CString(RvDxGetNamedText(row->key, row->text)) : CString();
}

// One relation of the main table and the exclusions that hide it.
struct TRvxZokugaraTbl {
    const char* key;
    const char* text;
    std::uint16_t exclusion;
};

}  // namespace

// --- income kinds ----------------------------------------------------------------

// The income kinds with the bits of the patterns that offer them.
constexpr TRvxSyotokuSyuruiTbl RvxSentaku::SyotokuSyurui[SyotokuSyuruiRows] = {
    {"", RvSyotokuSyuruiNone, "", 0x68},
    {"D3010_00010_001", RvSyotokuSyuruiSentakuNasi, "選択なし", 0x790},
    {"D3010_00010_002", RvSyotokuSyuruiEigyou, "【総合課税】事業(営業等)", 0x5},
    {"D3010_00010_003", RvSyotokuSyuruiEigyou, "【総合課税】事業(営業)", 0x48},
    {"D3010_00010_004", RvSyotokuSyuruiSonotaJigyou, "【総合課税】事業(その他)", 0x48},
    {"D3010_00010_005", RvSyotokuSyuruiNougyou, "【総合課税】事業(農業)", 0x4d},
    {"D3010_00010_006", RvSyotokuSyuruiFudousan, "【総合課税】不動産", 0x4d},
    {"D3010_00010_007", RvSyotokuSyuruiRisi, "【総合課税】利子", 0x4d},
    {"D3010_00010_008", RvSyotokuSyuruiHaitou, "【総合課税】配当", 0x6f},
    {"D3010_00010_009", RvSyotokuSyuruiKyuuyo, "【総合課税】給与", 0x6f},
    {"D3010_00010_010", RvSyotokuSyuruiZatuNenkin, "【総合課税】雑(公的年金等)", 0x6f},
    {"D3010_00010_029", RvSyotokuSyuruiZatuGyoumu, "【総合課税】雑(業務)", 0x6f},
    {"D3010_00010_011", RvSyotokuSyuruiZatuSonota, "【総合課税】雑(その他)", 0x6f},
    {"D3010_00010_013", RvSyotokuSyuruiSougouTanki, "【総合課税】短期譲渡", 0x6cd},
    {"D3010_00010_014", RvSyotokuSyuruiSougouCyouki, "【総合課税】長期譲渡", 0x74d},
    {"D3010_00010_015", RvSyotokuSyuruiItiji, "【総合課税】一時", 0x6f},
    {"D3010_00010_016", RvSyotokuSyuruiTankiIppan, "【分離課税】短期譲渡(一般分)", 0x19},
    {"D3010_00010_017", RvSyotokuSyuruiTankiKeigen, "【分離課税】短期譲渡(軽減分)", 0x19},
    {"D3010_00010_018", RvSyotokuSyuruiCyoukiIppan, "【分離課税】長期譲渡(一般分)", 0x19},
    {"D3010_00010_019", RvSyotokuSyuruiCyoukiTokutei, "【分離課税】長期譲渡(特定分)", 0x19},
    {"D3010_00010_020", RvSyotokuSyuruiCyoukiKeika, "【分離課税】長期譲渡(軽課分)", 0x19},
    {"D3010_00010_021", RvSyotokuSyuruiKabusiki, "【分離課税】株式等の譲渡", 0x1},
    {"D3010_00010_022", RvSyotokuSyuruiKabusikiIppan, "【分離課税】一般株式等の譲渡 ", 0x8},
    {"D3010_00010_023", RvSyotokuSyuruiKabusikiJoujou, "【分離課税】上場株式等の譲渡", 0x8},
    {"D3010_00010_028", RvSyotokuSyuruiJoujouHaitou, "【分離課税】上場株式等の配当等", 0x9},
    {"D3010_00010_024", RvSyotokuSyuruiSakimono, "【分離課税】先物取引", 0x9},
    {"D3010_00010_025", RvSyotokuSyuruiSanrin, "【分離課税】山林", 0x9},
    {"D3010_00010_026", RvSyotokuSyuruiTaisyoku, "【分離課税】退職", 0x9},
    {"D3010_00010_030", RvSyotokuSyuruiBunpaiGaikokuzei, "配当(分配時調整外国税額相当額)", 0x68},
};

// Captions of the subtotal rows of the income-kind tables.
constexpr TRvxSentakuTbl RvxSentaku::SyotokuSyuruiSyoukei[] = {
    {"D4530_00350_001", "小計", 0, 0},
    {"D4530_00350_002", "合計", 1, 1},
    {"", "", 2, 2},
    RVX_SENTAKU_END,
};
static_assert(RvxSentakuIsWellFormed(RvxSentaku::SyotokuSyuruiSyoukei));

// --- separately taxed transfers --------------------------------------------------

// Bit 0x1 short-term, 0x2 long-term.
constexpr TRvxSyotokuSyuruiTbl RvxSentaku::JoutoSyotokuItiran[JoutoSyotokuItiranRows] = {
    {"RV_RVJ_BTAIPPAN", RvSyotokuSyuruiTankiIppan, "短期譲渡(一般分)", 0x1},
    {"RV_RVJ_BTAKEIGEN", RvSyotokuSyuruiTankiKeigen, "短期譲渡(軽減分)", 0x1},
    {"RV_RVJ_BTYOIPPAN", RvSyotokuSyuruiCyoukiIppan, "長期譲渡(一般分)", 0x2},
    {"RV_RVJ_BTYOTOKUTEI", RvSyotokuSyuruiCyoukiTokutei, "長期譲渡(特定分)", 0x2},
    {"RV_RVJ_BTYOKEIKA", RvSyotokuSyuruiCyoukiKeika, "長期譲渡(軽課分)", 0x2},
};

// --- payment kinds ------------------------------------------------------------------

// Sub-list A: dialogs 1, 9, 10; income kinds 0, 2, 4, 11, 12, 14 to 18, 23, 24.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranA[] = {
    {"D3460_00010_001", "原稿料", 0, 1},         {"D3460_00010_002", "印税", 1, 2},
    {"D3460_00010_003", "弁護士", 2, 3},         {"D3460_00010_004", "医師", 3, 4},
    {"D3460_00010_005", "税理士", 4, 5},         {"D3460_00010_006", "公認会計士", 5, 6},
    {"D3460_00010_007", "映画の俳優", 6, 7},     {"D3460_00010_008", "演劇の俳優", 7, 8},
    {"D3460_00010_009", "映画監督", 8, 9},       {"D3460_00010_010", "職業野球選手", 9, 10},
    {"D3460_00010_011", "競馬の騎手", 10, 11},   {"D3460_00010_012", "競輪選手", 11, 12},
    {"D3460_00010_013", "外交員の報酬", 12, 13}, {"D3460_00010_014", "地代", 13, 14},
    {"D3460_00010_015", "家賃", 14, 15},         {"D3460_00010_016", "貸間代", 15, 16},
    {"D3460_00010_017", "小作料", 16, 17},       {"D3460_00010_018", "土地の権利金", 17, 18},
    {"D3460_00010_019", "家屋の権利金", 18, 19}, {"D3460_00010_020", "船舶の貸付料", 19, 20},
    {"D3460_00010_021", "航空機貸付料", 20, 21}, {"D3460_00010_022", "公社債の利子", 21, 22},
    {"D3460_00010_023", "株式の配当", 22, 23},   {"D3460_00010_024", "出資の配当", 23, 24},
    {"D3460_00010_025", "剰余金の分配", 24, 25}, {"D3460_00010_037", "収益の分配", 25, 26},
    {"D3460_00010_026", "給料", 26, 27},         {"D3460_00010_027", "俸給", 27, 28},
    {"D3460_00010_028", "賞与", 28, 29},         {"D3460_00010_029", "歳費", 29, 30},
    {"D3460_00010_030", "国民年金", 30, 31},     {"D3460_00010_031", "厚生年金", 31, 32},
    {"D3460_00010_032", "恩給", 32, 33},         {"D3460_00010_033", "講演料", 33, 34},
    {"D3460_00010_034", "貸金利子", 34, 35},     RVX_SENTAKU_END,
};
// Sub-list B: dialogs 0; income kinds 3.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranB[] = {
    {"D3460_00010_001", "原稿料", 0, 1},         {"D3460_00010_002", "印税", 1, 2},
    {"D3460_00010_003", "弁護士", 2, 3},         {"D3460_00010_004", "医師", 3, 4},
    {"D3460_00010_005", "税理士", 4, 5},         {"D3460_00010_006", "公認会計士", 5, 6},
    {"D3460_00010_007", "映画の俳優", 6, 7},     {"D3460_00010_008", "演劇の俳優", 7, 8},
    {"D3460_00010_009", "映画監督", 8, 9},       {"D3460_00010_010", "職業野球選手", 9, 10},
    {"D3460_00010_011", "競馬の騎手", 10, 11},   {"D3460_00010_012", "競輪選手", 11, 12},
    {"D3460_00010_013", "外交員の報酬", 12, 13}, RVX_SENTAKU_END,
};
// Sub-list C: dialogs 2; income kinds 5.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranC[] = {
    {"D3460_00010_014", "地代", 0, 1},
    {"D3460_00010_015", "家賃", 1, 2},
    {"D3460_00010_016", "貸間代", 2, 3},
    {"D3460_00010_017", "小作料", 3, 4},
    {"D3460_00010_018", "土地の権利金", 4, 5},
    {"D3460_00010_019", "家屋の権利金", 5, 6},
    {"D3460_00010_020", "船舶の貸付料", 6, 7},
    {"D3460_00010_021", "航空機貸付料", 7, 8},
    RVX_SENTAKU_END,
};
// Sub-list D: dialogs 3; income kinds 6.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranD[] = {
    {"D3460_00010_022", "公社債の利子", 0, 1},
    RVX_SENTAKU_END,
};
// Sub-list E: dialogs 4; income kinds 7, 28.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranE[] = {
    {"D3460_00010_023", "株式の配当", 0, 1},
    {"D3460_00010_024", "出資の配当", 1, 2},
    {"D3460_00010_025", "剰余金の分配", 2, 3},
    {"D3460_00010_037", "収益の分配", 3, 4},
    RVX_SENTAKU_END,
};
// Sub-list F: dialogs 5; income kinds 8.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranF[] = {
    {"D3460_00010_026", "給料", 0, 1},
    {"D3460_00010_027", "俸給", 1, 2},
    {"D3460_00010_028", "賞与", 2, 3},
    {"D3460_00010_029", "歳費", 3, 4},
    RVX_SENTAKU_END,
};
// Sub-list G: dialogs 6; income kinds 9.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranG[] = {
    {"D3460_00010_030", "国民年金", 0, 1},
    {"D3460_00010_031", "厚生年金", 1, 2},
    {"D3460_00010_032", "恩給", 2, 3},
    RVX_SENTAKU_END,
};
// Sub-list H: dialogs 11; income kinds 13.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranH[] = {
    {"D3460_00010_001", "原稿料", 0, 1},
    {"D3460_00010_002", "印税", 1, 2},
    {"D3460_00010_003", "弁護士", 2, 3},
    {"D3460_00010_004", "医師", 3, 4},
    {"D3460_00010_005", "税理士", 4, 5},
    {"D3460_00010_006", "公認会計士", 5, 6},
    {"D3460_00010_007", "映画の俳優", 6, 7},
    {"D3460_00010_008", "演劇の俳優", 7, 8},
    {"D3460_00010_009", "映画監督", 8, 9},
    {"D3460_00010_010", "職業野球選手", 9, 10},
    {"D3460_00010_011", "競馬の騎手", 10, 11},
    {"D3460_00010_012", "競輪選手", 11, 12},
    {"D3460_00010_013", "外交員の報酬", 12, 13},
    {"D3460_00010_014", "地代", 13, 14},
    {"D3460_00010_015", "家賃", 14, 15},
    {"D3460_00010_016", "貸間代", 15, 16},
    {"D3460_00010_017", "小作料", 16, 17},
    {"D3460_00010_018", "土地の権利金", 17, 18},
    {"D3460_00010_019", "家屋の権利金", 18, 19},
    {"D3460_00010_020", "船舶の貸付料", 19, 20},
    {"D3460_00010_021", "航空機貸付料", 20, 21},
    {"D3460_00010_022", "公社債の利子", 21, 22},
    {"D3460_00010_023", "株式の配当", 22, 23},
    {"D3460_00010_024", "出資の配当", 23, 24},
    {"D3460_00010_025", "剰余金の分配", 24, 25},
    {"D3460_00010_037", "収益の分配", 25, 26},
    {"D3460_00010_026", "給料", 26, 27},
    {"D3460_00010_027", "俸給", 27, 28},
    {"D3460_00010_028", "賞与", 28, 29},
    {"D3460_00010_029", "歳費", 29, 30},
    {"D3460_00010_030", "国民年金", 30, 31},
    {"D3460_00010_031", "厚生年金", 31, 32},
    {"D3460_00010_032", "恩給", 32, 33},
    {"D3460_00010_033", "講演料", 33, 34},
    {"D3460_00010_034", "貸金利子", 34, 35},
    {"D3460_00010_035", "生命保険金", 35, 36},
    RVX_SENTAKU_END,
};
// Sub-list I: dialogs 17; income kinds 21, 22.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranI[] = {
    {"D3460_00010_036", "株式の譲渡", 0, 1},
    RVX_SENTAKU_END,
};
// Sub-list J: dialogs 21; income kinds 26.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranJ[] = {
    {"D3460_00010_022", "公社債の利子", 0, 1}, {"D3460_00010_023", "株式の配当", 1, 2},
    {"D3460_00010_024", "出資の配当", 2, 3},   {"D3460_00010_025", "剰余金の分配", 3, 4},
    {"D3460_00010_037", "収益の分配", 4, 5},   RVX_SENTAKU_END,
};
// Sub-list K: dialogs 7; income kinds 29.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranK[] = {
    {"D3460_00010_001", "原稿料", 0, 1},
    {"D3460_00010_002", "印税", 1, 2},
    {"D3460_00010_013", "外交員の報酬", 2, 3},
    {"D3460_00010_033", "講演料", 3, 4},
    {"D3460_00010_034", "貸金利子", 4, 5},
    {"D3460_00010_039", "暗号資産", 5, 6},
    RVX_SENTAKU_END,
};
// Sub-list L: dialogs 8; income kinds 10.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranL[] = {
    {"D3460_00010_001", "原稿料", 0, 1},       {"D3460_00010_002", "印税", 1, 2},
    {"D3460_00010_013", "外交員の報酬", 2, 3}, {"D3460_00010_033", "講演料", 3, 4},
    {"D3460_00010_034", "貸金利子", 4, 5},     {"D3460_00010_038", "個人年金", 5, 6},
    {"D3460_00010_039", "暗号資産", 6, 7},     RVX_SENTAKU_END,
};
// Sub-list M: dialogs 20; income kinds 25.
constexpr TRvxSentakuTbl RvxSentaku::SyumokuItiranM[] = {
    {"D3460_00010_040", "退職金", 0, 1},
    {"D3460_00010_041", "一時恩給", 1, 2},
    RVX_SENTAKU_END,
};

// --- relations ----------------------------------------------------------------------

namespace {

// The relations of the other dialog kinds; only the taxpayer carries an
// exclusion bit.
constexpr TRvxZokugaraTbl Zokugara[] = {
    {"D0090_00010_01", "本人", 0x8}, {"D0090_00010_02", "妻", 0},   {"D0090_00010_03", "夫", 0},
    {"D0090_00010_04", "子", 0},     {"D0090_00010_05", "長男", 0}, {"D0090_00010_06", "次男", 0},
    {"D0090_00010_07", "三男", 0},   {"D0090_00010_08", "長女", 0}, {"D0090_00010_09", "次女", 0},
    {"D0090_00010_10", "三女", 0},   {"D0090_00010_11", "父", 0},   {"D0090_00010_12", "母", 0},
    {"D0090_00010_13", "祖父", 0},   {"D0090_00010_14", "祖母", 0}, {"D0090_00010_15", "孫", 0},
};

}  // namespace

// The relations of dialog kind 3.
constexpr TRvxSentakuTbl RvxSentaku::ZokugaraSinzoku[] = {
    {"D0090_00010_03", "夫", 0, 0},
    {"D0090_00010_02", "妻", 1, 1},
    {"D0090_00010_11", "父", 2, 2},
    {"D0090_00010_12", "母", 3, 3},
    {"D0090_00010_16", "養親", 4, 4},
    {"D0090_00010_04", "子", 5, 5},
    {"D0090_00010_05", "長男", 6, 6},
    {"D0090_00010_06", "二男", 7, 7},
    {"D0090_00010_07", "三男", 8, 8},
    {"D0090_00010_17", "四男", 9, 9},
    {"D0090_00010_18", "五男", 10, 10},
    {"D0090_00010_08", "長女", 11, 11},
    {"D0090_00010_09", "二女", 12, 12},
    {"D0090_00010_10", "三女", 13, 13},
    {"D0090_00010_19", "四女", 14, 14},
    {"D0090_00010_20", "五女", 15, 15},
    {"D0090_00010_21", "養子", 16, 16},
    {"D0090_00010_22", "兄", 17, 17},
    {"D0090_00010_23", "弟", 18, 18},
    {"D0090_00010_24", "姉", 19, 19},
    {"D0090_00010_25", "妹", 20, 20},
    {"D0090_00010_15", "孫", 21, 21},
    RVX_SENTAKU_END,
};
static_assert(RvxSentakuIsWellFormed(RvxSentaku::ZokugaraSinzoku));

// --- transfer sources ---------------------------------------------------------------

// Sub-list 0: kind 0.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei0[] = {
    {"D4530_00040_001", "", 0, 0},
    RVX_SENTAKU_END,
};
// Sub-list 1: kinds 2 to 5 of a blue return.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei1[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_003", "青色申告決算書より転記", 1, 2},
    {"D4530_00040_002", "手入力", 2, 1},
    RVX_SENTAKU_END,
};
// Sub-list 2: kinds 2 to 5 of a white return, and kind 29.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei2[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_004", "収支内訳書より転記", 1, 3},
    {"D4530_00040_002", "手入力", 2, 1},
    RVX_SENTAKU_END,
};
// Sub-list 3: kinds 6, 10, 13 and 24.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei3[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_002", "手入力", 1, 1},
    RVX_SENTAKU_END,
};
// Sub-list 4: kind 7.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei4[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_005", "特定口座年間取引報告書(入力用)より転記", 1, 4},
    {"D4530_00040_006", "配当所得等の支払通知書(上場株式等)(入力用)より転記", 2, 5},
    {"D4530_00040_007", "配当所得等の支払通知書(オープン型証券)(入力用)より転記", 3, 6},
    {"D4530_00040_008", "配当所得等の支払通知書(みなし配当等)(入力用)より転記", 4, 7},
    {"D4530_00040_009", "配当所得等の支払通知書(非上場株式等)(入力用)より転記", 5, 8},
    {"D4530_00040_002", "手入力", 6, 1},
    RVX_SENTAKU_END,
};
// Sub-list 5: kinds 8 and 9.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei5[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_010", "源泉徴収票(入力用)より転記", 1, 9},
    {"D4530_00040_002", "手入力", 2, 1},
    RVX_SENTAKU_END,
};
// Sub-list 6: kinds 11 and 12.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei6[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_011", "譲渡所得の内訳書(総合譲渡用)より転記", 1, 10},
    {"D4530_00040_002", "手入力", 2, 1},
    RVX_SENTAKU_END,
};
// Sub-list 7: kinds 14 to 18.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei7[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_012", "譲渡所得の内訳書(土地・建物用)より転記", 1, 11},
    {"D4530_00040_002", "手入力", 2, 1},
    RVX_SENTAKU_END,
};
// Sub-list 8: kind 21.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei8[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_014", "株式等の譲渡所得の計算書(特定口座以外の株式等)より転記", 1, 13},
    {"D4530_00040_002", "手入力", 2, 1},
    RVX_SENTAKU_END,
};
// Sub-list 9: kind 22 with f3 set.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei9[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_005", "特定口座年間取引報告書(入力用)より転記", 1, 4},
    {"D4530_00040_014", "株式等の譲渡所得の計算書(特定口座以外の株式等)より転記", 2, 13},
    {"D4530_00040_002", "手入力", 3, 1},
    RVX_SENTAKU_END,
};
// Sub-list 10: kind 22 without f3.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei10[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_013", "株式等の譲渡所得の計算書(特定口座の上場株式等)より転記", 1, 12},
    {"D4530_00040_014", "株式等の譲渡所得の計算書(特定口座以外の株式等)より転記", 2, 13},
    {"D4530_00040_002", "手入力", 3, 1},
    RVX_SENTAKU_END,
};
// Sub-list 11: kind 26 with f4 set.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei11[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_005", "特定口座年間取引報告書(入力用)より転記", 1, 4},
    {"D4530_00040_006", "配当所得等の支払通知書(上場株式等)(入力用)より転記", 2, 5},
    {"D4530_00040_007", "配当所得等の支払通知書(オープン型証券)(入力用)より転記", 3, 6},
    {"D4530_00040_008", "配当所得等の支払通知書(みなし配当等)(入力用)より転記", 4, 7},
    {"D4530_00040_002", "手入力", 5, 1},
    RVX_SENTAKU_END,
};
// Sub-list 12: kind 26 without f4.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei12[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_018", "付表(株式等に係る譲渡損失の繰越用)より転記", 1, 17},
    {"D4530_00040_002", "手入力", 2, 1},
    RVX_SENTAKU_END,
};
// Sub-list 13: kind 23.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei13[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_015", "先物取引に係る雑所得等の計算明細書(事業所得用)より転記", 1, 14},
    {"D4530_00040_016", "先物取引に係る雑所得等の計算明細書(譲渡所得用)より転記", 2, 15},
    {"D4530_00040_017", "先物取引に係る雑所得等の計算明細書(雑所得用)より転記", 3, 16},
    {"D4530_00040_002", "手入力", 4, 1},
    RVX_SENTAKU_END,
};
// Sub-list 14: kind 25 without f5.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei14[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_019", "源泉徴収票等(入力用)より転記", 1, 9},
    {"D4530_00040_002", "手入力", 2, 1},
    RVX_SENTAKU_END,
};
// Sub-list 15: kind 28 (no manual entry).
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei15[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_020", "分配時調整外国税額相当額控除の明細書より転記", 1, 18},
    RVX_SENTAKU_END,
};
// Sub-list 16: kind 25 with f5 set.
constexpr TRvxSentakuTbl RvxSentaku::RendoSettei16[] = {
    {"D4530_00040_001", "", 0, 0},
    {"D4530_00040_019", "源泉徴収票等(入力用)より転記", 1, 9},
    {"D4530_00040_021", "源泉徴収票等(入力用)(他の支払者等)より転記", 2, 19},
    {"D4530_00040_002", "手入力", 3, 1},
    RVX_SENTAKU_END,
};

// Every sub-list ends in its own terminator and fills rows by position.
#define RVX_SUB_LIST_CHECK(list)                                                    \
    static_assert(RvxSentakuIsWellFormed(list) && RvxSentakuPositionsAreRows(list), \
                  #list " must end in its own terminator with positions 0, 1, 2 ...")
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranA);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranB);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranC);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranD);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranE);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranF);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranG);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranH);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranI);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranJ);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranK);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranL);
RVX_SUB_LIST_CHECK(RvxSentaku::SyumokuItiranM);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei0);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei1);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei2);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei3);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei4);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei5);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei6);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei7);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei8);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei9);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei10);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei11);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei12);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei13);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei14);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei15);
RVX_SUB_LIST_CHECK(RvxSentaku::RendoSettei16);
#undef RVX_SUB_LIST_CHECK

// --- income kinds ----------------------------------------------------------------

int RvxGetSyotokuSyuruiStringNumber(RvSyotokuSyuruiPtn pattern)
{
    return RowsWith(RvxSentaku::SyotokuSyurui, RvxSentaku::SyotokuSyuruiRows, PatternBit(pattern));
}

CString RvxGetSyotokuSyuruiString(RvSyotokuSyuruiPtn pattern, int index)
{
    return TextOf(NthRow(RvxSentaku::SyotokuSyurui, RvxSentaku::SyotokuSyuruiRows, PatternBit(pattern), index));
}

RvSyotokuSyurui RvxGetSyotokuSyuruiSyubetu(RvSyotokuSyuruiPtn pattern, int index)
{
    const TRvxSyotokuSyuruiTbl* row =
        NthRow(RvxSentaku::SyotokuSyurui, RvxSentaku::SyotokuSyuruiRows, PatternBit(pattern), index);
    return row ? row->code : RvSyotokuSyuruiNone;
}

RvSyotokuSyurui RvxGetSyotokuSyuruiSentaku(RvSyotokuSyuruiPtn pattern, int id, int row)
{
    return RvxGetSyotokuSyuruiSyubetu(pattern, CIDObject::zGetBCDValue(id, row).GetInt());
}

int RvxGetSyotokuSyuruiSentakuIti(RvSyotokuSyuruiPtn pattern, RvSyotokuSyurui code)
{
    const std::uint16_t bit = PatternBit(pattern);
    int index = 0;
    for (const TRvxSyotokuSyuruiTbl& row : RvxSentaku::SyotokuSyurui) {
        if ((row.bits & bit) == 0)
            continue;
        if (row.code == code)
            return index;
        ++index;
    }
    return -1;
}

void RvxInitSyotokuSyuruiList(RvSyotokuSyuruiPtn pattern, int id)
{
    // The pattern's rows as a choice list of their own (position i is the
    // i-th row), so that the fill is the one of every choice list.
    const std::uint16_t bit = PatternBit(pattern);
    std::vector<TRvxSentakuTbl> list;
    for (const TRvxSyotokuSyuruiTbl& row : RvxSentaku::SyotokuSyurui)
        if ((row.bits & bit) != 0)
            list.push_back({row.key, row.text, static_cast<int>(list.size()), row.code});
    list.push_back(RVX_SENTAKU_END);
    RvxInitSentakuList(list.data(), id);
}

int RvxGetSyotokuSyuruiInitValue(RvSyotokuSyuruiPtn) { return 0; }
int RvxGetSyotokuSyuruiSentakuJintekiyakumuInitValue() { return 0; }
int RvxGetSyotokuSyuruiSentakuKyuyoInitValue() { return 0; }
int RvxGetSyotokuSyuruiSentakuTaisyokuInitValue() { return 0; }

CString RvxGetSyotokuSyuruiSyoukeiString(int code)
{
    return RvxSentakuStringFromValue(RvxSentaku::SyotokuSyuruiSyoukei, code);
}

// --- separately taxed transfers --------------------------------------------------

int RvxGetJoutoSyotokuItiranStringNumber(RvJoutoSyotokuPtn pattern)
{
    return RowsWith(RvxSentaku::JoutoSyotokuItiran, RvxSentaku::JoutoSyotokuItiranRows, JoutoBit(pattern));
}

CString RvxGetJoutoSyotokuItiranString(RvJoutoSyotokuPtn pattern, int index)
{
    return TextOf(NthRow(RvxSentaku::JoutoSyotokuItiran, RvxSentaku::JoutoSyotokuItiranRows, JoutoBit(pattern), index));
}

RvSyotokuSyurui RvxGetJoutoSyotokuItiranSyubetu(RvJoutoSyotokuPtn pattern, int index)
{
    const TRvxSyotokuSyuruiTbl* row =
        NthRow(RvxSentaku::JoutoSyotokuItiran, RvxSentaku::JoutoSyotokuItiranRows, JoutoBit(pattern), index);
    return row ? row->code : RvSyotokuSyuruiNone;
}

int RvxGetJoutoSyotokuItiranInitValue(RvJoutoSyotokuPtn) { return 0; }

// --- payment kinds ------------------------------------------------------------------

namespace {

const TRvxSentakuTbl* SyumokuList(RvSyotokuDataDLG dialog)
{
    switch (static_cast<int>(dialog)) {
    case 1:
    case 9:
    case 10: return RvxSentaku::SyumokuItiranA;
    case 0: return RvxSentaku::SyumokuItiranB;
    case 2: return RvxSentaku::SyumokuItiranC;
    case 3: return RvxSentaku::SyumokuItiranD;
    case 4: return RvxSentaku::SyumokuItiranE;
    case 5: return RvxSentaku::SyumokuItiranF;
    case 6: return RvxSentaku::SyumokuItiranG;
    case 11: return RvxSentaku::SyumokuItiranH;
    case 17: return RvxSentaku::SyumokuItiranI;
    case 21: return RvxSentaku::SyumokuItiranJ;
    case 7: return RvxSentaku::SyumokuItiranK;
    case 8: return RvxSentaku::SyumokuItiranL;
    case 20: return RvxSentaku::SyumokuItiranM;
    default: return nullptr;
    }
}

const TRvxSentakuTbl* SyumokuList(RvSyotokuSyurui kind)
{
    switch (static_cast<int>(kind)) {
    case 0:
    case 2:
    case 4:
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 23:
    case 24: return RvxSentaku::SyumokuItiranA;
    case 3: return RvxSentaku::SyumokuItiranB;
    case 5: return RvxSentaku::SyumokuItiranC;
    case 6: return RvxSentaku::SyumokuItiranD;
    case 7:
    case 28: return RvxSentaku::SyumokuItiranE;
    case 8: return RvxSentaku::SyumokuItiranF;
    case 9: return RvxSentaku::SyumokuItiranG;
    case 13: return RvxSentaku::SyumokuItiranH;
    case 21:
    case 22: return RvxSentaku::SyumokuItiranI;
    case 26: return RvxSentaku::SyumokuItiranJ;
    case 29: return RvxSentaku::SyumokuItiranK;
    case 10: return RvxSentaku::SyumokuItiranL;
    case 25: return RvxSentaku::SyumokuItiranM;
    default: return nullptr;
    }
}

CString SyumokuString(const TRvxSentakuTbl* list, int position)
{
    return list ? RvxSentakuString(list, position) : CString();
}

int SyumokuCount(const TRvxSentakuTbl* list) { return list ? RvxSentakuCount(list) : -1; }

}  // namespace

CString RvxGetSyumokuItiranString(RvSyotokuDataDLG dialog, int position)
{
    return SyumokuString(SyumokuList(dialog), position);
}

CString RvxGetSyumokuItiranString(RvSyotokuSyurui kind, int position)
{
    return SyumokuString(SyumokuList(kind), position);
}

int RvxGetSyumokuItiranStringNumber(RvSyotokuDataDLG dialog) { return SyumokuCount(SyumokuList(dialog)); }

int RvxGetSyumokuItiranStringNumber(RvSyotokuSyurui kind) { return SyumokuCount(SyumokuList(kind)); }

// --- relations ----------------------------------------------------------------------

namespace {

constexpr int kZokugaraRows = static_cast<int>(sizeof Zokugara / sizeof Zokugara[0]);

// The exclusions of a dialog kind other than 3 and of the taxpayer's sex.
std::uint16_t ZokugaraExclusion(int kind, int sexId)
{
    std::uint16_t exclusion = kind == 1 ? 9 : kind == 0 ? 8 : 0;
    switch (RvxGetSeibetuSentaku(sexId, 0)) {
    case 1: exclusion |= 2; break;
    case 2: exclusion |= 4; break;
    default: break;
    }
    return exclusion;
}

}  // namespace

CString RvxGetZokugaraSentakuString(int kind, int sexId, int index)
{
    if (kind == 3)
        return index >= 0 ? RvxSentakuString(RvxSentaku::ZokugaraSinzoku, index) : CString();
    const std::uint16_t exclusion = ZokugaraExclusion(kind, sexId);
    int n = index;
    if (n < 0)
        return CString();
    for (const TRvxZokugaraTbl& row : Zokugara)
        if ((row.exclusion & exclusion) == 0 && n-- == 0)
            return RvDxGetNamedText(row.key, row.text);
    return CString();
}

int RvxGetZokugaraSentakuStringNumber(int kind, int sexId)
{
    if (kind == 3)
        return RvxSentakuCount(RvxSentaku::ZokugaraSinzoku);
    const std::uint16_t exclusion = ZokugaraExclusion(kind, sexId);
    int n = 0;
    for (int i = 0; i < kZokugaraRows; ++i)
        if ((Zokugara[i].exclusion & exclusion) == 0)
            ++n;
    return n;
}

// --- transfer sources ---------------------------------------------------------------

namespace {

const TRvxSentakuTbl* RendoList(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5)
{
    switch (static_cast<int>(kind)) {
    case 0: return RvxSentaku::RendoSettei0;
    case 2:
    case 3:
    case 4:
    case 5: return aosiro == 0 ? RvxSentaku::RendoSettei1 : aosiro == 1 ? RvxSentaku::RendoSettei2 : nullptr;
    case 6:
    case 10:
    case 13:
    case 24: return RvxSentaku::RendoSettei3;
    case 7: return RvxSentaku::RendoSettei4;
    case 8:
    case 9: return RvxSentaku::RendoSettei5;
    case 11:
    case 12: return RvxSentaku::RendoSettei6;
    case 14:
    case 15:
    case 16:
    case 17:
    case 18: return RvxSentaku::RendoSettei7;
    case 21: return RvxSentaku::RendoSettei8;
    case 22: return f3 != 0 ? RvxSentaku::RendoSettei9 : RvxSentaku::RendoSettei10;
    case 23: return RvxSentaku::RendoSettei13;
    case 25: return f5 != 0 ? RvxSentaku::RendoSettei16 : RvxSentaku::RendoSettei14;
    case 26: return f4 != 0 ? RvxSentaku::RendoSettei11 : RvxSentaku::RendoSettei12;
    case 28: return RvxSentaku::RendoSettei15;
    case 29: return RvxSentaku::RendoSettei2;
    default: return nullptr;
    }
}

}  // namespace

int RvxGetRendoSetteiCount(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5)
{
    const TRvxSentakuTbl* list = RendoList(kind, aosiro, f3, f4, f5);
    return list ? RvxSentakuCount(list) : 0;
}

int RvxGetRendoSetteiSelect(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int code)
{
    const TRvxSentakuTbl* list = RendoList(kind, aosiro, f3, f4, f5);
    return list ? RvxSentakuSelect(list, code) : 0;
}

CString RvxGetRendoSetteiString(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int position)
{
    const TRvxSentakuTbl* list = RendoList(kind, aosiro, f3, f4, f5);
    return list ? RvxSentakuString(list, position) : CString();
}

int RvxGetRendoSetteiValue(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int position)
{
    const TRvxSentakuTbl* list = RendoList(kind, aosiro, f3, f4, f5);
    return list ? RvxSentakuValue(list, position) : 0;
}

int RvxGetRendoSetteiValue(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int id, int row)
{
    const TRvxSentakuTbl* list = RendoList(kind, aosiro, f3, f4, f5);
    return list ? RvxSentakuValueFromItem(list, id, row) : 0;
}

void RvxInitRendoSetteiList(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int id)
{
    if (const TRvxSentakuTbl* list = RendoList(kind, aosiro, f3, f4, f5))
        RvxInitSentakuList(list, id);
}

int RvxSetRendoSetteiValue(RvSyotokuSyurui kind, int aosiro, int f3, int f4, int f5, int id, int row, int code)
{
    const TRvxSentakuTbl* list = RendoList(kind, aosiro, f3, f4, f5);
    return list ? RvxSetSentakuValue(list, id, row, code) : 0;
}
