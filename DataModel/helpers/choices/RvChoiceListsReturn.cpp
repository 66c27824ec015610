#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

#include "DataModel/helpers/choices/RvNamedText.h"

namespace {

// 1 when the foreign-tax add-on is on; a setting that can not be read counts
// as off.
bool ForeignTaxAddOn()
{
    int off = 1;
    return RvDxGetForeignTaxValue(off) != 0 && off == 0;
}

}  // namespace

// The dependant-kind lists give their codes as RvFuyouKubun.
#define RVX_SENTAKU_MEMBER_FUYOU_KUBUN_ITEM(list, name)    \
    RVX_SENTAKU_DECLARED(name, RvFuyouKubun (*)(int, int)) \
    RvFuyouKubun name(int id, int row) { return static_cast<RvFuyouKubun>(RvxSentakuValueFromItem(list, id, row)); }

// Return form, A or B.
constexpr TRvxSentakuTbl RvxSentaku::SinkokuKubun[] = {
    {"", "確定申告書A", 0, 0},
    {"", "確定申告書B", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SinkokuKubun, (SELECT, RvxGetSinkokuKubunIndex),
                    (VALUE_ITEM, RvxGetSinkokuKubunSentaku), (VALUE, RvxGetSinkokuKubunValue));

// The text members of SinkokuKubun: the filing kind under the same positions.
constexpr TRvxSentakuTbl RvxSentaku::SinkokuKubunText[] = {
    {"", "確定", 0, 0},
    {"", "修正/更正", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SinkokuKubunText, (STRING, RvxGetSinkokuKubunString),
                    (STRING_CODE, RvxGetSinkokuKubunStringFromValue));

// Filing kind in the older wording.
constexpr TRvxSentakuTbl RvxSentaku::SinkokuKubunOld[] = {
    {"", "確定", 0, 0},
    {"", "修正", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SinkokuKubunOld, (STRING, RvxGetSinkokuKubunOldString),
                    (STRING_CODE, RvxGetSinkokuKubunOldStringFromValue));

// Kind of return: general, separate taxation, loss; positions start at 1.
constexpr TRvxSentakuTbl RvxSentaku::SinkokuJouhou[] = {
    {"", "一般", 1, 1},
    {"", "分離", 2, 2},
    {"", "損失", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SinkokuJouhou, (VALUE_ITEM, RvxGetSinkokuJouhouSentaku),
                    (VALUE, RvxGetSinkokuJouhouValue));

// The texts of the kinds of return, the same rows held as a list of their own.
constexpr TRvxSentakuTbl RvxSentaku::SinkokuJouhouText[] = {
    {"", "一般", 1, 1},
    {"", "分離", 2, 2},
    {"", "損失", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SinkokuJouhouText, (STRING, RvxGetSinkokuJouhouString));

// Blue or white return.
constexpr TRvxSentakuTbl RvxSentaku::AoSiroKubun[] = {
    {"RV_AOIRO", "青色", 0, 0},
    {"RV_SIROIRO", "白色", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::AoSiroKubun, (VALUE_ITEM, RvxGetAoSiroKubunSentaku),
                    (STRING, RvxGetAoSiroKubunSentakuString), (VALUE, RvxGetAoSiroKubunValue));

// What the tax office's jurisdiction rests on: domicile, residence or place of business.
constexpr TRvxSentakuTbl RvxSentaku::KankatuKubun[] = {
    {"KKK_JYUSYO", "住所", 0, 0},
    {"KKK_KYOSYO", "居所", 1, 1},
    {"KKK_JIGYOSYO", "事業所等", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KankatuKubun, (VALUE_ITEM, RvxGetKankatuKubunSentaku),
                    (STRING, RvxGetKankatuKubunString), (COUNT, RvxGetKankatuKubunStringNumber));

// Kind of telephone number, of the taxpayer and of the place of business.
constexpr TRvxSentakuTbl RvxSentaku::DenwaKubun[] = {
    {"", "", 0, 0},  {"DWK_JITAKU", "自宅", 1, 1}, {"DWK_KINMUSAKI", "勤務先", 2, 2}, {"DWK_KEITAI", "携帯", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::DenwaKubun, (VALUE_ITEM, RvxGetDenwaKubunSentaku), (STRING, RvxGetDenwaKubunString),
                    (VALUE_ITEM, RvxGetJigyousyoDenwaKubunSentaku), (STRING, RvxGetJigyousyoDenwaKubunString));

// Does not apply / applies.
constexpr TRvxSentakuTbl RvxSentaku::Gaito[] = {
    {"CHK_HIGAITO", "非該当", 0, 0},
    {"CHK_GAITO", "該当", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Gaito, (COUNT, RvxGetGaitoCount), (SELECT, RvxGetGaitoSelect),
                    (STRING, RvxGetGaitoString), (STRING_ITEM, RvxGetGaitoString),
                    (STRING_CODE, RvxGetGaitoStringFromValue), (VALUE, RvxGetGaitoValue),
                    (VALUE_ITEM, RvxGetGaitoValue), (INIT_LIST, RvxInitGaitoList), (SET_VALUE, RvxSetGaitoValue));

// Sex; the codes start at 1 (position 0 is code 1).
constexpr TRvxSentakuTbl RvxSentaku::Seibetu[] = {
    {"SBS_MAN", "男性", 0, 1},
    {"SBS_WOMAN", "女性", 1, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Seibetu, (SELECT, RvxGetSeibetuIndex), (VALUE_ITEM, RvxGetSeibetuSentaku),
                    (STRING, RvxGetSeibetuString), (VALUE, RvxGetSeibetuValue));

// The taxpayer's disability.
constexpr TRvxSentakuTbl RvxSentaku::SyougaisyaKubun[] = {
    {"", "", 0, 0},
    {"SGK_IPPAN", "一般", 1, 1},
    {"SGK_TOKUBETU", "特別", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SyougaisyaKubun, (VALUE_ITEM, RvxGetSyougaisyaKubunSentaku),
                    (STRING, RvxGetSyougaisyaKubunString));

// Reason of widowhood.
constexpr TRvxSentakuTbl RvxSentaku::KafuKubun[] = {
    {"", "", 0, 0},
    {"KFK_SIBETU", "死別", 1, 1},
    {"KFK_FUMEI", "生死不明", 2, 2},
    {"KFK_RIKON", "離婚", 3, 3},
    {"KFK_MIKIKAN", "未帰還", 4, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KafuKubun, (VALUE_ITEM, RvxGetKafuKubunSentaku), (STRING, RvxGetKafuKubunString));

// Whether the spouse is a spouse for the deduction.
constexpr TRvxSentakuTbl RvxSentaku::KoujyoHaiguusya[] = {
    {"", "", 0, 0},
    {"", "該当する", 1, 1},
    {"", "該当しない", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KoujyoHaiguusya, (VALUE_ITEM, RvxGetKoujyoHaiguusyaSentaku),
                    (STRING, RvxGetKoujyoHaiguusyaString));

// The spouse's disability.
constexpr TRvxSentakuTbl RvxSentaku::HaiguusyaSyougaisyaKubun[] = {
    {"", "", 0, 0},  {"HSG_IPPAN", "一般", 1, 1}, {"HSG_TOKUBETU", "特別", 2, 2}, {"HSG_DOUKYO", "同居特別", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::HaiguusyaSyougaisyaKubun, (VALUE_ITEM, RvxGetHaiguusyaSyougaisyaKubunSentaku),
                    (STRING, RvxGetHaiguusyaSyougaisyaKubunString));

// The spouse in the income-amount adjustment deduction.
constexpr TRvxSentakuTbl RvxSentaku::HaigushaShotokuChosei[] = {
    {"D3360_00640_HIGAITO", "非該当", 0, 0},
    {"D3360_00640_GAITO", "該当", 1, 1},
    {"D3360_00640_JUMINZEI", "該当\n(住民税)", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::HaigushaShotokuChosei, (STRING_CODE, RvxGetHaigushaShotokuChoseiString),
                    (STRING_CODE_ITEM, RvxGetHaigushaShotokuChoseiString));

// The spouse in the fixed-amount tax reduction.
constexpr TRvxSentakuTbl RvxSentaku::HaigushaTeigakuGenzei[] = {
    {"", "非該当", 0, 0},
    {"", "該当", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::HaigushaTeigakuGenzei, (VALUE_ITEM, RvxGetHaigushaTeigakuGenzeiSentaku),
                    (STRING, RvxGetHaigushaTeigakuGenzeiString));

// Whether the spouse is a subject of the sheet.
constexpr TRvxSentakuTbl RvxSentaku::HaigushaSheetView[] = {
    {"", "", 0, 0},
    {"D3360_00750_NO", "対象外", 1, 1},
    {"D3360_00750_YES", "対象", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::HaigushaSheetView, (STRING_CODE, RvxGetHaigushaSheetViewString),
                    (STRING_CODE_ITEM, RvxGetHaigushaSheetViewString));

// Relation kind of the spouse.
constexpr TRvxSentakuTbl RvxSentaku::HaigushaShinzokuKubun[] = {
    {"", "扶養", 0, 0},
    {"", "専従者", 1, 1},
    {"", "除外", 2, 2},
    {"", "所得金額調整控除", 3, 3},
    {"", "住宅特例対象個人", 4, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::HaigushaShinzokuKubun, (SELECT, RvxGetHaigushaShinzokuKubunIndex),
                    (VALUE_ITEM, RvxGetHaigushaShinzokuKubunSentaku), (STRING, RvxGetHaigushaShinzokuKubunString));

// Dependant kind in the specified age band (code 1).
constexpr TRvxSentakuTbl RvxSentaku::FuyouKubunTokutei[] = {
    {"RV_FKBN_TOKUTEI", "特定", 0, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouKubunTokutei, (SELECT, RvxGetFuyouKubunTokuteiIndex),
                    (FUYOU_KUBUN_ITEM, RvxGetFuyouKubunTokuteiSentaku), (STRING, RvxGetFuyouKubunTokuteiString));

// Dependant kind in the elderly age band (codes 2 and 3).
constexpr TRvxSentakuTbl RvxSentaku::FuyouKubunRounensya[] = {
    {"RV_FKBN_ROUJIN", "老人(その他)", 0, 2},
    {"RV_FKBN_ROUOYA", "同居老親等", 1, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouKubunRounensya, (SELECT, RvxGetFuyouKubunRounensyaIndex),
                    (FUYOU_KUBUN_ITEM, RvxGetFuyouKubunRounensyaSentaku), (STRING, RvxGetFuyouKubunRounensyaString));

// Dependant kind in the general age band (code 0).
constexpr TRvxSentakuTbl RvxSentaku::FuyouKubunIppan[] = {
    {"RV_FKBN_IPPAN", "一般", 0, 0},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouKubunIppan, (SELECT, RvxGetFuyouKubunIppanIndex),
                    (FUYOU_KUBUN_ITEM, RvxGetFuyouKubunIppanSentaku), (STRING, RvxGetFuyouKubunIppanString));

// Dependant kind in the young age band (code 4).
constexpr TRvxSentakuTbl RvxSentaku::FuyouKubunNensyou[] = {
    {"RV_FKBN_NENSYOU", "年少", 0, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouKubunNensyou, (SELECT, RvxGetFuyouKubunNensyouIndex),
                    (FUYOU_KUBUN_ITEM, RvxGetFuyouKubunNensyouSentaku), (STRING, RvxGetFuyouKubunNensyouString));

// A dependant's disability.
constexpr TRvxSentakuTbl RvxSentaku::FuyouSyougaisyaKubun[] = {
    {"", "", 0, 0},  {"FSG_IPPAN", "一般", 1, 1}, {"FSG_TOKUBETU", "特別", 2, 2}, {"FSG_DOUKYO", "同居特別", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouSyougaisyaKubun, (SELECT, RvxGetFuyouSyougaisyaKubunIndex),
                    (VALUE_ITEM, RvxGetFuyouSyougaisyaKubunSentaku), (STRING, RvxGetFuyouSyougaisyaKubunString));

// A dependant's disability, without the special row (code 3 at position 2).
constexpr TRvxSentakuTbl RvxSentaku::FuyouSyougaisyaKubunRoshin[] = {
    {"", "", 0, 0},
    {"FSG_IPPAN", "一般", 1, 1},
    {"FSG_DOUKYO", "同居特別", 2, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouSyougaisyaKubunRoshin, (SELECT, RvxGetFuyouSyougaisyaKubunRoshinIndex),
                    (VALUE_ITEM, RvxGetFuyouSyougaisyaKubunRoshinSentaku),
                    (STRING, RvxGetFuyouSyougaisyaKubunRoshinString));

// Dependant living abroad: under 30 or 70 and over.
constexpr TRvxSentakuTbl RvxSentaku::FuyouHikyojushaKubun[] = {
    {"FHK_UNDER29OROVER70", "30歳未満又は70歳以上", 0, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouHikyojushaKubun, (SELECT, RvxGetFuyouHikyojushaKubunIndex),
                    (VALUE_ITEM, RvxGetFuyouHikyojushaKubunSentaku), (STRING, RvxGetFuyouHikyojushaKubunString));

// Dependant living abroad who is disabled.
constexpr TRvxSentakuTbl RvxSentaku::FuyouHikyojushaShogaishaKubun[] = {
    {"FHK_SHOGAISHA", "障害者", 0, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouHikyojushaShogaishaKubun, (SELECT, RvxGetFuyouHikyojushaShogaishaKubunIndex),
                    (VALUE_ITEM, RvxGetFuyouHikyojushaShogaishaKubunSentaku),
                    (STRING, RvxGetFuyouHikyojushaShogaishaKubunString));

// Dependant living abroad, not disabled: studying abroad or supported with 380,000 yen or more.
constexpr TRvxSentakuTbl RvxSentaku::FuyouHikyojushaHiShogaishaKubun[] = {
    {"", "", 0, 0},
    {"FHK_RYUGAKU", "留学", 1, 2},
    {"FHK_OVER38MAN", "38万円以上の支払い", 2, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouHikyojushaHiShogaishaKubun, (SELECT, RvxGetFuyouHikyojushaHiShogaishaKubunIndex),
                    (VALUE_ITEM, RvxGetFuyouHikyojushaHiShogaishaKubunSentaku),
                    (STRING, RvxGetFuyouHikyojushaHiShogaishaKubunString));

// Dependant living abroad with no choice to make: one blank row.
constexpr TRvxSentakuTbl RvxSentaku::FuyouHikyojushaKubunBlank[] = {
    {"", "", 0, 0},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyouHikyojushaKubunBlank, (SELECT, RvxGetFuyouHikyojushaKubunBlankIndex),
                    (VALUE_ITEM, RvxGetFuyouHikyojushaKubunBlankSentaku),
                    (STRING, RvxGetFuyouHikyojushaKubunBlankString));

// Whether a dependant is a subject of the sheet; the codes start at 1.
constexpr TRvxSentakuTbl RvxSentaku::FuyoSheetView[] = {
    {"D3360_00780_001", "対象外", 0, 1},
    {"D3360_00780_002", "対象", 1, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyoSheetView, (SELECT, RvxGetFuyoSheetViewIndex), (STRING, RvxGetFuyoSheetViewString),
                    (VALUE_ITEM, RvxGetFuyoSheetViewValue));

// A dependant in the fixed-amount tax reduction.
constexpr TRvxSentakuTbl RvxSentaku::FuyoTeigakuGenzei[] = {
    {"", "非該当", 0, 0},
    {"", "該当", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyoTeigakuGenzei, (VALUE_ITEM, RvxGetFuyoTeigakuGenzeiSentaku),
                    (STRING, RvxGetFuyoTeigakuGenzeiString));

// Relation kind of a relative.
constexpr TRvxSentakuTbl RvxSentaku::FuyoShinzokuKubun[] = {
    {"", "扶養", 0, 0},
    {"", "専従者", 1, 1},
    {"", "除外", 2, 2},
    {"", "所得金額調整控除", 3, 3},
    {"", "住宅特例対象個人", 4, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FuyoShinzokuKubun, (SELECT, RvxGetFuyoShinzokuKubunIndex),
                    (STRING, RvxGetFuyoShinzokuKubunString), (VALUE_ITEM, RvxGetFuyoShinzokuKubunValue));

// How the resident tax is collected.
constexpr TRvxSentakuTbl RvxSentaku::Juuminzei[] = {
    {"", "選択なし", 0, 0},
    {"", "給与から差引き(特別徴収)", 1, 1},
    {"", "自分で納付(普通徴収)", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Juuminzei, (SELECT, RvxGetJuuminzeiSelect), (VALUE_ITEM, RvxGetJuuminzeiSentaku));

// How the resident tax on salary income is collected.
constexpr TRvxSentakuTbl RvxSentaku::JuuminzeiKyuuyo[] = {
    {"", "特別徴収", 0, 0},
    {"", "普通徴収", 1, 1},
    {"", "一部特別徴収", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::JuuminzeiKyuuyo, (SELECT, RvxGetJuuminzeiKyuuyoSelect),
                    (VALUE_ITEM, RvxGetJuuminzeiKyuuyoSentaku));

// Start or end of the business.
constexpr TRvxSentakuTbl RvxSentaku::Kaigyou[] = {
    {"", "", 0, 0},
    {"ZKH_KAISI", "開始", 1, 1},
    {"ZKH_HAISI", "廃止", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Kaigyou, (VALUE_ITEM, RvxGetKaigyouSentaku), (STRING, RvxGetKaigyouString));

// Exists / does not exist.
constexpr TRvxSentakuTbl RvxSentaku::Umu[] = {
    {"", "選択無し", 0, 0},
    {"", "有", 1, 1},
    {"", "無", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Umu, (VALUE_ITEM, RvxGetUmuSentaku), (STRING, RvxGetUmuString));

// Whether a deduction certificate is needed.
constexpr TRvxSentakuTbl RvxSentaku::KoujoSyoumei[] = {
    {"KJS_NASI", "選択なし", 0, 0},
    {"KJS_YOUSHINAI", "要しない", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KoujoSyoumei, (VALUE_ITEM, RvxGetKoujoSyoumeiSentaku),
                    (STRING, RvxGetKoujoSyoumeiString));

// Kind of city of the address: designated city or other city.
constexpr TRvxSentakuTbl RvxSentaku::JushoKubun[] = {
    {"", "", 0, 0},
    {"JKB_SHITEI", "指定都市", 1, 1},
    {"JKB_IPPAN", "一般市", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::JushoKubun, (COUNT, RvxGetJushoKubunCount), (SELECT, RvxGetJushoKubunSelect),
                    (STRING, RvxGetJushoKubunString), (STRING_ITEM, RvxGetJushoKubunString),
                    (STRING_CODE, RvxGetJushoKubunStringFromValue), (VALUE, RvxGetJushoKubunValue),
                    (VALUE_ITEM, RvxGetJushoKubunValue), (INIT_LIST, RvxInitJushoKubunList),
                    (SET_VALUE, RvxSetJushoKubunValue));

// Three entries whose texts the dialogs carry.
constexpr TRvxSentakuTbl RvxSentaku::YesNo[] = {
    {"", "", 0, 0},
    {"", "", 1, 1},
    {"", "", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::YesNo, (SELECT, RvxGetYesNoSelect), (VALUE_ITEM, RvxGetYesNoSentaku));

// --- initial positions ---------------------------------------------------------

int RvxGetSinkokuKubunInitValue() { return 1; }
int RvxGetSinkokuJouhouInitValue() { return 1; }
int RvxGetAoSiroKubunInitValue() { return ForeignTaxAddOn() ? 1 : 0; }
int RvxGetDenwaKubunInitValue() { return 0; }
CCmxIsValueBCD RvxGetSeibetuInitValue() { return CCmxIsValueBCD(); }
int RvxGetSyougaisyaKubunInitValue() { return 0; }
int RvxGetKafuKubunInitValue() { return 0; }
int RvxGetKoujyoHaiguusyaInitValue() { return 0; }
int RvxGetHaiguusyaSyougaisyaKubunInitValue() { return 0; }
int RvxGetHaigushaTeigakuGenzeiInitValue() { return 0; }
int RvxGetHaigushaShinzokuKubunInitValue() { return 0; }
int RvxGetFuyouKubunTokuteiInitValue() { return 0; }
int RvxGetFuyouKubunRounensyaInitValue() { return 1; }
int RvxGetFuyouKubunIppanInitValue() { return 0; }
int RvxGetFuyouKubunNensyouInitValue() { return 0; }
int RvxGetFuyouSyougaisyaKubunInitValue() { return 0; }
int RvxGetFuyouHikyojushaKubunInitValue() { return 0; }
int RvxGetFuyouHikyojushaShogaishaKubunInitValue() { return 0; }
int RvxGetFuyouHikyojushaHiShogaishaKubunInitValue() { return 0; }
int RvxGetFuyouHikyojushaKubunBlankInitValue() { return 0; }
int RvxGetFuyoTeigakuGenzeiInitValue() { return 0; }
int RvxGetFuyoShinzokuKubunInitValue() { return 0; }
int RvxGetJuuminzeiInitValue() { return ForeignTaxAddOn() ? 2 : 0; }
int RvxGetJuuminzeiKyuuyoInitValue() { return ForeignTaxAddOn() ? 1 : 0; }
int RvxGetKaigyouInitValue() { return 0; }
int RvxGetUmuInitValue() { return 1; }
int RvxGetKoujoSyoumeiInitValue() { return 0; }
int RvxGetYesNoSentakuInitValue() { return 0; }
