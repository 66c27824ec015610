// The form-selection rows: one row per sheet kind the product knows, in row
// group 376. Members: 371 selected (the form is part of the return), 372
// created (its group model exists in this load), 373 the selection as saved,
// 374 the form's name, 375 the sheet kind, 377 the stored row's number.
// 371 to 373 and 375 are plain repeating inputs of the kind map.
#include "DataModel/forms/kit/RvKit.h"

#include "idlib/CmxIDFunctions.h"

namespace {

// Item 376: the row group over 371, 372, 373, 374, 375 and 377.
RV_GROUP(CRvCyouhyouSel_Struct, 376, (371, 372, 373, 374, 375, 377));

// Item 374: the form's name, the text of the form master (item 359) in the
// first master row whose sheet kind (item 360) equals this row's kind (item
// 375); null when the master has no row for the kind.
class CRvCyouhyouName : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 374;
    static constexpr int kReads[] = {359, 360, 375, -1};
    explicit CRvCyouhyouName(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CmxLookupValueString(Id(360), CCmxIDSearchKey(Num(375)), Id(359));
        return 1;
    }
};

}  // namespace

// Item 377: the row number of the stored rows.
RV_MAKE(377, CCmxIDGrowAutoNumber, 0)

RV_MAKE(344, CCmxIDGrowAutoNumber, 1)
RV_MAKE(349, CCmxIDGrowAutoNumber, 1)
RV_MAKE(354, CCmxIDGrowAutoNumber, 1)
RV_MAKE(361, CCmxIDGrowAutoNumber, 1)

#include "DataModel/forms/core/Kihon/RvCyouhyouSel.items.inc"
