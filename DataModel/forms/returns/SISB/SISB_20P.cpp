// Return form B, page 2: the copy sheet (SISB_20P, table-less): the page's
// print copies once more under the copy sheet's own options (734 to 747),
// each copying the same item as the page's copy of its code, and the
// individual numbers of the spouse, the relatives (one row per relative's
// line), the printed family employee and the retirement-income person, which
// the copy sheet alone prints (option 745).
#include "DataModel/forms/kit/RvKit.h"

#include "fields/IDModeScope.h"

namespace {

// An individual number of the copy sheet. Reads (option, source): null, then
// the source's text while the option's stored value, as a whole number (0
// when null), is not 0. A source without the row (the printed family
// employee with no printed row) reads null.
CCmxIsValueString RvNumberCopy(CIDObject& item, int option, int source)
{
    if (static_cast<int>(CIDObject::zGetBOOLValue(option, 0)) == 0)
        return CCmxIsValueString();
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return item.GetStringValue(source);
}

class CRvSISBNumberCopy : public CRvCalc<CIDCalcString> {
public:
    CRvSISBNumberCopy(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = RvNumberCopy(*this, ReadAt(0), ReadAt(1));
        return 1;
    }
};

// The same for each line of the relatives.
class CRvSISBNumberRows : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvSISBNumberRows(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = RvNumberCopy(*this, ReadAt(0), ReadAt(1));
        return 1;
    }
};

RV_ITEM(CRvSISB_20P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 9630, (734, 12));
RV_ITEM(CRvSISB_20P_00010_PrnStr, CRvFormat<CIDCalcString>, 9631, (9630), "%02d");
RV_ITEM(CRvSISB_20P_02650_Prn, CRvGatedCopy<CIDCalcString>, 9632, (735, 9283));
RV_ITEM(CRvSISB_20P_00030_Prn, CRvGatedCopy<CIDCalcString>, 9633, (736, 9285));
RV_ITEM(CRvSISB_20P_00040_Prn, CRvGatedCopy<CIDCalcString>, 9634, (736, 9287));
RV_ITEM(CRvSISB_20P_00050_Prn, CRvGatedCopy<CIDCalcString>, 9635, (737, 46));
RV_ITEM(CRvSISB_20P_00070_Prn, CRvGatedCopy<CIDCalcString>, 9636, (738, 9290));
RV_ITEM(CRvSISB_20P_00080_Prn, CRvGatedCopy<CIDCalcString>, 9637, (739, 9292));
RV_ITEM(CRvSISB_20P_00960_Prn, CRvGatedCopy<CIDCalcString>, 9638, (740, 9321));
RV_ITEM(CRvSISB_20P_00970_Prn, CRvGatedCopy<CIDCalcString>, 9639, (744, 9279));
RV_ITEM(CRvSISB_20P_00990_Prn, CRvGatedCopy<CIDCalcString>, 9640, (743, 9295));
RV_ITEM(CRvSISB_20P_01810_Prn, CRvSISBNumberCopy, 9641, (745, 9431));
RV_ITEM(CRvSISB_20P_01830_Prn, CRvSISBNumberRows, 9642, (745, 9590));
RV_ITEM(CRvSISB_20P_01850_Prn, CRvSISBNumberCopy, 9643, (745, 9452));
RV_ITEM(CRvSISB_20P_02460_Prn, CRvSISBNumberCopy, 9644, (745, 9478));
RV_ITEM(CRvSISB_20P_02570_Prn, CRvGatedCopy<CIDCalcString>, 9645, (746, 191));
RV_ITEM(CRvSISB_20P_02580_Prn, CRvGatedCopy<CIDCalcString>, 9646, (746, 192));
RV_ITEM(CRvSISB_20P_02590_Prn, CRvGatedCopy<CIDCalcString>, 9647, (746, 193));
RV_ITEM(CRvSISB_20P_02600_Prn, CRvGatedCopy<CIDCalcString>, 9648, (747, 184));
RV_ITEM(CRvSISB_20P_02610_Prn, CRvGatedCopy<CIDCalcString>, 9649, (747, 185));
RV_ITEM(CRvSISB_20P_02620_Prn, CRvGatedCopy<CIDCalcString>, 9650, (747, 186));

}  // namespace

#include "DataModel/forms/returns/SISB/SISB_20P.items.inc"
