// The request for correction ("更正の請求書", sheet kind 8010, model
// RvKOUS_010 of group "KOUS_010Group"): the page switch, the taxpayer's
// address by the basis of the tax office's jurisdiction, the name in the
// short or the long field (or the deceased person's line), the print copies
// under their print options, the e-filing notice text, the copies of the
// common date and the page rows that only the screens fill.
//
// The sheet writes nothing outside its own items; every value comes from the
// basic information, the print options and the common data.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// The return for a deceased person: the name moves onto the deceased
// person's line, unless the firm-customised foreign module is configured.
bool KousDeceasedLine() { return RvAxChkSinkokusyoKubun(410) != 0 && RvxGetCustomMode() != RvxCustomModeForeignTax02; }

// A postal code, address or telephone line by the jurisdiction basis. Reads (19, domicile line(s),
// business-place line(s)): with basis code 0 (domicile) the domicile
// side, with every other code (-1, no basis chosen, included) the
// business-place side. A side of two lines joins them, the first in front
// (null only when both are null).
class CRvKousAddress : public CRvCalc<CIDCalcString> {
public:
    CRvKousAddress(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int perSide = (ReadCount() - 1) / 2;
        const int first = RvxGetKankatuKubunSentaku(ReadAt(0), 0) == 0 ? 1 : 1 + perSide;
        CCmxIsValueString line = CIDObject::zGetStringValue(ReadAt(first), 0);
        if (perSide == 2)
            line = line + CIDObject::zGetStringValue(ReadAt(first + 1), 0);
        m_Value = line;
        return 1;
    }
};

// Which field of the taxpayer's name an item is.
enum class RvKousName {
    Short,     // up to 14 bytes without a single-byte Latin letter
    Long,      // longer names and names with a single-byte Latin letter
    Deceased,  // "被相続人 " and the name on a deceased person's return
};

// The name fields. Reads (4, 375, 371): the name (item 4) goes into exactly
// one of the short and the long field, or, on a deceased person's return,
// into neither and onto the deceased person's line.
class CRvKousNameField : public CRvCalc<CIDCalcString> {
public:
    CRvKousNameField(const CRvIdMap& map, int id, const int* reads, RvKousName field) : CRvCalc(map), m_Field(field)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString name = Text(4);
        if (KousDeceasedLine()) {
            if (m_Field == RvKousName::Deceased)
                m_Value = CCmxIsValueString("被相続人 ") + name;
            return 1;
        }
        if (m_Field == RvKousName::Deceased || name.IsNull() || name.Text().IsEmpty())
            return 1;
        const bool isLong = RvxContainAlpha(name.Text()) != 0 || name.Text().GetLength() > 14;
        if (isLong == (m_Field == RvKousName::Long))
            m_Value = name;
        return 1;
    }

private:
    RvKousName m_Field;
};

// The notice by e-filing. Reads (2938, 2935): the fixed text while either
// wish is TRUE, else empty.
class CRvKousNotice : public CRvCalc<CIDCalcString> {
public:
    CRvKousNotice(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (IsTrue(ReadAt(0)) || IsTrue(ReadAt(1)))
            m_Value = CCmxIsValueString(
                "この手続に係る通知等がある場合、e-Taxによる通知を希望します。(□ 更正通知書等　□ 還付金振込)");
        return 1;
    }
};

// --- the page switch and the common date ------------------------------------------------------------

RV_ITEM(CRvKOUS_010_Page_Disable, CRvDisableFlag<CIDCalcBOOL>, 20220, (20218));
RV_ITEM(CRvKOUS_010_00031, CRvCopy<CIDInputCalcNumber>, 20224, (2926));
RV_ITEM(CRvKOUS_010_00032, CRvCopy<CIDInputCalcNumber>, 20225, (2927));
RV_ITEM(CRvKOUS_010_00033, CRvCopy<CIDInputCalcNumber>, 20226, (2928));
RV_ITEM(CRvKOUS_010_00034, CRvCopy<CIDInputCalcNumber>, 20227, (2929));

// --- the taxpayer ----------------------------------------------------------------------------------

RV_ITEM(CRvKOUS_010_00040, CRvKousAddress, 20228, (19, 25, 47));
RV_ITEM(CRvKOUS_010_00050, CRvKousAddress, 20229, (19, 26, 48));
RV_ITEM(CRvKOUS_010_00060, CRvKousAddress, 20230, (19, 29, 30, 51, 52));
RV_ITEM(CRvKOUS_010_00070_Prn, CRvGatedCopy<CIDCalcString>, 20231, (1037, 3));
RV_ITEM(CRvKOUS_010_00080, CRvKousNameField, 20232, (4, 375, 371), RvKousName::Short);
RV_ITEM(CRvKOUS_010_00080_Prn, CRvGatedCopy<CIDCalcString>, 20233, (1038, 20232));
RV_ITEM(CRvKOUS_010_00090, CRvKousNameField, 20234, (4, 375, 371), RvKousName::Long);
RV_ITEM(CRvKOUS_010_00090_Prn, CRvGatedCopy<CIDCalcString>, 20235, (1038, 20234));
RV_ITEM(CRvKOUS_010_00100, CRvKousNameField, 20236, (4, 375, 371), RvKousName::Deceased);
RV_ITEM(CRvKOUS_010_00100_Prn, CRvGatedCopy<CIDCalcString>, 20237, (1038, 20236));
// The individual number is printed under its option, which starts TRUE.
RV_ITEM(CRvKOUS_010_00110_Prn, CRvGatedCopy<CIDCalcString>, 20238, (1036, 24));
RV_ITEM(CRvKOUS_010_00130, CRvKousAddress, 20239, (19, 37, 53));

// --- the preparer and the notice ---------------------------------------------------------------------

RV_ITEM(CRvKOUS_010_00970_Prn, CRvGatedCopy<CIDCalcString>, 20313, (1039, 191));
RV_ITEM(CRvKOUS_010_00980_Prn, CRvGatedCopy<CIDCalcString>, 20314, (1039, 192));
RV_ITEM(CRvKOUS_010_00990_Prn, CRvGatedCopy<CIDCalcString>, 20315, (1039, 193));
RV_ITEM(CRvKOUS_010_01000, CRvCopy<CIDCalcString>, 20316, (182));
RV_ITEM(CRvKOUS_010_01000_Prn, CRvGatedCopy<CIDCalcString>, 20317, (1040, 20316));
RV_ITEM(CRvKOUS_010_01010, CRvKousNotice, 20318, (2938, 2935));

// --- the page rows, which only the screens fill --------------------------------------------------------

RV_GROUP(CRvKOUS_010_Page_Struct, 20325, (20319, 20320, 20321, 20322, 20323, 20324));

}  // namespace

// The era and the year, month and day of the sheet's input date.
RV_MAKE(20243, CCmxIDInputGengo, 0)
RV_MAKE(20244, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20245, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(20246, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
// The page rows' running number.
RV_MAKE(20324, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/KOUS/KOUS_010_Header.items.inc"
