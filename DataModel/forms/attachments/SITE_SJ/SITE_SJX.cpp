// The registration of the comprehensive-transfer breakdown's statements
// (sheet kind 235): one registration row per statement, a member of the
// form's root row group, with the row code by which the return's income
// breakdown finds the statement.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// The row codes: every registration row without a code gets the next one
// ("%09ld%02ld%09ld" of the sheet kind 235, the sequence 1 and the raised
// counter 13895), from row 0 on; a code is never renumbered and the counter
// never goes back, so a code is not given twice.
RV_ITEM(CRvSITE_SJX_Touroku_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 13896, (13893), 13893, 13891, 13895,
        RvRowTest::Missing);

RV_GROUP(CRvSITE_SJX_Touroku_Struct, 13893, (13890, 13891, 13892, 13894));

}  // namespace

RV_MAKE(13892, CCmxIDGrowAutoNumber, 0)
RV_MAKE(13895, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/SITE_SJ/SITE_SJX.items.inc"
