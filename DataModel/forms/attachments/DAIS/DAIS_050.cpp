// The medical-expense documents ("医療費に係る使用証明書等の記載事項", sheet
// kind 3050, and "医療費に係る領収書等", 3051): certificates, medical-expense
// notices and receipts other than notices as rows of three tables, each row
// with its row code; the sums of the notice and receipt amounts, the printed
// copies of the receipt check boxes and the payee name as e-filing measures
// it.
#include "DataModel/forms/attachments/DAIS/RvDaisSheetLock.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"

#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// --- the row codes ------------------------------------------------------------------------------------

// Sheet kind 3051 with the table numbers 1 (certificates), 2 (notices) and 3
// (receipts); a row counts as holding input when one of these columns is off
// its initial value (a check box that is not ticked is at its initial value).
RV_ITEM(CRvDAIS_050_syoumei_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17895, (17906, 17911, 17912, 17915), 17915,
        17913, 17894);
RV_ITEM(CRvDAIS_050_Tsuchi_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17897, (17916, 17917, 17918, 17919, 17922),
        17922, 17920, 17896);
RV_ITEM(CRvDAIS_050_TsuchiIgai_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17899,
        (17923, 17924, 17925, 17926, 17928, 17930, 17932, 17934, 17935, 17940), 17940, 17938, 17898);

// Both sheets selected.
RV_ITEM(CRvDAIS_050_DaisSheet_Lock, CRvDaisSheetLock, 17900, (375, 371), 3051, 3050);

// --- the certificate rows -----------------------------------------------------------------------------

RV_GROUP(CRvDAIS_050_syoumei_Struct, 17915, (17906, 17911, 17912, 17913, 17914));

// The parts of the certificate date are no members of the row group; they
// follow the rows of their date (the era by its two-kanji name).
RV_ITEM(CRvDAIS_050_17907, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17907, (), 17906, 0);
RV_ITEM(CRvDAIS_050_17908, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17908, (), 17906);
RV_ITEM(CRvDAIS_050_17909, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17909, (), 17906);
RV_ITEM(CRvDAIS_050_17910, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17910, (), 17906);

// --- the notice rows ----------------------------------------------------------------------------------

RV_GROUP(CRvDAIS_050_Tsuchi_Struct, 17922, (17916, 17917, 17918, 17919, 17920, 17921));

// --- the receipt rows ---------------------------------------------------------------------------------

RV_GROUP(CRvDAIS_050_TsuchiIgai_Struct, 17940,
         (17923, 17924, 17925, 17926, 17927, 17928, 17929, 17930, 17931, 17932, 17933, 17934, 17935, 17936, 17937,
          17938, 17939));

// The printed check boxes: TRUE while ticked, else nothing printed.
RV_ITEM(CRvDAIS_050_10140_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 17927, (17926));
RV_ITEM(CRvDAIS_050_10150_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 17929, (17928));
RV_ITEM(CRvDAIS_050_10160_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 17931, (17930));
RV_ITEM(CRvDAIS_050_10170_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 17933, (17932));

// The payee name as e-filing takes it: the upper line followed by the lower
// one, and whether it is longer than the e-filing check table allows.
RV_ITEM(CRvDAIS_050_M1_I001_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 17936, (17924, 17925), RvETax::Join);
RV_ITEM(CRvDAIS_050_M1_I001_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 17937, (17936));

// --- the receipts sheet -------------------------------------------------------------------------------

RV_ITEM(CRvDAIS_051_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 17944, (17943));

}  // namespace

// The row-code counters of the three tables, the notice and receipt sums,
// the certificate date, the receipt check boxes and the row numbers.
RV_MAKE(17894, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17896, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17898, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17901, CCmxIDAutoSum, 0, -1, RV_ID(17917))
RV_MAKE(17902, CCmxIDAutoSum, 0, -1, RV_ID(17918))
RV_MAKE(17903, CCmxIDAutoSum, 0, -1, RV_ID(17919))
RV_MAKE(17904, CCmxIDAutoSum, 0, -1, RV_ID(17934))
RV_MAKE(17905, CCmxIDAutoSum, 0, -1, RV_ID(17935))
RV_MAKE(17906, CCmxIDGrowGroupDate, RV_ID(17907), RV_ID(17908), RV_ID(17909), RV_ID(17910))
RV_MAKE(17914, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17921, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17926, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(17928, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(17930, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(17932, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(17939, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_050.items.inc"
