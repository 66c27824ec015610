#include "DataModel/helpers/choices/RvTransferAccountLists.h"

// Kind of financial institution.
constexpr TRvxSentakuTbl RvxSentaku::KinyuKikanKubun[] = {
    {"", "", 0, 0},
    {"PKN_BANK", "銀行", 1, 1},
    {"PKN_KINKO", "金庫", 2, 2},
    {"PKN_KUMIAI", "組合", 3, 3},
    {"PKN_NOUGYOU", "農協", 4, 4},
    {"PKN_GYOGYOU", "漁協", 5, 5},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KinyuKikanKubun, (SELECT, RvxGetKinyuKikanKubunSelect),
                    (SELECT_ITEM, RvxGetKinyuKikanKubunSelect), (VALUE_ITEM, RvxGetKinyuKikanKubunValue),
                    (STRING_LIST, RvxGetKinyuKubunList), (VALUE_ITEM, RvxGetKinyuKubunSentaku),
                    (STRING, RvxGetKinyuKubunString));

// Head office, branch and the like.
constexpr TRvxSentakuTbl RvxSentaku::HonshitenKubun[] = {
    {"", "", 0, 0},
    {"PHS_HONTEN", "本店", 1, 1},
    {"PHS_SITEN", "支店", 2, 2},
    {"PHS_SYUCYOUJYO", "出張所", 3, 3},
    {"PHS_HONSYO", "本所", 4, 4},
    {"PHS_SISYO", "支所", 5, 5},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::HonshitenKubun, (STRING_LIST, RvxGetHonshitenKubunList),
                    (SELECT, RvxGetHonshitenKubunSelect), (SELECT_ITEM, RvxGetHonshitenKubunSelect),
                    (VALUE_ITEM, RvxGetHonshitenKubunValue), (VALUE_ITEM, RvxGetHonsitenKubunSentaku),
                    (STRING, RvxGetHonsitenKubunString));

// Kind of deposit.
constexpr TRvxSentakuTbl RvxSentaku::YokinKubun[] = {
    {"", "", 0, 0},
    {"PYK_FUTUU", "普通", 1, 1},
    {"PYK_TOUZA", "当座", 2, 2},
    {"PYK_NOUZEI", "納税準備", 3, 3},
    {"PYK_TYOTIKU", "貯蓄", 4, 4},
    {"PYK_SONOTA", "その他", 5, 5},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::YokinKubun, (STRING, RvxGetYokinKubunString), (STRING_LIST, RvxGetYokinShuruiList),
                    (SELECT, RvxGetYokinShuruiSelect), (SELECT_ITEM, RvxGetYokinShuruiSelect),
                    (VALUE_ITEM, RvxGetYokinShuruiValue));

// Kind of deposit, the longer list.
constexpr TRvxSentakuTbl RvxSentaku::YokinShuruiKubun[] = {
    {"", "", 0, 0},
    {"PYS_FUTUU", "普通", 1, 1},
    {"PYS_TOUZA", "当座", 2, 2},
    {"PYS_NOUZEI", "納税準備", 3, 3},
    {"PYS_TUCHI", "通知", 4, 4},
    {"PYS_BETSUDAN", "別段", 5, 5},
    {"PYS_TYOTIKU", "貯蓄", 6, 6},
    {"PYS_SONOTA", "その他", 7, 7},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::YokinShuruiKubun, (SELECT, RvxGetYokinShuruiKubunSelect),
                    (VALUE_ITEM, RvxGetYokinShuruiKubunSentaku), (STRING_CODE, RvxGetYokinShuruiKubunSentakuName),
                    (STRING, RvxGetYokinShuruiKubunString));

// Kind of share transfer.
constexpr TRvxSentakuTbl RvxSentaku::KabuJoutoKubun[] = {
    {"", "選択なし", 0, 0}, {"", "一般", 1, 1}, {"", "権利", 2, 2},
    {"", "特定", 3, 3},     {"", "公開", 4, 4}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KabuJoutoKubun, (VALUE_ITEM, RvxGetKabuJoutoKubunSentaku),
                    (STRING, RvxGetKabuJoutoKubunString));

// General or listed shares.
constexpr TRvxSentakuTbl RvxSentaku::KabushikiKubun[] = {
    {"SKS_NASI", "選択なし", 0, 0},
    {"SKS_MIKOUKAI", "一般株式等", 1, 1},
    {"SKS_JOUJOU", "上場株式等", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KabushikiKubun, (COUNT, RvxGetKabushikiKubunCount),
                    (SELECT, RvxGetKabushikiKubunSelect), (STRING, RvxGetKabushikiKubunString),
                    (STRING_ITEM, RvxGetKabushikiKubunString), (STRING_CODE, RvxGetKabushikiKubunStringFromValue),
                    (VALUE, RvxGetKabushikiKubunValue), (VALUE_ITEM, RvxGetKabushikiKubunValue),
                    (INIT_LIST, RvxInitKabushikiKubunList), (SET_VALUE, RvxSetKabushikiKubunValue));

// Lines of the separate-sheet list of the share statement.
constexpr TRvxSentakuTbl RvxSentaku::BessiItiran[] = {
    {"SBI_SINKOKUSURUTOKUTEIKOUZA", "申告する特定口座の株式等に係る譲渡所得等の金額の合計", 0, 0},
    {"SBI_TOKUTEIKOUZAIGAI", "特定口座以外で譲渡した株式等の明細", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::BessiItiran, (VALUE_ITEM, RvxBessiItiranSentaku),
                    (STRING, RvxBessiItiranSentakuString));

// The second line only.
constexpr TRvxSentakuTbl RvxSentaku::BessiItiran2[] = {
    {"SBI_TOKUTEIKOUZAIGAI", "特定口座以外で譲渡した株式等の明細", 0, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::BessiItiran2, (VALUE_ITEM, RvxBessiItiran2Sentaku),
                    (STRING, RvxBessiItiran2SentakuString));

// Lines of the separate-sheet list of foreign income tax.
constexpr TRvxSentakuTbl RvxSentaku::BessiItiranGaikokuzei[] = {
    {"SBI_NOUFU", "本年中に納付する外国所得税額", 0, 0},
    {"SBI_GENGAKU", "本年中に減額された外国所得税額", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::BessiItiranGaikokuzei, (VALUE_ITEM, RvxBessiItiranGaikokuzeiSentaku),
                    (STRING, RvxBessiItiranGaikokuzeiSentakuString));

// Kind of securities account.
constexpr TRvxSentakuTbl RvxSentaku::KouzaKubun[] = {
    {"KKS_NASI", "選択なし", 0, 0},
    {"KKS_GENSEN", "源泉口座", 1, 1},
    {"KKS_KANNI", "簡易口座", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KouzaKubun, (STRING, RvxGetKouzaKubunString), (VALUE_ITEM, RvxGetKouzaKubunValue));

// Kind of counterparty.
constexpr TRvxSentakuTbl RvxSentaku::TorihikisakiKubun[] = {
    {"", "", 0, 0},  {"TRH_SYOUKEN", "証券会社", 1, 1}, {"TRH_GINKOU", "銀行", 2, 2}, {"TRH_SONOTA", "その他", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::TorihikisakiKubun, (STRING, RvxGetTorihikisakiKubunString),
                    (VALUE_ITEM, RvxGetTorihikisakiKubunValue));

// Head office or branch of the counterparty.
constexpr TRvxSentakuTbl RvxSentaku::TorihikisakiHonsitenKubun[] = {
    {"", "", 0, 0},
    {"THN_HONTEN", "本店", 1, 1},
    {"THN_SITEN", "支店", 2, 2},
    {"THN_SYUTTYOUJO", "出張所", 3, 3},
    {"THN_SONOTA", "その他", 4, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::TorihikisakiHonsitenKubun, (STRING, RvxGetTorihikisakiHonsitenKubunString),
                    (VALUE_ITEM, RvxGetTorihikisakiHonsitenKubunValue));

// Income kind of the futures statement; position 0 is code 1.
constexpr TRvxSentakuTbl RvxSentaku::SyotokuKubun[] = {
    {"RVK_JIGYO", "事業所得用", 0, 1},
    {"RVK_JOTO", "譲渡所得用", 1, 2},
    {"RVK_ZATSU", "雑所得用", 2, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SyotokuKubun, (SELECT, RvxGetSyotokuKubunSelect),
                    (VALUE_ITEM, RvxGetSyotokuKubunSentaku), (STRING, RvxGetSyotokuKubunString),
                    (STRING_CODE, RvxGetSyotokuKubunStringFromValue));

// Settlement method of a futures contract; position 0 is code 1.
constexpr TRvxSentakuTbl RvxSentaku::KessaiHoho[] = {
    {"KSI_SHIKIRI", "仕切", 0, 1},
    {"KSI_TENBAI", "転売", 1, 2},
    {"KSI_KENRIKOSHI", "権利行使", 2, 3},
    {"KSI_KENRIHOKI", "権利放棄", 3, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KessaiHoho, (VALUE_ITEM, RvxGetKessaiHohoSentaku), (STRING, RvxGetKessaiHohoString));

int RvxGetKabuJoutoKubunInitValue() { return 0; }
