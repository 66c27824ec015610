// The tax-agent appointment and cancellation notices (RvFZS_5XX0), 26956 to
// 26986: twelve kinds of notice (sheet kinds 4150 to 4260) that share one set
// of items. The notice kind 26957 names the notice shown; its office (the
// tax office, the ward office or the metropolitan tax office) gives the
// addressee's names, and the taxpayer's particulars come from the basic
// information. The other texts and flags of the notices are plain inputs.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "values/util/BrelStringHelper.h"

#include <vector>

namespace {

// The notice kinds of each office; any other kind, an empty one included, is
// the metropolitan tax office's.
constexpr int kTaxOfficeNotices[] = {4150, 4180, 4210, 4240};
constexpr int kWardOfficeNotices[] = {4160, 4190, 4220, 4250};

bool IsOneOf(const CCmxIsValueBCD& kind, const int (&kinds)[4])
{
    for (int k : kinds)
        if (!kind.IsNull() && kind == CCmxIsValueBCD(k))
            return true;
    return false;
}

// Reads (notice kind, tax office's, ward office's, metropolitan office's
// name field): the name field of the notice's office, null included.
class CRvFZSNoticeAddressee : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSNoticeAddressee(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD kind = GetBCDValue(ReadAt(0));
        const int from = IsOneOf(kind, kTaxOfficeNotices) ? 1 : IsOneOf(kind, kWardOfficeNotices) ? 2 : 3;
        m_Value = GetStringValue(ReadAt(from));
        return 1;
    }
};

// Reads (sex choice): FALSE, then TRUE while the stored position's code (1
// male, 2 female, -1 nothing stored) is `code`.
class CRvFZSSexMark : public CRvCalc<CIDCalcBOOL> {
protected:
    CRvFZSSexMark(const CRvIdMap& map, int id, const int* reads, int code) : CRvCalc(map), m_Code(code)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(RvxGetSeibetuSentaku(ReadAt(0), 0) == m_Code ? 1 : 0);
        return 1;
    }
    int m_Code;
};

// Reads (date of birth): the date as "YYYY/MM/DD"; null for an empty date.
class CRvFZSBirthDateText : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSBirthDateText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueFmDate date = GetDateValue(ReadAt(0));
        if (!date.IsNull())
            m_Value = CCmxIsValueString(date.GetFmDate().GetFormat("YYYY/MM/DD", 0, 1, 0));
        return 1;
    }
};

// Reads (the three parts of the telephone number): the parts joined with
// hyphens, empty parts left out; null when every part is empty. (The return
// forms' joining keeps both hyphens and pads a missing part with blanks; the
// notices print only the parts given.)
class CRvFZSTelephone : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSTelephone(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        std::vector<CString> parts;
        for (int i = 0; i < 3; ++i)
            parts.push_back(GetStringValue(ReadAt(i)));
        const CString joined = CBrelStringHelper::Join(parts, "-", true);
        if (!joined.IsEmpty())
            m_Value = CCmxIsValueString(joined);
        return 1;
    }
};

RV_ITEM(CRvFZS_5XX0_00010, CRvFZSNoticeAddressee, 26958, (26957, 25366, 25370, 25372));
RV_ITEM(CRvFZS_5XX0_00020, CRvFZSNoticeAddressee, 26959, (26957, 16, 25371, 25373));
RV_ITEM(CRvFZS_5XX0_00030, CRvFZSSexMark, 26960, (60), 1);
RV_ITEM(CRvFZS_5XX0_00040, CRvFZSSexMark, 26961, (60), 2);
RV_ITEM(CRvFZS_5XX0_00200, CRvFZSBirthDateText, 26962, (61));
// The address on 1 January, while flag 33 says one is given.
RV_ITEM(CRvFZS_5XX0_00130, CRvGatedCopy<CIDCalcString>, 26963, (33, 34));
RV_ITEM(CRvFZS_5XX0_00140, CRvGatedCopy<CIDCalcString>, 26964, (33, 35));
RV_ITEM(CRvFZS_5XX0_00180, CRvFZSTelephone, 26965, (25332, 25333, 25334));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_5XX0.items.inc"
