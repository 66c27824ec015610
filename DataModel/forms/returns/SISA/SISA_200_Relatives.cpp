// Return form A, page 2: the relatives rows. The copier fills the page's
// five lines (row group 8888) from the shared page-2 list of relatives
// (9675), with the era boxes and date texts of each date of birth; the
// copy's row item 8900 prints the individual numbers under option 663.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"

namespace {

RV_GROUP(CRvSISA_200_Shinzoku_Struct, 8888,
         (8869, 8870, 8871, 8872, 8873, 8874, 8875, 8876, 8877, 8878, 8879, 8880, 8881, 8882, 8883, 8884, 8885,
          8886, 8887));

// The shared list's columns as the page copies them (the flags 9669 and
// 9671 are not on this page; the third check box 8883 keeps its initial
// value).
inline constexpr RvRelativesColumn kFormAColumns[] = {
    {8869, 9663}, {8870, 9664}, {8871, 9665}, {8877, 9666}, {8881, 9667},
    {8882, 9668}, {8884, 9670}, {8885, 9672}, {8886, 9673}, {8887, 9674},
};
inline constexpr RvRelativesLayout kFormARelatives = {
    5,    8828, 8888, 8900, 8869, 9675, kFormAColumns, static_cast<int>(std::size(kFormAColumns)), 9666,
    {8872, 8873, 8874, 8875, 8876}, {8878, 8879, 8880}};

RV_ITEM(CRvSISA_200_Sinzoku_Ctrl, CRvSISXRelativesCtrl, 8805,
        (8828, 9675, 9663, 9664, 9665, 9666, 9667, 9668, 9670, 9672, 9673, 9674), kFormARelatives);

RV_ITEM(CRvSISA_20P_01150_Prn, CRvGatedCopy<CRvRows<CIDCalcString>>, 8900, (663, 8870));

}  // namespace

// The screen and print date texts of the relatives rows start as blanks and
// dots.
RV_MAKE(8878, CCmxIDGrowInputString, CString("  ・  ・"))
RV_MAKE(8879, CCmxIDGrowInputString, CString("  ・  ・"))

#include "DataModel/forms/returns/SISA/SISA_200_Relatives.items.inc"
