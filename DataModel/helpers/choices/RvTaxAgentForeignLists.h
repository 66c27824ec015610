// Choice lists of the tax agent's documents (which document, kind of agent,
// the additional-entry lines of the accountant's statements, taxes covered by
// a power of attorney and how their period is given, the content of the
// authorisation), of the documents issued by other parties for e-filing, of
// the request for correction, and of the foreign-national sheets and the
// firm-customised foreign module (filing instruction, residence form,
// employee or director, gross-up, resident-tax output, method of entry,
// payment output, collection method, standard remarks). Several lists of the
// foreign module carry English default texts.
//
// Items store positions; the members follow RvChoiceList.h: "Sentaku" members
// and the bare item forms take (item ID, row) and give the code of the stored
// position or -1, "Select" and "Index" give the position of a code, "Value"
// gives the code of a position, "String" the text of a position,
// "StringList" and "ValueList" one element per row (null where the row's
// default text is empty). Members that are not named below do not exist for
// that list.
#pragma once

#include "DataModel/helpers/choices/RvChoiceList.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueString.h"

#include <vector>

// The lists themselves, for callers that need a generic operation.
namespace RvxSentaku {
extern const TRvxSentakuTbl ZeimuDairiSheet[];
extern const TRvxSentakuTbl ZeimuDairinin[];
extern const TRvxSentakuTbl TuikaKisaiZEM050A[];
extern const TRvxSentakuTbl TuikaKisaiZEM090A[];
extern const TRvxSentakuTbl ZeimuDairiZeimoku[];
extern const TRvxSentakuTbl ZeimuDairiNembunto[];
extern const TRvxSentakuTbl IninNaiyoKubun[];
extern const TRvxSentakuTbl D8010[];
extern const TRvxSentakuTbl FilingInstruction[];
extern const TRvxSentakuTbl JyuminSyuturyokuUmu[];
extern const TRvxSentakuTbl GrossUpUmu[];
extern const TRvxSentakuTbl GaikokuKyojyukeitai[];
extern const TRvxSentakuTbl GaikokuSyugyo[];
extern const TRvxSentakuTbl GaikokuSheetSelectSyugyo[];
extern const TRvxSentakuTbl GaikokuKisaiHouhou[];
extern const TRvxSentakuTbl GaikokuNouzeiSyuturyoku[];
extern const TRvxSentakuTbl CyousyuHou[];
extern const TRvxSentakuTbl TokkiTeikeibun[];
extern const TRvxSentakuTbl KD0010[];
}  // namespace RvxSentaku

// ZeimuDairiSheet: Which document of the tax agent.
int RvxGetZeimuDairiSheet(int id, int row);
CString RvxGetZeimuDairiSheetString(int position);
int RvxGetZeimuDairiSheetValue(int position);

// ZeimuDairinin: Kind of tax agent.
int RvxGetZeimuDairinin(int id, int row);
CString RvxGetZeimuDairininString(int position);

// TuikaKisaiZEM050A, TuikaKisaiZEM090A: Additional-entry lines of the two
// accountant's statements. The SentakuString members give "" where the text
// is "該当なし" (does not apply); the String members give it as it is.
int RvxGetTuikaKisaiZEM050A(int id, int row);
int RvxGetTuikaKisaiZEM050ASelect(int code);
CString RvxGetTuikaKisaiZEM050ASentakuString(int position);
CString RvxGetTuikaKisaiZEM050AString(int position);
int RvxGetTuikaKisaiZEM090A(int id, int row);
int RvxGetTuikaKisaiZEM090ASelect(int code);
CString RvxGetTuikaKisaiZEM090ASentakuString(int position);
CString RvxGetTuikaKisaiZEM090AString(int position);

// ZeimuDairiZeimoku: Tax covered by the power of attorney (the tax code of the
// period tables of RvInitialValues.h).
int RvxGetZeimuDairiZeimokuSelect(int code);
int RvxGetZeimuDairiZeimokuSentaku(int id, int row);
CString RvxGetZeimuDairiZeimokuString(int position);
std::vector<CCmxIsValueString> RvxGetZeimuDairiZeimokuStringList();
int RvxGetZeimuDairiZeimokuInitValue();  // initial position 0

// ZeimuDairiNembunto: How the period of a tax is given (the period kind).
int RvxGetZeimuDairiNembuntoSelect(int code);
int RvxGetZeimuDairiNembuntoSentaku(int id, int row);
CString RvxGetZeimuDairiNembuntoString(int position);
int RvxGetZeimuDairiNembuntoInitValue();  // initial position 0

// IninNaiyoKubun: Content of the authorisation.
int RvxGetIninNaiyoKubunSelect(int code);
int RvxGetIninNaiyoKubunSentaku(int id, int row);
CString RvxGetIninNaiyoKubunString(int position);
std::vector<CCmxIsValueString> RvxGetIninNaiyoKubunStringList();
int RvxGetIninNaiyoKubunInitValue();  // initial position 0

// D8010 (also DaisanshaSheet): Documents issued by other parties; positions 0
// to 5 are the document codes 10, 3, 4, 5, 6, 7.
std::vector<CCmxIsValueString> RvxGetD8010StringList();
std::vector<CCmxIsValueBCD> RvxGetD8010ValueList();
CString RvxGetDaisanshaSheetString(int position);
int RvxGetDaisanshaSheetValue(int position);

// FilingInstruction: Filing instruction of the foreign module; position 0 is code 1.
int RvxGetFilingInstructionSentaku(int id, int row);
CString RvxGetFilingInstructionString(int position);
int RvxGetFilingInstructionInitValue();  // initial position 0

// JyuminSyuturyokuUmu: Resident-tax output.
int RvxGetJyuminSyuturyokuUmuSentaku(int id, int row);
CString RvxGetJyuminSyuturyokuUmuString(int position);
int RvxGetJyuminSyuturyokuUmuInitValue();  // initial position 0

// GrossUpUmu: Gross-up or not; the sheet carries the texts.
int RvxGetGrossUpUmuSentaku(int id, int row);

// GaikokuKyojyukeitai: Residence form (non-permanent, permanent, non-resident).
// SentakuName with an item reads a code from the item and gives the row's
// default text as it stands (not localised); "" for a null item or an unknown code.
int RvxGetGaikokuKyojyukeitaiIndex(int code);
int RvxGetGaikokuKyojyukeitaiSentaku(int id, int row);
CString RvxGetGaikokuKyojyukeitaiSentakuName(int code);
CString RvxGetGaikokuKyojyukeitaiSentakuName(int id, int row);
CString RvxGetGaikokuKyojyukeitaiString(int position);
int RvxGetGaikokuKyojyukeitaiInitValue();  // initial position 0

// GaikokuSyugyo: Employee or director; SentakuName as for the residence form.
int RvxGetGaikokuSyugyoSentaku(int id, int row);
CString RvxGetGaikokuSyugyoSentakuName(int id, int row);
CString RvxGetGaikokuSyugyoString(int position);
int RvxGetGaikokuSyugyoInitValue();  // initial position 0

// GaikokuSheetSelectSyugyo: Employee or director, in full.
CString RvxGetGaikokuSheetSelectSyugyoString(int position);

// GaikokuKisaiHouhou: Method of entry of the foreign-national sheets; the sheet carries the texts.
int RvxGetGaikokuKisaiHouhouSentaku(int id, int row);
int RvxGetGaikokuKisaiHouhouInitValue();  // initial position 0

// GaikokuNouzeiSyuturyoku: Payment output; the sheet carries the texts.
int RvxGetGaikokuNouzeiSyuturyokuSentaku(int id, int row);
int RvxGetGaikokuNouzeiSyuturyokuInitValue();  // initial position 0

// CyousyuHou: Collection method of the resident tax (item 25193); the sheet carries the texts.
int RvxGetCyousyuHouSelect(int code);
int RvxGetCyousyuHouSentaku(int id, int row);
int RvxGetCyousyuHouInitValue();  // initial position 0

// TokkiTeikeibun: Standard remarks.
int RvxGetTokkiTeikeibunSentaku(int id, int row);
CString RvxGetTokkiTeikeibunString(int position);

// KD0010 (also KouseiSheet): Documents of the request for correction.
std::vector<CCmxIsValueString> RvxGetKD0010StringList();
std::vector<CCmxIsValueBCD> RvxGetKD0010ValueList();
CString RvxGetKouseiSheetString(int position);
int RvxGetKouseiSheetValue(int position);
