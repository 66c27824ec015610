// Choice lists of printing, output and entry methods: what the print dialog
// prints (data only or with the form), where to (printer or file), how many
// copies, which pages of the machine-readable forms and where the print
// position mark goes; the file format of the export dialogs; and how the
// detail tables of the statements and attachments are filled (transferred
// from another form or typed in, a carried total on the last row or a pointer
// to a separate sheet on the first).
//
// Items store positions; the members follow RvChoiceList.h: "Sentaku" members
// and the bare item forms take (item ID, row) and give the code of the stored
// position or -1, "Select" and "Idx" give the position of a code, "Value"
// gives the code of a position, "String" the text of a position. Members that
// are not named below do not exist for that list.
#pragma once

#include "DataModel/helpers/choices/RvChoiceList.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueString.h"

#include <vector>

// The lists themselves, for callers that need a generic operation.
namespace RvxSentaku {
extern const TRvxSentakuTbl InsatuHouhou[];
extern const TRvxSentakuTbl SyuturyokuTaisyou[];
extern const TRvxSentakuTbl SIBusuu[];
extern const TRvxSentakuTbl KUBusuu[];
extern const TRvxSentakuTbl UchiwakeBusuu[];
extern const TRvxSentakuTbl KUOCRNoCutSheetName[];
extern const TRvxSentakuTbl KUOCRCutSheetName[];
extern const TRvxSentakuTbl UtiOCRSheetName[];
extern const TRvxSentakuTbl SyuturyokuIti[];
extern const TRvxSentakuTbl InsatuKoumokuSentakuHouhou[];
extern const TRvxSentakuTbl FileFormat[];
extern const TRvxSentakuTbl SISyoKisaiHouhou[];
extern const TRvxSentakuTbl SIZatuKisaiHouhou[];
extern const TRvxSentakuTbl SIZatuKisaiHouhouSentakuTankiCyouki[];
extern const TRvxSentakuTbl SIJotoKisaiHouhou[];
extern const TRvxSentakuTbl SIKabuKisaiHouhou[];
extern const TRvxSentakuTbl SISakimonoKisaiHouhou[];
extern const TRvxSentakuTbl SIJoujouKabuHaitKisaiHouhou[];
extern const TRvxSentakuTbl SyoKisaiHouhou[];
extern const TRvxSentakuTbl ZatuKisaiHouhou[];
extern const TRvxSentakuTbl Bunri[];
extern const TRvxSentakuTbl IRYKisaiHouhou[];
extern const TRvxSentakuTbl AoKisaiHouhou[];
extern const TRvxSentakuTbl KIFKisaiHouhou[];
extern const TRvxSentakuTbl KTFKisaiHouhou[];
extern const TRvxSentakuTbl KisaiHoho[];
extern const TRvxSentakuTbl ZSYoto[];
extern const TRvxSentakuTbl GaikokuBusuu[];
}  // namespace RvxSentaku

// InsatuHouhou: Print the data only, or the form and the data; one list under
// three names (the return, the financial statements, the breakdown sheets).
int RvxGetInsatuHouhou(int id, int row);
int RvxGetKessanInsatuHouhou(int id, int row);
int RvxGetUchiwakeInsatuHouhou(int id, int row);
int RvxGetInsatuHouhouInitValue();          // initial position 0
int RvxGetKessanInsatuHouhouInitValue();    // initial position 0
int RvxGetUchiwakeInsatuHouhouInitValue();  // initial position 0

// SyuturyokuTaisyou: Output to the printer or to a PDF or DocuWorks file.
int RvxGetSyuturyokuTaisyou(int id, int row);
CString RvxGetSyuturyokuTaisyouString(int position);

// SIBusuu, KUBusuu, UchiwakeBusuu: Number of copies; positions 0 to 4 are 1 to 5 copies.
CString RvxGetSIBusuuString(int position);
int RvxGetSIBusuuInitValue();  // initial position 0
CString RvxGetKUBusuuString(int position);
int RvxGetKUBusuuInitValue();  // initial position 0
CString RvxGetUchiwakeBusuuString(int position);

// KUOCRNoCutSheetName, KUOCRCutSheetName, UtiOCRSheetName: Pages of the
// machine-readable forms, uncut and cut; positions 0 to n-1 are pages 1 to n.
CString RvxGetKUOCRNoCutSheetNameString(int position);
CString RvxGetKUOCRCutSheetNameString(int position);
CString RvxGetUtiOCRSheetNameString(int position);

// SyuturyokuIti: Corner of the print position mark.
int RvxGetSyuturyokuItiSentaku(int id, int row);
CString RvxGetSyuturyokuItiString(int position);

// InsatuKoumokuSentakuHouhou: How the items to print are chosen; the dialog carries the texts.
int RvxGetInsatuKoumokuSentakuHouhou(int id, int row);
int RvxGetInsatuKoumokuSentakuHouhouInitValue();  // initial position 0

// FileFormat: Excel or CSV file.
int RvxGetFileFormatCount();
int RvxGetFileFormatSelect(int code);
CString RvxGetFileFormatString(int position);
CString RvxGetFileFormatString(int id, int row);
CString RvxGetFileFormatStringFromValue(int code);
int RvxGetFileFormatValue(int position);
int RvxGetFileFormatValue(int id, int row);
void RvxInitFileFormatList(int id);
int RvxSetFileFormatValue(int id, int row, int code);

// SISyoKisaiHouhou: Business lines of the income breakdown: from the blue-return
// statement, from the income breakdown sheet, or typed in.
int RvxGetSISyoKisaiHouhouSentaku(int id, int row);
int RvxGetSISyoKisaiHouhouInitValue();  // initial position 0

// SIZatuKisaiHouhou: Miscellaneous lines: from the income breakdown sheet, or typed in.
int RvxGetSIZatuKisaiHouhouSentaku(int id, int row);
int RvxGetSIZatuKisaiHouhouInitValue();  // initial position 0

// SIZatuKisaiHouhouSentakuTankiCyouki: Short- and long-term total transfers;
// the rows stand out of position order (position 2 first).
int RvxGetSIZatuKisaiHouhouSentakuTankiCyouki(int id, int row);
int RvxGetSIZatuKisaiHouhouTankiCyoukiInitValue();  // initial position 2

// SIJotoKisaiHouhou: Land and building transfers: from their statement, or typed in.
int RvxGetSIJotoKisaiHouhouSentaku(int id, int row);
int RvxGetSIJotoKisaiHouhouInitValue();  // initial position 0

// SIKabuKisaiHouhou: Share transfers: from the share statement, the breakdown sheet, or typed in.
int RvxGetSIKabuKisaiHouhouSentaku(int id, int row);
int RvxGetSIKabuKisaiHouhouInitValue();  // initial position 0

// SISakimonoKisaiHouhou: Futures: from the futures statement, or typed in.
int RvxGetSISakimonoKisaiHouhouSentaku(int id, int row);

// SIJoujouKabuHaitKisaiHouhou: Listed-share dividends: from the loss carry-forward annex,
// the breakdown sheet, or typed in.
int RvxGetSIJoujouKabuHaitKisaiHouhouSentaku(int id, int row);

// SyoKisaiHouhou: The income breakdown sheet: transferred by income kind or by
// breakdown, a pointer on the first row, or typed in.
int RvxGetSyoKisaiHouhouSelect(int code);
int RvxGetSyoKisaiHouhouSentaku(int id, int row);
int RvxGetSyoKisaiHouhouInitValue();  // initial position 3 when the foreign-tax add-on is on, else 0

// ZatuKisaiHouhou: Miscellaneous income sheet: from the income data, or typed in.
int RvxGetZatuKisaiHouhouSentaku(int id, int row);
int RvxGetZatuKisaiHouhouInitValue();  // initial position 0

// Bunri: Separately taxed income sheet: from the income data, or typed in.
int RvxGetBunriSentaku(int id, int row);
int RvxGetBunriInitValue();  // initial position 0

// IRYKisaiHouhou: Medical-expense detail: nothing, or a carried total on the last row.
int RvxGetIRYKisaiHouhouSentaku(int id, int row);
int RvxGetIRYKisaiHouhouInitValue();  // initial position 0

// AoKisaiHouhou: Blue-return detail tables: every row, a separate-sheet total on the last
// row, or a pointer to the separate sheet on the first.
int RvxGetAoKisaiHouhouSentaku(int id, int row);
int RvxGetAoKisaiHouhouInitValue();  // initial position 0

// KIFKisaiHouhou, KTFKisaiHouhou: Donation and other detail tables, the same three choices.
int RvxGetKIFKisaiHouhouSentaku(int id, int row);
int RvxGetKIFKisaiHouhouInitValue();  // initial position 0
int RvxGetKTFKisaiHouhouSentaku(int id, int row);
int RvxGetKTFKisaiHouhouInitValue();  // initial position 0

// KisaiHoho: Three entry methods whose texts the dialog carries.
int RvxGetKisaiHohoSentaku(int id, int row);

// ZSYoto: Use of the asset (general, business, both). The text members give a
// null string where the text is empty: for a code or position that no row
// has, and for the blank row.
int RvxGetZSYotoIdx(int code);
int RvxGetZSYotoIdx(int id, int row);  // the item holds a code
int RvxGetZSYotoValue(int id, int row);
int RvxGetZSYotoSize();  // 4, the number of rows
CCmxIsValueString RvxGetZSYotoString(int code);
CCmxIsValueString RvxGetZSYotoStringFromIdx(int position);
CCmxIsValueString RvxGetZSYotoStringFromValue(int id, int row);  // the item holds a code

// GaikokuBusuu: Number of copies of the foreign-national sheets, in English.
CString RvxGetGaikokuBusuuString(int position);
int RvxGetGaikokuBusuuInitValue();  // initial position 0

// Entry methods of the income breakdown's dividend, salary and pension lines,
// whose choices the dialog carries: the item's value as an integer (its
// positions are its codes), -1 when it is null or missing.
int RvxGetSIHaitoKisaiHouhouSentaku(int id, int row);
int RvxGetSIKyuyoKisaiHouhouSentaku(int id, int row);
int RvxGetSINenknKisaiHouhouSentaku(int id, int row);
// 2 when the foreign module's configuration mode (RvxGetCustomMode) is 1 or 2, else 3.
int RvxGetSIKyuyoKisaiHouhouInitValue();
