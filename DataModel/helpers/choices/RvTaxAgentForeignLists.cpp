#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"

#include "fields/IDObject.h"

#include <cstring>

namespace {

// The text of a position, or "" where it is "該当なし" (does not apply).
CString EmptyWhenNotApplicable(const CString& text)
{
    return std::strcmp(text.GetString(), "該当なし") == 0 ? CString() : text;
}

// The item holds a code: the default text of its row as it stands, not
// localised; "" for a null or missing item, a fraction and a code that no
// row has.
CString DefaultTextOfItem(const TRvxSentakuTbl* list, int id, int row)
{
    const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, row);
    if (value.IsNull())
        return CString();
    const int code = value.GetInt();
    if (CCmxIsValueBCD(code) != value)
        return CString();
    for (const TRvxSentakuTbl* r = list; r->text != nullptr; ++r)
        if (r->code == code)
            return CString(r->text);
    return CString();
}

}  // namespace

// Which document of the tax agent.
constexpr TRvxSentakuTbl RvxSentaku::ZeimuDairiSheet[] = {
    {"ZDS_ZEIMUDAIRI", "税務代理権限証書", 0, 0},
    {"ZDS_KEISANJIKO", "申告書の作成に関する計算事項等記載書面", 1, 1},
    {"ZDS_SHINSAJIKO", "申告書に関する審査事項等記載書面", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::ZeimuDairiSheet, (VALUE_ITEM, RvxGetZeimuDairiSheet),
                    (STRING, RvxGetZeimuDairiSheetString), (VALUE, RvxGetZeimuDairiSheetValue));

// Kind of tax agent.
constexpr TRvxSentakuTbl RvxSentaku::ZeimuDairinin[] = {
    {"ZDN_NASI", "該当なし", 0, 0},
    {"ZDN_ZEIRISHI", "税理士", 1, 1},
    {"ZDN_ZEIRISHIHOUJIN", "税理士法人", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::ZeimuDairinin, (VALUE_ITEM, RvxGetZeimuDairinin), (STRING, RvxGetZeimuDairininString));

// Additional-entry lines of the statement of the accountant's calculations.
constexpr TRvxSentakuTbl RvxSentaku::TuikaKisaiZEM050A[] = {
    {"D0180_00010_ZEM3_001", "該当なし", 0, 0},
    {"D0180_00010_ZEM3_002", "１ 提示を受けた帳簿書類に関する事項", 1, 1},
    {"D0180_00010_ZEM3_003", "２ 自ら作成記入した帳簿書類に関する事項", 2, 2},
    {"D0180_00010_ZEM3_004", "３ 計算し、整理した主な事項(1)", 3, 3},
    {"D0180_00010_ZEM3_005", "３ 計算し、整理した主な事項(2)", 4, 4},
    {"D0180_00010_ZEM3_006", "３ 計算し、整理した主な事項(3)", 5, 5},
    {"D0180_00010_ZEM3_007", "４ 相談に応じた事項", 6, 6},
    {"D0180_00010_ZEM3_008", "５ 総合所見", 7, 7},
    {"D0180_00010_ZEM3_009", "６ その他", 8, 8},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::TuikaKisaiZEM050A, (VALUE_ITEM, RvxGetTuikaKisaiZEM050A),
                    (SELECT, RvxGetTuikaKisaiZEM050ASelect), (STRING, RvxGetTuikaKisaiZEM050AString));

// Additional-entry lines of the statement of the accountant's review.
constexpr TRvxSentakuTbl RvxSentaku::TuikaKisaiZEM090A[] = {
    {"D0180_00010_ZEM4_001", "該当なし", 0, 0},
    {"D0180_00010_ZEM4_002", "１ 相談を受けた事項", 1, 1},
    {"D0180_00010_ZEM4_003", "２ 審査に当たって提示を受けた帳簿書類", 2, 2},
    {"D0180_00010_ZEM4_004", "３ 審査した主な事項(1)", 3, 3},
    {"D0180_00010_ZEM4_005", "３ 審査した主な事項(2)", 4, 4},
    {"D0180_00010_ZEM4_006", "３ 審査した主な事項(3)", 5, 5},
    {"D0180_00010_ZEM4_007", "４ 審査結果", 6, 6},
    {"D0180_00010_ZEM4_008", "５ 総合所見", 7, 7},
    {"D0180_00010_ZEM4_009", "６ その他", 8, 8},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::TuikaKisaiZEM090A, (VALUE_ITEM, RvxGetTuikaKisaiZEM090A),
                    (SELECT, RvxGetTuikaKisaiZEM090ASelect), (STRING, RvxGetTuikaKisaiZEM090AString));

// Tax covered by the power of attorney.
constexpr TRvxSentakuTbl RvxSentaku::ZeimuDairiZeimoku[] = {
    {"ZMK_KUHAKU", "", 0, 0},
    {"ZMK_SOZOKUZEI", "相続税", 1, 1},
    {"ZMK_ZOYOZEI", "贈与税", 2, 2},
    {"ZMK_SHUZEISHINKOKU", "酒税（月分申告用）", 3, 3},
    {"ZMK_SHUZEISONOTA", "酒税（その他）", 4, 4},
    {"ZMK_KIHATSUSHINKOKU", "揮発油税及び地方揮発油税（月分申告）", 5, 5},
    {"ZMK_KIHATSUSHOHI", "揮発油税及び地方揮発油税（用途外消費）", 6, 6},
    {"ZMK_SEKIYUGASUZEI", "石油ガス税", 7, 7},
    {"ZMK_TABAKOSHINKOKU", "たばこ税及びたばこ特別税（月分申告）", 8, 8},
    {"ZMK_TABAKOKAZEI", "たばこ税及びたばこ特別税（手持品課税）", 9, 9},
    {"ZMK_SEKITANZEI", "石油石炭税", 10, 10},
    {"ZMK_KOKUNENRYO", "航空機燃料税", 11, 11},
    {"ZMK_HOTEICHOSHO", "法定調書", 12, 12},
    {"ZMK_NOZEISHOMEISHO", "納税証明書の交付請求", 13, 13},
    {"ZMK_SONOTA", "その他入力", 14, 14},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::ZeimuDairiZeimoku, (SELECT, RvxGetZeimuDairiZeimokuSelect),
                    (VALUE_ITEM, RvxGetZeimuDairiZeimokuSentaku), (STRING, RvxGetZeimuDairiZeimokuString),
                    (STRING_LIST, RvxGetZeimuDairiZeimokuStringList));

// How the period of a tax is given.
constexpr TRvxSentakuTbl RvxSentaku::ZeimuDairiNembunto[] = {
    {"NBN_MISENTAKU", "未選択", 0, 0},
    {"NBN_JIGYONENDO", "事業年度指定", 1, 1},
    {"NBN_NEMBUN", "年分指定", 2, 2},
    {"NBN_NENGETSU", "年月指定", 3, 3},
    {"NBN_NENGAPPI", "年月日指定", 4, 4},
    {"NBN_NYURYOKU", "入力指定", 5, 5},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::ZeimuDairiNembunto, (SELECT, RvxGetZeimuDairiNembuntoSelect),
                    (VALUE_ITEM, RvxGetZeimuDairiNembuntoSentaku), (STRING, RvxGetZeimuDairiNembuntoString));

// Content of the authorisation.
constexpr TRvxSentakuTbl RvxSentaku::IninNaiyoKubun[] = {
    {"INK_BLANK", "", 0, 0},
    {"INK_KENGEN", "納税証明書の交付請求に記載した証明書における一切の権限", 1, 1},
    {"INK_SONOTA", "その他", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::IninNaiyoKubun, (SELECT, RvxGetIninNaiyoKubunSelect),
                    (VALUE_ITEM, RvxGetIninNaiyoKubunSentaku), (STRING, RvxGetIninNaiyoKubunString),
                    (STRING_LIST, RvxGetIninNaiyoKubunStringList));

// Documents issued by other parties, by document code.
constexpr TRvxSentakuTbl RvxSentaku::D8010[] = {
    {"DSS_SOUSHINHYOU", "送信票(兼送付書)", 0, 10},
    {"DSS_SYAKAIHOKEN", "社会保険料等に係る控除証明書等の記載事項", 1, 3},
    {"DSS_IRYOURYOSYUSYO", "医療費に係る使用証明書等の記載事項", 2, 4},
    {"DSS_ZASSONRYOSYUSYO", "雑損控除に係る領収書等の記載事項", 3, 5},
    {"DSS_KIFUKINJURYOSYO", "寄附金の受領証等の記載事項", 4, 6},
    {"DSS_JYUUTAKUSYOMEISYO", "住宅取得資金に係る借入金の年末残高等証明書の記載事項", 5, 7},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::D8010, (STRING_LIST, RvxGetD8010StringList), (VALUE_LIST, RvxGetD8010ValueList),
                    (STRING, RvxGetDaisanshaSheetString), (VALUE, RvxGetDaisanshaSheetValue));

// Filing instruction; position 0 is code 1.
constexpr TRvxSentakuTbl RvxSentaku::FilingInstruction[] = {
    {"", "Pay Voucher", 0, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FilingInstruction, (VALUE_ITEM, RvxGetFilingInstructionSentaku),
                    (STRING, RvxGetFilingInstructionString));

// Resident-tax output.
constexpr TRvxSentakuTbl RvxSentaku::JyuminSyuturyokuUmu[] = {
    {"", "None", 0, 0},
    {"", "Include(AI)", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::JyuminSyuturyokuUmu, (VALUE_ITEM, RvxGetJyuminSyuturyokuUmuSentaku),
                    (STRING, RvxGetJyuminSyuturyokuUmuString));

// Gross-up or not; the sheet carries the texts.
constexpr TRvxSentakuTbl RvxSentaku::GrossUpUmu[] = {
    {"", "", 0, 0},
    {"", "", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::GrossUpUmu, (VALUE_ITEM, RvxGetGrossUpUmuSentaku));

// Residence form.
constexpr TRvxSentakuTbl RvxSentaku::GaikokuKyojyukeitai[] = {
    {"", "NPR", 0, 0},
    {"", "PR", 1, 1},
    {"", "NR", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::GaikokuKyojyukeitai, (SELECT, RvxGetGaikokuKyojyukeitaiIndex),
                    (VALUE_ITEM, RvxGetGaikokuKyojyukeitaiSentaku), (STRING_CODE, RvxGetGaikokuKyojyukeitaiSentakuName),
                    (STRING, RvxGetGaikokuKyojyukeitaiString));

// Employee or director.
constexpr TRvxSentakuTbl RvxSentaku::GaikokuSyugyo[] = {
    {"", "EE", 0, 0},
    {"", "DIR", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::GaikokuSyugyo, (VALUE_ITEM, RvxGetGaikokuSyugyoSentaku),
                    (STRING, RvxGetGaikokuSyugyoString));

// Employee or director, in full.
constexpr TRvxSentakuTbl RvxSentaku::GaikokuSheetSelectSyugyo[] = {
    {"", "Employee", 0, 0},
    {"", "Director", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::GaikokuSheetSelectSyugyo, (STRING, RvxGetGaikokuSheetSelectSyugyoString));

// Method of entry; the sheet carries the texts.
constexpr TRvxSentakuTbl RvxSentaku::GaikokuKisaiHouhou[] = {
    {"", "", 0, 0},
    {"", "", 1, 1},
    {"", "", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::GaikokuKisaiHouhou, (VALUE_ITEM, RvxGetGaikokuKisaiHouhouSentaku));

// Payment output; the sheet carries the texts.
constexpr TRvxSentakuTbl RvxSentaku::GaikokuNouzeiSyuturyoku[] = {
    {"", "", 0, 0},
    {"", "", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::GaikokuNouzeiSyuturyoku, (VALUE_ITEM, RvxGetGaikokuNouzeiSyuturyokuSentaku));

// Collection method of the resident tax; the sheet carries the texts.
constexpr TRvxSentakuTbl RvxSentaku::CyousyuHou[] = {
    {"", "", 0, 0}, {"", "", 1, 1}, {"", "", 2, 2}, {"", "", 3, 3}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::CyousyuHou, (SELECT, RvxGetCyousyuHouSelect), (VALUE_ITEM, RvxGetCyousyuHouSentaku));

// Standard remarks.
constexpr TRvxSentakuTbl RvxSentaku::TokkiTeikeibun[] = {
    {"", "TA for Refund", 0, 0},
    {"", "Bank Account Number for Refund", 1, 1},
    {"", "Offsetting Refund", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::TokkiTeikeibun, (VALUE_ITEM, RvxGetTokkiTeikeibunSentaku),
                    (STRING, RvxGetTokkiTeikeibunString));

// Documents of the request for correction.
constexpr TRvxSentakuTbl RvxSentaku::KD0010[] = {
    {"KOUS_KOUSEINOSEIKYUSYO", "更正の請求書", 0, 0},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KD0010, (STRING_LIST, RvxGetKD0010StringList), (VALUE_LIST, RvxGetKD0010ValueList),
                    (STRING, RvxGetKouseiSheetString), (VALUE, RvxGetKouseiSheetValue));

CString RvxGetTuikaKisaiZEM050ASentakuString(int position)
{
    return EmptyWhenNotApplicable(RvxGetTuikaKisaiZEM050AString(position));
}

CString RvxGetTuikaKisaiZEM090ASentakuString(int position)
{
    return EmptyWhenNotApplicable(RvxGetTuikaKisaiZEM090AString(position));
}

CString RvxGetGaikokuKyojyukeitaiSentakuName(int id, int row)
{
    return DefaultTextOfItem(RvxSentaku::GaikokuKyojyukeitai, id, row);
}

CString RvxGetGaikokuSyugyoSentakuName(int id, int row)
{
    return DefaultTextOfItem(RvxSentaku::GaikokuSyugyo, id, row);
}

// --- initial positions ---------------------------------------------------------

int RvxGetZeimuDairiZeimokuInitValue() { return 0; }
int RvxGetZeimuDairiNembuntoInitValue() { return 0; }
int RvxGetIninNaiyoKubunInitValue() { return 0; }
int RvxGetFilingInstructionInitValue() { return 0; }
int RvxGetJyuminSyuturyokuUmuInitValue() { return 0; }
int RvxGetGaikokuKyojyukeitaiInitValue() { return 0; }
int RvxGetGaikokuSyugyoInitValue() { return 0; }
int RvxGetGaikokuKisaiHouhouInitValue() { return 0; }
int RvxGetGaikokuNouzeiSyuturyokuInitValue() { return 0; }
int RvxGetCyousyuHouInitValue() { return 0; }
