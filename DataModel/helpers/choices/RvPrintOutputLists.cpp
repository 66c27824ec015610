#include "DataModel/helpers/choices/RvPrintOutputLists.h"

#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "fields/IDObject.h"

namespace {

// 1 when the foreign-tax add-on is on; a setting that can not be read counts
// as off.
bool ForeignTaxAddOn()
{
    int off = 1;
    return RvDxGetForeignTaxValue(off) != 0 && off == 0;
}

// A text of the ZSYoto members: null where the text found is empty.
CCmxIsValueString NullWhenEmpty(const CString& text)
{
    CCmxIsValueString value;
    if (!text.IsEmpty())
        value = text;
    return value;
}

// The item's value as an integer, -1 when it is null or missing.
int IntOrNone(int id, int row)
{
    const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, row);
    return value.IsNull() ? -1 : value.GetInt();
}

}  // namespace

// Print the data only, or the form and the data.
constexpr TRvxSentakuTbl RvxSentaku::InsatuHouhou[] = {
    {"", "データのみ印字", 0, 0},
    {"", "フォーム情報、データともに印字", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::InsatuHouhou, (VALUE_ITEM, RvxGetInsatuHouhou), (VALUE_ITEM, RvxGetKessanInsatuHouhou),
                    (VALUE_ITEM, RvxGetUchiwakeInsatuHouhou));

// Output to the printer or to a file.
constexpr TRvxSentakuTbl RvxSentaku::SyuturyokuTaisyou[] = {
    {"D0020_00060_001", "プリンタ", 0, 0},
    {"D0020_00060_002", "ファイル（PDF形式）", 1, 1},
    {"D0020_00060_003", "ファイル（DocuWorks形式）", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SyuturyokuTaisyou, (VALUE_ITEM, RvxGetSyuturyokuTaisyou),
                    (STRING, RvxGetSyuturyokuTaisyouString));

// Copies of the income breakdown.
constexpr TRvxSentakuTbl RvxSentaku::SIBusuu[] = {
    {"D0020_01030_001", "1部", 0, 1}, {"D0020_01030_002", "2部", 1, 2}, {"D0020_01030_003", "3部", 2, 3},
    {"D0020_01030_004", "4部", 3, 4}, {"D0020_01030_005", "5部", 4, 5}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SIBusuu, (STRING, RvxGetSIBusuuString));

// Copies of the statements.
constexpr TRvxSentakuTbl RvxSentaku::KUBusuu[] = {
    {"D0020_03230_001", "1部", 0, 1}, {"D0020_03230_002", "2部", 1, 2}, {"D0020_03230_003", "3部", 2, 3},
    {"D0020_03230_004", "4部", 3, 4}, {"D0020_03230_005", "5部", 4, 5}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KUBusuu, (STRING, RvxGetKUBusuuString));

// Copies of the breakdown sheets.
constexpr TRvxSentakuTbl RvxSentaku::UchiwakeBusuu[] = {
    {"D0020_11230_001", "1部", 0, 1}, {"D0020_11230_002", "2部", 1, 2}, {"D0020_11230_003", "3部", 2, 3},
    {"D0020_11230_004", "4部", 3, 4}, {"D0020_11230_005", "5部", 4, 5}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::UchiwakeBusuu, (STRING, RvxGetUchiwakeBusuuString));

// Pages of the machine-readable statement, uncut.
constexpr TRvxSentakuTbl RvxSentaku::KUOCRNoCutSheetName[] = {
    {"D0020_04050_002", "１､２ページ (提出用)", 0, 1},
    {"D0020_04050_003", "３､４ページ (提出用)", 1, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KUOCRNoCutSheetName, (STRING, RvxGetKUOCRNoCutSheetNameString));

// Pages of the machine-readable statement, cut.
constexpr TRvxSentakuTbl RvxSentaku::KUOCRCutSheetName[] = {
    {"D0020_04055_002", "１ページ (提出用)", 0, 1},
    {"D0020_04055_003", "２ページ (提出用)", 1, 2},
    {"D0020_04055_004", "３ページ (提出用)", 2, 3},
    {"D0020_04055_005", "４ページ (提出用)", 3, 4},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KUOCRCutSheetName, (STRING, RvxGetKUOCRCutSheetNameString));

// Pages of the machine-readable breakdown sheet.
constexpr TRvxSentakuTbl RvxSentaku::UtiOCRSheetName[] = {
    {"D0020_12070_002", "１ページ (提出用)", 0, 1},
    {"D0020_12070_003", "２ページ (提出用)", 1, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::UtiOCRSheetName, (STRING, RvxGetUtiOCRSheetNameString));

// Corner of the print position mark.
constexpr TRvxSentakuTbl RvxSentaku::SyuturyokuIti[] = {
    {"D0020_00080_001", "左上", 0, 0},
    {"D0020_00080_002", "右上", 1, 1},
    {"D0020_00080_003", "左下", 2, 2},
    {"D0020_00080_004", "右下", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SyuturyokuIti, (VALUE_ITEM, RvxGetSyuturyokuItiSentaku),
                    (STRING, RvxGetSyuturyokuItiString));

// How the items to print are chosen; the dialog carries the texts.
constexpr TRvxSentakuTbl RvxSentaku::InsatuKoumokuSentakuHouhou[] = {
    {"", "", 0, 0},
    {"", "", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::InsatuKoumokuSentakuHouhou, (VALUE_ITEM, RvxGetInsatuKoumokuSentakuHouhou));

// Excel or CSV file.
constexpr TRvxSentakuTbl RvxSentaku::FileFormat[] = {
    {"", "Excelファイル形式", 0, 0},
    {"", "CSVファイル形式", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::FileFormat, (COUNT, RvxGetFileFormatCount), (SELECT, RvxGetFileFormatSelect),
                    (STRING, RvxGetFileFormatString), (STRING_ITEM, RvxGetFileFormatString),
                    (STRING_CODE, RvxGetFileFormatStringFromValue), (VALUE, RvxGetFileFormatValue),
                    (VALUE_ITEM, RvxGetFileFormatValue), (INIT_LIST, RvxInitFileFormatList),
                    (SET_VALUE, RvxSetFileFormatValue));

// Business lines of the income breakdown.
constexpr TRvxSentakuTbl RvxSentaku::SISyoKisaiHouhou[] = {
    {"", "青色申告決算書より転記", 0, 0},
    {"", "所得の内訳書より転記", 1, 1},
    {"", "手入力", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SISyoKisaiHouhou, (VALUE_ITEM, RvxGetSISyoKisaiHouhouSentaku));

// Miscellaneous lines of the income breakdown.
constexpr TRvxSentakuTbl RvxSentaku::SIZatuKisaiHouhou[] = {
    {"", "所得の内訳書より転記", 0, 0},
    {"", "手入力", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SIZatuKisaiHouhou, (VALUE_ITEM, RvxGetSIZatuKisaiHouhouSentaku));

// Short- and long-term total transfers; the rows stand out of position order.
constexpr TRvxSentakuTbl RvxSentaku::SIZatuKisaiHouhouSentakuTankiCyouki[] = {
    {"", "譲渡所得の内訳書(総合譲渡)より転記", 2, 2},
    {"", "所得の内訳書より転記", 0, 0},
    {"", "手入力", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SIZatuKisaiHouhouSentakuTankiCyouki,
                    (VALUE_ITEM, RvxGetSIZatuKisaiHouhouSentakuTankiCyouki));

// Land and building transfers.
constexpr TRvxSentakuTbl RvxSentaku::SIJotoKisaiHouhou[] = {
    {"", "譲渡所得の内訳書（土地・建物用）より転記", 0, 0},
    {"", "手入力", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SIJotoKisaiHouhou, (VALUE_ITEM, RvxGetSIJotoKisaiHouhouSentaku));

// Share transfers.
constexpr TRvxSentakuTbl RvxSentaku::SIKabuKisaiHouhou[] = {
    {"", "株式等の譲渡所得の計算書より転記", 0, 0},
    {"", "所得の内訳書より転記", 1, 1},
    {"", "手入力", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SIKabuKisaiHouhou, (VALUE_ITEM, RvxGetSIKabuKisaiHouhouSentaku));

// Futures.
constexpr TRvxSentakuTbl RvxSentaku::SISakimonoKisaiHouhou[] = {
    {"", "先物取引に係る雑所得等の計算明細書及び付表より転記", 0, 0},
    {"", "手入力", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SISakimonoKisaiHouhou, (VALUE_ITEM, RvxGetSISakimonoKisaiHouhouSentaku));

// Listed-share dividends.
constexpr TRvxSentakuTbl RvxSentaku::SIJoujouKabuHaitKisaiHouhou[] = {
    {"", "付表(株式等に係る譲渡損失の繰越用)より転記", 0, 0},
    {"", "所得の内訳書より転記", 1, 1},
    {"", "手入力", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SIJoujouKabuHaitKisaiHouhou, (VALUE_ITEM, RvxGetSIJoujouKabuHaitKisaiHouhouSentaku));

// The income breakdown sheet.
constexpr TRvxSentakuTbl RvxSentaku::SyoKisaiHouhou[] = {
    {"", "所得の種類単位で自動転記", 0, 0},
    {"", "所得の内訳単位で自動転記", 1, 1},
    {"", "先頭行に【所得の内訳書参照】を表示", 2, 2},
    {"", "手入力で作成", 3, 3},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::SyoKisaiHouhou, (SELECT, RvxGetSyoKisaiHouhouSelect),
                    (VALUE_ITEM, RvxGetSyoKisaiHouhouSentaku));

// Miscellaneous income sheet.
constexpr TRvxSentakuTbl RvxSentaku::ZatuKisaiHouhou[] = {
    {"", "所得データ画面より自動転記", 0, 0},
    {"", "手入力で作成", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::ZatuKisaiHouhou, (VALUE_ITEM, RvxGetZatuKisaiHouhouSentaku));

// Separately taxed income sheet.
constexpr TRvxSentakuTbl RvxSentaku::Bunri[] = {
    {"", "所得データ画面より自動転記", 0, 0},
    {"", "手入力で作成", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::Bunri, (VALUE_ITEM, RvxGetBunriSentaku));

// Medical-expense detail.
constexpr TRvxSentakuTbl RvxSentaku::IRYKisaiHouhou[] = {
    {"", "設定しない", 0, 0},
    {"", "最終行に｢次葉合計｣を表示", 1, 1},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::IRYKisaiHouhou, (VALUE_ITEM, RvxGetIRYKisaiHouhouSentaku));

// Blue-return detail tables.
constexpr TRvxSentakuTbl RvxSentaku::AoKisaiHouhou[] = {
    {"", "設定しない(すべての行に明細を入力する)", 0, 0},
    {"", "最終行に「別紙合計」を表示", 1, 1},
    {"", "先頭行に【別紙参照】を表示(別紙で明細を作成)", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::AoKisaiHouhou, (VALUE_ITEM, RvxGetAoKisaiHouhouSentaku));

// Donation detail table.
constexpr TRvxSentakuTbl RvxSentaku::KIFKisaiHouhou[] = {
    {"", "設定しない", 0, 0},
    {"", "最終行に｢別紙合計｣を表示", 1, 1},
    {"", "先頭行に【別紙参照】を表示", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KIFKisaiHouhou, (VALUE_ITEM, RvxGetKIFKisaiHouhouSentaku));

// The other detail table with the same three choices.
constexpr TRvxSentakuTbl RvxSentaku::KTFKisaiHouhou[] = {
    {"", "設定しない", 0, 0},
    {"", "最終行に｢別紙合計｣を表示", 1, 1},
    {"", "先頭行に【別紙参照】を表示", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KTFKisaiHouhou, (VALUE_ITEM, RvxGetKTFKisaiHouhouSentaku));

// Three entry methods whose texts the dialog carries.
constexpr TRvxSentakuTbl RvxSentaku::KisaiHoho[] = {
    {"", "", 0, 0},
    {"", "", 1, 1},
    {"", "", 2, 2},
    RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::KisaiHoho, (VALUE_ITEM, RvxGetKisaiHohoSentaku));

// Use of the asset.
constexpr TRvxSentakuTbl RvxSentaku::ZSYoto[] = {
    {"", "", 0, 0}, {"", "一般用", 1, 1}, {"", "事業用", 2, 2}, {"", "一般用、事業用", 3, 3}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::ZSYoto, (SELECT, RvxGetZSYotoIdx), (SELECT_ITEM, RvxGetZSYotoIdx),
                    (VALUE_ITEM, RvxGetZSYotoValue), (COUNT, RvxGetZSYotoSize));

CCmxIsValueString RvxGetZSYotoString(int code)
{
    return NullWhenEmpty(RvxSentakuString(RvxSentaku::ZSYoto, RvxGetZSYotoIdx(code)));
}

CCmxIsValueString RvxGetZSYotoStringFromIdx(int position)
{
    return NullWhenEmpty(RvxSentakuString(RvxSentaku::ZSYoto, position));
}

CCmxIsValueString RvxGetZSYotoStringFromValue(int id, int row)
{
    return NullWhenEmpty(RvxSentakuString(RvxSentaku::ZSYoto, RvxGetZSYotoIdx(id, row)));
}

// Copies of the foreign-national sheets.
constexpr TRvxSentakuTbl RvxSentaku::GaikokuBusuu[] = {
    {"", "1 copy", 0, 1},   {"", "2 copies", 1, 2}, {"", "3 copies", 2, 3},
    {"", "4 copies", 3, 4}, {"", "5 copies", 4, 5}, RVX_SENTAKU_END,
};
RVX_SENTAKU_MEMBERS(RvxSentaku::GaikokuBusuu, (STRING, RvxGetGaikokuBusuuString));

// --- entry methods without a list ------------------------------------------------

int RvxGetSIHaitoKisaiHouhouSentaku(int id, int row) { return IntOrNone(id, row); }
int RvxGetSIKyuyoKisaiHouhouSentaku(int id, int row) { return IntOrNone(id, row); }
int RvxGetSINenknKisaiHouhouSentaku(int id, int row) { return IntOrNone(id, row); }

// --- initial positions ---------------------------------------------------------

int RvxGetInsatuHouhouInitValue() { return 0; }
int RvxGetKessanInsatuHouhouInitValue() { return 0; }
int RvxGetUchiwakeInsatuHouhouInitValue() { return 0; }
int RvxGetSIBusuuInitValue() { return 0; }
int RvxGetKUBusuuInitValue() { return 0; }
int RvxGetInsatuKoumokuSentakuHouhouInitValue() { return 0; }
int RvxGetSISyoKisaiHouhouInitValue() { return 0; }
int RvxGetSIZatuKisaiHouhouInitValue() { return 0; }
int RvxGetSIZatuKisaiHouhouTankiCyoukiInitValue() { return 2; }
int RvxGetSIJotoKisaiHouhouInitValue() { return 0; }
int RvxGetSIKabuKisaiHouhouInitValue() { return 0; }
int RvxGetSyoKisaiHouhouInitValue() { return ForeignTaxAddOn() ? 3 : 0; }
int RvxGetZatuKisaiHouhouInitValue() { return 0; }
int RvxGetBunriInitValue() { return 0; }
int RvxGetIRYKisaiHouhouInitValue() { return 0; }
int RvxGetAoKisaiHouhouInitValue() { return 0; }
int RvxGetKIFKisaiHouhouInitValue() { return 0; }
int RvxGetKTFKisaiHouhouInitValue() { return 0; }
int RvxGetGaikokuBusuuInitValue() { return 0; }

int RvxGetSIKyuyoKisaiHouhouInitValue()
{
    const RvxCustomMode mode = RvxGetCustomMode();
    return mode == RvxCustomModeForeignTax || mode == RvxCustomModeForeignTax02 ? 2 : 3;
}
