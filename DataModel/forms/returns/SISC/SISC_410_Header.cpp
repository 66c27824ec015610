// Return page 4 (1) of the loss return: the heading (year, return kind, the
// two address lines, the jurisdiction boxes, name reading, tax-agent line,
// name and the number under NouzeiNo) with the page's print copies.
//
// The jurisdiction basis (item 19) decides the address as on page 1: the
// domicile (29, 30) for code 0, the other tax place (51, 52) for any other
// code, no choice (-1) included.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

RV_ITEM(CRvSISC_410_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 9865, (766, 12));
RV_ITEM(CRvSISC_410_00010_PrnStr, CRvFormat<CIDCalcString>, 9866, (9865), "%02d");
RV_ITEM(CRvSISC_410_00020, CRvCopy<CIDCalcString>, 9867, (8903));
RV_ITEM(CRvSISC_410_00020_Prn, CRvGatedCopy<CIDCalcString>, 9868, (767, 9867));

// Reads (jurisdiction, domicile line, other place's line): the domicile's
// line for code 0, the other place's for any other code (null copied).
class CRvSISC410ByPlace : public CRvCalc<CIDCalcString> {
public:
    CRvSISC410ByPlace(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const int code = RvxGetKankatuKubunSentaku(ReadAt(0), RowOf(ReadAt(0)));
        m_Value = GetStringValue(code == 0 ? ReadAt(1) : ReadAt(2));
        return 1;
    }
};

RV_ITEM(CRvSISC_410_00060, CRvSISC410ByPlace, 9869, (19, 29, 51));
RV_ITEM(CRvSISC_410_00060_Prn, CRvGatedCopy<CIDCalcString>, 9870, (768, 9869));
RV_ITEM(CRvSISC_410_00070, CRvSISC410ByPlace, 9871, (19, 30, 52));
RV_ITEM(CRvSISC_410_00070_Prn, CRvGatedCopy<CIDCalcString>, 9872, (768, 9871));

// The jurisdiction boxes: TRUE for the residence (code 1) or the business
// place (code 2), else FALSE (no choice included).
inline constexpr int kResidence[] = {1, -1};
inline constexpr int kBusinessPlace[] = {2, -1};
RV_ITEM(CRvSISC_410_01300, CRvFlagOf<CIDCalcBOOL>, 9873, (19), RvxGetKankatuKubunSentaku, kResidence);
RV_ITEM(CRvSISC_410_01300_Prn, CRvGatedFlag<CIDCalcBOOL>, 9874, (768, 9873));
RV_ITEM(CRvSISC_410_01310, CRvFlagOf<CIDCalcBOOL>, 9875, (19), RvxGetKankatuKubunSentaku, kBusinessPlace);
RV_ITEM(CRvSISC_410_01310_Prn, CRvGatedFlag<CIDCalcBOOL>, 9876, (768, 9875));

RV_ITEM(CRvSISC_410_00080_Prn, CRvGatedCopy<CIDCalcString>, 9877, (769, 3));
RV_ITEM(CRvSISC_410_00085, CRvCopy<CIDCalcString>, 9878, (8928));
RV_ITEM(CRvSISC_410_00090_Prn, CRvGatedCopy<CIDCalcString>, 9879, (770, 4));
RV_ITEM(CRvSISC_410_00110_Prn, CRvGatedCopy<CIDCalcString>, 9880, (771, 20));

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_410_Header.items.inc"
