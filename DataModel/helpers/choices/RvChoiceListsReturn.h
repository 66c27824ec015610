// Choice lists of the return, the taxpayer, the dependants and the spouse:
// form and filing kind, blue or white return, jurisdiction, telephone kinds,
// sex, widowhood, disability, the spouse and dependant dialogs (relation kind,
// deduction category, dependants abroad, fixed-amount tax reduction), the
// resident-tax collection and a few yes/no choices.
//
// Items store positions; the members below follow RvChoiceList.h: "Sentaku"
// members take (item ID, row) and give the code of the stored position or -1,
// "Index" and "Select" give the position of a code, "Value" gives the code of
// a position (or, with an item ID and a row, of the stored position), "String"
// gives the text of a position. Members that are not named below do not exist
// for that list.
#pragma once

#include "DataModel/helpers/choices/RvChoiceList.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"

// A dependant's kind, the code of the four lists FuyouKubun*: each age band
// has its own list of positions.
enum RvFuyouKubun : int {
    RvFuyouKubunNone = -1,          // no row of the band's list has the position
    RvFuyouKubunIppan = 0,          // general
    RvFuyouKubunTokutei = 1,        // specified
    RvFuyouKubunRoujin = 2,         // elderly, other
    RvFuyouKubunDoukyoRoushin = 3,  // elderly parent living together
    RvFuyouKubunNensyou = 4,        // young
};

// The lists themselves, for callers that need a generic operation.
namespace RvxSentaku {
extern const TRvxSentakuTbl SinkokuKubun[];
extern const TRvxSentakuTbl SinkokuKubunText[];
extern const TRvxSentakuTbl SinkokuKubunOld[];
extern const TRvxSentakuTbl SinkokuJouhou[];
extern const TRvxSentakuTbl SinkokuJouhouText[];
extern const TRvxSentakuTbl AoSiroKubun[];
extern const TRvxSentakuTbl KankatuKubun[];
extern const TRvxSentakuTbl DenwaKubun[];
extern const TRvxSentakuTbl Gaito[];
extern const TRvxSentakuTbl Seibetu[];
extern const TRvxSentakuTbl SyougaisyaKubun[];
extern const TRvxSentakuTbl KafuKubun[];
extern const TRvxSentakuTbl KoujyoHaiguusya[];
extern const TRvxSentakuTbl HaiguusyaSyougaisyaKubun[];
extern const TRvxSentakuTbl HaigushaShotokuChosei[];
extern const TRvxSentakuTbl HaigushaTeigakuGenzei[];
extern const TRvxSentakuTbl HaigushaSheetView[];
extern const TRvxSentakuTbl HaigushaShinzokuKubun[];
extern const TRvxSentakuTbl FuyouKubunTokutei[];
extern const TRvxSentakuTbl FuyouKubunRounensya[];
extern const TRvxSentakuTbl FuyouKubunIppan[];
extern const TRvxSentakuTbl FuyouKubunNensyou[];
extern const TRvxSentakuTbl FuyouSyougaisyaKubun[];
extern const TRvxSentakuTbl FuyouSyougaisyaKubunRoshin[];
extern const TRvxSentakuTbl FuyouHikyojushaKubun[];
extern const TRvxSentakuTbl FuyouHikyojushaShogaishaKubun[];
extern const TRvxSentakuTbl FuyouHikyojushaHiShogaishaKubun[];
extern const TRvxSentakuTbl FuyouHikyojushaKubunBlank[];
extern const TRvxSentakuTbl FuyoSheetView[];
extern const TRvxSentakuTbl FuyoTeigakuGenzei[];
extern const TRvxSentakuTbl FuyoShinzokuKubun[];
extern const TRvxSentakuTbl Juuminzei[];
extern const TRvxSentakuTbl JuuminzeiKyuuyo[];
extern const TRvxSentakuTbl Kaigyou[];
extern const TRvxSentakuTbl Umu[];
extern const TRvxSentakuTbl KoujoSyoumei[];
extern const TRvxSentakuTbl JushoKubun[];
extern const TRvxSentakuTbl YesNo[];
}  // namespace RvxSentaku

// SinkokuKubun: Return form, A or B.
int RvxGetSinkokuKubunIndex(int code);
int RvxGetSinkokuKubunSentaku(int id, int row);
int RvxGetSinkokuKubunValue(int position);
int RvxGetSinkokuKubunInitValue();  // initial position 1, form B

// SinkokuKubunText: The text members of SinkokuKubun read a list of their own under the
// same positions: the filing kind (final, amended or corrected), not the form.
CString RvxGetSinkokuKubunString(int position);
CString RvxGetSinkokuKubunStringFromValue(int code);

// SinkokuKubunOld: Filing kind in the older wording.
CString RvxGetSinkokuKubunOldString(int position);
CString RvxGetSinkokuKubunOldStringFromValue(int code);

// SinkokuJouhou: Kind of return: general, separate taxation, loss; positions start at 1.
int RvxGetSinkokuJouhouSentaku(int id, int row);
int RvxGetSinkokuJouhouValue(int position);
int RvxGetSinkokuJouhouInitValue();  // initial position 1, general

// SinkokuJouhouText: The texts of the kinds of return, the same rows held as a list of their own.
CString RvxGetSinkokuJouhouString(int position);

// AoSiroKubun: Blue or white return.
int RvxGetAoSiroKubunSentaku(int id, int row);
CString RvxGetAoSiroKubunSentakuString(int position);
int RvxGetAoSiroKubunValue(int position);
int RvxGetAoSiroKubunInitValue();  // initial position 1 (white) when the foreign-tax add-on is on, else 0 (blue)

// KankatuKubun: What the tax office's jurisdiction rests on: domicile, residence or place of business.
int RvxGetKankatuKubunSentaku(int id, int row);
CString RvxGetKankatuKubunString(int position);
int RvxGetKankatuKubunStringNumber();

// DenwaKubun: Kind of telephone number, of the taxpayer and of the place of business.
int RvxGetDenwaKubunSentaku(int id, int row);
CString RvxGetDenwaKubunString(int position);
int RvxGetJigyousyoDenwaKubunSentaku(int id, int row);
CString RvxGetJigyousyoDenwaKubunString(int position);
int RvxGetDenwaKubunInitValue();  // initial position 0

// Gaito: Does not apply / applies.
int RvxGetGaitoCount();
int RvxGetGaitoSelect(int code);
CString RvxGetGaitoString(int position);
CString RvxGetGaitoString(int id, int row);
CString RvxGetGaitoStringFromValue(int code);
int RvxGetGaitoValue(int position);
int RvxGetGaitoValue(int id, int row);
void RvxInitGaitoList(int id);
int RvxSetGaitoValue(int id, int row, int code);

// Seibetu: Sex; the codes start at 1 (position 0 is code 1).
int RvxGetSeibetuIndex(int code);
int RvxGetSeibetuSentaku(int id, int row);
CString RvxGetSeibetuString(int position);
int RvxGetSeibetuValue(int position);
CCmxIsValueBCD RvxGetSeibetuInitValue();  // initial value: a null amount: no sex chosen

// SyougaisyaKubun: The taxpayer's disability.
int RvxGetSyougaisyaKubunSentaku(int id, int row);
CString RvxGetSyougaisyaKubunString(int position);
int RvxGetSyougaisyaKubunInitValue();  // initial position 0

// KafuKubun: Reason of widowhood.
int RvxGetKafuKubunSentaku(int id, int row);
CString RvxGetKafuKubunString(int position);
int RvxGetKafuKubunInitValue();  // initial position 0

// KoujyoHaiguusya: Whether the spouse is a spouse for the deduction.
int RvxGetKoujyoHaiguusyaSentaku(int id, int row);
CString RvxGetKoujyoHaiguusyaString(int position);
int RvxGetKoujyoHaiguusyaInitValue();  // initial position 0

// HaiguusyaSyougaisyaKubun: The spouse's disability.
int RvxGetHaiguusyaSyougaisyaKubunSentaku(int id, int row);
CString RvxGetHaiguusyaSyougaisyaKubunString(int position);
int RvxGetHaiguusyaSyougaisyaKubunInitValue();  // initial position 0

// HaigushaShotokuChosei: The spouse in the income-amount adjustment deduction.
CString RvxGetHaigushaShotokuChoseiString(int code);
CString RvxGetHaigushaShotokuChoseiString(int id, int row);

// HaigushaTeigakuGenzei: The spouse in the fixed-amount tax reduction.
int RvxGetHaigushaTeigakuGenzeiSentaku(int id, int row);
CString RvxGetHaigushaTeigakuGenzeiString(int position);
int RvxGetHaigushaTeigakuGenzeiInitValue();  // initial position 0

// HaigushaSheetView: Whether the spouse is a subject of the sheet.
CString RvxGetHaigushaSheetViewString(int code);
CString RvxGetHaigushaSheetViewString(int id, int row);

// HaigushaShinzokuKubun: Relation kind of the spouse.
int RvxGetHaigushaShinzokuKubunIndex(int code);
int RvxGetHaigushaShinzokuKubunSentaku(int id, int row);
CString RvxGetHaigushaShinzokuKubunString(int position);
int RvxGetHaigushaShinzokuKubunInitValue();  // initial position 0

// FuyouKubunTokutei: Dependant kind in the specified age band (code 1).
int RvxGetFuyouKubunTokuteiIndex(int code);
RvFuyouKubun RvxGetFuyouKubunTokuteiSentaku(int id, int row);
CString RvxGetFuyouKubunTokuteiString(int position);
int RvxGetFuyouKubunTokuteiInitValue();  // initial position 0

// FuyouKubunRounensya: Dependant kind in the elderly age band (codes 2 and 3).
int RvxGetFuyouKubunRounensyaIndex(int code);
RvFuyouKubun RvxGetFuyouKubunRounensyaSentaku(int id, int row);
CString RvxGetFuyouKubunRounensyaString(int position);
int RvxGetFuyouKubunRounensyaInitValue();  // initial position 1, elderly parent living together

// FuyouKubunIppan: Dependant kind in the general age band (code 0).
int RvxGetFuyouKubunIppanIndex(int code);
RvFuyouKubun RvxGetFuyouKubunIppanSentaku(int id, int row);
CString RvxGetFuyouKubunIppanString(int position);
int RvxGetFuyouKubunIppanInitValue();  // initial position 0

// FuyouKubunNensyou: Dependant kind in the young age band (code 4).
int RvxGetFuyouKubunNensyouIndex(int code);
RvFuyouKubun RvxGetFuyouKubunNensyouSentaku(int id, int row);
CString RvxGetFuyouKubunNensyouString(int position);
int RvxGetFuyouKubunNensyouInitValue();  // initial position 0

// FuyouSyougaisyaKubun: A dependant's disability.
int RvxGetFuyouSyougaisyaKubunIndex(int code);
int RvxGetFuyouSyougaisyaKubunSentaku(int id, int row);
CString RvxGetFuyouSyougaisyaKubunString(int position);
int RvxGetFuyouSyougaisyaKubunInitValue();  // initial position 0

// FuyouSyougaisyaKubunRoshin: A dependant's disability, without the special row (code 3 at position 2).
int RvxGetFuyouSyougaisyaKubunRoshinIndex(int code);
int RvxGetFuyouSyougaisyaKubunRoshinSentaku(int id, int row);
CString RvxGetFuyouSyougaisyaKubunRoshinString(int position);

// FuyouHikyojushaKubun: Dependant living abroad: under 30 or 70 and over.
int RvxGetFuyouHikyojushaKubunIndex(int code);
int RvxGetFuyouHikyojushaKubunSentaku(int id, int row);
CString RvxGetFuyouHikyojushaKubunString(int position);
int RvxGetFuyouHikyojushaKubunInitValue();  // initial position 0

// FuyouHikyojushaShogaishaKubun: Dependant living abroad who is disabled.
int RvxGetFuyouHikyojushaShogaishaKubunIndex(int code);
int RvxGetFuyouHikyojushaShogaishaKubunSentaku(int id, int row);
CString RvxGetFuyouHikyojushaShogaishaKubunString(int position);
int RvxGetFuyouHikyojushaShogaishaKubunInitValue();  // initial position 0

// FuyouHikyojushaHiShogaishaKubun: Dependant living abroad, not disabled: studying abroad or supported with 380,000 yen or more.
int RvxGetFuyouHikyojushaHiShogaishaKubunIndex(int code);
int RvxGetFuyouHikyojushaHiShogaishaKubunSentaku(int id, int row);
CString RvxGetFuyouHikyojushaHiShogaishaKubunString(int position);
int RvxGetFuyouHikyojushaHiShogaishaKubunInitValue();  // initial position 0

// FuyouHikyojushaKubunBlank: Dependant living abroad with no choice to make: one blank row.
int RvxGetFuyouHikyojushaKubunBlankIndex(int code);
int RvxGetFuyouHikyojushaKubunBlankSentaku(int id, int row);
CString RvxGetFuyouHikyojushaKubunBlankString(int position);
int RvxGetFuyouHikyojushaKubunBlankInitValue();  // initial position 0

// FuyoSheetView: Whether a dependant is a subject of the sheet; the codes start at 1.
int RvxGetFuyoSheetViewIndex(int code);
CString RvxGetFuyoSheetViewString(int position);
int RvxGetFuyoSheetViewValue(int id, int row);

// FuyoTeigakuGenzei: A dependant in the fixed-amount tax reduction.
int RvxGetFuyoTeigakuGenzeiSentaku(int id, int row);
CString RvxGetFuyoTeigakuGenzeiString(int position);
int RvxGetFuyoTeigakuGenzeiInitValue();  // initial position 0

// FuyoShinzokuKubun: Relation kind of a relative.
int RvxGetFuyoShinzokuKubunIndex(int code);
CString RvxGetFuyoShinzokuKubunString(int position);
int RvxGetFuyoShinzokuKubunValue(int id, int row);
int RvxGetFuyoShinzokuKubunInitValue();  // initial position 0

// Juuminzei: How the resident tax is collected.
int RvxGetJuuminzeiSelect(int code);
int RvxGetJuuminzeiSentaku(int id, int row);
int RvxGetJuuminzeiInitValue();  // initial position 2 when the foreign-tax add-on is on, else 0 (also when the setting can not be read)

// JuuminzeiKyuuyo: How the resident tax on salary income is collected.
int RvxGetJuuminzeiKyuuyoSelect(int code);
int RvxGetJuuminzeiKyuuyoSentaku(int id, int row);
int RvxGetJuuminzeiKyuuyoInitValue();  // initial position 1 when the foreign-tax add-on is on, else 0

// Kaigyou: Start or end of the business.
int RvxGetKaigyouSentaku(int id, int row);
CString RvxGetKaigyouString(int position);
int RvxGetKaigyouInitValue();  // initial position 0

// Umu: Exists / does not exist.
int RvxGetUmuSentaku(int id, int row);
CString RvxGetUmuString(int position);
int RvxGetUmuInitValue();  // initial position 1, exists

// KoujoSyoumei: Whether a deduction certificate is needed.
int RvxGetKoujoSyoumeiSentaku(int id, int row);
CString RvxGetKoujoSyoumeiString(int position);
int RvxGetKoujoSyoumeiInitValue();  // initial position 0

// JushoKubun: Kind of city of the address: designated city or other city.
int RvxGetJushoKubunCount();
int RvxGetJushoKubunSelect(int code);
CString RvxGetJushoKubunString(int position);
CString RvxGetJushoKubunString(int id, int row);
CString RvxGetJushoKubunStringFromValue(int code);
int RvxGetJushoKubunValue(int position);
int RvxGetJushoKubunValue(int id, int row);
void RvxInitJushoKubunList(int id);
int RvxSetJushoKubunValue(int id, int row, int code);

// YesNo: Three entries whose texts the dialogs carry.
int RvxGetYesNoSelect(int code);
int RvxGetYesNoSentaku(int id, int row);
int RvxGetYesNoSentakuInitValue();  // initial position 0
