// The non-resident tax return (RvFZS_1200), 26844 to 26869: the tax agent's
// entries with the label "Tax Agent:", the print copy of the taxpayer's
// number, the year of birth, the day after the module's basic-data date in
// year, month and day, and the amounts and taxes of the non-resident
// computation. The other items are inputs of the return form.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/module/FZS/RvFZSRules.h"

namespace {

// Reads (text): "Tax Agent:" directly followed by the text; null while the
// text is null.
class CRvFZSTaxAgent : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSTaxAgent(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString text = GetStringValue(ReadAt(0));
        if (!text.IsNull())
            m_Value = CCmxIsValueString(CString("Tax Agent:") + static_cast<const CString&>(text));
        return 1;
    }
};

// Reads (date): the Western year, month or day of the day after the date,
// shown with `figures` integer digits; null for an empty date.
class CRvFZSDayAfter : public CRvFZSBirthPart {
protected:
    using CRvFZSBirthPart::CRvFZSBirthPart;
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        CCmxIsValueFmDate date = GetDateValue(ReadAt(0));
        if (date.IsNull())
            return 1;
        date += 1;
        m_Value = RvFZSPartOf(date, m_Part);
        return 1;
    }
};

RV_ITEM(CRvFZS_1200_00500_Prn, CRvGatedCopy<CIDCalcString>, 26844, (1070, 24));
RV_ITEM(CRvFZS_1200_00060, CRvFZSTaxAgent, 26845, (25328));
RV_ITEM(CRvFZS_1200_00480, CRvFZSTaxAgent, 26846, (25330));
RV_ITEM(CRvFZS_1200_00490, CRvCopy<CIDCalcString>, 26847, (25331));
RV_ITEM(CRvFZS_1200_00110, CRvFZSBirthPart, 26848, (61), RvFZSPart::Year, 4);
RV_ITEM(CRvFZS_1200_00200, CRvFZSDayAfter, 26849, (25306), RvFZSPart::Year, 4);
RV_ITEM(CRvFZS_1200_00210, CRvFZSDayAfter, 26850, (25306), RvFZSPart::Month, 2);
RV_ITEM(CRvFZS_1200_00220, CRvFZSDayAfter, 26851, (25306), RvFZSPart::Day, 2);

// The amounts of the non-resident computation: the compensation including
// the tax borne by the payer (twice), the taxable amount, the income tax
// (twice), the surtax and the total tax.
RV_ITEM(CRvFZS_1200_00410, CRvCopy<CIDCalcNumber>, 26859, (26888));
RV_ITEM(CRvFZS_1200_00420, CRvCopy<CIDCalcNumber>, 26860, (26888));
RV_ITEM(CRvFZS_1200_00430, CRvCopy<CIDCalcNumber>, 26861, (26889));
RV_ITEM(CRvFZS_1200_00440, CRvCopy<CIDCalcNumber>, 26862, (26890));
RV_ITEM(CRvFZS_1200_00450, CRvCopy<CIDCalcNumber>, 26863, (26890));
RV_ITEM(CRvFZS_1200_00460, CRvCopy<CIDCalcNumber>, 26864, (26891));
RV_ITEM(CRvFZS_1200_00470, CRvCopy<CIDCalcNumber>, 26865, (26892));

}  // namespace

// Flags from the return's three boolean inputs, in the same order.
RV_MAKE(26853, CCmxIDCalcFlag, RV_ID(26866), CCmxIsValueBCD(1), 1)
RV_MAKE(26854, CCmxIDCalcFlag, RV_ID(26867), CCmxIsValueBCD(1), 1)
RV_MAKE(26855, CCmxIDCalcFlag, RV_ID(26868), CCmxIsValueBCD(1), 1)
RV_MAKE(26866, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(26867, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(26868, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/module/FZS/FZS_1200.items.inc"
