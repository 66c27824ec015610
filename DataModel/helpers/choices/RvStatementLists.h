// Choice lists of the financial statements and their detail tables (row
// attribute, how a subtotal is computed, kind of rented property,
// depreciation method, bad-debt rate, the doctors' attachment, use of a
// building), the blue-return special deduction, the consumption-tax business
// classes and rates, the housing-loan transfer choice of the attached table,
// and the lists of the special-measure statements (law applied, replacement
// by expropriation or exchange, inheritance shares, disaster relief,
// duplicate application, deduction rates, same-year acquisition kinds).
// Beside them: the subtotal range of the rental rows.
//
// Items store positions; the members follow RvChoiceList.h: "Sentaku" members
// take (item ID, row) and give the code of the stored position or -1,
// "Select" gives the position of a code, "Value" gives the code of a position
// (or, with an item ID and a row, of the stored position), "String" gives the
// text of a position. Members that are not named below do not exist for that
// list.
#pragma once

#include "DataModel/helpers/choices/RvChoiceList.h"
#include "platform/mfc/CString.h"

// The lists themselves, for callers that need a generic operation. The list of
// same-year acquisition kinds, "0810DouNenShutokuKubun" to its members, is
// DouNenShutokuKubun0810 here (a name can not begin with a digit).
namespace RvxSentaku {
extern const TRvxSentakuTbl Hou[];
extern const TRvxSentakuTbl FuhyouTenki[];
extern const TRvxSentakuTbl Syuuyou[];
extern const TRvxSentakuTbl KazeiKubun[];
extern const TRvxSentakuTbl JigyouKubun[];
extern const TRvxSentakuTbl TokureiSyousai[];
extern const TRvxSentakuTbl GyouZokusei[];
extern const TRvxSentakuTbl KeisanHouhou[];
extern const TRvxSentakuTbl AoiroTokubetuKoujyo[];
extern const TRvxSentakuTbl Syoukyaku[];
extern const TRvxSentakuTbl SyoukyakuShort[];
extern const TRvxSentakuTbl FudousanGyouZokusei[];
extern const TRvxSentakuTbl FudousanKeisanHouhou[];
extern const TRvxSentakuTbl KasiieKasiti[];
extern const TRvxSentakuTbl Kasidaore[];
extern const TRvxSentakuTbl SinryouWariai[];
extern const TRvxSentakuTbl ChouseiSettei[];
extern const TRvxSentakuTbl Youto[];
extern const TRvxSentakuTbl SetteiGenkaSyokyaku[];
extern const TRvxSentakuTbl SetteiGenkaZanzon[];
extern const TRvxSentakuTbl HoteiShiteiKubun[];
extern const TRvxSentakuTbl ChofukuTekiyo[];
extern const TRvxSentakuTbl SaigaiGenmenTekiyou[];
extern const TRvxSentakuTbl WariaiSettei[];
extern const TRvxSentakuTbl ShohizeiRitsu[];
extern const TRvxSentakuTbl DouNenShutokuKubun0810[];
}  // namespace RvxSentaku

// The row attribute item of the rental rows (0 detail row, 1 subtotal row).
constexpr int RVX_FUDOUSAN_GYOUZOKUSEI_ID = 3800;

// Hou: The law applied: Income Tax Act, Special Taxation Measures Act, Earthquake Special Act.
int RvxGetHouSentaku(int id, int row);
CString RvxGetHouString(int position);
int RvxGetHouInitValue();  // initial position 0

// FuhyouTenki: Where the housing-loan annex's lines (14) and (16) go.
int RvxGetFuhyouTenkiSentaku(int id, int row);
CString RvxGetFuhyouTenkiString(int position);
int RvxGetFuhyouTenkiInitValue();  // initial position 0

// Syuuyou: Replacement by expropriation or not.
int RvxGetSyuuyouSentaku(int id, int row);
CString RvxGetSyuuyouString(int position);
int RvxGetSyuuyouInitValue();  // initial position 0

// KazeiKubun: Taxable or not, for the consumption tax.
int RvxGetKazeiKubunSentaku(int id, int row);
CString RvxGetKazeiKubunString(int position);
int RvxGetKazeiKubunInitValue();  // initial position 0

// JigyouKubun: Business class of the simplified consumption tax.
int RvxGetJigyouKubunSentaku(int id, int row);
CString RvxGetJigyouKubunString(int position);
int RvxGetJigyouKubunInitValue();  // initial position 1, first class

// TokureiSyousai: Exchange or replacement by expropriation.
int RvxGetTokureiSyousaiSentaku(int id, int row);
CString RvxGetTokureiSyousaiString(int position);

// GyouZokusei: Row attribute of a detail table: detail row or subtotal row.
int RvxGetGyouZokuseiCount();
int RvxGetGyouZokuseiSelect(int code);
CString RvxGetGyouZokuseiString(int position);
CString RvxGetGyouZokuseiString(int id, int row);
CString RvxGetGyouZokuseiStringFromValue(int code);
int RvxGetGyouZokuseiValue(int position);
int RvxGetGyouZokuseiValue(int id, int row);
int RvxGetGyouZokuseiSentaku(int id, int row);
void RvxInitGyouZokuseiList(int id);
int RvxSetGyouZokuseiValue(int id, int row, int code);

// KeisanHouhou: How a subtotal row is computed.
int RvxGetKeisanHouhouCount();
int RvxGetKeisanHouhouSelect(int code);
int RvxGetKeisanHouhouSentaku(int id, int row);
CString RvxGetKeisanHouhouString(int position);
CString RvxGetKeisanHouhouString(int id, int row);
CString RvxGetKeisanHouhouStringFromValue(int code);
int RvxGetKeisanHouhouValue(int position);
int RvxGetKeisanHouhouValue(int id, int row);
void RvxInitKeisanHouhouList(int id);
int RvxSetKeisanHouhouValue(int id, int row, int code);

// AoiroTokubetuKoujyo: Amount of the blue-return special deduction.
int RvxGetAoiroTokubetuKoujyoCount();
int RvxGetAoiroTokubetuKoujyoSelect(int code);
CString RvxGetAoiroTokubetuKoujyoString(int position);
CString RvxGetAoiroTokubetuKoujyoString(int id, int row);
CString RvxGetAoiroTokubetuKoujyoStringFromValue(int code);
int RvxGetAoiroTokubetuKoujyoValue(int position);
int RvxGetAoiroTokubetuKoujyoValue(int id, int row);
void RvxInitAoiroTokubetuKoujyoList(int id);
int RvxSetAoiroTokubetuKoujyoValue(int id, int row, int code);

// Syoukyaku: Depreciation method. The short names come from a list of their
// own (SyoukyakuShort), by code 1 to 5.
int RvxGetSyoukyakuSentaku(int id, int row);
CString RvxGetSyoukyakuString(int position);
CString RvxGetSyoukyakuShortString(int code);
int RvxGetSyoukyakuInitValue();  // initial position 0

// FudousanGyouZokusei: Row attribute of the rental rows.
int RvxGetFudousanGyouZokuseiSentaku(int id, int row);
int RvxGetFudousanGyouZokuseiInitValue();  // initial position 0
// The caption of a subtotal row of the rental rows.
CString RvxGetFudousanKasiieKasitiString();
// The subtotal range of the row `row`: from is the row after the nearest
// earlier subtotal row (item 3800 holding the subtotal attribute), or row 0
// when there is none, and to is `row`. 1 when from < to (the range holds a
// row above `row`), else 0. The rental rows sum the range with `row` itself
// included.
int RvxGetFudousanSyukeiFromIndex(int row, int& from, int& to);

// FudousanKeisanHouhou: How a subtotal of the rental rows is computed.
int RvxGetFudousanKeisanHouhouSentaku(int id, int row);
CString RvxGetFudousanKeisanHouhouString(int position);
int RvxGetFudousanKeisanHouhouInitValue();  // initial position 0

// KasiieKasiti: Kind of rented property.
int RvxGetKasiieKasitiSentaku(int id, int row);
CString RvxGetKasiieKasitiString(int position);
int RvxGetKasiieKasitiInitValue();  // initial position 0

// Kasidaore: Rate of the bad-debt reserve.
int RvxGetKasidaoreSentaku(int id, int row);
CString RvxGetKasidaoreString(int position);
int RvxGetKasidaoreInitValue();  // initial position 0

// SinryouWariai: Ratio of the doctors' attachment: by days of treatment or by revenue.
int RvxGetSinryouWariaiSentaku(int id, int row);
int RvxGetSinryouWariaiInitValue();  // initial position 0

// ChouseiSettei: Field of medicine of the doctors' attachment.
int RvxGetChouseiSetteiSentaku(int id, int row);
int RvxGetChouseiSetteiInitValue();  // initial position 2

// Youto: Use of a building; position 0 is code 1.
int RvxGetYoutoSentaku(int id, int row);
CString RvxGetYoutoString(int position);
int RvxGetYoutoInitValue();  // initial position 0

// SetteiGenkaSyokyaku, SetteiGenkaZanzon: Depreciation settings whose texts the dialog carries.
int RvxGetSetteiGenkaSyokyakuSentaku(int id, int row);
int RvxGetSetteiGenkaSyokyakuInitValue();  // initial position 0
int RvxGetSetteiGenkaZanzonSentaku(int id, int row);
int RvxGetSetteiGenkaZanzonInitValue();  // initial position 1

// HoteiShiteiKubun: Statutory or designated inheritance share; position 0 is code 1.
int RvxGetHoteiShiteiKubunSentaku(int id, int row);
CString RvxGetHoteiShiteiKubunString(int position);

// ChofukuTekiyo: Duplicate application.
int RvxGetChofukuTekiyoSentaku(int id, int row);
CString RvxGetChofukuTekiyoString(int position);

// SaigaiGenmenTekiyou: Disaster relief applied or not; position 0 is code 1.
int RvxGetSaigaiGenmenTekiyouSentaku(int id, int row);
CString RvxGetSaigaiGenmenTekiyouString(int position);

// WariaiSettei: Deduction rate.
int RvxGetWariaiSetteiSentaku(int id, int row);
CString RvxGetWariaiSetteiString(int position);

// ShohizeiRitsu: Consumption-tax rate; the dialog carries the texts.
int RvxGetShohizeiRitsuSentaku(int id, int row);

// 0810DouNenShutokuKubun: Same-year acquisition kind; position 0 is code 1; the dialog carries the texts.
int RvxGet0810DouNenShutokuKubunCount();
int RvxGet0810DouNenShutokuKubunSelect(int code);
CString RvxGet0810DouNenShutokuKubunString(int position);
CString RvxGet0810DouNenShutokuKubunString(int id, int row);
CString RvxGet0810DouNenShutokuKubunStringFromValue(int code);
int RvxGet0810DouNenShutokuKubunValue(int position);
int RvxGet0810DouNenShutokuKubunValue(int id, int row);
void RvxInit0810DouNenShutokuKubunList(int id);
int RvxSet0810DouNenShutokuKubunValue(int id, int row, int code);
