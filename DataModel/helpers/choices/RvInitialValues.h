// Initial values of the choice and check items whose rows the dialogs carry
// (check boxes, option groups and combo boxes), the two amounts that follow
// the foreign module's configuration, the management code of the payment
// rows, and the tables of the power of attorney that decide which period
// kinds a tax allows, which one it starts with and which parts of the period
// each kind lets the user enter.
//
// The initial positions of the choice lists stand beside their lists.
#pragma once

#include "values/CmxIsValueBCD.h"

// --- constants ---------------------------------------------------------------------

int RvxGetChouseiRituInitValue();         // 85
int RvxGetJigyouSenyouWariaiInitValue();  // 100
int RvxGetSyoukyakuKikanInitValue();      // 12

// Each of these gives 1.
int RvxGetDIDOGroupNoInitValue();
int RvxGetGaikokuInitValue();
int RvxGetGaikokuButaniInitValue();
int RvxGetImportTaisyouKoumokuInitValue();
int RvxGetImportTaisyouRanInitValue();
int RvxGetKUButaniInitValue();
int RvxGetKUEigyouInitValue();
int RvxGetKUFudouInitValue();
int RvxGetKUNougyouInitValue();
int RvxGetKUSonotaInitValue();
int RvxGetKakuteiSinkokusyoA1InitValue();
int RvxGetKakuteiSinkokusyoA2InitValue();
int RvxGetKakuteiSinkokusyoB1InitValue();
int RvxGetKakuteiSinkokusyoB2InitValue();
int RvxGetSIButaniInitValue();

// Each of these gives 0.
int RvxGetAoiroFudousanInitValue();
int RvxGetAoiroIppanEigyouInitValue();
int RvxGetAoiroIppanSonotaInitValue();
int RvxGetAoiroNougyouInitValue();
int RvxGetBeforeH10KyojyuusyaSiyouInitValue();
int RvxGetBunrikazeiTankiJyoutoSyotokuZeigakuInitValue();
int RvxGetC3KakkoInitValue();
int RvxGetEnnouInitValue();
int RvxGetGaikokuIconInitValue();
int RvxGetHatakeInitValue();
int RvxGetHendouRinjiSyotokuHeikinkazeiInitValue();
int RvxGetHyoujunInitValue();
int RvxGetImportCyouhyoInitValue();
int RvxGetIryouKoujyoInitValue();
int RvxGetJigyouInitValue();
int RvxGetJigyouSikinInitValue();
int RvxGetJutakuTokubetuKoujoInitValue();
int RvxGetJyoutoSyotokuUtiwakesyoInitValue();
int RvxGetKUKeisikiInitValue();
int RvxGetKUOCRInitValue();
int RvxGetKUOCRKeisikiInitValue();
int RvxGetKabusikiJyoutoSyotokuKingakuInitValue();
int RvxGetKabusikiJyoutoSyotokuTokuteiInitValue();
int RvxGetKafuInitValue();
int RvxGetKainushiInitValue();
int RvxGetKakuteiSinkokusyo3InitValue();
int RvxGetKakuteiSinkokusyo4InitValue();
int RvxGetKakuteiSinkokusyo5InitValue();
int RvxGetKakuteiSinkokusyoFuhyouInitValue();
int RvxGetKashitukeInitValue();
int RvxGetKingakuUmuInitValue();
int RvxGetKinrouGakuseiInitValue();
int RvxGetKinzokuInitValue();
int RvxGetKouzouSonotaInitValue();
int RvxGetKriireInitValue();
int RvxGetKyojuuInitValue();
int RvxGetKyotakuInitValue();
int RvxGetMansyonInitValue();
int RvxGetMiriyouInitValue();
int RvxGetMokotuInitValue();
int RvxGetMokuzouInitValue();
int RvxGetRiyouSonotaInitValue();
int RvxKeikaSotiInitValue();
int RvxSinsaiHisaisyaInitValue();
int RvxTaTodouhukenJimusyoInitValue();
int RvxGetSIOCRInitValue();
int RvxGetSanrinInitValue();
int RvxGetShisanInitValue();
int RvxGetSityouZeiChkInitValue();
int RvxGetSyakutiInitValue();
int RvxGetSyotokuUtiwakesyoInitValue();
int RvxGetSyuusiIppanEigyouInitValue();
int RvxGetSyuusiIppanFudousanInitValue();
int RvxGetSyuusiIppanNougyouInitValue();
int RvxGetSyuusiIppanSonotaInitValue();
int RvxGetTaInitValue();
int RvxGetTaisinkaisyuTokubetukoujyogakuInitValue();
int RvxGetTakutiInitValue();
int RvxGetTatemonoSonotaInitValue();
int RvxGetTekotuInitValue();
int RvxGetTenpoInitValue();
int RvxGetTintairyouCheckInitValue();
int RvxGetTodoufukenZeiChkInitValue();
int RvxGetTokubetukoujyogakuKeisanInitValue();
int RvxGetTokubetukoujyogakuSinkokusyoJyuminInitValue();
int RvxGetTokuteiIgaiSotihouInitValue();
int RvxGetTokuteiIgaiSyohouInitValue();
int RvxGetTokuteiKafuInitValue();
int RvxGetTotiSonotaInitValue();
int RvxGetUriSonotaInitValue();
int RvxGetUtiOCRInitValue();
int RvxGetZasyuInitValue();
int RvxGetZimusyoInitValue();

// --- values that depend on something ---------------------------------------------

// 3000 when the configuration mode of the foreign module (RvxGetCustomMode)
// is 1 or 2, otherwise a null amount.
CCmxIsValueBCD RvxGetSichousonKintouwariInitValue();
// 1000 under the same condition, otherwise a null amount.
CCmxIsValueBCD RvxGetTodoufukenKintouwariInitValue();
// key + 1 for the keys 0 to 14; 0 for any other key.
int RvxGetNoufuKanriKubunInitValue(int key);

// The period tables of the power of attorney. The tax code is a code of the
// list ZeimuDairiZeimoku (0 blank to 14 other entry), the period kind a code
// of ZeimuDairiNembunto (0 not chosen, 1 business year, 2 year, 3 year and
// month, 4 date, 5 free entry), the input part 0 year, 1 month, 2 day, 3 the
// end of a span, 4 the free text.

// The period kind to show for the tax: for kind 0 the tax's initial kind; for
// kinds 1 to 5 the kind itself when the tax allows it, else the tax's initial
// kind; 0 for a tax code without a row or a kind outside 0 to 5.
int RvxGetInitValue_Nenbunto(int taxCode, int periodKind);
// 1 when the period kind is disabled for the tax; 0 when it is allowed, for a
// tax code without a row and for a kind outside 0 to 5.
int RvxIsDisable_Nenbunto(int taxCode, int periodKind);
// 1 when the input part is disabled for the period kind; 0 when it is
// enabled, for a kind without a row and for a part outside 0 to 4.
int RvxIsDisable_Nenbunto_FromToInput(int periodKind, int part);
