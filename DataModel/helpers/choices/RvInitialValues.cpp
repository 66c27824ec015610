#include "DataModel/helpers/choices/RvInitialValues.h"

#include "DataModel/helpers/records/RvCustomMode.h"

namespace {

// 1 when the foreign module's configuration mode is 1 or 2.
bool ForeignModuleAmounts()
{
    const RvxCustomMode mode = RvxGetCustomMode();
    return mode == RvxCustomModeForeignTax || mode == RvxCustomModeForeignTax02;
}

// The management code of the payment rows by key.
struct TRvxNoufuKanriKubun {
    int key;
    int value;
};
constexpr TRvxNoufuKanriKubun kNoufuKanriKubun[] = {
    {0, 1}, {1, 2},  {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},
    {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15},
};

constexpr int kPeriodKinds = 6;
constexpr int kPeriodParts = 5;

// One tax of the power of attorney: which period kinds it disables and the
// kind it starts with.
struct TRvxNenbuntoTbl {
    int taxCode;
    int disabled[kPeriodKinds];
    int initialKind;
};
constexpr TRvxNenbuntoTbl kNenbunto[] = {
    {0, {0, 1, 1, 1, 1, 1}, 0},  // blank
    {1, {1, 1, 1, 1, 0, 1}, 4},  // 相続税
    {2, {1, 1, 0, 1, 1, 1}, 2},  // 贈与税
    {3, {1, 1, 1, 0, 1, 1}, 3},  // 酒税（月分申告用）
    {4, {1, 1, 1, 1, 0, 1}, 4},  // 酒税（その他）
    {5, {1, 1, 1, 0, 1, 1}, 3},  {6, {1, 1, 1, 1, 0, 1}, 4},  {7, {1, 1, 1, 0, 1, 1}, 3},
    {8, {1, 1, 1, 0, 1, 1}, 3},  {9, {1, 1, 1, 1, 0, 1}, 4},  {10, {1, 1, 1, 0, 1, 1}, 3},
    {11, {1, 1, 1, 0, 1, 1}, 3}, {12, {1, 1, 0, 1, 1, 1}, 2},  // 法定調書
    {13, {0, 1, 1, 1, 1, 1}, 0},                               // 納税証明書の交付請求
    {14, {1, 0, 0, 0, 0, 0}, 1},                               // その他入力
};

// One period kind: which input parts it disables.
struct TRvxNenbuntoInputTbl {
    int periodKind;
    int disabled[kPeriodParts];
};
constexpr TRvxNenbuntoInputTbl kNenbuntoInput[] = {
    {0, {1, 1, 1, 1, 1}}, {1, {0, 0, 0, 0, 1}}, {2, {0, 1, 1, 1, 1}},
    {3, {0, 0, 1, 1, 1}}, {4, {0, 0, 0, 1, 1}}, {5, {1, 1, 1, 1, 0}},
};

const TRvxNenbuntoTbl* TaxRow(int taxCode)
{
    for (const TRvxNenbuntoTbl& row : kNenbunto)
        if (row.taxCode == taxCode)
            return &row;
    return nullptr;
}

}  // namespace

// --- constants ---------------------------------------------------------------------

int RvxGetChouseiRituInitValue() { return 85; }
int RvxGetJigyouSenyouWariaiInitValue() { return 100; }
int RvxGetSyoukyakuKikanInitValue() { return 12; }

int RvxGetDIDOGroupNoInitValue() { return 1; }
int RvxGetGaikokuInitValue() { return 1; }
int RvxGetGaikokuButaniInitValue() { return 1; }
int RvxGetImportTaisyouKoumokuInitValue() { return 1; }
int RvxGetImportTaisyouRanInitValue() { return 1; }
int RvxGetKUButaniInitValue() { return 1; }
int RvxGetKUEigyouInitValue() { return 1; }
int RvxGetKUFudouInitValue() { return 1; }
int RvxGetKUNougyouInitValue() { return 1; }
int RvxGetKUSonotaInitValue() { return 1; }
int RvxGetKakuteiSinkokusyoA1InitValue() { return 1; }
int RvxGetKakuteiSinkokusyoA2InitValue() { return 1; }
int RvxGetKakuteiSinkokusyoB1InitValue() { return 1; }
int RvxGetKakuteiSinkokusyoB2InitValue() { return 1; }
int RvxGetSIButaniInitValue() { return 1; }

int RvxGetAoiroFudousanInitValue() { return 0; }
int RvxGetAoiroIppanEigyouInitValue() { return 0; }
int RvxGetAoiroIppanSonotaInitValue() { return 0; }
int RvxGetAoiroNougyouInitValue() { return 0; }
int RvxGetBeforeH10KyojyuusyaSiyouInitValue() { return 0; }
int RvxGetBunrikazeiTankiJyoutoSyotokuZeigakuInitValue() { return 0; }
int RvxGetC3KakkoInitValue() { return 0; }
int RvxGetEnnouInitValue() { return 0; }
int RvxGetGaikokuIconInitValue() { return 0; }
int RvxGetHatakeInitValue() { return 0; }
int RvxGetHendouRinjiSyotokuHeikinkazeiInitValue() { return 0; }
int RvxGetHyoujunInitValue() { return 0; }
int RvxGetImportCyouhyoInitValue() { return 0; }
int RvxGetIryouKoujyoInitValue() { return 0; }
int RvxGetJigyouInitValue() { return 0; }
int RvxGetJigyouSikinInitValue() { return 0; }
int RvxGetJutakuTokubetuKoujoInitValue() { return 0; }
int RvxGetJyoutoSyotokuUtiwakesyoInitValue() { return 0; }
int RvxGetKUKeisikiInitValue() { return 0; }
int RvxGetKUOCRInitValue() { return 0; }
int RvxGetKUOCRKeisikiInitValue() { return 0; }
int RvxGetKabusikiJyoutoSyotokuKingakuInitValue() { return 0; }
int RvxGetKabusikiJyoutoSyotokuTokuteiInitValue() { return 0; }
int RvxGetKafuInitValue() { return 0; }
int RvxGetKainushiInitValue() { return 0; }
int RvxGetKakuteiSinkokusyo3InitValue() { return 0; }
int RvxGetKakuteiSinkokusyo4InitValue() { return 0; }
int RvxGetKakuteiSinkokusyo5InitValue() { return 0; }
int RvxGetKakuteiSinkokusyoFuhyouInitValue() { return 0; }
int RvxGetKashitukeInitValue() { return 0; }
int RvxGetKingakuUmuInitValue() { return 0; }
int RvxGetKinrouGakuseiInitValue() { return 0; }
int RvxGetKinzokuInitValue() { return 0; }
int RvxGetKouzouSonotaInitValue() { return 0; }
int RvxGetKriireInitValue() { return 0; }
int RvxGetKyojuuInitValue() { return 0; }
int RvxGetKyotakuInitValue() { return 0; }
int RvxGetMansyonInitValue() { return 0; }
int RvxGetMiriyouInitValue() { return 0; }
int RvxGetMokotuInitValue() { return 0; }
int RvxGetMokuzouInitValue() { return 0; }
int RvxGetRiyouSonotaInitValue() { return 0; }
int RvxKeikaSotiInitValue() { return 0; }
int RvxSinsaiHisaisyaInitValue() { return 0; }
int RvxTaTodouhukenJimusyoInitValue() { return 0; }
int RvxGetSIOCRInitValue() { return 0; }
int RvxGetSanrinInitValue() { return 0; }
int RvxGetShisanInitValue() { return 0; }
int RvxGetSityouZeiChkInitValue() { return 0; }
int RvxGetSyakutiInitValue() { return 0; }
int RvxGetSyotokuUtiwakesyoInitValue() { return 0; }
int RvxGetSyuusiIppanEigyouInitValue() { return 0; }
int RvxGetSyuusiIppanFudousanInitValue() { return 0; }
int RvxGetSyuusiIppanNougyouInitValue() { return 0; }
int RvxGetSyuusiIppanSonotaInitValue() { return 0; }
int RvxGetTaInitValue() { return 0; }
int RvxGetTaisinkaisyuTokubetukoujyogakuInitValue() { return 0; }
int RvxGetTakutiInitValue() { return 0; }
int RvxGetTatemonoSonotaInitValue() { return 0; }
int RvxGetTekotuInitValue() { return 0; }
int RvxGetTenpoInitValue() { return 0; }
int RvxGetTintairyouCheckInitValue() { return 0; }
int RvxGetTodoufukenZeiChkInitValue() { return 0; }
int RvxGetTokubetukoujyogakuKeisanInitValue() { return 0; }
int RvxGetTokubetukoujyogakuSinkokusyoJyuminInitValue() { return 0; }
int RvxGetTokuteiIgaiSotihouInitValue() { return 0; }
int RvxGetTokuteiIgaiSyohouInitValue() { return 0; }
int RvxGetTokuteiKafuInitValue() { return 0; }
int RvxGetTotiSonotaInitValue() { return 0; }
int RvxGetUriSonotaInitValue() { return 0; }
int RvxGetUtiOCRInitValue() { return 0; }
int RvxGetZasyuInitValue() { return 0; }
int RvxGetZimusyoInitValue() { return 0; }

// --- values that depend on something ---------------------------------------------

CCmxIsValueBCD RvxGetSichousonKintouwariInitValue()
{
    return ForeignModuleAmounts() ? CCmxIsValueBCD("3000") : CCmxIsValueBCD();
}

CCmxIsValueBCD RvxGetTodoufukenKintouwariInitValue()
{
    return ForeignModuleAmounts() ? CCmxIsValueBCD("1000") : CCmxIsValueBCD();
}

int RvxGetNoufuKanriKubunInitValue(int key)
{
    for (const TRvxNoufuKanriKubun& row : kNoufuKanriKubun)
        if (row.key == key)
            return row.value;
    return 0;
}

int RvxGetInitValue_Nenbunto(int taxCode, int periodKind)
{
    const TRvxNenbuntoTbl* row = TaxRow(taxCode);
    if (row == nullptr || periodKind < 0 || periodKind >= kPeriodKinds)
        return 0;
    if (periodKind == 0 || row->disabled[periodKind] != 0)
        return row->initialKind;
    return periodKind;
}

int RvxIsDisable_Nenbunto(int taxCode, int periodKind)
{
    const TRvxNenbuntoTbl* row = TaxRow(taxCode);
    if (row == nullptr || periodKind < 0 || periodKind >= kPeriodKinds)
        return 0;
    return row->disabled[periodKind];
}

int RvxIsDisable_Nenbunto_FromToInput(int periodKind, int part)
{
    if (part < 0 || part >= kPeriodParts)
        return 0;
    for (const TRvxNenbuntoInputTbl& row : kNenbuntoInput)
        if (row.periodKind == periodKind)
            return row.disabled[part];
    return 0;
}
