// The common items of the comprehensive-transfer breakdown (sheet kind 235):
// the root row group, one row per statement, whose members are the rows of
// the registration and of both pages, so that row N of each is statement N;
// the print copy of the statement chosen for printing; and the totals of the
// differences and the special deductions over all statements.
#include "DataModel/forms/attachments/SITE_SJ/SITE_SJ_PrintPairs.h"
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_GROUP(CRvSITE_SJ_Root_Struct, 13885, (13893, 14096, 14216));

// The print copy of the statement whose number 13886 holds (SITE_SJ_PrintPairs.h).
RV_ITEM(CRvSITE_SJ_Print_Ctrl, CRvPrintCopy<CCmxIDCtrl>, 13887, (13886), kRvSJPrintCopy);

// Sums over every row of every listed item; null while they are all null.
RV_ITEM(CRvSITE_SJ_SasihikiGoukei, CRvChain<CIDCalcNumber>, 13888, (14069, 14090, 14191, 14210), "SSSS");
RV_ITEM(CRvSITE_SJ_TokubetuKoujuGoukei, CRvChain<CIDCalcNumber>, 13889, (14071, 14092, 14193, 14212), "SSSS");

}  // namespace

#include "DataModel/forms/attachments/SITE_SJ/SITE_SJ.items.inc"
