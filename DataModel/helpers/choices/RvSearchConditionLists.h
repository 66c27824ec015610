// Choice lists of the search conditions: the search dialog of the record
// list (client code or name, kind of return, filing kind, blue or white,
// consulting date, remark, date saved, purpose of collection, period of use,
// business operator and fiscal year), the two lists of the import dialogs and
// the client-item list of the sibling product.
//
// In every one of them the code equals the position, so the filter built from
// a "Sentaku" member can use its result directly. The members follow
// RvChoiceList.h; a null or missing dialog item gives -1.
#pragma once

#include "DataModel/helpers/choices/RvChoiceList.h"
#include "platform/mfc/CString.h"

// The lists themselves, for callers that need a generic operation.
namespace RvxSentaku {
extern const TRvxSentakuTbl KensakuKojin[];
extern const TRvxSentakuTbl KensakuKoumoku[];
extern const TRvxSentakuTbl KensakuSinkoku[];
extern const TRvxSentakuTbl KensakuSKubun[];
extern const TRvxSentakuTbl KensakuSKubunOld[];
extern const TRvxSentakuTbl KensakuAoSiro[];
extern const TRvxSentakuTbl KensakuConsulting[];
extern const TRvxSentakuTbl KensakuRemark[];
extern const TRvxSentakuTbl HozonNengappi[];
extern const TRvxSentakuTbl SyusyuMokuteki[];
extern const TRvxSentakuTbl Riyokikan[];
extern const TRvxSentakuTbl BikoJigyosya[];
extern const TRvxSentakuTbl BikoNendo[];
extern const TRvxSentakuTbl TorikomiTaisyo[];
extern const TRvxSentakuTbl Kojinsyubetu[];
extern const TRvxSentakuTbl QmKomonsakiItem[];
}  // namespace RvxSentaku

// KensakuKojin: Text condition on the client: all, begins with, contains, does not contain.
int RvxGetKensakuKojinSelect(int code);
int RvxGetKensakuKojinSentaku(int id, int row);

// KensakuKoumoku: What the text condition searches: client code or name.
int RvxGetKensakuKoumokuSelect(int code);
int RvxGetKensakuKoumokuSentaku(int id, int row);
CString RvxGetKensakuKoumokuSentakuString(int position);

// KensakuSinkoku: Return form.
int RvxGetKensakuSinkokuSentaku(int id, int row);
CString RvxGetKensakuSinkokuSentakuString(int position);

// KensakuSKubun: Filing kind.
int RvxGetKensakuSKubunSentaku(int id, int row);
CString RvxGetKensakuSKubunSentakuString(int position);

// KensakuSKubunOld: Filing kind in the older wording.
int RvxGetKensakuSKubunOldSentaku(int id, int row);
CString RvxGetKensakuSKubunOldSentakuString(int position);

// KensakuAoSiro: Blue or white return.
int RvxGetKensakuAoSiroSentaku(int id, int row);
CString RvxGetKensakuAoSiroSentakuString(int position);

// KensakuConsulting: Consulting date.
int RvxGetKensakuConsultingSentaku(int id, int row);

// KensakuRemark: Remark text.
int RvxGetKensakuRemarkSentaku(int id, int row);

// HozonNengappi: Date saved.
int RvxGetHozonNengappiSentaku(int id, int row);

// SyusyuMokuteki: Purpose of collection.
int RvxGetSyusyuMokutekiSentaku(int id, int row);

// Riyokikan: Period of use.
int RvxGetRiyokikanSentaku(int id, int row);

// BikoJigyosya: Business operator: code or name.
int RvxGetBikoJigyosyaSentaku(int id, int row);
CString RvxGetBikoJigyosyaSentakuString(int position);

// BikoNendo: Fiscal year.
int RvxGetBikoNendoSentaku(int id, int row);

// TorikomiTaisyo: Import: what to take over.
int RvxGetTorikomiTaisyoSentaku(int id, int row);

// Kojinsyubetu: Import: which kinds of persons.
int RvxGetKojinsyubetuSentaku(int id, int row);
CString RvxGetKojinsyubetuSentakuString(int position);

// QmKomonsakiItem: The sibling product's client item: business operator code or name.
int RvxGetQmKomonsakiItemCount();
int RvxGetQmKomonsakiItemSelect(int code);
CString RvxGetQmKomonsakiItemString(int position);
CString RvxGetQmKomonsakiItemString(int id, int row);
CString RvxGetQmKomonsakiItemStringFromValue(int code);
int RvxGetQmKomonsakiItemValue(int position);
int RvxGetQmKomonsakiItemValue(int id, int row);
void RvxInitQmKomonsakiItemList(int id);
int RvxSetQmKomonsakiItemValue(int id, int row, int code);

// Initial positions of the search dialog's choice items: 0 for each, the
// first row ("すべて", or the first field searched).
int RvxGetKensakuKojinSentakuInitValue();
int RvxGetKensakuKoumokuSentakuInitValue();
int RvxGetKensakuAoSiroSentakuInitValue();
int RvxGetKensakuSKubunSentakuInitValue();
int RvxGetKensakuSKubunOldSentakuInitValue();
int RvxGetKensakuSinkokuSentakuInitValue();
