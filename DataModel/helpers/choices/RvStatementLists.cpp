#include "DataModel/helpers/choices/RvStatementLists.h"

#include "DataModel/helpers/choices/RvNamedText.h"

// The law applied.
constexpr TRvxSentakuTbl RvxSentaku::Hou[] = {
    {"", "", 0, 0},  {"TRT_SYOHOU", "所法", 1, 1}, {"TRT_SOHOU", "措法", 2, 2}, {"TRT_SINHOU", "震法", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Hou, (VALUE_ITEM, RvxGetHouSentaku), (STRING, RvxGetHouString));

// Where the housing-loan annex's lines go.
constexpr TRvxSentakuTbl RvxSentaku::FuhyouTenki[] = {
    {"YMT_NASI", "選択なし(手入力)", 0, 0},
    {"YMT_E", "付表の(14),(16)を[(E)住宅のみ]に転記", 1, 1},
    {"YMT_F", "付表の(14),(16)を[(F)土地等のみ]に転記", 2, 2},
    {"YMT_G", "付表の(14),(16)を[(G)住宅及び土地等]に転記", 3, 3},
    {"YMT_H", "付表の(14),(16)を[(H)増改築等]に転記", 4, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuhyouTenki, (VALUE_ITEM, RvxGetFuhyouTenkiSentaku), (STRING, RvxGetFuhyouTenkiString));

// Replacement by expropriation or not.
constexpr TRvxSentakuTbl RvxSentaku::Syuuyou[] = {
    {"THS_SHUUYOU", "収用代替", 0, 0},
    {"THS_SHUUYOUIGAI", "収用代替以外", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Syuuyou, (VALUE_ITEM, RvxGetSyuuyouSentaku), (STRING, RvxGetSyuuyouString));

// Taxable or not.
constexpr TRvxSentakuTbl RvxSentaku::KazeiKubun[] = {
    {"KZK_KAZEI", "課税", 0, 0},
    {"KZK_HIKAZEI", "非課税", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KazeiKubun, (VALUE_ITEM, RvxGetKazeiKubunSentaku), (STRING, RvxGetKazeiKubunString));

// Business class of the simplified consumption tax.
constexpr TRvxSentakuTbl RvxSentaku::JigyouKubun[] = {
    {"JGK_HIKAZEI", "非課税", 0, 0},
    {"JGK_1", "第1種事業", 1, 1},
    {"JGK_2", "第2種事業", 2, 2},
    {"JGK_3", "第3種事業", 3, 3},
    {"JGK_3_IGYOU", "第3種事業のうち医業種", 4, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::JigyouKubun, (VALUE_ITEM, RvxGetJigyouKubunSentaku), (STRING, RvxGetJigyouKubunString));

// Exchange or replacement by expropriation.
constexpr TRvxSentakuTbl RvxSentaku::TokureiSyousai[] = {
    {"THS_D4130_KOUKAN", "交換", 0, 0},
    {"THS_D4130_SHUUYOU", "収用代替", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::TokureiSyousai, (VALUE_ITEM, RvxGetTokureiSyousaiSentaku),
                    (STRING, RvxGetTokureiSyousaiString));

// Row attribute of a detail table.
constexpr TRvxSentakuTbl RvxSentaku::GyouZokusei[] = {
    {"", "通常明細行", 0, 0},
    {"", "小計行", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::GyouZokusei, (COUNT, RvxGetGyouZokuseiCount), (SELECT, RvxGetGyouZokuseiSelect),
                    (STRING, RvxGetGyouZokuseiString), (STRING_ITEM, RvxGetGyouZokuseiString),
                    (STRING_CODE, RvxGetGyouZokuseiStringFromValue), (VALUE, RvxGetGyouZokuseiValue),
                    (VALUE_ITEM, RvxGetGyouZokuseiValue), (VALUE_ITEM, RvxGetGyouZokuseiSentaku),
                    (INIT_LIST, RvxInitGyouZokuseiList), (SET_VALUE, RvxSetGyouZokuseiValue));

// How a subtotal row is computed.
constexpr TRvxSentakuTbl RvxSentaku::KeisanHouhou[] = {
    {"KSH_SYOUKEI", "小計(直前小計行からの合計)", 0, 0},
    {"KSH_GOUKEI", "合計(先頭明細からの合計)", 1, 1},
    {"KSH_NASI", "計算なし(手書きで小計を作成)", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KeisanHouhou, (COUNT, RvxGetKeisanHouhouCount), (SELECT, RvxGetKeisanHouhouSelect),
                    (VALUE_ITEM, RvxGetKeisanHouhouSentaku), (STRING, RvxGetKeisanHouhouString),
                    (STRING_ITEM, RvxGetKeisanHouhouString), (STRING_CODE, RvxGetKeisanHouhouStringFromValue),
                    (VALUE, RvxGetKeisanHouhouValue), (VALUE_ITEM, RvxGetKeisanHouhouValue),
                    (INIT_LIST, RvxInitKeisanHouhouList), (SET_VALUE, RvxSetKeisanHouhouValue));

// Amount of the blue-return special deduction.
constexpr TRvxSentakuTbl RvxSentaku::AoiroTokubetuKoujyo[] = {
    {"ATK_NASI", "選択なし", 0, 0},
    {"ATK_65", "65万円", 1, 1},
    {"ATK_55", "55万円", 2, 2},
    {"ATK_10", "10万円", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::AoiroTokubetuKoujyo, (COUNT, RvxGetAoiroTokubetuKoujyoCount),
                    (SELECT, RvxGetAoiroTokubetuKoujyoSelect), (STRING, RvxGetAoiroTokubetuKoujyoString),
                    (STRING_ITEM, RvxGetAoiroTokubetuKoujyoString),
                    (STRING_CODE, RvxGetAoiroTokubetuKoujyoStringFromValue), (VALUE, RvxGetAoiroTokubetuKoujyoValue),
                    (VALUE_ITEM, RvxGetAoiroTokubetuKoujyoValue), (INIT_LIST, RvxInitAoiroTokubetuKoujyoList),
                    (SET_VALUE, RvxSetAoiroTokubetuKoujyoValue));

// Depreciation method.
constexpr TRvxSentakuTbl RvxSentaku::Syoukyaku[] = {
    {"", "", 0, 0},
    {"SYK_TEIGAKU", "定額法", 1, 1},
    {"SYK_TEIRITU", "定率法", 2, 2},
    {"SYK_IKKATU", "一括償却", 3, 3},
    {"SYK_KINTOU", "均等償却", 4, 4},
    {"SYK_ITIJI", "一時償却", 5, 5},
    {"SYK_SONOTA", "その他", 6, 6},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Syoukyaku, (VALUE_ITEM, RvxGetSyoukyakuSentaku), (STRING, RvxGetSyoukyakuString));

// Short names of the depreciation methods, found by code.
constexpr TRvxSentakuTbl RvxSentaku::SyoukyakuShort[] = {
    {"SYK_TEIGAKU_Short", "定額", 0, 1}, {"SYK_TEIRITU_Short", "定率", 1, 2}, {"SYK_IKKATU_Short", "一括", 2, 3},
    {"SYK_KINTOU_Short", "均等", 3, 4},  {"SYK_ITIJI_Short", "一時", 4, 5},   RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SyoukyakuShort, (STRING_CODE, RvxGetSyoukyakuShortString));

// Row attribute of the rental rows.
constexpr TRvxSentakuTbl RvxSentaku::FudousanGyouZokusei[] = {
    {"", "通常明細行", 0, 0},
    {"", "小計行", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FudousanGyouZokusei, (VALUE_ITEM, RvxGetFudousanGyouZokuseiSentaku));

CString RvxGetFudousanKasiieKasitiString() { return RvDxGetNamedText("D6050_00010_001", "小計"); }

int RvxGetFudousanSyukeiFromIndex(int row, int& from, int& to)
{
    from = 0;
    to = row;
    for (int r = row - 1; r >= 0; --r) {
        if (RvxGetFudousanGyouZokuseiSentaku(RVX_FUDOUSAN_GYOUZOKUSEI_ID, r) == 1) {
            from = r + 1;
            break;
        }
    }
    return from < to ? 1 : 0;
}

// How a subtotal of the rental rows is computed.
constexpr TRvxSentakuTbl RvxSentaku::FudousanKeisanHouhou[] = {
    {"FKE_SYOUKEI", "小計(直前小計行からの合計)", 0, 0},
    {"FKE_NASI", "計算なし(手書きで小計を作成)", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FudousanKeisanHouhou, (VALUE_ITEM, RvxGetFudousanKeisanHouhouSentaku),
                    (STRING, RvxGetFudousanKeisanHouhouString));

// Kind of rented property.
constexpr TRvxSentakuTbl RvxSentaku::KasiieKasiti[] = {
    {"KYA_KASIYA", "貸家", 0, 0},       {"KYA_KASITEMPO", "貸店舗", 1, 1},
    {"KYA_APART", "アパート", 2, 2},    {"KYA_MANSYON", "マンション", 3, 3},
    {"KYA_KASIMA", "貸間", 4, 4},       {"KYA_KASITI", "貸地", 5, 5},
    {"KYA_TYUUSYAJOU", "駐車場", 6, 6}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KasiieKasiti, (VALUE_ITEM, RvxGetKasiieKasitiSentaku),
                    (STRING, RvxGetKasiieKasitiString));

// Rate of the bad-debt reserve.
constexpr TRvxSentakuTbl RvxSentaku::Kasidaore[] = {
    {"", "5.5%", 0, 0},
    {"", "3.3%", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Kasidaore, (VALUE_ITEM, RvxGetKasidaoreSentaku), (STRING, RvxGetKasidaoreString));

// Ratio of the doctors' attachment.
constexpr TRvxSentakuTbl RvxSentaku::SinryouWariai[] = {
    {"", "診療実日数による割合", 0, 0},
    {"", "収入による割合", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SinryouWariai, (VALUE_ITEM, RvxGetSinryouWariaiSentaku));

// Field of medicine of the doctors' attachment.
constexpr TRvxSentakuTbl RvxSentaku::ChouseiSettei[] = {
    {"", "眼科・外科・整形外科", 0, 0},
    {"", "産婦人科・歯科", 1, 1},
    {"", "上記以外（美容整形を除く）", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::ChouseiSettei, (VALUE_ITEM, RvxGetChouseiSetteiSentaku));

// Use of a building; position 0 is code 1.
constexpr TRvxSentakuTbl RvxSentaku::Youto[] = {
    {"YTO_JYUUTAKU", "住宅用", 0, 1},
    {"YTO_JYUUTAKUIGAI", "住宅用以外", 1, 2},
    {"YTO_HEIYOU", "店舗併用住宅", 2, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Youto, (VALUE_ITEM, RvxGetYoutoSentaku), (STRING, RvxGetYoutoString));

// Depreciation settings whose texts the dialog carries.
constexpr TRvxSentakuTbl RvxSentaku::SetteiGenkaSyokyaku[] = {
    {"", "", 0, 0},
    {"", "", 1, 1},
    {"", "", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SetteiGenkaSyokyaku, (VALUE_ITEM, RvxGetSetteiGenkaSyokyakuSentaku));

constexpr TRvxSentakuTbl RvxSentaku::SetteiGenkaZanzon[] = {
    {"", "", 0, 0},
    {"", "", 1, 1},
    {"", "", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SetteiGenkaZanzon, (VALUE_ITEM, RvxGetSetteiGenkaZanzonSentaku));

// Statutory or designated inheritance share; position 0 is code 1.
constexpr TRvxSentakuTbl RvxSentaku::HoteiShiteiKubun[] = {
    {"HSK_NASI", "入力なし", 0, 1},
    {"HSK_HOUTEI", "法定相続分", 1, 2},
    {"HSK_SHITEI", "指定相続分", 2, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::HoteiShiteiKubun, (VALUE_ITEM, RvxGetHoteiShiteiKubunSentaku),
                    (STRING, RvxGetHoteiShiteiKubunString));

// Duplicate application.
constexpr TRvxSentakuTbl RvxSentaku::ChofukuTekiyo[] = {
    {"CFT_NASI", "選択なし", 0, 0},
    {"CFT_CHOFUKU", "重複適用", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::ChofukuTekiyo, (VALUE_ITEM, RvxGetChofukuTekiyoSentaku),
                    (STRING, RvxGetChofukuTekiyoString));

// Disaster relief applied or not; position 0 is code 1.
constexpr TRvxSentakuTbl RvxSentaku::SaigaiGenmenTekiyou[] = {
    {"SGT_ARI", "災害減免額の適用あり", 0, 1},
    {"SGT_NASI", "災害減免額の適用なし", 1, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SaigaiGenmenTekiyou, (VALUE_ITEM, RvxGetSaigaiGenmenTekiyouSentaku),
                    (STRING, RvxGetSaigaiGenmenTekiyouString));

// Deduction rate.
constexpr TRvxSentakuTbl RvxSentaku::WariaiSettei[] = {
    {"D4240_10_100", "10/100", 0, 0}, {"D4240_20_100", "20/100", 1, 1}, {"D4240_25_100", "25/100", 2, 2},
    {"D4240_30_100", "30/100", 3, 3}, {"D4240_40_100", "40/100", 4, 4}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::WariaiSettei, (VALUE_ITEM, RvxGetWariaiSetteiSentaku),
                    (STRING, RvxGetWariaiSetteiString));

// Consumption-tax rate; the dialog carries the texts.
constexpr TRvxSentakuTbl RvxSentaku::ShohizeiRitsu[] = {
    {"", "", 0, 0}, {"", "", 1, 1}, {"", "", 2, 2}, {"", "", 3, 3}, {"", "", 4, 4}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::ShohizeiRitsu, (VALUE_ITEM, RvxGetShohizeiRitsuSentaku));

// Same-year acquisition kind; position 0 is code 1; the dialog carries the texts.
constexpr TRvxSentakuTbl RvxSentaku::DouNenShutokuKubun0810[] = {
    {"", "", 0, 1},
    {"", "", 1, 2},
    {"", "", 2, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::DouNenShutokuKubun0810, (COUNT, RvxGet0810DouNenShutokuKubunCount),
                    (SELECT, RvxGet0810DouNenShutokuKubunSelect), (STRING, RvxGet0810DouNenShutokuKubunString),
                    (STRING_ITEM, RvxGet0810DouNenShutokuKubunString),
                    (STRING_CODE, RvxGet0810DouNenShutokuKubunStringFromValue),
                    (VALUE, RvxGet0810DouNenShutokuKubunValue), (VALUE_ITEM, RvxGet0810DouNenShutokuKubunValue),
                    (INIT_LIST, RvxInit0810DouNenShutokuKubunList), (SET_VALUE, RvxSet0810DouNenShutokuKubunValue));

// --- initial positions ---------------------------------------------------------

int RvxGetHouInitValue() { return 0; }
int RvxGetFuhyouTenkiInitValue() { return 0; }
int RvxGetSyuuyouInitValue() { return 0; }
int RvxGetKazeiKubunInitValue() { return 0; }
int RvxGetJigyouKubunInitValue() { return 1; }
int RvxGetSyoukyakuInitValue() { return 0; }
int RvxGetFudousanGyouZokuseiInitValue() { return 0; }
int RvxGetFudousanKeisanHouhouInitValue() { return 0; }
int RvxGetKasiieKasitiInitValue() { return 0; }
int RvxGetKasidaoreInitValue() { return 0; }
int RvxGetSinryouWariaiInitValue() { return 0; }
int RvxGetChouseiSetteiInitValue() { return 2; }
int RvxGetYoutoInitValue() { return 0; }
int RvxGetSetteiGenkaSyokyakuInitValue() { return 0; }
int RvxGetSetteiGenkaZanzonInitValue() { return 1; }
