#include "DataModel/helpers/choices/RvSearchConditionLists.h"

// Text condition on the client: all, begins with, contains, does not contain.
constexpr TRvxSentakuTbl RvxSentaku::KensakuKojin[] = {
    {"", "すべて", 0, 0}, {"", "下記から始まる", 1, 1}, {"", "下記を含む", 2, 2}, {"", "下記を含まない", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KensakuKojin, (SELECT, RvxGetKensakuKojinSelect),
                    (VALUE_ITEM, RvxGetKensakuKojinSentaku));

// What the text condition searches: client code or name.
constexpr TRvxSentakuTbl RvxSentaku::KensakuKoumoku[] = {
    {"FKK_KOJINCODE", "個人コード", 0, 0},
    {"FKK_KOJINMEI", "氏名", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KensakuKoumoku, (SELECT, RvxGetKensakuKoumokuSelect),
                    (VALUE_ITEM, RvxGetKensakuKoumokuSentaku), (STRING, RvxGetKensakuKoumokuSentakuString));

// Return form.
constexpr TRvxSentakuTbl RvxSentaku::KensakuSinkoku[] = {
    {"FSS_SUBETE", "すべて", 0, 0},
    {"FSS_A", "確定申告A(申告する所得が給与､雑､配当､一時所得だけの方用)", 1, 1},
    {"FSS_B", "確定申告B(Aに該当しない方用)", 2, 2},
    {"FSS_B_SYU", "修正申告B", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KensakuSinkoku, (VALUE_ITEM, RvxGetKensakuSinkokuSentaku),
                    (STRING, RvxGetKensakuSinkokuSentakuString));

// Filing kind.
constexpr TRvxSentakuTbl RvxSentaku::KensakuSKubun[] = {
    {"FSK_SUBETE", "すべて", 0, 0},
    {"FSK_KAKUTEI", "確定", 1, 1},
    {"FSK_SYUUSEI", "修正/更正", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KensakuSKubun, (VALUE_ITEM, RvxGetKensakuSKubunSentaku),
                    (STRING, RvxGetKensakuSKubunSentakuString));

// Filing kind in the older wording.
constexpr TRvxSentakuTbl RvxSentaku::KensakuSKubunOld[] = {
    {"FSK_SUBETE", "すべて", 0, 0},
    {"FSK_KAKUTEI", "確定", 1, 1},
    {"FSK_SYUUSEI_OLD", "修正", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KensakuSKubunOld, (VALUE_ITEM, RvxGetKensakuSKubunOldSentaku),
                    (STRING, RvxGetKensakuSKubunOldSentakuString));

// Blue or white return.
constexpr TRvxSentakuTbl RvxSentaku::KensakuAoSiro[] = {
    {"FAS_SUBETE", "すべて", 0, 0},
    {"FAS_AO", "青色", 1, 1},
    {"FAS_SIRO", "白色", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KensakuAoSiro, (VALUE_ITEM, RvxGetKensakuAoSiroSentaku),
                    (STRING, RvxGetKensakuAoSiroSentakuString));

// Consulting date.
constexpr TRvxSentakuTbl RvxSentaku::KensakuConsulting[] = {
    {"FZD_SUBETE", "すべて", 0, 0},   {"FZD_MISHITEI", "未入力", 1, 1},        {"FZD_SHITEIBIIZEN", "指定日以前", 2, 2},
    {"FZD_SHITEIBI", "指定日", 3, 3}, {"FZD_SHITEIBIIGO", "指定日以後", 4, 4}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KensakuConsulting, (VALUE_ITEM, RvxGetKensakuConsultingSentaku));

// Remark text.
constexpr TRvxSentakuTbl RvxSentaku::KensakuRemark[] = {
    {"FRM_SUBETE", "すべて", 0, 0},
    {"FRM_MINYURYOKU", "未入力", 1, 1},
    {"FRM_KAKIKARA", "下記から始まる", 2, 2},
    {"FRM_KAKIFUKUMU", "下記を含む", 3, 3},
    {"FRM_KAKIFUKUMANAI", "下記を含まない", 4, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KensakuRemark, (VALUE_ITEM, RvxGetKensakuRemarkSentaku));

// Date saved.
constexpr TRvxSentakuTbl RvxSentaku::HozonNengappi[] = {
    {"FHD_SUBETE", "すべて", 0, 0},
    {"FHD_SHITEIBIIZEN", "指定日以前", 1, 1},
    {"FHD_SHITEIBI", "指定日", 2, 2},
    {"FHD_SHITEIBIIGO", "指定日以後", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::HozonNengappi, (VALUE_ITEM, RvxGetHozonNengappiSentaku));

// Purpose of collection.
constexpr TRvxSentakuTbl RvxSentaku::SyusyuMokuteki[] = {
    {"FSM_SUBETE", "すべて", 0, 0},
    {"FSM_KAKIKARA", "下記から始まる", 1, 1},
    {"FSM_KAKIFUKUMU", "下記を含む", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SyusyuMokuteki, (VALUE_ITEM, RvxGetSyusyuMokutekiSentaku));

// Period of use.
constexpr TRvxSentakuTbl RvxSentaku::Riyokikan[] = {
    {"FUD_SUBETE", "すべて", 0, 0},
    {"FUD_SHITEIBIIZEN", "指定日以前", 1, 1},
    {"FUD_SHITEIBIIGO", "指定日以後", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Riyokikan, (VALUE_ITEM, RvxGetRiyokikanSentaku));

// Business operator: code or name.
constexpr TRvxSentakuTbl RvxSentaku::BikoJigyosya[] = {
    {"FBJ_CODE", "事業者コード", 0, 0},
    {"FBJ_NAME", "事業者名", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::BikoJigyosya, (VALUE_ITEM, RvxGetBikoJigyosyaSentaku),
                    (STRING, RvxGetBikoJigyosyaSentakuString));

// Fiscal year.
constexpr TRvxSentakuTbl RvxSentaku::BikoNendo[] = {
    {"FBN_SUBETE", "すべて", 0, 0},
    {"FBN_SITEI", "指定年度", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::BikoNendo, (VALUE_ITEM, RvxGetBikoNendoSentaku));

// Import: what to take over.
constexpr TRvxSentakuTbl RvxSentaku::TorikomiTaisyo[] = {
    {"KHT_KOJINBANGONOMI", "個人番号のみ", 0, 0},
    {"KHT_SUBETE", "氏名、個人番号等のすべての個人情報", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::TorikomiTaisyo, (VALUE_ITEM, RvxGetTorikomiTaisyoSentaku));

// Import: which kinds of persons.
constexpr TRvxSentakuTbl RvxSentaku::Kojinsyubetu[] = {
    {"KHK_SUBETE", "すべて", 0, 0},
    {"KHK_NINI", "", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Kojinsyubetu, (VALUE_ITEM, RvxGetKojinsyubetuSentaku),
                    (STRING, RvxGetKojinsyubetuSentakuString));

// The sibling product's client item: business operator code or name.
constexpr TRvxSentakuTbl RvxSentaku::QmKomonsakiItem[] = {
    {"QMI_CODE", "事業者コード", 0, 0},
    {"QMI_NAME", "事業者名", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::QmKomonsakiItem, (COUNT, RvxGetQmKomonsakiItemCount),
                    (SELECT, RvxGetQmKomonsakiItemSelect), (STRING, RvxGetQmKomonsakiItemString),
                    (STRING_ITEM, RvxGetQmKomonsakiItemString), (STRING_CODE, RvxGetQmKomonsakiItemStringFromValue),
                    (VALUE, RvxGetQmKomonsakiItemValue), (VALUE_ITEM, RvxGetQmKomonsakiItemValue),
                    (INIT_LIST, RvxInitQmKomonsakiItemList), (SET_VALUE, RvxSetQmKomonsakiItemValue));

// --- initial positions of the search dialog ---------------------------------

int RvxGetKensakuKojinSentakuInitValue() { return 0; }
int RvxGetKensakuKoumokuSentakuInitValue() { return 0; }
int RvxGetKensakuAoSiroSentakuInitValue() { return 0; }
int RvxGetKensakuSKubunSentakuInitValue() { return 0; }
int RvxGetKensakuSKubunOldSentakuInitValue() { return 0; }
int RvxGetKensakuSinkokuSentakuInitValue() { return 0; }
